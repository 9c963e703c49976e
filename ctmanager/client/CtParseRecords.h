#pragma once

// Records into which the library reads the enclosure's replies, element by
// element. Plain values; a field whose element is absent keeps its default.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

struct QModel
{
    QString modelName;
    QString internalModelName;
    QString platform;
    QString platformEx;
    QString customModelName;
    QString displayModelName;
    int sasModel = 0;
    bool storageV2 = false;
    bool encryptfsSupported = false;
};

struct QEnclosureRaidInfo
{
    int raidID = -1;
    QString raidIDText; ///< the id as the enclosure sent it (raidID is 0 when it is no number)
    int raidLevel = -1;
    QString spareHdList;
    QString pdList;
    QString raidbitmap;
};

struct QDiskInfo
{
    QString hdNo;
    QString pdAlias;
    QString pdType;
    QString hdType;
    QString vendorName;
    QString hdModelNumber;
    int supportIronwolf = -1;
    int supportIhm = 0;
    QString hdSize;
    quint64 capacityBytes = 0;
    int hdLocate = 0;
    int hdStatus = 0;
    int hdGlobalSpare = 0;
    int percent = 0;
    int scanstatus = 0;
    quint64 badblocks = 0;
    bool btnenable = false;
    int isCreatable = 0;
    int diskUsedType = 0;
    int diskCanDetach = 0;
    int hdSmart = 0;
    int hdTemp = 0;
    int hdCapabilityErc = 0;
    int hdCapabilityTrim = 0;
    QString hdSpeed;
    QString hdMaxspeed;
    QString hdReadSpeed;
    QString hdRevision;
    int hdIfssd = 0;
    QString hddType;
};

struct QEnclosureInfo
{
    QModel model;
    QString version;
    int number = 0;
    int build = 0;
    int patch = 0;
    QString buildTime;
    int rfsBits = 0;
    QString specVersion;
    QString hostname;
    QString diskManageModel;
    int enclosureSlot = 0;
    int enclosureID = -1;
    QString enclName;
    int encLocate = -1;
    int cpuTempWarnT = -1;
    int cpuTempErrT = -1;
    int sysTempWarnT = -1;
    int sysTempErrT = -1;
    QString enclModel;
    QString serialNum;
    QString enclFW;
    QString busType;
    QString sasAddr;
    int cpuTemp = -1;
    int systemTemp = -1;
    int power1Temp = -1;
    int fanCount = 0;
    int fanStatus[4] = { -1, -1, -1, -1 }; ///< "FanStatus1" .. "FanStatus4"
    int fanRPM[4] = { -1, -1, -1, -1 }; ///< "FanRPM1" .. "FanRPM4"
    int cpuFanStatus1 = -1;
    int cpuFanRPM1 = -1;
    int powerFanStatus1 = -1;
    int power1Status = -1;
    QString biosVersion;
    QVector<QDiskInfo> disks;
    QVector<QEnclosureRaidInfo> raids;
};

struct QDiskDeviceInfo
{
    QString modelFamily;
    QString model;
    QString serial;
    QString firmVersion;
    QString capacity;
    QString ataVersion;
    QString ataDescription;
    QString exists;
    QString vendorName;
    QString hdModelNumber;
    quint64 capacityByte = 0;
    QString pdType;
    QString hdBlacklist;
};

struct QSMARTDiskHealth
{
    int hdNo = 0;
    QString ioHealth;
    QString smartHealth;
    QString tempHealth;
    QString sumHealth;
    QString health;
    QString vendor;
    QString vendorName;
    QString hdModelNumber;
    int selfTestSupport = 0;
    quint64 capacityByte = 0;
    QString capacity;
    int temperature = 0;
    QString hdBlacklist;
    int smartNotifyEvent = 0;
    int hdIfssd = 0;
    int ssdLiftSupport = 0;
    int ssdLiftPercentage = 100;
    int powerOnHours = 0;
    int abnormalSectors = 0;
    int tempType = 0;
    int lastTestSts = 0;
    int lastTestType = -1;
    QString lastTestTime;
    QString exists;
};

struct QDiskSMARTInfo
{
    struct AttrInfo
    {
        int attrID = -1;
        QString attrName;
        qint64 rawValue = 0;
        int value = 0;
        int worstValue = 0;
        int threshold = 0;
        QString status;
        QString exists;

        void clear() { *this = AttrInfo(); }
    };

