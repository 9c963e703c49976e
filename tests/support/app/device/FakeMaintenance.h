#pragma once

#include "RuriRerMan.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QQueue>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace halvdesk::test {

/**
 * Holds a named manager call inside the fake until the test releases it, so a
 * test can act (answer a waiting dialog, queue another job, ask for a stop)
 * while a worker is known to be inside its device call. Thread-safe.
 */
class FakeCallGate
{
public:
    /// Calls named @p operation block from now on until release().
    void hold(const QString &operation);
    /// Lets the held call (and later ones) through.
    void release();
    /// True once a call named as in hold() is blocked in the gate (waits up to @p timeoutMs of real time).
    bool waitHeld(int timeoutMs = 5000);
    /// Called by the fake at the start of @p operation.
    void pass(const QString &operation);

private:
    QMutex m_mutex;
    QWaitCondition m_changed;
    QString m_held;
    bool m_blocked = false;
};

/// One setSpareDisk call as the manager received it.
struct FakeSpareCall
{
    unsigned char raidIndex = 0;
    RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
    QList<_SPARE_DISK_INFO> entries; ///< the first `count` records of the buffer
    int zeroedTail = 0; ///< records after the count that were all zero (of 8)
};

/**
 * What a fake enclosure answers to the RAID maintenance operations (spares,
 * expansion, migration, over-provisioning, scrubbing schedule, clock, locate,
 * the one-by-one flag) and what it was asked. Thread-safe.
 */
class FakeMaintenanceState
{
public:
    /// Results of @p operation (the manager's method name), consumed in order; without one the call answers
    /// the enclosure's `answer`.
    void queueResults(const QString &operation, const QList<bool> &results);
    bool takeResult(const QString &operation, bool fallback);

    void recordSpareCall(const FakeSpareCall &call);
    QList<FakeSpareCall> spareCalls() const;

    /// The capacity planner: fills volume.capacity (and may report per-disk usage through the callback).
    /// Without one, the fake plans from the snapshot's disk capacities (see FakeDeviceManager).
    using Planner
        = std::function<void(const QList<int> &oldPorts, const QList<int> &newPorts, _RAID_VOLUME &volume,
                             RURIRER_DISK_CALLBACK diskCallback, void *context)>;
    void setPlanner(Planner planner);
    Planner planner() const;

    void setMigrateTypes(const QVector<unsigned char> &types);
    QVector<unsigned char> migrateTypes() const;
    void setSupportedTypes(const QVector<unsigned char> &types);
    QVector<unsigned char> supportedTypes() const;
    /// Smallest spare of a group; without an entry the group's smallest member capacity.
    void setSpareDiskSize(int raidIndex, std::uint64_t units);
    bool spareDiskSize(int raidIndex, std::uint64_t &units) const;

    void setOverProvisioning(unsigned int percent, bool readable);
    bool overProvisioning(unsigned int &percent) const;

    void setSchedule(const _RAID_SCRUBBING_TIME &schedule, bool readable);
    bool schedule(_RAID_SCRUBBING_TIME &schedule) const;
    void storeSchedule(const _RAID_SCRUBBING_TIME &schedule);

    void storeClock(const _ENCLOSURE_INTERNAL_TIME &time);
    QList<_ENCLOSURE_INTERNAL_TIME> clocks() const;

    /// Locate LED state per 1-based disk number.
    void setLocate(int diskNumber, bool on);
    bool locate(int diskNumber) const;

    std::atomic<bool> oneByOne { false };
    /// Capacities, free-disk and spare lists come from the snapshot instead of the fixed legacy answers.
    std::atomic<bool> answersFromSnapshot { false };
    FakeCallGate gate;

private:
    mutable QMutex m_mutex;
    QMap<QString, QQueue<bool>> m_results;
    QList<FakeSpareCall> m_spareCalls;
    Planner m_planner;
    QVector<unsigned char> m_migrateTypes;
    QVector<unsigned char> m_supportedTypes;
    QMap<int, std::uint64_t> m_spareSizes;
    unsigned int m_overProvisioning = 0;
    bool m_overProvisioningReadable = false;
    _RAID_SCRUBBING_TIME m_schedule { 0, 0, -1, -1, -1, -1 };
    bool m_scheduleReadable = false;
    QList<_ENCLOSURE_INTERNAL_TIME> m_clocks;
    QMap<int, bool> m_locate;
};

} // namespace halvdesk::test
