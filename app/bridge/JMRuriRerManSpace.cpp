// Disk space, disk roles and spare queries over the kept controller record.
#include "JMRuriRerMan.h"

#include "Logger.h"

#include <cstring>

using namespace JMBridgeState;

namespace {

// Answers how much room a disk has, what role it plays and which disks can serve as spares, from
// copies of the controller record and without a device exchange. A disk can carry two memberships;
// membershipOf gives both the same shape, and confirmed checks a claim against the group's own
// member entry. The list queries add their finds through addEntry to a table of 8 entries. Public
// queries copy the record under the module's read lock, and those that build on another locking
// query let go of the lock before calling it.
constexpr int kPorts = 5;

// One of a disk's two memberships in a common shape. The name and serial point into the _SATA_PORT
// it was made from, so a view must not outlive that record.
struct MembershipView
{
    unsigned char kind;
    unsigned char raid;
    unsigned char index;
    const char *name;
    const char *serial;
    std::uint32_t offset;
    std::uint32_t size;
    // The value 1 means the size is used in full; with another value the capacity queries hold
    // back one unit.
    unsigned char fullSize;
};

// Picks the first membership for 0 and the second for another value. The second keeps its kind,
// group and index in portBytes 0 to 2, which is why later tests look at portBytes[0] beside role.
MembershipView membershipOf(const _SATA_PORT &d, int which)
{
    if (which == 0)
        return { d.role,        d.raidIndex,  d.memberPosition, d.ownerName,
                 d.ownerSerial, d.ownerValue, d.ownerCapacity,  d.ownerFlag };
    return { d.portBytes[0],      d.portBytes[1],     d.portBytes[2],        d.secondOwnerName,
             d.secondOwnerSerial, d.secondOwnerValue, d.secondOwnerCapacity, d.secondOwnerFlag };
}

/// A membership of a kind other than 0 and 3 that the RAID slot's member entry confirms.
bool confirmed(const _CONTROLLER_INFO &info, int port, int which)
{
    const MembershipView m = membershipOf(info.sataPorts[port], which);
    // Both indexes come from the disk's record and are checked before they reach the arrays.
    if (m.raid >= RuriRer::kRaidSlots || m.index >= RuriRer::kRaidMembers)
        return false;
    const _RAID_PORT &r = info.raidPorts[m.raid];
    const _RAID_MEMBER &e = r.members[m.index];
    // Disk and group must name each other: if port 3 claims group 1, index 2, that entry must be
    // present, hold port 3 and carry the same membership number, in a valid group of two or more.
    return r.valid == 1 && r.memberCount >= 2 && e.present == 1 && e.port == port && e.memberKind == which;
}

// Finds the first valid group by name and serial together, or 0xFF. The comparison covers the full
// 41 and 21 bytes, so bytes behind the end of the text must match too.
int slotByName(const _CONTROLLER_INFO &info, const MembershipView &m)
{
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &r = info.raidPorts[k];
        if (r.valid == 1 && std::memcmp(r.name, m.name, 41) == 0 && std::memcmp(r.serial, m.serial, 21) == 0)
            return k;
    }
    return 0xFF;
}

/// Capacity less the taken sizes, never below 0 (a record whose sizes exceed the capacity gives 0).
std::uint32_t remaining(std::uint32_t capacity, std::uint64_t taken)
{
    return taken >= capacity ? 0 : std::uint32_t(capacity - taken);
}

bool isFourBay(std::uint16_t productId)
{
    return productId == 0x0013 || productId == 0x0014 || productId == 0xE014 || productId == 0xE015;
}

// Counts the entry even when out is null or its 8 places are full, so a caller can ask for the
// number alone. Callers that could pass 8 clamp the result.
int addEntry(_DISK_SPACE *out, int count, int port, unsigned char second, std::uint32_t capacity)
{
    if (out && count < 8) {
        out->ports[count] = std::uint8_t(port);
        out->kinds[count] = second;
        out->capacities[count] = capacity;
    }
    return count + 1;
}

} // namespace

