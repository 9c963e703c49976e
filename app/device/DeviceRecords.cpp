#include "DeviceRecords.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace RuriRer {

QString textOf(const char *field, int width)
{
    const void *end = std::memchr(field, '\0', static_cast<std::size_t>(width));
    const int length = end ? static_cast<int>(static_cast<const char *>(end) - field) : width;
    return QString::fromLatin1(field, length);
}

namespace {
void storeText(char *field, int width, const QString &text, int room)
{
    if (width <= 0)
        return;
    QByteArray bytes = text.toUtf8();
    int length = std::min(bytes.size(), room);
    // Never leave half of a multi-byte character at the cut.
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memset(field, 0, static_cast<std::size_t>(width));
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(length));
}
} // namespace

void setText(char *field, int width, const QString &text)
{
    storeText(field, width, text, width - 1);
}

void setFullText(char *field, int width, const QString &text)
{
    storeText(field, width, text, width);
}

std::uint32_t overProvisioningLimit(std::uint32_t plannedUnits)
{
    constexpr std::int64_t kMaximum = 60;
    if (plannedUnits == 0)
        return kMaximum;
    const std::int64_t n = plannedUnits;
    const std::int64_t limit = (n * 100 - 460800) / n;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(limit, 0, kMaximum));
}

} // namespace RuriRer
