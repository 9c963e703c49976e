/*
 * Writes firmware images to the serial flash of USB bridge chips and reads them back, using the
 * commands of JMChipLibrary. For most families a programming call finds the family with familyOf,
 * then download checks the image, sends the code area with bufferWrite, handles the 512-byte NVRAM
 * block and compares what bufferRead returns. A chip that runs without its firmware is first given
 * a loader, which must be up before the code can be sent. The image holds the code area with the
 * NVRAM block directly behind it. The JMS567 pair takes another path, moving the whole image with
 * the NVRAM commands in erase-unit steps. No state outlives a call, and results are 1 or 0.
 */
#include "JMFlashProgramming.h"

#include "Clock.h"
#include "ControllerConstants.h"
#include "JMChipLibrary.h"
#include "Logger.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using BridgeFirmware::Loader;

// The two code sizes are 49 and 65 times kPiece, so a code area splits into whole pieces with no
// short one at the end.
constexpr unsigned kSmallCode = 50176; // 0xC400
constexpr unsigned kLargeCode = 66560; // 0x10400
constexpr unsigned kNvram = 512;
constexpr unsigned kPiece = 1024;

enum class Family { JMS579, JMS576, JMS580, JMS583 };

struct FamilyInfo
{
    // Bytes of code in the image, and therefore also the offset of its NVRAM block.
    unsigned code;
    // Whether fn_checkLoadBinFileMatch must accept the image; without it only the length is
    // checked.
    bool match;
};

FamilyInfo infoOf(Family f)
{
    switch (f) {
    case Family::JMS579:
        return { kSmallCode, false };
    case Family::JMS576:
        return { kSmallCode, true };
    case Family::JMS580:
        return { kLargeCode, true };
    case Family::JMS583:
        return { kLargeCode, false };
    }
    return { 0, false };
}

