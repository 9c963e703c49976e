#include "FakeClock.h"
#include "Logger.h"
#include "TestMain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

using halvdesk::test::FakeClock;
using Qcommon::Logger;
using Qcommon::LoggerFile;

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kTrailer = "\n===============Finish Logging================\n\n";

/// The threads a message holding "echo marker" was printed on.
QList<QThread *> g_echoThreads;
QtMessageHandler g_previousHandler = nullptr;
/// The types of the messages holding "echo marker", in order.
QList<QtMsgType> g_echoTypes;

void recordEchoThread(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("echo marker"))) {
        g_echoThreads.append(QThread::currentThread());
        g_echoTypes.append(type);
    } else if (g_previousHandler)
        g_previousHandler(type, context, message);
}
} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_logPath; // the logger's one file, made by singletonFileLifecycle

private slots:
    void lineFormat_data();
    void lineFormat();
    void writerTrailerAndAppend();
    void unopenableFileLeavesWriterWithoutFile();
    void singletonFileLifecycle();
    void levelMask();
    void linesFromManyThreadsLandOnceEach();
    void linesAreEchoedOnTheCallersThread();
    void standardErrorHasWarningsAndErrors_data();
    void standardErrorHasWarningsAndErrors();
};

void TestLogger::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("error with arguments")
        << int(Logger::Error) << QByteArray("x %d") << "[09:05:07] [Error] x 5";
    QTest::newRow("utf-8 argument") << int(Logger::Info) << QByteArray("%s")
                                    << QStringLiteral("[09:05:07] [Info] é");
    QTest::newRow("mask value has no name") << 40 << QByteArray("m") << "[09:05:07] [] m";
    QTest::newRow("null format gives the prefix")
        << int(Logger::Debug) << QByteArray() << "[09:05:07] [Debug] ";
}

void TestLogger::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QByteArray, format);
    QFETCH(QString, expected);

    FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)));
    Logger *logger = Logger::getInstance();
    QStringList lines;
    const auto connection = connect(
        logger, &Logger::updateLog, this, [&](const QString &line) { lines << line; }, Qt::DirectConnection);
    const char *fmt = format.isNull() ? nullptr : format.constData();
    if (format == "x %d")
        logger->printLog(Logger::LogLevel(level), fmt, 5);
    else if (format == "%s")
        logger->printLog(Logger::LogLevel(level), fmt, "\xc3\xa9");
    else
        logger->printLog(Logger::LogLevel(level), fmt, 0);
    disconnect(connection);
    QCOMPARE(lines, QStringList { expected });
}

void TestLogger::writerTrailerAndAppend()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RuriRerLog.log"));
    {
        LoggerFile silent(path, true);
        QVERIFY(silent.isOpen());
    }
    QCOMPARE(readAll(path), QByteArray()); // never wrote: no trailer

    {
        LoggerFile writer(path, true);
        writer.Write(QStringLiteral("first\n"));
        writer.Write(QString()); // ignored
    }
    QCOMPARE(readAll(path), QByteArray("first\n") + kTrailer);

    {
        LoggerFile writer(path, true); // append keeps the previous run
        writer.Write(QStringLiteral("second\n"));
    }
    QCOMPARE(readAll(path), QByteArray("first\n") + kTrailer + "second\n" + kTrailer);

    {
        LoggerFile writer(path, false); // no append: truncated
        writer.Write(QStringLiteral("only\n"));
        writer.clearLog();
        QCOMPARE(writer.lineCount(), 0);
        writer.Write(QStringLiteral("after clear\n"));
    }
    QCOMPARE(readAll(path), QByteArray("after clear\n") + kTrailer);
}

void TestLogger::unopenableFileLeavesWriterWithoutFile()
{
    QTemporaryDir dir;
    LoggerFile writer(dir.path(), true); // a folder cannot be opened as the log
    QVERIFY(!writer.isOpen());
    writer.Write(QStringLiteral("dropped\n"));
    writer.Reopen();
    QVERIFY(!writer.isOpen());
}

void TestLogger::singletonFileLifecycle()
{
    QTemporaryDir dir;
    const QString path = m_dir.filePath(QStringLiteral("RuriRerLog.log"));
    m_logPath = path;
    const QString other = dir.filePath(QStringLiteral("other.log"));
    Logger *logger = Logger::getInstance();

    logger->clearLog(); // no writer yet: nothing happens
    logger->Reopen();

    QVERIFY(!logger->InitLogFile(QString(), true, true)); // no writer, but the flag is set
    QVERIFY(logger->saveToFile());
    logger->setSaveToFile(false);

    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("previous run\n");
    existing.close();

    QVERIFY(logger->InitLogFile(path, true, false));
    logger->printLog(Logger::Error, "not saved");
    logger->flush();
    QCOMPARE(readAll(path), QByteArray("previous run\n"));

    QVERIFY(!logger->InitLogFile(other, true, true)); // keeps the first file, changes the flag
    QVERIFY(logger->saveToFile());
    logger->printLog(Logger::Error, "saved %d", 1);
    logger->flush();
    QVERIFY(!QFile::exists(other));
    const QByteArray content = readAll(path);
    QVERIFY2(content.startsWith("previous run\n["), content.constData());
    QVERIFY2(content.endsWith("] [Error] saved 1\n"), content.constData());

    logger->clearLog();
    QCOMPARE(readAll(path), QByteArray());
    logger->Reopen();
    logger->printLog(Logger::Warning, "after reopen");
    logger->flush();
    QVERIFY(readAll(path).endsWith("] [Warning] after reopen\n"));
    logger->setSaveToFile(false);
}

