#pragma once

#include "HttpRequestInput.h"
#include "zelkctmanager_global.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QMutex>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

/// Progress callback of the transfers: (total, done, total, done, running,
/// starting, null, null, userData); a non-zero result stops the transfer.
using ProgressCallback = unsigned int (*)(qint64, qint64, qint64, qint64, unsigned int, unsigned int, void *,
                                          void *, const void *);

struct HttpProxy
{
    int type = 0; ///< 2: HTTP proxy; anything else: the application-wide default
    QString host_port;
    QString user;
    QString password;
    void clear() { *this = HttpProxy(); }
};

/// Read-only stream of head, a part of a file and tail: the body of a
/// streamed multipart upload, so a large image is never held in memory.
class ZELKCTMANAGER_EXPORT QUpFile : public QIODevice
{
    Q_OBJECT
public:
    static constexpr qint64 ChunkLimit = 1073741824;

    QUpFile(const QString &path, const QByteArray &head, const QByteArray &tail, bool noFile,
            QObject *parent = nullptr);
    ~QUpFile() override;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

    qint64 headerSize() const { return m_head.size(); }
    qint64 tailSize() const { return m_tail.size(); }
    qint64 filesize() const;
    qint64 sizepart() const { return headerSize() + filesize(); }
    qint64 sizefull() const { return size(); }
    bool openFile();
    bool seekFileStartPosition(qint64 pos);
    void setEnabledChunkUploadContinue(bool enabled) { m_chunkLimit = enabled; }

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> m_file;
    QByteArray m_head;
    QByteArray m_tail;
    qint64 m_fileStart = 0;
    qint64 m_position = 0;
    bool m_chunkLimit = false;
};

class HttpRequestWorker;

/// Reports a transfer's progress to the caller's callback from a thread of its
/// own: at every change of the counters and at least every 5 s.
class ZELKCTMANAGER_EXPORT UpdateProgressThread : public QThread
{
    Q_OBJECT
public:
    explicit UpdateProgressThread(HttpRequestWorker *worker);
    /// Called with the worker's progress mutex held.
    void wake() { m_wake.wakeAll(); }
    void stop();

signals:
    void updateProgressResult(uint result);

protected:
    void run() override;

private:
    HttpRequestWorker *m_worker;
    std::atomic<bool> m_stop { false };
    QWaitCondition m_wake;
};

/**
 * One HTTP exchange. execute(), upload() and download() block their caller in
 * a local event loop until the reply finishes, the time-out or the total deadline
 * passes, abort() is called (also from another thread through a queued signal) or
 * the wall-clock watchdog sees the clock jump. A worker serves one request and
 * lives in the thread that calls it.
 */
class ZELKCTMANAGER_EXPORT HttpRequestWorker : public QObject
{
    Q_OBJECT
public:
    /// Network error code of a transfer cut short by abort() or the watchdog.
    static constexpr int CancelledError = 5;
    static constexpr int TimeoutError = 4;
    static constexpr int UnusableRequest = 299;
    static constexpr int UnusableFile = 202;
    /// Network error code of a reply that grew past reply_limit.
    static constexpr int ReplyTooLarge = 98;
    /// Bound of an enclosure's answer held in memory: far above the largest real one,
    /// so that a broken or hostile peer cannot exhaust the program's memory.
    static constexpr qint64 DefaultReplyLimit = 16 * 1024 * 1024;
    static constexpr qint64 DownloadBufferLimit = 52428800;
    /// What a reply holds unread before the network stack waits for it to be read.
    static constexpr qint64 ReadBufferBytes = 1024 * 1024;
    /// Total time of one request, however steadily its answer trickles in. The longest real
    /// exchanges are a firmware image upload and a device-log download, each at most 1 GiB:
    /// about 90 s on the enclosure's 100 Mbit/s link. A request still running after 15 minutes
    /// (ten times that) is a peer dripping its answer, not a slow link.
    static constexpr int DefaultTotalDeadlineMs = 15 * 60 * 1000;
    static constexpr int WatchdogIntervalMs = 60000;

    HttpRequestWorker();
    ~HttpRequestWorker() override;

    static HttpRequestWorker *getInstance();
    static void freeInstance(HttpRequestWorker *worker);

