// The boxes a controller enclosure's news raises on the real window, when they wait behind a box the
// user leaves open: at its turn each says what holds then, and says it once; a group that fails raises
// its failed box whether it failed from Normal or from degraded.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "CZELKRaidAPI.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "RuriRerDialog.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <atomic>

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
        return app.reachedWhileWorking([&] { return status().startsWith(expected); });
    }
    bool pull(int slot) { return tell(enclosure, { { QStringLiteral("pull"), QString::number(slot) } }); }
    /// The link goes or comes back; true once the window has taken it in.
    bool plug(bool plugged)
    {
        enclosure.setPlugged(plugged);
        return app.reachedWhileWorking([&] {
            return app.api()->isDeviceExisted(QStringLiteral("Q23CT0001")) == plugged;
        }) && app.reachedWhileWorking([&] { return status().isEmpty() != plugged; });
    }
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
        JOURNEY_VERIFY(window.app, !boxes.boxes().isEmpty());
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

    // A member of the first group goes while the removal of the second shows its progress window (the
    // enclosure holds its answer meanwhile): the group's box waits behind the progress window and comes once
    // it closes, naming the group and its enclosure.
    void boxRaisedBehindTheProgressWindowComesWhenItCloses_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("codes"); ///< the event the pull gives, one of these
        QTest::addColumn<QString>("said");
        QTest::newRow("RAID 1 degraded") << 1 << QList<int> { 18 } << kDegraded;
        // Failed with its disk gone (15), or seen failed by a pass that read the disks just before (13).
        QTest::newRow("RAID 0 failed") << 0 << QList<int> { 15, 13 } << kFailed;
    }

    void boxRaisedBehindTheProgressWindowComesWhenItCloses()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, codes);
        QFETCH(QString, said);
        FreezeWatch watch { "the window waited for the enclosure" };
        std::atomic<bool> held { false }; // the progress window's ticker waits while it is set
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(level, { 1, 2 }), QStringLiteral("LUN_1"), 500);
            sim.storage.addLun(sim.storage.addPool(1, { 3, 4 }), QStringLiteral("LUN_2"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        RaidConfigPage *page = nullptr;
        const auto rowOf = [&](const QString &configuration) {
            for (int row = 0; page && row < page->table()->rowCount(); ++row) {
                if (shownCellText(page->table(), row, RaidColumn::Configuration).startsWith(configuration))
                    return row;
            }
            return -1;
        };
        const QString first = QStringLiteral("RAID %1 (Disk 1, 2)").arg(level);
        const QString second = QStringLiteral("RAID 1 (Disk 3, 4)");
        JOURNEY_VERIFY(app, (page = raidPageShown(app)) && rowOf(first) >= 0 && rowOf(second) >= 0);
        // The page's name of the first group: the enclosure's name over "RAID Group N".
        const QString shownName = shownCellText(page->table(), rowOf(first), RaidColumn::Name).simplified();
        const QString number = shownName.section(QLatin1Char(' '), -1);
        const QString named = app.window()->getDeviceName(app.mainPage()->getSelDeviceSN())
            + QStringLiteral(" RAID Group ") + number;

        // The progress window stays while the journey holds its ticker, as a removal's runs for seconds after
        // the enclosure took it: it closes only once its bar has run on to 100.
        held.store(true);
        const auto release = qScopeGuard([&] {
            held.store(false);
            app.clock().watchThread(nullptr, {});
        });
        app.clock().watchThread(app.window()->progressWindow()->progressMessage()->timerThread(),
                                [&held](qint64) {
                                    while (held.load())
                                        QThread::msleep(5);
                                });
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"))); // stop all access
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(page, rowOf(second), QStringLiteral("Remove RAID Group")));
        // The enclosure has taken it and the window has seen it go; the pages wait for the progress window.
        const auto pools = [&] {
            int count = 0;
            enclosure.sim()->withState([&](EnclosureSim &sim) { count = sim.storage.pools.size(); });
            return count;
        };
        JOURNEY_COMPARE(app, pools(), 1);
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(app.window()->isProgressWindowVisible());

        BoxRecorder boxes(app);
        const int logged = app.loggedCodes().size();
        QVERIFY(tell(enclosure, { { QStringLiteral("pull"), QStringLiteral("1") } }));
        const auto toldByAnEvent = [&] {
            const QList<int> now = app.loggedCodes(logged);
            return std::any_of(codes.cbegin(), codes.cend(), [&](int code) { return now.contains(code); });
        };
        JOURNEY_VERIFY(app, toldByAnEvent());
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(app.window()->isProgressWindowVisible());
        QVERIFY2(boxes.boxes().isEmpty(), qPrintable(boxes.boxes().join(QStringLiteral(" | "))));

        held.store(false);
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        JOURNEY_VERIFY2(app, boxes.saying(said).size() == 1, boxes.boxes().join(QStringLiteral(" | ")));
        QVERIFY2(boxes.saying(said).first().startsWith(named),
                 qPrintable(boxes.saying(said).first() + QStringLiteral(" / ") + named));
        QVERIFY(twoMorePasses(enclosure));
        QCOMPARE(boxes.saying(said).size(), 1);
    }

    // A RAID 5 loses a disk (its box comes and is closed) and gets it back; then Replace Disks One by One is
    // open on the RAID 1 beside it while its disk 2 is pulled and put back. Once the dialog is cancelled,
    // both groups rebuild: no box tells of a degraded group.
    void boxWaitingForTheReplaceDialogSaysWhatHolds()
    {
        FreezeWatch watch { "the window waited for the enclosure" };
        LoopbackController enclosure { LoopbackController::freeHdds(5) };
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 500);
            sim.storage.addLun(sim.storage.addPool(5, { 3, 4, 5 }), QStringLiteral("LUN_2"), 500);
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        RaidConfigPage *page = nullptr;
        const auto statusOf = [&](const QString &configuration) {
            for (int row = 0; page && row < page->table()->rowCount(); ++row) {
                if (shownCellText(page->table(), row, RaidColumn::Configuration).startsWith(configuration))
                    return shownCellText(page->table(), row, RaidColumn::Status);
            }
            return QString();
        };
        const auto rowOf = [&](const QString &configuration) {
            for (int row = 0; page && row < page->table()->rowCount(); ++row) {
                if (shownCellText(page->table(), row, RaidColumn::Configuration).startsWith(configuration))
                    return row;
            }
            return -1;
        };
        // Their configuration cells, which name the members present.
        const QString mirror = QStringLiteral("RAID 1 (");
        const QString parity = QStringLiteral("RAID 5 (");
        JOURNEY_VERIFY(app, (page = raidPageShown(app)) && rowOf(mirror) >= 0 && rowOf(parity) >= 0);

        // Every box is answered as its OK button does and kept; the replace dialog stands in front of the
        // window, as it does when the user opens it, while its walk runs.
        QStringList said;
        QString failed;
        bool walked = false;
        std::function<void(ReplaceDisksOneByOneDlg *)> walk;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            app.answers().enqueue(answer);
            if (auto *replace = qobject_cast<ReplaceDisksOneByOneDlg *>(dialog)) {
                replace->setWindowModality(Qt::ApplicationModal);
                replace->show();
                walk(replace);
                replace->reject(); // Cancel
                walked = true;
                return replace->result();
            }
            QStringList texts;
            JourneyApp::keepTexts (&texts)(dialog);
            texts.removeAll(QString());
            said << texts.join(QLatin1Char(' ')).simplified();
            return int(QDialog::Accepted);
        };
        app.answers().enqueue(answer);
        auto step = [&](const char *name, bool ok) {
            if (failed.isEmpty() && !ok)
                failed = QString::fromLatin1(name) + QStringLiteral(" (mirror: ") + statusOf(mirror)
                    + QStringLiteral(", RAID 5: ") + statusOf(parity) + QLatin1Char(')');
            return failed.isEmpty();
        };
        auto shows = [&](const QString &configuration, const QString &status) {
            return app.reachedWhileWorking([&] { return statusOf(configuration).startsWith(status); });
        };
        auto insert = [&](int slot) {
            return tell(enclosure,
                        { { QStringLiteral("insert"), QString::number(slot), QStringLiteral("1000") } });
        };
        auto pull = [&](int slot) {
            return tell(enclosure, { { QStringLiteral("pull"), QString::number(slot) } });
        };

        step("pull 4", pull(4)) && step("RAID 5 degraded", shows(parity, QStringLiteral("Degraded")));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        JOURNEY_VERIFY(app, !said.filter(kDegraded).isEmpty());
        step("insert 4", insert(4)) && step("RAID 5 rebuilt", shows(parity, QStringLiteral("Rebuilding")));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(twoMorePasses(enclosure));
        const int before = said.size();

        walk = [&](ReplaceDisksOneByOneDlg *) {
            step("pull 2", pull(2)) && step("mirror degraded", shows(mirror, QStringLiteral("Degraded")))
                && step("passes", twoMorePasses(enclosure)) && step("insert 2", insert(2))
                && step("mirror rebuilt", shows(mirror, QStringLiteral("Rebuilding")))
                && step("passes", twoMorePasses(enclosure));
        };
        QVERIFY(chooseRaidAction(page, rowOf(mirror), QStringLiteral("Replace Disks One by One")));
        JOURNEY_VERIFY2_STILL(app, walked, QString(), 4 * kLongMs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY(statusOf(mirror).startsWith(QLatin1String("Rebuilding"))
                && statusOf(parity).startsWith(QLatin1String("Rebuilding")));
        QVERIFY2(said.mid(before).filter(kDegraded).isEmpty() && said.mid(before).filter(kFailed).isEmpty(),
                 qPrintable(said.join(QStringLiteral(" | "))));
    }

    // A RAID 5 loses a member and its degraded box is open when the group changes: put back (rebuilding) or
    // another member gone (failed). The window closes the box that no longer holds while it is open, and
    // what holds now comes next: nothing for a rebuild, the failed box for a failure.
    void boxThatNoLongerHoldsIsReplaced_data()
    {
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QString>("then"); ///< the group's status once changed
        QTest::addColumn<QStringList>("after");
        QTest::newRow("put back") << true << QStringLiteral("Rebuilding") << QStringList {};
        QTest::newRow("failed") << false << QStringLiteral("Failed") << QStringList { kFailed };
    }

    void boxThatNoLongerHoldsIsReplaced()
    {
        QFETCH(bool, putBack);
        QFETCH(QString, then);
        QFETCH(QStringList, after);
        GroupOnTheWindow window(5, { 1, 2, 3 });
        QVERIFY(window.shows(QStringLiteral("Normal")));
        QVERIFY(twoMorePasses(window.enclosure));
        QString failed;
        bool released = false;
        BoxRecorder boxes(window.app, [&] {
            const bool changed = putBack ? window.insert(3) : window.pull(2);
            if (!changed || !window.shows(then) || !twoMorePasses(window.enclosure))
                failed = QStringLiteral("the group did not change (page: %1)").arg(window.status());
            released = true;
        });
        QVERIFY(window.pull(3));
        JOURNEY_VERIFY2_STILL(window.app, released, QString(), 4 * kLongMs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(boxes.boxes().first().contains(kDegraded), qPrintable(boxes.boxes().first()));
        QVERIFY(boxes.firstClosedWhileOpen());
        QVERIFY(twoMorePasses(window.enclosure));
        QStringList shown;
        for (const QString &box : boxes.boxes().mid(1)) {
            for (const QString &said : { kDegraded, kFailed })
                if (box.contains(said))
                    shown << said;
        }
        QVERIFY2(shown == after, qPrintable(boxes.boxes().join(QStringLiteral(" | "))));
    }

    // The enclosure is away while a member of its mirror goes: no pass compared the group meanwhile, yet
    // once it is back the degradation is logged and boxed, once.
    void degradedWhileAwayIsToldOnceBack()
    {
        GroupOnTheWindow window(1, { 1, 2 });
        QVERIFY(window.shows(QStringLiteral("Normal")));
        QVERIFY(twoMorePasses(window.enclosure));
        BoxRecorder boxes(window.app);
        const int before = window.app.loggedCodes().size();
        QVERIFY(window.plug(false));
        QVERIFY(window.pull(2));
        QVERIFY(window.plug(true));
        QVERIFY(window.shows(QStringLiteral("Degraded")));
        JOURNEY_VERIFY2(window.app, boxes.saying(kDegraded).size() == 1,
                        boxes.boxes().join(QStringLiteral(" | ")));
        QVERIFY(twoMorePasses(window.enclosure));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(window.app.loggedCodes(before).count(18), 1);
    }

    // A RAID 5 loses a member; while its degraded box is open it loses another (failed) and the enclosure
    // goes. The failed box's turn comes while the enclosure is away: it comes once the enclosure is back
    // with the group still failed.
    void boxWhoseEnclosureWasAwayComesOnceBack()
    {
        GroupOnTheWindow window(5, { 1, 2, 3 });
        QVERIFY(window.shows(QStringLiteral("Normal")));
        QVERIFY(twoMorePasses(window.enclosure));
        QString failed;
        auto step = [&](const char *name, bool ok) {
            if (failed.isEmpty() && !ok)
                failed = QString::fromLatin1(name) + QStringLiteral(" (page: ") + window.status()
                    + QLatin1Char(')');
            return failed.isEmpty();
        };
        bool released = false;
        BoxRecorder boxes(window.app, [&] {
            step("second member pulled", window.pull(2))
                && step("failed", window.shows(QStringLiteral("Failed")))
                && step("passes", twoMorePasses(window.enclosure)) && step("unplugged", window.plug(false));
            released = true;
        });
        QVERIFY(window.pull(3));
        JOURNEY_VERIFY2_STILL(window.app, released, QString(), 4 * kLongMs);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(boxes.boxes().first().contains(kDegraded), qPrintable(boxes.boxes().first()));
        QVERIFY(window.plug(true));
        QVERIFY(window.shows(QStringLiteral("Failed")));
        JOURNEY_VERIFY2(window.app, boxes.saying(kFailed).size() == 1,
                        boxes.boxes().join(QStringLiteral(" | ")));
        QVERIFY(twoMorePasses(window.enclosure));
        QCOMPARE(boxes.boxes().size(), 2);
    }

    // A group loses a member, then another, and stays degraded (a RAID 6; a RAID 10 losing one disk of each
    // mirror): each disk that left is logged once, the second as the disk it is (its group was told degraded
    // already: no second identical degradation), and the group's degraded box comes again, naming the disks
    // now gone.
    void furtherMemberOfADegradedGroupIsToldGone_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("pulled"); ///< bays, in order
        QTest::newRow("RAID 6") << 6 << QList<int> { 1, 2 };
        QTest::newRow("RAID 10, one disk of each mirror") << 10 << QList<int> { 1, 3 };
    }

    void furtherMemberOfADegradedGroupIsToldGone()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, pulled);
        GroupOnTheWindow window(level, { 1, 2, 3, 4 });
        QVERIFY(window.shows(QStringLiteral("Normal")));
        QVERIFY(twoMorePasses(window.enclosure));
        BoxRecorder boxes(window.app);
        const int before = window.app.loggedCodes().size();
        QVERIFY(window.pull(pulled.at(0)));
        QVERIFY(window.shows(QStringLiteral("Degraded")));
        JOURNEY_COMPARE(window.app, boxes.saying(kDegraded).size(), 1);
        QVERIFY(window.pull(pulled.at(1)));
        JOURNEY_VERIFY2(window.app, boxes.saying(kDegraded).size() == 2,
                        boxes.boxes().join(QStringLiteral(" | ")));
        QVERIFY(twoMorePasses(window.enclosure));
        QVERIFY(window.status().startsWith(QLatin1String("Degraded")));
        // The enclosure's disks and groups are two requests: a pass that reads the group degraded while the
        // first disk is still listed, out of the group, tells the degradation there, and a later one that
        // disk gone (28).
        QStringList rows = window.app.loggedDisksGone(before);
        rows.removeOne(QStringLiteral("28/%1").arg(pulled.at(0)));
        QCOMPARE(rows.join(QLatin1Char(' ')), QStringLiteral("18 28/%1").arg(pulled.at(1)));
        QVERIFY(!window.app.loggedRows(before).constLast().DiskName.isEmpty());
        const QString again = boxes.saying(kDegraded).last();
        QVERIFY2(again.contains(QStringLiteral("Disks %1 (").arg(pulled.at(0)))
                     && again.contains(QStringLiteral(" and %1 (").arg(pulled.at(1))),
                 qPrintable(again));
        QCOMPARE(boxes.boxes().size(), 2);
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
        JOURNEY_COMPARE(window.app, boxes.saying(kDegraded).size(), 1);
        QVERIFY(window.pull(pulled.at(1)));
        QVERIFY(window.shows(QStringLiteral("Failed")));
        JOURNEY_VERIFY2(window.app, boxes.saying(kFailed).size() == 1,
                        boxes.boxes().join(QStringLiteral(" | ")));
        QVERIFY(twoMorePasses(window.enclosure));
        QCOMPARE(boxes.boxes().size(), 2);
        // Degraded as the first disk went; failed, once, as the second went; each disk named once. The
        // enclosure's disks and groups are two requests: a pass that reads the group failed before its disk
        // gone tells the failure without a disk that left, and a later one that disk gone (28); one that
        // reads both tells the failure with it (13 or 15). A pass that reads the group degraded while the
        // first disk is still listed tells the degradation there, and a later one that disk gone: with the
        // failure, when the second went meanwhile, the second then as a disk gone, in the same pass.
        QStringList rows = window.app.loggedDisksGone(before);
        const QStringList logged = rows;
        rows.removeOne(QStringLiteral("28/%1").arg(pulled.at(0)));
        const QString second = QStringLiteral("28/%1").arg(pulled.at(1));
        // After the degradation, in the order of codes.
        QStringList after = rows.mid(1);
        std::sort(after.begin(), after.end());
        const QList<QStringList> told = { { QStringLiteral("15") },
                                          { QStringLiteral("13") },
                                          { QStringLiteral("15"), second },
                                          { QStringLiteral("13"), second } };
        QVERIFY2(rows.value(0) == QLatin1String("18") && told.contains(after),
                 qPrintable(logged.join(QLatin1Char(' '))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtBoxes)
#include "tst_journey_ct_boxes.moc"
