/*
 * Simulates the maintenance side of an enclosure: a setter call writes its text to the enclosure's
 * log, may block in a gate, then answers with a queued result or the enclosure's default. Accepted
 * schedule, clock and locate calls are written back to the shared maintenance state, where tests
 * and later getters read them. Queries skip the gate and answer from values set by the test or,
 * when answersFromSnapshot is on, from the enclosure snapshot. Tests set holds and results before
 * the worker makes its call. The gate and the state each guard their data with their own mutex.
 */
#include "FakeMaintenance.h"
#include "FakeDeviceManager.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace halvdesk::test {

// ---------------------------------------------------------------------------
// FakeCallGate
// ---------------------------------------------------------------------------

void FakeCallGate::hold(const QString &operation)
{
    QMutexLocker lock(&m_mutex);
    // One name is held at a time, so a second hold() replaces the first. Clearing m_blocked keeps
    // waitHeld() from reporting a call that was caught under an earlier hold.
    m_held = operation;
    m_blocked = false;
}

void FakeCallGate::release()
{
    QMutexLocker lock(&m_mutex);
    m_held.clear();
    // wakeAll rather than wakeOne, because callers blocked in pass() and a test in waitHeld()
    // sleep on the same condition.
    m_changed.wakeAll();
}

bool FakeCallGate::waitHeld(int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    // The deadline is fixed once, so wake-ups that leave m_blocked false do not extend the total
    // wait.
    QDeadlineTimer deadline(timeoutMs);
    while (!m_blocked) {
        // wait() gives up the mutex while sleeping, which lets pass() enter and set m_blocked. On
        // timeout the flag is read again under the lock, so a call arriving at the last moment
        // still counts.
        if (!m_changed.wait(&m_mutex, deadline))
            return m_blocked;
    }
    return true;
}

void FakeCallGate::pass(const QString &operation)
{
    QMutexLocker lock(&m_mutex);
    // An empty m_held means nothing is held, and calls with another name pass straight through.
    if (m_held.isEmpty() || m_held != operation)
        return;
    // Set before sleeping and announced with wakeAll, otherwise a test already in waitHeld() would
    // sleep until its timeout.
    m_blocked = true;
    m_changed.wakeAll();
    // The name is compared again after each wake-up, since pass() itself wakes this condition and
    // a wake-up alone does not mean release.
    while (!m_held.isEmpty() && m_held == operation)
        m_changed.wait(&m_mutex);
    m_blocked = false;
}

// ---------------------------------------------------------------------------
// FakeMaintenanceState
// ---------------------------------------------------------------------------

void FakeMaintenanceState::queueResults(const QString &operation, const QList<bool> &results)
{
    QMutexLocker lock(&m_mutex);
    // Results go behind those still queued. Queueing false, true makes the first call fail, the
    // second succeed and the third use the fallback.
    for (bool result : results)
        m_results[operation].enqueue(result);
}

bool FakeMaintenanceState::takeResult(const QString &operation, bool fallback)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_results.find(operation);
    // A drained queue stays in the map, so finding the key is not enough: dequeue() needs a
    // non-empty queue.
    if (it == m_results.end() || it->isEmpty())
        return fallback;
    return it->dequeue();
}

void FakeMaintenanceState::recordSpareCall(const FakeSpareCall &call)
{
    QMutexLocker lock(&m_mutex);
    m_spareCalls.append(call);
}

QList<FakeSpareCall> FakeMaintenanceState::spareCalls() const
{
    QMutexLocker lock(&m_mutex);
    return m_spareCalls;
}

void FakeMaintenanceState::setPlanner(Planner planner)
{
    QMutexLocker lock(&m_mutex);
    m_planner = std::move(planner);
}

// Hands out a copy, so the caller runs the planner without holding m_mutex and the planner may
// itself use this state without deadlock.
FakeMaintenanceState::Planner FakeMaintenanceState::planner() const
{
    QMutexLocker lock(&m_mutex);
    return m_planner;
}

