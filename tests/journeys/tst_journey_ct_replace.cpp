// Replacing the disks of a controller enclosure's RAID 1 one by one on the real window, when the group
// loses a disk the guide did not ask for: pulled while the dialog is open, or before it opened. The
// guide never asks for the last good disk; it asks for a new disk where one is missing, and a new
// disk pulled again while it is rebuilt leaves the group degraded on the page, never normal.
#include "TestMain.h"

#include "ControlWords.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "ReplaceDisksOneByOneDlg.h"

#include <QTableWidget>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;

/// RAID 1 over disks 1 and 2 with its volume, disks 3 and 4 free; its tasks move only when the journey
/// says so. True, so that it can stand before the window among a fixture's members.
bool makeMirror(LoopbackController &enclosure)
{
    enclosure.sim()->withState([](EnclosureSim &sim) {
        sim.storage.taskMsPerPercent = 0;
        sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 500);
    });
    return true;
}

/// The window on an enclosure with a mirror; page() waits for its RAID page to show the group.
struct MirrorOnTheWindow
{
    FreezeWatch watch { "the replace dialog waited for the enclosure" };
    LoopbackController enclosure { LoopbackController::freeHdds(4) };
    const bool mirrored = makeMirror(enclosure);
    JourneyApp app { JourneyApp::controllerOptions(enclosure) };

    RaidConfigPage *page()
    {
        return app.reachedWhileWorking([this] { return raidPageShown(app); }) ? raidPageShown(app) : nullptr;
    }
};

/// "status: description" of every row, and whether its replace button can be pressed ("[x]").
QString rows(ReplaceDisksOneByOneDlg *dialog)
{
    QStringList lines;
    QTableWidget *table = dialog->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        lines << table->item(row, ReplaceDisksOneByOneDlg::ColStatus)->text() + QStringLiteral(": ")
                + table->item(row, ReplaceDisksOneByOneDlg::ColDescription)->text()
                + (dialog->replaceButton(row)->isEnabled() ? QStringLiteral(" [x]") : QString());
    }
    return lines.join(QStringLiteral(" | "));
}

/// Runs @p walk on the replace dialog once it is presented; the window's own boxes that come first
/// (the events of a disk pulled) are closed as their OK button does.
DialogAnswerer::Answer inReplaceDialog(JourneyApp &app, std::function<void(ReplaceDisksOneByOneDlg *)> walk)
{
    return [&app, walk](QDialog *dialog) {
        auto *replace = qobject_cast<ReplaceDisksOneByOneDlg *>(dialog);
        if (!replace) {
            app.answers().enqueue(inReplaceDialog(app, walk));
            return int(QDialog::Rejected);
        }
        walk(replace);
        return int(QDialog::Rejected);
    };
}

/// Presses every enabled replace button, twice over, as a user trying each one would.
void pressEveryReplaceButton(ReplaceDisksOneByOneDlg *dialog)
{
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < dialog->table()->rowCount(); ++row)
            dialog->replaceButton(row)->click();
    }
}

const QString kLastGoodDisk = QStringLiteral("Good: Keep this disk: the RAID group has no redundancy left.");
const QString kInsert = QStringLiteral("Removed: Please insert a new disk.");

} // namespace

/// Steps of a walk through the dialog: each waits for what it expects to see, and the first that does
/// not see it in time names itself.
struct Walk
{
    QString failed;
    bool done = false;
    std::function<QString()> shown; ///< what the dialog shows, told with a step not seen

    bool see(const char *step, const std::function<bool()> &expected)
    {
        if (failed.isEmpty() && !QTest::qWaitFor(expected, kLongMs))
            failed = QString::fromLatin1(step) + QStringLiteral(" (shown: ") + (shown ? shown() : QString())
                + QLatin1Char(')');
        return failed.isEmpty();
    }
    bool act(const char *step, bool ok)
    {
        if (failed.isEmpty() && !ok)
            failed = QString::fromLatin1(step);
        return failed.isEmpty();
    }
};

