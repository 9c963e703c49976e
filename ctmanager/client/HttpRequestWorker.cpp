#include "HttpRequestWorker.h"

#include "CtClock.h"
#include "CtLog.h"
#include "ReplacingSaveFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QThreadStorage>

namespace {

QByteArray makeBoundary()
{
    return QByteArrayLiteral("__-----------------------")
        + QByteArray::number(QDateTime::currentMSecsSinceEpoch())
        + QByteArray::number(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
}

QByteArray quoted(const QString &text)
{
    return '"' + text.toUtf8() + '"';
}

/// Usable upload name of a file element; never carries a quote or line break.
QString uploadNameOf(const HttpRequestInputFileElement &element)
{
    QString name = element.upload_name;
    if (name.isEmpty())
        name = QFileInfo(element.local_path).fileName();
    name = ZelkCT::sanitizedUploadName(name);
    return name.isEmpty() ? QStringLiteral("file") : name;
}

bool readableRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}

/// The body of a plain request. The network stack rewinds it each time it sends the request again,
/// and the rewinds are counted: not a QBuffer, whose bytes the stack reads past the device.
class CountedBody : public QIODevice
{
public:
    explicit CountedBody(const QByteArray &data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 pos) override
    {
        if (pos < 0 || pos > m_data.size() || !QIODevice::seek(pos))
            return false;
        m_position = pos;
        return true;
    }
    bool reset() override
    {
        ++m_rewinds;
        return seek(0);
    }
    int rewinds() const { return m_rewinds; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        const qint64 count = qMin(maxlen, m_data.size() - m_position);
        if (count <= 0)
            return count < 0 ? -1 : 0;
        memcpy(data, m_data.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray m_data;
    qint64 m_position = 0;
    int m_rewinds = 0;
};

} // namespace

// ---- QUpFile -----------------------------------------------------------------

QUpFile::QUpFile(const QString &path, const QByteArray &head, const QByteArray &tail, bool noFile,
                 QObject *parent)
    : QIODevice(parent)
    , m_head(head)
    , m_tail(tail)
{
    if (!noFile)
        m_file = std::make_unique<QFile>(path);
}

QUpFile::~QUpFile()
{
    if (m_file)
        m_file->close();
}

qint64 QUpFile::filesize() const
{
    if (!m_file)
        return 0;
    const qint64 size = m_file->size();
    qint64 part = size > m_fileStart ? size - m_fileStart : 0;
    if (m_chunkLimit)
        part = qMin(part, ChunkLimit);
    return part;
}

qint64 QUpFile::size() const
{
    return m_head.size() + filesize() + m_tail.size();
}

bool QUpFile::openFile()
{
    if (!m_file || !m_file->open(QIODevice::ReadOnly))
        return false;
    m_position = 0;
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool QUpFile::seekFileStartPosition(qint64 pos)
{
    if (!m_file || !m_file->isOpen() || pos <= 0 || !m_file->seek(pos))
        return false;
    m_fileStart = pos;
    return true;
}

bool QUpFile::seek(qint64 pos)
{
    if (pos < 0 || pos > size() || !QIODevice::seek(pos))
        return false;
    m_position = pos;
    // The network stack rewinds the body when it resends; keep the file in step.
    const qint64 inPart = qBound<qint64>(0, pos - m_head.size(), filesize());
    return !m_file || !m_file->isOpen() || m_file->seek(m_fileStart + inPart);
}

qint64 QUpFile::readData(char *data, qint64 maxlen)
{
    if (m_file && !m_file->isOpen())
        return -1;
    // Our own position: QIODevice's pos() need not match the device's inside readData().
    qint64 position = m_position;
    qint64 delivered = 0;
    const qint64 headSize = m_head.size();
    const qint64 partEnd = headSize + filesize();
    if (position < headSize) {
        const qint64 count = qMin(maxlen, headSize - position);
        memcpy(data, m_head.constData() + position, size_t(count));
        delivered += count;
        position += count;
    }
    if (delivered < maxlen && m_file && position >= headSize && position < partEnd) {
        const qint64 wanted = qMin(maxlen - delivered, partEnd - position);
        const qint64 count = m_file->read(data + delivered, wanted);
        if (count < 0)
            return -1;
        delivered += count;
        position += count;
    }
    if (delivered < maxlen && position >= partEnd) {
        const qint64 offset = position - partEnd;
        const qint64 count = qMin(maxlen - delivered, qint64(m_tail.size()) - offset);
        if (count > 0) {
            memcpy(data + delivered, m_tail.constData() + offset, size_t(count));
            delivered += count;
        }
    }
    m_position += delivered;
    return delivered;
}

// ---- UpdateProgressThread ----------------------------------------------------

UpdateProgressThread::UpdateProgressThread(HttpRequestWorker *worker)
    : QThread(worker)
    , m_worker(worker)
{
}

void UpdateProgressThread::stop()
{
    QMutexLocker lock(&m_worker->m_progressMutex);
    m_stop = true;
    m_wake.wakeAll();
}

void UpdateProgressThread::run()
{
    while (!m_stop) {
        qint64 total;
        qint64 done;
        {
            QMutexLocker lock(&m_worker->m_progressMutex);
            if (m_stop)
                break;
            m_wake.wait(&m_worker->m_progressMutex, 5000);
            total = m_worker->m_totalBytes;
            done = m_worker->m_doneBytes;
        }
        if (m_stop)
            break;
        if (m_worker->m_callback && m_worker->m_userData) {
            const unsigned int result = m_worker->m_callback(total, done, total, done, 1, 0, nullptr, nullptr,
                                                             m_worker->m_userData);
            if (result != 0) {
                emit updateProgressResult(result);
                break;
            }
        }
    }
}

// ---- HttpRequestWorker -------------------------------------------------------

QNetworkAccessManager *HttpRequestWorker::manager()
{
    // One manager per thread keeps connections to an enclosure alive between
    // exchanges; a fresh manager per exchange costs a thread and a connection
    // each time. A worker with a proxy of its own gets a private manager.
    if (m_proxy) {
        if (!m_privateManager)
            m_privateManager = new QNetworkAccessManager(this);
        return m_privateManager;
    }
    static QThreadStorage<QNetworkAccessManager *> perThread;
    if (!perThread.hasLocalData()) {
        auto *shared = new QNetworkAccessManager;
        // Enclosures sit on the host's own links: their requests never go through a proxy.
        shared->setProxy(QNetworkProxy::NoProxy);
        perThread.setLocalData(shared);
    }
    return perThread.localData();
}

HttpRequestWorker::HttpRequestWorker()
{
    m_watchdog.setInterval(WatchdogIntervalMs);
    connect(&m_watchdog, &QTimer::timeout, this, &HttpRequestWorker::timerTimeout);
    m_midnight.setSingleShot(true);
    // Its remaining time is compared with the wall clock to half a second: a
    // coarse timer of hours would be rounded to whole seconds.
    m_midnight.setTimerType(Qt::PreciseTimer);
    // The reference re-arms itself to the following midnight, so a transfer
    // running across midnight is not mistaken for a clock jump.
    connect(&m_midnight, &QTimer::timeout, this, &HttpRequestWorker::armMidnight);
}

HttpRequestWorker::~HttpRequestWorker()
{
    stopUpdateProgressThread();
}

HttpRequestWorker *HttpRequestWorker::getInstance()
{
    return new HttpRequestWorker;
}

void HttpRequestWorker::freeInstance(HttpRequestWorker *worker)
{
    delete worker;
}

void HttpRequestWorker::setProxy(int type, const QString &hostPort, const QString &user,
                                 const QString &password)
{
    m_proxy = std::make_unique<HttpProxy>();
    m_proxy->type = type;
    m_proxy->host_port = hostPort;
    m_proxy->user = user;
    m_proxy->password = password;
}

void HttpRequestWorker::cleanContent()
{
    m_proxy.reset();
    resetResults();
    QMutexLocker lock(&m_progressMutex);
    m_totalBytes = m_doneBytes = m_startOffset = 0;
    m_callback = nullptr;
    m_userData = nullptr;
    stop_reason = 0;
}

void HttpRequestWorker::resetResults()
{
    response_body.clear();
    network_error = 0;
    error_text.clear();
    http_status = 200;
    resent = false;
}

int HttpRequestWorker::refuseTransfer(int code)
{
    // Nothing was sent: no status either, so no caller mistakes it for a 200.
    network_error = code;
    http_status = 0;
    return code;
}

void HttpRequestWorker::abort()
{
    emit stopTransferSignal();
}

qint64 HttpRequestWorker::msecsToNextMidnight(const QDateTime &now)
{
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0), now.timeSpec());
    return now.msecsTo(midnight);
}

HttpRequestWorker::WatchdogVerdict HttpRequestWorker::watchdogVerdict(qint64 remainingMs, qint64 freshMs)
{
    const qint64 difference = qAbs(freshMs - remainingMs);
    if (difference <= 500)
        return WatchdogIdle;
    return difference > 2000 ? WatchdogStop : WatchdogRearm;
}

void HttpRequestWorker::armMidnight()
{
    m_midnight.start(int(msecsToNextMidnight(QDateTime::currentDateTime())));
}

void HttpRequestWorker::timerTimeout()
{
    const WatchdogVerdict verdict
        = watchdogVerdict(m_midnight.remainingTime(), msecsToNextMidnight(QDateTime::currentDateTime()));
    if (verdict == WatchdogStop)
        emit stopTransferSignal();
    if (verdict != WatchdogIdle)
        armMidnight();
}

QNetworkProxy HttpRequestWorker::networkProxyOf(const HttpProxy &proxy)
{
    if (proxy.type != 2)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    const int colon = proxy.host_port.lastIndexOf(QLatin1Char(':'));
    const QString host = colon < 0 ? proxy.host_port : proxy.host_port.left(colon);
    const quint16 port = colon < 0 ? 0 : proxy.host_port.mid(colon + 1).toUShort();
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port, proxy.user, proxy.password);
}

