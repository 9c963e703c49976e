// Gallery scenes of the dashboard: enclosure pictures and slot families, icons, overview
// blocks, the three pop-ups, the initialisation page and the main page with its menus.
#include "Gallery.h"

#include "DashboardFixture.h"
#include "EnclosurePicture.h"
#include "FakeMainPageHost.h"
#include "InitInfoPage.h"
#include "KavoToolTip.h"
#include "KavoToolTip2.h"
#include "KavoToolTip3.h"
#include "MainPage.h"
#include "OverviewBlock.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "SetUpOutcome.h"
#include "device/FakePageHost.h"
#include "device/SnapshotBuilder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>

using namespace halvdesk::test;

namespace {

// Draws parts of the dashboard from fixed sample data and hands each finished widget to save(),
// which puts dashboard_ before the picture name. A scene builds its widgets as locals, so they go
// when it returns and no widget passes from one scene to the next. Scenes that show enclosures
// keep a DashboardFixture of their own and register the fake enclosures with it before making the
// widget that shows them. The Registrar constants at the end bind the scenes to their names while
// static objects are set up.
void save(QWidget *widget, const QString &name)
{
    Gallery::save(widget, QStringLiteral("dashboard_") + name);
}

// One row per picture family, one column per look: 0 empty, 1 normal, 2 normal hovered, 3 warning,
// 4 warning hovered, 5 error, 6 error hovered. familyOf() returns the row and pictures() picks the
// column, so the order of both is fixed. The entries are resource names without path and
// extension. They follow no single pattern, so they cannot be built from a prefix and a suffix:
// the error look of row 2 is plain disk_e.
const char *const kFamilies[][7] = {
    { "ic_left_no_disk_n", "ic_left_disk_n", "ic_left_disk_n_h", "ic_left_disk_w", "ic_left_disk_w_h",
      "ic_left_disk_e", "ic_left_disk_e_h" },
    { "kv905rt_kv73r_no", "kv905rt_kv73r_n", "kv905rt_kv73r_n_h", "kv905rt_kv73r_w", "kv905rt_kv73r_w_h",
      "kv905rt_kv73r_e", "kv905rt_kv73r_e_h" },
    { "ic_left_pxa_v_disk_nodisk", "ic_left_pxa_v_disk_n", "ic_left_pxa_v_disk_n_h", "ic_left_pxa_v_disk_w",
      "ic_left_pxa_v_disk_w_h", "disk_e", "ic_left_pxa_v_disk_e_h" },
    { "ic_left_pxa_h_right_nodisk", "ic_left_pxa_h_right_n", "ic_left_pxa_h_right_n_h",
      "ic_left_pxa_h_right_w", "ic_left_pxa_h_right_w_h", "ic_left_pxa_h_right_e",
      "ic_left_pxa_h_right_e_h" },
    { "ic_left_pxa_h_left_nodisk", "ic_left_pxa_h_left_n", "ic_left_pxa_h_left_n_h", "ic_left_pxa_h_left_w",
      "ic_left_pxa_h_left_w_h", "ic_left_pxa_h_left_e", "ic_left_pxa_h_left_e_h" },
    { "ic_left_KL-E600S_no", "ic_left_KL-E600S_n", "ic_left_KL-E600S_n_h", "ic_left_KL-E600S_w",
      "ic_left_KL-E600S_w_h", "ic_left_KL-E600S_e", "ic_left_KL-E600S_e_h" },
};

// Gives the row of kFamilies for one slot. The slot matters for PXAB7MKR alone, where slot 0 takes
// row 3 and the others row 4. A model without a case falls back to row 0, so one with pictures of
// its own needs a case here.
int familyOf(int model, int slot)
{
    switch (model) {
    case EnclosurePicture::KV73R:
        return 1;
    case EnclosurePicture::PXAB7KR:
        return 2;
    case EnclosurePicture::PXAB7MKR:
        return slot == 0 ? 3 : 4;
    case EnclosurePicture::KV516CT:
    case EnclosurePicture::KV518CT:
    case EnclosurePicture::KV518DT:
        return 5;
    default:
        return 0;
    }
}

/// Each model with its slots empty, normal, hovered, warning and error in turn.
void pictures()
{
    DashboardFixture fixture;
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color: #1E1F22"));
    auto *row = new QHBoxLayout(&page);
    for (int model = 0; model < EnclosurePicture::ModelCount; ++model) {
        auto *picture = new EnclosurePicture;
        picture->setFixedWidth(190);
        // One EnclosurePicture holds a frame for each model, so all are hidden before the frame of
        // this model is shown.
        picture->hideAll();
        picture->frame(model)->show();
        for (int slot = 0; slot < EnclosurePicture::slotCountOf(model); ++slot) {
            // The look repeats every five slots: slots 0 to 3 take the column of the same number,
            // slot 4 takes column 5, and slot 5 is empty again. Columns 4 and 6, the hovered
            // warning and error, appear only in the second picture. For KV518CT, a slot 4 gives
            // row 5, column 5, which is ic_left_KL-E600S_e.
            const int look = slot % 5 == 0 ? 0
                : slot % 5 == 1            ? 1
                : slot % 5 == 2            ? 2
                : slot % 5 == 3            ? 3
                                           : 5;
            const QString image = QStringLiteral(":/images/%1.png")
                                      .arg(QLatin1String(kFamilies[familyOf(model, slot)][look]));
            picture->slotButton(model, slot)
                ->setStyleSheet(QStringLiteral("QPushButton { border-image:url(%1)}").arg(image));
        }
        row->addWidget(picture);
    }
    save(&page, QStringLiteral("pictures"));

    // The second picture sets all images of kFamilies side by side, a row per family and a column
    // per look. A name that matches no resource gives a null QPixmap and so an empty cell, not an
    // error.
    QWidget families;
    families.setStyleSheet(QStringLiteral("background-color: #1E1F22"));
    auto *grid = new QGridLayout(&families);
    for (int family = 0; family < 6; ++family) {
        for (int look = 0; look < 7; ++look) {
            auto *label = new QLabel;
            label->setPixmap(
                QPixmap(QStringLiteral(":/images/%1.png").arg(QLatin1String(kFamilies[family][look]))));
            grid->addWidget(label, family, look);
        }
    }
    save(&families, QStringLiteral("slot_families"));
}

void icons()
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color: #262626"));
    auto *grid = new QGridLayout(&page);
    const QStringList names = { "ic_tab_raid",          "ic_tab_raid_h",
                                "ic_tab_raid_disabled", "ic_tab_disk",
                                "ic_tab_disk_h",        "ic_tab_sparedisk",
                                "ic_tab_firm",          "firm_red",
                                "firm_h_red",           "ic_tab_line",
                                "ic_header_log",        "ic_header_log_h",
                                "ic_header_log_d",      "ic_header_more",
                                "btn_reload",           "btn_reload_h",
                                "ic_device_info_on",    "ic_ok_20",
                                "ic_warn_20",           "ic_error_20",
                                "ic_remind_20",         "ic_menu_about",
                                "ic_menu_help",         "ic_menu_earth",
                                "ic_menu_setting",      "device_not_initialized" };
    int i = 0;
    for (const QString &name : names) {
        auto *label = new QLabel;
        label->setPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(name)));
        // i / 6 is the row and i % 6 the column: device_not_initialized, the last of 26 names, has
        // i = 25 and lands in row 4, column 1.
        grid->addWidget(label, i / 6, i % 6);
        ++i;
    }
    save(&page, QStringLiteral("icons"));
}

