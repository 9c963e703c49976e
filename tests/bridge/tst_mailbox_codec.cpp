// Mailbox sector formats: CRC, scrambler, command placement, handshake, sequence counter.
#include "TestMain.h"

#include "ControllerConstants.h"
#include "MailboxCodec.h"
#include "MailboxSectorChooser.h"
#include "MailboxTransport.h"

#include <QMap>
#include <QSet>
#include <QThread>

#include <cstring>

using namespace MailboxCodec;

namespace {

/// Bitwise CRC-32 (MSB first) over bytes, the reference for the table-driven one.
std::uint32_t referenceCrc(const unsigned char *bytes, int length)
{
    std::uint32_t crc = BridgeFirmware::kCrcStartValue;
    for (int i = 0; i < length; ++i) {
        crc ^= std::uint32_t(bytes[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Scrambling is its own inverse, as scramblingTwiceRestores() checks, so the same call turns a
// built sector back into plain bytes.
QByteArray descrambled(const unsigned char *sector)
{
    QByteArray plain(512, '\0');
    _Scrambling(sector, reinterpret_cast<unsigned char *>(plain.data()), 512);
    return plain;
}

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

} // namespace

// Checks the sector formats against independent models: a bitwise CRC, byte positions spelled out
// per command, and disk layouts built in memory. No device is involved. MailboxTransport's
// sequence counter is shared between tests, so those that use it set it before they take values
// from it.
class TestMailboxCodec : public QObject
{
    Q_OBJECT

private slots:
    void crcMatchesBitwiseReference_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::newRow("counting") << 0;
        QTest::newRow("all ones") << 1;
        QTest::newRow("pseudo-random") << 2;
    }

    void crcMatchesBitwiseReference()
    {
        QFETCH(int, pattern);
        unsigned char sector[512];
        std::uint32_t seed = 0x1234567u;
        for (int i = 0; i < 512; ++i) {
            seed = seed * 1103515245u + 12345u;
            sector[i] = static_cast<unsigned char>(pattern == 0       ? i * 7 + 3
                                                       : pattern == 1 ? 0xFF
                                                                      : seed >> 16);
        }
        // Words are fed most significant byte first: bytes 3, 2, 1, 0, 7, 6, ...
        unsigned char fed[508];
        // 127 words make 508 bytes; the last four of the sector are left out because the CRC
        // itself is stored there.
        for (int w = 0; w < 127; ++w)
            for (int b = 0; b < 4; ++b)
                fed[4 * w + b] = sector[4 * w + 3 - b];
        QCOMPARE(sectorCrc(sector), referenceCrc(fed, 508));
        QCOMPARE(_CrcFast(nullptr, 0), BridgeFirmware::kCrcStartValue);
    }

    void scramblingTwiceRestores()
    {
        unsigned char in[512], once[512], twice[512];
        for (int i = 0; i < 512; ++i)
            in[i] = static_cast<unsigned char>(i ^ 0x5A);
        _Scrambling(in, once, 512);
        _Scrambling(once, twice, 512);
        // Without this check a scrambler that changed nothing would pass.
        QVERIFY(std::memcmp(in, once, 512) != 0);
        QVERIFY(std::memcmp(in, twice, 512) == 0);
    }

    // The first two command bytes pick where the rest goes. 1/2 fills the parameters only, 1/3 the
    // payload only, and 2/2 puts port 3 in both. 2/3 sends four bytes to the parameters and the
    // remainder to the payload, 2/4 only two. 4/1 keeps its arguments in the payload and sets the
    // first parameter to 1 when the third argument is 0xC7. 1/6 sets it to 1 with no argument at
    // all.
    void placement_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("params"); // bytes 12..15
        QTest::addColumn<QByteArray>("payload"); // from byte 16 (first bytes)
        auto cmd = [](std::initializer_list<int> b) {
            QByteArray a;
            for (int v : b)
                a.append(char(v));
            return a;
        };
        QTest::newRow("1/1 empty") << cmd({ 1, 1 }) << cmd({ 0, 0, 0, 0 }) << cmd({ 0, 0, 0, 0 });
        QTest::newRow("1/2 number") << cmd({ 1, 2, 10, 0 }) << cmd({ 10, 0, 0, 0 }) << cmd({ 0, 0 });
        QTest::newRow("1/4 four bytes") << cmd({ 1, 4, 1, 2, 3, 4 }) << cmd({ 1, 2, 3, 4 }) << cmd({ 0, 0 });
        QTest::newRow("1/6 mute") << cmd({ 1, 6 }) << cmd({ 1, 0, 0, 0 }) << cmd({ 0 });
        QTest::newRow("2/2 port") << cmd({ 2, 2, 3 }) << cmd({ 3, 0, 0, 0 }) << cmd({ 3, 0 });
        QTest::newRow("2/3 fis") << cmd({ 2, 3, 1, 2, 0, 0xE0, 9, 8 }) << cmd({ 1, 2, 0, 0xE0 })
                                 << cmd({ 9, 8 });
        QTest::newRow("2/4 name") << cmd({ 2, 4, 1, 2, 'A', 'B' }) << cmd({ 1, 2, 0, 0 })
                                  << cmd({ 'A', 'B' });
        QTest::newRow("4/1 C7") << cmd({ 4, 1, 0, 0, 0xC7 }) << cmd({ 1, 0, 0, 0 }) << cmd({ 0, 0, 0xC7 });
        QTest::newRow("4/1 other") << cmd({ 4, 1, 0, 0, 0x03 }) << cmd({ 0, 0, 0, 0 }) << cmd({ 0, 0, 3 });
        QTest::newRow("1/3 mask") << cmd({ 1, 3, 0xFF, 0x40 }) << cmd({ 0, 0, 0, 0 }) << cmd({ 0xFF, 0x40 });
    }

    void placement()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, payload);
        unsigned char out[512];
        QVERIFY(
            _BuildCmdData(42, out, 512, bytes(command), command.size(), 0, BridgeFirmware::kSignatureJMB393));
        const QByteArray plain = descrambled(out);
        QCOMPARE(readLe32(bytes(plain)), BridgeFirmware::kSignatureJMB393);
        QCOMPARE(readLe32(bytes(plain) + 4), 42u);
        QCOMPARE(int(uchar(plain[8])), 0);
        QCOMPARE(plain[9], command[0]);
        QCOMPARE(plain[10], command[1]);
        QCOMPARE(int(uchar(plain[11])), 0xFF);
        QCOMPARE(plain.mid(12, 4), params);
        QCOMPARE(plain.mid(16, payload.size()), payload);
        // The CRC matches the plain bytes, so it has to be computed before scrambling; the other
        // order would fail here.
        QCOMPARE(readLe32(bytes(plain) + 508), sectorCrc(bytes(plain)));
    }

