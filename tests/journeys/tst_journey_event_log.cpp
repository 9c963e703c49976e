// The event log of a window that is killed (a crash, a power cut, the desktop ended at log-out) holds every
// event the window showed, whatever other programs did with the log meanwhile: read it, as a backup or the
// sqlite3 command does, or overwrite it; and a disk that took no writes for a while costs none of them,
// whatever box stands open. The window runs in a process of its own, this program run again, so that it can
// really be killed and what survives is what was on disk.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "EnclosureRequests.h"
#include "EventStore.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "OpenFiles.h"
#include "TestChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 120000;
/// Set in the window's process, which runs the window (WindowSide) instead of the tests.
constexpr char kWindowVariable[] = "HALVDESK_JOURNEY_EVENT_LOG_WINDOW";
/// Set (to a tmpfs size) where the window's data folder is a small disk of its own, in a mount namespace of
/// the window's process.
constexpr char kSmallDiskVariable[] = "HALVDESK_JOURNEY_EVENT_LOG_SMALL_DISK";
/// Set where the window's first box stays open (as a user away from the desk leaves it) until "ok".
constexpr char kHoldFirstBoxVariable[] = "HALVDESK_JOURNEY_EVENT_LOG_HOLD_FIRST_BOX";
/// The bays of the window's enclosure that hold disks.
const QStringList kBays { QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                          QStringLiteral("8") };

/// Four free disks; where the window's first box is held, eight disks in two RAID groups (a group's events
/// ask the enclosure as they are written: a box may open in that request's wait).
EnclosureSimulation::SimConfig enclosureConfig()
{
    if (!qEnvironmentVariableIsSet(kHoldFirstBoxVariable))
        return LoopbackController::freeHdds(4);
    EnclosureSimulation::SimConfig config;
    config.media = QStringLiteral("HDD");
    config.groups = 2;
    return config;
}

/// The window's data folder on a tmpfs of @p size of its own, seen by this process alone; false where the
/// process may not mount one (not root). Before any thread starts: a mount namespace is a thread's own.
bool mountSmallDisk(const QByteArray &size)
{
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QByteArray options = "size=" + size;
    return QDir().mkpath(QFile::decodeName(data)) && ::unshare(CLONE_NEWNS) == 0
        && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tmpfs", data.constData(), "tmpfs", 0, options.constData()) == 0;
}

/**
 * The window's side: the real window on an enclosure with four disks, its boxes answered and recorded. It
 * says "ready PATH" (its event log) once it shows the enclosure, then takes one command a line:
 * "insert SLOT" or "pull SLOT" tells the enclosure and answers "logged CODE" once the window logged the
 * disk's arrival or departure; "tell WORD..." tells the enclosure and answers "told" at once; "boxes TEXT"
 * answers "boxes N" once at least one box said TEXT, N of them; "handled" answers "handled N", the disks gone
 * that the window had logged or held when its first box after the start opened; "fill" and "free" fill its
 * data disk and free it again; "gone N" answers once N disks gone are in the log: "gone DISKS BOX TIMES" (the
 * rows as JourneyApp::loggedDisksGone() gives them; whether the first box is still open; whether each row is
 * at the time it was seen, in order, before the disk was freed); "ok" answers the box held open.
 */
class WindowSide : public QObject
{
public:
    WindowSide()
    {
        if (!QTest::qWaitFor([this] { return m_app.showsDashboard(); }, kLongMs))
            qFatal("the window did not show the enclosure");
        // The first box from now on, where the test asks it: boxes of the start (the region) are answered.
        if (qEnvironmentVariableIsSet(kHoldFirstBoxVariable))
            m_boxes.holdNextOpen([this] { whileFirstBoxOpen(); });
        say(QStringLiteral("ready ") + m_app.window()->eventStore().path());
        connect(&m_commands, &QSocketNotifier::activated, this, &WindowSide::readCommands);
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &WindowSide::poll);
    }

