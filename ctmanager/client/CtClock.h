#pragma once

#include "zelkctmanager_global.h"

#include <QtGlobal>

namespace ZelkCT {

/**
 * Time source and sleep of the library. Every poll and pause of the library
 * (firmware status, pool ready, set-up and recovery polls) waits through
 * CtClock::instance(), so a caller's tests can replace it and a poll of minutes
 * runs in milliseconds. The library knows nothing of the application's clock.
 */
class ZELKCTMANAGER_EXPORT CtClock
{
public:
    virtual ~CtClock();

    /// Monotonic milliseconds since an arbitrary origin.
    virtual qint64 monotonicMs() const;
    /// Blocks the calling thread for @p ms milliseconds.
    virtual void sleepMs(qint64 ms);

    /// The clock in force; never null.
    static CtClock *instance();
    /// Installs @p clock (not owned); nullptr restores the system clock.
    static void setInstance(CtClock *clock);
};

} // namespace ZelkCT
