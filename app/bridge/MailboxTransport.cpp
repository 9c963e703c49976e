#include "MailboxTransport.h"

#include "Clock.h"
#include "ControllerConstants.h"
#include "QIPCRAIDHelper.h"

#include <atomic>
#include <cstring>

namespace MailboxTransport {

using namespace MailboxCodec;
using BridgeFirmware::kSectorSize;

namespace {

std::atomic<std::uint32_t> g_sequence { 1 };

int writeSector(int fd, unsigned char *data, int sector)
{
    return pIPCHelper ? pIPCHelper->writedev(fd, data, sector) : -1;
}

int readSector(int fd, unsigned char *data, int sector)
{
    return pIPCHelper ? pIPCHelper->readdev(fd, data, sector) : -1;
}

} // namespace

std::uint32_t currentSequence()
{
    return g_sequence.load();
}

std::uint32_t takeSequence()
{
    std::uint32_t current = g_sequence.load();
    while (!g_sequence.compare_exchange_weak(current, nextSequence(current))) { }
    return current;
}

void setSequence(std::uint32_t value)
{
    g_sequence.store(value);
}

bool isKnownSignature(std::uint32_t signature)
{
    for (std::uint32_t known : BridgeFirmware::kSignatures) {
        if (signature == known)
            return true;
    }
    return false;
}

void _Wait(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

int _ReadReturnData(int fd, int sector, std::uint32_t sequence, const unsigned char *command,
                    unsigned char *reply, int replyLength)
{
    if (replyLength > 0)
        std::memset(reply, 0, size_t(replyLength));
    unsigned char raw[kSectorSize];
    if (readSector(fd, raw, sector) != kSectorSize)
        return -1;
    return decodeReply(raw, sequence, command, reply) ? 0 : -1;
}

int queryCmd(int fd, int sector, std::uint32_t sequence, const unsigned char *command, int commandLength,
             unsigned char *reply, int replyLength, std::uint32_t signature)
{
    unsigned char out[kSectorSize];
    if (!_BuildCmdData(sequence, out, kSectorSize, command, commandLength, 0, signature))
        return -1;
    const bool noReply = command[0] == 3 && command[1] == 4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (writeSector(fd, out, sector) >= 0) {
            if (noReply)
                return 0;
            if (_ReadReturnData(fd, sector, sequence, command, reply, replyLength) == 0)
                return 0;
        }
        _Wait(kRetryPauseMs);
    }
    return -1;
}

int _InvokeCommand(int fd, int sector, const unsigned char *command, int commandLength, unsigned char *reply,
                   int replyLength, std::uint32_t *signatureSlot)
{
    if (!command || !reply || !signatureSlot || commandLength < 2)
        return -1;
    const std::uint32_t sequence = takeSequence();
    if (isKnownSignature(*signatureSlot))
        return queryCmd(fd, sector, sequence, command, commandLength, reply, replyLength, *signatureSlot);
    for (std::uint32_t signature : BridgeFirmware::kSignatures) {
        if (queryCmd(fd, sector, sequence, command, commandLength, reply, replyLength, signature) == 0) {
            *signatureSlot = signature;
            return 0;
        }
    }
    return -1;
}

int _WriteHandshakeSector(int fd, int sector, int type)
{
    unsigned char out[kSectorSize];
    buildHandshakeSector(type, out);
    return writeSector(fd, out, sector) < 0 ? -1 : 0;
}

bool writeHandshake(int fd, int sector)
{
    bool ok = true;
    for (int type : BridgeFirmware::kHandshakeOrder)
        ok = _WriteHandshakeSector(fd, sector, type) == 0 && ok;
    return ok;
}

} // namespace MailboxTransport
