#include "ProgressMessage.h"

#include "ChangeKinds.h"
#include "Clock.h"
#include "DialogPresenter.h"
#include "FirmwareResult.h"
#include "HalvdeskResources.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "ProgressDeviceAccess.h"
#include "QRoundProgressBar.h"
#include "RURIRerMessageBox.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsServices.h"
#include "SetUpOutcome.h"
#include "TextLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum ProgressType { FirmwareUpdate = 0, RemoveRaid = 1, CreateRaid = 2, InitDevice = 3, RestoreStorage = 4 };

// Event codes written by the dialog.
enum EventCode : uint {
    EventFirmwareStart = 4,
    EventFirmwareDone = 5,
    EventFirmwareFailed = 6,
    EventCreateStart = 32,
    EventCreateFailed = 34,
    EventRemoveStart = 35,
    EventRemoveFailed = 37,
    EventInitStart = 66,
    EventInitDone = 67,
    EventInitFailed = 68,
    EventRestoreStart = 69,
    EventRestoreDone = 70,
    EventRestoreFailed = 71,
    EventSignInRefused = 119,
};

// Timer thread pacing.
constexpr int kTickMs = 100;
constexpr int kRaidTimeoutTicks = 3000; // 300 s
constexpr int kRaidRescanTicks = 150; // 15 s
constexpr int kControllerCreateTimeoutTicks = 2000; // 200 s
constexpr int kControllerCreateRescanTicks = 250; // 25 s
constexpr int kPercentPollMs = 50;
constexpr int kPercentRetryMs = 1000;
constexpr int kPercentAppearRetries = 50;
constexpr int kPercentFullRetries = 30;
constexpr int kPercentNudgeEvery = 25;
constexpr int kFullBarShownMs = 800;

const QString kDialogStyle = QStringLiteral("background-color: #2c2c2c");

MainWindowWidgetServices *mainWindow()
{
    return MainWindowWidgetServices::instance();
}

bool isRaidOperation(int type)
{
    return type == RemoveRaid || type == CreateRaid;
}

bool followsOutcomePercentage(int type)
{
    return type == FirmwareUpdate || type == InitDevice || type == RestoreStorage;
}

int showFailureBox(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    return RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::Ok, icon);
}

bool isSetUp(int type)
{
    return type == InitDevice || type == RestoreStorage;
}

/// What the firmware page says of a bridge enclosure whose new firmware waits for its restart (markup).
QString bridgeRestartText()
{
    return Qcommon::richText(
        QCoreApplication::translate("FWInfoPage",
                                    "Unmount Volumes and Restart Enclosure to Finish the Update")
            .toHtmlEscaped()
        + QStringLiteral("<br><br>")
        + QCoreApplication::translate("FWInfoPage",
                                      "The new firmware has been written to the enclosure. To start it, "
                                      "unmount all volumes and then restart the enclosure.")
              .toHtmlEscaped());
}

} // namespace

// ---------------------------------------------------------------------------
// Timer thread

ProgressMessageTimerThread::ProgressMessageTimerThread(ProgressDeviceAccess *devices, QObject *parent)
    : QThread(parent)
    , m_devices(devices)
{
}

void ProgressMessageTimerThread::startConfig(int type, const QString &deviceSN)
{
    m_progressType = type;
    m_deviceSN = deviceSN;
    m_stopRequested = false;
    m_tickCount = 1;
}

void ProgressMessageTimerThread::stop()
{
    m_stopRequested = true;
    m_tickCount = 1;
}

bool ProgressMessageTimerThread::sleepUnlessStopped(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
    return m_stopRequested.load();
}

void ProgressMessageTimerThread::run()
{
    m_controllerType = 0;
    m_controllerType = m_devices->controllerType(m_deviceSN);
    if (m_stopRequested)
        return;
    // Controller and bridge enclosures alike publish how far the operation is.
    if (followsOutcomePercentage(m_progressType)) {
        followEnclosurePercentage();
        return;
    }
    runTicks();
}

void ProgressMessageTimerThread::runTicks()
{
    const bool controllerCreate
        = m_progressType == CreateRaid && m_controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER;
    const int timeoutTicks = controllerCreate ? kControllerCreateTimeoutTicks : kRaidTimeoutTicks;
    const int rescanTicks = controllerCreate ? kControllerCreateRescanTicks : kRaidRescanTicks;
    for (;;) {
        Qcommon::Clock::instance()->sleepMs(kTickMs);
        emit TimeOut(0);
        const int tick = m_tickCount.load();
        if (tick > timeoutTicks) {
            m_tickCount = 0;
            emit ConfigFail(); // the loop goes on until the dialog stops it
        } else if (tick % rescanTicks == 0) {
            if (MainWindowWidgetServices *main = mainWindow())
                main->deviceChange(true);
        }
        ++m_tickCount;
        if (m_stopRequested)
            return;
    }
}

