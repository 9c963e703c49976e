// Gallery scenes of the firmware page, the downgrade warning, the download and update dialogs.
#include "Gallery.h"

#include "CheckBox.h"
#include "DisksFixture.h"
#include "DownloadAPP.h"
#include "DownloadManager.h"
#include "FWInfoPage.h"
#include "FWUpdateRemind.h"
#include "FirmwareResult.h"
#include "MainWindowUpdateServices.h"
#include "ProgressDeviceAccess.h"
#include "ProgressMessage.h"
#include "RURIRerMessageBox.h"
#include "RuriRerDialog.h"
#include "RuriRerUtilsServices.h"
#include "UpdateDialog.h"
#include "UpdateServerProbe.h"
#include "device/SnapshotBuilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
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

/// The release check's result as the update server describes KV-518CT's latest firmware, 2.1.0.
_FW_UPDTAE_NOTIFICATION_CTX_ releasesFromTheServer()
{
    _FW_UPDTAE_NOTIFICATION_CTX_ releases;
    const ReleaseProducts::Product *product = ReleaseProducts::byName(QStringLiteral("KV-518CT"));
    releases.productFlags[product->flag] = 1;
    releases.releases[product->block].latest.version = QStringLiteral("2.1.0");
    releases.serverAnswer = _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered;
    releases.checked = true;
    return releases;
}

/// The firmware page of a KV-518CT running @p installed, on the window's background.
struct FirmwareScene
{
    explicit FirmwareScene(const QString &installed)
    {
        info = SnapshotBuilder::kv518ct(QStringLiteral("CT-1")).build();
        RuriRer::setText(info.firmwareVersion, sizeof info.firmwareVersion, installed);
        const QList<FakeEnclosurePtr> enclosures = fixture.registerSnapshots({ info });
        enclosures.first()->setFirmwareVersion(installed);
        MainWindowUpdateServices::setInstance(&updates);
        host.setObjectName(QStringLiteral("host"));
        host.setStyleSheet(QStringLiteral("QWidget#host {background-color: #262626;}"));
        host.resize(1000, 640);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new FWInfoPage(&host);
        layout->addWidget(page);
        host.show();
    }
    ~FirmwareScene()
    {
        MainWindowUpdateServices::setInstance(nullptr);
        UpdateServerProbe::setInstance(nullptr);
    }

    /// Saves the page, which tells one answer: no automatic install beside a server it cannot reach, no
    /// newer firmware without the version it means.
    void save(const QString &name)
    {
        Gallery::save(&host, name);
        Gallery::expect(name,
                        !(page->status() == FWSTATUS_NO_NETWORK && page->automaticButton()->isEnabled()),
                        QStringLiteral("the automatic install is offered beside a server out of reach"));
        Gallery::expect(name,
                        page->status() != FWSTATUS_NEW_FIRMWARE
                            || page->latestVersionLabel()->text() != QLatin1String("--"),
                        QStringLiteral("newer firmware without its version"));
    }

    DisksFixture fixture;
    GalleryUpdateHost updates;
    _CONTROLLER_INFO info {};
    QWidget host;
    FWInfoPage *page = nullptr;
};

