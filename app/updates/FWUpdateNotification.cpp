/*
 * Runs one firmware release check and leaves a parsed description in a context record, which it
 * hands to the callback. process() drives it: _CheckUpdate asks _DownloadSoftwareReleaseInfo for a
 * description, parses what the reader then holds, and the download addresses are resolved before
 * the callback runs. The cached file and the stored download time together decide whether the
 * server is asked; after a skipped or failed request GetLocalFWReleaseInfo supplies the cached or
 * built-in copy. m_checked and m_serverAnswer travel beside the return code, because a code of 0
 * only means that some description was found. Initialize must have set the callback before
 * process() for the result to reach anyone.
 */
#include "FWUpdateNotification.h"

#include "CheckUpdateRequest.h"
#include "Clock.h"
#include "Logger.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

// The resources live in a static library, whose registration the linker would drop.
static void initUpdateResources()
{
    // The static local makes the registration run once, however often the path is asked for. The
    // function stays outside the namespace below because Q_INIT_RESOURCE does not work inside one.
    static const bool registered = [] {
        Q_INIT_RESOURCE(updates);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

// Stands for "no request made, today's copy is kept". It leaves _DownloadSoftwareReleaseInfo only
// when that copy then cannot be read. QNetworkReply::UnknownContentError has the same value, but
// this code is not passed to serverAnswered().
constexpr int kSkippedToday = 299;

QString versionOfLatest(const _FW_UPDTAE_NOTIFICATION_CTX_ &context, int block)
{
    // The removal works on a temporary copy, so the context keeps its dotted version.
    return QString(context.releases[block].latest.version).remove(QLatin1Char('.'));
}

bool parseFile(const QString &path, _FW_UPDTAE_NOTIFICATION_CTX_ &context)
{
    // False means only that the file did not open; how well the XML parsed is not reported.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    FWUpdateNotification::ParseXML(reader, context);
    return true;
}

// A built-in description newer than the cached one (for at least one product, in plain
// text order of the versions without dots) replaces it.
bool builtInIsNewer(const QString &cached, const QString &builtIn)
{
    auto cachedContext = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
    auto builtInContext = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
    // When either copy cannot be opened there is nothing to compare, and the cached one stays.
    if (!parseFile(cached, *cachedContext) || !parseFile(builtIn, *builtInContext))
        return false;
    for (int block = 0; block < kReleaseProductCount; ++block) {
        // An empty string sorts before any other, so a product whose version is empty in the cache
        // but given in the built-in copy counts as newer.
        if (versionOfLatest(*cachedContext, block) < versionOfLatest(*builtInContext, block))
            return true;
    }
    return false;
}

/// Whether a request that ended with @p error had an answer from the server: success, or an HTTP
/// error or an answer past its bound, rather than a connection, name, TLS or time-out failure.
bool serverAnswered(int error)
{
    // A 404, for example, arrives as ContentNotFoundError, which lies in the first range and
    // counts as answered; ConnectionRefusedError and TimeoutError lie outside both ranges.
    return error == QNetworkReply::NoError || error == CheckUpdateWorker::ReplyTooLarge
        || (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

FWUpdateNotification::FWUpdateNotification() = default;

bool FWUpdateNotification::Initialize(qint64 caller, Callback callback, bool force)
{
    // A refused call leaves the earlier caller, callback and force flag as they were.
    if (!callback)
        return false;
    m_caller = caller;
    m_callback = callback;
    m_force = force;
    return true;
}

QString FWUpdateNotification::cachedDescriptionPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/HalvDesk.xml");
}

QString FWUpdateNotification::builtInDescriptionPath()
{
    initUpdateResources();
    return QStringLiteral(":/updates/HalvDesk.xml");
}

void FWUpdateNotification::process()
{
    // The result travels through the callback, so updateResult carries fixed values. Both signals
    // are also sent after an abandoned check, so whoever waits for finished() is released.
    _CheckUpdateThread();
    emit updateResult(false, QString());
    emit finished();
}

void FWUpdateNotification::_CheckUpdateThread()
{
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    // Monotonic time keeps the minimum duration right when the wall clock is changed during the
    // check.
    const qint64 started = clock->monotonicMs();

    auto context = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
    _CheckUpdate(*context);
    // Abandoned for the program's exit: nothing is reported.
    if (CheckUpdateWorker::isInterrupted())
        return;
    for (int index = 0; index < kReleaseProductCount; ++index) {
        const ReleaseProducts::Product &product = ReleaseProducts::all()[index];
        // The flag and the release block of a product are separate indexes, so each has to come
        // from the product table and not from the loop counter.
        if (context->productFlags[product.flag])
            _GetDownloadURL(context->releases[product.block].latest.urls);
    }
    context->caller = m_caller;
    // The context is freed when this method returns, so the pointer is valid only during the call.
    if (m_callback)
        m_callback(context.get());

    // The callback has already run, so only the end of the check is delayed: with the default of
    // 1000 ms, 300 ms of work leaves 700 ms to sleep.
    const qint64 left = minimumDurationMs - (clock->monotonicMs() - started);
    if (left > 0)
        clock->sleepMs(left);
}

void FWUpdateNotification::_CheckUpdate(_FW_UPDTAE_NOTIFICATION_CTX_ &context)
{
    context = _FW_UPDTAE_NOTIFICATION_CTX_();
    QXmlStreamReader reader;
    int status = 0;
    const int code = _DownloadSoftwareReleaseInfo(&reader, status);
    context.serverAnswer = m_serverAnswer;
    // Both parts are needed: after a failed request the local copy still gives code 0, but
    // m_checked is then false, and the description is parsed without counting as the server's.
    context.checked = code == 0 && m_checked;
    if (code == 0) {
        ParseXML(reader, context);
        return;
    }
    QCOMMON_LOG(Error,
                "[RURIRer] FWUpdateNotification::_CheckUpdate _DownloadSoftwareReleaseInfo failed(%d)(%d)",
                code, status);
    // Reached only when no local copy could be read either; with one, the method has returned
    // above and sslFailure keeps its initial value.
    context.sslFailure
        = (code == QNetworkReply::SslHandshakeFailedError || status == 525 || status == 526) ? 1 : 0;
}

void FWUpdateNotification::_GetFWInfoHostPath(QString &host, QString &path, bool &ssl)
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // The defaults go in first, because getFWInfoHost receives the same variables and may override
    // them.
    host = RuriRerUtils::updateServerHost(settings->region);
    path = QStringLiteral("/HalvDesk.xml");
    ssl = true;
    settings->getFWInfoHost(host, path, ssl);
}

// Follows the same steps as the request in _DownloadSoftwareReleaseInfo; change both together, or
// the address told differs from the one used.
QString FWUpdateNotification::descriptionUrl()
{
    QString host;
    QString path;
    bool ssl = true;
    _GetFWInfoHostPath(host, path, ssl);
    return updateEndpointUrl(host, path, ssl, QStringLiteral("FWInfoPort"));
}

// Returns 0 whenever the reader holds a description, from the server or from disk. Otherwise it
// returns the request's error, -1 for an answer that was not kept, or kSkippedToday. The status is
// written only when a request is made.
int FWUpdateNotification::_DownloadSoftwareReleaseInfo(QXmlStreamReader *reader, int &status)
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    const QString cachedPath = cachedDescriptionPath();
    const QDateTime lastDownload = settings->fwUpdateTime;
    const QDateTime now = Qcommon::Clock::instance()->currentDateTime();
    // Calendar days count, not hours: a download at 23:59 is one day old at 00:01. Without a valid
    // time the value is 1, which leads to a request.
    const qint64 days = lastDownload.isValid() ? lastDownload.date().daysTo(now.date()) : 1;
    const bool cachedExists = QFileInfo::exists(cachedPath);
    QCOMMON_LOG(
        Debug,
        "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo diff(%d), force(%d), fileExist(%s)(%d)",
        static_cast<int>(days), m_force ? 1 : 0, qPrintable(cachedPath), cachedExists ? 1 : 0);

    int code = 0;
    m_checked = false;
    if (!m_force && cachedExists && days <= 0) {
        // The copy kept is the server's answer of today.
        code = kSkippedToday;
        m_checked = true;
    } else {
        QString host;
        QString path;
        bool ssl = true;
        _GetFWInfoHostPath(host, path, ssl);
        const QString url = updateEndpointUrl(host, path, ssl, QStringLiteral("FWInfoPort"));
        QCOMMON_LOG(Debug, "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo download(%s)",
                    qPrintable(url));

        CheckUpdateRequestInput input(url, QStringLiteral("GET"), ssl, nullptr);
        input.set_agent_name(QStringLiteral("Zelk Halvenor"));
        input.set_timeout_msec(requestTimeoutMs);
        auto *worker = new CheckUpdateWorker(nullptr);
        code = worker->execute(&input);
        // Only a time-out is tried again, and only once; the second result stands.
        if (code == QNetworkReply::TimeoutError)
            code = worker->execute(&input);
        status = worker->httpStatus;
        m_serverAnswer = serverAnswered(code) ? _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered
                                              : _FW_UPDTAE_NOTIFICATION_CTX_::ServerUnreachable;
        // The answer is copied out before the worker is given up to deleteLater().
        const QByteArray body = worker->response;
        const QString note = worker->logNote;
        worker->deleteLater();

        if (code != 0) {
            QCOMMON_LOG(
                Error,
                "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo download(%s) failed(%d)%s",
                qPrintable(url), code, qPrintable(note));
        } else {
            // Only a description that names at least one product replaces the cache, so
            // a captive portal's page cannot blank it for a day.
            auto probe = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
            // A reader and context of its own keep the caller's reader untouched until the answer
            // is accepted.
            QXmlStreamReader probeReader(body);
            ParseXML(probeReader, *probe);
            bool anyProduct = false;
            for (unsigned char flag : probe->productFlags)
                anyProduct = anyProduct || flag;

            QDir().mkpath(QFileInfo(cachedPath).absolutePath());
            // QSaveFile replaces the cache only in commit(), so a failed or short write leaves the
            // previous copy whole.
            QSaveFile file(cachedPath);
            if (!anyProduct) {
                QCOMMON_LOG(Error,
                            "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo no product in the "
                            "description(%s)",
                            qPrintable(url));
            } else if (!file.open(QIODevice::WriteOnly)) {
                QCOMMON_LOG(
                    Error,
                    "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo open file failed(%s)",
                    qPrintable(cachedPath));
            } else if (file.write(body) != body.size() || !file.commit()) {
                QCOMMON_LOG(
                    Error,
                    "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo rename file failed(%s)",
                    qPrintable(cachedPath));
            } else {
                QCOMMON_LOG(Debug,
                            "[RURIRer] FWUpdateNotification::_DownloadSoftwareReleaseInfo save FW file "
                            "successfully(%s)",
                            qPrintable(cachedPath));
                m_description = body;
                // Without clear() the new data would be appended to whatever the reader held.
                reader->clear();
                reader->addData(m_description);
                // Stored only after the commit, so an answer that was not saved does not make the
                // next check skip its request.
                settings->setFWUpdateTime(now);
                m_checked = true;
                return 0;
            }
            // A description that could not be kept is still no error of the request.
            code = -1;
        }
    }

    // Skipped, failed and unkept requests all meet here. A valid time tells that a downloaded copy
    // was once saved.
    if (GetLocalFWReleaseInfo(reader, settings->fwUpdateTime.isValid()))
        return 0;
    return code;
}

bool FWUpdateNotification::GetLocalFWReleaseInfo(QXmlStreamReader *reader, bool hasUpdateTime)
{
    const QString cachedPath = cachedDescriptionPath();
    const QString builtIn = builtInDescriptionPath();
    bool replace = !QFileInfo::exists(cachedPath);
    // A cached copy with no recorded download gives way only to a newer built-in one; with a
    // recorded download it stays.
    if (!replace && !hasUpdateTime)
        replace = builtInIsNewer(cachedPath, builtIn);
    if (replace) {
        QDir().mkpath(QFileInfo(cachedPath).absolutePath());
        // QFile::copy does not overwrite, so the old file has to go first.
        QFile::remove(cachedPath);
        // A file copied out of the resources is read-only; the owner's write permission lets a
        // later description replace it.
        if (QFile::copy(builtIn, cachedPath))
            QFile::setPermissions(cachedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QFile file(cachedPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    reader->clear();
    // The whole content is read here, since the file closes on return and the reader is used
    // afterwards.
    reader->addData(file.readAll());
    return true;
}
