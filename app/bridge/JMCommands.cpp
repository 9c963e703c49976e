/*
 * Builds the controller's mailbox commands as short byte strings, the first two bytes selecting
 * the command, and sends them through MailboxTransport::_InvokeCommand. The reading commands share
 * readInto(), which copies a fixed leading part of the 512-byte reply to the caller; the others go
 * through invoke() or keep their own reply buffer. The caller supplies the open device, the
 * mailbox sector and the signature, and this layer neither retries nor locks.
 */
#include "JMCommands.h"

#include "Logger.h"
#include "MailboxTransport.h"

#include <cstring>

namespace JMCommands {

namespace {

// Takes the reply into a local buffer first, so a failed command leaves the caller's buffer as it
// was. The kept length must not exceed 512; the largest one passed here is kChipInfoLength, 500.
bool readInto(int fd, int sector, std::uint32_t *signature, const unsigned char *command, int length,
              unsigned char *out, int kept, const char *failLine)
{
    unsigned char reply[512];
    // Cleared first, so that reply bytes the transport does not fill reach the caller as zero
    // instead of stack contents.
    std::memset(reply, 0, sizeof reply);
    if (MailboxTransport::_InvokeCommand(fd, sector, command, length, reply, sizeof reply, signature) != 0) {
        QCOMMON_LOG(Debug, "%s", failLine);
        return false;
    }
    std::memcpy(out, reply, size_t(kept));
    return true;
}

} // namespace

bool invoke(int fd, int sector, std::uint32_t *signature, const unsigned char *command, int length,
            unsigned char *reply512)
{
    // Unlike readInto(), this clears the caller's buffer before sending, so earlier contents are
    // lost even when the command fails. The buffer must hold 512 bytes.
    std::memset(reply512, 0, 512);
    return MailboxTransport::_InvokeCommand(fd, sector, command, length, reply512, 512, signature) == 0;
}

bool _GetChipInfo(int fd, int sector, std::uint32_t *signature, unsigned char *out)
{
    const unsigned char command[2] = { 1, 1 };
    return readInto(fd, sector, signature, command, 2, out, kChipInfoLength,
                    "[RURIRer] _GetChipInfo _InvokeCommand failed");
}

bool _GetAllSataInfo(int fd, int sector, std::uint32_t *signature, unsigned char *out)
{
    const unsigned char command[2] = { 2, 1 };
    return readInto(fd, sector, signature, command, 2, out, kAllSataLength,
                    "[RURIRer] _GetAllSataInfo _InvokeCommand failed");
}

bool _GetSataPortInfo(int fd, int sector, std::uint32_t *signature, unsigned char port, unsigned char *out)
{
    const unsigned char command[3] = { 2, 2, port };
    return readInto(fd, sector, signature, command, 3, out, kSataPortLength,
                    "[RURIRer] _GetSataPortInfo _InvokeCommand failed");
}

bool _GetRaidPortInfo(int fd, int sector, std::uint32_t *signature, unsigned char slot, unsigned char *out)
{
    const unsigned char command[3] = { 3, 2, slot };
    return readInto(fd, sector, signature, command, 3, out, kRaidPortLength,
                    "[RURIRer] _GetRaidPortInfo _InvokeCommand failed");
}

bool _GetRaidModeFromVendorSettings(int fd, int sector, std::uint32_t *signature, unsigned char *out)
{
    const unsigned char command[2] = { 6, 0x12 };
    return readInto(fd, sector, signature, command, 2, out, kRaidModeLength,
                    "[RURIRer] _GetRaidModeFromVendorSettings _InvokeCommand failed");
}

// The buffer serves both ways: its 480 bytes go out behind a 6-byte header, which makes the
// 486-byte command, and the first 480 reply bytes replace them. On failure it still holds the
// request.
bool _SentFisCmd(int fd, int sector, unsigned char *buffer, unsigned char port, std::uint32_t *signature)
{
    unsigned char command[486];
    command[0] = 2;
    command[1] = 3;
    command[2] = port;
    command[3] = 0x02;
    command[4] = 0x00;
    command[5] = 0xE0;
    std::memcpy(command + 6, buffer, kFisLength);
    unsigned char reply[512];
    std::memset(reply, 0, sizeof reply);
    if (MailboxTransport::_InvokeCommand(fd, sector, command, sizeof command, reply, sizeof reply, signature)
        != 0) {
        QCOMMON_LOG(Debug, "[RURIRer] _SentFisCmd _InvokeCommand failed");
        return false;
    }
    std::memcpy(buffer, reply, kFisLength);
    return true;
}

bool assignNumber(int fd, int sector, std::uint32_t *signature, std::uint16_t number)
{
    // The number travels low byte first: 10 is sent as 0A 00, and 0x0102 would be sent as 02 01.
    const unsigned char command[4]
        = { 1, 2, static_cast<unsigned char>(number & 0xFF), static_cast<unsigned char>(number >> 8) };
    unsigned char reply[512];
    return invoke(fd, sector, signature, command, 4, reply);
}

bool acknowledge(int fd, int sector, std::uint32_t *signature, const unsigned char *mask)
{
    // Two command bytes and the 10 mask bytes make up the 12 sent; the reply's content is dropped
    // and only success is reported.
    unsigned char command[12] = { 1, 3 };
    std::memcpy(command + 2, mask, 10);
    unsigned char reply[512];
    return invoke(fd, sector, signature, command, 12, reply);
}

} // namespace JMCommands
