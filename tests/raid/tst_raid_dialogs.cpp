// Recovery and resync priority dialogs, and creation and removal end to end with the real
// configuration worker and progress dialog.
#include "FakeClock.h"
#include "OneTextTranslator.h"
#include "TestMain.h"
#include "Wait.h"
#include "device/RaidPageFixture.h"

#include "ApplyHelper.h"
#include "ConfigureRaidThread.h"
#include "CreateRAID.h"
#include "CutChanges.h"
#include "DialogPresenter.h"
#include "PrioritySetting.h"
#include "ProgressMessage.h"
#include "RaidConfigPage.h"
#include "RaidRecoveryDialog.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QTableWidget>

#include <memory>

using namespace halvdesk::test;

namespace {
// The read is bounded by the size of the deviceId array itself. The tests use the result as the
// key for the fixture's records, for the dialogs and for comparing a noted change.
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

/// The main window's part of a configuration: the real worker and the real progress dialog.
struct ConfigurationRig
{
    // Connects the fake host's two requests to real objects: a progress request fills and shows
    // the backdrop, a configuration request loads and starts the worker. The lambdas hold the rig
    // and the fixture by address, so a test declares the rig after its fixture, and the host must
    // make no request once the rig is gone.
    explicit ConfigurationRig(RaidPageFixture &fixture)
    {
        backdrop.resize(900, 600);
        fixture.host.onProgressRequest = [this](const FakePageHost::ProgressRequest &request) {
            backdrop.progressType = request.type;
            backdrop.deviceSN = request.deviceId;
            backdrop.show();
        };
        fixture.host.onConfigRequest = [this, &fixture](const FakePageHost::ConfigRequest &request) {
            _CONTROLLER_INFO info = fixture.record(request.deviceId);
            // Local copies give the worker arrays it can write to without touching the request
            // that the fake host passed in.
            QVector<_RAID_VOLUME> groups = request.groups;
            QVector<_RAID_VOLUME> spares = request.spares;
            worker.doConfigure(info, groups.data(), groups.size(), spares.data(), spares.size(),
                               request.configureType);
            // Started after doConfigure(), since the thread needs its job before it runs.
            worker.start();
        };
        // Queued, so the slot runs in the progress message's thread once that thread handles
        // events, not in the worker that emits the result. A test that has just blocked in
        // worker.wait() must therefore still run the event loop before it sees the effect. A
        // success does nothing here, which leaves the progress dialog open.
        QObject::connect(
            &worker, &ConfigureRaidThread::configureResult, backdrop.progressMessage(),
            [this](bool success, int) {
                if (!success)
                    backdrop.progressMessage()->slotCloseProgressMessage(false, 0);
            },
            Qt::QueuedConnection);
    }
    // Both threads have ended before the members are destroyed. The worker comes first because it
    // can still emit a result towards the backdrop; then the progress message's timer thread is
    // told to stop and is waited for.
    ~ConfigurationRig()
    {
        worker.wait();
        backdrop.progressMessage()->timerThread()->stop();
        backdrop.progressMessage()->timerThread()->wait();
    }

    // Declared ahead of the worker and so destroyed after it: the worker's result connection has
    // this object's progress message as its receiver.
    ProgressMessageBK backdrop;
    ConfigureRaidThread worker;
};
} // namespace

