// The event log survives its writer being killed at any moment: the file stays sound
// and every event the writer saw committed is there after reopening.
#include "EventLogFixture.h"
#include "EventStore.h"
#include "Seed.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

/// The writer is this program run again with these set: a forked copy of the test, whose other
/// threads may hold the allocator's locks at the fork, must not allocate (it deadlocked under load),
/// so the child only execs.
constexpr char WriterPathVariable[] = "HALVDESK_DURABILITY_WRITER";
constexpr int WriterFd = 100;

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

} // namespace

class TestEventLogDurability : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNoCommittedEvent()
    {
#if defined(__SANITIZE_THREAD__)
        // The writer is forked from this multi-threaded process and starts threads of its
        // own, which ThreadSanitizer cannot follow.
        QSKIP("ThreadSanitizer does not follow threads started after fork");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("EventLog.db"));
        QRandomGenerator random(halvdesk::test::testSeed());

        // Everything the child needs is made before the fork: between fork and exec it only execs.
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray variable = QByteArray(WriterPathVariable) + '=' + QFile::encodeName(path);
        QVector<char *> environment;
        environment << const_cast<char *>(variable.constData());
        for (char **entry = environ; *entry; ++entry)
            environment << *entry;
        environment << nullptr;
        char *const arguments[] = { const_cast<char *>(program.constData()), nullptr };

        QSet<qint64> committed;
        QElapsedTimer total;
        total.start();
        for (int round = 0; round < Rounds; ++round) {
            int fds[2];
            QVERIFY(::pipe2(fds, O_CLOEXEC) == 0);
            const pid_t writer = ::fork();
            QVERIFY(writer >= 0);
            if (writer == 0) {
                // dup2 leaves the copy open across the exec.
                if (::dup2(fds[1], WriterFd) < 0)
                    _exit(5);
                ::execve(arguments[0], arguments, environment.data());
                _exit(6);
            }
            ::close(fds[1]);

            // Kill after a random number of commits plus a random fraction of the next one,
            // so the kill lands anywhere in an insert, its trim or a checkpoint.
            QVector<qint64> ids;
            QByteArray pending;
            readIds(fds[0], ids, pending, 1, FirstCommitBudgetMs);
            readIds(fds[0], ids, pending, static_cast<int>(random.bounded(1, 300)), RoundBudgetMs);
            ::usleep(random.bounded(0, 3000));
            ::kill(writer, SIGKILL);
            int status = 0;
            while (::waitpid(writer, &status, 0) < 0 && errno == EINTR) { }
            readIds(fds[0], ids, pending, INT_MAX, RoundBudgetMs); // what it reported before dying
            ::close(fds[0]);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("writer ended by itself, status %1").arg(status)));
            QVERIFY2(!ids.isEmpty(), "the writer committed nothing");
            for (qint64 id : qAsConst(ids))
                committed.insert(id);

            // A fresh connection sees a sound file holding every reported event.
            {
                RawConnection check(path);
                QCOMPARE(check.scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
                QSet<qint64> stored;
                sqlite3_stmt *statement = nullptr;
                QCOMPARE(sqlite3_prepare_v2(check.handle(), "SELECT File_ID FROM LogEventInfo", -1,
                                            &statement, nullptr),
                         SQLITE_OK);
                while (sqlite3_step(statement) == SQLITE_ROW)
                    stored.insert(sqlite3_column_int64(statement, 0));
                sqlite3_finalize(statement);
                for (qint64 id : qAsConst(committed))
                    QVERIFY2(stored.contains(id),
                             qPrintable(
                                 QStringLiteral("round %1: committed event %2 is lost").arg(round).arg(id)));
            }
            // And the program's own store opens it again.
            EventStore reopened;
            QVERIFY(reopened.open(path));
            QVERIFY(reopened.count() >= static_cast<unsigned int>(committed.size()));
        }
        qInfo("%d rounds, %d committed events, %lld ms", Rounds, int(committed.size()), total.elapsed());
    }
};

// As HALVDESK_TEST_MAIN, but the writer's process (this program run again) writes instead.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(WriterPathVariable))
        runWriter(qEnvironmentVariable(WriterPathVariable), WriterFd);
    halvdesk::test::IsolatedEnvironment environment;
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestEventLogDurability test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_eventlogdurability.moc"
