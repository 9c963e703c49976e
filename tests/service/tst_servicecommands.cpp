// The service's commands, raw-device table and peer policy, in process.
#include "TestMain.h"

#include "BridgeUsbIdentity.h"
#include "CapturedMessages.h"
#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCPeerPolicy.h"
#include "QIPCStream.h"
#include "RawDeviceTable.h"
#include "ServiceClock.h"
#include "ServiceTestFiles.h"
#include "qipccmd.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace servicetest;
using halvdesk::test::CapturedMessages;

namespace {

// The f_type that statfs() reports for a tmpfs mount. imageSectorsRoundTrip compares it with what
// is mounted at /dev/shm, so that its tmpfs row runs on a real tmpfs or is skipped.
constexpr long TmpfsMagic = 0x01021994;

/// Records the service's waits instead of waiting.
class RecordingClock : public ServiceClock
{
public:
    // No time passes here: the requested pause is appended and the caller goes on at once, so a
    // test of three failed attempts takes no longer than one that succeeds.
    void sleepMs(int ms) override { waits << ms; }
    // The requested pauses in milliseconds, in call order. sectorExchange compares the whole
    // vector, so a missing, extra or differently long pause shows up.
    QVector<int> waits;
};

/// An image whose "controller" answers a written sector in place (its bytes inverted), from the
/// @p answerFrom-th write on (0: never).
class AnsweringBackend : public RawDeviceBackend
{
public:
    // With 1 the first successful write is already answered; with 3 the first two leave the
    // command in the sector and the third gets the answer.
    explicit AnsweringBackend(int answerFrom)
        : m_answerFrom(answerFrom)
    {
    }
    // The command is stored through the base class first and then overwritten in the same sector,
    // so the next read of that sector finds the answer. The count returned is that of the
    // command's own write; the result of writing the answer is not passed on.
    int write(int fd, int unit, qint32 sector, const QByteArray &sectorData) override
    {
        const int count = RawDeviceBackend::write(fd, unit, sector, sectorData);
        // The order of the conditions matters: the counter moves only after a successful write and
        // with answering switched on. A write past the end or to a bad descriptor therefore does
        // not bring the answer nearer.
        if (count >= 0 && m_answerFrom > 0 && ++m_writes >= m_answerFrom)
            RawDeviceBackend::write(fd, unit, sector, inverted(sectorData));
        return count;
    }
    // Takes its argument by value, so the caller's sector stays as it was. No byte equals its own
    // complement ('c' is 0x63 and becomes 0x9C), so an answer cannot be mistaken for the command
    // read back.
    static QByteArray inverted(QByteArray bytes)
    {
        for (char &byte : bytes)
            byte = char(~byte);
        return bytes;
    }

private:
    int m_answerFrom;
    // Successful writes so far. It belongs to the backend object and is not reset, so each data
    // row needs a backend of its own to start from zero.
    int m_writes = 0;
};

/// Runs one request through the raw-device family and returns the reply payload.
QByteArray runRaw(RawDeviceTable &devices, quint32 code, const QByteArray &payload,
                  ServiceClock &clock = ServiceClock::system())
{
    QIPCNode request;
    request.setSeqNum(17);
    request.setCmdId(code);
    request.setData(payload);
    QIPCNode reply;
    qipcraidcmd command(&request, devices, clock);
    // The text stands in for a payload when the family does not know the code. Its first four
    // bytes do not read as -1, so a test waiting for a refusal does not take an unhandled command
    // for one.
    if (command.execute(reply) != qipccmd::Handled)
        return QByteArray("not handled");
    return reply.getData();
}

/// Places block device @p device in a sysfs tree at @p root, as the disk of a USB device of the
/// bridges' vendor and product id with the product string @p product.
bool placeUnderUsbDevice(const QString &root, dev_t device, const QString &product)
{
    // The ids lie in the folder of the USB device, while the disk lies several levels deeper,
    // below the interface folder 2-1:1.0. Code that identifies the disk has to climb from the
    // block folder up to 2-1 to find them.
    const QString usb = root + QStringLiteral("/sys/devices/pci0000:00/usb2/2-1");
    const QString disk = usb + QStringLiteral("/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb");
    if (!QDir().mkpath(disk) || !QDir().mkpath(root + QStringLiteral("/sys/dev/block")))
        return false;
    // Each value is written with a newline at its end, as sysfs attributes have it, so the reader
    // under test must strip it. The file object lives for one pass of the loop and is flushed and
    // closed at its end, before anyone reads the tree.
    for (const auto &[name, value] : { std::pair { "idVendor", QString("3a7e") },
                                       { "idProduct", QString("0013") },
                                       { "product", product } }) {
        QFile file(usb + QLatin1Char('/') + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(value.toLatin1() + '\n') < 0)
            return false;
    }
    // Sysfs names a block device's link by its numbers, "major:minor", so device 7:0 gets
    // sys/dev/block/7:0. The link leads from the bare device number to the disk's folder. The
    // function returns false if the link cannot be made.
    return QFile::link(disk,
                       root + QStringLiteral("/sys/dev/block/%1:%2").arg(major(device)).arg(minor(device)));
}

/// Runs a disk-information request for @p name; the result and the failure text or used blocks.
qint32 diskInformation(const RawDeviceTable &devices, const QByteArray &name, QString *failure)
{
    QIPCNode request;
    request.setSeqNum(9);
    request.setCmdId(QIPC_CMD_DISK_INFORMATION);
    request.setData(name);
    QIPCNode reply;
    // -2 is neither the 0 nor the -1 that the callers expect, so an unhandled request cannot pass
    // for a success or for a proper refusal.
    if (qipcoscmd(&request, &devices).execute(reply) != qipccmd::Handled)
        return -2;
    // The payload starts with the result. A text is read after it only when the result is
    // negative; otherwise failure keeps its old value and the rest of the payload is left unread.
    QIPCPayloadReader reader(reply.getData());
    qint32 result = -2;
    reader >> result;
    if (result < 0)
        reader >> *failure;
    return result;
}

/// A loop device attached to a file of @p sectors sectors for as long as it lives.
class LoopDevice
{
public:
    // losetup picks a free loop device, attaches the image and prints the node, whose line end is
    // trimmed off. If the tool is missing, fails or takes over ten seconds, m_node stays empty;
    // the caller has to check node() and skip.
    LoopDevice(const QString &folder, int sectors)
    {
        const QString image = makeImage(folder, QStringLiteral("loop.img"), sectors);
        QProcess losetup;
        losetup.start(QStringLiteral("/usr/sbin/losetup"), { "--find", "--show", image });
        if (losetup.waitForFinished(10000) && losetup.exitCode() == 0)
            m_node = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
    }
    // Detaches only what the constructor attached. The image's folder should still exist at this
    // point, so a LoopDevice is declared after the temporary folder that holds its image.
    ~LoopDevice()
    {
        if (!m_node.isEmpty())
            QProcess::execute(QStringLiteral("/usr/sbin/losetup"), { "-d", m_node });
    }
    QString node() const { return m_node; }

private:
    // The device node, such as /dev/loop0, or empty when nothing was attached.
    QString m_node;
};

} // namespace

