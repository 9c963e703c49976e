/*
 * Checks how disks behind USB bridges are matched to the slots of their enclosure, and that a
 * cached slot map stays in step with the host. The fixture supplies USB devices, SCSI units and
 * block devices; OSXJMDetector goes from a bridge's location to its units and from their model
 * text to slots. JMSlotMapCache answers the same question from memory, so its tests compare it
 * with a fresh reading after each kind of change. SysfsDevices::DiskReadScope is shared state:
 * while one is open, repeated reads give the first answer, so a test must close it before it looks
 * for a change.
 */
#include "BridgeModels.h"
#include "DiskNumbering.h"
#include "HostFixture.h"
#include "JMSlotMapCache.h"
#include "MountTable.h"
#include "OSXJMDetector.h"
#include "SysfsDevices.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace HostPlatform;
using halvdesk::test::HostFixture;

namespace {

// Describes a USB device with the bridge vendor id, so a test gives just what differs. A device of
// a foreign vendor has to be written out in full.
HostFixture::Usb bridge(const QString &sysName, const QString &product, quint16 productId,
                        const QString &serial = {})
{
    return { sysName, kZelkUsbVendorId, productId, product, serial };
}

// Describes a SCSI unit behind the USB device whose name is given in usb. The end of the model
// text tells the slot: "KV-73 DISK01" is slot 1.
HostFixture::Disk unit(const QString &name, int minor, const QString &model, const QString &usb,
                       const QString &address)
{
    return { name, QStringLiteral("8:%1").arg(minor), QStringLiteral("ZELK"), model, usb, address, {} };
}

QList<int> numbers(const QList<JMDiskMapEntry> &entries)
{
    QList<int> out;
    for (const JMDiskMapEntry &e : entries) {
        out << e.diskNumber;
        // The newer map form is expected to leave apfs at 0. An entry that doesn't turns the whole
        // list into -99, a number no disk has, so the comparison fails without a check in every
        // test.
        if (e.apfs != 0)
            return { -99 };
    }
    return out;
}

// Keeps a slot whose list is empty, because "a unit without a disk" and "no unit" are different
// answers.
QMap<int, QList<int>> slotNumbers(const QMap<int, QList<JMDiskMapEntry>> &map)
{
    QMap<int, QList<int>> out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key(), numbers(it.value()));
    return out;
}

// The bus number is the top byte and the first port the hex digit after it, so bus 2, port 1 gives
// 0x02100000.
constexpr unsigned kLocation21 = 0x02100000u;