void ProgressMessageTimerThread::followEnclosurePercentage()
{
    // Wait for the operation to publish a percentage.
    int value = m_devices->progressPercentage(m_deviceSN);
    for (int retries = 0; value == -1; ++retries) {
        if (retries == kPercentAppearRetries || sleepUnlessStopped(kPercentRetryMs))
            return;
        value = m_devices->progressPercentage(m_deviceSN);
    }
    // 100 at the start is most likely the end of the previous operation.
    for (int retries = 0; value == 100 && retries < kPercentFullRetries; ++retries) {
        if (sleepUnlessStopped(kPercentRetryMs))
            return;
        value = m_devices->progressPercentage(m_deviceSN);
        if (value >= 1 && value <= 99)
            break;
    }
    if (value > 0)
        emit TimeOut(value);

    int held = value;
    int lowPolls = 0;
    for (;;) {
        const int read = m_devices->progressPercentage(m_deviceSN);
        if (read > held) {
            emit TimeOut(read);
            held = read;
        } else if (read >= 0 && read <= 5 && m_controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER) {
            // A controller enclosure's percentage stuck near the start is nudged so the bar shows
            // life; -1 (failure) is left for the outcome. A bridge enclosure's percentage is its
            // flashing's own work: the bar stands still while no work is done.
            if (lowPolls % kPercentNudgeEvery == 0)
                m_devices->setProgressPercentage(m_deviceSN, read + 1);
            ++lowPolls;
        }
        if (read == -1 || read == 100)
            return;
        if (sleepUnlessStopped(kPercentPollMs))
            return;
    }
}

// ---------------------------------------------------------------------------
// Dialog

ProgressMessage::ProgressMessage(ProgressDeviceAccess *devices, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
    , m_devices(devices)
    , m_thread(devices)
{
    Qcommon::initResources();
    setModal(true);
    setStyleSheet(QStringLiteral("background-color: #2c2c2c; border: 1px solid #979797;"));
    setFixedWidth(300);
    setMinimumHeight(310);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buildLayout();
    connect(&m_thread, &ProgressMessageTimerThread::ConfigFail, this, &ProgressMessage::slotConfigFail);
    m_reachability.setInterval(500);
    connect(&m_reachability, &QTimer::timeout, this, &ProgressMessage::followReachability);
    // Looks at the clock: the outcome told for the exit stays its time on it, however fast a test's runs.
    m_closeWatch.setInterval(100);
    connect(&m_closeWatch, &QTimer::timeout, this, [this] {
        if (Qcommon::Clock::instance()->monotonicMs() < m_closesAt)
            return;
        m_closeWatch.stop();
        closeForFailure();
    });
}

ProgressMessage::~ProgressMessage()
{
    m_thread.stop();
    m_thread.wait();
}

void ProgressMessage::buildLayout()
{
    m_bar = new QRoundProgressBar(this);
    m_bar->setFixedSize(100, 100);
    m_bar->setFormat(QStringLiteral("%p%"));
    m_bar->setDecimals(0);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    QPalette palette = m_bar->palette();
    palette.setColor(QPalette::AlternateBase, QColor(QStringLiteral("#2c2c2c")));
    palette.setColor(QPalette::Text, Qt::white);
    m_bar->setPalette(palette);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 14px;color:#FFFFFF"));
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_titleLabel->setWordWrap(true);
    // Titles are plain, and some name the enclosure as the user named it.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setStyleSheet(QStringLiteral("font-size: 13px;color:#F9962D"));
    m_warningLabel->setAlignment(Qt::AlignTop);
    m_warningLabel->setWordWrap(true);
    m_warningLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_warningIcon = new ImageLabel;
    m_warningIcon->setParent(this);
    m_warningIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_status_warning_s.png"))
                                 .scaled(14, 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_warningIcon->setMinimumSize(14, 15);

    auto *barRow = new QHBoxLayout;
    barRow->addStretch();
    barRow->addWidget(m_bar);
    barRow->addStretch();

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(40, 0, 40, 0);
    titleRow->addWidget(m_titleLabel);

    auto *iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->addSpacing(2);
    iconColumn->addWidget(m_warningIcon);
    iconColumn->addStretch();

    auto *warningRow = new QHBoxLayout;
    warningRow->addStretch();
    warningRow->addLayout(iconColumn);
    warningRow->addSpacing(10);
    warningRow->addWidget(m_warningLabel);
    warningRow->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 20);
    column->setSpacing(0);
    column->addSpacing(45);
    column->addLayout(barRow);
    column->addSpacing(20);
    column->addLayout(titleRow);
    column->addSpacing(20);
    column->addLayout(warningRow, 1);
    column->addStretch();
}

void ProgressMessage::showProgressMessage(int type, const QString &deviceSN)
{
    m_open = true;
    m_progressType = type;
    m_deviceSN = deviceSN;
    m_raidSlot = 0;
    const bool known = m_devices->isDeviceExisted(deviceSN);

    m_warningLabel->hide();
    m_warningIcon->hide();
    m_exitNote.clear();
    m_closeWatch.stop();
    m_titleLabel->setTextFormat(Qt::PlainText);
    const QString doNotInterrupt
        = tr("Do not power off the device, disconnect the device, power off the host computer, or exit Zelk "
             "Halvenor until this process has finished.");
    QString title;
    QString warning;
    uint startEvent = 0;
    switch (type) {
    case FirmwareUpdate:
        title = tr("Updating Firmware...");
        warning = doNotInterrupt;
        startEvent = EventFirmwareStart;
        break;
    case RemoveRaid:
        title = tr("Removing RAID...");
        startEvent = EventRemoveStart;
        break;
    case CreateRaid:
        title = tr("Creating RAID...");
        warning
            = tr("The process might take some time, and is dependent on the size of the created RAID group. "
                 "Do not power off the device, disconnect the device, power off the host computer, or exit "
                 "Zelk Halvenor until this process has finished.");
        startEvent = EventCreateStart;
        break;
    case InitDevice:
        title = tr("Initializing...");
        warning = doNotInterrupt;
        startEvent = EventInitStart;
        break;
    case RestoreStorage:
        title = tr("Restoring...");
        warning = doNotInterrupt;
        startEvent = EventRestoreStart;
        break;
    default:
        break;
    }
    m_title = title;
    m_titleLabel->setText(title);
    // The bar stands still while the enclosure is away: what the window waits for is said meanwhile.
    m_enclosureLeft = false;
    if (followsOutcomePercentage(type))
        m_reachability.start();
    else
        m_reachability.stop();
    if (!warning.isEmpty()) {
        m_warningLabel->setText(warning);
        m_warningLabel->show();
        m_warningIcon->show();
    }
    // Named now: the outcome may come after the enclosure left, over another enclosure's page.
    m_deviceName = MainWindowWidgetServices::deviceNameOf(deviceSN);
    MainWindowWidgetServices *main = mainWindow();
    if (type == RemoveRaid) {
        m_raidCountAtStart = m_devices->validRaidCount(deviceSN);
        if (main)
            main->getDeletingRaidPort(m_raidSlot);
    } else if (type == CreateRaid && main) {
        main->getCreatingRaidPort(m_raidSlot);
    }
    if (known && startEvent)
        writeEvent(startEvent);

    adjustSize();
    m_startConnected = true;
    {
        QWriteLocker lock(&m_failureLock);
        m_failureReported = false;
    }
    connect(&m_thread, &ProgressMessageTimerThread::TimeOut, this, &ProgressMessage::slotStartProgressBar,
            Qt::UniqueConnection);
    // A previous run would go on with the new settings; end it first (it checks
    // its stop request at least once a second).
    if (m_thread.isRunning()) {
        m_thread.stop();
        m_thread.wait();
    }
    m_thread.startConfig(type, deviceSN);
    m_thread.start();
}

void ProgressMessage::endsTheProgram(const QString &note)
{
    m_exitNote = note;
    // Not over an outcome told already.
    if (!m_closeWatch.isActive()) {
        m_warningLabel->setText(note);
        m_warningLabel->show();
        m_warningIcon->show();
        fitToText();
    }
    raise();
}

void ProgressMessage::tellOutcome(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    if (m_exitNote.isEmpty()) {
        showFailureBox(title, text, icon);
        return;
    }
    // Nobody may be left to answer a box: the dialog itself says it, a moment, and the program ends.
    disconnectTicks();
    m_thread.stop();
    m_reachability.stop();
    m_open = true;
    m_warningLabel->hide();
    m_warningIcon->hide();
    m_titleLabel->setTextFormat(Qt::RichText);
    m_titleLabel->setText(text);
    fitToText();
    // Shown again (the main window went meanwhile), the dial keeps where the update left it, not a new start.
    const double reached = m_bar->value();
    if (!isVisible())
        Qcommon::DialogPresenter::show(this);
    m_bar->setValue(reached);
    m_closesAt = Qcommon::Clock::instance()->monotonicMs() + kOutcomeAtExitMs;
    m_closeWatch.start();
}

void ProgressMessage::writeEvent(uint code)
{
    if (MainWindowWidgetServices *main = mainWindow())
        main->writeLogFor(m_deviceSN, code, m_raidSlot, 0);
}

void ProgressMessage::slotStartProgressBar(int percent)
{
    // A tick the timer thread queued before the outcome was handled belongs to the ended run:
    // it must not take the full bar back to the last percentage read.
    if (!m_startConnected)
        return;
    if (isRaidOperation(m_progressType)) {
        if (m_bar->value() < 90) {
            // 1 % every 300 ms while removing, every 400 ms while creating.
            if (++m_creepCount >= (m_progressType == RemoveRaid ? 2 : 3)) {
                m_bar->setValue(int(m_bar->value()) + 1);
                m_creepCount = 0;
            }
        } else {
            disconnect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                       &ProgressMessage::slotStartProgressBar);
            m_startConnected = false;
        }
        return;
    }
    if (percent < 0 || percent > 100)
        return;
    m_bar->setValue(percent);
    if (percent == 100)
        slotCloseProgressBar();
}

