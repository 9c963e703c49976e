#include "DownloadManager.h"

#include "CheckUpdateRequest.h"
#include "Clock.h"
#include "Logger.h"
#include "ReplyReadBuffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryFile>

namespace {
// The dialog stays up at least this long after the request, so it never just flickers.
constexpr qint64 kMinimumShownMs = 500;
constexpr qint64 kReadBufferBytes = 4 << 20;
// What a transfer must bring in each stall window: a server that drips a byte now and then would
// never finish, and is as stalled as one that sends nothing.
constexpr qint64 kStallWindowMinimumBytes = 1024;
} // namespace

DownloadManager::DownloadManager(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        if (m_transferred - m_transferredAtWindowStart >= kStallWindowMinimumBytes) {
            m_transferredAtWindowStart = m_transferred;
            return;
        }
        m_errorText = tr("The download stalled.");
        m_reply->abort();
    });
}

DownloadManager::~DownloadManager()
{
    if (m_reply)
        m_reply->abort();
}

QString DownloadManager::safeFileName(const QUrl &url, const QString &suffix)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    const QString name = url.fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || !plain.match(name).hasMatch())
        return QString();
    if (!suffix.isEmpty() && !name.endsWith(suffix, Qt::CaseInsensitive))
        return QString();
    return name;
}

namespace {

/// @p name in @p folder for n = 0, else "name (n).ext".
QString numberedPath(const QString &folder, const QString &name, int n)
{
    const QDir dir(folder);
    if (n == 0)
        return dir.filePath(name);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem, QString::number(n), extension));
}

} // namespace

