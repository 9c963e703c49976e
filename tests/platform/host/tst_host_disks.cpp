/*
 * Checks how host block devices are named, numbered and described, first on plain strings and then
 * against a host tree that a HostFixture builds. The string tests cover disk numbering, mount
 * table lines, escape decoding and identifier conversion and need no fixture. The others fill a
 * fixture with disks, labels, udev records and mounts, call the lookups, and compare the answers,
 * mostly after turning them into short text. Two settings reach beyond a single test: the usage
 * probe in MountTable and the instance held by RuriRerUtilsServices. Whoever sets one has to take
 * it back before the test ends, or a later test would see it.
 */
#include "DiskNumbering.h"
#include "HostDiskVolumes.h"
#include "HostFixture.h"
#include "HostUtilsServices.h"
#include "MountTable.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "TestMain.h"

#include <QStorageInfo>

#include <cstring>

using namespace HostPlatform;
using halvdesk::test::HostFixture;

namespace {

// Fixed used-space figures per mount point: the fixture lives on a real disk whose
// usage moves while other tests write, so statvfs is replaced for these tests.
quint64 usedOf(const QString &mountPoint)
{
    // The result lies between 1000000 and 1999999, so a mounted volume can't be mistaken for one
    // with nothing used. The same mount point gives the same figure throughout a run, which lets a
    // test compute its expected value by calling this function itself.
    return 1000000ull + quint64(qHash(mountPoint)) % 1000000ull;
}

// Holds the fixed probe for as long as the object lives. A failing QCOMPARE returns from the test
// at once, so the reset sits in the destructor, where an early return can't skip it. Declare it
// ahead of the lookup that reads the usage.
struct FixedUsage
{
    FixedUsage() { MountTable::setUsageProbe(usedOf); }
    ~FixedUsage() { MountTable::setUsageProbe({}); }
};

/// SCSI disk @p name with device number 8:@p minor and @p partitions partitions (8:minor+1, ...).
HostFixture::Disk scsiDisk(const QString &name, int minor, const QString &vendor, const QString &model,
                           const QString &address, int partitions = 0)
{
    // With name "sdb", minor 16 and two partitions this gives sdb at 8:16, sdb1 at 8:17 and sdb2
    // at 8:18. The number is put straight after the name, so the helper suits names that end in a
    // letter. The empty fifth field means the disk hangs on no USB device of the fixture.
    HostFixture::Disk disk { name, QStringLiteral("8:%1").arg(minor), vendor, model, {}, address, {} };
    for (int i = 1; i <= partitions; ++i)
        disk.partitions.append({ name + QString::number(i), QStringLiteral("8:%1").arg(minor + i) });
    return disk;
}

// Turns each volume into "bsdName|volumeName|mountPath|volumeType" so that a failing comparison
// prints readable text. An unknown field stays empty but keeps its bar, as in "disk1s1|One||". The
// four values go into one arg() call, so a percent sign inside a label isn't taken for a
// placeholder.
QStringList describe(const QList<MacVolumeInfo> &volumes)
{
    QStringList out;
    for (const MacVolumeInfo &v : volumes)
        out << QStringLiteral("%1|%2|%3|%4").arg(v.bsdName, v.volumeName, v.mountPath, v.volumeType);
    return out;
}

} // namespace

// Qt Test runs the private slots and calls a slot once for every row of the slot that has the same
// name with _data added. The class has no fields: a test keeps its fixture in a local variable, so
// each row starts from a new host tree and the order of the slots doesn't matter.
class TestHostDisks : public QObject
{
    Q_OBJECT

private slots:
    void numberingRoundTrip_data();
    void numberingRoundTrip();
    void numberingRejectsForeignNames();
    void belongsTo_data();
    void belongsTo();
    void mountInfoLines_data();
    void mountInfoLines();
    void escapesDecode_data();
    void escapesDecode();
    void volumesOfDiskOneLeaveDiskTenAlone();
    void volumesHideEfiAndFollowStackedDevices();
    void diskInformation_data();
    void diskInformation();
    void stackedDiskAddsItsUsedBytes();
    void bridgeDisksMapToTheirDevices();
    void diskAndVolumeLookups_data();
    void diskAndVolumeLookups();
    void controllerEnclosureDisks();
    void transferNGUIDtoUUID_data();
    void transferNGUIDtoUUID();
    void enclosureVolumeIdsFindTheirHostDisks_data();
    void enclosureVolumeIdsFindTheirHostDisks();
};

void TestHostDisks::numberingRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // The letters after "sd" count in base 26 without a zero: a is 1 and z is 26, so aa is 1 * 26
    // + 1 = 27 and zz is 26 * 26 + 26 = 702. The rows around 26 and 27 guard the step from one
    // letter to two.
    QTest::newRow("sda") << "sda" << 1;
    QTest::newRow("sdb") << "sdb" << 2;
    QTest::newRow("sdj") << "sdj" << 10;
    QTest::newRow("sdz") << "sdz" << 26;
    QTest::newRow("sdaa") << "sdaa" << 27;
    QTest::newRow("sdzz") << "sdzz" << 702;
    // Each other family of names has a range of its own that starts at a whole million. Here
    // counting starts at 0, so vda is 1000000 itself, while sda is 1.
    QTest::newRow("vda") << "vda" << 1000000;
    // An NVMe number holds two parts: 2000000 plus a thousand for each controller number plus the
    // namespace. For nvme12n3 that is 2000000 + 12 * 1000 + 3 = 2012003.
    QTest::newRow("nvme0n1") << "nvme0n1" << 2000001;
    QTest::newRow("nvme12n3") << "nvme12n3" << 2012003;
    // From here on the number in the name is added to the start of the range, so md127 becomes
    // 5000000 + 127.
    QTest::newRow("mmcblk0") << "mmcblk0" << 3000000;
    QTest::newRow("dm-4") << "dm-4" << 4000004;
    QTest::newRow("md127") << "md127" << 5000127;
    QTest::newRow("loop7") << "loop7" << 6000007;
}

