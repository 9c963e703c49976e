/*
 * Checks host queries for ARP entries, USB network links, SCSI bridge access and folder reveal
 * against a made-up host instead of the real one. The host tests fill a HostFixture with the
 * /proc, /sys and /dev entries a case needs, then call the static functions of RuriRerUtilsMac and
 * compare the answers. One case goes further and asks from a child process that runs as another
 * user. The reveal tests touch process-wide state, namely the launcher instance and the session
 * bus variable, and put it back before they check results, because a failed check leaves the
 * function at once.
 */
#include "DesktopLauncher.h"
#include "FakeTools.h"
#include "HostFixture.h"
#include "LocalUser.h"
#include "RuriRerUtilsMac.h"
#include "TestMain.h"
#include "Wait.h"

#include <cerrno>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using halvdesk::test::HostFixture;
using halvdesk::test::LocalUser;

namespace {

const QByteArray kArpTable
    = "IP address       HW type     Flags       HW address            Mask     Device\n"
      "169.254.10.2     0x1         0x2         00:11:22:33:44:55     *        en7\n"
      "169.254.10.20    0x1         0x2         00:11:22:33:44:66     *        en71\n"
      "10.0.0.5         0x1         0x2         00:11:22:33:44:77     *        eth0\n"
      "10.0.0.5         0x1         0x2         00:11:22:33:44:88     *        en8\n";

} // namespace

class TestHostNetwork : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name ending in _data: the data slot fills the
    // table, then the test slot runs once per row. Renaming only one of the two breaks the pair.
    void arpCheck_data();
    void arpCheck();
    void unreadableArpTableCountsAsCorrect();
    void controllerEnclosureNetworkLinks();
    void vendorScsiLayer_data();
    void vendorScsiLayer();
    void vendorScsiNodeWithoutAccess_data();
    void vendorScsiNodeWithoutAccess();
    void revealGoesThroughTheLauncher();
    void revealOpensTheContainingFolder();
};

void TestHostNetwork::arpCheck_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<bool>("correct");
    QTest::newRow("expected link") << "169.254.10.2"
                                   << "en7" << true;
    QTest::newRow("other link") << "169.254.10.2"
                                << "en8" << false;
    // The address is found here but its device is en7, so a test for a shared beginning of the
    // names would wrongly accept en71.
    QTest::newRow("en71 is not en7") << "169.254.10.2"
                                     << "en71" << false;
    QTest::newRow("en7 is not en71") << "169.254.10.20"
                                     << "en7" << false;
    QTest::newRow("longer address") << "169.254.10.20"
                                    << "en71" << true;
    QTest::newRow("second entry decides") << "10.0.0.5"
                                          << "en8" << true;
    // The text 169.254.10 begins two of the listed addresses but equals neither, so the address
    // has to match as a whole field.
    QTest::newRow("prefix address") << "169.254.10"
                                    << "en7" << false;
    QTest::newRow("no entry") << "10.0.0.99"
                              << "eth0" << false;
}

void TestHostNetwork::arpCheck()
{
    QFETCH(QString, ip);
    QFETCH(QString, interfaceName);
    QFETCH(bool, correct);
    HostFixture fx;
    fx.write(QStringLiteral("/proc/net/arp"), kArpTable);
    QCOMPARE(RuriRerUtilsMac::isCurrentARPCorrect(ip, interfaceName), correct);
}

void TestHostNetwork::unreadableArpTableCountsAsCorrect()
{
    // No ARP table is written into this fixture, and en9 stands in no table either, yet the answer
    // is true. That differs from a readable table without the address, which gives false in the
    // "no entry" row.
    HostFixture fx;
    QVERIFY(RuriRerUtilsMac::isCurrentARPCorrect(QStringLiteral("169.254.10.2"), QStringLiteral("en9")));
}

