#pragma once

// Header only: for tests that link the enclosure emulator (hd_sim_enclosure)
// besides hd_test_app_support.

#include "CTManagerTables.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "DeviceFamilies.h"
#include "EnclosureSim.h"

#include <QMap>
#include <QString>

#include <memory>

namespace halvdesk::test {

/// What discovery reports of an emulated enclosure on loopback at @p port.
inline QMap<QString, CTDEVICEINFO> discoveredOnLoopback(quint16 port, bool initialised = true)
{
    CTDEVICEINFO device;
    device.port = port;
    device.initialised = initialised;
    device.interfaceName = QStringLiteral("ct0");
    device.enclosureMac = QStringLiteral("02-5A-4C-4B-00-01");
    device.hostInterfaceMac = QStringLiteral("02:5a:4c:4b:00:02");
    return { { QStringLiteral("127.0.0.1"), device } };
}

/**
 * The application's way to an emulated controller enclosure: the emulator on its
 * own thread, the controller back end installed over empty tables, and a facade
 * set as g_ZELKRaidAPI until the fixture goes. Arrange the emulator, then
 * discover() registers the enclosure.
 */
class EmulatedEnclosure
{
public:
    explicit EmulatedEnclosure(const EnclosureSimulation::SimConfig &config
                               = EnclosureSimulation::SimConfig())
        : server(config)
        , api(std::make_unique<CZELKRaidAPI>())
    {
        ControllerBackend::install(ControllerBackend::Options());
        CTManagerTables::instance().reset();
        g_ZELKRaidAPI = api.get();
    }
    ~EmulatedEnclosure()
    {
        if (g_ZELKRaidAPI == api.get())
            g_ZELKRaidAPI = nullptr;
        api.reset();
        DeviceFamilies::setController(nullptr);
    }
    EmulatedEnclosure(const EmulatedEnclosure &) = delete;
    EmulatedEnclosure &operator=(const EmulatedEnclosure &) = delete;

    EnclosureSimulation::EnclosureSim *sim() const { return server.sim(); }
    /// Hands the facade the enclosure as discovery finds it; the number of enclosures registered.
    int discover(bool initialised = true)
    {
        api->updateCTDevIPPortInfo(discoveredOnLoopback(server.port(), initialised));
        return api->initializeAllControllerInfo();
    }

    EnclosureSimulation::EnclosureSimThread server;
    std::unique_ptr<CZELKRaidAPI> api;
};

} // namespace halvdesk::test
