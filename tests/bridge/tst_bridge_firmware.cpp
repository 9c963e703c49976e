// Firmware update of bridge enclosures: controller flashes through the mailbox, bridge flashes
// through the chip library, serial numbers kept.
#include "TestMain.h"

#include "BridgeRegistry.h"
#include "BridgeSimHarness.h"
#include "ControllerConstants.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "JMChipLibrary.h"
#include "JMControllerFlash.h"
#include "JMControllerState.h"
#include "JMFlashProgramming.h"
#include "JMFlashProgress.h"
#include "LocalUser.h"
#include "Logger.h"
#include "zelkUsbScsi.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// Bytes 0 to 15 form a fixed header and the rest a pattern, so a flash holding the image is told
// from an empty one. The refusal tests spoil this header in one place: byte 0 for another vendor,
// or `chipVersion`, which lands in byte 2, for another chip.
QByteArray controllerImage(int size, unsigned char chipVersion = 0x93)
{
    QByteArray image(size, '\0');
    // The pattern starts at 16 to leave the header alone. Values are cut to one byte: byte 16 is
    // 208, byte 20 is 260 - 256 = 4.
    for (int i = 16; i < size; ++i)
        image[i] = char(i * 13);
    image[0] = char(0x7B);
    image[1] = char(0x19);
    image[2] = char(chipVersion);
    image[4] = char(0x0D);
    image[7] = char(0x8F);
    image[11] = char(0xE0);
    image[14] = image[15] = 0;
    // Tests compare the flash with the image byte for byte, so these four bytes must already hold
    // what the controller puts there.
    image.replace(248, 4, QByteArray(4, '\0')); // the controller's word goes there (0 in the emulator)
    return image;
}

// The result is 512 bytes longer than `code`: 50176 gives 50688. Tests that need an image too
// short for its family cut those 512 bytes off again. `chip` has to be three characters, as it
// replaces three bytes and a longer text would shift all that follows.
QByteArray bridgeImage(int code, const char *chip)
{
    // Mixing in the page number `i >> 8` makes neighbouring 256-byte pages differ, since `i * 7`
    // alone repeats after 256 bytes. Byte 0 is 0 and byte 256 is 1, so a page written to the wrong
    // place shows in a comparison.
    QByteArray image(code + 512, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7) ^ (i >> 8));
    // The chip's mark, which the refusal tests alter to make an image for another chip. It is set
    // after the pattern, which would overwrite it, and so are the zeros at 33 to 35.
    image.replace(21, 3, chip);
    image[33] = image[34] = image[35] = 0;
    return image;
}

// Reads the emulated chip's flash straight from its file, past the chip library, so a fault in the
// library's own read routine cannot hide a wrong write. A file that cannot be opened gives an
// empty array, and one that ends early gives fewer bytes than asked for; either fails a comparison
// with a full-length image.
QByteArray bridgeFlash(const QString &folder, int offset, int length)
{
    QFile file(folder + QStringLiteral("/zelk-flash"));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QByteArray();
    return file.read(length);
}

/**
 * What a flash routine reports of its work, each report checked against the flash as it is then:
 * the bytes reported written (the first part of the work, each byte counting @p writtenWeight) are
 * there, read-back reports (each byte counting @p readBackWeight) come after.
 */
struct CheckedReports
{
    std::function<QByteArray(unsigned length)>
        flashStart; ///< the flash's first bytes, as the image lays them
    QByteArray image;
    // The weights must be those of the routine under test, or the total check fails. With 1 and 1
    // and 50176 bytes the total is 100352; a report of 25088 then stands for 25088 bytes written,
    // and one of 60000 for the whole image written and part of it read back.
    unsigned writtenWeight = 1;
    unsigned readBackWeight = 1;
    QList<unsigned> done;
    unsigned total = 0;
    // Mismatches are gathered here and checked by the test after the update. A QVERIFY inside the
    // callback would only return from the callback and let the flashing go on.
    QStringList wrong;
    // The sink holds a pointer to this very object, so the struct must not be copied or moved once
    // it is in use: a copy's sink would still report to the original.
    JMFlashProgressSink sink { &CheckedReports::reached, this };

    // Static, because the sink pairs a function with a context pointer; the object comes back
    // through `context`.
    static void reached(void *context, unsigned done, unsigned total)
    {
        auto *self = static_cast<CheckedReports *>(context);
        self->done << done;
        self->total = total;
        const unsigned size = unsigned(self->image.size());
        // The division rounds down, so a byte only partly counted is not expected in the flash
        // yet. The cap at `size` covers the read-back reports: from there on the whole image has
        // to be in place.
        const unsigned written = qMin(done / self->writtenWeight, size);
        if (total != (self->writtenWeight + self->readBackWeight) * size
            || self->flashStart(written) != self->image.left(int(written)))
            self->wrong << QStringLiteral("%1 of %2").arg(done).arg(total);
    }
};

} // namespace

// Qt Test runs the private slots one by one, with `init()` and `cleanup()` around each data row,
// and a slot ending in `_data` fills the table for the slot of the same name. Most tests start an
// enclosure, plant a fault if they need one, run an update through the manager or the chip
// library, then look into the emulator's flash and counters rather than trusting the result code
// alone.
class TestBridgeFirmware : public QObject
{
    Q_OBJECT

private:
    // Exists only between `init()` and `cleanup()`. `sim()` and `start()` dereference it without a
    // check, so neither may be called outside a test.
    std::unique_ptr<BridgeBench> bench;

