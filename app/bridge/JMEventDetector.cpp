/*
 * Compares two snapshots of an enclosure, O the earlier and N the later, and turns the differences
 * into event records. detect() drives a pass: it pairs the disks of N with those of O, hands each
 * pair or leftover to the handler for its case, then judges the RAID groups. The handlers append
 * to m_events at once, except for members gone from a group that now rebuilds; these wait in
 * m_departures until settleDepartures() can set them against the disks in m_takenIn.
 * failedGroups() runs after them, since it reads their records to avoid repeats.
 */
#include "JMEventDetector.h"

#include "Logger.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kPorts = 5;

// Membership fields of a disk-slot record: kind, RAID slot, member index, RAID name and serial.
struct Membership
{
    unsigned char kind;
    unsigned char raid;
    unsigned char index;
    const char *name;
    const char *serial;
};

Membership membership(const _SATA_PORT &d, int which)
{
    if (which == 0)
        return { d.role, d.raidIndex, d.memberPosition, d.ownerName, d.ownerSerial };
    // A disk can belong to two groups. The second membership sits in portBytes in the order of
    // role, raidIndex and memberPosition, so callers treat both alike through which.
    return { d.portBytes[0], d.portBytes[1], d.portBytes[2], d.secondOwnerName, d.secondOwnerSerial };
}
/// The log name of an outcome of the RAID-update rule; null for none.
const char *raidUpdateName(int outcome)
{
    switch (outcome) {
    case 20:
        return "RAIDSTATE_REBUILDING_PLUGIN";
    case 31:
        return "DISKSTATE_RAIDOWNERCHANGE";
    case 36:
        return "DISKSTATE_RAIDTONONRAID";
    case 38:
        return "DISKSTATE_NONRAIDTOSPARE";
    case 39:
        return "DISKSTATE_SPARETONONRAID";
    default:
        return nullptr;
    }
}
} // namespace

// Keeps references, not copies: both snapshots have to outlive the detector.
JMEventDetector::JMEventDetector(const _CONTROLLER_INFO &previous, const _CONTROLLER_INFO &current)
    : O(previous)
    , N(current)
{
}

// Both numbers are narrowed to a byte, so a failed lookup's -1 would be stored as 255; callers
// rule it out first. What raid means depends on the code: a RAID slot, a mask from
// membershipMask(), or 1 or 2 for the first or second membership.
void JMEventDetector::add(int code, int raid, int port)
{
    m_events.append({ code, static_cast<unsigned char>(raid), static_cast<unsigned char>(port) });
}

bool JMEventDetector::sameDisk(const _SATA_PORT &a, const _SATA_PORT &b) const
{
    return std::memcmp(a.model, b.model, 40) == 0 && std::memcmp(a.serial, b.serial, 20) == 0;
}

bool JMEventDetector::sameGroupName(const _RAID_PORT &r, const char *name, const char *serial)
{
    return std::memcmp(r.name, name, 40) == 0 && std::memcmp(r.serial, serial, 20) == 0;
}

bool JMEventDetector::sameGroup(const _RAID_PORT &a, const _RAID_PORT &b)
{
    return sameGroupName(a, b.name, b.serial);
}

// Returns the lowest matching slot, or -1. It goes by name and serial alone and does not look at
// valid.
int JMEventDetector::raidByName(const _CONTROLLER_INFO &s, const char *name, const char *serial) const
{
    for (int k = 0; k < kPorts; ++k) {
        if (sameGroupName(s.raidPorts[k], name, serial))
            return k;
    }
    return -1;
}

// Counts a membership when both sides agree: the disk names a slot and an index, and that entry of
// the group names the disk back. For bay 3 with raid 1 and index 0, raidPorts[1].members[0] must
// hold port 3 and a memberKind equal to which. valid must be exactly 1, so a slot marked 0x81 does
// not count.
bool JMEventDetector::isMember(const _CONTROLLER_INFO &s, int slot, int which, int minimumMembers) const
{
    const Membership m = membership(s.sataPorts[slot], which);
    if (m.raid >= kPorts || m.index >= RuriRer::kRaidMembers)
        return false;
    const _RAID_PORT &r = s.raidPorts[m.raid];
    return r.valid == 1 && r.memberCount >= minimumMembers && r.members[m.index].port == slot
        && r.members[m.index].memberKind == which;
}

