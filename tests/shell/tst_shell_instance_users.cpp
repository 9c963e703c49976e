// Two local users on one machine: what one user leaves where the other's start could look
// (System V keys in the shared temporary folder, sockets there, a runtime folder named in the
// environment) changes nothing for the other's halvdesk. The real program runs as "nobody"; the
// planting runs as a second user with the effective ids of this (root) test.
#include "TestMain.h"

#include "ProgramCopy.h"
#include "Wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr uid_t kUser = 65534;
constexpr gid_t kUserGroup = 65534;
constexpr uid_t kOther = 65533;
constexpr gid_t kOtherGroup = 65533;
const char kServer[] = "UNIQUE_VUROREDIV_SERVER_ID";

/// Runs @p work with the other user's effective ids, then takes root's back.
template<typename Work> bool asOther(Work work)
{
    bool switched = ::setegid(kOtherGroup) == 0 && ::seteuid(kOther) == 0;
    if (switched)
        work();
    const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0;
    return switched && restored;
}

bool setOwnerAndMode(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

/// The key file Qt keeps in the temporary folder for a System V key: @p prefix, the letters of
/// @p key, and its SHA-1.
QString qtKeyFile(const char *prefix, const QString &key)
{
    QString name = QString::fromLatin1(prefix);
    for (const QChar c : key) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            name += c;
    }
    name += QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QDir::temp().filePath(name);
}

/// Opens a semaphore's or a segment's key file and the object itself to every user, as a user who
/// wants to harm others would.
bool openToAll(const QString &keyFile, bool semaphore)
{
    const QByteArray name = QFile::encodeName(keyFile);
    if (::chmod(name.constData(), 0666) != 0)
        return false;
    const key_t key = ::ftok(name.constData(), 'Q');
    if (semaphore) {
        const int id = ::semget(key, 1, 0);
        semid_ds status {};
        if (id < 0 || ::semctl(id, 0, IPC_STAT, &status) != 0)
            return false;
        status.sem_perm.mode = 0666;
        return ::semctl(id, 0, IPC_SET, &status) == 0;
    }
    const int id = ::shmget(key, 0, 0);
    shmid_ds status {};
    if (id < 0 || ::shmctl(id, IPC_STAT, &status) != 0)
        return false;
    status.shm_perm.mode = 0666;
    return ::shmctl(id, IPC_SET, &status) == 0;
}

/// The names an earlier halvdesk used, worked out as anyone can: the user id and a hash of the
/// runtime folder's path.
QString formerKey(const char *name, const QString &runtimeFolder)
{
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(runtimeFolder), QCryptographicHash::Sha1);
    return QStringLiteral("%1_%2_%3")
        .arg(QString::fromLatin1(name))
        .arg(kUser)
        .arg(QString::fromLatin1(hash.toHex().left(12)));
}

/// What a start of the program said and how it ended; its kernel wait when it still runs.
QString describe(QProcess &process)
{
    QString text = QString::fromLocal8Bit(process.readAllStandardError()).right(2000);
    if (process.state() == QProcess::Running) {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(process.processId()));
        if (wchan.open(QIODevice::ReadOnly))
            text += QStringLiteral("\n[still running, waiting in %1]")
                        .arg(QString::fromLatin1(wchan.readAll()));
    } else {
        text += QStringLiteral("\n[ended with %1: %2]").arg(process.exitCode()).arg(process.errorString());
    }
    return text;
}

} // namespace

