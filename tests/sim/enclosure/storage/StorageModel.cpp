#include "StorageModel.h"

#include <QElapsedTimer>

#include <algorithm>

namespace StorageSim {

namespace {
const QString kDiskManage = QStringLiteral("/cgi-bin/disk/disk_manage.cgi");
const QString kPortalSetting = QStringLiteral("/cgi-bin/disk/iscsi_portal_setting.cgi");
const QString kLunSetting = QStringLiteral("/cgi-bin/disk/iscsi_lun_setting.cgi");
const QString kNvmet = QStringLiteral("/cgi-bin/disk/qnvmet.cgi");
const QString kDefaultSubsystem = QStringLiteral("nqn.2004-04.com.zelk:kv-ct:default");

// Enclosure error numbers of the emulation.
enum Refusal {
    NoSuchObject = -1,
    BadDisks = -2,
    BadOverProvisioning = -3,
    DoesNotFit = -4,
    PoolHasLuns = -5,
    WouldShrink = -6,
    LunExported = -8,
    BadArgument = -9,
};

int toInt(const QString &text, int fallback = 0)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString diskId(int slot)
{
    return QStringLiteral("0000%1").arg(slot, 4, 10, QLatin1Char('0'));
}

QString diskListText(const QList<int> &slotList)
{
    QStringList ids;
    for (int slot : slotList)
        ids.append(diskId(slot));
    return ids.join(QLatin1Char(','));
}

qint64 processMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void advanceScan(StorageModel::Disk &disk, int percent)
{
    disk.scanPercent = std::min(100, disk.scanPercent + percent);
    if (disk.scanPercent == 100)
        disk.scanning = false;
}

QString gbText(quint64 bytes)
{
    return QStringLiteral("%1 GB").arg(double(bytes) / double(StorageModel::GiB), 0, 'f', 2);
}
} // namespace

StorageModel::StorageModel(int diskCount, quint64 diskBytes)
    : clock(&processMs)
{
    for (int slot = 1; slot <= diskCount; ++slot)
        disks.insert(slot, Disk { slot, diskBytes });
    subsystems.append(Subsystem { kDefaultSubsystem, {} });
    ports.append(Port { 1, QStringLiteral("pcie"), kDefaultSubsystem });
}

bool StorageModel::handles(const QString &path)
{
    return path == kDiskManage || path == kPortalSetting || path == kLunSetting || path == kNvmet;
}

QString StorageModel::operationKey(const QString &path, const FormVars &vars)
{
    const QString func = formValue(vars, QStringLiteral("func"));
    static const QStringList flagged = { QStringLiteral("pool_create"),
                                         QStringLiteral("pool_remove"),
                                         QStringLiteral("raid_migrate"),
                                         QStringLiteral("pool_expand"),
                                         QStringLiteral("set_spare"),
                                         QStringLiteral("raid_recovery"),
                                         QStringLiteral("Pool_Raid_Info"),
                                         QStringLiteral("Pool_Info"),
                                         QStringLiteral("extra_pool_index"),
                                         QStringLiteral("Pool_Vol_Info"),
                                         QStringLiteral("Raid_Info"),
                                         QStringLiteral("extra_lun_index"),
                                         QStringLiteral("lun_info"),
                                         QStringLiteral("vol_create"),
                                         QStringLiteral("vol_resize"),
                                         QStringLiteral("vol_remove"),
                                         QStringLiteral("get_reclaim_schedule"),
                                         QStringLiteral("set_reclaim_schedule") };
    if (path == kDiskManage || path == kPortalSetting) {
        for (const QString &flag : flagged) {
            if (hasFormVar(vars, flag))
                return flag;
        }
        if (func == QLatin1String("scrubbing_global_schedule"))
            return func + QLatin1Char('_') + formValue(vars, QStringLiteral("action"));
    }
    return func;
}

bool StorageModel::handle(const QString &path, const FormVars &vars, QByteArray &reply)
{
    if (!handles(path))
        return false;
    refreshScans();
    refreshTasks();
    const QString operation = operationKey(path, vars);
    requests.append(Request { path, vars, operation });
    if (m_canned.contains(operation)) {
        reply = m_canned.take(operation);
        return true;
    }
    if (path == kDiskManage)
        reply = diskManage(operation, vars);
    else if (path == kPortalSetting)
        reply = portalSetting(operation, vars);
    else if (path == kLunSetting)
        reply = lunSetting(operation, vars);
    else
        reply = nvmet(operation, vars);
    return true;
}

QList<StorageModel::Request> StorageModel::requestsOf(const QString &operation) const
{
    QList<Request> found;
    for (const Request &request : requests) {
        if (request.operation == operation)
            found.append(request);
    }
    return found;
}

// ---- lookups ----

const StorageModel::Pool *StorageModel::pool(int poolId) const
{
    for (const Pool &p : pools) {
        if (p.poolId == poolId)
            return &p;
    }
    return nullptr;
}

StorageModel::Pool *StorageModel::findPool(int poolId)
{
    return const_cast<Pool *>(static_cast<const StorageModel *>(this)->pool(poolId));
}

StorageModel::RaidGroup *StorageModel::findRaid(int raidId, Pool **owner)
{
    for (Pool &p : pools) {
        for (RaidGroup &group : p.members) {
            if (group.raidId == raidId) {
                if (owner)
                    *owner = &p;
                return &group;
            }
        }
    }
    return nullptr;
}

const StorageModel::Lun *StorageModel::lun(int index) const
{
    for (const Lun &l : luns) {
        if (l.index == index)
            return &l;
    }
    return nullptr;
}

StorageModel::Lun *StorageModel::findLun(int index)
{
    return const_cast<Lun *>(static_cast<const StorageModel *>(this)->lun(index));
}

QList<const StorageModel::Lun *> StorageModel::lunsOfPool(int poolId) const
{
    QList<const Lun *> found;
    for (const Lun &l : luns) {
        if (l.poolId == poolId)
            found.append(&l);
    }
    return found;
}

StorageModel::Subsystem *StorageModel::findSubsystem(const QString &name)
{
    for (Subsystem &subsystem : subsystems) {
        if (subsystem.name == name)
            return &subsystem;
    }
    return nullptr;
}

const StorageModel::Namespace *StorageModel::namespaceOfPath(const QString &devicePath) const
{
    for (const Subsystem &subsystem : subsystems) {
        for (const Namespace &ns : subsystem.namespaces) {
            if (ns.devicePath == devicePath)
                return &ns;
        }
    }
    return nullptr;
}

bool StorageModel::slotInUse(int slot) const
{
    for (const Pool &p : pools) {
        for (const RaidGroup &group : p.members) {
            if (group.dataSlots.contains(slot) || group.spareSlots.contains(slot))
                return true;
        }
    }
    return disks.value(slot).globalSpare;
}

bool StorageModel::parseDiskList(const QString &text, QList<int> &slotList) const
{
    slotList.clear();
    if (text.isEmpty())
        return true;
    for (const QString &id : text.split(QLatin1Char(','))) {
        if (id.size() != 8 || !id.startsWith(QLatin1String("0000")))
            return false;
        const int slot = toInt(id, -1);
        if (!disks.contains(slot) || slotList.contains(slot))
            return false;
        slotList.append(slot);
    }
    return true;
}

// ---- capacities ----

bool StorageModel::levelFits(int level, int diskCount)
{
    switch (level) {
    case -1:
        return diskCount >= 1;
    case 0:
        return diskCount >= 2;
    case 1:
        return diskCount >= 1 && diskCount <= 2;
    case 5:
        return diskCount >= 3;
    case 6:
        return diskCount >= 4;
    case 10:
        return diskCount >= 4 && diskCount % 2 == 0;
    default:
        return false;
    }
}

namespace {

constexpr int kUnitShift = 25; // capacities are counted in 32 MiB units
constexpr quint64 kDiskReserveUnits = 304;

/// The data capacity of a group in units, before the group's own reserve, and the space its
/// over-provisioning keeps free of it.
struct GroupPlan
{
    quint64 data = 0;
    quint64 reserved = 0;
};

GroupPlan planGroup(int level, const QList<int> &slotList, const QMap<int, StorageModel::Disk> &disks,
                    int overProvisioning)
{
    GroupPlan plan;
    const quint64 n = quint64(slotList.size());
    if (n == 0)
        return plan;
    const quint64 percent = quint64(qBound(0, overProvisioning, 100));
    quint64 factor = 0;
    switch (level) {
    case -1:
    case 0:
        for (int slot : slotList) {
            const quint64 units = disks.value(slot).capacityBytes >> kUnitShift;
            plan.data += units > kDiskReserveUnits ? units - kDiskReserveUnits : 0;
        }
        return plan;
    case -2: // single disk
        factor = n == 1 ? 1 : 0;
        break;
    case 1:
        factor = 1;
        break;
    case 5:
        factor = n - 1;
        break;
    case 6:
        factor = n >= 2 ? n - 2 : 0;
        break;
    case 10:
        factor = n / 2;
        break;
    default:
        return plan;
    }
    // The member with the smallest share sizes every member.
    quint64 share = 0;
    quint64 amount = 0;
    for (int slot : slotList) {
        const quint64 units = disks.value(slot).capacityBytes >> kUnitShift;
        const quint64 d = units > kDiskReserveUnits ? units - kDiskReserveUnits : 0;
        const quint64 a = d * percent / 100;
        if (share == 0 || d - a < share) {
            share = d - a;
            amount = a;
        }
    }
    plan.data = factor * share;
    plan.reserved = factor * amount;
    return plan;
}

/// A group keeps 1 % of its data capacity plus a fixed part, or a fixed maximum for large groups.
quint64 afterGroupReserve(quint64 data)
{
    const double onePercent = double(data) * 0.01;
    const float reserve = onePercent > 4608.0 ? 4608.0f : float(onePercent + double(2130.2f));
    const float total = float(data);
    return total > reserve ? quint64(total - reserve) : 0;
}

} // namespace

quint64 StorageModel::plainUsableBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks)
{
    if (slotList.isEmpty())
        return 0;
    quint64 smallest = disks.value(slotList.first()).capacityBytes;
    quint64 sum = 0;
    for (int slot : slotList) {
        smallest = std::min(smallest, disks.value(slot).capacityBytes);
        sum += disks.value(slot).capacityBytes;
    }
    const quint64 n = quint64(slotList.size());
    switch (level) {
    case -1:
        return sum;
    case 0:
        return n * smallest;
    case 1:
        return smallest;
    case 5:
        return (n - 1) * smallest;
    case 6:
        return (n - 2) * smallest;
    case 10:
        return n / 2 * smallest;
    default:
        return 0;
    }
}

