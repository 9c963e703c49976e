#pragma once

// Shared device records of the application: the snapshot of one enclosure
// (_CONTROLLER_INFO with its disk-slot, RAID-slot and S.M.A.R.T. records), the
// records of single device operations, of the poller's reports, of enclosure
// health and settings, the firmware records and every shared enumeration.
//
// The plain records are packed and hold no pointers: a snapshot is copied whole
// with one byte copy between threads, into queued signals and into pages.
// Integers are in host byte order, capacities in 32 MiB units, temperatures in
// degrees Celsius, texts NUL-terminated in fixed-width 8-bit fields.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Enumerations (values as stored in the records and exchanged with managers)
// ---------------------------------------------------------------------------

enum RURIRER_RAIDTYPE : unsigned char {
    RURIRER_RAIDTYPE_RAID0 = 0,
    RURIRER_RAIDTYPE_RAID1 = 1,
    RURIRER_RAIDTYPE_JBOD = 2,
    RURIRER_RAIDTYPE_3 = 3, // accepted by the bridge capacity rule; no name is shown
    RURIRER_RAIDTYPE_4 = 4, // idem
    RURIRER_RAIDTYPE_RAID5 = 5,
    RURIRER_RAIDTYPE_RAID6 = 6,
    RURIRER_RAIDTYPE_RAID10 = 7,
    RURIRER_RAIDTYPE_RAID50 = 8,
    RURIRER_RAIDTYPE_RAID60 = 9,
    RURIRER_RAIDTYPE_SINGLE = 10,
    RURIRER_RAIDTYPE_UNKNOWN = 11,
};

enum RURIRER_DISKTYPE : int {
    RURIRER_DISKTYPE_NONE = 0,
    RURIRER_DISKTYPE_RAID_MEMBER = 3,
    RURIRER_DISKTYPE_ENCLOSURE_SPARE = 4,
    RURIRER_DISKTYPE_FREE = 5,
    RURIRER_DISKTYPE_DEDICATED_SPARE = 6,
};

enum RURIRER_CONTROLLERTYPE : int {
    RURIRER_CONTROLLERTYPE_UNKNOWN = 0,
    RURIRER_CONTROLLERTYPE_BRIDGE = 1, // JMRuriRerMan
    RURIRER_CONTROLLERTYPE_CONTROLLER = 3, // ZELKRuriRerMan
    RURIRER_CONTROLLERTYPE_JBOD = 4, // JBODRuriRerMan
};

enum RURIRER_BUS_TYPE : int {
    RURIRER_BUS_UNKNOWN = 0,
    RURIRER_BUS_USB = 1,
    RURIRER_BUS_SATA = 2,
    RURIRER_BUS_SAS = 3,
    RURIRER_BUS_THUNDERBOLT = 4,
    RURIRER_BUS_MULTIPLE_THUNDERBOLT = 5,
};

enum RURIRER_INTERFACE_TYPE : int {
    RURIRER_INTERFACE_UNKNOWN = 0,
    RURIRER_INTERFACE_PATA = 1,
    RURIRER_INTERFACE_SATA = 2,
    RURIRER_INTERFACE_USB = 3,
    RURIRER_INTERFACE_IEEE1394 = 4,
    RURIRER_INTERFACE_SCSI = 5,
    RURIRER_INTERFACE_NVME = 6,
    RURIRER_INTERFACE_SAS = 7,
};

enum RURIRER_VENDOR_PRODUCT : int {
    RURIRER_VENDOR_PRODUCT_UNKNOWN = 0,
    RURIRER_VENDOR_PRODUCT_VENDOR_SSD = 1, // SSD whose model text begins with "KV"
    RURIRER_VENDOR_PRODUCT_SSD = 2,
    RURIRER_VENDOR_PRODUCT_HDD = 3,
};

