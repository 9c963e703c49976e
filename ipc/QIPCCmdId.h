#pragma once

#include <QtGlobal>

/// Command codes shared by halvdesk and halvdeskService. The family of a code is
/// given by its bits (see qipcCommandFamily), the operation by the code itself.
enum QIPCCmdId : quint32 {
    QIPC_CMD_ECHO = 0x00000001,
    QIPC_CMD_QUIT = 0x00000002,
    QIPC_CMD_DISK_INFORMATION = 0x00000100,
    QIPC_CMD_HOST_NOOP = 0x00000600,
    QIPC_CMD_ADD_ROUTE = 0x00000800,
    QIPC_CMD_ARP_DELETE = 0x00000900,
    QIPC_CMD_RAID_OPEN = 0x00100000,
    QIPC_CMD_RAID_CLOSE = 0x00110000,
    QIPC_CMD_RAID_READ = 0x00120000,
    QIPC_CMD_RAID_WRITE = 0x00130000,
    QIPC_CMD_RAID_CLOSE_ALL = 0x00160000,
    /// Re-probe of a whole disk the service opened: SCSI rescan, then the partition table again.
    QIPC_CMD_RAID_REPROBE = 0x00170000,
    /// A command sector written and the reply read back in place on one open device, with the
    /// mailbox retry rule run by the service (see QIPC_EXCHANGE_*): one round trip per command.
    QIPC_CMD_RAID_EXCHANGE = 0x00180000,
};

/// Identifier of a node that is not (or no longer) tied to a request.
constexpr quint32 QIPC_INVALID_ID = 0xFFFFFFFFu;

/// Bytes in one raw sector exchanged by the raw-device commands.
constexpr int QIPC_SECTOR_SIZE = 512;

/// Attempts of one sector exchange at most, and the pause after each failed attempt. An attempt
/// fails when the write fails, the read is not whole, or the sector reads back as written (the
/// controller has not answered); the requester may count further failures of its own.
constexpr int QIPC_EXCHANGE_MAX_ATTEMPTS = 3;
constexpr int QIPC_EXCHANGE_RETRY_PAUSE_MS = 200;

/// The only open flags the application sends: read-write with a shared lock.
constexpr int QIPC_OPEN_FLAGS_RDWR_SHARED = 18;

enum class QIPCCommandFamily { System, Host, RawDevice, None };

/// Family of @p code, tested in the order system, host, raw device.
constexpr QIPCCommandFamily qipcCommandFamily(quint32 code)
{
    if (code <= 0xFFu)
        return QIPCCommandFamily::System;
    if ((code & 0xFFFF00FFu) == 0)
        return QIPCCommandFamily::Host;
    if ((code & 0xFF00FFFFu) == 0)
        return QIPCCommandFamily::RawDevice;
    return QIPCCommandFamily::None;
}
