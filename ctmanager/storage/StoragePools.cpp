// Storage pools as RAID groups, volumes, LUNs and the composite storage stack.

#include "zelkCTManager.h"

#include "CtLog.h"
#include "CtPaths.h"
#include "CtXml.h"
#include "StorageSupport.h"

using namespace ZelkCT::Storage;

namespace {
// Given to the requests that create or remove a pool. The pool queries below use the default of
// request() instead.
constexpr int PoolTimeoutMs = 120000;

/// A pool wait that ended without the awaited state: Aborted or a refusal.
int unsettled(PollEnd end)
{
    // Callers test for Ready first, so every end other than Aborted is reported as
    // UnexpectedReply.
    return end == PollEnd::Aborted ? zelkCTManager::Aborted : zelkCTManager::UnexpectedReply;
}
} // namespace

// ---- create and remove ----

int zelkCTManager::createRaid(int level, const QList<int> &dataSlots, const QList<int> &spareSlots,
                              int overProvisioning, int &poolId)
{
    if (isAborted())
        return Aborted;
    // Callers of this method name disks by slot, while createStoragePool takes disk ids, so both
    // lists are converted first.
    const QStringList data = diskIdsFromSlots(dataSlots);
    const QStringList spares = diskIdsFromSlots(spareSlots);
    // The enclosure has no level of its own for a single disk: it is RAID 1 of one disk.
    const int wireLevel = level == -2 ? 1 : level;
    // Held until the pool request has returned, so that no other holder of the lock can come
    // between preparing the session and creating the pool.
    OperationLock lock(operationMutex());
    const int prepared = prepareStorageSession();
    if (prepared != Success)
        return prepared;
    // The enclosure's own error code is dropped here; createCTRAID is the variant that hands it to
    // the caller.
    int enclosureError = 0;
    return createStoragePool(wireLevel, data, spares, overProvisioning, 0, 0, true, poolId, enclosureError);
}

int zelkCTManager::createCTRAID(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                                int overProvisioning, int unused, int &poolId, int &enclosureError)
{
    Q_UNUSED(unused)
    OperationLock lock(operationMutex());
    const int prepared = prepareStorageSession();
    if (prepared != Success)
        return prepared;
    // The level goes through as given. The mapping of -2 to RAID 1 is done only in createRaid, so
    // callers of this method must pass a level that the enclosure knows.
    return createStoragePool(level, dataDisks, spareDisks, overProvisioning, 0, 0, true, poolId,
                             enclosureError);
}

int zelkCTManager::createStoragePool(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                                     int overProvisioning, int poolThreshold, int snapshotReserve,
                                     bool createLun, int &poolId, int &enclosureError)
{
    if (isAborted())
        return Aborted;
    // JBOD and RAID 0 keep no over-provisioning space.
    if (dataDisks.isEmpty() || overProvisioning < 0 || overProvisioning > 60
        || (overProvisioning > 0 && (level == -1 || level == 0))) {
        // Accepted are at least one data disk and an over-provisioning of 0 to 60, where a value
        // above 0 also needs a level other than -1 and 0. Level 0 with 10 is refused, level 0 with
        // 0 passes, and level 5 with 60 passes.
        return InvalidArgument;
    }
    Request r = request(QLatin1String(CtPath::DiskManage), PoolTimeoutMs, QStringLiteral("GET"));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("pool_mgmt_set"))
        .var(QStringLiteral("pool_create"), QStringLiteral("1"))
        .var(QStringLiteral("raidLevel"), level)
        .var(QStringLiteral("dataDisks"), joinDiskList(dataDisks));
    // Without spares the variable is omitted altogether rather than sent empty.
    if (!spareDisks.isEmpty())
        r.var(QStringLiteral("spareDisks"), joinDiskList(spareDisks));
    r.var(QStringLiteral("over_provisioning"), overProvisioning)
        .var(QStringLiteral("pool_threshold"), poolThreshold)
        .var(QStringLiteral("snapshot_reserved"), snapshotReserve);
    // createRaid and createCTRAID let the enclosure make the LUN along with the pool.
    // createStorage passes false, because it creates the LUN itself with a chosen sector size.
    if (createLun)
        r.var(QStringLiteral("create_lun"), QStringLiteral("1"));

    QList<int> results;
    const int sent = sendCollectingResults(r, results);
    if (sent != Success)
        return sent;
    // Stands when the reply holds no result at all; poolId and enclosureError are then unchanged.
    int result = UnexpectedReply;
    for (int value : qAsConst(results)) {
        qCDebug(lcCtClient) << "[createStoragePool] result:" << value;
        // A positive result is the id of the new pool, and zero or less is a refusal code. A
        // single 7 gives poolId 7 and Success; a single -3 gives enclosureError -3 and
        // UnexpectedReply. With several results the last one decides the return value.
        if (value > 0) {
            poolId = value;
            result = Success;
        } else {
            enclosureError = value;
            result = UnexpectedReply;
        }
    }
    return result;
}

