// The bridge manager through the real service against the emulated controller:
// discovery, snapshot, port records and the notification poll.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "BridgeSimHarness.h"
#include "FakeClock.h"
#include "JMBridgeFamily.h"
#include "JMRuriRerMan.h"
#include "MailboxTransport.h"
#include "OSXJMDetector.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerUtilsMac.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <cstring>
#include <memory>

using halvdesk::test::FakeClock;

namespace {

using Registry = BridgeRegistry;

/// No USB channel: the emulated enclosures reach the host only through its tree.
class TreeOnlyUsbSource : public UsbHotplugSource
{
public:
    // Together with the empty presentDevices list this leaves the detector with no USB events, so
    // a change it signals must come from watching the emulated tree.
    bool start() override { return false; }
    QList<UsbDeviceInfo> presentDevices() override { return {}; }
};

// Returns the 512 bytes at sector * 512, so sector 39 starts at byte 19968. A file that cannot be
// opened or positioned gives an empty array. The sector is widened to 64 bits before the
// multiplication, which would overflow an int from sector 4194304 on.
QByteArray imageSector(const QString &path, int sector)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(sector) * 512))
        return QByteArray();
    return file.read(512);
}

int discover(Registry &registry, bool *accessFailed = nullptr)
{
    return registry.discover(accessFailed);
}

} // namespace

// A discovery test adds its enclosures to sim(), starts the harness, then runs discover() on a
// Registry of its own and asks the managers found there. Faults and pending notifications go in
// after that first discovery when the enclosure has to be found normally first.
class TestBridgeDiscovery : public QObject
{
    Q_OBJECT

private:
    // Declared before harness, so that implicit destruction, which runs in reverse order, also
    // takes the harness down first, as cleanup() does.
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<BridgeSimHarness> harness;

    // Valid only between init() and cleanup(), while harness holds an object.
    BridgeSim &sim() { return harness->sim(); }

private slots:
    // Qt Test runs this before each test function and again for each data row. The bridge state is
    // static and outlives a Registry, so it is reset here; otherwise records of one test would
    // show up in the next.
    void init()
    {
        clock = std::make_unique<FakeClock>();
        harness = std::make_unique<BridgeSimHarness>();
        JMBridgeState::resetForTests();
    }

    // The reverse of init(): the harness goes while the fake clock is still in place.
    void cleanup()
    {
        harness.reset();
        clock.reset();
    }

