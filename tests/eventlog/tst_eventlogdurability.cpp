// The event log survives its writer being killed at any moment: the file stays sound
// and every event the writer saw committed is there after reopening, also when another
// program read the log in between.
#include "EventLogFixture.h"
#include "EventStore.h"
#include "OpenFiles.h"
#include "Sanitizers.h"
#include "Seed.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eventlogtest;

namespace {

constexpr int Rounds = 20;
constexpr qint64 RoundBudgetMs = 2500; ///< a round's writer is killed by then at the latest
/// The writer's start (a sanitized process starting and opening the store) on a loaded machine.
constexpr qint64 FirstCommitBudgetMs = 30000;

/// Writes events through the store as fast as it can, reporting each committed row id
/// on @p fd; never returns.
[[noreturn]] void runWriter(const QString &path, int fd)
{
    EventStore store;
    if (!store.open(path))
        _exit(2);
    for (int code = 1;; code = code % 118 + 1) {
        const qint64 id = store.writeEvent(makeEvent(code, code % 3));
        if (id < 0)
            _exit(3);
        if (::write(fd, &id, sizeof id) != static_cast<ssize_t>(sizeof id))
            _exit(4);
    }
}

/// Writes one event through the store for each byte that arrives on @p commands, reporting its row
/// id (-1: not stored) on @p fd; ends when @p commands closes.
[[noreturn]] void runStepWriter(const QString &path, int fd, int commands)
{
    EventStore store;
    if (!store.open(path))
        _exit(2);
    char command = 0;
    for (int code = 1; ::read(commands, &command, 1) == 1; code = code % 118 + 1) {
        const qint64 id = store.writeEvent(makeEvent(code, code % 3));
        if (::write(fd, &id, sizeof id) != static_cast<ssize_t>(sizeof id))
            _exit(4);
    }
    _exit(0);
}

/// A writer is this program run again with one of these set to the log's path.
constexpr char WriterPathVariable[] = "HALVDESK_DURABILITY_WRITER";
constexpr char StepWriterPathVariable[] = "HALVDESK_DURABILITY_STEP_WRITER";
constexpr int WriterFd = 100; ///< the ids it reports
constexpr int CommandFd = 101; ///< a step writer's commands

/// A writer's process, killed when it is still running at the end.
struct Writer
{
    pid_t pid = -1;
    int ids = -1;
    int commands = -1;

    /// Starts the writer that @p variable names on @p path.
    bool start(const char *variable, const QString &path)
    {
        // A forked copy of the test, whose other threads may hold the allocator's locks at the fork,
        // must not allocate (it deadlocked under load): everything the child needs is made before the
        // fork, and between fork and exec it only execs.
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray setting = QByteArray(variable) + '=' + QFile::encodeName(path);
        QVector<char *> environment;
        environment << const_cast<char *>(setting.constData());
        for (char **entry = environ; *entry; ++entry)
            environment << *entry;
        environment << nullptr;
        char *const arguments[] = { const_cast<char *>(program.constData()), nullptr };
        int idPipe[2];
        int commandPipe[2];
        if (::pipe2(idPipe, O_CLOEXEC) != 0)
            return false;
        if (::pipe2(commandPipe, O_CLOEXEC) != 0) {
            ::close(idPipe[0]);
            ::close(idPipe[1]);
            return false;
        }
        pid = ::fork();
        if (pid == 0) {
            // dup2 leaves the copies open across the exec.
            if (::dup2(idPipe[1], WriterFd) < 0 || ::dup2(commandPipe[0], CommandFd) < 0)
                _exit(5);
            ::execve(arguments[0], arguments, environment.data());
            _exit(6);
        }
        ::close(idPipe[1]);
        ::close(commandPipe[0]);
        ids = idPipe[0];
        commands = commandPipe[1];
        return pid > 0;
    }

