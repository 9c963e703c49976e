// Update checks of the window: single-shot timers, one check of each kind at a
// time, results handed to the GUI thread as copies.
#include "RuriRerDialog.h"

#include "CZELKRaidAPI.h"
#include "DesktopLauncher.h"
#include "DialogPresenter.h"
#include "DownloadAPP.h"
#include "FWUpdateNotification.h"
#include "Logger.h"
#include "MainPage.h"
#include "PlainText.h"
#include "RuriRerLinks.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "UpdateDialog.h"
#include "UpdateNotification.h"
#include "UpdateServerProbe.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

/// The models of the remembered latest versions, in their order.
const char *const kLatestModels[9]
    = { "KV-73", "KV-73R", "KV-71", "PXA-B7KR", "PXA-B7MKR", "KV-514CT", "KV-516CT", "KV-518CT", "KV-518DT" };

int modelIndex(unsigned short productId)
{
    switch (productId) {
    case 0x13:
    case 0xE014:
        return 0;
    case 0x14:
    case 0xE015:
        return 1;
    case 0x12:
    case 0xE013:
        return 2;
    case 0x100:
        return 3;
    case 0x101:
        return 4;
    case 0x200:
        return 5;
    case 0x201:
        return 6;
    case 0x202:
        return 7;
    case 0x203:
        return 8;
    default:
        return -1;
    }
}

// The checkers call back on their own thread: the results travel as copies in queued calls.
void onApplicationResult(_UPDTAE_NOTIFICATION_CTX_ *context)
{
    if (!context || !context->caller)
        return;
    auto *window = reinterpret_cast<RuriRerDialog *>(context->caller);
    const _UPDTAE_NOTIFICATION_CTX_ copy = *context;
    QMetaObject::invokeMethod(
        window, [window, copy] { window->takeApplicationResult(copy); }, Qt::QueuedConnection);
}

void onFirmwareResult(_FW_UPDTAE_NOTIFICATION_CTX_ *context)
{
    if (!context || !context->caller)
        return;
    auto *window = reinterpret_cast<RuriRerDialog *>(context->caller);
    const _FW_UPDTAE_NOTIFICATION_CTX_ copy = *context;
    QMetaObject::invokeMethod(
        window, [window, copy] { window->takeFirmwareResult(copy); }, Qt::QueuedConnection);
}

} // namespace

QString RuriRerDialog::getFWLatestVersion(unsigned short productId) const
{
    const int index = modelIndex(productId);
    return index < 0 ? QString() : m_latestFWVersions[index];
}

void RuriRerDialog::resetLatestFWVersion()
{
    for (QString &version : m_latestFWVersions)
        version.clear();
}

void RuriRerDialog::addUpdatedFWDevice(const QString &deviceId, const QString &version,
                                       const FlashedFirmware::Versions &written)
{
    if (deviceId.isEmpty())
        return;
    // Told by the page's header, unless the enclosure leaves before the user did anything in the window.
    m_finishesUnread.insert(deviceId);
    if (!m_finishesRead)
        m_finishesRead = new InputSinceWatch(this);
    m_finishesRead->arm([this] { m_finishesUnread.clear(); });
    if (m_updatedFWDevices.contains(deviceId))
        return; // the first flash's version stays
    m_updatedFWDevices.insert(deviceId,
                              FlashedFirmware(version, written,
                                              g_ZELKRaidAPI ? g_ZELKRaidAPI->getFWComponentVersions(deviceId)
                                                            : FlashedFirmware::Versions()));
    keepFlashedFirmware();
}

void RuriRerDialog::forgetUpdatedFWDevice(const QString &deviceId)
{
    if (m_updatedFWDevices.remove(deviceId))
        keepFlashedFirmware();
    m_finishesUnread.remove(deviceId);
}

namespace {
/// The flashed enclosures waiting for their restart, kept for the next start.
const QString kFlashedFirmwareKey = QStringLiteral("FlashedFirmware");
} // namespace

void RuriRerDialog::keepFlashedFirmware()
{
    QVariantMap kept;
    for (auto it = m_updatedFWDevices.cbegin(); it != m_updatedFWDevices.cend(); ++it)
        kept.insert(it.key(), it.value().toVariant());
    RuriRerSettings::getInstance()->storeNow(kFlashedFirmwareKey, kept);
}

