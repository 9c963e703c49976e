// Controller-enclosure manager: state change detection between two snapshots.

#include "ZELKRuriRerMan.h"

#include "Logger.h"
#include "zelkCTManager.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr int kScrubStopped = 95;
constexpr int kScanStopped = 49;
constexpr int kExpansionStarted = CTManagerTables::GroupTask::kExpansionStarted;
constexpr int kMigrationStarted = CTManagerTables::GroupTask::kMigrationStarted;
/// The poller's code for a report that only has the window read the enclosures again; the event log
/// keeps nothing for it.
constexpr int kEnclosureChanged = 51;

struct DiskKey
{
    int port = 0;
    std::uint16_t errors = 0;
    unsigned char activity = 0;
};

/// Present disks below the bay count, by serial text in ascending order.
QMap<QString, DiskKey> diskTable(const _CONTROLLER_INFO &info)
{
    QMap<QString, DiskKey> table;
    const int bays = std::min<int>(info.bayCount, RuriRer::kDiskSlots);
    for (int port = 0; port < bays; ++port) {
        const _SATA_PORT &disk = info.sataPorts[port];
        if (!RuriRer::isDiskPresent(disk.state))
            continue;
        const QString serial = RuriRer::textOf(disk.serial, sizeof disk.serial).trimmed();
        table.insert(serial, DiskKey { port, disk.errorBits, disk.activity });
    }
    return table;
}

// A group is known by its name and serial (their bytes without the last, the terminator's place).
constexpr int kGroupNameBytes = 40;
constexpr int kGroupSerialBytes = 20;

bool sameGroup(const _RAID_PORT &a, const _RAID_PORT &b)
{
    return std::memcmp(a.name, b.name, kGroupNameBytes) == 0
        && std::memcmp(a.serial, b.serial, kGroupSerialBytes) == 0;
}

/// The valid slot of @p info holding the same group as @p group; -1 when none.
int matchingSlot(const _CONTROLLER_INFO &info, const _RAID_PORT &group)
{
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        if (info.raidPorts[k].valid && sameGroup(info.raidPorts[k], group))
            return k;
    }
    return -1;
}

/// The member port of the group in @p slot of @p info that the enclosure rebuilds now; -1 when none reads so.
int rebuiltPort(const _CONTROLLER_INFO &info, int slot)
{
    const _RAID_PORT &group = info.raidPorts[slot];
    for (int m = 0; m < std::min<int>(group.memberCount, RuriRer::kRaidMembers); ++m) {
        const int port = group.members[m].port;
        if (port < RuriRer::kDiskSlots && (info.sataPorts[port].activity & 0x02))
            return port;
    }
    return -1;
}

/// The progress and end codes of a group task by its start code (87 expansion, 83 migration).
int taskProgressCode(int started)
{
    return started == kExpansionStarted ? 86 : 82;
}
int taskEndCode(int started)
{
    return started == kExpansionStarted ? 85 : 81;
}

