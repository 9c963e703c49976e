#include "ShellExit.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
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

bool runBounded(const char *what, std::function<void()> work, qint64 boundMs)
{
    // Running, done, or left: whichever of the run's end and the bound comes first decides.
    enum State { Running, Done, Left };
    auto state = std::make_shared<std::atomic<int>>(Running);
    QThread *thread = QThread::create([work = std::move(work), state] {
        work();
        if (state->exchange(Done) == Left)
            --leftCount;
    });
    thread->start();
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + boundMs;
    while (state->load() == Running && clock->monotonicMs() < deadline)
        clock->sleepMs(kBoundedStepMs);
    int running = Running;
    ++leftCount;
    if (state->compare_exchange_strong(running, Left)) {
        // The thread still works: its object goes when it ends, if the program is still there.
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QCOMMON_LOG(Error,
                    "[RURIRer] ShellExit %s did not end within %lld ms: the program does not wait for it",
                    what, static_cast<long long>(boundMs));
        return false;
    }
    --leftCount;
    thread->wait();
    delete thread;
    return true;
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
    const QStringList ids = api->getDeviceSNList();
    return runBounded(
        "switching off the enclosures' LEDs and buzzers",
        [api, ids] {
            for (const QString &id : ids) {
                if (id.isEmpty())
                    continue;
                api->setVendorLED(id, LED_OFF);
                BUZZER_STATUS status = BUZZER_SILENT;
                if (api->getBuzzer(id, status) && status == BUZZER_SOUNDING)
                    api->setBuzzer(id, BUZZER_SILENT);
            }
            switchingOff.store(false);
        },
        boundMs);
}

} // namespace ShellExit
