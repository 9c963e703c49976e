// Controller-enclosure manager: enclosure settings, locating, S.M.A.R.T. interval, scans and ejecting.

#include "ZELKRuriRerMan.h"

#include "CZELKRaidAPI.h"
#include "Logger.h"
#include "RuriRerUtilsMac.h"
#include "zelkCTManager.h"

#include <memory>

namespace {
constexpr int kCapFanMode = 8;
constexpr int kCapClock = 16;
constexpr int kCapBadBlockScan = 17;
constexpr int kCapNaming = 18;
constexpr int kCapBuzzer = 19;
constexpr int kCapTrim = 26;
// setEnclosureSSDTrim returns this in place of a status, so it has to stay distinct from the
// SSDTRIM_STATUS values that the method hands back on success.
constexpr int kTrimFailed = 3;
constexpr unsigned int kDefaultPollingMinutes = 5;
} // namespace

// Reads the clock into a local first, so the caller's time changes only when the enclosure
// answered. The capability test comes before the request, and an enclosure without the clock
// capability is never asked.
bool ZELKRuriRerMan::getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &time)
{
    if (!m_client || !recordWithCapability(kCapClock))
        return false;
    EnclosureTimeInfo clock;
    const int result = m_client->getEnclosureTime(clock);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getEnclosureInternalTime getEnclosureTime(%d) failed",
                    result);
        return false;
    }
    // The initializer is positional: the time zone comes last, and reordering the members of
    // _ENCLOSURE_INTERNAL_TIME would silently mix up the values.
    time = _ENCLOSURE_INTERNAL_TIME { clock.year,   clock.month,  clock.day,     clock.hour,
                                      clock.minute, clock.second, clock.timeZone };
    return true;
}

bool ZELKRuriRerMan::setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME time)
{
    if (!m_client || !recordWithCapability(kCapClock))
        return false;
    EnclosureTimeInfo clock;
    clock.year = time.year;
    clock.month = time.month;
    clock.day = time.day;
    clock.hour = time.hour;
    clock.minute = time.minute;
    clock.second = time.second;
    clock.timeZone = time.zone;
    const int result = m_client->setEnclosureTime(clock);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setEnclosureInternalTime setEnclosureTime(%d) failed",
                    result);
        return false;
    }
    return true;
}

// Guarded by the clock capability, as the enclosure time is. The caller's schedule is written only
// after the library has answered with success.
bool ZELKRuriRerMan::getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &schedule)
{
    if (!m_client || !recordWithCapability(kCapClock))
        return false;
    ScrubbingScheduleInfo info;
    info.enabled = false;
    info.scheduleType = 0;
    // -1 marks a field that the answer did not set, and it is passed on to the caller as it
    // stands.
    info.monthDay = info.weekDay = info.hour = info.minute = -1;
    const int result = m_client->getScrubbingSchedule(info);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::getRaidScrubbingScheduleTime getScrubbingSchedule(%d) failed",
                    result);
        return false;
    }
    schedule.enabled = info.enabled ? 1 : 0;
    schedule.monthDay = info.monthDay;
    schedule.weekDay = info.weekDay;
    schedule.hour = info.hour;
    schedule.minute = info.minute;
    // The library and the program number the frequencies differently: library 1, 2 and 3 become 1,
    // 0 and 2. For another type, the 0 set above included, schedule.frequency keeps the value the
    // caller passed in.
    switch (info.scheduleType) {
    case 1:
        schedule.frequency = 1;
        break;
    case 2:
        schedule.frequency = 0;
        break;
    case 3:
        schedule.frequency = 2;
        break;
    default:
        break;
    }
    return true;
}

bool ZELKRuriRerMan::setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME schedule)
{
    if (!m_client || !recordWithCapability(kCapClock))
        return false;
    ScrubbingScheduleInfo info;
    info.enabled = schedule.enabled != 0;
    // Exact inverse of the switch in getRaidScrubbingScheduleTime, so both must be changed
    // together. For example, frequency 2 is sent as type 3 and read back as 2. An unlisted
    // frequency is sent as type 0.
    switch (schedule.frequency) {
    case 0:
        info.scheduleType = 2;
        break;
    case 1:
        info.scheduleType = 1;
        break;
    case 2:
        info.scheduleType = 3;
        break;
    default:
        info.scheduleType = 0;
        break;
    }
    info.monthDay = schedule.monthDay;
    info.weekDay = schedule.weekDay;
    info.hour = schedule.hour;
    info.minute = schedule.minute;
    const int result = m_client->setScrubbingSchedule(info);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::setRaidScrubbingScheduleTime setScrubbingSchedule(%d) failed",
                    result);
        return false;
    }
    return true;
}

bool ZELKRuriRerMan::getEnclosureSSDTrim(SSDTRIM_STATUS &status)
{
    if (!m_client || !recordWithCapability(kCapTrim))
        return false;
    bool enabled = false;
    if (m_client->getEnclosureSSDTrim(enabled) != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getEnclosureSSDTrim (%d) failed",
                    static_cast<int>(status));
        return false;
    }
    status = enabled ? SSDTRIM_ENABLED : SSDTRIM_DISABLED;
    return true;
}

