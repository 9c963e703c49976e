#pragma once

#include "DeviceFamilies.h"
#include "DeviceRecords.h"
#include "EventLogData.h"
#include "LookWatch.h"
#include "RuriRerMan.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class HostVolumeLookup;
class MainWindowServices;

/**
 * The one object through which the application reaches the attached enclosures.
 *
 * It keeps the registry (device id -> record and manager, ordered by id; the
 * position of an id is the enclosure's device index), the system-information and
 * vendor-limit caches and the map of known controller enclosures, and routes every
 * per-device operation to the enclosure's manager.
 *
 * Locking: `lockCtrlInfo` guards the registry structure and the address map, and
 * is held only while they are read or changed, never across a call into a manager:
 * a per-device operation takes a shared reference to the enclosure's entry under
 * it and calls the manager after releasing it. A call may wait on an enclosure in a
 * nested event loop, and whatever that loop lets in (discovery, link changes, a
 * rebuild) takes the lock without waiting for the call. An entry that leaves the
 * registry stays alive until the last call holding it ends; it is freed on the next
 * registry maintenance (rebuild, restart wait, freeControllerInfo), never by a
 * routed call. Record and cache contents are written and copied under a separate
 * short data mutex, so readers never see a half-written record. The handle flag is
 * the application's advisory busy token (see lockHandle()).
 */
class CZELKRaidAPI
{
public:
    /// Result of runInitDevice/runRecoverDevice when the enclosure never came back after its restart. Outside
    /// every code the managers and flashers report (-4..-1, 1..14, 19), so the progress dialog never words it
    /// as one of their reasons (-3 would read "Fail to open the firmware file").
    static constexpr int kRestartNotFound = -10;
    /// Result of runInitDevice/runRecoverDevice when the enclosure answered after its restart but refused
    /// this program's password: an answer, so the wait ends there.
    static constexpr int kRestartSignInRefused = -11;
    /// Result of runInitDevice/runRecoverDevice when the enclosure's answer was lost and, once it
    /// answered again, it was not set up and ran no set-up: the set-up did not take effect.
    static constexpr int kSetUpNotTaken = -12;
    /// Success of runInitDevice/runRecoverDevice whose answer was lost: once the enclosure answered
    /// again it was set up (the outcome was read from it, not followed).
    static constexpr int kSetUpSeenOnceBack = -13;
    /// Cycles (seconds) between two searches for an enclosure that is waited for after its set-up.
    static constexpr int kSetUpSearchCycles = 15;
    /// Cycles of the restart wait's two phases (one second each).
    static constexpr int kRestartProgressCycles = 61;
    static constexpr int kRestartDiscoverCycles = 600;

    CZELKRaidAPI();
    virtual ~CZELKRaidAPI();

    CZELKRaidAPI(const CZELKRaidAPI &) = delete;
    CZELKRaidAPI &operator=(const CZELKRaidAPI &) = delete;

    // --- seams of later subsystems (not owned) ---
    void setMainWindow(MainWindowServices *mainWindow);
    MainWindowServices *mainWindow() const;
    void setHostVolumeLookup(HostVolumeLookup *lookup);

    // --- registry maintenance ---
    int initializeAllControllerInfo();
    void freeControllerInfo();
    void updateSystemInfo();
    void updateVendorLimit();
    void updateCTDevIPPortInfo(QMap<QString, CTDEVICEINFO> addresses);
    void clearCTDevIPPortInfo();
    QMap<QString, CTDEVICEINFO> getCTDevIPPortInfo() const;
    /// Records a new initialised state of the controller enclosure at @p ip; false when the
    /// address is unknown or already in that state.
    bool setCTDeviceInitialised(const QString &ip, bool initialised);
    /// Reads the S.M.A.R.T. tables of a record that is not (yet) in the registry.
    bool getAllDiskSmartInfo(_CONTROLLER_INFO *info, RuriRerManBase *manager, _DISK_SMART_INFO_TABLE *table,
                             bool *changed);

