// The enclosure information document of the disk-management interface.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace {

void readModel(CtXmlReader &r, QModel &m)
{
    while (r.nextChild()) {
        if (r.is("modelName"))
            m.modelName = r.text();
        else if (r.is("internalModelName"))
            m.internalModelName = r.text();
        else if (r.is("platform"))
            m.platform = r.text();
        else if (r.is("platform_ex"))
            m.platformEx = r.text();
        else if (r.is("customModelName"))
            m.customModelName = r.text();
        else if (r.is("displayModelName"))
            m.displayModelName = r.text();
        else if (r.is("sas_model"))
            m.sasModel = r.intText();
        else if (r.is("storage_v2"))
            m.storageV2 = r.oneText();
        else if (r.is("encryptfsSupported"))
            m.encryptfsSupported = r.oneText();
        else
            r.skip();
    }
}

void readFirmware(CtXmlReader &r, QEnclosureInfo &e)
{
    while (r.nextChild()) {
        if (r.is("version"))
            e.version = r.text();
        else if (r.is("number"))
            e.number = r.intText();
        else if (r.is("build"))
            e.build = r.intText();
        else if (r.is("patch"))
            e.patch = r.intText();
        else if (r.is("buildTime"))
            e.buildTime = r.text();
        else
            r.skip();
    }
}

void readRaidRows(CtXmlReader &r, QEnclosureInfo &e)
{
    while (r.nextChild()) {
        if (!r.is("row")) {
            r.skip();
            continue;
        }
        QEnclosureRaidInfo raid;
        while (r.nextChild()) {
            if (r.is("raidID")) {
                raid.raidIDText = r.text().trimmed();
                raid.raidID = CtXmlReader::toInt(raid.raidIDText);
            } else if (r.is("raid_level"))
                raid.raidLevel = r.intText();
            else if (r.is("raidbitmap"))
                raid.raidbitmap = r.text();
            else if (r.is("spare_hd_list"))
                raid.spareHdList = r.text();
            else if (r.is("pd_list"))
                raid.pdList = r.text();
            else
                r.skip();
        }
        e.raids.append(raid);
    }
}

void readBlockScan(CtXmlReader &r, QDiskInfo &d)
{
    while (r.nextChild()) {
        if (r.is("percent"))
            d.percent = CtXmlReader::toInt(r.text().remove(QLatin1Char('%')));
        else if (r.is("scanstatus"))
            d.scanstatus = r.intText();
        else if (r.is("badblocks"))
            d.badblocks = r.uint64Text();
        else if (r.is("btnenable"))
            d.btnenable = r.text() == QLatin1String("enabled");
        else
            r.skip();
    }
}

void readDiskRow(CtXmlReader &r, QDiskInfo &d)
{
    struct TextField
    {
        const char *name;
        QString QDiskInfo::*field;
    };
    struct IntField
    {
        const char *name;
        int QDiskInfo::*field;
    };
    static const TextField texts[] = {
        { "hd_no", &QDiskInfo::hdNo },
        { "pd_alias", &QDiskInfo::pdAlias },
        { "pd_type", &QDiskInfo::pdType },
        { "hd_type", &QDiskInfo::hdType },
        { "vendor_name", &QDiskInfo::vendorName },
        { "hd_model_number", &QDiskInfo::hdModelNumber },
        { "hd_size", &QDiskInfo::hdSize },
        { "hd_speed", &QDiskInfo::hdSpeed },
        { "hd_maxspeed", &QDiskInfo::hdMaxspeed },
        { "hd_read_speed", &QDiskInfo::hdReadSpeed },
        { "hd_revision", &QDiskInfo::hdRevision },
        { "hdd_type", &QDiskInfo::hddType },
    };
    static const IntField ints[] = {
        { "support_ironwolf", &QDiskInfo::supportIronwolf },
        { "support_ihm", &QDiskInfo::supportIhm },
        { "hd_locate", &QDiskInfo::hdLocate },
        { "hd_status", &QDiskInfo::hdStatus },
        { "hd_global_spare", &QDiskInfo::hdGlobalSpare },
        { "is_creatable", &QDiskInfo::isCreatable },
        { "disk_used_type", &QDiskInfo::diskUsedType },
        { "disk_can_detach", &QDiskInfo::diskCanDetach },
        { "hd_smart", &QDiskInfo::hdSmart },
        { "hd_temp", &QDiskInfo::hdTemp },
        { "hd_capability_erc", &QDiskInfo::hdCapabilityErc },
        { "hd_capability_trim", &QDiskInfo::hdCapabilityTrim },
        { "hd_ifssd", &QDiskInfo::hdIfssd },
    };
    while (r.nextChild()) {
        bool handled = false;
        for (const auto &t : texts) {
            if (r.is(t.name)) {
                d.*t.field = r.text();
                handled = true;
                break;
            }
        }
        for (const auto &i : ints) {
            if (!handled && r.is(i.name)) {
                d.*i.field = r.intText();
                handled = true;
                break;
            }
        }
        if (handled)
            continue;
        if (r.is("capacity_bytes"))
            d.capacityBytes = r.uint64Text();
        else if (r.is("hd_blockscan"))
            readBlockScan(r, d);
        else
            r.skip();
    }
}

