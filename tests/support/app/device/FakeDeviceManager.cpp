/*
 * Simulates enclosures, the managers that talk to them, the two discovery families and the host
 * side, all without hardware. A FakeEnclosure holds the state a test sets and the log of calls;
 * every FakeDeviceManager made for it works on that same object, so settings and records outlast a
 * single manager. Discovery builds a fresh snapshot and manager per enclosure and puts them into
 * the caller's map. Manager methods usually record the call, pass a gate or hook where there is
 * one, and then answer with the enclosure's current values, so a test can change an answer while a
 * call is held.
 */
#include "FakeDeviceManager.h"

#include "Clock.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace halvdesk::test {

// Starts from an all-zero record, then marks every disk and RAID port as having no host disk. That
// takes -1, because 0 is itself a possible disk number.
_CONTROLLER_INFO makeSnapshot(const QString &deviceId, RURIRER_CONTROLLERTYPE type, std::uint16_t productId)
{
    _CONTROLLER_INFO info;
    std::memset(&info, 0, sizeof info);
    RuriRer::setText(info.deviceId, sizeof info.deviceId, deviceId);
    info.controllerType = type;
    info.productId = productId;
    info.enclosureKind = 1;
    for (_SATA_PORT &disk : info.sataPorts)
        disk.hostDiskNumber = -1;
    for (_RAID_PORT &raid : info.raidPorts)
        raid.hostDiskNumber = -1;
    return info;
}

// ---------------------------------------------------------------------------
// FakeEnclosure
// ---------------------------------------------------------------------------

FakeEnclosure::FakeEnclosure(const QString &deviceId, RURIRER_CONTROLLERTYPE type, std::uint16_t productId)
    : m_deviceId(deviceId)
    , m_type(type)
    , m_info(std::make_unique<_CONTROLLER_INFO>(makeSnapshot(deviceId, type, productId)))
{
}

// Returns a copy made under the lock, so a caller never sees a snapshot that setSnapshot() has
// half replaced.
_CONTROLLER_INFO FakeEnclosure::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return *m_info;
}

void FakeEnclosure::setSnapshot(const _CONTROLLER_INFO &info)
{
    QMutexLocker lock(&m_mutex);
    *m_info = info;
}

QStringList FakeEnclosure::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

// Both lists are emptied under one lock, because entry i of the times belongs to entry i of the
// calls.
void FakeEnclosure::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_callTimes.clear();
}

// Appends text and time under the same lock to keep the two lists equally long and in step;
// callTimes() relies on this when it uses one index for both.
void FakeEnclosure::record(const QString &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
    m_callTimes.append(Qcommon::Clock::instance()->monotonicMs());
}

namespace {
// A bare name matches the call with any arguments, and a full text matches just those arguments:
// "reboot" finds "reboot", "scrubbingRAID" finds "scrubbingRAID(0,1)" and "scrubbingRAID(1,0)",
// while "scrubbingRAID(0,1)" finds only the first. The bracket keeps a name from matching a longer
// one that begins the same way.
bool callMatches(const QString &call, const QString &name)
{
    return call == name || call.startsWith(name + QLatin1Char('('));
}
} // namespace

int FakeEnclosure::callCount(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [&](const QString &call) { return callMatches(call, name); }));
}

// Times come back in the order of the calls, so differences between neighbours give the intervals
// between them.
QList<qint64> FakeEnclosure::callTimes(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    QList<qint64> times;
    for (int i = 0; i < m_calls.size(); ++i) {
        if (callMatches(m_calls.at(i), name))
            times.append(m_callTimes.at(i));
    }
    return times;
}

void FakeEnclosure::setSystemInfo(const _RURIRER_SYSTEM_INFO &info)
{
    QMutexLocker lock(&m_mutex);
    m_systemInfo = info;
}

_RURIRER_SYSTEM_INFO FakeEnclosure::systemInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_systemInfo;
}

void FakeEnclosure::setLimits(const _RURIRER_VENDOR_LIMITS &limits)
{
    QMutexLocker lock(&m_mutex);
    m_limits = limits;
}

_RURIRER_VENDOR_LIMITS FakeEnclosure::limits() const
{
    QMutexLocker lock(&m_mutex);
    return m_limits;
}

// The port indexes the arrays directly and must be a valid slot. The manager checks port < 8
// before it reads, but a test calling this has to keep to the range itself.
void FakeEnclosure::setSmart(int port, const _SMART_INFO &table, bool ok)
{
    QMutexLocker lock(&m_mutex);
    m_smart[port] = table;
    m_smartOk[port] = ok;
}

// The table is copied out even when the port is set to fail; only the return value tells the two
// cases apart.
bool FakeEnclosure::smart(int port, _SMART_INFO &table) const
{
    QMutexLocker lock(&m_mutex);
    table = m_smart[port];
    return m_smartOk[port];
}

