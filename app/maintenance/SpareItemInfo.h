#pragma once

#include "DeviceRecords.h"

#include <QMap>
#include <QString>

/// One disk's role on the spare-disk page; copied by value.
struct SPARE_ITEM_INFO
{
    RURIRER_DISKTYPE diskType
        = RURIRER_DISKTYPE_FREE; ///< 3 member, 4 enclosure spare, 5 free, 6 dedicated spare
    quint8 diskPort = 255; ///< disk slot 0-7; 255 unset
    bool isSSD = false; ///< media kind 1 or 2
    quint32 status = 0; ///< 1 good, 2 warning, 3 error; 0 unset
    QString capacity; ///< formatted capacity of the disk
    QString diskSN; ///< the key of every map below
    QString raidSN; ///< the group of a member or dedicated spare; empty otherwise
};

/// Disk serial -> role.
using SpareItemMap = QMap<QString, SPARE_ITEM_INFO>;
