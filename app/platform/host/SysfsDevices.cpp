#include "SysfsDevices.h"

#include "DiskNumbering.h"
#include "HostRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace HostPlatform {

namespace {

// Links followed for one entry before the full look-up takes over.
constexpr int kMaxLinkHops = 8;

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// The canonical path of @p path below the host root, whose folder is a real one. Sysfs keeps its
// links (class, bus and block entries, a device's "device") in real folders and points them at real
// folders, so following the entry's own links is enough: a full canonical path looks up every
// component, which made the host side of a controller snapshot cost more than its mailbox round trips.
QString resolveEntry(const QString &path)
{
    QString current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(current).constData(), target, sizeof target);
        if (length < 0)
            return current; // not a link, or gone: as a full look-up would leave it
        if (size_t(length) >= sizeof target)
            return canonical(path);
        const QString text = QFile::decodeName(QByteArray(target, int(length)));
        current = QDir::cleanPath(text.startsWith(QLatin1Char('/'))
                                      ? text
                                      : current.left(current.lastIndexOf(QLatin1Char('/')) + 1) + text);
    }
    return canonical(path);
}

bool parseHex16(const QString &text, quint16 *value)
{
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok || v > 0xFFFF)
        return false;
    *value = quint16(v);
    return true;
}

// "4:0:0:12" -> 12; -1 when the folder name is not a SCSI address.
int lunOf(const QString &scsiAddress)
{
    const QStringList parts = scsiAddress.split(QLatin1Char(':'));
    if (parts.size() != 4)
        return -1;
    bool ok = false;
    const int lun = parts.last().toInt(&ok);
    return ok ? lun : -1;
}

// The readings of the thread's open DiskReadScope: name -> the disk, or no disk.
struct DiskReadings
{
    int depth = 0;
    QHash<QString, std::pair<bool, BlockDisk>> disks;
    bool haveMounts = false;
    QList<MountEntry> mounts;
    QHash<QString, QStringList> holders; ///< block folder -> its holders
};
thread_local DiskReadings t_readings;

} // namespace

SysfsDevices::DiskReadScope::DiskReadScope()
{
    ++t_readings.depth;
}

SysfsDevices::DiskReadScope::~DiskReadScope()
{
    if (--t_readings.depth == 0) {
        t_readings.disks.clear();
        t_readings.holders.clear();
        t_readings.mounts.clear();
        t_readings.haveMounts = false;
    }
}

QList<MountEntry> SysfsDevices::DiskReadScope::mountTable(const std::function<QList<MountEntry>()> &readFresh)
{
    if (t_readings.depth == 0)
        return readFresh();
    if (!t_readings.haveMounts) {
        t_readings.mounts = readFresh();
        t_readings.haveMounts = true;
    }
    return t_readings.mounts;
}

QList<BlockPartition> BlockDisk::devices() const
{
    return QList<BlockPartition> { { name, 0, devNumber, sysPath } } + partitions;
}

QString BlockDisk::mediaName() const
{
    if (scsiVendor.isEmpty())
        return scsiModel;
    return scsiVendor + QLatin1Char(' ') + scsiModel;
}

QStringList BlockDisk::holders() const
{
    QStringList names;
    for (const BlockPartition &device : devices()) {
        for (const QString &holder : SysfsDevices::holdersOf(device.sysPath)) {
            if (!names.contains(holder))
                names.append(holder);
        }
    }
    return names;
}

QString SysfsDevices::canonicalPath(const QString &path)
{
    return canonical(path);
}

QString SysfsDevices::entryPath(const QString &folder, const QString &name)
{
    return resolveEntry(folder + QLatin1Char('/') + name);
}

