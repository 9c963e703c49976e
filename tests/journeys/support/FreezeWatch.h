#pragma once

#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace halvdesk::test {

/**
 * Ends the test program with a message once the GUI thread has not turned its event loop
 * (nested loops included) for @p limitMs of real time. A window that deadlocks would
 * otherwise hold the test until its time-out and say nothing of why.
 */
class FreezeWatch
{
public:
    explicit FreezeWatch(const char *what, int limitMs = 20000);
    ~FreezeWatch();
    FreezeWatch(const FreezeWatch &) = delete;
    FreezeWatch &operator=(const FreezeWatch &) = delete;

private:
    QTimer m_beat;
    std::shared_ptr<std::atomic<long long>> m_lastBeatMs;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::thread m_watcher;
};

} // namespace halvdesk::test