enum RURIRER_FAN_MODE : std::int32_t {
    RURIRER_FAN_MODE_NONE = 0,
    RURIRER_FAN_MODE_AUTO = 1,
    RURIRER_FAN_MODE_HIGH = 2,
    RURIRER_FAN_MODE_LOW = 3,
    RURIRER_FAN_MODE_MEDIUM = 4,
};

enum RURIRER_INIT_STATE : int {
    RURIRER_INIT_STATE_READY = 0,
    RURIRER_INIT_STATE_NOT_INITIALISED = 1,
    RURIRER_INIT_STATE_INITIALISING = 2,
};

enum RURIRER_REGION : int {
    RURIRER_REGION_NONE = 0,
    RURIRER_REGION_GLOBAL = 1,
    RURIRER_REGION_CHINA = 2,
};

// Product kinds of the bridge-chip serial-number operations (1, 2, 3, 7, 8, 9 accepted).
enum RURIRER_PRODUCTTYPE : int {
    RURIRER_PRODUCTTYPE_NONE = 0,
    RURIRER_PRODUCTTYPE_1 = 1,
    RURIRER_PRODUCTTYPE_2 = 2,
    RURIRER_PRODUCTTYPE_3 = 3,
    RURIRER_PRODUCTTYPE_7 = 7,
    RURIRER_PRODUCTTYPE_8 = 8,
    RURIRER_PRODUCTTYPE_9 = 9,
};

enum RURIRER_FWUPDATETYPE : int {
    RURIRER_FWUPDATE_NONE = 0,
    RURIRER_FWUPDATE_JMB393 = 1,
    RURIRER_FWUPDATE_JMS562 = 2,
    RURIRER_FWUPDATE_JMS576 = 3,
    RURIRER_FWUPDATE_JMS576B = 4,
    RURIRER_FWUPDATE_JMS580 = 5,
    RURIRER_FWUPDATE_JMS580B = 6,
    RURIRER_FWUPDATE_CONTROLLER_IMAGE = 7,
};

enum _FW_FILE_TYPE_ : int {
    FW_FILE_PACKAGE = 0,
    FW_FILE_JMB393 = 1,
    FW_FILE_JMS576 = 2,
    FW_FILE_JMS562 = 3,
    FW_FILE_JMS580 = 4,
    FW_FILE_CONTROLLER_IMAGE = 5,
    FW_FILE_JMS576B = 6,
    FW_FILE_JMS580B = 7,
};

enum PROGRESSMSGTYPE : int {
    PROGRESSMSG_FIRMWARE_UPDATE = 0,
    PROGRESSMSG_REMOVE_RAID = 1,
    PROGRESSMSG_CREATE_RAID = 2,
    PROGRESSMSG_INIT_DEVICE = 3,
    PROGRESSMSG_RESTORE_STORAGE = 4,
};

enum DISK_STATUS_ICON : int {
    DISK_STATUS_ICON_NO_DISK = 0,
    DISK_STATUS_ICON_NORMAL = 1,
    DISK_STATUS_ICON_WARNING = 2,
    DISK_STATUS_ICON_ERROR = 3,
    DISK_STATUS_ICON_SCANNING = 4,
    DISK_STATUS_ICON_SECOND_ACTIVITY = 5,
};

enum STORAGE_TYPE : int {
    STORAGE_TYPE_RAID = 1, // the index is a RAID index
    STORAGE_TYPE_DISK = 2, // the index is a disk slot
};

enum BUZZER_STATUS : int {
    BUZZER_SILENT = 0,
    BUZZER_SOUNDING = 1,
};

enum LED_STATUS : int {
    LED_OFF = 0,
    LED_LOCATE_1 = 1,
    LED_LOCATE_2 = 2,
};

enum SSDTRIM_STATUS : int {
    SSDTRIM_DISABLED = 0,
    SSDTRIM_ENABLED = 1,
    SSDTRIM_NOT_SUPPORTED = 2,
};

