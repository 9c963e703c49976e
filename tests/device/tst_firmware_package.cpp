/*
 * Builds small ZIP archives in a temporary folder and checks what the firmware package reader
 * makes of them. The rows of read_data() pair a product id and a list of archive entries with the
 * expected result. read() writes the archive, calls the reader through a fake device manager and
 * flattens the returned map into strings to compare. Two further tests call FirmwarePackageReader
 * directly, one for the lifetime of extracted images and one for input that is not an archive or
 * does not exist.
 */
#include "TestMain.h"

#include "FirmwarePackageReader.h"
#include "device/FakeDeviceManager.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One archive member; for a symbolic link, content holds the link target.
struct Entry
{
    QString name;
    QByteArray content;
    bool symlink = false;
};

bool writeZip(const QString &path, const QList<Entry> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry &entry : entries) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(entry.name);
        // ZIP keeps the Unix mode in the upper 16 bits of the external attributes: 0120000 marks a
        // symbolic link, 0777 its permissions. It must be set before open(), which takes the info
        // for the entry.
        if (entry.symlink)
            info.externalAttr = quint32(0120777) << 16;
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        file.write(entry.content);
        file.close();
    }
    // Closing writes the central directory, so the error code is read afterwards to catch a
    // failure there too.
    zip.close();
    return zip.getZipError() == 0;
}

// Ends the last line with a newline as well: "[Global]" and "VERSION=1" become
// "[Global]\nVERSION=1\n".
QByteArray cfg(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toLatin1() + '\n';
}

using Images = QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE>;

} // namespace

// Needed for the QList<Entry> test column. The macro specialises a global template, so it stands
// outside the anonymous namespace and before the first use in the class.
Q_DECLARE_METATYPE(QList<Entry>)

class TestFirmwarePackage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Returns an empty string when writing fails, which read() checks before going on.
    QString package(const QString &name, const QList<Entry> &entries)
    {
        const QString path = m_dir.filePath(name);
        // The rows of read() share the name release.img, so the archive of the previous row is
        // removed first.
        QFile::remove(path);
        return writeZip(path, entries) ? path : QString();
    }

