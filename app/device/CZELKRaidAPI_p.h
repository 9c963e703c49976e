#pragma once

// Internals shared by the facade's source files.

#include "CZELKRaidAPI.h"

#include <QMutexLocker>

/**
 * Holds lockCtrlInfo for reading, around a look at the registry or the address map
 * and nothing else: no manager call, no request, no event loop runs under it. A
 * thread that already holds it does not take it a second time (the lock is not
 * recursive, and a waiting writer would block the second read for ever).
 */
class CZELKRaidAPI::RegistryReadLocker
{
public:
    explicit RegistryReadLocker(const CZELKRaidAPI *api);
    ~RegistryReadLocker();

    RegistryReadLocker(const RegistryReadLocker &) = delete;
    RegistryReadLocker &operator=(const RegistryReadLocker &) = delete;

    /// Whether the calling thread holds @p api's registry lock.
    static bool heldBy(const CZELKRaidAPI *api);

private:
    const CZELKRaidAPI *m_api;
    bool m_locked = false;
};

/**
 * Holds lockCtrlInfo for writing, around a change of the registry or the address map
 * and nothing else. Since no reader ever holds the lock across a wait, a writer
 * waits only for other threads' short looks; managers are called, and entries
 * freed, outside it.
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

/// Entries whose last holder let them go; freed by the facade's registry maintenance.
struct CZELKRaidAPI::RetiredEntries
{
    QMutex mutex; // a leaf
    QList<_RURIRER_CONTROLLER_INFO> entries;
};

template<typename Result, typename Call>
Result CZELKRaidAPI::route(const QString &id, Result unregistered, Call call)
{
    // The entry is held, not the lock: the manager may wait on its enclosure in a nested event
    // loop while discovery or a rebuild changes the registry.
    const EntryRef entry = entryRef(id);
    if (!entry)
        return unregistered;
    return call(*entry);
}
