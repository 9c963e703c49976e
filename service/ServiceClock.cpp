/*
 * Blocks the calling thread; a wait of zero or less returns at once.
 */
#include "ServiceClock.h"

#include <QThread>

void ServiceClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

ServiceClock &ServiceClock::system()
{
    static ServiceClock clock;
    return clock;
}
