// The finder datagram codec, the reply parser, the link worker and the detector on loopback.

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "ControllerDiscovery.h"
#include "EnclosureSim.h"
#include "FakeClock.h"
#include "FindCT.h"
#include "FinderResponder.h"
#include "FinderTestSupport.h"
#include "ServerSearcher.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkInterface>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <QtEndian>

#include <atomic>
#include <cstring>
#include <memory>

#include <unistd.h>

using namespace Qcommon;
using EnclosureSimulation::FinderResponder;

namespace {
// One above the enclosure's 02-5A-4C-4B-00-01, which keeps the two inside the range macPairing()
// accepts (host 0 to 2 above the enclosure). Move it to ...04 and the worker drops every default
// reply as unpaired.
const QString kHostMac = QStringLiteral("02:5a:4c:4b:00:02");
const QString kEnclosureAddress = QStringLiteral("127.0.0.2");

// Builds the 16 bytes in front of a reply's tags: the MAC at offset 0, the command at 10 and the
// marker at 14, both little-endian. Command 1 thus lands as 01 00, the same as in kDefaultReply.
QByteArray replyHeader(const QByteArray &mac = QByteArray::fromHex("025a4c4b0001"), quint16 command = 1)
{
    // The zero fill is part of the format: with a 7 at offset 12, queryBytes() expects the header
    // to be refused with -4.
    QByteArray packet(16, '\0');
    // Replaces exactly six bytes, so a MAC argument must be six bytes long for the offsets after
    // it to hold.
    packet.replace(0, 6, mac);
    qToLittleEndian<quint16>(command, reinterpret_cast<uchar *>(packet.data()) + 10);
    qToLittleEndian<quint16>(kFinderMarker, reinterpret_cast<uchar *>(packet.data()) + 14);
    return packet;
}

/// A reply's tags built with the product's tag list (the byte fixtures below check that list).
class Tags
{
public:
    // A plain new leaves members without an initialiser undefined, so the count is set before the
    // first tag is added.
    Tags() { m_list->count = 0; }
    // The adders return the object, so calls chain even on a temporary: it lives to the end of the
    // full expression, and packet() and wire() return byte arrays of their own.
    Tags &text(unsigned int id, const char *text, bool extended = false)
    {
        // The call stands before m_ok, so a tag is still tried after an earlier one was refused,
        // while one refusal keeps ok() false for good.
        m_ok = ServerPacketParser::AddTagStringToTagList(m_list.get(), id, text, extended) && m_ok;
        return *this;
    }
    Tags &integer(unsigned int id, qint32 value, bool extended = false)
    {
        m_ok = ServerPacketParser::AddTagIntegerToTagList(m_list.get(), id, value, extended) && m_ok;
        return *this;
    }
    Tags &bytes(unsigned int id, const QByteArray &data, bool extended = false)
    {
        m_ok = ServerPacketParser::AddTagToTagList(m_list.get(), id, data.constData(), int(data.size()),
                                                   extended)
            && m_ok;
        return *this;
    }
    _TAG_LIST *list() { return m_list.get(); }
    bool ok() const { return m_ok; }
    // Serialises the tags without a header, as Settings::extraTags takes them. 258 bytes a slot
    // are enough for the largest tag: a plain one has 2 bytes in front of at most 255, and an
    // extended one 7 in front of at most 123. With no tags the length is 0 and the result is
    // empty.
    QByteArray wire() const
    {
        QByteArray out(_TAG_LIST::kSlots * 258, '\0');
        out.truncate(ServerSearcher::tagsToPacket(m_list->tags, m_list->count, out.data(), int(out.size())));
        return out;
    }
    // Header and tags as one datagram. The marker is written over the one replyHeader() put at
    // offset 14; a marker of 1 in place of kFinderMarker is how the "w" firmware rows are made.
    QByteArray packet(quint16 marker = kFinderMarker) const
    {
        QByteArray header = replyHeader();
        qToLittleEndian<quint16>(marker, reinterpret_cast<uchar *>(header.data()) + 14);
        return header + wire();
    }

private:
    // Held by unique_ptr, so a Tags can be moved but not copied; the base() lambda in
    // parserFields_data() returns one by value on that footing.
    std::unique_ptr<_TAG_LIST> m_list { new _TAG_LIST };
    bool m_ok = true;
};

/// The emulator's default reply, written out by hand.
const QByteArray kDefaultReply = QByteArray::fromHex("025a4c4b0001"
                                                     "0000"
                                                     "0000"
                                                     "0100"
                                                     "0000"
                                                     "2504"
                                                     "0110"
                                                     "4b562d3531384354"
                                                     "2d4f666669636500"
                                                     "2806"
                                                     "4b562d585800"
                                                     "3504"
                                                     "901f0000"
                                                     "2001"
                                                     "01"
                                                     "0208"
                                                     "43fe330000000000"
                                                     "2d09"
                                                     "323031373033303500"
                                                     "c904"
                                                     "21030304"
                                                     "0c06"
                                                     "025a4c4b0001"
                                                     "4604"
                                                     "01000000");

/// A finder port of this test run: no other engineer's tests share it.
quint16 testPort()
{
    // The process id spreads the runs over 20000 to 39999, for example 45123 gives 20000 + 5123 =
    // 25123. The value stays the same for the whole process, so enclosure, worker and flooder
    // agree on it without passing it around.
    return quint16(20000 + (::getpid() % 20000));
}

// The real loopback interface with two values overridden. The loopback device has no hardware
// address of its own, so the pairing check needs a MAC supplied, and a worker waits for as long as
// its link is not running.
CTLink loopbackLink()
{
    CTLink link = CTLink::fromSystem(QStringLiteral("lo"));
    link.hostMac = kHostMac;
    link.running = true;
    return link;
}

/// The list of the detector's last report.
QList<CTDevInfo> reportedList(const QSignalSpy &reports)
{
    // last() needs at least one report, so callers check that the spy is not empty, or compare its
    // size, before they come here.
    return reports.last().at(0).value<QList<CTDevInfo>>();
}

/// The emulated enclosure on 127.0.0.2: HTTP and the finder responder in one thread.
struct LoopbackEnclosure
{
    // Brings up HTTP first, then the responder on its thread. When the constructor returns, the
    // responder has tried to bind and the listening flag tells the result, so a test can send its
    // first query straight away.
    LoopbackEnclosure()
        : http([] {
            EnclosureSimulation::SimConfig config;
            config.listenAddress = kEnclosureAddress;
            return config;
        }())
    {
        thread.start();
        // Moved before listen() runs, so that the socket is made and served on the thread the
        // responder now lives on.
        responder.moveToThread(&thread);
        FinderResponder::Settings settings;
        // The reply announces the port HTTP really got, so a worker that reads the reply can go on
        // to probe the emulated enclosure there.
        settings.httpPort = http.port();
        settings.replyPort = testPort();
        responder.setSettings(settings);
        // Runs on the responder's thread and blocks until it is done, which makes the listening
        // flag safe to read afterwards. A blocking call needs the other thread's event loop, so
        // the thread must already be started.
        QMetaObject::invokeMethod(
            &responder, [this] { listening = responder.listen(kEnclosureAddress, testPort()); },
            Qt::BlockingQueuedConnection);
    }
    // The order matters: the responder is handed back while its thread still runs its loop, and
    // only then is the thread ended. After quit() the blocking call would wait for a loop that no
    // longer turns.
    ~LoopbackEnclosure()
    {
        // Qt lets an object be moved away only from the thread it lives on, so the responder
        // itself has to be sent to do it. It is then destroyed on the main thread, where it
        // belongs by that time.
        QMetaObject::invokeMethod(
            &responder, [this] { responder.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    // Edits a copy of the settings in force and puts it back whole, so the HTTP port and reply
    // port set by the constructor survive every change a test makes.
    void change(const std::function<void(FinderResponder::Settings &)> &edit)
    {
        FinderResponder::Settings settings = responder.settings();
        edit(settings);
        responder.setSettings(settings);
    }

    // Declared first, so it is built first: the constructor body needs its port. Members go in the
    // reverse order, so the responder is destroyed before the thread object and HTTP last.
    EnclosureSimulation::EnclosureSimThread http;
    QThread thread;
    FinderResponder responder;
    bool listening = false;
};

// A worker that asks the emulated enclosure directly. It has no parent, so whoever takes it must
// delete it: runWorker() and the detector take it over, stopListenEndsPromptly() deletes it by
// hand. The link is captured by value and returned for whatever name is looked up.
FindCTWorker *loopbackWorker(int listenMs = 8000, const CTLink &link = loopbackLink())
{
    auto *worker
        = new FindCTWorker(QStringLiteral("lo"), testPort(), [link](const QString &) { return link; });
    worker->setQueryTarget(QHostAddress(kEnclosureAddress));
    worker->setListenTimeMs(listenMs);
    // Without the ping a find does not depend on whether the machine running the tests lets a
    // program send one.
    worker->setPingEnabled(false);
    return worker;
}
} // namespace

// Runs from the byte level up: codec and parser on fixed bytes, then searcher and worker against
// the emulated enclosure, then the detector with real or idle workers, and last the facade. The
// slots with sockets share testPort(), so each one has to let go of the port before the next
// begins; the locals' destructors do that. A name ending in _data fills the table for the slot of
// the same name.
class TestCtFinder : public QObject
{
    Q_OBJECT

private slots:
    void queryBytes();
    void commandPacket_data();
    void commandPacket();
    void validity_data();
    void validity();
    void tagLookup();
    void tagListBuilders();
    void tagListRefusesRatherThanTruncates();
    void tagStrings();
    void emulatorReplyBytes();
    void parserReadsReply();
    void parserFields_data();
    void parserFields();
    void parserRejects_data();
    void parserRejects();
    void hugeAdapterCountReturnsAtOnce();
    void listFormAddressChoice();
    void quickConnectionAddress_data();
    void quickConnectionAddress();
    void macPairing_data();
    void macPairing();
    void linkSubnet();
    void searcherReportsEveryReply();
    void searcherWithoutSocket();
    void finderLinesOnlyWhenAsked_data();
    void finderLinesOnlyWhenAsked();
    void workerFindsEnclosure();
    void workerIgnoresForeignReplies_data();
    void workerIgnoresForeignReplies();
    void workerAsksOnlyTheSender_data();
    void workerAsksOnlyTheSender();
    void delayedDuplicatesReportOnce();
    void stopListenEndsPromptly();
    void detectorReportsAndForgets();
    void rediscoveryForgetsSilentEnclosure();
    void refoundEnclosureReportsOnlyNews_data();
    void refoundEnclosureReportsOnlyNews();
    void secondFindReportsBothAtOnce();
    void searchGoesOnAskingAfterItsPeriod();
    void copiedIdentityOnAnotherLink();
    void floodIsTakenInBoundedDeliveries();
    void stopEndsASearchUnderAFlood();
    void searchesOnTwoLinksComeAndGoWhileAnswersArrive();
    void discoveryRegistersThroughTheFacade();
};

void TestCtFinder::queryBytes()
{
    // The query has the reply's layout: the six MAC bytes are zero, command 1 stands at offset 10
    // and the marker 25 04 at offset 14.
    QCOMPARE(ServerSearcher::query().toHex(), QByteArray("000000000000436c0000010000002504"));
    // One byte short of a header gives -1, a different refusal from the -4 for a wrong value
    // inside a full header.
    QCOMPARE(ServerPacketParser::OnRecvAuthenticateData(QByteArray(15, '\0')), -1);
    QByteArray header = replyHeader();
    // Offsets 12 and 13 are zero in a reply that is taken; any 16-byte header passes the length
    // check, so this byte alone leads to the -4.
    header[12] = 7;
    QCOMPARE(ServerPacketParser::OnRecvAuthenticateData(header), -4);
}

void TestCtFinder::commandPacket_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("outSize");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected"); // hex; empty: refused
    // The expected bytes are the 8-byte preamble, the sequence, the command, the value 9 and the
    // marker, each number two bytes little-endian. Command 1 sends sequence 7 as it is: 07 00.
    QTest::newRow("acquire keeps its sequence") << 1 << 7 << 16 << QByteArray()
                                                << QByteArray("0102030405060708"
                                                              "0700"
                                                              "0100"
                                                              "0900"
                                                              "2504");
    // A command other than 1 goes out with the next sequence number, so 5 becomes 06 00.
    QTest::newRow("other commands advance") << 3 << 5 << 16 << QByteArray()
                                            << QByteArray("0102030405060708"
                                                          "0600"
                                                          "0300"
                                                          "0900"
                                                          "2504");
    // The sequence runs from 0 to 9999: the next after 9999 is 0, not 10000, although 10000 would
    // fit the two bytes.
    QTest::newRow("9999 wraps to 0") << 2 << 9999 << 16 << QByteArray()
                                     << QByteArray("0102030405060708"
                                                   "0000"
                                                   "0200"
                                                   "0900"
                                                   "2504");
    // 16 header bytes and 2 of payload fill the 18-byte buffer exactly, the smallest size that is
    // accepted.
    QTest::newRow("payload") << 1 << 0 << 18 << QByteArray("\xab\xcd")
                             << QByteArray("0102030405060708"
                                           "0000"
                                           "0100"
                                           "0900"
                                           "2504"
                                           "abcd");
    QTest::newRow("buffer below a header") << 1 << 0 << 15 << QByteArray() << QByteArray();
    // One byte less than the 18 needed: the packet is refused as a whole, with no cut payload and
    // no bare header.
    QTest::newRow("payload does not fit") << 1 << 0 << 17 << QByteArray("\xab\xcd") << QByteArray();
}

void TestCtFinder::commandPacket()
{
    QFETCH(int, command);
    QFETCH(int, sequence);
    QFETCH(int, outSize);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    const unsigned char preamble[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    // Filled with 0x5a, so a byte the builder counts but does not write shows up in the
    // comparison.
    QByteArray out(outSize, '\x5a');
    const int length = ServerSearcher::makeServerCommandPacket(out.data(), unsigned(outSize), preamble,
                                                               quint16(command), quint16(sequence), 9,
                                                               payload.constData(), unsigned(payload.size()));
    // One comparison covers both outcomes. A packet must match in bytes and length, and a refusal
    // must leave left() nothing to take, which equals the empty expectation.
    QCOMPARE(out.left(length).toHex(), expected);
}

void TestCtFinder::validity_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("valid");
    QTest::newRow("reply") << replyHeader() << true;
    // Command 5 is a well-formed packet at this level. The worker is the one to drop it, as the
    // "command 5" row of workerIgnoresForeignReplies() checks.
    QTest::newRow("command 5") << replyHeader(QByteArray::fromHex("025a4c4b0001"), 5) << true;
    QTest::newRow("command 2") << replyHeader(QByteArray::fromHex("025a4c4b0001"), 2) << false;
    // A searcher can receive its own query back on the shared port; its MAC field is all zeros,
    // and it must not count as a reply.
    QTest::newRow("own query") << ServerSearcher::query() << false;
    // Differs from the valid "reply" row only in the second MAC byte, so a zero there is enough to
    // refuse a packet.
    QTest::newRow("zero mac byte 1") << replyHeader(QByteArray::fromHex("02004c4b0001")) << false;
    QTest::newRow("short") << QByteArray(10, 'x') << false;
}

void TestCtFinder::validity()
{
    QFETCH(QByteArray, packet);
    QFETCH(bool, valid);
    QCOMPARE(ServerPacketParser::isValidPacket(packet), valid);
}

void TestCtFinder::tagLookup()
{
    Tags tags;
    // Id 1 is added twice, extended integer first, to see which one a look-up returns. Tag 40 goes
    // last, so that cutting two bytes off the packet leaves it announcing 6 bytes of data with
    // only 4 there.
    tags.integer(1, 7, true).text(1, "plain").text(40, "KV-XX");
    QVERIFY(tags.ok());
    QByteArray data;
    const QByteArray packet = tags.packet();
    QVERIFY(ServerPacketParser::tagData(packet, 1, &data));
    // The integer has 4 bytes; the text "plain" with its NUL would have had 6.
    QCOMPARE(data.size(), 4); // the first match wins, whichever form
    QCOMPARE(ServerPacketParser::tagText(packet, 40, 128), QStringLiteral("KV-XX"));
    QVERIFY(!ServerPacketParser::tagData(replyHeader(), 1, &data));
    // A tag that runs past the datagram is absent.
    QVERIFY(!ServerPacketParser::tagData(packet.left(packet.size() - 2), 40, &data));
    unsigned char mac[6] = { 0x02, 0x00, 0x00, 0xab, 0xcd, 0xef };
    QCOMPARE(ServerPacketParser::data2MACAddress(mac), QStringLiteral("02-00-00-AB-CD-EF"));
}

void TestCtFinder::tagListBuilders()
{
    Tags tags;
    // Mixes both forms and all three kinds of data. The id alone does not choose the form: 40 fits
    // a byte and still goes out extended when asked to.
    tags.bytes(5, QByteArray("\xa9\xfe", 2)).integer(53, 8080).text(40, "KV", true).integer(660, -2, true);
    tags.text(41, "old").text(552, "abc", true);
    QVERIFY(tags.ok());
    // The new text is longer than the old one and takes its place in the list: tag 41 stays
    // between 660 and 552 in the bytes below.
    QVERIFY(ServerPacketParser::UpdateTagStringToTagList(tags.list(), 41, "newer"));
    // An extended tag stays extended when its text is replaced.
    QVERIFY(ServerPacketParser::UpdateTagStringToTagList(tags.list(), 552, "x"));
    // Updating an id that is not in the list succeeds and adds nothing, so true does not mean that
    // a tag was changed; the count stays 6.
    QVERIFY(ServerPacketParser::UpdateTagStringToTagList(tags.list(), 999, "absent"));
    QCOMPARE(tags.list()->count, 6);
    // A plain tag is id, length, data. An extended one is CA, the length of the rest, a four-byte
    // little-endian id, the data length and the data. Tag 40 with "KV" and its NUL gives CA 08 28
    // 00 00 00 03 4B 56 00, where 08 is 4 + 1 + 3. The integer 8080 is 0x1F90 and goes out as 90
    // 1F 00 00.
    QCOMPARE(tags.wire().toHex(),
             QByteArray("0502a9fe"
                        "3504901f0000"
                        "ca0828000000034b5600"
                        "ca0994020000"
                        "04feffffff"
                        "29066e6577657200"
                        "ca0728020000"
                        "027800"));
    char out[12];
    // Six tags do not fit into 12 bytes, and the result is 0, not the length of those that would.
    // No tags give 0 as well, so the return value alone does not tell the two apart.
    QCOMPARE(ServerSearcher::tagsToPacket(tags.list()->tags, 6, out, int(sizeof out)), 0);
    QCOMPARE(ServerSearcher::tagsToPacket(tags.list()->tags, 0, out, int(sizeof out)), 0);
    // The first two tags take 4 + 6 = 10 bytes and fit.
    QCOMPARE(ServerSearcher::tagsToPacket(tags.list()->tags, 2, out, int(sizeof out)), 10);
}

void TestCtFinder::tagListRefusesRatherThanTruncates()
{
    Tags tags;
    _TAG_LIST *list = tags.list();
    const QByteArray big(256, 'x');
    // A plain tag has one byte for its length: 255 is the most it can say, and 256 is refused
    // where a cast would have turned it into 0.
    QVERIFY(!ServerPacketParser::AddTagToTagList(list, 3, big.constData(), 256, false));
    QVERIFY(ServerPacketParser::AddTagToTagList(list, 3, big.constData(), 255, false));
    // The extended form takes at most 123 bytes of data. Its outer length byte also counts the
    // four id bytes and the inner length, so 123 makes it 128.
    QVERIFY(!ServerPacketParser::AddTagToTagList(list, 300, big.constData(), 124, true));
    QVERIFY(ServerPacketParser::AddTagToTagList(list, 300, big.constData(), 123, true));
    // A plain id must fit its byte and must not read as the extended marker.
    QVERIFY(!ServerPacketParser::AddTagToTagList(list, 300, big.constData(), 1, false));
    // 0xCA is 202, the byte that opens an extended tag. Written as a plain id it would make a
    // reader take the bytes after it for an extended header, so tag 202 exists in extended form
    // only.
    QVERIFY(!ServerPacketParser::AddTagToTagList(list, 0xCA, big.constData(), 1, false));
    QVERIFY(!ServerPacketParser::AddTagStringToTagList(list, 4, QByteArray(255, 'y').constData(), false));
    QVERIFY(!ServerPacketParser::AddTagStringToTagList(list, 4, QByteArray(123, 'y').constData(), true));
    // An update keeps the same limit as an add, so a text that is too long cannot come in by
    // replacing a short one.
    QVERIFY(!ServerPacketParser::UpdateTagStringToTagList(list, 300, QByteArray(123, 'y').constData()));
    // Only the two accepted tags are in the list; a refused one takes no slot.
    QCOMPARE(list->count, 2);
    while (list->count < _TAG_LIST::kSlots)
        QVERIFY(ServerPacketParser::AddTagIntegerToTagList(list, 7, list->count, false));
    // With every slot taken an add fails in either form, and the count does not run past kSlots.
    QVERIFY(!ServerPacketParser::AddTagIntegerToTagList(list, 7, 0, false));
    QVERIFY(!ServerPacketParser::AddTagStringToTagList(list, 7, "", true));
    QCOMPARE(list->count, _TAG_LIST::kSlots);
}

void TestCtFinder::tagStrings()
{
    // Two tags 73 (plain, then extended) and a text without its NUL.
    const QByteArray packet = replyHeader()
        + QByteArray::fromHex("4904"
                              "61620063"
                              "ca0849000000"
                              "03787900"
                              "0203"
                              "4b5658");
    // Tag 73 is 0x49. Its plain form holds 61 62 00 63, and a text ends at the first NUL, so the
    // "c" behind it is dropped and "ab" remains.
    QStringList texts;
    QCOMPARE(ServerPacketParser::GetTagDataStringArray(packet, 73, &texts), 2);
    QCOMPARE(texts, QStringList({ QStringLiteral("ab"), QStringLiteral("xy") }));
    QCOMPARE(ServerPacketParser::GetTagDataStringArray(replyHeader(), 73, &texts), 0);
    char out[8];
    // Filling the buffer before each call makes it visible whether the terminator was written by
    // the function or was there before.
    std::memset(out, 'z', sizeof out);
    // The result is the length of the tag's data, 4 here, and not that of the text, which reads as
    // "ab" up to its NUL.
    QCOMPARE(ServerPacketParser::GetTagDataString(packet, 73, out, int(sizeof out)), 4);
    QCOMPARE(QByteArray(out), QByteArray("ab"));
    std::memset(out, 'z', sizeof out);
    // The data has no NUL of its own, yet the text comes out terminated, as there is room for a
    // NUL after its 3 bytes.
    QCOMPARE(ServerPacketParser::GetTagDataString(packet, 2, out, int(sizeof out)), 3);
    QCOMPARE(QByteArray(out), QByteArray("KVX"));
    std::memset(out, 'z', sizeof out);
    // A buffer of 2 takes two of the three bytes, and the result is 2. A caller that gets back the
    // full buffer size cannot rely on a terminator.
    QCOMPARE(ServerPacketParser::GetTagDataString(packet, 2, out, 2), 2);
    QCOMPARE(QByteArray(out, 3), QByteArray("KVz")); // no room for a terminator
    QCOMPARE(ServerPacketParser::GetTagDataString(packet, 99, out, int(sizeof out)), 0);
    // For an absent tag the buffer becomes an empty string; the "K" of the call before is gone.
    QCOMPARE(out[0], '\0');
}

void TestCtFinder::emulatorReplyBytes()
{
    // Ties the emulator to the bytes written out by hand. The parser tests that use the emulator's
    // replies rest on this, since a mistake shared by emulator and parser would otherwise go
    // unseen.
    QCOMPARE(FinderResponder::reply(FinderResponder::Settings()).toHex(), kDefaultReply.toHex());
}

void TestCtFinder::parserReadsReply()
{
    ServerProfile profile;
    // The sender's address is passed in host order: A9 FE 4D 02 is 169.254.77.2. The reply holds
    // no adapter address, so the sender's becomes the profile's.
    QCOMPARE(ServerSearcher::checkAndParseRecvServerData(0xA9FE4D02, kDefaultReply, &profile), 1);
    QCOMPARE(profile.macText, QStringLiteral("02-5A-4C-4B-00-01"));
    QCOMPARE(profile.serverName, QStringLiteral("KV-518CT-Office"));
    QCOMPARE(profile.modelName, QStringLiteral("KV-XX"));
    QCOMPARE(int(profile.port), 8080);
    QCOMPARE(int(profile.initialised), 1);
    QCOMPARE(int(profile.tag551Flag), 1);
    // The firmware bytes 43 FE 33 give 4.3.3, and the build date in tag 45 is added in brackets.
    // The number 433 is made from the same three digits.
    QCOMPARE(profile.firmwareText, QStringLiteral("4.3.3 (20170305)"));
    QCOMPARE(profile.firmwareNumber, 433);
    QCOMPARE(profile.buildDateText, QStringLiteral("20170305"));
    // The bytes 21 03 03 04 in tag 201 are a little-endian integer.
    QCOMPARE(profile.versionCode, 0x04030321u);
    QCOMPARE(profile.adapterCount, 1);
    QCOMPARE(profile.macList, QStringList { profile.macText });
    QCOMPARE(profile.addressText, QStringLiteral("169.254.77.2"));
    // The reply has no tag 586. Its missing value reads as all ones, so a 0 that was really sent
    // can be told from no answer.
    QCOMPARE(profile.tag586Value, 0xFFFFFFFFu);
    QVERIFY(profile.discoveredAt > 0);
    // Without its initialised flag a responder counts as initialised.
    FinderResponder::Settings settings;
    // The profile already filled above is parsed into again, so the flag has to go from 1 to 0 and
    // not keep its old value.
    settings.initialised = false;
    QVERIFY(
        ServerPacketParser::ParseAcquireServerData(QString(), 1, FinderResponder::reply(settings), &profile));
    QCOMPARE(int(profile.initialised), 0);
    // Only a name and a model: the checks below pin down what each missing tag reads as. Firmware
    // becomes "--", port and adapter address 0, while the initialised flag, tag 551 and the
    // adapter count read as 1.
    ServerProfile bare;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(
        QString(), 0x0A000001, Tags().text(1, "n").text(40, "KV-XX").packet(), &bare));
    QCOMPARE(int(bare.initialised), 1);
    QCOMPARE(int(bare.tag551Flag), 1);
    QCOMPARE(bare.firmwareText, QStringLiteral("--"));
    QCOMPARE(int(bare.port), 0);
    QCOMPARE(bare.address, 0x0A000001u);
    QCOMPARE(bare.adapterCount, 1);
    QCOMPARE(ServerProfile::adapterAddress(bare.adapters[0]), 0u);
}

void TestCtFinder::parserFields_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    const QByteArray fw = QByteArray::fromHex("43fe330000000000");
    auto base = [] {
        Tags tags;
        tags.text(1, "n");
        return tags;
    };
    // Each row changes one thing against a reply that only has its name. "field" selects the
    // branch in parserFields() that turns part of the profile into text, and "value" is the text
    // expected.
    QTest::newRow("firmware") << base().bytes(2, fw).packet() << "firmware"
                              << "4.3.3/433";
    QTest::newRow("firmware marker 1") << base().bytes(2, fw).packet(1) << "firmware"
                                       << "w4.3.3/433";
    // With tag 622 its text follows the version, and the date is left out although tag 45 is there
    // too.
    QTest::newRow("firmware 622") << base().bytes(2, fw).text(622, "1234", true).text(45, "20170305").packet()
                                  << "firmware"
                                  << "4.3.3.1234/433";
    QTest::newRow("firmware build") << base().bytes(2, fw).text(45, "20170305").text(610, "7", true).packet()
                                    << "firmware"
                                    << "4.3.3 (20170305).7/433";
    // The bytes 42 01 read as 4.21, without a second dot, and the firmware number stays 0: only
    // the three-part form gives a number.
    QTest::newRow("firmware two bytes") << base().bytes(2, QByteArray::fromHex("4201")).packet() << "firmware"
                                        << "4.21/0";
    QTest::newRow("firmware eight bytes")
        << base().bytes(2, QByteArray::fromHex("4201413500000000")).packet(1) << "firmware"
        << "w4.21A5/0";
    // Value 4 leaves the reply acceptable and sets the flag. Values 1 and 2 have the whole reply
    // refused, see parserRejects_data().
    QTest::newRow("available bit 2") << base().integer(628, 4, true).packet() << "availability"
                                     << "4/1";
    QTest::newRow("macs of 40 adapters") <<
        [&] {
            // 40 adapters are announced, and tags 189 to 221 are all present. The list stops at 31
            // entries: tag 12 first, then 190 (BE) to 219 (DB). Tags 189, 220 and 221 lie just
            // outside and must not show up. The last byte of each MAC is its tag id, which makes
            // the picked ones readable.
            Tags t = base();
            t.integer(70, 40).bytes(12, QByteArray::fromHex("0000000000aa"));
            for (unsigned int id = 189; id <= 221; ++id)
                t.bytes(id,
                        QByteArray::fromHex("00000000") + QByteArray(1, char(id >> 8))
                            + QByteArray(1, char(id)),
                        id == kExtendedTag); // 202 exists only in extended form
            return t.packet();
        }() << "macs"
                                         << "31 00-00-00-00-00-AA 00-00-00-00-00-BE 00-00-00-00-00-DB";
    // Three announced adapters give two entries: tag 27 first, then tag 190. Tag 191 is sent as
    // well and left out. The last address is the second one again, since the value prints first,
    // second and last.
    QTest::newRow("macs of 3 adapters") << base()
                                               .integer(70, 3)
                                               .bytes(27, QByteArray::fromHex("0000000000bb"))
                                               .bytes(190, QByteArray::fromHex("0000000000be"))
                                               .bytes(191, QByteArray::fromHex("0000000000bf"))
                                               .packet()
                                        << "macs"
                                        << "2 00-00-00-00-00-BB 00-00-00-00-00-BE 00-00-00-00-00-BE";
    // The last character is split off as a digit: 0x12AB7 gives the text 0x12AB and the number 7.
    // Without the 0x in front, in the next row, neither is taken.
    QTest::newRow("tag 14") << base().text(14, "0x12AB7").packet() << "tag14"
                            << "0x12AB/7";
    QTest::newRow("tag 14 not hex") << base().text(14, "12AB7").packet() << "tag14"
                                    << "/0";
    // With firmware 4.2.2 the build date decides about type 16: 20160622 sets the quick flag, and
    // 20160621, in the next row, does not, so the date must be later than 20160621.
    QTest::newRow("quick 16 at 422 after the date") << base()
                                                           .bytes(2, QByteArray::fromHex("42fe320000000000"))
                                                           .text(45, "20160622")
                                                           .integer(613, 16, true)
                                                           .packet()
                                                    << "quick"
                                                    << "1";
    QTest::newRow("quick 16 at 422 on the date") << base()
                                                        .bytes(2, QByteArray::fromHex("42fe320000000000"))
                                                        .text(45, "20160621")
                                                        .integer(613, 16, true)
                                                        .packet()
                                                 << "quick"
                                                 << "0";
    // Tag 32 set to 1 marks the enclosure as initialised, and then tags 14 and 768 are not read
    // for type 2. The branch prints the empty text as a slash, hence "0 / 0".
    QTest::newRow("type 2 initialised skips the rest") << base()
                                                              .integer(613, 2, true)
                                                              .bytes(32, QByteArray(1, 1))
                                                              .text(14, "0x12AB7")
                                                              .integer(768, 5, true)
                                                              .packet()
                                                       << "type2"
                                                       << "0 / 0";
    // The same tags with tag 32 at 0: the quick address is the sender's, and the other two tags
    // are read.
    QTest::newRow("type 2 set up") << base()
                                          .integer(613, 2, true)
                                          .bytes(32, QByteArray(1, 0))
                                          .text(14, "0x12AB7")
                                          .integer(768, 5, true)
                                          .packet()
                                   << "type2"
                                   << "169.254.77.2 0x12AB 5";
    // The wireless adapter counts as a second one. Its record starts with the name WLAN and holds
    // bytes of its address from offset 17, where the test reads the first four.
    QTest::newRow("wireless") << base()
                                     .integer(77, 1)
                                     .bytes(156, QByteArray::fromHex("c0a80105"))
                                     .bytes(196, QByteArray::fromHex("0a0b0c0d0e0f"))
                                     .packet()
                              << "wlan"
                              << "192.168.1.5 0A-0B-0C-0D-0E-0F 2 WLAN 0a0b0c0d";
    // Tag 587 is not sent and reads as 0. Tag 616 gives the character code of Q, 81. Tag 617 is
    // big-endian, unlike the integer tags: 00 00 01 02 is 258. The 1 after 563's 0 is the mail
    // flag, set by tag 555.
    QTest::newRow("numbers") << base()
                                    .integer(585, 1, true)
                                    .integer(586, 11, true)
                                    .integer(593, 12, true)
                                    .integer(13, 13)
                                    .integer(72, 72)
                                    .integer(261, 261, true)
                                    .bytes(256, QByteArray(1, 9), true)
                                    .bytes(563, QByteArray(1, 0), true)
                                    .text(555, "smtp", true)
                                    .text(616, "Q", true)
                                    .bytes(617, QByteArray::fromHex("00000102"), true)
                                    .packet()
                             << "numbers"
                             << "11 0 12 13 72 261 9 0 1 81 258 1";
}

