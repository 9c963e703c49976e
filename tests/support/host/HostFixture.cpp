/*
 * Builds a fake Linux device tree out of plain files, folders and symbolic links below one root
 * folder. Callers pass paths as the host would see them, with a leading slash, and each helper
 * puts the root in front. Real content sits under /sys/devices, while the flat folders such as
 * /sys/block and /sys/bus hold links into it, so code that walks from a disk up to its USB device
 * finds the usual nesting. Disks come first: holders and removal look up a disk's folder through
 * its /sys/block link.
 */
#include "HostFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace halvdesk::test {

namespace {
// Shared by addUsbDevice() and addDisk(), which each work out a USB device's folder from it; the
// two must agree for a disk to land inside its device.
const QString kUsbRoot = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0");

/// Fails the running test, or warns when no test runs (the emulators write trees too).
void check(bool ok, const QString &what)
{
    if (ok)
        return;
    // qFail() records the failure but does not leave the caller, so the fixture carries on. The
    // reported file and line are those of this helper, hence the path in the message.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    else
        qWarning("HostFixture: %s failed", qPrintable(what));
}
} // namespace

HostFixture::HostFixture()
    : m_dir(new QTemporaryDir)
    , m_rootPath(m_dir->path())
    , m_root(new HostPlatform::ScopedHostRoot(m_rootPath))
{
    makeSkeleton();
}

// m_dir stays null here, so the folder outlives the fixture. The skeleton is still made, which
// empties a mount table already there.
HostFixture::HostFixture(const QString &existingRoot, bool setHostRoot)
    : m_rootPath(existingRoot)
    , m_root(setHostRoot ? new HostPlatform::ScopedHostRoot(existingRoot) : nullptr)
{
    makeSkeleton();
}

// Members go in reverse order of declaration: the host root setting ends before the temporary
// folder is deleted.
HostFixture::~HostFixture() = default;

void HostFixture::makeSkeleton()
{
    mkdir(QStringLiteral("/sys/block"));
    mkdir(QStringLiteral("/sys/bus/usb/devices"));
    mkdir(QStringLiteral("/sys/bus/scsi/devices"));
    mkdir(QStringLiteral("/dev"));
    write(QStringLiteral("/proc/self/mountinfo"), QByteArray());
}

void HostFixture::write(const QString &path, const QByteArray &content)
{
    const QString full = root() + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return check(false, full);
    file.write(content);
}

// Removes a file or the link itself, never a link's target; a path that does not exist is ignored.
void HostFixture::remove(const QString &path)
{
    QFile::remove(root() + path);
}

void HostFixture::link(const QString &link, const QString &target)
{
    QDir().mkpath(QFileInfo(root() + link).path());
    // QFile::link() does not replace an existing name, so the old link goes first and a repeated
    // call can point it elsewhere.
    QFile::remove(root() + link);
    check(QFile::link(root() + target, root() + link), link);
}

void HostFixture::mkdir(const QString &path)
{
    QDir().mkpath(root() + path);
}

QString HostFixture::addUsbDevice(const Usb &usb)
{
    // "2-1.4" gives bus "2", devpath "1.4" and a folder ending in /usb2/2-1.4.
    const QString bus = usb.sysName.section(QLatin1Char('-'), 0, 0);
    const QString devpath = usb.sysName.section(QLatin1Char('-'), 1);
    const QString folder = kUsbRoot + QStringLiteral("/usb") + bus + QLatin1Char('/') + usb.sysName;
    // Sysfs shows ids as four hex digits: 0x1a becomes "001a".
    write(folder + QStringLiteral("/idVendor"),
          QByteArray::number(usb.vendorId, 16).rightJustified(4, '0') + '\n');
    write(folder + QStringLiteral("/idProduct"),
          QByteArray::number(usb.productId, 16).rightJustified(4, '0') + '\n');
    write(folder + QStringLiteral("/product"), usb.product.toUtf8() + '\n');
    write(folder + QStringLiteral("/manufacturer"), "ZELK\n");
    // A null serial leaves the file out, as for a device that reports none; an empty but non-null
    // one writes a bare newline.
    if (!usb.serial.isNull())
        write(folder + QStringLiteral("/serial"), usb.serial.toUtf8() + '\n');
    write(folder + QStringLiteral("/busnum"), bus.toUtf8() + '\n');
    write(folder + QStringLiteral("/devpath"), devpath.toUtf8() + '\n');
    link(QStringLiteral("/sys/bus/usb/devices/") + usb.sysName, folder);
    return folder;
}

