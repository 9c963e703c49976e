#include "ShellExit.h"

#include "CZELKRaidAPI.h"
#include "RuriRerDialog.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ShellExit {

namespace {

int signalPipe[2] = { -1, -1 };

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

void switchOffEnclosures(CZELKRaidAPI *api)
{
    if (!api)
        return;
    for (const QString &id : api->getDeviceSNList()) {
        if (id.isEmpty())
            continue;
        api->setVendorLED(id, LED_OFF);
        BUZZER_STATUS status = BUZZER_SILENT;
        if (api->getBuzzer(id, status) && status == BUZZER_SOUNDING)
            api->setBuzzer(id, BUZZER_SILENT);
    }
}

} // namespace ShellExit
