#pragma once

#include <QString>
#include <QtGlobal>

namespace HostPlatform {

/// USB vendor id of the maker's bridge enclosures.
constexpr quint16 kZelkUsbVendorId = 0x3A7E;

/// One bridge enclosure model: its USB product name and its two product ids (two hardware revisions).
struct BridgeModel
{
    const char *name;
    quint16 productIds[2];
};

/// In lookup order: "KV-73R" also contains "KV-73", so exact names are compared, never substrings.
constexpr BridgeModel kBridgeModels[] = {
    {"KV-73", {0xE014, 0x0013}},
    {"KV-73R", {0xE015, 0x0014}},
    {"KV-71", {0xE013, 0x0012}},
};

/// True for the maker's vendor id with one of the product ids above.
inline bool isBridgeUsbId(quint16 vendorId, quint16 productId)
{
    if (vendorId != kZelkUsbVendorId)
        return false;
    for (const BridgeModel &model : kBridgeModels) {
        if (productId == model.productIds[0] || productId == model.productIds[1])
            return true;
    }
    return false;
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

} // namespace HostPlatform
