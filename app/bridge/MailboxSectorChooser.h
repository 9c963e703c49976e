#pragma once

#include <functional>

/**
 * Chooses the mailbox sector of a bridge disk: the sector just below the first
 * partition, from the low byte of that partition's start, and checks that the
 * choice lies outside every partition and partition table (MBR, GPT header and
 * entries, Apple partition map). 0 when the disk must not be used.
 */
class MailboxSectorChooser
{
public:
    /// Reads one 512-byte sector; false on failure.
    using SectorReader = std::function<bool(int sector, unsigned char *out)>;

    explicit MailboxSectorChooser(SectorReader reader)
        : m_read(std::move(reader))
    {
    }
    int choose();

private:
    int fromGpt();
    bool outsideGpt(int sector);
    bool outsideApm(int sector);

    SectorReader m_read;
    unsigned char m_mbr[512] = {};
};