void FakeEnclosure::setTemperature(int port, unsigned int celsius)
{
    QMutexLocker lock(&m_mutex);
    m_temperature[port] = celsius;
}

unsigned int FakeEnclosure::temperature(int port) const
{
    QMutexLocker lock(&m_mutex);
    return m_temperature[port];
}

void FakeEnclosure::setFirmwareVersion(const QString &version)
{
    QMutexLocker lock(&m_mutex);
    m_firmwareVersion = version;
}

QString FakeEnclosure::firmwareVersion() const
{
    QMutexLocker lock(&m_mutex);
    return m_firmwareVersion;
}

void FakeEnclosure::setSpareDisks(const QList<unsigned char> &ports)
{
    QMutexLocker lock(&m_mutex);
    m_spares = ports;
}

// Fills in port numbers only; the rest of the record, capacities included, is cleared to zero. The
// returned count tells a real port 0 from an unused entry.
int FakeEnclosure::spareDisks(_DISK_SPACE *disks) const
{
    QMutexLocker lock(&m_mutex);
    std::memset(disks, 0, sizeof *disks);
    // No more than eight ports are reported, however many the test has set.
    const int count = std::min<int>(m_spares.size(), 8);
    for (int i = 0; i < count; ++i)
        disks->ports[i] = m_spares.at(i);
    return count;
}

// Replaces whatever is still pending and does not add to it. Group and events are set under one
// lock, so a poll cannot see the new group with the old events.
void FakeEnclosure::queueEvents(unsigned char group, const QList<_EVENT_TYPE> &events)
{
    QMutexLocker lock(&m_mutex);
    m_pendingGroup = group;
    m_pendingEvents = events;
}

// The group is handed out once and then reset to 0, so a second poll reports nothing new. The
// answer is true either way, and the events stay queued until takeEvents().
bool FakeEnclosure::takeNotification(_NOTIFICATION_GROUP *group)
{
    QMutexLocker lock(&m_mutex);
    std::memset(group, 0, sizeof *group);
    group->group = m_pendingGroup;
    m_pendingGroup = 0;
    return true;
}

QList<_EVENT_TYPE> FakeEnclosure::takeEvents()
{
    QMutexLocker lock(&m_mutex);
    QList<_EVENT_TYPE> events;
    // Swapping with an empty list takes the events and clears the queue in one step, so each
    // queued event is delivered once.
    events.swap(m_pendingEvents);
    return events;
}

// Builds an event already addressed to this enclosure, for passing to queueEvents(). Fields other
// than the code, the two indexes and the device id are zero.
_EVENT_TYPE FakeEnclosure::event(int code, unsigned char raidIndex, unsigned char port) const
{
    _EVENT_TYPE event;
    std::memset(&event, 0, sizeof event);
    event.code = code;
    event.raidIndex = raidIndex;
    event.port = port;
    RuriRer::setText(event.deviceId, sizeof event.deviceId, m_deviceId);
    return event;
}

// ---------------------------------------------------------------------------
// FakeDeviceManager
// ---------------------------------------------------------------------------

FakeDeviceManager::FakeDeviceManager(FakeEnclosurePtr enclosure)
    : m_enclosure(std::move(enclosure))
{
    // Together with the count in the destructor this lets a test check that each manager made was
    // also deleted.
    ++m_enclosure->managersMade;
}

FakeDeviceManager::~FakeDeviceManager()
{
    ++m_enclosure->managersDeleted;
    // The hook runs while the manager still holds its enclosure, and after the count has gone up,
    // so it already sees this deletion counted.
    if (m_enclosure->duringManagerDeletion)
        m_enclosure->duringManagerDeletion();
}

bool FakeDeviceManager::getDiskSmartInfo(unsigned char port, _SMART_INFO *info)
{
    m_enclosure->record(QStringLiteral("getDiskSmartInfo(%1)").arg(port));
    // The range check comes first, so a port of 8 or more fails without touching the arrays or the
    // caller's table. The attempt has been recorded by then.
    return port < 8 && m_enclosure->smart(port, *info);
}

bool FakeDeviceManager::getDiskTemperature(unsigned char port, unsigned int *celsius)
{
    m_enclosure->record(QStringLiteral("getDiskTemperature(%1)").arg(port));
    // A port out of range leaves the caller's value as it was.
    if (port >= 8)
        return false;
    *celsius = m_enclosure->temperature(port);
    return true;
}

bool FakeDeviceManager::getControllerInfo(_CONTROLLER_INFO *info)
{
    m_enclosure->record(QStringLiteral("getControllerInfo"));
    *info = m_enclosure->snapshot();
    // The snapshot has been written by now even if the answer is false, so a caller that ignores
    // the result still gets current data.
    return m_enclosure->answer.load();
}

