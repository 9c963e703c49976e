// The controller snapshot, host disks and volumes, and the notification poll.
#include "JMRuriRerMan.h"

#include "JMCommands.h"
#include "JMHostDiskView.h"
#include "Logger.h"
#include "MailboxTransport.h"
#include "OSXJMDetector.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "SysfsDevices.h"

#include <cstring>

using namespace JMBridgeState;

namespace {

constexpr int kPorts = 5;

/// Appends to the snapshot's host-disk list, stopping at its 26 entries.
void appendHostDisk(_CONTROLLER_INFO &info, int diskNumber)
{
    if (info.raidHostDiskCount < 0 || info.raidHostDiskCount >= RuriRer::kVolumeEntries)
        return;
    info.raidHostDisks[info.raidHostDiskCount++]
        = static_cast<unsigned char>(diskNumber < 0 ? 255 : diskNumber);
}

bool listsHostDisk(const _CONTROLLER_INFO &info, int diskNumber)
{
    for (int i = 0; i < info.raidHostDiskCount && i < RuriRer::kVolumeEntries; ++i) {
        if (info.raidHostDisks[i] == static_cast<unsigned char>(diskNumber))
            return true;
    }
    return false;
}

/// Appends the volumes of a host disk to the volume table, stopping at its 26 entries.
void appendVolumes(_CONTROLLER_INFO &info, int diskNumber)
{
    for (const MacVolumeInfo &volume : RuriRerUtilsMac::controllerVolumeInfos(diskNumber)) {
        if (info.volumeCount < 0 || info.volumeCount >= RuriRer::kVolumeEntries)
            return;
        char *name = info.volumeNames[info.volumeCount];
        std::memset(name, 0, RuriRer::kVolumeNameBytes);
        qstrncpy(name, volume.volumeName.toUtf8().constData(), RuriRer::kVolumeNameBytes);
        const unsigned char mounted = volume.mountPath.isEmpty() ? 0 : 1;
        info.volumeMounted[info.volumeCount] = mounted;
        info.mountedCount += mounted;
        ++info.volumeCount;
    }
}

unsigned locationOf(int slot)
{
    return g_slots[slot].locationText.toUInt();
}

bool present(const _SATA_PORT &port)
{
    return port.state == 1 || port.state == 2 || port.state == 4;
}

/// The media kind from IDENTIFY of disk slot @p p (0 when unknown), asked through the snapshot's
/// open mailbox device @p fd.
int identifyMediaKind(int fd, int slot, int p, const char *model)
{
    if (g_slots[slot].sector < 28)
        return 0;
    unsigned char buffer[JMCommands::kFisLength];
    std::memset(buffer, 0, sizeof buffer);
    buffer[12] = 0xA0; // device
    buffer[14] = 0xEC; // IDENTIFY DEVICE
    if (!JMCommands::_SentFisCmd(fd, int(g_slots[slot].sector), buffer, std::uint8_t(p),
                                 &g_slots[slot].signature)) {
        QCOMMON_LOG(Debug, "[RURIRer] _GetDiskIdentifyInfo _SentFisCmd failed");
        return 0;
    }
    if (MailboxCodec::readLe16(buffer + 450) != 1)
        return RURIRER_VENDOR_PRODUCT_HDD;
    const bool vendor = (model[0] == 'T' || model[0] == 't') && (model[1] == 'R' || model[1] == 'r');
    return vendor ? RURIRER_VENDOR_PRODUCT_VENDOR_SSD : RURIRER_VENDOR_PRODUCT_SSD;
}

/// How often a look is taken at most while its disks change between its pieces.
constexpr int kPictureTakes = 5;

/**
 * One look at the controller, read piece by piece: the disk list, the chip, each disk's and each group's
 * record. The controller keeps no generation of its state, so a disk pulled or put back between two
 * pieces would give a picture that never was (a disk listed that its group misses, a group rebuilding
 * onto a bay the list shows empty): the disk list read once more after the last piece tells whether the
 * disks stayed as they were (a group changes with its disks: it loses or takes one).
 */
struct ControllerPieces
{
    unsigned char all[JMCommands::kAllSataLength];
    unsigned char chip[JMCommands::kChipInfoLength];
    unsigned char ports[kPorts][JMCommands::kSataPortLength];
    unsigned char raids[kPorts][JMCommands::kRaidPortLength];
    int takes = 0;

