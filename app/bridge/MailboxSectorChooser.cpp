/*
 * Picks a sector number from the disk's own partition layout. Sector 0 decides the path: a
 * protective MBR leads to the GPT, otherwise an MBR signature or an Apple driver map is looked
 * for. The GPT, MBR and Apple paths compare their candidate with the partition starts they read
 * and give 0 on a conflict. A failed read also ends in 0, so callers must treat 0 as a refusal and
 * not as a sector.
 */
#include "MailboxSectorChooser.h"

#include "Logger.h"
#include "MailboxCodec.h"

#include <cstring>
#include <limits>

using MailboxCodec::readLe32;

namespace {

constexpr int kDefaultSector = 39;
constexpr int kApmSector = 63;
// Bounds on what the disk's tables may make us read.
constexpr int kMaxEntrySectors = 32;
constexpr int kMaxApmEntries = 63;

int fromLowByte(int b)
{
    // A start of 63 gives 62, and 2048 (0x800) has low byte 0 and gives 39. Results therefore lie
    // between 11 and 254, and a start of 256 or more is always above the result taken from it.
    return b < 12 ? kDefaultSector : b - 1;
}

std::uint64_t readLe64(const unsigned char *p)
{
    return std::uint64_t(readLe32(p)) | std::uint64_t(readLe32(p + 4)) << 32;
}

} // namespace

int MailboxSectorChooser::choose()
{
    if (!m_read(0, m_mbr))
        return 0;
    const bool protectiveMbr = m_mbr[446] == 0 && m_mbr[450] == 0xEE && m_mbr[454] == 1;
    if (protectiveMbr) {
        unsigned char header[512];
        if (!m_read(1, header))
            return 0;
        if (std::memcmp(header, "EFI PART", 8) != 0) {
            QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector Non EFI-compatible partition");
            return kDefaultSector;
        }
        return fromGpt();
    }
    if (m_mbr[510] == 0x55 && m_mbr[511] == 0xAA) {
        QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector Use MBR");
        const int sector = fromLowByte(m_mbr[454]);
        // Below every partition's start (extended boot records lie inside their partition).
        for (int i = 0; i < 4; ++i) {
            const unsigned char *entry = m_mbr + 446 + 16 * i;
            const std::uint32_t start = readLe32(entry + 8);
            // Entries with type 0 or length 0 are unused and skipped. Only the start counts: a
            // sector beyond a partition's end is refused as well.
            if (entry[4] != 0 && readLe32(entry + 12) != 0 && std::uint32_t(sector) >= start) {
                QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector sector %d lies in partition %d", sector,
                            i + 1);
                return 0;
            }
        }
        return sector;
    }
    // Bytes 2 and 3 are the big-endian block size, here 512.
    if (m_mbr[0] == 'E' && m_mbr[1] == 'R' && m_mbr[2] == 0x02 && m_mbr[3] == 0x00) {
        QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector Use Apple Partition");
        return outsideApm(kApmSector) ? kApmSector : 0;
    }
    return kDefaultSector;
}

int MailboxSectorChooser::fromGpt()
{
    unsigned char entries[512];
    if (!m_read(2, entries))
        return 0;
    // Byte 32 is the low byte of the first entry's starting sector.
    const int sector = fromLowByte(entries[32]);
    return outsideGpt(sector) ? sector : 0;
}

bool MailboxSectorChooser::outsideGpt(int sector)
{
    unsigned char header[512];
    if (!m_read(1, header))
        return false;
    const std::uint64_t entriesStart = readLe64(header + 72);
    const std::uint32_t count = readLe32(header + 80);
    const std::uint32_t size = readLe32(header + 84);
    // These limits hold the table to 16 MiB and its start to 1024, so the narrowing to int further
    // down cannot overflow.
    if (size < 128 || size > 4096 || count > 4096 || entriesStart < 2 || entriesStart > 1024) {
        QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector GPT header out of range");
        return false;
    }
    const std::uint64_t entryBytes = std::uint64_t(count) * size;
    const std::uint64_t entriesEnd
        = entriesStart + (entryBytes + 511) / 512; // first sector after the entries
    // With 128 entries of 128 bytes from sector 2, the table fills sectors 2 to 33. A first
    // partition at 34 suggests 33, which is refused here; one at 40 suggests 39, which passes.
    if (std::uint64_t(sector) >= entriesStart && std::uint64_t(sector) < entriesEnd) {
        QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector sector %d lies in the GPT entries", sector);
        return false;
    }
    if (sector <= 1)
        return false;
    // Every partition must start above the sector.
    const int sectors = int(qMin<std::uint64_t>((entryBytes + 511) / 512, kMaxEntrySectors));
    unsigned char block[512];
    for (int s = 0; s < sectors; ++s) {
        if (!m_read(int(entriesStart) + s, block))
            return false;
        const std::uint32_t perSector = size <= 512 ? 512 / size : 1;
        for (std::uint32_t k = 0; k < perSector; ++k) {
            const unsigned char *entry = block + k * (size <= 512 ? size : 0);
            bool used = false;
            // The first 16 bytes are the partition type GUID; all zero means an unused entry,
            // whose start must not be compared.
            for (int i = 0; i < 16; ++i)
                used = used || entry[i] != 0;
            if (used && readLe64(entry + 32) <= std::uint64_t(sector)) {
                QCOMMON_LOG(Debug, "[RURIRer] _FindUnusedSector sector %d lies in a GPT partition", sector);
                return false;
            }
        }
    }
    return true;
}

bool MailboxSectorChooser::outsideApm(int sector)
{
    unsigned char entry[512];
    if (!m_read(1, entry) || entry[0] != 'P' || entry[1] != 'M')
        return false;
    // Read as little-endian and swapped below: bytes 00 00 00 03 load as 0x03000000 and become 3.
    const std::uint32_t count = readLe32(entry + 4);
    // The map's entries are big-endian on disk.
    const std::uint32_t mapEntries
        = (count >> 24) | ((count >> 8) & 0xFF00) | ((count << 8) & 0xFF0000) | (count << 24);
    // The map fills sectors 1 to mapEntries, so the sector must lie above it; for sector 63 that
    // allows at most 62 entries.
    if (mapEntries == 0 || mapEntries > kMaxApmEntries || std::uint32_t(sector) <= mapEntries)
        return false;
    for (std::uint32_t i = 1; i <= mapEntries; ++i) {
        // Entry 1 is already in the buffer from the signature check.
        if (i > 1 && !m_read(int(i), entry))
            return false;
        const std::uint32_t raw = readLe32(entry + 8);
        const std::uint32_t start
            = (raw >> 24) | ((raw >> 8) & 0xFF00) | ((raw << 8) & 0xFF0000) | (raw << 24);
        // The map's own entry starts at 1 and covers the map; other partitions must start above.
        if (start > 1 && start <= std::uint32_t(sector))
            return false;
    }
    return true;
}
