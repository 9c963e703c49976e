// Frame codec, request record, socket wrapper and socket names shared by the application and the
// service.
#include "TestMain.h"

#include "QIPCCmdId.h"
#include "QIPCNode.h"
#include "QIPCReadWrite.h"
#include "QIPCSocketNames.h"
#include "QIPCStream.h"
#include "QLocalSocketWrapper.h"
#include "Wait.h"

#include <QBuffer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

using namespace halvdesk::test;

namespace {

// Passes the array on as it is: a null array and an empty one encode differently, so callers
// choose between QByteArray() and QByteArray("") on purpose.
QByteArray frameOf(quint32 seq, quint32 cmd, const QByteArray &data)
{
    QIPCNode node;
    node.setSeqNum(seq);
    node.setCmdId(cmd);
    node.setData(data);
    return QIPCReadWrite::encode(node);
}

/// A growing byte stream the reader consumes from, like a socket's read buffer.
class Stream
{
public:
    // The buffer is open for reading only; append() adds to the underlying array behind the
    // device's back, so the read position moves only when a reader takes bytes. That is what lets
    // consumed() show whether a frame was taken or left.
    Stream() { m_buffer.open(QIODevice::ReadOnly); }
    void append(const QByteArray &bytes) { m_buffer.buffer().append(bytes); }
    QIODevice &device() { return m_buffer; }
    qint64 consumed() const { return m_buffer.pos(); }

private:
    QBuffer m_buffer;
};

} // namespace

