// What a RAID creation or removal whose result was never seen left on the enclosure, judged
// from the enclosure's groups read again.
#include "TestMain.h"

#include "DeviceRecords.h"
#include "UnseenRaidOutcome.h"

#include <cstring>

namespace {

/// A group in @p slot named @p name with serial @p serial over @p ports.
void putGroup(_CONTROLLER_INFO &info, int slot, const char *name, const char *serial, const QList<int> &ports)
{
    _RAID_PORT &group = info.raidPorts[slot];
    group.valid = 1;
    qstrncpy(group.name, name, sizeof group.name);
    qstrncpy(group.serial, serial, sizeof group.serial);
    group.memberCount = uchar(ports.size());
    for (int m = 0; m < ports.size(); ++m) {
        group.members[m].present = 1;
        group.members[m].port = uchar(ports.at(m));
    }
}

_CONTROLLER_INFO enclosure()
{
    _CONTROLLER_INFO info {};
    qstrncpy(info.deviceId, "KV73R0001", sizeof info.deviceId);
    for (int port = 0; port < 5; ++port)
        info.sataPorts[port].state = 1;
    return info;
}

} // namespace

class TestUnseenRaidOutcome : public QObject
{
    Q_OBJECT

private slots:
    void removal_data()
    {
        QTest::addColumn<QList<int>>("listed"); ///< slots of the groups to remove
        QTest::addColumn<QList<int>>("left"); ///< slots of those groups still there afterwards
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<QList<int>>("notDone");
        QTest::addColumn<bool>("tookEffect");
        QTest::newRow("the group gone")
            << QList<int> { 1 } << QList<int> {} << QList<int> { 1 } << QList<int> {} << true;
        QTest::newRow("the group still there")
            << QList<int> { 1 } << QList<int> { 1 } << QList<int> {} << QList<int> { 1 } << false;
        QTest::newRow("one of two gone")
            << QList<int> { 0, 1 } << QList<int> { 0 } << QList<int> { 1 } << QList<int> { 0 } << false;
    }
    void removal()
    {
        QFETCH(QList<int>, listed);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, done);
        QFETCH(QList<int>, notDone);
        QFETCH(bool, tookEffect);
        _CONTROLLER_INFO before = enclosure();
        putGroup(before, 0, "Group A", "SER-A", { 0, 1 });
        putGroup(before, 1, "Group B", "SER-B", { 2, 3 });
        _RAID_DELETEINFO request {};
        request.count = uchar(listed.size());
        for (int g = 0; g < listed.size(); ++g) {
            const _RAID_PORT &group = before.raidPorts[listed.at(g)];
            std::memcpy(request.names[g], group.name, sizeof request.names[g]);
            std::memcpy(request.serials[g], group.serial, sizeof request.serials[g]);
            request.raidIndexes[g] = uchar(listed.at(g));
        }
        // Afterwards: the groups not listed stay, those left stay; the enclosure may number them anew.
        _CONTROLLER_INFO now = enclosure();
        int next = 0;
        for (int s = 0; s < 2; ++s) {
            if (!listed.contains(s) || left.contains(s))
                now.raidPorts[next++] = before.raidPorts[s];
        }
        const UnseenRaidOutcome outcome = UnseenRaidOutcome::removal(before, request);
        QCOMPARE(outcome.deviceId(), QStringLiteral("KV73R0001"));
        const UnseenRaidOutcome::Judgement judgement = outcome.judge(now);
        QCOMPARE(judgement.done, done);
        QCOMPARE(judgement.notDone, notDone);
        QCOMPARE(judgement.tookEffect(), tookEffect);
    }

    void creation_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<QList<int>>("foundOver"); ///< the disks of a new group afterwards; empty: none
        QTest::addColumn<QList<int>>("gone"); ///< bays empty afterwards
        QTest::addColumn<bool>("tookEffect");
        QTest::newRow("the group over the disks")
            << QList<int> { 2, 3 } << QList<int> { 2, 3 } << QList<int> {} << true;
        QTest::newRow("no new group") << QList<int> { 2, 3 } << QList<int> {} << QList<int> {} << false;
        QTest::newRow("a new group over other disks")
            << QList<int> { 2, 3 } << QList<int> { 3, 4 } << QList<int> {} << false;
        // Made, and a member pulled since: made all the same (and degraded).
        QTest::newRow("the group, a member gone since")
            << QList<int> { 2, 3 } << QList<int> { 2 } << QList<int> { 3 } << true;
        QTest::newRow("no group, a requested disk gone")
            << QList<int> { 2, 3 } << QList<int> {} << QList<int> { 3 } << false;
    }
    void creation()
    {
        QFETCH(QList<int>, requested);
        QFETCH(QList<int>, foundOver);
        QFETCH(QList<int>, gone);
        QFETCH(bool, tookEffect);
        _CONTROLLER_INFO before = enclosure();
        // A group that was there before over the requested disks does not count as created.
        putGroup(before, 0, "Group A", "SER-A", { 0, 1, 2, 3 });
        before.raidPorts[0].memberCount = 4;
        _RAID_VOLUME request {};
        request.diskCount = uchar(requested.size());
        for (int k = 0; k < requested.size(); ++k)
            request.ports[k] = uchar(requested.at(k));
        _CONTROLLER_INFO now = before;
        if (!foundOver.isEmpty())
            putGroup(now, 3, "Group C", "SER-C", foundOver);
        for (int port : gone)
            now.sataPorts[port].state = 0;
        const UnseenRaidOutcome::Judgement judgement
            = UnseenRaidOutcome::creation(before, request).judge(now);
        QCOMPARE(judgement.tookEffect(), tookEffect);
        QCOMPARE(judgement.done, tookEffect ? QList<int> { 3 } : QList<int> {});
    }

    // A removal noted for the next start keeps the number the window named each group by as it was sent
    // (its rows name the group so once the settings forgot it); one an earlier version noted reads as
    // naming none.
    void removalKeepsTheGroupNumbersAsSent()
    {
        _CONTROLLER_INFO before = enclosure();
        putGroup(before, 3, "RAID5", "SER-4", { 0, 1, 2 });
        _RAID_DELETEINFO request {};
        request.count = 1;
        request.raidIndexes[0] = 3;
        UnseenRaidOutcome removal = UnseenRaidOutcome::removal(before, request);
        removal.setGroupNumbers({ { QStringLiteral("SER-4"), 1 } });
        const QVariant noted = removal.cutChange(QStringLiteral("KV-73 #1")).toVariant();
        const UnseenRaidOutcome read = UnseenRaidOutcome::ofCutChange(CutChange::fromVariant(noted));
        QVERIFY(read.isPending());
        QCOMPARE(read.groupNumbers(), (QMap<QString, int> { { QStringLiteral("SER-4"), 1 } }));
        QVariantMap earlier = noted.toMap();
        earlier.remove(QStringLiteral("numbers"));
        const UnseenRaidOutcome old = UnseenRaidOutcome::ofCutChange(CutChange::fromVariant(earlier));
        QVERIFY(old.isPending());
        QVERIFY(old.groupNumbers().isEmpty());
    }

    void nothingPending()
    {
        const UnseenRaidOutcome none;
        QVERIFY(!none.isPending());
        QVERIFY(none.deviceId().isEmpty());
        QVERIFY(!none.judge(enclosure()).tookEffect());
    }
};

HALVDESK_TEST_MAIN(TestUnseenRaidOutcome)
#include "tst_unseen_raid_outcome.moc"
