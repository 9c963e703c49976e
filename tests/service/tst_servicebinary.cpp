// The real halvdeskService against a listening test socket and disk-image files.
#include "TestMain.h"

#include "ProgramCopy.h"
#include "ServiceHarness.h"
#include "TestChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvdesk::test;
using namespace servicetest;

namespace {

/// Rows of a table under /proc/<pid>/net, seen from the process's own network namespace, split into fields.
QList<QStringList> netTable(qint64 pid, const char *table)
{
    QFile file(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QLatin1String(table)));
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    file.readLine(); // column titles
    while (!file.atEnd())
        rows << QString::fromLatin1(file.readLine())
                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return rows;
}

/// The host (/32) routes of the process's namespace, as "interface address".
QStringList hostRoutes(qint64 pid)
{
    QStringList routes;
    for (const QStringList &row : netTable(pid, "route")) {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; addresses in network order as hex.
        if (row.size() < 8 || row.at(7) != QLatin1String("FFFFFFFF"))
            continue;
        const quint32 raw = row.at(1).toUInt(nullptr, 16);
        routes << QStringLiteral("%1 %2.%3.%4.%5")
                      .arg(row.at(0))
                      .arg(raw & 0xFF)
                      .arg((raw >> 8) & 0xFF)
                      .arg((raw >> 16) & 0xFF)
                      .arg(raw >> 24);
    }
    return routes;
}

/// The neighbour (ARP) entries of the process's namespace, as "interface address".
QStringList neighbours(qint64 pid)
{
    QStringList entries;
    for (const QStringList &row : netTable(pid, "arp")) {
        if (row.size() >= 6) // IP address, HW type, Flags, HW address, Mask, Device
            entries << row.at(5) + QLatin1Char(' ') + row.at(0);
    }
    return entries;
}

} // namespace

