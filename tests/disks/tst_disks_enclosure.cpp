// The disks page end to end: through the facade and the controller-enclosure back end to
// the emulated enclosure on loopback, checked by the enclosure's state.

#include "CZELKRaidAPI.h"
#include "DiskPageProbe.h"
#include "DisksFixture.h"
#include "PushButton.h"
#include "SmartPollingSetting.h"
#include "TestMain.h"
#include "device/EmulatedEnclosure.h"

#include <QLineEdit>

#include <memory>

using namespace EnclosureSimulation;
using namespace halvdesk::test;

namespace {
// snapshot() asks the api for the enclosure by this serial, and the polling test expects it in the
// host call.
const QString kSerial = QStringLiteral("Q23CT0001");
} // namespace

// Tests that change a setting read it back from the simulator, so a page that merely displays the
// new value does not pass.
class TestDisksEnclosure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EmulatedEnclosure> m_enclosure;
    // Borrowed from m_enclosure, so it is valid between init() and cleanup() and is not deleted
    // here.
    CZELKRaidAPI *m_api = nullptr;
    std::unique_ptr<FakePageHost> m_host;
    std::unique_ptr<EventRecorder> m_events;
    std::unique_ptr<DialogAnswerer> m_answerer;
    SmartVerdictServices m_verdicts;

    EnclosureSim *sim() const { return m_enclosure->sim(); }
    // Copies one value out from within withState. The caller has to name T, because it cannot be
    // deduced from a lambda.
    template<typename T> T state(const std::function<T(EnclosureSim &)> &read) const
    {
        T value {};
        sim()->withState([&](EnclosureSim &s) { value = read(s); });
        return value;
    }
    _CONTROLLER_INFO snapshot() const
    {
        // The record is filled on the heap and then returned by value.
        auto info = std::make_unique<_CONTROLLER_INFO>();
        m_api->getControllerInfo(kSerial, *info);
        return *info;
    }

private slots:
    // Runs before each test. The enclosure has to be discovered before a snapshot can be
    // requested, and the host, recorder and answerer have to exist before a test creates its page.
    void init()
    {
        m_enclosure = std::make_unique<EmulatedEnclosure>();
        m_api = m_enclosure->api.get();
        QCOMPARE(m_enclosure->discover(), 1);
        m_api->setInitState(true);
        RuriRerUtilsServices::setInstance(&m_verdicts);
        m_host = std::make_unique<FakePageHost>();
        m_events = std::make_unique<EventRecorder>();
        m_answerer = std::make_unique<DialogAnswerer>();
    }

    void cleanup()
    {
        // Background workers may still be using the api, so they get up to 10 seconds to finish
        // before anything is torn down.
        QVERIFY(QTest::qWaitFor([] { return DiskWorker::runningCount() == 0; }, 10000));
        m_answerer.reset();
        m_events.reset();
        m_host.reset();
        // Undoes the setInstance call of init() before the enclosure goes.
        RuriRerUtilsServices::setInstance(nullptr);
        m_api = nullptr;
        m_enclosure.reset();
    }

    void pageListsTheEnclosuresDisks()
    {
        DiskInfoPage page;
        _CONTROLLER_INFO info = snapshot();
        page.slotDeviceChanged(info);
        QVERIFY(page.fullTable()->rowCount() > 0);
        QVERIFY(!page.showRow()->isHidden()); // controller enclosures offer the per-disk view
        QCOMPARE(cellText(page.fullTable(), 0, 4), QStringLiteral("Good"));
        QVERIFY(page.fullTable()->cellWidget(0, 5)); // the bad-block scan is offered
    }

    void trimIsReadAndEnabled()
    {
        DiskInfoPage page;
        _CONTROLLER_INFO info = snapshot();
        page.slotDeviceChanged(info);
        QVERIFY(chooseDisk(page, 0)); // an SSD
        QVERIFY(page.detailsPanel()->disk().ssd);
        // The status arrives from the enclosure after a delay and has to be known before Trim is
        // enabled.
        QTRY_COMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimDisabled));

        // Yes to the question, then Ok to the notice of success.
        m_answerer->enqueue(DisksFixture::clickBox(QMessageBox::Yes));
        m_answerer->enqueue(DisksFixture::clickBox(QMessageBox::Ok));
        page.linkActivatedEnableTrimSlot(QString());
        QTRY_COMPARE(int(page.detailsPanel()->trim()), int(DiskDetailsPanel::TrimEnabled));
        // The panel's text alone would not prove the change, hence the look at the enclosure's own
        // schedule.
        QVERIFY(state<bool>([](EnclosureSim &s) { return s.storage.trimSchedule.enable; }));
    }

    void pollingTimeReachesTheEnclosure()
    {
        DiskInfoPage page;
        _CONTROLLER_INFO info = snapshot();
        page.slotDeviceChanged(info);
        QString shown;
        m_answerer->enqueue([&shown](QDialog *dialog) {
            auto *polling = qobject_cast<SmartPollingSetting *>(dialog);
            shown = polling->entry()->text();
            polling->entry()->setText(QStringLiteral("12"));
            polling->applyButton()->click();
            // Returning ends the dialog, so the answer first waits until applying is over or 10
            // seconds have passed.
            if (!QTest::qWaitFor([polling] { return !polling->isApplying(); }, 10000))
                return int(QDialog::Rejected);
            return polling->result();
        });
        page.settingsButton(2)->click();
        QTRY_VERIFY(m_host->calls().contains(QStringLiteral("updateSmartPollingTimer(%1,12)").arg(kSerial)));
        QCOMPARE(shown, QStringLiteral("30")); // the enclosure's own interval
        // The interval went from 30 to 12 in the simulator itself, not just in the host's timer
        // call.
        QCOMPARE(state<int>([](EnclosureSim &s) { return s.smartIntervalMinutes; }), 12);
    }

    void scanStartsOnTheEnclosure()
    {
        DiskInfoPage page;
        _CONTROLLER_INFO info = snapshot();
        page.slotDeviceChanged(info);
        // The serial is a fixed-size field, so its size is passed along as the limit.
        const QString serial = RuriRer::textOf(info.sataPorts[1].serial, sizeof info.sataPorts[1].serial);
        m_answerer->enqueue(DisksFixture::clickBox(QMessageBox::Yes));
        // Action 2 with the serial and a 0, which starts the scan here; the row's menu is
        // bypassed.
        page.itemClicked(QStringLiteral("2\t%1\t0").arg(serial));
        QTRY_COMPARE(m_host->callCount(QStringLiteral("closeWaitingDlg")), 1);
        QVERIFY(m_host->calls().contains(QStringLiteral("checkEventChange")));
        // Port index 1 is disk 2 in the simulator, whose keys are one higher.
        QVERIFY(state<bool>([](EnclosureSim &s) { return s.storage.disks.value(2).scanning; }));
        QVERIFY(m_events->events().isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestDisksEnclosure)
#include "tst_disks_enclosure.moc"
