/*
 * Checks whether a newer version of the application is published. process() downloads the XML
 * description, parseDescription() finds the entry for this application and platform and compares
 * it with the running version, and _CheckUpdateThread() hands a result record to the callback.
 * Initialize() has to come first, since without a callback the result goes nowhere. The remote
 * fields and hasNewVersion carry the outcome from the parser to that record.
 */
#include "UpdateNotification.h"

#include "ApplicationPlatform.h"
#include "CheckUpdateRequest.h"
#include "FWUpdateNotification.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QNetworkReply>
#include <QXmlStreamReader>

namespace {

QString runningFullVersion()
{
    const MainWindowWidgetServices *window = MainWindowWidgetServices::instance();
    // Without a main window, the version compiled in takes the place of the one it would report.
    return window ? window->getApVersion(true) : QStringLiteral(HALVDESK_VERSION);
}

} // namespace

UpdateNotification::UpdateNotification()
    : currentFullVersion(runningFullVersion())
{
}

bool UpdateNotification::Initialize(qint64 caller, Callback callback)
{
    // A missing callback is refused and leaves an earlier caller and callback in place.
    if (!callback)
        return false;
    m_caller = caller;
    m_callback = callback;
    return true;
}

void UpdateNotification::process()
{
    _CheckUpdateThread();
    // Emitted whatever the check found, even after an interrupted one; the outcome itself travels
    // through the callback.
    emit updateResult(false, QString());
    emit finished();
}

void UpdateNotification::_CheckUpdateThread()
{
    _UPDTAE_NOTIFICATION_CTX_ context;
    context.caller = m_caller;
    // Writing sslFailure straight into the context lets a failed check still tell the callback
    // about it; the version and download fields are filled only when the description was read.
    const bool read = _CheckUpdate(context.sslFailure);
    // Abandoned for the program's exit: nothing is reported.
    if (CheckUpdateWorker::isInterrupted())
        return;
    if (read) {
        context.downloaded = 1;
        context.hasNewVersion = hasNewVersion ? 1 : 0;
        context.currentVersion = currentVersion;
        context.currentBuild = currentBuild;
        context.remoteVersion = remoteVersion;
        context.remoteBuild = remoteBuild;
        _GetDownloadURL(context.downloadUrls);
        context.sha256 = remoteSha256;
        context.size = remoteSize;
    }
    // The context lives on this stack, so the pointer is valid only during the call and a receiver
    // has to copy what it keeps.
    if (m_callback)
        m_callback(&context);
}

void UpdateNotification::_GetSoftwareInfoHostPath(QString &host, QString &path, bool &ssl)
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    host = RuriRerUtils::updateServerHost(settings->region);
    path = QStringLiteral("/SoftwareReleaseS.xml");
    ssl = true;
    settings->getSoftwareInfoHost(host, path, ssl);
}

QString UpdateNotification::descriptionUrl()
{
    QString host;
    QString path;
    bool ssl = true;
    _GetSoftwareInfoHostPath(host, path, ssl);
    return updateEndpointUrl(host, path, ssl, QStringLiteral("SoftwareInfoPort"));
}

int UpdateNotification::_DownloadSoftwareReleaseInfo(QXmlStreamReader *reader, int &status)
{
    QString host;
    QString path;
    bool ssl = true;
    _GetSoftwareInfoHostPath(host, path, ssl);
    const QString url = updateEndpointUrl(host, path, ssl, QStringLiteral("SoftwareInfoPort"));
    QCOMMON_LOG(Debug, "[RURIRer] UpdateNotification::_DownloadSoftwareReleaseInfo download(%s)",
                qPrintable(url));

    CheckUpdateRequestInput input(url, QStringLiteral("GET"), ssl, nullptr);
    input.set_agent_name(QStringLiteral("Zelk Halvenor"));
    input.set_timeout_msec(requestTimeoutMs);
    auto *worker = new CheckUpdateWorker(nullptr);
    const int error = worker->execute(&input);
    status = worker->httpStatus;
    if (error == 0) {
        // Only a successful request feeds the reader; after a failure it stays empty and the
        // caller goes by the returned error.
        m_description = worker->response;
        reader->addData(m_description);
    } else {
        QCOMMON_LOG(Error,
                    "[RURIRer] UpdateNotification::_DownloadSoftwareReleaseInfo download(%s) failed(%d)%s",
                    qPrintable(url), error, qPrintable(worker->logNote));
    }
    worker->deleteLater();
    return error;
}

bool UpdateNotification::_CheckUpdate(unsigned char &sslFailure)
{
    sslFailure = 0;
    QXmlStreamReader reader;
    int status = 0;
    const int error = _DownloadSoftwareReleaseInfo(&reader, status);
    if (error != 0) {
        QCOMMON_LOG(Debug, "[RURIRer] UpdateNotification::_CheckUpdate httpstatuscode: %d", status);
        // Set when the local handshake failed or the server answered 525 or 526; any other error
        // leaves the flag at 0.
        sslFailure
            = (error == QNetworkReply::SslHandshakeFailedError || status == 525 || status == 526) ? 1 : 0;
        return false;
    }
    // A body without this build's entry (a portal page, a garbled file) read nothing:
    // the check failed, it did not find "no update".
    return parseDescription(reader);
}

