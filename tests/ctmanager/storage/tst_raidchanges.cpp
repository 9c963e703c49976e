// RAID group changes, over-provisioning with the LUN resize, global spares and
// bad-block scans against the emulated enclosure.

#include "StorageTestSupport.h"
#include "TestMain.h"

using namespace StorageTest;
using StorageSim::XmlReply;

using RequestCall = std::function<int(zelkCTManager &)>;
using PoolCall = std::function<int(zelkCTManager &, int)>;
// QTest::addColumn and QFETCH carry their values through QVariant, so both std::function types
// have to be known to Qt's metatype system. PoolCall takes the pool id as a second argument
// because the id exists only once the test function has built its pool, long after the data rows
// were made.
Q_DECLARE_METATYPE(RequestCall)
Q_DECLARE_METATYPE(PoolCall)

namespace {
constexpr quint64 GiB = Model::GiB;

/// A pool whose RAID member id (7) differs from its pool id, so a client that
/// mixes them up is caught.
int addShiftedPool(Bench &bench, int level, const QList<int> &slotList, int overProvisioning = 0)
{
    int poolId = 0;
    bench.storage([&](Model &m) {
        poolId = m.addPool(level, slotList, overProvisioning);
        // pools.last() is the new pool only because this runs right after addPool in the same
        // closure. Only the member's id changes, so callers address the RAID group as 7 and the
        // pool by the returned id.
        m.pools.last().members.first().raidId = 7;
    });
    return poolId;
}
/// A single-disk pool on one 100 GiB disk, holding one 90 GiB LUN "a"; returns the LUN's index.
int addPoolWithLun(Model &m, int &poolId)
{
    // With no over-provisioning the pool holds 100 GiB and the LUN leaves 10 GiB free. The callers
    // count on these sizes: 5 % makes a 95 GiB pool the LUN can grow into, 20 % an 80 GiB pool too
    // small for it.
    m.disks[1].capacityBytes = 100 * GiB;
    poolId = m.addPool(1, { 1 }, 0);
    return m.addLun(poolId, QStringLiteral("a"), 90);
}
} // namespace

// Each test function builds its own Bench, so no enclosure state passes from one to the next.
// Calls go through bench.client; bench.storage and bench.read set up and inspect the emulated
// model, and the recorded requests show what was sent. replyNext and refuseNext script the answer
// to a coming request of the named operation. The results checked here are 0 for success, 4 for a
// refused argument, 8 for a lost answer, 16 for a reply about another pool, 20 for a refusal or
// unusable answer, and 22 after an abort.
class TestRaidChanges : public QObject
{
    Q_OBJECT

private slots:
    void singleRequests_data();
    void singleRequests();
    void poolLevelChangesActOnFirstMember_data();
    void poolLevelChangesActOnFirstMember();
    void poolWithoutMembers();
    void enclosureErrors();
    void memberReply();
    void overProvisioningResizesOneLun();
    void overProvisioningNeverShrinks();
    void overProvisioningLunSize_data();
    void overProvisioningLunSize();
    void overProvisioningRefusals();
    void overProvisioningPoolWait_data();
    void overProvisioningPoolWait();
    void poolInfoReply();
    void globalSpareAndBadBlockScan();
    void refusalOfARepeatIsNoRefusal_data();
    void refusalOfARepeatIsNoRefusal();
    void abortedClientSendsNothing();
};

