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

ScanDiskWorker::ScanDiskWorker(const QString &deviceId, const QString &serial, bool start,
                               const _CONTROLLER_INFO &shown)
    : m_deviceId(deviceId)
    , m_serial(serial)
    , m_start(start)
    , m_shownSlots(slotsOf(shown, serial))
{
}

bool ScanDiskWorker::scanningAsAsked() const
{
    auto record = std::make_unique<_CONTROLLER_INFO>();
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getControllerInfo(m_deviceId, *record))
        return false;
    const QList<int> found = slotsOf(*record, m_serial);
    return !found.isEmpty() && ((record->sataPorts[found.first()].activity & 1) != 0) == m_start;
}

QList<int> ScanDiskWorker::slotsOf(const _CONTROLLER_INFO &info, const QString &serial)
{
    QList<int> found;
    for (int slot = 0; slot < RuriRer::kDiskSlots; ++slot) {
        if (DiskPageRules::fieldText(info.sataPorts[slot].serial, sizeof(_SATA_PORT::serial)) == serial)
            found << slot;
    }
    return found;
}

bool ScanDiskWorker::call()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api)
        return false;
    bool lost = false;
    bool done = api->setDiskMediaPatrolling(m_deviceId, m_serial, m_start, &lost);
    MainWindowWidgetServices *log = MainWindowWidgetServices::instance();
    // Its answer lost on its way (the link went, the enclosure restarted): whether the disk is scanned is
    // read from the enclosure once it answers again. Never back, nothing is known of it.
    if (!done && lost) {
        if (!api->followUntilAnswered(m_deviceId, CZELKRaidAPI::kFollowAnswerMs))
            return false;
        if (log)
            log->refreshDeviceNoWaiting();
        done = scanningAsAsked();
    }
    if (done) {
        if (MainWindowPageServices *window = MainWindowPageServices::instance())
            window->checkEventChange();
        return true;
    }
    if (!m_start || !log)
        return false; // a refused stop is not an event
    // The disk where the enclosure has it now; where the page showed it when the enclosure cannot be read
    // any more (it left as the scan was refused), so that the failure is logged all the same.
    auto record = std::make_unique<_CONTROLLER_INFO>();
    const QList<int> found
        = g_ZELKRaidAPI->getControllerInfo(m_deviceId, *record) ? slotsOf(*record, m_serial) : m_shownSlots;
    for (int slot : found)
        log->writeLogFor(m_deviceId, 47, 0, quint8(slot));
    return false;
}
