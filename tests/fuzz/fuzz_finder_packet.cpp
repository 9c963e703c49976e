// The controller enclosures' finder datagram: header, tags, the reply parsers and the tag list.
#include "ServerSearcher.h"

#include <cstdint>
#include <memory>

using namespace Qcommon;

// Feeds one input to the datagram parsers as a packet, then reuses its bytes as tag records to
// build a list and serialise it. The result of the validity check is ignored, so the parsers after
// it also meet packets it may refuse. The list is built apart from the parsing and takes nothing
// from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char *>(data), int(size));
    ServerPacketParser::isValidPacket(packet);
    ServerPacketParser::OnRecvAuthenticateData(packet);
    for (unsigned int tag : { 1u, 2u, 14u, 32u, 40u, 53u, 401u, 620u, 628u }) {
        QByteArray tagBytes;
        ServerPacketParser::tagData(packet, tag, &tagBytes);
        ServerPacketParser::tagText(packet, tag, 64);
        unsigned char out[16];
        ServerPacketParser::GetTagData(packet, tag, out, int(sizeof out));
        char text[16];
        ServerPacketParser::GetTagDataString(packet, tag, text, int(sizeof text));
        QStringList texts;
        ServerPacketParser::GetTagDataStringArray(packet, tag, &texts);
    }
    for (ServerType type : { ServerTypeSearcher, ServerTypeFirmwareText }) {
        ServerProfile profile;
        ServerSearcher::checkAndParseRecvServerData(0xA9FE4D02u, packet, &profile, type);
    }
    ServerProfile detail;
    ServerPacketParser::ParseAcquireDetailData(QStringLiteral("02-5A-4C-4B-00-01"), 0xA9FE4D02u, packet,
                                               &detail);
    // The input's first bytes as tags of a list, then the list on the wire.
    auto list = std::make_unique<_TAG_LIST>();
    list->count = 0;
    // Each record is a tag byte, a length byte and the value: 02 03 61 62 63 gives tag 2 with
    // three bytes, and the next record starts at 5.
    for (int pos = 0; pos + 2 <= int(size) && list->count < _TAG_LIST::kSlots; pos += 2 + data[pos + 1]) {
        // A length byte may claim more than is left, so it is cut to the remaining bytes.
        const int length = qMin(int(data[pos + 1]), int(size) - pos - 2);
        // A byte ends at 255, so 0xCA stands in for tag 300, which the update below then looks
        // for.
        ServerPacketParser::AddTagToTagList(list.get(), data[pos] == 0xCA ? 300u : data[pos], data + pos + 2,
                                            length, data[pos] & 1);
    }
    ServerPacketParser::UpdateTagStringToTagList(list.get(), 300u, "text");
    char wire[4096];
    ServerSearcher::tagsToPacket(list->tags, list->count, wire, int(sizeof wire));
    return 0;
}
