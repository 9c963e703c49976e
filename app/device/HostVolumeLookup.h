#pragma once

#include <QList>
#include <QString>

/// One volume of a host disk: BSD device name, volume name, mount path (empty when
/// not mounted) and volume type, in this order.
struct MacVolumeInfo
{
    QString bsdName;
    QString volumeName;
    QString mountPath;
    QString volumeType;
};

/**
 * The volume lookup the facade needs of the host platform services (the state
 * of a host disk comes through RuriRerUtils::getDiskInformation). The host
 * platform layer implements it and hands it to the facade at start-up; without
 * one no host disk has volumes.
 */
class HostVolumeLookup
{
public:
    virtual ~HostVolumeLookup() = default;

    /// The named volumes of host disk "disk"N, without "EFI" and "Boot OS X"; empty when none.
    virtual QList<MacVolumeInfo> controllerVolumeInfos(int diskNumber) = 0;
};
