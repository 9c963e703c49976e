/*
 * Holds the objects a window test works with and the order they need: setUp() comes first because
 * addEnclosure() uses the bridge it makes, then makeWindow(), and tearDown() at the end.
 */
#pragma once

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "RuriRerDialog.h"
#include "device/FakeDeviceManager.h"

#include <memory>

/// The shell tests' world: fake bridge enclosures behind a facade, dialogs answered, and the
/// window built as main builds it, without host detection and discovery.
struct ShellFixture
{
    std::unique_ptr<halvdesk::test::FakeBridgeFamily> bridge;
    std::unique_ptr<halvdesk::test::DialogAnswerer> answerer;
    std::unique_ptr<RuriRerDialog> window;
    QList<halvdesk::test::FakeEnclosurePtr> enclosures;

    void setUp()
    {
        bridge = std::make_unique<halvdesk::test::FakeBridgeFamily>();
        answerer = std::make_unique<halvdesk::test::DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
    }
    void tearDown()
    {
        // The window goes first, while the facade and the bridge are still there; the facade
        // follows before the bridge.
        window.reset();
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        enclosures.clear();
        bridge.reset();
        answerer.reset();
    }
    halvdesk::test::FakeEnclosurePtr addEnclosure(const QString &id, RURIRER_CONTROLLERTYPE type,
                                                  std::uint16_t productId)
    {
        auto enclosure = halvdesk::test::FakeEnclosurePtr::create(id, type, productId);
        enclosures << enclosure;
        // The bridge is given the whole list each time, so a second call passes both enclosures
        // and not just the new one.
        bridge->setEnclosures(enclosures);
        return enclosure;
    }
    RuriRerDialog *makeWindow()
    {
        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        window = std::make_unique<RuriRerDialog>(nullptr, options);
        return window.get();
    }
};