void blocks()
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color: #1E1F22"));
    auto *column = new QVBoxLayout(&page);
    // Makes an empty box of fixed size and adds it to the column, which makes page its parent; the
    // build functions then fill it. At a fixed 201 by 50, long text cannot widen the box.
    auto box = [&] {
        auto *b = new QGroupBox;
        b->setStyleSheet(QStringLiteral("background-color: #262626;border: 0px;"));
        b->setFixedSize(201, 50);
        column->addWidget(b);
        return b;
    };
    // Icon and colour are inputs chosen here, so the picture shows how a block draws them, not how
    // they are derived. Status 3 comes twice: green with hostView 1, white with the warning icon
    // with hostView 0.
    const struct
    {
        int status;
        int hostView;
        const char *icon;
        const char *colour;
    } raids[] = {
        { 3, 1, ":/images/ic_ok_20.png", "#39DC58" },    { 1, 1, ":/images/ic_warn_20.png", "#F9962D" },
        { 0, 1, ":/images/ic_error_20.png", "#FF4545" }, { 2, 1, ":/images/ic_warn_20.png", "#ffffff" },
        { 3, 0, ":/images/ic_warn_20.png", "#ffffff" },  { 11, 1, ":/images/ic_error_20.png", "#FF4545" }
    };
    for (const auto &raid : raids) {
        RaidBlockInput input;
        // The tags in the title show whether a name is drawn as typed or read as rich text.
        input.title = QStringLiteral("KV-73 #1 RAID Group %1 <b>name</b>").arg(raid.status);
        input.detail = QStringLiteral("RAID 5 (2.73 TB/5.46 TB)");
        input.iconPath = QLatin1String(raid.icon);
        input.colour = QLatin1String(raid.colour);
        input.status = raid.status;
        input.hostView = raid.hostView;
        input.errorMessage = QStringLiteral("message");
        OverviewBlock::buildRaid(box(), input, {});
    }
    for (int kind = 0; kind < 4; ++kind) {
        DiskBlockInput input;
        input.title = QStringLiteral("Individual Disk %1").arg(kind + 1);
        input.detail = QStringLiteral("- (120.5 GB/931.51 GB) a long detail line that is elided");
        input.kind = kind;
        input.iconPath
            = kind == 0 ? QStringLiteral(":/images/ic_ok_20.png") : QStringLiteral(":/images/ic_warn_20.png");
        input.colour = kind == 0 ? QStringLiteral("#39DC58") : QStringLiteral("#F9962D");
        OverviewBlock::buildDisk(box(), input, {});
    }
    save(&page, QStringLiteral("overview_blocks"));
}