    void tooLongPayloadRefused()
    {
        // The payload area runs from byte 16 to the CRC at 508, which is 492 bytes. 493 is one too
        // many and must be refused, not cut.
        QByteArray command(2 + 493, '\1');
        command[0] = 6;
        command[1] = 1;
        unsigned char out[512];
        QVERIFY(
            !_BuildCmdData(1, out, 512, bytes(command), command.size(), 0, BridgeFirmware::kSignatureJMB393));
    }

    void handshakeSectorChecks()
    {
        for (int type = 0; type < 4; ++type) {
            unsigned char sector[512];
            buildHandshakeSector(type, sector);
            std::uint32_t sum = 0;
            // 64 words, at every second position, must add up to 0 modulo 2^32.
            for (int offset = 0; offset <= 504; offset += 8)
                sum += readLe32(sector + offset);
            QCOMPARE(sum, 0u);
            QCOMPARE(handshakeType(sector), type);
            // Byte 100 lies in a word that the sum above skips, as its offset is not a multiple of
            // 8, so a sector must pass more than that sum to be recognised.
            sector[100] ^= 1;
            QCOMPARE(handshakeType(sector), -1);
        }
    }

    // Numbers run from 1 to 0x7FFFFFFF and then restart at 1, leaving out 0; a value beyond the
    // range also leads to 1. takeSequence() returns the current number and then advances.
    void sequenceWraps()
    {
        QCOMPARE(nextSequence(1), 2u);
        QCOMPARE(nextSequence(0x7FFFFFFE), 0x7FFFFFFFu);
        QCOMPARE(nextSequence(0x7FFFFFFF), 1u);
        QCOMPARE(nextSequence(0xFFFFFFFF), 1u);
        MailboxTransport::setSequence(0x7FFFFFFF);
        QCOMPARE(MailboxTransport::takeSequence(), 0x7FFFFFFFu);
        QCOMPARE(MailboxTransport::takeSequence(), 1u);
    }

