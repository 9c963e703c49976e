#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <climits>

/**
 * One-shot wait object: a requester waits on it, another thread wakes it.
 * The signalled state is kept under the mutex, so a wake that comes before
 * the wait is not lost: the wait then returns true at once.
 *
 * A waiter first watches the signalled state for a short while, yielding the
 * processor, before it sleeps: a reply over the local channel normally comes
 * within that time, and on a busy machine the scheduler's wake-up of a
 * sleeping thread costs as much as the whole exchange.
 */
class QIPCEvent : public QObject
{
    Q_OBJECT
public:
    /// How long a waiter watches before it sleeps.
    static constexpr int SpinMicroseconds = 100;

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
    bool spinUntilSignalled(const QDeadlineTimer &deadline) const;

    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_waiting = false;
    std::atomic<bool> m_signalled { false }; ///< written under the mutex, read without it while spinning
    unsigned long m_timeoutMs = ULONG_MAX;
};
