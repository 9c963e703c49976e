#include "PrioritySetting.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "Clock.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "Logger.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "SnapshotGuard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

UpdatePrioritySettingThread::UpdatePrioritySettingThread(QObject *parent)
    : QThread(parent)
{
}

void UpdatePrioritySettingThread::setRequest(const CutChange &change, unsigned char raidSlot)
{
    m_change = change;
    m_slot = raidSlot;
}

void UpdatePrioritySettingThread::run()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api) {
        emit UpdateFinish(0);
        return;
    }
    // The busy token keeps the poller and other device operations out while the priority is set; the
    // program's exit does not wait for it.
    while (api->isHandleLocked() || !api->lockHandle(true)) {
        if (isInterruptionRequested())
            return;
        Qcommon::Clock::instance()->sleepMs(10);
    }
    const QString &id = m_change.deviceId;
    // An enclosure no longer listed is sent nothing: there is no answer to follow.
    const bool listed = api->isDeviceExisted(id);
    const bool ok = api->setRebuildPriority(id, m_slot, uchar(m_change.value));
    if (!ok)
        QCOMMON_LOG(Error, "[RURIRer] UpdatePrioritySettingThread::run failed(deviceSN=%s)(raidPort=%d)",
                    id.toUtf8().constData(), int(m_slot));
    api->lockHandle(false);
    // Asked here, off the GUI thread: whether it refused or could not be reached is what the box tells; an
    // answer lost on its way, the priority the enclosure shows once it answers again.
    if (ok || api->isReachable(id) || !listed) {
        emit UpdateFinish(ok ? 2 : listed ? 0 : 4);
        return;
    }
    const auto awaited = [this](bool waiting) { emit enclosureAwaited(waiting); };
    bool unanswered = false;
    const bool made = ApplyHelper::followLostAnswer(m_change, awaited, &unanswered) == CutChange::Shown::Made;
    emit UpdateFinish(made ? 2 : unanswered ? 8 : 4);
}

PrioritySetting::PrioritySetting(const QString &deviceSN, const QString &raidSN, int priority,
                                 QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_deviceId(deviceSN)
    , m_raidSerial(raidSN)
    , m_priority(priority)
    , m_thread(*new UpdatePrioritySettingThread)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("Resync Priority"));
    setWindowTitle(tr("Resync Priority"));

    auto *header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight + 1);
    header->setLayout(headerRow(tr("Resync Priority"), false));
    header->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *caption = new QLabel(tr("Resync Priority:"), this);
    caption->setStyleSheet(QStringLiteral("font-size: 14px; color: white;"));
    m_list = new QComboBox(this);
    m_list->setFixedSize(447, 30);
    m_list->setStyleSheet(QStringLiteral(
        "QComboBox { border: 1px solid #848484; border-radius: 4px; background-color: #313131; color: white;"
        " font-size: 14px; padding-left: 10px; }"
        "QComboBox::drop-down { border: none; width: 24px; }"
        "QComboBox::down-arrow { image: url(:/images/ic_downlist_down.png); }"
        "QComboBox QAbstractItemView { background-color: #313131; color: white; font-size: 14px;"
        " selection-background-color: #4A90E2; }"));
    m_list->addItem(tr("Service First (Low speed)"), 2);
    m_list->addItem(tr("Default (Medium speed)"), 3);
    m_list->addItem(tr("Resync First (High speed)"), 4);
    m_list->setCurrentIndex(0);
    const int preselected = m_list->findData(mappedPriority(priority));
    if (preselected >= 0)
        m_list->setCurrentIndex(preselected);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(caption);
    row->addSpacing(10);
    row->addWidget(m_list);
    row->addStretch();

    QHBoxLayout *buttons = applyButtonRow();
    applyButton()->setEnabled(true);
    for (Qcommon::PushButton *button : { applyButton(), cancelButton() }) {
        button->handCursorOnHover = true;
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(applyButton(), &QPushButton::clicked, this, &PrioritySetting::applyClicked);
    connect(&m_thread, &UpdatePrioritySettingThread::UpdateFinish, this, &PrioritySetting::slotUpdateFinish,
            Qt::QueuedConnection);
    connect(&m_thread, &UpdatePrioritySettingThread::enclosureAwaited, this, &PrioritySetting::tellAwaited,
            Qt::QueuedConnection);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 20, 25, 25);
    body->setSpacing(0);
    body->addLayout(row);
    body->addSpacing(20);
    body->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(header);
    outer->addLayout(body);
    // 615 px wide, wider where a language's caption leaves the list too little room.
    setFixedSize(qMax(615, outer->sizeHint().width()), 170);
}

PrioritySetting::~PrioritySetting()
{
    // The thread must have ended before it is destroyed. The program's exit gives it a moment: one that
    // still waits for its enclosure then is left running. The exit noted the change as it began: the next
    // start tells what the enclosure shows of it.
    if (Qcommon::DialogPresenter::exitBegun() && !ApplyHelper::stopAtExit(&m_thread))
        return;
    m_thread.wait();
    delete &m_thread;
}

