#include "GroupChangeRule.h"

#include "DeviceRecords.h"

GroupChangeRule::Hold GroupChangeRule::forMembers(unsigned char status)
{
    switch (status) {
    case RURIRER_RAIDSTATUS_NORMAL:
        return Hold::None;
    case RURIRER_RAIDSTATUS_DEGRADED:
        return Hold::Degraded;
    case RURIRER_RAIDSTATUS_REBUILDING:
        return Hold::Rebuilding;
    case RURIRER_RAIDSTATUS_FAILED:
    case RURIRER_RAIDSTATUS_FAILED_OTHER:
        return Hold::Failed;
    case RURIRER_RAIDSTATUS_UNKNOWN:
        return Hold::Unknown;
    default:
        // Expanding, migrating, scrubbing, synchronising or a backup: the enclosure takes no other
        // change of the group meanwhile.
        return Hold::TaskRunning;
    }
}

GroupChangeRule::Hold GroupChangeRule::forOverProvisioning(unsigned char status)
{
    // The reserve is taken from every member's share: a group missing one, or busy with a task, would
    // take it on some members only, or answer only once the task ends.
    return forMembers(status);
}

QString GroupChangeRule::reason(Hold hold)
{
    switch (hold) {
    case Hold::None:
        return QString();
    case Hold::Degraded:
        return tr("The RAID group is degraded: one of its disks is missing or has failed. Put a good "
                  "disk in its place and wait until the group is rebuilt, then try again.");
    case Hold::Rebuilding:
        return tr("The RAID group is being rebuilt. Wait until the rebuild has finished, then try again.");
    case Hold::Failed:
        return tr("The RAID group has failed: it can no longer be changed.");
    case Hold::TaskRunning:
        return tr("A task associated with the selected RAID group is still running. Wait until the task "
                  "has finished and try again.");
    case Hold::Unknown:
        return tr("The enclosure reports a state of the RAID group that Zelk Halvenor does not know: the "
                  "group takes no change until its state is known again.");
    }
    return QString();
}
