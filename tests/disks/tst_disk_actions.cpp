/*
 * Drives the disks page through clicks and action codes while dialogs are answered automatically
 * and the enclosure and page host are recording fakes. A test registers snapshots with the
 * fixture, queues the dialog answers it needs, feeds a snapshot to the page through
 * slotDeviceChanged and then triggers an action. Answers have to be queued before the action that
 * opens the dialog. Much of the page's work finishes later, so results are awaited with the QTRY
 * macros, and checks that nothing happened process pending events first. Outcomes are read from
 * recorded calls, recorded events and the page's own widgets.
 */
#include "DiskPageProbe.h"
#include "DisksFixture.h"
#include "PushButton.h"
#include "SMARTInfo.h"
#include "SmartPollingSetting.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>

using namespace halvdesk::test;

namespace {
/// An answer that sets the polling entry, applies and waits for the enclosure's answer.
DialogAnswerer::Answer applyPolling(const QString &text, QString *shownEntry = nullptr)
{
    // The text is captured by value because the answer runs after applyPolling has returned;
    // shownEntry is a plain pointer, so the caller's string must outlive the dialog.
    return [text, shownEntry](QDialog *dialog) {
        auto *polling = qobject_cast<SmartPollingSetting *>(dialog);
        // Another kind of dialog is rejected, which leaves shownEntry untouched.
        if (!polling)
            return int(QDialog::Rejected);
        // Read before the entry is overwritten below, so the caller gets the value the dialog
        // opened with.
        if (shownEntry)
            *shownEntry = polling->entry()->text();
        polling->entry()->setText(text);
        polling->applyButton()->click();
        // Applying finishes asynchronously. The wait keeps the event loop turning for at most 5
        // seconds, and running out of time counts as a rejection.
        if (!QTest::qWaitFor([polling] { return !polling->isApplying(); }, 5000))
            return int(QDialog::Rejected);
        return polling->result();
    };
}
} // namespace

// Qt Test runs a slot once per row of its _data partner; QFETCH and QTEST read the current row.
class TestDiskActions : public QObject
{
    Q_OBJECT

private slots:
    void malformedCodesDoNothing_data();
    void malformedCodesDoNothing();
    void statusClickOpensTheSmartDialog();
    void adapterInABayExplainsItself();
    void scanStartAndStop_data();
    void scanStartAndStop();
    void scanProgress();
    void scanProgressFitsItsCell();
    void enablingTrim_data();
    void enablingTrim();
    void pollingTime();
    void pollingTimeCancelled();
};

// Codes are tab-separated with the action in the first field: 0 for the incompatible device
// message, 1 for S.M.A.R.T., 2 for the scan. The rows break the number, the range or the count of
// the fields.
void TestDiskActions::malformedCodesDoNothing_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << "x\t1";
    QTest::newRow("smart without slot") << "1";
    // Slots run from 0 to 7, so 8 and the -1 below are the nearest values outside the range.
    QTest::newRow("smart slot 8") << "1\t8";
    QTest::newRow("smart slot -1") << "1\t-1";
    QTest::newRow("smart slot text") << "1\tthree";
    QTest::newRow("smart extra field") << "1\t2\t3";
    // A scan code carries three fields; the one after the serial is left out here.
    QTest::newRow("scan short") << "2\tS6PU0006";
    // An incompatible device code carries four fields, as in adapterInABayExplainsItself; the last
    // one is left out here.
    QTest::newRow("incompatible short") << "0\t3\tdevice";
    QTest::newRow("unknown action") << "7\t1";
}

void TestDiskActions::malformedCodesDoNothing()
{
    // Locals are destroyed in reverse order, so the page goes first and the fixture with the fakes
    // behind it goes last.
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DialogAnswerer answerer;
    DiskInfoPage page;
    page.slotDeviceChanged(*std::make_unique<_CONTROLLER_INFO>(DiskSnapshots::kv518ctMixed()));
    QFETCH(QString, code);
    page.itemClicked(code);
    // Gives a dialog or call that was merely queued the chance to show up before its absence is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(answerer.presented().isEmpty());
    QCOMPARE(enclosures[0]->callCount(QStringLiteral("setDiskMediaPatrolling")), 0);
}

