#pragma once

// The RAID groups page and its dialogs over fake enclosures in the real facade, with a
// recording main window, widget host and maintenance dialogs. Shared by the RAID tests
// and the page gallery.

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "FakeWidgetHost.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "device/FakeDeviceManager.h"
#include "device/FakePageHost.h"
#include "device/SnapshotBuilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace halvdesk::test {

class RaidPageFixture
{
public:
    RaidPageFixture()
        : bridge(std::make_unique<FakeBridgeFamily>())
        , api(std::make_unique<CZELKRaidAPI>())
    {
        // The settings object stores under the application's names, as main sets them.
        QCoreApplication::setOrganizationName(RuriRerNames::organization());
        QCoreApplication::setApplicationName(RuriRerNames::application());
        g_ZELKRaidAPI = api.get();
        api->setHostVolumeLookup(&volumes);
    }
    ~RaidPageFixture()
    {
        g_ZELKRaidAPI = nullptr;
        api.reset();
    }

    /// Registers one fake enclosure per snapshot (answers come from the snapshots) and
    /// makes the page host's device table the same list.
    QList<FakeEnclosurePtr> registerSnapshots(const QList<_CONTROLLER_INFO> &snapshots, int current = 0)
    {
        QList<FakeEnclosurePtr> enclosures;
        for (const _CONTROLLER_INFO &info : snapshots) {
            const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
            auto fake = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE(info.controllerType),
                                                 std::uint16_t(info.productId));
            fake->setSnapshot(info);
            fake->maintenance.answersFromSnapshot = true;
            fake->maintenance.setSupportedTypes({ RURIRER_RAIDTYPE_RAID0, RURIRER_RAIDTYPE_RAID1,
                                                  RURIRER_RAIDTYPE_JBOD, RURIRER_RAIDTYPE_RAID5,
                                                  RURIRER_RAIDTYPE_RAID6, RURIRER_RAIDTYPE_RAID10,
                                                  RURIRER_RAIDTYPE_SINGLE });
            if (info.capabilities & 1u)
                fake->raidMode = RAID_MODE_SOFTWARE;
            fake->options.setCustomName(RuriRerUtils::getInstance()->getProductName(info.productId));
            fake->setFirmwareVersion(RuriRer::textOf(info.firmwareVersion, sizeof info.firmwareVersion));
            // A formatted group shows one host volume named after it.
            for (const _RAID_PORT &raid : info.raidPorts) {
                if (raid.valid == 1 && raid.hostDiskState == 1 && raid.hostDiskNumber >= 0) {
                    const QString name = RuriRer::textOf(raid.name, sizeof raid.name);
                    volumes.setVolumes(raid.hostDiskNumber,
                                       { { QStringLiteral("disk%1s1").arg(raid.hostDiskNumber), name,
                                           QStringLiteral("/media/user/") + name, QStringLiteral("ext4") } });
                }
            }
            if (RuriRer::isControllerEnclosureProduct(info.productId))
                fake->maintenance.setPlanner(controllerPlanner(info));
            enclosures << fake;
        }
        bridge->setEnclosures(enclosures);
        api->initializeAllControllerInfo();
        api->setInitState(!enclosures.isEmpty());
        host.setDevices(snapshots, current);
        return enclosures;
    }

    /// A controller-like planner over the snapshot's capacities: the usable capacity, the
    /// capacity left and the percentage limit, with the reservation from the new percentage.
    static FakeMaintenanceState::Planner controllerPlanner(const _CONTROLLER_INFO &info)
    {
        return [info](const QList<int> &, const QList<int> &ports, _RAID_VOLUME &volume,
                      RURIRER_DISK_CALLBACK diskCallback, void *context) {
            std::uint32_t smallest = 0;
            for (int port : ports) {
                const std::uint32_t c = info.sataPorts[port & 7].capacity;
                smallest = smallest == 0 ? c : std::min(smallest, c);
            }
            const std::uint32_t data
                = SnapshotBuilder::groupCapacity(RURIRER_RAIDTYPE(volume.raidType), ports.size(), smallest);
            volume.capacity = ports.isEmpty() ? 0 : data;
            volume.capacityLeft = volume.capacity;
            volume.diskCount = uchar(ports.size());
            for (int i = 0; i < ports.size() && i < 8; ++i)
                volume.ports[i] = uchar(ports.at(i));
            volume.overProvisioningMax = RuriRer::overProvisioningLimit(volume.capacity);
            volume.reserved = volume.capacity / 10;
            for (int port : ports) {
                if (diskCallback)
                    diskCallback(context, port, info.sataPorts[port & 7].capacity - smallest,
                                 info.sataPorts[port & 7].capacity);
            }
        };
    }

    /// The registry's copy of a registered enclosure.
    _CONTROLLER_INFO record(const QString &id) const
    {
        _CONTROLLER_INFO info {};
        api->getControllerInfo(id, info);
        return info;
    }

    /// An answer that clicks @p button of a message box (Yes, No, Ok) and records its texts.
    static DialogAnswerer::Answer clickBox(QMessageBox::StandardButton button, QStringList *texts = nullptr,
                                           bool tick = false)
    {
        return [button, texts, tick](QDialog *dialog) {
            auto *box = qobject_cast<MessageBoxBase *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            if (texts) {
                for (QLabel *label : { box->titleLabel, box->textLabel, box->linkLabel })
                    *texts << (label ? label->text() : QString());
            }
            if (tick) {
                for (QCheckBox *check : box->findChildren<QCheckBox *>())
                    check->click();
            }
            Qcommon::PushButton *target = button == QMessageBox::Yes ? box->yesButton
                : button == QMessageBox::No                          ? box->noButton
                                                                     : box->okButton;
            if (auto *remind = qobject_cast<RURIRerRemindMessageBox *>(dialog);
                remind && !target->isVisible() && remind->customOkButton && button == QMessageBox::Ok)
                target = remind->customOkButton;
            target->click();
            return box->result();
        };
    }

    std::unique_ptr<FakeBridgeFamily> bridge;
    std::unique_ptr<CZELKRaidAPI> api;
    FakeHostVolumes volumes;
    FakePageHost host;
    FakeWidgetHost widgets;
};

} // namespace halvdesk::test
