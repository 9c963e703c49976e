// The service's choice of peer, in process: a socket name swapped between its check and the
// connect, a peer that leaves a request half-sent while another user waits, and what a peer
// opened once its connection is over.
#include "TestMain.h"

#include "CapturedMessages.h"
#include "QIPCService.h"
#include "QIPCServiceInUse.h"
#include "ServiceHarness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvdesk::test;
using namespace servicetest;

namespace {

/// A user the policy of these tests serves besides root.
constexpr uid_t OtherUser = 65534;

/// The socket folder as the system makes it: root's, group-writable, sticky.
QString makeSocketFolder(const QTemporaryDir &runtime)
{
    const QString folder = runtime.filePath(QStringLiteral("halvdesk"));
    if (!QDir().mkpath(folder) || ::chmod(QFile::encodeName(folder).constData(), 01770) != 0)
        return QString();
    return folder;
}

/**
 * Listens on @p path as @p uid does: the file is @p uid's and the peer credentials the service
 * reads are @p uid's (those of the listen() call).
 */
bool listenAsUser(QLocalServer &server, const QString &path, uid_t uid)
{
    const int fd = bindSocket(path);
    if (fd < 0)
        return false;
    bool listening = false;
    if (::lchown(QFile::encodeName(path).constData(), uid, uid) == 0 && ::seteuid(uid) == 0)
        listening = ::listen(fd, 8) == 0;
    const bool restored = ::seteuid(0) == 0;
    if (!listening || !restored || !server.listen(fd)) {
        ::close(fd);
        return false;
    }
    return true;
}

/// Makes the socket at @p path older than any made by the test, so that the service tries it last.
bool makeOlder(const QString &path)
{
    const struct timespec earlier[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), earlier, AT_SYMLINK_NOFOLLOW) == 0;
}

/// Two users' applications listening in @p folder. @p triedFirst started last, so the service tries
/// it before @p waiting.
bool listenAsTwoApplications(const QString &folder, QLocalServer &waiting, QLocalServer &triedFirst)
{
    return waiting.listen(folder + QStringLiteral("/qipc-0-aaaa.key")) && makeOlder(waiting.fullServerName())
        && triedFirst.listen(folder + QStringLiteral("/qipc-0-bbbb.key"));
}

/// Sends an echo: true when the service answers it, false when it ends the connection instead.
bool echoAnswered(QLocalSocket *socket)
{
    socket->write(frame(1, QIPC_CMD_ECHO, "who"));
    socket->flush();
    QIPCNode reply;
    bool answered = false;
    waitUntil(
        [&] {
            // The service lets go of a connection by deleting it later, as its event loop would.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            answered = QIPCReadWrite::read(*socket, reply);
            return answered || socket->state() == QLocalSocket::UnconnectedState;
        },
        ReplyWaitMs);
    return answered && reply.getData() == "[QIPCService ACK] who";
}

/// This process's descriptors open on the file @p path.
int descriptorsOn(const QString &path)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    int count = 0;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System);
    for (const QString &fd : fds) {
        char link[4096];
        const ssize_t size = ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(),
                                        link, sizeof link);
        count += size > 0 && QByteArray(link, int(size)) == target ? 1 : 0;
    }
    return count;
}

QIPCServiceOptions optionsServing(uid_t uid)
{
    QIPCServiceOptions options;
    options.policy = QIPCPeerPolicy();
    options.policy.trustUid(uid);
    options.reconnectIntervalMs = 50;
    options.keepClosedDevicesMs = 0;
    return options;
}

} // namespace