/// An enclosure at 2-1: sdb in slot 0; sdc in slot 1 with dm-2 on its partition; slot 2 without a disk.
void addStackedEnclosure(HostFixture &fx)
{
    fx.addUsbDevice(bridge(QStringLiteral("2-1"), QStringLiteral("KV-73"), 0xE014));
    fx.addDisk(unit(QStringLiteral("sdb"), 16, QStringLiteral("KV-73 DISK00"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:0")));
    HostFixture::Disk stacked = unit(QStringLiteral("sdc"), 32, QStringLiteral("KV-73 DISK01"),
                                     QStringLiteral("2-1"), QStringLiteral("6:0:0:1"));
    // The partition must be in the description before addDisk() is called, since the holder added
    // afterwards sits on sdc1 and not on the disk.
    stacked.partitions = { { QStringLiteral("sdc1"), QStringLiteral("8:33") } };
    fx.addDisk(stacked);
    fx.addHolder(QStringLiteral("sdc1"), QStringLiteral("dm-2"), QStringLiteral("253:2"));
    HostFixture::Disk empty = unit(QStringLiteral("sdx"), 0, QStringLiteral("KV-73 DISK02"),
                                   QStringLiteral("2-1"), QStringLiteral("6:0:0:2"));
    // Leaves a unit without a block device, so its slot is known but has no disk in it.
    empty.withBlock = false;
    fx.addDisk(empty);
}

/// Takes disk @p name out of the host tree entirely, its folder below its unit included.
void dropDisk(HostFixture &fx, const QString &name)
{
    // The folder is asked for while the disk is still in the tree, because the name is what leads
    // to it.
    const QString folder = fx.blockFolder(name);
    fx.removeDisk(name);
    // A failing check here leaves this helper alone: the calling test runs on, but it is still
    // reported as failed.
    QVERIFY2(QDir(fx.root() + folder).removeRecursively(), qPrintable(folder));
}

// Opens a reading scope for just this one call. It closes on return, so the next call looks at the
// host again and can't be answered from readings left over here.
JMSlotMapCache::SlotMap cachedMap(JMSlotMapCache &cache, unsigned location)
{
    const SysfsDevices::DiskReadScope readings;
    return cache.slotDisks(location);
}

/// A slot map with what a snapshot's disk-read scope says of each slot's disk: its partitions.
struct SlotReading
{
    // Slot -> disk numbers. A device stacked on a disk comes before the disk itself.
    QMap<int, QList<int>> map;
    QMap<int, QStringList> partitions; ///< disk number -> "name number dev" of each partition

    bool operator==(const SlotReading &other) const
    {
        return map == other.map && partitions == other.partitions;
    }
    bool operator!=(const SlotReading &other) const { return !(*this == other); }
};

/// @p map read by @p readMap in a disk-read scope, and the scope's readings of the mapped disks.
SlotReading readSlots(const std::function<JMSlotMapCache::SlotMap()> &readMap)
{
    // The scope stays open past readMap(), so the partitions below come from the same view of the
    // host as the map. For the cache this also shows whether it left old readings in the scope.
    const SysfsDevices::DiskReadScope readings;
    SlotReading out;
    const JMSlotMapCache::SlotMap map = readMap();
    out.map = slotNumbers(map);
    for (const QList<JMDiskMapEntry> &list : map) {
        BlockDisk disk;
        // The last number in a list is the disk in the slot; those before it are stacked devices.
        // For slot 1 of the stacked enclosure that is 3, not dm-2. A slot without a disk adds no
        // partitions.
        if (list.isEmpty() || !SysfsDevices::diskByNumber(list.last().diskNumber, &disk))
            continue;
        QStringList parts;
        for (const BlockPartition &p : disk.partitions)
            parts << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.number).arg(p.devNumber);
        out.partitions.insert(disk.diskNumber, parts);
    }
    return out;
}

// The reference the cache is measured against: it goes through the units anew at each call.
SlotReading freshSlots(unsigned location)
{
    return readSlots([location] { return OSXJMDetector::JMSatatoDiskMapFromLocIDEx(location); });
}

SlotReading cachedSlots(JMSlotMapCache &cache, unsigned location)
{
    return readSlots([&cache, location] { return cache.slotDisks(location); });
}

} // namespace

// As in the disk tests, the class keeps nothing between its slots. A cache, a fixture and a scope
// are local to the test that needs them, so none can carry readings into the next.
class TestHostMapping : public QObject
{
    Q_OBJECT

private slots:
    void locationId_data();
    void locationId();
    void bridgeSearchNeedsExactProductName();
    void usbDevicesFilteredByIds();
    void controllerInfoOfWholeDiskOnly();
    void serialNumberDecoding_data();
    void serialNumberDecoding();
    void slotMapOfOneEnclosure();
    void olderLookups_data();
    void olderLookups();
    void diskReadScopeReadsEachDiskAndTheMountTableOnce();
    void slotMapCacheFollowsTheHostsDisks_data();
    void slotMapCacheFollowsTheHostsDisks();
    void slotMapCacheReadsTheUnitsOnceWhileTheDisksStay();
    void entryPathMatchesCanonicalPath_data();
    void entryPathMatchesCanonicalPath();
};

void TestHostMapping::locationId_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<QVector<int>>("ports");
    QTest::addColumn<QString>("text");
    // The bus goes into the top byte and each port takes one hex digit, from the left. Without
    // ports the lower 24 bits stay zero; bus 3 with ports 1 and 4 gives 0x03140000; six ports fill
    // the space completely.
    QTest::newRow("root hub") << 2 << QVector<int> {} << QString::number(0x02000000u);
    QTest::newRow("one port") << 2 << QVector<int> { 1 } << QString::number(0x02100000u);
    QTest::newRow("behind a hub") << 3 << QVector<int> { 1, 4 } << QString::number(0x03140000u);
    QTest::newRow("six levels") << 1 << QVector<int> { 1, 2, 3, 4, 5, 6 } << QString::number(0x01123456u);
    // 0x85200000 is above the largest signed 32-bit value, so the number has to be kept and
    // printed as unsigned or the text would become negative.
    QTest::newRow("top bit set") << 0x85 << QVector<int> { 2 } << QStringLiteral("2233466880");
}

void TestHostMapping::locationId()
{
    QFETCH(int, bus);
    QFETCH(QVector<int>, ports);
    QFETCH(QString, text);
    QCOMPARE(QString::number(SysfsDevices::locationId(bus, ports)), text);
}

// A bridge is accepted when vendor, product id and product name fit together, each compared
// exactly. Three devices pass; the other three each break one part of that.
void TestHostMapping::bridgeSearchNeedsExactProductName()
{
    HostFixture fx;
    const QString kv71 = fx.addUsbDevice(bridge(QStringLiteral("1-1"), QStringLiteral("KV-71"), 0xE013));
    const QString kv73r = fx.addUsbDevice(bridge(QStringLiteral("1-2"), QStringLiteral("KV-73R"), 0x0014));
    const QString kv73 = fx.addUsbDevice(bridge(QStringLiteral("1-3"), QStringLiteral("KV-73"), 0xE014));
    // Wrong name for its ids, foreign vendor, a KV-73 id under the KV-71 name.
    fx.addUsbDevice(bridge(QStringLiteral("1-4"), QStringLiteral("KV-73 "), 0xE014));
    fx.addUsbDevice({ QStringLiteral("1-5"), 0x1234, 0xE014, QStringLiteral("KV-73"), {} });
    fx.addUsbDevice(bridge(QStringLiteral("1-6"), QStringLiteral("KV-71"), 0xE014));

    QStringList found;
    for (const QString &path : OSXJMDetector::searchJMUSBDev())
        found << HostRoot::strip(path);
    // The order follows the product, not the port: the KV-73 at 1-3 comes first and the KV-71 at
    // 1-1 last. The paths found are stripped of the fixture's root, because addUsbDevice() returns
    // them without it.
    QCOMPARE(found, (QStringList { kv73, kv73r, kv71 }));
}