// On success the caller gets back the status it passed in, not one read again from the enclosure.
// A status other than SSDTRIM_ENABLED is sent as off.
int ZELKRuriRerMan::setEnclosureSSDTrim(SSDTRIM_STATUS status)
{
    if (!m_client || !recordWithCapability(kCapTrim))
        return kTrimFailed;
    if (m_client->setEnclosureSSDTrim(status == SSDTRIM_ENABLED) != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setEnclosureSSDTrim (%d) failed",
                    static_cast<int>(status));
        return kTrimFailed;
    }
    return status;
}

// Translates the mode before looking at the client, so a mode without a library value, such as
// RURIRER_FAN_MODE_NONE, is refused without a request. The values 0 to 3 (auto, low, medium, high)
// must match the switch in getEnclosureFanMode.
bool ZELKRuriRerMan::setEnclosureFanMode(RURIRER_FAN_MODE mode)
{
    int value = 0;
    switch (mode) {
    case RURIRER_FAN_MODE_AUTO:
        value = 0;
        break;
    case RURIRER_FAN_MODE_HIGH:
        value = 3;
        break;
    case RURIRER_FAN_MODE_LOW:
        value = 1;
        break;
    case RURIRER_FAN_MODE_MEDIUM:
        value = 2;
        break;
    default:
        return false;
    }
    if (!m_client || !recordWithCapability(kCapFanMode))
        return false;
    const int result = m_client->setEnclosureFanSpeedMode(value);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::setEnclosureFanMode setEnclosureFanSpeedMode failed(%d)",
                    result);
        return false;
    }
    return true;
}

bool ZELKRuriRerMan::getBuzzerSetting(bool &on)
{
    if (!m_client || !recordWithCapability(kCapBuzzer))
        return false;
    // The library writes into a local, so a failed call leaves the caller's flag as it was.
    bool value = false;
    const int result = m_client->getEnclosureBuzzer(value);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getBuzzerSetting getEnclosureBuzzer failed(%d)",
                    result);
        return false;
    }
    on = value;
    return true;
}

bool ZELKRuriRerMan::setBuzzerSetting(bool on)
{
    if (!m_client || !recordWithCapability(kCapBuzzer))
        return false;
    const int result = m_client->setEnclosureBuzzer(on);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setBuzzerSetting setEnclosureBuzzer failed(%d)",
                    result);
        return false;
    }
    return true;
}

// Works through the same locateEnclosure request and the same m_locateState as
// setVendorLEDSettings: the enclosure has one locate state, not one for sound and one for light. A
// status other than BUZZER_SOUNDING asks for locating to stop.
bool ZELKRuriRerMan::setVendorSetBuzzer(BUZZER_STATUS status)
{
    if (!m_client)
        return false;
    const int want = status == BUZZER_SOUNDING ? 1 : 0;
    // Nothing is sent when the state already matches, and false then means "no change made". For
    // example, after setVendorLEDSettings has switched locating on, a BUZZER_SOUNDING request ends
    // here.
    if (m_locateState.load() == want)
        return false;
    const int result = m_client->locateEnclosure(want == 1);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setEnclosureBuzzer failed(%d)", result);
        return false;
    }
    // Stored only after the enclosure accepted the request. Storing it earlier would make a retry
    // after a failure stop at the comparison above.
    m_locateState.store(want);
    return true;
}

bool ZELKRuriRerMan::setVendorLEDSettings(LED_STATUS status)
{
    if (!m_client)
        return false;
    // The test differs from the buzzer's: here each status except LED_OFF counts as on, so going
    // from one lit status to another finds the state unchanged and sends nothing.
    const int want = status != LED_OFF ? 1 : 0;
    if (m_locateState.load() == want)
        return false;
    const int result = m_client->locateEnclosure(want == 1);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setVendorLEDSettings failed(%d)", result);
        return false;
    }
    m_locateState.store(want);
    return true;
}

// Locates a single disk and leaves m_locateState alone, as that tracks the enclosure as a whole.
// The disk number goes to the library unchanged.
bool ZELKRuriRerMan::setLocateDiskLEDSetting(int disk, bool on)
{
    if (!m_client)
        return false;
    const int result = m_client->locateDisk(disk, on);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setLocateDiskLEDSetting disk %d failed(%d)", disk,
                    result);
        return false;
    }
    return true;
}

bool ZELKRuriRerMan::setTemperatureAlertValue(unsigned char celsius)
{
    return m_client && m_client->setWarnTemperature(celsius) == zelkCTManager::Success;
}

bool ZELKRuriRerMan::setEnclosureName(QString name)
{
    if (name.isEmpty() || !m_client || !recordWithCapability(kCapNaming))
        return false;
    const int result = m_client->setEnclosureName(name);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setEnclosureName setEnclosureName failed(%d)", result);
        return false;
    }
    // The manager's own name follows only once the enclosure has taken the new one.
    // getEnclosureName reads this name, so setting it earlier would show a name the enclosure
    // refused.
    setName(name);
    return true;
}

