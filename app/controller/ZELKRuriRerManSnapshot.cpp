// Controller-enclosure manager: the enclosure snapshot and the read-only operations.

#include "ZELKRuriRerMan.h"

#include "CZELKRaidAPI.h"
#include "Logger.h"
#include "RuriRerUtils.h"
#include "VersionRules.h"
#include "zelkCTManager.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Bits 7 and 22 are clear in this mask, because updateControllerInfo adds them from the number of
// fans. Bits 8 and 18, tested in this file as fan mode and naming, are already set.
constexpr std::uint32_t kBaseCapabilities = 0x071FE97E;
constexpr std::uint32_t kCapSecondFan = 1u << 7;
constexpr std::uint32_t kCapThirdFan = 1u << 22;
constexpr int kCapFanMode = 8;
constexpr int kCapNaming = 18;
constexpr int kCapCpuFan = 26;
constexpr int kAliveMs = 3000;

/// Logs @p line once a run for each @p key: what the enclosure reports every pass is told once.
void logOnce(const QString &key, const QByteArray &line)
{
    static QMutex loggedMutex;
    static QSet<QString> logged;
    QMutexLocker lock(&loggedMutex);
    // The test and the insert happen under one lock, so two threads bringing the same key cannot
    // both log it. The set is never emptied, so a key should come from a limited range of values,
    // not from a counter or a time.
    if (logged.contains(key))
        return;
    logged.insert(key);
    QCOMMON_LOG(Error, "%s", line.constData());
}

/// The firmware version the enclosure reports, or nothing when it is no version (an erased field reads
/// "ÿÿÿÿÿÿ"): unknown, it is shown as unknown and compared with nothing. Logged once per text, as bytes.
QString knownFirmwareVersion(const QString &reported)
{
    if (VersionRules::isNumbersAndDots(reported))
        return reported;
    // The prefix keeps these keys apart from those of the RAID groups, which start with the
    // enclosure's serial number.
    logOnce(QStringLiteral("version ") + reported,
            "[RURIRer] ZELKRuriRerMan::updateControllerInfo the firmware version is no version ("
                + reported.toUtf8().toHex(' ') + ')');
    return QString();
}

/// The RAID-slot status of a library status; RURIRER_RAIDSTATUS_UNKNOWN for one the program does not
/// know (the library's 11, 15 and 19 among them: a group it could not read whole).
unsigned char convertRAIDStatus(int status, int level)
{
    // The results are the codes getRaidPercentage tests: library 1, 2, 4, 5 and 7 become 10, 2, 9,
    // 4 and 7, the states that report progress. Library 0 becomes 3, for which the percentage is
    // 0. A new code with progress must be added there too.
    switch (status) {
    case 0:
        return 3;
    case 1:
        return 10;
    case 2:
        return 2;
    case 4:
        return 9;
    case 5:
        return 4;
    case 7:
        return 7;
    case 8:
        return 1;
    case 16:
        return 8;
    case 18:
        // At level 10 the result is 0, the same as in a zeroed slot. Code that reads a slot must
        // therefore look at its valid field and not take status 0 for an empty slot.
        return level == 10 ? 0 : 11;
    default:
        return RURIRER_RAIDSTATUS_UNKNOWN;
    }
}

/// What the enclosure said of a group of unknown state, for the logs: its own status value, or the
/// library's status where the library made it (no LUN presented, the LUN's own fault), or its id.
QString unknownValueOf(const RAIDInfo &raid, bool idKnown)
{
    if (!idKnown)
        return QStringLiteral("id ") + raid.idText;
    // The number is used when the enclosure gave no text or the status is 15 or 17. With status 11
    // and a text present, the text is returned; with status 15 the result is "15" whatever the
    // text says.
    if (raid.statusText.isEmpty() || raid.status == 15 || raid.status == 17)
        return QString::number(raid.status);
    return raid.statusText;
}

// Negative levels are layouts without a RAID level: -2 is a single disk and -1 is JBOD. A level
// not listed, such as 50, gives the unknown type, and the group still appears in the snapshot.
unsigned char convertRAIDType(int level)
{
    switch (level) {
    case -2:
        return RURIRER_RAIDTYPE_SINGLE;
    case -1:
        return RURIRER_RAIDTYPE_JBOD;
    case 0:
        return RURIRER_RAIDTYPE_RAID0;
    case 1:
        return RURIRER_RAIDTYPE_RAID1;
    case 5:
        return RURIRER_RAIDTYPE_RAID5;
    case 6:
        return RURIRER_RAIDTYPE_RAID6;
    case 10:
        return RURIRER_RAIDTYPE_RAID10;
    default:
        return RURIRER_RAIDTYPE_UNKNOWN;
    }
}

unsigned char convertRebuildPriority(int priority)
{
    // Moves the library's 0, 1 and 2 up to 2, 3 and 4. A priority outside that range gives 0,
    // which no valid priority produces.
    return (priority >= 0 && priority <= 2) ? static_cast<unsigned char>(priority + 2) : 0;
}