int zelkCTManager::removeRaid(int poolId, unsigned char unused)
{
    Q_UNUSED(unused)
    int enclosureError = 0;
    // Uses the safe removal of removeCTRAID and discards the enclosure's error code.
    return removeCTRAID(poolId, enclosureError);
}

int zelkCTManager::removeCTRAID(int poolId, int &enclosureError)
{
    OperationLock lock(operationMutex());
    const int prepared = prepareStorageSession();
    if (prepared != Success)
        return prepared;
    // Passing true selects the pool_roaming request; removeStorage passes false and so gets the
    // plain pool_remove.
    return removeStoragePool(poolId, true, enclosureError);
}

int zelkCTManager::removeStoragePool(int poolId, bool safeRemoval, int &enclosureError)
{
    if (isAborted())
        return Aborted;
    // Pool ids are positive, as createStoragePool reports them, so zero and negative ids are
    // refused without a request.
    if (poolId <= 0)
        return InvalidArgument;
    ChangeRequest change { QLatin1String(CtPath::DiskManage), {}, PoolTimeoutMs, QStringLiteral("GET") };
    // The two kinds of removal go to different functions of the enclosure, not to one function
    // with a flag.
    if (safeRemoval) {
        change.vars = { { QStringLiteral("func"), QStringLiteral("pool_roaming") },
                        { QStringLiteral("safe_remove"), QStringLiteral("1") },
                        { QStringLiteral("not_remove_conf"), QStringLiteral("1") },
                        { QStringLiteral("stop_service"), QStringLiteral("no") } };
    } else {
        change.vars = { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                        { QStringLiteral("pool_remove"), QStringLiteral("1") } };
    }
    // Has to follow the branches, because each of them assigns the whole list and would discard an
    // id added earlier.
    change.vars.append({ QStringLiteral("poolID"), QString::number(poolId) });
    return sendChange(change, ResultRule::ExactZero, &enclosureError);
}

// ---- pool queries ----

