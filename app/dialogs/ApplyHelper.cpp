#include "ApplyHelper.h"

#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "DialogPresenter.h"
#include "ExitDeadline.h"
#include "LiveEnclosureReader.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "ProgressMessage.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <atomic>
#include <limits>
#include <memory>

ApplyWaitingDialog::ApplyWaitingDialog(QWidget *parent)
    : WaitingDialog(WAITING_DEFAULT, parent)
{
}

void ApplyWaitingDialog::release()
{
    m_released = true;
    WaitingDialog::reject();
}

void ApplyWaitingDialog::setAwaited(bool awaited, const QString &enclosure)
{
    // Only a shown box sets its note: the worker's signal reaches it while the box's loop runs.
    m_promised = m_promised || awaited;
    setNote(awaited ? ProgressMessage::awaitedText(enclosure) : QString());
}

void ApplyWaitingDialog::reject()
{
    // Escape and close requests land here; the apply ends only with its thread.
    if (m_released)
        WaitingDialog::reject();
}

void ApplyWaitingDialog::closeEvent(QCloseEvent *event)
{
    if (m_released) {
        WaitingDialog::closeEvent(event);
        return;
    }
    // The box stays while its thread runs; the user who closes it wants the window to go.
    event->ignore();
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->closeWindow();
}

ApplyWorker::ApplyWorker(const QString &deviceId, bool bracketed, const char *logName)
    : m_deviceId(deviceId)
    , m_bracketed(bracketed)
    , m_logName(logName)
{
    // Named in the waiting box's note too, bracketed or not.
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        m_displayName = host->getDeviceName(deviceId);
}

void ApplyWorker::process()
{
    MainWindowWidgetServices *host = m_bracketed ? MainWindowWidgetServices::instance() : nullptr;
    if (host)
        host->enableCloseAction(false, m_displayName);
    // An enclosure no longer listed is sent nothing: there is no answer to follow.
    m_listedWhenSent = g_ZELKRaidAPI && g_ZELKRaidAPI->isDeviceExisted(m_deviceId);
    const bool success = apply();
    m_success.store(success);
    logOutcome(success);
    if (host)
        host->enableCloseAction(true, m_displayName);
    emit finished();
}

void ApplyWorker::logOutcome(bool success) const
{
    if (success)
        QCOMMON_LOG(Debug, "%s success", m_logName);
    else
        QCOMMON_LOG(Error, "%s failed", m_logName);
}

CutChange ApplyWorker::cutChange() const
{
    return CutChange::of(CutChange::Kind::Settings, m_deviceId);
}

CutChange::Shown ApplyWorker::shownOnceAnswered()
{
    if (!m_listedWhenSent)
        return CutChange::Shown::Unreadable;
    bool unanswered = false;
    const CutChange::Shown shown = ApplyHelper::followLostAnswer(
        m_sent, [this](bool awaited) { emit enclosureAwaited(awaited); }, &unanswered);
    if (unanswered)
        m_unanswered.store(true);
    return shown;
}

void ApplyWorker::leaveUnanswered(const CutChange &change)
{
    amendSent(change);
    m_unanswered.store(true);
}

void ApplyWorker::amendSent(const CutChange &change)
{
    m_sent = change;
    CutChanges::amend(m_ticket, change);
}

bool ApplyHelper::run(ApplyWorker *worker)
{
    worker->m_sent = worker->cutChange();
    run(worker, &ApplyWorker::process, &ApplyWorker::finished, worker->m_sent);
    return worker->isSuccess();
}

void ApplyHelper::handBack(QObject *worker, QThread *thread)
{
    // Only the first end signal hands the worker over; a worker that signals its end twice
    // no longer owns itself on this thread the second time.
    if (worker->thread() == QThread::currentThread())
        worker->moveToThread(QCoreApplication::instance()->thread());
    thread->quit();
}

