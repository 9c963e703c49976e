/*
 * Turns requests to a USB bridge chip into SCSI command blocks: a function fills a 10- or 12-byte
 * block and hands it to run, which goes through JM_ScsiCdbExecute to scsiCdbExecute, where a 0
 * result becomes the 1 that means success here. Chip detection builds on this: GetChipInfo fetches
 * 16 bytes, GetChipType sorts them into a type, and JMNvramBase, GetSN and SetSN choose their
 * NVRAM addresses from that type. No state is kept between calls, so the chip is asked again each
 * time. A few helpers at the end only deal with memory and C strings.
 */
#include "JMChipLibrary.h"

#include "zelkUsbScsi.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kRetries = 30;
constexpr uint32_t kNvramBlock = 512;
constexpr int kSerialOffset = 0x56;
constexpr int kSerialLengthOffset = 0x54;
constexpr int kSerialMax = 30;

// Stores the low 24 bits of @p v, high byte first, as the length and address fields below need:
// 0x1D000 becomes 01 D0 00. Higher bits are dropped.
void put24(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 16);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v);
}

// Direction 1 goes with commands that fill @p data, 2 with those that send data or have none.
int run(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int length, int direction)
{
    return JM_ScsiCdbExecute(handle, cdb, cdbLength, data, length, 0, direction);
}

} // namespace

extern "C" {

// Turns the 0-is-good result of scsiCdbExecute into 1. Only bit 0 of @p flag and the low byte of
// @p direction are passed on.
int JM_ScsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int dataLength,
                      int flag, int direction)
{
    return scsiCdbExecute(handle, cdb, cdbLength, data, dataLength, flag & 1, direction & 0xFF) == 0 ? 1 : 0;
}

int JMScsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, int direction, uint8_t *data,
                     int dataLength, uint8_t *sense, int senseLength, uint8_t *status)
{
    // Only the low byte of the result is kept and judged: -1 is stored as 0xFF and gives 0.
    const int result = scsiCdbExecute(handle, cdb, cdbLength, data, dataLength, 0, direction);
    if (status)
        *status = uint8_t(result & 0xFF);
    // The sense comes from a separate command, so it must follow the CDB directly; another command
    // in between could replace it. Its own result is ignored.
    if (sense && senseLength > 0)
        JM_RequestSense(handle, sense, senseLength);
    return (result & 0xFF) == 0 ? 1 : 0;
}

int JM_RequestSense(uint32_t handle, uint8_t *buffer, int length)
{
    uint8_t cdb[12] = { 0x03 };
    put24(cdb + 2, uint32_t(length));
    return run(handle, cdb, 12, buffer, length, 1);
}

// The length field is a single byte, so @p length must stay within 255; 256 would be sent as 0.
int JM_Inquiry(uint32_t handle, uint8_t *buffer, int length)
{
    uint8_t cdb[12] = { 0x12 };
    cdb[4] = uint8_t(length);
    return run(handle, cdb, 12, buffer, length, 1);
}

int GetChipInfo(uint32_t handle, uint8_t *buffer, int length)
{
    const uint8_t cdb[12] = { 0xE0, 0xF4, 0xE7 };
    return run(handle, cdb, 12, buffer, length, 1);
}

int JM_GetChipInfo(uint32_t handle, uint8_t *buffer, int length)
{
    return GetChipInfo(handle, buffer, length);
}

// Length and register number go in high byte first: four bytes from 0x702B give DF 10 00 00 04 00
// 70 2B 00 00 00 FD.
int GetRegister(uint32_t handle, uint8_t *buffer, uint16_t reg, int length)
{
    uint8_t cdb[12] = { 0xDF, 0x10 };
    cdb[3] = uint8_t(length >> 8);
    cdb[4] = uint8_t(length);
    cdb[6] = uint8_t(reg >> 8);
    cdb[7] = uint8_t(reg);
    cdb[11] = 0xFD;
    return run(handle, cdb, 12, buffer, length, 1);
}

// Same command as GetRegister, but the count in the block is fixed at 1; @p length only sizes the
// transfer.
int JM_GetASICVer_583(uint32_t handle, uint16_t reg, uint8_t *buffer, int length)
{
    uint8_t cdb[12] = { 0xDF, 0x10 };
    cdb[4] = 0x01;
    cdb[6] = uint8_t(reg >> 8);
    cdb[7] = uint8_t(reg);
    cdb[11] = 0xFD;
    return run(handle, cdb, 12, buffer, length, 1);
}

