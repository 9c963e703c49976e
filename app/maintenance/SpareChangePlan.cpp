/*
 * Turns the roles pending on the page into slot-level change entries, groups those into calls, and
 * maps the call results back to event codes. build() compares each pending role with the reported
 * one and fills the lists. calls() splits the lists by action and target, and records() pairs
 * every entry with the result of the call that carried it. callOf() and settled() go the other
 * way, recovering target and action from a record's code. No state is kept between the functions,
 * so the same lists, calls and results must be handed along unchanged and in the same order.
 */
#include "SpareChangePlan.h"

#include "CutChanges.h"

namespace {

_SPARE_DISK_INFO entry(quint8 port, quint8 action)
{
    // The braces zero whatever else the record holds, so only port and action carry values.
    _SPARE_DISK_INFO info {};
    info.port = port;
    info.action = action;
    return info;
}

bool holdsPort(const QList<_SPARE_DISK_INFO> &list, quint8 port)
{
    for (const _SPARE_DISK_INFO &e : list) {
        if (e.port == port)
            return true;
    }
    return false;
}

// The first entry for a port wins: if {5, 1} is queued, a later {5, 2} for the same list is
// dropped.
void queue(QList<_SPARE_DISK_INFO> &list, quint8 port, quint8 action)
{
    // One entry per disk slot: a list never exceeds the eight slots of the enclosure.
    if (!holdsPort(list, port))
        list.append(entry(port, action));
}

void queueDedicated(SpareChangeLists &lists, int raidSlot, quint8 port, quint8 action)
{
    // A serial without a slot arrives as -1 and is dropped here, before operator[] below could
    // create a list under that key.
    if (raidSlot < 0 || raidSlot >= RuriRer::kRaidSlots)
        return;
    queue(lists.dedicated[raidSlot], port, action);
}

/// Success and failure codes by list and action.
uint recordCode(bool dedicated, quint8 action, bool ok)
{
    // Even codes assign and odd ones unassign; the dedicated codes are the enclosure codes plus 4.
    // A failed unassign is thus 41 for the enclosure list and 45 for a dedicated one. callOf(),
    // isFailure() and settled() rely on these numbers and must change with them.
    if (!dedicated)
        return action == 1 ? (ok ? 38 : 40) : (ok ? 39 : 41);
    return action == 1 ? (ok ? 42 : 44) : (ok ? 43 : 45);
}

} // namespace

bool SpareChangeLists::isEmpty() const
{
    if (!enclosure.isEmpty())
        return false;
    // The lists themselves are checked, because a slot may be present in the map with no entries.
    for (const auto &list : dedicated) {
        if (!list.isEmpty())
            return false;
    }
    return true;
}

namespace SpareChangePlan {

SpareChangeLists build(const SpareItemMap &pending, const SpareItemMap &reported,
                       const RaidSlotOf &raidSlotOf)
{
    SpareChangeLists lists;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const SPARE_ITEM_INFO &n = it.value();
        const quint8 p = n.diskPort;
        if (p >= RuriRer::kDiskSlots)
            continue;
        const bool hasReported = reported.contains(it.key());
        // For a disk with no reported role this is a default item; hasReported then keeps both
        // flags below false, so no removal is queued for it.
        const SPARE_ITEM_INFO r = reported.value(it.key());
        const bool wasEnclosureSpare = hasReported && r.diskType == RURIRER_DISKTYPE_ENCLOSURE_SPARE;
        // Releasing a dedicated spare needs its group's slot, so a role without a RAID serial does
        // not count.
        const bool wasDedicated
            = hasReported && r.diskType == RURIRER_DISKTYPE_DEDICATED_SPARE && !r.raidSN.isEmpty();

        switch (n.diskType) {
        case RURIRER_DISKTYPE_DEDICATED_SPARE:
            // For example, the enclosure spare in port 5 assigned to the group in slot 2 gives {5,
            // 1} in dedicated[2] and {5, 2} in the enclosure list.
            queueDedicated(lists, raidSlotOf(n.raidSN), p, 1);
            if (wasEnclosureSpare)
                queue(lists.enclosure, p, 2);
            // Moved from another group's dedicated spares: that group must let it go too.
            if (wasDedicated && r.raidSN != n.raidSN)
                queueDedicated(lists, raidSlotOf(r.raidSN), p, 2);
            break;
        case RURIRER_DISKTYPE_FREE:
            // A disk already reported free matches neither branch and queues nothing.
            if (wasDedicated)
                queueDedicated(lists, raidSlotOf(r.raidSN), p, 2);
            else if (wasEnclosureSpare)
                queue(lists.enclosure, p, 2);
            break;
        case RURIRER_DISKTYPE_ENCLOSURE_SPARE:
            queue(lists.enclosure, p, 1);
            if (wasDedicated)
                queueDedicated(lists, raidSlotOf(r.raidSN), p, 2);
            break;
        default:
            break;
        }
    }
    // A slot whose list stayed empty (its serial had no slot) is no target.
    for (auto it = lists.dedicated.begin(); it != lists.dedicated.end();) {
        if (it->isEmpty())
            it = lists.dedicated.erase(it);
        else
            ++it;
    }
    return lists;
}

