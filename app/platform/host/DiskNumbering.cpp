/*
 * Converts between kernel block device names, disk numbers and "diskNsM" names by arithmetic
 * alone, with no device access and no stored state. numberOf matches a name to its family and adds
 * an index to that family's base; deviceName splits the number again by kFamilySpan.
 * deviceNameOfBsdName chains parseBsdName, deviceName and partitionDeviceName. Refused input gives
 * -1, false or an empty string, depending on the function.
 */
#include "DiskNumbering.h"

#include <QRegularExpression>

#include <climits>

namespace HostPlatform {

namespace {

// Offsets within a family stay below this width; a larger one would read back as a disk of the
// next family.
constexpr int kFamilySpan = 1000000;

// Families of whole-disk names. Letter families count like spreadsheet columns
// (a = 0, z = 25, aa = 26); numbered families use the kernel's own numbers.
enum class Family { ScsiDisk, VirtioDisk, Nvme, MmcBlock, DeviceMapper, MultiDisk, Loop };

struct FamilyRule
{
    Family family;
    int base;
};

// Bases are multiples of the span, except that sd starts at 1 to keep number 0 unused. The case
// labels in deviceName repeat this order, so both must change together.
constexpr FamilyRule kFamilies[] = {
    { Family::ScsiDisk, 1 },
    { Family::VirtioDisk, 1 * kFamilySpan },
    { Family::Nvme, 2 * kFamilySpan },
    { Family::MmcBlock, 3 * kFamilySpan },
    { Family::DeviceMapper, 4 * kFamilySpan },
    { Family::MultiDisk, 5 * kFamilySpan },
    { Family::Loop, 6 * kFamilySpan },
};

// Gives the zero-based index of a lowercase suffix, or -1 for other text. "ab" runs 1, then 1 * 26
// + 2 = 28, and returns 27.
int letterIndex(const QString &letters)
{
    // Bijective base 26; four letters reach 475,253, inside one family's span.
    if (letters.isEmpty() || letters.size() > 4)
        return -1;
    int value = 0;
    for (const QChar c : letters) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return -1;
        value = value * 26 + (c.unicode() - 'a' + 1);
    }
    return value - 1;
}

// Inverse of letterIndex, built from the last letter forward. Index 27 starts as 28: 27 % 26 = 1
// gives "b", then 27 / 26 = 1 gives "a", hence "ab". A negative index gives an empty string.
QString lettersOf(int index)
{
    QString letters;
    int value = index + 1;
    while (value > 0) {
        const int digit = (value - 1) % 26;
        letters.prepend(QLatin1Char(char('a' + digit)));
        value = (value - 1) / 26;
    }
    return letters;
}

int baseOf(Family family)
{
    for (const FamilyRule &rule : kFamilies) {
        if (rule.family == family)
            return rule.base;
    }
    return -1;
}

// Writes the value only on success, so a refused text leaves the caller's variable as it was.
bool toSmallNumber(const QString &text, int limit, int *value)
{
    // No sign, no leading zeros (the kernel writes none), below limit.
    if (text.isEmpty() || (text.size() > 1 && text.startsWith(QLatin1Char('0'))))
        return false;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0 || v >= limit)
        return false;
    *value = v;
    return true;
}

} // namespace

int DiskNumbering::numberOf(const QString &name)
{
    static const QRegularExpression letterName(QStringLiteral("^(sd|vd)([a-z]+)$"));
    static const QRegularExpression nvmeName(QStringLiteral("^nvme(\\d+)n(\\d+)$"));
    static const QRegularExpression numberedName(QStringLiteral("^(mmcblk|dm-|md|loop)(\\d+)$"));

    if (const auto m = letterName.match(name); m.hasMatch()) {
        const int index = letterIndex(m.captured(2));
        if (index < 0 || index >= kFamilySpan - 1)
            return -1;
        return baseOf(m.captured(1) == QLatin1String("sd") ? Family::ScsiDisk : Family::VirtioDisk) + index;
    }
    if (const auto m = nvmeName.match(name); m.hasMatch()) {
        int controller = 0;
        int nameSpace = 0;
        if (!toSmallNumber(m.captured(1), 1000, &controller)
            || !toSmallNumber(m.captured(2), 1000, &nameSpace))
            return -1;
        // Both parts are below 1000, so the sum stays inside the family's block: nvme1n2 becomes
        // 2000000 + 1000 + 2 = 2001002.
        return baseOf(Family::Nvme) + controller * 1000 + nameSpace;
    }
    if (const auto m = numberedName.match(name); m.hasMatch()) {
        int n = 0;
        if (!toSmallNumber(m.captured(2), kFamilySpan, &n))
            return -1;
        const QString family = m.captured(1);
        const Family f = family == QLatin1String("mmcblk") ? Family::MmcBlock
            : family == QLatin1String("dm-")               ? Family::DeviceMapper
            : family == QLatin1String("md")                ? Family::MultiDisk
                                                           : Family::Loop;
        return baseOf(f) + n;
    }
    return -1;
}

