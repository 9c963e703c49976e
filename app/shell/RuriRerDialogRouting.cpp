// The window's routing of events, waiting dialogs, progress dialogs, messages
// and reminders, and its per-enclosure timers.
#include "RuriRerDialog.h"

#include "CTDetector.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ControllerDiscovery.h"
#include "DialogPresenter.h"
#include "FWSwitch.h"
#include "InFrontWatch.h"
#include "LanguageSupport.h"
#include "Logger.h"
#include "MainPage.h"
#include "NoDevicePage.h"
#include "PlainText.h"
#include "ProgressMessage.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"
#include "RURIRerMessageBox.h"
#include "RaidScrubbingThread.h"
#include "RaidStatusLook.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"
#include "ServiceArrival.h"
#include "ServiceInUseWatch.h"
#include "TempAlertSetting.h"
#include "TitleBarColor.h"
#include "WaitingDialog.h"
#include "WindowWorkers.h"
#include <QMessageBox>
#include <QTimer>
#include <cstring>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSignalMapper>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

QString idOf(const _CONTROLLER_INFO &info)
{
    return EventLogWriter::deviceId(info);
}

/// Clock synchronisation every seven days, counted from the last success.
constexpr int kClockPeriodMs = 7 * 24 * 3600 * 1000;
constexpr double kTitleBarGrey = 28.0 / 255.0;
/// Capability bit: the enclosure's clock can be set.
constexpr std::uint32_t kCapClock = 1u << 13;

bool firstShowHandled = false;

} // namespace

// --- event writer ----------------------------------------------------------------

EventLogWriter::Context RuriRerDialog::writerContext()
{
    EventLogWriter::Context context;
    context.table = m_deviceTable.data();
    context.count = m_deviceCount;
    context.previous = m_previousTable.data();
    context.deviceName = [this](const QString &id) { return getDeviceName(id); };
    context.rememberedRaidNumbers = &m_rememberedRaidNumbers;
    context.creating = &m_creatingRaidVolume;
    context.deleting = &m_deletingRaidInfo;
    context.oldFWVersion = m_oldFWVersion;
    context.newFWVersion = m_newFWVersion;
    context.windowVisible = isVisible() && !isMinimized();
    context.systemInfo = [](const QString &id, _RURIRER_SYSTEM_INFO &info) {
        return g_ZELKRaidAPI && g_ZELKRaidAPI->getSystemInfo(id, info);
    };
    context.vendorLimits = [](const QString &id, _RURIRER_VENDOR_LIMITS &limits) {
        return g_ZELKRaidAPI && g_ZELKRaidAPI->getVendorLimitInfo(id, limits);
    };
    return context;
}

void RuriRerDialog::writeDepartedLog(const QString &deviceId, uint code)
{
    if (deviceId.isEmpty() || EventLogWriter::deviceId(m_progressRecord) != deviceId)
        return;
    // Gone from the table: the record kept when its progress was shown names it.
    writeLogAsListed(m_progressRecord, m_progressDeviceName, 0, code, 0, 0);
}

void RuriRerDialog::writeLogAsListed(const _CONTROLLER_INFO &entry, const QString &shownName, int index,
                                     uint code, uchar slot, uchar port)
{
    EventLogWriter::Context context = writerContext();
    context.table = &entry;
    context.count = 1;
    context.previous = nullptr;
    context.deviceName = [shownName](const QString &) { return shownName; };
    EventLogWriter::Result result = EventLogWriter::build(context, code, 0, slot, port);
    result.record.ControllerID = std::uint8_t(qBound(0, index, RuriRer::kMaxEnclosures - 1));
    storeEvent(result);
}

void RuriRerDialog::writeLogFor(const QString &deviceId, uint code, uchar slot, uchar port)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [=] { writeLogFor(deviceId, code, slot, port); }, Qt::QueuedConnection);
        return;
    }
    // Found by its id in the table, not by an index taken earlier: the table may have changed since.
    for (int i = 0; i < m_deviceCount; ++i) {
        if (idOf(m_deviceTable[i]) == deviceId) {
            writeLog(code, uchar(i), slot, port);
            return;
        }
    }
    // An outcome that came after its enclosure left names it as the user last saw it.
    const auto left = m_leftEnclosures.constFind(deviceId);
    if (left != m_leftEnclosures.cend()) {
        writeLogAsListed(left->record, left->shownName, left->index, code, slot, port);
        return;
    }
    QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog::writeLogFor event %u of an enclosure never listed (%s)",
                code, qUtf8Printable(deviceId));
}

void RuriRerDialog::writeLog(uint code, uchar index, uchar slot, uchar port)
{
    if (QThread::currentThread() != thread()) {
        // Workers may write events too; the window's tables belong to the GUI thread.
        QMetaObject::invokeMethod(
            this, [=] { writeLog(code, index, slot, port); }, Qt::QueuedConnection);
        return;
    }
    writeLogIn(writerContext(), code, index, slot, port);
}

void RuriRerDialog::writeLogIn(const EventLogWriter::Context &context, uint code, uchar index, uchar slot,
                               uchar port)
{
    if (index >= kMaxDevices || int(index) >= qMax(m_deviceCount, m_previousCount)
        || !failureNotToldYet(code, index, slot))
        return;
    noteDegradationTold(code, index, slot);
    noteTaskStartOrEnd(code, index, slot, port);
    const EventLogWriter::Result result = EventLogWriter::build(context, code, index, slot, port);
    // Logged as gone or as come (back), however the window learnt it.
    if (code == 1 || code == kEventDisconnected || code == kEventSignInRefused)
        enclosureSeenAway(result.record.ControllerSN);
    if (departureWrittenAlready(code, result.record.ControllerSN))
        return;
    storeEvent(result);
}