// Stands in for the bay count when the enclosure reports none. An unlisted product gets 0, and
// updateControllerInfo then stores no disks for it.
int defaultBayCount(std::uint16_t productId)
{
    switch (productId) {
    case 0x200:
        return 4;
    case 0x201:
        return 6;
    case 0x202:
    case 0x203:
        return 8;
    default:
        return 0;
    }
}

int diskInterfaceCode(int interfaceType)
{
    if (interfaceType == 1)
        return RURIRER_INTERFACE_SATA;
    if (interfaceType == 2)
        return RURIRER_INTERFACE_SAS;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getDiskBusType Unknown type(%d)", interfaceType);
    return RURIRER_INTERFACE_UNKNOWN;
}

// The serial has to come out the same on each pass, because it is made afresh for every snapshot
// and also copied into the member disks. It therefore depends only on the LUN serial or, without
// one, on the enclosure serial and group id: "ABC" and group 3 give "ABC3".
QString raidSerialOf(const RAIDInfo &raid, const QString &enclosureSerial)
{
    const QByteArray source = raid.lunSerial.isEmpty() ? (enclosureSerial + QString::number(raid.id)).toUtf8()
                                                       : raid.lunSerial.toUtf8();
    const QByteArray hex = QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex();
    // A SHA-1 digest is 40 hex digits, of which the last 20 are kept.
    return QString::fromLatin1(hex.right(20));
}

// Translates one library disk into a port. It expects a zeroed port, since some fields are set
// only under a condition, and it leaves the group fields to updateControllerInfo, which knows the
// groups.
void fillDisk(_SATA_PORT &port, const DiskInfo &disk)
{
    QString model = disk.model;
    model.remove(QStringLiteral("--"));
    RuriRer::setText(port.model, sizeof port.model, model);
    RuriRer::setText(port.serial, sizeof port.serial, disk.serialNumber);
    RuriRer::setText(port.firmware, sizeof port.firmware, disk.firmwareVersion);
    port.capacity = ZELKRuriRerMan::byteto32MBUnit(disk.capacityBytes);
    // State and role overlap on bit 2 of the flags: 0x01 gives state 2 and role 2, 0x02 gives
    // state 1 and role 3, and 0x04 gives state 2 and role 3. Only disks in state 2 are later
    // matched to a group.
    port.state = (disk.flags & 0x01) || (disk.flags & 0x04) ? 2 : 1;
    port.linkSpeed = RuriRerUtils::getInstance()->sataPortSpeedToChar(QString::number(disk.linkSpeed));
    // Moves bit 6 of the flags to bit 0 and bit 3 to bit 1: flags 0x40 give 1, 0x08 give 2 and
    // 0x48 give 3.
    port.activity = static_cast<unsigned char>(((disk.flags >> 6) & 1) | (((disk.flags >> 3) & 1) << 1));
    port.role = (disk.flags & 0x02) || (disk.flags & 0x04) ? 3 : 2;
    std::uint16_t errors = 0;
    if ((disk.flags & 0x10) || disk.ioHealth == 3)
        errors |= 0x08;
    // An I/O health of 3 takes precedence over a health of 3: both together give 0x08 only. Health
    // 3 with flag 0x10 but another I/O health gives both bits, 0x48.
    if (disk.health == 3 && disk.ioHealth != 3)
        errors |= 0x40;
    port.errorBits = errors;
    port.smartWarning = disk.health == 2 ? 1 : 0;
    // Set explicitly because the zero left by memset would read as host disk 0.
    port.hostDiskNumber = -1;
    if (disk.mediaType == 2)
        port.mediaKind = model.startsWith(QLatin1String("KV"), Qt::CaseInsensitive)
            ? RURIRER_VENDOR_PRODUCT_VENDOR_SSD
            : RURIRER_VENDOR_PRODUCT_SSD;
    else
        port.mediaKind = RURIRER_VENDOR_PRODUCT_HDD;
    port.temperature = static_cast<std::uint32_t>(disk.temperature);
    port.interfaceType = diskInterfaceCode(disk.interfaceType);
    port.powerOnHours = disk.powerOnHours;
    port.nandWrites = static_cast<std::int32_t>(disk.ssdWearValueA & 0xffffffff);
    port.remainingLife = disk.ssdLifePercent;
    port.lifeSupported = disk.trimSupported ? 1 : 0;
    port.hostWrites = static_cast<std::uint64_t>(disk.ssdWearValueB);
    // Without the scan bit both fields stay zero. getDiskMediaPatrolPercentage tests the same bit
    // before it trusts scanProgress.
    if (port.activity & 0x01) {
        port.scanProgress = disk.badBlockScanPercent;
        port.scanResult = disk.badBlocks;
    }
}
} // namespace