void TestCtFinder::parserFields()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, field);
    QFETCH(QString, value);
    ServerProfile p;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QStringLiteral("02-5A-4C-4B-00-01"), 0xA9FE4D02,
                                                       packet, &p));
    // One string per field keeps the table to three columns. A field name that none of the
    // branches knows falls through to the last one, "numbers". The "macs" branch reads the second
    // entry, so its rows need at least two addresses.
    QString got;
    if (field == QLatin1String("firmware"))
        got = p.firmwareText + QLatin1Char('/') + QString::number(p.firmwareNumber);
    else if (field == QLatin1String("availability"))
        got = QStringLiteral("%1/%2").arg(p.availability).arg(p.availabilityFlag);
    else if (field == QLatin1String("macs"))
        got = QStringList { QString::number(p.macList.size()), p.macList.first(), p.macList.at(1),
                            p.macList.last() }
                  .join(QLatin1Char(' '));
    else if (field == QLatin1String("tag14"))
        got = p.tag14Text + QLatin1Char('/') + QString::number(p.tag14Digit);
    else if (field == QLatin1String("quick"))
        got = QString::number(p.quickFlags);
    else if (field == QLatin1String("type2"))
        got = QStringLiteral("%1 %2 %3")
                  .arg(p.quickAddress ? QHostAddress(p.quickAddress).toString() : QStringLiteral("0"),
                       p.tag14Text.isEmpty() ? QStringLiteral("/") : p.tag14Text)
                  .arg(p.tag768Value);
    else if (field == QLatin1String("wlan"))
        got = QStringLiteral("%1 %2 %3 %4 %5")
                  .arg(p.wlanAddressText, p.wlanMacText)
                  .arg(p.adapterCount)
                  .arg(QString::fromLatin1(reinterpret_cast<const char *>(p.adapters[1].data())),
                       QString::fromLatin1(
                           QByteArray(reinterpret_cast<const char *>(p.adapters[1].data()) + 17, 4).toHex()));
    else
        got = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                  .arg(p.tag586Value)
                  .arg(p.tag587Value)
                  .arg(p.tag593Value)
                  .arg(p.tag13Value)
                  .arg(p.tag72Value)
                  .arg(p.tag261Value)
                  .arg(p.tag256Flag)
                  .arg(p.tag563Flag)
                  .arg(p.mailFlag)
            + QStringLiteral(" %1 %2 %3").arg(p.tag616Char).arg(p.tag617Value).arg(p.tag617Present);
    QCOMPARE(got, value);
}

