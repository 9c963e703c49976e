/*
 * Feeds made-up controller snapshots to a DiskInfoPage and checks what its tables, disk selector,
 * details panel and TRIM line show. The test functions build a DisksFixture, register snapshots
 * with it and then hand a snapshot to the page through slotDeviceChanged, the same slot again
 * standing for a refresh. Slots are counted from 0 while the labels count from 1, so slot 4 is
 * "Disk 5". TRIM states are read on a worker, so those tests wait for results and use a gate in
 * the fake enclosure to keep an answer back. The fixture is declared before the page, so the page
 * is destroyed first.
 */
#include "DiskPageProbe.h"
#include "DisksFixture.h"
#include "PushButton.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace halvdesk::test;

namespace {
// Calls the slot directly, so it has returned before the next assertion runs. The snapshot is
// passed by value, which keeps the test's own struct unchanged whatever the slot does with its
// argument.
void deliver(DiskInfoPage &page, _CONTROLLER_INFO info)
{
    page.slotDeviceChanged(info);
}

/// The letters of a text, without the spaces and line breaks it is laid out with.
QString letters(QString text)
{
    // Works on its by-value copy. "RAID Group 1\nDedicated Spare" becomes
    // "RAIDGroup1DedicatedSpare", so a text that was merely wrapped differently still compares
    // equal, while one cut with an ellipsis does not.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

/// What a cell label shows, as plain text.
QString shownText(const TextLabel *label)
{
    // A rich-text label returns its markup from text(), so tags such as the font colour have to be
    // stripped before the result can be compared with fullText().
    return label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                               : label->text();
}

/// The page in @p language at @p width, showing the KV-518CT whose disks are scanned, spares and
/// members, in the full or the compact table.
struct TranslatedPage
{
    // The members, page included, are already built when this body runs: the translator is
    // installed after the widgets exist but before the snapshot fills them. The style is set
    // before registering, so the registered snapshot and the delivered one agree.
    TranslatedPage(const QString &language, int listStyle, int width)
    {
        const QString file = qEnvironmentVariable("HALVDESK_BUILD_DIR")
            + QStringLiteral("/translations/RURIRer_") + language + QStringLiteral(".qm");
        // The tests check this flag first, because without a catalogue the shorter source texts
        // would be measured and the width checks would say nothing about translations.
        loaded = translator.load(file);
        QCoreApplication::installTranslator(&translator);
        info = DiskSnapshots::kv518ctMixed();
        info.diskListStyle = listStyle;
        fixture.registerSnapshots({ info });
        page.resize(width, 560);
        page.show();
        page.slotDeviceChanged(info);
    }
    // Runs before the members are destroyed, so the application has let go of the translator by
    // the time it goes away.
    ~TranslatedPage() { QCoreApplication::removeTranslator(&translator); }

    QTableWidget *table() const { return info.diskListStyle == 2 ? page.compactTable() : page.fullTable(); }

    // Members are destroyed in reverse order: the page goes first, then the fixture it was used
    // with, and the translator last.
    QTranslator translator;
    bool loaded = false;
    DisksFixture fixture;
    _CONTROLLER_INFO info;
    DiskInfoPage page;
};
} // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data is not a test
// itself but supplies the rows for the test of the same name. The class has no fields, so the
// tests pass nothing to each other through it.
class TestDisksPage : public QObject
{
    Q_OBJECT

private slots:
    void noDeviceEmptiesThePage();
    void bridgeEnclosureFullTable();
    void controllerEnclosureStatusesAndRoles();
    void emptyEnclosure();
    void compactTable();
    void moreDisksThanFitScrollOnlyDownwards();
    void headerClickSortsAndKeepsTheSavedSort();
    void selectionFollowsTheSerial();
    void hddPanel();
    void ssdPanelValues();
    void trimStates_data();
    void trimStates();
    void trimReadKeepsTheGuiThreadFree();
    void trimAnswerForADiskNoLongerShownIsDropped();
    void columnResizeElidesAgain();
    void longTranslationsGrowTheirColumns_data();
    void longTranslationsGrowTheirColumns();
    void textsCutForWantOfRoomKeepTheWholeTextInTheirTooltip();
    void deviceListChangeEmptiesRowsUntilTheNextSnapshot();
    void hysteresisFollowsTheStoredState();
};

// Fills the page first, so that the empty state afterwards is a real change. The second delivery
// carries the same four disks; what differs is the init state of the fake API, and that alone must
// empty the table, the selector, the count and the stored snapshot.
void TestDisksPage::noDeviceEmptiesThePage()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv73FourHdds());
    QCOMPARE(page.fullTable()->rowCount(), 4);

    fixture.api->setInitState(false);
    deliver(page, DiskSnapshots::kv73FourHdds());
    QCOMPARE(page.fullTable()->rowCount(), 0);
    QCOMPARE(page.selector()->count(), 0);
    // The leading ">" belongs to the font tag and anchors the number: a count of 10 would read
    // ">10</font>" and not match.
    QVERIFY(page.countLabel()->text().contains(QLatin1String(">0</font>")));
    QCOMPARE(page.snapshot().deviceId[0], '\0');
}

