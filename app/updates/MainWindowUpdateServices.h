#pragma once

#include "UpdateRecords.h"

#include <QMap>
#include <QString>

/**
 * What the firmware page and the update flow need of the main window: its copy of the
 * last firmware release check, whether a check is running, the bridge enclosures that
 * were flashed and wait for a restart, and the progress dialog of a firmware update.
 * The main window installs itself; until then neutral answers apply (no releases, no
 * check running, nothing flashed). GUI thread only.
 */
class MainWindowUpdateServices
{
public:
    virtual ~MainWindowUpdateServices() = default;

    /// A copy of the main window's current firmware release information.
    virtual _FW_UPDTAE_NOTIFICATION_CTX_ firmwareReleaseInfo() const;
    /// The remembered latest firmware version of @p model ("KV-73", ...), empty when unknown.
    virtual QString getFWLatestVersion(const QString &model) const;
    virtual bool isFirmwareCheckRunning() const { return false; }
    /// True while a flashed bridge enclosure waits for its restart.
    virtual bool deviceFWUpdated(const QString &deviceId) const;
    /// A bridge enclosure flashed with a package: its version, and its versions of the components written.
    virtual void addUpdatedFWDevice(const QString &deviceId, const QString &packageVersion,
                                    const QMap<_FW_FILE_TYPE_, QString> &written);
    /// A later flash of @p deviceId stopped after it may have written part of its image: what an earlier
    /// flash left waiting for a restart is no longer what the enclosure holds.
    virtual void forgetUpdatedFWDevice(const QString &deviceId);
    /// The versions the firmware events of the update under way name.
    virtual void setFirmwareEventVersions(const QString &oldVersion, const QString &newVersion);
    /// Closes the firmware progress dialog with the flashing's result.
    virtual void closeProgressMessage(bool success, int code);

    static MainWindowUpdateServices *instance(); ///< never null
    static void setInstance(MainWindowUpdateServices *services);
};