    /// Null when read, else the failure's log line (with the device path).
    const char *read(int fd, int sector, std::uint32_t *signature)
    {
        ++takes;
        if (!JMCommands::_GetAllSataInfo(fd, sector, signature, all))
            return "[RURIRer] _GetControllerInfo _GetAllSataInfo failed(%s)";
        if (!JMCommands::_GetChipInfo(fd, sector, signature, chip))
            return "[RURIRer] _GetControllerInfo _GetChipInfo failed(%s)";
        for (int p = 0; p < kPorts; ++p) {
            if (!JMCommands::_GetSataPortInfo(fd, sector, signature, std::uint8_t(p), ports[p]))
                return "[RURIRer] _GetControllerInfo _GetSataPortInfo failed(%s)";
        }
        for (int r = 0; r < kPorts; ++r) {
            if (!JMCommands::_GetRaidPortInfo(fd, sector, signature, std::uint8_t(r), raids[r]))
                return "[RURIRer] _GetControllerInfo _GetRaidPortInfo failed(%s)";
        }
        return nullptr;
    }

    /// Whether the disk list reads as at the start of the pieces (unreadable: it did not).
    bool stillWhole(int fd, int sector, std::uint32_t *signature) const
    {
        unsigned char again[JMCommands::kAllSataLength];
        return JMCommands::_GetAllSataInfo(fd, sector, signature, again)
            && std::memcmp(again, all, sizeof again) == 0;
    }
};

} // namespace

