// Disk and volume look-ups by disk number, device name or slot: the host's answers from sysfs and
// the mount table, where macOS tools would list /dev and ask diskutil.

#include "RuriRerUtilsMac.h"

#include "BridgeModels.h"
#include "DiskNumbering.h"
#include "HostLog.h"
#include "MountTable.h"
#include "SysfsDevices.h"

#include <QFileInfo>

#include <cstring>

using namespace HostPlatform;

namespace {

/// The device a BSD name ("disk3s1", "/dev/disk3s1") stands for, with its facts; false when none.
bool deviceFacts(const QString &name, VolumeFacts *facts, QString *deviceName)
{
    const QString bsdName = name.startsWith(QLatin1String("/dev/")) ? name.mid(5) : name;
    int diskNumber = 0;
    int partition = 0;
    BlockDisk disk;
    if (!DiskNumbering::parseBsdName(bsdName, &diskNumber, &partition)
        || !SysfsDevices::diskByNumber(diskNumber, &disk))
        return false;
    for (const BlockPartition &device : disk.devices()) {
        if (device.number != partition)
            continue;
        *facts = MountTable::factsOf(device.name, device.devNumber, MountTable::read());
        *deviceName = device.name;
        return true;
    }
    return false;
}

/// One device of a disk (the whole disk or a partition) with its facts.
struct DiskDevice
{
    QString name;
    VolumeFacts facts;
};

/// The whole disk @p diskNumber and its partitions with their facts; empty when there is no such disk.
QList<DiskDevice> devicesOfDisk(int diskNumber)
{
    QList<DiskDevice> devices;
    BlockDisk disk;
    if (!SysfsDevices::diskByNumber(diskNumber, &disk))
        return devices;
    const QList<MountEntry> mounts = MountTable::read();
    for (const BlockPartition &device : disk.devices())
        devices.append({ device.name, MountTable::factsOf(device.name, device.devNumber, mounts) });
    return devices;
}

/// The first bridge disk, in disk-number order, whose slot @p accept takes; -1 when none.
template<typename Accept> int bridgeDiskOfSlot(Accept accept)
{
    for (const BlockDisk &disk : SysfsDevices::disks()) {
        const int slot = bridgeDiskSlot(disk.mediaName());
        if (slot >= 0 && accept(slot))
            return disk.diskNumber;
    }
    return -1;
}

} // namespace

int RuriRerUtilsMac::getJMDiskNumber(unsigned char count, const _RAID_MEMBER *members)
{
    if (!members)
        return -1;
    return bridgeDiskOfSlot([count, members](int slot) {
        for (int i = 0; i < count; ++i) {
            if (members[i].port == slot)
                return true;
        }
        return false;
    });
}

int RuriRerUtilsMac::getJMDiskNumber(int port)
{
    return bridgeDiskOfSlot([port](int slot) { return slot == port; });
}

bool RuriRerUtilsMac::getMountPointVolumeName(const QString &name, QString &mountPoint, QString &volumeName)
{
    QString fileSystem;
    return getVolumeInformation(name, mountPoint, volumeName, fileSystem);
}

bool RuriRerUtilsMac::getVolumeInformation(const QString &name, QString &mountPoint, QString &volumeName,
                                           QString &fileSystem)
{
    VolumeFacts facts;
    QString deviceName;
    if (!deviceFacts(name, &facts, &deviceName))
        return false;
    mountPoint = facts.mountPoint;
    // A device without a file system has no volume name and no file system.
    volumeName = facts.volumeName(deviceName);
    fileSystem = facts.isVolume() ? facts.fsType : QString();
    return true;
}

QStringList RuriRerUtilsMac::controllerMountVolumeName(int diskNumber)
{
    QStringList names;
    for (const DiskDevice &device : devicesOfDisk(diskNumber)) {
        if (!device.facts.mountPoint.isEmpty())
            names.append(device.facts.volumeName(device.name));
    }
    return names;
}

bool RuriRerUtilsMac::controllerMountVolumeName(int diskNumber, char *buffer, int size)
{
    if (!buffer || size < 1)
        return false;
    buffer[0] = '\0';
    const QByteArray text = controllerMountVolumeName(diskNumber).join(QLatin1Char('\n')).toUtf8();
    // A text that does not fit is not cut: a cut name would name another volume.
    if (text.size() >= size)
        return false;
    std::memcpy(buffer, text.constData(), size_t(text.size()) + 1);
    return true;
}

bool RuriRerUtilsMac::controllerVolumeNames(int diskNumber, QStringList &names)
{
    bool found = false;
    for (const DiskDevice &device : devicesOfDisk(diskNumber)) {
        if (!device.facts.isVolume() || device.facts.isBootPartition())
            continue;
        names.append(device.facts.volumeName(device.name));
        found = true;
    }
    return found;
}

unsigned long long getVolumeCapacityUsage(const QString &path)
{
    if (path.isEmpty())
        return 0;
    quint64 total = 0;
    quint64 available = 0;
    QString error;
    if (!MountTable::capacity(path, &total, &available, &error)) {
        qCDebug(lcHostPlatform) << "Error retrieving resource keys:" << path << error;
        return 0;
    }
    const quint64 usage = total >= available ? total - available : 0;
    qCDebug(lcHostPlatform) << "Available capacity:" << available;
    qCDebug(lcHostPlatform) << "Total capacity:" << total;
    qCDebug(lcHostPlatform) << "Capacity usage:" << usage;
    return usage;
}
