/*
 * Recognises a bridge enclosure from its USB ids and product string, and finds it in sysfs above a
 * given device folder. The walk in bridgeUsbDeviceAbove reads attribute files, parses the ids with
 * hexId and leaves the decision to isBridgeDevice. One product table supplies both the accepted
 * product ids and the model names.
 */
#include "BridgeUsbIdentity.h"

#include <QDir>
#include <QFile>

namespace {

struct BridgeProduct
{
    quint16 productId;
    const char *model;
};
const BridgeProduct kBridgeProducts[] = {
    { 0x0012, "KV-71" }, { 0xE013, "KV-71" },  { 0x0013, "KV-73" },
    { 0xE014, "KV-73" }, { 0x0014, "KV-73R" }, { 0xE015, "KV-73R" },
};

/// One sysfs attribute, without its final line feed; null when it cannot be read.
QString attribute(const QString &folder, const char *name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(256)).trimmed();
}

bool hexId(const QString &text, quint16 *id)
{
    bool ok = false;
    // Covers a missing attribute too: an empty text does not parse, and the id is left unwritten.
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return false;
    *id = quint16(value);
    return true;
}

} // namespace

namespace BridgeUsbIdentity {

QString modelOfProduct(quint16 productId)
{
    for (const BridgeProduct &entry : kBridgeProducts) {
        if (entry.productId == productId)
            return QString::fromLatin1(entry.model);
    }
    return QString();
}

bool isBridgeUsbId(quint16 vendorId, quint16 productId)
{
    return vendorId == VendorId && !modelOfProduct(productId).isEmpty();
}

bool isBridgeDevice(quint16 vendorId, quint16 productId, const QString &product)
{
    // The id test is needed as well: modelOfProduct gives an empty string for an unknown id, which
    // would equal an empty product string.
    return isBridgeUsbId(vendorId, productId) && product == modelOfProduct(productId);
}

QString bridgeUsbDeviceAbove(const QString &folder, const QString &sysRoot)
{
    const QString devices = QDir::cleanPath(sysRoot + QStringLiteral("/sys/devices"));
    QString current = QDir::cleanPath(folder);
    // The added slash ends the walk at the devices folder itself: from /sys/devices/a/b it tries
    // b, then a, and stops.
    while (current.startsWith(devices + QLatin1Char('/'))) {
        // USB interfaces have no idVendor: the first folder with one is the nearest USB device.
        const QString vendorText = attribute(current, "idVendor");
        if (!vendorText.isNull()) {
            quint16 vendorId = 0, productId = 0;
            if (hexId(vendorText, &vendorId) && hexId(attribute(current, "idProduct"), &productId)
                && isBridgeDevice(vendorId, productId, attribute(current, "product")))
                return current;
            return QString();
        }
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
    }
    return QString();
}

} // namespace BridgeUsbIdentity
