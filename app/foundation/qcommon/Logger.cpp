/*
 * Lets any thread hand over a log line while one worker thread does the writing. printLog()
 * formats and echoes on the caller's thread, then emits updateLog(); the queued connection made in
 * the constructor runs processLog() on m_thread, which passes the line to LoggerFile. m_lock
 * guards the writer because InitLogFile(), Reopen() and clearLog() run on their callers' threads,
 * while the level mask and save flag are atomics.
 */
#include "Logger.h"

#include "Clock.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QTextStream>

#include <cstdarg>

namespace Qcommon {

Q_LOGGING_CATEGORY(lcLog, "halvdesk.log", QtWarningMsg)

namespace {
constexpr QIODevice::OpenMode kLogOpenMode
    = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered;
const char kTrailer[] = "\n===============Finish Logging================\n\n";
} // namespace

// ---------------------------------------------------------------- LoggerFile

LoggerFile::LoggerFile(const QString &path, bool append)
    : m_file(std::make_unique<QFile>(path))
{
    // A failed open here drops the QFile for good, so Reopen() has nothing to retry; a failed
    // Reopen() keeps it for another try.
    if (!open()) {
        m_file.reset();
        return;
    }
    if (!append) {
        m_file->resize(0);
        m_lineCount = 0;
    }
}

LoggerFile::~LoggerFile()
{
    if (m_file && m_file->isOpen()) {
        if (m_written)
            m_file->write(kTrailer);
        m_file->close();
    }
}

bool LoggerFile::open()
{
    return m_file->open(kLogOpenMode) && m_file->isWritable();
}

bool LoggerFile::isOpen() const
{
    return m_file && m_file->isOpen();
}

bool LoggerFile::Write(const QString &text)
{
    if (!isOpen() || text.isEmpty())
        return true;
    QTextStream stream(m_file.get());
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    m_failing = stream.status() != QTextStream::Ok;
    // The stream is new for each call, so a failure does not stick: the next line is tried again
    // and can clear m_failing.
    if (m_failing) {
        m_file->unsetError();
        return false;
    }
    ++m_lineCount;
    m_written = true;
    return true;
}

void LoggerFile::Reopen()
{
    if (!m_file)
        return;
    m_file->close();
    if (!open())
        m_file->close();
}

void LoggerFile::clearLog()
{
    if (!isOpen())
        return;
    m_file->resize(0);
    m_lineCount = 0;
}

// ---------------------------------------------------------------- Logger

Logger *Logger::getInstance()
{
    // Function-static: thread-safe construction, destroyed at process exit.
    static Logger instance;
    return &instance;
}

Logger::Logger()
    : m_timeFormat(QStringLiteral("HH:mm:ss"))
{
    qRegisterMetaType<LogLevel>("Qcommon::Logger::LogLevel");
    qRegisterMetaType<LogLevels>("Qcommon::Logger::LogLevels");
    m_thread.setObjectName(QStringLiteral("Logger"));
    moveToThread(&m_thread);
    connect(this, &Logger::updateLog, this, &Logger::processLog, Qt::QueuedConnection);
    m_thread.start();
}

Logger::~Logger()
{
    // The order matters: queued lines are written while the event loop still runs, then the thread
    // ends, and only then does the writer go, adding its trailer if it stored a line.
    flush();
    m_thread.quit();
    m_thread.wait();
    QMutexLocker locker(&m_lock);
    m_file.reset();
}

QString Logger::logLevelToString(LogLevel level)
{
    const QMetaEnum levels = QMetaEnum::fromType<LogLevel>();
    const char *key = levels.valueToKey(int(level));
    return key ? QString::fromLatin1(key) : QString();
}

QString Logger::formatLine(LogLevel level, const QString &message)
{
    const QString time = Clock::instance()->currentDateTime().toString(QStringLiteral("HH:mm:ss"));
    // The message is appended, not passed to arg(), so a %1 inside it stays as written. An error
    // line reads like [10:02:03] [Error] text.
    return QStringLiteral("[%1] [%2] ").arg(time, logLevelToString(level)) + message;
}

void Logger::printLog(LogLevel level, const char *format, ...)
{
    QString message;
    if (format) {
        va_list args;
        va_start(args, format);
        message = QString::vasprintf(format, args);
        va_end(args);
    }
    const QString line = formatLine(level, message);
    // Echoed here, on the caller's thread: a message handler (the test runner's among them)
    // need not cope with output from the logger's own thread at any moment. The file is
    // written on the logger's thread.
    switch (level) {
    case Error:
        qCCritical(lcLog).noquote() << line;
        break;
    case Warning:
        qCWarning(lcLog).noquote() << line;
        break;
    case Info:
        qCInfo(lcLog).noquote() << line;
        break;
    default:
        qCDebug(lcLog).noquote() << line;
        break;
    }
    emit updateLog(line);
}

void Logger::processLog(QString log)
{
    if (log.isEmpty())
        return;
    bool failed = false;
    {
        QMutexLocker locker(&m_lock);
        if (m_saveToFile.load() && m_file) {
            const bool wasFailing = m_file->isFailing();
            failed = !m_file->Write(log + QLatin1Char('\n')) && !wasFailing;
        }
    }
    // Emitted after the lock is released: a directly connected slot may call isFileOpen() or
    // Reopen(), and m_lock is not recursive.
    if (failed)
        emit fileWriteFailed();
}

bool Logger::InitLogFile(const QString &path, bool append, bool save)
{
    bool made = false;
    {
        QMutexLocker locker(&m_lock);
        if (!path.isEmpty() && !m_file) {
            m_file = std::make_unique<LoggerFile>(path, append);
            // A writer whose file failed to open is kept (later calls do not
            // replace it) but the caller must learn that nothing will be logged.
            made = m_file->isOpen();
        }
    }
    m_saveToFile.store(save);
    return made;
}

bool Logger::isFileOpen()
{
    QMutexLocker locker(&m_lock);
    return m_file && m_file->isOpen();
}

void Logger::Reopen()
{
    QMutexLocker locker(&m_lock);
    if (m_file)
        m_file->Reopen();
}

// Lines still queued are not dropped; they land in the emptied file unless flush() is called
// first.
void Logger::clearLog()
{
    QMutexLocker locker(&m_lock);
    if (m_file)
        m_file->clearLog();
}

// Each call adds a connection, so a receiver registered twice gets each line twice.
void Logger::updatetoUI(QObject *receiver)
{
    if (receiver)
        connect(this, SIGNAL(updateLog(QString)), receiver, SLOT(processLog(QString)), Qt::QueuedConnection);
}

void Logger::flush()
{
    if (!m_thread.isRunning() || QThread::currentThread() == &m_thread)
        return;
    // The empty call queues behind the lines already posted, so its return means they were
    // processed. On the logger's own thread it would wait for itself, hence the check above.
    QMetaObject::invokeMethod(
        this, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace Qcommon