/// Adds the host disk and its volumes to the snapshot's host tables (26 entries each at most).
void appendHostVolumes(_CONTROLLER_INFO &info, const QString &deviceId, int hostDisk)
{
    // A full disk table does not stop the function: the volumes below have their own counter and
    // limit and are still added while there is room.
    if (info.raidHostDiskCount >= 0 && info.raidHostDiskCount < RuriRer::kVolumeEntries)
        info.raidHostDisks[info.raidHostDiskCount++] = static_cast<unsigned char>(hostDisk);
    QStringList volumes;
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->getDiskMountVolumeNames(deviceId, static_cast<uchar>(hostDisk), volumes);
    for (const QString &entry : qAsConst(volumes)) {
        if (info.volumeCount < 0 || info.volumeCount >= RuriRer::kVolumeEntries)
            break;
        // value() gives an empty string for a field that is not there, so a short entry is stored
        // as an unmounted volume with an empty name instead of causing an index error.
        const QStringList fields = entry.split(QLatin1Char('|'));
        const int index = info.volumeCount;
        RuriRer::setText(info.volumeNames[index], RuriRer::kVolumeNameBytes, fields.value(2));
        const bool mounted = !fields.value(1).isEmpty();
        info.volumeMounted[index] = mounted ? 1 : 0;
        if (mounted)
            ++info.mountedCount;
        ++info.volumeCount;
    }
}

