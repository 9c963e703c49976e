#include "RuriRerDialog.h"
#include "RuriRerDialogOutcomeRows.h"

#include "About.h"
#include "ApplyHelper.h"
#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ControllerDiscovery.h"
#include "DashboardWiring.h"
#include "DesktopLauncher.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "EventLog.h"
#include "ExitDeadline.h"
#include "FWUpdateNotification.h"
#include "FirmwareThread.h"
#include "HalvdeskResources.h"
#include "InitDeviceWorker.h"
#include "InitInfoPage.h"
#include "LicenseInfo.h"
#include "LiveEnclosureReader.h"
#include "Logger.h"
#include "MainPage.h"
#include "MainPageHost.h"
#include "MainWindowPageServices.h"
#include "MainWindowUpdateServices.h"
#include "MappedTextSignal.h"
#include "NoDevicePage.h"
#include "OSXJMDetector.h"
#include "ProgressMessage.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"
#include "QMovePushButton.h"
#include "QuickStartWizard.h"
#include "RaidScrubbingThread.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "ServiceArrival.h"
#include "ServiceInUseWatch.h"
#include "SettingsDialog.h"
#include "ShellExit.h"
#include "ShellServices.h"
#include "Splash.h"
#include "WaitingDialog.h"
#include "WindowWorkers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QSessionManager>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>

RuriRerDialog *g_ruriRerDlg = nullptr;
QFont g_font;
int RuriRerDialog::s_liveWindows = 0;

namespace {

const char *const kHeaderBackground = ":/images/bg_header.bmp";

QString windowStyle()
{
    static const char *const scrollBarRules[] = {
        "QScrollBar::handle:vertical {background-color: #777777;border-radius:7px;width:15px;}",
        "QScrollBar:vertical {border: none;background-color: transparent;width:15px;}",
        "QScrollBar::sub-page:vertical {background-color: transparent;width:15px;}",
        "QScrollBar::add-page:vertical {background-color: transparent;width:15px;}",
        "QScrollBar::sub-line:vertical {border: 0px}",
        "QScrollBar::add-line:vertical {border: 0px}",
        "QScrollBar::handle:horizontal {background-color: #777777;border-radius:7px;height:15px;}",
        "QScrollBar:horizontal {border: none;background-color: transparent;height:15px;}",
        "QScrollBar::sub-page:horizontal {background-color: transparent;height:15px;}",
        "QScrollBar::add-page:horizontal {background-color: transparent;height:15px;}",
        "QScrollBar::sub-line:horizontal {border: 0px}",
        "QScrollBar::add-line:horizontal {border: 0px}",
    };
    QStringList rules;
    for (const char *rule : scrollBarRules)
        rules << QString::fromLatin1(rule);
    return QStringLiteral("QDialog#HalvdeskWindows {border: 1px solid #4A4A4A; background-color:#1A1A1A;}")
        + rules.join(QStringLiteral("\t\t\t\t\t\t\t\t "));
}

QString deviceIdOf(const _CONTROLLER_INFO &info)
{
    return QString::fromUtf8(info.deviceId, int(qstrnlen(info.deviceId, sizeof info.deviceId)));
}

/// One header picture in a column, centred in the band by spacing above and below.
QVBoxLayout *headerColumn(QWidget *button, int above, int below)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (above > 0)
        column->addSpacing(above);
    column->addWidget(button);
    if (below > 0)
        column->addSpacing(below);
    return column;
}

} // namespace

RuriRerDialog::RuriRerDialog(QWidget *parent, const ShellOptions &options)
    : m_options(options)
    , m_services(new ShellServices(this))
    , m_apVersion(QString::fromLatin1(kVersion))
{
    Q_UNUSED(parent)
    ++s_liveWindows;
    Qcommon::DialogPresenter::setExitBegun(false);
    Qcommon::ExitDeadline::clear();
    Qcommon::initResources();
    m_apShortVersion = m_apVersion.section(QLatin1Char('.'), 0, 2);
    takeFlashedFirmware();

    updateRURIRerFolderPath();
    // No files under "/" when the platform gives no data location.
    if (!m_dataFolder.isEmpty()) {
        m_eventDBPath = QStringLiteral("%1/%2").arg(m_dataFolder, QStringLiteral("EventLog.db"));
        m_fwInfoPath = QStringLiteral("%1%2").arg(m_dataFolder, QStringLiteral("/HalvDesk.xml"));
        QDir().mkpath(m_dataFolder);
    }
    initDebugLog();
    // Info: every log holds it (the default mask keeps Info and Error), and it is no error.
    QCOMMON_LOG(Info, "[DUVO Revevov] RuriRerDialog::RuriRerDialog App Version(%s)",
                qUtf8Printable(m_apVersion));

    m_configureType = 0;
    applyLanguageFont();
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));

    MainWindowWidgetServices::setInstance(m_services.get());
    MainWindowPageServices::setInstance(m_services.get());
    MainPageHost::setInstance(m_services.get());
    MainWindowUpdateServices::setInstance(m_services.get());
    RuriRerUtilsServices::setInstance(m_services.get());
    // Without the rule every disk icon would look healthy.
    if (!RuriRerUtilsServices::instance()->hasSmartVerdictRule())
        QCOMMON_LOG(Error,
                    "[RURIRer] RuriRerDialog::RuriRerDialog the S.M.A.R.T. verdict rule is not installed");
    m_stateMonitor.setMainWindow(m_services.get());
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->setMainWindow(m_services.get());

    if (m_options.hostDetection && !g_JMDetector)
        g_JMDetector = new OSXJMDetector;
    if (g_JMDetector) {
        connect(g_JMDetector, &OSXJMDetector::JMDeviceChangeSig, this, &RuriRerDialog::JMDeviceChange);
        connect(g_JMDetector, &OSXJMDetector::VolumeChangeSig, this, &RuriRerDialog::slotdeviceChange);
        connect(g_JMDetector, &OSXJMDetector::DevChangeSig, this, &RuriRerDialog::slotdeviceChange);
    }
    if (pIPCHelper && pIPCHelper->client()) {
        // Connected first, read second: a change in between still arrives as a signal.
        connect(pIPCHelper->client(), &QIPCClient::serviceConnectionChanged, this,
                &RuriRerDialog::slotServiceConnectionChanged);
        connect(pIPCHelper->client(), &QIPCClient::setUpEnded, this, &RuriRerDialog::updateServiceAdvice);
        m_serviceInUse = new ServiceInUseWatch(pIPCHelper->client()->serverName(), this);
        m_serviceArrival = new ServiceArrival(this);
        connect(m_serviceInUse, &ServiceInUseWatch::servingChanged, this, [this](bool serving) {
            // Freed by the other window: it comes to this one within its reconnect pause.
            if (!serving && !m_serviceConnected)
                m_serviceArrival->serviceFreed();
            updateServiceAdvice();
        });
        connect(m_serviceArrival, &ServiceArrival::arrivingChanged, this,
                &RuriRerDialog::updateServiceAdvice);
        m_serviceConnected = pIPCHelper->client()->isServiceConnected();
        m_serviceSeen = m_serviceConnected;
        m_serviceAllowed = m_options.serviceAccess ? m_options.serviceAccess(&m_serviceGroups)
                                                   : QIPCRAIDHelper::userMayUseService(&m_serviceGroups);
        if (!m_serviceAllowed)
            QCOMMON_LOG(Error, "[RURIRer] the disk-access service does not serve this user (groups: %s)",
                        qUtf8Printable(m_serviceGroups.join(QLatin1Char(','))));
    }
    m_checkEjectThread = new CheckEjectThread(this);
    m_smartInfoThread = new SmartInfoThread;
    m_scrubbingThread = new RaidScrubbingThread;
    connect(&m_configRaidThread, &ConfigureRaidThread::configureResult, this,
            &RuriRerDialog::slotConfigureResult);

    m_heldEventsTimer = new QTimer(this);
    m_heldEventsTimer->setInterval(kHeldEventsRetryMs);
    connect(m_heldEventsTimer, &QTimer::timeout, this, &RuriRerDialog::writeHeldEvents);
    m_eventDBOpened = initEventLogDB();
    RuriRerSettings::getInstance()->loadSettings();
    // Queued: a worker that keeps a change under way syncs on its own thread.
    connect(RuriRerSettings::getInstance(), &RuriRerSettings::fileNotWritten, this,
            &RuriRerDialog::reportSettingsNotWritten, Qt::QueuedConnection);

    m_resizeTimer = new QTimer(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &RuriRerDialog::commitData);
    connect(m_resizeTimer, &QTimer::timeout, this, &RuriRerDialog::slotResizeDlg);

    if (m_options.controllerDiscovery) {
        // The discovered enclosures are this discovery's list from now on.
        if (g_ZELKRaidAPI)
            g_ZELKRaidAPI->clearCTDevIPPortInfo();
        m_discovery = new ControllerDiscovery(
            [this] {
                // A list that arrives before the first scan ends is rescanned after it.
                if (m_firstScanDone)
                    wakePoller(true);
                else
                    m_pendingRescan = true;
            },
            m_options.controllerDetector ? m_options.controllerDetector() : nullptr);
        m_discovery->setParent(this);
        connect(m_discovery, &ControllerDiscovery::enclosuresReported, this,
                [this](int) { m_discoveryRunning.store(m_discovery->detector()->duringDiscovering()); });
        connect(m_discovery->detector(), &CTDetector::identityClash, this, &RuriRerDialog::tellIdentityClash);
        m_discovery->start();
        m_discoveryRunning.store(m_discovery->detector()->duringDiscovering());
    }
    // The waits before the first scan run in the event loop, behind the splash; the window shows
    // with "Searching..." once the bound passes while they or the scan go on.
    m_firstShowBound = new QTimer(this);
    m_firstShowBound->setSingleShot(true);
    connect(m_firstShowBound, &QTimer::timeout, this, [this] {
        m_firstShowBoundReached = true;
        showWindowDuringFirstScan();
    });
    m_firstShowBound->start(m_options.firstShowBoundMs);
    if (startupWaitsOver()) {
        startFirstScan();
        return;
    }
    m_startupTick = new QTimer(this);
    connect(m_startupTick, &QTimer::timeout, this, [this] {
        if (!startupWaitsOver())
            return;
        m_startupTick->stop();
        startFirstScan();
    });
    m_startupTick->start(kStartupCycleMs);
}