void RuriRerDialog::takeFlashedFirmware()
{
    const QVariantMap kept = RuriRerSettings::getInstance()->value(kFlashedFirmwareKey).toMap();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        m_updatedFWDevices.insert(it.key(), FlashedFirmware::fromVariant(it.value()));
        m_flashedEarlier.insert(it.key());
    }
}

void RuriRerDialog::enclosureSeenAway(const QString &deviceId)
{
    // A finish the page showed while nobody touched the window was not read there. Not while a later flash
    // runs: its own outcome tells how that one ended.
    if (m_finishesUnread.remove(deviceId) && !(g_ZELKRaidAPI && g_ZELKRaidAPI->isFirmwareUpdate()))
        tellFinishBeforeDeparture(deviceId);
    m_flashedEarlier.remove(deviceId);
    const auto flashed = m_updatedFWDevices.constFind(deviceId);
    if (flashed != m_updatedFWDevices.cend() && flashed->restartShownByDeparture()) {
        m_updatedFWDevices.remove(deviceId);
        keepFlashedFirmware();
    }
}

void RuriRerDialog::tellFinishBeforeDeparture(const QString &deviceId)
{
    const QString text = Qcommon::richText(
        tr("The firmware update of %1 finished just before the enclosure was disconnected. The new firmware "
           "runs once the enclosure has been restarted.")
            .arg(getDeviceName(deviceId).toHtmlEscaped()));
    m_afterPass.add([this, text] {
        showNotice(QCoreApplication::translate("FWInfoPage", "Firmware Update"), text,
                   QMessageBox::Information, QString(), 0);
    });
}

void RuriRerDialog::writeDepartureDuringFirmwareUpdate(const QString &deviceId)
{
    const int index = getControllerIndex(deviceId);
    if (index < 0)
        return;
    writeLog(kEventDisconnected, uchar(index), 0, 0);
    m_departedDuringFlash.insert(deviceId);
}

bool RuriRerDialog::departureWrittenAlready(uint code, const QString &deviceId)
{
    if (code == 1)
        m_departedDuringFlash.remove(deviceId);
    return code == kEventDisconnected && m_departedDuringFlash.remove(deviceId);
}

void RuriRerDialog::followFlashedFirmware(int index)
{
    const QString id = EventLogWriter::deviceId(m_deviceTable[index]);
    const auto flashed = m_updatedFWDevices.constFind(id);
    if (flashed == m_updatedFWDevices.cend())
        return;
    // Not in the list before this pass: it left and answers again. (One flashed in an earlier run, first
    // listed in this one, may or may not have restarted meanwhile: only its chips tell.)
    bool listedBefore = m_flashedEarlier.remove(id);
    for (int p = 0; p < m_previousCount && !listedBefore; ++p)
        listedBefore = EventLogWriter::deviceId(m_previousTable[p]) == id;
    if ((!listedBefore && flashed->restartShownByDeparture())
        || flashed->restartShownByChips(g_ZELKRaidAPI->getFWComponentVersions(id))) {
        m_updatedFWDevices.remove(id);
        keepFlashedFirmware();
    }
}

void RuriRerDialog::setUpdateCheckTimer(int ms)
{
    if (m_appCheckTimer) {
        m_appCheckTimer->stop();
        m_appCheckTimer->deleteLater();
        m_appCheckTimer = nullptr;
    }
    if (!RuriRerUtils::getInstance()->getCheckforUpdate())
        return;
    // Single shot, unlike a repeating timer that a running check leaves armed: that timer would fire
    // again and again (at once for 0 ms) until the check ends. A firing during a running check is
    // remembered instead and runs one check after it (see checkUpdate), so a request that came
    // while the older one was on its way (automatic checks switched on, say) is not lost.
    m_appCheckTimer = new QTimer(this);
    m_appCheckTimer->setSingleShot(true);
    connect(m_appCheckTimer, &QTimer::timeout, this, &RuriRerDialog::checkUpdate);
    m_appCheckTimer->start(ms);
}