private:
    void say(const QString &line)
    {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
            qFatal("the test is gone");
    }

    void readCommands()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            qFatal("the test is gone");
        m_pending.append(buffer, int(n));
        // Each command waits in an event loop of its own, or is answered from a timer (answerWhen()): the
        // next is read once it is answered.
        m_commands.setEnabled(false);
        for (int end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QStringList words = QString::fromUtf8(m_pending.left(end)).split(QLatin1Char(' '));
            m_pending.remove(0, end + 1);
            run(words);
        }
        m_commands.setEnabled(true);
    }

    void run(const QStringList &words)
    {
        const QString &word = words.value(0);
        if (word == QLatin1String("tell")) {
            m_toldAt = QDateTime::currentDateTimeUtc();
            say(tell(m_enclosure, { words.mid(1) }) ? QStringLiteral("told") : QStringLiteral("not told"));
            return;
        }
        if (word == QLatin1String("handled")) {
            answerWhen([this] { return m_handledAtFirstBox >= 0; },
                       [this] { return QStringLiteral("handled %1").arg(m_handledAtFirstBox); });
            return;
        }
        if (word == QLatin1String("fill") || word == QLatin1String("free")) {
            say(word == QLatin1String("fill") ? fill() : free());
            return;
        }
        if (word == QLatin1String("gone")) {
            const int count = words.value(1).toInt();
            answerWhen([this, count] { return m_app.loggedCodes().size() >= count; },
                       [this] { return goneRows(); });
            return;
        }
        if (word == QLatin1String("ok")) {
            m_answerFirstBox = true;
            say(QStringLiteral("ok"));
            return;
        }
        if (word == QLatin1String("boxes")) {
            const QString text = words.mid(1).join(QLatin1Char(' '));
            answerWhen([this, text] { return !m_boxes.saying(text).isEmpty(); },
                       [this, text] { return QStringLiteral("boxes %1").arg(m_boxes.saying(text).size()); });
            return;
        }
        if (word == QLatin1String("quit")) {
            // As the user quits: the window's close, which ends the program where no tray keeps it.
            m_app.window()->close();
            return;
        }
        const int code = word == QLatin1String("insert") ? 27 : 28;
        const int before = m_app.loggedCodes().count(code);
        EventStore &store = m_app.window()->eventStore();
        const int heldBefore = store.heldEvents();
        QStringList told { word, words.value(1) };
        if (code == 27)
            told << QStringLiteral("1000");
        const bool sent = tell(m_enclosure, { told });
        // Logged, or held while another program holds the log.
        if (sent && QTest::qWaitFor([&] { return m_app.loggedCodes().count(code) > before; }, 0))
            say(QStringLiteral("logged %1").arg(code));
        else if (sent
                 && QTest::qWaitFor(
                     [&] {
                         return m_app.loggedCodes().count(code) > before || store.heldEvents() > heldBefore;
                     },
                     kLongMs))
            say(QStringLiteral("%1 %2")
                    .arg(store.heldEvents() > heldBefore ? QStringLiteral("held") : QStringLiteral("logged"))
                    .arg(code));
        else
            say(QStringLiteral("not logged"));
    }

    /// Says @p answer once @p ready holds (or after kLongMs), from whichever event loop runs then: a box held
    /// open runs one, which a command's own loop below it would keep from ending.
    void answerWhen(std::function<bool()> ready, std::function<QString()> answer)
    {
        m_ready = std::move(ready);
        m_answer = std::move(answer);
        m_asked.start();
        m_poll.start();
    }
    void poll()
    {
        if (!m_ready || !(m_ready() || m_asked.hasExpired(kLongMs)))
            return;
        m_poll.stop();
        m_ready = {};
        say(std::exchange(m_answer, {})());
    }

    /// The rows of the log as JourneyApp::loggedDisksGone() gives them, whether the box is still held open,
    /// and whether each row is at the time it was seen, in order, and none after the disk was freed.
    QString goneRows() const
    {
        bool inTime = true;
        QDateTime before = m_toldAt.addSecs(-1);
        for (const _EVENTLOG_DATA &row : m_app.loggedRows()) {
            // Stored to the second.
            inTime = inTime && row.DateTime.toSecsSinceEpoch() >= before.toSecsSinceEpoch()
                && row.DateTime.toSecsSinceEpoch() <= m_freedAt.toSecsSinceEpoch();
            before = row.DateTime;
        }
        return QStringLiteral("gone %1 %2 %3")
            .arg(m_app.loggedDisksGone().join(QLatin1Char(',')),
                 m_firstBoxOpen ? QStringLiteral("open") : QStringLiteral("closed"),
                 inTime ? QStringLiteral("in-time") : QStringLiteral("late"));
    }

    /// A file that takes the data disk's every free byte; the log's write-ahead file emptied first, so that
    /// the next event needs room the disk no longer has.
    QString fill()
    {
        sqlite3 *log = m_app.window()->eventStore().connection();
        if (!log
            || sqlite3_wal_checkpoint_v2(log, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr)
                != SQLITE_OK)
            return QStringLiteral("not filled");
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return QStringLiteral("not filled");
        const QByteArray bytes(1 << 16, 'f');
        for (qint64 piece = bytes.size(); piece > 0; piece /= 2) {
            while (filler.write(bytes.constData(), piece) == piece) { }
        }
        return QStringLiteral("filled");
    }
    QString free()
    {
        m_freedAt = QDateTime::currentDateTimeUtc();
        return QFile::remove(fillerPath()) ? QStringLiteral("freed") : QStringLiteral("not freed");
    }
    QString fillerPath() const
    {
        return QFileInfo(m_app.window()->eventStore().path()).dir().filePath(QStringLiteral("filler"));
    }

    /// The first box after the start, held open until "ok"; what it found handled is noted.
    void whileFirstBoxOpen()
    {
        m_handledAtFirstBox = m_app.loggedCodes().size() + m_app.window()->eventStore().heldEvents();
        m_firstBoxOpen = true;
        if (!QTest::qWaitFor([this] { return m_answerFirstBox; }, 10 * kLongMs))
            qWarning("the box held open was never answered");
        m_firstBoxOpen = false;
    }

    LoopbackController m_enclosure { enclosureConfig() };
    JourneyApp m_app { JourneyApp::controllerOptions(m_enclosure) };
    BoxRecorder m_boxes { m_app };
    QSocketNotifier m_commands { STDIN_FILENO, QSocketNotifier::Read };
    QByteArray m_pending;
    QTimer m_poll;
    QElapsedTimer m_asked;
    std::function<bool()> m_ready;
    std::function<QString()> m_answer;
    int m_handledAtFirstBox = -1;
    bool m_firstBoxOpen = false;
    bool m_answerFirstBox = false;
    QDateTime m_toldAt = QDateTime::currentDateTimeUtc();
    QDateTime m_freedAt = QDateTime::currentDateTimeUtc().addYears(1);
};

