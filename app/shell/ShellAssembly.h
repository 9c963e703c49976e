#pragma once

#include "QIPCRAIDHelper.h"
#include "RuriRerDialog.h"

#include <QStringList>

#include <memory>

class BlockedWindowClose;
class HostDiskVolumes;
class WindowPositionGuard;

/**
 * What the program builds once its application object exists, and takes down
 * after the event loop: the enclosure back ends behind the facade, the channel
 * to the root service, the facade with its host-volume lookup, and the main
 * window. main() and the tests that drive the real window build it alike.
 *
 * Sets the globals g_ZELKRaidAPI, g_ruriRerDlg and pIPCHelper for its lifetime.
 */
class ShellAssembly
{
public:
    struct Options
    {
        /// The program's arguments ("--ct-link IF" and the like are read from them).
        QStringList arguments;
        ShellOptions shell;
        /// Open the channel to halvdeskService (waits a few seconds for it).
        bool serviceChannel = true;
        /// Listen for the service without waiting for it (the window notices it when it comes).
        bool serviceInBackground = false;
        /// How long the start-up waits for the service to connect.
        quint32 serviceWaitMs = QIPCRAIDHelper::StartupWaitMs;
    };

    explicit ShellAssembly(const Options &options);
    /// The exit sequence (shutDown()), then the window, the facade and the service channel go, unless
    /// something still works with them.
    ~ShellAssembly();
    ShellAssembly(const ShellAssembly &) = delete;
    ShellAssembly &operator=(const ShellAssembly &) = delete;

    RuriRerDialog *window() const { return m_window.get(); }
    CZELKRaidAPI *api() const { return m_api.get(); }
    /// Queues the window's second start-up phase and reports the program running.
    void start();
    /// The exit sequence, a few seconds at most whatever the enclosures do: workers told to stop and
    /// waited for, enclosures put to rest, event store closed. False when work that uses the window or the
    /// facade still runs (a change or a request whose enclosure does not answer): the program must then end
    /// without taking them down. Runs once; later calls give the first one's answer.
    bool shutDown();

private:
    std::unique_ptr<WindowPositionGuard> m_positionGuard;
    std::unique_ptr<QIPCRAIDHelper> m_service;
    std::unique_ptr<HostDiskVolumes> m_hostVolumes;
    std::unique_ptr<CZELKRaidAPI> m_api;
    std::unique_ptr<RuriRerDialog> m_window;
    std::unique_ptr<BlockedWindowClose> m_blockedClose;
    bool m_shutDownRun = false;
    bool m_mayTearDown = false;
};
