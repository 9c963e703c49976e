#pragma once

#include "SimXml.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace StorageSim {

/**
 * The storage side of an emulated controller enclosure: disks, storage pools
 * made of RAID groups, volumes, iSCSI LUNs, the NVMe-oF target (subsystems,
 * namespaces, ports), the scrubbing and trim schedules, global spares and
 * bad-block scans. It answers the storage requests of "disk_manage.cgi",
 * "iscsi_portal_setting.cgi", "iscsi_lun_setting.cgi" and "qnvmet.cgi".
 *
 * Capacities are whole GiB on the LUN requests (0 on creation takes the whole
 * free space). LUN indexes count from 0 and namespace ids from 1, so a client
 * that takes one for the other removes the wrong namespace and the enclosure
 * then refuses to remove the still exported LUN.
 */
class StorageModel
{
public:
    static constexpr quint64 GiB = quint64(1) << 30;
    /// Group statuses as the enclosure reports them (0 is normal).
    static constexpr int kStatusSynchronizing = 15;
    static constexpr int kStatusScrubbing = 56;
    static constexpr int kStatusRebuilding = 6;
    static constexpr int kStatusDegraded = -7;
    static constexpr int kStatusFailed = -2;

    struct Disk
    {
        int slot = 0;
        quint64 capacityBytes = 0;
        bool globalSpare = false;
        bool scanning = false;
        int scanPercent = 0;
        quint64 badBlocks = 0;
        qint64 scanCountedMs = 0; ///< model time up to which the scan's progress is counted
    };
    struct RaidGroup
    {
        int raidId = 0;
        int level = 0;
        QList<int> dataSlots;
        QList<int> spareSlots;
        int overProvisioning = 0;
        QString syncSpeed = QStringLiteral("middle");
        int status = 0;
        /// A running expansion, migration, resynchronisation of the enclosure's own, rebuild or scrubbing
        /// (statuses the client maps: 1 synchronizing, 2 rebuilding, 7 scrubbing).
        enum class Task { None, Expand, Migrate, Resync, Rebuild, Scrub };
        Task task = Task::None;
        qint64 taskStartMs = 0;
        int targetLevel = 0; ///< the level a migration ends with
        quint64 sizedBytes = 0; ///< the member size the group was built or last expanded for
        int taskAdvanced = 0; ///< percent added by advanceTasks
        int rebuildSlot = 0; ///< the disk a rebuild writes to (its "hd_status" reads 6 meanwhile)
        /// Members holding none of the group's data: pulled, or put in afresh and not rebuilt yet.
        QList<int> staleSlots;
        /// What the enclosure reports as the group's status instead of `status` (another firmware's
        /// value, or text that is no number); empty: `status`.
        QString reportedStatus;
        /// What the enclosure's record names the group by instead of `raidId` (text that is no number);
        /// empty: `raidId`.
        QString reportedId;
    };
    struct Volume
    {
        int volNo = 0;
        QString label;
        int lvType = 1;
        qint64 capacity = 0;
    };
    struct Pool
    {
        int poolId = 0;
        QList<RaidGroup> members;
        QList<Volume> volumes;
        int busyQueries = 0; ///< pool queries still answered as "not ready"
    };
    struct Lun
    {
        int index = 0;
        QString name;
        QString path;
        int poolId = 0;
        quint64 bytes = 0;
        QString serial;
    };
    struct Namespace
    {
        int nsid = 0;
        bool enable = true;
        QString devicePath;
        QString nguid;
    };
    struct Subsystem
    {
        QString name;
        QList<Namespace> namespaces;
    };
    struct Port
    {
        int portId = 0;
        QString trType = QStringLiteral("pcie");
        QString subsysName;
    };
    struct Schedule
    {
        bool enable = false;
        int type = 0;
        int month = 1;
        int week = 0;
        int hour = 0;
        int minute = 0;
    };
    struct Request
    {
        QString path; ///< the CGI path, e.g. "/cgi-bin/disk/disk_manage.cgi"
        FormVars vars;
        QString operation; ///< operationKey of the request
    };