enum RAID_MODE : int {
    RAID_MODE_NOT_READ = 0,
    RAID_MODE_SOFTWARE = 1, // the mode switch lets this application configure RAID
    RAID_MODE_HARDWARE = 2, // the switch sets the RAID mode
};

// Sizes and limits shared by the records.
namespace RuriRer {
constexpr int kDiskSlots = 8;
constexpr int kRaidSlots = 8;
constexpr int kRaidMembers = 8;
constexpr int kRaidDiskEntries = 9;
constexpr int kSmartAttributes = 30;
constexpr int kVolumeEntries = 26;
constexpr int kVolumeNameBytes = 32;
constexpr int kMaxEnclosures = 12;
constexpr int kMaxEventsPerEnclosure = 10;
constexpr int kDeviceIdBytes = 65;
constexpr int kEventDeviceIdBytes = 64;
} // namespace RuriRer

#pragma pack(push, 1)

// ---------------------------------------------------------------------------
// Snapshot records
// ---------------------------------------------------------------------------

/// One disk slot of an enclosure.
struct _SATA_PORT
{
    char model[41];
    char serial[21];
    char firmware[9];
    unsigned char portFlag;
    unsigned char portInfo;
    std::uint32_t capacity;
    std::uint16_t portWord;
    unsigned char state; // 0 empty; 1 present, not in a group; 2 in a group; 4 present
    unsigned char linkSpeed;
    unsigned char activity; // bit 0: bad-block scan runs; bit 1: second activity
    unsigned char role; // 3 spare
    unsigned char raidIndex;
    unsigned char memberPosition;
    unsigned char portBytes[3];
    char ownerName[41];
    char ownerSerial[21];
    char secondOwnerName[41];
    char secondOwnerSerial[21];
    std::uint32_t ownerValue;
    std::uint32_t ownerCapacity;
    std::uint32_t secondOwnerValue;
    std::uint32_t secondOwnerCapacity;
    unsigned char ownerFlag;
    unsigned char secondOwnerFlag;
    std::uint16_t errorBits;
    std::uint16_t smartWarning;
    std::int32_t hostDiskState; // 0 no volume, 1 recognised volume, 2 partitions only
    std::int32_t hostDiskNumber; // -1 when none
    std::uint64_t hostDiskUsed;
    std::int32_t mediaKind; // RURIRER_VENDOR_PRODUCT
    std::uint32_t temperature;
    std::int32_t interfaceType; // RURIRER_INTERFACE_TYPE
    std::int32_t powerOnHours;
    std::int32_t nandWrites;
    std::int32_t remainingLife; // above 100: unknown
    unsigned char lifeSupported;
    std::uint64_t hostWrites;
    std::int32_t scanProgress;
    std::uint64_t scanResult;
};

/// One member entry of a RAID slot.
struct _RAID_MEMBER
{
    unsigned char present;
    unsigned char memberByte;
    unsigned char memberKind;
    unsigned char port;
    std::uint32_t memberValue;
    std::uint32_t capacity;
};

/// One {port, spare} pair of a RAID slot's disk list.
struct _RAID_DISK
{
    unsigned char port;
    unsigned char spare;
};

/// One RAID slot of an enclosure.
struct _RAID_PORT
{
    char name[41];
    char serial[21];
    unsigned char raidFlag;
    unsigned char raidByte;
    std::uint32_t capacity;
    std::uint16_t raidWord;
    unsigned char valid;
    unsigned char status;
    unsigned char raidType; // RURIRER_RAIDTYPE
    unsigned char raidData[8];
    unsigned char raidBytes[2];
    std::uint32_t raidValue;
    unsigned char resyncPriority;
    std::uint16_t priorityWord;
    unsigned char memberCount;
    _RAID_MEMBER members[RuriRer::kRaidMembers];
    unsigned char diskCount;
    _RAID_DISK disks[RuriRer::kRaidDiskEntries];
    std::uint16_t slotWord; ///< controller enclosures: the enclosure's own number of the group (0: none)
    std::int32_t hostDiskState;
    std::int32_t hostDiskNumber;
    std::uint64_t hostDiskUsed;
    std::int32_t progress;
    std::int32_t overProvisioning;
    std::int32_t groupValue;
};

