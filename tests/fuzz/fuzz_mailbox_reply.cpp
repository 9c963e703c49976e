// The bridge controller's mailbox replies: the sector as read back (descrambling, the check
// against the command sent, the handshake and its CRC) and the records read from the reply
// data (chip information and firmware versions, fan speeds, disk slots, RAID slots).
//
// Input: the command (byte 0), the sequence number (bytes 1-4), a mode byte (5) and the
// sector. Mode bit 0 takes the sector as read, scrambled; otherwise the bytes are the plain
// reply, given the right header unless bit 1 is set, and scrambled as the controller would.
#include "JMRuriRerMan.h"
#include "MailboxCodec.h"

#include <cstdint>
#include <cstring>

using namespace MailboxCodec;

namespace {

const unsigned char Commands[][3] = {
    { 1, 1, 0 }, { 2, 1, 0 }, { 2, 2, 1 }, { 3, 2, 0 }, { 6, 0x12, 0 }, { 2, 3, 0 },
    { 1, 2, 0 }, { 1, 3, 0 }, { 6, 6, 0 }, { 6, 0, 0 }, { 6, 3, 0 },    { 4, 1, 0 },
};

void readRecords(const unsigned char *command, const unsigned char *reply)
{
    if (command[0] == 1 && command[1] == 1) {
        _JM_FIRMWARE_INFO firmware;
        std::memset(static_cast<void *>(&firmware), 0, sizeof firmware);
        JMRecords::fillFirmwareInfo(reply, &firmware);
        std::memcpy(firmware.bridgeInfo, reply + 32, sizeof firmware.bridgeInfo);
        for (_FW_FILE_TYPE_ kind : { FW_FILE_JMB393, FW_FILE_JMS562, FW_FILE_JMS576, FW_FILE_JMS580 })
            JMRecords::componentVersion(firmware, kind);
        std::uint32_t fan1 = 0;
        std::uint32_t fan2 = 0;
        JMRecords::fanSpeeds(reply, nullptr, &fan1, &fan2);
    } else if (command[0] == 6 && command[1] == 6) {
        std::uint32_t fan1 = 0;
        std::uint32_t fan2 = 0;
        JMRecords::fanSpeeds(reply, reply, &fan1, &fan2);
    } else if (command[0] == 2 && (command[1] == 1 || command[1] == 2)) {
        // The all-slots reply and a slot's own reply, here one and the same buffer.
        for (int slot = 0; slot < 5; ++slot) {
            _SATA_PORT port;
            std::memset(static_cast<void *>(&port), 0, sizeof port);
            JMRecords::fillSataPort(reply, reply, slot, &port, slot % 2 == 0);
            JMRecords::addMakerPrefix(port.model);
        }
    } else if (command[0] == 3 && command[1] == 2) {
        _RAID_PORT raid;
        std::memset(static_cast<void *>(&raid), 0, sizeof raid);
        JMRecords::fillRaidPort(reply, &raid);
        JMRecords::rebuildPercent(raid);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr int Sector = 512;
    if (size < 6)
        return 0;
    const unsigned char *command = Commands[data[0] % (sizeof Commands / sizeof Commands[0])];
    const std::uint32_t sequence = readLe32(data + 1);
    const unsigned char mode = data[5];
    unsigned char sector[Sector] = {};
    std::memcpy(sector, data + 6, qMin<size_t>(size - 6, Sector));

    unsigned char raw[Sector];
    if (mode & 1) {
        std::memcpy(raw, sector, Sector);
    } else {
        if (!(mode & 2)) {
            writeLe32(sector + 4, sequence);
            sector[9] = command[0];
            sector[10] = command[1];
            sector[11] = 0;
        }
        _Scrambling(sector, raw, Sector);
    }
    handshakeType(sector);
    handshakeType(raw);

    // 500 bytes of reply data and what the callers' 512-byte buffers hold beyond them.
    unsigned char reply[Sector] = {};
    if (decodeReply(raw, sequence, command, reply))
        readRecords(command, reply);
    return 0;
}
