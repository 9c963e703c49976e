// The RAID groups page as a widget: header, progress updates, column widths and resizes.
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "RaidConfigPage.h"
#include "TextLabel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>

using namespace halvdesk::test;

namespace {
/// Texts of a language that runs long, by source text.
class LongTexts : public QTranslator
{
public:
    // Installs itself, and the destructor removes it, so the texts apply for the object's scope. A
    // test declares it ahead of the page, because the page fetches its texts while it is built and
    // filled.
    explicit LongTexts(const QHash<QString, QString> &texts)
        : m_texts(texts)
    {
        QCoreApplication::installTranslator(this);
    }
    ~LongTexts() override { QCoreApplication::removeTranslator(this); }
    // Context and disambiguation are ignored; the source text alone is the key. A text not in the
    // table gives a null string, on which Qt falls back to the source text, so the rest of the
    // page stays English.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return m_texts.value(QString::fromUtf8(source));
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator() returns false for
    // an empty one.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

// Bounded by the size of the field. The id looks up the fixture's record and addresses progress
// updates to the page.
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

/// @p page showing the enclosure of @p info at 1000 x 560.
void showEnclosure(RaidPageFixture &fixture, RaidConfigPage &page, const _CONTROLLER_INFO &info)
{
    // Registered first, because the record given to the page is read back from the fixture and not
    // taken from the argument. The page gets its size before it is filled, so the cells are laid
    // out for that width.
    fixture.registerSnapshots({ info });
    page.resize(1000, 560);
    _CONTROLLER_INFO record = fixture.record(idOf(info));
    page.slotDeviceChanged(record);
}

// A cell is a frame holding its labels, which are returned in the order they were added. A cell
// without a widget gives an empty list, so value(0) on the result is null and callers check it
// before use where that can happen.
QList<TextLabel *> labelsOf(QTableWidget *table, int row, int column)
{
    QWidget *frame = table->cellWidget(row, column);
    return frame ? frame->findChildren<TextLabel *>() : QList<TextLabel *>();
}
} // namespace

// The tests feed the page records through its slots, as the main window would, and read the result
// back from its table and labels. Setting a column width by hand plays the user's resize, on which
// the cells fit their texts again. Tests that measure heights or positions show the page first and
// wait for it to be exposed, since geometry is settled by the layout only then.
class RaidPageTest : public QObject
{
    Q_OBJECT

private slots:
    // The count beside the title counts what the title names.
    void headerByModeAndCount_data()
    {
        // One group is enough for the groups title. In the first row the table has 3 rows, one
        // group and two individual disks, while the count says 1 because the title names groups.
        // Without a group, the title and the count turn to the disks.
        QTest::addColumn<_CONTROLLER_INFO>("info");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("a group and two individual disks")
            << SnapshotBuilder::kv73()
                   .disks({ 0, 1, 2, 3 })
                   .group(0, RURIRER_RAIDTYPE_RAID0, { 0, 1 })
                   .diskFormat(2, 0, 6)
                   .diskFormat(3, 0, 7)
                   .build()
            << QStringLiteral("RAID Groups:") << QStringLiteral("1") << 3;
        QTest::newRow("two groups") << SnapshotBuilder::kv73()
                                           .disks({ 0, 1, 2, 3 })
                                           .group(0, RURIRER_RAIDTYPE_RAID0, { 0, 1 })
                                           .group(1, RURIRER_RAIDTYPE_RAID1, { 2, 3 })
                                           .build()
                                    << QStringLiteral("RAID Groups:") << QStringLiteral("2") << 2;
        QTest::newRow("individual disks only")
            << SnapshotBuilder::kv73()
                   .disks({ 0, 1, 2 })
                   .diskFormat(0, 0, 5)
                   .diskFormat(1, 0, 6)
                   .diskFormat(2, 0, 7)
                   .build()
            << QStringLiteral("Individual Disks:") << QStringLiteral("3") << 3;
    }
    void headerByModeAndCount()
    {
        QFETCH(_CONTROLLER_INFO, info);
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(int, rows);
        RaidPageFixture fixture;
        RaidConfigPage page;
        // With no record yet the page has no group to name, so it falls back to the title for
        // individual disks.
        page.updateLanguage(); // before any record
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("Individual Disks:"));
        fixture.registerSnapshots({ info });
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        int changed = 0;
        // Connected before the record is handed over; a single record must give a single signal,
        // however many labels it changes.
        connect(&page, &RaidConfigPage::raidChanged, this, [&] { ++changed; });
        page.slotDeviceChanged(record);
        QCOMPARE(page.table()->rowCount(), rows);
        QCOMPARE(page.titleLabel()->text(), title);
        QCOMPARE(page.countLabel()->text(), count);
        QCOMPARE(page.modeLabel()->text(), QStringLiteral("Software Control"));
        QCOMPARE(changed, 1);
    }

