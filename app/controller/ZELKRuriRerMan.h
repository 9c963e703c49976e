#pragma once

#include "CTManagerTables.h"
#include "RuriRerMan.h"
#include "stopEventTracker.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class zelkCTManager;
struct InitStatus;

/**
 * The device manager of one controller enclosure: answers the facade's device
 * operations from the cached snapshot of the enclosure or through its own
 * libzelkCTManager client, signed out of when the last manager sharing it is destroyed (a rebuild's
 * registration of the same enclosure goes on with its session). Made by initAllController at every
 * registry rebuild; the facade owns it.
 */
class SerialHolders;
class SignInPacer;

class ZELKRuriRerMan : public RuriRerManBase
{
public:
    bool recordKept() const override { return m_recordKept; }
    ZELKRuriRerMan(std::shared_ptr<zelkCTManager> client, RURIRER_INIT_STATE state, QString interfaceName);
    ~ZELKRuriRerMan() override;
    ZELKRuriRerMan(const ZELKRuriRerMan &) = delete;
    ZELKRuriRerMan &operator=(const ZELKRuriRerMan &) = delete;

    // ---- discovery and lifetime ----
    static void initialize() { }
    static void unInitialize() { }
    /// Registers every discovered enclosure that answers; returns the registry's size. The addresses
    /// of set-up enclosures that answer but refuse this program's password go to @p refused.
    /// With @p pacer, an enclosure that refused the sign-in is asked again only once its pause is over
    /// (until then it counts as refusing), and each refusal is logged once per password.
    /// With @p holders, a device answering with the serial of an enclosure another address holds is not
    /// registered in its place (the holders note the clash).
    static int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &registry,
                                 QMap<QString, CTDEVICEINFO> discovered, QStringList *refused = nullptr,
                                 SignInPacer *pacer = nullptr, SerialHolders *holders = nullptr);
    static bool getControllerChanged() { return false; }
    static bool checkIsAlive(zelkCTManager *client, int milliseconds);
    static std::uint16_t getProductIDbyName(const QString &model);
    static RURIRER_BUS_TYPE getBusType(int productId, const QString &interfaceName);
    static std::uint32_t getDeviceControllerFlags(std::uint16_t productId, int busType);
    static int getMainPageStype(std::uint16_t productId);
    static unsigned int byteto32MBUnit(quint64 bytes) { return static_cast<unsigned int>(bytes >> 25); }
    /// Registry size up to which one more controller enclosure is taken (12 in all).
    static constexpr int kRegistryRoom = RuriRer::kMaxEnclosures - 1;

    RURIRER_INIT_STATE getDeviceInitState() override { return m_initState; }
    bool checkIsAlive(int milliseconds) override;
    bool refusesSignIn() override;
    bool setEnclosureHostName(const QString &hostName);
    QString deviceId() const { return m_id; }
    zelkCTManager *client() const { return m_client; }

    // ---- snapshot ----
    /// Fills @p record from the enclosure behind @p client; @p name, when given, takes the enclosure's name
    /// as it sent it (the record's field holds only what fits in its few bytes of UTF-8).
    static bool updateControllerInfo(CTControllerRecord *record, zelkCTManager *client,
                                     const QString &interfaceName, QString *name = nullptr);
    bool getControllerInfo(_CONTROLLER_INFO *info) override;
    bool getSataPortInfo(unsigned char port, _SATA_PORT *info) override;
    bool getRaidPortInfo(unsigned char raidIndex, _RAID_PORT *info) override;
    bool getDiskTemperature(unsigned char port, unsigned int *celsius) override;
    int getDiskMediaPatrolPercentage(unsigned int port) override;
    int getRaidPercentage(unsigned char raidIndex) override;
    bool getDiskSmartInfo(unsigned char port, _SMART_INFO *info) override;
    bool getSystemInfo(_RURIRER_SYSTEM_INFO *info) override;
    bool getEnclosureFanMode(RURIRER_FAN_MODE &mode) override;
    bool getVendorLimitInfo(_RURIRER_VENDOR_LIMITS *limits) override;
    /// Asks the enclosure, whatever the limits read before hold (a change's read-back).
    bool getTemperatureAlertValue(unsigned char &celsius) override;
    RURIRER_CONTROLLERTYPE getControllerType() override { return RURIRER_CONTROLLERTYPE_CONTROLLER; }
    QString getSeriesModelName() override { return QStringLiteral("KV"); }
    QString getModelName() override;
    QString getProductName() override;
    QString getEnclosureName() override;
    QString getDiskIconPath(int port, bool highlighted, DISK_STATUS_ICON icon) override;
    static QString modelNameOf(std::uint16_t productId);

    // ---- events ----
    bool getNotificationFlag(_NOTIFICATION_GROUP *group) override;
    int controllerEvent(_CONTROLLER_INFO *previous, _CONTROLLER_INFO *fresh, _NOTIFICATION_GROUP *group,
                        _EVENT_TYPE *events, int *count, bool refresh) override;
    static bool isRaidUpdate(const _CONTROLLER_INFO *fresh, int a, const _CONTROLLER_INFO *previous, int b,
                             unsigned char *slot, unsigned char *code);
    static int getRAIDIndex(int port, const _CONTROLLER_INFO *a, const _CONTROLLER_INFO *b);

    // ---- disk capacities and planning ----
    std::uint64_t getDiskActualCapacity(unsigned char port) override;
    std::uint64_t getDiskFreeCapacity(unsigned char port) override;
    std::uint64_t getSpareDiskSize(unsigned char raidIndex) override;
    bool getDiskType(unsigned char port, RURIRER_DISKTYPE &type, unsigned char *raidIndex) override;
    static bool isDiskInRAID(const _CONTROLLER_INFO *info, int port, unsigned char *slot);
    int getAvailableFreeDisks(_CONTROLLER_INFO *info, _DISK_SPACE *disks, bool includeAll) override;
    int getAvailSpareDisks(_DISK_SPACE *disks) override;
    int getGlobalSpareDisks(_DISK_SPACE *disks) override;
    int getRaidSpareDisks(unsigned char raidIndex, _DISK_SPACE *disks) override;
    int getAvailFreeDisksForSpare(unsigned char raidIndex, _DISK_SPACE *disks) override;
    int getAvailSpareRaids(_RURIRER_AVAIL_RAID_INFO *raids) override;
    void updateCreateRAIDInfo(int *currentPorts, int currentCount, int *newPorts, int newCount,
                              _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                              RURIRER_DISK_CALLBACK diskCallback, RURIRER_VOLUME_CALLBACK volumeCallback,
                              void *context) override;

    // ---- RAID configuration ----
    bool configRaid(bool &configuring, QString &configuringId, int groupCount, _RAID_VOLUME *groups,
                    int spareCount, _RAID_VOLUME *spares, unsigned char action,
                    bool *unanswered = nullptr) override;
    static bool revertRAIDLevel(unsigned char type, int &level);
    bool migrateRAID(QString raidSerial, int raidType, QList<unsigned char> addedPorts) override;
    bool expandRAID(QString raidSerial, QList<unsigned char> addedPorts) override;
    void forgetGroupTask(QString raidSerial) override;
    quint64 groupPoolBytes(QString raidSerial) override;
    void noteGroupTask(QString raidSerial, int startCode, quint64 poolBytesBefore) override;
    bool takeOverSentGroupTask(QString raidSerial) override;
    bool getMigrateRAIDType(unsigned char raidType, QVector<unsigned char> *types) override;
    bool setSpareDisk(unsigned char entries, _SPARE_DISK_INFO *spares, unsigned char raidIndex,
                      RURIRER_DISKTYPE type, bool *unanswered) override;
    bool setRebuildPriority(unsigned char raidIndex, unsigned char priority) override;
    bool scrubbingRAID(unsigned char raidIndex, bool start, bool *unanswered = nullptr) override;
    bool raidRecovery(unsigned char raidIndex) override;
    bool getSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                       unsigned int &percent) override;
    bool udpateSSDOverPrivisionPercentage(STORAGE_TYPE type, unsigned char index,
                                          unsigned int percent) override;
    void setOnebyOneStatus(bool on) override;
    bool getOnebyOneStatus() override;
    bool isSupportDeleteAllRaid(int *, int, bool *, unsigned char *) override { return true; }
    int getSupportedRaidType(unsigned char *types) override;
    bool updateDiskFormatType(_CONTROLLER_INFO *info) override;

    // ---- enclosure settings ----
    bool getEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME &time) override;
    bool setEnclosureInternalTime(_ENCLOSURE_INTERNAL_TIME time) override;
    bool getRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME &schedule) override;
    bool setRaidScrubbingScheduleTime(_RAID_SCRUBBING_TIME schedule) override;
    bool getEnclosureSSDTrim(SSDTRIM_STATUS &status) override;
    int setEnclosureSSDTrim(SSDTRIM_STATUS status) override;
    bool setEnclosureFanMode(RURIRER_FAN_MODE mode) override;
    bool getBuzzerSetting(bool &on) override;
    bool setBuzzerSetting(bool on) override;
    bool setVendorSetBuzzer(BUZZER_STATUS status) override;
    bool setVendorLEDSettings(LED_STATUS status) override;
    bool setLocateDiskLEDSetting(int disk, bool on) override;
    bool setTemperatureAlertValue(unsigned char celsius) override;
    bool setEnclosureName(QString name) override;
    bool setHostName(const QString &name);
    unsigned int getDeviceSMARTPollingTime() override;
    bool setDeviceSMARTPollingTime(unsigned int minutes) override;
    bool setDiskMediaPatrolling(QString disk, bool start, bool *unanswered = nullptr) override;
    bool isEjectable() override;
    bool ejectDevice(bool force, bool &result) override;

    // ---- firmware, restart, device log ----
    static bool getFirmwareInfo(const QString &path, QString &model, QString &version, QString &build,
                                QString &further, QString &lastNumber, int *error);
    bool getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                       QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images) override;
    QString getFWVersion() override;
    QString getFWVersion(QVector<FIRMWARE> *releases) override;
    int compareFWVersion(QString version, _FW_FILE_TYPE_ type) override;
    bool checkFWFileNameFormat(QString fileName) override;
    bool agreeFirmwareDowngrade() override;
    int firmwareUpdate(QList<_UPDATE_FW_FILE_INFO> *images) override;
    int followFirmwareUpdate() override;
    void waitStartReboot(int timeoutMs, unsigned int uptimeBefore);
    void waitReboot(int timeoutMs, unsigned int uptimeBefore);
    void finishProgress() override;
    bool reboot() override;
    bool abort() override;
    void serveOnlyCallingThread() override;
    bool downloadLog(const QString &file) override;
    int NVMeRefresh(bool withUsb, bool delay);
    bool isFirmwareUpdating() const { return m_firmwareUpdating.load(); }
    /// Shared progress percentage (firmware, initialisation, recovery).
    static int progress() { return updatePercentage.load(); }

    // ---- initialisation and recovery ----
    int preInitDeviceCheck() override;
    bool isDeviceRecoverable() override;
    int runInitDevice() override;
    int runRecoverDevice() override;
    int recoverability() override;
    int followSetUp(bool recover) override;

    /// Time limit of the long polls (firmware, initialisation, recovery).
    static constexpr qint64 kLongPollLimitMs = 30 * 60 * 1000;
    static constexpr int kEventLimit = RuriRer::kMaxEventsPerEnclosure;

