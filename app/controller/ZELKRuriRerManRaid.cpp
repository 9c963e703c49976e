// Controller-enclosure manager: RAID configuration operations.

#include "ZELKRuriRerMan.h"

#include "Clock.h"
#include "Logger.h"
#include "RuriRerUtils.h"
#include "zelkCTManager.h"

#include <cstring>
#include <functional>
#include <memory>

// Carries RAID requests for one enclosure to m_client and keeps the shared CTManagerTables in step
// with what the enclosure answered. Callers pass raw type bytes and zero-based ports, which are
// turned into level numbers and one-based slot numbers before a request goes out. Migration and
// expansion find their group by serial and pass through sendGroupTask, which notes the task under
// m_id and the group's key before sending it. A lost answer is kept apart from a refusal, so that
// a request which may have been taken can later be matched to a task seen running. The remaining
// operations address a group by its slot index, and several first check the stored record for a
// capability or a valid slot.
void appendHostVolumes(_CONTROLLER_INFO &info, const QString &deviceId, int hostDisk);

namespace {
constexpr int kCapOverProvisioning = 14;
// The two start codes are stored with a noted group task and tell which kind of task was sent.
constexpr int kExpansionStarted = CTManagerTables::GroupTask::kExpansionStarted;
constexpr int kMigrationStarted = CTManagerTables::GroupTask::kMigrationStarted;
constexpr int kCapScrubbing = 16;

// Turns zero-based ports into the one-based slot numbers the client calls take: ports {0, 2} with
// count 2 give {1, 3}. Reading stops after eight entries however large count is, and a zero or
// negative count gives an empty list.
QList<int> slotsOf(const unsigned char *ports, int count)
{
    QList<int> slotNumbers;
    for (int i = 0; i < count && i < 8; ++i)
        slotNumbers.append(ports[i] + 1);
    return slotNumbers;
}
} // namespace

// Maps a type byte to the level number sent to the client. The two types without a RAID number get
// negative values, so they cannot collide with level 0. On an unknown type it returns false and
// leaves level untouched, so callers must check the result before using it.
bool ZELKRuriRerMan::revertRAIDLevel(unsigned char type, int &level)
{
    switch (type) {
    case RURIRER_RAIDTYPE_RAID0:
        level = 0;
        return true;
    case RURIRER_RAIDTYPE_RAID1:
        level = 1;
        return true;
    case RURIRER_RAIDTYPE_JBOD:
        level = -1;
        return true;
    case RURIRER_RAIDTYPE_RAID5:
        level = 5;
        return true;
    case RURIRER_RAIDTYPE_RAID6:
        level = 6;
        return true;
    case RURIRER_RAIDTYPE_RAID10:
        level = 10;
        return true;
    case RURIRER_RAIDTYPE_SINGLE:
        level = -2;
        return true;
    default:
        return false;
    }
}

// Action 1 creates and action 2 removes. Groups are tried in order and the first success ends the
// call, so a later group is reached only when those before it failed. configuring is set once the
// arguments pass the check and is not cleared here, whatever the outcome.
bool ZELKRuriRerMan::configRaid(bool &configuring, QString &, int groupCount, _RAID_VOLUME *groups,
                                int spareCount, _RAID_VOLUME *spares, unsigned char action, bool *unanswered)
{
    // Cleared ahead of the argument checks, so an early return never leaves the caller's old value
    // standing.
    if (unanswered)
        *unanswered = false;
    if (groupCount <= 0 || !groups || (action != 1 && action != 2))
        return false;
    configuring = true;
    if (!m_client)
        return false;
    if (action == 1) {
        for (int i = 0; i < groupCount; ++i) {
            const _RAID_VOLUME &group = groups[i];
            int level = 0;
            if (!revertRAIDLevel(group.raidType, level)) {
                QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::configRaid revertRAIDLevel failed(%d)",
                            group.raidType);
                // Nothing was sent for this group, so unanswered stays as it was and the next
                // group is tried.
                continue;
            }
            const QList<int> data = slotsOf(group.ports, group.diskCount);
            QList<int> spareSlots;
            // Spares are paired with groups by position: spares[1] belongs to groups[1]. A group
            // without a partner is created with an empty spare list.
            if (spares && i < spareCount)
                spareSlots = slotsOf(spares[i].ports, spares[i].diskCount);
            int poolId = -1;
            const int result = m_client->createRaid(level, data, spareSlots,
                                                    static_cast<int>(group.overProvisioning), poolId);
            if (result == zelkCTManager::Success) {
                QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::configRaid createRaid success");
                return true;
            }
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::configRaid createRaid failed(%d)", result);
            // Once one answer was lost the flag stays true, even if a later group is refused
            // outright or succeeds.
            if (unanswered)
                *unanswered = *unanswered || zelkCTManager::isAnswerLost(result);
        }
        return false;
    }
    // Removal needs only raidIndex from each entry; type, ports and spares are ignored.
    for (int i = 0; i < groupCount; ++i) {
        const int result
            = m_client->removeRaid(raidIdOf(groups[i].raidIndex), static_cast<unsigned char>(m_busType));
        if (result == zelkCTManager::Success) {
            QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::configRaid removeRaid success");
            return true;
        }
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::configRaid removeRaid failed(%d)", result);
        if (unanswered)
            *unanswered = *unanswered || zelkCTManager::isAnswerLost(result);
    }
    return false;
}

