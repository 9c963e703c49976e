/*
 * Sets up fake bridge and controller families with a CZELKRaidAPI above them, and publishes that
 * object through g_ZELKRaidAPI while the fixture lives. A test makes enclosures with the static
 * helper, edits them, and then registers the list, which replaces the one before. As the global
 * holds a single pointer, two fixtures must not overlap.
 */
#pragma once

// A facade over fake enclosures for the dashboard's tests.

#include "CZELKRaidAPI.h"
#include "device/FakeDeviceManager.h"

#include <memory>

namespace halvdesk::test {

class DashboardFixture
{
public:
    DashboardFixture()
        : bridge(std::make_unique<FakeBridgeFamily>())
        , controller(std::make_unique<FakeControllerFamily>())
        , api(std::make_unique<CZELKRaidAPI>())
    {
        g_ZELKRaidAPI = api.get();
    }
    ~DashboardFixture()
    {
        // The global is cleared before the object goes, so code running during the teardown finds
        // null and not a half-destroyed facade.
        g_ZELKRaidAPI = nullptr;
        api.reset();
    }

    /// Registers @p enclosures as bridge enclosures (the facade orders them by id).
    void registerEnclosures(const QList<FakeEnclosurePtr> &enclosures)
    {
        bridge->setEnclosures(enclosures);
        api->initializeAllControllerInfo();
        api->setInitState(!enclosures.isEmpty());
    }

    static FakeEnclosurePtr enclosure(const QString &id, quint16 productId, int bays = 4,
                                      RURIRER_CONTROLLERTYPE type = RURIRER_CONTROLLERTYPE_BRIDGE)
    {
        auto fake = FakeEnclosurePtr::create(id, type, productId);
        fake->editSnapshot([&](_CONTROLLER_INFO &info) {
            info.bayCount = quint16(bays);
            info.capabilities = 0x107F;
            info.healthMask = 0x7;
            info.displayFlags = 0x3F;
        });
        return fake;
    }

    // Order matters: members are built from the top down, so both fake families exist before the
    // facade is constructed.
    std::unique_ptr<FakeBridgeFamily> bridge;
    std::unique_ptr<FakeControllerFamily> controller;
    std::unique_ptr<CZELKRaidAPI> api;
};

} // namespace halvdesk::test