int zelkCTManager::getPoolList(QVector<QPoolIDInfo> &pools)
{
    Request r = request(QLatin1String(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("extra_pool_index"), QStringLiteral("1"));
    // Taken before sending and kept to the end, since m_heldPoolList is a member that is rebuilt
    // while the reply is read and copied out afterwards.
    OperationLock lock(operationMutex());
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    // Stays -1 if the reply has no authPassed element, which the check at the end tells apart from
    // a confirmed session.
    int authValue = -1;
    bool lost = false;
    CtXmlReader reader(body);
    while (!lost && reader.nextStart()) {
        if (reader.is("authPassed")) {
            lost = sessionLost(reader, &authValue);
        } else if (reader.is("Pool_Index")) {
            // Cleared only once a Pool_Index is met. A reply without that element keeps the list
            // held from an earlier call, while an empty Pool_Index empties it.
            m_heldPoolList.clear();
            readEach(reader, "row", [&] {
                QPoolIDInfo row;
                while (reader.nextChild()) {
                    if (reader.is("poolID"))
                        row.poolID = reader.intText();
                    else if (reader.is("pool_tiering"))
                        row.poolTiering = reader.intText();
                    else if (reader.is("tier_thin_pool"))
                        row.tierThinPool = reader.intText();
                    else if (reader.is("removing_type"))
                        row.removingType = reader.intText();
                    else
                        reader.skip();
                }
                // A row whose id is -1 names no pool and is dropped.
                if (row.poolID != -1)
                    m_heldPoolList.append(row);
            });
        }
    }
    // A parse error takes precedence over a lost session when both apply.
    const int result = reader.hasError() ? XmlError : lost ? NotAuthenticated : Success;
    // The caller's list is replaced only when the reply confirmed the session with the value 1.
    // Otherwise it keeps its content, even where the return value is Success.
    if (result == Success && authValue == 1)
        pools = m_heldPoolList;
    return result;
}

int zelkCTManager::getPoolRAIDInformation(int poolId, QVector<QPoolRaidInfo> &groups)
{
    Request r = request(QLatin1String(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("poolID"), poolId)
        .var(QStringLiteral("Pool_Raid_Info"), QStringLiteral("1"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    // Emptied only after a successful send, so a failed one leaves the caller's list alone. Errors
    // found later in the reply can leave it partly filled, so use it only on Success.
    groups.clear();
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            if (sessionLost(reader))
                return NotAuthenticated;
        } else if (reader.is("poolID")) {
            // The reply must repeat the requested id. Without this check the groups of another
            // pool would be stored under poolId.
            if (reader.intText() != poolId)
                return XmlError;
        } else if (reader.is("Pool_Raid_Info")) {
            readEach(reader, "row", [&] {
                QPoolRaidInfo group;
                // The id is not read from the rows, so each group is stamped with the one that was
                // asked for.
                group.poolID = poolId;
                while (reader.nextChild()) {
                    if (reader.is("memberID"))
                        group.memberID = reader.intText();
                    else if (reader.is("tier_type"))
                        group.tierType = reader.intText();
                    else if (reader.is("stripe_count"))
                        group.stripeCount = reader.intText();
                    else if (reader.is("member_stripe"))
                        group.memberStripe = reader.intText();
                    else if (reader.is("over_provisioning"))
                        group.overProvisioning = reader.text();
                    else if (reader.is("raid_level"))
                        group.raidLevel = reader.intText();
                    else if (reader.is("pd_list"))
                        group.pdList = reader.text();
                    else
                        reader.skip();
                }
                groups.append(group);
            });
        }
    }
    return reader.hasError() ? XmlError : Success;
}

int zelkCTManager::queryPoolDetail(const char *section, int poolId, int &replyPoolId,
                                   const std::function<void(CtXmlReader &)> &readElement,
                                   const std::function<void(bool accepted)> &onResult)
{
    // The section name doubles as the query variable that selects what the enclosure returns. This
    // method handles the pool id and the verdict itself and passes the other elements to
    // readElement, so a new query needs only its own element reader.
    Request r = request(QLatin1String(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QLatin1String(section), QStringLiteral("1"))
        .var(QStringLiteral("poolID"), poolId);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    // A reply without a result element counts as refused, and onResult is then not called.
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&](CtXmlReader &reader) {
        if (reader.is("poolID")) {
            replyPoolId = reader.intText();
        } else if (reader.is("result")) {
            const bool accepted = reader.resultText() == 0;
            // Called at the moment the result element is met. A caller that copies its data here
            // gets only what stood before that element in the reply.
            onResult(accepted);
            result = accepted ? Success : UnexpectedReply;
        } else {
            readElement(reader);
        }
        return true;
    });
    // A lost session outranks the verdict. Any other outcome of the walk is ignored in favour of
    // the result element.
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

int zelkCTManager::getStoragePoolVolumeInfo(int poolId, QPoolVolumeInfo &info)
{
    // Everything is gathered in this local record, so a refused or broken reply does not leave
    // half-read data in info.
    QPoolVolumeInfo working;
    const auto readElement = [&working](CtXmlReader &reader) {
        if (reader.is("recoveryEnabled")) {
            working.recoveryEnabled = reader.intText() == 1;
        } else if (reader.is("support_encfs")) {
            // Any text other than "N" counts as support, an empty one included.
            working.supportEncfs = reader.text() != QLatin1String("N");
        } else if (reader.is("Volume_Info")) {
            readEach(reader, "row", [&] {
                QVolumeInfo volume;
                while (reader.nextChild()) {
                    if (reader.is("vol_no")) {
                        volume.volNo = reader.intText();
                    } else if (reader.is("vol_label")) {
                        volume.volLabel = reader.text();
                    } else if (reader.is("volume_type")) {
                        volume.volumeType = reader.intText();
                    } else if (reader.is("lv_type")) {
                        // An unknown type name leaves lvType at its initial value.
                        const QString type = reader.text();
                        if (type == QLatin1String("zelk_thin"))
                            volume.lvType = 1;
                        else if (type == QLatin1String("zelk_thick"))
                            volume.lvType = 2;
                    } else if (reader.is("tp_metadata_size")) {
                        volume.tpMetadataSize = reader.text();
                    } else {
                        reader.skip();
                    }
                }
                working.volumes.append(volume);
            });
        }
    };
    // working.poolID is passed by reference and filled by queryPoolDetail, so the id in info is
    // the one the reply stated, not the one requested.
    return queryPoolDetail("Pool_Vol_Info", poolId, working.poolID, readElement, [&](bool accepted) {
        if (accepted)
            info = working;
    });
}

// ---- volume and LUN changes ----

int zelkCTManager::createVolume(int poolId, QString label, int type, qint64 capacity, int inodeRatio,
                                int threshold, int overProvisioning)
{
    // The arguments are sent without a local check, so a bad pool id or capacity is left to the
    // enclosure to refuse. Write cache and encryption are fixed here and cannot be chosen by the
    // caller.
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("volume_mgmt") },
                          { QStringLiteral("vol_create"), QStringLiteral("1") },
                          { QStringLiteral("poolID"), QString::number(poolId) },
                          { QStringLiteral("writeCache"), QStringLiteral("yes") },
                          { QStringLiteral("lv_type"), QString::number(type) },
                          { QStringLiteral("lv_capacity"), QString::number(capacity) },
                          { QStringLiteral("lv_threshold"), QString::number(threshold) },
                          { QStringLiteral("lv_ifssd"), QStringLiteral("no") },
                          { QStringLiteral("volumeLabel"), label },
                          { QStringLiteral("encrypt"), QStringLiteral("no") },
                          { QStringLiteral("inodeRatio"), QString::number(inodeRatio) },
                          { QStringLiteral("over_provisioning"), QString::number(overProvisioning) } } },
                      ResultRule::ExactZero);
}