void TestCtFinder::parserRejects_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("name");
    // Bits 0 and 1 of the availability each refuse the reply, whatever its other tags say. The
    // last row is about the name: an empty one is no enclosure to show.
    QTest::newRow("unavailable") << 1 << "x";
    QTest::newRow("unavailable bit 1") << 2 << "x";
    QTest::newRow("no name") << -1 << "";
}

void TestCtFinder::parserRejects()
{
    QFETCH(int, availability);
    QFETCH(QString, name);
    FinderResponder::Settings settings;
    settings.availability = availability;
    settings.serverName = name;
    ServerProfile profile;
    QVERIFY(!ServerPacketParser::ParseAcquireServerData(QString(), 1, FinderResponder::reply(settings),
                                                        &profile));
}

void TestCtFinder::hugeAdapterCountReturnsAtOnce()
{
    FinderResponder::Settings settings;
    settings.listForm = true;
    // The largest 32-bit signed count. The parser must bound its loops by what a profile can hold,
    // not by a number from the network.
    settings.adapterCount = 0x7fffffff;
    settings.adapterAddress = QByteArray::fromHex("a9fe4d02");
    ServerProfile profile;
    // It ends: a loop over the announced count would take minutes.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02,
                                                       FinderResponder::reply(settings), &profile));
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    // The reply is not thrown away for its count: the first adapter's address is still read.
    QCOMPARE(ServerProfile::adapterAddress(profile.adapters[0]), 0xA9FE4D02u);
}

