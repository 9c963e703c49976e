#pragma once

#include <cstdint>

/// The mailbox commands that read a controller's state, each through _InvokeCommand.
namespace JMCommands {

constexpr int kChipInfoLength = 500;
constexpr int kAllSataLength = 400;
constexpr int kSataPortLength = 388;
constexpr int kRaidPortLength = 420;
constexpr int kRaidModeLength = 251;
constexpr int kFisLength = 480;

// Offsets in the chip information.
constexpr int kNotificationOffset = 484;
constexpr int kControllerNumberOffset = 494;

bool _GetChipInfo(int fd, int sector, std::uint32_t *signature, unsigned char *out);
bool _GetAllSataInfo(int fd, int sector, std::uint32_t *signature, unsigned char *out);
bool _GetSataPortInfo(int fd, int sector, std::uint32_t *signature, unsigned char port, unsigned char *out);
bool _GetRaidPortInfo(int fd, int sector, std::uint32_t *signature, unsigned char slot, unsigned char *out);
bool _GetRaidModeFromVendorSettings(int fd, int sector, std::uint32_t *signature, unsigned char *out);
/// ATA command through the controller to disk slot @p port; @p buffer: 480 bytes, replaced by the reply.
bool _SentFisCmd(int fd, int sector, unsigned char *buffer, unsigned char port, std::uint32_t *signature);
/// 1/2: gives the controller its number (the reply must carry a non-zero word at offset 506).
bool assignNumber(int fd, int sector, std::uint32_t *signature, std::uint16_t number);
/// 1/3: acknowledges the notification bytes of @p mask (10 bytes).
bool acknowledge(int fd, int sector, std::uint32_t *signature, const unsigned char *mask);
/// Any command with a 500-byte reply buffer; false on failure.
bool invoke(int fd, int sector, std::uint32_t *signature, const unsigned char *command, int length,
            unsigned char *reply512);

} // namespace JMCommands
