// Change detection on pairs of snapshots, and one poll through the emulator.
#include "TestMain.h"

#include "BridgeSimHarness.h"
#include "FakeClock.h"
#include "JMControllerState.h"
#include "JMEventDetector.h"
#include "JMRuriRerMan.h"
#include "RuriRerSettings.h"

#include <QThread>

#include <atomic>
#include <cstring>
#include <memory>

namespace {

using Info = std::unique_ptr<_CONTROLLER_INFO>;

Info emptyInfo()
{
    Info info(new _CONTROLLER_INFO);
    std::memset(static_cast<void *>(info.get()), 0, sizeof *info);
    return info;
}

void putDisk(_CONTROLLER_INFO &info, int slot, const char *serial, unsigned char state,
             unsigned char kind = 0)
{
    _SATA_PORT &d = info.sataPorts[slot];
    std::strcpy(d.model, "ST4000DM004");
    std::strcpy(d.serial, serial);
    d.state = state;
    d.role = kind;
}

void putGroup(_CONTROLLER_INFO &info, int slot, const char *name, unsigned char status, QList<int> ports)
{
    _RAID_PORT &r = info.raidPorts[slot];
    std::strcpy(r.name, name);
    std::strcpy(r.serial, name);
    r.valid = 1;
    r.status = status;
    r.memberCount = std::uint8_t(ports.size());
    for (int m = 0; m < ports.size(); ++m) {
        r.members[m].present = 1;
        r.members[m].port = std::uint8_t(ports.at(m));
        _SATA_PORT &d = info.sataPorts[ports.at(m)];
        d.role = 1;
        d.raidIndex = std::uint8_t(slot);
        d.memberPosition = std::uint8_t(m);
        std::strcpy(d.ownerName, name);
        std::strcpy(d.ownerSerial, name);
    }
}

QList<QPair<int, int>> codes(const _CONTROLLER_INFO &o, const _CONTROLLER_INFO &n, unsigned char group = 4,
                             unsigned char failed = 0)
{
    JMEventDetector detector(o, n);
    QList<QPair<int, int>> out;
    for (const auto &e : detector.detect(group, failed))
        out << qMakePair(e.code, int(e.port));
    return out;
}

/**
 * An emulated enclosure of three disks, the members of a RAID 5 (no spare to take a member's place),
 * discovered twice: the second discovery keeps the record that change detection compares with.
 */
class Raid5OfThree
{
public:
    Raid5OfThree()
    {
        JMBridgeState::resetForTests();
        BridgeSim::EnclosureSetup setup;
        setup.disks = 3;
        m_harness.sim().addEnclosure(setup);
        BridgeSim::Raid raid;
        raid.valid = 1;
        raid.name = "R5";
        raid.serial = "R5SERIAL";
        raid.capacity = 2000;
        raid.type = RURIRER_RAIDTYPE_RAID5;
        raid.members = { { 0, 0, 0, 1000 }, { 1, 0, 0, 1000 }, { 2, 0, 0, 1000 } };
        m_harness.sim().setRaid(0, 0, raid);
    }
    ~Raid5OfThree() { forget(); }

    bool start() { return m_harness.start() && rescan() == 1 && rescan() == 1; }
    BridgeSim &sim() { return m_harness.sim(); }
    /// A discovery, as a rescan makes one: the enclosures found.
    int rescan()
    {
        forget();
        bool failed = false;
        return JMRuriRerMan::initAllController(m_map, false, failed);
    }
    JMRuriRerMan *manager() const { return static_cast<JMRuriRerMan *>(m_map.first().manager); }
    /// The enclosure's record as the registry shows it.
    const _CONTROLLER_INFO &shown() const { return *m_map.first().info; }
    /// A poll's change detection of a disk or group change: its records as "code raid port".
    QStringList look(_CONTROLLER_INFO *previous, _CONTROLLER_INFO *current)
    {
        _NOTIFICATION_GROUP group;
        std::memset(&group, 0, sizeof group);
        reinterpret_cast<unsigned char *>(&group)[0] = 4;
        _EVENT_TYPE events[10];
        int count = 0;
        manager()->controllerEvent(previous, current, &group, events, &count, false);
        QStringList told;
        for (int e = 0; e < count; ++e)
            told << QStringLiteral("%1 %2 %3")
                        .arg(events[e].code)
                        .arg(events[e].raidIndex)
                        .arg(events[e].port);
        return told;
    }

private:
    void forget()
    {
        for (auto &entry : m_map) {
            delete entry.manager;
            delete entry.info;
        }
        m_map.clear();
    }