// Checks both directions for one name, then the way through the BSD name. Callers pass disks
// around as numbers or as "diskN" text, so a loss in either form would lead a lookup to another
// device.
void TestHostDisks::numberingRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(DiskNumbering::numberOf(name), number);
    QCOMPARE(DiskNumbering::deviceName(number), name);
    QCOMPARE(DiskNumbering::deviceNameOfBsdName(DiskNumbering::bsdName(number)), name);
}

void TestHostDisks::numberingRejectsForeignNames()
{
    // The names fail for different reasons: sda1 and nvme0n1p1 are partitions, sr0 and zram0
    // belong to families without a range, and sd, nvme0 and dm- lack a part. md01 would come back
    // as md1 and break the round trip, and sdA has a capital where a small letter is needed. The
    // name is also passed as the message, so a failure tells which one it was.
    for (const char *name : { "sda1", "nvme0n1p1", "sr0", "zram0", "sd", "nvme0", "dm-", "md01", "", "sdA" })
        QVERIFY2(DiskNumbering::numberOf(QString::fromLatin1(name)) == -1, name);
    // 0 is reserved for the system disk; a namespace number of 0 does not exist.
    QVERIFY(DiskNumbering::deviceName(0).isEmpty());
    // 2000000 lies inside the NVMe range but splits into controller 0 and namespace 0, so being in
    // the range isn't enough for a number to have a name.
    QVERIFY(DiskNumbering::deviceName(2000000).isEmpty());
    // A partition number follows directly after a letter, but a name that ends in a digit needs a
    // "p" between. Without it, partition 2 of nvme0n1 would read as nvme0n12, which is namespace
    // 12.
    QCOMPARE(DiskNumbering::partitionDeviceName(QStringLiteral("sdb"), 2), QStringLiteral("sdb2"));
    QCOMPARE(DiskNumbering::partitionDeviceName(QStringLiteral("nvme0n1"), 2), QStringLiteral("nvme0n1p2"));
    // The disk part and the partition part are converted separately: 3 is the third letter, giving
    // sdc, and s2 becomes the partition number 2.
    QCOMPARE(DiskNumbering::deviceNameOfBsdName(QStringLiteral("disk3s2")), QStringLiteral("sdc2"));
}

// A name belongs to a prefix if the two are equal, or if the name goes on with "s" and a partition
// number. The rows hold what a plain comparison of the beginnings would let through.
void TestHostDisks::belongsTo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("belongs");
    QTest::newRow("itself") << "disk1"
                            << "disk1" << true;
    QTest::newRow("its partition") << "disk1s2"
                                   << "disk1" << true;
    // "disk10" begins with "disk1", yet it is a different disk; what follows the prefix has to be
    // "s", not another digit.
    QTest::newRow("disk10") << "disk10"
                            << "disk1" << false;
    QTest::newRow("disk19 partition") << "disk19s1"
                                      << "disk1" << false;
    QTest::newRow("disk1s1 vs partition prefix") << "disk1s1"
                                                 << "disk1s1" << true;
    // The same trap one level down: partition 12 begins with the text of partition 1.
    QTest::newRow("disk1s12 vs disk1s1") << "disk1s12"
                                         << "disk1s1" << false;
    // The relation runs one way. A partition belongs to its disk, but the disk doesn't belong to
    // its partition.
    QTest::newRow("whole vs partition prefix") << "disk1"
                                               << "disk1s1" << false;
    QTest::newRow("leading zero") << "disk01"
                                  << "disk1" << false;
    QTest::newRow("trailing text") << "disk1x"
                                   << "disk1" << false;
    // An "s" without a number after it names no partition, so the name is refused rather than
    // treated as the disk.
    QTest::newRow("empty suffix") << "disk1s"
                                  << "disk1" << false;
}

void TestHostDisks::belongsTo()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(bool, belongs);
    QCOMPARE(DiskNumbering::belongsTo(name, prefix), belongs);
}

