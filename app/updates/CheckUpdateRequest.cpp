/*
 * Sends one HTTP request and holds the calling thread in a local event loop until an answer, a
 * time-out, an interruption or the size bound ends it. CheckUpdateRequestInput carries the
 * request. execute() resets the result fields, encodes the variables, turns away addresses that
 * may not be used and passes the reply to wait_for_finished(), which fills in the results. These
 * are plain fields of the worker, so they must be read before the next execute().
 */
#include "CheckUpdateRequest.h"

#include "ReplyReadBuffer.h"
#include "RuriRerSettings.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {
/// What a reply holds unread before the network stack waits for it to be read.
constexpr qint64 kReadBufferBytes = 256 * 1024;
} // namespace

QString updateEndpointUrl(const QString &host, const QString &path, bool ssl, const QString &portKey)
{
    const int port = RuriRerSettings::getInstance()->value(portKey, ssl ? 443 : 80).toInt();
    return QStringLiteral("%1://%2:%3%4")
        .arg(ssl ? QStringLiteral("https") : QStringLiteral("http"), host, QString::number(port), path);
}

CheckUpdateRequestInput::CheckUpdateRequestInput(QString url_, QString method_, bool ssl_, QEventLoop *loop)
{
    // Must come first, since it would wipe the values assigned below.
    initialize();
    url = std::move(url_);
    method = std::move(method_);
    ssl = ssl_;
    eventLoop = loop;
}

// Leaves variables, rawHeaders and replyLimit alone, so an object used again keeps them.
void CheckUpdateRequestInput::initialize()
{
    ssl = false;
    variableLayout = Undecided;
    url.clear();
    method = QStringLiteral("GET");
    agentName = QStringLiteral("Zelk Halvenor");
    eventLoop = nullptr;
    timeoutMs = -1;
}

void CheckUpdateRequestInput::add_var(const QString &name, const QString &value)
{
    // A repeated name replaces the earlier value, and the map sends variables sorted by name, not
    // in the order they were added.
    variables.insert(name, value);
}

void CheckUpdateRequestInput::add_raw_header(const QString &name, const QString &value)
{
    rawHeaders.insert(name, value);
}

void CheckUpdateRequestInput::set_agent_name(const QString &name)
{
    agentName = name;
}

void CheckUpdateRequestInput::set_timeout_msec(int milliseconds)
{
    if (milliseconds > 0)
        timeoutMs = milliseconds;
}

// The manager belongs to the thread that creates the worker, so the worker must be created on the
// thread that calls execute().
CheckUpdateWorker::CheckUpdateWorker(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
}

bool CheckUpdateWorker::isAllowedUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool CheckUpdateWorker::isUnconfiguredHost(const QString &host)
{
    // The dot counts: "update.invalid" matches, "notinvalid" does not.
    return host.endsWith(QLatin1String(".invalid"), Qt::CaseInsensitive)
        || host.compare(QLatin1String("invalid"), Qt::CaseInsensitive) == 0;
}

bool CheckUpdateWorker::isInterrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

