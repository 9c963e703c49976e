// Changes of an existing RAID group: migration, expansion, scrubbing, rebuild
// speed, spares, recovery, over-provisioning; global spares and bad-block scans.

#include "zelkCTManager.h"

#include "CtPaths.h"
#include "CtXml.h"
#include "StorageSupport.h"

#include <algorithm>

using namespace ZelkCT::Storage;

namespace {
constexpr int NoMemberError = -20000;
constexpr quint64 GiBShift = 30;

QStringList splitDiskList(const QString &text)
{
    QStringList ids = text.split(QLatin1Char(','));
    for (QString &id : ids)
        id.remove(QLatin1Char(':'));
    return ids;
}
} // namespace

// ---- single requests ----

int zelkCTManager::raidMigration(int raidId, int level, const QStringList &disks, int &enclosureError)
{
    if (isAborted())
        return Aborted;
    if (disks.isEmpty())
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                          { QStringLiteral("raid_migrate"), QStringLiteral("1") },
                          { QStringLiteral("raidID"), QString::number(raidId) },
                          { QStringLiteral("raidLevel"), QString::number(level) },
                          { QStringLiteral("diskID"), joinDiskList(disks) } } },
                      ResultRule::NonNegative, &enclosureError);
}

int zelkCTManager::expandRaid(int raidId, const QList<int> &addedSlots)
{
    const QString disks = joinDiskList(diskIdsFromSlots(addedSlots));
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                          { QStringLiteral("pool_expand"), QStringLiteral("1") },
                          { QStringLiteral("diskID"), disks.isEmpty() ? QStringLiteral("0") : disks },
                          { QStringLiteral("raidID"), QString::number(raidId) } } },
                      ResultRule::NonNegative);
}

int zelkCTManager::setRaidScrubbing(int raidId, bool start)
{
    ChangeRequest change { QLatin1String(CtPath::DiskManage),
                           { { QStringLiteral("func"), QStringLiteral("scrubbing_manual") },
                             { QStringLiteral("raidID"), QString::number(raidId) } } };
    if (!start)
        change.vars.append({ QStringLiteral("enable"), QStringLiteral("0") });
    return sendChange(change, ResultRule::NonNegative);
}

int zelkCTManager::changeRaidRebuildSpeed(int raidId, int speed)
{
    static const char *const speeds[] = { "low", "middle", "high" };
    if (isAborted())
        return Aborted;
    if (raidId < 0 || speed < 0 || speed > 2)
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("raid_set_config_parameters") },
                          { QStringLiteral("raidID"), QString::number(raidId) },
                          { QStringLiteral("raid_sync_speed_min"), QLatin1String(speeds[speed]) } } },
                      ResultRule::NonNegative);
}

int zelkCTManager::setRaidSpareDisks(int raidId, const QStringList &disks, int &enclosureError)
{
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                          { QStringLiteral("set_spare"), QStringLiteral("1") },
                          { QStringLiteral("raidID"), QString::number(raidId) },
                          { QStringLiteral("diskID"), joinDiskList(disks) } } },
                      ResultRule::NonNegative, &enclosureError);
}

int zelkCTManager::raidRecovery(int raidId)
{
    if (isAborted())
        return Aborted;
    if (raidId < 0)
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("pool_mgmt_set") },
                          { QStringLiteral("raidID"), QString::number(raidId) },
                          { QStringLiteral("raid_recovery"), QStringLiteral("1") } } },
                      ResultRule::NonNegative);
}

int zelkCTManager::getStoragePoolRAIDMemberInfo(int poolId, QPoolRAIDMemberInfo &members, int &enclosureError)
{
    QPoolRAIDMemberInfo working;
    const auto readElement = [&working](CtXmlReader &reader) {
        if (reader.is("Pool_Raid_Info")) {
            readEach(reader, "row", [&] {
                RAIDMemberInfo member;
                while (reader.nextChild()) {
                    if (reader.is("memberID"))
                        member.memberID = reader.intText();
                    else if (reader.is("raid_level"))
                        member.raidLevel = reader.intText();
                    else if (reader.is("pd_list"))
                        member.pdList += splitDiskList(reader.text());
                    else if (reader.is("spare_hd_list"))
                        member.spareHdList += splitDiskList(reader.text());
                    else if (reader.is("member_bitmap"))
                        member.memberBitmap = reader.text() == QLatin1String("yes");
                    else
                        reader.skip();
                }
                working.members.append(member);
            });
        }
    };
    return queryPoolDetail("Pool_Raid_Info", poolId, working.poolID, readElement, [&](bool accepted) {
        if (accepted)
            members = working;
        else
            enclosureError = UnexpectedReply;
    });
}

// ---- pool-level changes: first RAID member of the pool ----