void TestHostDisks::mountInfoLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("entry"); // dev number, mount point, type, source; empty: skipped

    // The number of optional fields before the lone "-" varies from none, as here, to several, as
    // in the next row. Type and source therefore have to be found by going from the separator, not
    // by counting from the start of the line.
    QTest::newRow("no optional field") << QByteArray("36 35 8:17 / /mnt/a rw - ext4 /dev/sdb1 rw")
                                       << QStringList { "8:17", "/mnt/a", "ext4", "/dev/sdb1" };
    QTest::newRow("several optional fields")
        << QByteArray("36 35 8:17 / /mnt/a rw,noatime shared:1 master:2 - vfat /dev/sdb1 rw")
        << QStringList { "8:17", "/mnt/a", "vfat", "/dev/sdb1" };
    // Spaces separate the fields, so a space inside a path is written as \040. The line has to be
    // split first and decoded afterwards; the other way round, "My Disk" would break into two
    // fields.
    QTest::newRow("escaped space, tab and backslash")
        << QByteArray("36 35 8:18 / /media/My\\040Disk\\011x\\134y rw - exfat /dev/sdb2 rw")
        << QStringList { "8:18", "/media/My Disk\tx\\y", "exfat", "/dev/sdb2" };
    // Bytes above ASCII stand unescaped in the line, next to an escaped space. Decoding the
    // escapes must leave the UTF-8 sequence whole.
    QTest::newRow("UTF-8 mount point, written raw")
        << QByteArray("36 35 8:18 / /media/Daten\\040ä rw - ext4 /dev/sdb2 rw")
        << QStringList { "8:18", QString::fromUtf8("/media/Daten \u00e4"), "ext4", "/dev/sdb2" };
    QTest::newRow("no separator") << QByteArray("36 35 8:17 / /mnt/a rw ext4 /dev/sdb1 rw") << QStringList();
    // The type is there but the source is missing, and such a line gives no entry at all rather
    // than one with an empty source.
    QTest::newRow("nothing after the separator")
        << QByteArray("36 35 8:17 / /mnt/a rw - ext4") << QStringList();
    // Four fields stand before the separator, so the line has neither a mount point nor options.
    // Taking the fifth field blindly would make "-" the mount point.
    QTest::newRow("too few fields") << QByteArray("36 35 8:17 / - ext4 /dev/sdb1") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestHostDisks::mountInfoLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, entry);
    // A good line after a bad one is still read.
    const QList<MountEntry> entries
        = MountTable::parse(line + "\n40 35 8:33 / /mnt/c rw - xfs /dev/sdc1 rw\n");
    // The appended /mnt/c line always counts, so a row whose line is skipped leaves one entry and
    // a row whose line is read leaves two. For the empty row the text starts with a line break,
    // which makes its first line empty.
    QCOMPARE(entries.size(), entry.isEmpty() ? 1 : 2);
    QCOMPARE(entries.last().mountPoint, QStringLiteral("/mnt/c"));
    // With the row's line skipped, first() would be the appended entry, so there is nothing left
    // to compare.
    if (entry.isEmpty())
        return;
    const MountEntry &e = entries.first();
    QCOMPARE((QStringList { e.devNumber, e.mountPoint, e.fsType, e.source }), entry);
}

// Each decoder knows one form of escape and must leave the other untouched, and an escape that is
// cut short or has a bad digit stays in the text as it is. The rows cover both sides for octal and
// for hex.
void TestHostDisks::escapesDecode_data()
{
    QTest::addColumn<bool>("hex"); // udev's "\xHH" rather than the mount table's "\OOO"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("octal space") << false << "My\\040Disk"
                                 << "My Disk";
    // The last digit is also the last character, so this row catches a length check that is off by
    // one.
    QTest::newRow("octal at the very end") << false << "a\\134"
                                           << "a\\";
    QTest::newRow("octal cut short") << false << "a\\04"
                                     << "a\\04";
    // 8 is no octal digit. The sequence must not be read as the two digits 04 followed by "8b"; it
    // stays as a whole.
    QTest::newRow("octal with a non-octal digit") << false << "a\\048b"
                                                  << "a\\048b";
    QTest::newRow("octal ignores hex form") << false << "a\\x20"
                                            << "a\\x20";
    QTest::newRow("hex space") << true << "My\\x20Data"
                               << "My Data";
    QTest::newRow("hex upper case at the end") << true << "a\\x2F"
                                               << "a/";
    QTest::newRow("hex cut short") << true << "a\\x2"
                                   << "a\\x2";
    QTest::newRow("hex with a non-hex digit") << true << "a\\x2gb"
                                              << "a\\x2gb";
    QTest::newRow("hex ignores octal form") << true << "a\\040"
                                            << "a\\040";
    // The two bytes c3 and a4 form one character in UTF-8. A decoder that turned each escape into
    // a character of its own would give two, so the bytes have to be gathered before they are read
    // as text.
    QTest::newRow("hex UTF-8 bytes") << true << "\\xc3\\xa4" << QStringLiteral("\u00e4");
}

void TestHostDisks::escapesDecode()
{
    QFETCH(bool, hex);
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(hex ? MountTable::decodeHexEscapes(text) : MountTable::decodeOctalEscapes(text), decoded);
}

// sda is disk 1 and sdj is disk 10, so the BSD name of one begins with the name of the other. Each
// disk has one labelled partition, and asking for disk 1 must not bring up "Ten". Nothing is
// mounted and no udev record gives a type, so the last two fields of the expected text are empty.
void TestHostDisks::volumesOfDiskOneLeaveDiskTenAlone()
{
    HostFixture fx;
    fx.addDisk({ QStringLiteral("sda"),
                 QStringLiteral("8:0"),
                 QStringLiteral("ATA"),
                 QStringLiteral("Disk A"),
                 {},
                 QStringLiteral("0:0:0:0"),
                 { { QStringLiteral("sda1"), QStringLiteral("8:1") } } });
    fx.addDisk({ QStringLiteral("sdj"),
                 QStringLiteral("8:144"),
                 QStringLiteral("ATA"),
                 QStringLiteral("Disk J"),
                 {},
                 QStringLiteral("9:0:0:0"),
                 { { QStringLiteral("sdj1"), QStringLiteral("8:145") } } });
    fx.addLabel(QStringLiteral("One"), QStringLiteral("sda1"));
    fx.addLabel(QStringLiteral("Ten"), QStringLiteral("sdj1"));

    QCOMPARE(describe(RuriRerUtilsMac::controllerVolumeInfos(1)),
             QStringList { QStringLiteral("disk1s1|One||") });
    QCOMPARE(describe(RuriRerUtilsMac::controllerVolumeInfos(10)),
             QStringList { QStringLiteral("disk10s1|Ten||") });
    QCOMPARE(RuriRerUtilsMac::getVolumeName(QStringLiteral("disk10s1")), QStringLiteral("Ten"));
    // Disk 1 has a single partition, so the name of a second one is empty and not that of its
    // neighbour.
    QVERIFY(RuriRerUtilsMac::getVolumeName(QStringLiteral("disk1s2")).isEmpty());
}