RuriRerDialog::~RuriRerDialog()
{
    stopWorkers();
    for (QThread *worker :
         { static_cast<QThread *>(m_checkEjectThread), static_cast<QThread *>(m_smartInfoThread),
           static_cast<QThread *>(m_scrubbingThread) }) {
        if (worker->isFinished() || !worker->isRunning())
            delete worker;
    }
    if (MainWindowPageServices::instance() == m_services.get())
        MainWindowPageServices::setInstance(nullptr);
    if (MainPageHost::instance() == m_services.get())
        MainPageHost::setInstance(nullptr);
    if (MainWindowUpdateServices::instance() == m_services.get())
        MainWindowUpdateServices::setInstance(nullptr);
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->mainWindow() == m_services.get())
        g_ZELKRaidAPI->setMainWindow(nullptr);
    if (MainWindowWidgetServices::instance() == m_services.get())
        MainWindowWidgetServices::setInstance(nullptr);
    if (RuriRerUtilsServices::instance() == m_services.get())
        RuriRerUtilsServices::setInstance(nullptr);
    m_eventStore.close();
    if (g_ruriRerDlg == this)
        g_ruriRerDlg = nullptr;
    // The settings object goes with the last window: a caller that made several keeps it until then.
    if (--s_liveWindows == 0)
        RuriRerSettings::destroyInstance();
}

// --- construction -----------------------------------------------------------

void RuriRerDialog::updateRURIRerFolderPath()
{
    m_dataFolder.clear();
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!location.isEmpty())
        m_dataFolder = location;
}

void RuriRerDialog::initDebugLog()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    Qcommon::Logger *logger = Qcommon::Logger::getInstance();
    const bool debug = settings->value(QStringLiteral("EnableDebugLog"), false).toBool();
    logger->setLogLevel(debug ? Qcommon::Logger::LogLevels(Qcommon::Logger::All)
                              : Qcommon::Logger::LogLevels(Qcommon::Logger::Info | Qcommon::Logger::Error));
    const bool save = settings->value(QStringLiteral("SaveLog"), true).toBool();
    logger->setSaveToFile(save);
    if (save && !m_dataFolder.isEmpty()) {
        QString folder = m_dataFolder;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        logger->InitLogFile(folder + QStringLiteral("RuriRerLog.log"), true, true);
        if (!logger->isFileOpen())
            reportStorageFault(QStringLiteral("RuriRerLog.log"));
    }
    connect(
        logger, &Qcommon::Logger::fileWriteFailed, this,
        [this] { reportStorageFault(QStringLiteral("RuriRerLog.log")); }, Qt::QueuedConnection);
}

void RuriRerDialog::reportSettingsNotWritten(const QString &path)
{
    if (std::exchange(m_settingsNotWrittenReported, true))
        return;
    QCOMMON_LOG(Error,
                "[RURIRer] RuriRerDialog::reportSettingsNotWritten the settings file takes no writes(%s)",
                qUtf8Printable(path));
    m_settingsNotWritten = path;
    // Before the window shows (start-up) the box would sit behind it.
    if (m_phaseTwoDone)
        tellSettingsNotWritten();
}

void RuriRerDialog::tellSettingsNotWritten()
{
    const QString path = std::exchange(m_settingsNotWritten, QString());
    if (path.isEmpty())
        return;
    inTurn([this, path] {
        showNotice(settingsNotWrittenTitle(), settingsNotWrittenText(path), QMessageBox::Warning, QString(),
                   0);
    });
}

void RuriRerDialog::tellSettingsKeptAside()
{
    const QString kept = RuriRerSettings::getInstance()->takeKeptAside();
    if (kept.isEmpty())
        return;
    const QString path = RuriRerSettings::getInstance()->settingsStore.filePath();
    inTurn([this, path, kept] {
        showNotice(settingsKeptAsideTitle(), settingsKeptAsideText(path, kept), QMessageBox::Warning,
                   QString(), 0);
    });
}

QString RuriRerDialog::settingsKeptAsideTitle()
{
    return QCoreApplication::translate("Settings", "Settings");
}

QString RuriRerDialog::settingsKeptAsideText(const QString &path, const QString &kept)
{
    return tr("Zelk Halvenor could not read its settings file\n%1\nIt was kept as\n%2\nand the settings "
              "start "
              "again from their defaults.")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped(), QDir::toNativeSeparators(kept).toHtmlEscaped());
}

QString RuriRerDialog::settingsNotWrittenTitle()
{
    return tr("Settings Not Saved");
}

QString RuriRerDialog::settingsNotWrittenText(const QString &path)
{
    return tr("Zelk Halvenor cannot write its settings file\n%1\nThe file or its folder may be read-only, or "
              "the disk full. Until this is put right, settings changed now are lost when Zelk Halvenor "
              "ends, "
              "and its next start will not know of a change to an enclosure that was under way when it "
              "ended.")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

void RuriRerDialog::recordRunTimeStamp()
{
    if (g_ZELKRaidAPI && !g_ZELKRaidAPI->isAPRunning(true))
        reportStorageFault(QStringLiteral("Cfg.jm"));
}

void RuriRerDialog::reportStorageFault(const QString &what)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, what] { reportStorageFault(what); }, Qt::QueuedConnection);
        return;
    }
    // Once: the line itself may go to the very file that fails.
    if (m_storageFaultReported)
        return;
    m_storageFaultReported = true;
    QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog::reportStorageFault %s not saved in(%s)",
                qUtf8Printable(what), qUtf8Printable(m_dataFolder));
    // Before the window shows (start-up) the box would sit behind it: it waits for the end of
    // the second start-up phase.
    if (m_phaseTwoDone)
        showStorageFaultNotice();
}

void RuriRerDialog::showStorageFaultNotice()
{
    const QString folder = QDir::toNativeSeparators(m_dataFolder);
    // In turn, never from a timer: a box opened by an event loop that the handling of a report turns would
    // hold that report's other events until it is answered.
    inTurn([this, folder] {
        showNotice(
            tr("Data Not Saved"),
            tr("Zelk Halvenor cannot save its records in\n%1\nThe disk may be full, or the folder or a "
               "file in it read-only. Until this is put right, new log lines are lost; new events are kept "
               "in memory and saved as soon as there is room again, unless Zelk Halvenor ends first. What "
               "was saved before stays as it was.")
                .arg(folder.toHtmlEscaped()),
            QMessageBox::Warning, QString(), 0);
    });
}

bool RuriRerDialog::initEventLogDB()
{
    m_eventDBOpened = false;
    if (m_eventDBPath.isEmpty())
        return false;
    m_eventDBOpened = m_eventStore.open(m_eventDBPath);
    if (!m_eventDBOpened || m_eventStore.isReadOnly())
        reportStorageFault(QStringLiteral("EventLog.db"));
    // What an earlier window left held waits for the log as this run's events do.
    else if (m_eventStore.heldEvents() > 0)
        eventsNotWritten();
    // A damaged log kept aside is told once the window runs (tellEventLogNotices).
    return m_eventDBOpened;
}

QString RuriRerDialog::getApVersion(bool full) const
{
    return full ? m_apVersion : m_apShortVersion;
}