bool readFan(CtXmlReader &r, QEnclosureInfo &e)
{
    for (int n = 0; n < 4; ++n) {
        const QByteArray index = QByteArray::number(n + 1);
        if (r.name() == QLatin1String("FanStatus" + index)) {
            e.fanStatus[n] = r.intText();
            ++e.fanCount;
            return true;
        }
        if (r.name() == QLatin1String("FanRPM" + index)) {
            e.fanRPM[n] = r.intText();
            return true;
        }
    }
    return false;
}

void readEnclosureBlock(CtXmlReader &r, QEnclosureInfo &e)
{
    struct IntField
    {
        const char *name;
        int QEnclosureInfo::*field;
    };
    struct TextField
    {
        const char *name;
        QString QEnclosureInfo::*field;
    };
    static const IntField ints[] = {
        { "enclosureSlot", &QEnclosureInfo::enclosureSlot },
        { "enclosureID", &QEnclosureInfo::enclosureID },
        { "enc_locate", &QEnclosureInfo::encLocate },
        { "CPUTempWarnT", &QEnclosureInfo::cpuTempWarnT },
        { "CPUTempErrT", &QEnclosureInfo::cpuTempErrT },
        { "SysTempWarnT", &QEnclosureInfo::sysTempWarnT },
        { "SysTempErrT", &QEnclosureInfo::sysTempErrT },
        { "CPUTemp", &QEnclosureInfo::cpuTemp },
        { "SystemTemp", &QEnclosureInfo::systemTemp },
        { "Power1Temp", &QEnclosureInfo::power1Temp },
        { "CpuFanStatus1", &QEnclosureInfo::cpuFanStatus1 },
        { "CpuFanRPM1", &QEnclosureInfo::cpuFanRPM1 },
        { "PowerFanStatus1", &QEnclosureInfo::powerFanStatus1 },
        { "Power1Status", &QEnclosureInfo::power1Status },
    };
    static const TextField texts[] = {
        { "enclName", &QEnclosureInfo::enclName },        { "enclModel", &QEnclosureInfo::enclModel },
        { "serialNum", &QEnclosureInfo::serialNum },      { "enclFW", &QEnclosureInfo::enclFW },
        { "BusType", &QEnclosureInfo::busType },          { "SASAddr", &QEnclosureInfo::sasAddr },
        { "bios_version", &QEnclosureInfo::biosVersion },
    };
    while (r.nextChild()) {
        bool handled = readFan(r, e);
        for (const auto &i : ints) {
            if (!handled && r.is(i.name)) {
                e.*i.field = r.intText();
                handled = true;
            }
        }
        for (const auto &t : texts) {
            if (!handled && r.is(t.name)) {
                e.*t.field = r.text();
                handled = true;
            }
        }
        if (handled)
            continue;
        if (!r.is("Disk_Info")) {
            r.skip();
            continue;
        }
        while (r.nextChild()) {
            if (!r.is("row")) {
                r.skip();
                continue;
            }
            QDiskInfo disk;
            readDiskRow(r, disk);
            e.disks.append(disk);
        }
    }
}

} // namespace

int zelkCTManager::getEnclosureInformation(QEnclosureInfo &info, bool withRaidInfo)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("Enclosure_Info"), 1);
    if (withRaidInfo)
        r.var(QStringLiteral("Raid_Info"), 1);
    r.var(QStringLiteral("enclosureID"), 0);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;

    QEnclosureInfo record;
    int auth = -1;
    const int walked = walkReply(
        body,
        [&record](CtXmlReader &r) {
            if (r.is("model"))
                readModel(r, record.model);
            else if (r.is("firmware"))
                readFirmware(r, record);
            else if (r.is("rfs_bits"))
                record.rfsBits = r.intText();
            else if (r.is("specVersion"))
                record.specVersion = r.text();
            else if (r.is("hostname"))
                record.hostname = r.text();
            else if (r.is("DiskManageModel"))
                record.diskManageModel = r.text();
            else if (r.is("Raid_Info"))
                readRaidRows(r, record);
            else if (r.is("Enclosure_Info"))
                readEnclosureBlock(r, record);
            return true;
        },
        &auth);
    // Without "authPassed" 1 and an enclosure id nothing was delivered: that is
    // an unexpected reply, not success with the caller's record left as it was.
    const int result = vouched(walked, auth);
    if (result != Success)
        return result;
    if (record.enclosureID == -1)
        return UnexpectedReply;
    info = record;
    return Success;
}

int zelkCTManager::getEnclosureMaxDiskNum(int &count)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    count = 0;
    Request r = request(QString::fromLatin1(CtPath::DiskManage));
    r.withSid()
        .var(QStringLiteral("func"), QStringLiteral("extra_get"))
        .var(QStringLiteral("extra_enc_index"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    bool found = false;
    const int walked = walkReply(body, [&found](CtXmlReader &r) {
        found = r.is("result") && r.resultText() == 0;
        return !found;
    });
    return walked != Success ? walked : (found ? Success : UnexpectedReply);
}
