#include "BridgeModels.h"
#include "FakeClock.h"
#include "HostFixture.h"
#include "LibusbHotplugSource.h"
#include "OSXJMDetector.h"
#include "TestMain.h"
#include "Wait.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

using namespace HostPlatform;
using halvdesk::test::HostFixture;

namespace {

/// A USB source the test drives by hand.
class FakeUsbSource : public UsbHotplugSource
{
public:
    bool startResult = true;
    QList<UsbDeviceInfo> present;
    int listings = 0;

    bool start() override { return startResult; }
    QList<UsbDeviceInfo> presentDevices() override
    {
        ++listings;
        return present;
    }
    void arrive(const UsbDeviceInfo &device) { emit deviceArrived(device); }
    void leave(const UsbDeviceInfo &device) { emit deviceLeft(device); }
};

UsbDeviceInfo usb(int address, quint16 vendorId, quint16 productId)
{
    UsbDeviceInfo info;
    info.busNumber = 1;
    info.address = address;
    info.ports = { address };
    info.vendorId = vendorId;
    info.productId = productId;
    return info;
}

QList<int> changes(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.first().toInt();
    return out;
}

HostFixture::Disk disk(const QString &name, int minor, const QString &vendor, const QString &model,
                       const QString &address)
{
    return { name, QStringLiteral("8:%1").arg(minor), vendor, model, {}, address, {} };
}

} // namespace

class TestHostDetector : public QObject
{
    Q_OBJECT

private slots:
    void presentEnclosureIsListedWithoutSignal();
    void arrivals_data();
    void arrivals();
    void failedUsbSourceIsNotUsed();
    void bridgeMediaComingAndGoing();
    void diskNodeGoneBeforeItsSysfsFolder();
    void enclosureSwitchedOffAndOnBetweenTwoLooks();
    void volumeChangeWaitsForTheMountsToSettle();
    void kernelMountTableChangeIsSeen();
    void libusbSourceStartsAndStops();
};

void TestHostDetector::presentEnclosureIsListedWithoutSignal()
{
    HostFixture fx;
    auto *source = new FakeUsbSource;
    const UsbDeviceInfo enclosure = usb(5, kZelkUsbVendorId, 0xE014);
    source->present = { enclosure, usb(6, 0x1234, 0x5678) };
    OSXJMDetector detector(nullptr, source);
    QSignalSpy changed(&detector, &OSXJMDetector::JMDeviceChangeSig);

    QCOMPARE(detector.pluggedDevices().size(), 1);
    QVERIFY(detector.pluggedDevices().first().sameDevice(enclosure));
    QCoreApplication::processEvents();
    QVERIFY(changed.isEmpty());

    source->leave(usb(6, 0x1234, 0x5678));
    QVERIFY(changed.isEmpty());
    source->leave(enclosure);
    QCOMPARE(changes(changed), QList<int> { -1 });
    source->leave(enclosure);
    QCOMPARE(changes(changed), QList<int> { -1 });
    QVERIFY(detector.pluggedDevices().isEmpty());
}

void TestHostDetector::arrivals_data()
{
    QTest::addColumn<quint16>("vendorId");
    QTest::addColumn<quint16>("productId");
    QTest::addColumn<bool>("bridge");
    QTest::addColumn<bool>("reportedByHand"); // through emitPluginUSBDevice/emitUnpluginUSBDevice
    // Each bridge model has two hardware revisions with their own product ids.
    const std::pair<const char *, quint16> bridges[]
        = { { "KV-73", 0xE014 },  { "KV-73", 0x0013 }, { "KV-73R", 0xE015 },
            { "KV-73R", 0x0014 }, { "KV-71", 0xE013 }, { "KV-71", 0x0012 } };
    for (const auto &[model, id] : bridges)
        QTest::addRow("%s %04x", model, id) << kZelkUsbVendorId << id << true << false;
    QTest::newRow("maker, other product") << kZelkUsbVendorId << quint16(0x0015) << false << false;
    QTest::newRow("maker, controller enclosure") << kZelkUsbVendorId << quint16(0x0200) << false << false;
    QTest::newRow("other vendor, bridge product") << quint16(0x152D) << quint16(0xE014) << false << false;
    QTest::newRow("bridge reported by hand") << kZelkUsbVendorId << quint16(0xE014) << true << true;
    QTest::newRow("other device reported by hand") << quint16(0x152D) << quint16(0xE014) << false << true;
}

