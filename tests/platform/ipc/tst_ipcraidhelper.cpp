// The typed service helper: payloads, reply decoding, start-up, and the real service.
#include "TestMain.h"

#include "CapturedMessages.h"
#include "FakeClock.h"
#include "FakeIpcService.h"
#include "QIPCClient.h"
#include "QIPCCmdId.h"
#include "QIPCRAIDHelper.h"
#include "QIPCSocketNames.h"
#include "QIPCStream.h"
#include "TestChildProcess.h"
#include "Wait.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

QString socketIn(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("qipc.key"));
}

template<typename... Items> QByteArray payloadOf(const Items &...items)
{
    QByteArray payload;
    QIPCPayloadWriter writer(&payload);
    (writer << ... << items);
    return payload;
}

QByteArray sectorOf(char fill)
{
    return QByteArray(QIPC_SECTOR_SIZE, fill);
}

/// Canned replies by command code; the fake service answers with them.
struct Replies
{
    QMap<quint32, QByteArray> byCommand;
    QByteArray operator()(const FakeIpcService::Request &request) const
    {
        return byCommand.value(request.cmd);
    }
};

/// A helper whose service is a fake answering with @p replies (after the start-up exchange).
struct HelperWithFake
{
    explicit HelperWithFake(const Replies &replies)
        : service(socketIn(dir), replies)
    {
        service.start();
        // The fake runs in this process: it is the service only when its uid is trusted.
        helper.reset(new QIPCRAIDHelper(socketIn(dir), QIPCRAIDHelper::StartupWaitMs, geteuid()));
    }

    QTemporaryDir dir { QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))
                        + QStringLiteral("/helper-XXXXXX") };
    FakeIpcService service;
    std::unique_ptr<QIPCRAIDHelper> helper;
};

} // namespace

