#pragma once

#include <QString>

/**
 * The lock that marks the user's running halvdesk: an exclusive flock() on a
 * file of the user's own. The kernel lets the lock go when its holder ends,
 * however it ends, so a crashed run never blocks the next one, and nothing is
 * ever waited for: a lock someone holds is simply reported.
 */
class InstanceLock
{
public:
    enum class State {
        Taken, ///< this object holds the lock until it is destroyed
        HeldElsewhere, ///< another open of the file (another process of the user) holds it
        Failed, ///< the file cannot be opened or is not a plain file of this user; see errorString()
    };

    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    /// Tries once to take the lock; Taken at once when this object already holds it.
    State tryTake();
    bool isTaken() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};
