// RAID groups of a controller enclosure on the real window: the group removed and a new
// one created, with the capacity the creation dialog promised on the page and in the
// enclosure; spares set and removed; a group expanded.
#include "TestMain.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "ControlWords.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DiskComboBox.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "GroupChangeRule.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "OverviewBlock.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "RaidRows.h"
#include "RuriRerDialog.h"
#include "RuriRerUtils.h"
#include "SSDOverPrivision.h"
#include "SpareSettingPage.h"
#include "UpgradeRaid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <functional>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

EnclosureSimulation::SimConfig hddEnclosure()
{
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("HDD");
    return config;
}

/// Four disks in a RAID 5 group with its volume, and a fifth one free.
EnclosureSimulation::SimConfig groupAndAFreeDisk()
{
    EnclosureSimulation::SimConfig config = hddEnclosure();
    config.disks = 5;
    config.withGroup = false;
    return config;
}

void makeGroupOfFour(LoopbackController &enclosure)
{
    enclosure.sim()->withState([](EnclosureSim &sim) {
        const int pool = sim.storage.addPool(5, { 1, 2, 3, 4 });
        sim.storage.addLun(pool, QStringLiteral("LUN_1"), 500);
    });
}

/// Eight free disks, no group.
EnclosureSimulation::SimConfig eightFreeDisks()
{
    EnclosureSimulation::SimConfig config = hddEnclosure();
    config.withGroup = false;
    return config;
}

/// Seven free disks.
EnclosureSimulation::SimConfig sevenFreeDisks()
{
    EnclosureSimulation::SimConfig config = eightFreeDisks();
    config.disks = 7;
    return config;
}

/// RAID 5 over the first three disks with its volume.
void makeGroupOfThree(LoopbackController &enclosure)
{
    enclosure.sim()->withState([](EnclosureSim &sim) {
        sim.storage.addLun(sim.storage.addPool(5, { 1, 2, 3 }), QStringLiteral("LUN_1"), 500);
    });
}

/// All-SSD disks in @p disks bays and no group.
EnclosureSimulation::SimConfig ssdDisks(int disks)
{
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("SSD");
    config.disks = disks;
    config.withGroup = false;
    return config;
}

/// RAID 5 over the disks in @p bays with 20 % over-provisioning and its volume.
void makeSsdGroup(LoopbackController &enclosure, const QList<int> &bays)
{
    enclosure.sim()->withState([&](EnclosureSim &sim) {
        sim.storage.addLun(sim.storage.addPool(5, bays, 20), QStringLiteral("LUN_1"), 500);
    });
}

/// Ticks the rows of @p ports in a disk selector and confirms them with Select.
void choose(DiskComboBox *selector, const QList<int> &ports)
{
    selector->showPopup();
    for (int slot : ports) {
        if (DiskItem *row = selector->itemAt(selector->getSelIndex(uchar(slot))))
            row->checkBox()->click();
    }
    if (DiskItem *last = selector->itemAt(selector->getDiskNum()))
        last->selectButton()->click();
    selector->hidePopup();
}

/// Keeps the title and texts of the next message box; a waiting box shown before it (a slow change)
/// is left to end with its work.
DialogAnswerer::Answer keepBoxTexts(JourneyApp &app, QStringList *texts)
{
    return [&app, texts](QDialog *dialog) {
        if (!qobject_cast<MessageBoxBase *>(dialog)) {
            app.answers().enqueue(keepBoxTexts(app, texts));
            return int(QDialog::Rejected);
        }
        return JourneyApp::keepTexts(texts)(dialog);
    };
}

/// The empty RAID page, once the window shows it; null before.
CreateRAIDPage *emptyRaidPage(JourneyApp &app)
{
    MainPage *page = app.mainPage();
    auto *empty = page ? qobject_cast<CreateRAIDPage *>(page->subPage(MainPage::PageRaid, true)) : nullptr;
    return empty && page->currentSubPage() == empty ? empty : nullptr;
}

/// Answers the creation dialog with RAID 1 over the first two disks; @p question answers its last question.
DialogAnswerer::Answer createRaid1(JourneyApp &app, DialogAnswerer::Answer question)
{
    return [&app, question](QDialog *dialog) {
        auto *create = qobject_cast<CreateRAID *>(dialog);
        if (!create || !chooseGroup(create, RURIRER_RAIDTYPE_RAID1, { 0, 1 }))
            return int(QDialog::Rejected);
        app.answers().enqueue(question);
        create->createButton()->click();
        return create->result();
    };
}

} // namespace

class TestJourneyCtRaid : public QObject
{
    Q_OBJECT

private slots:
    // Each journey is a first start: what an earlier one's program left untold for its next start (a change
    // under way as it ended) is no box of this one's.
    void init()
    {
        CutChanges::take();
        CutChanges::keep({});
    }