// The tests drive a dialog through its own buttons and then read what the fakes recorded: calls on
// the enclosure, events written, boxes presented. A DialogAnswerer takes the place of the user for
// boxes that open on the way. Tests that need an enclosure build their own RaidPageFixture, so
// recorded calls do not carry over from one to the next.
class RaidDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty disk list counts as present even with a member missing. With a list, its length
    // must equal the member count and no member may be absent. "one missing" differs from "all
    // back" by one cleared flag, "list longer" and "list shorter" by the length alone (4 or 2
    // against 3), so a failing row points at the condition that broke.
    void disksPresent_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("members");
        QTest::addColumn<bool>("memberMissing");
        QTest::addColumn<bool>("present");
        QTest::newRow("empty list") << 0 << 3 << true << true;
        QTest::newRow("all back") << 3 << 3 << false << true;
        QTest::newRow("one missing") << 3 << 3 << true << false;
        QTest::newRow("list longer") << 4 << 3 << false << false;
        QTest::newRow("list shorter") << 2 << 3 << false << false;
    }
    void disksPresent()
    {
        QFETCH(int, listed);
        QFETCH(int, members);
        QFETCH(bool, memberMissing);
        QFETCH(bool, present);
        // Zeroed first, so the entries beyond the two counts hold nothing left over.
        _RAID_PORT port {};
        port.memberCount = uchar(members);
        for (int k = 0; k < members; ++k)
            port.members[k] = { 1, 0, 1, uchar(k), 0, 100 };
        // Cleared after the loop has filled the entry. The member count stays 3, so the flag is
        // what the function has to notice.
        if (memberMissing)
            port.members[1].present = 0;
        port.diskCount = uchar(listed);
        for (int i = 0; i < listed; ++i)
            port.disks[i].port = uchar(i);
        QCOMPARE(raidRecoveryDlg::disksPresent(port), present);
    }

    void recoverFollowsUpdatesOfItsOwnEnclosure()
    {
        _CONTROLLER_INFO info = Snapshots::kv518ctFailedRecoverable();
        // Changed before the dialog is built, so it opens with a member missing and recovery
        // disabled. The last step sets the same flag back to 1 and expects the button to follow.
        info.raidPorts[0].members[1].present = 0;
        raidRecoveryDlg dialog(idOf(info), QStringLiteral("<b>Backup</b>"), info.raidPorts[0], 0);
        QVERIFY(!dialog.recoverButton()->isEnabled());
        // The group name enters rich text escaped.
        QVERIFY(dialog.textLabel()->text().contains(QLatin1String("&lt;b&gt;Backup")));

        // This record has its members present and differs by its id. If the button became enabled
        // here, the dialog would be taking updates meant for another enclosure.
        _CONTROLLER_INFO foreign = Snapshots::kv518ctFailedRecoverable();
        RuriRer::setText(foreign.deviceId, sizeof foreign.deviceId, QStringLiteral("another"));
        dialog.raidChangedSlot(&foreign);
        QVERIFY(!dialog.recoverButton()->isEnabled());

        info.raidPorts[0].members[1].present = 1;
        dialog.raidChangedSlot(&info);
        QVERIFY(dialog.recoverButton()->isEnabled());
    }

    // The fake enclosure refuses the recovery. One click must lead to one raidRecovery call, two
    // events and one box for the user, and to no device refresh.
    void failedRecoveryWritesStartThenFailure()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv518ctFailedRecoverable();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->recoveryResult = false;
        raidRecoveryDlg dialog(idOf(info), QStringLiteral("Backup"), info.raidPorts[0], 0);
        // In place before the click, because click() returns after the recovery has run and its
        // failure box has been answered; the checks below need no waiting.
        DialogAnswerer answerer;
        dialog.recoverButton()->click();
        QCOMPARE(boxes.first()->callCount(QStringLiteral("raidRecovery")), 1);
        const QList<WrittenEvent> events = fixture.widgets.eventsWritten();
        // Two events in the order they were written: 97 for the start, then 99 for the failure,
        // which carries the group's level in its extra field.
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).code, 97u);
        QCOMPARE(events.at(1).code, 99u);
        QCOMPARE(int(events.at(1).extra), int(RURIRER_RAIDTYPE_RAID5));
        QCOMPARE(answerer.presented().size(), 1); // the failure box, after the waiting box
        QCOMPARE(fixture.host.callCount(QStringLiteral("refreshDevice")), 0);
    }

    // The stored value can lie outside what the list offers. In these rows it is drawn to the
    // nearest entry: 0 and 1 select 2, 3 stays 3, and 5 selects 4.
    void priorityMapping_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("5") << 5 << 4;
    }
    void priorityMapping()
    {
        QFETCH(int, stored);
        QFETCH(int, value);
        // No fixture is set up. The selection follows from the third argument, so made-up texts do
        // for the device and the group.
        PrioritySetting dialog(QStringLiteral("x"), QStringLiteral("y"), stored);
        QCOMPARE(dialog.priorityList()->currentData().toInt(), value);
    }

    // 615 px wide as a rule; a long caption widens the dialog instead of pushing the list off its edge.
    void priorityListStaysInside_data()
    {
        // The Russian caption has 26 characters against 16 in "Resync Priority:", enough to push
        // the list to the right if the dialog kept its width.
        QTest::addColumn<QString>("caption");
        QTest::newRow("as written") << QString();
        QTest::newRow("long caption") << QStringLiteral("Приоритет ресинхронизации:");
    }
    void priorityListStaysInside()
    {
        QFETCH(QString, caption);
        halvdesk::test::OneTextTranslator translator("Resync Priority:", caption);
        // The translator is needed while the constructor fetches its caption. It is taken out
        // again before the first check, because a failing check returns from the test at once.
        QCoreApplication::installTranslator(&translator);
        PrioritySetting dialog(QStringLiteral("x"), QStringLiteral("y"), 3);
        QCoreApplication::removeTranslator(&translator);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.width() >= 615);
        // QRect::right() is the last pixel inside the list, and 25 px must remain beyond it. At a
        // width of 615 the list may end at 590 at the latest.
        QVERIFY2(dialog.priorityList()->geometry().right() + 25 <= dialog.width(),
                 qPrintable(QStringLiteral("list ends at %1 of %2")
                                .arg(dialog.priorityList()->geometry().right())
                                .arg(dialog.width())));
    }

    // The dialog opens on 3 and nothing else is selected, so applying has nothing to send: it ends
    // as rejected and the enclosure sees no call.
    void unchangedPriorityIsRejectedWithoutACall()
    {
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        PrioritySetting dialog(idOf(info), RuriRer::textOf(info.raidPorts[0].serial, 21), 3);
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(boxes.first()->callCount(QStringLiteral("setRebuildPriority")), 0);
    }

    void priorityWaitsForTheBusyTokenAndCannotBeCancelled()
    {
        FakeClock clock;
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        QVERIFY(fixture.api->lockHandle(true)); // the poller holds it
        PrioritySetting dialog(idOf(info), RuriRer::textOf(info.raidPorts[0].serial, 21), 3);
        // The first entry carries the value 2 while the dialog was opened with 3, so there is a
        // change to send.
        dialog.priorityList()->setCurrentIndex(0);
        dialog.applyButton()->click();
        // Sleep counted by the fake clock shows that the update has reached its wait for the
        // token. Without this the checks below could run before the update had got that far, and
        // would prove nothing about the waiting.
        QVERIFY(waitUntil([&] { return clock.sleptMs() >= 30; }));
        QVERIFY(dialog.isUpdating());
        QVERIFY(!dialog.cancelButton()->isEnabled());
        dialog.reject(); // ignored while the update runs
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(boxes.first()->callCount(QStringLiteral("setRebuildPriority")), 0);
        // Giving the token back is what lets the update go on. It finishes in its own thread,
        // hence the retrying check that follows.
        fixture.api->lockHandle(false);
        QTRY_VERIFY(!dialog.isUpdating());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.first()->calls().filter(QStringLiteral("setRebuildPriority")).first(),
                 QStringLiteral("setRebuildPriority(0,2)"));
    }

    // The two rows stop the change at different places: the first before it reaches the enclosure,
    // the second inside the setRebuildPriority call, which the gate holds. The waiting box has to
    // appear in both.
    void slowPriorityChangeShowsItsWait_data()
    {
        QTest::addColumn<bool>("busyToken");
        QTest::newRow("the poller's pass holds the busy token") << true;
        QTest::newRow("the enclosure is slow to answer") << false;
    }

    // A change that takes a moment says so: the apply's waiting box comes in front while it is sent, as for
    // every other change, and the dialog ends once the enclosure took it.
    void slowPriorityChangeShowsItsWait()
    {
        QFETCH(bool, busyToken);
        FakeClock clock;
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        FakeCallGate &gate = boxes.first()->maintenance.gate;
        if (busyToken)
            QVERIFY(fixture.api->lockHandle(true));
        else
            gate.hold(QStringLiteral("setRebuildPriority"));
        PrioritySetting dialog(idOf(info), RuriRer::textOf(info.raidPorts[0].serial, 21), 3);
        dialog.priorityList()->setCurrentIndex(0);
        // Whatever fails, the change is let through before the dialog goes (it waits for its thread).
        const auto restore = qScopeGuard([&] {
            gate.release();
            fixture.api->lockHandle(false);
        });
        DialogAnswerer answerer;
        QString waited;
        bool updating = false;
        // Runs while the box is up. It keeps the box's text or, if some other dialog came, its
        // class name, so that the comparison below names the wrong one when it fails.
        answerer.enqueue([&](QDialog *shown) {
            auto *waiting = qobject_cast<ApplyWaitingDialog *>(shown);
            waited = waiting ? waiting->text() : QString::fromLatin1(shown->metaObject()->className());
            updating = dialog.isUpdating();
            return int(QDialog::Rejected);
        });
        dialog.applyButton()->click();
        QTRY_COMPARE(answerer.presented().size(), 1);
        QCOMPARE(waited, QStringLiteral("Waiting..."));
        // Sampled once while the box was shown and once now: answering the box with Rejected does
        // not end the update.
        QVERIFY(updating && dialog.isUpdating());
        if (busyToken)
            fixture.api->lockHandle(false);
        else
            gate.release();
        QTRY_VERIFY(!dialog.isUpdating());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.first()->callCount(QStringLiteral("setRebuildPriority")), 1);
        // Still the one waiting box, so the successful end brought up no further dialog.
        QCOMPARE(answerer.presented().size(), 1);
    }

    // The program's exit takes the dialog down while its change is sent: it does not wait for the busy token,
    // nor longer than a moment for an enclosure that does not answer (that thread is left to the program's
    // end); either way the change's outcome is told at the next start.
    void priorityDialogGoesAtTheExit_data()
    {
        // While the change waits for the token its thread can give up, so none is left running.
        // Once the call is inside the enclosure it cannot be interrupted, and one run is
        // abandoned.
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("leftRunning");
        QTest::newRow("waiting for the busy token") << false << 0;
        QTest::newRow("enclosure does not answer") << true << 1;
    }

    void priorityDialogGoesAtTheExit()
    {
        QFETCH(bool, sent);
        QFETCH(int, leftRunning);
        FakeClock clock;
        RaidPageFixture fixture;
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        FakeCallGate &gate = boxes.first()->maintenance.gate;
        // Held in both rows. In the token row the change stops earlier, at the lock taken below.
        gate.hold(QStringLiteral("setRebuildPriority"));
        if (!sent)
            QVERIFY(fixture.api->lockHandle(true)); // the poller holds it
        // The exit flag is shared by the whole program, so it is reset for the tests that follow.
        // Opening the gate lets an abandoned thread finish, and waiting for the count to reach 0
        // keeps the fixture alive until that thread has stopped using it.
        const auto restore = qScopeGuard([&] {
            Qcommon::DialogPresenter::setExitBegun(false);
            gate.release();
            if (!sent)
                fixture.api->lockHandle(false);
            QTRY_COMPARE(ApplyHelper::abandonedRuns(), 0);
        });
        // On the heap, so that the test can destroy the dialog in the middle and look at what is
        // left afterwards.
        auto dialog
            = std::make_unique<PrioritySetting>(idOf(info), RuriRer::textOf(info.raidPorts[0].serial, 21), 3);
        dialog->priorityList()->setCurrentIndex(0);
        dialog->applyButton()->click();
        // Waits for the point that the row is about: the call held inside the enclosure, or the
        // thread asleep in its wait for the token.
        if (sent)
            QVERIFY(gate.waitHeld(10000));
        else
            QVERIFY(waitUntil([&] { return clock.sleptMs() >= 30; }));
        QVERIFY(dialog->isUpdating());
        // A close of the box is the window's close.
        dialog->close();
        // The update outlives the close request, which went to the window's closeWindow instead.
        QVERIFY(dialog->isUpdating());
        QCOMPARE(fixture.widgets.callCount(QStringLiteral("closeWindow")), 1);

        // The exit begins: it notes the change under way, as the window's exit does.
        QCOMPARE(CutChanges::underWay(), 1);
        // Set before the dialog is destroyed. Outside an exit the destructor waits for its thread,
        // and with the gate or the token still held that wait would not end.
        Qcommon::DialogPresenter::setExitBegun(true);
        CutChanges::noteUnderWay();
        dialog.reset();
        QCOMPARE(ApplyHelper::abandonedRuns(), leftRunning);
        // Noted once, with what the next start reads from the enclosure: the group and the priority sent.
        const QList<CutChange> noted = CutChanges::take();
        QCOMPARE(noted.size(), 1);
        QCOMPARE(int(noted.first().kind), int(CutChange::Kind::ResyncPriority));
        QCOMPARE(noted.first().deviceId, idOf(info));
        QCOMPARE(noted.first().target, RuriRer::textOf(info.raidPorts[0].serial, 21));
        // The value of the first list entry, which was being sent, and not the 3 that the dialog
        // was opened with.
        QCOMPARE(noted.first().value, 2);
        QCOMPARE(CutChanges::underWay(), 0);
        // Told: it stays on disk no longer, and the next row's start finds none.
        CutChanges::keep({});
    }

    // Follows a refusal the whole way: the page asks for confirmation, the host's request starts
    // the worker, the enclosure refuses, and the queued result closes the progress dialog and
    // brings up the failure box.
    void refusedRemovalShowsTheFailureAtOnce()
    {
        RaidPageFixture fixture;
        ConfigurationRig rig(fixture);
        const _CONTROLLER_INFO info = Snapshots::kv71Normal();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        boxes.first()->answer = false; // e.g. a volume that would not unmount
        RaidConfigPage page;
        _CONTROLLER_INFO record = fixture.record(idOf(info));
        page.slotDeviceChanged(record);
        DialogAnswerer answerer;
        // One answer is queued, for the confirmation. The failure box finds the queue empty and is
        // still counted as presented.
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes, nullptr, true));
        RaidRowAction removal;
        removal.code = RaidActionRemove;
        removal.row = 0;
        removal.serial = RuriRer::textOf(info.raidPorts[0].serial, 21);
        page.dispatch(removal);
        // This wait blocks without handling events, so the worker's queued result is still pending
        // afterwards. The retrying check that follows runs the event loop and so delivers it.
        QVERIFY(rig.worker.wait(5000));
        QTRY_COMPARE(answerer.presented().size(), 2); // confirmation, then the failure box
        QVERIFY(!fixture.api->isRaidConfigure());
        QVERIFY(!rig.backdrop.progressMessage()->isVisible());
        const QList<WrittenEvent> events = fixture.widgets.eventsWritten();
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last().code, 37u); // removal failed
        QCOMPARE(page.table()->rowCount(), 1); // the rows stay
        // Read like the creation call further down: one group, no spare record, no spare disks,
        // and 2 for removal where creation has 1.
        QCOMPARE(boxes.first()->calls().filter(QStringLiteral("configRaid")).first(),
                 QStringLiteral("configRaid(1,0,0,2)"));
    }

    void creationDeliversGroupAndSpares()
    {
        RaidPageFixture fixture;
        ConfigurationRig rig(fixture);
        // Five disks are just enough: three members, the least that RAID 5 takes, and two spares.
        const _CONTROLLER_INFO info
            = SnapshotBuilder::kv518ct()
                  .disks({ 0, 1, 2, 3, 4 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
                  .build();
        QList<FakeEnclosurePtr> boxes = fixture.registerSnapshots({ info });
        CreateRAID dialog(info);
        QVERIFY(dialog.selectLevel(RURIRER_RAIDTYPE_RAID5));
        dialog.selectMembers({ 0, 1, 2 });
        dialog.selectSpares({ 3, 4 });
        DialogAnswerer answerer;
        answerer.enqueue(RaidPageFixture::clickBox(QMessageBox::Yes));
        dialog.createButton()->click();
        // The click has already run the confirmation and the request, so the worker has been
        // started and there is a thread to wait for.
        QVERIFY(rig.worker.wait(5000));
        // One group, one spare record of two disks, creation.
        QCOMPARE(boxes.first()->calls().filter(QStringLiteral("configRaid")).first(),
                 QStringLiteral("configRaid(1,1,2,1)"));
        QVERIFY(fixture.api->isRaidConfigure()); // ends when the poller sees the group
        QVERIFY(rig.backdrop.progressMessage()->isVisible());
    }
};

HALVDESK_TEST_MAIN(RaidDialogsTest)
#include "tst_raid_dialogs.moc"