/// RAID status values of _RAID_PORT::status.
enum RURIRER_RAIDSTATUS : unsigned char {
    RURIRER_RAIDSTATUS_FAILED = 0,
    RURIRER_RAIDSTATUS_DEGRADED = 1,
    RURIRER_RAIDSTATUS_REBUILDING = 2,
    RURIRER_RAIDSTATUS_NORMAL = 3,
    RURIRER_RAIDSTATUS_EXPANDING = 4,
    RURIRER_RAIDSTATUS_BACKUP = 5,
    RURIRER_RAIDSTATUS_SCRUBBING = 7,
    RURIRER_RAIDSTATUS_STATE16 = 8,
    RURIRER_RAIDSTATUS_MIGRATING = 9,
    RURIRER_RAIDSTATUS_SYNCHRONIZING = 10,
    RURIRER_RAIDSTATUS_FAILED_OTHER = 11,
    /// The enclosure reports a state the program does not know (its value: RuriRer::unknownStatusValue):
    /// neither Normal nor Failed, and the group takes no change.
    RURIRER_RAIDSTATUS_UNKNOWN = 12,
};

/// One S.M.A.R.T. attribute entry; an entry whose id is 0 is empty.
struct _SMART_ATTRIBUTE
{
    unsigned char id;
    std::uint16_t flags;
    unsigned char current;
    unsigned char worst;
    unsigned char threshold;
    unsigned char raw[6]; // least significant byte first
};

/// The S.M.A.R.T. table of one disk.
struct _SMART_INFO
{
    _SMART_ATTRIBUTE attributes[RuriRer::kSmartAttributes];
};

/// The S.M.A.R.T. tables of the eight disk slots.
struct _DISK_SMART_INFO_TABLE
{
    _SMART_INFO disks[RuriRer::kDiskSlots];
};

/// Snapshot of one attached enclosure.
struct _CONTROLLER_INFO
{
    char deviceId[RuriRer::kDeviceIdBytes];
    _SATA_PORT sataPorts[RuriRer::kDiskSlots];
    _RAID_PORT raidPorts[RuriRer::kRaidSlots];
    std::uint16_t productId;
    char volumeNames[RuriRer::kVolumeEntries][RuriRer::kVolumeNameBytes];
    std::int32_t volumeCount;
    unsigned char raidHostDisks[RuriRer::kVolumeEntries];
    std::int32_t raidHostDiskCount;
    char firmwareVersion[20];
    char enclosureName[16];
    std::uint32_t capabilities;
    std::uint16_t bayCount;
    std::int32_t diskListStyle;
    std::int32_t enclosureKind;
    std::uint32_t healthMask;
    std::uint32_t diskPageFlags;
    std::uint32_t displayFlags;
    std::int32_t busType; // RURIRER_BUS_TYPE
    std::int32_t controllerType; // RURIRER_CONTROLLERTYPE
    char ipAddress[20];
    char macAddress[17];
    std::int32_t port;
    unsigned char initialised;
    std::int32_t smartPollingTime;
    _DISK_SMART_INFO_TABLE smart;
    unsigned char volumeMounted[RuriRer::kVolumeEntries];
    std::int32_t mountedCount;
};
typedef _CONTROLLER_INFO CONTROLLER_INFO;

// ---------------------------------------------------------------------------
// Operation records
// ---------------------------------------------------------------------------

