#pragma once

#include <QtGlobal>

class QWidget;

/**
 * What the shared dialogs need of the main window: its widget (the boxes centre
 * themselves on it, the progress backdrop takes its size), the event writer,
 * the poller wake-up and the RAID operation it is showing progress for.
 *
 * The main window installs itself at start-up; until then there is no main
 * window and the dialogs keep the places the window system gives them. Tests
 * install fakes. deviceChange() is called from the progress timer thread; every
 * other call comes from the GUI thread.
 */
class MainWindowWidgetServices
{
public:
    virtual ~MainWindowWidgetServices() = default;

    /// The main window's widget; null when there is none.
    virtual QWidget *mainWindowWidget() const = 0;
    /// Shows the mode-switch help (link action 1 of the message boxes).
    virtual void showHWSwitch() = 0;
    /// Writes one event-log record for the enclosure at @p deviceIndex.
    virtual void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) = 0;
    /// Wakes the state poller; safe to call from any thread.
    virtual void deviceChange(bool force) = 0;
    /// Ends a RAID configuration the facade reports in progress.
    virtual void configRAIDFinish(bool success) = 0;
    /// The RAID slot of the group being created; false when no creation is shown.
    virtual bool getCreatingRaidPort(uchar &slot) = 0;
    /// The RAID slot of the first group being removed; false when no removal is shown.
    virtual bool getDeletingRaidPort(uchar &slot) = 0;

    /// The services in force, or null before the main window exists.
    static MainWindowWidgetServices *instance();
    /// Installs @p services (not owned); nullptr removes them.
    static void setInstance(MainWindowWidgetServices *services);
};
