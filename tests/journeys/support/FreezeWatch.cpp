/*
 * A 50 ms timer on the constructing thread stamps a shared time, and a second thread looks at its
 * age about every 100 ms, ending the process once that passes the limit.
 */
#include "FreezeWatch.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace halvdesk::test {

namespace {
long long nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

FreezeWatch::FreezeWatch(const char *what, int limitMs)
    : m_lastBeatMs(std::make_shared<std::atomic<long long>>(nowMs()))
    , m_stop(std::make_shared<std::atomic<bool>>(false))
{
    const auto lastBeat = m_lastBeatMs;
    QObject::connect(&m_beat, &QTimer::timeout, [lastBeat] { lastBeat->store(nowMs()); });
    m_beat.start(50);
    const auto stop = m_stop;
    // The thread keeps the bare pointer, so the text of what must outlive the watch.
    m_watcher = std::thread([lastBeat, stop, what, limitMs] {
        while (!stop->load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (nowMs() - lastBeat->load() > limitMs) {
                std::fprintf(stderr, "FAIL: the window froze (%s): its event loop has not turned for %d ms\n",
                             what, limitMs);
                std::fflush(stderr);
                // Skips destructors and exit handlers, which could wait for the frozen thread.
                std::_Exit(1);
            }
        }
    });
}

FreezeWatch::~FreezeWatch()
{
    m_stop->store(true);
    m_watcher.join();
}

} // namespace halvdesk::test