void ApplyHelper::runThread(QObject *worker, QThread *thread, const CutChange &change)
{
    // Under way until its caller has the outcome to tell: an exit that begins before then notes it, whether
    // its thread has ended or not.
    const ChangeUnderWay underWay(change);
    auto *waiting = new ApplyWaitingDialog;
    QObject::connect(thread, &QThread::finished, waiting, &ApplyWaitingDialog::release);
    if (auto *apply = qobject_cast<ApplyWorker *>(worker)) {
        // Its thread may amend the change as it sends it; handed over, it is known by its ticket.
        apply->m_ticket = underWay.ticket();
        apply->m_sent.sentAs = CutChanges::sentAs(underWay.ticket());
        // It says what it waits for while the worker waits for its enclosure to answer again.
        QObject::connect(
            apply, &ApplyWorker::enclosureAwaited, waiting,
            [waiting, name = apply->displayName()](bool awaited) { waiting->setAwaited(awaited, name); });
    }
    thread->start(QThread::InheritPriority);
    // A quick answer needs no busy box; a slow one gets it until the thread has finished.
    if (!thread->wait(kQuietMs))
        Qcommon::DialogPresenter::exec(waiting);
    // The program ends (its exit ended the box's loop): the worker is told to stop (its request in flight
    // is cut by the exit) and waited for until the exit's deadline, not the minutes an enclosure that does
    // not answer takes. One still running is left to the end of the program, which does not wait for it;
    // the next start tells what the enclosure shows of the change.
    if (Qcommon::DialogPresenter::exitBegun() && !stopAtExit(thread)) {
        delete waiting;
        return;
    }
    // Whatever ended the dialog, the result is read only after the thread has finished.
    thread->wait();
    // Handed over while still under way: kept on disk throughout, whatever closed the dialog meanwhile.
    if (auto *apply = qobject_cast<ApplyWorker *>(worker);
        apply && (apply->isUnanswered() || apply->m_leftToWindow.load()))
        handOverUnanswered(apply->m_sent);
    else if (apply && apply->isSuccess())
        tellPromised(apply->m_sent, waiting->hasPromised());
    delete waiting;
    worker->deleteLater();
    thread->deleteLater();
}

namespace {
std::atomic<int> abandonedCount { 0 };
} // namespace

bool ApplyHelper::stopAtExit(QThread *thread)
{
    if (thread->isFinished() || !thread->isRunning())
        return true;
    thread->requestInterruption();
    if (Qcommon::ExitDeadline::waitFor([thread] { return thread->isFinished(); })) {
        thread->wait();
        return true;
    }
    abandon(thread);
    return false;
}

int ApplyHelper::abandonedRuns()
{
    return abandonedCount.load();
}

void ApplyHelper::abandon(QThread *thread)
{
    QCOMMON_LOG(Error,
                "[RURIRer] ApplyHelper the change's worker did not stop: the program does not wait for it");
    ++abandonedCount;
    // Worker and thread stay until the thread ends (or the program does): it still works with them.
    QObject::connect(thread, &QThread::finished, [] { --abandonedCount; });
}

void ApplyHelper::handOverUnanswered(const CutChange &change)
{
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->awaitAnswerTo(change);
}

void ApplyHelper::tellPromised(const CutChange &change, bool promised)
{
    if (!promised || !ChangeKind::of(change.kind).isRead())
        return;
    CutChange told = change;
    told.concluded = true;
    handOverUnanswered(told);
}

void ApplyHelper::writeLog(const QString &deviceId, uint code, quint8 value, quint8 extra)
{
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->writeLogFor(deviceId, code, value, extra);
}

void ApplyHelper::refreshDevice()
{
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->refreshDevice();
}

bool ApplyHelper::followUntilAnswered(const QString &deviceId, const std::function<void(bool)> &awaited)
{
    return follow(deviceId, awaited, CZELKRaidAPI::kFollowAnswerMs);
}

bool ApplyHelper::followUntilExit(const QString &deviceId)
{
    return follow(deviceId, {}, std::numeric_limits<qint64>::max() / 4);
}

bool ApplyHelper::follow(const QString &deviceId, const std::function<void(bool)> &awaited, qint64 boundMs)
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || !api->followUntilAnswered(deviceId, boundMs, awaited))
        return false;
    // A pass that starts now reads what the enclosure holds, whatever the answers said.
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->refreshDeviceNoWaiting();
    return api->isDeviceExisted(deviceId);
}

CutChange::Shown ApplyHelper::followLostAnswer(const CutChange &change,
                                               const std::function<void(bool)> &awaited, bool *unanswered)
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    const ChangeKind &kind = ChangeKind::of(change.kind);
    if (!api || !kind.followsLostAnswer())
        return CutChange::Shown::Unreadable;
    if (!followUntilAnswered(change.deviceId, awaited)) {
        // Not known yet, however long the enclosure stays silent: never told as not made for that. The
        // exit keeps it for the next start.
        if (unanswered && !QThread::currentThread()->isInterruptionRequested())
            *unanswered = true;
        return CutChange::Shown::Unreadable;
    }
    LiveEnclosureReader enclosure(change.deviceId);
    const CutChange::Shown shown = kind.judge(change, enclosure).shown;
    QCOMMON_LOG(Info, "[RURIRer] ApplyHelper a change to %s whose answer was lost is %s",
                qUtf8Printable(change.name),
                shown == CutChange::Shown::Made          ? "made"
                    : shown == CutChange::Shown::NotMade ? "not made"
                                                         : "not shown");
    return shown;
}
