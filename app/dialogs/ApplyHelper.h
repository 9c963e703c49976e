#pragma once

#include "CutChanges.h"
#include "WaitingDialog.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

/**
 * The waiting dialog of an apply: "Waiting..." that neither Escape nor a close
 * request ends; only release() (the worker thread has finished) does. A close
 * asked of it (the window manager's close) is the main window's close: the
 * window hides into the tray, or the program ends and the change's outcome is
 * told at the next start.
 */
class ApplyWaitingDialog : public WaitingDialog
{
    Q_OBJECT

public:
    explicit ApplyWaitingDialog(QWidget *parent = nullptr);

    bool isReleased() const { return m_released; }
    /// Says under its line that it waits for @p enclosure (its name as shown) to answer again (@p awaited),
    /// or no longer.
    void setAwaited(bool awaited, const QString &enclosure);
    /// Whether it said, while shown, that the outcome is told once the enclosure answers again.
    bool hasPromised() const { return m_promised; }

public slots:
    /// Ends the dialog; later reject() calls end it too.
    void release();
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_released = false;
    bool m_promised = false;
};

/**
 * An option's apply: one facade call on a worker thread. process() runs on that
 * thread: a bracketed worker disables the tray's exit action (and the device's
 * tray entry) around the call, so the program cannot be quit from the tray
 * meanwhile, and enables it again whatever the call returned.
 */
class ApplyWorker : public QObject
{
    Q_OBJECT

public:
    /// Written by the worker thread before finished(); read only after the thread has finished.
    bool isSuccess() const { return m_success.load(); }
    /// Its outcome waits for its enclosure to answer again, and is told then by the window
    /// (ApplyHelper::handOverUnanswered): the caller says so rather than that it failed.
    bool isUnanswered() const { return m_unanswered.load(); }
    QString deviceId() const { return m_deviceId; }
    /// The enclosure's name as the window showed it when the worker was made.
    QString displayName() const { return m_displayName; }
    /// What the change is, as the exit notes it should it cut the change (GUI thread): by default an option
    /// whose outcome the enclosure cannot show.
    virtual CutChange cutChange() const;

public slots:
    void process();

signals:
    void finished();
    /// From the worker's thread: the enclosure cannot be reached now, and the worker waits for it to
    /// answer again (@p awaited), or it answers.
    void enclosureAwaited(bool awaited);

protected:
    /// @p logName heads the log lines ("[RURIRer] Class::process"). The display name is
    /// taken here, on the GUI thread, where the main window keeps its name table.
    ApplyWorker(const QString &deviceId, bool bracketed, const char *logName);

    /// The facade call; true on success.
    virtual bool apply() = 0;
    /// Logs the outcome: Debug on success, Error on failure.
    virtual void logOutcome(bool success) const;
    /// After apply()'s call failed with the enclosure out of reach: whether the enclosure, once it answers
    /// again, shows the change made (ApplyHelper::followLostAnswer; the waiting dialog says what it waits
    /// for meanwhile).
    bool madeOnceAnswered() { return shownOnceAnswered() == CutChange::Shown::Made; }
    /// As madeOnceAnswered(): what the enclosure shows of it (unreadable where it never answered again).
    CutChange::Shown shownOnceAnswered();
    /// Worker's thread: the enclosure did not answer again within the follow of @p change's lost answer
    /// (the change as sent, or the part of it whose answers were lost): the window takes it over.
    void leaveUnanswered(const CutChange &change);
    /// Worker's thread: the change whose answer was lost was read made once its enclosure answered again, and
    /// the window tells it, with its rows (as one that answered past the follow), rather than the caller.
    void leaveToWindow() { m_leftToWindow.store(true); }
    /// Worker's thread, before apply()'s call: the change as sent is @p change (it knows more than the GUI
    /// thread read), and so the next start reads it should the program end meanwhile.
    void amendSent(const CutChange &change);
    const CutChange &sent() const { return m_sent; }

    const char *logName() const { return m_logName; }

private:
    friend class ApplyHelper;

    const QString m_deviceId;
    const bool m_bracketed;
    const char *const m_logName;
    QString m_displayName;
    /// The change as it was sent (set on the GUI thread before the worker's thread starts), and its ticket
    /// while under way.
    CutChange m_sent;
    int m_ticket = 0;
    /// Its enclosure was listed as apply() began (worker's thread).
    bool m_listedWhenSent = false;
    std::atomic<bool> m_success { false };
    /// Set by leaveUnanswered() and leaveToWindow() (worker's thread), read once its thread has finished.
    std::atomic<bool> m_unanswered { false };
    std::atomic<bool> m_leftToWindow { false };
};

