// Controller-enclosure manager: disk lists, capacities and the RAID planner.

#include "ZELKRuriRerMan.h"

#include "Logger.h"

#include <cstring>
#include <memory>

namespace {
// Taken off each disk before its share of a group is worked out.
constexpr std::uint32_t kDiskReserve = 304;
constexpr std::uint32_t kGroupReserveLimit = 4608;
constexpr float kReserveBase = 2130.2f;

/// Usable capacity of a data capacity @p data under the group reserve.
std::uint32_t usableCapacity(std::uint32_t data)
{
    // The reserve is one percent plus 2130.2, or 4608 once the percent alone is above that. Data
    // of 100000 gives 1000 + 2130.2, leaving 96869 after truncation; data of 500000 gives 4608,
    // leaving 495392.
    const double x = static_cast<double>(data) * 0.01;
    const float reserve = x > kGroupReserveLimit ? static_cast<float>(kGroupReserveLimit)
                                                 : static_cast<float>(x + static_cast<double>(kReserveBase));
    const float total = static_cast<float>(data);
    // The comparison catches small groups: 2000 units face a reserve of 2150.2 and give 0.
    // Converting the negative difference to unsigned would be undefined.
    return total > reserve ? static_cast<std::uint32_t>(total - reserve) : 0;
}

/// Largest over-provisioning percentage leaving a group of @p m units at least the reserve.
/// A group below the reserve gets 0 (the unsigned formula would wrap).
std::uint32_t maximumPercentage(std::uint32_t m)
{
    // Returned before the division below, which would otherwise divide by zero.
    if (m == 0)
        return 60;
    if (m < kGroupReserveLimit)
        return 0;
    // 460800 is 4608 times 100. For 9000 units this gives 439200 / 9000 = 48 percent, which leaves
    // 4680; for 20000 it gives 76, cut to 60. The product is formed in 64 bits because m * 100 can
    // pass the 32-bit range.
    const std::uint64_t value = (static_cast<std::uint64_t>(m) * 100 - 460800) / m;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(60, value));
}

/// d = c - 304 in single precision; a disk below 304 units plans with 0.
std::uint32_t plannedShare(std::uint32_t c)
{
    // Keeps the difference from going negative before it is made unsigned. 1000 units give 696.
    // Above 16777216 a float no longer holds every whole number, so large results can be slightly
    // rounded.
    if (c < kDiskReserve)
        return 0;
    return static_cast<std::uint32_t>(static_cast<float>(c) - static_cast<float>(kDiskReserve));
}

/// The running minimum in which 0 counts as unset.
void keepSmallest(std::uint32_t &running, std::uint32_t value)
{
    if (running == 0 || value < running)
        running = value;
}

// Collects a port with its capacity, so the lists can be filtered first and copied into the fixed
// arrays in one place.
struct ListedDisk
{
    int port;
    std::uint32_t capacity;
};

// Writes at most eight disks and returns how many, so the count is a valid bound for both arrays.
// A null disks asks for the count alone. The record is cleared first, which leaves the unused
// entries at 0.
int fillSpace(_DISK_SPACE *disks, const QList<ListedDisk> &list)
{
    if (disks) {
        std::memset(disks, 0, sizeof *disks);
        for (int i = 0; i < list.size() && i < 8; ++i) {
            disks->ports[i] = static_cast<unsigned char>(list.at(i).port);
            disks->capacities[i] = list.at(i).capacity;
        }
    }
    return std::min(list.size(), 8);
}
} // namespace

// Searches the valid groups in slot order and stops at the first that holds the port. slot may be
// null and is written only on a hit.
bool ZELKRuriRerMan::isDiskInRAID(const _CONTROLLER_INFO *info, int port, unsigned char *slot)
{
    if (!info)
        return false;
    for (int k = 0; k < RuriRer::kRaidSlots; ++k) {
        const _RAID_PORT &group = info->raidPorts[k];
        if (!group.valid)
            continue;
        // memberCount comes from the record, so it is bounded by the array size as well.
        for (int m = 0; m < group.memberCount && m < RuriRer::kRaidMembers; ++m) {
            if (group.members[m].present == 1 && group.members[m].port == port) {
                QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::isDiskInRAID (raidport=%d)(sataPort=%d)", k,
                            port);
                if (slot)
                    *slot = static_cast<unsigned char>(k);
                return true;
            }
        }
    }
    return false;
}