void TestRaidChanges::singleRequests_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<RequestCall>("call");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("vars"); // without "sid"; empty: nothing sent

    using Call = RequestCall;
    // An empty disk list is no argument error for an expansion: the request goes out with diskID=0
    // and the call ends in 20. The migration row below differs, where an empty list gives 4 and
    // sends nothing.
    QTest::newRow("expand without disks")
        << "pool_expand" << Call([](zelkCTManager &c) { return c.expandRaid(7, {}); }) << 20
        << QStringList { "func=pool_mgmt_set", "pool_expand=1", "diskID=0", "raidID=7" };
    // Slot numbers travel as disk ids of eight digits padded with zeros, so slot 5 becomes
    // 00000005.
    QTest::newRow("expand by slot 5")
        << "pool_expand" << Call([](zelkCTManager &c) { return c.expandRaid(7, { 5 }); }) << 0
        << QStringList { "func=pool_mgmt_set", "pool_expand=1", "diskID=00000005", "raidID=7" };
    // Starting a scrub sends no "enable" at all; only stopping adds enable=0. The lists are
    // compared whole, so an extra enable=1 would fail this row.
    QTest::newRow("scrub start") << "scrubbing_manual"
                                 << Call([](zelkCTManager &c) { return c.setRaidScrubbing(7, true); }) << 0
                                 << QStringList { "func=scrubbing_manual", "raidID=7" };
    QTest::newRow("scrub stop") << "scrubbing_manual"
                                << Call([](zelkCTManager &c) { return c.setRaidScrubbing(7, false); }) << 0
                                << QStringList { "func=scrubbing_manual", "raidID=7", "enable=0" };
    // The speed is an index that goes out as a word: 1 is sent as "middle" and, in the next row, 2
    // as "high". The indexes 3 and -1 have no word and give 4 before anything is sent.
    QTest::newRow("rebuild speed middle") << "raid_set_config_parameters" << Call([](zelkCTManager &c) {
        return c.changeRaidRebuildSpeed(7, 1);
    }) << 0 << QStringList { "func=raid_set_config_parameters", "raidID=7", "raid_sync_speed_min=middle" };
    // Zero passes the client's own check of the RAID id, which turns away -1 below. The request
    // therefore reaches the enclosure, whose only group here is 7, and the call ends in 20 instead
    // of 4.
    QTest::newRow("rebuild speed of RAID 0 is sent")
        << "raid_set_config_parameters"
        << Call([](zelkCTManager &c) { return c.changeRaidRebuildSpeed(0, 2); }) << 20
        << QStringList { "func=raid_set_config_parameters", "raidID=0", "raid_sync_speed_min=high" };
    QTest::newRow("rebuild speed 3") << "raid_set_config_parameters"
                                     << Call([](zelkCTManager &c) { return c.changeRaidRebuildSpeed(7, 3); })
                                     << 4 << QStringList();
    QTest::newRow("rebuild speed -1")
        << "raid_set_config_parameters"
        << Call([](zelkCTManager &c) { return c.changeRaidRebuildSpeed(7, -1); }) << 4 << QStringList();
    QTest::newRow("rebuild speed of RAID -1")
        << "raid_set_config_parameters"
        << Call([](zelkCTManager &c) { return c.changeRaidRebuildSpeed(-1, 0); }) << 4 << QStringList();
    QTest::newRow("recovery of RAID -1")
        << "raid_recovery" << Call([](zelkCTManager &c) { return c.raidRecovery(-1); }) << 4 << QStringList();
    QTest::newRow("recovery") << "raid_recovery" << Call([](zelkCTManager &c) { return c.raidRecovery(7); })
                              << 0 << QStringList { "func=pool_mgmt_set", "raidID=7", "raid_recovery=1" };
    QTest::newRow("migration without disks") << "raid_migrate" << Call([](zelkCTManager &c) {
        int error = 0;
        return c.raidMigration(7, 5, {}, error);
    }) << 4 << QStringList();
    // Both zeros are valid arguments: 0 % is a real setting and RAID 0 a possible id. The 20 thus
    // comes after a request was sent, while RAID -1 in the next row stops with 4 and sends
    // nothing.
    QTest::newRow("over-provisioning 0 of RAID 0")
        << "raid_set_over_provisioning" << Call([](zelkCTManager &c) {
               int error = 0;
               return c.setRaidOverProvisioning(0, 0, error);
           })
        << 20 << QStringList { "func=raid_set_over_provisioning", "raidID=0", "over_provisioning=0" };
    QTest::newRow("over-provisioning of RAID -1")
        << "raid_set_over_provisioning" << Call([](zelkCTManager &c) {
               int error = 0;
               return c.setRaidOverProvisioning(-1, 10, error);
           })
        << 4 << QStringList();
}

void TestRaidChanges::singleRequests()
{
    QFETCH(QString, operation);
    QFETCH(RequestCall, call);
    QFETCH(int, result);
    QFETCH(QStringList, vars);

    Bench bench;
    // The returned pool id is not needed, since these calls name the RAID group directly and the
    // rows use its id 7.
    addShiftedPool(bench, 5, { 1, 2, 3 });
    QCOMPARE(call(bench.client), result);
    const auto sent = bench.requests(operation);
    // An empty list in the row means the client must refuse by itself, so no request of this
    // operation may have been recorded.
    if (vars.isEmpty()) {
        QVERIFY(sent.isEmpty());
        return;
    }
    // QCOMPARE leaves the function when it fails, so the count has to be checked before first() is
    // used on the list. It also catches a request sent twice.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(varsWithoutSid(sent.first().vars), vars);
}

void TestRaidChanges::poolLevelChangesActOnFirstMember_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<PoolCall>("call");
    QTest::addColumn<QStringList>("vars");

    using Call = PoolCall;
    // These calls get a pool id, yet every row expects raidID=7, the id of the pool's first
    // member. Had the pool id been passed on unchanged, the comparison would fail.
    QTest::newRow("migrate") << "raid_migrate" << Call([](zelkCTManager &c, int pool) {
        return c.migrateRaid(pool, 5, { 3, 4 });
    })
                             << QStringList { "func=pool_mgmt_set", "raid_migrate=1", "raidID=7",
                                              "raidLevel=5", "diskID=00000003,00000004" };
    QTest::newRow("scrub") << "scrubbing_manual"
                           << Call([](zelkCTManager &c, int pool) { return c.scrubbingRaid(pool, false); })
                           << QStringList { "func=scrubbing_manual", "raidID=7", "enable=0" };
    QTest::newRow("spares") << "set_spare" << Call([](zelkCTManager &c, int pool) {
        return c.changeRaidSpareDisks(pool, { 5, 6 });
    }) << QStringList { "func=pool_mgmt_set", "set_spare=1", "raidID=7", "diskID=00000005,00000006" };
    // An empty spare list is a valid request and goes out as an empty "diskID=", unlike an
    // expansion without disks, which sends diskID=0.
    QTest::newRow("no spares") << "set_spare" << Call([](zelkCTManager &c, int pool) {
        return c.changeRaidSpareDisks(pool, {});
    }) << QStringList { "func=pool_mgmt_set", "set_spare=1", "raidID=7", "diskID=" };
}

