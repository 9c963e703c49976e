// The host's mount table: /proc/self/mountinfo text with its escapes.
#include "MountTable.h"

#include <cstdint>

// Parses the bytes as a mount table, then hands the whole input to both escape decoders directly,
// so they run whatever the parser made of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QList<HostPlatform::MountEntry> entries = HostPlatform::MountTable::parse(input);
    HostPlatform::MountTable::decodeHexEscapes(QString::fromUtf8(input));
    HostPlatform::MountTable::decodeOctalEscapes(QString::fromUtf8(input));
    Q_UNUSED(entries)
    return 0;
}