RURIRER_CONTROLLERTYPE FakeDeviceManager::getControllerType()
{
    return m_enclosure->type();
}

bool FakeDeviceManager::getNotificationFlag(_NOTIFICATION_GROUP *group)
{
    return m_enclosure->takeNotification(group);
}

// Delivers the queued events and the current snapshot in one poll. Either snapshot pointer and the
// count may be null, but the event array must have room for up to kMaxEventsPerEnclosure entries.
// The result is 1 even when no event was pending.
int FakeDeviceManager::controllerEvent(_CONTROLLER_INFO *snapshot, _CONTROLLER_INFO *fresh,
                                       _NOTIFICATION_GROUP *, _EVENT_TYPE *events, int *count, bool refresh)
{
    m_enclosure->record(QStringLiteral("controllerEvent(%1)").arg(refresh));
    // The gate comes before the events and the snapshot are read, so whatever a test changes while
    // the poll is held here is part of this poll's answer.
    m_enclosure->pollGate.pass(QStringLiteral("controllerEvent"));
    const QList<_EVENT_TYPE> pending = m_enclosure->takeEvents();
    // Events over the limit are lost and not kept for the next poll, because takeEvents() has
    // already emptied the queue.
    const int n = std::min<int>(pending.size(), RuriRer::kMaxEventsPerEnclosure);
    for (int i = 0; i < n; ++i)
        events[i] = pending.at(i);
    if (count)
        *count = n;
    // Read once, so both outputs hold the same state even if another thread sets a new snapshot
    // meanwhile.
    const _CONTROLLER_INFO current = m_enclosure->snapshot();
    if (snapshot)
        *snapshot = current;
    if (fresh)
        *fresh = current;
    return 1;
}

bool FakeDeviceManager::configRaid(bool &configuring, QString &configuringId, int groupCount, _RAID_VOLUME *,
                                   int spareCount, _RAID_VOLUME *spares, unsigned char kind, bool *)
{
    // The third number is the disk count of the first spare entry, or -1 when no spare list was
    // passed.
    m_enclosure->record(QStringLiteral("configRaid(%1,%2,%3,%4)")
                            .arg(groupCount)
                            .arg(spareCount)
                            .arg(spares ? spares[0].diskCount : -1)
                            .arg(kind));
    // Until the gate lets the call through, the caller's two output values are unchanged.
    // Afterwards they are set even when the answer is a refusal.
    m_enclosure->maintenance.gate.pass(QStringLiteral("configRaid"));
    configuring = true;
    configuringId = m_enclosure->deviceId();
    return m_enclosure->answer.load();
}

int FakeDeviceManager::getRaidPercentage(unsigned char raidIndex)
{
    m_enclosure->record(QStringLiteral("getRaidPercentage(%1)").arg(raidIndex));
    return m_enclosure->raidPercent.load();
}

int FakeDeviceManager::getDiskMediaPatrolPercentage(unsigned int port)
{
    m_enclosure->record(QStringLiteral("getDiskMediaPatrolPercentage(%1)").arg(port));
    return m_enclosure->patrolPercent.load();
}

bool FakeDeviceManager::ejectDevice(bool force, bool &result)
{
    m_enclosure->record(QStringLiteral("ejectDevice(%1)").arg(force));
    // Set whatever the answer is, so the outcome a test controls is the return value alone.
    result = true;
    return m_enclosure->answer.load();
}

bool FakeDeviceManager::isEjectable()
{
    return m_enclosure->ejectable.load();
}

bool FakeDeviceManager::updateDiskFormatType(_CONTROLLER_INFO *info)
{
    m_enclosure->record(QStringLiteral("updateDiskFormatType"));
    // The hook runs before the snapshot is read, so a change it makes to the enclosure already
    // shows in the fields copied below.
    if (m_enclosure->duringFormatUpdate)
        m_enclosure->duringFormatUpdate();
    const _CONTROLLER_INFO current = m_enclosure->snapshot();
    // Reports the enclosure's host-volume fields, as a real manager fills them from the host.
    std::memcpy(info->volumeNames, current.volumeNames, sizeof info->volumeNames);
    info->volumeCount = current.volumeCount;
    // Only what depends on the host is copied. Everything else in the caller's record stays, so a
    // snapshot changed in other respects does not leak in through this call.
    std::memcpy(info->raidHostDisks, current.raidHostDisks, sizeof info->raidHostDisks);
    info->raidHostDiskCount = current.raidHostDiskCount;
    std::memcpy(info->volumeMounted, current.volumeMounted, sizeof info->volumeMounted);
    info->mountedCount = current.mountedCount;
    // and each disk's and group's host disk, as the host shows it now.
    for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
        info->sataPorts[p].hostDiskState = current.sataPorts[p].hostDiskState;
        info->sataPorts[p].hostDiskUsed = current.sataPorts[p].hostDiskUsed;
    }
    for (int r = 0; r < RuriRer::kRaidSlots; ++r) {
        info->raidPorts[r].hostDiskState = current.raidPorts[r].hostDiskState;
        info->raidPorts[r].hostDiskUsed = current.raidPorts[r].hostDiskUsed;
    }
    return m_enclosure->answer.load();
}

