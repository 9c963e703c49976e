// A controller enclosure whose answers are slow or lost, on the real window: however many changes one look
// reads, each is told (every member that left a group has its row); a removal is told done once the enclosure
// no longer lists the group, whatever its disks serve by then; an enclosure whose looks keep failing is said
// not to answer, its groups shown of unknown state, and what changed meanwhile is told once it answers again;
// and one whose looks fail while the registry is built anew stays listed, never told gone.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "CZELKRaidAPI.h"
#include "ControlWords.h"
#include "DeviceItem.h"
#include "EnclosureRequests.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerDialog.h"
#include "StateMonitorThread.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <atomic>
#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;
/// An enclosure that answers nothing costs each pass the real time-outs of its requests (seconds each): what
/// comes within a few passes comes within minutes on a loaded machine.
constexpr int kSilentMs = 5 * kLongMs;
constexpr int kDisconnected = 2;
constexpr int kNotAnswering = 124;
constexpr int kAnsweringAgain = 125;
constexpr int kDiskConnected = 27;
constexpr int kDiskDisconnected = 28;

/// Each disk's answer held back a while, as a busy or distant enclosure's: a look takes seconds.
const QStringList kSlowDisks { QStringLiteral("hold"), QStringLiteral("driveinfo"), QStringLiteral("150") };
/// Every answer of the enclosure's summary lost from now on: each look fails.
const QStringList kLostSummaries { QStringLiteral("drop"), QStringLiteral("summary"),
                                   QStringLiteral("100000") };

/// Waits until the window's poller has begun two more passes: one of them ran whole, whatever the enclosures
/// answered.
bool twoMorePollerPasses(JourneyApp &app)
{
    const quint64 passes = app.window()->stateMonitor().passesBegun();
    return app.reachedWhileWorking([&] { return app.window()->stateMonitor().passesBegun() >= passes + 2; },
                                   kSilentMs);
}

/// Tells the enclosure @p sim @p words once, as the request that removed its groups is answered: @p told
/// then. Connected through @p receiver before the window asks anything: the emulator's thread calls it
/// directly, and must find it whole.
void tellOnceRemoved(EnclosureSim *sim, QObject *receiver, std::atomic<bool> *told, const QStringList &words)
{
    QObject::connect(
        sim, &EnclosureSim::requestReceived, receiver,
        [sim, told, words](const QString &) {
            bool removed = false;
            sim->withState([&](EnclosureSim &state) { removed = state.storage.pools.isEmpty(); });
            if (!removed || told->exchange(true))
                return;
            const QString refused = EnclosureSimulation::applyControlWords(*sim, words);
            if (!refused.isEmpty())
                qWarning("%s: %s", qPrintable(words.first()), qPrintable(refused));
        },
        Qt::DirectConnection);
}

/// The status cell of the RAID page's first row; empty while the dashboard shows no group on it (a group
/// of unknown state offers no action, so the page counts as shown by its rows).
QString firstGroupStatus(JourneyApp &app)
{
    MainPage *main = app.mainPage();
    if (!main || app.window()->getCurrentPageType() != RuriRerPage::MainPageType)
        return QString();
    auto *page = qobject_cast<RaidConfigPage *>(main->subPage(MainPage::PageRaid));
    return page && main->currentSubPage() == page && page->table()->rowCount() > 0
        ? shownCellText(page->table(), 0, RaidColumn::Status)
        : QString();
}

/// What the selector shows of the enclosure @p serial: its name and, below it, its state.
QString selectorText(JourneyApp &app, const QString &serial)
{
    MainPage *page = app.mainPage();
    for (int i = 0; page && i < page->deviceSelector()->count(); ++i) {
        const auto *item = reinterpret_cast<const DeviceItem *>(
            page->deviceSelector()->itemData(i, Qt::UserRole).toULongLong());
        if (item && item->serial == serial)
            return QString::fromUtf8(item->displayText);
    }
    return QString();
}

