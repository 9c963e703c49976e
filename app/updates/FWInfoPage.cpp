/*
 * Shows an enclosure's installed and latest firmware versions and flashes an update from a
 * download or a local file. slotDeviceChanged() works out a status from the versions, and
 * updateFWLabelStatus() lets more pressing facts override it before setting the texts, the two
 * methods and the buttons. slotUpdateFWTriggered() picks, checks and hands over a package to the
 * firmware thread, and slotUpdateFinish() takes in the result. m_info is the enclosure on show and
 * can change while a modal box is open, so the update path works on a snapshot. m_unfinished
 * remembers, by device ID, updates cut short by a departure.
 */
#include "FWInfoPage.h"

#include "ApplicationPlatform.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "DesktopLauncher.h"
#include "DialogPresenter.h"
#include "DownloadAPP.h"
#include "FWUpdateRemind.h"
#include "FirmwareResult.h"
#include "FirmwareUpdatePlan.h"
#include "HalvdeskResources.h"
#include "Logger.h"
#include "MainWindowPageServices.h"
#include "MainWindowUpdateServices.h"
#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"
#include "UpdateServerProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr const char *kLogPrefix = "[RURIRer] FWInfoPage::updateFWTriggered ";

// Without a window service to ask, the application's default font is used at the same pixel size.
QFont fontOf(int px)
{
    const MainWindowWidgetServices *window = MainWindowWidgetServices::instance();
    if (window)
        return window->getFont(px);
    QFont font;
    font.setPixelSize(px);
    return font;
}

// The mask drops the two lowest bits, so 0x200 to 0x203 match: 0x203 & 0xFFFC is 0x200, while
// 0x204 stays 0x204 and does not.
bool isControllerEnclosure(unsigned short productId)
{
    return (productId & 0xFFFC) == 0x200;
}

// How one status is shown. The texts are untranslated literals that are translated only when
// displayed, so a change of language needs no new table; a null detail means there is no second
// line.
struct StatusLook
{
    const char *text;
    const char *colour;
    const char *detail;
};

// The literals are marked under the context "FWInfoPage", the one the page's tr() searches when it
// is given these pointers. The switch has no default, and whatever reaches its end is shown as the
// latest version being installed, so a new status needs a case of its own here.
StatusLook lookOf(FWSTATUS status)
{
    switch (status) {
    case FWSTATUS_NO_INFO:
        return { QT_TRANSLATE_NOOP("FWInfoPage", "Unable to retrieve the latest firmware version."),
                 "#E47F15", nullptr };
    case FWSTATUS_NO_NETWORK:
        return { QT_TRANSLATE_NOOP(
                     "FWInfoPage",
                     "Unable to check for firmware updates. No network connection is available."),
                 "#F9962D",
                 QT_TRANSLATE_NOOP("FWInfoPage",
                                   "Connect to the Internet to check for the latest firmware, or "
                                   "manually update using a local file.") };
    case FWSTATUS_NEW_FIRMWARE:
        return { QT_TRANSLATE_NOOP("FWInfoPage", "New firmware is available."), "#68BDFF", nullptr };
    case FWSTATUS_RESTART_NEEDED:
        return { QT_TRANSLATE_NOOP("FWInfoPage",
                                   "Unmount Volumes and Restart Enclosure to Finish the Update"),
                 "#F9962D",
                 QT_TRANSLATE_NOOP("FWInfoPage",
                                   "The new firmware has been written to the enclosure. To start it, "
                                   "unmount all volumes and then restart the enclosure.") };
    case FWSTATUS_CHECKING:
        return { QT_TRANSLATE_NOOP("FWInfoPage", "Checking the latest firmware version..."), "#F9962D",
                 nullptr };
    case FWSTATUS_NOT_COMPARABLE:
        // Not "up to date": nothing says so, and the update stays offered.
        return { QT_TRANSLATE_NOOP("FWInfoPage",
                                   "The installed firmware version could not be compared with the latest "
                                   "release."),
                 "white", nullptr };
    case FWSTATUS_NOT_CHECKED:
        return { QT_TRANSLATE_NOOP("FWInfoPage", "The latest firmware version could not be checked."),
                 "#F9962D",
                 QT_TRANSLATE_NOOP("FWInfoPage", "Check again, or update manually using a local file.") };
    case FWSTATUS_NOT_TRIED:
        return { QT_TRANSLATE_NOOP("FWInfoPage", "The latest firmware version was not checked."), "#F9962D",
                 QT_TRANSLATE_NOOP("FWInfoPage", "Check now, or update manually using a local file.") };
    case FWSTATUS_UPDATE_UNFINISHED:
        // Only what is known: the flashing stopped when the enclosure left, and it answers again.
        return { QT_TRANSLATE_NOOP("FWInfoPage",
                                   "The last firmware update of this enclosure did not finish."),
                 "#F9962D",
                 QT_TRANSLATE_NOOP("FWInfoPage",
                                   "The enclosure was disconnected while its firmware was being updated. "
                                   "Update the firmware again.") };
    case FWSTATUS_UP_TO_DATE:
        break;
    }
    return { QT_TRANSLATE_NOOP("FWInfoPage", "The latest firmware version is installed."), "white", nullptr };
}

/// The check button asks again after a check that did not answer, and for the first time where none was made.
QString checkButtonText(FWSTATUS status)
{
    return status == FWSTATUS_NOT_TRIED ? QCoreApplication::translate("FWInfoPage", "Check Now")
                                        : QCoreApplication::translate("FWInfoPage", "Check Again");
}

Qcommon::PushButton *outlinedButton(const QString &text, QWidget *parent)
{
    auto *button = new Qcommon::PushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton {background: transparent; border: 1px solid #848484; border-radius: 4px; color: white;"
        " padding: 4px 14px;}"
        "QPushButton:hover {border-color: #C8C8C8;}"
        "QPushButton:disabled {border-color: rgba(255,255,255,102); color: rgba(255,255,255,102);}"));
    return button;
}