bool JMEventDetector::isMember(const _CONTROLLER_INFO &s, int slot, int which) const
{
    // The update rule counts a second membership only in a group of two or more.
    return isMember(s, slot, which, which == 0 ? 1 : 2);
}

// Bit 0 stands for the first membership and bit 1 for the second, so a disk in two groups gives 3.
// A spare whose raid is 5, past the last slot, cannot be looked up by index and counts when a
// group of its stored name is in the same snapshot.
unsigned char JMEventDetector::membershipMask(const _CONTROLLER_INFO &s, int slot) const
{
    const _SATA_PORT &d = s.sataPorts[slot];
    unsigned char mask = 0;
    for (int which = 0; which < 2; ++which) {
        const Membership m = membership(d, which);
        // The mask names every membership in a group with members, whatever its size.
        if (m.kind >= 1 && m.kind <= 3 && isMember(s, slot, which, 1))
            mask |= std::uint8_t(1u << which);
        else if (d.state == 2 && m.kind == 3 && m.raid == 5 && raidByName(s, m.name, m.serial) >= 0)
            mask |= std::uint8_t(1u << which);
    }
    return mask;
}

// Weighs bay i of N against bay j of O, which differ when the disk moved. The two memberships are
// judged apart, so one call can give two outcomes. firstRaid means something only with outcome 38.
void JMEventDetector::raidUpdate(int i, int j, int &first, int &firstRaid, int &second) const
{
    QCOMMON_LOG(Debug, "[RURIRer] _IsRaidUpdate");
    first = second = 0;
    firstRaid = 0;
    const _SATA_PORT &nd = N.sataPorts[i];
    const _SATA_PORT &od = O.sataPorts[j];
    const Membership a1 = membership(nd, 0), a2 = membership(nd, 1);
    const Membership b1 = membership(od, 0), b2 = membership(od, 1);
    // An index outside the slots, such as a spare's 5, reads slot 0 instead of running past the
    // array.
    auto raidOf = [](const _CONTROLLER_INFO &s, unsigned char r) -> const _RAID_PORT & {
        return s.raidPorts[r < kPorts ? r : 0];
    };
    // A special case that applies settles the first membership even if it leaves first at 0, so
    // that the general rules below cannot give it another outcome.
    bool decided = false;
    if (a1.kind == 3 && (b1.raid == 0 || b1.kind == 2)) {
        const int k = raidByName(N, a1.name, a1.serial);
        if (k >= 0) {
            first = 38;
            firstRaid = k;
        }
        decided = true;
    } else if (a1.kind == 2 && nd.state == 2 && od.state == 2 && a1.raid < kPorts
               && raidOf(N, a1.raid).status == 2 && b1.kind == 3) {
        if (sameGroupName(raidOf(N, a1.raid), b1.name, b1.serial))
            first = 20;
        decided = true;
    } else if (a1.kind == 0) {
        if (b1.kind != 0 && isMember(O, j, 0))
            first = 36;
        decided = true;
    }
    if (!decided) {
        // The new snapshot is tested first: a disk that is a member now either changed groups (31)
        // or gives nothing. One that was a member and is none now left RAID (36).
        if (isMember(N, i, 0)) {
            if (!sameGroup(raidOf(N, a1.raid), raidOf(O, b1.raid)))
                first = 31;
        } else if (b1.kind != 0 && isMember(O, j, 0)) {
            first = 36;
        } else if (a1.kind == 2 && a1.raid < kPorts && raidOf(N, a1.raid).valid == 0x81 && b1.kind == 3
                   && od.state == 2) {
            first = 39;
        }
    }
    if (a2.kind == 2 && nd.state == 2 && od.state == 2 && b2.kind == 3 && b2.raid == 5) {
        if (a2.raid < kPorts && sameGroupName(raidOf(N, a2.raid), b2.name, b2.serial))
            second = 20;
    } else if (a2.kind != 0 && isMember(N, i, 1)) {
        if (!sameGroup(raidOf(N, a2.raid), raidOf(O, b2.raid)))
            second = 31;
    } else if (b2.kind != 0 && isMember(O, j, 1)) {
        second = 36;
    }
    for (const int outcome : { first, second }) {
        if (const char *name = raidUpdateName(outcome))
            QCOMMON_LOG(Debug, "[RURIRer] _IsRaidUpdate(%s)", name);
    }
}