void HttpRequestWorker::prepareRequest(HttpRequestInput *input)
{
    Q_UNUSED(input)
    if (m_proxy)
        manager()->setProxy(networkProxyOf(*m_proxy));
}

QNetworkReply *HttpRequestWorker::send(HttpRequestInput *input, const QByteArray &body, QIODevice *stream)
{
    QNetworkRequest request(QUrl(input->url, QUrl::TolerantMode));
    // TLS keeps Qt's default verification: a certificate error fails the request.
    if (input->use_https)
        request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    request.setHeader(QNetworkRequest::UserAgentHeader, input->agent_name);
    if (input->body_layout == HttpRequestInput::LayoutMultipart
        || input->body_layout == HttpRequestInput::LayoutMultipartStream)
        request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + m_boundary);
    else if (input->body_layout == HttpRequestInput::LayoutUrlEncoded)
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded;charset=UTF-8");
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Cache-Control", "no-cache");
    if (input->body_layout != HttpRequestInput::LayoutMultipartStream)
        request.setRawHeader("Pragma", "no-cache");
    if (!input->auth_basic.isEmpty())
        request.setRawHeader("Authorization", input->auth_basic.toLocal8Bit());
    for (const auto &header : input->raw_headers)
        request.setRawHeader(header.first.toUtf8(), header.second.toUtf8());
    prepareRequest(input);

    const qint64 length = stream ? stream->size() : body.size();
    const QString &method = input->method;
    if (method == QLatin1String("GET"))
        return manager()->get(request);
    if (method == QLatin1String("HEAD"))
        return manager()->head(request);
    if (method == QLatin1String("DELETE"))
        return manager()->deleteResource(request);
    request.setHeader(QNetworkRequest::ContentLengthHeader, length);
    if (method == QLatin1String("POST"))
        return stream ? manager()->post(request, stream) : manager()->post(request, body);
    if (method == QLatin1String("PUT"))
        return stream ? manager()->put(request, stream) : manager()->put(request, body);
    QByteArray custom = stream ? stream->readAll() : body;
    auto *buffer = new QBuffer;
    buffer->setData(custom);
    buffer->open(QIODevice::ReadOnly);
    QNetworkReply *reply = manager()->sendCustomRequest(request, method.toLatin1(), buffer);
    buffer->setParent(reply);
    return reply;
}