namespace {
/// Acts on every ready group whose serial is @p serial (its slot and key); marks each slot's valid
/// flag by readiness.
template<typename Act> bool forReadyGroup(const QString &id, const QString &serial, Act act)
{
    // Matches are gathered first and acted on after editController has returned, because act sends
    // requests and goes back to the tables itself.
    QList<QPair<int, QByteArray>> targets;
    CTManagerTables::instance().editController(id, [&](CTControllerRecord &record) {
        for (int i = 0; i < RuriRer::kRaidSlots; ++i) {
            _RAID_PORT &slot = record.info.raidPorts[i];
            // Written for every slot, not just the matching ones, so the call refreshes the valid
            // flags that other methods here test, even when no serial matches.
            slot.valid = slot.status == RURIRER_RAIDSTATUS_NORMAL ? 1 : 0;
            if (slot.valid && RuriRer::textOf(slot.serial, sizeof slot.serial).trimmed() == serial)
                targets.append({ i, CTManagerTables::groupKey(slot) });
        }
    });
    bool any = false;
    // act stands on the left of ||, so it runs for each target; the other way round, the first
    // success would short-circuit the rest. The result is true if at least one target succeeded.
    for (const auto &target : qAsConst(targets))
        any = act(target.first, target.second) || any;
    return any;
}
} // namespace

// Sends a change of level, with any added disks, to each ready group carrying the serial. False
// can also mean that the answer was lost; the noted task then still exists and
// takeOverSentGroupTask can pick it up.
bool ZELKRuriRerMan::migrateRAID(QString raidSerial, int raidType, QList<unsigned char> addedPorts)
{
    int level = 0;
    // The range is checked before the cast to unsigned char, which would otherwise wrap: 256 would
    // become 0 and be looked up as a different type.
    if (!m_client || !record(nullptr) || raidType < 0 || raidType > 255
        || !revertRAIDLevel(static_cast<unsigned char>(raidType), level))
        return false;
    QList<int> slotNumbers;
    for (unsigned char port : qAsConst(addedPorts))
        slotNumbers.append(port + 1);
    return forReadyGroup(m_id, raidSerial, [&](int i, const QByteArray &group) {
        if (sendGroupTask(i, group, kMigrationStarted,
                          [&] { return m_client->migrateRaid(raidIdOf(i), level, slotNumbers); })) {
            QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::migrateRAID migrateRaid success");
            return true;
        }
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::migrateRAID migrateRaid failed");
        return false;
    });
}

// Grows each ready group carrying the serial. An empty addedPorts is accepted and means growth in
// place, which is noted with start code 0 instead of kExpansionStarted.
bool ZELKRuriRerMan::expandRAID(QString raidSerial, QList<unsigned char> addedPorts)
{
    if (!m_client || !record(nullptr))
        return false;
    QList<int> slotNumbers;
    for (unsigned char port : qAsConst(addedPorts))
        slotNumbers.append(port + 1);
    // One in place (no disk added) is told as the synchronisation it runs as.
    const int startCode = slotNumbers.isEmpty() ? 0 : kExpansionStarted;
    return forReadyGroup(m_id, raidSerial, [&](int i, const QByteArray &group) {
        if (sendGroupTask(i, group, startCode,
                          [&] { return m_client->expandRaid(raidIdOf(i), slotNumbers); })) {
            QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::expandRAID expandRaid success");
            return true;
        }
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::expandRAID expandRaid failed");
        return false;
    });
}

