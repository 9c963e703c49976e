#pragma once

#include <QDateTime>

class QMutex;
class QWaitCondition;

namespace Qcommon {

/**
 * The one place through which the application reads time and waits.
 *
 * Every long wait (poll intervals, restart waits, retries, progress time-outs)
 * goes through Clock::instance(), so tests can install a clock that lets a
 * five-minute wait pass in milliseconds. The system clock is the default.
 */
class Clock
{
public:
    virtual ~Clock() = default;

    /// Local wall-clock time.
    virtual QDateTime currentDateTime() const;
    /// Monotonic milliseconds since an arbitrary origin; only differences mean anything.
    virtual qint64 monotonicMs() const;
    /// Blocks the calling thread for @p ms milliseconds.
    virtual void sleepMs(qint64 ms);
    /**
     * Waits on @p condition (with @p mutex locked by the caller) for at most @p ms.
     * Returns true when woken, false on time-out, as QWaitCondition::wait does.
     */
    virtual bool wait(QWaitCondition &condition, QMutex &mutex, qint64 ms);

    /// The clock in force; never null.
    static Clock *instance();
    /// Installs @p clock (not owned); nullptr restores the system clock.
    static void setInstance(Clock *clock);
};

} // namespace Qcommon
