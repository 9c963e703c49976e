/*
 * Turns controller commands into scrambled 512-byte sectors and checks the sectors that come back.
 * A command is laid out in plain form, given a CRC over its first 508 bytes and then XORed with a
 * keystream; a reply is descrambled first and then matched against the command that caused it.
 * Handshake sectors use the same CRC but stay unscrambled and carry an extra zero-sum check. The
 * CRC and scrambling routines share lookup tables that are filled once, before their first use.
 */
#include "MailboxCodec.h"

#include "ControllerConstants.h"

#include <cstring>
#include <mutex>

namespace MailboxCodec {

using namespace BridgeFirmware;

namespace {

std::uint32_t g_CrcTable[256];
// g_CrcTable advanced by one, two and three more bytes: a whole word per step (slicing by four).
std::uint32_t g_crcWordTables[3][256];
std::once_flag g_crcOnce;
// The scrambler's bit permutation by state byte: four lookups instead of 32 bit moves.
std::uint32_t g_permutation[4][256];

void buildTable()
{
    for (int part = 0; part < 4; ++part) {
        for (std::uint32_t b = 0; b < 256; ++b) {
            std::uint32_t key = 0;
            for (int k = 0; k < 32; ++k) {
                // Output bit k takes state bit scramblePermutation(k). If that is bit 13, only
                // part 1 holds it, as bit 5 of its byte, so the four partial results can be ORed
                // without overlap.
                const int source = scramblePermutation(k) - 8 * part;
                if (source >= 0 && source < 8)
                    key |= ((b >> source) & 1u) << k;
            }
            g_permutation[part][b] = key;
        }
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Index 0 stays 0; index 1 reaches the top bit after seven shifts, so its entry is the
        // polynomial itself.
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x80000000u) ? (c << 1) ^ kCrcPolynomial : (c << 1);
        g_CrcTable[i] = c;
    }
    // Needs g_CrcTable complete, since a step may look up an entry anywhere in it.
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = g_CrcTable[i];
        for (int extra = 0; extra < 3; ++extra) {
            c = (c << 8) ^ g_CrcTable[c >> 24];
            g_crcWordTables[extra][i] = c;
        }
    }
}

std::uint32_t permuteState(std::uint32_t state)
{
    return g_permutation[0][state & 0xFF] | g_permutation[1][(state >> 8) & 0xFF]
        | g_permutation[2][(state >> 16) & 0xFF] | g_permutation[3][state >> 24];
}

} // namespace

void _CrcInit()
{
    std::call_once(g_crcOnce, buildTable);
}

std::uint32_t _CrcFast(const std::uint32_t *words, int count)
{
    _CrcInit();
    std::uint32_t crc = kCrcStartValue;
    // A word's bytes go most significant first, so the word meets the register whole; the four
    // byte steps then fold into four lookups.
    for (int i = 0; i < count; ++i) {
        const std::uint32_t x = crc ^ words[i];
        // The top byte of x has three more bytes behind it, so it uses the table advanced by
        // three; the lowest byte comes last and uses the plain table.
        crc = g_crcWordTables[2][x >> 24] ^ g_crcWordTables[1][(x >> 16) & 0xFF]
            ^ g_crcWordTables[0][(x >> 8) & 0xFF] ^ g_CrcTable[x & 0xFF];
    }
    return crc;
}

std::uint32_t sectorCrc(const unsigned char *sector)
{
    std::uint32_t words[127];
    // Bytes 01 02 03 04 become 0x04030201 and so enter the CRC as 04 03 02 01.
    for (int i = 0; i < 127; ++i)
        words[i] = readLe32(sector + 4 * i);
    return _CrcFast(words, 127);
}

void _Scrambling(const unsigned char *in, unsigned char *out, int length)
{
    _CrcInit();
    std::uint32_t state = kCrcStartValue;
    for (int offset = 0; offset + 4 <= length; offset += 4) {
        // The keystream does not depend on the data, so a second pass restores the input. Each
        // word is read before it is written, so in and out may be the same buffer.
        writeLe32(out + offset, readLe32(in + offset) ^ permuteState(state));
        state = advanceScrambler(state);
    }
}

