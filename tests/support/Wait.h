#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace halvdesk::test {

/// Processes events until @p predicate holds or @p timeoutMs passes; returns the predicate's last value.
/// The bound only ends a wait that fails: it is wide, so that a loaded machine's pace decides nothing.
template<typename Predicate> bool waitUntil(Predicate predicate, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace halvdesk::test
