// Storage pools as RAID groups, the storage stack, volumes, LUNs and NVMe-oF
// namespaces against the emulated enclosure.

#include "StorageTestSupport.h"
#include "TestMain.h"

using namespace StorageTest;
using StorageSim::XmlReply;

// Most of these tests run the client against a fresh Bench and check the returned code together
// with the requests the enclosure recorded or the model it is left with. The codes are compared as
// plain numbers: 0 is success, 4 an argument refused before anything is sent, 20 a refusal or an
// unusable answer from the enclosure, and 22 a client that was aborted. Qt Test runs a slot ending
// in "_data" before the slot it is named after and calls that one once per row, so columns and
// QFETCH names have to match.
class TestStoragePools : public QObject
{
    Q_OBJECT

private slots:
    void createRaidRequest_data();
    void createRaidRequest();
    void createCTRAIDSendsEnclosureTerms();
    void createReplyRules_data();
    void createReplyRules();
    void removeRaidRequestAndRefusals();
    void createThenRemoveRaid();
    void storageStackCreateThenRemove();
    void storageStackPoolWait_data();
    void storageStackPoolWait();
    void storageStackWaitEndsOnAbortAndDeadline();
    void removeStorageKeepsPoolWhileLunsRemain();
    void faultsEndTheStack_data();
    void faultsEndTheStack();
    void volumesAndLuns();
    void poolQueries();
    void namespaceLookup();
    void getByteFromStr_data();
    void getByteFromStr();
    void abortedClientSendsNothing();
};

// Rows pair the arguments of createRaid() with the exact variables expected on the wire. Rows with
// result 4 carry an empty list, which the test reads as "no request may be sent".
void TestStoragePools::createRaidRequest_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("data");
    QTest::addColumn<QList<int>>("spares");
    QTest::addColumn<int>("overProvisioning");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("vars"); // without "sid"; empty: nothing sent

    // These three close each accepted request. The lists are compared in order, so a variable that
    // moves within the request fails the row just as a wrong value does.
    const QStringList tail = { QStringLiteral("pool_threshold=0"), QStringLiteral("snapshot_reserved=0"),
                               QStringLiteral("create_lun=1") };
    // Level -2 goes out as raidLevel=1, and disk number 3 becomes the eight-digit id 00000003.
    QTest::newRow("single disk is RAID 1 of one disk")
        << -2 << QList<int> { 3 } << QList<int> {} << 20 << 0
        << (QStringList { "func=pool_mgmt_set", "pool_create=1", "raidLevel=1", "dataDisks=00000003",
                          "over_provisioning=20" }
            + tail);
    // The spareDisks variable appears in this row alone: without spares it is left out of the
    // request, not sent empty.
    QTest::newRow("RAID 5 with a spare")
        << 5 << QList<int> { 1, 2, 3 } << QList<int> { 4 } << 0 << 0
        << (QStringList { "func=pool_mgmt_set", "pool_create=1", "raidLevel=5",
                          "dataDisks=00000001,00000002,00000003", "spareDisks=00000004",
                          "over_provisioning=0" }
            + tail);
    QTest::newRow("RAID 0 without over-provisioning")
        << 0 << QList<int> { 1, 2 } << QList<int> {} << 0 << 0
        << (QStringList { "func=pool_mgmt_set", "pool_create=1", "raidLevel=0", "dataDisks=00000001,00000002",
                          "over_provisioning=0" }
            + tail);
    // 60 is the highest over-provisioning accepted here; the row with 61 below marks the other
    // side of the limit.
    QTest::newRow("RAID 10 keeps 60 %")
        << 10 << QList<int> { 1, 2, 3, 4 } << QList<int> {} << 60 << 0
        << (QStringList { "func=pool_mgmt_set", "pool_create=1", "raidLevel=10",
                          "dataDisks=00000001,00000002,00000003,00000004", "over_provisioning=60" }
            + tail);
    QTest::newRow("no data disk") << 1 << QList<int> {} << QList<int> {} << 0 << 4 << QStringList();
    QTest::newRow("over-provisioning 61")
        << 5 << QList<int> { 1, 2, 3 } << QList<int> {} << 61 << 4 << QStringList();
    // The lower limit: 0 is accepted by the rows above, -1 is refused before sending.
    QTest::newRow("over-provisioning -1")
        << 1 << QList<int> { 1 } << QList<int> {} << -1 << 4 << QStringList();
    // 10 lies within the general range of 0 to 60, so this refusal comes from the level; the same
    // level with 0 is accepted above.
    QTest::newRow("RAID 0 takes none")
        << 0 << QList<int> { 1, 2 } << QList<int> {} << 10 << 4 << QStringList();
    QTest::newRow("JBOD takes none") << -1 << QList<int> { 1, 2 } << QList<int> {} << 10 << 4
                                     << QStringList();
}

