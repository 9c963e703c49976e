#pragma once

#include "FindCT.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace halvdesk::test {

/// Runs one listening period of @p worker (taken over) on a thread of its own; the enclosures it reported.
inline QList<CTDevInfo> runWorker(FindCTWorker *worker, int waitMs = 15000)
{
    QThread thread;
    worker->moveToThread(&thread);
    QSignalSpy found(worker, &FindCTWorker::CTProfileReceived);
    QSignalSpy finished(worker, &FindCTWorker::finished);
    QObject::connect(&thread, &QThread::started, worker, &FindCTWorker::startListen);
    thread.start();
    const bool ended = QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, waitMs);
    thread.quit();
    thread.wait();
    delete worker;
    QList<CTDevInfo> reported;
    for (const QList<QVariant> &arguments : qAsConst(found))
        reported.append(arguments.at(1).value<CTDevInfo>());
    if (!ended)
        qWarning("the listening period did not end in time");
    return reported;
}

} // namespace halvdesk::test