    bool isSsd = false;
    bool legacyController = false;
    bool sandForceController = false;
    int vendorFamily = 0;
    int hostWritesGiB = 0;
    int nandWritesGiB = 0;
    int eraseCount = 0;
    int attr100Raw = 0;
    int lifeLeftPercent = 0;
    int attr231Value = 0;
    int hostReadsGiB = 0;
    QString diskID;
    QString model;
    QString smartTableName;
    QString vendorCode;
    QVector<AttrInfo> attrs;
    int attrVariant = 0;
};

struct QTimeZoneInfo
{
    QString listName;
    int listValue = -1;
    QString tzPath;
    int offset = 0;
    QString tzName;
};

/// The enclosure's date and time settings as its clock reply names them.
struct QEnclosureTimeInfo
{
    QString timezone;
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int dn = -1;
    int dateformatindex = -1;
    int timeformat = -1;
};

/// Hardware settings: LEDs, buzzer, fans, standby, free-size alert, write cache.
struct QEnclosureHardwareInfo
{
    bool ledLogoSupported = false;
    bool redundantPowerSupported = false;
    int ledLogoMode = -1;
    bool autorunEnabled = false;
    bool resetEnabled = false;
    bool standbyEnabled = false;
    int standbyTime = -1;
    bool freeSizeAlertEnabled = false;
    int freeSizeAlertSize = -1;
    bool powerRecoveryEnabled = false;
    bool writeCacheEnabled = false;
    bool redundantPowerEnabled = false;
    bool smartFanControlSupported = false;
    bool buzzerQuiet = false;
    bool buzzerEnabled = false;
    bool buzzerVoiceSupported = false;
    bool buzzerVoiceEnabled = false;
    QString buzzerVoice;
    int buzzerVoiceVolume = -1;
    bool fanNumSupported = false;
    int fanMode = -1;
    int smartType = -1;
    bool tfanMode = false;
    bool tempType = false;
    int lowTemp = -1;
    int highTemp = -1;
    int stopTemp = -1;
    bool fixedWithScrollbar = false;
    int fanSpeed = -1;
    int HDTempNormT = -1;
    int HDTempWarnT = -1;
    int HDTempErrT = -1;
    int CPUTempNormT = -1;
    int CPUTempWarnT = -1;
    int CPUTempErrT = -1;
    int SysTempNormT = -1;
    int SysTempWarnT = -1;
    int SysTempErrT = -1;
    int SSDTempNormT = -1;
    int SSDTempWarnT = -1;
    int SSDTempErrT = -1;
    int ledType = -1;
    bool ledScrollbar = false;
    bool ledEnabled = false;
    int ledBrightness = -1;
    bool ledPeriodEnabled = false;
    int ledStartHour = -1;
    int ledStartMinute = -1;
    int ledEndHour = -1;
    int ledEndMinute = -1;
    bool dgpuSupported = false;
    bool dgpuRestart = false;
    bool sleepSupported = false;
};

/// Temperature readings and thresholds of the system-information query.
struct QSystemTemp
{
    int tempc1 = -1, tempf1 = -1, tempc2 = -1, tempf2 = -1;
    int tempc3 = -1, tempf3 = -1, tempc4 = -1, tempf4 = -1;
    int HDTempWarnT = -1, HDTempErrT = -1;
    int cpu_tempc = -1, cpu_tempf = -1, CPUTempWarnT = -1, CPUTempErrT = -1;
    int sys_tempc = -1, sys_tempf = -1, SysTempWarnT = -1, SysTempErrT = -1;
};

/// The enclosure's system information.
struct QSystemInfo
{
    QString cpu_usage;
    float total_memory = 0;
    float free_memory = 0;
    int nic_cnt = 0;
    int rx_packet1 = 0;
    int tx_packet1 = 0;
    int err_packet1 = 0;
    int eth_status1 = 0;
    QString eth_mac1;
    QString eth_ip1;
    int uptime_day = 0;
    int uptime_hour = 0;
    int uptime_min = 0;
    int disk_num = 0;
    int tempc1 = 0, tempf1 = 0, tempc2 = 0, tempf2 = 0;
    int tempc3 = 0, tempf3 = 0, tempc4 = 0, tempf4 = 0;
    int HDTempWarnT = 0, HDTempErrT = 0;
    int cpu_tempc = 0, cpu_tempf = 0, CPUTempWarnT = 0, CPUTempErrT = 0;
    int sys_tempc = 0, sys_tempf = 0, SysTempWarnT = 0, SysTempErrT = 0;
    int sysfan1 = 0;
    int sysfan2 = 0;
    QString serial_number;
    QString server_name;
};

