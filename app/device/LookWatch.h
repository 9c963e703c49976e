#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

/**
 * Whether each enclosure's looks (the poller's reads of its state) are answered. A look that fails tells
 * nothing of the enclosure: neither that it is as before nor that it went. Once kFailedLooks looks in a
 * row failed, or the first of them kUnansweredMs ago on Qcommon::Clock, the enclosure counts as not
 * answering, until a look succeeds. Any thread.
 */
class LookWatch
{
public:
    static constexpr int kFailedLooks = 3;
    static constexpr qint64 kUnansweredMs = 15000;

    enum class Change { None, NotAnswering, AnsweringAgain };

    /// A look at @p id failed; NotAnswering when this one crosses the bound.
    Change lookFailed(const QString &id);
    /// A look at @p id was answered; AnsweringAgain when it counted as not answering.
    Change lookAnswered(const QString &id);
    bool isAnswering(const QString &id) const;
    /// Forgets the enclosures not in @p ids (no longer registered).
    void retain(const QStringList &ids);

private:
    struct Failures
    {
        int looks = 0;
        qint64 firstMs = 0;
        bool unanswered = false;
    };
    mutable QMutex m_mutex;
    QHash<QString, Failures> m_failures;
};