// A free function has no tr() of the class, so the translation context is named outright.
void showFailure(const QString &text)
{
    RuriRerUtils::getInstance()->showMessageBox(QCoreApplication::translate("FWInfoPage", "Firmware Update"),
                                                text, QMessageBox::Ok, QMessageBox::Critical);
}

} // namespace

FWInfoPage::FWInfoPage(QWidget *parent)
    : QWidget(parent)
{
    Qcommon::initResources();
    // The widgets have to exist before updateLanguage() fills in their texts and before a status
    // can be shown.
    updateLayout();
    // A chosen file belongs to the enclosure it was picked for. When that one leaves, the path
    // goes, and the update button has to be worked out again because it depends on the path.
    connect(&m_fileClaim, &EnclosureClaim::left, this, [this] {
        dropChosenFile();
        refreshEnabledControls();
    });
    connect(&m_thread, &FirmwareThread::UpdateFinish, this, &FWInfoPage::slotUpdateFinish);
    // The window service is looked up each time the signal is sent, so the page does not depend on
    // the service being there when it is built; without one the message is dropped.
    connect(this, &FWInfoPage::showProgressMessage, this,
            [](PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int count, _RAID_DELETEINFO *info,
               unsigned char kind, const QString &deviceId) {
                if (MainWindowPageServices *window = MainWindowPageServices::instance())
                    window->slotShowProgressMessage(type, volume, count, info, kind, deviceId);
            });
    connect(UpdateServerProbe::instance(), &UpdateServerProbe::answered, this,
            [this] { updateFWLabelStatus(m_status); });
    updateLanguage();
}

// The firmware thread is a member and must have ended before it is destroyed, so the destructor
// blocks until it has.
FWInfoPage::~FWInfoPage()
{
    m_thread.stop();
    m_thread.wait();
}

// Builds the widgets without most of their texts; updateLanguage() fills in the fixed ones and
// updateFWLabelStatus() the status and detail lines.
void FWInfoPage::updateLayout()
{
    m_statusLabel = new QLabel(this);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:#F9962D").arg(17));
    m_remindIcon = new Qcommon::PushButton(this);
    m_remindIcon->setImage(QStringLiteral(":/images/ic_remind.png"));
    Retranslated::accessibleName(m_remindIcon, [] { return tr("Note"); });
    m_remindIcon->setFocusPolicy(Qt::NoFocus);
    m_remindIcon->hide();
    m_detailLabel = new QLabel(this);
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:#459EFF;").arg(13));
    m_detailLabel->hide();

    const QString valueStyle = QStringLiteral("font-size: %1px;color:white").arg(14);
    m_currentLabel = new QLabel(this);
    m_currentValue = new QLabel(QStringLiteral("--"), this);
    m_latestLabel = new QLabel(this);
    m_latestValue = new QLabel(QStringLiteral("--"), this);
    for (QLabel *label : { m_currentLabel, m_currentValue, m_latestLabel, m_latestValue }) {
        label->setStyleSheet(valueStyle);
        // Version texts come from the enclosure or from release data. As plain text they are shown
        // letter for letter, even if they contain something that looks like markup.
        label->setTextFormat(Qt::PlainText);
    }
    m_debugLogButton = outlinedButton(QString(), this);
    // Stays hidden until slotDeviceChanged() finds a controller enclosure.
    m_debugLogButton->hide();
    connect(m_debugLogButton, &QAbstractButton::clicked, this, &FWInfoPage::slotDownloadDebugLog);
    m_checkAgainButton = outlinedButton(QString(), this);
    m_checkAgainButton->hide();
    // The page only passes the wish on; whoever listens to checkAgainRequested starts the check.
    connect(m_checkAgainButton, &QAbstractButton::clicked, this, &FWInfoPage::checkAgainRequested);

    auto *detailRow = new QHBoxLayout;
    detailRow->setSpacing(0);
    detailRow->addWidget(m_remindIcon);
    detailRow->addSpacing(10);
    detailRow->addWidget(m_detailLabel, 1);
    detailRow->addSpacing(10);
    detailRow->addWidget(m_checkAgainButton, 0, Qt::AlignVCenter);

    auto *versions = new QGridLayout;
    versions->setHorizontalSpacing(10);
    versions->setVerticalSpacing(10);
    versions->addWidget(m_currentLabel, 0, 0);
    versions->addWidget(m_currentValue, 0, 1);
    versions->addWidget(m_latestLabel, 1, 0);
    versions->addWidget(m_latestValue, 1, 1);
    // The empty third column takes the spare width, so the values stay next to their captions.
    versions->setColumnStretch(2, 1);

    auto *logRow = new QHBoxLayout;
    logRow->addWidget(m_debugLogButton);
    logRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 20, 20, 15);
    layout->setSpacing(0);
    layout->addWidget(m_statusLabel);
    layout->addSpacing(10);
    layout->addLayout(detailRow);
    layout->addSpacing(15);
    layout->addLayout(versions);
    layout->addSpacing(15);
    layout->addLayout(logRow);
    layout->addSpacing(15);
    layout->addWidget(createBlock());
    layout->addStretch();
}

