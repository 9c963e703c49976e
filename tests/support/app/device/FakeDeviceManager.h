#pragma once

#include "DeviceFamilies.h"
#include "FakeFirmware.h"
#include "FakeMaintenance.h"
#include "FakeOptions.h"
#include "HostVolumeLookup.h"
#include "MainWindowServices.h"
#include "RuriRerMan.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace halvdesk::test {

/**
 * The state of one simulated enclosure. It outlives the manager objects that the
 * facade makes and deletes at every registry rebuild, so a test keeps it and
 * changes what the enclosure answers between passes. Thread-safe.
 */
class FakeEnclosure
{
public:
    FakeEnclosure(const QString &deviceId, RURIRER_CONTROLLERTYPE type, std::uint16_t productId);

    QString deviceId() const { return m_deviceId; }
    RURIRER_CONTROLLERTYPE type() const { return m_type; }

    /// The snapshot a manager reports (copied in and out under the lock).
    _CONTROLLER_INFO snapshot() const;
    void setSnapshot(const _CONTROLLER_INFO &info);
    template<typename Edit> void editSnapshot(Edit edit)
    {
        QMutexLocker lock(&m_mutex);
        edit(*m_info);
    }

    /// Every manager operation called, as "name(args)", in order.
    QStringList calls() const;
    void clearCalls();
    void record(const QString &call);
    int callCount(const QString &name) const;
    /// The clock's monotonic time of every call named @p name (as callCount() matches it), in order.
    QList<qint64> callTimes(const QString &name) const;

    // What the enclosure answers.
    std::atomic<bool> alive { true };
    /// Looks (checkIsAlive) answered as not alive before alive is answered again: a link cut a while.
    std::atomic<int> silentLooks { 0 };
    std::atomic<bool> answer { true }; ///< the result of routed bool operations
    /// A controller enclosure's record is registered under the address it answered at, as the back end does;
    /// false keeps the address its snapshot holds (none, for a record that names no address).
    std::atomic<bool> registeredAtItsAddress { true };
    std::atomic<int> intAnswer { 0 }; ///< the result of routed int operations
    std::atomic<int> raidPercent { 0 };
    std::atomic<int> patrolPercent { 0 };
    std::atomic<int> initResult { 0 };
    std::atomic<int> firmwareResult { 0 };
    std::atomic<bool> ejectable { true };
    std::atomic<bool> systemInfoOk { true };
    std::atomic<bool> limitsOk { true };
    std::atomic<int> managersMade { 0 };
    std::atomic<int> managersDeleted { 0 };

    // RAID groups page: the mode switch, removal permission and recovery.
    std::atomic<int> raidMode { RAID_MODE_NOT_READ }; ///< 0: the manager has no mode
    std::atomic<bool> deleteAllowed { true };
    std::atomic<bool> deleteNeedsPassword { false };
    std::atomic<bool> recoveryResult { false };

    void setSystemInfo(const _RURIRER_SYSTEM_INFO &info);
    _RURIRER_SYSTEM_INFO systemInfo() const;
    void setLimits(const _RURIRER_VENDOR_LIMITS &limits);
    _RURIRER_VENDOR_LIMITS limits() const;
    void setSmart(int port, const _SMART_INFO &table, bool ok = true);
    bool smart(int port, _SMART_INFO &table) const;
    void setTemperature(int port, unsigned int celsius);
    unsigned int temperature(int port) const;
    void setFirmwareVersion(const QString &version);
    QString firmwareVersion() const;
    void setSpareDisks(const QList<unsigned char> &ports);
    int spareDisks(_DISK_SPACE *disks) const;

    /// The next change report: group kind and the events it brings (consumed by one event poll).
    void queueEvents(unsigned char group, const QList<_EVENT_TYPE> &events);
    bool takeNotification(_NOTIFICATION_GROUP *group);
    QList<_EVENT_TYPE> takeEvents();

    /// Runs inside the manager's updateDiskFormatType, on the caller's thread (e.g. to call back into the
    /// facade).
    std::function<void()> duringFormatUpdate;
    /// The same inside getSystemInfo and inside a manager's destructor.
    std::function<void()> duringSystemInfo;
    std::function<void()> duringManagerDeletion;

    /// An event record for this enclosure.
    _EVENT_TYPE event(int code, unsigned char raidIndex = 0, unsigned char port = 0) const;

    // RAID maintenance: answers, recorded arguments and the call gate (FakeMaintenance.h).
    FakeMaintenanceState maintenance;
    // Option dialogs: custom name and audio alerts (FakeOptions.h); results and gate as maintenance.
    FakeOptionsState options;
    // Firmware update flow: name check, comparisons, downgrade consent, package contents (FakeFirmware.h).
    FakeFirmwareState firmware;