// One disk holds three kinds of partition: a hidden EFI one, an ordinary volume with a space in
// its label, and an encrypted one that carries a mapped device. The test follows what of these
// reaches the list and under which name.
void TestHostDisks::volumesHideEfiAndFollowStackedDevices()
{
    HostFixture fx;
    fx.addDisk({ QStringLiteral("sdb"),
                 QStringLiteral("8:16"),
                 QStringLiteral("ZELK"),
                 QStringLiteral("KV-73 DISK00"),
                 {},
                 QStringLiteral("6:0:0:0"),
                 { { QStringLiteral("sdb1"), QStringLiteral("8:17") },
                   { QStringLiteral("sdb2"), QStringLiteral("8:18") },
                   { QStringLiteral("sdb3"), QStringLiteral("8:19") } } });
    // dm-0 sits on sdb3, not on the disk itself, so the lookup has to ask the partitions for their
    // holders too.
    fx.addHolder(QStringLiteral("sdb3"), QStringLiteral("dm-0"), QStringLiteral("253:0"));
    fx.addLabel(QStringLiteral("EFI"), QStringLiteral("sdb1"));
    fx.addLabel(QStringLiteral("My Data"), QStringLiteral("sdb2"));
    fx.setUdev(QStringLiteral("8:18"),
               "E:ID_FS_USAGE=filesystem\nE:ID_FS_TYPE=exfat\nE:ID_FS_LABEL_ENC=My\\x20Data\n");
    // An encrypted partition holds no file system that could be shown, so sdb3 doesn't appear in
    // the list. What appears instead is dm-0 above it.
    fx.setUdev(QStringLiteral("8:19"), "E:ID_FS_USAGE=crypto\nE:ID_FS_TYPE=crypto_LUKS\n");
    // dm-0 has a type but no label. The expected name "vault" is the last folder of its mount
    // point, /media/user/vault.
    fx.setUdev(QStringLiteral("253:0"), "E:ID_FS_USAGE=filesystem\nE:ID_FS_TYPE=ext4\n");
    fx.setMounts({ { QStringLiteral("sdb2"), QStringLiteral("8:18"), QStringLiteral("/media/user/My Data"),
                     QStringLiteral("exfat") },
                   { QStringLiteral("dm-0"), QStringLiteral("253:0"), QStringLiteral("/media/user/vault"),
                     QStringLiteral("ext4") } });

    // The BSD name is worked out by DiskNumbering instead of being spelled here, so this test
    // doesn't depend on where the dm range starts. In the expected list the disk's own volumes
    // come before the stacked ones.
    const QString dm0 = DiskNumbering::bsdName(DiskNumbering::numberOf(QStringLiteral("dm-0")));
    QCOMPARE(describe(RuriRerUtilsMac::controllerVolumeInfos(2)),
             (QStringList { QStringLiteral("disk2s2|My Data|/media/user/My Data|exfat"),
                            dm0 + QStringLiteral("|vault|/media/user/vault|ext4") }));
    // A partition names only itself and what is stacked on it.
    QCOMPARE(describe(RuriRerUtilsMac::volumeInfos(QStringLiteral("disk2s3"))),
             QStringList { dm0 + QStringLiteral("|vault|/media/user/vault|ext4") });
    QCOMPARE(RuriRerUtilsMac::getMountPoint(QStringLiteral("disk2s2")),
             QStringLiteral("/media/user/My Data"));
}

// State 0 stands for a disk without partitions, 2 for partitions of which none counts as a volume,
// and 1 for at least one that does.
void TestHostDisks::diskInformation_data()
{
    QTest::addColumn<QStringList>("labels"); // one per partition, "" for none
    QTest::addColumn<bool>("mountFirst");
    QTest::addColumn<int>("state");

    QTest::newRow("no partition") << QStringList() << false << 0;
    QTest::newRow("partition without volume") << QStringList { QString() } << false << 2;
    // The labels "EFI" and "Boot OS X" don't count as volumes, so such a disk gives the same state
    // as one with a bare partition. A data partition beside them, as two rows below, turns the
    // state to 1.
    QTest::newRow("only EFI") << QStringList { QStringLiteral("EFI") } << false << 2;
    QTest::newRow("only Boot OS X") << QStringList { QStringLiteral("Boot OS X") } << false << 2;
    QTest::newRow("EFI and data") << QStringList { QStringLiteral("EFI"), QStringLiteral("Data") } << false
                                  << 1;
    // A mount is enough: the partition has no label, yet it counts as a volume because it is
    // mounted.
    QTest::newRow("mounted, unlabelled") << QStringList { QString() } << true << 1;
}

