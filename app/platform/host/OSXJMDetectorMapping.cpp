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

} // namespace

QStringList OSXJMDetector::searchJMUSBDev()
{
    QStringList found;
    for (const UsbDeviceNode &device : bridgeUsbDevices())
        found.append(device.sysPath);
    return found;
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
        identity.vendorId = node.vendorId;
        identity.productId = node.productId;
        if (node.busNumber >= 0)
            identity.locationText = QString::number(SysfsDevices::locationId(node.busNumber, node.ports));
        if (!node.serial.isEmpty())
            identity.deviceId = decodeSerialNumber(node.serial);
        return true;
    }
    return false;
}

QMap<int, QList<JMDiskMapEntry>> OSXJMDetector::JMSatatoDiskMapFromLocIDEx(unsigned locationID)
{
    static const QRegularExpression slotForm(
        QStringLiteral("^\\s*.*\\s*KV-7([1, 3]|3R) DISK(?<devName>\\d{2})\\s*.*$"));
    QMap<int, QList<JMDiskMapEntry>> map;
    for (const UsbDeviceNode &node : bridgeUsbDevices()) {
        const QString &bridge = node.sysPath;
        // A device whose location cannot be read is not skipped.
        if (node.busNumber >= 0 && SysfsDevices::locationId(node.busNumber, node.ports) != locationID)
            continue;
        QCOMMON_LOG(Debug, "[JMSatatoDiskMapFromLocIDEx] JMDev path %s",
                    HostRoot::strip(bridge).toUtf8().constData());

        for (const ScsiUnit &unit : scsiUnitsUnder(bridge)) {
            const auto match
                = slotForm.match(SysfsDevices::readAttribute(unit.folder, QStringLiteral("model")));
            if (!match.hasMatch())
                continue;
            QList<JMDiskMapEntry> list;
            const QStringList blocks = SysfsDevices::entries(unit.folder + QStringLiteral("/block"));
            BlockDisk disk;
            if (!blocks.isEmpty() && SysfsDevices::disk(blocks.first(), &disk)) {
                // Logical disks on the unit come first, the unit's own disk last: callers keep the last.
                for (const QString &holder : disk.holders()) {
                    const int number = DiskNumbering::numberOf(holder);
                    if (number >= 0)
                        list.append({ number, 0 });
                }
                list.append({ disk.diskNumber, 0 });
            }
            map.insert(match.captured(QStringLiteral("devName")).toInt(), list);
        }
    }
    return map;
}

bool OSXJMDetector::isBridgeAttachedAt(unsigned locationID)
{
    const QList<UsbDeviceNode> bridges = bridgeUsbDevices();
    return std::any_of(bridges.cbegin(), bridges.cend(), [locationID](const UsbDeviceNode &node) {
        return node.busNumber < 0 || SysfsDevices::locationId(node.busNumber, node.ports) == locationID;
    });
}

bool OSXJMDetector::locationIDFromIOService(const QString &sysfsFolder, unsigned *locationID)
{
    UsbDeviceNode node;
    if (!SysfsDevices::usbAncestor(sysfsFolder, &node) || node.busNumber < 0)
        return false;
    *locationID = SysfsDevices::locationId(node.busNumber, node.ports);
    return true;
}
