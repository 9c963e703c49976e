/*
 * Supplies the library's monotonic time and its sleep through one replaceable clock: instance()
 * returns the clock stored by setInstance(), or a built-in system clock while none is stored.
 */
#include "CtClock.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace ZelkCT {

namespace {
std::atomic<CtClock *> installedClock { nullptr };
}

CtClock::~CtClock() = default;

qint64 CtClock::monotonicMs() const
{
    // Started by the first call, so only differences between two readings mean anything.
    static const QElapsedTimer origin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return origin.elapsed();
}

void CtClock::sleepMs(qint64 ms)
{
    // Zero and negative waits return at once; cast to unsigned, -1 would become an enormous pause.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

CtClock *CtClock::instance()
{
    static CtClock systemClock;
    CtClock *clock = installedClock.load();
    return clock ? clock : &systemClock;
}

void CtClock::setInstance(CtClock *clock)
{
    installedClock.store(clock);
}

} // namespace ZelkCT
