#pragma once

#include <cstdint>

/// The RAID controller's SPI serial flashes, reached through mailbox commands 4/1 and 1/4.
namespace JMControllerFlash {

constexpr int kRecordSize = 480;
constexpr int kPiece = 256;
constexpr std::uint32_t kSerialBlockAddress = 0x44000;
constexpr int kSectorBytes = 4096;
/// What a byte of an image costs in a pass over a flash, as the progress counts it: a piece written is
/// followed by a 100 ms pause and the flash's busy polls, a piece read back is one command.
constexpr unsigned kWrittenWeight = 19;
constexpr unsigned kReadBackWeight = 1;

// Results of the controller firmware update.
enum Result {
    Flashed = 0,
    ImageTooShort = 1,
    WrongChipVersion = 3,
    NoMailbox = 9,
    EraseFailed = 10,
    ReadBackFailed = 11,
    ProgramFailed = 12,
    VerifyFailed = 14,
    BadLayout = 15,
    StatusReadFailed = 16,
    StillBusy = 17,
    NoController = 19,
    WrongVendor = -2,
};

/// One mailbox session on a controller: device, sector and signature.
struct Session
{
    int fd;
    int sector;
    std::uint32_t *signature;
};

bool _SentSpiConfig(const Session &s, unsigned char *record);
/// The flash the controller runs from, or 127 when the command fails.
unsigned char _AccessChipCmd(const Session &s);
void _FlashClearStatus(const Session &s, int flash);
bool _FlashReadStatus(const Session &s, int flash, unsigned char *status);
bool _FlashErase(const Session &s, int flash);
bool _FlashSectorErase(const Session &s, std::uint32_t address);
bool _FlashWriteData(const Session &s, int flash, int length, std::uint32_t address,
                     const unsigned char *data);
bool _FlashReadData(const Session &s, int flash, int length, std::uint32_t address, unsigned char *out);

/// Outcome of a busy wait.
enum class Wait { Ready, TimedOut, ReadFailed };
/// Polls the busy bit every @p pauseMs, at most 1000 re-reads.
Wait busyWait(const Session &s, int flash, int pauseMs);

} // namespace JMControllerFlash