/// One RAID group to create or remove, or the spare disks that go with it.
struct _RAID_VOLUME
{
    unsigned char raidType;
    unsigned char volumeFlag;
    std::uint32_t capacity;
    std::uint16_t createParameter;
    std::uint32_t capacityLeft; // controller enclosures: capacity after the reservations, full width
    char name[32];
    unsigned char diskCount;
    unsigned char diskKinds[8];
    unsigned char ports[8];
    std::uint32_t plannedCapacities[8];
    std::uint32_t diskCapacities[8];
    unsigned char diskOffsetFlags[8];
    std::uint32_t diskOffsets[8];
    std::uint64_t createValue;
    std::uint32_t overProvisioning;
    std::uint32_t overProvisioningMax;
    std::uint32_t reserved;
    unsigned char raidIndex;
    std::uint32_t limitCapacities[8];
    std::uint32_t plannerWord;
    unsigned char spareCount; // creation: the number of spare disks chosen with the group
};

/// A list of up to 8 disks; the count is the result of the call that fills it.
struct _DISK_SPACE
{
    unsigned char ports[8];
    unsigned char kinds[8];
    std::uint32_t capacities[8];
};

/// One spare change. Managers read port and action; the rest belongs to the
/// spare-disk dialog.
struct _SPARE_DISK_INFO
{
    unsigned char port;
    unsigned char action; // 1 assign, 2 remove
    unsigned char raidIndex;
    unsigned char diskType; // RURIRER_DISKTYPE
};

/// Copies of selected RAID slots, packed from the first entry, with their indexes.
struct _RURIRER_AVAIL_RAID_INFO
{
    _RAID_PORT raidPorts[RuriRer::kRaidSlots];
    unsigned char indexes[RuriRer::kRaidSlots];
};

/// The disks listed for one group of a removal.
struct _RAID_DELETE_DISKS
{
    char models[RuriRer::kRaidMembers][41];
    char serials[RuriRer::kRaidMembers][21];
    unsigned char ports[RuriRer::kRaidMembers];
    unsigned char memberBytes[RuriRer::kRaidMembers];
};

/// The RAID groups named in a removal; the first byte is the number of groups.
struct _RAID_DELETEINFO
{
    unsigned char count;
    char names[RuriRer::kRaidSlots][41];
    char serials[RuriRer::kRaidSlots][21];
    unsigned char raidIndexes[RuriRer::kRaidSlots];
    _RAID_DELETE_DISKS disks[RuriRer::kRaidSlots];
    unsigned char unused[64];
    unsigned char memberCounts[RuriRer::kRaidSlots]; // as the group recorded them
    unsigned char listedCounts[RuriRer::kRaidSlots]; // disks listed in `disks`
    unsigned char raidTypes[RuriRer::kRaidSlots];
};

/// One event found by a manager's controllerEvent.
struct _EVENT_TYPE
{
    std::int32_t code; // 1-118
    unsigned char raidIndex;
    unsigned char port;
    char deviceId[RuriRer::kEventDeviceIdBytes];
};

/// One enclosure's report in a poller notification.
struct _RURIRER_EVENTINFO
{
    _CONTROLLER_INFO info;
    _EVENT_TYPE events[RuriRer::kMaxEventsPerEnclosure];
    std::int32_t eventCount;
};
typedef _RURIRER_EVENTINFO RURIRER_EVENTINFO;

/// What a manager's getNotificationFlag found (zeroed by the manager first).
struct _NOTIFICATION_GROUP
{
    unsigned char group; // 0 nothing; 3 changed, collect no events; 9 controller enclosures; else collect
    unsigned char changeBits; // bridge enclosures: low six bits of the change byte
    unsigned char bridgeBytes[6];
    std::uint32_t bridgeValue;
};

/// Enclosure health, cached per enclosure by the facade.
struct _RURIRER_SYSTEM_INFO
{
    unsigned char valid;
    std::uint32_t faultBits;
    unsigned char temperature;
    std::int32_t fanSpeeds[3];
    std::int32_t cpuFanSpeed;
    RURIRER_FAN_MODE fanMode;
};