QFont RuriRerDialog::getFont(int pixelSize)
{
    QFont font = g_font;
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

int RuriRerDialog::applicationFontSize(double physicalDpi, double logicalDpi)
{
    // Odd EDID data reports 0 or absurd resolutions: fall back and clamp.
    if (!(logicalDpi > 0.0) || !(physicalDpi > 0.0))
        return 9;
    const int size = int(physicalDpi * 9.0 / logicalDpi);
    return qBound(6, size, 36);
}

bool RuriRerDialog::startupWaitsOver()
{
    const int known = g_ZELKRaidAPI ? g_ZELKRaidAPI->getCTDevIPPortInfo().size() : 0;
    if (m_discovery && g_ZELKRaidAPI && !m_discoveryWaitOver) {
        // One cycle per call: first until an enclosure is known or discovery rests, then, with exactly
        // one known, a while longer for a second one.
        const bool discovering = m_discovery->detector()->duringDiscovering();
        if (!m_discoveryCyclesFirstDone) {
            if (m_discoveryCycles < m_options.discoveryWaitCycles && discovering && known == 0) {
                ++m_discoveryCycles;
                return false;
            }
            m_discoveryCyclesFirstDone = true;
            m_discoveryCycles = 0;
        }
        if (known == 1 && m_discoveryCycles < m_options.discoveryWaitCycles) {
            ++m_discoveryCycles;
            return false;
        }
        m_discoveryWaitOver = true;
    }
    // Bridge enclosures need the service; controller enclosures found already are scanned without it
    // (the service's arrival rescans).
    return known > 0 || !pIPCHelper || pIPCHelper->startupDone();
}

void RuriRerDialog::startFirstScan()
{
    m_scanThread = new QThread;
    m_initDeviceWorker = new InitDeviceWorker;
    m_initDeviceWorker->moveToThread(m_scanThread);
    connect(m_scanThread, &QThread::started, m_initDeviceWorker, &InitDeviceWorker::process);
    // quit() is thread-safe: the scan thread ends even while the GUI thread is not turning.
    connect(m_initDeviceWorker, &InitDeviceWorker::finished, m_scanThread, &QThread::quit,
            Qt::DirectConnection);
    connect(m_scanThread, &QThread::finished, m_initDeviceWorker, &QObject::deleteLater);
    connect(m_initDeviceWorker, &InitDeviceWorker::finished, this, &RuriRerDialog::slotInitDeviceFinished);
    connect(m_scanThread, &QThread::finished, m_scanThread, &QObject::deleteLater);
    connect(m_scanThread, &QThread::destroyed, this, [this] { m_scanThread = nullptr; });
    m_scanThread->start(QThread::InheritPriority);
}

void RuriRerDialog::setSplash(Splash *splash)
{
    m_splash = splash;
    m_splashTimeUp = !splash;
    if (!splash)
        return;
    connect(splash, &Splash::shownLongEnough, this, [this] {
        m_splashTimeUp = true;
        m_initLoop.quit();
        showWindowDuringFirstScan();
    });
}

void RuriRerDialog::closeSplash()
{
    m_splashTimeUp = true;
    if (m_splash)
        m_splash->close();
}

void RuriRerDialog::showWindowDuringFirstScan()
{
    if (!m_layoutBuilt || m_firstScanDone || !m_splashTimeUp || !m_firstShowBoundReached || m_hideOnStart
        || m_exiting.load() || isVisible())
        return;
    // Until the scan ends the page says nothing: "No Devices Found" is not known yet.
    if (noDevicePage && getCurrentPageType() == NoDevicePageType)
        noDevicePage->hide();
    setTrayIcon(QStringLiteral("*"), false);
    // Queued: the box runs its own loop, which the scan's end closes.
    QTimer::singleShot(0, this, [this] {
        if (!m_firstScanDone && !m_exiting.load())
            emit showWaitingDlg(WAITING_SEARCHING);
    });
}

void RuriRerDialog::slotInitDeviceFinished()
{
    finishRefresh();
    m_firstScanDone = true;
    m_initDeviceWorker = nullptr;
    m_initLoop.quit();
    if (m_pendingRescan) {
        m_pendingRescan = false;
        m_stateMonitor.setEvent(true, !m_ejectedFlag.load());
        m_ejectedFlag.store(false);
    }
}

void RuriRerDialog::slotUpdateDeviceFinished()
{
    // A pass that took only older requests does not end a refresh asked for since.
    if (m_stateMonitor.isRescanAnswered(m_refreshRequest))
        finishRefresh();
}

void RuriRerDialog::finishRefresh()
{
    if (noDevicePage)
        QMetaObject::invokeMethod(noDevicePage, "updateDeviceFinished");
    if (m_waitingDialog && (m_waitingType == WAITING_REFRESHING || m_waitingType == WAITING_SEARCHING))
        emit closeWaitingDlg(m_waitingType, true);
}

// --- phase 2 ------------------------------------------------------------------

void RuriRerDialog::connectWindowSignals()
{
    connect(m_timerMapper, mappedTextSignal(), this, &RuriRerDialog::slotActionTrigger);
    connect(this, &RuriRerDialog::showBalloonTipSignal, this, &RuriRerTray::showBalloonTip);
    connect(this, &RuriRerDialog::showNoticeSignal, this, &RuriRerDialog::showWorkerNotice);
    connect(this, &RuriRerDialog::refreshDevice, this, &RuriRerDialog::slotRefreshDevice);
    connect(this, &RuriRerDialog::updateNotifySignal, this, &RuriRerDialog::updateNotify);
    connect(this, &RuriRerDialog::fwUpdateNotifySignal, this, &RuriRerDialog::fwUpdateNotify);
    connect(this, &RuriRerDialog::showHWSwitch, this, &RuriRerDialog::slotShowHWSwitch);
    connect(this, &RuriRerDialog::showMessageUI, this, &RuriRerDialog::slotShowMessage);
    connect(this, &RuriRerDialog::showWaitingDlg, this, &RuriRerDialog::slotShowWaitingDlg);
    connect(this, &RuriRerDialog::closeWaitingDlg, this, &RuriRerDialog::slotCloseWaitingDlg);
    connect(this, &RuriRerDialog::ejectDevice, this, &RuriRerDialog::slotEjectDevice);
    connect(this, &RuriRerDialog::showSATAPortMultiplierRemind, this,
            &RuriRerDialog::slotShowSATAPortMultiplierRemind);
    connect(this, &RuriRerDialog::enableCloseAction, this, &RuriRerTray::slotEnableCloseAction);
    connect(this, &RuriRerDialog::showInitProcess, this, &RuriRerDialog::slotShowInitProcess);
    connect(this, &RuriRerDialog::discoverCTDeviceSig, this, &RuriRerDialog::discoverCTDevice);
    connect(this, &RuriRerDialog::updateMainDialog, this, &RuriRerDialog::slotUpdateMainDialog);
}

void RuriRerDialog::slotInitContinue()
{
    if (m_hideOnStart && !notifier()->isSystemTrayAvailable()) {
        // No tray icon would bring a hidden window back: it shows as at any start.
        QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog::slotInitContinue no tray host: the window shows");
        m_hideOnStart = false;
    }
    if (RuriRerUtils::getInstance()->getRegion() != 1 && RuriRerUtils::getInstance()->getRegion() != 2) {
        // The region comes first; the splash would stand beside its dialog.
        closeSplash();
        Settings settings(false);
        Qcommon::DialogPresenter::exec(&settings);
    }
    m_timerMapper = new QSignalMapper(this);
    connectWindowSignals();

    addLayout();
    setNoDevicePage();
    setTrayIcon(QStringLiteral("*"), true);

    // A scan that outlasts the bound goes on behind the shown window.
    showWindowDuringFirstScan();
    while (!m_firstScanDone) {
        if (m_exiting.load())
            return;
        m_initLoop.exec();
    }
    if (m_exiting.load())
        return;

    setCloseActionEnable(true, QString());
    // The poller notices volumes mounted or unmounted later; those mounted already are read here,
    // before the table copies the records whose volume fields this fills.
    if (g_ZELKRaidAPI) {
        QStringList volumes;
        g_ZELKRaidAPI->getControllerMountVolumeNames(volumes);
        listStartVolumes(volumes);
    }
    buildDeviceTable();
    m_previousCount = m_deviceCount;
    loadLocalFirmwareRelease();

    setUpdateCheckTimer(QRandomGenerator::global()->bounded(60) * 1000 + 60000);
    setFWUpdateCheckTimer(0);

    if (g_ZELKRaidAPI) {
        takeCurrentSelection();
        for (int i = 0; i < m_deviceCount; ++i)
            tellFaultsFound(i);
    }
    connect(this, &RuriRerDialog::showKEXTAllowRemind, this, &RuriRerDialog::slotShowKEXTAllowRemind);

    connect(&m_stateMonitor, &StateMonitorThread::controllerStateChanged, this,
            &RuriRerDialog::slotUpdateControllerState);
    connect(&m_stateMonitor, &StateMonitorThread::driveLetterChange, this,
            &RuriRerTray::slotdriveLetterChange);
    connect(&m_stateMonitor, &StateMonitorThread::RaidProgressChanged, this,
            &RuriRerDialog::slotUpdateRaidProgress);
    connect(&m_stateMonitor, &StateMonitorThread::DiskMediaPatrolProgressChanged, this,
            &RuriRerDialog::slotUpdateDiskMediaPatrolProgress);
    connect(&m_stateMonitor, &StateMonitorThread::SystemInfoFault, this,
            &RuriRerDialog::slotShowSystemInfoFault);
    connect(&m_stateMonitor, &StateMonitorThread::updateDeviceFinished, this,
            &RuriRerDialog::slotUpdateDeviceFinished);
    m_stateMonitor.start(QThread::InheritPriority);
    m_checkEjectThread->start(QThread::InheritPriority);
    connect(m_scrubbingThread, &RaidScrubbingThread::updateScrubTimer, this,
            &RuriRerDialog::updateScrubbingTimer);
    m_scrubbingThread->start(QThread::InheritPriority);
    connect(m_smartInfoThread, &SmartInfoThread::updateSmartInfo, this, &RuriRerDialog::slotUpdateSmartInfo);
    m_smartInfoThread->start(QThread::InheritPriority);

    createSmartTimers();

    for (int i = 0; i < m_deviceCount; ++i) {
        for (const _RAID_PORT &raid : m_deviceTable[i].raidPorts) {
            if (raid.valid == 1 && raid.hostDiskState == 2)
                emit showBalloonTipSignal(QStringLiteral("Zelk Halvenor"),
                                          tr("[%1] Unable to read data on this computer")
                                              .arg(getDeviceName(EventLogWriter::deviceId(m_deviceTable[i]))),
                                          2);
        }
    }

    // An overlay of the window itself: it exists before the main page does.
    m_progressWindow = new ProgressMessageBK(this);
    ProgressMessage *progress = m_progressWindow->progressMessage();
    connect(this, &RuriRerDialog::closeProgressMessage, progress, &ProgressMessage::slotCloseProgressMessage);
    connect(m_progressWindow, &ProgressMessageBK::showWnd, this, &RuriRerDialog::slotShowWnd);
    connect(progress, &ProgressMessage::ProgressWindowClosed, this,
            &RuriRerDialog::slotUpdateProgressWindowState);
    connect(progress, &ProgressMessage::restartKvDevice, this, &RuriRerDialog::restart);
    connect(progress, &ProgressMessage::retryOperation, this, &RuriRerDialog::recover);

    setMainPage();
    if (m_deviceCount > 0)
        setMainPage();
    else
        setNoDevicePage(); // shown again where a long first search hid it

    connect(this, &RuriRerDialog::InfoChanged, mainPage, &MainPage::slotRefreshGUIData);
    connect(this, &RuriRerDialog::duringGetFWInfo, mainPage, &MainPage::slotDuringGetFWInfo);
    connect(this, &RuriRerDialog::switchDevie, mainPage, &MainPage::slotSwitchDevice);
    connect(this, &RuriRerDialog::CurrentControllerUnplugged, mainPage, &MainPage::slotUpdateSelectedInfo);
    connect(this, &RuriRerDialog::setRefreshBtnEnabled, mainPage, &MainPage::slotRefreshBtnEnabled);
    connect(&m_stateMonitor, &StateMonitorThread::SystemInfoFault, mainPage,
            QOverload<uchar, uint>::of(&MainPage::slotUpdateEnclosureStatus));
    connect(&m_stateMonitor, &StateMonitorThread::SystemInfoChanged, mainPage,
            QOverload<>::of(&MainPage::slotUpdateEnclosureStatus));
    connect(this, &RuriRerDialog::RaidMiscSettingChanged, mainPage, &MainPage::slotUpdateRaidSetting);
    // The pop-ups and the main page's remaining connections.
    new DashboardWiring(this, mainPage);
    connect(this, &RuriRerDialog::tempAlertSetting, this, &RuriRerDialog::slotTempAlertSetting);
    wirePages();

    // The window follows the splash once its time is up.
    while (!m_splashTimeUp) {
        if (m_exiting.load())
            return;
        m_initLoop.exec();
    }
    setTrayIcon(QStringLiteral("*"), m_hideOnStart);
    m_hideOnStart = false;

    connect(this, &RuriRerDialog::showQuickStart, this, &RuriRerDialog::quickStart);
    if (!RuriRerSettings::getInstance()->value(QStringLiteral("NotShowQuickStart"), false).toBool())
        emit showQuickStart(true);

    announceStartupFirmware();

    for (int i = 0; i < m_deviceCount; ++i) {
        for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
            DISK_STATUS_ICON disk = DISK_STATUS_ICON_NO_DISK;
            DISK_STATUS_ICON smart = DISK_STATUS_ICON_NO_DISK;
            int flags = 0;
            RuriRerUtils::getInstance()->getDiskStatusIconType(&m_deviceTable[i], port, disk, smart, false,
                                                               &flags);
            if (smart != DISK_STATUS_ICON_WARNING && smart != DISK_STATUS_ICON_ERROR)
                continue;
            if (flags >= 4)
                writeLog(55, uchar(i), 0, uchar(port));
            if (flags & 1)
                writeLog(57, uchar(i), 0, uchar(port));
            else if (flags & 2)
                writeLog(58, uchar(i), 0, uchar(port));
        }
    }
    connect(this, &RuriRerDialog::showAllowServiceDiskAccessMessage, this,
            &RuriRerDialog::slotShowAllowServiceDiskAccessMessage);
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->getIsDiskAccessFailed())
        emit showAllowServiceDiskAccessMessage();
    startArchiveDebugLogThread();
    m_phaseTwoDone = true;
    if (m_storageFaultReported)
        showStorageFaultNotice();
    tellSettingsKeptAside();
    tellSettingsNotWritten();
    tellEventLogNotices();
    tellUnknownOutcomes();
}