void pause(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

// 1 becomes 512, while 0 and 512 stay as they are.
unsigned roundUp512(unsigned n)
{
    return (n + 511) / 512 * 512;
}

/// Reports to a sink (if any) the work done out of a fixed total, never beyond it.
struct Progress
{
    // Borrowed from the caller for the length of the call; a null sink or a null callback just
    // switches reporting off.
    const JMFlashProgressSink *sink = nullptr;
    unsigned total = 0;

    void at(unsigned done) const
    {
        if (sink && sink->reached)
            sink->reached(sink->context, std::min(done, total), total);
    }
};

// Mode 3 of READ BUFFER returns a four-byte descriptor: 0A 00 C4 00 means boundary 0x0A and
// capacity 50176. The outputs are left alone when the read fails. The callers use the boundary
// byte to tell the chip's state: 0xFF where a loader is expected, 0x0A where the code area can be
// read or written.
bool descriptor(uint32_t handle, uint8_t bufferId, uint8_t *boundary, unsigned *capacity)
{
    uint8_t d[4] = {};
    if (!JM_ReadBuffer(handle, 0x03, bufferId, 0, d, 4))
        return false;
    *boundary = d[0];
    *capacity = unsigned(d[1]) << 16 | unsigned(d[2]) << 8 | d[3];
    return true;
}

/// Told each piece read (its position and bytes); false fails the read there.
using PieceCheck = std::function<bool(unsigned position, const unsigned char *bytes, unsigned count)>;

/// Reads the code area through the buffer; false on a failed piece or an unusable capacity.
bool bufferRead(uint32_t handle, unsigned base, unsigned char *out, unsigned length, bool selector,
                const PieceCheck &check = {})
{
    uint8_t boundary = 0;
    unsigned capacity = 0;
    const uint8_t id = selector ? 1 : 0;
    if (!descriptor(handle, id, &boundary, &capacity) || boundary != 0x0A)
        return false;
    // The transfers go in whole pieces into a buffer of the code area: refuse another capacity,
    // and an empty one, which would read back nothing at all.
    if (capacity == 0 || capacity % kPiece != 0 || capacity > length + kPiece)
        return false;
    // A code area smaller than asked for reads back as zeros beyond its end.
    std::vector<unsigned char> scratch(std::max(capacity, length) + 8192, 0);
    // Pieces are read in rising order and checked at once, so a mismatch stops the read early.
    // Capacity may exceed @p length by one piece, which is read but not copied; @p out is touched
    // only after the last piece has passed.
    for (unsigned position = 0; position < capacity; position += kPiece) {
        if (!JM_ReadBuffer(handle, 0x01, id, base + position, scratch.data() + position, kPiece))
            return false;
        if (check && !check(position, scratch.data() + position, kPiece))
            return false;
    }
    std::memcpy(out, scratch.data(), length);
    return true;
}

bool bufferWrite(uint32_t handle, unsigned base, const unsigned char *image, unsigned length, bool loaderFlag,
                 Loader loader, const Progress &progress)
{
    uint8_t boundary = 0;
    unsigned capacity = 0;
    if (!descriptor(handle, 0, &boundary, &capacity))
        return false;
    if (loaderFlag) {
        const std::vector<uint8_t> code = BridgeFirmware::loaderImage(loader);
        // The chip must be waiting for a loader of exactly this size; otherwise nothing is sent.
        if (boundary != 0xFF || capacity != code.size())
            return false;
        // The loader goes out in a single transfer, unlike the code below.
        if (!JM_WriteBuffer(handle, 0, 0x06, code.data(), base, int(code.size())))
            return false;
        pause(2000);
        // This result is ignored on purpose of the sequence: only the repeat after the next pause
        // has to succeed.
        JM_SetNVRAM_356(handle, 0, nullptr, 0, 3);
        pause(500);
        if (!JM_SetNVRAM_356(handle, 0, nullptr, 0, 3))
            return false;
        pause(500);
        // The descriptor must be read again: until now the capacity was the loader's size, and the
        // code below needs that of the code area. Boundary 0x0A also shows that the chip has left
        // its waiting state.
        if (!descriptor(handle, 0, &boundary, &capacity) || boundary != 0x0A)
            return false;
    } else if (boundary != 0x0A) {
        return false;
    }
    // A capacity that passes the next test is a multiple of 1024, so rounding leaves it unchanged.
    const unsigned amount = roundUp512(capacity);
    // Whole pieces within the code area only: another capacity would run past the image.
    if (capacity == 0 || capacity % kPiece != 0 || amount > roundUp512(length))
        return false;
    std::vector<unsigned char> scratch(amount + 8192, 0);
    std::memcpy(scratch.data(), image, std::min(length, amount));
    for (unsigned position = 0; position < amount; position += kPiece) {
        // Counts a piece only after the chip has taken it. A failure returns at once and leaves
        // the earlier pieces written.
        if (!JM_WriteBuffer(handle, 0, 0x0E, scratch.data() + position, base + position, int(kPiece)))
            return false;
        progress.at(std::min(position + kPiece, length));
    }
    return true;
}

/// The programming functions: each writes the families it finds on the connected chip.
enum class Writer { JMS576, JMS580, JMS583 };

/// The family @p writer programs on the connected chip; false when it programs none there.
bool familyOf(uint32_t handle, Writer writer, Family *family)
{
    // Bytes 4 and 5 hold the chip number, bytes 8 to 10 its text. The 580 group is recognised by
    // the text, which covers JMS580B and JMS576B too. @p family may be set even when the result is
    // false, so use it only after true.
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info))
        return false;
    switch (writer) {
    case Writer::JMS576:
        if (info[4] != 0x05 || (info[5] != 0x79 && info[5] != 0x76))
            return false;
        *family = info[5] == 0x79 ? Family::JMS579 : Family::JMS576;
        return true;
    case Writer::JMS580:
        *family = Family::JMS580;
        return std::memcmp(info + 8, "580", 3) == 0;
    case Writer::JMS583:
        *family = Family::JMS583;
        return info[4] == 0x05 && info[5] == 0x83;
    }
    return false;
}

/// Whether the image may be downloaded to a chip of @p family: nothing is written to one it does not fit.
bool imageFits(uint32_t handle, const unsigned char *image, unsigned length, Family family)
{
    // A small-code image needs at least 50176 + 512 = 50688 bytes, a large one 67072. Extra bytes
    // are accepted and not used.
    const FamilyInfo f = infoOf(family);
    // The code area and the NVRAM block behind it must both be in the image.
    if (!image || length < f.code + kNvram)
        return false;
    return !f.match || fn_checkLoadBinFileMatch(handle, image, length);
}

