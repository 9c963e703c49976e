#pragma once

#include "JMSlotMapCache.h"
#include "OSXJMDetector.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <future>
#include <memory>

/**
 * The host's side of one bridge enclosure's snapshot: the host disks of each slot and each such
 * disk's state and use. None of it depends on the controller's answers, so a snapshot reads it on
 * a thread of its own while its mailbox commands wait on the service.
 */
class JMHostDiskView
{
public:
    struct DiskUse
    {
        int state = 0; ///< as RuriRerUtilsMac::getDiskInformation gives it
        unsigned long long usedBytes = 0;
    };

    /// Reads the view of the enclosure at USB location @p locationId, in one disk-read scope; the
    /// slot map through @p maps when given.
    static JMHostDiskView read(unsigned locationId, JMSlotMapCache *maps = nullptr);
    /// read() on a thread of Qt's global pool (here when none is free).
    static std::future<JMHostDiskView> readInBackground(unsigned locationId,
                                                        std::shared_ptr<JMSlotMapCache> maps = {});

    /// Slot -> its host disks, as OSXJMDetector::JMSatatoDiskMapFromLocIDEx gives them.
    const QMap<int, QList<JMDiskMapEntry>> &slotDisks() const { return m_slots; }
    /// The state and use of host disk @p diskNumber: as read with the view for a disk of its slots,
    /// read now for any other.
    DiskUse use(int diskNumber) const;

private:
    QMap<int, QList<JMDiskMapEntry>> m_slots;
    QHash<int, DiskUse> m_uses;
};