// Builds the record in a fixed order: the enclosure's own fields, the RAID groups, then the disks,
// which look up the slots and serials the groups were given. False may leave the record half
// filled, so a caller should use it only after true. The name is written only when the enclosure
// reports one.
bool ZELKRuriRerMan::updateControllerInfo(CTControllerRecord *record, zelkCTManager *client,
                                          const QString &interfaceName, QString *name)
{
    if (!client || !record) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateControllerInfo invalid parameters(%x)(%x)",
                    static_cast<unsigned>(reinterpret_cast<quintptr>(record)),
                    static_cast<unsigned>(reinterpret_cast<quintptr>(client)));
        return false;
    }
    _CONTROLLER_INFO &info = record->info;
    // Clears info alone. The firmware text lies outside it and is cleared further down, and from
    // here on the record's earlier snapshot is lost even if the request fails.
    std::memset(&info, 0, sizeof info);
    EnclosureInfo enclosure;
    const int result = client->getEnclosureInfo(enclosure);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::updateControllerInfo getEnclosureInformation failed(%d)",
                    result);
        return false;
    }
    if (enclosure.serialNumber.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateControllerInfo SN is empty");
        return false;
    }

    CTInterfaceIPInfo network;
    // Zeroed first, so that an interface the table does not know gives a zero address and not
    // stack contents.
    std::memset(&network, 0, sizeof network);
    CTManagerTables::instance().interfaceInfo(interfaceName, &network);
    std::memcpy(info.ipAddress, &network, sizeof network);
    info.productId = getProductIDbyName(enclosure.modelName);

    std::memset(record->firmwareVersion, 0, sizeof record->firmwareVersion);
    // Cut to 19 characters; an unknown version comes back empty and leaves the array zeroed. The
    // loop writes no terminator: the memset above supplies it, so the array must have more than 19
    // elements.
    const QString firmware = knownFirmwareVersion(enclosure.firmwareVersion).left(19);
    for (int i = 0; i < firmware.size(); ++i)
        record->firmwareVersion[i] = firmware.at(i).unicode();

    int bays = 0;
    // With product id 0 this whole block is skipped: the device id stays empty and bays stays 0,
    // so no disk is stored below, though the groups still are.
    if (info.productId != 0) {
        // The same 64-character cut is used to look up the previous record further down. The two
        // must agree, or a long serial would no longer find its record.
        RuriRer::setText(info.deviceId, sizeof info.deviceId, enclosure.serialNumber.left(64));
        info.diskListStyle = 1;
        info.enclosureKind = 1;
        info.healthMask = 119;
        info.diskPageFlags = 3;
        info.displayFlags = 255;
        info.controllerType = RURIRER_CONTROLLERTYPE_CONTROLLER;
        info.busType = getBusType(info.productId, interfaceName);
        // An unknown bus ends the whole snapshot, before a group or disk has been read into it.
        if (info.busType == RURIRER_BUS_UNKNOWN) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateControllerInfo UNKNOWN_BUS_TYPE");
            return false;
        }
        std::uint32_t capabilities = kBaseCapabilities;
        // Two fans turn 0x071FE97E into 0x071FE9FE, and three make it 0x075FE9FE. getSystemInfo
        // reads these bits to decide which fans to report.
        if (enclosure.fanRpm.size() >= 2)
            capabilities |= kCapSecondFan;
        if (enclosure.fanRpm.size() >= 3)
            capabilities |= kCapThirdFan;
        info.capabilities = capabilities;
        bays = enclosure.maxDiskNumber > 0 ? enclosure.maxDiskNumber : defaultBayCount(info.productId);
        info.bayCount = static_cast<std::uint16_t>(bays);
        if ((capabilities & (1u << kCapNaming)) && !enclosure.hostName.isEmpty()) {
            const QString kept = keepEnclosureName(info, enclosure.hostName);
            if (name)
                *name = kept;
        }
    }

    // RAID groups. A group numbered 1 to 8 takes the slot of its number; one the enclosure numbered higher
    // (it never numbers a group again, so the ninth made on it is 10 or more) takes a free slot, the one it
    // held before while that is free, and keeps its own number for the requests about it. A group is never
    // left out for what the program does not know of it (its disks would read as taken out of a group):
    // one whose status it does not know is shown of unknown state, and so is one whose id is no number (it
    // cannot be asked for anything by its id).
    auto numbered = [](const RAIDInfo &raid) { return raid.id >= 1 && raid.id <= 0xFFFF; };
    // The groups that have a slot by right: group 1 belongs in slot 0, and group kRaidSlots in the
    // last one.
    auto ownSlot = [](const RAIDInfo &raid) { return raid.id >= 1 && raid.id <= RuriRer::kRaidSlots; };
    QSet<int> claimed;
    // These slots are reserved before a higher-numbered group looks for one, because the list may
    // come in any order. With groups 10, 1 and 2, slots 0 and 1 are taken here, and group 10, if
    // it held none before, gets slot 2 and not slot 0.
    for (const RAIDInfo &raid : qAsConst(enclosure.raids)) {
        if (raid.status != 14 && ownSlot(raid))
            claimed.insert(raid.id - 1);
    }
    QHash<int, int> heldSlot; // a group numbered above the slots: the slot it held in the last record
    {
        auto before = std::make_unique<CTControllerRecord>();
        std::memset(before.get(), 0, sizeof *before);
        // Reads the record of the last pass for this serial. Without one no slot is held, and the
        // higher-numbered groups simply take the first free ones.
        if (CTManagerTables::instance().controller(enclosure.serialNumber.left(64), before.get())) {
            for (const RAIDInfo &raid : qAsConst(enclosure.raids)) {
                if (raid.status == 14 || !numbered(raid) || ownSlot(raid))
                    continue;
                for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
                    const _RAID_PORT &held = before->info.raidPorts[k];
                    // slotWord carries the group's own number, which identifies it across passes.
                    // If group 10 was in slot 3 and a group 4 has since appeared, slot 3 is
                    // already claimed and group 10 moves to a free one.
                    if (held.valid && held.slotWord == raid.id && !claimed.contains(k)) {
                        heldSlot.insert(raid.id, k);
                        claimed.insert(k);
                        break;
                    }
                }
            }
        }
    }
    QHash<int, int> slotOfId;
    for (const RAIDInfo &raid : qAsConst(enclosure.raids)) {
        // A pool without a LUN is no group the program uses; one whose id is no number has none the
        // library could find, and is shown all the same.
        if (raid.status == 14 && numbered(raid))
            continue;
        // A slot taken by number or from heldSlot is already in claimed, so that set is consulted
        // only in the search below, where index is still negative.
        int index = ownSlot(raid) ? raid.id - 1 : heldSlot.value(raid.id, -1);
        for (int free = 0; index < 0 && free < RuriRer::kRaidSlots; ++free) {
            if (!claimed.contains(free))
                index = free;
        }
        // The group is left out when each slot is claimed. It gets no entry in slotOfId, so its
        // disks are still stored, but without a group.
        if (index < 0) {
            logOnce(QStringLiteral("%1 full %2").arg(enclosure.serialNumber, raid.idText),
                    QStringLiteral("[RURIRer] ZELKRuriRerMan::updateControllerInfo no slot left for raid(%1)")
                        .arg(raid.idText)
                        .toUtf8());
            continue;
        }
        claimed.insert(index);
        // If two groups carry the same id, the first keeps the entry. The search for a disk's
        // group further down also stops at the first match.
        if (!slotOfId.contains(raid.id))
            slotOfId.insert(raid.id, index);
        _RAID_PORT slot;
        std::memset(&slot, 0, sizeof slot);
        slot.capacity = byteto32MBUnit(raid.lunBytes);
        slot.valid = 1;
        // The group's number, not its slot: group 10 in slot 2 has 10 here. 0 marks an id that is
        // no number, and it cannot match a group when the next pass looks for held slots.
        slot.slotWord = numbered(raid) ? static_cast<std::uint16_t>(raid.id) : 0;
        slot.status = numbered(raid) ? convertRAIDStatus(raid.status, raid.level)
                                     : static_cast<unsigned char>(RURIRER_RAIDSTATUS_UNKNOWN);
        if (slot.status == RURIRER_RAIDSTATUS_UNKNOWN) {
            const QString value = unknownValueOf(raid, numbered(raid));
            RuriRer::setUnknownStatusValue(slot, value);
            logOnce(
                QStringLiteral("%1 %2 %3").arg(enclosure.serialNumber, raid.idText, value),
                QStringLiteral("[RURIRer] ZELKRuriRerMan::updateControllerInfo raid(%1) of unknown state(%2)")
                    .arg(raid.idText, value)
                    .toUtf8());
        }
        slot.raidType = convertRAIDType(raid.level);
        slot.resyncPriority = convertRebuildPriority(raid.rebuildPriority);
        // Data disks go in before spares, so if the table fills up the spares are the ones cut.
        // Disk numbers start at 1 in the library and at 0 here, and the second value tells a data
        // disk (0) from a spare (1).
        for (int disk : raid.dataDisks) {
            if (slot.diskCount >= RuriRer::kRaidDiskEntries)
                break;
            slot.disks[slot.diskCount++] = _RAID_DISK { static_cast<unsigned char>(disk - 1), 0 };
        }
        for (int disk : raid.spareDisks) {
            if (slot.diskCount >= RuriRer::kRaidDiskEntries)
                break;
            slot.disks[slot.diskCount++] = _RAID_DISK { static_cast<unsigned char>(disk - 1), 1 };
        }
        // A negative progress is stored as 0, so readers need no test for it.
        slot.progress = raid.progress > 0 ? static_cast<std::int32_t>(raid.progress) : 0;
        slot.overProvisioning = raid.overProvisioning > 0 ? raid.overProvisioning : 0;
        slot.groupValue = raid.mismatchCount;

        const int hostDisk = RuriRerUtils::getInstance()->getDiskNumber(raid.nguid);
        // Stored even when it is -1: ejectDevice relies on that value to pass over groups without
        // a disk on this host.
        slot.hostDiskNumber = hostDisk;
        if (hostDisk != -1) {
            int state = 0;
            unsigned long long used = 0;
            RuriRerUtils::getInstance()->getDiskInformation(hostDisk, state, used);
            slot.hostDiskState = state;
            slot.hostDiskUsed = used;
            // Volumes are listed only for a host disk in state 1; otherwise only its number, state
            // and used space are recorded.
            if (state == 1)
                appendHostVolumes(info, enclosure.serialNumber, hostDisk);
        }
        // Has to be set before the disk pass, which copies it into each member's ownerSerial.
        RuriRer::setText(slot.serial, sizeof slot.serial, raidSerialOf(raid, enclosure.serialNumber));
        info.raidPorts[index] = slot;
    }

    // Disks.
    const int slotCount = std::min(bays, RuriRer::kDiskSlots);
    for (const DiskInfo &disk : qAsConst(enclosure.disks)) {
        // This check keeps the index slot - 1 inside sataPorts: slots start at 1 and may not
        // exceed the smaller of the bay count and the table size. A disk without a serial number
        // is left out, so its bay reads as empty.
        if (disk.slot < 1 || disk.serialNumber.isEmpty() || disk.slot > slotCount)
            continue;
        _SATA_PORT port;
        std::memset(&port, 0, sizeof port);
        fillDisk(port, disk);
        const int group = slotOfId.value(disk.raidId, -1);
        if (port.state == 2 && group >= 0 && info.raidPorts[group].valid) {
            const auto raid = std::find_if(enclosure.raids.cbegin(), enclosure.raids.cend(),
                                           [&](const RAIDInfo &r) { return r.id == disk.raidId; });
            // The disk's raidId alone is not enough: the group has to list the slot as well. A
            // data disk counts directly, a spare only if its own flag 0x04 is also set. A disk
            // failing this is still stored, without an owner.
            if (raid != enclosure.raids.cend()
                && (raid->dataDisks.contains(disk.slot)
                    || ((disk.flags & 0x04) && raid->spareDisks.contains(disk.slot)))) {
                _RAID_PORT &slot = info.raidPorts[group];
                port.raidIndex = static_cast<unsigned char>(group);
                // Copies the whole destination length, so the serial field of a RAID slot must be
                // at least as long as ownerSerial.
                std::memcpy(port.ownerSerial, slot.serial, sizeof port.ownerSerial);
                // The position is the count before this disk is added: the first member found gets
                // 0. Positions thus follow the order of the enclosure's disk list, not of
                // dataDisks. Once the member table is full, a disk still gets its owner but no
                // entry.
                port.memberPosition = slot.memberCount;
                if (slot.memberCount < RuriRer::kRaidMembers) {
                    _RAID_MEMBER &member = slot.members[slot.memberCount];
                    member.present = 1;
                    member.port = static_cast<unsigned char>(disk.slot - 1);
                    member.capacity = port.capacity;
                    ++slot.memberCount;
                }
            }
        }
        info.sataPorts[disk.slot - 1] = port;
    }

    // S.M.A.R.T. polling time.
    info.smartPollingTime = 5;
    int minutes = 0;
    const int interval = client->getEnclosureSmartIntervalTime(minutes);
    // A failed interval request does not fail the snapshot: the value kept by the base class for
    // this serial is used instead.
    if (interval == zelkCTManager::Success) {
        info.smartPollingTime = minutes;
    } else {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::updateControllerInfo getEnclosureSmartIntervalTime(%d) failed",
                    interval);
        info.smartPollingTime
            = static_cast<std::int32_t>(RuriRerManBase::getDeviceSMARTPollingTime(enclosure.serialNumber));
    }
    return true;
}