bool FakeDeviceManager::setVendorSetBuzzer(BUZZER_STATUS status)
{
    return maintenanceCall(QStringLiteral("setVendorSetBuzzer"),
                           QStringLiteral("setVendorSetBuzzer(%1)").arg(status));
}

// --- shell: the buzzer state and the enclosure clock read ---

bool FakeDeviceManager::getVendorSetBuzzer(BUZZER_STATUS &status)
{
    m_enclosure->record(QStringLiteral("getVendorSetBuzzer"));
    // The state is written even if the answer is false.
    status = m_enclosure->buzzerSounding.load() ? BUZZER_SOUNDING : BUZZER_SILENT;
    return m_enclosure->answer.load();
}

bool FakeDeviceManager::getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &time)
{
    m_enclosure->record(QStringLiteral("getEnclosureInternalTime"));
    // An unreadable clock leaves the caller's time untouched; a readable one gives all fields zero
    // except the zone.
    if (!m_enclosure->clockReadable.load())
        return false;
    time = _ENCLOSURE_INTERNAL_TIME {};
    time.zone = 8;
    return true;
}

// Unlike most calls this one is not recorded, so a test cannot count it. The limits are filled in
// even when limitsOk is false.
bool FakeDeviceManager::getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits)
{
    *limits = m_enclosure->limits();
    return m_enclosure->limitsOk.load();
}

bool FakeDeviceManager::getSataPortInfo(unsigned char port, _SATA_PORT *info)
{
    m_enclosure->record(QStringLiteral("getSataPortInfo(%1)").arg(port));
    // The check guards the array access below and leaves the caller's record alone for ports from
    // 8 up.
    if (port >= 8)
        return false;
    *info = m_enclosure->snapshot().sataPorts[port];
    return true;
}

bool FakeDeviceManager::setRebuildPriority(unsigned char raidIndex, unsigned char priority)
{
    m_enclosure->record(QStringLiteral("setRebuildPriority(%1,%2)").arg(raidIndex).arg(priority));
    m_enclosure->maintenance.gate.pass(QStringLiteral("setRebuildPriority"));
    return m_enclosure->answer.load();
}

int FakeDeviceManager::firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images)
{
    // A null list is recorded as -1, which keeps it apart from an empty list, recorded as 0.
    m_enclosure->record(QStringLiteral("firmwareUpdate(%1)").arg(images ? images->size() : -1));
    // The images are kept before the result is returned, so a test can look at them after a failed
    // update too.
    if (images)
        m_enclosure->firmware.setFlashed(*images);
    return m_enclosure->firmwareResult.load();
}

void FakeDeviceManager::finishProgress()
{
    m_enclosure->record(QStringLiteral("finishProgress"));
    setFirmwarePercentage(100);
}

std::uint64_t FakeDeviceManager::getDiskFreeCapacity(unsigned char port)
{
    m_enclosure->record(QStringLiteral("getDiskFreeCapacity(%1)").arg(port));
    // In snapshot mode only a disk in state 1 has free capacity, and it then counts in full; other
    // states and ports from 8 up give 0.
    if (m_enclosure->maintenance.answersFromSnapshot.load()) {
        const _CONTROLLER_INFO info = m_enclosure->snapshot();
        return port < 8 && info.sataPorts[port].state == 1 ? info.sataPorts[port].capacity : 0;
    }
    // The value is 4294967303. Cut to 32 bits it would become 7, so a caller that narrows it is
    // noticed.
    return (std::uint64_t(1) << 32) + 7; // more than 32 bits of 32 MiB units
}

int FakeDeviceManager::getAvailSpareDisks(_DISK_SPACE *disks)
{
    m_enclosure->record(QStringLiteral("getAvailSpareDisks"));
    // In snapshot mode the disks are worked out from the current snapshot and the list given to
    // setSpareDisks() is not used.
    if (m_enclosure->maintenance.answersFromSnapshot.load())
        return snapshotDisks(RURIRER_DISKTYPE_FREE, -1, disks, true);
    return m_enclosure->spareDisks(disks);
}

