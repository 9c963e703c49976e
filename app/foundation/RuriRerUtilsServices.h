#pragma once

#include "BridgeChipAccess.h"
#include "DeviceRecords.h"

#include <QList>
#include <QString>
#include <QVector>

/// A host disk that holds a controller-enclosure volume.
struct CTHostDisk
{
    /// NVMe: namespace UUID in hexadecimal without leading zeros; USB: unit serial without '_' and '.', lower
    /// case.
    QString identifier;
    /// N of the host's disk device "diskN" under "/dev".
    int diskNumber = -1;
    /// 0 NVMe, 1 USB.
    int attachment = 0;
};

/**
 * What RuriRerUtils needs of later subsystems: the main window (data folder,
 * firmware release lists), the host platform (host disks), the S.M.A.R.T.
 * rules and the firmware version rule. The main window installs one
 * implementation at start-up; until then every answer is "nothing known".
 * Tests install fakes.
 */
class RuriRerUtilsServices
{
public:
    virtual ~RuriRerUtilsServices() = default;

    /// The application's writable data folder (no trailing '/'); empty until known.
    virtual QString applicationDataFolder() const { return {}; }

    /// Whether the release list of @p model (e.g. "KV-73") has been loaded.
    virtual bool isFirmwareListLoaded(const QString &model) const
    {
        Q_UNUSED(model)
        return false;
    }
    /// The firmware releases of @p model in the order of the release description.
    virtual QVector<FIRMWARE> firmwareReleases(const QString &model) const
    {
        Q_UNUSED(model)
        return {};
    }
    /// 0 when two versions of one component kind are equal; other values order them.
    virtual int compareFirmwareVersions(const QString &first, const QString &second,
                                        _FW_FILE_TYPE_ kind) const;

    /**
     * The verdict of one S.M.A.R.T. attribute entry of a disk of @p kind at
     * @p temperature: 0 ok, 1 warning, 2 error, -1 unknown (no rule installed);
     * @p level receives its level bits.
     */
    virtual int smartAttributeStatus(const _SMART_ATTRIBUTE &entry, RURIRER_VENDOR_PRODUCT kind,
                                     unsigned char temperature, int *level) const
    {
        Q_UNUSED(entry)
        Q_UNUSED(kind)
        Q_UNUSED(temperature)
        if (level)
            *level = 0;
        return -1;
    }
    /// Whether smartAttributeStatus() applies the real rule; checked at start-up.
    virtual bool hasSmartVerdictRule() const { return false; }

    /// Host disks holding controller-enclosure volumes: NVMe-attached first, then USB-attached.
    virtual QList<CTHostDisk> getAllZELKCTDisk() const { return {}; }
    /// The namespace UUID text the host shows for an NVMe volume of NGUID @p nguid.
    virtual QString transferNGUIDtoUUID(const QString &nguid) const
    {
        Q_UNUSED(nguid)
        return {};
    }
    /// State (0 none, 1 recognised volume, 2 partitions only) and used bytes of host disk N.
    virtual void getDiskInformation(int diskNumber, int &state, unsigned long long &used) const
    {
        Q_UNUSED(diskNumber)
        Q_UNUSED(state)
        Q_UNUSED(used)
    }

    /// Whether this process may reach the bridge chips, and if not, why.
    virtual BridgeChipAccess bridgeChipAccess() const { return {}; }

    /// The services in force; never null (a neutral instance until one is installed).
    static RuriRerUtilsServices *instance();
    /// Installs @p services (not owned); nullptr restores the neutral instance.
    static void setInstance(RuriRerUtilsServices *services);
};