// Each test slot with a _data partner runs once per row of that table. The frames checked here are
// big-endian: 4 bytes of sequence number, 4 of command, 2 of length, 4 of count, then the payload,
// which makes a header of 14 bytes.
class TestIpcFrame : public QObject
{
    Q_OBJECT

private slots:
    void socketNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qlonglong>("uid"); // -1: not a socket name of the folder
        QTest::newRow("uid and random part") << "qipc-1003-5f0c9a2b7d41e886.key" << 1003LL;
        QTest::newRow("root's") << "qipc-0-00ff.key" << 0LL;
        QTest::newRow("uid alone, as qipc.conf may name it") << "qipc-1003.key" << 1003LL;
        // The two rows from here hold the limit from both sides: 32 characters pass, 33 do not.
        QTest::newRow("longest random part") << "qipc-7-" + QString(32, 'a') + ".key" << 7LL;
        QTest::newRow("random part too long") << "qipc-7-" + QString(33, 'a') + ".key" << -1LL;
        QTest::newRow("empty random part") << "qipc-7-.key" << -1LL;
        QTest::newRow("two random parts") << "qipc-7-ab-cd.key" << -1LL;
        QTest::newRow("capitals in the random part") << "qipc-7-AB.key" << -1LL;
        // Refusing leading zeros leaves a uid one spelling only: 1003 is accepted, 01003 is not.
        QTest::newRow("leading zero") << "qipc-01003-ab.key" << -1LL;
        QTest::newRow("no uid") << "qipc--ab.key" << -1LL;
        QTest::newRow("sign") << "qipc-+7-ab.key" << -1LL;
        // 4294967295 is 2^32 - 1, which as a 32-bit uid_t equals uid_t(-1), the value system calls
        // such as chown take as "no user".
        QTest::newRow("uid out of range") << "qipc-4294967295-ab.key" << -1LL;
        QTest::newRow("other suffix") << "qipc-7-ab.sock" << -1LL;
        QTest::newRow("other prefix") << "ipc-7-ab.key" << -1LL;
    }

    void socketNames()
    {
        QFETCH(QString, name);
        QFETCH(qlonglong, uid);
        // A value no row expects, so a parser that reports success without setting the uid fails
        // the comparison below.
        uid_t found = 4242;
        // A row with -1 expects a refusal and checks nothing more; the other rows also compare the
        // uid found.
        QCOMPARE(QIPCSocketNames::uidOfSocketName(name, &found), uid >= 0);
        if (uid >= 0)
            QCOMPARE(qlonglong(found), uid);
    }

    // Two paths for one uid must differ, and each must be readable by the parser that
    // socketNames() tests, so that names made and names accepted cannot drift apart.
    void freshSocketNamesDiffer()
    {
        const QString first = QIPCSocketNames::newSocketPath(1003);
        const QString second = QIPCSocketNames::newSocketPath(1003);
        QVERIFY(first != second);
        for (const QString &path : { first, second }) {
            QVERIFY2(path.startsWith(QStringLiteral("/run/halvdesk/qipc-1003-")), qPrintable(path));
            uid_t uid = 0;
            // The parser takes a bare file name, so everything up to the last slash is cut off
            // first.
            QVERIFY(QIPCSocketNames::uidOfSocketName(path.mid(path.lastIndexOf('/') + 1), &uid));
            QCOMPARE(uid, uid_t(1003));
        }
        // The fixed name has no random part; it is the form the "uid alone" row of
        // socketNames_data() accepts.
        QCOMPARE(QIPCSocketNames::userSocketName(1003), QStringLiteral("qipc-1003.key"));
    }

    void encodesByteForByte_data()
    {
        QTest::addColumn<quint32>("seq");
        QTest::addColumn<quint32>("cmd");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("expectedHex");

        // Null and empty payloads both have length 0 and differ only in the count: ffffffff for
        // null, as QDataStream writes a null QByteArray, and 00000000 for empty.
        QTest::newRow("null payload: 14 bytes") << 7u << quint32(QIPC_CMD_RAID_CLOSE_ALL) << QByteArray()
                                                << QByteArray("00000007"
                                                              "00160000"
                                                              "0000"
                                                              "ffffffff");
        QTest::newRow("empty payload: count 0") << 2u << quint32(QIPC_CMD_QUIT) << QByteArray("")
                                                << QByteArray("00000002"
                                                              "00000002"
                                                              "0000"
                                                              "00000000");
        // 14 header bytes and 9 of text make 23; the 9 appears twice, as the 16-bit length and as
        // the 32-bit count.
        QTest::newRow("echo: 23 bytes") << 1u << quint32(QIPC_CMD_ECHO) << QByteArray("test echo")
                                        << QByteArray("00000001"
                                                      "00000001"
                                                      "0009"
                                                      "00000009"
                                                      "74657374206563686f");
        // 9999 is 0x270f. The payload is two 32-bit numbers, 3 and 16, so both size fields say 8.
        QTest::newRow("sequence 9999, raw read")
            << 9999u << quint32(QIPC_CMD_RAID_READ) << QByteArray::fromHex("0000000300000010")
            << QByteArray("0000270f"
                          "00120000"
                          "0008"
                          "00000008"
                          "0000000300000010");
    }

    void encodesByteForByte()
    {
        QFETCH(quint32, seq);
        QFETCH(quint32, cmd);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, expectedHex);

        const QByteArray frame = frameOf(seq, cmd, payload);
        QCOMPARE(frame.toHex(), expectedHex);

        // The same bytes are now read back, so encoder and decoder are held to one layout and not
        // merely to each other.
        Stream stream;
        stream.append(frame);
        QIPCNode decoded;
        QCOMPARE(QIPCReadWrite::readFrame(stream.device(), decoded), QIPCReadWrite::ReadStatus::Frame);
        QCOMPARE(decoded.getSeqNum(), seq);
        QCOMPARE(decoded.getCmdId(), cmd);
        // QByteArray compares null and empty as equal, so it is the hex comparison above that
        // tells these two rows apart.
        QCOMPARE(decoded.getData(), payload);
        QCOMPARE(stream.consumed(), qint64(frame.size()));
    }

    // 70000 is 0x11170, too large for the 16-bit field, which keeps 0x1170 (4464). The 32-bit
    // count holds the full size, and the reader must go by it while still accepting the shortened
    // length.
    void largePayloadKeepsLow16BitsInLengthField()
    {
        const QByteArray payload(70000, 'x');
        const QByteArray frame = frameOf(3, QIPC_CMD_ECHO, payload);
        QCOMPARE(frame.size(), 14 + 70000);
        // Skips the sequence number and the command (8 bytes) and takes the 2 bytes of length and
        // 4 of count.
        QCOMPARE(frame.mid(8, 6).toHex(),
                 QByteArray("1170"
                            "00011170"));

        Stream stream;
        stream.append(frame);
        QIPCNode decoded;
        QCOMPARE(QIPCReadWrite::readFrame(stream.device(), decoded), QIPCReadWrite::ReadStatus::Frame);
        QCOMPARE(decoded.getData(), payload);
    }

    // The two frames are 23 and 14 bytes long, 37 in all. With pieces of 17, the first ends 3
    // bytes into the payload, the second completes frame 41 and brings 11 bytes of frame 42, and
    // the third brings the last 3.
    void partialFrameWaitsForItsRest_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("inside the header") << 5;
        QTest::newRow("header minus one") << 13;
        QTest::newRow("exactly the header") << 14;
        QTest::newRow("header and part of the payload") << 17;
    }

    void partialFrameWaitsForItsRest()
    {
        QFETCH(int, chunk);
        const QByteArray first = frameOf(41, QIPC_CMD_ECHO, "test echo");
        const QByteArray second = frameOf(42, QIPC_CMD_RAID_CLOSE_ALL, QByteArray());
        const QByteArray all = first + second;

        Stream stream;
        QList<quint32> seen;
        for (int offset = 0; offset < all.size(); offset += chunk) {
            stream.append(all.mid(offset, chunk));
            const qint64 before = stream.consumed();
            QIPCNode node;
            QIPCReadWrite::ReadStatus status;
            // One piece can complete a frame and begin the next, so reading goes on until the
            // reader reports something other than a frame.
            while ((status = QIPCReadWrite::readFrame(stream.device(), node))
                   == QIPCReadWrite::ReadStatus::Frame)
                seen << node.getSeqNum();
            // Holds after the last piece too: an empty stream counts as incomplete, not as
            // corrupt.
            QCOMPARE(status, QIPCReadWrite::ReadStatus::Incomplete);
            // An incomplete frame consumes nothing.
            const qint64 complete = seen.size() == 0 ? 0 : seen.size() == 1 ? first.size() : all.size();
            // The position may rest only on a frame boundary: 0 until the first frame is whole,
            // then 23, then 37. A reader that took the header early would fail here.
            QCOMPARE(stream.consumed(), qMax(before, complete));
        }
        QCOMPARE(seen, (QList<quint32> { 41, 42 }));
    }

    void coalescedFramesAreAllRead()
    {
        Stream stream;
        stream.append(frameOf(1, QIPC_CMD_ECHO, "a") + frameOf(2, QIPC_CMD_ECHO, QByteArray())
                      + frameOf(3, QIPC_CMD_ECHO, QByteArray(516, 'z')));
        // All three frames arrive in one append, so nothing but the frame sizes tells the reader
        // where one ends and the next begins.
        QList<quint32> seqs;
        QIPCNode node;
        while (QIPCReadWrite::readFrame(stream.device(), node) == QIPCReadWrite::ReadStatus::Frame)
            seqs << node.getSeqNum();
        QCOMPARE(seqs, (QList<quint32> { 1, 2, 3 }));
        // The call that ended the loop found no frame and must have left the node alone: it still
        // holds the 516 bytes of frame 3.
        QCOMPARE(node.getData().size(), 516);
    }

    void corruptHeaderIsReported_data()
    {
        QTest::addColumn<QByteArray>("headerHex");
        QTest::newRow("length field disagrees with count") << QByteArray("00000001"
                                                                         "00000001"
                                                                         "0005"
                                                                         "00000009");
        // The low 16 bits of 7fffffff are ffff, so the two size fields agree here; only a limit on
        // the count can refuse this header.
        QTest::newRow("count beyond any frame") << QByteArray("00000001"
                                                              "00000001"
                                                              "ffff"
                                                              "7fffffff");
        // A null payload has no bytes, so a count of ffffffff goes only with a length of 0.
        QTest::newRow("null count with a length") << QByteArray("00000001"
                                                                "00000001"
                                                                "0001"
                                                                "ffffffff");
    }

    void corruptHeaderIsReported()
    {
        QFETCH(QByteArray, headerHex);
        Stream stream;
        // Only the 14 header bytes are supplied. The reader must judge them at once; waiting for
        // the announced payload would give Incomplete instead.
        stream.append(QByteArray::fromHex(headerHex));
        QIPCNode node;
        QCOMPARE(QIPCReadWrite::readFrame(stream.device(), node), QIPCReadWrite::ReadStatus::Corrupt);
        // The node was blank, and a refused header must not leave its sequence number, 1, in it.
        QCOMPARE(node.getSeqNum(), QIPC_INVALID_ID);
    }

    void framesCrossARealSocketInPieces()
    {
        QTemporaryDir dir;
        QLocalServer server;
        QVERIFY(server.listen(dir.filePath(QStringLiteral("frames"))));
        QLocalSocket client;
        client.connectToServer(server.fullServerName());
        QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }));
        // The server is the parent of the sockets it hands out, so the peer is not deleted here.
        QLocalSocket *peer = server.nextPendingConnection();

        const QByteArray bytes
            = frameOf(5, QIPC_CMD_ECHO, "test echo") + frameOf(6, QIPC_CMD_QUIT, QByteArray());
        QList<quint32> seqs;
        // 37 bytes in steps of 4 make ten writes, the last of a single byte. No step ends at byte
        // 23, so one piece carries the end of the first frame and the start of the second.
        for (int offset = 0; offset < bytes.size(); offset += 4) {
            peer->write(bytes.mid(offset, 4));
            peer->flush();
            // Asks for the size of this piece: 4 bytes, or 1 at offset 36. Bytes left over from an
            // unfinished frame count as well, so the wait can end before the new piece is in.
            QVERIFY(waitUntil(
                [&] { return client.bytesAvailable() >= qMin(offset + 4, int(bytes.size())) - offset; }));
            QIPCNode node;
            while (QIPCReadWrite::read(client, node))
                seqs << node.getSeqNum();
        }
        // Picks up whatever the loop above had not yet received, until both frames are read.
        QVERIFY(waitUntil([&] {
            QIPCNode node;
            while (QIPCReadWrite::read(client, node))
                seqs << node.getSeqNum();
            return seqs.size() == 2;
        }));
        QCOMPARE(seqs, (QList<quint32> { 5, 6 }));
    }

    // corruptHeaderIsReported() relies on these blank values to see that a refused header changed
    // nothing.
    void newNodeIsBlank()
    {
        QIPCNode node;
        QCOMPARE(node.getSeqNum(), QIPC_INVALID_ID);
        QCOMPARE(node.getCmdId(), QIPC_INVALID_ID);
        QVERIFY(node.getData().isNull());
        QVERIFY(node.getResultData().isNull());
        QVERIFY(!node.isWoken());
    }

    void setDataIgnoresNullOrEmpty_data()
    {
        QTest::addColumn<bool>("nullPointer");
        QTest::addColumn<int>("length");
        QTest::newRow("null pointer") << true << 4;
        QTest::newRow("zero length") << false << 0;
        QTest::newRow("negative length") << false << -3;
    }

    // Ignored means the earlier data stays; it is not cleared. The null pointer comes with a
    // length of 4, so the pointer itself has to be checked, not just the length.
    void setDataIgnoresNullOrEmpty()
    {
        QFETCH(bool, nullPointer);
        QFETCH(int, length);
        QIPCNode node;
        node.setData("keep", 4);
        node.setData(nullPointer ? nullptr : "new!", length);
        QCOMPARE(node.getData(), QByteArray("keep"));
    }

    // Nobody is waiting when wake() is called, so the node has to remember the wake for the wait
    // that follows.
    void wakeBeforeWaitIsNotLost()
    {
        QIPCNode node;
        node.wake();
        // True: woken, not timed out (a lost wake would end the wait only at its limit).
        QVERIFY(node.wait(60000));
    }

    void waitTimesOutWithoutWake()
    {
        QIPCNode node;
        QVERIFY(!node.wait(20));
        // Running out of time must not mark the node as woken.
        QVERIFY(!node.isWoken());
    }

    void wakeFromAnotherThreadEndsTheWait_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<unsigned long>("timeoutMs");
        // A prompt wake normally lands while the waiter still watches; a later one finds it asleep.
        QTest::newRow("prompt, no limit") << 0 << ULONG_MAX;
        QTest::newRow("prompt, limit") << 0 << 10000ul;
        QTest::newRow("asleep, no limit") << 20 << ULONG_MAX;
        QTest::newRow("asleep, limit") << 20 << 10000ul;
    }

    // Plays a request and its reply: one thread waits on the node while another stores the result
    // and wakes it.
    void wakeFromAnotherThreadEndsTheWait()
    {
        QFETCH(int, delayMs);
        QFETCH(unsigned long, timeoutMs);
        QIPCNode node;
        QThread *waker = QThread::create([&node, delayMs] {
            QThread::msleep(delayMs);
            // Stored before the wake, because the waiter reads the result as soon as wait()
            // returns.
            node.setResultData("reply");
            node.wake();
        });
        waker->start();
        QVERIFY(node.wait(timeoutMs));
        QCOMPARE(node.getResultData(), QByteArray("reply"));
        // The thread may still be inside wake() when the wait ends, and it uses the node by
        // reference. It must finish before the node leaves scope and before the QThread is
        // deleted.
        waker->wait();
        delete waker;
    }

    void isEqualToComparesBothIdentifiers()
    {
        QIPCNode a, b;
        a.setSeqNum(4);
        a.setCmdId(QIPC_CMD_ECHO);
        b.setSeqNum(4);
        b.setCmdId(QIPC_CMD_ECHO);
        QVERIFY(a.isEqualTo(&b));
        // The sequence numbers still match; a different command alone makes the nodes unequal.
        b.setCmdId(QIPC_CMD_QUIT);
        QVERIFY(!a.isEqualTo(&b));
        // A null pointer is an accepted argument and equals no node.
        QVERIFY(!a.isEqualTo(nullptr));
    }

    // The byte that is set decides the family: the lowest for System, the second for Host, the
    // third for RawDevice. Zero counts as System. Bits in two of these bytes, as in 0x101 or
    // 0x10100, or in the top byte give None.
    void commandFamilies_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<int>("family");
        // Kept as int, which test columns carry without the enum being registered as a metatype.
        const int sys = int(QIPCCommandFamily::System), host = int(QIPCCommandFamily::Host),
                  raw = int(QIPCCommandFamily::RawDevice), none = int(QIPCCommandFamily::None);
        QTest::newRow("0") << 0x0u << sys;
        QTest::newRow("echo") << 0x1u << sys;
        QTest::newRow("0xFF") << 0xFFu << sys;
        QTest::newRow("disk usage") << 0x100u << host;
        QTest::newRow("0xFF00") << 0xFF00u << host;
        QTest::newRow("open") << 0x100000u << raw;
        QTest::newRow("close all") << 0x160000u << raw;
        QTest::newRow("two families") << 0x10100u << none;
        QTest::newRow("top byte") << 0x1000000u << none;
        QTest::newRow("host with low bits") << 0x101u << none;
    }

    void commandFamilies()
    {
        QFETCH(quint32, code);
        QFETCH(int, family);
        QCOMPARE(int(qipcCommandFamily(code)), family);
    }

    // The reader takes two 32-bit numbers, 8 bytes. The other rows offer 7 and 9, one short and
    // one over.
    void payloadReaderDemandsExactSize_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("exact");
        QTest::newRow("exact") << QByteArray::fromHex("0000000100000002") << true;
        QTest::newRow("short") << QByteArray::fromHex("00000001000000") << false;
        QTest::newRow("trailing byte") << QByteArray::fromHex("000000010000000200") << false;
    }

    void payloadReaderDemandsExactSize()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, exact);
        QIPCPayloadReader reader(payload);
        qint32 a = 0, b = 0;
        reader >> a >> b;
        // Asked only after the reads, since it judges both a read that ran short and bytes left
        // behind.
        QCOMPARE(reader.consumedExactly(), exact);
    }

    // Numbers are big-endian, so -1 is ffffffff. Text is preceded by its size in bytes, not
    // characters: "ab" is 4 bytes of UTF-16. A byte array has its own count, 2 for "fd".
    void payloadTextAndRawBlocks()
    {
        QByteArray payload;
        QIPCPayloadWriter(&payload) << qint32(-1) << QString("ab") << QByteArray("fd");
        QCOMPARE(payload.toHex(),
                 QByteArray("ffffffff"
                            "00000004"
                            "00610062"
                            "00000002"
                            "6664"));
        // writeRaw() adds no count, so the payload is just the three bytes.
        QByteArray raw;
        QIPCPayloadWriter(&raw).writeRaw("xyz");
        QCOMPARE(raw, QByteArray("xyz"));
    }

    void wrapperErrorNames_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "ConnectionRefusedError";
        QTest::newRow("1") << 1 << "PeerClosedError";
        QTest::newRow("2") << 2 << "ServerNotFoundError";
        QTest::newRow("7") << 7 << "ConnectionError";
        QTest::newRow("19") << 19 << "OperationError";
        // A value without a name of its own gets the fallback text, not a null pointer or a
        // neighbour's name.
        QTest::newRow("10 is not named") << 10 << "UnknownSocketError";
    }

    void wrapperErrorNames()
    {
        QFETCH(int, error);
        QFETCH(QString, name);
        QCOMPARE(QString::fromLatin1(QLocalSocketWrapper::errorName(QLocalSocket::LocalSocketError(error))),
                 name);
    }

    // The signals carry the wrapper itself as their first argument, so one slot serving many
    // sockets can tell which one spoke.
    void wrapperTagsSignalsAndAbortsOnDestruction()
    {
        QTemporaryDir dir;
        QLocalServer server;
        QVERIFY(server.listen(dir.filePath(QStringLiteral("wrap"))));
        auto *wrapper = new QLocalSocketWrapper(new QLocalSocket);
        QSignalSpy connected(wrapper, &QLocalSocketWrapper::connected);
        QSignalSpy readyRead(wrapper, &QLocalSocketWrapper::readyRead);
        wrapper->getLocalSocket()->connectToServer(server.fullServerName());
        // Both ends are awaited: the client's signal and the server's pending connection, which
        // nextPendingConnection() needs below.
        QVERIFY(waitUntil([&] { return connected.count() == 1 && server.hasPendingConnections(); }));
        QCOMPARE(connected.first().first().value<QLocalSocketWrapper *>(), wrapper);

        QLocalSocket *peer = server.nextPendingConnection();
        peer->write("x");
        peer->flush();
        QVERIFY(waitUntil([&] { return readyRead.count() >= 1; }));
        QCOMPARE(readyRead.first().first().value<QLocalSocketWrapper *>(), wrapper);

        // A QPointer becomes null when its object is deleted, which lets the checks below tell a
        // closed socket from a deleted one.
        QPointer<QLocalSocket> socket = wrapper->getLocalSocket();
        delete wrapper;
        // Deleting the wrapper closes the connection at once, but the socket object lives on until
        // its deferred deletion, so code still running in one of its signals does not lose it.
        QVERIFY(socket);
        QCOMPARE(socket->state(), QLocalSocket::UnconnectedState);
        // Deferred deletions normally wait for the event loop; this carries them out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(socket.isNull());
        // The other end must notice the abort as well, which takes a moment to arrive.
        QVERIFY(waitUntil([&] { return peer->state() == QLocalSocket::UnconnectedState; }));
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the code moc generates for
// it has to be included here, after the class.
HALVDESK_TEST_MAIN(TestIpcFrame)
#include "tst_ipcframe.moc"
