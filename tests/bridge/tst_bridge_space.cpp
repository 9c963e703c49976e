// Disk space, spare queries, the RAID creation planner and the disk chart on fixture records.
#include "TestMain.h"

#include "CapturedMessages.h"
#include "JMRuriRerMan.h"

#include <cstring>
#include <memory>

namespace {

/// A manager whose controller record is a fixture, with no device behind it.
struct FixtureController
{
    JMRuriRerMan manager;
    // Fills static state that managers share: slot 0, number 0 and a controller count of 1, with
    // the manager's serial equal to the slot's deviceId. The reset must come first, or it would
    // wipe these entries. Constructing a second fixture clears the record of the first, which must
    // not be used afterwards.
    explicit FixtureController(std::uint16_t productId = 0x0013, std::uint32_t capabilities = 0x0F)
    {
        JMBridgeState::resetForTests();
        JMBridgeState::g_slots[0].deviceId = QStringLiteral("FIXTURE1");
        JMBridgeState::g_numbers[0].inUse = true;
        JMBridgeState::g_controllerCount = 1;
        JMBridgeState::g_JMControllers[0].firmware.capabilities = capabilities;
        manager.setSerial(QStringLiteral("FIXTURE1"));
        manager.setProductId(productId);
    }
    _CONTROLLER_INFO &info() { return JMBridgeState::g_JMControllers[0].info; }
    // Leaves the role and RAID fields alone. Call it before group(), which sets the state to 2; a
    // later call would put it back to 1.
    void disk(int port, std::uint32_t capacity, unsigned char state = 1)
    {
        info().sataPorts[port].capacity = capacity;
        info().sataPorts[port].state = state;
    }
    // Writes both sides of a RAID: the member list in the slot and the back reference in each
    // disk. For example group(1, 0, 2000, { 1, 2 }, 1000) leaves port 2 with raidIndex 1 and
    // memberPosition 1. Disk capacities are not touched, so tests that depend on them call disk()
    // as well.
    void group(int slot, unsigned char type, std::uint32_t capacity, QList<int> ports,
               std::uint32_t memberSize, unsigned char fullSize = 1)
    {
        _RAID_PORT &r = info().raidPorts[slot];
        r.valid = 1;
        r.raidType = type;
        r.capacity = capacity;
        r.raidFlag = fullSize;
        r.memberCount = std::uint8_t(ports.size());
        for (int m = 0; m < ports.size(); ++m) {
            r.members[m] = { 1, 0, 0, std::uint8_t(ports.at(m)), 0, memberSize };
            _SATA_PORT &d = info().sataPorts[ports.at(m)];
            d.state = 2;
            d.role = 1;
            d.raidIndex = std::uint8_t(slot);
            d.memberPosition = std::uint8_t(m);
        }
    }
};

struct Report
{
    int port;
    unsigned value;
    unsigned total;
};

// context must be the address of a list of Report, passed as the last argument of
// updateCreateRAIDInfo; the cast from void * is not checked.
void record(void *context, int port, unsigned int value, unsigned int total)
{
    static_cast<QList<Report> *>(context)->append({ port, value, total });
}

} // namespace

// Checks the manager's arithmetic and lookups on hand-filled records. Tests that need a controller
// construct a FixtureController first, which resets the shared static state and so removes what an
// earlier test left. raidSize(), namesAndIcons() and chart() do without one: their input is an
// argument or a product id set on a bare manager.
class TestBridgeSpace : public QObject
{
    Q_OBJECT

private slots:
    void freeDiskHasItsWholeCapacity()
    {
        FixtureController c;
        c.disk(0, 1000);
        unsigned char flags = 9, raid[2] = { 1, 1 }, member[2] = {};
        unsigned long taken[2] = { 1, 1 }, offset[2] = { 1, 1 };
        QCOMPARE(c.manager.getDiskFreeCapacity(0, &flags, taken, offset, raid, member), 1000ull);
        QCOMPARE(int(flags), 0);
        // 0xFF stands for no RAID, because 0 is a valid slot.
        QCOMPARE(int(raid[0]), 0xFF);
        QCOMPARE(c.manager.getDiskActualCapacity(0), 1000ull);
    }

