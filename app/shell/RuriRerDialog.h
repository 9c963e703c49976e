#pragma once

#include "RuriRerTray.h"

#include "AfterPassQueue.h"
#include "ConfigureRaidThread.h"
#include "CutChanges.h"
#include "DeviceRecords.h"
#include "EventLogWriter.h"
#include "EventStore.h"
#include "FlashedFirmware.h"
#include "GroupMembersSeen.h"
#include "InputSinceWatch.h"
#include "LanguageSupport.h"
#include "MainWindowWidgetServices.h"
#include "ProgressMessage.h"
#include "StateMonitorThread.h"
#include "UnseenRaidOutcome.h"
#include "UpdateRecords.h"
#include "WaitingDialog.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QMessageBox>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class ArchiveDebugLogThread;
class CheckEjectThread;
class ControllerDiscovery;
class InitDeviceWorker;
class RaidScrubbingThread;
class SmartInfoThread;
class Splash;
class MainWindowServices;
class ProgressMessageBK;
class QAction;
class QMouseEvent;
class CTDetector;
class QShowEvent;
class QSessionManager;
class QScrollArea;
class QSignalMapper;
class QThread;
class QTimer;
class ServiceArrival;
class ServiceInUseWatch;
enum class DownloadCheck;
class ShellServices;
class WaitingDialog;

/// Start-up choices of the window that tests and the demo change.
struct ShellOptions
{
    /// Create the bridge-enclosure detector (USB hotplug, /dev and mount watching).
    bool hostDetection = true;
    /// Cycles of the controller-discovery wait (100 ms of events, 100 ms of sleep each).
    int discoveryWaitCycles = 20;
    /// Create the controller-enclosure discovery (the back end's detector).
    bool controllerDiscovery = true;
    /// The detector the discovery uses instead of the back end's (links of a test's own).
    std::function<CTDetector *()> controllerDetector;
    /// After this long the window shows (once the splash's time is up) even while the first scan runs,
    /// with "Searching..." until it ends.
    int firstShowBoundMs = 2500;
    /// Whether the disk-access service lets this user use it, and the groups it allows (null: the
    /// service's own configuration, QIPCRAIDHelper::userMayUseService).
    std::function<bool(QStringList *groups)> serviceAccess;
};

/// A device's display number and the enclosure name it was numbered under.
struct DeviceNameEntry
{
    int number = 0;
    QString name;
};

/**
 * The main window: owns the page host, the tray, the poller and the window's
 * worker threads, keeps the table of attached enclosures and turns the poller's
 * reports into pages, events and tray state.
 *
 * Built once by main (phase 1 in the constructor, phase 2 in slotInitContinue()
 * inside the event loop) and kept until the process ends. Everything runs on the
 * GUI thread except the few queries the poller and workers make through
 * MainWindowServices, which read copies under m_stateLock.
 */
class RuriRerDialog : public RuriRerTray
{
    Q_OBJECT

public:
    static constexpr const char *kVersion = HALVDESK_VERSION;
    static constexpr int kMaxDevices = RuriRer::kMaxEnclosures;

    explicit RuriRerDialog(QWidget *parent = nullptr, const ShellOptions &options = ShellOptions());
    ~RuriRerDialog() override;

    // --- construction and identity ---
    void updateRURIRerFolderPath();
    void initDebugLog();
    bool initEventLogDB();
    QString getApVersion(bool full) const;
    /// A copy of the application font at @p pixelSize pixels.
    static QFont getFont(int pixelSize);
    /// The application font's point size for a screen of these resolutions (9 at equal ones).
    static int applicationFontSize(double physicalDpi, double logicalDpi);
    /// The title and text of the box that tells where a damaged event log was @p kept.
    static QString eventLogKeptTitle();
    static QString eventLogKeptText(const QString &kept);
    /// The text of the box that shows the application's downloaded package @p file: verified where its
    /// checksum was compared with the release description's, otherwise what was checked.
    static QString downloadedText(const QString &file, DownloadCheck check);
    QString dataFolder() const { return m_dataFolder; }
    QString eventDBPath() const { return m_eventDBPath; }
    EventStore &eventStore() { return m_eventStore; }
    bool eventDBOpened() const { return m_eventDBOpened; }
    /// Writes the run time stamp; a stamp that cannot be written is a storage fault.
    void recordRunTimeStamp();
    /// Something the program keeps in its data folder (@p what, for the log) could not be saved:
    /// a full disk, a read-only folder or file. Says so once a run in a box over the window; the
    /// program works on. Any thread.
    void reportStorageFault(const QString &what);
    bool storageFaultReported() const { return m_storageFaultReported; }
    /// What waits for its turn to ask or tell the user (boxes, explanations, reminders).
    int turnsWaiting() const { return m_afterPass.waiting(); }
    /// Tells once a run that the settings file at @p path takes no writes, once the window runs.
    void reportSettingsNotWritten(const QString &path);
    /// The box of reportSettingsNotWritten().
    static QString settingsNotWrittenTitle();
    static QString settingsNotWrittenText(const QString &path);
    /// The box of reportStorageFault(), in turn, over the window.
    void showStorageFaultNotice();
    /// The box of reportSettingsNotWritten(), in turn.
    void tellSettingsNotWritten();
    /// Tells once, in turn, that the settings file was found unusable and kept aside (the settings start
    /// from their defaults).
    void tellSettingsKeptAside();
    /// The box of tellSettingsKeptAside(): the file at @p path was kept as @p kept.
    static QString settingsKeptAsideTitle();
    static QString settingsKeptAsideText(const QString &path, const QString &kept);
    /// The text of the box that tells that another program holds the event log at @p path.
    static QString eventLogInUseText(const QString &path);
    /// The box of events lost for good: @p count of them, the first at or after @p since.
    static QString eventsLostText(int count, const QDateTime &since);
    /// The box of a journal of held events that is not a regular file of the user's, at @p path.
    static QString journalRefusedText(const QString &path);
    /// Writes what the event log held back (another program held it, the disk was full), every
    /// kHeldEventsRetryMs until it is written.
    QTimer *heldEventsTimer() const { return m_heldEventsTimer; }
    static constexpr int kHeldEventsRetryMs = 1000;
    LanguageSupport &languageSupport() { return m_language; }

    void setHideOnStart(bool hide) { m_hideOnStart = hide; }
    /// The splash shown since launch: the window follows it once its time is up, and closes it.
    void setSplash(Splash *splash);
    bool hideOnStart() const { return m_hideOnStart; }
    bool isExiting() const { return m_exiting.load(); }
    bool firstScanDone() const { return m_firstScanDone; }
    StateMonitorThread &stateMonitor() { return m_stateMonitor; }
    ConfigureRaidThread &configureRaidThread() { return m_configRaidThread; }