class TestJourneyCtReplace : public QObject
{
    Q_OBJECT

private slots:
    // The user marks disk 1, but disk 2 goes; then a new disk 2 goes in, is pulled again while it is
    // rebuilt, and goes in once more.
    void diskPulledWhileTheDialogIsOpen()
    {
        MirrorOnTheWindow window;
        RaidConfigPage *page = window.page();
        QVERIFY(page);

        QString marked, degraded, pressed, pulledWhileRebuilt, groupWhileRebuilt, rebuildingAgain;
        Walk walk;
        window.app.answers().enqueue(inReplaceDialog(window.app, [&](ReplaceDisksOneByOneDlg *dialog) {
            walk.shown = [dialog] { return rows(dialog); };
            auto shows = [dialog](const QString &text) {
                return [dialog, text] { return rows(dialog).contains(text); };
            };
            dialog->replaceButton(0)->click();
            marked = rows(dialog);
            const bool removed
                = walk.act("pull disk 2",
                           tell(window.enclosure, { { QStringLiteral("pull"), QStringLiteral("2") } }))
                && walk.see("disk 2 removed", shows(kInsert));
            degraded = rows(dialog);
            if (!removed)
                return;
            pressEveryReplaceButton(dialog);
            pressed = rows(dialog);
            // A new disk goes in and is rebuilt; pulled again meanwhile, the group is degraded again.
            const QStringList insert { QStringLiteral("insert"), QStringLiteral("2"),
                                       QStringLiteral("2000") };
            if (!walk.act("insert a new disk 2", tell(window.enclosure, { insert }))
                || !walk.see("the new disk rebuilt", shows(QStringLiteral("Rebuilding")))
                || !walk.act("pull the new disk",
                             tell(window.enclosure, { { QStringLiteral("pull"), QStringLiteral("2") } }))
                || !walk.see("the new disk removed", shows(kInsert)))
                return;
            // The rebuild's time passes: the page sees the enclosure after it.
            window.enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
            if (!walk.act("two more passes", twoMorePasses(window.enclosure)))
                return;
            pulledWhileRebuilt = rows(dialog);
            groupWhileRebuilt = shownCellText(page->table(), 0, RaidColumn::Status);
            // Once more: while it is rebuilt, no disk may be touched.
            if (!walk.act("insert it again", tell(window.enclosure, { insert }))
                || !walk.see("the disk rebuilt again", shows(QStringLiteral("Rebuilding"))))
                return;
            rebuildingAgain = rows(dialog);
            walk.done = true;
        }));
        QVERIFY(chooseRaidAction(page, 0, QStringLiteral("Replace Disks One by One")));
        JOURNEY_VERIFY2_STILL(window.app, walk.done || !walk.failed.isEmpty(), QString(), 8 * kLongMs);
        QCOMPARE(marked,
                 QStringLiteral("Good: Please remove this disk. [x] | Good: No operations can be executed "
                                "on the disk or the disk is busy."));
        QCOMPARE(degraded, kLastGoodDisk + QStringLiteral(" | ") + kInsert);
        QCOMPARE(pressed, degraded);
        QCOMPARE(pulledWhileRebuilt, degraded);
        QCOMPARE(groupWhileRebuilt, QStringLiteral("Degraded"));
        QVERIFY2(walk.failed.isEmpty(), qPrintable(QStringLiteral("did not see: ") + walk.failed));
        QCOMPARE(rebuildingAgain,
                 QStringLiteral("Good: No operations can be executed on the disk or the disk is busy. | "
                                "Rebuilding...(0%): No operations can be executed on the disk or the "
                                "disk is busy."));
    }