bool JMRuriRerMan::_GetControllerInfo(int slot, _JMCONTROLLER *out)
{
    if (slot < 0 || slot >= kSlots || !out)
        return false;
    const JMControllerSlot &s = g_slots[slot];
    const QByteArray path = s.devicePath.toUtf8();
    QCOMMON_LOG(Debug, "[RURIRer] _GetControllerInfo enter (%s)", path.constData());
    _JMCONTROLLER work;
    std::memset(static_cast<void *>(&work), 0, sizeof work);

    JMRawDevice device;
    if (!device.open(s.devicePath, 5, 100, "[RURIRer] _GetControllerInfo opendev %s fail: %d")) {
        QCOMMON_LOG(Debug, "[RURIRer] _GetControllerInfo opendev failed(%s)", path.constData());
        return false;
    }
    const int fd = device.fd();
    const int sector = int(s.sector);
    if (s.sector < 11) {
        QCOMMON_LOG(Debug, "[RURIRer] _GetControllerInfo invalid locksector(%d) failed(%s)", sector,
                    path.constData());
        return false;
    }
    // The host's view of the enclosure's disks is read while the controller answers.
    if (!g_slots[slot].slotMaps)
        g_slots[slot].slotMaps = std::make_shared<JMSlotMapCache>();
    std::future<JMHostDiskView> hostView
        = JMHostDiskView::readInBackground(locationOf(slot), g_slots[slot].slotMaps);
    std::uint32_t *signature = &g_slots[slot].signature;
    MailboxTransport::writeHandshake(fd, sector);
    unsigned char mode[JMCommands::kRaidModeLength];
    if (JMCommands::_GetRaidModeFromVendorSettings(fd, sector, signature, mode)) {
        work.raidMode = mode[84];
        work.raidModeValue = MailboxCodec::readLe16(mode + 85);
    }
    ControllerPieces pieces;
    bool whole = false;
    for (int take = 0; take < kPictureTakes && !whole; ++take) {
        if (const char *failed = pieces.read(fd, sector, signature)) {
            QCOMMON_LOG(Debug, failed, path.constData());
            return false;
        }
        whole = pieces.stillWhole(fd, sector, signature);
        if (!whole)
            QCOMMON_LOG(Debug, "[RURIRer] _GetControllerInfo the disks changed while read (%s)",
                        path.constData());
    }
    if (!whole)
        return false;
    const auto &all = pieces.all;
    const auto &chip = pieces.chip;
    const auto &ports = pieces.ports;
    const auto &raids = pieces.raids;

    _CONTROLLER_INFO &info = work.info;
    JMHostDiskView view = hostView.get();
    // Read again once the disks changed meanwhile: the host's disks of the same moment.
    if (pieces.takes > 1)
        view = JMHostDiskView::read(locationOf(slot), g_slots[slot].slotMaps.get());
    const auto &diskMap = view.slotDisks();
    // Volumes and disks outside the view read the same disks again: once is enough.
    const HostPlatform::SysfsDevices::DiskReadScope readings;
    for (int p = 0; p < kPorts; ++p) {
        _SATA_PORT &port = info.sataPorts[p];
        JMRecords::fillSataPort(all, ports[p], p, &port, true);
        JMRecords::addMakerPrefix(port.model);
        port.hostDiskNumber = -1;
        if (!present(port))
            continue;
        for (const JMDiskMapEntry &entry : diskMap.value(p)) {
            port.hostDiskNumber = entry.diskNumber;
            appendHostDisk(info, entry.diskNumber);
            if (entry.diskNumber > 0) {
                const JMHostDiskView::DiskUse use = view.use(entry.diskNumber);
                port.hostDiskState = use.state;
                port.hostDiskUsed = use.usedBytes;
            }
        }
        // Through the device the snapshot already has open: an open and a close of the mailbox
        // disk cost more than an exchange.
        port.mediaKind = identifyMediaKind(fd, slot, p, port.model);
    }
    device.close();
    const QString deviceId = s.deviceId;
    QVector<JMInitialRaidParams> initial(kPorts);
    for (int r = 0; r < kPorts; ++r) {
        _RAID_PORT &raid = info.raidPorts[r];
        JMRecords::fillRaidPort(raids[r], &raid);
        raid.hostDiskNumber = -1;
        if (raid.status == 2)
            raid.progress = JMRecords::rebuildPercent(raid);
        initial[r] = { raid.resyncPriority, raid.priorityWord, {} };
        std::memcpy(initial[r].bytes, raid.raidData, 8);
    }
    // Kept per enclosure, so that a second enclosure is not compared with the first one's groups.
    keepInitialRaidParams(deviceId, initial);

    work.number = MailboxCodec::readLe16(chip + JMCommands::kControllerNumberOffset);
    JMRecords::fillFirmwareInfo(chip, &work.firmware);
    // The bridge's own versions are read by the firmware refresh; keep the last ones.
    std::memcpy(work.firmware.bridgeInfo, firmwareInfo(slot).bridgeInfo, sizeof work.firmware.bridgeInfo);
    info.productId = s.productId;
    if (!deviceId.isEmpty())
        qstrncpy(info.deviceId, deviceId.left(kDeviceIdChars).toUtf8().constData(), RuriRer::kDeviceIdBytes);
    const _CONTROLLER_INFO &live = g_JMControllers[slot].info;
    info.capabilities = live.capabilities;
    info.bayCount = live.bayCount;
    info.diskListStyle = live.diskListStyle;
    info.enclosureKind = live.enclosureKind;
    info.healthMask = live.healthMask;
    info.diskPageFlags = live.diskPageFlags;
    info.displayFlags = live.displayFlags;
    info.busType = live.busType;
    info.controllerType = RURIRER_CONTROLLERTYPE_BRIDGE;
    // Every snapshot, not only discovery's: the facade takes each changed one whole.
    info.smartPollingTime = std::int32_t(RuriRerManBase::getDeviceSMARTPollingTime(deviceId));

    for (int r = 0; r < kPorts; ++r) {
        _RAID_PORT &raid = info.raidPorts[r];
        if (raid.valid != 1)
            continue;
        if (s.productId == 0x0100 || s.productId == 0x0101) {
            QString name;
            RuriRerUtils::getInstance()->getReverseString(reinterpret_cast<unsigned char *>(raid.name), name,
                                                          41);
            const int disk = RuriRerSettings::getInstance()->getRAIDGroupDiskID(deviceId, name);
            if (disk >= 0)
                raid.hostDiskNumber = disk;
        } else {
            for (int m = 0; m < raid.memberCount && m < RuriRer::kRaidMembers; ++m) {
                const int port = raid.members[m].port;
                if (!diskMap.contains(port))
                    continue;
                for (const JMDiskMapEntry &entry : diskMap.value(port)) {
                    raid.hostDiskNumber = entry.diskNumber;
                    appendHostDisk(info, entry.diskNumber);
                }
                break;
            }
        }
        if (raid.hostDiskNumber > 0) {
            const JMHostDiskView::DiskUse use = view.use(raid.hostDiskNumber);
            raid.hostDiskState = use.state;
            raid.hostDiskUsed = use.usedBytes;
        }
    }
    for (int p = 0; p < kPorts; ++p) {
        const _SATA_PORT &port = info.sataPorts[p];
        if (!present(port) || port.hostDiskNumber <= 0)
            continue;
        if (!listsHostDisk(info, port.hostDiskNumber))
            appendHostDisk(info, port.hostDiskNumber);
        if (port.hostDiskState == 1)
            appendVolumes(info, port.hostDiskNumber);
    }
    std::memcpy(static_cast<void *>(out), &work, sizeof work);
    QCOMMON_LOG(Debug, "[RURIRer] _GetControllerInfo exit (%s)", path.constData());
    return true;
}

