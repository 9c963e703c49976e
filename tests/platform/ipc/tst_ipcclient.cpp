// The application's end of the IPC channel against an in-process fake service.
#include "TestMain.h"

#include "CapturedMessages.h"
#include "FakeClock.h"
#include "FakeIpcService.h"
#include "Logger.h"
#include "QIPCClient.h"
#include "QIPCCmdId.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

QString runtimePath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("qipc.key"));
}

/// A client with a fake service connected to it.
struct Channel
{
    QTemporaryDir dir { QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/ipc-XXXXXX") };
    // The fake runs in this process: it is the service only when its uid is trusted.
    QIPCClient client { runtimePath(dir), nullptr, geteuid() };
    FakeIpcService service { runtimePath(dir) };

    bool connect()
    {
        if (!waitUntil([&] { return client.isListening(); }))
            return false;
        service.start();
        return waitUntil([&] { return client.isServiceConnected() && service.isConnected(); });
    }

    int query(const QByteArray &payload, QByteArray &result, unsigned long timeoutMs = 5000)
    {
        return client.queryService(QIPC_CMD_ECHO, payload.constData(), quint16(payload.size()), result,
                                   timeoutMs);
    }
};

} // namespace

class TestIpcClient : public QObject
{
    Q_OBJECT

private slots:
    void requestWithoutServiceFailsAtOnce()
    {
        QTemporaryDir dir;
        QIPCClient client(runtimePath(dir));
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        QByteArray result("untouched");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(client.queryService(QIPC_CMD_ECHO, "x", 1, result, 60000), -1);
        // Well short of the time-out even on a loaded machine.
        QVERIFY(timer.elapsed() < 30000);
        QCOMPARE(result, QByteArray("untouched"));
        QCOMPARE(client.getSeqNum(), 1u);
    }

    void emptyNameLeavesNoServer()
    {
        QIPCClient client(QString {});
        QVERIFY(waitUntil([&] { return client.isSetUp(); }));
        QVERIFY(!client.isListening());
        QByteArray result;
        QCOMPARE(client.queryService(QIPC_CMD_ECHO, result, 1000), -1);
    }

    void socketIsForThisUserOnly()
    {
        QTemporaryDir dir;
        QIPCClient client(runtimePath(dir));
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        const QFileInfo info(runtimePath(dir));
        QVERIFY(info.exists());
        QCOMPARE(info.permissions()
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void failedListenIsTriedOnceMore_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QStringList>("lines"); // the trace lines of the failure, in order
        const QString first = QStringLiteral("QIPCClient: not able to start the server => ");
        QTest::newRow("a folder under the name, which no removal takes away")
            << "folder" << QStringList { first, QStringLiteral("QIPCClient: Remove server also failure: ") };
        QTest::newRow("no folder above the name")
            << "missing" << QStringList { first, QStringLiteral("QIPCClient: start server failure again: ") };
    }

    void failedListenIsTriedOnceMore()
    {
        QFETCH(QString, obstacle);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QString name = runtimePath(dir);
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("qipc.key/inside")));
        else
            name = dir.filePath(QStringLiteral("missing/qipc.key"));
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        const Qcommon::Logger::LogLevels levels = logger->logLevel();
        logger->setLogLevel(Qcommon::Logger::All);
        const auto restore = qScopeGuard([&] { logger->setLogLevel(levels); });
        QStringList trace;
        {
            CapturedMessages messages;
            QIPCClient client(name);
            QVERIFY(waitUntil([&] { return client.isSetUp(); }));
            QVERIFY(!client.isListening());
            trace = messages.containing(QStringLiteral("QIPCClient: "));
        }
        const QStringList failures = trace.filter(QRegularExpression(QStringLiteral("not able|failure")));
        QCOMPARE(failures.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(failures.at(i).contains(lines.at(i)), qPrintable(failures.at(i)));
        QVERIFY2(failures.first().contains(name), qPrintable(failures.first()));
        QVERIFY(QFileInfo(name).isDir() == (obstacle == QLatin1String("folder")));
    }

