#pragma once

#include <QString>

/**
 * The device questions of the progress dialog and its timer thread, answered
 * by the facade in the product (FacadeProgressDeviceAccess) and by fakes in
 * tests. Every call may come from the timer thread; the facade does its own
 * locking.
 */
class ProgressDeviceAccess
{
public:
    virtual ~ProgressDeviceAccess() = default;

    virtual bool isDeviceExisted(const QString &deviceId) = 0;
    /// The device index (position in the registry), -1 when not registered.
    virtual int deviceIndex(const QString &deviceId) = 0;
    /// Number of RAID slots holding a group; 0 when the enclosure is unknown.
    virtual int validRaidCount(const QString &deviceId) = 0;
    /// The controller type, 0 when the enclosure is unknown.
    virtual int controllerType(const QString &deviceId) = 0;
    /// The shared firmware, initialisation and recovery percentage.
    virtual int progressPercentage(const QString &deviceId) = 0;
    virtual void setProgressPercentage(const QString &deviceId, int percent) = 0;
    /// The firmware version a controller enclosure reports of itself; empty when unknown.
    virtual QString firmwareVersion(const QString &deviceId) = 0;
    /// Whether the enclosure's answer was lost and it cannot be reached while it is waited for.
    virtual bool awaitedUnreachable(const QString &deviceId) = 0;
    /// Whether the enclosure left the host (its cable pulled) while it is being worked on.
    virtual bool leftHost(const QString &deviceId)
    {
        Q_UNUSED(deviceId)
        return false;
    }
    /// False while the enclosure's looks fail past the poller's bound: what it lists is not known.
    virtual bool isAnswering(const QString &deviceId)
    {
        Q_UNUSED(deviceId)
        return true;
    }
};

/// The product's answers: the facade g_ZELKRaidAPI (nothing known while it does not exist).
class FacadeProgressDeviceAccess : public ProgressDeviceAccess
{
public:
    bool isDeviceExisted(const QString &deviceId) override;
    int deviceIndex(const QString &deviceId) override;
    int validRaidCount(const QString &deviceId) override;
    int controllerType(const QString &deviceId) override;
    int progressPercentage(const QString &deviceId) override;
    void setProgressPercentage(const QString &deviceId, int percent) override;
    QString firmwareVersion(const QString &deviceId) override;
    bool awaitedUnreachable(const QString &deviceId) override;
    bool leftHost(const QString &deviceId) override;
    bool isAnswering(const QString &deviceId) override;
};