    // Disk 2 goes just as the user opens the dialog, before the page has seen it: the guide asks for a
    // new disk 2 and keeps disk 1, whether it opened on the old record or the new one.
    void groupDegradedAsTheDialogOpens()
    {
        MirrorOnTheWindow window;
        RaidConfigPage *page = window.page();
        QVERIFY(page);

        QString shown, pressed;
        Walk walk;
        window.app.answers().enqueue(inReplaceDialog(window.app, [&](ReplaceDisksOneByOneDlg *dialog) {
            walk.shown = [dialog] { return rows(dialog); };
            if (!walk.see("disk 2 removed", [dialog] { return rows(dialog).contains(kInsert); }))
                return;
            shown = rows(dialog);
            pressEveryReplaceButton(dialog);
            pressed = rows(dialog);
            walk.done = true;
        }));
        QVERIFY(tell(window.enclosure, { { QStringLiteral("pull"), QStringLiteral("2") } }));
        QVERIFY(chooseRaidAction(page, 0, QStringLiteral("Replace Disks One by One")));
        JOURNEY_VERIFY2_STILL(window.app, walk.done || !walk.failed.isEmpty(), QString(), 2 * kLongMs);
        QVERIFY2(walk.failed.isEmpty(), qPrintable(QStringLiteral("did not see: ") + walk.failed));
        QCOMPARE(shown, kLastGoodDisk + QStringLiteral(" | ") + kInsert);
        QCOMPARE(pressed, shown);
        JOURNEY_COMPARE(window.app, shownCellText(page->table(), 0, RaidColumn::Status),
                        QStringLiteral("Degraded"));
    }

    // A group missing a member is as large as before: the guide's capacity is the one the page gives.
    void capacityOfAGroupMissingAMember_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<int>("lunGib"); // near the pool's size, of disks of 1000 GiB
        QTest::newRow("RAID 5 of three") << 5 << QList<int> { 1, 2, 3 } << 1890;
        QTest::newRow("RAID 6 of four") << 6 << QList<int> { 1, 2, 3, 4 } << 1690;
    }

    void capacityOfAGroupMissingAMember()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(int, lunGib);
        FreezeWatch watch { "the replace dialog waited for the enclosure" };
        LoopbackController enclosure { LoopbackController::freeHdds(4) };
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            sim.storage.taskMsPerPercent = 0;
            const int pool = sim.storage.addPool(level, members);
            sim.storage.addLun(pool, QStringLiteral("LUN_1"), quint64(lunGib));
        });
        JourneyApp app { JourneyApp::controllerOptions(enclosure) };
        RaidConfigPage *page
            = app.reachedWhileWorking([&app] { return raidPageShown(app); }) ? raidPageShown(app) : nullptr;
        QVERIFY(page);
        const QString whole = shownCellText(page->table(), 0, RaidColumn::Capacity);
        // The member goes while the guide is open (it is offered for a whole group only).
        QString before, after;
        Walk walk;
        app.answers().enqueue(inReplaceDialog(app, [&](ReplaceDisksOneByOneDlg *dialog) {
            walk.shown = [dialog] { return rows(dialog); };
            before = dialog->capacityLabel()->text();
            walk.done
                = walk.act("pull",
                           tell(enclosure, { { QStringLiteral("pull"), QString::number(members.last()) } }))
                && walk.see("the member removed", [dialog] { return rows(dialog).contains(kInsert); });
            after = dialog->capacityLabel()->text();
        }));
        QVERIFY(chooseRaidAction(page, 0, QStringLiteral("Replace Disks One by One")));
        JOURNEY_VERIFY2_STILL(app, walk.done || !walk.failed.isEmpty(), QString(), 2 * kLongMs);
        QVERIFY2(walk.failed.isEmpty(), qPrintable(QStringLiteral("did not see: ") + walk.failed));
        JOURNEY_COMPARE(app, shownCellText(page->table(), 0, RaidColumn::Status), QStringLiteral("Degraded"));
        QCOMPARE(shownCellText(page->table(), 0, RaidColumn::Capacity), whole);
        QVERIFY2(whole.endsWith(QStringLiteral("/ ") + before),
                 qPrintable(before + QStringLiteral(" of ") + whole));
        QVERIFY2(whole.endsWith(QStringLiteral("/ ") + after),
                 qPrintable(after + QStringLiteral(" of ") + whole));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtReplace)
#include "tst_journey_ct_replace.moc"
