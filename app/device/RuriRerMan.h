#pragma once

#include "DeviceRecords.h"
#include "SetUpResult.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <atomic>

/// Per-disk callback of updateCreateRAIDInfo: (context, port, capacity left free, total capacity).
typedef void (*RURIRER_DISK_CALLBACK)(void *context, int port, unsigned int value1, unsigned int value2);
/// Volume callback of updateCreateRAIDInfo: (context, the recomputed volume).
typedef void (*RURIRER_VOLUME_CALLBACK)(void *context, _RAID_VOLUME *volume);

/**
 * The device-manager interface: every device operation of the facade reaches an
 * enclosure through one of these virtual operations. The operations are declared
 * in one fixed order; those a family may leave out get their "not supported"
 * answer from RuriRerManBase.
 */
class RuriRerMan
{
public:
    virtual ~RuriRerMan() = default;

    virtual bool updateFirmwareInfo() = 0;
    virtual bool getDiskSmartInfo(unsigned char port, _SMART_INFO *info) = 0;
    virtual bool getDiskTemperature(unsigned char port, unsigned int *celsius) = 0;
    virtual bool getControllerInfo(_CONTROLLER_INFO *info) = 0;
    virtual RURIRER_CONTROLLERTYPE getControllerType() = 0;
    virtual bool getNotificationFlag(_NOTIFICATION_GROUP *group) = 0;
    /**
     * Compares the enclosure's new state with the manager's own, writes up to 10
     * events and their count, and fills each given record with the current
     * snapshot. Greater than 0 when the records are filled.
     */
    virtual int controllerEvent(_CONTROLLER_INFO *snapshot, _CONTROLLER_INFO *fresh,
                                _NOTIFICATION_GROUP *group, _EVENT_TYPE *events, int *count, bool refresh)
        = 0;
    /// False when nothing was done: refused, or, with @p unanswered set (when given), sent but its answer
    /// lost on its way, so whether the enclosure took it is not known.
    virtual bool configRaid(bool &configuring, QString &configuringId, int groupCount, _RAID_VOLUME *groups,
                            int spareCount, _RAID_VOLUME *spares, unsigned char kind,
                            bool *unanswered = nullptr)
        = 0;
    /// False when not done: refused, or, with @p unanswered set (when given), a call whose answer was
    /// lost on its way, so whether the enclosure took it is not known.
    virtual bool setSpareDisk(unsigned char entries, _SPARE_DISK_INFO *spares, unsigned char raidIndex,
                              RURIRER_DISKTYPE type, bool *unanswered)
        = 0;
    virtual int getUnformattedRaidList(_CONTROLLER_INFO *info, char *indexes) = 0;
    virtual int getAvailableRaids(_CONTROLLER_INFO *info, char *indexes) = 0;
    virtual int getRaidPercentage(unsigned char raidIndex) = 0;
    virtual int getDiskMediaPatrolPercentage(unsigned int port) = 0;
    virtual int getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *disks, bool includeAll) = 0;
    virtual std::uint64_t calculateRaidSize(_RAID_VOLUME *volume) = 0;
    virtual int getSupportedRaidType(unsigned char *types) = 0;
    virtual bool isSupportDeleteAllRaid(int *indexes, int count, bool *result, unsigned char *out) = 0;
    virtual bool ejectDevice(bool force, bool &result) = 0;
    virtual bool isEjectable() = 0;
    virtual bool updateDiskFormatType(_CONTROLLER_INFO *info) = 0;
    virtual void setFirmwarePercentage(int percent) = 0;
    virtual int getFirmwareUpdatePercentage() = 0;
    virtual bool getVendorSetBuzzer(BUZZER_STATUS &status) = 0;
    virtual bool setVendorSetBuzzer(BUZZER_STATUS status) = 0;
    virtual bool setVendorLEDSettings(LED_STATUS status) = 0;
    virtual bool setLocateDiskLEDSetting(int port, bool on) = 0;
    virtual bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits) = 0;
    virtual bool getRAIDMode(RAID_MODE &mode) = 0;
    virtual bool getSataPortInfo(unsigned char port, _SATA_PORT *info) = 0;
    virtual bool getRaidPortInfo(unsigned char raidIndex, _RAID_PORT *info) = 0;
    virtual bool setRebuildPriority(unsigned char raidIndex, unsigned char priority) = 0;
    virtual bool setAutoRebuildFlag(unsigned char flag) = 0;
    virtual int firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images) = 0;
    virtual void finishProgress() = 0;
    virtual QString getFWVersion(QVector<FIRMWARE> *releases) = 0;
    virtual int compareFWVersion(QString version, _FW_FILE_TYPE_ type) = 0;
    /// The firmware versions the enclosure's chips report, by component; empty where none are read.
    virtual QMap<_FW_FILE_TYPE_, QString> getFWComponentVersions() { return {}; }
    virtual int getRAIDMode() = 0;
    virtual void updateCreateRAIDInfo(int *currentPorts, int currentCount, int *newPorts, int newCount,
                                      _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                                      RURIRER_DISK_CALLBACK diskCallback,
                                      RURIRER_VOLUME_CALLBACK volumeCallback, void *context)
        = 0;
    virtual std::uint64_t getDiskFreeCapacity(unsigned char port) = 0;
    virtual int getAvailSpareDisks(_DISK_SPACE *disks) = 0;
    virtual std::uint64_t getSpareDiskSize(unsigned char raidIndex) = 0;
    virtual std::uint64_t getDiskActualCapacity(unsigned char port) = 0;
    virtual bool setEnclosureName(QString name) = 0;
    virtual bool getSystemInfo(_RURIRER_SYSTEM_INFO *info) = 0;
    virtual bool checkFWFileNameFormat(QString fileName) = 0;
    virtual QString getSeriesModelName() = 0;
    virtual QString getEnclosureName() = 0;
    virtual QString getModelName() = 0;
    virtual QString getProductName() = 0;
    virtual QString getDiskIconPath(int port, bool large, DISK_STATUS_ICON icon) = 0;
    virtual bool getEnclosureFanMode(RURIRER_FAN_MODE &mode) = 0;
    virtual bool getSWFanMode(RURIRER_FAN_MODE &mode) = 0;
    virtual bool setSWFanMode(RURIRER_FAN_MODE mode) = 0;
    virtual bool getTemperatureAlertValue(unsigned char &celsius) = 0;
    virtual bool setTemperatureAlertValue(unsigned char celsius) = 0;
    virtual int getAvailFreeDisksForSpare(unsigned char raidIndex, _DISK_SPACE *disks) = 0;
    virtual int getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *disks) = 0;
    virtual int getGlobalSpareDisks(_DISK_SPACE *disks) = 0;
    virtual bool getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidIndex) = 0;
    virtual bool getMigrateRAIDType(unsigned char currentRaidType, QVector<unsigned char> *types) = 0;
    virtual bool getSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index, unsigned int &percent)
        = 0;
    virtual bool udpateSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                                  unsigned int percent)
        = 0;
    virtual bool raidRecovery(unsigned char raidIndex) = 0;
    virtual bool runDiskMediaPatrol(unsigned char port) = 0;
    virtual bool runRaidScrubbing(QString text) = 0;
    virtual bool isDeviceRecoverable() = 0;
    virtual int runRecoverDevice() = 0;
    virtual int runInitDevice() = 0;
    virtual int preInitDeviceCheck() = 0;
    /// isDeviceRecoverable(), telling a question that could not be asked (SetUpResult::Recoverability).
    virtual int recoverability()
    {
        return isDeviceRecoverable() ? SetUpResult::Recoverable : SetUpResult::NotRecoverable;
    }
    /**
     * Follows the set-up the enclosure runs or has just finished (started through another manager,
     * whose answer was lost) without starting one: a SetUpResult code, NotStarted when it runs none
     * and has finished none. @p recover: a restore, else an initialisation.
     */
    virtual int followSetUp(bool /*recover*/) { return SetUpResult::NotSupported; }
    /**
     * Follows the firmware update the enclosure runs (an image taken through another manager, whose
     * answer was lost) to its end and restart, without uploading anything: 0 once its restart was seen,
     * FirmwareResult::NotUpdating when it runs no update, FirmwareResult::AnswerLost without an answer,
     * another code on a failure.
     */
    virtual int followFirmwareUpdate() { return -1; }
    /// Whether the enclosure is no longer on the host (its cable pulled): asked while an operation holds
    /// it, so it sends the enclosure nothing.
    virtual bool leftHost() { return false; }
    /// Whether the enclosure answered the last sign-in by refusing this program's password (so that
    /// checkIsAlive() is false although it answers).
    virtual bool refusesSignIn() { return false; }
    virtual RURIRER_INIT_STATE getDeviceInitState() = 0;
    virtual bool getBuzzerSetting(bool &on) = 0;
    virtual bool setBuzzerSetting(bool on) = 0;
    virtual int getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *raids) = 0;
    virtual bool checkIsAlive(int milliseconds) = 0;
    virtual unsigned int getDeviceSMARTPollingTime() = 0;
    virtual bool setDeviceSMARTPollingTime(unsigned int minutes) = 0;
    /// False when not done: refused, or, with @p unanswered set (when given), its answer lost on its way.
    virtual bool setDiskMediaPatrolling(QString disk, bool on, bool *unanswered = nullptr) = 0;
    virtual QString getRebuildingString(unsigned char raidIndex, int percent) = 0;
    virtual bool migrateRAID(QString raidSerial, int raidType, QList<unsigned char> addedPorts) = 0;
    virtual bool expandRAID(QString raidSerial, QList<unsigned char> addedPorts) = 0;
    /// An expansion or migration of the group @p raidSerial whose answer was lost and which the enclosure,
    /// once it answered again, did not make: what was noted of it as sent goes.
    virtual void forgetGroupTask(QString raidSerial) { Q_UNUSED(raidSerial) }
    /// The capacity in bytes of the pool under the group @p raidSerial, as the enclosure answers now; 0 where
    /// it has none or does not say. Read before an expansion or migration is sent.
    virtual quint64 groupPoolBytes(QString raidSerial)
    {
        Q_UNUSED(raidSerial)
        return 0;
    }
    /// An expansion (@p startCode 87) or migration (83) of the group @p raidSerial that an earlier run sent
    /// and the enclosure shows made, the pool's capacity then @p poolBytesBefore (0: not known): its end is
    /// told once, whether it is over already or ends later, and its volume takes what the pool grew by.
    virtual void noteGroupTask(QString raidSerial, int startCode, quint64 poolBytesBefore)
    {
        Q_UNUSED(raidSerial)
        Q_UNUSED(startCode)
        Q_UNUSED(poolBytesBefore)
    }
    /// An expansion or migration of the group @p raidSerial that this run sent, whose answer was lost, and
    /// which the enclosure showed made once it answered again: true where no pass told its end yet (one that
    /// saw it run did), and then its end is told once, whether it is over already or ends later, and its
    /// volume takes what the pool grew by.
    virtual bool takeOverSentGroupTask(QString raidSerial)
    {
        Q_UNUSED(raidSerial)
        return false;
    }
    virtual bool getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &schedule) = 0;
    virtual bool setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME schedule) = 0;
    virtual bool getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &time) = 0;
    virtual bool setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME) { return false; }
    virtual bool getEnclosureSSDTrim(SSDTRIM_STATUS &status)
    {
        status = SSDTRIM_NOT_SUPPORTED;
        return true;
    }
    virtual int setEnclosureSSDTrim(SSDTRIM_STATUS) { return SSDTRIM_NOT_SUPPORTED; }
    /// False when not done: refused, or, with @p unanswered set (when given), its answer lost on its way.
    virtual bool scrubbingRAID(unsigned char raidIndex, bool start, bool *unanswered = nullptr) = 0;
    virtual bool agreeFirmwareDowngrade() = 0;
    virtual bool getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                               QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
        = 0;
    virtual QString getFWVersion() = 0;
    virtual bool setEnclosureFanMode(RURIRER_FAN_MODE mode) = 0;
    virtual void setOnebyOneStatus(bool on) = 0;
    virtual bool getOnebyOneStatus() = 0;
    virtual bool reboot() = 0;
    virtual bool abort() = 0;
    /// At the program's exit: from now on the enclosure serves the calling thread alone, and the requests
    /// of others in flight end at once. A firmware being sent is never cut.
    virtual void serveOnlyCallingThread() { }
    virtual bool downloadLog(const QString &file) = 0;
};

