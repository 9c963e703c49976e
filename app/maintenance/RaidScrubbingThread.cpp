#include "RaidScrubbingThread.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "Logger.h"

#include <QDateTime>

RaidScrubbingThread::RaidScrubbingThread(QObject *parent, CZELKRaidAPI *api)
    : QThread(parent)
    , m_api(api)
{
}

RaidScrubbingThread::~RaidScrubbingThread()
{
    // Destroying a running QThread aborts the program: stop and join first.
    requestStop();
    wait();
}

CZELKRaidAPI *RaidScrubbingThread::facade() const
{
    return m_api ? m_api : g_ZELKRaidAPI;
}

void RaidScrubbingThread::addJob(QString serial)
{
    QMutexLocker lock(&m_mutex);
    if (!m_queue.contains(serial, Qt::CaseSensitive))
        m_queue.append(serial);
    // Woken also when nothing was added: a duplicate still means "work is waiting".
    m_condition.wakeOne();
}

void RaidScrubbingThread::requestStop()
{
    // Set under the mutex, so the loop cannot test the flag and then miss the wake-up.
    QMutexLocker lock(&m_mutex);
    m_stopRequested.store(true);
    m_condition.wakeAll();
}

bool RaidScrubbingThread::waitForJob()
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.isEmpty() && !m_stopRequested.load())
        m_condition.wait(&m_mutex);
    return !m_stopRequested.load();
}

bool RaidScrubbingThread::takeHandle()
{
    CZELKRaidAPI *api = facade();
    while (api->isHandleLocked() || !api->lockHandle(true)) {
        if (m_stopRequested.load())
            return false;
        Qcommon::Clock::instance()->sleepMs(kHandleRetryMs);
        if (m_stopRequested.load())
            return false;
    }
    return true;
}

bool RaidScrubbingThread::takeJob(QString &deviceId)
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.isEmpty())
        return false;
    deviceId = m_queue.takeFirst();
    return true;
}

void RaidScrubbingThread::syncClock(const QString &deviceId)
{
    CZELKRaidAPI *api = facade();
    // An enclosure that left the registry since it was queued is dropped without a report.
    if (deviceId.isEmpty() || !api->isDeviceExisted(deviceId))
        return;

    const QDateTime now = Qcommon::Clock::instance()->currentDateTime().toLocalTime();
    _ENCLOSURE_INTERNAL_TIME time {};
    time.year = now.date().year();
    time.month = now.date().month();
    time.day = now.date().day();
    time.hour = now.time().hour();
    time.minute = now.time().minute();
    time.second = now.time().second();
    time.zone = -1; // keep the enclosure's time zone

    const bool ok = api->setEnclosureTime(deviceId, time);
    if (!ok)
        QCOMMON_LOG(Error, "[RURIRer] RaidScrubbingThread::run failed");
    emit updateScrubTimer(deviceId, ok);
}

void RaidScrubbingThread::run()
{
    while (waitForJob()) {
        if (!takeHandle())
            return;
        // Every id queued before or during the batch is served under this one holding of the flag.
        QString deviceId;
        while (!m_stopRequested.load() && takeJob(deviceId))
            syncClock(deviceId);
        facade()->lockHandle(false);
    }
}