// The disk stayed in its bay, so the pair of states picks the rule: 2 to 1 left RAID, 1 to 2
// entered it, 2 to 2 may have changed groups. 1 to 1 gives no record.
void JMEventDetector::sameSlot(int i)
{
    const _SATA_PORT &od = O.sataPorts[i];
    const _SATA_PORT &nd = N.sataPorts[i];
    if (od.state == 2 && nd.state == 1) {
        if (od.raidIndex < kPorts && O.raidPorts[od.raidIndex].valid == 0x81)
            return;
        // A group not found gives -1, which qMax turns into slot 0 because the record's byte
        // cannot hold it.
        if (od.role == 3)
            add(39, qMax(0, raidByName(N, nd.ownerName, nd.ownerSerial)), i);
        else
            add(36, membershipMask(O, i), i);
    } else if (od.state == 1 && nd.state == 2) {
        // A former spare that now points at a slot is judged by that group's status: 1 gives 17, 2
        // makes it a disk taken in, and 3 goes on to the rules below. Other statuses end without a
        // record, and an index of 5 skips this block.
        if (od.role == 3 && nd.raidIndex < kPorts) {
            const int status = N.raidPorts[nd.raidIndex].status;
            if (status == 1) {
                add(17, nd.raidIndex, i);
                return;
            }
            if (status == 2) {
                takenIn(nd.raidIndex, i, true);
                return;
            }
            if (status != 3)
                return;
        }
        if (nd.role == 3) {
            const int k = raidByName(N, nd.ownerName, nd.ownerSerial);
            if (k >= 0)
                add(38, k, i);
        } else {
            add(33, membershipMask(N, i), i);
        }
    } else if (od.state == 2 && nd.state == 2) {
        int first, firstRaid, second;
        raidUpdate(i, i, first, firstRaid, second);
        if (first == 20)
            takenIn(nd.raidIndex, i, true);
        else if (first == 31 || first == 36 || first == 39)
            add(first, 1, i);
        else if (first == 38)
            add(38, firstRaid, i);
        if (second == 31 || second == 36)
            add(second, 2, i);
    }
}

// What the disk lost is told at its old bay j, what it gained or changed at its new bay i. Of the
// raidUpdate() outcomes 31 and 36 are told here; 20, 38 and 39 add no record.
void JMEventDetector::moved(int i, int j)
{
    const _SATA_PORT &od = O.sataPorts[j];
    const _SATA_PORT &nd = N.sataPorts[i];
    if (nd.state == 1) {
        if (od.state == 2)
            add(36, membershipMask(O, j), j);
    } else if (od.state == 1) {
        if (od.role != 3)
            add(33, membershipMask(N, i), i);
    } else {
        int first, firstRaid, second;
        raidUpdate(i, j, first, firstRaid, second);
        if (first == 36)
            add(36, 1, j);
        else if (first == 31)
            add(31, 1, i);
        if (second == 36)
            add(36, 2, j);
        else if (second == 31)
            add(31, 2, i);
    }
}