void TestHostDisks::diskInformation()
{
    FixedUsage usage;
    QFETCH(QStringList, labels);
    QFETCH(bool, mountFirst);
    QFETCH(int, state);

    HostFixture fx;
    HostFixture::Disk disk { QStringLiteral("sdc"),
                             QStringLiteral("8:32"),
                             QStringLiteral("ZELK"),
                             QStringLiteral("KV-71 DISK01"),
                             {},
                             QStringLiteral("6:0:0:1"),
                             {} };
    // Partition names count from 1 and their device numbers from 8:33, right after the disk's
    // 8:32. Two labels give sdc1 at 8:33 and sdc2 at 8:34.
    for (int i = 0; i < labels.size(); ++i)
        disk.partitions.append({ QStringLiteral("sdc%1").arg(i + 1), QStringLiteral("8:%1").arg(33 + i) });
    fx.addDisk(disk);
    for (int i = 0; i < labels.size(); ++i) {
        // An empty label stands for a partition that exists but gets no label entry, which is not
        // the same as a label with empty text.
        if (!labels.at(i).isEmpty())
            fx.addLabel(labels.at(i), QStringLiteral("sdc%1").arg(i + 1));
    }
    // Only a mounted volume adds to the used bytes, so every row without a mount expects 0,
    // whatever its labels are.
    quint64 expectedUsed = 0;
    if (mountFirst) {
        fx.setMounts({ { QStringLiteral("sdc1"), QStringLiteral("8:33"), QStringLiteral("/mnt/c1"),
                         QStringLiteral("ext4") } });
        expectedUsed = usedOf(QStringLiteral("/mnt/c1"));
    }

    // Neither start value is an answer that a row expects. A lookup that left one of its outputs
    // unwritten would fail here instead of passing by luck.
    int gotState = -1;
    unsigned long long used = 12345;
    RuriRerUtilsMac::getDiskInformation(3, gotState, used);
    QCOMPARE(gotState, state);
    QCOMPARE(quint64(used), expectedUsed);
}

// The used bytes of a disk include those of devices stacked on its partitions. Here sdb2 carries
// dm-1, and both /boot/efi and /srv/data are mounted.
void TestHostDisks::stackedDiskAddsItsUsedBytes()
{
    FixedUsage usage;
    HostFixture fx;
    fx.addDisk({ QStringLiteral("sdb"),
                 QStringLiteral("8:16"),
                 QStringLiteral("ZELK"),
                 QStringLiteral("KV-73 DISK00"),
                 {},
                 QStringLiteral("6:0:0:0"),
                 { { QStringLiteral("sdb1"), QStringLiteral("8:17") },
                   { QStringLiteral("sdb2"), QStringLiteral("8:18") } } });
    fx.addHolder(QStringLiteral("sdb2"), QStringLiteral("dm-1"), QStringLiteral("253:1"));
    fx.addLabel(QStringLiteral("EFI"), QStringLiteral("sdb1"));
    fx.setMounts({ { QStringLiteral("sdb1"), QStringLiteral("8:17"), QStringLiteral("/boot/efi"),
                     QStringLiteral("vfat") },
                   { QStringLiteral("dm-1"), QStringLiteral("253:1"), QStringLiteral("/srv/data"),
                     QStringLiteral("xfs") } });

    int state = -1;
    unsigned long long used = 0;
    RuriRerUtilsMac::getDiskInformation(2, state, used);
    // Only EFI on the disk itself, but a stacked device makes it a formatted disk.
    QCOMPARE(state, 1);
    // The EFI partition is left out when the state is decided, but its used bytes are part of the
    // sum.
    QCOMPARE(quint64(used), usedOf(QStringLiteral("/boot/efi")) + usedOf(QStringLiteral("/srv/data")));

    // A disk that does not exist: nothing.
    RuriRerUtilsMac::getDiskInformation(9, state, used);
    // Both variables still hold the answer for disk 2 at this point, so the zeros show that a
    // missing disk overwrites them.
    QCOMPARE(state, 0);
    QCOMPARE(used, 0ULL);
}

void TestHostDisks::bridgeDisksMapToTheirDevices()
{
    HostFixture fx;
    fx.addDisk(scsiDisk(QStringLiteral("sda"), 0, QStringLiteral("ATA"), QStringLiteral("Samsung SSD"),
                        QStringLiteral("0:0:0:0"), 1));
    fx.addDisk(scsiDisk(QStringLiteral("sdb"), 16, QStringLiteral("ZELK"), QStringLiteral("KV-73R DISK00"),
                        QStringLiteral("6:0:0:0"), 2));
    // The model has the right form but the vendor is in small letters. The comparison minds the
    // case, so disk 3 is missing from the expected keys.
    fx.addDisk(scsiDisk(QStringLiteral("sdc"), 32, QStringLiteral("zelk"), QStringLiteral("KV-71 DISK00"),
                        QStringLiteral("7:0:0:0")));
    fx.addDisk(scsiDisk(QStringLiteral("sdd"), 48, QStringLiteral("ZELK"), QStringLiteral("KV-71 DISK01"),
                        QStringLiteral("7:0:0:1")));

    // The map goes from disk number to the names of the disk and its partitions, the disk first.
    // sda falls out by its vendor and sdc by its spelling, which leaves 2 and 4; a disk without
    // partitions has a list of one.
    const QMap<int, QStringList> map = RuriRerUtilsMac::getJMDisks();
    QCOMPARE(map.keys(), (QList<int> { 2, 4 }));
    QCOMPARE(map.value(2),
             (QStringList { QStringLiteral("sdb"), QStringLiteral("sdb1"), QStringLiteral("sdb2") }));
    QCOMPARE(map.value(4), QStringList { QStringLiteral("sdd") });
}