// Builds the box with the two update methods, the file field and the update button. The caller
// places the returned box, which already has the page as its parent.
QGroupBox *FWInfoPage::createBlock()
{
    auto *block = new QGroupBox(this);
    block->setStyleSheet(QStringLiteral(
        "QGroupBox {background-color: transparent;border-radius: 4px; border: 1px solid #626262}"));

    m_methodLabel = new QLabel(block);
    m_methodLabel->setStyleSheet(QStringLiteral("font-size: 15px;color:white"));

    m_autoRadio = new Qcommon::RadioBox(block);
    m_localRadio = new Qcommon::RadioBox(block);
    for (Qcommon::RadioBox *radio : { m_autoRadio, m_localRadio }) {
        radio->setTextColor(QStringLiteral("white"), QStringLiteral("white"), QStringLiteral("#ACACAC"));
        radio->setFocusPolicy(Qt::NoFocus);
    }
    // The local method is the starting choice because it needs neither the network nor a release;
    // the automatic one is selected later, when a status allows it.
    m_localRadio->setChecked(true);
    // clicked is not sent by setChecked(). Selections made by updateFWLabelStatus() therefore do
    // not reach these slots, and m_methodChoice records what the user picked rather than what the
    // page preselected.
    connect(m_autoRadio, &QAbstractButton::clicked, this, &FWInfoPage::slotAutoUpdateClicked);
    connect(m_localRadio, &QAbstractButton::clicked, this, &FWInfoPage::slotmanualUpdateClicked);

    m_pathEdit = new QLineEdit(block);
    m_pathEdit->setFixedSize(300, 28);
    m_pathEdit->setStyleSheet(QStringLiteral(
        "QLineEdit {font-size: 13px; color: white; background: transparent; border: 1px solid white;}"
        "QLineEdit:disabled {border: 1px solid rgba(255,255,255,102); color: rgba(255,255,255,102);}"));
    // The filter turns focus on this field into the file dialog, so the path is browsed for rather
    // than typed.
    m_pathEdit->installEventFilter(this);
    Retranslated::accessibleName(m_pathEdit, [] { return tr("Firmware File"); });

    m_browseButton = new Qcommon::PushButton(block);
    m_browseButton->setIcon(QIcon(QStringLiteral(":/images/ic_btn_browse.png")));
    m_browseButton->setMinimumSize(112, 28);
    m_browseButton->setCursor(Qt::PointingHandCursor);
    m_browseButton->setStyleSheet(QStringLiteral(
        "QPushButton {background: transparent; border: 1px solid white; border-radius: 10px; color: white;"
        " font-size: 14px; padding: 0 12px;}"
        "QPushButton:disabled {border-color: rgba(255,255,255,102); color: rgba(255,255,255,102);}"));
    Retranslated::accessibleName(m_browseButton, [] { return tr("Browse"); });
    connect(m_browseButton, &QAbstractButton::clicked, this, &FWInfoPage::browseTriggered);

    auto *linkIcon = new Qcommon::PushButton(block);
    linkIcon->setImage(QStringLiteral(":/images/ic_remind.png"));
    Retranslated::accessibleName(linkIcon, [] { return tr("Note"); });
    linkIcon->setFocusPolicy(Qt::NoFocus);
    m_linkLabel = new QLabel(block);
    m_linkLabel->setTextFormat(Qt::RichText);
    m_linkLabel->setWordWrap(true);
    m_linkLabel->setMinimumWidth(630);
    m_linkLabel->setFocusPolicy(Qt::NoFocus);
    m_linkLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_linkLabel->installEventFilter(this);
    connect(m_linkLabel, &QLabel::linkActivated, this,
            [](const QString &link) { Qcommon::DesktopLauncher::instance()->openUrl(QUrl(link)); });

    m_updateButton = outlinedButton(QString(), block);
    // Nothing can be flashed yet: the button needs a chosen file or an available automatic method,
    // which refreshEnabledControls() and the click slots decide.
    m_updateButton->setEnabled(false);
    connect(m_updateButton, &QAbstractButton::clicked, this, &FWInfoPage::slotUpdateFWTriggered);

    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(0);
    pathRow->addSpacing(20);
    pathRow->addWidget(m_pathEdit);
    pathRow->addSpacing(10);
    pathRow->addWidget(m_browseButton);
    pathRow->addStretch();

    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(0);
    linkRow->addSpacing(20);
    linkRow->addWidget(linkIcon);
    linkRow->addSpacing(10);
    linkRow->addWidget(m_linkLabel);
    linkRow->addStretch();

    auto *updateRow = new QHBoxLayout;
    updateRow->addStretch();
    updateRow->addWidget(m_updateButton);

    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(0);
    layout->addWidget(m_methodLabel);
    layout->addSpacing(15);
    layout->addWidget(m_autoRadio);
    layout->addSpacing(15);
    layout->addWidget(m_localRadio);
    layout->addSpacing(10);
    layout->addLayout(pathRow);
    layout->addSpacing(10);
    layout->addLayout(linkRow);
    layout->addSpacing(20);
    layout->addStretch();
    layout->addLayout(updateRow);
    return block;
}

// Sets the fixed captions and their fonts, and can be called again whenever the language changes.
// The status and detail lines are not among them, since they depend on the current status.
void FWInfoPage::updateLanguage()
{
    m_currentLabel->setText(tr("Current firmware version:"));
    m_currentLabel->setFont(fontOf(14));
    m_latestLabel->setText(tr("Latest firmware version:"));
    m_latestLabel->setFont(fontOf(14));
    m_methodLabel->setText(tr("Update method:"));
    m_methodLabel->setFont(fontOf(15));
    m_autoRadio->setText(tr("Automatically install the latest firmware version"));
    m_autoRadio->setFont(fontOf(13));
    m_localRadio->setText(tr("Select a local firmware file:"));
    m_localRadio->setFont(fontOf(13));
    m_updateButton->setText(tr("Update Firmware"));
    m_updateButton->setFont(fontOf(14));
    m_browseButton->setText(tr("Browse"));
    m_browseButton->setFont(fontOf(14));
    m_debugLogButton->setText(tr("Download Debug Log"));
    m_debugLogButton->setFont(fontOf(14));
    m_checkAgainButton->setText(checkButtonText(m_status));
    m_checkAgainButton->setFont(fontOf(14));
    const QUrl page(UpdatePages::firmwareDownloadPage());
    // The label shows rich text, so each inserted piece is escaped, the address too because it
    // stands inside an attribute: an & in it becomes &amp;. Only the host is visible as the link's
    // text.
    m_linkLabel->setText(
        QStringLiteral("<span style=\"color:#459EFF\">%1</span><a href=\"%2\">"
                       "<span style=\"color:#68BDFF\">%3</span></a><span style=\"color:#459EFF\">%4</span>")
            .arg(tr("Go to ").toHtmlEscaped(), page.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 page.host().toHtmlEscaped(), tr(" to manually download firmware updates").toHtmlEscaped()));
    m_linkLabel->setFont(fontOf(13));
}

// The ID in m_info is a fixed-size array, hence the size passed along. It is the key for
// m_unfinished and names the enclosure in calls to the other services.
QString FWInfoPage::deviceId() const
{
    return RuriRer::textOf(m_info.deviceId, sizeof m_info.deviceId);
}