void JMEventDetector::newDisk(int i, unsigned char &group, unsigned char &failedSlots)
{
    const _SATA_PORT &nd = N.sataPorts[i];
    if (nd.state == 1 || nd.role == 3) {
        add(27, 0, i);
        return;
    }
    // The first such disk turns group 4 into 5, so later ones no longer pass this test. A disk in
    // bay 2 gives 1 << 2, that is 4, which detect() reads at its end to add record 29 for bay 2.
    if (group == 4 && nd.role == 4) {
        group = 5;
        if (i < 4)
            failedSlots = std::uint8_t(1u << i);
    }
    for (int k = 0; k < kPorts; ++k) {
        const _RAID_PORT &r = N.raidPorts[k];
        if (r.valid == 0 || r.memberCount == 0)
            continue;
        for (int m = 0; m < r.memberCount && m < RuriRer::kRaidMembers; ++m) {
            if (r.members[m].port != i)
                continue;
            if (r.memberCount == 1) {
                add(27, 0, i);
                return;
            }
            if (r.status == 2) {
                // Not being a spare, the disk cannot stand for a member that left, yet
                // settleDepartures() still counts it as a disk that came.
                takenIn(k, i, false);
                return;
            }
            // Indexed by status: 1 gives 17, 3 gives 7 and 5 gives 23. Entry 2 keeps the positions
            // right, since status 2 has returned above.
            static const int codes[] = { 12, 17, 20, 7, 12, 23 };
            add(r.status <= 5 ? codes[r.status] : 12, k, i);
            return;
        }
    }
}

void JMEventDetector::left(int j)
{
    const _SATA_PORT &od = O.sataPorts[j];
    if (od.state == 1 || od.role == 3 || od.role == 4) {
        add(28, 0, j);
        return;
    }
    for (int b = 0; b < kPorts; ++b) {
        const _RAID_PORT &r = O.raidPorts[b];
        if (r.valid == 0 || r.memberCount == 0)
            continue;
        bool holds = false;
        for (int m = 0; m < r.memberCount && m < RuriRer::kRaidMembers; ++m)
            holds = holds || r.members[m].port == j;
        if (!holds)
            continue;
        // A group that is one disk by its kind goes with its disk; any other says what became of it,
        // whatever number of members it lists.
        if (r.memberCount == 1 && RuriRer::isSingleDiskKind(r.raidType)) {
            add(28, b, j);
            return;
        }
        // The group may sit in another slot of N, so it is followed by name; b is kept when it is
        // not found. The new status is read from a, while the record carries O's slot b.
        int a = b;
        if (!(N.raidPorts[b].valid != 0 && sameGroup(N.raidPorts[b], r))) {
            for (int k = 0; k < kPorts; ++k) {
                if (N.raidPorts[k].valid != 0 && sameGroup(N.raidPorts[k], r)) {
                    a = k;
                    break;
                }
            }
        }
        const int s = r.status;
        const int t = N.raidPorts[a].status;
        int code = 0;
        // The code follows from the group's status before and after: 3 to 1 gives 18, 2 to 1 gives
        // 19, 3 to 0 gives 13 and 2 to 0 gives 14. If a group at 3 did not go to 0, 1 or 2, the
        // search goes on, as the disk may be in a second group.
        if (s == 3) {
            if (t == 0)
                code = 13;
            else if (t == 1)
                code = 18;
            else if (t == 2)
                code = 21;
            else
                continue;
        } else if (s == 1) {
            code = t == 0 ? 13 : 0;
        } else if (s == 2) {
            if (t == 2)
                code = N.raidPorts[a].raidBytes[1] == 15 ? 0 : 21;
            else
                code = t == 1 ? 19 : t == 0 ? 14 : 0;
        }
        // A group whose failure this pass told already: this member went with it.
        if (RuriRer::isGroupFailedEvent(code) && toldFailed(b))
            code = 28;
        // Rebuilding now: told once the disks taken in are known (settleDepartures).
        if (code == 21) {
            int member = 0;
            while (member < r.memberCount && member < RuriRer::kRaidMembers && r.members[member].port != j)
                ++member;
            m_departures.append({ b, a, j, member, s == 2 });
            return;
        }
        add(code, b, j);
        return;
    }
}

