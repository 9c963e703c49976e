#pragma once

#include <cstdint>

/**
 * The mailbox sector formats of the bridge enclosures' RAID controller: CRC-32,
 * scrambler, command and handshake sectors, and where a reply's data begin.
 * Pure functions, shared by the back end and the controller emulator.
 * All multi-byte fields are little-endian.
 */
namespace MailboxCodec {

/// Fills the CRC table (once per process; later calls do nothing).
void _CrcInit();
/// CRC-32 (MSB first, not reflected, no final XOR) of @p count words, each fed most significant byte first.
std::uint32_t _CrcFast(const std::uint32_t *words, int count);
/// CRC of bytes 0 to 507 of a sector, taken as 127 little-endian words.
std::uint32_t sectorCrc(const unsigned char *sector);
/// Scrambles (or descrambles: the same operation) @p length bytes, a multiple of 4.
void _Scrambling(const unsigned char *in, unsigned char *out, int length);

/**
 * Builds, checksums and scrambles a command sector into @p out (@p outLength must be 512).
 * @p command: group, identifier, parameters and payload; false when it does not fit.
 */
bool _BuildCmdData(std::uint32_t sequence, unsigned char *out, int outLength, const unsigned char *command,
                   int commandLength, int reserved, std::uint32_t signature);
/// Builds an unscrambled handshake sector of @p type (0 to 3) into @p out (512 bytes).
void buildHandshakeSector(int type, unsigned char *out);
/// The handshake type of a valid handshake sector, or -1.
int handshakeType(const unsigned char *sector);

/**
 * Descrambles the sector @p raw read back after @p command (group, identifier, ...) was sent
 * with @p sequence and copies its reply data (replyDataLength bytes) to the start of @p reply,
 * which must hold 500 bytes. False, with @p reply untouched, when the sector is not the reply
 * to that command.
 */
bool decodeReply(const unsigned char *raw, std::uint32_t sequence, const unsigned char *command,
                 unsigned char *reply);

/// Offset in the sector of the reply data of command group/id: 16 or 12.
int replyDataOffset(unsigned char group, unsigned char id);
/// Bytes of reply data copied for command group/id: 496 or 500.
int replyDataLength(unsigned char group, unsigned char id);

std::uint32_t readLe32(const unsigned char *p);
std::uint16_t readLe16(const unsigned char *p);
void writeLe32(unsigned char *p, std::uint32_t value);
void writeLe16(unsigned char *p, std::uint16_t value);

/// The counter value that follows @p current: +1, or 1 after 0x7FFFFFFF (never 0, never the top bit).
inline std::uint32_t nextSequence(std::uint32_t current)
{
    return current >= 0x7FFFFFFFu ? 1u : current + 1u;
}

} // namespace MailboxCodec