void TestCtFinder::listFormAddressChoice()
{
    FinderResponder::Settings settings;
    settings.listForm = true;
    settings.adapterAddress = QByteArray::fromHex("a9fe4d09");
    ServerProfile profile;
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02,
                                                       FinderResponder::reply(settings), &profile));
    QCOMPARE(profile.address, 0xA9FE4D09u);
    // Later firmware lists its other addresses in tags 926 + j: the sender's address found there stays.
    QByteArray other(123, '\0');
    // The record has the name at offset 0 and the address at offset 35. Each replace() puts in as
    // many bytes as it takes out, so the record stays at 123 bytes, the most an extended tag
    // holds.
    other.replace(0, 4, "usb0");
    other.replace(35, 4, QByteArray::fromHex("a9fe4d02"));
    // The higher version code is what makes the parser look at the additional addresses; tag 951
    // says how many follow from tag 926 on.
    settings.versionCode = 0x04040345;
    settings.extraTags = Tags().integer(951, 1, true).bytes(926, other, true).wire();
    QVERIFY(ServerPacketParser::ParseAcquireServerData(QString(), 0xA9FE4D02,
                                                       FinderResponder::reply(settings), &profile));
    // The same reply as before but for the version and the extra tags, and now the sender's
    // address is kept, since it is among those listed.
    QCOMPARE(profile.address, 0xA9FE4D02u);
    QCOMPARE(profile.tag951Count, 1);
}

void TestCtFinder::quickConnectionAddress_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("quick");
    // Types 2 and 16 keep the sender as the quick address and connect through the first adapter.
    QTest::newRow("type 2") << 2 << "169.254.77.5"
                            << "169.254.77.2";
    QTest::newRow("type 16") << 16 << "169.254.77.5"
                             << "169.254.77.2";
    // Bit 0x20 only records the quick address: the sender stays the one to use.
    QTest::newRow("bit 0x20") << 0x20 << "169.254.77.2"
                              << "169.254.77.7";
    QTest::newRow("bits 0x20 and 0x08") << 0x28 << "0.0.0.0"
                                        << "169.254.77.7";
}

