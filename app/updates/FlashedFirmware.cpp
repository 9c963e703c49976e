#include "FlashedFirmware.h"

#include "FWUpdateNotification.h"

#include <algorithm>

namespace {

bool known(const FlashedFirmware::Versions &versions)
{
    return !versions.isEmpty()
        && std::none_of(versions.cbegin(), versions.cend(),
                        [](const QString &version) { return version.isEmpty(); });
}

/// Whether @p chips report every version of @p versions, as the firmware page compares them.
bool report(const FlashedFirmware::Versions &chips, const FlashedFirmware::Versions &versions)
{
    for (auto it = versions.cbegin(); it != versions.cend(); ++it) {
        const QString chip = chips.value(it.key());
        if (chip.isEmpty() || FWUpdateNotification::_CompareVersionStrings(chip, it.value(), it.key()) != 0)
            return false;
    }
    return true;
}

} // namespace

FlashedFirmware::FlashedFirmware(const QString &packageVersion, const Versions &written,
                                 const Versions &chipsAtFlash)
    : m_packageVersion(packageVersion)
    , m_written(written)
    , m_chipsAtFlash(chipsAtFlash)
{
}

bool FlashedFirmware::awaitsWrittenVersions() const
{
    return known(m_written) && !report(m_chipsAtFlash, m_written);
}

bool FlashedFirmware::restartShownByChips(const Versions &chips) const
{
    if (awaitsWrittenVersions())
        return report(chips, m_written);
    return !m_chipsAtFlash.isEmpty() && !chips.isEmpty() && chips != m_chipsAtFlash;
}