// Capacity of a present disk, whether free or in use. A result of 0 can mean a bad port, no record
// or no disk.
std::uint64_t ZELKRuriRerMan::getDiskActualCapacity(unsigned char port)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (port >= RuriRer::kDiskSlots || !record(stored.get()))
        return 0;
    const _SATA_PORT &disk = stored->info.sataPorts[port];
    return RuriRer::isDiskPresent(disk.state) ? disk.capacity : 0;
}

// Stricter than getDiskActualCapacity(): only a disk in state 1 gives its capacity.
std::uint64_t ZELKRuriRerMan::getDiskFreeCapacity(unsigned char port)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (port >= RuriRer::kDiskSlots || !record(stored.get()))
        return 0;
    const _SATA_PORT &disk = stored->info.sataPorts[port];
    return disk.state == 1 ? disk.capacity : 0;
}

// The size a spare for this group must have at least, taken from its smallest member: 4000, 3000
// and 3500 give 3000. A bad index, a missing record or a group without members gives 0.
std::uint64_t ZELKRuriRerMan::getSpareDiskSize(unsigned char raidIndex)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (raidIndex >= RuriRer::kRaidSlots || !record(stored.get()))
        return 0;
    const _RAID_PORT &group = stored->info.raidPorts[raidIndex];
    std::uint32_t smallest = 0;
    for (int m = 0; m < group.memberCount && m < RuriRer::kRaidMembers; ++m) {
        const int port = group.members[m].port;
        // A member naming a port outside the disk table is skipped; reading its capacity would run
        // past the array.
        if (port < RuriRer::kDiskSlots)
            keepSmallest(smallest, stored->info.sataPorts[port].capacity);
    }
    return smallest;
}

// Sorts a disk by its state, its role and its group membership. Role 3 is an enclosure spare in
// state 1, but in state 2 a dedicated spare, and then only for a group member. Other states give
// false and leave type untouched.
bool ZELKRuriRerMan::getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidIndex)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (port >= RuriRer::kDiskSlots || !record(stored.get()))
        return false;
    const _SATA_PORT &disk = stored->info.sataPorts[port];
    unsigned char slot = 0;
    const bool member = isDiskInRAID(&stored->info, port, &slot);
    if (disk.state == 1) {
        type = disk.role == 3 ? RURIRER_DISKTYPE_ENCLOSURE_SPARE
                              : (member ? RURIRER_DISKTYPE_RAID_MEMBER : RURIRER_DISKTYPE_FREE);
    } else if (disk.state == 2) {
        type = !member ? RURIRER_DISKTYPE_FREE
                       : (disk.role == 3 ? RURIRER_DISKTYPE_DEDICATED_SPARE : RURIRER_DISKTYPE_RAID_MEMBER);
    } else {
        return false;
    }
    // Left as the caller set it when the disk belongs to no group, and for an enclosure spare even
    // if a group lists it.
    if (raidIndex && member && type != RURIRER_DISKTYPE_ENCLOSURE_SPARE)
        *raidIndex = slot;
    return true;
}

// The first argument is not read; the disks come from the stored record. Without a record, or with
// capabilities 0, the result is 0 and disks is not cleared. Unless includeAll is set, free disks
// with role 4 are left out.
int ZELKRuriRerMan::getAvailableFreeDisks(_CONTROLLER_INFO *, _DISK_SPACE *disks, bool includeAll)
{
    auto stored = std::make_unique<CTControllerRecord>();
    if (!record(stored.get()) || stored->info.capabilities == 0)
        return 0;
    QList<ListedDisk> list;
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        // getDiskType() fetches the record anew for each port, while role and capacity come from
        // the copy taken above; an update in between can make the two differ.
        if (!getDiskType(static_cast<unsigned char>(port), type, nullptr) || type != RURIRER_DISKTYPE_FREE)
            continue;
        if (!includeAll && stored->info.sataPorts[port].role == 4)
            continue;
        list.append({ port, stored->info.sataPorts[port].capacity });
    }
    return fillSpace(disks, list);
}