void TestCtFinder::quickConnectionAddress()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QString, quick);
    // The record of tag 620: the name at offset 0, the link flag at 17 and the address at 18 to
    // 21, here 169.254.77.7.
    QByteArray link(22, '\0');
    link.replace(0, 5, "link0");
    link[17] = 1;
    link.replace(18, 4, QByteArray::fromHex("a9fe4d07"));
    // The packet differs between rows only in tag 613, and three addresses compete in it: the
    // sender's ends in 2, the adapter's (tag 5) in 5 and the record's (tag 620) in 7. The last
    // number of a result therefore tells where it came from. Tag 32 is 0, since an initialised
    // type 2 would skip the quick tags.
    const QByteArray packet = Tags()
                                  .text(1, "KV-518CT")
                                  .bytes(32, QByteArray(1, 0))
                                  .bytes(5, QByteArray::fromHex("a9fe4d05"))
                                  .integer(613, type, true)
                                  .bytes(620, link, true)
                                  .packet();
    ServerProfile profile;
    QCOMPARE(ServerSearcher::checkAndParseRecvServerData(0xA9FE4D02, packet, &profile), 1);
    QCOMPARE(profile.addressText, address);
    QCOMPARE(QHostAddress(profile.quickAddress).toString(), quick);
    QVERIFY(profile.isQuickConnection());
    // Every row's packet carries tag 620, but the record is checked only where bit 0x20 asks for
    // it to be read.
    if (type & 0x20) {
        QCOMPARE(profile.t2e.tag620Name, QStringLiteral("link0"));
        QCOMPARE(int(profile.t2e.linkFlag), 1);
    }
}

void TestCtFinder::macPairing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("enclosure");
    QTest::addColumn<bool>("pairs");
    // The host's last byte is 0x57, the enclosure's 0x55: 2 above still pairs and 3 above does
    // not. A host below the enclosure never pairs, so the order of the arguments matters. The two
    // texts use different separators, as the program's own do.
    QTest::newRow("+2") << "00:11:22:33:44:57"
                        << "00-11-22-33-44-55" << true;
    QTest::newRow("same") << "00:11:22:33:44:55"
                          << "00-11-22-33-44-55" << true;
    QTest::newRow("+3") << "00:11:22:33:44:58"
                        << "00-11-22-33-44-55" << false;
    QTest::newRow("below") << "00:11:22:33:44:55"
                           << "00-11-22-33-44-58" << false;
}

void TestCtFinder::macPairing()
{
    QFETCH(QString, host);
    QFETCH(QString, enclosure);
    QFETCH(bool, pairs);
    QCOMPARE(FindCT::macsPair(host, enclosure), pairs);
}

void TestCtFinder::linkSubnet()
{
    CTLink link;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("169.254.3.4")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.0.0")));
    link.ipv4.append(entry);
    QVERIFY(link.holdsHost(QHostAddress(QStringLiteral("169.254.200.7")).toIPv4Address()));
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("192.168.1.20")).toIPv4Address()));
    // The last address of the subnet is its broadcast address, inside the range and still no host.
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("169.254.255.255")).toIPv4Address()));
    // The computer's own address is refused too, as no enclosure can answer from there.
    QVERIFY(!link.holdsHost(QHostAddress(QStringLiteral("169.254.3.4")).toIPv4Address()));
}

void TestCtFinder::searcherReportsEveryReply()
{
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    // The setting counts the extra copies: 1 makes two replies to one query.
    enclosure.change([](FinderResponder::Settings &settings) { settings.duplicates = 1; });
    ServerSearcher searcher(testPort(), false);
    searcher.setQueryTarget(QHostAddress(kEnclosureAddress));
    QVERIFY(searcher.initNet());
    QVERIFY(searcher.isNetInited());
    // Set before the name: tying the socket to a link needs the link looked up, and this look-up
    // gives the loopback link whatever the name.
    searcher.socket()->setLinkLookup([](const QString &) { return loopbackLink(); });
    searcher.socket()->setMode(ServerSocket::OneInterface);
    searcher.socket()->setNICName(QStringLiteral("lo"));
    QVERIFY(searcher.socket()->isTiedToLink());
    QSignalSpy received(&searcher, &ServerSearcher::serverProfileReceived);
    searcher.searchServer();
    // Each reply is a profile of its own: the client keeps no list of responders.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 5000);
    for (const QList<QVariant> &arguments : qAsConst(received)) {
        QCOMPARE(arguments.at(0).value<ServerType>(), ServerTypeUnknown);
        const auto profile = arguments.at(1).value<ServerProfile>();
        QCOMPARE(profile.macText, QStringLiteral("02-5A-4C-4B-00-01"));
        // The reply does not carry the host's MAC; it comes from the link the reply arrived on.
        QCOMPARE(profile.hostMacText, kHostMac);
        QCOMPARE(profile.addressText, kEnclosureAddress);
        QCOMPARE(int(profile.port), int(enclosure.http.port()));
    }
    // The profiles have all gone out through the signal, so there is nothing left to take one by
    // one.
    QVERIFY(!searcher.isReadyTakeServerProfile());
    QVERIFY(!searcher.takeServerProfile());
    searcher.uninitNet();
    QVERIFY(!searcher.isNetInited());
}

void TestCtFinder::searcherWithoutSocket()
{
    // Another program holds the port without sharing it.
    QUdpSocket holder;
    // An exclusive bind makes the searcher's own bind on the port fail.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, testPort(), QUdpSocket::DontShareAddress));
    ServerSearcher searcher(testPort(), false);
    // initNet() returns true although there is no socket. Whether one is open is told by
    // isNetInited(), so that is what a caller has to ask.
    QVERIFY(searcher.initNet());
    QVERIFY(!searcher.isNetInited());
    searcher.searchServer(); // nothing to send with
    FindCT finder(testPort(), [](const QString &) { return loopbackLink(); });
    // Five minutes were allowed, but without a socket the pass fails instead of listening them
    // out.
    QVERIFY(!finder.discover(QStringLiteral("lo"), 300000));
}

namespace {
// Qt calls a message handler on whichever thread logs, so the list needs a lock for reading as
// well as for writing.
QMutex g_linesLock;
QStringList g_lines;

// qInstallMessageHandler() takes a plain function pointer, which cannot capture anything; hence
// the lines are kept in a global. Nothing in here may log.
void keepLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&g_linesLock);
    g_lines << text;
}
} // namespace

void TestCtFinder::finderLinesOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("shown");
    QTest::newRow("by default") << QString() << false;
    QTest::newRow("asked for") << "halvdesk.controller.finder.debug=true" << true;
}

void TestCtFinder::finderLinesOnlyWhenAsked()
{
    // Every pass on every link opens the finder socket and enters discovery: those lines are
    // for whoever asks for them, not for the standard error of every run.
    QFETCH(QString, rules);
    QFETCH(bool, shown);
    // Rules are global to the process, so they are set for this one pass and cleared below. An
    // empty set leaves the program's defaults in force, which is what the first row tests.
    QLoggingCategory::setFilterRules(rules);
    {
        QMutexLocker lock(&g_linesLock);
        g_lines.clear();
    }
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    QUdpSocket holder; // the pass ends at once: the port is taken
    holder.bind(QHostAddress::AnyIPv4, testPort(), QUdpSocket::DontShareAddress);
    FindCT finder(testPort(), [](const QString &) { return loopbackLink(); });
    finder.discover(QStringLiteral("lo"), 300000);
    // Handler and rules are put back before the comparisons: a failing QCOMPARE returns from the
    // function, and later slots would then log into the list.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QMutexLocker lock(&g_linesLock);
    const bool discoverLines = !g_lines.filter(QStringLiteral("[discover]")).isEmpty();
    const bool socketLines = !g_lines.filter(QStringLiteral("Open Socket on")).isEmpty();
    QCOMPARE(discoverLines, shown);
    QCOMPARE(socketLines, shown);
}

void TestCtFinder::workerFindsEnclosure()
{
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    // The worker listens for up to 8 seconds, and the wait of 10 leaves room for the end of the
    // period.
    const QList<CTDevInfo> found = halvdesk::test::runWorker(loopbackWorker(), 10000);
    QCOMPARE(found.size(), 1);
    const CTDevInfo info = found.first();
    QCOMPARE(info.address, kEnclosureAddress);
    // The port is taken from the reply: HTTP gets its port at run time, so no fixed default could
    // match it.
    QCOMPARE(info.port, int(enclosure.http.port()));
    QCOMPARE(info.enclosureMac, QStringLiteral("02-5A-4C-4B-00-01"));
    QCOMPARE(info.hostMac, kHostMac);
    QCOMPARE(info.interfaceName, QStringLiteral("lo"));
    QVERIFY(info.initialised);
}

void TestCtFinder::workerIgnoresForeignReplies_data()
{
    // Each row spoils one thing about an enclosure that workerFindsEnclosure() shows would
    // otherwise be found.
    QTest::addColumn<QString>("fault");
    QTest::newRow("other model") << "model";
    QTest::newRow("unpaired mac") << "mac";
    QTest::newRow("command 5") << "command";
    QTest::newRow("silence") << "silence";
    QTest::newRow("other link") << "link";
    QTest::newRow("other subnet") << "subnet";
}

