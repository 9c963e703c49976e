// An enclosure that leaves while the window waits to see its RAID configuration take effect: the
// progress ends with a message that says so, and the window is free again. A bridge enclosure
// whose cable is pulled (the emulator's service runs as root, as halvdeskService does) and a
// controller enclosure whose link goes.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "BridgeEnclosures.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ConfigureRaidThread.h"
#include "CountingBridgeFamily.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DialogPresenter.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "RURIRerMessageBox.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <optional>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

} // namespace

class TestJourneyLeaves : public QObject
{
    Q_OBJECT

    /// Follows the window's configuration worker: 1 once it reports the change accepted, 0 refused.
    static std::shared_ptr<std::atomic<int>> followConfiguration(JourneyApp &app)
    {
        auto result = std::make_shared<std::atomic<int>>(-1);
        QObject::connect(
            &app.window()->configureRaidThread(), &ConfigureRaidThread::configureResult,
            &app.window()->configureRaidThread(),
            [result](bool accepted, int) { result->store(accepted ? 1 : 0); }, Qt::DirectConnection);
        return result;
    }

    /// The RAID page of the one enclosure the window shows, once a group can be created on it; null
    /// otherwise.
    static RaidConfigPage *emptyRaidPage(JourneyApp &app)
    {
        if (!app.reachedWhileWorking([&app] { return app.showsDashboard(1); }))
            return nullptr;
        MainPage *page = app.mainPage();
        page->tabButton(MainPage::PageRaid)->click();
        auto *raid = qobject_cast<RaidConfigPage *>(page->subPage(MainPage::PageRaid));
        const bool ready = app.reachedWhileWorking(
            [&] { return raid && page->currentSubPage() == raid && raid->createButton()->isEnabled(); });
        return ready ? raid : nullptr;
    }

    /// The box that ended the progress, once the window is free again. It names the enclosure that left,
    /// as the window named it: the selector may have moved to another one meanwhile.
    static void expectEnded(JourneyApp &app, const QStringList &texts, const QString &enclosure,
                            const QString &operation)
    {
        JOURNEY_VERIFY(app, !texts.isEmpty());
        const QString said = texts.join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("%1 was disconnected while the RAID group was being %2.")
                                   .arg(enclosure, operation)),
                 qPrintable(said));
        // The backdrop closes queued after the box was answered.
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        QVERIFY(app.window()->progressWindow()->progressMessage()->isHidden());
    }