void TestDisksPage::bridgeEnclosureFullTable()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv73FourHdds());
    QTableWidget *table = page.fullTable();
    QVERIFY(!table->isHidden());
    QVERIFY(page.compactTable()->isHidden());
    QVERIFY(page.showRow()->isHidden()); // no per-disk view on bridge enclosures
    QVERIFY(!page.pollingLine(1)->isHidden());
    QCOMPARE(page.pollingLine(1)->text(), QStringLiteral("S.M.A.R.T. polling time: 5 minute(s)"));
    QVERIFY(page.countLabel()->text().contains(QLatin1String(">4</font>")));
    QCOMPARE(columnTexts(table, 0),
             (QStringList { "Disk 1\nHDD", "Disk 2\nHDD", "Disk 3\nHDD", "Disk 4\nHDD" }));
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("ST4000VN008-2DR166"));
    QCOMPARE(cellText(table, 0, 2), QStringLiteral("4.00 TB"));
    // The first line names the group and the second the spare role, with "--" for a group member
    // that is no spare. A disk with neither, such as the fourth, shows a single "--".
    QCOMPARE(columnTexts(table, 3),
             (QStringList { "RAID Group 1\n--", "RAID Group 1\n--", "RAID Group 1\n--", "--" }));
    QCOMPARE(columnTexts(table, 4), (QStringList { "Good", "Good", "Good", "Good" }));
    QVERIFY(!table->cellWidget(0, 5)); // no bad-block scan, no row menu
    QVERIFY(cellLabel(table, 0, 4)->clickable);
    QCOMPARE(table->rowHeight(0), 60);
    // Sections run from 0 to columnCount() - 1, so this value is one past the last and no column
    // is marked as sorted.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), table->columnCount());
}