// Returns the text on display, so an unknown version comes back as "--" and not as an empty
// string.
QString FWInfoPage::currentVersion() const
{
    return m_currentValue->text();
}

void FWInfoPage::slotDeviceUpdate(int index)
{
    Q_UNUSED(index)
}

// Tells whether the release data lists a release for this model, not whether that release is
// newer; slotDeviceChanged() makes the comparison. latest can be empty even when the result is
// true, and is always empty when it is false.
bool FWInfoPage::hasNewerVersion(QString &latest) const
{
    latest.clear();
    const QString model = FirmwareUpdatePlan::releaseModel(m_info.productId);
    if (model.isEmpty())
        return false;
    MainWindowUpdateServices *window = MainWindowUpdateServices::instance();
    if (!ReleaseProducts::releaseOf(window->firmwareReleaseInfo(), model))
        return false;
    latest = window->getFWLatestVersion(model);
    return true;
}

// Shows the given enclosure and works out its status. info may be m_info itself, as when a
// finished check or a finished update has the page evaluated again.
void FWInfoPage::slotDeviceChanged(CONTROLLER_INFO &info)
{
    // Cleared before anything can return, so an early exit leaves no version of the previous
    // enclosure on display.
    clearVersions();
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState()) {
        showNoEnclosure();
        return;
    }
    // deviceId() still reads the old m_info here. After the assignment below the two IDs would
    // always be equal, and a file picked for another enclosure would stay. Evaluating the same
    // enclosure again keeps the file.
    if (RuriRer::textOf(info.deviceId, sizeof info.deviceId) != deviceId())
        dropChosenFile();
    if (&info != &m_info)
        m_info = info;

    // Two forms of the installed version: current goes into the comparison with the release, shown
    // is only displayed and may have text where current is empty.
    const QString current = RuriRerUtils::getInstance()->getFWVersion(deviceId(), m_info.productId);
    const QString shown = FirmwareUpdatePlan::installedVersionText(deviceId(), m_info.productId);
    m_currentValue->setText(shown.isEmpty() ? QStringLiteral("--") : shown);
    m_debugLogButton->setVisible(isControllerEnclosure(m_info.productId));
    // A controller enclosure tells its own version, a bridge enclosure's chips theirs: none (or none that
    // reads as one) is unknown, which the status line says rather than a comparison's result.
    m_versionUnreadable = current.isEmpty()
        && (isControllerEnclosure(m_info.productId)
            || FirmwareUpdatePlan::chipVersionUnread(deviceId(), m_info.productId));

    QString latest;
    // Starts from "up to date" and is changed by what speaks against it. A newer release stays an
    // offer even when the list is an older copy, since it is newer all the same; only "up to date"
    // needs a successful check behind it.
    FWSTATUS status = FWSTATUS_UP_TO_DATE;
    const _FW_UPDTAE_NOTIFICATION_CTX_ releases = MainWindowUpdateServices::instance()->firmwareReleaseInfo();
    const bool checked = releases.checked;
    // Only a check that asked the server, or read its answer of the same day, has tried: with automatic
    // checks off, or before the first one, nothing could fail.
    const bool tried = checked || releases.serverAnswer != _FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked;
    // With both versions known, a versionCmp() result of -1 means the installed one is older and
    // an update is offered; an equal or newer one counts as up to date. If either version is
    // missing, nothing can be said and the status is "not comparable".
    if (hasNewerVersion(latest)) {
        if (latest.isEmpty()) {
            status = FWSTATUS_NOT_COMPARABLE;
        } else {
            m_latestValue->setText(latest);
            if (current.isEmpty())
                status = FWSTATUS_NOT_COMPARABLE;
            else
                status = RuriRerUtils::getInstance()->versionCmp(current, latest) == -1
                    ? FWSTATUS_NEW_FIRMWARE
                    : FWSTATUS_UP_TO_DATE;
        }
    }
    // A copy kept from an earlier day, or the built-in one, may be behind the server: what it lists
    // says nothing about whether the installed version is the latest.
    if (status == FWSTATUS_UP_TO_DATE && !checked)
        status = tried ? FWSTATUS_NOT_CHECKED : FWSTATUS_NOT_TRIED;
    // This is only a request: a running check, an unfinished or finished flashing, or a missing
    // connection can still replace it.
    updateFWLabelStatus(status);
}