    void sequenceTakenOncePerThread()
    {
        MailboxTransport::setSequence(1);
        QMutex mutex;
        QSet<std::uint32_t> seen;
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([&] {
                // Collected per thread first: holding the mutex around takeSequence() would
                // serialise the calls and hide a race.
                QList<std::uint32_t> mine;
                for (int i = 0; i < 2000; ++i)
                    mine << MailboxTransport::takeSequence();
                QMutexLocker lock(&mutex);
                for (std::uint32_t v : mine)
                    seen.insert(v);
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        // 4 * 2000 takes with no number handed out twice; a duplicate would make the set smaller.
        QCOMPARE(seen.size(), 8000);
        QVERIFY(!seen.contains(0));
    }

    // The chosen sector lies before the first partition: 62 for a start at 63, 39 for 40. It need
    // not be the last free one, as 2048 gives 39. 0 means that none is usable: a partition from 1
    // covers sector 39, and with a GPT start at 34 the entries in sectors 2 to 33 leave no gap.
    void sectorChoice_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("firstStart");
        QTest::addColumn<int>("expected");
        QTest::newRow("blank") << "blank" << 0 << 39;
        QTest::newRow("mbr at 63") << "mbr" << 63 << 62;
        QTest::newRow("mbr at 2048") << "mbr" << 2048 << 39;
        QTest::newRow("mbr at 300") << "mbr" << 300 << 43;
        QTest::newRow("mbr at 1: 39 lies inside") << "mbr" << 1 << 0;
        QTest::newRow("gpt at 40") << "gpt" << 40 << 39;
        QTest::newRow("gpt at 256") << "gpt" << 256 << 39;
        QTest::newRow("gpt at 34 skipped") << "gpt" << 34 << 0;
        QTest::newRow("apm") << "apm" << 64 << 63;
    }

    void sectorChoice()
    {
        QFETCH(QString, layout);
        QFETCH(int, firstStart);
        QFETCH(int, expected);
        QMap<int, QByteArray> disk;
        // Sectors that the layout does not write read as zeros and are created on first use. The
        // reference return lets callers write into the map instead of a copy.
        auto sector = [&](int n) -> QByteArray & {
            if (!disk.contains(n))
                disk.insert(n, QByteArray(512, '\0'));
            return disk[n];
        };
        auto put32 = [](QByteArray &s, int at, std::uint32_t v) {
            writeLe32(reinterpret_cast<unsigned char *>(s.data()) + at, v);
        };
        // Apple partition maps are big-endian, unlike the MBR and GPT fields.
        auto putBe32 = [](QByteArray &s, int at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                s[at + i] = char(v >> (24 - 8 * i));
        };
        if (layout == QLatin1String("mbr")) {
            QByteArray &mbr = sector(0);
            // The first partition entry is at 446, with the type at +4, the start at +8 and the
            // length at +12.
            mbr[446 + 4] = char(0x83);
            put32(mbr, 446 + 8, std::uint32_t(firstStart));
            put32(mbr, 446 + 12, 100000);
            mbr[510] = char(0x55);
            mbr[511] = char(0xAA);
        } else if (layout == QLatin1String("gpt")) {
            QByteArray &mbr = sector(0);
            mbr[450] = char(0xEE);
            mbr[454] = 1;
            mbr[510] = char(0x55);
            mbr[511] = char(0xAA);
            QByteArray &header = sector(1);
            header.replace(0, 8, "EFI PART");
            put32(header, 72, 2);
            // 128 entries of 128 bytes take 32 sectors, 2 to 33, so 34 is the first that a
            // partition can use.
            put32(header, 80, 128);
            put32(header, 84, 128);
            QByteArray &entries = sector(2);
            entries[0] = 1; // a type GUID
            put32(entries, 32, std::uint32_t(firstStart));
        } else if (layout == QLatin1String("apm")) {
            QByteArray &block0 = sector(0);
            block0[0] = 'E';
            block0[1] = 'R';
            // Bytes 2 and 3 are the block size in big-endian order, 0x0200 = 512.
            block0[2] = 2;
            QByteArray &map = sector(1);
            map[0] = 'P';
            map[1] = 'M';
            putBe32(map, 4, 2);
            putBe32(map, 8, 1);
            QByteArray &part = sector(2);
            part[0] = 'P';
            part[1] = 'M';
            putBe32(part, 4, 2);
            putBe32(part, 8, std::uint32_t(firstStart));
        }
        MailboxSectorChooser chooser([&](int n, unsigned char *out) {
            std::memcpy(out, sector(n).constData(), 512);
            return true;
        });
        QCOMPARE(chooser.choose(), expected);
    }

    void unreadableSectorZeroSkipsTheDisk()
    {
        // A failed read gives the same 0 as a disk without room, so no mailbox sector is picked on
        // a disk whose layout is unknown.
        MailboxSectorChooser chooser([](int, unsigned char *) { return false; });
        QCOMPARE(chooser.choose(), 0);
    }
};

HALVDESK_TEST_MAIN(TestMailboxCodec)
#include "tst_mailbox_codec.moc"
