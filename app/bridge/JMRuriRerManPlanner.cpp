// RAID creation planner: where a new group lies on each chosen disk, and its capacity.
#include "JMRuriRerMan.h"

#include "Logger.h"

#include <cstring>

using namespace JMBridgeState;

namespace {

constexpr int kBarWidth = 284;
// Four pieces at this minimum take 228 pixels, which still fits the 284-pixel bar.
constexpr int kMinimumSegment = 57;

bool contains(const int *list, int count, int value)
{
    // A null list counts as empty, whatever count says.
    for (int i = 0; i < count && list; ++i) {
        if (list[i] == value)
            return true;
    }
    return false;
}

} // namespace

// Turns one disk's layout into chart values. The pieces lie in the order first, gap, second, rest;
// negative sizes become zero, a leftover unit is taken out, and each piece then gets a pixel
// width. The structure is changed in place, so callers read the adjusted total and pieces
// afterwards.
bool JMRuriRerMan::doDiskChartCapacityParser(_DISKCAPACITY *c, bool flag, int width, int minimum)
{
    if (!c)
        return false;
    // Returns before the widths are written, so they keep whatever the caller put there.
    if (c->total <= 0) {
        c->total = 0;
        return false;
    }
    qint64 *parts[4] = { &c->first, &c->gap, &c->second, &c->rest };
    for (qint64 *p : parts) {
        if (*p < 0)
            *p = 0;
    }
    // The case analysis reads these copies, while reduced and dropped point at the live fields
    // that are changed afterwards.
    const qint64 p1 = c->first, p2 = c->gap, p3 = c->second, p4 = c->rest;
    // Which fields lose the unit that is not drawn (when the flag is clear) and which are dropped.
    qint64 *reduced = nullptr;
    qint64 *dropped = nullptr;
    bool changes = true;
    // Picks the trailing free piece. With at least two units it gives one up; with less it is
    // dropped. For first 400, gap 600 and nothing else, the gap is reduced, so a clear flag leaves
    // total 999 and gap 599.
    if (p1 > 0) {
        if (p2 >= 2) {
            if (p3 == 0)
                p4 == 0 ? void(reduced = &c->gap) : void(changes = false);
            else
                p4 >= 2 ? void(reduced = &c->rest) : void(dropped = &c->rest);
        } else if (p3 == 0) {
            p4 == 0 ? void(dropped = &c->gap) : void(changes = false);
        } else if (p2 == 1) {
            // A one-unit gap between two used pieces is left alone, and so are the total and the
            // rest.
            changes = false;
        } else {
            p4 >= 2 ? void(reduced = &c->rest) : void(dropped = &c->rest);
        }
    } else if (p2 == 0) {
        if (p3 == 0 || p4 >= 2)
            changes = false;
        else
            dropped = &c->rest;
    } else if (p3 == 0) {
        changes = false;
    } else {
        p4 >= 2 ? void(reduced = &c->rest) : void(dropped = &c->rest);
    }
    if (changes) {
        // The flag protects the total and the reduced piece only; a dropped piece is cleared
        // whether or not the flag is set.
        if (!flag) {
            --c->total;
            if (reduced)
                --*reduced;
        }
        if (dropped)
            *dropped = 0;
    }
    // Pixel widths: the shown pieces share the bar, none narrower than the minimum.
    const qint64 shown[4] = { c->first, c->gap, c->second, c->rest };
    for (int i = 0; i < 4; ++i) {
        // The total can have fallen from 1 to 0 just above, so it is tested again before dividing.
        // With total 1000 and width 284, a piece of 100 works out at 28 pixels and is raised to
        // 57.
        int w = c->total > 0 ? int(shown[i] * width / c->total) : 0;
        if (shown[i] > 0 && w < minimum)
            w = minimum;
        c->widths[i] = w;
    }
    return true;
}