// Searches the member entries of valid groups, not the disk's own claims. raidSlot is written on a
// hit and left as it was on a miss.
bool JMRuriRerMan::_IsDiskInRAID(const _CONTROLLER_INFO *info, unsigned char port, unsigned char *raidSlot)
{
    if (!info)
        return false;
    for (int k = 0; k < kPorts; ++k) {
        const _RAID_PORT &r = info->raidPorts[k];
        if (r.valid != 1)
            continue;
        for (int m = 0; m < r.memberCount && m < RuriRer::kRaidMembers; ++m) {
            if (r.members[m].present == 1 && r.members[m].port == port) {
                QCOMMON_LOG(Debug, "[DUVO Revevov] _IsDiskInRAID (raidport=%d)(sataPort=%d)", k, int(port));
                if (raidSlot)
                    *raidSlot = std::uint8_t(k);
                return true;
            }
        }
    }
    return false;
}

std::uint64_t JMRuriRerMan::getDiskFreeCapacity(unsigned char port)
{
    return getDiskFreeCapacity(port, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Adds up what the disk's memberships take and returns the rest. The pointers may be null; taken,
// offset, raidSlot and memberIndex otherwise need two elements, one per membership. Bit 0 and bit
// 1 of flags tell which memberships were counted.
std::uint64_t JMRuriRerMan::getDiskFreeCapacity(unsigned char port, unsigned char *flags,
                                                unsigned long *taken, unsigned long *offset,
                                                unsigned char *raidSlot, unsigned char *memberIndex)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || port >= RuriRer::kDiskSlots)
        return 0;
    if (flags)
        *flags = 0;
    for (int i = 0; i < 2; ++i) {
        if (taken)
            taken[i] = 0;
        if (offset)
            offset[i] = 0;
        if (raidSlot)
            raidSlot[i] = 0xFF;
        if (memberIndex)
            memberIndex[i] = 0;
    }
    QReadLocker lock(&moduleLock());
    const _CONTROLLER_INFO info = controllerInfo(slot);
    const _SATA_PORT &d = info.sataPorts[port];
    if (d.state == 1)
        return d.capacity;
    if (d.state != 2)
        return 0;
    // Held in 64 bits because the sum of two 32-bit sizes can pass 32 bits.
    std::uint64_t used = 0;
    bool heldBack = false;
    bool counted = false;
    for (int which = 0; which < 2; ++which) {
        const MembershipView m = membershipOf(d, which);
        if (m.kind == 0)
            continue;
        if (m.kind != 3) {
            // A first membership in a group marked 0x81 takes no room: the whole capacity is
            // returned, with flags still 0.
            if (which == 0 && m.raid < RuriRer::kRaidSlots && info.raidPorts[m.raid].valid == 0x81)
                return d.capacity;
            if (!confirmed(info, port, which))
                return 0;
        }
        counted = true;
        if (flags)
            *flags |= std::uint8_t(1u << which);
        std::uint32_t size, at;
        unsigned char full;
        // Kind 3 has no member entry to consult, so size and offset come from the disk's own
        // record. Its group is looked up by name and may be 0xFF, and memberIndex stays 0.
        if (m.kind == 3) {
            size = m.size;
            at = m.offset;
            full = m.fullSize;
            if (raidSlot)
                raidSlot[which] = std::uint8_t(slotByName(info, m));
        } else {
            const _RAID_PORT &r = info.raidPorts[m.raid];
            size = r.members[m.index].capacity;
            at = r.members[m.index].memberValue;
            full = r.raidFlag;
            if (raidSlot)
                raidSlot[which] = m.raid;
            if (memberIndex)
                memberIndex[which] = m.index;
        }
        if (taken)
            taken[which] = size;
        if (offset)
            offset[which] = at;
        used += size;
        heldBack = heldBack || full != 1;
    }
    if (!counted)
        return 0;
    // With capacity 1000 and sizes 300 and 200 the rest is 500, or 499 when a counted membership
    // holds a unit back.
    std::uint32_t result = remaining(d.capacity, used);
    if (heldBack && result > 0)
        --result;
    return result;
}

std::uint64_t JMRuriRerMan::getDiskActualCapacity(unsigned char port)
{
    return getDiskActualCapacity(port, nullptr, nullptr);
}