// Opens the three pop-ups on sample data. hint and device each serve two pictures in a row, the
// fuller content first, so anything the second call left standing from the first would be seen in
// its picture.
void popups()
{
    DashboardFixture fixture;
    QWidget window;
    window.resize(400, 300);
    KavoToolTip hint(&window);
    hint.slotShowUI(
        QStringLiteral("Hardware control mode: the RAID mode is set with the switch on the enclosure."), 1,
        QPoint(50, 50));
    save(&hint, QStringLiteral("hint_with_link"));
    hint.slotShowUI(QStringLiteral("Short hint."), 0, QPoint(50, 50));
    save(&hint, QStringLiteral("hint_plain"));

    auto controller
        = DashboardFixture::enclosure(QStringLiteral("CT1"), 0x202, 8, RURIRER_CONTROLLERTYPE_CONTROLLER);
    // Port 0 is filled in because the disk pop-up below is opened for index 0; another index would
    // need these values on its own port.
    controller->editSnapshot([](_CONTROLLER_INFO &info) {
        info.capabilities = 0x71FE97E;
        info.displayFlags = 0xFF;
        info.sataPorts[0].state = 1;
        info.sataPorts[0].mediaKind = 1;
        info.sataPorts[0].remainingLife = 97;
        info.sataPorts[0].capacity = 30000;
        RuriRer::setText(info.sataPorts[0].model, sizeof info.sataPorts[0].model,
                         QStringLiteral("Samsung SSD 870"));
    });
    // The braces set the whole struct to zero, so only the readings given below differ from zero.
    // They are set on the enclosure, apart from its snapshot, before it is registered and before a
    // device pop-up opens.
    _RURIRER_SYSTEM_INFO system {};
    system.temperature = 37;
    system.fanSpeeds[0] = 1800;
    system.cpuFanSpeed = 2400;
    system.faultBits = 0x4;
    controller->setSystemInfo(system);
    auto adapter = DashboardFixture::enclosure(QStringLiteral("AD1"), 0x101, 2);
    fixture.registerEnclosures(QList<FakeEnclosurePtr>() << controller << adapter);

    KavoToolTip2 disk(&window);
    disk.slotShowDiskInfoUI(controller->snapshot(), 0, QPoint(50, 50));
    save(&disk, QStringLiteral("disk_popup_controller_ssd"));
    KavoToolTip3 device(&window);
    device.slotShowDeviceInfoUI(controller->snapshot(), QPoint(50, 50), QStringLiteral("KV-518CT #1"));
    save(&device, QStringLiteral("device_popup_controller"));
    device.slotShowDeviceInfoUI(adapter->snapshot(), QPoint(50, 50), QStringLiteral("PXA-B7MKR #1"));
    save(&device, QStringLiteral("device_popup_adapter"));
}

