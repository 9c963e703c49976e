// Gallery scenes of the maintenance dialogs and the spare-disk page in every state.

#include "CheckBox.h"
#include "DeviceNaming.h"
#include "DiskComboBox.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "Gallery.h"
#include "GroupChangeRule.h"
#include "MaintenanceFixture.h"
#include "PrioritySetting.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidScrubbing.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "SSDOverPrivision.h"
#include "SnapshotGuard.h"
#include "SpareSettingPage.h"
#include "Switch.h"
#include "UpgradeRaid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>

using namespace halvdesk::test;

namespace {

/// Stands for the main window: the page takes its width from it.
QWidget *g_window = nullptr;

// g_window must be set before the call: the page's width is the window's less 267 px, so a window
// of 1217 px gives a page of 950 and one of 1075 a page of 808. The resize comes before the
// snapshot is handed over, so the page lays its cards out at the width it is pictured in.
void showPage(SpareSettingPage &page, MaintenanceFixture &fixture)
{
    // As the window resizes it as it paints (tst_look paints nothing).
    page.resize(g_window->width() - 267, 640);
    _CONTROLLER_INFO info = fixture.snapshot();
    page.slotDeviceChanged(info);
}

// Puts the dialog family in front of the scene's name: "op_valid" is saved as
// "maintenance_op_valid". The pictures composed with a painter go to Gallery::savePixmap()
// directly and spell the prefix out themselves.
void save(QWidget *widget, const QString &name)
{
    Gallery::save(widget, QStringLiteral("maintenance_") + name);
}

/// Saves the spare page, which must lay its list out within its own width: the list's box
/// clips what reaches past it, with no scroll bar to reach it.
void savePage(SpareSettingPage &page, const QString &name)
{
    // The picture is taken before the width is checked, so a page that fails the check has its
    // picture to look at.
    save(&page, name);
    const auto *scroll = page.findChild<QScrollArea *>();
    // A page without a scroll area fails too: the condition is false before either width is read,
    // and the message then reports 0 and 0.
    Gallery::expect(QStringLiteral("maintenance_") + name,
                    scroll && scroll->widget()->width() <= scroll->viewport()->width(),
                    QStringLiteral("the list is %1 px wide in a page that shows %2 px of it")
                        .arg(scroll ? scroll->widget()->width() : 0)
                        .arg(scroll ? scroll->viewport()->width() : 0));
}

// One enclosure with a disk in every role the page draws: 0 and 1 are members of group 0, 2 is its
// spare, 6 has errors, 7 is larger than the others, and 3 to 5 are plain free disks. disks() comes
// first because it fills the eight ports; the calls after it single some of them out.
_CONTROLLER_INFO spareEnclosure()
{
    return SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
        .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd4TB)
        .disk(7, SnapshotBuilder::kHdd8TB)
        .diskErrors(6, 4)
        .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
        .spare(2, 0)
        .build();
}

// Three SSDs in a RAID 5 group with 20 percent set aside. With @p freeDisks the ports after them
// get two SSDs of twice the capacity and one hard disk, so a dialog that offers disks has both
// media to sort out; without it no disk is left outside the group.
_CONTROLLER_INFO ssdEnclosure(bool freeDisks)
{
    SnapshotBuilder b = SnapshotBuilder::kv516ct(QStringLiteral("ENC516"));
    b.disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd);
    if (freeDisks)
        b.disks({ 3, 4 }, SnapshotBuilder::kSsd1TB * 2, SnapshotBuilder::Media::Ssd)
            .disk(5, SnapshotBuilder::kHdd4TB);
    return b.group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }).groupOverProvisioning(0, 20).build();
}