    // --- device table and display names ---
    int deviceCount() const { return m_deviceCount; }
    const _CONTROLLER_INFO &deviceInfo(int index) const { return m_deviceTable[index]; }
    /// Copies of the table entries (any thread).
    QVector<_CONTROLLER_INFO> deviceTableCopy() const;
    /// True when an enclosure of the published table asks to be ejected (capability bit 12).
    bool anyEnclosureAsksForEject() const;
    QString getDeviceName(const QString &deviceId);
    int insertDeviceMap(const QString &deviceId);
    void updateDeviceName(const QString &deviceId);
    /// Numbers follow the names: each enclosure renamed (here or at the enclosure) is numbered again under
    /// its new name, and one left alone under the name it shared no longer carries a number it does not
    /// need.
    void followRenames();
    int getControllerIndex(const QString &deviceId) const;
    void updateRaidIndex(bool keep);
    void updatePreControllerInfo(_CONTROLLER_INFO *info);
    int getCreatingRaidLevel() const;
    bool getCreatingRaidPort(uchar &slot) const;
    bool getDeletingRaidPort(uchar &slot) const;
    /// Any thread: a removal with a failed group is shown.
    bool isDeletingBrokenRaid() const;

    // --- exit ---
    /// The user closed the window (or a box that blocks it): hidden while the tray icon can bring it back,
    /// else the program ends.
    void closeByUser();
    /// The Exit command: stops discovery and the archiver, waits for the handle flag, closes the store,
    /// quits. Every wait of the exit ends by its one deadline (Qcommon::ExitDeadline).
    void doExit();
    /// Sets the exit flag, tells the poller and the window's workers to stop and waits for them and for the
    /// exit's switch-off of the LEDs, all together until the exit's deadline at most. False when one still
    /// runs then: it works with the window and the facade, which must then outlive the program.
    bool stopWorkers();
    void closeEventStore();
    /// The window's note while the exit waits for a firmware update under way, which is never cut.
    static QString exitAfterFlashText();

    // --- events ---
    /// Writes one event-log record (GUI thread; calls from other threads are posted to it).
    void writeLog(uint code, uchar index, uchar slot, uchar port);
    /// Events of an enclosure that left the table: it went away, or it answers but refuses the password.
    static constexpr uint kEventDisconnected = 2;
    static constexpr uint kEventSignInRefused = 119;
    /// An enclosure whose looks fail past the poller's bound, and one answered again after.
    static constexpr uint kEventNotAnswering = 124;
    static constexpr uint kEventAnsweringAgain = 125;
    /// The event that tells why the enclosure of @p entry left the table.
    static uint departureEvent(const _CONTROLLER_INFO &entry);
    /// Whether the enclosure of @p entry left the table only as the disk-access service went: a USB
    /// enclosure cannot be read without it, yet it has not left the host.
    static bool wentWithTheService(const _CONTROLLER_INFO &entry);
    /// Logs that the enclosure at table @p index left, unless it only went with the service (kept in
    /// m_awayWithTheService then, so that its return is no arrival either).
    void tellDeparture(int index);
    /// Once the service is back and what it lists is read: logs gone, once, each enclosure that went with it
    /// and is not among @p listed (it left the host meanwhile).
    void tellGoneWithTheService(const QStringList &listed);
    /// The enclosures of the table that went and came back between two reports: USB enclosures on the bus
    /// under another attachment (switched off and on), controller enclosures a rebuild of the registry
    /// missed (their link went, they restarted), however soon they were registered again. Takes in the
    /// attachments seen now and @p timesAway (CZELKRaidAPI::timesAway of each enclosure, read before its
    /// record).
    QSet<QString> takeReattachedEnclosures(const QHash<QString, quint64> &timesAway);
    /// Writes that the enclosure whose progress is shown left; it is no longer in the table (GUI thread).
    void writeDepartedLog(const QString &deviceId, uint code);
    /// See MainWindowWidgetServices::writeLogFor (any thread; posted to the GUI thread).
    void writeLogFor(const QString &deviceId, uint code, uchar slot, uchar port);
    /// See MainWindowWidgetServices::writeDepartureDuringFirmwareUpdate.
    void writeDepartureDuringFirmwareUpdate(const QString &deviceId);
    QString GetRAIDErrorMsg(_CONTROLLER_INFO &info, _RAID_PORT &raid, int status);
    void getRAIDStatusInfo(unsigned char status, int hostView, QString &icon, QString &colour, QString &text,
                           int progress, const QString &deviceId, unsigned char raidSlot) const;
    unsigned int getLogEvent(unsigned int first, unsigned int last, bool all, const QString &keyword,
                             int type, QVector<_EVENTLOG_DATA> &rows);
    QStringList pendingFailedRaids() const { return m_pendingFailedRaids; }
    QStringList pendingDegradedRaids() const { return m_pendingDegradedRaids; }
    QStringList loggedRaidTasks() const { return m_loggedRaidTasks; }
    QStringList loggedDiskScans() const { return m_loggedDiskScans; }
    /// True the first time a running bad-block scan of the disk is reported (its start is logged then).
    bool firstReportOfScan(const QString &deviceId, uint diskSlot);
    void setFirmwareVersions(const QString &oldVersion, const QString &newVersion);

