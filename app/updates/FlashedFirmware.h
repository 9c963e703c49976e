#pragma once

#include "UpdateRecords.h"

#include <QMap>
#include <QString>
#include <QVariant>

/**
 * A bridge enclosure flashed during this run, waiting to run what was written. New firmware runs only
 * once the enclosure restarts; a cable pulled and put back leaves it running the old firmware (it keeps
 * its power), so leaving and coming back is a sign only where nothing better tells the restart:
 * - the package's versions are known and are not what the chips ran at the flash: the restart shows
 *   when the chips report the package's versions, and only then;
 * - otherwise (the same package again, or a version unknown): when the window sees the enclosure leave
 *   or come back, or its chips report other versions than at the flash.
 */
class FlashedFirmware
{
public:
    using Versions = QMap<_FW_FILE_TYPE_, QString>;

    FlashedFirmware() = default;
    /// @p written the package's versions of the components flashed; @p chipsAtFlash what the chips
    /// reported once it was flashed.
    FlashedFirmware(const QString &packageVersion, const Versions &written, const Versions &chipsAtFlash);

    QString packageVersion() const { return m_packageVersion; }
    /// Whether the enclosure seen leaving or coming back has restarted.
    bool restartShownByDeparture() const { return !awaitsWrittenVersions(); }
    /// Whether the chips reporting @p chips have restarted.
    bool restartShownByChips(const Versions &chips) const;

    /// As kept in the settings for the next start: the restart it waits for may come after the program's end.
    QVariant toVariant() const;
    /// A value toVariant() made; an empty record for any other.
    static FlashedFirmware fromVariant(const QVariant &value);

private:
    bool awaitsWrittenVersions() const;

    QString m_packageVersion;
    Versions m_written;
    Versions m_chipsAtFlash;
};