void TestHostMapping::usbDevicesFilteredByIds()
{
    HostFixture fx;
    fx.addUsbDevice(bridge(QStringLiteral("1-1"), QStringLiteral("KV-71"), 0xE013));
    fx.addUsbDevice({ QStringLiteral("1-2"), 0x1234, 0x5678, QStringLiteral("Keyboard"), {} });
    QCOMPARE(SysfsDevices::usbDevices().size(), 2);
    // The filter is called with the vendor id and the product id and decides which devices are
    // listed. Without one, both devices come back.
    const QList<UsbDeviceNode> bridges = SysfsDevices::usbDevices(&isBridgeUsbId);
    QCOMPARE(bridges.size(), 1);
    QCOMPARE(bridges.first().product, QStringLiteral("KV-71"));
    QCOMPARE(bridges.first().productId, quint16(0xE013));
    QVERIFY(SysfsDevices::usbDevices([](quint16, quint16) { return false; }).isEmpty());
}

// The identity of a bridge is found from a disk number. The test also covers what must not be
// found, and that a failed lookup leaves the caller's variables as they were.
void TestHostMapping::controllerInfoOfWholeDiskOnly()
{
    HostFixture fx;
    fx.addUsbDevice(
        bridge(QStringLiteral("3-1.4"), QStringLiteral("KV-73"), 0x0013, QStringLiteral("61 62 63")));
    HostFixture::Disk disk = unit(QStringLiteral("sdc"), 32, QStringLiteral("KV-73 DISK00"),
                                  QStringLiteral("3-1.4"), QStringLiteral("6:0:0:0"));
    disk.partitions = { { QStringLiteral("sdc1"), QStringLiteral("8:33") } };
    fx.addDisk(disk);
    // A disk on no bridge.
    fx.addDisk({ QStringLiteral("sdd"),
                 QStringLiteral("8:48"),
                 QStringLiteral("ATA"),
                 QStringLiteral("SSD"),
                 {},
                 QStringLiteral("0:0:0:0"),
                 {} });

    JMBridgeUsbIdentity identity;
    QVERIFY(OSXJMDetector::JMControllerInfoFromDriveNumEx(3, identity));
    QCOMPARE(identity.vendorId, kZelkUsbVendorId);
    QCOMPARE(identity.productId, quint16(0x0013));
    // The device name 3-1.4 means bus 3, then port 1 and port 4, and the location is passed on as
    // decimal text.
    QCOMPARE(identity.locationText, QString::number(0x03140000u));
    // The pairs 61 62 63 are the hex codes of "abc". The field is always 65 bytes long, so the
    // rest is filled with zeros, and a comparison with the bare three letters would fail.
    QCOMPARE(identity.deviceId, QByteArray("abc").leftJustified(65, '\0'));

    // disk30 is not disk3, the foreign disk and a missing one are no bridge units; nothing is written.
    for (int number : { 30, 4, 77 }) {
        JMBridgeUsbIdentity untouched;
        // The text is a marker. If the lookup wrote to the identity before it knew the disk was a
        // bridge unit, "keep" would be gone.
        untouched.locationText = QStringLiteral("keep");
        QVERIFY(!OSXJMDetector::JMControllerInfoFromDriveNumEx(number, untouched));
        QCOMPARE(untouched.locationText, QStringLiteral("keep"));
        QCOMPARE(untouched.productId, quint16(0));
    }

    unsigned location = 0;
    // The search starts from the folder of the partition and has to climb past the disk and the
    // unit to reach the USB device.
    QVERIFY(OSXJMDetector::locationIDFromIOService(fx.root() + fx.blockFolder(QStringLiteral("sdc1")),
                                                   &location));
    QCOMPARE(location, 0x03140000u);
    // 7 is again a marker and no possible result for this fixture, so an unchanged value shows
    // that nothing was written.
    location = 7;
    QVERIFY(!OSXJMDetector::locationIDFromIOService(fx.root() + fx.blockFolder(QStringLiteral("sdd")),
                                                    &location));
    QCOMPARE(location, 7u);
}