/// Enclosure limits, cached per enclosure by the facade.
struct _RURIRER_VENDOR_LIMITS
{
    unsigned char temperatureAlert;
    unsigned char temperatureUpper;
    unsigned char temperatureThird;
    unsigned char managerBytes[5];
    std::uint32_t managerValues[4];
};

/// The enclosure clock in local time; zone -1 keeps the enclosure's time zone.
struct _ENCLOSURE_INTERNAL_TIME
{
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
    std::int32_t zone;
};

/// The scrubbing schedule.
struct _RAID_SCRUBBING_TIME
{
    unsigned char enabled;
    std::int32_t frequency; // 0 weekly, 1 daily, 2 monthly
    std::int32_t monthDay; // -1 when not used
    std::int32_t weekDay; // 0 Sunday; -1 when not used
    std::int32_t hour;
    std::int32_t minute;
};

#pragma pack(pop)

// Layout checks: the packed sizes and offsets every producer and reader relies on.
static_assert(sizeof(_SATA_PORT) == 295, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, capacity) == 73, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, state) == 79, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, ownerName) == 88, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, errorBits) == 230, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, hostDiskUsed) == 242, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, temperature) == 254, "disk-slot record layout");
static_assert(offsetof(_SATA_PORT, scanResult) == 287, "disk-slot record layout");
static_assert(sizeof(_RAID_MEMBER) == 12, "RAID member layout");
static_assert(sizeof(_RAID_PORT) == 236, "RAID-slot record layout");
static_assert(offsetof(_RAID_PORT, valid) == 70, "RAID-slot record layout");
static_assert(offsetof(_RAID_PORT, members) == 91, "RAID-slot record layout");
static_assert(offsetof(_RAID_PORT, disks) == 188, "RAID-slot record layout");
static_assert(offsetof(_RAID_PORT, progress) == 224, "RAID-slot record layout");
static_assert(sizeof(_SMART_ATTRIBUTE) == 12, "S.M.A.R.T. entry layout");
static_assert(sizeof(_SMART_INFO) == 360, "S.M.A.R.T. table layout");
static_assert(sizeof(_DISK_SMART_INFO_TABLE) == 2880, "S.M.A.R.T. tables layout");
static_assert(offsetof(_CONTROLLER_INFO, sataPorts) == 65, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, raidPorts) == 2425, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, productId) == 4313, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, firmwareVersion) == 5181, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, enclosureName) == 5201, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, capabilities) == 5217, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, ipAddress) == 5251, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, smartPollingTime) == 5293, "snapshot layout");
static_assert(offsetof(_CONTROLLER_INFO, smart) == 5297, "snapshot layout");
static_assert(sizeof(_CONTROLLER_INFO) == 8207, "snapshot layout");
static_assert(sizeof(_EVENT_TYPE) == 70, "event record layout");
static_assert(sizeof(_RURIRER_EVENTINFO) == 8911, "event-info record layout");
static_assert(sizeof(_RURIRER_SYSTEM_INFO) == 26, "system-information record layout");
static_assert(sizeof(_ENCLOSURE_INTERNAL_TIME) == 28, "enclosure clock layout");
static_assert(sizeof(_RAID_SCRUBBING_TIME) == 21, "scrubbing schedule layout");