QString SysfsDevices::readAttribute(const QString &folder, const QString &name)
{
    // Plain descriptor I/O: a snapshot reads dozens of attributes, and QFile costs several times more.
    const int fd
        = ::open(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QString();
    // Attributes are short; the cap guards against a fixture or a device gone wild. Only the
    // line feed sysfs appends is dropped: a USB product name must match exactly.
    char buffer[4096];
    ssize_t length;
    do {
        length = ::read(fd, buffer, sizeof buffer);
    } while (length < 0 && errno == EINTR);
    ::close(fd);
    QByteArray value(buffer, length > 0 ? int(length) : 0);
    if (value.endsWith('\n'))
        value.chop(1);
    return QString::fromUtf8(value);
}

QStringList SysfsDevices::entries(const QString &folder, EntryKind kind)
{
    // readdir() itself: QDir's listing stats the folder and builds a file information per entry,
    // several times the cost of the listing in a snapshot's many small folders.
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') // ".", ".." and hidden entries, as QDir leaves them out
            continue;
        // Real folders only: sysfs gives the type; a file system that does not is asked no further.
        if (kind == EntryKind::RealFolders && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
            continue;
        names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

void SysfsDevices::DiskReadScope::remember(const BlockDisk &disk)
{
    if (t_readings.depth > 0)
        t_readings.disks.insert(disk.name, { true, disk });
}

QStringList SysfsDevices::holdersOf(const QString &blockFolder)
{
    if (t_readings.depth == 0)
        return entries(blockFolder + QStringLiteral("/holders"));
    auto found = t_readings.holders.constFind(blockFolder);
    if (found == t_readings.holders.constEnd())
        found = t_readings.holders.insert(blockFolder, entries(blockFolder + QStringLiteral("/holders")));
    return *found;
}

QStringList SysfsDevices::diskPlacesStamp()
{
    QStringList stamp;
    const QString blocks = HostRoot::path(QStringLiteral("/sys/block"));
    for (const QString &name : entries(blocks)) {
        // The link's own text names the device folder: one call, where resolving it takes two.
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(blocks + QLatin1Char('/') + name).constData(),
                                          target, sizeof target);
        stamp.append(name + QLatin1Char('>')
                     + QFile::decodeName(QByteArray(target, int(qMax<ssize_t>(length, 0)))));
    }
    stamp += entries(HostRoot::path(QStringLiteral("/sys/bus/scsi/devices")));
    return stamp;
}

bool SysfsDevices::disk(const QString &name, BlockDisk *out)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    if (t_readings.depth > 0) {
        auto found = t_readings.disks.constFind(name);
        if (found == t_readings.disks.constEnd())
            found = t_readings.disks.insert(name, { readDisk(name, out), *out });
        else if (found->first)
            *out = found->second;
        return found->first;
    }
    return readDisk(name, out);
}

bool SysfsDevices::readDisk(const QString &name, BlockDisk *out)
{
    const int number = DiskNumbering::numberOf(name);
    if (number < 0)
        return false;
    const QString link = HostRoot::path(QStringLiteral("/sys/block/")) + name;
    if (!QFileInfo::exists(link))
        return false;

    BlockDisk disk;
    disk.name = name;
    disk.diskNumber = number;
    disk.sysPath = resolveEntry(link);
    disk.devNumber = readAttribute(disk.sysPath, QStringLiteral("dev"));

    disk.partitions = partitionsOf(disk.sysPath);

    const QString deviceLink = disk.sysPath + QStringLiteral("/device");
    if (QFileInfo::exists(deviceLink + QStringLiteral("/vendor"))
        || QFileInfo::exists(deviceLink + QStringLiteral("/model"))) {
        disk.scsiDevicePath = resolveEntry(deviceLink);
        // SCSI identification fields are padded with spaces.
        disk.scsiVendor = readAttribute(disk.scsiDevicePath, QStringLiteral("vendor")).trimmed();
        disk.scsiModel = readAttribute(disk.scsiDevicePath, QStringLiteral("model")).trimmed();
        disk.lun = lunOf(QFileInfo(disk.scsiDevicePath).fileName());
    }
    *out = disk;
    return true;
}

QList<BlockPartition> SysfsDevices::partitionsOf(const QString &diskFolder)
{
    // Partitions are the subfolders with a "partition" attribute; the others have none.
    QList<BlockPartition> partitions;
    for (const QString &child : entries(diskFolder, EntryKind::RealFolders)) {
        const QString folder = diskFolder + QLatin1Char('/') + child;
        bool ok = false;
        const int partitionNumber = readAttribute(folder, QStringLiteral("partition")).toInt(&ok);
        if (!ok || partitionNumber <= 0)
            continue;
        partitions.append({ child, partitionNumber, readAttribute(folder, QStringLiteral("dev")), folder });
    }
    std::sort(partitions.begin(), partitions.end(),
              [](const BlockPartition &a, const BlockPartition &b) { return a.number < b.number; });
    return partitions;
}

bool SysfsDevices::diskByNumber(int diskNumber, BlockDisk *out)
{
    const QString name = DiskNumbering::deviceName(diskNumber);
    return !name.isEmpty() && disk(name, out);
}

QList<BlockDisk> SysfsDevices::disks()
{
    QList<BlockDisk> result;
    const QStringList names = entries(HostRoot::path(QStringLiteral("/sys/block")));
    for (const QString &name : names) {
        BlockDisk d;
        if (disk(name, &d))
            result.append(d);
    }
    std::sort(result.begin(), result.end(),
              [](const BlockDisk &a, const BlockDisk &b) { return a.diskNumber < b.diskNumber; });
    return result;
}

bool SysfsDevices::usbDevice(const QString &folder, UsbDeviceNode *out)
{
    return readUsbDevice(canonical(folder), out);
}

bool SysfsDevices::readUsbDevice(const QString &folder, UsbDeviceNode *out)
{
    UsbDeviceNode node;
    if (!parseHex16(readAttribute(folder, QStringLiteral("idVendor")), &node.vendorId))
        return false;
    parseHex16(readAttribute(folder, QStringLiteral("idProduct")), &node.productId);
    node.sysPath = folder;
    node.product = readAttribute(folder, QStringLiteral("product"));
    node.manufacturer = readAttribute(folder, QStringLiteral("manufacturer"));
    node.serial = readAttribute(folder, QStringLiteral("serial"));
    bool ok = false;
    node.busNumber = readAttribute(folder, QStringLiteral("busnum")).toInt(&ok);
    if (!ok)
        node.busNumber = -1;
    node.deviceNumber = readAttribute(folder, QStringLiteral("devnum")).toInt(&ok);
    if (!ok)
        node.deviceNumber = -1;
    // devpath is "0" for a root hub, else the dotted port path ("1.4").
    const QString devpath = readAttribute(folder, QStringLiteral("devpath"));
    if (!devpath.isEmpty() && devpath != QLatin1String("0")) {
        for (const QString &port : devpath.split(QLatin1Char('.'))) {
            const int p = port.toInt(&ok);
            if (!ok) {
                node.ports.clear();
                break;
            }
            node.ports.append(p);
        }
    }
    *out = node;
    return true;
}

bool SysfsDevices::usbAncestor(const QString &folder, UsbDeviceNode *out)
{
    const QString top = canonical(HostRoot::path(QStringLiteral("/sys")));
    QString current = canonical(folder);
    while (isUnder(current, top) && current != top) {
        if (readUsbDevice(current, out))
            return true;
        current = QFileInfo(current).path();
    }
    return false;
}

QList<UsbDeviceNode> SysfsDevices::usbDevices(const UsbIdFilter &accept)
{
    QList<UsbDeviceNode> result;
    const QString base = HostRoot::path(QStringLiteral("/sys/bus/usb/devices"));
    for (const QString &name : entries(base)) {
        if (name.contains(QLatin1Char(':')))
            continue; // an interface, not a device
        const QString folder = resolveEntry(base + QLatin1Char('/') + name);
        quint16 vendorId = 0;
        quint16 productId = 0;
        if (accept
            && (!parseHex16(readAttribute(folder, QStringLiteral("idVendor")), &vendorId)
                || !parseHex16(readAttribute(folder, QStringLiteral("idProduct")), &productId)
                || !accept(vendorId, productId)))
            continue;
        UsbDeviceNode node;
        if (readUsbDevice(folder, &node))
            result.append(node);
    }
    std::sort(result.begin(), result.end(),
              [](const UsbDeviceNode &a, const UsbDeviceNode &b) { return a.sysPath < b.sysPath; });
    return result;
}

QString SysfsDevices::usbSysName(int busNumber, const QVector<int> &ports)
{
    if (ports.isEmpty())
        return QStringLiteral("usb%1").arg(busNumber);
    QStringList parts;
    for (int port : ports)
        parts.append(QString::number(port));
    return QStringLiteral("%1-%2").arg(busNumber).arg(parts.join(QLatin1Char('.')));
}

quint32 SysfsDevices::locationId(int busNumber, const QVector<int> &ports)
{
    quint32 location = quint32(busNumber & 0xFF) << 24;
    int shift = 20;
    for (int port : ports) {
        if (shift < 0)
            break; // six hub levels fill the word; deeper ports cannot be told apart
        location |= quint32(port & 0xF) << shift;
        shift -= 4;
    }
    return location;
}

bool SysfsDevices::isUnder(const QString &path, const QString &ancestor)
{
    if (ancestor.isEmpty())
        return false;
    return path == ancestor
        || path.startsWith(ancestor.endsWith(QLatin1Char('/')) ? ancestor : ancestor + QLatin1Char('/'));
}

} // namespace HostPlatform
