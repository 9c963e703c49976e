/*
 * Provides the default time source and the switch that replaces it. instance() returns the atomic
 * pointer stored by setInstance(), or a function-local static while that pointer is null. An
 * installed clock must outlive its use.
 */
#include "Clock.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace Qcommon {

namespace {
Clock &systemClock()
{
    static Clock clock;
    return clock;
}

std::atomic<Clock *> installedClock { nullptr };
} // namespace

QDateTime Clock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

qint64 Clock::monotonicMs() const
{
    // The first call starts the timer, and later calls share that origin.
    static const QElapsedTimer origin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return origin.elapsed();
}

void Clock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

bool Clock::wait(QWaitCondition &condition, QMutex &mutex, qint64 ms)
{
    // A negative ms waits without a limit.
    return condition.wait(&mutex, ms < 0 ? ULONG_MAX : static_cast<unsigned long>(ms));
}

Clock *Clock::instance()
{
    Clock *clock = installedClock.load();
    return clock ? clock : &systemClock();
}

void Clock::setInstance(Clock *clock)
{
    installedClock.store(clock);
}

} // namespace Qcommon