void RuriRerDialog::storeEvent(EventLogWriter::Result result)
{
    if (!result.logLine.isEmpty()) {
        if (result.logLineIsError)
            QCOMMON_LOG(Error, "%s", qUtf8Printable(result.logLine));
        else
            QCOMMON_LOG(Info, "%s", qUtf8Printable(result.logLine));
    }
    if (!result.store)
        return;
    // Its departure told, by the operation shown or otherwise: nothing waits to tell it again.
    if (result.record.MsgID == int(kEventDisconnected) || result.record.MsgID == int(kEventSignInRefused))
        m_departuresUntold.remove(result.record.ControllerSN);
    if (result.record.MsgID == 48 && m_badBlockOverride >= 0)
        result.record.BadBlocks = m_badBlockOverride;
    QString message;
    QString copy;
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->translateEventMessage(&result.record, message, copy);
    // The store holds what it cannot write yet and writes it once it can (after a full disk).
    if (!m_eventStore.path().isEmpty()) {
        if (m_eventStore.writeEvent(result.record) < 0)
            eventsNotWritten();
        m_eventDBOpened = m_eventStore.isAvailable();
    }
    if (!message.isEmpty()) {
        if (result.record.EventType == RURIRER_EVENT_WARNING)
            emit showBalloonTipSignal(QStringLiteral("Zelk Halvenor"), message, 2);
        else if (result.record.EventType == RURIRER_EVENT_ERROR)
            emit showBalloonTipSignal(QStringLiteral("Zelk Halvenor"), message, 3);
    }
    if (result.pending == EventLogWriter::Pending::Failed
        && !m_pendingFailedRaids.contains(result.pendingSerial))
        m_pendingFailedRaids << result.pendingSerial;
    if (result.pending == EventLogWriter::Pending::Degraded
        && !m_pendingDegradedRaids.contains(result.pendingSerial))
        m_pendingDegradedRaids << result.pendingSerial;
    if (result.attention)
        alertWindows();
    // The explanation waits for the pass to end: a modal box here would hold the pass's other events,
    // the event log and the pages until the user answers it. Its turn may come long after, behind
    // another box or dialog: it says then what holds then.
    if (!result.explanationText.isEmpty()) {
        const ExplanationTurn::Waiting waiting = m_explanationTurn.raise(
            result.explanationKind, result.record.ControllerSN, result.explanationGroup);
        explainInTurn(waiting,
                      [this, waiting, title = result.explanationTitle, icon = result.explanationIcon,
                       text = result.explanationText] { showExplanation(waiting, title, icon, text); });
    }
    // A write may have found the file damaged and started a new log.
    tellEventLogNotices();
}

void RuriRerDialog::inTurn(const std::function<void()> &action, AfterPassQueue::Lane lane, bool first)
{
    auto turn = [this, action, lane] {
        // A box now would lie under the window in front until it goes, and then tell what held long
        // before.
        if (QWidget *inFront = QApplication::activeModalWidget();
            inFront && inFront->isWindow() && inFront != this) {
            InFrontWatch::whenGone(inFront, this, [this, action, lane] {
                if (!isExiting())
                    inTurn(action, lane);
            });
            return;
        }
        action();
    };
    if (first)
        m_afterPass.addFirst(turn, lane);
    else
        m_afterPass.add(turn, lane);
    if (lane == AfterPassQueue::Lane::Urgent)
        setNoticeAside();
}

void RuriRerDialog::explainInTurn(const ExplanationTurn::Waiting &waiting, const std::function<void()> &show,
                                  bool first)
{
    using Kind = ExplanationTurn::Kind;
    const bool urgent = waiting.kind == Kind::Failed || waiting.kind == Kind::Degraded;
    inTurn(show, urgent ? AfterPassQueue::Lane::Urgent : AfterPassQueue::Lane::Other, first);
}

bool RuriRerDialog::runNotice(QDialog &box, const std::function<void()> &again,
                              const std::function<bool()> &awaited)
{
    bool setAside = false;
    // One opened over another (a reminder a timer brings up) is the one on screen until it goes.
    const NoticeOnScreen under = std::exchange(m_noticeOnScreen, { &box, again, &setAside, awaited });
    runMessage([&box] { Qcommon::DialogPresenter::exec(&box); });
    if (setAside || m_noticeOnScreen.box == &box)
        m_noticeOnScreen = under;
    return !setAside;
}

void RuriRerDialog::showNotice(const QString &title, const QString &text, QMessageBox::Icon icon,
                               const QString &link, int linkAction, const std::function<bool()> &holds,
                               bool givesWay)
{
    if (holds && !holds())
        return;
    RURIRerMessageBox box(title, text, QMessageBox::Ok, icon, link, RURIRerMessageBoxAction(linkAction),
                          QString(), 0, this);
    runNotice(
        box,
        [this, title, text, icon, link, linkAction, holds, givesWay] {
            showNotice(title, text, icon, link, linkAction, holds, givesWay);
        },
        givesWay ? holds : std::function<bool()>());
}

void RuriRerDialog::setNoticeAside()
{
    if (!m_noticeOnScreen.box)
        return;
    const NoticeOnScreen shown = std::exchange(m_noticeOnScreen, {});
    *shown.setAside = true;
    // It comes back after the urgent boxes, before whatever else waits, and says then what holds.
    inTurn(shown.again, AfterPassQueue::Lane::Other, true);
    shown.box->done(QDialog::Rejected);
}

void RuriRerDialog::giveWayToOutcome()
{
    // Set aside, it is asked again at its turn, and no longer holds.
    if (m_noticeOnScreen.box && m_noticeOnScreen.awaited && !m_noticeOnScreen.awaited())
        setNoticeAside();
}

void RuriRerDialog::tellIdentityClash(const QString &enclosureMac, const QString &ownerLink,
                                      const QString &otherLink)
{
    tellClash(CTDetector::clashText(enclosureMac, ownerLink, otherLink));
}

void RuriRerDialog::tellSerialClashes()
{
    if (!g_ZELKRaidAPI)
        return;
    for (const IdentityClash &clash : g_ZELKRaidAPI->takeIdentityClashes())
        tellClash(CTDetector::serialClashText(clash.identity, clash.ownerLink, clash.otherLink));
}

void RuriRerDialog::tellClash(const QString &text)
{
    // Over the window once it runs: a box during start-up would wait unseen behind the splash.
    if (!m_phaseTwoDone || isHidden() || isMinimized()) {
        QTimer::singleShot(1000, this, [this, text] { tellClash(text); });
        return;
    }
    inTurn([this, text] { showNotice(CTDetector::clashTitle(), text, QMessageBox::Warning, QString(), 0); });
}

