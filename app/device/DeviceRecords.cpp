/*
 * Converts between QString and the records' fixed-width text fields, and answers questions about
 * disks and groups purely from the records passed in. The comparisons of two record states read
 * serials through trimmedText(), and the setters share storeText(). Nothing is kept between calls
 * and no device is asked, so an answer is only as fresh as its records.
 */
#include "DeviceRecords.h"

#include <QByteArray>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>

namespace RuriRer {

// The field need not hold a null: without one within the width, all its bytes are taken and
// nothing past them is read.
QString textOf(const char *field, int width)
{
    const void *end = std::memchr(field, '\0', static_cast<std::size_t>(width));
    const int length = end ? static_cast<int>(static_cast<const char *>(end) - field) : width;
    return QString::fromLatin1(field, length);
}

QString trimmedText(const char *field, int width)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width)))).trimmed();
}

// A bay that was empty before gives false; a swapped disk gives true, since another serial means
// the earlier disk is gone.
bool diskLeftBay(const _SATA_PORT &was, const _SATA_PORT &now)
{
    return isDiskPresent(was.state)
        && (!isDiskPresent(now.state)
            || trimmedText(now.serial, sizeof now.serial) != trimmedText(was.serial, sizeof was.serial));
}

namespace {
void storeText(char *field, int width, const QString &text, int room)
{
    if (width <= 0)
        return;
    QByteArray bytes = text.toUtf8();
    // With room for 2 bytes, "aé" (3 bytes in UTF-8) would be cut inside "é"; the loop steps back
    // to 1 and only "a" is stored.
    int length = std::min(bytes.size(), room);
    // Never leave half of a multi-byte character at the cut.
    while (length > 0 && length < bytes.size()
           && (static_cast<unsigned char>(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memset(field, 0, static_cast<std::size_t>(width));
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(length));
}
} // namespace

void setText(char *field, int width, const QString &text)
{
    storeText(field, width, text, width - 1);
}

QString leftCharacters(const QString &text, int count)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    // Counted in graphemes, so an "e" with a combining accent is one character and stays whole; a
    // count beyond the text returns all of it.
    for (int taken = 0; taken < count; ++taken) {
        const int next = characters.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

// A text that fills the field leaves no terminating null, so it must be read back with its width;
// setText() gives up the last byte to keep one.
void setFullText(char *field, int width, const QString &text)
{
    storeText(field, width, text, width);
}

QString unknownStatusValue(const _RAID_PORT &group)
{
    const char *field = reinterpret_cast<const char *>(group.raidData);
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof group.raidData)));
}

void setUnknownStatusValue(_RAID_PORT &group, const QString &value)
{
    setText(reinterpret_cast<char *>(group.raidData), sizeof group.raidData, value);
}

// Each requested disk must be a member or absent from its bay, and at least one must be a member.
// A request for ports 0, 1 and 2 matches a group of 0 and 1 while bay 2 is empty, but not once a
// disk is present there.
bool isMadeFrom(const _CONTROLLER_INFO &info, int slot, const _RAID_VOLUME &request)
{
    const int disks = std::min<int>(request.diskCount, kDiskSlots);
    if (slot < 0 || slot >= kRaidSlots || info.raidPorts[slot].valid != 1 || disks <= 0)
        return false;
    const _RAID_PORT &group = info.raidPorts[slot];
    const int members = std::min<int>(group.memberCount, kRaidMembers);
    int held = 0;
    for (int k = 0; k < disks; ++k) {
        const unsigned char port = request.ports[k];
        bool member = false;
        for (int m = 0; m < members && !member; ++m)
            member = group.members[m].present == 1 && group.members[m].port == port;
        if (member)
            ++held;
        else if (port < kDiskSlots && isDiskPresent(info.sataPorts[port].state))
            return false;
    }
    return held > 0;
}

