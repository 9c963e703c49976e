// The S.M.A.R.T. verdict rules of SMARTInfo: pure functions of their arguments,
// callable from any thread.
#include "SMARTInfo.h"

namespace {
constexpr unsigned char kTemperatureAirflow = 190;
constexpr unsigned char kTemperatureCelsius = 194;
constexpr unsigned char kPendingSectors = 197;
constexpr unsigned char kUncorrectableSectors = 198;
constexpr unsigned char kThresholdNeverFails = 0xFE;

bool isSsd(RURIRER_VENDOR_PRODUCT kind)
{
    return kind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || kind == RURIRER_VENDOR_PRODUCT_SSD;
}

bool rawIsZero(const _SMART_ATTRIBUTE &entry)
{
    for (const unsigned char byte : entry.raw) {
        if (byte != 0)
            return false;
    }
    return true;
}
} // namespace

bool SMARTInfo::isTemperatureAttribute(unsigned char id)
{
    return id == kTemperatureCelsius || id == kTemperatureAirflow;
}

unsigned char SMARTInfo::getTemperatureStatus(int celsius, RURIRER_VENDOR_PRODUCT kind, int *flags)
{
    // Every kind but the two SSD kinds takes the HDD limits, unknown media included.
    const int warningFrom = isSsd(kind) ? 66 : 56;
    const int errorFrom = isSsd(kind) ? 70 : 60;
    if (celsius >= errorFrom) {
        if (flags)
            *flags |= kSmartFlagTemperatureError;
        return kSmartError;
    }
    if (celsius >= warningFrom) {
        if (flags)
            *flags |= kSmartFlagTemperatureWarning;
        return kSmartWarning;
    }
    return kSmartGood;
}

int SMARTInfo::getSMARTAttriStatus(const _SMART_ATTRIBUTE *entry, RURIRER_VENDOR_PRODUCT kind,
                                   unsigned char temperature, int *flags)
{
    if (!entry) {
        if (flags)
            *flags = 0;
        return kSmartGood;
    }
    // Only the normalised value against a real threshold decides a failure; the worst
    // value and the flag bytes (an enclosure health code on controller enclosures) do not.
    const bool passed = entry->threshold == 0 || entry->threshold == kThresholdNeverFails
        || entry->current > entry->threshold;
    int verdict = passed ? kSmartGood : kSmartError;
    int bits = 0;

    if (isTemperatureAttribute(entry->id)) {
        const int level = getTemperatureStatus(entry->raw[0], kind, &bits);
        verdict = passed ? level : kSmartError;
    } else {
        if ((entry->id == kPendingSectors || entry->id == kUncorrectableSectors) && !rawIsZero(*entry)) {
            if (passed)
                verdict = kSmartWarning;
            bits |= entry->id == kPendingSectors ? kSmartFlagPendingSectors : kSmartFlagUncorrectable;
        }
        if (temperature != 0) {
            const int level = getTemperatureStatus(temperature, kind, &bits);
            if (level != kSmartGood && passed)
                verdict = level;
        }
    }

    if (flags) {
        if (bits != 0)
            *flags = bits;
        else
            *flags = verdict == kSmartError ? kSmartFlagFailedThreshold : 0;
    }
    return verdict;
}
