#pragma once

#include <QtGlobal>

#include <functional>

namespace Qcommon {

/**
 * The program's exit ends within kBoundMs whatever runs. Every wait of the exit (a device operation under
 * way, the workers, a change's thread, the enclosures' switch-off) runs at once against the one deadline
 * set as the exit begins, on the application clock, never one after another with bounds of their own. A
 * firmware flash is the one thing the program waits for past it.
 */
class ExitDeadline
{
public:
    static constexpr qint64 kBoundMs = 2000;

    /// Sets the deadline kBoundMs from now (a window made anew begins an exit of its own).
    static void begin();
    /// No exit under way (a window made anew).
    static void clear();
    /// Milliseconds left until the deadline, 0 once it has passed; kBoundMs before any exit began.
    static qint64 msLeft();
    /**
     * Waits until @p done is true or the deadline has passed (kBoundMs from now before any exit began),
     * looking every few milliseconds on the application clock; with @p processEvents the calling (GUI)
     * thread's events go on meanwhile (the workers' reports, a progress window). True when @p done.
     */
    static bool waitFor(const std::function<bool()> &done, bool processEvents = false);
};

} // namespace Qcommon