void TestHostNetwork::controllerEnclosureNetworkLinks()
{
    // The bare fixture is asked first, so that a name found later can only come from the entries
    // added below.
    HostFixture fx;
    QVERIFY(RuriRerUtilsMac::getCTUSBNetworkInterfaceList().isEmpty());

    const QString link
        = fx.addUsbDevice({ QStringLiteral("4-1"), 0x0BDA, 0x8152, QStringLiteral("USB 10/100 LAN"), {} });
    // Same vendor id as the first adapter, 0x0BDA, but product 0x8153 instead of 0x8152. Matching
    // on the vendor alone would also report enxb.
    const QString other = fx.addUsbDevice(
        { QStringLiteral("4-2"), 0x0BDA, 0x8153, QStringLiteral("USB 10/100/1000 LAN"), {} });
    fx.mkdir(link + QStringLiteral("/4-1:1.0/net/enxa"));
    // Each adapter is laid out from both sides: the net folder below its USB interface, and the
    // class entry whose device link leads back to that interface.
    fx.link(QStringLiteral("/sys/class/net/enxa/device"), link + QStringLiteral("/4-1:1.0"));
    fx.mkdir(other + QStringLiteral("/4-2:1.0/net/enxb"));
    fx.link(QStringLiteral("/sys/class/net/enxb/device"), other + QStringLiteral("/4-2:1.0"));
    // Two interfaces that are not USB: lo has no device link at all, and the link of eth0 ends at
    // a PCI device.
    fx.mkdir(QStringLiteral("/sys/class/net/lo"));
    fx.mkdir(QStringLiteral("/sys/devices/pci0000:00/0000:00:03.0/net/eth0"));
    fx.link(QStringLiteral("/sys/class/net/eth0/device"),
            QStringLiteral("/sys/devices/pci0000:00/0000:00:03.0"));

    // The whole list is compared, so an extra interface fails the test just as a lost one does.
    QCOMPARE(RuriRerUtilsMac::getCTUSBNetworkInterfaceList(), QStringList { QStringLiteral("enxa") });
}

void TestHostNetwork::vendorScsiLayer_data()
{
    QTest::addColumn<bool>("driver");
    QTest::addColumn<bool>("bridgeDisk");
    QTest::addColumn<bool>("sgLink");
    QTest::addColumn<bool>("sgNode");
    // The cause is kept as an int, which QtTest can store and print without further declarations.
    QTest::addColumn<int>("cause");
    QTest::newRow("no driver") << false << false << false << false << int(BridgeChipAccess::NoDriver);
    QTest::newRow("driver, no bridge disk")
        << true << false << false << false << int(BridgeChipAccess::Reachable);
    QTest::newRow("bridge disk with its node")
        << true << true << true << true << int(BridgeChipAccess::Reachable);
    // A node not there went with its disk (a cable pulled meanwhile) or is not yet made: nothing of the
    // driver is told for it.
    QTest::newRow("bridge disk without generic device")
        << true << true << false << false << int(BridgeChipAccess::Reachable);
    QTest::newRow("bridge disk, node gone with it")
        << true << true << true << false << int(BridgeChipAccess::Reachable);
}

void TestHostNetwork::vendorScsiLayer()
{
    QFETCH(bool, driver);
    QFETCH(bool, bridgeDisk);
    QFETCH(bool, sgLink);
    QFETCH(bool, sgNode);
    QFETCH(int, cause);

    HostFixture fx;
    if (driver)
        fx.mkdir(QStringLiteral("/sys/class/scsi_generic"));
    // This ATA disk is present in every row and has no generic device. It must not count as a
    // bridge disk: the "driver, no bridge disk" row still expects Reachable.
    fx.addDisk({ QStringLiteral("sda"),
                 QStringLiteral("8:0"),
                 QStringLiteral("ATA"),
                 QStringLiteral("SSD"),
                 {},
                 QStringLiteral("0:0:0:0"),
                 {} });
    // The link and the node are made only along with the disk. The folder name sg1 below the disk
    // is what ties it to /dev/sg1, so the two names must stay equal.
    if (bridgeDisk) {
        const QString unit = fx.addDisk({ QStringLiteral("sdb"),
                                          QStringLiteral("8:16"),
                                          QStringLiteral("ZELK"),
                                          QStringLiteral("KV-73 DISK00"),
                                          {},
                                          QStringLiteral("6:0:0:0"),
                                          {} });
        if (sgLink)
            fx.mkdir(unit + QStringLiteral("/scsi_generic/sg1"));
        if (sgNode)
            fx.write(QStringLiteral("/dev/sg1"), QByteArray());
    }
    QCOMPARE(int(RuriRerUtilsMac::bridgeChipAccess().cause), cause);
    // The yes-or-no answer has to agree with the detailed one: true for Reachable, false for the
    // NoDriver row.
    QCOMPARE(RuriRerUtilsMac::isKEXTLoaded(), cause == BridgeChipAccess::Reachable);
}

