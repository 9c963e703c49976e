#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <atomic>

namespace halvdesk::test {

/**
 * What a fake enclosure keeps of the option dialogs' settings: its custom name
 * and its audio-alert switch. Results and the call gate are the maintenance
 * block's (queueResults / gate by the manager's method name). Thread-safe.
 */
class FakeOptionsState
{
public:
    /// The custom name; empty: the enclosure answers its default name.
    QString customName() const
    {
        QMutexLocker lock(&m_mutex);
        return m_customName;
    }
    void setCustomName(const QString &name)
    {
        QMutexLocker lock(&m_mutex);
        m_customName = name;
    }

    std::atomic<bool> buzzerOn { true };

private:
    mutable QMutex m_mutex;
    QString m_customName;
};

} // namespace halvdesk::test