    /// A model with @p diskCount free disks of @p diskBytes each in slotList 1..n.
    explicit StorageModel(int diskCount = 8, quint64 diskBytes = 1000 * GiB);

    /// True for the CGI paths this model answers.
    static bool handles(const QString &path);
    /// Answers one request; false when the request is not the model's.
    bool handle(const QString &path, const FormVars &vars, QByteArray &reply);
    /// Short name of the operation a request asks for (e.g. "pool_create",
    /// "edit_lun", "add_ns_to_subsys"), the key of the fault injection.
    static QString operationKey(const QString &path, const FormVars &vars);

    // Fault injection.
    /// The next request of @p operation is refused with the enclosure error @p code.
    void refuseNext(const QString &operation, int code) { m_canned.insert(operation, resultReply(code)); }
    /// The next request of @p operation gets @p body as its reply, unchanged.
    void replyNext(const QString &operation, const QByteArray &body) { m_canned.insert(operation, body); }
    /// A changed or created pool answers this many pool queries as not ready.
    int busyQueriesAfterChange = 0;
    /// Groups offer plain multiples of their smallest disk and keep over-provisioning in whole GiB,
    /// without the enclosure's reserves (for tests of the client's own arithmetic in whole GiB).
    bool plainSizes = false;

    // State, for the tests' checks.
    QMap<int, Disk> disks;
    QList<Pool> pools;
    QList<Lun> luns;
    QList<Subsystem> subsystems;
    QList<Port> ports;
    Schedule scrubbingSchedule;
    Schedule trimSchedule { false, 2, 1, 0, 2, 0 };
    QList<Request> requests;

    /// The requests whose operation is @p operation, in order.
    QList<Request> requestsOf(const QString &operation) const;
    const Pool *pool(int poolId) const;
    const Lun *lun(int index) const;
    QList<const Lun *> lunsOfPool(int poolId) const;
    const Namespace *namespaceOfPath(const QString &devicePath) const;
    /// What a group of @p level over @p slotList offers, as the enclosure sizes it: each disk keeps
    /// its own reserve, @p overProvisioning percent of each disk's share stays free, and the group
    /// keeps a reserve of its data capacity; counted in the enclosure's 32 MiB units.
    static quint64 usableBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks,
                               int overProvisioning = 0);
    /// The same without any reserve, over-provisioning left out.
    static quint64 plainUsableBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks);
    /// The space a group's over-provisioning keeps free of its data capacity.
    static quint64 reservedBytes(int level, const QList<int> &slotList, const QMap<int, Disk> &disks,
                                 int overProvisioning);
    quint64 poolCapacityBytes(const Pool &pool) const;
    quint64 poolAllocatedBytes(int poolId) const;
    quint64 poolFreeBytes(const Pool &pool) const;
    /// Moves every running bad-block scan on by @p percent.
    void advanceScans(int percent);
    /// Brings every running bad-block scan up to the model's time; called
    /// before each answer, so a scan moves on as a device's would.
    void refreshScans();
    /// The model's time in ms, monotonic (default: since the process started).
    std::function<qint64()> clock;
    /// Model time a running scan takes per percent; 0: scans move only by advanceScans.
    qint64 scanMsPerPercent = 600;
    /// Model time a task takes per percent; 0: tasks move only by advanceTasks.
    qint64 taskMsPerPercent = 600;
    /// Percent of a running task (0-99); 100 when none runs.
    int taskPercent(const RaidGroup &group) const;
    /// Moves every running task on by @p percent of model time (their start goes back).
    void advanceTasks(int percent);
    /// @p group resynchronises of the enclosure's own accord (as after an unclean stop): Synchronizing,
    /// its level and size kept, until its time is up.
    void startResync(RaidGroup &group) { startTask(group, RaidGroup::Task::Resync, group.level); }
    /// Ends the tasks whose time is up: the group has its new level, and is normal again only with all
    /// its members.
    void refreshTasks();
    /// A member pulled out: its first dedicated spare takes its place, else the group goes on without it
    /// (degraded, or failed once it lost more than it can spare). A rebuild onto the disk stops.
    void pullDisk(int slot);
    /// A disk put into @p slot: a group missing that member rebuilds onto it once no other task runs.
    void insertDisk(int slot, quint64 capacityBytes);
    /// True while a group rebuilds onto the disk in @p slot.
    bool isRebuilding(int slot) const;

    /// Adds a pool with one RAID group directly (test set-up); returns its id.
    int addPool(int level, const QList<int> &dataSlots, int overProvisioning = 0);
    /// Groups made and removed before (test set-up): the next pool's id is @p count higher, as the
    /// enclosure never numbers a pool again.
    void skipPoolIds(int count) { m_nextPoolId += count; }
    /// Adds a LUN of @p gib GiB to a pool, exported in the default subsystem.
    int addLun(int poolId, const QString &name, quint64 gib);

