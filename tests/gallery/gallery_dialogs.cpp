// Gallery scenes of app/dialogs: every dialog in its main states, against fake enclosures.

#include "About.h"
#include "ApplyHelper.h"
#include "BridgeChipAccess.h"
#include "BuzzerSetting.h"
#include "CheckBox.h"
#include "DeviceNaming.h"
#include "FWSwitch.h"
#include "FanSetting.h"
#include "Gallery.h"
#include "LicenseInfo.h"
#include "LocateNAS.h"
#include "NoDevicePage.h"
#include "OptionFixture.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QuickStartWizard.h"
#include "RURIRerMessageBox.h"
#include "SettingsDialog.h"
#include "Splash.h"
#include "TempAlertSetting.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <utility>

using namespace optiontest;

namespace {

// Opens one dialog after another, brings it into a state through its own setters and buttons, and
// takes a picture of that state. save() raises the widget first, so that it lies above others
// still open, and puts dialogs_ before the name. saveScreen() serves open menus and lists, which
// are windows of their own and would be missing from a grab of the dialog. dialogs() does its work
// in one run over a shared fixture and main window, while bridgeChipsOutOfReach() needs neither.
void save(QWidget *widget, const QString &name)
{
    widget->raise();
    Gallery::save(widget, QStringLiteral("dialogs_") + name);
}

/// Grabs the whole screen (for open menus and pop-up lists).
void saveScreen(const QString &name)
{
    // Lets the list or menu just opened paint itself before the screen is read.
    QApplication::processEvents();
    Gallery::savePixmap(QApplication::primaryScreen()->grabWindow(0), QStringLiteral("dialogs_") + name);
}

// The inner blocks limit the life of the dialogs: those of one block are destroyed before the next
// block starts, so they cannot show in a later screen grab. Within a block a dialog is carried
// from state to state, so the order of the steps decides what each picture shows.
void dialogs()
{
    OptionFixture f;
    QWidget main;
    main.setAutoFillBackground(true);
    QPalette palette = main.palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#1A1A1A")));
    main.setPalette(palette);
    main.setGeometry(100, 60, 1200, 800);
    f.host.widget = &main;
    f.host.languages = { { QStringLiteral("Deutsch"), QStringLiteral("de_de") },
                         { QStringLiteral("English"), QStringLiteral("en_us") },
                         { QStringLiteral("日本語"), QStringLiteral("ja_jp") } };
    f.host.currentLanguage = QStringLiteral("English");

    {
        DeviceNaming dialog(QStringLiteral("CT-1"));
        save(&dialog, QStringLiteral("naming_fresh"));
        dialog.nameField()->setText(QStringLiteral("Office-NAS-01"));
        save(&dialog, QStringLiteral("naming_valid"));
        dialog.nameField()->setText(QStringLiteral("Office NAS_é"));
        save(&dialog, QStringLiteral("naming_invalid"));
    }
    {
        TempAlertSetting dialog(QStringLiteral("CT-1"));
        save(&dialog, QStringLiteral("temperature_fresh"));
        dialog.field()->setText(QStringLiteral("60"));
        save(&dialog, QStringLiteral("temperature_valid"));
        dialog.field()->setText(QStringLiteral("72"));
        save(&dialog, QStringLiteral("temperature_invalid"));
    }
    {
        BuzzerSetting dialog(QStringLiteral("CT-1"));
        save(&dialog, QStringLiteral("buzzer_fresh"));
        dialog.offChoice()->click();
        save(&dialog, QStringLiteral("buzzer_off_chosen"));
    }
    {
        FanSetting dialog(QStringLiteral("CT-1"), RURIRER_FAN_MODE_MEDIUM);
        save(&dialog, QStringLiteral("fan_fresh"));
        // Row 3 has to be the low mode for the picture name to hold; the dialog was opened with
        // the medium one.
        dialog.modeList()->setCurrentIndex(3);
        save(&dialog, QStringLiteral("fan_low_chosen"));
        dialog.modeList()->showPopup();
        saveScreen(QStringLiteral("fan_list_open"));
        dialog.modeList()->hidePopup();
    }
    {
        LocateNAS dialog(QStringLiteral("BR-1"), QStringLiteral("KV-73 #1"), 0x13);
        save(&dialog, QStringLiteral("locate"));
        dialog.reject();
    }
    {
        ApplyWaitingDialog waiting;
        waiting.resize(300, 70);
        save(&waiting, QStringLiteral("apply_waiting"));
        waiting.setNote(ProgressMessage::awaitedText(QStringLiteral("KV-518CT-Office #1")));
        save(&waiting, QStringLiteral("apply_waiting_unreachable"));
        waiting.release();
    }
    {
        // A child widget is not visible until its parent is, and the menus below are placed by
        // where the page lies on the screen.
        main.show();
        NoDevicePage page(&main);
        page.setGeometry(0, 0, 1073, 601); // as in the window at its first size
        save(&page, QStringLiteral("no_device"));
        // In the window at its smallest.
        page.setGeometry(0, 0, 848, 347);
        save(&page, QStringLiteral("no_device_smallest"));
        page.setGeometry(0, 0, 1073, 601);
        // Each way the disk-access service can keep USB enclosures away.
        using Problem = NoDevicePage::ServiceProblem;
        const QStringList groups { QStringLiteral("disk") };
        // The list needs one common type, and std::pair deduces const char * for names of
        // differing length. The same page goes through the problems in turn, so each call has to
        // replace the one before.
        for (const auto &[problem, name] : { std::pair { Problem::Stopped, "no_device_service_stopped" },
                                             { Problem::NoSocket, "no_device_service_no_socket" },
                                             { Problem::NotAllowed, "no_device_service_not_allowed" },
                                             { Problem::InUse, "no_device_service_in_use" },
                                             { Problem::Arriving, "no_device_service_arriving" } }) {
            page.setServiceProblem(problem, QStringLiteral("/run/halvdesk/qipc-1000.key"), groups);
            save(&page, QLatin1String(name));
        }
        // Cleared first, so that the next picture shows the controller notice without a service
        // problem.
        page.setServiceProblem(Problem::None);
        page.setControllerEnclosureGone(true);
        save(&page, QStringLiteral("no_device_controller_gone"));
        page.setControllerEnclosureGone(false);
        // Fixed answers, set before reload is clicked, so the picture does not depend on a real
        // poller.
        page.setPollerFlags([] { return true; }, [] { return false; });
        page.reloadButton()->click();
        save(&page, QStringLiteral("no_device_reload_disabled"));
        page.moreMenu()->popup(page.mapToGlobal(QPoint(1000, 45)));
        QApplication::processEvents();
        // The language menu opens 170 px to the left while the first menu is still up, so one grab
        // holds both. With main at (100, 60) and the page in its corner, (1000, 45) becomes (1100,
        // 105) on the screen and (830, 120) becomes (930, 180).
        QMenu *language = page.languageMenu();
        language->popup(page.mapToGlobal(QPoint(1000 - 170, 120)));
        saveScreen(QStringLiteral("no_device_menus"));
        language->hide();
        page.moreMenu()->hide();
    }
    {
        Settings firstRun(false);
        save(&firstRun, QStringLiteral("settings_first_run"));
        Settings normal(true);
        save(&normal, QStringLiteral("settings_normal"));
    }
    {
        FWSwitch help(0x14);
        save(&help, QStringLiteral("mode_switch_kv73r"));
        help.modelList()->showPopup();
        saveScreen(QStringLiteral("mode_switch_list_open"));
        help.modelList()->hidePopup();
        FWSwitch none(0x201);
        save(&none, QStringLiteral("mode_switch_none"));
    }
    {
        QuickStartWizard wizard(false);
        // The picture comes before the press, so picture 1 shows the wizard as it opens, and the
        // last press follows the last picture.
        for (int page = 1; page <= QuickStartWizard::kPages; ++page) {
            save(&wizard, QStringLiteral("quick_start_%1").arg(page));
            wizard.nextButton()->click();
        }
    }
    {
        Splash splash;
        save(&splash, QStringLiteral("splash"));
    }
    {
        About about;
        save(&about, QStringLiteral("about"));
    }
    {
        // With a path that does not exist, the picture does not vary with the files on the
        // machine.
        LicenseInfo notices(QStringLiteral("Open Source & Third Party Software"),
                            QStringLiteral(":/images/halvdesk.ico"), QStringLiteral("/nonexistent"));
        save(&notices, QStringLiteral("notices"));
    }
}

/// The box the window shows once bridge enclosures are found whose chips are out of this user's reach.
void bridgeChipsOutOfReach()
{
    // The two NotAllowed rows differ only in the group, disk or empty, so their pictures show how
    // startUpText() words a device with a group and one without.
    const struct
    {
        BridgeChipAccess::Cause cause;
        const char *group;
        const char *scene;
    } boxes[] = { { BridgeChipAccess::NoDriver, "", "bridge_chips_no_driver" },
                  { BridgeChipAccess::NotAllowed, "disk", "bridge_chips_not_in_group" },
                  { BridgeChipAccess::NotAllowed, "", "bridge_chips_owner_only" } };
    for (const auto &box : boxes) {
        const BridgeChipAccess access { box.cause, QStringLiteral("/dev/sg1"), QStringLiteral("root"),
                                        QLatin1String(box.group), QStringLiteral("alice") };
        RURIRerMessageBox shown(QString(), access.startUpText(), QMessageBox::Ok, QMessageBox::Warning);
        save(&shown, QLatin1String(box.scene));
    }
}

} // namespace

const Gallery::Registrar kDialogs("dialogs", dialogs);
const Gallery::Registrar kBridgeChips("dialogs_bridge_chips", bridgeChipsOutOfReach);
