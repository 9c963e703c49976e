#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

/// Levels of an event-log record.
enum RURIRER_EVENT_LEVEL : std::uint8_t {
    RURIRER_EVENT_INFORMATION = 0,
    RURIRER_EVENT_WARNING = 1,
    RURIRER_EVENT_ERROR = 2,
};

/**
 * One event-log record. The event writer fills it and the event store keeps it;
 * texts are never stored: the event-message catalogue words the record in the
 * language in force each time it is shown.
 */
struct _EVENTLOG_DATA
{
    QDateTime DateTime; ///< when the event happened
    std::uint8_t EventType = 0; ///< RURIRER_EVENT_LEVEL
    std::int32_t MsgID = 0; ///< event code: 1-118 from the devices, 119-125 the program's own
    std::uint8_t SlotID = 0; ///< 0-based disk slot; for code 53 the new resync priority
    std::uint8_t RAIDSlotID = 0; ///< the RAID group number as the user sees it
    QString RAIDName; ///< old firmware version, error bits, or "current:threshold"
    QString RAIDType; ///< RAID level name
    QString DiskName; ///< disk model, new firmware version or fan-mode text
    QString ControllerSN; ///< the enclosure's device id
    QString DeviceName; ///< the enclosure's display name
    std::int32_t threshold = 0; ///< degrees Celsius
    std::uint8_t ControllerID = 0; ///< the enclosure's index in the main window's table
    std::int32_t FanMode = 0; ///< 1 Auto, 2 High, 3 Low, 4 Medium
    std::int32_t ConnectionType = 0; ///< bus type: 1 USB, 4 Thunderbolt
    std::int32_t BadBlocks = 0;
    std::int32_t RepairedBlocks = 0;
};

Q_DECLARE_METATYPE(_EVENTLOG_DATA)