// The serial is read as hex digits, two to a byte, with everything else passed over. The result is
// then cut or filled to 65 bytes.
void TestHostMapping::serialNumberDecoding_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("spaced pairs") << "61 62 63" << QByteArray("abc");
    // Separators don't end a pair and both cases count: 4A, 4B and 4c are J, K and L.
    QTest::newRow("upper case, junk skipped") << "4A-4B:4c" << QByteArray("JKL");
    // 41 is A, and the single 4 that is left makes no byte.
    QTest::newRow("odd digit dropped") << "414" << QByteArray("A");
    // The second character is an Arabic digit three. Tests such as QChar::isDigit() accept it, and
    // the pairs would then shift to 43 14; skipping it leaves 41 42, which is AB.
    QTest::newRow("digits of other scripts skipped") << QString::fromUtf8("4\u0663142") << QByteArray("AB");
    QTest::newRow("empty") << "" << QByteArray();
    // 140 digits make 70 bytes of 0x77, the letter w, and the last five are dropped.
    QTest::newRow("longer than the field") << QString(140, QLatin1Char('7')) << QByteArray(65, 'w');
}

void TestHostMapping::serialNumberDecoding()
{
    QFETCH(QString, serial);
    QFETCH(QByteArray, id);
    const QByteArray decoded = OSXJMDetector::decodeSerialNumber(serial);
    QCOMPARE(decoded.size(), 65);
    QCOMPARE(decoded, id.leftJustified(65, '\0'));
}