class TestServiceBinary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the service's test options are for root only");
    }

    void echoAndNoOperation()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "test echo"), QByteArray("[QIPCService ACK] test echo"));

        service.send(9, QIPC_CMD_HOST_NOOP, "ignored");
        QIPCNode reply;
        QVERIFY(service.receive(reply));
        QCOMPARE(reply.getSeqNum(), 9u);
        QCOMPARE(reply.getCmdId(), quint32(QIPC_CMD_HOST_NOOP));
        QVERIFY(reply.getData().isNull());
    }

    void sectorsOpenReadWriteClose()
    {
        ServiceHarness service;
        const QString image = service.makeImage("disk.img", 32);
        QVERIFY(service.start());

        const int fd = service.open(image);
        QVERIFY(fd >= 0);
        QByteArray data;
        QCOMPARE(service.read(fd, 0, &data), Sector);
        QCOMPARE(data, sectorOf('A'));
        QCOMPARE(service.write(fd, 5, sectorOf('#')), Sector);
        QCOMPARE(service.read(fd, 5, &data), Sector);
        QCOMPARE(data, sectorOf('#'));
        QCOMPARE(sectorInFile(image, 5), sectorOf('#'));
        QCOMPARE(sectorInFile(image, 4), sectorOf('E'));

        // A second open of the same image gives its own descriptor; closing one keeps the other.
        const int second = service.open(image);
        QVERIFY(second >= 0 && second != fd);
        QCOMPARE(service.close(fd), 1);
        QCOMPARE(service.read(second, 1, &data), Sector);
        QCOMPARE(service.close(fd), -1);
        QCOMPARE(service.simple(QIPC_CMD_RAID_CLOSE_ALL, QByteArray()), 0);
        QCOMPARE(service.read(second, 1, &data), -1);
        QCOMPARE(service.simple(QIPC_CMD_RAID_CLOSE_ALL, QByteArray()), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for the image folder
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("error");
        QTest::newRow("missing image") << "@/none.img" << 18 << ENOENT;
        QTest::newRow("read-only flags") << "@/disk.img" << 0 << EINVAL;
        QTest::newRow("file outside the image folder") << "/etc/hostname" << 18 << EACCES;
        QTest::newRow("character device") << "/dev/zero" << 18 << ENOTBLK;
        QTest::newRow("symlink out of the folder") << "@/escape.img" << 18 << EACCES;
    }

    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(int, error);
        ServiceHarness service;
        service.makeImage("disk.img", 4);
        QFile::link("/etc/hostname", service.imagePath("escape.img"));
        QVERIFY(service.start());
        qint32 errorNumber = 0;
        QCOMPARE(service.open(path.replace('@', service.imagePath("").chopped(1)), flags, &errorNumber), -1);
        QCOMPARE(errorNumber, error);
    }

    void foreignDescriptorsAndBadRequestsAreRefused()
    {
        ServiceHarness service;
        const QString image = service.makeImage("disk.img", 4);
        QVERIFY(service.start());
        const int fd = service.open(image);
        QVERIFY(fd >= 0);

        QByteArray data("untouched"), message;
        // Descriptors the service did not open: its standard streams and a number never given out.
        for (int foreign : { 0, 1, 2, fd + 1 }) {
            QCOMPARE(service.read(foreign, 0, &data, &message), -1);
            QCOMPARE(message, QByteArray("fd read fail."));
            QCOMPARE(service.write(foreign, 0, sectorOf('!')), -1);
            QCOMPARE(service.close(foreign), -1);
        }
        QCOMPARE(service.read(fd, -1, &data, &message), -1);
        QCOMPARE(service.write(fd, -1, sectorOf('!')), -1);

        // A write whose sector is one byte short never reaches the disk.
        QByteArray shortWrite;
        QIPCPayloadWriter(&shortWrite) << qint32(fd);
        QIPCPayloadWriter(&shortWrite).writeRaw(sectorOf('!').left(Sector - 1));
        QIPCPayloadWriter(&shortWrite) << qint32(0);
        QCOMPARE(service.simple(QIPC_CMD_RAID_WRITE, shortWrite), -1);
        QCOMPARE(sectorInFile(image, 0), sectorOf('A'));
        QCOMPARE(service.close(fd), 1);
    }

    void commandsWithoutHandler()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        // Codes of no family and codes a family does not handle are answered too, in order.
        service.send(1, 0x00010100, QByteArray());
        service.send(2, 0x01000000, QByteArray());
        service.send(3, 0x00000003, QByteArray());
        service.send(4, 0x00140000, QByteArray());
        service.send(5, QIPC_CMD_ECHO, "x");
        QList<quint32> seqs;
        QIPCNode reply;
        while (service.receive(reply, 2000)) {
            seqs << reply.getSeqNum();
            if (reply.getSeqNum() == 5)
                break;
        }
        QCOMPARE(seqs, (QList<quint32> { 1, 2, 3, 4, 5 }));
    }

    void coalescedRequestsAnsweredInOrder()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        QByteArray burst;
        for (quint32 seq = 100; seq < 110; ++seq) {
            QIPCNode node;
            node.setSeqNum(seq);
            node.setCmdId(QIPC_CMD_ECHO);
            node.setData(QByteArray::number(seq));
            burst += QIPCReadWrite::encode(node);
        }
        // One write holding ten frames, the last one split across two writes: its last bytes
        // leave only after the nine whole frames were answered, so the service held a part.
        service.connection()->write(burst.left(burst.size() - 3));
        service.connection()->flush();
        const auto answered = [&](quint32 seq) {
            QIPCNode reply;
            return service.receive(reply) && reply.getSeqNum() == seq
                && reply.getData() == "[QIPCService ACK] " + QByteArray::number(seq);
        };
        for (quint32 seq = 100; seq < 109; ++seq)
            QVERIFY2(answered(seq), qPrintable(QString::number(seq)));
        service.connection()->write(burst.right(3));
        service.connection()->flush();
        QVERIFY(answered(109));
    }

    void reconnectsAfterLossAndCorruptFrame()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        service.connection()->abort();
        QVERIFY(service.acceptConnection());
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "again"), QByteArray("[QIPCService ACK] again"));

        // A header that cannot start a frame: the service drops the stream and connects anew.
        service.connection()->write(QByteArray::fromHex("00000001000000010005"
                                                        "00000009"));
        service.connection()->flush();
        QVERIFY(service.acceptConnection());
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "fresh"), QByteArray("[QIPCService ACK] fresh"));
    }

    void staleSocketFileIsRemoved()
    {
        ServiceHarness service;
        QVERIFY(makeStaleSocket(service.socketPath()));
        service.startService();
        QVERIFY(waitUntil([&] { return !QFileInfo::exists(service.socketPath()); }));
        // Once the application listens again the service comes back.
        QVERIFY(service.listen());
        QVERIFY(service.acceptConnection());
    }

    void symlinkedSocketIsRefused()
    {
        ServiceHarness service;
        QVERIFY(service.listen());
        const QString link = service.socketPath() + ".link";
        QVERIFY(QFile::link(service.socketPath(), link));
        service.startService(link);
        QVERIFY(!service.acceptConnection(600));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void peerOfOtherUserIsRefused()
    {
        ServiceHarness service;
        const QByteArray path = QFile::encodeName(service.socketPath());
        // A sector exchange sent at once: a refused peer gets no reply to any command.
        QByteArray exchange;
        QIPCPayloadWriter(&exchange).writeRaw(QByteArray(4, '\0')).writeRaw(sectorOf('x'))
            << qint32(0) << qint32(1);
        QIPCNode request;
        request.setSeqNum(1);
        request.setCmdId(QIPC_CMD_RAID_EXCHANGE);
        request.setData(exchange);
        const QByteArray frame = QIPCReadWrite::encode(request);
        // The listener binds as root (so the file passes the owner check), then listens as nobody:
        // only the peer credentials can tell it from the application.
        const pid_t child = fork();
        if (child == 0) {
            const int fd = bindSocket(QFile::decodeName(path));
            if (fd < 0 || setgid(65534) != 0 || setuid(65534) != 0 || listen(fd, 4) != 0)
                _exit(3);
            alarm(10);
            const int peer = accept(fd, nullptr, nullptr);
            if (peer < 0)
                _exit(5);
            // The service may have closed already: the send's result does not matter.
            (void)::send(peer, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
            char byte = 0;
            // Refused: the service closes its end at once, so the read sees the end of the stream
            // (a reset when the request was still unread), never a reply.
            const ssize_t got = ::read(peer, &byte, 1);
            _exit(got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 4);
        }
        QVERIFY(child > 0);
        QVERIFY(waitUntil([&] { return QFileInfo::exists(service.socketPath()); }));
        service.startService();
        int status = 0;
        QVERIFY(waitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }));
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void routeAndArpInOwnNetworkNamespace()
    {
        // A private network namespace with its loopback up: the host's tables stay untouched.
        ServiceHarness service(
            { QStringLiteral("unshare"), QStringLiteral("-n"), QStringLiteral("sh"), QStringLiteral("-c"),
              QStringLiteral("ip link set lo up && ip link add hd0 type veth peer name hd1"
                             " && ip addr add 10.9.8.1/24 dev hd0 && ip link set hd0 up && ip link set hd1 up"
                             " && ip neigh replace 10.9.8.7 lladdr 02:00:00:00:00:07 dev hd0 nud stale"
                             // hd2 is up but has no carrier: its other end stays down.
                             " && ip link add hd2 type veth peer name hd3"
                             " && ip addr add 10.55.0.1/24 dev hd2 && ip link set hd2 up"
                             " && ip neigh replace 10.55.0.7 lladdr 02:00:00:00:00:08 dev hd2 nud stale"
                             " && exec \"$0\" \"$@\"") });
        if (QStandardPaths::findExecutable("ip", { "/usr/sbin", "/usr/bin", "/sbin", "/bin" }).isEmpty())
            QSKIP("no ip program here");
        QVERIFY(service.listen());
        service.startService();
        // Without the right to make a namespace the wrapper ends at once.
        waitUntil([&] {
            return service.server().hasPendingConnections()
                || service.process().state() == QProcess::NotRunning;
        });
        if (!service.acceptConnection(100))
            QSKIP("cannot make a network namespace here");

        QByteArray route;
        QIPCPayloadWriter writer(&route);
        writer << quint32(0x0A090807) << QString("hd0");
        QCOMPARE(service.simple(QIPC_CMD_ADD_ROUTE, route), 1);
        QCOMPARE(service.simple(QIPC_CMD_ADD_ROUTE, route), 1); // already there: still fine
        // The wrapper exec'd the service, so its process is in the private namespace.
        const qint64 pid = service.process().processId();
        QCOMPARE(hostRoutes(pid), QStringList { QStringLiteral("hd0 10.9.8.7") });

        // Routes only into the named interface's own subnet, never to loopback, multicast, broadcast
        // or the link's own address, and only on a link that is up.
        for (const auto &target :
             { qMakePair(quint32(0x0A090807), QString("lo")), qMakePair(quint32(0xC0A80114), QString("hd0")),
               qMakePair(quint32(0x0A090801), QString("hd0")), qMakePair(quint32(0x7F000005), QString("hd0")),
               qMakePair(quint32(0xE00000FB), QString("hd0")), qMakePair(quint32(0x0A0908FF), QString("hd0")),
               qMakePair(quint32(0x0A370005), QString("hd2")) }) {
            QByteArray outside;
            QIPCPayloadWriter(&outside) << target.first << target.second;
            QCOMPARE(service.simple(QIPC_CMD_ADD_ROUTE, outside), -1);
        }

        QByteArray badInterface;
        QIPCPayloadWriter badWriter(&badInterface);
        badWriter << quint32(0x0A090807) << QString("lo; reboot");
        QIPCPayloadReader refused(service.exchange(QIPC_CMD_ADD_ROUTE, badInterface));
        qint32 result = 0;
        QString text;
        refused >> result >> text;
        QCOMPARE(result, -1);
        QCOMPARE(text, QString("invalid interface name"));
        // None of the refused routes reached the table.
        QCOMPARE(hostRoutes(pid), QStringList { QStringLiteral("hd0 10.9.8.7") });

        QByteArray arp;
        QIPCPayloadWriter(&arp) << quint32(0x0A090807);
        QVERIFY(neighbours(pid).contains(QStringLiteral("hd0 10.9.8.7")));
        QCOMPARE(service.simple(QIPC_CMD_ARP_DELETE, arp), 1);
        QVERIFY(!neighbours(pid).contains(QStringLiteral("hd0 10.9.8.7")));
        QCOMPARE(service.simple(QIPC_CMD_ARP_DELETE, arp + "x"), -1);
        // No flush outside the links' subnets, nor on a link that is not up.
        QByteArray foreign;
        QIPCPayloadWriter(&foreign) << quint32(0xC0A80114);
        QCOMPARE(service.simple(QIPC_CMD_ARP_DELETE, foreign), -1);
        QByteArray downLink;
        QIPCPayloadWriter(&downLink) << quint32(0x0A370007);
        QCOMPARE(service.simple(QIPC_CMD_ARP_DELETE, downLink), -1);
        // Nor for the link's own address.
        QByteArray own;
        QIPCPayloadWriter(&own) << quint32(0x0A090801);
        QCOMPARE(service.simple(QIPC_CMD_ARP_DELETE, own), -1);
        QVERIFY(neighbours(pid).contains(QStringLiteral("hd2 10.55.0.7")));
    }

    void diskUsageRefusesBadNames()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        QIPCPayloadReader reply(service.exchange(QIPC_CMD_DISK_INFORMATION, "../../etc/passwd"));
        qint32 state = 0;
        QString text;
        reply >> state >> text;
        QCOMPARE(state, -1);
        QCOMPARE(text, QString("invalid disk name"));
    }

    void everyRequestGetsItsOwnReply_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("code of no family") << 0x01020304u << QByteArray("x");
        QTest::newRow("unknown system code") << 0x00000007u << QByteArray();
        QTest::newRow("unknown host code") << 0x00000700u << QByteArray();
        QTest::newRow("unknown raw-device code") << 0x00190000u << QByteArray(8, '\0');
        // Its echo would exceed the largest frame a reader takes.
        QTest::newRow("echo of the largest payload")
            << quint32(QIPC_CMD_ECHO) << QByteArray(QIPCReadWrite::MaxPayloadSize - 4, 'e');
    }

    void everyRequestGetsItsOwnReply()
    {
        QFETCH(quint32, code);
        QFETCH(QByteArray, payload);
        ServiceHarness service;
        QVERIFY(service.start());
        service.send(4711, code, payload);
        QIPCNode reply;
        QVERIFY(service.receive(reply));
        QCOMPARE(reply.getSeqNum(), 4711u);
        QCOMPARE(reply.getCmdId(), code);
        QVERIFY(reply.getData().isEmpty());
        // The connection goes on.
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "next"), QByteArray("[QIPCService ACK] next"));
    }

    void quitFromAnAllowedUserIsRefused()
    {
        const struct group *disk = getgrnam("disk");
        if (!disk)
            QSKIP("no group disk here");
        // A user the default policy serves (through the group disk), but not root.
        ServiceHarness service;
        QVERIFY(service.listenAs(65534, disk->gr_gid));
        service.startService();
        QVERIFY(service.acceptConnection());
        QCOMPARE(service.exchange(QIPC_CMD_QUIT, QByteArray()), QByteArray("REFUSED"));
        QCOMPARE(service.exchange(QIPC_CMD_ECHO, "still here"), QByteArray("[QIPCService ACK] still here"));
        QCOMPARE(service.process().state(), QProcess::Running);
    }

    void socketFolderIsMadeForTheAllowedGroup()
    {
        const struct group *disk = getgrnam("disk");
        if (!disk)
            QSKIP("no group disk here");
        QTemporaryDir runtime;
        const QString folder = runtime.filePath(QStringLiteral("halvdesk"));
        ServiceHarness service;
        service.startService(folder + QLatin1Char('/'));
        struct stat info
        {
        };
        // The folder is made private first and opened to the group after: wait for the second step.
        QVERIFY(waitUntil([&] {
            return ::lstat(QFile::encodeName(folder).constData(), &info) == 0
                && (info.st_mode & 07777) != 0700;
        }));
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 07777, mode_t(01770));
        QCOMPARE(info.st_uid, uid_t(0));
        QCOMPARE(info.st_gid, disk->gr_gid);
    }

    void socketFolderServesOnlyItsOwnersSockets()
    {
        QTemporaryDir runtime;
        const QString folder = runtime.filePath(QStringLiteral("halvdesk"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01770) == 0);
        // The user's own socket first; then, newer and so tried first, a socket named for another
        // user (taken by root here, so that only the name gives it away) and one of another name.
        QLocalServer own, squatted, unnamed;
        QVERIFY(own.listen(folder + QStringLiteral("/qipc-0.key")));
        QVERIFY(squatted.listen(folder + QStringLiteral("/qipc-65534.key")));
        QVERIFY(unnamed.listen(folder + QStringLiteral("/other.key")));
        const struct timespec earlier[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(own.fullServerName()).constData(), earlier,
                             AT_SYMLINK_NOFOLLOW),
                 0);
        ServiceHarness service;
        service.startService(folder + QLatin1Char('/'));
        QVERIFY(waitUntil([&] { return own.hasPendingConnections(); }));
        QVERIFY(!squatted.hasPendingConnections());
        QVERIFY(!unnamed.hasPendingConnections());
    }

    void socketFolderOfAnotherUserIsNotUsed()
    {
        QTemporaryDir runtime;
        const QString folder = runtime.filePath(QStringLiteral("halvdesk"));
        QVERIFY(QDir().mkpath(folder));
        // A user who owns the folder could rename any socket in it to a name we trust.
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        QLocalServer own;
        QVERIFY(own.listen(folder + QStringLiteral("/qipc-0.key")));
        ServiceHarness service;
        service.startService(folder + QLatin1Char('/'));
        // The service makes a round through the folder every 50 ms: several rounds pass here.
        QTest::qWait(300);
        QVERIFY(!own.hasPendingConnections());
        QCOMPARE(service.process().state(), QProcess::Running);
    }

    void idleServiceLogsOnlyWhatChanges_data()
    {
        QTest::addColumn<QString>("socket"); // what the service finds: none, or one whose listener it refuses
        QTest::newRow("an empty socket folder") << "none";
        QTest::newRow("a socket another user listens on") << "refused";
    }

    /**
     * An idle service goes round every 3 s for days: its log (the journal, under the unit) gets
     * nothing from a round that meets what the last one met. 50 ms rounds here, some 30 of them.
     */
    void idleServiceLogsOnlyWhatChanges()
    {
        QFETCH(QString, socket);
        QTemporaryDir runtime;
        QString serverName = runtime.filePath(QStringLiteral("halvdesk/"));
        ServiceHarness listener;
        if (socket == QLatin1String("refused")) {
            // Root's socket file, listened on by nobody: refused each round by its peer's credentials.
            serverName = listener.socketPath();
            QVERIFY(listener.listenAs(65534, 65534));
        }
        halvdesk::test::TestChildProcess service;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        service.setProcessEnvironment(environment);
        service.start(binaryDir() + QStringLiteral("/halvdeskService"),
                      { QStringLiteral("--socket"), serverName, QStringLiteral("--reconnect-interval"),
                        QStringLiteral("50") });
        QVERIFY(service.waitForStarted(30000));
        QByteArray said;
        const auto listen = [&] {
            said += service.readAllStandardError();
            while (listener.server().hasPendingConnections())
                delete listener.server().nextPendingConnection();
        };
        // Its rounds are counted from its start on, however long a loaded machine takes to get there.
        QVERIFY(waitUntil(
            [&] {
                listen();
                return said.contains("pIPCService: ");
            },
            60000));
        QElapsedTimer rounds;
        rounds.start();
        while (rounds.elapsed() < 1500) {
            QTest::qWait(20);
            listen();
        }
        service.kill();
        service.waitForFinished(30000);
        listen();
        const QStringList lines = QString::fromLocal8Bit(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // What the service says once at start, its first round included.
        const int started = lines.indexOf(QRegularExpression(QStringLiteral("^pIPCService: .*")));
        QVERIFY2(started >= 0, qPrintable(lines.join('\n')));
        QCOMPARE(lines.filter(QStringLiteral("refusing peer")).size(),
                 socket == QLatin1String("refused") ? 1 : 0);
        const QStringList rest = lines.mid(started + 1);
        QVERIFY2(rest.size() <= 2, qPrintable(rest.mid(0, 20).join('\n')));
    }

    void quitAnswersAndEnds()
    {
        ServiceHarness service;
        QVERIFY(service.start());
        QCOMPARE(service.exchange(QIPC_CMD_QUIT, QByteArray()), QByteArray("OK"));
        QVERIFY(waitUntil([&] { return service.process().state() == QProcess::NotRunning; }));
        QCOMPARE(service.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.process().exitCode(), 0);
    }

    void testOptionsAreForRootOnly()
    {
        // A copy the user may reach wherever the build lies.
        const ProgramCopy copy(QStringLiteral("halvdeskService"));
        QVERIFY2(copy.isValid(), qPrintable(copy.error()));
        QProcess process;
        process.setProcessEnvironment(copy.environment());
        process.start(QStringLiteral("setpriv"),
                      { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups"), copy.program(), QStringLiteral("--socket"),
                        QStringLiteral("/tmp/elsewhere") });
        if (!process.waitForStarted(5000))
            QSKIP("setpriv is not available");
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 2);
    }
};

HALVDESK_TEST_MAIN(TestServiceBinary)
#include "tst_servicebinary.moc"
