#include "JMHostDiskView.h"

#include "RuriRerUtilsMac.h"
#include "SysfsDevices.h"

#include <QThreadPool>

#include <memory>

using HostPlatform::SysfsDevices;

JMHostDiskView JMHostDiskView::read(unsigned locationId, JMSlotMapCache *maps)
{
    // The slot map and the per-disk readings look at the same disks: once is enough.
    const SysfsDevices::DiskReadScope readings;
    JMHostDiskView view;
    view.m_slots = maps ? maps->slotDisks(locationId) : OSXJMDetector::JMSatatoDiskMapFromLocIDEx(locationId);
    for (const QList<JMDiskMapEntry> &disks : qAsConst(view.m_slots)) {
        for (const JMDiskMapEntry &entry : disks) {
            if (entry.diskNumber <= 0 || view.m_uses.contains(entry.diskNumber))
                continue;
            DiskUse use;
            RuriRerUtilsMac::getDiskInformation(entry.diskNumber, use.state, use.usedBytes);
            view.m_uses.insert(entry.diskNumber, use);
        }
    }
    return view;
}

std::future<JMHostDiskView> JMHostDiskView::readInBackground(unsigned locationId,
                                                             std::shared_ptr<JMSlotMapCache> maps)
{
    auto promise = std::make_shared<std::promise<JMHostDiskView>>();
    std::future<JMHostDiskView> future = promise->get_future();
    // Qt's shared pool keeps its threads from one snapshot to the next (a new thread's first
    // look-ups cost more than the reading itself); with no thread free it is read here.
    if (!QThreadPool::globalInstance()->tryStart(
            [promise, locationId, maps] { promise->set_value(read(locationId, maps.get())); }))
        promise->set_value(read(locationId, maps.get()));
    return future;
}

JMHostDiskView::DiskUse JMHostDiskView::use(int diskNumber) const
{
    const auto found = m_uses.constFind(diskNumber);
    if (found != m_uses.constEnd())
        return *found;
    DiskUse use;
    RuriRerUtilsMac::getDiskInformation(diskNumber, use.state, use.usedBytes);
    return use;
}