void TestRaidChanges::poolLevelChangesActOnFirstMember()
{
    QFETCH(QString, operation);
    QFETCH(PoolCall, call);
    QFETCH(QStringList, vars);

    Bench bench;
    const int poolId = addShiftedPool(bench, 1, { 1, 2 });
    QCOMPARE(call(bench.client, poolId), 0);
    const QStringList order = bench.operations();
    // The order matters: the member lookup has to come directly before the change, because the
    // RAID id in the change is taken from the lookup's reply. Only the last two operations are
    // compared.
    QCOMPARE(order.mid(order.size() - 2), (QStringList { "Pool_Raid_Info", operation }));
    // The lookup must carry the pool id and the change the member id. The two differ here, so
    // swapping them fails one of the two checks.
    QCOMPARE(StorageSim::formValue(bench.requests(QStringLiteral("Pool_Raid_Info")).first().vars,
                                   QStringLiteral("poolID")),
             QString::number(poolId));
    QCOMPARE(varsWithoutSid(bench.requests(operation).first().vars), vars);
}

void TestRaidChanges::poolWithoutMembers()
{
    Bench bench;
    // A successful reply for pool 3 that holds no member rows: "result" is 0, so only the absence
    // of a first member can make the calls below fail. The scripted reply serves one lookup, which
    // is why it is set again before each call.
    const QByteArray noRows
        = XmlReply().element(QStringLiteral("poolID"), 3).element(QStringLiteral("result"), 0).finish();
    int error = 0;
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Raid_Info"), noRows); });
    QCOMPARE(bench.client.migrateStorage(3, 5, { QStringLiteral("00000004") }, error), 20);
    // The enclosure answered 0, so this number is the client's own mark for a pool without a
    // member and not something read from the reply.
    QCOMPARE(error, -20000);
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Raid_Info"), noRows); });
    QCOMPARE(bench.client.scrubbingRaid(3, true), 20);
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Raid_Info"), noRows); });
    QCOMPARE(bench.client.changeRaidOverProvisioning(3, 10), 20);
    // Three calls made three lookups and nothing more: without a member id no change request is
    // sent.
    QCOMPARE(bench.operations(), (QStringList { "Pool_Raid_Info", "Pool_Raid_Info", "Pool_Raid_Info" }));

    // A lookup that fails ends the change; nothing else is sent.
    bench.clearRequests();
    QCOMPARE(bench.client.changeRaidSpareDisks(99, { 5 }), 20);
    QCOMPARE(bench.operations(), QStringList { "Pool_Raid_Info" });
    // An empty disk list gives 4, the result for a bad argument, and not the 20 of a failed
    // lookup.
    QCOMPARE(bench.client.migrateStorage(3, 5, {}, error), 4);
}

void TestRaidChanges::enclosureErrors()
{
    Bench bench;
    addShiftedPool(bench, 1, { 1, 2 });
    int error = 0;
    // A negative "result" makes the call return 20, and the enclosure's own number is handed out
    // through the error argument.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("set_spare"), -7); });
    QCOMPARE(bench.client.setRaidSpareDisks(7, { QStringLiteral("00000005") }, error), 20);
    QCOMPARE(error, -7);
    // For set_spare a positive "result" counts as success: 3 gives 0, and the error argument stays
    // 0.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("set_spare"), 3); });
    error = 0;
    QCOMPARE(bench.client.setRaidSpareDisks(7, { QStringLiteral("00000005") }, error), 0);
    QCOMPARE(error, 0);
    // The disks of a migration must be free: the enclosure refuses disk 1 of the group itself.
    QCOMPARE(bench.client.raidMigration(7, 5, { QStringLiteral("00000001") }, error), 20);
    QVERIFY(error < 0);
    QCOMPARE(bench.client.raidMigration(7, 5, { QStringLiteral("00000003") }, error), 0);
    // The migration takes effect in the model at once: the group changes from level 1 to 5 and
    // disk 3 joins disks 1 and 2.
    QVERIFY(bench.read<bool>([](const Model &m) {
        const auto &group = m.pools.first().members.first();
        return group.level == 5 && group.dataSlots == QList<int>({ 1, 2, 3 });
    }));
}