    // --- progress, waiting and routing ---
    void runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *volumes, int volumeCount,
                             _RAID_VOLUME *spares, int spareCount, int configType, int priority);
    bool refreshing() const;
    /// How many of the poller's state reports this window has read the enclosures' records for, or handled
    /// without reading them (any thread): the poller's next pass changes no record before.
    quint64 reportsRead() const { return m_reportsRead.load(); }
    int waitingDialogType() const { return m_waitingDialog ? m_waitingType : 0; }
    bool isProgressWindowVisible() const;
    /// True once start-up is over: the window is built and the start-up prompts have been offered.
    bool startupFinished() const { return m_phaseTwoDone; }
    ProgressMessageBK *progressWindow() const { return m_progressWindow; }
    uchar configureType() const { return m_configureType; }
    /// See MainWindowWidgetServices::endRaidChangeAtTimeOut (GUI thread).
    MainWindowWidgetServices::ListedOutcome endConfigurationAtTimeOut();
    /// See MainWindowWidgetServices::tellOutcomeAwaited: a notice that gives way to the outcome once it is
    /// judged (reportUnseenRaidOutcome()), or is not shown where the outcome came first.
    void tellOutcomeAwaited(const QString &deviceId, const ChangeNotice &box);
    void configRAIDFinish(bool success);
    /// Any thread: asks the poller for a full rescan and waits until it is done (or the window exits).
    void refreshDeviceNoWaiting();
    /// See MainWindowWidgetServices::awaitAnswerTo (GUI thread).
    void awaitAnswerTo(const CutChange &change);
    bool updateCTDeviceInitStatus(const QString &ip, bool initialised);
    void checkEventChange();
    bool waitCTDiscover() const;
    void setEjectedFlag(bool ejected) { m_ejectedFlag.store(ejected); }
    /// Any thread: the display name from the published names.
    QString deviceNameCopy(const QString &deviceId) const;
    CheckEjectThread *checkEjectThread() const { return m_checkEjectThread; }
    SmartInfoThread *smartInfoThread() const { return m_smartInfoThread; }
    bool startArchiveDebugLogThread();
    bool stopArchiveDebugLogThread();
    static int getArchiveDebugLogFileSize() { return 0xA00000; }

    // --- per-enclosure timers ---
    QMap<QString, QTimer *> smartTimers() const { return m_smartTimers; }
    QMap<QString, QTimer *> clockTimers() const { return m_clockTimers; }
    void updateSmartPollingTimer(const QString &deviceId, unsigned int minutes);
    void updateSmartTimer();
    void updateRaidScrubTimer();

    // --- update checks ---
    /// Arms the application (or firmware) check to run once after @p ms, when automatic checks are on.
    void setUpdateCheckTimer(int ms);
    void setFWUpdateCheckTimer(int ms);
    /// The request time-out of the checks started from now on; 0 keeps each checker's own.
    void setUpdateRequestTimeoutMs(int ms) { m_updateRequestTimeoutMs = ms; }
    QTimer *appCheckTimer() const { return m_appCheckTimer; }
    QTimer *fwCheckTimer() const { return m_fwCheckTimer; }
    bool appCheckRunning() const { return m_appCheckThread != nullptr; }
    bool fwCheckRunning() const { return m_fwCheckThread != nullptr; }
    /// A check the user asked for (the menus' "Check for Updates").
    void triggeredCheckforUpdate(bool checked = false);
    void fwCheckforUpdate(bool force);
    void fwCheckUpdate(bool showWaiting, bool force);
    QString getFWLatestVersion(unsigned short productId) const;
    void resetLatestFWVersion();
    /// @p written the package's versions of the components flashed, where known (see FlashedFirmware).
    void addUpdatedFWDevice(const QString &deviceId, const QString &version,
                            const FlashedFirmware::Versions &written = {});
    /// A later flash of @p deviceId stopped part way: nothing written earlier waits for a restart now.
    void forgetUpdatedFWDevice(const QString &deviceId);
    /// The flashed enclosures waiting for their restart are kept in the settings: the restart may come after
    /// the program's end, and the next start's firmware page still asks for it.
    void keepFlashedFirmware();
    /// At start: those an earlier run kept.
    void takeFlashedFirmware();
    void tellFinishBeforeDeparture(const QString &deviceId);
    /// The window saw the enclosure leave or come back (in its list or in the event log): a flashed one
    /// whose package's versions do not tell its restart has restarted (see FlashedFirmware).
    void enclosureSeenAway(const QString &deviceId);
    /// True for the departure (@p code 2) of an enclosure whose firmware update wrote it already; its
    /// arrival (1) ends that.
    bool departureWrittenAlready(uint code, const QString &deviceId);
    bool deviceFWUpdated(const QString &deviceId) const { return m_updatedFWDevices.contains(deviceId); }
    /// The version flashed into @p deviceId during this run (empty when none).
    QString updatedFWVersion(const QString &deviceId) const
    {
        return m_updatedFWDevices.value(deviceId).packageVersion();
    }
    const _FW_UPDTAE_NOTIFICATION_CTX_ &firmwareReleaseInfo() const { return m_fwUpdateResult; }
    /// Any thread: a copy of the last firmware release information.
    _FW_UPDTAE_NOTIFICATION_CTX_ firmwareReleaseInfoCopy() const
    {
        QMutexLocker locker(&m_stateLock);
        return m_publishedRelease;
    }
    bool progressShownCopy() const
    {
        QMutexLocker locker(&m_stateLock);
        return m_progressVisible;
    }
    /// Any thread: the enclosure whose RAID creation or removal the progress window waits for, from the
    /// published copies; empty without one.
    QString configuringEnclosureCopy() const
    {
        QMutexLocker locker(&m_stateLock);
        const bool raidChange = m_publishedConfigureType == 1 || m_publishedConfigureType == 2;
        return m_progressVisible && raidChange ? m_progressDeviceId : QString();
    }
    void rememberedSelection(int &deviceIndex, int &raidSlot) const
    {
        deviceIndex = m_selectedDevice;
        raidSlot = m_selectedRaid;
    }
    void setRememberedSelection(int deviceIndex, int raidSlot)
    {
        m_selectedDevice = deviceIndex;
        m_selectedRaid = raidSlot;
    }
    /// The checkers' results, as copies on the GUI thread.
    void takeApplicationResult(const _UPDTAE_NOTIFICATION_CTX_ &result);
    void takeFirmwareResult(const _FW_UPDTAE_NOTIFICATION_CTX_ &result);

    // --- reminders ---
    void alertWindows();
    void showEventTimer(int action);
    /// Size and place of the first show on a screen of @p available size with a title bar of @p titleBar.
    static QRect firstShowGeometry(const QSize &available, int titleBar);
    bool multiplierReminderShown() const { return m_multiplierReminderShown; }
    bool initProgressPending() const { return m_initProgressPending; }
    bool sataRemindPending() const { return m_sataRemindPending; }

    // --- tray summary ---
    void setTrayIcon(const QString &devices, bool stayHidden);

    // --- layout ---
    void addLayout();
    void resizeProgressWindow();
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QTimer *resizeTimer() const { return m_resizeTimer; }

signals:
    void initContinue();
    void InfoChanged();
    void showBalloonTipSignal(QString title, QString message, int icon);
    /// A balloon that the window also shows when no tray host shows balloons.
    void showNoticeSignal(QString title, QString message, int icon);
    void refreshDevice();
    void updateNotifySignal();
    void fwUpdateNotifySignal();
    void showQuickStart(bool firstRun);
    void showHWSwitch();
    void showMessageUI(QString title, QString text, int buttons, int icon, QString detail, int linkAction,
                       QString linkText, QWidget *parent);
    void showWaitingDlg(int type);
    void closeWaitingDlg(int type, bool success);
    void ejectDevice(QString deviceId);
    void showSATAPortMultiplierRemind();
    void enableCloseAction(bool enable, QString name);
    void showInitProcess();
    void discoverCTDeviceSig();
    void updateMainDialog();
    void showKEXTAllowRemind();
    void showAllowServiceDiskAccessMessage();
    void tempAlertSetting(QString deviceId);
    void duringGetFWInfo();
    void switchDevie(QString deviceId);
    void CurrentControllerUnplugged(QByteArray selection);
    void setRefreshBtnEnabled(bool enabled);
    void RaidMiscSettingChanged();
    void unHighlightDiskBtn();
    void closeProgressMessage(bool success, int code);
    void restart();
    void recover();
    void EventLogChanged();
    void showTip(QString text, int flag, QPoint globalPos);