    void removeAndCreate_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<int>("simLevel");
        QTest::addColumn<QString>("media");
        const QList<int> four { 0, 1, 2, 3 };
        QTest::newRow("RAID 5 of 3") << int(RURIRER_RAIDTYPE_RAID5) << QList<int> { 0, 1, 2 } << 5 << "HDD";
        QTest::newRow("RAID 1 of 2") << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << 1 << "HDD";
        QTest::newRow("RAID 0 of 2") << int(RURIRER_RAIDTYPE_RAID0) << QList<int> { 0, 1 } << 0 << "HDD";
        QTest::newRow("RAID 6 of 4") << int(RURIRER_RAIDTYPE_RAID6) << four << 6 << "HDD";
        QTest::newRow("RAID 10 of 4") << int(RURIRER_RAIDTYPE_RAID10) << four << 10 << "HDD";
        QTest::newRow("SSD RAID 1 of 2") << int(RURIRER_RAIDTYPE_RAID1) << QList<int> { 0, 1 } << 1 << "SSD";
        QTest::newRow("SSD RAID 6 of 4") << int(RURIRER_RAIDTYPE_RAID6) << four << 6 << "SSD";
    }
    void removeAndCreate()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, ports);
        QFETCH(int, simLevel);
        QFETCH(QString, media);
        EnclosureSimulation::SimConfig config = hddEnclosure();
        config.media = media;
        LoopbackController enclosure(config);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        MainPage *page = app.mainPage();
        RaidConfigPage *raidPage = raidPageShown(app);

        // Remove the group.
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage, 0, QStringLiteral("Remove RAID Group")));
        auto *emptyPage = qobject_cast<CreateRAIDPage *>(page->subPage(MainPage::PageRaid, true));
        JOURNEY_VERIFY(app, emptyPage && page->currentSubPage() == emptyPage);
        enclosure.sim()->withState([](EnclosureSim &sim) { QVERIFY(sim.storage.pools.isEmpty()); });

        // Create the new one; every capacity the dialog shows (the list's footer while the disks are ticked
        // and after Select, the field's summary) is what the page and the enclosure show after.
        QStringList shown;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *create = qobject_cast<CreateRAID *>(dialog);
            if (!create || !awaitOffer(create, level, ports) || !create->selectLevel(level))
                return int(QDialog::Rejected);
            shown = chooseMembersNotingCapacities(create, ports);
            app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
            create->createButton()->click();
            return create->result();
        });
        emptyPage->createButton()->click();
        JOURNEY_VERIFY(app,
                       page->currentSubPage() == raidPage && raidPage->table()->rowCount() > 0
                           && !shownCellText(raidPage->table(), 0, RaidColumn::Capacity).isEmpty());
        const QString onPage = shownCellText(raidPage->table(), 0, RaidColumn::Capacity);
        const QString made = capacityFigure(onPage);
        QVERIFY2(!made.isEmpty(), qPrintable(onPage));
        for (const QString &figure : qAsConst(shown))
            QVERIFY2(figure.endsWith(QStringLiteral(": Capacity: ") + made),
                     qPrintable(shown.join(QStringLiteral(" | ")) + QStringLiteral(" / page ") + onPage));
        quint64 lunBytes = 0;
        int poolLevel = -9;
        QList<int> members;
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            if (sim.storage.pools.size() == 1 && sim.storage.luns.size() == 1) {
                poolLevel = sim.storage.pools.first().members.first().level;
                members = sim.storage.pools.first().members.first().dataSlots;
                lunBytes = sim.storage.luns.first().bytes;
            }
        });
        QCOMPARE(poolLevel, simLevel);
        QCOMPARE(members.size(), ports.size());
        QString lunText;
        RuriRerUtils::getInstance()->getCapacityInGB(false, (unsigned long)(lunBytes >> 25), lunText);
        QCOMPARE(lunText, made);
    }

    // The enclosure can hold two groups (the program creates one; the enclosure's own interface
    // more): removing the second leaves the first with its volume.
    void secondOfTwoGroupsRemoved()
    {
        EnclosureSimulation::SimConfig config = hddEnclosure();
        config.disks = 5;
        config.groups = 2; // RAID 5 of disks 1-3 and RAID 1 of disks 4 and 5, each with a volume
        LoopbackController enclosure(config);
        QString firstLun;
        enclosure.sim()->withState([&](EnclosureSim &sim) { firstLun = sim.storage.luns.first().serial; });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        // The progress dialog gives the removal 300 s of the fake clock, 3000 waits of its ticker; at the
        // default 2 ms of real time each, a loaded machine can take longer to see the removal through
        // the window's real-time refresh, and the time-out would end the wait first. At 20 ms each the
        // removal has a minute of real time.
        app.clock().setRealWaitCapMs(20);
        JOURNEY_VERIFY(app, raidPageShown(app));
        RaidConfigPage *raidPage = raidPageShown(app);
        const auto rowOf = [&](const QString &configuration) {
            for (int row = 0; row < raidPage->table()->rowCount(); ++row) {
                if (shownCellText(raidPage->table(), row, RaidColumn::Configuration)
                        .startsWith(configuration))
                    return row;
            }
            return -1;
        };
        const QString first = QStringLiteral("RAID 5 (Disk 1, 2, 3)");
        const QString second = QStringLiteral("RAID 1 (Disk 4, 5)");
        JOURNEY_VERIFY(app, rowOf(first) >= 0 && rowOf(second) >= 0);

        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"))); // stop all access
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPage, rowOf(second), QStringLiteral("Remove RAID Group")));
        const auto pools = [&] {
            int count = 0;
            enclosure.sim()->withState([&](EnclosureSim &sim) { count = sim.storage.pools.size(); });
            return count;
        };
        JOURNEY_VERIFY(app, pools() == 1 && rowOf(second) < 0 && rowOf(first) >= 0);
        // Seen to end, not timed out.
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        // Its confirmation alone: no box of a time-out.
        QVERIFY2(app.answers().presented().filter(QStringLiteral(":Remove RAID Group")).size() == 1,
                 qPrintable(app.answers().presented().join(QLatin1String(" | "))));
        QList<int> members;
        QStringList luns;
        enclosure.sim()->withState([&](EnclosureSim &sim) {
            for (const auto &pool : qAsConst(sim.storage.pools))
                members += pool.members.first().dataSlots;
            for (const auto &lun : qAsConst(sim.storage.luns))
                luns << lun.serial;
        });
        QCOMPARE(members, (QList<int> { 1, 2, 3 }));
        QCOMPARE(luns, QStringList { firstLun });
    }

    // Groups that another client made while the window runs (or that an enclosure brings back from a
    // restart) are shown; they are not announced as created: no reminder to format them, no record of their
    // creation.
    void groupsMadeElsewhereAreShownNotAnnounced()
    {
        LoopbackController enclosure(eightFreeDisks());
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        const int loggedBefore = app.loggedCodes().size();
        QVERIFY(tell(enclosure,
                     { { "group", "1", "1", "2" },
                       { "group", "1", "3", "4" },
                       { "group", "1", "5", "6" },
                       { "group", "1", "7", "8" } }));
        JOURNEY_VERIFY(app, raidPageShown(app) && raidPageShown(app)->table()->rowCount() == 4);
        QVERIFY(twoMorePasses(enclosure));
        QVERIFY2(app.answers().presented().filter(QStringLiteral(":Format RAID Group")).isEmpty(),
                 qPrintable(app.answers().presented().join(QLatin1String(" | "))));
        const QList<int> logged = app.loggedCodes(loggedBefore);
        QVERIFY2(!logged.contains(33), qPrintable(JourneyApp::codesText(logged)));
    }

    // The enclosure reports a status the program does not know for the second of two groups, then its own
    // again: no event names either change, yet the page, the overview and the tray say what it reports
    // from the passes that read it on, and the log tells the unknown state once, without a Reload.
    void stateWithoutAnEventIsShownAtOnce()
    {
        LoopbackController enclosure(eightFreeDisks());
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addLun(sim.storage.addPool(1, { 1, 2 }), QStringLiteral("LUN_1"), 500);
            sim.storage.addLun(sim.storage.addPool(1, { 3, 4 }), QStringLiteral("LUN_2"), 500);
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        const auto shown = [&app](const QString &status) {
            RaidConfigPage *page = raidPageShown(app);
            if (!page || page->table()->rowCount() != 2 || app.mainPage()->overviewCount() != 2)
                return false;
            int rows = 0;
            int boxes = 0;
            for (int row = 0; row < 2; ++row) {
                if (shownCellText(page->table(), row, RaidColumn::Status).startsWith(status))
                    ++rows;
                QLabel *label = OverviewBlock::statusLabel(app.mainPage()->overviewBox(row));
                if (label && label->toolTip().contains(status))
                    ++boxes;
            }
            return rows == 1 && boxes == 1;
        };
        JOURNEY_VERIFY(app, raidPageShown(app) && raidPageShown(app)->table()->rowCount() == 2);
        QVERIFY(twoMorePasses(enclosure));
        const int loggedBefore = app.loggedCodes().size();

        const auto described = [&app] {
            RaidConfigPage *page = raidPageShown(app);
            QStringList texts;
            for (int row = 0; page && row < page->table()->rowCount(); ++row) {
                QLabel *label = OverviewBlock::statusLabel(app.mainPage()->overviewBox(row));
                texts << shownCellText(page->table(), row, RaidColumn::Status) + QStringLiteral(" / ")
                        + (label ? label->toolTip() : QString());
            }
            return texts.join(QStringLiteral(" | "));
        };
        // Shown by the pass that read it, at the latest the first that began after the enclosure changed.
        StateMonitorThread &poller = app.window()->stateMonitor();
        const auto withinAPass = [&](const std::function<bool()> &seen) {
            const quint64 first = poller.passesBegun() + 1;
            const bool ended
                = app.reachedWhileWorking([&] { return seen() || poller.passesBegun() > first + 1; });
            return ended && seen();
        };
        const auto unknownShown = [&] { return shown(QStringLiteral("Unknown")); };
        QVERIFY(tell(enclosure, { { "raid-status", "2", "77" } }));
        QVERIFY2(withinAPass(unknownShown),
                 qPrintable(described() + QStringLiteral("; logged ")
                            + JourneyApp::codesText(app.loggedCodes(loggedBefore))));
        QCOMPARE(app.window()->trayState(), int(RuriRerTray::TrayUnknown));
        QCOMPARE(app.loggedCodes(loggedBefore), QList<int> { 120 });

        QVERIFY(tell(enclosure, { { "raid-status", "2" } }));
        QVERIFY2(withinAPass([&] { return !described().contains(QLatin1String("Unknown")); }),
                 qPrintable(described()));
        QCOMPARE(app.window()->trayState(), int(RuriRerTray::TrayNormal));
        QCOMPARE(app.loggedCodes(loggedBefore), QList<int> { 120 });
    }

    // A member of the group is pulled: the window shows the group degraded and logs it before the box
    // that explains it waits for the user; whoever comes back to the open box finds the truth on the
    // page and in the log.
    void pulledMemberIsToldBeforeItsBoxWaits()
    {
        LoopbackController enclosure(groupAndAFreeDisk());
        makeGroupOfFour(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        const auto status = [&app] {
            RaidConfigPage *page = raidPageShown(app);
            return page && page->table()->rowCount() > 0 ? shownCellText(page->table(), 0, RaidColumn::Status)
                                                         : QString();
        };
        JOURNEY_COMPARE(app, status(), QStringLiteral("Normal"));
        const int loggedBefore = app.loggedCodes().size();
        QString statusAtBox;
        QList<int> loggedAtBox;
        bool answered = false;
        app.answers().enqueue([&](QDialog *) {
            statusAtBox = status();
            loggedAtBox = app.loggedCodes(loggedBefore);
            answered = true;
            return int(QDialog::Accepted);
        });
        QVERIFY(tell(enclosure, { { "pull", "2" } }));
        JOURNEY_VERIFY(app, answered);
        QCOMPARE(statusAtBox, QStringLiteral("Degraded"));
        QVERIFY2(loggedAtBox.contains(18), qPrintable(JourneyApp::codesText(loggedAtBox)));
    }

    // While this window creates its group, another client makes two more: only this window's is told and
    // recorded as created, and the reminder names it as the page does.
    void onlyTheOwnCreationIsAnnounced()
    {
        LoopbackController enclosure(eightFreeDisks());
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        CreateRAIDPage *emptyPage = nullptr;
        JOURNEY_VERIFY(app, (emptyPage = emptyRaidPage(app)));
        const int loggedBefore = app.loggedCodes().size();

        // The enclosure holds back its answer to the creation for a while; the other client works meanwhile.
        enclosure.sim()->injectFault(EnclosureSimulation::Fault(EnclosureSimulation::Fault::Delay, 3000,
                                                                QStringLiteral("pool_mgmt_set")));
        app.answers().enqueue(createRaid1(app, JourneyApp::clickButton(QStringLiteral("Yes"))));
        Requests creations(enclosure, QStringLiteral("pool_mgmt_set"));
        emptyPage->createButton()->click();
        QStringList reminder;
        app.answers().enqueue(JourneyApp::keepTexts(&reminder));
        JOURNEY_COMPARE(app, creations.count.load(), 1);
        QVERIFY(tell(enclosure, { { "group", "1", "3", "4" }, { "group", "1", "5", "6" } }));

        RaidConfigPage *raidPage = nullptr;
        JOURNEY_VERIFY(app, (raidPage = raidPageShown(app)) && raidPage->table()->rowCount() == 3);
        JOURNEY_VERIFY(app, !reminder.isEmpty());
        QVERIFY(twoMorePasses(enclosure));
        QCOMPARE(app.answers().presented().filter(QStringLiteral(":Format RAID Group")).size(), 1);
        const QList<int> logged = app.loggedCodes(loggedBefore);
        QVERIFY2(logged.count(33) == 1, qPrintable(JourneyApp::codesText(logged)));
        QString own;
        for (int row = 0; row < raidPage->table()->rowCount(); ++row) {
            if (shownCellText(raidPage->table(), row, RaidColumn::Configuration)
                    .startsWith(QLatin1String("RAID 1 (Disk 1, 2)")))
                own = shownCellText(raidPage->table(), row, RaidColumn::Name).simplified();
        }
        // The cell shows the name over two lines: "KV-518CT-Office #1" above "RAID Group N".
        const QRegularExpressionMatch number
            = QRegularExpression(QStringLiteral("^KV-518CT-Office #1\\s*RAID Group (\\d)$")).match(own);
        QVERIFY2(number.hasMatch(), qPrintable(own));
        own = QStringLiteral("KV-518CT-Office #1 RAID Group %1").arg(number.captured(1));
        const QString said = reminder.join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("Created RAID group \"%1\" on KV-518CT-Office #1.").arg(own)),
                 qPrintable(said + QStringLiteral(" / ") + own));
    }

    // The expansion dialog's disks follow the enclosure while it is open: a disk pulled and one taken as
    // an enclosure spare by another client leave the list, the selection and the figures.
    void expansionDialogFollowsTheEnclosure()
    {
        LoopbackController enclosure(sevenFreeDisks());
        makeGroupOfThree(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        QString afterTheChange = QStringLiteral("(not seen)");
        QString afterTheNextDisk;
        bool applicable = true;
        bool listFollowed = false;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *upgrade = qobject_cast<UpgradeRaid *>(dialog);
            if (!upgrade)
                return int(QDialog::Rejected);
            DiskComboBox *selector = upgrade->diskSelector();
            choose(selector, { 3, 4 });
            if (upgrade->afterText() == QLatin1String("--"))
                return int(QDialog::Rejected);
            // Another client takes disk 5 as the enclosure's spare, then disk 4 is pulled.
            listFollowed = tell(enclosure, { { "spare", "5" } })
                && app.reachedWhileWorking([&] { return selector->getSelIndex(4) < 0; })
                && tell(enclosure, { { "pull", "4" } })
                && app.reachedWhileWorking([&] { return selector->getSelIndex(3) < 0; });
            afterTheChange = upgrade->afterText();
            applicable = upgrade->applyButton()->isEnabled();
            // The disks still offered can be chosen as before.
            choose(selector, { 5 });
            afterTheNextDisk = upgrade->afterText();
            return int(QDialog::Rejected);
        });
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("RAID Expand/Migrate")));
        JOURNEY_VERIFY(app, !afterTheNextDisk.isEmpty());
        QVERIFY2(listFollowed, "the dialog still offers the disk pulled and the new spare");
        QCOMPARE(afterTheChange, QStringLiteral("--"));
        QVERIFY(!applicable);
        QVERIFY2(afterTheNextDisk.endsWith(QLatin1String("TB"))
                     || afterTheNextDisk.endsWith(QLatin1String("GB")),
                 qPrintable(afterTheNextDisk));
    }

    // The over-provisioning dialog follows its group as the expansion's does: an all-SSD RAID 5 loses a
    // member while the dialog is open with a value typed. Apply goes off, the expansion's reason says
    // why, and the capacity shown stays the group's own instead of what the disks left would give.
    void overProvisioningDialogFollowsItsGroup()
    {
        LoopbackController enclosure(ssdDisks(4));
        makeSsdGroup(enclosure, { 1, 2, 3 });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        QString opened;
        QString held;
        QString total;
        bool applicable = true;
        bool done = false;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *op = qobject_cast<SSDOverPrivision *>(dialog);
            if (!op)
                return int(QDialog::Rejected);
            opened = op->totalCapacityLabel()->text();
            op->percentField()->setText(QStringLiteral("5"));
            // The pull is waited for as the window shows it, and the hold read then.
            const bool pulled = op->applyButton()->isEnabled() && tell(enclosure, { { "pull", "3" } })
                && app.reachedWhileWorking([&] { return !op->holdText().isEmpty(); });
            held = pulled ? op->holdText() : QStringLiteral("(no hold seen)");
            applicable = op->applyButton()->isEnabled();
            total = op->totalCapacityLabel()->text();
            done = true;
            return int(QDialog::Rejected);
        });
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Edit SSD Over-Provisioning")));
        JOURNEY_VERIFY(app, done);
        QCOMPARE(held, GroupChangeRule::reason(GroupChangeRule::Hold::Degraded));
        QVERIFY(!applicable);
        QCOMPARE(total, opened);
    }

    // Every over-provisioning change the window sends ends in one event-log row that tells its outcome,
    // with the group and the percentage, also when the group fails while the enclosure holds its answer:
    // then the group's own failure rows come beside it, and the outcome is the one the box tells. One
    // applied after the enclosure's link went (the window no longer lists it) is not sent: the box names
    // the enclosure as the user saw it and says nothing was changed, and no outcome is logged.
    void overProvisioningOutcomeIsLogged_data()
    {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<bool>("groupFails");
        QTest::addColumn<bool>("linkDown");
        QTest::addColumn<QList<int>>("outcomes"); ///< the codes the row may have
        QTest::newRow("applied") << QStringList() << false << false << QList<int> { 121 };
        // Unanswered as often as it is sent: Qt sends a request whose connection closed unanswered up to
        // three times more, as many as the timing of the close gives it reasons to.
        QTest::newRow("answer lost") << QStringList { "drop", "raid_set_over_provisioning", "4" } << false
                                     << false << QList<int> { 122 };
        QTest::newRow("held while the group fails")
            << QStringList { "hold", "raid_set_over_provisioning", "8000", "1" } << true << false
            << QList<int> { 121, 122, 123 };
        QTest::newRow("link down") << QStringList() << false << true << QList<int>();
    }

    void overProvisioningOutcomeIsLogged()
    {
        QFETCH(QStringList, fault);
        QFETCH(bool, groupFails);
        QFETCH(bool, linkDown);
        QFETCH(QList<int>, outcomes);
        LoopbackController enclosure(ssdDisks(5));
        makeSsdGroup(enclosure, { 1, 3, 5 });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        const int loggedBefore = app.loggedCodes().size();
        const auto groupFailures = [&] {
            const QList<int> logged = app.loggedCodes(loggedBefore);
            return int(std::count_if(logged.cbegin(), logged.cend(), RuriRer::isGroupFailedEvent));
        };
        QStringList boxes;
        bool pullAsked = false;
        bool pulled = false;
        std::function<int(QDialog *)> answer = [&](QDialog *dialog) {
            app.answers().enqueue(answer);
            if (qobject_cast<MessageBoxBase *>(dialog))
                return JourneyApp::keepTexts(&boxes)(dialog);
            // While the enclosure holds its answer, two of the group's three disks go, and the window
            // tells the group failed before the change's outcome comes.
            if (groupFails && !pullAsked && qobject_cast<ApplyWaitingDialog *>(dialog)) {
                pullAsked = true;
                pulled = tell(enclosure, { { "pull", "3" }, { "pull", "5" } })
                    && app.reachedWhileWorking([&] { return groupFailures() > 0; });
            }
            return int(QDialog::Rejected);
        };
        // The answers left hold this test's locals: they go first, whatever ends the test.
        const auto forgetAnswers = qScopeGuard([&] { app.answers().clearAnswers(); });
        bool applied = false;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *op = qobject_cast<SSDOverPrivision *>(dialog);
            if (!op)
                return int(QDialog::Rejected);
            op->percentField()->setText(QStringLiteral("5"));
            if (!op->applyButton()->isEnabled() || (!fault.isEmpty() && !tell(enclosure, { fault })))
                return int(QDialog::Rejected);
            if (linkDown) {
                enclosure.setPlugged(false);
                if (!app.reachedWhileWorking([&] {
                        return !app.api()->isDeviceExisted(QStringLiteral("Q23CT0001"))
                            && !raidPageShown(app);
                    }))
                    return int(QDialog::Rejected);
            }
            app.answers().enqueue(answer);
            applied = true;
            op->applyButton()->click();
            return op->result();
        });
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Edit SSD Over-Provisioning")));
        JOURNEY_VERIFY(app, applied);
        if (linkDown) {
            JOURNEY_VERIFY(app, !boxes.isEmpty());
            QVERIFY2(boxes.join(QLatin1Char('|'))
                         .contains(QStringLiteral("KV-518CT-Office #1 is no longer connected, so nothing was "
                                                  "changed.")),
                     qPrintable(boxes.join(QLatin1Char('|'))));
            QVERIFY(enclosure.sim()->requestsTo(QStringLiteral("raid_set_over_provisioning")).isEmpty());
            enclosure.setPlugged(true);
            QVERIFY(twoMorePasses(enclosure));
            const QList<int> logged = app.loggedCodes(loggedBefore);
            QVERIFY2(!logged.contains(121) && !logged.contains(122) && !logged.contains(123),
                     qPrintable(JourneyApp::codesText(logged)));
            return;
        }
        // The rows written since, oldest first; the log keeps those of the rows run before.
        const auto outcomeRows = [&] {
            QVector<_EVENTLOG_DATA> rows;
            app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            QVector<_EVENTLOG_DATA> found;
            for (int i = rows.size() - 1 - loggedBefore; i >= 0; --i) {
                if (rows.at(i).MsgID >= 121 && rows.at(i).MsgID <= 123)
                    found << rows.at(i);
            }
            return found;
        };
        JOURNEY_VERIFY2(app, !outcomeRows().isEmpty(),
                        app.answers().presented().join(QLatin1String(" | ")) + QStringLiteral(" / ")
                            + JourneyApp::codesText(app.loggedCodes(loggedBefore)) + QStringLiteral(" / ")
                            + boxes.join(QLatin1Char('|')));
        if (groupFails)
            JOURNEY_VERIFY2(app, pulled, JourneyApp::codesText(app.loggedCodes(loggedBefore)));
        QVERIFY(twoMorePasses(enclosure));

        const QList<int> logged = app.loggedCodes(loggedBefore);
        const QVector<_EVENTLOG_DATA> rows = outcomeRows();
        QVERIFY2(rows.size() == 1, qPrintable(JourneyApp::codesText(logged)));
        const _EVENTLOG_DATA &row = rows.first();
        QVERIFY2(outcomes.contains(row.MsgID), qPrintable(JourneyApp::codesText(logged)));
        QCOMPARE(int(row.RAIDSlotID), 1);
        QCOMPARE(int(row.SlotID), 5);
        QString message;
        QString copy;
        app.api()->translateEventMessage(&row, message, copy);
        QVERIFY2(message.contains(QStringLiteral("RAID group: 1, Device: [KV-518CT-Office #1: ")),
                 qPrintable(message));
        if (row.MsgID != 122)
            QVERIFY2(message.startsWith(
                         QStringLiteral("Changed SSD over-provisioning of external RAID group to 5%")),
                     qPrintable(message));
        // The row and the box tell the same outcome.
        const QString told = boxes.join(QLatin1Char('\n'));
        const QString outcomeBox = row.MsgID == 121
            ? QStringLiteral("is now 5%.")
            : (row.MsgID == 123 ? QStringLiteral("is now 5%, but the space it set free")
                                : QStringLiteral("Failed to change SSD over-provisioning"));
        QVERIFY2(told.contains(outcomeBox), qPrintable(told));
        QCOMPARE(groupFailures(), groupFails ? 1 : 0);
        int held = -1;
        enclosure.sim()->withState(
            [&](EnclosureSim &sim) { held = sim.storage.pools.first().members.first().overProvisioning; });
        QCOMPARE(held, row.MsgID == 122 ? 20 : 5);
    }

    // A migration the enclosure refuses (the chosen disk pulled while the question was open, RAID 5 to 6)
    // is told in a box that names the enclosure and the group; the group is as it was.
    void refusedMigrationIsTold()
    {
        // The dialog opens from a row's action, which a click queues: run inside a request's wait, its work
        // waited for ever for the client that request held.
        FreezeWatch watch("the migration waited for a request below it");
        LoopbackController enclosure(sevenFreeDisks());
        makeGroupOfThree(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        QStringList failed;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *upgrade = qobject_cast<UpgradeRaid *>(dialog);
            if (!upgrade)
                return int(QDialog::Rejected);
            choose(upgrade->diskSelector(), { 3 });
            for (Qcommon::RadioBox *choice : upgrade->choices()) {
                if (upgrade->choiceType(choice) == RURIRER_RAIDTYPE_RAID6)
                    choice->click();
            }
            app.answers().enqueue([&](QDialog *box) {
                tell(enclosure, { { "pull", "4" } });
                return JourneyApp::clickButton(QStringLiteral("Yes"))(box);
            });
            app.answers().enqueue(keepBoxTexts(app, &failed));
            upgrade->applyButton()->click();
            return upgrade->result();
        });
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("RAID Expand/Migrate")));
        JOURNEY_VERIFY(app, !failed.isEmpty());
        const QString said = failed.join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("KV-518CT-Office #1 did not migrate RAID group "
                                              "\"KV-518CT-Office #1 RAID Group 1\" to RAID 6.")),
                 qPrintable(said));
        QList<int> members;
        enclosure.sim()->withState(
            [&](EnclosureSim &sim) { members = sim.storage.pools.first().members.first().dataSlots; });
        QCOMPARE(members, (QList<int> { 1, 2, 3 }));
    }

    // Four groups on a KV-518CT: the sidebar tells them apart, each with its number in sight, and the
    // tooltip holds the whole name.
    void sidebarTellsFourGroupsApart()
    {
        EnclosureSimulation::SimConfig config = hddEnclosure();
        config.groups = 4;
        LoopbackController enclosure(config);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app) && app.mainPage()->overviewCount() == 4);
        QStringList shown;
        for (int box = 0; box < 4; ++box) {
            QLabel *status = OverviewBlock::statusLabel(app.mainPage()->overviewBox(box));
            QVERIFY(status);
            const QString text = status->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            const QRegularExpressionMatch number
                = QRegularExpression(QStringLiteral(" RAID Group (\\d)$")).match(text);
            QVERIFY2(number.hasMatch(), qPrintable(text));
            const QString whole = QStringLiteral("KV-518CT-Office #1 RAID Group %1").arg(number.captured(1));
            QVERIFY2(status->toolTip().contains(whole), qPrintable(status->toolTip()));
            shown << text;
        }
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), 4);
    }

    // Two windows on one enclosure: while this one asks "all data will be deleted", the other makes the
    // enclosure's group. At this window's next poll the creation dialog goes, and its question with it:
    // nothing is created, and no box says "try again".
    void creationQuestionGoesWithItsDialog()
    {
        LoopbackController enclosure(eightFreeDisks());
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        CreateRAIDPage *emptyPage = nullptr;
        JOURNEY_VERIFY(app, (emptyPage = emptyRaidPage(app)));
        Requests creations(enclosure, QStringLiteral("pool_mgmt_set"));
        bool questionWent = false;
        app.answers().enqueue(createRaid1(app, [&](QDialog *question) {
            // The user reads; the other window creates its group over the same disks meanwhile.
            bool closed = false;
            QObject::connect(question, &QDialog::finished, question, [&closed] { closed = true; });
            tell(enclosure, { { "group", "1", "1", "2" } });
            questionWent = app.reachedWhileWorking([&] { return closed; });
            // A question still open is answered Yes, as the user then did.
            return questionWent ? question->result()
                                : JourneyApp::clickButton(QStringLiteral("Yes"))(question);
        }));
        emptyPage->createButton()->click();
        QVERIFY2(questionWent, "the question stayed after its dialog went");
        JOURNEY_VERIFY(app, raidPageShown(app));
        QVERIFY(twoMorePasses(enclosure));
        QCOMPARE(creations.count.load(), 0);
        QVERIFY2(app.answers().presented().filter(QStringLiteral("RURIRerMessageBox:")).size() == 1,
                 qPrintable(app.answers().presented().join(QLatin1String(" | "))));
    }

    // The other window's group comes the moment before Yes, before this window has seen it: the creation is
    // refused because the enclosure has its group, and the box says that (not "try again"); no second group.
    void creationRefusedForTheGroupThereSaysSo()
    {
        LoopbackController enclosure(eightFreeDisks());
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        CreateRAIDPage *emptyPage = nullptr;
        JOURNEY_VERIFY(app, (emptyPage = emptyRaidPage(app)));
        Requests creations(enclosure, QStringLiteral("pool_mgmt_set"));
        app.answers().enqueue(createRaid1(app, [&](QDialog *question) {
            tell(enclosure, { { "group", "1", "3", "4" } });
            return JourneyApp::clickButton(QStringLiteral("Yes"))(question);
        }));
        emptyPage->createButton()->click();
        QStringList said;
        app.answers().enqueue(keepBoxTexts(app, &said));
        JOURNEY_VERIFY(app, !said.isEmpty());
        const QString text = said.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral(
                     "No RAID group was created: KV-518CT-Office #1 already has its RAID group")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("try again")), qPrintable(text));
        QCOMPARE(creations.count.load(), 0);
        int groups = 0;
        enclosure.sim()->withState([&](EnclosureSim &sim) { groups = sim.storage.pools.size(); });
        QCOMPARE(groups, 1);
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        // Told: nothing of it is left under way for a next start to tell again.
        QCOMPARE(CutChanges::underWay(), 0);
    }

    void spareSetAndRemoved()
    {
        LoopbackController enclosure(groupAndAFreeDisk());
        makeGroupOfFour(enclosure);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        app.mainPage()->tabButton(MainPage::PageSpare)->click();
        auto *spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare));
        QVERIFY(spares);
        JOURNEY_COMPARE(app, app.mainPage()->currentSubPage(), static_cast<QWidget *>(spares));
        auto globalSpare = [&] {
            bool spare = false;
            enclosure.sim()->withState(
                [&](EnclosureSim &sim) { spare = sim.storage.disks.value(5).globalSpare; });
            return spare;
        };

        // Disk 5 becomes the enclosure's spare.
        QAction *enclosureSpare = nullptr;
        JOURNEY_VERIFY(app, (enclosureSpare = spareChoice(spares, 5, QStringLiteral("Enclosure Spare"))));
        enclosureSpare->trigger();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        spares->applyButton()->click();
        QVERIFY(globalSpare());
        JOURNEY_VERIFY(app,
                       spares->enclosureBlock()->findChild<QWidget *>("card_4")
                           && !spares->applyButton()->isEnabled());

        // And free again.
        auto *remove
            = spares->enclosureBlock()->findChild<QWidget *>("card_4")->findChild<Qcommon::PushButton *>(
                "remove");
        QVERIFY(remove);
        remove->click();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        spares->applyButton()->click();
        QVERIFY(!globalSpare());
        JOURNEY_VERIFY(app, spares->availableBlock()->findChild<QWidget *>("card_4"));
    }

    void expandedWithAFreeDisk()
    {
        LoopbackController enclosure(groupAndAFreeDisk());
        makeGroupOfFour(enclosure);
        // The expansion moves only when the journey moves it on.
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.taskMsPerPercent = 0; });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, raidPageShown(app));
        RaidConfigPage *raidPage = raidPageShown(app);
        QTableWidget *table = raidPage->table();

        // The log of the process holds the earlier journeys' events.
        QVector<_EVENTLOG_DATA> earlier;
        app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, earlier);
        const int loggedBefore = earlier.size();

        // Disk 5 ticked in "Add disks" and confirmed: RAID 5 is chosen, the preview shows the new capacity.
        QString after;
        QString confirmation;
        app.answers().enqueue([&](QDialog *dialog) {
            auto *upgrade = qobject_cast<UpgradeRaid *>(dialog);
            if (!upgrade)
                return int(QDialog::Rejected);
            DiskComboBox *selector = upgrade->diskSelector();
            selector->showPopup();
            DiskItem *row = selector->itemAt(selector->getSelIndex(4));
            DiskItem *last = selector->itemAt(selector->getDiskNum());
            if (!row || !last || !last->selectButton())
                return int(QDialog::Rejected);
            row->checkBox()->click();
            last->selectButton()->click();
            after = upgrade->afterText();
            QAbstractButton *apply = nullptr;
            for (QAbstractButton *button : upgrade->findChildren<QAbstractButton *>())
                apply = button->text() == QLatin1String("Apply") ? button : apply;
            if (!apply || !apply->isEnabled())
                return int(QDialog::Rejected);
            app.answers().enqueue([&](QDialog *box) {
                confirmation = box->windowTitle();
                return JourneyApp::clickButton(QStringLiteral("Yes"))(box);
            });
            apply->click();
            return upgrade->result();
        });
        QVERIFY(chooseRaidAction(raidPage, 0, QStringLiteral("RAID Expand/Migrate")));
        // The row's actions run queued, after the menu has closed.
        JOURNEY_COMPARE(app, confirmation, QStringLiteral("RAID Expansion"));
        QVERIFY2(after.endsWith(QLatin1String("TB")) || after.endsWith(QLatin1String("GB")),
                 qPrintable(after));
        QList<int> members;
        enclosure.sim()->withState(
            [&](EnclosureSim &sim) { members = sim.storage.pools.first().members.first().dataSlots; });
        QCOMPARE(members, (QList<int> { 1, 2, 3, 4, 5 }));

        // The page and the log follow the running task (its start is logged with its first
        // progress), then the group is normal again and the end is logged.
        QList<int> logged;
        auto log = [&] {
            QVector<_EVENTLOG_DATA> rows;
            app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
            logged.clear();
            for (const _EVENTLOG_DATA &row : rows)
                logged.prepend(row.MsgID); // newest first
            logged = logged.mid(loggedBefore);
            return logged;
        };
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(40); });
        JOURNEY_VERIFY(app, shownCellText(table, 0, RaidColumn::Status).contains(QLatin1String("(40%)")));
        JOURNEY_VERIFY(app, log().contains(87));
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.storage.advanceTasks(100); });
        JOURNEY_VERIFY(app, !shownCellText(table, 0, RaidColumn::Status).contains(QLatin1Char('%')));
        JOURNEY_VERIFY(app, log().contains(85));
        QVERIFY2(logged.count(87) == 1 && logged.indexOf(87) < logged.indexOf(85) && !logged.contains(33),
                 qPrintable(JourneyApp::codesText(logged)));

        // The group (its LUN) has the capacity the dialog promised: the pool's new space went to it.
        const QString promised = after.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        JOURNEY_VERIFY2(app, shownCellText(table, 0, RaidColumn::Capacity).endsWith(promised),
                        shownCellText(table, 0, RaidColumn::Capacity) + QStringLiteral(" / promised ")
                            + promised);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtRaid)
#include "tst_journey_ct_raid.moc"