// Runs the mixed eight-disk snapshot through the full table and checks what is shown as well as
// the S.M.A.R.T. state and bits the page stores per slot. Nothing is sorted here, so row numbers
// equal slot numbers.
void TestDisksPage::controllerEnclosureStatusesAndRoles()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctMixed());
    QTableWidget *table = page.fullTable();
    QCOMPARE(table->rowCount(), 8);
    // The two errors have different causes: slot 1 has slot errors with a good S.M.A.R.T. verdict,
    // slot 4 a failed attribute. hddPanel and ssdPanelValues tell them apart in the details panel.
    QCOMPARE(columnTexts(table, 4),
             (QStringList { "Good", "Error", "Warning", "Good", "Error", "Good",
                            "Scanning for Bad Blocks...(45%)", "Warning" }));
    QCOMPARE(cellText(table, 4, 3), QStringLiteral("--\nEnclosure Spare"));
    QCOMPARE(cellText(table, 5, 3), QStringLiteral("RAID Group 1\nDedicated Spare"));
    QCOMPARE(cellText(table, 6, 3), QStringLiteral("--"));
    // A first warning by temperature alone (58 degrees) shows good; 61 degrees warns.
    QCOMPARE(page.storedSmartState(3), 1);
    // The stored bits keep what the state hides: slot 3 has state 1, like a healthy disk, but bits
    // 2 record its suppressed temperature warning. Slot 7, which does warn, has state 2 and bits
    // 1.
    QCOMPARE(page.storedSmartBits(3), 2);
    QCOMPARE(page.storedSmartState(7), 2);
    QCOMPARE(page.storedSmartBits(7), 1);
    // A disk without a temperature reading (-1) is not judged hot.
    QCOMPARE(page.storedSmartState(5), 1);
    QCOMPARE(page.storedSmartBits(5), 0);

    // The scanning disk: animation, not clickable, tracked for progress.
    TextLabel *scanning = cellLabel(table, 6, 4);
    QVERIFY(!scanning->clickable);
    // Compares pointers: the label found by serial must be the very widget in the table, or
    // progress would be written to a label nobody sees.
    QCOMPARE(page.scanningLabel(QStringLiteral("S6PU0006")), scanning);
    QVERIFY(cellLabel(table, 0, 4)->clickable);

    // Row menus (bad-block scan offered).
    auto menuOf = [&](int row) { return table->cellWidget(row, 5)->findChild<QMenu *>(); };
    QCOMPARE(menuOf(0)->actions().value(0)->text(), QStringLiteral("Scan for Bad Blocks"));
    QCOMPARE(menuOf(6)->actions().value(0)->text(), QStringLiteral("Stop Scanning"));

    // The per-disk view: "Show:" row with every disk.
    QVERIFY(!page.showRow()->isHidden());
    QVERIFY(page.pollingLine(1)->isHidden());
    // Eight disks plus the "All disks" entry at index 0, which puts slot n at index n + 1.
    QCOMPARE(page.selector()->count(), 9);
    QCOMPARE(page.selector()->itemText(0), QStringLiteral("All disks"));
    QCOMPARE(page.selector()->itemText(8), QStringLiteral("Disk 8"));

    // The stored states feed the next refresh.
    deliver(page, DiskSnapshots::kv518ctMixed());
    QCOMPARE(page.storedSmartState(3), 1);
    QCOMPARE(page.storedSmartState(7), 2);
}

// An enclosure without disks differs from no enclosure at all: the selector keeps one entry here,
// while noDeviceEmptiesThePage expects none, and one of the two settings buttons stays enabled.
void TestDisksPage::emptyEnclosure()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctEmpty() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctEmpty());
    QCOMPARE(page.fullTable()->rowCount(), 0);
    QVERIFY(page.countLabel()->text().contains(QLatin1String(">0</font>")));
    QVERIFY(!page.settingsButton(1)->isEnabled());
    QVERIFY(page.settingsButton(2)->isEnabled());
    QCOMPARE(page.selector()->count(), 1);
}

void TestDisksPage::compactTable()
{
    DisksFixture fixture;
    _CONTROLLER_INFO info = DiskSnapshots::kv73FourHdds();
    // Style 2 selects the compact table and 1 the full one; getDiskListStyle maps a table back to
    // the same numbers. The style has to be set before the snapshot is registered and delivered.
    info.diskListStyle = 2;
    fixture.registerSnapshots({ info });
    DiskInfoPage page;
    deliver(page, info);
    QVERIFY(page.fullTable()->isHidden());
    QVERIFY(!page.compactTable()->isHidden());
    QCOMPARE(page.compactTable()->rowCount(), 4);
    QCOMPARE(page.compactTable()->columnCount(), 4);
    // The compact table has four columns, so the status sits in column 3 instead of 4.
    QCOMPARE(cellText(page.compactTable(), 0, 3), QStringLiteral("Good"));
    QCOMPARE(page.getDiskListStyle(page.compactTable()), 2);
    QCOMPARE(page.getDiskListStyle(page.fullTable()), 1);
}

