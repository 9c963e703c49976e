#pragma once

#include "DeviceRecords.h"

#include <QMap>
#include <QString>

/**
 * Reads a firmware package of a bridge enclosure or drive adapter: a zip archive
 * with an INI description (".cfg") and one image per chip.
 *
 * The package is copied and unpacked into a private temporary folder that lives
 * until the next read (the firmware update reads the images from there). The
 * user's file is never renamed or deleted, entries that would land outside the
 * folder (absolute paths, "..", symbolic links) make the whole package invalid,
 * a description without its package version is an error, and so is a package
 * past the bounds below (a compressed "bomb" never fills the temporary folder).
 */
class FirmwarePackageReader
{
public:
    /// Bounds far above any real package (a description and a few images of at most a
    /// few megabytes): a package past them is refused before anything is unpacked.
    static constexpr int MaxEntries = 64;
    static constexpr quint64 MaxEntryBytes = 16 * 1024 * 1024;
    static constexpr quint64 MaxTotalBytes = 48 * 1024 * 1024;

    /**
     * Clears @p images, then fills it with the package version (key 0) and, for each chip of
     * @p productId whose image is present, the image's path and version. @p packagePath is set
     * to @p package. True when the package was read.
     */
    static bool read(unsigned short productId, const QString &package, QString &packagePath,
                     QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images);
    /// The folder of the last successful extraction (empty before any).
    static QString extractionFolder();
};
