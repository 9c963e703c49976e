#pragma once

#include <QStringList>

#include <limits>

/**
 * What the facade's restart wait and the state poller need of the main window.
 * The main window implements it and hands itself to the facade and the poller;
 * tests hand in a fake. Every call may come from a worker thread.
 */
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    /// The tray's Exit has run: workers end at their next check.
    virtual bool isExiting() const = 0;
    /// A refresh or search waiting dialog is open and the controller discovery still runs.
    virtual bool waitCTDiscover() const = 0;
    /// A RAID removal runs and one of its groups is failed.
    virtual bool isDeletingBrokenRaid() const = 0;
    /// A refresh or search waiting dialog is open.
    virtual bool refreshing() const = 0;
    /// The progress window exists and is visible.
    virtual bool isProgressWindowVisible() const = 0;
    /// The enclosure whose RAID creation or removal the progress window waits to see end; empty without
    /// one.
    virtual QString configuringEnclosure() const { return QString(); }
    /// The main page refreshed the host-format fields of its copies; true when any changed.
    /// False while there is no main page.
    virtual bool updateCtrDiskFormatType() = 0;
    /// Whether @p mounted differs from the tray's mounted-volume list (the list is not taken over).
    virtual bool mountDiskUpdate(const QStringList &mounted) = 0;
    /// Starts a new controller-enclosure discovery on the GUI thread (queued).
    virtual void requestControllerDiscovery() = 0;
    /// Tells the user how to give the privileged service disk access (queued).
    virtual void showAllowServiceDiskAccessMessage() = 0;
    /// How many of the poller's state reports the window has read the enclosures' records for (or handled
    /// without reading them); a window that reads none is never waited for.
    virtual quint64 reportsRead() const { return std::numeric_limits<quint64>::max(); }
};