int CheckUpdateWorker::execute(CheckUpdateRequestInput *input)
{
    response.clear();
    error = QNetworkReply::NoError;
    errorText.clear();
    logNote.clear();
    httpStatus = 200;
    if (isInterrupted()) {
        error = QNetworkReply::OperationCanceledError;
        httpStatus = 0;
        return error;
    }

    // The choice is written back to the input, so a later call with the same object keeps it even
    // if the method has changed.
    if (input->variableLayout == CheckUpdateRequestInput::Undecided) {
        const bool queryMethod
            = input->method == QLatin1String("GET") || input->method == QLatin1String("HEAD");
        input->variableLayout
            = queryMethod ? CheckUpdateRequestInput::InQuery : CheckUpdateRequestInput::InFormBody;
    }

    QByteArray content;
    for (auto it = input->variables.cbegin(); it != input->variables.cend(); ++it) {
        if (!content.isEmpty())
            content += '&';
        // Names and values are encoded separately, so a '&' or '=' inside them cannot split a
        // pair: a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
        content += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    QString address = input->url;
    if (input->variableLayout == CheckUpdateRequestInput::InQuery && !input->variables.isEmpty()) {
        // The '?' is added without a look at the address, so input->url must not have a query of
        // its own.
        address += QLatin1Char('?') + QString::fromLatin1(content);
        // Otherwise a POST with its variables in the query would send them again as its body.
        content.clear();
    }

    const QUrl url(address, QUrl::TolerantMode);
    // Tests the same parsed QUrl that the request is built from. It runs before the host test, so
    // plain HTTP to an ".invalid" host reports the protocol error.
    if (!isAllowedUrl(url)) {
        error = QNetworkReply::ProtocolUnknownError;
        errorText = tr("Plain HTTP is only used with this computer.");
        httpStatus = 0;
        return error;
    }

    if (isUnconfiguredHost(url.host())) {
        error = QNetworkReply::HostNotFoundError;
        errorText = tr("No update server is configured.");
        httpStatus = 0;
        return error;
    }

    QNetworkRequest request(url);
    if (input->ssl) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
    }
    request.setHeader(QNetworkRequest::UserAgentHeader, input->agentName);
    if (input->variableLayout == CheckUpdateRequestInput::InFormBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded;charset=UTF-8"));
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    // Set after the built-in headers, so a caller's header of the same name replaces the one
    // above.
    for (auto it = input->rawHeaders.cbegin(); it != input->rawHeaders.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());

    QNetworkReply *reply = nullptr;
    const QString &method = input->method;
    if (method == QLatin1String("GET")) {
        reply = manager->get(request);
    } else if (method == QLatin1String("HEAD")) {
        reply = manager->head(request);
    } else if (method == QLatin1String("DELETE")) {
        reply = manager->deleteResource(request);
    } else {
        request.setHeader(QNetworkRequest::ContentLengthHeader, content.size());
        if (method == QLatin1String("POST")) {
            reply = manager->post(request, content);
        } else if (method == QLatin1String("PUT")) {
            reply = manager->put(request, content);
        } else {
            // The body device must outlive the reply.
            auto *body = new QBuffer(this);
            // The data must be set before open(), as QBuffer ignores setData() while it is open.
            body->setData(content);
            body->open(QIODevice::ReadOnly);
            reply = manager->sendCustomRequest(request, method.toLatin1(), body);
            // abort() emits finished as well, so the buffer is also freed when the request is
            // given up.
            connect(reply, &QNetworkReply::finished, body, &QObject::deleteLater);
        }
    }
    currentReply = reply;
    return wait_for_finished(reply, input->timeoutMs, input->replyLimit);
}

// Takes over @p reply and schedules its deletion. A @p timeout of -1 sets no time limit, and a @p
// replyLimit of 0 sets no size bound.
int CheckUpdateWorker::wait_for_finished(QNetworkReply *reply, int timeout, qint64 replyLimit)
{
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool overLimit = false;
    // What is held is bounded by what is read: the reply buffers a little before the network
    // stack waits for it to be read, and the body read so far counts against the bound,
    // whatever length the server announced (none at all with chunked encoding).
    Qcommon::limitReplyReadBuffer(reply, kReadBufferBytes);
    QByteArray body;
    auto drain = [&] {
        while (!overLimit && reply->bytesAvailable() > 0) {
            body += reply->readAll();
            // A body of exactly the bound passes: with 4194304 bytes allowed, the 4194305th ends
            // the wait.
            if (replyLimit > 0 && body.size() > replyLimit) {
                overLimit = true;
                loop.quit();
            }
        }
    };
    connect(reply, &QNetworkReply::readyRead, &loop, drain);
    if (replyLimit > 0) {
        // An announced length past the bound fails before the body is read.
        connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64, qint64 total) {
            // The total is -1 when the server announces no length; such a reply is bounded by
            // drain alone.
            if (total > replyLimit) {
                overLimit = true;
                loop.quit();
            }
        });
    }
    QTimer timer;
    timer.setSingleShot(true);
    if (timeout != -1) {
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(timeout);
    }
    // The program's exit interrupts the check's thread: the request is abandoned, however slowly
    // the server answers.
    QTimer interruption;
    // Polled because requestInterruption() only sets a flag and does not wake an event loop.
    connect(&interruption, &QTimer::timeout, &loop, [&loop] {
        if (isInterrupted())
            loop.quit();
    });
    interruption.start(kInterruptionPollMs);
    // A reply that has already finished will not emit its signal again, so the loop would have
    // nothing to end it.
    if (!reply->isFinished() && !isInterrupted())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Collects what arrived with the end of the reply. This can still pass the bound, so it comes
    // before the outcome is chosen.
    if (reply->isFinished())
        drain();
    // The abort() calls below emit finished, which should no longer reach the local loop and its
    // handlers.
    disconnect(reply, nullptr, &loop, nullptr);
    // A reply that finished in time counts as an answer, even if the interruption came too.
    const bool interrupted = !reply->isFinished() && isInterrupted();

    if (interrupted) {
        reply->abort();
        error = QNetworkReply::OperationCanceledError;
        errorText = reply->errorString();
        httpStatus = 0;
    } else if (overLimit) {
        reply->abort();
        error = ReplyTooLarge;
        errorText = tr("The answer is larger than %n byte(s).", nullptr, int(replyLimit));
        logNote = QStringLiteral(": the answer passed its bound of %1 bytes").arg(replyLimit);
        // The single-shot timer is inactive once it has fired, so an active one means that the
        // time-out did not end the wait. What is left for the last branch is an unfinished reply
        // whose time ran out.
        httpStatus = 0;
    } else if (timeout == -1 || timer.isActive() || reply->isFinished()) {
        timer.stop();
        error = reply->error();
        httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body is kept for failed replies too, so callers must look at error first. The status
        // is 0 when no HTTP status was received.
        response = body;
        errorText = reply->errorString();
    } else {
        reply->abort();
        error = QNetworkReply::TimeoutError;
        // Set here, not received from the server; errorText stays as execute() cleared it.
        httpStatus = 408;
    }
    currentReply = nullptr;
    reply->deleteLater();
    return error;
}
