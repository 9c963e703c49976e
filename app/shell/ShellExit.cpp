#include "ShellExit.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "ExitDeadline.h"
#include "Logger.h"
#include "RuriRerDialog.h"

#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace ShellExit {

namespace {

int signalPipe[2] = { -1, -1 };
std::atomic<int> leftCount { 0 };
std::atomic<bool> switchingOff { false };
/// How often a bounded wait looks whether its run has ended.
constexpr qint64 kBoundedStepMs = 10;

void onSignal(int number)
{
    const char byte = char(number);
    // Nothing but write() is safe here; a full pipe already holds a request.
    const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    (void)ignored;
}

} // namespace

void installSignalHandlers()
{
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void connectWindow(RuriRerDialog *window)
{
    if (signalPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) { }
        window->doExit();
    });
}

namespace {

/// A piece of work on a thread of its own, which the caller waits for as it likes, then ends().
class BoundedRun
{
public:
    BoundedRun(const char *what, std::function<void()> work)
        : m_what(what)
        , m_state(std::make_shared<std::atomic<int>>(Running))
    {
        m_thread = QThread::create([work = std::move(work), state = m_state] {
            work();
            if (state->exchange(Done) == Left)
                --leftCount;
        });
        m_thread->start();
    }

    bool done() const { return m_state->load() != Running; }

    /// True when the run has ended; one still running is left to the program's end and counted.
    bool end(qint64 boundMs)
    {
        int running = Running;
        ++leftCount;
        if (m_state->compare_exchange_strong(running, Left)) {
            // The thread still works: its object goes when it ends, if the program is still there.
            QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
            QCOMMON_LOG(Error,
                        "[RURIRer] ShellExit %s did not end within %lld ms: the program does not wait for it",
                        m_what, static_cast<long long>(boundMs));
            return false;
        }
        --leftCount;
        m_thread->wait();
        delete m_thread;
        return true;
    }

private:
    // Running, done, or left: whichever of the run's end and the caller's giving up comes first decides.
    enum State { Running, Done, Left };
    const char *m_what;
    std::shared_ptr<std::atomic<int>> m_state;
    QThread *m_thread = nullptr;
};

std::unique_ptr<BoundedRun> exitSwitchOff;

/// Locate LED off and a sounding buzzer silenced on every enclosure of @p ids, then the switch-off is over.
void switchOff(CZELKRaidAPI *api, const QStringList &ids)
{
    for (const QString &id : ids) {
        // One not answering is out of reach: its requests would only wait out their time-outs past the exit.
        if (id.isEmpty() || !api->isAnswering(id))
            continue;
        api->setVendorLED(id, LED_OFF);
        BUZZER_STATUS status = BUZZER_SILENT;
        if (api->getBuzzer(id, status) && status == BUZZER_SOUNDING)
            api->setBuzzer(id, BUZZER_SILENT);
    }
    switchingOff.store(false);
}

} // namespace

bool runBounded(const char *what, std::function<void()> work, qint64 boundMs)
{
    BoundedRun run(what, std::move(work));
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + boundMs;
    while (!run.done() && clock->monotonicMs() < deadline)
        clock->sleepMs(kBoundedStepMs);
    return run.end(boundMs);
}

int leftRunning()
{
    return leftCount.load();
}

bool switchOffEnclosures(CZELKRaidAPI *api, qint64 boundMs)
{
    if (!api)
        return true;
    // The log-out's switch-off may still wait for an enclosure when the exit comes.
    if (switchingOff.exchange(true))
        return false;
    return runBounded(
        "switching off the enclosures' LEDs and buzzers",
        [api, ids = api->getDeviceSNList()] { switchOff(api, ids); }, boundMs);
}

void beginSwitchOff(CZELKRaidAPI *api)
{
    if (!api || exitSwitchOff || switchingOff.exchange(true))
        return;
    exitSwitchOff = std::make_unique<BoundedRun>("switching off the enclosures' LEDs and buzzers",
                                                 [api, ids = api->getDeviceSNList()] {
                                                     api->serveOnlyCallingThread();
                                                     switchOff(api, ids);
                                                 });
}

bool switchedOff()
{
    // Begun by the exit, or still running from the log-out: either ends by the exit's deadline or is left.
    if (!exitSwitchOff)
        return Qcommon::ExitDeadline::waitFor([] { return !switchingOff.load(); });
    Qcommon::ExitDeadline::waitFor([] { return exitSwitchOff->done(); });
    const bool ended = exitSwitchOff->end(Qcommon::ExitDeadline::kBoundMs);
    exitSwitchOff.reset();
    return ended;
}

} // namespace ShellExit