// The first word of a row names the lookup and the rest are its arguments; the answer is the
// result written as text. A new row needs no code unless it brings a new first word, which then
// needs a branch in diskAndVolumeLookups.
void TestHostDisks::diskAndVolumeLookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("answer");
    QTest::newRow("every disk") << "getRawDisks"
                                << "1:sda,sda1,sda2 2:sdb,sdb1,sdb2,sdb3 3:sdc";
    // Members' ports 7, 1, 3: slot 1 is disk 3, slot 3 is disk 2 (met first).
    QTest::newRow("first two members") << "getJMDiskNumber 2"
                                       << "3";
    // Going by the order of the members, port 1 would come before port 3 and give disk 3. The
    // expected 2 means that the host's disks are walked by number and the first one whose slot is
    // among the members is taken. Port 7 matches no disk.
    QTest::newRow("all three members") << "getJMDiskNumber 3"
                                       << "2";
    // The count limits how many members are looked at. With 0 none is, although the array has
    // three filled in.
    QTest::newRow("no member") << "getJMDiskNumber 0"
                               << "-1";
    QTest::newRow("slot 3") << "getJMDiskNumber port 3"
                            << "2";
    QTest::newRow("empty slot") << "getJMDiskNumber port 4"
                                << "-1";
    QTest::newRow("mounted volume") << "getMountPointVolumeName disk2s1"
                                    << "true /media/user/My Data|My Data";
    // A path below /dev is accepted as well as the bare name. The volume isn't mounted, so its
    // mount point is empty while name and type are known.
    QTest::newRow("volume by its node") << "getVolumeInformation /dev/disk2s2"
                                        << "true |Backup|ext4";
    // The partition exists but holds no file system: it is found, with three empty fields. The
    // next row has no device at all, and that is what gives false.
    QTest::newRow("no file system") << "getVolumeInformation disk2s3"
                                    << "true ||";
    QTest::newRow("no such device") << "getVolumeInformation disk9s1"
                                    << "false";
    // This lookup lists what is mounted, the EFI partition included. controllerVolumeNames,
    // further down, leaves that partition out for the same disk.
    QTest::newRow("mounted volumes") << "controllerMountVolumeName 1"
                                     << "EFI,root";
    // "EFI\nroot" has 3 + 1 + 4 = 8 characters, and the closing zero makes 9, so 9 is the smallest
    // size that fits. With 8 the call fails and leaves an empty string instead of a shortened
    // list.
    QTest::newRow("mounted volumes, room") << "controllerMountVolumeName 1 9"
                                           << "true EFI\nroot";
    QTest::newRow("mounted volumes, no room") << "controllerMountVolumeName 1 8"
                                              << "false ";
    QTest::newRow("no mounted volume") << "controllerMountVolumeName 3"
                                       << "";
    QTest::newRow("volumes but boot partitions") << "controllerVolumeNames 1"
                                                 << "true root";
    QTest::newRow("volumes, mounted or not") << "controllerVolumeNames 2"
                                             << "true My Data,Backup";
    QTest::newRow("no volume") << "controllerVolumeNames 3"
                               << "false";
    QTest::newRow("usage, no path") << "getVolumeCapacityUsage"
                                    << "0";
    QTest::newRow("usage, missing path") << "getVolumeCapacityUsage /no/such/folder"
                                         << "0";
    // The real figure depends on the disk the test runs on, so the test checks a range and writes
    // "in use" in its place.
    QTest::newRow("usage of the host root") << "getVolumeCapacityUsage /"
                                            << "in use";
}

