#include "JMSlotMapCache.h"

#include "DiskNumbering.h"
#include "SysfsDevices.h"

using namespace HostPlatform;

JMSlotMapCache::SlotMap JMSlotMapCache::slotDisks(unsigned locationId)
{
    const QStringList stamp = SysfsDevices::diskPlacesStamp();
    {
        QMutexLocker locker(&m_mutex);
        if (m_valid && m_locationId == locationId && m_stamp == stamp) {
            const SlotMap kept = m_map;
            const QList<BlockDisk> disks = m_disks;
            locker.unlock();
            // Same name in the same place: the same disk, but its partitions may have changed.
            for (const BlockDisk &disk : disks) {
                if (SysfsDevices::partitionsOf(disk.sysPath) == disk.partitions)
                    SysfsDevices::DiskReadScope::remember(disk);
            }
            if (holdersUnchanged(kept))
                return kept;
        }
    }
    const SlotMap map = OSXJMDetector::JMSatatoDiskMapFromLocIDEx(locationId);
    const QList<BlockDisk> disks = unitDisks(map);
    QMutexLocker locker(&m_mutex);
    m_valid = true;
    m_locationId = locationId;
    m_stamp = stamp;
    m_map = map;
    m_disks = disks;
    return map;
}

QList<BlockDisk> JMSlotMapCache::unitDisks(const SlotMap &map)
{
    QList<BlockDisk> disks;
    for (const QList<JMDiskMapEntry> &list : map) {
        BlockDisk disk;
        if (!list.isEmpty() && SysfsDevices::diskByNumber(list.last().diskNumber, &disk))
            disks.append(disk);
    }
    return disks;
}

bool JMSlotMapCache::holdersUnchanged(const SlotMap &map)
{
    // A list holds the logical disks stacked on the unit's disk, then that disk itself. A holder
    // stacked on a mapped disk later need not be a new block device (an existing one can take it).
    for (const QList<JMDiskMapEntry> &list : map) {
        if (list.isEmpty())
            continue;
        BlockDisk disk;
        if (!SysfsDevices::diskByNumber(list.last().diskNumber, &disk))
            return false;
        QList<int> holders;
        for (const QString &holder : disk.holders()) {
            const int number = DiskNumbering::numberOf(holder);
            if (number >= 0)
                holders.append(number);
        }
        if (holders.size() != list.size() - 1)
            return false;
        for (int i = 0; i < holders.size(); ++i) {
            if (holders.at(i) != list.at(i).diskNumber)
                return false;
        }
    }
    return true;
}
