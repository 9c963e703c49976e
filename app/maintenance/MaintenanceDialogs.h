#pragma once

#include "RaidMaintenanceDialogs.h"

/**
 * The maintenance subsystem's dialogs for the RAID groups page. install() puts
 * the one instance in force (at start-up, before the pages are built).
 */
class MaintenanceDialogs : public RaidMaintenanceDialogs
{
public:
    QDialog *createScrubbingSchedule(const _CONTROLLER_INFO &info, QWidget *parent) override;
    QDialog *createReplaceDisksOneByOne(int raidIndex, const _CONTROLLER_INFO &info, QObject *updates,
                                        QWidget *parent) override;
    QDialog *createSSDOverProvisioning(STORAGE_TYPE kind, unsigned char index, const _CONTROLLER_INFO &info,
                                       QObject *updates, QWidget *parent) override;
    QDialog *createUpgradeRaid(unsigned char raidIndex, const _CONTROLLER_INFO &info, QObject *updates,
                               QWidget *parent) override;

    /// Installs the process-wide instance.
    static void install();
};