// Computes the group's capacity from the member sizes already stored in the volume. Except for
// type 2, it takes the first member's size as the common one, so the sizes must be equalised
// beforehand. Fewer than two members, or an unknown type, gives 0.
std::uint64_t JMRuriRerMan::calculateRaidSize(_RAID_VOLUME *volume)
{
    if (!volume)
        return 0;
    const std::uint64_t n = qMin<int>(volume->diskCount, 8);
    const std::uint64_t s = volume->diskCapacities[0];
    if (n < 2)
        return 0;
    switch (volume->raidType) {
    case 0:
        return n * s;
    case 1:
    case 4:
        // One member's size, however many members there are.
        return s;
    // The only type that adds up the individual sizes, so its members may differ.
    case 2: {
        std::uint64_t sum = 0;
        for (std::uint64_t i = 0; i < n; ++i)
            sum += volume->diskCapacities[i];
        return sum;
    }
    case 3:
    case 5:
        // One member's worth is given up and three are required: three disks of 1000 give 2000.
        return n >= 3 ? (n - 1) * s : 0;
    case 7:
        // Integer division ignores an odd member: five disks of 1000 count as two pairs and give
        // 2000.
        return n >= 4 ? (n / 2) * s : 0;
    default:
        return 0;
    }
}

// Translates the firmware's capability bits into a list of types and returns its length. With all
// the bits set it writes seven entries, so the buffer needs that much room. Zero means no
// controller, a null buffer or no supported type.
int JMRuriRerMan::getSupportedRaidType(unsigned char *types)
{
    const int slot = getCtrlIndex();
    if (slot < 0 || !types)
        return 0;
    const std::uint32_t bits = firmwareInfo(slot).capabilities;
    int n = 0;
    if (bits & 1) {
        types[n++] = RURIRER_RAIDTYPE_JBOD;
        types[n++] = RURIRER_RAIDTYPE_RAID0;
        types[n++] = RURIRER_RAIDTYPE_RAID1;
    }
    // Bit 4 adds two entries, this one and RAID5 further down, with type 4 between them when bit 8
    // is set. Capabilities 0x5 therefore give five types: JBOD, RAID0, RAID1, 3 and RAID5.
    if (bits & 4)
        types[n++] = 3;
    if (bits & 8)
        types[n++] = 4;
    if (bits & 4)
        types[n++] = RURIRER_RAIDTYPE_RAID5;
    if (bits & 2)
        types[n++] = RURIRER_RAIDTYPE_RAID10;
    return n;
}

// Answers whether the chosen groups can be deleted together, which requires the same first eight
// bytes of raidData in all of them. On a mismatch it returns false without writing either output.
bool JMRuriRerMan::isSupportDeleteAllRaid(int *raidSlots, int count, bool *hasPassword,
                                          unsigned char *password)
{
    const int slot = getCtrlIndex();
    if (slot < 0)
        return false;
    QReadLocker lock(&moduleLock());
    const _CONTROLLER_INFO info = controllerInfo(slot);
    // A count of zero means every RAID slot; a negative count selects none, and the answer is then
    // true.
    const int listed = count == 0 ? RuriRer::kRaidSlots : qMax(0, count);
    const unsigned char *first = nullptr;
    bool anyPassword = false;
    for (int i = 0; i < listed; ++i) {
        const int k = count == 0 ? i : (raidSlots ? raidSlots[i] : -1);
        if (k < 0 || k >= RuriRer::kRaidSlots)
            continue;
        const _RAID_PORT &r = info.raidPorts[k];
        // Invalid slots and groups with fewer than two members are ignored, so they cannot cause a
        // mismatch.
        if (r.valid != 1 || r.memberCount < 2)
            continue;
        const unsigned char *p = reinterpret_cast<const unsigned char *>(r.raidData);
        if (first && std::memcmp(first, p, 8) != 0)
            return false;
        // Points into the local copy of the controller record, which stays alive until the
        // function returns.
        first = p;
        // A password counts as set when its first byte is not zero.
        anyPassword = anyPassword || p[0] != 0;
    }
    if (hasPassword)
        *hasPassword = anyPassword;
    // Copies eight raw bytes without adding a terminator; when no password is set the caller's
    // buffer is left untouched.
    if (anyPassword && password && first)
        std::memcpy(password, first, 8);
    return true;
}