int SerialFlashType(uint32_t handle, uint8_t *buffer, int length)
{
    uint8_t cdb[12] = { 0xFF, 0x04, 0x23 };
    cdb[3] = uint8_t(length);
    return run(handle, cdb, 12, buffer, length, 1);
}

int JM_ChipReset539(uint32_t handle)
{
    const uint8_t cdb[12] = { 0xFF, 0x04, 0x26, 0x4A, 0x4D };
    return run(handle, cdb, 12, nullptr, 0, 2);
}

// Length sits in bytes 2 to 4 and address in bytes 8 to 10: 512 bytes at 0x1D000 give DF 10 00 02
// 00 00 00 00 01 D0 00 FA.
int JM_GetNVRAM_356(uint32_t handle, uint32_t address, uint8_t *buffer, int length)
{
    uint8_t cdb[12] = { 0xDF, 0x10 };
    put24(cdb + 2, uint32_t(length));
    put24(cdb + 8, address);
    cdb[11] = 0xFA;
    return run(handle, cdb, 12, buffer, length, 1);
}

// Only bits 0 to 2 and bit 7 of @p control reach the chip. The cast drops const because run takes
// one pointer type for both directions; direction 2 marks the buffer as a source.
int JM_SetNVRAM_356(uint32_t handle, uint32_t address, const uint8_t *buffer, int length, uint8_t control)
{
    uint8_t cdb[12] = { 0xDF };
    cdb[1] = uint8_t(control & 0x87);
    put24(cdb + 2, uint32_t(length));
    put24(cdb + 8, address);
    cdb[11] = 0xFB;
    return run(handle, cdb, 12, const_cast<uint8_t *>(buffer), length, 2);
}

int JM_ReadBuffer(uint32_t handle, uint8_t mode, uint8_t bufferId, uint32_t offset, uint8_t *buffer,
                  int length)
{
    uint8_t cdb[10] = { 0x3C, mode, bufferId };
    put24(cdb + 3, offset);
    put24(cdb + 6, uint32_t(length));
    int ok = run(handle, cdb, 10, buffer, length, 1);
    // A bridge still starting its loader answers "becoming ready": ask again at once.
    for (int repeat = 0; !ok && repeat < kRetries; ++repeat) {
        uint8_t sense[18] = {};
        JM_RequestSense(handle, sense, sizeof sense);
        // Goes on only for sense key 2 with code 04/01; another error ends the loop and the
        // failure is returned. With the first try, at most 31 reads are sent.
        if ((sense[2] & 0x0F) != 2 || sense[12] != 0x04 || sense[13] != 0x01)
            break;
        ok = run(handle, cdb, 10, buffer, length, 1);
    }
    return ok;
}

int JM_WriteBuffer(uint32_t handle, uint8_t bufferId, uint8_t mode, const uint8_t *buffer, uint32_t offset,
                   int length)
{
    uint8_t cdb[10] = { 0x3B, mode };
    // Mode 0x0F leaves bytes 2 to 9 at zero, so buffer id, offset and length are not sent in the
    // block.
    if (mode != 0x0F) {
        cdb[2] = bufferId;
        put24(cdb + 3, offset);
        put24(cdb + 6, uint32_t(length));
    }
    int ok = 0;
    // Unlike JM_ReadBuffer, a failed write is repeated without looking at the sense, up to 31
    // attempts in all.
    for (int attempt = 0; !ok && attempt <= kRetries; ++attempt)
        ok = run(handle, cdb, 10, const_cast<uint8_t *>(buffer), length, 2);
    return ok;
}

// Tests bit 4 of the first register byte. A failed register read also gives 0, the same answer as
// a clear bit.
int Is576BNewBonding(uint32_t handle)
{
    uint8_t value[4] = {};
    return GetRegister(handle, value, 0x702B, 4) && (value[0] & 0x10) ? 1 : 0;
}