void ProgressMessage::followReachability()
{
    if (!m_open) {
        m_reachability.stop();
        return;
    }
    if (m_enclosureLeft)
        return;
    if (m_progressType == FirmwareUpdate && m_devices->leftHost(m_deviceSN)) {
        // Told when seen: the flashing gives up on its own, and its outcome follows.
        m_enclosureLeft = true;
        disconnectTicks();
        m_thread.stop();
        m_warningLabel->hide();
        m_warningIcon->hide();
        m_titleLabel->setText(
            tr("%1 was disconnected while its firmware was being updated. The update has stopped.")
                .arg(m_deviceName));
        fitToText();
        return;
    }
    const QString shown = m_devices->awaitedUnreachable(m_deviceSN)
        ? m_title + QStringLiteral("\n\n") + awaitedText(m_deviceName)
        : m_title;
    if (m_titleLabel->text() != shown) {
        m_titleLabel->setText(shown);
        fitToText();
    }
}

void ProgressMessage::fitToText()
{
    // adjustSize() measures the layout at its preferred width: a title wrapped at the window's fixed width
    // needs more lines than that, and its last ones were cut off.
    if (QLayout *box = layout()) {
        box->activate();
        resize(width(), qMax(minimumHeight(), box->totalHeightForWidth(width())));
    }
}

