// Disk information and S.M.A.R.T. queries of the enclosure's qsmart interface.

#include "CtPaths.h"
#include "CtXml.h"
#include "zelkCTManager.h"

namespace {

void readDriveInfo(CtXmlReader &r, QDiskDeviceInfo &d)
{
    while (r.nextChild()) {
        if (r.is("ModelFamily"))
            d.modelFamily = r.text();
        else if (r.is("Model"))
            d.model = r.text();
        else if (r.is("Serial"))
            d.serial = r.text();
        else if (r.is("FirmVersion"))
            d.firmVersion = r.text();
        else if (r.is("Capacity"))
            d.capacity = r.text();
        else if (r.is("ATAVersion"))
            d.ataVersion = r.text();
        else if (r.is("ATADescription"))
            d.ataDescription = r.text();
        else if (r.is("Exists"))
            d.exists = r.text();
        else if (r.is("vendor_name"))
            d.vendorName = r.text();
        else if (r.is("hd_model_number"))
            d.hdModelNumber = r.text();
        else if (r.is("capacity_byte"))
            d.capacityByte = r.uint64Text();
        else if (r.is("pd_type"))
            d.pdType = r.text();
        else if (r.is("hd_blacklist"))
            d.hdBlacklist = r.text();
        else
            r.skip();
    }
}

void readSummary(CtXmlReader &r, QSMARTDiskHealth &h)
{
    while (r.nextChild()) {
        if (r.is("HDNo"))
            h.hdNo = r.intText();
        else if (r.is("io_health"))
            h.ioHealth = r.text();
        else if (r.is("smart_health"))
            h.smartHealth = r.text();
        else if (r.is("temp_health"))
            h.tempHealth = r.text();
        else if (r.is("SumHealth"))
            h.sumHealth = r.text();
        else if (r.is("Health"))
            h.health = r.text();
        else if (r.is("Vendor"))
            h.vendor = r.text();
        else if (r.is("vendor_name"))
            h.vendorName = r.text();
        else if (r.is("hd_model_number"))
            h.hdModelNumber = r.text();
        else if (r.is("self_test_support"))
            h.selfTestSupport = r.intText();
        else if (r.is("capacity_byte"))
            h.capacityByte = r.uint64Text();
        else if (r.is("Capacity"))
            h.capacity = r.text();
        else if (r.is("Temperature"))
            h.temperature = r.intText();
        else if (r.is("hd_blacklist"))
            h.hdBlacklist = r.text();
        else if (r.is("smart_notify_event"))
            h.smartNotifyEvent = r.intText();
        else if (r.is("hd_ifssd"))
            h.hdIfssd = r.intText();
        else if (r.is("SSD_lift_support"))
            h.ssdLiftSupport = r.intText();
        else if (r.is("SSD_lift_percentage"))
            h.ssdLiftPercentage = r.intText();
        else if (r.is("power_on_hours"))
            h.powerOnHours = r.intText();
        else if (r.is("abnormal_sectors"))
            h.abnormalSectors = r.intText();
        else if (r.is("TempType"))
            h.tempType = r.intText();
        else if (r.is("LastTestSts"))
            h.lastTestSts = r.intText();
        else if (r.is("LastTestType"))
            h.lastTestType = r.intText();
        else if (r.is("LastTestTime"))
            h.lastTestTime = r.text();
        else if (r.is("Exists"))
            h.exists = r.text();
        else
            r.skip();
    }
}

void readAttribute(CtXmlReader &r, QDiskSMARTInfo::AttrInfo &a)
{
    while (r.nextChild()) {
        if (r.is("AttrID"))
            a.attrID = r.intText();
        else if (r.is("AttrName"))
            a.attrName = r.text();
        else if (r.is("RawValue"))
            a.rawValue = r.int64Text();
        else if (r.is("Value"))
            a.value = r.intText();
        else if (r.is("WorstValue"))
            a.worstValue = r.intText();
        else if (r.is("Threshold"))
            a.threshold = r.intText();
        else if (r.is("Status"))
            a.status = r.text();
        else if (r.is("Exists"))
            a.exists = r.text();
        else
            r.skip();
    }
}

void readSmartAttrs(CtXmlReader &r, QDiskSMARTInfo &info, const QString &diskId)
{
    info.diskID = diskId;
    while (r.nextChild()) {
        if (!r.is("Attrs")) {
            r.skip();
            continue;
        }
        QDiskSMARTInfo::AttrInfo attr;
        attr.clear();
        readAttribute(r, attr);
        if (attr.attrID != -1)
            info.attrs.append(attr);
    }
}

} // namespace

template<typename Record, typename Fill>
int zelkCTManager::queryDisk(const char *func, int slot, bool kick, const char *container, Record &out,
                             Fill fill)
{
    OperationLock lock(&m_operationMutex);
    Request r = request(QString::fromLatin1(CtPath::Qsmart));
    r.withSid().var(QStringLiteral("func"), QLatin1String(func)).var(QStringLiteral("dev_id"), diskId(slot));
    if (kick)
        r.var(QStringLiteral("kick"), 1);
    QByteArray body;
    const int sent = send(r, body);
    if (sent != Success)
        return sent;
    // A fresh record, handed out whole and only when the reply vouched for it.
    Record record;
    int auth = -1;
    const int result = vouched(walkReply(
                                   body,
                                   [&](CtXmlReader &reader) {
                                       if (reader.is(container))
                                           fill(reader, record);
                                       return true;
                                   },
                                   &auth),
                               auth);
    if (result == Success)
        out = record;
    return result;
}

int zelkCTManager::getDiskInformation(int slot, QDiskDeviceInfo &info)
{
    return queryDisk("driveinfo", slot, true, "DriveInfo", info, readDriveInfo);
}

int zelkCTManager::getDiskInHealth(int slot, QSMARTDiskHealth &info)
{
    return queryDisk("summary", slot, true, "Summary", info, readSummary);
}

int zelkCTManager::getDiskSMARTInformation(int slot, QDiskSMARTInfo &info)
{
    const QString id = diskId(slot);
    return queryDisk(
        "smartinfo", slot, false, "SmartAttrs", info,
        [&id](CtXmlReader &reader, QDiskSMARTInfo &record) { readSmartAttrs(reader, record, id); });
}

int zelkCTManager::getHealthFromStr(QString word)
{
    word = word.toUpper();
    if (word == QLatin1String("OK"))
        return 1;
    if (word == QLatin1String("NORMAL") || word == QLatin1String("WARNING"))
        return 2;
    if (word == QLatin1String("ABNORMAL"))
        return 3;
    return 0;
}

int zelkCTManager::getDiskSMARTInfo(int slot, QList<SMARTAttrInfo> &list)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    QDiskSMARTInfo info;
    const int result = getDiskSMARTInformation(slot, info);
    if (result != Success)
        return result;
    for (const auto &attr : qAsConst(info.attrs)) {
        SMARTAttrInfo out;
        out.id = attr.attrID;
        out.name = attr.attrName;
        out.rawValue = attr.rawValue;
        out.value = attr.value;
        out.worst = attr.worstValue;
        out.threshold = attr.threshold;
        out.health = getHealthFromStr(attr.status);
        out.exists = attr.exists.toUpper() == QLatin1String("YES");
        list.append(out);
    }
    return Success;
}

int zelkCTManager::getDiskTemperature(int slot, int &temperature)
{
    OperationLock lock(&m_operationMutex);
    if (m_aborted)
        return Aborted;
    temperature = -1;
    QSMARTDiskHealth health;
    const int result = getDiskInHealth(slot, health);
    if (result == Success)
        temperature = health.temperature;
    return result;
}