// Turns a requested status into what is shown. It works out the status in effect, sets the two
// methods to suit, writes the texts and finally brings the buttons into line. It can be called at
// any time, with or without an enclosure on show.
void FWInfoPage::updateFWLabelStatus(FWSTATUS requested)
{
    const bool net = UpdateServerProbe::instance()->isReachable();
    MainWindowUpdateServices *window = MainWindowUpdateServices::instance();
    const bool flashed = window->deviceFWUpdated(deviceId());
    const bool checking = window->isFirmwareCheckRunning();

    // Everything a status may change is first put back to its default, so each case below only
    // states what differs and nothing is left over from the last status.
    m_detailLabel->hide();
    m_remindIcon->hide();
    m_checkAgainButton->hide();
    m_localRadio->setEnabled(true);
    // The automatic method needs the update server, so it starts out available only when the
    // server can be reached; the cases below may still take it away.
    m_autoRadio->setEnabled(net);
    emit setRefreshBtnEnabled(!checking);

    // The first match in the chain wins: a running check with a connection, an unfinished update,
    // a restart still due, no connection, and only then the requested status. An enclosure with an
    // unfinished update is therefore shown as such even offline, with the automatic method
    // switched off by the line above.
    FWSTATUS effective = requested;
    // The last flashing decides: one that stopped part way is said so, whatever an earlier one left.
    if (checking && net)
        effective = FWSTATUS_CHECKING;
    else if (m_unfinished.contains(deviceId()))
        effective = FWSTATUS_UPDATE_UNFINISHED;
    else if (flashed)
        effective = FWSTATUS_RESTART_NEEDED;
    else if (!net)
        effective = FWSTATUS_NO_NETWORK;

    // Sent out at the end through updateFWStatusIcon. It is true only for a newer release,
    // including one already on display while another check is running.
    bool newer = false;
    switch (effective) {
    case FWSTATUS_NO_INFO:
        break;
    case FWSTATUS_NO_NETWORK:
        m_localRadio->setChecked(true);
        break;
    case FWSTATUS_NOT_CHECKED:
    case FWSTATUS_NOT_TRIED:
        m_autoRadio->setEnabled(false);
        m_localRadio->setChecked(true);
        break;
    // There is nothing newer to fetch, or the update is already written and waits for a restart. A
    // local file can still be flashed.
    case FWSTATUS_UP_TO_DATE:
    case FWSTATUS_RESTART_NEEDED:
        m_autoRadio->setEnabled(false);
        m_localRadio->setChecked(true);
        break;
    case FWSTATUS_NEW_FIRMWARE:
        // A user who picked the local method keeps it when a status arrives; otherwise the
        // automatic one is preselected.
        if (!m_autoRadio->isEnabled() || m_methodChoice == 1)
            m_localRadio->setChecked(true);
        else
            m_autoRadio->setChecked(true);
        newer = true;
        break;
    case FWSTATUS_CHECKING: {
        // During a check the automatic method is withdrawn, unless the versions already on display
        // show a newer release. With 1.0 installed and 1.2 listed, the offer made before the check
        // stays open while it runs.
        m_autoRadio->setEnabled(false);
        m_localRadio->setChecked(true);
        const QString current = m_currentValue->text();
        const QString latest = m_latestValue->text();
        // "--" is the placeholder clearVersions() writes, and must not reach the comparison as if
        // it were a version.
        const auto known = [](const QString &text) { return !text.isEmpty() && text != QLatin1String("--"); };
        if (known(current) && known(latest)
            && RuriRerUtils::getInstance()->versionCmp(current, latest) == -1) {
            m_autoRadio->setEnabled(true);
            if (m_methodChoice != 1)
                m_autoRadio->setChecked(true);
            newer = true;
        }
        break;
    }
    case FWSTATUS_NOT_COMPARABLE:
        // An update cannot be ruled out, so it stays available and is preselected unless the user
        // chose the local method.
        m_autoRadio->setEnabled(true);
        if (m_methodChoice != 1)
            m_autoRadio->setChecked(true);
        break;
    case FWSTATUS_UPDATE_UNFINISHED: {
        // Offered again as it was started: the package it was started from, or the latest release.
        const QString package = m_unfinished.value(deviceId());
        // A path already in the field is left alone, and a package that no longer exists on disk
        // is not put back. The stored path is empty for an update that was started automatically.
        if (m_pathEdit->text().isEmpty() && !package.isEmpty() && QFileInfo(package).isFile())
            m_pathEdit->setText(package);
        // The local method is chosen when there is a file to flash or the automatic one is
        // unavailable. An automatic update that was cut short leaves the field empty, so with the
        // server in reach the automatic method is selected again.
        if (!m_pathEdit->text().isEmpty() || !m_autoRadio->isEnabled())
            m_localRadio->setChecked(true);
        else
            m_autoRadio->setChecked(true);
        break;
    }
    }
    m_status = effective;

    StatusLook look = lookOf(effective);
    // Only these two statuses speak about the result of a comparison, so only they give way to the
    // message that the version cannot be read; a missing connection or a due restart keeps its own
    // text.
    if (m_versionUnreadable && (effective == FWSTATUS_UP_TO_DATE || effective == FWSTATUS_NOT_COMPARABLE))
        look = { QT_TR_NOOP("The installed firmware version cannot be read."), "#F9962D", nullptr };
    QString text = tr(look.text);
    QString detail = look.detail ? tr(look.detail) : QString();
    // A network that works while the server does not answer (or is not configured) is said as such.
    if (effective == FWSTATUS_NO_NETWORK
        && UpdateServerProbe::instance()->answer() == UpdateServerProbe::Answer::ServerUnreachable) {
        text = tr("The update server could not be reached.");
        detail = tr("Update server: %1. You can update manually using a local file.")
                     .arg(UpdateServerProbe::serverHost());
    }
    m_statusLabel->setFont(fontOf(17));
    m_statusLabel->setText(text);
    m_statusLabel->setStyleSheet(QStringLiteral("font-size: 17px;color: %1").arg(QLatin1String(look.colour)));
    // The icon belongs to the detail line. Both were hidden at the start and appear together or
    // not at all.
    if (!detail.isEmpty()) {
        m_detailLabel->setText(detail);
        m_detailLabel->show();
        m_remindIcon->show();
    }
    // Whatever kept the check from answering may have passed: it can be asked for again here (or for the
    // first time, where none was made).
    m_checkAgainButton->setText(checkButtonText(effective));
    m_checkAgainButton->setVisible(effective == FWSTATUS_NOT_CHECKED || effective == FWSTATUS_NOT_TRIED
                                   || effective == FWSTATUS_NO_NETWORK);
    // Comes after the switch because it reads which method is selected and enabled; any earlier
    // and it would act on the previous status.
    refreshEnabledControls();
    emit updateFWStatusIcon(newer);
}

// Brings the file field, the browse button and the update button into line with the methods. A
// method counts only if it is both selected and enabled, since a disabled one can stay selected.
// The local method also needs a file before the update button opens; the automatic one needs
// nothing more.
void FWInfoPage::refreshEnabledControls()
{
    const bool local = m_localRadio->isChecked() && m_localRadio->isEnabled();
    const bool automatic = m_autoRadio->isChecked() && m_autoRadio->isEnabled();
    m_pathEdit->setEnabled(local);
    m_browseButton->setEnabled(local);
    m_updateButton->setEnabled((local && !m_pathEdit->text().isEmpty()) || automatic);
}

// Handles a click by the user. The update button is closed first and opened again only if the
// method is really available; the choice is then kept for later status changes.
void FWInfoPage::slotAutoUpdateClicked()
{
    m_updateButton->setEnabled(false);
    if (m_autoRadio->isEnabled() && m_autoRadio->isChecked()) {
        m_updateButton->setEnabled(true);
        m_browseButton->setEnabled(false);
        m_methodChoice = 0;
    }
}

