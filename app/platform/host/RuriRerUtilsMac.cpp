/*
 * Answers questions about host disks by combining the disks and partitions of sysfs with the mount
 * table. Volume listing and disk state share one pattern: look at a disk's own devices, then
 * recurse into the devices stacked on them, with a depth count to end the walk. The enclosure
 * lookups instead scan NVMe controllers and SCSI disks by model text and build an identifier for
 * each match. Nothing is cached between calls, so each answer reflects the host at that moment.
 */
#include "RuriRerUtilsMac.h"

#include "BridgeModels.h"
#include "DiskNumbering.h"
#include "HostLog.h"
#include "HostRoot.h"
#include "MountTable.h"
#include "SysfsDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace HostPlatform;

namespace {

// Stacked devices (LUKS, LVM, md) form a shallow tree; the limit only guards against a looping fixture.
constexpr int kMaxStackDepth = 8;

// The match is exact and case-sensitive. A hidden volume is left out of volume lists and cannot
// make a disk usable, but its used bytes still count and it still marks the disk as partitioned.
bool isHiddenVolumeName(const QString &name)
{
    return name == QLatin1String("EFI") || name == QLatin1String("Boot OS X");
}

// Lists the named volumes of the device itself first, then those of its stacked devices, depth
// first. Callers that take only the first entry rely on this order.
QList<MacVolumeInfo> volumeInfosOf(const QString &prefix, int depth)
{
    QList<MacVolumeInfo> volumes;
    int diskNumber = 0;
    int partition = 0;
    BlockDisk disk;
    // The order of the tests matters: the disk lookup needs the number that parsing fills in. A
    // bad name, an absent disk or too deep a stack gives an empty list, not an error.
    if (depth > kMaxStackDepth || !DiskNumbering::parseBsdName(prefix, &diskNumber, &partition)
        || !SysfsDevices::diskByNumber(diskNumber, &disk))
        return volumes;

    const QList<MountEntry> mounts = MountTable::read();
    QStringList stacked;
    for (const BlockPartition &device : disk.devices()) {
        const QString bsdName = DiskNumbering::bsdName(diskNumber, device.number);
        // The walk covers the whole disk, so a prefix naming one partition, such as "disk3s1", has
        // to drop its siblings here, along with anything stacked on them.
        if (!DiskNumbering::belongsTo(bsdName, prefix))
            continue;
        const VolumeFacts facts = MountTable::factsOf(device.name, device.devNumber, mounts);
        const QString name = facts.volumeName(device.name);
        if (!name.isEmpty() && !isHiddenVolumeName(name))
            volumes.append({ bsdName, name, facts.mountPoint, facts.fsType });
        // Holders are collected even from a device with no volume name, since a LUKS or LVM
        // partition may show its volumes only on the stacked device. A holder spanning two
        // partitions of this disk is kept once, so its volumes are not listed twice.
        for (const QString &holder : SysfsDevices::holdersOf(device.sysPath)) {
            if (!stacked.contains(holder))
                stacked.append(holder);
        }
    }
    // The volumes of stacked devices belong to this disk as an APFS container's do on macOS.
    for (const QString &holder : stacked) {
        const int holderNumber = DiskNumbering::numberOf(holder);
        // The holder is passed as a whole disk, so its partitions are searched too.
        if (holderNumber >= 0)
            volumes += volumeInfosOf(DiskNumbering::bsdName(holderNumber), depth + 1);
    }
    return volumes;
}

// Returns the state of this disk and adds to usedBytes without resetting it, so that the recursion
// can sum into one total. The outermost caller must zero it first.
int diskInformation(int diskNumber, unsigned long long &usedBytes, int depth)
{
    BlockDisk disk;
    if (depth > kMaxStackDepth || !SysfsDevices::diskByNumber(diskNumber, &disk))
        return 0;
    qCDebug(lcHostDiskReads) << "[getDiskInformation]" << DiskNumbering::bsdName(diskNumber) << disk.name;

    const QList<MountEntry> mounts = MountTable::read();
    bool partitioned = !disk.partitions.isEmpty();
    bool usable = false;
    for (const BlockPartition &device : disk.devices()) {
        const VolumeFacts facts = MountTable::factsOf(device.name, device.devNumber, mounts);
        if (facts.isVolume()) {
            // A file system written straight onto the disk, without a partition table, counts as
            // partitioned too.
            partitioned = true;
            const QString name = facts.volumeName(device.name);
            if (!name.isEmpty() && !isHiddenVolumeName(name))
                usable = true;
        }
        // factsOf() gives one mount point per device, so a file system mounted twice counts once.
        usedBytes += MountTable::usedBytes(facts.mountPoint);
    }

    const QStringList stacked = disk.holders();
    bool stackFound = false;
    for (const QString &holder : stacked) {
        const int holderNumber = DiskNumbering::numberOf(holder);
        if (holderNumber < 0)
            continue;
        stackFound = true;
        // Only the bytes of the nested call matter. Its state is dropped because a stacked device
        // alone already makes this disk state 1, even if nothing on it is mounted.
        diskInformation(holderNumber, usedBytes, depth + 1);
    }
    if (stackFound)
        return 1;
    // For example, a disk whose sole partition is named "EFI" gives 2, one that also has a volume
    // named "Data" gives 1, and a blank disk gives 0.
    return usable ? 1 : partitioned ? 2 : 0;
}

} // namespace