void TestStoragePools::createRaidRequest()
{
    QFETCH(int, level);
    QFETCH(QList<int>, data);
    QFETCH(QList<int>, spares);
    QFETCH(int, overProvisioning);
    QFETCH(int, result);
    QFETCH(QStringList, vars);

    Bench bench;
    // -7 is neither a pool id nor an error code, so finding it unchanged later proves that the
    // call did not write to it.
    int poolId = -7;
    QCOMPARE(bench.client.createRaid(level, data, spares, overProvisioning, poolId), result);
    const auto sent = bench.requests(QStringLiteral("pool_create"));
    // An argument refused by the client must leave no trace: no pool_create at the enclosure and
    // no change to the caller's pool id.
    if (vars.isEmpty()) {
        QVERIFY(sent.isEmpty());
        QCOMPARE(poolId, -7);
        return;
    }
    QCOMPARE(sent.size(), 1);
    QCOMPARE(varsWithoutSid(sent.first().vars), vars);
    // The session id was stripped for the comparison above because its value differs between runs;
    // here it only has to be present.
    QVERIFY(!StorageSim::formValue(sent.first().vars, QStringLiteral("sid")).isEmpty());
    QVERIFY(poolId > 0);
    // The id handed back must belong to a pool that exists in the enclosure's model, not merely be
    // a positive number.
    QVERIFY(bench.read<bool>([&](const Model &m) { return m.pool(poolId) != nullptr; }));
}

// Shows what createCTRAID() passes on as it stands, in contrast to createRaid(), which turns level
// -2 into 1 and builds the disk ids from numbers.
void TestStoragePools::createCTRAIDSendsEnclosureTerms()
{
    Bench bench;
    int poolId = -7;
    // Starts positive so that the check for a negative value further down proves the enclosure's
    // error was stored.
    int error = 1;
    // Ids are simplified and lose their ":"; -2 is not translated here, so the enclosure refuses it.
    QCOMPARE(bench.client.createCTRAID(-2, { QStringLiteral(" 0000:0007 ") }, {}, 0, 99, poolId, error), 20);
    const auto sent = bench.requests(QStringLiteral("pool_create"));
    QCOMPARE(sent.size(), 1);
    // " 0000:0007 " loses its blanks and its colon and arrives as 00000007.
    QCOMPARE(StorageSim::formValue(sent.first().vars, QStringLiteral("dataDisks")),
             QStringLiteral("00000007"));
    QCOMPARE(StorageSim::formValue(sent.first().vars, QStringLiteral("raidLevel")), QStringLiteral("-2"));
    QVERIFY(error < 0);
    // A refusal reports through the error argument only; the pool id keeps the caller's value.
    QCOMPARE(poolId, -7);

    // The same disk with a level the enclosure knows is accepted, so the refusal above was due to
    // the level and not to the id.
    QCOMPARE(bench.client.createCTRAID(1, { QStringLiteral("00000007") }, {}, 0, 99, poolId, error), 0);
    QVERIFY(poolId > 0);
}

// Rows feed hand-made replies to createStoragePool(). The test starts with pool id -1 and error
// 100, so those values in a row mean that the reply left the argument untouched.
void TestStoragePools::createReplyRules_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("poolId");
    QTest::addColumn<int>("error");

    // Builds a reply with one "result" element per value, in the order given; an empty list makes
    // a reply without such an element.
    auto results = [](std::initializer_list<int> values) {
        XmlReply reply;
        for (int value : values)
            reply.element(QStringLiteral("result"), value);
        return reply.finish();
    };
    QTest::newRow("pool id") << results({ 7 }) << 0 << 7 << 100;
    QTest::newRow("refused") << results({ -3 }) << 20 << -1 << -3;
    // Only a value above zero is a pool id. 0 counts as a refusal and is stored as the error,
    // replacing the 100.
    QTest::newRow("zero is a refusal") << results({ 0 }) << 20 << -1 << 0;
    // The elements are taken one after another: 7 stores the pool id, then -1 stores the error and
    // turns the call into a refusal. The id 7 is not taken back, so a caller must look at the
    // return value first.
    QTest::newRow("the last result decides") << results({ 7, -1 }) << 20 << 7 << -1;
    QTest::newRow("no result") << results({}) << 20 << -1 << 100;
    // Text that is no number ends as error -1, unlike a missing element, which leaves the error at
    // 100.
    QTest::newRow("not a number is a refusal")
        << XmlReply().element(QStringLiteral("result"), QStringLiteral("ok")).finish() << 20 << -1 << -1;
    // The reply holds a valid result of 7, yet neither argument is written: the lost session is
    // noticed before the result counts.
    QTest::newRow("session lost") << XmlReply(false).element(QStringLiteral("result"), 7).finish() << 1 << -1
                                  << 100;
}

