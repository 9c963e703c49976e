#pragma once

#include "DeviceRecords.h"

class QDialog;
class QObject;
class QWidget;

/**
 * Makes the RAID maintenance dialogs that the RAID groups page opens: the
 * scrubbing schedule, disk-by-disk replacement, SSD over-provisioning and
 * expansion/migration. The maintenance subsystem installs one at start-up;
 * while none is installed the page hides the entries that would open them.
 *
 * Each call returns a new dialog built on a copy of @p info (the caller owns it,
 * runs it modally through Qcommon::DialogPresenter and deletes it afterwards).
 * GUI thread only.
 */
class RaidMaintenanceDialogs
{
public:
    virtual ~RaidMaintenanceDialogs() = default;

    /// "Configure RAID Scrubbing Schedule" of the enclosure.
    virtual QDialog *createScrubbingSchedule(const _CONTROLLER_INFO &info, QWidget *parent) = 0;
    /**
     * "Replace Disks One by One" of the group in RAID slot @p raidIndex. The dialog
     * follows later snapshots through @p updates, whose signal
     * `raidChanged(CONTROLLER_INFO*)` (a typedef of `_CONTROLLER_INFO*`) the implementation connects (same
     * thread).
     */
    virtual QDialog *createReplaceDisksOneByOne(int raidIndex, const _CONTROLLER_INFO &info, QObject *updates,
                                                QWidget *parent)
        = 0;
    /// "Edit SSD Over-Provisioning" of a RAID group (STORAGE_TYPE_RAID, RAID slot) or a disk (port); it
    /// follows later snapshots through @p updates as "Replace Disks One by One" does.
    virtual QDialog *createSSDOverProvisioning(STORAGE_TYPE kind, unsigned char index,
                                               const _CONTROLLER_INFO &info, QObject *updates,
                                               QWidget *parent)
        = 0;
    /// "RAID Expand/Migrate" of the group in RAID slot @p raidIndex; it follows later snapshots through
    /// @p updates as "Replace Disks One by One" does.
    virtual QDialog *createUpgradeRaid(unsigned char raidIndex, const _CONTROLLER_INFO &info,
                                       QObject *updates, QWidget *parent)
        = 0;

    /// The dialogs in force, or null while the maintenance subsystem has installed none.
    static RaidMaintenanceDialogs *instance();
    /// Installs @p dialogs (not owned); nullptr removes them.
    static void setInstance(RaidMaintenanceDialogs *dialogs);
};