    // --- questions about device ids ---
    int getControllerNumber() const;
    QString getDeviceSN(int deviceIndex) const;
    QStringList getDeviceSNList() const;
    bool isDeviceExisted(QString id) const;
    /// False once the poller's looks at the enclosure @p id have failed past LookWatch's bound, until one is
    /// answered: what the window shows of it is then only as it was last read. Any thread.
    bool isAnswering(const QString &id) const { return m_looks.isAnswering(id); }
    /// The poller begins a pass: each controller enclosure that went unanswered may be probed once more in
    /// it (LookWatch), and is asked nothing else while the probe goes unanswered.
    void beginPollerPass() { m_looks.beginPass(); }
    /// How often a rebuild of the registry has missed the controller enclosure @p id it had registered (its
    /// link went, it restarted or it stopped answering), however soon it was registered again, or found
    /// another device (another MAC) under its serial. Any thread.
    quint64 timesAway(const QString &id) const;
    /// Whether @p now (null: none) is the device @p before was read from: the same MAC, where both have one.
    static bool sameDevice(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO *now);
    /// False while the registry holds the enclosure @p id with the record last read before a rebuild it did
    /// not answer (ZELKRuriRerMan::recordKept), until a look of the poller reads it: what it lists then is no
    /// outcome of a change. Any thread.
    bool isRecordRead(const QString &id) const;
    /// A page's copy @p record of an enclosure that is not answering: its groups' states, read before it
    /// stopped, become not known (RURIRER_RAIDSTATUS_UNKNOWN) rather than shown as current.
    void markStatesUnread(_CONTROLLER_INFO &record) const;
    /**
     * Which device stands under @p id now, as one text: its MAC where it has one, and how many arrivals the
     * registry counted when it came. Another device under the same id, or the same one back after it left
     * (even between two looks), reads otherwise; empty while @p id is not registered. What holds a choice
     * for an enclosure keeps it, so that nothing carries the choice to another device. Any thread.
     */
    QString deviceKey(const QString &id) const;
    int getCurrentControllerID(QString id) const;
    int getControllerInfoList(_CONTROLLER_INFO *infos, int capacity) const;
    bool getControllerInfo(QString id, _CONTROLLER_INFO &info) const;
    bool getControllerType(QString id, RURIRER_CONTROLLERTYPE &type) const;
    bool getIsDiskAccessFailed() const;
    /// The addresses of set-up controller enclosures that answered the last rebuild but refused
    /// this program's password.
    QStringList signInRefusedAddresses() const;
    /// The devices found since the last call that answer with the serial number of an enclosure listed
    /// on another link and so were not taken, each clash once.
    QList<IdentityClash> takeIdentityClashes();
    /// The addresses discovery lists whose controller enclosure is not registered: it did not answer its
    /// last registration. Those refusing the sign-in (paced on their own) and those held off as another
    /// enclosure's copy are not among them.
    QStringList unregisteredControllerAddresses() const;
    bool setDeviceSerialNumwithUSB(RURIRER_PRODUCTTYPE type, QString current, QString serial);
    QString getDeviceSerialNumwithUSB(RURIRER_PRODUCTTYPE type, QString current);

    // --- change detection (poller) ---
    bool isSystemInfoFaultChange(int deviceIndex, uint *report);
    bool isControllerChanged();
    bool isDiskOrRaidStatusChanged(QString id, _NOTIFICATION_GROUP *group);
    /// The events of one pass of @p id; the record the pass read becomes the enclosure's, events or not, and
    /// @p stateChanged (when given) says whether it shows its disks or groups otherwise than before.
    int getControllerEvent(QString id, _CONTROLLER_INFO *snapshot, _NOTIFICATION_GROUP *group,
                           _EVENT_TYPE *events, int *count, bool refresh, bool *stateChanged = nullptr);
    bool setNotificationFlag(bool on);

    // --- snapshot operations (pages) ---
    void setCurrentControllerInfo(uchar *deviceIndex, uchar *raidSlot);
    bool getAvailRaidPort(QString id, uchar &raidSlot);
    bool isSupportDeleteAllRaid(_CONTROLLER_INFO *info, int *indexes, int count, bool *result, uchar *out);
    bool updateCtrDiskFormatType(_CONTROLLER_INFO *copy);
    bool updateCtrDiskFormatType();
    /// False when not done: refused, or, with @p unanswered set (when given), its answer lost on its way
    /// (also when the enclosure is no longer registered: nobody answered).
    bool setDiskMediaPatrolling(QString id, QString disk, bool start, bool *unanswered = nullptr);