    BridgeSim &sim() { return bench->sim(); }
    // May return null, which is why the tests check the manager before they use it.
    JMRuriRerMan *start(const QString &model = QStringLiteral("KV-73")) { return bench->start(model); }
    // Lives as long as the test object, unlike the bench, so files stay from one test to the next.
    // Names such as 576.bin are used again, which works because `file()` truncates what it opens.
    QTemporaryDir files;
    // Writes the bytes and returns the path. `f` is closed on return, so its buffered content is
    // on disk before an update opens the file.
    QString file(const QString &name, const QByteArray &bytes)
    {
        QFile f(files.path() + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    /// The one emulated bridge chip, reached through the chip library, with @p image programmed; 0 on
    /// failure.
    uint32_t programmedChip(const QByteArray &image)
    {
        // No manager is started here: the enclosure is added first, then the library is pointed at
        // the emulator's root, and only then are devices listed. Listing earlier would look in the
        // wrong place or find nothing.
        sim().addEnclosure({});
        zelkUsbScsiSetRoot(sim().root().toLocal8Bit().constData());
        uint32_t handles[256] = {};
        int count = 0;
        // Exactly one device is demanded, so that `handles[0]` is surely the emulated chip.
        if (!JMS5xxGetDeviceList(handles, &count) || count != 1)
            return 0;
        // The null at the end of the call below means that no progress is reported.
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.constData());
        return JMS576SerialFlashProgramming(handles[0], bytes, unsigned(image.size()), nullptr) ? handles[0]
                                                                                                : 0;
    }

private slots:
    void init()
    {
        // A new bench for each data row, so faults, counters and flash content planted by one row
        // cannot reach the next.
        bench = std::make_unique<BridgeBench>();
        // The emulated chip answers at once: the flashing's pauses between its status reads (thousands,
        // where an erase never ends) need no real time.
        bench->clock.setRealWaitCapMs(0);
    }
    void cleanup() { bench.reset(); }

    // Layout 1 concerns flash 0 alone, hence the check that flash 1 saw no write at all.
    void controllerImageOnOneFlash()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        QByteArray image = controllerImage(1000);
        QCOMPARE(manager->firmwareUpdate(1, image.size(), reinterpret_cast<unsigned char *>(image.data())),
                 0);
        QCOMPARE(sim().controllerFlash(0, 0).left(1000), image);
        QCOMPARE(sim().flashWrites(0, 1), 0);
    }