void HttpRequestWorker::limitReadBuffer(QNetworkReply *reply, qint64 bytes)
{
    // A request with a body starts from the event loop after send() returned, and Qt hands the
    // size to its network thread only once the request has started: set before, it is lost and
    // the whole answer is read ahead into memory. So it is set again behind the start.
    reply->setReadBufferSize(bytes);
    QMetaObject::invokeMethod(
        reply, [reply, bytes] { reply->setReadBufferSize(bytes); }, Qt::QueuedConnection);
}

bool HttpRequestWorker::waitForReply(QNetworkReply *reply, int timeoutMs, bool inactivity, qint64 replyLimit,
                                     const std::function<void(const QByteArray &)> &sink, bool onClock)
{
    QEventLoop loop;
    bool overLimit = false;
    bool expired = false;
    // What is held is bounded by what is read: the reply buffers at most a little before the
    // network stack waits for it to be read, and every piece read counts against the bound,
    // whatever length the peer announced (none at all with chunked encoding).
    limitReadBuffer(reply, reply->readBufferSize() > 0 ? reply->readBufferSize() : ReadBufferBytes);
    qint64 read = 0;
    auto drain = [&] {
        while (!overLimit && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->readAll();
            read += piece.size();
            if (replyLimit > 0 && read > replyLimit) {
                overLimit = true;
                loop.quit();
                return;
            }
            sink(piece);
        }
    };
    connect(reply, &QNetworkReply::readyRead, &loop, drain);
    if (replyLimit > 0) {
        // An announced length past the bound fails before anything of the body is read.
        connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64, qint64 total) {
            if (total > replyLimit) {
                overLimit = true;
                loop.quit();
            }
        });
    }
    auto expire = [&] {
        expired = true;
        loop.quit();
    };
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, expire);
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, expire);
    connect(this, &HttpRequestWorker::stopTransferSignal, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (inactivity) {
        auto restart = [&timeout] {
            if (timeout.isActive())
                timeout.start();
        };
        connect(reply, &QNetworkReply::downloadProgress, &loop, restart);
        connect(reply, &QNetworkReply::uploadProgress, &loop, restart);
    }
    if (timeoutMs > 0)
        timeout.start(timeoutMs);
    // Counted on the library clock: looked at a few times a second; a quick answer is never cut short by
    // a clock running faster than real time.
    constexpr int kClockLookMs = 50;
    constexpr qint64 kRealFloorMs = 2000;
    ZelkCT::CtClock *clock = ZelkCT::CtClock::instance();
    const qint64 clockDeadline = clock->monotonicMs() + timeoutMs;
    QElapsedTimer realWait;
    realWait.start();
    QTimer clockLook;
    connect(&clockLook, &QTimer::timeout, &loop, [&] {
        if (clock->monotonicMs() >= clockDeadline
            && realWait.elapsed() >= qMin<qint64>(timeoutMs, kRealFloorMs))
            expire();
    });
    if (onClock && !inactivity && timeoutMs > 0)
        clockLook.start(kClockLookMs);
    if (total_deadline_msec > 0)
        deadline.start(total_deadline_msec);
    m_watchdog.start();
    armMidnight();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_watchdog.stop();
    m_midnight.stop();
    clockLook.stop();
    if (reply->isFinished())
        drain(); // what arrived with the end of the reply
    disconnect(reply, nullptr, &loop, nullptr);
    if (overLimit) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        response_body.clear();
        network_error = ReplyTooLarge;
        http_status = 0;
        error_text = QStringLiteral("reply larger than %1 bytes").arg(replyLimit);
        return false;
    }
    if (expired && !reply->isFinished()) {
        reply->abort();
        response_body.clear();
        network_error = TimeoutError;
        http_status = 408;
        return false;
    }
    return reply->isFinished();
}