// Asks the enclosure for the pool's present size in bytes. Zero stands for a size that could not
// be read, so callers cannot tell a failed read from an empty pool.
quint64 ZELKRuriRerMan::poolCapacity(int slot)
{
    QPoolInfo pool;
    if (!m_client || m_client->getPoolInfo(raidIdOf(slot), pool) != zelkCTManager::Success)
        return 0;
    return pool.capacityBytes;
}

bool ZELKRuriRerMan::sendGroupTask(int slot, const QByteArray &group, int startCode,
                                   const std::function<int()> &send)
{
    // Noted before it is sent: a pass may see it run before send() returns, and would otherwise take it as
    // started elsewhere and read the pool as it grows.
    CTManagerTables &tables = CTManagerTables::instance();
    // The capacity is read while the arguments are built, so it is the size before the request can
    // change it. If that read fails, 0 is noted and the request is sent all the same.
    tables.setGroupTask(m_id, group, { startCode, poolCapacity(slot) });
    const int result = send();
    if (result == zelkCTManager::Success)
        return true;
    // A request whose answer was lost may have been taken: it stays noted as sent, so that the pass that sees
    // the task run (also only once the enclosure answers again) tells it as this one, with its start, its end
    // and what the pool grew by. One the enclosure did not make is forgotten once that is known.
    if (!zelkCTManager::isAnswerLost(result)) {
        // An empty task overwrites the note, which is how a task is forgotten here and in
        // forgetGroupTask.
        tables.setGroupTask(m_id, group, {});
        return false;
    }
    // The note is read back instead of rebuilt, since a pass may have changed it while send() was
    // running; only answerLost is altered.
    CTManagerTables::GroupTask lost = tables.groupTask(m_id, group);
    lost.answerLost = true;
    tables.setGroupTask(m_id, group, lost);
    return false;
}

namespace {
/// The groups of enclosure @p id whose serial is @p serial: each one's slot and key.
QList<QPair<int, QByteArray>> groupsOf(const QString &id, const QString &serial)
{
    QList<QPair<int, QByteArray>> groups;
    CTManagerTables::instance().editController(id, [&](CTControllerRecord &record) {
        // An empty serial matches nothing; without this test it would match slots whose own serial
        // is blank. Unlike forReadyGroup, this takes groups in any status and leaves the valid
        // flags alone, so a group busy with a task is still found.
        for (int i = 0; i < RuriRer::kRaidSlots && !serial.isEmpty(); ++i) {
            const _RAID_PORT &slot = record.info.raidPorts[i];
            if (RuriRer::textOf(slot.serial, sizeof slot.serial).trimmed() == serial)
                groups.append({ i, CTManagerTables::groupKey(slot) });
        }
    });
    return groups;
}
} // namespace

void ZELKRuriRerMan::forgetGroupTask(QString raidSerial)
{
    for (const auto &group : groupsOf(m_id, raidSerial))
        CTManagerTables::instance().setGroupTask(m_id, group.second, {});
}

// Size of the first group with this serial, even if several share it. Zero means either no such
// group or a pool that could not be read.
quint64 ZELKRuriRerMan::groupPoolBytes(QString raidSerial)
{
    const QList<QPair<int, QByteArray>> groups = groupsOf(m_id, raidSerial);
    return groups.isEmpty() ? 0 : poolCapacity(groups.first().first);
}

// Claims tasks whose answer was lost, once the enclosure has shown them running. It returns true
// if at least one was claimed; as the mark is cleared, a second call finds nothing and returns
// false.
bool ZELKRuriRerMan::takeOverSentGroupTask(QString raidSerial)
{
    bool awaited = false;
    for (const auto &group : groupsOf(m_id, raidSerial)) {
        CTManagerTables::GroupTask task = CTManagerTables::instance().groupTask(m_id, group.second);
        // Tasks that were answered, and groups with no lost request, are left exactly as noted.
        if (!task.answerLost)
            continue;
        // Made, as the enclosure showed it: a pass that finds its group Normal tells its end.
        task.answerLost = false;
        task.seenRunning = true;
        CTManagerTables::instance().setGroupTask(m_id, group.second, task);
        awaited = true;
    }
    return awaited;
}