void TestStoragePools::createReplyRules()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, poolId);
    QFETCH(int, error);

    Bench bench;
    // The scripted reply stands in for the enclosure's own answer to the next pool_create, so each
    // row tests the reading of the reply alone.
    bench.storage([&](Model &m) { m.replyNext(QStringLiteral("pool_create"), reply); });
    int pool = -1;
    int enclosureError = 100;
    QCOMPARE(bench.client.createStoragePool(1, { QStringLiteral("00000001") }, {}, 0, 0, 0, false, pool,
                                            enclosureError),
             result);
    QCOMPARE(pool, poolId);
    QCOMPARE(enclosureError, error);
    // After a lost session the client must forget its session id, or later calls would go on using
    // a dead one.
    if (result == 1)
        QVERIFY(bench.client.sessionId().isEmpty());
}

// Covers the three ways into pool removal: removeStoragePool(), removeCTRAID() and removeRaid().
// The last two both arrive at the enclosure as a pool_roaming request.
void TestStoragePools::removeRaidRequestAndRefusals()
{
    Bench bench;
    int created = 0;
    QCOMPARE(bench.client.createRaid(1, { 1 }, {}, 0, created), 0);

    int error = 0;
    // Pool id 0 is refused by the client itself with 4, and the empty request list afterwards
    // confirms that the enclosure was not asked.
    QCOMPARE(bench.client.removeStoragePool(0, true, error), 4);
    QVERIFY(bench.requests(QStringLiteral("pool_roaming")).isEmpty());

    // The refusal holds for one request only, which is why the removeRaid() below succeeds on the
    // same pool.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("pool_roaming"), 5); });
    QCOMPARE(bench.client.removeCTRAID(created, error), 20);
    // The enclosure's own code is handed out unchanged, here a positive 5, while the return value
    // is the general 20.
    QCOMPARE(error, 5);

    QCOMPARE(bench.client.removeRaid(created, 0), 0);
    const auto sent = bench.requests(QStringLiteral("pool_roaming"));
    // One request from the refused removeCTRAID() and one from removeRaid(); the call with id 0
    // added none.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(varsWithoutSid(sent.last().vars),
             (QStringList { "func=pool_roaming", "safe_remove=1", "not_remove_conf=1", "stop_service=no",
                            QStringLiteral("poolID=%1").arg(created) }));
    // varsWithoutSid() hides the session id from the comparison above, so its place at the head of
    // the request is checked separately.
    QCOMPARE(varList(sent.last().vars).first().left(4), QStringLiteral("sid="));
}

// Follows a group through its life: creation, the enclosure snapshot, removal and a second
// creation on the same four disks, which can only succeed if the removal released them.
void TestStoragePools::createThenRemoveRaid()
{
    Bench bench;
    int poolId = 0;
    QCOMPARE(bench.client.createRaid(5, { 1, 2, 3 }, { 4 }, 10, poolId), 0);

    // The enclosure made the pool with its LUN, exported in the default subsystem.
    const auto lunPath = bench.read<QString>([&](const Model &m) {
        // Anything but exactly one LUN gives an empty path, which the next check turns into a
        // failure.
        const auto luns = m.lunsOfPool(poolId);
        return luns.size() == 1 ? luns.first()->path : QString();
    });
    QVERIFY(!lunPath.isEmpty());
    QVERIFY(bench.read<bool>([&](const Model &m) { return m.namespaceOfPath(lunPath) != nullptr; }));
    // The enclosure snapshot finds the group with its LUN and namespace.
    EnclosureInfo enclosure;
    QCOMPARE(bench.client.getEnclosureInfo(enclosure), 0);
    QCOMPARE(enclosure.raids.size(), 1);
    // A reference into the list held by "enclosure", so it is valid only while that snapshot is
    // neither refilled nor destroyed.
    const RAIDInfo &group = enclosure.raids.first();
    QCOMPARE(group.id, poolId);
    QCOMPARE(group.dataDisks, (QList<int> { 1, 2, 3 }));
    QCOMPARE(group.spareDisks, QList<int> { 4 });
    QVERIFY(!group.nguid.isEmpty());
    QVERIFY(!group.lunSerial.isEmpty());
    QVERIFY(group.lunBytes > 0);

    QCOMPARE(bench.client.removeRaid(poolId, 0), 0);
    // Pool, LUN and namespace must all be gone. The path was read before the removal because it
    // could no longer be looked up through the pool now.
    QVERIFY(bench.read<bool>([&](const Model &m) {
        return !m.pool(poolId) && m.lunsOfPool(poolId).isEmpty() && !m.namespaceOfPath(lunPath);
    }));
    // The disks are free again.
    QCOMPARE(bench.client.createRaid(5, { 1, 2, 3 }, { 4 }, 0, poolId), 0);
}