void RuriRerDialog::tellEventLogNotices()
{
    // Over the window once it runs: a box during start-up lies behind the window as it shows.
    if (!m_phaseTwoDone || isHidden() || isMinimized())
        return;
    for (const QString &kept : m_eventStore.takeSetAsidePaths()) {
        inTurn([this, kept] {
            showNotice(eventLogKeptTitle(), eventLogKeptText(kept), QMessageBox::Warning, QString(), 0);
        });
    }
    if (const QString refused = m_eventStore.takeRefusedJournal(); !refused.isEmpty()) {
        inTurn([this, refused] {
            showNotice(eventLogKeptTitle(), journalRefusedText(refused), QMessageBox::Warning, QString(), 0);
        });
    }
    if (const EventStore::LostEvents lost = m_eventStore.takeLostEvents(); lost.count > 0) {
        inTurn([this, lost] {
            showNotice(eventLogKeptTitle(), eventsLostText(lost.count, lost.since), QMessageBox::Warning,
                       QString(), 0);
        });
    }
    if (std::exchange(m_eventLogInUseUntold, false)) {
        // Its turn may come after the other program let go and the events went in: then it is not told.
        inTurn([this] {
            showNotice(eventLogKeptTitle(), eventLogInUseText(m_eventStore.path()), QMessageBox::Information,
                       QString(), 0,
                       [this] { return m_eventStore.writeFault() == EventStore::WriteFault::InUse; });
        });
    }
}

void RuriRerDialog::eventsNotWritten()
{
    if (m_eventStore.writeFault() != EventStore::WriteFault::InUse)
        reportStorageFault(QStringLiteral("EventLog.db"));
    // Once for as long as the log stays held; the events go in, in order, once the other program lets go.
    else if (!std::exchange(m_eventLogInUseRaised, true))
        m_eventLogInUseUntold = true;
    // Tried again on the timer, not only at the next event: a disk with room again, or a log let go,
    // takes what is held at once, before a kill or a power cut can find it still waiting.
    if (!m_heldEventsTimer->isActive())
        m_heldEventsTimer->start();
}

void RuriRerDialog::writeHeldEvents()
{
    m_eventStore.writeHeld();
    switch (m_eventStore.writeFault()) {
    case EventStore::WriteFault::InUse:
        return;
    case EventStore::WriteFault::None:
        m_eventLogInUseRaised = false;
        m_eventLogInUseUntold = false;
        break;
    case EventStore::WriteFault::CannotWrite:
        reportStorageFault(QStringLiteral("EventLog.db"));
        // What is still held is tried again; a log that cannot be opened holds nothing to try.
        if (m_eventStore.heldEvents() > 0)
            return;
        break;
    }
    m_heldEventsTimer->stop();
    m_eventDBOpened = m_eventStore.isAvailable();
    // A write may have found the file damaged and started a new log.
    tellEventLogNotices();
}