bool _BuildCmdData(std::uint32_t sequence, unsigned char *out, int outLength, const unsigned char *command,
                   int commandLength, int, std::uint32_t signature)
{
    if (!out || outLength != kSectorSize || !command || commandLength < 2)
        return false;
    unsigned char work[kSectorSize];
    std::memset(work, 0, sizeof work);
    std::memset(out, 0, size_t(outLength));
    const unsigned char group = command[0];
    const unsigned char id = command[1];
    writeLe32(work, signature);
    writeLe32(work + 4, sequence);
    work[9] = group;
    work[10] = id;
    // decodeReply wants 0 here, so the sent sector read back unchanged is not taken for a reply.
    work[11] = 0xFF;
    const unsigned char *rest = command + 2;
    const int restLength = commandLength - 2;
    auto place = [&](int at, const unsigned char *from, int length) {
        if (length <= 0)
            return true;
        // Bytes 508 to 511 are kept for the CRC: at most 496 bytes fit from offset 12 and 492 from
        // offset 16.
        if (at + length > 508)
            return false;
        std::memcpy(work + at, from, size_t(length));
        return true;
    };
    bool fits = true;
    if ((group == 1 && id == 2) || (group == 3 && id == 6)) {
        fits = place(12, rest, restLength);
    } else if (group == 1 && id == 4) {
        fits = place(12, rest, restLength < 4 ? restLength : 4);
    } else if (group == 1 && id == 6) {
        work[12] = 1;
    } else if ((group == 2 && id == 2) || (group == 3 && id == 2)) {
        if (restLength > 0)
            work[12] = rest[0];
        fits = place(16, rest, restLength);
    } else if (group == 2 && id == 3) {
        // Ten bytes split into four at 12 to 15 and six at 16 to 21. With four or fewer, the
        // second length is not positive and place has nothing to copy.
        fits = place(12, rest, restLength < 4 ? restLength : 4) && place(16, rest + 4, restLength - 4);
    } else if (group == 2 && id == 4) {
        fits = place(12, rest, restLength < 2 ? restLength : 2) && place(16, rest + 2, restLength - 2);
    } else if (group == 4 && id == 1) {
        work[12] = (restLength > 2 && rest[2] == 0xC7) ? 1 : 0;
        fits = place(16, rest, restLength);
    } else {
        fits = place(16, rest, restLength);
    }
    if (!fits)
        return false;
    // The CRC covers the plain bytes, so it must be stored before scrambling.
    writeLe32(work + 508, sectorCrc(work));
    _Scrambling(work, out, kSectorSize);
    return true;
}

void buildHandshakeSector(int type, unsigned char *out)
{
    std::memset(out, 0, kSectorSize);
    writeLe32(out, kHandshakeMagic);
    writeLe32(out + 4, handshakeValue(type));
    for (int i = 0; i < kHandshakeFillSize; ++i)
        out[16 + i] = handshakeFill(i);
    std::uint32_t sum = 0;
    // Takes every second word, so the type value at offset 4 is covered by the CRC alone. Offset
    // 504 then gets the negated sum, which makes the total wrap to 0; the CRC goes last because it
    // covers that word too.
    for (int offset = 0; offset <= 496; offset += 8)
        sum += readLe32(out + offset);
    writeLe32(out + 504, 0u - sum);
    writeLe32(out + 508, sectorCrc(out));
}

int handshakeType(const unsigned char *sector)
{
    if (readLe32(sector) != kHandshakeMagic || readLe32(sector + 508) != sectorCrc(sector))
        return -1;
    std::uint32_t sum = 0;
    for (int offset = 0; offset <= 504; offset += 8)
        sum += readLe32(sector + offset);
    if (sum != 0)
        return -1;
    const std::uint32_t value = readLe32(sector + 4);
    for (int type = 0; type < 4; ++type) {
        if (value == kHandshakeValues[type])
            return type;
    }
    return -1;
}

bool decodeReply(const unsigned char *raw, std::uint32_t sequence, const unsigned char *command,
                 unsigned char *reply)
{
    unsigned char plain[kSectorSize];
    _Scrambling(raw, plain, kSectorSize);
    const unsigned char group = command[0];
    const unsigned char id = command[1];
    if (readLe32(plain + 4) != sequence || plain[9] != group || plain[10] != id || plain[11] != 0)
        return false;
    if (group == 1 && id == 2 && readLe16(plain + 506) == 0)
        return false;
    // Both layouts end exactly at the sector's end: 12 + 500 and 16 + 496 are 512.
    std::memcpy(reply, plain + replyDataOffset(group, id), size_t(replyDataLength(group, id)));
    return true;
}

int replyDataOffset(unsigned char group, unsigned char id)
{
    // Independent of where _BuildCmdData puts parameters: command 2/2 sends its block at 16 but
    // its reply data begin at 12.
    const bool wide
        = (group == 2 && (id == 1 || id == 3 || id == 6)) || (group == 4 && id == 1) || group == 6;
    return wide ? 16 : 12;
}

int replyDataLength(unsigned char group, unsigned char id)
{
    return replyDataOffset(group, id) == 16 ? 496 : 500;
}

std::uint32_t readLe32(const unsigned char *p)
{
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 would overflow
    // int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

std::uint16_t readLe16(const unsigned char *p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

void writeLe32(unsigned char *p, std::uint32_t value)
{
    p[0] = std::uint8_t(value);
    p[1] = std::uint8_t(value >> 8);
    p[2] = std::uint8_t(value >> 16);
    p[3] = std::uint8_t(value >> 24);
}

void writeLe16(unsigned char *p, std::uint16_t value)
{
    p[0] = std::uint8_t(value);
    p[1] = std::uint8_t(value >> 8);
}

} // namespace MailboxCodec