QString ProgressMessage::awaitedText(const QString &enclosure)
{
    return tr("%1 cannot be reached. Zelk Halvenor waits for it to answer again and then tells what "
              "happened.")
        .arg(enclosure);
}

void ProgressMessage::disconnectTicks()
{
    if (m_startConnected) {
        disconnect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                   &ProgressMessage::slotStartProgressBar);
        m_startConnected = false;
    }
    if (m_closeConnected) {
        disconnect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                   &ProgressMessage::slotCloseProgressBar);
        m_closeConnected = false;
    }
}

void ProgressMessage::slotCloseProgressBar(int)
{
    if (m_bar->value() < 100) {
        m_bar->setValue(int(m_bar->value()) + 1);
        return;
    }
    m_open = false;
    emit closeProgressWindowBK(true);
    hide();
    m_bar->setValue(0);
    if (m_closeConnected) {
        disconnect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                   &ProgressMessage::slotCloseProgressBar);
        m_closeConnected = false;
    }
    m_thread.stop();
    if (isRaidOperation(m_progressType))
        if (MainWindowWidgetServices *main = mainWindow())
            main->configRAIDFinish(true);
}

bool ProgressMessage::isFailureReported() const
{
    QReadLocker lock(&m_failureLock);
    return m_failureReported;
}

void ProgressMessage::setFailureReported()
{
    QWriteLocker lock(&m_failureLock);
    m_failureReported = true;
}

void ProgressMessage::closeForFailure()
{
    m_open = false;
    emit closeProgressWindowBK(true);
    hide();
    m_bar->setValue(0);
    disconnectTicks();
    m_thread.stop();
    setStyleSheet(QStringLiteral("background-color: white"));
}

void ProgressMessage::slotCloseProgressMessage(bool success, int code)
{
    // A failure already reported (a time-out, or an earlier outcome) is not
    // reported, logged or written again.
    if (!success && isFailureReported())
        return;
    // A flashing that failed after its enclosure was seen to leave failed for that reason, whatever its code.
    if (!success && m_progressType == FirmwareUpdate && m_enclosureLeft)
        code = FirmwareResult::EnclosureLeft;
    const int deviceIndex = m_devices->deviceIndex(m_deviceSN);
    const QByteArray id = m_deviceSN.toUtf8();
    const SetUpOutcome setUp = isSetUp(m_progressType)
        ? SetUpOutcome::of(m_progressType == RestoreStorage, success, code, m_deviceName, deviceIndex != -1)
        : SetUpOutcome();
    if (followsOutcomePercentage(m_progressType))
        m_bar->setValue(100);

    if (deviceIndex != -1 && followsOutcomePercentage(m_progressType)) {
        const char *line = m_progressType == FirmwareUpdate
            ? "[RURIRer] ProgressMessage::slotCloseProgressMessage FW update (deviceSN = %s)(%d)"
            : "[RURIRer] ProgressMessage::slotCloseProgressMessage init device (deviceSN = %s)(%d)";
        if (success)
            QCOMMON_LOG(Info, line, id.constData(), code);
        else
            QCOMMON_LOG(Error, line, id.constData(), code);
        static const uint done[] = { EventFirmwareDone, 0, 0, EventInitDone, EventRestoreDone };
        static const uint failed[] = { EventFirmwareFailed, 0, 0, EventInitFailed, EventRestoreFailed };
        // A set-up whose enclosure then refused the password took effect all the same.
        const bool tookEffect = isSetUp(m_progressType) ? setUp.tookEffect : success;
        // The departure comes first in the log: it caused the failure.
        if (m_progressType == FirmwareUpdate && code == FirmwareResult::EnclosureLeft)
            if (MainWindowWidgetServices *main = mainWindow())
                main->writeDepartureDuringFirmwareUpdate(m_deviceSN);
        writeEvent(tookEffect ? done[m_progressType] : failed[m_progressType]);
        if (setUp.signInRefused)
            writeEvent(EventSignInRefused);
    }

    if (success) {
        if (m_startConnected) {
            disconnect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                       &ProgressMessage::slotStartProgressBar);
            m_startConnected = false;
        }
        if (isRaidOperation(m_progressType)) {
            // The bar runs on to 100 at one percent per tick, then closes.
            m_closeConnected = true;
            // A repeated outcome must not make the bar run at twice the pace.
            connect(&m_thread, &ProgressMessageTimerThread::TimeOut, this,
                    &ProgressMessage::slotCloseProgressBar, Qt::UniqueConnection);
        } else if (m_progressType == FirmwareUpdate) {
            // A controller enclosure is back running the new firmware: said, with the version it reports. A
            // bridge enclosure's new firmware runs after its restart, which its page asks for.
            const QString told = m_devices->controllerType(m_deviceSN) == RURIRER_CONTROLLERTYPE_CONTROLLER
                ? firmwareSuccessText(code, m_deviceName, m_devices->firmwareVersion(m_deviceSN))
                : QString();
            if (!m_exitNote.isEmpty()) {
                // What the firmware page would say of the bridge enclosure's restart, in its words.
                tellOutcome(tr("Firmware Update"), told.isEmpty() ? bridgeRestartText() : told,
                            QMessageBox::Information);
                return;
            }
            // The full bar stays a moment: the update is seen to end rather than the box to vanish.
            QTimer::singleShot(kFullBarShownMs, this, [this, told] {
                slotCloseProgressBar();
                if (!told.isEmpty())
                    RuriRerUtils::getInstance()->showMessageBox(tr("Firmware Update"), told, QMessageBox::Ok,
                                                                QMessageBox::Information);
            });
        } else {
            slotCloseProgressBar();
            showSetUpBox(setUp);
        }
        return;
    }

    // Stop the thread and close the backdrop before the message box shows (the dialog tells it while the
    // exit waits).
    if (m_exitNote.isEmpty())
        closeForFailure();
    if (isSetUp(m_progressType))
        reportSetUpFailure(code, deviceIndex, setUp);
    else
        reportFailure(code, deviceIndex);
    setFailureReported();
    // Told: the window's change ends here, and nothing of it is left under way for a next start to tell.
    if (isRaidOperation(m_progressType))
        emit ProgressWindowClosed();
}

