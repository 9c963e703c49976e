// Gallery scenes of the firmware page, the downgrade warning, the download and update dialogs.
#include "Gallery.h"

#include "CheckBox.h"
#include "DisksFixture.h"
#include "DownloadAPP.h"
#include "FWInfoPage.h"
#include "FWUpdateRemind.h"
#include "MainWindowUpdateServices.h"
#include "UpdateDialog.h"
#include "UpdateServerProbe.h"
#include "device/SnapshotBuilder.h"

#include <QCheckBox>
#include <QVBoxLayout>

using namespace halvdesk::test;

namespace {

class GalleryProbe : public UpdateServerProbe
{
public:
    bool isReachable() override { return reachable; }
    bool reachable = true;
};

class GalleryUpdateHost : public MainWindowUpdateServices
{
public:
    _FW_UPDTAE_NOTIFICATION_CTX_ firmwareReleaseInfo() const override { return releases; }
    bool isFirmwareCheckRunning() const override { return checking; }
    bool deviceFWUpdated(const QString &) const override { return flashed; }
    _FW_UPDTAE_NOTIFICATION_CTX_ releases;
    bool checking = false;
    bool flashed = false;
};

void firmwarePage(const QString &name, const QString &installed, bool net, bool checking, bool flashed)
{
    DisksFixture fixture;
    GalleryProbe probe;
    probe.reachable = net;
    GalleryUpdateHost updates;
    updates.checking = checking;
    updates.flashed = flashed;
    const ReleaseProducts::Product *product = ReleaseProducts::byName(QStringLiteral("KV-518CT"));
    updates.releases.productFlags[product->flag] = 1;
    updates.releases.releases[product->block].latest.version = QStringLiteral("2.1.0");
    UpdateServerProbe::setInstance(&probe);
    MainWindowUpdateServices::setInstance(&updates);

    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(QStringLiteral("CT-1")).build();
    RuriRer::setText(info.firmwareVersion, sizeof info.firmwareVersion, installed);
    const QList<FakeEnclosurePtr> enclosures = fixture.registerSnapshots({ info });
    enclosures.first()->setFirmwareVersion(installed);

    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    host.setStyleSheet(QStringLiteral("QWidget#host {background-color: #262626;}"));
    host.resize(1000, 640);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new FWInfoPage(&host);
    layout->addWidget(page);
    host.show();
    page->slotDeviceChanged(info);
    Gallery::save(&host, name);

    MainWindowUpdateServices::setInstance(nullptr);
    UpdateServerProbe::setInstance(nullptr);
}

Gallery::Registrar firmwareNew("updates_firmware_new", [] {
    firmwarePage(QStringLiteral("updates_firmware_new"), QStringLiteral("2.0.3"), true, false, false);
});
Gallery::Registrar firmwareCurrent("updates_firmware_current", [] {
    firmwarePage(QStringLiteral("updates_firmware_current"), QStringLiteral("2.1.0"), true, false, false);
});
Gallery::Registrar firmwareOffline("updates_firmware_offline", [] {
    firmwarePage(QStringLiteral("updates_firmware_offline"), QStringLiteral("2.0.3"), false, false, false);
});
Gallery::Registrar firmwareChecking("updates_firmware_checking", [] {
    firmwarePage(QStringLiteral("updates_firmware_checking"), QStringLiteral("2.0.3"), true, true, false);
});
Gallery::Registrar firmwareRestart("updates_firmware_restart", [] {
    firmwarePage(QStringLiteral("updates_firmware_restart"), QStringLiteral("2.0.3"), true, false, true);
});

Gallery::Registrar downgrade("updates_downgrade_warning", [] {
    FWUpdateRemind warning;
    Gallery::save(&warning, QStringLiteral("updates_downgrade_warning"));
    warning.checkBox()->click();
    Gallery::save(&warning, QStringLiteral("updates_downgrade_warning_ticked"));
});

Gallery::Registrar download("updates_download", [] {
    DownloadAPP dialog(8);
    dialog.setProgress(42.5);
    Gallery::save(&dialog, QStringLiteral("updates_download_firmware"));
    DownloadAPP installer(0);
    Gallery::save(&installer, QStringLiteral("updates_download_installer"));
});

Gallery::Registrar updateDialogs("updates_dialogs", [] {
    const QString title = QStringLiteral("Zelk Halvenor 1.3.7.0913");
    UpdateDialog failed(UpdateDialog::CheckFailed);
    failed.setTitle(title);
    failed.setMessage(QObject::tr("Unable to check for update.")
                      + QStringLiteral(" <a href=\"https://www.zelk.invalid/support\" "
                                       "style=\"color:#68BDFF\">Zelk Support</a>"));
    Gallery::save(&failed, QStringLiteral("updates_dialog_failed"));
    UpdateDialog newer(UpdateDialog::NewVersion);
    newer.setTitle(title);
    newer.setMessage(QStringLiteral("A newer version (1.3.8.0100) of Zelk Halvenor is available."));
    Gallery::save(&newer, QStringLiteral("updates_dialog_newer"));
    UpdateDialog none(UpdateDialog::NoUpdate);
    none.setTitle(title);
    none.setMessage(QStringLiteral("No update available."));
    Gallery::save(&none, QStringLiteral("updates_dialog_none"));
});

} // namespace