// Two enclosures are connected, and the map for one location must hold the units of that one
// alone. The units are chosen so that a slot can have a disk, a disk with a stacked device, no
// disk, or two units that claim it.
void TestHostMapping::slotMapOfOneEnclosure()
{
    HostFixture fx;
    fx.addUsbDevice(bridge(QStringLiteral("2-1"), QStringLiteral("KV-73"), 0xE014));
    fx.addUsbDevice(bridge(QStringLiteral("2-2"), QStringLiteral("KV-71"), 0xE013));
    // Enclosure at 2-1: slots 0, 1 (with a stacked disk), a unit without a disk yet (slot 2),
    // an unmatched product identification, and slot 3 twice (the later unit wins).
    fx.addDisk(unit(QStringLiteral("sdb"), 16, QStringLiteral("KV-73 DISK00"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:0")));
    HostFixture::Disk withStack = unit(QStringLiteral("sdc"), 32, QStringLiteral("KV-73 DISK01"),
                                       QStringLiteral("2-1"), QStringLiteral("6:0:0:1"));
    withStack.partitions = { { QStringLiteral("sdc1"), QStringLiteral("8:33") } };
    fx.addDisk(withStack);
    fx.addHolder(QStringLiteral("sdc1"), QStringLiteral("dm-2"), QStringLiteral("253:2"));
    HostFixture::Disk noBlock = unit(QStringLiteral("sdx"), 0, QStringLiteral("KV-73 DISK02"),
                                     QStringLiteral("2-1"), QStringLiteral("6:0:0:2"));
    noBlock.withBlock = false;
    fx.addDisk(noBlock);
    // The model ends in no slot number, so sdd, which is disk 4, must not turn up anywhere in the
    // map.
    fx.addDisk(unit(QStringLiteral("sdd"), 48, QStringLiteral("KV-73 RAID"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:3")));
    fx.addDisk(unit(QStringLiteral("sde"), 64, QStringLiteral("KV-73 DISK03"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:4")));
    // The address ends in 10 so that number order and text order differ: as text "6:0:0:10" would
    // come before "6:0:0:4", and sde would win the slot.
    fx.addDisk(unit(QStringLiteral("sdf"), 80, QStringLiteral("KV-73 DISK03"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:10")));
    // The other enclosure's disk.
    fx.addDisk(unit(QStringLiteral("sdg"), 96, QStringLiteral("KV-71 DISK00"), QStringLiteral("2-2"),
                    QStringLiteral("7:0:0:0")));

    const auto map = OSXJMDetector::JMSatatoDiskMapFromLocIDEx(0x02100000u);
    // Slot 2 is a key although its list is empty, because the unit is there.
    QCOMPARE(map.keys(), (QList<int> { 0, 1, 2, 3 }));
    QCOMPARE(numbers(map.value(0)), QList<int> { 2 });
    QCOMPARE(numbers(map.value(1)), (QList<int> { DiskNumbering::numberOf(QStringLiteral("dm-2")), 3 }));
    QCOMPARE(numbers(map.value(2)), QList<int> {});
    QCOMPARE(numbers(map.value(3)), QList<int> { 6 }); // sdf, met after sde (LUN 10 after LUN 4)

    const auto other = OSXJMDetector::JMSatatoDiskMapFromLocIDEx(0x02200000u);
    QCOMPARE(other.keys(), QList<int> { 0 });
    QCOMPARE(numbers(other.value(0)), QList<int> { 7 });
    // A location without an enclosure gives an empty map, not an entry with an empty list.
    QVERIFY(OSXJMDetector::JMSatatoDiskMapFromLocIDEx(0x05100000u).isEmpty());
}

// Covers the older forms of the lookups. A row holds the call and its argument as text, and
// whether the enclosures are present at all.
void TestHostMapping::olderLookups_data()
{
    QTest::addColumn<bool>("enclosures");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("answer");
    const QString dm2 = QString::number(DiskNumbering::numberOf(QStringLiteral("dm-2")));
    // The first disk of each enclosure, KV-73 before KV-71.
    QTest::newRow("drives") << true << "enumJMDrives"
                            << "true 2 7";
    QTest::newRow("no drives") << false << "enumJMDrives"
                               << "false";
    // 34603008 is 0x02100000 in decimal. This bridge has no serial, so the last part is empty and
    // the text ends in a space, which belongs to the answer.
    QTest::newRow("identity of disk 3") << true << "JMControllerInfoFromDriveNum 3"
                                        << "true 3a7e:e014 34603008 ";
    QTest::newRow("identity of disk 7") << true << "JMControllerInfoFromDriveNum 7"
                                        << "true 3a7e:e013 35651584 abc";
    QTest::newRow("disk 30 is not disk 3") << true << "JMControllerInfoFromDriveNum 30"
                                           << "false";
    // Slot 2 has no disk yet; slot 1's stacked device stands for its disk.
    QTest::newRow("slots of 2-1") << true << "JMSatatoDiskMapFromLocID 2-1"
                                  << QStringLiteral("0:2/0 1:%1/1").arg(dm2);
    QTest::newRow("slots of 2-2") << true << "JMSatatoDiskMapFromLocID 2-2"
                                  << "0:7/0";
    QTest::newRow("slots of nothing") << true << "JMSatatoDiskMapFromLocID 5-1"
                                      << "";
}

void TestHostMapping::olderLookups()
{
    QFETCH(bool, enclosures);
    QFETCH(QString, lookup);
    QFETCH(QString, answer);

    HostFixture fx;
    // Without the enclosures only sdd is left, a disk on no bridge, and enumJMDrives() has to
    // answer false rather than give an empty list with true.
    if (enclosures) {
        addStackedEnclosure(fx);
        fx.addUsbDevice(
            bridge(QStringLiteral("2-2"), QStringLiteral("KV-71"), 0xE013, QStringLiteral("61 62 63")));
        fx.addDisk(unit(QStringLiteral("sdg"), 96, QStringLiteral("KV-71 DISK00"), QStringLiteral("2-2"),
                        QStringLiteral("7:0:0:0")));
    }
    // A disk on no bridge.
    fx.addDisk({ QStringLiteral("sdd"),
                 QStringLiteral("8:48"),
                 QStringLiteral("ATA"),
                 QStringLiteral("SSD"),
                 {},
                 QStringLiteral("0:0:0:0"),
                 {} });

    const QStringList words = lookup.split(QLatin1Char(' '));
    QStringList got;
    if (words.first() == QLatin1String("enumJMDrives")) {
        QList<int> drives;
        got << QVariant(OSXJMDetector::enumJMDrives(drives)).toString();
        for (int number : drives)
            got << QString::number(number);
    } else if (words.first() == QLatin1String("JMControllerInfoFromDriveNum")) {
        const int number = words.at(1).toInt();
        JMBridgeUsbIdentity identity;
        const bool found = OSXJMDetector::JMControllerInfoFromDriveNum(number, identity);
        got << QVariant(found).toString();
        if (found) {
            // The ids are written with four hex digits, filled up with zeros. The device id goes
            // through constData(), so the text ends at the first zero byte and the filling doesn't
            // show.
            got << QStringLiteral("%1:%2")
                       .arg(identity.vendorId, 4, 16, QLatin1Char('0'))
                       .arg(identity.productId, 4, 16, QLatin1Char('0'))
                << identity.locationText << QString::fromLatin1(identity.deviceId.constData());
        }
        // The newer form gives the same answer.
        JMBridgeUsbIdentity newer;
        // This comparison also runs when nothing was found. Both identities then still have their
        // default values, so it shows too that neither form wrote anything.
        QCOMPARE(OSXJMDetector::JMControllerInfoFromDriveNumEx(number, newer), found);
        QCOMPARE(newer.locationText, identity.locationText);
        QCOMPARE(newer.deviceId, identity.deviceId);
    } else {
        // Any word other than the two known enclosures leads to a location where the fixture has
        // no device.
        const unsigned location = words.at(1) == QLatin1String("2-1") ? 0x02100000u
            : words.at(1) == QLatin1String("2-2")                     ? 0x02200000u
                                                                      : 0x05100000u;
        const QMap<int, JMDiskMapEntry> map = OSXJMDetector::JMSatatoDiskMapFromLocID(location);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            got << QStringLiteral("%1:%2/%3").arg(it.key()).arg(it.value().diskNumber).arg(it.value().apfs);
    }
    QCOMPARE(got.join(QLatin1Char(' ')), answer);
}

// While a scope is open, the first answer to a question stands: for the mount table, the holders
// of a folder, a disk, and also the absence of a disk. The test asks once, changes the host, asks
// again, and repeats this after the scope has closed.
void TestHostMapping::diskReadScopeReadsEachDiskAndTheMountTableOnce()
{
    HostFixture fx;
    fx.addUsbDevice(bridge(QStringLiteral("2-1"), QStringLiteral("KV-73"), 0xE014));
    fx.addDisk(unit(QStringLiteral("sdb"), 16, QStringLiteral("KV-73 DISK00"), QStringLiteral("2-1"),
                    QStringLiteral("6:0:0:0")));
    BlockDisk disk;
    // No scope is open yet, so this reading isn't kept for later. It is there to learn the path of
    // the unit's model file.
    QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
    const QString model = disk.scsiDevicePath + QStringLiteral("/model");
    // Writes the file of the existing unit in place, so that the model changes while the disk and
    // its address stay.
    auto setModel = [&model](const char *text) {
        QFile file(model);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) > 0;
    };
    fx.setMounts({ { QStringLiteral("sdb"), QStringLiteral("8:16"), QStringLiteral("/media/one"),
                     QStringLiteral("ext4") } });
    // The count is taken first and later compared as a difference, so the test doesn't rely on the
    // table being empty apart from its own entry.
    const int mounted = MountTable::read().size();
    {
        const SysfsDevices::DiskReadScope outer;
        QCOMPARE(MountTable::read().size(), mounted);
        fx.setMounts({});
        QCOMPARE(MountTable::read().size(), mounted); // the scope's reading
        // The disk has to be read inside the scope before its model is changed below; otherwise
        // the scope's first reading would already be the new text.
        QVERIFY(SysfsDevices::diskByNumber(2, &disk));
        const QString sdbFolder = disk.sysPath;
        QCOMPARE(SysfsDevices::holdersOf(sdbFolder), QStringList());
        fx.addHolder(QStringLiteral("sdb"), QStringLiteral("dm-4"), QStringLiteral("253:4"));
        QCOMPARE(SysfsDevices::holdersOf(sdbFolder), QStringList()); // the scope's reading
        // Asking for the missing disk is a needed step: it makes the scope remember that sdq is
        // absent, even after the disk is added two lines below.
        QVERIFY(!SysfsDevices::disk(QStringLiteral("sdq"), &disk));
        QVERIFY(setModel("KV-73 DISK03\n"));
        fx.addDisk(unit(QStringLiteral("sdq"), 32, QStringLiteral("KV-73 DISK01"), QStringLiteral("2-1"),
                        QStringLiteral("6:0:0:1")));
        {
            // An inner scope takes over the readings of the outer one instead of starting anew.
            const SysfsDevices::DiskReadScope inner;
            QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
            QCOMPARE(disk.scsiModel, QStringLiteral("KV-73 DISK00")); // the first reading
            QVERIFY(!SysfsDevices::disk(QStringLiteral("sdq"), &disk)); // still absent
        }
        // The end of the inner scope must not drop the readings, since the outer one is still
        // open.
        QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
        QCOMPARE(disk.scsiModel, QStringLiteral("KV-73 DISK00"));
    }
    // With the outer scope closed, the changes made meanwhile all show at once: the new model,
    // sdq, the missing mount and the holder.
    QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
    QCOMPARE(disk.scsiModel, QStringLiteral("KV-73 DISK03"));
    QVERIFY(SysfsDevices::disk(QStringLiteral("sdq"), &disk));
    QCOMPARE(MountTable::read().size(), mounted - 1);
    // The variable holds sdq since the check above, so sdb is read again to get its folder.
    QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
    QCOMPARE(SysfsDevices::holdersOf(disk.sysPath), QStringList { QStringLiteral("dm-4") });
}

// The ways a host can change between two questions to the cache. They differ in what gives them
// away: the list of block devices, the places the names point to, the holders, the units, or the
// partitions alone.
enum class HostChange {
    DiskRemoved,
    DiskInserted,
    NamesSwapped,
    NewHolder,
    ExistingHolder,
    Unplugged,
    UnitAdded,
    PartitionAdded,
    PartitionRenumbered
};
// QTest keeps row values in a QVariant, and this lets it hold the enum. It has to stand before the
// first addColumn<HostChange>().
Q_DECLARE_METATYPE(HostChange)

void TestHostMapping::slotMapCacheFollowsTheHostsDisks_data()
{
    QTest::addColumn<HostChange>("change");
    QTest::newRow("disk removed") << HostChange::DiskRemoved;
    QTest::newRow("disk in the empty slot") << HostChange::DiskInserted;
    QTest::newRow("two disks swap names") << HostChange::NamesSwapped;
    QTest::newRow("new logical disk on a disk") << HostChange::NewHolder;
    QTest::newRow("existing logical disk stacked on another disk") << HostChange::ExistingHolder;
    QTest::newRow("enclosure unplugged") << HostChange::Unplugged;
    QTest::newRow("unit without a disk added") << HostChange::UnitAdded;
    QTest::newRow("partition added") << HostChange::PartitionAdded;
    QTest::newRow("partition with another device number") << HostChange::PartitionRenumbered;
}

// Fills the cache, changes the host in one way and asks again. The cached answer has to equal a
// fresh one, in the map and in the partitions that the scope reports for the mapped disks.
void TestHostMapping::slotMapCacheFollowsTheHostsDisks()
{
    QFETCH(HostChange, change);
    HostFixture fx;
    addStackedEnclosure(fx);
    JMSlotMapCache cache;
    const SlotReading before = freshSlots(kLocation21);
    QVERIFY(cachedSlots(cache, kLocation21) == before);
    // The first question fills the cache and the second finds it filled, so the repeated line is
    // no slip: both paths must give the same answer.
    QVERIFY(cachedSlots(cache, kLocation21) == before);

    switch (change) {
    case HostChange::DiskRemoved:
        fx.removeDisk(QStringLiteral("sdb"));
        break;
    case HostChange::DiskInserted:
        // The new disk has the address and the model of the unit without a disk, so slot 2 goes
        // from empty to disk 4.
        fx.addDisk(unit(QStringLiteral("sdd"), 48, QStringLiteral("KV-73 DISK02"), QStringLiteral("2-1"),
                        QStringLiteral("6:0:0:2")));
        break;
    case HostChange::NamesSwapped: {
        // Same names, same units, each disk with its own stack: only the places the names point to tell.
        dropDisk(fx, QStringLiteral("sdb"));
        // Both disks have to be gone before either is added again, because the names are used a
        // second time. Slot 0 held disk 2 and slot 1 held dm-2 and disk 3; afterwards it is the
        // other way round.
        dropDisk(fx, QStringLiteral("sdc"));
        HostFixture::Disk stacked = unit(QStringLiteral("sdc"), 32, QStringLiteral("KV-73 DISK00"),
                                         QStringLiteral("2-1"), QStringLiteral("6:0:0:0"));
        stacked.partitions = { { QStringLiteral("sdc1"), QStringLiteral("8:33") } };
        fx.addDisk(stacked);
        fx.addHolder(QStringLiteral("sdc1"), QStringLiteral("dm-2"), QStringLiteral("253:2"));
        fx.addDisk(unit(QStringLiteral("sdb"), 16, QStringLiteral("KV-73 DISK01"), QStringLiteral("2-1"),
                        QStringLiteral("6:0:0:1")));
        break;
    }
    case HostChange::NewHolder:
        // sdb had nothing stacked on it, so slot 0 changes from disk 2 alone to dm-3 followed by
        // disk 2.
        fx.addHolder(QStringLiteral("sdb"), QStringLiteral("dm-3"), QStringLiteral("253:3"));
        break;
    case HostChange::ExistingHolder:
        // dm-2 was a block device already: the list of block devices stays as it was.
        fx.addHolder(QStringLiteral("sdb"), QStringLiteral("dm-2"), QStringLiteral("253:2"));
        break;
    case HostChange::Unplugged:
        dropDisk(fx, QStringLiteral("sdb"));
        dropDisk(fx, QStringLiteral("sdc"));
        // The units go as well, including the one without a disk, and the USB device last. Were
        // the units left, their slots could still be found.
        for (const char *address : { "6:0:0:0", "6:0:0:1", "6:0:0:2" })
            fx.remove(QStringLiteral("/sys/bus/scsi/devices/") + QLatin1String(address));
        fx.remove(QStringLiteral("/sys/bus/usb/devices/2-1"));
        break;
    // Slot 3 appears with an empty list. No block device is added, so a cache that watched the
    // disks alone would miss it.
    case HostChange::UnitAdded: {
        HostFixture::Disk empty = unit(QStringLiteral("sdy"), 0, QStringLiteral("KV-73 DISK03"),
                                       QStringLiteral("2-1"), QStringLiteral("6:0:0:3"));
        empty.withBlock = false;
        fx.addDisk(empty);
        break;
    }
    case HostChange::PartitionAdded:
        // The disk numbers stay the same, so the map doesn't change. The difference is in the
        // partitions, where sdb gains "sdb1 1 8:17"; this is why SlotReading compares them too.
        fx.write(fx.blockFolder(QStringLiteral("sdb")) + QStringLiteral("/sdb1/partition"), "1\n");
        fx.write(fx.blockFolder(QStringLiteral("sdb")) + QStringLiteral("/sdb1/dev"), "8:17\n");
        break;
    case HostChange::PartitionRenumbered:
        // Name and partition number stay and just the device number changes, from 8:33 to 259:1. A
        // check by names would take the partition for unchanged.
        fx.write(fx.blockFolder(QStringLiteral("sdc1")) + QStringLiteral("/dev"), "259:1\n");
        break;
    }

    const SlotReading after = freshSlots(kLocation21);
    // Makes sure that the change can be seen at all. If it had no effect, an outdated cache would
    // pass the comparison below.
    QVERIFY(after != before);
    const SlotReading cached = cachedSlots(cache, kLocation21);
    QCOMPARE(cached.map, after.map);
    QCOMPARE(cached.partitions, after.partitions);
}

// The counterpart to the test above: while the disks stay, the cache must not go back to the
// units. It rewrites a model text behind the cache's back and expects the old answer.
void TestHostMapping::slotMapCacheReadsTheUnitsOnceWhileTheDisksStay()
{
    HostFixture fx;
    addStackedEnclosure(fx);
    fx.addUsbDevice(bridge(QStringLiteral("2-2"), QStringLiteral("KV-71"), 0xE013));
    fx.addDisk(unit(QStringLiteral("sdg"), 96, QStringLiteral("KV-71 DISK00"), QStringLiteral("2-2"),
                    QStringLiteral("7:0:0:0")));
    JMSlotMapCache cache;
    const auto first = slotNumbers(cachedMap(cache, kLocation21));
    QCOMPARE(first.value(0), QList<int> { 2 });

    // A unit's identification does not change while its disk stays: it is not read again.
    BlockDisk disk;
    QVERIFY(SysfsDevices::disk(QStringLiteral("sdb"), &disk));
    // The fixture wants a path without its root, so the root is cut off the front. The spaces at
    // the end of the model must not hinder the reading of the slot.
    fx.write(disk.scsiDevicePath.mid(fx.root().size()) + QStringLiteral("/model"), "KV-73 DISK03    \n");
    // A fresh reading now puts sdb in slot 3 instead of slot 0, which proves that the cached
    // answer below didn't come from the file.
    QVERIFY(slotNumbers(OSXJMDetector::JMSatatoDiskMapFromLocIDEx(kLocation21)) != first);
    QCOMPARE(slotNumbers(cachedMap(cache, kLocation21)), first);

    // Another enclosure's location is read afresh.
    const auto other = slotNumbers(cachedMap(cache, 0x02200000u));
    QCOMPARE(other.keys(), QList<int> { 0 });
    QCOMPARE(other.value(0), QList<int> { 7 });
}

// entryPath() has to give what canonicalPath() gives for the same entry, whatever kind of entry it
// is. In the table "@" stands for the test's root folder, which isn't known until the test runs,
// and "-" means that nothing is created.
void TestHostMapping::entryPathMatchesCanonicalPath_data()
{
    // Entries of the folder "class", as sysfs links them; "real" holds the devices.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("linkTarget"); // empty: a plain folder
    QTest::newRow("relative link") << QStringLiteral("sdb") << QStringLiteral("../real/a/sdb");
    QTest::newRow("absolute link") << QStringLiteral("sdc") << QStringLiteral("@/real/a/sdc");
    QTest::newRow("link to a link") << QStringLiteral("sdd") << QStringLiteral("sdb");
    QTest::newRow("plain folder") << QStringLiteral("sde") << QString();
    QTest::newRow("missing") << QStringLiteral("sdz") << QStringLiteral("-");
}

void TestHostMapping::entryPathMatchesCanonicalPath()
{
    QFETCH(QString, entry);
    QFETCH(QString, linkTarget);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder may itself be reached through a link. Starting from its canonical path
    // keeps that from showing up as a difference between the two results.
    const QString root = SysfsDevices::canonicalPath(dir.path());
    for (const char *name : { "sdb", "sdc" })
        QVERIFY(QDir().mkpath(root + QStringLiteral("/real/a/") + QLatin1String(name)));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/class")));
    // This link is made for every row, because the row for sdd points to it. The row for sdb uses
    // it as its own entry and is therefore left out below, where a second link of that name would
    // fail.
    QVERIFY(QFile::link(QStringLiteral("../real/a/sdb"), root + QStringLiteral("/class/sdb")));
    const QString path = root + QStringLiteral("/class/") + entry;
    if (linkTarget.isEmpty())
        QVERIFY(QDir().mkpath(path));
    else if (linkTarget != QLatin1String("-") && entry != QLatin1String("sdb"))
        QVERIFY(QFile::link(QString(linkTarget).replace(QLatin1Char('@'), root), path));

    // For the missing entry the two results have to agree as well, so the comparison needs no
    // separate case.
    QCOMPARE(SysfsDevices::entryPath(root + QStringLiteral("/class"), entry),
             SysfsDevices::canonicalPath(path));
}

// The moc output has to follow the complete class here too, as the class with its Q_OBJECT has no
// header.
HALVDESK_TEST_MAIN(TestHostMapping)
#include "tst_host_mapping.moc"
