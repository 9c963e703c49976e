#pragma once

#include "CZELKRaidAPI.h"
#include "RuriRerSettings.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace halvdesk::test {

/**
 * One registered fake enclosure answering from its snapshot, behind a facade
 * installed as g_ZELKRaidAPI for the fixture's lifetime.
 */
class MaintenanceFixture
{
public:
    explicit MaintenanceFixture(const _CONTROLLER_INFO &info)
    {
        // The product's names and an empty settings file (RAID group numbers live there).
        QCoreApplication::setOrganizationName(RuriRerNames::organization());
        QCoreApplication::setApplicationName(RuriRerNames::application());
        RuriRerSettings::destroyInstance();
        QSettings(Qcommon::Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application()),
                  QSettings::IniFormat)
            .clear();
        const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
        enclosure = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE(info.controllerType), info.productId);
        enclosure->setSnapshot(info);
        enclosure->maintenance.answersFromSnapshot.store(true);
        family.setEnclosures({ enclosure });
        api = std::make_unique<CZELKRaidAPI>();
        api->initializeAllControllerInfo();
        api->setInitState(true);
        g_ZELKRaidAPI = api.get();
    }
    ~MaintenanceFixture()
    {
        enclosure->maintenance.gate.release();
        g_ZELKRaidAPI = nullptr;
    }

    QString deviceId() const { return enclosure->deviceId(); }
    /// Changes the enclosure and registers the new snapshot.
    template<typename Edit> void edit(Edit change)
    {
        enclosure->editSnapshot(change);
        api->initializeAllControllerInfo();
    }
    _CONTROLLER_INFO snapshot() const { return enclosure->snapshot(); }

    FakeBridgeFamily family;
    FakeEnclosurePtr enclosure;
    std::unique_ptr<CZELKRaidAPI> api;
};

/// The serial text of a fixed-width field.
inline QString serialText(const char *field, int width)
{
    return RuriRer::textOf(field, width);
}

} // namespace halvdesk::test
