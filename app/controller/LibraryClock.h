#pragma once

#include "CtClock.h"

/**
 * The controller library's time source as the application installs it: the
 * library's polls and pauses (pool ready, link refresh, set-up and firmware
 * polls) wait on the application's clock, so they follow whatever clock is in
 * force (a test's virtual time included) like every other wait of the program.
 */
class LibraryClock : public ZelkCT::CtClock
{
public:
    qint64 monotonicMs() const override;
    void sleepMs(qint64 ms) override;

    /// Installs the one instance for the process; later calls do nothing.
    static void install();
};
