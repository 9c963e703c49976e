/*
 * Works out what a block device holds and how full its file system is. read() parses the kernel's
 * mount table into entries; factsOf() matches a device against them, then adds what the udev
 * database knows and, failing a label there, looks through the by-label links. VolumeFacts derives
 * the display name and the volume and boot tests from those strings alone. File paths are resolved
 * through HostRoot, and the usage probe, shared by all callers, is consulted by usedBytes() before
 * statvfs.
 */
#include "MountTable.h"

#include "HostRoot.h"
#include "SysfsDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace HostPlatform {

bool VolumeFacts::isVolume() const
{
    return !label.isEmpty() || !mountPoint.isEmpty() || fsUsage == QLatin1String("filesystem");
}

bool VolumeFacts::isBootPartition() const
{
    static const QStringList bootTypes { QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b"),
                                         QStringLiteral("426f6f74-0000-11aa-aa11-00306543ecac"),
                                         QStringLiteral("0xef") };
    return bootTypes.contains(partitionType.toLower());
}

// A mount at /media/BACKUP gives BACKUP, while / has no last folder name and is returned whole.
// Past the first two tests, isVolume() can be true only because udev typed the device as a file
// system.
QString VolumeFacts::volumeName(const QString &deviceName) const
{
    if (!label.isEmpty())
        return label;
    if (!mountPoint.isEmpty()) {
        const QString folder = QFileInfo(mountPoint).fileName();
        return folder.isEmpty() ? mountPoint : folder;
    }
    return isVolume() ? deviceName : QString();
}

QString MountTable::mountInfoPath()
{
    return HostRoot::path(QStringLiteral("/proc/self/mountinfo"));
}

QList<MountEntry> MountTable::read()
{
    return SysfsDevices::DiskReadScope::mountTable([] {
        QFile file(mountInfoPath());
        if (!file.open(QIODevice::ReadOnly))
            return QList<MountEntry>();
        // procfs reports size 0, so read to the end rather than by size.
        return parse(file.readAll());
    });
}