bool JMRuriRerMan::getControllerInfo(_CONTROLLER_INFO *info)
{
    const int slot = info ? getCtrlIndex() : -1;
    if (slot < 0)
        return false;
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    auto scratch = std::make_unique<_JMCONTROLLER>();
    if (!_GetControllerInfo(slot, scratch.get()))
        return false;
    std::memcpy(static_cast<void *>(info), &scratch->info, sizeof *info);
    return true;
}

bool JMRuriRerMan::updateDiskFormatType(_CONTROLLER_INFO *info)
{
    const int slot = info ? getCtrlIndex() : -1;
    if (slot < 0)
        return false;
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    const int keptVolumes = info->volumeCount;
    info->raidHostDiskCount = 0;
    info->volumeCount = 0;
    info->mountedCount = 0;
    const HostPlatform::SysfsDevices::DiskReadScope readings;
    const auto diskMap = OSXJMDetector::JMSatatoDiskMapFromLocIDEx(locationOf(slot));
    bool changed = false;
    bool anyRaid = false;
    for (int r = 0; r < kPorts; ++r) {
        _RAID_PORT &raid = info->raidPorts[r];
        if (raid.valid != 1 || raid.hostDiskNumber == -1)
            continue;
        anyRaid = true;
        for (int m = 0; m < raid.memberCount && m < RuriRer::kRaidMembers; ++m) {
            const int port = raid.members[m].port;
            if (!diskMap.contains(port))
                continue;
            for (const JMDiskMapEntry &entry : diskMap.value(port)) {
                raid.hostDiskNumber = entry.diskNumber;
                int state = 0;
                unsigned long long used = 0;
                RuriRerUtilsMac::getDiskInformation(entry.diskNumber, state, used);
                raid.hostDiskUsed = used;
                appendHostDisk(*info, entry.diskNumber);
                if (state != raid.hostDiskState) {
                    raid.hostDiskState = state;
                    changed = true;
                }
                if (state == 1)
                    appendVolumes(*info, entry.diskNumber);
            }
            break;
        }
    }
    if (!anyRaid) {
        for (int p = 0; p < kPorts; ++p) {
            _SATA_PORT &port = info->sataPorts[p];
            if (!present(port))
                continue;
            for (const JMDiskMapEntry &entry : diskMap.value(p)) {
                port.hostDiskNumber = entry.diskNumber;
                int state = 0;
                if (entry.diskNumber != -1) {
                    unsigned long long used = 0;
                    RuriRerUtilsMac::getDiskInformation(entry.diskNumber, state, used);
                    port.hostDiskUsed = used;
                }
                appendHostDisk(*info, entry.diskNumber);
                if (state != port.hostDiskState) {
                    port.hostDiskState = state;
                    changed = true;
                }
                if (state == 1)
                    appendVolumes(*info, entry.diskNumber);
            }
        }
    }
    {
        QMutexLocker record(&recordLock(slot));
        std::memcpy(static_cast<void *>(&g_JMControllers[slot].info), info, sizeof *info);
    }
    return changed || keptVolumes != info->volumeCount;
}