// Nothing is written before imageFits agrees, and 1 is returned only after the read-back matched.
// A failure in between leaves the flash as far as it was written; nothing here restores the old
// content.
int download(uint32_t handle, const unsigned char *image, unsigned length, Family family,
             const JMFlashProgressSink *sink)
{
    const FamilyInfo f = infoOf(family);
    if (!imageFits(handle, image, length, family))
        return 0;
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info))
        return 0;
    bool loaderFlag = false;
    uint32_t nvram = 0xD000;
    Loader loader = Loader::JMS579;
    // Decides whether the chip needs a loader, which one, and where its NVRAM block lies. The
    // loader conditions are the same as those in JMS5xxGetFWVer, so a change to one belongs in the
    // other as well.
    switch (family) {
    case Family::JMS579:
        loaderFlag = info[6] == 0;
        break;
    case Family::JMS576:
        // Revision '2' shows a missing firmware by 0xFF in byte 7, revision '1' by 0 in byte 6.
        // With another value in byte 11 no loader is sent.
        if (info[11] == '2') {
            loaderFlag = info[7] == 0xFF;
            nvram = 0x1D000;
            loader = Loader::JMS576Rev2;
        } else {
            loaderFlag = info[11] == '1' && info[6] == 0;
            loader = Loader::JMS576Rev1;
        }
        break;
    case Family::JMS580:
        loaderFlag = info[6] == 0;
        nvram = 0x11000;
        loader = Loader::JMS580;
        break;
    case Family::JMS583:
        loaderFlag = info[6] == 0;
        nvram = 0x11000;
        loader = Loader::JMS583;
        break;
    }
    // The code area written, then read back.
    const Progress progress { sink, 2 * f.code };
    // The total counts the code twice: for 50176 bytes of code, writing runs up to 50176 and the
    // comparison from there to 100352. A refused image gets no report at all, since this comes
    // after the checks.
    progress.at(0);
    if (!bufferWrite(handle, 0, image, f.code, loaderFlag, loader, progress))
        return 0;
    // A JMS583 keeps its own NVRAM block, with only bytes 2 and 3 changed, so the block in the
    // image is not used. The other families take the image's block only when a loader was needed;
    // otherwise the block stays, and with it the serial number that GetSN reads from there.
    if (family == Family::JMS583) {
        uint8_t block[kNvram] = {};
        if (!JM_GetNVRAM_356(handle, 0x11000, block, kNvram))
            return 0;
        block[2] = 0x12;
        block[3] = 0x00;
        if (!JM_SetNVRAM_356(handle, 0x11000, block, kNvram, 1))
            return 0;
    } else if (loaderFlag && !JM_SetNVRAM_356(handle, nvram, image + f.code, kNvram, 1)) {
        return 0;
    }
    // Each piece read back is compared (the chip keeps its own block in bytes 512 to 1023) before it counts.
    const auto verified = [&](unsigned position, const unsigned char *bytes, unsigned count) {
        // The chip may report one piece more than the code area. For that piece @p end stays at
        // the code size, so the loop compares nothing and no byte of the NVRAM block is mistaken
        // for code.
        const unsigned end = std::min(position + count, f.code);
        for (unsigned i = position; i < end; ++i) {
            if ((i < 512 || i >= 1024) && bytes[i - position] != image[i])
                return false;
        }
        progress.at(f.code + end);
        return true;
    };
    // Only receives the copy bufferRead hands out; the comparison is done by verified while the
    // pieces arrive.
    std::vector<unsigned char> back(f.code + 8192, 0);
    if (!bufferRead(handle, 0, back.data(), f.code, false, verified))
        return 0;
    // Checks the block only where the image's own was written. The JMS583 block was patched, so it
    // would not equal the image.
    if (loaderFlag && family != Family::JMS583) {
        uint8_t block[kNvram] = {};
        if (!JM_GetNVRAM_356(handle, nvram, block, kNvram) || std::memcmp(block, image + f.code, kNvram) != 0)
            return 0;
    }
    return 1;
}