void TestRaidChanges::memberReply()
{
    Bench bench;
    // The reply covers the odd forms of the member fields: a disk id with a colon inside, an empty
    // spare list, "yes" in two spellings, and a second row that leaves the disk lists out.
    const QByteArray reply = XmlReply()
                                 .element(QStringLiteral("poolID"), 4)
                                 .begin(QStringLiteral("Pool_Raid_Info"))
                                 .begin(QStringLiteral("row"))
                                 .element(QStringLiteral("memberID"), 9)
                                 .element(QStringLiteral("pd_list"), QStringLiteral("0000:0001,00000002"))
                                 .element(QStringLiteral("spare_hd_list"), QString())
                                 .element(QStringLiteral("member_bitmap"), QStringLiteral("yes"))
                                 .end()
                                 .begin(QStringLiteral("row"))
                                 .element(QStringLiteral("memberID"), 10)
                                 .element(QStringLiteral("member_bitmap"), QStringLiteral("Yes"))
                                 .end()
                                 .end()
                                 .element(QStringLiteral("result"), 0)
                                 .finish();
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Raid_Info"), reply); });
    QPoolRAIDMemberInfo members;
    int error = 0;
    QCOMPARE(bench.client.getStoragePoolRAIDMemberInfo(4, members, error), 0);
    QCOMPARE(members.poolID, 4);
    QCOMPARE(members.members.size(), 2);
    // The colon is dropped from a disk id, so "0000:0001" reads as 00000001, and the comma
    // separates the entries.
    QCOMPARE(members.members.first().pdList, (QStringList { "00000001", "00000002" }));
    // An empty spare list is read as one empty entry, not as an empty list. Code that counts
    // spares by the size of this list has to allow for that.
    QCOMPARE(members.members.first().spareHdList, QStringList { QString() });
    // The bitmap flag is compared with case: "yes" sets it, "Yes" does not.
    QVERIFY(members.members.first().memberBitmap);
    QVERIFY(!members.members.last().memberBitmap);

    // A refusal hands out 20, not the enclosure's number, and leaves the record.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("Pool_Raid_Info"), -1); });
    QCOMPARE(bench.client.getStoragePoolRAIDMemberInfo(4, members, error), 20);
    QCOMPARE(error, 20);
    QCOMPARE(members.members.size(), 2);
}

void TestRaidChanges::overProvisioningResizesOneLun()
{
    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    int other = 0;
    int first = 0;
    int last = 0;
    int foreign = 0;
    bench.storage([&](Model &m) {
        m.disks[1].capacityBytes = m.disks[2].capacityBytes = m.disks[3].capacityBytes = 100 * GiB;
        poolId = m.addPool(5, { 1, 2, 3 }, 20); // 200 GiB usable, 160 GiB in the pool
        first = m.addLun(poolId, QStringLiteral("a"), 40);
        last = m.addLun(poolId, QStringLiteral("b"), 100);
        other = m.addPool(1, { 4 });
        foreign = m.addLun(other, QStringLiteral("c"), 10);
    });
    const auto bytes
        = [&](int index) { return bench.read<quint64>([&](const Model &m) { return m.lun(index)->bytes; }); };
    // 160 GiB in the pool less the LUNs of 40 and 100 GiB leaves 20 GiB. Going from 20 % to 10 %
    // adds another 20 GiB, which makes the 40 GiB handed out below.
    QCOMPARE(bench.read<quint64>([&](const Model &m) { return m.poolFreeBytes(*m.pool(poolId)); }), 20 * GiB);

    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 10), 0);
    // 180 GiB in the pool now: the 40 GiB of free space go to one LUN, not to both.
    QCOMPARE(bytes(first), 40 * GiB);
    // The pool's last LUN takes all the free space: 100 + 40 = 140 GiB. The LUN of the other pool
    // must not be touched, although it was added later.
    QCOMPARE(bytes(last), 140 * GiB);
    QCOMPARE(bytes(foreign), 10 * GiB);
    QCOMPARE(bench.read<quint64>([&](const Model &m) { return m.poolFreeBytes(*m.pool(poolId)); }),
             quint64(0));
    // One edit request is expected, with the new size in whole GiB. It also repeats the LUN's
    // name, path, cache flags and status, so a resize has to pass on the settings it does not mean
    // to change.
    const auto edits = bench.requests(QStringLiteral("edit_lun"));
    QCOMPARE(edits.size(), 1);
    QCOMPARE(
        varsWithoutSid(edits.first().vars),
        (QStringList { "func=edit_lun", QStringLiteral("LUNIndex=%1").arg(last), "LUNName=b",
                       QStringLiteral("LUNPath=/dev/zelk_lun/%1").arg(last), "LUNCapacity=140", "WCEnable=0",
                       "FUAEnable=0", "LUNThinAllocate=0", "LUNStatus=1", "lv_ifssd=no", "ha_sync=1" }));
    // This pool is not shifted, so its member's RAID id equals the pool id. The check makes sure
    // the change went to this pool's group and not to the other pool's.
    QCOMPARE(StorageSim::formValue(bench.requests(QStringLiteral("raid_set_over_provisioning")).first().vars,
                                   QStringLiteral("raidID")),
             QString::number(poolId));
}