int GetChipType(uint32_t handle)
{
    uint8_t info[16] = {};
    if (!GetChipInfo(handle, info, sizeof info))
        return JM_CHIP_OTHER;
    // The text test comes first because chips that report "580" are split further: up to '1' in
    // byte 11 is a JMS580, and above that the bonding bit decides between JMS576B and JMS580B.
    if (std::memcmp(info + 8, "580", 3) == 0) {
        if (info[11] <= '1')
            return JM_CHIP_JMS580;
        return Is576BNewBonding(handle) ? JM_CHIP_JMS576B : JM_CHIP_JMS580B;
    }
    // Bytes 4 and 5 hold the chip number as hex digits, 05 76 for a JMS576. Revision 2 needs both
    // byte 7 at 1 and '2' in byte 11; otherwise the chip counts as a plain JMS576.
    if (info[4] == 0x05 && info[5] == 0x76)
        return (info[7] == 1 && info[11] == '2') ? JM_CHIP_JMS576_REV2 : JM_CHIP_JMS576;
    if (info[4] == 0x05 && info[5] == 0x79)
        return JM_CHIP_JMS579;
    if (info[4] == 0x05 && info[5] == 0x83)
        return JM_CHIP_JMS583;
    return JM_CHIP_OTHER;
}

int GetJMChipType(uint32_t handle, int *out)
{
    // 4 stays for JMS579, JMS583 and a chip that could not be read, so callers must look at @p out
    // rather than at the return value.
    int coarse = 4;
    switch (GetChipType(handle)) {
    case JM_CHIP_JMS576:
    case JM_CHIP_JMS576_REV2:
        coarse = 0;
        break;
    case JM_CHIP_JMS580:
        coarse = 1;
        break;
    case JM_CHIP_JMS580B:
        coarse = 2;
        break;
    case JM_CHIP_JMS576B:
        coarse = 3;
        break;
    default:
        break;
    }
    if (out)
        *out = coarse;
    return 1;
}

int JMOpenConnection(uint32_t handle)
{
    return openConnection(handle) == 0 ? 1 : 0;
}

int JMCloseConnection(uint32_t handle)
{
    return closeConnection(handle) == 0 ? 1 : 0;
}

int JMChipNodeAccess(uint32_t handle)
{
    return zelkUsbScsiNodeAccess(handle);
}

int JMS5xxGetDeviceList(uint32_t *handles, int *count)
{
    uint32_t local[256] = {};
    int reported = 0;
    if (count)
        *count = 0;
    if (getDeviceList(local, &reported) != 0)
        return 0;
    int n = 0;
    // A zero entry is skipped rather than taken as the end, so all 256 slots are looked at and the
    // handles come out packed in their order.
    for (uint32_t handle : local) {
        if (handle != 0 && handles)
            handles[n++] = handle;
    }
    if (count)
        *count = n;
    return 1;
}

int JMS5xxGetFWVer(uint32_t handle, uint8_t *out, int length, int *loaderNeeded)
{
    uint8_t info[16] = {};
    if (!GetChipInfo(handle, info, sizeof info))
        return 0;
    // Clamped to 0..4, since the version is the last four of the 16 information bytes.
    const int n = length < 0 ? 0 : (length > 4 ? 4 : length);
    if (out && n > 0)
        std::memcpy(out, info + 12, size_t(n));
    int needed = 0;
    // Also takes 05 80, although the name mentions only two chips.
    const bool chip579or583 = info[4] == 0x05 && (info[5] == 0x79 || info[5] == 0x83 || info[5] == 0x80);
    if (chip579or583 && info[6] == 0)
        needed = 1;
    if (info[4] == 0x05 && info[5] == 0x76) {
        if (info[11] == '1' && info[6] == 0)
            needed = 1;
        if (info[11] == '2' && info[7] == 0xFF)
            needed = 1;
    }
    if (loaderNeeded)
        *loaderNeeded = needed;
    return 1;
}

// A JMS583 also gets 0 here, which makes SetSN refuse it.
uint32_t JMNvramBase(int chipType)
{
    switch (chipType) {
    case JM_CHIP_JMS576:
    case JM_CHIP_JMS576_REV2:
    case JM_CHIP_JMS579:
        return 0xD000;
    case JM_CHIP_JMS580:
    case JM_CHIP_JMS580B:
    case JM_CHIP_JMS576B:
        return 0x11000;
    default:
        return 0;
    }
}