// createStorage() builds the stack in separate steps: pool, LUN, then the namespace that exports
// it. removeStorage() has to take the same three apart without touching a neighbouring pool.
void TestStoragePools::storageStackCreateThenRemove()
{
    Bench bench;
    RecordingClock clock;
    // A pool made before shifts the LUN indexes against the namespace ids.
    bench.storage([](Model &m) {
        // Takes disk 8, so disks 1 and 2 remain free for the stack under test.
        const int other = m.addPool(1, { 8 });
        m.addLun(other, QStringLiteral("other"), 10);
    });

    int poolId = -1;
    int error = 0;
    QCOMPARE(bench.client.createStorage(1, { QStringLiteral("00000001"), QStringLiteral("00000002") }, {}, 0,
                                        512, poolId, error),
             0);
    QVERIFY(poolId > 0);
    QCOMPARE(bench.requests(QStringLiteral("pool_create")).size(), 1);
    // Here the client adds the LUN by itself. Had it also sent create_lun, as createRaid() does,
    // the enclosure would have made a LUN of its own.
    QVERIFY(!StorageSim::hasFormVar(bench.requests(QStringLiteral("pool_create")).first().vars,
                                    QStringLiteral("create_lun")));
    // Returns a copy, because the LUN's index is needed again after the removal, when the model no
    // longer holds it. A default LUN stands for "not exactly one" and fails the name check.
    const auto lun = bench.read<Model::Lun>([&](const Model &m) {
        const auto luns = m.lunsOfPool(poolId);
        return luns.size() == 1 ? *luns.first() : Model::Lun();
    });
    // The name is derived from the pool id: pool 2 gets LUN_2. The path repeats the name.
    QCOMPARE(lun.name, QStringLiteral("LUN_%1").arg(poolId));
    QCOMPARE(lun.path, lun.name);
    const int nsid = bench.read<int>([&](const Model &m) {
        const auto *ns = m.namespaceOfPath(lun.path);
        return ns ? ns->nsid : -1;
    });
    QVERIFY(nsid > 0);
    // A condition for the ns_id check below: if both numbers were equal, a client that wrongly
    // sent the LUN index would pass unnoticed.
    QVERIFY(nsid != lun.index);

    QCOMPARE(bench.client.removeStorage(poolId), 0);
    const auto removedNs = bench.requests(QStringLiteral("remove_ns_to_subsys"));
    QCOMPARE(removedNs.size(), 1);
    // The namespace has to be removed by its own id, which the client must look up from the LUN.
    QCOMPARE(StorageSim::formValue(removedNs.first().vars, QStringLiteral("ns_id")), QString::number(nsid));
    QVERIFY(bench.read<bool>([&](const Model &m) { return !m.pool(poolId) && !m.lun(lun.index); }));
    // The other pool and its namespace are untouched.
    QVERIFY(bench.read<bool>([](const Model &m) {
        return m.pools.size() == 1 && m.luns.size() == 1 && m.namespaceOfPath(m.luns.first().path);
    }));
    // The pool was ready at the first query and the removal needed no second look, so neither call
    // had any reason to wait.
    QVERIFY(clock.sleeps.isEmpty());
}

// At most 32 queries with a pause between two of them. With 31 busy answers the 32nd query finds
// the pool ready after 31 pauses; with 32 busy answers the tries run out, and no pause follows the
// last one.
void TestStoragePools::storageStackPoolWait_data()
{
    QTest::addColumn<int>("busyQueries");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sleeps");

    QTest::newRow("ready at once") << 0 << 0 << 0;
    QTest::newRow("ready at the 32nd query") << 31 << 0 << 31;
    QTest::newRow("never ready") << 32 << 20 << 31;
}

void TestStoragePools::storageStackPoolWait()
{
    QFETCH(int, busyQueries);
    QFETCH(int, result);
    QFETCH(int, sleeps);

    Bench bench;
    RecordingClock clock;
    // Set before createStorage() so that the pool it creates reports busy for this many queries.
    bench.storage([&](Model &m) { m.busyQueriesAfterChange = busyQueries; });
    int poolId = -1;
    int error = 0;
    QCOMPARE(bench.client.createStorage(1, { QStringLiteral("00000001") }, {}, 0, 512, poolId, error),
             result);
    // The caller gets the id even when the wait fails, and so can find or remove the pool that was
    // left behind.
    QVERIFY(poolId > 0); // stored before the wait
    QCOMPARE(clock.sleeps.size(), sleeps);
    // True for an empty list as well, which suits the row without any sleep.
    QVERIFY(std::all_of(clock.sleeps.cbegin(), clock.sleeps.cend(), [](qint64 ms) { return ms == 1000; }));
    // One query more than the busy answers, capped at 32: 0 gives 1, 31 gives 32, and 32 gives
    // min(33, 32) = 32.
    QCOMPARE(bench.requests(QStringLiteral("Pool_Vol_Info")).size(), qMin(busyQueries + 1, 32));
    // The LUN may be asked for only once the pool is ready; after a failed wait no add_lun may go
    // out.
    QCOMPARE(bench.requests(QStringLiteral("add_lun")).size(), result == 0 ? 1 : 0);
}