    void replyReachesItsRequester()
    {
        Channel channel;
        QVERIFY(channel.connect());
        QByteArray result;
        QCOMPARE(channel.query("one", result), 0);
        QCOMPARE(result, QByteArray("reply:one"));
        QCOMPARE(channel.query("two", result), 0);
        QCOMPARE(result, QByteArray("reply:two"));
        const QList<FakeIpcService::Request> requests = channel.service.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).seq, 1u);
        QCOMPARE(requests.at(1).seq, 2u);
        QCOMPARE(requests.at(0).cmd, quint32(QIPC_CMD_ECHO));
    }

    void sequenceNumbersWrapAfter9999()
    {
        Channel channel;
        QVERIFY(channel.connect());
        QByteArray result;
        for (int i = 0; i < 9999; ++i)
            QCOMPARE(channel.client.queryService(QIPC_CMD_HOST_NOOP, result, 5000), 0);
        QCOMPARE(channel.client.getSeqNum(), 0u);
        QCOMPARE(channel.query("wrapped", result), 0);
        QCOMPARE(result, QByteArray("reply:wrapped"));
        QCOMPARE(channel.service.requests().last().seq, 0u);
        QCOMPARE(channel.client.getSeqNum(), 1u);
    }

    void unmatchedReplyIsDropped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("reply after the time-out") << int(FakeIpcService::Mode::Hold);
        QTest::newRow("blank reply") << int(FakeIpcService::Mode::Blank);
    }

    void unmatchedReplyIsDropped()
    {
        QFETCH(int, mode);
        Channel channel;
        QVERIFY(channel.connect());
        channel.service.setMode(FakeIpcService::Mode(mode));
        QByteArray result("stale");
        QCOMPARE(channel.query("unanswered", result, 50), -1);
        QVERIFY(result.isEmpty());

        // A held reply arrives now, after its requester gave up; it must not answer the next request.
        channel.service.releaseHeld();
        channel.service.setMode(FakeIpcService::Mode::Answer);
        QCOMPARE(channel.query("next", result), 0);
        QCOMPARE(result, QByteArray("reply:next"));
        QCOMPARE(channel.service.requests().size(), 2);
    }

    void concurrentRequestersGetTheirOwnReplies()
    {
        Channel channel;
        QVERIFY(channel.connect());
        // Replies come newest first, all in one write: matching is by sequence number
        // and every whole frame of one read is delivered.
        constexpr int Requesters = 6;
        channel.service.setBatchSize(Requesters);
        QVector<QByteArray> results(Requesters);
        QVector<int> codes(Requesters, -2);
        QList<QThread *> threads;
        for (int i = 0; i < Requesters; ++i) {
            threads << QThread::create(
                [&, i] { codes[i] = channel.query("req" + QByteArray::number(i), results[i], 10000); });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(15000));
            delete thread;
        }
        for (int i = 0; i < Requesters; ++i) {
            QCOMPARE(codes[i], 0);
            QCOMPARE(results[i], "reply:req" + QByteArray::number(i));
        }
    }

    void newerConnectionReplacesOlder()
    {
        Channel channel;
        QVERIFY(channel.connect());
        channel.service.setMode(FakeIpcService::Mode::Hold);

        QByteArray pendingResult;
        int pendingCode = -2;
        QThread *waiting
            = QThread::create([&] { pendingCode = channel.query("on first", pendingResult, 300); });
        waiting->start();
        QVERIFY(waitUntil([&] { return channel.service.requests().size() == 1; }));

        FakeIpcService second(runtimePath(channel.dir));
        second.start();
        // The client drops the old connection before it takes the new one: it is switched once it
        // reports a connection again after the old one went.
        QVERIFY(waitUntil([&] {
            return second.isConnected() && !channel.service.isConnected()
                && channel.client.isServiceConnected();
        }));
        // The reply on the replaced connection never arrives.
        channel.service.releaseHeld();
        QVERIFY(waiting->wait(5000));
        delete waiting;
        QCOMPARE(pendingCode, -1);

        QByteArray result;
        QCOMPARE(channel.query("on second", result), 0);
        QCOMPARE(result, QByteArray("reply:on second"));
        QCOMPARE(second.requests().size(), 1);
    }

    void lostServiceFailsNewRequestsAtOnce()
    {
        Channel channel;
        QVERIFY(channel.connect());
        channel.service.disconnectFromServer();
        QVERIFY(waitUntil([&] { return !channel.client.isServiceConnected(); }));
        QByteArray result("kept");
        QCOMPARE(channel.query("x", result, 60000), -1);
        QCOMPARE(result, QByteArray("kept"));
    }

    // Ending the channel while the service is connected closes its socket without a warning, also when its
    // thread ended first (the worker then goes as that thread ends, on it, never from the client's thread).
    void endsQuietlyWithTheServiceConnected_data()
    {
        QTest::addColumn<bool>("threadEndsFirst");
        QTest::newRow("thread running") << false;
        QTest::newRow("thread ended first") << true;
    }
    void endsQuietlyWithTheServiceConnected()
    {
        QFETCH(bool, threadEndsFirst);
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                  if (type == QtWarningMsg)
                      warnings << text;
              });
        {
            QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))
                              + QStringLiteral("/ipc-XXXXXX"));
            FakeIpcService service(runtimePath(dir)); // still there when the channel ends
            QIPCClient client(runtimePath(dir), nullptr, geteuid());
            // The client's thread, as it tells the connection (directly, on that thread).
            std::atomic<QThread *> ipcThread { nullptr };
            QObject::connect(
                &client, &QIPCClient::serviceConnectionChanged, &client,
                [&ipcThread](bool) { ipcThread.store(QThread::currentThread()); }, Qt::DirectConnection);
            QVERIFY(waitUntil([&] { return client.isListening(); }));
            service.start();
            QVERIFY(waitUntil([&] { return client.isServiceConnected() && service.isConnected(); }));
            QVERIFY(waitUntil([&] { return ipcThread.load() != nullptr; }));
            if (threadEndsFirst) {
                ipcThread.load()->quit();
                QVERIFY(ipcThread.load()->wait(10000));
            }
        }
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.filter(QStringLiteral("Cannot queue")).isEmpty(), qPrintable(warnings.join('\n')));
    }

    void connectionChangesAreSignalled()
    {
        // The window learns of a lost service at once, not at its next failed request.
        Channel channel;
        QObject receiver; // on this thread: the worker's signal arrives queued, as at the window
        QList<bool> changes;
        QObject::connect(&channel.client, &QIPCClient::serviceConnectionChanged, &receiver,
                         [&](bool connected) { changes << connected; });
        QVERIFY(channel.connect());
        QTRY_COMPARE(changes, QList<bool> { true });
        channel.service.disconnectFromServer();
        QTRY_COMPARE(changes, (QList<bool> { true, false }));
    }

    void requestsInFlightFailWhenTheServiceGoes()
    {
        Channel channel;
        QVERIFY(channel.connect());
        channel.service.setMode(FakeIpcService::Mode::Hold);
        QByteArray result("kept");
        int outcome = 0;
        QThread *requester = QThread::create([&] { outcome = channel.query("x", result, 60000); });
        requester->start();
        QVERIFY(waitUntil([&] { return channel.service.requests().size() == 1; }));
        QElapsedTimer elapsed;
        elapsed.start();
        channel.service.disconnectFromServer();
        // It fails when the connection goes, not after its 60 s time-out.
        QVERIFY(requester->wait(30000));
        QVERIFY(elapsed.elapsed() < 30000);
        delete requester;
        QCOMPARE(outcome, -1);
        QVERIFY(result.isEmpty());
    }

    void corruptReplyDropsTheConnection()
    {
        Channel channel;
        QVERIFY(channel.connect());
        channel.service.setMode(FakeIpcService::Mode::Garbage);
        QByteArray result;
        QCOMPARE(channel.query("x", result, 200), -1);
        QVERIFY(waitUntil(
            [&] { return !channel.client.isServiceConnected() && !channel.service.isConnected(); }));
    }

    void stalledServiceDoesNotHoldUpItsReplacement()
    {
        QTemporaryDir dir;
        QIPCClient client(runtimePath(dir), nullptr, geteuid());
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        // A service that is connected but never reads: the socket fills up and a requester
        // ends up waiting for room to write.
        const int stalled = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtimePath(dir));
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        QCOMPARE(::connect(stalled, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        QVERIFY(waitUntil([&] { return client.isServiceConnected(); }));

        // Long enough that waiting it out cannot pass for a prompt hand-over on a loaded machine.
        constexpr unsigned long TimeoutMs = 180000;
        const QByteArray big(0xFFFF, 'x');
        QList<QThread *> requesters;
        for (int i = 0; i < 8; ++i) {
            requesters << QThread::create([&] {
                QByteArray result;
                client.queryService(QIPC_CMD_ECHO, big.constData(), quint16(big.size()), result, TimeoutMs);
            });
            requesters.last()->start();
        }
        // At least one whole request has reached the stalled peer, so the requesters are writing.
        QVERIFY(waitUntil([&] {
            int queued = 0;
            return ::ioctl(stalled, FIONREAD, &queued) == 0 && queued >= big.size();
        }));

        // The newer service must be taken at once, not after the stalled write's time limit.
        FakeIpcService second(runtimePath(dir));
        QElapsedTimer sinceReplacement;
        sinceReplacement.start();
        second.start();
        // Taken means: the stalled connection is closed (end of stream at its peer) and a newer one is
        // current.
        const auto closedAtPeer = [&] {
            pollfd hangUp { stalled, POLLRDHUP, 0 };
            return ::poll(&hangUp, 1, 0) == 1 && (hangUp.revents & (POLLRDHUP | POLLHUP));
        };
        QVERIFY(waitUntil(
            [&] { return closedAtPeer() && client.isServiceConnected() && second.isConnected(); }, 60000));
        QByteArray result;
        QCOMPARE(client.queryService(QIPC_CMD_ECHO, "now", 3, result, 60000), 0);
        QVERIFY2(sinceReplacement.elapsed() < qint64(TimeoutMs) / 3,
                 qPrintable(QString::number(sinceReplacement.elapsed())));
        QCOMPARE(result, QByteArray("reply:now"));

        for (QThread *thread : requesters) {
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        ::close(stalled);
    }

    void onlyOwnSocketIsClearedFromTheName_data()
    {
        QTest::addColumn<QString>("kind"); // what lies under the name: file, link, socket
        QTest::addColumn<bool>("ours");
        QTest::addColumn<bool>("listens");
        QTest::newRow("a socket of ours left by an earlier run") << "socket" << true << true;
        QTest::newRow("a file of ours") << "file" << true << false;
        QTest::newRow("a link to a file of ours") << "link" << true << false;
        QTest::newRow("another user's socket") << "socket" << false << false;
        QTest::newRow("another user's file") << "file" << false << false;
    }

    /// Whatever a name holds besides a socket of this user's stays as it was, and nothing listens.
    void onlyOwnSocketIsClearedFromTheName()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ours);
        QFETCH(bool, listens);
        if (!ours && geteuid() != 0)
            QSKIP("another user's files are made as root");
        QTemporaryDir dir;
        const QString name = runtimePath(dir);
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        {
            QFile file(kind == QLatin1String("link") ? notes : name);
            if (kind != QLatin1String("socket")) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("eighteen bytes ...");
            }
        }
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(notes, name));
        if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof(address.sun_path));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
            ::close(fd);
        }
        if (!ours)
            QCOMPARE(::lchown(QFile::encodeName(name).constData(), geteuid() + 4242, gid_t(-1)), 0);
        struct stat before
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(name).constData(), &before), 0);

        QStringList errors;
        {
            CapturedMessages messages;
            QIPCClient client(name);
            QVERIFY(waitUntil([&] { return client.isSetUp(); }));
            QCOMPARE(client.isListening(), listens);
            errors = messages.containing(QStringLiteral("cannot make the service's socket"));
        }
        QCOMPARE(errors.size(), listens ? 0 : 1);
        if (listens)
            return;
        struct stat after
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(name).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (kind != QLatin1String("socket")) {
            QFile file(kind == QLatin1String("link") ? notes : name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("eighteen bytes ..."));
        }
    }

    void peerOfOtherUserIsNotTheService()
    {
        QTemporaryDir dir;
        // Trusting a uid this test does not run as: the fake's connection must be refused.
        QIPCClient client(runtimePath(dir), nullptr, geteuid() + 4242);
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        FakeIpcService service(runtimePath(dir));
        service.start();
        QVERIFY(waitUntil([&] { return service.connectionCount() == 1; }));
        // The application closes the connection without ever taking it as the service's.
        QVERIFY(waitUntil([&] { return !service.isConnected(); }));
        QVERIFY(!client.isServiceConnected());
    }

    void waitServiceConnected()
    {
        FakeClock clock;
        QTemporaryDir dir;
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        const Qcommon::Logger::LogLevels levels = logger->logLevel();
        logger->setLogLevel(Qcommon::Logger::All);
        const auto restore = qScopeGuard([&] { logger->setLogLevel(levels); });
        QIPCClient client(runtimePath(dir), nullptr, geteuid());
        {
            CapturedMessages messages;
            QVERIFY(client.waitServiceConnected(5000));
            QCOMPARE(clock.sleptMs(), qint64(5000));
            // The trace says how long the start-up waited.
            QCOMPARE(messages.containing(QStringLiteral("waitServiceConnected maxms :5000")).size(), 1);
            QCOMPARE(messages.containing(QStringLiteral("waitServiceConnected elapse :5000")).size(), 1);
        }

        FakeIpcService service(runtimePath(dir));
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        service.start();
        QVERIFY(waitUntil([&] { return client.isServiceConnected(); }));
        const qint64 before = clock.sleptMs();
        CapturedMessages messages;
        QVERIFY(!client.waitServiceConnected(5000));
        QCOMPARE(clock.sleptMs(), before);
        QCOMPARE(messages.containing(QStringLiteral("waitServiceConnected elapse :0")).size(), 1);
    }

    void waitServiceConnectedEndsWhenTheServiceComes()
    {
        FakeClock clock;
        // Real time runs while the wait is short of its end: only the connection can end it early.
        clock.setRealWaitCapMs(60000);
        QTemporaryDir dir;
        QIPCClient client(runtimePath(dir), nullptr, geteuid());
        QVERIFY(waitUntil([&] { return client.isListening(); }));
        FakeIpcService service(runtimePath(dir));
        QTimer::singleShot(200, &service, [&] { service.start(); });
        QElapsedTimer timer;
        timer.start();
        bool noService = true;
        QThread *waiter = QThread::create([&] { noService = client.waitServiceConnected(60000); });
        waiter->start();
        QVERIFY(waitUntil([&] { return waiter->isFinished(); }));
        delete waiter;
        QVERIFY(!noService);
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    }
};

HALVDESK_TEST_MAIN(TestIpcClient)
#include "tst_ipcclient.moc"
