// The clock and dialog seams that every long wait and every modal box go through.
#include "TestMain.h"

#include "Clock.h"
#include "DialogAnswerer.h"
#include "DialogPresenter.h"
#include "FakeClock.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

using namespace halvdesk::test;
using Qcommon::Clock;
using Qcommon::DialogPresenter;

class TestSeams : public QObject
{
    Q_OBJECT

private slots:
    void fakeClockMakesLongWaitsFast()
    {
        FakeClock clock;
        QCOMPARE(Clock::instance(), static_cast<Clock *>(&clock));
        const QDateTime start = Clock::instance()->currentDateTime();
        QElapsedTimer real;
        real.start();
        Clock::instance()->sleepMs(5 * 60 * 1000);
        QMutex mutex;
        QWaitCondition condition;
        mutex.lock();
        QVERIFY(!Clock::instance()->wait(condition, mutex, 15000));
        mutex.unlock();
        QVERIFY(real.elapsed() < 1000);
        QCOMPARE(Clock::instance()->monotonicMs(), qint64(5 * 60 * 1000 + 15000));
        QCOMPARE(start.secsTo(Clock::instance()->currentDateTime()), qint64(5 * 60 + 15));
    }

    void fakeClockWaitIsWokenByAnotherThread()
    {
        FakeClock clock;
        clock.setRealWaitCapMs(5000);
        QMutex mutex;
        QWaitCondition condition;
        QThread *waker = QThread::create([&] {
            QThread::msleep(20);
            QMutexLocker lock(&mutex);
            condition.wakeAll();
        });
        mutex.lock();
        waker->start();
        const bool woken = Clock::instance()->wait(condition, mutex, 60000);
        mutex.unlock();
        waker->wait();
        delete waker;
        QVERIFY(woken);
        QCOMPARE(clock.sleptMs(), qint64(0));
    }

    void systemClockRestoredAfterFake()
    {
        Clock *system = Clock::instance();
        {
            FakeClock clock;
            QVERIFY(Clock::instance() != system);
        }
        QCOMPARE(Clock::instance(), system);
    }

    void dialogAnswererAnswersModalBoxesAndFiles()
    {
        DialogAnswerer answerer;
        answerer.enqueueResult(QMessageBox::Yes);
        answerer.enqueueFile(QStringLiteral("/tmp/export.csv"));

        QMessageBox box;
        box.setWindowTitle(QStringLiteral("Question"));
        QCOMPARE(DialogPresenter::exec(&box), int(QMessageBox::Yes));
        // Nothing queued: the dialog is rejected and counted, never left waiting.
        QCOMPARE(DialogPresenter::exec(&box), int(QDialog::Rejected));
        QCOMPARE(answerer.unanswered(), 1);
        QCOMPARE(answerer.presented().first(), QStringLiteral("QMessageBox:Question"));

        QCOMPARE(DialogPresenter::getSaveFileName(nullptr, QStringLiteral("Export")),
                 QStringLiteral("/tmp/export.csv"));
        QVERIFY(DialogPresenter::getOpenFileName(nullptr, QStringLiteral("Open")).isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestSeams)
#include "tst_seams.moc"