    // --- restart wait ---
    int runInitDevice(QString id);
    int runRecoverDevice(QString id);

    // --- host volume names ---
    void getDiskMountVolumeNames(QString id, uchar hostDisk, QStringList &out);
    void getControllerMountVolumeNames(QStringList &out);

    // --- run time stamp ---
    bool isAPRunning(bool write);
    /// The run time stamp file in the per-user data location.
    static QString runTimeStampPath();

    // --- locks and flags ---
    bool isHandleLocked() const;
    bool lockHandle(bool take);
    /// A worker that lent the handle flag waits to take it back: the poller does not start another
    /// pass until it has.
    bool isHandleWanted() const { return m_handleWanted.load() > 0; }
    void setRaidConfigureChange(bool on);
    bool isRaidConfigure() const;
    void setConfigRAIDFinish();
    bool isDuringConfigRAID() const;
    bool isDeviceConfigCompleted(QString id) const;
    void setFirmwareUpdateState(bool on);
    bool isFirmwareUpdate() const;
    void setInitState(bool found);
    bool getInitState() const;
    QString configuringDeviceId() const;
    /// True once the enclosure under configuration is known to be unplugged (its family can tell).
    bool isConfiguringDeviceUnplugged() const;

    // --- enclosure information and records ---
    void getSATAInfo(QString id, uint diskSlot, _SATA_PORT *out);
    void getRAIDInfo(QString id, uchar raidIndex, _RAID_PORT *out);
    bool getSystemInfo(QString id, _RURIRER_SYSTEM_INFO &out);
    bool getVendorLimitInfo(QString id, _RURIRER_VENDOR_LIMITS &out);
    QString getModelName(QString id);
    QString getEnclosureName(QString id);
    QString getSeriesModelName(QString id);
    QString getProductName(QString id);
    QString getDiskIconPath(QString id, int diskSlot, bool large, DISK_STATUS_ICON icon);
    bool getRAIDModeInfo(QString id, RAID_MODE &mode);
    int getRAIDMode(QString id);
    bool checkIsAlive(QString id, int timeoutMs);
    /**
     * Whether enclosure @p id no longer counts as there: it does not answer within @p timeoutMs, or refuses
     * this program's password (the rebuild that follows tells which). A controller enclosure that discovery
     * still lists where it was registered (its link is up and it answers discovery) and that does not answer
     * is not gone: it is not answering (isAnswering()), which its looks tell. Blocks: off the GUI thread.
     */
    bool isGone(QString id, int timeoutMs);
    /// Whether enclosure @p id is registered, still on the host and answers within @p timeoutMs: why a
    /// change it did not take failed (it could not be reached, or it refused). Blocks: off the GUI thread.
    bool isReachable(QString id, int timeoutMs = 3000);
    /// After a change whose answer was lost: waits (on the clock, a second at a time) until enclosure @p id
    /// is reachable again, at most @p boundMs and while the calling thread is not asked to stop (the
    /// program ends). @p awaited, when given, is told as the wait for it begins (true) and once it answers
    /// (false). False when it never answered again. Blocks: off the GUI thread.
    bool followUntilAnswered(const QString &id, qint64 boundMs,
                             const std::function<void(bool)> &awaited = {});
    /// How long an enclosure of a change whose answer was lost has to answer again before it counts as out
    /// of reach.
    static constexpr qint64 kFollowAnswerMs = 120000;
    bool abort(QString id);
    /// At the program's exit, on the thread that makes its last requests (the LEDs' and buzzers'
    /// switch-off): every enclosure's requests in flight on other threads end at once and later ones fail,
    /// so that none keeps the enclosure from that thread; a firmware being sent is left alone.
    void serveOnlyCallingThread();
    bool isDevEjectable(QString id);
    bool ejectDevice(QString id, bool force, bool &result);
    bool getSpecificControllerInfo(QString id);

