#include "ShellAssembly.h"

#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "HostDiskVolumes.h"
#include "JMBridgeFamily.h"
#include "MaintenanceDialogs.h"
#include "QIPCRAIDHelper.h"
#include "ShellExit.h"
#include "WindowPositionGuard.h"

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
    QObject::connect(m_window.get(), &RuriRerDialog::initContinue, m_window.get(),
                     &RuriRerDialog::slotInitContinue, Qt::QueuedConnection);
}

ShellAssembly::~ShellAssembly()
{
    // Workers are stopped and joined before the enclosures are put to rest.
    m_window->stopWorkers();
    ShellExit::switchOffEnclosures(m_api.get());
    m_window->closeEventStore();
    m_window.reset();
    m_api->setHostVolumeLookup(nullptr);
    g_ZELKRaidAPI = nullptr;
    m_api.reset();
    if (pIPCHelper == m_service.get())
        pIPCHelper = nullptr;
    m_service.reset();
}

void ShellAssembly::start()
{
    emit m_window->initContinue();
    m_window->recordRunTimeStamp();
}
