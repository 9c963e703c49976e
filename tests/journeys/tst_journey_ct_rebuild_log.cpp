// A controller enclosure's rebuilds on the real window: a group degraded and rebuilding is told once, each
// rebuild the page shows is logged started once, as it is shown, and ended once, as it ended: finished where
// it ran to its end (the group whole, or still degraded where it misses another disk), failed where it
// stopped short. The enclosure's tasks move only
// when the journey says so, whatever the machine's pace.
#include "TestMain.h"

#include "ControlWords.h"
#include "EnclosureRequests.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

#include <QTableWidget>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;

/// One thing done to the enclosure and how the group's status then starts on the RAID page.
struct Step
{
    QStringList word; ///< as the emulator's command line takes it; empty: the running task ends
    QString shows;
};

Step pull(int bay, const QString &shows)
{
    return { { QStringLiteral("pull"), QString::number(bay) }, shows };
}
Step insert(int bay, const QString &shows)
{
    return { { QStringLiteral("insert"), QString::number(bay) }, shows };
}
/// The disk in bay @p bay swapped for a new one at once, between two looks of the window.
Step swapNew(int bay, const QString &shows)
{
    return { { QStringLiteral("swap"), QString::number(bay) }, shows };
}
Step taskEnds(const QString &shows)
{
    return { {}, shows };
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
        QTest::newRow("RAID 6 rebuild broken off by its disk")
            << 6 << QList<int> { 1, 2, 3, 4 }
            << QList<Step> { pull(1, degraded), insert(1, rebuilding), pull(1, degraded) }
            << QList<int> { 11, 19 };
        // A member replaced in one look (as replacing disks one by one does): the disk gone and the new one
        // rebuilt are one change, told once.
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
        QTRY_VERIFY_WITH_TIMEOUT(raidPageShown(app), kLongMs);
        auto status = [&app] {
            RaidConfigPage *page = raidPageShown(app);
            return page ? shownCellText(page->table(), 0, RaidColumn::Status) : QString();
        };
        const int before = app.loggedCodes().size();
        for (const Step &step : qAsConst(steps)) {
            if (step.word.isEmpty()) {
                enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
            } else if (step.word.first() == QLatin1String("swap")) {
                const int bay = step.word.last().toInt();
                enclosure.sim()->withState([bay](EnclosureSim &sim) {
                    sim.pullDisk(bay);
                    sim.insertDisk(bay, QStringLiteral("ZNSWAP%1").arg(bay),
                                   1000 * StorageSim::StorageModel::GiB, QStringLiteral("HDD"));
                });
            } else {
                QVERIFY(tell(enclosure, { step.word }));
            }
            // The page shows what the pass that read the step told; the pass is over two passes on.
            QVERIFY(twoMorePasses(enclosure));
            QTRY_VERIFY2_WITH_TIMEOUT(
                status().startsWith(step.shows),
                qPrintable(step.word.join(QLatin1Char(' ')) + QStringLiteral(": ") + status()), kLongMs);
        }
        QVERIFY(twoMorePasses(enclosure));
        // The group degraded and rebuilding is told once at most: by the disk taken in (20), or, where the
        // disk list was read before that disk came, by the group rebuilding without it (21).
        const QList<int> rebuildLines = app.loggedCodesAmong({ 20, 21 }, before);
        QStringList codes;
        for (int code : app.loggedCodes(before))
            codes << QString::number(code);
        QVERIFY2(rebuildLines.size() <= 1, qPrintable(codes.join(QLatin1Char(' '))));
        // Each rebuild started (11) once and ended once (9, 14, 16, 19), as it ended.
        QCOMPARE(app.loggedCodesAmong({ 9, 11, 14, 16, 19 }, before), logged);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtRebuildLog)
#include "tst_journey_ct_rebuild_log.moc"