void TestCtFinder::workerIgnoresForeignReplies()
{
    QFETCH(QString, fault);
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    // The model differs only in case, so the comparison must be exact. The MAC ending in 09 lies
    // above the host's 02 and does not pair. Command 5 passes the packet check and is dropped
    // afterwards.
    enclosure.change([&](FinderResponder::Settings &settings) {
        if (fault == QLatin1String("model"))
            settings.model = QStringLiteral("kv-xx");
        else if (fault == QLatin1String("mac"))
            settings.mac = QByteArray::fromHex("025a4c4b0009");
        else if (fault == QLatin1String("command"))
            settings.command = 5;
        else if (fault == QLatin1String("subnet")) {
            settings.listForm = true;
            settings.adapterAddress = QByteArray::fromHex("7f00000a"); // on the link: only the sender is not
        } else if (fault == QLatin1String("silence"))
            settings.silent = true;
    });
    CTLink link = loopbackLink();
    if (fault == QLatin1String("link")) {
        link.index += 1000; // the replies come in on lo, not on the link searched
    } else if (fault == QLatin1String("subnet")) {
        QNetworkAddressEntry entry; // 127.0.0.8/30: the enclosure's 127.0.0.2 is outside
        entry.setIp(QHostAddress(QStringLiteral("127.0.0.9")));
        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.252")));
        link.ipv4 = { entry };
    }
    QCOMPARE(halvdesk::test::runWorker(loopbackWorker(2500, link), 10000).size(), 0);
    // Shows that the queries did reach the enclosure, so the empty result comes from ignoring
    // replies and not from a search that never asked. It also shows that the worker asks more than
    // once in 2.5 seconds.
    QVERIFY(enclosure.responder.queries() >= 2);
}

void TestCtFinder::workerAsksOnlyTheSender_data()
{
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("an address off the link") << QByteArray::fromHex("c0a80114"); // 192.168.1.20
    QTest::newRow("another host on the link") << QByteArray::fromHex("7f000063"); // 127.0.0.99
}

void TestCtFinder::workerAsksOnlyTheSender()
{
    // A reply names an adapter address it did not answer from: the enclosure is where it answered from, and
    // nothing (ARP, ping, probe) goes to the address named.
    QFETCH(QByteArray, named);
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    enclosure.change([&](FinderResponder::Settings &settings) {
        settings.listForm = true;
        settings.adapterAddress = named;
    });
    const QList<CTDevInfo> found = halvdesk::test::runWorker(loopbackWorker(), 10000);
    // The reply is neither dropped for the wrong address nor reported with it.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().address, kEnclosureAddress);
}

void TestCtFinder::delayedDuplicatesReportOnce()
{
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) {
        // Every query brings four replies 300 ms late, so further copies are still coming in when
        // the first one has been taken.
        settings.delayMs = 300;
        settings.duplicates = 3;
    });
    QCOMPARE(halvdesk::test::runWorker(loopbackWorker(), 10000).size(), 1);
}

void TestCtFinder::stopListenEndsPromptly()
{
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) { settings.silent = true; });
    QThread thread;
    // Listening for an hour unless stopped.
    FindCTWorker *worker = loopbackWorker(3600000);
    worker->moveToThread(&thread);
    QSignalSpy finished(worker, &FindCTWorker::finished);
    connect(&thread, &QThread::started, worker, &FindCTWorker::startListen);
    thread.start();
    // Waiting for the first query makes sure that the stop meets a worker that is already
    // listening, not one yet to start.
    QTRY_VERIFY(enclosure.responder.queries() >= 1);
    QElapsedTimer timer;
    timer.start();
    // Called from this thread while the worker is busy on its own, so it has to work as a direct
    // call and must not need the worker's event loop.
    worker->stopListen();
    // The worker may end before a wait() here would start listening for the signal: count it.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(timer.elapsed() < 60000); // not the hour's listening period
    thread.quit();
    thread.wait();
    // Safe only after wait(): the thread has ended, so no event can reach the worker any more.
    // Unlike runWorker(), nothing here connects the thread's end to deleteLater().
    delete worker;
}

void TestCtFinder::detectorReportsAndForgets()
{
    LoopbackEnclosure enclosure;
    QStringList links { QStringLiteral("lo") };
    // The links are captured by reference, so clearing the list below is what the detector sees at
    // its next poll. The list is declared first and so outlives the detector.
    CTDetector detector([&links] { return links; }, [](const QString &) { return loopbackWorker(); });
    detector.setReportDelayMs(100);
    // A short poll lets the link's disappearance be noticed well within the 5 seconds allowed for
    // it.
    detector.setLinkPollMs(200);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    // The emptiness check stands first because reportedList() must not be called without a report.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && !reportedList(reports).isEmpty(), 10000);
    const QList<CTDevInfo> list = reportedList(reports);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().address, kEnclosureAddress);
    QCOMPARE(list.first().interfaceName, QStringLiteral("lo"));
    // The link has yielded its enclosure: nothing searches it any more.
    QVERIFY(!detector.duringDiscovering());
    // The link goes away: its enclosure leaves the list.
    links.clear();
    QTRY_VERIFY_WITH_TIMEOUT(reportedList(reports).isEmpty(), 5000);
    detector.stop();
}

void TestCtFinder::rediscoveryForgetsSilentEnclosure()
{
    LoopbackEnclosure enclosure;
    CTDetector detector([] { return QStringList { QStringLiteral("lo") }; },
                        [](const QString &) { return loopbackWorker(1500); });
    detector.setReportDelayMs(100);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && !reportedList(reports).isEmpty(), 10000);
    // Gone while its link stays up: a rediscovery forgets it without a report (the owner empties
    // its own list first), and its old address does not come back.
    enclosure.change([](FinderResponder::Settings &s) { s.silent = true; });
    // Cleared so that the later check speaks only of what the rediscovery itself reports.
    reports.clear();
    detector.discoverCTDev();
    // The list is empty as soon as discoverCTDev() returns, before a worker could have answered.
    QVERIFY(detector.getCurrentCTDev().isEmpty());
    // 1500 ms of listening and 100 ms of report delay are over by then, so a late report would
    // have been seen.
    QTest::qWait(2500); // past the listening period
    QVERIFY(reports.isEmpty());
    QVERIFY(detector.getCurrentCTDev().isEmpty());
    // The link's search stays, idle, until the link goes or the next rediscovery.
    QVERIFY(detector.duringDiscovering());
    detector.stop();
}

namespace {
/// A worker on a link that never comes up: it waits for the link until it is stopped.
FindCTWorker *waitingWorker(const QString &link)
{
    // A link that is not running gets no query, so these workers find nothing by themselves. The
    // tests hand finds to slotCTProfileReceived() instead and so decide which link answers first.
    return new FindCTWorker(link, testPort(), [](const QString &name) {
        CTLink down;
        down.name = name;
        return down;
    });
}

// What a worker would report for one and the same enclosure. The MAC is its identity and stays
// fixed, so a test that needs a second enclosure has to change enclosureMac itself.
CTDevInfo foundOn(const QString &link, const QString &address = kEnclosureAddress, int port = 8080)
{
    CTDevInfo info;
    info.enclosureMac = QStringLiteral("02-5A-4C-4B-00-01");
    info.hostMac = kHostMac;
    info.address = address;
    info.port = port;
    info.initialised = true;
    info.interfaceName = link;
    return info;
}
} // namespace

void TestCtFinder::refoundEnclosureReportsOnlyNews_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("initialised");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("taken"); ///< whether the list holds what it said then
    QTest::newRow("the same") << "ct0" << kEnclosureAddress << 8080 << true << false << true;
    QTest::newRow("new address") << "ct0" << QStringLiteral("127.0.0.3") << 8080 << true << true << true;
    QTest::newRow("new port") << "ct0" << kEnclosureAddress << 8081 << true << true << true;
    // Losing the initialised flag is no news worth a report, yet the list must still take it over.
    QTest::newRow("set up since") << "ct0" << kEnclosureAddress << 8080 << false << false << true;
    // Its identity from another link while its own still holds it: not taken (see copiedIdentity...).
    QTest::newRow("through another link")
        << "ct1" << QStringLiteral("127.0.0.3") << 8081 << false << false << false;
}

void TestCtFinder::refoundEnclosureReportsOnlyNews()
{
    QFETCH(QString, link);
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(bool, initialised);
    QFETCH(bool, reported);
    QFETCH(bool, taken);
    CTDetector detector([] { return QStringList { QStringLiteral("ct0") }; }, &waitingWorker);
    // A minute is longer than the test runs, so each report counted here went out at once and not
    // from the delay timer.
    detector.setReportDelayMs(60000);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    // The last search ends with the find: the list goes out at once.
    detector.slotCTProfileReceived(QStringLiteral("ct0"), foundOn(QStringLiteral("ct0")));
    // No event loop runs between the find and this check: the report is sent from within the call.
    QCOMPARE(reports.size(), 1);
    QVERIFY(!detector.duringDiscovering());

    // The enclosure answers again on a link searched anew.
    detector.addCTNetworkInterface(link);
    // The search has to be started anew before this find: one for a link that is no longer
    // searched would be ignored.
    CTDevInfo again = foundOn(link, address, port);
    again.initialised = initialised;
    detector.slotCTProfileReceived(link, again);
    // The first report is counted too, so 2 means that the second find was reported and 1 that it
    // was not.
    QCOMPARE(reports.size(), reported ? 2 : 1);
    // Whatever was reported, the list holds what the enclosure said last on its own link.
    const CTDevInfo said = taken ? again : foundOn(QStringLiteral("ct0"));
    const QList<CTDevInfo> now = detector.getCurrentCTDev();
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first().address, said.address);
    QCOMPARE(now.first().port, said.port);
    QCOMPARE(now.first().initialised, said.initialised);
    QCOMPARE(now.first().interfaceName, said.interfaceName);
    if (reported)
        QCOMPARE(reportedList(reports).first().address, address);
}

void TestCtFinder::secondFindReportsBothAtOnce()
{
    CTDetector detector(
        [] {
            return QStringList { QStringLiteral("ct0"), QStringLiteral("ct1") };
        },
        &waitingWorker);
    // With the timer out of the way, only the end of the last search can send the list.
    detector.setReportDelayMs(60000);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    QVERIFY(detector.duringDiscovering());
    // The first find waits for the other link's search.
    detector.slotCTProfileReceived(QStringLiteral("ct0"), foundOn(QStringLiteral("ct0")));
    QCOMPARE(reports.size(), 0);
    QVERIFY(detector.duringDiscovering());
    // The second ends every search: one list with both goes out at once.
    CTDevInfo second = foundOn(QStringLiteral("ct1"), QStringLiteral("127.0.0.3"));
    // Needs a MAC of its own: with the first one's it would count as the same enclosure on another
    // link and not be listed.
    second.enclosureMac = QStringLiteral("02-5A-4C-4B-00-11");
    detector.slotCTProfileReceived(QStringLiteral("ct1"), second);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reportedList(reports).size(), 2);
    QVERIFY(!detector.duringDiscovering());
    // A find that was under way when its link's search ended is not taken.
    detector.slotCTProfileReceived(QStringLiteral("ct0"),
                                   foundOn(QStringLiteral("ct0"), QStringLiteral("127.0.0.4")));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(detector.getCurrentCTDev().first().address, kEnclosureAddress);
}

