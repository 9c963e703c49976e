// getEnclosureInfo: the enclosure, its disks and RAID groups as the application sees them.

#include "CtLog.h"
#include "smart.h"
#include "zelkCTManager.h"

#include <algorithm>

namespace {

int speedOf(const QString &text, int fallback)
{
    QString upper = text.toUpper();
    if (upper.contains(QLatin1String("GBPS"))) {
        upper.remove(QLatin1String("GBPS"));
        bool ok = false;
        const int value = upper.trimmed().toInt(&ok);
        return ok ? value : 0;
    }
    return upper == QLatin1String("NONE") ? -2 : fallback;
}

int slotOf(QString text)
{
    text.remove(QLatin1Char(':'));
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

/// A disk's model as its maker's name and its model number, which may begin with that name already
/// ("ZELK" and "ZELK HDD H8"): the name is not given twice.
QString diskModel(const QString &vendor, const QString &modelNumber)
{
    const QString maker = vendor.trimmed();
    const QString number = modelNumber.trimmed();
    const bool named = maker.isEmpty()
        || (number.startsWith(maker, Qt::CaseInsensitive)
            && (number.size() == maker.size() || number.at(maker.size()).isSpace()));
    return named ? number : maker + QLatin1Char(' ') + number;
}

int statusFlags(int hdStatus)
{
    switch (hdStatus) {
    case 6:
        return DiskInfo::StatusBit6;
    case -9:
        return DiskInfo::StatusMinus9;
    case -6:
        return DiskInfo::StatusMinus6;
    case -5:
        return DiskInfo::StatusMinus5;
    default:
        return 0;
    }
}

int raidStatusOf(int enclosureStatus)
{
    switch (enclosureStatus) {
    case 0:
        return 0;
    case 15:
        return 1;
    case 6:
        return 2;
    case 19:
        return 3;
    case 18:
    case 20:
        return 4;
    case 17:
        return 5;
    case 3:
        return 6;
    case 56:
        return 7;
    case -7:
        return 8;
    case 16:
        return 9;
    case 1:
        return 10;
    case 4:
        return 11;
    case 5:
        return 12;
    case -5:
        return 13;
    case 30:
    case -4:
    case -6:
    case -8:
    case -9:
        return 17;
    case -2:
        return 18;
    default:
        return 19;
    }
}

int rebuildPriorityOf(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("LOW"))
        return 0;
    if (upper == QLatin1String("HIGH"))
        return 2;
    return 1;
}

/// Disk numbers of a comma-separated list. Empty items name no disk: they are
/// skipped, so a stray comma cannot mark the disk in slot 0.
QList<int> diskNumbers(const QString &list)
{
    QList<int> numbers;
    if (list.isEmpty())
        return numbers;
    for (const QString &part : list.split(QLatin1Char(','))) {
        if (part.trimmed().isEmpty())
            continue;
        numbers.append(slotOf(part));
    }
    return numbers;
}

void markDisks(QList<DiskInfo> &disks, const QList<int> &numbers, int flag, int raidId)
{
    for (int number : numbers) {
        for (DiskInfo &disk : disks) {
            if (disk.slot == number) {
                disk.flags |= flag;
                disk.raidId = raidId;
                break;
            }
        }
    }
}

/// Whether two reads of the enclosure's page list the same disks in the same states and the same groups
/// over the same disks: what the queries between them read belongs to one state of the enclosure.
bool sameLayout(const QEnclosureInfo &a, const QEnclosureInfo &b)
{
    auto sameDisk = [](const QDiskInfo &x, const QDiskInfo &y) {
        return x.hdNo == y.hdNo && x.hddType == y.hddType && x.vendorName == y.vendorName
            && x.hdModelNumber == y.hdModelNumber && x.capacityBytes == y.capacityBytes
            && x.hdStatus == y.hdStatus && x.hdGlobalSpare == y.hdGlobalSpare && x.scanstatus == y.scanstatus;
    };
    auto sameGroup = [](const QEnclosureRaidInfo &x, const QEnclosureRaidInfo &y) {
        return x.raidIDText == y.raidIDText && x.raidLevel == y.raidLevel && x.pdList == y.pdList
            && x.spareHdList == y.spareHdList;
    };
    return std::equal(a.disks.cbegin(), a.disks.cend(), b.disks.cbegin(), b.disks.cend(), sameDisk)
        && std::equal(a.raids.cbegin(), a.raids.cend(), b.raids.cbegin(), b.raids.cend(), sameGroup);
}

} // namespace

