#pragma once

#include "DeviceRecords.h"

#include <QPoint>
#include <QString>

/**
 * What the dashboard's pages (RAID groups, no RAID groups, disks) and their
 * dialogs need of the main window: its device table, the RAID status texts,
 * the start of a RAID configuration with its progress dialog, and the waiting
 * boxes, hints and rescans it shows.
 *
 * The main window installs itself at start-up; until then pages find no
 * services and act as if no enclosure were listed. Tests install a recording
 * fake. checkEventChange(), showWaitingDlg() and closeWaitingDlg() may be
 * called from any thread (the main window queues them); every other call comes
 * from the GUI thread.
 */
class MainWindowPageServices
{
public:
    virtual ~MainWindowPageServices() = default;

    // --- device table ---
    /// Number of enclosures in the device table (at most 12).
    virtual int deviceCount() const = 0;
    /// Index into the device table of the enclosure the window shows; may be out of range.
    virtual int currentDeviceIndex() const = 0;
    /// Copies the snapshot at @p index of the device table; false when the index is out of range.
    virtual bool deviceInfo(int index, _CONTROLLER_INFO &info) const = 0;
    /// The display name "%1 #%2" of an enclosure.
    virtual QString getDeviceName(const QString &deviceId) const = 0;

    // --- RAID texts ---
    /// Icon path, colour and text of a RAID group's status.
    virtual void getRAIDStatusInfo(unsigned char status, int formatState, QString &icon, QString &colour,
                                   QString &text, int percent, const QString &deviceId,
                                   unsigned char raidSlot) const = 0;
    /// The explanation of a failed (@p kind 0) or degraded (1) group; may be empty.
    virtual QString GetRAIDErrorMsg(const _CONTROLLER_INFO &info, const _RAID_PORT &raid, int kind) const = 0;

    // --- RAID configuration ---
    /**
     * Starts one RAID creation (@p configureType 1) or removal (2) with copies of
     * the records and returns at once; @p priority is the resync priority to set
     * on a created group once the poller reports it.
     */
    virtual void runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                                     _RAID_VOLUME *spares, int spareCount, int configureType, int priority)
        = 0;
    /**
     * Shows the progress dialog of a removal (@p deleteCount >= 0, with @p deleteInfo)
     * or a creation (@p deleteCount < 0, with @p volume). Every record is copied before
     * it returns.
     */
    virtual void slotShowProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                                         _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                         const QString &deviceId)
        = 0;
    /// Opens the RAID creation dialog of the selected enclosure (when the dashboard exists).
    virtual void showCreateRAID() = 0;

    // --- poller and window ---
    /// Asks the poller for an event pass and returns at once; any thread.
    virtual void checkEventChange() = 0;
    /// A full rescan behind the "Refreshing..." waiting box.
    virtual void refreshDevice() = 0;
    /// A hint pop-up at a screen position; @p flag 1 adds the mode-switch help link.
    virtual void showTip(const QString &text, int flag, const QPoint &globalPos) = 0;
    /// Opens the modal waiting box of @p kind unless one is open; any thread.
    virtual void showWaitingDlg(int kind) = 0;
    /// Closes the open waiting box when it is of @p kind; any thread.
    virtual void closeWaitingDlg(int kind, bool refresh) = 0;
    /// Restarts the S.M.A.R.T. polling timer of a device (0 minutes stops it).
    virtual void updateSmartPollingTimer(const QString &deviceId, unsigned int minutes) = 0;

    /// The services in force, or null before the main window exists.
    static MainWindowPageServices *instance();
    /// Installs @p services (not owned); nullptr removes them.
    static void setInstance(MainWindowPageServices *services);
};
