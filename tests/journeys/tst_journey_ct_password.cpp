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
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <climits>

using namespace halvdesk::test;

class TestJourneyCtPassword : public QObject
{
    Q_OBJECT

private slots:
    void passwordChangedElsewhere()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, app.mainPage()->currentSubPage());
        const int loggedBefore = app.loggedCodes().size();
        // Every sign-in the enclosure takes from now on, stamped on the program's clock, which paces them.
        QObject context;
        QMutex stampsMutex;
        QList<qint64> stamps;
        connect(
            enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &context,
            [&](const QString &) {
                // The enclosure takes its requests one at a time: its last is this one.
                if (enclosure.sim()->requests().constLast().var(QStringLiteral("user")).isEmpty())
                    return;
                QMutexLocker lock(&stampsMutex);
                stamps << app.clock().monotonicMs();
            },
            Qt::DirectConnection);
        const auto signInsSince = [&](qint64 from, qint64 within) {
            QMutexLocker lock(&stampsMutex);
            return int(std::count_if(stamps.cbegin(), stamps.cend(),
                                     [&](qint64 at) { return at >= from && at - from <= within; }));
        };
        // How soon the window is told is counted in the poller's passes and the sign-ins it took, as the
        // poller reports the refusal: the clock's seconds run on with the real time a pass takes on a slow
        // machine.
        StateMonitorThread &poller = app.window()->stateMonitor();
        CZELKRaidAPI *api = app.api();
        std::atomic<bool> told { false };
        quint64 toldInPass = 0;
        int signInsTold = 0;
        connect(
            &poller, &StateMonitorThread::controllerStateChanged, &context,
            [&] {
                if (told.load() || !api->signInRefusedAddresses().contains(LoopbackController::Address))
                    return;
                toldInPass = poller.passesBegun();
                signInsTold = signInsSince(0, LLONG_MAX);
                told = true;
            },
            Qt::DirectConnection);
        const quint64 changedInPass = poller.passesBegun();
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.changePassword(QStringLiteral("another")); });

        // Told by the first or second pass after the change, with no sign-in but the live session's and the
        // new registration's, each refused.
        JOURNEY_VERIFY(
            app,
            app.window()->getCurrentPageType() == int(RuriRerPage::NoDevicePageType)
                && app.noDeviceAdvice().contains(QStringLiteral("refuses the password of Zelk Halvenor")));
        QVERIFY(told.load());
        QVERIFY2(toldInPass - changedInPass <= 2 && signInsTold <= 2,
                 qPrintable(QStringLiteral("told in pass %1 after the change in pass %2, at sign-in %3")
                                .arg(toldInPass)
                                .arg(changedInPass)
                                .arg(signInsTold)));

        // Ten minutes later on the program's clock: a few sign-ins, not one a poll. The pace goes on (the
        // next one comes, however long the machine takes to get there).
        const qint64 from = app.clock().monotonicMs();
        JOURNEY_VERIFY(app, app.clock().monotonicMs() - from > 600000 && signInsSince(from, LLONG_MAX) >= 1);
        const int signIns = signInsSince(from, 600000);
        QVERIFY2(signIns <= 8, qPrintable(QString::number(signIns)));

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
        JOURNEY_VERIFY(app, app.showsDashboard());
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtPassword)
#include "tst_journey_ct_password.moc"