std::uint64_t FakeDeviceManager::getDiskActualCapacity(unsigned char port)
{
    m_enclosure->record(QStringLiteral("getDiskActualCapacity(%1)").arg(port));
    if (m_enclosure->maintenance.answersFromSnapshot.load()) {
        const _CONTROLLER_INFO info = m_enclosure->snapshot();
        // Any present disk counts here, whatever its state, whereas getDiskFreeCapacity() asks for
        // state 1.
        return port < 8 && RuriRer::isDiskPresent(info.sataPorts[port].state) ? info.sataPorts[port].capacity
                                                                              : 0;
    }
    // The port is part of the number, so port 3 gives 1003 and an answer for the wrong port can be
    // recognised.
    return 1000u + port;
}

bool FakeDeviceManager::getSystemInfo(_RURIRER_SYSTEM_INFO *info)
{
    // Runs before the information is read, so the hook can still change what this very call
    // returns.
    if (m_enclosure->duringSystemInfo)
        m_enclosure->duringSystemInfo();
    *info = m_enclosure->systemInfo();
    return m_enclosure->systemInfoOk.load();
}

QString FakeDeviceManager::getSeriesModelName()
{
    // The device id is part of the text, so a test can tell which enclosure a displayed name came
    // from.
    return QStringLiteral("series-") + m_enclosure->deviceId();
}

QString FakeDeviceManager::getEnclosureName()
{
    m_enclosure->record(QStringLiteral("getEnclosureName"));
    const QString custom = m_enclosure->options.customName();
    // A custom name takes precedence; while it is empty, the name is made from the device id.
    return custom.isEmpty() ? QStringLiteral("enclosure-") + m_enclosure->deviceId() : custom;
}

QString FakeDeviceManager::getProductName()
{
    return QStringLiteral("product-") + m_enclosure->deviceId();
}

QString FakeDeviceManager::getDiskIconPath(int port, bool large, DISK_STATUS_ICON icon)
{
    // Not a real resource but the arguments in readable form: port 2, large, icon value 1 gives
    // ":/disk/2/1/1".
    return QStringLiteral(":/disk/%1/%2/%3").arg(port).arg(large).arg(icon);
}

bool FakeDeviceManager::setEnclosureFanMode(RURIRER_FAN_MODE mode)
{
    return maintenanceCall(QStringLiteral("setEnclosureFanMode"),
                           QStringLiteral("setEnclosureFanMode(%1)").arg(mode));
}

bool FakeDeviceManager::setTemperatureAlertValue(unsigned char celsius)
{
    return maintenanceCall(QStringLiteral("setTemperatureAlertValue"),
                           QStringLiteral("setTemperatureAlertValue(%1)").arg(celsius));
}

bool FakeDeviceManager::udpateSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                                         unsigned int percent)
{
    return maintenanceCall(
        QStringLiteral("udpateSSDOverPrivisionPercentage"),
        QStringLiteral("udpateSSDOverPrivisionPercentage(%1,%2,%3)").arg(type).arg(index).arg(percent));
}

// Dashboard
RURIRER_INIT_STATE FakeDeviceManager::getDeviceInitState()
{
    return RURIRER_INIT_STATE(m_enclosure->initState.load());
}

int FakeDeviceManager::preInitDeviceCheck()
{
    m_enclosure->record(QStringLiteral("preInitDeviceCheck"));
    return m_enclosure->preInitCheck.load();
}

bool FakeDeviceManager::isDeviceRecoverable()
{
    return m_enclosure->recoverable.load();
}

// Has three answers where isDeviceRecoverable() has two: -1 for unknown, which overrides the
// recoverable setting, then 1 or 0.
int FakeDeviceManager::recoverability()
{
    if (m_enclosure->recoverabilityUnknown.load())
        return -1;
    return m_enclosure->recoverable.load() ? 1 : 0;
}

int FakeDeviceManager::followFirmwareUpdate()
{
    m_enclosure->record(QStringLiteral("followFirmwareUpdate"));
    return m_enclosure->followFirmwareResult.load();
}

int FakeDeviceManager::followSetUp(bool recover)
{
    m_enclosure->record(QStringLiteral("followSetUp(%1)").arg(recover));
    return m_enclosure->followResult.load();
}

bool FakeDeviceManager::reboot()
{
    m_enclosure->record(QStringLiteral("reboot"));
    return m_enclosure->rebootAccepted.load();
}

int FakeDeviceManager::runInitDevice()
{
    m_enclosure->record(QStringLiteral("runInitDevice"));
    return m_enclosure->initResult.load();
}

int FakeDeviceManager::runRecoverDevice()
{
    m_enclosure->record(QStringLiteral("runRecoverDevice"));
    // Shares its result with runInitDevice(); the recorded name is what tells the two apart.
    return m_enclosure->initResult.load();
}

bool FakeDeviceManager::getBuzzerSetting(bool &on)
{
    m_enclosure->record(QStringLiteral("getBuzzerSetting"));
    on = m_enclosure->options.buzzerOn.load();
    return m_enclosure->maintenance.takeResult(QStringLiteral("getBuzzerSetting"),
                                               m_enclosure->answer.load());
}