// A node this user may not open: who may, as the host tells it (root and the node's group, or its owner
// alone), checked in a child that gave up root, as root may open any node.
void TestHostNetwork::vendorScsiNodeWithoutAccess_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inDisk"); ///< the user is in the group "disk"
    // Five fields parted by spaces, with "-" for an empty one. With mode 0660 the group disk is
    // told; with 0600 the group field is "-", although the node still belongs to that group,
    // because the group has no rights to it.
    QTest::addColumn<QString>("told"); ///< cause, node, owner, group, user
    QTest::addColumn<QString>("box"); ///< what the box at start-up says of it
    QTest::newRow("the group's, the user outside it")
        << 0660 << false << QStringLiteral("3 /dev/sg2 root disk nobody")
        << QStringLiteral(
               "Zelk Halvenor cannot reach the bridge chips of the enclosure. Your user nobody may not "
               "open /dev/sg2, the device the bridge chip is reached through: only root and members of "
               "the group \"disk\" may open it. Add your user to that group and log in again:\nsudo usermod "
               "-aG disk nobody");
    QTest::newRow("its owner's alone")
        << 0600 << true << QStringLiteral("3 /dev/sg2 root - nobody")
        << QStringLiteral(
               "Zelk Halvenor cannot reach the bridge chips of the enclosure. Your user nobody may not "
               "open /dev/sg2, the device the bridge chip is reached through: only root may open it.");
    QTest::newRow("the group's, the user in it") << 0660 << true << QStringLiteral("0 - - - -") << QString();
}