// Unlike the free capacity, this does not subtract member sizes. It returns the disk's capacity,
// less one unit if a counted membership asks for that. raidSlot is filled for kind 3 and otherwise
// stays 0xFF.
std::uint64_t JMRuriRerMan::getDiskActualCapacity(unsigned char port, int *flags, unsigned char *raidSlot)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || port >= RuriRer::kDiskSlots)
        return 0;
    if (flags)
        *flags = 0;
    if (raidSlot)
        raidSlot[0] = raidSlot[1] = 0xFF;
    QReadLocker lock(&moduleLock());
    const _CONTROLLER_INFO info = controllerInfo(slot);
    const _SATA_PORT &d = info.sataPorts[port];
    if (d.state == 1)
        return d.capacity;
    if (d.state != 2)
        return 0;
    bool heldBack = false;
    for (int which = 0; which < 2; ++which) {
        const MembershipView m = membershipOf(d, which);
        if (m.kind == 0)
            continue;
        // An unconfirmed first membership ends the query with the whole capacity; an unconfirmed
        // second one is passed over.
        if (m.kind != 3 && !confirmed(info, port, which)) {
            if (which == 0)
                return d.capacity;
            continue;
        }
        if (flags)
            *flags |= 1 << which;
        const unsigned char full = m.kind == 3 ? m.fullSize : info.raidPorts[m.raid].raidFlag;
        if (m.kind == 3 && raidSlot)
            raidSlot[which] = std::uint8_t(slotByName(info, m));
        heldBack = heldBack || full != 1;
    }
    // A capacity of 1000 becomes 999, while 1 stays 1 so that the result does not drop to zero.
    return (heldBack && d.capacity >= 2) ? d.capacity - 1 : d.capacity;
}

bool JMRuriRerMan::getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidSlot)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || port >= RuriRer::kDiskSlots)
        return false;
    QReadLocker lock(&moduleLock());
    const _CONTROLLER_INFO info = controllerInfo(slot);
    const _SATA_PORT &d = info.sataPorts[port];
    if (d.state == 1 && d.role == 3) {
        const unsigned char code = info.raidPorts[0].raidType;
        // On the four-bay products such a disk counts as free while the first group's type is 0 or
        // 2.
        type = (isFourBay(m_productId) && (code == 0 || code == 2)) ? RURIRER_DISKTYPE_FREE
                                                                    : RURIRER_DISKTYPE_ENCLOSURE_SPARE;
        return true;
    }
    if (d.state != 1 && d.state != 2 && d.state != 4)
        return false;
    // Membership is tested before the spare role, so a disk found in a group is a member whatever
    // its role says.
    if (_IsDiskInRAID(&info, port, raidSlot)) {
        type = RURIRER_DISKTYPE_RAID_MEMBER;
        return true;
    }
    type = RURIRER_DISKTYPE_FREE;
    // A spare needs a valid group behind it. Error bits rule it out just when the second
    // membership is of kind 4; otherwise the disk stays free.
    if (d.state == 2 && d.role == 3 && d.raidIndex < RuriRer::kRaidSlots
        && info.raidPorts[d.raidIndex].valid == 1 && (d.errorBits == 0 || d.portBytes[0] != 4)) {
        type = RURIRER_DISKTYPE_DEDICATED_SPARE;
        if (raidSlot)
            *raidSlot = d.raidIndex;
    }
    return true;
}

// Gives the room left and, in segments, one bit for each membership that was matched and
// subtracted. segments must not be null and is cleared before the first return.
std::uint32_t JMRuriRerMan::_GetDiskFreeSpace(const _CONTROLLER_INFO &info, int port, unsigned char *segments)
{
    const _SATA_PORT &d = info.sataPorts[port];
    *segments = 0;
    if (d.state == 1)
        return d.capacity;
    if (d.state != 2)
        return 0;
    std::uint64_t used = 0;
    for (int which = 0; which < 2; ++which) {
        const MembershipView m = membershipOf(d, which);
        if (m.kind == 0 || m.raid >= RuriRer::kRaidSlots || m.index >= RuriRer::kRaidMembers)
            continue;
        const _RAID_PORT &r = info.raidPorts[m.raid];
        const _RAID_MEMBER &e = r.members[m.index];
        const unsigned char wanted = which == 0 ? 0x81 : 1;
        if (r.valid == wanted && r.memberCount >= 2 && e.port == port && e.memberKind == which) {
            *segments |= std::uint8_t(1u << which);
            used += e.capacity;
        }
    }
    if (*segments == 0)
        return (d.raidIndex < RuriRer::kRaidSlots && info.raidPorts[d.raidIndex].valid == 0x81) ? d.capacity
                                                                                                : 0;
    return remaining(d.capacity, used);
}

