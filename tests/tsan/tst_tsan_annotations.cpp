// The TSan build's Qt annotations: data handed over through each of Qt's locks, a
// finished thread and a posted event is not reported, and an unguarded race still is.
// In other builds the hand-overs simply run.

#include "Sanitizers.h"
#include "TestMain.h"

#include <QMutex>
#include <QProcess>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace {

constexpr int Rounds = 200;

// Two threads each add Rounds to a plain counter, taking `guard` around every step.
int countUnder(const std::function<void(const std::function<void()> &)> &guard)
{
    int counter = 0;
    auto add = [&] {
        for (int i = 0; i < Rounds; ++i)
            guard([&] { ++counter; });
    };
    std::unique_ptr<QThread> first(QThread::create(add));
    std::unique_ptr<QThread> second(QThread::create(add));
    first->start();
    second->start();
    first->wait();
    second->wait();
    return counter;
}

int mutexHandOver()
{
    QMutex mutex;
    return countUnder([&](const std::function<void()> &step) {
        QMutexLocker locker(&mutex);
        step();
    });
}

int readWriteLockHandOver()
{
    QReadWriteLock lock;
    int seen = 0;
    const int counted = countUnder([&](const std::function<void()> &step) {
        {
            QReadLocker reader(&lock);
            seen = qMax(seen, 0);
        }
        QWriteLocker writer(&lock);
        step();
    });
    return counted + seen;
}

int waitConditionHandOver()
{
    QMutex mutex;
    QWaitCondition ready;
    int value = 0;
    bool published = false;
    std::unique_ptr<QThread> producer(QThread::create([&] {
        value = 2 * Rounds;
        QMutexLocker locker(&mutex);
        published = true;
        ready.wakeOne();
    }));
    producer->start();
    {
        QMutexLocker locker(&mutex);
        while (!published)
            ready.wait(&mutex);
    }
    const int result = value;
    producer->wait();
    return result;
}

int semaphoreHandOver()
{
    QSemaphore done;
    int value = 0;
    std::unique_ptr<QThread> producer(QThread::create([&] {
        value = 2 * Rounds;
        done.release();
    }));
    producer->start();
    done.acquire();
    const int result = value;
    producer->wait();
    return result;
}

int finishedThreadHandOver()
{
    int value = 0;
    std::unique_ptr<QThread> producer(QThread::create([&] { value = 2 * Rounds; }));
    producer->start();
    producer->wait();
    return value;
}

// Plain data written before a task is handed to Qt's pool is read by the task, and what the
// task writes is read after a semaphore says it ended. Both ways of handing a function over;
// the second goes to the pool's one thread, already running, as a snapshot's reads do.
int threadPoolHandOver()
{
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    int value = 0;
    int sent = Rounds;
    QSemaphore done;
    pool.start([&] {
        value = sent;
        done.release();
    });
    done.acquire();
    sent = Rounds;
    while (!pool.tryStart([&] {
        value += sent;
        done.release();
    }))
        QThread::yieldCurrentThread();
    done.acquire();
    const int result = value;
    pool.waitForDone();
    return result;
}

// Plain data written before a queued call is read by the receiving thread, and what it
// writes there is read back after a blocking call. The receiver's class is one of ours,
// as every receiver in the program is.
class Receiver : public QObject
{
};

int postedEventHandOver()
{
    QThread thread;
    Receiver receiver;
    receiver.moveToThread(&thread);
    thread.start();
    int sent = Rounds;
    int received = 0;
    QSemaphore handled;
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            received = sent;
            handled.release();
        },
        Qt::QueuedConnection);
    handled.acquire();
    QMetaObject::invokeMethod(
        &receiver, [&] { received += sent; }, Qt::BlockingQueuedConnection);
    const int result = received;
    thread.quit();
    thread.wait();
    return result;
}

// Run in a child: two threads write one plain int with nothing between them.
int unguardedRace()
{
    return countUnder([](const std::function<void()> &step) { step(); });
}

// Run in a child: a queued slot and the code after posting it write one plain int while
// both run (a relaxed flag says the slot started, and orders nothing).
int unguardedSlotRace()
{
    QThread thread;
    Receiver receiver;
    receiver.moveToThread(&thread);
    thread.start();
    int counter = 0;
    std::atomic<bool> started { false };
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            started.store(true, std::memory_order_relaxed);
            for (int i = 0; i < Rounds; ++i)
                ++counter;
        },
        Qt::QueuedConnection);
    while (!started.load(std::memory_order_relaxed))
        QThread::yieldCurrentThread();
    for (int i = 0; i < Rounds; ++i)
        ++counter;
    thread.quit();
    thread.wait();
    return counter;
}

const char RaceArgument[] = "--unguarded-race";

} // namespace

using HandOver = int (*)();
Q_DECLARE_METATYPE(HandOver)

class TestTsanAnnotations : public QObject
{
    Q_OBJECT

private slots:
    void handOverIsNotARace_data()
    {
        QTest::addColumn<HandOver>("handOver");
        QTest::newRow("mutex") << HandOver(mutexHandOver);
        QTest::newRow("read-write lock") << HandOver(readWriteLockHandOver);
        QTest::newRow("wait condition") << HandOver(waitConditionHandOver);
        QTest::newRow("semaphore") << HandOver(semaphoreHandOver);
        QTest::newRow("finished thread") << HandOver(finishedThreadHandOver);
        QTest::newRow("posted event") << HandOver(postedEventHandOver);
        QTest::newRow("thread pool") << HandOver(threadPoolHandOver);
    }

    // Under TSan a report ends the program (halt_on_error), so passing is the proof.
    void handOverIsNotARace()
    {
        QFETCH(HandOver, handOver);
        QCOMPARE(handOver(), 2 * Rounds);
    }

    void unguardedRaceIsStillReported_data()
    {
        QTest::addColumn<QString>("race");
        QTest::newRow("two threads") << QStringLiteral("threads");
        QTest::newRow("queued slot and its poster") << QStringLiteral("slot");
    }

    void unguardedRaceIsStillReported()
    {
#ifndef HALVDESK_UNDER_TSAN
        QSKIP("only meaningful in the ThreadSanitizer build");
#endif
        QFETCH(QString, race);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(RaceArgument), race });
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        QVERIFY2(errors.contains("ThreadSanitizer: data race"), errors.constData());
        QVERIFY(child.exitCode() != 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], RaceArgument) == 0) {
        QCoreApplication app(argc, argv);
        const int counted = qstrcmp(argv[2], "slot") == 0 ? unguardedSlotRace() : unguardedRace();
        return counted > 0 ? 0 : 1;
    }
    halvdesk::test::IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestTsanAnnotations tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tsan_annotations.moc"