void TestCtFinder::searchGoesOnAskingAfterItsPeriod()
{
    // The enclosure starts answering long after the link's listening period (the program's five minutes, on
    // the program's clock): nothing happens on the link, and it is found all the same, within seconds.
    halvdesk::test::FakeClock clock;
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) { settings.silent = true; });
    // Written on the worker's thread and read on this one, hence atomic. The shared pointer lets
    // the flag live as long as the last lambda that holds it.
    auto listened = std::make_shared<std::atomic<bool>>(false);
    CTDetector detector([] { return QStringList { QStringLiteral("lo") }; },
                        [listened](const QString &) {
                            FindCTWorker *worker = loopbackWorker(300000);
                            // A direct connection sets the flag on the thread that emits the
                            // signal, without waiting for a loop.
                            QObject::connect(
                                worker, &FindCTWorker::finished, worker, [listened] { *listened = true; },
                                Qt::DirectConnection);
                            return worker;
                        });
    detector.setReportDelayMs(100);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    detector.discoverCTDev();
    QTRY_VERIFY_WITH_TIMEOUT(enclosure.responder.queries() >= 1, 60000);
    // One second more than the 300000 ms period. The clock is advanced only after the first query,
    // when the listening has begun; a jump before that would not fall within the period.
    clock.advance(301000);
    QTRY_VERIFY_WITH_TIMEOUT(listened->load(), 60000);
    // The enclosure starts to answer only now, with the period known to be over, so the find can
    // come only from the asking that goes on after it.
    enclosure.change([](FinderResponder::Settings &settings) { settings.silent = false; });
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty(), 60000);
    QCOMPARE(reportedList(reports).size(), 1);
    QCOMPARE(reportedList(reports).first().interfaceName, QStringLiteral("lo"));
    QVERIFY(!detector.duringDiscovering());
    detector.stop();
}

void TestCtFinder::copiedIdentityOnAnotherLink()
{
    // A device on a second link answers with the MAC of the enclosure found on the first: the enclosure stays
    // the first link's while it is listed, the clash is told once, and an enclosure of its own there is
    // listed beside it.
    QStringList links { QStringLiteral("ct0"), QStringLiteral("ct1") };
    CTDetector detector([&links] { return links; }, &waitingWorker);
    // A link counts as running while it is in the list. This look-up lets the detector tell
    // whether both links of a clash are still there.
    detector.setLinkLookup([&links](const QString &name) {
        CTLink link;
        link.name = name;
        link.running = links.contains(name);
        return link;
    });
    detector.setReportDelayMs(60000);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    QSignalSpy clashes(&detector, &CTDetector::identityClash);
    detector.discoverCTDev();
    const CTDevInfo real = foundOn(QStringLiteral("ct0"));
    const CTDevInfo copy = foundOn(QStringLiteral("ct1"), QStringLiteral("127.0.0.3"), 8081);
    // The order of the answers decides: the first link to answer with a MAC holds it, and the
    // second is the one refused.
    detector.slotCTProfileReceived(QStringLiteral("ct0"), real);
    detector.slotCTProfileReceived(QStringLiteral("ct1"), copy);
    // Gives a default-made entry when the MAC is not listed. An empty enclosureMac therefore means
    // "not there" in the checks below.
    auto listed = [&detector](const QString &mac) {
        for (const CTDevInfo &info : detector.getCurrentCTDev()) {
            if (info.enclosureMac == mac)
                return info;
        }
        return CTDevInfo();
    };
    QCOMPARE(detector.getCurrentCTDev().size(), 1);
    QCOMPARE(listed(real.enclosureMac).interfaceName, QStringLiteral("ct0"));
    QCOMPARE(listed(real.enclosureMac).address, real.address);
    // The searches are over: the list goes out, the enclosure in it as its own link found it.
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reportedList(reports).first().address, real.address);
    QCOMPARE(clashes.size(), 1);
    // The arguments are the MAC, the link that keeps it and the link that was refused.
    QCOMPARE(clashes.first(),
             (QList<QVariant> { real.enclosureMac, QStringLiteral("ct0"), QStringLiteral("ct1") }));

    // Searched again, the copy answers again: told once is enough.
    detector.addCTNetworkInterface(QStringLiteral("ct1"));
    detector.slotCTProfileReceived(QStringLiteral("ct1"), copy);
    QCOMPARE(clashes.size(), 1);
    QCOMPARE(listed(real.enclosureMac).interfaceName, QStringLiteral("ct0"));

    // Two enclosures with their own MACs are two.
    CTDevInfo own = foundOn(QStringLiteral("ct1"), QStringLiteral("127.0.0.4"));
    own.enclosureMac = QStringLiteral("02-5A-4C-4B-00-11");
    // The last answer ended this link's search, although it was not taken. Without a new search
    // the find would be dropped.
    detector.addCTNetworkInterface(QStringLiteral("ct1"));
    detector.slotCTProfileReceived(QStringLiteral("ct1"), own);
    QCOMPARE(detector.getCurrentCTDev().size(), 2);
    QCOMPARE(reportedList(reports).size(), 2);

    // The first link goes, its enclosure with it: the second link, held off for it, is searched again at once
    // (no link cycle, no Reload), and what answers there with that MAC is listed, an arrival of its own.
    const QString mac = real.enclosureMac;
    const QString ct0 = QStringLiteral("ct0");
    const QString ct1 = QStringLiteral("ct1");
    // Taken off the list first, so that the look-up already reports the link as gone when the
    // detector handles the removal.
    links.removeAll(ct0);
    detector.slotConfigurationRemoved(ct0);
    QVERIFY(listed(mac).enclosureMac.isEmpty());
    QVERIFY(detector.duringDiscovering());
    detector.slotCTProfileReceived(ct1, copy);
    QCOMPARE(listed(mac).interfaceName, ct1);
    // No clash now: the MAC has no other holder, and the find is an ordinary one.
    QCOMPARE(clashes.size(), 1);

    // The enclosure comes back on its own link while the other holds its MAC: it is the one held off, told
    // naming both links, both there.
    links.append(ct0);
    detector.addCTNetworkInterface(ct0);
    detector.slotCTProfileReceived(ct0, real);
    QCOMPARE(listed(mac).interfaceName, ct1);
    QCOMPARE(clashes.size(), 2);
    // The same two links as the first time but with the roles exchanged, and that is told as a
    // clash of its own.
    QCOMPARE(clashes.last(), (QList<QVariant> { mac, ct1, ct0 }));

    // Reload: every link answers anew; the clash, both its links still there, is not told again.
    detector.discoverCTDev();
    // ct1 answers first again and so keeps the MAC; with the order exchanged the enclosure would
    // be listed on ct0.
    detector.slotCTProfileReceived(ct1, copy);
    detector.slotCTProfileReceived(ct0, real);
    QCOMPARE(listed(mac).interfaceName, ct1);
    QCOMPARE(clashes.size(), 2);

    // The other's link goes: the enclosure's link is searched again, and the enclosure is listed there.
    links.removeAll(ct1);
    detector.slotConfigurationRemoved(ct1);
    QVERIFY(detector.duringDiscovering());
    detector.slotCTProfileReceived(ct0, real);
    QCOMPARE(listed(mac).interfaceName, ct0);
    QCOMPARE(listed(mac).address, real.address);

    // The copy's link comes back: what answers there is asked anew, and a copy is told again.
    links.append(ct1);
    detector.addCTNetworkInterface(ct1);
    detector.slotCTProfileReceived(ct1, copy);
    QCOMPARE(listed(mac).interfaceName, ct0);
    // A clash told before is told again once one of its links has been away in between.
    QCOMPARE(clashes.size(), 3);

    // Another board answers at the enclosure's address on its link (swapped under the same serial): the
    // board before is gone, and the link its MAC held off is searched again.
    CTDevInfo swapped = real;
    swapped.enclosureMac = QStringLiteral("02-5A-4C-4B-00-21");
    detector.addCTNetworkInterface(ct0);
    detector.slotCTProfileReceived(ct0, swapped);
    // An address on a link belongs to one board at a time: the new MAC at the same address pushes
    // out the old entry, even though the old board was never reported as gone.
    QCOMPARE(listed(swapped.enclosureMac).address, real.address);
    QVERIFY(listed(mac).enclosureMac.isEmpty());
    QVERIFY(detector.duringDiscovering());
    detector.slotCTProfileReceived(ct1, copy);
    QCOMPARE(listed(mac).interfaceName, ct1);
    // The new board on ct0 and, with the MAC it set free, the device on ct1.
    QCOMPARE(detector.getCurrentCTDev().size(), 2);
    detector.stop();
}