void FakeMaintenanceState::setMigrateTypes(const QVector<unsigned char> &types)
{
    QMutexLocker lock(&m_mutex);
    m_migrateTypes = types;
}

QVector<unsigned char> FakeMaintenanceState::migrateTypes() const
{
    QMutexLocker lock(&m_mutex);
    return m_migrateTypes;
}

void FakeMaintenanceState::setSupportedTypes(const QVector<unsigned char> &types)
{
    QMutexLocker lock(&m_mutex);
    m_supportedTypes = types;
}

QVector<unsigned char> FakeMaintenanceState::supportedTypes() const
{
    QMutexLocker lock(&m_mutex);
    return m_supportedTypes;
}

void FakeMaintenanceState::setSpareDiskSize(int raidIndex, std::uint64_t units)
{
    QMutexLocker lock(&m_mutex);
    m_spareSizes.insert(raidIndex, units);
}

bool FakeMaintenanceState::spareDiskSize(int raidIndex, std::uint64_t &units) const
{
    QMutexLocker lock(&m_mutex);
    // Looks for the key instead of testing for 0, so a size of 0 set by the test counts as an
    // answer. Without an entry, units is left untouched.
    if (!m_spareSizes.contains(raidIndex))
        return false;
    units = m_spareSizes.value(raidIndex);
    return true;
}

void FakeMaintenanceState::setOverProvisioning(unsigned int percent, bool readable)
{
    QMutexLocker lock(&m_mutex);
    m_overProvisioning = percent;
    m_overProvisioningReadable = readable;
}

bool FakeMaintenanceState::overProvisioning(unsigned int &percent) const
{
    QMutexLocker lock(&m_mutex);
    // When marked unreadable, percent keeps the caller's value and only the return value tells of
    // the failure.
    if (m_overProvisioningReadable)
        percent = m_overProvisioning;
    return m_overProvisioningReadable;
}

void FakeMaintenanceState::setSchedule(const _RAID_SCRUBBING_TIME &schedule, bool readable)
{
    QMutexLocker lock(&m_mutex);
    m_schedule = schedule;
    m_scheduleReadable = readable;
}

bool FakeMaintenanceState::schedule(_RAID_SCRUBBING_TIME &schedule) const
{
    QMutexLocker lock(&m_mutex);
    if (m_scheduleReadable)
        schedule = m_schedule;
    return m_scheduleReadable;
}

// Unlike setSchedule(), this also makes the schedule readable, so a read after an accepted write
// succeeds even if the test had marked it unreadable.
void FakeMaintenanceState::storeSchedule(const _RAID_SCRUBBING_TIME &schedule)
{
    QMutexLocker lock(&m_mutex);
    m_schedule = schedule;
    m_scheduleReadable = true;
}

// Appends instead of replacing, so clocks() returns the accepted times in call order.
void FakeMaintenanceState::storeClock(const _ENCLOSURE_INTERNAL_TIME &time)
{
    QMutexLocker lock(&m_mutex);
    m_clocks.append(time);
}

QList<_ENCLOSURE_INTERNAL_TIME> FakeMaintenanceState::clocks() const
{
    QMutexLocker lock(&m_mutex);
    return m_clocks;
}

void FakeMaintenanceState::setLocate(int diskNumber, bool on)
{
    QMutexLocker lock(&m_mutex);
    m_locate.insert(diskNumber, on);
}

bool FakeMaintenanceState::locate(int diskNumber) const
{
    QMutexLocker lock(&m_mutex);
    // A disk that was never switched reads as off.
    return m_locate.value(diskNumber, false);
}

// ---------------------------------------------------------------------------
// FakeDeviceManager: RAID maintenance operations
// ---------------------------------------------------------------------------