void sparePages()
{
    // The page takes its width from the window: the main window's width at its first start, the
    // narrowest a user sees it in, where long translations must fit too.
    const QSize wide = g_window->size();
    // Only the width is narrowed; the height stays as the window had it. showPage() reads the
    // window at each call, so this has to come before the first page is shown.
    g_window->resize(1075, wide.height());
    // Gives the window its size back however the function ends. The size is captured by value, and
    // g_window is still set then, since maintenance() clears it only after its last scene.
    const auto widthBack = qScopeGuard([wide] { g_window->resize(wide); });
    {
        MaintenanceFixture fixture(SnapshotBuilder::kv518ct(QStringLiteral("ENC518")).build());
        SpareSettingPage page;
        showPage(page, fixture);
        savePage(page, "spare_empty");
    }
    // Six free disks: arrows.
    _CONTROLLER_INFO many = SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                                .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd4TB)
                                .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                .build();
    MaintenanceFixture fixture(many);
    SpareSettingPage page;
    showPage(page, fixture);
    savePage(page, "spare_full_arrows");

    // A group of eight: its members page through five at a time.
    MaintenanceFixture eight(SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                                 .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd4TB)
                                 .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3, 4, 5, 6, 7 })
                                 .build());
    SpareSettingPage members;
    showPage(members, eight);
    // The group is picked in the combo before the picture, because its eight members, five of them
    // visible at a time, are what this scene is for.
    members.raidCombo()->setCurrentIndex(1);
    savePage(members, "spare_member_arrows");

    MaintenanceFixture second(spareEnclosure());
    SpareSettingPage roles;
    showPage(roles, second);
    // Kept for the serial of port 3, which the action further down needs: it has to name a disk of
    // the very snapshot this page was filled with.
    const _CONTROLLER_INFO info = second.snapshot();
    savePage(roles, "spare_roles");
    // spareEnclosure() must leave a free disk whose card carries this name, since the button is
    // looked up inside that card. Moving the roles to other ports there means choosing another
    // card here.
    auto *setAs
        = roles.availableBlock()->findChild<QWidget *>("card_3")->findChild<Qcommon::PushButton *>("setAs");
    if (setAs && setAs->menu()) {
        // popup() returns at once, unlike exec(), so the picture can be taken while the menu is
        // open. It wants global coordinates; the painter below wants the same point, the button's
        // lower left corner, in the page's own.
        setAs->menu()->popup(setAs->mapToGlobal(QPoint(0, setAs->height())));
        QApplication::processEvents();
        // The menu is a window of its own and is not part of what the page grabs. Both are
        // therefore grabbed separately and the menu is painted over the page where it opened.
        QPixmap shot = roles.grab();
        QPainter painter(&shot);
        painter.drawPixmap(setAs->mapTo(&roles, QPoint(0, setAs->height())), setAs->menu()->grab());
        // The painter has to let go of the pixmap before it is saved; it would otherwise still be
        // painting on it until the end of the block.
        painter.end();
        Gallery::savePixmap(shot, QStringLiteral("maintenance_spare_menu_open"));
        setAs->menu()->hide();
    }
    // An action is one text with its fields parted by tabs, the disk's serial last. The serial is
    // a field of fixed size, so it is read with its length, 21, rather than up to a terminator.
    roles.triggerAction(QStringLiteral("5\t4\t-1\t") + serialText(info.sataPorts[3].serial, 21));
    savePage(roles, "spare_pending");
    // Filtered on the page as the action above left it, not on a fresh one.
    roles.raidCombo()->setCurrentIndex(1);
    savePage(roles, "spare_filtered");
}