int ZELKRuriRerMan::getAvailSpareDisks(_DISK_SPACE *disks)
{
    QList<ListedDisk> list;
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        if (getDiskType(static_cast<unsigned char>(port), type, nullptr) && type == RURIRER_DISKTYPE_FREE)
            list.append(
                { port, static_cast<std::uint32_t>(getDiskFreeCapacity(static_cast<unsigned char>(port))) });
    }
    return fillSpace(disks, list);
}

// Lists the enclosure-wide spares in ascending port order, with their full capacity.
int ZELKRuriRerMan::getGlobalSpareDisks(_DISK_SPACE *disks)
{
    QList<ListedDisk> list;
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        if (getDiskType(static_cast<unsigned char>(port), type, nullptr)
            && type == RURIRER_DISKTYPE_ENCLOSURE_SPARE)
            list.append(
                { port,
                  static_cast<std::uint32_t>(getDiskActualCapacity(static_cast<unsigned char>(port))) });
    }
    return fillSpace(disks, list);
}

int ZELKRuriRerMan::getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *disks)
{
    QList<ListedDisk> list;
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        unsigned char slot = 0xff;
        // The index is compared last, after the type has shown a dedicated spare: only then has
        // getDiskType() surely written slot.
        if (getDiskType(static_cast<unsigned char>(port), type, &slot)
            && type == RURIRER_DISKTYPE_DEDICATED_SPARE && slot == raidIndex)
            list.append(
                { port, static_cast<std::uint32_t>(getDiskFreeCapacity(static_cast<unsigned char>(port))) });
    }
    return fillSpace(disks, list);
}

// Free disks large enough to stand in for any member. With a smallest member of 3000, a disk of
// 2900 is dropped and one of 3000 kept. When that size is unknown the result is 0 and disks is
// left untouched.
int ZELKRuriRerMan::getAvailFreeDisksForSpare(unsigned char raidIndex, _DISK_SPACE *disks)
{
    const std::uint64_t size = getSpareDiskSize(raidIndex);
    if (size == 0)
        return 0;
    // Not initialised here: it may stay unfilled when the count is 0, and then the loop below does
    // not read it.
    _DISK_SPACE free;
    const int count = getAvailableFreeDisks(nullptr, &free, false);
    QList<ListedDisk> list;
    for (int i = 0; i < count; ++i) {
        if (free.capacities[i] >= size)
            list.append({ free.ports[i], free.capacities[i] });
    }
    return fillSpace(disks, list);
}

int ZELKRuriRerMan::getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *raids)
{
    // A controller enclosure's snapshot names no owning group of a spare: the record comes back empty.
    if (raids)
        std::memset(raids, 0, sizeof *raids);
    return 0;
}