void TestRaidChanges::overProvisioningNeverShrinks()
{
    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    int index = 0;
    bench.storage([&](Model &m) {
        index = addPoolWithLun(m, poolId);
        // Half a GiB more than whole units: the capacity text would read 90.50 GB.
        m.luns.last().bytes += GiB / 2;
    });
    // 95 GiB in the pool, 4.5 GiB free: the LUN grows to 95 GiB.
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 5), 0);
    // 90.5 GiB plus 4.5 GiB free gives exactly 95 GiB. The half GiB has to count in full for the
    // sum to come out at a whole number.
    QCOMPARE(bench.read<quint64>([&](const Model &m) { return m.lun(index)->bytes; }), 95 * GiB);

    // Less than a whole GiB left beside a LUN of 94.5 GiB: rounding down would
    // shrink it, so nothing is sent.
    int small = 0;
    bench.storage([&](Model &m) {
        // m.lun hands out a const pointer, hence the cast. The pointer is used before addLun
        // below, since adding to the list may move its elements and leave the pointer dangling.
        Model::Lun *lun = const_cast<Model::Lun *>(m.lun(index));
        lun->bytes = 94 * GiB + GiB / 2;
        // The LUN is added with size 0 and then set to a quarter GiB, as addLun takes whole GiB.
        // In the 95 GiB pool 94.5 + 0.25 GiB are used and 0.25 GiB is free, so the new size would
        // be 94.75 GiB, cut to 94.
        small = m.addLun(poolId, QStringLiteral("small"), 0);
        m.luns.last().bytes = GiB / 4;
        // The resized LUN is the last of the pool.
        m.luns.move(m.luns.size() - 1, 0);
    });
    Q_UNUSED(small)
    bench.clearRequests();
    // Having nothing to gain is a success: the call returns 0 although no resize was sent.
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 5), 0);
    QVERIFY(bench.requests(QStringLiteral("edit_lun")).isEmpty());
    QCOMPARE(bench.read<quint64>([&](const Model &m) { return m.lun(index)->bytes; }), 94 * GiB + GiB / 2);
}

void TestRaidChanges::overProvisioningLunSize_data()
{
    QTest::addColumn<QString>("capacityBytes");
    QTest::addColumn<QString>("lvCapacity");
    QTest::addColumn<int>("result");
    // A null string here means that no resize may be sent. In the two size columns a null string
    // leaves the element out of the reply, which is not the same as sending it empty.
    QTest::addColumn<QString>("sent");

    // A 90 GiB LUN in a pool that grows to 95 GiB.
    QTest::newRow("size in bytes") << QString::number(90 * GiB) << "90.00 GB" << 0 << "95";
    QTest::newRow("size text in GB") << QString() << "90.00 GB" << 0 << "95";
    // The unit in the text is read in steps of 1024: 92160 MB / 1024 = 90 GB, and the 5 GiB free
    // in the pool make 95.
    QTest::newRow("size text in MB") << QString() << "92160 MB" << 0 << "95";
    // With neither size given, the new capacity cannot be worked out. The call ends in 20 and the
    // LUN keeps its 90 GiB.
    QTest::newRow("size unknown") << QString() << QString() << 20 << QString();
}

void TestRaidChanges::overProvisioningLunSize()
{
    QFETCH(QString, capacityBytes);
    QFETCH(QString, lvCapacity);
    QFETCH(int, result);
    QFETCH(QString, sent);

    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    int index = 0;
    bench.storage([&](Model &m) {
        index = addPoolWithLun(m, poolId);
        // This reply replaces the model's own LUN details, so the client sees only the size fields
        // the row supplies, while the model's LUN really holds 90 GiB. Name, path and index match
        // that LUN so that the edit request finds it.
        XmlReply details;
        details.begin(QStringLiteral("LUNInfo"))
            .begin(QStringLiteral("row"))
            .element(QStringLiteral("LUNIndex"), index)
            .element(QStringLiteral("LUNName"), QStringLiteral("a"))
            .element(QStringLiteral("LUNPath"), m.lun(index)->path);
        if (!capacityBytes.isNull())
            details.element(QStringLiteral("capacity_bytes"), capacityBytes);
        if (!lvCapacity.isNull())
            details.element(QStringLiteral("lv_capacity"), lvCapacity);
        details.end().end().element(QStringLiteral("result"), 0);
        m.replyNext(QStringLiteral("lun_info"), details.finish());
    });
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 5), result);
    const auto edits = bench.requests(QStringLiteral("edit_lun"));
    QCOMPARE(edits.size(), sent.isNull() ? 0 : 1);
    if (!sent.isNull())
        QCOMPARE(StorageSim::formValue(edits.first().vars, QStringLiteral("LUNCapacity")), sent);
    const quint64 expected = sent.isNull() ? 90 * GiB : sent.toULongLong() * GiB;
    QCOMPARE(bench.read<quint64>([&](const Model &m) { return m.lun(index)->bytes; }), expected);
}