void TestHostDetector::arrivals()
{
    QFETCH(quint16, vendorId);
    QFETCH(quint16, productId);
    QFETCH(bool, bridge);
    QFETCH(bool, reportedByHand);

    HostFixture fx;
    auto *source = new FakeUsbSource;
    OSXJMDetector detector(nullptr, source);
    QSignalSpy changed(&detector, &OSXJMDetector::JMDeviceChangeSig);
    QSignalSpy arrived(&detector, &OSXJMDetector::newPluginUSBDeviceSig);
    QSignalSpy left(&detector, &OSXJMDetector::unpluginUSBDeviceSig);

    const UsbDeviceInfo device = usb(9, vendorId, productId);
    if (reportedByHand)
        detector.emitPluginUSBDevice(device);
    else
        source->arrive(device);
    // Every arrival is passed on; the bridge test runs once the event loop delivers it.
    QCOMPARE(arrived.size(), 1);
    QVERIFY(changed.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(changes(changed), bridge ? QList<int> { 1 } : QList<int> {});

    if (reportedByHand)
        detector.emitUnpluginUSBDevice(device);
    else
        source->leave(device);
    QCOMPARE(left.size(), 1);
    QCOMPARE(changes(changed), bridge ? (QList<int> { 1, -1 }) : QList<int> {});
}

void TestHostDetector::failedUsbSourceIsNotUsed()
{
    HostFixture fx;
    auto *source = new FakeUsbSource;
    source->startResult = false;
    source->present = { usb(5, kZelkUsbVendorId, 0xE014) };
    OSXJMDetector detector(nullptr, source);
    QVERIFY(!detector.isUsbWatched());
    QCOMPARE(source->listings, 0);
    QVERIFY(detector.pluggedDevices().isEmpty());
}

void TestHostDetector::bridgeMediaComingAndGoing()
{
    HostFixture fx;
    fx.addDisk(disk(QStringLiteral("sdb"), 16, QStringLiteral("ZELK"), QStringLiteral("KV-73 DISK00"),
                    QStringLiteral("6:0:0:0")));
    OSXJMDetector detector(nullptr, new FakeUsbSource);
    QSignalSpy changed(&detector, &OSXJMDetector::JMDeviceChangeSig);
    QSignalSpy devChanged(&detector, &OSXJMDetector::DevChangeSig);

    // The enclosure's second disk arrives: a device-node change and an enclosure change.
    fx.addDisk(disk(QStringLiteral("sdc"), 32, QStringLiteral("ZELK"), QStringLiteral("KV-73 DISK01"),
                    QStringLiteral("6:0:0:1")));
    QVERIFY(changed.wait(5000));
    QVERIFY(!devChanged.isEmpty());
    QCOMPARE(changes(changed), QList<int> { 1 });

    // A foreign disk only changes the device nodes.
    devChanged.clear();
    fx.addDisk(disk(QStringLiteral("sdd"), 48, QStringLiteral("ATA"), QStringLiteral("KV-73 lookalike"),
                    QStringLiteral("0:0:0:0")));
    QVERIFY(devChanged.wait(5000));
    QCOMPARE(changes(changed), QList<int> { 1 });

    fx.removeDisk(QStringLiteral("sdc"));
    QVERIFY(halvdesk::test::waitUntil([&] { return changed.size() == 2; }));
    QCOMPARE(changes(changed), (QList<int> { 1, -1 }));
}

void TestHostDetector::diskNodeGoneBeforeItsSysfsFolder()
{
    HostFixture fx;
    fx.addDisk(disk(QStringLiteral("sdb"), 16, QStringLiteral("ZELK"), QStringLiteral("KV-71 DISK00"),
                    QStringLiteral("6:0:0:0")));
    OSXJMDetector detector(nullptr, new FakeUsbSource);
    QSignalSpy changed(&detector, &OSXJMDetector::JMDeviceChangeSig);
    QSignalSpy devChanged(&detector, &OSXJMDetector::DevChangeSig);

    // The kernel removes the node first; the first look still finds the disk in sysfs.
    fx.remove(QStringLiteral("/dev/sdb"));
    QVERIFY(devChanged.wait(5000));
    QVERIFY(changed.isEmpty());
    fx.remove(QStringLiteral("/sys/block/sdb"));
    QVERIFY(changed.wait(5000));
    QCOMPARE(changes(changed), QList<int> { -1 });
}

// The enclosure goes off the bus and comes back before the detector looks: its disks have the names they had,
// but the bus numbered its USB device anew. That is its removal and its arrival, which the window's rescan
// must follow (it restarted: a flashed firmware runs now).
void TestHostDetector::enclosureSwitchedOffAndOnBetweenTwoLooks()
{
    HostFixture fx;
    const QString usbFolder
        = fx.addUsbDevice({ QStringLiteral("2-1"), kZelkUsbVendorId, 0xE014, QStringLiteral("KV-73"),
                            QStringLiteral("0123456789ABCDEF") });
    fx.write(usbFolder + QStringLiteral("/devnum"), "5\n");
    HostFixture::Disk first = disk(QStringLiteral("sdb"), 16, QStringLiteral("ZELK"),
                                   QStringLiteral("KV-73 DISK00"), QStringLiteral("6:0:0:0"));
    HostFixture::Disk second = disk(QStringLiteral("sdc"), 32, QStringLiteral("ZELK"),
                                    QStringLiteral("KV-73 DISK01"), QStringLiteral("6:0:0:1"));
    first.usbSysName = second.usbSysName = QStringLiteral("2-1");
    fx.addDisk(first);
    fx.addDisk(second);
    OSXJMDetector detector(nullptr, new FakeUsbSource);
    QSignalSpy changed(&detector, &OSXJMDetector::JMDeviceChangeSig);

    // Off and on at once, as the detector's thread is held up elsewhere.
    fx.removeDisk(QStringLiteral("sdb"));
    fx.removeDisk(QStringLiteral("sdc"));
    fx.write(usbFolder + QStringLiteral("/devnum"), "6\n");
    fx.addDisk(first);
    fx.addDisk(second);
    QVERIFY2(halvdesk::test::waitUntil([&] { return changed.size() >= 2; }),
             qPrintable(QString::number(changed.size())));
    QCOMPARE(changes(changed), (QList<int> { -1, 1 }));
}

void TestHostDetector::volumeChangeWaitsForTheMountsToSettle()
{
    halvdesk::test::FakeClock clock;
    HostFixture fx;
    OSXJMDetector detector(nullptr, new FakeUsbSource);
    QSignalSpy volumes(&detector, &OSXJMDetector::VolumeChangeSig);
    auto *settle = detector.findChild<QTimer *>(QStringLiteral("volumeSettleTimer"));
    QVERIFY(settle);
    // Connected after the detector's own check: when it counts, the check has looked at the clock.
    QSignalSpy looks(settle, &QTimer::timeout);
    const auto looksAgain = [&] {
        const int before = looks.size();
        return halvdesk::test::waitUntil([&] { return looks.size() > before; });
    };

    fx.setMounts({ { QStringLiteral("sdb1"), QStringLiteral("8:17"), QStringLiteral("/media/a"),
                     QStringLiteral("ext4") } });
    QTRY_COMPARE(detector.volumeSettleDeadlineMs(), OSXJMDetector::kVolumeSettleMs);
    // Real time passes, the clock does not: no signal yet.
    QVERIFY(looksAgain());
    QVERIFY(volumes.isEmpty());

    clock.advance(2000);
    fx.setMounts({ { QStringLiteral("sdb1"), QStringLiteral("8:17"), QStringLiteral("/media/b"),
                     QStringLiteral("ext4") } });
    QTRY_COMPARE(detector.volumeSettleDeadlineMs(), 2000 + OSXJMDetector::kVolumeSettleMs);
    clock.advance(2000); // 4 s after the first change, 2 s after the second
    QVERIFY(looksAgain());
    QVERIFY(volumes.isEmpty());

    clock.advance(OSXJMDetector::kVolumeSettleMs);
    QTRY_COMPARE(volumes.size(), 1);
    // Nothing is pending any more, so no second signal follows.
    QCOMPARE(detector.volumeSettleDeadlineMs(), qint64(-1));
    QVERIFY(!settle->isActive());
}

void TestHostDetector::kernelMountTableChangeIsSeen()
{
    // A child in its own mount namespace mounts a tmpfs; its kernel mount table, seen through
    // the root's proc/self, signals the change the way the product's own table does.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare is not installed");
    QTemporaryDir mountPoint;
    QProcess child;
    child.start(unshare,
                { QStringLiteral("-rm"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                  QStringLiteral("-c"),
                  QStringLiteral("echo ready; read a; mount -t tmpfs none \"$0\" && echo mounted; read b"),
                  mountPoint.path() });
    if (!child.waitForStarted(5000) || !child.waitForReadyRead(5000) || !child.readAll().startsWith("ready"))
        QSKIP("no private mount namespace here (user namespaces disabled)");
    auto stopChild = qScopeGuard([&] {
        child.write("done\n");
        child.closeWriteChannel();
        if (!child.waitForFinished(5000))
            child.kill();
    });

    halvdesk::test::FakeClock clock;
    HostFixture fx;
    QDir(fx.root() + QStringLiteral("/proc/self")).removeRecursively();
    QVERIFY(QFile::link(QStringLiteral("/proc/%1").arg(child.processId()),
                        fx.root() + QStringLiteral("/proc/self")));
    OSXJMDetector detector(nullptr, new FakeUsbSource);
    QSignalSpy volumes(&detector, &OSXJMDetector::VolumeChangeSig);

    child.write("go\n");
    if (!child.waitForReadyRead(5000) || !child.readAll().startsWith("mounted"))
        QSKIP("the mount namespace does not allow a tmpfs mount");
    // The change notification arrives; the settle time has not passed.
    QTRY_VERIFY(detector.volumeSettleDeadlineMs() >= 0);
    QVERIFY(volumes.isEmpty());
    // The settle time runs from the last notification, and the event loop of a loaded machine may hand one
    // over only after the clock moved on: it is let pass in full until the change is told, as the table
    // stays quiet, once.
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (detector.volumeSettleDeadlineMs() > clock.monotonicMs())
                clock.advance(detector.volumeSettleDeadlineMs() - clock.monotonicMs());
            return !volumes.isEmpty();
        },
        20000));
    QCOMPARE(volumes.size(), 1);
}

void TestHostDetector::libusbSourceStartsAndStops()
{
    HostFixture fx;
    bool watched = false;
    {
        auto *source = new LibusbHotplugSource;
        OSXJMDetector detector(nullptr, source);
        g_JMDetector = &detector;
        watched = detector.isUsbWatched();
        if (watched) {
            for (const UsbDeviceInfo &device : source->presentDevices())
                QVERIFY(device.busNumber > 0);
            // The library's descriptors are watched; a timer pumps only where it has no hotplug.
            QVERIFY(!source->watchedDescriptors().isEmpty() || source->isPolling());
        }
    }
    // The global never points at a deleted detector.
    QCOMPARE(g_JMDetector, nullptr);
    if (!watched)
        QSKIP("libusb has no hotplug support here");
}

HALVDESK_TEST_MAIN(TestHostDetector)
#include "tst_host_detector.moc"
