// Operations that ask the facade about an enclosure.
#include "RuriRerUtils.h"

#include "CZELKRaidAPI.h"

#include <QCoreApplication>

namespace {
constexpr int kRaidTypeRoom = 10;

CZELKRaidAPI *facade()
{
    return g_ZELKRaidAPI;
}

QString deviceIdOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, RuriRer::kDeviceIdBytes);
}

/// The enclosure's RAID types as the facade reports them; empty for an unknown device.
QList<RURIRER_RAIDTYPE> enclosureRaidTypes(const QString &deviceId)
{
    QList<RURIRER_RAIDTYPE> types;
    CZELKRaidAPI *api = facade();
    if (!api)
        return types;
    uchar codes[kRaidTypeRoom] = {};
    const int count = qBound(0, api->getSupportedRaidType(deviceId, codes), kRaidTypeRoom);
    for (int i = 0; i < count; ++i)
        types.append(RURIRER_RAIDTYPE(codes[i]));
    return types;
}

/// Clears @p types; the snapshot's device id when the facade knows it, else empty.
QString registeredDeviceId(const _CONTROLLER_INFO *info, QList<RURIRER_RAIDTYPE> *types)
{
    if (types)
        types->clear();
    CZELKRaidAPI *api = facade();
    if (!info || !api)
        return {};
    const QString deviceId = deviceIdOf(*info);
    return api->isDeviceExisted(deviceId) ? deviceId : QString();
}

/// Appends @p type, putting Single in front.
void addRaidType(QList<RURIRER_RAIDTYPE> *list, RURIRER_RAIDTYPE type)
{
    if (!list)
        return;
    if (type == RURIRER_RAIDTYPE_SINGLE)
        list->prepend(type);
    else
        list->append(type);
}
} // namespace

QString RuriRerUtils::getRaidInProgressString(const QString &deviceId, unsigned char raidSlot,
                                              unsigned char status, int percent) const
{
    const QString number = QString::number(percent);
    switch (status) {
    case RURIRER_RAIDSTATUS_REBUILDING: {
        CZELKRaidAPI *api = facade();
        return api ? api->getRebuildingString(deviceId, raidSlot, percent) : QString();
    }
    case RURIRER_RAIDSTATUS_EXPANDING:
        return QObject::tr("Expanding...(%1%)").arg(number);
    case RURIRER_RAIDSTATUS_SCRUBBING:
        return QObject::tr("Scrubbing...(%1%)").arg(number);
    case RURIRER_RAIDSTATUS_MIGRATING:
        return QObject::tr("Migrating...(%1%)").arg(number);
    case RURIRER_RAIDSTATUS_SYNCHRONIZING:
        return QObject::tr("Synchronizing...(%1%)").arg(number);
    default:
        return {};
    }
}

bool RuriRerUtils::getEnclosureSupportedRAIDType(_CONTROLLER_INFO *info, QList<RURIRER_RAIDTYPE> *types) const
{
    const QString deviceId = registeredDeviceId(info, types);
    if (deviceId.isEmpty())
        return false;
    const QList<RURIRER_RAIDTYPE> offered = enclosureRaidTypes(deviceId);
    for (const RURIRER_RAIDTYPE type : offered)
        addRaidType(types, type);
    return !offered.isEmpty();
}

bool RuriRerUtils::getSupportedRAIDType(_CONTROLLER_INFO *info, QList<RURIRER_RAIDTYPE> *types) const
{
    const QString deviceId = registeredDeviceId(info, types);
    if (deviceId.isEmpty())
        return false;

    CZELKRaidAPI *api = facade();
    _DISK_SPACE freeDisks = {};
    const int freeCount = qBound(0, api->getAvailFreeDisks(deviceId, &freeDisks, true), 8);
    int healthy = 0;
    for (int i = 0; i < freeCount; ++i) {
        DISK_STATUS_ICON diskState = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smartState = DISK_STATUS_ICON_NO_DISK;
        getDiskStatusIconType(info, freeDisks.ports[i], diskState, smartState, false, nullptr);
        if (diskState == DISK_STATUS_ICON_NORMAL && smartState == DISK_STATUS_ICON_NORMAL)
            ++healthy;
    }
    if (healthy == 0)
        return false;

    bool accepted = false;
    for (const RURIRER_RAIDTYPE type : enclosureRaidTypes(deviceId)) {
        bool take = true;
        if (healthy == 1)
            take = type == RURIRER_RAIDTYPE_SINGLE;
        else if (healthy == 2)
            take = type != RURIRER_RAIDTYPE_3 && type != RURIRER_RAIDTYPE_RAID5
                && type != RURIRER_RAIDTYPE_RAID6 && type != RURIRER_RAIDTYPE_RAID10;
        else if (healthy == 3)
            take = type != RURIRER_RAIDTYPE_RAID6 && type != RURIRER_RAIDTYPE_RAID10;
        if (!take)
            continue;
        accepted = true;
        addRaidType(types, type);
    }
    return accepted;
}

