// RAID configuration blocks, configuration and eject through the emulators, and the chip library.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "BridgeSimHarness.h"
#include "FakeClock.h"
#include "JMChipLibrary.h"
#include "QIPCRAIDHelper.h"
#include "zelkUsbScsi.h"

#include <QFile>

#include <cstring>
#include <memory>

namespace {

// Builds a group whose members are all of the same size. Ports are zero-based, so { 0, 1 } names
// disks 1 and 2. The total capacity and the segment flags stay 0, and a test that needs them sets
// them afterwards. The list must fit the arrays of _RAID_VOLUME, as its length is not checked
// here.
_RAID_VOLUME volume(unsigned char type, QList<int> ports, std::uint32_t size)
{
    _RAID_VOLUME v {};
    v.raidType = type;
    v.diskCount = std::uint8_t(ports.size());
    for (int i = 0; i < ports.size(); ++i) {
        v.ports[i] = std::uint8_t(ports.at(i));
        v.diskCapacities[i] = size;
    }
    return v;
}

// Expected 16-byte member entry of a configuration block: the head bytes from byte 0, the offset
// in bytes 8 to 11 and the size in bytes 12 to 15. A head of more than 8 values would be
// overwritten by the offset.
QByteArray entry(std::initializer_list<int> head, std::uint32_t offset, std::uint32_t size)
{
    QByteArray e(16, '\0');
    int i = 0;
    for (int b : head)
        e[i++] = char(b);
    // Both numbers are little-endian: 29000 is 0x7148, so bytes 12 to 15 become 48 71 00 00.
    for (int k = 0; k < 4; ++k) {
        e[8 + k] = char(offset >> (8 * k));
        e[12 + k] = char(size >> (8 * k));
    }
    return e;
}

} // namespace

// Covers three layers: the static block builder on hand-made controller states, the manager
// working against an emulated enclosure, and the chip library reached by a device handle. The
// results are read back from the emulator or its chip state file as well as from the return
// values.
class TestBridgeConfig : public QObject
{
    Q_OBJECT

private:
    // Lives for one test function or data row, so emulated disks, chip state and slept time do not
    // carry over to the next.
    std::unique_ptr<BridgeBench> bench;

    BridgeSim &sim() { return bench->sim(); }
    // Null unless exactly one enclosure was discovered. The registry owns the manager, so another
    // discover() deletes it.
    JMRuriRerMan *start(const QString &model = QStringLiteral("KV-73")) { return bench->start(model); }
    // First device handle of the chip library, or 0 when it lists none. An enclosure must have
    // been added before; the chip tests need neither a served harness nor a discovery for this.
    uint32_t handle()
    {
        zelkUsbScsiSetRoot(sim().root().toLocal8Bit().constData());
        uint32_t handles[256] = {};
        int count = 0;
        if (!JMS5xxGetDeviceList(handles, &count) || count < 1)
            return 0;
        return handles[0];
    }