void firmwarePage(const QString &name, const QString &installed, bool net, bool checking, bool flashed)
{
    GalleryProbe probe;
    probe.reachable = net;
    UpdateServerProbe::setInstance(&probe);
    FirmwareScene scene(installed);
    scene.updates.checking = checking;
    scene.updates.flashed = flashed;
    scene.updates.releases = releasesFromTheServer();
    scene.page->slotDeviceChanged(scene.info);
    scene.save(name);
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

// An enclosure whose version field was erased: its version cannot be read, and the latest release is
// offered all the same.
Gallery::Registrar firmwareUnreadable("updates_firmware_unreadable", [] {
    firmwarePage(QStringLiteral("updates_firmware_unreadable"), QString(), true, false, false);
});

/// The firmware page over releases that are no check's answer: the server's copy of an earlier day, as
/// @p serverAnswer left it.
void uncheckedFirmwarePage(const QString &name, unsigned char serverAnswer, FWSTATUS expected,
                           const QString &failure)
{
    GalleryProbe probe;
    UpdateServerProbe::setInstance(&probe);
    FirmwareScene scene(QStringLiteral("2.1.0"));
    scene.updates.releases = releasesFromTheServer();
    scene.updates.releases.serverAnswer = serverAnswer;
    scene.updates.releases.checked = false;
    scene.page->slotDeviceChanged(scene.info);
    scene.save(name);
    Gallery::expect(name, scene.page->status() == expected && scene.page->checkAgainButton()->isVisible(),
                    failure);
}

// The check at start read no description (the server was down); the server answers the probe again
// by now, and the copy kept from an earlier day lists nothing newer: the latest version could not be
// checked, and the page offers the check again.
Gallery::Registrar firmwareNotChecked("updates_firmware_not_checked", [] {
    uncheckedFirmwarePage(QStringLiteral("updates_firmware_not_checked"),
                          _FW_UPDTAE_NOTIFICATION_CTX_::ServerUnreachable, FWSTATUS_NOT_CHECKED,
                          QStringLiteral("an unanswered check is said to be up to date"));
});

// Automatic checks are off and no check was made: the page says the latest version was not checked, and
// offers the check now.
Gallery::Registrar firmwareNotTried("updates_firmware_not_tried", [] {
    uncheckedFirmwarePage(
        QStringLiteral("updates_firmware_not_tried"), _FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked,
        FWSTATUS_NOT_TRIED,
        QStringLiteral("a check never made is said to have failed, or the installed version the latest"));
});

// The server was out of reach when the page last looked; then the user's refresh reads its description.
// The page tells that check's answer: the newer release, offered.
Gallery::Registrar firmwareServerBack("updates_firmware_server_back", [] {
    UpdateServerProbe probe;
    UpdateServerProbe::setInstance(&probe);
    FirmwareScene scene(QStringLiteral("2.0.3"));
    _FW_UPDTAE_NOTIFICATION_CTX_ unreachable;
    unreachable.serverAnswer = _FW_UPDTAE_NOTIFICATION_CTX_::ServerUnreachable;
    probe.takeCheckAnswer(unreachable.serverAnswer);
    scene.page->slotDeviceChanged(scene.info);
    // The refresh: the check runs, its result comes, the check ends.
    scene.updates.checking = true;
    scene.page->slotDuringGetFWInfo();
    scene.updates.releases = releasesFromTheServer();
    probe.takeCheckAnswer(scene.updates.releases.serverAnswer);
    scene.updates.checking = false;
    scene.page->slotDuringGetFWInfo();
    const QString name = QStringLiteral("updates_firmware_server_back");
    scene.save(name);
    Gallery::expect(
        name, scene.page->status() == FWSTATUS_NEW_FIRMWARE && scene.page->automaticButton()->isEnabled(),
        QStringLiteral("the server that just answered is said to be out of reach"));
});

// The enclosure was unplugged while its firmware was being written; once back, its page says that the update
// did not finish and offers it again.
Gallery::Registrar firmwareUnfinished("updates_firmware_unfinished", [] {
    GalleryProbe probe;
    UpdateServerProbe::setInstance(&probe);
    FirmwareScene scene(QStringLiteral("2.0.3"));
    scene.updates.releases = releasesFromTheServer();
    scene.page->slotDeviceChanged(scene.info);
    scene.page->slotUpdateFinish(FirmwareResult::EnclosureLeft);
    scene.page->slotDeviceChanged(scene.info);
    const QString name = QStringLiteral("updates_firmware_unfinished");
    scene.save(name);
    Gallery::expect(
        name, scene.page->status() == FWSTATUS_UPDATE_UNFINISHED && scene.page->updateButton()->isEnabled(),
        QStringLiteral("the unfinished update is not said, or not offered again"));
});

// The progress of a flash whose enclosure was unplugged at 37 %: the dial stands and says so.
Gallery::Registrar firmwareProgressLeft("updates_firmware_progress_left", [] {
    struct Unplugged : ProgressDeviceAccess
    {
        bool isDeviceExisted(const QString &) override { return true; }
        int deviceIndex(const QString &) override { return -1; }
        int validRaidCount(const QString &) override { return 0; }
        int controllerType(const QString &) override { return RURIRER_CONTROLLERTYPE_BRIDGE; }
        int progressPercentage(const QString &) override { return 37; }
        void setProgressPercentage(const QString &, int) override { }
        QString firmwareVersion(const QString &) override { return QString(); }
        bool awaitedUnreachable(const QString &) override { return false; }
        bool leftHost(const QString &) override { return true; }
    } enclosure;
    ProgressMessage dialog(&enclosure);
    // Frameless, it shows no title; the look's checks name the picture by one.
    dialog.setWindowTitle(QCoreApplication::translate("ProgressMessage", "Firmware Update"));
    dialog.showProgressMessage(0, QStringLiteral("KV-73 #1"));
    dialog.show();
    // The dialog looks twice a second: its title changes once it has looked.
    const QString updating = dialog.titleLabel()->text();
    QDeadlineTimer deadline(60000);
    while (dialog.titleLabel()->text() == updating && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString name = QStringLiteral("updates_firmware_progress_left");
    Gallery::save(&dialog, name);
    Gallery::expect(name, dialog.titleLabel()->text() != updating,
                    QStringLiteral("the departure is not said"));
});

// A flash the program's exit waits for: the update's own window says that the program closes once it is over,
// then shows its outcome (a controller enclosure's new firmware, a bridge enclosure's restart to come).
Gallery::Registrar firmwareProgressAtExit("updates_firmware_progress_exit", [] {
    struct Flashing : ProgressDeviceAccess
    {
        explicit Flashing(int type)
            : type(type)
        {
        }
        bool isDeviceExisted(const QString &) override { return true; }
        int deviceIndex(const QString &) override { return -1; }
        int validRaidCount(const QString &) override { return 0; }
        int controllerType(const QString &) override { return type; }
        int progressPercentage(const QString &) override { return 37; }
        void setProgressPercentage(const QString &, int) override { }
        QString firmwareVersion(const QString &) override { return QStringLiteral("5.2.0.2402"); }
        bool awaitedUnreachable(const QString &) override { return false; }
        bool leftHost(const QString &) override { return false; }
        int type;
    };
    const struct
    {
        const char *name;
        int type;
        const char *enclosure;
    } shots[] = { { "controller", RURIRER_CONTROLLERTYPE_CONTROLLER, "KV-518CT-Office #1" },
                  { "bridge", RURIRER_CONTROLLERTYPE_BRIDGE, "KV-73 #1" } };
    for (const auto &shot : shots) {
        Flashing enclosure(shot.type);
        ProgressMessage dialog(&enclosure);
        dialog.setWindowTitle(QCoreApplication::translate("ProgressMessage", "Firmware Update"));
        dialog.showProgressMessage(0, QLatin1String(shot.enclosure));
        dialog.endsTheProgram(RuriRerDialog::exitAfterFlashText());
        dialog.show();
        const QString waiting
            = QStringLiteral("updates_firmware_progress_exit_%1").arg(QLatin1String(shot.name));
        Gallery::save(&dialog, waiting);
        Gallery::expect(waiting, dialog.warningLabel()->text() == RuriRerDialog::exitAfterFlashText(),
                        QStringLiteral("the exit's note is not under the title"));
        dialog.slotCloseProgressMessage(true, 0);
        const QString told = waiting + QStringLiteral("_told");
        Gallery::save(&dialog, told);
        Gallery::expect(told, dialog.isVisible() && !dialog.warningLabel()->isVisible(),
                        QStringLiteral("the outcome is not told in the dialog"));
    }
});

// The boxes that end a controller enclosure's firmware update: the success, and what is known once an
// enclosure whose answer was lost answers again (or does not), as the progress dialog shows them.
Gallery::Registrar firmwareOutcomes("updates_firmware_outcomes", [] {
    const QString enclosure = QStringLiteral("KV-518CT-Office #1");
    const QString version = QStringLiteral("5.2.0.2402");
    const struct
    {
        const char *name;
        int code;
    } boxes[] = {
        { "updated", 0 },
        { "updated_once_back", FirmwareResult::InstalledOnceBack },
        { "not_installed", FirmwareResult::NotInstalled },
        { "not_seen_again", FirmwareResult::NotSeenAgain },
        { "sign_in_refused", FirmwareResult::SignInRefused },
        { "enclosure_left", FirmwareResult::EnclosureLeft },
    };
    for (const auto &box : boxes) {
        const bool installed = FirmwareResult::installed(box.code);
        RURIRerMessageBox shown(QCoreApplication::translate("ProgressMessage", "Firmware Update"),
                                installed ? ProgressMessage::firmwareSuccessText(box.code, enclosure, version)
                                          : ProgressMessage::firmwareFailureText(box.code, enclosure),
                                QMessageBox::Ok,
                                installed ? QMessageBox::Information
                                          : ProgressMessage::firmwareFailureIcon(box.code));
        Gallery::save(&shown, QStringLiteral("updates_firmware_box_%1").arg(QLatin1String(box.name)));
    }
});

// A bridge enclosure whose chip this user may not reach: the node is the group's, or its owner's alone.
Gallery::Registrar chipNotAllowed("updates_firmware_chip_not_allowed", [] {
    struct Host : RuriRerUtilsServices
    {
        BridgeChipAccess access;
        BridgeChipAccess bridgeChipAccess() const override { return access; }
    } host;
    RuriRerUtilsServices::setInstance(&host);
    for (const QString &group : { QStringLiteral("disk"), QString() }) {
        host.access = { BridgeChipAccess::NotAllowed, QStringLiteral("/dev/sg1"), QStringLiteral("root"),
                        group, QStringLiteral("alice") };
        const int code = FirmwareResult::ChipNotAllowed;
        RURIRerMessageBox shown(QCoreApplication::translate("ProgressMessage", "Firmware Update"),
                                ProgressMessage::firmwareFailureText(code, QStringLiteral("KV-73 #1")),
                                QMessageBox::Ok, ProgressMessage::firmwareFailureIcon(code));
        Gallery::save(&shown,
                      QStringLiteral("updates_firmware_box_chip_%1")
                          .arg(group.isEmpty() ? QStringLiteral("owner") : QStringLiteral("group")));
    }
    RuriRerUtilsServices::setInstance(nullptr);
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
    // A newer version with no installer for this system: told, nothing to download.
    UpdateDialog noInstaller(UpdateDialog::NoUpdate);
    noInstaller.setTitle(title);
    noInstaller.setMessage(
        QCoreApplication::translate("RuriRerDialog", "A newer version (%1.%2) of %3 is available.")
            .arg(QStringLiteral("1.3.8"), QStringLiteral("0100"), QStringLiteral("Zelk Halvenor"))
        + QStringLiteral("<br>")
        + QCoreApplication::translate("RuriRerDialog",
                                      "No installer for this system is offered with this version."));
    Gallery::save(&noInstaller, QStringLiteral("updates_dialog_no_installer"));
    RURIRerMessageBox failedDownload(QString(),
                                     QObject::tr("Failed to download file.") + QStringLiteral("\n")
                                         + DownloadManager::tr("The download stalled."),
                                     QMessageBox::Close, QMessageBox::Critical);
    Gallery::save(&failedDownload, QStringLiteral("updates_download_failed"));
    // A download refused past its bound: no size given anywhere, or more than the server announced.
    RURIRerMessageBox tooLarge(QString(),
                               QObject::tr("Failed to download file.") + QStringLiteral("\n")
                                   + DownloadManager::tooLargeText(DownloadManager::kCeilingBytes),
                               QMessageBox::Close, QMessageBox::Critical);
    Gallery::save(&tooLarge, QStringLiteral("updates_download_too_large"));
    // The firmware package's download failed: told as such, with its own reason.
    RURIRerMessageBox firmwareTooLong(QCoreApplication::translate("FWInfoPage", "Firmware Update"),
                                      DownloadAPP::failureText(DownloadManager::tr(
                                          "The download was stopped and its partial file removed: the "
                                          "server sent more than the length it announced.")),
                                      QMessageBox::Ok, QMessageBox::Critical);
    Gallery::save(&firmwareTooLong, QStringLiteral("updates_firmware_download_too_long"));
    RURIRerMessageBox compressed(
        QString(),
        DownloadAPP::failureText(
            DownloadManager::tr("The server sent the file in an encoding that was not asked for (%1).")
                .arg(QStringLiteral("gzip"))),
        QMessageBox::Close, QMessageBox::Critical);
    Gallery::save(&compressed, QStringLiteral("updates_download_compressed"));
});

} // namespace