void TestLogger::levelMask()
{
    Logger *logger = Logger::getInstance();
    QCOMPARE(int(logger->logLevel()), int(Logger::Error)); // default
    logger->setLogLevel(Logger::Info | Logger::Error);
    QVERIFY(logger->isEnabled(Logger::Info));
    QVERIFY(!logger->isEnabled(Logger::Debug));
    logger->setLogLevel(Logger::NoLevel);
    QVERIFY(!logger->isEnabled(Logger::NoLevel));

    int evaluated = 0;
    QCOMMON_LOG(Error, "%d", ++evaluated); // off: the arguments are not evaluated
    QCOMPARE(evaluated, 0);
    logger->setLogLevel(Logger::All);
    QCOMMON_LOG(Error, "%d", ++evaluated);
    QCOMPARE(evaluated, 1);
    logger->setLogLevel(Logger::Error);
}

void TestLogger::linesFromManyThreadsLandOnceEach()
{
    QTemporaryDir dir;
    Logger *logger = Logger::getInstance();
    if (m_logPath.isEmpty()) {
        // Run alone: the logger gets its one file here instead of in singletonFileLifecycle.
        m_logPath = m_dir.filePath(QStringLiteral("RuriRerLog.log"));
        QVERIFY(logger->InitLogFile(m_logPath, true, false));
    }
    // Lines queued by earlier tests are written under the save flag seen when
    // they are processed: drain them before saving is switched on.
    logger->flush();
    // The file of singletonFileLifecycle stays the writer; empty it and count from there.
    QVERIFY(!logger->InitLogFile(dir.filePath(QStringLiteral("unused.log")), true, true));
    logger->clearLog();

    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads << QThread::create([logger, t] {
            for (int i = 0; i < kLines; ++i)
                logger->printLog(Logger::Info, "thread %d line %d", t, i);
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    logger->flush();
    logger->setSaveToFile(false);

    QFile file(m_logPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QSet<QByteArray> seen;
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        const int tag = line.indexOf("thread ");
        QVERIFY2(tag > 0, line.constData());
        QVERIFY2(!seen.contains(line.mid(tag)), line.constData());
        seen.insert(line.mid(tag));
    }
    QCOMPARE(seen.size(), kThreads * kLines);
}

void TestLogger::linesAreEchoedOnTheCallersThread()
{
    // Output from another thread can reach the test runner while it moves between rows,
    // which it does not survive: a line is echoed at once, on the thread that logs it.
    Logger *logger = Logger::getInstance();
    logger->flush();
    g_echoThreads.clear();
    g_previousHandler = qInstallMessageHandler(&recordEchoThread);
    logger->printLog(Logger::Error, "%s", "echo marker");
    const QList<QThread *> atOnce = g_echoThreads;
    logger->flush();
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(atOnce, QList<QThread *> { QThread::currentThread() });
    QCOMPARE(g_echoThreads, atOnce); // and only once
}

// Standard error carries the log's warnings and errors; its information and debug lines are in its file,
// and on standard error only when the logging rules ask for them.
void TestLogger::standardErrorHasWarningsAndErrors_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QList<int>>("shown"); ///< the message types the levels Error, Warning, Info, Debug gave
    const QList<int> byDefault = { QtCriticalMsg, QtWarningMsg };
    QTest::newRow("by default") << QString() << byDefault;
    QTest::newRow("information asked for")
        << "halvdesk.log.info=true" << QList<int> { QtCriticalMsg, QtWarningMsg, QtInfoMsg };
    QTest::newRow("everything asked for")
        << "halvdesk.log=true" << QList<int> { QtCriticalMsg, QtWarningMsg, QtInfoMsg, QtDebugMsg };
}

void TestLogger::standardErrorHasWarningsAndErrors()
{
    QFETCH(QString, rules);
    QFETCH(QList<int>, shown);
    QLoggingCategory::setFilterRules(rules);
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    Logger *logger = Logger::getInstance();
    logger->flush();
    g_echoTypes.clear();
    g_previousHandler = qInstallMessageHandler(&recordEchoThread);
    for (Logger::LogLevel level : { Logger::Error, Logger::Warning, Logger::Info, Logger::Debug })
        logger->printLog(level, "%s", "echo marker");
    qInstallMessageHandler(g_previousHandler);
    QList<int> types;
    for (QtMsgType type : qAsConst(g_echoTypes))
        types << int(type);
    QCOMPARE(types, shown);
}

HALVDESK_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