void RuriRerDialog::setFWUpdateCheckTimer(int ms)
{
    if (m_fwCheckTimer) {
        m_fwCheckTimer->stop();
        m_fwCheckTimer->deleteLater();
        m_fwCheckTimer = nullptr;
    }
    if (!RuriRerUtils::getInstance()->getCheckforUpdate())
        return;
    // Single shot, as the application check's timer and for the same reason.
    m_fwCheckTimer = new QTimer(this);
    m_fwCheckTimer->setSingleShot(true);
    connect(m_fwCheckTimer, &QTimer::timeout, this, &RuriRerDialog::slotFWCheckUpdate);
    m_fwCheckTimer->start(ms);
}

void RuriRerDialog::triggeredCheckforUpdate(bool)
{
    // The user's check reads the firmware description anew too, whatever was read today.
    fwCheckforUpdate(true);
    m_manualAppCheck = true;
    if (m_appCheckThread)
        return;
    checkUpdate();
}

void RuriRerDialog::checkUpdate()
{
    if (m_exiting.load())
        return;
    if (m_appCheckThread) {
        // Deliberate: the running check may have been asked before what prompted this one; one
        // more check after it answers both (the timers are single shot, see setUpdateCheckTimer).
        m_appCheckAgain = true;
        return;
    }
    if (!m_manualAppCheck && !RuriRerUtils::getInstance()->getCheckforUpdate())
        return;
    auto *checker = new UpdateNotification;
    if (!checker->Initialize(qint64(reinterpret_cast<quintptr>(this)), onApplicationResult)) {
        delete checker;
        return;
    }
    if (m_updateRequestTimeoutMs > 0)
        checker->requestTimeoutMs = m_updateRequestTimeoutMs;
    m_appCheckThread = new QThread;
    checker->moveToThread(m_appCheckThread);
    connect(m_appCheckThread, &QThread::started, checker, &UpdateNotification::process);
    connect(checker, &UpdateNotification::finished, m_appCheckThread, &QThread::quit, Qt::DirectConnection);
    connect(m_appCheckThread, &QThread::finished, checker, &QObject::deleteLater);
    connect(m_appCheckThread, &QThread::finished, this, [this] {
        m_appCheckThread->deleteLater();
        m_appCheckThread = nullptr;
        if (m_appCheckAgain && !m_exiting.load()) {
            m_appCheckAgain = false;
            QTimer::singleShot(0, this, &RuriRerDialog::checkUpdate);
        }
    });
    m_appCheckThread->start(QThread::InheritPriority);
}

void RuriRerDialog::takeApplicationResult(const _UPDTAE_NOTIFICATION_CTX_ &result)
{
    m_appUpdateResult = result;
    emit updateNotifySignal();
}