    void noInitStateEmptiesThePage()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QCOMPARE(page.table()->rowCount(), 1);
        // The same record is handed over again, so it is the API's state and not the data that
        // empties the page.
        fixture.api->setInitState(false);
        page.slotDeviceChanged(record);
        QCOMPARE(page.table()->rowCount(), 0);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("0"));
        // The snapshot the page keeps is reset along with the table, so nothing can act on the old
        // enclosure.
        QCOMPARE(std::uint16_t(page.snapshot().productId), std::uint16_t(0));
    }

    void progressUpdateOfItsOwnEnclosureOnly()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv518ctScrubbing();
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        page.resize(1000, 560);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        const QString serial = RuriRer::textOf(record.raidPorts[0].serial, 21);
        // The pointer is kept across the updates and read again at the end, so a progress update
        // has to write into the existing label instead of building the row anew.
        TextLabel *status = page.statusLabel(serial);
        QVERIFY(status);

        // A changed copy of the group. The page still holds 62, which tells an ignored update from
        // one that was taken.
        _RAID_PORT update = record.raidPorts[0];
        update.progress = 80;
        int changed = 0;
        connect(&page, &RaidConfigPage::raidChanged, this, [&] { ++changed; });
        // The right group under a foreign device id: neither the stored progress nor the signal
        // count may move.
        page.slotUpdateRaidProgress(QStringLiteral("another"), 0, &update);
        QCOMPARE(page.snapshot().raidPorts[0].progress, 62);
        QCOMPARE(changed, 0);
        page.slotUpdateRaidProgress(idOf(info), 0, &update);
        QCOMPARE(page.snapshot().raidPorts[0].progress, 80);
        QCOMPARE(status->fullText(), QStringLiteral("Scrubbing...(80%)"));
        QCOMPARE(changed, 1);
        page.slotUpdateRaidProgress(idOf(info), 9, &update); // out of range: ignored
        QCOMPARE(changed, 1);
    }

    void firstShowSizesTheColumns()
    {
        RaidPageFixture fixture;
        // Whether the columns have been sized is remembered across pages, and pages shown earlier
        // in this run would otherwise leave nothing to do for this one.
        RaidConfigPage::resetColumnSizing();
        QWidget host;
        // Owned by the host widget, which deletes it at the end of the test.
        auto *page = new RaidConfigPage(&host);
        page->table()->setFixedWidth(1000);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTableWidget *table = page->table();
        // The columns share the width inside the frame. With a frame of 1 px that is 998: column 0
        // gets int(199.6) = 199 and column 1 gets int(169.66) = 169.
        const int viewport = 1000 - 2 * table->frameWidth();
        QCOMPARE(table->columnWidth(0), int(0.20 * viewport));
        QCOMPARE(table->columnWidth(1), int(0.17 * viewport));
        QCOMPARE(table->columnWidth(5), 30);
        int sum = 0;
        for (int c = 0; c < 6; ++c)
            sum += table->columnWidth(c);
        // The shares are cut to whole pixels, so the page has to give the remainder to some column
        // for the sum to come out exact.
        QCOMPARE(sum, viewport);
    }

    void resizeKeepsUnderlinesAndElidesFromTheFullText()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv73UnformattedUnreadableAdapter();
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        page.resize(1000, 560);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QTableWidget *table = page.table();
        // Too narrow for the text, then wide again. The second step must restore the label from
        // its full text and put the underline back, not widen what the first step had cut.
        table->setColumnWidth(RaidColumn::Format, 40);
        table->setColumnWidth(RaidColumn::Format, 300);
        TextLabel *format = labelsOf(table, 0, RaidColumn::Format).value(0);
        QVERIFY(format && format->clickable);
        QCOMPARE(format->text(), QStringLiteral("<u>Unformatted</u>"));
        table->setColumnWidth(RaidColumn::Name, 40);
        TextLabel *name = labelsOf(table, 0, RaidColumn::Name).value(0);
        // U+2026, the ellipsis character. The shortened form is just what is displayed; fullText()
        // keeps both lines, and the wide column further down brings them back.
        QVERIFY(name->text().contains(QChar(0x2026)));
        QCOMPARE(name->fullText(), QStringLiteral("KV-73 #1\nRAID Group 1"));
        table->setColumnWidth(RaidColumn::Name, 400);
        QCOMPARE(name->text(), QStringLiteral("KV-73 #1\nRAID Group 1"));
    }

    void narrowCapacityShowsWholeWords()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QTableWidget *table = page.table();
        // Far too narrow for the capacity, yet the number must stay whole with its closing font
        // tag. The cut falls between words and leaves the markup balanced, and three full stops
        // mark it rather than the ellipsis character.
        table->setColumnWidth(RaidColumn::Capacity, 12);
        TextLabel *capacity = labelsOf(table, 0, RaidColumn::Capacity).value(0);
        QVERIFY(capacity->text().endsWith(QLatin1String("...")));
        QVERIFY(capacity->text().contains(QLatin1String("1.20</font>")));
        table->setColumnWidth(RaidColumn::Capacity, 400);
        QVERIFY(!capacity->text().endsWith(QLatin1String("...")));
    }

    // Eight disks and a spare in a narrow column: the level, the disk list and the spare read whole,
    // wrapped between the numbers, and the row is as tall as the lines; also after a resize.
    void configurationOfManyDisksReadsWhole_data()
    {
        // 170 is the 0.17 share of a 1000 px table. In the first row the second width equals the
        // first, so no resize takes place and the wrapping done while filling is tested; the other
        // two rows test the wrapping again after a change.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("resized");
        QTest::newRow("page's proportion") << 170 << 170;
        QTest::newRow("narrowed") << 170 << 110;
        QTest::newRow("widened") << 110 << 400;
    }

    void configurationOfManyDisksReadsWhole()
    {
        QFETCH(int, width);
        QFETCH(int, resized);
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = Snapshots::kv518ctScrubbing();
        // Disk indexes start at 0 and the page counts from 1, so index 7 has to appear as "Spare:
        // Disk 8" and stay out of the member list.
        info.raidPorts[0].members[7].present = 1;
        info.sataPorts[7].role = 3; // the eighth disk is the group's spare
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        page.resize(1000, 560);
        // Set before the record arrives, so the cell is first wrapped for this width and the
        // resize below then has an earlier wrapping to undo.
        page.table()->setColumnWidth(RaidColumn::Configuration, width);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QTableWidget *table = page.table();
        table->setColumnWidth(RaidColumn::Configuration, resized);

        TextLabel *label = labelsOf(table, 0, RaidColumn::Configuration).value(0);
        QVERIFY(label);
        QCOMPARE(label->fullText(), QStringLiteral("RAID 6 (Disk 1, 2, 3, 4, 5, 6, 7)\nSpare: Disk 8"));
        // simplified() turns line breaks and runs of blanks into single blanks, so the two sides
        // match when wrapping has moved breaks but lost or changed no word.
        QCOMPARE(label->text().simplified(), label->fullText().simplified());
        // The label has the column less 10 px. In the narrowed row that leaves 100 px for the
        // longest line.
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= resized - 10, qPrintable(line));
        QVERIFY(table->rowHeight(0) >= label->sizeHint().height());
    }

    // A language whose texts run long: a column grows to its text where others have room, at the
    // page's smallest size too; nothing in the table is elided, and the columns fill the table.
    void cellsGrowToTheirTextWhereThereIsRoom_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("column");
        QTest::newRow("de Format") << QStringLiteral("Unformatted") << QStringLiteral("Nicht formatiert")
                                   << int(RaidColumn::Format);
        QTest::newRow("ru Format") << QStringLiteral("Unformatted") << QStringLiteral("Не отформатирован")
                                   << int(RaidColumn::Format);
        QTest::newRow("ja Format") << QStringLiteral("Unformatted") << QStringLiteral("未フォーマット")
                                   << int(RaidColumn::Format);
        QTest::newRow("ja Name") << QStringLiteral("%1\nRAID Group %2")
                                 << QStringLiteral("%1\nRAID グループ %2") << int(RaidColumn::Name);
    }
    void cellsGrowToTheirTextWhereThereIsRoom()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(int, column);
        // Declared ahead of the page, which is then filled and later destroyed with the
        // translation still installed.
        LongTexts texts({ { source, translation } });
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73()
                                          .disks({ 0, 1, 2, 3 })
                                          .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                          .groupFormat(0, 0, 4)
                                          .diskFormat(2, 0, 6)
                                          .diskFormat(3, 0, 7)
                                          .build();
        // The name is set after registration, so the controller records are initialised once more
        // before one is read. It also makes the Name column compete for room with the translated
        // text.
        fixture.registerSnapshots({ info }).first()->options.setCustomName(QStringLiteral("Lab-Box2"));
        fixture.api->initializeAllControllerInfo();
        RaidConfigPage page;
        page.resize(728, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QTableWidget *table = page.table();
        // The fixed part of the translation, without its placeholders: "%1\nRAID グループ %2" becomes
        // "RAID グループ", which can be searched for in a filled cell.
        const QString shownPart
            = QString(translation).remove(QStringLiteral("%1")).remove(QStringLiteral("%2")).trimmed();
        // Guards against an empty success: if the translation were not in use, the short English
        // texts would fit and the elision check would pass for the wrong reason.
        bool shown = false;
        for (int row = 0; row < table->rowCount(); ++row) {
            // The Actions column is left out here, as its cells are not checked for text, but it
            // counts in the width sum at the end.
            for (int c = 0; c < RaidColumn::Actions; ++c) {
                for (TextLabel *label : labelsOf(table, row, c)) {
                    // Both marks of a shortened text are looked for, the ellipsis character and
                    // three full stops, since the page's cells use one or the other.
                    QVERIFY2(!label->text().contains(QChar(0x2026))
                                 && !label->text().endsWith(QLatin1String("...")),
                             qPrintable(QStringLiteral("%1,%2: %3").arg(row).arg(c).arg(label->text())));
                    shown = shown || (c == column && label->fullText().contains(shownPart));
                }
            }
        }
        QVERIFY2(shown, qPrintable(translation));
        int sum = 0;
        for (int c = 0; c <= RaidColumn::Actions; ++c)
            sum += table->columnWidth(c);
        // What one column gains the others have to give up. The sum stays equal to the viewport,
        // leaving neither a gap nor a need to scroll sideways.
        QCOMPARE(sum, table->viewport()->width());
    }

    // A text just too wide for its cell's label (the cell keeps a 10 px margin) is elided, not
    // clipped: "Unformatted" in a Format column a few pixels narrower than it needs.
    void textJustTooWideIsElided()
    {
        RaidPageFixture fixture;
        RaidConfigPage page;
        showEnclosure(fixture, page, Snapshots::kv73UnformattedUnreadableAdapter());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = page.table();
        TextLabel *format = labelsOf(table, 0, RaidColumn::Format).value(0);
        QVERIFY(format);
        // Measured with the label's own font, because the width differs between systems. A text of
        // 70 px would give a column of 79 and a label of 69.
        const int needed = format->fontMetrics().horizontalAdvance(format->fullText());
        // The label has the column less the cell's 10 px margin: one pixel too few.
        table->setColumnWidth(RaidColumn::Format, needed + 9);
        QVERIFY2(format->text().contains(QChar(0x2026)), qPrintable(format->text()));
    }

    void formatCellShowsEveryVolume_data()
    {
        // The first three rows vary the number of volumes at 120 px. The last keeps three, narrows
        // the column to 65 px and gives the third volume a long name, which is the hardest case
        // for the row's height.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("formatWidth");
        QTest::newRow("one") << QStringList { QStringLiteral("Photos") } << 120;
        QTest::newRow("two") << QStringList { QStringLiteral("Photos"), QStringLiteral("Backup") } << 120;
        QTest::newRow("three") << QStringList { QStringLiteral("Photos"), QStringLiteral("Backup"),
                                                QStringLiteral("Projects") }
                               << 120;
        QTest::newRow("three, narrow column")
            << QStringList { QStringLiteral("Photos"), QStringLiteral("Backup"),
                             QStringLiteral("Familienfotos und Urlaubsvideos") }
            << 65;
    }

    void formatCellShowsEveryVolume()
    {
        QFETCH(QStringList, names);
        QFETCH(int, formatWidth);
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal(); // its group is host disk 4
        fixture.registerSnapshots({ info });
        QList<MacVolumeInfo> volumes;
        for (const QString &name : names)
            volumes << MacVolumeInfo { QString(), name, QStringLiteral("/media/") + name,
                                       QStringLiteral("ext4") };
        // Stored before the record reaches the page, because the format cell is built from the
        // volumes known at that moment.
        fixture.volumes.setVolumes(4, volumes);
        RaidConfigPage page;
        page.resize(1000, 560);
        page.table()->setColumnWidth(RaidColumn::Format, formatWidth);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QTableWidget *table = page.table();
        const QList<TextLabel *> labels = labelsOf(table, 0, RaidColumn::Format);
        // One label for each volume, in the order the volumes were given; the loop below relies on
        // that when it pairs them by index.
        QCOMPARE(labels.size(), names.size());
        QWidget *frame = table->cellWidget(0, RaidColumn::Format);
        // Every name is in full in its label and laid out whole inside the row.
        QVERIFY(table->rowHeight(0) >= 60);
        QVERIFY(frame->height() >= frame->sizeHint().height());
        for (int i = 0; i < names.size(); ++i) {
            TextLabel *label = labels.at(i);
            QCOMPARE(label->fullText(), names.at(i));
            // A label lower than its size hint would show its text cut off, even though fullText()
            // still returned the whole name.
            QVERIFY(label->height() >= label->sizeHint().height());
            QVERIFY(frame->rect().contains(label->geometry()));
            // QRect::bottom() is the last pixel inside. A label 20 px high at the top ends at 19,
            // so the next one may start at 20; one starting above 19 would overlap it.
            QVERIFY(i == 0 || label->geometry().top() >= labels.at(i - 1)->geometry().bottom());
        }
    }

    void namesEnterRichTextEscaped()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = Snapshots::kv73UnformattedUnreadableAdapter();
        fixture.registerSnapshots({ info });
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        // A custom name that would be read as italics if it entered rich text unchanged.
        boxes.first()->options.setCustomName(QStringLiteral("<i>x</i>"));
        fixture.api->initializeAllControllerInfo();
        RaidConfigPage page;
        page.resize(1000, 560);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        TextLabel *format = labelsOf(page.table(), 0, RaidColumn::Format).value(0);
        QVERIFY(format->clickable);
        TextLabel *name = labelsOf(page.table(), 0, RaidColumn::Name).value(0);
        // The name label is plain text, so the tags appear as typed and fullText() holds the raw
        // name.
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QVERIFY2(name->fullText().startsWith(QLatin1String("<i>x</i> #1")), qPrintable(name->fullText()));
        // Qt decides by content whether a tooltip is rich text, so the tag must not stand there in
        // raw form.
        QVERIFY(!name->toolTip().contains(QLatin1String("<i>")));
    }
};

HALVDESK_TEST_MAIN(RaidPageTest)
#include "tst_raid_page.moc"