// Asks the enclosure anew, unlike the port getters below, which read the stored record. It fills a
// private record and copies it out only on success, so a half-built snapshot never reaches the
// caller.
bool ZELKRuriRerMan::getControllerInfo(_CONTROLLER_INFO *info)
{
    if (!m_client || !info)
        return false;
    auto fresh = std::make_unique<CTControllerRecord>();
    std::memset(fresh.get(), 0, sizeof *fresh);
    if (!updateControllerInfo(fresh.get(), m_client, m_interfaceName)) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getControllerInfo failed");
        return false;
    }
    std::memcpy(info, &fresh->info, sizeof *info);
    return true;
}

// Copies one port from the stored record. True means that the record could be read, not that a
// disk is there: updateControllerInfo leaves an empty bay zeroed. On false, info is untouched.
bool ZELKRuriRerMan::getSataPortInfo(unsigned char port, _SATA_PORT *info)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!info || port >= RuriRer::kDiskSlots || !record(stored.get()))
        return false;
    *info = stored->info.sataPorts[port];
    return true;
}

// The index is a slot, which differs from the group's number for groups numbered above the slots.
// The caller has to check valid, as a free slot is returned as well.
bool ZELKRuriRerMan::getRaidPortInfo(unsigned char raidIndex, _RAID_PORT *info)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!info || raidIndex >= RuriRer::kRaidSlots || !record(stored.get()))
        return false;
    *info = stored->info.raidPorts[raidIndex];
    return true;
}

