#include "OSXJMDetector.h"

#include "BridgeModels.h"
#include "DiskNumbering.h"
#include "HostLog.h"
#include "HostRoot.h"
#include "Logger.h"
#include "SysfsDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <tuple>

using namespace HostPlatform;

namespace {

constexpr int kDeviceIdSize = 65;

// A SCSI unit of sysfs ("6:0:0:1") with its folder.
struct ScsiUnit
{
    QString folder;
    std::tuple<int, int, int, int> address;
};

QList<ScsiUnit> scsiUnitsUnder(const QString &usbFolder)
{
    static const QRegularExpression addressForm(QStringLiteral("^(\\d+):(\\d+):(\\d+):(\\d+)$"));
    QList<ScsiUnit> units;
    const QString base = HostRoot::path(QStringLiteral("/sys/bus/scsi/devices"));
    for (const QString &name : SysfsDevices::entries(base)) {
        const auto m = addressForm.match(name);
        if (!m.hasMatch())
            continue;
        const QString folder = SysfsDevices::entryPath(base, name);
        if (!SysfsDevices::isUnder(folder, usbFolder))
            continue;
        units.append({ folder,
                       { m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                         m.captured(4).toInt() } });
    }
    std::sort(units.begin(), units.end(),
              [](const ScsiUnit &a, const ScsiUnit &b) { return a.address < b.address; });
    return units;
}

// The bridge enclosures' USB devices, model by model.
QList<UsbDeviceNode> bridgeUsbDevices()
{
    // Other USB devices (hubs, keyboards, ...) are passed over on their ids alone.
    const QList<UsbDeviceNode> devices = SysfsDevices::usbDevices(&isBridgeUsbId);
    QList<UsbDeviceNode> found;
    for (const BridgeModel &model : kBridgeModels) {
        for (const UsbDeviceNode &device : devices) {
            // The product name must be the model's exactly: "KV-73R" is no "KV-73". The service
            // opens disks by the same identity.
            if (device.product == QLatin1String(model.name)
                && BridgeUsbIdentity::isBridgeDevice(device.vendorId, device.productId, device.product))
                found.append(device);
        }
    }
    return found;
}

/// The bridges at USB location @p locationID; a bridge whose location cannot be read counts as there.
QList<UsbDeviceNode> bridgeUsbDevicesAt(unsigned locationID)
{
    QList<UsbDeviceNode> found;
    for (const UsbDeviceNode &node : bridgeUsbDevices()) {
        if (node.busNumber < 0 || SysfsDevices::locationId(node.busNumber, node.ports) == locationID)
            found.append(node);
    }
    return found;
}

/// The identity of bridge @p node: its ids, its location and its decoded serial number.
void fillIdentity(const UsbDeviceNode &node, JMBridgeUsbIdentity &identity)
{
    identity.vendorId = node.vendorId;
    identity.productId = node.productId;
    if (node.busNumber >= 0)
        identity.locationText = QString::number(SysfsDevices::locationId(node.busNumber, node.ports));
    if (!node.serial.isEmpty())
        identity.deviceId = OSXJMDetector::decodeSerialNumber(node.serial);
}

/// The whole disk of a SCSI unit; false for a unit without one yet.
bool diskOfUnit(const ScsiUnit &unit, BlockDisk *disk)
{
    const QStringList blocks = SysfsDevices::entries(unit.folder + QStringLiteral("/block"));
    return !blocks.isEmpty() && SysfsDevices::disk(blocks.first(), disk);
}

/// A unit of a bridge that names a slot, with its disk when it has one.
struct SlotUnit
{
    int slot = -1;
    bool hasDisk = false;
    BlockDisk disk;
};

/// The slot units of the enclosures at @p locationID, enclosure by enclosure, each in SCSI address order.
QList<SlotUnit> slotUnitsAt(unsigned locationID, const char *caller)
{
    QList<SlotUnit> units;
    for (const UsbDeviceNode &node : bridgeUsbDevicesAt(locationID)) {
        QCOMMON_LOG(Debug, "[%s] JMDev path %s", caller, HostRoot::strip(node.sysPath).toUtf8().constData());
        for (const ScsiUnit &unit : scsiUnitsUnder(node.sysPath)) {
            SlotUnit slotUnit;
            slotUnit.slot = bridgeDiskSlot(SysfsDevices::readAttribute(unit.folder, QStringLiteral("model")));
            if (slotUnit.slot < 0)
                continue;
            slotUnit.hasDisk = diskOfUnit(unit, &slotUnit.disk);
            units.append(slotUnit);
        }
    }
    return units;
}

} // namespace

QStringList OSXJMDetector::searchJMUSBDev()
{
    QStringList found;
    for (const UsbDeviceNode &device : bridgeUsbDevices())
        found.append(device.sysPath);
    return found;
}