// The first dialog is led through a whole replacement: a disk marked, then pulled, then a larger
// one rebuilding, then every member larger. Each step edits the same record, puts it into the
// fixture and only then tells the dialog, so that the enclosure and the notice agree if the dialog
// asks again.
void replaceDialogs()
{
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                                .disks({ 0, 1, 2, 3 }, SnapshotBuilder::kHdd4TB)
                                .disk(3, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                                .build();
    MaintenanceFixture fixture(info);
    ReplaceDisksOneByOneDlg dialog(0, &info);
    save(&dialog, "replace_normal");
    dialog.replaceButton(0)->click();
    save(&dialog, "replace_marked");
    // State 0 is a disk that is out of its bay, as for the pulled members further down. The
    // group's status is set along with it, because the record is plain data and nothing derives
    // one from the other.
    info.sataPorts[0].state = 0;
    info.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
    fixture.edit([&](_CONTROLLER_INFO &s) { s = info; });
    dialog.raidChangedSlot(&info);
    save(&dialog, "replace_removed");
    // The new disk on port 0 has 8 TB while ports 1 and 2 still have 4 TB, so the group cannot
    // grow yet, even once this rebuild ends.
    info.raidPorts[0].status = RURIRER_RAIDSTATUS_REBUILDING;
    info.sataPorts[0].state = 2;
    info.sataPorts[0].capacity = SnapshotBuilder::kHdd8TB;
    info.sataPorts[0].activity = 2;
    info.raidPorts[0].progress = 37;
    fixture.edit([&](_CONTROLLER_INFO &s) { s = info; });
    dialog.raidChangedSlot(&info);
    save(&dialog, "replace_rebuilding");
    info.sataPorts[0].activity = 0;
    info.raidPorts[0].status = RURIRER_RAIDSTATUS_NORMAL;
    // The other two members become larger in one step, without a rebuild of their own: the scene
    // needs just the end state, three members of 8 TB in a normal group, where the room to expand
    // is there.
    info.sataPorts[1].capacity = SnapshotBuilder::kHdd8TB;
    info.sataPorts[2].capacity = SnapshotBuilder::kHdd8TB;
    fixture.edit([&](_CONTROLLER_INFO &s) { s = info; });
    dialog.raidChangedSlot(&info);
    save(&dialog, "replace_expand_enabled");
    RURIRerMessageBox box(QObject::tr("Locate Disk"), QObject::tr("The disk's LED is blinking."),
                          QMessageBox::Ok, QMessageBox::Warning);
    box.setButtonText(QMessageBox::Ok, QObject::tr("Stop Blinking"));
    save(&box, "replace_locate_box");

    // Names at their longest: the enclosure's 14 characters, disks of 40-character models.
    SnapshotBuilder longest = SnapshotBuilder::kv518ct(QStringLiteral("ENC518"));
    longest.disks({ 0, 1, 2, 3 }, SnapshotBuilder::kHdd4TB).group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3 });
    // The text has 39 characters and the port's digit makes 40. The digit also keeps the four
    // names apart.
    for (int port = 0; port < 4; ++port)
        longest.diskModel(port, QStringLiteral("WDC WD221KFGX-68B9KN0 EXTENDED 40 CHARS%1").arg(port));
    _CONTROLLER_INFO named = longest.build();
    MaintenanceFixture namedFixture(named);
    namedFixture.enclosure->options.setCustomName(QStringLiteral("WWWWWWWWWWWWWW"));
    // The name was set after the fixture was up, so the enclosures are read again before the
    // dialog is made.
    namedFixture.api->initializeAllControllerInfo();
    ReplaceDisksOneByOneDlg longestNames(0, &named);
    save(&longestNames, "replace_longest_names");

    // Groups that cannot spare a disk: every reason the guide gives for a disk that waits.
    const struct
    {
        RURIRER_RAIDTYPE type;
        QList<int> members;
        // Port of the member taken out, or -1 to leave the group whole, as for RAID 0, which is
        // without redundancy even with its disks in place.
        int pulled;
        const char *scene;
    } lacking[] = { { RURIRER_RAIDTYPE_RAID1, { 0, 1 }, 1, "replace_degraded_mirror" },
                    { RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3 }, 2, "replace_degraded_raid6" },
                    { RURIRER_RAIDTYPE_RAID0, { 0, 1 }, -1, "replace_no_redundancy" } };
    for (const auto &group : lacking) {
        _CONTROLLER_INFO degraded = SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                                        .disks(group.members, SnapshotBuilder::kHdd4TB)
                                        .group(0, group.type, group.members)
                                        .build();
        // For the mirror this empties port 1 and leaves one copy; for RAID 6 it empties port 2.
        // The record is finished before the fixture is made from it, so no later edit has to keep
        // the two in step.
        if (group.pulled >= 0) {
            degraded.sataPorts[group.pulled].state = 0;
            degraded.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
        }
        MaintenanceFixture lackingFixture(degraded);
        ReplaceDisksOneByOneDlg guide(0, &degraded);
        save(&guide, QLatin1String(group.scene));
    }
}

void overProvisioning()
{
    _CONTROLLER_INFO info = ssdEnclosure(false);
    MaintenanceFixture fixture(info);
    // The same 20 percent the snapshot's group has, so that the enclosure's answer and the record
    // do not contradict each other.
    fixture.enclosure->maintenance.setOverProvisioning(20, true);
    SSDOverPrivision valid(STORAGE_TYPE_RAID, 0, &info);
    valid.percentField()->setText("12");
    save(&valid, "op_valid");
    // Each state gets a dialog of its own, so nothing typed for one picture shows in the next.
    SSDOverPrivision invalid(STORAGE_TYPE_RAID, 0, &info);
    invalid.percentField()->setText("35");
    save(&invalid, "op_invalid");
    SSDOverPrivision empty(STORAGE_TYPE_RAID, 0, &info);
    empty.percentField()->clear();
    save(&empty, "op_empty");
    // For a disk the index is not a group's: this snapshot has group 0 alone, so 1 names a member
    // disk.
    SSDOverPrivision disk(STORAGE_TYPE_DISK, 1, &info);
    save(&disk, "op_single_disk");
    SSDOverPrivision held(STORAGE_TYPE_RAID, 0, &info);
    // The number typed is the one of the valid scene, so what differs in this picture comes from
    // the group's status and not from the field.
    held.percentField()->setText("12");
    // A copy, which leaves the record of the other dialogs as it was. Here the change is told to
    // the dialog alone; the fixture keeps the normal group.
    _CONTROLLER_INFO synchronising = info;
    synchronising.raidPorts[0].status = RURIRER_RAIDSTATUS_SYNCHRONIZING;
    held.raidChangedSlot(&synchronising);
    save(&held, "op_group_synchronising");
}

