// Gallery scenes of the RAID groups page, the no-RAID page, the creation dialog and the group dialogs.
#include "Gallery.h"

#include "ChangeKinds.h"
#include "CreateRAID.h"
#include "CreateRAIDPage.h"
#include "DialogAnswerer.h"
#include "PrioritySetting.h"
#include "RaidChangeOutcome.h"
#include "RaidConfigPage.h"
#include "RaidRecoveryDialog.h"
#include "RuriRerUtils.h"
#include "Switch.h"
#include "device/RaidPageFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

using namespace halvdesk::test;

namespace {
// The size of the hosts and pages in this file, apart from the one scene that passes a smaller
// one.
constexpr QSize kPageSize(1000, 560);

/// Takes and saves pictures; answers for a DialogAnswerer that shoot the presented dialog.
struct Shots
{
    // The widget is shown and given time to lay itself out before it is saved. It is left visible:
    // the caller hides it, as for a menu, or lets it go out of scope.
    void shoot(QWidget *widget, const QString &name)
    {
        widget->show();
        Gallery::settle(100);
        Gallery::save(widget, name);
    }
    // The function returned runs later, when the dialog comes up. It copies its arguments but
    // keeps a pointer to this object, so the Shots has to outlive the answerer it is queued with.
    // If @p then is given, its value is the answer and @p result is not used: answer(name, 0,
    // clickOk) returns what clickOk returns, not 0.
    std::function<int(QDialog *)> answer(const QString &name, int result = 0,
                                         std::function<int(QDialog *)> then = nullptr)
    {
        return [this, name, result, then](QDialog *dialog) {
            dialog->adjustSize();
            shoot(dialog, name);
            // Hidden once pictured and before @p then clicks a button in it, so the picture always
            // shows the dialog as it was presented.
            dialog->hide();
            return then ? then(dialog) : result;
        };
    }
};

/// Hosts the page as the dashboard would: a dark plain widget of the page's size. @p before runs once the
/// enclosure is registered (to set what it answers); @p after once the rows are built.
void showPage(Shots &gallery, RaidPageFixture &fixture, const _CONTROLLER_INFO &info, const QString &name,
              const std::function<void(RaidConfigPage &)> &after = nullptr,
              const std::function<void(FakeEnclosure &)> &before = nullptr, QSize size = kPageSize)
{
    // One snapshot is registered, so the list holds one enclosure and first() is the one @p before
    // gets.
    QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
    if (before)
        before(*boxes.first());
    QWidget host;
    host.setStyleSheet(QStringLiteral("background-color: #262626;"));
    host.resize(size);
    // Owned by the host and deleted with it at the end of the function.
    auto *page = new RaidConfigPage(&host);
    page->resize(size);
    // The column sizing belongs to the class and not to one page, so widths kept from an earlier
    // scene would otherwise shape this one.
    RaidConfigPage::resetColumnSizing();
    host.show();
    // Read back from the fixture after @p before has run, not taken from @p info, so that what was
    // changed on the enclosure can reach the rows. The id is a field of fixed size, hence the
    // length.
    _CONTROLLER_INFO record = fixture.record(RuriRer::textOf(info.deviceId, sizeof info.deviceId));
    page->slotDeviceChanged(record);
    if (after)
        after(*page);
    // Taken last, so the picture shows the page as @p after left it.
    gallery.shoot(&host, name);
}

// clickBox() only makes the answering function; the second pair of brackets runs it on this
// dialog. Wrapped like this, it can be handed to Shots::answer() as the step after the picture.
int clickOk(QDialog *dialog)
{
    return RaidPageFixture::clickBox(QMessageBox::Ok)(dialog);
}
} // namespace

