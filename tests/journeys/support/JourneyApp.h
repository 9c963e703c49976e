#pragma once

#include "DialogAnswerer.h"
#include "EventLogData.h"
#include "FakeClock.h"
#include "ShellAssembly.h"

#include <QTest>
#include <QVector>

#include <functional>
#include <memory>

class ApplyWaitingDialog;
class MainPage;

namespace halvdesk::test {

class LoopbackController;
class RestartSearchHold;

/**
 * The program's main window as main() builds it (ShellAssembly: back ends, facade,
 * window), started in-process and offscreen, for whole user flows. Long waits run
 * on a fake clock, every box is answered through the DialogAnswerer.
 */
class JourneyApp
{
public:
    /// Real time the window's exit may take: it tells an exit that waits for something (a worker, a
    /// request's time-out) from one that does not, with room for ten times its own time on a loaded
    /// machine.
    static constexpr qint64 kExitBoundMs = 60000;
    /// Real time a window may stand still before a wait for its own progress gives up (see
    /// reachedWhileWorking()).
    static constexpr qint64 kStillMs = 60000;

    /// @p startHidden: started as "halvdesk -h" is, else shown as the test harness shows it.
    explicit JourneyApp(const ShellAssembly::Options &options, bool startHidden = false);
    ~JourneyApp();
    JourneyApp(const JourneyApp &) = delete;
    JourneyApp &operator=(const JourneyApp &) = delete;

    /// The options for a window that finds @p enclosure on its loopback link and no bridge enclosures.
    static ShellAssembly::Options controllerOptions(const LoopbackController &enclosure);
    /// The options for a window that finds @p enclosures, each on its own link.
    static ShellAssembly::Options controllerOptions(const QList<const LoopbackController *> &enclosures);

    RuriRerDialog *window() const { return m_assembly->window(); }
    /// The exit's sequence, as main() runs it after the event loop (ShellAssembly::shutDown()).
    bool shutDown() { return m_assembly->shutDown(); }
    CZELKRaidAPI *api() const { return m_assembly->api(); }
    /// An answer that clicks the dialog's button reading @p text, as a user does, after ticking
    /// its check boxes when @p tick; the texts of the dialog's labels, as the user reads them, go to @p
    /// texts.
    static DialogAnswerer::Answer clickButton(const QString &text, QStringList *texts = nullptr,
                                              bool tick = false);
    /// An answer that closes a message box as its OK button does; its title and texts (as read) go to @p
    /// texts.
    static DialogAnswerer::Answer keepTexts(QStringList *texts);
    /// The event codes in the window's event log after its first @p from, oldest first.
    QList<int> loggedCodes(int from = 0) const;
    /// @p codes as a line of text ("35 2 1 36"), for a check's message.
    static QString codesText(const QList<int> &codes);
    /// Those of the codes that are among @p kinds, in their order.
    QList<int> loggedCodesAmong(const QList<int> &kinds, int from = 0) const;
    /// The rows of the window's event log after its first @p from, oldest first.
    QVector<_EVENTLOG_DATA> loggedRows(int from = 0) const;
    /// The same as their codes, a disk gone (28) with the disk it names ("28/2").
    QStringList loggedDisksGone(int from = 0) const;
    /// True once start-up is over and the window shows the dashboard with @p enclosures in its selector.
    bool showsDashboard(int enclosures = 1) const;
    /// Waits until @p reached, which the window reaches by its own work: true once it has, false once the
    /// window worked no more for @p stillMs of real time (it read no report of its poller and presented no
    /// dialog). However slowly a loaded machine runs the window, and however far the poller's thread runs
    /// ahead of it, only a window that stands still ends the wait without it.
    bool reachedWhileWorking(const std::function<bool()> &reached, qint64 stillMs = kStillMs);
    /// Waits while the window's poller begins @p count more passes that look at the enclosures, and the
    /// window reads what they found: what must not happen in them has had its chance however slowly a loaded
    /// machine runs. False once the window stands still first.
    bool pollsPass(quint64 count);
    /// The modal window in front of every other (its class and title), for a check's message; empty for none.
    static QString inFront();

