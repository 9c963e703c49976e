#pragma once

// Records that cross from libzelkCTManager to the application. Plain values:
// copies are whole, a field an operation does not set keeps what it held.

#include <QList>
#include <QString>

/// One disk of a controller enclosure, as the application sees it.
struct DiskInfo
{
    int slot = -1;
    QString model;
    QString serialNumber;
    QString firmwareVersion;
    quint64 capacityBytes = 0;
    int flags = 0;
    int linkSpeed = -1;
    int maxLinkSpeed = -1;
    int raidId = -1;
    int mediaType = -1;
    int temperature = -1;
    int interfaceType = -1;
    int health = -1;
    int ioHealth = -1;
    int smartHealth = -1;
    int temperatureHealth = -1;
    bool ercSupported = false;
    bool trimSupported = false;
    bool badBlockScanning = false;
    int badBlockScanPercent = 0;
    quint64 badBlocks = 0;
    bool ssdLifeSupported = false;
    int ssdLifePercent = -1;
    int powerOnHours = -1;
    qint64 ssdWearValueA = -1; ///< NAND writes in GiB
    qint64 ssdWearValueB = -1; ///< host writes in GiB

    /// Bits of `flags`.
    enum Flag {
        DataDisk = 0x01,
        GlobalSpare = 0x02,
        GroupSpare = 0x04,
        StatusBit6 = 0x08,
        StatusMinus9 = 0x10,
        StatusMinus6 = 0x20,
        StatusMinus5 = 0x30,
        BadBlockScan = 0x40,
    };
};

/// One RAID group (storage pool) of a controller enclosure.
struct RAIDInfo
{
    int id = -1;
    QString idText; ///< the id as the enclosure sent it
    QString statusText; ///< the enclosure's own status value, as it sent it
    QString nguid;
    QString lunSerial;
    quint64 lunBytes = 0;
    int status = -1;
    int level = -1;
    int rebuildPriority = -1;
    QList<int> dataDisks;
    QList<int> spareDisks;
    int overProvisioning = -1;
    float progress = -1.0f;
    bool smartRebuild = false;
    int mismatchCount = 0;
};

/// One controller enclosure with its disks and RAID groups.
struct EnclosureInfo
{
    QString hostName;
    QString modelName;
    QString serialNumber;
    QString firmwareVersion;
    int maxDiskNumber = 0;
    int reservedCount = -1;
    int systemTemperature = -1;
    int systemTempWarn = -1;
    int systemTempError = -1;
    QList<int> fanStatus;
    QList<int> fanRpm;
    int cpuFanStatus = -1;
    int cpuFanRpm = -1;
    int powerStatus = -1;
    int powerFanStatus = -1;
    int powerTemperature = -1;
    QList<DiskInfo> disks;
    QList<RAIDInfo> raids;
};

/// One S.M.A.R.T. attribute of one disk.
struct SMARTAttrInfo
{
    int id = -1;
    QString name;
    qint64 rawValue = -1;
    int value = -1;
    int worst = -1;
    int threshold = -1;
    int health = -1;
    bool exists = false;
};

/// The enclosure clock; timeZone -1 keeps (set) or is not reported (get).
struct EnclosureTimeInfo
{
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int timeZone = -1;
};

/// Temperatures, thresholds, fans and power; the library leaves fields it does
/// not fill as the caller set them.
struct EnclosureHealthInfo
{
    int cpuTemperature = -1;
    int systemTemperature = -1;
    int systemTempWarn = -1;
    int systemTempError = -1;
    int diskTempWarn = -1;
    int diskTempError = -1;
    QList<int> fanStatus;
    QList<int> fanRpm;
    int cpuFanStatus = -1;
    int cpuFanRpm = -1;
    int powerStatus = -1;
    int powerTemperature = -1;
    int powerFanStatus = -1;
    int powerFanRpm = -1;
};

/// Scrubbing schedule of all RAID groups of an enclosure.
struct ScrubbingScheduleInfo
{
    bool enabled = false;
    int scheduleType = 0;
    int monthDay = -1;
    int weekDay = -1;
    int hour = -1;
    int minute = -1;
};

/// Identity of a new (uninitialised) enclosure.
struct QuickInitInfo
{
    QString serverName;
    QString serialNumber;
    QString displayModelName;
};

/// Progress of the first-time initialisation or recovery of an enclosure.
struct InitStatus
{
    int state = 0;
};