class TestIpcRaidHelper : public QObject
{
    Q_OBJECT

private slots:
    void socketNameFromConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("name"); // empty: a fresh name of this user's in the socket folder
        QTest::newRow("no file") << QByteArray() << QString();
        QTest::newRow("key set") << QByteArray("QIPCKey=/run/other.key\n") << "/run/other.key";
        QTest::newRow("other keys only") << QByteArray("Other=1\n") << QString();
    }

    void socketNameFromConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, name);
        QTemporaryDir dir;
        if (!config.isNull()) {
            QFile file(dir.filePath("qipc.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        const QString first = QIPCRAIDHelper::configuredServerName(dir.path());
        if (!name.isEmpty()) {
            QCOMPARE(first, name);
            return;
        }
        // By default each run's socket lies in the folder only the service's group may write, under
        // a name with its user's uid and a random part: no one can take it first, and two runs
        // of one user have their own.
        const QFileInfo info(first);
        QCOMPARE(info.path(), QStringLiteral("/run/halvdesk"));
        QVERIFY2(info.fileName().startsWith(QStringLiteral("qipc-%1-").arg(::getuid())), qPrintable(first));
        uid_t uid = uid_t(-1);
        QVERIFY(QIPCSocketNames::uidOfSocketName(info.fileName(), &uid));
        QCOMPARE(uid, ::getuid());
        QVERIFY(QIPCRAIDHelper::configuredServerName(dir.path()) != first);
    }

    void configurationOthersMayWriteIsPassedOver_data()
    {
        QTest::addColumn<QString>("kind"); // file, link, folder, pipe
        QTest::addColumn<QString>("owner"); // user, root, other
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("honoured");
        QTest::newRow("the user's own") << "file"
                                        << "user" << 0600 << true;
        QTest::newRow("root's, readable by all") << "file"
                                                 << "root" << 0644 << true;
        QTest::newRow("another user's") << "file"
                                        << "other" << 0644 << false;
        QTest::newRow("the user's, its group may write") << "file"
                                                         << "user" << 0664 << false;
        QTest::newRow("the user's, anyone may write") << "file"
                                                      << "user" << 0602 << false;
        QTest::newRow("root's, its group may write") << "file"
                                                     << "root" << 0660 << false;
        QTest::newRow("a link to the user's own file") << "link"
                                                       << "user" << 0600 << false;
        QTest::newRow("a folder") << "folder"
                                  << "user" << 0700 << false;
        QTest::newRow("a pipe nobody writes") << "pipe"
                                              << "user" << 0600 << false;
    }

    /**
     * Any user may leave a qipc.conf in a folder of theirs that another user starts halvdesk in:
     * its name would have made halvdesk listen outside the service's folder, and clear the way for
     * its socket by removing whatever the name held. Only a file of the user's or root's that no
     * one else may write is read.
     */
    void configurationOthersMayWriteIsPassedOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, owner);
        QFETCH(int, mode);
        QFETCH(bool, honoured);
        if (geteuid() != 0)
            QSKIP("files of other users are made as root");
        // Two users besides root: the one starting halvdesk and one who shares a folder with it.
        const uid_t user = 4711;
        const uid_t other = 4712;
        QTemporaryDir dir;
        const QString conf = dir.filePath("qipc.conf");
        const QString target = kind == "link" ? dir.filePath("real.conf") : conf;
        const QByteArray content("QIPCKey=/home/victim/notes.txt\n");
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(conf));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
        } else {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (kind == "link")
            QVERIFY(QFile::link(target, conf));
        const uid_t ownerUid = owner == "user" ? user : owner == "other" ? other : 0;
        QCOMPARE(::chown(QFile::encodeName(target).constData(), ownerUid, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);

        QString name;
        QStringList ignored;
        {
            CapturedMessages messages;
            name = QIPCRAIDHelper::configuredServerName(dir.path(), user);
            ignored = messages.containing(QStringLiteral("ignoring"));
        }
        if (honoured) {
            QCOMPARE(name, QStringLiteral("/home/victim/notes.txt"));
            QVERIFY2(ignored.isEmpty(), qPrintable(ignored.join('\n')));
        } else {
            QCOMPARE(QFileInfo(name).path(), QStringLiteral("/run/halvdesk"));
            QCOMPARE(ignored.size(), 1);
            QVERIFY2(ignored.first().contains(conf), qPrintable(ignored.first()));
        }
    }

    void startupSendsEchoThenCloseAll()
    {
        HelperWithFake fixture(Replies { { { QIPC_CMD_ECHO, "[QIPCService ACK] test echo" },
                                           { QIPC_CMD_RAID_CLOSE_ALL, payloadOf(qint32(0)) } } });
        const QList<FakeIpcService::Request> requests = fixture.service.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).cmd, quint32(QIPC_CMD_ECHO));
        QCOMPARE(requests.at(0).data, QByteArray("test echo"));
        QCOMPARE(requests.at(1).cmd, quint32(QIPC_CMD_RAID_CLOSE_ALL));
        QVERIFY(requests.at(1).data.isEmpty());
    }

    void withoutServiceEveryOperationFails()
    {
        FakeClock clock;
        QTemporaryDir dir;
        QIPCRAIDHelper helper(socketIn(dir));
        QCOMPARE(clock.sleptMs(), qint64(QIPCRAIDHelper::StartupWaitMs));
        unsigned char buffer[QIPC_SECTOR_SIZE] = { 7 };
        int error = 0;
        QCOMPARE(helper.opendev("/dev/sda", 18, &error), -1);
        QCOMPARE(error, 0);
        QCOMPARE(helper.readdev(3, buffer, 0), -1);
        QCOMPARE(buffer[0], 7);
        QCOMPARE(helper.writedev(3, buffer, 0), -1);
        QCOMPARE(helper.closedev(5), -1);
        QCOMPARE(helper.closealldev(), -1);
        QCOMPARE(helper.arpDelete(0x0A000001), -1);
        QCOMPARE(helper.addIPtoRoute(0x0A000001, "eth0"), -1);
    }

    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("request");

        const QByteArray sectorReply = payloadOf(qint32(512)) + sectorOf('s');
        QTest::newRow("open") << "open" << quint32(QIPC_CMD_RAID_OPEN) << payloadOf(qint32(9)) << 9
                              << payloadOf(QString("/dev/sdb"), qint32(18));
        QTest::newRow("open refused") << "open" << quint32(QIPC_CMD_RAID_OPEN)
                                      << payloadOf(qint32(-1), qint32(ENOENT), QByteArray("fd open fail."))
                                      << -1 << payloadOf(QString("/dev/sdb"), qint32(18));
        QTest::newRow("read") << "read" << quint32(QIPC_CMD_RAID_READ) << sectorReply << 512
                              << payloadOf(qint32(9), qint32(33));
        QTest::newRow("read refused")
            << "read" << quint32(QIPC_CMD_RAID_READ) << payloadOf(qint32(-1), QByteArray("fd read fail."))
            << -1 << payloadOf(qint32(9), qint32(33));
        QTest::newRow("read reply without sector")
            << "read" << quint32(QIPC_CMD_RAID_READ) << payloadOf(qint32(512)) + sectorOf('s').left(100) << -1
            << payloadOf(qint32(9), qint32(33));
        QTest::newRow("empty reply") << "read" << quint32(QIPC_CMD_RAID_READ) << QByteArray() << -1
                                     << payloadOf(qint32(9), qint32(33));
        QTest::newRow("write") << "write" << quint32(QIPC_CMD_RAID_WRITE) << payloadOf(qint32(512)) << 512
                               << payloadOf(qint32(9)) + sectorOf('w') + payloadOf(qint32(33));
        QTest::newRow("write refused")
            << "write" << quint32(QIPC_CMD_RAID_WRITE) << payloadOf(qint32(-1), QByteArray("fd write fail."))
            << -1 << payloadOf(qint32(9)) + sectorOf('w') + payloadOf(qint32(33));
        QTest::newRow("close") << "close" << quint32(QIPC_CMD_RAID_CLOSE) << payloadOf(qint32(1)) << 1
                               << payloadOf(qint32(9));
        QTest::newRow("close all") << "closeall" << quint32(QIPC_CMD_RAID_CLOSE_ALL) << payloadOf(qint32(0))
                                   << 0 << QByteArray();
        QTest::newRow("arp") << "arp" << quint32(QIPC_CMD_ARP_DELETE) << payloadOf(qint32(1)) << 1
                             << QByteArray::fromHex("c0a80a2a");
        QTest::newRow("arp failed") << "arp" << quint32(QIPC_CMD_ARP_DELETE)
                                    << payloadOf(qint32(-1), QString("QProcess crashed")) << -1
                                    << QByteArray::fromHex("c0a80a2a");
        QTest::newRow("route") << "route" << quint32(QIPC_CMD_ADD_ROUTE) << payloadOf(qint32(1)) << 1
                               << payloadOf(quint32(0xC0A80A2A), QString("eth1"));
    }

    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(quint32, code);
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(QByteArray, request);

        Replies replies { { { QIPC_CMD_RAID_CLOSE_ALL, payloadOf(qint32(0)) }, { QIPC_CMD_ECHO, "ack" } } };
        replies.byCommand.insert(code, reply);
        HelperWithFake fixture(replies);
        QIPCRAIDHelper &helper = *fixture.helper;

        QByteArray buffer(QIPC_SECTOR_SIZE, 'b');
        auto *bytes = reinterpret_cast<unsigned char *>(buffer.data());
        int error = 0;
        int got = -99;
        if (operation == "open")
            got = helper.opendev("/dev/sdb", 18, &error);
        else if (operation == "read")
            got = helper.readdev(9, bytes, 33);
        else if (operation == "write")
            got = helper.writedev(9, reinterpret_cast<unsigned char *>(sectorOf('w').data()), 33);
        else if (operation == "close")
            got = helper.closedev(9);
        else if (operation == "closeall")
            got = helper.closealldev();
        else if (operation == "arp")
            got = helper.arpDelete(0xC0A80A2A);
        else if (operation == "route")
            got = helper.addIPtoRoute(0xC0A80A2A, "eth1");
        QCOMPARE(got, result);

        const FakeIpcService::Request sent = fixture.service.requests().last();
        QCOMPARE(sent.cmd, code);
        QCOMPARE(sent.data.toHex(), request.toHex());
        if (operation == "open")
            QCOMPARE(error, result < 0 ? ENOENT : 0);
        if (operation == "read")
            QCOMPARE(buffer, result == 512 ? sectorOf('s') : QByteArray(QIPC_SECTOR_SIZE, 'b'));
    }

    void sectorExchangeReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("used");
        const QByteArray answered = sectorOf('s');
        QTest::newRow("answered") << payloadOf(qint32(512), qint32(2)) + answered << 512 << 2;
        QTest::newRow("never answered")
            << payloadOf(qint32(-1), qint32(3), QByteArray("no reply.")) << -1 << 3;
        QTest::newRow("refused request")
            << payloadOf(qint32(-1), qint32(0), QByteArray("fd exchange fail.")) << -1 << 0;
        QTest::newRow("more attempts than asked") << payloadOf(qint32(512), qint32(4)) + answered << -1 << 0;
        QTest::newRow("answered without attempts") << payloadOf(qint32(512), qint32(0)) + answered << -1 << 0;
        QTest::newRow("answer without its sector")
            << payloadOf(qint32(512), qint32(1)) + answered.left(100) << -1 << 0;
        QTest::newRow("empty reply") << QByteArray() << -1 << 0;
    }

    void sectorExchangeReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        QFETCH(int, used);
        Replies replies { { { QIPC_CMD_RAID_CLOSE_ALL, payloadOf(qint32(0)) }, { QIPC_CMD_ECHO, "ack" } } };
        replies.byCommand.insert(QIPC_CMD_RAID_EXCHANGE, reply);
        HelperWithFake fixture(replies);
        QByteArray command = sectorOf('c');
        QByteArray buffer(QIPC_SECTOR_SIZE, 'b');
        int gotUsed = -1;
        QCOMPARE(fixture.helper->exchangedev(9, reinterpret_cast<const unsigned char *>(command.constData()),
                                             reinterpret_cast<unsigned char *>(buffer.data()), 33, 3,
                                             &gotUsed),
                 result);
        QCOMPARE(gotUsed, used);
        QCOMPARE(buffer, result == 512 ? sectorOf('s') : QByteArray(QIPC_SECTOR_SIZE, 'b'));
        const FakeIpcService::Request sent = fixture.service.requests().last();
        QCOMPARE(sent.cmd, quint32(QIPC_CMD_RAID_EXCHANGE));
        QCOMPARE(sent.data.toHex(),
                 (payloadOf(qint32(9)) + command + payloadOf(qint32(33), qint32(3))).toHex());
    }

    void againstTheRealService()
    {
        if (geteuid() != 0)
            QSKIP("the service's test options are for root only");
        QTemporaryDir dir(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"))
                          + QStringLiteral("/real-XXXXXX"));
        const QString images = dir.filePath("images");
        QVERIFY(QDir().mkpath(images));
        QFile image(images + "/disk.img");
        QVERIFY(image.open(QIODevice::WriteOnly));
        for (char c = 'A'; c < 'A' + 16; ++c)
            image.write(sectorOf(c));
        image.close();

        halvdesk::test::TestChildProcess service;
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service.start(binaryDir() + "/halvdeskService",
                      { "--socket", socketIn(dir), "--image-dir", images, "--reconnect-interval", "20" });
        QVERIFY(service.waitForStarted(5000));
        QIPCRAIDHelper helper(socketIn(dir));
        QVERIFY(helper.client()->isServiceConnected());

        int error = 0;
        const int fd = helper.opendev(image.fileName(), 18, &error);
        QVERIFY2(fd >= 0, qPrintable(QString::number(error)));
        QByteArray data(QIPC_SECTOR_SIZE, '\0');
        auto *bytes = reinterpret_cast<unsigned char *>(data.data());
        QCOMPARE(helper.readdev(fd, bytes, 2), QIPC_SECTOR_SIZE);
        QCOMPARE(data, sectorOf('C'));
        QByteArray written = sectorOf('!');
        QCOMPARE(helper.writedev(fd, reinterpret_cast<unsigned char *>(written.data()), 7), QIPC_SECTOR_SIZE);
        QCOMPARE(helper.readdev(fd, bytes, 7), QIPC_SECTOR_SIZE);
        QCOMPARE(data, written);
        QCOMPARE(helper.readdev(fd, bytes, -1), -1);
        QCOMPARE(data, written);
        // A plain image never answers a command sector: written, read back as written, one pause.
        const QByteArray command = sectorOf('?');
        int used = -1;
        QCOMPARE(helper.exchangedev(fd, reinterpret_cast<const unsigned char *>(command.constData()), bytes,
                                    3, 1, &used),
                 -1);
        QCOMPARE(used, 1);
        QCOMPARE(helper.readdev(fd, bytes, 3), QIPC_SECTOR_SIZE);
        QCOMPARE(data, command);
        QCOMPARE(helper.closedev(fd), 1);
        QCOMPARE(helper.closedev(fd), -1);
        QCOMPARE(helper.opendev(images + "/none.img", 18, &error), -1);
        QCOMPARE(error, ENOENT);
        QCOMPARE(helper.closealldev(), 0);

        service.kill();
        service.waitForFinished(5000);
    }
};

HALVDESK_TEST_MAIN(TestIpcRaidHelper)
#include "tst_ipcraidhelper.moc"