void FWInfoPage::slotmanualUpdateClicked()
{
    m_updateButton->setEnabled(false);
    if (m_localRadio->isEnabled() && m_localRadio->isChecked()) {
        m_browseButton->setEnabled(true);
        m_pathEdit->setEnabled(true);
        m_updateButton->setEnabled(!m_pathEdit->text().isEmpty());
        // From now on status changes leave the local method selected, even when a newer release
        // turns up.
        m_methodChoice = 1;
    }
}

// Focus on the file field opens the file dialog. The field gives its focus up first, or it would
// get it back when the dialog closes and open the dialog again. Context menu events on the link
// text are swallowed.
bool FWInfoPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pathEdit && event->type() == QEvent::FocusIn) {
        m_pathEdit->clearFocus();
        browseTriggered();
    } else if (watched == m_linkLabel && event->type() == QEvent::ContextMenu) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FWInfoPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus is put on a harmless control when the page appears, because focus landing in the file
    // field would open the file dialog unasked.
    m_localRadio->setFocus(Qt::OtherFocusReason);
}

void FWInfoPage::browseTriggered()
{
    const QString file = Qcommon::DialogPresenter::getOpenFileName(
        this, tr("Select Firmware File"), QDir::homePath(), tr("Firmware files (*.img)"));
    // Closing the dialog without a choice keeps the file picked earlier.
    if (file.isEmpty())
        return;
    m_pathEdit->setFont(fontOf(13));
    m_pathEdit->setText(file);
    // Ties the file to the enclosure now on show; if that one leaves, the claim's signal drops the
    // file.
    m_fileClaim.claim(deviceId());
    m_updateButton->setEnabled(true);
}

// Forgets the chosen file. The user is told only if the file was claimed for an enclosure that is
// no longer connected; switching to another enclosure while the first is still there drops it
// silently. The claim is questioned before release() gives it up.
void FWInfoPage::dropChosenFile()
{
    if (m_fileClaim.isHeld() && !m_fileClaim.isConnected())
        m_fileClaim.tellLeft(tr("Firmware Update"), EnclosureClaim::When::AfterThisEvent);
    m_fileClaim.release();
    m_pathEdit->clear();
}

// While a release check runs, the page shows that and waits. Otherwise the enclosure on show is
// evaluated again with the current release data; since its ID is unchanged, a chosen file
// survives.
void FWInfoPage::slotDuringGetFWInfo()
{
    if (MainWindowUpdateServices::instance()->isFirmwareCheckRunning()) {
        emit setRefreshBtnEnabled(false);
        updateFWLabelStatus(FWSTATUS_CHECKING);
        return;
    }
    emit setRefreshBtnEnabled(true);
    slotDeviceChanged(m_info);
}

void FWInfoPage::slotClearInfo()
{
    dropChosenFile();
    // Every enclosure left: nothing of the last one shown may stand until one is shown again, or its
    // status (an unfinished update) would be said beside a package field this just emptied.
    clearVersions();
    showNoEnclosure();
}

// "--" stands for an unknown version, and the code that reads these labels treats it so. The
// unreadable flag goes too, because it describes the version just removed.
void FWInfoPage::clearVersions()
{
    m_currentValue->setText(QStringLiteral("--"));
    m_latestValue->setText(QStringLiteral("--"));
    m_versionUnreadable = false;
}

// m_info is emptied before the status is set. The device ID is then empty, and no unfinished
// update or due restart of the last enclosure is looked up.
void FWInfoPage::showNoEnclosure()
{
    m_info = CONTROLLER_INFO {};
    updateFWLabelStatus(FWSTATUS_NO_INFO);
}

void FWInfoPage::slotDownloadDebugLog()
{
    if (MainWindowWidgetServices *window = MainWindowWidgetServices::instance())
        window->checkAndDownloadDeviceLog();
}

// Asks only whether the file can be opened and read, by fetching up to 512 bytes; a read error
// gives -1. What the bytes contain is not judged here.
bool FWInfoPage::isValidFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char head[512];
    return file.read(head, sizeof head) >= 0;
}

// The log gets the exact cause, while the user sees one general message for all of them.
void FWInfoPage::failOpen(const QString &log)
{
    QCOMMON_LOG(Error, "%s%s", kLogPrefix, qPrintable(log));
    showFailure(tr("Failed to open the firmware file."));
}

// Returns the file to flash. The local method gives the path in the field at once, the automatic
// one runs the download dialog. If a download brings nothing, the result is empty and the caller
// tells the cases apart by *cancelled and *failure, which must therefore both be valid pointers.
QString FWInfoPage::choosePackage(bool automatic, QString *failure, bool *cancelled)
{
    if (!automatic)
        return m_pathEdit->text();
    // The automatic method installs the verified download or nothing; it never falls
    // back to a file browsed earlier.
    const unsigned short productId = m_info.productId;
    // The addresses, the size and the checksum are all taken from one release entry in this local
    // copy, so they belong together.
    const _FW_UPDTAE_NOTIFICATION_CTX_ releases = MainWindowUpdateServices::instance()->firmwareReleaseInfo();
    const FW_RELEASE_INFO *block
        = ReleaseProducts::releaseOf(releases, FirmwareUpdatePlan::releaseModel(productId));
    DownloadAPP download(FirmwareUpdatePlan::downloadKind(productId));
    // Without a release for the model the dialog gets no addresses. It then fails by itself, with
    // the message that the download address names no usable file.
    if (block) {
        download.setUrls(block->latest.urls);
        download.setExpectedFile(block->latest.size, block->latest.sha256);
    }
    if (Qcommon::DialogPresenter::exec(&download) == QDialog::Accepted)
        return download.resultPath();
    *cancelled = download.isCancelled();
    // Only a real failure has a reason to pass on; after a cancel *failure stays empty.
    if (!*cancelled)
        *failure = download.errorText();
    return QString();
}

