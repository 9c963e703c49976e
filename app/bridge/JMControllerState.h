#pragma once

#include "DeviceRecords.h"

#include <QMap>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <memory>

class JMSlotMapCache;

#pragma pack(push, 1)
/// Firmware versions of one bridge enclosure, filled by the firmware-information refresh.
struct _JM_FIRMWARE_INFO
{
    std::uint16_t versionWord;
    unsigned char imageLayout; ///< 1 one controller flash, 2 two, 0 unknown
    unsigned char chipVersion;
    std::uint32_t capabilities;
    std::uint32_t reserved;
    unsigned char identification[64];
    std::uint16_t buildWord;
    unsigned char bridgeInfo[12]; ///< bytes 4 to 7: the bridge firmware's version numbers
};
#pragma pack(pop)

#pragma pack(push, 1)
/// The live state of one bridge controller.
struct _JMCONTROLLER
{
    std::uint16_t number;
    char locationText[24];
    std::uint16_t usbVendorId;
    unsigned char raidMode;
    std::uint16_t raidModeValue;
    _JM_FIRMWARE_INFO firmware;
    _CONTROLLER_INFO info;
};
#pragma pack(pop)

/// One controller slot: where and how the controller of the slot is reached.
struct JMControllerSlot
{
    std::uint32_t sector = 0; ///< mailbox sector, 0 when none
    QString devicePath; ///< rooted raw device ("/dev/sdb" in the product)
    std::uint16_t productId = 0;
    std::uint32_t signature = 0; ///< remembered signature (or the vendor id while identified only)
    QString deviceId; ///< at most 20 characters
    int diskNumber = 0;
    QString locationText;
    /// The enclosure's slot map as the last snapshot read it; made by the first snapshot.
    std::shared_ptr<JMSlotMapCache> slotMaps;
};

/// The controller number a slot gives out (10 + slot) and whether it is taken.
struct JMNumberRecord
{
    bool inUse = false;
    std::uint16_t number = 0;
};

/// RAID parameters of one RAID slot as the first discovery saw them.
struct JMInitialRaidParams
{
    unsigned char priority = 0;
    std::uint16_t word = 0;
    unsigned char bytes[8] = {};
};

/**
 * The module state that every bridge operation shares. Discovery holds the module
 * lock for writing; every other operation holds it for reading and then its
 * controller's lock around the whole operation, mailbox and bridge commands alike.
 */
namespace JMBridgeState {

constexpr int kSlots = 4;
constexpr int kFirstNumber = 10;
constexpr int kDeviceIdChars = 20;
/// How long a caller waits for a controller another thread is using.
constexpr int kControllerWaitMs = 60000;

extern JMControllerSlot g_slots[kSlots];
extern JMNumberRecord g_numbers[kSlots];
extern _JMCONTROLLER g_JMControllers[kSlots];
extern int g_discoveryCount;
extern int g_controllerCount;
extern bool g_configuring;
extern QString g_configuringId;

QReadWriteLock &moduleLock();
QMutex &controllerLock(int slot);
/*
 * A slot's record (`g_JMControllers[slot]`: its disks and groups, its firmware) is written by a
 * rescan, change detection, eject and a firmware refresh, each holding the slot's controller lock,
 * and read by the disk-type, space, planning and firmware questions, which do not hold it: the
 * controller lock is held across whole operations (a RAID configuration's 10 s wait, a firmware
 * flash) that a page's question must not wait for. Writers change the record, and readers copy it,
 * under the slot's record lock, a leaf; discovery puts every slot's record in place the same way.
 */
QMutex &recordLock(int slot);
/// A copy of slot @p slot's record of disks and groups, taken under its record lock.
_CONTROLLER_INFO controllerInfo(int slot);
_JM_FIRMWARE_INFO firmwareInfo(int slot);
void setFirmwareInfo(int slot, const _JM_FIRMWARE_INFO &firmware);
void setControllerRecords(const _JMCONTROLLER (&records)[kSlots]);

/*
 * The last record and the initial RAID parameters of each enclosure, by enclosure id. The
 * operations of two enclosures change them at once, each holding the module lock only for
 * reading, so each call below takes the maps' own mutex, a leaf never held across a command
 * to a device.
 */
/// Forgets every enclosure's record (the first discovery).
void clearControllerRecords();
/// Keeps @p record as enclosure @p id's, unless @p keepKnown (a change is pending) on an enclosure
/// already known: then only its number is taken, so that the change is still found. True when the
/// known record stays.
bool registerController(const QString &id, const _JMCONTROLLER &record, bool keepKnown);
/// Puts @p fresh in place of enclosure @p id's record and gives the one it replaced in
/// @p previous. False, and nothing changed, when the enclosure is not known under fresh's number.
bool replaceControllerRecord(const QString &id, const _JMCONTROLLER &fresh, _JMCONTROLLER *previous);
/// Enclosure @p id's kept record was read anew by a rescan that did not tell it: its next poll looks
/// at it, whatever its notifications say, until a look replaces the record.
void markLookDue(const QString &id);
bool isLookDue(const QString &id);
/// What the window was last shown of enclosure @p id's disks and groups: the record a discovery
/// handed out, or a look put in place (replaceControllerRecord). False when none was.
bool lastShown(const QString &id, _CONTROLLER_INFO *shown);
void setLastShown(const QString &id, const _CONTROLLER_INFO &shown);
/// The ids of the enclosures with a record.
QStringList controllerRecordIds();
/// Enclosure @p id's RAID parameters per RAID slot, empty when none are kept.
QVector<JMInitialRaidParams> initialRaidParams(const QString &id);
void setInitialRaidParams(const QString &id, const QVector<JMInitialRaidParams> &params);
/// Keeps @p params unless the enclosure has some already.
void keepInitialRaidParams(const QString &id, const QVector<JMInitialRaidParams> &params);

/**
 * Whether the enclosure left the host: its bridge is gone from USB location @p locationText. One of
 * its disks, even the one its mailbox goes through, can leave on its own, so only where the location
 * is unknown is the enclosure taken to have left with the disk node @p diskPath (none: not left).
 */
bool leftHost(const QString &locationText, const QString &diskPath);

/// Restores the state of a fresh process (tests).
void resetForTests();

} // namespace JMBridgeState

/**
 * Holds the module lock for reading and the controller's lock for one whole
 * operation. ok() is false when the controller stayed busy for the bounded wait.
 */
class JMControllerAccess
{
public:
    explicit JMControllerAccess(int slot);
    ~JMControllerAccess();
    JMControllerAccess(const JMControllerAccess &) = delete;
    JMControllerAccess &operator=(const JMControllerAccess &) = delete;
    bool ok() const { return m_locked; }

private:
    int m_slot;
    bool m_locked = false;
};

/// Opens a raw device through the service and closes it when it goes out of scope.
class JMRawDevice
{
public:
    JMRawDevice() = default;
    ~JMRawDevice() { close(); }
    JMRawDevice(const JMRawDevice &) = delete;
    JMRawDevice &operator=(const JMRawDevice &) = delete;

    /// Up to @p tries opens, @p pauseMs apart; @p failLine (path, errno) logged after each failure. The
    /// service is asked only while the host lists the disk (its node is there); ENOENT otherwise.
    bool open(const QString &path, int tries = 1, int pauseMs = 0, const char *failLine = nullptr);
    void close();
    int fd() const { return m_fd; }
    int lastError() const { return m_error; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    int m_error = 0;
};