void HttpRequestWorker::takeReplyResult(QNetworkReply *reply)
{
    network_error = int(reply->error());
    http_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    error_text = reply->errorString();
}

void HttpRequestWorker::cutShort(QNetworkReply *reply)
{
    // A transfer stopped by abort() or the watchdog is never handed on as a
    // reply: whatever arrived is dropped and the exchange counts as cancelled.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    response_body.clear();
    network_error = CancelledError;
    http_status = 0;
    error_text = QStringLiteral("transfer stopped");
    if (stop_reason == 0)
        stop_reason = 1;
}

int HttpRequestWorker::execute(HttpRequestInput *input)
{
    resetResults();
    stop_reason = 0;
    if (!input->file_elements.isEmpty())
        input->body_layout = HttpRequestInput::LayoutMultipart;
    else if (input->body_layout == HttpRequestInput::LayoutUnset)
        input->body_layout = (input->method == QLatin1String("GET") || input->method == QLatin1String("HEAD"))
            ? HttpRequestInput::LayoutQuery
            : HttpRequestInput::LayoutUrlEncoded;

    QByteArray body;
    if (input->body_layout == HttpRequestInput::LayoutQuery
        || input->body_layout == HttpRequestInput::LayoutUrlEncoded) {
        body = input->encodedVars();
        if (input->body_layout == HttpRequestInput::LayoutQuery && !input->form_vars.isEmpty()) {
            input->url += QLatin1Char('?') + QString::fromLatin1(body);
            body.clear();
        }
    } else {
        m_boundary = makeBoundary();
        for (const auto &var : input->form_vars) {
            body += "--" + m_boundary + "\r\nContent-Disposition: form-data; name=" + quoted(var.first)
                + "\r\n\r\n" + var.second.toUtf8() + "\r\n";
        }
        for (const auto &element : input->file_elements) {
            if (element.local_path.isEmpty() || element.field_name.isEmpty()
                || !readableRegularFile(element.local_path))
                continue;
            QFile file(element.local_path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            body += "--" + m_boundary + "\r\nContent-Disposition: form-data; name="
                + quoted(element.field_name) + "; filename=" + quoted(uploadNameOf(element)) + "\r\n";
            if (!element.content_type.isEmpty())
                body += "Content-Type: " + element.content_type.toUtf8() + "\r\n";
            body += "Content-Transfer-Encoding: binary\r\n\r\n" + file.readAll() + "\r\n";
        }
        body += "--" + m_boundary + "--";
    }
    // execute() never sends Basic credentials; only the download does.
    const QString authBasic = input->auth_basic;
    input->auth_basic.clear();
    // A body the stack reads through a device of ours, so that a repeat of the request is known.
    const bool withBody = input->method == QLatin1String("POST") || input->method == QLatin1String("PUT");
    auto *counted = withBody ? new CountedBody(body) : nullptr;
    QNetworkReply *reply = send(input, body, counted);
    if (counted)
        counted->setParent(reply);
    input->auth_basic = authBasic;

    if (waitForReply(
            reply, input->timeout_msec, false, reply_limit,
            [this](const QByteArray &piece) { response_body += piece; }, input->timeout_on_clock))
        takeReplyResult(reply);
    else if (network_error == 0)
        cutShort(reply);
    resent = counted && counted->rewinds() > 0;
    reply->deleteLater();
    return network_error;
}

void HttpRequestWorker::startUpdateProgressThread()
{
    stopUpdateProgressThread();
    m_progressThread = new UpdateProgressThread(this);
    connect(m_progressThread, &UpdateProgressThread::updateProgressResult, this,
            &HttpRequestWorker::progressUpdateResult);
    m_progressThread->start();
}

void HttpRequestWorker::stopUpdateProgressThread()
{
    if (!m_progressThread)
        return;
    m_progressThread->stop();
    m_progressThread->quit();
    m_progressThread->wait();
    delete m_progressThread;
    m_progressThread = nullptr;
}

void HttpRequestWorker::progressUpdateResult(uint result)
{
    stop_reason = result;
    if (result != 0)
        emit stopTransferSignal(); // the wait ends and the reply is aborted
}

void HttpRequestWorker::setDone(qint64 done)
{
    QMutexLocker lock(&m_progressMutex);
    m_doneBytes = done;
    if (m_progressThread)
        m_progressThread->wake();
}

unsigned int HttpRequestWorker::reportProgress(unsigned int running, unsigned int starting)
{
    if (!m_callback)
        return 0;
    QMutexLocker lock(&m_progressMutex);
    return m_callback(m_totalBytes, m_doneBytes, m_totalBytes, m_doneBytes, running, starting, nullptr,
                      nullptr, m_userData);
}

int HttpRequestWorker::upload(HttpRequestInput *input, const QString &submitName, bool headerOnly,
                              ProgressCallback callback, const void *userData)
{
    resetResults();
    stop_reason = 0;
    if (input->file_elements.isEmpty()) {
        return refuseTransfer(UnusableRequest);
    }
    input->body_layout = HttpRequestInput::LayoutMultipartStream;
    m_boundary = makeBoundary();
    const QByteArray query = input->encodedVars();
    if (!query.isEmpty())
        input->url += QLatin1Char('?') + QString::fromLatin1(query);

    const HttpRequestInputFileElement *accepted = nullptr;
    for (const auto &element : input->file_elements) {
        if (element.local_path.isEmpty() || element.field_name.isEmpty())
            continue;
        if (!headerOnly) {
            QFile probe(element.local_path);
            if (!readableRegularFile(element.local_path) || !probe.open(QIODevice::ReadOnly)
                || element.file_size < element.start_offset)
                continue;
        }
        accepted = &element;
        break;
    }

    QByteArray head;
    QByteArray tail;
    if (accepted) {
        head = "--" + m_boundary + "\r\nContent-Disposition: form-data; name=" + quoted(accepted->field_name)
            + "; filename=" + quoted(uploadNameOf(*accepted)) + "\r\n";
        if (!accepted->content_type.isEmpty())
            head += "Content-Type: " + accepted->content_type.toUtf8() + "\r\n";
        head += "\r\n";
        tail = "\r\n";
    }
    tail += "--" + m_boundary + "\r\nContent-Disposition: form-data; name=" + quoted(submitName)
        + "\r\n\r\nSubmit Query\r\n--" + m_boundary + "--";

    QUpFile stream(accepted ? accepted->local_path : QString(), head, tail, headerOnly || !accepted);
    if (!headerOnly) {
        if (!accepted || !stream.openFile())
            return refuseTransfer(UnusableFile);
        if (accepted->start_offset > 0 && !stream.seekFileStartPosition(accepted->start_offset))
            return refuseTransfer(UnusableFile);
        stream.setEnabledChunkUploadContinue(accepted->chunk_continue);
    } else {
        stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    {
        QMutexLocker lock(&m_progressMutex);
        m_callback = callback;
        m_userData = userData;
        m_totalBytes = accepted ? accepted->file_size : 0;
        m_startOffset = accepted ? accepted->start_offset : 0;
        m_doneBytes = m_startOffset;
    }
    if (!headerOnly && callback) {
        const unsigned int refused = reportProgress(1, 1);
        if (refused) {
            stop_reason = refused;
            return refuseTransfer(CancelledError);
        }
    }

    QNetworkReply *reply = send(input, QByteArray(), &stream);
    const qint64 headSize = head.size();
    const qint64 partSize = stream.filesize();
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this, headSize, partSize](qint64 sent, qint64 total) {
                emit uploadProgressChanged(sent, total);
                setDone(m_startOffset + qBound<qint64>(0, sent - headSize, partSize));
            });
    if (callback && !headerOnly)
        startUpdateProgressThread();
    // The request's time-out bounds silence, not the whole transfer of a large image.
    const bool uploaded = waitForReply(reply, input->timeout_msec, true, reply_limit,
                                       [this](const QByteArray &piece) { response_body += piece; });
    stopUpdateProgressThread();
    if (uploaded) {
        takeReplyResult(reply);
        if (network_error == 0) {
            // The last progress report may trail the reply: a finished upload sent its part.
            QMutexLocker lock(&m_progressMutex);
            m_doneBytes = m_startOffset + partSize;
        }
    } else if (network_error == 0) {
        qCDebug(lcCtClient) << "user abort upload request";
        cutShort(reply);
    }
    reply->deleteLater();
    if (stop_reason == 0 && !headerOnly) {
        qint64 done;
        {
            QMutexLocker lock(&m_progressMutex);
            done = m_doneBytes - m_startOffset;
        }
        if (network_error != 0 || done == partSize) {
            if (callback && !accepted->chunk_continue)
                stop_reason = reportProgress(0, 0);
        } else if (done < partSize) {
            stop_reason = 2;
        }
    }
    return network_error;
}