// The number of tries is not the only end of the wait: an abort ends it at once with 22, and an
// overall time limit ends it with 20. Each block has its own Bench, since an aborted client is of
// no use to the second case.
void TestStoragePools::storageStackWaitEndsOnAbortAndDeadline()
{
    {
        Bench bench;
        RecordingClock clock;
        // Far more busy answers than the 32 tries, so the pool cannot end the wait by becoming
        // ready.
        bench.storage([](Model &m) { m.busyQueriesAfterChange = 1000; });
        // The abort arrives during the first pause. The single recorded sleep shows that the
        // client checks for it before pausing again.
        clock.onSleep = [&] { bench.client.abort(); };
        int poolId = -1;
        int error = 0;
        QCOMPARE(bench.client.createStorage(1, { QStringLiteral("00000001") }, {}, 0, 512, poolId, error),
                 22);
        QCOMPARE(clock.sleeps.size(), 1);
    }
    {
        // Every try takes ten seconds: the overall deadline ends the wait before 32 tries.
        Bench bench;
        RecordingClock clock;
        clock.stretch = 10;
        bench.storage([](Model &m) { m.busyQueriesAfterChange = 1000; });
        int poolId = -1;
        int error = 0;
        QCOMPARE(bench.client.createStorage(1, { QStringLiteral("00000001") }, {}, 0, 512, poolId, error),
                 20);
        // Running out of tries would have taken 31 pauses. Fewer of them, with the same result 20,
        // show that the time limit ended the wait: at ten seconds a try, 180 seconds hold about 18
        // tries.
        QVERIFY(clock.sleeps.size() < 31);
        QVERIFY(clock.monotonicMs() <= 180000);
    }
}

// Protects the order of a removal: the pool may go only after its LUNs. The refusal is used up by
// the first call, so the second one can finish the job.
void TestStoragePools::removeStorageKeepsPoolWhileLunsRemain()
{
    Bench bench;
    RecordingClock clock;
    int poolId = 0;
    bench.storage([&](Model &m) {
        poolId = m.addPool(1, { 1 });
        m.addLun(poolId, QStringLiteral("a"), 1);
    });
    // The LUN's removal is refused: the pool stays and no pool removal is asked.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("remove_lun"), -1); });
    QCOMPARE(bench.client.removeStorage(poolId), 20);
    // Removing the pool after the refused LUN would destroy the data of a LUN that still exists.
    QVERIFY(bench.requests(QStringLiteral("pool_remove")).isEmpty());
    QVERIFY(bench.read<bool>([&](const Model &m) { return m.pool(poolId) != nullptr; }));

    // A pool without LUNs is removed at the first list read.
    QCOMPARE(bench.client.removeStorage(poolId), 0);
    QVERIFY(bench.read<bool>([&](const Model &m) { return m.pool(poolId) == nullptr; }));
    QVERIFY(clock.sleeps.isEmpty());
}

// Each row breaks one request and states what is left on the enclosure. In the creating rows the
// counts grow with the step reached: a fault at the pool leaves 1, 1, 1, one at the LUN 2, 1, 1,
// and one at the subsystem list 2, 2, 1. In the removing rows they stay at 1, 1, 1.
void TestStoragePools::faultsEndTheStack_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("match");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("pools"); // left on the enclosure
    QTest::addColumn<int>("luns");
    QTest::addColumn<int>("namespaces");

    using Fault = EnclosureSimulation::Fault;
    // The enclosure starts with one pool holding one exported LUN.
    QTest::newRow("pool creation redirected")
        << true << int(Fault::Status) << 302 << "pool_mgmt_set" << 15 << 1 << 1 << 1;
    QTest::newRow("LUN creation unavailable")
        << true << int(Fault::Status) << 503 << "add_lun" << 12 << 2 << 1 << 1;
    QTest::newRow("session lost at the subsystem list")
        << true << int(Fault::SessionExpired) << 0 << "get_subsys_status" << 1 << 2 << 2 << 1;
    // The reply is unreadable, so the client cannot claim success; it returns 20 although the pool
    // and the LUN are in place.
    QTest::newRow("namespace addition unreadable")
        << true << int(Fault::MalformedBody) << 0 << "add_ns_to_subsys" << 20 << 2 << 2 << 1;
    // Without the subsystem list the namespace id is unknown, so the removal stops before it
    // touches the LUN or the pool.
    QTest::newRow("removal without subsystem list")
        << false << int(Fault::Status) << 503 << "get_subsys_status" << 12 << 1 << 1 << 1;
    QTest::newRow("namespace removal refused by proxy")
        << false << int(Fault::Status) << 407 << "remove_ns_to_subsys" << 11 << 1 << 1 << 1;
    // An empty answer must not be taken for "this pool has no LUNs", because a pool without LUNs
    // is removed straight away.
    QTest::newRow("LUN list empty") << false << int(Fault::EmptyBody) << 0
                                    << "iscsi_portal_setting.cgi extra_get" << 20 << 1 << 1 << 1;
}

