// Leaving the program while an update check waits for a slow update server: the checks are
// abandoned, no new one starts, and the program ends at once. Leaving it while the enclosure holds its
// answers: the program ends within two seconds, and the enclosure's LEDs are switched off all the same.
// Leaving it while a change waits for its answer: the next start reads the enclosure and says what it
// shows of the change.
#include "TestMain.h"

#include "ApplyHelper.h"
#include "BoxRecorder.h"
#include "BuzzerSetting.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "Clock.h"
#include "ConfigureRaidThread.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DeviceNaming.h"
#include "DialogPresenter.h"
#include "EnclosureSim.h"
#include "EventStore.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "QIPCRAIDHelper.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RuriRerDialog.h"
#include "RuriRerSettings.h"
#include "Settings.h"
#include "SpareSettingPage.h"
#include "UpdateServerSim.h"
#include "UpgradeRaid.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>

using namespace halvdesk::test;
using EnclosureSimulation::Fault;

namespace {

const QString kAppPath = QStringLiteral("/SoftwareReleaseS.xml");
const QString kFwPath = QStringLiteral("/HalvDesk.xml");
constexpr int kLongMs = 60000;

/// The enclosure's requests that carry a rename and a resync priority.
const QString kRenameRequest = QStringLiteral("sys_servname");
const QString kPriorityRequest = QStringLiteral("raid_set_config_parameters");

/// The events the log holds from @p from on, as a text to show.
QString listed(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
}

/// Asks the program to end while @p box (the dialog that waits for the change) is open: SIGTERM, or the
/// box's close, which is the window's; true once the exit has begun.
bool quitOver(QWidget *box, bool bySignal)
{
    JourneyApp::quit(bySignal, box);
    return QTest::qWaitFor([] { return Qcommon::DialogPresenter::exitBegun(); }, kLongMs);
}

/// An answer that calls @p waiting over the box that waits for a change's answer, then lets it go.
DialogAnswerer::Answer overTheWaitingBox(const std::function<bool(QWidget *)> &waiting)
{
    return [waiting](QDialog *dialog) {
        if (ApplyWaitingDialog *box = JourneyApp::waitingBoxShown(dialog))
            waiting(box);
        return int(QDialog::Rejected);
    };
}

/// The settings file as a kill leaves it: taken while the program runs (under the names it gives itself),
/// put back once it ended, so that nothing its exit wrote reaches the next start.
class SettingsLeftByAKill
{
public:
    explicit SettingsLeftByAKill(bool killed)
        : m_killed(killed)
    {
    }
    void take()
    {
        m_path = RuriRerSettings::getInstance()->settingsStore.filePath();
        QFile file(m_path);
        if (m_killed && file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
    }
    bool putBack()
    {
        if (!m_killed)
            return true;
        QFile file(m_path);
        if (m_bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(m_bytes) != m_bytes.size())
            return false;
        file.close();
        RuriRerSettings::destroyInstance();
        return true;
    }

private:
    const bool m_killed;
    QString m_path;
    QByteArray m_bytes;
};

/// The next start against @p enclosure: it tells @p told once, in its turn over the window, and nothing
/// "not known"; it logs @p code @p count times after the first @p loggedBefore rows, and a later pass says
/// and logs nothing more of it.
void toldOnceAtTheNextStart(LoopbackController &enclosure, const QString &told, int code, int count,
                            int loggedBefore)
{
    JourneyApp again(JourneyApp::controllerOptions(enclosure));
    BoxRecorder boxes(again);
    JOURNEY_VERIFY(again, again.showsDashboard());
    JOURNEY_VERIFY2(again, boxes.saying(told).size() == 1, qPrintable(boxes.boxes().join('\n')));
    QVERIFY2(boxes.saying(QStringLiteral("not known")).isEmpty(), qPrintable(boxes.boxes().join('\n')));
    const QList<int> codes = again.loggedCodes(loggedBefore);
    QVERIFY2(codes.count(code) == count, qPrintable(listed(codes)));
    // Told once: a later pass says nothing more of it.
    const quint64 passes = again.window()->stateMonitor().passesBegun();
    JOURNEY_VERIFY(again, again.window()->stateMonitor().passesBegun() >= passes + 2);
    QCOMPARE(boxes.saying(QStringLiteral("Zelk Halvenor ended")).size(), 1);
    QCOMPARE(again.loggedCodes(loggedBefore).count(code), count);
}

/// Sends a change from the window, calling its argument over the box that waits for the change's answer.
using Send = std::function<bool(JourneyApp &, const std::function<bool(QWidget *)> &)>;

/// Group 1 expanded by the disks in @p ports (0-based bays), or migrated to @p raidType with them.
Send upgradeOf(const QList<int> &ports, int raidType = -1)
{
    return [ports, raidType](JourneyApp &app, const std::function<bool(QWidget *)> &waiting) {
        app.answers().enqueue([ports, raidType](QDialog *dialog) {
            auto *upgrade = qobject_cast<UpgradeRaid *>(dialog);
            if (!upgrade || !chooseAddedDisks(upgrade, ports))
                return int(QDialog::Rejected);
            for (Qcommon::RadioBox *choice : upgrade->choices()) {
                if (raidType >= 0 && upgrade->choiceType(choice) == raidType)
                    choice->click();
            }
            upgrade->applyButton()->click();
            return upgrade->result();
        });
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        app.answers().enqueue(overTheWaitingBox(waiting));
        return chooseRaidAction(raidPageShown(app), 0, QStringLiteral("RAID Expand/Migrate"));
    };
}

/// A run against @p enclosure that sends a change by @p send, which the enclosure takes and whose answer
/// (to @p request) it holds: the program is killed (@p settings) or the box that waits is closed.
/// @p loggedBefore receives the rows the log held before.
void cutAsItsAnswerIsHeld(LoopbackController &enclosure, const QString &request, const Send &send,
                          SettingsLeftByAKill &settings, bool killed, int *loggedBefore)
{
    {
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(raidPageShown(app), kLongMs);
        *loggedBefore = app.loggedCodes().size();
        enclosure.sim()->injectFault(Fault(Fault::Delay, 600000, request));
        bool quit = false;
        const auto loopAgain = qScopeGuard([&] {
            app.answers().clearAnswers();
            JourneyApp::turnLoopAfterExit();
        });
        QVERIFY(send(app, [&](QWidget *waiting) {
            quit = QTest::qWaitFor([&] { return !enclosure.sim()->requestsTo(request).isEmpty(); }, kLongMs);
            settings.take();
            quit = quit && quitOver(waiting, killed);
            return quit;
        }));
        QTRY_VERIFY2_WITH_TIMEOUT(quit, qPrintable(app.answers().presented().join(QLatin1Char('|'))),
                                  kLongMs);
        QVERIFY(!app.window()->isVisible());
    }
    enclosure.sim()->clearFaults();
    QVERIFY(settings.putBack());
}

} // namespace

Q_DECLARE_METATYPE(std::function<bool(JourneyApp &, const std::function<bool(QWidget *)> &)>)
Q_DECLARE_METATYPE(std::function<void(EnclosureSimulation::EnclosureSim &)>)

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

