#pragma once

/**
 * The waits of the service. The service runs on one thread, so a wait holds up the requests
 * behind it; only the sector exchange's retry pauses wait. Tests and emulators give their own.
 */
class ServiceClock
{
public:
    virtual ~ServiceClock() = default;
    virtual void sleepMs(int ms);
    /// The real clock.
    static ServiceClock &system();
};
