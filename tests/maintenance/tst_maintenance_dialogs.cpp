// The RAID maintenance dialogs against a fake enclosure: scrubbing schedule, SSD
// over-provisioning, expansion/migration and replacing disks one by one.

#include "TestMain.h"

#include "CheckBox.h"
#include "DiskComboBox.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "GroupChangeRule.h"
#include "MaintenanceDialogs.h"
#include "MaintenanceFixture.h"
#include "MaintenanceWorkers.h"
#include "OneTextTranslator.h"
#include "PushButton.h"
#include "RaidScrubbing.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "RuriRerSettings.h"
#include "SSDOverPrivision.h"
#include "ShownText.h"
#include "Switch.h"
#include "UpgradeRaid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>
#include <QTableWidget>

#include <cstring>

using namespace halvdesk::test;

namespace {
/// KV-516CT: SSD RAID 5 of disks 0-2 (20 % OP) in slot 0, free SSDs 3 and 4, an HDD in 5.
_CONTROLLER_INFO ssdEnclosure()
{
    // Ports count from 0, the dialogs' disk names from 1: ports 3 and 4 are shown as Disk 4 and
    // Disk 5. The three ports outside the group are what the expansion tests can add.
    return SnapshotBuilder::kv516ct(QStringLiteral("ENC516"))
        .disks({ 0, 1, 2, 3, 4 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
        .disk(5, SnapshotBuilder::kHdd4TB)
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
        .groupOverProvisioning(0, 20)
        .build();
}

/// A group whose disks have all grown since it was built: it may be expanded.
_CONTROLLER_INFO grownGroup(RURIRER_RAIDTYPE type)
{
    // The snapshot is built with matching sizes first; only the group's own capacity is then
    // lowered, so its disks look larger than what the group uses of them.
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                                .disks({ 0, 1, 2 }, SnapshotBuilder::kHdd8TB)
                                .group(0, type, { 0, 1, 2 })
                                .build();
    // In units of 32 MiB this is 31.25 GiB, far below what three 8 TB disks give, so the planned
    // capacity lies well above it.
    info.raidPorts[0].capacity = 1000;
    return info;
}

// Plays the RAID page for the factory test: a QObject whose raidChanged signal the dialog listens
// to. Being declared with Q_OBJECT in a source file, it needs the moc include at the file's end,
// as the test class does.
class OnRaidChanged : public QObject
{
    Q_OBJECT
signals:
    void raidChanged(CONTROLLER_INFO *info);
};
} // namespace

// Each test sets up the fake enclosure, queues the answers to the boxes it expects, builds a
// dialog on a snapshot and presses its buttons. Answers are queued before the click, since the
// click returns only after the boxes it opened have ended, and they are used in the order queued:
// a question first, then the waiting dialog, then the box telling the outcome. What reached the
// enclosure is read from its call log, what reached the window from m_host.
class TestMaintenanceDialogs : public QObject
{
    Q_OBJECT

private:
    // Time slept by the workers is counted here, so waits of seconds can be checked through
    // sleptMs.
    std::unique_ptr<FakeClock> m_clock;
    // Stands for the main window: it notes event-log rows, refreshes, close actions and the
    // outcomes it is asked to follow on.
    std::unique_ptr<FakeWidgetHost> m_host;
    // Ends the modal dialogs a test opens. Without it a click on Apply would wait for a user.
    std::unique_ptr<DialogAnswerer> m_answerer;
    // Replaced by use() whenever a test needs another enclosure than the default one.
    std::unique_ptr<MaintenanceFixture> m_fixture;

    // Puts a new enclosure in place of the current one. The old fixture must go first: make_unique
    // alone would install the new facade and then destroy the old fixture, whose destructor sets
    // g_ZELKRaidAPI to null, leaving the dialogs without a facade.
    void use(const _CONTROLLER_INFO &info)
    {
        m_fixture.reset(); // it uninstalls its facade
        m_fixture = std::make_unique<MaintenanceFixture>(info);
    }
    // The reference holds until the next use(), which destroys this fixture's hold on the
    // enclosure; tests therefore ask for it again at each step.
    FakeEnclosure &enclosure() { return *m_fixture->enclosure; }
    /// One poll: the enclosure reports @p info and the page hands it to the dialog.
    void poll(ReplaceDisksOneByOneDlg &dialog, _CONTROLLER_INFO &info)
    {
        // The record is stored before the dialog gets it, so a dialog that reads the enclosure
        // through the facade finds the same state as in the record it was handed.
        m_fixture->edit([&](_CONTROLLER_INFO &stored) { stored = info; });
        dialog.raidChangedSlot(&info);
    }

private slots:
    // The fake clock, host and answerer stand before the fixture, so they are in place when the
    // facade first reads the enclosure. Tests that call use() later keep these three.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_host = std::make_unique<FakeWidgetHost>();
        m_answerer = std::make_unique<DialogAnswerer>();
        use(ssdEnclosure());
    }
    // Reverse order of init. The fixture's destructor opens the gate and clears the global facade
    // while the clock, host and answerer still exist.
    void cleanup()
    {
        m_fixture.reset();
        m_answerer.reset();
        m_host.reset();
        m_clock.reset();
    }

    // --- scrubbing schedule ---

    void scheduleToCombos_data()
    {
        // The first four columns are the schedule as the enclosure stores it, the others what the
        // combo boxes show for it. Frequency 0 is weekly, 1 daily, 2 monthly; -1 stands in the day
        // field that does not apply.
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("monthDay");
        QTest::addColumn<int>("weekDay");
        QTest::addColumn<QString>("frequencyText");
        QTest::addColumn<QString>("dayText");
        QTest::addColumn<bool>("dayShown");
        // A schedule that is off is not shown as stored: the record says monthly on day 5, yet the
        // combos start from Weekly and Monday.
        QTest::newRow("off") << 0 << 2 << 5 << -1 << "Weekly"
                             << "Monday" << true;
        // The enclosure counts weekdays from Sunday as 0, so 3 in the next row is Wednesday.
        QTest::newRow("weekly sunday") << 1 << 0 << -1 << 0 << "Weekly"
                                       << "Sunday" << true;
        QTest::newRow("weekly wednesday") << 1 << 0 << -1 << 3 << "Weekly"
                                          << "Wednesday" << true;
        // Weekdays end at 6. A 7 read from the enclosure falls back to the first entry, Monday,
        // instead of leaving the combo empty.
        QTest::newRow("weekly day 7") << 1 << 0 << -1 << 7 << "Weekly"
                                      << "Monday" << true;
        QTest::newRow("monthly 31") << 1 << 2 << 31 << -1 << "Monthly"
                                    << "31" << true;
        // Days of the month start at 1, so a stored 0 is shown as the first entry, "01".
        QTest::newRow("monthly day 0") << 1 << 2 << 0 << -1 << "Monthly"
                                       << "01" << true;
        // A daily schedule has no day to choose: the day combo is empty and hidden.
        QTest::newRow("daily") << 1 << 1 << -1 << -1 << "Daily"
                               << "" << false;
    }

    void scheduleToCombos()
    {
        QFETCH(int, enabled);
        QFETCH(int, frequency);
        QFETCH(int, monthDay);
        QFETCH(int, weekDay);
        // Hour 7 and minute 45 are the same in every row. The hour is expected as "07", which
        // shows that the entries are padded to two digits.
        enclosure().maintenance.setSchedule({ quint8(enabled), frequency, monthDay, weekDay, 7, 45 }, true);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        RaidScrubbing dialog(&info);
        // isVisible() is false for any child of a window not yet shown, so the dayShown column
        // could not be checked without this.
        dialog.show();
        QCOMPARE(dialog.scheduleSwitch()->isChecked(), enabled != 0);
        QTEST(dialog.frequencyCombo()->currentText(), "frequencyText");
        QTEST(dialog.dayCombo()->currentText(), "dayText");
        QTEST(dialog.dayCombo()->isVisible(), "dayShown");
        QCOMPARE(dialog.hourCombo()->currentText(), QStringLiteral("07"));
        QCOMPARE(dialog.minuteCombo()->isEnabled(), enabled != 0);
        // Filling the combos from the record must not count as a change by the user, or Apply
        // would be offered for a schedule just read.
        QVERIFY(!dialog.applyButton()->isEnabled());
    }

    // The way back from combos to record. The weekday list starts with Monday, the enclosure's
    // count with Sunday, so the value sent is (index + 1) % 7: index 6 gives 0 and index 0 gives
    // 1. A month day is index + 1, so index 30 gives 31.
    void combosToSchedule_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("sent");
        QTest::newRow("weekly sunday") << "Weekly" << 6 << "1,0,-1,0,9,30";
        QTest::newRow("weekly monday") << "Weekly" << 0 << "1,0,-1,1,9,30";
        QTest::newRow("monthly 31") << "Monthly" << 30 << "1,2,31,-1,9,30";
        QTest::newRow("daily") << "Daily" << -1 << "1,1,-1,-1,9,30";
    }

    void combosToSchedule()
    {
        QFETCH(QString, frequency);
        QFETCH(int, day);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        RaidScrubbing dialog(&info);
        // The default enclosure's schedule is off, so one click switches it on, which is the
        // leading 1 in every expected call. The switch alone is already a change that Apply
        // accepts.
        dialog.scheduleSwitch()->click();
        QVERIFY(dialog.applyButton()->isEnabled());
        // The frequency comes before the day because it decides what the day combo lists: index 30
        // exists among month days but not among weekdays.
        dialog.frequencyCombo()->setCurrentText(frequency);
        // -1 marks the daily row, where there is no day to select.
        if (day >= 0)
            dialog.dayCombo()->setCurrentIndex(day);
        dialog.hourCombo()->setCurrentIndex(9);
        dialog.minuteCombo()->setCurrentIndex(30);
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The sent column holds enabled, frequency, month day, weekday, hour and minute in the
        // order of the call's arguments; the day field not in use goes out as -1.
        QFETCH(QString, sent);
        QCOMPARE(enclosure().calls().filter("setRaidScrubbingScheduleTime"),
                 QStringList { QStringLiteral("setRaidScrubbingScheduleTime(%1)").arg(sent) });
    }