int zelkCTManager::editVolume(int volumeId, qint64 capacity)
{
    // As in createVolume, neither the id nor the capacity is checked before sending.
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("volume_mgmt") },
                          { QStringLiteral("vol_resize"), QStringLiteral("1") },
                          { QStringLiteral("volumeID"), QString::number(volumeId) },
                          { QStringLiteral("lv_capacity"), QString::number(capacity) },
                          { QStringLiteral("convert_lv_type"), QStringLiteral("0") } } },
                      ResultRule::ExactZero);
}

int zelkCTManager::removeVolume(int volumeId)
{
    if (isAborted())
        return Aborted;
    {
        // The inner block limits the lock to the configuration check; it is released before the
        // request goes out.
        OperationLock lock(operationMutex());
        if (!isConfigured())
            return NotConfigured;
    }
    // Tested after the configuration, so an id of 0 on an unconfigured manager yields
    // NotConfigured, not InvalidArgument.
    if (volumeId <= 0)
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("volume_mgmt") },
                          { QStringLiteral("vol_remove"), QStringLiteral("1") },
                          { QStringLiteral("volumeID"), QString::number(volumeId) } } },
                      ResultRule::ExactZero);
}

int zelkCTManager::createLUN(int poolId, QString name, QString path, qint64 capacity, int sectorSize)
{
    // Name and path are separate variables of the request; createStorage passes the same text for
    // both.
    return sendChange({ QLatin1String(CtPath::IscsiLun),
                        { { QStringLiteral("func"), QStringLiteral("add_lun") },
                          { QStringLiteral("poolID"), QString::number(poolId) },
                          { QStringLiteral("LUNName"), name },
                          { QStringLiteral("LUNPath"), path },
                          { QStringLiteral("LUNCapacity"), QString::number(capacity) },
                          { QStringLiteral("LUNSectorSize"), QString::number(sectorSize) },
                          { QStringLiteral("WCEnable"), QStringLiteral("0") },
                          { QStringLiteral("FUAEnable"), QStringLiteral("0") },
                          { QStringLiteral("LUNThinAllocate"), QStringLiteral("0") },
                          { QStringLiteral("FileIO"), QStringLiteral("no") },
                          { QStringLiteral("lv_ifssd"), QStringLiteral("no") },
                          { QStringLiteral("enable_tiering"), QStringLiteral("0") } } },
                      ResultRule::ExactZero);
}