bool rebuildRanToEnd(const _CONTROLLER_INFO &was, int slot, const _CONTROLLER_INFO &now)
{
    if (slot < 0 || slot >= kRaidSlots || was.raidPorts[slot].valid == 0)
        return false;
    const _RAID_PORT &group = was.raidPorts[slot];
    // A controller enclosure marks the disk it rebuilds (activity bit 1), a bridge none: where the record
    // before marks none (its disk list read before the disk came), nothing tells that it was written whole.
    bool rebuiltSeen = was.controllerType != RURIRER_CONTROLLERTYPE_CONTROLLER;
    bool any = false;
    for (int m = 0; m < std::min<int>(group.memberCount, kRaidMembers); ++m) {
        const unsigned char port = group.members[m].port;
        if (group.members[m].present != 1 || port >= kDiskSlots)
            continue;
        const _SATA_PORT &then = was.sataPorts[port];
        const _SATA_PORT &disk = now.sataPorts[port];
        if (!isDiskPresent(then.state))
            continue; // missed already: the group misses it still
        // Only new error bits count: 1 before and 3 now leaves 2 and fails, while 3 before and 1
        // now passes.
        if (!isDiskPresent(disk.state)
            || trimmedText(disk.serial, sizeof disk.serial) != trimmedText(then.serial, sizeof then.serial)
            || (disk.errorBits & ~then.errorBits) != 0 || (disk.activity & 2) != 0)
            return false;
        rebuiltSeen = rebuiltSeen || (then.activity & 2) != 0;
        any = true;
    }
    // With every member skipped nothing was compared, so the answer is false.
    return any && rebuiltSeen;
}

std::uint32_t overProvisioningLimit(std::uint32_t plannedUnits)
{
    constexpr std::int64_t kMaximum = 60;
    if (plannedUnits == 0)
        return kMaximum;
    const std::int64_t n = plannedUnits;
    // For 10000 units this is 539200 / 10000, cut to 53; from 11520 up the cap of 60 holds. Below
    // 4608 the difference is negative, which the signed type keeps so that the clamp turns it into
    // 0.
    const std::int64_t limit = (n * 100 - 460800) / n;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(limit, 0, kMaximum));
}

std::uint64_t bridgeRaidSize(const _RAID_VOLUME &volume)
{
    const int members = std::min<int>(volume.diskCount, 8);
    if (members < 2)
        return 0;
    // Except for JBOD, only the first disk's capacity enters the result: four disks of 1000 give
    // 3000 as RAID5 and 2000 as RAID10.
    const std::uint64_t first = volume.diskCapacities[0];
    switch (volume.raidType) {
    case RURIRER_RAIDTYPE_RAID0:
        return members * first;
    case RURIRER_RAIDTYPE_RAID1:
    case RURIRER_RAIDTYPE_4:
        return first;
    case RURIRER_RAIDTYPE_JBOD: {
        std::uint64_t sum = 0;
        for (int i = 0; i < members; ++i)
            sum += volume.diskCapacities[i];
        return sum;
    }
    case RURIRER_RAIDTYPE_RAID5:
    case RURIRER_RAIDTYPE_3:
        return members >= 3 ? (members - 1) * first : 0;
    case RURIRER_RAIDTYPE_RAID10:
        return members >= 4 ? (members / 2) * first : 0;
    default:
        return 0;
    }
}

namespace {
bool groupLists(const _RAID_PORT &raid, unsigned char port)
{
    const int members = std::min<int>(raid.memberCount, kRaidMembers);
    for (int i = 0; i < members; ++i) {
        if (raid.members[i].present && raid.members[i].port == port)
            return true;
    }
    const int disks = std::min<int>(raid.diskCount, kRaidDiskEntries);
    for (int i = 0; i < disks; ++i) {
        if (raid.disks[i].port == port)
            return true;
    }
    return false;
}
} // namespace

// On false neither output is written; raidIndex is written only when a valid group lists the disk,
// so a caller must preset it.
bool diskTypeOf(const _CONTROLLER_INFO &info, unsigned char port, RURIRER_DISKTYPE &type,
                unsigned char *raidIndex)
{
    if (port >= kDiskSlots)
        return false;
    const _SATA_PORT &disk = info.sataPorts[port];
    if (disk.state != 1 && disk.state != 2)
        return false;
    const bool spare = disk.role == 3;
    if (spare && disk.state == 1) {
        type = RURIRER_DISKTYPE_ENCLOSURE_SPARE;
        return true;
    }
    for (int slot = 0; slot < kRaidSlots; ++slot) {
        const _RAID_PORT &raid = info.raidPorts[slot];
        if (raid.valid != 1 || !groupLists(raid, port))
            continue;
        type = spare ? RURIRER_DISKTYPE_DEDICATED_SPARE : RURIRER_DISKTYPE_RAID_MEMBER;
        if (raidIndex)
            *raidIndex = static_cast<unsigned char>(slot);
        return true;
    }
    // A disk with role 3 in state 2 that no valid group lists also ends up here as free.
    type = RURIRER_DISKTYPE_FREE;
    return true;
}

} // namespace RuriRer