quint64 StorageModel::usableBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks,
                                  int overProvisioning)
{
    return afterGroupReserve(planGroup(level, slotList, disks, overProvisioning).data) << kUnitShift;
}

quint64 StorageModel::reservedBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks,
                                    int overProvisioning)
{
    return planGroup(level, slotList, disks, overProvisioning).reserved << kUnitShift;
}

quint64 StorageModel::poolCapacityBytes(const Pool &p) const
{
    quint64 total = 0;
    for (const RaidGroup &group : p.members) {
        if (plainSizes) {
            const quint64 usable = plainUsableBytes(group.level, group.dataSlots, disks);
            total += (usable / 100 * quint64(100 - group.overProvisioning)) / GiB * GiB;
        } else {
            total += usableBytes(group.level, group.dataSlots, disks, group.overProvisioning);
        }
    }
    return total;
}

quint64 StorageModel::poolAllocatedBytes(int poolId) const
{
    quint64 allocated = 0;
    for (const Lun &l : luns) {
        if (l.poolId == poolId)
            allocated += l.bytes;
    }
    if (const Pool *p = pool(poolId)) {
        for (const Volume &volume : p->volumes)
            allocated += quint64(volume.capacity) * GiB;
    }
    return allocated;
}

quint64 StorageModel::poolFreeBytes(const Pool &p) const
{
    const quint64 capacity = poolCapacityBytes(p);
    const quint64 allocated = poolAllocatedBytes(p.poolId);
    return capacity > allocated ? capacity - allocated : 0;
}