// With more disks than fit, the vertical scroll bar takes its room from the fitted columns, not
// from the "..." buttons: nothing scrolls sideways.
void TestDisksPage::moreDisksThanFitScrollOnlyDownwards()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    // At the row height of 60 checked for the bridge enclosure, eight rows need 480 pixels, more
    // than the whole page height of 420, so the vertical bar must appear.
    page.resize(1000, 420);
    page.show();
    deliver(page, DiskSnapshots::kv518ctMixed());
    QTableWidget *table = page.fullTable();
    // The bar counts as visible once the page is shown and laid out, which takes event processing,
    // hence the wait. Checking the horizontal range earlier could see widths from before the
    // vertical bar took its room.
    QTRY_VERIFY_WITH_TIMEOUT(table->verticalScrollBar()->isVisible(), 5000);
    // A maximum of 0 means the columns fit the viewport exactly or with room to spare.
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
}

void TestDisksPage::headerClickSortsAndKeepsTheSavedSort()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    page.resize(1000, 700);
    page.show();
    deliver(page, DiskSnapshots::kv518ctMixed());
    QTableWidget *table = page.fullTable();
    QHeaderView *header = table->horizontalHeader();
    // The header is a scroll area, so mouse events must go to its viewport. The 10 pixels keep the
    // click off the section's edge, where a press would start a resize instead of a sort.
    auto click = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 10, 10));
    };
    click(4); // status, ascending
    // In slot order the first row is "Good" and the last already "Warning", so it is the first row
    // that proves the sort took place.
    QCOMPARE(columnTexts(table, 4).first(), QStringLiteral("Error"));
    QCOMPARE(columnTexts(table, 4).last(), QStringLiteral("Warning"));
    click(5); // the menu column has no key: the saved sort stays
    QCOMPARE(columnTexts(table, 4).first(), QStringLiteral("Error"));
    QCOMPARE(columnTexts(table, 4).last(), QStringLiteral("Warning"));
    // A refresh fills the rows again in slot order, so "Error" on top means the saved sort was
    // applied once more.
    deliver(page, DiskSnapshots::kv518ctMixed());
    QCOMPARE(columnTexts(table, 4).first(), QStringLiteral("Error"));
}

// The selection is tied to the disk's serial and not to its slot or selector index. One page goes
// through three snapshots: disk in place, disk moved, disk gone.
void TestDisksPage::selectionFollowsTheSerial()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctMixed());
    QVERIFY(chooseDisk(page, 4));
    QVERIFY(!page.detailsPanel()->isHidden());
    QVERIFY(page.fullTable()->isHidden());

    // The chosen disk moves to slot 1 of the next snapshot: it stays chosen.
    _CONTROLLER_INFO moved = DiskSnapshots::kv518ctMixed();
    // Port data and S.M.A.R.T. data are separate arrays indexed by slot. Both must be swapped, or
    // the moved disk would be shown with another disk's attributes.
    std::swap(moved.sataPorts[1], moved.sataPorts[4]);
    std::swap(moved.smart.disks[1], moved.smart.disks[4]);
    deliver(page, moved);
    QCOMPARE(page.selector()->currentText(), QStringLiteral("Disk 2"));
    QCOMPARE(page.detailsPanel()->disk().serial, QStringLiteral("S6PU0004"));
    QVERIFY(!page.detailsPanel()->isHidden());

    // It disappears: back to "All disks" and the table.
    _CONTROLLER_INFO gone = DiskSnapshots::kv518ctMixed();
    // Clearing the port removes the serial S6PU0004 from the snapshot, so there is nothing left
    // for the selection to follow.
    memset(&gone.sataPorts[4], 0, sizeof(_SATA_PORT));
    deliver(page, gone);
    QCOMPARE(page.selector()->currentIndex(), 0);
    QVERIFY(page.detailsPanel()->isHidden());
    QVERIFY(!page.fullTable()->isHidden());
}