/// Large erase unit of a serial-flash type; 0 for a type without erase units.
unsigned largeUnit(int type)
{
    if (type >= 0 && type <= 2)
        return 32768;
    if (type >= 3 && type <= 9)
        return 65536;
    return 0;
}

/// The code area through the buffer, then the NVRAM block at @p nvram behind it.
int readFlash(uint32_t handle, unsigned char *buffer, unsigned length, unsigned code, uint32_t nvram)
{
    // The buffer holds the code area and the block; a longer request would run past it.
    if (!buffer || length > code)
        return 0;
    // @p buffer must hold code + 512 bytes even for a shorter @p length, because the NVRAM block
    // always goes to offset @p code; the bytes between stay as they were. A length more than one
    // piece below the chip's capacity makes bufferRead refuse.
    if (!bufferRead(handle, 0, buffer, length, false))
        return 0;
    return JM_GetNVRAM_356(handle, nvram, buffer + code, kNvram);
}

} // namespace

extern "C" {

// Compares the chip's text at byte 8 with the image's text at byte 21. For "580" chips the
// revision must fit as well, and the NVRAM block is not looked at. A chip with neither text
// matches no image.
int fn_checkLoadBinFileMatch(uint32_t handle, const unsigned char *image, unsigned int length)
{
    uint8_t info[16] = {};
    // 36 bytes are the least that makes image[35] readable.
    if (!image || length < 36 || !JM_GetChipInfo(handle, info, sizeof info))
        return 0;
    if (std::memcmp(info + 8, "576", 3) == 0)
        return std::memcmp(image + 21, "576", 3) == 0;
    if (std::memcmp(info + 8, "580", 3) != 0) {
        QCOMMON_LOG(Error, "[RURIRer] fn_checkLoadBinFileMatch unknown bridge chip (%.3s)",
                    reinterpret_cast<const char *>(info + 8));
        return 0;
    }
    if (std::memcmp(image + 21, "580", 3) != 0)
        return 0;
    // The same split as in GetChipType: chips up to '1' need three zero bytes in the image, later
    // ones need a 1 at byte 33.
    if (info[11] <= '1')
        return image[33] == 0 && image[34] == 0 && image[35] == 0;
    // The marker takes bytes 66532 to 66534, hence at least 66535 bytes.
    if (length < 66535)
        return 0;
    const bool marked576 = std::memcmp(image + 66532, "576", 3) == 0;
    // A JMS576B also reports "580", and its images carry "580" at byte 21, so the bonding bit has
    // to agree with the "576" marker: set needs the marker, clear forbids it.
    return image[33] == 1 && (Is576BNewBonding(handle) ? marked576 : !marked576);
}

// Serves JMS579 as well as JMS576; familyOf replaces the starting value with the one it finds.
int JMS576SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress)
{
    Family family = Family::JMS576;
    return familyOf(handle, Writer::JMS576, &family) ? download(handle, image, length, family, progress) : 0;
}

int JMS580SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress)
{
    Family family = Family::JMS580;
    return familyOf(handle, Writer::JMS580, &family) ? download(handle, image, length, family, progress) : 0;
}

// Needs no path of its own: the chip answers as a "580", and fn_checkLoadBinFileMatch keeps the
// two kinds of image apart.
int JMS576BNewBondingSerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                            const JMFlashProgressSink *progress)
{
    return JMS580SerialFlashProgramming(handle, image, length, progress);
}

// No marker is compared for this family; the chip number and the image length are the only checks.
int JMS583SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress)
{
    Family family = Family::JMS583;
    return familyOf(handle, Writer::JMS583, &family) ? download(handle, image, length, family, progress) : 0;
}

// Runs the checks the programming call makes before its first write, so a caller can ask
// beforehand without changing the flash.
int JMS576SerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length)
{
    Family family = Family::JMS576;
    return familyOf(handle, Writer::JMS576, &family) && imageFits(handle, image, length, family);
}