QString DiskNumbering::deviceName(int number)
{
    if (number <= 0)
        return QString();
    const int block = number / kFamilySpan;
    const int offset = number % kFamilySpan;
    switch (block) {
    case 0:
        // Takes back the sd base of 1: number 28 has offset 28, index 27, and becomes "sdab". The
        // vd family has no such shift, so 1000000 is "vda".
        return QStringLiteral("sd") + lettersOf(offset - 1);
    case 1:
        return QStringLiteral("vd") + lettersOf(offset);
    case 2:
        if (offset % 1000 == 0)
            return QString(); // namespaces count from 1
        return QStringLiteral("nvme%1n%2").arg(offset / 1000).arg(offset % 1000);
    case 3:
        return QStringLiteral("mmcblk%1").arg(offset);
    case 4:
        return QStringLiteral("dm-%1").arg(offset);
    case 5:
        return QStringLiteral("md%1").arg(offset);
    case 6:
        return QStringLiteral("loop%1").arg(offset);
    default:
        return QString();
    }
}

QString DiskNumbering::partitionDeviceName(const QString &wholeDiskName, int partition)
{
    if (wholeDiskName.isEmpty() || partition <= 0)
        return wholeDiskName;
    // The kernel separates the partition number with "p" when the disk name ends in a digit.
    const bool endsInDigit = wholeDiskName.back().isDigit();
    return wholeDiskName + (endsInDigit ? QStringLiteral("p") : QString()) + QString::number(partition);
}

QString DiskNumbering::bsdName(int diskNumber, int partition)
{
    QString name = QStringLiteral("disk") + QString::number(diskNumber);
    if (partition > 0)
        name += QLatin1Char('s') + QString::number(partition);
    return name;
}

bool DiskNumbering::parseBsdName(const QString &name, int *diskNumber, int *partition)
{
    static const QRegularExpression form(QStringLiteral("^disk(\\d+)(?:s(\\d+))?$"));
    const auto m = form.match(name);
    if (!m.hasMatch())
        return false;
    int disk = 0;
    int part = 0;
    if (!toSmallNumber(m.captured(1), INT_MAX, &disk))
        return false;
    // The second group is captured only when an "s" part is present; "disk2" skips this check and
    // keeps partition 0, while "disk2s0" is refused.
    if (m.lastCapturedIndex() >= 2 && (!toSmallNumber(m.captured(2), INT_MAX, &part) || part == 0))
        return false;
    // Outputs are written after every check has passed, and a null pointer means the caller does
    // not need that number.
    if (diskNumber)
        *diskNumber = disk;
    if (partition)
        *partition = part;
    return true;
}

bool DiskNumbering::belongsTo(const QString &name, const QString &prefix)
{
    int nameDisk = 0;
    int namePartition = 0;
    int prefixDisk = 0;
    int prefixPartition = 0;
    if (!parseBsdName(name, &nameDisk, &namePartition)
        || !parseBsdName(prefix, &prefixDisk, &prefixPartition))
        return false;
    // Numbers are compared rather than text, so "disk10" is not taken for a partition of "disk1".
    if (nameDisk != prefixDisk)
        return false;
    return prefixPartition == 0 || prefixPartition == namePartition;
}

QString DiskNumbering::deviceNameOfBsdName(const QString &name)
{
    int disk = 0;
    int partition = 0;
    if (!parseBsdName(name, &disk, &partition))
        return QString();
    const QString whole = deviceName(disk);
    if (whole.isEmpty())
        return QString();
    // For "disk2000001s2" the whole disk is "nvme0n1" and the result "nvme0n1p2"; partition 0
    // returns the whole-disk name unchanged.
    return partitionDeviceName(whole, partition);
}

} // namespace HostPlatform
