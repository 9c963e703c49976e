#include "JMHostDiskView.h"

#include "RuriRerUtilsMac.h"
#include "SysfsDevices.h"

#include <QThreadPool>

#include <memory>
#include <sched.h>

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

namespace {

/// Keeps the calling thread off one CPU while it lives, then gives it back the CPUs it had.
class CpuAvoidance
{
public:
    explicit CpuAvoidance(int cpu)
    {
        if (cpu < 0 || sched_getaffinity(0, sizeof m_kept, &m_kept) != 0)
            return;
        cpu_set_t others = m_kept;
        CPU_CLR(cpu, &others);
        m_active = CPU_COUNT(&others) > 0 && sched_setaffinity(0, sizeof others, &others) == 0;
    }
    ~CpuAvoidance()
    {
        if (m_active)
            sched_setaffinity(0, sizeof m_kept, &m_kept);
    }
    CpuAvoidance(const CpuAvoidance &) = delete;
    CpuAvoidance &operator=(const CpuAvoidance &) = delete;

private:
    cpu_set_t m_kept;
    bool m_active = false;
};

} // namespace

std::future<JMHostDiskView> JMHostDiskView::readInBackground(unsigned locationId,
                                                             std::shared_ptr<JMSlotMapCache> maps)
{
    auto promise = std::make_shared<std::promise<JMHostDiskView>>();
    std::future<JMHostDiskView> future = promise->get_future();
    // The reading stays off the CPU the snapshot runs on. Where threads are packed onto few CPUs
    // (virtual machines do), it would otherwise share the CPU on which the request, the service and
    // the reply pass each other, and each of them would wait for it.
    const int requesterCpu = sched_getcpu();
    // Qt's shared pool keeps its threads from one snapshot to the next (a new thread's first
    // look-ups cost more than the reading itself); with no thread free it is read here.
    if (!QThreadPool::globalInstance()->tryStart([promise, locationId, maps, requesterCpu] {
            const CpuAvoidance away(requesterCpu);
            promise->set_value(read(locationId, maps.get()));
        }))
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