bool JMEventDetector::rebuildStartedAgain(const _RAID_PORT &before, const _RAID_PORT &now)
{
    // The member being rebuilt changed, or the progress began anew.
    const bool memberChanged
        = before.raidBytes[1] != 15 && now.raidBytes[1] != 15 && before.raidBytes[1] != now.raidBytes[1];
    return memberChanged || now.raidValue < before.raidValue;
}

bool JMEventDetector::told(int raid, bool (*tells)(int code)) const
{
    // In records of codes such as 33 and 36 raid is a mask and not a slot, so tells has to accept
    // just codes that carry a slot.
    for (const Event &event : m_events) {
        if (event.raid == raid && tells(event.code))
            return true;
    }
    return false;
}

bool JMEventDetector::toldFailed(int raid) const
{
    return told(raid, RuriRer::isGroupFailedEvent);
}

void JMEventDetector::takenIn(int raid, int port, bool spare)
{
    add(20, raid, port);
    m_takenIn.append({ raid, port, spare, false });
}

void JMEventDetector::settleDepartures()
{
    // A spare is taken in the moment a member leaves: the two are one change, told once by the spare
    // (20), which stands for the member whose place it took. Spares first, each by the place it took, so
    // that no member stands in another's bay's stead.
    QVector<bool> told(m_departures.size(), false);
    // Say members 0 and 1 are gone and one spare now sits at place 1. The first round pairs it
    // with departure 1; without that round departure 0, if listed first, would claim it.
    for (bool samePlace : { true, false }) {
        for (int d = 0; d < m_departures.size(); ++d) {
            const Departure &gone = m_departures.at(d);
            if (told.at(d))
                continue;
            const _RAID_PORT &now = N.raidPorts[gone.raid];
            const bool placeKept = gone.member < now.memberCount && gone.member < RuriRer::kRaidMembers;
            for (TakenIn &disk : m_takenIn) {
                const bool inItsPlace = placeKept && now.members[gone.member].port == disk.port;
                if (disk.raid == gone.raid && disk.spare && !disk.standsFor && (inItsPlace || !samePlace)) {
                    disk.standsFor = true;
                    told[d] = true;
                    break;
                }
            }
        }
    }
    // Any other member left before what the group rebuilds onto came, as passes a change apart would have
    // told it: the group degraded (or its rebuild broken off), then the disk taken in; a member gone from a
    // group rebuilding onto nothing this pass saw come is the group degraded and rebuilding (21).
    for (int d = 0; d < m_departures.size(); ++d) {
        if (told.at(d))
            continue;
        const Departure &gone = m_departures.at(d);
        // A disk counts here even if it already stands for another member. When two members leave
        // a group at status 3 and one spare comes, one departure is silent and the other is told
        // as 18.
        const bool diskCame = std::any_of(m_takenIn.cbegin(), m_takenIn.cend(),
                                          [&gone](const TakenIn &disk) { return disk.raid == gone.raid; });
        add(!diskCame ? 21 : gone.wasRebuilding ? 19 : 18, gone.was, gone.port);
    }
    m_departures.clear();
}

