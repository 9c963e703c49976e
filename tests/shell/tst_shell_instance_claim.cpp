// The start-up's single-instance decision: the first start holds the lock, a second one asks it
// to show its window, and no start waits without a limit.
#include "TestMain.h"

#include "Clock.h"
#include "SingleAppServer.h"
#include "SingleInstance.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

/// Virtual time that moves only by the waits made on it; each wait first runs a hook.
class SteppingClock : public Qcommon::Clock
{
public:
    // Installs itself as the clock for the whole process, so it has to be in place before the
    // claim whose waits it should count; the destructor takes it out again, so the next test does
    // not reach a dead object.
    SteppingClock() { Qcommon::Clock::setInstance(this); }
    ~SteppingClock() override { Qcommon::Clock::setInstance(nullptr); }

    qint64 monotonicMs() const override { return m_now; }
    // The hook runs before the time moves on, so whatever it changes is already in place when the
    // waiting code wakes and tries again. No real time passes, which keeps even the full limit
    // quick to test.
    void sleepMs(qint64 ms) override
    {
        ++m_sleeps;
        if (onSleep)
            onSleep(m_sleeps);
        m_now += ms;
    }

    std::function<void(int)> onSleep;
    qint64 now() const { return m_now; }
    int sleeps() const { return m_sleeps; }

private:
    qint64 m_now = 1000;
    int m_sleeps = 0;
};

} // namespace

// Lets the outcome travel through a QVariant, which the data table's addColumn and QFETCH need.
Q_DECLARE_METATYPE(InstanceClaim::Outcome)

class TestShellInstanceClaim : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // Runs before each data row too, so no row finds a lock or socket left by another; assigning
    // the new folder deletes the previous one.
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void secondStartShowsTheFirst()
    {
        InstanceClaim first(m_folder->path());
        QCOMPARE(first.claim(), InstanceClaim::Outcome::First);
        QVERIFY(first.message().isEmpty());
        QCOMPARE(first.serverName(), m_folder->filePath(QStringLiteral("UNIQUE_VUROREDIV_SERVER_ID")));
        QVERIFY(QFileInfo::exists(m_folder->filePath(QStringLiteral("ZELK_QT_HW_RAID_MAN_INSTANCE"))));
        // Listening before the second claim starts, so that claim has no reason to sleep.
        SingleAppServer server(first.serverName());
        QSignalSpy requests(&server, &SingleAppServer::sigShowWindowReq);

        SteppingClock clock;
        InstanceClaim second(m_folder->path());
        QCOMPARE(second.claim(), InstanceClaim::Outcome::Shown);
        QCOMPARE(second.message(),
                 QStringLiteral("Zelk Halvenor is already running: its window is brought to the front."));
        QCOMPARE(clock.sleeps(), 0);
        // Turns the event loop so that the server can take the request; only a signal emitted
        // during this wait counts.
        QVERIFY(requests.wait(5000));
    }

    // The first start listens only once its window is built: a second start meanwhile waits for
    // it, or takes its place when it ends, and gives up after the limit.
    void secondStartWaitsAtMostTheLimit_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<InstanceClaim::Outcome>("outcome");
        QTest::newRow("the first listens") << "listen" << InstanceClaim::Outcome::Shown;
        QTest::newRow("the first ends") << "end" << InstanceClaim::Outcome::First;
        QTest::newRow("the first never answers") << "nothing" << InstanceClaim::Outcome::NotReached;
    }

    void secondStartWaitsAtMostTheLimit()
    {
        QFETCH(QString, meanwhile);
        QFETCH(InstanceClaim::Outcome, outcome);
        // Held by pointer so that the hook can end the first instance in the middle of the second
        // one's claim.
        auto first = std::make_unique<InstanceClaim>(m_folder->path());
        QCOMPARE(first->claim(), InstanceClaim::Outcome::First);
        std::unique_ptr<SingleAppServer> server;
        SteppingClock clock;
        clock.onSleep = [&](int sleeps) {
            // Acts once, in the 20th sleep. That sleep still adds its own step afterwards, so the
            // try that follows it comes exactly 20 * RetryMs after the start. The "nothing" row
            // matches neither branch and runs on to the limit.
            if (sleeps != 20)
                return;
            if (meanwhile == QLatin1String("listen"))
                server = std::make_unique<SingleAppServer>(first->serverName());
            else if (meanwhile == QLatin1String("end"))
                first.reset();
        };
        const qint64 start = clock.now();
        InstanceClaim second(m_folder->path());
        QCOMPARE(second.claim(), outcome);
        const qint64 waited = clock.now() - start;
        if (outcome == InstanceClaim::Outcome::NotReached) {
            // Exact, not just an upper bound: the sleeps must add up to the limit without a last
            // step running past it.
            QCOMPARE(waited, InstanceClaim::DefaultWaitMs);
            QCOMPARE(
                second.message(),
                QStringLiteral("Zelk Halvenor is already running, but its window could not be reached."));
        } else {
            QCOMPARE(waited, 20 * InstanceClaim::RetryMs);
        }
    }

    void startWithoutAGuardSaysWhy_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("no private folder") << true;
        QTest::newRow("no lock file") << false;
    }

    void startWithoutAGuardSaysWhy()
    {
        QFETCH(bool, folderMissing);
        const QString lock = m_folder->filePath(QStringLiteral("ZELK_QT_HW_RAID_MAN_INSTANCE"));
        // A folder cannot be opened as a lock file, so this makes locking fail whatever rights the
        // test runs with. The row without a private folder passes an empty path instead and never
        // depends on it.
        QVERIFY(QDir().mkpath(lock)); // a folder where the lock file belongs
        SteppingClock clock;
        InstanceClaim claim(folderMissing ? QString() : m_folder->path(), QStringLiteral("no cache folder"));
        QCOMPARE(claim.claim(), InstanceClaim::Outcome::Unguarded);
        // Neither failure can pass by waiting, so the claim has to answer without a single retry.
        QCOMPARE(clock.sleeps(), 0);
        const QString message = claim.message();
        QVERIFY2(
            message.startsWith(QStringLiteral("Zelk Halvenor starts without checking for a running copy: ")),
            qPrintable(message));
        // The reason shown is the text handed to the constructor when there is no folder, and
        // otherwise the path of the lock that failed.
        QVERIFY(message.contains(folderMissing ? QStringLiteral("no cache folder") : lock));
        QVERIFY(!message.contains(QLatin1Char('\n')));
    }
};

HALVDESK_TEST_MAIN(TestShellInstanceClaim)
#include "tst_shell_instance_claim.moc"
