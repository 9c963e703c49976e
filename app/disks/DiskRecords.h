#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

/// One listed disk, built at each refresh of the disks page and dropped once its row is made.
struct DiskColumnInfo
{
    int slot = 0;
    /// 3: a drive adapter sits in the bay (its status click explains why that is unsupported).
    int clickKind = 0;
    QString sortKey; ///< "Disk %1 %2"
    QString model;
    QString capacity;
    QString raidText;
    QString statusText;
    QString actions; ///< tab-separated action numbers offered by the row menu
    QString statusIcon;
    QString selectorIcon;
    QString statusColour;
    QString serial;
    QString name; ///< "Disk %1\n%2"
    int interfaceType = 0;
    int displayStatus = 0;
    int smartState = 0;
    unsigned int powerOnHours = 0;
    std::int64_t hostWrites = -1; ///< GB, -1 none
    int nandWrites = -1; ///< GB, -1 none
    unsigned int remainingLife = static_cast<unsigned int>(-1); ///< %, above 100 unknown
    unsigned char trimSupport = 0;
    bool ssd = false;
};

/// The disk behind one item of the disks page's "Show:" selector.
struct DiskDetailInfo
{
    unsigned char slot = 0;
    unsigned char ssd = 0;
    int displayStatus = 0;
    int smartState = 0;
    QString model;
    QString capacity;
    QString serial;
    int interfaceType = 0;
    int powerOnHours = 0;
    std::int64_t hostWrites = -1;
    int nandWrites = -1;
    int remainingLife = -1;
    unsigned char trimSupport = 0;

    static DiskDetailInfo fromColumn(const DiskColumnInfo &column);
};

Q_DECLARE_METATYPE(DiskDetailInfo)
