#pragma once

#include <QString>
#include <QStringList>

/**
 * What the main page asks of the main window besides the page services
 * (device table, names, RAID texts) and the widget services (fonts, languages,
 * discovery): the remembered selection, the firmware release check, names,
 * the tray's volume list and the deferred reminders.
 * The main window installs itself; without it the page works on defaults.
 * GUI thread only.
 */
class MainPageHost
{
public:
    virtual ~MainPageHost() = default;

    /// The remembered selection: device index and RAID slot (127: none).
    virtual void rememberedSelection(int &deviceIndex, int &raidSlot) const = 0;
    virtual void setRememberedSelection(int deviceIndex, int raidSlot) = 0;
    /// Whether the firmware release check runs.
    virtual bool firmwareCheckRunning() const = 0;
    /// Starts a manual firmware release check.
    virtual void startFirmwareCheck() = 0;
    /// Gives an enclosure's new name its display number.
    virtual void updateDeviceName(const QString &deviceId) = 0;
    /// Hands the list of open volumes to the tray.
    virtual void updateOpenDisk(const QStringList &volumes) = 0;
    /// Whether the SATA port-multiplier reminder was shown in this run.
    virtual bool multiplierReminderShown() const = 0;
    /// Runs a deferred window action after its delay (0: the SATA port-multiplier reminder).
    virtual void showEventTimer(int action) = 0;
    /// Shows, raises and activates the window.
    virtual void bringToFront() = 0;

    /// The host in force, or null before the main window exists.
    static MainPageHost *instance();
    /// Installs @p host (not owned); nullptr removes it.
    static void setInstance(MainPageHost *host);
};
