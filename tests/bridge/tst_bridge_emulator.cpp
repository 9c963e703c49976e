// The bridge emulator as the window and a person find it: its controller follows its disks as the
// device does; made by the user and served by root, its device nodes and chip files keep who may
// reach them when root takes the enclosures off the host and puts them back (an unplug, a power
// cycle), for a window run by a user in the group "disk".
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "BridgeSim.h"
#include "BridgeSimHarness.h"
#include "FakeClock.h"
#include "HostRoot.h"
#include "JMChipLibrary.h"
#include "JMControllerState.h"
#include "JMFlashProgramming.h"
#include "JMRuriRerMan.h"
#include "LocalUser.h"
#include "ProgramCopy.h"
#include "RuriRerUtilsMac.h"
#include "device/BridgePackage.h"
#include "zelkUsbScsi.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Access
{
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool operator==(const Access &other) const
    {
        return owner == other.owner && group == other.group && mode == other.mode;
    }
};

/// A group of @p type over the disks in bays 0 to @p members - 1, each giving it 10000 units.
BridgeSim::Raid groupOfFirstBays(int type, int members)
{
    BridgeSim::Raid raid;
    raid.valid = 1;
    raid.type = std::uint8_t(type);
    raid.capacity = 20000;
    for (int m = 0; m < members; ++m)
        raid.members.append({ std::uint8_t(m), 0, 0, 10000 });
    return raid;
}

} // namespace

class TestBridgeEmulator : public QObject
{
    Q_OBJECT

    /// A user who may manage bridge enclosures: in the group "disk".
    const halvdesk::test::LocalUser m_user = halvdesk::test::LocalUser::nobody("disk");

    /// Every node and chip file of the emulated tree with who may reach it.
    static QMap<QString, Access> nodes(const BridgeSim &sim)
    {
        QStringList paths;
        const QString dev = sim.root() + QStringLiteral("/dev/");
        for (const QString &name : QDir(dev).entryList(QDir::Files))
            paths << dev + name;
        const QString chip = sim.chipFolder(0);
        paths << chip << chip + QStringLiteral("/zelk-chip") << chip + QStringLiteral("/zelk-chip.lock")
              << chip + QStringLiteral("/zelk-flash");
        QMap<QString, Access> found;
        for (const QString &path : qAsConst(paths)) {
            struct stat info
            {
            };
            if (::stat(QFile::encodeName(path).constData(), &info) == 0)
                found.insert(path.mid(sim.root().size()), { info.st_uid, info.st_gid, info.st_mode & 07777 });
            else
                found.insert(path.mid(sim.root().size()), { uid_t(-1), gid_t(-1), 0 });
        }
        return found;
    }

    static QString describe(const QMap<QString, Access> &nodes)
    {
        QStringList lines;
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            lines << QStringLiteral("%1 %2:%3 %4")
                         .arg(it.key())
                         .arg(it->owner)
                         .arg(it->group)
                         .arg(it->mode, 4, 8, QLatin1Char('0'));
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    // The controller follows its disks as the device does: a group that keeps a copy gets on without
    // one member, rebuilding onto an enclosure spare when it has one; one that keeps none fails.
    void groupFollowsItsDisks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("spare");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ports"); ///< the group's disks after
        QTest::newRow("RAID 1 degraded") << 1 << 2 << false << 1 << "0 1";
        QTest::newRow("RAID 1 rebuilds onto the first spare") << 1 << 2 << true << 2 << "0 2";
        QTest::newRow("RAID 5 rebuilds onto the spare") << 5 << 3 << true << 2 << "0 3 2";
        QTest::newRow("RAID 0 fails") << 0 << 2 << true << 0 << "0 1";
    }
    void groupFollowsItsDisks()
    {
        QFETCH(int, type);
        QFETCH(int, members);
        QFETCH(bool, spare);
        QFETCH(int, status);
        QFETCH(QString, ports);
        QTemporaryDir dir;
        BridgeSim sim(dir.path());
        sim.addEnclosure({});
        sim.setRaid(0, 0, groupOfFirstBays(type, members));
        for (int port = members; port < 4 && !spare; ++port)
            sim.removeDisk(0, port);
        sim.failDisk(0, 1);
        QStringList shown;
        for (const BridgeSim::RaidMember &member : sim.raid(0, 0).members)
            shown << QString::number(member.port);
        QCOMPARE(int(sim.raid(0, 0).status), status);
        QCOMPARE(shown.join(QLatin1Char(' ')), ports);
        QCOMPARE(int(sim.disk(0, 1).state), 4);
        QVERIFY(sim.disk(0, 1).errors != 0);
    }

