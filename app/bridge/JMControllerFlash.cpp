/*
 * Drives the controller's serial flashes with 480-byte records carried by mailbox command 4/1.
 * Each flash operation fills a record through request(), adds length, address or data where
 * needed, and lets _SentSpiConfig() exchange it for the controller's answer. Erase and write calls
 * return once the command is answered, so a caller follows them with busyWait() to learn when the
 * flash's busy bit has dropped.
 */
#include "JMControllerFlash.h"

#include "JMCommands.h"
#include "Logger.h"
#include "MailboxTransport.h"

#include <cstring>

namespace JMControllerFlash {

namespace {

// Clears the whole record before filling the header, so fields an operation does not set, such as
// the address at 12 or the data at 16, go out as zero. Byte 6 is set only together with the write
// flag in byte 4.
void request(unsigned char *record, unsigned char cls, unsigned char variant, unsigned char opcode, int flash,
             bool writeEnable)
{
    std::memset(record, 0, kRecordSize);
    record[0] = cls;
    record[1] = variant;
    record[2] = opcode;
    record[3] = static_cast<unsigned char>(flash);
    record[4] = writeEnable ? 1 : 0;
    record[6] = writeEnable ? 0x06 : 0;
}

} // namespace

// Exchanges the record in place: on success the answer overwrites the request, so callers read
// results from the same array. On failure the record still holds the request.
bool _SentSpiConfig(const Session &s, unsigned char *record)
{
    unsigned char command[2 + kRecordSize] = { 4, 1 };
    std::memcpy(command + 2, record, kRecordSize);
    unsigned char reply[512];
    if (!JMCommands::invoke(s.fd, s.sector, s.signature, command, sizeof command, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] _SentSpiConfig _InvokeCommand failed");
        return false;
    }
    std::memcpy(record, reply, kRecordSize);
    return true;
}

unsigned char _AccessChipCmd(const Session &s)
{
    const unsigned char command[6] = { 1, 4, 0, 0, 0xD7, 0xFC };
    unsigned char reply[512];
    if (!JMCommands::invoke(s.fd, s.sector, s.signature, command, sizeof command, reply)) {
        QCOMMON_LOG(Debug, "[RURIRer] _AccessChipCmd _InvokeCommand failed");
        return 127;
    }
    return reply[1];
}

void _FlashClearStatus(const Session &s, int flash)
{
    unsigned char record[kRecordSize];
    request(record, 0x31, 0x04, 0x01, flash, true);
    // Length 1 with the data byte at offset 16 left zero by request(): a single zero byte is sent.
    record[10] = 1;
    if (!_SentSpiConfig(s, record))
        QCOMMON_LOG(Debug, "[RURIRer] _FlashClearStatus _SentSpiConfig failed");
}

bool _FlashReadStatus(const Session &s, int flash, unsigned char *status)
{
    unsigned char record[kRecordSize];
    request(record, 0x31, 0x08, 0x05, flash, false);
    if (!_SentSpiConfig(s, record)) {
        QCOMMON_LOG(Debug, "[RURIRer] _FlashReadStatus _SentSpiConfig failed");
        return false;
    }
    *status = record[16];
    return true;
}

bool _FlashErase(const Session &s, int flash)
{
    unsigned char record[kRecordSize];
    request(record, 0x31, 0x00, 0xC7, flash, true);
    if (!_SentSpiConfig(s, record)) {
        QCOMMON_LOG(Debug, "[RURIRer] _FlashErase _SentSpiConfig failed");
        return false;
    }
    return true;
}

// Addresses flash 0 only, unlike the other operations, which take the flash as an argument.
bool _FlashSectorErase(const Session &s, std::uint32_t address)
{
    unsigned char record[kRecordSize];
    request(record, 0x31, 0x21, 0x20, 0, true);
    MailboxCodec::writeLe32(record + 12, address);
    return _SentSpiConfig(s, record);
}

bool _FlashWriteData(const Session &s, int flash, int length, std::uint32_t address,
                     const unsigned char *data)
{
    // Refused before a command is sent: 256 bytes pass, 0 and 257 do not. With data starting at
    // 16, the largest piece ends at 272, well inside the 480-byte record.
    if (length < 1 || length > kPiece)
        return false;
    unsigned char record[kRecordSize];
    request(record, 0x33, 0xE5, 0x02, flash, true);
    MailboxCodec::writeLe16(record + 10, std::uint16_t(length));
    MailboxCodec::writeLe32(record + 12, address);
    std::memcpy(record + 16, data, size_t(length));
    if (!_SentSpiConfig(s, record)) {
        QCOMMON_LOG(Debug, "[RURIRer] _FlashWriteData _SentSpiConfig failed");
        return false;
    }
    return true;
}

bool _FlashReadData(const Session &s, int flash, int length, std::uint32_t address, unsigned char *out)
{
    if (length < 1 || length > kPiece)
        return false;
    unsigned char record[kRecordSize];
    request(record, 0x33, 0xE9, 0x03, flash, false);
    MailboxCodec::writeLe16(record + 10, std::uint16_t(length));
    MailboxCodec::writeLe32(record + 12, address);
    if (!_SentSpiConfig(s, record)) {
        QCOMMON_LOG(Debug, "[RURIRer] _FlashReadData _SentSpiConfig failed");
        return false;
    }
    // The answer carries the data at offset 16, the same place a write puts it; the output is
    // touched only on success.
    std::memcpy(out, record + 16, size_t(length));
    return true;
}

Wait busyWait(const Session &s, int flash, int pauseMs)
{
    unsigned char status = 0;
    if (!_FlashReadStatus(s, flash, &status))
        return Wait::Ready; // an unanswered first read counts as not busy
    // Bit 0 is the busy bit. The count is checked before each pause, so a flash that stays busy
    // gets 1000 re-reads after the first read; with a 10 ms pause that is at least 10 seconds
    // before TimedOut.
    for (int reread = 0; status & 1; ++reread) {
        if (reread >= 1000)
            return Wait::TimedOut;
        MailboxTransport::_Wait(pauseMs);
        // Here the flash was already seen busy, so a failed read is reported instead of being
        // taken as ready.
        if (!_FlashReadStatus(s, flash, &status))
            return Wait::ReadFailed;
    }
    return Wait::Ready;
}

} // namespace JMControllerFlash