int HttpRequestWorker::download(HttpRequestInput *input, qint64 expectedTotal, qint64 startOffset,
                                ProgressCallback callback, const void *userData, const QString &filePath)
{
    resetResults();
    stop_reason = 0;
    if (!input->file_elements.isEmpty() || filePath.isEmpty()) {
        return refuseTransfer(UnusableRequest);
    }
    if (input->body_layout == HttpRequestInput::LayoutUnset)
        input->body_layout = (input->method == QLatin1String("GET") || input->method == QLatin1String("HEAD"))
            ? HttpRequestInput::LayoutQuery
            : HttpRequestInput::LayoutUrlEncoded;
    if (input->body_layout != HttpRequestInput::LayoutQuery
        && input->body_layout != HttpRequestInput::LayoutUrlEncoded) {
        return refuseTransfer(UnusableRequest);
    }
    QByteArray body = input->encodedVars();
    if (input->body_layout == HttpRequestInput::LayoutQuery) {
        if (!body.isEmpty())
            input->url += QLatin1Char('?') + QString::fromLatin1(body);
        body.clear();
    }

    // The old file stays until the new one is complete; a link at the chosen name is replaced,
    // never written through.
    ReplacingSaveFile target(filePath);
    if (!target.open(QIODevice::WriteOnly)) {
        return refuseTransfer(UnusableRequest);
    }
    if (startOffset > 0 && !target.seek(startOffset)) {
        target.cancelWriting();
        return refuseTransfer(UnusableRequest);
    }
    {
        QMutexLocker lock(&m_progressMutex);
        m_callback = callback;
        m_userData = userData;
        m_totalBytes = expectedTotal;
        m_startOffset = startOffset;
        m_doneBytes = startOffset;
    }
    if (callback)
        stop_reason = reportProgress(1, 1);

    QNetworkReply *reply = send(input, body, nullptr);
    if (expectedTotal > DownloadBufferLimit)
        reply->setReadBufferSize(DownloadBufferLimit);
    bool writeFailed = false;
    auto write = [&](const QByteArray &piece) {
        if (target.write(piece) != piece.size())
            writeFailed = true;
        qint64 done;
        {
            QMutexLocker lock(&m_progressMutex);
            done = m_doneBytes + piece.size();
        }
        setDone(done);
    };
    if (callback)
        startUpdateProgressThread();
    const int inactivityMs = input->timeout_msec > 0 ? input->timeout_msec : 60000;
    const qint64 limit = reply_limit > 0 ? qMax(reply_limit, expectedTotal) : 0;
    const bool finished = waitForReply(reply, inactivityMs, true, limit, write);
    stopUpdateProgressThread();
    if (finished) {
        network_error = int(reply->error());
        http_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (network_error != 0)
            error_text = reply->errorString();
    } else if (network_error == 0) {
        qCDebug(lcCtClient) << "abort download request";
        cutShort(reply);
    }
    reply->deleteLater();
    if (callback && stop_reason == 0)
        stop_reason = reportProgress(0, 0);
    const bool success = finished && network_error == 0 && http_status == 200 && !writeFailed;
    if (writeFailed && network_error == 0)
        network_error = UnusableRequest;
    if (!success)
        target.cancelWriting();
    else if (!target.commit())
        network_error = UnusableRequest; // the old file stays; the new one is gone
    return network_error;
}