QList<MacVolumeInfo> RuriRerUtilsMac::controllerVolumeInfos(int diskNumber)
{
    return volumeInfos(DiskNumbering::bsdName(diskNumber));
}

QList<MacVolumeInfo> RuriRerUtilsMac::volumeInfos(const QString &bsdName)
{
    return volumeInfosOf(bsdName, 0);
}

QString RuriRerUtilsMac::getVolumeName(const QString &bsdName)
{
    const QList<MacVolumeInfo> volumes = volumeInfos(bsdName);
    return volumes.isEmpty() ? QString() : volumes.first().volumeName;
}

QString RuriRerUtilsMac::getMountPoint(const QString &bsdName)
{
    const QList<MacVolumeInfo> volumes = volumeInfos(bsdName);
    return volumes.isEmpty() ? QString() : volumes.first().mountPath;
}

void RuriRerUtilsMac::getDiskInformation(int diskNumber, int &state, unsigned long long &usedBytes)
{
    usedBytes = 0;
    state = diskInformation(diskNumber, usedBytes, 0);
}

namespace {

/// Disk number -> kernel names of the disk and its partitions, for each disk @p accept takes.
template<typename Accept> QMap<int, QStringList> diskDeviceNames(Accept accept)
{
    QMap<int, QStringList> map;
    for (const BlockDisk &disk : SysfsDevices::disks()) {
        if (!accept(disk))
            continue;
        QStringList names { disk.name };
        for (const BlockPartition &partition : disk.partitions)
            names.append(partition.name);
        // The disk's own name is always first in the list, ahead of its partitions.
        map.insert(disk.diskNumber, names);
    }
    return map;
}

} // namespace

QMap<int, QStringList> RuriRerUtilsMac::getJMDisks()
{
    // Bridge enclosures, and drive adapters, whose controller is reached the same way.
    return diskDeviceNames([](const BlockDisk &disk) {
        return isBridgeMediaName(disk.mediaName()) || driveAdapterProductId(disk.mediaName()) != 0;
    });
}

QMap<int, QStringList> RuriRerUtilsMac::getRawDisks()
{
    return diskDeviceNames([](const BlockDisk &) { return true; });
}