QString RuriRerDialog::eventLogInUseText(const QString &path)
{
    return tr("Another program is using the event log\n%1\nand keeps Zelk Halvenor from writing to it. New "
              "events are kept and written to the log as soon as that program lets go of it.")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

QString RuriRerDialog::eventsLostText(int count, const QDateTime &since)
{
    return tr("Some events are not in the event log: the file that kept them while the log could not be "
              "written was damaged, or the disk was full.\nEvents lost: %1\nThe first of them: %2 or later")
        .arg(LanguageSupport::localeInForce().toString(count),
             LanguageSupport::localeInForce().toString(since.toLocalTime(), QLocale::ShortFormat));
}

QString RuriRerDialog::journalRefusedText(const QString &path)
{
    return tr("Zelk Halvenor does not use\n%1\nto keep events while the event log cannot be written: Zelk "
              "Halvenor did not make that file, and leaves it as it is. Until it is removed, such events are "
              "kept "
              "only while Zelk Halvenor runs.")
        .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

QString RuriRerDialog::eventLogKeptTitle()
{
    return tr("Event Log");
}

QString RuriRerDialog::eventLogKeptText(const QString &kept)
{
    return tr("The event log could not be read. It was kept as\n%1\nand a new event log was started.")
        .arg(QDir::toNativeSeparators(kept).toHtmlEscaped());
}

void RuriRerDialog::showExplanation(const ExplanationTurn::Waiting &waiting, const QString &title, int icon,
                                    const QString &text)
{
    // Its turn may come long after it was raised: it says what holds at that moment.
    using Kind = ExplanationTurn::Kind;
    ExplanationTurn::GroupNow now;
    _RAID_PORT *group = nullptr;
    const int index = getControllerIndex(waiting.deviceId);
    if (index >= 0 && index < m_deviceCount) {
        for (_RAID_PORT &raid : m_deviceTable[index].raidPorts) {
            if (raid.valid != 0 && EventLogWriter::raidSerial(raid) == waiting.group) {
                group = &raid;
                now = { true, raid.status };
                break;
            }
        }
    }
    if (index < 0) {
        // The enclosure is away at the box's turn: the box waits for it, and says then what holds.
        m_explanationsAway.append(
            { waiting, [this, waiting, title, icon, text] { showExplanation(waiting, title, icon, text); } });
        return;
    }
    if (isHidden() || isMinimized()) {
        // The window went meanwhile: the group's box waits for it as one raised while it was away.
        const Kind due = ExplanationTurn::due(waiting.kind, now);
        QStringList &pending = due == Kind::Failed ? m_pendingFailedRaids : m_pendingDegradedRaids;
        if ((due == Kind::Failed || due == Kind::Degraded) && !pending.contains(waiting.group))
            pending << waiting.group;
        if (due != Kind::Rebuilding)
            return;
    }
    const Kind kind = m_explanationTurn.take(waiting, now);
    if (kind == Kind::None)
        return;
    if (kind == Kind::Rebuilding) {
        showGroupBox(waiting, kind, title, icon, text);
        return;
    }
    // The failed or degraded box, told from the group's members as they are now, under the group's name.
    const bool failed = kind == Kind::Failed;
    const QString current = GetRAIDErrorMsg(m_deviceTable[index], *group, failed ? 0 : 1);
    const int slot = int(group - m_deviceTable[index].raidPorts);
    const QString named = EventLogWriter::groupTitle(
        getDeviceName(waiting.deviceId),
        RuriRerSettings::getInstance()->shownRAIDGroupNumber(waiting.deviceId, waiting.group, slot));
    showGroupBox(waiting, kind, named, failed ? 3 : 2, current);
}

void RuriRerDialog::showGroupBox(const ExplanationTurn::Waiting &waiting, ExplanationTurn::Kind kind,
                                 const QString &title, int icon, const QString &text)
{
    // Title and text are plain, naming the enclosure and its disks as they report themselves: escaped once
    // here, and read as markup whatever they look like.
    RURIRerMessageBox box(Qcommon::richText(title.toHtmlEscaped()), QString(),
                          QMessageBox::StandardButtons(1024), QMessageBox::Icon(icon),
                          Qcommon::richText(text.toHtmlEscaped()), RURIRER_MSGBOX_ACTION_NONE, QString(), 0,
                          this);
    m_groupBoxOnScreen = { &box, kind, waiting.deviceId, waiting.group, text };
    runMessage([&box] { Qcommon::DialogPresenter::exec(&box); });
    if (m_groupBoxOnScreen.box == &box)
        m_groupBoxOnScreen = {};
}

void RuriRerDialog::reviewGroupBoxOnScreen()
{
    using Kind = ExplanationTurn::Kind;
    const GroupBoxOnScreen shown = m_groupBoxOnScreen;
    const int index = getControllerIndex(shown.deviceId);
    // An enclosure away says nothing new of its groups: the box stays until it is back.
    if (!shown.box || index < 0 || index >= m_deviceCount)
        return;
    ExplanationTurn::GroupNow now;
    _RAID_PORT *group = nullptr;
    for (_RAID_PORT &raid : m_deviceTable[index].raidPorts) {
        if (raid.valid != 0 && EventLogWriter::raidSerial(raid) == shown.group) {
            group = &raid;
            now = { true, raid.status };
            break;
        }
    }
    const Kind due = ExplanationTurn::due(shown.kind, now);
    if (due == shown.kind
        && (due == Kind::Rebuilding
            || GetRAIDErrorMsg(m_deviceTable[index], *group, due == Kind::Failed ? 0 : 1) == shown.text))
        return;
    m_groupBoxOnScreen = {};
    if (due != Kind::None) {
        const ExplanationTurn::Waiting waiting = m_explanationTurn.raise(due, shown.deviceId, shown.group);
        explainInTurn(
            waiting, [this, waiting] { showExplanation(waiting, QString(), 0, QString()); }, true);
    }
    shown.box->done(QDialog::Rejected);
}

void RuriRerDialog::alertWindows()
{
    if (isHidden())
        showMinimized();
    QApplication::alert(this, 0);
}

QString RuriRerDialog::GetRAIDErrorMsg(_CONTROLLER_INFO &info, _RAID_PORT &raid, int status)
{
    return EventLogWriter::raidErrorMessage(info, raid, status, m_membersSeen.goneNames(info, raid));
}

void RuriRerDialog::getRAIDStatusInfo(unsigned char status, int hostView, QString &icon, QString &colour,
                                      QString &text, int progress, const QString &deviceId,
                                      unsigned char raidSlot) const
{
    // One rule with the page gallery's stand-in window, so both show the same translated words.
    RaidStatusLook look = RaidStatusLook::of(status, hostView, progress, deviceId, raidSlot);
    icon = look.icon;
    colour = look.colour;
    text = look.text;
}

unsigned int RuriRerDialog::getLogEvent(unsigned int first, unsigned int last, bool all,
                                        const QString &keyword, int type, QVector<_EVENTLOG_DATA> &rows)
{
    rows.clear();
    if (!all && (first == 0 || first > last))
        return 0;
    const int total = m_eventStore.getLogEvent(first, last, all, keyword, type, rows);
    return total < 0 ? 0 : unsigned(total);
}

void RuriRerDialog::setFirmwareVersions(const QString &oldVersion, const QString &newVersion)
{
    m_oldFWVersion = oldVersion;
    m_newFWVersion = newVersion;
}

// --- waiting dialogs, messages and progress ------------------------------------------------

void RuriRerDialog::slotShowWaitingDlg(int type)
{
    if (m_waitingDialog)
        return;
    auto *dialog = new WaitingDialog(WAITINGTYPE(type));
    m_waitingDialog = dialog;
    m_waitingType = type;
    m_refreshRequest = m_stateMonitor.rescanRequests();
    {
        QMutexLocker locker(&m_stateLock);
        m_refreshing = type == 2 || type == 3;
    }
    Qcommon::DialogPresenter::exec(dialog);
    if (m_waitingDialog == dialog) {
        m_waitingDialog = nullptr;
        dialog->deleteLater();
        QMutexLocker locker(&m_stateLock);
        m_refreshing = false;
    }
}

void RuriRerDialog::slotCloseWaitingDlg(int type, bool success)
{
    Q_UNUSED(success)
    if (!m_waitingDialog || m_waitingType != type)
        return;
    WaitingDialog *dialog = m_waitingDialog;
    m_waitingDialog = nullptr;
    {
        QMutexLocker locker(&m_stateLock);
        m_refreshing = false;
    }
    emit dialog->closewait();
    dialog->deleteLater();
}

bool RuriRerDialog::refreshing() const
{
    QMutexLocker locker(&m_stateLock);
    return m_refreshing;
}

bool RuriRerDialog::waitsForTheReport(const std::function<void()> &show)
{
    // A box asked from a worker (its call queued to the window) may come in an event loop that the handling
    // of a report turns: it waits for the report's end rather than hold the report's other events.
    if (m_reportsHandling == 0)
        return false;
    inTurn(show);
    return true;
}

void RuriRerDialog::showWorkerNotice(const QString &title, const QString &message, int icon)
{
    if (!waitsForTheReport([=] { showWorkerNotice(title, message, icon); }))
        RuriRerTray::showNotice(title, message, icon);
}

void RuriRerDialog::slotShowMessage(QString title, QString text, int buttons, int icon, QString detail,
                                    int linkAction, QString linkText, QWidget *parent)
{
    if (waitsForTheReport([=, parent = QPointer<QWidget>(parent)] {
            slotShowMessage(title, text, buttons, icon, detail, linkAction, linkText, parent);
        }))
        return;
    runMessage([&] {
        RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::StandardButtons(buttons),
                                                    QMessageBox::Icon(icon), detail, linkAction, linkText,
                                                    parent);
    });
}

bool RuriRerDialog::isProgressWindowVisible() const
{
    return m_progressWindow && m_progressWindow->isVisible();
}

void RuriRerDialog::showProgress(int type, const QString &name)
{
    if (!m_progressWindow)
        return;
    m_progressWindow->progressType = type;
    m_progressWindow->deviceSN = name;
    // Its record names it in the event log should it leave before the progress ends.
    const int index = getControllerIndex(name);
    m_progressRecord = index >= 0 ? m_deviceTable[index] : _CONTROLLER_INFO {};
    m_progressDeviceName = index >= 0 ? getDeviceName(name) : QString();
    resizeProgressWindow();
    m_progressWindow->show();
    QMutexLocker locker(&m_stateLock);
    m_progressVisible = true;
    m_progressDeviceId = name;
}

void RuriRerDialog::slotShowProgressMessage(int type, _RAID_VOLUME *volume, int deleteCount,
                                            _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                            QString name)
{
    // A reminder belongs to the operation that created its group, never to a later one.
    m_pendingFormatReminders.clear();
    if (deleteCount >= 0) {
        if (deleteInfo)
            m_deletingRaidInfo = *deleteInfo;
        m_deletingRaidInfo.count = uchar(deleteCount);
        std::memset(m_freedMarks, 0, sizeof m_freedMarks);
        m_stateMonitor.clearRescanDone();
    } else if (volume) {
        m_creatingRaidVolume = *volume;
    }
    m_configureType = configureType;
    publishTable();
    showProgress(type, name);
}

void RuriRerDialog::slotShowInitProcess()
{
    if (!mainPage) {
        m_initProgressPending = true;
        return;
    }
    if (!m_progressWindow || !m_progressWindow->isHidden())
        return;
    if (isHidden() || isMinimized()) {
        m_initProgressPending = true;
        return;
    }
    const QString id = mainPage->getSelDeviceSN();
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->getDeviceInitState(id) != 0) {
        m_deletingRaidInfo.count = 0;
        m_stateMonitor.clearRescanDone();
        m_configureType = 5;
        publishTable();
        showProgress(m_initProgressType, id);
    }
    m_initProgressPending = false;
}

