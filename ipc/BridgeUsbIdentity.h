#pragma once

#include <QString>
#include <QtGlobal>

/**
 * How a bridge enclosure shows on USB: the maker's vendor id, a product id of one
 * of the bridge models, and that model's name, exactly, as product string. The
 * application's detection finds enclosures by it; the service opens only disks
 * that lie under such a USB device.
 */
namespace BridgeUsbIdentity {

/// USB vendor id of the maker's bridge enclosures.
constexpr quint16 VendorId = 0x3A7E;

/// The bridge model of product id @p productId ("KV-71", "KV-73", "KV-73R"; each model has two
/// hardware revisions), or empty.
QString modelOfProduct(quint16 productId);
/// True for the maker's vendor id with a bridge model's product id.
bool isBridgeUsbId(quint16 vendorId, quint16 productId);
/// The whole identity: a bridge model's ids and exactly that model's name as product string
/// ("KV-73R" is no "KV-73").
bool isBridgeDevice(quint16 vendorId, quint16 productId, const QString &product);

/**
 * The sysfs folder of the USB device nearest above @p folder (a canonical sysfs device folder
 * under @p sysRoot, "" for the real tree) when that device is a bridge enclosure; empty when
 * @p folder is under no USB device or under another one.
 */
QString bridgeUsbDeviceAbove(const QString &folder, const QString &sysRoot = QString());

} // namespace BridgeUsbIdentity
