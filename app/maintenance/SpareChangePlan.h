#pragma once

#include "SpareItemInfo.h"

#include <QList>
#include <QMap>

#include <functional>

/// The spare changes of one apply: at most one entry per disk slot in each list.
struct SpareChangeLists
{
    QList<_SPARE_DISK_INFO> enclosure; ///< enclosure spares, in the order built
    QMap<int, QList<_SPARE_DISK_INFO>> dedicated; ///< RAID slot -> its dedicated spares

    bool isEmpty() const;
};

/// One facade call of an apply: all entries of one phase for one target.
struct SpareCall
{
    quint8 action = 0; ///< 1 assign, 2 unassign
    int raidSlot = -1; ///< -1: the enclosure spares; else the RAID slot of a dedicated list
    QList<_SPARE_DISK_INFO> entries;
};

/// One event-log record of an apply.
struct SpareRecord
{
    uint code = 0;
    quint8 raidSlot = 0;
    quint8 diskSlot = 0;

    bool operator==(const SpareRecord &other) const
    {
        return code == other.code && raidSlot == other.raidSlot && diskSlot == other.diskSlot;
    }
};

/**
 * Turns the spare page's pending roles into facade calls and their outcome into
 * event records. Pure functions: the page and the worker call them, tests call
 * them directly.
 */
namespace SpareChangePlan {

/// The RAID slot of a RAID serial, -1 when none holds it.
using RaidSlotOf = std::function<int(const QString &raidSerial)>;

/// The lists for @p pending changes against the @p reported roles, in ascending order of disk serial.
SpareChangeLists build(const SpareItemMap &pending, const SpareItemMap &reported,
                       const RaidSlotOf &raidSlotOf);

/// The calls in the order they are sent: removals before assignments, enclosure before dedicated spares,
/// RAID slots ascending; a call per phase and target that has entries.
QList<SpareCall> calls(const SpareChangeLists &lists);

/// The event records: first the enclosure list, then each RAID slot's list ascending, each entry taking the
/// code of the call that carried it (@p results in the order of @p calls).
QList<SpareRecord> records(const SpareChangeLists &lists, const QList<SpareCall> &calls,
                           const QList<bool> &results);

/// The index in @p calls of the call that carried @p record's change, -1 when none did.
int callOf(const SpareRecord &record, const QList<SpareCall> &calls);

/// Whether @p code is the record of a change the enclosure did not take.
bool isFailure(uint code);

/**
 * @p record as the enclosure turned out to hold its disk, read back after its call's answer was lost on the
 * way: the success code when the disk has the role the change asked for (@p type, and
 * for a dedicated spare the RAID slot @p raidSlot of its group), else the failure code.
 */
SpareRecord settled(const SpareRecord &record, RURIRER_DISKTYPE type, int raidSlot);

} // namespace SpareChangePlan
