/*
 * Sets up the emulator and the host root on construction; start() then brings up the service
 * thread and the application's helper on one socket path and polls until they meet. The destructor
 * ends the helper first, then the service. The other members go in reverse order of declaration,
 * so the temporary folder outlives the emulator that works in it.
 */
#include "BridgeSimHarness.h"

#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"

#include <QDir>
#include <QElapsedTimer>

#include <unistd.h>

namespace {
QString runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(runtime);
}
} // namespace

BridgeSimHarness::BridgeSimHarness()
    : m_dir(runtimeFolder() + QStringLiteral("/bridge-sim-XXXXXX"))
    , m_sim(std::make_unique<BridgeSim>(m_dir.path() + QStringLiteral("/sim")))
    , m_root(std::make_unique<HostPlatform::ScopedHostRoot>(m_sim->root()))
{
}

BridgeSimHarness::~BridgeSimHarness()
{
    delete pIPCHelper;
    pIPCHelper = nullptr;
    if (m_service)
        m_service->stop();
}

bool BridgeSimHarness::start(int keepClosedDevicesMs)
{
    const QString socket = m_dir.path() + QStringLiteral("/qipc.key");
    m_service = std::make_unique<BridgeSimService>(m_sim.get(), socket, geteuid(), 50, keepClosedDevicesMs);
    m_service->start();
    delete pIPCHelper;
    pIPCHelper = new QIPCRAIDHelper(socket, QIPCRAIDHelper::StartupWaitMs, geteuid());
    // Real time: a test's fake clock makes the helper's own waits end at once.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < qint64(QIPCRAIDHelper::StartupWaitMs)) {
        QIPCClient *client = pIPCHelper->client();
        // A missing client fails at once; an unconnected one is tried again in 20 ms slices until
        // the time is up.
        if (!client)
            return false;
        client->waitServiceConnected(20); // its result means "timed out"
        if (client->isServiceConnected())
            return true;
    }
    return false;
}