/// The test's side of the window's process.
class Window
{
public:
    /// How the window's process runs: with a small data disk of its own, its first box held open.
    struct Options
    {
        bool smallDisk;
        bool holdFirstBox;
    };

    bool start(const Options &options = { false, false })
    {
        // Data and settings of its own: a fresh event log, whatever the test's earlier windows wrote.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folders.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folders.filePath(QStringLiteral("config")));
        environment.insert(QLatin1String(kWindowVariable), QStringLiteral("1"));
        environment.remove(QLatin1String(kSmallDiskVariable));
        environment.remove(QLatin1String(kHoldFirstBoxVariable));
        if (options.smallDisk) {
            environment.insert(QLatin1String(kSmallDiskVariable), QStringLiteral("4m"));
            // Only the event log on the disk: the program's own log would fill it, and tell it, first.
            QSettings(m_folders.filePath(QStringLiteral("config/Zelk/Zelk Halvenor.conf")),
                      QSettings::IniFormat)
                .setValue(QStringLiteral("SaveLog"), false);
        }
        if (options.holdFirstBox)
            environment.insert(QLatin1String(kHoldFirstBoxVariable), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!m_process.waitForStarted(kLongMs))
            return false;
        const QString ready = line();
        m_noSmallDisk = ready == QLatin1String("no small disk");
        m_logPath = ready.mid(int(qstrlen("ready ")));
        return ready.startsWith(QLatin1String("ready ")) && !m_logPath.isEmpty();
    }
    /// The process could not have a small disk of its own (not root).
    bool noSmallDisk() const { return m_noSmallDisk; }
    /// Sends @p command and returns its answer.
    QString ask(const QString &command)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        return line();
    }
    /// Kills it as a crash does: nothing it held in memory reaches the disk.
    bool kill()
    {
        m_process.kill();
        return m_process.waitForFinished(kLongMs) && m_process.exitStatus() == QProcess::CrashExit;
    }
    /// Quits it as the user does; true once it ended by itself.
    bool quit()
    {
        m_process.write("quit\n");
        return m_process.waitForFinished(kLongMs) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }
    QString logPath() const { return m_logPath; }
    /// The log's own files the window holds open although they were deleted.
    QStringList deletedLogFilesOpen() const { return deletedFilesOpenIn(m_process.processId(), m_logPath); }