void RuriRerDialog::updateNotify()
{
    const _UPDTAE_NOTIFICATION_CTX_ result = m_appUpdateResult;
    const QString title = QStringLiteral("%1 %2").arg(QStringLiteral("Zelk Halvenor"), m_apVersion);
    const QString newer = tr("A newer version (%1.%2) of %3 is available.")
                              .arg(result.remoteVersion.toHtmlEscaped(), result.remoteBuild.toHtmlEscaped(),
                                   QStringLiteral("Zelk Halvenor"));
    // "new version" only from a description that was read and compares older.
    const bool newVersion = result.downloaded && result.hasNewVersion;
    if (!m_manualAppCheck) {
        if (!newVersion) {
            if (!result.downloaded)
                QCOMMON_LOG(Info,
                            "[RURIRer] RuriRerDialog::updateNotify automatic check read no description");
            return;
        }
        if (isProgressWindowVisible()) {
            m_holdBackUpdateNotice = true;
            return;
        }
        m_holdBackUpdateNotice = false;
        trayShowBalloonTip(QStringLiteral("Zelk Halvenor"), newer, QString(), 1, 5000);
        return;
    }
    m_manualAppCheck = false;
    if (newVersion && mainPage)
        mainPage->setUpdateAvailable(true);
    if (!result.downloaded) {
        UpdateDialog dialog(1);
        dialog.setTitle(title);
        dialog.setMessage(updateCheckFailure(result.sslFailure));
        Qcommon::DialogPresenter::exec(&dialog);
        return;
    }
    if (!newVersion) {
        UpdateDialog dialog(3);
        dialog.setTitle(title);
        dialog.setMessage(tr("No update available."));
        Qcommon::DialogPresenter::exec(&dialog);
        return;
    }
    if (result.downloadUrls.isEmpty()) {
        // Nothing this system can install is offered: told, and no download that could only fail.
        UpdateDialog dialog(3);
        dialog.setTitle(title);
        dialog.setMessage(newer + QStringLiteral("<br>")
                          + tr("No installer for this system is offered with this version.").toHtmlEscaped());
        Qcommon::DialogPresenter::exec(&dialog);
        return;
    }
    UpdateDialog ask(2);
    ask.setTitle(title);
    ask.setMessage(newer);
    if (Qcommon::DialogPresenter::exec(&ask) != 1)
        return;
    DownloadAPP download(0);
    download.setUrls(result.downloadUrls);
    download.setExpectedFile(result.size, result.sha256);
    const int answer = Qcommon::DialogPresenter::exec(&download);
    const QString file = download.resultPath();
    if (answer == 1 && !file.isEmpty()) {
        // A downloaded installer is never run from here: the package is shown in its folder, and the
        // user installs it with the system's package installer. "Verified" only where the description
        // gave a checksum to compare it with.
        const int show = RuriRerUtils::getInstance()->showMessageBox(
            QObject::tr("%1 Update").arg(QStringLiteral("Zelk Halvenor")),
            downloadedText(file, download.check()), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Question);
        if (show == QMessageBox::Yes)
            Qcommon::DesktopLauncher::instance()->revealInFileManager(file);
    } else if (!download.isCancelled()) {
        RuriRerUtils::getInstance()->showMessageBox(QString(), DownloadAPP::failureText(download.errorText()),
                                                    QMessageBox::Close, QMessageBox::Critical);
    }
}

QString RuriRerDialog::downloadedText(const QString &file, DownloadCheck check)
{
    // Shown as rich text (it has line breaks): the path as it is, its markup too.
    const QString path = QDir::toNativeSeparators(file).toHtmlEscaped();
    if (check == DownloadCheck::Checksum)
        return QObject::tr("The new version of %1 has been downloaded and verified:\n%2\n\nShow the package "
                           "in its folder? Install it with your system's package installer, then start %1 "
                           "again.")
            .arg(QStringLiteral("Zelk Halvenor"), path);
    // A body of the right size may be another file (one compressed on the way, say): not verified.
    if (check == DownloadCheck::Size)
        return QObject::tr(
                   "The new version of %1 has been downloaded:\n%2\nOnly its size was checked, and it "
                   "matches the release description. The description gives no checksum, so the "
                   "package could not be verified.\n\nShow the package in its folder? Install it "
                   "with your system's package installer, then start %1 again.")
            .arg(QStringLiteral("Zelk Halvenor"), path);
    return QObject::tr("The new version of %1 has been downloaded:\n%2\nIt could not be checked: the release "
                       "description gives neither its size nor its checksum.\n\nShow the package in its "
                       "folder? Install it with your system's package installer, then start %1 again.")
        .arg(QStringLiteral("Zelk Halvenor"), path);
}

QString RuriRerDialog::updateCheckFailure(bool sslFailure)
{
    const QString unable = tr("Unable to check for update.");
    if (sslFailure)
        return QStringLiteral("%1 <a href=\"%2\"><span style=\"color:#68BDFF\">%3</span></a>.")
            .arg(unable.toHtmlEscaped(), QLatin1String(RuriRerLinks::kSupport),
                 tr("Contact Zelk support").toHtmlEscaped());
    // Say what failed: this computer's network, or the server (also one not configured in this build).
    QString host;
    QString path;
    bool ssl = true;
    UpdateNotification::_GetSoftwareInfoHostPath(host, path, ssl);
    const QString reason = UpdateServerProbe::networkAvailable()
        ? tr("The update server could not be reached.") + QStringLiteral("<br>") + host.toHtmlEscaped()
        : tr("No network connection is available.").toHtmlEscaped();
    return unable.toHtmlEscaped() + QStringLiteral("<br>") + reason;
}