// Works on the caller's record and takes no module lock here, so the caller must keep that record
// unchanged during the call.
int JMRuriRerMan::getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *out, bool includeForeign)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !info)
        return 0;
    const std::uint32_t capabilities = firmwareInfo(slot).capabilities;
    int count = 0;
    for (int port = 0; port < kPorts; ++port) {
        const _SATA_PORT &d = info->sataPorts[port];
        if (d.state != 1 && d.state != 2)
            continue;
        unsigned char segments = 0;
        if (d.state == 2 && d.role == 3)
            continue;
        // Kind 4 in either membership makes the disk foreign. It is listed on request if no group
        // holds it, and without the 33-unit minimum used below.
        if (d.state == 2 && (d.role == 4 || d.portBytes[0] == 4)) {
            if (includeForeign && !_IsDiskInRAID(info, std::uint8_t(port), nullptr))
                count = addEntry(out, count, port, 0, _GetDiskFreeSpace(*info, port, &segments));
            continue;
        }
        const std::uint32_t space = _GetDiskFreeSpace(*info, port, &segments);
        // With this capability bit a disk with one segment taken can still be listed, its segment
        // bits stored as the kind; 3 means both are taken. Without the bit a taken segment rules
        // the disk out. A space of 32 is too small, 33 is enough.
        if (capabilities & 0x80) {
            if (space >= 33 && segments != 3)
                count = addEntry(out, count, port, segments, space);
        } else if (space >= 33 && segments == 0) {
            count = addEntry(out, count, port, 0, space);
        }
    }
    return qMin(count, 8);
}

// Derives the smallest fitting spare from the group's capacity. For 3000 units on 4 members, type
// 1 needs 1500 and types 3 and 5 need 1000. A result of 0 means that no spare size applies.
std::uint64_t JMRuriRerMan::getSpareDiskSize(unsigned char raidIndex)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || raidIndex >= RuriRer::kRaidSlots)
        return 0;
    QReadLocker lock(&moduleLock());
    const _RAID_PORT r = controllerInfo(slot).raidPorts[raidIndex];
    const std::uint64_t c = r.capacity;
    const unsigned n = r.memberCount;
    // Also keeps n - 1 below from being zero.
    if (n < 2)
        return 0; // no group to stand in for
    switch (r.raidType) {
    case 1:
        return n >= 4 ? 2 * c / n : c;
    case 4:
        return c;
    case 3:
    case 5:
        return c / (n - 1);
    default:
        return 0;
    }
}

int JMRuriRerMan::getAvailFreeDisksForSpare(unsigned char raidIndex, _DISK_SPACE *out)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || raidIndex >= RuriRer::kRaidSlots)
        return 0;
    // Asked before the lock is taken, since getSpareDiskSize takes it itself.
    const std::uint64_t need = getSpareDiskSize(raidIndex);
    if (need == 0)
        return 0;
    auto info = std::make_unique<_CONTROLLER_INFO>();
    {
        QReadLocker lock(&moduleLock());
        *info = controllerInfo(slot);
    }
    _DISK_SPACE free {};
    const int found = getAvailableFreeDisks(info.get(), &free, false);
    const _RAID_PORT &group = info->raidPorts[raidIndex];
    int count = 0;
    for (int i = 0; i < found && i < 8; ++i) {
        const _SATA_PORT &d = info->sataPorts[free.ports[i]];
        // A disk is usable when it is in state 1, or when its first membership, of kind 2, lies in
        // a group marked 0x81.
        const bool usable = d.state == 1
            || (d.state == 2 && d.role == 2 && d.raidIndex < RuriRer::kRaidSlots
                && info->raidPorts[d.raidIndex].valid == 0x81);
        if (!usable || d.capacity < need)
            continue;
        // An exact fit in a type 1 group is decided by a second value: with need 1000, a disk of
        // 1000 whose portWord is below raidWord is passed over, while one of 1001 is taken.
        if (d.capacity == need && group.raidType == 1 && group.raidFlag == 1 && d.portWord < group.raidWord)
            continue;
        count = addEntry(out, count, free.ports[i], 0, d.capacity);
    }
    return qMin(count, 8);
}

