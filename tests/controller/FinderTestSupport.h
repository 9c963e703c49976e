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
    // After its period the worker goes on asking: it goes on its own thread, with the thread's last events.
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    const bool ended = QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, waitMs);
    worker->stopListen();
    thread.quit();
    thread.wait();
    QList<CTDevInfo> reported;
    for (const QList<QVariant> &arguments : qAsConst(found))
        reported.append(arguments.at(1).value<CTDevInfo>());
    if (!ended)
        qWarning("the listening period did not end in time");
    return reported;
}

} // namespace halvdesk::test
