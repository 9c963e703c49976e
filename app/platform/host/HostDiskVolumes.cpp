/*
 * Forwards the volume lookup to RuriRerUtilsMac and keeps no state.
 */
#include "HostDiskVolumes.h"

#include "RuriRerUtilsMac.h"

QList<MacVolumeInfo> HostDiskVolumes::controllerVolumeInfos(int diskNumber)
{
    return RuriRerUtilsMac::controllerVolumeInfos(diskNumber);
}