void TestDiskActions::statusClickOpensTheSmartDialog()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DialogAnswerer answerer;
    QList<bool> flags;
    QStringList titles;
    // A dialog of another type adds false and an empty title instead of dereferencing a null
    // pointer.
    auto inspect = [&](QDialog *dialog) {
        auto *smart = qobject_cast<SMARTInfo *>(dialog);
        flags << (smart && smart->temperatureWarning());
        titles << (smart ? smart->titleLabel()->text() : QString());
        return int(QDialog::Rejected);
    };
    // One answer for each of the three dialogs that the clicks below open.
    answerer.enqueue(inspect);
    answerer.enqueue(inspect);
    answerer.enqueue(inspect);
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    QTableWidget *table = page.fullTable();
    // Rows are looked up by slot because a row's position depends on the sorting; column 4 holds
    // the status word.
    QTest::mouseClick(cellLabel(table, rowOfSlot(table, 7), 4), Qt::LeftButton); // 61 degrees: flagged
    QTest::mouseClick(cellLabel(table, rowOfSlot(table, 2), 4), Qt::LeftButton); // 197: not a temperature
    QTRY_COMPARE(flags.size(), 2);
    QCOMPARE(flags, (QList<bool> { true, false }));
    // Titles count from 1 while slots count from 0: slot 7 reads "Disk 8", and slot 3 further down
    // reads "Disk 4".
    QCOMPARE(titles.first(), QStringLiteral("Disk 8"));

    // The details panel's words open it too.
    QVERIFY(chooseDisk(page, 3));
    QTest::mouseClick(page.detailsPanel()->smartWord(), Qt::LeftButton);
    QTRY_COMPARE(flags.size(), 3);
    QCOMPARE(titles.last(), QStringLiteral("Disk 4"));
}

void TestDiskActions::adapterInABayExplainsItself()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73AdapterInBay() });
    DialogAnswerer answerer;
    QStringList texts;
    answerer.enqueue(DisksFixture::clickBox(QMessageBox::Ok, &texts));
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv73AdapterInBay();
    page.slotDeviceChanged(info);
    QTableWidget *table = page.fullTable();
    const int row = rowOfSlot(table, 2);
    QCOMPARE(cellText(table, row, 4), QStringLiteral("Error"));
    QTest::mouseClick(cellLabel(table, row, 4), Qt::LeftButton);
    // The box yields three texts: the title, the main text and the line that names device and
    // disk. Slot 2 appears there as disk 3.
    QTRY_COMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QStringLiteral("Incompatible External RAID Device Configuration"));
    QVERIFY2(texts[2].contains(QLatin1String("Device: KV-73 (KV73-0000-5A03)")), qPrintable(texts[2]));
    QVERIFY(texts[2].contains(QLatin1String("Disk: 3")));

    // Device texts are escaped in the rich link line.
    texts.clear();
    answerer.enqueue(DisksFixture::clickBox(QMessageBox::Ok, &texts));
    // The third field is the device id and the fourth its name; markup in the id has to come out
    // as literal text.
    page.itemClicked(QStringLiteral("0\t3\t<b>id</b>\tKV-73"));
    // The direct call is expected to show the box and have it answered before it returns, so there
    // is no waiting compare.
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts[2].contains(QLatin1String("&lt;b&gt;id&lt;/b&gt;")));
}