QList<SpareCall> calls(const SpareChangeLists &lists)
{
    QList<SpareCall> result;
    // Unassigning comes first so that a moving disk is released before it is assigned: from slot 0
    // to slot 2 gives action 2 on slot 0, then action 1 on slot 2.
    for (quint8 action : { quint8(2), quint8(1) }) {
        SpareCall enclosureCall;
        enclosureCall.action = action;
        for (const _SPARE_DISK_INFO &e : lists.enclosure) {
            if (e.action == action)
                enclosureCall.entries.append(e);
        }
        if (!enclosureCall.entries.isEmpty())
            result.append(enclosureCall);
        for (auto it = lists.dedicated.cbegin(); it != lists.dedicated.cend(); ++it) {
            SpareCall call;
            call.action = action;
            call.raidSlot = it.key();
            for (const _SPARE_DISK_INFO &e : it.value()) {
                if (e.action == action)
                    call.entries.append(e);
            }
            if (!call.entries.isEmpty())
                result.append(call);
        }
    }
    return result;
}

QList<SpareRecord> records(const SpareChangeLists &lists, const QList<SpareCall> &calls,
                           const QList<bool> &results)
{
    // calls() makes at most one call per action and target, so the first match is the only one. A
    // call without a result, or no matching call, counts as failed.
    auto resultOf = [&](quint8 action, int raidSlot) {
        for (int i = 0; i < calls.size(); ++i) {
            if (calls.at(i).action == action && calls.at(i).raidSlot == raidSlot)
                return i < results.size() && results.at(i);
        }
        return false;
    };
    QList<SpareRecord> out;
    // Enclosure records store RAID slot 0, the same as a dedicated record of slot 0; only the code
    // tells them apart.
    for (const _SPARE_DISK_INFO &e : lists.enclosure)
        out.append({ recordCode(false, e.action, resultOf(e.action, -1)), 0, e.port });
    for (auto it = lists.dedicated.cbegin(); it != lists.dedicated.cend(); ++it) {
        for (const _SPARE_DISK_INFO &e : it.value())
            out.append(
                { recordCode(true, e.action, resultOf(e.action, it.key())), quint8(it.key()), e.port });
    }
    return out;
}

int callOf(const SpareRecord &record, const QList<SpareCall> &calls)
{
    const bool dedicated = record.code >= 42;
    const quint8 action = (record.code % 2 == 0) ? 1 : 2; // 38, 40, 42, 44 assign
    // The slot of an enclosure record is ignored in favour of the -1 its call uses. Code 44 with
    // slot 3 looks for action 1 on slot 3; code 41 looks for action 2 on -1.
    const int raidSlot = dedicated ? int(record.raidSlot) : -1;
    for (int i = 0; i < calls.size(); ++i) {
        if (calls.at(i).action == action && calls.at(i).raidSlot == raidSlot)
            return i;
    }
    return -1;
}

bool isFailure(uint code)
{
    return code == 40 || code == 41 || code == 44 || code == 45;
}

SpareRecord settled(const SpareRecord &record, RURIRER_DISKTYPE type, int raidSlot)
{
    const bool dedicated = record.code >= 42;
    const bool assign = record.code == 38 || record.code == 40 || record.code == 42 || record.code == 44;
    SpareRecord out = record;
    // List and action are kept and only the outcome is decided anew: a record with code 42 or 44
    // comes out as one of these two.
    out.code = recordCode(
        dedicated, assign ? 1 : 2,
        CutChange::holdsAsAsked({ record.code, record.raidSlot, record.diskSlot }, type, raidSlot));
    return out;
}

} // namespace SpareChangePlan