void upgrade()
{
    {
        _CONTROLLER_INFO info = ssdEnclosure(true);
        MaintenanceFixture fixture(info);
        // Both lists are set before the dialog is made, so it finds them as early as its
        // constructor.
        fixture.enclosure->maintenance.setMigrateTypes({ 5, 6 });
        fixture.enclosure->maintenance.setSupportedTypes({ 0, 1, 5, 6 });
        UpgradeRaid dialog(0, &info);
        // The "Add disks" list open, drawn where it opens.
        DiskComboBox *selector = dialog.diskSelector();
        save(&dialog, "upgrade_free_disks");
        selector->showPopup();
        QApplication::processEvents();
        // The list is drawn in only if it has a window of its own. If the view sat inside the
        // dialog, window() would return the dialog, and its picture would be painted over itself.
        if (QWidget *popup = selector->view()->window(); popup && popup != &dialog) {
            QPixmap shot = dialog.grab();
            QPainter painter(&shot);
            // The geometry of a top-level window is in screen coordinates. With the dialog's
            // corner at (200, 150) and the list at (300, 400), the list is painted at (100, 250);
            // what reaches past the dialog's edge is cut off.
            painter.drawPixmap(dialog.mapFromGlobal(popup->geometry().topLeft()), popup->grab());
            painter.end();
            Gallery::savePixmap(shot, QStringLiteral("maintenance_upgrade_list_open"));
        }
        selector->itemAt(0)->setClick(true);
        selector->selItemSlots();
        save(&dialog, "upgrade_selected");
        // A member pulled while it is open: Apply off, and why.
        _CONTROLLER_INFO degraded = info;
        // The disk chosen above stays chosen, so the dialog is held back by the group's state and
        // not by an empty choice.
        degraded.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
        dialog.raidChangedSlot(&degraded);
        save(&dialog, "upgrade_group_degraded");
    }
    // The first enclosure, its fixture and its dialog ended with the block above. In this one
    // every disk is a member.
    _CONTROLLER_INFO info = ssdEnclosure(false);
    MaintenanceFixture fixture(info);
    fixture.enclosure->maintenance.setMigrateTypes({ 5, 6 });
    fixture.enclosure->maintenance.setSupportedTypes({ 5, 6 });
    UpgradeRaid dialog(0, &info);
    save(&dialog, "upgrade_no_free_disks");
}

void scrubbing()
{
    _CONTROLLER_INFO info = ssdEnclosure(false);
    MaintenanceFixture fixture(info);
    const struct
    {
        const char *name;
        // The numbers go in the struct's member order. The first is 0 in the off row and 1 in the
        // others; the second is 0 for weekly, 1 for daily and 2 for monthly. A -1 fills what a
        // schedule has no use for: the third number in the weekly row, the fourth in the monthly
        // one, both in the daily one.
        _RAID_SCRUBBING_TIME schedule;
    } states[] = { { "scrub_off", { 0, 0, -1, -1, -1, -1 } },
                   { "scrub_weekly", { 1, 0, -1, 3, 2, 30 } },
                   { "scrub_monthly", { 1, 2, 15, -1, 23, 5 } },
                   { "scrub_daily", { 1, 1, -1, -1, 4, 0 } } };
    for (const auto &state : states) {
        // Replaces the schedule of the round before on the same enclosure. The dialog is made
        // afterwards, anew each round, so it opens with the new one.
        fixture.enclosure->maintenance.setSchedule(state.schedule, true);
        RaidScrubbing dialog(&info);
        save(&dialog, state.name);
    }
}