QList<MountEntry> MountTable::parse(const QByteArray &mountInfo)
{
    // id parent major:minor root mount-point options [optional...] - fstype source super-options
    QList<MountEntry> entries;
    for (const QByteArray &rawLine : mountInfo.split('\n')) {
        const QStringList fields = QString::fromUtf8(rawLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int separator = fields.indexOf(QStringLiteral("-"));
        // Six fixed fields come first, so the dash sits at index 6 at the earliest, and optional
        // fields push it right. In "36 35 98:0 / /mnt rw - ext4 /dev/sda1 rw" it is at 6, the type
        // at 7 and the source at 8. A line without a dash gives -1 and is skipped, as is the empty
        // piece after the last newline.
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
            continue;
        MountEntry entry;
        entry.devNumber = fields.at(2);
        entry.mountPoint = decodeOctalEscapes(fields.at(4));
        entry.fsType = decodeOctalEscapes(fields.at(separator + 1));
        entry.source = decodeOctalEscapes(fields.at(separator + 2));
        entries.append(entry);
    }
    return entries;
}

namespace {
bool isDigitOf(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0' < base;
    // For base 8 the upper bound lies below 'a', so no letter passes; for base 16 it admits a to
    // f.
    const int lower = std::tolower(uchar(c));
    return lower >= 'a' && lower < 'a' + (base - 10);
}

/// Turns each backslash, @p marker and @p width digits of @p base into that byte; any other text stays.
QString decodeEscapes(const QString &text, const QByteArray &marker, int width, int base)
{
    const int length = 1 + marker.size() + width;
    QByteArray out;
    // Works on UTF-8 bytes and converts back only at the end, because one character may be spread
    // over several escapes.
    const QByteArray in = text.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + length <= in.size() && in.mid(i + 1, marker.size()) == marker) {
            const QByteArray digits = in.mid(i + 1 + marker.size(), width);
            if (std::all_of(digits.begin(), digits.end(), [base](char c) { return isDigitOf(c, base); })) {
                out.append(char(digits.toInt(nullptr, base)));
                // For \040 the length is 4 and the digits give 32, a space; i moves on by 3 here
                // and the loop's own step makes the fourth.
                i += length - 1;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}
} // namespace

QString MountTable::decodeOctalEscapes(const QString &field)
{
    return decodeEscapes(field, QByteArray(), 3, 8);
}

QString MountTable::decodeHexEscapes(const QString &text)
{
    return decodeEscapes(text, QByteArrayLiteral("x"), 2, 16);
}

namespace {

// The udev database entry of a block device: "E:KEY=value" lines.
QString udevProperty(const QByteArray &data, const QByteArray &key)
{
    // The '=' keeps a key from matching a longer one that starts with it.
    const QByteArray prefix = "E:" + key + '=';
    for (const QByteArray &line : data.split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return QString();
}

QString labelFromLinks(const QString &name)
{
    const QString folder = HostRoot::path(QStringLiteral("/dev/disk/by-label"));
    // QDir::System keeps links to device nodes in the listing, which are neither regular files nor
    // folders.
    for (const QFileInfo &link :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (link.isSymLink() && QFileInfo(link.symLinkTarget()).fileName() == name)
            return MountTable::decodeHexEscapes(link.fileName());
    }
    return QString();
}

} // namespace

VolumeFacts MountTable::factsOf(const QString &name, const QString &devNumber,
                                const QList<MountEntry> &mounts)
{
    VolumeFacts facts;
    // The first matching entry wins. The source is compared as well as the number, because some
    // file systems, such as btrfs, show a device number of their own in the mount table.
    for (const MountEntry &mount : mounts) {
        const bool sameDevice = (!devNumber.isEmpty() && mount.devNumber == devNumber)
            || mount.source == QStringLiteral("/dev/") + name;
        if (sameDevice) {
            facts.mountPoint = mount.mountPoint;
            facts.fsType = mount.fsType;
            break;
        }
    }
    if (!devNumber.isEmpty()) {
        QFile udev(HostRoot::path(QStringLiteral("/run/udev/data/b")) + devNumber);
        if (udev.open(QIODevice::ReadOnly)) {
            const QByteArray data = udev.read(64 * 1024);
            facts.fsUsage = udevProperty(data, "ID_FS_USAGE");
            // The type the kernel mounted the device with takes precedence; udev's answer serves
            // devices that are not mounted.
            if (facts.fsType.isEmpty())
                facts.fsType = udevProperty(data, "ID_FS_TYPE");
            facts.label = decodeHexEscapes(udevProperty(data, "ID_FS_LABEL_ENC"));
            facts.partitionType = udevProperty(data, "ID_PART_ENTRY_TYPE");
        }
    }
    if (facts.label.isEmpty())
        facts.label = labelFromLinks(name);
    return facts;
}

namespace {
MountTable::UsageProbe &usageProbe()
{
    static MountTable::UsageProbe probe;
    return probe;
}
} // namespace

void MountTable::setUsageProbe(UsageProbe probe)
{
    usageProbe() = std::move(probe);
}

quint64 MountTable::usedBytes(const QString &mountPoint)
{
    if (mountPoint.isEmpty())
        return 0;
    if (const UsageProbe &probe = usageProbe())
        return probe(mountPoint);
    quint64 total = 0;
    quint64 available = 0;
    // The comparison keeps the unsigned subtraction below from wrapping round to a huge figure.
    // Blocks reserved for root are not in available, so they count as used.
    if (!capacity(mountPoint, &total, &available) || total < available)
        return 0;
    return total - available;
}

// On failure total and available are left untouched, and the system's error text goes to error if
// one is given. Both counts are in units of f_frsize and are widened before multiplying: 1000
// blocks of 4096 bytes make 4096000.
bool MountTable::capacity(const QString &path, quint64 *total, quint64 *available, QString *error)
{
    struct statvfs info
    {
    };
    if (::statvfs(QFile::encodeName(HostRoot::path(path)).constData(), &info) != 0) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    *total = quint64(info.f_blocks) * quint64(info.f_frsize);
    *available = quint64(info.f_bavail) * quint64(info.f_frsize);
    return true;
}

} // namespace HostPlatform
