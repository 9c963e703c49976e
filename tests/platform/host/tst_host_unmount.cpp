/*
 * Runs the unmount code against a made-up disk tree and shell scripts that take the place of the
 * system tools, so that no real volume is touched. Before each test, init() clears the recorded
 * arguments, sets the script's outcome to success, installs only udisksctl and builds a fresh
 * fixture with one disk. A test then asks for an unmount by some name and checks the returned
 * result, the command line the script wrote down, or the stored failure. FAKE_MODE is shared
 * through the environment, so a test that needs another outcome must set it after init() and
 * before the call. The last test leaves the fakes aside and runs real commands to check time
 * limits.
 */
#include "FakeTools.h"
#include "HostCommand.h"
#include "HostFixture.h"
#include "RuriRerUtilsMac.h"
#include "TestMain.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace HostPlatform;
using halvdesk::test::FakeTools;
using halvdesk::test::HostFixture;

namespace {

// A stand-in for udisksctl and umount: records its arguments, then ends as FAKE_MODE says.
const QByteArray kFakeTool
    = "#!/bin/sh\n"
      "printf '%s\\n' \"${0##*/}\" \"$@\" > \"$FAKE_ARGS_FILE\"\n"
      "case \"$FAKE_MODE\" in\n"
      "  crash) kill -SEGV $$ ;;\n"
      "  fail) echo 'Error unmounting: target is busy' >&2; exit 1 ;;\n"
      "  nomount) echo 'umount: /media/user/My Data: no mount point specified.' >&2; exit 32 ;;\n"
      "esac\n"
      "exit 0\n";

} // namespace

class TestHostUnmount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void namesResolveToTheMountedDevice_data();
    void namesResolveToTheMountedDevice();
    void listedVolumeNamesUnmount();
    void successOnlyForCleanExitZero_data();
    void successOnlyForCleanExitZero();
    void failureSaysWhy_data();
    void failureSaysWhy();
    void umountWhenUdisksIsMissing();
    void asyncRequestsRunInOrder();
    void commandTimeLimitKills();

private:
    void installTools(const QStringList &tools);
    // The script writes its own file name first and then each argument on a line of its own. The
    // list therefore starts with the tool that ran, and an argument with a space in it stays one
    // entry.
    QStringList recordedArguments() const { return m_tools->recordedArguments(); }

    // Made once for the whole run; only the set of installed tools and the record change between
    // tests.
    std::unique_ptr<FakeTools> m_tools;
    // Rebuilt for each test, so mounts and labels never carry over from one to the next.
    std::unique_ptr<HostFixture> m_fx;
};

void TestHostUnmount::initTestCase()
{
    m_tools = std::make_unique<FakeTools>();
}

void TestHostUnmount::cleanupTestCase()
{
    m_tools.reset();
}

void TestHostUnmount::init()
{
    // An empty record is how tests see that no tool ran, so what an earlier test left must go
    // first.
    m_tools->clearRecord();
    // The script has no branch for "ok", so it falls through to its final exit 0.
    qputenv("FAKE_MODE", "ok");
    installTools({ QStringLiteral("udisksctl") });
    m_fx.reset(); // its root goes before the next one is set
    m_fx = std::make_unique<HostFixture>();
    // The tests address this disk as disk2, so sdb1 is disk2s1 and sdb2 is disk2s2. The three
    // partitions cover the cases that matter: sdb1 has a label and is mounted, sdb2 has a label
    // but is not mounted, and sdb3 is mounted without a label.
    m_fx->addDisk({ QStringLiteral("sdb"),
                    QStringLiteral("8:16"),
                    QStringLiteral("ZELK"),
                    QStringLiteral("KV-73 DISK00"),
                    {},
                    QStringLiteral("6:0:0:0"),
                    { { QStringLiteral("sdb1"), QStringLiteral("8:17") },
                      { QStringLiteral("sdb2"), QStringLiteral("8:18") },
                      { QStringLiteral("sdb3"), QStringLiteral("8:19") } } });
    m_fx->addLabel(QStringLiteral("My Data"), QStringLiteral("sdb1"));
    m_fx->addLabel(QStringLiteral("Spare"), QStringLiteral("sdb2"));
    // sdb3 has no label: the volume lists show it by its mount folder.
    m_fx->setMounts({ { QStringLiteral("sdb1"), QStringLiteral("8:17"), QStringLiteral("/media/user/My Data"),
                        QStringLiteral("exfat") },
                      { QStringLiteral("sdb3"), QStringLiteral("8:19"), QStringLiteral("/mnt/scratch"),
                        QStringLiteral("ext4") } });
}

