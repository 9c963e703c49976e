#pragma once

#include "RuriRerTray.h"

#include "DeviceRecords.h"
#include "EventStore.h"
#include "LanguageSupport.h"
#include "StateMonitorThread.h"
#include "ConfigureRaidThread.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFont>
#include <QMap>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>

class InitDeviceWorker;
class MainWindowServices;
class ProgressMessageBK;
class QMouseEvent;
class QSessionManager;
class QScrollArea;
class QSignalMapper;
class QThread;
class QTimer;
class ShellServices;
class WaitingDialog;

/// Start-up choices of the window that tests and the demo change.
struct ShellOptions
{
    /// Create the bridge-enclosure detector (USB hotplug, /dev and mount watching).
    bool hostDetection = true;
    /// Cycles of the controller-discovery wait (100 ms of events, 100 ms of sleep each).
    int discoveryWaitCycles = 20;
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
    QString dataFolder() const { return m_dataFolder; }
    QString eventDBPath() const { return m_eventDBPath; }
    EventStore &eventStore() { return m_eventStore; }
    bool eventDBOpened() const { return m_eventDBOpened; }
    LanguageSupport &languageSupport() { return m_language; }

    void setHideOnStart(bool hide) { m_hideOnStart = hide; }
    bool hideOnStart() const { return m_hideOnStart; }
    bool isExiting() const { return m_exiting.load(); }
    bool firstScanDone() const { return m_firstScanDone; }
    StateMonitorThread &stateMonitor() { return m_stateMonitor; }

    // --- device table and display names ---
    int deviceCount() const { return m_deviceCount; }
    const _CONTROLLER_INFO &deviceInfo(int index) const { return m_deviceTable[index]; }
    /// Copies of the table entries (any thread).
    QVector<_CONTROLLER_INFO> deviceTableCopy() const;
    QString getDeviceName(const QString &deviceId);
    int insertDeviceMap(const QString &deviceId);
    void updateDeviceName(const QString &deviceId);
    int getControllerIndex(const QString &deviceId) const;
    void updateRaidIndex(bool keep);
    void updatePreControllerInfo(_CONTROLLER_INFO *info);
    int getCreatingRaidLevel() const;
    bool getCreatingRaidPort(uchar &slot) const;
    bool getDeletingRaidPort(uchar &slot) const;
    /// Any thread: a removal with a failed group is shown.
    bool isDeletingBrokenRaid() const;

    // --- exit ---
    /// The Exit command: stops discovery and the archiver, waits for the handle flag, closes the store, quits.
    void doExit();
    /// Sets the exit flag and joins the poller and the window's workers (bounded).
    void stopWorkers();
    void closeEventStore();
    /// Bound of each worker join at exit.
    static constexpr unsigned long kJoinTimeoutMs = 10000;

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

public slots:
    void slotInitContinue();
    void slotInitDeviceFinished();
    void slotUpdateDeviceFinished();
    void slotUpdateControllerState(bool update, RuriRerEventInfoList events, int count);
    void slotMoveUI(QMouseEvent *event);
    void slotResizeDlg();
    void slotSingleApp();
    void updateLanguage();
    void commitData(QSessionManager &manager);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class ShellServices;

    void startFirstScan();
    void waitForControllerDiscovery();
    void buildDeviceTable();
    /// Copies the table for the poller's and workers' reads.
    void publishTable();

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

    int m_deviceCount = 0;
    std::array<_CONTROLLER_INFO, kMaxDevices> m_deviceTable {};
    int m_previousCount = 0;
    std::array<_CONTROLLER_INFO, kMaxDevices> m_previousTable {};
    int m_selectedDevice = 0;
    int m_selectedRaid = 127;
    QMap<QString, DeviceNameEntry> m_deviceNameNumbers;

    // What the progress window follows.
    _RAID_VOLUME m_creatingRaidVolume {};
    _RAID_DELETEINFO m_deletingRaidInfo {};
    uchar m_configureType = 0;
    int m_resyncPriority = 3;

    bool m_hideOnStart = false;
    std::atomic<bool> m_exiting { false };
    bool m_firstScanDone = false;
    bool m_pendingRescan = false;
    std::atomic<bool> m_ejectedFlag { false };

    StateMonitorThread m_stateMonitor;
    ConfigureRaidThread m_configRaidThread;
    QEventLoop m_initLoop;
    QThread *m_scanThread = nullptr;
    InitDeviceWorker *m_initDeviceWorker = nullptr;

    QScrollArea *m_scrollArea = nullptr;
    QTimer *m_resizeTimer = nullptr;
    QSignalMapper *m_timerMapper = nullptr;
    QPoint m_dragLastPos;
    bool m_dragging = false;
    bool m_layoutBuilt = false;
    QPointer<ProgressMessageBK> m_progressWindow;
    QPointer<WaitingDialog> m_waitingDialog;
    int m_waitingType = 0;

    // Copies for other threads.
    mutable QMutex m_stateLock;
    QVector<_CONTROLLER_INFO> m_publishedTable;
    QString m_progressDeviceId;
    bool m_progressVisible = false;
};

/// The one main window, set by main; never deleted.
extern RuriRerDialog *g_ruriRerDlg;
/// The application font, filled by the window's construction.
extern QFont g_font;