void RuriRerDialog::loadLocalFirmwareRelease()
{
    QXmlStreamReader reader;
    if (!FWUpdateNotification::GetLocalFWReleaseInfo(&reader, false))
        return;
    FWUpdateNotification::ParseXML(reader, m_fwUpdateResult);
    static const char *const bridgeModels[] = { "KV-71", "KV-73", "KV-73R", "PXA-B7KR", "PXA-B7MKR" };
    bool anyBridge = false;
    for (const char *model : bridgeModels)
        anyBridge = anyBridge || ReleaseProducts::releaseOf(m_fwUpdateResult, QLatin1String(model));
    if (!anyBridge)
        return;
    static const char *const models[9] = { "KV-73",    "KV-73R",   "KV-71",    "PXA-B7KR", "PXA-B7MKR",
                                           "KV-514CT", "KV-516CT", "KV-518CT", "KV-518DT" };
    for (int m = 0; m < 9; ++m) {
        if (const FW_RELEASE_INFO *release
            = ReleaseProducts::releaseOf(m_fwUpdateResult, QLatin1String(models[m])))
            m_latestFWVersions[m] = release->latest.version;
    }
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString notice = firmwareNotice(m_deviceTable[i]);
        if (!notice.isEmpty() && !m_startupNotices.contains(notice))
            m_startupNotices << notice;
    }
    publishTable();
}

void RuriRerDialog::announceStartupFirmware()
{
    const QStringList notices = m_startupNotices;
    m_startupNotices.clear();
    if (!RuriRerUtils::getInstance()->getCheckforUpdate())
        return;
    // The balloon queue spaces the notices; phase 2 does not wait for them.
    for (const QString &notice : notices)
        trayShowBalloonTip(QStringLiteral("Zelk Halvenor"), notice, QString(), 1, 5000);
}

void RuriRerDialog::wirePages()
{
    if (auto *page = qobject_cast<NoDevicePage *>(noDevicePage)) {
        page->setPoller(&m_stateMonitor);
        updateServiceAdvice();
        connect(page, &NoDevicePage::logRequested, this, &RuriRerDialog::showLog, Qt::UniqueConnection);
        connect(page, &NoDevicePage::checkForUpdateRequested, this, &RuriRerDialog::triggeredCheckforUpdate,
                Qt::UniqueConnection);
        connect(page, &NoDevicePage::modeSwitchRequested, this, &RuriRerDialog::slotShowHWSwitch,
                Qt::UniqueConnection);
        connect(page, &NoDevicePage::settingsRequested, this, &RuriRerDialog::settings, Qt::UniqueConnection);
        connect(page, &NoDevicePage::userGuideRequested, this, &RuriRerDialog::userManual,
                Qt::UniqueConnection);
        connect(page, &NoDevicePage::aboutRequested, this, &RuriRerDialog::about, Qt::UniqueConnection);
        connect(page, &NoDevicePage::licenseInfoRequested, this, &RuriRerDialog::triggeredLicenseInfo,
                Qt::UniqueConnection);
        connect(page, &NoDevicePage::quickStartRequested, this, [this] { quickStart(false); });
        connect(page, &NoDevicePage::languageChanged, this, &RuriRerDialog::slotLanguageChanged,
                Qt::UniqueConnection);
    }
    if (mainPage) {
        // DashboardWiring joins the page's device signals with the window's; these are the menus.
        connect(mainPage, &MainPage::showLog, this, &RuriRerDialog::showLog, Qt::UniqueConnection);
        connect(mainPage, &MainPage::checkForUpdate, this, &RuriRerDialog::triggeredCheckforUpdate,
                Qt::UniqueConnection);
        connect(mainPage, &MainPage::fwSwitchSetting, this, &RuriRerDialog::slotShowHWSwitch,
                Qt::UniqueConnection);
        connect(mainPage, &MainPage::settings, this, &RuriRerDialog::settings, Qt::UniqueConnection);
        connect(mainPage, &MainPage::userManual, this, &RuriRerDialog::userManual, Qt::UniqueConnection);
        connect(mainPage, &MainPage::about, this, &RuriRerDialog::about, Qt::UniqueConnection);
        connect(mainPage, &MainPage::licenseInfo, this, &RuriRerDialog::triggeredLicenseInfo,
                Qt::UniqueConnection);
        connect(mainPage, &MainPage::quickStart, this, [this] { quickStart(false); });
        connect(mainPage, &MainPage::languageChanged, this, &RuriRerDialog::slotLanguageChanged,
                Qt::UniqueConnection);
        connect(mainPage, &MainPage::showRecoverProcess, this, &RuriRerDialog::slotShowRecoverProcess,
                Qt::UniqueConnection);
    }
}