    // --- disks and disk lists ---
    bool getDiskType(QString id, uchar diskSlot, RURIRER_DISKTYPE &type, uchar *raidIndex);
    uint getDiskFreeCapacity(QString id, uchar diskSlot);
    uint getDiskActualCapacity(QString id, uchar diskSlot);
    uint getSpareDiskSize(QString id, uchar raidIndex);
    int getSupportedRaidType(QString id, uchar *types);
    int getAvailFreeDisks(QString id, _DISK_SPACE *out, bool includeAll);
    int getAvailSpareDisks(QString id, _DISK_SPACE *out);
    int getGlobalSpareDisks(QString id, _DISK_SPACE *out);
    int getRaidSpareDisk(QString id, uchar raidIndex, _DISK_SPACE *out);
    int getAvailFreeDisksForSpare(QString id, uchar raidIndex, _DISK_SPACE *out);

    // --- RAID groups ---
    /// False when nothing was done: refused, or, with @p unanswered set (when given), sent but its answer
    /// lost (the enclosure's link went meanwhile), so what it holds is read once it answers again.
    bool configureRaid(QString id, int groupCount, _RAID_VOLUME *groups, int spareCount, _RAID_VOLUME *spares,
                       uchar job, bool *unanswered = nullptr);
    void updateCreateRAIDInfo(QString id, int *currentPorts, int currentCount, int *newPorts, int newCount,
                              _RAID_VOLUME &volume, int currentPercentage, int newPercentage,
                              RURIRER_DISK_CALLBACK diskCallback, RURIRER_VOLUME_CALLBACK volumeCallback,
                              void *context);
    int getUnformattedRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out);
    int getAvailRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out);
    int getAvailSpareRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out);
    bool isRAIDCntReachLimit(QString id);
    /// The same, as the enclosure answers now rather than as the last poll saw it (a request to it).
    bool isRAIDCntReachLimitNow(QString id);
    /// @p unanswered, when given, tells a refusal from a change nobody answered: its answer lost on its
    /// way, or its enclosure no longer registered (see RuriRerMan).
    bool setSpareDisk(QString id, uchar entries, _SPARE_DISK_INFO *spares, uchar raidIndex,
                      RURIRER_DISKTYPE type, bool *unanswered = nullptr);
    bool migrateRAID(QString id, QString raidSerial, int raidType, QList<uchar> addedPorts);
    /// The RAID types a group of type @p currentRaidType may be migrated or expanded to.
    int getMigrateRAIDType(QString id, uchar currentRaidType, QVector<uchar> *types);
    bool expandRAID(QString id, QString raidSerial, QList<uchar> addedPorts);
    /// See RuriRerMan::forgetGroupTask, groupPoolBytes, noteGroupTask and takeOverSentGroupTask.
    void forgetGroupTask(QString id, QString raidSerial);
    quint64 groupPoolBytes(QString id, QString raidSerial);
    void noteGroupTask(QString id, QString raidSerial, int startCode, quint64 poolBytesBefore);
    bool takeOverSentGroupTask(QString id, QString raidSerial);
    bool raidRecovery(QString id, uchar raidIndex);
    bool setRebuildPriority(QString id, uchar raidIndex, uchar priority);
    bool setAutoRebuildFlag(QString id, uchar flag);
    bool getSSDOverPrivisionPercentage(QString id, STORAGE_TYPE type, uchar index, uint &percent);
    bool updateSSDOverPrivisionPercentage(QString id, STORAGE_TYPE type, uchar index, uint percent);
    bool isReplaceOnebyOne(QString id);
    void setReplaceOnebyOneStatus(QString id, bool on);

    // --- progress and record refresh ---
    bool updateRaidProgress(QString id, uchar raidIndex);
    int getRebuildingPercentage(QString id, uchar raidIndex);
    QString getRebuildingString(QString id, uchar raidIndex, int percent);
    bool updateDiskMediaPatrolProgress(QString id, uint diskSlot);
    bool runDiskMediaPatrol(QString id, uchar diskSlot);
    bool updateRaidPortInfo(QString id, uchar raidIndex);
    bool updateSataPortInfo(QString id, uchar diskSlot);

    // --- S.M.A.R.T. ---
    bool getAllDiskSmartInfo(QString id, _DISK_SMART_INFO_TABLE *table, bool *changed);
    bool getDeviceSMARTPollingTime(QString id, uint &minutes);
    bool setDeviceSMARTPollingTime(QString id, uint minutes);

    // --- enclosure settings ---
    bool getBuzzer(QString id, BUZZER_STATUS &status);
    bool setBuzzer(QString id, BUZZER_STATUS status);
    bool setVendorLED(QString id, LED_STATUS status);
    bool setLocateDiskLED(QString id, int diskSlot, bool on);
    bool getBuzzerSetting(QString id, bool &enabled);
    bool setBuzzerSetting(QString id, bool enabled);
    bool getEnclosureFanMode(QString id, RURIRER_FAN_MODE &mode);
    bool setEnclosureFanMode(QString id, RURIRER_FAN_MODE mode);
    bool getSWFanMode(QString id, RURIRER_FAN_MODE &mode);
    bool setSWFanMode(QString id, RURIRER_FAN_MODE mode);
    bool getTemperatureAlertValue(QString id, uchar &celsius);
    bool setTemperatureAlertValue(QString id, uchar celsius);
    bool setEnclosureName(QString id, QString name);
    bool getEnclosureTime(QString id, _ENCLOSURE_INTERNAL_TIME &time);
    bool setEnclosureTime(QString id, _ENCLOSURE_INTERNAL_TIME time);
    bool getEnclosureSSDTrim(QString id, SSDTRIM_STATUS &status);
    int setEnclosureSSDTrim(QString id, SSDTRIM_STATUS status);

    // --- RAID scrubbing ---
    /// As setDiskMediaPatrolling, for the scrubbing of the group in RAID slot @p raidIndex.
    bool scrubbingRAID(QString id, uchar raidIndex, bool start, bool *unanswered = nullptr);
    bool runRaidScrubbing(QString id, QString text);
    bool getRaidScrubbingScheduleTime(QString id, _RAID_SCRUBBING_TIME &schedule);
    bool setRaidScrubbingScheduleTime(QString id, _RAID_SCRUBBING_TIME schedule);

    // --- firmware ---
    QString getFWVersion(QString id, QVector<FIRMWARE> *releases);
    QString updateFWVersion(QString id);
    int compareFWVersion(QString id, QString version, _FW_FILE_TYPE_ type);
    QMap<_FW_FILE_TYPE_, QString> getFWComponentVersions(QString id);
    bool checkFWFileNameFormat(QString id, QString fileName);
    bool getFWFileInfo(QString id, QString package, QString &packagePath,
                       QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images);
    bool agreeFirmwareDowngrade(QString id);
    int updateFirmware(QString id, QList<_UPDATE_FW_FILE_INFO> *images);
    void setFirmwareProgressPercentage(QString id, int percent);
    int firmwareUpdateProgressPercentage(QString id);
    /// Whether the enclosure left the host; false for one not registered.
    bool enclosureLeftHost(QString id);
    /// Whether a worker waits for controller enclosure @p id to answer again after its answer to a set-up
    /// or a firmware update was lost, or for the answer to the firmware update it sends, while it cannot be
    /// reached (not registered).
    bool isAwaitedUnreachable(const QString &id) const;

    // --- initialisation and maintenance ---
    int getDeviceInitState(QString id);
    int preInitDeviceCheck(QString id);
    bool isDeviceRecoverable(QString id);
    /// isDeviceRecoverable, telling a question that went unanswered (SetUpResult::Recoverability; an
    /// unregistered id is Unknown).
    int deviceRecoverability(QString id);
    bool reboot(QString id);
    bool downloadLog(QString id, const QString &file);

    // --- event-message catalogue ---
    void translateEventMessage(const _EVENTLOG_DATA *record, QString &message, QString &messageCopy) const;
    QString translateEventIssuedModule(const _EVENTLOG_DATA *record, QString deviceText) const;

