#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <climits>

/**
 * One-shot wait object: a requester waits on it, another thread wakes it.
 * The signalled state is kept under the mutex, so a wake that comes before
 * the wait is not lost: the wait then returns true at once.
 */
class QIPCEvent : public QObject
{
    Q_OBJECT
public:
    explicit QIPCEvent(QObject *parent = nullptr);
    /// Wakes a thread still waiting, so it does not wait on a destroyed object.
    ~QIPCEvent() override;

    /// Time-out of the next wait in milliseconds; ULONG_MAX waits without limit.
    void setTimeout(unsigned long ms);
    /// Waits until woken or the time-out ran out; true when woken (also when woken before).
    bool wait();
    /// Marks the event signalled and wakes the waiting thread, if any.
    void wake();
    bool isWaiting() const;
    bool isSignalled() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_waiting = false;
    bool m_signalled = false;
    unsigned long m_timeoutMs = ULONG_MAX;
};