// The details of a hard disk: the rows about writes and life stay hidden. Slot 1 is chosen because
// its slot errors and its good S.M.A.R.T. verdict must be shown as two separate words.
void TestDisksPage::hddPanel()
{
    DisksFixture fixture;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    // 24 hours is the smallest value that makes a whole day: 24 / 24 gives 1 day and leaves 0
    // hours.
    info.sataPorts[1].powerOnHours = 24;
    fixture.registerSnapshots({ info });
    DiskInfoPage page;
    deliver(page, info);
    QVERIFY(chooseDisk(page, 1));
    DiskDetailsPanel *panel = page.detailsPanel();
    // Both loops depend on the order of the row enum: RowSmart to RowPowerOn must be visible here,
    // and RowHostWrites up to RowCount hidden. A row added in between falls under one of the two
    // expectations by its position.
    for (int row = DiskDetailsPanel::RowSmart; row <= DiskDetailsPanel::RowPowerOn; ++row)
        QVERIFY(!panel->caption(row)->isHidden());
    for (int row = DiskDetailsPanel::RowHostWrites; row < DiskDetailsPanel::RowCount; ++row)
        QVERIFY(panel->caption(row)->isHidden());
    QVERIFY(panel->lifeInfoButton()->isHidden());
    QCOMPARE(panel->value(DiskDetailsPanel::RowPowerOn)->text(), QStringLiteral("1 day(s), 0 hour(s)"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowBus)->text(), QStringLiteral("SATA"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowCapacity)->text(), QStringLiteral("8.00 TB"));
    // Slot errors with a good S.M.A.R.T. verdict: "Error" with a "Good" S.M.A.R.T. line.
    QCOMPARE(panel->statusWord()->fullText(), QStringLiteral("Error"));
    QCOMPARE(panel->smartWord()->fullText(), QStringLiteral("Good"));
    // The 18-character model name breaks after 14 characters, giving "ST4000VN008-2D" and "R166"
    // on the next line.
    QCOMPARE(panel->nameLabel()->text(), QStringLiteral("ST4000VN008-2DR166").left(14) + "\nR166");
}

// Chooses three SSDs in turn on the same panel: one with values, one without and one with a life
// figure beyond 100. The order matters, since the bar and figures shown for the first disk must be
// gone for the next.
void TestDisksPage::ssdPanelValues()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctMixed());
    DiskDetailsPanel *panel = page.detailsPanel();

    QVERIFY(chooseDisk(page, 4)); // life 100, attribute 5 failed
    QVERIFY(!panel->caption(DiskDetailsPanel::RowTrim)->isHidden());
    QVERIFY(!panel->lifeBar()->isHidden());
    QCOMPARE(panel->lifeBar()->value(), 100);
    QCOMPARE(panel->lifePercent()->text(), QStringLiteral("100%"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowHostWrites)->text(), QStringLiteral("1800 GB"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowNandWrites)->text(), QStringLiteral("2100 GB"));
    QCOMPARE(panel->statusWord()->fullText(), QStringLiteral("Error"));
    QCOMPARE(panel->smartWord()->fullText(), QStringLiteral("Error"));

    QVERIFY(chooseDisk(page, 5)); // no values
    QVERIFY(panel->lifeBar()->isHidden());
    QCOMPARE(panel->value(DiskDetailsPanel::RowLife)->text(), QStringLiteral("--"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowHostWrites)->text(), QStringLiteral("--"));
    QCOMPARE(panel->value(DiskDetailsPanel::RowNandWrites)->text(), QStringLiteral("--"));

    QVERIFY(chooseDisk(page, 6)); // life 101 is unknown
    QVERIFY(panel->lifeBar()->isHidden());
    QCOMPARE(panel->value(DiskDetailsPanel::RowLife)->text(), QStringLiteral("--"));

    page.selector()->setCurrentIndex(0);
    QVERIFY(panel->isHidden());
    QVERIFY(!page.fullTable()->isHidden());
}

// The support value goes into the disk's port data; status and readable are set on the fake
// enclosure. The reads column is the number of enclosure calls expected, shown the state the panel
// must end in.
void TestDisksPage::trimStates_data()
{
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("reads");
    QTest::newRow("enabled") << 1 << 1 << true << int(DiskDetailsPanel::TrimEnabled) << 1;
    QTest::newRow("disabled") << 1 << 0 << true << int(DiskDetailsPanel::TrimDisabled) << 1;
    // Uses the same status 0 as the "disabled" row, so a failed read that was taken at face value
    // would show up as "Disabled".
    QTest::newRow("failed read") << 1 << 0 << false << int(DiskDetailsPanel::TrimUnknown) << 1;
    QTest::newRow("not supported by the enclosure")
        << 1 << 2 << true << int(DiskDetailsPanel::TrimUnknown) << 1;
    // The enclosure would answer 1 here, so an unwanted call would show as "Enabled" as well as in
    // the call count.
    QTest::newRow("no support, no call") << 0 << 1 << true << int(DiskDetailsPanel::TrimUnknown) << 0;
}