// Takes an update from the click to the start of the firmware thread: get the package, check its
// name, content and model, ask about a downgrade, check every image file, then mark the update as
// running and start. Each step that fails returns before anything is sent to the enclosure.
void FWInfoPage::slotUpdateFWTriggered()
{
    // Emptied first, so a try that ends early leaves nothing of the previous package behind for
    // slotUpdateFinish() to record.
    m_package.clear();
    m_startedPackageVersion.clear();
    m_startedVersions.clear();
    m_startedPackagePath.clear();
    // Read once at the start, because a status change during the download may switch the selected
    // method.
    const bool automatic = m_autoRadio->isChecked() && m_autoRadio->isEnabled();
    // The download and the downgrade warning are modal: the page may be handed another
    // enclosure meanwhile, and the update must go to the one it was asked for.
    const QString id = deviceId();
    const _CONTROLLER_INFO shown = m_info;
    // True while the page still shows the enclosure the update was asked for. If not, it tells the
    // user so itself, and the caller only has to return.
    const auto stillShown = [&] {
        if (deviceId() == id && SnapshotGuard::sameEnclosure(shown, m_info))
            return true;
        // One that left is named; one still there but no longer shown is only "changed".
        if (SnapshotGuard::enclosureStillThere(tr("Firmware Update"), id))
            SnapshotGuard::tellNothingDone(tr("Firmware Update"));
        return false;
    };
    QString downloadFailure;
    bool cancelled = false;
    const QString path = choosePackage(automatic, &downloadFailure, &cancelled);
    // Only the automatic method has had a modal dialog open by now, so only there can the
    // enclosure have changed.
    if (automatic && !stillShown())
        return;

    if (automatic && path.isEmpty()) {
        // What failed is the download, and its own reason says why; a download the user cancelled
        // needs no word.
        QCOMMON_LOG(Error, "%sdownload %s(%s)", kLogPrefix, cancelled ? "cancelled" : "failed",
                    qPrintable(downloadFailure));
        if (!cancelled)
            showFailure(DownloadAPP::failureText(downloadFailure));
        return;
    }
    // A folder is refused as well, not just a missing path.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        failOpen(QStringLiteral("file not exist(%1)").arg(path));
        return;
    }
    // Just back (a replug, a rescan), the enclosure may be shown before the program can reach it again:
    // the package is neither read nor judged, and nothing said against it.
    if (!g_ZELKRaidAPI->isDeviceExisted(id)) {
        QCOMMON_LOG(Error, "%senclosure not registered(%s)", kLogPrefix, qPrintable(id));
        SnapshotGuard::tellNothingDone(tr("Firmware Update"));
        return;
    }

    QString readPath;
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> package;
    // Both results are fetched before either is judged, because a wrong name is reported first
    // even if the content could not be read: it is the more useful message.
    const bool read = g_ZELKRaidAPI->getFWFileInfo(id, path, readPath, package);
    const bool named = g_ZELKRaidAPI->checkFWFileNameFormat(id, path);
    if (!named) {
        // The file may be sound: its name is what is refused, and the user can mend that.
        QCOMMON_LOG(Error, "%s!checkFileNameFormat(%s)", kLogPrefix, qPrintable(path));
        // The file's name is the user's, shown as it is in the box's rich text.
        showFailure(Qcommon::richText(
            tr("The file name \"%1\" does not match the %2. Firmware files carry the name of "
               "the model they are for; use the file under the name it was published with.")
                .arg(QFileInfo(path).fileName().toHtmlEscaped(),
                     RuriRerUtils::getInstance()->getProductName(shown.productId).toHtmlEscaped())));
        return;
    }
    if (!read) {
        failOpen(QStringLiteral("!checkFileNameFormat(%1)").arg(path));
        return;
    }
    // Its name may say the enclosure's model while its content is for another one.
    const QString foreign = FirmwareUpdatePlan::foreignModel(shown.productId, package);
    if (!foreign.isEmpty()) {
        QCOMMON_LOG(Error, "%simage for another model(%s)(%s)", kLogPrefix, qPrintable(foreign),
                    qPrintable(path));
        showFailure(Qcommon::richText(
            tr("This firmware file is for the %1 and cannot be installed on the %2. Nothing was "
               "sent to the enclosure.")
                .arg(foreign.toHtmlEscaped(),
                     RuriRerUtils::getInstance()->getProductName(shown.productId).toHtmlEscaped())));
        return;
    }
    // Keeps only the file kinds between these two enumerators. This relies on their order, so a
    // new kind that should be flashed has to lie within the range.
    for (auto it = package.cbegin(); it != package.cend(); ++it) {
        if (it.key() >= FW_FILE_PACKAGE && it.key() <= FW_FILE_JMS580B)
            m_package.insert(it.key(), it.value());
    }
    // Empty if the file has no entry for the package as a whole; the version is then logged as
    // "--" if nothing else names it.
    const QString packageVersion = m_package.value(FW_FILE_PACKAGE).version;

    const unsigned short productId = shown.productId;
    if (automatic) {
        QString log;
        // The release data is fetched anew, as it may have changed during the download. A package
        // that no longer agrees with it is not installed.
        if (!FirmwareUpdatePlan::matchesRelease(
                productId, m_package, MainWindowUpdateServices::instance()->firmwareReleaseInfo(), &log)) {
            QCOMMON_LOG(Error, "%s%s", kLogPrefix, qPrintable(log));
            showFailure(tr("The downloaded firmware is not the latest release that the update server "
                           "lists. Nothing was installed."));
            return;
        }
    }

    // One component that compares as 1 is enough to make the whole package a downgrade, even if
    // the others move forward or stay the same.
    bool downgrade = false;
    for (const FirmwareUpdatePlan::Component &component : FirmwareUpdatePlan::components(productId)) {
        if (g_ZELKRaidAPI->compareFWVersion(id, m_package.value(component.kind).version, component.kind) == 1)
            downgrade = true;
    }
    if (downgrade) {
        // A controller enclosure can turn the downgrade down, so it is asked before the user is
        // bothered with the warning.
        if (isControllerEnclosure(productId) && !g_ZELKRaidAPI->agreeFirmwareDowngrade(id)) {
            showFailure(tr("Cannot downgrade firmware."));
            return;
        }
        FWUpdateRemind warning;
        // stillShown() is asked only after the user has agreed, so declining the warning brings up
        // no second message. It is needed again because this box is modal too.
        if (Qcommon::DialogPresenter::exec(&warning) != QDialog::Accepted || !stillShown())
            return;
    }

    // Every image is checked before the first one is handed over, so an incomplete package does
    // not end in a partial update. A component the package lacks has an empty path, which cannot
    // be opened and stops the update here.
    QList<_UPDATE_FW_FILE_INFO> flash;
    for (const FirmwareUpdatePlan::Component &component : FirmwareUpdatePlan::components(productId)) {
        const QString image = m_package.value(component.kind).path;
        if (!isValidFile(image)) {
            failOpen(QStringLiteral("open %1 fw file failed").arg(QLatin1String(component.name)));
            return;
        }
        flash.append({ image, component.update });
    }

    // From here on each way out has to reset this state: the departure check right below does it
    // itself, and after the start slotUpdateFinish() does.
    g_ZELKRaidAPI->setFirmwareUpdateState(true);
    if (!SnapshotGuard::enclosureStillThere(tr("Firmware Update"), id)) {
        g_ZELKRaidAPI->setFirmwareUpdateState(false);
        return;
    }
    // The package is being flashed: the enclosure's restart is no departure that drops it.
    m_fileClaim.release();
    // The progress window is opened before the thread starts; slotUpdateFinish() closes it.
    emit showProgressMessage(PROGRESSMSG_FIRMWARE_UPDATE, nullptr, -1, nullptr, 0, id);

    // This version is only meant for the event log. An automatic update has been matched with the
    // release, so the latest version on display serves; for a local file it is put together from
    // the components' versions.
    QString newVersion;
    if (automatic) {
        newVersion = m_latestValue->text();
    } else {
        // Product 0xE013 has its version under FW_FILE_JMS580B, the others under FW_FILE_JMS580;
        // both go into the same argument.
        const QString jms580 = productId == 0xE013 ? m_package.value(FW_FILE_JMS580B).version
                                                   : m_package.value(FW_FILE_JMS580).version;
        newVersion = RuriRerUtils::getInstance()->getFWVersion(
            productId, m_package.value(FW_FILE_JMB393).version, m_package.value(FW_FILE_JMS576).version,
            m_package.value(FW_FILE_JMS576B).version, m_package.value(FW_FILE_JMS562).version, jms580,
            m_package.value(FW_FILE_CONTROLLER_IMAGE).version);
        // A package no release lists (a controller image, a package newer than the
        // description read) still names its own version for the event log; one whose
        // version is unknown is logged so, as an unknown installed version is.
        if (newVersion.isEmpty())
            newVersion = packageVersion.isEmpty() ? QStringLiteral("--") : packageVersion;
    }
    MainWindowUpdateServices::instance()->setFirmwareEventVersions(m_currentValue->text(), newVersion);

    m_thread.doUpdate(&flash, id);
    m_thread.start();
    // Set after start() without risk of being late: the thread's signal arrives through this
    // thread's event loop, so slotUpdateFinish() cannot run before this method has returned.
    m_flashingId = id;
    m_startedPackageVersion = packageVersion;
    m_startedVersions = FirmwareUpdatePlan::writtenVersions(productId, m_package);
    // Only a local file is remembered, so that it can be offered again if the enclosure leaves
    // part way. For an automatic update the path stays empty, which leads back to the latest
    // release.
    if (!automatic)
        m_startedPackagePath = path;
}