/**
 * Base of every device manager: the defaults ("not supported") of the optional
 * operations and the two values shared by all managers. A manager object is made
 * by its family's discovery routine and owned by the facade's registry.
 */
class RuriRerManBase : public RuriRerMan
{
public:
    ~RuriRerManBase() override = default;

    /// Registered with the record last read at its address (it did not answer the rebuild): what the record
    /// shows is only as it was, until a look reads the enclosure again.
    virtual bool recordKept() const { return false; }

    bool updateFirmwareInfo() override { return false; }
    bool getNotificationFlag(_NOTIFICATION_GROUP *) override { return false; }
    int controllerEvent(_CONTROLLER_INFO *, _CONTROLLER_INFO *, _NOTIFICATION_GROUP *, _EVENT_TYPE *, int *,
                        bool) override
    {
        return 0;
    }
    bool configRaid(bool &, QString &, int, _RAID_VOLUME *, int, _RAID_VOLUME *, unsigned char,
                    bool * = nullptr) override
    {
        return false;
    }
    bool setSpareDisk(unsigned char, _SPARE_DISK_INFO *, unsigned char, RURIRER_DISKTYPE, bool *) override
    {
        return false;
    }
    int getUnformattedRaidList(_CONTROLLER_INFO *info, char *indexes) override;
    int getAvailableRaids(_CONTROLLER_INFO *info, char *indexes) override;
    int getRaidPercentage(unsigned char) override { return 0; }
    int getDiskMediaPatrolPercentage(unsigned int) override { return 0; }
    int getAvailableFreeDisks(_CONTROLLER_INFO *, _DISK_SPACE *, bool) override { return 0; }
    std::uint64_t calculateRaidSize(_RAID_VOLUME *) override { return 0; }
    int getSupportedRaidType(unsigned char *) override { return 0; }
    bool isSupportDeleteAllRaid(int *, int, bool *, unsigned char *) override { return false; }
    bool ejectDevice(bool, bool &) override { return false; }
    bool isEjectable() override { return true; }
    void setFirmwarePercentage(int percent) override;
    int getFirmwareUpdatePercentage() override { return updatePercentage.load(); }
    /// The shared progress as a program starts with it, for a program started again in one process.
    static void resetSharedProgress() { updatePercentage.store(0); }
    bool getVendorSetBuzzer(BUZZER_STATUS &) override { return false; }
    bool setVendorSetBuzzer(BUZZER_STATUS) override { return false; }
    bool setVendorLEDSettings(LED_STATUS) override { return false; }
    bool setLocateDiskLEDSetting(int, bool) override { return false; }
    bool getRAIDMode(RAID_MODE &) override { return false; }
    bool getRaidPortInfo(unsigned char, _RAID_PORT *) override { return false; }
    bool setRebuildPriority(unsigned char, unsigned char) override { return false; }
    bool setAutoRebuildFlag(unsigned char) override { return false; }
    int firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *) override { return -1; }
    void finishProgress() override { }
    QString getFWVersion(QVector<FIRMWARE> *) override { return QString(); }
    int compareFWVersion(QString, _FW_FILE_TYPE_) override { return 0; }
    int getRAIDMode() override { return RAID_MODE_NOT_READ; }
    void updateCreateRAIDInfo(int *, int, int *, int, _RAID_VOLUME &, int, int, RURIRER_DISK_CALLBACK,
                              RURIRER_VOLUME_CALLBACK, void *) override
    {
    }
    int getAvailSpareDisks(_DISK_SPACE *) override { return 0; }
    std::uint64_t getSpareDiskSize(unsigned char) override { return 0; }
    bool setEnclosureName(QString) override { return false; }
    bool getSystemInfo(_RURIRER_SYSTEM_INFO *) override { return false; }
    bool checkFWFileNameFormat(QString) override { return false; }
    QString getModelName() override { return getEnclosureName(); }
    bool getEnclosureFanMode(RURIRER_FAN_MODE &) override { return false; }
    bool getSWFanMode(RURIRER_FAN_MODE &) override { return false; }
    bool setSWFanMode(RURIRER_FAN_MODE) override { return false; }
    bool getTemperatureAlertValue(unsigned char &) override { return false; }
    bool setTemperatureAlertValue(unsigned char) override { return false; }
    int getAvailFreeDisksForSpare(unsigned char, _DISK_SPACE *) override { return 0; }
    int getRaidSpareDisks(unsigned char, _DISK_SPACE *) override { return 0; }
    int getGlobalSpareDisks(_DISK_SPACE *) override { return 0; }
    bool getDiskType(unsigned char, RURIRER_DISKTYPE &, unsigned char *) override { return false; }
    bool getMigrateRAIDType(unsigned char, QVector<unsigned char> *) override { return false; }
    bool getSSDOverPrivisionPercentage(STORAGE_TYPE, unsigned char, unsigned int &) override { return false; }
    bool udpateSSDOverPrivisionPercentage(STORAGE_TYPE, unsigned char, unsigned int) override
    {
        return false;
    }
    bool raidRecovery(unsigned char) override { return false; }
    bool runDiskMediaPatrol(unsigned char) override { return false; }
    bool runRaidScrubbing(QString) override { return false; }
    bool isDeviceRecoverable() override { return false; }
    int runRecoverDevice() override { return kNotSupportedCode; }
    int runInitDevice() override { return kNotSupportedCode; }
    int preInitDeviceCheck() override { return kNotSupportedCode; }
    RURIRER_INIT_STATE getDeviceInitState() override { return RURIRER_INIT_STATE_READY; }
    bool getBuzzerSetting(bool &) override { return false; }
    bool setBuzzerSetting(bool) override { return false; }
    int getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *) override { return 0; }
    bool checkIsAlive(int) override { return true; }
    bool setDiskMediaPatrolling(QString, bool, bool * = nullptr) override { return false; }
    QString getRebuildingString(unsigned char raidIndex, int percent) override;
    bool migrateRAID(QString, int, QList<unsigned char>) override { return false; }
    bool expandRAID(QString, QList<unsigned char>) override { return false; }
    bool getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &) override { return false; }
    bool setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME) override { return false; }
    bool getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &) override { return false; }
    bool setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME) override { return false; }
    bool getEnclosureSSDTrim(SSDTRIM_STATUS &status) override
    {
        status = SSDTRIM_NOT_SUPPORTED;
        return true;
    }
    int setEnclosureSSDTrim(SSDTRIM_STATUS) override { return SSDTRIM_NOT_SUPPORTED; }
    bool scrubbingRAID(unsigned char, bool, bool * = nullptr) override { return false; }
    bool agreeFirmwareDowngrade() override { return true; }
    /// The firmware package reader (FirmwarePackageReader) for bridge enclosures and drive adapters.
    bool getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                       QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images) override;
    QString getFWVersion() override { return QString(); }
    bool setEnclosureFanMode(RURIRER_FAN_MODE) override { return false; }
    void setOnebyOneStatus(bool) override { }
    bool getOnebyOneStatus() override { return false; }
    bool reboot() override { return false; }
    bool abort() override { return false; }
    bool downloadLog(const QString &) override { return false; }

    /// Stores the notification flag (nothing reads it); returns true.
    static bool setNotifyFlag(bool on);
    static bool notifyFlag() { return notification.load(); }
    /// The S.M.A.R.T. polling time kept in the settings for @p deviceId (default 5 minutes).
    static unsigned int getDeviceSMARTPollingTime(QString deviceId);
    /// Keeps @p minutes as @p deviceId's polling time, in force for the run even where the settings file
    /// takes no writes (told by the window): always true.
    static bool setDeviceSMARTPollingTime(QString deviceId, unsigned int minutes);

    /// Code of the initialisation operations on a family that does not support them.
    static constexpr int kNotSupportedCode = 4;

    // The member forms must stay visible next to the static ones above.
    using RuriRerMan::getDeviceSMARTPollingTime;
    using RuriRerMan::setDeviceSMARTPollingTime;

protected:
    /// One progress value shared by all managers and enclosures (firmware, initialisation, recovery).
    static std::atomic<int> updatePercentage;
    static std::atomic<bool> notification;
};
