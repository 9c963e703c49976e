// RAID group details, the LUN list and LUN details.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace {

void readRaidRow(CtXmlReader &r, QRAIDInfo &d)
{
    while (r.nextChild()) {
        if (r.is("raidID"))
            d.raidID = r.intText();
        else if (r.is("raid_level"))
            d.raidLevel = r.intText();
        else if (r.is("spare_hd_list"))
            d.spareHdList = r.text();
        else if (r.is("pd_list"))
            d.pdList = r.text();
        else if (r.is("poolID"))
            d.poolID = r.intText();
        else if (r.is("capacity"))
            d.capacity = r.text();
        else if (r.is("allocated"))
            d.allocated = r.text();
        else if (r.is("freesize"))
            d.freesize = r.text();
        else if (r.is("bitmap"))
            d.bitmap = r.text();
        else if (r.is("progress"))
            d.progress = r.text();
        else if (r.is("sync_speed_min_support"))
            d.syncSpeedMinSupport = r.intText();
        else if (r.is("sync_speed_min_value"))
            d.syncSpeedMinValue = r.text();
        else if (r.is("sync_speed_min_str"))
            d.syncSpeedMinStr = r.text();
        else if (r.is("sync_speed_kb"))
            d.syncSpeedKb = r.uint64Text();
        else if (r.is("remain_time"))
            d.remainTime = r.uint64Text();
        else if (r.is("over_provisioning"))
            d.overProvisioning = r.text();
        else if (r.is("status")) {
            // A status that is no number is none the library knows, never Normal (0).
            d.statusText = r.text().trimmed();
            bool ok = false;
            const int value = d.statusText.toInt(&ok);
            d.status = ok ? value : QRAIDInfo::kNoNumber;
        } else if (r.is("smart_rebuild"))
            d.smartRebuild = r.intText();
        else if (r.is("zelk_bbm"))
            d.zelkBbm = r.intText();
        else if (r.is("mismatch_cnt"))
            d.mismatchCnt = r.intText();
        else
            r.skip();
    }
}

bool yesText(CtXmlReader &r)
{
    return r.text() == QLatin1String("yes");
}

/// The fields a LUN list row shares with a LUN's details; false for any other element.
template<typename LunRow> bool readSharedLunField(CtXmlReader &r, LunRow &d)
{
    if (r.is("LUNIndex"))
        d.LUNIndex = r.intText();
    else if (r.is("LUNName"))
        d.LUNName = r.text();
    else if (r.is("bMap"))
        d.bMap = r.oneText();
    else if (r.is("ssd_cache"))
        d.ssdCache = yesText(r);
    else if (r.is("poolID"))
        d.poolID = r.intText();
    else if (r.is("volno"))
        d.volno = r.intText();
    else
        return false;
    return true;
}

void readLunListRow(CtXmlReader &r, QLUNListInfo &d)
{
    while (r.nextChild()) {
        if (!readSharedLunField(r, d))
            r.skip();
    }
}

void readLunInitList(CtXmlReader &r)
{
    while (r.nextChild()) {
        if (r.is("LUNInitInfo")) {
            while (r.nextChild())
                r.skip();
        } else {
            r.skip();
        }
    }
}

