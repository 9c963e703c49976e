// The emulated enclosure's RAID groups follow their disks as the device does: a group missing a
// member is never reported normal, whatever task ran when the member went, and a rebuild onto a
// disk that is pulled stops.
#include "TestMain.h"

#include "storage/StorageModel.h"

using StorageSim::FormVars;
using StorageSim::StorageModel;

namespace {

const QString kDiskManage = QStringLiteral("/cgi-bin/disk/disk_manage.cgi");

QString diskId(int slot)
{
    return QStringLiteral("0000%1").arg(slot, 4, 10, QLatin1Char('0'));
}

/// Runs one step of @p script on @p model: "pull N", "insert N", "advance PERCENT", "expand +N" (the
/// group grows by disk N), "migrate LEVEL +N", "scrub", "recover".
bool step(StorageModel &model, const QStringList &words)
{
    const QString word = words.value(0);
    const int number = words.value(1).remove(QLatin1Char('+')).toInt();
    const QString raid = QString::number(model.pools.first().members.first().raidId);
    QByteArray reply;
    if (word == QLatin1String("pull")) {
        model.pullDisk(number);
    } else if (word == QLatin1String("insert")) {
        model.insertDisk(number, 1000 * StorageModel::GiB);
    } else if (word == QLatin1String("advance")) {
        model.advanceTasks(number);
    } else if (word == QLatin1String("expand")) {
        model.handle(kDiskManage,
                     FormVars { { QStringLiteral("pool_expand"), QStringLiteral("1") },
                                { QStringLiteral("raidID"), raid },
                                { QStringLiteral("diskID"), diskId(number) } },
                     reply);
    } else if (word == QLatin1String("migrate")) {
        model.handle(kDiskManage,
                     FormVars { { QStringLiteral("raid_migrate"), QStringLiteral("1") },
                                { QStringLiteral("raidID"), raid },
                                { QStringLiteral("raidLevel"), QString::number(number) },
                                { QStringLiteral("diskID"),
                                  diskId(words.value(2).remove(QLatin1Char('+')).toInt()) } },
                     reply);
    } else if (word == QLatin1String("scrub")) {
        model.handle(kDiskManage,
                     FormVars { { QStringLiteral("func"), QStringLiteral("scrubbing_manual") },
                                { QStringLiteral("raidID"), raid },
                                { QStringLiteral("enable"), QStringLiteral("1") } },
                     reply);
    } else if (word == QLatin1String("recover")) {
        model.handle(kDiskManage,
                     FormVars { { QStringLiteral("raid_recovery"), QStringLiteral("1") },
                                { QStringLiteral("raidID"), raid } },
                     reply);
    } else {
        return false;
    }
    return !reply.contains("<result>-");
}

/// The group's status as the enclosure reports it, with the disk a rebuild writes to.
QString describe(const StorageModel &model)
{
    const StorageModel::RaidGroup &group = model.pools.first().members.first();
    switch (group.status) {
    case 0:
        return QStringLiteral("normal");
    case StorageModel::kStatusDegraded:
        return QStringLiteral("degraded");
    case StorageModel::kStatusFailed:
        return QStringLiteral("failed");
    case StorageModel::kStatusRebuilding:
        return QStringLiteral("rebuilding %1").arg(group.rebuildSlot);
    case StorageModel::kStatusSynchronizing:
        return QStringLiteral("synchronizing");
    case StorageModel::kStatusScrubbing:
        return QStringLiteral("scrubbing");
    default:
        return QStringLiteral("status %1").arg(group.status);
    }
}

} // namespace

class TestSimStorage : public QObject
{
    Q_OBJECT

private slots:
    void groupFollowsItsDisks_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("members");
        QTest::addColumn<QString>("script"); ///< steps separated by "|"
        QTest::addColumn<QString>("after");

        const QList<int> two { 1, 2 };
        const QList<int> three { 1, 2, 3 };
        const QList<int> four { 1, 2, 3, 4 };
        QTest::newRow("RAID 1 rebuilt onto a new disk") << 1 << two << "pull 2|insert 2|advance 100"
                                                        << "normal";
        QTest::newRow("RAID 1 whose new disk is pulled while it is rebuilt")
            << 1 << two << "pull 2|insert 2|pull 2|advance 100"
            << "degraded";
        QTest::newRow("RAID 1 whose new disk comes back after a pull")
            << 1 << two << "pull 2|insert 2|advance 50|pull 2|insert 2"
            << "rebuilding 2";
        QTest::newRow("RAID 1 without both disks") << 1 << two << "pull 1|pull 2"
                                                   << "failed";
        QTest::newRow("RAID 5 losing another member while it is rebuilt")
            << 5 << three << "pull 3|insert 3|pull 1|advance 100"
            << "failed";
        QTest::newRow("RAID 5 member pulled while it expands") << 5 << three << "expand +4|pull 2|advance 100"
                                                               << "degraded";
        QTest::newRow("RAID 5 member put back while it expands: rebuilt after")
            << 5 << three << "expand +4|pull 2|insert 2|advance 100"
            << "rebuilding 2";
        QTest::newRow("RAID 1 member pulled while it migrates to RAID 5")
            << 1 << two << "migrate 5 +3|pull 1|advance 100"
            << "degraded";
        QTest::newRow("RAID 5 member pulled while it is scrubbed") << 5 << three << "scrub|pull 2|advance 100"
                                                                   << "degraded";
        QTest::newRow("recovery of a group missing a member") << 5 << three << "pull 2|recover"
                                                              << "degraded";
        QTest::newRow("RAID 0 without a member") << 0 << two << "pull 2"
                                                 << "failed";
        QTest::newRow("RAID 6 without two members") << 6 << four << "pull 1|pull 4"
                                                    << "degraded";
        QTest::newRow("RAID 6 without three members") << 6 << four << "pull 1|pull 2|pull 4"
                                                      << "failed";
        QTest::newRow("RAID 10 without one disk of each mirror") << 10 << four << "pull 1|pull 3"
                                                                 << "degraded";
        QTest::newRow("RAID 10 without a whole mirror") << 10 << four << "pull 3|pull 4"
                                                        << "failed";
    }
    void groupFollowsItsDisks()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, members);
        QFETCH(QString, script);
        StorageModel model(4);
        model.taskMsPerPercent = 0; // tasks move only when the script says so
        model.addPool(level, members);
        for (const QString &text : script.split(QLatin1Char('|')))
            QVERIFY2(step(model, text.split(QLatin1Char(' '))), qPrintable(text));
        QTEST(describe(model), "after");
    }

    // A dedicated spare takes a pulled member's place; pulled in turn while it is rebuilt, it leaves the
    // group degraded with nothing rebuilt.
    void spareTakingOverIsPulledToo()
    {
        StorageModel model(4);
        model.taskMsPerPercent = 0;
        model.addPool(1, { 1, 2 });
        model.pools.first().members.first().spareSlots = { 3 };
        model.pullDisk(2);
        QCOMPARE(describe(model), QStringLiteral("rebuilding 3"));
        QVERIFY(model.isRebuilding(3));
        model.pullDisk(3);
        model.advanceTasks(100);
        QCOMPARE(describe(model), QStringLiteral("degraded"));
        QVERIFY(!model.isRebuilding(3));
        QCOMPARE(model.pools.first().members.first().dataSlots, (QList<int> { 1, 3 }));
    }
};

HALVDESK_TEST_MAIN(TestSimStorage)
#include "tst_sim_storage.moc"