void RuriRerDialog::slotFWCheckUpdate()
{
    fwCheckforUpdate(false);
}

void RuriRerDialog::fwCheckforUpdate(bool force)
{
    if (m_exiting.load())
        return;
    if (m_fwCheckThread) {
        // Deliberate, as in checkUpdate: one more check after the running one, not one per firing.
        m_fwCheckAgain = true;
        return;
    }
    if (!force && !RuriRerUtils::getInstance()->getCheckforUpdate())
        return;
    auto *checker = new FWUpdateNotification;
    if (!checker->Initialize(qint64(reinterpret_cast<quintptr>(this)), onFirmwareResult, force)) {
        delete checker;
        return;
    }
    if (m_updateRequestTimeoutMs > 0)
        checker->requestTimeoutMs = m_updateRequestTimeoutMs;
    emit duringGetFWInfo();
    m_fwCheckThread = new QThread;
    checker->moveToThread(m_fwCheckThread);
    connect(m_fwCheckThread, &QThread::started, checker, &FWUpdateNotification::process);
    connect(checker, &FWUpdateNotification::finished, m_fwCheckThread, &QThread::quit, Qt::DirectConnection);
    connect(m_fwCheckThread, &QThread::finished, checker, &QObject::deleteLater);
    connect(m_fwCheckThread, &QThread::finished, this, [this] {
        m_fwCheckThread->deleteLater();
        m_fwCheckThread = nullptr;
        if (m_waitingDialog)
            emit closeWaitingDlg(4, true);
        emit duringGetFWInfo();
        if (m_fwCheckAgain && !m_exiting.load()) {
            m_fwCheckAgain = false;
            QTimer::singleShot(0, this, [this] { fwCheckforUpdate(false); });
        }
    });
    m_fwCheckThread->start(QThread::InheritPriority);
}

void RuriRerDialog::fwCheckUpdate(bool showWaiting, bool force)
{
    fwCheckforUpdate(force);
    if (showWaiting && m_fwCheckThread)
        emit showWaitingDlg(4);
}

void RuriRerDialog::takeFirmwareResult(const _FW_UPDTAE_NOTIFICATION_CTX_ &result)
{
    // The page's word on the server follows the check that gave it its latest versions.
    UpdateServerProbe::instance()->takeCheckAnswer(result.serverAnswer);
    m_fwUpdateResult = result;
    emit fwUpdateNotifySignal();
}

void RuriRerDialog::fwUpdateNotify()
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    bool newlyReleased[9] = {};
    for (int m = 0; m < 9; ++m) {
        const FW_RELEASE_INFO *release
            = ReleaseProducts::releaseOf(m_fwUpdateResult, QLatin1String(kLatestModels[m]));
        if (!release)
            continue;
        newlyReleased[m] = utils->versionCmp(m_latestFWVersions[m], release->latest.version) == -1;
        m_latestFWVersions[m] = release->latest.version;
    }
    QStringList notices;
    for (int i = 0; i < m_deviceCount; ++i) {
        _CONTROLLER_INFO &info = m_deviceTable[i];
        const QString running = utils->getFWVersion(EventLogWriter::deviceId(info), info.productId);
        if (running.isEmpty())
            continue;
        const QString latest = getFWLatestVersion(info.productId);
        RuriRer::setText(info.firmwareVersion, sizeof info.firmwareVersion, running);
        const int index = modelIndex(info.productId);
        if (index >= 0 && newlyReleased[index] && utils->versionCmp(running, latest) == -1) {
            // One notice per outdated enclosure: two enclosures of one model give two.
            notices << tr("%2: A new firmware version (%1) is available.")
                           .arg(latest, QLatin1String(kLatestModels[index]));
        }
    }
    publishTable();
    // Notices go through the balloon queue, which spaces them; no nested waits here.
    for (const QString &notice : qAsConst(notices))
        trayShowBalloonTip(QStringLiteral("Zelk Halvenor"), notice, QString(), 1, 5000);
    setFWUpdateCheckTimer(604800000);
}