bool FakeDeviceManager::scrubbingRAID(unsigned char raidIndex, bool start, bool *)
{
    m_enclosure->record(QStringLiteral("scrubbingRAID(%1,%2)").arg(raidIndex).arg(start));
    return m_enclosure->answer.load();
}

// Stays silent for a set number of looks and then answers with the alive setting. With silentLooks
// at 2, the first two calls return false and the third returns the value of alive.
bool FakeDeviceManager::checkIsAlive(int milliseconds)
{
    m_enclosure->record(QStringLiteral("checkIsAlive(%1)").arg(milliseconds));
    if (m_enclosure->silentLooks.fetch_sub(1) > 0)
        return false;
    // The subtraction above has taken the counter below zero; putting it back to 0 means a later
    // setting starts from a known value.
    m_enclosure->silentLooks.store(0);
    return m_enclosure->alive.load();
}

unsigned int FakeDeviceManager::getDeviceSMARTPollingTime()
{
    // A test can hold the read here. The value itself comes from the base class, which keeps it by
    // device id.
    m_enclosure->diskGate.pass(QStringLiteral("getDeviceSMARTPollingTime"));
    return RuriRerManBase::getDeviceSMARTPollingTime(m_enclosure->deviceId());
}

bool FakeDeviceManager::setDeviceSMARTPollingTime(unsigned int minutes)
{
    m_enclosure->record(QStringLiteral("setDeviceSMARTPollingTime(%1)").arg(minutes));
    m_enclosure->diskGate.pass(QStringLiteral("setDeviceSMARTPollingTime"));
    // A refusal returns before the base class is called, so the polling time stays as it was.
    if (!m_enclosure->pollingAccepted.load())
        return false;
    return RuriRerManBase::setDeviceSMARTPollingTime(m_enclosure->deviceId(), minutes);
}

bool FakeDeviceManager::getEnclosureSSDTrim(SSDTRIM_STATUS &status)
{
    m_enclosure->record(QStringLiteral("getEnclosureSSDTrim()"));
    m_enclosure->diskGate.pass(QStringLiteral("getEnclosureSSDTrim"));
    // The status is handed over even when the call reports that it could not be read.
    status = SSDTRIM_STATUS(m_enclosure->trimStatus.load());
    return m_enclosure->trimReadable.load();
}

int FakeDeviceManager::setEnclosureSSDTrim(SSDTRIM_STATUS status)
{
    m_enclosure->record(QStringLiteral("setEnclosureSSDTrim(%1)").arg(int(status)));
    m_enclosure->diskGate.pass(QStringLiteral("setEnclosureSSDTrim"));
    const int result = m_enclosure->trimSetResult.load();
    // Results below SSDTRIM_NOT_SUPPORTED count as carried out, so the next getEnclosureSSDTrim()
    // returns the new status. From that value on, the old status stays.
    if (result < SSDTRIM_NOT_SUPPORTED)
        m_enclosure->trimStatus = int(status);
    return result;
}

bool FakeDeviceManager::setDiskMediaPatrolling(QString disk, bool on, bool *)
{
    m_enclosure->record(QStringLiteral("setDiskMediaPatrolling(%1,%2)").arg(disk).arg(on));
    m_enclosure->diskGate.pass(QStringLiteral("setDiskMediaPatrolling"));
    return m_enclosure->answer.load();
}

QString FakeDeviceManager::getFWVersion()
{
    return m_enclosure->firmwareVersion();
}

bool FakeDeviceManager::abort()
{
    m_enclosure->record(QStringLiteral("abort"));
    return true;
}

int FakeDeviceManager::getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *disks, bool includeAll)
{
    // The text holds the device id of the record passed in, so a test sees which enclosure was
    // asked about. The record must not be null.
    m_enclosure->record(QStringLiteral("getAvailableFreeDisks(%1,%2)")
                            .arg(RuriRer::textOf(info->deviceId, sizeof info->deviceId))
                            .arg(includeAll));
    if (m_enclosure->maintenance.answersFromSnapshot.load())
        return snapshotDisks(RURIRER_DISKTYPE_FREE, -1, disks, false);
    // Outside snapshot mode there is one fixed disk, port 3 with capacity 4096. Only the first
    // entry is written, so the caller should go by the returned count.
    disks->ports[0] = 3;
    disks->capacities[0] = 4096;
    return 1;
}

// RAID groups page --------------------------------------------------------

bool FakeDeviceManager::getRAIDMode(RAID_MODE &mode)
{
    const int value = m_enclosure->raidMode.load();
    // A mode that was not read makes this form fail and leaves the caller's variable unchanged;
    // the form without a parameter returns that same value as it is.
    if (value == RAID_MODE_NOT_READ)
        return false;
    mode = RAID_MODE(value);
    return true;
}

