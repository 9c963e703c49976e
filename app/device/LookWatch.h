#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

/**
 * Whether each enclosure's looks (the poller's reads of its state) are answered. A look that fails tells
 * nothing of the enclosure: neither that it is as before nor that it went. Once kFailedLooks looks in a
 * row failed, or the first of them kUnansweredMs ago on Qcommon::Clock, the enclosure counts as not
 * answering, until a look succeeds.
 *
 * An enclosure whose last look or alive check went unanswered is asked nothing in a pass but one short
 * probe (kProbeMs), until a look is answered: one silent enclosure holds no pass, and so no other
 * enclosure's news, longer than that. Any thread.
 */
class LookWatch
{
public:
    static constexpr int kFailedLooks = 3;
    static constexpr qint64 kUnansweredMs = 15000;

    /// How long the probe of an enclosure that went unanswered waits for its answer.
    static constexpr int kProbeMs = 1500;

    enum class Change { None, NotAnswering, AnsweringAgain };
    /// What the poller may ask an enclosure now: anything, nothing more this pass, or a probe first.
    enum class Admission { Ask, Skip, Probe };

    /// A look at @p id failed; NotAnswering when this one crosses the bound.
    Change lookFailed(const QString &id);
    /// A look at @p id was answered; AnsweringAgain when it counted as not answering.
    Change lookAnswered(const QString &id);
    bool isAnswering(const QString &id) const;

    /// A poller's pass begins: each enclosure that went unanswered may be probed once more.
    void beginPass();
    /// Whether the poller may ask @p id now (see the class).
    Admission admit(const QString &id) const;
    /// @p id was asked whether it is there (a probe, or the alive check of one not known unanswered), and
    /// @p answered or not: its answer holds for the rest of the pass; unanswered, it is probed from now on.
    void probed(const QString &id, bool answered);
    /// Forgets the enclosures not in @p ids (no longer registered).
    void retain(const QStringList &ids);

private:
    struct Failures
    {
        int looks = 0;
        qint64 firstMs = 0;
        bool unanswered = false;
        /// The pass of its last probe (or alive check), and whether that was answered.
        quint64 probedPass = 0;
        bool probeAnswered = false;
    };
    mutable QMutex m_mutex;
    /// The enclosures that went unanswered since their last answered look.
    QHash<QString, Failures> m_failures;
    quint64 m_pass = 1;
};