int GetSN(uint32_t handle, char *serial)
{
    const int type = GetChipType(handle);
    uint8_t block[kNvramBlock] = {};
    int result = 0;
    if (type == JM_CHIP_JMS576) {
        result = JM_GetNVRAM_356(handle, 0xD000, block, kNvramBlock);
    } else if (type == JM_CHIP_JMS576_REV2 || type == JM_CHIP_JMS579) {
        // These two types have a second bank 0x10000 higher, tried only when the first read fails.
        result = JM_GetNVRAM_356(handle, 0xD000, block, kNvramBlock);
        if (!result)
            result = JM_GetNVRAM_356(handle, 0x1D000, block, kNvramBlock);
    } else if (type == JM_CHIP_JMS580 || type == JM_CHIP_JMS580B || type == JM_CHIP_JMS576B) {
        result = JM_GetNVRAM_356(handle, 0x11000, block, kNvramBlock);
    }
    // Copies exactly 30 bytes and adds no terminator, so the caller needs room for one more and
    // must set it. After a failed read the start of the block is copied instead.
    if (serial)
        std::memcpy(serial, result ? block + kSerialOffset : block, kSerialMax);
    return result;
}

int SetSN(uint32_t handle, char *serial)
{
    if (!serial)
        return 0;
    // The chip type is fetched before the digits are checked, but nothing is written until the
    // serial, type and bank have all been accepted. Text beyond 30 characters is ignored.
    const int type = GetChipType(handle);
    const int length = int(strnlen(serial, kSerialMax));
    for (int i = 0; i < length; ++i) {
        if (serial[i] >= 'a' && serial[i] <= 'f')
            serial[i] = char(serial[i] - 'a' + 'A');
        const char c = serial[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return 0;
    }
    const uint32_t base = JMNvramBase(type);
    if (base == 0)
        return 0;
    uint8_t info[16] = {};
    if (!GetChipInfo(handle, info, sizeof info))
        return 0;
    const bool second = type == JM_CHIP_JMS576_REV2;
    // Byte 7 selects the bank the current block is read from. With 1, a JMS579 or JMS576 type is
    // read at 0xD000 + 0x10000 = 0x1D000, while the 580 group stays at 0x11000.
    uint32_t readFrom;
    if (info[7] == 0 || info[7] == 2)
        readFrom = base;
    else if (info[7] == 1)
        readFrom = (type == JM_CHIP_JMS580 || type == JM_CHIP_JMS580B || type == JM_CHIP_JMS576B)
            ? base
            : base + 0x10000;
    else
        return 0; // no known bank: nothing is written, and that is a failure
    uint8_t block[kNvramBlock] = {};
    // The whole block is read first because it is written back whole: the bytes around the serial
    // must survive.
    int result = JM_GetNVRAM_356(handle, readFrom, block, kNvramBlock);
    if (!result)
        return 0;
    // Twelve digits store 26 here. Clearing 32 bytes before the copy removes the tail of a longer
    // earlier serial.
    block[kSerialLengthOffset] = uint8_t(2 * length + 2);
    std::memset(block + kSerialOffset, 0, 32);
    std::memcpy(block + kSerialOffset, serial, size_t(length));
    result = JM_SetNVRAM_356(handle, base, block, kNvramBlock, 1);
    // Revision 2 gets the same block in both banks, the second only once the first write
    // succeeded.
    if (result && second)
        result = JM_SetNVRAM_356(handle, base + 0x10000, block, kNvramBlock, 1);
    return result;
}

// Allocates @p alignment spare zeroed bytes so that MEMADDR_ALIGN can move the start up and still
// leave @p size bytes. The result itself is not aligned; keep it, as it is the pointer
// MEMALLOC_FREE needs.
void *MEMALLOC_ALIGN(size_t size, size_t alignment)
{
    return std::calloc(1, size + alignment);
}

void *MEMADDR_ALIGN(void *pointer, size_t alignment)
{
    if (!pointer || alignment == 0)
        return pointer;
    const uintptr_t p = reinterpret_cast<uintptr_t>(pointer);
    // Rounds up to the next multiple: 0x1010 with alignment 512 becomes 0x1200, and an aligned
    // address stays.
    return reinterpret_cast<void *>((p + alignment - 1) / alignment * alignment);
}

void MEMALLOC_FREE(void *pointer)
{
    std::free(pointer);
}

size_t STRLEN(const char *text)
{
    return text ? std::strlen(text) : 0;
}

char *STRCPY(char *to, const char *from)
{
    return std::strcpy(to, from);
}

} // extern "C"
