/*
 * Turns raw device codes and controller snapshot fields into display text, and answers small
 * questions about RAID slots, paths, settings and layouts. Lookups run through fixed tables or
 * switches and give a neutral result for an unknown code. The RAID slot methods walk a snapshot's
 * slot array, count only slots marked valid, and compare serials as the trimmed text that
 * getReverseString() extracts. Firmware comparison goes through a replaceable services object,
 * whose base version hands it back to versionCmp() here. Region and update choices come straight
 * from the settings object's cached fields.
 */
#include "RuriRerUtils.h"

#include "RuriRerSettings.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QLayoutItem>
#include <QWidget>

#include <atomic>

// ---------------------------------------------------------------- services seam

namespace {
// Built on the first call and kept until the program ends; C++ makes that first construction safe
// when several threads arrive together.
RuriRerUtilsServices &neutralServices()
{
    static RuriRerUtilsServices services;
    return services;
}
// Null means nothing is installed and neutralServices() answers instead. Atomic because callers on
// other threads may read it while it is being replaced.
std::atomic<RuriRerUtilsServices *> installedServices { nullptr };

struct ProductModel
{
    unsigned short productId;
    const char *model;
};
// Searched from the top, so the first match wins. Two ids may share a model (0x0012 and 0xE013
// both give "KV-71"), but a repeated id would leave its later entry unreachable.
const ProductModel kProductModels[] = {
    { 0x0012, "KV-71" },    { 0xE013, "KV-71" },    { 0x0013, "KV-73" },    { 0xE014, "KV-73" },
    { 0x0014, "KV-73R" },   { 0xE015, "KV-73R" },   { 0x0100, "PXA-B7KR" }, { 0x0101, "PXA-B7MKR" },
    { 0x0200, "KV-514CT" }, { 0x0201, "KV-516CT" }, { 0x0202, "KV-518CT" }, { 0x0203, "KV-518DT" },
};
} // namespace

// The file type is ignored here: each kind of firmware is ordered by the plain version comparison.
int RuriRerUtilsServices::compareFirmwareVersions(const QString &first, const QString &second,
                                                  _FW_FILE_TYPE_) const
{
    return RuriRerUtils::getInstance()->versionCmp(first, second);
}

RuriRerUtilsServices *RuriRerUtilsServices::instance()
{
    // Loaded once into a local, so the pointer tested is the pointer returned even if
    // setInstance() runs in between.
    RuriRerUtilsServices *services = installedServices.load();
    return services ? services : &neutralServices();
}

// Ownership stays with the caller: the previous object is not deleted, and the new one must
// outlive its use. Passing null brings the neutral services back.
void RuriRerUtilsServices::setInstance(RuriRerUtilsServices *services)
{
    installedServices.store(services);
}

// ---------------------------------------------------------------- instance

RuriRerUtils *RuriRerUtils::getInstance()
{
    static RuriRerUtils instance;
    return &instance;
}

// ---------------------------------------------------------------- names and codes

QString RuriRerUtils::getProductName(unsigned short productId) const
{
    for (const ProductModel &entry : kProductModels) {
        if (entry.productId == productId)
            return QString::fromLatin1(entry.model);
    }
    // An unknown id gives an empty string, not a placeholder, so callers can test for it.
    return {};
}

bool RuriRerUtils::isProductName(const QString &model) const
{
    for (const ProductModel &entry : kProductModels) {
        if (model == QLatin1String(entry.model))
            return true;
    }
    return false;
}

