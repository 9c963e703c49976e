#pragma once

#include "BridgeUsbIdentity.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace HostPlatform {

/// USB vendor id of the maker's bridge enclosures.
constexpr quint16 kZelkUsbVendorId = BridgeUsbIdentity::VendorId;

/// One bridge enclosure model: its USB product name.
struct BridgeModel
{
    const char *name;

    /// True for the maker's vendor id with a product id of this model (each model has
    /// two hardware revisions; the one id table is BridgeUsbIdentity's, which the service shares).
    bool hasUsbId(quint16 vendorId, quint16 productId) const
    {
        return BridgeUsbIdentity::isBridgeUsbId(vendorId, productId)
            && BridgeUsbIdentity::modelOfProduct(productId) == QLatin1String(name);
    }
};

/// In lookup order: "KV-73R" also contains "KV-73", so exact names are compared, never substrings.
constexpr BridgeModel kBridgeModels[] = { { "KV-73" }, { "KV-73R" }, { "KV-71" } };

/// True for the maker's vendor id with a product id of one of the models above.
inline bool isBridgeUsbId(quint16 vendorId, quint16 productId)
{
    return BridgeUsbIdentity::isBridgeUsbId(vendorId, productId);
}

/**
 * True when a disk's identification text (SCSI vendor and model) names a bridge
 * enclosure: it holds the maker's word and one of the model names.
 */
inline bool isBridgeMediaName(const QString &text)
{
    if (!text.contains(QLatin1String("ZELK")))
        return false;
    for (const BridgeModel &model : kBridgeModels) {
        if (text.contains(QLatin1String(model.name)))
            return true;
    }
    return false;
}

/**
 * The slot a bridge unit stands for, from its product identification: the two digits after "DISK"
 * in "KV-73 DISK03" (0 to 99); -1 when the text names no slot.
 */
inline int bridgeDiskSlot(const QString &productIdentification)
{
    static const QRegularExpression slotForm(
        QStringLiteral("^\\s*.*\\s*KV-7([1, 3]|3R) DISK(?<devName>\\d{2})\\s*.*$"));
    const QRegularExpressionMatch match = slotForm.match(productIdentification);
    return match.hasMatch() ? match.captured(QStringLiteral("devName")).toInt() : -1;
}

/// USB-less drive adapters of the maker: their disks carry the adapter's model as SCSI model.
constexpr const char *kDriveAdapterModels[] = { "PXA-B7MKR", "PXA-B7KR" };

/// The product id of the drive adapter a disk's identification text names, or 0.
inline quint16 driveAdapterProductId(const QString &text)
{
    if (text.contains(QLatin1String("PXA-B7MKR")))
        return 0x0101;
    if (text.contains(QLatin1String("PXA-B7KR")))
        return 0x0100;
    return 0;
}

} // namespace HostPlatform
