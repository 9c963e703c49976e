#include "QIPCEvent.h"

#include <QDeadlineTimer>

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

bool QIPCEvent::wait()
{
    QMutexLocker locker(&m_mutex);
    if (m_signalled)
        return true;
    m_waiting = true;
    // The deadline survives spurious wake-ups: only a wake() or the time-out end the wait.
    QDeadlineTimer deadline(m_timeoutMs == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                     : QDeadlineTimer(qint64(m_timeoutMs)));
    while (!m_signalled && m_condition.wait(&m_mutex, deadline)) {
    }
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
    QMutexLocker locker(&m_mutex);
    return m_signalled;
}