// The slot picks the direction: slot 0 is idle and is started with a trailing 1 in the call, slot
// 6 is being scanned and is stopped with a 0. The accepted column is what the fake enclosure
// answers.
void TestDiskActions::scanStartAndStop_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("start") << 0 << int(QMessageBox::Yes) << true << "setDiskMediaPatrolling(ZGY10000,1)"
                           << QStringList();
    // A refused start leaves one recorded event, whereas the refused stop below leaves none.
    QTest::newRow("start refused") << 0 << int(QMessageBox::Yes) << false
                                   << "setDiskMediaPatrolling(ZGY10000,1)" << QStringList { "47:0:0:0" };
    QTest::newRow("stop") << 6 << int(QMessageBox::Yes) << true << "setDiskMediaPatrolling(S6PU0006,0)"
                          << QStringList();
    QTest::newRow("stop refused") << 6 << int(QMessageBox::Yes) << false
                                  << "setDiskMediaPatrolling(S6PU0006,0)" << QStringList();
    // An empty call means that declining must not reach the enclosure at all.
    QTest::newRow("No") << 0 << int(QMessageBox::No) << true << "" << QStringList();
}

void TestDiskActions::scanStartAndStop()
{
    QFETCH(int, slot);
    QFETCH(int, button);
    QFETCH(bool, accepted);
    QFETCH(QString, call);
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    enclosures[0]->answer = accepted;
    DialogAnswerer answerer;
    QStringList texts;
    answerer.enqueue(DisksFixture::clickBox(QMessageBox::StandardButton(button), &texts));
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    QTableWidget *table = page.fullTable();
    // Column 5 holds the row's menu, whose first action starts or stops the scan depending on the
    // disk's state.
    QMenu *menu = table->cellWidget(rowOfSlot(table, slot), 5)->findChild<QMenu *>();
    menu->actions().first()->trigger();
    QTRY_COMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QStringLiteral("Scan Disks for Bad Blocks"));
    QCOMPARE(texts[1],
             slot == 6 ? QStringLiteral("Are you sure you want to stop scanning disks for bad blocks?")
                       : QStringLiteral("This might take a long time. Continue?"));
    if (call.isEmpty()) {
        // Declining has no closing call to wait for, so pending events are processed before the
        // absence of calls is checked.
        QCoreApplication::processEvents();
        QCOMPARE(enclosures[0]->callCount(QStringLiteral("setDiskMediaPatrolling")), 0);
        QVERIFY(fixture.host.calls().isEmpty());
        return;
    }
    // closeWaitingDlg is the last call in the expected list, so the whole list can be compared
    // once it is recorded.
    QTRY_COMPARE(fixture.host.callCount(QStringLiteral("closeWaitingDlg")), 1);
    QVERIFY(enclosures[0]->calls().contains(call));
    // The order matters: the waiting box opens first, an accepted command triggers the event
    // check, and the box closes last. A refusal gives the two box calls alone.
    QStringList expected { "showWaitingDlg(0)" };
    if (accepted)
        expected << "checkEventChange";
    expected << "closeWaitingDlg(0,1)";
    QCOMPARE(fixture.host.calls(), expected);
    QTEST(fixture.events.events(), "events");
}

// Checks which reports reach the row. The snapshot starts slot 6 at 45 percent, and the one report
// with a matching address and slot raises it to 60.
void TestDiskActions::scanProgress()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    TextLabel *label = page.scanningLabel(QStringLiteral("S6PU0006"));
    QVERIFY(label);
    // A copy, so changing its progress touches neither info nor the page's own snapshot.
    _SATA_PORT port = info.sataPorts[6];
    port.scanProgress = 60;

    page.slotUpdateMediaPatrolProgress(QStringLiteral("24:5E:BE:00:18:99"), 6, &port); // another enclosure
    QCOMPARE(label->fullText(), QStringLiteral("Scanning for Bad Blocks...(45%)"));
    page.slotUpdateMediaPatrolProgress(QStringLiteral("24:5E:BE:00:18:01"), 8, &port); // no such slot
    QCOMPARE(page.snapshot().sataPorts[6].scanProgress, 45);

    page.slotUpdateMediaPatrolProgress(QStringLiteral("24:5E:BE:00:18:01"), 6, &port);
    QCOMPARE(label->fullText(), QStringLiteral("Scanning for Bad Blocks...(60%)"));
    // The tooltip follows the full text, so the figure can still be read there when the label is
    // elided.
    QCOMPARE(label->toolTip(), label->fullText());
    QCOMPARE(page.snapshot().sataPorts[6].scanProgress, 60);

    // A scan that ended updates the copy, not the row.
    port.activity = 0;
    port.scanProgress = 100;
    page.slotUpdateMediaPatrolProgress(QStringLiteral("24:5E:BE:00:18:01"), 6, &port);
    QCOMPARE(page.snapshot().sataPorts[6].scanProgress, 100);
    QCOMPARE(label->fullText(), QStringLiteral("Scanning for Bad Blocks...(60%)"));
}