// Replaces whatever was noted for the matching groups. The earlier pool size comes from the
// caller, because the task already runs and a size read now might include part of the growth.
void ZELKRuriRerMan::noteGroupTask(QString raidSerial, int startCode, quint64 poolBytesBefore)
{
    // Made, as the enclosure showed it: a pass that finds its group Normal tells its end, as one that saw it
    // run does.
    for (const auto &group : groupsOf(m_id, raidSerial))
        CTManagerTables::instance().setGroupTask(m_id, group.second, { startCode, poolBytesBefore, true });
}

// Lists the types a group may be migrated to; RAID5 and RAID6 include their own type. For a type
// with no targets, such as RAID0, RAID10 or JBOD, *types is overwritten with an empty list and the
// result is false. types may be null when only the yes or no matters.
bool ZELKRuriRerMan::getMigrateRAIDType(unsigned char raidType, QVector<unsigned char> *types)
{
    QVector<unsigned char> targets;
    switch (raidType) {
    case RURIRER_RAIDTYPE_RAID1:
        targets = { RURIRER_RAIDTYPE_RAID5 };
        break;
    case RURIRER_RAIDTYPE_RAID5:
        targets = { RURIRER_RAIDTYPE_RAID5, RURIRER_RAIDTYPE_RAID6 };
        break;
    case RURIRER_RAIDTYPE_RAID6:
        targets = { RURIRER_RAIDTYPE_RAID6 };
        break;
    case RURIRER_RAIDTYPE_SINGLE:
        targets = { RURIRER_RAIDTYPE_RAID1 };
        break;
    default:
        break;
    }
    if (types)
        *types = targets;
    return !targets.isEmpty();
}

// Dedicated spares are sent as one complete list for the group at raidIndex, while enclosure
// spares are sent one call per disk and ignore raidIndex. unanswered is only ever raised here, not
// cleared, so the caller must set it to false beforehand.
bool ZELKRuriRerMan::setSpareDisk(unsigned char entries, _SPARE_DISK_INFO *spares, unsigned char raidIndex,
                                  RURIRER_DISKTYPE type, bool *unanswered)
{
    // A refusal is the enclosure's answer; a call whose answer was lost may have been taken.
    const auto noteLost = [unanswered](int result) {
        if (unanswered && zelkCTManager::isAnswerLost(result))
            *unanswered = true;
    };
    auto stored = std::make_unique<CTControllerRecord>();
    if (!record(stored.get()) || !m_client)
        return false;
    if (type == RURIRER_DISKTYPE_DEDICATED_SPARE) {
        if (raidIndex >= RuriRer::kRaidSlots || !stored->info.raidPorts[raidIndex].valid)
            return false;
        const _RAID_PORT &group = stored->info.raidPorts[raidIndex];
        // Starts from the group's present spares, taken from the stored record: members whose disk
        // has state 2 and role 3. The list sent must hold the spares to keep as well as the new
        // ones.
        QList<int> list;
        for (int m = 0; m < group.memberCount && m < RuriRer::kRaidMembers; ++m) {
            const int q = group.members[m].port;
            // The port is checked against kDiskSlots first, because it indexes sataPorts in the
            // tests that follow.
            if (q < RuriRer::kDiskSlots && stored->info.sataPorts[q].state == 2
                && stored->info.sataPorts[q].role == 3)
                list.append(q + 1);
        }
        bool changed = false;
        // Applies the requested edits to the list. With present spares {3, 5}, action 2 on port 4
        // removes slot 5 and leaves {3}; action 1 on port 4 would change nothing. The contains
        // tests also keep a repeated entry from adding a slot twice.
        for (int i = 0; spares && i < entries; ++i) {
            const int s = spares[i].port + 1;
            if (spares[i].action == 2 && list.contains(s)) {
                list.removeAll(s);
                changed = true;
            } else if (spares[i].action == 1 && !list.contains(s)) {
                list.append(s);
                changed = true;
            }
        }
        // If the edits leave nothing to do, no request is sent and the call reports false, with
        // unanswered untouched.
        if (!changed)
            return false;
        const int result = m_client->changeRaidSpareDisks(raidIdOf(raidIndex), list);
        if (result == zelkCTManager::Success)
            return true;
        noteLost(result);
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::setSpareDisk changeRaidSpareDisks raidPort(%d) Dedicated "
                    "Spare failed(%d)",
                    raidIndex, result);
        return false;
    }
    if (type == RURIRER_DISKTYPE_ENCLOSURE_SPARE) {
        if (entries == 0 || !spares)
            return false;
        // One accepted disk is enough for true, so a success may hide refusals of others, and
        // unanswered may be raised alongside it.
        bool any = false;
        for (int i = 0; i < entries; ++i) {
            const int action = spares[i].action;
            // Entries with another action are skipped without counting as failures.
            if (action != 1 && action != 2)
                continue;
            const int result = m_client->setGlobalSpareDisk(spares[i].port + 1, action == 1);
            if (result == zelkCTManager::Success) {
                any = true;
                continue;
            }
            noteLost(result);
            QCOMMON_LOG(Error,
                        "[RURIRer] ZELKRuriRerMan::setSpareDisk setGlobalSpareDisk sataPort(%d) Global "
                        "Spare (%d) "
                        "failed(%d)",
                        spares[i].port, action, result);
        }
        return any;
    }
    return false;
}