bool JMRuriRerMan::getNotificationFlag(_NOTIFICATION_GROUP *group)
{
    const int slot = group ? getCtrlIndex() : -1;
    if (slot < 0)
        return false;
    JMControllerAccess access(slot);
    if (!access.ok())
        return false;
    std::memset(group, 0, sizeof *group); // the whole record: it is shorter than 29 bytes here
    JMControllerSlot &s = g_slots[slot];
    const QByteArray path = s.devicePath.toUtf8();
    JMRawDevice device;
    if (!device.open(s.devicePath, 5, 100)) {
        QCOMMON_LOG(Debug, "[RURIRer] GetNotificationFlag opendev failed(%s)", path.constData());
        return false;
    }
    const int fd = device.fd();
    if (s.sector < 11) {
        QCOMMON_LOG(Debug, "[RURIRer] GetNotificationFlag invalid locksector(%d) failed(%s)", int(s.sector),
                    path.constData());
        return false;
    }
    unsigned char chip[JMCommands::kChipInfoLength];
    if (!JMCommands::_GetChipInfo(fd, int(s.sector), &s.signature, chip)) {
        // The controller lost its mailbox: open it again where discovery would.
        const int sector = _FindUnusedSector(fd);
        unsigned char kept[512];
        if (sector <= 10 || pIPCHelper->readdev(fd, kept, sector) != 512)
            return false;
        if (!MailboxTransport::writeHandshake(fd, sector)) {
            MailboxTransport::restoreKeptSector(fd, kept, sector);
            return false;
        }
        const bool ok = JMCommands::_GetChipInfo(fd, sector, &s.signature, chip);
        QCOMMON_LOG(Debug,
                    ok ? "[RURIRer] GetNotificationFlag handshake success(%s)"
                       : "[RURIRer] GetNotificationFlag handshake failed(%s)",
                    path.constData());
        MailboxTransport::restoreKeptSector(fd, kept, sector);
        if (ok)
            s.sector = std::uint32_t(sector); // later commands go where the mailbox now is
        return ok;
    }
    const unsigned char *n = chip + JMCommands::kNotificationOffset;
    unsigned char *g = reinterpret_cast<unsigned char *>(group);
    unsigned char mask[10];
    std::memset(mask, 0xFF, sizeof mask);
    // A rescan read its disks and groups without telling them: they are looked at as a change is.
    const bool lookDue = isLookDue(s.deviceId);
    if (n[9] & 0x40) {
        g[0] = 3;
        std::memset(mask, 0, sizeof mask);
        mask[9] = 0x40;
    } else {
        // Later matches take the place of earlier ones.
        if (n[2] & 0x3F) {
            g[0] = 2;
            g[1] = n[2];
        }
        if ((n[0] & 0x3F) || (n[4] & 0x1F) || lookDue)
            g[0] = 4;
        if (g[0] == 0) {
            if (!(n[5] & 0x1F))
                return false;
            g[0] = 1;
        }
        if (g[0] == 4 && n[2] != 0)
            g[0] = 5;
    }
    return JMCommands::acknowledge(fd, int(s.sector), &s.signature, mask);
}