    // Disks page: the SSD trim setting, a refused polling time, and a gate that holds
    // getEnclosureSSDTrim, setEnclosureSSDTrim, setDiskMediaPatrolling and the polling-time calls.
    std::atomic<int> trimStatus { SSDTRIM_NOT_SUPPORTED };
    std::atomic<bool> trimReadable { true };
    std::atomic<int> trimSetResult {
        SSDTRIM_NOT_SUPPORTED
    }; ///< below 2: accepted (and stored); 2 as the base default
    std::atomic<bool> pollingAccepted { true };
    FakeCallGate diskGate;
    // Holds controllerEvent: a poll pass that takes as long as a test wants.
    FakeCallGate pollGate;

    // Dashboard: initialisation state, the pre-check's answer, restorable storage, restart answer.
    std::atomic<int> initState { 0 };
    std::atomic<int> preInitCheck { 4 }; // not supported, as the base manager answers
    std::atomic<bool> recoverable { false };
    /// The restore question goes unanswered (recoverability() says Unknown).
    std::atomic<bool> recoverabilityUnknown { false };
    /// What followSetUp() finds (SetUpResult; 9: no set-up runs nor finished).
    std::atomic<int> followResult { 9 };
    /// What followFirmwareUpdate() finds (27, FirmwareResult::NotUpdating: no update runs).
    std::atomic<int> followFirmwareResult { 27 };
    /// Answers at its address but refuses the program's password: the controller family does not
    /// register it and reports the refusal.
    std::atomic<bool> refusesSignIn { false };
    std::atomic<bool> rebootAccepted { false };

    // Shell: the buzzer state getVendorSetBuzzer reports and whether the enclosure clock can be read.
    std::atomic<bool> buzzerSounding { false };
    std::atomic<bool> clockReadable { false };

private:
    mutable QMutex m_mutex;
    const QString m_deviceId;
    const RURIRER_CONTROLLERTYPE m_type;
    std::unique_ptr<_CONTROLLER_INFO> m_info;
    QStringList m_calls;
    QList<qint64> m_callTimes;
    _RURIRER_SYSTEM_INFO m_systemInfo {};
    _RURIRER_VENDOR_LIMITS m_limits {};
    _SMART_INFO m_smart[8] {};
    bool m_smartOk[8] {};
    unsigned int m_temperature[8] {};
    QString m_firmwareVersion;
    QList<unsigned char> m_spares;
    unsigned char m_pendingGroup = 0;
    QList<_EVENT_TYPE> m_pendingEvents;
};

using FakeEnclosurePtr = QSharedPointer<FakeEnclosure>;

/// A device manager that answers from a FakeEnclosure and records every call.
class FakeDeviceManager : public RuriRerManBase
{
public:
    explicit FakeDeviceManager(FakeEnclosurePtr enclosure);
    ~FakeDeviceManager() override;

    using RuriRerManBase::getDeviceSMARTPollingTime;
    using RuriRerManBase::getFWVersion;
    using RuriRerManBase::getRAIDMode;
    using RuriRerManBase::setDeviceSMARTPollingTime;

