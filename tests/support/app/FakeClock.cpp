#include "FakeClock.h"

#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>

namespace halvdesk::test {

FakeClock::FakeClock(const QDateTime &start)
    : m_wallStart(start)
{
    Qcommon::Clock::setInstance(this);
}

FakeClock::~FakeClock()
{
    Qcommon::Clock::setInstance(nullptr);
}

QDateTime FakeClock::currentDateTime() const
{
    QMutexLocker lock(&m_mutex);
    return m_wallStart.addMSecs(m_elapsed.load());
}

qint64 FakeClock::monotonicMs() const
{
    return m_elapsed.load();
}

void FakeClock::sleepMs(qint64 ms)
{
    if (ms <= 0)
        return;
    spend(step(ms));
    QThread::msleep(static_cast<unsigned long>(realWaitMs(ms)));
}

bool FakeClock::wait(QWaitCondition &condition, QMutex &mutex, qint64 ms)
{
    const qint64 real = realWaitMs(ms);
    const bool woken = condition.wait(&mutex, static_cast<unsigned long>(real));
    if (!woken && ms > 0) {
        // The watcher may hold the thread: the others meanwhile take the mutex as during the wait.
        mutex.unlock();
        spend(step(ms));
        mutex.lock();
    }
    return woken;
}

void FakeClock::setRealWaitCapFor(const QByteArray &className, int ms)
{
    QMutexLocker lock(&m_capMutex);
    m_pacedClass = className;
    m_pacedCapMs = ms;
}

qint64 FakeClock::realWaitMs(qint64 ms) const
{
    qint64 cap = m_realWaitCapMs.load();
    {
        QMutexLocker lock(&m_capMutex);
        if (!m_pacedClass.isEmpty() && QThread::currentThread()->inherits(m_pacedClass.constData()))
            cap = m_pacedCapMs;
    }
    return ms < 0 ? cap : std::min(ms, cap);
}

void FakeClock::advance(qint64 ms)
{
    m_elapsed += ms;
}

void FakeClock::spend(qint64 ms)
{
    m_slept += ms;
    advance(ms);
    std::function<void(qint64)> watcher;
    {
        QMutexLocker lock(&m_watchMutex);
        if (m_watched == QThread::currentThread())
            watcher = m_watcher;
    }
    if (watcher)
        watcher(ms);
}

void FakeClock::watchThread(const QThread *thread, std::function<void(qint64 ms)> observer)
{
    QMutexLocker lock(&m_watchMutex);
    m_watched = thread;
    m_watcher = std::move(observer);
}

void FakeClock::setCurrentDateTime(const QDateTime &dateTime)
{
    QMutexLocker lock(&m_mutex);
    m_wallStart = dateTime.addMSecs(-m_elapsed.load());
}

} // namespace halvdesk::test
