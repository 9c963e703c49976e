#pragma once

class CZELKRaidAPI;
class RuriRerDialog;

/**
 * Ending the application: SIGTERM and SIGHUP (log-out, systemd, kill) run the
 * window's Exit like the tray's Exit, and after the event loop every enclosure's
 * locate LED and sounding buzzer are switched off.
 */
namespace ShellExit {

/// Routes SIGTERM and SIGHUP into the event loop (a self-pipe); call once before the window exists.
void installSignalHandlers();
/// Runs @p window's doExit() when one of the signals arrives.
void connectWindow(RuriRerDialog *window);
/// Locate LED off and a sounding buzzer silenced, for each enclosure with a device id.
void switchOffEnclosures(CZELKRaidAPI *api);

} // namespace ShellExit