void RuriRerUtils::getDiskCapacityInfo(_CONTROLLER_INFO &info, int diskPort, QString *capacityText,
                                       QString *usedText, unsigned int *usedPercent) const
{
    if (capacityText)
        capacityText->clear();
    if (usedText)
        usedText->clear();
    if (usedPercent)
        *usedPercent = 0;
    CZELKRaidAPI *api = facade();
    const QString deviceId = deviceIdOf(info);
    RURIRER_DISKTYPE type = RURIRER_DISKTYPE_FREE;
    quint32 capacity = 0;
    quint32 freeCapacity = 0;
    if (api && diskPort >= 0 && diskPort < RuriRer::kDiskSlots) {
        const auto slot = static_cast<uchar>(diskPort);
        api->getDiskType(deviceId, slot, type, nullptr);
        capacity = api->getDiskActualCapacity(deviceId, slot);
        freeCapacity = (type == RURIRER_DISKTYPE_ENCLOSURE_SPARE || type == RURIRER_DISKTYPE_FREE)
            ? capacity
            : api->getDiskFreeCapacity(deviceId, slot);
    }
    // A free capacity above the disk's capacity would wrap; it means nothing is used.
    const quint32 used = freeCapacity < capacity ? capacity - freeCapacity : 0;
    if (usedPercent)
        *usedPercent = capacity == 0 ? 0 : static_cast<unsigned int>(quint64(used) * 100 / capacity);
    if (usedText)
        getCapacityInGB(false, used, *usedText);
    if (capacityText)
        getCapacityInGB(false, capacity, *capacityText);
}

QString RuriRerUtils::getFWVersion(const QString &serial, unsigned short productId) const
{
    const QString model = getProductName(productId);
    if (model.isEmpty())
        return {};
    const RuriRerUtilsServices *services = RuriRerUtilsServices::instance();
    // Release lists of the bridge models count only once the description has been read.
    if (!RuriRer::isControllerEnclosureProduct(productId) && !services->isFirmwareListLoaded(model))
        return {};
    CZELKRaidAPI *api = facade();
    if (!api)
        return {};
    QVector<FIRMWARE> releases = services->firmwareReleases(model);
    return api->getFWVersion(serial, &releases);
}

bool RuriRerUtils::isRebuildOffline(_CONTROLLER_INFO &info) const
{
    const QString version = getFWVersion(deviceIdOf(info), info.productId);
    if (version.isEmpty())
        return false;
    switch (info.productId) {
    case 0x0012:
    case 0xE013:
        return versionCmp(version, QStringLiteral("1.0.2")) >= 0;
    case 0x0013:
    case 0xE014:
        return versionCmp(version, QStringLiteral("1.1.0")) >= 0;
    case 0x0014:
    case 0xE015:
        return versionCmp(version, QStringLiteral("1.0.3")) >= 0;
    default:
        return RuriRer::isControllerEnclosureProduct(info.productId);
    }
}

void RuriRerUtils::getDeviceHealth(_CONTROLLER_INFO &info, QString &iconPath, QString &text) const
{
    const QString deviceId = deviceIdOf(info);
    CZELKRaidAPI *api = facade();
    int position = -1;
    int initState = 0;
    _RURIRER_SYSTEM_INFO system = {};
    if (api) {
        position = api->getCurrentControllerID(deviceId);
        initState = api->getDeviceInitState(deviceId);
        if (!api->getSystemInfo(deviceId, system))
            system = {};
    }
    if (initState != 0) {
        iconPath = QStringLiteral(":/images/ic_no_initialize_14.png");
        text = QObject::tr("No initialize");
        return;
    }
    const auto good = [&] {
        iconPath = QStringLiteral(":/images/ic_ok_14.png");
        text = QObject::tr("Good");
    };
    const auto error = [&] {
        iconPath = QStringLiteral(":/images/ic_error_14.png");
        text = QObject::tr("Error");
    };
    const auto warning = [&] {
        iconPath = QStringLiteral(":/images/ic_warn_14.png");
        text = QObject::tr("Warning");
    };
    good();
    if (position < 0)
        return;

    bool warned = false;
    for (const _RAID_PORT &raid : info.raidPorts) {
        if (raid.valid != 1)
            continue;
        if (raid.status == RURIRER_RAIDSTATUS_FAILED || raid.status == RURIRER_RAIDSTATUS_FAILED_OTHER)
            return error();
        if (raid.status == RURIRER_RAIDSTATUS_DEGRADED || raid.status == RURIRER_RAIDSTATUS_REBUILDING
            || raid.status == RURIRER_RAIDSTATUS_UNKNOWN)
            warned = true;
    }
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        if (!RuriRer::isDiskPresent(info.sataPorts[port].state))
            continue;
        DISK_STATUS_ICON diskState = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smartState = DISK_STATUS_ICON_NO_DISK;
        getDiskStatusIconType(&info, port, diskState, smartState, false, nullptr);
        if (diskState == DISK_STATUS_ICON_ERROR || smartState == DISK_STATUS_ICON_ERROR)
            return error();
        if (diskState == DISK_STATUS_ICON_WARNING || smartState == DISK_STATUS_ICON_WARNING)
            warned = true;
    }
    if (warned)
        return warning();
    constexpr quint32 kTemperatureAboveUpper = 0x2;
    constexpr quint32 kWarningFaults = 0x8A0D;
    if (system.faultBits & kTemperatureAboveUpper) {
        iconPath = QStringLiteral(":/images/ic_err_14.png");
        text = QObject::tr("Error");
    } else if (system.faultBits & kWarningFaults) {
        warning();
    }
}

bool RuriRerUtils::setTrimEnable(const QString &serial, bool enable) const
{
    CZELKRaidAPI *api = facade();
    return api && api->setEnclosureSSDTrim(serial, enable ? SSDTRIM_ENABLED : SSDTRIM_DISABLED) < 2;
}

bool RuriRerUtils::isTrimEnabled(const QString &serial, bool &enabled) const
{
    enabled = false;
    CZELKRaidAPI *api = facade();
    SSDTRIM_STATUS status = SSDTRIM_NOT_SUPPORTED;
    if (!api || !api->getEnclosureSSDTrim(serial, status))
        return false;
    if (status != SSDTRIM_DISABLED && status != SSDTRIM_ENABLED)
        return false;
    enabled = status == SSDTRIM_ENABLED;
    return true;
}
