#pragma once

#include "DeviceRecords.h"

#include <QList>

/// The capacity planner over a RAID group's present data disks, as the maintenance dialogs preview it.
namespace GroupPlanning {

/// Disk slots of the group's members that are present and not spares, in member order, each once.
QList<unsigned char> dataPorts(const _CONTROLLER_INFO &info, int raidSlot);

/**
 * The planner's volume for the group in @p raidSlot over its present data disks, with
 * @p percent over-provisioning (< 0: the group's own); zeroed for a slot outside the table.
 */
_RAID_VOLUME planPresentDisks(const _CONTROLLER_INFO &info, int raidSlot, int percent);

} // namespace GroupPlanning