void RuriRerDialog::slotShowRecoverProcess()
{
    m_initProgressType = 4;
    slotShowInitProcess();
    m_initProgressType = 3;
}

void RuriRerDialog::slotUpdateProgressWindowState()
{
    m_creatingRaidVolume = _RAID_VOLUME {};
    m_deletingRaidInfo = _RAID_DELETEINFO {};
    std::memset(m_freedMarks, 0, sizeof m_freedMarks);
    m_configureType = 0;
    m_changeUnderWay = ChangeUnderWay {};
    {
        QMutexLocker locker(&m_stateLock);
        m_progressVisible = false;
        m_progressDeviceId.clear();
    }
    publishTable();
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->isRaidConfigure())
        g_ZELKRaidAPI->setRaidConfigureChange(false);
}

void RuriRerDialog::configRAIDFinish(bool success)
{
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->isDuringConfigRAID())
        return;
    g_ZELKRaidAPI->setConfigRAIDFinish();
    if (success)
        m_stateMonitor.setEvent(true, false);
}

void RuriRerDialog::slotShowWnd(bool refresh)
{
    {
        // Whatever closed the progress window, the poller no longer waits with it.
        QMutexLocker locker(&m_stateLock);
        m_progressVisible = isProgressWindowVisible();
    }
    activateWindow();
    if (refresh)
        emit InfoChanged();
    if (m_holdBackUpdateNotice)
        updateNotify();
    // The reminder to format a created group follows the closed progress of its creation.
    if (!m_pendingFormatReminders.isEmpty())
        m_afterPass.add([this] { showFormatReminders(); });
}

void RuriRerDialog::runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *volumes, int volumeCount,
                                        _RAID_VOLUME *spares, int spareCount, int configType, int priority)
{
    // Never terminate a running configuration: a second one is refused and its progress closed as failed.
    if (m_configRaidThread.isRunning()) {
        QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog::runConfigRAIDThread a configuration is still running");
        emit closeProgressMessage(false, 0);
        return;
    }
    m_resyncPriority = priority;
    m_configuringName = getDeviceName(idOf(info));
    m_changeUnderWay = ChangeUnderWay {};
    m_changeUnderWay.timesAwayAtStart = g_ZELKRaidAPI ? g_ZELKRaidAPI->timesAway(idOf(info)) : 0;
    // A creation or removal the progress shows is on disk from now on, until it is told.
    if ((configType == 1 || configType == 2) && EventLogWriter::deviceId(m_progressRecord) == idOf(info))
        m_changeUnderWay.kept = std::make_shared<::ChangeUnderWay>(changeOfProgress(m_configuringName));
    m_configRaidThread.doConfigure(info, volumes, volumeCount, spares, spareCount, configType);
    m_configRaidThread.start(QThread::InheritPriority);
}

bool RuriRerDialog::endConfigurationIfServiceLost()
{
    const QIPCClient *client = pIPCHelper ? pIPCHelper->client() : nullptr;
    return client && !client->isServiceConnected() && endConfigurationOfLostService();
}

void RuriRerDialog::slotConfigureResult(bool success, int kind, int refusal)
{
    Q_UNUSED(kind)
    // A refused change ends at once; an accepted one ends with the poller's report, as does one whose answer
    // was lost: what took effect is read from the enclosure once it answers again, by a rescan asked now.
    // Requests that failed because the service went tell nothing of the enclosure: it is read again once
    // back.
    if ((success || refusal == ConfigureRaidThread::AnswerLost) && !enclosureUnderConfiguration().isEmpty()) {
        m_changeUnderWay.answered = true;
        if (!success) {
            QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog the answer to the RAID %s of %s was lost",
                        m_configureType == 1 ? "creation" : "removal",
                        enclosureUnderConfiguration().toUtf8().constData());
            m_changeUnderWay.rescanAfterLostAnswer = m_stateMonitor.rescanRequests() + 1;
            wakePoller(true);
        }
        // The enclosure may have been read again already, since it came back.
        endConfigurationAsListed();
        return;
    }
    if (success || !isProgressWindowVisible())
        return;
    if (endConfigurationIfServiceLost())
        return;
    emit closeProgressMessage(
        false, refusal == ConfigureRaidThread::GroupAlreadyThere ? ProgressMessage::GroupAlreadyThere : 0);
}

// --- faults and task progress ----------------------------------------------------------------

void RuriRerDialog::tellFaultsFound(int index)
{
    _RURIRER_SYSTEM_INFO info {};
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->getSystemInfo(idOf(m_deviceTable[index]), info) && info.valid != 0
        && info.faultBits > 0)
        slotShowSystemInfoFault(uchar(index), info.faultBits);
}

void RuriRerDialog::slotShowSystemInfoFault(uchar index, uint faults)
{
    Q_UNUSED(faults)
    if (index >= m_deviceCount || !g_ZELKRaidAPI)
        return;
    _RURIRER_SYSTEM_INFO info {};
    if (!g_ZELKRaidAPI->getSystemInfo(idOf(m_deviceTable[index]), info) || info.valid != 1)
        return;
    static const std::pair<uint, uint> bits[] = {
        { 0x1, 101 },   { 0x8, 103 },    { 0x8000, 104 }, { 0x200, 110 },  { 0x800, 111 },
        { 0x2, 102 },   { 0x4, 118 },    { 0x20, 106 },   { 0x40, 108 },   { 0x10000, 109 },
        { 0x400, 113 }, { 0x1000, 114 }, { 0x100, 107 },  { 0x2000, 112 }, { 0x4000, 115 },
    };
    for (const auto &bit : bits) {
        if (info.faultBits & bit.first)
            writeLog(bit.second, index, 0, 0);
    }
    emit EventLogChanged();
}