int zelkCTManager::removeLUN(int lunIndex)
{
    // The removal is requested to run in the background, so success does not mean that the LUN is
    // gone. removeStorage therefore polls the LUN list before it removes the pool.
    return sendChange({ QLatin1String(CtPath::IscsiLun),
                        { { QStringLiteral("func"), QStringLiteral("remove_lun") },
                          { QStringLiteral("LUNIndex"), QString::number(lunIndex) },
                          { QStringLiteral("run_background"), QStringLiteral("1") } } },
                      ResultRule::ExactZero);
}

// ---- the storage stack ----

int zelkCTManager::createStorage(int level, const QStringList &dataDisks, const QStringList &spareDisks,
                                 int overProvisioning, int sectorSize, int &poolId, int &enclosureError)
{
    if (isAborted())
        return Aborted;
    // Held over all the steps, waiting included, so other operations that take this lock are
    // blocked until the whole stack is built or a step has failed.
    OperationLock lock(operationMutex());
    int newPool = 0;
    int result = createStoragePool(level, dataDisks, spareDisks, overProvisioning, 0, 0, false, newPool,
                                   enclosureError);
    if (result != Success)
        return result;
    // Handed out as soon as the pool exists. Later steps undo nothing when they fail, so the
    // caller needs this id to remove what was already built.
    poolId = newPool;

    int lastQuery = UnexpectedReply;
    // A new pool may not answer at once. The wait ends as ready with the first volume query that
    // succeeds; the volumes themselves are not used.
    const PollEnd waited = pollPoolWait(*this, [&] {
        QPoolVolumeInfo volumes;
        lastQuery = getStoragePoolVolumeInfo(newPool, volumes);
        return lastQuery == Success;
    });
    if (waited != PollEnd::Ready)
        return unsettled(waited);

    // The name is derived from the pool id, so pool 3 gets "LUN_3". The same text is used below to
    // find the LUN again.
    const QString lunName = QStringLiteral("LUN_%1").arg(newPool);
    result = createLUN(newPool, lunName, lunName, 0, sectorSize);
    if (result != Success)
        return result;

    QList<QLUNListInfo> rows;
    // createLUN returns only a status, so the index of the new LUN has to be looked up in the
    // list.
    result = getLUNList(rows, enclosureError);
    if (result != Success)
        return result;
    const QLUNListInfo *row = nullptr;
    for (const QLUNListInfo &candidate : qAsConst(rows)) {
        // Both the pool and the name must match, because a name alone could belong to a LUN in
        // another pool.
        if (candidate.poolID == newPool && candidate.LUNName == lunName) {
            // Points into rows, which must therefore stay unmodified for as long as row is used.
            row = &candidate;
            break;
        }
    }
    if (!row)
        return Success;

    QString subsystem;
    result = nvmetGetDefaultSubsysName(subsystem);
    if (result != Success)
        return result;
    QLUNInfo lun;
    // The path for the namespace comes from the enclosure's own record of the LUN, not from the
    // name sent when it was created.
    result = getLUNInfo(row->LUNIndex, lun);
    if (result != Success)
        return result;
    return nvmetAddNStoSubsys(subsystem, lun.LUNPath);
}