void TestDisksPage::trimStates()
{
    QFETCH(int, support);
    QFETCH(int, status);
    QFETCH(bool, readable);
    DisksFixture fixture;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    info.sataPorts[4].lifeSupported = static_cast<unsigned char>(support);
    const auto enclosures = fixture.registerSnapshots({ info });
    // Both answers are set before the page exists, because the worker may ask as soon as the disk
    // is chosen.
    enclosures[0]->trimStatus = status;
    enclosures[0]->trimReadable = readable;
    DiskInfoPage page;
    deliver(page, info);
    QVERIFY(chooseDisk(page, 4));
    QFETCH(int, reads);
    QTRY_COMPARE(enclosures[0]->callCount(QStringLiteral("getEnclosureSSDTrim")), reads);
    QFETCH(int, shown);
    // The call is counted on the worker's side, and its answer reaches the panel later, so the
    // state needs a wait of its own.
    QTRY_COMPARE(int(page.detailsPanel()->trim()), shown);
    const QString text = page.detailsPanel()->value(DiskDetailsPanel::RowTrim)->text();
    // The disabled state is a link the user can click, so its text holds markup and is searched
    // for parts; the other states are plain words and compared whole.
    if (shown == DiskDetailsPanel::TrimDisabled)
        QVERIFY(text.contains(QLatin1String("<a href=\" \"")) && text.contains(QLatin1String("Disabled")));
    else
        QCOMPARE(text,
                 shown == DiskDetailsPanel::TrimEnabled ? QStringLiteral("Enabled") : QStringLiteral("--"));
    // Reading happens on the worker, never through the waiting box.
    QCOMPARE(fixture.host.callCount(QStringLiteral("showWaitingDlg")), 0);
}

void TestDisksPage::trimReadKeepsTheGuiThreadFree()
{
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    enclosures[0]->trimStatus = 0;
    // Must be held before the disk is chosen, otherwise the read could finish before the test
    // looks at the state in between.
    enclosures[0]->diskGate.hold(QStringLiteral("getEnclosureSSDTrim"));
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctMixed());
    QVERIFY(chooseDisk(page, 4));
    // Once this returns, the worker is inside the call, so the checks up to release() run while an
    // answer is really outstanding.
    QVERIFY(enclosures[0]->diskGate.waitHeld());
    QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimUnknown));
    // Snapshots keep arriving while the enclosure is asked; the same disk is not asked again.
    deliver(page, DiskSnapshots::kv518ctMixed());
    deliver(page, DiskSnapshots::kv518ctMixed());
    QCOMPARE(page.detailsPanel()->disk().slot, 4);
    QCOMPARE(page.detailsPanel()->value(DiskDetailsPanel::RowTrim)->text(), QStringLiteral("--"));
    enclosures[0]->diskGate.release();
    QTRY_COMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));
    QCOMPARE(enclosures[0]->callCount(QStringLiteral("getEnclosureSSDTrim")), 1);
    // The answer is kept for the enclosure: a later refresh shows it at once, then reads it again
    // on the worker (a refresh re-chooses the disk).
    deliver(page, DiskSnapshots::kv518ctMixed());
    QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));
    QTRY_COMPARE(enclosures[0]->callCount(QStringLiteral("getEnclosureSSDTrim")), 2);
    // Waits for the second read to finish completely, so the last check sees the panel after that
    // answer and not just the remembered one.
    QVERIFY(QTest::qWaitFor([] { return DiskWorker::runningCount() == 0; }, 10000));
    QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));
}