private:
    class RegistryReadLocker;
    class RegistryWriteLocker;
    struct RetiredEntries;
    /// A registry entry shared by the registry and the calls routed to it.
    using EntryRef = std::shared_ptr<const _RURIRER_CONTROLLER_INFO>;
    using Registry = QMap<QString, EntryRef>;
    /// What the families' discovery routines fill: entries nobody else can reach yet.
    using FamilyRegistry = QMap<QString, _RURIRER_CONTROLLER_INFO>;

    /// The complete entry of @p id (record and manager), or null. Takes lockCtrlInfo briefly.
    EntryRef entryRef(const QString &id) const;
    /// Every complete entry, in id order. Takes lockCtrlInfo briefly.
    QList<QPair<QString, EntryRef>> entryRefs() const;
    /// Whether the poller may ask enclosure @p id of @p entry anything more in this pass: a set-up controller
    /// enclosure that went unanswered is first probed (LookWatch::kProbeMs), once a pass.
    bool mayAsk(const _RURIRER_CONTROLLER_INFO &entry, const QString &id);
    /// Shared entries of @p fresh; each is retired when its last holder lets it go.
    Registry adopt(const FamilyRegistry &fresh) const;
    /// Deletes the managers and records of the entries no call holds any more.
    void freeRetiredEntries();
    void refillCache(bool systemInfo);
    /// Registered controller enclosures at addresses discovery no longer reports that still answer.
    QMap<QString, CTDEVICEINFO> reprobeLostControllerEnclosures();
    void recordHostDisk(_CONTROLLER_INFO &record, int hostDisk, QStringList &mounted);
    bool readSmartTables(_CONTROLLER_INFO *record, RuriRerManBase *manager, _DISK_SMART_INFO_TABLE *table,
                         bool *changed);
    /// What a controller enclosure's firmware update is to leave running, and where it is found.
    struct FirmwareExpectation
    {
        QString address; ///< its address, to know a refused sign-in there
        QString before; ///< the version it ran before the update
        QString image; ///< the version of the image; empty when unknown
    };
    /// The wait for a controller enclosure to run the new firmware after its restart, or, when the update's
    /// answer was lost (@p answerLost), for what it does once it answers: a FirmwareResult outcome.
    int waitFirmwareRunning(const QString &id, const FirmwareExpectation &expected, bool answerLost);
    /// An initialisation (or a restore, @p recover) and the wait for its outcome.
    int runSetUp(const QString &id, bool recover);
    /// The wait for a set-up enclosure's return after its restart, or for the outcome of a set-up
    /// whose answer was lost (@p answerLost), read from the enclosure once it answers.
    int waitSetUpOutcome(const QString &id, const QString &address, bool recover, bool answerLost);
    /// What a wait for a controller enclosure's return makes of one look at it, once it is registered.
    struct ReturnLook
    {
        enum Verdict { KeepWaiting, SearchNow, Ends } verdict;
        int outcome = 0;
    };
    /// The parts in which the waits for a controller enclosure's return (after a set-up or a firmware
    /// update, or after an answer of either that was lost) differ.
    struct ReturnWait
    {
        const char *operation = ""; ///< the operation, as the log names it
        QString address; ///< the enclosure's address: a refused sign-in there ends the wait
        bool answerLost = false; ///< the operation's answer was lost
        int notFound = 0; ///< the outcome when the enclosure is not back in time
        int signInRefused = 0; ///< the outcome when it refuses the sign-in
        /// Whether the progress runs on by 2 a second; unset or false, it creeps by 1 every other second.
        std::function<bool()> progressRunsOn;
        std::function<ReturnLook()> look; ///< what the registered enclosure shows
    };
    /// Looks for controller enclosure @p id from the first second on, with the handle flag lent to the
    /// poller (whose rescans bring it back), until @p wait's look ends it, it refuses the sign-in, or it is
    /// not back in time: the outcome.
    int waitForReturn(const QString &id, const ReturnWait &wait);
    /// Asks the returned enclosure @p id @p question, the handle flag taken back meanwhile.
    int askReturned(const QString &id, const char *operation, int unregistered,
                    const std::function<int(RuriRerManBase *)> &question);
    /// Waits until the worker holds the handle flag again (it lent it and someone else took it).
    void takeHandleBack();
    /// Notes whether controller enclosure @p id's firmware update awaits its answer.
    void setFirmwareSent(const QString &id, bool sent, const QString &address = QString());
    /// Notes whether a wait for @p id's return finds it unreachable now.
    void setAwaitedUnreachable(const QString &id, bool unreachable);
    /// Removes @p id's entry from the registry (a rebuild registers the enclosure anew).
    void dropEntry(const QString &id);
    /// Counts an arrival for each id the registry holds now and did not before; under lockCtrlInfo.
    void noteArrivals();

    template<typename Result, typename Call> Result route(const QString &id, Result unregistered, Call call);
    /// A copy of the entry's record, taken under the data mutex.
    std::unique_ptr<_CONTROLLER_INFO> recordCopy(const _RURIRER_CONTROLLER_INFO &entry) const;
    bool hasCapability(const _RURIRER_CONTROLLER_INFO &entry, std::uint32_t bit) const;
    int listRaids(const QString &id, _RURIRER_AVAIL_RAID_INFO *out,
                  int (RuriRerManBase::*list)(_CONTROLLER_INFO *, char *));

    Registry m_registry; // under lockCtrlInfo
    /// Under lockCtrlInfo: the arrival count of each registered id when it came (see deviceKey()), and the
    /// arrivals counted.
    QHash<QString, quint64> m_arrivals;
    quint64 m_arrivalCount = 0;
    QMap<QString, _RURIRER_SYSTEM_INFO> m_systemInfo; // under m_dataMutex
    QMap<QString, _RURIRER_VENDOR_LIMITS> m_vendorLimits; // under m_dataMutex
    QMap<QString, CTDEVICEINFO> m_addresses; // under lockCtrlInfo
    /// Entries let go by their last holder, waiting to be freed; shared with the entries' deleters,
    /// which may run after the facade is gone.
    std::shared_ptr<RetiredEntries> m_retired;

    // Locks, outermost first: the handle flag (a token), lockCtrlInfo, m_dataMutex.
    mutable QReadWriteLock JMLock;
    mutable QReadWriteLock lockConfig;
    mutable QReadWriteLock lockFirmware;
    mutable QReadWriteLock lockCtrlInfo;
    /// Guards the contents of registry records and cache entries (short holds, no calls out).
    mutable QMutex m_dataMutex;

    bool m_handleLocked = false; // under JMLock
    std::atomic<int> m_handleWanted { 0 };
    bool m_raidConfiguring = false; // under lockConfig (managers write it by reference)
    QString m_configuringId; // under lockConfig
    std::atomic<bool> m_duringConfig { false };
    bool m_firmwareUpdate = false; // under lockFirmware
    std::atomic<bool> m_initState { false };
    std::atomic<bool> m_diskAccessFailed { false };
    QStringList m_signInRefused; // under m_dataMutex; forgotten for addresses discovery no longer finds
    QStringList m_awaitedUnreachable; // under m_dataMutex: see isAwaitedUnreachable
    QHash<QString, quint64> m_timesAway; // under m_dataMutex: see timesAway
    /// Under m_dataMutex: registered controller enclosures whose address (the value) discovery dropped since
    /// a rebuild last began; each was away, however soon its link came back.
    QMap<QString, QString> m_droppedByDiscovery;
    QSet<QString> m_recordsUnread; // under m_dataMutex: see isRecordRead
    QStringList m_returnAwaited; // under m_dataMutex: the enclosures a restart wait (waitForReturn) awaits
    /// Under m_dataMutex: controller enclosures whose update awaits its answer, each with the address
    /// discovery found it at (empty where discovery did not list it).
    QMap<QString, QString> m_firmwareSent;

    std::atomic<MainWindowServices *> m_mainWindow { nullptr };
    std::atomic<HostVolumeLookup *> m_hostVolumes { nullptr };
    LookWatch m_looks;
};

/// The one facade, created by main before the main window.
extern CZELKRaidAPI *g_ZELKRaidAPI;
