#pragma once

#include "QIPCService.h"
#include "RawDeviceTable.h"

#include <QString>
#include <QThread>

#include <memory>
#include <sys/types.h>

class BridgeSim;

/// The emulator's backend of the service: image I/O, with the controller answering in place.
class BridgeSimBackend : public RawDeviceBackend
{
public:
    explicit BridgeSimBackend(BridgeSim *sim)
        : m_sim(sim)
    {
    }
    /// Only the emulator's own images: never a real device, even as root.
    bool servesBlockDevices() const override { return false; }
    void opened(int fd, const QString &path) override;
    void closing(int fd) override;
    int read(int fd, int unit, qint32 sector, QByteArray &sectorData) override;
    int write(int fd, int unit, qint32 sector, const QByteArray &sectorData) override;
    bool reprobe(int fd, const QString &path) override;

private:
    BridgeSim *m_sim;
};

/// The service's waits on the application's clock, so tests on a fake clock pass the retry pauses
/// of a silent controller in no time, as the application's own pauses do.
class BridgeSimClock : public ServiceClock
{
public:
    void sleepMs(int ms) override;
};

/**
 * The real service (QIPCService) on a thread of its own, serving only the
 * emulator's folder through BridgeSimBackend to the given user.
 */
class BridgeSimService : public QThread
{
public:
    BridgeSimService(BridgeSim *sim, const QString &socketPath, uid_t trustedUid, int reconnectMs = 50,
                     int keepClosedDevicesMs = DefaultKeepClosedDevicesMs);
    ~BridgeSimService() override;
    void stop();

protected:
    void run() override;

private:
    BridgeSim *m_sim;
    QString m_socketPath;
    uid_t m_trustedUid;
    int m_reconnectMs;
    int m_keepClosedDevicesMs;
};