// The record is whole or not given: a disk, group or value whose own query failed is not known, which is
// not the same as not there (a disk without its serial would read as one that left its bay). So the first
// failed query fails the read, and the caller keeps what it knew; only the answers themselves say a bay
// is empty or a group has no volume. Each query waits the read time-out, not an operation's minute: a
// slow enclosure is read again on the next look. The disks and groups are many queries: where the
// enclosure changed between them (a disk came or went, a rebuild ended), the record would be torn in
// two, so the page is read once more at the end and the whole read made again until both agree.
int zelkCTManager::getEnclosureInfo(EnclosureInfo &info)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    const ReadTimeoutScope quickReads(this);
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        EnclosureInfo read;
        QEnclosureInfo first;
        int result = readEnclosureRecord(read, first);
        if (result != Success)
            return result;
        QEnclosureInfo after;
        result = getEnclosureInformation(after, true);
        if (result != Success)
            return result;
        if (sameLayout(first, after)) {
            info = read;
            return Success;
        }
        qCDebug(lcCtClient) << "the enclosure changed while it was read; read again";
    }
    return UnexpectedReply;
}

int zelkCTManager::readEnclosureRecord(EnclosureInfo &info, QEnclosureInfo &enclosure)
{
    int unread = Success;
    auto readOk = [&unread](int result) {
        if (result != Success && unread == Success)
            unread = result;
        return result == Success;
    };
    int result = getEnclosureInformation(enclosure, true);
    if (result != Success)
        return result;
    int count = 0;
    getEnclosureMaxDiskNum(count);

    info.hostName = enclosure.hostname;
    info.modelName = enclosure.model.displayModelName;
    info.serialNumber = enclosure.serialNum;
    info.firmwareVersion = enclosure.version + QLatin1Char('.') + QString::number(enclosure.number);
    info.maxDiskNumber = count;
    info.reservedCount = 1;
    info.systemTemperature = enclosure.systemTemp;
    info.systemTempWarn = enclosure.sysTempWarnT;
    info.systemTempError = enclosure.sysTempErrT;
    for (int fan = 0; fan < qMin(enclosure.fanCount, 4); ++fan) {
        info.fanStatus.append(enclosure.fanStatus[fan]);
        info.fanRpm.append(enclosure.fanRPM[fan]);
    }
    info.cpuFanStatus = enclosure.cpuFanStatus1;
    info.cpuFanRpm = enclosure.cpuFanRPM1;
    info.powerStatus = enclosure.power1Status;
    info.powerFanStatus = enclosure.powerFanStatus1;
    info.powerTemperature = enclosure.power1Temp;

    for (const QDiskInfo &row : qAsConst(enclosure.disks)) {
        if (row.hddType.isEmpty())
            continue;
        DiskInfo disk;
        disk.slot = slotOf(row.hdNo);
        disk.model = diskModel(row.vendorName, row.hdModelNumber);
        QDiskDeviceInfo device;
        if (readOk(getDiskInformation(disk.slot, device))) {
            disk.serialNumber = device.serial;
            disk.firmwareVersion = device.firmVersion;
        }
        disk.capacityBytes = row.capacityBytes;
        disk.linkSpeed = speedOf(row.hdSpeed, disk.linkSpeed);
        disk.maxLinkSpeed = speedOf(row.hdMaxspeed, disk.maxLinkSpeed);
        const QString media = row.hddType.toUpper();
        disk.mediaType = media == QLatin1String("HDD") ? 1 : media == QLatin1String("SSD") ? 2 : 0;
        disk.temperature = row.hdTemp;
        const QString bus = row.pdType.toUpper();
        disk.interfaceType = bus == QLatin1String("SATA") ? 1 : bus == QLatin1String("SAS") ? 2 : 0;
        if (row.hdGlobalSpare == 1)
            disk.flags |= DiskInfo::GlobalSpare;
        disk.flags |= statusFlags(row.hdStatus);

        QSMARTDiskHealth health;
        if (readOk(getDiskInHealth(disk.slot, health))) {
            disk.health = getHealthFromStr(health.sumHealth);
            disk.ioHealth = getHealthFromStr(health.ioHealth);
            disk.smartHealth = getHealthFromStr(health.smartHealth);
            disk.temperatureHealth = getHealthFromStr(health.tempHealth);
            disk.ssdLifeSupported = health.ssdLiftSupport == 1;
            disk.ssdLifePercent = health.ssdLiftPercentage;
            disk.powerOnHours = health.powerOnHours;
        }
        disk.ercSupported = row.hdCapabilityErc == 1;
        disk.trimSupported = row.hdCapabilityTrim == 1;
        disk.badBlockScanning = row.scanstatus == 1;
        if (disk.badBlockScanning)
            disk.flags |= DiskInfo::BadBlockScan;
        disk.badBlockScanPercent = row.percent;
        disk.badBlocks = row.badblocks;

        QDiskSMARTInfo smart;
        const bool smartRead = readOk(getDiskSMARTInformation(disk.slot, smart));
        smart.model = disk.model;
        smart.isSsd = disk.mediaType == 2;
        if (smartRead) {
            SMART::CheckSsdSupport(smart);
            disk.ssdWearValueB = smart.hostWritesGiB;
            disk.ssdWearValueA = smart.nandWritesGiB;
        }
        info.disks.append(disk);
        if (unread != Success)
            return unread;
    }
    if (enclosure.raids.isEmpty())
        return Success;

    // Only what the enclosure presents of a group's volume tells whether it is presented.
    QList<nvmeSubsysInfo> subsystems;
    if (!readOk(nvmetGetSubsysInfoList(subsystems)))
        return unread;
    QList<QLUNListInfo> luns;
    int lunError = 0;
    if (!readOk(getLUNList(luns, lunError)))
        return unread;

    for (const QEnclosureRaidInfo &group : qAsConst(enclosure.raids)) {
        RAIDInfo raid;
        raid.id = group.raidID;
        raid.idText = group.raidIDText;
        raid.dataDisks = diskNumbers(group.pdList);
        markDisks(info.disks, raid.dataDisks, DiskInfo::DataDisk, raid.id);
        raid.spareDisks = diskNumbers(group.spareHdList);
        markDisks(info.disks, raid.spareDisks, DiskInfo::GroupSpare, raid.id);
        raid.level = (group.raidLevel == 1 && raid.dataDisks.size() == 1) ? -2 : group.raidLevel;

        QRAIDInfo details;
        if (!readOk(getRAIDInformation(raid.id, details)))
            return unread;
        raid.rebuildPriority = rebuildPriorityOf(details.syncSpeedMinStr);
        raid.status = raidStatusOf(details.status);
        raid.statusText = details.statusText;
        raid.overProvisioning = details.overProvisioning.trimmed().toInt();
        raid.progress = float(int(getProgressFromStr(details.progress)));
        raid.smartRebuild = details.smartRebuild == 1;
        raid.mismatchCount = details.mismatchCnt;

        const QLUNListInfo *lunRow = nullptr;
        for (const QLUNListInfo &row : qAsConst(luns)) {
            if (row.poolID == raid.id) {
                lunRow = &row;
                break;
            }
        }
        if (!lunRow) {
            raid.status = 14;
        } else {
            QLUNInfo lun;
            if (!readOk(getLUNInfo(lunRow->LUNIndex, lun)))
                return unread;
            raid.lunBytes = lun.capacityBytes;
            raid.lunSerial = lun.LUNSerialNum;
            bool presented = false;
            for (const nvmeSubsysInfo &subsystem : qAsConst(subsystems)) {
                for (const nvmeNSInfo &ns : subsystem.nsList) {
                    if (ns.devicePath == lun.LUNPath) {
                        raid.nguid = ns.deviceNguid;
                        presented = true;
                        break;
                    }
                }
                if (presented)
                    break;
            }
            if (presented && lun.LUNStatus == -1)
                raid.status = 17;
            else if (!presented && raid.status != 18)
                raid.status = 15;
        }
        info.raids.append(raid);
    }
    return Success;
}