class TestServicePeers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("sockets of another user need root");
    }

    void peerMustBeTheUserTheNameClaims_data()
    {
        QTest::addColumn<bool>("inFolder"); // a socket of the folder, else a plain path
        QTest::addColumn<bool>("swapped"); // the name points at root's socket once it was checked
        QTest::newRow("the user's own socket in the folder") << true << false;
        QTest::newRow("folder name swapped for a link to root's socket") << true << true;
        QTest::newRow("plain path swapped for a link to root's socket") << false << true;
    }

    void peerMustBeTheUserTheNameClaims()
    {
        QFETCH(bool, inFolder);
        QFETCH(bool, swapped);
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        const QString name = inFolder ? folder + QStringLiteral("/qipc-%1-5f0c9a2b.key").arg(OtherUser)
                                      : runtime.filePath(QStringLiteral("user.key"));
        QLocalServer user, root;
        QVERIFY(listenAsUser(user, name, OtherUser));
        QVERIFY(root.listen(runtime.filePath(QStringLiteral("root.key"))));

        QIPCServiceOptions options = optionsServing(OtherUser);
        // The swap lands after the checks of the name and before the connect, as a racing user's may.
        options.beforeConnect = [&](const QString &path) {
            if (swapped && path == name)
                QVERIFY(QFile::remove(path) && QFile::link(root.fullServerName(), path));
        };
        CapturedMessages messages;
        QIPCService service(inFolder ? folder + QLatin1Char('/') : name, nullptr, options);
        QLocalServer &reached = swapped ? root : user;
        QVERIFY(waitUntil([&] { return reached.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *connection = reached.nextPendingConnection();
        QCOMPARE(echoAnswered(connection), !swapped);
        QCOMPARE(service.isConnected(), !swapped);
        const QStringList refusals = messages.containing(QStringLiteral("refusing peer"));
        if (swapped) {
            QCOMPARE(refusals.size(), 1);
            QVERIFY2(
                refusals.first().contains(QStringLiteral("uid 0 "))
                    && refusals.first().contains(QStringLiteral("(the socket is uid %1's)").arg(OtherUser)),
                qPrintable(refusals.first()));
        } else {
            QVERIFY2(refusals.isEmpty(), qPrintable(refusals.join('\n')));
        }
    }

    void halfSentRequestDoesNotHoldOthers_data()
    {
        QTest::addColumn<int>("dripMs"); // 0: half a frame and then nothing; else a byte at this pace
        QTest::newRow("half a frame, then nothing") << 0;
        QTest::newRow("a byte at a time") << 100;
    }

    void halfSentRequestDoesNotHoldOthers()
    {
        QFETCH(int, dripMs);
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        // The application that stalls is tried first.
        QLocalServer waiting, stalling;
        QVERIFY(listenAsTwoApplications(folder, waiting, stalling));

        QIPCServiceOptions options = optionsServing(0);
        options.frameDeadlineMs = 300;
        CapturedMessages messages;
        QIPCService service(folder + QLatin1Char('/'), nullptr, options);
        QVERIFY(waitUntil([&] { return stalling.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *stalled = stalling.nextPendingConnection();
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        // 12 bytes of a 20-byte request; the rest, if at all, a byte at a time, well past the deadline.
        const QByteArray request = frame(1, QIPC_CMD_ECHO, "stalls");
        QCOMPARE(request.size(), 20);
        stalled->write(request.left(12));
        stalled->flush();
        int sent = 12;
        QTimer drip;
        QObject::connect(&drip, &QTimer::timeout, stalled, [&] {
            if (sent < request.size() && stalled->state() == QLocalSocket::ConnectedState) {
                stalled->write(request.mid(sent++, 1));
                stalled->flush();
            }
        });
        if (dripMs > 0)
            drip.start(dripMs);

        QVERIFY2(waitUntil([&] { return waiting.hasPendingConnections(); }, ReplyWaitMs),
                 "the other user's application was never served");
        drip.stop();
        QVERIFY(sent < request.size());
        QVERIFY(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return stalled->state() == QLocalSocket::UnconnectedState;
        }));
        QVERIFY(echoAnswered(waiting.nextPendingConnection()));
        QCOMPARE(messages.containing(QStringLiteral("stayed incomplete for 300 ms")).size(), 1);
    }

    void peerLeavingRepliesUnreadDoesNotHoldOthers_data()
    {
        QTest::addColumn<int>("requests"); // echoes of 60,000 bytes sent, none of the replies read
        QTest::addColumn<int>("replyDeadlineMs");
        QTest::addColumn<QString>("logged");
        QTest::newRow("past the bound") << 40 << 600000 << "bytes of replies unread";
        QTest::newRow("one reply, never read") << 1 << 300 << "has not read a reply for 300 ms";
    }

    /// A peer that sends requests and reads none of the replies loses its connection; the
    /// next application of the round is served.
    void peerLeavingRepliesUnreadDoesNotHoldOthers()
    {
        QFETCH(int, requests);
        QFETCH(int, replyDeadlineMs);
        QFETCH(QString, logged);
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        // The one that reads nothing is tried first.
        QLocalServer waiting, deaf;
        QVERIFY(listenAsTwoApplications(folder, waiting, deaf));

        QIPCServiceOptions options = optionsServing(0);
        options.replyDeadlineMs = replyDeadlineMs;
        CapturedMessages messages;
        QIPCService service(folder + QLatin1Char('/'), nullptr, options);
        QVERIFY(waitUntil([&] { return deaf.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *unread = deaf.nextPendingConnection();
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        unread->setReadBufferSize(1); // this side takes in next to nothing
        const QByteArray request = frame(1, QIPC_CMD_ECHO, QByteArray(60000, 'e'));
        for (int i = 0; i < requests; ++i)
            unread->write(request);

        QVERIFY2(waitUntil(
                     [&] {
                         unread->flush();
                         return waiting.hasPendingConnections();
                     },
                     ReplyWaitMs),
                 "the other user's application was never served");
        QVERIFY(echoAnswered(waiting.nextPendingConnection()));
        // Reading what is left shows the end of the stream the service closed.
        unread->setReadBufferSize(0);
        QVERIFY(waitUntil([&] {
            unread->readAll();
            return unread->state() == QLocalSocket::UnconnectedState;
        }));
        QCOMPARE(messages.containing(logged).size(), 1);
    }

    /// A peer that reads every reply keeps its connection, also when the deadline comes while the
    /// reply to its latest request is still on its way: the kernel counts a queued reply with its
    /// buffer's overhead, which is no sign of a peer that stopped reading.
    void replyOnItsWayAtTheDeadlineIsNoStall()
    {
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        QLocalServer waiting, reader;
        QVERIFY(listenAsTwoApplications(folder, waiting, reader));

        constexpr int DeadlineMs = 3000;
        QIPCServiceOptions options = optionsServing(0);
        options.replyDeadlineMs = DeadlineMs;
        CapturedMessages messages;
        QIPCService service(folder + QLatin1Char('/'), nullptr, options);
        QVERIFY(waitUntil([&] { return reader.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *peer = reader.nextPendingConnection();
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));

        // A reply read at once starts the service's watch.
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QVERIFY(echoAnswered(peer));
        // The next reply is taken in only once the deadline has passed (the service runs on this thread,
        // so its deadline comes while this loop spins), though never a whole deadline after it came.
        QTest::qWait(DeadlineMs / 3);
        peer->setReadBufferSize(1);
        peer->write(frame(2, QIPC_CMD_ECHO, "late"));
        peer->flush();
        QVERIFY(waitUntil([&] { return peer->bytesAvailable() > 0; }, ReplyWaitMs));
        waitUntil([&] { return sinceFirst.elapsed() > DeadlineMs + 200; }, 2 * DeadlineMs);
        peer->setReadBufferSize(0);
        QIPCNode reply;
        QVERIFY(waitUntil([&] { return QIPCReadWrite::read(*peer, reply); }, ReplyWaitMs));
        QCOMPARE(reply.getData(), QByteArray("[QIPCService ACK] late"));

        QVERIFY(echoAnswered(peer));
        QCOMPARE(peer->state(), QLocalSocket::ConnectedState);
        QVERIFY(messages.containing(QStringLiteral("has not read a reply")).isEmpty());
    }

    void nextPeerGetsNoneOfTheDevicesOfTheLast_data()
    {
        QTest::addColumn<QString>("end"); // how the first peer's connection ends
        QTest::newRow("the peer leaves") << "leave";
        QTest::newRow("a request left half-sent") << "half-sent";
        QTest::newRow("a reply left unread") << "unread";
    }

    /// A peer that leaves with disks open, kept open after a close or never closed, leaves nothing
    /// to the next: they are closed before the next peer is served, and their numbers are unknown
    /// to it.
    void nextPeerGetsNoneOfTheDevicesOfTheLast()
    {
        QFETCH(QString, end);
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        const QString images = runtime.filePath(QStringLiteral("images"));
        QVERIFY(QDir().mkpath(images));
        const QString disk = makeImage(images, QStringLiteral("disk.img"), 4);
        const QString closedDisk = makeImage(images, QStringLiteral("closed.img"), 4);
        QLocalServer waiting, leaving;
        QVERIFY(listenAsTwoApplications(folder, waiting, leaving));

        QIPCServiceOptions options = optionsServing(0);
        options.imageDirectories = QStringList(images);
        options.keepClosedDevicesMs = 600000; // a closed disk stays kept for as long as the test runs
        options.frameDeadlineMs = 300;
        options.replyDeadlineMs = 300;
        QIPCService service(folder + QLatin1Char('/'), nullptr, options);
        QVERIFY(waitUntil([&] { return leaving.hasPendingConnections(); }, ReplyWaitMs));
        ServicePeer first(leaving.nextPendingConnection());
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        const int kept = first.open(closedDisk);
        QVERIFY(kept >= 0);
        QCOMPARE(first.close(kept), 1);
        const int held = first.open(disk);
        QVERIFY(held >= 0);
        QCOMPARE(descriptorsOn(disk) + descriptorsOn(closedDisk), 2);

        QLocalSocket *socket = first.connection();
        if (end == QLatin1String("leave")) {
            leaving.close();
            socket->abort();
        } else if (end == QLatin1String("half-sent")) {
            socket->write(frame(1, QIPC_CMD_ECHO, "stalls").left(12));
            socket->flush();
        } else {
            socket->setReadBufferSize(1);
            socket->write(frame(1, QIPC_CMD_ECHO, QByteArray(60000, 'e')));
        }
        QVERIFY2(waitUntil(
                     [&] {
                         if (socket->state() == QLocalSocket::ConnectedState)
                             socket->flush();
                         return waiting.hasPendingConnections();
                     },
                     ReplyWaitMs),
                 "the next application was never served");
        // Closed before the service connected to the next peer.
        QCOMPARE(descriptorsOn(disk) + descriptorsOn(closedDisk), 0);

        ServicePeer next(waiting.nextPendingConnection());
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        QByteArray data;
        QCOMPARE(next.read(held, 0, &data), -1);
        QCOMPARE(next.write(held, 0, sectorOf('X')), -1);
        QCOMPARE(next.read(kept, 0, &data), -1);
        QCOMPARE(next.close(held), -1);
        QCOMPARE(sectorInFile(disk, 0), sectorOf('A'));
        // Its own opens are served as ever.
        const int own = next.open(disk);
        QVERIFY(own >= 0);
        QCOMPARE(next.read(own, 1, &data), 512);
        QCOMPARE(data, sectorOf('B'));
    }

    /// While the service serves one application, the others waiting in the folder can tell it is in
    /// use; who uses it, nothing tells them: the folder's in-use file holds the service's process id
    /// only, and nothing once no application is served. What a member of the group made in the folder
    /// before the service started (here, at the name an earlier version kept, a folder holding a link
    /// to a file of the user's) keeps the service from marking no more than the service touches it.
    void waitingApplicationsLearnOnlyThatTheServiceIsInUse()
    {
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        const QString planted = folder + QLatin1Char('/') + QLatin1String(QIPCServiceInUse::MarkerName);
        const QString usersFile = runtime.filePath(QStringLiteral("the-users-file"));
        QFile users(usersFile);
        QVERIFY(users.open(QIODevice::WriteOnly) && users.write("the user's") == 10);
        users.close();
        QVERIFY(QDir().mkpath(planted + QStringLiteral("/inside")));
        QVERIFY(QFile::link(usersFile, planted + QStringLiteral("/inside/link")));
        for (const QString &path : { planted, planted + QStringLiteral("/inside"),
                                     planted + QStringLiteral("/inside/link"), usersFile })
            QCOMPARE(::lchown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
        // Root's application waits; another user's is served first.
        QLocalServer waiting, served;
        QVERIFY(waiting.listen(folder + QStringLiteral("/qipc-0-aaaa.key")));
        QVERIFY(makeOlder(waiting.fullServerName()));
        QVERIFY(listenAsUser(served, folder + QStringLiteral("/qipc-%1-bbbb.key").arg(OtherUser), OtherUser));
        QVERIFY(!QIPCServiceInUse::serving(folder));

        QIPCService service(folder + QLatin1Char('/'), nullptr, optionsServing(OtherUser));
        QVERIFY(waitUntil([&] { return served.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *first = served.nextPendingConnection();
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        QVERIFY(QIPCServiceInUse::serving(folder));
        QCOMPARE(QIPCServiceInUse::markers(folder).size(), 1);
        const QString marker = QIPCServiceInUse::markers(folder).first();
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        file.close();

        // The served application leaves: the waiting one is served, and the service is in use still.
        served.close();
        first->abort();
        QVERIFY(waitUntil([&] { return waiting.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *second = waiting.nextPendingConnection();
        QVERIFY(waitUntil([&] { return service.isConnected(); }, ReplyWaitMs));
        QVERIFY(QIPCServiceInUse::serving(folder));

        // No application is left: the service is free.
        waiting.close();
        second->abort();
        QVERIFY(waitUntil(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return !QIPCServiceInUse::serving(folder);
            },
            ReplyWaitMs));
        QVERIFY(QFileInfo(marker).isFile());
        QCOMPARE(QFileInfo(marker).size(), 0);
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(users.readAll(), QByteArray("the user's"));
        QVERIFY(QFileInfo(planted + QStringLiteral("/inside/link")).isSymLink());
    }

    void peerReadingItsRepliesKeepsItsConnection()
    {
        QTemporaryDir runtime;
        const QString folder = makeSocketFolder(runtime);
        QVERIFY(!folder.isEmpty());
        QLocalServer application;
        QVERIFY(application.listen(folder + QStringLiteral("/qipc-0-aaaa.key")));
        QIPCServiceOptions options = optionsServing(0);
        // Long enough that a loaded machine reads each reply within it; the pauses are longer still.
        options.replyDeadlineMs = 1000;
        QIPCService service(folder + QLatin1Char('/'), nullptr, options);
        QVERIFY(waitUntil([&] { return application.hasPendingConnections(); }, ReplyWaitMs));
        QLocalSocket *socket = application.nextPendingConnection();
        // Replies read as they come, with pauses of more than twice the deadline between the requests.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(echoAnswered(socket));
            QTest::qWait(2500);
        }
        QVERIFY(service.isConnected());
        QVERIFY(!application.hasPendingConnections());
    }
};

HALVDESK_TEST_MAIN(TestServicePeers)
#include "tst_servicepeers.moc"