void ProgressMessage::reportFailure(int code, int deviceIndex)
{
    const QByteArray id = m_deviceSN.toUtf8();
    switch (m_progressType) {
    case FirmwareUpdate:
        QCOMMON_LOG(Error, "[RURIRer] ProgressMessage::slotCloseProgressMessage FW Update Failed(%s)",
                    qUtf8Printable(firmwareFailureReason(code)));
        // An enclosure not registered any more leaves what is known in the log under the name it had.
        if (deviceIndex == -1 && code == FirmwareResult::NotSeenAgain) {
            writeDepartedEvent(2);
        } else if (deviceIndex == -1 && code == FirmwareResult::EnclosureLeft) {
            writeDepartedEvent(2);
            writeDepartedEvent(EventFirmwareFailed);
        } else if (deviceIndex == -1 && code == FirmwareResult::SignInRefused) {
            writeDepartedEvent(EventSignInRefused);
        } else if (deviceIndex == -1) {
            // It left the table before its flash's failure came: the failure is logged all the same.
            writeDepartedEvent(EventFirmwareFailed);
        }
        tellOutcome(tr("Firmware Update"), firmwareFailureText(code, m_deviceName),
                    firmwareFailureIcon(code));
        break;
    case RemoveRaid:
        QCOMMON_LOG(
            Error,
            "[RURIRer] ProgressMessage::slotCloseProgressMessage Remove RAID failed(deviceSN = %s)(%d)",
            id.constData(), code);
        reportRaidFailure(code);
        break;
    case CreateRaid:
        QCOMMON_LOG(
            Error,
            "[RURIRer] ProgressMessage::slotCloseProgressMessage Create RAID failed(deviceSN = %s)(%d)",
            id.constData(), code);
        reportRaidFailure(code);
        break;
    default:
        break;
    }
}

void ProgressMessage::writeDepartedEvent(uint code)
{
    if (MainWindowWidgetServices *main = mainWindow())
        main->writeDepartedLog(m_deviceSN, code);
}

void ProgressMessage::reportSetUpFailure(int code, int deviceIndex, const SetUpOutcome &outcome)
{
    const QByteArray id = m_deviceSN.toUtf8();
    const bool restoring = m_progressType == RestoreStorage;
    const uint done = restoring ? EventRestoreDone : EventInitDone;
    const uint failed = restoring ? EventRestoreFailed : EventInitFailed;
    switch (code) {
    case EnclosureLeft:
        // Whether the set-up took effect cannot be known: the enclosure restarted and is not found again.
        QCOMMON_LOG(Error, "[RURIRer] ProgressMessage::slotCloseProgressMessage the enclosure %s left (%d)",
                    id.constData(), m_progressType);
        writeDepartedEvent(2);
        if (deviceIndex == -1)
            writeDepartedEvent(failed);
        break;
    case SignInRefused:
        // The enclosure answers but no longer takes this program's password: nothing more can be read
        // from it until its password is reset. Its set-up took effect.
        QCOMMON_LOG(
            Error,
            "[RURIRer] ProgressMessage::slotCloseProgressMessage the enclosure %s refuses the sign-in (%d)",
            id.constData(), m_progressType);
        if (deviceIndex == -1) {
            writeDepartedEvent(done);
            writeDepartedEvent(EventSignInRefused);
        }
        break;
    case SetUpNotTaken:
        QCOMMON_LOG(Error,
                    "[RURIRer] ProgressMessage::slotCloseProgressMessage the enclosure %s answers again, not "
                    "set up (%d)",
                    id.constData(), m_progressType);
        if (deviceIndex == -1)
            writeDepartedEvent(failed);
        break;
    case 1:
        if (!restoring) {
            QCOMMON_LOG(Error,
                        "[RURIRer] ProgressMessage::slotCloseProgressMessage init device "
                        "Failed(ERROR_INIT_DEVICE_FAILED)");
            break;
        }
        Q_FALLTHROUGH();
    case 5:
    case 6:
        QCOMMON_LOG(
            Error,
            "[RURIRer] ProgressMessage::slotCloseProgressMessage init device failed(deviceSN = %s)(%d)",
            id.constData(), code);
        break;
    case 2:
        if (!restoring) {
            QCOMMON_LOG(Error,
                        "[RURIRer] ProgressMessage::slotCloseProgressMessage init device "
                        "Failed(ERROR_INIT_DEVICE_NO_DISK)");
            break;
        }
        Q_FALLTHROUGH();
    default:
        if (restoring)
            QCOMMON_LOG(
                Error, "[RURIRer] ProgressMessage::slotCloseProgressMessage restore device Failed(%d)", code);
        else
            QCOMMON_LOG(Error, "[RURIRer] ProgressMessage::slotCloseProgressMessage init device Failed(%d)",
                        code);
        break;
    }
    // It left the table before its failure came: the failure is logged all the same.
    if (deviceIndex == -1 && code != EnclosureLeft && code != SignInRefused && code != SetUpNotTaken)
        writeDepartedEvent(failed);
    showSetUpBox(outcome);
}

