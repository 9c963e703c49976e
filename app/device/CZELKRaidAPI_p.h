#pragma once

// Internals shared by the facade's source files.

#include "CZELKRaidAPI.h"

#include <QMutexLocker>

/**
 * Holds lockCtrlInfo for reading. A thread that already holds it through the
 * facade (a manager calling back into the facade from inside a routed call)
 * does not take it a second time: the lock is not recursive and a waiting
 * writer would block the second read for ever.
 */
class CZELKRaidAPI::RegistryReadLocker
{
public:
    explicit RegistryReadLocker(const CZELKRaidAPI *api);
    ~RegistryReadLocker();

    RegistryReadLocker(const RegistryReadLocker &) = delete;
    RegistryReadLocker &operator=(const RegistryReadLocker &) = delete;

    /// Whether the calling thread holds @p api's registry lock for reading.
    static bool heldBy(const CZELKRaidAPI *api);

private:
    const CZELKRaidAPI *m_api;
    bool m_locked = false;
};

/**
 * Holds lockCtrlInfo for writing. A manager asked while it is held (the re-probe of
 * the rebuild, the cache refills) may call back into the facade: its routed calls
 * find the lock held by this thread and do not wait for it. Managers are destroyed
 * only after the lock is released, never while a callback could walk the registry.
 */
class CZELKRaidAPI::RegistryWriteLocker
{
public:
    explicit RegistryWriteLocker(const CZELKRaidAPI *api);
    ~RegistryWriteLocker();

    RegistryWriteLocker(const RegistryWriteLocker &) = delete;
    RegistryWriteLocker &operator=(const RegistryWriteLocker &) = delete;

private:
    const CZELKRaidAPI *m_api;
};

template<typename Result, typename Call>
Result CZELKRaidAPI::route(const QString &id, Result unregistered, Call call)
{
    RegistryReadLocker lock(this);
    const _RURIRER_CONTROLLER_INFO *entry = entryOf(id);
    if (!entry)
        return unregistered;
    return call(*entry);
}