void initPage()
{
    DashboardFixture fixture;
    InitInfoPage page;
    page.setStyleSheet(QStringLiteral("InitInfoPage {background-color: #262626}"));
    // A subclass of QWidget does not draw the background of its style sheet by itself unless this
    // attribute is set.
    page.setAttribute(Qt::WA_StyledBackground);
    page.resize(748, 560);
    page.show();
    save(&page, QStringLiteral("init_page_empty"));
}

/// The main page over several enclosures, one shot per enclosure and page.
void mainPage()
{
    DashboardFixture fixture;
    FakePageHost pages;
    FakeMainPageHost host;
    QList<_CONTROLLER_INFO> table = { Snapshots::kv73DegradedAndRebuilding(),
                                      Snapshots::kv518ctRebuilding(),
                                      Snapshots::kv73Empty(),
                                      Snapshots::kv518ctFailedRecoverable(),
                                      Snapshots::kv73UnformattedUnreadableAdapter(),
                                      Snapshots::kv516ctNormal(),
                                      Snapshots::kv73rFiveDisks() };
    QList<FakeEnclosurePtr> enclosures;
    for (const _CONTROLLER_INFO &info : table) {
        auto enclosure
            = FakeEnclosurePtr::create(RuriRer::textOf(info.deviceId, sizeof info.deviceId),
                                       RURIRER_CONTROLLERTYPE(info.controllerType), quint16(info.productId));
        enclosure->setSnapshot(info);
        enclosure->maintenance.answersFromSnapshot = true;
        enclosures << enclosure;
    }
    fixture.registerEnclosures(enclosures);
    // Sorted by device id as text, so an id ending in 10 comes before one ending in 2. Only the
    // table given to pages is sorted; the enclosures were registered in the order of the list
    // above.
    std::sort(table.begin(), table.end(), [](const _CONTROLLER_INFO &a, const _CONTROLLER_INFO &b) {
        return RuriRer::textOf(a.deviceId, sizeof a.deviceId)
            < RuriRer::textOf(b.deviceId, sizeof b.deviceId);
    });
    pages.setDevices(table);
    // One enclosure named elsewhere with a name wider than the selector.
    const _CONTROLLER_INFO named = Snapshots::kv516ctNormal();
    pages.setDeviceName(RuriRer::textOf(named.deviceId, sizeof named.deviceId),
                        QStringLiteral("Café-Müller-倉庫データ"));
    // The window's standard size below its 52 px header, the page in a scroll area that scrolls
    // only when the window is smaller than the page, as in the real window.
    QWidget window;
    window.resize(1075, 654);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 52, 0, 0);
    auto *scroller = new QScrollArea(&window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto *page = new MainPage(&window);
    scroller->setWidget(page);
    layout->addWidget(scroller);
    window.show();
    // The number in the picture name is the index in the selector, not the place in the list of
    // snapshots above. Setting an index that is already current sends no change signal, so if the
    // page opens on index 0, the first picture shows what its construction left.
    for (int i = 0; i < page->deviceSelector()->count(); ++i) {
        page->deviceSelector()->setCurrentIndex(i);
        QApplication::processEvents();
        save(&window, QStringLiteral("main_page_%1").arg(i));
    }
    // From the enclosure with the longest overview back to one whose overview fits.
    page->deviceSelector()->setCurrentIndex(0);
    QApplication::processEvents();
    save(&window, QStringLiteral("main_page_after_a_long_overview"));
    page->switchPageSlot(MainPage::PageDisk);
    QApplication::processEvents();
    save(&window, QStringLiteral("main_page_disk_tab"));

    // The menus, opened where their buttons put them.
    page->updateActionMenu(0x71FE97E, true);
    const struct
    {
        QMenu *menu;
        const char *name;
    } menus[] = { { page->actionMenu(), "menu_action" },
                  { page->moreMenu(), "menu_more" },
                  { page->languageMenu(), "menu_language" } };
    for (const auto &entry : menus) {
        // popup() returns at once, where exec() would wait for a choice and hold up the scene.
        entry.menu->popup(QPoint(100, 100));
        QApplication::processEvents();
        save(entry.menu, QLatin1String(entry.name));
        entry.menu->hide();
    }
}