std::unique_ptr<MessageBoxBase> ProgressMessage::setUpOutcomeBox(const SetUpOutcome &outcome)
{
    if (outcome.text.isEmpty())
        return nullptr;
    if (outcome.restartOffer)
        return std::make_unique<RURIRerCustomButtonMessageBox>(outcome.title, outcome.text,
                                                               QMessageBox::StandardButtons(), outcome.icon,
                                                               QString(), tr("Restart Now"), tr("Cancel"));
    return std::make_unique<RURIRerMessageBox>(outcome.title, outcome.text, QMessageBox::Ok, outcome.icon);
}

void ProgressMessage::showSetUpBox(const SetUpOutcome &outcome)
{
    const std::unique_ptr<MessageBoxBase> box = setUpOutcomeBox(outcome);
    if (!box)
        return;
    Qcommon::DialogPresenter::exec(box.get());
    if (outcome.restartOffer && box->clickedButton == QMessageBox::Ok)
        emit restartKvDevice();
}

QMessageBox::Icon ProgressMessage::firmwareFailureIcon(int code)
{
    return FirmwareResult::nothingWritten(code) || FirmwareResult::unknownOutcome(code)
            || code == FirmwareResult::EnclosureLeft
        ? QMessageBox::Warning
        : QMessageBox::Critical;
}

QString ProgressMessage::firmwareFailureText(int code, const QString &enclosure)
{
    // The name is the enclosure's own text: shown as it is in the box's rich text.
    const QString name = enclosure.toHtmlEscaped();
    if (code == FirmwareResult::ChipNotAllowed) {
        // The user may not open the chip's node: the box names it and the group that may.
        const QString why = RuriRerUtilsServices::instance()->bridgeChipAccess().reason();
        if (!why.isEmpty())
            return Qcommon::richText(
                tr("Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written: the "
                   "enclosure "
                   "keeps its current firmware and can be used and restarted as before. %2")
                    .arg(name, why)); // its names are escaped already
        code = FirmwareResult::ChipUnreachable;
    }
    if (code == FirmwareResult::SignInRefused)
        return Qcommon::richText(
            firmwareFailureWords(code).arg(name, SetUpOutcome::passwordChangedAdvice().toHtmlEscaped()));
    return Qcommon::richText(firmwareFailureWords(code).arg(name));
}

QString ProgressMessage::firmwareFailureWords(int code)
{
    // Each names its enclosure: with several, the box may show over another one's page.
    if (code == FirmwareResult::DoesNotFit)
        return tr("The firmware package does not fit %1, so nothing was written. The enclosure keeps its "
                  "current firmware and can be used and restarted as before.");
    if (code == FirmwareResult::ChipUnreachable)
        return tr("Zelk Halvenor cannot reach the bridge chip of %1, so nothing was written. Make sure that "
                  "the enclosure is connected and that your user may open the /dev/sg devices (group "
                  "\"disk\"), then try again. The enclosure keeps its current firmware and can be used and "
                  "restarted as before.");
    if (code == FirmwareResult::UploadRefused)
        return tr("%1 refused the firmware image, so nothing was written. The enclosure keeps its current "
                  "firmware and can be used and restarted as before.");
    // After a lost answer (or a restart not seen to end), what the enclosure showed once it answered again.
    if (code == FirmwareResult::NotInstalled)
        return tr("%1 answers again, but the new firmware was not installed: the enclosure keeps its current "
                  "firmware and can be used and restarted as before. Update the firmware again.");
    if (code == FirmwareResult::NotSeenAgain)
        return tr("Zelk Halvenor lost the connection to %1 while its firmware was being updated, so "
                  "whether the new firmware was installed is not known yet. Make sure that the enclosure "
                  "is connected and turned on, then click Reload: the firmware page shows the version it "
                  "runs.");
    // What is known: the flashing stopped when the enclosure went. What it runs is read once it is back.
    if (code == FirmwareResult::EnclosureLeft)
        return tr("%1 was disconnected while its firmware was being updated, so the update did not finish. "
                  "Connect the enclosure again: its firmware page then offers the update again.");
    if (code == FirmwareResult::SignInRefused)
        return tr("%1 answers again after its firmware update, but it refused the password of Zelk Halvenor, "
                  "so Zelk Halvenor cannot tell which firmware it runs. %2");
    // Refused before anything was written, the enclosure still runs its firmware whole.
    if (FirmwareResult::nothingWritten(code))
        return tr("The firmware image was refused before anything was written to %1. The enclosure keeps "
                  "its current firmware and can be used and restarted as before.");
    return tr("Failed to update the firmware of %1. You must update the firmware again. Do not restart the "
              "device until you have successfully updated the firmware.");
}