void TestCtFinder::floodIsTakenInBoundedDeliveries()
{
    // Replies pile up faster than they are read: one delivery takes a bounded number, so the thread's loop
    // (a stop, a quit) has its turn between them, and a stop is seen between two datagrams.
    ServerSocket socket(false, ServerSocket::OneInterface);
    socket.setLinkLookup([](const QString &) { return loopbackLink(); });
    QVERIFY(socket.Open(testPort()));
    socket.setNICName(QStringLiteral("lo"));
    QUdpSocket flooder;
    // Replies come from the enclosure's address and from any free port, as testPort() is taken by
    // the socket under test.
    QVERIFY(flooder.bind(QHostAddress(kEnclosureAddress), 0));
    const QByteArray reply = FinderResponder::reply(FinderResponder::Settings());
    // Enough for all three readings below: two full deliveries and three datagrams in between.
    constexpr int kSent = 3 * ServerSocket::kDatagramsPerDelivery;
    // No event loop runs in this function, so the replies pile up unread until
    // processPendingDatagrams() is called.
    for (int i = 0; i < kSent; ++i)
        QCOMPARE(flooder.writeDatagram(reply, QHostAddress::LocalHost, testPort()), qint64(reply.size()));
    QSignalSpy arrived(&socket, &ServerSocket::DataArrival);
    QCOMPARE(socket.processPendingDatagrams(), ServerSocket::kDatagramsPerDelivery);
    QCOMPARE(arrived.size(), ServerSocket::kDatagramsPerDelivery);
    bool keepReading = true;
    socket.setKeepReading([&keepReading] { return keepReading; });
    // The spy was connected first, so it has already counted the datagram when this lambda looks.
    // It starts from one full delivery; after three more the condition fails, and the socket stops
    // before a fourth.
    const QMetaObject::Connection stopper
        = QObject::connect(&socket, &ServerSocket::DataArrival, &socket,
                           [&] { keepReading = arrived.size() < ServerSocket::kDatagramsPerDelivery + 3; });
    QCOMPARE(socket.processPendingDatagrams(), 3);
    // Left connected, it would set keepReading to false again at the next datagram, as the count
    // is already past the limit.
    QObject::disconnect(stopper);
    keepReading = true;
    // Stopping early loses nothing: the rest is still queued, and the next call takes a full
    // delivery again.
    QCOMPARE(socket.processPendingDatagrams(), ServerSocket::kDatagramsPerDelivery);
}

void TestCtFinder::stopEndsASearchUnderAFlood()
{
    // A device on the link floods it with replies (of a MAC that does not pair): the search's thread still
    // ends when the search is stopped, while the flood goes on.
    LoopbackEnclosure enclosure;
    enclosure.change([](FinderResponder::Settings &settings) { settings.silent = true; });
    // Set when the worker is destroyed, and so shows that its thread really came to an end. Shared
    // and atomic because it is set on another thread.
    auto gone = std::make_shared<std::atomic<bool>>(false);
    CTDetector detector(
        [] { return QStringList { QStringLiteral("lo") }; },
        [gone](const QString &) {
            // The link looked up as the program looks it up, on a host with many links where
            // a look-up takes its time.
            auto *worker = new FindCTWorker(QStringLiteral("lo"), testPort(), [](const QString &) {
                // Half a millisecond per look-up makes handling a reply slower than sending one,
                // so the backlog does not drain by itself.
                QThread::usleep(500);
                CTLink link = CTLink::fromSystem(QStringLiteral("lo"));
                link.hostMac = kHostMac;
                link.running = true;
                return link;
            });
            worker->setQueryTarget(QHostAddress(kEnclosureAddress));
            worker->setListenTimeMs(3600000);
            worker->setPingEnabled(false);
            QObject::connect(
                worker, &QObject::destroyed, worker, [gone] { *gone = true; }, Qt::DirectConnection);
            return worker;
        });
    detector.discoverCTDev();
    QTRY_VERIFY_WITH_TIMEOUT(enclosure.responder.queries() >= 1, 60000);
    std::atomic<bool> flooding { true };
    std::atomic<qint64> sent { 0 };
    FinderResponder::Settings hostile;
    // The last byte 0x99 is above the host's 0x02, so no reply pairs and the search cannot end by
    // a find.
    hostile.mac = QByteArray::fromHex("025a4c4b0099");
    const QByteArray reply = FinderResponder::reply(hostile);
    // The socket is made inside the lambda because it must belong to the thread that uses it. The
    // lambda holds references to locals of this function, so the thread has to end before they go.
    std::unique_ptr<QThread> flooder(QThread::create([&] {
        QUdpSocket socket;
        if (!socket.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0))
            return;
        while (flooding.load()) {
            socket.writeDatagram(reply, QHostAddress::LocalHost, testPort());
            ++sent;
        }
    }));
    flooder->start();
    // Well into the flood: far more replies sent than one delivery takes.
    QTRY_VERIFY_WITH_TIMEOUT(sent.load() > 100 * ServerSocket::kDatagramsPerDelivery, 60000);
    detector.stop();
    // For the caller the search is over as soon as stop() returns; the worker's thread may need a
    // little longer, which the next wait allows for.
    QVERIFY(!detector.duringDiscovering());
    // However long it took on this machine, the thread ended with the flood still on.
    QTRY_VERIFY_WITH_TIMEOUT(gone->load(), 60000);
    QVERIFY(flooding.load());
    // Cleared only after the check that the flood was still on, and followed by a wait, so the
    // thread is done before its flags are destroyed.
    flooding = false;
    flooder->wait();
}

void TestCtFinder::searchesOnTwoLinksComeAndGoWhileAnswersArrive()
{
    // One enclosure answers on two links (both loopback here) with a stream of replies, and takes its time to
    // answer the probe: searches start, end and start again while replies are handled and probes run.
    LoopbackEnclosure enclosure;
    QVERIFY(enclosure.listening);
    enclosure.change([](FinderResponder::Settings &settings) { settings.duplicates = 3; });
    // Slows down the answer to the probe, so that the links below come and go while a probe is
    // still open.
    enclosure.http.sim()->injectFault(
        EnclosureSimulation::Fault(EnclosureSimulation::Fault::Delay, 150, QStringLiteral("authLogin"), 0));
    const QStringList links { QStringLiteral("ct0"), QStringLiteral("ct1") };
    CTDetector detector([&links] { return links; },
                        [](const QString &link) {
                            // The worker carries the name it was given, ct0 or ct1, while the
                            // look-up gives both the real loopback link.
                            auto *worker = new FindCTWorker(link, testPort(),
                                                            [](const QString &) { return loopbackLink(); });
                            worker->setQueryTarget(QHostAddress(kEnclosureAddress));
                            worker->setListenTimeMs(60000);
                            worker->setPingEnabled(false);
                            return worker;
                        });
    detector.setReportDelayMs(60000);
    QSignalSpy reports(&detector, &CTDetector::ruriRerDeviceChange);
    for (int round = 0; round < 12; ++round) {
        detector.discoverCTDev();
        // The requests add up over the rounds: round 0 needs one, round 5 at least six. Each pass
        // thus waits for probes to have gone out before it disturbs the searches.
        QTRY_VERIFY_WITH_TIMEOUT(enclosure.http.sim()->requests().size() > round, 20000);
        // The second link goes and comes while the first one's reply is being checked.
        detector.rmCTNetworkInterface(links.at(1));
        detector.addCTNetworkInterface(links.at(1));
        QTest::qWait(50);
        // Adds a link that may still be searched, then takes it away and adds it again at once,
        // with no event loop turn in between for the old search to end.
        detector.addCTNetworkInterface(links.at(0));
        detector.rmCTNetworkInterface(links.at(0));
        detector.addCTNetworkInterface(links.at(0));
    }
    // Searched on both links, the enclosure is listed once.
    QTRY_VERIFY_WITH_TIMEOUT(!detector.duringDiscovering(), 60000);
    QVERIFY(!reports.isEmpty());
    // Both links lead to the same MAC, so whichever answers first holds it, and the other adds no
    // second entry.
    QCOMPARE(reportedList(reports).size(), 1);
    QCOMPARE(reportedList(reports).first().address, kEnclosureAddress);
    detector.stop();
}

void TestCtFinder::discoveryRegistersThroughTheFacade()
{
    LoopbackEnclosure enclosure;
    ControllerBackend::install(ControllerBackend::Options());
    auto api = std::make_unique<CZELKRaidAPI>();
    // Set before the discovery starts, so that code which reaches the facade through the global
    // finds this one.
    g_ZELKRaidAPI = api.get();
    int rebuilds = 0;
    auto *detector = new CTDetector([] { return QStringList { QStringLiteral("lo") }; },
                                    [](const QString &) { return loopbackWorker(); });
    detector->setReportDelayMs(100);
    // The callback stands for the program's rebuild of its controller list: a report from the
    // detector leads to it, and the facade then reads the enclosures anew. It refers to locals
    // declared before it, which therefore outlive the discovery.
    ControllerDiscovery discovery(
        [&] {
            ++rebuilds;
            api->initializeAllControllerInfo();
        },
        detector);
    QSignalSpy reported(&discovery, &ControllerDiscovery::enclosuresReported);
    discovery.start();
    // The report passes through the detector, the discovery and the rebuild before the facade
    // counts the enclosure, so the count is what is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(api->getControllerNumber() == 1, 10000);
    QCOMPARE(api->getDeviceSN(0), QStringLiteral("Q23CT0001"));
    RURIRER_CONTROLLERTYPE type = RURIRER_CONTROLLERTYPE_UNKNOWN;
    QVERIFY(api->getControllerType(QStringLiteral("Q23CT0001"), type));
    QCOMPARE(int(type), int(RURIRER_CONTROLLERTYPE_CONTROLLER));
    QVERIFY(api->getCTDevIPPortInfo().contains(kEnclosureAddress));
    // The poller's pass over the registered enclosure.
    _EVENT_TYPE events[10];
    // Starts at -1, so the 0 expected below has to be written by the call.
    int count = -1;
    _NOTIFICATION_GROUP group {};
    auto snapshot = std::make_unique<_CONTROLLER_INFO>();
    api->getControllerEvent(QStringLiteral("Q23CT0001"), snapshot.get(), &group, events, &count, true);
    QCOMPARE(count, 0);
    // The discovery stops first, so that no rebuild can run while the controllers are being freed.
    // The global is cleared while the facade still exists, as the facade is destroyed when the
    // function ends.
    discovery.stop();
    api->freeControllerInfo();
    g_ZELKRaidAPI = nullptr;
    DeviceFamilies::setController(nullptr);
    // Checked after the clean-up, so a failure here leaves no global state behind for whatever
    // runs next.
    QVERIFY(rebuilds >= 1);
}

HALVDESK_TEST_MAIN(TestCtFinder)
#include "tst_ctfinder.moc"