QVector<JMEventDetector::Event> JMEventDetector::detect(unsigned char &group, unsigned char &failedSlots)
{
    m_events.clear();
    m_takenIn.clear();
    m_departures.clear();
    if (group == 2) {
        for (int k = 0; k < kPorts; ++k) {
            if (failedSlots & (1u << k))
                add(29, 0, k);
        }
        failedGroups();
        return m_events;
    }
    // Marks the bays of O that are dealt with, either empty or paired with a disk of N. What stays
    // unmarked after the loop is a disk that left.
    bool matched[kPorts] = {};
    for (int i = 0; i < kPorts; ++i) {
        const _SATA_PORT &nd = N.sataPorts[i];
        if (!holdsDisk(nd))
            continue;
        if (holdsDisk(O.sataPorts[i]) && sameDisk(O.sataPorts[i], nd)) {
            matched[i] = true;
            sameSlot(i);
            continue;
        }
        if (!holdsDisk(O.sataPorts[i]))
            matched[i] = true;
        int from = -1;
        // When the disks of bays 0 and 1 change places, bay 0 finds its disk at j = 1 and bay 1
        // finds its own at j = 0: two calls of moved() and none of left().
        for (int j = 0; j < kPorts; ++j) {
            if (matched[j])
                continue;
            if (!holdsDisk(O.sataPorts[j])) {
                matched[j] = true;
                continue;
            }
            if (sameDisk(O.sataPorts[j], nd)) {
                matched[j] = true;
                from = j;
                break;
            }
        }
        if (from >= 0)
            moved(i, from);
        else
            newDisk(i, group, failedSlots);
    }
    // Has to wait until the loop above has gone through the bays of N; before that, a disk moved
    // to a higher bay would seem to have left.
    for (int j = 0; j < kPorts; ++j) {
        if (!matched[j] && holdsDisk(O.sataPorts[j]))
            left(j);
    }
    settleDepartures();
    for (int k = 0; k < kPorts; ++k) {
        const _RAID_PORT &r = N.raidPorts[k];
        if (r.valid == 0 || r.status < 1 || r.status > 3)
            continue;
        int m = k;
        // m becomes the group's slot in O. If it is not found there m stays k, and o may then be
        // another group.
        if (!(O.raidPorts[k].valid != 0 && sameGroup(O.raidPorts[k], r))) {
            for (int x = 0; x < kPorts; ++x) {
                if (O.raidPorts[x].valid != 0 && sameGroup(O.raidPorts[x], r)) {
                    m = x;
                    break;
                }
            }
        }
        const _RAID_PORT &o = O.raidPorts[m];
        // The enclosure may chain a rebuild onto the one read before, in the step that ends it: the first
        // ended, whatever the status shows between two reads.
        if (r.status == 2 && o.status == 2 && sameGroup(o, r) && rebuildStartedAgain(o, r))
            add(9, k, 0);
        else if (r.status == 2 && o.status == 2 && r.raidBytes[1] != 15 && r.raidBytes[1] == o.raidBytes[1])
            add(22, k, 0);
        else if (r.status == 3 && (o.status == 2 || o.status == 5) && sameGroup(O.raidPorts[k], r))
            add(9, k, 0);
        // Rebuilt, yet degraded still: it misses another disk (a RAID 10's other mirror), which its box
        // names.
        else if (r.status == 1 && (o.status == 2 || o.status == 5) && sameGroup(o, r)
                 && RuriRer::rebuildRanToEnd(O, m, N))
            add(9, k, 0);
    }
    failedGroups();
    if (group == 5) {
        for (int k = 0; k < kPorts; ++k) {
            if (failedSlots & (1u << k))
                add(29, 0, k);
        }
    }
    return m_events;
}

void JMEventDetector::failedGroups()
{
    // A group that failed in this pass is told as failed once, whatever took it there: a member that
    // left (told by its disk above), a member that failed in its bay, a report that held only the
    // failed disks. A group that is one disk by its kind is told by its disk.
    for (int k = 0; k < kPorts; ++k) {
        const _RAID_PORT &r = N.raidPorts[k];
        if (r.valid == 0 || !RuriRer::isFailedStatus(r.status) || RuriRer::isSingleDiskKind(r.raidType))
            continue;
        int m = -1;
        for (int x = 0; x < kPorts && m < 0; ++x) {
            if (O.raidPorts[x].valid != 0 && sameGroup(O.raidPorts[x], r))
                m = x;
        }
        // A group unknown to O has no earlier state to compare, and one already failed there is no
        // change.
        if (m < 0 || RuriRer::isFailedStatus(O.raidPorts[m].status))
            continue;
        // left() records under O's slot m and this method under N's slot k, so a group that
        // changed slots is looked up by both. 14 stands for a failure while rebuilding, 13 for one
        // from another status; port is 0 because the record concerns the group.
        if (!toldFailed(k) && !toldFailed(m))
            add(O.raidPorts[m].status == 2 ? 14 : 13, k, 0);
    }
}