void RuriRerDialog::slotLanguageChanged(QAction *action)
{
    if (!action)
        return;
    const QString code = m_language.installedLanCodes.value(action->data().toString());
    if (code.isEmpty() || !m_language.lanIDs.contains(code))
        return;
    m_language.loadLanguage(m_language.lanIDs.value(code), code);
    applyLanguageFont();
    // Every page follows; Qt's LanguageChange reaches the widgets that translate themselves.
    emit updateLanguageSignal();
}

void RuriRerDialog::applyLanguageFont()
{
    // The family suits the language's script; the size follows the screen's resolution.
    g_font = m_language.getFont();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QApplication::setFont(m_language.getFont(
            applicationFontSize(screen->physicalDotsPerInchX(), screen->logicalDotsPerInchX())));
}

void RuriRerDialog::showLog()
{
    EventLog::showLog(m_eventStore, this);
}

void RuriRerDialog::about(bool)
{
    About dialog;
    Qcommon::DialogPresenter::exec(&dialog);
}

void RuriRerDialog::triggeredLicenseInfo(bool)
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString file = QStringLiteral("%1%2%3").arg(
        folder, QStringLiteral("../Licenses"), QStringLiteral("/HalvDeskThirdPartySoftwareNotices.htm"));
    LicenseInfo dialog(tr("Open Source & Third Party Software"), QStringLiteral(":/images/halvdesk.ico"),
                       file);
    Qcommon::DialogPresenter::exec(&dialog);
}

void RuriRerDialog::quickStart(bool firstRun)
{
    QuickStartWizard wizard(firstRun);
    Qcommon::DialogPresenter::exec(&wizard);
}

void RuriRerDialog::settings(bool)
{
    Settings dialog(true);
    Qcommon::DialogPresenter::exec(&dialog);
}

void RuriRerDialog::userManual(bool)
{
    Qcommon::DesktopLauncher::instance()->openUrl(
        QUrl(QStringLiteral("https://www.zelk.example/support/downloads")));
}

void RuriRerDialog::buildDeviceTable()
{
    m_deviceTable.fill(_CONTROLLER_INFO {});
    m_previousTable.fill(_CONTROLLER_INFO {});
    m_deviceCount = 0;
    m_previousCount = 0;
    m_deviceNameNumbers.clear();
    m_listedNames.clear();
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState()) {
        publishTable();
        return;
    }
    m_deviceCount
        = qBound(0, g_ZELKRaidAPI->getControllerInfoList(m_deviceTable.data(), kMaxDevices), kMaxDevices);
    m_previousTable = m_deviceTable;
    m_previousCount = m_deviceCount;
    for (int i = 0; i < m_deviceCount; ++i) {
        insertDeviceMap(deviceIdOf(m_deviceTable[i]));
        noteTasksFoundRunning(i, nullptr);
    }
    noteListedNames();
    updateRaidIndex(false);
    publishTable();
    followGroupStates();
    // Once the window is up: the start it logs calls for attention, which would leave a window not shown
    // yet minimized. A scrub the log holds started and the enclosure runs no more ended while no window ran.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (int i = 0; i < m_deviceCount; ++i)
                tellTasksEndedUnseen(i, nullptr);
            tellTasksShown();
        },
        Qt::QueuedConnection);
}

void RuriRerDialog::publishTable()
{
    QVector<_CONTROLLER_INFO> copy(m_deviceTable.begin(), m_deviceTable.begin() + m_deviceCount);
    bool controllerShown = false;
    for (const _CONTROLLER_INFO &info : qAsConst(copy))
        controllerShown = controllerShown || info.controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER;
    m_controllerEnclosureSeen = m_controllerEnclosureSeen || controllerShown;
    if (auto *page = qobject_cast<NoDevicePage *>(noDevicePage)) {
        page->setControllerEnclosureGone(m_controllerEnclosureSeen && !controllerShown);
        page->setSignInRefused(g_ZELKRaidAPI ? g_ZELKRaidAPI->signInRefusedAddresses() : QStringList());
    }
    tellSerialClashes();
    QMap<QString, QString> names;
    bool asksForEject = false;
    for (const _CONTROLLER_INFO &info : qAsConst(copy)) {
        const QString id = deviceIdOf(info);
        // The name the enclosure has now (a set-up or a rename changes it), with its kept number.
        if (m_deviceNameNumbers.contains(id))
            names.insert(id, getDeviceName(id));
        asksForEject = asksForEject || (info.capabilities & CheckEjectThread::kCapAsksForEject);
    }
    // One that left keeps the name it was shown under: a box or a log line that comes after it names it so.
    for (auto left = m_leftEnclosures.cbegin(); left != m_leftEnclosures.cend(); ++left) {
        if (!names.contains(left.key()))
            names.insert(left.key(), left->shownName);
    }
    QMutexLocker locker(&m_stateLock);
    const bool startsAsking = asksForEject && !m_publishedAsksForEject;
    m_publishedAsksForEject = asksForEject;
    m_publishedTable.swap(copy);
    m_publishedNames.swap(names);
    m_publishedDeleting = m_deletingRaidInfo;
    m_publishedConfigureType = m_configureType;
    m_publishedRelease = m_fwUpdateResult;
    locker.unlock();
    // The eject checker sleeps while no enclosure asks; one that asks starts its checks. Woken
    // outside the state lock, which the checker takes under its own mutex.
    if (startsAsking && m_checkEjectThread)
        m_checkEjectThread->setEvent();
}

QString RuriRerDialog::deviceNameCopy(const QString &deviceId) const
{
    QMutexLocker locker(&m_stateLock);
    return m_publishedNames.value(deviceId, deviceId);
}

QStringList RuriRerDialog::trayDeviceIds() const
{
    QStringList ids;
    for (int i = 0; i < m_deviceCount; ++i)
        ids << deviceIdOf(m_deviceTable[i]);
    return ids;
}

void RuriRerDialog::traySwitchDevice(const QString &deviceId)
{
    // An enclosure that arrives or comes back asking for attention is selected, except while the one the
    // dashboard shows holds a choice of the user's (a change its pages keep pending) or a dialog is open:
    // then the window only comes forward, and both stay.
    const QString shown = mainPage ? mainPage->getSelDeviceSN() : QString();
    const bool busy = Qcommon::DialogPresenter::presentedCount() > 0 || QApplication::activeModalWidget()
        || EnclosureClaim::isClaimedUnder(mainPage, shown);
    if (!shown.isEmpty() && shown != deviceId && getControllerIndex(shown) >= 0 && busy)
        return;
    emit switchDevie(deviceId);
}

void RuriRerDialog::trayUnmountDone(bool success, const QString &bsdName)
{
    const QString name = RuriRerUtilsMac::getVolumeName(bsdName);
    if (success) {
        QStringList volumes;
        if (g_ZELKRaidAPI)
            g_ZELKRaidAPI->getControllerMountVolumeNames(volumes);
        updateOpenDisk(volumes);
        if (mainPage) {
            mainPage->updateCtrDiskFormatType();
            mainPage->updateDialog();
        }
        emit showBalloonTipSignal(QObject::tr("Volume Unmounted"),
                                  QObject::tr("Volume %1 has been safely unmounted.").arg(name), 1);
    } else {
        emit showMessageUI(
            QObject::tr("Failed to Unmount Volume"),
            QObject::tr("Volume \"%1\" is currently in use. Stop all processes that are using the volume "
                        "and then try again.")
                .arg(name),
            1024, 3, QString(), 0, QString(), nullptr);
    }
}

bool RuriRerDialog::startArchiveDebugLogThread()
{
    if (m_archiveThread)
        return false;
    m_archiveThread = new ArchiveDebugLogThread(m_dataFolder, getArchiveDebugLogFileSize(), this);
    m_archiveThread->start(QThread::InheritPriority);
    return true;
}

bool RuriRerDialog::stopArchiveDebugLogThread()
{
    if (!m_archiveThread)
        return false;
    m_archiveThread->requestStop();
    // It wakes at once; a zip in progress is finished first, until the exit's deadline at most. One that
    // takes longer is left running (the exit's wait for the workers reports it).
    if (!joinWorker(m_archiveThread, Qcommon::ExitDeadline::msLeft()))
        return false;
    delete m_archiveThread;
    m_archiveThread = nullptr;
    return true;
}

QVector<_CONTROLLER_INFO> RuriRerDialog::deviceTableCopy() const
{
    QMutexLocker locker(&m_stateLock);
    return m_publishedTable;
}

bool RuriRerDialog::anyEnclosureAsksForEject() const
{
    QMutexLocker locker(&m_stateLock);
    return m_publishedAsksForEject;
}