    bool getDiskSmartInfo(unsigned char port, _SMART_INFO *info) override;
    bool getDiskTemperature(unsigned char port, unsigned int *celsius) override;
    bool getControllerInfo(_CONTROLLER_INFO *info) override;
    RURIRER_CONTROLLERTYPE getControllerType() override;
    bool getNotificationFlag(_NOTIFICATION_GROUP *group) override;
    int controllerEvent(_CONTROLLER_INFO *snapshot, _CONTROLLER_INFO *fresh, _NOTIFICATION_GROUP *group,
                        _EVENT_TYPE *events, int *count, bool refresh) override;
    bool configRaid(bool &configuring, QString &configuringId, int groupCount, _RAID_VOLUME *groups,
                    int spareCount, _RAID_VOLUME *spares, unsigned char kind,
                    bool *unanswered = nullptr) override;
    int getRaidPercentage(unsigned char raidIndex) override;
    int getDiskMediaPatrolPercentage(unsigned int port) override;
    bool ejectDevice(bool force, bool &result) override;
    bool isEjectable() override;
    bool updateDiskFormatType(_CONTROLLER_INFO *info) override;
    bool setVendorSetBuzzer(BUZZER_STATUS status) override;
    bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits) override;
    bool getSataPortInfo(unsigned char port, _SATA_PORT *info) override;
    bool setRebuildPriority(unsigned char raidIndex, unsigned char priority) override;
    int firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images) override;
    void finishProgress() override;
    std::uint64_t getDiskFreeCapacity(unsigned char port) override;
    int getAvailSpareDisks(_DISK_SPACE *disks) override;
    std::uint64_t getDiskActualCapacity(unsigned char port) override;
    bool getSystemInfo(_RURIRER_SYSTEM_INFO *info) override;
    QString getSeriesModelName() override;
    QString getEnclosureName() override;
    QString getProductName() override;
    QString getDiskIconPath(int port, bool large, DISK_STATUS_ICON icon) override;
    bool setEnclosureFanMode(RURIRER_FAN_MODE mode) override;
    bool setTemperatureAlertValue(unsigned char celsius) override;
    bool udpateSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                          unsigned int percent) override;
    int runInitDevice() override;
    int runRecoverDevice() override;
    bool getBuzzerSetting(bool &on) override;
    bool scrubbingRAID(unsigned char raidIndex, bool start, bool *unanswered = nullptr) override;
    bool checkIsAlive(int milliseconds) override;
    bool refusesSignIn() override { return m_enclosure->refusesSignIn.load(); }
    unsigned int getDeviceSMARTPollingTime() override;
    bool setDeviceSMARTPollingTime(unsigned int minutes) override;
    bool setDiskMediaPatrolling(QString disk, bool on, bool *unanswered = nullptr) override;
    QString getFWVersion() override;
    bool abort() override;
    // Firmware update flow (answers from FakeFirmwareState).
    QString getFWVersion(QVector<FIRMWARE> *releases) override;
    int compareFWVersion(QString version, _FW_FILE_TYPE_ type) override;
    QMap<_FW_FILE_TYPE_, QString> getFWComponentVersions() override;
    bool checkFWFileNameFormat(QString fileName) override;
    bool agreeFirmwareDowngrade() override;
    bool getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                       QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images) override;
    int getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *disks, bool includeAll) override;
    // RAID groups page
    bool getRAIDMode(RAID_MODE &mode) override;
    int getRAIDMode() override;
    bool isSupportDeleteAllRaid(int *indexes, int count, bool *result, unsigned char *out) override;
    bool raidRecovery(unsigned char raidIndex) override;

    // Dashboard: the initialisation page's questions.
    RURIRER_INIT_STATE getDeviceInitState() override;
    int preInitDeviceCheck() override;
    bool isDeviceRecoverable() override;
    int recoverability() override;
    int followSetUp(bool recover) override;
    int followFirmwareUpdate() override;
    bool reboot() override;

    // RAID maintenance (FakeMaintenance.cpp): spares, planner, expansion, migration, over-provisioning,
    // scrubbing schedule, clock, locate and the one-by-one flag.
    bool setSpareDisk(unsigned char entries, _SPARE_DISK_INFO *spares, unsigned char raidIndex,
                      RURIRER_DISKTYPE type, bool *unanswered) override;
    void updateCreateRAIDInfo(int *currentPorts, int currentCount, int *newPorts, int newCount,
                              _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                              RURIRER_DISK_CALLBACK diskCallback, RURIRER_VOLUME_CALLBACK volumeCallback,
                              void *context) override;
    int getSupportedRaidType(unsigned char *types) override;
    std::uint64_t getSpareDiskSize(unsigned char raidIndex) override;
    int getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *disks) override;
    int getGlobalSpareDisks(_DISK_SPACE *disks) override;
    bool getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidIndex) override;
    bool getMigrateRAIDType(unsigned char currentRaidType, QVector<unsigned char> *types) override;
    bool getSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                       unsigned int &percent) override;
    bool migrateRAID(QString raidSerial, int raidType, QList<unsigned char> addedPorts) override;
    bool expandRAID(QString raidSerial, QList<unsigned char> addedPorts) override;
    bool getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &schedule) override;
    bool setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME schedule) override;
    bool setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME time) override;
    bool setLocateDiskLEDSetting(int diskNumber, bool on) override;
    void setOnebyOneStatus(bool on) override;
    bool getOnebyOneStatus() override;

    // Disks page (FakeDeviceManager.cpp): SSD trim.
    bool getEnclosureSSDTrim(SSDTRIM_STATUS &status) override;
    int setEnclosureSSDTrim(SSDTRIM_STATUS status) override;

    // Option dialogs (FakeOptions.cpp): rename, audio alerts, locate LEDs; the fan mode, warning
    // temperature and buzzer calls above go through the same results and gate.
    bool setEnclosureName(QString name) override;
    bool setBuzzerSetting(bool on) override;
    bool setVendorLEDSettings(LED_STATUS status) override;

    // Shell: the buzzer state and the enclosure clock read of the first scan and the exit.
    bool getVendorSetBuzzer(BUZZER_STATUS &status) override;
    bool getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &time) override;

private:
    /// The snapshot-based answers of the maintenance block.
    int snapshotDisks(RURIRER_DISKTYPE wanted, int raidIndex, _DISK_SPACE *disks, bool freeCapacity) const;
    /// Records @p call, holds it at the gate and returns the queued (or default) result of @p operation.
    bool maintenanceCall(const QString &operation, const QString &call);

    FakeEnclosurePtr m_enclosure;
};