QString RuriRerUtils::getRAIDNamebyType(RURIRER_CONTROLLERTYPE controllerType, int raidType,
                                        int memberCount) const
{
    // Must come before the switch, which would name the group by its type alone. On a bridge
    // controller a RAID 1 type with 4 members is shown as "RAID 10", with 3 members as "RAID 1".
    if (controllerType == RURIRER_CONTROLLERTYPE_BRIDGE && raidType == RURIRER_RAIDTYPE_RAID1
        && memberCount > 3)
        return QObject::tr("RAID 10");
    switch (raidType) {
    case RURIRER_RAIDTYPE_RAID0:
        return QObject::tr("RAID 0");
    case RURIRER_RAIDTYPE_RAID1:
        return QObject::tr("RAID 1");
    case RURIRER_RAIDTYPE_JBOD:
        return QObject::tr("JBOD");
    case RURIRER_RAIDTYPE_RAID5:
        return QObject::tr("RAID 5");
    case RURIRER_RAIDTYPE_RAID6:
        return QObject::tr("RAID 6");
    case RURIRER_RAIDTYPE_RAID10:
        return QObject::tr("RAID 10");
    case RURIRER_RAIDTYPE_RAID50:
        return QObject::tr("RAID 50");
    case RURIRER_RAIDTYPE_RAID60:
        return QObject::tr("RAID 60");
    case RURIRER_RAIDTYPE_SINGLE:
        return QObject::tr("Single");
    default:
        return {};
    }
}

QString RuriRerUtils::getDiskBusTypeName(RURIRER_INTERFACE_TYPE type) const
{
    switch (type) {
    case RURIRER_INTERFACE_PATA:
        return QStringLiteral("Parallel ATA");
    case RURIRER_INTERFACE_SATA:
        return QStringLiteral("SATA");
    case RURIRER_INTERFACE_USB:
        return QStringLiteral("USB");
    case RURIRER_INTERFACE_IEEE1394:
        return QStringLiteral("IEEE1394");
    case RURIRER_INTERFACE_SCSI:
        return QStringLiteral("SCSI");
    case RURIRER_INTERFACE_NVME:
        return QStringLiteral("NVME");
    case RURIRER_INTERFACE_SAS:
        return QStringLiteral("SAS");
    default:
        return QStringLiteral("--");
    }
}

QString RuriRerUtils::getDiskVendorProductName(RURIRER_VENDOR_PRODUCT kind) const
{
    switch (kind) {
    case RURIRER_VENDOR_PRODUCT_VENDOR_SSD:
    case RURIRER_VENDOR_PRODUCT_SSD:
        return QStringLiteral("SSD");
    case RURIRER_VENDOR_PRODUCT_HDD:
        return QStringLiteral("HDD");
    default:
        return QStringLiteral("--");
    }
}

namespace {
// The position is the code minus one, and both conversions below rely on that order.
const char *const kLinkSpeeds[] = { "1.5", "3", "6", "12" }; // codes 1..4
}

QString RuriRerUtils::sataPortSpeedToString(unsigned char speed) const
{
    // Code 3 reads index 2 and gives "6". Code 0 and codes above 4 would fall outside the table,
    // so they give "0".
    if (speed >= 1 && speed <= 4)
        return QString::fromLatin1(kLinkSpeeds[speed - 1]);
    return QStringLiteral("0");
}

// Inverse of sataPortSpeedToString(). The text must match exactly: "6" gives 3, while "6.0" or "0"
// gives 0.
unsigned char RuriRerUtils::sataPortSpeedToChar(const QString &speed) const
{
    for (unsigned char code = 1; code <= 4; ++code) {
        if (speed == QLatin1String(kLinkSpeeds[code - 1]))
            return code;
    }
    return 0;
}

QString RuriRerUtils::getFANModeString(RURIRER_FAN_MODE mode) const
{
    switch (mode) {
    case RURIRER_FAN_MODE_AUTO:
        return QObject::tr("Auto");
    case RURIRER_FAN_MODE_HIGH:
        return QObject::tr("High");
    case RURIRER_FAN_MODE_LOW:
        return QObject::tr("Low");
    case RURIRER_FAN_MODE_MEDIUM:
        return QObject::tr("Medium");
    default:
        return QStringLiteral("--");
    }
}

bool RuriRerUtils::supportSpareRAIDType(int raidType) const
{
    return raidType == RURIRER_RAIDTYPE_RAID1 || raidType == RURIRER_RAIDTYPE_RAID5
        || raidType == RURIRER_RAIDTYPE_RAID6 || raidType == RURIRER_RAIDTYPE_RAID10;
}