class TestShellInstanceUsers : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_base;
    QString m_home;
    QString m_runtime;
    // What the other user planted, kept for the test's length; the creator's handles remove it.
    std::vector<std::unique_ptr<QSystemSemaphore>> m_semaphores;
    std::vector<std::unique_ptr<QSharedMemory>> m_segments;
    std::vector<std::unique_ptr<QLocalServer>> m_sockets;
    std::vector<int> m_heldFiles;
    std::vector<std::unique_ptr<QProcess>> m_starts;
    /// The program as the user runs it: a copy the user may reach wherever the build lies.
    std::unique_ptr<ProgramCopy> m_program;

    QProcessEnvironment userEnvironment(const QString &runtime) const
    {
        QProcessEnvironment environment = m_program->environment();
        environment.insert(QStringLiteral("HOME"), m_home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
        environment.remove(QStringLiteral("TMPDIR"));
        if (runtime.isEmpty())
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    /// Starts the program as the user; kept until the test ends.
    QProcess *start(const QProcessEnvironment &environment, const QStringList &arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral("setpriv"),
                       QStringList { QStringLiteral("--reuid=%1").arg(kUser),
                                     QStringLiteral("--regid=%1").arg(kUserGroup),
                                     QStringLiteral("--clear-groups"), m_program->program() }
                           + arguments);
        process->waitForStarted(10000);
        m_starts.push_back(std::move(process));
        return m_starts.back().get();
    }

    /// A second start: it must end soon, having brought the running window to the front.
    void verifySecondStartShowsTheFirst(const QProcessEnvironment &environment, QProcess *first)
    {
        QProcess *second = start(environment);
        const bool ended = second->waitForFinished(60000);
        const QString said = describe(*second);
        QVERIFY2(ended, qPrintable(said));
        QCOMPARE(second->exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("its window is brought to the front")), qPrintable(said));
        QVERIFY2(first->state() == QProcess::Running, qPrintable(describe(*first)));
    }

    /// Waits until the user's first start listens in @p folder, its private folder (a socket file
    /// a killed run left behind refuses connections).
    void waitUntilListening(QProcess *first, const QString &folder)
    {
        const QString socket = QDir(folder).filePath(QString::fromLatin1(kServer));
        const auto listening = [&] {
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.state() == QLocalSocket::ConnectedState;
        };
        QVERIFY2(waitUntil([&] { return listening() || first->state() != QProcess::Running; }, 60000)
                     && first->state() == QProcess::Running,
                 qPrintable(describe(*first)));
    }

    void endFirst(QProcess *first)
    {
        first->terminate();
        QVERIFY(first->waitForFinished(60000));
        QCOMPARE(first->exitCode(), 0);
    }

    void plantSemaphore(const QString &runtimeFolder, int value)
    {
        const QString key = formerKey("ZELK_QT_HW_RAID_MAN_INSTANCE", runtimeFolder);
        QVERIFY(asOther([&] {
            m_semaphores.push_back(std::make_unique<QSystemSemaphore>(key, value, QSystemSemaphore::Create));
        }));
        QCOMPARE(m_semaphores.back()->error(), QSystemSemaphore::NoError);
        QVERIFY(openToAll(qtKeyFile("qipc_systemsem_", key), true));
    }

    void plantSegment(const QString &runtimeFolder)
    {
        plantSemaphore(runtimeFolder, 1);
        const QString key = formerKey("ZELK_QT_HW_RAID_MAN_INSTANCE_2", runtimeFolder);
        bool created = false;
        QVERIFY(asOther([&] {
            m_segments.push_back(std::make_unique<QSharedMemory>(key));
            created
                = m_segments.back()->create(1) && m_segments.back()->lock() && m_segments.back()->unlock();
        }));
        QVERIFY2(created, qPrintable(m_segments.back()->errorString()));
        QVERIFY(openToAll(qtKeyFile("qipc_sharedmemory_", key), false));
        QVERIFY(openToAll(qtKeyFile("qipc_systemsem_", key), true)); // the segment's own lock
    }

    /// A socket of the other user's, listening for anyone at @p path.
    void plantSocket(const QString &path)
    {
        auto server = std::make_unique<QLocalServer>();
        server->setSocketOptions(QLocalServer::WorldAccessOption);
        bool listening = false;
        QVERIFY(asOther([&] { listening = server->listen(path); }));
        QVERIFY2(listening, qPrintable(path + QStringLiteral(": ") + server->errorString()));
        m_sockets.push_back(std::move(server));
    }

    /// A lock file of the other user's at @p path, open to all and held.
    void plantHeldLock(const QString &path)
    {
        int fd = -1;
        QVERIFY(asOther([&] { fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0666); }));
        QVERIFY(fd >= 0);
        m_heldFiles.push_back(fd);
        QCOMPARE(::fchmod(fd, 0666), 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to act as two users");
        if (!QFileInfo::exists(binaryDir() + QStringLiteral("/halvdesk")))
            QSKIP("halvdesk is not built");
        QProcess probe;
        probe.start(QStringLiteral("setpriv"), { QStringLiteral("--version") });
        if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
            QSKIP("setpriv is not available");
        m_program = std::make_unique<ProgramCopy>(QStringLiteral("halvdesk"));
        QVERIFY2(m_program->isValid(), qPrintable(m_program->error()));
    }

    void init()
    {
        m_base
            = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("halvdesk-users-XXXXXX")));
        QVERIFY(m_base->isValid());
        QVERIFY(setOwnerAndMode(m_base->path(), 0, 0, 0711));
        m_home = m_base->filePath(QStringLiteral("home"));
        m_runtime = m_base->filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(m_home) && QDir().mkpath(m_runtime));
        QVERIFY(setOwnerAndMode(m_home, kUser, kUserGroup, 0700));
        QVERIFY(setOwnerAndMode(m_runtime, kUser, kUserGroup, 0700));
    }

    void cleanup()
    {
        for (auto &process : m_starts) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(10000);
            }
        }
        m_starts.clear();
        m_sockets.clear();
        for (const int fd : m_heldFiles)
            ::close(fd);
        m_heldFiles.clear();
        m_segments.clear();
        m_semaphores.clear();
        m_base.reset();
    }

    void plantedThingsChangeNothing_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("semaphore at 0, runtime folder") << "semaphore" << true;
        QTest::newRow("semaphore at 0, no runtime folder") << "semaphore" << false;
        QTest::newRow("shared memory, no runtime folder") << "segment" << false;
        QTest::newRow("sockets in the temporary folder") << "sockets" << false;
        QTest::newRow("runtime folder of the other user") << "other's runtime" << false;
    }

    void plantedThingsChangeNothing()
    {
        QFETCH(QString, planted);
        QFETCH(bool, runtimeFolder);
        QString runtime = runtimeFolder ? m_runtime : QString();
        // Where the user's start looked before: the runtime folder, else the temporary folder.
        const QString looked = runtimeFolder ? m_runtime : QDir::tempPath();
        if (planted == QLatin1String("semaphore")) {
            plantSemaphore(looked, 0);
        } else if (planted == QLatin1String("segment")) {
            plantSegment(looked);
        } else if (planted == QLatin1String("sockets")) {
            plantSocket(
                QDir::temp().filePath(QStringLiteral("%1_%2").arg(QLatin1String(kServer)).arg(kUser)));
            plantSocket(QDir::temp().filePath(QString::fromLatin1(kServer)));
        } else {
            // The environment names a folder of the other user's (carried over by su, say), sticky
            // and open to all, with a socket and a held lock under the names the user's start uses.
            runtime = m_base->filePath(QStringLiteral("other-run"));
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(setOwnerAndMode(runtime, kOther, kOtherGroup, 01777));
            plantSocket(QDir(runtime).filePath(QString::fromLatin1(kServer)));
            plantSocket(
                QDir(runtime).filePath(QStringLiteral("%1_%2").arg(QLatin1String(kServer)).arg(kUser)));
            plantHeldLock(QDir(runtime).filePath(QStringLiteral("ZELK_QT_HW_RAID_MAN_INSTANCE")));
        }
        const QProcessEnvironment environment = userEnvironment(runtime);
        const QString privateFolder = runtimeFolder ? m_runtime : m_home + QStringLiteral("/.cache/Zelk/run");

        QProcess *first = start(environment, { QStringLiteral("-h") });
        waitUntilListening(first, privateFolder);
        if (QTest::currentTestFailed())
            return;
        verifySecondStartShowsTheFirst(environment, first);
        if (QTest::currentTestFailed())
            return;
        // No request of the user's went to the other user's sockets.
        for (const auto &socket : m_sockets) {
            bool timedOut = false;
            QVERIFY2(!socket->waitForNewConnection(200, &timedOut) && timedOut,
                     qPrintable(socket->serverName()));
        }
        endFirst(first);
    }

    // A run killed outright leaves its lock file and socket behind; they block nothing.
    void killedRunDoesNotBlock()
    {
        const QProcessEnvironment environment = userEnvironment(m_runtime);
        QProcess *killed = start(environment, { QStringLiteral("-h") });
        waitUntilListening(killed, m_runtime);
        if (QTest::currentTestFailed())
            return;
        // setpriv runs the program in its own process.
        QCOMPARE(::kill(pid_t(killed->processId()), SIGKILL), 0);
        QVERIFY(killed->waitForFinished(10000));
        QVERIFY(QFileInfo::exists(QDir(m_runtime).filePath(QString::fromLatin1(kServer))));

        QProcess *first = start(environment, { QStringLiteral("-h") });
        waitUntilListening(first, m_runtime);
        if (QTest::currentTestFailed())
            return;
        verifySecondStartShowsTheFirst(environment, first);
        if (QTest::currentTestFailed())
            return;
        endFirst(first);
    }
};

HALVDESK_TEST_MAIN(TestShellInstanceUsers)
#include "tst_shell_instance_users.moc"
