#pragma once

#include "OSXJMDetector.h"
#include "SysfsDevices.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>

/**
 * One bridge enclosure's slot map, and the readings of its disks, kept while the host's disks stay
 * where they were. Reading the map walks the host's USB devices and the enclosure's SCSI units and
 * disks, most of a controller snapshot's host reading; the check lists the block devices with their
 * places and the SCSI units (SysfsDevices::diskPlacesStamp), and reads the partitions and holders of
 * the mapped disks. Thread-safe.
 */
class JMSlotMapCache
{
public:
    using SlotMap = QMap<int, QList<JMDiskMapEntry>>;

    /**
     * OSXJMDetector::JMSatatoDiskMapFromLocIDEx(@p locationId), the last reading when nothing it
     * depends on changed since. Meant for a SysfsDevices::DiskReadScope: the check shares its disk
     * and holder readings with the rest of a snapshot, and a kept reading of a mapped disk whose
     * partitions are as they were answers the scope's later readings of that disk.
     */
    SlotMap slotDisks(unsigned locationId);

private:
    static bool holdersUnchanged(const SlotMap &map);
    /// The readings of the disks of the slots (the last entry of each list).
    static QList<HostPlatform::BlockDisk> unitDisks(const SlotMap &map);

    QMutex m_mutex;
    bool m_valid = false;
    unsigned m_locationId = 0;
    QStringList m_stamp;
    SlotMap m_map;
    QList<HostPlatform::BlockDisk> m_disks;
};