void TestStoragePools::faultsEndTheStack()
{
    QFETCH(bool, create);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, match);
    QFETCH(int, result);
    QFETCH(int, pools);
    QFETCH(int, luns);
    QFETCH(int, namespaces);

    Bench bench;
    RecordingClock clock;
    int existing = 0;
    bench.storage([&](Model &m) {
        existing = m.addPool(1, { 8 });
        // Named the way createStorage() would name it, so removeStorage() meets a stack like one
        // of its own.
        m.addLun(existing, QStringLiteral("LUN_%1").arg(existing), 10);
    });
    int error = 0;
    // Signing in first keeps the sign-in out of the faulted part; the fault then meets only the
    // storage requests.
    QCOMPARE(bench.client.signInCT(), 0);
    EnclosureSimulation::Fault fault;
    // The column holds a plain int, which needs no metatype registration, and is turned back into
    // the enumeration here.
    fault.kind = EnclosureSimulation::Fault::Kind(kind);
    fault.value = value;
    fault.match = match;
    bench.sim().injectFault(fault);
    int poolId = -1;
    const int got = create
        ? bench.client.createStorage(1, { QStringLiteral("00000001") }, {}, 0, 512, poolId, error)
        : bench.client.removeStorage(existing);
    QCOMPARE(got, result);
    // Nothing made before the fault is undone, nothing after it is made.
    QCOMPARE(bench.read<int>([](const Model &m) { return m.pools.size(); }), pools);
    QCOMPARE(bench.read<int>([](const Model &m) { return m.luns.size(); }), luns);
    QCOMPARE(bench.read<int>([](const Model &m) { return m.subsystems.first().namespaces.size(); }),
             namespaces);
}

// Runs a volume and then a LUN through creation, change and removal, and pins how their replies
// are read, which differs from pool creation.
void TestStoragePools::volumesAndLuns()
{
    Bench bench;
    int poolId = 0;
    bench.storage([&](Model &m) { poolId = m.addPool(1, { 1 }); });

    // The plain numbers map to the variables below: 1 to lv_type, 100 to lv_capacity, 16384 to
    // inodeRatio, 80 to lv_threshold and the last 0 to over_provisioning.
    QCOMPARE(bench.client.createVolume(poolId, QStringLiteral("Data"), 1, 100, 16384, 80, 0), 0);
    QCOMPARE(
        varsWithoutSid(bench.requests(QStringLiteral("vol_create")).first().vars),
        (QStringList { "func=volume_mgmt", "vol_create=1", QStringLiteral("poolID=%1").arg(poolId),
                       "writeCache=yes", "lv_type=1", "lv_capacity=100", "lv_threshold=80", "lv_ifssd=no",
                       "volumeLabel=Data", "encrypt=no", "inodeRatio=16384", "over_provisioning=0" }));
    QPoolVolumeInfo volumes;
    QCOMPARE(bench.client.getStoragePoolVolumeInfo(poolId, volumes), 0);
    QCOMPARE(volumes.poolID, poolId);
    QCOMPARE(volumes.supportEncfs, false); // "N"
    QCOMPARE(volumes.volumes.size(), 1);
    QCOMPARE(volumes.volumes.first().volLabel, QStringLiteral("Data"));
    QCOMPARE(volumes.volumes.first().lvType, 1);

    const int volNo = volumes.volumes.first().volNo;
    QCOMPARE(bench.client.editVolume(volNo, 50), 20); // shrinking is refused
    QCOMPARE(bench.client.editVolume(volNo, 120), 0);
    // Empties the record so that the next check speaks for removeVolume(0) alone.
    bench.clearRequests();
    QCOMPARE(bench.client.removeVolume(0), 4);
    QVERIFY(bench.operations().isEmpty());
    QCOMPARE(bench.client.removeVolume(volNo), 0);

    QCOMPARE(bench.client.createLUN(poolId, QStringLiteral("L"), QStringLiteral("L"), 5, 4096), 0);
    const int index = bench.read<int>([](const Model &m) { return m.luns.last().index; });
    // A positive "result" is a refusal for the volume and LUN changes.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("remove_lun"), 1); });
    QCOMPARE(bench.client.removeLUN(index), 20);
    QCOMPARE(bench.client.removeLUN(index), 0);
    // The LUN was removed by the call before, so the enclosure refuses the second attempt.
    QCOMPARE(bench.client.removeLUN(index), 20);

    // A pool-volume reply whose "result" 0 comes first hands out no volumes.
    bench.storage([&](Model &m) {
        m.replyNext(QStringLiteral("Pool_Vol_Info"),
                    XmlReply()
                        .element(QStringLiteral("result"), 0)
                        .element(QStringLiteral("support_encfs"), QStringLiteral("n"))
                        .begin(QStringLiteral("Volume_Info"))
                        .begin(QStringLiteral("row"))
                        .element(QStringLiteral("vol_no"), 3)
                        .end()
                        .end()
                        .finish());
    });
    QPoolVolumeInfo early;
    QCOMPARE(bench.client.getStoragePoolVolumeInfo(poolId, early), 0);
    QVERIFY(early.volumes.isEmpty());
    QCOMPARE(early.supportEncfs, false);
}