    // The user renames the enclosure, or changes a group's resync priority, and quits while the enclosure
    // holds its answer (it took the change): by SIGTERM (a log-out) or by closing the box that waits for it,
    // or the program is killed (its settings file then stays as it was while the answer was held: the exit
    // writes nothing). The exit does not wait for the answer; whatever the change's worker made of the exit,
    // the next start reads the enclosure, says once what it shows of the change and logs the row the change
    // missed. Where another client put the old value back meanwhile, the next start says the enclosure still
    // shows it, and logs nothing.
    void changeCutByTheQuitIsToldAtTheNextStart_data()
    {
        QTest::addColumn<bool>("rename"); ///< else the resync priority
        QTest::addColumn<bool>("bySignal"); ///< else the close of the box
        QTest::addColumn<bool>("killed"); ///< the settings file as it was while the answer was held
        QTest::addColumn<bool>("undone"); ///< the old value put back before the next start
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("row"); ///< logged at the next start (0: none)
        const QString renamed
            = QStringLiteral("Zelk Halvenor ended while KV-518CT-Office #1 was being renamed. Now "
                             "that it has been read again, the enclosure shows its new name, Desk-B.");
        const QString notRenamed
            = QStringLiteral("Zelk Halvenor ended while KV-518CT-Office #1 was being renamed. Now that it "
                             "has been read again, "
                             "the enclosure still shows its old name. Please try again.");
        const QString priority = QStringLiteral(
            "Zelk Halvenor ended while the resync priority of RAID Group 1 on KV-518CT-Office #1 "
            "was being changed. Now that it has been read again, the enclosure shows the new priority.");
        const QString oldPriority = QStringLiteral(
            "Zelk Halvenor ended while the resync priority of RAID Group 1 on KV-518CT-Office #1 "
            "was being changed. Now that it has been read again, the enclosure still shows the priority it "
            "had. Please try again.");
        QTest::newRow("rename, SIGTERM") << true << true << false << false << renamed << 0;
        QTest::newRow("rename, close") << true << false << false << false << renamed << 0;
        QTest::newRow("rename, killed") << true << true << true << false << renamed << 0;
        QTest::newRow("rename undone, SIGTERM") << true << true << false << true << notRenamed << 0;
        QTest::newRow("resync priority, SIGTERM") << false << true << false << false << priority << 53;
        QTest::newRow("resync priority, close") << false << false << false << false << priority << 53;
        QTest::newRow("resync priority, killed") << false << true << true << false << priority << 53;
        QTest::newRow("resync priority undone, close") << false << false << false << true << oldPriority << 0;
    }
    void changeCutByTheQuitIsToldAtTheNextStart()
    {
        QFETCH(bool, rename);
        QFETCH(bool, bySignal);
        QFETCH(bool, killed);
        QFETCH(bool, undone);
        QFETCH(QString, told);
        QFETCH(int, row);
        LoopbackController enclosure;
        SettingsLeftByAKill settings(killed);
        const QString request = rename ? kRenameRequest : kPriorityRequest;
        QString nameBefore;
        QString speedBefore;
        enclosure.sim()->withState(
            [&](EnclosureSimulation::EnclosureSim &state) { nameBefore = state.hostName; });
        QVERIFY(enclosure.sim()
                    ->withGroup(
                        QStringLiteral("1"),
                        [&](StorageSim::StorageModel::RaidGroup &group) { speedBefore = group.syncSpeed; })
                    .isEmpty());
        int loggedBefore = 0;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), kLongMs);
            RaidConfigPage *raid = rename ? nullptr : raidPageShown(app);
            QTRY_VERIFY_WITH_TIMEOUT(rename || (raid = raidPageShown(app)), kLongMs);
            loggedBefore = app.loggedCodes().size();
            enclosure.sim()->injectFault(Fault(Fault::Delay, 600000, request));
            const auto taken = [&] { return !enclosure.sim()->requestsTo(request).isEmpty(); };
            bool quit = false;
            const auto loopAgain = qScopeGuard([&] {
                app.answers().clearAnswers();
                JourneyApp::turnLoopAfterExit();
            });
            if (rename) {
                app.answers().enqueue([](QDialog *dialog) {
                    auto *naming = qobject_cast<DeviceNaming *>(dialog);
                    if (!naming)
                        return int(QDialog::Rejected);
                    naming->nameField()->setText(QStringLiteral("Desk-B"));
                    naming->applyClicked();
                    return naming->result();
                });
                // The box that waits for the answer.
                app.answers().enqueue([&](QDialog *dialog) {
                    ApplyWaitingDialog *waiting = JourneyApp::waitingBoxShown(dialog);
                    if (!waiting)
                        return int(QDialog::Rejected);
                    quit = QTest::qWaitFor(taken, kLongMs);
                    settings.take();
                    quit = quit && quitOver(waiting, bySignal);
                    return int(QDialog::Rejected);
                });
                QAction *action = nullptr;
                for (QAction *entry : app.mainPage()->actionMenu()->actions())
                    action = entry->text() == QStringLiteral("Rename") ? entry : action;
                QVERIFY(action);
                action->trigger();
            } else {
                app.answers().enqueue([&](QDialog *dialog) {
                    auto *setting = qobject_cast<PrioritySetting *>(dialog);
                    if (!setting)
                        return int(QDialog::Rejected);
                    setting->priorityList()->setCurrentIndex(
                        setting->priorityList()->currentIndex() == 0 ? 2 : 0);
                    setting->applyButton()->click();
                    quit = QTest::qWaitFor(taken, kLongMs);
                    settings.take();
                    quit = quit && quitOver(setting, bySignal);
                    return setting->result();
                });
                QVERIFY(chooseRaidAction(raid, 0, QStringLiteral("Edit Resync Priority")));
            }
            // A row's action runs from the event loop, after the click.
            QTRY_VERIFY2_WITH_TIMEOUT(quit, qPrintable(app.answers().presented().join(QLatin1Char('|'))),
                                      kLongMs);
            QVERIFY(!app.window()->isVisible());
        }
        enclosure.sim()->clearFaults();
        QVERIFY(settings.putBack());
        if (undone) {
            enclosure.sim()->withState(
                [&](EnclosureSimulation::EnclosureSim &state) { state.hostName = nameBefore; });
            QVERIFY(enclosure.sim()
                        ->withGroup(QStringLiteral("1"),
                                    [&](StorageSim::StorageModel::RaidGroup &group) {
                                        group.syncSpeed = speedBefore;
                                    })
                        .isEmpty());
        }

        // The next start: told once, in its turn over the window, and logged once.
        toldOnceAtTheNextStart(enclosure, told, 53, row == 53 ? 1 : 0, loggedBefore);
    }

    // A change of another shape cut as its enclosure holds its answer (it took the change): disk 6 made an
    // enclosure spare, whose role shows it, or the audio alerts switched off, a setting the enclosure reports
    // when asked (a group's expansion: see the table below). The program is killed (its
    // settings file stays as it was while the answer was held) or the box that waits for the answer is
    // closed. The next start reads the enclosure, says once what it shows of the change in the change's
    // words, naming its group where it has one, and logs the change's row once. Where another client put the
    // old setting back meanwhile, it says the enclosure still shows it.
    void changeOfEachShapeCutIsToldAtTheNextStart_data()
    {
        using Undo = std::function<void(EnclosureSimulation::EnclosureSim &)>;
        QTest::addColumn<QString>("request");
        QTest::addColumn<Send>("send"); ///< sends the change, calling its argument over the box that waits
        QTest::addColumn<bool>("killed"); ///< else the close of the box
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows"); ///< how many (the audio alert's change has none)
        /// Another client's change before the next start (none: null).
        QTest::addColumn<std::function<void(EnclosureSimulation::EnclosureSim &)>>("undo");
        const Send spare = [](JourneyApp &app, const std::function<bool(QWidget *)> &waiting) {
            app.mainPage()->tabButton(MainPage::PageSpare)->click();
            auto *spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare));
            QAction *choice = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        return spares && (choice = spareChoice(spares, 6, QStringLiteral("Enclosure Spare")));
                    },
                    kLongMs))
                return false;
            choice->trigger();
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            app.answers().enqueue(overTheWaitingBox(waiting));
            QTimer::singleShot(0, spares->applyButton(), &QAbstractButton::click);
            return true;
        };
        const Send alert = [](JourneyApp &app, const std::function<bool(QWidget *)> &waiting) {
            app.answers().enqueue([](QDialog *dialog) {
                auto *setting = qobject_cast<BuzzerSetting *>(dialog);
                if (!setting)
                    return int(QDialog::Rejected);
                setting->offChoice()->click();
                setting->applyButton()->click();
                return setting->result();
            });
            app.answers().enqueue(overTheWaitingBox(waiting));
            return chooseEnclosureAction(app, QStringLiteral("Edit Alert"));
        };
        QTest::newRow("enclosure spare, killed")
            << QStringLiteral("raid_enable_global_spare") << spare << true
            << QStringLiteral("Zelk Halvenor ended while the spare disks of KV-518CT-Office #1 were being "
                              "changed. Now that it has been read again, the enclosure shows the new spare "
                              "disks.")
            << 38 << 1 << Undo();
        QTest::newRow("audio alert, box closed")
            << QStringLiteral("hardware 1") << alert << false
            << QStringLiteral("Zelk Halvenor ended while the audio alert setting of KV-518CT-Office #1 was "
                              "being changed. Now that it has been read again, the enclosure shows the new "
                              "setting.")
            << 75 << 0 << Undo();
        // Another client switches the audio alerts on again: the enclosure shows the setting it had.
        QTest::newRow("audio alert undone, killed")
            << QStringLiteral("hardware 1") << alert << true
            << QStringLiteral("Zelk Halvenor ended while the audio alert setting of KV-518CT-Office #1 was "
                              "being changed. Now that it has been read again, the enclosure still shows the "
                              "setting it had. Please try again.")
            << 75 << 0 << Undo([](EnclosureSimulation::EnclosureSim &sim) {
                   sim.hardware[QStringLiteral("buzzer_quiet/enable")] = QStringLiteral("1");
                   sim.hardware[QStringLiteral("buzzer/enable")] = QStringLiteral("1");
               });
    }
    void changeOfEachShapeCutIsToldAtTheNextStart()
    {
        QFETCH(QString, request);
        QFETCH(Send, send);
        QFETCH(bool, killed);
        QFETCH(QString, told);
        QFETCH(int, row);
        QFETCH(int, rows);
        QFETCH(std::function<void(EnclosureSimulation::EnclosureSim &)>, undo);
        // A RAID 6 over disks 1-4 whose expansion stays running; disks 5-8 free.
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        enclosure.sim()->withState([](EnclosureSimulation::EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
            sim.storage.taskMsPerPercent = 0;
        });
        SettingsLeftByAKill settings(killed);
        int loggedBefore = 0;
        cutAsItsAnswerIsHeld(enclosure, request, send, settings, killed, &loggedBefore);
        if (QTest::currentTestFailed())
            return;
        if (undo)
            enclosure.sim()->withState(undo);
        toldOnceAtTheNextStart(enclosure, told, row, rows, loggedBefore);
    }

    // A group's expansion by disk 5, or its migration from RAID 5 to RAID 6 by disks 4 and 5, cut as its
    // enclosure holds its answer (it took the change), the program killed: the task is over before the next
    // start, or still runs then and ends later. The next start says once that the enclosure shows it, logs
    // its start once and its end once, and the volume takes what the pool grew by, as though no run had
    // ended.
    void groupTaskCutIsToldWholeAtTheNextStart_data()
    {
        QTest::addColumn<bool>("migration");
        QTest::addColumn<bool>("overBeforeTheStart");
        // The log is the memory across runs, one for every row: a row that logs no end leaves its start the
        // newest row of its group; the one that ends at the start's look comes first.
        QTest::newRow("expansion, running at the start") << false << false;
        QTest::newRow("migration, over before the start") << true << true;
        QTest::newRow("expansion, over before the start") << false << true;
    }
    void groupTaskCutIsToldWholeAtTheNextStart()
    {
        QFETCH(bool, migration);
        QFETCH(bool, overBeforeTheStart);
        // Tasks move on only when told; disks free from 5 (from 4 for the migration's RAID 5).
        LoopbackController enclosure(LoopbackController::freeHdds(8));
        enclosure.sim()->withState([migration](EnclosureSimulation::EnclosureSim &sim) {
            const int pool
                = migration ? sim.storage.addPool(5, { 1, 2, 3 }) : sim.storage.addPool(6, { 1, 2, 3, 4 });
            sim.storage.addLun(pool, QStringLiteral("LUN_1"), 500);
            sim.storage.taskMsPerPercent = 0;
        });
        const PoolBytes before = PoolBytes::of(enclosure);
        const auto endTask = [&enclosure] {
            enclosure.sim()->withState(
                [](EnclosureSimulation::EnclosureSim &sim) { sim.storage.advanceTasks(100); });
        };
        SettingsLeftByAKill settings(true);
        int loggedBefore = 0;
        cutAsItsAnswerIsHeld(enclosure, QStringLiteral("pool_mgmt_set"),
                             migration ? upgradeOf({ 3, 4 }, RURIRER_RAIDTYPE_RAID6) : upgradeOf({ 4 }),
                             settings, true, &loggedBefore);
        if (QTest::currentTestFailed())
            return;
        if (overBeforeTheStart)
            endTask();

        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        BoxRecorder boxes(again);
        JOURNEY_VERIFY(again, again.showsDashboard());
        const QString told = migration
            ? QStringLiteral(
                "Zelk Halvenor ended while RAID Group 1 on KV-518CT-Office #1 was being migrated. Now "
                "that it has been read again, the enclosure shows the migration.")
            : QStringLiteral(
                "Zelk Halvenor ended while RAID Group 1 on KV-518CT-Office #1 was being expanded. Now "
                "that it has been read again, the enclosure shows the expansion.");
        JOURNEY_VERIFY2(again, boxes.saying(told).size() == 1, qPrintable(boxes.boxes().join('\n')));
        if (!overBeforeTheStart)
            endTask();
        // Its start, its end and its failure; those of a synchronisation of the enclosure's own.
        const QList<int> codes
            = migration ? QList<int> { 83, 81, 84, 80, 78 } : QList<int> { 87, 85, 88, 80, 78 };
        JOURNEY_VERIFY2(again, again.loggedCodes(loggedBefore).contains(codes[1]),
                        qPrintable(JourneyApp::codesText(again.loggedCodes(loggedBefore))));
        // The volume took what the pool grew by, in whole GiB as volumes are sized.
        JOURNEY_VERIFY(again, PoolBytes::of(enclosure).volume > before.volume);
        QVERIFY(PoolBytes::of(enclosure).grewFrom(before));
        // Told once: a later pass says and logs nothing more of it.
        const quint64 passes = again.window()->stateMonitor().passesBegun();
        JOURNEY_VERIFY(again, again.window()->stateMonitor().passesBegun() >= passes + 2);
        const QList<int> logged = again.loggedCodesAmong(codes, loggedBefore);
        QVERIFY2(logged == codes.mid(0, 2), qPrintable(JourneyApp::codesText(logged)));
        QCOMPARE(boxes.saying(QStringLiteral("Zelk Halvenor ended")).size(), 1);
        QVERIFY2(boxes.saying(QStringLiteral("not known")).isEmpty(), qPrintable(boxes.boxes().join('\n')));
    }

    // An earlier run left two changes: new settings whose outcome the enclosure cannot show, and a group's
    // resync priority, which its record shows made. The next start concludes both (the priority's row
    // logged) and is killed while the first box is open and the second waits its turn. The start after tells
    // the second once, without logging its row again, and not the first, which was told.
    void changeConcludedIsToldByTheStartAfterOneCutBeforeItsBox()
    {
        LoopbackController enclosure;
        CutChange priority;
        int loggedBefore = 0;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            QTRY_VERIFY_WITH_TIMEOUT(raidPageShown(app), kLongMs);
            loggedBefore = app.loggedCodes().size();
            const _RAID_PORT group = app.window()->deviceInfo(0).raidPorts[0];
            priority = CutChange::of(CutChange::Kind::ResyncPriority, enclosure.serial());
            priority.name = QStringLiteral("KV-518CT-Office #1");
            priority.target = RuriRer::trimmedText(group.serial, sizeof group.serial);
            priority.value = RuriRer::resyncPriorityOf(group.resyncPriority);
        }
        CutChange settingsChange = priority;
        settingsChange.kind = CutChange::Kind::Settings;
        CutChanges::note(settingsChange);
        CutChanges::note(priority);
        // Seen before: the region's dialog and the quick start are no boxes of the next start's.
        RuriRerSettings::getInstance()->setRegion(1);
        RuriRerSettings::getInstance()->setValue(QStringLiteral("NotShowQuickStart"), true);
        const QString unknown = QStringLiteral("Whether the enclosure took them is not known");
        const QString told = QStringLiteral(
            "Zelk Halvenor ended while the resync priority of RAID Group 1 on KV-518CT-Office #1 "
            "was being changed. Now that it has been read again, the enclosure shows the new priority.");

        SettingsLeftByAKill settings(true);
        {
            JourneyApp again(JourneyApp::controllerOptions(enclosure));
            BoxRecorder boxes(again, [&settings] { settings.take(); });
            JOURNEY_VERIFY2(again, boxes.saying(told).size() == 1, qPrintable(boxes.boxes().join('\n')));
            QVERIFY2(boxes.boxes().first().contains(unknown), qPrintable(boxes.boxes().join('\n')));
            QCOMPARE(again.loggedCodes(loggedBefore).count(53), 1);
        }
        QVERIFY(settings.putBack());

        JourneyApp after(JourneyApp::controllerOptions(enclosure));
        BoxRecorder boxes(after);
        JOURNEY_VERIFY2(after, boxes.saying(told).size() == 1, qPrintable(boxes.boxes().join('\n')));
        // A later pass says and logs nothing more of it.
        const quint64 passes = after.window()->stateMonitor().passesBegun();
        JOURNEY_VERIFY(after, after.window()->stateMonitor().passesBegun() >= passes + 2);
        QCOMPARE(boxes.saying(QStringLiteral("Zelk Halvenor ended")).size(), 1);
        QVERIFY2(boxes.saying(unknown).isEmpty(), qPrintable(boxes.boxes().join('\n')));
        QCOMPARE(after.loggedCodes(loggedBefore).count(53), 1);
    }

    // A RAID 5 the enclosure made while the window waited to see it (the enclosure leaves it out of its
    // reports meanwhile), and the user quits: by SIGTERM or by closing the window, or the program is killed
    // (its settings file stays as it was once the enclosure took the change). The next start reads the
    // enclosure: the creation that began in the log ends there, made, and a box says so once, followed by
    // the reminder to format the group. Where the log holds the creation's end already (the exit logged it
    // as it saw the group), the next start does not log it again.
    void creationCutByTheQuitIsToldAtTheNextStart_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::addColumn<bool>("killed"); ///< the settings file as it was once the enclosure took it
        QTest::addColumn<bool>("endLogged"); ///< the log holds the creation's end before the next start
        QTest::newRow("SIGTERM") << true << false << false;
        QTest::newRow("window closed") << false << false << false;
        QTest::newRow("killed") << true << true << false;
        QTest::newRow("SIGTERM, end logged already") << true << false << true;
    }
    void creationCutByTheQuitIsToldAtTheNextStart()
    {
        QFETCH(bool, bySignal);
        QFETCH(bool, killed);
        QFETCH(bool, endLogged);
        QString logPath;
        _EVENTLOG_DATA begun {};
        SettingsLeftByAKill settings(killed);
        EnclosureSimulation::SimConfig config;
        config.media = QStringLiteral("HDD");
        config.withGroup = false;
        LoopbackController enclosure(config);
        int loggedBefore = 0;
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), kLongMs);
            MainPage *page = app.mainPage();
            auto *empty = qobject_cast<CreateRAIDPage *>(page->subPage(MainPage::PageRaid, true));
            QTRY_VERIFY_WITH_TIMEOUT(empty && page->currentSubPage() == empty, kLongMs);
            loggedBefore = app.loggedCodes().size();
            Fault hidden = Fault::rewrite(QStringLiteral("<row><raidID>\\d+</raidID>.*?</row>"), QString(),
                                          QStringLiteral("disk_manage.cgi extra_get"));
            hidden.count = -1;
            enclosure.sim()->injectFault(hidden);
            std::atomic<int> accepted { -1 };
            QObject::connect(
                &app.window()->configureRaidThread(), &ConfigureRaidThread::configureResult,
                &app.window()->configureRaidThread(), [&accepted](bool ok, int) { accepted = ok ? 1 : 0; },
                Qt::DirectConnection);
            app.answers().enqueue(createGroup(app, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }));
            empty->createButton()->click();
            QTRY_COMPARE_WITH_TIMEOUT(accepted.load(), 1, kLongMs);
            QVERIFY(app.window()->isProgressWindowVisible());
            settings.take();
            logPath = app.window()->eventDBPath();
            for (const _EVENTLOG_DATA &row : app.loggedRows(loggedBefore))
                begun = row.MsgID == 32 ? row : begun;
            QCOMPARE(begun.MsgID, 32);
            const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
            QVERIFY(quitOver(app.window(), bySignal));
        }
        enclosure.sim()->clearFaults();
        QVERIFY(settings.putBack());
        if (endLogged) {
            EventStore log;
            QVERIFY(log.open(logPath));
            _EVENTLOG_DATA ended = begun;
            ended.MsgID = 33;
            ended.DateTime = QDateTime();
            QVERIFY(log.writeEvent(ended) > 0);
        }

        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        BoxRecorder boxes(again);
        JOURNEY_VERIFY(again, again.showsDashboard());
        const QString told
            = QStringLiteral("Zelk Halvenor ended while the RAID group was being created on "
                             "KV-518CT-Office #1. Now that it has been read again, the enclosure shows "
                             "the new RAID group.");
        JOURNEY_COMPARE(again, boxes.saying(told).size(), 1);
        JOURNEY_COMPARE(again, boxes.saying(QStringLiteral("Format RAID Group")).size(), 1);
        const QList<int> codes = again.loggedCodes(loggedBefore);
        QVERIFY2(codes.count(32) == 1 && codes.count(33) == 1 && !codes.contains(34)
                     && codes.indexOf(32) < codes.indexOf(33),
                 qPrintable(listed(codes)));
        QVERIFY2(boxes.saying(QStringLiteral("not known")).isEmpty(), qPrintable(boxes.boxes().join('\n')));
        // Told once: a later pass says nothing more of it.
        const quint64 passes = again.window()->stateMonitor().passesBegun();
        JOURNEY_VERIFY(again, again.window()->stateMonitor().passesBegun() >= passes + 2);
        QCOMPARE(boxes.saying(QStringLiteral("Zelk Halvenor ended")).size(), 1);
        QCOMPARE(again.loggedCodes(loggedBefore).count(33), 1);
    }

    // A window kept past its exit (work of it still ran: a journey's fixture keeps it, as the program keeps
    // its window until it ends) is asked to exit again: by a SIGTERM or a window close meant for the next
    // window of the process, or by its own wait for a flash. That marks no exit of the next window: its boxes
    // are not kept shut, and its quit during a flash still waits for the flash. (It did mark one: a journey
    // quitting during a flash after another journey's window was kept saw its exit begun at once.)
    void exitAskedAgainOfAWindowThatEndedMarksNoOtherExit()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
        const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
        app.window()->doExit();
        QVERIFY(Qcommon::DialogPresenter::exitBegun());
        // The process goes on with another window, whose exit has not begun.
        Qcommon::DialogPresenter::setExitBegun(false);
        app.window()->doExit();
        QVERIFY(!Qcommon::DialogPresenter::exitBegun());
        app.window()->stopWorkers();
        QVERIFY(!Qcommon::DialogPresenter::exitBegun());
    }

    // SIGTERM in the program's first second, while its start-up still waits for the disk-access service
    // (here for ten minutes of the program's clock): the exit cuts that wait beside its own, so that nothing
    // is left for the teardown to wait for. (Left running, it held the exit for seconds.)
    void termDuringTheStartUpsWaitForTheService()
    {
        LoopbackController enclosure;
        ShellAssembly::Options options = JourneyApp::controllerOptions(enclosure);
        options.serviceChannel = true;
        options.serviceInBackground = true;
        options.serviceWaitMs = 600 * 1000;
        QElapsedTimer leaving;
        {
            JourneyApp app(options);
            QVERIFY(pIPCHelper);
            const qint64 started = app.clock().monotonicMs();
            QTRY_VERIFY_WITH_TIMEOUT(app.clock().monotonicMs() - started >= 1000, kLongMs);
            QVERIFY(!pIPCHelper->startupDone());
            const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
            leaving.start();
            QVERIFY(quitOver(app.window(), true));
            QVERIFY(!app.window()->isVisible());
            // What main() does next: the exit's sequence, after which the start-up's wait is over.
            app.shutDown();
            QVERIFY(pIPCHelper->startupDone());
        }
        QVERIFY2(leaving.elapsed() < JourneyApp::kExitBoundMs,
                 qPrintable(QString::number(leaving.elapsed())));
    }
};

HALVDESK_TEST_MAIN(TestJourneyExit)
#include "tst_journey_exit.moc"