namespace {
// Ports 2 and 5 give "2 5", and an empty list gives an empty text. The unsigned char is promoted
// to int, so it prints as a number and not as a character.
QString portList(const QList<unsigned char> &ports)
{
    QStringList texts;
    for (unsigned char port : ports)
        texts << QString::number(port);
    return texts.join(QLatin1Char(' '));
}

/// Usable units of a group of @p type over disks of the given capacities (the enclosure's rules, simplified).
std::uint64_t plannedUnits(int type, const QList<std::uint32_t> &capacities)
{
    // min_element on an empty list returns the end iterator, which must not be dereferenced below.
    if (capacities.isEmpty())
        return 0;
    // Kept in 64 bits so that the products below are not computed in the 32-bit type of the
    // capacities.
    const std::uint64_t smallest = *std::min_element(capacities.cbegin(), capacities.cend());
    const std::uint64_t n = std::uint64_t(capacities.size());
    switch (type) {
    case RURIRER_RAIDTYPE_RAID0:
        return n * smallest;
    case RURIRER_RAIDTYPE_RAID1:
    case RURIRER_RAIDTYPE_SINGLE:
        return smallest;
    case RURIRER_RAIDTYPE_RAID5:
        // Capacities 100, 200 and 300 give (3 - 1) * 100 = 200. With fewer than three disks the
        // group cannot exist and 0 is returned.
        return n >= 3 ? (n - 1) * smallest : 0;
    case RURIRER_RAIDTYPE_RAID6:
        return n >= 4 ? (n - 2) * smallest : 0;
    case RURIRER_RAIDTYPE_RAID10:
        // Integer division leaves an odd disk out: five disks of 100 give 2 * 100 = 200.
        return n >= 4 ? (n / 2) * smallest : 0;
    // The one type that adds up full capacities instead of counting from the smallest: 100, 200
    // and 300 give 600.
    case RURIRER_RAIDTYPE_JBOD: {
        std::uint64_t sum = 0;
        for (std::uint32_t c : capacities)
            sum += c;
        return sum;
    }
    default:
        return 0;
    }
}
} // namespace

bool FakeDeviceManager::maintenanceCall(const QString &operation, const QString &call)
{
    // Logged before the gate, so a test can see the call in the log while it is still held.
    m_enclosure->record(call);
    m_enclosure->maintenance.gate.pass(operation);
    // Both the queued result and the default answer are read after the gate, so a test can still
    // choose the outcome while the call is blocked.
    return m_enclosure->maintenance.takeResult(operation, m_enclosure->answer.load());
}

int FakeDeviceManager::snapshotDisks(RURIRER_DISKTYPE wanted, int raidIndex, _DISK_SPACE *disks,
                                     bool freeCapacity) const
{
    // Clears one whole _DISK_SPACE, so disks must not be null and slots past the returned count
    // stay zero.
    std::memset(disks, 0, sizeof *disks);
    const _CONTROLLER_INFO info = m_enclosure->snapshot();
    int count = 0;
    for (unsigned char port = 0; port < 8; ++port) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        // Starts at a value outside the group numbers 0 to 7, so an index that is not filled in
        // matches no group.
        unsigned char index = 0xFF;
        if (!RuriRer::diskTypeOf(info, port, type, &index) || type != wanted)
            continue;
        // A negative raidIndex turns the group filter off.
        if (raidIndex >= 0 && index != raidIndex)
            continue;
        // Slots are filled by count, not by port: matches on ports 2 and 5 land in slots 0 and 1.
        disks->ports[count] = port;
        disks->kinds[count] = static_cast<unsigned char>(type);
        // With freeCapacity set, a port whose state is not 1 reports 0 but still takes a slot and
        // is counted.
        disks->capacities[count]
            = freeCapacity && info.sataPorts[port].state != 1 ? 0 : info.sataPorts[port].capacity;
        ++count;
    }
    return count;
}