int zelkCTManager::removeStorage(int poolId)
{
    if (isAborted())
        return Aborted;
    // The stack is taken down in the reverse order of createStorage: namespace, LUN, then pool.
    // The lock is held throughout, including the wait.
    OperationLock lock(operationMutex());
    // Fetched first, together with the LUN list, so that a failure of either query ends the call
    // before anything has been removed.
    QString subsystem;
    int result = nvmetGetDefaultSubsysName(subsystem);
    if (result != Success)
        return result;
    QList<QLUNListInfo> rows;
    int listError = 0;
    result = getLUNList(rows, listError);
    if (result != Success)
        return result;

    // Starts as Success so that a pool without LUNs skips the loop's work and goes straight on to
    // its own removal.
    int outcome = Success;
    for (const QLUNListInfo &row : qAsConst(rows)) {
        if (row.poolID != poolId)
            continue;
        QLUNInfo lun;
        outcome = getLUNInfo(row.LUNIndex, lun);
        // The enclosure chooses a namespace's id: look it up by the LUN's path.
        int namespaceId = -1;
        if (outcome == Success)
            outcome = nvmetFindNamespaceId(subsystem, lun.LUNPath, namespaceId);
        // An id of -1 means that no namespace uses this path. There is nothing to detach then, and
        // the LUN is still removed.
        if (outcome == Success && namespaceId != -1)
            outcome = nvmetRemoveNStoSubsys(subsystem, namespaceId);
        // Reached only if the earlier steps for this LUN succeeded, so a LUN whose namespace could
        // not be detached is not deleted.
        if (outcome == Success)
            outcome = removeLUN(row.LUNIndex);
    }
    if (outcome != Success)
        return outcome;

    int lastList = UnexpectedReply;
    // LUNs are deleted in the background, so the list is fetched anew on each attempt until no row
    // belongs to the pool.
    const PollEnd waited = pollPoolWait(*this, [&] {
        QList<QLUNListInfo> current;
        int error = 0;
        lastList = getLUNList(current, error);
        // A failed list query proves nothing about the LUNs, so it counts as "not yet" and does
        // not end the wait by itself.
        if (lastList != Success)
            return false;
        for (const QLUNListInfo &row : qAsConst(current)) {
            if (row.poolID == poolId)
                return false;
        }
        return true;
    });
    if (waited != PollEnd::Ready)
        return unsettled(waited);
    int enclosureError = 0;
    // The LUNs are gone by now, so the plain removal is used instead of the safe one.
    return removeStoragePool(poolId, false, enclosureError);
}

// ---- size text ----

quint64 zelkCTManager::getByteFromStr(QString text)
{
    struct Unit
    {
        const char *name;
        // How many times the number is multiplied by 1024.
        int steps;
    };
    // The first match wins, so "BYTES" must stand before "BYTE". Otherwise "12 bytes" would leave
    // "12 S", which is not a number, and give 0.
    static const Unit units[]
        = { { "PB", 5 }, { "TB", 4 }, { "GB", 3 }, { "MB", 2 }, { "KB", 1 }, { "BYTES", 0 }, { "BYTE", 0 } };
    QString upper = text.toUpper();
    // Remains 0 when no unit is found, so a bare "512" is taken as 512 bytes.
    int steps = 0;
    for (const Unit &unit : units) {
        const QLatin1String name(unit.name);
        if (upper.contains(name)) {
            upper.remove(name);
            steps = unit.steps;
            break;
        }
    }
    bool ok = false;
    // Trimming removes the space left between number and unit. The conversion expects a decimal
    // point, so "1,5 GB" fails and gives 0.
    float value = upper.trimmed().toFloat(&ok);
    if (!ok)
        return 0;
    // For "1.5 gb" three steps turn 1.5 into 1536, then 1572864, then 1610612736.
    for (int i = 0; i < steps; ++i)
        value *= 1024.0f;
    // Negative numbers give 0, since converting them to an unsigned type from float is undefined.
    // The caller cannot tell a true zero from text that could not be read.
    return value > 0.0f ? static_cast<quint64>(value) : 0;
}