static void raidShots()
{
    Shots gallery;
    // One fixture serves every scene below, so what a scene sets on it beyond a registration has
    // to be undone, as the volumes are.
    RaidPageFixture fixture;
    FakeRaidMaintenanceDialogs maintenance;

    // --- the page ---
    showPage(gallery, fixture, Snapshots::kv71Normal(), QStringLiteral("raid_page_kv71"));
    showPage(gallery, fixture, Snapshots::kv73DegradedAndRebuilding(),
             QStringLiteral("raid_page_kv73_degraded_rebuilding"));
    showPage(gallery, fixture, Snapshots::kv73Raid5AndFreeDisk(),
             QStringLiteral("raid_page_kv73_raid5_free_disk"));
    // The mode is a setting of the fake enclosure and not part of the snapshot, so it is set in
    // the step that runs before the record is read.
    showPage(gallery, fixture, Snapshots::kv73HardwareControl(),
             QStringLiteral("raid_page_kv73_hardware_control"), nullptr,
             [](FakeEnclosure &box) { box.raidMode = RAID_MODE_HARDWARE; });
    showPage(gallery, fixture, Snapshots::kv518ctRebuilding(),
             QStringLiteral("raid_page_kv518ct_rebuilding_spare_op"));
    showPage(gallery, fixture, Snapshots::kv518ctFailedRecoverable(),
             QStringLiteral("raid_page_kv518ct_failed_recoverable"));
    showPage(gallery, fixture, Snapshots::kv518ctScrubbing(), QStringLiteral("raid_page_kv518ct_scrubbing"));
    // A group whose state the enclosure reports in a value the program does not know, beside a sound one.
    {
        _CONTROLLER_INFO unknown = SnapshotBuilder::kv518ct()
                                       .disks({ 0, 1, 2, 3 })
                                       .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                       .group(1, RURIRER_RAIDTYPE_RAID1, { 2, 3 }, RURIRER_RAIDSTATUS_UNKNOWN)
                                       .build();
        // The builder can only say that the state is unknown. The value the enclosure reported,
        // 77, is added to the finished record, because it belongs to one group's entry there, here
        // the second.
        RuriRer::setUnknownStatusValue(unknown.raidPorts[1], QStringLiteral("77"));
        showPage(gallery, fixture, unknown, QStringLiteral("raid_page_kv518ct_unknown_state"));
    }
    // Names at their longest: the enclosure's 14 characters, a group's 40 (its volume's name), eight
    // disks of 40-character models in one group with a spare.
    {
        const QString model = QStringLiteral("WDC WD221KFGX-68B9KN0 EXTENDED 40 CHARS");
        SnapshotBuilder longest = SnapshotBuilder::kv518ct();
        // Seven members and one spare account for the eight ports. The capacity is given here
        // because the volume's size below has to fit the group.
        longest.disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd8TB)
            .group(0, RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3, 4, 5, 6 }, RURIRER_RAIDSTATUS_NORMAL,
                   QStringLiteral("Familienarchiv Fotos und Videos 2010-26"))
            .groupFormat(0, 1, 4, 30000000000000ull)
            .spare(7, 0);
        // The model text has 39 characters; the port's digit makes 40 and tells the disks apart.
        for (int port = 0; port < 8; ++port)
            longest.diskModel(port, model + QString::number(port));
        showPage(gallery, fixture, longest.build(), QStringLiteral("raid_page_longest_names"), nullptr,
                 [&](FakeEnclosure &box) {
                     // The enclosure is already registered when this runs, so the new name needs
                     // the second read in the next line to get into the record the page is filled
                     // from.
                     box.options.setCustomName(QStringLiteral("WWWWWWWWWWWWWW"));
                     fixture.api->initializeAllControllerInfo();
                 });
    }
    showPage(gallery, fixture, Snapshots::kv73UnformattedUnreadableAdapter(),
             QStringLiteral("raid_page_kv73_unformatted_adapter"));
    // A group with three host volumes (the list grows its row), free disks with two and one; at
    // the page's size in the smallest window too.
    {
        // After the registration, which gives a formatted group one volume named after it.
        const auto mountVolumes = [&](FakeEnclosure &) {
            // Makes one volume entry for each name, mounted under /media/ by that name, so "Music"
            // is found at /media/Music.
            const auto volumes = [](const QStringList &names) {
                QList<MacVolumeInfo> list;
                for (const QString &name : names)
                    list << MacVolumeInfo { QString(), name, QStringLiteral("/media/") + name,
                                            QStringLiteral("ext4") };
                return list;
            };
            // 4, 6 and 7 are the host disk numbers that the snapshot below gives to the group, to
            // port 2 and to port 3. The two places have to agree, or the rows would not find their
            // volumes.
            fixture.volumes.setVolumes(4,
                                       volumes({ QStringLiteral("Photos"), QStringLiteral("Backup"),
                                                 QStringLiteral("Familienfotos und Urlaubsvideos") }));
            fixture.volumes.setVolumes(6, volumes({ QStringLiteral("Scratch"), QStringLiteral("Renders") }));
            fixture.volumes.setVolumes(7, volumes({ QStringLiteral("Music") }));
        };
        // Group 0 is host disk 4 with three volumes, port 2 is host disk 6 with two, port 3 is
        // host disk 7 with one, which is the 3, 2, 1 of the scene's name.
        const _CONTROLLER_INFO info = SnapshotBuilder::kv73()
                                          .disks({ 0, 1, 2, 3 })
                                          .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 },
                                                 RURIRER_RAIDSTATUS_NORMAL, QStringLiteral("Studio"))
                                          .groupFormat(0, 1, 4, 900000000000ull)
                                          .diskFormat(2, 1, 6, 200000000000ull)
                                          .diskFormat(3, 1, 7, 100000000000ull)
                                          .build();
        showPage(gallery, fixture, info, QStringLiteral("raid_page_kv73_volumes_3_2_1"), nullptr,
                 mountVolumes);
        // Registering the snapshot again gives the group its single volume back, so the volumes
        // have to be mounted a second time for the small page.
        showPage(gallery, fixture, info, QStringLiteral("raid_page_kv73_volumes_3_2_1_small"), nullptr,
                 mountVolumes, QSize(600, 420));
        // The fixture lives on after this block. Without this, a later scene whose disks have the
        // same host numbers would show these volumes.
        for (int hostDisk : { 4, 6, 7 })
            fixture.volumes.setVolumes(hostDisk, {});
    }
    showPage(gallery, fixture, Snapshots::kv516ctNormal(), QStringLiteral("raid_page_kv516ct_menu"),
             [&](RaidConfigPage &page) {
                 // A row without a menu ends the step here; the page itself is still pictured
                 // afterwards.
                 QMenu *menu = page.actionMenu(0);
                 if (!menu)
                     return;
                 QWidget *button = page.table()->cellWidget(0, RaidColumn::Actions);
                 // The menu opens under the row's button, or at a fixed point if the cell holds no
                 // widget.
                 menu->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QPoint(600, 200));
                 QApplication::processEvents();
                 QTest::qWait(50);
                 gallery.shoot(menu, QStringLiteral("raid_page_kv516ct_menu_open"));
                 // Hidden before the step returns, because showPage() then takes the picture of
                 // the page itself.
                 menu->hide();
             });

    // --- the no-RAID page ---
    {
        // The page is given no record of its own, so the registered enclosure without a group is
        // what it has to go by.
        fixture.registerSnapshots({ Snapshots::kv73Empty() });
        QWidget host;
        host.setStyleSheet(QStringLiteral("background-color: #262626;"));
        host.resize(kPageSize);
        auto *page = new CreateRAIDPage(&host);
        page->resize(kPageSize);
        gallery.shoot(&host, QStringLiteral("no_raid_page"));
    }

    // --- the creation dialog ---
    {
        fixture.registerSnapshots({ Snapshots::kv73Empty() });
        CreateRAID dialog(Snapshots::kv73Empty());
        // The level is chosen first, so the list of disks is opened and filled in for RAID 5,
        // which needs at least three members.
        dialog.selectLevel(RURIRER_RAIDTYPE_RAID5);
        gallery.shoot(&dialog, QStringLiteral("create_raid_bridge"));
        dialog.memberSelector()->showPopup();
        QTest::qWait(50);
        // The open list is a window of its own, apart from the dialog, and is pictured alone. The
        // wait before it lets the opening finish.
        gallery.shoot(dialog.memberSelector()->view()->window(),
                      QStringLiteral("create_raid_bridge_list_open"));
        // Closed before the members are set, so the next picture shows the dialog without its
        // list.
        dialog.memberSelector()->hidePopup();
        dialog.selectMembers({ 0, 1, 2 });
        gallery.shoot(&dialog, QStringLiteral("create_raid_bridge_selected"));
    }
    {
        // Four SSDs, and two more disks with the builder's defaults, one of them with an error, so
        // the open list has unlike entries to show side by side.
        _CONTROLLER_INFO info
            = SnapshotBuilder::kv518ct()
                  .disks({ 0, 1, 2, 3 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                  .disks({ 4, 5 })
                  .diskErrors(4, 0x1)
                  .build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        dialog.selectLevel(RURIRER_RAIDTYPE_RAID5);
        dialog.memberSelector()->showPopup();
        QTest::qWait(50);
        gallery.shoot(dialog.memberSelector()->view()->window(),
                      QStringLiteral("create_raid_controller_list_open"));
        dialog.memberSelector()->hidePopup();
        dialog.selectMembers({ 0, 1, 2 });
        gallery.shoot(&dialog, QStringLiteral("create_raid_controller_selected"));
        // Typed into the dialog with its level and members still chosen, so the field is the one
        // thing that differs from the picture before.
        dialog.reservedSpaceField()->setText(QStringLiteral("75"));
        gallery.shoot(&dialog, QStringLiteral("create_raid_controller_reserved_red"));
    }
    {
        // This snapshot already has a group. Neither a level nor members are chosen, because the
        // notice is there as the dialog opens.
        _CONTROLLER_INFO info = Snapshots::kv518ctRebuilding();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        gallery.shoot(&dialog, QStringLiteral("create_raid_notice_one_group"));
    }
    {
        // A single disk, and that one with an error.
        _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks({ 0 }).diskErrors(0, 0x1).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        gallery.shoot(&dialog, QStringLiteral("create_raid_notice_not_enough_disks"));
    }

    // --- recovery and priority ---
    {
        // The dialog gets the group's entry and its names as arguments, so this block registers no
        // enclosure.
        const _CONTROLLER_INFO info = Snapshots::kv518ctFailedRecoverable();
        raidRecoveryDlg dialog(RuriRer::textOf(info.deviceId, sizeof info.deviceId),
                               QStringLiteral("KV-518CT RAID Group 1"), info.raidPorts[0], 0);
        gallery.shoot(&dialog, QStringLiteral("raid_recovery"));
    }
    {
        const _CONTROLLER_INFO info = Snapshots::kv73DegradedAndRebuilding();
        fixture.registerSnapshots({ info });
        PrioritySetting dialog(RuriRer::textOf(info.deviceId, sizeof info.deviceId),
                               RuriRer::textOf(info.raidPorts[0].serial, sizeof info.raidPorts[0].serial), 3);
        gallery.shoot(&dialog, QStringLiteral("resync_priority"));
    }

    // --- message boxes of the row actions and of Create ---
    {
        const _CONTROLLER_INFO info = Snapshots::kv73DegradedAndRebuilding();
        fixture.registerSnapshots({ info });
        // The page is not shown. dispatch() is called in place of a click in a row, and the boxes
        // that come up are what is pictured.
        RaidConfigPage page;
        page.resize(kPageSize);
        _CONTROLLER_INFO record = fixture.record(RuriRer::textOf(info.deviceId, sizeof info.deviceId));
        page.slotDeviceChanged(record);
        // Answers are taken in the order they were queued, one for each box. A box more or less in
        // an action would shift the ones after it, so the number queued has to match what the
        // action shows.
        DialogAnswerer answerer;
        // Fills an action for the first row, lets @p fill add to it or override it, then queues
        // one answer and dispatches. The box comes up inside dispatch(), which waits for it, so
        // the answer has to be queued before.
        auto run = [&](int code, const QString &name,
                       const std::function<void(RaidRowAction &)> &fill = nullptr) {
            RaidRowAction action;
            action.code = code;
            action.row = 0;
            action.index = 0;
            // Trimmed because the record keeps the serial in a field of fixed size, where a short
            // one may be padded with blanks.
            action.serial
                = RuriRer::textOf(record.raidPorts[0].serial, sizeof record.raidPorts[0].serial).trimmed();
            action.name = QStringLiteral("KV-73 RAID Group 1");
            if (fill)
                fill(action);
            answerer.enqueue(gallery.answer(name, 0, clickOk));
            page.dispatch(action);
        };
        // Removal: stop-access notice (two groups), then the confirmation.
        answerer.enqueue(gallery.answer(QStringLiteral("box_remove_stop_access"), 0, clickOk));
        // OK to the first box leads to this one; No here ends the removal, so the group is still
        // there for the actions that follow.
        answerer.enqueue(gallery.answer(QStringLiteral("box_remove_confirm"), 0,
                                        RaidPageFixture::clickBox(QMessageBox::No)));
        RaidRowAction removal;
        removal.code = RaidActionRemove;
        removal.row = 0;
        removal.serial
            = RuriRer::textOf(record.raidPorts[0].serial, sizeof record.raidPorts[0].serial).trimmed();
        page.dispatch(removal);
        // Here the action carries the whole box: text, buttons and icon are filled in by the
        // caller.
        run(RaidActionMessage, QStringLiteral("box_degraded_explanation"), [](RaidRowAction &a) {
            a.text = QStringLiteral("Disk2 (ST4000VN008-2DR166) is missing from the RAID group.");
            a.buttons = QMessageBox::Ok;
            a.icon = QMessageBox::Warning;
        });
        run(RaidActionFormatGroup, QStringLiteral("box_format_group"));
        run(RaidActionUnreadable, QStringLiteral("box_unreadable"));
        run(RaidActionAdapter, QStringLiteral("box_adapter"), [&](RaidRowAction &a) {
            a.diskNumber = 4;
            a.deviceId = RuriRer::textOf(record.deviceId, sizeof record.deviceId);
            a.modelName = QStringLiteral("KV-73");
        });
        // No to the first prompt leads on to the box about formatting, which is answered with OK.
        answerer.enqueue(gallery.answer(QStringLiteral("box_unconfigured_prompt"), 0,
                                        RaidPageFixture::clickBox(QMessageBox::No)));
        answerer.enqueue(gallery.answer(QStringLiteral("box_format_disk"), 0, clickOk));
        // Made in place by a function called at once. The action's code is all that is set; the
        // other members keep their defaults.
        page.dispatch([] {
            RaidRowAction a;
            a.code = RaidActionFormatDisk;
            return a;
        }());
        run(RaidActionScrubbing, QStringLiteral("box_scrubbing_start"),
            [](RaidRowAction &a) { a.start = true; });
    }
    {
        // The capacity notice of a controller enclosure.
        _CONTROLLER_INFO info
            = SnapshotBuilder::kv516ct().disks({ 0 }, 4000, SnapshotBuilder::Media::Ssd).build();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        // Stands for the enclosure's own planning: 4000, the capacity of the one disk, as soon as
        // a port is chosen, and 0 with none. What is left equals the capacity, as nothing has been
        // used. It is set before the dialog is made, so the first question already gets this
        // answer.
        boxes.first()->maintenance.setPlanner([](const QList<int> &, const QList<int> &ports,
                                                 _RAID_VOLUME &volume, RURIRER_DISK_CALLBACK, void *) {
            volume.capacity = ports.isEmpty() ? 0 : 4000;
            volume.capacityLeft = volume.capacity;
            volume.overProvisioningMax = 60;
        });
        CreateRAID dialog(info);
        dialog.selectMembers({ 0 });
        DialogAnswerer answerer;
        // Queued before the click, since the box opens while click() is still running.
        answerer.enqueue(gallery.answer(QStringLiteral("box_create_minimum_capacity"), 0, clickOk));
        dialog.createButton()->click();
    }
    {
        _CONTROLLER_INFO info = SnapshotBuilder::kv73().disks({ 0, 1, 2, 3 }).build();
        fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        dialog.selectLevel(RURIRER_RAIDTYPE_RAID5);
        // Three of the four disks, which is enough for RAID 5 but leaves port 3 over; that is what
        // brings up the first of the two boxes.
        dialog.selectMembers({ 0, 1, 2 });
        DialogAnswerer answerer;
        answerer.enqueue(gallery.answer(QStringLiteral("box_create_not_all_disks"), 0,
                                        RaidPageFixture::clickBox(QMessageBox::Yes)));
        // Yes to the disk left over leads here, and No stops before a group is created.
        answerer.enqueue(gallery.answer(QStringLiteral("box_create_confirm"), 0,
                                        RaidPageFixture::clickBox(QMessageBox::No)));
        dialog.createButton()->click();
    }
}

/// The boxes that end a RAID change other than as asked, and the reminder after a creation: each names
/// its enclosure, so a long name and a long translation must both fit.
static void raidOutcomeShots()
{
    using Change = RaidChangeOutcome::Change;
    const QString enclosure = QStringLiteral("KV-518CT-Office #1");
    const QString group = QStringLiteral("KV-518CT-Office RAID Group 1");
    // Each entry pairs the name of the picture with the outcome to show. Group and level are given
    // where the text speaks of a group that stays, in expansion and migration.
    const QList<QPair<QString, RaidChangeOutcome>> boxes = {
        { QStringLiteral("box_create_failed"), RaidChangeOutcome::failed(Change::Creation, enclosure) },
        { QStringLiteral("box_remove_failed"), RaidChangeOutcome::failed(Change::Removal, enclosure) },
        { QStringLiteral("box_expand_failed"),
          RaidChangeOutcome::failed(Change::Expansion, enclosure, group) },
        { QStringLiteral("box_migrate_failed"),
          RaidChangeOutcome::failed(Change::Migration, enclosure, group, QStringLiteral("RAID 6")) },
        { QStringLiteral("box_create_group_there"), RaidChangeOutcome::groupAlreadyThere(enclosure) },
        { QStringLiteral("box_create_enclosure_left"),
          RaidChangeOutcome::enclosureLeft(Change::Creation, enclosure) },
        { QStringLiteral("box_remove_enclosure_left"),
          RaidChangeOutcome::enclosureLeft(Change::Removal, enclosure) },
        { QStringLiteral("box_remove_not_seen"), RaidChangeOutcome::removalNotSeen(enclosure) },
    };
    Shots gallery;
    DialogAnswerer answerer;
    for (const auto &box : boxes) {
        // No button is clicked here: the box is pictured, hidden and ended with 0.
        answerer.enqueue(gallery.answer(box.first));
        box.second.show();
    }
    // What a creation or removal whose outcome was hidden shows once read, as its kind says it.
    using Hidden = ChangeKind::Hidden;
    const struct
    {
        // Name of the picture.
        const char *name;
        CutChange::Kind kind;
        // What kept the outcome from being seen when the change ran; it selects the wording.
        Hidden hidden;
        // Whether the change turned out to have been made once the enclosure could be read again.
        bool made;
    } seenAgain[] = {
        { "box_create_service_done", CutChange::Kind::RaidCreation, Hidden::ServiceWent, true },
        { "box_create_service_not_done", CutChange::Kind::RaidCreation, Hidden::ServiceWent, false },
        { "box_remove_service_done", CutChange::Kind::RaidRemoval, Hidden::ServiceWent, true },
        { "box_remove_service_not_done", CutChange::Kind::RaidRemoval, Hidden::ServiceWent, false },
        { "box_create_back_not_done", CutChange::Kind::RaidCreation, Hidden::EnclosureLeft, false },
        { "box_remove_back_done", CutChange::Kind::RaidRemoval, Hidden::EnclosureLeft, true },
        { "box_remove_back_not_done", CutChange::Kind::RaidRemoval, Hidden::EnclosureLeft, false },
        { "box_create_ended_done", CutChange::Kind::RaidCreation, Hidden::ProgramEnded, true },
        { "box_create_ended_not_done", CutChange::Kind::RaidCreation, Hidden::ProgramEnded, false },
        { "box_remove_ended_done", CutChange::Kind::RaidRemoval, Hidden::ProgramEnded, true },
        { "box_remove_ended_not_done", CutChange::Kind::RaidRemoval, Hidden::ProgramEnded, false },
        { "box_remove_answers_again_done", CutChange::Kind::RaidRemoval, Hidden::AnswerAwaited, true },
    };
    // The change and its outcome are filled in by hand, with just what the notice is asked about,
    // so no creation or removal has to be run and cut off.
    for (const auto &box : seenAgain) {
        CutChange change;
        change.kind = box.kind;
        change.name = enclosure;
        ChangeOutcome outcome;
        outcome.shown = box.made ? CutChange::Shown::Made : CutChange::Shown::NotMade;
        answerer.enqueue(gallery.answer(QLatin1String(box.name)));
        ChangeKind::of(box.kind).notice(change, outcome, box.hidden).show();
    }
    // What the next start says of a change the program's end cut, as the enclosure shows it.
    for (const CutChange::Kind kind :
         { CutChange::Kind::Expansion, CutChange::Kind::Spares, CutChange::Kind::WarningTemperature }) {
        // The change is made from its kind and a serial; the name is added separately because the
        // text speaks of the enclosure by name.
        CutChange change = CutChange::of(kind, QStringLiteral("Q23CT0001"));
        change.name = enclosure;
        // Made and not made for each of the three kinds, six pictures in all.
        for (const bool made : { true, false }) {
            answerer.enqueue(
                gallery.answer(QStringLiteral("box_ended_%1_%2")
                                   .arg(int(kind))
                                   .arg(made ? QStringLiteral("made") : QStringLiteral("not_made"))));
            ChangeOutcome outcome;
            outcome.shown = made ? CutChange::Shown::Made : CutChange::Shown::NotMade;
            outcome.groupSlot = 0;
            // Called without saying what hid the outcome, unlike the table above, so the notice's
            // default applies.
            const ChangeNotice notice = ChangeKind::of(kind).notice(change, outcome);
            RuriRerUtils::getInstance()->showMessageBox(notice.title, notice.text, QMessageBox::Ok,
                                                        QMessageBox::Information);
        }
    }
    // A creation that succeeded gives the reminder. Its title, icon and text are taken apart here
    // so that they can go into a box with a link.
    const RaidChangeOutcome reminder = RaidChangeOutcome::created(enclosure, group);
    answerer.enqueue(gallery.answer(QStringLiteral("box_format_reminder")));
    // The main text is left empty and the reminder goes in the later argument, next to the action
    // that opens a link.
    RuriRerUtils::getInstance()->showMessageBox(reminder.title, QString(), QMessageBox::Ok, reminder.icon,
                                                reminder.text, RURIRER_MSGBOX_ACTION_OPEN_LINK);
}

namespace {
// Registered apart from the outcome boxes, so either set of pictures has its own scene name.
const Gallery::Registrar raidScene("raid", [] { raidShots(); });
const Gallery::Registrar raidOutcomeScene("raid_outcomes", [] { raidOutcomeShots(); });
} // namespace