QString PrioritySetting::failureText(bool unreachable, const QString &group, const QString &enclosure)
{
    return Qcommon::richText(
        unreachable
            ? tr("The resync priority of RAID Group %1 on %2 was not changed because the enclosure could "
                 "not be reached.")
                  .arg(group, enclosure)
            : tr("The resync priority of RAID Group %1 on %2 was not changed because the enclosure "
                 "refused the change.")
                  .arg(group, enclosure));
}

int PrioritySetting::mappedPriority(int stored)
{
    return RuriRer::resyncPriorityOf(uchar(stored));
}

void PrioritySetting::setBusy(bool busy)
{
    m_updating = busy;
    applyButton()->setEnabled(!busy);
    cancelButton()->setEnabled(!busy);
    m_list->setEnabled(!busy);
}

void PrioritySetting::applyClicked()
{
    if (isUpdating())
        return;
    // Read by its own id: the page behind may show another enclosure by now, which is never sent the change.
    const auto current = std::make_unique<_CONTROLLER_INFO>();
    if (!SnapshotGuard::enclosureStillThere(tr("Resync Priority"), m_deviceId)
        || !g_ZELKRaidAPI->getControllerInfo(m_deviceId, *current)) {
        QDialog::reject();
        return;
    }
    int slot = -1;
    for (int i = 0; i < RuriRer::kRaidSlots && slot < 0; ++i) {
        const _RAID_PORT &raid = current->raidPorts[i];
        if (raid.valid == 1 && RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed() == m_raidSerial)
            slot = i;
    }
    if (slot < 0) {
        SnapshotGuard::tellGroupGone(
            tr("Resync Priority"), m_deviceId,
            RuriRerSettings::getInstance()->shownRAIDGroupNumber(m_deviceId, m_raidSerial, -1));
        QDialog::reject();
        return;
    }
    // Nothing to send when the user kept the priority the dialog opened with.
    const int value = m_list->currentData().toInt();
    if (value == mappedPriority(m_priority)) {
        QDialog::reject();
        return;
    }
    setBusy(true);
    m_slot = slot;
    // Under way until the dialog goes, its outcome told (the page logs or boxes it first): a program that
    // ends before then says at its next start what the enclosure shows of it.
    CutChange change = CutChange::of(CutChange::Kind::ResyncPriority, m_deviceId);
    change.target = m_raidSerial;
    change.value = value;
    m_underWay = std::make_unique<ChangeUnderWay>(change);
    m_thread.setRequest(change, uchar(slot));
    m_thread.start();
    // The change waits for the poller's pass or a slow enclosure: once it takes a moment, it says so.
    QTimer::singleShot(ApplyHelper::kQuietMs, this, &PrioritySetting::showWait);
}

void PrioritySetting::showWait()
{
    if (!isUpdating() || m_waiting)
        return;
    ApplyWaitingDialog waiting;
    m_waiting = &waiting;
    tellAwaited(m_awaited);
    Qcommon::DialogPresenter::exec(&waiting);
    m_waiting = nullptr;
}

void PrioritySetting::tellAwaited(bool awaited)
{
    m_awaited = awaited;
    if (!m_waiting)
        return;
    // Named as the RAID page names it, as the apply dialogs' waits name their enclosure.
    MainWindowPageServices *host = MainWindowPageServices::instance();
    m_waiting->setAwaited(awaited, host ? host->getDeviceName(m_deviceId) : m_deviceId);
    m_promised = m_waiting->hasPromised();
}

void PrioritySetting::slotUpdateFinish(uchar nResult)
{
    if (m_waiting)
        m_waiting->release();
    m_thread.wait();
    m_awaited = false;
    setBusy(false);
    if (nResult & 2) {
        ApplyHelper::tellPromised(m_thread.change(), std::exchange(m_promised, false));
        accept();
        return;
    }
    // Named as the RAID page names it: the user may have moved on to another enclosure meanwhile.
    MainWindowPageServices *host = MainWindowPageServices::instance();
    const QString enclosure = (host ? host->getDeviceName(m_deviceId) : m_deviceId).toHtmlEscaped();
    if (nResult & 8) {
        // Still under way: told, and logged, once the enclosure answers again.
        ApplyHelper::handOverUnanswered(m_thread.change());
        m_awaitedText = Qcommon::richText(ChangeKind::awaitedText(enclosure));
        QDialog::reject();
        return;
    }
    const QString group = QString::number(
        RuriRerSettings::getInstance()->shownRAIDGroupNumber(m_deviceId, m_raidSerial, m_slot));
    m_failure = failureText(nResult & 4, group, enclosure);
    QDialog::reject();
}

void PrioritySetting::reject()
{
    if (isUpdating())
        return;
    QDialog::reject();
}

void PrioritySetting::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isUpdating()) {
        event->accept();
        return;
    }
    RuriRerFrameDialog::keyPressEvent(event);
}

void PrioritySetting::closeEvent(QCloseEvent *event)
{
    if (isUpdating()) {
        // The box stays while the change is sent; the user who closes it wants the window to go.
        event->ignore();
        if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
            host->closeWindow();
        return;
    }
    RuriRerFrameDialog::closeEvent(event);
}