private slots:
    void bridgeCableGoesDuringCreation_data()
    {
        QTest::addColumn<QStringList>("plugged");
        QTest::newRow("alone") << QStringList { QStringLiteral("KV-73:4") };
        QTest::newRow("beside another")
            << QStringList { QStringLiteral("KV-73:4"), QStringLiteral("KV-71:2") };
    }
    void bridgeCableGoesDuringCreation()
    {
        QFETCH(QStringList, plugged);
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        BridgeEnclosures enclosures(plugged);
        QVERIFY(enclosures.isReady());
        std::optional<CountingBridgeFamily> looks;
        JourneyApp app(BridgeEnclosures::windowOptions());
        looks.emplace();
        app.clock().setRealWaitCapMs(5);
        JOURNEY_VERIFY(app, app.showsDashboard(plugged.size()));
        MainPage *page = app.mainPage();
        page->deviceSelector()->setCurrentIndex(page->deviceSelector()->findText(QStringLiteral("KV-73 #1")));
        page->tabButton(MainPage::PageRaid)->click();
        auto *raid = qobject_cast<RaidConfigPage *>(page->subPage(MainPage::PageRaid));
        JOURNEY_VERIFY(app, raid && page->currentSubPage() == raid && raid->createButton()->isEnabled());

        // The user creates a RAID 0 group and pulls the cable while the window waits to see it.
        QVERIFY(enclosures.unplugWhenConfigured(0));
        const auto accepted = followConfiguration(app);
        // How often the window looked for bridge enclosures from the configuration's return (the cable
        // is out by then) to the poller's first report of what it found.
        CountingBridgeFamily *counter = &*looks;
        auto looksAtResult = std::make_shared<std::atomic<int>>(-1);
        auto looksAtReport = std::make_shared<std::atomic<int>>(-1);
        QObject::connect(
            &app.window()->configureRaidThread(), &ConfigureRaidThread::configureResult,
            &app.window()->configureRaidThread(),
            [looksAtResult, counter](bool, int) { looksAtResult->store(counter->discoveries()); },
            Qt::DirectConnection);
        QObject::connect(
            &app.window()->stateMonitor(), &StateMonitorThread::controllerStateChanged,
            &app.window()->stateMonitor(),
            [looksAtResult, looksAtReport, counter](bool, RuriRerEventInfoList, int) {
                int unset = -1;
                if (looksAtResult->load() >= 0)
                    looksAtReport->compare_exchange_strong(unset, counter->discoveries());
            },
            Qt::DirectConnection);
        app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID0, { 0, 1 }));
        raid->createButton()->click();
        // The creation was confirmed in the click; the box that ends it may come as soon as events run.
        QStringList texts;
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        JOURNEY_COMPARE(app, accepted->load(), 1);
        expectEnded(app, texts, QStringLiteral("KV-73 #1"), QStringLiteral("created"));
        // The pulled cable is seen as a plain unplug is: a rescan and one retry, not thirty retries
        // that wait for the enclosure to come back.
        QVERIFY(looksAtReport->load() >= 0);
        const int looksAfterTheCableWent = looksAtReport->load() - looksAtResult->load();
        QVERIFY2(looksAfterTheCableWent <= 2, qPrintable(QString::number(looksAfterTheCableWent)));
        if (plugged.size() == 1)
            JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        else
            JOURNEY_VERIFY(app, app.showsDashboard(1));
    }

    // RAID 10 over four disks, the cable pulled once the controller took the block and put back
    // later. The block goes to the enclosure once: it holds one group, over those disks.
    void bridgeCableGoesDuringCreationAndComesBack()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        BridgeEnclosures enclosures({ QStringLiteral("KV-73R:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        app.clock().setRealWaitCapMs(5);
        RaidConfigPage *raid = emptyRaidPage(app);
        QVERIFY(raid);
        const int before = app.loggedCodes().size();

        QVERIFY(enclosures.unplugWhenConfigured(0));
        const auto accepted = followConfiguration(app);
        app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID10, { 0, 1, 2, 3 }));
        raid->createButton()->click();
        QStringList texts;
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        JOURNEY_VERIFY(app, accepted->load() >= 0);
        JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());

        QVERIFY(enclosures.replug(0));
        JOURNEY_VERIFY(app, app.showsDashboard(1));
        const auto groups = [&app] {
            QStringList found;
            const _CONTROLLER_INFO info = app.window()->deviceInfo(0);
            for (const _RAID_PORT &group : info.raidPorts) {
                if (group.valid == 1)
                    found << QString::number(group.raidType) + QLatin1Char('/')
                            + QString::number(group.memberCount);
            }
            return found;
        };
        JOURNEY_COMPARE(app, groups(), QStringList { QStringLiteral("1/4") });
        // The creation that began in the log ends there, once the enclosure is back: made.
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(33));
        const QList<int> logged = app.loggedCodes(before);
        QStringList text;
        for (int code : logged)
            text << QString::number(code);
        QVERIFY2(logged.count(32) == 1 && logged.count(33) == 1 && !logged.contains(34)
                     && logged.indexOf(32) < logged.lastIndexOf(2)
                     && logged.lastIndexOf(2) < logged.indexOf(33),
                 qPrintable(text.join(QLatin1Char(' '))));
        // Finding the enclosure again sent nothing more (the emulator refuses a block over the
        // group's disks; a controller that took it would hold the group twice more).
        QFile blocks(enclosures.folder() + QStringLiteral("/configuration-blocks.txt"));
        QVERIFY(blocks.open(QIODevice::ReadOnly));
        QCOMPARE(blocks.readAll().count('\n'), 1);
    }

    // A RAID 0 removed, the cable pulled once the controller took the removal, and put back: the removal
    // that began in the log ends there once, whichever look at the enclosure back sees it first (the
    // outcome judged from its record, or the pass that finds the group gone), with the group's RAID type.
    void bridgeCableGoesDuringRemovalAndComesBack_data()
    {
        QTest::addColumn<bool>("backWhileTold"); // plugged in again while the departure's box is read
        QTest::newRow("after the box") << false;
        QTest::newRow("while the box is read") << true;
    }
    void bridgeCableGoesDuringRemovalAndComesBack()
    {
        QFETCH(bool, backWhileTold);
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        app.clock().setRealWaitCapMs(5);
        RaidConfigPage *raid = emptyRaidPage(app);
        QVERIFY(raid);
        app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID0, { 0, 1 }));
        raid->createButton()->click();
        // The reminder to format the new group follows its creation.
        JOURNEY_VERIFY(
            app,
            raidPageShown(app) && !app.window()->isProgressWindowVisible()
                && !app.answers().presented().filter(QStringLiteral(":Format RAID Group")).isEmpty());
        const int before = app.loggedCodes().size();

        QVERIFY(enclosures.unplugWhenConfigured(0));
        // What the progress showed whenever the log changed: a removal logged must not stand beside a
        // dial still running.
        QStringList progressAtRows;
        QObject::connect(app.window(), &RuriRerDialog::EventLogChanged, app.window(), [&] {
            ProgressMessageBK *window = app.window()->progressWindow();
            const bool running = window && window->progressMessage()->isVisible()
                && window->progressMessage()->progressBar()->value() < 100;
            if (app.loggedCodes(before).contains(36) && running)
                progressAtRows << QString::number(window->progressMessage()->progressBar()->value());
        });
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QStringList texts;
        bool replugged = false;
        app.answers().enqueue([&](QDialog *dialog) {
            const int answer = JourneyApp::keepTexts(&texts)(dialog);
            // The user reads the box while the enclosure comes back and the window reads it again.
            if (backWhileTold)
                replugged = enclosures.replug(0)
                    && app.reachedWhileWorking([&] { return app.loggedCodes(before).contains(36); });
            return answer;
        });
        // Back: the removal is concluded once, in the log and in a box, as the enclosure shows it.
        QStringList concluded;
        app.answers().enqueue(JourneyApp::keepTexts(&concluded));
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        expectEnded(app, texts, QStringLiteral("KV-73 #1"), QStringLiteral("removed"));
        if (!backWhileTold)
            QVERIFY(enclosures.replug(0));
        else
            QVERIFY(replugged);
        JOURNEY_VERIFY(app, app.showsDashboard(1) && app.loggedCodes(before).contains(36));
        JOURNEY_VERIFY(app, !concluded.isEmpty());
        QVERIFY2(concluded.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("KV-73 #1 is connected again, and it shows that the RAID group "
                                              "was removed.")),
                 qPrintable(concluded.join(QLatin1Char('\n'))));
        QVERIFY2(progressAtRows.isEmpty(), qPrintable(progressAtRows.join(QLatin1Char(' '))));
        const int presentedAfterConclusion = app.answers().presented().size();
        // A free disk pulled next is told in a pass after those that saw the enclosure back.
        QVERIFY(enclosures.pullDisk(0, 3));
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(28));
        QStringList removals;
        for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
            if (row.MsgID == 36)
                removals << row.RAIDType;
        }
        QCOMPARE(removals, QStringList { QStringLiteral("RAID 0") });
        // Concluded once: no later box about the removal.
        const QStringList later = app.answers().presented().mid(presentedAfterConclusion);
        QVERIFY2(later.filter(QStringLiteral("Remove RAID Group")).isEmpty(),
                 qPrintable(later.join(QLatin1Char('|'))));
    }

    // A RAID 0 the bridge controller took while the window's worker waits for it, and the user quits then: by
    // SIGTERM or by closing the window. The exit ends the worker's wait and does not wait for the group to
    // show; the next start reads the enclosure, logs the creation made and says so once, never that its
    // outcome is not known.
    void bridgeCreationCutByTheQuitIsToldAtTheNextStart_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("SIGTERM") << true;
        QTest::newRow("window closed") << false;
    }
    void bridgeCreationCutByTheQuitIsToldAtTheNextStart()
    {
        QFETCH(bool, bySignal);
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        const auto blocks = [&enclosures] {
            QFile file(enclosures.folder() + QStringLiteral("/configuration-blocks.txt"));
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };
        int before = 0;
        {
            JourneyApp app(BridgeEnclosures::windowOptions());
            app.clock().setRealWaitCapMs(5);
            RaidConfigPage *raid = emptyRaidPage(app);
            QVERIFY(raid);
            before = app.loggedCodes().size();
            const int blocksBefore = blocks();
            // The user quits as the worker waits, after the block, for the controller to make the group: the
            // worker goes on only once the exit has begun.
            std::atomic<bool> quit { false };
            RuriRerDialog *window = app.window();
            app.clock().watchThread(&window->configureRaidThread(), [&, window](qint64) {
                if (quit || blocks() <= blocksBefore)
                    return;
                quit = true;
                QMetaObject::invokeMethod(
                    window,
                    [window, bySignal] {
                        Qcommon::Clock::setInstance(nullptr);
                        if (bySignal)
                            JourneyApp::sendTerm();
                        else
                            window->close();
                    },
                    Qt::QueuedConnection);
                QDeadlineTimer begun(kLongMs);
                while (!Qcommon::DialogPresenter::exitBegun() && !begun.hasExpired())
                    QThread::msleep(5);
            });
            const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
            app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID0, { 0, 1 }));
            raid->createButton()->click();
            JOURNEY_VERIFY(app, quit && Qcommon::DialogPresenter::exitBegun());
            QVERIFY(!app.window()->isVisible());
        }
        // A new program: the bridge back end keeps nothing of the one that ended. (What it kept showed the
        // enclosure as the ended window was last shown it, without the group, whenever the worker's end came
        // late on a busy machine.)
        enclosures.programEnded();

        JourneyApp again(BridgeEnclosures::windowOptions());
        again.clock().setRealWaitCapMs(5);
        BoxRecorder boxes(again);
        JOURNEY_VERIFY(again, again.showsDashboard(1));
        const QString told
            = QStringLiteral("Zelk Halvenor ended while the RAID group was being created on KV-73 "
                             "#1. Now that it has been read again, the enclosure shows the new RAID group.");
        // Told once the start-up's second part is over and a look has read the enclosure, after the pass
        // that read it and the start's own prompts: while the window works on, however long a loaded machine
        // takes over it. (Its rows first: a long message is cut.)
        QVERIFY2(again.reachedWhileWorking([&] { return !boxes.saying(told).isEmpty(); }),
                 qPrintable(QStringLiteral("in front: ") + JourneyApp::inFront()
                            + QStringLiteral("; logged: ") + JourneyApp::codesText(again.loggedCodes(before))
                            + QStringLiteral("; boxes: ")
                            + boxes.boxes().join(QStringLiteral(" | ")).left(600)));
        const QList<int> logged = again.loggedCodes(before);
        QVERIFY2(logged.count(32) == 1 && logged.count(33) == 1 && !logged.contains(34)
                     && logged.indexOf(32) < logged.indexOf(33),
                 qPrintable(JourneyApp::codesText(logged)));
        QVERIFY2(boxes.saying(QStringLiteral("not known")).isEmpty(), qPrintable(boxes.boxes().join('\n')));
        const quint64 passes = again.window()->stateMonitor().passesBegun();
        JOURNEY_VERIFY(again, again.window()->stateMonitor().passesBegun() >= passes + 2);
        QCOMPARE(boxes.saying(QStringLiteral("Zelk Halvenor ended")).size(), 1);
        QCOMPARE(again.loggedCodes(before).count(33), 1);
    }

    void controllerLinkGoesDuringCreation()
    {
        EnclosureSimulation::SimConfig config;
        config.media = QStringLiteral("HDD");
        config.withGroup = false;
        LoopbackController enclosure(config);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard(1));
        MainPage *page = app.mainPage();
        auto *empty = qobject_cast<CreateRAIDPage *>(page->subPage(MainPage::PageRaid, true));
        JOURNEY_VERIFY(app, empty && page->currentSubPage() == empty);

        // The enclosure leaves its new group out of its reports, so that the window cannot see the
        // creation end before the user pulls the cable. (A group listed under an id that is no number is
        // shown, of unknown state: its whole row goes.)
        EnclosureSimulation::Fault hidden
            = EnclosureSimulation::Fault::rewrite(QStringLiteral("<row><raidID>\\d+</raidID>.*?</row>"),
                                                  QString(), QStringLiteral("disk_manage.cgi extra_get"));
        hidden.count = -1;
        enclosure.sim()->injectFault(hidden);
        const auto accepted = followConfiguration(app);
        app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }));
        empty->createButton()->click();
        JOURNEY_COMPARE(app, accepted->load(), 1);
        QStringList texts;
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        enclosure.setPlugged(false);
        expectEnded(app, texts, QStringLiteral("KV-518CT-Office #1"), QStringLiteral("created"));
        JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
    }
};

HALVDESK_TEST_MAIN(TestJourneyLeaves)
#include "tst_journey_leaves.moc"
