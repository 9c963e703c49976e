#include "FirmwareThread.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"

#include <atomic>

namespace {
std::atomic<int> flashes { 0 };
} // namespace

int FirmwareThread::flashesRunning()
{
    return flashes.load();
}

FirmwareThread::FirmwareThread(QObject *parent)
    : QThread(parent)
{
}

FirmwareThread::~FirmwareThread()
{
    stop();
    wait();
    outcomeHandled();
}

void FirmwareThread::outcomeHandled()
{
    if (m_counted.exchange(false))
        --flashes;
}

void FirmwareThread::doUpdate(QList<_UPDATE_FW_FILE_INFO> *list, const QString &deviceId)
{
    m_list.clear();
    m_deviceId = deviceId;
    if (list)
        m_list = *list;
    m_stop.store(false);
}

void FirmwareThread::run()
{
    if (m_list.isEmpty()) {
        emit UpdateFinish(kEmptyList);
        return;
    }
    // The busy token serialises whole device operations with the poller and other workers.
    while (g_ZELKRaidAPI->isHandleLocked() || !g_ZELKRaidAPI->lockHandle(true)) {
        if (m_stop.load()) {
            emit UpdateFinish(-1);
            return;
        }
        Qcommon::Clock::instance()->sleepMs(10);
    }
    // Counted until its outcome is handled: a program that ends as soon as the flashing returns would end
    // before the outcome is logged.
    if (!m_counted.exchange(true))
        ++flashes;
    const int code = g_ZELKRaidAPI->updateFirmware(m_deviceId, &m_list);
    g_ZELKRaidAPI->lockHandle(false);
    emit UpdateFinish(code);
}
