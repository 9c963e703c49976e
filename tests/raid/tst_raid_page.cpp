// The RAID groups page as a widget: header, progress updates, column widths and resizes.
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "RaidConfigPage.h"
#include "TextLabel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

using namespace halvdesk::test;

namespace {
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

/// @p page showing the enclosure of @p info at 1000 x 560.
void showEnclosure(RaidPageFixture &fixture, RaidConfigPage &page, const _CONTROLLER_INFO &info)
{
    fixture.registerSnapshots({ info });
    page.resize(1000, 560);
    _CONTROLLER_INFO record = fixture.record(idOf(info));
    page.slotDeviceChanged(record);
}

QList<TextLabel *> labelsOf(QTableWidget *table, int row, int column)
{
    QWidget *frame = table->cellWidget(row, column);
    return frame ? frame->findChildren<TextLabel *>() : QList<TextLabel *>();
}
} // namespace

class RaidPageTest : public QObject
{
    Q_OBJECT

private slots:
    void headerByModeAndCount()
    {
        RaidPageFixture fixture;
        RaidConfigPage page;
        page.updateLanguage(); // before any record
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("Individual Disks:"));
        const _CONTROLLER_INFO info = Snapshots::kv73Raid5AndFreeDisk();
        fixture.registerSnapshots({ info });
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        record.sataPorts[3].hostDiskNumber = 6; // listed free disk
        int changed = 0;
        connect(&page, &RaidConfigPage::raidChanged, this, [&] { ++changed; });
        page.slotDeviceChanged(record);
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("RAID Groups:"));
        QCOMPARE(page.countLabel()->text(), QStringLiteral("2"));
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
        fixture.api->setInitState(false);
        page.slotDeviceChanged(record);
        QCOMPARE(page.table()->rowCount(), 0);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("0"));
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
        TextLabel *status = page.statusLabel(serial);
        QVERIFY(status);

        _RAID_PORT update = record.raidPorts[0];
        update.progress = 80;
        int changed = 0;
        connect(&page, &RaidConfigPage::raidChanged, this, [&] { ++changed; });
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
        RaidConfigPage::resetColumnSizing();
        QWidget host;
        auto *page = new RaidConfigPage(&host);
        page->table()->setFixedWidth(1000);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTableWidget *table = page->table();
        const int viewport = 1000 - 2 * table->frameWidth();
        QCOMPARE(table->columnWidth(0), int(0.20 * viewport));
        QCOMPARE(table->columnWidth(1), int(0.17 * viewport));
        QCOMPARE(table->columnWidth(5), 30);
        int sum = 0;
        for (int c = 0; c < 6; ++c)
            sum += table->columnWidth(c);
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
        table->setColumnWidth(RaidColumn::Format, 40);
        table->setColumnWidth(RaidColumn::Format, 300);
        TextLabel *format = labelsOf(table, 0, RaidColumn::Format).value(0);
        QVERIFY(format && format->clickable);
        QCOMPARE(format->text(), QStringLiteral("<u>Unformatted</u>"));
        table->setColumnWidth(RaidColumn::Name, 40);
        TextLabel *name = labelsOf(table, 0, RaidColumn::Name).value(0);
        QVERIFY(name->text().contains(QChar(0x2026)));
        QCOMPARE(name->fullText(), QStringLiteral("KV-73\nRAID Group 1"));
        table->setColumnWidth(RaidColumn::Name, 400);
        QCOMPARE(name->text(), QStringLiteral("KV-73\nRAID Group 1"));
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
        info.raidPorts[0].members[7].present = 1;
        info.sataPorts[7].role = 3; // the eighth disk is the group's spare
        fixture.registerSnapshots({ info });
        RaidConfigPage page;
        page.resize(1000, 560);
        page.table()->setColumnWidth(RaidColumn::Configuration, width);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        QTableWidget *table = page.table();
        table->setColumnWidth(RaidColumn::Configuration, resized);

        TextLabel *label = labelsOf(table, 0, RaidColumn::Configuration).value(0);
        QVERIFY(label);
        QCOMPARE(label->fullText(), QStringLiteral("RAID 6 (Disk 1, 2, 3, 4, 5, 6, 7)\nSpare: Disk 8"));
        QCOMPARE(label->text().simplified(), label->fullText().simplified());
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= resized - 10, qPrintable(line));
        QVERIFY(table->rowHeight(0) >= label->sizeHint().height());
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
        const int needed = format->fontMetrics().horizontalAdvance(format->fullText());
        // The label has the column less the cell's 10 px margin: one pixel too few.
        table->setColumnWidth(RaidColumn::Format, needed + 9);
        QVERIFY2(format->text().contains(QChar(0x2026)), qPrintable(format->text()));
    }

    void formatCellShowsEveryVolume_data()
    {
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
        QCOMPARE(labels.size(), names.size());
        QWidget *frame = table->cellWidget(0, RaidColumn::Format);
        // Every name is in full in its label and laid out whole inside the row.
        QVERIFY(table->rowHeight(0) >= 60);
        QVERIFY(frame->height() >= frame->sizeHint().height());
        for (int i = 0; i < names.size(); ++i) {
            TextLabel *label = labels.at(i);
            QCOMPARE(label->fullText(), names.at(i));
            QVERIFY(label->height() >= label->sizeHint().height());
            QVERIFY(frame->rect().contains(label->geometry()));
            QVERIFY(i == 0 || label->geometry().top() >= labels.at(i - 1)->geometry().bottom());
        }
    }

    void namesEnterRichTextEscaped()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = Snapshots::kv73UnformattedUnreadableAdapter();
        fixture.registerSnapshots({ info });
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->options.setCustomName(QStringLiteral("<i>x</i>"));
        fixture.api->initializeAllControllerInfo();
        RaidConfigPage page;
        page.resize(1000, 560);
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        TextLabel *format = labelsOf(page.table(), 0, RaidColumn::Format).value(0);
        QVERIFY(format->clickable);
        TextLabel *name = labelsOf(page.table(), 0, RaidColumn::Name).value(0);
        QCOMPARE(name->textFormat(), Qt::PlainText);
        QVERIFY(name->text().startsWith(QLatin1String("<i>x</i>")));
        QVERIFY(!name->toolTip().contains(QLatin1String("<i>")));
    }
};

HALVDESK_TEST_MAIN(RaidPageTest)
#include "tst_raid_page.moc"