// --- device table and names -----------------------------------------------------

QString RuriRerDialog::getDeviceName(const QString &deviceId)
{
    // The facade's whole name, the one the pages show; an enclosure that has just left it keeps the name it
    // had here. Never the record's name field: its 16 bytes hold only the start of a long UTF-8 name.
    const QString name = g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(deviceId) : QString();
    if (name.isEmpty() && !m_deviceNameNumbers.contains(deviceId)) {
        const auto left = m_leftEnclosures.constFind(deviceId);
        if (left != m_leftEnclosures.cend())
            return left->shownName;
    }
    followRenames();
    const int number = insertDeviceMap(deviceId);
    const auto entry = m_deviceNameNumbers.constFind(deviceId);
    return QStringLiteral("%1 #%2").arg(entry == m_deviceNameNumbers.cend() ? name : entry->name,
                                        QString::number(number));
}

int RuriRerDialog::insertDeviceMap(const QString &deviceId)
{
    const auto found = m_deviceNameNumbers.constFind(deviceId);
    if (found != m_deviceNameNumbers.constEnd())
        return found->number;
    const QString name = g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(deviceId) : QString();
    if (name.isEmpty())
        return 0;
    QSet<int> taken;
    for (const DeviceNameEntry &entry : qAsConst(m_deviceNameNumbers)) {
        if (entry.name == name)
            taken.insert(entry.number);
    }
    int number = 1;
    while (taken.contains(number))
        ++number;
    m_deviceNameNumbers.insert(deviceId, DeviceNameEntry { number, name });
    return number;
}

void RuriRerDialog::followRenames()
{
    if (!g_ZELKRaidAPI)
        return;
    // Renamed elsewhere: numbered again under its new name, as a rename here is, so that two enclosures
    // given one name read "#1" and "#2". A name not read keeps the one it had.
    QSet<QString> given;
    QStringList renamed;
    for (auto it = m_deviceNameNumbers.begin(); it != m_deviceNameNumbers.end();) {
        const QString name = g_ZELKRaidAPI->getEnclosureName(it.key());
        if (name.isEmpty() || name == it->name) {
            ++it;
            continue;
        }
        given.insert(it->name);
        renamed << it.key();
        it = m_deviceNameNumbers.erase(it);
    }
    // The one left under a name it shared is "#1" again: "SAME #2" beside no other "SAME" reads as if one
    // were missing. Numbers stay while a name is still shared, and one that only left keeps its place.
    for (const QString &name : qAsConst(given)) {
        DeviceNameEntry *alone = nullptr;
        int holders = 0;
        for (DeviceNameEntry &entry : m_deviceNameNumbers) {
            if (entry.name == name) {
                alone = &entry;
                ++holders;
            }
        }
        if (holders == 1)
            alone->number = 1;
    }
    for (const QString &id : qAsConst(renamed))
        insertDeviceMap(id);
}

void RuriRerDialog::updateDeviceName(const QString &deviceId)
{
    // Renamed here: numbered again under its new name, which the facade holds by now.
    followRenames();
    insertDeviceMap(deviceId);
    if (m_listedNames.contains(deviceId))
        m_listedNames.insert(deviceId, getDeviceName(deviceId));
    // The pages read the published names: a new name shows at once, not at the next full scan.
    publishTable();
}

int RuriRerDialog::getControllerIndex(const QString &deviceId) const
{
    for (int i = 0; i < m_deviceCount; ++i) {
        if (deviceIdOf(m_deviceTable[i]) == deviceId)
            return i;
    }
    return -1;
}

void RuriRerDialog::updateRaidIndex(bool keep)
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    for (int i = 0; i < m_deviceCount; ++i) {
        _CONTROLLER_INFO &info = m_deviceTable[i];
        QStringList serials;
        QStringList diskNumbers;
        for (_RAID_PORT &raid : info.raidPorts) {
            if (raid.valid != 1)
                continue;
            QString serial;
            utils->getReverseString(reinterpret_cast<unsigned char *>(raid.serial), serial,
                                    sizeof raid.serial);
            serials << serial.trimmed();
            diskNumbers << QStringLiteral("%1").arg(raid.hostDiskNumber);
        }
        RuriRerSettings::getInstance()->updateRAIDGroupIndex(deviceIdOf(info), serials, diskNumbers, keep);
    }
}

void RuriRerDialog::updatePreControllerInfo(_CONTROLLER_INFO *info)
{
    if (!info)
        return;
    const QString id = deviceIdOf(*info);
    for (_CONTROLLER_INFO &entry : m_previousTable) {
        if (deviceIdOf(entry) == id) {
            entry = *info;
            return;
        }
    }
}

int RuriRerDialog::getCreatingRaidLevel() const
{
    return m_configureType == 1 ? int(m_creatingRaidVolume.raidType) : -1;
}

bool RuriRerDialog::getCreatingRaidPort(uchar &slot) const
{
    if (m_configureType != 1)
        return false;
    slot = m_creatingRaidVolume.raidIndex;
    return true;
}

bool RuriRerDialog::getDeletingRaidPort(uchar &slot) const
{
    if (m_configureType != 2)
        return false;
    slot = m_deletingRaidInfo.raidIndexes[0];
    return true;
}

bool RuriRerDialog::isDeletingBrokenRaid() const
{
    // The poller asks from its thread: answer from the published copies.
    QMutexLocker locker(&m_stateLock);
    if (!m_progressVisible || m_publishedConfigureType != 2 || m_progressDeviceId.isEmpty())
        return false;
    for (const _CONTROLLER_INFO &info : m_publishedTable) {
        if (deviceIdOf(info).toUtf8() != m_progressDeviceId.toUtf8())
            continue;
        for (int g = 0; g < qMin<int>(m_publishedDeleting.count, RuriRer::kRaidSlots); ++g) {
            const uchar slot = m_publishedDeleting.raidIndexes[g];
            if (slot < RuriRer::kRaidSlots && info.raidPorts[slot].status == 0)
                return true;
        }
    }
    return false;
}

// --- tray summary -----------------------------------------------------------------

void RuriRerDialog::setTrayIcon(const QString &devices, bool stayHidden)
{
    int failed = 0;
    int degraded = 0;
    int rebuilding = 0;
    int unknown = 0;
    int raidCount = 0;
    int progress = 0;
    const QString selected = mainPage ? mainPage->getSelDeviceSN() : QString();
    for (int i = 0; g_ZELKRaidAPI && i < m_deviceCount; ++i) {
        const QString id = deviceIdOf(m_deviceTable[i]);
        _RURIRER_AVAIL_RAID_INFO raids {};
        const int count = qBound(0, g_ZELKRaidAPI->getAvailRaids(id, &raids), int(RuriRer::kRaidSlots));
        raidCount += count;
        // Its groups' states are as last read, not as they are now.
        if (!g_ZELKRaidAPI->isAnswering(id)) {
            ++unknown;
            continue;
        }
        for (int r = 0; r < count; ++r) {
            const _RAID_PORT &raid = raids.raidPorts[r];
            switch (raid.status) {
            case RURIRER_RAIDSTATUS_FAILED:
            case RURIRER_RAIDSTATUS_FAILED_OTHER:
                ++failed;
                break;
            case RURIRER_RAIDSTATUS_DEGRADED:
                ++degraded;
                break;
            case RURIRER_RAIDSTATUS_UNKNOWN:
                ++unknown;
                break;
            case RURIRER_RAIDSTATUS_REBUILDING:
                ++rebuilding;
                // The first rebuilding group gives the progress unless one of the selected enclosure follows.
                if (progress == 0 || (mainPage && selected == id))
                    progress = raid.progress;
                break;
            default:
                break;
            }
        }
    }
    int state = TrayNormal;
    if (failed)
        state = TrayFailed;
    else if (degraded)
        state = TrayDegraded;
    else if (unknown)
        state = TrayUnknown;
    else if (rebuilding)
        state = TrayRebuilding;
    traySetIcon(state, raidCount, devices, m_deviceCount ? progress : 0, stayHidden);
    // Once per run, for the start-up benchmark and the log reader: when enclosures are first on screen.
    if (!m_enclosuresShownLogged && m_deviceCount > 0 && isVisible()
        && getCurrentPageType() == MainPageType) {
        m_enclosuresShownLogged = true;
        QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog::setTrayIcon %d enclosure(s) shown", m_deviceCount);
    }
}

// --- layout -------------------------------------------------------------------------