// Works in two passes: ports and kinds are gathered under the lock, then capacities are asked for
// once it is released. A disk in state 4 can be listed, but with capacity 0.
int JMRuriRerMan::spareList(_DISK_SPACE *out, bool enclosureSpares)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return 0;
    QList<int> ports;
    QList<unsigned char> kinds;
    {
        QReadLocker lock(&moduleLock());
        const _CONTROLLER_INFO info = controllerInfo(slot);
        for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
            const _SATA_PORT &d = info.sataPorts[port];
            const bool listed = enclosureSpares
                ? d.state == 1 && d.role == 3
                : (d.state == 2 || d.state == 4 || (d.state == 1 && d.role != 3))
                    && !_IsDiskInRAID(&info, std::uint8_t(port), nullptr);
            if (listed) {
                ports << port;
                kinds << ((d.portBytes[0] == 2 || d.portBytes[0] == 3) ? 3 : 1);
            }
        }
    }
    // The capacity query takes the module lock itself.
    int count = 0;
    for (int i = 0; i < ports.size(); ++i)
        count = addEntry(out, count, ports.at(i), kinds.at(i),
                         std::uint32_t(getDiskFreeCapacity(std::uint8_t(ports.at(i)))));
    return qMin(count, 8);
}

int JMRuriRerMan::getGlobalSpareDisks(_DISK_SPACE *out)
{
    return spareList(out, true);
}

int JMRuriRerMan::getAvailSpareDisks(_DISK_SPACE *out)
{
    return spareList(out, false);
}

int JMRuriRerMan::getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *out)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return 0;
    QReadLocker lock(&moduleLock());
    const _CONTROLLER_INFO info = controllerInfo(slot);
    int count = 0;
    for (int port = 0; port < kPorts; ++port) {
        const _SATA_PORT &d = info.sataPorts[port];
        // raidIndex is compared and not used as an index, so an unknown group gives an empty list.
        // At most five ports can match, which fits the table without a clamp.
        if (d.state == 2 && d.role == 3 && d.raidIndex == raidIndex)
            count = addEntry(out, count, port, 0, d.capacity);
    }
    return count;
}

// Rebuilds a list of groups from what their spares remember. Two spares with the same owner name
// and serial share an entry, and a third with another owner opens a second, giving 2. The entry
// positions are those of this list, not the controller's group slots.
int JMRuriRerMan::getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *out)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return 0;
    auto result = std::make_unique<_RURIRER_AVAIL_RAID_INFO>();
    std::memset(static_cast<void *>(result.get()), 0, sizeof *result);
    int entries = 0;
    {
        QReadLocker lock(&moduleLock());
        const _CONTROLLER_INFO info = controllerInfo(slot);
        for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
            const _SATA_PORT &d = info.sataPorts[port];
            if (d.state != 2 || d.role != 3 || d.ownerName[0] == '\0')
                continue;
            int e = 0;
            while (e < entries
                   && !(std::memcmp(result->raidPorts[e].name, d.ownerName, 41) == 0
                        && std::memcmp(result->raidPorts[e].serial, d.ownerSerial, 21) == 0))
                ++e;
            if (e == entries) {
                // A full table turns away disks of new groups, but later disks of groups already
                // listed are still added.
                if (entries >= RuriRer::kRaidSlots)
                    continue;
                std::memcpy(result->raidPorts[e].name, d.ownerName, 41);
                std::memcpy(result->raidPorts[e].serial, d.ownerSerial, 21);
                ++entries;
            }
            _RAID_PORT &r = result->raidPorts[e];
            if (r.memberCount >= RuriRer::kRaidMembers)
                continue;
            // The zeroed result makes memberCount start at 0, so members fill up in port order.
            _RAID_MEMBER &m = r.members[r.memberCount++];
            m.port = std::uint8_t(port);
            m.memberKind = 0;
            m.memberValue = d.ownerValue;
            m.capacity = d.ownerCapacity;
        }
    }
    // Copied in one piece at the end; a null out still yields the count.
    if (out)
        std::memcpy(static_cast<void *>(out), result.get(), sizeof *out);
    return entries;
}
