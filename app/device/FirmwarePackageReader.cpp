#include "FirmwarePackageReader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Chip
{
    const char *group;
    _FW_FILE_TYPE_ key;
    Qt::CaseSensitivity match;
};

std::vector<Chip> chipsOf(unsigned short productId)
{
    switch (productId) {
    case 0x0012:
    case 0xE013:
        return { { "JMS562", FW_FILE_JMS562, Qt::CaseInsensitive },
                 { "JMS580", FW_FILE_JMS580, Qt::CaseSensitive },
                 { "JMS580B", FW_FILE_JMS580B, Qt::CaseSensitive } };
    case 0x0013:
    case 0x0014:
    case 0xE014:
    case 0xE015:
        return { { "JMB393", FW_FILE_JMB393, Qt::CaseInsensitive },
                 { "JMS576", FW_FILE_JMS576, Qt::CaseSensitive },
                 { "JMS576B", FW_FILE_JMS576B, Qt::CaseSensitive } };
    default:
        if (RuriRer::isDriveAdapterProduct(productId))
            return { { "JMS562", FW_FILE_JMS562, Qt::CaseInsensitive } };
        return {};
    }
}

// An entry may only name a file or folder inside the extraction folder.
bool isSafeEntry(const QuaZipFileInfo64 &info)
{
    if (info.isSymbolicLink())
        return false;
    QString name = info.name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))
        || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

// Unpacks every entry of @p archive below @p root; the written file paths in archive order.
bool extractAll(const QString &archive, const QString &root, QStringList &written)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    // The bounds are checked on the directory before anything is written; the unpacking
    // never yields more than an entry's stated size (a longer stream fails its check).
    QList<QuaZipFileInfo64> entries;
    quint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info) || !isSafeEntry(info))
            return false;
        total += info.uncompressedSize;
        if (entries.size() >= FirmwarePackageReader::MaxEntries
            || info.uncompressedSize > FirmwarePackageReader::MaxEntryBytes
            || total > FirmwarePackageReader::MaxTotalBytes)
            return false;
        entries.append(info);
    }
    if (zip.getZipError() != UNZ_OK)
        return false;

    const QDir rootDir(root);
    int index = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        QString name = entries.at(index).name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString target = QDir::cleanPath(rootDir.filePath(name));
        if (!target.startsWith(root + QLatin1Char('/')))
            return false;
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        QuaZipFile in(&zip);
        QFile out(target);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        char buffer[64 * 1024];
        qint64 got = 0;
        while ((got = in.read(buffer, sizeof buffer)) > 0) {
            if (out.write(buffer, got) != got)
                return false;
        }
        in.close();
        if (got < 0 || in.getZipError() != UNZ_OK)
            return false;
        written.append(target);
    }
    return true;
}

QMutex readerMutex;
std::unique_ptr<QTemporaryDir> currentFolder; // the last extraction, kept until the next read

} // namespace

QString FirmwarePackageReader::extractionFolder()
{
    QMutexLocker lock(&readerMutex);
    return currentFolder ? currentFolder->path() : QString();
}

bool FirmwarePackageReader::read(unsigned short productId, const QString &package, QString &packagePath,
                                 QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
{
    QMutexLocker lock(&readerMutex);
    images.clear();
    // The archive is read where it lies, whatever its extension: nothing to rename back.
    packagePath = package;

    currentFolder.reset(); // the previous read's images go now
    auto folder
        = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ZelkHalvDeskUnzip-XXXXXX"));
    if (!folder->isValid())
        return false;
    const QString root = QDir::cleanPath(folder->path());

    QStringList written;
    if (!extractAll(package, root, written))
        return false;

    QString description;
    QStringList imageFiles;
    for (const QString &path : qAsConst(written)) {
        if (path.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive))
            description = path;
        else if (path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)
                 || path.endsWith(QLatin1String(".img"), Qt::CaseInsensitive))
            imageFiles.append(path);
    }
    if (description.isEmpty() || imageFiles.isEmpty())
        return false;

    QSettings cfg(description, QSettings::IniFormat);
    const QString packageVersion = cfg.value(QStringLiteral("Global/VERSION")).toString();
    if (packageVersion.isEmpty())
        return false;
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> found;
    found.insert(FW_FILE_PACKAGE, { packageVersion, QString() });

    for (const Chip &chip : chipsOf(productId)) {
        const QString group = QString::fromLatin1(chip.group);
        const QString fileName = cfg.value(group + QStringLiteral("/FILENAME")).toString();
        if (fileName.isEmpty())
            continue; // the package carries no image for this chip
        const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + fileName);
        const auto match = std::find_if(imageFiles.cbegin(), imageFiles.cend(), [&](const QString &image) {
            return image.compare(candidate, chip.match) == 0;
        });
        if (match == imageFiles.cend())
            continue;
        const QVariant version = cfg.value(group + QStringLiteral("/VERSION"));
        if (!version.isValid() || version.toString().isEmpty())
            return false; // an image without its version cannot be compared or flashed safely
        // The path of the file as extracted: a name matched regardless of case must still open on
        // a case-sensitive file system.
        found.insert(chip.key, { version.toString().remove(QLatin1Char('v')), *match });
    }

    images = found;
    currentFolder = std::move(folder);
    return true;
}