struct QRAIDInfo
{
    int raidID = -1;
    int raidLevel = -1;
    QString spareHdList;
    QString pdList;
    int poolID = -1;
    QString capacity;
    QString allocated;
    QString freesize;
    QString bitmap;
    QString progress;
    int syncSpeedMinSupport = 0;
    QString syncSpeedMinValue;
    QString syncSpeedMinStr;
    quint64 syncSpeedKb = 0;
    quint64 remainTime = 0;
    QString overProvisioning;
    int status = 0;
    QString statusText; ///< the status as the enclosure sent it (status is kNoNumber when it is no number)
    static constexpr int kNoNumber = -1000;
    int smartRebuild = -1;
    int zelkBbm = 0;
    int mismatchCnt = 0;
};

struct QLUNListInfo
{
    int LUNIndex = -1;
    QString LUNName;
    bool bMap = false;
    bool ssdCache = false;
    int poolID = -1;
    int volno = -1;
};

struct QLUNInfo
{
    int LUNIndex = -1;
    QString LUNName;
    QString LUNPath;
    int LUNVolFree = -1;
    QString LUNCapacity;
    int LUNStatus = -1;
    QString LUNOPPercent;
    bool LUNEnable = false;
    bool LUNThinAllocate = false;
    bool isRemoving = false;
    bool bMap = false;
    QString LUNSerialNum;
    int LUNBackupStatus = -1;
    bool isSnap = false;
    quint64 capacityBytes = 0;
    bool volumeBase = false;
    bool virtualBased = false;
    QString virtualDiskName;
    bool WCEnable = false;
    bool FUAEnable = false;
    int LUNThreshold = -1;
    QString LUNNAA;
    int LUNSectorSize = -1;
    bool ssdCache = false;
    int poolID = -1;
    int volno = -1;
    int poolType = -1;
    int snapshotCount = -1;
    QString lvCapacity;
    QString lvAllocated;
    QString blockBaseUsedPercent;
    int blockSize = -1;
    int fileBaseUsedPercent = -1;
};

/// Scrubbing schedule as the enclosure stores it; users set every field.
struct QScrubbingScheduleInfo
{
    bool enable = false;
    int scheduleType = 0;
    int month = 0;
    int week = 0;
    int hour = 0;
    int minute = 0;
};

/// SSD trim schedule: the same six fields as the scrubbing schedule.
using QSSDTrimInfo = QScrubbingScheduleInfo;

struct RAIDMemberInfo
{
    int memberID = -1;
    int raidLevel = -1;
    QStringList pdList;
    QStringList spareHdList;
    bool memberBitmap = false;
};

struct QPoolRAIDMemberInfo
{
    int poolID = -1;
    QList<RAIDMemberInfo> members;
};

struct QPoolRaidOpReceiveInfo
{
    int raidID = -1;
    int overProvisioning = -1;
    quint64 reserveSpaceKb = 0;
};

struct QPoolInfo
{
    int poolID = -1;
    bool poolTiering = false;
    bool tierThinPool = false;
    int removeingType = -1;
    int poolStatus = -1;
    int poolType = -1;
    int poolOverThreshold = -1;
    int poolFullType = -1;
    quint64 capacityBytes = 0;
    quint64 allocatedBytes = 0;
    quint64 freesizeBytes = 0;
    quint64 unutilizedSpaceBytes = 0;
    quint64 maxThicCreateSizeBytes = 0;
    quint64 tpReservedSizeBytes = 0;
    QString poolCapacity;
    QString poolAllocated;
    QString poolFreesize;
    bool snapshotReservedEnable = false;
    bool snapshotReserved = false;
    quint64 setSnapshotReservedBytes = 0;
    quint64 realFreesizeBytes = 0;
    quint64 snapshotBytes = 0;
    quint64 snapshotReservedBytes = 0;
    quint64 poolAllocatedNoSnapshotBytes = 0;
    QString poolThreshod;
    QString poolUsed;
    QString poolAvailable;
    int volAllocating = -1;
    int migrateProgress = -1;
    int tieringProcessing = -1;
    QString poolUuid;
    QString currentTpMetadataSize;
    quint64 recoverFromReadDeleteKb = 0;
    QList<QPoolRaidOpReceiveInfo> opReserveRows;
    quint64 opTotalReserveSpecKb = 0;
    bool poolStripe = false;
    bool isTrRaid = false;
    bool volRemove = false;
};

struct QuickInitDiskInfo
{
    int diskNumber = 0;
    int enclosureId = 0;
    int portId = 0;
    int diskState = 0; ///< 0: the disk is free
};

struct QuickInitConfig
{
    int timeZoneIndex = 0;
    QString serverName;
    QString serialNumber;
    QString displayModelName;
    QString password;
    int keepPassword = 0;
    int applyState = 6;
    QList<QuickInitDiskInfo> disks;
};
