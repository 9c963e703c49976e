// The event log of a window that is killed (a crash, a power cut, the desktop ended at log-out) holds every
// event the window showed, whatever other programs did with the log meanwhile: read it, as a backup or the
// sqlite3 command does, or overwrite it. The window runs in a process of its own, this program run again,
// so that it can really be killed and what survives is what was on disk.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "EnclosureRequests.h"
#include "EventStore.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "OpenFiles.h"
#include "TestChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 120000;
/// Set in the window's process, which runs the window (WindowSide) instead of the tests.
constexpr char kWindowVariable[] = "HALVDESK_JOURNEY_EVENT_LOG_WINDOW";

/**
 * The window's side: the real window on an enclosure with four disks, its boxes answered and recorded. It
 * says "ready PATH" (its event log) once it shows the enclosure, then takes one command a line:
 * "insert SLOT" or "pull SLOT" tells the enclosure and answers "logged CODE" once the window logged the
 * disk's arrival or departure; "boxes TEXT" answers "boxes N" once at least one box said TEXT, N of them.
 */
class WindowSide : public QObject
{
public:
    WindowSide()
    {
        if (!QTest::qWaitFor([this] { return m_app.showsDashboard(); }, kLongMs))
            qFatal("the window did not show the enclosure");
        say(QStringLiteral("ready ") + m_app.window()->eventStore().path());
        connect(&m_commands, &QSocketNotifier::activated, this, &WindowSide::readCommands);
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
        // Each command waits in an event loop of its own: the next is read once it is answered.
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
        if (word == QLatin1String("boxes")) {
            const QString text = words.mid(1).join(QLatin1Char(' '));
            const bool told = QTest::qWaitFor([&] { return !m_boxes.saying(text).isEmpty(); }, kLongMs);
            say(QStringLiteral("boxes %1").arg(told ? m_boxes.saying(text).size() : 0));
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

    LoopbackController m_enclosure { LoopbackController::freeHdds(4) };
    JourneyApp m_app { JourneyApp::controllerOptions(m_enclosure) };
    BoxRecorder m_boxes { m_app };
    QSocketNotifier m_commands { STDIN_FILENO, QSocketNotifier::Read };
    QByteArray m_pending;
};

/// The test's side of the window's process.
class Window
{
public:
    bool start()
    {
        // Data and settings of its own: a fresh event log, whatever the test's earlier windows wrote.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folders.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folders.filePath(QStringLiteral("config")));
        environment.insert(QLatin1String(kWindowVariable), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!m_process.waitForStarted(kLongMs))
            return false;
        const QString ready = line();
        m_logPath = ready.mid(int(qstrlen("ready ")));
        return ready.startsWith(QLatin1String("ready ")) && !m_logPath.isEmpty();
    }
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
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(window.logPath()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const auto closeOther = qScopeGuard([other] { sqlite3_close(other); });
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const QDateTime from = QDateTime::currentDateTimeUtc().addSecs(-1);
        QCOMPARE(window.ask(QStringLiteral("insert 8")), QStringLiteral("held 27"));
        QCOMPARE(window.ask(QStringLiteral("pull 8")), QStringLiteral("held 28"));
        QCOMPARE(window.ask(QStringLiteral("boxes Another program is using the event log")),
                 QStringLiteral("boxes 1"));
        const QDateTime to = QDateTime::currentDateTimeUtc().addSecs(1);
        QVERIFY(killed ? window.kill() : window.quit());
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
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