// Pins how the pool and RAID group lists are filled, above all what the caller's list holds after
// an incomplete or mismatched reply.
void TestStoragePools::poolQueries()
{
    Bench bench;
    int first = 0;
    int second = 0;
    bench.storage([&](Model &m) {
        first = m.addPool(1, { 1 });
        second = m.addPool(5, { 2, 3, 4 });
    });
    QVector<QPoolIDInfo> pools;
    QCOMPARE(bench.client.getPoolList(pools), 0);
    QCOMPARE(pools.size(), 2);
    QCOMPARE(pools.at(1).poolID, second);

    // Rows without "poolID" are dropped; a reply without "authPassed" leaves the caller's list.
    bench.storage([](Model &m) {
        // The first row has no poolID and the second has 9, so the list of two pools from above
        // must shrink to the single entry 9.
        m.replyNext(QStringLiteral("extra_pool_index"),
                    XmlReply()
                        .begin(QStringLiteral("Pool_Index"))
                        .begin(QStringLiteral("row"))
                        .element(QStringLiteral("pool_tiering"), 1)
                        .end()
                        .begin(QStringLiteral("row"))
                        .element(QStringLiteral("poolID"), 9)
                        .end()
                        .end()
                        .finish());
    });
    QCOMPARE(bench.client.getPoolList(pools), 0);
    QCOMPARE(pools.size(), 1);
    QCOMPARE(pools.first().poolID, 9);
    bench.storage([](Model &m) {
        m.replyNext(
            QStringLiteral("extra_pool_index"),
            QByteArrayLiteral("<QDocRoot><Pool_Index><row><poolID>4</poolID></row></Pool_Index></QDocRoot>"));
    });
    QCOMPARE(bench.client.getPoolList(pools), 0);
    // The call returns 0 and yet the list still shows 9, not the 4 from the reply: success alone
    // does not mean that the list was refreshed.
    QCOMPARE(pools.first().poolID, 9);

    QVector<QPoolRaidInfo> groups;
    QCOMPARE(bench.client.getPoolRAIDInformation(second, groups), 0);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().poolID, second);
    QCOMPARE(groups.first().raidLevel, 5);
    QCOMPARE(groups.first().pdList, QStringLiteral("00000002,00000003,00000004"));
    // A reply about another pool is an error; the rows read before it stay.
    bench.storage([&](Model &m) {
        // The pool id comes after the row and names the first pool while the second was asked for,
        // so the mismatch shows only when the row has already been stored.
        m.replyNext(QStringLiteral("Pool_Raid_Info"),
                    XmlReply()
                        .begin(QStringLiteral("Pool_Raid_Info"))
                        .begin(QStringLiteral("row"))
                        .element(QStringLiteral("memberID"), 5)
                        .end()
                        .end()
                        .element(QStringLiteral("poolID"), first)
                        .finish());
    });
    QCOMPARE(bench.client.getPoolRAIDInformation(second, groups), 16);
    QCOMPARE(groups.size(), 1);
    // The earlier answer also held one group, so the size proves nothing; member 5 shows that the
    // entry comes from the new reply.
    QCOMPARE(groups.first().memberID, 5);
}

