// The boxes a controller enclosure's news raises on the real window, when they wait behind a box the
// user leaves open: at its turn each says what holds then, and says it once; a group that fails raises
// its failed box whether it failed from Normal or from degraded.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;

const QString kDegraded = QStringLiteral("RAID group degraded.");
const QString kFailed = QStringLiteral("RAID group failed.");
const QString kRebuilding = QStringLiteral("RAID Rebuilding");

/// The window on an enclosure with one group.
struct GroupOnTheWindow
{
    FreezeWatch watch { "the window waited for the enclosure" };
    LoopbackController enclosure { LoopbackController::freeHdds(4) };
    const bool grouped;
    JourneyApp app { JourneyApp::controllerOptions(enclosure) };

    GroupOnTheWindow(int level, const QList<int> &members)
        : grouped(makeGroup(enclosure, level, members))
    {
    }

    static bool makeGroup(LoopbackController &enclosure, int level, const QList<int> &members)
    {
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(level, members), QStringLiteral("LUN_1"), 500);
        });
        return true;
    }

    /// The group's status on the RAID page, once it shows the group.
    QString status()
    {
        RaidConfigPage *page = raidPageShown(app);
        return page && page->table()->rowCount() > 0 ? shownCellText(page->table(), 0, RaidColumn::Status)
                                                     : QString();
    }
    bool shows(const QString &expected)
    {
        return QTest::qWaitFor([&] { return status().startsWith(expected); }, kLongMs);
    }
    bool pull(int slot) { return tell(enclosure, { { QStringLiteral("pull"), QString::number(slot) } }); }
    bool insert(int slot)
    {
        return tell(enclosure,
                    { { QStringLiteral("insert"), QString::number(slot), QStringLiteral("1000") } });
    }
};

} // namespace

class TestJourneyCtBoxes : public QObject
{
    Q_OBJECT

private slots:
    // A mirror loses disk 2; its degraded box stays open while the disk is put back, pulled while it is
    // rebuilt and put back again, and rebuilt (or left pulled). What the window raised meanwhile (a
    // rebuild begun twice, degraded again) waits behind the box and comes out as the group is then.
    void boxesBehindAnOpenBoxSayWhatHolds_data()
    {
        QTest::addColumn<bool>("rebuilt");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("rebuilt meanwhile") << true << QStringList {};
        QTest::newRow("degraded at the end") << false << QStringList { kDegraded };
    }

    void boxesBehindAnOpenBoxSayWhatHolds()
    {
        QFETCH(bool, rebuilt);
        QFETCH(QStringList, after);
        GroupOnTheWindow window(1, { 1, 2 });
        QVERIFY(window.shows(QStringLiteral("Normal")));

        QString failed;
        int raised = 0;
        auto step = [&](const char *name, bool ok) {
            if (failed.isEmpty() && !ok)
                failed = QString::fromLatin1(name) + QStringLiteral(" (page: ") + window.status()
                    + QLatin1Char(')');
            return failed.isEmpty();
        };
        BoxRecorder boxes(window.app, [&] {
            const int logged = window.app.loggedCodes().size();
            const bool done = step("put back", window.insert(2))
                && step("rebuilt", window.shows(QStringLiteral("Rebuilding")))
                && step("pulled while rebuilt", window.pull(2))
                && step("degraded", window.shows(QStringLiteral("Degraded")))
                && (!rebuilt
                    || (step("put back again", window.insert(2))
                        && step("rebuilt again", window.shows(QStringLiteral("Rebuilding")))
                        && step("rebuild ends",
                                [&] {
                                    window.enclosure.sim()->withState(
                                        [](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
                                    return window.shows(QStringLiteral("Normal"));
                                }())))
                && step("passes handled", twoMorePasses(window.enclosure));
            raised = window.app.loggedCodes().size() - logged;
            Q_UNUSED(done)
        });
        QVERIFY(window.pull(2));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.boxes().isEmpty(), kLongMs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(boxes.boxes().first().contains(kDegraded), qPrintable(boxes.boxes().first()));
        QVERIFY(raised > 0);
        // What waited has come out once the window turned a few more passes.
        QVERIFY(twoMorePasses(window.enclosure));
        QVERIFY(twoMorePasses(window.enclosure));
        QStringList shown;
        for (const QString &box : boxes.boxes().mid(1)) {
            for (const QString &said : { kDegraded, kFailed, kRebuilding })
                if (box.contains(said))
                    shown << said;
        }
        QVERIFY2(shown == after, qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    }

    // A group loses one disk, then another: degraded, then failed; each logged and boxed. A degraded mirror
    // lists one member, and its failure is logged and boxed as failed all the same, as a RAID 5's is, not
    // as a disk that left.
    void groupFailedFromDegradedIsLoggedAndBoxedFailed_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QList<int>>("pulled"); ///< in order
        QTest::newRow("RAID 5") << 5 << QList<int> { 1, 2, 3 } << QList<int> { 3, 2 };
        QTest::newRow("RAID 1") << 1 << QList<int> { 1, 2 } << QList<int> { 1, 2 };
    }

    void groupFailedFromDegradedIsLoggedAndBoxedFailed()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(QList<int>, pulled);
        GroupOnTheWindow window(level, members);
        QVERIFY(window.shows(QStringLiteral("Normal")));
        // What the first passes log of the enclosure is not this journey's.
        QVERIFY(twoMorePasses(window.enclosure));
        BoxRecorder boxes(window.app);
        const int before = window.app.loggedCodes().size();
        QVERIFY(window.pull(pulled.at(0)));
        QVERIFY(window.shows(QStringLiteral("Degraded")));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.saying(kDegraded).size(), 1, kLongMs);
        QVERIFY(window.pull(pulled.at(1)));
        QVERIFY(window.shows(QStringLiteral("Failed")));
        QTRY_VERIFY2_WITH_TIMEOUT(boxes.saying(kFailed).size() == 1,
                                  qPrintable(boxes.boxes().join(QStringLiteral(" | "))), kLongMs);
        QVERIFY(twoMorePasses(window.enclosure));
        QCOMPARE(boxes.boxes().size(), 2);
        const QList<int> logged = window.app.loggedCodes(before);
        QStringList text;
        for (int code : logged)
            text << QString::number(code);
        // Degraded as the first disk went; failed, once, as the second went. The enclosure's disks and groups
        // are two requests: a pass that reads the group failed before its disk gone tells the failure
        // without a disk that left (13), one that reads both tells it with it (15); the log says the same.
        QVERIFY2(logged == (QList<int> { 18, 15 }) || logged == (QList<int> { 18, 13 }),
                 qPrintable(text.join(QLatin1Char(' '))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtBoxes)
#include "tst_journey_ct_boxes.moc"