void TestHostNetwork::vendorScsiNodeWithoutAccess()
{
    QFETCH(int, mode);
    QFETCH(bool, inDisk);
    QFETCH(QString, told);
    QFETCH(QString, box);
    HostFixture fx;
    fx.mkdir(QStringLiteral("/sys/class/scsi_generic"));
    const QString unit = fx.addDisk({ QStringLiteral("sdb"),
                                      QStringLiteral("8:16"),
                                      QStringLiteral("ZELK"),
                                      QStringLiteral("KV-71 DISK00"),
                                      {},
                                      QStringLiteral("6:0:0:0"),
                                      {} });
    fx.mkdir(unit + QStringLiteral("/scsi_generic/sg2"));
    fx.write(QStringLiteral("/dev/sg2"), QByteArray());
    // The system calls below know nothing of the fixture, so they need the real path under its
    // root, as encoded bytes.
    const QByteArray node = QFile::encodeName(fx.root() + QStringLiteral("/dev/sg2"));
    // The result points to storage that a later group lookup may overwrite; its id is used before
    // the user is looked up.
    const struct group *disk = ::getgrnam("disk");
    if (::geteuid() != 0 || !disk)
        QSKIP("the node is given to root and the group \"disk\": needs root and that group");
    // Root may open any node, so the layer is usable for root...
    QVERIFY(::chown(node.constData(), 0, disk->gr_gid) == 0 && ::chmod(node.constData(), mode_t(mode)) == 0);
    QVERIFY(RuriRerUtilsMac::isKEXTLoaded());
    // ...and what a user is told is checked where that user runs it.
    QVERIFY(QFile::setPermissions(fx.root(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The group membership is the only thing that differs between the two 0660 rows, and it
    // decides whether the node can be opened.
    const LocalUser user = LocalUser::nobody(inDisk ? "disk" : nullptr);
    QVERIFY(user.found);
    // The child answers with a number: 0 when everything matches, 1 for a different answer, 2 when
    // the node cannot be seen. The parent turns it into a pass, a failure or a skip.
    const int verdict = user.run([&] {
        // The node must be in the user's sight (not to open): a temporary folder out of it tells nothing.
        struct stat seenNode
        {
        };
        // stat needs search rights on the folders above but no rights on the node itself, so it
        // succeeds even for a node with mode 0600.
        if (::stat(node.constData(), &seenNode) != 0)
            return 2;
        const BridgeChipAccess access = RuriRerUtilsMac::bridgeChipAccess();
        auto shown = [](const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; };
        // The last four texts are filled in by one arg call, so a percent sign inside one of them
        // is not taken for a place marker.
        const QString seen
            = QStringLiteral("%1 %2 %3 %4 %5")
                  .arg(int(access.cause))
                  .arg(shown(access.node), shown(access.owner), shown(access.group), shown(access.user));
        // Only the beginning of the text is compared; more may follow the expected part.
        if (seen == told && access.startUpText().startsWith(box))
            return 0;
        qWarning("told %s: %s", qPrintable(seen), qPrintable(access.startUpText()));
        return 1;
    });
    // Checked before the other verdicts, since a child that is still root could open the node
    // whatever its mode.
    QVERIFY2(verdict != LocalUser::kStillPrivileged, "the child could not give up root");
    if (verdict == 2)
        QSKIP("the temporary folder cannot be reached without root");
    QCOMPARE(verdict, 0);
}

void TestHostNetwork::revealGoesThroughTheLauncher()
{
    // Stands in for the launcher and only notes the paths it is given, so no file manager is
    // started.
    struct RevealRecorder : Qcommon::DesktopLauncher
    {
        bool revealInFileManager(const QString &path) override
        {
            revealed << path;
            return false;
        }
        QStringList revealed;
    } recorder;
    Qcommon::DesktopLauncher::setInstance(&recorder);
    RuriRerUtilsMac::showInFinder(QStringLiteral("/var/log/halvdesk/device.log"));
    // The recorder lives on this function's stack, so it is taken out before the comparison, which
    // returns early on failure and would leave a dangling pointer behind.
    Qcommon::DesktopLauncher::setInstance(nullptr);
    QCOMPARE(recorder.revealed, QStringList { QStringLiteral("/var/log/halvdesk/device.log") });
}

// The desktop launcher without a file-manager service hands the folder to the opener as one argument.
void TestHostNetwork::revealOpensTheContainingFolder()
{
    QTemporaryDir dir;
    halvdesk::test::FakeTools tools;
    // Written aside and moved, so the file appears complete: the opener runs detached.
    QVERIFY(tools.install({ QStringLiteral("xdg-open") },
                          "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$FAKE_ARGS_FILE.tmp\" && mv "
                          "\"$FAKE_ARGS_FILE.tmp\" \"$FAKE_ARGS_FILE\"\n",
                          "/bin:/usr/bin"));

    // Spaces, both kinds of quotes and a command substitution: if a shell parsed this name, it
    // would be split or changed. The fake opener prints one line per argument, so a split shows up
    // as extra entries.
    const QString folder = dir.filePath(QStringLiteral("logs \"it's\" $(here)"));
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/device.log"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();

    // An unset variable and an empty one look the same here; in both cases it stays unset
    // afterwards.
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS"); // no file-manager service: the opener is used

    RuriRerUtilsMac::showInFinder(log.fileName());
    // The call may return before the detached opener has run, so the test waits for its output
    // file. The result is kept and checked only after the bus address is restored.
    const bool recorded = halvdesk::test::waitUntil([&] { return QFile::exists(tools.argsFile()); });
    if (!savedBus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    QVERIFY(recorded);
    // The folder is expected, not the log file in it, and in canonical form, with symbolic links
    // in the temporary path resolved.
    QCOMPARE(tools.recordedArguments(), QStringList { QFileInfo(folder).canonicalFilePath() });
}

// The class is declared with Q_OBJECT in a source file, so the moc output has to be included below
// for its meta-object code to be built.
HALVDESK_TEST_MAIN(TestHostNetwork)
#include "tst_host_network.moc"