bool FakeDeviceManager::setSpareDisk(unsigned char entries, _SPARE_DISK_INFO *spares, unsigned char raidIndex,
                                     RURIRER_DISKTYPE type, bool *unanswered)
{
    // A failed call's answer lost on its way, when so queued ("setSpareDiskUnanswered").
    if (unanswered)
        *unanswered = m_enclosure->maintenance.takeResult(QStringLiteral("setSpareDiskUnanswered"), false);
    FakeSpareCall call;
    call.raidIndex = raidIndex;
    call.type = type;
    QStringList texts;
    // Walks 8 records whatever entries says, so a non-null buffer must hold 8. Null leaves the
    // recorded list empty.
    for (int i = 0; i < 8 && spares; ++i) {
        if (i < entries) {
            call.entries.append(spares[i]);
            texts << QStringLiteral("%1:%2").arg(spares[i].port).arg(spares[i].action);
        } else {
            // Compares raw bytes of the records past the count. With 2 entries and a fully zeroed
            // rest, zeroedTail becomes 6.
            const _SPARE_DISK_INFO zero {};
            if (std::memcmp(&spares[i], &zero, sizeof zero) == 0)
                ++call.zeroedTail;
        }
    }
    // Recorded before the gate and the result, so spareCalls() also contains held and refused
    // calls.
    m_enclosure->maintenance.recordSpareCall(call);
    return maintenanceCall(
        QStringLiteral("setSpareDisk"),
        QStringLiteral("setSpareDisk(%1,%2,%3)").arg(raidIndex).arg(type).arg(texts.join(QLatin1Char(' '))));
}

void FakeDeviceManager::updateCreateRAIDInfo(int *currentPorts, int currentCount, int *newPorts, int newCount,
                                             _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                                             RURIRER_DISK_CALLBACK diskCallback, RURIRER_VOLUME_CALLBACK,
                                             void *context)
{
    QList<int> oldList;
    QList<int> newList;
    // A null array gives an empty list, and at most 8 ports are read whatever the count says.
    for (int i = 0; currentPorts && i < currentCount && i < 8; ++i)
        oldList << currentPorts[i];
    for (int i = 0; newPorts && i < newCount && i < 8; ++i)
        newList << newPorts[i];
    QStringList texts;
    for (int port : qAsConst(newList))
        texts << QString::number(port);
    m_enclosure->record(QStringLiteral("updateCreateRAIDInfo(%1,%2,%3,%4)")
                            .arg(volume.raidType)
                            .arg(texts.join(QLatin1Char(' ')))
                            .arg(currentPercentage)
                            .arg(newPercentage));
    // A planner set by the test takes precedence over the snapshot. With neither, volume stays as
    // the caller passed it.
    if (const auto planner = m_enclosure->maintenance.planner()) {
        planner(oldList, newList, volume, diskCallback, context);
        return;
    }
    if (!m_enclosure->maintenance.answersFromSnapshot.load())
        return;
    const _CONTROLLER_INFO info = m_enclosure->snapshot();
    QList<std::uint32_t> capacities;
    for (int port : qAsConst(newList)) {
        if (port >= 0 && port < 8)
            capacities << std::uint32_t(info.sataPorts[port].capacity);
    }
    // The over-provisioning share is set aside from the usable capacity.
    const std::uint64_t units = plannedUnits(volume.raidType, capacities);
    // Rounds down: 1000 units at 7 percent reserve 70 and leave 930. Zero or a negative percentage
    // reserves nothing.
    const std::uint64_t reserved = newPercentage > 0 ? units * std::uint64_t(newPercentage) / 100 : 0;
    volume.capacity = static_cast<std::uint32_t>(units - reserved);
    volume.reserved = static_cast<std::uint32_t>(reserved);
    // The members, as the managers' planners list them.
    volume.diskCount = static_cast<unsigned char>(newList.size());
    // newList holds at most 8 ports because of the cap where it was read.
    for (int i = 0; i < newList.size(); ++i)
        volume.ports[i] = static_cast<unsigned char>(newList.at(i));
    if (!diskCallback)
        return;
    const std::uint32_t smallest
        = capacities.isEmpty() ? 0 : *std::min_element(capacities.cbegin(), capacities.cend());
    // Reports what each disk has beyond the smallest one: with disks of 100 and 300, the second
    // reports 200 of 300.
    for (int port : qAsConst(newList)) {
        if (port >= 0 && port < 8) {
            const std::uint32_t total = info.sataPorts[port].capacity;
            diskCallback(context, port, total - smallest, total);
        }
    }
    // Ports that leave the group report their full capacity as both numbers.
    for (int port : qAsConst(oldList)) {
        if (!newList.contains(port) && port >= 0 && port < 8)
            diskCallback(context, port, info.sataPorts[port].capacity, info.sataPorts[port].capacity);
    }
}

