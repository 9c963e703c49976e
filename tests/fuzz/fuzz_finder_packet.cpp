// The controller enclosures' finder datagram: header, tags and the reply parser.
#include "FinderPacket.h"

#include <cstdint>

using namespace Qcommon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char *>(data), int(size));
    ServerPacketParser::isValidPacket(packet);
    ServerPacketParser::OnRecvAuthenticateData(packet);
    for (unsigned int tag : { 1u, 32u, 40u, 53u, 401u, 628u }) {
        QByteArray tagBytes;
        ServerPacketParser::tagData(packet, tag, &tagBytes);
        ServerPacketParser::tagText(packet, tag, 64);
        unsigned char out[16];
        ServerPacketParser::GetTagData(packet, tag, out, int(sizeof out));
    }
    ServerProfile profile;
    ServerPacketParser::ParseAcquireServerData(QStringLiteral("02:5a:4c:4b:00:01"), 0xA9FE4D02u, packet,
                                               &profile);
    return 0;
}
