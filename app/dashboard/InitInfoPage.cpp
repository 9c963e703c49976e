/*
 * Offers to initialise an enclosure or restore its storage configuration, and runs the choice on a
 * worker thread. slotDeviceChanged() takes over the selected enclosure and decides from its init
 * state what is visible. The buttons lead through preCheck() and a question to startRun(), and the
 * worker's UpdateFinish comes back to slotUpdateFinish(). m_state chooses the title: 1 the failure
 * text, 2 the text about missing disks, anything else the set-up text. m_recoverable and
 * m_recoverabilityUnknown hold the last answer about restoring and steer the restore button, the
 * note and the set-up title.
 */
#include "InitInfoPage.h"

#include "CZELKRaidAPI.h"
#include "DashboardRecord.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SetUpResult.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>

namespace {
const QString kButtonStyle = QStringLiteral(
    "QPushButton{border: 0px;font-size: 14px;border-radius: 18px;text-align:center;padding-left: 35px;"
    "padding-right: 35px;padding-top: 10px;padding-bottom: 10px;background-color: #2177D4;color: white}"
    "QPushButton:hover{background-color: white;color: black}"
    "QPushButton:disabled{background-color: black;color: white}");

void setPixelFont(QWidget *widget, int px)
{
    QFont font = widget->font();
    font.setPixelSize(px);
    widget->setFont(font);
}
} // namespace

InitInfoPage::InitInfoPage(QWidget *parent)
    : QWidget(parent)
{
    // Until an enclosure is taken over, the record is all zeros and deviceId() is expected to be
    // empty; the page tests for that before it asks the facade. Clearing by bytes needs the record
    // to stay a plain structure.
    std::memset(&m_info, 0, sizeof m_info);
    updateLayout();
    // The signal is emitted on the worker thread, so the automatic connection queues it and the
    // slot runs on the page's own thread, where it may touch widgets.
    connect(&m_worker, &InitDeviceThread::UpdateFinish, this, &InitInfoPage::slotUpdateFinish);
    m_recoverabilityRetry = new QTimer(this);
    m_recoverabilityRetry->setSingleShot(true);
    m_recoverabilityRetry->setInterval(kRecoverabilityRetryMs);
    // The timer fires once; refreshRecoverability() starts it again while the answer is still
    // missing, which makes the polling loop. isVisible() is also false while the whole page is
    // hidden, and a return here does not restart the timer: asking then resumes with the next
    // slotDeviceChanged().
    connect(m_recoverabilityRetry, &QTimer::timeout, this, [this] {
        // Asked again only while the page still waits for that answer, and not during a run.
        if (!m_recoverabilityUnknown || deviceId().isEmpty() || !m_initButton->isVisible()
            || m_worker.isRunning())
            return;
        refreshRecoverability();
    });
}

// Blocks until a run under way has returned, while the page it reports to still exists.
InitInfoPage::~InitInfoPage()
{
    m_worker.wait();
}

QString InitInfoPage::deviceId() const
{
    return Dashboard::deviceIdOf(m_info);
}