void StorageModel::advanceScans(int percent)
{
    for (Disk &disk : disks) {
        if (disk.scanning)
            advanceScan(disk, percent);
    }
}

void StorageModel::refreshScans()
{
    if (scanMsPerPercent <= 0)
        return;
    const qint64 now = clock();
    for (Disk &disk : disks) {
        if (!disk.scanning)
            continue;
        const qint64 steps = (now - disk.scanCountedMs) / scanMsPerPercent;
        if (steps <= 0)
            continue;
        disk.scanCountedMs += steps * scanMsPerPercent;
        advanceScan(disk, int(std::min<qint64>(steps, 100)));
    }
}

void StorageModel::startTask(RaidGroup &group, RaidGroup::Task task, int targetLevel)
{
    group.task = task;
    group.taskStartMs = clock();
    group.taskAdvanced = 0;
    group.targetLevel = targetLevel;
    // The enclosure reports the new level while it synchronizes.
    group.level = targetLevel;
    switch (task) {
    case RaidGroup::Task::Rebuild:
        group.status = kStatusRebuilding;
        break;
    case RaidGroup::Task::Scrub:
        group.status = kStatusScrubbing;
        break;
    default:
        group.status = kStatusSynchronizing;
        break;
    }
}

quint64 StorageModel::smallestMember(const RaidGroup &group) const
{
    quint64 smallest = 0;
    for (int slot : group.dataSlots) {
        if (!disks.contains(slot))
            continue;
        const quint64 bytes = disks.value(slot).capacityBytes;
        if (smallest == 0 || bytes < smallest)
            smallest = bytes;
    }
    return smallest;
}

namespace {
/// Percent of a task's time spent, unbounded.
qint64 taskSpent(const StorageModel::RaidGroup &group, qint64 now, qint64 msPerPercent)
{
    const qint64 byTime = msPerPercent > 0 ? std::max<qint64>(0, now - group.taskStartMs) / msPerPercent : 0;
    return byTime + group.taskAdvanced;
}
} // namespace

int StorageModel::taskPercent(const RaidGroup &group) const
{
    if (group.task == RaidGroup::Task::None)
        return 100;
    return int(std::min<qint64>(99, taskSpent(group, clock(), taskMsPerPercent)));
}

void StorageModel::advanceTasks(int percent)
{
    for (Pool &p : pools) {
        for (RaidGroup &group : p.members) {
            if (group.task != RaidGroup::Task::None)
                group.taskAdvanced += percent;
        }
    }
    refreshTasks();
}

void StorageModel::refreshTasks()
{
    const qint64 now = clock();
    for (Pool &p : pools) {
        for (RaidGroup &group : p.members) {
            if (group.task == RaidGroup::Task::None || taskSpent(group, now, taskMsPerPercent) < 100)
                continue;
            if (group.task == RaidGroup::Task::Expand)
                group.sizedBytes = smallestMember(group);
            else if (group.task == RaidGroup::Task::Rebuild)
                group.staleSlots.removeAll(group.rebuildSlot);
            endTask(group);
        }
    }
}

void StorageModel::endTask(RaidGroup &group)
{
    group.level = group.targetLevel;
    group.task = RaidGroup::Task::None;
    settle(group);
}

bool StorageModel::lostData(const RaidGroup &group)
{
    const int missing = group.staleSlots.size();
    switch (group.level) {
    case 1:
        return missing >= group.dataSlots.size();
    case 5:
        return missing > 1;
    case 6:
        return missing > 2;
    case 10:
        // Mirrors of two, in the order of the member list.
        for (int at = 0; at + 1 < group.dataSlots.size(); at += 2) {
            if (group.staleSlots.contains(group.dataSlots.at(at))
                && group.staleSlots.contains(group.dataSlots.at(at + 1)))
                return true;
        }
        return false;
    default:
        return missing > 0;
    }
}

void StorageModel::settle(RaidGroup &group)
{
    using Task = RaidGroup::Task;
    if (group.task == Task::Rebuild && !disks.contains(group.rebuildSlot))
        group.task = Task::None; // the disk it wrote to went
    if (lostData(group)) {
        group.task = Task::None;
        group.status = kStatusFailed;
        return;
    }
    if (group.task == Task::Scrub && !group.staleSlots.isEmpty())
        group.task = Task::None; // nothing left to compare a member with
    if (group.task != Task::None)
        return; // the running task's status stands; the group settles again when it ends
    for (int slot : qAsConst(group.staleSlots)) {
        if (disks.contains(slot)) {
            startTask(group, Task::Rebuild, group.level);
            group.rebuildSlot = slot;
            return;
        }
    }
    group.status = group.staleSlots.isEmpty() ? 0 : kStatusDegraded;
}

void StorageModel::pullDisk(int slot)
{
    disks.remove(slot);
    for (Pool &p : pools) {
        for (RaidGroup &group : p.members) {
            group.spareSlots.removeAll(slot);
            const int at = group.dataSlots.indexOf(slot);
            if (at < 0)
                continue;
            group.staleSlots.removeAll(slot);
            if (!group.spareSlots.isEmpty()) {
                // The dedicated spare takes the pulled member's place, to be rebuilt.
                group.dataSlots[at] = group.spareSlots.takeFirst();
                group.staleSlots.append(group.dataSlots.at(at));
            } else {
                group.staleSlots.append(slot);
            }
            settle(group);
        }
    }
}