class EventSink
{
public:
    explicit EventSink(const QString &deviceId)
        : m_id(deviceId.toUtf8())
    {
    }
    void add(int code, int raidIndex, int port)
    {
        _EVENT_TYPE event;
        std::memset(&event, 0, sizeof event);
        event.code = code;
        event.raidIndex = static_cast<unsigned char>(raidIndex);
        event.port = static_cast<unsigned char>(port);
        std::memcpy(event.deviceId, m_id.constData(),
                    std::min<int>(m_id.size(), RuriRer::kEventDeviceIdBytes - 1));
        events.append(event);
    }
    void group(int code, int raidIndex) { add(code, raidIndex, 0); }
    /// A member left the group in @p slot, which rebuilds now; told by settleDepartures().
    void departed(int slot, int port, bool wasRebuilding)
    {
        m_departures.append({ slot, port, wasRebuilding });
    }
    /// A disk taken in to rebuild the group in @p slot: a spare it held before, or a disk new to the
    /// enclosure.
    void takenIn(int slot, int port, bool spare)
    {
        add(20, slot, port);
        if (spare)
            ++m_sparesTakenIn[slot];
        m_rebuildsOntoNewDisks[slot] |= !spare;
    }
    /**
     * Tells the members that left groups now rebuilding, beside the disks taken in, as passes a change apart
     * would have: a spare the group held is taken in the moment a member leaves, one change told by the
     * spare (20); any other member left before what it rebuilds onto came, and is told as leaving a degraded
     * group (18, or 19 where its rebuild broke off; the window tells a further one as a disk gone). A member
     * gone from a group rebuilding onto nothing this pass saw come is the group degraded and rebuilding (21).
     */
    void settleDepartures()
    {
        for (const Departure &gone : qAsConst(m_departures)) {
            const auto spares = m_sparesTakenIn.find(gone.slot);
            if (spares != m_sparesTakenIn.end() && *spares > 0)
                --*spares;
            else if (spares != m_sparesTakenIn.end() || m_rebuildsOntoNewDisks.value(gone.slot))
                add(gone.wasRebuilding ? 19 : 18, gone.slot, gone.port);
            else
                add(21, gone.slot, gone.port);
        }
        m_departures.clear();
    }
    /// Whether an event of this pass already tells that the group in @p slot failed.
    bool toldFailed(int slot) const
    {
        for (const _EVENT_TYPE &event : events) {
            if (event.raidIndex == slot && RuriRer::isGroupFailedEvent(event.code))
                return true;
        }
        return false;
    }
    /// Whether an event of this pass already tells that the group in @p slot is degraded.
    bool toldDegraded(int slot) const
    {
        for (const _EVENT_TYPE &event : events) {
            if (event.raidIndex == slot
                && (event.code == 18 || event.code == 19 || event.code == 20 || event.code == 21))
                return true;
        }
        return false;
    }
    /// The group in @p slot grew (an expansion or migration ended): its LUN takes the new space
    /// and the window reads the enclosure again.
    void poolGrew(int slot, quint64 poolBytesBefore)
    {
        refresh = refreshArgument = true;
        if (poolBytesBefore > 0)
            grown.insert(slot, poolBytesBefore);
    }
    QList<_EVENT_TYPE> events;
    /// Slots of groups that existed before and took in free disks in this pass.
    QSet<int> joined;
    /// Slots of groups whose expansion or migration ended in this pass, with their pools' capacity
    /// before it: their pools grew.
    QMap<int, quint64> grown;
    bool refresh = false;
    bool refreshArgument = false;

private:
    struct Departure
    {
        int slot;
        int port;
        bool wasRebuilding;
    };
    QByteArray m_id;
    QList<Departure> m_departures;
    QMap<int, int> m_sparesTakenIn;
    QMap<int, bool> m_rebuildsOntoNewDisks;
};
} // namespace

bool ZELKRuriRerMan::getNotificationFlag(_NOTIFICATION_GROUP *group)
{
    if (!group)
        return false;
    group->group = 9;
    return true;
}

int ZELKRuriRerMan::getRAIDIndex(int port, const _CONTROLLER_INFO *a, const _CONTROLLER_INFO *b)
{
    if (!a || !b || port < 0 || port >= RuriRer::kDiskSlots)
        return -1;
    const _SATA_PORT &disk = a->sataPorts[port];
    if (disk.ownerSerial[0] == '\0')
        return -1;
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &slot = b->raidPorts[k];
        if (std::memcmp(slot.name, disk.ownerName, 40) == 0
            && std::memcmp(slot.serial, disk.ownerSerial, 20) == 0)
            return k;
    }
    return -1;
}