    /// The dashboard, once the window shows one.
    MainPage *mainPage() const;
    /// What the no-device page says about the disk-access service; empty while it is not shown.
    QString noDeviceAdvice() const;
    DialogAnswerer &answers() { return *m_answers; }
    FakeClock &clock() { return *m_clock; }

    /// From now on each search of the restart wait (after a set-up or a firmware update) holds the wait
    /// until @p answered() (see RestartSearchHold), so that the seconds it tells in its log line are its
    /// own steps, whatever the machine's speed. @p answered is asked on the waiting thread. Once a window.
    void holdRestartSearchesUntil(std::function<bool()> answered);
    /// Asks the program to end as a log-out, systemd or kill does: SIGTERM, which its own handler takes (as
    /// main() installs it, every window of the journey's process takes it).
    static void sendTerm();
    /// Asks the program to end: SIGTERM, or the close of @p closed (the window, or a box that stands for it).
    /// The exit's deadline is then on the system's clock, as the program runs it: on the journey's, the many
    /// threads' waits would run past it in less real time than a worker on a loaded machine takes to end.
    static void quit(bool bySignal, QWidget *closed);
    /// @p dialog as the apply's "Waiting..." box, shown as its real loop shows it (modal: it ends when its
    /// thread does, or the program ends); null for another dialog.
    static ApplyWaitingDialog *waitingBoxShown(QDialog *dialog);
    /// Once the window's exit has quit the application's event loops: one turn of a loop, so that later
    /// loops (the next start's) run again.
    static void turnLoopAfterExit();

    /// The seconds the restart wait of @p operation ("updateFirmware", "runInitDevice"...) of @p id
    /// took by its log line in @p log, one line for one wait; -1 without exactly one such line.
    static int restartWaitSeconds(const QStringList &log, const QString &operation, const QString &id);

private:
    /// Whether the progress window's ticks keep their real pace (see the constructor).
    void paceProgressTicks(bool paced);

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<DialogAnswerer> m_answers;
    std::unique_ptr<ShellAssembly> m_assembly;
    std::unique_ptr<RestartSearchHold> m_searchHold;
    bool m_progressCloseHooked = false;
    /// The context of this fixture's own connections to the window: a window kept past the fixture (work
    /// still ran at its end) calls none of them.
    std::unique_ptr<QObject> m_connections = std::make_unique<QObject>();
};

} // namespace halvdesk::test

/// Checks that @p app reaches @p condition by its own work, however slowly a loaded machine runs it (see
/// JourneyApp::reachedWhileWorking(), with @p stillMs); a failure names the condition, @p message (a QString
/// or text) and the window in front.
#define JOURNEY_VERIFY2_STILL(app, condition, message, stillMs)                                              \
    QVERIFY2((app).reachedWhileWorking([&] { return bool(condition); }, stillMs),                            \
             qPrintable(QStringLiteral(#condition "; ") + QString(message) + QStringLiteral("; in front: ")  \
                        + halvdesk::test::JourneyApp::inFront()))
#define JOURNEY_VERIFY2(app, condition, message)                                                             \
    JOURNEY_VERIFY2_STILL(app, condition, message, halvdesk::test::JourneyApp::kStillMs)
#define JOURNEY_VERIFY(app, condition) JOURNEY_VERIFY2(app, condition, QString())
/// Checks that @p app's poller runs @p count more passes, read by the window (see JourneyApp::pollsPass()).
#define JOURNEY_POLLS(app, count)                                                                            \
    QVERIFY2((app).pollsPass(count),                                                                         \
             qPrintable(QStringLiteral("the poller stood still; in front: ")                                 \
                        + halvdesk::test::JourneyApp::inFront()))
/// As JOURNEY_VERIFY, for a value that reaches @p expected; a failure shows both.
#define JOURNEY_COMPARE(app, actual, expected)                                                               \
    do {                                                                                                     \
        if (!(app).reachedWhileWorking([&] { return (actual) == (expected); })) {                            \
            qWarning("in front: %s", qPrintable(halvdesk::test::JourneyApp::inFront()));                     \
            QCOMPARE(actual, expected);                                                                      \
        }                                                                                                    \
    } while (false)