// Two enclosures hold identical disks in the same slots and give opposite TRIM answers. An answer
// matched by slot or serial alone would land on the wrong enclosure's panel; only the device id
// tells them apart.
void TestDisksPage::trimAnswerForADiskNoLongerShownIsDropped()
{
    DisksFixture fixture;
    _CONTROLLER_INFO first = DiskSnapshots::kv518ctMixed();
    _CONTROLLER_INFO second = DiskSnapshots::kv518ctMixed();
    RuriRer::setText(second.deviceId, sizeof second.deviceId, QStringLiteral("24:5E:BE:00:18:02"));
    const auto enclosures = fixture.registerSnapshots({ first, second });
    enclosures[0]->trimStatus = 0; // disabled
    enclosures[1]->trimStatus = 1; // enabled
    enclosures[0]->diskGate.hold(QStringLiteral("getEnclosureSSDTrim"));
    DiskInfoPage page;
    deliver(page, first);
    QVERIFY(chooseDisk(page, 4));
    QVERIFY(enclosures[0]->diskGate.waitHeld());

    deliver(page, second); // the dashboard switches enclosures
    QVERIFY(chooseDisk(page, 4));
    // The second enclosure's answer gets through while the first is still held, so a slow
    // enclosure must not block the reading of another.
    QTRY_COMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimEnabled));
    enclosures[0]->diskGate.release();
    // Waiting for the stored state of the first enclosure proves its late answer has been handled.
    // Without this wait the last check could pass simply because the answer had not arrived yet.
    QTRY_COMPARE(int(page.knownTrim(enclosures[0]->deviceId())), int(DiskDetailsPanel::TrimDisabled));
    QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimEnabled));
}

void TestDisksPage::columnResizeElidesAgain()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv73FourHdds());
    QTableWidget *table = page.fullTable();
    // Too narrow for the model name, so the label is cut with an ellipsis while fullText() keeps
    // the whole. Widening to 400 must restore the text from there, not from the shortened one.
    table->setColumnWidth(1, 60);
    TextLabel *model = cellLabel(table, 0, 1);
    QVERIFY(model->text().endsWith(QChar(0x2026)));
    QCOMPARE(model->fullText(), QStringLiteral("ST4000VN008-2DR166"));
    table->setColumnWidth(1, 400);
    QCOMPARE(model->text(), QStringLiteral("ST4000VN008-2DR166"));
    table->setColumnWidth(2, 40);
    // The capacity carries colour markup. Eliding has to shorten the visible text inside the tag;
    // cutting the raw string would break the markup.
    QVERIFY(cellLabel(table, 0, 2)->text().startsWith(QLatin1String("<font color=\"#68BDFF\">")));
}

void TestDisksPage::longTranslationsGrowTheirColumns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("listStyle");
    QTest::addColumn<int>("width");
    for (const char *language : { "de_de", "ru_ru", "ja_jp" }) {
        QTest::addRow("%s full", language) << QString::fromLatin1(language) << 1 << 1100;
        QTest::addRow("%s compact", language) << QString::fromLatin1(language) << 2 << 1100;
        // Narrower: the texts show whole only with a scan's progress broken before its figure.
        QTest::addRow("%s full, narrower", language) << QString::fromLatin1(language) << 1 << 960;
    }
}

// A long translation ("Dediziertes Ersatzlaufwerk", a scan's progress) grows its column where the
// others have room: every cell shows its whole text, and the columns fill the table.
void TestDisksPage::longTranslationsGrowTheirColumns()
{
    QFETCH(QString, language);
    QFETCH(int, listStyle);
    QFETCH(int, width);
    TranslatedPage translated(language, listStyle, width);
    QVERIFY(translated.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&translated.page));
    QTableWidget *table = translated.table();
    QCOMPARE(table->rowCount(), 8);
    // The role is the second line of the cell in the full table: section('\n', 1) drops "RAID
    // Group 1" in its translated form. Comparing with the catalogue's own text shows that the
    // translation really reached the cell.
    if (listStyle == 1)
        QCOMPARE(cellText(table, 5, 3).section(QLatin1Char('\n'), 1),
                 QCoreApplication::translate("DiskInfoPage", "Dedicated Spare"));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const TextLabel *label = cellLabel(table, row, column);
            if (!label)
                continue;
            // Line breaks and spaces are ignored because a text may be wrapped to fit; a missing
            // letter or an added ellipsis fails, and the message names the cell.
            QVERIFY2(letters(shownText(label)) == letters(label->fullText()),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(row).arg(column).arg(shownText(label))));
        }
    }
    int sum = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        sum += table->columnWidth(column);
    // Equality rules out both a gap at the right edge and columns that reach beyond the viewport.
    QCOMPARE(sum, table->viewport()->width());
}

