#include "ExitDeadline.h"

#include "Clock.h"

#include <QCoreApplication>

#include <atomic>

namespace Qcommon {

namespace {
std::atomic<bool> begun { false };
std::atomic<qint64> deadline { 0 };
/// How often a wait looks whether what it waits for is over.
constexpr qint64 kStepMs = 10;
} // namespace

void ExitDeadline::begin()
{
    deadline.store(Clock::instance()->monotonicMs() + kBoundMs);
    begun.store(true);
}

void ExitDeadline::clear()
{
    begun.store(false);
}

qint64 ExitDeadline::msLeft()
{
    if (!begun.load())
        return kBoundMs;
    return qMax<qint64>(0, deadline.load() - Clock::instance()->monotonicMs());
}

bool ExitDeadline::waitFor(const std::function<bool()> &done, bool processEvents)
{
    Clock *clock = Clock::instance();
    // Before any exit began (a test's), the bound counts from now.
    const qint64 until = clock->monotonicMs() + msLeft();
    // One look after a step even past the deadline: what was about to end (a pass posting its report)
    // is not cut for want of a turn.
    for (bool looked = false;; looked = true) {
        if (done())
            return true;
        const qint64 left = until - clock->monotonicMs();
        if (left <= 0 && looked)
            return false;
        const qint64 step = qBound<qint64>(1, left, kStepMs);
        if (processEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(step));
        clock->sleepMs(step);
    }
}

} // namespace Qcommon