    // A RAID 10 is two mirrors (its members 0 and 1, 2 and 3): it gets on while each keeps a disk, as the
    // device does. A rebuild that ends while the other mirror still misses its disk leaves it degraded.
    void stripedMirrorKeepsADiskOfEachMirror_data()
    {
        QTest::addColumn<QList<int>>("pulled");
        QTest::addColumn<int>("putBack"); ///< the bay put back and rebuilt, -1 none
        QTest::addColumn<int>("status");
        QTest::newRow("one disk of each mirror") << QList<int> { 0, 2 } << -1 << 1;
        QTest::newRow("both disks of a mirror") << QList<int> { 2, 3 } << -1 << 0;
        QTest::newRow("one of each, one rebuilt") << QList<int> { 0, 2 } << 0 << 1;
        QTest::newRow("one rebuilt") << QList<int> { 1 } << 1 << 3;
    }
    void stripedMirrorKeepsADiskOfEachMirror()
    {
        QFETCH(QList<int>, pulled);
        QFETCH(int, putBack);
        QFETCH(int, status);
        QTemporaryDir dir;
        BridgeSim sim(dir.path());
        sim.addEnclosure({});
        sim.setRaid(0, 0, groupOfFirstBays(1, 4));
        sim.setRebuildPace(0, BridgeSim::RebuildPace::AtOnce);
        for (int bay : pulled)
            sim.removeDisk(0, bay);
        if (putBack >= 0)
            sim.insertDisk(0, putBack);
        QCOMPARE(int(sim.raid(0, 0).status), status);
    }