void RuriRerDialog::slotUpdateRaidProgress(QString deviceId, uchar raidSlot, int code)
{
    if (m_reportsHandling > 0) {
        m_heldProgress.append({ deviceId, raidSlot, code });
        return;
    }
    const int index = getControllerIndex(deviceId);
    if (index < 0 || raidSlot >= RuriRer::kRaidSlots || !g_ZELKRaidAPI)
        return;
    g_ZELKRaidAPI->getRAIDInfo(deviceId, raidSlot, &m_deviceTable[index].raidPorts[raidSlot]);
    if (mainPage)
        mainPage->raidProgressChanged(uchar(index), raidSlot, &m_deviceTable[index].raidPorts[raidSlot]);
    setTrayIcon(QString(), false);
    const QString key = taskKey(deviceId, raidSlot);
    // A progress report queued behind the pass that saw its task end is no start: the group must run one
    // still.
    if (m_loggedRaidTasks.contains(key)
        || !RuriRer::isTaskStatus(m_deviceTable[index].raidPorts[raidSlot].status))
        return;
    switch (code) {
    case 22:
        writeLog(11, uchar(index), raidSlot, 0);
        break;
    case 79:
        writeLog(80, uchar(index), raidSlot, 0);
        break;
    case 82:
        writeLog(83, uchar(index), raidSlot, m_deviceTable[index].raidPorts[raidSlot].raidType);
        break;
    case 86:
        writeLog(87, uchar(index), raidSlot, 0);
        break;
    case 92:
        writeLog(93, uchar(index), raidSlot, 0);
        break;
    default:
        break;
    }
    m_loggedRaidTasks << key;
}

void RuriRerDialog::slotUpdateDiskMediaPatrolProgress(QString deviceId, uint diskSlot)
{
    const int index = getControllerIndex(deviceId);
    if (index < 0 || diskSlot >= uint(RuriRer::kDiskSlots) || !g_ZELKRaidAPI)
        return;
    g_ZELKRaidAPI->getSATAInfo(deviceId, diskSlot, &m_deviceTable[index].sataPorts[diskSlot]);
    if (mainPage)
        mainPage->diskMediaPatrolChanged(uchar(index), diskSlot, &m_deviceTable[index].sataPorts[diskSlot]);
    if (firstReportOfScan(deviceId, diskSlot))
        writeLog(46, uchar(index), 0, uchar(diskSlot));
}

bool RuriRerDialog::firstReportOfScan(const QString &deviceId, uint diskSlot)
{
    const QString key = taskKey(deviceId, int(diskSlot));
    if (m_loggedDiskScans.contains(key))
        return false;
    m_loggedDiskScans << key;
    return true;
}

void RuriRerDialog::slotEjectDevice(QString deviceId)
{
    if (m_checkEjectThread)
        m_checkEjectThread->addEjectDevice(deviceId);
}

void RuriRerDialog::slotUpdateMainDialog()
{
    if (!mainPage)
        return;
    mainPage->updateCtrDiskFormatType();
    mainPage->updateActionMenu();
    mainPage->updateDialog();
}

void RuriRerDialog::slotTempAlertSetting(QString deviceId)
{
    TempAlertSetting dialog(deviceId);
    Qcommon::DialogPresenter::exec(&dialog);
}

void RuriRerDialog::slotShowHWSwitch()
{
    ushort product = 0x13;
    if (getCurrentPageType() == MainPageType && mainPage)
        product = mainPage->getCurDeviceType();
    FWSwitch dialog(product);
    Qcommon::DialogPresenter::exec(&dialog);
}

// --- wake-ups of the poller ----------------------------------------------------------------------

void RuriRerDialog::wakePoller(bool rescan)
{
    m_stateMonitor.setEvent(rescan, !m_ejectedFlag.load());
    m_ejectedFlag.store(false);
}

void RuriRerDialog::JMDeviceChange(int changed)
{
    Q_UNUSED(changed)
    wakePoller(true);
}

void RuriRerDialog::slotServiceConnectionChanged(bool connected)
{
    if (m_serviceConnected == connected)
        return;
    m_serviceConnected = connected;
    m_serviceSeen = m_serviceSeen || connected;
    QCOMMON_LOG(Info, "[RURIRer] disk-access service %s", connected ? "connected" : "stopped");
    // The number of the rescan that wakePoller() asks for at the end.
    const quint64 rescan = m_stateMonitor.rescanRequests() + 1;
    // Until it has ended, the page says the enclosures are being read.
    if (m_serviceArrival && connected) {
        m_serviceArrival->serviceConnected(
            [this, rescan] { return m_stateMonitor.isRescanAnswered(rescan); });
    } else if (m_serviceArrival) {
        m_serviceArrival->serviceLost();
    }
    updateServiceAdvice();
    // A configuration waited for cannot be seen to end without the service; what took effect is read
    // by that rescan once it is back.
    // What went with it and is not listed once it is back left the host meanwhile.
    m_rescanAfterService = connected ? rescan : 0;
    if (!connected)
        endConfigurationOfLostService();
    else if (m_unseenOutcome.isPending() && m_unseenOutcome.cause() == UnseenRaidOutcome::Cause::ServiceWent)
        m_unseenOutcome.setRescanOnceBack(rescan);
    // Requests to the service fail at once now: the rescan drops (or finds again) the USB enclosures.
    wakePoller(true);
}

void RuriRerDialog::updateServiceAdvice()
{
    auto *page = qobject_cast<NoDevicePage *>(noDevicePage);
    QIPCClient *client = pIPCHelper ? pIPCHelper->client() : nullptr;
    if (!page || !client)
        return;
    using Problem = NoDevicePage::ServiceProblem;
    // The service is blamed only for what it is: a user it refuses, a socket it cannot reach, a
    // service busy with another application, or a service that was there and went; never for an
    // enclosure that is simply not there. Nor are the cables while the service is just becoming this
    // window's and its first scan has not ended.
    Problem problem = Problem::None;
    if (!m_serviceAllowed)
        problem = Problem::NotAllowed;
    else if (client->isSetUp() && !client->isListening())
        problem = Problem::NoSocket;
    else if (!m_serviceConnected && m_serviceInUse && m_serviceInUse->serving())
        problem = Problem::InUse;
    else if (m_serviceArrival && m_serviceArrival->arriving())
        problem = Problem::Arriving;
    else if (m_serviceSeen && !m_serviceConnected)
        problem = Problem::Stopped;
    page->setServiceProblem(problem, client->serverName(), m_serviceGroups);
}