bool ZELKRuriRerMan::getDiskTemperature(unsigned char port, unsigned int *celsius)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (port >= RuriRer::kDiskSlots || !record(stored.get()))
        return false;
    const _SATA_PORT &disk = stored->info.sataPorts[port];
    if (!RuriRer::isDiskPresent(disk.state))
        return false;
    // celsius may be null, which makes the call a plain test for a disk in that port.
    if (celsius)
        *celsius = disk.temperature;
    return true;
}

int ZELKRuriRerMan::getDiskMediaPatrolPercentage(unsigned int port)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (port >= RuriRer::kDiskSlots || !record(stored.get()))
        return 0;
    const _SATA_PORT &disk = stored->info.sataPorts[port];
    // 0 is returned for a bad port, an unreadable record and a disk that is not being scanned, as
    // well as for a scan at its start.
    return (disk.activity & 0x01) ? disk.scanProgress : 0;
}

int ZELKRuriRerMan::getRaidPercentage(unsigned char raidIndex)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (raidIndex >= RuriRer::kRaidSlots || !record(stored.get()))
        return 0;
    const _RAID_PORT &slot = stored->info.raidPorts[raidIndex];
    // Only these states carry a progress worth showing. In the others slot.progress may still hold
    // a number from the enclosure, and it is reported as 0.
    switch (slot.status) {
    case 2:
    case 4:
    case 7:
    case 9:
    case 10:
        return slot.progress;
    default:
        return 0;
    }
}

// Queries the enclosure directly, so the answer does not depend on the stored record. The port
// counts from 0 and the library's disks from 1. With a null info the call only tells whether the
// disk can be read.
bool ZELKRuriRerMan::getDiskSmartInfo(unsigned char port, _SMART_INFO *info)
{
    QList<SMARTAttrInfo> attributes;
    if (!m_client || m_client->getDiskSMARTInfo(port + 1, attributes) != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getDiskSmartInfo invalid portId(%d)", port);
        return false;
    }
    if (!info)
        return true;
    // Advances only for attributes that exist, so the table is filled without gaps. Entries after
    // the last one are not written, and the caller should pass a zeroed table to recognise the
    // end.
    int entry = 0;
    for (const SMARTAttrInfo &attribute : qAsConst(attributes)) {
        if (!attribute.exists)
            continue;
        if (entry >= RuriRer::kSmartAttributes)
            break; // the table holds 30 attributes
        _SMART_ATTRIBUTE &out = info->attributes[entry++];
        out.id = static_cast<unsigned char>(attribute.id);
        out.flags = static_cast<std::uint16_t>(attribute.health);
        out.current = static_cast<unsigned char>(attribute.value);
        out.worst = static_cast<unsigned char>(attribute.worst);
        out.threshold = static_cast<unsigned char>(attribute.threshold);
        // The raw value is stored lowest byte first in six bytes: 300 (0x012C) gives raw[0] = 0x2C
        // and raw[1] = 0x01. The loop ends once nothing is left, leaving the higher bytes as they
        // were. A negative value counts as 0.
        quint64 raw = attribute.rawValue > 0 ? static_cast<quint64>(attribute.rawValue) : 0;
        for (int byte = 0; raw != 0 && byte < 6; ++byte, raw >>= 8)
            out.raw[byte] = static_cast<unsigned char>(raw & 0xff);
    }
    return true;
}

