// Every dialog whose Apply (or Yes, or Start) finds its enclosure or RAID group gone says so and sends
// nothing, neither to it nor to the enclosure shown in its place: it never closes as a change made. Two
// enclosures, the first of which leaves while its dialog, or the dialog's question, is open.

#include "FakeClock.h"
#include "TestMain.h"
#include "device/RaidPageFixture.h"

#include "BuzzerSetting.h"
#include "CheckBox.h"
#include "CreateRAID.h"
#include "DeviceNaming.h"
#include "DiskComboBox.h"
#include "EnclosureClaim.h"
#include "FanSetting.h"
#include "PrioritySetting.h"
#include "RaidConfigPage.h"
#include "RaidRows.h"
#include "RaidScrubbing.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "SSDOverPrivision.h"
#include "TempAlertSetting.h"
#include "UpgradeRaid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace halvdesk::test;

namespace {
const QString kGone = QStringLiteral("GONE-1");
const QString kStays = QStringLiteral("STAYS-2");
// Parts of the messages, matched with contains(), so the name of the enclosure or group in front
// of them does not matter.
const QString kEnclosureGone = QStringLiteral("is no longer connected, so nothing was changed.");
const QString kGroupGone = QStringLiteral("is no longer on");

// One value per dialog or variant under test. A new one needs its own case in the switch of
// applyOnAGoneTargetIsTold, which has to fill frame or set apply; with neither, the default apply
// would use an empty frame.
enum class Kind {
    Priority,
    PriorityGroupGone,
    Fan,
    Buzzer,
    Naming,
    Temperature,
    Scrubbing,
    Creation,
    OverProvisioning,
    Expansion,
    Migration,
    ReplaceExpansion,
    Removal,
};

/// When the first enclosure (or only its group) goes: before Apply, or while Apply's question is open.
enum class Leaves { Enclosure, Group, EnclosureWhileAsked };

/// Six disks; a mirror on the first two, a RAID 5 on the first three for an expansion or a migration,
/// none for a creation or when @p bare (its group gone).
_CONTROLLER_INFO snapshot(const QString &id, Kind kind, bool bare = false)
{
    // The kind decides which group the snapshot has, and the id tells the two enclosures apart.
    SnapshotBuilder builder = SnapshotBuilder::kv518ct(id);
    builder.disks({ 0, 1, 2, 3, 4, 5 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd);
    if (!bare && kind != Kind::Creation) {
        if (kind == Kind::Expansion || kind == Kind::Migration)
            builder.group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 });
        else
            builder.group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 });
    }
    _CONTROLLER_INFO info = builder.build();
    // Room to grow into over members replaced by larger ones.
    if (kind == Kind::ReplaceExpansion)
        info.raidPorts[0].capacity = 1000;
    return info;
}

/// The changes an enclosure was sent: its calls that set, configure or create something.
QStringList changesOf(const FakeEnclosurePtr &enclosure)
{
    // Recognises changes by the start of the recorded call name, so the prefixes must match those
    // names letter for letter, odd spelling included. A new kind of change call has to be added
    // here, or the test would not notice it being sent.
    QStringList changes;
    for (const QString &call : enclosure->calls()) {
        if (call.startsWith(QLatin1String("set")) || call.startsWith(QLatin1String("configRaid"))
            || call.startsWith(QLatin1String("udpateSSD")) || call.startsWith(QLatin1String("expandRAID"))
            || call.startsWith(QLatin1String("migrateRAID")))
            changes << call;
    }
    return changes;
}
} // namespace

// QFETCH passes values through QVariant, which needs the two enums declared as metatypes. The
// macro has to stand at global scope.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Leaves)