namespace {

bool isControllerEnclosureModel(const QString &model)
{
    // "KV" alone is not enough: "KV-73" has neither "CT" nor "DT" and is refused.
    return model.contains(QLatin1String("KV"))
        && (model.contains(QLatin1String("CT")) || model.contains(QLatin1String("DT")));
}

// The unit serial number page (VPD 0x80): four header bytes, the length in byte 3, then the text.
QString unitSerialNumber(const QString &scsiDevicePath)
{
    QFile page(scsiDevicePath + QStringLiteral("/vpd_pg80"));
    if (!page.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = page.read(260);
    if (data.size() < 4)
        return QString();
    // The cast keeps lengths above 127 from turning negative where char is signed, and the minimum
    // keeps a truncated page from being read past its end. The largest length, 255, plus the
    // header fits in the 260 bytes read.
    const int length = qMin(int(uchar(data.at(3))), data.size() - 4);
    return QString::fromLatin1(data.mid(4, length)).trimmed();
}

} // namespace

QList<CTHostDisk> RuriRerUtilsMac::getAllZELKCTDisk()
{
    return getAllZELKKVCTNVMeDisk() + getAllZELKKVCTUSBDisk();
}

QList<CTHostDisk> RuriRerUtilsMac::getAllZELKKVCTNVMeDisk()
{
    // Anchored at both ends, so "nvme0n1" and "nvme0c1n1" match but a partition such as
    // "nvme0n1p1" does not.
    static const QRegularExpression namespaceName(QStringLiteral("^nvme\\d+(c\\d+)?n\\d+$"));
    static const QRegularExpression controllerPart(QStringLiteral("c\\d+n"));
    QList<CTHostDisk> disks;
    const QString base = HostRoot::path(QStringLiteral("/sys/class/nvme"));
    for (const QString &controller :
         QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString folder = base + QLatin1Char('/') + controller;
        const QString model = SysfsDevices::readAttribute(folder, QStringLiteral("model"));
        if (!model.contains(QLatin1String("ZELK")) || !isControllerEnclosureModel(model))
            continue;
        QStringList namespaces
            = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        namespaces = namespaces.filter(namespaceName);
        if (namespaces.isEmpty())
            continue;
        // One namespace stands for the controller: the first by name.
        const QString nameSpace = namespaces.first();
        const QString nguid
            = SysfsDevices::readAttribute(folder + QLatin1Char('/') + nameSpace, QStringLiteral("nguid"))
                  .trimmed();
        if (nguid.isEmpty())
            continue;

        CTHostDisk disk;
        // Stays -1 when no block device is found below; the enclosure is still listed, by its
        // identifier alone.
        disk.attachment = -1;
        QString id = transferNGUIDtoUUID(nguid).toLower();
        // Leading zeros go, but one character is always left: "00ab" becomes "ab" and "0000"
        // becomes "0".
        while (id.size() > 1 && id.startsWith(QLatin1Char('0')))
            id.remove(0, 1);
        disk.identifier = id;
        // A path's hidden per-controller node (nvme0c1n1) stands for the block device nvme0n1.
        QString blockName = nameSpace;
        blockName.replace(controllerPart, QStringLiteral("n"));
        BlockDisk block;
        if (SysfsDevices::disk(blockName, &block)) {
            disk.diskNumber = block.diskNumber;
            disk.attachment = 0;
        }
        disks.append(disk);
    }
    return disks;
}

QList<CTHostDisk> RuriRerUtilsMac::getAllZELKKVCTUSBDisk()
{
    QList<CTHostDisk> disks;
    for (const BlockDisk &block : SysfsDevices::disks()) {
        // Only unit 0 is taken, so further units of the same device add no entries.
        if (block.scsiVendor != QLatin1String("ZELK") || !isControllerEnclosureModel(block.scsiModel)
            || block.lun != 0)
            continue;
        QString serial = unitSerialNumber(block.scsiDevicePath);
        serial.remove(QLatin1Char('_'));
        serial.remove(QLatin1Char('.'));
        // Attachment 1 marks this lookup's disks, against 0 for NVMe. An unreadable serial page
        // leaves the identifier empty, yet the disk is still listed.
        disks.append({ serial.toLower(), block.diskNumber, 1 });
    }
    return disks;
}

QString RuriRerUtilsMac::transferNGUIDtoUUID(QString nguid)
{
    // Hyphens must go before the cut, so that the 16 characters kept are all digits.
    const QString digits = nguid.remove(QLatin1Char('-')).left(16);
    QString reversed;
    // Takes the digit pairs from last to first, reversing the byte order but not the digits within
    // a byte: "0123456789abcdef" becomes "efcdab8967452301". For shorter input the missing pairs
    // add nothing, so "0123" gives "2301".
    for (int position = 14; position >= 0; position -= 2)
        reversed += digits.mid(position, 2);
    return reversed;
}
