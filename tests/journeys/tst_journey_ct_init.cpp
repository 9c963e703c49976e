// A new controller enclosure initialised, or its storage configuration restored, from
// its initialisation page on the real window: the enclosure restarts, is found again
// and shown set up, also by the next start of the program. One that is lost after its
// restart ends the progress with a message and an event, and the program still ends.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CapturedMessages.h"
#include "CreateRAIDPage.h"
#include "EventStore.h"
#include "InitInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "RaidConfigPage.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <atomic>

using namespace halvdesk::test;

class TestJourneyCtInit : public QObject
{
    Q_OBJECT

    /// The enclosure's set-up steps pass in a few polls.
    static void passStatesQuickly(LoopbackController &enclosure)
    {
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.quick.stepsPerState = 2; });
    }

    /// The initialisation page once the window shows it ready to start; null until then.
    static InitInfoPage *readyInitPage(JourneyApp &app)
    {
        MainPage *page = app.mainPage();
        InitInfoPage *init = page ? page->initPage() : nullptr;
        return init && page->currentSubPage() == init && init->initButton()->isEnabled() ? init : nullptr;
    }

private slots:
    void setUpFromTheInitialisationPage_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("poolsAfter");
        QTest::newRow("initialise") << false << "Initialize Device"
                                    << "Yes" << 0;
        QTest::newRow("restore") << true << "Restore Storage Configuration"
                                 << "Restore" << 1;
    }
    void setUpFromTheInitialisationPage()
    {
        QFETCH(bool, restore);
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(int, poolsAfter);
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        passStatesQuickly(enclosure);
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            JOURNEY_VERIFY(app, app.showsDashboard());
            JOURNEY_VERIFY(app, readyInitPage(app));
            MainPage *page = app.mainPage();
            InitInfoPage *init = readyInitPage(app);
            QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("KV-518CT #1"));
            Qcommon::PushButton *start = restore ? init->restoreButton() : init->initButton();
            QCOMPARE(start->text(), button);
            QVERIFY(start->isVisible());

            // The log of the process holds the earlier rows' events.
            const int loggedBefore = app.loggedCodes().size();

            app.answers().enqueue(JourneyApp::clickButton(answer));
            // What the progress window shows while the enclosure sets itself up and restarts.
            int shownPercent = 0;
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [&] {
                ProgressMessageBK *progress = app.window()->progressWindow();
                if (progress && progress->isVisible())
                    shownPercent
                        = qMax(shownPercent, int(progress->progressMessage()->progressBar()->value()));
            });
            watch.start(5);
            start->click();
            // The page hands over to the enclosure's pages as soon as it is back, set up.
            JOURNEY_VERIFY(app, page->currentSubPage() != init && page->currentSubPage());
            watch.stop();
            QVERIFY2(shownPercent > 0, "the progress window showed no progress");
            QCOMPARE(app.api()->getDeviceInitState(QStringLiteral("Q23CT0001")), 0);
            QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("KV-518CT-Office #1"));
            if (restore)
                QVERIFY(qobject_cast<RaidConfigPage *>(page->currentSubPage()));
            else
                QVERIFY(qobject_cast<CreateRAIDPage *>(page->currentSubPage()));
            JOURNEY_VERIFY(app, !app.window()->progressWindow()->isVisible());
            // A few poll passes of the set-up enclosure: the old group on its disks was never shown,
            // so nothing was removed, and no disk was connected.
            JOURNEY_POLLS(app, 3);
            const QList<int> codes = app.loggedCodes(loggedBefore);
            QString text;
            for (int code : codes)
                text += QString::number(code) + QLatin1Char(' ');
            QVERIFY2(!codes.contains(36) && !codes.contains(27), qPrintable(text));
        }
        int pools = -1;
        bool initialised = false;
        enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) {
            pools = sim.storage.pools.size();
            initialised = sim.initialised;
        });
        QVERIFY(initialised);
        QCOMPARE(pools, poolsAfter);

        // The next start of the program finds the enclosure set up.
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(again, again.showsDashboard());
        JOURNEY_VERIFY(again, again.mainPage()->currentSubPage());
        QVERIFY(again.mainPage()->currentSubPage() != again.mainPage()->initPage());
    }

    // The enclosure restarts after its set-up and is then lost to the program: it no longer lets
    // the program sign in (another administrator password), which is its answer, or its link goes
    // the moment it was found again, before the page has seen it settle. The progress ends with a
    // message saying which and what to do, the failed set-up (and a departure) in the event log, the
    // worker ends, and leaving the program does not wait. The next start says on its no-device page
    // that the enclosure refuses the sign-in.
    void enclosureLostAfterItsRestart_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("onceBack");
        QTest::newRow("restore, sign-in refused") << true << false;
        QTest::newRow("initialise, sign-in refused") << false << false;
        QTest::newRow("restore, gone once back") << true << true;
        QTest::newRow("initialise, gone once back") << false << true;
    }
    void enclosureLostAfterItsRestart()
    {
        QFETCH(bool, restore);
        QFETCH(bool, onceBack);
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        if (!onceBack)
            config.password = QStringLiteral("not the program's");
        LoopbackController enclosure(config);
        passStatesQuickly(enclosure);
        CapturedMessages log;
        const QString operation
            = restore ? QStringLiteral("runRecoverDevice") : QStringLiteral("runInitDevice");
        QElapsedTimer leaving;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            JOURNEY_VERIFY(app, app.showsDashboard());
            JOURNEY_VERIFY(app, readyInitPage(app));
            InitInfoPage *init = readyInitPage(app);
            if (onceBack) {
                const InitDeviceThread::InitStatusUpdater marked = init->worker()->updateInitStatus;
                CZELKRaidAPI *api = app.api();
                init->worker()->updateInitStatus
                    = [&enclosure, api, marked](const QString &address, bool done) {
                          enclosure.setPlugged(false);
                          const bool changed = marked(address, done);
                          // On until the program has noticed: the enclosure is gone from its registry.
                          QDeadlineTimer noticed(120000);
                          while (api->isDeviceExisted(QStringLiteral("Q23CT0001")) && !noticed.hasExpired())
                              QThread::msleep(20);
                          return changed;
                      };
            }
            const int loggedBefore = app.loggedCodes().size();

            // It answers again at once (its silence would be of real time). The wait after its restart
            // counts its own seconds: its search holds it until the program has the enclosure's answer.
            enclosure.sim()->withState(
                [](EnclosureSimulation::EnclosureSim &sim) { sim.restartSilenceMs = 0; });
            if (!onceBack) {
                CZELKRaidAPI *api = app.api();
                app.holdRestartSearchesUntil(
                    [api] { return api->signInRefusedAddresses().contains(LoopbackController::Address); });
            }
            app.answers().enqueue(
                JourneyApp::clickButton(restore ? QStringLiteral("Restore") : QStringLiteral("Yes")));
            QStringList said;
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &said));
            (restore ? init->restoreButton() : init->initButton())->click();
            JOURNEY_VERIFY(app, !said.isEmpty());
            // The refusal is an answer: told at the wait's first look once the program has it, not after a
            // fixed wait (one that looked for the enclosure only after 61 of its seconds).
            if (!onceBack) {
                const int seconds
                    = JourneyApp::restartWaitSeconds(log.lines(), operation, QStringLiteral("Q23CT0001"));
                QVERIFY2(seconds >= 1 && seconds <= 2,
                         qPrintable(log.containing(QStringLiteral("CZELKRaidAPI::") + operation).join('\n')));
            }
            const QString text = said.join(QLatin1Char('\n'));
            // The box names the enclosure as the window showed it when the set-up began.
            if (onceBack)
                QVERIFY2(text.contains(restore
                                           ? QStringLiteral("lost the connection to KV-518CT #1 while its "
                                                            "storage configuration was being restored")
                                           : QStringLiteral("lost the connection to KV-518CT #1 while it "
                                                            "was being initialized")),
                         qPrintable(text));
            else
                QVERIFY2(text.startsWith(restore ? QStringLiteral("Restore Storage Configuration")
                                                 : QStringLiteral("Initialize Device"))
                             && text.contains(restore ? QStringLiteral("KV-518CT #1 restored its storage "
                                                                       "configuration and restarted")
                                                      : QStringLiteral("KV-518CT #1 was initialized and "
                                                                       "restarted"))
                             && text.contains(QStringLiteral("refused the password of Zelk Halvenor"))
                             && text.contains(QStringLiteral("Set it back with the tool that changed it"))
                             && !text.contains(QStringLiteral("factory")),
                         qPrintable(text));
            JOURNEY_VERIFY(app, !init->worker()->isRunning());
            JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
            JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
            // Started, then what happened: a set-up whose enclosure is lost failed as far as anyone can
            // tell, and it left; one whose enclosure restarted set up but refuses the password finished,
            // and the refusal is its own event (not a failure, not a departure).
            const int failed = restore ? 71 : 68;
            const int done = restore ? 70 : 67;
            const int outcome = onceBack ? failed : done;
            JOURNEY_VERIFY(app, app.loggedCodes(loggedBefore).contains(outcome));
            const QList<int> codes = app.loggedCodes(loggedBefore);
            QString list;
            for (int code : codes)
                list += QString::number(code) + QLatin1Char(' ');
            // The program's log says where another row came from: the captured log shows nowhere else.
            QVERIFY2(codes.value(0) == (restore ? 69 : 66),
                     qPrintable(list + QLatin1Char('\n') + log.lines().join(QLatin1Char('\n'))));
            QCOMPARE(codes.count(outcome), 1);
            QVERIFY2(!codes.contains(onceBack ? done : failed), qPrintable(list));
            QVERIFY2(codes.contains(2) == onceBack, qPrintable(list));
            QVERIFY2(codes.contains(119) == !onceBack, qPrintable(list));
            // They name the enclosure as the window showed it (not " #0" of a name no longer known).
            QVector<_EVENTLOG_DATA> rows;
            app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            for (const _EVENTLOG_DATA &row : rows) {
                if (row.MsgID == 2 || row.MsgID == outcome || row.MsgID == 119)
                    QVERIFY2(row.DeviceName.startsWith(QStringLiteral("KV-518CT")),
                             qPrintable(row.DeviceName));
            }
            leaving.start();
        }
        // A worker the exit waited for would hold it for good: the bound only tells that from an exit.
        QVERIFY2(leaving.elapsed() < JourneyApp::kExitBoundMs,
                 qPrintable(QString::number(leaving.elapsed())));
        if (onceBack)
            return;

        // The next start: the enclosure answers but is not shown, and the page says why.
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        JOURNEY_COMPARE(again, again.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        JOURNEY_VERIFY2(
            again, again.noDeviceAdvice().contains(QStringLiteral("refuses the password of Zelk Halvenor")),
            again.noDeviceAdvice());
        QVERIFY2(!again.noDeviceAdvice().contains(QStringLiteral("USB")), qPrintable(again.noDeviceAdvice()));
        // What is known, and a step that erases nothing.
        QVERIFY2(again.noDeviceAdvice().contains(QStringLiteral("Set it back with the tool that changed it"))
                     && !again.noDeviceAdvice().contains(QStringLiteral("factory")),
                 qPrintable(again.noDeviceAdvice()));
    }

    // The link goes as soon as the enclosure has started its set-up, and the enclosure goes on
    // alone: it finishes and restarts set up, or restarts without its set-up taking effect. The
    // program cannot know which until the link is back: then it reads the enclosure's state and
    // tells what happened, in a box that names the enclosure. No "Restart Now" for an enclosure it
    // could not reach, no failure for a set-up that took effect.
    void setUpAnswerLostWhileTheLinkIsDown_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("finishes");
        QTest::newRow("restore, finished meanwhile") << true << true;
        QTest::newRow("initialise, finished meanwhile") << false << true;
        QTest::newRow("restore, not taken") << true << false;
        QTest::newRow("initialise, not taken") << false << false;
    }
    void setUpAnswerLostWhileTheLinkIsDown()
    {
        QFETCH(bool, restore);
        QFETCH(bool, finishes);
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        // Slow enough that the link goes while the set-up runs.
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.quick.stepsPerState = 50; });
        CapturedMessages log;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, readyInitPage(app));
        InitInfoPage *init = readyInitPage(app);
        MainPage *page = app.mainPage();
        const int loggedBefore = app.loggedCodes().size();

        // The link goes the moment the enclosure took the start.
        const QString start = restore ? QStringLiteral("do_recovery") : QStringLiteral("do_quick");
        bool started = false;
        QObject context;
        connect(enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &context,
                [&](const QString &) {
                    if (started)
                        return;
                    enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) {
                        started = sim.quick.requests.contains(start);
                    });
                    if (started)
                        enclosure.setPlugged(false);
                });
        app.answers().enqueue(
            JourneyApp::clickButton(restore ? QStringLiteral("Restore") : QStringLiteral("Yes")));
        QStringList said;
        app.answers().enqueue(JourneyApp::keepTexts(&said));
        // The wait for the enclosure counts its own seconds: its search holds it until the program has the
        // enclosure back.
        CZELKRaidAPI *api = app.api();
        app.holdRestartSearchesUntil([api] { return api->isDeviceExisted(QStringLiteral("Q23CT0001")); });
        // The set-up worker's seconds from the end of that wait (its log line, which the worker writes) to
        // its outcome, in the worker's own steps: its short polls for the poller's rescan last as long as the
        // machine takes, its seconds are the progress's pace.
        const QString operation
            = restore ? QStringLiteral("runRecoverDevice") : QStringLiteral("runInitDevice");
        std::atomic<int> secondsAfterTheWait { 0 };
        app.clock().watchThread(init->worker(), [&log, &operation, &secondsAfterTheWait](qint64 ms) {
            if (ms >= 1000
                && JourneyApp::restartWaitSeconds(log.lines(), operation, QStringLiteral("Q23CT0001")) >= 0)
                secondsAfterTheWait += int(ms / 1000);
        });
        (restore ? init->restoreButton() : init->initButton())->click();
        JOURNEY_VERIFY(app, started);
        // Meanwhile the enclosure ends its set-up alone, or restarts without it.
        enclosure.sim()->withState([finishes](EnclosureSimulation::EnclosureSim &sim) {
            if (finishes)
                QVERIFY(sim.finishSetUp());
            else
                sim.restartNotSetUp();
        });
        // Nothing is told while the enclosure cannot be asked.
        JOURNEY_VERIFY(app, !app.api()->isDeviceExisted(QStringLiteral("Q23CT0001")) || !said.isEmpty());
        JOURNEY_POLLS(app, 2);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(app.window()->isProgressWindowVisible());
        // The progress says why it stands still, while it does.
        const auto progressText
            = [&] { return app.window()->progressWindow()->progressMessage()->titleLabel()->text(); };
        const QString awaited = QStringLiteral(
            "KV-518CT #1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells "
            "what happened.");
        JOURNEY_VERIFY2(app, progressText().endsWith(awaited), progressText());
        QVERIFY2(progressText().startsWith(restore ? QStringLiteral("Restoring...")
                                                   : QStringLiteral("Initializing...")),
                 qPrintable(progressText()));

        // Once it is back, told at the wait's first look, and then at once: not after the progress has crept
        // on to its end at 2 % a second (the worker's fill loop takes one second of a full progress).
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, !said.isEmpty());
        const int seconds
            = JourneyApp::restartWaitSeconds(log.lines(), operation, QStringLiteral("Q23CT0001"));
        QVERIFY2(seconds >= 1 && seconds <= 2,
                 qPrintable(log.containing(QStringLiteral("CZELKRaidAPI::") + operation).join('\n')));
        app.clock().watchThread(nullptr, {});
        QVERIFY2(secondsAfterTheWait.load() <= 1, qPrintable(QString::number(secondsAfterTheWait.load())));
        const QString text = said.join(QLatin1Char('\n'));
        QVERIFY2(!text.contains(QStringLiteral("Restart")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("KV-518CT #1")), qPrintable(text));
        const QString what
            = restore ? QStringLiteral("storage configuration was ") : QStringLiteral("it was ");
        const QString done = restore ? QStringLiteral("restored") : QStringLiteral("initialized");
        QVERIFY2(text.contains(what + (finishes ? QString() : QStringLiteral("not ")) + done),
                 qPrintable(text));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());

        const int started66 = restore ? 69 : 66;
        const int doneCode = restore ? 70 : 67;
        const int failedCode = restore ? 71 : 68;
        JOURNEY_VERIFY(app, app.loggedCodes(loggedBefore).contains(finishes ? doneCode : failedCode));
        const QList<int> codes = app.loggedCodes(loggedBefore);
        // Started, then what the enclosure showed (the poll may log other events around them).
        QVERIFY(codes.contains(started66));
        QVERIFY(codes.indexOf(started66) < codes.indexOf(finishes ? doneCode : failedCode));
        QVERIFY(!codes.contains(finishes ? failedCode : doneCode));
        if (finishes) {
            // Shown set up, with what the set-up left on its disks.
            JOURNEY_VERIFY(app, page->currentSubPage() != init && page->currentSubPage());
            if (restore)
                QVERIFY(qobject_cast<RaidConfigPage *>(page->currentSubPage()));
            else
                QVERIFY(qobject_cast<CreateRAIDPage *>(page->currentSubPage()));
        } else {
            // Waiting for its set-up again, with both choices.
            JOURNEY_VERIFY(app, readyInitPage(app));
            JOURNEY_VERIFY(app, init->restoreButton()->isVisible());
        }
    }

    // The page asks whether the disks' configuration can be restored, and the answer is lost: Restore
    // stays offered beside Initialize (which deletes the data), the page says the question went
    // unanswered, and asks again until the enclosure answers.
    void restoreQuestionUnanswered()
    {
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        enclosure.sim()->injectFault(EnclosureSimulation::Fault(EnclosureSimulation::Fault::Dropped, 0,
                                                                QStringLiteral("check_can_recovery"), -1));
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, readyInitPage(app));
        InitInfoPage *init = readyInitPage(app);
        QVERIFY(init->initButton()->isVisible());
        QVERIFY(init->restoreButton()->isVisible());
        QVERIFY2(init->titleLabel()->text().contains(QStringLiteral("did not answer whether")),
                 qPrintable(init->titleLabel()->text()));

        // Once it answers, the page follows what it says (its next question comes after five seconds).
        enclosure.sim()->clearFaults();
        JOURNEY_VERIFY(
            app, init->titleLabel()->text().startsWith(QStringLiteral("Some of the disks were previously")));
        QVERIFY(init->restoreButton()->isVisible());
    }

    // The enclosure restarts after its restore and comes back as one not set up (as when the unit
    // was replaced meanwhile), while the program had marked it set up: it refuses the sign-in that
    // a set-up enclosure takes. Without Reload, the program's own retry looks for it anew, as
    // Reload does, and shows it as it is now.
    void comesBackNotSetUpAfterItsRestore()
    {
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        passStatesQuickly(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, readyInitPage(app));
        InitInfoPage *init = readyInitPage(app);
        const InitDeviceThread::InitStatusUpdater marked = init->worker()->updateInitStatus;
        CZELKRaidAPI *api = app.api();
        init->worker()->updateInitStatus = [&enclosure, api, marked](const QString &address, bool done) {
            enclosure.sim()->withState([](EnclosureSimulation::EnclosureSim &sim) { sim.restartNotSetUp(); });
            const bool changed = marked(address, done);
            // On until the program has noticed: the enclosure, refusing the sign-in, left its registry.
            QDeadlineTimer noticed(120000);
            while (api->isDeviceExisted(QStringLiteral("Q23CT0001")) && !noticed.hasExpired())
                QThread::msleep(20);
            return changed;
        };
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Restore")));
        QStringList said;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &said));
        init->restoreButton()->click();
        JOURNEY_VERIFY(app, !said.isEmpty());
        QVERIFY2(said.join(QLatin1Char(' ')).contains(QStringLiteral("lost the connection")),
                 qPrintable(said.join(QLatin1Char(' '))));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        // Shown again by itself, waiting for its set-up.
        JOURNEY_VERIFY(
            app, app.showsDashboard() && app.mainPage()->currentSubPage() == app.mainPage()->initPage());
        QCOMPARE(app.api()->getDeviceInitState(QStringLiteral("Q23CT0001")),
                 int(RURIRER_INIT_STATE_NOT_INITIALISED));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtInit)
#include "tst_journey_ct_init.moc"