void TestRaidChanges::overProvisioningRefusals()
{
    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    bench.storage([&](Model &m) { addPoolWithLun(m, poolId); });
    // The two bounds are checked at different points. 61 is refused before any request, while -5
    // gets past that check and is refused only after the member lookup, as the recorded operations
    // show.
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 61), 4);
    QVERIFY(bench.operations().isEmpty());
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, -5), 4);
    QCOMPARE(bench.operations(), QStringList { "Pool_Raid_Info" });

    // 20 % would leave 80 GiB for a 90 GiB LUN: the enclosure refuses and the LUN stays.
    bench.clearRequests();
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 20), 20);
    QCOMPARE(bench.operations(), (QStringList { "Pool_Raid_Info", "raid_set_over_provisioning" }));
    QCOMPARE(bench.read<quint64>([](const Model &m) { return m.luns.first().bytes; }), 90 * GiB);

    // A refused LUN resize is the result.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("edit_lun"), 1); });
    // The refused change above left the pool at 0 %, so 10 GiB are still free and a resize is
    // tried. For edit_lun a "result" of 1 already counts as a refusal, whereas set_spare accepts a
    // positive number.
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 0), 20);

    // A pool without LUNs only changes its percentage.
    int bare = 0;
    bench.storage([&](Model &m) { bare = m.addPool(1, { 2 }, 0); });
    QCOMPARE(bench.client.changeRaidOverProvisioning(bare, 30), 0);
    QCOMPARE(bench.read<int>([&](const Model &m) { return m.pool(bare)->members.first().overProvisioning; }),
             30);
}

void TestRaidChanges::overProvisioningPoolWait_data()
{
    QTest::addColumn<int>("busyQueries");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sleeps");

    QTest::newRow("ready at once") << 0 << 0 << 0;
    // The client asks at most 32 times and waits between two queries, not after the last. With 31
    // busy answers the 32nd query succeeds after 31 waits; with 32 busy answers the waits are also
    // 31, but the call gives up with 20.
    QTest::newRow("ready at the 32nd query") << 31 << 0 << 31;
    QTest::newRow("busy through 32 queries") << 32 << 20 << 31;
}

void TestRaidChanges::overProvisioningPoolWait()
{
    QFETCH(int, busyQueries);
    QFETCH(int, result);
    QFETCH(int, sleeps);

    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    bench.storage([&](Model &m) {
        m.disks[1].capacityBytes = 100 * GiB;
        // 20 % leaves 80 GiB for a 50 GiB LUN and 10 % leaves 90 GiB, so there is always space to
        // grow into. Whether a resize is sent then depends on the wait alone.
        poolId = m.addPool(1, { 1 }, 20);
        m.addLun(poolId, QStringLiteral("a"), 50);
        m.busyQueriesAfterChange = busyQueries;
    });
    QCOMPARE(bench.client.changeRaidOverProvisioning(poolId, 10), result);
    // Comparing the whole list checks both the number of waits and that each one lasts 1000.
    QCOMPARE(clock.sleeps, QVector<qint64>(sleeps, 1000).toList());
    QCOMPARE(bench.requests(QStringLiteral("edit_lun")).size(), result == 0 ? 1 : 0);
    // The percentage is set either way; the LUN grows only once the pool is ready.
    QCOMPARE(
        bench.read<int>([&](const Model &m) { return m.pool(poolId)->members.first().overProvisioning; }),
        10);
}