    /// A RAID 1 group over disks 1 and 2 as the creation dialog plans it.
    static _RAID_VOLUME plannedMirror(JMRuriRerMan *manager)
    {
        // Only the type is set going in; the members and sizes are filled in by
        // updateCreateRAIDInfo().
        _RAID_VOLUME v {};
        v.raidType = RURIRER_RAIDTYPE_RAID1;
        int one[] = { 0 };
        int two[] = { 0, 1 };
        manager->updateCreateRAIDInfo(one, 1, two, 2, v, 0, 0, nullptr, nullptr, nullptr);
        return v;
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row.
    void init() { bench = std::make_unique<BridgeBench>(); }
    // Runs even after a failed check has left the test early. The registry is the bench's last
    // member and so is destroyed first, while the harness and the clock still exist.
    void cleanup() { bench.reset(); }

    // Pins the layout of a creation block: 16-byte member entries from byte 0 and 32-byte group
    // records from byte 320.
    void createBlockByteForByte()
    {
        _CONTROLLER_INFO fresh {};
        _RAID_VOLUME v = volume(RURIRER_RAIDTYPE_RAID1, { 0, 1 }, 29000);
        v.capacity = 29000;
        // Left uninitialised, so the zero bytes expected below have to come from the builder.
        unsigned char block[480];
        QVERIFY(JMRuriRerMan::buildRaidConfigBlock(1, 1, &v, fresh, block));
        const QByteArray b(reinterpret_cast<char *>(block), 480);
        QCOMPARE(b.mid(0, 16), entry({ 0xF4, 0, 0, 0, 0, 0 }, 0, 29000));
        QCOMPARE(b.mid(16, 16), entry({ 0xF4, 0, 1, 0, 1, 0 }, 0, 29000));
        QCOMPARE(b.mid(32, 16), QByteArray(16, '\0'));
        // The capacity sits in bytes 12 and 13, low byte first: 0x48, then 0x71. The bytes not set
        // here must be zero in the block too.
        QByteArray group(32, '\0');
        group[0] = 1;
        group[1] = 1;
        group[2] = 2;
        group[12] = char(29000 & 0xFF);
        group[13] = char(29000 >> 8);
        QCOMPARE(b.mid(320, 32), group);

        _RAID_VOLUME ten = volume(RURIRER_RAIDTYPE_RAID10, { 0, 1, 2, 3 }, 100);
        QVERIFY(JMRuriRerMan::buildRaidConfigBlock(1, 1, &ten, fresh, block));
        // A RAID 10 group carries the same value in byte 1 of its record as the mirror above.
        QCOMPARE(int(block[320 + 1]), 1);
    }

    // When the only group is removed, its members are marked 0x98 and the disks outside it get
    // 0x90 entries, with their port in byte 4. State 2 is a disk in a group, state 1 a disk in
    // none.
    void removeBlockFreesTheOtherDisks()
    {
        _CONTROLLER_INFO fresh {};
        fresh.raidPorts[0].valid = 1;
        fresh.sataPorts[0].state = 2;
        fresh.sataPorts[1].state = 2;
        fresh.sataPorts[2].state = 1;
        fresh.sataPorts[3].state = 1;
        _RAID_VOLUME v = volume(RURIRER_RAIDTYPE_RAID1, { 0, 1 }, 500);
        unsigned char block[480];
        QVERIFY(JMRuriRerMan::buildRaidConfigBlock(2, 1, &v, fresh, block));
        QCOMPARE(int(block[0]), 0x98);
        QCOMPARE(int(block[16]), 0x98);
        QCOMPARE(int(block[32]), 0x90);
        QCOMPARE(int(block[32 + 4]), 2);
        QCOMPARE(int(block[48]), 0x90);
        QCOMPARE(int(block[48 + 4]), 3);
        // A removal leaves the group record empty; the members alone say what goes.
        QCOMPARE(int(block[320]), 0);
        // One of two groups: no 0x90 entries.
        fresh.raidPorts[1].valid = 1;
        // The buffer still holds 0x90 at byte 32 from the call before, so the 0 expected next also
        // shows that old contents are cleared.
        QVERIFY(JMRuriRerMan::buildRaidConfigBlock(2, 1, &v, fresh, block));
        QCOMPARE(int(block[32]), 0);
    }

    // The layout sets both limits: 160 bytes from byte 320 hold five 32-byte group records, and
    // the 320 bytes before them hold twenty 16-byte member entries.
    void tooManyGroupsRefused()
    {
        _CONTROLLER_INFO fresh {};
        _RAID_VOLUME many[6] = {};
        unsigned char block[480];
        QVERIFY(!JMRuriRerMan::buildRaidConfigBlock(1, 6, many, fresh, block));
        // Three groups fit the records, but 3 * 8 = 24 members exceed the 20 entries. The repeated
        // ports only make up the number.
        _RAID_VOLUME wide[3];
        for (auto &v : wide)
            v = volume(0, { 0, 1, 2, 3, 4, 0, 1, 2 }, 10);
        QVERIFY(!JMRuriRerMan::buildRaidConfigBlock(1, 3, wide, fresh, block)); // 24 entries
    }

    void createThenRescanShowsTheGroup()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        _RAID_VOLUME v = plannedMirror(manager);
        bool configuring = false;
        QString id;
        // The last argument is the operation, 1 to create and 2 to remove, as in
        // buildRaidConfigBlock(). The call fills in the id of the enclosure it configured.
        QVERIFY(manager->configRaid(configuring, id, 1, &v, 0, nullptr, 1));
        QCOMPARE(id, sim().deviceId(0));
        // The pause for the controller to make the group is counted on the bench's fake clock.
        QVERIFY(bench->clock.sleptMs() >= 10000);
        QVERIFY(!JMRuriRerMan::isConfiguredEnclosureUnplugged(id));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("flushes")), 1L);
        QCOMPARE(int(sim().raid(0, 0).valid), 1);
        QCOMPARE(sim().raid(0, 0).members.size(), 2);

        // This deletes the manager used above, so from here on only the new registry entries may
        // be read.
        QCOMPARE(bench->registry.discover(), 1);
        const _CONTROLLER_INFO &info = *bench->registry.map.first().info;
        QCOMPARE(int(info.raidPorts[0].valid), 1);
        QCOMPARE(int(info.raidPorts[0].raidType), 1);
        QCOMPARE(int(info.sataPorts[1].state), 2);
    }

    // The controller makes the groups of a block as it takes it, from the disks in its bays then: a
    // block naming an empty bay is refused whole, and a mirror made with a member that failed in its
    // bay is degraded from the start.
    void creationFollowsTheDisksInTheBays_data()
    {
        QTest::addColumn<QString>("second"); ///< what became of disk 2 after the planning
        QTest::addColumn<int>("valid");
        QTest::addColumn<int>("status");
        QTest::newRow("both in their bays") << QStringLiteral("kept") << 1 << 3;
        // No group is made in this row, so its status value is not compared.
        QTest::newRow("disk 2 pulled") << QStringLiteral("pulled") << 0 << 3;
        QTest::newRow("disk 2 failed") << QStringLiteral("failed") << 1 << 1;
    }
    void creationFollowsTheDisksInTheBays()
    {
        QFETCH(QString, second);
        QFETCH(int, valid);
        QFETCH(int, status);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // Planned while both disks are present, so the block still names disk 2 after it is pulled
        // or failed.
        _RAID_VOLUME v = plannedMirror(manager);
        if (second == QLatin1String("pulled"))
            sim().removeDisk(0, 1);
        else if (second == QLatin1String("failed"))
            sim().failDisk(0, 1);
        bool configuring = false;
        QString id;
        // The return value is not checked; the row is judged by what the controller holds in slot
        // 0.
        manager->configRaid(configuring, id, 1, &v, 0, nullptr, 1);
        const BridgeSim::Raid made = sim().raid(0, 0);
        QCOMPARE(int(made.valid), valid);
        if (valid)
            QCOMPARE(int(made.status), status);
    }

    // The cable goes right after the controller took the block. The pause that lets the controller
    // make the group is not waited out for an enclosure that has left, and the poller can learn that
    // it was unplugged rather than wait for it to come back.
    void unpluggedEnclosureIsNotWaitedFor()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        _RAID_VOLUME v = plannedMirror(manager);
        // Has to be armed before configRaid(), as the unplugging happens inside that call.
        sim().unplugWhenConfigured(0);
        // Only the time slept in configRaid() counts, not what start() may have slept.
        const qint64 before = bench->clock.sleptMs();
        bool configuring = false;
        QString id;
        QVERIFY(manager->configRaid(configuring, id, 1, &v, 0, nullptr, 1));
        const qint64 waited = bench->clock.sleptMs() - before;
        // An ordinary creation sleeps at least 10000 ms, so a total under 1000 means that the
        // pause was cut short.
        QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));
        QVERIFY(!sim().isPlugged(0));
        QVERIFY(JMRuriRerMan::isConfiguredEnclosureUnplugged(id));
        // The answer belongs to one enclosure id; another id is not reported as unplugged.
        QVERIFY(!JMRuriRerMan::isConfiguredEnclosureUnplugged(QStringLiteral("ZK-ANOTHER")));

        sim().replug(0);
        QVERIFY(!JMRuriRerMan::isConfiguredEnclosureUnplugged(id));
        // The group exists although its making was not waited for, as the controller had taken the
        // block.
        QCOMPARE(int(sim().raid(0, 0).valid), 1);
    }

    // The cable goes while the block is written: the controller took it, the write reports a
    // failure. The block is not sent again (a controller takes each one); the state read back
    // says that the group is there.
    void blockWhoseWriteFailedIsReadBackNotSentAgain()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        _RAID_VOLUME v = plannedMirror(manager);
        // Each block adds a line to this file. Removing it first makes the count below that of
        // this configRaid() alone.
        QFile::remove(sim().folder() + QStringLiteral("/configuration-blocks.txt"));
        // Set after start(), so the discovery does not run into the fault.
        sim().setFault(0, BridgeSim::Fault::LostWriteAnswer);
        bool configuring = false;
        QString id;
        QVERIFY(manager->configRaid(configuring, id, 1, &v, 0, nullptr, 1));
        QFile blocks(sim().folder() + QStringLiteral("/configuration-blocks.txt"));
        QVERIFY(blocks.open(QIODevice::ReadOnly));
        QCOMPARE(blocks.readAll().count('\n'), 1);
        QCOMPARE(int(sim().raid(0, 0).valid), 1);
        QCOMPARE(int(sim().raid(0, 1).valid), 0);
    }

    // Three groups: RAID 0 on the first segments of disks 1 and 2, RAID 1 on disks 3 and 4, and a
    // JBOD on the second segments of disks 1 and 2. A removal names members by disk and segment; the
    // controller takes exactly the group they belong to and refuses a block naming a free segment or
    // members of two groups. A removed group's data is gone, the others' stays.
    void removalTakesExactlyTheNamedGroup_data()
    {
        // Ports and segments go together by position: { 0, 1 } with { 1, 1 } names the second
        // segments of disks 1 and 2.
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QList<int>>("segments");
        QTest::addColumn<QList<int>>("left"); ///< RAID slots still holding a group
        QTest::newRow("the second of three")
            << QList<int> { 2, 3 } << QList<int> { 0, 0 } << QList<int> { 0, 2 };
        QTest::newRow("the first of three")
            << QList<int> { 0, 1 } << QList<int> { 0, 0 } << QList<int> { 1, 2 };
        QTest::newRow("the one on second segments")
            << QList<int> { 0, 1 } << QList<int> { 1, 1 } << QList<int> { 0, 1 };
        // Disk 4 alone identifies the mirror in slot 1, and the whole group goes.
        QTest::newRow("one member named") << QList<int> { 3 } << QList<int> { 0 } << QList<int> { 0, 2 };
        QTest::newRow("refused: members of two groups")
            << QList<int> { 1, 2 } << QList<int> { 0, 0 } << QList<int> { 0, 1, 2 };
        QTest::newRow("refused: a free segment")
            << QList<int> { 2, 3 } << QList<int> { 1, 1 } << QList<int> { 0, 1, 2 };
        QTest::newRow("refused: a segment index out of range")
            << QList<int> { 2, 3 } << QList<int> { 0, 2 } << QList<int> { 0, 1, 2 };
    }
    void removalTakesExactlyTheNamedGroup()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QList<int>, segments);
        QFETCH(QList<int>, left);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // Members are written as port, segment, start and size. On disks 1 and 2 the second
        // segment starts at 10000, where the first one ends.
        const auto group = [](unsigned char type, QVector<BridgeSim::RaidMember> members) {
            BridgeSim::Raid raid;
            raid.valid = 1;
            raid.type = type;
            raid.capacity = 20000;
            raid.members = members;
            return raid;
        };
        sim().setRaid(0, 0, group(RURIRER_RAIDTYPE_RAID0, { { 0, 0, 0, 10000 }, { 1, 0, 0, 10000 } }));
        sim().setRaid(0, 1, group(RURIRER_RAIDTYPE_RAID1, { { 2, 0, 0, 29000 }, { 3, 0, 0, 29000 } }));
        sim().setRaid(0, 2, group(RURIRER_RAIDTYPE_JBOD, { { 0, 1, 10000, 19000 }, { 1, 1, 10000, 19000 } }));
        // A marker in each group's share of a disk: disk 1 holds groups 0 and 2, disk 3 group 1.
        struct Marker
        {
            int slot;
            int port;
            qint64 at;
        };
        // Disk 1 is marked twice because two groups share it: near its start for slot 0 and at 40
        // << 20 = 41943040 bytes for slot 2.
        const QList<Marker> markers { { 0, 0, 2 << 20 }, { 2, 0, 40 << 20 }, { 1, 2, 2 << 20 } };
        for (const Marker &marker : markers) {
            QFile image(sim().imagePath(0, marker.port));
            QVERIFY(image.open(QIODevice::ReadWrite) && image.seek(marker.at));
            // Slot numbers have one digit, so each marker is 7 bytes, the length read back below.
            QCOMPARE(image.write(QByteArray("group %1").replace("%1", QByteArray::number(marker.slot))), 7);
        }

        // The type and size are the same in every row although the three groups differ in both;
        // only ports and segments choose the group.
        _RAID_VOLUME v = volume(RURIRER_RAIDTYPE_RAID0, ports, 10000);
        for (int i = 0; i < segments.size(); ++i)
            v.diskOffsetFlags[i] = std::uint8_t(segments.at(i));
        bool configuring = false;
        QString id;
        // True is expected for the refused rows as well, so a refusal shows only in the slots read
        // below.
        QVERIFY(manager->configRaid(configuring, id, 1, &v, 0, nullptr, 2));

        QList<int> valid;
        for (int slot = 0; slot < 5; ++slot) {
            if (sim().raid(0, slot).valid)
                valid << slot;
        }
        QCOMPARE(valid, left);
        for (const Marker &marker : markers) {
            QFile image(sim().imagePath(0, marker.port));
            QVERIFY(image.open(QIODevice::ReadOnly) && image.seek(marker.at));
            const bool kept = image.read(7) == QByteArray("group ") + QByteArray::number(marker.slot);
            // Checked both ways: the marker of a remaining group must be intact and that of a
            // removed group must be gone.
            QVERIFY2(kept == left.contains(marker.slot),
                     qPrintable(QStringLiteral("group %1").arg(marker.slot)));
        }
        // The disks say which groups they are in.
        QCOMPARE(int(sim().disk(0, 2).state), left.contains(1) ? 2 : 1);
        // Disk 1 is in the groups of slots 0 and 2 and stays a member while either is left, which
        // holds in all the rows.
        QCOMPARE(int(sim().disk(0, 0).state), left.contains(0) || left.contains(2) ? 2 : 1);
    }

    void raidPercentage()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        BridgeSim::Raid raid;
        raid.valid = 1;
        raid.type = 1;
        raid.capacity = 1000;
        raid.status = 2;
        raid.progress = 250;
        raid.members = { { 0, 0, 0, 500 }, { 1, 0, 0, 500 }, { 2, 0, 0, 500 }, { 3, 0, 0, 500 } };
        sim().setRaid(0, 0, raid);
        // The progress of 250 is half of 500, the size of a member here; against the group's
        // capacity of 1000 it would be 25.
        QCOMPARE(manager->getRaidPercentage(0), 50);
        sim().setFault(0, BridgeSim::Fault::BadStatus);
        QCOMPARE(manager->getRaidPercentage(0), 50); // the last value, kept per enclosure and slot
        // Slot 1 has had no value yet, so there is none to fall back on and the result is 0.
        QCOMPARE(manager->getRaidPercentage(1), 0);
    }

    // An eject counts only after four questions in a row are answered with yes; the first no ends
    // the asking.
    void ejectAsksFourTimes()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        bool all = false;
        // Drops the requests made by the discovery, so the count checked below is that of the
        // eject question alone.
        sim().resetCounters();
        // An idle enclosure does not ask; its pressed eject button does.
        QVERIFY(!manager->ejectDevice(false, all));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("ejectquestions")), 1L);
        // Asked every second: the question costs the service nothing.
        QCOMPARE(sim().requestCount(), quint64(0));
        // Answer 0 stands for a pressed button. The question counter is set back too, as it runs
        // on across calls.
        setChip(sim().chipFolder(0),
                { { QStringLiteral("ejectanswer"), QStringLiteral("0") },
                  { QStringLiteral("ejectquestions"), QStringLiteral("0") } });
        QVERIFY(manager->ejectDevice(false, all));
        QVERIFY(all);
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("ejectquestions")), 4L);
        setChip(sim().chipFolder(0),
                { { QStringLiteral("ejectanswer"), QStringLiteral("1") },
                  { QStringLiteral("ejectquestions"), QStringLiteral("0") } });
        QVERIFY(!manager->ejectDevice(false, all));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("ejectquestions")), 1L);
    }

    void serialNumberByLocation()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The discovery has filled slot 0 with the bridge's location, which is the key for both
        // serial number calls.
        const QByteArray location = JMBridgeState::g_slots[0].locationText.toLatin1();
        char serial[64] = {};
        QVERIFY(JMRuriRerMan::getSerialNumber(location.constData(), serial));
        // The emulated serial is the device id in upper-case hex, cut to 30 digits. That is the
        // first 15 characters of the id, where a K becomes 4B.
        QCOMPARE(QByteArray(serial), sim().deviceId(0).toLatin1().toHex().toUpper().left(30));
        QVERIFY(JMRuriRerMan::setSerialNumber(location.constData(), "00ab12"));
        // Without clearing, a read that left the buffer alone could still show the old text.
        std::memset(serial, 0, sizeof serial);
        QVERIFY(JMRuriRerMan::getSerialNumber(location.constData(), serial));
        QCOMPARE(QByteArray(serial), QByteArray("00AB12"));
        // G is not a hex digit, so the whole text is refused.
        QVERIFY(!JMRuriRerMan::setSerialNumber(location.constData(), "00G1"));
        // No bridge at that location: nothing read, and that is reported.
        QVERIFY(!JMRuriRerMan::getSerialNumber("12345", serial));
    }

    void firmwareInfoFromBothChips()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        QVERIFY(manager->updateFirmwareInfo());
        // Shared state rather than a copy: updateFirmwareInfo() has to run first to fill this
        // record.
        const _JM_FIRMWARE_INFO &f = JMBridgeState::g_JMControllers[0].firmware;
        QCOMPARE(int(f.versionWord), 0x0110);
        QCOMPARE(int(f.chipVersion), 0x93);
        QCOMPARE(JMRecords::componentVersion(f, FW_FILE_JMS576), QStringLiteral("1.02.03.04"));
        // 0 means that the two versions are equal.
        QCOMPARE(manager->compareFWVersion(QStringLiteral("1.02.03.04"), FW_FILE_JMS576), 0);
    }

    void chipTypes_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("rev");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("type");
        // The rows for chip 580 belong together: at revision 2 the bit 0x10 decides between two
        // types, while at revision 1 the type stays JMS580 even with the bit set.
        QTest::newRow("580 rev 1, bit set") << 580 << 1 << 0 << 0x10 << int(JM_CHIP_JMS580);
        QTest::newRow("580 rev 2, new bonding") << 580 << 2 << 0 << 0x10 << int(JM_CHIP_JMS576B);
        QTest::newRow("580 rev 2") << 580 << 2 << 0 << 0 << int(JM_CHIP_JMS580B);
        QTest::newRow("576 bank 1 rev 1") << 576 << 1 << 1 << 0 << int(JM_CHIP_JMS576);
        QTest::newRow("576 bank 1 rev 2") << 576 << 2 << 1 << 0 << int(JM_CHIP_JMS576_REV2);
        QTest::newRow("579") << 579 << 1 << 0 << 0 << int(JM_CHIP_JMS579);
        QTest::newRow("583") << 583 << 1 << 0 << 0 << int(JM_CHIP_JMS583);
        QTest::newRow("567") << 567 << 1 << 0 << 0 << int(JM_CHIP_OTHER);
    }

    void chipTypes()
    {
        QFETCH(int, chip);
        QFETCH(int, rev);
        QFETCH(int, bank);
        QFETCH(int, reg);
        QFETCH(int, type);
        sim().addEnclosure({});
        // Written before the handle is taken, so the library meets the chip already in the row's
        // state.
        setChip(sim().chipFolder(0),
                { { QStringLiteral("chip"), QString::number(chip) },
                  { QStringLiteral("rev"), QString::number(rev) },
                  { QStringLiteral("bank"), QString::number(bank) },
                  { QStringLiteral("reg702b"), QString::number(reg) } });
        const uint32_t h = handle();
        QVERIFY(h != 0);
        QCOMPARE(GetChipType(h), type);
    }

    void buffersRetry()
    {
        sim().addEnclosure({});
        const uint32_t h = handle();
        QVERIFY(h != 0);
        // 100 failures are more than the library has attempts, so it must give up by itself: after
        // 31, the first one and 30 retries.
        setChip(sim().chipFolder(0), { { QStringLiteral("writebufferfails"), QStringLiteral("100") } });
        uint8_t data[16] = {};
        QVERIFY(!JM_WriteBuffer(h, 0, 2, data, 0, sizeof data));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("writebufferattempts")), 31L);
        // Three answers of not ready are followed by a good one, so the fourth attempt succeeds.
        setChip(sim().chipFolder(0), { { QStringLiteral("notready"), QStringLiteral("3") } });
        QVERIFY(JM_ReadBuffer(h, 2, 0, 0, data, 4));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("readbufferattempts")), 4L);
        // Any other failure is not repeated.
        setChip(sim().chipFolder(0),
                { { QStringLiteral("failop"), QString::number(0x3C) },
                  { QStringLiteral("readbufferattempts"), QStringLiteral("0") } });
        // 0x3C is the SCSI opcode of READ BUFFER, so the failure set above hits exactly this
        // command.
        QVERIFY(!JM_ReadBuffer(h, 2, 0, 0, data, 4));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("readbufferattempts")), 0L);
    }

    // A missing firmware loader is reported through the last argument, and the call still succeeds
    // and delivers a version.
    void loaderNeeded()
    {
        sim().addEnclosure({});
        setChip(sim().chipFolder(0),
                { { QStringLiteral("chip"), QStringLiteral("576") },
                  { QStringLiteral("rev"), QStringLiteral("2") },
                  { QStringLiteral("bank"), QStringLiteral("255") } });
        const uint32_t h = handle();
        uint8_t version[4] = {};
        // Starts at 0, so the 1 expected below can only come from the call.
        int needed = 0;
        QVERIFY(JMS5xxGetFWVer(h, version, 4, &needed));
        QCOMPARE(needed, 1);
        QCOMPARE(int(version[0]), 1);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT members to be defined.
HALVDESK_TEST_MAIN(TestBridgeConfig)
#include "tst_bridge_config.moc"
