// The main page: the selector and the selection across refreshes, the
// initialisation branch, tabs and pages, the menus and the overview.

#include "DashboardFixture.h"
#include "DialogAnswerer.h"
#include "EnclosurePicture.h"
#include "EnclosureSelector.h"
#include "FakeMainPageHost.h"
#include "FakeWidgetHost.h"
#include "InitInfoPage.h"
#include "MainPage.h"
#include "OneTextTranslator.h"
#include "OverviewBlock.h"
#include "PushButton.h"
#include "SpareSettingPage.h"
#include "TestMain.h"
#include "TextLabel.h"
#include "device/FakePageHost.h"
#include "device/SnapshotBuilder.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

using namespace halvdesk::test;

// Builds a MainPage on fakes and checks what it selects, shows and asks of its host. A test
// collects enclosures with add() and makes them known with publish(), which feeds both the facade
// and the window's device table. The page reads them when it is constructed, so publishing comes
// first; a later change needs another publish() and slotRefreshGUIData(). The page is a local of
// each test and is gone before cleanup() removes the fakes it works with. Results are read from
// its widgets, its signals and the request list of the fake host.
class TestMainPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DashboardFixture> m_fixture;
    // Holds the device table from which the page fills its selector.
    std::unique_ptr<FakePageHost> m_pages;
    // Records in its request list what the page asks for and, through checkRunning, pretends that
    // a firmware check is under way.
    std::unique_ptr<FakeMainPageHost> m_host;
    // The single source for publish(): adding or removing an entry here and publishing again plays
    // an enclosure being plugged in or out.
    QList<FakeEnclosurePtr> m_enclosures;

    /// Lists @p infos in the window's table and registers them with the facade.
    FakeEnclosurePtr add(const _CONTROLLER_INFO &info)
    {
        // The id is a fixed-size field, so its size goes along to bound the read.
        auto enclosure = FakeEnclosurePtr::create(RuriRer::textOf(info.deviceId, sizeof info.deviceId),
                                                  RURIRER_CONTROLLERTYPE(info.controllerType),
                                                  std::uint16_t(info.productId));
        enclosure->setSnapshot(info);
        // Nothing outside the test sees the enclosure until publish() runs, which leaves time to
        // set fields such as initState on the returned pointer.
        m_enclosures << enclosure;
        return enclosure;
    }
    void publish()
    {
        // The facade and the table are filled from one list, so they cannot disagree about which
        // enclosures exist.
        m_fixture->registerEnclosures(m_enclosures);
        QList<_CONTROLLER_INFO> table;
        for (const FakeEnclosurePtr &enclosure : m_enclosures)
            table << enclosure->snapshot();
        // Sorts the table by serial, so its order does not depend on the order of the add() calls.
        // An A1 added after B2 still comes first. The list of fakes keeps its own order.
        std::sort(table.begin(), table.end(), [](const _CONTROLLER_INFO &a, const _CONTROLLER_INFO &b) {
            return RuriRer::textOf(a.deviceId, sizeof a.deviceId)
                < RuriRer::textOf(b.deviceId, sizeof b.deviceId);
        });
        m_pages->setDevices(table);
    }
    static QStringList actionTexts(QMenu *menu)
    {
        QStringList texts;
        // Keeps the menu's order, so comparing with an expected list also checks the sequence.
        for (QAction *action : menu->actions())
            texts << action->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Signals carrying these types are looked up by the name in their signature, so the names
        // must match it exactly, the pointer's asterisk included.
        qRegisterMetaType<_CONTROLLER_INFO>("CONTROLLER_INFO");
        qRegisterMetaType<_RAID_PORT *>("_RAID_PORT*");
    }
    void init()
    {
        m_fixture = std::make_unique<DashboardFixture>();
        m_pages = std::make_unique<FakePageHost>();
        m_host = std::make_unique<FakeMainPageHost>();
        m_enclosures.clear();
    }
    // Takes down in the reverse order of init(), the fixture last.
    void cleanup()
    {
        m_enclosures.clear();
        m_host.reset();
        m_pages.reset();
        m_fixture.reset();
    }

    void noEnclosureListsNothing()
    {
        MainPage page;
        // Without an enclosure the getters must still answer, with an empty serial, type 0 and no
        // storage, because nothing is selected to ask.
        QCOMPARE(page.deviceSelector()->count(), 0);
        QCOMPARE(page.getSelDeviceSN(), QString());
        QCOMPARE(page.getCurDeviceType(), quint16(0));
        QCOMPARE(page.getStorageNum(), 0);
        QVERIFY(!page.showSataPortMultiRemind());
    }

    // A refresh keeps the selection and shows it once; an unplugged one falls back to the first.
    void refreshKeepsSelection()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("A1")).disks({ 0, 1 }).build());
        add(SnapshotBuilder::kv71(QStringLiteral("B2")).disks({ 0 }).build());
        publish();
        MainPage page;
        QCOMPARE(page.deviceSelector()->count(), 2);
        page.deviceSelector()->setCurrentIndex(1);
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));

        // Created after the selection was made, so it counts the refresh alone. Refilling the
        // selector must not announce an intermediate selection, which would make it two.
        QSignalSpy shown(&page, &MainPage::deviceChange);
        page.slotRefreshGUIData();
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));
        QCOMPARE(shown.size(), 1);

        // B2 was added last, so this unplugs the selected enclosure.
        m_enclosures.removeLast();
        publish();
        page.slotRefreshGUIData();
        QCOMPARE(page.deviceSelector()->count(), 1);
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("A1"));
    }

    // An enclosure that comes back in front of the selected one moves it down the list: the selection
    // follows its enclosure, not its old place (where the newcomer now is).
    void selectionFollowsItsEnclosureWhenOneReturnsInFront()
    {
        // Kept so that the same enclosure can return later with an unchanged serial.
        const _CONTROLLER_INFO first = SnapshotBuilder::kv73(QStringLiteral("A1")).disks({ 0, 1 }).build();
        add(first);
        add(SnapshotBuilder::kv73(QStringLiteral("B2")).disks({ 0 }).build());
        publish();
        MainPage page;
        page.deviceSelector()->setCurrentIndex(1);
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));

        // With A1 gone, B2 moves from index 1 to index 0.
        m_enclosures.removeFirst();
        publish();
        page.slotRefreshGUIData();
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));

        // A1 sorts in front again and takes index 0. A selection kept by index would now show A1;
        // kept by serial it is B2, back at index 1.
        add(first);
        publish();
        page.slotRefreshGUIData();
        QCOMPARE(page.deviceSelector()->count(), 2);
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));
        QCOMPARE(page.deviceSelector()->currentIndex(), 1);
    }

    // A name too wide for the closed selector gives way: " #1", which tells two enclosures of one name apart,
    // stays in sight, and the tooltip holds the whole name.
    void longNameKeepsItsNumberInSight()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("A1")).disks({ 0, 1 }).build());
        publish();
        // Set before the page is built, so the selector's entry is made with this name.
        m_pages->setDeviceName(QStringLiteral("A1"), QStringLiteral("Café-Müller-倉庫データ"));
        MainPage page;
        page.resize(1075, 600);
        page.show();
        auto *selector = qobject_cast<EnclosureSelector *>(page.deviceSelector());
        QVERIFY(selector);
        QCOMPARE(selector->currentText(), QStringLiteral("Café-Müller-倉庫データ #1"));
        // The text is shortened to the selector's width, so the layout must have given it one
        // first.
        QTRY_VERIFY(selector->width() > 0);
        const QString shown = selector->shownText();
        // The ellipsis stands before the number: the name is cut at its end, not the whole entry.
        QVERIFY2(shown.endsWith(QStringLiteral("… #1")), qPrintable(shown));
        QCOMPARE(selector->property("shownText").toString(), shown);
        QVERIFY(selector->toolTip().contains(QStringLiteral("Café-Müller-倉庫データ #1")));
        // A text that fits in the 200 pixels comes back unchanged, without an ellipsis.
        QCOMPARE(EnclosureSelector::fitted(QStringLiteral("KV-73 #1"), selector->fontMetrics(), 200),
                 QStringLiteral("KV-73 #1"));
    }

    // A caption too long to share a line with the number puts the number on its own line, whole.
    void serialNumberStaysWhole_data()
    {
        // The first row has an empty caption and expects the source text. In the second, the space
        // before the number gives way to a line break, so the number is not split.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as written") << QString() << QStringLiteral("Serial No.: 24:5E:BE:00:18:01");
        QTest::newRow("long caption") << QStringLiteral("Numéro de série de l'appareil : %1")
                                      << QStringLiteral("Numéro de série de l'appareil :\n24:5E:BE:00:18:01");
    }
    void serialNumberStaysWhole()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        // Needed only while the page is built, since the label's text is made there. It is removed
        // before the comparison so that a failure cannot leave it installed for later tests.
        halvdesk::test::OneTextTranslator translator("Serial No.: %1", caption);
        QCoreApplication::installTranslator(&translator);
        add(SnapshotBuilder::kv73(QStringLiteral("24:5E:BE:00:18:01")).disks({ 0 }).build());
        publish();
        MainPage page;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(page.serialLabel()->text(), shown);
    }

    void productIdZeroGetsNoEntry()
    {
        auto info = SnapshotBuilder::kv73(QStringLiteral("A1")).build();
        add(info);
        auto second = SnapshotBuilder::kv73(QStringLiteral("B2")).build();
        add(second);
        publish();
        _CONTROLLER_INFO broken
            = m_pages->deviceCount() > 0 ? SnapshotBuilder::kv73(QStringLiteral("A1")).build() : info;
        // Only the window's table receives the record with product id 0; the enclosures registered
        // with the facade stay as published. The page has to leave A1 out by itself.
        broken.productId = 0;
        m_pages->updateDevice(broken);
        MainPage page;
        QCOMPARE(page.deviceSelector()->count(), 1);
        // With A1 left out, B2 is the first entry and gets the selection.
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));
    }

    // An enclosure waiting for its initialisation: tabs disabled, init page, no picture, no serial.
    void initialisationBranch()
    {
        auto enclosure = add(SnapshotBuilder::kv518ct(QStringLiteral("CT1")).disks({ 0, 1 }).build());
        // Set before the page exists, because the page chooses between its tabs and the
        // initialisation page while it loads the enclosure.
        enclosure->initState = 1;
        publish();
        MainPage page;
        page.show();
        QCOMPARE(page.getCurrentPageType(), MainPage::PageInit);
        // -1 means that no model's frame is visible.
        QCOMPARE(page.picture()->visibleModel(), -1);
        QVERIFY(page.serialLabel()->isHidden());
        QVERIFY(!page.tabButton(MainPage::PageRaid)->isEnabled());
        QVERIFY(!page.tabButton(MainPage::PageSpare)->isEnabled());
        QVERIFY(page.overviewTitle()->isHidden());
    }

    void tabsFollowPageFlags_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("spareTab");
        QTest::newRow("bridge 0x7") << false << false;
        QTest::newRow("controller 0x77") << true << true;
    }
    void tabsFollowPageFlags()
    {
        QFETCH(bool, controller);
        QFETCH(bool, spareTab);
        // Both rows get the same disks and the same RAID 1 group, so the model is what decides
        // about the spare tab.
        add((controller ? SnapshotBuilder::kv518ct(QStringLiteral("E1"))
                        : SnapshotBuilder::kv73(QStringLiteral("E1")))
                .disks({ 0, 1 })
                .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                .build());
        publish();
        MainPage page;
        page.show();
        QVERIFY(!page.tabButton(MainPage::PageRaid)->isHidden());
        QVERIFY(!page.tabButton(MainPage::PageDisk)->isHidden());
        QVERIFY(!page.tabButton(MainPage::PageFirmware)->isHidden());
        QCOMPARE(!page.tabButton(MainPage::PageSpare)->isHidden(), spareTab);
        // Checked apart from being hidden: a tab can be in sight and still be disabled, as in the
        // initialisation branch.
        QVERIFY(page.tabButton(MainPage::PageRaid)->isEnabled());
        QCOMPARE(page.getCurrentPageType(), MainPage::PageRaid);
        // With a group present, the RAID tab shows its normal form.
        QCOMPARE(page.currentSubPage(), page.subPage(MainPage::PageRaid));
        page.switchPageSlot(MainPage::PageDisk);
        QCOMPARE(page.getCurrentPageType(), MainPage::PageDisk);
    }

    // Page 1 of a controller enclosure without storage is the no-RAID form.
    void noRaidFormWithoutStorage()
    {
        add(SnapshotBuilder::kv518ct(QStringLiteral("E1")).build());
        publish();
        MainPage page;
        QCOMPARE(page.getCurrentPageType(), MainPage::PageRaid);
        // The page type is the same for both forms of the RAID tab; the second argument of
        // subPage() picks the one without RAID.
        QCOMPARE(page.currentSubPage(), page.subPage(MainPage::PageRaid, true));
    }

    void reloadDisabledDuringFirmwareCheck()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("E1")).build());
        publish();
        MainPage page;
        // The reload button acts for the page on show, so the firmware page has to be open for it
        // to start a check.
        page.switchPageSlot(MainPage::PageFirmware);
        m_host->checkRunning = true;
        page.slotRefreshBtnEnabled(false);
        QVERIFY(!page.reloadButton()->isEnabled());
        page.slotRefreshBtnEnabled(true);
        QVERIFY(page.reloadButton()->isEnabled());
        page.reloadButton()->click();
        QVERIFY(m_host->requests.contains(QStringLiteral("startFirmwareCheck")));
        // Disabled by the click itself, so a second click cannot start another check.
        QVERIFY(!page.reloadButton()->isEnabled());
        // Elsewhere reload asks for a rescan.
        page.switchPageSlot(MainPage::PageDisk);
        QSignalSpy refresh(&page, &MainPage::refreshDevice);
        // A click on a disabled button does nothing in Qt, so the signal also shows that leaving
        // the firmware page enabled the button again.
        page.reloadButton()->click();
        QCOMPARE(refresh.size(), 1);
    }

    // The mounted flag alone decides about "Unmount Volumes": 0x18 gives an empty menu without it
    // and that single entry with it. The other entries follow from the capability value.
    void actionMenu_data()
    {
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("controller") << 0x71FE97E << false << QStringList { "Locate", "Rename", "Edit Alert" };
        QTest::newRow("controller mounted")
            << 0x71FE97E << true << QStringList { "Locate", "Rename", "Edit Alert", "Unmount Volumes" };
        QTest::newRow("bridge 0x107F") << 0x107F << true << QStringList { "Locate", "Unmount Volumes" };
        QTest::newRow("bridge 0xFF") << 0xFF << false << QStringList { "Locate" };
        QTest::newRow("adapter 0x18") << 0x18 << false << QStringList {};
        QTest::newRow("adapter 0x18 mounted") << 0x18 << true << QStringList { "Unmount Volumes" };
    }
    void actionMenu()
    {
        QFETCH(int, capabilities);
        QFETCH(bool, mounted);
        QFETCH(QStringList, entries);
        MainPage page;
        // Called directly and with no enclosure added, so the menu depends on the two arguments
        // alone.
        page.updateActionMenu(capabilities, mounted);
        QCOMPARE(actionTexts(page.actionMenu()), entries);
    }

    // A tray request for the enclosure already shown changes nothing; another one is shown and raised.
    void traySwitchesDevices()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("A1")).build());
        add(SnapshotBuilder::kv71(QStringLiteral("B2")).build());
        publish();
        MainPage page;
        // A1 is the first entry and therefore already selected.
        page.slotSwitchDevice(QStringLiteral("A1"));
        QVERIFY(m_host->requests.isEmpty());
        page.slotSwitchDevice(QStringLiteral("B2"));
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));
        // Compares the whole list, so this also shows that the request for A1 left nothing behind.
        QCOMPARE(m_host->requests, QStringList { "bringToFront" });
        // A serial that is not listed must leave the selection where it was.
        page.slotSwitchDevice(QStringLiteral("unknown"));
        QCOMPARE(page.getSelDeviceSN(), QStringLiteral("B2"));
    }

    // Below the tabs the band is one shade: the selected tab's highlight stops with the tabs, and the
    // corner at the right continues the band.
    void tabBandBelowTheTabsIsEven()
    {
        add(SnapshotBuilder::kv518ct(QStringLiteral("E1"))
                .disks({ 0, 1, 2 })
                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                .build());
        publish();
        MainPage page;
        page.resize(1280, 748);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage image = page.grab().toImage();
        HoverLabel *label = page.tabLabel(MainPage::PageRaid);
        // Four pixels below the upper edge of the sub page, which lies directly under the tabs.
        const int y = page.currentSubPage()->mapTo(&page, QPoint(0, 0)).y() + 4;
        // Allows a difference of 2 per colour channel for rounding in the drawing: red 200 and 202
        // count as the same shade, 200 and 203 do not.
        const auto same = [&image, y](int a, int b) {
            const QColor left = image.pixelColor(a, y);
            const QColor right = image.pixelColor(b, y);
            return qAbs(left.red() - right.red()) <= 2 && qAbs(left.green() - right.green()) <= 2
                && qAbs(left.blue() - right.blue()) <= 2;
        };
        const int tabRight = label->mapTo(&page, QPoint(label->width(), 0)).x();
        const int tabLeft = label->mapTo(&page, QPoint(0, 0)).x();
        // Takes a point 3 pixels to the right of the selected tab as the band's shade and compares
        // it with points 3 pixels inside both edges of that tab.
        QVERIFY2(same(tabLeft + 3, tabRight + 3) && same(tabRight - 3, tabRight + 3),
                 "the selected tab's highlight runs below the tabs");
        QVERIFY2(same(page.width() - 25, page.width() - 5), "the corner is another shade");
    }

    // A label wider than 85 pixels widens its tab image.
    void tabWidthFollowsItsLabel()
    {
        MainPage page;
        HoverLabel *label = page.tabLabel(MainPage::PageRaid);
        // The label's width wins once it passes 85: a label of 60 gives 85, one of 110 gives 110.
        QCOMPARE(page.tabButton(MainPage::PageRaid)->width(), qMax(85, label->width()));
        QCOMPARE(page.tabButton(MainPage::PageRaid)->height(), 45);
        // Disabling the tabs swaps the image and takes one pixel off the height, from 45 to 44.
        page.enableTabButton(false);
        QCOMPARE(page.tabButton(MainPage::PageRaid)->height(), 44);
        QVERIFY(page.tabButton(MainPage::PageRaid)
                    ->styleSheet()
                    .contains(QStringLiteral("ic_tab_raid_disabled.png")));
    }

    // A live resize of the window reaches the spare page: its list follows the window's height; the
    // end of the resize leaves it so (the spare page has nothing to undo).
    void liveResizeReachesTheSparePage()
    {
        FakeWidgetHost windowHost;
        QWidget window;
        window.resize(1000, 1100);
        // The page takes the window's size from this host; the window is not its parent.
        windowHost.widget = &window;
        MainPage page;
        auto *spare = page.findChild<SpareSettingPage *>();
        QVERIFY(spare);
        auto *list = spare->findChild<QScrollArea *>();
        QVERIFY(list);
        // No height is imposed before the first resize.
        QCOMPARE(list->minimumHeight(), 0);
        page.mouseButtonPress();
        const int fitted = list->minimumHeight();
        QVERIFY(fitted > 340);
        // Equal minimum and maximum heights pin the list to the fitted size.
        QCOMPARE(list->maximumHeight(), fitted);
        page.mouseButtonRelease();
        QCOMPARE(list->minimumHeight(), fitted);
        window.resize(1000, 1200);
        page.mouseButtonPress();
        // The window grew from 1100 to 1200, and the list takes up the whole difference of 100.
        QCOMPARE(list->minimumHeight(), fitted + 100);
    }

    void emptyLanguageListGivesEnglish()
    {
        MainPage page;
        const QList<QAction *> actions = page.languageMenu()->actions();
        // An empty list still yields one entry, already checked, so that a language is selected.
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first()->text(), QStringLiteral("English"));
        QVERIFY(actions.first()->isChecked());
    }

    // RAID groups in slots 1 and 3: two blocks; a progress update of slot 3 retitles block 1's tooltip.
    void raidOverviewAndProgress()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("E1"))
                .disks({ 0, 1, 2, 3 })
                .group(1, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                .group(3, RURIRER_RAIDTYPE_RAID1, { 2, 3 }, RURIRER_RAIDSTATUS_REBUILDING)
                .build());
        publish();
        MainPage page;
        page.show();
        // Blocks are filled without gaps whatever the group's slot: slot 1 goes to block 0 and
        // slot 3 to block 1. Box 2 exists but stays hidden.
        QCOMPARE(page.overviewCount(), 2);
        QVERIFY(!page.overviewBox(0)->isHidden());
        QVERIFY(!page.overviewBox(1)->isHidden());
        QVERIFY(page.overviewBox(2)->isHidden());
        QCOMPARE(page.overviewTitle()->text(), QStringLiteral("RAID Overview"));
        QVERIFY(!page.overviewTitle()->isHidden());

        _CONTROLLER_INFO info = m_enclosures.first()->snapshot();
        // A copy, so the progress set below reaches the page only through the call.
        _RAID_PORT raid = info.raidPorts[3];
        raid.progress = 55;
        QSignalSpy progress(&page, &MainPage::updateRaidProgress);
        // The update names the group by its slot, 3, and the page has to find block 1 for it. The
        // pointer refers to a local and is valid during the call.
        page.raidProgressChanged(0, 3, &raid);
        QCOMPARE(progress.size(), 1);
        QLabel *status = OverviewBlock::statusLabel(page.overviewBox(1));
        QVERIFY(status);
        QVERIFY2(status->toolTip().contains(QStringLiteral("55")), qPrintable(status->toolTip()));
    }

    void diskOverviewOfFreeDisks()
    {
        auto enclosure = add(SnapshotBuilder::kv73(QStringLiteral("E1"))
                                 .disks({ 0, 1, 2 })
                                 .diskFormat(0, 1, 3)
                                 .diskFormat(1, 0, 4)
                                 .diskFormat(2, 1, 5)
                                 .build());
        // There is no RAID group, so these disks stand alone and the overview lists them one by
        // one.
        enclosure->setSpareDisks({ 0, 1, 2 });
        publish();
        MainPage page;
        QCOMPARE(page.overviewTitle()->text(), QStringLiteral("Disk Overview"));
        QCOMPARE(page.overviewCount(), 3);
        QLabel *unformatted = OverviewBlock::statusLabel(page.overviewBox(1));
        // Slot 1 is the one given 0 as the second argument of diskFormat(), and its block must say
        // so. Its label counts from 1, hence "Individual Disk 2".
        QCOMPARE(unformatted->toolTip(), QStringLiteral("Unformatted"));
        QVERIFY(unformatted->text().contains(QStringLiteral("<u>Individual Disk 2</u>")));
    }

    // More blocks than fit: whole blocks shown, a block per scroll step, a bar without arrows.
    void longOverviewShowsWholeBlocks()
    {
        auto enclosure = add(Snapshots::kv73rFiveDisks());
        enclosure->setSpareDisks({ 0, 1, 2, 3, 4 });
        publish();
        MainPage page;
        page.resize(1075, 602); // below the header of the window at its standard size
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.overviewCount(), 5);
        QScrollArea *list = page.overviewList();
        QScrollBar *bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // A block's height plus the gap to the next one.
        const int pitch = page.overviewBox(1)->y() - page.overviewBox(0)->y();
        const int shown = list->viewport()->height();
        // Whole blocks fill a multiple of the pitch, less the gap after the last one. With blocks
        // of 60 and a pitch of 70, three blocks take 200 pixels, and 200 + 70 - 60 = 210 divides
        // by 70.
        QVERIFY2((shown + pitch - page.overviewBox(0)->height()) % pitch == 0,
                 qPrintable(QStringLiteral("%1 px shown").arg(shown)));
        QCOMPARE(bar->singleStep(), pitch);
        bar->setValue(bar->maximum());
        // Scrolled to the end, the last block's lowest pixel must be the viewport's lowest. Rows
        // count from 0, hence shown - 1.
        QCOMPARE(page.overviewBox(4)->geometry().bottom() - bar->value(), shown - 1);
        // Filled by hand because the scroll bar's own method for this is protected. It describes
        // the bar to the style, which then tells how much room the arrows get.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        for (QStyle::SubControl arrow : { QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine })
            QVERIFY(bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).height() <= 0);
    }

    // A slot click opens the disk pop-up only for a present disk below the bays.
    void slotClickAsksForTheDiskPopup()
    {
        add(SnapshotBuilder::kv73(QStringLiteral("E1")).disks({ 0 }).build());
        publish();
        MainPage page;
        page.show();
        QSignalSpy tips(&page, &MainPage::showDiskInfoTip);
        // Slot 1 has no disk, so the click must stay without effect; the same spy then counts the
        // click on slot 0.
        page.picture()->slotButton(EnclosurePicture::KV73, 1)->click();
        QCOMPARE(tips.size(), 0);
        page.picture()->slotButton(EnclosurePicture::KV73, 0)->click();
        QCOMPARE(tips.size(), 1);
        // The second argument is the slot, counted from 0.
        QCOMPARE(tips.at(0).at(1).toInt(), 0);
    }
};

HALVDESK_TEST_MAIN(TestMainPage)
#include "tst_main_page.moc"