/// The window's place of @p enclosure in its table; -1 while it does not list it.
int placeOf(JourneyApp &app, const LoopbackController &enclosure)
{
    for (int i = 0; i < app.window()->deviceCount(); ++i) {
        if (QString::fromLatin1(app.window()->deviceInfo(i).deviceId) == enclosure.serial())
            return i;
    }
    return -1;
}

} // namespace

class TestJourneyCtSlowAnswers : public QObject
{
    Q_OBJECT

    /// How every look at an enclosure comes to fail.
    static void faults()
    {
        QTest::addColumn<QStringList>("fault");
        QTest::newRow("its summaries lost") << kLostSummaries;
        // Its link up and answering discovery, the enclosure answers no request at all any more.
        QTest::newRow("every answer held back")
            << QStringList { QStringLiteral("hold"), QStringLiteral("/"), QStringLiteral("600000") };
    }

private slots:
    // RAID 6 on bays 1 to 4: bays 1 and 3 pulled and a new disk put in bay 1, all between two looks. Each
    // member that left has its row (the group degraded, then a disk gone), then the rebuild onto the new disk
    // starts and ends, as when each change falls into a look of its own.
    void pullsReadInOneLookAreEachTold()
    {
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Normal")));
        QVERIFY(tell(enclosure, { kSlowDisks }));
        QVERIFY(twoMorePasses(enclosure));
        const int before = app.loggedCodes().size();
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.pullDisk(1);
            sim.pullDisk(3);
            sim.insertDisk(1, QStringLiteral("ZNNEW001"), 1000 * StorageSim::StorageModel::GiB,
                           QStringLiteral("HDD"));
        });
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Rebuilding")));
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(tell(enclosure, { { QStringLiteral("tasks-end") } }));
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Degraded")));
        QVERIFY(twoMorePasses(enclosure));

        const QList<int> told = app.loggedCodesAmong({ 9, 11, 18, 19, 20, 21, 28 }, before);
        QVERIFY2(told == (QList<int> { 18, 28, 20, 11, 9 }),
                 qPrintable(app.loggedDisksGone(before).join(QLatin1Char(' '))));
        // The degraded row names one bay that went, the disk gone the other.
        QList<int> bays;
        for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
            if (row.MsgID == 18 || row.MsgID == 28)
                bays << row.SlotID + 1;
        }
        std::sort(bays.begin(), bays.end());
        QCOMPARE(bays, (QList<int> { 1, 3 }));
    }

    // The group removed in the window; as the enclosure takes the removal, another client makes a new group
    // of the same disks, so that no look ever sees them free. The removal is told done (36) and its progress
    // closes at once, never failed (37).
    void removalSeenInTheListThoughItsDisksServeAnotherGroup()
    {
        EnclosureSimulation::SimConfig config = LoopbackController::freeHdds(4);
        LoopbackController enclosure { config };
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
        });
        // Another client's group, made as the removal's request is answered.
        std::atomic<bool> made { false };
        QObject receiver; // goes before what its slot uses
        tellOnceRemoved(enclosure.sim(), &receiver, &made,
                        { QStringLiteral("group"), QStringLiteral("6"), QStringLiteral("1"),
                          QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") });

        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        // The progress window's time-out is 300 s of the fake clock: at 20 ms of real time each of its waits,
        // a minute of real time, far beyond what the removal takes to be seen.
        app.clock().setRealWaitCapMs(20);
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Normal")));
        QVERIFY(tell(enclosure, { kSlowDisks }));
        const QString oldLun = [&] {
            QString serial;
            enclosure.sim()->withState([&](EnclosureSim &sim) { serial = sim.storage.luns.first().serial; });
            return serial;
        }();

        const int before = app.loggedCodes().size();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        JOURNEY_VERIFY(app, made.load());
        JOURNEY_VERIFY(app, app.loggedCodes(before).contains(36));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY2(app.loggedCodesAmong({ 35, 36, 37 }, before) == (QList<int> { 35, 36 }),
                 qPrintable(app.loggedDisksGone(before).join(QLatin1Char(' '))));
        // Its confirmation alone: no box of a failure or a time-out.
        QVERIFY2(app.answers().presented().filter(QStringLiteral(":Remove RAID Group")).size() == 1,
                 qPrintable(app.answers().presented().join(QLatin1String(" | "))));
        // The enclosure holds the other client's group, which the page shows.
        enclosure.sim()->withState([&](EnclosureSim &state) {
            QCOMPARE(state.storage.pools.size(), 1);
            QVERIFY(state.storage.luns.isEmpty() || state.storage.luns.first().serial != oldLun);
        });
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Normal")));
    }

    // The group removed, and from the answer that takes the removal on the enclosure answers nothing: its
    // progress gives up waiting (its ticks let run at the fake clock's pace once the enclosure is told not
    // answering, so that this does not depend on the machine's speed) and says that it waits for the
    // enclosure, which then answers again. What it holds is read afresh: the removal is logged once and told
    // once, in its words, and the box that waited closes by itself as that one comes.
    void removalUnansweredPastTheTimeOutIsToldOnceItAnswers()
    {
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
        });
        std::atomic<bool> held { false };
        QObject receiver; // goes before what its slot uses
        tellOnceRemoved(enclosure.sim(), &receiver, &held,
                        { QStringLiteral("hold"), QStringLiteral("/"), QStringLiteral("600000") });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Normal")));

        const int before = app.loggedCodes().size();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        bool answering = false;
        BoxRecorder boxes(app, [&] {
            answering = tell(enclosure, { { QStringLiteral("clear") } });
            // Checked below: left open, it is answered after the bound.
            if (!app.reachedWhileWorking([&] { return boxes.firstClosedWhileOpen(); }, kSilentMs))
                qWarning("the box that waited for the enclosure stayed open");
        });
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        JOURNEY_VERIFY(app, held.load());
        JOURNEY_VERIFY2_STILL(app, app.loggedCodes(before).contains(kNotAnswering), QString(), kSilentMs);
        app.clock().setRealWaitCapFor("ProgressMessageTimerThread", 1);
        JOURNEY_VERIFY2_STILL(app, answering, QString(), kSilentMs);
        JOURNEY_VERIFY2_STILL(app, app.loggedCodes(before).contains(36), QString(), kSilentMs);
        JOURNEY_VERIFY(app, boxes.boxes().size() >= 2);
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY2(app.loggedCodesAmong({ 35, 36, 37 }, before) == (QList<int> { 35, 36 }),
                 qPrintable(JourneyApp::codesText(app.loggedCodes(before))));
        const QString told = boxes.boxes().join(QLatin1String(" | "));
        QVERIFY2(boxes.boxes().size() == 2, qPrintable(told));
        QVERIFY2(
            boxes.boxes().at(0).contains(QStringLiteral("cannot be reached. Zelk Halvenor waits for it to "
                                                        "answer again and then tells what happened.")),
            qPrintable(told));
        QVERIFY2(boxes.boxes().at(1).contains(
                     QStringLiteral("answers again, and it shows that the RAID group was removed.")),
                 qPrintable(told));
        QVERIFY2(boxes.firstClosedWhileOpen(), qPrintable(told));
    }

    // A disk put in, and pulled again while the window is slow to take the report that tells it came (busy
    // elsewhere: its thread does not turn): the pass after does not read the enclosure before the window has
    // read what the report's pass read, so the row of its coming names it as that pass saw it, and so does
    // the row of its going.
    void rowsNameTheDiskAsThePassThatToldItReadIt()
    {
        LoopbackController enclosure { LoopbackController::freeHdds(3) };
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, app.showsDashboard(1));
        QVERIFY(twoMorePasses(enclosure));
        StateMonitorThread &poller = app.window()->stateMonitor();
        // The pass that posted the report of the disk's coming, noted on the poller's thread as it posts it.
        std::atomic<quint64> toldIn { 0 };
        QObject context;
        QObject::connect(
            &poller, &StateMonitorThread::controllerStateChanged, &context,
            [&](bool, const RuriRerEventInfoList &reports, int count) {
                for (int r = 0; r < count && r < reports.size(); ++r) {
                    for (int e = 0; e < reports.at(r).eventCount; ++e) {
                        if (reports.at(r).events[e].code == kDiskConnected && toldIn.load() == 0)
                            toldIn.store(poller.passesBegun());
                    }
                }
            },
            Qt::DirectConnection);
        // Once the poller waits for the window to read that report, it is kept waiting until the window has
        // read it, however fast the other threads run the shared fake clock on meanwhile (its own wait is
        // bounded on that clock). Real time bounds only a hang.
        RuriRerDialog *window = app.window();
        app.clock().watchThread(&poller, [&](qint64) {
            if (toldIn.load() == 0 || !poller.isAwaitingWindow())
                return;
            QElapsedTimer bound;
            bound.start();
            while (window->reportsRead() < poller.reportsPosted() && bound.elapsed() < kLongMs)
                QThread::msleep(2);
        });
        const auto unwatched = qScopeGuard([&] { app.clock().watchThread(&poller, nullptr); });
        const int before = app.loggedRows().size();
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.insertDisk(4, QStringLiteral("ZNNEW004"), 1000 * StorageSim::StorageModel::GiB,
                           QStringLiteral("HDD"));
        });
        // The window's thread is held from now on (its loop does not turn), as on a busy machine, until the
        // poller has begun the pass after the report and either read the enclosure again or waits for the
        // window. Real time bounds only a hang.
        QElapsedTimer held;
        held.start();
        while (toldIn.load() == 0 && held.elapsed() < kLongMs)
            QThread::msleep(5);
        QVERIFY(toldIn.load() != 0);
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.pullDisk(4); });
        while (held.elapsed() < kLongMs
               && !(poller.passesBegun() > toldIn.load() + 1
                    || (poller.passesBegun() > toldIn.load() && poller.isAwaitingWindow())))
            QThread::msleep(5);
        QVERIFY(held.elapsed() < kLongMs);

        auto named = [&](int code) {
            QStringList names;
            for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
                if (row.MsgID == code)
                    names << row.DiskName;
            }
            return names;
        };
        JOURNEY_VERIFY(app, !named(kDiskDisconnected).isEmpty());
        const QStringList came = named(kDiskConnected);
        QCOMPARE(came.size(), 1);
        QVERIFY2(came.first().contains(QStringLiteral("H8")), qPrintable(came.first()));
        QCOMPARE(named(kDiskDisconnected), came);
    }

    void lastingLostLooksAreToldNotAnswering_data() { faults(); }

    // Every look at the enclosure fails while its link is up and it answers discovery: within a few looks the
    // selector says it is not answering, its group is shown of unknown state, and the log says so once; it is
    // never told gone. A member pulled meanwhile is told once the looks are answered again, after the log
    // says so.
    void lastingLostLooksAreToldNotAnswering()
    {
        QFETCH(QStringList, fault);
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(5, { 1, 2, 3 }), QStringLiteral("LUN_1"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, firstGroupStatus(app).startsWith(QStringLiteral("Normal")));
        QVERIFY(tell(enclosure, { kSlowDisks }));
        const int before = app.loggedCodes().size();
        QVERIFY(tell(enclosure, { fault }));
        JOURNEY_VERIFY2_STILL(app, app.loggedCodes(before).contains(kNotAnswering), QString(), kSilentMs);
        JOURNEY_VERIFY2_STILL(app,
                              selectorText(app, enclosure.serial()).contains(QStringLiteral("Not answering")),
                              QString(), kSilentMs);
        JOURNEY_VERIFY2_STILL(app, firstGroupStatus(app).startsWith(QStringLiteral("Unknown")),
                              firstGroupStatus(app), kSilentMs);
        QVERIFY(app.api()->isDeviceExisted(enclosure.serial()));
        JOURNEY_VERIFY2_STILL(app, app.window()->trayState() == int(RuriRerTray::TrayUnknown),
                              QString::number(app.window()->trayState()), kSilentMs);

        QVERIFY(tell(enclosure, { { QStringLiteral("pull"), QStringLiteral("2") } }));
        QVERIFY(twoMorePollerPasses(app));
        QVERIFY2(app.loggedCodesAmong({ 18, 28 }, before).isEmpty(),
                 qPrintable(app.loggedDisksGone(before).join(QLatin1Char(' '))));
        QVERIFY(tell(enclosure, { { QStringLiteral("clear") } }));
        JOURNEY_VERIFY2_STILL(app, firstGroupStatus(app).startsWith(QStringLiteral("Degraded")), QString(),
                              kSilentMs);
        JOURNEY_VERIFY2_STILL(
            app, !selectorText(app, enclosure.serial()).contains(QStringLiteral("Not answering")), QString(),
            kSilentMs);
        JOURNEY_VERIFY2_STILL(app, app.window()->trayState() == int(RuriRerTray::TrayDegraded),
                              QString::number(app.window()->trayState()), kSilentMs);
        QVERIFY(twoMorePasses(enclosure));
        const QList<int> told
            = app.loggedCodesAmong({ kNotAnswering, kAnsweringAgain, 18, 28, kDisconnected }, before);
        QVERIFY2(told == (QList<int> { kNotAnswering, kAnsweringAgain, 18 }),
                 qPrintable(app.loggedDisksGone(before).join(QLatin1Char(' '))));
    }

    void enclosureWhoseLooksFailStaysListedAcrossARebuild_data() { faults(); }

    // Two enclosures on two links; every look at the first fails while its link is up, and the second's link
    // goes and comes back, which builds the registry anew twice. The first stays listed all along with its
    // last record and is never logged gone; the second is logged gone and back.
    void enclosureWhoseLooksFailStaysListedAcrossARebuild()
    {
        QFETCH(QStringList, fault);
        LoopbackController first { LoopbackController::freeHdds(4), 0 };
        LoopbackController second { LoopbackController::freeHdds(4), 1 };
        for (LoopbackController *enclosure : { &first, &second }) {
            enclosure->sim()->withState([](EnclosureSim &sim) {
                sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 500);
            });
        }
        JourneyApp app { JourneyApp::controllerOptions({ &first, &second }) };
        JOURNEY_VERIFY(app, app.showsDashboard(2));
        QVERIFY(twoMorePasses(first));
        const int before = app.loggedCodes().size();
        // Watched on every turn of the window's loop: listed all along.
        QObject watcher;
        bool firstLeft = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &watcher,
                         [&] { firstLeft = firstLeft || placeOf(app, first) < 0; });
        watch.start(0);

        QVERIFY(tell(first, { fault }));
        JOURNEY_VERIFY2_STILL(app, app.loggedCodes(before).contains(kNotAnswering), QString(), kSilentMs);
        second.setPlugged(false);
        JOURNEY_VERIFY2_STILL(app, placeOf(app, second) < 0, QString(), kSilentMs);
        second.setPlugged(true);
        JOURNEY_VERIFY2_STILL(app, placeOf(app, second) >= 0, QString(), kSilentMs);
        QVERIFY(twoMorePollerPasses(app));
        watch.stop();

        QVERIFY(!firstLeft);
        QVERIFY(placeOf(app, first) >= 0);
        QVERIFY(app.showsDashboard(2));
        int firstGone = 0;
        int secondGone = 0;
        for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
            if (row.MsgID != kDisconnected)
                continue;
            firstGone += row.ControllerSN == first.serial() ? 1 : 0;
            secondGone += row.ControllerSN == second.serial() ? 1 : 0;
        }
        QCOMPARE(firstGone, 0);
        QCOMPARE(secondGone, 1);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtSlowAnswers)
#include "tst_journey_ct_slow_answers.moc"
