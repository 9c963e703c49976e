#include "ShellAssembly.h"

#include "ApplyHelper.h"
#include "BlockedWindowClose.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ControllerBackend.h"
#include "ExitDeadline.h"
#include "FirmwareThread.h"
#include "HostDiskVolumes.h"
#include "JMBridgeFamily.h"
#include "MaintenanceDialogs.h"
#include "QIPCRAIDHelper.h"
#include "ShellExit.h"
#include "WindowPositionGuard.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDir>

ShellAssembly::ShellAssembly(const Options &options)
{
    m_positionGuard = WindowPositionGuard::forPlatform();
    if (m_positionGuard)
        QCoreApplication::instance()->installEventFilter(m_positionGuard.get());
    JMBridgeFamily::install();
    ControllerBackend::install(options.arguments);
    MaintenanceDialogs::install();

    if (options.serviceChannel) {
        m_service = std::make_unique<QIPCRAIDHelper>(
            QIPCRAIDHelper::configuredServerName(QDir::currentPath()), options.serviceWaitMs, 0,
            options.serviceInBackground ? QIPCRAIDHelper::Startup::InBackground
                                        : QIPCRAIDHelper::Startup::Wait);
        pIPCHelper = m_service.get();
    }
    m_api = std::make_unique<CZELKRaidAPI>();
    g_ZELKRaidAPI = m_api.get();
    m_hostVolumes = std::make_unique<HostDiskVolumes>();
    m_api->setHostVolumeLookup(m_hostVolumes.get());

    m_window = std::make_unique<RuriRerDialog>(nullptr, options.shell);
    g_ruriRerDlg = m_window.get();
    ShellExit::connectWindow(m_window.get());
    RuriRerDialog *window = m_window.get();
    m_blockedClose = BlockedWindowClose::forPlatform(window, [window] { window->closeByUser(); });
    QObject::connect(m_window.get(), &RuriRerDialog::initContinue, m_window.get(),
                     &RuriRerDialog::slotInitContinue, Qt::QueuedConnection);
}

ShellAssembly::~ShellAssembly()
{
    if (!shutDown()) {
        // A thread still works with them: they stay until the process is gone.
        QCOMMON_LOG(Error, "[RURIRer] ShellAssembly work still runs: the window and the facade are kept");
        m_blockedClose.reset();
        (void)m_window.release();
        (void)m_api.release();
        (void)m_hostVolumes.release();
        (void)m_service.release();
        return;
    }
    m_blockedClose.reset();
    m_window.reset();
    m_api->setHostVolumeLookup(nullptr);
    g_ZELKRaidAPI = nullptr;
    m_api.reset();
    if (pIPCHelper == m_service.get())
        pIPCHelper = nullptr;
    m_service.reset();
}

namespace {
/// How often the program's end looks whether a firmware update it waits for is over.
constexpr qint64 kFlashStepMs = 100;
} // namespace

bool ShellAssembly::shutDown()
{
    if (m_shutDownRun)
        return m_mayTearDown;
    m_shutDownRun = true;
    // A flash is never cut: the window's exit waits for it before it begins, and this one (an exit that did
    // not go through the window's) before anything stops, so that the poller still brings the restarted
    // enclosure back and the outcome is written before the event log closes.
    if (FirmwareThread::flashesRunning() > 0) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ShellAssembly a firmware update is under way: the program ends after it");
        while (FirmwareThread::flashesRunning() > 0) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(kFlashStepMs));
            Qcommon::Clock::instance()->sleepMs(kFlashStepMs);
        }
    }
    // The workers end and the enclosures are put to rest at once (the switch-off began with the exit), all
    // by the exit's one deadline. A worker that outlasts it, or a change whose enclosure does not answer,
    // still uses the facade (and the change its caller): nothing is taken down.
    ShellExit::beginSwitchOff(m_api.get());
    // The start-up's wait for the service may have seconds to run: it ends now, beside the other waits.
    if (m_service)
        m_service->abandonStartup();
    bool stopped = m_window->stopWorkers();
    if (m_service && !Qcommon::ExitDeadline::waitFor([this] { return m_service->startupDone(); })) {
        QCOMMON_LOG(Error, "[RURIRer] ShellAssembly the greeting of the service did not end: not waited for");
        stopped = false;
    }
    m_window->closeEventStore();
    m_mayTearDown = stopped && ShellExit::leftRunning() == 0 && ApplyHelper::abandonedRuns() == 0;
    return m_mayTearDown;
}

void ShellAssembly::start()
{
    emit m_window->initContinue();
    m_window->recordRunTimeStamp();
}
