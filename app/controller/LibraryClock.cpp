/*
 * Forwards the library's time calls to Qcommon's clock, looked up anew on each call.
 */
#include "LibraryClock.h"

#include "Clock.h"

qint64 LibraryClock::monotonicMs() const
{
    return Qcommon::Clock::instance()->monotonicMs();
}

void LibraryClock::sleepMs(qint64 ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

void LibraryClock::install()
{
    static LibraryClock clock;
    // The static's initialiser makes setInstance run once, even when several threads call install.
    static const bool installed = (ZelkCT::CtClock::setInstance(&clock), true);
    Q_UNUSED(installed)
}