// The tests share no fields: each slot builds its own device table, folders and requests, so they
// can run in any order or alone. A slot ending in _data fills the rows for the slot of the same
// name, which Qt Test then runs once per row. Tests that need root, a tmpfs or a block device skip
// themselves where it is absent, so a skipped row proves nothing about the code.
class TestServiceCommands : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down what may follow the device name in the first column. A device ending in a
    // letter takes a bare number (sdb, sdb1). One ending in a digit needs a separator, "s" or "p",
    // because a further digit makes another device: disk10 is not a slice of disk1, and nvme0n10
    // is not a partition of nvme0n1.
    void lineNamesDevice_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("names");
        QTest::newRow("disk itself") << "/dev/disk1 100 50 50"
                                     << "/dev/disk1" << true;
        QTest::newRow("slice of it") << "/dev/disk1s2 100 50 50"
                                     << "/dev/disk1" << true;
        QTest::newRow("disk10 is not disk1") << "/dev/disk10 100 50 50"
                                             << "/dev/disk1" << false;
        QTest::newRow("disk19s1 is not disk1") << "/dev/disk19s1 1 2 3"
                                               << "/dev/disk1" << false;
        QTest::newRow("sdb1") << "/dev/sdb1 1 2 3"
                              << "/dev/sdb" << true;
        QTest::newRow("sdba is another disk") << "/dev/sdba 1 2 3"
                                              << "/dev/sdb" << false;
        QTest::newRow("nvme partition") << "/dev/nvme0n1p3 1 2 3"
                                        << "/dev/nvme0n1" << true;
        QTest::newRow("nvme0n10 is another disk") << "/dev/nvme0n10 1 2 3"
                                                  << "/dev/nvme0n1" << false;
        QTest::newRow("other device") << "/dev/sdc1 1 2 3"
                                      << "/dev/sdb" << false;
        QTest::newRow("header line") << "Filesystem 512-blocks Used"
                                     << "/dev/sdb" << false;
    }

    void lineNamesDevice()
    {
        QFETCH(QString, line);
        QFETCH(QString, device);
        QFETCH(bool, names);
        QCOMPARE(qipcoscmd::lineNamesDevice(line, device), names);
    }

    void diskUsageParsing()
    {
        // The expected 312 is 300 from sdb1 plus 12 from sdb2. The line of sdba1 is well formed,
        // but its 999 blocks belong to another disk; a plain prefix match would add them and give
        // 1311.
        const QByteArray df = "Filesystem 512-blocks Used Available Capacity Mounted on\n"
                              "/dev/sdb1 1000 300 700 30% /media/a\n"
                              "/dev/sdb2 1000 12 988 2% /media/b\n"
                              "/dev/sdb3\n" // too short: ignored
                              "/dev/sdb4 1000 lots 0 0% /media/c\n" // not a number: ignored
                              "/dev/sdba1 1000 999 1 99% /media/d\n";
        QCOMPARE(qipcoscmd::usedSpaceFromDf(df, "/dev/sdb"), qint64(312));
        // A disk without a line in df's output has zero used blocks; that is no error.
        QCOMPARE(qipcoscmd::usedSpaceFromDf(df, "/dev/sdc"), qint64(0));

        // The states compared below are 0 for no partition line, 1 for partitions of known type
        // and 2 as soon as one is of unknown type. The "Disk /dev/sdb:" heading mentions the
        // device but is not a partition line, so on its own it gives 0.
        const QByteArray fdiskKnown = "Disk /dev/sdb: 10 GiB\n"
                                      "Device     Boot Start   End Sectors Size Id Type\n"
                                      "/dev/sdb1        2048  4095    2048   1M 83 Linux\n";
        // The known partition stays in the text, so this shows that a single unknown one outweighs
        // it.
        const QByteArray fdiskUnknown = fdiskKnown + "/dev/sdb2 4096 8191 4096 2M 5a unknown\n";
        QCOMPARE(qipcoscmd::partitionStateFromFdisk("Disk /dev/sdb: 10 GiB\n", "/dev/sdb"), 0);
        QCOMPARE(qipcoscmd::partitionStateFromFdisk(fdiskKnown, "/dev/sdb"), 1);
        QCOMPARE(qipcoscmd::partitionStateFromFdisk(fdiskUnknown, "/dev/sdb"), 2);
        // A partition line with none of the other columns still counts as a partition, and lacking
        // a type it does not count as unknown.
        QCOMPARE(qipcoscmd::partitionStateFromFdisk("/dev/sdb1\n", "/dev/sdb"), 1);
    }

    // Every row goes through both the disk and the interface check. The last row is well formed
    // and is refused because nothing of that name exists, so it relies on the machine having
    // neither a disk nor an interface called disk2.
    void refusedNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("path") << QByteArray("../etc/passwd");
        // A leading dash matters because a command-line tool handed this name as an argument would
        // take it for an option.
        QTest::newRow("option") << QByteArray("-l");
        QTest::newRow("shell text") << QByteArray("vda;reboot");
        QTest::newRow("space") << QByteArray("vd a");
        QTest::newRow("no such disk") << QByteArray("disk2");
    }

    void refusedNames()
    {
        QFETCH(QByteArray, name);
        // The validators hand back the usable name, and an empty string means refusal. Callers
        // must test for empty before they build a path or a command from the result.
        QVERIFY(qipcoscmd::validatedDiskName(name).isEmpty());
        QVERIFY(qipcoscmd::validatedInterfaceName(QString::fromLatin1(name)).isEmpty());
    }

    void acceptedNames()
    {
        QCOMPARE(qipcoscmd::validatedInterfaceName("lo"), QString("lo"));
        // Linux keeps interface names in 16 bytes including the closing zero, so 15 characters is
        // the longest possible name and 16 is the first length to refuse.
        QVERIFY(qipcoscmd::validatedInterfaceName(QString(16, 'l')).isEmpty());
        // The name is taken up to its first zero byte.
        const QStringList disks = QDir("/sys/block").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (disks.isEmpty())
            QSKIP("no block devices in /sys/block");
        // The explicit length 5 is needed: without it the byte array would end at its leading zero
        // and nothing would be appended. The expected result is the bare disk name, with "junk"
        // dropped.
        QCOMPARE(qipcoscmd::validatedDiskName(disks.first().toLatin1() + QByteArray("\0junk", 5)),
                 disks.first());
    }

    void dottedAddress()
    {
        // The most significant byte comes first: 0xC0 is 192, 0xA8 is 168, 0x0A is 10 and 0x2A is
        // 42. The second case shows that leading zero bytes are still printed.
        QCOMPARE(qipcoscmd::dottedAddress(0xC0A80A2Au), QString("192.168.10.42"));
        QCOMPARE(qipcoscmd::dottedAddress(0x00000001u), QString("0.0.0.1"));
    }

    void linkAddressRules_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("host of one link") << "169.254.77.2" << QStringList { "hdct0" };
        QTest::newRow("host of two links") << "10.1.2.3" << QStringList { "usb0", "usb1" };
        QTest::newRow("other subnet") << "192.168.1.20" << QStringList {};
        QTest::newRow("subnet address") << "169.254.77.0" << QStringList {};
        QTest::newRow("subnet broadcast") << "169.254.77.255" << QStringList {};
        QTest::newRow("loopback") << "127.0.0.1" << QStringList {};
        QTest::newRow("multicast") << "224.0.0.251" << QStringList {};
        QTest::newRow("limited broadcast") << "255.255.255.255" << QStringList {};
        QTest::newRow("zero") << "0.0.0.0" << QStringList {};
        QTest::newRow("host of a link that is down") << "10.55.0.5" << QStringList {};
        QTest::newRow("the link's own address") << "169.254.77.1" << QStringList {};
        QTest::newRow("own address of one of two links on a subnet") << "10.1.2.2" << QStringList {};
    }

    void linkAddressRules()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, links);
        const QList<qipcoscmd::LinkAddress> host { { "hdct0", 0xA9FE4D01u, 0xFFFFFF00u },
                                                   { "usb0", 0x0A010201u, 0xFFFF0000u },
                                                   { "usb1", 0x0A010202u, 0xFFFF0000u },
                                                   { "down0", 0x0A370001u, 0xFFFFFF00u, false } };
        // toIPv4Address() gives the address in host byte order, the same form as the constants
        // above, so the masks can be applied without swapping bytes.
        const quint32 ipv4 = QHostAddress(address).toIPv4Address();
        // The general check comes first, and only addresses that pass it are matched with the
        // links. Either step can refuse, and both show up as an empty list, so a failing row does
        // not tell which of the two went wrong.
        const QStringList found
            = qipcoscmd::isUnicastHost(ipv4) ? qipcoscmd::interfacesHolding(ipv4, host) : QStringList();
        QCOMPARE(found, links);
    }

    void imageSectorsRoundTrip_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("temporary folder (uncached I/O)") << QString();
        QTest::newRow("tmpfs (cached fallback)") << QStringLiteral("/dev/shm");
    }

    void imageSectorsRoundTrip()
    {
        QFETCH(QString, base);
        if (!base.isEmpty()) {
            struct statfs fs
            {
            };
            // f_type is looked at only after statfs() has succeeded, since the structure holds
            // zeros otherwise. The cast is there because the type of that field differs between
            // architectures.
            if (statfs(QFile::encodeName(base).constData(), &fs) != 0 || long(fs.f_type) != TmpfsMagic)
                QSKIP("no tmpfs at /dev/shm");
        }
        QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + "/img-XXXXXX" : base + "/img-XXXXXX");
        QVERIFY(dir.isValid());
        // In the images used here, sector n is filled with the letter n places after 'A'. So
        // sector 3 holds 'D', sector 8 holds 'I' and sector 10 holds 'K', and a read from the
        // wrong offset gives a wrong letter.
        const QString image = makeImage(dir.path(), "disk.img", 64);
        RawDeviceTable devices({ dir.path() });

        // 18 is the flags value the table accepts; openRefusals shows it refusing 2 with EINVAL on
        // an otherwise good path.
        const RawDeviceTable::OpenResult opened = devices.open(image, 18);
        QVERIFY2(opened.fd >= 0, qPrintable(QString::number(opened.error)));
        QByteArray data;
        QCOMPARE(devices.read(opened.fd, 3, data), Sector);
        QCOMPARE(data, sectorOf('D'));

        // A sector in the middle of a larger I/O unit: its neighbours stay as they were.
        QCOMPARE(devices.write(opened.fd, 9, sectorOf('z')), Sector);
        QCOMPARE(devices.read(opened.fd, 9, data), Sector);
        QCOMPARE(data, sectorOf('z'));
        // The neighbours are read from the image by path and not through the table, so this shows
        // what reached the file. Writing back a whole larger unit with wrong contents around
        // sector 9 would change one of them.
        QCOMPARE(sectorInFile(image, 8), sectorOf('I'));
        QCOMPARE(sectorInFile(image, 10), sectorOf('K'));

        // Past the end: nothing read, the buffer zeroed, nothing written.
        QCOMPARE(devices.read(opened.fd, 64, data), 0);
        QCOMPARE(data, QByteArray(Sector, '\0'));
        QCOMPARE(devices.write(opened.fd, 64, sectorOf('q')), -1);
        // The size shows that the refused write did not extend the image: sectors 0 to 63 make
        // 32768 bytes, and a write at sector 64 would have added 512 more.
        QCOMPARE(QFileInfo(image).size(), qint64(64 * Sector));

        // A negative sector number is an error for reading too, unlike a sector past the end,
        // where a read gives 0. Multiplied into an offset it would point before the start of the
        // image.
        QCOMPARE(devices.read(opened.fd, -1, data), -1);
        QCOMPARE(devices.write(opened.fd, -1, sectorOf('q')), -1);
        QVERIFY(devices.close(opened.fd));
        QVERIFY(devices.descriptors().isEmpty());
    }

    // The error number tells the peer why an open failed, so each row expects one exact value.
    // Most rows break a single condition and leave the others in order, which keeps it clear which
    // check has answered.
    void openRefusals_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for the image folder, "#" for a folder outside it
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("error");
        QTest::newRow("flags other than 18") << "@/disk.img" << 2 << EINVAL;
        QTest::newRow("relative path") << "disk.img" << 18 << EINVAL;
        QTest::newRow("missing file") << "@/missing.img" << 18 << ENOENT;
        QTest::newRow("file outside the allowed set") << "#/outside.img" << 18 << EACCES;
        // The link's own name lies inside the allowed folder, so this row passes only if the table
        // judges the place the path finally leads to.
        QTest::newRow("symlink leading outside") << "@/link.img" << 18 << EACCES;
        QTest::newRow("a folder") << "@/folder" << 18 << EINVAL;
        // The path lies outside the allowed folder too, yet the answer differs from the EACCES of
        // /etc/passwd: a device that is not a block device is reported as such.
        QTest::newRow("character device") << "/dev/null" << 18 << ENOTBLK;
        QTest::newRow("system file") << "/etc/passwd" << 18 << EACCES;
    }

    void openRefusals()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(int, error);
        QTemporaryDir images, outside;
        makeImage(images.path(), "disk.img", 4);
        makeImage(outside.path(), "outside.img", 4);
        QVERIFY(QFile::link(outside.filePath("outside.img"), images.filePath("link.img")));
        QVERIFY(QDir(images.path()).mkdir("folder"));
        // The temporary folders get their names at run time, so the rows can only hold
        // placeholders. Rows without a placeholder, such as the relative "disk.img", pass through
        // unchanged.
        path.replace('@', images.path()).replace('#', outside.path());

        RawDeviceTable devices({ images.path() });
        const RawDeviceTable::OpenResult opened = devices.open(path, flags);
        QCOMPARE(opened.fd, -1);
        QCOMPARE(opened.error, error);
        // A refused open must leave no entry behind, otherwise a later request could use a
        // descriptor that the peer was never given.
        QVERIFY(devices.descriptors().isEmpty());
    }

    void onlyOwnDescriptorsAreUsed()
    {
        QTemporaryDir dir;
        const QString image = makeImage(dir.path(), "disk.img", 4);
        RawDeviceTable devices({ dir.path() });
        // Opening one image twice gives two descriptors, each with its own entry in the table, so
        // closing the first leaves the second usable.
        const int first = devices.open(image, 18).fd;
        const int second = devices.open(image, 18).fd;
        QVERIFY(first >= 0 && second >= 0 && first != second);
        QCOMPARE(devices.descriptors(), (QList<int> { first, second }));

        // This descriptor is open for reading and writing on the very same image, so the system
        // itself would accept I/O on it. A refusal can therefore only come from the table checking
        // its own list.
        QFile other(image);
        QVERIFY(other.open(QIODevice::ReadWrite));
        QByteArray data;
        QCOMPARE(devices.read(other.handle(), 0, data), -1);
        QCOMPARE(devices.write(other.handle(), 0, sectorOf('x')), -1);
        QVERIFY(!devices.close(other.handle()));
        // Without the check, a peer could close any descriptor of the service by sending its
        // number, here the standard input.
        QVERIFY(!devices.close(STDIN_FILENO));
        QCOMPARE(sectorInFile(image, 0), sectorOf('A'));

        QVERIFY(devices.close(first));
        QCOMPARE(devices.descriptors(), QList<int> { second });
        // A second close of the same number has to fail, because by then the system may have given
        // that number to another file.
        QVERIFY(!devices.close(first));
        QVERIFY(devices.closeAll());
        QVERIFY(devices.descriptors().isEmpty());
        // closeAll() also succeeds on an empty table, so it can be called again without checking
        // first.
        QVERIFY(devices.closeAll());
    }

    void keptDescriptorServesTheNextOpenOnly()
    {
        QTemporaryDir dir;
        const QString image = makeImage(dir.path(), "disk.img", 4);
        RawDeviceTable devices({ dir.path() });
        // With this set, close() takes the descriptor away from the peer but leaves it open in the
        // process, so that the next open of the same image can take it over.
        devices.setKeepClosed(true);
        const int fd = devices.open(image, 18).fd;
        QVERIFY(fd >= 0);
        QVERIFY(devices.close(fd));
        QCOMPARE(devices.keptCount(), 1);
        QVERIFY(devices.descriptors().isEmpty());

        // Kept is closed for the peer: no I/O, no second close.
        QByteArray data;
        QCOMPARE(devices.read(fd, 0, data), -1);
        QCOMPARE(devices.write(fd, 0, sectorOf('x')), -1);
        QVERIFY(!devices.close(fd));
        QCOMPARE(sectorInFile(image, 0), sectorOf('A'));

        // The same number comes back, which shows that the kept descriptor was reused. It moves
        // from the kept ones to those in use, so the kept count falls from 1 to 0 and I/O on it
        // works again.
        QCOMPARE(devices.open(image, 18).fd, fd);
        QCOMPARE(devices.keptCount(), 0);
        QCOMPARE(devices.read(fd, 1, data), Sector);
        QCOMPARE(data, sectorOf('B'));
        // A second open of the same image while the first is in use gets its own descriptor.
        const int second = devices.open(image, 18).fd;
        QVERIFY(second >= 0 && second != fd);
        QCOMPARE(devices.descriptors(), (QList<int> { fd, second }));
    }

    // A kept descriptor still refers to the old file whatever happens to its path. Each row
    // changes what the path names, and the next open must answer as if nothing had been kept.
    void keptDescriptorIsDroppedWhenThePathChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("error"); // of the next open; 0: it opens the new file
        QTest::newRow("image replaced") << "replace" << 0;
        QTest::newRow("image removed") << "remove" << ENOENT;
        QTest::newRow("image now a link leading outside") << "link" << EACCES;
        QTest::newRow("image now a folder") << "folder" << EINVAL;
    }

    void keptDescriptorIsDroppedWhenThePathChanges()
    {
        QFETCH(QString, change);
        QFETCH(int, error);
        QTemporaryDir dir, outside;
        const QString image = makeImage(dir.path(), "disk.img", 4);
        RawDeviceTable devices({ dir.path() });
        devices.setKeepClosed(true);
        const int fd = devices.open(image, 18).fd;
        QVERIFY(fd >= 0 && devices.close(fd));

        // The image goes in every row. The "remove" row has no branch below because this is its
        // whole change.
        QVERIFY(QFile::remove(image));
        if (change == QLatin1String("replace")) {
            // The new image is made while the kept descriptor still holds the removed one open.
            // The old inode is therefore still in use, and the new file cannot be given the same
            // inode number.
            const QString other = makeImage(dir.path(), "other.img", 4);
            QVERIFY(QFile::rename(other, image));
        } else if (change == QLatin1String("link")) {
            // makeImage returns the path of the file it made, which becomes the link's target. The
            // link takes the old image's name and points to a folder the table was not given.
            QVERIFY(QFile::link(makeImage(outside.path(), "outside.img", 4), image));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir("disk.img"));
        }

        const RawDeviceTable::OpenResult opened = devices.open(image, 18);
        QCOMPARE(opened.error, error);
        QCOMPARE(opened.fd >= 0, error == 0);
        if (change == QLatin1String("replace")) {
            QCOMPARE(devices.keptCount(), 0); // the stale one was closed, the new file opened afresh
            struct stat held
            {
            };
            struct stat named
            {
            };
            QVERIFY(fstat(opened.fd, &held) == 0 && stat(QFile::encodeName(image).constData(), &named) == 0);
            // Equal inode numbers show that the returned descriptor belongs to the file now at the
            // path and not to the removed one.
            QCOMPARE(held.st_ino, named.st_ino);
        }
        // Whatever is still kept goes with a close-all.
        QVERIFY(devices.closeAll());
        QCOMPARE(devices.keptCount(), 0);
    }

    void keptDescriptorsCloseWhenDue()
    {
        QTemporaryDir dir;
        const QString first = makeImage(dir.path(), "first.img", 4);
        const QString second = makeImage(dir.path(), "second.img", 4);
        RawDeviceTable devices({ dir.path() });
        devices.setKeepClosed(true);
        const int a = devices.open(first, 18).fd;
        const int b = devices.open(second, 18).fd;
        QVERIFY(devices.close(a) && devices.close(b));
        QCOMPARE(devices.keptCount(), 2);

        // Nothing has been kept for a minute yet, so both descriptors stay. While some remain, the
        // value returned is above zero and no greater than the limit passed in.
        const qint64 next = devices.closeKept(60000);
        QVERIFY(next > 0 && next <= 60000);
        QCOMPARE(devices.keptCount(), 2);
        // A limit of 0 makes every kept descriptor due at once. With none left, the answer is -1
        // and not a time.
        QCOMPARE(devices.closeKept(0), qint64(-1));
        QCOMPARE(devices.keptCount(), 0);
        // Really closed: the numbers are free again.
        QCOMPARE(fcntl(a, F_GETFD), -1);
        // F_GETFD fails on a number that is not open. These checks come directly after the close,
        // since any file opened in between could take the freed number and make them fail.
        QCOMPARE(fcntl(b, F_GETFD), -1);
    }

    // The exact payloads are 520 bytes for a write (4 for the descriptor, 512 of sector data, 4
    // for the sector number), 8 for a read and 4 for a close. The shifts give writes of 519, 521
    // and 516 bytes, and all of them must be refused before any I/O takes place.
    void rawCommandsDemandExactPayloads_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<int>("payloadShift"); // bytes added (+) or removed (-) from the exact payload
        QTest::addColumn<QByteArray>("expectedMessage");
        QTest::newRow("write one byte short")
            << quint32(QIPC_CMD_RAID_WRITE) << -1 << QByteArray("fd write fail.");
        QTest::newRow("write one byte long")
            << quint32(QIPC_CMD_RAID_WRITE) << 1 << QByteArray("fd write fail.");
        QTest::newRow("write without sector number")
            << quint32(QIPC_CMD_RAID_WRITE) << -4 << QByteArray("fd write fail.");
        QTest::newRow("read one byte short")
            << quint32(QIPC_CMD_RAID_READ) << -1 << QByteArray("fd read fail.");
        QTest::newRow("read one byte long")
            << quint32(QIPC_CMD_RAID_READ) << 1 << QByteArray("fd read fail.");
        QTest::newRow("close one byte long")
            << quint32(QIPC_CMD_RAID_CLOSE) << 1 << QByteArray("fd close fail.");
    }

    void rawCommandsDemandExactPayloads()
    {
        QFETCH(quint32, code);
        QFETCH(int, payloadShift);
        QFETCH(QByteArray, expectedMessage);
        QTemporaryDir dir;
        const QString image = makeImage(dir.path(), "disk.img", 4);
        RawDeviceTable devices({ dir.path() });
        const int fd = devices.open(image, 18).fd;
        QVERIFY(fd >= 0);

        QByteArray payload;
        QIPCPayloadWriter writer(&payload);
        // The descriptor comes first in all three requests; for a close it is the whole payload.
        // The correct payload is built first and then shortened or lengthened, so its length is
        // the only thing wrong with it.
        writer << qint32(fd);
        if (code == QIPC_CMD_RAID_WRITE)
            writer.writeRaw(sectorOf('w')) << qint32(1);
        else if (code == QIPC_CMD_RAID_READ)
            writer << qint32(1);
        if (payloadShift < 0)
            payload.chop(-payloadShift);
        else
            payload.append(QByteArray(payloadShift, '\0'));

        QIPCPayloadReader reply(runRaw(devices, code, payload));
        qint32 result = 0;
        QByteArray message;
        reply >> result >> message;
        QCOMPARE(result, -1);
        QCOMPARE(message, expectedMessage);
        QVERIFY(reply.consumedExactly());
        // Sector 1 is the one the write aims at. Had the malformed request been carried out, it
        // would hold 'w' instead of its original 'B'.
        QCOMPARE(sectorInFile(image, 1), sectorOf('B'));
        // The descriptor stays open in every row, also after a close request with a byte too many.
        QCOMPARE(devices.descriptors(), QList<int> { fd });
    }

    // A pause follows every failed attempt, the last one included. An answer on the third attempt
    // therefore means two pauses, and three attempts without an answer mean three. Requests
    // refused as malformed report no attempts used and make no pause.
    void sectorExchange_data()
    {
        QTest::addColumn<int>("answerFrom"); // the write the image answers from on (0: never)
        QTest::addColumn<QString>("target"); // "image", "foreign" (a descriptor the service did not open)
        QTest::addColumn<int>("sector");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("payloadShift"); // bytes added (+) or removed (-) from the exact payload
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("used");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("pauses");
        QTest::newRow("answered at once") << 1 << "image" << 2 << 3 << 0 << 512 << 1 << QByteArray() << 0;
        QTest::newRow("answered on the third attempt")
            << 3 << "image" << 2 << 3 << 0 << 512 << 3 << QByteArray() << 2;
        QTest::newRow("never answered")
            << 0 << "image" << 2 << 3 << 0 << -1 << 3 << QByteArray("no reply.") << 3;
        // The image would answer the third write, but the requester allows two, so the exchange
        // has to stop there and report both as used.
        QTest::newRow("answer after the attempts the requester has left")
            << 3 << "image" << 2 << 2 << 0 << -1 << 2 << QByteArray("no reply.") << 2;
        // The image has sectors 0 to 3, so every write to sector 4 fails. A failed write uses up
        // an attempt and earns a pause just as a missing answer does.
        QTest::newRow("short device: sector past its end")
            << 1 << "image" << 4 << 3 << 0 << -1 << 3 << QByteArray("fd write fail.") << 3;
        QTest::newRow("descriptor the service did not open")
            << 1 << "foreign" << 2 << 3 << 0 << -1 << 3 << QByteArray("fd write fail.") << 3;
        QTest::newRow("no attempts") << 1 << "image" << 2 << 0 << 0 << -1 << 0
                                     << QByteArray("fd exchange fail.") << 0;
        // Three attempts are accepted in the rows above; four are refused as a whole and not cut
        // down to three.
        QTest::newRow("more attempts than the rule allows")
            << 1 << "image" << 2 << 4 << 0 << -1 << 0 << QByteArray("fd exchange fail.") << 0;
        // The exact payload is 524 bytes: descriptor 4, sector data 512, sector number 4 and
        // attempts 4.
        QTest::newRow("payload one byte short")
            << 1 << "image" << 2 << 3 << -1 << -1 << 0 << QByteArray("fd exchange fail.") << 0;
        QTest::newRow("payload one byte long")
            << 1 << "image" << 2 << 3 << 1 << -1 << 0 << QByteArray("fd exchange fail.") << 0;
    }

    void sectorExchange()
    {
        QFETCH(int, answerFrom);
        QFETCH(QString, target);
        QFETCH(int, sector);
        QFETCH(int, attempts);
        QFETCH(int, payloadShift);
        QFETCH(int, result);
        QFETCH(int, used);
        QFETCH(QByteArray, message);
        QFETCH(int, pauses);
        QTemporaryDir dir;
        const QString image = makeImage(dir.path(), "disk.img", 4);
        const QString other = makeImage(dir.path(), "other.img", 4);
        // Each row gets a new backend, so its count of writes starts at zero. It sits below the
        // table, which still decides which descriptors may be used at all.
        RawDeviceTable devices({ dir.path() }, std::make_shared<AnsweringBackend>(answerFrom));
        const int own = devices.open(image, 18).fd;
        QVERIFY(own >= 0);
        // Opened past the table on purpose: the number is valid in this process, so a write to it
        // would really change other.img. That makes the later check of that file's sector 2
        // meaningful.
        const int foreign = ::open(QFile::encodeName(other).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(foreign >= 0);
        const int fd = target == QLatin1String("foreign") ? foreign : own;

        const QByteArray command = sectorOf('c');
        QByteArray payload;
        QIPCPayloadWriter writer(&payload);
        writer << qint32(fd);
        writer.writeRaw(command) << qint32(sector) << qint32(attempts);
        if (payloadShift < 0)
            payload.chop(-payloadShift);
        else
            payload.append(QByteArray(payloadShift, '\0'));
        RecordingClock clock;
        QIPCPayloadReader reply(runRaw(devices, QIPC_CMD_RAID_EXCHANGE, payload, clock));
        ::close(foreign);

        // No row expects 0 as the result or -1 as the attempts used, so variables left unfilled by
        // the reader cannot pass for a right answer.
        qint32 gotResult = 0, gotUsed = -1;
        reply >> gotResult >> gotUsed;
        QCOMPARE(gotResult, result);
        QCOMPARE(gotUsed, used);
        // What follows the two numbers depends on the result: the 512 bytes of the answer on
        // success, a message on failure. A reader has to look at the result first.
        if (result == Sector) {
            QByteArray answered;
            QVERIFY(reply.readRaw(answered, Sector));
            // The inverted bytes show that the exchange returned the device's answer and not its
            // own command, which a read of the same sector finds before the image has answered.
            QCOMPARE(answered, AnsweringBackend::inverted(command));
        } else {
            QByteArray gotMessage;
            reply >> gotMessage;
            QCOMPARE(gotMessage, message);
        }
        QVERIFY(reply.consumedExactly());
        // The retry rule's pause follows each failed attempt, on the service's clock.
        QCOMPARE(clock.waits, QVector<int>(pauses, QIPC_EXCHANGE_RETRY_PAUSE_MS));
        // Nothing reaches a disk the service did not open, nor any disk from a malformed request.
        QCOMPARE(sectorInFile(other, 2), sectorOf('C'));
        // With no attempt used, nothing may have been written to the right image either. In the
        // other rows the sector may properly hold the command or the answer.
        if (used == 0)
            QCOMPARE(sectorInFile(image, 2), sectorOf('C'));
        // The failed writes at sector 4 must not have made the image longer than its 2048 bytes.
        QCOMPARE(QFileInfo(image).size(), qint64(4 * Sector));
    }

    void refusalsAreLoggedWithNamesCut_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("logged"); // the start of the refusal's line
        QTest::addColumn<int>("nameLength"); // of the name cut in the line; 0: none
        const QString longName(400000, QLatin1Char('d'));
        // Writes its arguments one after another in the order given. The C++ type of each argument
        // decides how it is written, which is why the numbers are wrapped in quint32 or qint32.
        const auto payloadOf = [](const auto &...items) {
            QByteArray payload;
            QIPCPayloadWriter writer(&payload);
            (writer << ... << items);
            return payload;
        };
        // The length expected in the log is that of the whole path: 5 characters of "/dev/" plus
        // 400,000 make 400,005.
        QTest::newRow("open of a 400,000-character path")
            << quint32(QIPC_CMD_RAID_OPEN) << payloadOf(QStringLiteral("/dev/") + longName, qint32(18))
            << "[raidOpendev] refused /dev/ddd" << 400005;
        QTest::newRow("route through a 400,000-character interface name")
            << quint32(QIPC_CMD_ADD_ROUTE) << payloadOf(quint32(0x0A000005), longName)
            << "[addIPtoRoute] refused the interface name ddd" << 400000;
        QTest::newRow("route to loopback")
            << quint32(QIPC_CMD_ADD_ROUTE) << payloadOf(quint32(0x7F000005), QStringLiteral("lo"))
            << "[addIPtoRoute] refused 127.0.0.5 on lo" << 0;
        QTest::newRow("malformed route") << quint32(QIPC_CMD_ADD_ROUTE) << QByteArray("x")
                                         << "[addIPtoRoute] refused a malformed request" << 0;
        QTest::newRow("ARP entry of loopback")
            << quint32(QIPC_CMD_ARP_DELETE) << payloadOf(quint32(0x7F000005))
            << "[arpDelete] refused 127.0.0.5" << 0;
    }

    void refusalsAreLoggedWithNamesCut()
    {
        QFETCH(quint32, code);
        QFETCH(QByteArray, payload);
        QFETCH(QString, logged);
        QFETCH(int, nameLength);
        QIPCNode request;
        request.setSeqNum(5);
        request.setCmdId(code);
        request.setData(payload);
        QIPCNode reply;
        RawDeviceTable devices;
        CapturedMessages messages;
        // The code decides which command class receives the request. The raw-device commands also
        // need a table and a clock, while the others are given only the request.
        if (qipcCommandFamily(code) == QIPCCommandFamily::RawDevice)
            QCOMPARE(qipcraidcmd(&request, devices, ServiceClock::system()).execute(reply),
                     int(qipccmd::Handled));
        else
            QCOMPARE(qipcoscmd(&request).execute(reply), int(qipccmd::Handled));
        qint32 result = 0;
        QIPCPayloadReader(reply.getData()) >> result;
        QCOMPARE(result, -1);
        // Exactly one line is expected, so a refusal that logs nothing fails as well as one that
        // logs twice.
        const QStringList lines = messages.containing(logged);
        QCOMPARE(lines.size(), 1);
        // A name a peer sent is cut to a sane length, its full length given.
        for (const QString &line : messages.lines())
            QVERIFY2(line.size() < 400, qPrintable(line.left(400)));
        if (nameLength > 0)
            QVERIFY2(lines.first().contains(QStringLiteral("... (%1 characters)").arg(nameLength)),
                     qPrintable(lines.first()));
    }

    // A failed open answers with three values, the error number standing between the result and
    // the message. The failure replies of read, write and close checked above hold only the result
    // and the message.
    void openReplyCarriesErrorNumber()
    {
        RawDeviceTable devices;
        QByteArray payload;
        QIPCPayloadWriter writer(&payload);
        writer << QString("/dev/no-such-disk") << qint32(18);
        QIPCPayloadReader reply(runRaw(devices, QIPC_CMD_RAID_OPEN, payload));
        qint32 result = 0, error = 0;
        QByteArray message;
        reply >> result >> error >> message;
        QCOMPARE(result, -1);
        QCOMPARE(error, qint32(ENOENT));
        QCOMPARE(message, QByteArray("fd open fail."));
        QVERIFY(reply.consumedExactly());
    }

    void quitOnlyForRoot_data()
    {
        QTest::addColumn<bool>("peerIsRoot");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("root") << true << QByteArray("OK");
        QTest::newRow("other user") << false << QByteArray("REFUSED");
    }

    // For root, execute() and quitService() each queue a quit. The guard below also runs when a
    // failed comparison returns early, so the queued events do not end the test program and hide
    // the failure.
    void quitOnlyForRoot()
    {
        QFETCH(bool, peerIsRoot);
        QFETCH(QByteArray, answer);
        // The quit is queued to the application; dropped here before it ends the test.
        const auto dropQuit = qScopeGuard(
            [] { QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall); });
        CapturedMessages messages;
        QIPCNode request;
        request.setSeqNum(4);
        request.setCmdId(QIPC_CMD_QUIT);
        QIPCNode reply;
        // Whether the peer is root is passed in by the caller; the command takes this flag as the
        // fact and the request carries nothing about it.
        qipcsyscmd command(&request, peerIsRoot);
        QCOMPARE(command.execute(reply), int(qipccmd::Handled));
        QCOMPARE(reply.getData(), answer);
        // The same decision without a request.
        QCOMPARE(command.quitService(), peerIsRoot);
        // Both calls go through the same decision and each refusal is logged, hence two lines for
        // another user and none for root.
        QCOMPARE(messages.containing(QStringLiteral("quit refused")).size(), peerIsRoot ? 0 : 2);
    }

    // One reply object serves all the calls, so a field filled in by any of them is still seen by
    // the later checks. A blank reply is recognised by its ids still being QIPC_INVALID_ID.
    void unknownCodeOfFamilyLeavesReplyBlank()
    {
        RawDeviceTable devices;
        QIPCNode request;
        request.setSeqNum(3);
        request.setCmdId(0x00140000);
        QIPCNode reply;
        QCOMPARE(qipcraidcmd(&request, devices, ServiceClock::system()).execute(reply),
                 int(qipccmd::NotHandled));
        QCOMPARE(reply.getSeqNum(), QIPC_INVALID_ID);
        request.setCmdId(0x00000003);
        QCOMPARE(qipcsyscmd(&request).execute(reply), int(qipccmd::NotHandled));
        request.setCmdId(0x00000700);
        QCOMPARE(qipcoscmd(&request).execute(reply), int(qipccmd::NotHandled));
        // A missing request has its own result, so a caller can tell it from a code the command
        // does not know.
        QCOMPARE(qipcoscmd(nullptr).execute(reply), int(qipccmd::NoRequest));
        QCOMPARE(reply.getCmdId(), QIPC_INVALID_ID);
        // The host is never restarted or stopped: these answer nothing.
        qipcoscmd host(&request);
        host.reboot(reply);
        host.shutdown(reply);
        QCOMPARE(reply.getSeqNum(), QIPC_INVALID_ID);
        QCOMPARE(reply.getCmdId(), QIPC_INVALID_ID);
    }

    // Vendor, product id and product string have to fit together: KV-73R is accepted with 0014 but
    // not with 0013. The USB device closest above the disk decides, so a hub further up does no
    // harm, and a bridge further up does not make another maker's disk acceptable.
    void enclosureIdentityInSysfs_data()
    {
        QTest::addColumn<QStringList>("usbDevices"); // from the root hub down: "vendor product name"
        QTest::addColumn<bool>("accepted");
        QTest::newRow("bridge KV-73") << QStringList { "3a7e 0013 KV-73" } << true;
        QTest::newRow("bridge KV-71, second revision") << QStringList { "3a7e e013 KV-71" } << true;
        QTest::newRow("bridge behind a hub") << QStringList { "05e3 0610 Hub", "3a7e 0014 KV-73R" } << true;
        QTest::newRow("product string of another model") << QStringList { "3a7e 0013 KV-73R" } << false;
        QTest::newRow("maker's controller enclosure id") << QStringList { "3a7e 0202 KV-518CT" } << false;
        QTest::newRow("another vendor") << QStringList { "0bda 0013 KV-73" } << false;
        QTest::newRow("other USB disk behind a bridge")
            << QStringList { "3a7e 0013 KV-73", "0781 5581 Ultra" } << false;
        QTest::newRow("not on USB") << QStringList() << false;
    }

    void enclosureIdentityInSysfs()
    {
        QFETCH(QStringList, usbDevices);
        QFETCH(bool, accepted);
        QTemporaryDir root;
        QString folder = root.filePath(QStringLiteral("sys/devices/pci0000:00/0000:00:14.0"));
        QString usbFolder = folder + QStringLiteral("/usb2");
        folder = usbFolder;
        int port = 0;
        // Each device is nested below the interface folder of the one before. For the hub row this
        // gives usb2/2-1 for the hub, then 2-1:1.0, and in it 2-2 for the bridge. After the loop
        // usbFolder names the last device and folder its interface, under which the disk is
        // placed.
        for (const QString &device : usbDevices) {
            const QStringList fields = device.split(QLatin1Char(' '));
            usbFolder = folder + QStringLiteral("/2-%1").arg(++port);
            QVERIFY(QDir().mkpath(usbFolder));
            for (const auto &[name, value] : { std::pair { "idVendor", fields.at(0) },
                                               { "idProduct", fields.at(1) },
                                               { "product", fields.at(2) } }) {
                QFile file(usbFolder + QLatin1Char('/') + QLatin1String(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(value.toLatin1() + '\n');
            }
            folder = usbFolder + QStringLiteral("/2-%1:1.0").arg(port);
        }
        const QString disk = folder + QStringLiteral("/host6/target6:0:0/6:0:0:0/block/sdb");
        QVERIFY(QDir().mkpath(disk));
        // Acceptance is reported as the path of the matching USB device, so the row with the hub
        // also checks that the bridge's folder is returned and not the hub's.
        QCOMPARE(BridgeUsbIdentity::bridgeUsbDeviceAbove(disk, root.path()),
                 accepted ? usbFolder : QString());
    }

    void realDisksOutsideEnclosuresAreRefused()
    {
        // For any other user the kernel may itself refuse the device with EACCES, the very error
        // expected below, and the test would pass without the table's check having decided
        // anything.
        if (geteuid() != 0)
            QSKIP("opening block devices needs root");
        // Whatever whole disks this machine has (loop, RAM, virtual, its own): none is an enclosure's.
        QStringList tried;
        for (const QString &name :
             QDir(QStringLiteral("/sys/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString node = QStringLiteral("/dev/") + name;
            struct stat info
            {
            };
            if (::stat(QFile::encodeName(node).constData(), &info) != 0 || !S_ISBLK(info.st_mode))
                continue;
            // No sysfs root is set here, so the table judges the disk by the machine's real sysfs.
            RawDeviceTable devices;
            const RawDeviceTable::OpenResult result = devices.open(node, 18);
            QVERIFY2(result.fd < 0, qPrintable(node));
            QCOMPARE(result.error, EACCES);
            tried << node;
        }
        // Without a disk to try, the loop has checked nothing; a skip says so, where a pass would
        // mislead.
        if (tried.isEmpty())
            QSKIP("no block device here");
    }

    void diskInformationOnlyForEnclosureDisks()
    {
        if (geteuid() != 0)
            QSKIP("the disks' tools need root");
        // Whatever whole disks this machine has (loop, RAM, virtual, its own): none is an enclosure's,
        // so no tool runs on them.
        QStringList tried;
        for (const QString &name :
             QDir(QStringLiteral("/sys/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            RawDeviceTable devices;
            QString failure;
            CapturedMessages messages;
            // The name is sent without "/dev/", while the refusal is logged with it. A result of
            // -2 would mean the command was not handled at all.
            QCOMPARE(diskInformation(devices, name.toLatin1(), &failure), -1);
            QCOMPARE(failure, QStringLiteral("not a disk of an enclosure"));
            QCOMPARE(messages.containing(QStringLiteral("[getDiskInformation] refused /dev/") + name).size(),
                     1);
            tried << name;
        }
        if (tried.isEmpty())
            QSKIP("no block device here");
    }

    void diskInformationOfAnEnclosureDiskLogsOneLine()
    {
        if (geteuid() != 0)
            QSKIP("attaching a loop device needs root");
        QTemporaryDir dir;
        // Declared after the folder so that it is destroyed before it: the loop device is detached
        // first and its image deleted afterwards. 2048 sectors make an image of 1 MiB.
        LoopDevice loop(dir.path(), 2048);
        if (loop.node().isEmpty())
            QSKIP("no loop device can be attached here");
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(loop.node()).constData(), &info), 0);
        // The loop device stands for a bridge's disk in a sysfs tree of the test's.
        QTemporaryDir root;
        // st_rdev is the number of the device that the node stands for; st_dev would be that of
        // the file system holding the node, and the link in the tree would then name the wrong
        // device.
        QVERIFY(placeUnderUsbDevice(root.path(), info.st_rdev, QStringLiteral("KV-73")));
        RawDeviceTable devices;
        // Only the identity lookup moves to the test's tree. The node in /dev and the tools run on
        // it stay the real ones.
        devices.setSysfsRoot(root.path());
        QString failure;
        QStringList lines;
        {
            CapturedMessages messages;
            QCOMPARE(diskInformation(devices, QFileInfo(loop.node()).fileName().toLatin1(), &failure), 0);
            // The lines are copied out before the block ends, because the capture object is gone
            // after it and the checks below still need them.
            lines = messages.lines();
        }
        // One line of what was found; fdisk's and df's texts stay out of the log.
        QCOMPARE(lines.filter(QStringLiteral("[getDiskInformation] ") + loop.node()).size(), 1);
        // "Disk " begins fdisk's heading and "Filesystem" df's, so finding either would mean that
        // a tool's output was passed on to the log.
        QVERIFY2(lines.filter(QStringLiteral("Disk ")).isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY2(lines.filter(QStringLiteral("Filesystem")).isEmpty(), qPrintable(lines.join('\n')));
    }

    // Both rows use the same vendor and product id, so the product string alone makes the
    // difference between an open disk and EACCES.
    void enclosureDiskOpensByItsSysfsIdentity_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("error");
        QTest::newRow("a bridge's disk") << "KV-73" << 0;
        QTest::newRow("anything else") << "Flash Drive" << int(EACCES);
    }

    void enclosureDiskOpensByItsSysfsIdentity()
    {
        QFETCH(QString, product);
        QFETCH(int, error);
        if (geteuid() != 0)
            QSKIP("opening block devices needs root");
        // A real block device (its number only) placed in a sysfs tree of the test's under a USB device.
        QString node;
        struct stat info
        {
        };
        for (const QString &name :
             QDir(QStringLiteral("/sys/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString candidate = QStringLiteral("/dev/") + name;
            if (name.startsWith(QLatin1String("loop"))
                && ::stat(QFile::encodeName(candidate).constData(), &info) == 0 && S_ISBLK(info.st_mode)) {
                node = candidate;
                // The search stops at the first match because info is overwritten for every
                // candidate; going on would leave it with the number of a device other than node.
                break;
            }
        }
        if (node.isEmpty())
            QSKIP("no loop device here");
        QTemporaryDir root;
        QVERIFY(placeUnderUsbDevice(root.path(), info.st_rdev, product));
        RawDeviceTable devices;
        devices.setSysfsRoot(root.path());
        const RawDeviceTable::OpenResult result = devices.open(node, 18);
        QCOMPARE(result.error, error);
        QCOMPARE(result.fd >= 0, error == 0);
        QVERIFY(devices.closeAll());
    }

    // The list decides who may use the service, so a file that someone other than root could
    // change is ignored as a whole and the default policy applies. In the first row the unknown
    // group is dropped without spoiling the rest of the list.
    void policyConfigFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<QStringList>("groups"); // empty: the default policy
        QTest::newRow("root-owned list") << "AllowedGroups=root, no-such-group\n"
                                         << 0644 << 0u << QStringList { "root" };
        QTest::newRow("group-writable file ignored") << "AllowedGroups=root\n" << 0664 << 0u << QStringList();
        QTest::newRow("file of another user ignored") << "AllowedGroups=root\n"
                                                      << 0644 << 65534u << QStringList();
        QTest::newRow("no key") << "Other=1\n" << 0644 << 0u << QStringList();
    }

    void policyConfigFile()
    {
        QFETCH(QString, content);
        QFETCH(int, mode);
        QFETCH(uint, owner);
        QFETCH(QStringList, groups);
        if (geteuid() != 0)
            QSKIP("changing file owners needs root");
        // The defaults are taken from a policy built without a file, so this test still holds if
        // the default groups change.
        const QStringList defaults = QIPCPeerPolicy().allowedGroups();
        QTemporaryDir dir;
        const QString path = dir.filePath("service.conf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        // Closing flushes the text to disk. Without it fromConfigFile could read an empty file and
        // return the defaults for the wrong reason.
        file.close();
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QCOMPARE(chown(QFile::encodeName(path).constData(), owner, owner), 0);
        QCOMPARE(QIPCPeerPolicy::fromConfigFile(path).allowedGroups(), groups.isEmpty() ? defaults : groups);
        // A missing file is no error: it gives the same defaults as a file that is ignored.
        QCOMPARE(QIPCPeerPolicy::fromConfigFile(dir.filePath("missing.conf")).allowedGroups(), defaults);
    }

    void allowedUids()
    {
        const struct passwd *nobody = getpwnam("nobody");
        const struct group *disk = getgrnam("disk");
        if (!nobody || !disk)
            QSKIP("no user nobody or no group disk here");
        const uid_t uid = nobody->pw_uid;
        // The ids are copied out at once because these lookups may return pointers to static
        // storage. The getgrgid() call that follows may overwrite the entry that disk points to.
        const gid_t primary = nobody->pw_gid, diskGid = disk->gr_gid;
        const struct group *own = getgrgid(primary);
        QVERIFY(own);
        const QString ownGroup = QString::fromLocal8Bit(own->gr_name);

        const QIPCPeerPolicy defaults;
        QCOMPARE(defaults.allowedGroups(), QStringList { "disk" });
        // User 0 is allowed although group 0 is not in the list, so root does not depend on the
        // configured groups.
        QVERIFY(defaults.isAllowedUid(0, 0));
        QVERIFY(!defaults.isAllowedUid(uid, primary)); // nobody is not in "disk"
        QVERIFY(defaults.isAllowedUid(uid, diskGid)); // a process running with group disk
        const QIPCPeerPolicy ownGroupPolicy(QStringList { ownGroup });
        // gid_t(-1) matches no group in the list, so the answer can only come from the groups the
        // user database gives for this user. The next line repeats the call with a number that is
        // expected to have no account.
        QVERIFY(ownGroupPolicy.isAllowedUid(uid, gid_t(-1))); // through the user database
        QVERIFY(!ownGroupPolicy.isAllowedUid(424242, gid_t(-1)));
    }

    void socketPathVerdicts()
    {
        if (geteuid() != 0)
            QSKIP("changing file owners needs root");
        QTemporaryDir dir;
        const QIPCPeerPolicy policy;
        using V = QIPCPeerPolicy::PathVerdict;
        const QString socketPath = dir.filePath("sock");
        QVERIFY(makeStaleSocket(socketPath));
        // The test runs as root, so the socket it just made belongs to root and is usable. The
        // owner is changed only at the end, since the earlier checks need it as it is.
        QCOMPARE(policy.checkSocketPath(socketPath), V::Usable);
        QCOMPARE(policy.checkSocketPath(dir.filePath("none")), V::Missing);
        QVERIFY(QFile::link(socketPath, dir.filePath("link")));
        // The link leads to a socket that was found usable above and is refused all the same: the
        // path itself is judged, not what it leads to.
        QCOMPARE(policy.checkSocketPath(dir.filePath("link")), V::Symlink);
        makeImage(dir.path(), "plain", 1);
        QCOMPARE(policy.checkSocketPath(dir.filePath("plain")), V::NotSocket);
        QCOMPARE(lchown(QFile::encodeName(socketPath).constData(), 65534, 65534), 0);
        QCOMPARE(policy.checkSocketPath(socketPath), V::UntrustedOwner);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its .moc file has to be included below,
// after the class, or its meta-object would be missing when the program is linked.
HALVDESK_TEST_MAIN(TestServiceCommands)
#include "tst_servicecommands.moc"