// A progress report shows its whole elided text, percentage and ")" included, beside the animation,
// at every width of the status column.
void TestDiskActions::scanProgressFitsItsCell()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    page.resize(820, 600);
    // The page has to be on screen so that its cells get real geometry.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    _SATA_PORT port = info.sataPorts[6];
    port.scanProgress = 60;
    // Widths the user sets with a button held on the header, as a drag of the column's edge does:
    // the page keeps them (the right button, which sorts nothing).
    QWidget *header = page.fullTable()->horizontalHeader()->viewport();
    // 41 widths, from 120 to 240 pixels in steps of 3.
    for (int width = 120; width <= 240; width += 3) {
        QTest::mousePress(header, Qt::RightButton);
        page.fullTable()->setColumnWidth(4, width);
        QTest::mouseRelease(header, Qt::RightButton);
        // Fetched again at each width, so no label pointer is carried over from before the resize.
        TextLabel *label = page.scanningLabel(QStringLiteral("S6PU0006"));
        QVERIFY(label);
        const QWidget *cell = label->parentWidget();
        // The cell may follow its column with a delay; a report sent too early would be fitted to
        // the old width.
        QTRY_COMPARE(cell->width(), width);
        page.slotUpdateMediaPatrolProgress(QStringLiteral("24:5E:BE:00:18:01"), 6, &port);
        // text() is the string as displayed, possibly elided or broken into lines, unlike
        // fullText().
        QVERIFY(label->text().endsWith(QLatin1String("(60%)")));
        // Applies pending layout changes at once, otherwise label->x() could be out of date below.
        cell->layout()->activate();
        int right = 0;
        // The right edge is the label's offset plus its widest line. With an offset of 20 and
        // lines of 95 and 40 pixels it is 115, which fits a 120-pixel column.
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            right = qMax(right, label->x() + label->fontMetrics().horizontalAdvance(line));
        QVERIFY2(right <= width,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 in a %3-pixel column")
                                .arg(label->text())
                                .arg(right)
                                .arg(width)));
    }
}

// A result of 0 from the enclosure means success; the 2 stands for a refusal.
void TestDiskActions::enablingTrim_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("success") << 0 << true;
    QTest::newRow("refused") << 2 << false;
}

void TestDiskActions::enablingTrim()
{
    QFETCH(int, result);
    QFETCH(bool, enabled);
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    // Trim has to read as disabled first, because the test goes on to activate the link that
    // enables it.
    enclosures[0]->trimStatus = SSDTRIM_DISABLED;
    enclosures[0]->trimSetResult = result;
    DialogAnswerer answerer;
    QStringList confirm, done;
    answerer.enqueue(DisksFixture::clickBox(QMessageBox::Yes, &confirm));
    // Used in the success case alone; after a refusal it stays queued and done stays empty.
    answerer.enqueue(DisksFixture::clickBox(QMessageBox::Ok, &done));
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    QVERIFY(chooseDisk(page, 4));
    // The status arrives some time after the disk is chosen, so it is awaited before the link is
    // used.
    QTRY_COMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));

    QLabel *link = page.detailsPanel()->value(DiskDetailsPanel::RowTrim);
    emit link->linkActivated(QStringLiteral(" "));
    // value(1) gives an empty string when no box was shown, so the comparison fails where an
    // out-of-range index would assert.
    QCOMPARE(confirm.value(1), QStringLiteral("Enable SSD Trim?"));
    QTRY_COMPARE(fixture.host.callCount(QStringLiteral("closeWaitingDlg")), 1);
    QCOMPARE(enclosures[0]->callCount(QStringLiteral("setEnclosureSSDTrim")), 1);
    if (enabled) {
        QTRY_COMPARE(done.value(1), QStringLiteral("SSD Trim has been enabled."));
        QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimEnabled));
        QCOMPARE(page.detailsPanel()->value(DiskDetailsPanel::RowTrim)->text(), QStringLiteral("Enabled"));
        // A setting of the whole enclosure: another SSD reads "Enabled" as well.
        QVERIFY(chooseDisk(page, 5));
        QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimEnabled));
    } else {
        // Two host calls, the opening and the closing of the waiting box: a refusal adds nothing
        // else.
        QTRY_COMPARE(fixture.host.calls().size(), 2);
        QCoreApplication::processEvents();
        QVERIFY(done.isEmpty());
        // The question was the one dialog presented; no success notice followed.
        QCOMPARE(answerer.presented().size(), 1);
        QCOMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));
    }
}