QHash<QString, QString> OSXJMDetector::bridgeAttachments()
{
    QHash<QString, QString> attached;
    for (const UsbDeviceNode &device : bridgeUsbDevices()) {
        const QByteArray id = decodeSerialNumber(device.serial);
        const QString text = QString::fromUtf8(id.constData(), int(qstrnlen(id.constData(), id.size())));
        if (!text.isEmpty() && device.deviceNumber >= 0)
            attached.insert(text, QStringLiteral("%1-%2").arg(device.busNumber).arg(device.deviceNumber));
    }
    return attached;
}

QByteArray OSXJMDetector::decodeSerialNumber(const QString &serial)
{
    QByteArray hexDigits;
    for (const QChar c : serial) {
        // ASCII hex digits only: QChar::isDigit() also takes other scripts' digits.
        if (c.unicode() < 0x80 && std::isxdigit(c.unicode()))
            hexDigits.append(char(c.unicode()));
    }
    QByteArray id = QByteArray::fromHex(hexDigits.left(hexDigits.size() & ~1)).left(kDeviceIdSize);
    id.append(QByteArray(kDeviceIdSize - id.size(), '\0'));
    return id;
}

bool OSXJMDetector::JMControllerInfoFromDriveNumEx(int diskNumber, JMBridgeUsbIdentity &identity)
{
    BlockDisk disk;
    if (!SysfsDevices::diskByNumber(diskNumber, &disk))
        return false;
    for (const QString &bridge : searchJMUSBDev()) {
        if (!SysfsDevices::isUnder(disk.sysPath, bridge))
            continue;
        QCOMMON_LOG(Debug, "[JMControllerInfoFromDriveNumEx] %s path is under %s",
                    HostRoot::strip(disk.sysPath).toUtf8().constData(),
                    HostRoot::strip(bridge).toUtf8().constData());
        UsbDeviceNode node;
        if (!SysfsDevices::usbDevice(bridge, &node))
            continue;
        fillIdentity(node, identity);
        return true;
    }
    return false;
}

QMap<int, QList<JMDiskMapEntry>> OSXJMDetector::JMSatatoDiskMapFromLocIDEx(unsigned locationID)
{
    QMap<int, QList<JMDiskMapEntry>> map;
    for (const SlotUnit &unit : slotUnitsAt(locationID, "JMSatatoDiskMapFromLocIDEx")) {
        QList<JMDiskMapEntry> list;
        if (unit.hasDisk) {
            // Logical disks on the unit come first, the unit's own disk last: callers keep the last.
            for (const QString &holder : unit.disk.holders()) {
                const int number = DiskNumbering::numberOf(holder);
                if (number >= 0)
                    list.append({ number, 0 });
            }
            list.append({ unit.disk.diskNumber, 0 });
        }
        map.insert(unit.slot, list);
    }
    return map;
}

bool OSXJMDetector::enumJMDrives(QList<int> &diskNumbers)
{
    bool found = false;
    for (const UsbDeviceNode &node : bridgeUsbDevices()) {
        for (const ScsiUnit &unit : scsiUnitsUnder(node.sysPath)) {
            BlockDisk disk;
            if (diskOfUnit(unit, &disk)) {
                diskNumbers.append(disk.diskNumber);
                found = true;
                break;
            }
        }
    }
    return found;
}

bool OSXJMDetector::JMControllerInfoFromDriveNum(int diskNumber, JMBridgeUsbIdentity &identity)
{
    // Down from each bridge to its units' disks, where the newer form goes up from the disk.
    for (const UsbDeviceNode &node : bridgeUsbDevices()) {
        for (const ScsiUnit &unit : scsiUnitsUnder(node.sysPath)) {
            BlockDisk disk;
            if (diskOfUnit(unit, &disk) && disk.diskNumber == diskNumber) {
                fillIdentity(node, identity);
                return true;
            }
        }
    }
    return false;
}

QMap<int, JMDiskMapEntry> OSXJMDetector::JMSatatoDiskMapFromLocID(unsigned locationID)
{
    QMap<int, JMDiskMapEntry> map;
    for (const SlotUnit &unit : slotUnitsAt(locationID, "JMSatatoDiskMapFromLocID")) {
        if (!unit.hasDisk)
            continue;
        JMDiskMapEntry entry { unit.disk.diskNumber, 0 };
        // A device stacked on the unit's disk stands for it, as an APFS container's disk does on macOS.
        const QStringList holders = unit.disk.holders();
        for (auto holder = holders.crbegin(); holder != holders.crend(); ++holder) {
            const int number = DiskNumbering::numberOf(*holder);
            if (number >= 0) {
                entry = { number, 1 };
                break;
            }
        }
        map.insert(unit.slot, entry);
    }
    return map;
}

bool OSXJMDetector::isBridgeAttachedAt(unsigned locationID)
{
    return !bridgeUsbDevicesAt(locationID).isEmpty();
}

bool OSXJMDetector::locationIDFromIOService(const QString &sysfsFolder, unsigned *locationID)
{
    UsbDeviceNode node;
    if (!SysfsDevices::usbAncestor(sysfsFolder, &node) || node.busNumber < 0)
        return false;
    *locationID = SysfsDevices::locationId(node.busNumber, node.ports);
    return true;
}
