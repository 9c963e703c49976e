// The maintenance dialogs end to end: facade, controller-enclosure back end and
// client library against the emulated enclosure on loopback.

#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "DialogAnswerer.h"
#include "DiskComboBox.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidScrubbing.h"
#include "RaidScrubbingThread.h"
#include "ReplaceDisksOneByOneDlg.h"
#include "SSDOverPrivision.h"
#include "SpareSettingPage.h"
#include "Switch.h"
#include "UpgradeRaid.h"
#include "device/EmulatedEnclosure.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <memory>

using namespace EnclosureSimulation;
using halvdesk::test::DialogAnswerer;
using halvdesk::test::EmulatedEnclosure;
using halvdesk::test::FakeClock;

namespace {
// Queues the reply for one dialog. Call it before the click that raises the dialog, because the
// tests below regain control only once that click has been handled.
void answer(DialogAnswerer &answerer, int button)
{
    answerer.enqueue([button](QDialog *dialog) {
        // The chosen button travels in clickedButton, and the handler returns Rejected whichever
        // button was asked for. A dialog that is not a MessageBoxBase is simply rejected.
        if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
            box->clickedButton = button;
        return int(QDialog::Rejected);
    });
}
} // namespace

// Each test starts on a fresh enclosure with six disks: slots 1 to 3 form a RAID 5 group and 4 to
// 6 are free. Tests act through a dialog or m_api, then check up to three places: the simulator's
// own state (read(), group()), the back end's view of it (rescan()) and the events the host
// recorded (codes()).
class TestMaintenanceE2e : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeWidgetHost> m_host;
    std::unique_ptr<DialogAnswerer> m_answerer;
    std::unique_ptr<EmulatedEnclosure> m_enclosure;
    // Borrowed from m_enclosure, so it is valid only between init() and cleanup().
    CZELKRaidAPI *m_api = nullptr;
    QString m_id;

    EnclosureSim *sim() const { return m_enclosure->sim(); }
    /// A registry rebuild: the back end reads the enclosure anew.
    _CONTROLLER_INFO rescan()
    {
        m_api->initializeAllControllerInfo();
        // Zeroed first, so a record that the call leaves unfilled has no valid port and raidSlot()
        // gives -1 for it.
        _CONTROLLER_INFO info {};
        m_api->getControllerInfo(m_id, info);
        return info;
    }
    // Copies a value out from inside withState(), so that comparisons run on a snapshot. T must be
    // named by the caller, since it cannot be deduced from a lambda passed as a std::function.
    template<typename T> T read(const std::function<T(EnclosureSim &)> &get)
    {
        T value {};
        sim()->withState([&](EnclosureSim &s) { value = get(s); });
        return value;
    }
    // A copy of the first group in the first pool, which init() creates. It does not follow later
    // changes, so call it again after each step.
    const StorageSim::StorageModel::RaidGroup group()
    {
        return read<StorageSim::StorageModel::RaidGroup>(
            [](EnclosureSim &s) { return s.storage.pools.first().members.first(); });
    }
    // Event codes in the order the host lists them; comparisons against this list depend on that
    // order. clearRecords() on the host starts a new count.
    QList<uint> codes() const
    {
        QList<uint> list;
        for (const WrittenEvent &e : m_host->eventsWritten())
            list << e.code;
        return list;
    }
    // Index of the first of eight RAID ports whose valid field is exactly 1, or -1 if there is
    // none.
    int raidSlot(const _CONTROLLER_INFO &info) const
    {
        for (int s = 0; s < 8; ++s) {
            if (info.raidPorts[s].valid == 1)
                return s;
        }
        return -1;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_host = std::make_unique<FakeWidgetHost>();
        m_answerer = std::make_unique<DialogAnswerer>();
        SimConfig config;
        config.disks = 6;
        // The group is built by hand below, so that its level, slots and over-provisioning are
        // known to the tests.
        config.withGroup = false;
        config.media = QStringLiteral("HDD");
        m_enclosure = std::make_unique<EmulatedEnclosure>(config);
        sim()->withState([](EnclosureSim &s) {
            s.storage.taskMsPerPercent = 0; // tasks move only when the test says so
            // Level 5 on slots 1, 2 and 3 with 20 percent over-provisioning, the figure
            // overProvisioning() expects to find in its dialog.
            const int pool = s.storage.addPool(5, { 1, 2, 3 }, 20);
            // The LUN takes the whole pool, as the set-up of a real enclosure makes it.
            const quint64 whole = s.storage.poolFreeBytes(*s.storage.pool(pool));
            s.storage.addLun(pool, QStringLiteral("LUN_1"), 1);
            s.storage.luns.last().bytes = whole;
        });
        m_api = m_enclosure->api.get();
        QCOMPARE(m_enclosure->discover(), 1);
        m_api->setInitState(true);
        // Needs the discovery above: first() requires a non-empty list of serial numbers.
        m_id = m_api->getDeviceSNList().first();
    }

    void cleanup()
    {
        // Teardown runs in the reverse order of init(), so the clock, host and answerer outlive
        // the enclosure that was created after them. The borrowed pointer goes first so that it
        // never dangles.
        m_api = nullptr;
        m_enclosure.reset();
        m_answerer.reset();
        m_host.reset();
        m_clock.reset();
    }

    void spareMoves()
    {
        _CONTROLLER_INFO info = rescan();
        SpareSettingPage page;
        page.slotDeviceChanged(info);
        // Ports count from zero while slots count from one, so index 3 is disk 4.
        const QString disk4 = RuriRer::textOf(info.sataPorts[3].serial, 21);
        const QString disk5 = RuriRer::textOf(info.sataPorts[4].serial, 21);
        const QString groupSerial = RuriRer::textOf(info.raidPorts[raidSlot(info)].serial, 21);
        // The third field picks the target: -1 makes disk 4 a global spare, while the group's
        // serial in the next action ties disk 5 to that group. Both moves are sent by the single
        // apply below.
        page.triggerAction(QStringLiteral("5\t4\t-1\t") + disk4);
        page.triggerAction(QStringLiteral("5\t4\t") + groupSerial + QLatin1Char('\t') + disk5);
        answer(*m_answerer, QMessageBox::Yes);
        page.applyButton()->click();
        QVERIFY(read<bool>([](EnclosureSim &s) { return s.storage.disks.value(4).globalSpare; }));
        QCOMPARE(group().spareSlots, QList<int> { 5 });
        QCOMPARE(codes(), (QList<uint> { 38, 42 }));

        // Back again, one change refused by the enclosure.
        info = rescan();
        page.slotDeviceChanged(info);
        QVERIFY(page.model().enclosureView().contains(disk4));
        // Without this the codes of the first round would still be in the list compared below.
        m_host->clearRecords();
        // Only the request for the global spare is refused. Disk 5's release must still go
        // through, which the empty spareSlots at the end proves.
        sim()->withState(
            [](EnclosureSim &s) { s.storage.refuseNext(QStringLiteral("raid_enable_global_spare"), -3); });
        page.triggerAction(QStringLiteral("4\t3\t") + disk4);
        page.triggerAction(QStringLiteral("6\t3\t") + disk5);
        answer(*m_answerer, QMessageBox::Yes);
        page.applyButton()->click();
        QCOMPARE(codes(), (QList<uint> { 41, 43 }));
        QVERIFY(group().spareSlots.isEmpty());
    }

    void expansionAndMigration_data()
    {
        // choice indexes the dialog's choices(), level is the RAID type expected once the task is
        // done, operation is the request refused in the first round, and failure is the event code
        // that refusal must write.
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<uint>("failure");
        QTest::newRow("expansion") << 0 << 5 << "pool_expand" << 88u;
        QTest::newRow("migration 5 -> 6") << 1 << 6 << "raid_migrate" << 84u;
    }

    void expansionAndMigration()
    {
        QFETCH(int, choice);
        QFETCH(int, level);
        QFETCH(QString, operation);
        QFETCH(uint, failure);
        // The refused round comes first because it must leave the group at slots 1, 2, 3; the
        // second round then repeats the same steps from that unchanged state and succeeds.
        for (bool refused : { true, false }) {
            m_host->clearRecords();
            if (refused)
                sim()->withState([&](EnclosureSim &s) { s.storage.refuseNext(operation, -5); });
            _CONTROLLER_INFO info = rescan();
            UpgradeRaid dialog(uchar(raidSlot(info)), &info);
            QVERIFY(dialog.choices().size() > choice);
            // The first item offered is the disk in slot 4, as the final member list 1, 2, 3, 4
            // shows.
            dialog.diskSelector()->itemAt(0)->setClick(true);
            dialog.diskSelector()->selItemSlots();
            dialog.choices().at(choice)->click();
            QVERIFY(dialog.applyButton()->isEnabled());
            answer(*m_answerer, QMessageBox::Yes);
            dialog.applyButton()->click();
            // The dialog is accepted in both rounds, so a refusal shows only in the event and in
            // the unchanged group.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            if (refused) {
                QCOMPARE(codes(), QList<uint> { failure });
                QCOMPARE(group().dataSlots, (QList<int> { 1, 2, 3 }));
            }
        }
        // The new disk counts as a member as soon as the request is accepted, before synchronizing
        // ends. The empty code list after it shows that success writes no event.
        QCOMPARE(group().dataSlots, (QList<int> { 1, 2, 3, 4 }));
        QVERIFY(codes().isEmpty());
        _CONTROLLER_INFO info = rescan();
        QCOMPARE(int(info.raidPorts[raidSlot(info)].status), 10); // synchronizing
        // Tasks do not advance by themselves here, so the whole 100 percent is pushed through by
        // hand before the final status and type are read.
        sim()->withState([](EnclosureSim &s) { s.storage.advanceTasks(100); });
        info = rescan();
        QCOMPARE(int(info.raidPorts[raidSlot(info)].status), 3);
        QCOMPARE(int(info.raidPorts[raidSlot(info)].raidType), level);
    }

    void overProvisioning()
    {
        _CONTROLLER_INFO info = rescan();
        const uchar slot = uchar(raidSlot(info));
        sim()->withState(
            [](EnclosureSim &s) { s.storage.refuseNext(QStringLiteral("raid_set_over_provisioning"), -2); });
        {
            answer(*m_answerer, QMessageBox::Ok); // the failure box
            SSDOverPrivision dialog(STORAGE_TYPE_RAID, slot, &info);
            // The field starts from the group's present value, the 20 set in init().
            QCOMPARE(dialog.currentPercentage(), 20u);
            dialog.percentField()->setText("12");
            dialog.applyButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // The refusal was for one request only, so the same input now succeeds. No answer is
        // queued this time, as no failure box is due.
        SSDOverPrivision dialog(STORAGE_TYPE_RAID, slot, &info);
        dialog.percentField()->setText("12");
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(group().overProvisioning, 12);
    }

    void scheduleRoundTrip()
    {
        _CONTROLLER_INFO info = rescan();
        {
            RaidScrubbing dialog(&info);
            dialog.scheduleSwitch()->click();
            dialog.frequencyCombo()->setCurrentText("Weekly");
            dialog.dayCombo()->setCurrentIndex(6); // Sunday
            dialog.hourCombo()->setCurrentIndex(9);
            dialog.minuteCombo()->setCurrentIndex(30);
            dialog.applyButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // A new dialog on the same record, opened after the first is destroyed, so what it shows
        // cannot come from the first one's widgets.
        RaidScrubbing again(&info);
        QVERIFY(again.scheduleSwitch()->isChecked());
        QCOMPARE(again.frequencyCombo()->currentText(), QStringLiteral("Weekly"));
        QCOMPARE(again.dayCombo()->currentText(), QStringLiteral("Sunday"));
        QCOMPARE(again.hourCombo()->currentText(), QStringLiteral("09"));
        QCOMPARE(again.minuteCombo()->currentText(), QStringLiteral("30"));

        sim()->withState([](EnclosureSim &s) {
            s.storage.refuseNext(QStringLiteral("scrubbing_global_schedule_set"), -1);
        });
        answer(*m_answerer, QMessageBox::Ok);
        again.scheduleSwitch()->click();
        again.applyButton()->click();
        // Rejected is also a QDialog's initial result, so this proves that the refused change
        // never accepted the dialog.
        QCOMPARE(again.result(), int(QDialog::Rejected));
    }

    void clock()
    {
        m_clock->setCurrentDateTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        RaidScrubbingThread thread(nullptr, m_api);
        QList<QPair<QString, bool>> reports;
        connect(
            &thread, &RaidScrubbingThread::updateScrubTimer, this,
            [&](QString id, bool ok) {
                // The queued connection runs this on the test's own thread, where the list lives.
                // It is delivered while QTRY_COMPARE spins the event loop.
                reports.append({ id, ok });
            },
            Qt::QueuedConnection);
        thread.start();
        thread.addJob(m_id);
        QTRY_COMPARE(reports.size(), 1);
        QCOMPARE(reports.first(), qMakePair(m_id, true));
        QList<RecordedRequest> sent;
        for (const RecordedRequest &r : sim()->requestsTo(QStringLiteral("sys_setting"))) {
            // Requests to sys_setting are told apart by their apply variable; only those that set
            // the time count.
            if (r.var(QStringLiteral("apply")) == QLatin1String("sys_time"))
                sent << r;
        }
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().var(QStringLiteral("year")), QStringLiteral("2026"));
        // The day goes out without a leading zero: 4 March is sent as "4", not "04".
        QCOMPARE(sent.last().var(QStringLiteral("day")), QStringLiteral("4"));
        // The job must have released the controller handle by the time it reports.
        QVERIFY(!m_api->isHandleLocked());
    }

    void replaceOneByOne()
    {
        _CONTROLLER_INFO info = rescan();
        const int slot = raidSlot(info);
        ReplaceDisksOneByOneDlg dialog(slot, &info);
        QCOMPARE(dialog.rowDisks(), (QList<int> { 1, 2, 3 }));
        QVERIFY(!dialog.expandButton()->isEnabled());

        // Each member in turn: pulled, replaced by a larger disk, rebuilt.
        for (int disk = 1; disk <= 3; ++disk) {
            // Rows count from zero, so disk 1 is row 0. The dialog learns of each change only
            // through raidChangedSlot() with a freshly scanned record.
            dialog.replaceButton(disk - 1)->click();
            sim()->withState([&](EnclosureSim &s) { s.pullDisk(disk); });
            info = rescan();
            dialog.raidChangedSlot(&info);
            QCOMPARE(dialog.table()->item(disk - 1, ReplaceDisksOneByOneDlg::ColStatus)->text(),
                     QStringLiteral("Removed"));
            QCOMPARE(int(info.raidPorts[slot].status), 1); // degraded
            sim()->withState([&](EnclosureSim &s) {
                s.insertDisk(disk, QStringLiteral("NEW%1").arg(disk), 2000 * StorageSim::StorageModel::GiB,
                             QStringLiteral("HDD"));
            });
            info = rescan();
            dialog.raidChangedSlot(&info);
            QCOMPARE(int(info.raidPorts[slot].status), 2); // rebuilding
            // The rebuild must finish before the next pull, because a RAID 5 group survives the
            // loss of only one member at a time.
            sim()->withState([](EnclosureSim &s) { s.storage.advanceTasks(100); });
            info = rescan();
            dialog.raidChangedSlot(&info);
            QVERIFY(!dialog.isReplacing());
        }
        // Expansion opens up only after all three members have been replaced; it was disabled at
        // the start.
        QVERIFY(dialog.expandButton()->isEnabled());
        answer(*m_answerer, QMessageBox::Yes);
        dialog.expandButton()->click();
        // The result stays Rejected even though the expansion starts, so success is read from the
        // event, the replace flag and the group's synchronizing status.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(codes(), QList<uint> { 89 });
        QVERIFY(m_api->isReplaceOnebyOne(m_id));
        QCOMPARE(group().status, StorageSim::StorageModel::kStatusSynchronizing);
    }

    void locateKeepsState()
    {
        // Checked in the simulator after each call, so that both switching on and switching off
        // are seen to reach the enclosure.
        QVERIFY(m_api->setLocateDiskLED(m_id, 2, true));
        QVERIFY(read<bool>([](EnclosureSim &s) { return s.locating.value(2); }));
        QVERIFY(m_api->setLocateDiskLED(m_id, 2, false));
        QVERIFY(!read<bool>([](EnclosureSim &s) { return s.locating.value(2); }));
    }
};

HALVDESK_TEST_MAIN(TestMaintenanceE2e)
#include "tst_maintenance_e2e.moc"