void TestDiskActions::pollingTime()
{
    DisksFixture fixture;
    const auto enclosures = fixture.registerSnapshots({ DiskSnapshots::kv518ctMixed() });
    DialogAnswerer answerer;
    QString shown;
    answerer.enqueue(applyPolling(QStringLiteral("12"), &shown));
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv518ctMixed();
    page.slotDeviceChanged(info);
    page.settingsButton(2)->click();
    QTRY_COMPARE(answerer.presented().size(), 1);
    // The dialog opened with the interval in force before the change, 5 minutes.
    QCOMPARE(shown, QStringLiteral("5"));
    QTRY_VERIFY(
        fixture.host.calls().contains(QStringLiteral("updateSmartPollingTimer(24:5E:BE:00:18:01,12)")));
    // A successful apply updates both polling lines without a new snapshot.
    QCOMPARE(page.pollingLine(1)->text(), QStringLiteral("S.M.A.R.T. polling time: 12 minute(s)"));
    QCOMPARE(page.pollingLine(2)->text(), QStringLiteral("S.M.A.R.T. polling time: 12 minute(s)"));
    // Read and apply each ran behind the waiting box.
    QCOMPARE(fixture.host.callCount(QStringLiteral("showWaitingDlg")), 2);
    QCOMPARE(fixture.host.callCount(QStringLiteral("closeWaitingDlg")), 2);
    // The next snapshot sets the lines again.
    page.slotDeviceChanged(info);
    // info still holds the state from before the change, so feeding it again brings back 5.
    QCOMPARE(page.pollingLine(2)->text(), QStringLiteral("S.M.A.R.T. polling time: 5 minute(s)"));
}

// The typed 30 has to be discarded: the host gets no timer call and the line stays at 5.
void TestDiskActions::pollingTimeCancelled()
{
    DisksFixture fixture;
    fixture.registerSnapshots({ DiskSnapshots::kv73FourHdds() });
    DialogAnswerer answerer;
    answerer.enqueue([](QDialog *dialog) {
        auto *polling = qobject_cast<SmartPollingSetting *>(dialog);
        polling->entry()->setText(QStringLiteral("30"));
        polling->cancelButton()->click();
        return polling->result();
    });
    DiskInfoPage page;
    _CONTROLLER_INFO info = DiskSnapshots::kv73FourHdds();
    page.slotDeviceChanged(info);
    page.settingsButton(1)->click();
    QTRY_COMPARE(answerer.presented().size(), 1);
    // Lets late work run, so that a value applied by mistake would be seen by the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.host.callCount(QStringLiteral("updateSmartPollingTimer")), 0);
    QCOMPARE(page.pollingLine(1)->text(), QStringLiteral("S.M.A.R.T. polling time: 5 minute(s)"));
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file;
// without it the class's meta-object code would be missing at link time.
HALVDESK_TEST_MAIN(TestDiskActions)
#include "tst_disk_actions.moc"