void InitInfoPage::updateLayout()
{
    m_picture = new Qcommon::PushButton(QString(), this);
    m_picture->setImage(QStringLiteral(":/images/device_not_initialized.png"), QString(), QString());
    Retranslated::accessibleName(m_picture, [] { return tr("Enclosure not initialized"); });

    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font-size: 18px;font-weight: bold;color: white"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);

    m_note = new QLabel(
        tr("Device initialization might take a long time. Initialization time depends on the size "
           "of the installed disks."),
        this);
    m_note->setStyleSheet(QStringLiteral("font-size: 12px;color: #68BDFF"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_note->setWordWrap(true);

    m_initButton = new Qcommon::PushButton(QCoreApplication::translate("QObject", "Initialize Device"), this);
    m_initButton->setStyleSheet(kButtonStyle);
    m_initButton->handCursorOnHover = true;
    connect(m_initButton, &QPushButton::clicked, this, &InitInfoPage::slotApply);
    m_restoreButton = new Qcommon::PushButton(
        QCoreApplication::translate("QObject", "Restore Storage Configuration"), this);
    m_restoreButton->setStyleSheet(kButtonStyle);
    m_restoreButton->handCursorOnHover = true;
    connect(m_restoreButton, &QPushButton::clicked, this, &InitInfoPage::slotRecoveryApply);
    // Stays hidden until showRecoverability() finds that restoring is possible or not yet
    // answered.
    m_restoreButton->hide();

    auto *pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->setSpacing(0);
    pictureRow->addStretch();
    pictureRow->addWidget(m_picture);
    pictureRow->addStretch();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    buttonRow->addStretch();
    buttonRow->addWidget(m_initButton);
    buttonRow->addWidget(m_restoreButton);
    buttonRow->addStretch();

    // Centred vertically by stretches rather than by the layout's alignment: an aligned layout
    // gets its preferred height, too short for a title that wraps onto more lines.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // The top margin keeps the picture below the band under the tabs, where the panel starts, and
    // some air above it where the page has room.
    layout->setContentsMargins(40, 10, 40, 20);
    // This spacer can shrink to nothing: with the margin there are at least 26 pixels above the
    // picture where the page has room, and 10 where it has not.
    layout->addSpacerItem(new QSpacerItem(0, 16, QSizePolicy::Minimum, QSizePolicy::Preferred));
    layout->addStretch();
    layout->addLayout(pictureRow);
    layout->addWidget(m_title);
    layout->addSpacing(15);
    layout->addWidget(m_note);
    // 60 px above the buttons where there is room; down to 20 where a long text (the recoverable one
    // in German wraps to six lines) would otherwise push the picture up under the tab bar.
    layout->addSpacing(20);
    layout->addSpacerItem(new QSpacerItem(0, 40, QSizePolicy::Minimum, QSizePolicy::Preferred));
    layout->addLayout(buttonRow);
    layout->addStretch();
}

QString InitInfoPage::recoverableTitle() const
{
    return tr(
        "Some of the disks were previously installed in a KV-CT:\n- Click Initialize Device to reset the "
        "KV-CT "
        "to its default settings and delete all data on the disks.\n- Click Restore Storage Configuration to "
        "restore storage settings (but not device settings) without deleting data on the disks.");
}

QString InitInfoPage::unansweredRecoverabilityTitle() const
{
    // The two choices as the page with an answer words them.
    return tr("%1 did not answer whether the storage configuration on its disks can be restored. Zelk "
              "Halvenor asks it again.\n- Click Initialize Device to reset the KV-CT to its default settings "
              "and delete all data on the disks.\n- Click Restore Storage Configuration to restore storage "
              "settings (but not device settings) without deleting data on the disks.")
        .arg(g_ZELKRaidAPI->getEnclosureName(deviceId()));
}

// Takes one answer into the two flags. Traced: Recoverable sets m_recoverable and clears the
// unknown flag; a following Unknown sets the unknown flag, keeps m_recoverable true and starts the
// timer; a later refusal clears both and stops the timer.
void InitInfoPage::askRecoverability()
{
    const int answer = g_ZELKRaidAPI->deviceRecoverability(deviceId());
    m_recoverabilityUnknown = answer == SetUpResult::Unknown;
    // An unanswered question keeps the last answer: Restore stays offered until the enclosure says
    // otherwise, so that the choice that deletes the data is never the only one for want of an answer.
    if (!m_recoverabilityUnknown)
        m_recoverable = answer == SetUpResult::Recoverable;
    if (m_recoverabilityUnknown)
        m_recoverabilityRetry->start();
    else
        m_recoverabilityRetry->stop();
}

// A known or remembered yes shows the restore button without the note, since the title then
// explains both choices. With no answer at all, button and note are both shown; after a no, only
// the note.
void InitInfoPage::showRecoverability()
{
    if (m_recoverable || m_recoverabilityUnknown) {
        m_restoreButton->show();
        m_note->setVisible(m_recoverabilityUnknown && !m_recoverable);
    } else {
        m_restoreButton->hide();
        m_note->show();
    }
}

// The order matters: the question sets the flags that the two other calls read. m_info must
// already hold the enclosure.
void InitInfoPage::refreshRecoverability()
{
    askRecoverability();
    showRecoverability();
    updateString();
}

// A remembered yes is tested before the missing answer, in step with showRecoverability(), so a
// failed repeat of the question does not change the title.
void InitInfoPage::setUpTitle()
{
    if (m_recoverable)
        m_title->setText(recoverableTitle());
    else if (m_recoverabilityUnknown)
        m_title->setText(unansweredRecoverabilityTitle());
    else
        m_title->setText(tr("Click Initialize Device to start using the %1.")
                             .arg(g_ZELKRaidAPI->getEnclosureName(deviceId())));
}

// States 1 and 2 return early and leave the restore button's text as it is. In the other states
// that text is renewed only when the button is on offer.
void InitInfoPage::updateString()
{
    switch (m_state) {
    case 1:
        m_title->setText(tr("Failed to initializing. Please try again."));
        m_initButton->setText(tr("Retry"));
        return;
    case 2:
        m_title->setText(tr("No disks detected. Install one or more disks to initialize the device."));
        m_initButton->setText(tr("Retry"));
        return;
    default:
        break;
    }
    setUpTitle();
    m_initButton->setText(tr("Initialize Device"));
    if (m_recoverable || m_recoverabilityUnknown)
        m_restoreButton->setText(tr("Restore Storage Configuration"));
}

// Uses the flags of the last answer and does not put the question about restoring again. Without
// an enclosure the title is left alone, because its text needs a name from the facade, and both
// buttons are disabled.
void InitInfoPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_initButton->setText(tr("Initialize Device"));
    m_restoreButton->setText(tr("Restore Storage Configuration"));
    const QString id = deviceId();
    if (!id.isEmpty()) {
        // The same words as a fresh page: the restore button is named as it reads.
        setUpTitle();
        if (!m_recoverable && !m_recoverabilityUnknown)
            m_note->show();
    }
    m_initButton->setEnabled(!id.isEmpty());
    m_restoreButton->setEnabled(!id.isEmpty());
}

// Hides and disables everything first, so that each early return leaves an empty page, then brings
// back what the state calls for. Init state 0 shows nothing, 1 enables the choices, 2 follows a
// run the enclosure is already in, and another value asks for a refresh through refreshDevice().
void InitInfoPage::slotDeviceChanged(_CONTROLLER_INFO &info)
{
    m_initButton->hide();
    m_restoreButton->hide();
    m_initButton->setEnabled(false);
    m_restoreButton->setEnabled(false);
    m_note->hide();
    m_title->hide();
    m_picture->hide();
    if (!g_ZELKRaidAPI->getInitState()) {
        // Forgetting the enclosure also makes the next one count as a different one below, which
        // resets the flags about restoring.
        std::memset(&m_info, 0, sizeof m_info);
        return;
    }
    // The last answer about restoring belongs to the enclosure it came from.
    if (Dashboard::deviceIdOf(info) != deviceId()) {
        m_recoverable = false;
        m_recoverabilityUnknown = false;
    }
    m_info = info;
    const QString id = deviceId();
    const int initState = g_ZELKRaidAPI->getDeviceInitState(id);
    if (initState == 0)
        return;
    // Missing disks may have been installed since: a check that now returns 0 takes the page back
    // to its normal course.
    if (m_state == 2)
        m_state = g_ZELKRaidAPI->preInitDeviceCheck(id);
    // Init state 2 is let through whatever m_state says, so a failure remembered from before does
    // not hide a run in progress.
    if (m_state == 0 || initState == 2) {
        m_title->show();
        m_picture->show();
        if (initState == 1) {
            m_initButton->setEnabled(true);
            m_restoreButton->setEnabled(true);
        } else if (initState == 2) {
            // The enclosure already applies its settings: follow the run under way.
            startRun(false);
        } else {
            emit refreshDevice();
        }
    } else if (m_state == 1 || m_state == 2) {
        m_initButton->setEnabled(true);
        m_restoreButton->setEnabled(true);
        m_title->show();
        m_picture->show();
    }
    m_initButton->show();
    // Comes after m_info is set, because the question goes to deviceId(). It also decides about
    // the restore button and the note, both hidden above.
    refreshRecoverability();
}

void InitInfoPage::slotDeviceUpdate(int)
{
    m_picture->hide();
    m_title->hide();
    m_note->hide();
    m_initButton->hide();
}

// Forgets an earlier failure without redrawing; the title changes with the next updateString() or
// slotDeviceChanged().
void InitInfoPage::slotRefreshDevice()
{
    m_state = 0;
}

void InitInfoPage::updateLanguage()
{
    setPixelFont(m_note, 12);
    m_note->setText(
        tr("Device initialization might take a long time. Initialization time depends on the size "
           "of the installed disks."));
    setPixelFont(m_title, 18);
    setPixelFont(m_initButton, 14);
    setPixelFont(m_restoreButton, 14);
    // The states updateString() leaves alone keep the buttons' first texts.
    m_initButton->setText(QCoreApplication::translate("QObject", "Initialize Device"));
    m_restoreButton->setText(QCoreApplication::translate("QObject", "Restore Storage Configuration"));
    // Runs last, because in states 1 and 2 it replaces the button text just set with Retry.
    updateString();
}

// Stores the result in m_state, so a refusal stays on the page as its title, and a 2 is checked
// again by slotDeviceChanged(). A pass leaves the texts untouched.
bool InitInfoPage::preCheck()
{
    m_state = g_ZELKRaidAPI->preInitDeviceCheck(deviceId());
    if (m_state == 0)
        return true;
    m_note->hide();
    updateString();
    return false;
}

void InitInfoPage::slotApply()
{
    if (!preCheck())
        return;
    // Only the enclosure asked about is initialised: one that left, or gave way to another, meanwhile is not.
    if (!EnclosureClaim::confirmFor(
            deviceId(), QCoreApplication::translate("QObject", "Initialize Device"),
            QCoreApplication::translate(
                "QObject", "All data on the disks will be deleted. Are you sure you want to continue?"),
            QMessageBox::Warning, [this] { return deviceId(); }))
        return;
    startRun(false);
}

void InitInfoPage::slotRecoveryApply()
{
    if (!preCheck())
        return;
    // Offered while the enclosure had not answered whether it can restore: it is asked now.
    if (m_recoverabilityUnknown) {
        refreshRecoverability();
        // Only a clear no ends here, with the restore button already hidden by the refresh. If the
        // enclosure still gives no answer, the user may go on.
        if (!m_recoverable && !m_recoverabilityUnknown)
            return;
    }
    RURIRerCustomButtonMessageBox box(
        QCoreApplication::translate("QObject", "Restore Storage Configuration"),
        QCoreApplication::translate("QObject",
                                    "The device will restore storage settings (but not device "
                                    "settings) detected on the disks without "
                                    "deleting user data."),
        QMessageBox::NoButton, QMessageBox::Information, QString(),
        QCoreApplication::translate("QObject", "Restore"), QCoreApplication::translate("QObject", "Cancel"));
    Qcommon::DialogPresenter::exec(&box);
    if (box.clickedButton == QMessageBox::Ok)
        startRun(true);
}

// Unlike slotRecoveryApply(), it neither asks about recoverability nor shows a question: the check
// alone stands before the run.
void InitInfoPage::slotRecover()
{
    if (preCheck())
        startRun(true);
}

void InitInfoPage::slotRestart()
{
    m_state = g_ZELKRaidAPI->reboot(deviceId()) ? 1 : 0;
}

void InitInfoPage::startRun(bool recover)
{
    // A run under way keeps its parameters and is not started twice. The progress signal below is
    // emitted in both cases, so selecting a busy enclosure brings its progress up again.
    if (!m_worker.isRunning()) {
        // The worker keeps its own strings, so a later change of m_info does not reach the run.
        // With an empty address a successful run skips marking the enclosure initialised and
        // filling the progress up.
        m_worker.setParameters(deviceId(), RuriRer::textOf(m_info.ipAddress, sizeof m_info.ipAddress),
                               recover);
        m_worker.start(QThread::InheritPriority);
    }
    if (recover)
        emit showRecoveDeviceProgress();
    else
        emit showInitDeviceProgress();
}

void InitInfoPage::slotUpdateFinish(bool isSuccess, int result)
{
    emit closeProgressMessage(isSuccess, result);
    // Reset before deviceChangeRequested(), because slotDeviceChanged() reads m_state to choose
    // what it shows.
    m_state = 0;
    if (isSuccess) {
        emit deviceChangeRequested();
        return;
    }
    // Result 2 turns into the text about missing disks with a Retry button. Another failure, such
    // as the 1 reported for an empty serial, leaves state 0 and the set-up title; its number has
    // already gone out with closeProgressMessage().
    if (result == 2)
        m_state = 2;
    updateString();
}
