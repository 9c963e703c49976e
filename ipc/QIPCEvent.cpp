/*
 * Lets one thread block until another signals it, first by polling an atomic flag, then by
 * sleeping on a condition variable. Both stages of wait() share one deadline, and wake() sets the
 * flag under the mutex. Nothing here clears the flag, so after a wake later waits return at once.
 */
#include "QIPCEvent.h"

#include <QDeadlineTimer>

#include <chrono>
#include <thread>

QIPCEvent::QIPCEvent(QObject *parent)
    : QObject(parent)
{
}

QIPCEvent::~QIPCEvent()
{
    wake();
}

void QIPCEvent::setTimeout(unsigned long ms)
{
    QMutexLocker locker(&m_mutex);
    m_timeoutMs = ms;
}

bool QIPCEvent::spinUntilSignalled(const QDeadlineTimer &deadline) const
{
    qint64 budgetNs = qint64(SpinMicroseconds) * 1000;
    // A time-out of 0 leaves no budget, so the flag is tested once.
    if (!deadline.isForever())
        budgetNs = qMin(budgetNs, deadline.remainingTimeNSecs());
    const auto end = std::chrono::steady_clock::now() + std::chrono::nanoseconds(budgetNs);
    while (!m_signalled.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

bool QIPCEvent::wait()
{
    QMutexLocker locker(&m_mutex);
    // The deadline survives spurious wake-ups: only a wake() or the time-out end the wait.
    const QDeadlineTimer deadline(m_timeoutMs == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                           : QDeadlineTimer(qint64(m_timeoutMs)));
    if (m_signalled)
        return true;
    locker.unlock();
    if (spinUntilSignalled(deadline))
        return true;
    locker.relock();
    m_waiting = true;
    // A wake() between the spin and the relock has already set the flag, so it is tested before
    // sleeping.
    while (!m_signalled && m_condition.wait(&m_mutex, deadline)) { }
    m_waiting = false;
    return m_signalled;
}

void QIPCEvent::wake()
{
    QMutexLocker locker(&m_mutex);
    m_signalled = true;
    if (m_waiting)
        m_condition.wakeOne();
}

bool QIPCEvent::isWaiting() const
{
    QMutexLocker locker(&m_mutex);
    return m_waiting;
}

bool QIPCEvent::isSignalled() const
{
    return m_signalled.load();
}