void StorageModel::insertDisk(int slot, quint64 capacityBytes)
{
    Disk d;
    d.slot = slot;
    d.capacityBytes = capacityBytes;
    disks.insert(slot, d);
    for (Pool &p : pools) {
        for (RaidGroup &group : p.members) {
            if (group.staleSlots.contains(slot))
                settle(group);
        }
    }
}

bool StorageModel::isRebuilding(int slot) const
{
    for (const Pool &p : pools) {
        for (const RaidGroup &group : p.members) {
            if (group.task == RaidGroup::Task::Rebuild && group.rebuildSlot == slot)
                return true;
        }
    }
    return false;
}

int StorageModel::addPool(int level, const QList<int> &dataSlots, int overProvisioning)
{
    Pool p;
    p.poolId = m_nextPoolId++;
    RaidGroup group;
    group.raidId = p.poolId;
    group.level = level;
    group.dataSlots = dataSlots;
    group.overProvisioning = overProvisioning;
    group.sizedBytes = smallestMember(group);
    p.members.append(group);
    pools.append(p);
    return p.poolId;
}

int StorageModel::createLun(int poolId, const QString &name, const QString &path, quint64 bytes)
{
    Lun l;
    l.index = m_nextLunIndex++;
    l.name = name;
    l.path = path.isEmpty() ? QStringLiteral("/dev/zelk_lun/%1").arg(l.index) : path;
    l.poolId = poolId;
    l.bytes = bytes;
    l.serial = QStringLiteral("ZLUN%1").arg(l.index, 8, 10, QLatin1Char('0'));
    luns.append(l);
    return l.index;
}

int StorageModel::addNamespace(Subsystem &subsystem, const QString &devicePath)
{
    Namespace ns;
    ns.nsid = m_nextNsid++;
    ns.devicePath = devicePath;
    ns.nguid = QStringLiteral("6e7a656c6b%1").arg(ns.nsid, 22, 16, QLatin1Char('0'));
    subsystem.namespaces.append(ns);
    return ns.nsid;
}

int StorageModel::addLun(int poolId, const QString &name, quint64 gib)
{
    const int index = createLun(poolId, name, QString(), gib * GiB);
    addNamespace(subsystems.first(), lun(index)->path);
    return index;
}

// ---- disk_manage.cgi ----

QByteArray StorageModel::diskManage(const QString &operation, const FormVars &vars)
{
    const QString func = formValue(vars, QStringLiteral("func"));
    if (operation == QLatin1String("pool_create"))
        return createPool(vars);
    if (operation == QLatin1String("pool_remove"))
        return removePool(vars, false);
    if (func == QLatin1String("pool_roaming"))
        return removePool(vars, formValue(vars, QStringLiteral("safe_remove")) == QLatin1String("1"));
    if (operation == QLatin1String("raid_migrate") || operation == QLatin1String("pool_expand")
        || operation == QLatin1String("set_spare") || operation == QLatin1String("raid_recovery")
        || func == QLatin1String("scrubbing_manual") || func == QLatin1String("raid_set_config_parameters")) {
        return changeMembers(operation, vars);
    }
    const int poolId = toInt(formValue(vars, QStringLiteral("poolID")), -1);
    if (operation == QLatin1String("Pool_Raid_Info"))
        return poolMembersReply(poolId);
    if (operation == QLatin1String("Pool_Info"))
        return poolInfoReply(poolId);
    if (operation == QLatin1String("extra_pool_index"))
        return poolListReply();
    if (operation == QLatin1String("Pool_Vol_Info"))
        return poolVolumesReply(poolId);
    if (operation == QLatin1String("Raid_Info"))
        return raidInfoReply(toInt(formValue(vars, QStringLiteral("raidID")), -1));
    if (func == QLatin1String("raid_set_over_provisioning"))
        return setOverProvisioning(vars);
    if (operation == QLatin1String("scrubbing_global_schedule_get"))
        return scheduleReply(scrubbingSchedule);
    if (operation == QLatin1String("get_reclaim_schedule"))
        return scheduleReply(trimSchedule);
    if (operation == QLatin1String("scrubbing_global_schedule_set")
        || operation == QLatin1String("set_reclaim_schedule")) {
        Schedule &schedule
            = operation == QLatin1String("set_reclaim_schedule") ? trimSchedule : scrubbingSchedule;
        Schedule next;
        next.type = toInt(formValue(vars, QStringLiteral("schedule_type")), -1);
        next.month = toInt(formValue(vars, QStringLiteral("month")), -1);
        next.week = toInt(formValue(vars, QStringLiteral("week")), -1);
        next.hour = toInt(formValue(vars, QStringLiteral("hour")), -1);
        next.minute = toInt(formValue(vars, QStringLiteral("minute")), -1);
        if (next.type < 0 || next.type > 3 || next.hour < 0 || next.hour > 23 || next.minute < 0
            || next.minute > 59)
            return resultReply(BadArgument);
        next.enable = operation == QLatin1String("set_reclaim_schedule")
            ? formValue(vars, QStringLiteral("set_reclaim_schedule")) == QLatin1String("1")
            : next.type != 0;
        schedule = next;
        return resultReply(0);
    }
    if (operation.startsWith(QLatin1String("vol_")))
        return volumeChange(operation, vars);
    if (func == QLatin1String("raid_enable_global_spare") || func == QLatin1String("scan_bad_block")) {
        QList<int> slotList;
        if (!parseDiskList(formValue(vars, QStringLiteral("diskID")), slotList) || slotList.size() != 1)
            return resultReply(BadDisks);
        Disk &disk = disks[slotList.first()];
        const bool enable = formValue(vars, QStringLiteral("enable")) == QLatin1String("1");
        if (func == QLatin1String("scan_bad_block")) {
            disk.scanning = enable;
            if (enable) {
                disk.scanPercent = 0;
                disk.badBlocks = 0;
                disk.scanCountedMs = clock();
            }
            return resultReply(0);
        }
        if (enable == disk.globalSpare || (enable && slotInUse(disk.slot)))
            return resultReply(BadDisks);
        disk.globalSpare = enable;
        return resultReply(0);
    }
    return resultReply(BadArgument);
}

