#pragma once

#include <QVector>

/**
 * Which data disks of a RAID group the replace-one-by-one guide may ask the user to pull, and what it
 * tells of the others. A disk may go only while every member is there and the group keeps a copy of
 * what that disk holds: a RAID 1 or 5 that already lost a member loses its data with the next one.
 *
 * Members are given in the group's order (a RAID 10's mirrors are its members two by two); a member
 * that is missing or still being rebuilt holds none of the group's data it can count on.
 */
namespace RemovalRule {

/// What the guide tells of one member.
enum class Verdict {
    Replaceable, ///< may be marked and pulled
    InsertNewDisk, ///< missing: its bay waits for a new disk
    NoRedundancyLeft, ///< the group cannot spare it now: pulled, it takes data with it
    OneAtATime, ///< the group could spare it, but another member is missing: that one is replaced first
    NoRedundancy, ///< the group's level keeps no second copy: none of its disks can be replaced
};

/// How many more members of a group of @p raidType (RURIRER_RAIDTYPE) the group may lose and keep its
/// data, with the members of @p present as they are (false: missing); a RAID 10 counts its weakest
/// mirror. Negative once the group has lost data.
int redundancyLeft(int raidType, const QVector<bool> &present);

/// The verdict for each member of @p present, for a group of @p raidType whose enclosure reports
/// @p groupStatus (RURIRER_RAIDSTATUS). A failed group, and a degraded or rebuilding one whose missing
/// member is none of these, can spare none of them.
QVector<Verdict> verdicts(int raidType, int groupStatus, const QVector<bool> &present);

} // namespace RemovalRule