    // Edits made in the combos are dropped when the schedule is switched off: index 20 would be
    // day 21, but the call carries the stored day 12 and the stored time 3:15, with the enabled
    // flag alone turned to 0.
    void switchingOffSendsTheScheduleAsRead()
    {
        enclosure().maintenance.setSchedule({ 1, 2, 12, -1, 3, 15 }, true);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        RaidScrubbing dialog(&info);
        dialog.dayCombo()->setCurrentIndex(20); // shown, then switched off
        dialog.scheduleSwitch()->click();
        dialog.applyButton()->click();
        QCOMPARE(enclosure().calls().filter("setRaidScrubbingScheduleTime"),
                 QStringList { QStringLiteral("setRaidScrubbingScheduleTime(0,2,12,-1,3,15)") });
    }

    // A refused schedule is said; one whose enclosure stays silent past the follow of its lost answer is no
    // failure: not known yet, and the window's to tell once the enclosure answers again.
    void refusedScheduleIsReportedAndRejected_data()
    {
        // The call answers false in both rows; alive alone decides whether that counts as a
        // refusal or as an answer that got lost.
        QTest::addColumn<bool>("alive");
        QTest::addColumn<QString>("told");
        QTest::newRow("refused")
            << true
            << "Configure RAID Scrubbing Schedule|Failed to set the RAID scrubbing schedule. "
               "Please try again.";
        QTest::newRow("silent past its wait")
            << false << "did not answer, so whether it made the change is not known yet.";
    }
    void refusedScheduleIsReportedAndRejected()
    {
        QFETCH(bool, alive);
        QFETCH(QString, told);
        // Set before the dialog is built and left so: the silent enclosure does not come back
        // within the test.
        enclosure().alive = alive;
        enclosure().maintenance.queueResults("setRaidScrubbingScheduleTime", { false });
        // The follow of an enclosure out of reach takes a moment.
        m_answerer->setPassingWaits(true);
        QStringList boxes;
        answerBox(*m_answerer, QMessageBox::Ok, &boxes);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        RaidScrubbing dialog(&info);
        dialog.scheduleSwitch()->click();
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(told), qPrintable(boxes.join('\n')));
        // The host is asked to follow the change on just when the enclosure fell silent. A plain
        // refusal is final, so nothing is left to wait for.
        QCOMPARE(m_host->calls().filter(QStringLiteral("awaitAnswerTo(13, ")).size(), alive ? 0 : 1);
    }

    void scheduleApplyWithTheWaitingDialogAnsweredAtOnce()
    {
        // The held call cannot end before the waiting dialog has come up, because answering that
        // dialog is what opens the gate. The class name noted in waited then shows which dialog it
        // was.
        enclosure().maintenance.gate.hold("setRaidScrubbingScheduleTime");
        QStringList waited;
        answerWaitingReleasing(*m_answerer, enclosure().maintenance.gate, &waited);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        RaidScrubbing dialog(&info);
        dialog.scheduleSwitch()->click();
        dialog.applyButton()->click();
        QCOMPARE(waited, QStringList { "ApplyWaitingDialog" });
        // Ending the waiting dialog with Rejected does not cancel the change: the worker's result
        // decides, and the schedule dialog is accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // --- SSD over-provisioning ---

    void overProvisioningInput_data()
    {
        // Red marks a value out of range, apply whether it can be sent. The two are not opposites:
        // 0, an empty field, text that is no number and the current value are neither red nor
        // sendable. Over-provisioning can only be lowered here, so with 10 in use 9 passes and 11
        // is red.
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("apply");
        QTest::newRow("smaller") << 10 << "9" << false << true;
        QTest::newRow("equal") << 10 << "10" << false << false;
        QTest::newRow("larger") << 10 << "11" << true << false;
        QTest::newRow("zero") << 10 << "0" << false << false;
        QTest::newRow("negative") << 10 << "-3" << true << false;
        // Spaces are dropped before the number is read: "1 5" becomes 15, which is below the 20 in
        // use and may be applied.
        QTest::newRow("spaces") << 20 << "1 5" << false << true;
        QTest::newRow("not a number") << 10 << "ab" << false << false;
        // With nothing reserved there is no smaller value to go to, so already 1 is too large.
        QTest::newRow("current 0") << 0 << "1" << true << false;
        QTest::newRow("empty") << 10 << "" << false << false;
    }

    void overProvisioningInput()
    {
        QFETCH(int, current);
        QFETCH(QString, typed);
        enclosure().maintenance.setOverProvisioning(quint32(current), true);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        QCOMPARE(dialog.currentPercentage(), quint32(current));
        // setText emits textChanged, so the check runs as it does on typing; no key events are
        // needed.
        dialog.percentField()->setText(typed);
        QTEST(dialog.showsInvalid(), "red");
        QTEST(dialog.applyButton()->isEnabled(), "apply");
    }

    // The total shown at opening is the reference. Typing 5 gives the field a value to take back,
    // and clearing it must restore the first total and show 0 GB reserved, not leave the figures
    // for 5 standing.
    void clearingTheFieldRestoresTheTotal()
    {
        _CONTROLLER_INFO info = m_fixture->snapshot();
        enclosure().maintenance.setOverProvisioning(20, true);
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        const QString total = dialog.totalCapacityLabel()->text();
        dialog.percentField()->setText("5");
        dialog.percentField()->clear();
        QCOMPARE(dialog.totalCapacityLabel()->text(), total);
        QCOMPARE(dialog.reservedLabel()->text(), QStringLiteral("% = <font color=\"#68BDFF\">0</font> GB"));
    }

    // Every change ends in one outcome told and logged: applied, refused, or refused after the enclosure
    // took the percentage (its answer failed as the LUN could not take the space set free). One whose
    // enclosure stays silent past the change's wait is not known yet: the window follows it on and logs it
    // (event 0: none now).
    void overProvisioningApply_data()
    {
        // ok is what the call answers; taken says whether the enclosure reports 12 % afterwards.
        // Together they make the four outcomes: false with taken set is the case where the
        // percentage went through although the call failed.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("alive");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("told");
        QTest::addColumn<uint>("event");
        QTest::newRow("applied") << true << true << true << int(QDialog::Accepted) << "is now 12%." << 121u;
        QTest::newRow("refused") << false << false << true << int(QDialog::Rejected)
                                 << "Failed to change SSD over-provisioning." << 122u;
        QTest::newRow("refused, yet taken")
            << false << true << true << int(QDialog::Rejected)
            << "is now 12%, but the space it set free could not be added to its volume." << 123u;
        QTest::newRow("silent past its wait")
            << false << false << false << int(QDialog::Rejected)
            << "did not answer, so whether it made the change is not known yet." << 0u;
    }

    // One run through all of Apply: field, worker, waiting dialog, box, event log and host. The
    // row decides how the enclosure behaves, and every place the outcome shows up in is compared
    // with it.
    void overProvisioningApply()
    {
        QFETCH(bool, ok);
        QFETCH(bool, taken);
        QFETCH(bool, alive);
        QFETCH(QString, told);
        QFETCH(uint, event);
        enclosure().alive = alive;
        enclosure().maintenance.setOverProvisioning(20, true);
        enclosure().maintenance.queueResults("udpateSSDOverPrivisionPercentage", { ok });
        // The call is held until the waiting dialog is answered, at once.
        enclosure().maintenance.gate.hold("udpateSSDOverPrivisionPercentage");
        // The waiting dialog comes up before the outcome's box, so its answer is queued first;
        // swapped, the box's answer would be spent on the waiting dialog and the gate would stay
        // shut.
        answerWaitingReleasing(*m_answerer, enclosure().maintenance.gate);
        QStringList boxes;
        answerBox(*m_answerer, QMessageBox::Ok, &boxes);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        // The new percentage is set after the dialog has read 20. Set earlier, the dialog would
        // open at 12, the typed 12 would equal the current value and Apply would stay off.
        if (taken)
            enclosure().maintenance.setOverProvisioning(12, true);
        dialog.percentField()->setText("12");
        dialog.applyButton()->click();
        QTEST(dialog.result(), "result");
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(told), qPrintable(boxes.join('\n')));
        QCOMPARE(enclosure().callCount("udpateSSDOverPrivisionPercentage"), 1);
        // The last argument is the percentage typed, sent as a plain number.
        QCOMPARE(enclosure().calls().filter("udpateSSDOverPrivisionPercentage").first(),
                 QStringLiteral("udpateSSDOverPrivisionPercentage(1,0,12)"));
        // Whenever the enclosure answered, even with a refusal, its record is read again once. One
        // that stays silent is handed to the host to follow instead, so exactly one of this and
        // the next check counts 1.
        QCOMPARE(m_host->refreshes.load(), alive ? 1 : 0);
        QCOMPARE(m_host->calls().filter(QStringLiteral("awaitAnswerTo(8, ")).size(), alive ? 0 : 1);
        // One event-log row, of the group's slot with the percentage asked for.
        const auto events = m_host->eventsWritten();
        QCOMPARE(events.size(), event ? 1 : 0);
        // The silent row has written no event, and first() may not be called on an empty list.
        if (!event)
            return;
        QCOMPARE(events.first().code, event);
        // The slot is the group's index in the record, counted from 0, while the boxes call the
        // same group RAID Group 1.
        QCOMPARE(int(events.first().slot), 0);
        QCOMPARE(int(events.first().extra), 12);
    }

    // The outcome's box names the group on the enclosure's name as the user typed it: markup is shown as
    // text, and a "%2" in it stays as it is.
    void overProvisioningBoxShowsTheNameAsItIs_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("applied") << true;
        QTest::newRow("refused, yet taken") << false;
    }
    void overProvisioningBoxShowsTheNameAsItIs()
    {
        QFETCH(bool, ok);
        // The name carries three traps: tags that rich text would swallow, a "%2" that a later
        // arg() would fill in, and an ampersand and quotes that need escaping in markup.
        const QString name = QStringLiteral("Lab <b>%2</b> & \"x\"");
        enclosure().options.setCustomName(name);
        enclosure().maintenance.setOverProvisioning(20, true);
        enclosure().maintenance.queueResults("udpateSSDOverPrivisionPercentage", { ok });
        enclosure().maintenance.gate.hold("udpateSSDOverPrivisionPercentage");
        answerWaitingReleasing(*m_answerer, enclosure().maintenance.gate);
        QStringList shown;
        // answerBox would note the label's raw text, in which escaped markup looks different from
        // the name. shownText gives what the user reads, which is what must equal the name.
        m_answerer->enqueue([&shown](QDialog *dialog) {
            if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
                shown << shownText(box->textLabel);
            return int(QDialog::Rejected);
        });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        // As the dialog was opened at 20, this makes both rows end at 12 %: the applied one and
        // the one refused after the percentage was taken.
        enclosure().maintenance.setOverProvisioning(12, true);
        dialog.percentField()->setText("12");
        dialog.applyButton()->click();
        QCOMPARE(shown.size(), 1);
        // Only the start is compared, since the two outcomes go on differently after "is now 12%".
        // The name is the single argument of arg(), so its "%2" stays in the expected text too.
        QVERIFY2(shown.first().startsWith(
                     QStringLiteral("The SSD over-provisioning of %1 RAID Group 1 is now 12%").arg(name)),
                 qPrintable(shown.first()));
    }

    // An open over-provisioning dialog follows its group as the expansion's does: no change while a
    // member is missing or a task runs, its capacity the one it has meanwhile, and a group gone closes it
    // with nothing done.
    void overProvisioningFollowsTheGroup_data()
    {
        // held rows keep the dialog open with Apply off; the gone row ends it. The removed group's
        // status is given as normal because its whole entry is zeroed anyway.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<bool>("held");
        QTest::newRow("synchronising") << int(RURIRER_RAIDSTATUS_SYNCHRONIZING) << false << true;
        QTest::newRow("degraded") << int(RURIRER_RAIDSTATUS_DEGRADED) << false << true;
        QTest::newRow("scrubbing") << int(RURIRER_RAIDSTATUS_SCRUBBING) << false << true;
        QTest::newRow("group removed") << int(RURIRER_RAIDSTATUS_NORMAL) << true << false;
    }

    void overProvisioningFollowsTheGroup()
    {
        QFETCH(int, status);
        QFETCH(bool, gone);
        QFETCH(bool, held);
        enclosure().maintenance.setOverProvisioning(20, true);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        const QString total = dialog.totalCapacityLabel()->text();
        dialog.percentField()->setText("12");
        // Apply is on before the record changes, so its going off below is the work of the new
        // state and not of the percentage.
        QVERIFY(dialog.applyButton()->isEnabled());

        _CONTROLLER_INFO now = info;
        // The change is made in a copy: info stays the healthy record, which is handed back at the
        // end.
        now.raidPorts[0].status = quint8(status);
        // An entry of zeros, without serial or members, is how a slot without a group looks in the
        // record.
        if (gone)
            std::memset(&now.raidPorts[0], 0, sizeof now.raidPorts[0]);
        QStringList told;
        // A box is expected just for the removed group. The held rows tell their reason inside the
        // dialog, so no answer is queued for them.
        if (gone)
            answerBox(*m_answerer, QMessageBox::Ok, &told);
        dialog.raidChangedSlot(&now);
        if (gone) {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY2(told.value(0).contains(QLatin1String("Nothing was done")), qPrintable(told.join('\n')));
            return;
        }
        QCOMPARE(dialog.applyButton()->isEnabled(), !held);
        QCOMPARE(!dialog.holdText().isEmpty(), held);
        if (held) {
            // The reason is the expansion's, and the capacity shown the group's own.
            QCOMPARE(dialog.holdText(), GroupChangeRule::reason(GroupChangeRule::forMembers(uchar(status))));
            QCOMPARE(dialog.totalCapacityLabel()->text(), total);
        }
        // The healthy record alone brings Apply back: the 12 typed before is still in the field
        // and need not be typed again.
        dialog.raidChangedSlot(&info);
        QVERIFY(dialog.applyButton()->isEnabled());
        QVERIFY(dialog.holdText().isEmpty());
    }

    // While its change is applied the dialog ends with the change's outcome: a record polled meanwhile,
    // even one that no longer shows the group as it was, neither closes it nor tells of nothing done.
    void overProvisioningApplyIsNotCutShortByAPoll_data()
    {
        // Both outcomes are tried, since a group that seems gone could wrongly end the dialog in
        // either; the result has to follow ok, not the polled record.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::newRow("applied") << true << int(QDialog::Accepted);
        QTest::newRow("refused") << false << int(QDialog::Rejected);
    }

    void overProvisioningApplyIsNotCutShortByAPoll()
    {
        QFETCH(bool, ok);
        enclosure().maintenance.setOverProvisioning(20, true);
        enclosure().maintenance.queueResults("udpateSSDOverPrivisionPercentage", { ok });
        // Holding the call gives the test a moment at which the change is surely running, and the
        // polls are delivered in it.
        enclosure().maintenance.gate.hold("udpateSSDOverPrivisionPercentage");
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        // Same enclosure, but the slot is empty: outside a running change this record would close
        // the dialog with "Nothing was done".
        _CONTROLLER_INFO without = info;
        std::memset(&without.raidPorts[0], 0, sizeof without.raidPorts[0]);
        // This answer runs inside the click on Apply below, while dialog waits for its worker, so
        // the two records reach it just as a poll by the page would.
        m_answerer->enqueue([&](QDialog *) {
            // The waiting dialog is up and the change runs: a poll hands the dialog a record without it.
            dialog.raidChangedSlot(&without);
            dialog.raidChangedSlot(&info);
            // The gate opens after both records were delivered; earlier, the change could end
            // first and the polls would test nothing.
            enclosure().maintenance.gate.release();
            return int(QDialog::Rejected);
        });
        QStringList told;
        answerBox(*m_answerer, QMessageBox::Ok, &told);
        dialog.percentField()->setText("12");
        dialog.applyButton()->click();
        QTEST(dialog.result(), "result");
        QCOMPARE(enclosure().callCount("udpateSSDOverPrivisionPercentage"), 1);
        // Its outcome alone is told, and not as a change of what was shown.
        QCOMPARE(told.size(), 1);
        QVERIFY2(!told.join('\n').contains(QLatin1String("Nothing was done")), qPrintable(told.join('\n')));
        // Counted over all message boxes shown, not just the one answered: a second box about the
        // vanished group would make it two.
        QCOMPARE(m_answerer->presented().filter(QStringLiteral("RURIRerMessageBox:")).size(), 1);
    }

    // Apply checks the field itself instead of trusting that the button was enabled. 12 switches
    // the button on; 25 is then set with the field's signals blocked, so the button stays on
    // although 25 exceeds the 20 in use. The click must find this out and start no worker.
    void invalidApplyFocusesTheFieldWithoutAWorker()
    {
        enclosure().maintenance.setOverProvisioning(20, true);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, 0, &info);
        dialog.percentField()->setText("12");
        QSignalBlocker block(dialog.percentField());
        dialog.percentField()->setText("25");
        dialog.applyButton()->click();
        QVERIFY(dialog.showsInvalid());
        QCOMPARE(enclosure().callCount("udpateSSDOverPrivisionPercentage"), 0);
    }

    // Opened for a disk instead of a group: disk index 5 is the 4 TB hard disk, hence "TB" in the
    // label. There is no percentage to change, so field and Apply are off, and the enclosure is
    // not even asked for one.
    void singleDiskShowsItsCapacityOnly()
    {
        _CONTROLLER_INFO info = m_fixture->snapshot();
        SSDOverPrivision dialog(STORAGE_TYPE_DISK, 5, &info);
        QVERIFY(!dialog.percentField()->isEnabled());
        QVERIFY(!dialog.applyButton()->isEnabled());
        QVERIFY(dialog.totalCapacityLabel()->text().contains(QStringLiteral("TB")));
        QCOMPARE(enclosure().callCount("getSSDOverPrivisionPercentage"), 0);
    }

    // --- expansion and migration ---

    void targetChoices_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("expected"); // per choice: C checked, c candidate, e enabled, d disabled
        // RAID 5 of three: targets RAID 5, RAID 6, RAID 10.
        QTest::newRow("one disk, N=4") << 1 << "C c c";
        QTest::newRow("two disks, N=5") << 2 << "C c e";
    }

    void targetChoices()
    {
        QFETCH(int, selected);
        // The enclosure names what the group may turn into and what it supports at all. The
        // group's own type 5 is among the targets: choosing it is an expansion, the other two are
        // migrations.
        enclosure().maintenance.setMigrateTypes({ 5, 6, 7 });
        enclosure().maintenance.setSupportedTypes({ 0, 1, 5, 6, 7 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        QCOMPARE(dialog.choices().size(), 3);
        QCOMPARE(dialog.goodDiskCount(), 3); // the HDD counts as good too
        for (Qcommon::RadioBox *choice : dialog.choices())
            QVERIFY(choice->isEnabled());
        // The rows are ticked first and selItemSlots is called once afterwards, so the dialog
        // works out its choices for the whole selection and not for each disk in turn.
        DiskComboBox *selector = dialog.diskSelector();
        for (int i = 0; i < selected; ++i)
            selector->itemAt(i)->setClick(true);
        selector->selItemSlots();
        // One letter per choice in the dialog's order: checked wins over disabled, and an
        // unchecked, enabled choice is "c".
        QStringList states;
        for (Qcommon::RadioBox *choice : dialog.choices())
            states << (choice->isChecked() ? "C" : !choice->isEnabled() ? "d" : "c");
        QFETCH(QString, expected);
        QCOMPARE(states.join(' ').replace("c", "c"), expected.replace('e', 'c'));
        QVERIFY(dialog.applyButton()->isEnabled());
        QVERIFY(dialog.afterText().contains("TB") || dialog.afterText().contains("GB"));
        // The plan drawn for the group lists its three members and the ticked disks, so one added
        // disk gives 4 entries and two give 5.
        QCOMPARE(dialog.previousPlan().size(), 3 + selected);
    }

    void singleGroupWithTwoDisksOffersNothingToApply()
    {
        // The two free SSDs are of the member's own size and kind, so nothing but their number
        // stands against the change.
        use(SnapshotBuilder::kv516ct(QStringLiteral("ENC516"))
                .disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                .group(0, RURIRER_RAIDTYPE_SINGLE, { 0 })
                .build());
        enclosure().maintenance.setMigrateTypes({ 1 });
        enclosure().maintenance.setSupportedTypes({ 1, 5 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        QCOMPARE(dialog.configurationText(), QStringLiteral("Single (Disk 1)"));
        // With both ticked the group would have three disks. The single target stays enabled but
        // is not preselected, and without a checked target there is nothing to apply and no
        // capacity to preview, hence "--".
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->itemAt(1)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        QVERIFY(!dialog.choices().first()->isChecked());
        QVERIFY(dialog.choices().first()->isEnabled());
        QVERIFY(!dialog.applyButton()->isEnabled());
        QCOMPARE(dialog.afterText(), QStringLiteral("--"));
    }

    // A group takes disks of its own kind where the enclosure refuses mixed media, and an SSD
    // group SSDs only: the other disks are listed but not offered, never ticked to be refused.
    void groupOffersOnlyDisksItCanTake_data()
    {
        // Port 3 holds an SSD and port 4 a hard disk, shown as Disk 4 and Disk 5. An SSD group is
        // offered Disk 4 in both rows; a hard disk group gets both, or just Disk 5 where mixing is
        // refused.
        QTest::addColumn<bool>("ssdGroup");
        QTest::addColumn<bool>("refuseMixing");
        QTest::addColumn<QString>("offered");
        QTest::newRow("SSD group") << true << false << "Disk 4";
        QTest::newRow("SSD group, no mixed media") << true << true << "Disk 4";
        QTest::newRow("HDD group") << false << false << "Disk 4, Disk 5";
        QTest::newRow("HDD group, no mixed media") << false << true << "Disk 5";
    }
    void groupOffersOnlyDisksItCanTake()
    {
        QFETCH(bool, ssdGroup);
        QFETCH(bool, refuseMixing);
        const SnapshotBuilder::Media groupMedia
            = ssdGroup ? SnapshotBuilder::Media::Ssd : SnapshotBuilder::Media::Hdd;
        // The members keep the same 1 TB size whatever their medium, so a difference between the
        // rows comes from the medium and not from the capacity.
        _CONTROLLER_INFO built = SnapshotBuilder::kv516ct(QStringLiteral("ENC516"))
                                     .disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, groupMedia)
                                     .disk(3, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                                     .disk(4, SnapshotBuilder::kHdd4TB, SnapshotBuilder::Media::Hdd)
                                     .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                                     .build();
        // Bit 24 of capabilities, value 0x1000000, says that the enclosure refuses mixed media. It
        // is cleared explicitly in the other case, so the row does not depend on what the builder
        // sets.
        if (refuseMixing)
            built.capabilities |= 1u << 24;
        else
            built.capabilities &= ~(1u << 24);
        use(built);
        enclosure().maintenance.setMigrateTypes({ 5, 6 });
        enclosure().maintenance.setSupportedTypes({ 5, 6 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        QStringList rows;
        // getDiskNum counts the disks that are listed but not offered too, so rows that are no
        // disks or are disabled are left out here by hand.
        for (int i = 0; i < dialog.diskSelector()->getDiskNum(); ++i) {
            const DiskItem *row = dialog.diskSelector()->itemAt(i);
            if (row && row->isDiskRow() && !row->info().disabled)
                rows << row->info().name;
        }
        QFETCH(QString, offered);
        QCOMPARE(rows.join(QStringLiteral(", ")), offered);
    }

    void longPromptKeepsItsWords()
    {
        // German: the list beside its longer caption has no room for the prompt with its dashes.
        OneTextTranslator prompt("----- Select disks -----",
                                 QStringLiteral("----- Laufwerke auswählen -----"));
        // Both translators are installed before the dialog is built, as it asks for its texts
        // then. They are local objects: a QTranslator takes itself out of the application when
        // destroyed, so the next test sees the source texts again.
        OneTextTranslator caption("Add disks:", QStringLiteral("Laufwerke hinzufügen:"));
        QCoreApplication::installTranslator(&prompt);
        QCoreApplication::installTranslator(&caption);
        enclosure().maintenance.setMigrateTypes({ 5, 6, 7 });
        enclosure().maintenance.setSupportedTypes({ 0, 1, 5, 6, 7 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.show();
        // The prompt is fitted to the field's width, which the layout settles once the window is
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit *field = dialog.diskSelector()->lineEdit();
        const QString shown = field->placeholderText();
        QVERIFY2(shown.contains(QStringLiteral("Laufwerke auswählen")), qPrintable(shown));
        // QLineEdit keeps 2 px free on each side of its text, so 4 px of the contents rectangle
        // cannot be drawn in.
        QVERIFY2(field->fontMetrics().horizontalAdvance(shown) <= field->contentsRect().width() - 4,
                 qPrintable(shown));

        // Whole where it fits, its words where they fit, elided words where even they do not.
        const QFontMetrics metrics = field->fontMetrics();
        const QString text = QStringLiteral("----- Select disks -----");
        // Three widths, three results: 1000 px leaves the text whole, the exact width of the words
        // drops the dashes, and the width of "Select" is too small for both words.
        QCOMPARE(DiskComboBox::fittedPrompt(text, metrics, 1000), text);
        QCOMPARE(DiskComboBox::fittedPrompt(text, metrics,
                                            metrics.horizontalAdvance(QStringLiteral("Select disks"))),
                 QStringLiteral("Select disks"));
        const QString narrow
            = DiskComboBox::fittedPrompt(text, metrics, metrics.horizontalAdvance(QStringLiteral("Select")));
        // The ellipsis needs room itself, so fewer letters than "Select" may remain; the check
        // asks for "Sel" at the start and the single character U+2026 at the end.
        QVERIFY2(narrow.startsWith(QStringLiteral("Sel")) && narrow.endsWith(QChar(0x2026)),
                 qPrintable(narrow));
    }

    // Every disk of this enclosure is a member already. The types allow a change, but the list is
    // empty, and with nothing to add no target may be chosen.
    void noFreeDisksNoChoices()
    {
        use(SnapshotBuilder::kv516ct(QStringLiteral("ENC516"))
                .disks({ 0, 1, 2 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                .build());
        enclosure().maintenance.setMigrateTypes({ 5, 6 });
        enclosure().maintenance.setSupportedTypes({ 5, 6 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        QCOMPARE(dialog.diskSelector()->getDiskNum(), 0);
        for (Qcommon::RadioBox *choice : dialog.choices())
            QVERIFY(!choice->isEnabled());
    }

    void upgradeRun_data()
    {
        // Success writes no event at this point, a refusal one: 88 for an expansion, 84 for a
        // migration. The call column is also the name that is held and answered.
        QTest::addColumn<int>("choice"); // 0 RAID 5 (expansion), 1 RAID 6 (migration)
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QList<uint>>("events");
        QTest::newRow("expansion") << 0 << true << "expandRAID" << QList<uint> {};
        QTest::newRow("expansion refused") << 0 << false << "expandRAID" << QList<uint> { 88 };
        QTest::newRow("migration 5 -> 6") << 1 << true << "migrateRAID" << QList<uint> {};
        QTest::newRow("migration refused") << 1 << false << "migrateRAID" << QList<uint> { 84 };
    }

    // Whether the click expands or migrates follows from the chosen type alone: index 0 is the
    // group's own RAID 5 and leads to expandRAID, index 1 is RAID 6 and leads to migrateRAID. The
    // other steps are shared.
    void upgradeRun()
    {
        QFETCH(int, choice);
        QFETCH(bool, ok);
        QFETCH(QString, call);
        enclosure().maintenance.setMigrateTypes({ 5, 6 });
        enclosure().maintenance.setSupportedTypes({ 5, 6 });
        enclosure().maintenance.queueResults(call, { ok });
        enclosure().maintenance.gate.hold(call);
        QStringList boxes;
        // The question comes first and gets Yes; the waiting dialog after it opens the gate. Its
        // title, noted here before the "|", tells expansion from migration.
        answerBox(*m_answerer, QMessageBox::Yes, &boxes);
        answerWaitingReleasing(*m_answerer, enclosure().maintenance.gate);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        dialog.choices().at(choice)->click();
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
        // Accepted in the refused rows as well: the dialog closes once the change was tried, and
        // the refusal is told in a box of its own.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.first().section('|', 0, 0),
                 choice == 0 ? QStringLiteral("RAID Expansion") : QStringLiteral("RAID Migration"));
        QCOMPARE(enclosure().callCount(call), 1);
        // Collected as a list, so an extra event fails the comparison just as a missing one does.
        QList<uint> codes;
        for (const WrittenEvent &e : m_host->eventsWritten()) {
            codes << e.code;
            QCOMPARE(e.slot, quint8(0));
        }
        QTEST(codes, "events");
        // The host gets two entries, false first and true last: what is switched off while the
        // change runs is switched on again at its end, also when the enclosure refused.
        const auto actions = m_host->closeActions();
        QCOMPARE(actions.size(), 2);
        QVERIFY(!actions.first().first);
        QVERIFY(actions.last().first);
        // A refused change reads the enclosure again, for the cause its box tells.
        QCOMPARE(m_host->refreshes.load(), 1);
        // A refused change is told, after its question.
        QCOMPARE(m_answerer->presented().filter(QStringLiteral("RURIRerMessageBox:")).size(), ok ? 1 : 2);
    }

    // An open Expand/Migrate follows its group's state as the page's menu does: while the group may
    // take no change Apply is off and the dialog says why; whole again, Apply is back.
    void expandFollowsTheGroupsState_data()
    {
        // The reason column is a part of the sentence shown, enough to tell the four states from
        // each other.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("degraded") << int(RURIRER_RAIDSTATUS_DEGRADED) << "degraded";
        QTest::newRow("rebuilding") << int(RURIRER_RAIDSTATUS_REBUILDING) << "being rebuilt";
        QTest::newRow("failed") << int(RURIRER_RAIDSTATUS_FAILED) << "has failed";
        QTest::newRow("scrubbing") << int(RURIRER_RAIDSTATUS_SCRUBBING) << "still running";
    }

    void expandFollowsTheGroupsState()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        enclosure().maintenance.setMigrateTypes({ 5, 6 });
        enclosure().maintenance.setSupportedTypes({ 5, 6 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        // With a disk ticked and the group healthy everything is ready to apply. This is the state
        // the dialog has to come back to at the end.
        QVERIFY(dialog.applyButton()->isEnabled());
        QVERIFY(dialog.holdText().isEmpty());

        // Only the group's status differs from info; its members and free disks stay, so the
        // ticked disk remains valid throughout.
        _CONTROLLER_INFO held = info;
        held.raidPorts[0].status = quint8(status);
        m_fixture->edit([&](_CONTROLLER_INFO &stored) { stored = held; });
        dialog.raidChangedSlot(&held);
        // A click on a disabled button does nothing and could not show whether the slot behind it
        // checks the state too. That is why applyClicked is also invoked by name below.
        QVERIFY(!dialog.applyButton()->isEnabled());
        QVERIFY2(dialog.holdText().contains(reason), qPrintable(dialog.holdText()));
        QCOMPARE(dialog.afterText(), QStringLiteral("--"));
        // Nothing is sent, however Apply is reached.
        QMetaObject::invokeMethod(&dialog, "applyClicked");
        QCOMPARE(enclosure().callCount("expandRAID") + enclosure().callCount("migrateRAID"), 0);
        // 0 is the result a QDialog starts with: it has not been accepted.
        QCOMPARE(dialog.result(), 0);

        m_fixture->edit([&](_CONTROLLER_INFO &stored) { stored = info; });
        // The selection outlived the hold, so both Apply and the capacity preview return without
        // ticking the disk again.
        dialog.raidChangedSlot(&info);
        QVERIFY(dialog.holdText().isEmpty());
        QVERIFY(dialog.applyButton()->isEnabled());
        QVERIFY(dialog.afterText() != QStringLiteral("--"));
    }

    // A group that lost a member between the last poll and Apply: the enclosure refuses, and the box
    // tells the cause its record then shows rather than blaming the disks chosen.
    void refusalIsToldByTheGroupsCause()
    {
        // Type 5 is the one target, so the change is an expansion and the single queued refusal
        // meets expandRAID.
        enclosure().maintenance.setMigrateTypes({ 5 });
        enclosure().maintenance.setSupportedTypes({ 5 });
        enclosure().maintenance.queueResults("expandRAID", { false });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        enclosure().maintenance.gate.hold("expandRAID");
        answerBox(*m_answerer, QMessageBox::Yes);
        // The loss is written to the enclosure's snapshot alone; the dialog is not handed a
        // record. So the degraded state can get into the box only by reading the enclosure again
        // after the refusal.
        m_answerer->enqueue([&](QDialog *) {
            // While the change runs, a member goes.
            m_fixture->edit(
                [](_CONTROLLER_INFO &stored) { stored.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED; });
            // Opened after the edit, so the refusal arrives when the enclosure already reports the
            // group as degraded.
            enclosure().maintenance.gate.release();
            return int(QDialog::Rejected);
        });
        QStringList told;
        answerBox(*m_answerer, QMessageBox::Ok, &told);
        dialog.applyButton()->click();
        QCOMPARE(enclosure().callCount("expandRAID"), 1);
        QCOMPARE(told.size(), 1);
        // The box has to name the cause found in the record. The sentence about the disks chosen
        // is the one for refusals without such a cause, and it would send the user the wrong way
        // here.
        QVERIFY2(told.first().contains(QLatin1String("is degraded")), qPrintable(told.first()));
        QVERIFY2(!told.first().contains(QLatin1String("disks you chose")), qPrintable(told.first()));
    }

    // A member lost while the question "All data on the selected disks will be deleted" is open: Yes sends
    // nothing, and the box says why (the group's state, as the dialog's own line says it), not "try again".
    void expandQuestionAnsweredAfterAPullSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("degraded") << int(RURIRER_RAIDSTATUS_DEGRADED) << "degraded";
        QTest::newRow("rebuilding") << int(RURIRER_RAIDSTATUS_REBUILDING) << "being rebuilt";
        QTest::newRow("failed") << int(RURIRER_RAIDSTATUS_FAILED) << "has failed";
    }

    void expandQuestionAnsweredAfterAPullSaysWhy()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        enclosure().maintenance.setMigrateTypes({ 5 });
        enclosure().maintenance.setSupportedTypes({ 5 });
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        // Made before the click, as the answer below hands it over while the question is open.
        _CONTROLLER_INFO held = info;
        held.raidPorts[0].status = quint8(status);
        // Runs while the question waits: first the enclosure and the dialog learn of the new
        // state, then Yes is given. The dialog must therefore check the group once more after the
        // answer, not just before asking.
        m_answerer->enqueue([&](QDialog *box) {
            m_fixture->edit([&](_CONTROLLER_INFO &stored) { stored = held; });
            dialog.raidChangedSlot(&held);
            // The answer to a message box is read from clickedButton, not from the value returned
            // here. The cast holds because the question is the first dialog the click opens.
            static_cast<MessageBoxBase *>(box)->clickedButton = QMessageBox::Yes;
            return int(QDialog::Rejected);
        });
        QStringList told;
        answerBox(*m_answerer, QMessageBox::Ok, &told);
        dialog.applyButton()->click();
        QCOMPARE(enclosure().callCount("expandRAID") + enclosure().callCount("migrateRAID"), 0);
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(told.size(), 1);
        // The box must contain the dialog's own hold text word for word, so the two places cannot
        // explain the same state differently.
        QVERIFY2(told.first().contains(QLatin1String("nothing was done")) && told.first().contains(reason)
                     && told.first().contains(dialog.holdText()),
                 qPrintable(told.first() + QLatin1Char('\n') + dialog.holdText()));
    }

    // No leads back to the dialog with everything as it was: nothing sent, still open, and the
    // chosen target still checked, so the user can change the selection and try again.
    void declinedConfirmationKeepsTheDialogOpen()
    {
        enclosure().maintenance.setMigrateTypes({ 5 });
        enclosure().maintenance.setSupportedTypes({ 5 });
        answerBox(*m_answerer, QMessageBox::No);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid dialog(0, &info);
        dialog.diskSelector()->itemAt(0)->setClick(true);
        dialog.diskSelector()->selItemSlots();
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(enclosure().callCount("expandRAID"), 0);
        QVERIFY(dialog.choices().first()->isChecked());
    }

    // 9, 8 and 200 are slots without a group in this record. The constructors must cope without
    // reading an entry for them: no choices, no rows, and the controls that would start a change
    // disabled.
    void badSlotIndexChangesNothing()
    {
        _CONTROLLER_INFO info = m_fixture->snapshot();
        UpgradeRaid upgrade(9, &info);
        QVERIFY(upgrade.choices().isEmpty());
        QVERIFY(!upgrade.applyButton()->isEnabled());
        ReplaceDisksOneByOneDlg replace(8, &info);
        QCOMPARE(replace.table()->rowCount(), 0);
        QVERIFY(!replace.expandButton()->isEnabled());
        SSDOverPrivision op(STORAGE_TYPE_RAID, 200, &info);
        QVERIFY(!op.percentField()->isEnabled());
    }

    // --- replace disks one by one ---

    // The dialog names the group by the number the RAID page shows, not by its slot.
    void replaceNamesTheGroupByItsNumber()
    {
        // The number comes from the settings, where it is kept by device id and group serial. A
        // slot of 0 would suggest number 1, so the test makes sure that the right answer is 2.
        _CONTROLLER_INFO info = m_fixture->snapshot();
        const QString serial
            = RuriRer::textOf(info.raidPorts[0].serial, sizeof info.raidPorts[0].serial).trimmed();
        // Another group took number 1 first.
        int number = 0;
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        // The fixture emptied the settings file, so number 1 is free and goes to the other serial.
        // The next call asks for 1 as well, finds it taken and gets 2 through its last argument.
        QVERIFY(settings->setRAIDGroupIndex(m_fixture->deviceId(), QStringLiteral("OTHER"), 1, nullptr));
        QVERIFY(settings->setRAIDGroupIndex(m_fixture->deviceId(), serial, 1, &number));
        QCOMPARE(number, 2);
        ReplaceDisksOneByOneDlg dialog(0, &info);
        QStringList texts;
        // Searches every label of the dialog, so the test does not depend on which of them carries
        // the name; exactly one may.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.filter(QStringLiteral("RAID Group %1").arg(number)).size() == 1,
                 qPrintable(texts.join('|')));
    }

    // A whole replacement of the first disk, played as a series of polls: marked, removed,
    // inserted and rebuilding, rebuilt, and at last all disks grown. info is changed step by step
    // and keeps what earlier steps set, as the enclosure's own record would.
    void replaceSequence()
    {
        use(SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                .disks({ 0, 1, 2 }, SnapshotBuilder::kHdd4TB)
                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                .build());
        _CONTROLLER_INFO info = m_fixture->snapshot();
        ReplaceDisksOneByOneDlg dialog(0, &info);
        // Rows show disk numbers from 1, while row indexes and ports count from 0: row 0 is Disk 1
        // on port 0.
        QCOMPARE(dialog.rowDisks(), (QList<int> { 1, 2, 3 }));
        // The smallest disk (the first of equals) is proposed first.
        QCOMPARE(dialog.selectedRow(), 0);
        // The disks are no larger than when the group was built, so there is no capacity to gain.
        QVERIFY(!dialog.expandButton()->isEnabled());

        // Mark it.
        dialog.replaceButton(0)->click();
        QVERIFY(dialog.isReplacing());
        QCOMPARE(dialog.table()->item(0, ReplaceDisksOneByOneDlg::ColDescription)->text(),
                 QStringLiteral("Please remove this disk."));
        // One disk at a time: while row 0 is marked, no second disk of a RAID 5 may be offered for
        // pulling.
        QVERIFY(!dialog.replaceButton(1)->isEnabled());

        // A poll without a rebuild keeps the mark.
        poll(dialog, info);
        QVERIFY(dialog.isReplacing());
        QCOMPARE(dialog.selectedRow(), 0);

        // Removed.
        info.sataPorts[0].state = 0;
        // State 0 means an empty bay. The row stays in the table although its disk is gone, since
        // the new one has to go into the same place.
        poll(dialog, info);
        QCOMPARE(dialog.table()->item(0, ReplaceDisksOneByOneDlg::ColStatus)->text(),
                 QStringLiteral("Removed"));
        QCOMPARE(dialog.table()->item(0, ReplaceDisksOneByOneDlg::ColDescription)->text(),
                 QStringLiteral("Please insert a new disk."));

        // Inserted, rebuilding.
        info.sataPorts[0].state = 2;
        // The new disk is twice the size of the old one. With activity 2 it counts as rebuilding,
        // and the 40 in the status text comes from the group's progress, not from the disk.
        info.sataPorts[0].capacity = SnapshotBuilder::kHdd8TB;
        info.sataPorts[0].activity = 2;
        info.raidPorts[0].progress = 40;
        poll(dialog, info);
        QCOMPARE(dialog.table()->item(0, ReplaceDisksOneByOneDlg::ColStatus)->text(),
                 QStringLiteral("Rebuilding...(40%)"));
        // During a rebuild no row is proposed at all, and locating is off for each of the three
        // disks.
        QCOMPARE(dialog.selectedRow(), -1);
        for (int r = 0; r < 3; ++r)
            QVERIFY(!dialog.locateButton(r)->isEnabled());

        // Rebuilt: back to normal, the next smallest disk proposed; the group cannot grow yet.
        info.sataPorts[0].activity = 0;
        poll(dialog, info);
        QVERIFY(!dialog.isReplacing());
        // Port 0 now has 8 TB, so the smallest disks are ports 1 and 2 with 4 TB, and the first of
        // them is row 1. The group still cannot grow, as a RAID 5 uses no more of a member than
        // the smallest one has.
        QCOMPARE(dialog.selectedRow(), 1);
        QVERIFY(!dialog.expandButton()->isEnabled());

        // Every disk larger: Expand is offered.
        info.sataPorts[1].capacity = SnapshotBuilder::kHdd8TB;
        // The other two replacements are skipped over: what counts for Expand is the sizes
        // reported, not how they came about.
        info.sataPorts[2].capacity = SnapshotBuilder::kHdd8TB;
        poll(dialog, info);
        QVERIFY(dialog.plannedCapacity() > info.raidPorts[0].capacity);
        QVERIFY(dialog.expandButton()->isEnabled());
    }

    // While the group cannot spare a disk, the guide never asks for one to be pulled: the missing member's
    // row asks for a new disk, every other row says why it waits, and no button (the removed row's
    // included, pressed as often as one likes) marks a disk. The group lost its member before the
    // dialog opened, or while it was open (the disk the user marked, or another one).
    void replaceNeverAsksForTheLastGoodDisk_data()
    {
        // marked and pulled are rows, which here equal the ports. The descriptions column lists
        // the text of each row after the loss, from the top.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("atOpen");
        QTest::addColumn<int>("marked"); ///< the row marked before the disk went; -1 none
        QTest::addColumn<int>("pulled"); ///< the row whose disk goes
        QTest::addColumn<QStringList>("descriptions");
        const QString insert = QStringLiteral("Please insert a new disk.");
        const QString noneLeft = QStringLiteral("Keep this disk: the RAID group has no redundancy left.");
        const QString oneAtATime = QStringLiteral("Replace the removed disk first.");
        // The column was declared int, and a test row must be filled with exactly that type; the
        // enumerators themselves would not match.
        const int raid1 = RURIRER_RAIDTYPE_RAID1;
        const int raid5 = RURIRER_RAIDTYPE_RAID5;
        const int raid6 = RURIRER_RAIDTYPE_RAID6;
        // A RAID 1 or RAID 5 that lost a disk has nothing left to spare, so the other rows say to
        // keep the disk. A RAID 6 of four survives a second loss; its rows just ask to deal with
        // the removed disk first.
        QTest::newRow("RAID 1 degraded at open")
            << raid1 << 2 << true << -1 << 1 << QStringList { noneLeft, insert };
        QTest::newRow("RAID 1, a disk pulled while open")
            << raid1 << 2 << false << -1 << 1 << QStringList { noneLeft, insert };
        QTest::newRow("RAID 1, the marked disk pulled")
            << raid1 << 2 << false << 0 << 0 << QStringList { insert, noneLeft };
        QTest::newRow("RAID 1, another disk than the marked one pulled")
            << raid1 << 2 << false << 0 << 1 << QStringList { noneLeft, insert };
        QTest::newRow("RAID 5 degraded at open")
            << raid5 << 3 << true << -1 << 0 << QStringList { insert, noneLeft, noneLeft };
        QTest::newRow("RAID 5, the marked disk pulled")
            << raid5 << 3 << false << 2 << 2 << QStringList { noneLeft, noneLeft, insert };
        QTest::newRow("RAID 6, a disk pulled while open")
            << raid6 << 4 << false << -1 << 1 << QStringList { oneAtATime, insert, oneAtATime, oneAtATime };
    }
    void replaceNeverAsksForTheLastGoodDisk()
    {
        QFETCH(int, type);
        QFETCH(int, members);
        QFETCH(bool, atOpen);
        QFETCH(int, marked);
        QFETCH(int, pulled);
        QList<int> ports;
        // The group takes every disk of the enclosure, so a row's index, its port and its place in
        // the expected list are the same number.
        for (int port = 0; port < members; ++port)
            ports << port;
        use(SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                .disks(ports, SnapshotBuilder::kHdd4TB)
                .group(0, RURIRER_RAIDTYPE(type), ports)
                .build());
        _CONTROLLER_INFO info = m_fixture->snapshot();
        // The missing member shows in two places, the empty bay and the group's status. Both are
        // set, as the enclosure would report them together.
        _CONTROLLER_INFO degraded = info;
        degraded.sataPorts[pulled].state = 0;
        degraded.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
        // At open the dialog has no earlier record to compare with; the other rows give it the
        // healthy one first and the loss through a poll.
        ReplaceDisksOneByOneDlg dialog(0, atOpen ? &degraded : &info);
        if (marked >= 0) {
            dialog.replaceButton(marked)->click();
            QCOMPARE(dialog.table()->item(marked, ReplaceDisksOneByOneDlg::ColDescription)->text(),
                     QStringLiteral("Please remove this disk."));
        }
        if (!atOpen)
            poll(dialog, degraded);

        auto shown = [&] {
            QStringList texts;
            for (int row = 0; row < members; ++row)
                texts << dialog.table()->item(row, ReplaceDisksOneByOneDlg::ColDescription)->text();
            return texts;
        };
        QTEST(shown(), "descriptions");
        // The selection goes to the row of the missing disk, also when the user had marked another
        // one: that mark is given up.
        QCOMPARE(dialog.selectedRow(), pulled);
        // Every button pressed, twice over: nothing frees a row, nothing is marked for removal.
        for (int round = 0; round < 2; ++round) {
            // The buttons are pressed although disabled, the removed row's included, and a second
            // round shows that the first left no state behind that would free a row.
            for (int row = 0; row < members; ++row) {
                QVERIFY2(!dialog.replaceButton(row)->isEnabled(), qPrintable(QString::number(row)));
                dialog.replaceButton(row)->click();
            }
        }
        // The same record once more: the texts must come from the state and not drift from one
        // poll to the next.
        poll(dialog, degraded);
        QTEST(shown(), "descriptions");
        QVERIFY(!shown().contains(QStringLiteral("Please remove this disk.")));
        QVERIFY(!shown().contains(QStringLiteral("You can replace this disk.")));
        // The empty bay can still be located: finding it is what the user needs now.
        QVERIFY(dialog.locateButton(pulled)->isEnabled());

        // A new disk, rebuilt: the group is whole again and the guide proposes the smallest disk anew.
        _CONTROLLER_INFO whole = info;
        // Based on the healthy record, so the bay is filled again and just the rebuild is added:
        // activity 2 on the disk, the rebuilding status on the group.
        whole.sataPorts[pulled].activity = 2;
        whole.raidPorts[0].status = RURIRER_RAIDSTATUS_REBUILDING;
        poll(dialog, whole);
        QCOMPARE(dialog.selectedRow(), -1);
        whole.sataPorts[pulled].activity = 0;
        whole.raidPorts[0].status = RURIRER_RAIDSTATUS_NORMAL;
        poll(dialog, whole);
        QVERIFY(!dialog.isReplacing());
        // The new disk has the old size, so all are equal again and the first row is proposed,
        // whichever disk was pulled before.
        QCOMPARE(dialog.selectedRow(), 0);
        for (int row = 0; row < members; ++row) {
            QVERIFY(dialog.replaceButton(row)->isEnabled());
            QCOMPARE(dialog.table()->item(row, ReplaceDisksOneByOneDlg::ColDescription)->text(),
                     QStringLiteral("You can replace this disk."));
        }
    }

    void expandRule_data()
    {
        // Status 3 is normal and 1 degraded. Expand needs a type that can grow this way, a healthy
        // group, no member with a warning and at least 1 GiB to gain; each disabled row breaks one
        // of these.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("warning");
        // The group's capacity this many 32-MiB units below the preview; -1: the grown group's.
        QTest::addColumn<int>("below");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("RAID 5 normal") << 5 << 3 << false << -1 << true;
        QTest::newRow("RAID 0") << 0 << 3 << false << -1 << false;
        QTest::newRow("JBOD") << 2 << 3 << false << -1 << false;
        QTest::newRow("degraded") << 5 << 1 << false << -1 << false;
        QTest::newRow("warning row") << 5 << 3 << true << -1 << false;
        // A LUN that fills its pool, sized in whole GiB, is up to 31 units short of it.
        QTest::newRow("LUN rounded to GiB") << 5 << 3 << false << 31 << false;
        // 32 units of 32 MiB are 1024 MiB, exactly 1 GiB, and enough. The row above has 31, or 992
        // MiB, which a size in whole GiB can leave over without anything to gain.
        QTest::newRow("one GiB to gain") << 5 << 3 << false << 32 << true;
    }

    void expandRule()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(bool, warning);
        _CONTROLLER_INFO info = grownGroup(RURIRER_RAIDTYPE(type));
        info.raidPorts[0].status = quint8(status);
        // The warning sits on one member only, the third disk; that is enough to hold back the
        // whole group.
        if (warning)
            info.sataPorts[2].smartWarning = 1;
        use(info);
        QFETCH(int, below);
        if (below >= 0) {
            // A first dialog is built just to ask for its planned capacity. The group's capacity
            // is then set the wanted number of units below it, so the row tests the limit itself
            // whatever the disks' exact sizes give.
            info.raidPorts[0].capacity = ReplaceDisksOneByOneDlg(0, &info).plannedCapacity() - quint32(below);
            // The enclosure has to report the new capacity too, or its snapshot would differ from
            // the record the dialog gets.
            use(info);
        }
        ReplaceDisksOneByOneDlg dialog(0, &info);
        QTEST(dialog.expandButton()->isEnabled(), "enabled");
    }

    // The full course after Yes: one call to the enclosure, the one-by-one flag set on it, event
    // 89, a wait and one refresh.
    void expandStartsAfterConfirmation()
    {
        _CONTROLLER_INFO info = grownGroup(RURIRER_RAIDTYPE_RAID5);
        use(info);
        enclosure().maintenance.gate.hold("expandRAID");
        answerBox(*m_answerer, QMessageBox::Yes);
        answerWaitingReleasing(*m_answerer, enclosure().maintenance.gate);
        ReplaceDisksOneByOneDlg dialog(0, &info);
        // The fake clock has been counting since the test began, so the wait is measured as a
        // difference.
        const qint64 before = m_clock->sleptMs();
        dialog.expandButton()->click();
        // This dialog ends with Rejected also after a successful start, so the result says nothing
        // about the outcome.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The serial identifies the group, and the list after the comma is empty: the members have
        // grown, no disk is added.
        QCOMPARE(enclosure().calls().filter("expandRAID").first(),
                 QStringLiteral("expandRAID(%1,)").arg(serialText(info.raidPorts[0].serial, 21)));
        QVERIFY(enclosure().maintenance.oneByOne.load());
        QCOMPARE(m_host->eventsWritten().size(), 1);
        QCOMPARE(m_host->eventsWritten().first().code, 89u);
        // At least five seconds pass on the fake clock.
        QVERIFY(m_clock->sleptMs() - before >= 5000);
        QCOMPARE(m_host->refreshes.load(), 1);
    }

    // The page forwards every enclosure's record, also while the question is open: another
    // enclosure's is not taken, a group replaced meanwhile is not expanded, and one that lost a member
    // is not either, with the reason the enclosure would refuse it.
    void expandKeepsToTheGroupAsked_data()
    {
        // degraded picks what is changed in the record that arrives: the status of the same group,
        // or the serial and thereby the group itself.
        QTest::addColumn<bool>("otherEnclosure");
        QTest::addColumn<bool>("degraded"); // the same group, a member lost; else another group
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("says");
        QTest::newRow("another enclosure's record") << true << false << true << QString();
        QTest::newRow("the group replaced") << false << false << false << "Nothing was done";
        QTest::newRow("a member lost")
            << false << true << false << "nothing was done. The RAID group is degraded";
    }

    void expandKeepsToTheGroupAsked()
    {
        QFETCH(bool, otherEnclosure);
        QFETCH(bool, degraded);
        QFETCH(bool, expanded);
        QFETCH(QString, says);
        _CONTROLLER_INFO info = grownGroup(RURIRER_RAIDTYPE_RAID5);
        use(info);
        // The first row's record differs in serial and in device id. A dialog that did not compare
        // the device would take it for its own group replaced, and would refuse to expand.
        _CONTROLLER_INFO changed = info;
        if (degraded)
            changed.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
        else
            RuriRer::setText(changed.raidPorts[0].serial, sizeof changed.raidPorts[0].serial,
                             QStringLiteral("OTHER-GROUP"));
        // Done on top of the changed serial, so the slot is in use by a foreign group of a foreign
        // enclosure.
        if (otherEnclosure)
            RuriRer::setText(changed.deviceId, sizeof changed.deviceId, QStringLiteral("OTHER-BOX"));
        ReplaceDisksOneByOneDlg dialog(0, &info);
        // The record arrives while the question is open and before Yes is set, so the check has to
        // be made after the answer.
        m_answerer->enqueue([&](QDialog *box) {
            dialog.raidChangedSlot(&changed);
            static_cast<MessageBoxBase *>(box)->clickedButton = QMessageBox::Yes;
            return int(QDialog::Rejected);
        });
        QStringList told;
        // The second dialog depends on the row: the waiting dialog when the change starts, else
        // the box that says why it did not. Only the latter has a text to note.
        if (expanded)
            m_answerer->enqueueResult(QDialog::Rejected); // the waiting dialog
        else
            answerBox(*m_answerer, QMessageBox::Ok, &told);
        dialog.expandButton()->click();
        const QStringList calls = enclosure().calls().filter("expandRAID");
        if (expanded) {
            QCOMPARE(calls,
                     QStringList {
                         QStringLiteral("expandRAID(%1,)").arg(serialText(info.raidPorts[0].serial, 21)) });
        } else {
            // In both refused rows the enclosure has seen no call at all; the reason comes from
            // the record.
            QVERIFY(calls.isEmpty());
            QVERIFY2(told.value(0).contains(says), qPrintable(told.join('\n')));
        }
    }

    // A worker's outcome names the group where the enclosure has it now; where the user saw it when the
    // enclosure can no longer be read (it left as the outcome came), so that the outcome is still logged.
    void outcomeSlotOfAGroup_data()
    {
        // slot is what the lookup must return: the place where the serial is found, -1 where the
        // enclosure is known but has no such group, and the 3 passed in when there is no record to
        // look in.
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("slot");
        QTest::newRow("listed, the group there") << true << "" << 0;
        QTest::newRow("listed, the group gone") << true << "no such group" << -1;
        QTest::newRow("enclosure gone") << false << "" << 3;
    }
    void outcomeSlotOfAGroup()
    {
        QFETCH(bool, listed);
        QFETCH(QString, serial);
        QFETCH(int, slot);
        const _CONTROLLER_INFO info = grownGroup(RURIRER_RAIDTYPE_RAID5);
        use(info);
        // The serial is known only once the record is built, so an empty column stands for the
        // group's own.
        if (serial.isEmpty())
            serial = serialText(info.raidPorts[0].serial, 21);
        if (!listed) {
            // Emptying the family is not enough: the facade keeps its records until it is told to
            // read them again.
            m_fixture->family.setEnclosures({});
            m_fixture->api->initializeAllControllerInfo();
        }
        // The group really sits in slot 0, so a 3 can only be the fallback and a 0 only a match by
        // serial.
        QCOMPARE(MaintenanceRecords::currentRaidSlot(m_fixture->deviceId(), serial, 3), slot);
    }

    // The counterpart of the successful expansion: event 90 instead of 89, and the enclosure's
    // one-by-one flag stays unset because no expansion began.
    void failedExpandWritesNinetyAndLeavesTheFlag()
    {
        _CONTROLLER_INFO info = grownGroup(RURIRER_RAIDTYPE_RAID5);
        use(info);
        enclosure().maintenance.queueResults("expandRAID", { false });
        answerBox(*m_answerer, QMessageBox::Yes);
        m_answerer->enqueueResult(QDialog::Rejected); // the waiting dialog
        ReplaceDisksOneByOneDlg dialog(0, &info);
        dialog.expandButton()->click();
        QVERIFY(!enclosure().maintenance.oneByOne.load());
        QCOMPARE(m_host->eventsWritten().first().code, 90u);
    }

    // Every text of the table shows whole, also where "Disk" is a longer word: the disabled rows'
    // long description wraps instead of being cut, the disk column takes its header and cells. A row is
    // as high as its texts need at the width they are drawn in, the cell less its padding: a reason
    // whose lines break within that padding would otherwise lose its last line.
    void replaceTableShowsEveryTextWhole_data()
    {
        QTest::addColumn<bool>("missing"); ///< a member missing (its reason given), else one rebuilt
        QTest::newRow("a member rebuilt") << false;
        QTest::newRow("a member missing, its reason broken within the padding") << true;
    }
    // Checks the drawn size of each text instead of looking at pixels: for every cell and header
    // the room given by the style is compared with the room its text needs.
    void replaceTableShowsEveryTextWhole()
    {
        QFETCH(bool, missing);
        // Header and cells have separate source texts, so each needs its own translator. Both are
        // in place before the dialog sizes its columns.
        OneTextTranslator header("Disk", QStringLiteral("Laufwerk"));
        OneTextTranslator disk("Disk %1", QStringLiteral("Laufwerk %1"));
        QCoreApplication::installTranslator(&header);
        QCoreApplication::installTranslator(&disk);
        use(SnapshotBuilder::kv518ct(QStringLiteral("ENC518"))
                .disks({ 0, 1, 2 }, SnapshotBuilder::kHdd4TB)
                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                .build());
        _CONTROLLER_INFO info = m_fixture->snapshot();
        // Two ways to fill the description column with long texts: the reason to keep a disk, or
        // the note on busy disks while one is rebuilt.
        if (missing) {
            info.sataPorts[0].state = 0;
            info.raidPorts[0].status = RURIRER_RAIDSTATUS_DEGRADED;
        } else {
            info.sataPorts[0].activity = 2; // rebuilding: every row disabled, with the long description
            info.raidPorts[0].progress = 37;
        }
        ReplaceDisksOneByOneDlg dialog(0, &info);
        dialog.show();
        // Column widths and row heights are final only after the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = dialog.table();
        QStyle *style = table->style();
        // When drawing an item's text, Qt's common style leaves this margin on the left and the
        // right within the text rectangle.
        const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QFontMetrics metrics = table->fontMetrics();
        // Where a cell's text is drawn: the style gives its width less the item's padding; its height is
        // the cell's.
        auto room = [&](const QTableWidgetItem *item) {
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.rect = table->visualItemRect(item);
            option.text = item->text();
            // Without this flag and a text the style takes the item for empty and gives no useful
            // text rectangle.
            option.features = QStyleOptionViewItem::HasDisplay;
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
            return QRect(text.left() + textMargin, option.rect.top(), text.width() - 2 * textMargin,
                         option.rect.height());
        };
        // Declared outside the branch because the translator must outlive it: a destroyed one is
        // removed from the application, and the rows would fall back to the source text.
        std::unique_ptr<OneTextTranslator> reason;
        if (missing) {
            // Three lines, each a little wider than the text's room and no wider than the room and
            // the padding: measured at the cell's whole width it takes three lines, drawn it takes more.
            const int drawn = room(table->item(1, ReplaceDisksOneByOneDlg::ColDescription)).width();
            // The padding is the narrow strip the test aims at, the difference between the cell's
            // width and the width its text is drawn in.
            const int padding = 6; // the style sheet's item padding
            QString line = QStringLiteral("Redundanz ");
            while (metrics.horizontalAdvance(line) <= drawn)
                line += QLatin1Char('i');
            // The loop stops at the first "i" that passes the drawn width, so the line is too wide
            // by less than one narrow letter. This makes sure that it still lies within the 6 px
            // of padding, for otherwise the case would not be the one meant.
            QVERIFY2(metrics.horizontalAdvance(line) <= drawn + padding, qPrintable(line));
            // Three such lines make up the translation, which matches the source sentence letter
            // by letter. It is installed after the dialog was built, so the record is handed over
            // once more to make the rows fetch their texts again.
            reason = std::make_unique<OneTextTranslator>(
                "Keep this disk: the RAID group has no redundancy left.",
                QStringList { line, line, line }.join(QLatin1Char(' ')));
            QCoreApplication::installTranslator(reason.get());
            dialog.raidChangedSlot(&info);
            QVERIFY(
                table->item(1, ReplaceDisksOneByOneDlg::ColDescription)->text().startsWith("Redundanz i"));
        } else {
            // Row 1 is healthy itself; it carries the long text because another member is being
            // rebuilt.
            QCOMPARE(table->item(1, ReplaceDisksOneByOneDlg::ColDescription)->text(),
                     QStringLiteral("No operations can be executed on the disk or the disk is busy."));
        }

        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                // A cell may have no item, and then it has no text of the table's own to measure.
                if (!item)
                    continue;
                const QRect space = room(item);
                // The height of 1 << 20 is as good as unlimited: the text wraps at the room's
                // width and the result tells how high it really is. Without word wrap its full
                // length shows in the width.
                const QRect needed
                    = metrics.boundingRect(QRect(0, 0, space.width(), 1 << 20),
                                           table->wordWrap() ? Qt::TextWordWrap : 0, item->text());
                QVERIFY2(needed.width() <= space.width() && needed.height() <= space.height(),
                         qPrintable(QStringLiteral("%1,%2 \"%3\" needs %4x%5 px, has %6x%7 px")
                                        .arg(row)
                                        .arg(column)
                                        .arg(item->text())
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(space.width())
                                        .arg(space.height())));
            }
        }
        // Headers are drawn by their own view with another style element, so their room is worked
        // out separately. They are single lines, and comparing the width is enough.
        QHeaderView *columns = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            QStyleOptionHeader option;
            option.initFrom(columns);
            option.rect = QRect(columns->sectionViewportPosition(column), 0, columns->sectionSize(column),
                                columns->height());
            option.text = table->horizontalHeaderItem(column)->text();
            const QRect room = style->subElementRect(QStyle::SE_HeaderLabel, &option, columns);
            QVERIFY2(columns->fontMetrics().horizontalAdvance(option.text) <= room.width(),
                     qPrintable(QStringLiteral("header \"%1\" needs %2 px, has %3 px")
                                    .arg(option.text)
                                    .arg(columns->fontMetrics().horizontalAdvance(option.text))
                                    .arg(room.width())));
        }
    }

    void locate_data()
    {
        // The expected box is "title|text", as answerBox notes it.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("box");
        QTest::newRow("blinking") << true << "Locate Disk|The disk's LED is blinking.";
        QTest::newRow("failed") << false << "Locate Disk|Failed to locate the disk. Please try again.";
    }

    // Row 2 is Disk 3, so the calls carry 3. One result is queued, and it meets the first call,
    // the one that switches the light on.
    void locate()
    {
        QFETCH(bool, ok);
        enclosure().maintenance.queueResults("setLocateDiskLEDSetting", { ok });
        QStringList boxes;
        answerBox(*m_answerer, QMessageBox::Ok, &boxes);
        _CONTROLLER_INFO info = m_fixture->snapshot();
        ReplaceDisksOneByOneDlg dialog(0, &info);
        dialog.locateButton(2)->click();
        QTEST(boxes.value(0), "box");
        // The light is switched off again after the box was closed, and also when switching it on
        // failed, so no bay is left blinking.
        QCOMPARE(enclosure().calls().filter("setLocateDiskLEDSetting"),
                 (QStringList { "setLocateDiskLEDSetting(3,1)", "setLocateDiskLEDSetting(3,0)" }));
        QVERIFY(!enclosure().maintenance.locate(3));
    }

    // Builds the dialogs the way the RAID page does, through the registered factory, and feeds
    // them by the page's signal alone. No slot is called here directly, so the connection itself
    // is tested.
    void dialogsFollowThePageThroughTheSeam()
    {
        MaintenanceDialogs::install();
        OnRaidChanged page;
        _CONTROLLER_INFO info = m_fixture->snapshot();
        // Created without a parent, so the test owns the dialog and the unique_ptr deletes it.
        std::unique_ptr<QDialog> dialog(
            RaidMaintenanceDialogs::instance()->createReplaceDisksOneByOne(0, info, &page, nullptr));
        // The factory returns a plain QDialog; the cast shows that it is the right one and gives
        // access to its table.
        auto *replace = qobject_cast<ReplaceDisksOneByOneDlg *>(dialog.get());
        QVERIFY(replace);
        // An empty bay is a change the table shows at once, which makes it easy to see that the
        // record has arrived.
        info.sataPorts[0].state = 0;
        emit page.raidChanged(&info);
        QCOMPARE(replace->table()->item(0, ReplaceDisksOneByOneDlg::ColStatus)->text(),
                 QStringLiteral("Removed"));
        std::unique_ptr<QDialog> schedule(
            RaidMaintenanceDialogs::instance()->createScrubbingSchedule(info, nullptr));
        QCOMPARE(schedule->objectName(), QStringLiteral("RaidScrubbing"));
        // The factory is global, so it is taken out again and tests that run later start without
        // one.
        RaidMaintenanceDialogs::setInstance(nullptr);
    }
};

HALVDESK_TEST_MAIN(TestMaintenanceDialogs)
#include "tst_maintenance_dialogs.moc"
