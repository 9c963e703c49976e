// The firmware package reader of the bridge enclosures and drive adapters: a zip archive
// with its entries' names and sizes, the INI description and the chips' images. The input
// is the archive; it is read for a two-bay, a four-bay and a drive-adapter product.
#include "FirmwarePackageReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("package.zip"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    for (unsigned short productId : { 0x0012, 0x0013, 0x0101 }) {
        QString packagePath;
        QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> images;
        if (!FirmwarePackageReader::read(productId, path, packagePath, images))
            continue;
        // Every image named must lie inside the extraction folder.
        const QString root = QDir::cleanPath(FirmwarePackageReader::extractionFolder()) + QLatin1Char('/');
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            if (it.key() != FW_FILE_PACKAGE && !QDir::cleanPath(it.value().path).startsWith(root))
                std::abort();
        }
    }
    return 0;
}