bool ZELKRuriRerMan::isRaidUpdate(const _CONTROLLER_INFO *fresh, int a, const _CONTROLLER_INFO *previous,
                                  int b, unsigned char *slot, unsigned char *code)
{
    if (slot)
        *slot = 0;
    if (code)
        *code = 0;
    if (!fresh || !previous || a < 0 || a >= RuriRer::kDiskSlots || b < 0 || b >= RuriRer::kDiskSlots)
        return false;
    auto answer = [&](int s, int c, const char *what) {
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::isRaidUpdate(%s)", what);
        if (slot)
            *slot = static_cast<unsigned char>(s);
        if (code)
            *code = static_cast<unsigned char>(c);
        return true;
    };
    const _SATA_PORT &now = fresh->sataPorts[a];
    const _SATA_PORT &before = previous->sataPorts[b];
    const int c = now.raidIndex % RuriRer::kRaidSlots;
    const int d = now.memberPosition;
    const int e = before.raidIndex % RuriRer::kRaidSlots;
    const int f = before.memberPosition;
    const _RAID_PORT &groupC = fresh->raidPorts[c];
    const _RAID_PORT &groupE = previous->raidPorts[e];

    bool rebuildingCase = false;
    if (now.role != 0) {
        if (now.role == 2 && now.state == 2 && groupC.status == 2 && before.state == 2 && before.role == 3) {
            rebuildingCase = true;
            if (getRAIDIndex(a, previous, fresh) == -1)
                return false;
            return answer(c, 20, "RAIDSTATE_REBUILDING_PLUGIN");
        }
        if (now.role == 3 && (before.role == 0 || before.role == 2)) {
            const int index = getRAIDIndex(a, fresh, fresh);
            if (index == -1)
                return false;
            return answer(index, 38, "DISKSTATE_NONRAIDTOSPARE");
        }
        if (groupC.valid && groupC.memberCount > 0 && d < RuriRer::kRaidMembers && groupC.members[d].port == a
            && groupC.members[d].memberKind == 0) {
            if (sameGroup(groupC, groupE))
                return false;
            return answer(c, 31, "DISKSTATE_RAIDOWNERCHANGE");
        }
    }
    if (before.role != 0 && groupE.valid && groupE.memberCount > 0 && f < RuriRer::kRaidMembers
        && groupE.members[f].port == b && groupE.members[f].memberKind == 0)
        return answer(e, 36, "DISKSTATE_RAIDTONONRAID");
    if (!rebuildingCase && now.role == 2 && !groupC.valid && before.role == 3 && before.state == 2)
        return answer(e, 39, "DISKSTATE_SPARETONONRAID");
    return false;
}