QByteArray StorageModel::createPool(const FormVars &vars)
{
    const int level = toInt(formValue(vars, QStringLiteral("raidLevel")), 99);
    const int op = toInt(formValue(vars, QStringLiteral("over_provisioning")), -1);
    QList<int> data;
    QList<int> spares;
    if (!parseDiskList(formValue(vars, QStringLiteral("dataDisks")), data)
        || !parseDiskList(formValue(vars, QStringLiteral("spareDisks")), spares) || data.isEmpty()
        || !levelFits(level, data.size())) {
        return resultReply(BadDisks);
    }
    for (int slot : data + spares) {
        if (slotInUse(slot) || (data.contains(slot) && spares.contains(slot)))
            return resultReply(BadDisks);
    }
    if (op < 0 || op > 60 || (op > 0 && (level == 0 || level == -1)))
        return resultReply(BadOverProvisioning);

    const int poolId = addPool(level, data, op);
    Pool &created = pools.last();
    created.members.first().spareSlots = spares;
    created.busyQueries = busyQueriesAfterChange;
    if (formValue(vars, QStringLiteral("create_lun")) == QLatin1String("1")) {
        const int index
            = createLun(poolId, QStringLiteral("LUN_%1").arg(poolId), QString(), poolFreeBytes(created));
        addNamespace(subsystems.first(), lun(index)->path);
    }
    return resultReply(poolId);
}

QByteArray StorageModel::removePool(const FormVars &vars, bool safe)
{
    const int poolId = toInt(formValue(vars, QStringLiteral("poolID")), -1);
    Pool *p = findPool(poolId);
    if (!p)
        return resultReply(NoSuchObject);
    if (!safe && !lunsOfPool(poolId).isEmpty())
        return resultReply(PoolHasLuns);
    // A safe removal takes the pool's LUNs and their namespaces with it.
    for (int i = luns.size() - 1; i >= 0; --i) {
        if (luns.at(i).poolId != poolId)
            continue;
        for (Subsystem &subsystem : subsystems) {
            subsystem.namespaces.erase(
                std::remove_if(subsystem.namespaces.begin(), subsystem.namespaces.end(),
                               [&](const Namespace &ns) { return ns.devicePath == luns.at(i).path; }),
                subsystem.namespaces.end());
        }
        luns.removeAt(i);
    }
    pools.erase(
        std::remove_if(pools.begin(), pools.end(), [poolId](const Pool &x) { return x.poolId == poolId; }),
        pools.end());
    return resultReply(0);
}

QByteArray StorageModel::changeMembers(const QString &operation, const FormVars &vars)
{
    Pool *owner = nullptr;
    RaidGroup *group = findRaid(toInt(formValue(vars, QStringLiteral("raidID")), -1), &owner);
    if (!group)
        return resultReply(NoSuchObject);
    const QString func = formValue(vars, QStringLiteral("func"));
    if (func == QLatin1String("scrubbing_manual")) {
        const bool start = formValue(vars, QStringLiteral("enable")) != QLatin1String("0");
        if (start && group->task == RaidGroup::Task::None && group->status == 0)
            startTask(*group, RaidGroup::Task::Scrub, group->level);
        else if (!start && group->task == RaidGroup::Task::Scrub)
            endTask(*group);
        return resultReply(0);
    }
    if (func == QLatin1String("raid_set_config_parameters")) {
        const QString speed = formValue(vars, QStringLiteral("raid_sync_speed_min"));
        if (speed != QLatin1String("low") && speed != QLatin1String("middle")
            && speed != QLatin1String("high"))
            return resultReply(BadArgument);
        group->syncSpeed = speed;
        return resultReply(0);
    }
    if (operation == QLatin1String("raid_recovery")) {
        // The group is taken up again with the members it has: whole only with all of them.
        settle(*group);
        return resultReply(0);
    }

    QList<int> slotList;
    const QString list = formValue(vars, QStringLiteral("diskID"));
    if (!(operation == QLatin1String("pool_expand") && list == QLatin1String("0"))
        && !parseDiskList(list, slotList))
        return resultReply(BadDisks);
    if (operation == QLatin1String("set_spare")) {
        for (int slot : slotList) {
            if (slotInUse(slot) && !group->spareSlots.contains(slot))
                return resultReply(BadDisks);
        }
        group->spareSlots = slotList;
        return resultReply(0);
    }
    for (int slot : slotList) {
        if (slotInUse(slot))
            return resultReply(BadDisks);
    }
    // A group missing a member is made whole before it grows or changes its level.
    if (!group->staleSlots.isEmpty())
        return resultReply(BadDisks);
    if (operation == QLatin1String("raid_migrate")) {
        const int level = toInt(formValue(vars, QStringLiteral("raidLevel")), 99);
        if (slotList.isEmpty() || !levelFits(level, group->dataSlots.size() + slotList.size()))
            return resultReply(BadDisks);
        startTask(*group, RaidGroup::Task::Migrate, level);
    } else if (slotList.isEmpty() && list == QLatin1String("0")) {
        // Expansion in place: only once every member was replaced by a larger disk.
        if (smallestMember(*group) <= group->sizedBytes)
            return resultReply(BadDisks);
        startTask(*group, RaidGroup::Task::Expand, group->level);
    } else if (slotList.isEmpty() || !levelFits(group->level, group->dataSlots.size() + slotList.size())) {
        return resultReply(BadDisks);
    } else {
        startTask(*group, RaidGroup::Task::Expand, group->level);
    }
    group->dataSlots += slotList;
    owner->busyQueries = busyQueriesAfterChange;
    return resultReply(0);
}