    /// Kills it as a crash or a power cut would; true when that signal is what ended it.
    bool kill()
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    ~Writer()
    {
        if (pid > 0)
            kill();
        if (ids >= 0)
            ::close(ids);
        if (commands >= 0)
            ::close(commands);
    }
};

/// Reads whole ids from @p fd into @p ids until EOF, @p wanted ids or @p timeoutMs.
void readIds(int fd, QVector<qint64> &ids, QByteArray &pending, int wanted, qint64 timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (ids.size() < wanted && timer.elapsed() < timeoutMs) {
        pollfd p { fd, POLLIN, 0 };
        const int ready = ::poll(&p, 1, static_cast<int>(qMax<qint64>(1, timeoutMs - timer.elapsed())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // writer gone
        pending.append(buffer, static_cast<int>(n));
        while (pending.size() >= static_cast<int>(sizeof(qint64))) {
            qint64 id;
            memcpy(&id, pending.constData(), sizeof id);
            ids.append(id);
            pending.remove(0, sizeof id);
        }
    }
}

/// The row ids a fresh connection finds in the log at @p path, which must be sound.
QSet<qint64> storedIds(const QString &path)
{
    RawConnection check(path);
    QSet<qint64> stored;
    if (check.scalar(QStringLiteral("PRAGMA integrity_check")) != QLatin1String("ok")) {
        qWarning("%s is not sound", qPrintable(path));
        return stored;
    }
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(check.handle(), "SELECT File_ID FROM LogEventInfo", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        stored.insert(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return stored;
}

} // namespace

class TestEventLogDurability : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath(QStringLiteral("EventLog.db")); }

private slots:
    void init()
    {
#if defined(HALVDESK_UNDER_TSAN)
        // The writer is forked from this multi-threaded process and starts threads of its
        // own, which ThreadSanitizer cannot follow.
        QSKIP("ThreadSanitizer does not follow threads started after fork");
#endif
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void killedWriterLosesNoCommittedEvent()
    {
        QRandomGenerator random(halvdesk::test::testSeed());

        QSet<qint64> committed;
        QElapsedTimer total;
        total.start();
        for (int round = 0; round < Rounds; ++round) {
            Writer writer;
            QVERIFY(writer.start(WriterPathVariable, path()));

            // Kill after a random number of commits plus a random fraction of the next one,
            // so the kill lands anywhere in an insert, its trim or a checkpoint.
            QVector<qint64> ids;
            QByteArray pending;
            readIds(writer.ids, ids, pending, 1, FirstCommitBudgetMs);
            readIds(writer.ids, ids, pending, static_cast<int>(random.bounded(1, 300)), RoundBudgetMs);
            ::usleep(random.bounded(0, 3000));
            const bool killed = writer.kill();
            readIds(writer.ids, ids, pending, INT_MAX, RoundBudgetMs); // what it reported before dying
            QVERIFY2(killed, "the writer ended by itself");
            QVERIFY2(!ids.isEmpty(), "the writer committed nothing");
            for (qint64 id : qAsConst(ids))
                committed.insert(id);

            // A fresh connection sees a sound file holding every reported event.
            const QSet<qint64> stored = storedIds(path());
            for (qint64 id : qAsConst(committed))
                QVERIFY2(
                    stored.contains(id),
                    qPrintable(QStringLiteral("round %1: committed event %2 is lost").arg(round).arg(id)));
            // And the program's own store opens it again.
            EventStore reopened;
            QVERIFY(reopened.open(path()));
            QVERIFY(reopened.count() >= static_cast<unsigned int>(committed.size()));
        }
        qInfo("%d rounds, %d committed events, %lld ms", Rounds, int(committed.size()), total.elapsed());
    }

    // Another program (a backup, a support tool, the sqlite3 command) reads the log between two events of
    // a writer that is then killed: the writer's journal is still the file's, so both events are in it.
    void logSurvivesAReader()
    {
        Writer writer;
        QVERIFY(writer.start(StepWriterPathVariable, path()));
        QVector<qint64> ids;
        QByteArray pending;
        const auto writeOne = [&] {
            const int wanted = ids.size() + 1;
            if (::write(writer.commands, "w", 1) != 1)
                return false;
            readIds(writer.ids, ids, pending, wanted, FirstCommitBudgetMs);
            return ids.size() == wanted && ids.last() > 0;
        };

        QVERIFY(writeOne());
        {
            RawConnection reader(path());
            QCOMPARE(reader.scalar(QStringLiteral("SELECT Count(*) FROM LogEventInfo")), QStringLiteral("1"));
        }
        QVERIFY(writeOne());
        QCOMPARE(halvdesk::test::deletedFilesOpenIn(writer.pid, path()), QStringList());
        QVERIFY(QFileInfo::exists(path() + QLatin1String("-wal")));

        QVERIFY(writer.kill());
        const QSet<qint64> stored = storedIds(path());
        for (qint64 id : qAsConst(ids))
            QVERIFY2(stored.contains(id), qPrintable(QStringLiteral("event %1 is lost").arg(id)));
    }
};

// As HALVDESK_TEST_MAIN, but a writer's process (this program run again) writes instead.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(WriterPathVariable))
        runWriter(qEnvironmentVariable(WriterPathVariable), WriterFd);
    if (qEnvironmentVariableIsSet(StepWriterPathVariable))
        runStepWriter(qEnvironmentVariable(StepWriterPathVariable), WriterFd, CommandFd);
    halvdesk::test::IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestEventLogDurability test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_eventlogdurability.moc"