int FakeDeviceManager::getRAIDMode()
{
    return m_enclosure->raidMode.load();
}

bool FakeDeviceManager::isSupportDeleteAllRaid(int *indexes, int count, bool *result, unsigned char *)
{
    QStringList texts;
    // A null index list is recorded like an empty one. Indexes 0 and 2 give
    // "isSupportDeleteAllRaid(0 2)".
    for (int i = 0; indexes && i < count; ++i)
        texts << QString::number(indexes[i]);
    m_enclosure->record(QStringLiteral("isSupportDeleteAllRaid(%1)").arg(texts.join(QLatin1Char(' '))));
    // The flag is only ever raised here, never cleared, so the caller has to set it to false
    // beforehand.
    if (result && m_enclosure->deleteNeedsPassword.load())
        *result = true;
    return m_enclosure->deleteAllowed.load();
}

bool FakeDeviceManager::raidRecovery(unsigned char raidIndex)
{
    m_enclosure->record(QStringLiteral("raidRecovery(%1)").arg(raidIndex));
    return m_enclosure->recoveryResult.load();
}

// ---------------------------------------------------------------------------
// Discovery routines
// ---------------------------------------------------------------------------

namespace {
// Adds one enclosure to a discovery result. The snapshot and the manager are both new objects
// owned by whoever holds the map, while the enclosure behind them is shared with the test.
void addEntry(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, const FakeEnclosurePtr &enclosure)
{
    _RURIRER_CONTROLLER_INFO entry;
    entry.info = new _CONTROLLER_INFO(enclosure->snapshot());
    entry.manager = new FakeDeviceManager(enclosure);
    map.insert(enclosure->deviceId(), entry);
}
} // namespace

FakeBridgeFamily::FakeBridgeFamily()
{
    // Creating the object puts it in force, so the code under test discovers through it from here
    // on.
    DeviceFamilies::setBridge(this);
}

FakeBridgeFamily::~FakeBridgeFamily()
{
    // Withdraws only if this object is still the registered one, so a family installed later is
    // not removed by the end of an earlier one.
    if (DeviceFamilies::bridge() == this)
        DeviceFamilies::setBridge(nullptr);
}

// Takes effect at the next discovery; entries already handed out stay in their maps.
void FakeBridgeFamily::setEnclosures(const QList<FakeEnclosurePtr> &enclosures)
{
    QMutexLocker lock(&m_mutex);
    m_enclosures = enclosures;
}

void FakeBridgeFamily::setUnplugged(const QStringList &deviceIds)
{
    QMutexLocker lock(&m_mutex);
    m_unplugged = deviceIds;
}

bool FakeBridgeFamily::isConfiguredEnclosureUnplugged(const QString &deviceId) const
{
    QMutexLocker lock(&m_mutex);
    return m_unplugged.contains(deviceId);
}

QList<qint64> FakeBridgeFamily::discoveryTimes() const
{
    QMutexLocker lock(&m_mutex);
    return m_discoveryTimes;
}

// Adds an entry for every enclosure in the list and returns how many. The failure flag is only
// reported: enclosures are still added when it is true.
int FakeBridgeFamily::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool,
                                        bool &diskAccessFailed)
{
    ++m_discoveries;
    diskAccessFailed = m_diskAccessFailed.load();
    // Called before the lock is taken, so the hook can use setEnclosures() and this same discovery
    // then returns the new list.
    if (onDiscovery)
        onDiscovery();
    QMutexLocker lock(&m_mutex);
    m_discoveryTimes.append(Qcommon::Clock::instance()->monotonicMs());
    int added = 0;
    for (const FakeEnclosurePtr &enclosure : qAsConst(m_enclosures)) {
        addEntry(map, enclosure);
        ++added;
    }
    return added;
}

FakeControllerFamily::FakeControllerFamily()
{
    DeviceFamilies::setController(this);
}

FakeControllerFamily::~FakeControllerFamily()
{
    if (DeviceFamilies::controller() == this)
        DeviceFamilies::setController(nullptr);
}

void FakeControllerFamily::addEnclosure(const QString &address, FakeEnclosurePtr enclosure)
{
    // An address holds one enclosure; adding another under the same address replaces the first.
    QMutexLocker lock(&m_mutex);
    m_enclosures.insert(address, enclosure);
}

void FakeControllerFamily::clear()
{
    QMutexLocker lock(&m_mutex);
    m_enclosures.clear();
}

QMap<QString, CTDEVICEINFO> FakeControllerFamily::lastAddresses() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastAddresses;
}

