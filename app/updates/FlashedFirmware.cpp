/*
 * Decides whether a flashed enclosure has restarted into its new firmware, and turns the record
 * into a QVariant and back. The package version, the versions written and what the chips reported
 * at the flash are fixed at construction. awaitsWrittenVersions() picks between waiting for exact
 * versions and accepting a change as the sign.
 */
#include "FlashedFirmware.h"

#include "FWUpdateNotification.h"

#include <algorithm>

namespace {

// An empty set counts as unknown, because report() would find nothing to contradict in it and
// answer true; one empty version makes the whole set unknown.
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
        // A component missing from chips yields an empty string here and fails the match; chips
        // that versions does not name are ignored.
        if (chip.isEmpty() || FWUpdateNotification::_CompareVersionStrings(chip, it.value(), it.key()) != 0)
            return false;
    }
    return true;
}

QVariantMap mapOf(const FlashedFirmware::Versions &versions)
{
    QVariantMap map;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it)
        map.insert(QString::number(int(it.key())), it.value());
    return map;
}

FlashedFirmware::Versions versionsOf(const QVariant &value)
{
    FlashedFirmware::Versions versions;
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        bool number = false;
        const int kind = it.key().toInt(&number);
        // Checked before the cast, so a key that is no number or lies outside this range never
        // becomes an enum value.
        if (number && kind >= FW_FILE_PACKAGE && kind <= FW_FILE_JMS580B)
            versions.insert(_FW_FILE_TYPE_(kind), it.value().toString());
    }
    return versions;
}

} // namespace

QVariant FlashedFirmware::toVariant() const
{
    QVariantMap map;
    map.insert(QStringLiteral("package"), m_packageVersion);
    map.insert(QStringLiteral("written"), mapOf(m_written));
    map.insert(QStringLiteral("chips"), mapOf(m_chipsAtFlash));
    return map;
}

FlashedFirmware FlashedFirmware::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    return FlashedFirmware(map.value(QStringLiteral("package")).toString(),
                           versionsOf(map.value(QStringLiteral("written"))),
                           versionsOf(map.value(QStringLiteral("chips"))));
}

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
    // With 1.07 written over 1.06, chips still at 1.06 after a replug give false and 1.07 gives
    // true.
    if (awaitsWrittenVersions())
        return report(chips, m_written);
    // An empty reading on either side proves nothing, so it is not taken for a change.
    return !m_chipsAtFlash.isEmpty() && !chips.isEmpty() && chips != m_chipsAtFlash;
}