// Where the window truly has no room the texts are elided, each with its whole text in its tooltip.
void TestDisksPage::textsCutForWantOfRoomKeepTheWholeTextInTheirTooltip()
{
    TranslatedPage translated(QStringLiteral("ru_ru"), 1, 420);
    QVERIFY(translated.loaded);
    QVERIFY(QTest::qWaitForWindowExposed(&translated.page));
    QTableWidget *table = translated.table();
    int cut = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const TextLabel *label = cellLabel(table, row, column);
            if (!label || letters(shownText(label)) == letters(label->fullText()))
                continue;
            ++cut;
            // Label and tooltip may break their lines differently and the tooltip may be rich
            // text, so both are reduced to plain text with single spaces.
            QCOMPARE(QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText().simplified(),
                     label->fullText().simplified());
        }
    }
    // Without a single cut text the loop would have checked nothing, so the test insists that the
    // narrow window did force some.
    QVERIFY(cut > 0);
}

void TestDisksPage::deviceListChangeEmptiesRowsUntilTheNextSnapshot()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    deliver(page, DiskSnapshots::kv518ctMixed());
    QVERIFY(chooseDisk(page, 4));
    page.slotDeviceUpdate(1);
    QCOMPARE(page.fullTable()->rowCount(), 0);
    QCOMPARE(page.selector()->count(), 0);
    // The row holding the scanning label is gone, so the page must also forget the pointer it kept
    // under the serial, or a progress update would reach a dead widget.
    QVERIFY(page.scanningLabel(QStringLiteral("S6PU0006")) == nullptr);
    deliver(page, DiskSnapshots::kv518ctMixed());
    QCOMPARE(page.fullTable()->rowCount(), 8);
    // Translating the page again must renew the headers without losing the rows' count of 8.
    page.updateLanguage();
    QCOMPARE(page.fullTable()->horizontalHeaderItem(3)->text(), QStringLiteral("RAID Group / Spare"));
    QVERIFY(page.countLabel()->text().contains(QLatin1String(">8</font>")));
}

// One page and one info struct are carried through three deliveries, because the verdict on slot 7
// depends on the state stored by the previous one: 61 degrees warns, 58 is good, a failed
// attribute is an error.
void TestDisksPage::hysteresisFollowsTheStoredState()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    deliver(page, info);
    QCOMPARE(cellText(page.fullTable(), 7, 4), QStringLiteral("Warning")); // 61 degrees
    // Cooling to 58 degrees: a temperature warning alone is shown as good.
    setSmartTable(info, 7, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 58));
    // The temperature is present both in the attribute table and in the port data; both are
    // changed so that the two sources agree.
    info.sataPorts[7].temperature = 58;
    deliver(page, info);
    QCOMPARE(cellText(page.fullTable(), 7, 4), QStringLiteral("Good"));
    QCOMPARE(page.storedSmartBits(7), 2);
    // An attribute failing its threshold: error, with the bare-threshold bit.
    QList<_SMART_ATTRIBUTE> failing = healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 40);
    // Attribute 5 gets a value of 9 against a threshold of 10, so it has fallen below it. The
    // temperature of 40 leaves the attribute as the reason for the error.
    failing[3] = smartEntry(5, 9, 10, 120);
    setSmartTable(info, 7, failing);
    info.sataPorts[7].temperature = 40;
    deliver(page, info);
    QCOMPARE(cellText(page.fullTable(), 7, 4), QStringLiteral("Error"));
    QCOMPARE(page.storedSmartState(7), 3);
    QCOMPARE(page.storedSmartBits(7), 16);
}

HALVDESK_TEST_MAIN(TestDisksPage)
#include "tst_disks_page.moc"