bool ZELKRuriRerMan::setHostName(const QString &name)
{
    if (name.isEmpty())
        return false;
    record(nullptr);
    return false;
}

// Has three sources, in this order: 5 minutes when the enclosure does not respond, the enclosure's
// own interval, and the base class's value for m_id when the enclosure responds but the interval
// request fails.
unsigned int ZELKRuriRerMan::getDeviceSMARTPollingTime()
{
    if (!checkIsAlive(3000))
        return kDefaultPollingMinutes;
    int minutes = 0;
    const int result = m_client->getEnclosureSmartIntervalTime(minutes);
    if (result == zelkCTManager::Success)
        return static_cast<unsigned int>(minutes);
    QCOMMON_LOG(
        Error, "[RURIRer] ZELKRuriRerMan::getDeviceSMARTPollingTime getEnclosureSmartIntervalTime failed(%d)",
        result);
    return RuriRerManBase::getDeviceSMARTPollingTime(m_id);
}

bool ZELKRuriRerMan::setDeviceSMARTPollingTime(unsigned int minutes)
{
    if (!checkIsAlive(3000))
        return false;
    const int result = m_client->setEnclosureSmartIntervalTime(static_cast<int>(minutes));
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(
            Error,
            "[RURIRer] ZELKRuriRerMan::setDeviceSMARTPollingTime setEnclosureSmartIntervalTime failed(%d)",
            result);
        return false;
    }
    // Stored under m_id only after the enclosure accepted the interval, so that the program's
    // value does not run ahead of the device.
    RuriRerManBase::setDeviceSMARTPollingTime(m_id, minutes);
    return true;
}

// Finds the disk by serial number in the stored record, then starts or stops its bad-block scan.
// False covers a missing capability, an unknown serial and a failed request; only unanswered tells
// a lost answer from the rest.
bool ZELKRuriRerMan::setDiskMediaPatrolling(QString disk, bool start, bool *unanswered)
{
    // Cleared before the first return, so the caller can read it after a failure of whatever kind.
    if (unanswered)
        *unanswered = false;
    auto stored = std::make_unique<CTControllerRecord>();
    if (!m_client || !recordWithCapability(kCapBadBlockScan, stored.get()))
        return false;
    int port = -1;
    for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
        const _SATA_PORT &slot = stored->info.sataPorts[p];
        // fillDisk gives a disk state 1 or 2, so a slot left zeroed is passed over. The stored
        // serial is trimmed but the argument is not: the caller has to pass it without surrounding
        // blanks.
        if ((slot.state == 1 || slot.state == 2)
            && RuriRer::textOf(slot.serial, sizeof slot.serial).trimmed() == disk) {
            port = p;
            break;
        }
    }
    if (port < 0)
        return false;
    // The record counts ports from 0 and the library from 1, so the disk in sataPorts[0] is
    // requested as 1.
    const int result = m_client->scanDiskBadBlock(port + 1, start);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setDiskMediaPatrolling scanDiskBadBlock failed(%d)",
                    result);
        // With a lost answer the enclosure may have acted on the request or not, which the caller
        // has to treat differently from a refusal.
        if (unanswered)
            *unanswered = zelkCTManager::isAnswerLost(result);
        return false;
    }
    // Only an accepted stop is noted, and with the zero-based port, not the number sent to the
    // library.
    if (!start)
        m_stopEvents.addStopEvent(m_id, stopEventTracker::StoppingEvent { 49, 0, port });
    return true;
}

bool ZELKRuriRerMan::isEjectable()
{
    return !m_interfaceName.isEmpty();
}

// Unmounts the volumes of each valid RAID slot that has a host disk. It goes by the stored record,
// not a fresh query. On an early return result is left untouched; otherwise it equals the return
// value.
bool ZELKRuriRerMan::ejectDevice(bool, bool &result)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (m_interfaceName.isEmpty() || !record(stored.get()))
        return false;
    bool outcome = true;
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &slot = stored->info.raidPorts[k];
        // -1 means that the group has no disk on this host, so there is nothing to unmount for it.
        if (slot.hostDiskNumber == -1 || slot.valid != 1)
            continue;
        QStringList volumes;
        if (g_ZELKRaidAPI)
            g_ZELKRaidAPI->getDiskMountVolumeNames(m_id, static_cast<uchar>(slot.hostDiskNumber), volumes);
        // Field 1 of the '|' separated entry is the name to unmount by, the same field that
        // appendHostVolumes tests for being mounted. A failure does not end the loop: the
        // remaining volumes are still tried, and one failure is enough to make the outcome false.
        for (const QString &entry : qAsConst(volumes)) {
            if (!RuriRerUtilsMac::unmountbyVolumeName(entry.split(QLatin1Char('|')).value(1)))
                outcome = false;
        }
    }
    result = outcome;
    return outcome;
}
