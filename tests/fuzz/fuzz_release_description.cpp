// The firmware release description: any bytes go through the parser and the URL filter.
#include "FWUpdateNotification.h"

#include <QXmlStreamReader>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    auto context = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
    QXmlStreamReader reader(input);
    FWUpdateNotification::ParseXML(reader, *context);
    for (FW_RELEASE_INFO &block : context->releases)
        FWUpdateNotification::_GetDownloadURL(block.latest.urls);
    return 0;
}