namespace {
// Gives the status, speed and temperature numbers set here a starting value of -1, so that a field
// the library does not fill cannot pass for a reading of 0.
EnclosureHealthInfo blankHealth()
{
    EnclosureHealthInfo health;
    health.cpuTemperature = health.systemTemperature = health.systemTempWarn = health.systemTempError = -1;
    health.diskTempWarn = health.diskTempError = -1;
    health.cpuFanStatus = health.cpuFanRpm = health.powerStatus = health.powerTemperature = -1;
    health.powerFanStatus = health.powerFanRpm = -1;
    return health;
}

// Takes no lock itself. m_vendorLimits is shared between getSystemInfo, getVendorLimitInfo and
// getTemperatureAlertValue, and each of them holds m_limitsMutex around this call.
void storeLimits(_RURIRER_VENDOR_LIMITS &limits, const EnclosureHealthInfo &health)
{
    limits.temperatureAlert = static_cast<unsigned char>(health.systemTempWarn);
    limits.temperatureUpper = static_cast<unsigned char>(health.systemTempError);
    limits.temperatureThird = static_cast<unsigned char>(health.diskTempWarn);
}
} // namespace

bool ZELKRuriRerMan::getSystemInfo(_RURIRER_SYSTEM_INFO *info)
{
    // Refuses before any request is made while the manager is not ready or a firmware update is
    // running.
    if (m_initState != RURIRER_INIT_STATE_READY || m_firmwareUpdating.load() || !info)
        return false;
    if (!m_client) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getSystemInfo !checkIsAlive");
        return false;
    }
    if (!checkIsAlive(kAliveMs)) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getSystemInfo !checkIsAlive");
        return false;
    }
    auto stored = std::make_unique<CTControllerRecord>();
    if (!record(stored.get()))
        return false;
    EnclosureHealthInfo health = blankHealth();
    const int result = m_client->getEnclosureHealthInfo(health);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getSystemInfo failed(%d)", result);
        return false;
    }
    // Cleared only after the last step that can fail, so a false return leaves the caller's info
    // as it was.
    std::memset(info, 0, sizeof *info);
    info->valid = 1;
    {
        // The inner block ends the lock right after the copy, so that it is not held during the
        // fan mode request further down.
        QMutexLocker lock(&m_limitsMutex);
        storeLimits(m_vendorLimits, health);
    }
    const std::uint32_t capabilities = stored->info.capabilities;
    // Fan i: its capability bit, its fault bit and its speed word (the record has room for three).
    struct FanSlot
    {
        std::uint32_t capability;
        std::uint32_t fault;
    };
    // Fan 0 has capability 0, which means it is reported without a check. The other two need bits
    // 7 and 22, which updateControllerInfo sets from the fan count. The fault bits are 0, 3 and 4,
    // because 1 and 2 belong to the temperature.
    const FanSlot fans[3] = { { 0, 1u << 0 }, { 1u << 7, 1u << 3 }, { 1u << 22, 1u << 4 } };
    for (int i = 0; i < health.fanRpm.size() && i < 3; ++i) {
        if (fans[i].capability && !(capabilities & fans[i].capability))
            continue;
        // Status -2 marks a failed fan: its fault bit is set and its speed stays 0. If the status
        // list is shorter than the speed list, the speed is reported as it is.
        if (i < health.fanStatus.size() && health.fanStatus.at(i) == -2)
            info->faultBits |= fans[i].fault;
        else
            info->fanSpeeds[i] = health.fanRpm.at(i);
    }
    if (capabilities & (1u << kCapCpuFan)) {
        if (health.cpuFanStatus == -2)
            info->faultBits |= 1u << 15;
        else
            info->cpuFanSpeed = health.cpuFanRpm;
    }
    info->temperature = static_cast<unsigned char>(health.systemTemperature);
    // At most one of the two bits is set, and a temperature equal to a limit does not exceed it.
    // With a warning at 50 and an error at 60, 55 and 60 set bit 2, 61 sets bit 1, and 50 sets
    // neither.
    if (health.systemTemperature > health.systemTempError)
        info->faultBits |= 1u << 1;
    else if (health.systemTemperature > health.systemTempWarn)
        info->faultBits |= 1u << 2;
    RURIRER_FAN_MODE mode = RURIRER_FAN_MODE_NONE;
    // A failure here is only logged: the rest of the information stays valid, and the mode is
    // given as RURIRER_FAN_MODE_NONE.
    if (!getEnclosureFanMode(mode))
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::getSystemInfo getEnclosureFanMode failed");
    info->fanMode = mode;
    return true;
}