QByteArray StorageModel::poolMembersReply(int poolId)
{
    const Pool *p = pool(poolId);
    if (!p)
        return resultReply(NoSuchObject);
    XmlReply reply;
    reply.element(QStringLiteral("poolID"), poolId).begin(QStringLiteral("Pool_Raid_Info"));
    for (const RaidGroup &group : p->members) {
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("memberID"), group.raidId)
            .element(QStringLiteral("tier_type"), 0)
            .element(QStringLiteral("stripe_count"), 1)
            .element(QStringLiteral("member_stripe"), 0)
            .element(QStringLiteral("over_provisioning"), group.overProvisioning)
            .element(QStringLiteral("raid_level"), group.level)
            .element(QStringLiteral("pd_list"), diskListText(group.dataSlots))
            .element(QStringLiteral("spare_hd_list"), diskListText(group.spareSlots))
            .element(QStringLiteral("member_bitmap"), QStringLiteral("yes"))
            .end();
    }
    reply.end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

QByteArray StorageModel::poolInfoReply(int poolId)
{
    Pool *p = findPool(poolId);
    if (!p)
        return resultReply(NoSuchObject);
    const bool ready = p->busyQueries <= 0;
    if (!ready)
        --p->busyQueries;
    const quint64 capacity = poolCapacityBytes(*p);
    const quint64 allocated = poolAllocatedBytes(poolId);
    const quint64 free = poolFreeBytes(*p);
    XmlReply reply;
    reply.begin(QStringLiteral("Pool_Index")).begin(QStringLiteral("row"));
    reply.element(QStringLiteral("poolID"), poolId)
        .element(QStringLiteral("pool_tiering"), 0)
        .element(QStringLiteral("pool_status"), ready ? 0 : 1)
        .element(QStringLiteral("pool_type"), 1)
        .element(QStringLiteral("capacity_bytes"), qint64(capacity))
        .element(QStringLiteral("allocated_bytes"), qint64(allocated))
        .element(QStringLiteral("freesize_bytes"), qint64(free))
        .element(QStringLiteral("pool_capacity"), gbText(capacity))
        .element(QStringLiteral("pool_freesize"), gbText(free))
        .element(QStringLiteral("migrate_progress"), QString());
    reply.begin(QStringLiteral("op_reserve_row"));
    for (const RaidGroup &group : p->members) {
        const quint64 reserved = plainSizes
            ? plainUsableBytes(group.level, group.dataSlots, disks) / 100 * quint64(group.overProvisioning)
            : reservedBytes(group.level, group.dataSlots, disks, group.overProvisioning);
        reply.begin(QStringLiteral("raid_row"))
            .element(QStringLiteral("raidID"), group.raidId)
            .element(QStringLiteral("over_provisioning"), group.overProvisioning)
            .element(QStringLiteral("reserve_space_kb"), qint64(reserved / 1024))
            .end();
    }
    reply.end().end().end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

QByteArray StorageModel::poolListReply() const
{
    XmlReply reply;
    reply.begin(QStringLiteral("Pool_Index"));
    for (const Pool &p : pools) {
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("poolID"), p.poolId)
            .element(QStringLiteral("pool_tiering"), 0)
            .element(QStringLiteral("tier_thin_pool"), 0)
            .element(QStringLiteral("removing_type"), 0)
            .end();
    }
    reply.end();
    return reply.finish();
}

QByteArray StorageModel::poolVolumesReply(int poolId)
{
    Pool *p = findPool(poolId);
    if (!p)
        return resultReply(NoSuchObject);
    if (p->busyQueries > 0) {
        --p->busyQueries;
        return resultReply(NoSuchObject);
    }
    XmlReply reply;
    reply.element(QStringLiteral("poolID"), poolId)
        .element(QStringLiteral("recoveryEnabled"), 0)
        .element(QStringLiteral("support_encfs"), QStringLiteral("N"))
        .begin(QStringLiteral("Volume_Info"));
    for (const Volume &volume : p->volumes) {
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("vol_no"), volume.volNo)
            .element(QStringLiteral("vol_label"), volume.label)
            .element(QStringLiteral("volume_type"), 1)
            .element(QStringLiteral("lv_type"),
                     volume.lvType == 1 ? QStringLiteral("zelk_thin") : QStringLiteral("zelk_thick"))
            .end();
    }
    reply.end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

QByteArray StorageModel::raidInfoReply(int raidId) const
{
    for (const Pool &p : pools) {
        for (const RaidGroup &group : p.members) {
            if (group.raidId != raidId)
                continue;
            XmlReply reply;
            reply.begin(QStringLiteral("Raid_Info")).begin(QStringLiteral("row"));
            reply.element(QStringLiteral("raidID"), group.raidId)
                .element(QStringLiteral("raid_level"), group.level)
                .element(QStringLiteral("pd_list"), diskListText(group.dataSlots))
                .element(QStringLiteral("spare_hd_list"), diskListText(group.spareSlots))
                .element(QStringLiteral("poolID"), p.poolId)
                .element(QStringLiteral("progress"),
                         group.task != RaidGroup::Task::None
                             ? QStringLiteral("(%1%)").arg(double(taskPercent(group)), 0, 'f', 1)
                             : QStringLiteral("100%"))
                .element(QStringLiteral("sync_speed_min_str"), group.syncSpeed)
                .element(QStringLiteral("over_provisioning"), group.overProvisioning)
                .element(QStringLiteral("status"),
                         group.reportedStatus.isEmpty() ? QString::number(group.status)
                                                        : group.reportedStatus)
                .element(QStringLiteral("smart_rebuild"), 0)
                .element(QStringLiteral("mismatch_cnt"), 0);
            reply.end().end();
            return reply.finish();
        }
    }
    return resultReply(NoSuchObject);
}