int ZELKRuriRerMan::controllerEvent(_CONTROLLER_INFO *previousOut, _CONTROLLER_INFO *freshOut,
                                    _NOTIFICATION_GROUP *, _EVENT_TYPE *events, int *count, bool refresh)
{
    if (m_firmwareUpdating.load())
        return 0;
    if (!m_client) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::controllerEvent !checkIsAlive");
        return 0;
    }
    if (!checkIsAlive(3000)) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::controllerEvent !checkIsAlive");
        return 0;
    }
    CTManagerTables &tables = CTManagerTables::instance();
    auto fresh = std::make_unique<CTControllerRecord>();
    std::memset(fresh.get(), 0, sizeof *fresh);
    if (!tables.controller(m_id, fresh.get()))
        return 0;
    // The name it reports, as its registration keeps it; empty when not read or it has none.
    QString reportedName;
    // A rename the window makes while this pass reads the enclosure lands after the pass read the old name.
    const quint64 namesGivenBefore = namesGiven();
    if (refresh) {
        std::memset(fresh.get(), 0, sizeof *fresh);
        if (!updateControllerInfo(fresh.get(), m_client, m_interfaceName, &reportedName)) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::controllerEvent updateControllerInfo failed");
            return 0;
        }
    }
    auto before = std::make_unique<CTControllerRecord>();
    std::memset(before.get(), 0, sizeof *before);
    tables.advance(m_id, *fresh, before.get());
    const _CONTROLLER_INFO &now = fresh->info;
    const _CONTROLLER_INFO &was = before->info;
    if (std::strncmp(now.deviceId, was.deviceId, sizeof now.deviceId) != 0)
        return 0;

    EventSink sink(m_id);
    // Renamed by another client, or restarted running another image (or its version field reads
    // otherwise): the window reads it again, so that its pages and its log name it and show its version
    // as it reports them now. One registered before its set-up was never read so: it is registered anew
    // once set up.
    if (m_initState == RURIRER_INIT_STATE_READY) {
        const bool renamed = takeReportedName(reportedName, namesGivenBefore);
        if (renamed
            || std::memcmp(fresh->firmwareVersion, before->firmwareVersion, sizeof fresh->firmwareVersion)
                != 0)
            sink.add(kEnclosureChanged, 0, 0);
    }
    const QMap<QString, DiskKey> oldDisks = diskTable(was);
    const QMap<QString, DiskKey> newDisks = diskTable(now);

    for (auto it = oldDisks.cbegin(); it != oldDisks.cend(); ++it) {
        const auto match = newDisks.constFind(it.key());
        if (match == newDisks.cend()) {
            // Pass A: a disk that left.
            const int port = it->port;
            const _SATA_PORT &disk = was.sataPorts[port];
            if (disk.state == 1 || (disk.state == 2 && (disk.role == 3 || disk.role == 4))) {
                sink.add(28, 0, port);
                continue;
            }
            bool done = false;
            for (int k = 0; k < RuriRer::kRaidSlots && !done; ++k) {
                const _RAID_PORT &group = was.raidPorts[k];
                if (!group.valid)
                    continue;
                for (int m = 0; m < RuriRer::kRaidMembers && !done; ++m) {
                    if (group.members[m].port != port)
                        continue;
                    // A group that is one disk by its kind goes with its disk; any other group says
                    // what became of it, whatever number of members it listed (a degraded mirror
                    // lists one).
                    const int slot = matchingSlot(now, group);
                    if (RuriRer::isSingleDiskKind(group.raidType) || (group.memberCount == 1 && slot < 0)) {
                        sink.add(28, k, port);
                        done = true;
                        break;
                    }
                    if (slot < 0)
                        continue;
                    const int newStatus = now.raidPorts[slot].status;
                    const bool wasRebuilding = group.status == 2;
                    int code = 0;
                    switch (newStatus) {
                    case 0:
                        code = wasRebuilding ? 14 : 13;
                        break;
                    case 1:
                        code = wasRebuilding ? 19 : 18;
                        break;
                    case 2:
                        code = 21;
                        break;
                    case 11:
                        code = wasRebuilding ? 16 : 15;
                        break;
                    default:
                        break;
                    }
                    // A group whose failure this pass told already: this member went with it.
                    if (code == 21)
                        sink.departed(slot, port, wasRebuilding);
                    else if (RuriRer::isGroupFailedEvent(code) && sink.toldFailed(slot))
                        sink.add(28, k, port);
                    else if (code)
                        sink.add(code, slot, port);
                    done = code != 0;
                }
            }
            continue;
        }

        // Pass B: a disk present in both snapshots.
        const int port = match->port;
        const int oldPort = it->port;
        const _SATA_PORT &disk = now.sataPorts[port];
        const _SATA_PORT &old = was.sataPorts[oldPort];
        if (it->errors == 0 && match->errors != 0)
            sink.add(29, 0, port);
        if (it->activity != match->activity) {
            if (match->activity & 0x01) {
                sink.add(46, 0, port);
            } else if (it->activity & 0x01) {
                const stopEventTracker::StoppingEvent stop { kScanStopped, 0, port };
                if (m_stopEvents.isEventExist(m_id, stop)) {
                    m_stopEvents.removeEvent(m_id, stop);
                    sink.add(49, 0, port);
                } else {
                    sink.add(48, 0, port);
                }
            }
        } else if (match->activity & 0x01) {
            sink.add(50, 0, port);
        }

        if (disk.state == 2 && old.state == 0) {
            if (disk.role == 3)
                sink.add(38, disk.raidIndex, port);
        } else if (disk.state == 2 && old.state == 1 && old.role == 3) {
            const int status = now.raidPorts[disk.raidIndex % RuriRer::kRaidSlots].status;
            if (status == 1) {
                sink.add(17, disk.raidIndex, port);
            } else if (status == 2) {
                sink.takenIn(disk.raidIndex, port, true);
            } else if (status == 3 && disk.role != 3) {
                sink.add(33, 1, port);
            } else if (disk.role == 3) {
                const int index = getRAIDIndex(port, &now, &now);
                if (index != -1)
                    sink.add(38, index, port);
            }
        } else if (disk.state == 2 && old.state == 1) {
            const int index = getRAIDIndex(port, &now, &now);
            if (index != -1) {
                if (disk.role == 3) {
                    sink.add(38, index, port);
                } else if (matchingSlot(was, now.raidPorts[index]) >= 0) {
                    // A free disk taken into a group that was already there: an expansion or a
                    // migration, which the group's own transition below reports, not a creation.
                    sink.joined.insert(index);
                } else {
                    sink.add(33, 1, port);
                    sink.refresh = true;
                }
            }
        } else if (disk.state == 2 && old.state == 2) {
            unsigned char slot = 0;
            unsigned char code = 0;
            if (isRaidUpdate(&now, port, &was, oldPort, &slot, &code)) {
                if (code == 20) {
                    sink.takenIn(slot, port, true);
                } else if (code == 38) {
                    sink.add(code, slot, port);
                } else if (code == 31 || code == 36 || code == 39) {
                    sink.add(code, 1, port);
                    if (code != 39)
                        sink.refresh = true;
                }
            }
        } else if (disk.state == 1 && old.state == 1 && (disk.role == 3) != (old.role == 3)) {
            // A free disk made an enclosure spare, or given back, elsewhere (another client): the
            // window follows it as it follows the program's own change.
            sink.add(disk.role == 3 ? 38 : 39, disk.role == 3 ? 0 : 1, port);
        } else if (disk.state != 2 && old.state == 2
                   && was.raidPorts[old.raidIndex % RuriRer::kRaidSlots].valid) {
            if (disk.state == 1 && old.role == 3) {
                sink.add(39, 1, port);
            } else if (getRAIDIndex(oldPort, &was, &was) != -1) {
                sink.add(36, 1, port);
                sink.refresh = true;
            }
        }
    }

    // Pass C: disks that arrived.
    for (auto it = newDisks.cbegin(); it != newDisks.cend(); ++it) {
        if (oldDisks.contains(it.key()))
            continue;
        const int port = it->port;
        const _SATA_PORT &disk = now.sataPorts[port];
        if (disk.state == 1 || (disk.state == 2 && disk.role == 3)) {
            sink.add(disk.errorBits != 0 ? 30 : 27, 0, port);
            continue;
        }
        bool found = false;
        for (int k = 0; k < RuriRer::kRaidSlots && !found; ++k) {
            const _RAID_PORT &group = now.raidPorts[k];
            if (!group.valid)
                continue;
            for (int m = 0; m < RuriRer::kRaidMembers; ++m) {
                if (group.members[m].port != port)
                    continue;
                if (group.memberCount == 1) {
                    sink.add(27, 0, port);
                } else if (group.status == 2) {
                    sink.takenIn(k, port, false);
                } else {
                    int code = 12;
                    switch (group.status) {
                    case 1:
                        code = 17;
                        break;
                    case 3:
                        code = 7;
                        break;
                    case 4:
                        code = 12;
                        break;
                    case 5:
                        code = 23;
                        break;
                    default:
                        break;
                    }
                    sink.add(code, k, port);
                }
                found = true;
                break;
            }
        }
        if (disk.errorBits != 0)
            sink.add(27, 0, port);
    }

    sink.settleDepartures();

    // Pass D: RAID groups. The enclosure runs an expansion or a migration that adds disks as a
    // synchronisation (status 10) or as its own expanding or migrating state; the task is known
    // from the disks that joined while the enclosure reports it running (a member list alone is no
    // task), or from the window having sent it, and is remembered until the group is normal again
    // so that its progress and end carry the task's own codes.
    QSet<QByteArray> groupsPresent;
    for (const _RAID_PORT &group : now.raidPorts) {
        if (group.valid)
            groupsPresent.insert(CTManagerTables::groupKey(group));
    }
    tables.retainGroupTasks(m_id, groupsPresent);
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &group = now.raidPorts[k];
        if (!group.valid)
            continue;
        const int status = group.status;
        if (status != 2 && status != 3 && status != 4 && status != 7 && status != 9 && status != 10)
            continue;
        const int old = matchingSlot(was, group);
        if (old < 0)
            continue;
        const int oldStatus = was.raidPorts[old].status;
        const QByteArray key = CTManagerTables::groupKey(group);
        CTManagerTables::GroupTask running = tables.groupTask(m_id, key);
        const bool taskReported = status == RURIRER_RAIDSTATUS_EXPANDING
            || status == RURIRER_RAIDSTATUS_MIGRATING
            || (status == RURIRER_RAIDSTATUS_SYNCHRONIZING && sink.joined.contains(k));
        const CTManagerTables::GroupTask noted = running;
        if (taskReported && !running.startCode) {
            // Started elsewhere: its pool is read now, and the LUN takes only what it grows by from here.
            running.startCode
                = group.raidType != was.raidPorts[old].raidType || status == RURIRER_RAIDSTATUS_MIGRATING
                ? kMigrationStarted
                : kExpansionStarted;
            if (!running.poolBytesBefore)
                running.poolBytesBefore = poolCapacity(k);
        }
        // Running now (one in place runs as a synchronisation that takes in no disk).
        if (status != 3 && (running.startCode || running.poolBytesBefore))
            running.seenRunning = true;
        if (running.startCode != noted.startCode || running.poolBytesBefore != noted.poolBytesBefore
            || running.seenRunning != noted.seenRunning)
            tables.setGroupTask(m_id, key, running);
        const int task = running.startCode;
        const quint64 poolBefore = running.poolBytesBefore;
        int code = 0;
        switch (status * 100 + oldStatus) {
        case 202: {
            // The enclosure may chain a rebuild onto the one read before, in the step that ends it: the first
            // ended, and the member now rebuilt was taken in, whatever the status shows between two reads.
            const int rebuilt = rebuiltPort(now, k);
            const int before = rebuiltPort(was, old);
            if (group.progress < was.raidPorts[old].progress
                || (rebuilt >= 0 && before >= 0 && rebuilt != before)) {
                sink.group(9, k);
                if (rebuilt >= 0)
                    sink.add(20, k, rebuilt);
                break;
            }
            code = 22;
            break;
        }
        case 203:
            code = 11;
            break;
        case 302:
            code = 9;
            break;
        case 304:
            code = 85;
            sink.poolGrew(k, poolBefore);
            break;
        case 307: {
            // A user's stop of any group's scrubbing accounts for the first group that leaves it.
            bool stopped = false;
            for (int index = 0; index < RuriRer::kRaidSlots; ++index) {
                const stopEventTracker::StoppingEvent stop { kScrubStopped, index, 0 };
                if (m_stopEvents.isEventExist(m_id, stop)) {
                    stopped = true;
                    m_stopEvents.removeEvent(m_id, stop);
                }
            }
            code = stopped ? 95 : 94;
            break;
        }
        case 303:
            // The task the window sent ran and ended between two passes (its disks joined; one whose answer
            // was lost is the window's to hand on, with its start), or ended unseen: after a look saw it run
            // (the enclosure away meanwhile), or while no program ran.
            if (task && ((sink.joined.contains(k) && !running.answerLost) || running.seenRunning)) {
                sink.group(task, k);
                code = taskEndCode(task);
                sink.poolGrew(k, poolBefore);
                // Over: a later synchronisation of the enclosure's own is none of its doing.
                running.seenRunning = true;
            }
            break;
        case 309:
            code = 81;
            sink.poolGrew(k, poolBefore);
            break;
        case 310:
            if (task) {
                code = taskEndCode(task);
                sink.poolGrew(k, poolBefore);
                break;
            }
            code = 78;
            // The last disk replaced one by one was taken in, and the group grew in place.
            if (getOnebyOneStatus())
                sink.poolGrew(k, poolBefore);
            break;
        case 311:
            code = 10;
            sink.refresh = true;
            break;
        case 404:
            code = 86;
            break;
        case 403:
            code = 87;
            break;
        case 707:
            code = 92;
            break;
        case 703:
            code = 93;
            break;
        case 909:
            code = 82;
            break;
        case 903:
            code = 83;
            break;
        case 1010:
            code = task ? taskProgressCode(task) : 79;
            break;
        case 1003:
            code = task ? task : 80;
            break;
        default:
            break;
        }
        if (code)
            sink.group(code, k);
        // Ended; one sent but not begun yet stays noted.
        if (status == 3 && running.seenRunning)
            tables.setGroupTask(m_id, key, {});
    }

    // A group that failed in this pass is told as failed once, whatever took it there: a member that
    // left (told above), one that failed in its bay, a rebuild that broke off. A group that is one disk
    // by its kind is told by its disk.
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &group = now.raidPorts[k];
        if (!group.valid || !RuriRer::isFailedStatus(group.status)
            || RuriRer::isSingleDiskKind(group.raidType) || sink.toldFailed(k))
            continue;
        const int old = matchingSlot(was, group);
        if (old < 0 || RuriRer::isFailedStatus(was.raidPorts[old].status))
            continue;
        sink.group(was.raidPorts[old].status == RURIRER_RAIDSTATUS_REBUILDING ? 14 : 13, k);
    }

    // So is a group degraded in this pass without a member told gone: its disks and groups are two requests,
    // and the disk that went (or came and went again, a rebuild broken off) may not be in the list read.
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &group = now.raidPorts[k];
        if (!group.valid || group.status != RURIRER_RAIDSTATUS_DEGRADED || sink.toldDegraded(k))
            continue;
        const int old = matchingSlot(was, group);
        const int oldStatus = old < 0 ? -1 : was.raidPorts[old].status;
        // A rebuild that ran to its end leaves the group degraded where it misses another disk: finished.
        if (oldStatus == RURIRER_RAIDSTATUS_NORMAL)
            sink.group(18, k);
        else if (oldStatus == RURIRER_RAIDSTATUS_REBUILDING)
            sink.group(RuriRer::rebuildRanToEnd(was, old, now) ? 9 : 19, k);
    }

    // A pool that grew gives what it grew by to its LUN, as a lower over-provisioning does: the
    // group's capacity (its LUN) is then what the expansion promised. The record handed out is
    // read again, since a LUN's size is no state change that a later pass would report.
    if (!sink.grown.isEmpty()) {
        for (auto it = sink.grown.cbegin(); it != sink.grown.cend(); ++it) {
            const int k = it.key();
            const int result = m_client->growPoolLun(raidIdOf(k), it.value());
            if (result != zelkCTManager::Success)
                QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan growPoolLun(%d) failed(%d)", raidIdOf(k),
                            result);
        }
        auto grown = std::make_unique<CTControllerRecord>();
        std::memset(grown.get(), 0, sizeof *grown);
        if (updateControllerInfo(grown.get(), m_client, m_interfaceName)) {
            std::memcpy(fresh.get(), grown.get(), sizeof *fresh);
            tables.advance(m_id, *fresh, nullptr);
        }
    }

    // At most ten events go out per pass; the rest lead the next pass.
    QList<_EVENT_TYPE> all;
    {
        QMutexLocker lock(&m_pendingMutex);
        all = m_pendingEvents + sink.events;
        m_pendingEvents = all.mid(kEventLimit);
    }
    const int written = std::min<int>(all.size(), kEventLimit);
    if (events) {
        for (int i = 0; i < written; ++i)
            events[i] = all.at(i);
    }
    if (count)
        *count = written;
    if (previousOut)
        std::memcpy(previousOut, &was, sizeof was);
    if (freshOut)
        std::memcpy(freshOut, &now, sizeof now);
    if (sink.refresh)
        NVMeRefresh(sink.refreshArgument, sink.refreshArgument);
    return written;
}
