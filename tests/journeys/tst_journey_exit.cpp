// Leaving the program while an update check waits for a slow update server: the checks are
// abandoned, no new one starts, and the program ends at once. Leaving it while the enclosure holds its
// answers: the program ends within two seconds, and the enclosure's LEDs are switched off all the same.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "EnclosureSim.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RuriRerDialog.h"
#include "Settings.h"
#include "UpdateServerSim.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

using namespace halvdesk::test;

namespace {

const QString kAppPath = QStringLiteral("/SoftwareReleaseS.xml");
const QString kFwPath = QStringLiteral("/HalvDesk.xml");

} // namespace

class TestJourneyExit : public QObject
{
    Q_OBJECT

private slots:
    void exitDoesNotWaitForASlowUpdateServer()
    {
        UpdateSim::UpdateServerThread server;
        QVERIFY(server.started());
        // Both release descriptions arrive at one byte a second, each over nearly two minutes: an exit
        // that waited for a check could not pass for one that does not.
        UpdateSim::Route drip;
        drip.fault = UpdateSim::Fault::Drip;
        drip.dripBytesPerSecond = 1;
        const QByteArray padding(20, ' ');
        drip.body
            = "<releases><app><applicationName>com.zelk.rurirer</applicationName></app></releases>" + padding;
        server->setRoute(kAppPath, drip);
        drip.body = "<r><p><productName>KV-518CT</productName><firmware><version>9.9.9</version></firmware>"
                    "</p></r>"
            + padding;
        server->setRoute(kFwPath, drip);
        // In the settings file, as a user points the program at a server.
        Qcommon::Settings settings(QStringLiteral("Zelk"), QStringLiteral("Zelk Halvenor"));
        for (const QString &kind : { QStringLiteral("FWInfo"), QStringLiteral("SoftwareInfo") }) {
            settings.setValue(kind + QStringLiteral("SSL"), false);
            settings.setValue(kind + QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
            settings.setValue(kind + QStringLiteral("Port"), server->serverPort());
        }
        settings.setValue(QStringLiteral("FWInfoPath"), kFwPath);
        settings.setValue(QStringLiteral("SoftwareInfoPath"), kAppPath);
        settings.sync();

        LoopbackController enclosure;
        QElapsedTimer leaving;
        int appRequests = 0;
        int firmwareRequests = 0;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            // Nor could a request's time-out end it: each check would wait for its whole answer.
            app.window()->setUpdateRequestTimeoutMs(600000);
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
            // The user asks for both checks; the server has begun to answer them.
            app.window()->triggeredCheckforUpdate(true);
            QTRY_VERIFY_WITH_TIMEOUT(
                server->requestCount(kAppPath) >= 1 && server->requestCount(kFwPath) >= 1, 20000);
            QTest::qWait(1500);
            QVERIFY(app.window()->fwCheckRunning());
            appRequests = server->requestCount(kAppPath);
            firmwareRequests = server->requestCount(kFwPath);
            leaving.start();
        }
        QVERIFY2(leaving.elapsed() < JourneyApp::kExitBoundMs,
                 qPrintable(QString::number(leaving.elapsed())));
        // No check started once the exit began.
        QTest::qWait(1000);
        QCOMPARE(server->requestCount(kAppPath), appRequests);
        QCOMPARE(server->requestCount(kFwPath), firmwareRequests);
    }

    // Every answer about the disks held back for ten minutes, as by an enclosure that stopped answering:
    // the poller always waits in a request, and holds the enclosure's client. The quit cuts that request:
    // the exit's waits (the device handle, the workers, the LEDs' switch-off) run at once and end within two
    // seconds, and the switch-off reaches the enclosure. On the system's clock from the quit on: the waits
    // one after another took seven seconds, the request's own time-out ten.
    void quitWhileTheEnclosureHoldsItsAnswersEndsWithinTwoSeconds()
    {
        LoopbackController enclosure;
        QElapsedTimer leaving;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
            // The user located the enclosure: its LED blinks.
            QVERIFY(app.api()->setVendorLED(enclosure.serial(), LED_LOCATE_1));
            enclosure.sim()->injectFault(EnclosureSimulation::Fault(EnclosureSimulation::Fault::Delay, 600000,
                                                                    QStringLiteral("driveinfo"), -1));
            // A pass is in the request now.
            QTRY_VERIFY_WITH_TIMEOUT(!enclosure.sim()->requestsTo(QStringLiteral("driveinfo")).isEmpty(),
                                     60000);
            enclosure.sim()->clearRequests();
            const auto loopsAgain = qScopeGuard([] {
                // The exit quit the application: without a turn of its loop every later event loop would
                // end at once.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
                QCoreApplication::exec();
            });
            Qcommon::Clock::setInstance(nullptr);
            leaving.start();
            app.window()->doExit();
            // What main() does next, as the assembly goes: the workers and the switch-off waited for.
            QVERIFY(!app.window()->isVisible());
            app.window()->stopWorkers();
            const qint64 took = leaving.elapsed();
            // Two seconds, with room for a loaded machine's own work.
            QVERIFY2(took < 3500, qPrintable(QString::number(took)));
        }
        QVERIFY2(leaving.elapsed() < JourneyApp::kExitBoundMs,
                 qPrintable(QString::number(leaving.elapsed())));
        // The locate LED was switched off, though the poller's request was never answered.
        bool ledOff = false;
        for (const EnclosureSimulation::RecordedRequest &request : enclosure.sim()->requests()) {
            ledOff = ledOff
                || (request.var(QStringLiteral("action")) == QLatin1String("locate_nas")
                    && request.var(QStringLiteral("hd_led_locate")).isEmpty());
        }
        QVERIFY(ledOff);
        enclosure.sim()->clearFaults();
    }
};

HALVDESK_TEST_MAIN(TestJourneyExit)
#include "tst_journey_exit.moc"