QByteArray StorageModel::setOverProvisioning(const FormVars &vars)
{
    Pool *owner = nullptr;
    RaidGroup *group = findRaid(toInt(formValue(vars, QStringLiteral("raidID")), -1), &owner);
    if (!group)
        return resultReply(NoSuchObject);
    const int op = toInt(formValue(vars, QStringLiteral("over_provisioning")), -1);
    if (op < 0 || op > 60 || (op > 0 && (group->level == 0 || group->level == -1)))
        return resultReply(BadOverProvisioning);
    const int previous = group->overProvisioning;
    group->overProvisioning = op;
    if (poolCapacityBytes(*owner) < poolAllocatedBytes(owner->poolId)) {
        group->overProvisioning = previous;
        return resultReply(DoesNotFit);
    }
    owner->busyQueries = busyQueriesAfterChange;
    return resultReply(0);
}

QByteArray StorageModel::scheduleReply(const Schedule &schedule) const
{
    return XmlReply()
        .element(QStringLiteral("enable"), schedule.enable ? 1 : 0)
        .element(QStringLiteral("schedule_type"), schedule.type)
        .element(QStringLiteral("month"), schedule.month)
        .element(QStringLiteral("week"), schedule.week)
        .element(QStringLiteral("hour"), schedule.hour)
        .element(QStringLiteral("minute"), schedule.minute)
        .element(QStringLiteral("result"), 0)
        .finish();
}

QByteArray StorageModel::volumeChange(const QString &operation, const FormVars &vars)
{
    if (operation == QLatin1String("vol_create")) {
        Pool *p = findPool(toInt(formValue(vars, QStringLiteral("poolID")), -1));
        if (!p)
            return resultReply(NoSuchObject);
        const qint64 capacity = formValue(vars, QStringLiteral("lv_capacity")).toLongLong();
        if (capacity <= 0 || quint64(capacity) * GiB > poolFreeBytes(*p))
            return resultReply(DoesNotFit);
        p->volumes.append(Volume { m_nextVolNo++, formValue(vars, QStringLiteral("volumeLabel")),
                                   toInt(formValue(vars, QStringLiteral("lv_type")), 1), capacity });
        return resultReply(0);
    }
    const int volNo = toInt(formValue(vars, QStringLiteral("volumeID")), -1);
    for (Pool &p : pools) {
        for (int i = 0; i < p.volumes.size(); ++i) {
            if (p.volumes.at(i).volNo != volNo)
                continue;
            if (operation == QLatin1String("vol_remove")) {
                p.volumes.removeAt(i);
                return resultReply(0);
            }
            const qint64 capacity = formValue(vars, QStringLiteral("lv_capacity")).toLongLong();
            if (capacity < p.volumes.at(i).capacity)
                return resultReply(WouldShrink);
            if (quint64(capacity - p.volumes.at(i).capacity) * GiB > poolFreeBytes(p))
                return resultReply(DoesNotFit);
            p.volumes[i].capacity = capacity;
            return resultReply(0);
        }
    }
    return resultReply(NoSuchObject);
}

// ---- iscsi_portal_setting.cgi ----

QByteArray StorageModel::portalSetting(const QString &operation, const FormVars &vars)
{
    if (operation == QLatin1String("extra_lun_index"))
        return lunListReply();
    if (operation == QLatin1String("lun_info"))
        return lunInfoReply(toInt(formValue(vars, QStringLiteral("lunID")), -1));
    return resultReply(BadArgument);
}