private:
    friend class ZELKRuriRerManTest;
    /// The cached snapshot of this enclosure; false when there is none.
    bool record(CTControllerRecord *out) const;
    bool recordWithCapability(std::uint32_t bit, CTControllerRecord *out = nullptr) const;
    /// The enclosure's own number of the group in @p slot, by which every request about it goes: the
    /// number the last record noted, else the slot's (a group numbered 1 to 8 sits in its own slot).
    int raidIdOf(int slot) const;
    int waitRestart(int timeoutMs, unsigned int uptimeBefore, bool endOnAuthLoss);
    /// Polls the update of an image the enclosure took to its end, then restarts the enclosure: 0 once
    /// its restart was seen, FirmwareResult::AnswerLost when an answer was lost, 19 on a failure. The
    /// caller marks the manager updating meanwhile.
    int installTaken();
    /// Starts an initialisation (or a restore, @p recover) and polls it to its end: a SetUpResult code.
    int startSetUp(bool recover);
    /// Reads the state of the set-up (or restore) under way: the client's result code.
    int readSetUpStatus(bool recover, InitStatus &status);
    /// Polls the set-up under way until it ends: a SetUpResult code.
    int pollSetUp(bool recover);
    unsigned int readUptime(int *result);
    /// The capacity of the pool of the group in slot @p slot as the enclosure reads it; 0 when unread.
    quint64 poolCapacity(int slot);
    /// Sends an expansion or a migration of the group in slot @p slot by @p send, noting first the
    /// capacity its pool has, so that its LUN takes only what the pool grows by.
    bool sendGroupTask(int slot, const QByteArray &group, int startCode, const std::function<int()> &send);
    /// The name the window gave it or registered it with.
    void setName(const QString &name);
    QString name() const;
    /// How many names setName() gave so far.
    quint64 namesGiven() const;
    /// Takes @p reported as its name, unless it is its name already or the window named it since a pass
    /// read it (@p givenBefore is namesGiven() at the pass's start): that name is older than the window's
    /// own. True when taken.
    bool takeReportedName(const QString &reported, quint64 givenBefore);
    /// False when the enclosure answered but refused the sign-in. It is asked first whether it is there, as
    /// @p aliveCheck says.
    /// With @p signedIn, @p client is the session of the registration before, which goes on: the enclosure is
    /// neither signed in nor sent the host name again.
    static bool registerOne(QMap<QString, _RURIRER_CONTROLLER_INFO> &registry,
                            std::shared_ptr<zelkCTManager> client, bool signedIn, bool initialised,
                            CTDEVICEINFO::AliveCheck aliveCheck, const QString &address, int port,
                            const QString &mac, const QString &interfaceName, SerialHolders *holders);
    /// The client of @p registered, the manager registered at @p mac's address when the rebuild began, when
    /// its session may go on in the next registration: a set-up enclosure that answered its last look and did
    /// not refuse the sign-in, its requests not cut off. Null otherwise.
    static std::shared_ptr<zelkCTManager> sessionToKeep(RuriRerManBase *registered, const QString &mac);
    /// Events held back when one pass found more than the caller's ten.
    QList<_EVENT_TYPE> m_pendingEvents;
    QMutex m_pendingMutex;

    std::shared_ptr<zelkCTManager> m_session;
    zelkCTManager *m_client = nullptr; // m_session's
    QString m_id;
    bool m_recordKept = false;
    /// Its last alive check went unanswered: it is not signed out when let go (its answer would only be
    /// waited out).
    std::atomic<bool> m_unanswered { false };
    std::uint16_t m_productId = 0;
    RURIRER_INIT_STATE m_initState = RURIRER_INIT_STATE_READY;
    mutable QMutex m_nameMutex;
    QString m_enclosureName;
    quint64 m_namesGiven = 0;
    std::atomic<int> m_locateState { -1 };
    _RURIRER_VENDOR_LIMITS m_vendorLimits {};
    QMutex m_limitsMutex;
    std::atomic<bool> m_firmwareUpdating { false };
    std::atomic<bool> m_refusalLogged { false };
    QString m_interfaceName;
    RURIRER_BUS_TYPE m_busType = RURIRER_BUS_UNKNOWN;
    stopEventTracker m_stopEvents;
};
