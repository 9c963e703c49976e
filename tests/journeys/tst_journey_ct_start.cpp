// A controller enclosure from the first start of the program to its dashboard, and
// the same enclosure unplugged and plugged in again, on the real window.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "ControlWords.h"
#include "EnclosureRequests.h"
#include "EnclosureSelector.h"
#include "EnclosureSim.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "OverviewBlock.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerSettings.h"
#include "SingleAppServer.h"
#include "Splash.h"
#include "StartupSplash.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace halvdesk::test;

class TestJourneyCtStart : public QObject
{
    Q_OBJECT

    /// A show-window socket of this test's own, in its temporary folder.
    QTemporaryDir m_folder;
    const QString m_serverName = m_folder.filePath(QStringLiteral("show-window"));

private slots:
    // The splash shown since launch goes once the window that follows it is shown: it is not
    // left behind the window, nor alone on the desktop once the window closes.
    void splashGoesWhenTheWindowShows()
    {
        LoopbackController enclosure;
        RuriRerSettings::getInstance()->setRegion(1); // no first-run region dialog, which closes it first
        StartupSplash startup(true);
        QPointer<Splash> splash = startup.splash();
        QVERIFY(splash && splash->isVisible());
        // As main() starts it: the window follows the splash; here without a tray, so it shows.
        JourneyApp app(JourneyApp::controllerOptions(enclosure), true);
        app.window()->setSplash(splash);
        JOURNEY_VERIFY(app, app.window()->isVisible());
        JOURNEY_VERIFY(app, !splash || !splash->isVisible());
    }