// Returns whether this build's entry was read, not whether an update exists; that goes to
// hasNewVersion. The version and download members stay untouched when the entry is missing.
bool UpdateNotification::parseDescription(QXmlStreamReader &reader)
{
    Entry entry;
    bool readWhole = false;
    while (!reader.atEnd() && !readWhole) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("applicationName"))
            continue;
        if (reader.readElementText(QXmlStreamReader::SkipChildElements)
            != ApplicationPlatform::applicationId())
            continue;
        // Siblings after the identifier. An unknown element is entered, not skipped, so a
        // wrapper around the platforms is transparent; any end ends the application.
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid)
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringRef name = reader.name();
            if (name == QLatin1String("companyName") || name == QLatin1String("productName")
                || name == QLatin1String("internalProductName")) {
                reader.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (name == QLatin1String("platform")) {
                // The call stands first so that later platforms are still consumed once one has
                // matched; with the operands swapped it would be short-circuited, and an end tag
                // inside the next platform would end this loop.
                readWhole = readPlatform(reader, entry) || readWhole;
            }
        }
        break;
    }
    if (!readWhole)
        return false;

    _GetCurrentVersion(currentVersion, currentBuild);
    remoteVersion = entry.version;
    remoteBuild = entry.build;
    // The build decides only between equal versions, and only when both builds are given: running
    // 5.2.1.2402 against 5.2.1 with build 2410 first finds the versions equal, then compares 2402
    // with 2410.
    int result = _CompareVersionStrings(currentVersion, remoteVersion);
    if (result == 0 && !currentBuild.isEmpty() && !remoteBuild.isEmpty())
        result = _CompareBuildNumberStrings(currentBuild, remoteBuild);
    // Versions that cannot be compared leave hasNewVersion and the download fields untouched, yet
    // the description still counts as read.
    if (result != VersionRules::kIncomparable) {
        remoteReleaseDate = entry.releaseDate;
        remoteUrls = entry.urls;
        remoteSha256 = entry.sha256;
        remoteSize = entry.size;
        hasNewVersion = result == -1;
    }
    return true;
}

bool UpdateNotification::readPlatform(QXmlStreamReader &reader, Entry &entry)
{
    if (!reader.readNextStartElement())
        return false; // an empty platform
    if (reader.name() != QLatin1String("platformName")
        || reader.readElementText(QXmlStreamReader::SkipChildElements) != ApplicationPlatform::name()) {
        // A platformName of another platform has already been consumed by readElementText(), while
        // a different first element is still open and has to be skipped by itself before the rest.
        if (reader.isStartElement())
            reader.skipCurrentElement();
        reader.skipCurrentElement(); // the rest of the platform
        return false;
    }
    bool readSoftwareEntry = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("software")) {
            readSoftware(reader, entry);
            // An error inside the element leaves a half-filled entry, which must not count as
            // read.
            readSoftwareEntry = !reader.hasError();
        } else {
            reader.skipCurrentElement();
        }
    }
    return readSoftwareEntry;
}

void UpdateNotification::readSoftware(QXmlStreamReader &reader, Entry &entry)
{
    // Addresses add up, while the other fields keep the last value read.
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("version")) {
            entry.version = reader.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (name == QLatin1String("buildNumber")) {
            entry.build = reader.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (name == QLatin1String("releaseDate")) {
            entry.releaseDate = reader.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (name == QLatin1String("downloadURL")) {
            entry.urls.append(reader.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == QLatin1String("sha256")) {
            entry.sha256 = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toLower();
        } else if (name == QLatin1String("size")) {
            bool ok = false;
            const qint64 size
                = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toLongLong(&ok);
            entry.size = ok && size >= 0 ? size : -1;
        } else {
            reader.skipCurrentElement();
        }
    }
}

void UpdateNotification::_GetCurrentVersion(QString &version, QString &build) const
{
    // Splits at the last point: 5.2.1.2402 gives 5.2.1 and 2402. Without a point both parts
    // receive the whole text.
    const int dot = currentFullVersion.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        version = currentFullVersion;
        build = currentFullVersion;
        return;
    }
    version = currentFullVersion.left(dot);
    build = currentFullVersion.mid(dot + 1);
}

int UpdateNotification::_CompareVersionStrings(QString a, QString b) const
{
    return VersionRules::dotted(std::move(a), std::move(b));
}

int UpdateNotification::_CompareBuildNumberStrings(QString a, QString b) const
{
    return VersionRules::buildNumber(a, b);
}

bool UpdateNotification::_GetDownloadURL(QStringList &urls) const
{
    urls.clear();
    for (const QString &url : remoteUrls) {
        // The address is lowered first, so the suffix has to be lower case as well; it may stand
        // anywhere in the address, for example before a query.
        if (url.toLower().contains(ApplicationPlatform::installerSuffix()))
            urls.append(url);
    }
    // Addresses of which none is an installer are a fault of the description; a kept one is not.
    if (!remoteUrls.isEmpty() && urls.isEmpty())
        QCOMMON_LOG(Error, "UpdateNotification::_GetDownloadURL URL (%d)", static_cast<int>(urls.size()));
    else if (!remoteUrls.isEmpty())
        QCOMMON_LOG(Info, "UpdateNotification::_GetDownloadURL URL (%d)", static_cast<int>(urls.size()));
    return !remoteUrls.isEmpty();
}