// Builds the same host of three disks for every row and picks the call by the first word. sda has
// an EFI and a root partition, both mounted; sdb in slot 3 has a mounted, an unmounted and an
// encrypted one; sdc in slot 1 is bare.
void TestHostDisks::diskAndVolumeLookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, answer);

    HostFixture fx;
    fx.addDisk(scsiDisk(QStringLiteral("sda"), 0, QStringLiteral("ATA"), QStringLiteral("Samsung SSD"),
                        QStringLiteral("0:0:0:0"), 2));
    fx.addDisk(scsiDisk(QStringLiteral("sdb"), 16, QStringLiteral("ZELK"), QStringLiteral("KV-73 DISK03"),
                        QStringLiteral("6:0:0:0"), 3));
    fx.addDisk(scsiDisk(QStringLiteral("sdc"), 32, QStringLiteral("ZELK"), QStringLiteral("KV-71 DISK01"),
                        QStringLiteral("7:0:0:0")));
    // The EFI system partition is told by its type, not its name.
    fx.setUdev(QStringLiteral("8:1"),
               "E:ID_FS_USAGE=filesystem\nE:ID_FS_TYPE=vfat\nE:ID_FS_LABEL_ENC=EFI\n"
               "E:ID_PART_ENTRY_TYPE=C12A7328-F81F-11D2-BA4B-00A0C93EC93B\n");
    fx.addLabel(QStringLiteral("root"), QStringLiteral("sda2"));
    fx.addLabel(QStringLiteral("My Data"), QStringLiteral("sdb1"));
    fx.setUdev(QStringLiteral("8:18"),
               "E:ID_FS_USAGE=filesystem\nE:ID_FS_TYPE=ext4\nE:ID_FS_LABEL_ENC=Backup\n");
    fx.setUdev(QStringLiteral("8:19"), "E:ID_FS_USAGE=crypto\nE:ID_FS_TYPE=crypto_LUKS\n");
    fx.setMounts(
        { { QStringLiteral("sda1"), QStringLiteral("8:1"), QStringLiteral("/boot/efi"),
            QStringLiteral("vfat") },
          { QStringLiteral("sda2"), QStringLiteral("8:2"), QStringLiteral("/"), QStringLiteral("ext4") },
          { QStringLiteral("sdb1"), QStringLiteral("8:17"), QStringLiteral("/media/user/My Data"),
            QStringLiteral("exfat") } });

    QStringList words = lookup.split(QLatin1Char(' '));
    // Taking the first word out leaves the arguments alone in the list, so words.first() is the
    // first argument from here on, and the list may be empty.
    const QString name = words.takeFirst();
    QString got;
    if (name == QLatin1String("getRawDisks")) {
        QStringList disks;
        const QMap<int, QStringList> map = RuriRerUtilsMac::getRawDisks();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            disks << QStringLiteral("%1:%2").arg(it.key()).arg(it.value().join(QLatin1Char(',')));
        got = disks.join(QLatin1Char(' '));
    } else if (name == QLatin1String("getJMDiskNumber") && words.first() == QLatin1String("port")) {
        // This branch has to come before the plain one of the same name. There "port" would be
        // read as a count, and toInt() gives 0 for text that is no number.
        got = QString::number(RuriRerUtilsMac::getJMDiskNumber(words.at(1).toInt()));
    } else if (name == QLatin1String("getJMDiskNumber")) {
        // The array always has three members; the count passed with it decides how many of them
        // are valid.
        _RAID_MEMBER members[3] = {};
        members[0].port = 7;
        members[1].port = 1;
        members[2].port = 3;
        got = QString::number(
            RuriRerUtilsMac::getJMDiskNumber(static_cast<unsigned char>(words.first().toInt()), members));
    } else if (name == QLatin1String("getMountPointVolumeName")) {
        QString mountPoint, volumeName;
        const bool found = RuriRerUtilsMac::getMountPointVolumeName(words.first(), mountPoint, volumeName);
        got = QStringLiteral("%1 %2|%3").arg(QVariant(found).toString(), mountPoint, volumeName);
    } else if (name == QLatin1String("getVolumeInformation")) {
        QString mountPoint, volumeName, fileSystem;
        const bool found
            = RuriRerUtilsMac::getVolumeInformation(words.first(), mountPoint, volumeName, fileSystem);
        got = found ? QStringLiteral("true %1|%2|%3").arg(mountPoint, volumeName, fileSystem)
                    : QStringLiteral("false");
    } else if (name == QLatin1String("controllerMountVolumeName") && words.size() == 2) {
        char buffer[16];
        // The buffer is filled with 'x' and has no closing zero, so the lookup must write one
        // itself even when the names don't fit. With size 9 it may use places 0 to 8, and place 9
        // must still be 'x'. A size in the table has to stay below 16 for that check to be inside
        // the buffer.
        std::memset(buffer, 'x', sizeof buffer);
        const bool fits
            = RuriRerUtilsMac::controllerMountVolumeName(words.at(0).toInt(), buffer, words.at(1).toInt());
        QCOMPARE(buffer[words.at(1).toInt()], 'x'); // nothing written past the size given
        got = QStringLiteral("%1 %2").arg(QVariant(fits).toString(), QString::fromUtf8(buffer));
    } else if (name == QLatin1String("controllerMountVolumeName")) {
        got = RuriRerUtilsMac::controllerMountVolumeName(words.first().toInt()).join(QLatin1Char(','));
    } else if (name == QLatin1String("controllerVolumeNames")) {
        QStringList names;
        const bool found = RuriRerUtilsMac::controllerVolumeNames(words.first().toInt(), names);
        // A failed lookup leaves no names and would give "false " with a space at the end, which
        // trimmed() takes off.
        got = QStringLiteral("%1 %2").arg(QVariant(found).toString(), names.join(QLatin1Char(','))).trimmed();
    } else {
        // value(0) gives an empty string when the row has no argument, where first() would not be
        // allowed on an empty list.
        const unsigned long long usage = getVolumeCapacityUsage(words.value(0));
        // The upper limit is the size of the file system that holds the fixture's folder. A figure
        // outside the range is printed as a number, so a failure shows it, and 0 matches the rows
        // that expect "0".
        got = usage > 0 && usage <= quint64(QStorageInfo(fx.root()).bytesTotal()) ? QStringLiteral("in use")
                                                                                  : QString::number(usage);
    }
    QCOMPARE(got, answer);
}

void TestHostDisks::controllerEnclosureDisks()
{
    HostFixture fx;
    // NVMe: one controller with a disk, one whose namespace has no block device yet, one foreign.
    fx.write(QStringLiteral("/sys/class/nvme/nvme0/model"), "ZELK KV-518CT\n");
    fx.write(QStringLiteral("/sys/class/nvme/nvme0/nvme0n1/nguid"), "00112233-4455-6677-8899-aabbccddeeff\n");
    // The link below /sys/block is what gives the namespace a block device. nvme1 gets none, which
    // is why its number and attachment are -1 further down.
    fx.link(QStringLiteral("/sys/block/nvme0n1"), QStringLiteral("/sys/class/nvme/nvme0/nvme0n1"));
    fx.write(QStringLiteral("/sys/class/nvme/nvme1/model"), "ZELK KV-518DT\n");
    fx.write(QStringLiteral("/sys/class/nvme/nvme1/nvme1c1n1/nguid"),
             "0a000000-0000-0000-0000-000000000000\n");
    fx.write(QStringLiteral("/sys/class/nvme/nvme2/model"), "Samsung SSD 980\n");
    fx.write(QStringLiteral("/sys/class/nvme/nvme2/nvme2n1/nguid"), "ffffffff-0000-0000-0000-000000000000\n");
    // USB: LUN 0 of a controller enclosure; LUN 1 and a bridge enclosure do not count.
    const QString unit = fx.addDisk({ QStringLiteral("sde"),
                                      QStringLiteral("8:64"),
                                      QStringLiteral("ZELK"),
                                      QStringLiteral("KV-514CT"),
                                      {},
                                      QStringLiteral("8:0:0:0"),
                                      {} });
    // Four header bytes come before the serial, the last of them its length: 0x0c is 12, the
    // number of characters in "AB_12.cd_EF9". The header contains zero bytes, so its length of 4
    // has to be given; otherwise the array would end before the first byte.
    fx.write(unit + QStringLiteral("/vpd_pg80"), QByteArray("\x00\x80\x00\x0c", 4) + "AB_12.cd_EF9");
    fx.addDisk({ QStringLiteral("sdf"),
                 QStringLiteral("8:80"),
                 QStringLiteral("ZELK"),
                 QStringLiteral("KV-514CT"),
                 {},
                 QStringLiteral("8:0:0:1"),
                 {} });
    fx.addDisk({ QStringLiteral("sdg"),
                 QStringLiteral("8:96"),
                 QStringLiteral("ZELK"),
                 QStringLiteral("KV-73 DISK00"),
                 {},
                 QStringLiteral("9:0:0:0"),
                 {} });

    const QList<CTHostDisk> disks = RuriRerUtilsMac::getAllZELKCTDisk();
    QCOMPARE(disks.size(), 3);
    // The first eight byte pairs of the NGUID in reverse order, the same conversion that
    // transferNGUIDtoUUID tests on its own.
    QCOMPARE(disks.at(0).identifier, QStringLiteral("7766554433221100"));
    QCOMPARE(disks.at(0).diskNumber, DiskNumbering::numberOf(QStringLiteral("nvme0n1")));
    QCOMPARE(disks.at(0).attachment, 0);
    QCOMPARE(disks.at(1).identifier, QStringLiteral("a")); // leading zeros dropped
    QCOMPARE(disks.at(1).diskNumber, -1);
    QCOMPARE(disks.at(1).attachment, -1);
    // The serial is reduced to its letters and digits and put in small letters, so "AB_12.cd_EF9"
    // becomes "ab12cdef9".
    QCOMPARE(disks.at(2).identifier, QStringLiteral("ab12cdef9"));
    QCOMPARE(disks.at(2).diskNumber, 5);
    // The attachment is 0 for the NVMe disk, 1 for the USB one, and -1 where no block device
    // exists.
    QCOMPARE(disks.at(2).attachment, 1);
}