void TestHostUnmount::installTools(const QStringList &tools)
{
    // Each name gets the same script, which tells the tools apart only by the name it was started
    // under.
    QVERIFY(m_tools->install(tools, kFakeTool));
}

void TestHostUnmount::namesResolveToTheMountedDevice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device"); // empty: nothing runs
    QTest::newRow("device name") << "disk2s1"
                                 << "/dev/sdb1";
    QTest::newRow("device node") << "/dev/sdb1"
                                 << "/dev/sdb1";
    QTest::newRow("mount path with a space") << "/media/user/My Data"
                                             << "/dev/sdb1";
    QTest::newRow("label with a space") << "My Data"
                                        << "/dev/sdb1";
    // The partition has no label, so its name is the last part of its mount path: /mnt/scratch
    // gives "scratch", which must lead back to /dev/sdb3.
    QTest::newRow("unlabelled, by its shown name") << "scratch"
                                                   << "/dev/sdb3";
    QTest::newRow("unmounted partition") << "disk2s2"
                                         << "";
    QTest::newRow("unmounted label") << "Spare"
                                     << "";
    // Guards against matching by prefix or by part of the name: disk20s1 differs from the mounted
    // disk2s1 by a single digit and must not unmount it.
    QTest::newRow("disk20s1 is not disk2s1") << "disk20s1"
                                             << "";
    QTest::newRow("unknown label") << "Nope"
                                   << "";
    // Text that matches no volume must not reach the tool, where it would be read as an option.
    QTest::newRow("option-like text") << "--help"
                                      << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestHostUnmount::namesResolveToTheMountedDevice()
{
    QFETCH(QString, name);
    QFETCH(QString, device);
    // The fake would report success here, so a false result can only come from the lookup finding
    // no mounted device.
    QCOMPARE(RuriRerUtilsMac::unmountbyVolumeName(name), !device.isEmpty());
    if (!device.isEmpty()) {
        // Whichever form the name had, the tool gets the device node. The option against user
        // interaction keeps udisksctl from stopping to ask for a password.
        QCOMPARE(recordedArguments(),
                 (QStringList { QStringLiteral("udisksctl"), QStringLiteral("unmount"),
                                QStringLiteral("--no-user-interaction"), QStringLiteral("-b"), device }));
    } else {
        QVERIFY(recordedArguments().isEmpty());
    }
}

void TestHostUnmount::listedVolumeNamesUnmount()
{
    // The RAID-reconfiguration path unmounts by the names the volume lists hand out.
    const QList<MacVolumeInfo> volumes = RuriRerUtilsMac::controllerVolumeInfos(2);
    // Unmounted Spare is listed too, with an empty mount path. It is the one volume for which the
    // loop expects false; My Data and scratch must both unmount by their listed names.
    QCOMPARE(volumes.size(), 3);
    for (const MacVolumeInfo &volume : volumes) {
        m_tools->clearRecord();
        QCOMPARE(RuriRerUtilsMac::unmountbyVolumeName(volume.volumeName), !volume.mountPath.isEmpty());
    }
}

void TestHostUnmount::successOnlyForCleanExitZero_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("result");
    QTest::newRow("exit 0") << QByteArray("ok") << true;
    QTest::newRow("exit 1") << QByteArray("fail") << false;
    // The script kills itself with a signal, so there is no normal exit. This must count as a
    // failure even though no error code was returned by the tool.
    QTest::newRow("crash") << QByteArray("crash") << false;
}

// A failed unmount keeps the tool's reason, and whether the volume was in use, for the user.
void TestHostUnmount::failureSaysWhy_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("done") << QByteArray("ok") << "disk2s1"
                          << "" << false;
    QTest::newRow("busy") << QByteArray("fail") << "disk2s1"
                          << "Error unmounting: target is busy" << true;
    // The script prints this text whatever name it runs under, here udisksctl. The row shows that
    // a failing tool does not by itself mean the volume is in use.
    QTest::newRow("no mount point") << QByteArray("nomount") << "My Data"
                                    << "umount: /media/user/My Data: no mount point specified." << false;
    // The mode is "ok", yet the request fails: Spare has no mount, so no tool runs and the reason
    // comes from the lookup itself.
    QTest::newRow("not mounted") << QByteArray("ok") << "Spare"
                                 << "not mounted" << false;
}