QString HostFixture::addDisk(const Disk &disk)
{
    const QString host = disk.scsiAddress.section(QLatin1Char(':'), 0, 0);
    QString parent;
    if (disk.usbSysName.isEmpty()) {
        parent = QStringLiteral("/sys/devices/pci0000:00/0000:00:1f.2/ata1");
    } else {
        const QString bus = disk.usbSysName.section(QLatin1Char('-'), 0, 0);
        parent = kUsbRoot + QStringLiteral("/usb") + bus + QLatin1Char('/') + disk.usbSysName
            + QLatin1Char('/') + disk.usbSysName + QStringLiteral(":1.0");
    }
    // With the default address 6:0:0:0 the unit folder ends in /host6/target6:0:0/6:0:0:0.
    const QString unit = parent + QStringLiteral("/host") + host + QStringLiteral("/target") + host
        + QStringLiteral(":0:0/") + disk.scsiAddress;
    // SCSI inquiry fields have fixed widths, 8 for the vendor and 16 for the model, so readers get
    // trailing spaces; longer text is not cut.
    write(unit + QStringLiteral("/vendor"), disk.vendor.toUtf8().leftJustified(8, ' ') + '\n');
    write(unit + QStringLiteral("/model"), disk.model.toUtf8().leftJustified(16, ' ') + '\n');
    link(QStringLiteral("/sys/bus/scsi/devices/") + disk.scsiAddress, unit);
    if (!disk.withBlock)
        return unit;

    const QString block = unit + QStringLiteral("/block/") + disk.name;
    write(block + QStringLiteral("/dev"), disk.devNumber.toUtf8() + '\n');
    mkdir(block + QStringLiteral("/holders"));
    link(block + QStringLiteral("/device"), unit);
    link(QStringLiteral("/sys/block/") + disk.name, block);
    // A node already there keeps what it holds: a disk keeps its data when the host looks again.
    if (!QFileInfo::exists(root() + QStringLiteral("/dev/") + disk.name))
        write(QStringLiteral("/dev/") + disk.name, QByteArray());
    int number = 1;
    for (const auto &partition : disk.partitions) {
        write(block + QLatin1Char('/') + partition.first + QStringLiteral("/partition"),
              QByteArray::number(number++) + '\n');
        write(block + QLatin1Char('/') + partition.first + QStringLiteral("/dev"),
              partition.second.toUtf8() + '\n');
        mkdir(block + QLatin1Char('/') + partition.first + QStringLiteral("/holders"));
        write(QStringLiteral("/dev/") + partition.first, QByteArray());
    }
    return unit;
}