    int execute(HttpRequestInput *input);
    int upload(HttpRequestInput *input, const QString &submitName, bool headerOnly,
               ProgressCallback callback = nullptr, const void *userData = nullptr);
    /// Streams the body into a temporary file next to @p filePath, renamed over
    /// it only when the transfer succeeds; an inactivity time-out (the input's
    /// time-out, else 60 s) ends a silent transfer. The body may grow to the
    /// larger of @p expectedTotal and reply_limit.
    int download(HttpRequestInput *input, qint64 expectedTotal, qint64 startOffset, ProgressCallback callback,
                 const void *userData, const QString &filePath);
    void setProxy(int type, const QString &hostPort, const QString &user, const QString &password);
    /// The network proxy a proxy record stands for: type 2 an HTTP proxy at the
    /// host and port of "host:port" (split at the last colon), else the default.
    static QNetworkProxy networkProxyOf(const HttpProxy &proxy);
    void cleanContent();

    /// Milliseconds from @p now to the next local midnight.
    static qint64 msecsToNextMidnight(const QDateTime &now);
    enum WatchdogVerdict { WatchdogIdle, WatchdogRearm, WatchdogStop };
    /// What a watchdog tick does given the reference timer's remaining time and
    /// the freshly computed time to midnight.
    static WatchdogVerdict watchdogVerdict(qint64 remainingMs, qint64 freshMs);

    QByteArray response_body;
    int network_error = 0;
    QString error_text;
    int http_status = 200;
    /// A reply (or a download) longer than this fails with ReplyTooLarge; 0: no bound.
    qint64 reply_limit = DefaultReplyLimit;
    /// A request not finished after this many milliseconds fails as a time-out (4, 408), even
    /// while bytes keep coming: the input's time-out bounds silence in a transfer, this the
    /// whole exchange. 0: no bound.
    int total_deadline_msec = DefaultTotalDeadlineMs;
    /// Stop reason of the last transfer: 0 none, 1 wait ended with the reply running,
    /// 2 part short, other: the callback's result.
    uint stop_reason = 0;
    /// The network stack sent execute()'s request more than once: it sends a request again by itself
    /// when the connection closed before any byte of the answer came. An answer is then the answer to
    /// the repeat, and the first one may have taken effect. Known for a request with a body (POST, PUT).
    bool resent = false;

    void startUpdateProgressThread();
    void stopUpdateProgressThread();

public slots:
    void abort();

signals:
    void stopTransferSignal();
    void uploadProgressChanged(qlonglong bytesSent, qlonglong bytesTotal);

private slots:
    void timerTimeout();
    void progressUpdateResult(uint result);

private:
    QNetworkReply *send(HttpRequestInput *input, const QByteArray &body, QIODevice *stream);
    void prepareRequest(HttpRequestInput *input);
    /// Runs the local loop until the reply finishes or a stop; true when it finished. The body
    /// goes to @p sink as it is read. A reply growing past @p replyLimit bytes (0: no bound) is
    /// aborted and fails with ReplyTooLarge before it fills the memory; one that outlasts its
    /// time-out (of silence with @p inactivity) or the total deadline fails as a time-out. With
    /// @p onClock the time-out is counted on the library clock as well (see HttpRequestInput).
    /// Holds at most @p bytes of @p reply's answer unread before the network stack stops
    /// reading, whether or not the request has started yet.
    static void limitReadBuffer(QNetworkReply *reply, qint64 bytes);
    bool waitForReply(QNetworkReply *reply, int timeoutMs, bool inactivity, qint64 replyLimit,
                      const std::function<void(const QByteArray &)> &sink, bool onClock = false);
    void takeReplyResult(QNetworkReply *reply);
    void cutShort(QNetworkReply *reply);
    void resetResults();
    /// Ends a transfer that could not start with @p code as its network error.
    int refuseTransfer(int code);
    void armMidnight();
    unsigned int reportProgress(unsigned int running, unsigned int starting);
    /// Moves the done counter (under the progress mutex) and wakes the progress thread.
    void setDone(qint64 done);

    friend class UpdateProgressThread;
    UpdateProgressThread *m_progressThread = nullptr;
    QNetworkAccessManager *manager();

    QNetworkAccessManager *m_privateManager = nullptr;
    std::unique_ptr<HttpProxy> m_proxy;
    QTimer m_watchdog;
    QTimer m_midnight;
    QMutex m_progressMutex;
    qint64 m_totalBytes = 0;
    qint64 m_doneBytes = 0;
    qint64 m_startOffset = 0;
    ProgressCallback m_callback = nullptr;
    const void *m_userData = nullptr;
    QByteArray m_boundary;
};