// Plans a group from the chosen disks and reports the result in volume and through the callbacks.
// Only volume.raidType is taken as input; the other fields are cleared and filled anew. Each port
// array must hold as many entries as its count says, up to eight. A null port array leaves volume
// unchanged.
void ZELKRuriRerMan::updateCreateRAIDInfo(int *currentPorts, int currentCount, int *newPorts, int newCount,
                                          _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                                          RURIRER_DISK_CALLBACK diskCallback,
                                          RURIRER_VOLUME_CALLBACK volumeCallback, void *context)
{
    if (!currentPorts || !newPorts)
        return;
    // Counts are brought into 0 to 8 before they serve as bounds for the port arrays and the
    // volume's arrays.
    currentCount = qBound(0, currentCount, 8);
    newCount = qBound(0, newCount, 8);
    // Saved because the memset below clears it with the rest; the last line puts it back.
    const unsigned char type = volume.raidType;
    std::memset(&volume, 0, sizeof volume);
    QList<int> oldList;
    QList<int> newList;
    // Current ports first, then the new ones, each port once, so that a disk in both lists is not
    // reported twice.
    QList<int> both;
    for (int i = 0; i < currentCount; ++i) {
        oldList.append(currentPorts[i]);
        if (!both.contains(currentPorts[i]))
            both.append(currentPorts[i]);
    }
    for (int i = 0; i < newCount; ++i) {
        newList.append(newPorts[i]);
        if (!both.contains(newPorts[i]))
            both.append(newPorts[i]);
    }
    // Ports arrive as plain ints. Without the range test the cast would turn 256 into port 0 and
    // give a wrong disk's capacity; so an unknown port counts as 0.
    auto capacityOf = [this](int port) {
        return port >= 0 && port < RuriRer::kDiskSlots
            ? static_cast<std::uint32_t>(getDiskActualCapacity(static_cast<unsigned char>(port)))
            : 0u;
    };

    // With no new disks and an unchanged percentage nothing is planned: volume stays cleared, and
    // the disks are reported as free further down.
    if (newCount > 0 || currentPercentage != newPercentage) {
        const int n = newCount;
        // A negative percentage counts as 0, since it would become a huge number as unsigned.
        const std::uint32_t b = newPercentage > 0 ? static_cast<std::uint32_t>(newPercentage) : 0;
        bool planned = false;
        if (type == RURIRER_RAIDTYPE_SINGLE) {
            // A single volume takes exactly one disk; with another count it stays unplanned.
            if (n == 1) {
                // A disk of 100304 at 10 percent: m is 100000, the amount given up 10000, the
                // planned share 90000 and the usable capacity 86969.
                const std::uint32_t m = plannedShare(capacityOf(newList.at(0)));
                volume.overProvisioningMax = maximumPercentage(m);
                const std::uint32_t a = static_cast<std::uint32_t>(static_cast<std::uint64_t>(b) * m / 100);
                // The minimum keeps a percentage above 100 from wrapping the unsigned difference;
                // the share then ends at 0.
                const std::uint32_t dPrime = m - std::min(a, m);
                const std::uint32_t usable = usableCapacity(dPrime);
                volume.reserved = a;
                volume.ports[0] = static_cast<unsigned char>(newList.at(0));
                volume.plannedCapacities[0] = dPrime;
                // A disk too small for the group reserve has no usable capacity and is listed with
                // its share instead.
                volume.diskCapacities[0] = usable ? usable : dPrime;
                volume.limitCapacities[0] = dPrime;
                volume.diskCount = 1;
                volume.capacity = usable;
                // Holds only the low 16 bits, so 90000 becomes 24464; the full value is in
                // capacityLeft.
                volume.createParameter = static_cast<std::uint16_t>(dPrime & 0xffff);
                volume.capacityLeft = dPrime;
                planned = true;
            }
        } else if (type == RURIRER_RAIDTYPE_RAID0 || type == RURIRER_RAIDTYPE_JBOD) {
            // The shares simply add up. No over-provisioning amount is taken off for these types,
            // so reserved and overProvisioningMax stay 0.
            std::uint32_t total = 0;
            for (int k = 0; k < n; ++k) {
                const std::uint32_t c = capacityOf(newList.at(k));
                const std::uint32_t d = plannedShare(c);
                volume.ports[k] = static_cast<unsigned char>(newList.at(k));
                volume.plannedCapacities[k] = c;
                volume.diskCapacities[k] = d;
                // Equal to the planned capacity, as each disk is used to its own size: the disk
                // callback then reports nothing left over.
                volume.limitCapacities[k] = c;
                total += d;
            }
            volume.diskCount = static_cast<unsigned char>(n);
            volume.capacity = usableCapacity(total);
            volume.createParameter = static_cast<std::uint16_t>(total & 0xffff);
            volume.capacityLeft = total;
            planned = true;
        } else if (type == RURIRER_RAIDTYPE_RAID1 || type == RURIRER_RAIDTYPE_RAID5
                   || type == RURIRER_RAIDTYPE_RAID6 || type == RURIRER_RAIDTYPE_RAID10) {
            // factor is the number of disks that carry data: with four disks 1 for RAID1, 3 for
            // RAID5, 2 for RAID6 and 2 for RAID10. limit is the disk count that must be exceeded
            // before a maximum percentage is worked out.
            int factor = 1;
            int limit = 1;
            int multiplier = n - 1;
            if (type == RURIRER_RAIDTYPE_RAID5) {
                factor = n - 1;
            } else if (type == RURIRER_RAIDTYPE_RAID6) {
                factor = n - 2;
                limit = 2;
                multiplier = n - 2;
            } else if (type == RURIRER_RAIDTYPE_RAID10) {
                factor = n / 2;
                limit = 3;
                multiplier = n / 2;
            }
            // The smallest share sets the size for all members. Its maximum percentage and amount
            // are kept along with it, so the three values describe the same disk.
            std::uint32_t shareMin = 0;
            std::uint32_t smallestRaw = 0;
            std::uint32_t groupMax = 0;
            std::uint32_t groupAmount = 0;
            for (int k = 0; k < n; ++k) {
                const std::uint32_t c = capacityOf(newList.at(k));
                const std::uint32_t d = plannedShare(c);
                volume.ports[k] = static_cast<unsigned char>(newList.at(k));
                volume.plannedCapacities[k] = c;
                std::uint32_t candidate = 0;
                // With too few disks for the type the maximum stays 0: RAID6 needs more than two,
                // RAID10 more than three.
                if (n > limit) {
                    const std::uint32_t m
                        = static_cast<std::uint32_t>(static_cast<float>(d) * static_cast<float>(multiplier));
                    candidate = maximumPercentage(m);
                }
                const std::uint32_t a
                    = static_cast<std::uint32_t>(static_cast<float>(d) * static_cast<float>(b) / 100.0f);
                const std::uint32_t s = d - std::min(a, d);
                if (shareMin == 0 || s < shareMin) {
                    shareMin = s;
                    groupMax = candidate;
                    groupAmount = a;
                }
                keepSmallest(smallestRaw, c);
            }
            // A second pass, because the smallest values are known only after all disks have been
            // seen.
            for (int k = 0; k < n; ++k) {
                volume.diskCapacities[k] = shareMin;
                volume.limitCapacities[k] = smallestRaw;
            }
            // RAID5 of 100304, 100304 and 80304 at 10 percent: the shares are 90000, 90000 and
            // 72000, so data is 2 * 72000 = 144000, reserved 16000 and capacity 140429. The
            // maximum guards a factor below 0, as with RAID6 on one disk, which would become huge
            // as unsigned.
            const std::uint32_t data = static_cast<std::uint32_t>(std::max(factor, 0)) * shareMin;
            volume.diskCount = static_cast<unsigned char>(n);
            volume.overProvisioningMax = groupMax;
            // The group gives up the amount on the share of each of its data disks.
            volume.reserved = static_cast<std::uint32_t>(std::max(factor, 0)) * groupAmount;
            volume.capacity = usableCapacity(data);
            volume.createParameter = static_cast<std::uint16_t>(data & 0xffff);
            volume.capacityLeft = data;
            planned = true;
        }
        if (planned && diskCallback) {
            // Each chosen disk is reported with what the group leaves unused on it and with its
            // planned capacity. In the RAID5 example the two larger disks have 20000 left and the
            // smallest 0.
            for (int k = 0; k < volume.diskCount; ++k)
                diskCallback(context, volume.ports[k],
                             volume.plannedCapacities[k] - volume.limitCapacities[k],
                             volume.plannedCapacities[k]);
        }
        // The percentage as asked for, not cut to overProvisioningMax; the caller has to compare
        // the two.
        volume.overProvisioning = b;
        if (volumeCallback && currentPercentage != newPercentage)
            volumeCallback(context, &volume);
    }

    if (diskCallback) {
        // No disk is in a plan, so each disk of either list is reported with its whole capacity
        // free.
        if (volume.diskCount == 0) {
            for (int port : qAsConst(both))
                diskCallback(context, port, capacityOf(port), capacityOf(port));
        } else if (currentCount > 0 && currentCount > newCount) {
            // The group has shrunk: a disk no longer chosen is handed back whole. From ports 0, 1,
            // 2 to 0, 1 only port 2 is reported, as the others were reported with the plan.
            for (int port : qAsConst(oldList)) {
                if (!newList.contains(port))
                    diskCallback(context, port, capacityOf(port), capacityOf(port));
            }
        }
    }
    volume.raidType = type;
}