// Accepts priorities 2 to 4 and sends them as speeds 0 to 2, so 3 goes out as 1. The record keeps
// the unshifted value, and is changed only after the enclosure has accepted the new speed.
bool ZELKRuriRerMan::setRebuildPriority(unsigned char raidIndex, unsigned char priority)
{
    if (priority < 2 || priority > 4) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setRebuildPriority no match(%d)", priority);
        return false;
    }
    if (!m_client
        || m_client->changeRaidRebuildSpeed(raidIdOf(raidIndex), priority - 2) != zelkCTManager::Success)
        return false;
    if (raidIndex < RuriRer::kRaidSlots)
        CTManagerTables::instance().editController(m_id, [&](CTControllerRecord &record) {
            record.info.raidPorts[raidIndex].resyncPriority = priority;
        });
    return true;
}

// Starts or stops scrubbing on one group. unanswered is true only if the request went out and its
// answer was lost; a missing client or capability leaves it false.
bool ZELKRuriRerMan::scrubbingRAID(unsigned char raidIndex, bool start, bool *unanswered)
{
    if (unanswered)
        *unanswered = false;
    if (!m_client || !recordWithCapability(kCapScrubbing))
        return false;
    const int result = m_client->scrubbingRaid(raidIdOf(raidIndex), start);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::scrubbingRAID scrubbingRaid(%d) failed", result);
        if (unanswered)
            *unanswered = zelkCTManager::isAnswerLost(result);
        return false;
    }
    // Noted only for a stop the enclosure accepted; a refused or unanswered stop leaves no event.
    if (!start)
        m_stopEvents.addStopEvent(m_id, stopEventTracker::StoppingEvent { 95, raidIndex, 0 });
    return true;
}

bool ZELKRuriRerMan::raidRecovery(unsigned char raidIndex)
{
    auto stored = std::make_unique<CTControllerRecord>();
    // Any nonzero capability set is enough here; no particular capability is asked for.
    if (!m_client || !record(stored.get()) || stored->info.capabilities == 0)
        return false;
    const int result = m_client->raidRecovery(raidIdOf(raidIndex));
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::raidRecovery  failed(%d)", result);
    return false;
}

// Reads the percentage from the stored record without asking the enclosure. percent is written
// only on success, so a caller's initial value survives a false return.
bool ZELKRuriRerMan::getSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                                   unsigned int &percent)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!recordWithCapability(kCapOverProvisioning, stored.get()) || type != STORAGE_TYPE_RAID
        || index >= RuriRer::kRaidSlots || !stored->info.raidPorts[index].valid)
        return false;
    percent = static_cast<unsigned int>(stored->info.raidPorts[index].overProvisioning);
    return true;
}