    void noEnclosureFindsNothing()
    {
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 0);
        QVERIFY(registry.map.isEmpty());
    }

    // Layouts travel as int and are cast back in the test, so the enum needs no metatype
    // registration. The second column is the sector where the mailbox is expected: 63 for the APM
    // layout, 39 for the other three.
    void discoversOneEnclosure_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("sector");
        QTest::newRow("blank") << int(BridgeSim::Layout::Blank) << 39;
        QTest::newRow("mbr") << int(BridgeSim::Layout::Mbr) << 39;
        QTest::newRow("gpt") << int(BridgeSim::Layout::Gpt) << 39;
        QTest::newRow("apm") << int(BridgeSim::Layout::Apm) << 63;
    }

    void discoversOneEnclosure()
    {
        QFETCH(int, layout);
        QFETCH(int, sector);
        BridgeSim::EnclosureSetup setup;
        setup.layout = BridgeSim::Layout(layout);
        const int e = sim().addEnclosure(setup);
        QVERIFY(harness->start());
        // Has to be read before discovery, which writes to the mailbox sector; the comparison near
        // the end of the test relies on this copy.
        const QByteArray before = imageSector(sim().imagePath(e, 0), sector);

        Registry registry;
        QCOMPARE(discover(registry), 1);
        const QString id = sim().deviceId(e);
        QVERIFY(registry.map.contains(id));
        // The map hands out a copy of its entry, but info points to the record the registry's
        // entry also refers to, so the reference remains usable while the registry keeps that
        // entry.
        const _CONTROLLER_INFO &info = *registry.map.value(id).info;
        QCOMPARE(QString::fromUtf8(info.deviceId), id);
        QCOMPARE(int(info.productId), 0x0013);
        QCOMPARE(int(info.bayCount), 4);
        QCOMPARE(int(info.capabilities), 0x107F);
        QCOMPARE(info.controllerType, int(RURIRER_CONTROLLERTYPE_BRIDGE));
        // The number held by the controller and the manager's index differ: the first enclosure
        // has 10 and index 0, the second 11 and index 1, as twoEnclosuresNumberedInDiskOrder
        // checks.
        QCOMPARE(int(sim().controllerNumber(e)), 10);
        QCOMPARE(QByteArray(info.sataPorts[0].model).trimmed(), QByteArray("Seagate ST4000DM004"));
        QCOMPARE(QByteArray(info.sataPorts[3].model).trimmed(), QByteArray("Crucial CT500MX200SSD1"));
        QCOMPARE(QByteArray(info.sataPorts[2].model).trimmed(), QByteArray("Transcend TS512GSSD370S"));
        QCOMPARE(info.sataPorts[0].mediaKind, int(RURIRER_VENDOR_PRODUCT_HDD));
        // "Transcend ..." begins with T, r: the vendor's solid-state kind.
        QCOMPARE(info.sataPorts[2].mediaKind, int(RURIRER_VENDOR_PRODUCT_VENDOR_SSD));
        QCOMPARE(info.sataPorts[3].mediaKind, int(RURIRER_VENDOR_PRODUCT_SSD));
        // A disk that belongs to no group has state 1; portRecordsAndRaid sees 2 for a group
        // member. Index 4 lies past the four bays (0 to 3) and reads 0.
        QCOMPARE(int(info.sataPorts[0].state), 1);
        QCOMPARE(int(info.sataPorts[4].state), 0);
        QCOMPARE(info.sataPorts[1].hostDiskNumber, 3); // sdc
        // Disks that are not the slot's keep the old content of the mailbox sector, byte for byte
        // (the slot's own disk, the last that answered, keeps the snapshot's last reply there).
        QCOMPARE(imageSector(sim().imagePath(e, 0), sector), before);

        JMRuriRerMan *manager = registry.manager(id);
        QVERIFY(manager);
        QCOMPARE(manager->getCtrlIndex(), 0);
        QCOMPARE(manager->getProductName(), QStringLiteral("KV-73"));
    }

    void emulatedHostReachesTheChipsThroughScsiGeneric()
    {
        // Two enclosures, so the second's nodes are checked as well as the first's.
        sim().addEnclosure({});
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 2);
        QVERIFY(RuriRerUtilsMac::isKEXTLoaded());
    }

    void secondDiscoveryFillsTheChangeMap()
    {
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        // One discovery leaves no record ids behind. They appear only when the same registry is
        // searched again, so this check also depends on the reset in init().
        QVERIFY(JMBridgeState::controllerRecordIds().isEmpty());
        QCOMPARE(discover(registry), 1);
        QVERIFY(JMBridgeState::controllerRecordIds().contains(sim().deviceId(0)));
    }

    void twoEnclosuresNumberedInDiskOrder()
    {
        sim().addEnclosure({});
        BridgeSim::EnclosureSetup second;
        // Differs from the first in model, disk count and family, so a mix-up of the two records
        // would show in the bay count of 2 checked below.
        second.model = QStringLiteral("KV-71");
        second.disks = 2;
        second.family = BridgeSim::Family::JMS562;
        sim().addEnclosure(second);
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 2);
        QCOMPARE(int(sim().controllerNumber(0)), 10);
        QCOMPARE(int(sim().controllerNumber(1)), 11);
        QCOMPARE(registry.manager(sim().deviceId(1))->getCtrlIndex(), 1);
        QCOMPARE(int(registry.map.value(sim().deviceId(1)).info->bayCount), 2);
    }

    void unplugAndReplugReachTheHostWatcher()
    {
        sim().addEnclosure({});
        BridgeSim::EnclosureSetup second;
        second.model = QStringLiteral("KV-71");
        second.disks = 2;
        sim().addEnclosure(second);
        QVERIFY(harness->start());
        OSXJMDetector detector(nullptr, new TreeOnlyUsbSource);
        // Attached before the unplug, so that the departure cannot be signalled unrecorded.
        QSignalSpy changes(&detector, &OSXJMDetector::JMDeviceChangeSig);
        Registry registry;
        QCOMPARE(discover(registry), 2);

        // What a disk holds stays on it while the cable is out.
        const qint64 at = 2 << 20;
        {
            // The inner scope closes the file, which flushes the buffered marker to the image
            // before the cable is pulled.
            QFile disk(sim().imagePath(0, 1));
            // ReadWrite keeps the image's content; WriteOnly alone would truncate it.
            QVERIFY(disk.open(QIODevice::ReadWrite) && disk.seek(at));
            QCOMPARE(disk.write("marker"), 6);
        }

        // Pulled: the host's watcher reports a departure and a rescan finds the other one only.
        sim().unplug(0);
        // Passes as soon as one recorded signal carries -1, so repeated signals do no harm. The
        // wait runs the event loop in real time, not on the fake clock.
        QTRY_VERIFY_WITH_TIMEOUT(changes.contains({ -1 }), 10000);
        QCOMPARE(discover(registry), 1);
        QVERIFY(registry.map.contains(sim().deviceId(1)));

        // Put back: an arrival, and the enclosure is found again with its chip.
        changes.clear();
        sim().replug(0);
        QTRY_VERIFY_WITH_TIMEOUT(changes.contains({ 1 }), 10000);
        QCOMPARE(discover(registry), 2);
        QVERIFY(registry.map.contains(sim().deviceId(0)));
        QFile disk(sim().imagePath(0, 1));
        QVERIFY(disk.open(QIODevice::ReadOnly) && disk.seek(at));
        QCOMPARE(disk.read(6), QByteArray("marker"));
    }

    void silentControllerIsSkippedAndItsSectorRestored()
    {
        sim().addEnclosure({});
        // Set before the first discovery, so the controller never answers and the enclosure has to
        // be given up rather than lost later.
        sim().setFault(0, BridgeSim::Fault::Silence);
        QVERIFY(harness->start());
        const QByteArray before = imageSector(sim().imagePath(0, 0), 39);
        Registry registry;
        QCOMPARE(discover(registry), 0);
        QCOMPARE(imageSector(sim().imagePath(0, 0), 39), before);
        // Nine attempts per name and pass, each followed by a 200 ms pause, all on the fake clock.
        QVERIFY(clock->sleptMs() >= 9 * 200);
    }

    void faultsFailTheCommand_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("bad status") << int(BridgeSim::Fault::BadStatus);
        QTest::newRow("stale sequence") << int(BridgeSim::Fault::StaleSequence);
        QTest::newRow("corrupt read-back") << int(BridgeSim::Fault::CorruptReadBack);
    }

    void faultsFailTheCommand()
    {
        QFETCH(int, fault);
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        // Set only after a normal discovery, since the test needs a manager to send the command
        // through. Once the fault is cleared the same manager must succeed, so a failed command
        // may not leave it unusable.
        sim().setFault(0, BridgeSim::Fault(fault));
        _RAID_PORT raid;
        QVERIFY(!registry.manager(sim().deviceId(0))->getRaidPortInfo(0, &raid));
        sim().setFault(0, BridgeSim::Fault::None);
        QVERIFY(registry.manager(sim().deviceId(0))->getRaidPortInfo(0, &raid));
    }

    void portRecordsAndRaid()
    {
        sim().addEnclosure({});
        BridgeSim::Raid raid;
        raid.valid = 1;
        raid.name = "Media";
        raid.serial = "RAIDSER01";
        raid.capacity = 1000;
        raid.type = 1;
        raid.status = 2;
        raid.progress = 250;
        raid.flags = 0x00A0;
        raid.priorityBits = 0x1000;
        // Type 1 over four disks is two mirrors: 4 * 500 units, halved for the copies, give the
        // capacity of 1000.
        raid.members = { { 0, 0, 0, 500 }, { 1, 0, 0, 500 }, { 2, 0, 0, 500 }, { 3, 0, 0, 500 } };
        sim().setRaid(0, 0, raid);
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        JMRuriRerMan *manager = registry.manager(sim().deviceId(0));
        _RAID_PORT port;
        QVERIFY(manager->getRaidPortInfo(0, &port));
        QCOMPARE(QByteArray(port.name).trimmed(), QByteArray("Media"));
        // The raw status 2 set above is not passed through as it stands: combined with the flags
        // it is reported as 5.
        QCOMPARE(int(port.status), 5); // rebuilding with flags 0xA0
        QCOMPARE(int(port.resyncPriority), 3);
        QCOMPARE(int(port.memberCount), 4);
        QCOMPARE(int(port.members[3].port), 3);
        QVERIFY(!manager->getRaidPortInfo(5, &port));

        _SATA_PORT disk;
        std::memset(&disk, 0, sizeof disk);
        QVERIFY(manager->getSataPortInfo(1, &disk));
        QCOMPARE(QByteArray(disk.model).trimmed(), QByteArray("WDC WD40EFRX-68N32N0"));
        // The disk record names the group that holds the disk, so the port lookup has to be joined
        // with the group set up above.
        QCOMPARE(QByteArray(disk.ownerName).trimmed(), QByteArray("Media"));
        QCOMPARE(int(disk.state), 2);
        QVERIFY(!manager->getSataPortInfo(5, &disk));

        // 77 is a marker that no reading here equals: a success must replace it with 34, and the
        // failure for the empty port 4 must leave it untouched.
        unsigned int celsius = 77;
        QVERIFY(manager->getDiskTemperature(1, &celsius));
        QCOMPARE(celsius, 34u);
        celsius = 77;
        QVERIFY(!manager->getDiskTemperature(4, &celsius));
        QCOMPARE(celsius, 77u);

        _SMART_INFO smart;
        std::memset(&smart, 0, sizeof smart);
        QVERIFY(manager->getDiskSmartInfo(0, &smart));
        // 194 is the usual SMART temperature attribute; disk 0 reads 33 where disk 1 gave 34
        // above, so a reply for the wrong port would be noticed.
        QCOMPARE(int(smart.attributes[0].id), 194);
        QCOMPARE(int(smart.attributes[0].raw[0]), 33);
        QCOMPARE(int(smart.attributes[1].threshold), 11);
    }

    void notificationPoll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("after");
        // Built by length because the ten bytes are all NUL, which a plain string literal would
        // cut to nothing.
        const QByteArray zero(10, '\0');
        // Gives ten zero bytes with only byte i set to v; zero itself stays unchanged, as b is a
        // copy.
        auto with = [&](int i, int v) {
            QByteArray b = zero;
            b[i] = char(v);
            return b;
        };
        // Two bytes at once: with N0 set beside N2 the expected group is 5, whereas the row with
        // N2 alone expects 2.
        QByteArray both = with(2, 0x01);
        both[0] = 0x01;
        QTest::newRow("nothing") << zero << false << 0 << zero;
        QTest::newRow("N9 0x40 alone") << with(9, 0x40) << true << 3 << zero;
        QTest::newRow("N2 and N0: group 5") << both << true << 5 << zero;
        QTest::newRow("N2: group 2") << with(2, 0x04) << true << 2 << zero;
        QTest::newRow("N4: group 4") << with(4, 0x01) << true << 4 << zero;
        QTest::newRow("N5: group 1") << with(5, 0x01) << true << 1 << zero;
    }

    void notificationPoll()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        QFETCH(int, group);
        QFETCH(QByteArray, after);
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        // Filled in after discovery, so that the poll below is the first command to meet these
        // bytes.
        for (int i = 0; i < 10; ++i)
            sim().setNotification(0, i, uchar(bytes[i]));
        _NOTIFICATION_GROUP flags;
        QCOMPARE(registry.manager(sim().deviceId(0))->getNotificationFlag(&flags), reported);
        // Reads the first byte of the structure, which holds the group. flags is not initialised,
        // so the poll must write that byte even when it returns false, as in the "nothing" row.
        QCOMPARE(int(reinterpret_cast<unsigned char *>(&flags)[0]), group);
        // Polling consumes the notifications: the controller's ten bytes are zero again
        // afterwards.
        QCOMPARE(sim().notifications(0), after);
    }

    void lostMailboxIsOpenedAgain()
    {
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        sim().loseMailbox(0);
        _NOTIFICATION_GROUP flags;
        JMRuriRerMan *manager = registry.manager(sim().deviceId(0));
        // With nothing pending a poll normally returns false, as the first notificationPoll row
        // shows. After the loss it returns true with group 0, and the port query below shows that
        // ordinary commands work again too.
        QVERIFY(manager->getNotificationFlag(&flags));
        QCOMPARE(int(reinterpret_cast<unsigned char *>(&flags)[0]), 0);
        _RAID_PORT raid;
        QVERIFY(manager->getRaidPortInfo(0, &raid));
    }

    void snapshotThroughTheManager()
    {
        sim().addEnclosure({});
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        auto info = std::make_unique<_CONTROLLER_INFO>();
        // Discovery has already exchanged requests, so the counters restart here and the exact
        // total below covers the snapshot alone.
        sim().resetCounters();
        QVERIFY(registry.manager(sim().deviceId(0))->getControllerInfo(info.get()));
        // 4 handshakes, 13 commands, the disk list once more (the disks stayed as they were while the
        // others were read) and 4 IDENTIFY exchanges, all through one open device.
        QCOMPARE(sim().requestCount(), quint64(42));
        QVERIFY(!sim().replyOverwritten());
        QCOMPARE(QString::fromUtf8(info->deviceId), sim().deviceId(0));
    }

    void keptDevicesCloseWhenTheApplicationGoes()
    {
        sim().addEnclosure({});
        QVERIFY(harness->start(60000)); // kept far longer than the test runs
        Registry registry;
        QCOMPARE(discover(registry), 1);
        auto info = std::make_unique<_CONTROLLER_INFO>();
        QVERIFY(registry.manager(sim().deviceId(0))->getControllerInfo(info.get()));
        // The service (on its thread in this process) keeps the image it just closed for the
        // snapshot's next open; once the application is gone it holds nothing.
        const QString image = QFileInfo(sim().imagePath(0, 0)).canonicalFilePath();
        // Counts this process's open descriptors whose link in /proc/self/fd leads to the image.
        // The path must be canonical because the kernel lists resolved paths. The folder is listed
        // anew on each call, so the lambda can be polled.
        auto openImages = [&image] {
            int count = 0;
            for (const QFileInfo &fd :
                 QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
                count += fd.symLinkTarget() == image ? 1 : 0;
            return count;
        };
        QCOMPARE(openImages(), 1);
        delete pIPCHelper;
        // Cleared at once, so that nothing run later, the harness teardown included, meets a
        // dangling global pointer.
        pIPCHelper = nullptr;
        // Retried because the service closes the image on its own thread. The default wait of five
        // seconds is far below the 60000 given to start(), so the keep time running out cannot be
        // what closes it.
        QTRY_COMPARE(openImages(), 0);
    }

    void driveAdapterIdFromControllerFlash()
    {
        BridgeSim::EnclosureSetup setup;
        setup.model = QStringLiteral("PXA-B7KR");
        setup.disks = 2;
        setup.family = BridgeSim::Family::JMS562;
        setup.serial = QStringLiteral("PXASERIAL0001");
        sim().addEnclosure(setup);
        QVERIFY(harness->start());
        Registry registry;
        QCOMPARE(discover(registry), 1);
        // This enclosure is keyed by the serial given in its setup, which the manager lookup below
        // uses as well.
        QVERIFY(registry.map.contains(QStringLiteral("PXASERIAL0001")));
        const _CONTROLLER_INFO &info = *registry.map.first().info;
        QCOMPARE(int(info.productId), 0x0100);
        QCOMPARE(int(info.busType), int(RURIRER_BUS_SATA));
        QCOMPARE(registry.manager(QStringLiteral("PXASERIAL0001"))->getProductName(),
                 QStringLiteral("PXA-B7KR"));
    }

    void hostRootFromEnvironment()
    {
        // An empty value, a relative path and a missing folder each yield an empty root; only the
        // existing absolute folder in the last check is accepted.
        QCOMPARE(JMBridgeFamily::hostRootFromEnvironment(QByteArray()), QString());
        QCOMPARE(JMBridgeFamily::hostRootFromEnvironment("relative/dir"), QString());
        QCOMPARE(JMBridgeFamily::hostRootFromEnvironment("/no/such/folder/here"), QString());
        QVERIFY(!JMBridgeFamily::hostRootFromEnvironment(QFile::encodeName(QDir::tempPath())).isEmpty());
    }
};

// The class is declared with Q_OBJECT in a source file, so the generated moc code has to be
// included after it, as the next line does.
HALVDESK_TEST_MAIN(TestBridgeDiscovery)
#include "tst_bridge_discovery.moc"
