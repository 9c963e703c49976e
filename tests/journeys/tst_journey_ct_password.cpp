// A controller enclosure whose administrator password another client changed while the window
// shows it: the window says soon that the enclosure refuses the program's password, the event log
// says so (the enclosure did not go), and the program does not keep signing in at the pace of its
// polls.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "RuriRerDialog.h"
#include "StateMonitorThread.h"

#include <QAbstractButton>

using namespace halvdesk::test;

class TestJourneyCtPassword : public QObject
{
    Q_OBJECT

private slots:
    void passwordChangedElsewhere()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(app.mainPage()->currentSubPage(), 20000);
        const int loggedBefore = app.loggedCodes().size();
        const QThread *poller = &app.window()->stateMonitor();
        const qint64 changed = app.clock().sleptBy(poller);
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.changePassword(QStringLiteral("another")); });

        // Told within seconds of the poller's own time (the program's clock runs on with every thread's
        // waits, and far ahead of the poller's when the machine is slow).
        QTRY_VERIFY_WITH_TIMEOUT(
            app.window()->getCurrentPageType() == int(RuriRerPage::NoDevicePageType)
                && app.noDeviceAdvice().contains(QStringLiteral("refuses the password of Zelk Halvenor")),
            60000);
        const qint64 told = app.clock().sleptBy(poller) - changed;
        QVERIFY2(told <= 30000, qPrintable(QString::number(told)));

        // Ten minutes later: a few sign-ins, each pause longer than the one before, not one a poll.
        enclosure.sim()->clearRequests();
        const qint64 from = app.clock().monotonicMs();
        while (app.clock().monotonicMs() - from < 600000)
            QTest::qWait(50);
        int signIns = 0;
        for (const EnclosureSimulation::RecordedRequest &request : enclosure.sim()->requests()) {
            if (!request.var(QStringLiteral("user")).isEmpty())
                ++signIns;
        }
        QVERIFY2(signIns >= 1 && signIns <= 8, qPrintable(QString::number(signIns)));

        // The event says what happened: the enclosure refuses the password; it did not go away.
        const QList<int> codes = app.loggedCodes(loggedBefore);
        QCOMPARE(codes.count(119), 1);
        QVERIFY(!codes.contains(2));

        // Once the program's password works again (the enclosure's was set back), Reload finds it.
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.changePassword(QStringLiteral("vomtelik")); });
        auto *reload = app.window()->noDevicePageWidget()->findChild<QAbstractButton *>(
            QStringLiteral("reloadButton"));
        QVERIFY(reload);
        reload->click();
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtPassword)
#include "tst_journey_ct_password.moc"