bool ZELKRuriRerMan::udpateSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                                      unsigned int percent)
{
    unsigned int current = 0;
    // The value read is not used; the call serves as the check for capability, storage type, index
    // range and a valid slot. The index range matters below, where raidPorts[index] is written
    // without another test.
    if (!m_client || !getSSDOverPrivisionPercentage(type, index, current))
        return false;
    bool taken = false;
    const int result
        = m_client->changeRaidOverProvisioning(raidIdOf(index), static_cast<int>(percent), &taken);
    // The record holds what the enclosure holds: a percentage it took stands even where its LUN could
    // not take the space set free.
    if (taken)
        CTManagerTables::instance().editController(m_id, [&](CTControllerRecord &record) {
            record.info.raidPorts[index].overProvisioning = static_cast<std::int32_t>(percent);
        });
    // Failure can come with the percentage taken. The record is then already updated, yet the call
    // returns false and skips the refresh.
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::udpateSSDOverPrivisionPercentage changeRaidOverProvisioning "
                    "failed(%d), percentage %s",
                    result, taken ? "taken" : "not taken");
        return false;
    }
    NVMeRefresh(true, true);
    return true;
}

// The flag lives in the shared tables under m_id rather than in this object, so getOnebyOneStatus
// reads back the same entry.
void ZELKRuriRerMan::setOnebyOneStatus(bool on)
{
    CTManagerTables::instance().setOneByOne(m_id, on);
}

bool ZELKRuriRerMan::getOnebyOneStatus()
{
    return CTManagerTables::instance().oneByOne(m_id);
}

// Returns how many types the product supports and, if types is given, copies them there. Passing
// null first gives the needed size. Product 0x200 lacks RAID6 and gives six, 0x201 to 0x203 give
// seven, and any other id gives zero.
int ZELKRuriRerMan::getSupportedRaidType(unsigned char *types)
{
    QVector<unsigned char> list;
    if (m_productId >= 0x201 && m_productId <= 0x203)
        list = { RURIRER_RAIDTYPE_SINGLE, RURIRER_RAIDTYPE_JBOD,  RURIRER_RAIDTYPE_RAID0,
                 RURIRER_RAIDTYPE_RAID1,  RURIRER_RAIDTYPE_RAID5, RURIRER_RAIDTYPE_RAID6,
                 RURIRER_RAIDTYPE_RAID10 };
    else if (m_productId == 0x200)
        list = { RURIRER_RAIDTYPE_SINGLE, RURIRER_RAIDTYPE_JBOD,  RURIRER_RAIDTYPE_RAID0,
                 RURIRER_RAIDTYPE_RAID1,  RURIRER_RAIDTYPE_RAID5, RURIRER_RAIDTYPE_RAID10 };
    // The copy has no bound, so the caller's array must have room for the full list, up to seven
    // bytes.
    if (types)
        std::copy(list.cbegin(), list.cend(), types);
    return list.size();
}

// Refreshes the host disk state and usage of each valid slot in the caller's info and rebuilds its
// volume list. The result tells only whether a state changed; a new usage figure or volume alone
// still returns false.
bool ZELKRuriRerMan::updateDiskFormatType(_CONTROLLER_INFO *info)
{
    if (!info)
        return false;
    const QString id = RuriRer::textOf(info->deviceId, sizeof info->deviceId);
    // The counts start again from zero, so volumes appended below do not pile up on those of an
    // earlier call.
    info->raidHostDiskCount = 0;
    info->volumeCount = 0;
    info->mountedCount = 0;
    bool changed = false;
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        _RAID_PORT &slot = info->raidPorts[k];
        // Slots without a host disk keep their stored state and usage and do not affect the
        // result.
        if (slot.valid != 1 || slot.hostDiskNumber == -1)
            continue;
        int state = 0;
        unsigned long long used = 0;
        RuriRerUtils::getInstance()->getDiskInformation(slot.hostDiskNumber, state, used);
        // A volume still being recognised shows as partitions only for a moment.
        for (int repeat = 0; state == 2 && slot.hostDiskState != 2 && repeat < 4; ++repeat) {
            Qcommon::Clock::instance()->sleepMs(500);
            RuriRerUtils::getInstance()->getDiskInformation(slot.hostDiskNumber, state, used);
        }
        slot.hostDiskUsed = used;
        if (state != slot.hostDiskState) {
            slot.hostDiskState = state;
            changed = true;
        }
        // Only disks in state 1 contribute volumes, judged by the state after the repeated reads.
        if (state == 1)
            appendHostVolumes(*info, id, slot.hostDiskNumber);
    }
    return changed;
}