void RuriRerDialog::slotdeviceChange()
{
    wakePoller(false);
}

void RuriRerDialog::checkEventChange()
{
    m_stateMonitor.setEvent(false, true);
}

void RuriRerDialog::slotRefreshDevice()
{
    wakePoller(true);
    // A message of the window (an unmount's notice) stays alone on top: the rescan runs without a box.
    if (messageOpen())
        return;
    // "Refreshing..." only while the poller has the request in hand.
    if (m_stateMonitor.isPassRunning()) {
        emit showWaitingDlg(2);
        return;
    }
    for (int turn = 0; turn < 4; ++turn) {
        if (m_stateMonitor.isRescanPending()) {
            emit showWaitingDlg(2);
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (m_stateMonitor.isPassRunning()) {
            emit showWaitingDlg(2);
            return;
        }
    }
}

void RuriRerDialog::waitUntil(const std::function<bool()> &done, int sliceMs)
{
    while (!done() && !m_exiting.load()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
        if (!done() && !m_exiting.load())
            Qcommon::Clock::instance()->sleepMs(1);
    }
}

void RuriRerDialog::refreshDeviceNoWaiting()
{
    m_stateMonitor.clearRescanDone();
    m_stateMonitor.setEvent(true, false);
    // Ends when the poller finishes its rescan, or when the window exits and the poller stops.
    while (!m_stateMonitor.isRescanDone() && !m_exiting.load() && m_stateMonitor.isRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Qcommon::Clock::instance()->sleepMs(10);
    }
}

bool RuriRerDialog::updateCTDeviceInitStatus(const QString &ip, bool initialised)
{
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->setCTDeviceInitialised(ip, initialised))
        return false;
    refreshDeviceNoWaiting();
    return true;
}

bool RuriRerDialog::waitCTDiscover() const
{
    return refreshing() && m_discoveryRunning.load();
}

void RuriRerDialog::discoverCTDevice()
{
    if (g_ZELKRaidAPI)
        g_ZELKRaidAPI->clearCTDevIPPortInfo();
    if (m_discovery) {
        m_discovery->start();
        m_discoveryRunning.store(m_discovery->detector()->duringDiscovering());
    }
}

// --- timers ------------------------------------------------------------------------------------

void RuriRerDialog::slotActionTrigger(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('\t'));
    if (parts.size() != 2)
        return;
    const QString &id = parts.at(1);
    switch (parts.at(0).toInt()) {
    case 0:
        // Stopped until the result is applied: the interval runs from the end of one refresh.
        if (QTimer *timer = m_smartTimers.value(id)) {
            timer->stop();
            if (m_smartInfoThread)
                m_smartInfoThread->addJob(id);
        }
        break;
    case 1:
        if (m_clockTimers.contains(id) && m_scrubbingThread)
            m_scrubbingThread->addJob(id);
        break;
    default:
        break;
    }
}

void RuriRerDialog::slotUpdateSmartInfo(QString deviceId, bool changed)
{
    QTimer *timer = m_smartTimers.value(deviceId);
    if (!timer)
        return;
    const int index = getControllerIndex(deviceId);
    if (index < 0 || !g_ZELKRaidAPI || !g_ZELKRaidAPI->isDeviceExisted(deviceId)) {
        m_smartTimers.remove(deviceId);
        discardActionTimer(timer);
        return;
    }
    bool iconChanged = false;
    _CONTROLLER_INFO fresh {};
    if (changed && g_ZELKRaidAPI->getControllerInfo(deviceId, fresh)) {
        const _CONTROLLER_INFO before = m_deviceTable[index];
        m_deviceTable[index].smart = fresh.smart;
        for (int p = 0; p < RuriRer::kDiskSlots; ++p)
            m_deviceTable[index].sataPorts[p].temperature = fresh.sataPorts[p].temperature;
        publishTable();
        for (int p = 0; p < RuriRer::kDiskSlots; ++p)
            iconChanged = logSmartTransition(before, index, p, true) || iconChanged;
    }
    // An interval of 0 marks polling turned off by the user: it stays off.
    if (timer->interval() > 0)
        timer->start();
    if (iconChanged)
        emit InfoChanged();
}

void RuriRerDialog::updateSmartPollingTimer(const QString &deviceId, unsigned int minutes)
{
    QTimer *timer = m_smartTimers.value(deviceId);
    if (!timer)
        return;
    timer->stop();
    timer->setInterval(int(minutes) * 60000);
    if (minutes > 0)
        timer->start();
}

void RuriRerDialog::updateSmartTimer()
{
    createSmartTimers();
    // Timers of enclosures that left idle until a result or the next pass removes them.
    for (auto it = m_smartTimers.cbegin(); it != m_smartTimers.cend(); ++it) {
        if (getControllerIndex(it.key()) < 0)
            idleActionTimer(it.value());
    }
}

void RuriRerDialog::updateRaidScrubTimer()
{
    // Timers of enclosures that left, or that can no longer set their clock, go.
    for (const QString &id : m_clockTimers.keys()) {
        const int index = getControllerIndex(id);
        if (index >= 0 && (m_deviceTable[index].capabilities & kCapClock))
            continue;
        discardActionTimer(m_clockTimers.take(id));
    }
    // New ones are made idle with an immediate synchronisation; the period starts after a success.
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        if (id.isEmpty() || !(m_deviceTable[i].capabilities & kCapClock) || m_clockTimers.contains(id))
            continue;
        m_clockTimers.insert(id, makeActionTimer(1, id));
        if (m_scrubbingThread)
            m_scrubbingThread->addJob(id);
    }
}

void RuriRerDialog::updateScrubbingTimer(QString deviceId, bool ok)
{
    QTimer *timer = m_clockTimers.value(deviceId);
    if (!timer)
        return;
    timer->stop();
    // A failed synchronisation is tried again in an hour rather than left idle: an enclosure that
    // stays attached would otherwise never have its clock set again, however long it runs.
    timer->start(ok ? kClockPeriodMs : 3600 * 1000);
}

// --- reminders -------------------------------------------------------------------------------------

void RuriRerDialog::changeEvent(QEvent *event)
{
    RuriRerTray::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && isVisible()) {
        tellEventLogNotices();
        tellUnknownOutcomes();
    }
}

