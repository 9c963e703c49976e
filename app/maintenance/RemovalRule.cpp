#include "RemovalRule.h"

#include "DeviceRecords.h"

#include <algorithm>

namespace RemovalRule {

namespace {

/// How many members a whole group of @p raidType over @p members disks may lose (a RAID 10: per mirror).
int tolerance(int raidType, int members)
{
    switch (raidType) {
    case RURIRER_RAIDTYPE_RAID1:
        return members - 1;
    case RURIRER_RAIDTYPE_RAID5:
    case RURIRER_RAIDTYPE_RAID10:
        return 1;
    case RURIRER_RAIDTYPE_RAID6:
        return 2;
    default:
        // RAID 0, JBOD, a single disk, and levels whose layout the guide does not know.
        return 0;
    }
}

/// How many of the members that share member @p member's data are missing: its mirror's for a RAID 10,
/// else the whole group's.
int missingBeside(int raidType, const QVector<bool> &present, int member)
{
    int first = 0;
    int last = present.size();
    if (raidType == RURIRER_RAIDTYPE_RAID10) {
        first = member / 2 * 2;
        last = std::min(first + 2, int(present.size()));
    }
    return int(std::count(present.cbegin() + first, present.cbegin() + last, false));
}

} // namespace

int redundancyLeft(int raidType, const QVector<bool> &present)
{
    const int spare = tolerance(raidType, present.size());
    if (raidType != RURIRER_RAIDTYPE_RAID10)
        return spare - missingBeside(raidType, present, 0);
    int left = spare;
    for (int member = 0; member < present.size(); member += 2)
        left = std::min(left, spare - missingBeside(raidType, present, member));
    return left;
}

QVector<Verdict> verdicts(int raidType, int groupStatus, const QVector<bool> &present)
{
    QVector<Verdict> told(present.size(), Verdict::Replaceable);
    if (tolerance(raidType, present.size()) <= 0) {
        told.fill(Verdict::NoRedundancy);
        return told;
    }
    const bool missing = present.contains(false);
    const bool failed
        = groupStatus == RURIRER_RAIDSTATUS_FAILED || groupStatus == RURIRER_RAIDSTATUS_FAILED_OTHER;
    // The enclosure misses a member these rows do not show (one taken over by a spare, say): which
    // data the group still keeps twice is not known.
    const bool unseenLoss = !missing
        && (groupStatus == RURIRER_RAIDSTATUS_DEGRADED || groupStatus == RURIRER_RAIDSTATUS_REBUILDING);
    const int spare = tolerance(raidType, present.size());
    for (int member = 0; member < present.size(); ++member) {
        if (!present.at(member))
            told[member] = Verdict::InsertNewDisk;
        else if (failed || unseenLoss || spare - missingBeside(raidType, present, member) <= 0)
            told[member] = Verdict::NoRedundancyLeft;
        else if (missing)
            told[member] = Verdict::OneAtATime;
    }
    return told;
}

} // namespace RemovalRule