    // A group is whole only when each member's place holds its own disk whose rebuild ended: a disk put
    // into a bay a member left stands for that member, never for one whose bay is elsewhere, and a member
    // whose rebuild broke off is rebuilt still. The steps run with the rebuilds held ("p" pulls the bay's
    // disk, "f" fails it, "i" puts a disk in: the one pulled, or a new one), then they end.
    void groupIsWholeOnlyWithEachMemberRebuilt_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ports"); ///< the group's disks after
        QTest::newRow("a new disk in the bay of one of two members gone") << "f2 p2 p0 i2" << 1 << "0 1 2 3";
        QTest::newRow("a rebuild broken off by another member's loss") << "p0 i0 p2 i2" << 1 << "0 1 2 3";
        QTest::newRow("a disk put back while another is rebuilt") << "p0 p2 i0 i2" << 3 << "0 1 2 3";
    }
    void groupIsWholeOnlyWithEachMemberRebuilt()
    {
        QFETCH(QString, steps);
        QFETCH(int, status);
        QFETCH(QString, ports);
        QTemporaryDir dir;
        BridgeSim sim(dir.path());
        sim.addEnclosure({});
        sim.setRaid(0, 0, groupOfFirstBays(1, 4));
        sim.setRebuildPace(0, BridgeSim::RebuildPace::Held);
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const int bay = step.mid(1).toInt();
            if (step.startsWith(QLatin1Char('p')))
                sim.removeDisk(0, bay);
            else if (step.startsWith(QLatin1Char('f')))
                sim.failDisk(0, bay);
            else
                sim.insertDisk(0, bay);
        }
        sim.setRebuildPace(0, BridgeSim::RebuildPace::AtOnce);
        QStringList shown;
        for (const BridgeSim::RaidMember &member : sim.raid(0, 0).members)
            shown << QString::number(member.port);
        QCOMPARE(shown.join(QLatin1Char(' ')), ports);
        QCOMPARE(int(sim.raid(0, 0).status), status);
    }

    // A rebuild onto a disk that is pulled stops: however often the host takes in the group's progress
    // after, the group missing that member stays degraded, never normal.
    void rebuildOntoAPulledDiskStops()
    {
        halvdesk::test::FakeClock clock;
        BridgeSimHarness harness;
        JMBridgeState::resetForTests();
        BridgeSim &sim = harness.sim();
        sim.addEnclosure({});
        BridgeSim::Raid mirror;
        mirror.valid = 1;
        mirror.type = 1;
        mirror.capacity = 10000;
        mirror.members = { { 0, 0, 0, 10000 }, { 1, 0, 0, 10000 } };
        sim.setRaid(0, 0, mirror);
        sim.removeDisk(0, 2);
        sim.removeDisk(0, 3);
        QVERIFY(harness.start());
        QMap<QString, _RURIRER_CONTROLLER_INFO> map;
        bool failed = false;
        QCOMPARE(JMRuriRerMan::initAllController(map, false, failed), 1);
        auto *manager = static_cast<JMRuriRerMan *>(map.first().manager);
        // The host's poll: it takes in what changed, the rebuild's progress with it.
        auto poll = [&] {
            _NOTIFICATION_GROUP group;
            manager->getNotificationFlag(&group);
        };

        sim.removeDisk(0, 1);
        QCOMPARE(int(sim.raid(0, 0).status), 1); // degraded
        sim.insertDisk(0, 1); // put back: rebuilt
        QCOMPARE(int(sim.raid(0, 0).status), 2);
        poll();
        QVERIFY(sim.raid(0, 0).progress > 0);
        sim.removeDisk(0, 1); // pulled again while it is rebuilt
        for (int pass = 0; pass < 20; ++pass) {
            poll();
            QCOMPARE(int(sim.raid(0, 0).status), 1);
        }
        QCOMPARE(sim.raid(0, 0).progress, 0u);
        for (auto &entry : map) {
            delete entry.manager;
            delete entry.info;
        }
    }

    // A new image in the bridge chip's serial flash runs only once the enclosure is switched off and on:
    // its cable pulled and put back leaves it running what it ran (the enclosure keeps its power), and one
    // switched on while unplugged shows the host nothing but the new firmware once plugged back.
    void flashedImageRunsOnlyAfterAPowerCycle_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("runsNewImage");
        QTest::newRow("cable out and in") << QStringList { "unplug", "replug" } << false;
        QTest::newRow("switched off and on") << QStringList { "power cycle" } << true;
        QTest::newRow("switched off and on while unplugged")
            << QStringList { "unplug", "power cycle", "replug" } << true;
    }
    void flashedImageRunsOnlyAfterAPowerCycle()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, runsNewImage);
        QTemporaryDir dir;
        BridgeSim sim(dir.path());
        sim.addEnclosure({});
        const QString chip = sim.chipFolder(0);
        QFile flash(chip + QStringLiteral("/zelk-flash"));
        QVERIFY(flash.open(QIODevice::ReadWrite));
        QVERIFY(flash.write(halvdesk::test::BridgePackage::bridgeImage()) > 0);
        flash.close();
        const long running = chipValue(chip, QStringLiteral("fwver"));
        QVERIFY(running != 0x01030000);

        for (const QString &step : qAsConst(steps)) {
            if (step == QLatin1String("unplug"))
                sim.unplug(0);
            else if (step == QLatin1String("replug"))
                sim.replug(0);
            else
                sim.powerCycle(0);
        }
        QCOMPARE(chipValue(chip, QStringLiteral("fwver")), runsNewImage ? 0x01030000L : running);
    }

    void nodesKeepTheirAccessWhenTheEnclosureComesBack_data()
    {
        QTest::addColumn<bool>("powerCycle");
        QTest::newRow("unplugged and plugged in again") << false;
        QTest::newRow("switched off and on") << true;
    }
    void nodesKeepTheirAccessWhenTheEnclosureComesBack()
    {
        if (::geteuid() != 0)
            QSKIP("the emulator is served by root and the window runs as a user: needs root");
        if (!m_user.found)
            QSKIP("no user nobody or no group disk here");
        QFETCH(bool, powerCycle);
        QTemporaryDir dir(QStringLiteral("/tmp/bridge-emulator-XXXXXX"));
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("sim"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), m_user.uid, m_user.gid), 0);

        // The user makes the emulator's folder, as scripts/run-bridge-sim does; root serves it. The
        // user runs a copy of the emulator: the build tree may be out of the user's reach.
        const halvdesk::test::ProgramCopy copy(QStringLiteral("halvdesk-bridge-sim"));
        QVERIFY2(copy.isValid(), qPrintable(copy.error()));
        const QByteArray emulator = QFile::encodeName(copy.program());
        const QByteArray libraries = QFile::encodeName(copy.libraryFolder());
        const QByteArray target = QFile::encodeName(folder);
        QCOMPARE(m_user.run([&] {
            ::setenv("LD_LIBRARY_PATH", libraries.constData(), 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::execl(emulator.constData(), emulator.constData(), "make", target.constData(), "--enclosure",
                    "KV-73:4", static_cast<char *>(nullptr));
            return 101;
        }),
                 0);
        BridgeSim sim(folder);
        sim.addEnclosure({});
        HostPlatform::ScopedHostRoot hostRoot(sim.root());
        const QMap<QString, Access> before = nodes(sim);
        // As the host's device manager gives them: the user's, the group "disk", 0660.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const Access expected { m_user.uid, m_user.groups.value(0),
                                    mode_t(it.key() == sim.chipFolder(0).mid(sim.root().size()) ? 0775
                                                                                                : 0660) };
            QVERIFY2(*it == expected, qPrintable(describe(before)));
        }

        sim.unplug(0);
        sim.replug(0);
        if (powerCycle)
            sim.powerCycle(0);
        QCOMPARE(describe(nodes(sim)), describe(before));

        // The window, a user in "disk": the bridge chip is reachable and takes a new image.
        const QByteArray root = QFile::encodeName(sim.root());
        QCOMPARE(m_user.run([&] {
            if (!RuriRerUtilsMac::isKEXTLoaded())
                return 1;
            zelkUsbScsiSetRoot(root.constData());
            uint32_t handles[256] = {};
            int count = 0;
            if (!JMS5xxGetDeviceList(handles, &count) || count != 1)
                return 2;
            const QByteArray image = halvdesk::test::BridgePackage::bridgeImage();
            return JMS576SerialFlashProgramming(handles[0],
                                                reinterpret_cast<const unsigned char *>(image.constData()),
                                                unsigned(image.size()), nullptr)
                ? 0
                : 3;
        }),
                 0);
        // The chip library wrote its state anew: it keeps who may reach it.
        QCOMPARE(describe(nodes(sim)), describe(before));
    }
};

HALVDESK_TEST_MAIN(TestBridgeEmulator)
#include "tst_bridge_emulator.moc"