/// The initialisation page of a new controller enclosure, in its states.
void initStates()
{
    DashboardFixture fixture;
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(QStringLiteral("CT9")).disks({ 0, 1 }).build();
    auto enclosure
        = FakeEnclosurePtr::create(QStringLiteral("CT9"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
    enclosure->setSnapshot(info);
    enclosure->initState = 1;
    enclosure->preInitCheck = 0;
    fixture.registerEnclosures(QList<FakeEnclosurePtr>() << enclosure);
    const struct
    {
        bool recoverable;
        bool unanswered;
        int check;
        const char *name;
    } states[] = { { false, false, 0, "init_page_new" },
                   { true, false, 0, "init_page_recoverable" },
                   { false, true, 0, "init_page_restore_unanswered" },
                   { false, false, 2, "init_page_no_disks" },
                   { false, false, 1, "init_page_failed" } };
    // One enclosure is changed from state to state, but the page is made anew after the flags are
    // set, so it keeps nothing of the state before.
    for (const auto &state : states) {
        enclosure->recoverable = state.recoverable;
        enclosure->recoverabilityUnknown = state.unanswered;
        InitInfoPage page;
        page.setStyleSheet(QStringLiteral("InitInfoPage {background-color: #262626}"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.resize(748, 560);
        page.slotDeviceChanged(info);
        page.show();
        // A check other than 0 is in force for the press alone: the page is first shown with 0,
        // and 0 is put back for the next state. click() runs directly connected slots before it
        // returns, so a handler that read the check later would get 0.
        if (state.check != 0) {
            enclosure->preInitCheck = state.check;
            page.initButton()->click();
            enclosure->preInitCheck = 0;
        }
        QApplication::processEvents();
        save(&page, QLatin1String(state.name));
    }
}

/// Every box that ends an initialisation or a restore, naming its enclosure.
void setUpOutcomes()
{
    const QString enclosure = QStringLiteral("KV-518CT-Office #1");
    const struct
    {
        bool success;
        int code;
        const char *name;
    } outcomes[] = { { true, ProgressMessage::SetUpSeenOnceBack, "seen_once_back" },
                     { false, ProgressMessage::EnclosureLeft, "enclosure_left" },
                     { false, ProgressMessage::SignInRefused, "password_refused" },
                     { false, ProgressMessage::SetUpNotTaken, "not_taken" },
                     { false, 1, "failed" } };
    for (bool restore : { false, true }) {
        for (const auto &outcome : outcomes) {
            const std::unique_ptr<MessageBoxBase> box = ProgressMessage::setUpOutcomeBox(
                SetUpOutcome::of(restore, outcome.success, outcome.code, enclosure, true));
            // An outcome may have no box, and that combination is then skipped in silence, so two
            // actions with five outcomes give at most ten pictures.
            if (box)
                save(box.get(),
                     QStringLiteral("setup_%1_%2")
                         .arg(QLatin1String(restore ? "restore" : "init"), QLatin1String(outcome.name)));
        }
    }
}

} // namespace

// Nothing reads these constants: constructing them is what registers the scenes. If this code went
// into a static library, the linker could leave it out, and the scenes with it, because nothing
// refers to it.
const Gallery::Registrar kPictures("dashboard_pictures", pictures);
const Gallery::Registrar kIcons("dashboard_icons", icons);
const Gallery::Registrar kBlocks("dashboard_blocks", blocks);
const Gallery::Registrar kPopups("dashboard_popups", popups);
// Both functions form one scene; the fixture of initPage() is gone before initStates() makes its
// own.
const Gallery::Registrar kInitPage("dashboard_init_page", [] {
    initPage();
    initStates();
});
const Gallery::Registrar kMainPage("dashboard_main_page", mainPage);
const Gallery::Registrar kSetUpOutcomes("dashboard_setup_outcomes", setUpOutcomes);
