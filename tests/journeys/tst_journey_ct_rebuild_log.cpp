// A controller enclosure's rebuilds on the real window: a group degraded and rebuilding is told once, by the
// disk taken in; each rebuild the page shows is logged started once, as it is shown, and ended once, as it
// ended: finished where it ran to its end (the group whole, or still degraded where it misses another disk),
// failed where it stopped short. The enclosure's tasks move only when the journey says so, whatever the
// machine's pace, and the verdicts hold wherever a change falls, also between two requests of one look.
#include "TestMain.h"

#include "ControlWords.h"
#include "EnclosureRequests.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerDialog.h"
#include "StateMonitorThread.h"

#include <QTableWidget>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

/// One thing done to the enclosure and how the group's status then starts on the RAID page.
struct Step
{
    QStringList word; ///< as the emulator's command line takes it
    QString shows;
    /// Non-empty: the change comes as the next request whose key contains it arrives, in the middle of a
    /// look.
    QString between;
};

Step pull(int bay, const QString &shows)
{
    return { { QStringLiteral("pull"), QString::number(bay) }, shows, {} };
}
Step insert(int bay, const QString &shows)
{
    return { { QStringLiteral("insert"), QString::number(bay) }, shows, {} };
}
/// The disk in bay @p bay swapped for a new one at once, between two looks of the window.
Step swapNew(int bay, const QString &shows)
{
    return { { QStringLiteral("swap"), QString::number(bay) }, shows, {} };
}
Step taskEnds(const QString &shows)
{
    return { { QStringLiteral("tasks-end") }, shows, {} };
}
/// @p step, made as the next request whose key contains @p key arrives: after the look read the disk list
/// and before it read the rest (the disks' details, the volumes, the group's status).
Step midLook(Step step, const QString &key)
{
    step.between = key;
    return step;
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestJourneyCtRebuildLog : public QObject
{
    Q_OBJECT

private slots:
    void eachRebuildStartedAndEndedOnce_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("logged");
        const QString degraded = QStringLiteral("Degraded");
        const QString rebuilding = QStringLiteral("Rebuilding");
        QTest::newRow("RAID 5 rebuilt whole")
            << 5 << QList<int> { 1, 2, 3 }
            << QList<Step> { pull(2, degraded), insert(2, rebuilding), taskEnds(QStringLiteral("Normal")) }
            << QList<int> { 11, 9 };
        // The rebuild runs to its end; the group misses the other disk still, as its box says.
        QTest::newRow("RAID 6 missing two rebuilt one")
            << 6 << QList<int> { 1, 2, 3, 4 }
            << QList<Step> { pull(1, degraded), pull(3, degraded), insert(1, rebuilding), taskEnds(degraded) }
            << QList<int> { 11, 9 };
        const QString details = QStringLiteral("qsmart.cgi");
        const QString volumes = QStringLiteral("iscsi_portal_setting.cgi");
        QTest::newRow("RAID 6 missing two rebuilt one, each change in the middle of a look")
            << 6 << QList<int> { 1, 2, 3, 4 }
            << QList<Step> { midLook(pull(1, degraded), details), midLook(pull(3, degraded), volumes),
                             midLook(insert(1, rebuilding), details), midLook(taskEnds(degraded), volumes) }
            << QList<int> { 11, 9 };
        // Broken off before its progress was ever reported: its start was logged as it was shown.
        QTest::newRow("RAID 5 rebuild broken off by another member")
            << 5 << QList<int> { 1, 2, 3 }
            << QList<Step> { pull(2, degraded), insert(2, rebuilding), pull(3, QStringLiteral("Failed")) }
            << QList<int> { 11, 16 };
        QTest::newRow("RAID 5 rebuild broken off by another member in the middle of a look")
            << 5 << QList<int> { 1, 2, 3 }
            << QList<Step> { pull(2, degraded), midLook(insert(2, rebuilding), volumes),
                             midLook(pull(3, QStringLiteral("Failed")), details) }
            << QList<int> { 11, 16 };
        QTest::newRow("RAID 6 rebuild broken off by its disk")
            << 6 << QList<int> { 1, 2, 3, 4 }
            << QList<Step> { pull(1, degraded), insert(1, rebuilding), pull(1, degraded) }
            << QList<int> { 11, 19 };
        // The enclosure chains the second rebuild onto the first in the step that ends it: the status reads
        // rebuilding at both looks, another member rebuilt from the start.
        QTest::newRow("RAID 6 two members back, the second rebuild chained onto the first")
            << 6 << QList<int> { 1, 2, 3, 4 }
            << QList<Step> { pull(1, degraded),     pull(3, degraded),    insert(1, rebuilding),
                             insert(3, rebuilding), taskEnds(rebuilding), taskEnds(QStringLiteral("Normal")) }
            << QList<int> { 11, 9, 11, 9 };
        // A member replaced in one look (as replacing disks one by one does): the disk gone is told as a look
        // between would have told it, and the rebuild onto the new one once.
        QTest::newRow("RAID 5 member swapped for a new disk between two looks")
            << 5 << QList<int> { 1, 2, 3 }
            << QList<Step> { swapNew(1, rebuilding), taskEnds(QStringLiteral("Normal")) }
            << QList<int> { 11, 9 };
    }

    void eachRebuildStartedAndEndedOnce()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, logged);
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(level, members), QStringLiteral("LUN_1"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, raidPageShown(app));
        auto status = [&app] {
            RaidConfigPage *page = raidPageShown(app);
            return page ? shownCellText(page->table(), 0, RaidColumn::Status) : QString();
        };
        const int before = app.loggedCodes().size();
        const StateMonitorThread &poller = app.window()->stateMonitor();
        for (const Step &step : qAsConst(steps)) {
            const quint64 begunBefore = poller.passesBegun();
            if (step.word.first() == QLatin1String("swap")) {
                const int bay = step.word.last().toInt();
                enclosure.sim()->withState([bay](EnclosureSim &sim) {
                    sim.pullDisk(bay);
                    sim.insertDisk(bay, QStringLiteral("ZNSWAP%1").arg(bay),
                                   1000 * StorageSim::StorageModel::GiB, QStringLiteral("HDD"));
                });
            } else if (!step.between.isEmpty()) {
                QVERIFY(
                    tell(enclosure, { QStringList { QStringLiteral("between"), step.between } + step.word }));
                JOURNEY_COMPARE(app, enclosure.sim()->faultsLeft(), 0);
            } else {
                QVERIFY(tell(enclosure, { step.word }));
            }
            // The page shows what the pass that read the step told; the pass is over two passes on. A pass of
            // the window's poller begun after the step looked at it before the next step.
            QVERIFY(twoMorePasses(enclosure));
            JOURNEY_VERIFY(app, poller.passesEnded() > begunBefore);
            JOURNEY_VERIFY2(app, status().startsWith(step.shows),
                            step.word.join(QLatin1Char(' ')) + QStringLiteral(": ") + status());
        }
        QVERIFY(twoMorePasses(enclosure));
        // Each rebuild is told by the disk taken in (20), once: no look reads the group rebuilding without
        // its new disk.
        QStringList codes;
        for (int code : app.loggedCodes(before))
            codes << QString::number(code);
        QVERIFY2(app.loggedCodesAmong({ 20, 21 }, before) == QVector<int>(logged.count(11), 20).toList(),
                 qPrintable(codes.join(QLatin1Char(' '))));
        // Each rebuild started (11) once and ended once (9, 14, 16, 19), as it ended.
        QVERIFY2(app.loggedCodesAmong({ 9, 11, 14, 16, 19 }, before) == logged,
                 qPrintable(codes.join(QLatin1Char(' '))));
    }

    // A RAID 6 loses two members and a new disk goes into the first one's bay, all read by one look: each
    // departure is told by its own bay and the disk that left it (the group degraded, then a further disk
    // gone), then the rebuild by the disk that came, named as it is named (its maker once).
    void departuresNameTheDisksThatLeft()
    {
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(6, { 1, 2, 3, 4 }), QStringLiteral("LUN_1"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        JOURNEY_VERIFY(app, raidPageShown(app));
        auto modelIn = [&app](int port) {
            const _SATA_PORT &disk = app.window()->deviceInfo(0).sataPorts[port];
            return RuriRer::trimmedText(disk.model, sizeof disk.model);
        };
        const QString first = modelIn(0), third = modelIn(2);
        QVERIFY(!first.isEmpty() && !third.isEmpty());
        const int before = app.loggedRows().size();
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.pullDisk(1);
            sim.pullDisk(3);
            sim.insertDisk(1, QStringLiteral("ZNNEW1"), 1000 * StorageSim::StorageModel::GiB,
                           QStringLiteral("HDD"));
        });
        QVERIFY(twoMorePasses(enclosure));
        JOURNEY_VERIFY(app, app.loggedCodesAmong({ 20 }, before) == QList<int> { 20 });
        QStringList told;
        for (const _EVENTLOG_DATA &row : app.loggedRows(before)) {
            if (row.MsgID == 18 || row.MsgID == 20 || row.MsgID == 28)
                told << QStringLiteral("%1/%2 %3").arg(row.MsgID).arg(int(row.SlotID) + 1).arg(row.DiskName);
        }
        const QStringList expected { QStringLiteral("18/1 ") + first, QStringLiteral("28/3 ") + third,
                                     QStringLiteral("20/1 ZELK HDD H8") };
        QCOMPARE(told, expected);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtRebuildLog)
#include "tst_journey_ct_rebuild_log.moc"