void TestRaidChanges::poolInfoReply()
{
    Bench bench;
    // The order of the elements is part of the test: "pool_tiering" stands before "poolID" and the
    // reserve row after it. That shows which fields are already taken over when the pool id turns
    // out to be the wrong one.
    const auto row = [](int poolId, const QString &tiering, bool withResult = false) {
        XmlReply reply;
        reply.begin(QStringLiteral("Pool_Index"))
            .begin(QStringLiteral("row"))
            .element(QStringLiteral("pool_tiering"), tiering)
            .element(QStringLiteral("poolID"), poolId)
            .element(QStringLiteral("migrate_progress"), QString())
            .begin(QStringLiteral("op_reserve_row"))
            .begin(QStringLiteral("raid_row"))
            .element(QStringLiteral("raidID"), 1)
            .end()
            .end()
            .end()
            .end();
        if (withResult)
            reply.element(QStringLiteral("result"), 0);
        return reply.finish();
    };
    QPoolInfo pool;
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Info"), row(1, QStringLiteral("1"))); });
    QCOMPARE(bench.client.getPoolInfo(1, pool), 0); // no "result": 0
    QCOMPARE(pool.poolID, 1);
    QVERIFY(pool.poolTiering);
    // An empty number is read as -1, and so is the over-provisioning element the reserve row
    // leaves out. Neither may pass for a real 0.
    QCOMPARE(pool.migrateProgress, -1);
    QCOMPARE(pool.opReserveRows.size(), 1);
    QCOMPARE(pool.opReserveRows.first().overProvisioning, -1);

    // Another pool's row: 16, with what came before its "poolID" written.
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Info"), row(2, QStringLiteral("2"))); });
    QCOMPARE(bench.client.getPoolInfo(1, pool), 16);
    QVERIFY(!pool.poolTiering);
    // The reserve row follows the wrong "poolID" and was not taken over, so the count stays at 1.
    QCOMPARE(pool.opReserveRows.size(), 1);
    bench.storage(
        [&](Model &m) { m.replyNext(QStringLiteral("Pool_Info"), row(2, QStringLiteral("1"), true)); });
    // A "result" of 0 after the row replaces the 16, even though the row still belongs to pool 2.
    // The mismatch shows only in replies without a "result".
    QCOMPARE(bench.client.getPoolInfo(1, pool), 0);

    // A second reply appends its reserve rows.
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("Pool_Info"), row(1, QStringLiteral("1"))); });
    QCOMPARE(bench.client.getPoolInfo(1, pool), 0);
    // The record is not cleared between calls: one row from the first reply and one from this
    // reply. The two replies for pool 2 added none. A caller who wants only the current rows has
    // to pass a fresh QPoolInfo, as done below.
    QCOMPARE(pool.opReserveRows.size(), 2);

    // The enclosure's own pool information.
    int poolId = 0;
    bench.storage([&](Model &m) {
        m.disks[1].capacityBytes = 100 * GiB;
        poolId = m.addPool(1, { 1 }, 10);
    });
    QPoolInfo live;
    QCOMPARE(bench.client.getPoolInfo(poolId, live), 0);
    QCOMPARE(live.poolStatus, 0);
    // 100 GiB less 10 % is 90 GiB, and without LUNs all of it is free.
    QCOMPARE(live.capacityBytes, 90 * GiB);
    QCOMPARE(live.freesizeBytes, 90 * GiB);
    QCOMPARE(live.opReserveRows.first().overProvisioning, 10);
}

void TestRaidChanges::refusalOfARepeatIsNoRefusal_data()
{
    QTest::addColumn<bool>("spareBefore"); // disk 3 already is a spare (another client made it one)
    QTest::addColumn<int>("dropped"); // connections closed unanswered: 1 after the change took effect
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sent"); // requests that reached the enclosure
    QTest::newRow("answered") << false << 0 << 0 << 1;
    QTest::newRow("refused") << true << 0 << 20 << 1;
    // The network stack sends the request again by itself; the enclosure refuses the repeat (the disk
    // already is a spare), which answers nothing of the first: its answer was lost.
    QTest::newRow("taken, the repeat refused") << false << 1 << 8 << 2;
    // Here the first request was refused as well, but that answer was lost too. The client cannot
    // tell this from the row above, so both give 8 and the caller has to look up the disk's state.
    QTest::newRow("refused, the repeat refused") << true << 1 << 8 << 2;
}

// Only a refusal of the request sent once is a refusal; one of a repeat the network stack sent after its
// connection closed unanswered says nothing of the first, which may have been taken.
void TestRaidChanges::refusalOfARepeatIsNoRefusal()
{
    QFETCH(bool, spareBefore);
    QFETCH(int, dropped);
    Bench bench;
    bench.storage([&](Model &m) { m.disks[3].globalSpare = spareBefore; });
    // One connection is closed unanswered, for this operation only. The repeat then gets a normal
    // answer, which is why two requests are counted.
    if (dropped)
        bench.sim().injectFault(EnclosureSimulation::Fault(EnclosureSimulation::Fault::Dropped, 1,
                                                           QStringLiteral("raid_enable_global_spare")));
    QTEST(bench.client.setGlobalSpareDisk(3, true), "result");
    QTEST(int(bench.requests(QStringLiteral("raid_enable_global_spare")).size()), "sent");
    // The disk is a spare at the end of each row, whether it was one before, was made one now, or
    // was made one by a request whose answer was lost.
    QVERIFY(bench.read<bool>([](const Model &m) { return m.disks.value(3).globalSpare; }));
}

