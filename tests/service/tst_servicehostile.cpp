// The real halvdeskService under a hostile peer: a burst of requests, frames cut off by a
// disconnect, corrupt frames and a long stream of random ones. The service answers or
// refuses every well-formed request, drops a corrupt stream, comes back, and stays small.
#include "Sanitizers.h"
#include "Seed.h"
#include "TestMain.h"

#include "ServiceHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <limits>
#include <unistd.h>

using namespace halvdesk::test;
using namespace servicetest;

namespace {

constexpr qint64 RandomStreamBytes = 64 << 20;
constexpr qint64 Unbounded = std::numeric_limits<qint64>::max();
#if defined(HALVDESK_UNDER_TSAN)
// ThreadSanitizer's shadow memory dwarfs the service's own use: only reported.
constexpr qint64 RssLimitKiB = Unbounded;
constexpr qint64 GrowthLimitKiB = Unbounded;
#elif defined(HALVDESK_UNDER_ASAN)
// The sanitized service's size says little (shadow memory, a quarantine of freed blocks,
// kept small for the service below), but its growth while it reads the stream stays far
// below the stream (about 6.5 MiB measured): a service that kept a third of what it read
// would pass the bound.
constexpr qint64 RssLimitKiB = Unbounded;
constexpr qint64 GrowthLimitKiB = 20 * 1024;
#else
constexpr qint64 RssLimitKiB = 48 * 1024;
constexpr qint64 GrowthLimitKiB = Unbounded;
#endif

QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(random.bounded(256));
    return bytes;
}

/// A status field of /proc/<pid>/status in KiB ("VmHWM" is the peak resident size).
qint64 statusKiB(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

struct Reply
{
    quint32 seq = 0;
    quint32 cmd = 0;
    QByteArray data;
};

/// Reads every complete reply frame into @p replies; true once one with @p seq came.
bool drainUntil(QLocalSocket *socket, quint32 seq, QVector<Reply> &replies)
{
    bool seen = false;
    QIPCNode reply;
    while (socket && QIPCReadWrite::read(*socket, reply)) {
        replies.append({ reply.getSeqNum(), reply.getCmdId(), reply.getData() });
        seen = seen || reply.getSeqNum() == seq;
    }
    return seen;
}

} // namespace

class TestServiceHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the service's test options are for root only");
    }

    void burstOfRequestsAnsweredInOrder()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        constexpr quint32 Count = 1000;
        QByteArray burst;
        for (quint32 seq = 1; seq <= Count; ++seq)
            burst += seq % 2 ? frame(seq, QIPC_CMD_ECHO, QByteArray::number(seq))
                             : frame(seq, QIPC_CMD_HOST_NOOP, {});
        service.connection()->write(burst);
        service.connection()->flush();

        QVector<Reply> replies;
        QVERIFY(waitUntil([&] { return drainUntil(service.connection(), Count, replies); }));
        QCOMPARE(replies.size(), int(Count));
        for (quint32 seq = 1; seq <= Count; ++seq) {
            const Reply &reply = replies.at(int(seq - 1));
            QCOMPARE(reply.seq, seq);
            if (seq % 2)
                QCOMPARE(reply.data, "[QIPCService ACK] " + QByteArray::number(seq));
            else
                QCOMPARE(reply.cmd, quint32(QIPC_CMD_HOST_NOOP));
        }
        qInfo("peak RSS after the burst: %lld KiB", statusKiB(service.process().processId(), "VmHWM"));
    }

    void peerLeavingMidFrameIsReconnected_data()
    {
        QTest::addColumn<int>("cut"); // bytes of the frame sent before the peer leaves
        QTest::newRow("inside the header") << 7;
        QTest::newRow("after the header") << QIPCReadWrite::HeaderSize;
        QTest::newRow("inside the payload") << QIPCReadWrite::HeaderSize + 500;
    }

    void peerLeavingMidFrameIsReconnected()
    {
        QFETCH(int, cut);
        ServiceHarness service;
        QVERIFY(service.start());
        for (int round = 0; round < 3; ++round) {
            QLocalSocket *socket = service.connection();
            socket->write(frame(1, QIPC_CMD_ECHO, QByteArray(1000, 'x')).left(cut));
            socket->flush();
            socket->abort();
            QVERIFY2(service.acceptConnection(), "the service did not come back");
            QCOMPARE(service.exchange(QIPC_CMD_ECHO, "again"), QByteArray("[QIPCService ACK] again"));
        }
    }

    void corruptFrameDropsTheConnection_data()
    {
        QTest::addColumn<QByteArray>("corrupt");
        QByteArray mismatch = frame(7, QIPC_CMD_ECHO, "abc");
        mismatch[9] = 4; // the 16-bit length disagrees with the 32-bit count
        QTest::newRow("lengths disagree") << mismatch;
        QByteArray huge = frame(7, QIPC_CMD_ECHO, {});
        huge.replace(8, 6,
                     QByteArray::fromHex("0000"
                                         "7fff0000"));
        QTest::newRow("payload over the limit") << huge;
    }

    void corruptFrameDropsTheConnection()
    {
        QFETCH(QByteArray, corrupt);
        ServiceHarness service;
        QVERIFY(service.start());
        QPointer<QLocalSocket> first = service.connection();
        first->write(frame(6, QIPC_CMD_ECHO, "before") + corrupt + frame(8, QIPC_CMD_ECHO, "after"));
        first->flush();
        QVector<Reply> replies;
        QVERIFY(waitUntil([&] { return drainUntil(first, 6, replies); }));
        QVERIFY2(waitUntil([&] { return !first || first->state() == QLocalSocket::UnconnectedState; }),
                 "the service kept reading a corrupt stream");
        drainUntil(first, 8, replies);
        QCOMPARE(replies.size(), 1); // nothing after the corrupt frame is served
        QVERIFY(service.acceptConnection());
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "fresh"), QByteArray("[QIPCService ACK] fresh"));
    }

    void peerThatNeverReadsKeepsMemoryBounded()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        QLocalSocket *socket = service.connection();
        const qint64 pid = service.process().processId();
        socket->setReadBufferSize(64 * 1024); // the test's side takes in no more than this
        const QByteArray request = frame(1, QIPC_CMD_ECHO, QByteArray(60000, 'e'));
        QElapsedTimer timer;
        timer.start();
        qint64 sent = 0;
        // Requests keep coming while no reply is read: the service must not queue every answer.
        while (sent < RandomStreamBytes && socket->state() == QLocalSocket::ConnectedState) {
            if (socket->bytesToWrite() >= (1 << 20) && !socket->waitForBytesWritten(500))
                break; // the service stopped taking requests
            socket->write(request);
            sent += request.size();
        }
        const qint64 peakKiB = statusKiB(pid, "VmHWM");
        qInfo("%lld MiB of unread echoes sent in %lld ms; service peak RSS %lld KiB, connection %s",
              sent >> 20, timer.elapsed(), peakKiB,
              socket->state() == QLocalSocket::ConnectedState ? "kept" : "dropped");
        QVERIFY2(peakKiB > 0 && peakKiB < RssLimitKiB,
                 qPrintable(QStringLiteral("peak RSS %1 KiB").arg(peakKiB)));
        // Whichever way it coped, it talks again once the peer reads.
        if (socket->state() != QLocalSocket::ConnectedState || service.server().hasPendingConnections())
            QVERIFY(service.acceptConnection());
        service.connection()->setReadBufferSize(0);
        QVector<Reply> replies;
        service.send(2, QIPC_CMD_ECHO, "after");
        QVERIFY2(waitUntil([&] { return drainUntil(service.connection(), 2, replies); }),
                 qPrintable(QStringLiteral("%1 replies, %2 bytes unsent")
                                .arg(replies.size())
                                .arg(service.connection()->bytesToWrite())));
        qInfo("%d echoes answered", replies.size());
    }

    void randomFramesKeepMemoryBounded()
    {
#if defined(HALVDESK_UNDER_ASAN)
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=4");
#endif
        ServiceHarness service;
        service.makeImage("disk.img", 8);
        QVERIFY(service.start());
        QLocalSocket *socket = service.connection();
        const qint64 pid = service.process().processId();
        const qint64 startKiB = statusKiB(pid, "VmRSS");
        QRandomGenerator random(halvdesk::test::testSeed());

        // Commands that change nothing outside the service's image folder; the host
        // commands (routes, ARP, re-probing, quitting) are left out on purpose.
        const quint32 commands[]
            = { QIPC_CMD_ECHO,       QIPC_CMD_HOST_NOOP,  QIPC_CMD_RAID_OPEN,      QIPC_CMD_RAID_READ,
                QIPC_CMD_RAID_WRITE, QIPC_CMD_RAID_CLOSE, QIPC_CMD_RAID_CLOSE_ALL, 0x00010100,
                0x01000000,          0x00140000 };
        QElapsedTimer timer;
        timer.start();
        qint64 sent = 0;
        quint32 seq = 0;
        QVector<Reply> replies;
        while (sent < RandomStreamBytes) {
            QByteArray batch;
            while (batch.size() < (1 << 20)) {
                const quint32 cmd = commands[random.bounded(int(sizeof commands / sizeof *commands))];
                const int size = random.bounded(8) == 0 ? random.bounded(65536) : random.bounded(64);
                batch += frame(++seq, cmd, randomBytes(random, size));
            }
            const quint32 marker = ++seq;
            batch += frame(marker, QIPC_CMD_ECHO, "marker");
            socket->write(batch);
            sent += batch.size();
            replies.clear();
            QVERIFY2(waitUntil([&] { return drainUntil(socket, marker, replies); }),
                     qPrintable(QStringLiteral("no answer after %1 bytes").arg(sent)));
            QVERIFY2(socket->state() == QLocalSocket::ConnectedState,
                     "a well-formed frame dropped the connection");
        }
        QVERIFY(!service.server().hasPendingConnections());
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "still here"), QByteArray("[QIPCService ACK] still here"));
        const qint64 peakKiB = statusKiB(pid, "VmHWM");
        qInfo("%lld MiB of random frames in %lld ms; service RSS at start %lld KiB, peak %lld KiB",
              sent >> 20, timer.elapsed(), startKiB, peakKiB);
        QVERIFY2(peakKiB > 0 && peakKiB < RssLimitKiB && peakKiB - startKiB < GrowthLimitKiB,
                 qPrintable(QStringLiteral("RSS at start %1 KiB, peak %2 KiB").arg(startKiB).arg(peakKiB)));
    }
};

HALVDESK_TEST_MAIN(TestServiceHostile)
#include "tst_servicehostile.moc"