int FakeDeviceManager::getSupportedRaidType(unsigned char *types)
{
    const QVector<unsigned char> supported = m_enclosure->maintenance.supportedTypes();
    // Capped at 11 entries, which is the room a caller's array needs. With a null array just the
    // count is returned.
    const int n = std::min(supported.size(), 11);
    for (int i = 0; types && i < n; ++i)
        types[i] = supported.at(i);
    return n;
}

std::uint64_t FakeDeviceManager::getSpareDiskSize(unsigned char raidIndex)
{
    m_enclosure->record(QStringLiteral("getSpareDiskSize(%1)").arg(raidIndex));
    std::uint64_t units = 0;
    // A size set by the test wins, even when answersFromSnapshot is off.
    if (m_enclosure->maintenance.spareDiskSize(raidIndex, units))
        return units;
    const _CONTROLLER_INFO info = m_enclosure->snapshot();
    // The range test must stay before the array access, which relies on short-circuit evaluation.
    if (!m_enclosure->maintenance.answersFromSnapshot.load() || raidIndex >= 8
        || info.raidPorts[raidIndex].valid != 1)
        return 0;
    const _RAID_PORT &raid = info.raidPorts[raidIndex];
    std::uint32_t smallest = 0;
    for (int i = 0; i < std::min<int>(raid.memberCount, 8); ++i) {
        const unsigned char port = raid.members[i].port;
        if (raid.members[i].present != 1 || port >= 8)
            continue;
        const std::uint32_t c = info.sataPorts[port].capacity;
        // 0 stands for no member seen yet. Members of 500 and 300 give 300, and a group without a
        // present member gives 0.
        if (smallest == 0 || c < smallest)
            smallest = c;
    }
    return smallest;
}

int FakeDeviceManager::getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *disks)
{
    m_enclosure->record(QStringLiteral("getRaidSpareDisks(%1)").arg(raidIndex));
    if (!m_enclosure->maintenance.answersFromSnapshot.load())
        return 0;
    return snapshotDisks(RURIRER_DISKTYPE_DEDICATED_SPARE, raidIndex, disks, false);
}

int FakeDeviceManager::getGlobalSpareDisks(_DISK_SPACE *disks)
{
    m_enclosure->record(QStringLiteral("getGlobalSpareDisks"));
    // Returns before snapshotDisks(), so the caller's buffer is not cleared in this case.
    if (!m_enclosure->maintenance.answersFromSnapshot.load())
        return 0;
    return snapshotDisks(RURIRER_DISKTYPE_ENCLOSURE_SPARE, -1, disks, false);
}

// Leaves no entry in the call log. With answersFromSnapshot off, type and raidIndex stay
// unchanged.
bool FakeDeviceManager::getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidIndex)
{
    if (!m_enclosure->maintenance.answersFromSnapshot.load())
        return false;
    return RuriRer::diskTypeOf(m_enclosure->snapshot(), port, type, raidIndex);
}