void RuriRerDialog::showEvent(QShowEvent *event)
{
    RuriRerTray::showEvent(event);
    // The title bar in the window's own grey, where the desktop takes the hint.
    changeTitleBarColor(winId(), kTitleBarGrey, kTitleBarGrey, kTitleBarGrey);
    // The window follows the splash: left mapped, it would stay behind the window, and alone on the
    // desktop once the window closes.
    closeSplash();
    // What waited for the window to show comes over it, once it is mapped.
    QTimer::singleShot(0, this, [this] {
        tellEventLogNotices();
        tellUnknownOutcomes();
    });
    if (!firstShowHandled) {
        firstShowHandled = true;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                    [this](qreal) { setTrayIcon(QString(), false); });
            QStyleOptionTitleBar option;
            option.initFrom(this);
            const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
            setGeometry(firstShowGeometry(screen->availableGeometry().size(), titleBar));
        }
        if (mainPage) {
            mainPage->resize(width() - 2, height() - 53);
            mainPage->updatePagesSize();
        }
        if (noDevicePage)
            noDevicePage->resize(width() - 2, height() - 53);
    }
    if (m_initProgressPending)
        QTimer::singleShot(2000, this, &RuriRerDialog::slotShowInitProcess);
    else if (m_sataRemindPending)
        QTimer::singleShot(2000, this, &RuriRerDialog::slotShowSATAPortMultiplierRemind);
    if (!isHidden() && !isMinimized()
        && (!m_pendingFailedRaids.isEmpty() || !m_pendingDegradedRaids.isEmpty())) {
        // Each kept group's box as its state now raises it; it takes its turn as every explanation does,
        // behind whatever stands in front of the window then.
        using Kind = ExplanationTurn::Kind;
        for (int i = 0; i < m_deviceCount; ++i) {
            for (const _RAID_PORT &raid : m_deviceTable[i].raidPorts) {
                if (raid.valid != 1)
                    continue;
                const QString serial = EventLogWriter::raidSerial(raid);
                Kind kind = Kind::None;
                if (m_pendingFailedRaids.contains(serial)) {
                    if (ExplanationTurn::kindOf(raid.status) == Kind::Failed)
                        kind = Kind::Failed;
                } else if (m_pendingDegradedRaids.contains(serial)
                           && raid.status == RURIRER_RAIDSTATUS_DEGRADED) {
                    kind = Kind::Degraded;
                }
                if (kind == Kind::None)
                    continue;
                const ExplanationTurn::Waiting waiting
                    = m_explanationTurn.raise(kind, idOf(m_deviceTable[i]), serial);
                explainInTurn(waiting,
                              [this, waiting] { showExplanation(waiting, QString(), 0, QString()); });
            }
        }
        m_pendingFailedRaids.clear();
        m_pendingDegradedRaids.clear();
    }
    tellEventLogNotices();
}

QRect RuriRerDialog::firstShowGeometry(const QSize &available, int titleBar)
{
    const int width = qMin(available.width(), 1075);
    const int height = qMin(available.height() - titleBar, 654);
    QRect geometry(QPoint(0, 0), available);
    if (width < available.width())
        geometry.setLeft((available.width() - width) / 2);
    geometry.setWidth(width);
    if (height + titleBar < available.height())
        geometry.setTop((available.height() - height - titleBar) / 2);
    else
        geometry.setTop(titleBar);
    geometry.setHeight(height);
    return geometry;
}

void RuriRerDialog::showEventTimer(int action)
{
    if (action == 1)
        QTimer::singleShot(2000, this, &RuriRerDialog::slotShowInitProcess);
    else if (action == 0)
        QTimer::singleShot(2000, this, &RuriRerDialog::slotShowSATAPortMultiplierRemind);
}

void RuriRerDialog::slotShowSATAPortMultiplierRemind()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    if (settings->value(QStringLiteral("NotShowSATAPortMultiRemind"), false).toBool())
        return;
    if (isHidden() || isMinimized()) {
        m_sataRemindPending = true;
        return;
    }
    m_sataRemindPending = false;
    if (!mainPage || !mainPage->showSataPortMultiRemind() || refreshing())
        return;
    m_multiplierReminderShown = true;
    RURIRerRemindMessageBox box(
        QObject::tr("Check SATA Port Multiplier"),
        QObject::tr("To detect both drives of an adapter in Individual mode, ensure that the "
                    "host computer's SATA controller supports port multipliers. You may need "
                    "to update the SATA controller's driver."),
        QMessageBox::Ok, QMessageBox::Warning, QObject::tr("Do not show this message again"));
    // Set aside for a group's box, it comes back after it, unless the user ticked the check box meanwhile.
    runNotice(box, [this] { slotShowSATAPortMultiplierRemind(); });
    if (!box.showRemindEnabled())
        settings->setValue(QStringLiteral("NotShowSATAPortMultiRemind"), true);
}

void RuriRerDialog::slotShowAllowServiceDiskAccessMessage()
{
    if (waitsForTheReport([this] { slotShowAllowServiceDiskAccessMessage(); }))
        return;
    RURIRerMessageBox box(
        QObject::tr("Enable Zelk Halvenor Service"), QString(), QMessageBox::Ok, QMessageBox::Warning,
        QObject::tr(
            "The Zelk Halvenor service may not open the enclosure's disks. It serves programs running as "
            "root or in one of the groups named by \"AllowedGroups\" in /etc/zelk/halvdeskService.conf "
            "(\"disk\" when not set). Add your user to such a group, log in again and restart Zelk "
            "Halvenor."));
    runNotice(box, [this] {
        if (g_ZELKRaidAPI && g_ZELKRaidAPI->getIsDiskAccessFailed())
            slotShowAllowServiceDiskAccessMessage();
    });
}

void RuriRerDialog::maybeShowScsiReminder()
{
    if (m_scsiReminderShown || m_deviceCount == 0)
        return;
    bool bridge = false;
    for (int i = 0; i < m_deviceCount; ++i)
        bridge = bridge || m_deviceTable[i].controllerType == RURIRER_CONTROLLERTYPE_BRIDGE;
    if (!bridge || RuriRerUtilsMac::isKEXTLoaded())
        return;
    m_scsiReminderShown = true;
    emit showKEXTAllowRemind();
}

void RuriRerDialog::slotShowKEXTAllowRemind()
{
    // The cause the host tells: the driver, or a node this user may not open and the group that may.
    RURIRerMessageBox box(QString(), RuriRerUtilsMac::bridgeChipAccess().startUpText(), QMessageBox::Ok,
                          QMessageBox::Warning);
    runNotice(box, [this] {
        if (!RuriRerUtilsMac::isKEXTLoaded())
            slotShowKEXTAllowRemind();
    });
}
