#pragma once

// A facade over fake enclosures for the option dialogs: one controller enclosure
// with audio alerts ("CT-1") and one bridge enclosure ("BR-1"), installed as
// g_ZELKRaidAPI, with a recording main window and a dialog answerer.

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "device/FakeDeviceManager.h"

#include <memory>

namespace optiontest {

using namespace halvdesk::test;

constexpr std::uint32_t kAudioAlert = 1u << 19;

struct OptionFixture
{
    OptionFixture()
    {
        controller
            = FakeEnclosurePtr::create(QStringLiteral("CT-1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0201);
        controller->editSnapshot([](_CONTROLLER_INFO &info) { info.capabilities |= kAudioAlert; });
        bridge = FakeEnclosurePtr::create(QStringLiteral("BR-1"), RURIRER_CONTROLLERTYPE_BRIDGE, 0x13);
        family.setEnclosures({ controller, bridge });
        api = std::make_unique<CZELKRaidAPI>();
        api->initializeAllControllerInfo();
        g_ZELKRaidAPI = api.get();
        host.deviceNames.insert(QStringLiteral("CT-1"), QStringLiteral("KV-516CT #1"));
    }
    ~OptionFixture()
    {
        controller->maintenance.gate.release();
        g_ZELKRaidAPI = nullptr;
    }

    /// Calls of @p enclosure whose text starts with @p name.
    static QStringList callsOf(const FakeEnclosurePtr &enclosure, const QString &name)
    {
        QStringList found;
        for (const QString &call : enclosure->calls()) {
            if (call.startsWith(name + QLatin1Char('(')))
                found << call;
        }
        return found;
    }

    FakeClock clock;
    FakeBridgeFamily family;
    FakeEnclosurePtr controller;
    FakeEnclosurePtr bridge;
    std::unique_ptr<CZELKRaidAPI> api;
    FakeWidgetHost host;
    DialogAnswerer answerer;
};

} // namespace optiontest