void failureBox()
{
    RURIRerMessageBox box(QObject::tr("Edit SSD Over-Provisioning"),
                          QObject::tr("Failed to change SSD over-provisioning. Please try again."),
                          QMessageBox::Ok, QMessageBox::Critical);
    save(&box, "failure_box");
}
void outcomeBoxes()
{
    const QString group = QStringLiteral("KV-518CT RAID Group 1");
    // A free function has no tr() of its own class, so the context is named here; without it the
    // text would not be found among the dialog's translations.
    const QString title = QCoreApplication::translate("SSDOverPrivision", "Edit SSD Over-Provisioning");
    RURIRerMessageBox set(title, SSDOverPrivision::setText(group, 5, true), QMessageBox::Ok,
                          QMessageBox::Information);
    save(&set, "op_set_box");
    // The percentage was taken but the volume did not grow: the flag changes the first sentence,
    // and the reason follows it after a space, which makes this the longer of the two texts.
    RURIRerMessageBox taken(title,
                            SSDOverPrivision::setText(group, 5, false) + QLatin1Char(' ')
                                + GroupChangeRule::reason(GroupChangeRule::Hold::Failed),
                            QMessageBox::Ok, QMessageBox::Warning);
    save(&taken, "op_set_volume_not_grown_box");
    RURIRerMessageBox gone(QCoreApplication::translate("CreateRAID", "Create RAID Group"),
                           SnapshotGuard::disksGoneText({ 1 }), QMessageBox::Ok, QMessageBox::Warning);
    save(&gone, "disk_gone_box");
    // Pictured with two disks as well as one, since the text has to read right for a single disk
    // and for a list.
    RURIRerMessageBox bothGone(QCoreApplication::translate("UpgradeRaid", "RAID Expansion"),
                               SnapshotGuard::disksGoneText({ 1, 3 }), QMessageBox::Ok, QMessageBox::Warning);
    save(&bothGone, "disks_gone_box");
}

/// The boxes of a change an enclosure did not take, or whose answer was lost on its way.
void changeNotTakenBoxes()
{
    const QString enclosure = QStringLiteral("KV-518CT-Office #1");
    const QString spares = QCoreApplication::translate("SpareSettingPage", "Apply Spare Disks Settings");
    const struct
    {
        UpdateSpareWorker::Verdict verdict;
        QMessageBox::Icon icon;
        const char *name;
    } spareOutcomes[]
        = { { UpdateSpareWorker::Verdict::TakenOnceBack, QMessageBox::Information,
              "spare_taken_once_back_box" },
            { UpdateSpareWorker::Verdict::NotTaken, QMessageBox::Critical, "spare_not_taken_box" },
            { UpdateSpareWorker::Verdict::Unreachable, QMessageBox::Warning, "spare_unreachable_box" } };
    for (const auto &outcome : spareOutcomes) {
        // The text comes from a function called without a page object, so the box can be shown
        // without an enclosure that really refuses the change.
        RURIRerMessageBox box(spares, SpareSettingPage::outcomeText(outcome.verdict, enclosure),
                              QMessageBox::Ok, outcome.icon);
        save(&box, outcome.name);
    }
    // Two boxes in each round, refused first and unreachable second, which gives four pictures.
    for (bool unreachable : { false, true }) {
        RURIRerMessageBox priority(
            QCoreApplication::translate("PrioritySetting", "Resync Priority"),
            PrioritySetting::failureText(unreachable, QStringLiteral("1"), QStringLiteral("KV-73 #1")),
            QMessageBox::Ok, QMessageBox::Critical);
        save(&priority, unreachable ? "priority_unreachable_box" : "priority_refused_box");
        RURIRerMessageBox name(QCoreApplication::translate("DeviceNaming", "Rename Device"),
                               DeviceNaming::failureText(unreachable, enclosure), QMessageBox::Ok,
                               QMessageBox::Critical);
        save(&name, unreachable ? "rename_unreachable_box" : "rename_refused_box");
    }
}

void maintenance()
{
    FakeClock clock;
    FakeWidgetHost host;
    QWidget window;
    window.resize(1217, 860);
    host.widget = &window;
    // Has to be set before sparePages(), which resizes the window and measures its pages by it.
    g_window = &window;
    sparePages();
    replaceDialogs();
    overProvisioning();
    upgrade();
    scrubbing();
    failureBox();
    outcomeBoxes();
    changeNotTakenBoxes();
    // The window is a local and goes with this function; the pointer would outlive it.
    g_window = nullptr;
}

} // namespace

const Gallery::Registrar kMaintenance("maintenance", maintenance);
