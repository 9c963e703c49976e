#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/**
 * The last cause logged for each subject (a socket path), so that a refusal or an error that
 * every round of the reconnect loop meets again is logged once, and again only when its cause
 * changes or its subject was served in between.
 */
class RepeatedCauses
{
public:
    /// True when @p cause is not the one last logged for @p subject; remembers it.
    bool isNew(const QString &subject, const QString &cause);
    /// @p subject was served: its next failure is news again.
    void forget(const QString &subject) { m_last.remove(subject); }
    /// Forgets every subject but @p current (sockets gone from the folder).
    void keepOnly(const QStringList &current);

private:
    QHash<QString, QString> m_last;
};