// Wider than the spare rule: RAID 50 and RAID 60 can rebuild although supportSpareRAIDType()
// refuses them.
bool RuriRerUtils::supportRebuildRAID(unsigned char raidType) const
{
    return supportSpareRAIDType(raidType) || raidType == RURIRER_RAIDTYPE_RAID50
        || raidType == RURIRER_RAIDTYPE_RAID60;
}

void RuriRerUtils::getBusTypeInfo(RURIRER_BUS_TYPE busType, QString &name, QString &toolTip,
                                  QString &iconPath) const
{
    const auto connection = [](const QString &bus) { return QObject::tr("%1 Connection").arg(bus); };
    // The outputs get their unknown-bus values first, so the default case can simply return and
    // nothing from the caller's earlier use remains.
    name = QStringLiteral("--");
    toolTip = connection(name);
    iconPath.clear();
    switch (busType) {
    case RURIRER_BUS_USB:
        name = QStringLiteral("USB");
        iconPath = QStringLiteral(":/images/ic_usb.png");
        break;
    case RURIRER_BUS_SATA:
        name = QStringLiteral("SATA");
        iconPath = QStringLiteral(":/images/ic_SATA.png");
        break;
    case RURIRER_BUS_SAS:
        name = QStringLiteral("SAS");
        iconPath = QStringLiteral(":/images/ic_SAS.png");
        break;
    case RURIRER_BUS_THUNDERBOLT:
        name = QStringLiteral("Thunderbolt");
        iconPath = QStringLiteral(":/images/ic_thunderbolt.png");
        break;
    case RURIRER_BUS_MULTIPLE_THUNDERBOLT:
        name = QStringLiteral("Multiple Thunderbolt");
        // Translated as one whole phrase; the return keeps the assembled text at the end from
        // replacing it.
        toolTip = QObject::tr("Multiple Thunderbolt Connection");
        iconPath = QStringLiteral(":/images/ic_thunderbolt.png");
        return;
    default:
        return;
    }
    toolTip = connection(name);
}

void RuriRerUtils::getLogDiskName(const QString &first, const QString &second, int index, QString &out) const
{
    // The index counts from 0 and is shown from 1, so index 0 gives "Disk 1". Passing all three
    // texts in one arg() call keeps a "%" sequence inside a device's text from being taken as a
    // placeholder.
    out = QObject::tr("Disk %1(%2 %3)").arg(QString::number(index + 1), first, second);
}

QString RuriRerUtils::getVolumeFormatType(const QString &) const
{
    return {};
}

// ---------------------------------------------------------------- RAID slots

int RuriRerUtils::getRAIDCount(_CONTROLLER_INFO &info) const
{
    int count = 0;
    for (const _RAID_PORT &raid : info.raidPorts)
        count += raid.valid == 1 ? 1 : 0;
    return count;
}

// Returns the zero-based slot, or -1 for a null snapshot, an empty serial or no match. The serial
// must already be trimmed, as raidSerial() returns it, because the slot's text is trimmed before
// the comparison.
int RuriRerUtils::getRAIDPortID(_CONTROLLER_INFO *info, const QString &serial) const
{
    if (!info || serial.isEmpty())
        return -1;
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        _RAID_PORT &raid = info->raidPorts[slot];
        // A slot not marked valid is skipped even if its serial bytes would match.
        if (raid.valid != 1)
            continue;
        QString text;
        getReverseString(reinterpret_cast<unsigned char *>(raid.serial), text, sizeof(raid.serial));
        if (text == serial)
            return slot;
    }
    return -1;
}

QString RuriRerUtils::getRAIDLevel(_CONTROLLER_INFO &info, unsigned char diskPort) const
{
    for (const _RAID_PORT &raid : info.raidPorts) {
        if (raid.valid != 1)
            continue;
        // The reported count is capped at the array size, so a larger value cannot lead the loop
        // past the members. The name below still uses the reported count, since it decides between
        // RAID 1 and RAID 10 on a bridge.
        const int members = qMin<int>(raid.memberCount, RuriRer::kRaidMembers);
        for (int m = 0; m < members; ++m) {
            if (raid.members[m].present == 1 && raid.members[m].port == diskPort)
                return getRAIDNamebyType(RURIRER_CONTROLLERTYPE(info.controllerType), raid.raidType,
                                         raid.memberCount);
        }
    }
    return {};
}