namespace RuriRer {
/// The leading part of a snapshot that an event poll refreshes: every field before `smart`.
constexpr std::size_t kSnapshotHeadBytes = offsetof(_CONTROLLER_INFO, smart);

/// A failed group: failed (0), or a controller enclosure's failed group (11).
constexpr bool isFailedStatus(unsigned char status)
{
    return status == RURIRER_RAIDSTATUS_FAILED || status == RURIRER_RAIDSTATUS_FAILED_OTHER;
}
/// The events that tell a group failed: from Normal or degraded (13, 15), while rebuilt (14, 16).
constexpr bool isGroupFailedEvent(int code)
{
    return code == 13 || code == 14 || code == 15 || code == 16;
}
/// A group running a task whose progress is reported: a rebuild, an expansion, a scrub, a migration or a
/// synchronisation (which is how a controller enclosure shows an expansion under way).
constexpr bool isTaskStatus(unsigned char status)
{
    return status == RURIRER_RAIDSTATUS_REBUILDING || status == RURIRER_RAIDSTATUS_EXPANDING
        || status == RURIRER_RAIDSTATUS_SCRUBBING || status == RURIRER_RAIDSTATUS_MIGRATING
        || status == RURIRER_RAIDSTATUS_SYNCHRONIZING;
}
/// The events that end a rebuild: finished (9), failed while rebuilt (14, 16), broken off (19).
constexpr bool isRebuildEndEvent(int code)
{
    return code == 9 || code == 14 || code == 16 || code == 19;
}
/// The resync priority a group's stored value stands for: 2 low (stored as 2 or below), 3 medium, 4 high.
constexpr int resyncPriorityOf(unsigned char stored)
{
    return stored < 3 ? 2 : stored == 3 ? 3 : 4;
}
/// A group that is one disk by its kind: its disk leaving is told as the disk's, not as the group's.
constexpr bool isSingleDiskKind(unsigned char raidType)
{
    return raidType == RURIRER_RAIDTYPE_SINGLE;
}

/// Only states 1, 2 and 4 mean that a disk is present.
constexpr bool isDiskPresent(unsigned char state)
{
    return state == 1 || state == 2 || state == 4;
}
/// Whether the disk a bay held (@p was) left it by @p now: the bay is empty, or holds another disk.
bool diskLeftBay(const _SATA_PORT &was, const _SATA_PORT &now);
/// Product ids 0x0200-0x0203.
constexpr bool isControllerEnclosureProduct(std::uint16_t productId)
{
    return (productId & ~0x3u) == 0x0200u;
}
/// Product ids 0x0100 and 0x0101.
constexpr bool isDriveAdapterProduct(std::uint16_t productId)
{
    return (productId & ~0x1u) == 0x0100u;
}

/// The device id text of a fixed-width field (Latin-1 up to its NUL).
QString textOf(const char *field, int width);
/// A disk's or group's text field (model, serial) as UTF-8 up to its NUL, without surrounding blanks.
QString trimmedText(const char *field, int width);
/// Stores @p text into a fixed-width field as UTF-8, cut to width-1 bytes, NUL-terminated.
void setText(char *field, int width, const QString &text);
/// The first @p count characters of @p text as a reader sees them: never a cut inside one (a
/// surrogate pair, a letter and its accents).
QString leftCharacters(const QString &text, int count);
/// The same for a field whose text may fill it whole (the 17-character MAC text): no NUL when it is full.
/// Such a field must be read with textOf(), never as a C string.
void setFullText(char *field, int width, const QString &text);

/// The value the enclosure reports for a group of unknown state (RURIRER_RAIDSTATUS_UNKNOWN), as it sent it,
/// at most 7 bytes of its UTF-8; kept in the slot's raidData, which only a bridge group's password uses.
QString unknownStatusValue(const _RAID_PORT &group);
void setUnknownStatusValue(_RAID_PORT &group, const QString &value);

/// Whether the group in RAID slot @p slot of @p info, new since the creation @p request began, is what it
/// made of the requested disks: it holds one of them at least, and every other one it does not hold has left
/// its bay (a member may have gone since the group was made).
bool isMadeFrom(const _CONTROLLER_INFO &info, int slot, const _RAID_VOLUME &request);

/**
 * Whether the rebuild of the group in RAID slot @p slot of @p was (rebuilding then) ran to its end by
 * @p now, where the group is degraded still (it misses another disk): every member in its bay then is
 * there still, the same disk, neither failed since nor marked as rebuilt any more (on a controller
 * enclosure, one of them marked so then). One that stopped short lost a member (the disk it wrote to
 * pulled) or saw one fail.
 */
bool rebuildRanToEnd(const _CONTROLLER_INFO &was, int slot, const _CONTROLLER_INFO &now);

/**
 * Largest SSD over-provisioning percentage the controller-enclosure planner
 * allows for a planned capacity of @p plannedUnits 32 MiB units:
 * min(60, (N*100 - 460800) / N), 60 for N = 0, never below 0.
 */
std::uint32_t overProvisioningLimit(std::uint32_t plannedUnits);

/**
 * Usable capacity of a bridge-enclosure group from its members: RAID 0 members x the
 * first member's capacity, RAID 1 (and type 4) one member, JBOD the sum, RAID 5 (and
 * type 3) members-1 with at least 3 members, RAID 10 members/2 with at least 4; 0 for
 * fewer than 2 members and any other type.
 */
std::uint64_t bridgeRaidSize(const _RAID_VOLUME &volume);

/**
 * The disk type of slot @p port as both manager families derive it: state 1 with role 3
 * is an enclosure spare; a disk (state 1 or 2) that a valid group lists is a dedicated
 * spare (role 3) or a member, with the group's RAID index; any other such disk is free.
 * False for an empty slot or an index out of range.
 */
bool diskTypeOf(const _CONTROLLER_INFO &info, unsigned char port, RURIRER_DISKTYPE &type,
                unsigned char *raidIndex = nullptr);
} // namespace RuriRer

