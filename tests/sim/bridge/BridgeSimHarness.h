#pragma once

#include "BridgeSim.h"
#include "BridgeSimService.h"
#include "HostRoot.h"

#include <QTemporaryDir>

#include <memory>

/**
 * An emulator served in-process: BridgeSim in a temporary folder, the service on its
 * own thread, the application's pIPCHelper connected to it, and the host root set to
 * the emulator's tree. For tests and the benchmark; one at a time per process.
 */
class BridgeSimHarness
{
public:
    BridgeSimHarness();
    ~BridgeSimHarness();
    BridgeSimHarness(const BridgeSimHarness &) = delete;
    BridgeSimHarness &operator=(const BridgeSimHarness &) = delete;

    BridgeSim &sim() { return *m_sim; }
    /// Starts the service and connects pIPCHelper; false when it did not connect.
    bool start(int keepClosedDevicesMs = DefaultKeepClosedDevicesMs);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<BridgeSim> m_sim;
    std::unique_ptr<HostPlatform::ScopedHostRoot> m_root;
    std::unique_ptr<BridgeSimService> m_service;
};
