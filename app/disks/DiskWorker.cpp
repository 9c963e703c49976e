#include "DiskWorker.h"

#include "CZELKRaidAPI.h"
#include "DiskPageRules.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "WaitingDialog.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
std::atomic<int> g_running { 0 };
}

DiskWorker::DiskWorker(std::function<bool()> call, bool waitingBox)
    : m_call(std::move(call))
    , m_waitingBox(waitingBox)
{
}

void DiskWorker::start(DiskWorker *worker, QObject *receiver, std::function<void(bool)> onDone)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &DiskWorker::process);
    connect(worker, &DiskWorker::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(
        thread, &QThread::finished, thread, [] { --g_running; }, Qt::DirectConnection);
    if (receiver && onDone)
        connect(worker, &DiskWorker::done, receiver, std::move(onDone), Qt::QueuedConnection);
    ++g_running;
    thread->start(QThread::InheritPriority);
}

int DiskWorker::runningCount()
{
    return g_running.load();
}

void DiskWorker::process()
{
    MainWindowPageServices *window = MainWindowPageServices::instance();
    if (m_waitingBox && window)
        window->showWaitingDlg(WAITING_DEFAULT);
    const bool ok = call();
    if (m_waitingBox && window)
        window->closeWaitingDlg(WAITING_DEFAULT, true);
    emit done(ok);
    emit finished();
}

bool DiskWorker::call()
{
    return m_call ? m_call() : false;
}

ScanDiskWorker::ScanDiskWorker(const QString &deviceId, const QString &serial, bool start)
    : m_deviceId(deviceId)
    , m_serial(serial)
    , m_start(start)
{
}

bool ScanDiskWorker::call()
{
    if (!g_ZELKRaidAPI)
        return false;
    if (g_ZELKRaidAPI->setDiskMediaPatrolling(m_deviceId, m_serial, m_start)) {
        if (MainWindowPageServices *window = MainWindowPageServices::instance())
            window->checkEventChange();
        return true;
    }
    if (!m_start)
        return false; // a refused stop is not an event
    auto record = std::make_unique<_CONTROLLER_INFO>();
    MainWindowWidgetServices *log = MainWindowWidgetServices::instance();
    if (!log || !g_ZELKRaidAPI->getControllerInfo(m_deviceId, *record))
        return false;
    const int deviceIndex = g_ZELKRaidAPI->getCurrentControllerID(m_deviceId);
    for (int slot = 0; slot < RuriRer::kDiskSlots; ++slot) {
        const QString serial
            = DiskPageRules::fieldText(record->sataPorts[slot].serial, sizeof(_SATA_PORT::serial));
        if (serial == m_serial)
            log->writeLog(47, static_cast<quint8>(deviceIndex), 0, static_cast<quint8>(slot));
    }
    return false;
}