    void memberDiskSpace()
    {
        FixtureController c;
        c.disk(0, 1000);
        c.disk(1, 1000);
        c.group(0, 0, 2000, { 0, 1 }, 1000, 0);
        // Whole capacity used with full-size flag 0: 0, not -1.
        QCOMPARE(c.manager.getDiskFreeCapacity(0), 0ull);
        // A member gives up one unit that a free disk keeps: 999 here against 1000 in the test
        // above.
        QCOMPARE(c.manager.getDiskActualCapacity(0), 999ull);
        // With valid at 0x81 the RAID no longer counts, and the whole 1000 is free although the
        // disk's own fields still name slot 0.
        c.info().raidPorts[0].valid = 0x81;
        QCOMPARE(c.manager.getDiskFreeCapacity(0), 1000ull);
    }

    void takenBeyondCapacityNeverWraps()
    {
        FixtureController c;
        c.disk(0, 100);
        c.disk(1, 100);
        // Each member claims 5000 of a disk of 100; an unsigned subtraction would wrap to a huge
        // number, so the result must stop at 0.
        c.group(0, 0, 2000, { 0, 1 }, 5000);
        QCOMPARE(c.manager.getDiskFreeCapacity(0), 0ull);
    }

    void diskTypes()
    {
        FixtureController kv73(0x0013);
        kv73.disk(0, 1000);
        kv73.info().sataPorts[0].role = 3;
        kv73.group(1, 0, 2000, { 1, 2 }, 1000);
        RURIRER_DISKTYPE type = RURIRER_DISKTYPE_NONE;
        QVERIFY(kv73.manager.getDiskType(0, type, nullptr));
        QCOMPARE(type, RURIRER_DISKTYPE_FREE); // RAID slot 0 reads as type 0 on a four-bay model
        unsigned char raid = 0xFF;
        QVERIFY(kv73.manager.getDiskType(2, type, &raid));
        QCOMPARE(type, RURIRER_DISKTYPE_RAID_MEMBER);
        QCOMPARE(int(raid), 1);
        QVERIFY(!kv73.manager.getDiskType(4, type, nullptr));

        // The same role 3 gives an enclosure spare on this product id. Constructing this fixture
        // resets the shared record, so kv73 is finished from here on.
        FixtureController kv71(0x0012);
        kv71.disk(0, 1000);
        kv71.info().sataPorts[0].role = 3;
        QVERIFY(kv71.manager.getDiskType(0, type, nullptr));
        QCOMPARE(type, RURIRER_DISKTYPE_ENCLOSURE_SPARE);
    }

