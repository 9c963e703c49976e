#pragma once

// Records of the pool, volume and LUN queries of a controller enclosure.
// Plain values; a field the reply does not carry keeps its default.

#include <QList>
#include <QString>

/// One entry of the enclosure's pool list.
struct QPoolIDInfo
{
    int poolID = -1;
    int poolTiering = 0;
    int tierThinPool = 0;
    int removingType = 0;
};

/// One RAID member group of a storage pool.
struct QPoolRaidInfo
{
    int poolID = -1; ///< the pool that was asked for
    int memberID = -1;
    int tierType = -1;
    int stripeCount = -1;
    int memberStripe = -1;
    QString overProvisioning = QStringLiteral("0");
    int raidLevel = -1;
    QString pdList;
};

/// One volume of a storage pool.
struct QVolumeInfo
{
    int volNo = -1;
    QString volLabel;
    int volumeType = -1;
    int lvType = -1; ///< 1 thin, 2 thick
    QString tpMetadataSize;
};

/// The volumes of one storage pool.
struct QPoolVolumeInfo
{
    int poolID = -1;
    bool recoveryEnabled = false;
    bool supportEncfs = false;
    QList<QVolumeInfo> volumes;
};