public slots:
    /// Escape asks for a close like the window's close button.
    void reject() override;
    void slotInitContinue();
    void slotInitDeviceFinished();
    void slotUpdateDeviceFinished();
    void slotUpdateControllerState(bool update, RuriRerEventInfoList events, int count);
    void slotMoveUI(QMouseEvent *event);
    void slotResizeDlg();
    void slotSingleApp();
    void updateLanguage();
    void slotShowWaitingDlg(int type);
    void slotCloseWaitingDlg(int type, bool success);
    void slotShowMessage(QString title, QString text, int buttons, int icon, QString detail, int linkAction,
                         QString linkText, QWidget *parent);
    /// A worker's notice (a balloon, or a box without a tray), after the report being handled if any.
    void showWorkerNotice(const QString &title, const QString &message, int icon);
    void slotShowProgressMessage(int type, _RAID_VOLUME *volume, int deleteCount,
                                 _RAID_DELETEINFO *deleteInfo, unsigned char configureType, QString name);
    void slotShowInitProcess();
    void slotShowRecoverProcess();
    void slotUpdateProgressWindowState();
    void slotShowWnd(bool refresh);
    void slotShowSystemInfoFault(uchar index, uint faults);
    void slotUpdateRaidProgress(QString deviceId, uchar raidSlot, int code);
    void slotUpdateDiskMediaPatrolProgress(QString deviceId, uint diskSlot);
    void slotEjectDevice(QString deviceId);
    void slotUpdateMainDialog();
    void slotRefreshGUIData() { }
    void slotRefreshDevice();
    void slotdeviceChange();
    void JMDeviceChange(int changed);
    /// The disk-access service connected or went: the enclosures behind it come or go now.
    void slotServiceConnectionChanged(bool connected);
    /// The no-device page's advice follows the service channel's state.
    void updateServiceAdvice();
    void discoverCTDevice();
    void slotActionTrigger(const QString &key);
    void slotUpdateSmartInfo(QString deviceId, bool changed);
    void updateScrubbingTimer(QString deviceId, bool ok);
    void slotConfigureResult(bool success, int kind, int refusal);
    void slotShowSATAPortMultiplierRemind();
    void showLog();
    void about(bool checked = false);
    /// A language picked in a Language submenu; the action's data is its native name.
    void slotLanguageChanged(QAction *action);
    void triggeredLicenseInfo(bool checked = false);
    void quickStart(bool firstRun);
    void settings(bool checked = false);
    void userManual(bool checked = false);
    void slotShowAllowServiceDiskAccessMessage();
    void slotShowKEXTAllowRemind();
    void slotTempAlertSetting(QString deviceId);
    void slotShowHWSwitch();
    void updateNotify();
    void fwUpdateNotify();
    void checkUpdate();
    void slotFWCheckUpdate();
    void commitData(QSessionManager &manager);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    /// A window brought back from the task bar tells what waited for it, as a shown one does.
    void changeEvent(QEvent *event) override;
    // Tray hooks.
    int trayDeviceCount() const override { return m_deviceCount; }
    QStringList trayDeviceIds() const override;
    bool trayProgressShown() const override { return isProgressWindowVisible(); }
    void trayExit() override { doExit(); }
    void trayUnmountDone(bool success, const QString &bsdName) override;
    void traySwitchDevice(const QString &deviceId) override;
    void trayShowWaiting(int type) override { emit showWaitingDlg(type); }
    void trayCloseWaiting(int type) override { emit closeWaitingDlg(type, true); }

