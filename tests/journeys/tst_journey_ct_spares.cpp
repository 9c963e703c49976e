// The spare-disk page of a controller enclosure on the real window: a group's members are shown
// as its members, apart from its dedicated spares; the page fits the window with Apply and Cancel
// in sight; a dedicated spare's event names the group as the pages do. And the window needs no
// scroll bar of its own after a group was removed.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidPages.h"
#include "SpareSettingPage.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;

namespace {

constexpr int kLongMs = 60000;
// The window's size at its first start on a 1280 x 800 screen.
const QSize kFirstSize(1075, 655);

EnclosureSimulation::SimConfig hddEnclosure(bool withGroup)
{
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("HDD");
    config.withGroup = withGroup;
    return config;
}

/// Disk numbers of the cards inside @p box, ascending.
QList<int> cardDisks(const QWidget *box)
{
    QList<int> disks;
    for (const QWidget *card : box->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^card_\\d$"))))
        disks << card->objectName().mid(5).toInt() + 1;
    std::sort(disks.begin(), disks.end());
    return disks;
}

/// Whether @p widget is shown whole inside the window, without the window scrolling.
bool inSight(JourneyApp &app, const QWidget *widget)
{
    const QRect rect(widget->mapTo(app.window(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && app.window()->rect().contains(rect)
        && !app.window()->scrollArea()->verticalScrollBar()->isVisible();
}

} // namespace

class TestJourneyCtSpares : public QObject
{
    Q_OBJECT

    static SpareSettingPage *showSpares(JourneyApp &app)
    {
        app.mainPage()->tabButton(MainPage::PageSpare)->click();
        auto *spares = qobject_cast<SpareSettingPage *>(app.mainPage()->subPage(MainPage::PageSpare));
        return spares && app.mainPage()->currentSubPage() == spares ? spares : nullptr;
    }

private slots:
    void groupMembersAreNoDedicatedSpares()
    {
        LoopbackController enclosure(hddEnclosure(false));
        // RAID 5 on disks 1, 3 and 5 after an earlier group was removed: RAID id 2, RAID slot 1, and
        // "RAID Group 1" on every page.
        enclosure.sim()->withState([](EnclosureSim &sim) {
            sim.storage.addPool(0, { 8 });
            sim.storage.pools.removeFirst();
            const int pool = sim.storage.addPool(5, { 1, 3, 5 });
            sim.storage.addLun(pool, QStringLiteral("LUN_2"), 500);
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        app.window()->resize(kFirstSize);
        QTRY_VERIFY_WITH_TIMEOUT(raidPageShown(app), kLongMs);
        QCOMPARE(app.window()->deviceInfo(0).raidPorts[1].valid, 1);
        SpareSettingPage *spares = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((spares = showSpares(app)) && spares->raidBlocks().size() == 1, kLongMs);
        QCOMPARE(spares->findChild<QComboBox *>()->itemText(1), QStringLiteral("RAID Group 1"));

        // The group's block: no dedicated spare, and its members as members.
        QGroupBox *block = spares->raidBlocks().first();
        auto *dedicated = block->findChild<QWidget *>(QStringLiteral("dedicatedRow"));
        auto *members = block->findChild<QWidget *>(QStringLiteral("memberStrip"));
        QVERIFY(dedicated && members);
        QCOMPARE(cardDisks(dedicated), QList<int> {});
        QVERIFY(dedicated->findChild<QLabel *>(QStringLiteral("noDedicatedSpares"))->isVisible());
        QCOMPARE(cardDisks(members), (QList<int> { 1, 3, 5 }));
        QCOMPARE(block->findChild<QLabel *>(QStringLiteral("membersCaption"))->text(),
                 QStringLiteral("Member Disks"));
        // The page fits the window: Apply and Cancel in sight, the tabs never scrolled away (once the
        // window's layout has settled).
        QTest::qWait(300);
        QVERIFY(inSight(app, spares->applyButton()));
        QVERIFY(inSight(app, spares->cancelButton()));

        // Disk 7 becomes the group's dedicated spare; the event names the group as the pages do.
        QAction *toGroup = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (toGroup = spareChoice(spares, 7, QStringLiteral("Dedicated: RAID Group 1"))), kLongMs);
        toGroup->trigger();
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes")));
        spares->applyButton()->click();
        QList<int> spareSlots;
        enclosure.sim()->withState(
            [&](EnclosureSim &sim) { spareSlots = sim.storage.pools.first().members.first().spareSlots; });
        QCOMPARE(spareSlots, QList<int> { 7 });
        QVector<_EVENTLOG_DATA> rows;
        app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
        int logged = -1;
        for (const _EVENTLOG_DATA &row : rows)
            logged = row.MsgID == 42 && logged < 0 ? row.RAIDSlotID : logged;
        QCOMPARE(logged, 1);
        QTRY_VERIFY_WITH_TIMEOUT(spares->raidBlocks().size() == 1
                                     && cardDisks(spares->raidBlocks().first()->findChild<QWidget *>(
                                            QStringLiteral("dedicatedRow")))
                                         == QList<int> { 7 },
                                 kLongMs);
        QCOMPARE(cardDisks(spares->raidBlocks().first()->findChild<QWidget *>(QStringLiteral("memberStrip"))),
                 (QList<int> { 1, 3, 5 }));
    }

    void windowNeedsNoScrollBarAfterARemoval()
    {
        LoopbackController enclosure(hddEnclosure(true));
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        app.window()->resize(kFirstSize);
        QTRY_VERIFY_WITH_TIMEOUT(raidPageShown(app), kLongMs);
        QScrollBar *bar = app.window()->scrollArea()->verticalScrollBar();
        QTest::qWait(300);
        QVERIFY(!bar->isVisible());
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("Yes"), nullptr, true));
        QVERIFY(chooseRaidAction(raidPageShown(app), 0, QStringLiteral("Remove RAID Group")));
        QWidget *empty = app.mainPage()->subPage(MainPage::PageRaid, true);
        QTRY_VERIFY_WITH_TIMEOUT(
            app.mainPage()->currentSubPage() == empty && !app.window()->isProgressWindowVisible(), kLongMs);
        // The page with wrapped text in front: the window still fits, as it did with the group.
        QTRY_VERIFY_WITH_TIMEOUT(empty->isVisible(), kLongMs);
        QTest::qWait(300);
        QVERIFY(!bar->isVisible());
        QVERIFY(inSight(app, app.mainPage()->tabButton(MainPage::PageRaid)));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtSpares)
#include "tst_journey_ct_spares.moc"
