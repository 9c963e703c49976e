// The single-instance channel: each second start is one request to show the window; the
// lock that marks the running instance and the private folder that holds both.
#include "TestMain.h"

#include "InstanceLock.h"
#include "SingleAppServer.h"
#include "UserRuntimeFolder.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

/// Rights bits of @p path itself (not of what a link points to).
int modeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

/**
 * A process that takes the lock on @p path and stays until killed. Only system calls run in the
 * child, the test being a threaded program.
 */
pid_t startLockHolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT, 0600);
        const char taken = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? '1' : '0';
        (void)!::write(ready[1], &taken, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char taken = '0';
    const bool ok = child > 0 && ::read(ready[0], &taken, 1) == 1 && taken == '1';
    ::close(ready[0]);
    return ok ? child : -1;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void everyConnectionIsOneRequest()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("single");
        SingleAppServer server(name);
        QVERIFY(server.isListening());
        QSignalSpy requests(&server, &SingleAppServer::sigShowWindowReq);

        // More requests than the server's pending-connection queue holds.
        constexpr int Starts = 45;
        for (int i = 0; i < Starts; ++i) {
            SingleAppClient client(name);
            client.sendShowWindowReq();
            QVERIFY(waitUntil([&] { return requests.count() == i + 1; }));
        }
        QCOMPARE(requests.count(), Starts);
    }

    void staleSocketFileDoesNotBlockListening()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("single");
        // A file left by a crashed instance: bound, never listened on, never removed.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof(address.sun_path));
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(name));

        SingleAppServer server(name);
        QVERIFY(server.isListening());
        QSignalSpy requests(&server, &SingleAppServer::sigShowWindowReq);
        SingleAppClient client(name);
        client.sendShowWindowReq();
        QVERIFY(waitUntil([&] { return requests.count() == 1; }));
    }

    void requestWithoutRunningInstanceIsHarmless()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("nobody-listens");
        SingleAppClient client(name);
        QElapsedTimer elapsed;
        elapsed.start();
        client.sendShowWindowReq();
        // A second start with no first instance neither waits nor leaves a socket behind.
        QVERIFY(elapsed.elapsed() < 5000);
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }

    // A socket another user listens on is not the user's running instance.
    void requestGoesOnlyToTheSameUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QTemporaryDir dir;
        const uid_t other = 65533;
        QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), other, other), 0);
        const QString name = dir.filePath("single");
        std::unique_ptr<SingleAppServer> server;
        QCOMPARE(::seteuid(other), 0);
        server = std::make_unique<SingleAppServer>(name);
        QCOMPARE(::seteuid(0), 0);
        QVERIFY(server->isListening());
        SingleAppClient client(name);
        QVERIFY(!client.sendShowWindowReq());
    }

    void lockIsHeldUntilItsHolderGoes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("instance");
        auto first = std::make_unique<InstanceLock>(path);
        QCOMPARE(first->tryTake(), InstanceLock::State::Taken);
        QCOMPARE(modeOf(path), 0600);
        InstanceLock second(path);
        QCOMPARE(second.tryTake(), InstanceLock::State::HeldElsewhere);
        QVERIFY(!second.isTaken());
        first.reset();
        QCOMPARE(second.tryTake(), InstanceLock::State::Taken);
    }

    // A run killed outright leaves its lock file, which blocks nothing.
    void lockOfAKilledRunIsFree()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("instance");
        const pid_t holder = startLockHolder(path);
        QVERIFY(holder > 0);
        auto reap = qScopeGuard([holder] {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        });
        InstanceLock lock(path);
        QCOMPARE(lock.tryTake(), InstanceLock::State::HeldElsewhere);
        reap.dismiss();
        QCOMPARE(::kill(holder, SIGKILL), 0);
        QCOMPARE(::waitpid(holder, nullptr, 0), holder);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(lock.tryTake(), InstanceLock::State::Taken);
    }

    // The lock is a plain file of the user's own. A link is not followed and a folder not opened; a
    // FIFO or a file of another user's opens, and is refused for what it is.
    void lockRefusesWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("file of another user") << "other's";
    }

    void lockRefusesWhatIsNotAPlainFile()
    {
        QFETCH(QString, kind);
        const bool othersFile = kind == QLatin1String("other's");
        if (othersFile && ::geteuid() != 0)
            QSKIP("needs root to make a file of another user");
        QTemporaryDir dir;
        const QString path = dir.filePath("instance");
        // What the name leads to, which the refusal leaves as it was.
        QFile file(othersFile ? path : dir.filePath("target"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(file.fileName(), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir("instance"));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else {
            QCOMPARE(::chown(name.constData(), 65533, 65533), 0);
            QCOMPARE(::chmod(name.constData(), 0666), 0);
        }
        InstanceLock lock(path);
        QCOMPARE(lock.tryTake(), InstanceLock::State::Failed);
        QVERIFY(!lock.errorString().isEmpty());
        QVERIFY(!lock.isTaken());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
        if (kind == QLatin1String("fifo")) {
            struct stat status
            {
            };
            QCOMPARE(::lstat(name.constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        }
    }

    // The runtime folder is taken only when it is the user's alone; otherwise a folder in the
    // user's cache folder, made for the user alone.
    void privateFolder_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("runtimeUsed");
        QTest::newRow("runtime folder of the user") << "private" << true;
        QTest::newRow("runtime folder open to others") << "open" << false;
        QTest::newRow("runtime folder is a link") << "link" << false;
        QTest::newRow("runtime folder missing") << "missing" << false;
        QTest::newRow("no runtime folder") << "unset" << false;
    }

    void privateFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, runtimeUsed);
        QTemporaryDir dir;
        const QString cache = dir.filePath("cache");
        const QString folder = dir.filePath("run");
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(QFile::setPermissions(dir.filePath("real"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (runtime == QLatin1String("private") || runtime == QLatin1String("open")) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(),
                             runtime == QLatin1String("open") ? 0755 : 0700),
                     0);
        } else if (runtime == QLatin1String("link")) {
            QVERIFY(QFile::link(dir.filePath("real"), folder));
        }
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
        auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            qputenv("XDG_CACHE_HOME", cacheBefore);
        });
        if (runtime == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

        QString problem;
        const QString found = UserRuntimeFolder::find(&problem);
        const QString fallback = cache + QStringLiteral("/Zelk/run");
        QCOMPARE(found, runtimeUsed ? folder : fallback);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(UserRuntimeFolder::isPrivate(found));
        QCOMPARE(modeOf(found), 0700);
        if (runtime == QLatin1String("open"))
            QCOMPARE(modeOf(folder), 0755); // another's folder is not changed, only passed over
    }

    void fallbackFolderIsMadePrivate_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("usable");
        QTest::newRow("open folder of the user") << "open" << true;
        QTest::newRow("link to a folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
    }

    void fallbackFolderIsMadePrivate()
    {
        QFETCH(QString, before);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Zelk/run");
        QVERIFY(QDir().mkpath(dir.filePath("Zelk")));
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
        if (before == QLatin1String("open")) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        } else if (before == QLatin1String("link")) {
            QVERIFY(QFile::link(dir.filePath("elsewhere"), folder));
        } else {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const int elsewhere = modeOf(dir.filePath("elsewhere"));
        QString why;
        QCOMPARE(UserRuntimeFolder::makePrivate(folder, &why), usable);
        QCOMPARE(why.isEmpty(), usable);
        if (usable)
            QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(dir.filePath("elsewhere")), elsewhere); // what a link points to is left alone
    }
};

HALVDESK_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