QByteArray StorageModel::lunListReply() const
{
    XmlReply reply;
    reply.begin(QStringLiteral("LUNInfo"));
    for (const Lun &l : luns) {
        reply.begin(QStringLiteral("row"))
            .element(QStringLiteral("LUNIndex"), l.index)
            .element(QStringLiteral("LUNName"), l.name)
            .element(QStringLiteral("bMap"), 1)
            .element(QStringLiteral("ssd_cache"), QStringLiteral("no"))
            .element(QStringLiteral("poolID"), l.poolId)
            .element(QStringLiteral("volno"), -1)
            .end();
    }
    reply.end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

QByteArray StorageModel::lunInfoReply(int index) const
{
    const Lun *l = lun(index);
    if (!l)
        return resultReply(NoSuchObject);
    XmlReply reply;
    reply.begin(QStringLiteral("LUNInfo")).begin(QStringLiteral("row"));
    reply.element(QStringLiteral("LUNIndex"), l->index)
        .element(QStringLiteral("LUNName"), l->name)
        .element(QStringLiteral("LUNPath"), l->path)
        .element(QStringLiteral("LUNCapacity"), gbText(l->bytes))
        .element(QStringLiteral("LUNStatus"), 1)
        .element(QStringLiteral("LUNEnable"), 1)
        .element(QStringLiteral("LUNSerialNum"), l->serial)
        .element(QStringLiteral("capacity_bytes"), qint64(l->bytes))
        .element(QStringLiteral("LUNTargetList"), QString())
        .element(QStringLiteral("poolID"), l->poolId)
        .element(QStringLiteral("lv_capacity"), gbText(l->bytes))
        .element(QStringLiteral("file_base_used_percent"), QStringLiteral("--"));
    reply.end().end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

// ---- iscsi_lun_setting.cgi ----

QByteArray StorageModel::lunSetting(const QString &operation, const FormVars &vars)
{
    const qint64 capacityGiB = formValue(vars, QStringLiteral("LUNCapacity")).toLongLong();
    if (operation == QLatin1String("add_lun")) {
        Pool *p = findPool(toInt(formValue(vars, QStringLiteral("poolID")), -1));
        if (!p)
            return resultReply(NoSuchObject);
        const quint64 free = poolFreeBytes(*p);
        const quint64 bytes = capacityGiB == 0 ? free : quint64(capacityGiB) * GiB;
        if (capacityGiB < 0 || bytes == 0 || bytes > free)
            return resultReply(DoesNotFit);
        createLun(p->poolId, formValue(vars, QStringLiteral("LUNName")),
                  formValue(vars, QStringLiteral("LUNPath")), bytes);
        return resultReply(0);
    }
    Lun *l = findLun(toInt(formValue(vars, QStringLiteral("LUNIndex")), -1));
    if (!l)
        return resultReply(NoSuchObject);
    if (operation == QLatin1String("edit_lun")) {
        const Pool *p = pool(l->poolId);
        const quint64 bytes = quint64(std::max<qint64>(capacityGiB, 0)) * GiB;
        if (bytes < l->bytes)
            return resultReply(WouldShrink);
        if (bytes - l->bytes > poolFreeBytes(*p))
            return resultReply(DoesNotFit);
        l->bytes = bytes;
        return resultReply(0);
    }
    if (operation == QLatin1String("remove_lun")) {
        if (namespaceOfPath(l->path))
            return resultReply(LunExported);
        const int index = l->index;
        luns.erase(
            std::remove_if(luns.begin(), luns.end(), [index](const Lun &x) { return x.index == index; }),
            luns.end());
        return resultReply(0);
    }
    return resultReply(BadArgument);
}

// ---- qnvmet.cgi ----

QByteArray StorageModel::nvmet(const QString &operation, const FormVars &vars)
{
    if (operation == QLatin1String("get_subsys_status"))
        return subsystemsReply();
    if (operation == QLatin1String("get_ports_status"))
        return portsReply();

    const QString name = formValue(vars, QStringLiteral("subsys_name"));
    const int portId = toInt(formValue(vars, QStringLiteral("port_id")), -1);
    auto findPort = [this](int id) -> Port * {
        for (Port &port : ports) {
            if (port.portId == id)
                return &port;
        }
        return nullptr;
    };
    if (operation == QLatin1String("add_port")) {
        if (portId <= 0 || findPort(portId))
            return resultReply(BadArgument);
        ports.append(Port { portId, QStringLiteral("tcp"), QString() });
        return resultReply(0);
    }
    if (operation == QLatin1String("remove_port")) {
        Port *port = findPort(portId);
        if (!port)
            return resultReply(NoSuchObject);
        ports.erase(std::remove_if(ports.begin(), ports.end(),
                                   [portId](const Port &x) { return x.portId == portId; }),
                    ports.end());
        return resultReply(0);
    }
    if (operation == QLatin1String("add_subsys")) {
        if (name.isEmpty() || findSubsystem(name))
            return resultReply(BadArgument);
        subsystems.append(Subsystem { name, {} });
        return resultReply(0);
    }
    Subsystem *subsystem = findSubsystem(name);
    if (!subsystem)
        return resultReply(NoSuchObject);
    if (operation == QLatin1String("remove_subsys")) {
        if (!subsystem->namespaces.isEmpty())
            return resultReply(LunExported);
        subsystems.erase(std::remove_if(subsystems.begin(), subsystems.end(),
                                        [&name](const Subsystem &x) { return x.name == name; }),
                         subsystems.end());
        return resultReply(0);
    }
    if (operation == QLatin1String("add_ns_to_subsys")) {
        const QString path = formValue(vars, QStringLiteral("device_path"));
        bool known = false;
        for (const Lun &l : luns)
            known = known || l.path == path;
        if (!known || namespaceOfPath(path))
            return resultReply(BadArgument);
        return resultReply(addNamespace(*subsystem, path) > 0 ? 0 : BadArgument);
    }
    if (operation == QLatin1String("remove_ns_to_subsys")) {
        const int nsid = toInt(formValue(vars, QStringLiteral("ns_id")), -1);
        const auto before = subsystem->namespaces.size();
        subsystem->namespaces.erase(std::remove_if(subsystem->namespaces.begin(), subsystem->namespaces.end(),
                                                   [nsid](const Namespace &ns) { return ns.nsid == nsid; }),
                                    subsystem->namespaces.end());
        return resultReply(subsystem->namespaces.size() < before ? 0 : NoSuchObject);
    }
    if (operation == QLatin1String("map_subsys_port") || operation == QLatin1String("unmap_subsys_port")) {
        Port *port = findPort(portId);
        if (!port)
            return resultReply(NoSuchObject);
        port->subsysName = operation == QLatin1String("map_subsys_port") ? name : QString();
        return resultReply(0);
    }
    return resultReply(BadArgument);
}

QByteArray StorageModel::subsystemsReply() const
{
    XmlReply reply;
    for (const Subsystem &subsystem : subsystems) {
        reply.begin(QStringLiteral("NVMET")).element(QStringLiteral("subsysname"), subsystem.name);
        reply.begin(QStringLiteral("NSInfo"));
        for (const Namespace &ns : subsystem.namespaces) {
            reply.element(QStringLiteral("nsid"), ns.nsid)
                .element(QStringLiteral("enable"), ns.enable ? 1 : 0)
                .element(QStringLiteral("device_path"), ns.devicePath)
                .element(QStringLiteral("device_nguid"), ns.nguid);
        }
        reply.end().end();
    }
    reply.element(QStringLiteral("result"), 0);
    return reply.finish();
}

QByteArray StorageModel::portsReply() const
{
    XmlReply reply;
    reply.begin(QStringLiteral("NVMET"));
    for (const Port &port : ports) {
        reply.begin(QStringLiteral("PortInfo"))
            .element(QStringLiteral("portid"), port.portId)
            .element(QStringLiteral("addr_trtype"), port.trType)
            .element(QStringLiteral("subsysname"), port.subsysName)
            .end();
    }
    reply.end().element(QStringLiteral("result"), 0);
    return reply.finish();
}

} // namespace StorageSim