void RuriRerDialog::addLayout()
{
    if (m_layoutBuilt)
        return;
    m_layoutBuilt = true;
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("HalvdeskWindows"));
    setStyleSheet(windowStyle());
    setMinimumSize(850, 400);
    setMouseTracking(true);

    const int h = QPixmap(QString::fromLatin1(kHeaderBackground)).height();
    auto makeButton = [](const char *image) {
        auto *button = new QMovePushButton;
        button->setImage(QString::fromLatin1(image));
        return button;
    };
    QMovePushButton *logo = makeButton(":/images/ic_header_zelk.png");
    QMovePushButton *line = makeButton(":/images/ic_header_line.png");
    QMovePushButton *appIcon = makeButton(":/images/ic_header_app_icon.png");
    QMovePushButton *appName = makeButton(":/images/ic_header_app_name_text.png");
    connect(logo, &QMovePushButton::moveUI, this, &RuriRerDialog::slotMoveUI);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addSpacing(20);
    header->addLayout(h >= 23 ? headerColumn(logo, (h - 21) / 2, (h - 21) - (h - 21) / 2)
                              : headerColumn(logo, 0, 0));
    header->addSpacing(20);
    header->addLayout(headerColumn(line, 0, 0));
    header->addSpacing(20);
    header->addLayout(headerColumn(appIcon, h >= 54 ? (h - 52) / 2 : 0, 0));
    header->addSpacing(5);
    header->addLayout(headerColumn(appName, h >= 47 ? (h - 25) / 2 - 10 : 0, 0));
    header->addStretch();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setStyleSheet(QStringLiteral(
        "QScrollArea {background-color:transparent;border-top: 0px; border-bottom: 0px;border-right: 0px;"
        "border-left: 0px;}QScrollArea > QWidget > QWidget { background: transparent; border: 0px; margin: "
        "0px 0px 0px 0px;}"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(pageStack);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    mainLayout->addLayout(header);
    mainLayout->addWidget(m_scrollArea);

    connect(this, &RuriRerPage::updateLanguageSignal, this, &RuriRerDialog::updateLanguage);
    installEventFilter(this);
}

void RuriRerDialog::slotMoveUI(QMouseEvent *event)
{
    const QPoint position = event->screenPos().toPoint();
    auto *button = qobject_cast<QMovePushButton *>(sender());
    // The first move of a drag starts from the press position.
    const QPoint previous = (button && !m_dragging) ? button->pressPos() : m_dragLastPos;
    move(pos() + (position - previous));
    m_dragLastPos = position;
    m_dragging = true;
}

bool RuriRerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Resize) {
            if (mainPage)
                mainPage->mouseButtonPress();
            if (m_resizeTimer) {
                m_resizeTimer->stop();
                m_resizeTimer->start(100);
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_dragging = false;
        }
    }
    return false;
}

void RuriRerDialog::slotResizeDlg()
{
    if (mainPage)
        mainPage->mouseButtonRelease();
    m_resizeTimer->stop();
}

void RuriRerDialog::resizeEvent(QResizeEvent *event)
{
    RuriRerTray::resizeEvent(event);
    if (!mainPage)
        return;
    mainPage->sizeChange();
    if (m_progressWindow && m_progressWindow->isVisible())
        resizeProgressWindow();
}

void RuriRerDialog::resizeProgressWindow()
{
    if (!m_progressWindow)
        return;
    // The backdrop is an overlay that the window draws over its own content.
    m_progressWindow->coverParent();
}

void RuriRerDialog::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    static const QPixmap background(QString::fromLatin1(kHeaderBackground));
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(
        1, 1,
        background.scaled(width() - 2, background.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void RuriRerDialog::closeEvent(QCloseEvent *event)
{
    // The close button only hides the window while the tray can bring it back. (QDialog would take a
    // close that is not the window system's through reject(), which is Escape's and keeps the window.)
    event->ignore();
    closeByUser();
}

void RuriRerDialog::reject()
{
    // Escape: QDialog would hide the window, and without a tray icon end the program. A user presses
    // Escape to close a menu or a box, often once more than needed: the window stays. Closing is the
    // close button's, the tray's and Quit's.
}

void RuriRerDialog::closeByUser()
{
    if (trayIsVisible()) {
        hide();
        return;
    }
    doExit();
}

void RuriRerDialog::slotSingleApp()
{
    // The window went and the program ends once the firmware update is over: the update's window comes
    // forward instead.
    if (m_exitAfterFlash) {
        if (m_progressWindow)
            m_progressWindow->progressMessage()->raise();
        return;
    }
    if (m_layoutBuilt) {
        // A window back from the tray stays where the user left it: it is not moved. (A window never
        // shown is placed by its first show.) Centring it by a frame the window manager may not have
        // reported made it come back lower each time.
        if (isMinimized())
            showNormal();
        showUI();
    } else {
        // Still starting (the first run's region box, say): the empty window is not shown now. It
        // shows when start-up ends, after a hidden start too.
        m_hideOnStart = false;
    }
    // A box open now is what the user has to answer first: it comes forward over the window.
    if (QWidget *box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

void RuriRerDialog::updateLanguage()
{
    trayUpdateLanguage();
}

// --- exit ---------------------------------------------------------------------------

bool RuriRerDialog::beginExit()
{
    // Once only: the flag is the process's, and a window kept past its exit (its work still ran) that is
    // asked again must not mark the exit of another.
    if (m_exiting.exchange(true))
        return false;
    // From here on no box opens: nobody is left to answer it and the exit would wait for it.
    Qcommon::DialogPresenter::setExitBegun(true);
    // No box opens from here on; the events they would explain are in the event log already.
    m_afterPass.clear();
    // Every wait from here on ends by one deadline, however the exit began.
    Qcommon::ExitDeadline::begin();
    // Every change whose outcome the window has not told is cut: the window that would tell it goes. Noted
    // now, whatever its worker makes of the exit and whenever it ends: the next start reads the enclosure.
    noteCutRaidChange();
    CutChanges::noteUnderWay();
    // A RAID configuration's pause after its request ends now: the exit's wait for the device handle, which
    // it holds, need not run out.
    m_configRaidThread.requestInterruption();
    return true;
}

void RuriRerDialog::doExit()
{
    if (exitWaitsForFlash() || !beginExit())
        return;
    // At once, beside the exit's other waits: it takes the enclosures, so the requests in flight of the
    // poller and of a change end now, not at their time-outs.
    ShellExit::beginSwitchOff(g_ZELKRaidAPI);
    closeSplash();
    hide();
    notifier()->setVisible(false);
    abandonUpdateChecks();
    if (m_discovery)
        m_discovery->stop();
    m_stateMonitor.stop();
    // A device operation or poll pass in progress ends first (its requests were cut): what it reports is
    // stored before the store closes. The loop keeps the workers' signals flowing meanwhile. One that does
    // not end by the exit's deadline is not waited for: the user asked the window to go.
    const bool held = g_ZELKRaidAPI && g_ZELKRaidAPI->isHandleLocked();
    if (!Qcommon::ExitDeadline::waitFor([] { return !g_ZELKRaidAPI || !g_ZELKRaidAPI->isHandleLocked(); },
                                        true))
        QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog::doExit a device operation still runs: not waited for");
    // The report the pass posted before it let the flag go, within what is left of the exit's bound.
    if (held)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents,
                                        int(qMax<qint64>(1, Qcommon::ExitDeadline::msLeft())));
    stopArchiveDebugLogThread();
    closeEventStore();
    m_initLoop.quit();
    QCoreApplication::quit();
}

void RuriRerDialog::abandonUpdateChecks()
{
    // A check waits for a slow server for half a minute or more; the program does not wait for it.
    for (QThread *check : { m_appCheckThread, m_fwCheckThread }) {
        if (check)
            check->requestInterruption();
    }
}

bool RuriRerDialog::stopWorkers()
{
    beginExit();
    abandonUpdateChecks();
    m_stateMonitor.stop();
    m_checkEjectThread->stop();
    m_smartInfoThread->stop();
    m_scrubbingThread->requestStop();
    m_configRaidThread.requestInterruption();
    if (m_archiveThread)
        m_archiveThread->requestStop();
    if (m_discovery)
        m_discovery->stop();
    // An initialisation or restore ends at its next check; it reports nothing any more.
    InitDeviceThread *initWorker
        = mainPage && mainPage->initPage() ? mainPage->initPage()->worker() : nullptr;
    if (initWorker)
        initWorker->requestStop();
    // Each was told to stop and does within a second, unless it waits for an enclosure that does not
    // answer, or a device operation it must not cut runs: the exit waits for them all together, a few
    // seconds at most, then leaves those still running to the program's end.
    QList<QPair<QPointer<QThread>, const char *>> workers = {
        { &m_stateMonitor, "the poller" },
        { &m_configRaidThread, "the RAID configuration" },
        { m_scanThread, "the first scan" },
        { m_checkEjectThread, "the eject checker" },
        { m_smartInfoThread, "the S.M.A.R.T. refresher" },
        { m_scrubbingThread, "the clock setter" },
        { m_appCheckThread, "the application update check" },
        { m_fwCheckThread, "the firmware update check" },
        { initWorker, "the initialisation" },
        { m_archiveThread, "the debug log archiver" },
    };
    // The read-backs of changes an earlier run's exit cut, or that wait for their enclosure to answer: kept
    // on disk, for the next start, until read.
    for (QThread *readBack : m_cutChangesRead.keys()) {
        readBack->requestInterruption();
        workers.append({ readBack, "the read-back of a cut change" });
    }
    bool allEnded = true;
    for (const auto &worker : workers) {
        if (joinWorker(worker.first, Qcommon::ExitDeadline::msLeft()))
            continue;
        QCOMMON_LOG(Error,
                    "[RURIRer] RuriRerDialog::stopWorkers %s did not end: the program does not wait for it",
                    worker.second);
        allEnded = false;
    }
    // The exit's switch-off of the enclosures' LEDs and buzzers, by the same deadline.
    if (!ShellExit::switchedOff())
        allEnded = false;
    if (allEnded)
        stopArchiveDebugLogThread();
    return allEnded;
}

bool RuriRerDialog::joinWorker(const QPointer<QThread> &thread, qint64 timeoutMs)
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + timeoutMs;
    // A finished check or scan thread may delete itself while events are processed here.
    while (thread && !thread->wait(0)) {
        if (timeoutMs >= 0 && clock->monotonicMs() >= deadline)
            return false;
        // The progress window and the queued reports of the thread go on while it ends.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        clock->sleepMs(10);
    }
    return true;
}

void RuriRerDialog::noteCutRaidChange()
{
    const QString configuring = EventLogWriter::deviceId(m_progressRecord);
    const auto nameOf = [this](const QString &id) {
        return getControllerIndex(id) >= 0 || m_progressDeviceName.isEmpty() ? getDeviceName(id)
                                                                             : m_progressDeviceName;
    };
    const bool shown = (m_configureType == 1 || m_configureType == 2) && !configuring.isEmpty();
    // One kept on disk since it was sent is there for the next start already (CutChanges::noteUnderWay).
    if (shown && m_changeUnderWay.kept) {
        QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog the program ends while a RAID %s of %s is under way",
                    m_configureType == 1 ? "creation" : "removal", qUtf8Printable(configuring));
    } else if (shown) {
        QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog the program ends while a RAID %s of %s is under way",
                    m_configureType == 1 ? "creation" : "removal", qUtf8Printable(configuring));
        CutChanges::note(changeOfProgress(nameOf(configuring)));
    } else if (m_configRaidThread.isRunning()) {
        QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog the program ends while a RAID configuration of %s runs",
                    qUtf8Printable(m_configuringName));
        CutChange change;
        change.kind = CutChange::Kind::RaidGroups;
        change.name = m_configuringName;
        CutChanges::note(change);
    }
    // One whose enclosure (or service) left during it, not seen back yet.
    if (m_unseenOutcome.isPending() && !m_unseenKept)
        CutChanges::note(m_unseenOutcome.changeNamed(nameOf(m_unseenOutcome.deviceId())));
}

