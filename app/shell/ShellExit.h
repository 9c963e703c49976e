#pragma once

#include <QtGlobal>

#include <functional>

class CZELKRaidAPI;
class RuriRerDialog;

/**
 * Ending the application: SIGTERM and SIGHUP (log-out, systemd, kill) run the
 * window's Exit like the tray's Exit, and after the event loop every enclosure's
 * locate LED and sounding buzzer are switched off. Nothing here waits for an
 * enclosure longer than its bound: one that does not answer is left to the
 * program's end.
 */
namespace ShellExit {

/// How long the log-out waits for the enclosures' LEDs and buzzers to be switched off.
constexpr qint64 kSwitchOffMs = 2000;

/// Routes SIGTERM and SIGHUP into the event loop (a self-pipe); call once before the window exists.
void installSignalHandlers();
/// Runs @p window's doExit() when one of the signals arrives.
void connectWindow(RuriRerDialog *window);
/// Locate LED off and a sounding buzzer silenced, for each enclosure with a device id, on a thread of its
/// own for @p boundMs at most; true when done within it. A switch-off still running (from an earlier
/// call too) is not started again.
bool switchOffEnclosures(CZELKRaidAPI *api, qint64 boundMs = kSwitchOffMs);
/**
 * The exit's switch-off, as switchOffEnclosures() but begun at once and waited for by switchedOff(),
 * while the exit's other waits run. Its thread first takes the enclosures for itself
 * (CZELKRaidAPI::serveOnlyCallingThread()): a request of the poller or a change in flight would otherwise
 * keep it from them until their time-outs.
 */
void beginSwitchOff(CZELKRaidAPI *api);
/// Waits for the switch-off begun by beginSwitchOff() until the exit's deadline (Qcommon::ExitDeadline);
/// true when it has ended, or none was begun.
bool switchedOff();
/// Runs @p work on a thread of its own and waits for it on the application clock for @p boundMs at most
/// (the caller's thread does nothing else meanwhile); true when it ended. One still running then is left
/// to the program's end and counted by leftRunning(): what it works with must outlive the program.
bool runBounded(const char *what, std::function<void()> work, qint64 boundMs);
/// Runs of runBounded() and switch-offs still going after their bound; 0 once each has ended.
int leftRunning();

} // namespace ShellExit
