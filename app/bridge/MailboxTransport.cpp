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

/// Writes @p command and reads the answered sector into @p answer in one request; see exchangedev.
int exchangeSector(int fd, const unsigned char *command, unsigned char *answer, int sector, int attempts,
                   int *attemptsUsed)
{
    *attemptsUsed = 0;
    return pIPCHelper ? pIPCHelper->exchangedev(fd, command, answer, sector, attempts, attemptsUsed) : -1;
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

bool isCommandSector(const unsigned char *raw)
{
    unsigned char plain[kSectorSize];
    _Scrambling(raw, plain, kSectorSize);
    return isKnownSignature(readLe32(plain)) && plain[11] == 0xFF
        && readLe32(plain + 508) == sectorCrc(plain);
}

void restoreKeptSector(int fd, const unsigned char *kept, int sector)
{
    if (!pIPCHelper || isCommandSector(kept))
        return;
    unsigned char copy[kSectorSize];
    std::memcpy(copy, kept, sizeof copy);
    pIPCHelper->writedev(fd, copy, sector);
}

void _Wait(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

int queryCmd(int fd, int sector, std::uint32_t sequence, const unsigned char *command, int commandLength,
             unsigned char *reply, int replyLength, std::uint32_t signature)
{
    unsigned char out[kSectorSize];
    if (!_BuildCmdData(sequence, out, kSectorSize, command, commandLength, 0, signature))
        return -1;
    if (command[0] == 3 && command[1] == 4) {
        // Nothing is read back, and a write that reports a failure may still have reached the
        // controller: the block is written once, and the caller reads the state back.
        return writeSector(fd, out, sector) >= 0 ? 0 : -1;
    }
    int attemptsLeft = kAttempts;
    while (attemptsLeft > 0) {
        if (replyLength > 0)
            std::memset(reply, 0, size_t(replyLength));
        unsigned char answer[kSectorSize];
        int used = 0;
        const bool answered = exchangeSector(fd, out, answer, sector, attemptsLeft, &used) == kSectorSize;
        if (answered && decodeReply(answer, sequence, command, reply))
            return 0;
        // The service has paused after each attempt it saw fail; an answer that fails its check
        // here, or an exchange that did not happen, is paused for here as one attempt.
        if (answered || used == 0) {
            _Wait(kRetryPauseMs);
            used = qMax(used, 1);
        }
        attemptsLeft -= used;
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