void RuriRerDialog::tellUnknownOutcomes()
{
    // Over the window once it shows: a box mapped before it would lie behind it, unseen until a click.
    if (!m_phaseTwoDone || isHidden() || isMinimized())
        return;
    takeCutChanges();
    concludeCutChanges();
}

void RuriRerDialog::takeCutChanges()
{
    if (m_cutChangesTaken)
        return;
    m_cutChangesTaken = true;
    m_cutChanges = CutChanges::take();
}

void RuriRerDialog::awaitAnswerTo(const CutChange &change)
{
    if (isExiting()) {
        CutChanges::note(change);
        return;
    }
    // Kept on disk with those of earlier runs, not in place of them, before the change stops being under way.
    takeCutChanges();
    readCutChangeAside(change, ChangeKind::Hidden::AnswerAwaited);
    keepCutChanges();
}

void RuriRerDialog::concludeCutChanges()
{
    if (m_cutChanges.isEmpty() || !m_phaseTwoDone || isHidden() || isMinimized() || isExiting())
        return;
    QList<CutChange> waiting;
    for (const CutChange &change : std::exchange(m_cutChanges, {})) {
        const ChangeKind &kind = ChangeKind::of(change.kind);
        // One the enclosure cannot show is told at once.
        if (!kind.isRead()) {
            concludeCutChange(change, -1, {});
            continue;
        }
        const int index = getControllerIndex(change.deviceId);
        // Read once the enclosure is listed; a change of its groups not while one of this run waits to be
        // read.
        if (index < 0 || !g_ZELKRaidAPI->isRecordRead(change.deviceId)
            || (m_unseenOutcome.isPending() && kind.changesGroups())) {
            waiting << change;
            continue;
        }
        if (kind.asksEnclosure())
            readCutChangeAside(change);
        else
            concludeCutChange(change, index, outcomeListed(change, index));
    }
    m_cutChanges = waiting;
    keepCutChanges();
}

void RuriRerDialog::keepCutChanges()
{
    CutChanges::keep(m_cutChanges + m_cutChangesRead.values() + m_cutChangesTelling.values());
}

void RuriRerDialog::tellCutChange(const CutChange &change, const ChangeNotice &notice, bool remind)
{
    // Its rows are written: a start cut before the box showed tells it without writing them again.
    CutChange concluded = change;
    concluded.concluded = true;
    const int told = ++m_lastCutChangeTold;
    m_cutChangesTelling.insert(told, concluded);
    keepCutChanges();
    inTurn([this, told, notice, remind] {
        m_cutChangesTelling.remove(told);
        keepCutChanges();
        showNotice(notice.title, notice.text, notice.icon, QString(), 0);
        if (remind && !m_pendingFormatReminders.isEmpty() && !isProgressWindowVisible())
            showFormatReminders();
    });
}

void RuriRerDialog::readCutChangeAside(const CutChange &change, ChangeKind::Hidden hidden)
{
    const bool follow = hidden == ChangeKind::Hidden::AnswerAwaited;
    auto outcome = std::make_shared<ChangeOutcome>();
    auto answered = std::make_shared<bool>(true);
    QThread *thread = QThread::create([change, outcome, answered, follow] {
        // However long the enclosure stays silent: only the program's end stops the follow.
        if (follow && !ApplyHelper::followUntilExit(change.deviceId)) {
            *answered = false;
            return;
        }
        LiveEnclosureReader enclosure(change.deviceId);
        *outcome = ChangeKind::of(change.kind).judge(change, enclosure);
    });
    m_cutChangesRead.insert(thread, change);
    connect(thread, &QThread::finished, this, [this, thread, outcome, answered, hidden] {
        const CutChange change = m_cutChangesRead.take(thread);
        thread->deleteLater();
        // The exit kept it on disk for the next start.
        if (isExiting())
            return;
        const int index = getControllerIndex(change.deviceId);
        if (index < 0 || !*answered) {
            // Answering, but not listed by the window yet: followed on.
            if (hidden == ChangeKind::Hidden::AnswerAwaited)
                readCutChangeAside(change, hidden);
            else
                m_cutChanges << change;
        } else {
            concludeCutChange(change, index, *outcome, hidden);
        }
        keepCutChanges();
    });
    thread->start();
}

void RuriRerDialog::concludeCutChange(const CutChange &change, int index, const ChangeOutcome &outcome,
                                      ChangeKind::Hidden hidden)
{
    const ChangeKind &kind = ChangeKind::of(change.kind);
    if (index >= 0) {
        OutcomeRows rows(*this, index);
        kind.writeRows(change, outcome, hidden, rows);
        QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog a change to %s whose outcome was hidden: %s",
                    qUtf8Printable(change.deviceId), outcome.isMade() ? "made" : "not made or not known");
        emit EventLogChanged();
    }
    // Told where the enclosure was read: the groups made are reminded of after it.
    tellCutChange(change, kind.notice(change, outcome, hidden), index >= 0);
}

QString RuriRerDialog::exitAfterFlashText()
{
    return tr("Zelk Halvenor closes once the firmware update under way is over. Do not switch off or unplug "
              "the enclosure meanwhile.");
}

bool RuriRerDialog::exitWaitsForFlash()
{
    ProgressMessage *progress = m_progressWindow ? m_progressWindow->progressMessage() : nullptr;
    // Shown from before the flashing takes the device handle until its outcome has been told.
    const bool shown
        = progress && progress->isOpen() && progress->progressType() == PROGRESSMSG_FIRMWARE_UPDATE;
    if (isExiting() || (FirmwareThread::flashesRunning() == 0 && !shown))
        return false;
    // Asked again meanwhile: the update is never cut.
    if (m_exitAfterFlash)
        return true;
    // The one thing the exit waits for, before anything stops: the poller brings the restarted enclosure
    // back, and the outcome is logged and told before the event log closes. The window goes; the update's
    // own window stays and says why the program is still there.
    m_exitAfterFlash = true;
    QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog a firmware update is under way: the program ends after it");
    closeSplash();
    hide();
    notifier()->setVisible(false);
    if (progress)
        progress->endsTheProgram(exitAfterFlashText());
    auto *over = new QTimer(this);
    over->setInterval(100);
    connect(over, &QTimer::timeout, this, [this, over, progress] {
        if (FirmwareThread::flashesRunning() > 0 || (progress && progress->isOpen()))
            return;
        over->deleteLater();
        doExit();
    });
    over->start();
    return true;
}

void RuriRerDialog::closeEventStore()
{
    m_eventStore.close();
    m_eventDBOpened = false;
}

void RuriRerDialog::commitData(QSessionManager &manager)
{
    Q_UNUSED(manager)
    // The session waits for this: an enclosure that does not answer is not waited for.
    ShellExit::switchOffEnclosures(g_ZELKRaidAPI, ShellExit::kSwitchOffMs);
}
