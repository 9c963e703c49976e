// The refresh as a pure row builder: cell texts, action codes, heights and the order of the rows.
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "RaidRows.h"

#include <cstring>

using namespace halvdesk::test;

namespace {
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

RaidPageModel buildFor(RaidPageFixture &fixture, const _CONTROLLER_INFO &info)
{
    fixture.registerSnapshots({ info });
    return RaidRowBuilder(fixture.record(idOf(info))).build();
}

StorageRow row(const QString &name, int sortIndex, STORAGE_TYPE type = STORAGE_TYPE_RAID)
{
    StorageInfo cell;
    cell.type = type;
    cell.sortIndex = sortIndex;
    StorageRow r;
    for (int c = 0; c < 5; ++c)
        r << cell;
    r[2].text = name;
    return r;
}
} // namespace

class RaidRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void bridgeGroupsAndNumbers()
    {
        RaidPageFixture fixture;
        const RaidPageModel model = buildFor(fixture, Snapshots::kv73DegradedAndRebuilding());
        QCOMPARE(model.rows.size(), 2);
        QCOMPARE(model.headerMode, 1);
        QVERIFY(model.showModeWidgets);
        QVERIFY(model.showCreateButton);
        QCOMPARE(model.rows[0][RaidColumn::Name].text, QStringLiteral("KV-73 #1\nRAID Group 1"));
        QCOMPARE(model.rows[1][RaidColumn::Name].text, QStringLiteral("KV-73 #1\nRAID Group 2"));
        QCOMPARE(model.rows[0][RaidColumn::Configuration].text, QStringLiteral("RAID 1 (Disk 1)"));
        QCOMPARE(model.rows[1][RaidColumn::Configuration].text, QStringLiteral("RAID 1 (Disk 3, 4)"));
        QCOMPARE(model.rows[0][RaidColumn::Status].text, QStringLiteral("Degraded"));
        QCOMPARE(model.rows[0][RaidColumn::Status].color, QStringLiteral("#F9962D"));
        QCOMPARE(model.rows[0][RaidColumn::Format].volumeNames, QStringList { QStringLiteral("Archive") });
        QCOMPARE(model.rows[0][RaidColumn::Format].volumePaths,
                 QStringList { QStringLiteral("/media/user/Archive") });
        // Bridge enclosures: removal and priority only.
        QCOMPARE(model.rows[0][RaidColumn::Actions].text, QStringLiteral("0\t1\t"));
    }

    void hardwareControlOffersNoActions()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv73HardwareControl();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->raidMode = RAID_MODE_HARDWARE;
        const RaidPageModel model = RaidRowBuilder(fixture.record(idOf(info))).build();
        QVERIFY(model.hardwareMode);
        QVERIFY(!model.showCreateButton);
        QCOMPARE(model.rows.first().size(), 5);
    }

    void controllerActionsAndSpares()
    {
        RaidPageFixture fixture;
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ Snapshots::kv518ctRebuilding() });
        boxes.first()->maintenance.setMigrateTypes({ RURIRER_RAIDTYPE_RAID6 });
        const RaidPageModel model
            = RaidRowBuilder(fixture.record(idOf(Snapshots::kv518ctRebuilding()))).build();
        const StorageRow &group = model.rows.first();
        QCOMPARE(group[RaidColumn::Configuration].text,
                 QStringLiteral("RAID 6 (Disk 1, 2, 3, 4, 5, 6, 7)\nSpare: Disk 8"));
        // Rebuilding: expansion shown but unavailable (9), spares, scrubbing, replacement.
        QCOMPARE(group[RaidColumn::Actions].text, QStringLiteral("0\t1\t9\t12\t8\t13\t"));
        QVERIFY(model.showScrubbingButton);
        QVERIFY(!model.showModeWidgets);
    }

    void overProvisioningNeedsAllSsdMembers()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO ssd = SnapshotBuilder::kv516ct()
                                   .disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                                   .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                   .spare(2, 0)
                                   .groupOverProvisioning(0, 10)
                                   .build();
        // The spare is a member entry too (a spare member of the group).
        ssd.raidPorts[0].members[2] = { 1, 0, 1, 2, 0, ssd.sataPorts[2].capacity };
        ssd.raidPorts[0].memberCount = 3;
        RaidPageModel model = buildFor(fixture, ssd);
        QCOMPARE(model.rows.first()[RaidColumn::Configuration].text,
                 QStringLiteral("RAID 1 (Disk 1, 2)\nSpare: Disk 3"));
        QCOMPARE(model.rows.first()[RaidColumn::Configuration].extra,
                 QStringLiteral(":/images/ic_ssdop.png"));
        QCOMPARE(RaidRowBuilder::rowHeight(model.rows.first()), 75);
        QVERIFY(model.rows.first()[RaidColumn::Actions].text.contains(QLatin1String("10\t")));

        ssd.sataPorts[2].mediaKind = RURIRER_VENDOR_PRODUCT_HDD;
        model = buildFor(fixture, ssd);
        QVERIFY(model.rows.first()[RaidColumn::Configuration].extra.isEmpty());
        QCOMPARE(RaidRowBuilder::rowHeight(model.rows.first()), 60);
        QVERIFY(!model.rows.first()[RaidColumn::Actions].text.contains(QLatin1String("10\t")));
    }

    void freeDisksAndAdapter()
    {
        RaidPageFixture fixture;
        const RaidPageModel model = buildFor(fixture, Snapshots::kv73UnformattedUnreadableAdapter());
        QCOMPARE(model.rows.size(), 3);
        QCOMPARE(model.rows[0][RaidColumn::Format].text, QStringLiteral("Unformatted"));
        const StorageRow &unreadable = model.rows[1];
        QCOMPARE(unreadable[RaidColumn::Name].text, QStringLiteral("Individual\nDisk 3"));
        QCOMPARE(unreadable[RaidColumn::Configuration].text, QStringLiteral("-"));
        QCOMPARE(unreadable[RaidColumn::Status].text, QStringLiteral("Unrecognized"));
        const StorageRow &adapter = model.rows[2];
        QCOMPARE(adapter[RaidColumn::Status].text, QStringLiteral("Error"));
        QCOMPARE(adapter[RaidColumn::Status].color, QStringLiteral("#FF4545"));
    }

    // A failed disk out of any group, or one with errors, shows as the disks page shows it.
    void individualDiskStatus_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("status");
        QTest::newRow("free") << 1 << 0 << "Normal";
        QTest::newRow("failed") << 4 << 0x0004 << "Error";
        QTest::newRow("errors reported") << 1 << 0x0010 << "Error";
    }
    void individualDiskStatus()
    {
        QFETCH(int, state);
        QFETCH(int, errors);
        QFETCH(QString, status);
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks({ 0 }).build();
        info.sataPorts[0].state = std::uint8_t(state);
        info.sataPorts[0].errorBits = std::uint16_t(errors);
        info.sataPorts[0].hostDiskNumber = 2; // shown: the host sees it
        // The back end lists it among the disks out of any group, failed or not.
        const FakeEnclosurePtr box = fixture.registerSnapshots({ info }).first();
        box->maintenance.answersFromSnapshot = false;
        box->setSpareDisks({ 0 });
        const RaidPageModel model = RaidRowBuilder(fixture.record(idOf(info))).build();
        QCOMPARE(model.rows.size(), 1);
        QCOMPARE(model.rows.first()[RaidColumn::Status].text, status);
        QCOMPARE(model.rows.first()[RaidColumn::Status].color,
                 status == QLatin1String("Error") ? QStringLiteral("#FF4545") : QStringLiteral("#39DC58"));
    }

    void freeDiskFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("rows");
        QTest::newRow("hidden without host disk") << 1 << 0;
        QTest::newRow("listed (drive adapters)") << 0 << 1;
    }
    void freeDiskFilter()
    {
        QFETCH(int, filter);
        QFETCH(int, rows);
        RaidPageFixture fixture;
        _CONTROLLER_INFO info = SnapshotBuilder::kv516ct().disks({ 0 }).build();
        info.enclosureKind = filter;
        const RaidPageModel model = buildFor(fixture, info);
        QCOMPARE(model.rows.size(), rows);
        if (rows)
            QCOMPARE(model.rows.first()[RaidColumn::Configuration].text, QStringLiteral("Single (Disk 1)"));
        QCOMPARE(model.headerMode, 2);
    }

    void longSerialDoesNotReachIntoStatus()
    {
        RaidPageFixture fixture;
        _CONTROLLER_INFO info
            = SnapshotBuilder::kv73().disks({ 0, 1 }).group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }).build();
        // A serial filling its 21 bytes without a NUL: the text ends at the field.
        std::memset(info.raidPorts[0].serial, 'S', sizeof info.raidPorts[0].serial);
        const RaidPageModel model = buildFor(fixture, info);
        QCOMPARE(model.rows.first()[RaidColumn::Name].serial, QString(21, QLatin1Char('S')));
    }

    void capacityText()
    {
        QCOMPARE(RaidRowBuilder::capacityText(0, 4608), QStringLiteral("0 KB / 154.62 GB"));
        QCOMPARE(RaidRowBuilder::capacityText(1200000000000ull, 119208).section(QLatin1Char(' '), 2, 4),
                 QStringLiteral("/ 4.00 TB"));
    }

    void order_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("index order") << 6 << int(Qt::AscendingOrder)
                                     << QStringList { "9 GB", "10 GB", "disk" };
        QTest::newRow("column 2 by text")
            << 2 << int(Qt::AscendingOrder) << QStringList { "10 GB", "9 GB", "disk" };
        QTest::newRow("column 2 descending")
            << 2 << int(Qt::DescendingOrder) << QStringList { "disk", "9 GB", "10 GB" };
    }
    void order()
    {
        QFETCH(int, section);
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        QList<StorageRow> rows { row(QStringLiteral("disk"), 1, STORAGE_TYPE_DISK),
                                 row(QStringLiteral("10 GB"), 2), row(QStringLiteral("9 GB"), 1) };
        int column = -1;
        int remembered = -1;
        RaidRowBuilder::sortRows(rows, section, Qt::SortOrder(order), column, remembered);
        QStringList texts;
        for (const StorageRow &r : rows)
            texts << r[2].text;
        QCOMPARE(texts, expected);
    }

    void sameTextKeepsTheRememberedSort()
    {
        QList<StorageRow> rows { row(QStringLiteral("b"), 1), row(QStringLiteral("a"), 2) };
        rows[0][0].text = rows[1][0].text = QStringLiteral("same");
        int column = 2;
        int remembered = Qt::AscendingOrder;
        RaidRowBuilder::sortRows(rows, 0, Qt::DescendingOrder, column, remembered);
        QCOMPARE(rows[0][2].text, QStringLiteral("a"));
        QCOMPARE(column, 2);
    }
};

HALVDESK_TEST_MAIN(RaidRowsTest)
#include "tst_raid_rows.moc"
