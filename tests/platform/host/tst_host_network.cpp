#include "DesktopLauncher.h"
#include "FakeTools.h"
#include "HostFixture.h"
#include "RuriRerUtilsMac.h"
#include "TestMain.h"
#include "Wait.h"

#include <cerrno>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using halvdesk::test::HostFixture;

namespace {

const QByteArray kArpTable
    = "IP address       HW type     Flags       HW address            Mask     Device\n"
      "169.254.10.2     0x1         0x2         00:11:22:33:44:55     *        en7\n"
      "169.254.10.20    0x1         0x2         00:11:22:33:44:66     *        en71\n"
      "10.0.0.5         0x1         0x2         00:11:22:33:44:77     *        eth0\n"
      "10.0.0.5         0x1         0x2         00:11:22:33:44:88     *        en8\n";

enum class ChildVerdict { False = 0, True = 1, StillPrivileged = 2, Crashed = 3 };

/// Runs @p check in a child process that has given up root for the user "nobody".
ChildVerdict asNobody(bool (*check)())
{
    const struct passwd *nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const pid_t child = ::fork();
    if (child < 0)
        return ChildVerdict::Crashed;
    if (child == 0) {
        // Groups first, the user last; getting root back must then be impossible.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::setuid(0) == 0
            || ::geteuid() != uid || ::getegid() != gid)
            ::_exit(int(ChildVerdict::StillPrivileged));
        ::_exit(check() ? int(ChildVerdict::True) : int(ChildVerdict::False));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return ChildVerdict::Crashed;
    }
    return WIFEXITED(status) ? ChildVerdict(WEXITSTATUS(status)) : ChildVerdict::Crashed;
}

} // namespace

class TestHostNetwork : public QObject
{
    Q_OBJECT

private slots:
    void arpCheck_data();
    void arpCheck();
    void unreadableArpTableCountsAsCorrect();
    void controllerEnclosureNetworkLinks();
    void vendorScsiLayer_data();
    void vendorScsiLayer();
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
    QTest::newRow("en71 is not en7") << "169.254.10.2"
                                     << "en71" << false;
    QTest::newRow("en7 is not en71") << "169.254.10.20"
                                     << "en7" << false;
    QTest::newRow("longer address") << "169.254.10.20"
                                    << "en71" << true;
    QTest::newRow("second entry decides") << "10.0.0.5"
                                          << "en8" << true;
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
    HostFixture fx;
    QVERIFY(RuriRerUtilsMac::isCurrentARPCorrect(QStringLiteral("169.254.10.2"), QStringLiteral("en9")));
}

void TestHostNetwork::controllerEnclosureNetworkLinks()
{
    HostFixture fx;
    QVERIFY(RuriRerUtilsMac::getCTUSBNetworkInterfaceList().isEmpty());

    const QString link
        = fx.addUsbDevice({ QStringLiteral("4-1"), 0x0BDA, 0x8152, QStringLiteral("USB 10/100 LAN"), {} });
    const QString other = fx.addUsbDevice(
        { QStringLiteral("4-2"), 0x0BDA, 0x8153, QStringLiteral("USB 10/100/1000 LAN"), {} });
    fx.mkdir(link + QStringLiteral("/4-1:1.0/net/enxa"));
    fx.link(QStringLiteral("/sys/class/net/enxa/device"), link + QStringLiteral("/4-1:1.0"));
    fx.mkdir(other + QStringLiteral("/4-2:1.0/net/enxb"));
    fx.link(QStringLiteral("/sys/class/net/enxb/device"), other + QStringLiteral("/4-2:1.0"));
    fx.mkdir(QStringLiteral("/sys/class/net/lo"));
    fx.mkdir(QStringLiteral("/sys/devices/pci0000:00/0000:00:03.0/net/eth0"));
    fx.link(QStringLiteral("/sys/class/net/eth0/device"),
            QStringLiteral("/sys/devices/pci0000:00/0000:00:03.0"));

    QCOMPARE(RuriRerUtilsMac::getCTUSBNetworkInterfaceList(), QStringList { QStringLiteral("enxa") });
}

void TestHostNetwork::vendorScsiLayer_data()
{
    QTest::addColumn<bool>("driver");
    QTest::addColumn<bool>("bridgeDisk");
    QTest::addColumn<bool>("sgLink");
    QTest::addColumn<bool>("sgNode");
    QTest::addColumn<bool>("usable");
    QTest::newRow("no driver") << false << false << false << false << false;
    QTest::newRow("driver, no bridge disk") << true << false << false << false << true;
    QTest::newRow("bridge disk with its node") << true << true << true << true << true;
    QTest::newRow("bridge disk without generic device") << true << true << false << false << false;
    QTest::newRow("bridge disk, node missing") << true << true << true << false << false;
}

void TestHostNetwork::vendorScsiLayer()
{
    QFETCH(bool, driver);
    QFETCH(bool, bridgeDisk);
    QFETCH(bool, sgLink);
    QFETCH(bool, sgNode);
    QFETCH(bool, usable);

    HostFixture fx;
    if (driver)
        fx.mkdir(QStringLiteral("/sys/class/scsi_generic"));
    fx.addDisk({ QStringLiteral("sda"),
                 QStringLiteral("8:0"),
                 QStringLiteral("ATA"),
                 QStringLiteral("SSD"),
                 {},
                 QStringLiteral("0:0:0:0"),
                 {} });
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
    QCOMPARE(RuriRerUtilsMac::isKEXTLoaded(), usable);
}

void TestHostNetwork::vendorScsiNodeWithoutAccess()
{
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
    const QString node = fx.root() + QStringLiteral("/dev/sg2");
    QVERIFY(QFile::setPermissions(node, QFile::ReadOwner));
    if (::geteuid() != 0) {
        QVERIFY(!RuriRerUtilsMac::isKEXTLoaded());
        return;
    }

    // Root may open any node, so the layer is usable for root...
    QVERIFY(RuriRerUtilsMac::isKEXTLoaded());
    // ...and not for a user without access to the node, checked in a child that gave up root.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(fx.root(), open));
    QVERIFY(QFile::setPermissions(node,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                      | QFile::WriteOther));
    const ChildVerdict reachable = asNobody(&RuriRerUtilsMac::isKEXTLoaded);
    QVERIFY2(reachable != ChildVerdict::StillPrivileged, "the child could not give up root");
    if (reachable != ChildVerdict::True)
        QSKIP("the temporary folder cannot be reached without root");
    QVERIFY(QFile::setPermissions(node, QFile::ReadOwner));
    QCOMPARE(int(asNobody(&RuriRerUtilsMac::isKEXTLoaded)), int(ChildVerdict::False));
}

void TestHostNetwork::revealGoesThroughTheLauncher()
{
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

    const QString folder = dir.filePath(QStringLiteral("logs \"it's\" $(here)"));
    QDir().mkpath(folder);
    QFile log(folder + QStringLiteral("/device.log"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();

    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS"); // no file-manager service: the opener is used

    RuriRerUtilsMac::showInFinder(log.fileName());
    const bool recorded = halvdesk::test::waitUntil([&] { return QFile::exists(tools.argsFile()); }, 10000);
    if (!savedBus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    QVERIFY(recorded);
    QCOMPARE(tools.recordedArguments(), QStringList { QFileInfo(folder).canonicalFilePath() });
}

HALVDESK_TEST_MAIN(TestHostNetwork)
#include "tst_host_network.moc"