int zelkCTManager::firstPoolMember(int poolId, int &raidId, int &enclosureError)
{
    QPoolRAIDMemberInfo pool;
    const int looked = getStoragePoolRAIDMemberInfo(poolId, pool, enclosureError);
    if (looked != Success)
        return looked;
    if (pool.members.isEmpty()) {
        enclosureError = NoMemberError;
        return UnexpectedReply;
    }
    raidId = pool.members.first().memberID;
    return Success;
}

int zelkCTManager::migrateRaid(int poolId, int level, const QList<int> &addedSlots)
{
    if (isAborted())
        return Aborted;
    int enclosureError = 0;
    return migrateStorage(poolId, level, diskIdsFromSlots(addedSlots), enclosureError);
}

int zelkCTManager::migrateStorage(int poolId, int level, const QStringList &disks, int &enclosureError)
{
    OperationLock lock(operationMutex());
    if (isAborted())
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    if (disks.isEmpty())
        return InvalidArgument;
    prepareStorageSession();
    int raidId = -1;
    const int looked = firstPoolMember(poolId, raidId, enclosureError);
    if (looked != Success)
        return looked;
    return raidMigration(raidId, level, disks, enclosureError);
}

int zelkCTManager::scrubbingRaid(int poolId, bool start)
{
    OperationLock lock(operationMutex());
    const int prepared = prepareStorageSession();
    if (prepared != Success)
        return prepared;
    int raidId = -1;
    int enclosureError = 0;
    const int looked = firstPoolMember(poolId, raidId, enclosureError);
    if (looked != Success)
        return looked;
    return setRaidScrubbing(raidId, start);
}

int zelkCTManager::changeRaidSpareDisks(int poolId, const QList<int> &spareSlots)
{
    OperationLock lock(operationMutex());
    const int prepared = prepareStorageSession();
    if (prepared != Success)
        return prepared;
    const QStringList disks = diskIdsFromSlots(spareSlots);
    int raidId = -1;
    int enclosureError = 0;
    const int looked = firstPoolMember(poolId, raidId, enclosureError);
    if (looked != Success)
        return looked;
    return setRaidSpareDisks(raidId, disks, enclosureError);
}

// ---- over-provisioning ----

int zelkCTManager::setRaidOverProvisioning(int raidId, int percent, int &enclosureError)
{
    if (isAborted())
        return Aborted;
    if (raidId < 0 || percent < 0 || percent > 60)
        return InvalidArgument;
    return sendChange({ QLatin1String(CtPath::DiskManage),
                        { { QStringLiteral("func"), QStringLiteral("raid_set_over_provisioning") },
                          { QStringLiteral("raidID"), QString::number(raidId) },
                          { QStringLiteral("over_provisioning"), QString::number(percent) } },
                        60000,
                        QStringLiteral("GET") },
                      ResultRule::NonNegative, &enclosureError);
}