/// A bridge-enclosure discovery routine over a list of fake enclosures; installs itself for its lifetime.
class FakeBridgeFamily : public BridgeFamily
{
public:
    FakeBridgeFamily();
    ~FakeBridgeFamily() override;

    void setEnclosures(const QList<FakeEnclosurePtr> &enclosures);
    void setDiskAccessFailed(bool failed) { m_diskAccessFailed = failed; }
    int discoveries() const { return m_discoveries.load(); }
    /// The clock's monotonic time of every discovery, in order.
    QList<qint64> discoveryTimes() const;

    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                          bool &diskAccessFailed) override;
    /// The enclosures whose cable is pulled: the family tells so for them.
    void setUnplugged(const QStringList &deviceIds);
    bool isConfiguredEnclosureUnplugged(const QString &deviceId) const override;

    /// Runs at every discovery on the discovering thread; set it before any thread discovers.
    std::function<void()> onDiscovery;

private:
    mutable QMutex m_mutex;
    QList<FakeEnclosurePtr> m_enclosures;
    QStringList m_unplugged;
    std::atomic<bool> m_diskAccessFailed { false };
    std::atomic<int> m_discoveries { 0 };
    QList<qint64> m_discoveryTimes;
};

/// A controller-enclosure discovery routine: registers the fake enclosures whose address it is given.
class FakeControllerFamily : public ControllerFamily
{
public:
    FakeControllerFamily();
    ~FakeControllerFamily() override;

    /// @p address: the IPv4 text the enclosure is found under.
    void addEnclosure(const QString &address, FakeEnclosurePtr enclosure);
    void clear();
    QMap<QString, CTDEVICEINFO> lastAddresses() const;

    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map,
                          QMap<QString, CTDEVICEINFO> addresses) override;
    QStringList signInRefused() const override;

private:
    mutable QMutex m_mutex;
    QMap<QString, FakeEnclosurePtr> m_enclosures;
    QMap<QString, CTDEVICEINFO> m_lastAddresses;
    QStringList m_refused;
};

/// Main-window services with settable answers and counted requests.
class FakeMainWindow : public MainWindowServices
{
public:
    std::atomic<bool> exiting { false };
    std::atomic<bool> discovering { false };
    std::atomic<bool> deletingBrokenRaid { false };
    std::atomic<bool> refreshingDialog { false };
    std::atomic<bool> progressVisible { false };
    std::atomic<bool> formatChanged { false };
    std::atomic<int> discoveryRequests { 0 };
    std::atomic<int> diskAccessMessages { 0 };

    bool isExiting() const override
    {
        if (onExitCheck)
            onExitCheck();
        return exiting.load();
    }
    bool waitCTDiscover() const override { return discovering.load(); }
    bool isDeletingBrokenRaid() const override { return deletingBrokenRaid.load(); }
    bool refreshing() const override { return refreshingDialog.load(); }
    bool isProgressWindowVisible() const override { return progressVisible.load(); }
    bool updateCtrDiskFormatType() override { return formatChanged.exchange(false); }
    bool mountDiskUpdate(const QStringList &mounted) override;
    void requestControllerDiscovery() override
    {
        ++discoveryRequests;
        if (onDiscoveryRequest)
            onDiscoveryRequest();
    }
    void showAllowServiceDiskAccessMessage() override { ++diskAccessMessages; }

    /// Runs on the requesting thread, e.g. to let a discovery find an enclosure again.
    std::function<void()> onDiscoveryRequest;
    /// Runs on the asking thread at every exit check; set it before the poller starts.
    std::function<void()> onExitCheck;

    /// The tray's list; mountDiskUpdate compares with it, the test takes a new one over.
    void setTrayVolumes(const QStringList &volumes);

private:
    mutable QMutex m_mutex;
    QStringList m_trayVolumes;
};

/// Host volumes per host disk number.
class FakeHostVolumes : public HostVolumeLookup
{
public:
    void setVolumes(int diskNumber, const QList<MacVolumeInfo> &volumes);
    QList<MacVolumeInfo> controllerVolumeInfos(int diskNumber) override;

private:
    QMutex m_mutex;
    QMap<int, QList<MacVolumeInfo>> m_volumes;
};

/// A field of a packed record read by value: a reference to it may be misaligned.
template<typename T> T val(T value)
{
    return value;
}

/// A fresh zeroed snapshot with the given id, type and product.
_CONTROLLER_INFO makeSnapshot(const QString &deviceId, RURIRER_CONTROLLERTYPE type, std::uint16_t productId);

} // namespace halvdesk::test