bool ZELKRuriRerMan::getEnclosureFanMode(RURIRER_FAN_MODE &mode)
{
    // Set first, so the caller has a defined mode even after a false return. A value outside 0 to
    // 3 also leaves it so, but with true, because the enclosure did answer.
    mode = RURIRER_FAN_MODE_NONE;
    if (!m_client || !recordWithCapability(kCapFanMode))
        return false;
    int value = -1;
    const int result = m_client->getEnclosureFanSpeedMode(value);
    if (result != zelkCTManager::Success) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::getEnclosureFanMode getEnclosureFanSpeedMode failed(%d)",
                    result);
        return false;
    }
    switch (value) {
    case 0:
        mode = RURIRER_FAN_MODE_AUTO;
        break;
    case 1:
        mode = RURIRER_FAN_MODE_LOW;
        break;
    case 2:
        mode = RURIRER_FAN_MODE_MEDIUM;
        break;
    case 3:
        mode = RURIRER_FAN_MODE_HIGH;
        break;
    default:
        break;
    }
    return true;
}

bool ZELKRuriRerMan::getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits)
{
    if (!limits)
        return false;
    {
        QMutexLocker lock(&m_limitsMutex);
        // An alert limit of 0 means that no limits have been loaded yet. Once they are, the cached
        // copy is returned without asking the enclosure.
        if (m_vendorLimits.temperatureAlert != 0) {
            *limits = m_vendorLimits;
            return true;
        }
    }
    // The request runs outside the lock, so other threads can use the limits while the enclosure
    // answers. The lock is taken again only to store and copy them.
    EnclosureHealthInfo health = blankHealth();
    if (m_client && m_client->getEnclosureHealthInfo(health) == zelkCTManager::Success) {
        QMutexLocker lock(&m_limitsMutex);
        storeLimits(m_vendorLimits, health);
        *limits = m_vendorLimits;
    }
    return true;
}

// Always asks the enclosure and refreshes the cached limits on the way. A warning limit of 0 or
// less, including the -1 of an unset field, counts as a failure and leaves both the cache and
// celsius unchanged.
bool ZELKRuriRerMan::getTemperatureAlertValue(unsigned char &celsius)
{
    EnclosureHealthInfo health = blankHealth();
    if (!m_client || m_client->getEnclosureHealthInfo(health) != zelkCTManager::Success
        || health.systemTempWarn <= 0)
        return false;
    QMutexLocker lock(&m_limitsMutex);
    storeLimits(m_vendorLimits, health);
    celsius = m_vendorLimits.temperatureAlert;
    return true;
}

// The default covers 0x203 and also each id that is not listed. A caller that must not name a
// foreign product has to check the id first, as getProductName does.
QString ZELKRuriRerMan::modelNameOf(std::uint16_t productId)
{
    switch (productId) {
    case 0x200:
        return QStringLiteral("KV-514CT");
    case 0x201:
        return QStringLiteral("KV-516CT");
    case 0x202:
        return QStringLiteral("KV-518CT");
    default:
        return QStringLiteral("KV-518DT");
    }
}

QString ZELKRuriRerMan::getModelName()
{
    return modelNameOf(m_productId);
}

QString ZELKRuriRerMan::getProductName()
{
    return RuriRer::isControllerEnclosureProduct(m_productId) ? modelNameOf(m_productId) : QString();
}

// Prefers the name set by setEnclosureName and falls back to the product name, which is empty for
// a product that is no controller enclosure.
QString ZELKRuriRerMan::getEnclosureName()
{
    const QString stored = name();
    if (!stored.isEmpty())
        return stored;
    return getProductName();
}

QString ZELKRuriRerMan::getDiskIconPath(int, bool highlighted, DISK_STATUS_ICON icon)
{
    if (!RuriRer::isControllerEnclosureProduct(m_productId))
        return QString();
    // Product 0x200 has its own set of images; the other controller enclosures share the second
    // set.
    const bool small = m_productId == 0x200;
    const QString suffix = highlighted ? QStringLiteral("_h.png") : QStringLiteral(".png");
    switch (icon) {
    case DISK_STATUS_ICON_NO_DISK:
        // The empty-bay images carry their full file name and ignore highlighted. The other cases
        // add the suffix: a normal disk, highlighted, on product 0x200 gives
        // ":/images/ic_left_disk_n_h.png".
        return small ? QStringLiteral(":/images/ic_left_no_disk_n.png")
                     : QStringLiteral(":/images/ic_left_KL-E600S_no.png");
    case DISK_STATUS_ICON_NORMAL:
        return (small ? QStringLiteral(":/images/ic_left_disk_n")
                      : QStringLiteral(":/images/ic_left_KL-E600S_n"))
            + suffix;
    case DISK_STATUS_ICON_WARNING:
        return (small ? QStringLiteral(":/images/ic_left_disk_w")
                      : QStringLiteral(":/images/ic_left_KL-E600S_w"))
            + suffix;
    case DISK_STATUS_ICON_ERROR:
        return (small ? QStringLiteral(":/images/ic_left_disk_e")
                      : QStringLiteral(":/images/ic_left_KL-E600S_e"))
            + suffix;
    default:
        return QString();
    }
}