void TestHostDisks::transferNGUIDtoUUID_data()
{
    QTest::addColumn<QString>("nguid");
    QTest::addColumn<QString>("uuid");
    // The dashes are dropped, then the first eight pairs, 00 to 77, are written from last to
    // first. The remaining eight pairs have no part in the result.
    QTest::newRow("eight pairs reversed") << "00112233-4455-6677-8899-aabbccddeeff"
                                          << "7766554433221100";
    QTest::newRow("no dashes") << "0123456789abcdef0000"
                               << "efcdab8967452301";
    // With fewer than eight pairs those present are reversed: a1 b2 becomes b2 a1, without
    // padding.
    QTest::newRow("short") << "a1b2"
                           << "b2a1";
}

void TestHostDisks::transferNGUIDtoUUID()
{
    QFETCH(QString, nguid);
    QFETCH(QString, uuid);
    QCOMPARE(RuriRerUtilsMac::transferNGUIDtoUUID(nguid), uuid);
}

void TestHostDisks::enclosureVolumeIdsFindTheirHostDisks_data()
{
    QTest::addColumn<QString>("volumeId");
    QTest::addColumn<int>("diskNumber");
    // What the enclosure reports: the NGUID of an NVMe namespace, the serial of a USB unit.
    QTest::newRow("nvme nguid") << "0000000a-0000-0000-5566-778899aabbcc"
                                << DiskNumbering::numberOf(QStringLiteral("nvme0n1"));
    // The enclosure writes a dash that the unit's serial, "AB12CDEF9", doesn't have, so the match
    // must not depend on such characters. sdc is disk 3.
    QTest::newRow("usb serial") << "AB12-CDEF9" << 3;
    QTest::newRow("unknown") << "ffffffff-0000-0000-0000-000000000000" << -1;
}

void TestHostDisks::enclosureVolumeIdsFindTheirHostDisks()
{
    QFETCH(QString, volumeId);
    QFETCH(int, diskNumber);

    HostFixture fx;
    fx.write(QStringLiteral("/sys/class/nvme/nvme0/model"), "ZELK KV-516CT\n");
    fx.write(QStringLiteral("/sys/class/nvme/nvme0/nvme0n1/nguid"), "0000000a-0000-0000-5566-778899aabbcc\n");
    fx.link(QStringLiteral("/sys/block/nvme0n1"), QStringLiteral("/sys/class/nvme/nvme0/nvme0n1"));
    const QString unit = fx.addDisk({ QStringLiteral("sdc"),
                                      QStringLiteral("8:32"),
                                      QStringLiteral("ZELK"),
                                      QStringLiteral("KV-514CT"),
                                      {},
                                      QStringLiteral("8:0:0:0"),
                                      {} });
    // The length byte in the header is 9 here, for the nine characters that follow.
    fx.write(unit + QStringLiteral("/vpd_pg80"), QByteArray("\x00\x80\x00\x09", 4) + "AB12CDEF9");

    HostUtilsServices services;
    RuriRerUtilsServices::setInstance(&services);
    const int found = RuriRerUtils::getInstance()->getDiskNumber(volumeId);
    // The services object lives on this function's stack. The instance is cleared before the
    // result is compared, because a failing QCOMPARE returns at once and would leave a pointer to
    // an object that is gone.
    RuriRerUtilsServices::setInstance(nullptr);
    QCOMPARE(found, diskNumber);

    // The facade's volume lookup answers from the same host view.
    fx.addLabel(QStringLiteral("CT Volume"), QStringLiteral("sdc"));
    // The label is on the whole disk, which has no partitions, so the volume carries the plain
    // name "disk3". This lookup is called directly and runs after the services instance has been
    // cleared.
    HostDiskVolumes volumes;
    QCOMPARE(describe(volumes.controllerVolumeInfos(3)), QStringList { QStringLiteral("disk3|CT Volume||") });
}

// The class is declared in a .cpp file, so the output of moc has to be included at the end, after
// the class is complete.
HALVDESK_TEST_MAIN(TestHostDisks)
#include "tst_host_disks.moc"