    void firstStartShowsTheEnclosure()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        MainPage *page = app.mainPage();
        QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("KV-518CT-Office #1"));
        QCOMPARE(page->serialLabel()->text().contains(QStringLiteral("Q23CT0001")), true);
        // The enclosure holds one RAID group: its page is the one shown.
        JOURNEY_VERIFY(app, qobject_cast<RaidConfigPage *>(page->currentSubPage()));
    }

    // "halvdesk -h" where no tray host runs (offscreen has none): no icon could bring a hidden
    // window back, so it shows; a second launch brings it forward again after the user hid it.
    void hiddenStartWithoutATrayShowsTheWindow()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure), true);
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, app.window()->isVisible());
        SingleAppServer server(m_serverName);
        QObject::connect(&server, &SingleAppServer::sigShowWindowReq, app.window(),
                         &RuriRerDialog::slotSingleApp);
        app.window()->showMinimized();
        SingleAppClient second(m_serverName);
        QVERIFY(second.sendShowWindowReq());
        JOURNEY_VERIFY(app, app.window()->isVisible() && !app.window()->isMinimized());
    }

    void renamed()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        MainPage *page = app.mainPage();
        QAction *rename = nullptr;
        for (QAction *action : page->actionMenu()->actions())
            rename = action->text() == QLatin1String("Rename") ? action : rename;
        QVERIFY(rename);
        app.answers().enqueue([](QDialog *dialog) {
            auto *field = dialog->findChild<QLineEdit *>();
            if (!field)
                return int(QDialog::Rejected);
            field->setText(QStringLiteral("Lab-2"));
            return JourneyApp::clickButton(QStringLiteral("Apply"))(dialog);
        });
        rename->trigger();
        QString hostName;
        enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) { hostName = sim.hostName; });
        QCOMPARE(hostName, QStringLiteral("Lab-2"));
        // The selector names the enclosure anew at once, not at some later full refresh.
        QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("Lab-2 #1"));
    }

    // Named by another client in letters of several scripts: the enclosure sends the name in UTF-8 and
    // says so. Every place shows it as it is, whole, or shortened by an ellipsis with the whole name in its
    // tool tip; never cut without a mark, never inside a character.
    void namedElsewhereInUtf8()
    {
        LoopbackController enclosure;
        QCOMPARE(EnclosureSimulation::applyControlWords(
                     *enclosure.sim(),
                     { QStringLiteral("name"), QStringLiteral("Café-Müller-倉庫データ-Zentrale") }),
                 QString());
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const QString name = QStringLiteral("Café-Müller-倉庫データ-Zentrale");
        MainPage *page = app.mainPage();
        QCOMPARE(page->deviceSelector()->currentText(), name + QStringLiteral(" #1"));
        QCOMPARE(app.api()->getEnclosureName(QStringLiteral("Q23CT0001")), name);
        auto *selector = qobject_cast<EnclosureSelector *>(page->deviceSelector());
        QVERIFY(selector);
        const QString shown = selector->shownText();
        const QString mark = QString(QChar(0x2026)) + QStringLiteral(" #1");
        QVERIFY2(shown == name + QStringLiteral(" #1")
                     || (shown.endsWith(mark) && name.startsWith(shown.left(shown.size() - mark.size()))),
                 qPrintable(shown));
        QVERIFY2(selector->toolTip().contains(name), qPrintable(selector->toolTip()));
        // The page's name cell: the name above "RAID Group 1".
        JOURNEY_VERIFY(app,
                       shownCellText(raidPageShown(app)->table(), 0, RaidColumn::Name)
                           .startsWith(QStringLiteral("Café-Mül")));
        QLabel *overview = OverviewBlock::statusLabel(page->overviewBox(0));
        QVERIFY(overview);
        // The sidebar's title, whole or shortened with the whole name in its tooltip.
        const QString sidebar = overview->text() + QLatin1Char(' ') + overview->toolTip();
        QVERIFY2(sidebar.contains(QStringLiteral("Café-Mül")) && !sidebar.contains(QStringLiteral("Ã")),
                 qPrintable(sidebar));
    }

    void unpluggedAndPluggedIn()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        enclosure.setPlugged(false);
        JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        QCOMPARE(app.api()->getControllerNumber(), 0);
        // The advice names the enclosure's network link and the discovery's port, not only cables.
        QVERIFY2(app.noDeviceAdvice().contains(QStringLiteral("UDP port 8097")),
                 qPrintable(app.noDeviceAdvice()));
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, app.showsDashboard());
        QCOMPARE(app.mainPage()->deviceSelector()->currentText(), QStringLiteral("KV-518CT-Office #1"));
    }

    // The window has run for long when the enclosure comes: first its link, named to the program as --ct-link
    // names one, appears only after the listening period; then the enclosure, back on its link, answers
    // discovery only after the period. Each time it is listed within seconds, without a Reload.
    void enclosureComingAfterTheListeningPeriodIsListed()
    {
        LoopbackController enclosure;
        enclosure.setNamed(true);
        enclosure.setPlugged(false);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        // The period runs out on the program's clock, whenever the search began it.
        const int ended = LoopbackController::periodsEnded();
        JOURNEY_VERIFY(app, (app.clock().advance(60000), LoopbackController::periodsEnded() > ended));
        QVERIFY(!app.showsDashboard());
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, app.showsDashboard());

        const int seen = enclosure.seenUnplugged();
        enclosure.setPlugged(false);
        // The window leaves the dashboard once the poller finds the enclosure silent, which may come before
        // the detector's next look at the links: a link it never saw go is not searched anew on its return.
        JOURNEY_VERIFY(app,
                       app.window()->getCurrentPageType() == RuriRerPage::NoDevicePageType
                           && enclosure.seenUnplugged() > seen);
        QCOMPARE(
            EnclosureSimulation::applyControlWords(*enclosure.sim(), { QStringLiteral("finder-silent") }),
            QString());
        const int queries = enclosure.finder().queries();
        const int endedBefore = LoopbackController::periodsEnded();
        enclosure.setPlugged(true);
        // Its link is searched again, and asked until its period is over.
        JOURNEY_VERIFY(app, enclosure.finder().queries() > queries);
        JOURNEY_VERIFY(app, (app.clock().advance(60000), LoopbackController::periodsEnded() > endedBefore));
        QVERIFY(!app.showsDashboard());
        QCOMPARE(
            EnclosureSimulation::applyControlWords(*enclosure.sim(), { QStringLiteral("finder-answer") }),
            QString());
        JOURNEY_VERIFY(app, app.showsDashboard());
        QCOMPARE(app.mainPage()->deviceSelector()->currentText(), QStringLiteral("KV-518CT-Office #1"));
    }

    // A task under way when the window starts is shown, not logged as starting (its first progress report
    // is no start the window saw); its end is logged as it comes. A rebuild is the exception: the log is
    // the memory across runs, and one whose start it does not hold (here a new log) is logged started once,
    // as it is shown, so that its end has its start.
    void taskFoundRunningIsNotLoggedAsStarting_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("started"); ///< the code of its start
        QTest::addColumn<int>("ended"); ///< the code of its end
        QTest::addColumn<int>("startsLogged"); ///< how often its start is logged
        QTest::newRow("rebuild") << QStringLiteral("rebuild") << 11 << 9 << 1;
        QTest::newRow("scrubbing") << QStringLiteral("scrub") << 93 << 94 << 0;
        QTest::newRow("bad-block scan") << QStringLiteral("scan") << 46 << 48 << 0;
    }

    void taskFoundRunningIsNotLoggedAsStarting()
    {
        QFETCH(QString, task);
        QFETCH(int, started);
        QFETCH(int, ended);
        QFETCH(int, startsLogged);
        using EnclosureSimulation::EnclosureSim;
        using Model = StorageSim::StorageModel;
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        // Tasks move only when the journey moves them.
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.scanMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(5, { 1, 2, 3 }), QStringLiteral("LUN_1"), 500);
            Model::RaidGroup &group = sim.storage.pools.first().members.first();
            if (task == QLatin1String("rebuild")) {
                sim.storage.pullDisk(3);
                sim.storage.insertDisk(3, 1000 * Model::GiB);
            } else if (task == QLatin1String("scrub")) {
                group.task = Model::RaidGroup::Task::Scrub;
                group.status = Model::kStatusScrubbing;
                group.taskStartMs = sim.storage.clock();
            } else {
                sim.storage.disks[4].scanning = true;
            }
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        const int before = app.loggedCodes().size();
        JOURNEY_VERIFY(app, app.showsDashboard());
        // Its progress reports came.
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(twoMorePasses(enclosure));
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            if (task == QLatin1String("scan"))
                sim.storage.disks[4].scanning = false;
            else
                sim.storage.advanceTasks(100);
        });
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(ended));
        QVERIFY(twoMorePasses(enclosure));
        QCOMPARE(app.loggedCodes(before).count(started), startsLogged);
        QCOMPARE(app.loggedCodes(before).count(ended), 1);
        if (startsLogged > 0)
            QVERIFY(app.loggedCodes(before).indexOf(started) < app.loggedCodes(before).indexOf(ended));
    }

    // A task that began while the enclosure was away is news once it is back: its start is logged, once.
    void taskBegunWhileAwayIsLoggedStarting()
    {
        using EnclosureSimulation::EnclosureSim;
        using Model = StorageSim::StorageModel;
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(5, { 1, 2, 3 }), QStringLiteral("LUN_1"), 500);
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        QVERIFY(twoMorePasses(enclosure));
        const int before = app.loggedCodes().size();
        enclosure.setPlugged(false);
        JOURNEY_COMPARE(app, app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.pullDisk(3);
            sim.storage.insertDisk(3, 1000 * Model::GiB);
        });
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(11));
        QVERIFY(twoMorePasses(enclosure));
        QCOMPARE(app.loggedCodes(before).count(11), 1);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtStart)
#include "tst_journey_ct_start.moc"
