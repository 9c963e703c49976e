// RAID configuration, RAID progress, eject, and the bridge chips reached by USB location.
#include "JMRuriRerMan.h"

#include "HostRoot.h"
#include "JMChipLibrary.h"
#include "JMCommands.h"
#include "Logger.h"
#include "MailboxTransport.h"
#include "OSXJMDetector.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerUtilsMac.h"
#include "zelkUsbScsi.h"

#include <QMutex>
#include <QSet>
#include <QThread>

#include <cstring>

using namespace JMBridgeState;

namespace {

// The block holds 20 entries of 16 bytes (bytes 0 to 319) and then 5 group records of 32 bytes
// (320 to 479). The three constants therefore depend on each other and on the offset 320 used in
// buildRaidConfigBlock.
constexpr int kBlockSize = 480;
constexpr int kMaxEntries = 20;
constexpr int kMaxVolumes = 5;
constexpr qint64 kConfigurationWaitMs = 10000;
/// How often the wait after a configuration block looks whether the enclosure is still plugged in.
constexpr qint64 kUnplugLookMs = 250;

// Guards the kept handle list and its cleared flag. The mutex is not recursive, so deviceList()
// must not be called while UpdateDeviceList holds it.
QMutex &deviceListLock()
{
    static QMutex lock;
    return lock;
}
// Handles are packed from index 0 and the first 0 ends the list. A handle stored behind a gap
// would not be found by the loops here.
std::uint32_t g_deviceList[256];
bool g_deviceListCleared = false;

/// Last RAID percentage per enclosure and RAID slot.
QMap<QString, int> &lastPercentages()
{
    // Keyed by serial, a slash and the RAID index, as in "serial/0". Use the map only with
    // percentLock held.
    static QMap<QString, int> map;
    return map;
}
QMutex &percentLock()
{
    static QMutex lock;
    return lock;
}

// Writes one 16-byte entry, with multi-byte numbers in little-endian order. Byte 3 is not written
// and keeps the zero of the cleared block. The index is not checked here, so the caller must make
// sure that it is below kMaxEntries.
void writeEntry(unsigned char *block, int index, unsigned char code, int volume, int position, int port,
                int segment, std::uint16_t option, std::uint32_t offset, std::uint32_t size)
{
    unsigned char *e = block + 16 * index;
    e[0] = code;
    e[1] = std::uint8_t(volume);
    e[2] = std::uint8_t(position);
    e[4] = std::uint8_t(port);
    e[5] = std::uint8_t(segment);
    MailboxCodec::writeLe16(e + 6, option);
    MailboxCodec::writeLe32(e + 8, offset);
    MailboxCodec::writeLe32(e + 12, size);
}

// Compares the port byte (offset 4) of the first entries. The count matters because a cleared
// entry has port byte 0 and would otherwise pass for port 0.
bool entriesName(const unsigned char *block, int entries, int port)
{
    for (int i = 0; i < entries; ++i) {
        if (block[16 * i + 4] == port)
            return true;
    }
    return false;
}

// Counts slots whose valid byte is exactly 1. Another nonzero value, such as the 0x81 tested in
// buildRaidConfigBlock, does not count as a group.
int validGroups(const _CONTROLLER_INFO &info)
{
    int count = 0;
    for (int k = 0; k < 5; ++k)
        count += info.raidPorts[k].valid == 1 ? 1 : 0;
    return count;
}

bool isEnclosureProduct(std::uint16_t productId)
{
    return (productId >= 0x0012 && productId <= 0x0014) || (productId >= 0xE013 && productId <= 0xE015);
}

/// Volume names of a snapshot, duplicates dropped; only mounted ones when @p mountedOnly.
QStringList volumeNames(const _CONTROLLER_INFO &info, bool mountedOnly)
{
    QStringList names;
    // The count is clamped so that a wrong value in the record cannot take the index past the
    // volume entries.
    const int count = qBound(0, int(info.volumeCount), RuriRer::kVolumeEntries);
    for (int i = 0; i < count; ++i) {
        if (mountedOnly && !info.volumeMounted[i])
            continue;
        // The length is bounded by the field size, so a name that fills its field without a
        // closing NUL does not run into the next one.
        const QString name = QString::fromUtf8(info.volumeNames[i],
                                               int(qstrnlen(info.volumeNames[i], RuriRer::kVolumeNameBytes)));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

/// True when a volume on one of the enclosure's host disks is mounted.
bool anyStillMounted(const _CONTROLLER_INFO &info)
{
    const int count = qBound(0, int(info.raidHostDiskCount), RuriRer::kVolumeEntries);
    for (int i = 0; i < count; ++i) {
        // The values 0 and 255 stand for no disk here and are not looked up.
        const int disk = info.raidHostDisks[i];
        if (disk == 0 || disk == 255)
            continue;
        for (const MacVolumeInfo &volume : RuriRerUtilsMac::controllerVolumeInfos(disk)) {
            if (!volume.mountPath.isEmpty())
                return true;
        }
    }
    return false;
}

/// The USB location of the enclosure that the last configuration went to, kept past the discoveries
/// that drop its slot once it leaves.
struct ConfiguredEnclosure
{
    QString deviceId;
    QString locationText; ///< empty for an enclosure without a USB identity (a drive adapter)
};
QMutex &configuredLock()
{
    static QMutex lock;
    return lock;
}
// Returns a reference to the shared record, so configuredLock must be held for as long as the
// reference is used.
ConfiguredEnclosure &configuredEnclosure()
{
    static ConfiguredEnclosure enclosure;
    return enclosure;
}

bool unpluggedAt(const QString &locationText)
{
    return JMBridgeState::leftHost(locationText, QString());
}

/// The pause that lets the controller take a configuration block. An enclosure unplugged meanwhile
/// will not take it: the wait ends, so that its departure is seen as soon as a plain unplug is. So does the
/// program's exit (the worker's thread is interrupted): the block is written, and the next start reads what
/// the enclosure made of it.
void waitForConfiguration(const QString &locationText)
{
    // Runs at most 40 rounds of 250 ms, which makes 10 s. The qMin shortens the last pause if the
    // total is ever not a multiple of the step. Both checks come before each pause, so an unplug
    // or an exit request is noticed about one step later at worst.
    for (qint64 waited = 0; waited < kConfigurationWaitMs; waited += kUnplugLookMs) {
        if (unpluggedAt(locationText)) {
            QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid the enclosure was unplugged");
            return;
        }
        if (QThread::currentThread()->isInterruptionRequested()) {
            QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid the program ends");
            return;
        }
        MailboxTransport::_Wait(int(qMin(kUnplugLookMs, kConfigurationWaitMs - waited)));
    }
}

} // namespace

// Copies the location under the lock and asks the host after releasing it, so that configRaid is
// not held up by the look-up. An empty id is refused first, because it would match the empty
// record that exists before any configuration.
bool JMRuriRerMan::isConfiguredEnclosureUnplugged(const QString &deviceId)
{
    QString locationText;
    {
        QMutexLocker lock(&configuredLock());
        const ConfiguredEnclosure &configured = configuredEnclosure();
        if (deviceId.isEmpty() || configured.deviceId != deviceId)
            return false;
        locationText = configured.locationText;
    }
    return unpluggedAt(locationText);
}

// Goes from the handle to its device folder and from there to the location number. The result is
// decimal, so location 0x14100000 becomes "336592896". Callers compare this text directly, so a
// location in hexadecimal would not match.
QString JMRuriRerMan::locationOfHandle(std::uint32_t handle)
{
    char folder[4096];
    if (handle == 0 || zelkUsbScsiDeviceFolder(handle, folder, sizeof folder) != 0)
        return QString();
    unsigned location = 0;
    if (!OSXJMDetector::locationIDFromIOService(QString::fromLocal8Bit(folder), &location))
        return QString();
    return QString::number(location);
}

// Merges the chip library's current list into the kept one, so that known handles keep their place
// and are not opened again while nothing has left. Once a kept handle is missing, the comparison
// stops and everything now reported is opened anew. With A, B, C kept and A, C, D reported, A
// stays, B is missing, and the new list A, C, D is opened as a whole.
int JMRuriRerMan::UpdateDeviceList(int *count)
{
    QMutexLocker lock(&deviceListLock());
    zelkUsbScsiSetRoot(HostPlatform::HostRoot::root().toLocal8Bit().constData());
    if (!g_deviceListCleared) {
        std::memset(g_deviceList, 0, sizeof g_deviceList);
        g_deviceListCleared = true;
    }
    std::uint32_t current[256] = {};
    int reported = 0;
    const int result = JMS5xxGetDeviceList(current, &reported);
    // This is the number the library reported. The kept list can be shorter, because a new bridge
    // that does not open is left out.
    if (count)
        *count = reported;
    QVector<std::uint32_t> fresh;
    for (int i = 0; i < reported && i < 256; ++i)
        fresh << current[i];
    QVector<std::uint32_t> kept;
    bool wentAway = false;
    for (std::uint32_t handle : g_deviceList) {
        if (handle == 0)
            break;
        // Removing each match leaves in fresh the handles that are not yet in the kept list, which
        // both branches below rely on.
        if (fresh.removeOne(handle)) {
            kept << handle;
        } else {
            wentAway = true;
            break;
        }
    }
    if (!wentAway) {
        for (std::uint32_t handle : fresh) {
            // A new handle that does not open is not stored, so the next call sees it as new and
            // tries it again.
            if (kept.size() < reported && JMOpenConnection(handle))
                kept << handle;
        }
    } else {
        kept += fresh;
        for (std::uint32_t handle : kept)
            JMOpenConnection(handle);
    }
    // Clearing the whole array first puts a 0 behind the last handle when the new list is shorter
    // than the old one.
    std::memset(g_deviceList, 0, sizeof g_deviceList);
    for (int i = 0; i < kept.size() && i < 256; ++i)
        g_deviceList[i] = kept.at(i);
    return result;
}

// Returns a copy made under the lock, so callers can run slow chip commands on the handles without
// blocking a refresh.
QVector<std::uint32_t> JMRuriRerMan::deviceList()
{
    QMutexLocker lock(&deviceListLock());
    QVector<std::uint32_t> list;
    for (std::uint32_t handle : g_deviceList) {
        if (handle == 0)
            break;
        list << handle;
    }
    return list;
}

// Refreshes the device list on each call, because the bridge may have been plugged in again since
// the last one, and then runs the command on the first handle at the location. The result is reset
// to 0 beforehand, so a location that matches no handle gives -1 just like a failed command. The
// buffers in the request stay the caller's and must outlive the call.
int JMRuriRerMan::_Invoke5xxVendorCommand(const QString &location, VendorRequest &request)
{
    request.status = 0;
    request.result = 0;
    int count = 0;
    if (UpdateDeviceList(&count) == 0 || count < 1)
        return -1;
    for (std::uint32_t handle : deviceList()) {
        if (locationOfHandle(handle) != location)
            continue;
        request.result
            = JMScsiCdbExecute(handle, request.cdb, request.cdbLength, request.direction, request.data,
                               request.dataLength, request.sense, request.senseLength, &request.status);
        break;
    }
    return request.result >= 1 ? 0 : -1;
}

// The location must be the decimal text that locationOfHandle makes. The serial buffer is handed
// to the chip library without a length, so the caller must provide enough room.
bool JMRuriRerMan::getSerialNumber(const char *location, char *serial)
{
    int count = 0;
    const int result = UpdateDeviceList(&count);
    if (count < 1 || result == 0) {
        QCOMMON_LOG(Debug, "[RURIRer] GetSerialNumber JMS5xxGetDeviceList failed(%d)", result);
        return false; // no bridge has the location: nothing was read
    }
    for (std::uint32_t handle : deviceList()) {
        if (locationOfHandle(handle) != QLatin1String(location))
            continue;
        const int got = GetSN(handle, serial);
        if (got != 1)
            QCOMMON_LOG(Debug, "[RURIRer] GetSerialNumber GetSN failed(%d)", got);
        return got > 0;
    }
    return false;
}

bool JMRuriRerMan::setSerialNumber(const char *location, const char *serial)
{
    int count = 0;
    const int result = UpdateDeviceList(&count);
    if (count < 1 || result == 0)
        return false;
    for (std::uint32_t handle : deviceList()) {
        if (locationOfHandle(handle) != QLatin1String(location))
            continue;
        // The library gets a zero-filled copy of 32 bytes. A longer serial is cut to 31
        // characters, since qstrncpy keeps the last byte for the NUL.
        char copy[32] = {};
        qstrncpy(copy, serial, sizeof copy);
        const int set = SetSN(handle, copy);
        if (set == 0)
            QCOMMON_LOG(Debug, "[RURIRer] SetSerialNumber pJMGetSNEx failed(%d)", set);
        return set > 0;
    }
    return false;
}

// Member entries run on from group to group at the front of the block, while the record of group i
// has its fixed place behind them. The block is cleared first, so whatever is not written is zero.
// On false the block may be partly filled and must not be sent.
bool JMRuriRerMan::buildRaidConfigBlock(unsigned char action, int count, const _RAID_VOLUME *volumes,
                                        const _CONTROLLER_INFO &fresh, unsigned char block[480])
{
    std::memset(block, 0, kBlockSize);
    if (count < 0 || count > kMaxVolumes || (count > 0 && !volumes))
        return false;
    int entries = 0;
    // Five groups of eight members would need 40 entries, so the room is checked before each
    // write. Three groups of eight already fail at the 21st member.
    auto room = [&] { return entries < kMaxEntries; };
    for (int i = 0; i < count; ++i) {
        const _RAID_VOLUME &v = volumes[i];
        const int members = qMin<int>(v.diskCount, 8);
        for (int j = 0; j < members; ++j) {
            if (!room())
                return false;
            unsigned char code;
            int position = j;
            std::uint16_t option = 0;
            if (action == 1) {
                // For creation, a volume with volumeFlag 1 uses code 0xB5 for its members whatever
                // their kind. Otherwise the code depends on the disk kind. In both cases a disk of
                // kind 2 gets position 0x0F in place of its index in the group.
                if (v.volumeFlag == 1) {
                    code = 0xB5;
                    option = 1;
                    if (v.diskKinds[j] == 2)
                        position = 0x0F;
                } else if (v.diskKinds[j] == 2) {
                    code = 0x04;
                    position = 0x0F;
                    option = 2;
                } else {
                    code = 0xF4;
                }
            } else {
                // For removal the code depends on the volume alone, and position and option keep
                // their defaults. Type 1 with two disks gives 0x98, while type 1 with four disks
                // gives 0xD8.
                if (v.volumeFlag == 1)
                    code = 0x99;
                else if (v.raidType == 4 || (v.raidType == 1 && v.diskCount == 2))
                    code = 0x98;
                else
                    code = 0xD8;
            }
            writeEntry(block, entries++, code, i, position, v.ports[j], v.diskOffsetFlags[j], option,
                       v.diskOffsets[j], v.diskCapacities[j]);
        }
        // Group 4 starts at 320 + 128 = 448 and ends at byte 479, the last one of the block.
        unsigned char *g = block + 320 + 32 * i;
        if (action == 1) {
            g[0] = 1;
            // RAID10 is sent as type 1, so the member count in the next byte is what tells it from
            // a two-disk group of type 1. getRaidPercentage makes the same distinction when it
            // reads a group back.
            g[1] = v.raidType == RURIRER_RAIDTYPE_RAID10 ? 1 : v.raidType;
            g[2] = v.diskCount;
            g[3] = v.volumeFlag == 1 ? 1 : 0;
            // The first member's port and segment are the same pair that configRaid puts into the
            // name command of this group.
            g[4] = v.ports[0];
            g[5] = v.diskOffsetFlags[0];
            if (v.volumeFlag == 1) {
                MailboxCodec::writeLe16(g + 6, 0x00A1);
                MailboxCodec::writeLe16(g + 10, v.createParameter);
            }
            MailboxCodec::writeLe32(g + 12, v.capacity);
            // The group tag: no caller sets one, so it stays zero.
            if (fresh.raidPorts[0].valid == 0x81) {
                for (int k = 0; k < 5; ++k) {
                    const unsigned char state = fresh.sataPorts[k].state;
                    if ((state == 1 || state == 2) && !entriesName(block, members, k)) {
                        if (!room())
                            return false;
                        writeEntry(block, entries++, 0x90, 0, 0, k, 0, 0, 0, 0);
                    }
                }
            }
        } else {
            g[0] = 0;
        }
    }
    if (action == 2) {
        int valid = 0;
        for (int k = 0; k < 5; ++k)
            valid += fresh.raidPorts[k].valid == 1 ? 1 : 0;
        // True when the removal leaves no valid group. The ports in state 1 then get an entry with
        // code 0x90 as well. With two valid groups, removing one adds nothing, while removing both
        // adds these entries.
        if (valid <= count) {
            for (int k = 0; k < 5; ++k) {
                if (fresh.sataPorts[k].state != 1)
                    continue;
                if (!room())
                    return false;
                writeEntry(block, entries++, 0x90, 0, 0, k, 0, 0, 0, 0);
            }
        }
    }
    return true;
}

// Compares the number of valid groups with the number expected from the earlier snapshot. One
// group before and two created gives 3, and two before and one removed gives 1. The snapshot must
// date from before the block was sent. If three reads 100 ms apart all fail, the change counts as
// not made.
bool JMRuriRerMan::configurationTookEffect(int slot, unsigned char kind, int groupCount,
                                           const _CONTROLLER_INFO &before)
{
    auto after = std::make_unique<_JMCONTROLLER>();
    bool read = false;
    for (int attempt = 0; attempt < 3 && !read; ++attempt) {
        read = _GetControllerInfo(slot, after.get());
        if (!read)
            MailboxTransport::_Wait(100);
    }
    if (!read)
        return false;
    const int expected = validGroups(before) + (kind == 1 ? groupCount : -groupCount);
    return validGroups(after->info) == expected;
}

// Unmounts the volumes, opens the disk, takes a new snapshot, builds the block, marks the
// enclosure as being configured, sends names and block, waits, and has the disk probed again.
// Everything that can refuse the request without touching the RAID setup comes before the first
// mailbox command. The spare arguments and the two flags are not used. The configuring marks are
// not cleared here on any path, including the failures after they are set.
bool JMRuriRerMan::configRaid(bool &, QString &configuringId, int groupCount, _RAID_VOLUME *groups, int,
                              _RAID_VOLUME *, unsigned char kind, bool *)
{
    QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid enter");
    const int slot = getCtrlIndex();
    if (slot < 0 || slot >= kSlots || (kind != 1 && kind != 2) || groupCount < 0 || groupCount > kMaxVolumes
        || (groupCount > 0 && !groups))
        return false;
    // Declared before the raw device, so on an early return the device object is destroyed while
    // the access object still exists.
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    const _CONTROLLER_INFO &live = g_JMControllers[slot].info;
    // A failed unmount is only logged, because the check below asks the system for the actual
    // mounts and decides.
    for (const QString &name : volumeNames(live, false)) {
        if (!RuriRerUtilsMac::unmountbyVolumeName(name))
            QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid unmountbyVolumeName failed");
    }
    // A volume that is still mounted would see its disk change under it: send nothing.
    if (anyStillMounted(live)) {
        QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid a volume is still mounted");
        return false;
    }
    JMRawDevice device;
    if (!device.open(g_slots[slot].devicePath, 5, 100))
        return false;
    QCOMMON_LOG(Debug, "[RURIRer] opendev success");
    // The block and the later comparison need the controller's state as it is now, while the kept
    // record may be older.
    auto fresh = std::make_unique<_JMCONTROLLER>();
    bool read = false;
    for (int attempt = 0; attempt < 3 && !read; ++attempt) {
        read = _GetControllerInfo(slot, fresh.get());
        if (!read)
            MailboxTransport::_Wait(100);
    }
    if (!read) {
        QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid _GetControllerInfo failed");
        return false;
    }
    // Operation code 0x35 is the SCSI command SYNCHRONIZE CACHE, which has the device write out
    // cached data before the layout changes. It carries no data, and its result is ignored, so a
    // bridge that rejects it does not stop the configuration.
    const std::uint8_t flush[12] = { 0x35 };
    std::uint8_t sense[32] = {};
    VendorRequest request;
    request.cdb = flush;
    request.cdbLength = 12;
    request.sense = sense;
    request.senseLength = sizeof sense;
    _Invoke5xxVendorCommand(g_slots[slot].locationText, request);

    unsigned char block[kBlockSize];
    // A mailbox sector of 10 or below is not accepted, and the method leaves before any mailbox
    // write of its own.
    if (g_slots[slot].sector <= 10)
        return false;
    if (!buildRaidConfigBlock(kind, groupCount, groups, fresh->info, block)) {
        QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid too many groups or members for one block");
        return false;
    }
    for (int k = 0; k < kSlots; ++k) {
        if (g_numbers[k].number == g_JMControllers[slot].number) {
            QCOMMON_LOG(Debug,
                        kind == 1 ? "[RURIRer] ConfigRaid g_stChipIdSlot[%d].ChipD = %d"
                                  : "[RURIRer] ConfigRaid g_stChipIdSlot[%d].ChipID = %d",
                        k, int(g_numbers[k].number));
            // The identity is recorded before anything is sent, since the enclosure can be
            // unplugged during the wait and isConfiguredEnclosureUnplugged then needs its
            // location.
            configuringId = QString::fromUtf8(live.deviceId);
            g_configuringId = configuringId;
            QMutexLocker lock(&configuredLock());
            configuredEnclosure() = { configuringId, g_slots[slot].locationText };
            break;
        }
    }
    g_configuring = true;
    const int fd = device.fd();
    const int sector = int(g_slots[slot].sector);
    // Names are sent only on creation and before the block, so a name that fails ends the call
    // with no group created. Each command is 4 bytes of header and address plus 32 bytes of name.
    // Groups without a name are skipped.
    if (kind == 1) {
        for (int i = 0; i < groupCount; ++i) {
            if (groups[i].name[0] == '\0')
                continue;
            unsigned char command[36] = { 2, 4, groups[i].ports[0], groups[i].diskOffsetFlags[0] };
            std::memcpy(command + 4, groups[i].name, 32);
            unsigned char reply[512];
            if (!JMCommands::invoke(fd, sector, &g_slots[slot].signature, command, sizeof command, reply)) {
                QCOMMON_LOG(Debug, "[RURIRer] _SetSataPageName _InvokeCommand failed");
                return false;
            }
        }
    }
    // Two command bytes are followed by the whole block, 482 bytes in total.
    unsigned char command[2 + kBlockSize] = { 3, 4 };
    std::memcpy(command + 2, block, kBlockSize);
    unsigned char reply[512];
    if (!JMCommands::invoke(fd, sector, &g_slots[slot].signature, command, sizeof command, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] _SetRaidConfig _InvokeCommand failed");
        // The block may still have reached the controller, and a second one would make its groups
        // again: what the controller holds now says whether the change took effect.
        if (!configurationTookEffect(slot, kind, groupCount, fresh->info))
            return false;
        QCOMMON_LOG(Debug, "[RURIRer] _SetRaidConfig took effect");
    } else {
        QCOMMON_LOG(Debug, "[RURIRer] _SetRaidConfig success");
    }
    waitForConfiguration(g_slots[slot].locationText);
    // The kernel looks at the disk again while the service still holds it open.
    if (pIPCHelper->reprobedev(fd) < 1)
        QCOMMON_LOG(Debug, "[RURIRer] ConfigRaid re-probe failed");
    QCOMMON_LOG(Debug, "[RURIRer] closing handle ...");
    device.close();
    QCOMMON_LOG(Debug, "[RURIRer] handle closed");
    return true;
}

// Reads the RAID slot up to three times and turns its progress value into a percentage. When no
// read succeeds, the last remembered value is returned, so a brief failure does not throw the
// progress back to 0. The lock is released during the reads and taken again to store the result.
int JMRuriRerMan::getRaidPercentage(unsigned char raidIndex)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return 0;
    const QString key = m_serial + QLatin1Char('/') + QString::number(raidIndex);
    int last = 0;
    {
        QMutexLocker lock(&percentLock());
        last = lastPercentages().value(key, 0);
    }
    _RAID_PORT raid;
    int result = 0;
    bool read = false;
    for (int attempt = 0; attempt < 3 && !read; ++attempt) {
        read = getRaidPortInfo(slot, raidIndex, &raid);
        if (!read && attempt == 0)
            result = last;
    }
    if (!read)
        return last;
    std::uint64_t divisor = raid.capacity;
    // For type 1 with four members the progress is measured against half the capacity. With
    // capacity 1000 and value 250, the divisor is 500 and the result 50, where the full capacity
    // would give 25.
    if (raid.raidType == 1 && raid.memberCount == 4)
        divisor >>= 1;
    // The value is widened to 64 bits before the multiplication by 100, so that large values do
    // not overflow. With a divisor of 0 the result set above stands.
    if (divisor > 0)
        result = int(std::uint64_t(raid.raidValue) * 100 / divisor);
    QMutexLocker lock(&percentLock());
    lastPercentages().insert(key, result);
    return result;
}

// Unmounts the enclosure's mounted volumes, after asking the bridge first unless unmountOnly is
// set. For a product outside the accepted ranges or a missing slot it returns before touching
// allUnmounted, so the caller should set that beforehand. With no mounted volumes it succeeds.
bool JMRuriRerMan::ejectDevice(bool unmountOnly, bool &allUnmounted)
{
    const int slot = getCtrlIndex();
    if (!isEnclosureProduct(m_productId) || slot < 0)
        return false;
    allUnmounted = false;
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    if (!unmountOnly) {
        // Asked every second: the question goes to the bridge chip alone. Opening the mailbox
        // disk through the service around it would cost two requests and tell nothing more.
        if (g_slots[slot].sector < 28)
            return false;
        const std::uint8_t question[12] = { 0xFF, 0x08, 0x04 };
        bool ok = true;
        // The bridge must give four answers in a row with a first byte of 0, with 500 ms after
        // each, so a positive outcome takes at least 2 s. The first bad answer or failed command
        // ends the loop without unmounting anything.
        for (int i = 0; i < 4 && ok; ++i) {
            std::uint8_t answer[12] = {};
            std::uint8_t sense[32] = {};
            VendorRequest request;
            request.cdb = question;
            request.cdbLength = 12;
            request.direction = 1;
            request.data = answer;
            request.dataLength = sizeof answer;
            request.sense = sense;
            request.senseLength = sizeof sense;
            ok = _Invoke5xxVendorCommand(g_slots[slot].locationText, request) == 0 && answer[0] == 0;
            if (ok)
                MailboxTransport::_Wait(500);
        }
        if (!ok)
            return false;
    }
    if (g_slots[slot].diskNumber == -1)
        return false;
    _CONTROLLER_INFO &live = g_JMControllers[slot].info;
    QStringList mounted = volumeNames(live, true);
    allUnmounted = true;
    QStringList done;
    for (const QString &name : mounted) {
        // One volume that stays mounted does not stop the others from being tried, but it makes
        // the whole call return false.
        if (RuriRerUtilsMac::unmountbyVolumeName(name))
            done << name;
        else
            allUnmounted = false;
    }
    // The names are taken off after the loop, because changing the list while it is being walked
    // would invalidate the iteration. With three mounted and two unmounted, a count of 1 is
    // stored.
    for (const QString &name : done)
        mounted.removeAll(name);
    // The kept record is shared, so its count is changed under the record lock of this slot.
    QMutexLocker record(&recordLock(slot));
    live.mountedCount = mounted.size();
    return allUnmounted;
}
