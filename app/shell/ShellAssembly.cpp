#include "ShellAssembly.h"

#include "ApplyHelper.h"
#include "BlockedWindowClose.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ControllerBackend.h"
#include "FirmwareThread.h"
#include "HostDiskVolumes.h"
#include "JMBridgeFamily.h"
#include "MaintenanceDialogs.h"
#include "QIPCRAIDHelper.h"
#include "ShellExit.h"
#include "WindowPositionGuard.h"

#include "Logger.h"

#include <QCoreApplication>

ShellAssembly::ShellAssembly(const Options &options)
{
    m_positionGuard = WindowPositionGuard::forPlatform();
    if (m_positionGuard)
        QCoreApplication::instance()->installEventFilter(m_positionGuard.get());
    JMBridgeFamily::install();
    ControllerBackend::install(options.arguments);
    MaintenanceDialogs::install();

    if (options.serviceChannel) {
        m_service = std::make_unique<QIPCRAIDHelper>(options.serviceInBackground
                                                         ? QIPCRAIDHelper::Startup::InBackground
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
    // The workers end and the enclosures are put to rest at once (the switch-off began with the exit), all
    // by the exit's one deadline. A worker that outlasts it, or a change whose enclosure does not answer,
    // still uses the facade (and the change its caller): nothing is taken down.
    ShellExit::beginSwitchOff(m_api.get());
    const bool stopped = m_window->stopWorkers();
    m_window->closeEventStore();
    m_mayTearDown = stopped && ShellExit::leftRunning() == 0 && ApplyHelper::abandonedRuns() == 0;
    // A flash is never cut, whatever else is left running: the window's note says the program waits for it.
    if (!m_mayTearDown && FirmwareThread::flashesRunning() > 0) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ShellAssembly a firmware update is under way: the program ends after it");
        m_window->showFlashWait();
        while (FirmwareThread::flashesRunning() > 0) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(kFlashStepMs));
            Qcommon::Clock::instance()->sleepMs(kFlashStepMs);
        }
    }
    return m_mayTearDown;
}

void ShellAssembly::start()
{
    emit m_window->initContinue();
    m_window->recordRunTimeStamp();
}