private:
    QByteArray diskManage(const QString &operation, const FormVars &vars);
    QByteArray portalSetting(const QString &operation, const FormVars &vars);
    QByteArray lunSetting(const QString &operation, const FormVars &vars);
    QByteArray nvmet(const QString &operation, const FormVars &vars);

    QByteArray createPool(const FormVars &vars);
    QByteArray removePool(const FormVars &vars, bool safe);
    QByteArray changeMembers(const QString &operation, const FormVars &vars);
    QByteArray poolMembersReply(int poolId);
    QByteArray poolInfoReply(int poolId);
    QByteArray poolListReply() const;
    QByteArray poolVolumesReply(int poolId);
    QByteArray raidInfoReply(int raidId) const;
    QByteArray setOverProvisioning(const FormVars &vars);
    QByteArray scheduleReply(const Schedule &schedule) const;
    QByteArray volumeChange(const QString &operation, const FormVars &vars);
    QByteArray lunListReply() const;
    QByteArray lunInfoReply(int index) const;
    QByteArray subsystemsReply() const;
    QByteArray portsReply() const;

    Pool *findPool(int poolId);
    RaidGroup *findRaid(int raidId, Pool **owner = nullptr);
    Lun *findLun(int index);
    Subsystem *findSubsystem(const QString &name);
    bool slotInUse(int slot) const;
    /// Slots of a disk-id list ("00000001,00000002"); false on a malformed id.
    bool parseDiskList(const QString &text, QList<int> &slotList) const;
    static bool levelFits(int level, int diskCount);
    int createLun(int poolId, const QString &name, const QString &path, quint64 bytes);
    int addNamespace(Subsystem &subsystem, const QString &devicePath);

    void startTask(RaidGroup &group, RaidGroup::Task task, int targetLevel);
    /// The group's task is over: it has the level the task ends with, and settles.
    void endTask(RaidGroup &group);
    /// Takes in a change of the group's disks or the end of its task: a rebuild whose disk went stops, a
    /// scrub stops while a member is missing, a group that lost more members than it can spare fails
    /// (whatever it was doing), and one free of tasks rebuilds onto a member put in afresh. Its status
    /// follows: never normal while a member is missing.
    void settle(RaidGroup &group);
    /// Whether the group lost more members than its level can spare (a RAID 10: both of a mirror).
    static bool lostData(const RaidGroup &group);
    /// The smallest capacity among the group's present data disks.
    quint64 smallestMember(const RaidGroup &group) const;

    QHash<QString, QByteArray> m_canned;
    int m_nextPoolId = 1;
    int m_nextLunIndex = 0;
    int m_nextNsid = 1;
    int m_nextVolNo = 1;
};

} // namespace StorageSim
