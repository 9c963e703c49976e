/*
 * Runs the service on its own thread with the emulator behind its sector I/O. start() leads to
 * run(), which sets the options, backend and clock and serves until stop() ends the event loop.
 * Reads and writes go through the base class, and the emulator can fail them or replace the data
 * written. It is held by plain pointer, so it must outlive the service.
 */
#include "BridgeSimService.h"

#include "BridgeSim.h"
#include "Clock.h"
#include "QIPCService.h"

#include <cerrno>

int BridgeSimBackend::read(int fd, int unit, qint32 sector, QByteArray &sectorData)
{
    // A failure injected here leaves the image unread and readSeen() uncalled.
    if (m_sim->readFails(fd, sector)) {
        errno = EIO;
        return -1;
    }
    const int count = RawDeviceBackend::read(fd, unit, sector, sectorData);
    m_sim->readSeen(fd, sector);
    return count;
}

int BridgeSimBackend::write(int fd, int unit, qint32 sector, const QByteArray &sectorData)
{
    // The controller answers a command in place before anything can read the sector, so only the
    // answer is stored: one image write where the command and then its answer took two.
    const QByteArray reply = m_sim->written(fd, sector, sectorData);
    const int count = RawDeviceBackend::write(fd, unit, sector, reply.isEmpty() ? sectorData : reply);
    // The sector is already stored by now: the caller sees a failed write although it took effect.
    if (m_sim->takeLostWriteAnswer()) {
        errno = EIO;
        return -1;
    }
    return count;
}

bool BridgeSimBackend::reprobe(int fd, const QString &)
{
    return m_sim->reprobed(fd);
}

void BridgeSimBackend::opened(int fd, const QString &path)
{
    m_sim->opened(fd, path);
}

void BridgeSimBackend::closing(int fd)
{
    m_sim->closing(fd);
}

void BridgeSimClock::sleepMs(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

BridgeSimService::BridgeSimService(BridgeSim *sim, const QString &socketPath, uid_t trustedUid,
                                   int reconnectMs, int keepClosedDevicesMs)
    : m_sim(sim)
    , m_socketPath(socketPath)
    , m_trustedUid(trustedUid)
    , m_reconnectMs(reconnectMs)
    , m_keepClosedDevicesMs(keepClosedDevicesMs)
{
}

BridgeSimService::~BridgeSimService()
{
    stop();
}

void BridgeSimService::stop()
{
    // The destructor calls this again after an explicit stop; the ended thread then makes it do
    // nothing.
    if (isRunning()) {
        quit();
        wait();
    }
}

void BridgeSimService::run()
{
    QIPCServiceOptions options;
    options.policy = QIPCPeerPolicy();
    options.policy.trustUid(m_trustedUid);
    options.imageDirectories = QStringList(m_sim->folder());
    options.reconnectIntervalMs = m_reconnectMs;
    options.keepClosedDevicesMs = m_keepClosedDevicesMs;
    options.backend = std::make_shared<BridgeSimBackend>(m_sim);
    options.clock = std::make_shared<BridgeSimClock>();
    // A local of run(), so it is made on this thread and destroyed before wait() in stop()
    // returns.
    QIPCService service(m_socketPath, nullptr, options);
    exec();
}
