/*
 * Runs a RaidScrubbingThread against two fake enclosures and checks whose clock it sets, in what
 * order, and when it holds the facade's handle flag. Jobs are device ids queued with addJob; for a
 * registered one the worker calls setEnclosureInternalTime under the flag and emits
 * updateScrubTimer, which a queued connection appends to m_reports in the test's thread. Gates
 * stop a call midway, so a test can read the flag, add a job or ask for a stop at a known moment.
 * init builds everything anew for each test, and cleanup joins the thread before the facade and
 * enclosures it uses go.
 */
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "FakeClock.h"
#include "RaidScrubbingThread.h"
#include "Wait.h"
#include "device/FakeDeviceManager.h"

#include <memory>

using namespace halvdesk::test;

namespace {
constexpr std::uint16_t kControllerProduct = 0x0201;

FakeEnclosurePtr enclosure(const QString &id)
{
    return FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_CONTROLLER, kControllerProduct);
}

// The fake logs, holds and answers the call under this very name, so hold, queueResults, filter
// and callCount must be given the same string to meet.
const QString kSetClock = QStringLiteral("setEnclosureInternalTime");
} // namespace

class TestClockSync : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeBridgeFamily> m_family;
    std::unique_ptr<CZELKRaidAPI> m_api;
    std::unique_ptr<RaidScrubbingThread> m_thread;
    FakeEnclosurePtr m_a;
    FakeEnclosurePtr m_b;
    // Device id and success of each report, in order of arrival; cleared by init.
    QList<QPair<QString, bool>> m_reports;
    // Receives the reports of one test; deleted with it, so a report still queued from one
    // test never lands in the next.
    std::unique_ptr<QObject> m_receiver;

    void startThread() { m_thread->start(QThread::InheritPriority); }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        m_family = std::make_unique<FakeBridgeFamily>();
        m_api = std::make_unique<CZELKRaidAPI>();
        m_a = enclosure(QStringLiteral("ENC-A"));
        m_b = enclosure(QStringLiteral("ENC-B"));
        m_family->setEnclosures({ m_a, m_b });
        // Both enclosures must be registered before the thread starts: a job whose id the facade
        // does not know gives no report.
        QCOMPARE(m_api->initializeAllControllerInfo(), 2);
        m_thread = std::make_unique<RaidScrubbingThread>(nullptr, m_api.get());
        m_reports.clear();
        m_receiver = std::make_unique<QObject>();
        // Queued to the test's thread, so the list is only touched here.
        connect(
            m_thread.get(), &RaidScrubbingThread::updateScrubTimer, m_receiver.get(),
            [this](QString id, bool ok) {
                m_reports.append({ id, ok });
            },
            Qt::QueuedConnection);
    }

    void cleanup()
    {
        // A test that failed midway may leave A's call held, and the join below would then wait
        // for it.
        m_a->maintenance.gate.release();
        m_thread.reset(); // stops and joins
        m_receiver.reset();
        m_api.reset();
        m_family.reset();
        m_clock.reset();
    }

    void setsHostLocalTimeKeepingTheZone()
    {
        m_thread->addJob(m_a->deviceId());
        startThread();
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first(), qMakePair(m_a->deviceId(), true));
        // The fake clock's 05:06:07 on 4 March 2026 arrives without leading zeros, and the last
        // argument stays -1.
        QCOMPARE(m_a->calls().filter(kSetClock),
                 QStringList { kSetClock + QStringLiteral("(2026-3-4 5:6:7 -1)") });
        // The report goes out before the batch ends and the flag is given back.
        QTRY_VERIFY(!m_api->isHandleLocked());
    }

    void reportsFailure()
    {
        m_a->maintenance.queueResults(kSetClock, { false });
        m_thread->addJob(m_a->deviceId());
        startThread();
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first(), qMakePair(m_a->deviceId(), false));
    }

    void sameEnclosureQueuedTwiceIsSetOnce()
    {
        // Both jobs are queued before the thread runs, so the second finds the first still
        // waiting.
        m_thread->addJob(m_a->deviceId());
        m_thread->addJob(m_a->deviceId());
        startThread();
        QTRY_COMPARE(m_reports.size(), 1);
        // A later job for another enclosure proves the first batch is over.
        m_thread->addJob(m_b->deviceId());
        QTRY_COMPARE(m_reports.size(), 2);
        QCOMPARE(m_a->callCount(kSetClock), 1);
    }

    void jobQueuedDuringBatchIsServedInIt()
    {
        m_a->maintenance.gate.hold(kSetClock);
        m_thread->addJob(m_a->deviceId());
        startThread();
        QVERIFY(m_a->maintenance.gate.waitHeld());
        QVERIFY(m_api->isHandleLocked());
        // A's call is still held here, so this job arrives while the first batch is open.
        m_thread->addJob(m_b->deviceId());
        // B's clock is set under the same holding of the flag: the poller could not slip in between.
        m_b->maintenance.gate.hold(kSetClock);
        m_a->maintenance.gate.release();
        QVERIFY(m_b->maintenance.gate.waitHeld());
        QVERIFY(m_api->isHandleLocked());
        m_b->maintenance.gate.release();
        QTRY_COMPARE(m_reports.size(), 2);
        QCOMPARE(m_reports.at(0).first, m_a->deviceId());
        QCOMPARE(m_reports.at(1).first, m_b->deviceId());
        QTRY_VERIFY(!m_api->isHandleLocked());
    }

    void removedEnclosureIsSkippedSilently()
    {
        // Neither the unknown id nor the empty one gives a report, so the one report that comes
        // must be B's.
        m_thread->addJob(QStringLiteral("GONE"));
        m_thread->addJob(QString());
        m_thread->addJob(m_b->deviceId());
        startThread();
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().first, m_b->deviceId());
        QCOMPARE(m_a->callCount(kSetClock), 0);
    }

    void waitsWhileAnotherHolderKeepsTheFlag()
    {
        QVERIFY(m_api->lockHandle(true));
        m_thread->addJob(m_a->deviceId());
        startThread();
        // Five retry intervals slept on the fake clock show that the thread keeps asking for the
        // flag rather than giving up.
        QVERIFY(waitUntil([this] { return m_clock->sleptMs() >= 5 * RaidScrubbingThread::kHandleRetryMs; }));
        QCOMPARE(m_a->callCount(kSetClock), 0);
        QVERIFY(m_reports.isEmpty());
        m_api->lockHandle(false);
        QTRY_COMPARE(m_reports.size(), 1);
        QCOMPARE(m_a->callCount(kSetClock), 1);
    }

    void stopsWhileIdle()
    {
        startThread();
        QVERIFY(waitUntil([this] { return m_thread->isRunning(); }));
        m_thread->requestStop();
        QVERIFY(m_thread->wait(5000));
        QVERIFY(!m_api->isHandleLocked());
    }

    void stopsWhileWaitingForTheFlag()
    {
        QVERIFY(m_api->lockHandle(true));
        m_thread->addJob(m_a->deviceId());
        startThread();
        QVERIFY(waitUntil([this] { return m_clock->sleptMs() > 0; }));
        m_thread->requestStop();
        QVERIFY(m_thread->wait(5000));
        // A stop during the wait drops the job: no clock is set and no flag taken.
        QCOMPARE(m_a->callCount(kSetClock), 0);
        // The flag is still ours: the thread never took it.
        QVERIFY(!m_api->lockHandle(true));
        m_api->lockHandle(false);
    }

    void stopsAfterTheCallInProgressAndReleasesTheFlag()
    {
        m_a->maintenance.gate.hold(kSetClock);
        m_thread->addJob(m_a->deviceId());
        m_thread->addJob(m_b->deviceId());
        startThread();
        QVERIFY(m_a->maintenance.gate.waitHeld());
        // The stop is asked for before the gate opens, so the thread meets it as soon as A's call
        // returns and leaves B's job undone.
        m_thread->requestStop();
        m_a->maintenance.gate.release();
        QVERIFY(m_thread->wait(5000));
        QCOMPARE(m_b->callCount(kSetClock), 0);
        QVERIFY(!m_api->isHandleLocked());
    }

    void destroyingARunningThreadIsSafe()
    {
        startThread();
        m_thread->addJob(m_a->deviceId());
        QTRY_COMPARE(m_reports.size(), 1);
        // The destructor has to stop and join by itself, as no requestStop came before.
        m_thread.reset();
        QVERIFY(!m_api->isHandleLocked());
    }
};

HALVDESK_TEST_MAIN(TestClockSync)
#include "tst_clock_sync.moc"