private:
    friend class ShellServices;

    /// Waits on the application clock for @p thread to end, at most @p timeoutMs (none when negative),
    /// processing events meanwhile. True when it ended.
    static bool joinWorker(const QPointer<QThread> &thread, qint64 timeoutMs);
    /// Marks the exit as begun; true for the call that began it.
    bool beginExit();
    /// A firmware update is under way as the exit is asked for: the window goes, and the exit begins once
    /// the update's outcome is logged and told (its own window says so meanwhile). True while it waits.
    bool exitWaitsForFlash();
    void startFirstScan();
    /// One cycle of the waits before the first scan: controller discovery, then the service; true when over.
    bool startupWaitsOver();
    void showWindowDuringFirstScan();
    void closeSplash();
    /// Running update checks end at once and report nothing (the program ends).
    void abandonUpdateChecks();
    void buildDeviceTable();
    /// Copies the table (and names) for the poller's and workers' reads.
    void publishTable();
    void connectWindowSignals();
    void createSmartTimers();
    void dropSmartTimers();
    /// A timer of @p kind (0 S.M.A.R.T., 1 clock) for @p deviceId, mapped to the window's action slot.
    QTimer *makeActionTimer(int kind, const QString &deviceId);
    /// Stops a timer of makeActionTimer and takes it off the mapper.
    void idleActionTimer(QTimer *timer);
    /// As idleActionTimer, then deletes it later.
    void discardActionTimer(QTimer *timer);
    /// Takes the facade's current enclosure and RAID group as the window's selection.
    void takeCurrentSelection();
    void showFirmwareNotices(const QStringList &notices);
    /// What a user's application check that read no description tells: why, as rich text.
    static QString updateCheckFailure(bool sslFailure);
    QString firmwareNotice(const _CONTROLLER_INFO &info);
    void diskTransitions();
    /// Event-log records of one disk's S.M.A.R.T. change from @p before to the table (@p polled: by its
    /// timer); true when the disk's icon changed.
    bool logSmartTransition(_CONTROLLER_INFO before, int index, int port, bool polled);
    void handleEvents(const RuriRerEventInfoList &reports);
    /// The enclosure whose RAID creation or removal the progress window follows; empty when none.
    QString enclosureUnderConfiguration() const;
    /// Ends the wait for a RAID creation or removal whose enclosure is no longer found: as a lost service
    /// when the service is not connected (a bridge enclosure is found through it), else as a departure.
    void endConfigurationOfMissing(const QString &deviceId);
    /// Ends the wait for a RAID creation or removal whose enclosure left before its result was seen.
    void endConfigurationOfDeparted(const QString &deviceId);
    /// endConfigurationOfLostService() when the service is not connected now; false otherwise.
    bool endConfigurationIfServiceLost();
    /// Ends the wait for a bridge enclosure's RAID creation or removal whose service went: its
    /// result is read from the enclosure once the service is back. False when none was waited for.
    bool endConfigurationOfLostService();
    /// Whether the removal of @p group (as the enclosure @p deviceId listed it before) is still to be told;
    /// it is told then.
    bool removalNotToldYet(const QString &deviceId, const _RAID_PORT &group);
    /// Keeps a group told degraded by @p code (at table @p index, RAID slot @p slot).
    void noteDegradationTold(uint code, uchar index, uchar slot);
    /// Keeps a rebuild logged started (11) until its end is logged, and logs the start of one whose end
    /// (@p code 9, 14, 16 or 19) comes before its start was logged; a scrub's or scan's start (93, 46) ends
    /// what m_endsToldUnseen holds of its group or disk (bay @p port).
    void noteTaskStartOrEnd(uint code, uchar index, uchar slot, uchar port);
    /// Whether the group at table @p index, RAID slot @p slot, was told degraded and is degraded since.
    bool degradationTold(int index, int slot) const;
    /// Whether the group at table @p index, RAID slot @p slot, is among @p groups (keyed as the told ones).
    bool groupAmong(const QSet<QString> &groups, int index, int slot) const;
    /// Logs, and explains, each group of the enclosure at table @p index found worse than @p left, the
    /// record it was last compared with (before it went away, or before a rescan no event compares):
    /// failed now and not then, or degraded now and whole or rebuilding then.
    void tellGroupsWorseThanLeft(int index, const _CONTROLLER_INFO &left);
    /// Logs the end of each scrub and bad-block scan of the enclosure at table @p index that the log holds
    /// started and that runs no more: it ended while the enclosure was away (@p left, the record it left
    /// with) or, for a scrub, while no window watched it (first listed in this run), where no pass compares
    /// the two.
    void tellTasksEndedUnseen(int index, const _CONTROLLER_INFO *left);
    /// Logs the end of the bad-block scan of the disk in bay @p port, which found @p badBlocks.
    void writeScanEnd(int index, int port, quint64 badBlocks);
    /// Writes event @p code of an enclosure no longer in the table, from its record @p entry as it was listed
    /// then, at table @p index, under the name @p shownName it had there.
    void writeLogAsListed(const _CONTROLLER_INFO &entry, const QString &shownName, int index, uint code,
                          uchar slot, uchar port);
    /// Keeps the enclosure at table @p index as it is listed now: it is leaving the table.
    void rememberLeaving(int index);
    /// The enclosure at table @p index leaves while a progress window stands in front: its departure is told
    /// once the window goes, unless the operation shown tells it or the enclosure is back by then.
    void deferDeparture(int index);
    /// Tells the departures deferred while a progress window stood in front.
    void tellDeparturesUntold();
    /// Logs gone, once, the enclosure @p deviceId that left the table and is not back, as it was last listed.
    void tellLeftGone(const QString &deviceId);
    /// The window's first look at the enclosure at table @p index (at start, or as it arrives): the RAID
    /// tasks and bad-block scans already under way are shown, not logged as starting, except a rebuild whose
    /// start the event log does not hold. Back from away (@p left, the record it left with), one that began
    /// meanwhile is logged as starting all the same.
    void noteTasksFoundRunning(int index, const _CONTROLLER_INFO *left);
    /// Whether the event log's newest row of the rebuilds of the group @p serial of the enclosure @p deviceId
    /// is a start (11): a rebuild found running whose start was logged, by this run or one before.
    bool rebuildStartInLog(const QString &deviceId, const QString &serial);
    /// Logs started, once, each rebuild (11) and scrub (93) the table shows running whose start is not logged
    /// yet.
    void tellTasksShown();
    /// The poller's @p taken -th state report has had its records read.
    void noteReportRead(quint64 taken);
    /// Logs the faults the enclosure at table @p index reports as the window first sees it (at start, or as
    /// it arrives): the poller tells only those that come or go after.
    void tellFaultsFound(int index);
    /// The key of a RAID slot's task or a disk slot's scan in the lists of those whose start is logged.
    static QString taskKey(const QString &deviceId, int slot);
    /// After a group created at table @p index, slot @p slot, is logged made: logs, and explains, that it is
    /// failed or degraded (a member went meanwhile).
    void tellStateOfMadeGroup(int index, int slot);
    /// Logs once each group of the table whose state the program does not know (again once it was known),
    /// forgets the failures told of groups that are not failed now, and tells again a group told degraded
    /// that lost a further disk.
    void followGroupStates();
    /// The degraded box of the group @p serial of the enclosure @p deviceId comes again, naming the disks
    /// now gone, unless one about the group is on screen (it follows the group).
    void tellDegradedAgain(const QString &deviceId, const QString &serial);
    /// A disk that left a group in event @p code of the report whose state was @p before: the code that
    /// tells it. A member gone from a group told failed, degraded or rebuilding already, or whose group's
    /// state tells nothing new (@p code 0), is a disk gone (28); any other event is told as it is, and one of
    /// a group told already without a disk gone at @p port (a disk taken in to a rebuild told) tells nothing
    /// (0).
    uint departedMemberCode(int code, int index, uchar slot, uchar port,
                            const _CONTROLLER_INFO &before) const;
    /// Whether the enclosure at table @p index still lists @p group (a group of its record from before).
    bool stillListed(const _RAID_PORT &group, int index) const;
    /// False for a failure of a group (codes 13 to 16) at table @p index, RAID slot @p slot, told already.
    bool failureNotToldYet(uint code, uchar index, uchar slot);
    /// The creation (configuration type 1) or removal under way, its enclosure named @p name.
    CutChange changeOfProgress(const QString &name) const;
    /// What the enclosure at table @p index, as the window lists it, shows of @p change.
    ChangeOutcome outcomeListed(const CutChange &change, int index) const;
    /// Once the enclosure of an unseen RAID outcome is in the table again: says and records what it holds.
    void reportUnseenRaidOutcome();
    /// Writes @p code of a RAID creation's or removal's enclosure at table @p index, with its record from
    /// before.
    void writeOutcomeLog(const CutChange &change, uint code, int index, int slot);
    /// Logs each enclosure of the table that stopped answering the poller's looks (its state is shown as last
    /// read), and each answering again (what changed meanwhile is told by the same pass).
    void tellAnswering();
    /// Ends the creation or removal the progress window follows once its worker has returned and the
    /// enclosure lists it done (a removal: none of the groups removed, whatever their disks serve by then),
    /// or, either way, once the enclosure was read again after a cut (it was away, or the change's answer
    /// was lost): whatever report read it, the list tells the outcome.
    void endConfigurationAsListed();
    /// Writes the rows of @p change as @p outcome of the enclosure at table @p index tells them and closes
    /// the progress with that outcome; a change not taken is boxed with what the enclosure shows.
    void concludeConfiguration(const CutChange &change, const ChangeOutcome &outcome, int index);
    /// Tells the groups in the RAID slots @p made of the enclosure at table @p index, made by the creation
    /// the progress window follows: each logged created (with its state where a member went), given the
    /// resync priority asked for, and reminded of to be formatted once the progress has closed.
    void tellGroupsMade(int index, const QList<int> &made);
    void wakePoller(bool rescan);
    void finishRefresh();
    void showProgress(int type, const QString &name);
    /// Processes events in slices until @p done or the window exits.
    void waitUntil(const std::function<bool()> &done, int sliceMs);
    EventLogWriter::Context writerContext();
    void writeLogIn(const EventLogWriter::Context &context, uint code, uchar index, uchar slot, uchar port);
    /// A row about the enclosure at @p index under the name the window last listed it by.
    void writeLogAsLastListed(uint code, int index);
    /// The name the window last listed @p deviceId under (its pages' name), as the facade gives it otherwise.
    QString listedName(const QString &deviceId);
    /// Notes the names the enclosures just read are listed under.
    void noteListedNames();
    /// Stores a built record and shows what it asks for (balloon, attention, explanation).
    void storeEvent(EventLogWriter::Result result);
    /// Runs @p action once the pass is over and what was asked before it in its lane has run, and no window
    /// stands in front of this one (a progress window, a dialog, a box): one that does waits for it to go,
    /// however it goes, and looks again then. @p first: before what waits in its lane. An urgent action sets
    /// aside the notice on screen (see runNotice()).
    void inTurn(const std::function<void()> &action, AfterPassQueue::Lane lane = AfterPassQueue::Lane::Other,
                bool first = false);
    /// Gives a raised explanation its turn: a failed or degraded group's box is urgent.
    void explainInTurn(const ExplanationTurn::Waiting &waiting, const std::function<void()> &show,
                       bool first = false);
    /// Runs @p box, one that only reminds or tells (OK alone). A group's failed or degraded box raised while
    /// it is open does not wait behind it: the box is closed, and @p again runs after that box. False when
    /// it was closed so.
    /// @p awaited: the box says that something is awaited, and true while it is (see giveWayToOutcome()).
    bool runNotice(QDialog &box, const std::function<void()> &again,
                   const std::function<bool()> &awaited = {});
    /// A notice box (see runNotice()) of the window's own, with its text as a link line where @p linkAction
    /// says so; @p holds, asked at each turn, tells whether it is still to be said. @p givesWay: the box
    /// waits for what @p holds stops holding once known, and closes then.
    void showNotice(const QString &title, const QString &text, QMessageBox::Icon icon, const QString &link,
                    int linkAction, const std::function<bool()> &holds = {}, bool givesWay = false);
    /// Closes the notice on screen, to come back after the urgent boxes that wait.
    void setNoticeAside();
    /// Closes the notice on screen that waits for what is now known: the box that tells it, queued already,
    /// takes its place, and the user has no box to dismiss that is no longer true.
    void giveWayToOutcome();
    /// Shows a waiting explanation as its group's state now asks (or not at all).
    void showExplanation(const ExplanationTurn::Waiting &waiting, const QString &title, int icon,
                         const QString &text);
    /// Shows a group's box and keeps it as the one on screen while the user reads it.
    void showGroupBox(const ExplanationTurn::Waiting &waiting, ExplanationTurn::Kind kind,
                      const QString &title, int icon, const QString &text);
    /// A group's box on screen that no longer holds (its group's state changed) is closed, and the box of
    /// what holds now, if any, comes next, before whatever waits.
    void reviewGroupBoxOnScreen();
    /// Tells, once each, where damaged event logs were kept, and that another program holds the log, once
    /// the window runs and is on screen.
    void tellEventLogNotices();
    /// Whether @p show waits for the end of the report being handled (queued in turn), rather than run now.
    bool waitsForTheReport(const std::function<void()> &show);
    /// Tells, once, of the changes a window that ended while they were applied did not see the outcome of.
    /// The changes an earlier run's exit cut, taken once the window is on screen, and concluded.
    void tellUnknownOutcomes();
    /// Each change an earlier run's exit cut whose enclosure the window lists now: what the enclosure shows
    /// of it is logged (the outcome's row, unless the log has it) and told in its turn; one whose enclosure
    /// is not listed waits for it, also for a later run.
    void concludeCutChanges();
    /// Logs and tells @p outcome, as @p change's kind says it, of the enclosure at table @p index (-1: one
    /// the enclosure cannot show, told without it).
    void concludeCutChange(const CutChange &change, int index, const ChangeOutcome &outcome,
                           ChangeKind::Hidden hidden = ChangeKind::Hidden::ProgramEnded);
    /// Reads @p change off the GUI thread, its kind asking the enclosure, and concludes it once read, as
    /// what @p hidden hid; one whose enclosure did not answer past the change's own wait
    /// (Hidden::AnswerAwaited) is first followed until it answers again, or the program ends.
    void readCutChangeAside(const CutChange &change,
                            ChangeKind::Hidden hidden = ChangeKind::Hidden::ProgramEnded);
    /// Takes, once, the changes earlier runs left on disk.
    void takeCutChanges();
    /// The changes not told yet, on disk for a later look or the next start.
    void keepCutChanges();
    /// Tells @p change (concluded: its rows written) in its turn, in the box @p notice; it stays on disk
    /// until the box shows. @p remind: the groups made waiting to be formatted are reminded of after it.
    void tellCutChange(const CutChange &change, const ChangeNotice &notice, bool remind);
    /// The exit: the RAID configuration under way (or whose enclosure left during it) noted for the next
    /// start.
    void noteCutRaidChange();
    /// Where a change's kind writes the rows of its outcome.
    class OutcomeRows;
    /// Tells that a device on @p otherLink answers with the identity of the enclosure on @p ownerLink, in
    /// turn with the boxes, once the window runs and is on screen.
    void tellIdentityClash(const QString &enclosureMac, const QString &ownerLink, const QString &otherLink);
    /// The same for the devices the registry did not take because another link's enclosure has their
    /// serial number.
    void tellSerialClashes();
    /// Shows @p text under the clash box's title, as tellIdentityClash() does.
    void tellClash(const QString &text);
    /// An event went unwritten: another program holds the log (it is written once that lets go, and the
    /// user told so once), or the file takes no writes (a storage fault).
    void eventsNotWritten();
    /// The held events' retry: ends once they are written, or the log fails otherwise.
    void writeHeldEvents();
    /// Gives each created group's reminder to format it its turn, in order, before what waits.
    void showFormatReminders();
    /// The reminder to format the group @p serial of the enclosure @p deviceId, while it holds.
    void remindToFormat(const QString &deviceId, const QString &serial);
    /// The group is listed, can be formatted (it has not failed) and the host finds no volume on it.
    bool stillToBeFormatted(const QString &deviceId, const QString &serial) const;
    void wirePages();
    void loadLocalFirmwareRelease();
    void announceStartupFirmware();
    /// Reminds once per run that the SCSI generic layer is unusable while a bridge enclosure is listed.
    void maybeShowScsiReminder();
    QString selectionKeyText() const;
    /// Sets g_font and the application font for the language in force.
    void applyLanguageFont();

    /// Windows alive in this process (GUI thread only).
    static int s_liveWindows;

    ShellOptions m_options;
    LanguageSupport m_language;
    std::unique_ptr<ShellServices> m_services;

    QString m_apVersion;
    QString m_apShortVersion;
    QString m_dataFolder;
    QString m_eventDBPath;
    QString m_fwInfoPath;
    EventStore m_eventStore;
    bool m_eventDBOpened = false;
    bool m_storageFaultReported = false;
    QString m_settingsNotWritten; ///< the settings file that took no writes, until it is told
    bool m_settingsNotWrittenReported = false;
    QTimer *m_heldEventsTimer = nullptr;
    /// Since the log was last written whole: whether the user is still to be told that another program
    /// holds it, and whether that was raised already.
    bool m_eventLogInUseUntold = false;
    bool m_eventLogInUseRaised = false;

    int m_deviceCount = 0;
    std::array<_CONTROLLER_INFO, kMaxDevices> m_deviceTable {};
    int m_previousCount = 0;
    std::array<_CONTROLLER_INFO, kMaxDevices> m_previousTable {};
    int m_selectedDevice = 0;
    int m_selectedRaid = 127;
    QMap<QString, DeviceNameEntry> m_deviceNameNumbers;
    /// Each enclosure's name as the last read of the table listed it ("NAME #N").
    QHash<QString, QString> m_listedNames;

    // What the progress window follows.
    _RAID_VOLUME m_creatingRaidVolume {};
    _RAID_DELETEINFO m_deletingRaidInfo {};
    uchar m_configureType = 0;
    int m_resyncPriority = 3;
    /// What tells that the enclosure of the RAID creation or removal under way was read again after a cut.
    struct ChangeUnderWay
    {
        quint64 timesAwayAtStart = 0; ///< CZELKRaidAPI::timesAway of its enclosure as it began
        quint64 rescanAfterLostAnswer = 0; ///< the rescan asked once its answer was lost; 0: none
        bool answered = false; ///< its worker returned: taken, or its answer lost
        bool cut = false; ///< a report read the enclosure since it was away, or since its answer was lost
        /// On disk from its sending until it is told: a run killed meanwhile leaves it to the next start.
        std::shared_ptr<::ChangeUnderWay> kept;
    };
    ChangeUnderWay m_changeUnderWay;
    /// The change of m_unseenOutcome on disk until it is told (the one its progress kept, carried over).
    std::shared_ptr<::ChangeUnderWay> m_unseenKept;
    /// CZELKRaidAPI::timesAway of each enclosure of the table, read just before its record.
    QHash<QString, quint64> m_timesAwayRead;

    bool m_hideOnStart = false;
    std::atomic<bool> m_exiting { false };
    /// The enclosure of the RAID configuration last started, as the window named it.
    QString m_configuringName;
    /// Says, while the exit waits for a firmware update, that the program ends after it.
    /// The exit waits for a firmware update under way (see exitWaitsForFlash()).
    bool m_exitAfterFlash = false;
    bool m_firstScanDone = false;
    bool m_pendingRescan = false;
    std::atomic<bool> m_ejectedFlag { false };
    bool m_serviceConnected = false; ///< the disk-access service is connected
    bool m_serviceSeen = false; ///< it was connected at some time in this run
    bool m_serviceAllowed = true; ///< its policy lets this user use it
    ServiceInUseWatch *m_serviceInUse = nullptr; ///< whether it serves an application now
    ServiceArrival *m_serviceArrival = nullptr; ///< whether it is just becoming this window's
    QStringList m_serviceGroups; ///< the groups its policy allows

    StateMonitorThread m_stateMonitor;
    ConfigureRaidThread m_configRaidThread;
    QEventLoop m_initLoop;
    QThread *m_scanThread = nullptr;
    InitDeviceWorker *m_initDeviceWorker = nullptr;
    static constexpr int kStartupCycleMs = 100;
    QTimer *m_startupTick = nullptr;
    QTimer *m_firstShowBound = nullptr;
    bool m_firstShowBoundReached = false;
    int m_discoveryCycles = 0;
    bool m_discoveryCyclesFirstDone = false;
    bool m_discoveryWaitOver = false;
    QPointer<Splash> m_splash;
    bool m_splashTimeUp = true;
    bool m_enclosuresShownLogged = false;

    QScrollArea *m_scrollArea = nullptr;
    QTimer *m_resizeTimer = nullptr;
    QSignalMapper *m_timerMapper = nullptr;
    QPoint m_dragLastPos;
    bool m_dragging = false;
    bool m_layoutBuilt = false;
    QPointer<ProgressMessageBK> m_progressWindow;
    QPointer<WaitingDialog> m_waitingDialog;
    int m_waitingType = 0;
    /// The poller's rescan requests when "Refreshing..." or "Searching..." opened.
    quint64 m_refreshRequest = 0;

    // Events and routing.
    QMap<QString, int> m_rememberedRaidNumbers;
    /// An enclosure as the window last listed it.
    struct LeftEnclosure
    {
        _CONTROLLER_INFO record {};
        QString shownName; ///< its display name then ("name #n")
        int index = 0; ///< its place in the table then
    };
    /// Each enclosure that left, by device id: what its groups were, so that one that comes back failed is
    /// told so, and how it was named, so that an outcome or a departure told after it left is logged under
    /// that name.
    QHash<QString, LeftEnclosure> m_leftEnclosures;
    /// The enclosures that left the table as the disk-access service went, by device id.
    QSet<QString> m_awayWithTheService;
    /// The rescan that reads what the service lists once it is back; 0 while it is away.
    quint64 m_rescanAfterService = 0;
    /// The USB enclosures' attachments on the bus (device id to "bus-device") at the last report.
    QHash<QString, QString> m_bridgeAttachments;
    /// Explanations whose turn came while their enclosure was away (the box raised, its show), in the order
    /// they were due: each takes its turn again once the enclosure is back, and says what holds then.
    QList<QPair<ExplanationTurn::Waiting, std::function<void()>>> m_explanationsAway;
    /// The groups of unknown state told in the event log: enclosure, group serial and the value reported.
    QSet<QString> m_toldUnknownGroups;
    /// The groups told failed (enclosure, group serial) and failed since: a failure is told once, whichever
    /// way it is seen (an event, the enclosure back from away, a creation that ended so).
    QSet<QString> m_toldFailedGroups;
    /// The groups told degraded (enclosure, group serial) and degraded since: a member that goes from a group
    /// degraded already (a RAID 6's second) is a disk gone, not a new degradation.
    QSet<QString> m_toldDegradedGroups;
    /// The scrubs (enclosure, group serial) and bad-block scans (taskKey of the bay) told ended from a record
    /// read after the enclosure was away, until their next start: a pass that reports the same end afterwards
    /// (it read its snapshot before that record) tells it no more.
    QSet<QString> m_endsToldUnseen;
    /// The groups told removed (enclosure, group serial) and not listed since: a removal is told once,
    /// whether the outcome of an operation or a pass that finds the group gone sees it first.
    QSet<QString> m_toldRemovedGroups;
    /// The enclosures of the table logged as not answering and not answering since.
    QSet<QString> m_notAnswering;
    /// The groups told degraded and rebuilding (20, 21) and rebuilding since: its disks and groups may take
    /// two reads to show the disk that went and the one taken in, and the rebuild they begin is told once.
    QSet<QString> m_toldRebuildingGroups;
    /// The groups (enclosure, group serial) whose rebuild is logged started and not ended: each end logged
    /// comes with its start, though a short rebuild ran between two reads and was never shown running.
    QSet<QString> m_rebuildsStarted;
    /// The member disks of each group, so that one that lost disks names them.
    GroupMembersSeen m_membersSeen;
    /// The groups told degraded, with how many disks gone their degraded boxes told of: one that loses a
    /// further disk is told again.
    QHash<QString, int> m_disksToldGone;
    QStringList m_loggedRaidTasks;
    /// The poller's reports being handled, nested in the event loops a report's handling turns.
    int m_reportsHandling = 0;
    /// The poller's state reports this window has taken (those it posted, not calls of the slot).
    quint64 m_reportsTaken = 0;
    /// Those of them whose records it has read (see reportsRead()).
    std::atomic<quint64> m_reportsRead { 0 };
    /// Progress reports that came while a report was handled: a start told from a progress report
    /// (slotUpdateRaidProgress) follows what that report tells of how the task came.
    struct HeldProgress
    {
        QString deviceId;
        uchar raidSlot;
        int code;
    };
    QVector<HeldProgress> m_heldProgress;
    QStringList m_loggedDiskScans;
    QStringList m_pendingFailedRaids;
    QStringList m_pendingDegradedRaids;
    bool m_initProgressPending = false;
    QString m_oldFWVersion;
    QString m_newFWVersion;
    bool m_freedMarks[RuriRer::kRaidSlots][RuriRer::kRaidMembers] {};
    QMap<QString, FlashedFirmware> m_updatedFWDevices; ///< bridge enclosures waiting for their restart
    /// Of those, the ones an earlier run flashed, not listed yet in this one.
    QSet<QString> m_flashedEarlier;
    QSet<QString> m_departedDuringFlash; ///< enclosures whose departure their firmware update wrote
    /// Bridge enclosures whose flash finished while the user has not touched the window since: one that
    /// leaves before its page could be read has the finish told in a box (tellFinishBeforeDeparture).
    QSet<QString> m_finishesUnread;
    InputSinceWatch *m_finishesRead = nullptr;
    /// Ends the restart notice of the enclosure at table index @p index once it has restarted.
    void followFlashedFirmware(int index);
    QList<QPair<QString, QString>> m_pendingFormatReminders; ///< (device id, RAID serial)
    /// Boxes and waits that handling the enclosures' news asked for, run once a pass is over.
    AfterPassQueue m_afterPass;
    ExplanationTurn m_explanationTurn;
    /// The group's box the user is reading, and what it says.
    struct GroupBoxOnScreen
    {
        QPointer<QDialog> box;
        ExplanationTurn::Kind kind = ExplanationTurn::Kind::None;
        QString deviceId;
        QString group;
        QString text;
    } m_groupBoxOnScreen;
    /// The box that only reminds or tells the user is reading, and how it comes back once set aside.
    struct NoticeOnScreen
    {
        QPointer<QDialog> box;
        std::function<void()> again;
        bool *setAside = nullptr; ///< told to its runNotice() once closed for an urgent box
        std::function<bool()> awaited; ///< a box that waits: true while what it waits for is not known
    } m_noticeOnScreen;
    int m_badBlockOverride = -1;
    bool m_scsiReminderShown = false;
    QStringList m_startupNotices;
    bool m_phaseTwoDone = false;
    int m_initProgressType = 3;
    bool m_sataRemindPending = false;
    bool m_multiplierReminderShown = false;
    bool m_holdBackUpdateNotice = false;
    std::atomic<bool> m_discoveryRunning { false };

    // Update checks.
    QTimer *m_appCheckTimer = nullptr;
    QTimer *m_fwCheckTimer = nullptr;
    QThread *m_appCheckThread = nullptr;
    QThread *m_fwCheckThread = nullptr;
    bool m_appCheckAgain = false;
    bool m_fwCheckAgain = false;
    bool m_manualAppCheck = false;
    int m_updateRequestTimeoutMs = 0;
    _UPDTAE_NOTIFICATION_CTX_ m_appUpdateResult;
    _FW_UPDTAE_NOTIFICATION_CTX_ m_fwUpdateResult;
    QString m_latestFWVersions[9];

    // Workers and timers.
    CheckEjectThread *m_checkEjectThread = nullptr;
    SmartInfoThread *m_smartInfoThread = nullptr;
    RaidScrubbingThread *m_scrubbingThread = nullptr;
    ArchiveDebugLogThread *m_archiveThread = nullptr;
    ControllerDiscovery *m_discovery = nullptr;
    QMap<QString, QTimer *> m_smartTimers;
    QMap<QString, QTimer *> m_clockTimers;

    // Copies for other threads.
    mutable QMutex m_stateLock;
    QVector<_CONTROLLER_INFO> m_publishedTable;
    bool m_publishedAsksForEject = false;
    QMap<QString, QString> m_publishedNames;
    _RAID_DELETEINFO m_publishedDeleting {};
    uchar m_publishedConfigureType = 0;
    QString m_progressDeviceId;
    /// A controller enclosure was in the table at some time in this run.
    bool m_controllerEnclosureSeen = false;
    /// The record of the enclosure whose progress is shown, as it was when it was shown.
    _CONTROLLER_INFO m_progressRecord {};
    /// A RAID creation or removal whose service went before its result was seen.
    UnseenRaidOutcome m_unseenOutcome;
    /// Changes an earlier run's exit cut, not concluded yet (their enclosures are not listed), once taken.
    QList<CutChange> m_cutChanges;
    /// Those being read off the GUI thread (ChangeKind::asksEnclosure()), by the thread that reads them.
    QHash<QThread *, CutChange> m_cutChangesRead;
    /// Those concluded whose box waits its turn, by the order they were concluded in.
    QMap<int, CutChange> m_cutChangesTelling;
    int m_lastCutChangeTold = 0;
    bool m_cutChangesTaken = false;
    QString m_progressDeviceName;
    bool m_progressVisible = false;
    bool m_refreshing = false;
    _FW_UPDTAE_NOTIFICATION_CTX_ m_publishedRelease;
    /// The enclosures that left while a progress window stood in front, their departure not told yet.
    QSet<QString> m_departuresUntold;
    /// Holds the watch that tells them once the progress window goes. Declared last, so it goes first as the
    /// window is destroyed and no watch calls into a window half taken down.
    QObject m_departuresWatch;
};

/// The one main window, set by main; never deleted.
extern RuriRerDialog *g_ruriRerDlg;
/// The application font, filled by the window's construction.
extern QFont g_font;