// Records how the flashing ended, closes the progress window and, after a success, brings the page
// up to date. The steps that keep or forget records run before the outcome is shown, because the
// page may have another enclosure by the time that is done.
void FWInfoPage::slotUpdateFinish(int code)
{
    // Handled once this returns: the outcome is logged and told (or shown by the progress window).
    const auto handled = qScopeGuard([this] { m_thread.outcomeHandled(); });
    // A controller enclosure seen running the new firmware after its lost answer succeeded too.
    const bool installed = FirmwareResult::installed(code);
    // Kept before the outcome's box: the page may show no enclosure, or another one, meanwhile.
    const QString flashed = m_flashingId.isEmpty() ? deviceId() : m_flashingId;
    // A departure marks the update as unfinished and a success removes the mark. Any other result
    // leaves an earlier mark standing, since that update is still not complete.
    if (code == FirmwareResult::EnclosureLeft)
        m_unfinished.insert(flashed, m_startedPackagePath);
    else if (installed)
        m_unfinished.remove(flashed);
    // A flashing that stopped part way may have overwritten what an earlier one wrote: a restart no
    // longer finishes that update. Forgotten before the outcome writes the departure that cut it.
    if (!installed && !FirmwareResult::nothingWritten(code))
        MainWindowUpdateServices::instance()->forgetUpdatedFWDevice(flashed);
    MainWindowUpdateServices::instance()->closeProgressMessage(installed, code);
    // Ends the state set in slotUpdateFWTriggered(), for failures too, which is why it stands
    // before the early return.
    g_ZELKRaidAPI->setFirmwareUpdateState(false);
    if (!installed)
        return;
    // A controller enclosure is asked for its version, and the page is evaluated again with it; an
    // empty answer leaves the old version in place. The other types are noted as updated, and the
    // page asks for the restart that finishes the update.
    if (m_info.controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER) {
        const QString version = g_ZELKRaidAPI->updateFWVersion(deviceId());
        if (!version.isEmpty())
            RuriRer::setText(m_info.firmwareVersion, sizeof m_info.firmwareVersion, version);
        slotDeviceChanged(m_info);
    } else {
        MainWindowUpdateServices::instance()->addUpdatedFWDevice(deviceId(), m_startedPackageVersion,
                                                                 m_startedVersions);
        updateFWLabelStatus(FWSTATUS_RESTART_NEEDED);
    }
    // Reached only after a success; a failed update keeps the path so that it can be tried again.
    m_pathEdit->clear();
}