namespace {

/// What the planner needs of one disk: its capacity, the free-capacity query's outputs and segment sizes.
struct DiskPlan
{
    std::uint32_t capacity = 0;
    // 1 means the first segment is in use, 2 the second, 3 both; the planner treats any other
    // value as a free disk. In the pairs below, index 0 belongs to the first segment and index 1
    // to the second.
    unsigned char flags = 0;
    unsigned long taken[2] = {};
    unsigned long offset[2] = {};
    std::uint32_t s0 = 0, s1 = 0;
    bool f0 = false, f1 = false;
};

} // namespace

// Compares the previous selection with the new one and updates the volume, which carries the plan
// from call to call. A smaller selection rebuilds the plan from the disks that remain; otherwise
// one newly found disk is appended. The callback receives a disk's pieces one at a time, each with
// the disk's adjusted total.
void JMRuriRerMan::updateCreateRAIDInfo(int *preSel, int preSelCount, int *newSel, int newSelCount,
                                        _RAID_VOLUME &volume, int, int, RURIRER_DISK_CALLBACK diskReport,
                                        RURIRER_VOLUME_CALLBACK, void *context)
{
    QCOMMON_LOG(Debug, "[RURIRer] JMRuriRerMan::updateCreateRAIDInfo preSelCount(%d) newSelCount(%d)",
                preSelCount, newSelCount);
    const int slot = getCtrlIndex();
    if (slot < 0)
        return;
    preSelCount = qBound(0, preSelCount, 8);
    newSelCount = qBound(0, newSelCount, 8);

    auto plan = [&](int port) {
        DiskPlan d;
        // The 0xFF start values fail the slot test below, so a segment whose owner the query does
        // not fill in keeps size 0.
        unsigned char raid[2] = { 0xFF, 0xFF }, member[2] = {};
        d.flags = 0;
        // Queried before the read lock is taken, so this function's lock covers only the copy and
        // use of the controller record.
        getDiskFreeCapacity(std::uint8_t(port), &d.flags, d.taken, d.offset, raid, member);
        QReadLocker lock(&moduleLock());
        const _CONTROLLER_INFO info = controllerInfo(slot);
        const _SATA_PORT &disk = info.sataPorts[qBound(0, port, RuriRer::kDiskSlots - 1)];
        d.capacity = disk.capacity;
        auto segment = [&](int which, std::uint32_t &size, bool &full) {
            const unsigned char kind = which == 0 ? disk.role : disk.portBytes[0];
            // For kind 3 the size and flag come from the disk's own record; otherwise they come
            // from the member entry of the RAID that owns the segment.
            if (kind == 3) {
                size = which == 0 ? disk.ownerCapacity : disk.secondOwnerCapacity;
                full = (which == 0 ? disk.ownerFlag : disk.secondOwnerFlag) == 1;
            } else if (raid[which] < RuriRer::kRaidSlots && member[which] < RuriRer::kRaidMembers) {
                const _RAID_PORT &r = info.raidPorts[raid[which]];
                size = r.members[member[which]].capacity;
                full = r.raidFlag == 1;
            }
        };
        segment(0, d.s0, d.f0);
        segment(1, d.s1, d.f1);
        return d;
    };
    auto report = [&](int port, std::uint64_t value, std::uint64_t total) {
        if (diskReport)
            diskReport(context, port, unsigned(value), unsigned(total));
    };
    auto chart = [&](qint64 total, qint64 a, qint64 g, qint64 b, qint64 r, bool flag) {
        _DISKCAPACITY c {};
        c.total = total;
        c.first = a;
        c.gap = g;
        c.second = b;
        c.rest = r;
        doDiskChartCapacityParser(&c, flag, kBarWidth, kMinimumSegment);
        return c;
    };
    // A disk drawn without the new group.
    auto reportWithout = [&](int port, bool allowBoth) {
        const DiskPlan d = plan(port);
        const qint64 t = d.capacity;
        // Only the first segment is used, so everything behind it is reported: capacity 1000 with
        // 400 used and a clear flag gives a gap of 599 out of 999.
        if (d.flags == 1) {
            const _DISKCAPACITY c = chart(t, d.s0, t - d.s0, 0, 0, d.f0);
            report(port, std::uint64_t(qMax<qint64>(0, c.gap)), std::uint64_t(c.total));
        } else if (d.flags == 2) {
            const _DISKCAPACITY c
                = chart(t, 0, qint64(d.offset[1]), d.s1, t - qint64(d.offset[1]) - d.s1, d.f1);
            report(port, d.offset[1], std::uint64_t(c.total));
            if (c.rest)
                report(port, std::uint64_t(c.rest), std::uint64_t(c.total));
        } else if (d.flags == 3 && allowBoth) {
            const _DISKCAPACITY c = chart(t, d.s0, qint64(d.offset[1]) - d.s0, d.s1,
                                          t - qint64(d.offset[1]) - d.s1, d.f0 && d.f1);
            if (c.gap)
                report(port, std::uint64_t(c.gap), std::uint64_t(c.total));
            if (c.rest)
                report(port, std::uint64_t(c.rest), std::uint64_t(c.total));
        } else {
            report(port, d.capacity, d.capacity);
        }
    };
    // Places @p port as member @p pos; returns its size.
    auto place = [&](int pos, int port, DiskPlan &d) {
        d = plan(port);
        volume.ports[pos] = std::uint8_t(port);
        std::uint32_t size;
        if (d.flags == 1) {
            volume.diskOffsetFlags[pos] = 1;
            volume.diskOffsets[pos] = std::uint32_t(d.taken[0]);
            // The sum is formed in 64 bits and compared before subtracting, so a full disk gives 0
            // instead of wrapping. With capacity 1000 and 400 taken, the member starts at 400 and
            // gets 599.
            const std::uint64_t used = std::uint64_t(d.taken[0]) + 1;
            size = used >= d.capacity ? 0 : std::uint32_t(d.capacity - used);
        } else if (d.flags == 2 || d.flags == 3) {
            volume.diskOffsetFlags[pos] = 0;
            volume.diskOffsets[pos] = 0;
            // The second segment is in use, so the member starts at 0 and can only reach the point
            // where that segment begins.
            size = std::uint32_t(d.offset[1]);
        } else {
            volume.diskOffsetFlags[pos] = 0;
            volume.diskOffsets[pos] = 0;
            size = d.capacity > 0 ? d.capacity - 1 : 0;
        }
        volume.diskCapacities[pos] = size;
        return size;
    };
    // Draws a disk with the new member on it, using the final size, which may be smaller than the
    // one place returned. For the first member the leftover is not reported, since the common size
    // is not settled yet.
    auto reportPlaced = [&](int port, const DiskPlan &d, std::uint32_t size, bool firstMember) {
        const qint64 t = d.capacity, s = size;
        if (d.flags == 1) {
            const qint64 rest = firstMember ? 0 : t - qint64(d.taken[0]) - s;
            // With capacity 1000, 400 taken and size 500, the rest of 100 becomes 99 and the total
            // 999, so the callback gets 499 and then 99.
            const _DISKCAPACITY c = chart(t, qint64(d.taken[0]), 0, s, rest, false);
            report(port, std::uint64_t(qMax<qint64>(0, c.total - s)), std::uint64_t(c.total));
            if (c.rest)
                report(port, std::uint64_t(c.rest), std::uint64_t(c.total));
        } else if (d.flags == 2 || d.flags == 3) {
            const qint64 gap = firstMember ? 0 : qint64(d.offset[1]) - s;
            const _DISKCAPACITY c
                = chart(t, s, gap, qint64(d.taken[1]), t - qint64(d.offset[1]) - qint64(d.taken[1]), false);
            report(port, std::uint64_t(qMax<qint64>(0, c.total - s)), std::uint64_t(c.total));
            if (c.gap)
                report(port, std::uint64_t(c.gap), std::uint64_t(c.total));
            if (c.rest)
                report(port, std::uint64_t(c.rest), std::uint64_t(c.total));
        } else {
            // When the member fills a free disk, the gap is just the unit held back by place: 1000
            // with size 999 leaves 1, which the chart drops, and 0 of 999 is reported.
            const _DISKCAPACITY c = chart(t, s, t - s, 0, 0, false);
            report(port, std::uint64_t(qMax<qint64>(0, c.total - s)), std::uint64_t(c.total));
            if (!firstMember && c.gap)
                report(port, std::uint64_t(c.gap), std::uint64_t(c.total));
        }
    };

    if (newSelCount < preSelCount) {
        // One disk cannot form a group, so the plan is cleared except for its type and every
        // previously selected disk is redrawn without it.
        if (newSelCount == 1) {
            const unsigned char type = volume.raidType;
            std::memset(static_cast<void *>(&volume), 0, sizeof volume);
            volume.raidType = type;
            for (int i = 0; i < preSelCount; ++i)
                reportWithout(preSel[i], false);
        } else if (newSelCount > 1) {
            for (int i = 0; i < preSelCount; ++i) {
                if (!contains(newSel, newSelCount, preSel[i]))
                    reportWithout(preSel[i], true);
            }
            // The dropped disks leave the member list; the others are placed again in selection
            // order, so the common size can grow back.
            const unsigned char type = volume.raidType;
            // Wipes the whole volume, so the type must be saved first and the structure must
            // remain plain data.
            std::memset(static_cast<void *>(&volume), 0, sizeof volume);
            volume.raidType = type;
            for (int i = 0; i < newSelCount; ++i) {
                DiskPlan d;
                const std::uint32_t size = place(i, newSel[i], d);
                // Keeps all members at the smallest size seen so far: 900, 700 and 800 end as 700
                // each. JBOD members keep their own sizes.
                if (i > 0 && type != RURIRER_RAIDTYPE_JBOD) {
                    if (size < volume.diskCapacities[0]) {
                        for (int j = 0; j < i; ++j)
                            volume.diskCapacities[j] = size;
                    } else {
                        volume.diskCapacities[i] = volume.diskCapacities[0];
                    }
                }
                volume.diskCount = std::uint8_t(i + 1);
            }
            // A separate pass, because a later disk can still shrink earlier members while the
            // loop above runs.
            for (int i = 0; i < newSelCount; ++i)
                reportPlaced(newSel[i], plan(newSel[i]), volume.diskCapacities[i], false);
            volume.capacity = std::uint32_t(calculateRaidSize(&volume));
        }
        return;
    }
    if (newSelCount <= 1)
        return;
    // Takes only the first disk that was not selected before, so one call adds at most one member.
    int added = -1;
    for (int i = 0; i < newSelCount; ++i) {
        if (!contains(preSel, preSelCount, newSel[i])) {
            added = newSel[i];
            break;
        }
    }
    if (added < 0 || volume.diskCount >= 8)
        return;
    // The first disk is planned only now, when a second one joins it; until then the volume has no
    // members.
    if (preSelCount == 1 && volume.diskCount == 0) {
        DiskPlan d;
        const std::uint32_t size = place(0, preSel[0], d);
        reportPlaced(preSel[0], d, size, true);
        volume.diskCount = 1;
    }
    const int pos = volume.diskCount;
    DiskPlan d;
    std::uint32_t size = place(pos, added, d);
    bool shrank = false;
    if (volume.raidType != RURIRER_RAIDTYPE_JBOD && pos > 0) {
        if (size < volume.diskCapacities[0])
            shrank = true;
        else
            size = volume.diskCapacities[0];
        volume.diskCapacities[pos] = size;
    }
    reportPlaced(added, d, size, false);
    // Members placed earlier are redrawn only when the new disk is smaller and therefore cuts
    // their size too.
    if (shrank) {
        for (int j = 0; j < pos; ++j) {
            volume.diskCapacities[j] = size;
            reportPlaced(volume.ports[j], plan(volume.ports[j]), size, false);
        }
    }
    // The count must be raised before the capacity is computed, because calculateRaidSize reads it
    // from the volume.
    volume.diskCount = std::uint8_t(pos + 1);
    volume.capacity = std::uint32_t(calculateRaidSize(&volume));
}