    // Each cause of refusal has its own result: 1 for the length, -2 for the vendor, 3 for the
    // chip. The last two rows use a full 1000 bytes, so the length cannot be what refuses them.
    void controllerImageRefusedBeforeErase_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("result");
        QTest::newRow("too short") << controllerImage(100) << 1;
        QTest::newRow("empty") << QByteArray() << 1;
        QByteArray vendor = controllerImage(1000);
        vendor[0] = 0;
        QTest::newRow("wrong vendor") << vendor << -2;
        QTest::newRow("other chip") << controllerImage(1000, 0x62) << 3;
    }

    void controllerImageRefusedBeforeErase()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, result);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        QCOMPARE(manager->firmwareUpdate(1, image.size(), reinterpret_cast<unsigned char *>(image.data())),
                 result);
        // The result alone would not show a refusal that came too late; the write count proves the
        // flash was left as it was.
        QCOMPARE(sim().flashWrites(0, 0), 0);
    }

    // Flash 1 is made the running one, so flash 0 is the other, and in the end both must hold the
    // image. The order itself shows in the log test further down, where a single stuck erase is
    // reported for the flash that is not running.
    void dualLayoutWritesTheOtherFlashFirst()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        sim().setRunningFlash(0, 1);
        QByteArray image = controllerImage(600);
        QCOMPARE(manager->firmwareUpdate(2, image.size(), reinterpret_cast<unsigned char *>(image.data())),
                 0);
        QCOMPARE(sim().controllerFlash(0, 0).left(600), image);
        QCOMPARE(sim().controllerFlash(0, 1).left(600), image);
    }

    // The update has to give up by itself, or this test would hang. Its result 10 differs from the
    // 14 of a flash that takes the erase but does not hold the image.
    void eraseThatNeverFinishes()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        sim().setFlashBusyForever(0, true);
        QByteArray image = controllerImage(300);
        QCOMPARE(manager->firmwareUpdate(1, image.size(), reinterpret_cast<unsigned char *>(image.data())),
                 10);
    }

    void controllerFlashFailuresAreLogged_data()
    {
        // Expands a line with `%1` into five, numbered retry 0 to 4. Lines that carry their
        // attempt number belong in `once`, as each appears a single time.
        const auto attempts = [](const QString &line) {
            QStringList lines;
            for (int attempt = 0; attempt < 5; ++attempt)
                lines << line.arg(attempt);
            return lines;
        };
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("once"); ///< "%p" the device path
        // Lines without an attempt number, which read the same at each of the five tries and are
        // therefore counted to five.
        QTest::addColumn<QStringList>("fiveTimes");
        // A piece of text that would show the update had taken another path than the row is about.
        QTest::addColumn<QString>("absent");
        // Five failed opens, then one line for giving up. Nothing may be flashed, so the text of
        // the upgrade step must be absent.
        QTest::newRow("device does not open")
            << "no device" << 1 << 9 << QStringList { "FirmwareUpdate retry opendev too many times(%p)" }
            << QStringList { "FirmwareUpdate opendev failed(%p)", "FirmwareUpdate retry opendev(%p)" }
            << "Flash upgrade";
        // Gives the same result 9 as a device that does not open, so only the log tells the two
        // apart. Hence "opendev failed" must not occur here.
        QTest::newRow("no usable mailbox sector")
            << "sector 8" << 1 << 9 << QStringList { "FirmwareUpdate Invalid LockSector(8)" } << QStringList()
            << "opendev failed";
        // An erase that never finishes is given up after 1000 status reads; once is enough here.
        QTest::newRow("erase stuck once, one flash")
            << "stuck erase" << 1 << 0 << QStringList { "FirmwareUpdate _Flash erase timeout(0), retry(0)" }
            << QStringList() << "retry(1)";
        // The attempt number counts per flash. Flash 1 sticks at retry 0 and succeeds at retry 1,
        // then flash 0 starts again from retry 0. The double space in the first line is part of
        // the logged text and has to match.
        QTest::newRow("erase stuck once, two flashes")
            << "stuck erase" << 2 << 0
            << QStringList { "FirmwareUpdate  Flash erase timeout(1), retry(0)",
                             "FirmwareUpdate Flash upgrade(1), retry(1)",
                             "FirmwareUpdate Flash upgrade(0), retry(0)" }
            << QStringList() << "_Flash erase timeout";
        // The result is 14 with one flash or two, but the wording differs: "Verify error" for one,
        // "compare error" with the attempt number for two. Each row demands its own and forbids
        // the other's.
        QTest::newRow("write-protected, one flash")
            << "protected 0" << 1 << 14 << QStringList() << QStringList { "FirmwareUpdate Verify error" }
            << "compare error";
        // Flash 1 is the protected one because it is written first while flash 0 runs.
        QTest::newRow("write-protected, two flashes")
            << "protected 1" << 2 << 14 << attempts("FirmwareUpdate  Flash compare error(1), retry(%1)")
            << QStringList() << "Verify error";
    }

    // A user's support log is where a failed update is understood: each failure is logged where
    // it occurs, as support reads it.
    void controllerFlashFailuresAreLogged()
    {
        QFETCH(QString, fault);
        QFETCH(int, layout);
        QFETCH(int, result);
        QFETCH(QStringList, once);
        QFETCH(QStringList, fiveTimes);
        QFETCH(QString, absent);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // Nothing creates this file, so opening it fails. The same path later stands in for "%p"
        // in the expected lines.
        const QString path = files.path() + QStringLiteral("/gone");
        // Faults are planted after `start()` has succeeded, so they hit the update and not the
        // start. For a row such as "protected 1" the last character is the number of the flash.
        if (fault == QLatin1String("no device"))
            JMBridgeState::g_slots[0].devicePath = path;
        else if (fault == QLatin1String("sector 8"))
            JMBridgeState::g_slots[0].sector = 8;
        else if (fault == QLatin1String("stuck erase"))
            sim().setStuckErases(0, 1);
        else if (fault.startsWith(QLatin1String("protected")))
            sim().setFlashWriteProtected(0, fault.right(1).toInt(), true);
        sim().setRunningFlash(0, 0); // two flashes: the other one, 1, is written first

        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        // The logger is shared by the whole process, so its level is kept here and put back below.
        const auto levels = logger->logLevel();
        logger->setLogLevel(Qcommon::Logger::All);
        QSignalSpy logged(logger, &Qcommon::Logger::updateLog);
        QByteArray image = controllerImage(600);
        // The code is stored and compared later: a failing QCOMPARE returns from the test at once,
        // which would leave the logger at `All` for the tests that follow.
        const int code
            = manager->firmwareUpdate(layout, image.size(), reinterpret_cast<unsigned char *>(image.data()));
        // Flushed before the spy is read, so that lines the logger still holds are not missing
        // from the counts.
        logger->flush();
        logger->setLogLevel(levels);
        QCOMPARE(code, result);

        QStringList log;
        for (const QList<QVariant> &line : logged)
            log << line.first().toString();
        // Counts the lines whose message is exactly `text`. The "[RURIRer] " in front fixes where
        // the message begins and `endsWith` where it ends, while whatever precedes the tag is
        // ignored. `text` is taken by value because "%p" is replaced in it.
        const auto count = [&log, &path](QString text) {
            text.replace(QStringLiteral("%p"), path);
            int n = 0;
            for (const QString &line : log)
                n += line.endsWith(QStringLiteral("[RURIRer] ") + text) ? 1 : 0;
            return n;
        };
        // The whole log is joined so that a failed check prints it along with the line it missed.
        const QString all = log.join(QLatin1Char('\n'));
        for (const QString &line : once)
            QVERIFY2(count(line) == 1, qPrintable(line + QLatin1Char('\n') + all));
        for (const QString &line : fiveTimes)
            QVERIFY2(count(line) == 5, qPrintable(line + QLatin1Char('\n') + all));
        // Unlike `count`, this finds the text anywhere, even inside a longer line.
        QVERIFY2(!all.contains(absent), qPrintable(all));
    }

    // The serial takes 20 bytes at offset 64 of the 4096-byte sector at 0x44000, and a new one
    // must leave the rest of the sector alone.
    void adapterSerialKeepsTheRestOfItsSector()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The filler 0x11 is neither 0 nor the 0xFF of erased flash, so neighbouring bytes that
        // were lost or cleared would be seen.
        QByteArray sector(4096, char(0x11));
        sector.replace(64, 20, QByteArray("OLDSERIAL00000000001"));
        sim().setControllerFlash(0, 0, 0x44000, sector);
        // The serial given has 24 characters, the field 20: the last four are cut off and must not
        // run into byte 84.
        QCOMPARE(JMRuriRerMan::setPXASerialNumber(0, "NEWSERIAL123456789012345"), 0);
        const QByteArray after = sim().controllerFlash(0, 0).mid(0x44000, 4096);
        QCOMPARE(after.mid(64, 20), QByteArray("NEWSERIAL12345678901"));
        // The bytes right behind the field, as 64 + 20 = 84.
        QCOMPARE(after.mid(84, 100), QByteArray(100, char(0x11)));
        QCOMPARE(after.left(64), QByteArray(64, char(0x11)));
    }

    // Five reads are the limit: with four failures the fifth still succeeds, with five the call
    // returns 1.
    void serialBlockAfterALostMailbox_data()
    {
        QTest::addColumn<int>("failedReads");
        QTest::addColumn<int>("result");
        QTest::newRow("read at once") << 0 << 0;
        QTest::newRow("read at the fifth try") << 4 << 0;
        QTest::newRow("five reads fail") << 5 << 1;
    }

    void serialBlockAfterALostMailbox()
    {
        QFETCH(int, failedReads);
        QFETCH(int, result);
        QVERIFY(start());
        QByteArray sector(4096, char(0x11));
        sector.replace(64, 20, QByteArray("SERIALBLOCK000000001"));
        sim().setControllerFlash(0, 0, 0x44000, sector);
        // The controller forgot its mailbox; the disk fails the re-found sector's first reads.
        sim().loseMailbox(0);
        sim().failReadsAfterPartitionTable(0, failedReads);
        // 84 bytes are just enough to reach the end of the serial, 64 + 20. The 0xEE filler makes
        // sure that a call returning 0 without filling the block fails the comparison.
        unsigned char block[84];
        std::memset(block, 0xEE, sizeof block);
        QCOMPARE(JMRuriRerMan::getPXASerialNumber(0, 0, int(sizeof block), block, 0), result);
        // After a failed read only the result is checked; the content of the block is left open.
        if (result == 0)
            QCOMPARE(QByteArray(reinterpret_cast<char *>(block) + 64, 20),
                     QByteArray("SERIALBLOCK000000001"));
    }

    void bridgeImageKeepsTheSerial_data()
    {
        QTest::addColumn<bool>("loader");
        QTest::newRow("running firmware") << false;
        QTest::newRow("through the loader") << true;
    }

    void bridgeImageKeepsTheSerial()
    {
        QFETCH(bool, loader);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        const QString chip = sim().chipFolder(0);
        // With `fwready` at 0 the chip has no running firmware, so the update has to load a loader
        // first. The `loads` counter checked below shows whether it did: 1 on this way, 0 on the
        // direct one.
        if (loader)
            setChip(chip, { { QStringLiteral("fwready"), QStringLiteral("0") } });
        // Taken before the update, as there is nothing to compare with afterwards. The place,
        // 0xD000 + 0x56 = 53334, lies beyond the image's 50688 bytes, so the image itself brings
        // no serial.
        const QByteArray serialBefore = bridgeFlash(chip, 0xD000 + 0x56, 30);
        const QByteArray image = bridgeImage(50176, "576");
        QList<_UPDATE_FW_FILE_INFO> images { { file(QStringLiteral("kv73.bin"), image),
                                               RURIRER_FWUPDATE_JMS576 } };
        QCOMPARE(manager->firmwareUpdate(&images), 0);
        // Bytes 512 to 1023 are left out, because the chip keeps its own block there. The second
        // part runs from 1024 to 1024 + 49152 = 50176, the end of the code area.
        QCOMPARE(bridgeFlash(chip, 0, 512), image.left(512));
        QCOMPARE(bridgeFlash(chip, 1024, 49152), image.mid(1024, 49152));
        QCOMPARE(chipValue(chip, QStringLiteral("loads")), loader ? 1L : 0L);
        QCOMPARE(bridgeFlash(chip, 0xD000 + 0x56, 30), serialBefore);
    }

    // Programs and reads through the library alone, without a manager. The 512 bytes at 512 are
    // not compared, for the same reason as in the serial test.
    void flashReadsBackWhatWasProgrammed()
    {
        const QByteArray image = bridgeImage(50176, "576");
        const uint32_t handle = programmedChip(image);
        QVERIFY(handle != 0);
        QByteArray back(50176 + 512, '\0');
        QVERIFY(JMS576SerialFlashRead(handle, reinterpret_cast<unsigned char *>(back.data()), 50176));
        QCOMPARE(back.left(512), image.left(512));
        QCOMPARE(back.mid(1024, 49152), image.mid(1024, 49152));
        // Two refusals on the same chip: the read routine of another family, and a length beyond
        // the 50176 bytes of code. The second must refuse before it copies, since `back` holds
        // only 50688 bytes.
        QVERIFY(!JMS580SerialFlashRead(handle, reinterpret_cast<unsigned char *>(back.data()), 50176));
        QVERIFY(!JMS576SerialFlashRead(handle, reinterpret_cast<unsigned char *>(back.data()), 60000));
    }

    // A chip that reports no capacity fails the read. One that reports less than was asked for
    // succeeds, with zeros after its end: bytes 0 to 4095 come from the chip, 4096 to 50175 are 0.
    void flashReadKeepsToTheChipsCodeArea_data()
    {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << QStringLiteral("0") << false;
        QTest::newRow("smaller than asked for") << QStringLiteral("4096") << true;
    }

    void flashReadKeepsToTheChipsCodeArea()
    {
        QFETCH(QString, capacity);
        QFETCH(bool, read);
        const uint32_t handle = programmedChip(bridgeImage(50176, "576"));
        QVERIFY(handle != 0);
        // Lowered only after programming, so the flash file holds the full image and bytes read
        // past the capacity would show as pattern.
        setChip(sim().chipFolder(0), { { QStringLiteral("capacity"), capacity } });
        // Filled with 0x5A so that the zeros expected below must have been written by the read,
        // not left from the buffer.
        QByteArray back(50176 + 512, '\x5A');
        QCOMPARE(bool(JMS576SerialFlashRead(handle, reinterpret_cast<unsigned char *>(back.data()), 50176)),
                 read);
        if (read) // nothing beyond the chip's code area is made up
            QCOMPARE(back.mid(4096, 50176 - 4096), QByteArray(50176 - 4096, '\0'));
    }

    void progressReportsTheBytesInTheFlash_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::newRow("controller image") << true;
        QTest::newRow("bridge image") << false;
    }
    void progressReportsTheBytesInTheFlash()
    {
        QFETCH(bool, controller);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The bridge row keeps the default weights of 1 and 1, while the controller row sets its
        // own.
        CheckedReports reports;
        const QString chip = sim().chipFolder(0);
        int result = -9;
        if (controller) {
            reports.image = controllerImage(3000);
            // The pieces written cost far more time than those read back, and count for more.
            reports.writtenWeight = JMControllerFlash::kWrittenWeight;
            reports.readBackWeight = JMControllerFlash::kReadBackWeight;
            // Called in the middle of the update, at each report, so it sees the flash as it is at
            // that moment.
            reports.flashStart
                = [this](unsigned length) { return sim().controllerFlash(0, 0).left(int(length)); };
            result = manager->firmwareUpdate(1, reports.image.size(),
                                             reinterpret_cast<unsigned char *>(reports.image.data()),
                                             &reports.sink);
        } else {
            // The code area only: the chip keeps its own serial block in bytes 512 to 1023.
            const QByteArray image = bridgeImage(50176, "576");
            // The update receives all 50688 bytes, but the reports are measured against the first
            // 50176, which makes the expected total 2 * 50176 = 100352.
            reports.image = image.left(50176);
            // The chip's own block is overlaid with the image's bytes so that a plain comparison
            // works. For a length of 700 the 188 bytes from 512 on are replaced, for 5000 the full
            // 512, and for 512 or less none.
            reports.flashStart = [&](unsigned length) {
                QByteArray start = bridgeFlash(chip, 0, int(length));
                if (start.size() > 512)
                    start.replace(512, qMin(512, start.size() - 512),
                                  reports.image.mid(512, qMin(512, start.size() - 512)));
                return start;
            };
            QByteArray bytes = image;
            result = manager->firmwareUpdate(bytes.size(), reinterpret_cast<unsigned char *>(bytes.data()),
                                             RURIRER_FWUPDATE_JMS576, &reports.sink);
        }
        QCOMPARE(result, 0);
        QVERIFY2(reports.wrong.isEmpty(), qPrintable(reports.wrong.join(QStringLiteral(", "))));
        // Step by step, in pieces, to the whole work.
        QVERIFY(reports.done.size() > 10);
        // Equal neighbours are allowed; a report may repeat a value but not fall back.
        QVERIFY(std::is_sorted(reports.done.cbegin(), reports.done.cend()));
        QCOMPARE(reports.done.last(), reports.total);
        // The controller's image written is nearly all of its work: reading it back takes a moment.
        if (controller)
            QVERIFY(
                reports.done.contains(JMControllerFlash::kWrittenWeight * unsigned(reports.image.size())));
    }

    // Each row lists reports as they come and the percentages that may reach the user. A 0 comes
    // first even where the first report is already well on, and a finished last image stops at 99.
    void progressOverTheImages_data()
    {
        QTest::addColumn<QList<quint64>>("sizes");
        QTest::addColumn<QList<QList<int>>>("reports"); ///< image, done, total
        QTest::addColumn<QList<int>>("published");
        QTest::newRow("one image") << QList<quint64> { 4000 }
                                   << QList<QList<int>> { { 0, 0, 8 }, { 0, 2, 8 }, { 0, 4, 8 }, { 0, 8, 8 } }
                                   << QList<int> { 0, 25, 50, 99 };
        // The controller image before the bridge image takes most of the time, whatever its size.
        QTest::newRow("the images before the last take it to 90")
            << QList<quint64> { 1000, 3000 }
            << QList<QList<int>> { { 0, 5, 10 }, { 0, 10, 10 }, { 1, 0, 10 }, { 1, 5, 10 }, { 1, 10, 10 } }
            << QList<int> { 0, 45, 90, 94, 99 };
        QTest::newRow("the last starts at 90")
            << QList<quint64> { 1000, 3000 } << QList<QList<int>> { { 0, 2, 10 }, { 1, 0, 10 } }
            << QList<int> { 0, 18, 90 };
        // After 60 the retry reports 0 and 30, which are held back so that the bar does not move
        // backwards; the next value published is 70.
        QTest::newRow("a retry starts over")
            << QList<quint64> { 1000 }
            << QList<QList<int>> { { 0, 6, 10 }, { 0, 0, 10 }, { 0, 3, 10 }, { 0, 7, 10 } }
            << QList<int> { 0, 60, 70 };
    }
    void progressOverTheImages()
    {
        QFETCH(QList<quint64>, sizes);
        QFETCH(QList<QList<int>>, reports);
        QFETCH(QList<int>, published);
        QList<int> seen;
        JMFlashProgress progress(sizes, [&](int percent) { seen << percent; });
        // `beginImage` is called before each report, even for the image already under way, so
        // repeating it must change nothing.
        for (const QList<int> &report : reports) {
            progress.beginImage(report.at(0));
            // Calls the sink as a flash routine would, through its function and context.
            progress.sink()->reached(progress.sink()->context, unsigned(report.at(1)),
                                     unsigned(report.at(2)));
        }
        QCOMPARE(seen, published);
    }

    void packageProgressEndsAt99OrWhereItFailed_data()
    {
        QTest::addColumn<bool>("bridgeFails");
        QTest::newRow("flashed") << false;
        QTest::newRow("bridge image not verified") << true;
    }
    void packageProgressEndsAt99OrWhereItFailed()
    {
        QFETCH(bool, bridgeFails);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // A stale 100 must not survive: the checks below expect 99, or a value from 90 to 98.
        manager->setFirmwarePercentage(100); // what the last update's dialog left
        // The bridge image is written but reads back wrong, so the update fails with 12 when the
        // controller image is already done.
        if (bridgeFails)
            setChip(sim().chipFolder(0), { { QStringLiteral("corruptreadback"), QStringLiteral("1") } });
        QList<_UPDATE_FW_FILE_INFO> images {
            { file(QStringLiteral("393.bin"), controllerImage(3000)), RURIRER_FWUPDATE_JMB393 },
            { file(QStringLiteral("576.bin"), bridgeImage(50176, "576")), RURIRER_FWUPDATE_JMS576 }
        };
        QCOMPARE(manager->firmwareUpdate(&images), bridgeFails ? 12 : 0);
        // 100 is the outcome's to show; a failure leaves the bar within the image that failed, the
        // bridge image behind the controller's from 90.
        const int percent = manager->getFirmwareUpdatePercentage();
        if (bridgeFails)
            QVERIFY2(percent >= JMFlashProgress::kLastImageStart && percent < 99,
                     qPrintable(QString::number(percent)));
        else
            QCOMPARE(percent, 99);
    }

    // The image is marked 580 while the list calls it one for a 576B, and no enclosure part
    // matches both. The chip's write counter has to stay at 0.
    void wrongBridgeWritesNothing()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        const QByteArray image = bridgeImage(66560, "580");
        QList<_UPDATE_FW_FILE_INFO> images { { file(QStringLiteral("b.bin"), image),
                                               RURIRER_FWUPDATE_JMS576B } };
        QCOMPARE(manager->firmwareUpdate(&images), FirmwareResult::DoesNotFit);
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("writebufferattempts")), 0L);
    }

    // Every image of a package is checked against the enclosure before the first is written: a
    // package with one image that does not fit leaves the enclosure with the firmware it runs,
    // rather than a controller on new firmware behind a bridge on old.
    void packageThatDoesNotFitWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("controller");
        QTest::addColumn<QByteArray>("bridge");
        // An int, since a column of the enum type would have to be made known to Qt's meta types;
        // the test casts it back.
        QTest::addColumn<int>("bridgeType");
        // Turns the mark "576" into "976". In each row one image is at fault and the other is
        // good, so a row shows that its own fault stops the whole package.
        QByteArray otherChip = bridgeImage(50176, "576");
        otherChip[21] = '9';
        QByteArray otherVendor = controllerImage(3000);
        otherVendor[0] = 0;
        QTest::newRow("bridge image marked for another chip")
            << controllerImage(3000) << otherChip << int(RURIRER_FWUPDATE_JMS576);
        // Cut to 50176 bytes, so the 512 behind the code area are missing.
        QTest::newRow("bridge image shorter than its code area and block")
            << controllerImage(3000) << bridgeImage(50176, "576").left(50176) << int(RURIRER_FWUPDATE_JMS576);
        QTest::newRow("bridge image for another bridge")
            << controllerImage(3000) << bridgeImage(66560, "580") << int(RURIRER_FWUPDATE_JMS576B);
        QTest::newRow("controller image for another chip")
            << controllerImage(3000, 0x62) << bridgeImage(50176, "576") << int(RURIRER_FWUPDATE_JMS576);
        QTest::newRow("controller image of another vendor")
            << otherVendor << bridgeImage(50176, "576") << int(RURIRER_FWUPDATE_JMS576);
    }
    void packageThatDoesNotFitWritesNothing()
    {
        QFETCH(QByteArray, controller);
        QFETCH(QByteArray, bridge);
        QFETCH(int, bridgeType);
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        const QString chip = sim().chipFolder(0);
        // Flash and version are noted before the update, to be compared again after the power
        // cycle.
        const QByteArray flashBefore = sim().controllerFlash(0, 0);
        const long bridgeVersion = chipValue(chip, QStringLiteral("fwver"));
        QList<_UPDATE_FW_FILE_INFO> images {
            { file(QStringLiteral("393.bin"), controller), RURIRER_FWUPDATE_JMB393 },
            { file(QStringLiteral("576.bin"), bridge), RURIRER_FWUPDATETYPE(bridgeType) }
        };
        const int result = manager->firmwareUpdate(&images);
        // What was written is checked before the result, so a package that did reach a flash fails
        // on that and not merely on its code.
        QCOMPARE(sim().flashWrites(0, 0) + sim().flashWrites(0, 1), 0);
        QCOMPARE(chipValue(chip, QStringLiteral("writebufferattempts")), 0L);
        // Switched off and on, the enclosure runs the firmware it ran before.
        sim().powerCycle(0);
        QCOMPARE(sim().controllerFlash(0, 0), flashBefore);
        QCOMPARE(chipValue(chip, QStringLiteral("fwver")), bridgeVersion);
        QCOMPARE(result, FirmwareResult::DoesNotFit);
        QVERIFY(FirmwareResult::nothingWritten(result));
    }

    // A bridge chip this process cannot reach (its sg node gone, or not this user's to open) is found
    // before anything is written, and said to be out of reach rather than not fitting.
    void bridgeChipOutOfReachWritesNothing()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // Removed after `start()`, so the enclosure is known and only its bridge chip has gone.
        // The controller image, first in the list, is good: it would be written if the chip were
        // looked for only at its own turn.
        QVERIFY(QFile::remove(sim().root() + QStringLiteral("/dev/sg1")));
        QList<_UPDATE_FW_FILE_INFO> images {
            { file(QStringLiteral("393.bin"), controllerImage(3000)), RURIRER_FWUPDATE_JMB393 },
            { file(QStringLiteral("576.bin"), bridgeImage(50176, "576")), RURIRER_FWUPDATE_JMS576 }
        };
        QCOMPARE(manager->firmwareUpdate(&images), FirmwareResult::ChipUnreachable);
        QCOMPARE(sim().flashWrites(0, 0) + sim().flashWrites(0, 1), 0);
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("writebufferattempts")), 0L);
    }

    // A bridge chip whose device is not this user's to open (its sg node the group "disk"'s, the user
    // outside it) is found before anything is written, and told as such: neither refused nor out of reach.
    void bridgeChipNotThisUsersToOpen()
    {
        // Only root can become another user. Without it the case cannot be set up, so the test is
        // skipped, not failed.
        if (::geteuid() != 0)
            QSKIP("the user outside the group \"disk\" is made from root");
        const halvdesk::test::LocalUser user = halvdesk::test::LocalUser::nobody();
        if (!user.found)
            QSKIP("no user nobody here");
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The user may walk the emulator's tree to its nodes, and not open them (root's, "disk", 0660).
        for (QDir dir(sim().root()); dir.path() != QDir::tempPath() && !dir.isRoot(); dir.cdUp())
            QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther));
        const QByteArray image = bridgeImage(50176, "576");
        // The code as the child's exit code; a negative one (refused, as the chip library numbers it) as 199.
        const int result = user.run([&] {
            // Only `checkImage` runs in the child, so no flash is touched. The manager was started
            // by the parent while it still had its rights.
            const int code = manager->checkImage(RURIRER_FWUPDATE_JMS576, image);
            // An exit code keeps eight bits: -2 would arrive as 254 and could be mistaken for some
            // other result, so what lies outside 0 to 198 becomes 199.
            return code >= 0 && code < 199 ? code : 199;
        });
        // Checked first, because a child that is still root could open the node and its result
        // would say nothing about this case.
        QVERIFY2(result != halvdesk::test::LocalUser::kStillPrivileged, "the child could not give up root");
        QCOMPARE(result, FirmwareResult::ChipNotAllowed);
        QVERIFY(FirmwareResult::nothingWritten(result));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("writebufferattempts")), 0L);
    }

    // A refusal after an earlier image was written is no refusal of the update: the controller
    // runs its new firmware, the bridge its old one.
    void laterImageFailingBeforeItsWriteAfterAnEarlierWasWritten()
    {
        // Both images pass the check made beforehand, so the controller is flashed before the
        // bridge's turn fails.
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The bridge's serial, kept across its update, cannot be read (its NVRAM reads fail): found
        // only at its turn.
        setChip(sim().chipFolder(0), { { QStringLiteral("failop"), QStringLiteral("223") } });
        QList<_UPDATE_FW_FILE_INFO> images {
            { file(QStringLiteral("393.bin"), controllerImage(3000)), RURIRER_FWUPDATE_JMB393 },
            { file(QStringLiteral("576.bin"), bridgeImage(50176, "576")), RURIRER_FWUPDATE_JMS576 }
        };
        const int result = manager->firmwareUpdate(&images);
        QCOMPARE(result, FirmwareResult::PartlyWritten);
        // `nothingWritten` is true for the refusals tested above and has to be false here, as a
        // caller that relied on it would tell the user the enclosure is unchanged.
        QVERIFY(!FirmwareResult::nothingWritten(result));
    }

    void listOrderAndResults()
    {
        JMRuriRerMan *manager = start();
        QVERIFY(manager);
        // The edge cases of the list: an empty one is a success with nothing to do, a null pointer
        // gives 19, and a file that cannot be found gives 18.
        QList<_UPDATE_FW_FILE_INFO> none;
        QCOMPARE(manager->firmwareUpdate(&none), 0);
        QCOMPARE(manager->firmwareUpdate(static_cast<QList<_UPDATE_FW_FILE_INFO> *>(nullptr)), 19);
        // Two entries of the same type, one byte each, are accepted with 0, so the length checks
        // on flash images do not apply to this type.
        QList<_UPDATE_FW_FILE_INFO> two {
            { file(QStringLiteral("ct.bin"), "x"), RURIRER_FWUPDATE_CONTROLLER_IMAGE },
            { file(QStringLiteral("ct2.bin"), "y"), RURIRER_FWUPDATE_CONTROLLER_IMAGE }
        };
        QCOMPARE(manager->firmwareUpdate(&two), 0);
        QList<_UPDATE_FW_FILE_INFO> missing { { files.path() + QStringLiteral("/none.bin"),
                                                RURIRER_FWUPDATE_JMB393 } };
        QCOMPARE(manager->firmwareUpdate(&missing), 18);
    }

    // Shows that the match depends on the chip's state as well as on the image: the same bytes are
    // accepted with `reg702b` at 16 and refused with it at 0.
    void imageMatch()
    {
        sim().addEnclosure({});
        zelkUsbScsiSetRoot(sim().root().toLocal8Bit().constData());
        uint32_t handles[256] = {};
        int count = 0;
        QVERIFY(JMS5xxGetDeviceList(handles, &count) && count == 1);
        // The chip is changed after the listing, and the handle stays in use; its properties must
        // therefore be read at the time of the check.
        setChip(sim().chipFolder(0),
                { { QStringLiteral("chip"), QStringLiteral("580") },
                  { QStringLiteral("rev"), QStringLiteral("2") },
                  { QStringLiteral("reg702b"), QStringLiteral("16") } });
        QByteArray image = bridgeImage(66560, "580");
        image[33] = 1;
        // A second mark, 28 bytes before the end of the 66560 bytes of code, which differs from
        // the 580 at offset 21.
        image.replace(66532, 3, "576");
        // Taken after the last change to `image`, as an edit could move its buffer and leave this
        // pointer dangling.
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.constData());
        QVERIFY(fn_checkLoadBinFileMatch(handles[0], bytes, unsigned(image.size())));
        setChip(sim().chipFolder(0), { { QStringLiteral("reg702b"), QStringLiteral("0") } });
        QVERIFY(!fn_checkLoadBinFileMatch(handles[0], bytes, unsigned(image.size())));
        // Too short for its family: refused before anything is written.
        QVERIFY(!JMS580SerialFlashProgramming(handles[0], bytes, 1000, nullptr));
        QCOMPARE(chipValue(sim().chipFolder(0), QStringLiteral("writebufferattempts")), 0L);
    }

    // Guards the loaders built into the program against being cut short or mixed up. Those for
    // JMS580 and JMS583 are equally long, so their size would not show one standing in for the
    // other, and their contents are compared too.
    void loadersHaveTheirSizes()
    {
        using BridgeFirmware::Loader;
        QCOMPARE(int(BridgeFirmware::loaderImage(Loader::JMS579).size()), 50176);
        QCOMPARE(int(BridgeFirmware::loaderImage(Loader::JMS576Rev1).size()), 50176);
        QCOMPARE(int(BridgeFirmware::loaderImage(Loader::JMS576Rev2).size()), 50176);
        QCOMPARE(int(BridgeFirmware::loaderImage(Loader::JMS580).size()), 65536);
        QCOMPARE(int(BridgeFirmware::loaderImage(Loader::JMS583).size()), 65536);
        QVERIFY(BridgeFirmware::loaderImage(Loader::JMS580) != BridgeFirmware::loaderImage(Loader::JMS583));
    }
};

HALVDESK_TEST_MAIN(TestBridgeFirmware)
#include "tst_bridge_firmware.moc"
