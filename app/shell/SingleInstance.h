#pragma once

#include "InstanceLock.h"

#include <QString>
#include <QStringList>

/**
 * One running halvdesk per user. Whether one already runs is decided only by
 * what the user alone can make: a lock file in the user's private runtime
 * folder (UserRuntimeFolder), held by the running instance, and the
 * show-window socket beside it, whose listener must be of the same user.
 */
namespace SingleInstance {

/// Name of the lock file in the private folder.
constexpr const char *LockName = "ZELK_QT_HW_RAID_MAN_INSTANCE";

/// The show-window socket in @p folder.
QString serverName(const QString &folder);

/// Whether the options ask for a hidden start ("/hide" or "-h" in any case).
bool startHidden(const QStringList &arguments);

} // namespace SingleInstance

/**
 * The start-up's decision. It never waits without a limit: a second start asks
 * the running instance to show its window, retrying while that instance is
 * still starting and ends up with a one-line answer once the wait is over.
 */
class InstanceClaim
{
public:
    enum class Outcome {
        First, ///< this process holds the lock for its whole run and shows the window
        Unguarded, ///< no private folder or lock could be had: this process runs, unguarded (message())
        Shown, ///< another instance runs and took the request to show its window
        NotReached, ///< another instance runs but did not take the request within the wait
    };

    /// How long a second start waits for the running instance, which may still be starting.
    static constexpr qint64 DefaultWaitMs = 30000;
    /// The pause between two tries of that wait.
    static constexpr qint64 RetryMs = 100;

    /// @p folder: the private folder (UserRuntimeFolder::find), or empty with @p folderProblem.
    InstanceClaim(const QString &folder, const QString &folderProblem = QString());

    /// Decides once, waiting at most @p waitMs on the application clock.
    Outcome claim(qint64 waitMs = DefaultWaitMs);
    /// The line for the terminal (and the log) after claim(); empty for First.
    QString message() const { return m_message; }
    /// Where the first instance listens for show requests; empty without a private folder.
    QString serverName() const;

private:
    QString m_folder;
    QString m_message;
    InstanceLock m_lock;
};