void TestRaidChanges::globalSpareAndBadBlockScan()
{
    Bench bench;
    QCOMPARE(bench.client.setGlobalSpareDisk(3, true), 0);
    QCOMPARE(varsWithoutSid(bench.requests(QStringLiteral("raid_enable_global_spare")).first().vars),
             (QStringList { "func=raid_enable_global_spare", "diskID=00000003", "enable=1" }));
    QVERIFY(bench.read<bool>([](const Model &m) { return m.disks.value(3).globalSpare; }));
    // A spare cannot join a pool; released, it can.
    int poolId = 0;
    QCOMPARE(bench.client.createRaid(1, { 3 }, {}, 0, poolId), 20);
    QCOMPARE(bench.client.setGlobalSpareDisk(3, false), 0);
    QCOMPARE(bench.client.createRaid(1, { 3 }, {}, 0, poolId), 0);

    QCOMPARE(bench.client.scanDiskBadBlock(7, true), 0);
    QCOMPARE(bench.client.scanDiskBadBlock(7, false), 0);
    const auto scans = bench.requests(QStringLiteral("scan_bad_block"));
    // "post_clean" is sent only when a scan starts; the stop request ends with enable=0.
    QCOMPARE(varsWithoutSid(scans.first().vars),
             (QStringList { "func=scan_bad_block", "diskID=00000007", "enable=1", "post_clean=0" }));
    QCOMPARE(varsWithoutSid(scans.last().vars),
             (QStringList { "func=scan_bad_block", "diskID=00000007", "enable=0" }));

    // The scan moves on with the enclosure's time, and its progress shows in the snapshot.
    QCOMPARE(bench.client.scanDiskBadBlock(5, true), 0);
    // The pace is read from the model so that the times below are whole and half percents at any
    // speed. Zero would make every wait empty, hence the check.
    const qint64 msPerPercent = bench.read<qint64>([](const Model &m) { return m.scanMsPerPercent; });
    QVERIFY(msPerPercent > 0);
    // Each call fetches a new snapshot, so the progress is what the client reads and not the
    // model's own value. A failed fetch or a missing slot gives a default DiskInfo.
    const auto slot5 = [&bench] {
        EnclosureInfo info;
        if (bench.client.getEnclosureInfo(info) != 0)
            return DiskInfo();
        const auto found = std::find_if(info.disks.cbegin(), info.disks.cend(),
                                        [](const DiskInfo &d) { return d.slot == 5; });
        return found == info.disks.cend() ? DiskInfo() : *found;
    };
    QCOMPARE(slot5().badBlockScanPercent, 0);
    // 25.5 percent of the scan time passes and 25 is shown: the progress is cut to whole percents,
    // not rounded.
    bench.passModelTime(25 * msPerPercent + msPerPercent / 2);
    QVERIFY(slot5().badBlockScanning);
    QCOMPARE(slot5().badBlockScanPercent, 25);
    bench.storage([](Model &m) { m.advanceScans(15); });
    bench.passModelTime(msPerPercent / 2);
    // The half percent is kept across the jump: 25.5 + 15 + 0.5 = 41. Had advanceScans dropped the
    // fraction, this would read 40.
    QCOMPARE(slot5().badBlockScanPercent, 41);
    bench.passModelTime(100 * msPerPercent);
    const DiskInfo finished = slot5();
    // Checking the slot makes sure the values come from the disk itself and not from the default
    // DiskInfo of a failed lookup.
    QCOMPARE(finished.slot, 5);
    QVERIFY(!finished.badBlockScanning);
    QCOMPARE(finished.badBlockScanPercent, 100);

    // The last "result" decides.
    bench.storage([](Model &m) {
        m.replyNext(
            QStringLiteral("raid_enable_global_spare"),
            XmlReply().element(QStringLiteral("result"), -1).element(QStringLiteral("result"), 0).finish());
    });
    QCOMPARE(bench.client.setGlobalSpareDisk(4, true), 0);
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("scan_bad_block"), -1); });
    QCOMPARE(bench.client.scanDiskBadBlock(4, true), 20);
    bench.storage([](Model &m) {
        m.replyNext(QStringLiteral("scan_bad_block"),
                    XmlReply().element(QStringLiteral("result"), QStringLiteral("done")).finish());
    });
    // A "result" that is not a number counts as a refusal, not as 0.
    QCOMPARE(bench.client.scanDiskBadBlock(4, true), 20);
}

void TestRaidChanges::abortedClientSendsNothing()
{
    Bench bench;
    bench.client.abort();
    // The list is emptied after the abort, so that only requests made by the calls below can show
    // up in the last check.
    bench.clearRequests();
    int error = 0;
    QPoolInfo pool;
    // The arguments in these calls are valid, so 22 can only come from the abort. Calls that start
    // with a member lookup have to stop before the lookup as well.
    QCOMPARE(bench.client.migrateRaid(1, 5, { 3 }), 22);
    QCOMPARE(bench.client.expandRaid(1, { 3 }), 22);
    QCOMPARE(bench.client.scrubbingRaid(1, true), 22);
    QCOMPARE(bench.client.changeRaidOverProvisioning(1, 10), 22);
    QCOMPARE(bench.client.setRaidOverProvisioning(1, 10, error), 22);
    QCOMPARE(bench.client.getPoolInfo(1, pool), 22);
    QCOMPARE(bench.client.setGlobalSpareDisk(3, true), 22);
    QCOMPARE(bench.client.scanDiskBadBlock(3, true), 22);
    QVERIFY(bench.operations().isEmpty());
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition. Without it the class would have no meta-object and the program would not link.
HALVDESK_TEST_MAIN(TestRaidChanges)
#include "tst_raidchanges.moc"
