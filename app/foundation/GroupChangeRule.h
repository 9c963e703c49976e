#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * Whether a RAID group may take a change now, and why not, by the status the enclosure reports
 * (RURIRER_RAIDSTATUS). The page's menu offers a change by it, and a dialog that stays open across
 * polls follows it, so neither sends what the group can no longer take.
 */
class GroupChangeRule
{
    Q_DECLARE_TR_FUNCTIONS(GroupChangeRule)

public:
    enum class Hold { None, Degraded, Rebuilding, Failed, TaskRunning, Unknown };

    /// New members or another level (expansion, migration): only a whole group with no task running.
    static Hold forMembers(unsigned char status);
    /// Over-provisioning: as new members, only a whole group with no task running.
    static Hold forOverProvisioning(unsigned char status);
    /// What the user reads of @p hold: empty for None.
    static QString reason(Hold hold);
};