/// The thread an apply runs on: a class of its own, so that logs, debuggers and tests tell it from others.
class ApplyThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;
};

/**
 * The one way an option is applied to an enclosure: the worker runs on a new
 * thread, a modal "Waiting..." blocks the user interface until that thread has
 * finished, and only then does the caller read the result. Worker and thread are
 * released with deleteLater(), so the caller may read the worker until its slot
 * returns to the event loop.
 *
 *   auto *worker = new UpdateBuzzerWorker(id, on);
 *   ApplyHelper::run(worker);   // or run(worker, &W::start, &W::done)
 *   if (worker->isSuccess()) ...
 *
 * A call that answers within kQuietMs shows no waiting dialog at all.
 */
class ApplyHelper
{
public:
    static constexpr int kQuietMs = 250;

    /// Runs whose threads still ran when the program had to end (their enclosure did not answer): the
    /// facade they use must outlive the program's exit sequence. 0 once each has ended.
    static int abandonedRuns();

    /// At the program's exit, for a thread that applies a change: it is told to stop and waited for until the
    /// exit's deadline (Qcommon::ExitDeadline), with the exit's other waits. True when it ended; otherwise
    /// the thread (and what it works with) is left to the program's end, counted in abandonedRuns(). (The
    /// exit noted the change when it began, see CutChanges.)
    static bool stopAtExit(QThread *thread);

    /// Runs @p worker (owned from here on) with its own start slot and end signal; returns when its thread
    /// has finished. @p change is under way until then (see CutChanges).
    template<class Worker, class StartSlot, class EndSignal>
    static void run(Worker *worker, StartSlot start, EndSignal end, const CutChange &change)
    {
        auto *thread = new ApplyThread;
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::started, worker, start);
        // On the worker thread: hand the worker back to the GUI thread (where it is read and
        // deleted) and end the thread's loop at once.
        QObject::connect(
            worker, end, worker, [worker, thread] { handBack(worker, thread); }, Qt::DirectConnection);
        runThread(worker, thread, change);
    }

    /// Runs an ApplyWorker; returns its success flag.
    static bool run(ApplyWorker *worker);

    /// Writes event @p code of the enclosure @p deviceId through the main window: an outcome is logged
    /// whether or not the enclosure is still listed when it comes.
    static void writeLog(const QString &deviceId, uint code, quint8 value = 0, quint8 extra = 0);
    /// Asks the main window for a rescan, so the poller re-reads the enclosure.
    static void refreshDevice();

    /// Off the GUI thread, after a change's call failed without an answer (the link went, the enclosure
    /// restarted): waits until its enclosure @p deviceId answers again (CZELKRaidAPI::followUntilAnswered,
    /// at most its kFollowAnswerMs, @p awaited told as the wait begins and ends), then for a poller pass
    /// that reads it anew. False when it never answered again, is no longer listed, or the program ends.
    static bool followUntilAnswered(const QString &deviceId, const std::function<void(bool)> &awaited = {});
    /// As followUntilAnswered(), however long the enclosure stays silent: only the program's end (its
    /// thread's interruption) stops it.
    static bool followUntilExit(const QString &deviceId);
    /// Off the GUI thread, after @p change's call failed with its enclosure out of reach (its answer may
    /// be lost on its way): what the enclosure shows of it once it answers again (followUntilAnswered), as
    /// its kind reads it; unreadable at once for a kind not followed so (ChangeKind::followsLostAnswer), and
    /// where it never answered again: then @p unanswered is set, unless the program ends, and the change is
    /// the window's to tell once the enclosure answers (handOverUnanswered()).
    static CutChange::Shown followLostAnswer(const CutChange &change,
                                             const std::function<void(bool)> &awaited = {},
                                             bool *unanswered = nullptr);
    /// GUI thread, while @p change is still under way: the window tells it once its enclosure answers
    /// again; the caller's box says so (ChangeKind::awaitedText()).
    static void handOverUnanswered(const CutChange &change);
    /// GUI thread: @p change, whose waiting box said its outcome is told once the enclosure answers again,
    /// was read made by its dialog's own follow (its rows written): the window tells it once, as it reads it.
    /// Where no box promised it, nothing is told.
    static void tellPromised(const CutChange &change, bool promised);

private:
    static void handBack(QObject *worker, QThread *thread);
    static bool follow(const QString &deviceId, const std::function<void(bool)> &awaited, qint64 boundMs);
    /// Leaves a run the program's exit cannot wait for.
    static void abandon(QThread *thread);
    static void runThread(QObject *worker, QThread *thread, const CutChange &change);
};