QString ProgressMessage::firmwareSuccessText(int code, const QString &enclosure, const QString &version)
{
    // The name and the version are the enclosure's own texts: shown as they are in the box's rich text.
    const QString name = enclosure.toHtmlEscaped();
    const QString running = version.toHtmlEscaped();
    QString text;
    if (code == FirmwareResult::InstalledOnceBack)
        text = version.isEmpty()
            ? tr("Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it "
                 "answers again, it shows that the new firmware was installed.")
                  .arg(name)
            : tr("Zelk Halvenor lost the connection to %1 while its firmware was being updated. Now that it "
                 "answers again, it runs the new firmware %2.")
                  .arg(name, running);
    else
        text = version.isEmpty()
            ? tr("The firmware of %1 was updated.").arg(name)
            : tr("The firmware of %1 was updated. It now runs firmware %2.").arg(name, running);
    return Qcommon::richText(text);
}

QString ProgressMessage::firmwareFailureReason(int code)
{
    static const char *const negative[]
        = { "Incorrect chip id", "Incorrect vendor id", "Fail to open the firmware file",
            "Fail to read the firmware file" }; // -1 .. -4
    static const char *const positive[]
        = { "ERROR_HEADER_ID",   "ERROR_PID",          "ERROR_CHIP_VERSION",
            "ERROR_CODE_BASE",   "ERROR_PRODUCT_NAME", "ERROR_MANUFACTURER_NAME",
            "ERROR_CHECKSUM",    "ERROR_INTERFACE",    "ERROR_COMMAND",
            "ERROR_FLASH_ERASE", "ERROR_FLASH_READ",   "ERROR_FLASH_WRITE",
            "ERROR_BOND_FLAG",   "ERROR_VERIFY" }; // 1 .. 14
    if (code >= -4 && code <= -1)
        return QString::fromLatin1(negative[-code - 1]);
    if (code >= 1 && code <= 14)
        return QString::fromLatin1(positive[code - 1]);
    if (code == FirmwareResult::EnclosureLeft)
        return QStringLiteral("the enclosure left the host");
    return QStringLiteral("Unknown(%1)").arg(code);
}

void ProgressMessage::slotConfigFail()
{
    if (isFailureReported())
        return;
    // A RAID change whose end was not seen is told as the enclosure lists it now.
    using Listed = MainWindowWidgetServices::ListedOutcome;
    MainWindowWidgetServices *window = mainWindow();
    const Listed listed
        = isRaidOperation(m_progressType) && window ? window->endRaidChangeAtTimeOut() : Listed::Unknown;
    if (listed == Listed::TookEffect) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ProgressMessage::slotConfigFail the change was not seen to end, but %s "
                    "lists it done",
                    qUtf8Printable(m_deviceSN));
        return;
    }
    emit ProgressWindowClosed();
    closeForFailure();
    QCOMMON_LOG(
        Error,
        "[RURIRer] ProgressMessage::slotConfigFail(The host controller doesn't detect the device change.)");
    setFailureReported();
    if (!isRaidOperation(m_progressType))
        return;
    // It answers nothing: what it holds is read, and told in this box's place, once it answers again.
    if (listed == Listed::Awaited) {
        tellOutcomeAwaited(
            RaidChangeOutcome::awaiting(raidChange(), awaitedText(m_deviceName.toHtmlEscaped())));
        return;
    }
    const bool failed = listed == Listed::NotTaken ? writeFailedEvent() : writeTimeoutEvent();
    if (MainWindowWidgetServices *main = mainWindow())
        main->configRAIDFinish(true);
    // The user learns of the outcome; the poller already runs again meanwhile.
    if (failed)
        showRaidFailureBox();
    else
        RaidChangeOutcome::removalNotSeen(m_deviceName).show();
}

RaidChangeOutcome::Change ProgressMessage::raidChange() const
{
    return m_progressType == CreateRaid ? RaidChangeOutcome::Change::Creation
                                        : RaidChangeOutcome::Change::Removal;
}

void ProgressMessage::tellOutcomeAwaited(const ChangeNotice &box)
{
    if (MainWindowWidgetServices *main = mainWindow())
        main->tellOutcomeAwaited(m_deviceSN, box);
    else
        box.show();
}

void ProgressMessage::showRaidFailureBox()
{
    RaidChangeOutcome::failed(raidChange(), m_deviceName).show();
}

void ProgressMessage::reportRaidFailure(int code)
{
    // Told, and recorded, by the main window once the service is back.
    if (code == ServiceLost)
        return;
    if (code == EnclosureLeft) {
        // Whether the change took effect cannot be known yet: the user is told where to look, until the
        // enclosure, back, tells it. The enclosure's departure is in the event log.
        tellOutcomeAwaited(RaidChangeOutcome::enclosureLeft(raidChange(), m_deviceName));
        return;
    }
    if (code == NotTakenOnceBack) {
        // It stayed listed: its answer was lost, or it was away for less than the poller waits for it.
        CutChange change;
        change.kind
            = m_progressType == CreateRaid ? CutChange::Kind::RaidCreation : CutChange::Kind::RaidRemoval;
        change.name = m_deviceName;
        ChangeOutcome outcome;
        outcome.shown = CutChange::Shown::NotMade;
        ChangeKind::of(change.kind).notice(change, outcome, ChangeKind::Hidden::AnswerAwaited).show();
        return;
    }
    // Trying again would be refused again: there is no room for another group.
    if (code == GroupAlreadyThere && m_progressType == CreateRaid)
        RaidChangeOutcome::groupAlreadyThere(m_deviceName).show();
    else
        showRaidFailureBox();
    // Logged whether or not the enclosure is still listed: it may have left as the failure came.
    writeEvent(m_progressType == CreateRaid ? EventCreateFailed : EventRemoveFailed);
}