    halvdesk::test::FakeClock m_clock;
    BridgeSimHarness m_harness;
    QMap<QString, _RURIRER_CONTROLLER_INFO> m_map;
};

} // namespace

class TestBridgeEvents : public QObject
{
    Q_OBJECT

private slots:
    void diskMovedWithoutGroupGivesNothing()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*o, 1, "A1", 1);
        putDisk(*n, 3, "A1", 1);
        QCOMPARE(codes(*o, *n), {});
    }

    void newAndRemovedDisks()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*o, 0, "A1", 1);
        putDisk(*n, 1, "B2", 1);
        const QList<QPair<int, int>> expected { { 27, 1 }, { 28, 0 } };
        QCOMPARE(codes(*o, *n), expected);
    }

    void newSpareIsConnectedNotSpare()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*n, 2, "S1", 2, 3);
        const QList<QPair<int, int>> expected { { 27, 2 } };
        QCOMPARE(codes(*o, *n), expected);
    }

    void failedSlotIsNeverRemoved()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*o, 0, "A1", 4);
        QCOMPARE(codes(*o, *n), {});
    }

    void groupTwoGivesOnlyFailedSlots()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*n, 0, "A1", 1);
        const QList<QPair<int, int>> expected { { 29, 0 }, { 29, 2 } };
        QCOMPARE(codes(*o, *n, 2, 0x05), expected);
    }

    void diskLeftDegradedGroup()
    {
        Info o = emptyInfo(), n = emptyInfo();
        for (int p = 0; p < 3; ++p) {
            putDisk(*o, p, QByteArray("M").append(char('0' + p)).constData(), 2);
            if (p < 2)
                putDisk(*n, p, QByteArray("M").append(char('0' + p)).constData(), 2);
        }
        putGroup(*o, 0, "R5", 3, { 0, 1, 2 });
        putGroup(*n, 0, "R5", 1, { 0, 1, 2 });
        n->sataPorts[2].state = 0;
        const QList<QPair<int, int>> expected { { 18, 2 } };
        QCOMPARE(codes(*o, *n), expected);
    }

    // However a group fails, its failure is told once, as a failure, whatever number of members it lists
    // (a device may list only the members it still has); only a group that is one disk by its kind goes as
    // its disk does. Records as "code raid port".
    void groupFailureIsToldOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("before"); ///< the group's status before
        QTest::addColumn<QList<int>>("members"); ///< its members before, disks in those bays
        QTest::addColumn<QList<int>>("listed"); ///< the members it lists now
        QTest::addColumn<QList<int>>("gone"); ///< the bays empty now
        QTest::addColumn<QList<int>>("failedInBay"); ///< the bays whose disk failed (notification group 2)
        QTest::addColumn<int>("now"); ///< its status now
        QTest::addColumn<QStringList>("expected");
        const int raid0 = RURIRER_RAIDTYPE_RAID0, raid1 = RURIRER_RAIDTYPE_RAID1;
        QTest::newRow("mirror from Normal, both members at once")
            << raid1 << 3 << QList<int> { 0, 1 } << QList<int> { 0, 1 } << QList<int> { 0, 1 }
            << QList<int> {} << 0 << QStringList { "13 0 0", "28 0 1" };
        QTest::newRow("degraded mirror listing one member")
            << raid1 << 1 << QList<int> { 0 } << QList<int> {} << QList<int> { 0 } << QList<int> {} << 0
            << QStringList { "13 0 0" };
        QTest::newRow("a member fails in its bay")
            << raid0 << 3 << QList<int> { 0, 1 } << QList<int> { 0, 1 } << QList<int> {} << QList<int> { 1 }
            << 0 << QStringList { "29 0 1", "13 0 0" };
        QTest::newRow("failed while rebuilt")
            << raid1 << 2 << QList<int> { 0, 1 } << QList<int> { 0, 1 } << QList<int> { 0 } << QList<int> {}
            << 0 << QStringList { "14 0 0" };
        QTest::newRow("a single disk goes as a disk")
            << int(RURIRER_RAIDTYPE_SINGLE) << 3 << QList<int> { 0 } << QList<int> { 0 } << QList<int> { 0 }
            << QList<int> {} << 0 << QStringList { "28 0 0" };
    }

    void groupFailureIsToldOnce()
    {
        QFETCH(int, type);
        QFETCH(int, before);
        QFETCH(QList<int>, members);
        QFETCH(QList<int>, listed);
        QFETCH(QList<int>, gone);
        QFETCH(QList<int>, failedInBay);
        QFETCH(int, now);
        QFETCH(QStringList, expected);
        Info o = emptyInfo(), n = emptyInfo();
        unsigned char failed = 0;
        for (int p : members) {
            const QByteArray serial = QByteArray("M").append(char('0' + p));
            putDisk(*o, p, serial.constData(), 2);
            if (!gone.contains(p))
                putDisk(*n, p, serial.constData(), failedInBay.contains(p) ? 4 : 2);
            if (failedInBay.contains(p))
                failed |= std::uint8_t(1u << p);
        }
        putGroup(*o, 0, "G0", std::uint8_t(before), members);
        putGroup(*n, 0, "G0", std::uint8_t(now), listed);
        o->raidPorts[0].raidType = n->raidPorts[0].raidType = std::uint8_t(type);
        for (int p : gone + failedInBay)
            n->sataPorts[p].role = 0;
        unsigned char group = failedInBay.isEmpty() ? 4 : 2;
        QStringList got;
        for (const auto &e : JMEventDetector(*o, *n).detect(group, failed))
            got << QStringLiteral("%1 %2 %3").arg(e.code).arg(int(e.raid)).arg(int(e.port));
        QCOMPARE(got, expected);
    }

    // A group of bays 0 to 3 loses the disks in @p pulled and rebuilds, as looks a change apart would tell
    // it: a spare the enclosure held is taken in the moment a member leaves, and tells the two as one (20),
    // standing for the member whose place it took; any other member left before what the group rebuilds onto
    // came, and is told by its own bay as leaving the group degraded (18), the new disk then by its bay (20);
    // a member gone from a group rebuilding onto no disk that came is the group degraded and rebuilding (21).
    // Records as "code raid port", in the detector's order.
    void aRebuildIsToldOnce_data()
    {
        QTest::addColumn<QList<int>>("pulled");
        QTest::addColumn<int>("newInBay"); ///< a new disk in this bay now; -1 none
        QTest::addColumn<int>("spareFor"); ///< the spare of bay 4 takes this bay's member's place; -1 none
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("member left, the group rebuilds")
            << QList<int> { 2 } << -1 << -1 << QStringList { "21 0 2" };
        QTest::newRow("a new disk in its bay")
            << QList<int> { 2 } << 2 << -1 << QStringList { "20 0 2", "18 0 2" };
        QTest::newRow("the spare takes its place") << QList<int> { 2 } << -1 << 2 << QStringList { "20 0 4" };
        QTest::newRow("two members left, a new disk in the second's bay")
            << QList<int> { 1, 2 } << 2 << -1 << QStringList { "20 0 2", "18 0 1", "18 0 2" };
        QTest::newRow("two members left, a new disk in the first's bay")
            << QList<int> { 1, 2 } << 1 << -1 << QStringList { "20 0 1", "18 0 1", "18 0 2" };
        QTest::newRow("two members left, the spare takes the first's place")
            << QList<int> { 1, 2 } << -1 << 1 << QStringList { "20 0 4", "18 0 2" };
        QTest::newRow("two members left, the spare takes the second's place")
            << QList<int> { 1, 2 } << -1 << 2 << QStringList { "20 0 4", "18 0 1" };
    }

    void aRebuildIsToldOnce()
    {
        QFETCH(QList<int>, pulled);
        QFETCH(int, newInBay);
        QFETCH(int, spareFor);
        QFETCH(QStringList, expected);
        Info o = emptyInfo(), n = emptyInfo();
        for (int p = 0; p < 4; ++p) {
            const QByteArray serial = QByteArray("M").append(char('0' + p));
            putDisk(*o, p, serial.constData(), 2);
            if (!pulled.contains(p))
                putDisk(*n, p, serial.constData(), 2);
        }
        putGroup(*o, 0, "G0", 3, { 0, 1, 2, 3 });
        if (spareFor >= 0) {
            putDisk(*o, 4, "S4", 1, 3);
            putDisk(*n, 4, "S4", 2);
        }
        if (newInBay >= 0)
            putDisk(*n, newInBay, QByteArray("N").append(char('0' + newInBay)).constData(), 2);
        // The group keeps its members' places: a member missing keeps its bay, the spare takes its place.
        QList<int> members { 0, 1, 2, 3 };
        if (spareFor >= 0)
            members[spareFor] = 4;
        putGroup(*n, 0, "G0", 2, members);
        for (int p : pulled) {
            if (p != newInBay)
                n->sataPorts[p] = _SATA_PORT {};
        }
        unsigned char group = 4, failed = 0;
        QStringList got;
        for (const auto &e : JMEventDetector(*o, *n).detect(group, failed))
            got << QStringLiteral("%1 %2 %3").arg(e.code).arg(int(e.raid)).arg(int(e.port));
        QCOMPARE(got, expected);
    }

    void membershipMaskNamesASecondMembershipInAOneMemberGroup()
    {
        // A free disk joins two groups: the first of two members, the second of one.
        Info o = emptyInfo(), n = emptyInfo();
        putDisk(*o, 0, "A1", 1);
        putDisk(*n, 0, "A1", 2);
        putDisk(*n, 1, "B2", 2);
        putGroup(*n, 0, "R0", 3, { 0, 1 });
        putGroup(*n, 1, "J1", 3, { 0 });
        n->raidPorts[1].members[0].memberKind = 1;
        _SATA_PORT &d = n->sataPorts[0];
        d.role = 1;
        d.raidIndex = 0;
        d.memberPosition = 0;
        d.portBytes[0] = 1;
        d.portBytes[1] = 1;
        d.portBytes[2] = 0;
        unsigned char group = 4, failed = 0;
        const QVector<JMEventDetector::Event> events = JMEventDetector(*o, *n).detect(group, failed);
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.first().code, 33);
        QCOMPARE(int(events.first().port), 0);
        QCOMPARE(int(events.first().raid), 3);
    }

    void rebuildFinishedAndProgress()
    {
        Info o = emptyInfo(), n = emptyInfo();
        putGroup(*o, 0, "R1", 2, {});
        putGroup(*n, 0, "R1", 3, {});
        putGroup(*o, 1, "R2", 2, {});
        putGroup(*n, 1, "R2", 2, {});
        QList<QPair<int, int>> got = codes(*o, *n);
        const QList<QPair<int, int>> expected { { 9, 0 }, { 22, 0 } };
        QCOMPARE(got, expected);
        n->raidPorts[1].raidBytes[1] = 15;
        o->raidPorts[1].raidBytes[1] = 15;
        const QList<QPair<int, int>> finishedOnly { { 9, 0 } };
        QCOMPARE(codes(*o, *n), finishedOnly);
    }

    // A group rebuilding at both reads: its progress, or the end of the rebuild read before where the
    // enclosure chained another onto it in the step that ended it (another member rebuilt, or the progress
    // begun anew), whatever the sub-state byte says of progress reports.
    void aChainedRebuildEndsTheFirst_data()
    {
        QTest::addColumn<int>("memberBefore");
        QTest::addColumn<int>("progressBefore");
        QTest::addColumn<int>("memberNow");
        QTest::addColumn<int>("progressNow");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("the same member, further on") << 0 << 100 << 0 << 200 << QList<int> { 22 };
        QTest::newRow("the same member, held") << 2 << 100 << 2 << 100 << QList<int> { 22 };
        QTest::newRow("another member, further on") << 0 << 100 << 2 << 200 << QList<int> { 9 };
        QTest::newRow("another member, begun anew") << 0 << 900 << 2 << 0 << QList<int> { 9 };
        QTest::newRow("the same member, begun anew") << 0 << 900 << 0 << 0 << QList<int> { 9 };
        QTest::newRow("no progress reports, further on") << 15 << 100 << 15 << 200 << QList<int> {};
        QTest::newRow("no progress reports, begun anew") << 15 << 900 << 15 << 0 << QList<int> { 9 };
    }

    void aChainedRebuildEndsTheFirst()
    {
        QFETCH(int, memberBefore);
        QFETCH(int, progressBefore);
        QFETCH(int, memberNow);
        QFETCH(int, progressNow);
        QFETCH(QList<int>, expected);
        Info o = emptyInfo(), n = emptyInfo();
        putGroup(*o, 1, "R10", 2, {});
        putGroup(*n, 1, "R10", 2, {});
        o->raidPorts[1].raidBytes[1] = std::uint8_t(memberBefore);
        o->raidPorts[1].raidValue = std::uint32_t(progressBefore);
        n->raidPorts[1].raidBytes[1] = std::uint8_t(memberNow);
        n->raidPorts[1].raidValue = std::uint32_t(progressNow);
        QList<int> got;
        for (const auto &told : codes(*o, *n))
            got << told.first;
        QCOMPARE(got, expected);
    }

    void pollThroughTheEmulator()
    {
        halvdesk::test::FakeClock clock;
        BridgeSimHarness harness;
        JMBridgeState::resetForTests();
        harness.sim().addEnclosure({});
        QVERIFY(harness.start());
        QMap<QString, _RURIRER_CONTROLLER_INFO> map;
        bool failed = false;
        QCOMPARE(JMRuriRerMan::initAllController(map, false, failed), 1);
        auto *manager = static_cast<JMRuriRerMan *>(map.first().manager);
        // The second discovery keeps the snapshot that change detection compares with.
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
        map.clear();
        QCOMPARE(JMRuriRerMan::initAllController(map, false, failed), 1);
        manager = static_cast<JMRuriRerMan *>(map.first().manager);

        RuriRerSettings::getInstance()->setDeviceSMARTPollingTime(harness.sim().deviceId(0), 7);
        harness.sim().removeDisk(0, 1);
        _NOTIFICATION_GROUP group;
        QVERIFY(manager->getNotificationFlag(&group));
        QCOMPARE(int(reinterpret_cast<unsigned char *>(&group)[0]), 4);
        _EVENT_TYPE events[10];
        std::memset(events, 0, sizeof events);
        int count = -1;
        Info previous = emptyInfo(), current = emptyInfo();
        QCOMPARE(manager->controllerEvent(previous.get(), current.get(), &group, events, &count, false), 1);
        QCOMPARE(count, 1);
        QCOMPARE(events[0].code, 28);
        QCOMPARE(int(events[0].port), 1);
        QCOMPARE(QByteArray(events[0].deviceId), harness.sim().deviceId(0).toLatin1());
        QCOMPARE(int(previous->sataPorts[1].state), 1);
        QCOMPARE(int(current->sataPorts[1].state), 0);
        // The facade takes the new snapshot whole: it keeps the enclosure's S.M.A.R.T. polling time.
        QCOMPARE(current->smartPollingTime, 7);
        // The disk questions the pages ask between rescans follow the change at once.
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        QVERIFY(!manager->getDiskType(1, type, nullptr));
        QVERIFY(manager->getDiskType(0, type, nullptr));
        QCOMPARE(int(type), int(RURIRER_DISKTYPE_FREE));
        // Reported once: the kept snapshot is now the new one.
        QCOMPARE(manager->controllerEvent(nullptr, nullptr, &group, events, &count, false), 0);
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
    }

    // A look at the enclosure is one picture of one moment, though the host reads it piece by piece (the disk
    // list, the chip, each disk's record, each group's): a disk pulled or put back between two pieces is in
    // the whole picture, told as the one change it is, never in the later pieces only (a member listed in
    // its bay beside its group degraded without it, a group rebuilding onto a bay listed empty).
    void aLookIsOnePicture_data()
    {
        QTest::addColumn<bool>("pull"); ///< the member of bay 1 pulled; else put back after a look without it
        QTest::addColumn<int>("afterGroup"); ///< the command after whose answer it happens
        QTest::addColumn<int>("afterId");
        QTest::addColumn<QString>("told"); ///< "code raid port"
        QTest::newRow("pulled after the disk list") << true << 2 << 1 << "18 0 1";
        QTest::newRow("pulled after the chip") << true << 1 << 1 << "18 0 1";
        QTest::newRow("pulled after a disk's record") << true << 2 << 2 << "18 0 1";
        QTest::newRow("pulled after a group's record") << true << 3 << 2 << "18 0 1";
        QTest::newRow("put back after the disk list") << false << 2 << 1 << "20 0 1";
        QTest::newRow("put back after a disk's record") << false << 2 << 2 << "20 0 1";
    }

    void aLookIsOnePicture()
    {
        QFETCH(bool, pull);
        QFETCH(int, afterGroup);
        QFETCH(int, afterId);
        QFETCH(QString, told);
        Raid5OfThree enclosure;
        QVERIFY(enclosure.start());
        Info previous = emptyInfo(), current = emptyInfo();
        if (!pull) {
            enclosure.sim().removeDisk(0, 1);
            QCOMPARE(enclosure.look(previous.get(), current.get()), QStringList { "18 0 1" });
        }
        enclosure.sim().changeBayAfterCommand(
            0, 1, pull ? BridgeSim::BayChange::Pull : BridgeSim::BayChange::Insert, std::uint8_t(afterGroup),
            std::uint8_t(afterId));
        QCOMPARE(enclosure.look(previous.get(), current.get()), QStringList { told });
        // The whole picture as it is after the change: the bay and the group of one moment.
        QCOMPARE(int(current->sataPorts[1].state), pull ? 0 : 2);
        QCOMPARE(int(current->raidPorts[0].status), pull ? 1 : 2);
    }

    // A rescan of an enclosure the window shows already (a disk's node went) reads it anew, but tells no
    // change of its disks and groups: the window keeps what it was told, and the next poll compares the
    // change with that and tells it, once and with its events, even where the enclosure's notification was
    // taken in before the rescan (a poll whose look failed).
    void aRescanLeavesTheChangeToThePoll_data()
    {
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("notified") << false;
        QTest::newRow("notification taken in before the rescan") << true;
    }

    void aRescanLeavesTheChangeToThePoll()
    {
        QFETCH(bool, acknowledged);
        Raid5OfThree enclosure;
        QVERIFY(enclosure.start());
        enclosure.sim().removeDisk(0, 1);
        _NOTIFICATION_GROUP group;
        if (acknowledged)
            QVERIFY(enclosure.manager()->getNotificationFlag(&group));
        QCOMPARE(enclosure.rescan(), 1);
        // Shown as it was told.
        QCOMPARE(int(enclosure.shown().sataPorts[1].state), 2);
        QCOMPARE(int(enclosure.shown().raidPorts[0].status), 3);
        std::memset(&group, 0, sizeof group);
        QVERIFY(enclosure.manager()->getNotificationFlag(&group));
        QCOMPARE(int(reinterpret_cast<unsigned char *>(&group)[0]), 4);
        Info previous = emptyInfo(), current = emptyInfo();
        QCOMPARE(enclosure.look(previous.get(), current.get()), QStringList { "18 0 1" });
        QCOMPARE(int(current->sataPorts[1].state), 0);
        QCOMPARE(int(current->raidPorts[0].status), 1);
        // Told: nothing is left to look at.
        QVERIFY(!enclosure.manager()->getNotificationFlag(&group));
    }

    // Two enclosures' change detections run on two threads at once, both holding the module
    // lock only for reading: the maps they share are changed under their own mutex (the
    // thread-sanitised suite reports a race otherwise).
    // Each enclosure's poller changes the records of its own enclosure while the other's does
    // the same, both holding the module lock only for reading. Many ids, so the maps' trees are
    // rebuilt under both threads: without the maps' mutex entries are lost or the maps broken
    // (and ThreadSanitizer reports the race).
    void recordsOfTwoEnclosuresChangeAtOnce()
    {
        JMBridgeState::resetForTests();
        constexpr int kIds = 200;
        constexpr int kRounds = 100;
        const auto idOf = [](int thread, int n) { return QStringLiteral("ZK%1-%2").arg(thread).arg(n); };
        std::atomic<int> started { 0 };
        QList<QThread *> pollers;
        for (int thread = 0; thread < 2; ++thread) {
            pollers << QThread::create([thread, idOf, &started] {
                // Both begin together, so that their changes overlap.
                started.fetch_add(1);
                while (started.load() < 2)
                    QThread::yieldCurrentThread();
                _JMCONTROLLER record;
                std::memset(static_cast<void *>(&record), 0, sizeof record);
                record.number = std::uint16_t(JMBridgeState::kFirstNumber + thread);
                for (int round = 0; round < kRounds; ++round) {
                    for (int n = 0; n < kIds; ++n) {
                        const QString id = idOf(thread, n);
                        JMBridgeState::registerController(id, record, round % 2 == 1);
                        _JMCONTROLLER previous;
                        JMBridgeState::replaceControllerRecord(id, record, &previous);
                        JMBridgeState::keepInitialRaidParams(id, QVector<JMInitialRaidParams>(5));
                        QVector<JMInitialRaidParams> params = JMBridgeState::initialRaidParams(id);
                        params[0].priority = static_cast<unsigned char>(round);
                        JMBridgeState::setInitialRaidParams(id, params);
                    }
                }
            });
        }
        for (QThread *poller : qAsConst(pollers))
            poller->start();
        for (QThread *poller : qAsConst(pollers)) {
            QVERIFY(poller->wait(120000));
            delete poller;
        }
        const QStringList ids = JMBridgeState::controllerRecordIds();
        QCOMPARE(ids.size(), 2 * kIds);
        for (int thread = 0; thread < 2; ++thread) {
            for (int n = 0; n < kIds; ++n) {
                const QVector<JMInitialRaidParams> params = JMBridgeState::initialRaidParams(idOf(thread, n));
                QCOMPARE(params.size(), 5);
                QCOMPARE(int(params.at(0).priority), kRounds - 1);
            }
        }
    }

    void twoEnclosuresDetectChangesAtOnce()
    {
        halvdesk::test::FakeClock clock;
        BridgeSimHarness harness;
        JMBridgeState::resetForTests();
        harness.sim().addEnclosure({});
        harness.sim().addEnclosure({});
        QVERIFY(harness.start());
        QMap<QString, _RURIRER_CONTROLLER_INFO> map;
        bool failed = false;
        for (int discovery = 0; discovery < 2; ++discovery) {
            for (auto &entry : map) {
                delete entry.manager;
                delete entry.info;
            }
            map.clear();
            QCOMPARE(JMRuriRerMan::initAllController(map, false, failed), 2);
        }
        QList<QThread *> pollers;
        for (auto &entry : map) {
            auto *manager = static_cast<JMRuriRerMan *>(entry.manager);
            pollers << QThread::create([manager] {
                _NOTIFICATION_GROUP group;
                std::memset(&group, 0, sizeof group);
                reinterpret_cast<unsigned char *>(&group)[0]
                    = 4; // a RAID change: the parameters are compared
                _EVENT_TYPE events[10];
                int count = 0;
                for (int pass = 0; pass < 25; ++pass)
                    manager->controllerEvent(nullptr, nullptr, &group, events, &count, false);
            });
        }
        for (QThread *poller : qAsConst(pollers))
            poller->start();
        for (QThread *poller : qAsConst(pollers)) {
            QVERIFY(poller->wait(120000));
            delete poller;
        }
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
    }
};

HALVDESK_TEST_MAIN(TestBridgeEvents)
#include "tst_bridge_events.moc"