void HostFixture::removeDisk(const QString &name)
{
    // Must run before the /sys/block link is removed, since the lookup goes through it. The
    // subfolders supply the partition names; others, such as holders, have no node and are passed
    // over.
    const QString folder = blockFolder(name);
    for (const QString &entry : QDir(root() + folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        remove(QStringLiteral("/dev/") + entry);
    remove(QStringLiteral("/dev/") + name);
    remove(QStringLiteral("/sys/block/") + name);
}

QString HostFixture::blockFolder(const QString &device) const
{
    // A partition lives in its disk's folder: try the name, then its disk's.
    QFileInfo whole(root() + QStringLiteral("/sys/block/") + device);
    // Resolves the link, then cuts the root off again: with root /tmp/t, the first 6 characters go
    // and /sys/devices/... remains. This needs a root path that has no symbolic links in it.
    if (whole.exists())
        return whole.canonicalFilePath().mid(root().size());
    for (const QString &disk : QDir(root() + QStringLiteral("/sys/block"))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        QFileInfo partition(root() + QStringLiteral("/sys/block/") + disk + QLatin1Char('/') + device);
        if (partition.exists())
            return partition.canonicalFilePath().mid(root().size());
    }
    return QString();
}

void HostFixture::addHolder(const QString &device, const QString &holder, const QString &devNumber)
{
    // The holder gets its own holders folder and /sys/block link, so another holder can be stacked
    // on it. The device below must already exist.
    const QString folder = QStringLiteral("/sys/devices/virtual/block/") + holder;
    write(folder + QStringLiteral("/dev"), devNumber.toUtf8() + '\n');
    mkdir(folder + QStringLiteral("/holders"));
    link(QStringLiteral("/sys/block/") + holder, folder);
    link(blockFolder(device) + QStringLiteral("/holders/") + holder, folder);
    write(QStringLiteral("/dev/") + holder, QByteArray());
}

void HostFixture::setMounts(const QList<Mount> &mounts)
{
    // Each call replaces the whole table; this fixed line stays even when no mounts are given.
    QByteArray text = "21 27 0:20 / /proc rw,relatime - proc proc rw\n";
    int id = 100;
    for (const Mount &m : mounts) {
        QByteArray point = m.mountPoint.toUtf8();
        // The kernel writes a space in a mount point as \040, so "/media/My Disk" is listed as
        // /media/My\040Disk, while the folder made below keeps the real space.
        point.replace(' ', "\\040");
        text += QByteArray::number(id++) + " 27 " + m.devNumber.toUtf8() + " / " + point
            + " rw,nosuid shared:1 - " + m.fsType.toUtf8() + " /dev/" + m.device.toUtf8() + " rw\n";
        mkdir(m.mountPoint);
    }
    // Rewritten in place, as the kernel's table changes in place.
    QFile file(root() + QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return check(false, QStringLiteral("mountinfo"));
    file.write(text);
}

void HostFixture::setUdev(const QString &devNumber, const QByteArray &properties)
{
    write(QStringLiteral("/run/udev/data/b") + devNumber, properties);
}

void HostFixture::addLabel(const QString &label, const QString &device)
{
    QString escaped = label;
    // udev encodes a space in a link name as \x20.
    escaped.replace(QLatin1Char(' '), QStringLiteral("\\x20"));
    mkdir(QStringLiteral("/dev/disk/by-label"));
    // A relative target, as udev makes: from /dev/disk/by-label, ../../sdb1 leads to /dev/sdb1
    // inside the tree. A label already present fails the check, as nothing is removed first.
    check(QFile::link(QStringLiteral("../../") + device,
                      root() + QStringLiteral("/dev/disk/by-label/") + escaped),
          label);
}

void HostFixture::addMountedVolumes(const QString &disk, const QStringList &names)
{
    // Each disk owns 16 minor numbers: "sdb" gives 16, so its partitions are 8:17, 8:18 and so on.
    // More than 15 names would run into the next disk's range.
    const int minor = 16 * (disk.at(2).unicode() - 'a');
    Disk entry;
    entry.name = disk;
    entry.devNumber = QStringLiteral("8:%1").arg(minor);
    entry.vendor = QStringLiteral("ZELK");
    entry.model = QStringLiteral("KV-73 RAID");
    QList<Mount> mounts;
    for (int i = 0; i < names.size(); ++i) {
        const QString partition = disk + QString::number(i + 1);
        const QString number = QStringLiteral("8:%1").arg(minor + i + 1);
        entry.partitions.append({ partition, number });
        mounts.append({ partition, number, QStringLiteral("/media/") + names.at(i), QStringLiteral("ext4") });
    }
    addDisk(entry);
    for (int i = 0; i < names.size(); ++i)
        addLabel(names.at(i), disk + QString::number(i + 1));
    // Replaces earlier mounts, so after several calls only the last disk's volumes are mounted.
    setMounts(mounts);
}

} // namespace halvdesk::test