QString DownloadManager::freeTargetPath(const QString &folder, const QString &name)
{
    for (int n = 0;; ++n) {
        const QString candidate = numberedPath(folder, name, n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString DownloadManager::sameFileIn(const QString &folder, const QString &name, qint64 size,
                                    const QString &sha256)
{
    // The names freeTargetPath() hands out, in its order, as long as they are taken.
    for (int n = 0;; ++n) {
        const QString candidate = numberedPath(folder, name, n);
        const QFileInfo info(candidate);
        if (!info.exists())
            return QString();
        if (!info.isFile() || (size >= 0 && info.size() != size))
            continue;
        QFile file(candidate);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file)
            && QString::fromLatin1(hash.result().toHex()) == sha256)
            return candidate;
    }
}

void DownloadManager::doDownload(const DownloadRequest &request)
{
    m_request = request;
    m_started.start();
    m_name = safeFileName(request.url, request.expectedSuffix);
    if (m_name.isEmpty()) {
        fail(tr("The download address does not name a file this program can use."));
        return;
    }
    // A file saved and verified before (an update tried again) is used as it is.
    if (!request.sha256.isEmpty()) {
        const QString kept = sameFileIn(request.folder, m_name, request.expectedSize, request.sha256);
        if (!kept.isEmpty()) {
            QCOMMON_LOG(Debug, "[RURIRer] DownloadManager::doDownload %s is already there", qPrintable(kept));
            m_resultPath = kept;
            finish();
            return;
        }
    }
    const QString refusal = urlRefusal(request.url);
    if (!refusal.isEmpty()) {
        fail(refusal);
        return;
    }
    QDir().mkpath(request.folder);
    m_file = std::make_unique<QTemporaryFile>(
        QDir(request.folder).filePath(QStringLiteral(".halvdesk-XXXXXX.part")));
    if (!m_file->open()) {
        fail(tr("Could not write into %1.").arg(request.folder));
        return;
    }

    QNetworkRequest networkRequest(request.url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    networkRequest.setSslConfiguration(tls);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Zelk Halvenor"));
    // The bytes saved and hashed are the bytes served: nothing is unpacked on the way, so a small
    // compressed answer cannot grow past the length it announced.
    networkRequest.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_network->get(networkRequest);
    // Back-pressure: the transfer waits for the disk instead of piling up in memory.
    Qcommon::limitReplyReadBuffer(m_reply, kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadManager::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadManager::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadManager::onFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            QCOMMON_LOG(Error, "[RURIRer] DownloadManager::slotSslErrors SSL error: %s",
                        qPrintable(error.errorString()));
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_transferred = received;
        if (total > 0)
            emit downloadProgressUpdate(received * 100.0 / total);
    });
    m_stallTimer.start(stallTimeoutMs);
}

QString DownloadManager::urlRefusal(const QUrl &url)
{
    // The rules the update checks keep, said as they say them.
    if (CheckUpdateWorker::isUnconfiguredHost(url.host()))
        return CheckUpdateWorker::tr("No update server is configured.");
    if (CheckUpdateWorker::isAllowedUrl(url))
        return QString();
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return CheckUpdateWorker::tr("Plain HTTP is only used with this computer.");
    return tr("Downloads use HTTPS.");
}

void DownloadManager::abort()
{
    if (m_errorText.isEmpty())
        m_errorText = tr("The download was cancelled.");
    if (m_reply)
        m_reply->abort();
}

void DownloadManager::refuse(const QString &text)
{
    m_errorText = text;
    m_reply->abort();
}

QString DownloadManager::tooLargeText(qint64 ceiling)
{
    return tr("The download was stopped and its partial file removed: the file is larger than %1, and "
              "no package is that large.")
        .arg(QLocale().formattedDataSize(ceiling, 0, QLocale::DataSizeIecFormat));
}

void DownloadManager::onMetaData()
{
    if (!m_reply || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // Asked for as it is ("identity"): a body in another encoding is not the file, and saved as it came it
    // would be taken for the package.
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        refuse(tr("The server sent the file in an encoding that was not asked for (%1).")
                   .arg(QString::fromLatin1(encoding)));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_declared = length.isValid() ? length.toLongLong() : -1;
    if (m_declared < 0)
        return;
    // An announced length that cannot be the file is refused before any of it comes.
    if (m_request.expectedSize >= 0 && m_declared != m_request.expectedSize)
        refuse(tr("The downloaded file has the wrong size."));
    else if (m_request.expectedSize < 0 && m_declared > ceilingBytes)
        refuse(tooLargeText(ceilingBytes));
}

void DownloadManager::onReadyRead()
{
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    // Only a successful answer is written; an error page is never kept.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // Refused as soon as it passes its bound, before the rest comes: more than the description
    // gives is another file; more than the server announced (a body sent chunked after all), or
    // without either more than any package, is a server that does not stop.
    const qint64 received = m_received + chunk.size();
    if (m_request.expectedSize >= 0 && received > m_request.expectedSize) {
        refuse(tr("The downloaded file has the wrong size."));
        return;
    }
    if (m_request.expectedSize < 0 && m_declared >= 0 && received > m_declared) {
        refuse(tr("The download was stopped and its partial file removed: the server sent more than "
                  "the length it announced."));
        return;
    }
    if (m_request.expectedSize < 0 && m_declared < 0 && received > ceilingBytes) {
        refuse(tooLargeText(ceilingBytes));
        return;
    }
    if (m_file->write(chunk) != chunk.size()) {
        refuse(tr("Could not write the downloaded file."));
        return;
    }
    m_hash.addData(chunk);
    m_received += chunk.size();
}

void DownloadManager::onFinished()
{
    m_stallTimer.stop();
    QNetworkReply *reply = m_reply;
    if (reply->bytesAvailable() > 0)
        onReadyRead();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString url = QString::fromUtf8(reply->url().toEncoded());
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        // A status says what the server refused; without one, the network's own words say why.
        if (m_errorText.isEmpty())
            m_errorText = status > 0 && status != 200 ? tr("The server answered %1.").arg(status)
                                                      : reply->errorString();
        QCOMMON_LOG(Error, "[RURIRer] DownloadManager::slotDownloadFinished Download of %s failed: %s",
                    qPrintable(url), qPrintable(m_errorText));
        reply->deleteLater();
        fail(m_errorText);
        return;
    }
    reply->deleteLater();

    const QString digest = QString::fromLatin1(m_hash.result().toHex());
    if (m_request.expectedSize >= 0 && m_received != m_request.expectedSize) {
        fail(tr("The downloaded file has the wrong size."));
        return;
    }
    if (!m_request.sha256.isEmpty() && digest != m_request.sha256) {
        fail(tr("The downloaded file is damaged."));
        return;
    }
    if (!m_file->flush()) {
        fail(tr("Could not write the downloaded file."));
        return;
    }
    // The same file saved by an earlier download is kept instead of a second copy beside it.
    const QString kept = sameFileIn(m_request.folder, m_name, m_received, digest);
    if (!kept.isEmpty()) {
        m_file.reset();
        QCOMMON_LOG(Debug, "[RURIRer] DownloadManager::slotDownloadFinished %s is already there",
                    qPrintable(kept));
        m_resultPath = kept;
        finish();
        return;
    }
    const QString target = freeTargetPath(m_request.folder, m_name);
    m_file->close();
    // rename() never replaces an existing file.
    if (!m_file->rename(target)) {
        QCOMMON_LOG(Error, "[RURIRer] DownloadManager::slotDownloadFinished Saving file %s failed",
                    qPrintable(target));
        fail(tr("Could not save %1.").arg(target));
        return;
    }
    m_file->setAutoRemove(false);
    m_file.reset();
    QCOMMON_LOG(Debug, "[RURIRer] DownloadManager::slotDownloadFinished Saving file %s successfully",
                qPrintable(target));
    m_resultPath = target;
    finish();
}

void DownloadManager::fail(const QString &text)
{
    m_errorText = text;
    m_file.reset(); // removes the temporary file
    m_resultPath.clear();
    finish();
}

void DownloadManager::finish()
{
    const qint64 shown = m_started.isValid() ? m_started.elapsed() : kMinimumShownMs;
    if (shown < kMinimumShownMs)
        Qcommon::Clock::instance()->sleepMs(kMinimumShownMs - shown);
    m_done = true;
    emit downloadCompleted();
}
