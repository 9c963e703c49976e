/*
 * Gives the firmware page a network probe and a main window whose answers a test sets through
 * public fields. offer() enters a release that firmwareReleaseInfo() then hands out, and reporting
 * a flashed device makes deviceFWUpdated() true for its id. Nothing is locked, so use it from one
 * thread.
 */
#pragma once

#include "MainWindowUpdateServices.h"
#include "UpdateServerProbe.h"

#include <QMap>
#include <QStringList>

namespace halvdesk::test {

/// A network probe with a fixed answer.
class FixedProbe : public UpdateServerProbe
{
public:
    bool isReachable() override { return reachable; }
    // failure counts only while reachable is false, so both methods agree as long as failure is
    // not itself set to Reachable.
    Answer answer() const override { return reachable ? Answer::Reachable : failure; }
    bool reachable = true;
    Answer failure = Answer::NoNetwork;
};

/// The main window's update side for the firmware page: offered releases, and its calls recorded.
class RecordingUpdateHost : public MainWindowUpdateServices
{
public:
    /// Its releases are a check's answer unless a test says otherwise.
    RecordingUpdateHost() { releases.checked = true; }
    _FW_UPDTAE_NOTIFICATION_CTX_ firmwareReleaseInfo() const override { return releases; }
    bool isFirmwareCheckRunning() const override { return checking; }
    bool deviceFWUpdated(const QString &deviceId) const override { return flashed.contains(deviceId); }
    void addUpdatedFWDevice(const QString &deviceId, const QString &version,
                            const QMap<_FW_FILE_TYPE_, QString> &written) override
    {
        // The written component versions are not logged; tests see only the id and version.
        Q_UNUSED(written)
        flashed << deviceId;
        calls << QStringLiteral("addUpdatedFWDevice(%1,%2)").arg(deviceId, version);
    }
    void setFirmwareEventVersions(const QString &oldVersion, const QString &newVersion) override
    {
        calls << QStringLiteral("versions(%1,%2)").arg(oldVersion, newVersion);
    }
    void closeProgressMessage(bool success, int code) override
    {
        calls << QStringLiteral("close(%1,%2)").arg(success).arg(code);
    }

    void offer(const QString &model, const QString &version, const QMap<_FW_FILE_TYPE_, QString> &components)
    {
        // The model must be a name ReleaseProducts knows, because the product found supplies both
        // indexes. Offering again for the same block replaces its version and components.
        const ReleaseProducts::Product *product = ReleaseProducts::byName(model);
        releases.productFlags[product->flag] = 1;
        releases.releases[product->block].latest.version = version;
        releases.releases[product->block].latest.componentVersions = components;
    }

    _FW_UPDTAE_NOTIFICATION_CTX_ releases;
    bool checking = false;
    QStringList flashed;
    QStringList calls;
};

} // namespace halvdesk::test