// The client's callers know LUN indexes while the enclosure removes namespaces by their own ids;
// this test pins the translation between them, then the port and subsystem calls.
void TestStoragePools::namespaceLookup()
{
    Bench bench;
    int poolId = 0;
    int index = 0;
    bench.storage([&](Model &m) {
        poolId = m.addPool(1, { 1 });
        // With two LUNs in the model the second one gets an index that differs from its namespace
        // id, as the check below requires.
        m.addLun(poolId, QStringLiteral("first"), 1);
        index = m.addLun(poolId, QStringLiteral("second"), 1);
    });
    QString subsystem;
    QCOMPARE(bench.client.nvmetGetDefaultSubsysName(subsystem), 0);
    QVERIFY(!subsystem.isEmpty());
    const int nsid
        = bench.read<int>([&](const Model &m) { return m.namespaceOfPath(m.lun(index)->path)->nsid; });
    QVERIFY(nsid != index);

    QCOMPARE(bench.client.nvmetRemoveLUNtoSubsys(subsystem, index), 0);
    QCOMPARE(StorageSim::formValue(bench.requests(QStringLiteral("remove_ns_to_subsys")).first().vars,
                                   QStringLiteral("ns_id")),
             QString::number(nsid));
    // Its namespace is gone: there is nothing left to remove.
    QCOMPARE(bench.client.nvmetRemoveLUNtoSubsys(subsystem, index), 20);
    QCOMPARE(bench.client.nvmetAddLUNtoSubsys(subsystem, index), 0);

    QList<zelkCTManager::nvmePortInfo> ports;
    QCOMPARE(bench.client.nvmetGetPortList(ports), 0);
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.first().trType, 0);
    // From here the record must stay empty through three refused calls: port 0, port -1 and a
    // subsystem without a name.
    bench.clearRequests();
    QCOMPARE(bench.client.nvmetAddPort(0), 4);
    QCOMPARE(bench.client.nvmetRemovePort(-1), 4);
    QCOMPARE(bench.client.nvmetAddSubsys(QString()), 4);
    QVERIFY(bench.operations().isEmpty());
    QCOMPARE(bench.client.nvmetAddPort(2), 0);
    QCOMPARE(bench.client.nvmetMapPorttoSubsys(subsystem, 2), 0);
    QCOMPARE(bench.client.nvmetGetPortList(ports), 0);
    QCOMPARE(ports.size(), 2);
    // Port 2 is reported with transport type 1, while the port present from the start has type 0.
    QCOMPARE(ports.last().trType, 1);
    QCOMPARE(ports.last().subsysName, subsystem);
    // Takes the mapping away before the port it refers to.
    QCOMPARE(bench.client.nvmetUnmapPorttoSubsys(subsystem, 2), 0);
    QCOMPARE(bench.client.nvmetRemovePort(2), 0);
    QCOMPARE(bench.client.nvmetAddSubsys(QStringLiteral("nqn.test")), 0);
    QCOMPARE(bench.client.nvmetRemoveSubsys(QStringLiteral("nqn.test")), 0);
}

// Units are powers of 1024 and the arithmetic is in single precision, which shows for fractions
// that a float cannot hold exactly.
void TestStoragePools::getByteFromStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("bytes");

    QTest::newRow("1.5 GB") << "1.5 GB" << quint64(1610612736);
    // 1.1 rounded to a float times 1073741824 is 1181116032; in double precision the result would
    // be 1181116006. The expected value is computed with floats so that it follows the same
    // rounding.
    QTest::newRow("1.1 GB in single precision") << "1.1 GB" << quint64(1.1f * 1073741824.0f);
    // Neither the blank before the unit nor capital letters are needed: 2 * 1024 = 2048.
    QTest::newRow("2kb") << "2kb" << quint64(2048);
    QTest::newRow("512 bytes") << "512 bytes" << quint64(512);
    QTest::newRow("1 TB") << "1 TB" << quint64(1099511627776ULL);
    // 100.5 has an exact float value, so this product is exact: 100.5 * 1073741824 = 107911053312.
    QTest::newRow("100.50 GB") << "100.50 GB" << quint64(107911053312ULL);
    QTest::newRow("no unit") << "4096" << quint64(4096);
    // A lone "B" is not taken as a unit and gives 0, whereas "bytes" and a number without any unit
    // both count as bytes.
    QTest::newRow("512 B") << "512 B" << quint64(0);
    QTest::newRow("abc") << "abc" << quint64(0);
    // The result is unsigned, so a negative size becomes 0 instead of wrapping round to a huge
    // number.
    QTest::newRow("negative") << "-1 GB" << quint64(0);
}

void TestStoragePools::getByteFromStr()
{
    QFETCH(QString, text);
    QFETCH(quint64, bytes);
    QCOMPARE(zelkCTManager::getByteFromStr(text), bytes);
}

// An aborted client must answer 22 from its creating, removing and querying calls alike, without a
// single request. A call that forgot the check would show up in the record at the end.
void TestStoragePools::abortedClientSendsNothing()
{
    Bench bench;
    bench.client.abort();
    // Drops whatever was recorded up to the abort, so the final check covers the calls below only.
    bench.clearRequests();
    int poolId = 0;
    int error = 0;
    QVector<QPoolIDInfo> pools;
    QString name;
    QCOMPARE(bench.client.createRaid(1, { 1 }, {}, 0, poolId), 22);
    QCOMPARE(bench.client.removeRaid(1, 0), 22);
    QCOMPARE(bench.client.createStorage(1, { QStringLiteral("00000001") }, {}, 0, 512, poolId, error), 22);
    QCOMPARE(bench.client.removeStorage(1), 22);
    QCOMPARE(bench.client.getPoolList(pools), 22);
    QCOMPARE(bench.client.removeLUN(0), 22);
    QCOMPARE(bench.client.nvmetAddPort(1), 22);
    QCOMPARE(bench.client.nvmetGetDefaultSubsysName(name), 22);
    QVERIFY(bench.operations().isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
HALVDESK_TEST_MAIN(TestStoragePools)
#include "tst_pools.moc"