void TestHostUnmount::failureSaysWhy()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(bool, inUse);
    qputenv("FAKE_MODE", mode);
    // The result is left aside here, as the failure record is what counts. It has to be read
    // before another unmount replaces it.
    RuriRerUtilsMac::unmountbyVolumeName(name);
    const RuriRerUtilsMac::UnmountFailure failure = RuriRerUtilsMac::lastUnmountFailure();
    // The comparison is exact, so the line break that echo puts after the message must have been
    // trimmed.
    QCOMPARE(failure.reason, reason);
    QCOMPARE(failure.inUse, inUse);
    // The failure names the volume as the caller wrote it, for example disk2s1 and not /dev/sdb1.
    // After a success both reason and volume are empty.
    QCOMPARE(failure.volume, reason.isEmpty() ? QString() : name);
}

void TestHostUnmount::successOnlyForCleanExitZero()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, result);
    qputenv("FAKE_MODE", mode);
    QCOMPARE(RuriRerUtilsMac::unmountbyVolumeName(QStringLiteral("disk2s1")), result);

    RuriRerUtilsMac utils;
    QSignalSpy finished(&utils, &RuriRerUtilsMac::asyncFinish);
    utils.unmountbyVolumeNameAsync(QStringLiteral("disk2s1"));
    // The request must return before there is a result. The outcome arrives only once the event
    // loop runs, which the wait below provides.
    QVERIFY(!utils.asyncResult.isValid());
    QVERIFY(finished.wait(10000));
    QCOMPARE(utils.asyncResult, QVariant(result));
    QCOMPARE(finished.first().first().value<QVariant>(), QVariant(result));
}

void TestHostUnmount::umountWhenUdisksIsMissing()
{
    // Replaces the set from init(), so udisksctl can no longer be found. umount is given the mount
    // path instead of the device, after "--", so that a path beginning with a dash cannot be taken
    // for an option.
    installTools({ QStringLiteral("umount") });
    QVERIFY(RuriRerUtilsMac::unmountbyVolumeName(QStringLiteral("My Data")));
    QCOMPARE(recordedArguments(),
             (QStringList { QStringLiteral("umount"), QStringLiteral("--"),
                            QStringLiteral("/media/user/My Data") }));
    // Neither tool installed: nothing runs and nothing is claimed.
    installTools({});
    QVERIFY(!RuriRerUtilsMac::unmountbyVolumeName(QStringLiteral("My Data")));
}

void TestHostUnmount::asyncRequestsRunInOrder()
{
    RuriRerUtilsMac utils;
    QSignalSpy finished(&utils, &RuriRerUtilsMac::asyncFinish);
    utils.unmountbyVolumeNameAsync(QStringLiteral("disk2s1"));
    // This one needs no tool and could be settled at once, while the first has to run a process.
    // Its result must still come second.
    utils.unmountbyVolumeNameAsync(QStringLiteral("disk2s2")); // not mounted: fails
    QVERIFY(!utils.asyncResult.isValid());
    QVERIFY(halvdesk::test::waitUntil([&] { return finished.size() == 2; }));
    QCOMPARE(finished.at(0).first().value<QVariant>(), QVariant(true));
    QCOMPARE(finished.at(1).first().value<QVariant>(), QVariant(false));
    // The property keeps only the latest outcome, so the second request's false has replaced the
    // first one's true. A caller that needs each result must take it from the signal.
    QCOMPARE(utils.asyncResult, QVariant(false));
}

void TestHostUnmount::commandTimeLimitKills()
{
    // Stopped at its limit, not waited for: the tool would take two minutes.
    QElapsedTimer timer;
    timer.start();
    // The limit is 200 ms against a sleep of 120 s. The result has to say that the command started
    // but did not finish, which is different from a command that could not be found.
    const HostCommandResult result
        = HostCommand::run(QStringLiteral("/bin/sleep"), { QStringLiteral("120") }, 200);
    QVERIFY(result.started);
    QVERIFY(!result.finished);
    QVERIFY(!result.succeeded());
    // Half the sleeping time is a wide margin for a slow machine, yet it still proves that the
    // command was not waited for.
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));

    // A limit that runs out while the tool is still starting (as on a loaded machine) is a
    // time-out: the tool was there and was stopped, it is not reported as missing.
    const HostCommandResult slowStart
        = HostCommand::run(QStringLiteral("/bin/sleep"), { QStringLiteral("30") }, 0);
    QVERIFY(slowStart.started);
    QVERIFY(!slowStart.finished);

    // The counterpart to the time-outs above: with no such program, started is false, and callers
    // can tell a missing tool from a slow one.
    const HostCommandResult missing = HostCommand::run(QStringLiteral("no-such-tool-here"), {}, 200);
    QVERIFY(!missing.started);
    QVERIFY(!missing.succeeded());
}

HALVDESK_TEST_MAIN(TestHostUnmount)
#include "tst_host_unmount.moc"