private:
    QString line()
    {
        while (!m_process.canReadLine()) {
            if (m_process.state() != QProcess::Running || !m_process.waitForReadyRead(kLongMs))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QTemporaryDir m_folders;
    TestChildProcess m_process;
    QString m_logPath;
    bool m_noSmallDisk = false;
};

/// The first column of @p sql's first row in the log at @p path, read by this process as another program
/// would (a connection of its own, closed at once); a null string when there is none.
QString readLog(const QString &path, const char *sql)
{
    sqlite3 *connection = nullptr;
    QString value;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection, SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return value;
}

using HeldLog = std::unique_ptr<sqlite3, int (*)(sqlite3 *)>;

/// Another program's connection to the log at @p path, holding its write lock; null when it cannot.
HeldLog holdLog(const QString &path)
{
    sqlite3 *other = nullptr;
    const bool held
        = sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK
        && sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    HeldLog connection(other, sqlite3_close);
    return held ? std::move(connection) : HeldLog(nullptr, sqlite3_close);
}

/// The event codes in the log at @p path, oldest first, as "27,28".
QString loggedCodes(const QString &path)
{
    return readLog(path, "SELECT group_concat(MsgID) FROM (SELECT MsgID FROM LogEventInfo ORDER BY File_ID)");
}

/// The time of the one row of @p code in the log at @p path, as stored (UTC).
QDateTime loggedTime(const QString &path, int code)
{
    const QByteArray sql
        = QStringLiteral("SELECT DateTime FROM LogEventInfo WHERE MsgID = %1").arg(code).toUtf8();
    QDateTime time
        = QDateTime::fromString(readLog(path, sql.constData()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

} // namespace

class TestJourneyEventLog : public QObject
{
    Q_OBJECT

private slots:
    // A disk comes; another program reads the log; the disk goes; the window is killed. Both events are in
    // the file: the reader left the window's journal (its newest events) where it was.
    void logSurvivesAReader()
    {
        Window window;
        QVERIFY(window.start());
        QCOMPARE(window.ask(QStringLiteral("insert 8")), QStringLiteral("logged 27"));
        QCOMPARE(readLog(window.logPath(), "SELECT Count(*) FROM LogEventInfo"), QStringLiteral("1"));
        QCOMPARE(window.ask(QStringLiteral("pull 8")), QStringLiteral("logged 28"));
        QCOMPARE(window.deletedLogFilesOpen(), QStringList());
        QVERIFY(QFileInfo::exists(window.logPath() + QLatin1String("-wal")));

        QVERIFY(window.kill());
        QCOMPARE(loggedCodes(window.logPath()), QStringLiteral("27,28"));
    }

    void heldEventsOutliveTheWindow_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("killed") << true;
        QTest::newRow("quit") << false;
    }

    // Another program holds the log's write lock; a disk comes and goes; the window says once what holds the
    // log, and is killed (or quits). The lock goes and the window starts again: both events are in the log,
    // once, each at the time it happened.
    void heldEventsOutliveTheWindow()
    {
        QFETCH(bool, killed);
        Window window;
        QVERIFY(window.start());
        const HeldLog other = holdLog(window.logPath());
        QVERIFY(other);
        const QDateTime from = QDateTime::currentDateTimeUtc().addSecs(-1);
        QCOMPARE(window.ask(QStringLiteral("insert 8")), QStringLiteral("held 27"));
        QCOMPARE(window.ask(QStringLiteral("pull 8")), QStringLiteral("held 28"));
        QCOMPARE(window.ask(QStringLiteral("boxes Another program is using the event log")),
                 QStringLiteral("boxes 1"));
        const QDateTime to = QDateTime::currentDateTimeUtc().addSecs(1);
        QVERIFY(killed ? window.kill() : window.quit());
        QCOMPARE(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(loggedCodes(window.logPath()), QString());

        QVERIFY(window.start());
        QCOMPARE(loggedCodes(window.logPath()), QStringLiteral("27,28"));
        const QDateTime inserted = loggedTime(window.logPath(), 27);
        const QDateTime pulled = loggedTime(window.logPath(), 28);
        QVERIFY2(from <= inserted && inserted <= pulled && pulled <= to,
                 qPrintable(QStringLiteral("%1 %2").arg(inserted.toString(Qt::ISODate),
                                                        pulled.toString(Qt::ISODate))));
        QVERIFY(window.kill());
        QCOMPARE(loggedCodes(window.logPath()), QStringLiteral("27,28"));
    }

    // The data disk is full; the four disks of a group leave at once, told by one report (the group failed,
    // the other three gone); the first box stays open, unanswered. Every event was handled before it opened,
    // and once the disk has room again each is written, at the time it was seen and in order, while the box
    // still stands.
    void eventsOfAFullDiskAreWrittenWhileTheBoxStands()
    {
        Window window;
        if (!window.start({ true, true }) && window.noSmallDisk())
            QSKIP("a disk of the window's own needs a mount namespace (root)");
        QVERIFY(!window.logPath().isEmpty());
        QCOMPARE(window.ask(QStringLiteral("fill")), QStringLiteral("filled"));
        QCOMPARE(window.ask(QStringLiteral("tell pull ") + kBays.join(QLatin1Char(' '))),
                 QStringLiteral("told"));
        QCOMPARE(window.ask(QStringLiteral("handled")), QStringLiteral("handled 4"));

        QCOMPARE(window.ask(QStringLiteral("free")), QStringLiteral("freed"));
        QCOMPARE(window.ask(QStringLiteral("gone 4")), QStringLiteral("gone 28/6,28/7,28/8,15 open in-time"));
        QCOMPARE(window.ask(QStringLiteral("ok")), QStringLiteral("ok"));
        QVERIFY(window.kill());
    }

    // The same with the log held by another program: the journal takes the four events before any box opens,
    // and the next start after a kill writes each once, in order, at the time it was seen.
    void eventsHeldByAnotherProgramOutliveAKillWhileTheBoxStands()
    {
        Window window;
        QVERIFY(window.start({ false, true }));
        const HeldLog other = holdLog(window.logPath());
        QVERIFY(other);
        const QDateTime from = QDateTime::currentDateTimeUtc().addSecs(-1);
        QCOMPARE(window.ask(QStringLiteral("tell pull ") + kBays.join(QLatin1Char(' '))),
                 QStringLiteral("told"));
        QCOMPARE(window.ask(QStringLiteral("handled")), QStringLiteral("handled 4"));
        const QDateTime to = QDateTime::currentDateTimeUtc().addSecs(1);
        QVERIFY(window.kill());
        QCOMPARE(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

        QVERIFY(window.start());
        const char *const rows
            = "SELECT group_concat(MsgID || '/' || (SlotID + 1)) FROM (SELECT MsgID, SlotID "
              "FROM LogEventInfo ORDER BY File_ID)";
        QCOMPARE(readLog(window.logPath(), rows), QStringLiteral("28/6,28/7,28/8,15/5"));
        const QDateTime first
            = QDateTime::fromString(readLog(window.logPath(), "SELECT min(DateTime) FROM LogEventInfo"),
                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime last
            = QDateTime::fromString(readLog(window.logPath(), "SELECT max(DateTime) FROM LogEventInfo"),
                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QVERIFY2(QDateTime(first.date(), first.time(), Qt::UTC) >= from
                     && QDateTime(last.date(), last.time(), Qt::UTC) <= to,
                 qPrintable(first.toString(Qt::ISODate) + QLatin1Char(' ') + last.toString(Qt::ISODate)));
        QVERIFY(window.kill());
    }

    // Another program overwrites the log and its journal while the window runs: the window keeps the file
    // aside as it found it, says so once, and the events from then on are in a new log, also after a kill.
    void overwrittenLogIsKeptAsideAndToldOnce()
    {
        Window window;
        QVERIFY(window.start());
        QCOMPARE(window.ask(QStringLiteral("insert 8")), QStringLiteral("logged 27"));
        const QByteArray noise(65536, '#');
        for (const char *part : { "", "-wal" }) {
            QFile file(window.logPath() + QLatin1String(part));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(noise), qint64(noise.size()));
        }

        QCOMPARE(window.ask(QStringLiteral("pull 8")), QStringLiteral("logged 28"));
        const QFileInfo log(window.logPath());
        const QStringList kept
            = log.dir().entryList({ log.completeBaseName() + QStringLiteral(".damaged-*.db") });
        QCOMPARE(kept.size(), 1);
        QFile aside(log.dir().filePath(kept.first()));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), noise);
        QCOMPARE(window.ask(QStringLiteral("boxes ") + kept.first()), QStringLiteral("boxes 1"));
        QCOMPARE(window.ask(QStringLiteral("insert 8")), QStringLiteral("logged 27"));
        QCOMPARE(window.ask(QStringLiteral("boxes ") + kept.first()), QStringLiteral("boxes 1"));

        QVERIFY(window.kill());
        QCOMPARE(loggedCodes(window.logPath()), QStringLiteral("28,27"));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kWindowVariable)) {
        if (const QByteArray size = qgetenv(kSmallDiskVariable); !size.isEmpty() && !mountSmallDisk(size)) {
            std::puts("no small disk");
            return 0;
        }
        // The test's own folders and platform, which it set before it started this process.
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        WindowSide window;
        return app.exec();
    }
    IsolatedEnvironment environment;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TestJourneyEventLog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_journey_event_log.moc"
