// Leaving the program: what a close, Escape and SIGTERM do with and without a
// tray icon, and an exit during a device operation that outlasts its bound: it
// is not waited for, and the facade is not freed while the operation is inside it.
#include "TestMain.h"

#include "FakeClock.h"
#include "RecordingTrayNotifier.h"
#include "RuriRerSettings.h"
#include "ShellExit.h"
#include "ShellFixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

using namespace halvdesk::test;

class TestShellExit : public QObject
{
    Q_OBJECT

    ShellFixture m_shell;

    RuriRerDialog *startWindow()
    {
        RuriRerDialog *window = m_shell.makeWindow();
        window->slotInitContinue();
        return window;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
        RecordingTrayNotifier::install();
        ShellExit::installSignalHandlers();
    }

    void init() { m_shell.setUp(); }

    void cleanup()
    {
        m_shell.window.reset();
        // Exit quits the application; without a turn of its loop every later event loop would end at once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        m_shell.tearDown();
    }

    void closingFollowsTheTray_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("hides");
        QTest::addColumn<bool>("ends");
        for (const bool tray : { true, false }) {
            const char *const where = tray ? "tray icon shown" : "no tray host";
            // Only a signal ends the program while the tray icon can bring the window back.
            QTest::addRow("close button, %s", where) << tray << "close" << true << !tray;
            // Escape closes menus and boxes; in the window itself it neither hides nor quits.
            QTest::addRow("Escape, %s", where) << tray << "escape" << false << false;
            QTest::addRow("SIGTERM, %s", where) << tray << "sigterm" << true << true;
        }
    }

    void closingFollowsTheTray()
    {
        QFETCH(bool, tray);
        QFETCH(QString, request);
        QFETCH(bool, hides);
        QFETCH(bool, ends);
        RuriRerDialog *window = startWindow();
        RecordingTrayNotifier::last()->available = tray;
        ShellExit::connectWindow(window);
        QVERIFY(window->isVisible());

        if (request == QLatin1String("close")) {
            // The close button's request reaches the window as a close event.
            window->close();
        } else if (request == QLatin1String("escape")) {
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            std::raise(SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(window->isExiting(), 10000);
        }
        QCOMPARE(window->isVisible(), !hides);
        QCOMPARE(window->isExiting(), ends);
    }

    // A poll pass that ends while the exit waits for it is stored before the event store closes; one that
    // outlasts the exit's bound is not waited for: the user asked the window to go.
    void exitWaitsForAPollPassWithinItsBound_data()
    {
        QTest::addColumn<bool>("endsInTime");
        QTest::newRow("ends while the exit waits") << true;
        QTest::newRow("outlasts the bound") << false;
    }

    void exitWaitsForAPollPassWithinItsBound()
    {
        QFETCH(bool, endsInTime);
        FakeClock clock;
        auto enclosure = m_shell.addEnclosure(QStringLiteral("KV1"), RURIRER_CONTROLLERTYPE_BRIDGE, 0x13);
        RuriRerDialog *window = startWindow();
        QCOMPARE(window->deviceCount(), 1);
        FakeCallGate &gate = enclosure->pollGate;
        gate.hold(QStringLiteral("controllerEvent"));
        enclosure->queueEvents(2, { enclosure->event(27, 0, 1) });
        QVERIFY(gate.waitHeld(10000));

        // The exit's first wait for the pass lets it end, and goes on once it has (whatever the machine's
        // speed); otherwise the pass is held until the exit is over.
        bool released = false;
        if (endsInTime) {
            clock.watchThread(QThread::currentThread(), [&](qint64) {
                if (released || !window->isExiting())
                    return;
                released = true;
                gate.release();
                QElapsedTimer spent;
                spent.start();
                while (g_ZELKRaidAPI->isHandleLocked() && spent.elapsed() < 60000)
                    QThread::msleep(1);
            });
        }
        QElapsedTimer exit;
        exit.start();
        window->doExit();
        clock.watchThread(QThread::currentThread(), nullptr);
        QVERIFY(!window->eventDBOpened());
        if (endsInTime) {
            QVERIFY2(released, "the exit did not wait for the pass");
        } else {
            QVERIFY2(g_ZELKRaidAPI->isHandleLocked(), "the exit waited for a pass past its bound");
            gate.release();
            QTRY_VERIFY_WITH_TIMEOUT(!g_ZELKRaidAPI->isHandleLocked(), 60000);
        }
    }

    // The settings object goes with the last window; a window that outlives another keeps it.
    void settingsGoWithTheLastWindow()
    {
        RuriRerDialog *first = m_shell.makeWindow();
        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        auto second = std::make_unique<RuriRerDialog>(nullptr, options);
        bool destroyed = false;
        QObject::connect(RuriRerSettings::getInstance(), &QObject::destroyed, [&] { destroyed = true; });
        QVERIFY(first != second.get());
        m_shell.window.reset(); // the first goes while the second lives
        QVERIFY(!destroyed);
        second.reset();
        QVERIFY(destroyed);
    }

    // Started hidden ("-h"): the window stays hidden only while a tray icon can bring it back.
    void hiddenStartFollowsTheTray_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("shown");
        QTest::newRow("tray icon shown") << true << false;
        QTest::newRow("no tray host") << false << true;
    }

    void hiddenStartFollowsTheTray()
    {
        QFETCH(bool, tray);
        QFETCH(bool, shown);
        RuriRerDialog *window = m_shell.makeWindow();
        RecordingTrayNotifier::last()->available = tray;
        window->setHideOnStart(true);
        window->slotInitContinue();
        QVERIFY(window->startupFinished());
        QCOMPARE(window->isVisible(), shown);
        // A second launch brings it forward either way.
        window->slotSingleApp();
        QVERIFY(window->isVisible());
    }

    // Quit ends the program within two seconds whatever runs: a device operation that keeps the handle, a
    // RAID configuration and a switch-off of the LEDs whose enclosures do not answer are waited for at
    // once, against one deadline, not one after another. Counted on the application's clock, each thread's
    // step at most 10 ms: any wait with a bound of its own beyond two seconds fails it.
    void exitEndsWithinTwoSecondsWhateverRuns()
    {
        FakeClock clock;
        auto configured
            = m_shell.addEnclosure(QStringLiteral("CT1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
        auto located = m_shell.addEnclosure(QStringLiteral("CT2"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
        RuriRerDialog *window = startWindow();
        QCOMPARE(window->deviceCount(), 2);
        configured->maintenance.gate.hold(QStringLiteral("configRaid"));
        located->maintenance.gate.hold(QStringLiteral("setVendorLEDSettings"));
        bool handleTaken = false;
        const auto release = qScopeGuard([&] {
            configured->maintenance.gate.release();
            located->maintenance.gate.release();
            if (handleTaken)
                g_ZELKRaidAPI->lockHandle(false);
            QTRY_COMPARE_WITH_TIMEOUT(ShellExit::leftRunning(), 0, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(window->stopWorkers(), 10000);
            RuriRerSettings::getInstance()->remove(QStringLiteral("UnknownRaidOutcomes"));
        });
        _CONTROLLER_INFO info = window->deviceInfo(window->getControllerIndex(QStringLiteral("CT1")));
        _RAID_VOLUME group {};
        window->runConfigRAIDThread(info, &group, 1, nullptr, 0, 1, 3);
        QVERIFY(configured->maintenance.gate.waitHeld(10000));
        // A worker's device operation under way, which keeps the handle (once a poll pass let it go).
        QVERIFY(QTest::qWaitFor([&] { return handleTaken = g_ZELKRaidAPI->lockHandle(true); }, 10000));

        clock.setMaxStepMs(10);
        const qint64 quit = clock.monotonicMs();
        window->doExit();
        const bool ended = window->stopWorkers();
        const qint64 took = clock.monotonicMs() - quit;
        QVERIFY(!ended);
        // Two seconds, and the last step of each thread that waited meanwhile.
        QVERIFY2(took <= 2000 + 100, qPrintable(QString::number(took)));
        QVERIFY(located->maintenance.gate.waitHeld(10000));
        QCOMPARE(ShellExit::leftRunning(), 1);
    }

    // A device operation that outlasts the exit's bound (an enclosure that does not answer) is not waited
    // for: the exit reports it, and what it works with stays for the program's end, which the shell then
    // takes without a teardown. Once it ends, the teardown may go on.
    void exitLeavesWorkThatOutlastsItsBound_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("RAID configuration") << "configRaid";
        // The exit's and the log-out's switch-off of the locate LEDs and buzzers.
        QTest::newRow("LED switch-off") << "setVendorLEDSettings";
    }

    void exitLeavesWorkThatOutlastsItsBound()
    {
        QFETCH(QString, held);
        FakeClock clock;
        auto enclosure
            = m_shell.addEnclosure(QStringLiteral("CT1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
        RuriRerDialog *window = startWindow();
        QCOMPARE(window->deviceCount(), 1);

        FakeCallGate &gate = enclosure->maintenance.gate;
        gate.hold(held);
        const auto release = qScopeGuard([&] { gate.release(); });
        if (held == QLatin1String("configRaid")) {
            _CONTROLLER_INFO info = window->deviceInfo(0);
            _RAID_VOLUME group {};
            window->runConfigRAIDThread(info, &group, 1, nullptr, 0, 1, 3);
            QVERIFY(gate.waitHeld(10000));
            window->doExit();
            // Held, it would keep the exit here for good: the bound, on the application's clock, ends the
            // wait.
            QVERIFY(!window->stopWorkers());
            // Cut by the exit: the next start tells that its outcome is not known.
            QCOMPARE(
                RuriRerSettings::getInstance()->value(QStringLiteral("UnknownRaidOutcomes")).toStringList(),
                QStringList { window->getDeviceName(QStringLiteral("CT1")) });
            RuriRerSettings::getInstance()->remove(QStringLiteral("UnknownRaidOutcomes"));
            gate.release();
            QTRY_VERIFY_WITH_TIMEOUT(window->stopWorkers(), 10000);
        } else {
            // The exit's switch-off begins with it and ends by its deadline, or is left.
            window->doExit();
            QVERIFY(!window->stopWorkers());
            QCOMPARE(ShellExit::leftRunning(), 1);
            // A second request (the exit after the log-out's) does not start another one.
            QVERIFY(!ShellExit::switchOffEnclosures(g_ZELKRaidAPI, ShellExit::kSwitchOffMs));
            QCOMPARE(ShellExit::leftRunning(), 1);
            gate.release();
            QTRY_COMPARE_WITH_TIMEOUT(ShellExit::leftRunning(), 0, 10000);
            QVERIFY(ShellExit::switchOffEnclosures(g_ZELKRaidAPI, ShellExit::kSwitchOffMs));
        }
        // What the exit does next: the facade goes; the sanitized build reports any later use.
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
    }
};

HALVDESK_TEST_MAIN(TestShellExit)
#include "tst_shell_exit.moc"