    // The group has capacity 1000 and member size 500 in each row, and the expected size follows
    // from the capacity: type 1 divides by half the members, 1000 / 2 = 500 for four and 1000 / 1
    // for two; type 5 divides by the members less one, 1000 / 2 = 500. JBOD, which has no
    // redundancy, and a lone member give 0.
    void spareSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("size");
        QTest::newRow("striped mirror of 4") << 1 << 4 << 500;
        QTest::newRow("mirror of 2") << 1 << 2 << 1000;
        QTest::newRow("raid 5 of 3") << 5 << 3 << 500;
        QTest::newRow("jbod") << 2 << 3 << 0;
        QTest::newRow("one member") << 5 << 1 << 0;
    }

    void spareSize()
    {
        QFETCH(int, type);
        QFETCH(int, members);
        QFETCH(int, size);
        FixtureController c;
        QList<int> ports;
        for (int p = 0; p < members; ++p)
            ports << p;
        c.group(0, std::uint8_t(type), 1000, ports, 500);
        QCOMPARE(c.manager.getSpareDiskSize(0), std::uint64_t(size));
    }

    void availableFreeDisks()
    {
        FixtureController c(0x0013, 0x0F);
        c.disk(0, 1000);
        c.disk(1, 20);
        c.disk(2, 1000);
        c.disk(3, 1000);
        // Only port 0 is counted in the end: port 1 is too small at 20, and ports 2 and 3 belong
        // to this group, even though 500 of each is unused.
        c.group(0, 0, 1000, { 2, 3 }, 500);
        _DISK_SPACE space {};
        QCOMPARE(c.manager.getAvailableFreeDisks(&c.info(), &space, false), 1);
        QCOMPARE(int(space.ports[0]), 0);
    }

    void spareGroups()
    {
        FixtureController c;
        // Both disks name the same owner by name, serial and capacity, so they are reported as one
        // RAID with two members instead of two RAIDs.
        for (int p : { 0, 1 }) {
            c.disk(p, 1000, 2);
            _SATA_PORT &d = c.info().sataPorts[p];
            d.role = 3;
            std::strcpy(d.ownerName, "G1");
            std::strcpy(d.ownerSerial, "S1");
            d.ownerCapacity = 100;
        }
        _RURIRER_AVAIL_RAID_INFO raids;
        QCOMPARE(c.manager.getAvailSpareRaids(&raids), 1);
        QCOMPARE(int(raids.raidPorts[0].memberCount), 2);
        QCOMPARE(int(raids.indexes[1]), 0);
    }

    void raidSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // An odd disk adds nothing: five disks make two pairs, 2 * 100 = 200. RAID 10 is type 7
        // here, while spareSize_data() stores a striped mirror as type 1.
        QTest::newRow("raid 10 of 5") << 7 << 5 << 200;
        QTest::newRow("raid 5 of 2") << 5 << 2 << 0;
        QTest::newRow("raid 0 of 3") << 0 << 3 << 300;
        QTest::newRow("one disk") << 0 << 1 << 0;
    }

    void raidSize()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, expected);
        _RAID_VOLUME v {};
        v.raidType = std::uint8_t(type);
        v.diskCount = std::uint8_t(count);
        for (int i = 0; i < 8; ++i)
            v.diskCapacities[i] = 100;
        JMRuriRerMan manager;
        QCOMPARE(manager.calculateRaidSize(&v), std::uint64_t(expected));
    }

    void supportedTypes()
    {
        FixtureController c(0x0013, 0x05);
        unsigned char types[8] = {};
        QCOMPARE(c.manager.getSupportedRaidType(types), 5);
        // The order of the types is part of the expectation. The length is passed because the
        // second byte is zero and would otherwise end the literal.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(types), 5), QByteArray("\x02\x00\x01\x03\x05", 5));
    }

    void deleteAllNeedsOnePassword()
    {
        FixtureController c;
        c.group(0, 0, 100, { 0, 1 }, 50);
        c.group(1, 0, 100, { 2, 3 }, 50);
        std::memcpy(c.info().raidPorts[0].raidData, "secret12", 8);
        bool has = false;
        // Slot 1 still has an empty password, so the two RAIDs differ and the answer is false. The
        // password output may be null.
        QVERIFY(!c.manager.isSupportDeleteAllRaid(nullptr, 0, &has, nullptr));
        std::memcpy(c.info().raidPorts[1].raidData, "secret12", 8);
        unsigned char password[8] = {};
        QVERIFY(c.manager.isSupportDeleteAllRaid(nullptr, 0, &has, password));
        QVERIFY(has);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(password), 8), QByteArray("secret12"));
    }

    // Each call gets the earlier selection, the new one and the plan v, which it updates in place;
    // the steps below therefore build on one another and must keep their order.
    void plannerPlacesAndShrinks()
    {
        // Each disk picked or dropped plans anew, a line of the log's debug level at most: nothing on
        // standard error.
        halvdesk::test::CapturedMessages messages;
        FixtureController c;
        c.disk(0, 1000);
        c.disk(1, 900);
        c.disk(2, 800);
        _RAID_VOLUME v {};
        v.raidType = 0;
        QList<Report> reports;
        int one[] = { 0 };
        int two[] = { 0, 1 };
        int three[] = { 0, 1, 2 };
        c.manager.updateCreateRAIDInfo(nullptr, 0, one, 1, v, 0, 0, record, nullptr, &reports);
        QCOMPARE(int(v.diskCount), 0);
        c.manager.updateCreateRAIDInfo(one, 1, two, 2, v, 0, 0, record, nullptr, &reports);
        QCOMPARE(int(v.diskCount), 2);
        // Both members are cut to the smaller disk less one unit, 900 - 1 = 899, and the RAID 0
        // capacity is 2 * 899 = 1798.
        QCOMPARE(v.diskCapacities[0], 899u);
        QCOMPARE(v.diskCapacities[1], 899u);
        QCOMPARE(v.capacity, 1798u);
        reports.clear();
        c.manager.updateCreateRAIDInfo(two, 2, three, 3, v, 0, 0, record, nullptr, &reports);
        QCOMPARE(v.diskCapacities[0], 799u);
        QCOMPARE(v.diskCapacities[2], 799u);
        QCOMPARE(v.capacity, 3u * 799u);
        QCOMPARE(reports.size(), 3 + 2); // the new disk (used, rest) and both earlier members again
        // Dropping the smallest disk: the others grow back to the smaller of the two.
        c.manager.updateCreateRAIDInfo(three, 3, two, 2, v, 0, 0, record, nullptr, &reports);
        QCOMPARE(int(v.diskCount), 2);
        QCOMPARE(v.diskCapacities[0], 899u);
        // Back to one disk: members cleared, type kept.
        v.raidType = 5;
        c.manager.updateCreateRAIDInfo(two, 2, one, 1, v, 0, 0, record, nullptr, &reports);
        QCOMPARE(int(v.diskCount), 0);
        QCOMPARE(int(v.raidType), 5);
        QCOMPARE(v.capacity, 0u);
        QVERIFY2(messages.lines().isEmpty(), qPrintable(messages.lines().join(QLatin1Char('\n'))));
    }

    // In a JBOD each disk keeps its own size less one unit: 999 + 499 = 1498, where RAID 0 would
    // cut both to 499. A null callback and context are accepted.
    void plannerJbodKeepsSizes()
    {
        FixtureController c;
        c.disk(0, 1000);
        c.disk(1, 500);
        _RAID_VOLUME v {};
        v.raidType = RURIRER_RAIDTYPE_JBOD;
        int one[] = { 0 };
        int two[] = { 0, 1 };
        c.manager.updateCreateRAIDInfo(one, 1, two, 2, v, 0, 0, nullptr, nullptr, nullptr);
        QCOMPARE(v.diskCapacities[0], 999u);
        QCOMPARE(v.diskCapacities[1], 499u);
        QCOMPARE(v.capacity, 1498u);
    }

    void versionStrings()
    {
        _JM_FIRMWARE_INFO f {};
        // 0x0102 reads as 1.02; the image layout and chip version follow as two-digit fields, 01
        // and 05.
        f.versionWord = 0x0102;
        f.imageLayout = 1;
        f.chipVersion = 5;
        QCOMPARE(JMRecords::componentVersion(f, FW_FILE_JMS562), QStringLiteral("1.02.01.05"));
        // For this chip the word is split after its first hex digit, 0x1025 to 1.025, and the
        // build word follows in lower-case hex, 0x010B as 10b.
        f.versionWord = 0x1025;
        f.buildWord = 0x010B;
        QCOMPARE(JMRecords::componentVersion(f, FW_FILE_JMB393), QStringLiteral("1.025-10b"));
        const unsigned char bridge[12] = { 0, 0, 0, 0, 2, 1, 3, 4 };
        std::memcpy(f.bridgeInfo, bridge, 12);
        QCOMPARE(JMRecords::componentVersion(f, FW_FILE_JMS576), QStringLiteral("2.01.03.04"));
        unsigned char chip[500] = {};
        // Byte 1 of 3 gives layout 2, one less, but 0 stays 0 and does not wrap to 255. f still
        // holds 2 from the first call, so the second one must write the field.
        chip[1] = 3;
        JMRecords::fillFirmwareInfo(chip, &f);
        QCOMPARE(int(f.imageLayout), 2);
        chip[1] = 0;
        JMRecords::fillFirmwareInfo(chip, &f);
        QCOMPARE(int(f.imageLayout), 0);
    }

    void unreadVersionsAreUnknown()
    {
        // The bridge chip's version read failed (its sg node out of the user's reach): its bytes stay
        // zero, which is no version: unknown, never "0.00.00.00", and neither older nor newer than any.
        FixtureController kv73(0x0013);
        _JM_FIRMWARE_INFO &f = JMBridgeState::g_JMControllers[0].firmware;
        f.versionWord = 0x1025;
        f.buildWord = 0x010B;
        std::memset(f.bridgeInfo, 0, sizeof f.bridgeInfo);
        QCOMPARE(JMRecords::componentVersion(f, FW_FILE_JMS576), QString());
        const QMap<_FW_FILE_TYPE_, QString> chips = kv73.manager.getFWComponentVersions();
        QCOMPARE(chips.value(FW_FILE_JMB393), QStringLiteral("1.025-10b"));
        // The unread chip stays in the map with an empty version; it is not left out.
        QVERIFY(chips.contains(FW_FILE_JMS576));
        QCOMPARE(chips.value(FW_FILE_JMS576), QString());
        // -2 means not comparable. Even the empty string, equal to the unknown version, must not
        // give 0.
        for (const char *offered : { "0.00.00.00", "1.02.03.04", "" })
            QCOMPARE(kv73.manager.compareFWVersion(QLatin1String(offered), FW_FILE_JMS576), -2);
        // A release that lists no bridge version, or a zero one, is not the one it runs.
        QVector<FIRMWARE> releases;
        for (const char *bridge : { "", "0.00.00.00" }) {
            FIRMWARE release;
            release.version = QStringLiteral("1.1.0");
            release.componentVersions.insert(FW_FILE_JMB393, QStringLiteral("1.025-10b"));
            if (*bridge)
                release.componentVersions.insert(FW_FILE_JMS576, QLatin1String(bridge));
            releases << release;
        }
        QCOMPARE(kv73.manager.getFWVersion(&releases), QString());
        // The controller chip's never read either.
        _JM_FIRMWARE_INFO blank {};
        QCOMPARE(JMRecords::componentVersion(blank, FW_FILE_JMB393), QString());
        QCOMPARE(JMRecords::componentVersion(blank, FW_FILE_JMS562), QString());
    }

    void compareAndFindRelease()
    {
        FixtureController kv73(0x0013);
        _JM_FIRMWARE_INFO &f = JMBridgeState::g_JMControllers[0].firmware;
        f.versionWord = 0x1025;
        f.buildWord = 0x010B;
        f.bridgeInfo[4] = 2;
        f.bridgeInfo[5] = 1;
        QCOMPARE(kv73.manager.compareFWVersion(QStringLiteral("1.00.00.00"), FW_FILE_JMS580), -2);
        QCOMPARE(kv73.manager.compareFWVersion(QStringLiteral("1.025-10b"), FW_FILE_JMB393), 0);
        QVector<FIRMWARE> releases;
        QCOMPARE(kv73.manager.getFWVersion(&releases), QString());
        FIRMWARE older;
        older.version = QStringLiteral("1.0.0");
        older.componentVersions.insert(FW_FILE_JMB393, QStringLiteral("1.024-100"));
        older.componentVersions.insert(FW_FILE_JMS576, QStringLiteral("2.01.00.00"));
        FIRMWARE match = older;
        match.version = QStringLiteral("1.1.0");
        match.componentVersions.insert(FW_FILE_JMB393, QStringLiteral("1.025-10b"));
        FIRMWARE second = match;
        second.version = QStringLiteral("1.1.1");
        releases << older << match << second;
        // match and second list the same components, so the first in list order is returned.
        QCOMPARE(kv73.manager.getFWVersion(&releases), QStringLiteral("1.1.0"));

        FixtureController adapter(0x0100);
        JMBridgeState::g_JMControllers[0].firmware.versionWord = 0x0102;
        FIRMWARE pxa;
        pxa.version = QStringLiteral("2.0");
        pxa.componentVersions.insert(FW_FILE_JMS562, QStringLiteral("1.02.00.00"));
        QVector<FIRMWARE> list { pxa };
        QCOMPARE(adapter.manager.getFWVersion(&list), QStringLiteral("2.0"));
    }

    void namesAndIcons()
    {
        JMRuriRerMan m;
        m.setProductId(0x0200);
        QCOMPARE(m.getProductName(), QStringLiteral("Unknown"));
        QCOMPARE(m.getEnclosureName(), QString());
        m.setProductId(0x0014);
        QCOMPARE(m.getSeriesModelName(), QStringLiteral("KV"));
        QVERIFY(m.checkFWFileNameFormat(QStringLiteral("KV-73R_fw_1.2.zip")));
        m.setProductId(0x0013);
        // KV-73 is a prefix of KV-73R, yet the longer name is refused; the next line shows that
        // case matters too.
        QVERIFY(!m.checkFWFileNameFormat(QStringLiteral("KV-73R_fw_1.2.zip")));
        QVERIFY(!m.checkFWFileNameFormat(QStringLiteral("kv-73_fw.zip")));
        QVERIFY(m.checkFWFileNameFormat(QStringLiteral("KV-73_fw.zip")));
        m.setProductId(0x0100);
        QVERIFY(!m.checkFWFileNameFormat(QStringLiteral("PXA-B7MKR.bin")));
        QCOMPARE(m.getDiskIconPath(0, false, DISK_STATUS_ICON_ERROR), QStringLiteral(":/images/disk_e.png"));
        QCOMPARE(m.getDiskIconPath(0, true, DISK_STATUS_ICON_ERROR),
                 QStringLiteral(":/images/ic_left_pxa_v_disk_e_h.png"));
        QCOMPARE(m.getDiskIconPath(0, true, DISK_STATUS_ICON_SCANNING), QString());
    }

    void chart_data()
    {
        QTest::addColumn<QList<qint64>>("in"); // total, p1..p4
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QList<qint64>>("out");
        // A total of 0 leaves the record as it is, even the negative part.
        QTest::newRow("total 0") << QList<qint64> { 0, -1, 2, 3, 4 } << false
                                 << QList<qint64> { 0, -1, 2, 3, 4 };
        // One unit leaves the gap and the total together, so the parts still add up: 10 + 989 =
        // 999. With the flag set, nothing is taken.
        QTest::newRow("gap loses the unit")
            << QList<qint64> { 1000, 10, 990, 0, 0 } << false << QList<qint64> { 999, 10, 989, 0, 0 };
        QTest::newRow("flag keeps it")
            << QList<qint64> { 1000, 10, 990, 0, 0 } << true << QList<qint64> { 1000, 10, 990, 0, 0 };
        QTest::newRow("small gap dropped")
            << QList<qint64> { 100, 5, 1, 0, 0 } << false << QList<qint64> { 99, 5, 0, 0, 0 };
        QTest::newRow("rest of 1 dropped")
            << QList<qint64> { 100, 0, 1, 5, 1 } << true << QList<qint64> { 100, 0, 1, 5, 0 };
        QTest::newRow("gap 1 unchanged")
            << QList<qint64> { 100, 3, 1, 5, 1 } << false << QList<qint64> { 100, 3, 1, 5, 1 };
        // With a gap of 0 the unit comes out of the rest instead, 2 to 1, and the total drops to
        // 99.
        QTest::newRow("rest 2 loses one")
            << QList<qint64> { 100, 3, 0, 5, 2 } << false << QList<qint64> { 99, 3, 0, 5, 1 };
        QTest::newRow("negative part")
            << QList<qint64> { 100, 50, -3, 0, 7 } << false << QList<qint64> { 100, 50, 0, 0, 7 };
    }

    void chart()
    {
        QFETCH(QList<qint64>, in);
        QFETCH(bool, flag);
        QFETCH(QList<qint64>, out);
        // p1 to p4 of the data table are first, gap, second and rest, in this order.
        _DISKCAPACITY c {};
        c.total = in[0];
        c.first = in[1];
        c.gap = in[2];
        c.second = in[3];
        c.rest = in[4];
        JMRuriRerMan::doDiskChartCapacityParser(&c, flag, 284, 57);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<qint64> { c.total, c.first, c.gap, c.second, c.rest }), out);
    }
};

HALVDESK_TEST_MAIN(TestBridgeSpace)
#include "tst_bridge_space.moc"