int JMS580SerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length)
{
    Family family = Family::JMS580;
    return familyOf(handle, Writer::JMS580, &family) && imageFits(handle, image, length, family);
}

int JMS576BNewBondingSerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length)
{
    return JMS580SerialFlashImageFits(handle, image, length);
}

int JMS576SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length)
{
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info) || info[4] != 0x05 || (info[5] != 0x79 && info[5] != 0x76))
        return 0;
    // Revision 2 running from its second bank has its block at 0x1D000; in other cases, JMS579
    // included, 0xD000 is read.
    const bool second = info[5] == 0x76 && info[7] == 1 && info[11] == '2';
    return readFlash(handle, buffer, length, kSmallCode, second ? 0x1D000 : 0xD000);
}

int JMS580SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length)
{
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info) || std::memcmp(info + 8, "580", 3) != 0)
        return 0;
    return readFlash(handle, buffer, length, kLargeCode, 0x11000);
}

int JMS576BNewBondingSerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length)
{
    return JMS580SerialFlashRead(handle, buffer, length);
}

int JMS583SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length)
{
    uint8_t info[16] = {};
    if (!JM_GetChipInfo(handle, info, sizeof info) || info[4] != 0x05 || info[5] != 0x83)
        return 0;
    return readFlash(handle, buffer, length, kLargeCode, 0x11000);
}

// Reads from address 0 with the NVRAM command and does not check the chip, so the caller must know
// it is the right one. A length of 10000 is rounded to 10240 and read as 8192 + 2048 bytes; @p
// buffer gets its 10000 only when all reads succeeded.
int JMS567SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length)
{
    if (!buffer)
        return 0;
    const unsigned total = roundUp512(length);
    std::vector<unsigned char> scratch(total + 8192, 0);
    for (unsigned position = 0; position < total; position += 8192) {
        const unsigned piece = std::min(8192u, total - position);
        if (!JM_GetNVRAM_356(handle, position, scratch.data() + position, int(piece)))
            return 0;
    }
    std::memcpy(buffer, scratch.data(), length);
    return 1;
}

int JMS567SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress)
{
    uint8_t info[16] = {};
    if (!image || length == 0 || !JM_GetChipInfo(handle, info, sizeof info) || info[4] != 0x05
        || info[5] != 0x69)
        return 0;
    uint8_t type[4] = {};
    // A failed query counts as type 0, which has a unit of 32768.
    const int flashType = SerialFlashType(handle, type, 4) ? type[0] : 0;
    const unsigned unit = largeUnit(flashType);
    if (unit == 0)
        return 0; // no erase units: nothing could be erased before writing
    const unsigned total = roundUp512(length);
    // The rounded-up tail is sent as zeros: 10000 image bytes are followed by 240.
    std::vector<unsigned char> scratch(total + 8192, 0);
    std::memcpy(scratch.data(), image, length);
    const Progress reported { progress, total };
    reported.at(0);
    pause(500);
    unsigned position = 0;
    unsigned counter = 0;
    bool first = true;
    // Sends pieces that never cross an erase unit. With a unit of 32768 the positions are 0, 4096,
    // 12288, 20480 and 28672; the last piece is cut to 4096, so the next one starts exactly at
    // 32768.
    while (position < total) {
        unsigned piece = std::min(total - position, first ? 4096u : 8192u);
        uint8_t code = 0;
        // True for the first piece of each unit, which carries control 2. The counter then holds
        // the number of units begun, so unit * counter is the end of the current one.
        if (position >= unit * counter) {
            ++counter;
            code = 2;
        }
        // The piece cannot become 0, because position lies below the end of the current unit here.
        if (position + piece >= unit * counter)
            piece = unit * counter - position;
        // Flash type 5 gets 0x82 on its very first piece; JM_SetNVRAM_356 lets both bits through
        // its mask.
        if (first && flashType == 5)
            code |= 0x80;
        if (!JM_SetNVRAM_356(handle, position, scratch.data() + position, int(piece), code))
            return 0;
        position += piece;
        reported.at(position);
        first = false;
    }
    // Means that the chip accepted each piece; unlike download, nothing is read back for
    // comparison.
    return 1;
}

} // extern "C"