bool ProgressMessage::writeTimeoutEvent()
{
    // A removal whose group count changed may have gone through unnoticed: the caller says so
    // rather than reporting a failure. Anything else never seen to end has failed.
    const int deviceIndex = m_devices->deviceIndex(m_deviceSN);
    if (deviceIndex == -1)
        return true;
    if (m_progressType == RemoveRaid) {
        if (!m_devices->isAnswering(m_deviceSN)) {
            QCOMMON_LOG(
                Error,
                "[RURIRer] ProgressMessage::slotConfigFail the removal was not seen to end; the enclosure "
                "%s is not answering",
                qUtf8Printable(m_deviceSN));
            return false;
        }
        const int groups = m_devices->validRaidCount(m_deviceSN);
        if (groups != m_raidCountAtStart) {
            QCOMMON_LOG(
                Error,
                "[RURIRer] ProgressMessage::slotConfigFail the removal was not seen to end; the enclosure "
                "%s has %d RAID groups (%d at its start)",
                qUtf8Printable(m_deviceSN), groups, m_raidCountAtStart);
            return false;
        }
    }
    return writeFailedEvent();
}

bool ProgressMessage::writeFailedEvent()
{
    writeEvent(m_progressType == CreateRaid ? EventCreateFailed : EventRemoveFailed);
    return true;
}

void ProgressMessage::showEvent(QShowEvent *event)
{
    setStyleSheet(kDialogStyle);
    m_bar->setValue(1);
    m_creepCount = 0;
    QDialog::showEvent(event);
}

void ProgressMessage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ProgressMessage::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(QStringLiteral("#979797")));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------
// Backdrop

ProgressMessageBK::ProgressMessageBK(QWidget *parent, ProgressDeviceAccess *devices)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
    , m_devices(devices ? devices : new FacadeProgressDeviceAccess)
    , m_ownsDevices(!devices)
    , m_dialog(new ProgressMessage(m_devices, this))
{
    if (parent) {
        // A child overlay: the dialog itself is modal, the overlay only dims.
        setWindowFlags(Qt::Widget);
        setAttribute(Qt::WA_NoSystemBackground);
        parent->installEventFilter(this);
        hide();
    } else {
        setWindowModality(Qt::WindowModal);
    }
    connect(m_dialog, &ProgressMessage::closeProgressWindowBK, this, &ProgressMessageBK::WindowClosedSlot,
            Qt::QueuedConnection);
}

ProgressMessageBK::~ProgressMessageBK()
{
    delete m_dialog;
    if (m_ownsDevices)
        delete m_devices;
}

QSize ProgressMessageBK::dialogSizeFor(int type)
{
    const bool large
        = type == FirmwareUpdate || type == CreateRaid || type == InitDevice || type == RestoreStorage;
    return large ? QSize(400, 310) : QSize(300, 226);
}

void ProgressMessageBK::centreDialog()
{
    // Centred on the part of the backdrop the user sees, in screen coordinates.
    QRect area = rect();
    if (!isWindow()) {
        const QRect seen = visibleRegion().boundingRect();
        area = QRect(mapToGlobal(seen.isEmpty() ? QPoint(0, 0) : seen.topLeft()),
                     seen.isEmpty() ? size() : seen.size());
    } else {
        area.moveTopLeft(pos());
    }
    const int x = area.x() < 0 ? 0 : area.x() + (area.width() - m_dialog->width()) / 2;
    const int y = area.y() < 0 ? 0 : area.y() + (area.height() - m_dialog->height()) / 2;
    m_dialog->move(x, y);
}

void ProgressMessageBK::coverParent()
{
    if (isWindow() || !parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    raise();
}

void ProgressMessageBK::showEvent(QShowEvent *event)
{
    coverParent();
    QDialog::showEvent(event);
    const QSize size = dialogSizeFor(progressType);
    m_dialog->setFixedWidth(size.width());
    m_dialog->setMinimumHeight(size.height());
    centreDialog();
    Qcommon::DialogPresenter::show(m_dialog);
    // The dialog is shown again for every operation: shown again, a window keeps its old place
    // in the stack, which is below the main window where no window manager keeps it above.
    m_dialog->raise();
    m_dialog->showProgressMessage(progressType, deviceSN);
    centreDialog(); // the texts may have changed its height
}

void ProgressMessageBK::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_dialog->isVisible())
        centreDialog();
}

void ProgressMessageBK::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ProgressMessageBK::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (m_dialog->isVisible())
        centreDialog();
}

void ProgressMessageBK::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0, 0, 0, 128));
}

bool ProgressMessageBK::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        coverParent();
    return QDialog::eventFilter(watched, event);
}

void ProgressMessageBK::WindowClosedSlot(bool refresh)
{
    if (progressType == FirmwareUpdate)
        m_devices->setProgressPercentage(deviceSN, 100);
    hide();
    emit showWnd(refresh);
}

void ProgressMessageBK::slotCloseProgressMessage()
{
    m_devices->setProgressPercentage(deviceSN, 100);
    hide();
}