int zelkCTManager::getPoolInfo(int poolId, QPoolInfo &pool)
{
    Request r = request(QLatin1String(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("store"), QStringLiteral("poolInfo"))
        .var(QStringLiteral("poolID"), poolId)
        .var(QStringLiteral("Pool_Info"), QStringLiteral("1"));
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    int result = Success;
    bool otherPool = false;
    CtXmlReader reader(body);
    while (reader.nextStart()) {
        if (reader.is("authPassed")) {
            if (sessionLost(reader))
                return NotAuthenticated;
        } else if (reader.is("result")) {
            result = reader.resultText() == 0 ? Success : UnexpectedReply;
        } else if (reader.is("Pool_Index") && !otherPool) {
            while (!otherPool && reader.nextChild()) {
                if (!reader.is("row")) {
                    reader.skip();
                    continue;
                }
                while (reader.nextChild()) {
                    if (reader.is("poolID")) {
                        if (reader.intText() != poolId) {
                            // Another pool's row: the reply does not answer the question.
                            result = XmlError;
                            otherPool = true;
                            reader.xml().skipCurrentElement();
                            break;
                        }
                        pool.poolID = poolId;
                    } else if (reader.is("pool_tiering")) {
                        pool.poolTiering = reader.oneText();
                    } else if (reader.is("tier_thin_pool")) {
                        pool.tierThinPool = reader.oneText();
                    } else if (reader.is("removeing_type")) {
                        pool.removeingType = reader.intText();
                    } else if (reader.is("pool_status")) {
                        pool.poolStatus = reader.intText();
                    } else if (reader.is("pool_type")) {
                        pool.poolType = reader.intText();
                    } else if (reader.is("pool_over_threshold")) {
                        pool.poolOverThreshold = reader.intText();
                    } else if (reader.is("pool_full_type")) {
                        pool.poolFullType = reader.intText();
                    } else if (reader.is("capacity_bytes")) {
                        pool.capacityBytes = reader.uint64Text();
                    } else if (reader.is("allocated_bytes")) {
                        pool.allocatedBytes = reader.uint64Text();
                    } else if (reader.is("freesize_bytes")) {
                        pool.freesizeBytes = reader.uint64Text();
                    } else if (reader.is("unutilized_space_bytes")) {
                        pool.unutilizedSpaceBytes = reader.uint64Text();
                    } else if (reader.is("max_thic_create_size_bytes")) {
                        pool.maxThicCreateSizeBytes = reader.uint64Text();
                    } else if (reader.is("tp_reserved_size_bytes")) {
                        pool.tpReservedSizeBytes = reader.uint64Text();
                    } else if (reader.is("pool_capacity")) {
                        pool.poolCapacity = reader.text();
                    } else if (reader.is("pool_allocated")) {
                        pool.poolAllocated = reader.text();
                    } else if (reader.is("pool_freesize")) {
                        pool.poolFreesize = reader.text();
                    } else if (reader.is("snapshot_reserved_enable")) {
                        pool.snapshotReservedEnable = reader.oneText();
                    } else if (reader.is("snapshot_reserved")) {
                        pool.snapshotReserved = reader.oneText();
                    } else if (reader.is("set_snapshot_reserved_bytes")) {
                        pool.setSnapshotReservedBytes = reader.uint64Text();
                    } else if (reader.is("real_freesize_bytes")) {
                        pool.realFreesizeBytes = reader.uint64Text();
                    } else if (reader.is("snapshot_bytes")) {
                        pool.snapshotBytes = reader.uint64Text();
                    } else if (reader.is("snapshot_reserved_bytes")) {
                        pool.snapshotReservedBytes = reader.uint64Text();
                    } else if (reader.is("pool_allocated_no_snapshot_bytes")) {
                        pool.poolAllocatedNoSnapshotBytes = reader.uint64Text();
                    } else if (reader.is("pool_threshod")) {
                        pool.poolThreshod = reader.text();
                    } else if (reader.is("pool_used")) {
                        pool.poolUsed = reader.text();
                    } else if (reader.is("pool_available")) {
                        pool.poolAvailable = reader.text();
                    } else if (reader.is("vol_allocating")) {
                        pool.volAllocating = reader.intText();
                    } else if (reader.is("migrate_progress")) {
                        const QString text = reader.text();
                        pool.migrateProgress = text.isEmpty() ? -1 : CtXmlReader::toInt(text);
                    } else if (reader.is("tiering_processing")) {
                        pool.tieringProcessing = reader.intText();
                    } else if (reader.is("pool_uuid")) {
                        pool.poolUuid = reader.text();
                    } else if (reader.is("current_tp_metadata_size")) {
                        pool.currentTpMetadataSize = reader.text();
                    } else if (reader.is("recover_from_read_delete_kb")) {
                        pool.recoverFromReadDeleteKb = reader.uint64Text();
                    } else if (reader.is("op_reserve_row")) {
                        readEach(reader, "raid_row", [&] {
                            QPoolRaidOpReceiveInfo reserve;
                            while (reader.nextChild()) {
                                if (reader.is("raidID"))
                                    reserve.raidID = reader.intText();
                                else if (reader.is("over_provisioning"))
                                    reserve.overProvisioning = reader.intText();
                                else if (reader.is("reserve_space_kb"))
                                    reserve.reserveSpaceKb = reader.uint64Text();
                                else
                                    reader.skip();
                            }
                            pool.opReserveRows.append(reserve);
                        });
                    } else if (reader.is("op_total_reserve_spec_kb")) {
                        pool.opTotalReserveSpecKb = reader.uint64Text();
                    } else if (reader.is("pool_stripe")) {
                        pool.poolStripe = reader.oneText();
                    } else if (reader.is("is_tr_raid")) {
                        pool.isTrRaid = reader.oneText();
                    } else if (reader.is("vol_remove")) {
                        pool.volRemove = reader.oneText();
                    } else {
                        reader.skip();
                    }
                }
            }
        }
    }
    return reader.hasError() ? XmlError : result;
}

int zelkCTManager::editLUN(int lunIndex, QString name, QString path, qint64 capacity)
{
    return sendChange({ QLatin1String(CtPath::IscsiLun),
                        { { QStringLiteral("func"), QStringLiteral("edit_lun") },
                          { QStringLiteral("LUNIndex"), QString::number(lunIndex) },
                          { QStringLiteral("LUNName"), name },
                          { QStringLiteral("LUNPath"), path },
                          { QStringLiteral("LUNCapacity"), QString::number(capacity) },
                          { QStringLiteral("WCEnable"), QStringLiteral("0") },
                          { QStringLiteral("FUAEnable"), QStringLiteral("0") },
                          { QStringLiteral("LUNThinAllocate"), QStringLiteral("0") },
                          { QStringLiteral("LUNStatus"), QStringLiteral("1") },
                          { QStringLiteral("lv_ifssd"), QStringLiteral("no") },
                          { QStringLiteral("ha_sync"), QStringLiteral("1") } } },
                      ResultRule::ExactZero);
}

int zelkCTManager::waitPoolReady(int poolId, QPoolInfo &pool)
{
    int lastQuery = Success;
    const PollEnd waited = pollPoolWait(*this, [&] {
        lastQuery = getPoolInfo(poolId, pool);
        return lastQuery == Success && pool.poolStatus == 0;
    });
    switch (waited) {
    case PollEnd::Ready:
        return Success;
    case PollEnd::Aborted:
        return Aborted;
    case PollEnd::Exhausted:
        break;
    }
    // A pool that stayed busy is a refusal; a query that kept failing tells why.
    return lastQuery == Success ? UnexpectedReply : lastQuery;
}

int zelkCTManager::changeRaidOverProvisioning(int poolId, int percent, bool *percentTaken)
{
    if (percentTaken)
        *percentTaken = false;
    OperationLock lock(operationMutex());
    if (isAborted())
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    if (percent > 60)
        return InvalidArgument;
    prepareStorageSession();

    int enclosureError = 0;
    int raidId = -1;
    int result = firstPoolMember(poolId, raidId, enclosureError);
    if (result != Success)
        return result;
    result = setRaidOverProvisioning(raidId, percent, enclosureError);
    if (result != Success)
        return result;
    if (percentTaken)
        *percentTaken = true;
    return giveFreeSpaceToLun(poolId);
}

int zelkCTManager::growPoolLun(int poolId, quint64 poolBytesBefore)
{
    OperationLock lock(operationMutex());
    if (isAborted())
        return Aborted;
    if (!isConfigured())
        return NotConfigured;
    if (poolBytesBefore == 0)
        return InvalidArgument;
    prepareStorageSession();
    return giveFreeSpaceToLun(poolId, poolBytesBefore);
}

int zelkCTManager::giveFreeSpaceToLun(int poolId, quint64 poolBytesBefore)
{
    QPoolInfo pool;
    int result = waitPoolReady(poolId, pool);
    if (result != Success)
        return result;
    // After an expansion the LUN takes what the pool grew by, never space the pool already had.
    quint64 given = pool.freesizeBytes;
    if (poolBytesBefore > 0)
        given = std::min(given,
                         pool.capacityBytes > poolBytesBefore ? pool.capacityBytes - poolBytesBefore : 0);
    if (given == 0)
        return Success;

    int enclosureError = 0;
    QList<QLUNListInfo> rows;
    result = getLUNList(rows, enclosureError);
    if (result != Success)
        return result;
    // The pool's free space goes to one LUN, the last of the pool.
    const QLUNListInfo *target = nullptr;
    for (const QLUNListInfo &row : qAsConst(rows)) {
        if (row.poolID == poolId)
            target = &row;
    }
    if (!target)
        return Success;

    QLUNInfo lun;
    result = getLUNInfo(target->LUNIndex, lun);
    if (result != Success)
        return result;
    // Sizes in bytes, unit-aware: the capacity text's unit must not be dropped.
    const quint64 lunBytes = lun.capacityBytes > 0 ? lun.capacityBytes : getByteFromStr(lun.lvCapacity);
    // Without the LUN's size the new one could be smaller than the LUN.
    if (lunBytes == 0)
        return UnexpectedReply;
    const quint64 grownGiB = (lunBytes + given) >> GiBShift;
    if ((grownGiB << GiBShift) <= lunBytes)
        return Success; // nothing to give without shrinking the LUN
    return editLUN(lun.LUNIndex, lun.LUNName, lun.LUNPath, qint64(grownGiB));
}

// ---- global spare and bad-block scan ----

int zelkCTManager::setGlobalSpareDisk(int slot, bool enable)
{
    return sendChange(
        { QLatin1String(CtPath::DiskManage),
          { { QStringLiteral("func"), QStringLiteral("raid_enable_global_spare") },
            { QStringLiteral("diskID"), diskId(slot) },
            { QStringLiteral("enable"), enable ? QStringLiteral("1") : QStringLiteral("0") } } },
        ResultRule::NonNegative);
}

int zelkCTManager::scanDiskBadBlock(int slot, bool start)
{
    ChangeRequest change { QLatin1String(CtPath::DiskManage),
                           { { QStringLiteral("func"), QStringLiteral("scan_bad_block") },
                             { QStringLiteral("diskID"), diskId(slot) },
                             { QStringLiteral("enable"),
                               start ? QStringLiteral("1") : QStringLiteral("0") } } };
    if (start)
        change.vars.append({ QStringLiteral("post_clean"), QStringLiteral("0") });
    return sendChange(change, ResultRule::NonNegative);
}