void readLunInfoRow(CtXmlReader &r, QLUNInfo &d)
{
    while (r.nextChild()) {
        if (readSharedLunField(r, d))
            continue;
        if (r.is("LUNPath"))
            d.LUNPath = r.text();
        else if (r.is("LUNVolFree"))
            d.LUNVolFree = r.intText();
        else if (r.is("LUNCapacity"))
            d.LUNCapacity = r.text();
        else if (r.is("LUNStatus"))
            d.LUNStatus = r.intText() == 1 ? 1 : 0;
        else if (r.is("LUNOPPercent"))
            d.LUNOPPercent = r.text();
        else if (r.is("LUNEnable"))
            d.LUNEnable = r.oneText();
        else if (r.is("LUNThinAllocate"))
            d.LUNThinAllocate = r.oneText();
        else if (r.is("isRemoving"))
            d.isRemoving = r.oneText();
        else if (r.is("LUNSerialNum"))
            d.LUNSerialNum = r.text();
        else if (r.is("LUNBackupStatus"))
            d.LUNBackupStatus = r.intText();
        else if (r.is("isSnap"))
            d.isSnap = r.oneText();
        else if (r.is("capacity_bytes"))
            d.capacityBytes = r.uint64Text();
        else if (r.is("VolumeBase"))
            d.volumeBase = yesText(r);
        else if (r.is("virtual_based"))
            d.virtualBased = r.oneText();
        else if (r.is("virtual_disk_name"))
            d.virtualDiskName = r.text();
        else if (r.is("WCEnable"))
            d.WCEnable = r.oneText();
        else if (r.is("FUAEnable"))
            d.FUAEnable = r.oneText();
        else if (r.is("LUNThreshold"))
            d.LUNThreshold = r.intText();
        else if (r.is("LUNNAA"))
            d.LUNNAA = r.text();
        else if (r.is("LUNSectorSize"))
            d.LUNSectorSize = r.intText();
        else if (r.is("pool_type"))
            d.poolType = r.intText();
        else if (r.is("snapshot_count"))
            d.snapshotCount = r.intText();
        else if (r.is("lv_capacity"))
            d.lvCapacity = r.text();
        else if (r.is("lv_allocated"))
            d.lvAllocated = r.text();
        else if (r.is("block_base_used_percent"))
            d.blockBaseUsedPercent = r.text();
        else if (r.is("block_size"))
            d.blockSize = r.intText();
        else if (r.is("file_base_used_percent")) {
            const QString text = r.text();
            d.fileBaseUsedPercent = text == QLatin1String("--") ? -1 : CtXmlReader::toInt(text);
        } else if (r.is("LUNInitList"))
            readLunInitList(r);
        else
            r.skip();
    }
}

/// Reads the "row" children of a "LUNInfo" element with @p readRow.
template<typename ReadRow> void readLunRows(CtXmlReader &r, ReadRow readRow)
{
    while (r.nextChild()) {
        if (r.is("row"))
            readRow(r);
        else
            r.skip();
    }
}

} // namespace

int zelkCTManager::getRAIDInformation(int raidId, QRAIDInfo &info)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("raidID"), raidId)
        .var(QStringLiteral("Raid_Info"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    QRAIDInfo record;
    int auth = -1;
    const int result = vouched(walkReply(
                                   body,
                                   [&record](CtXmlReader &r) {
                                       if (r.is("Raid_Info")) {
                                           while (r.nextChild()) {
                                               if (r.is("row"))
                                                   readRaidRow(r, record); // every row writes the same record
                                               else
                                                   r.skip();
                                           }
                                       }
                                       return true;
                                   },
                                   &auth),
                               auth);
    if (result == Success)
        info = record;
    return result;
}

int zelkCTManager::getLUNList(QList<QLUNListInfo> &rows, int &enclosureError)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::IscsiPortal));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("extra_lun_index"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&](CtXmlReader &r) {
        if (r.is("LUNInfo")) {
            readLunRows(r, [&rows](CtXmlReader &rr) {
                QLUNListInfo row;
                readLunListRow(rr, row);
                rows.append(row);
            });
        } else if (r.is("result")) {
            const int value = r.resultText();
            if (value != 0)
                enclosureError = value;
            result = value == 0 ? Success : UnexpectedReply;
        }
        return true;
    });
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

int zelkCTManager::getLUNInfo(int lunIndex, QLUNInfo &info)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::IscsiPortal));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("lun_info"), 1)
        .var(QStringLiteral("lunID"), lunIndex);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    int result = UnexpectedReply;
    const int walked = walkReply(body, [&](CtXmlReader &r) {
        if (r.is("LUNInfo"))
            readLunRows(r, [&info](CtXmlReader &rr) { readLunInfoRow(rr, info); });
        else if (r.is("result"))
            result = r.resultText() == 0 ? Success : UnexpectedReply;
        return true;
    });
    return walked == NotAuthenticated ? NotAuthenticated : result;
}

float zelkCTManager::getProgressFromStr(QString text)
{
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('%'));
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? value : 0.0f;
}