// ---------------------------------------------------------------------------
// Firmware records (Qt values, not packed)
// ---------------------------------------------------------------------------

/// One firmware image to flash.
struct _UPDATE_FW_FILE_INFO
{
    QString filePath;
    RURIRER_FWUPDATETYPE updateType = RURIRER_FWUPDATE_NONE;
};

/// A package entry: its version and the path of the extracted image (empty for the package).
struct DOWNLOADFIRMWARE
{
    QString version;
    QString path;
    QString model = {}; ///< the model the image says it is for; empty when it names none

    bool operator==(const DOWNLOADFIRMWARE &other) const
    {
        return version == other.version && path == other.path && model == other.model;
    }
};

/// One firmware release.
struct FIRMWARE
{
    QString version;
    QMap<_FW_FILE_TYPE_, QString> componentVersions;
    QString build;
    QStringList urls;
    /// Integrity of the latest release's package, when the description gives it:
    /// lower-case hex SHA-256 and size in bytes (-1 unknown).
    QString sha256;
    qint64 size = -1;
};

/// One known controller enclosure, keyed by its IPv4 address text.
class RuriRerManBase;

struct CTDEVICEINFO
{
    int port = 0;
    bool initialised = false;
    QString interfaceName;
    QString enclosureMac;
    QString hostInterfaceMac;
    /// How a registration asks the enclosure at the address whether it is there: as any other (Ask), with
    /// the poller's short probe (Probe: it went unanswered at its last look), or not at all (Skip: it went
    /// unanswered in the poller's pass under way; it is kept as last read).
    enum class AliveCheck { Ask, Probe, Skip };
    AliveCheck aliveCheck = AliveCheck::Ask;
    /// The manager registered at the address as a rebuild begins, which the rebuild keeps alive: its session
    /// may go on in the new registration. Set only on the rebuild's own copy of discovery's listing.
    RuriRerManBase *registered = nullptr;
};

/// One registry entry: the enclosure's record and its manager, owned by whoever holds the map.
struct _RURIRER_CONTROLLER_INFO
{
    _CONTROLLER_INFO *info = nullptr;
    RuriRerManBase *manager = nullptr;
};

/// The poller's whole-state report: copies of up to 12 enclosure reports.
using RuriRerEventInfoList = QVector<_RURIRER_EVENTINFO>;

Q_DECLARE_METATYPE(_CONTROLLER_INFO)
Q_DECLARE_METATYPE(_RURIRER_EVENTINFO)
Q_DECLARE_METATYPE(RuriRerEventInfoList)
