#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QFile;

namespace Qcommon {

/**
 * One log file, written only by the logger thread under the logger's lock.
 * A file that cannot be opened leaves the writer without a file: writes are
 * dropped silently and the owner learns of it through isOpen().
 */
class LoggerFile
{
public:
    LoggerFile(const QString &path, bool append);
    ~LoggerFile();

    LoggerFile(const LoggerFile &) = delete;
    LoggerFile &operator=(const LoggerFile &) = delete;

    /// Appends @p text, which already ends with its line feed; false when the file did not take
    /// it (a full disk), true also when there is no file or nothing to write.
    bool Write(const QString &text);
    /// Closes and opens the file again in the same mode.
    void Reopen();
    /// Truncates the file.
    void clearLog();

    bool isOpen() const;
    int lineCount() const { return m_lineCount; }
    /// Whether the last write failed.
    bool isFailing() const { return m_failing; }

private:
    bool open();

    std::unique_ptr<QFile> m_file;
    bool m_written = false;
    bool m_failing = false;
    int m_lineCount = 0;
};

/// The log's lines on standard error: its warnings and errors; its information lines (also in the file)
/// with QT_LOGGING_RULES="halvdesk.log.info=true", every line with "halvdesk.log=true".
Q_DECLARE_LOGGING_CATEGORY(lcLog)

/**
 * The process-wide text log. Any thread formats a line with printLog(), which
 * echoes it to standard error through lcLog (on the caller's thread); the line
 * travels through a queued signal to the logger's own thread, which appends it
 * to the file when saving is on.
 *
 * Callers test the mask first so nothing is formatted for a level that is off:
 *   if (Logger::getInstance()->isEnabled(Logger::Error))
 *       Logger::getInstance()->printLog(Logger::Error, "[RURIRer] X::y failed(%d)", rc);
 * or use the QCOMMON_LOG macro below, which does both.
 */
class Logger : public QObject
{
    Q_OBJECT
public:
    enum LogLevel {
        NoLevel = 0,
        Trace = 1,
        Performance = 2,
        Debug = 4,
        Info = 8,
        Warning = 16,
        Error = 32,
        All = 63,
    };
    Q_ENUM(LogLevel)
    Q_DECLARE_FLAGS(LogLevels, LogLevel)
    Q_FLAG(LogLevels)

    static Logger *getInstance();

    LogLevels logLevel() const { return LogLevels(m_level.load()); }
    void setLogLevel(LogLevels levels) { m_level.store(int(levels)); }
    /// True when the mask is non-zero and holds @p level's bit.
    bool isEnabled(LogLevel level) const
    {
        const int mask = m_level.load();
        return mask != 0 && (mask & int(level)) != 0;
    }

    bool saveToFile() const { return m_saveToFile.load(); }
    void setSaveToFile(bool save) { m_saveToFile.store(save); }

    /// Builds one line from a printf-style format (%s takes UTF-8), echoes it through lcLog at its level
    /// and queues it for the file. Does not test the mask.
    void printLog(LogLevel level, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;

    /**
     * Makes the file writer for @p path unless one exists, then sets the save
     * flag to @p save whatever happened. True only when this call made the
     * writer and its file could be opened.
     */
    bool InitLogFile(const QString &path, bool append, bool save);
    /// Whether a file writer exists and its file is open.
    bool isFileOpen();
    void Reopen();
    void clearLog();

    /// Shows lines in @p receiver as they are made (its slot processLog(QString), queued).
    void updatetoUI(QObject *receiver);
    /// Key name of @p level; empty for a value that is not exactly one level.
    static QString logLevelToString(LogLevel level);
    /// Formats the line printLog() would emit; the clock seam supplies the time.
    static QString formatLine(LogLevel level, const QString &message);

    /// Blocks until every line queued so far has been processed.
    void flush();

signals:
    void updateLog(QString log);
    /// The log file stopped taking lines (a full disk): emitted, on the logger's thread, by the
    /// first write that fails after one that did not.
    void fileWriteFailed();

public slots:
    /// Writes @p log to the file when saving is on; runs on the logger's thread.
    void processLog(QString log);

private:
    Logger();
    ~Logger() override;

    std::atomic<int> m_level { Error };
    QString m_timeFormat;
    QThread m_thread;
    std::unique_ptr<LoggerFile> m_file;
    std::atomic<bool> m_saveToFile { false };
    QMutex m_lock;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Logger::LogLevels)

} // namespace Qcommon

Q_DECLARE_METATYPE(Qcommon::Logger::LogLevel)
Q_DECLARE_METATYPE(Qcommon::Logger::LogLevels)

/// Logs at @p level only when the mask holds it; arguments are not evaluated otherwise.
#define QCOMMON_LOG(level, ...)                                                                              \
    do {                                                                                                     \
        Qcommon::Logger *qcommonLogger_ = Qcommon::Logger::getInstance();                                    \
        if (qcommonLogger_->isEnabled(Qcommon::Logger::level))                                               \
            qcommonLogger_->printLog(Qcommon::Logger::level, __VA_ARGS__);                                   \
    } while (false)