// Registers the enclosures that answer at the given addresses and returns their number. Addresses
// the test has not set up are skipped silently, as if nobody lived there.
int FakeControllerFamily::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map,
                                            QMap<QString, CTDEVICEINFO> addresses)
{
    QMutexLocker lock(&m_mutex);
    m_lastAddresses = addresses;
    // Started anew each time, so signInRefused() speaks of the latest discovery only.
    m_refused.clear();
    int added = 0;
    for (auto it = addresses.cbegin(); it != addresses.cend(); ++it) {
        const FakeEnclosurePtr enclosure = m_enclosures.value(it.key());
        // An entry needs an address, a port above 0 and an enclosure that is set up and alive. The
        // null check stands before the access to alive.
        if (it.key().isEmpty() || it->port <= 0 || !enclosure || !enclosure->alive.load())
            continue;
        // Tested after the check for life, so a silent enclosure is not listed as refusing the
        // sign-in. A refused one gets no manager and is not counted.
        if (enclosure->refusesSignIn.load()) {
            m_refused.append(it.key());
            continue;
        }
        addEntry(map, enclosure);
        // Registered under the address it answered at, as the controller back end registers one.
        if (enclosure->registeredAtItsAddress) {
            // The map returns a copy of the entry, but its pointer leads to the same snapshot, so
            // the address written here is seen by the holder of the map.
            _CONTROLLER_INFO *info = map.value(enclosure->deviceId()).info;
            RuriRer::setText(info->ipAddress, sizeof info->ipAddress, it.key());
        }
        ++added;
    }
    return added;
}

QStringList FakeControllerFamily::signInRefused() const
{
    QMutexLocker lock(&m_mutex);
    return m_refused;
}

// ---------------------------------------------------------------------------
// Main window and host volumes
// ---------------------------------------------------------------------------

bool FakeMainWindow::mountDiskUpdate(const QStringList &mounted)
{
    // Reports whether the mounted volumes differ from those in the tray, without regard to order.
    // With A and B in the tray, B and A give false, while A and C or A alone give true. The tray
    // list is not updated here, so the answer stays true until setTrayVolumes() is called.
    QMutexLocker lock(&m_mutex);
    if (mounted.size() != m_trayVolumes.size())
        return true;
    for (const QString &volume : mounted) {
        if (!m_trayVolumes.contains(volume))
            return true;
    }
    return false;
}

void FakeMainWindow::setTrayVolumes(const QStringList &volumes)
{
    QMutexLocker lock(&m_mutex);
    m_trayVolumes = volumes;
}

void FakeHostVolumes::setVolumes(int diskNumber, const QList<MacVolumeInfo> &volumes)
{
    QMutexLocker lock(&m_mutex);
    m_volumes.insert(diskNumber, volumes);
}

QList<MacVolumeInfo> FakeHostVolumes::controllerVolumeInfos(int diskNumber)
{
    QMutexLocker lock(&m_mutex);
    // A disk number without volumes gives an empty list, and asking does not add an entry.
    return m_volumes.value(diskNumber);
}

} // namespace halvdesk::test

namespace halvdesk::test {

QString FakeDeviceManager::getFWVersion(QVector<FIRMWARE> *releases)
{
    // The release list is neither read nor filled; both forms of this method return the version
    // set on the enclosure.
    Q_UNUSED(releases)
    return m_enclosure->firmwareVersion();
}

QMap<_FW_FILE_TYPE_, QString> FakeDeviceManager::getFWComponentVersions()
{
    return m_enclosure->firmware.componentVersions();
}

int FakeDeviceManager::compareFWVersion(QString version, _FW_FILE_TYPE_ type)
{
    m_enclosure->record(QStringLiteral("compareFWVersion(%1,%2)").arg(version).arg(int(type)));
    // The outcome is what the test set for this file type. The version does not affect it and
    // appears only in the record.
    return m_enclosure->firmware.comparison(type);
}

bool FakeDeviceManager::checkFWFileNameFormat(QString fileName)
{
    m_enclosure->record(QStringLiteral("checkFWFileNameFormat(%1)").arg(fileName));
    return m_enclosure->firmware.nameFits.load();
}

bool FakeDeviceManager::agreeFirmwareDowngrade()
{
    m_enclosure->record(QStringLiteral("agreeFirmwareDowngrade"));
    return m_enclosure->firmware.agreeDowngrade.load();
}

bool FakeDeviceManager::getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                                      QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
{
    m_enclosure->record(QStringLiteral("getFWFileInfo(%1)").arg(package));
    const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> answer = m_enclosure->firmware.package();
    // With no package set by the test, the base class reads the file itself, so real packages can
    // be used as well.
    if (answer.isEmpty())
        return RuriRerManBase::getFWFileInfo(productId, package, packagePath, images);
    packagePath = package;
    images = answer;
    // Path and images are already set when this returns false, so a caller has to go by the result
    // and not by whether the images are empty.
    return m_enclosure->firmware.packageReadable.load();
}

} // namespace halvdesk::test