bool FakeDeviceManager::getMigrateRAIDType(unsigned char currentRaidType, QVector<unsigned char> *types)
{
    m_enclosure->record(QStringLiteral("getMigrateRAIDType(%1)").arg(currentRaidType));
    if (types)
        *types = m_enclosure->maintenance.migrateTypes();
    // An empty list means failure, though types has by then been overwritten with it.
    return !m_enclosure->maintenance.migrateTypes().isEmpty();
}

// Type and index only reach the log; the same percentage answers for each of them.
bool FakeDeviceManager::getSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                                      unsigned int &percent)
{
    m_enclosure->record(QStringLiteral("getSSDOverPrivisionPercentage(%1,%2)").arg(type).arg(index));
    return m_enclosure->maintenance.overProvisioning(percent);
}

// The first text is the key that hold() and queueResults() must use; the second is what the log
// shows. The snapshot is not changed here.
bool FakeDeviceManager::migrateRAID(QString raidSerial, int raidType, QList<unsigned char> addedPorts)
{
    return maintenanceCall(
        QStringLiteral("migrateRAID"),
        QStringLiteral("migrateRAID(%1,%2,%3)").arg(raidSerial).arg(raidType).arg(portList(addedPorts)));
}

bool FakeDeviceManager::expandRAID(QString raidSerial, QList<unsigned char> addedPorts)
{
    // The two-argument arg() fills both places in one pass, so a percent sign with a digit inside
    // the serial is not replaced.
    return maintenanceCall(QStringLiteral("expandRAID"),
                           QStringLiteral("expandRAID(%1,%2)").arg(raidSerial, portList(addedPorts)));
}

bool FakeDeviceManager::getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &schedule)
{
    m_enclosure->record(QStringLiteral("getRaidScrubbingScheduleTime"));
    return m_enclosure->maintenance.schedule(schedule);
}

bool FakeDeviceManager::setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME schedule)
{
    const bool ok = maintenanceCall(QStringLiteral("setRaidScrubbingScheduleTime"),
                                    QStringLiteral("setRaidScrubbingScheduleTime(%1,%2,%3,%4,%5,%6)")
                                        .arg(schedule.enabled)
                                        .arg(schedule.frequency)
                                        .arg(schedule.monthDay)
                                        .arg(schedule.weekDay)
                                        .arg(schedule.hour)
                                        .arg(schedule.minute));
    // A refused write leaves the earlier schedule in place for the getter.
    if (ok)
        m_enclosure->maintenance.storeSchedule(schedule);
    return ok;
}

bool FakeDeviceManager::setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME time)
{
    const bool ok = maintenanceCall(QStringLiteral("setEnclosureInternalTime"),
                                    QStringLiteral("setEnclosureInternalTime(%1-%2-%3 %4:%5:%6 %7)")
                                        .arg(time.year)
                                        .arg(time.month)
                                        .arg(time.day)
                                        .arg(time.hour)
                                        .arg(time.minute)
                                        .arg(time.second)
                                        .arg(time.zone));
    if (ok)
        m_enclosure->maintenance.storeClock(time);
    return ok;
}

bool FakeDeviceManager::setLocateDiskLEDSetting(int diskNumber, bool on)
{
    const bool ok = maintenanceCall(QStringLiteral("setLocateDiskLEDSetting"),
                                    QStringLiteral("setLocateDiskLEDSetting(%1,%2)").arg(diskNumber).arg(on));
    // The number is used as the key unchanged, so locate() must be asked with the same numbering.
    if (ok)
        m_enclosure->maintenance.setLocate(diskNumber, on);
    return ok;
}

void FakeDeviceManager::setOnebyOneStatus(bool on)
{
    // Goes around the gate and the queued results, so this call can be neither held nor refused.
    m_enclosure->record(QStringLiteral("setOnebyOneStatus(%1)").arg(on));
    m_enclosure->maintenance.oneByOne.store(on);
}

bool FakeDeviceManager::getOnebyOneStatus()
{
    return m_enclosure->maintenance.oneByOne.load();
}

} // namespace halvdesk::test