private slots:
    // Qt Test runs this first and skips the test functions if it fails, so they can rely on m_dir.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void read_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<bool>("ok");
        // "key=version=file name inside the archive", one per expected entry
        QTest::addColumn<QStringList>("expected");

        // The chip version "v1.v5" is expected as "1.5", while the package version "v2.1" keeps
        // its v.
        const QByteArray bridge71 = cfg({ "[Global]", "VERSION=v2.1", "[JMS562]", "FILENAME=JMS562.BIN",
                                          "VERSION=v1.v5", "[JMS580]", "FILENAME=FW580.bin", "VERSION=3",
                                          "[JMS580B]", "FILENAME=fw580b.bin", "VERSION=4" });
        // JMS562.BIN is to match jms562.bin, but FW580.bin must not match fw580.BIN. That image is
        // left out without failing the package, and the result still holds key 7 from fw580b.bin.
        const QList<Entry> kv71 = {
            { "pkg/desc.CFG", bridge71 }, { "jms562.bin", "a" }, { "fw580.BIN", "b" }, { "fw580b.bin", "c" }
        };
        QTest::newRow("KV-71: any case for JMS562, exact case for JMS580")
            << 0x0012 << kv71 << true << QStringList({ "0=v2.1=", "3=1.5=jms562.bin", "7=4=fw580b.bin" });
        QTest::newRow("drive adapter reads JMS562 only")
            << 0x0101 << kv71 << true << QStringList({ "0=v2.1=", "3=1.5=jms562.bin" });
        // Succeeds with no image at all, unlike the "no image" row, where product 0x0013 must
        // fail.
        QTest::newRow("product without chips: package version only")
            << 0x0200 << kv71 << true << QStringList({ "0=v2.1=" });

        const QByteArray bridge73 = cfg({ "[Global]", "VERSION=5.0", "[JMB393]", "FILENAME=fw/393.img",
                                          "VERSION=V1.v2", "[JMS576]", "FILENAME=576.bin", "VERSION=9" });
        // Two descriptions are present, and the expected package version 5.0 comes from b.cfg, not
        // the 0 in a.cfg. "V1.v2" becomes "V1.2": the lower-case v goes, the upper-case one stays.
        QTest::newRow("KV-73: images in folders, upper-case V stays")
            << 0x0013
            << QList<Entry>({ { "a.cfg", "[Global]\nVERSION=0\n" },
                              { "b.cfg", bridge73 },
                              { "fw/393.img", "x" },
                              { "576.bin", "y" },
                              { "notes.txt", "z" } })
            << true << QStringList({ "0=5.0=", "1=V1.2=fw/393.img", "2=9=576.bin" });

        QTest::newRow("no description")
            << 0x0013 << QList<Entry>({ { "576.bin", "y" } }) << false << QStringList();
        QTest::newRow("no image") << 0x0013 << QList<Entry>({ { "b.cfg", bridge73 } }) << false
                                  << QStringList();
        QTest::newRow("no package version")
            << 0x0013
            << QList<Entry>(
                   { { "b.cfg", cfg({ "[JMS576]", "FILENAME=576.bin", "VERSION=9" }) }, { "576.bin", "y" } })
            << false << QStringList();
        QTest::newRow("image without its version")
            << 0x0013
            << QList<Entry>({ { "b.cfg", cfg({ "[Global]", "VERSION=1", "[JMS576]", "FILENAME=576.bin" }) },
                              { "576.bin", "y" } })
            << false << QStringList();
        QTest::newRow("entry climbing out of the folder")
            << 0x0013
            << QList<Entry>({ { "b.cfg", bridge73 }, { "576.bin", "y" }, { "../../escaped.bin", "evil" } })
            << false << QStringList();
        QTest::newRow("absolute entry")
            << 0x0013
            << QList<Entry>(
                   { { "b.cfg", bridge73 }, { "576.bin", "y" }, { "/tmp/absolute-escape.bin", "evil" } })
            << false << QStringList();
        // Exactly at the entry limit; the next row adds one byte to pass it.
        const QByteArray full(int(FirmwarePackageReader::MaxEntryBytes), '\0');
        QTest::newRow("entry past the size bound")
            << 0x0013 << QList<Entry>({ { "b.cfg", bridge73 }, { "576.bin", "y" }, { "pad", full + '\0' } })
            << false << QStringList();
        QList<Entry> bulky = { { "b.cfg", bridge73 }, { "576.bin", "y" } };
        // Each pad stays within the entry limit, so just the sum is exceeded. The loop runs while
        // sum is at or below the limit, which makes the last pad the one that crosses it.
        for (quint64 sum = 0; sum <= FirmwarePackageReader::MaxTotalBytes; sum += quint64(full.size()))
            bulky.append({ QStringLiteral("pad%1").arg(bulky.size()), full });
        QTest::newRow("entries past the total bound") << 0x0013 << bulky << false << QStringList();
        QList<Entry> many = { { "b.cfg", bridge73 }, { "576.bin", "y" } };
        // Stops at MaxEntries + 1 entries, counting the two real ones.
        while (many.size() <= FirmwarePackageReader::MaxEntries)
            many.append({ QStringLiteral("n%1.txt").arg(many.size()), "n" });
        QTest::newRow("too many entries") << 0x0013 << many << false << QStringList();
        QTest::newRow("symbolic link entry")
            << 0x0013 << QList<Entry>({ { "b.cfg", bridge73 }, { "576.bin", "/etc/passwd", true } }) << false
            << QStringList();
    }

    void read()
    {
        QFETCH(int, productId);
        QFETCH(QList<Entry>, entries);
        QFETCH(bool, ok);
        QFETCH(QStringList, expected);

        const QString path = package(QStringLiteral("release.img"), entries);
        QVERIFY(!path.isEmpty());
        const QByteArray original = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        Images images;
        // A leftover entry must not survive the call: the rows that fail expect an empty map.
        images.insert(FW_FILE_CONTROLLER_IMAGE, { QStringLiteral("stale"), QString() });
        QString packagePath;
        // A family that keeps the interface's default reads bridge packages.
        halvdesk::test::FakeDeviceManager manager(halvdesk::test::FakeEnclosurePtr::create(
            QStringLiteral("B"), RURIRER_CONTROLLERTYPE_BRIDGE, quint16(productId)));
        QCOMPARE(manager.getFWFileInfo(quint16(productId), path, packagePath, images), ok);

        // The user's file is read where it lies and never renamed or changed.
        QCOMPARE(packagePath, path);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), original);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("release.zip"))));
        // These paths are checked for every row, so a file of the same name left there by
        // something else also fails the test.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("escaped.bin"))));
        QVERIFY(!QFile::exists(QDir::temp().filePath(QStringLiteral("escaped.bin"))));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/absolute-escape.bin")));

        QStringList got;
        const QString folder = FirmwarePackageReader::extractionFolder();
        // QMap iterates in ascending key order, so the expected lists must be sorted by key.
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            QString inside = it->path;
            if (!inside.isEmpty()) {
                QVERIFY(inside.startsWith(folder + QLatin1Char('/')));
                QVERIFY(QFile::exists(inside));
                // Drops the folder and its slash, leaving the name inside the archive, such as
                // "fw/393.img". The package version entry has no path and gives "0=5.0=".
                inside = inside.mid(folder.size() + 1);
            }
            got << QStringLiteral("%1=%2=%3").arg(int(it.key())).arg(it->version, inside);
        }
        QCOMPARE(got, expected);
    }

    void secondReadRemovesTheFirstImages()
    {
        const QList<Entry> entries
            = { { "b.cfg", cfg({ "[Global]", "VERSION=1", "[JMS576]", "FILENAME=576.bin", "VERSION=2" }) },
                { "576.bin", "y" } };
        const QString path = package(QStringLiteral("first.zip"), entries);
        Images first;
        QString packagePath;
        QVERIFY(FirmwarePackageReader::read(0x0013, path, packagePath, first));
        const QString image = first.value(FW_FILE_JMS576).path;
        QVERIFY(QFile::exists(image));

        Images second;
        QVERIFY(FirmwarePackageReader::read(0x0013, path, packagePath, second));
        // With the next check, this holds only if the second read extracts to a different path.
        // Callers must therefore not keep image paths across reads.
        QVERIFY(!QFile::exists(image));
        QVERIFY(QFile::exists(second.value(FW_FILE_JMS576).path));
    }

    void notAZipArchive()
    {
        const QString path = m_dir.filePath(QStringLiteral("plain.img"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip archive");
        file.close();
        Images images;
        QString packagePath;
        QVERIFY(!FirmwarePackageReader::read(0x0013, path, packagePath, images));
        QVERIFY(images.isEmpty());
        // A rejected file must stay on disk.
        QVERIFY(QFile::exists(path));
        QVERIFY(!FirmwarePackageReader::read(0x0013, m_dir.filePath(QStringLiteral("missing.img")),
                                             packagePath, images));
    }
};

HALVDESK_TEST_MAIN(TestFirmwarePackage)
#include "tst_firmware_package.moc"