// ---------------------------------------------------------------- fields, paths, files

QString RuriRerUtils::raidSerial(const _RAID_PORT &group) const
{
    QString serial;
    // getReverseString() takes a non-const pointer, so the const group is copied first.
    _RAID_PORT copy = group;
    getReverseString(reinterpret_cast<unsigned char *>(copy.serial), serial, sizeof copy.serial);
    return serial.trimmed();
}

// Extracts text from a fixed-width field that need not end in a zero byte, keeping the bytes in
// order. The result is empty for a null field, a zero length or a length of 42 or more.
void RuriRerUtils::getReverseString(unsigned char *field, QString &out, unsigned char length) const
{
    out.clear();
    if (!field || length == 0 || length >= 42)
        return;
    char copy[42];
    memcpy(copy, field, length);
    // The last byte is given up for the terminator, so a field of 20 bytes yields at most 19
    // characters. An earlier zero byte ends the text sooner.
    copy[length - 1] = '\0';
    out = QString::fromLatin1(copy).trimmed();
}

QString RuriRerUtils::getFileNameFromPath(const QString &path) const
{
    return Qcommon::Utility::getFileNameFromPath(path);
}

QString RuriRerUtils::getFolderNameFromPath(const QString &path) const
{
    // Unlike Utility's, a trailing separator is ignored and a bare name is its own folder.
    const QString trimmed = Qcommon::Utility::dropTrailingSeparator(path);
    const int separator = Qcommon::Utility::lastSeparator(trimmed);
    // "a/b/" is first trimmed to "a/b" and then gives "a".
    return separator < 0 ? trimmed : trimmed.left(separator);
}

QString RuriRerUtils::getFWFilePath(QMap<_FW_FILE_TYPE_, QString> &files, _FW_FILE_TYPE_ kind) const
{
    // A missing kind gives an empty path, and value() does not insert an entry as the index
    // operator would.
    return files.value(kind);
}

// On false, for a missing path or a directory, size keeps the caller's value. An empty file
// succeeds with size 0.
bool RuriRerUtils::getFileSizeEx(const QString &path, long long &size) const
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    size = info.size();
    return true;
}

// ---------------------------------------------------------------- settings, validation

bool RuriRerUtils::getCheckforUpdate() const
{
    // Tested against 0, not 1, so that the unset value -1 counts as on, also before the settings
    // are loaded.
    return RuriRerSettings::getInstance()->checkforUpdate != 0;
}

RURIRER_REGION RuriRerUtils::getRegion() const
{
    return RURIRER_REGION(RuriRerSettings::getInstance()->region);
}

// Accepts up to 14 ASCII letters, digits and hyphens: "KV-73R" passes, "KV 73" fails on the space.
// An empty name passes too, so a caller that needs one must test for that itself.
bool RuriRerUtils::isValidModelName(const QString &name) const
{
    if (name.size() > 14)
        return false;
    // Tested as typed: lower-casing first would let the Kelvin sign (U+212A) pass as "k".
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok
            = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- widgets

void RuriRerUtils::clearLayout(QLayout *layout, bool deleteWidgets) const
{
    if (!layout)
        return;
    // takeAt(0) moves the remaining items up and hands over ownership, so the loop ends with null
    // once the layout is empty and each item must be deleted here.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (deleteWidgets) {
            if (QWidget *widget = item->widget())
                widget->deleteLater();
        }
        // For a nested layout the item is the layout itself, so it has to be emptied before the
        // delete below destroys it; otherwise its widgets would be left behind.
        if (QLayout *child = item->layout())
            clearLayout(child, deleteWidgets);
        delete item;
    }
}
