// The application release description: any bytes through the reader and the version rules.
#include "UpdateNotification.h"

#include <QXmlStreamReader>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    UpdateNotification check;
    check.currentFullVersion = QStringLiteral("1.3.7.0913");
    QXmlStreamReader reader(input);
    check.parseDescription(reader);
    QStringList urls;
    check._GetDownloadURL(urls);
    return 0;
}
