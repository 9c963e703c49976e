#pragma once

#include "HostVolumeLookup.h"

/// The facade's volume lookup, answered from the host's disks (RuriRerUtilsMac).
class HostDiskVolumes : public HostVolumeLookup
{
public:
    QList<MacVolumeInfo> controllerVolumeInfos(int diskNumber) override;
};
