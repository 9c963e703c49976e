#pragma once

#include "MailboxCodec.h"
#include "QIPCCmdId.h"

#include <cstdint>

/**
 * The mailbox transport: one command sector written to the controller's mailbox
 * sector and its reply read back in place, through the privileged service
 * (pIPCHelper). Every mailbox command of the program goes through _InvokeCommand.
 */
class jmrurirerman_mac_cmd
{
public:
    jmrurirerman_mac_cmd() = default;
};

namespace MailboxTransport {

/// Pause after each failed attempt. The service runs the same rule inside one sector exchange.
constexpr int kRetryPauseMs = QIPC_EXCHANGE_RETRY_PAUSE_MS;
constexpr int kAttempts = QIPC_EXCHANGE_MAX_ATTEMPTS;

/// The process-wide sequence counter's current value (1 at start).
std::uint32_t currentSequence();
/// Takes the current value and advances the counter, atomically.
std::uint32_t takeSequence();
/// Sets the counter (tests).
void setSequence(std::uint32_t value);

/**
 * One command with one signature, up to three attempts: 0 or -1. 3/4 succeeds once
 * written; nothing is read back for it. Every other command is written and read back in one
 * service request (the service retries while the sector stays unanswered); a reply that
 * fails its check takes the next attempt from here.
 */
int queryCmd(int fd, int sector, std::uint32_t sequence, const unsigned char *command, int commandLength,
             unsigned char *reply, int replyLength, std::uint32_t signature);
/**
 * The one path of every mailbox command: takes a sequence number from the counter,
 * sends with the remembered signature @p signatureSlot, or probes the three
 * signatures when none is remembered and remembers the one that answered.
 * @p reply must hold 500 bytes; @p replyLength bytes of it are cleared first.
 */
int _InvokeCommand(int fd, int sector, const unsigned char *command, int commandLength, unsigned char *reply,
                   int replyLength, std::uint32_t *signatureSlot);
/// Writes one handshake sector of @p type; 0, or -1 when the write failed.
int _WriteHandshakeSector(int fd, int sector, int type);
/// Writes the four handshake sectors in their order; false when any write failed.
bool writeHandshake(int fd, int sector);
/// True for one of the three signatures.
bool isKnownSignature(std::uint32_t signature);
/// True when @p raw (512 bytes as read from the disk) is a command sector for the controller.
bool isCommandSector(const unsigned char *raw);
/**
 * Writes back @p kept, what the mailbox sector held before a handshake armed it. A command left
 * there (a configuration block, which nothing answers in place) is not written back: the armed
 * controller would take it a second time.
 */
void restoreKeptSector(int fd, const unsigned char *kept, int sector);
/// Sleeps through the clock seam.
void _Wait(int ms);

} // namespace MailboxTransport
