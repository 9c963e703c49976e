#pragma once

#include "CutChanges.h"
#include "RaidChangeOutcome.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QtGlobal>

class QWidget;

/**
 * What the shared dialogs need of the main window: its widget (the boxes centre
 * themselves on it, the progress backdrop takes its size), the event writer,
 * the poller wake-up and the RAID operation it is showing progress for.
 *
 * The main window installs itself at start-up; until then there is no main
 * window and the dialogs keep the places the window system gives them. Tests
 * install fakes. deviceChange() is called from the progress timer thread,
 * enableCloseAction() and getDeviceName() from apply workers; every other call
 * comes from the GUI thread.
 *
 * The operations below the pure ones have neutral defaults, so a dialog works
 * (and does nothing further) before the main window implements them.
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
    /// Writes one event-log record for the enclosure @p deviceId: an operation's outcome, which must be
    /// logged whether or not the enclosure is still listed when it comes. The main window names one that
    /// left as it was when last listed; the default writes it at the facade's index (none once it left).
    virtual void writeLogFor(const QString &deviceId, uint code, quint8 slot, quint8 extra);
    /// Writes event @p code of the enclosure @p deviceId, whose progress is shown and which left: it
    /// has no index any more (2: its departure; the failure of its operation).
    virtual void writeDepartedLog(const QString &deviceId, uint code)
    {
        Q_UNUSED(deviceId)
        Q_UNUSED(code)
    }
    /// Writes the departure of @p deviceId, which left the host during its firmware update, once: the
    /// poller's later look at the enclosures does not write it again.
    virtual void writeDepartureDuringFirmwareUpdate(const QString &deviceId) { Q_UNUSED(deviceId) }
    /// Wakes the state poller; safe to call from any thread.
    virtual void deviceChange(bool force) = 0;
    /// Ends a RAID configuration the facade reports in progress.
    virtual void configRAIDFinish(bool success) = 0;
    /// The RAID slot of the group being created; false when no creation is shown.
    virtual bool getCreatingRaidPort(uchar &slot) = 0;
    /// The RAID slot of the first group being removed; false when no removal is shown.
    virtual bool getDeletingRaidPort(uchar &slot) = 0;
    /// What the enclosure lists of the RAID creation or removal the progress window follows.
    enum class ListedOutcome {
        Unknown, ///< it cannot tell: not listed, or not answering
        TookEffect, ///< told so: its rows are written and the progress ends as done
        NotTaken, ///< its groups show that the change did not take effect
        Awaited, ///< it answers nothing: the window follows the change until it does, and tells it then
    };
    /// The progress of a RAID creation or removal gave up waiting to see it end: what the enclosure lists
    /// tells its outcome.
    virtual ListedOutcome endRaidChangeAtTimeOut() { return ListedOutcome::Unknown; }
    /// Shows @p box, which says that the outcome of the RAID creation or removal of the enclosure @p deviceId
    /// is not known yet. The main window closes it once that outcome is judged, and tells the outcome in its
    /// place; the default leaves it to the user.
    virtual void tellOutcomeAwaited(const QString &deviceId, const ChangeNotice &box)
    {
        Q_UNUSED(deviceId)
        box.show();
    }

    /// The application font (the current language's family) at @p px pixels.
    virtual QFont getFont(int px) const;
    /// The enclosure's display name ("name #n"); the default is the facade's enclosure name, else @p id.
    virtual QString getDeviceName(const QString &id);
    /// The application version: all four parts when @p full, else the first three.
    virtual QString getApVersion(bool full) const;
    /// Enables or disables the tray's exit action and the device's tray entry; any thread.
    virtual void enableCloseAction(bool enable, const QString &name);
    /// Asks the poller for a rescan, possibly behind "Refreshing..." (the default wakes it with
    /// deviceChange(true)).
    virtual void refreshDevice();
    /// The user asked for a close of a box that cannot be dismissed: the main window's own close (hidden
    /// while the tray icon can bring it back, else the program ends).
    virtual void closeWindow() { }
    /// Asks the poller for a full pass and returns when it is done; any thread.
    virtual void refreshDeviceNoWaiting() { }
    /// GUI thread: @p change was sent and its enclosure has not answered since, past the change's own wait.
    /// It is kept (on disk too) and told, in words and rows, once the enclosure answers again.
    virtual void awaitAnswerTo(const CutChange &change) { Q_UNUSED(change) }
    /// Forgets the known controller-enclosure addresses and starts a new discovery.
    virtual void discoverCTDevice() { }
    /// Shows the main window's waiting dialog of @p type until the poller's pass ends.
    virtual void showWaitingDlg(int type) { Q_UNUSED(type) }
    /// Saves the selected controller enclosure's device log where the user chooses.
    virtual void checkAndDownloadDeviceLog() { }
    /// Forgets the remembered latest firmware versions.
    virtual void resetLatestFWVersion() { }
    /// Re-arms both automatic update checks to run at once (when checks are on).
    virtual void restartUpdateChecks() { }
    /// Installed languages, display name -> code, in ascending order of display name.
    virtual QMap<QString, QString> languageTable() const { return {}; }
    /// Display names of languageTable() in the order the language menus list them.
    QStringList languageMenuNames() const;
    /// Display name of the language in force; empty when it is not in the table.
    virtual QString currentLanguageName() const;

    /// The services in force, or null before the main window exists.
    static MainWindowWidgetServices *instance();
    /// The display name of the enclosure @p id from the services in force; @p id while there are none.
    static QString deviceNameOf(const QString &id);
    /// Installs @p services (not owned); nullptr removes them.
    static void setInstance(MainWindowWidgetServices *services);
};