class GoneTargetTest : public QObject
{
    Q_OBJECT

private slots:
    // In all three rows the id exists again at the end; they differ in what happened to the device
    // behind it.
    void claimHoldsTheDevice_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("held");
        QTest::newRow("read again") << QStringLiteral("read again") << true;
        QTest::newRow("another device under its id") << QStringLiteral("another device") << false;
        QTest::newRow("gone and back between two looks") << QStringLiteral("back") << false;
    }

    // A choice belongs to the device it was made on, not to its id: once another device stands under the
    // id, or the same one came back after it left (however briefly), the enclosure of the choice has left.
    void claimHoldsTheDevice()
    {
        QFETCH(QString, change);
        QFETCH(bool, held);
        RaidPageFixture fixture;
        _CONTROLLER_INFO gone = snapshot(kGone, Kind::Fan);
        // A known hardware address for the first enclosure, which one of the rows swaps for
        // another while the id stays the same.
        RuriRer::setFullText(gone.macAddress, sizeof gone.macAddress, QStringLiteral("02-5A-4C-4B-00-01"));
        const QList<FakeEnclosurePtr> boxes
            = fixture.registerSnapshots({ gone, snapshot(kStays, Kind::Fan) });
        EnclosureClaim claim;
        // Connected before the claim is made, so a signal sent early would be caught as well.
        QSignalSpy left(&claim, &EnclosureClaim::left);
        claim.claim(kGone);
        QVERIFY(claim.isConnected());
        if (change == QLatin1String("another device")) {
            // Only the hardware address changes, from an ending of 01 to 09. A claim that compared
            // ids alone would still hold.
            RuriRer::setFullText(gone.macAddress, sizeof gone.macAddress,
                                 QStringLiteral("02-5A-4C-4B-00-09"));
            boxes.at(0)->setSnapshot(gone);
        } else if (change == QLatin1String("back")) {
            // The refresh inside this branch sees the enclosure missing, and the one after the
            // branches sees it back. Without the first refresh, its absence would go unnoticed and
            // the row would equal the plain second read.
            fixture.bridge->setEnclosures({ boxes.at(1) });
            fixture.api->initializeAllControllerInfo();
            fixture.bridge->setEnclosures(boxes);
        }
        fixture.api->initializeAllControllerInfo();
        // Guards the point of the test: the id is known again in each row, so a lost claim cannot
        // be explained by a missing id.
        QVERIFY(fixture.api->isDeviceExisted(kGone));
        QCOMPARE(claim.isConnected(), held);
        // The signal may arrive after isConnected() has already changed, so the test lets the
        // event loop run until it comes. Exactly one is expected, even in the row with two
        // refreshes.
        if (!held)
            QTRY_COMPARE(left.size(), 1);
        // The other enclosure's claim is not touched.
        EnclosureClaim other;
        other.claim(kStays);
        fixture.api->initializeAllControllerInfo();
        QVERIFY(other.isConnected());
    }

    // A dialog that only shows an enclosure closes as that enclosure leaves; one showing another stays.
    void followedDialogClosesWithItsEnclosure()
    {
        RaidPageFixture fixture;
        const QList<FakeEnclosurePtr> boxes
            = fixture.registerSnapshots({ snapshot(kGone, Kind::Fan), snapshot(kStays, Kind::Fan) });
        QDialog shown;
        QDialog other;
        // Nothing is kept from follow() here: the dialog is passed in and is closed without
        // further help from the test.
        EnclosureClaim::follow(&shown, kGone);
        EnclosureClaim::follow(&other, kStays);
        shown.show();
        other.show();
        fixture.bridge->setEnclosures({ boxes.at(1) });
        fixture.api->initializeAllControllerInfo();
        // Closing may need a turn of the event loop, so this waits instead of checking at once.
        QTRY_VERIFY(!shown.isVisible());
        // Closing because the enclosure left must not count as an accepted dialog.
        QCOMPARE(shown.result(), int(QDialog::Rejected));
        QVERIFY(other.isVisible());
    }

    // Each row names a dialog, what leaves and when, and the words the user has to see. The
    // enclosure's loss and the group's loss have different messages, so a dialog that mixes them
    // up fails.
    void applyOnAGoneTargetIsTold_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Leaves>("leaves");
        QTest::addColumn<bool>("pageMoves"); // the page behind shows the second enclosure then
        QTest::addColumn<QString>("told");
        const Leaves box = Leaves::Enclosure;
        const Leaves asked = Leaves::EnclosureWhileAsked;
        QTest::newRow("resync priority, enclosure gone") << Kind::Priority << box << true << kEnclosureGone;
        QTest::newRow("resync priority, group gone")
            << Kind::PriorityGroupGone << Leaves::Group << true << kGroupGone;
        QTest::newRow("fan mode") << Kind::Fan << box << true << kEnclosureGone;
        QTest::newRow("audio alert") << Kind::Buzzer << box << true << kEnclosureGone;
        QTest::newRow("name") << Kind::Naming << box << true << kEnclosureGone;
        QTest::newRow("temperature threshold") << Kind::Temperature << box << true << kEnclosureGone;
        QTest::newRow("scrubbing schedule") << Kind::Scrubbing << box << true << kEnclosureGone;
        QTest::newRow("creation") << Kind::Creation << box << true << kEnclosureGone;
        QTest::newRow("over-provisioning, enclosure gone")
            << Kind::OverProvisioning << box << true << kEnclosureGone;
        QTest::newRow("over-provisioning, group gone")
            << Kind::OverProvisioning << Leaves::Group << true << kGroupGone;
        QTest::newRow("expansion, enclosure gone") << Kind::Expansion << box << true << kEnclosureGone;
        QTest::newRow("migration, enclosure gone while asked")
            << Kind::Migration << asked << true << kEnclosureGone;
        QTest::newRow("expansion, group gone") << Kind::Expansion << Leaves::Group << true << kGroupGone;
        QTest::newRow("replace one by one, enclosure gone")
            << Kind::ReplaceExpansion << box << true << kEnclosureGone;
        QTest::newRow("replace one by one, enclosure gone while asked")
            << Kind::ReplaceExpansion << asked << true << kEnclosureGone;
        QTest::newRow("removal, enclosure gone while asked, page moves")
            << Kind::Removal << asked << true << kEnclosureGone;
        // The page is not told of another enclosure here and keeps its old record, so the removal
        // must notice the loss without a page change.
        QTest::newRow("removal, the only enclosure gone while asked")
            << Kind::Removal << asked << false << kEnclosureGone;
    }
    // One flow for all kinds: build the dialog with a change ready, take the target away before
    // Apply or during the question, press Apply, then check the message, the rejected result and
    // that nothing was sent.
    void applyOnAGoneTargetIsTold()
    {
        QFETCH(Kind, kind);
        QFETCH(Leaves, leaves);
        QFETCH(bool, pageMoves);
        QFETCH(QString, told);
        FakeClock clock;
        // Declared before the dialogs, so it is destroyed after them and the API and the fake
        // enclosures outlive whatever the dialogs still hold.
        RaidPageFixture fixture;
        const _CONTROLLER_INFO gone = snapshot(kGone, kind);
        const _CONTROLLER_INFO stays = snapshot(kStays, kind);
        const QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ gone, stays });
        // Read from the snapshot as it was at the start, so the serial is still at hand once the
        // group has gone.
        const QString group = RuriRer::textOf(gone.raidPorts[0].serial, sizeof gone.raidPorts[0].serial);
        boxes.at(0)->maintenance.setOverProvisioning(20, true);
        boxes.at(0)->maintenance.setMigrateTypes({ RURIRER_RAIDTYPE_RAID5, RURIRER_RAIDTYPE_RAID6 });

        // Dialogs below receive a pointer to this copy. It is declared ahead of them and therefore
        // destroyed after them, and it keeps the old state when the enclosure leaves.
        auto info = std::make_unique<_CONTROLLER_INFO>(fixture.record(kGone));
        std::unique_ptr<RuriRerFrameDialog> frame;
        std::unique_ptr<CreateRAID> creation;
        std::unique_ptr<ReplaceDisksOneByOneDlg> replacing;
        std::unique_ptr<UpgradeRaid> upgrade;
        std::unique_ptr<RaidConfigPage> page;
        // Stays empty for the dialogs held in frame, which share one way of pressing Apply; the
        // other cases set their own.
        std::function<void()> apply;
        switch (kind) {
        case Kind::Priority:
        case Kind::PriorityGroupGone: {
            // For PriorityGroupGone the dialog gets a serial that no group has, so its target is
            // missing from the beginning and the snapshot is not changed later.
            auto *dialog = new PrioritySetting(
                kGone, kind == Kind::Priority ? group : QStringLiteral("no such group"), 3);
            dialog->priorityList()->setCurrentIndex(0);
            frame.reset(dialog);
            break;
        }
        case Kind::Fan: {
            auto *dialog = new FanSetting(kGone, RURIRER_FAN_MODE_MEDIUM);
            // The dialog opens on Medium, so picking another entry leaves a real change waiting
            // for Apply.
            dialog->modeList()->setCurrentIndex(3);
            frame.reset(dialog);
            break;
        }
        case Kind::Buzzer:
            frame = std::make_unique<BuzzerSetting>(kGone);
            break;
        case Kind::Naming: {
            auto *dialog = new DeviceNaming(kGone);
            dialog->nameField()->setText(QStringLiteral("NAS-01"));
            frame.reset(dialog);
            break;
        }
        case Kind::Temperature: {
            auto *dialog = new TempAlertSetting(kGone);
            dialog->field()->setText(QStringLiteral("66"));
            frame.reset(dialog);
            break;
        }
        case Kind::Scrubbing:
            frame = std::make_unique<RaidScrubbing>(info.get());
            break;
        case Kind::Creation:
            // Built from the snapshot itself, which has no group for this kind, so disks 2 and 3
            // are free to choose.
            creation = std::make_unique<CreateRAID>(gone);
            QVERIFY(creation->selectLevel(RURIRER_RAIDTYPE_RAID1));
            creation->selectMembers({ 2, 3 });
            // Unlike the dialogs in frame, this one is not forced: the button has to be enabled by
            // the choices made above, or the click would do nothing.
            QVERIFY(creation->createButton()->isEnabled());
            apply = [&] { creation->createButton()->click(); };
            break;
        case Kind::OverProvisioning: {
            auto *dialog = new SSDOverPrivision(STORAGE_TYPE_RAID, 0, info.get());
            // 12 differs from the 20 given to the fake enclosure above, and the test goes on only
            // if Apply is enabled for it.
            dialog->percentField()->setText(QStringLiteral("12"));
            QVERIFY(dialog->applyButton()->isEnabled());
            frame.reset(dialog);
            break;
        }
        case Kind::Expansion:
        case Kind::Migration:
            upgrade = std::make_unique<UpgradeRaid>(0, info.get());
            // Selects the first disk the selector offers before a choice is made; the first choice
            // is the expansion and the second the migration.
            upgrade->diskSelector()->itemAt(0)->setClick(true);
            upgrade->diskSelector()->selItemSlots();
            upgrade->choices().at(kind == Kind::Expansion ? 0 : 1)->click();
            QVERIFY(upgrade->applyButton()->isEnabled());
            apply = [&] { upgrade->applyButton()->click(); };
            break;
        case Kind::ReplaceExpansion:
            replacing = std::make_unique<ReplaceDisksOneByOneDlg>(0, info.get());
            QVERIFY(replacing->expandButton()->isEnabled());
            apply = [&] { replacing->expandButton()->click(); };
            break;
        case Kind::Removal: {
            // Removal has no dialog of its own here: it starts from a row of the page, so the
            // action is built by hand and dispatched to it.
            page = std::make_unique<RaidConfigPage>();
            page->resize(1000, 560);
            page->slotDeviceChanged(*info);
            RaidRowAction removal;
            removal.code = RaidActionRemove;
            removal.row = 0;
            // The row number alone could mean a group of the other enclosure once the page has
            // moved; the serial says which group was chosen.
            removal.serial = group;
            // The action is copied into the lambda because it goes out of scope at the end of this
            // case; the page is captured by reference and lives until the end of the test.
            apply = [&page, removal] { page->dispatch(removal); };
            break;
        }
        }
        // The casts bring unrelated dialog types to one pointer type. For a removal all four
        // holders are empty, so the result is null and the checks on the dialog are skipped.
        QDialog *dialog = frame ? static_cast<QDialog *>(frame.get())
            : creation          ? static_cast<QDialog *>(creation.get())
            : upgrade           ? static_cast<QDialog *>(upgrade.get())
                                : static_cast<QDialog *>(replacing.get());
        if (!apply)
            apply = [&] {
                // A disabled button ignores click(). Enabling it makes sure the press reaches the
                // dialog's own check for the missing target, even where no field was changed.
                frame->applyButton()->setEnabled(true);
                frame->applyButton()->click();
            };
        if (dialog)
            dialog->show();

        // The first enclosure leaves (the page behind shows the second, or with one enclosure the page
        // keeps the record it had), or only its group does.
        const auto leave = [&] {
            if (leaves == Leaves::Group) {
                // Same id, but built without its group, so the enclosure itself stays connected
                // and just the group is missing after the refresh.
                boxes.at(0)->setSnapshot(snapshot(kGone, kind, true));
                fixture.api->initializeAllControllerInfo();
                return;
            }
            // Leaving out the first enclosure and refreshing is how it disappears; the second
            // stays registered throughout.
            fixture.bridge->setEnclosures({ boxes.at(1) });
            fixture.api->initializeAllControllerInfo();
            // Only the removal case creates a page, so pageMoves has no effect on the other kinds.
            if (page && pageMoves) {
                _CONTROLLER_INFO shown = fixture.record(kStays);
                page->slotDeviceChanged(shown);
            }
        };
        // For EnclosureWhileAsked neither branch runs: the enclosure is still there when Apply is
        // pressed and leaves from within the answer to the question.
        if (leaves == Leaves::Enclosure) {
            leave();
            QVERIFY(!fixture.api->isDeviceExisted(kGone));
        } else if (leaves == Leaves::Group && kind != Kind::PriorityGroupGone) {
            leave();
        }
        // Building the dialogs may already have left calls behind, so the state before Apply is
        // kept and compared with the one after it. Both enclosures are counted, because a change
        // sent to the second one would be just as wrong.
        const QStringList before = changesOf(boxes.at(0)) + changesOf(boxes.at(1));

        DialogAnswerer answerer;
        QStringList texts;
        // A question asked first is answered Yes, after the enclosure left.
        if (leaves == Leaves::EnclosureWhileAsked)
            answerer.enqueue([&](QDialog *box) {
                // The order matters: the target has to be gone before Yes is clicked, so that the
                // code after the question finds it missing.
                leave();
                return RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true)(box);
            });
        // Queued after the question's answer, so it meets the notice about the missing target. It
        // gathers the label texts while the box is still open, for the check further down.
        answerer.enqueue([&](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            return int(QDialog::Accepted);
        });
        apply();

        // With a question two boxes are expected, the question and the notice; otherwise just the
        // notice. A dialog that fails silently or asks about a target already gone ends with
        // another count.
        QTRY_COMPARE(answerer.presented().size(), leaves == Leaves::EnclosureWhileAsked ? 2 : 1);
        // The dialog must not close as accepted, since that would look like a change that was
        // made.
        if (dialog)
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // On failure the texts that were shown are printed, separated by bars, which tells a wrong
        // message from an absent one.
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(told), qPrintable(texts.join(QLatin1Char('|'))));
        // Nothing sent anywhere, nothing logged as changed.
        QCOMPARE(changesOf(boxes.at(0)) + changesOf(boxes.at(1)), before);
        // The list of calls covers the enclosures; this and the next check cover what the host was
        // asked to configure and what was written to the event log.
        QVERIFY(fixture.host.configRequests().isEmpty());
        QVERIFY(fixture.widgets.eventsWritten().isEmpty());
    }
};

HALVDESK_TEST_MAIN(GoneTargetTest)
#include "tst_gone_target.moc"
