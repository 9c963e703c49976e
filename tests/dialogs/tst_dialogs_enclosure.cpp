// The option dialogs end to end: through the facade and the controller-enclosure
// back end to the emulated enclosure on loopback, checked by its recorded
// requests and its state.

#include "BuzzerSetting.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "DeviceNaming.h"
#include "DialogAnswerer.h"
#include "FakeWidgetHost.h"
#include "FanSetting.h"
#include "LocateNAS.h"
#include "PushButton.h"
#include "TempAlertSetting.h"
#include "TestMain.h"
#include "Wait.h"
#include "device/EmulatedEnclosure.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace EnclosureSimulation;
using halvdesk::test::DialogAnswerer;
using halvdesk::test::EmulatedEnclosure;
using halvdesk::test::waitUntil;

namespace {
// The serial number the emulated enclosure is found under; init() checks that discovery really
// reports it.
const QString kSerial = QStringLiteral("Q23CT0001");
} // namespace

// Each test gets a fresh enclosure, host and answerer from init(), so settings changed by one
// dialog cannot leak into the next test.
class TestDialogsEnclosure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EmulatedEnclosure> m_enclosure;
    // Borrowed from m_enclosure, which owns it, so it is valid only as long as that object lives.
    CZELKRaidAPI *m_api = nullptr;
    std::unique_ptr<FakeWidgetHost> m_host;
    std::unique_ptr<DialogAnswerer> m_answerer;

    EnclosureSim *sim() const { return m_enclosure->sim(); }
    // Reads a setting from the enclosure's own state rather than through the API, so a value
    // merely cached on the client side cannot satisfy a check.
    QString hardware(const QString &key) const
    {
        QString value;
        // The value is copied out inside the callback, and the return relies on withState having
        // run it by then.
        sim()->withState([&](EnclosureSim &s) { value = s.hardware.value(key); });
        return value;
    }
    // Counts the recorded requests whose variable has exactly this value, since the last
    // clearRequests().
    int requestsWith(const QString &var, const QString &value) const
    {
        int count = 0;
        for (const RecordedRequest &request : sim()->requests()) {
            if (request.var(var) == value)
                ++count;
        }
        return count;
    }

private slots:
    void init()
    {
        m_enclosure = std::make_unique<EmulatedEnclosure>();
        m_api = m_enclosure->api.get();
        // Discovery has to find exactly one enclosure before a dialog can be opened on its serial.
        QCOMPARE(m_enclosure->discover(), 1);
        QVERIFY(m_api->isDeviceExisted(kSerial));
        m_host = std::make_unique<FakeWidgetHost>();
        m_host->deviceNames.insert(kSerial, QStringLiteral("KV-518CT #1"));
        m_answerer = std::make_unique<DialogAnswerer>();
        // Drops the requests made by discovery, so the tests see just the traffic their dialog
        // causes.
        sim()->clearRequests();
    }

    void cleanup()
    {
        // Torn down in the reverse order of init(), with the borrowed API pointer cleared before
        // its owner goes.
        m_answerer.reset();
        m_host.reset();
        m_api = nullptr;
        m_enclosure.reset();
    }

    void renameReachesTheEnclosure()
    {
        DeviceNaming dialog(kSerial);
        dialog.show();
        dialog.nameField()->setText(QStringLiteral("Studio-1"));
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Read back through the API after the dialog closed; the request check that follows shows
        // that the enclosure was contacted at all.
        QCOMPARE(m_api->getEnclosureName(kSerial), QStringLiteral("Studio-1"));
        QVERIFY(!sim()->requests().isEmpty());
    }

    void fanModeReachesTheEnclosure()
    {
        // Opened with automatic mode as the current one, so choosing Low is a real change.
        FanSetting dialog(kSerial, RURIRER_FAN_MODE_AUTO);
        dialog.show();
        dialog.modeList()->setCurrentIndex(3); // Low
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Starts as NONE, so a read that leaves the variable untouched cannot pass for Low.
        RURIRER_FAN_MODE mode = RURIRER_FAN_MODE_NONE;
        QVERIFY(m_api->getEnclosureFanMode(kSerial, mode));
        QCOMPARE(int(mode), int(RURIRER_FAN_MODE_LOW));
        // value(0) yields a default entry when no event was written, so a missing event fails the
        // comparison instead of reading past the end.
        QCOMPARE(m_host->eventsWritten().value(0).code, 62u);
        // The event's slot field carries the new mode here, not a disk slot.
        QCOMPARE(m_host->eventsWritten().value(0).slot, quint8(RURIRER_FAN_MODE_LOW));
    }

    void temperatureReachesTheEnclosure()
    {
        TempAlertSetting dialog(kSerial);
        dialog.show();
        dialog.field()->setText(QStringLiteral("61"));
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Checked in the enclosure's stored settings, where the threshold is kept as text.
        QCOMPARE(hardware(QStringLiteral("Smart_Fan/SysTempWarnT")), QStringLiteral("61"));
        QCOMPARE(m_host->eventsWritten().value(0).code, 60u);
        // The event carries the new threshold as a number in its slot field, here 61.
        QCOMPARE(m_host->eventsWritten().value(0).slot, quint8(61));
    }

    void audioAlertsReachTheEnclosure()
    {
        bool on = false;
        // The setting must be readable beforehand; otherwise the read after Apply could fail for
        // reasons unrelated to the dialog.
        QVERIFY2(m_api->getBuzzerSetting(kSerial, on),
                 "the enclosure's audio-alert setting could not be read");
        BuzzerSetting dialog(kSerial);
        dialog.show();
        dialog.offChoice()->click();
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Reads into the same variable again; the result is checked first, because a failed read
        // could leave an old value in it.
        QVERIFY(m_api->getBuzzerSetting(kSerial, on));
        QVERIFY(!on);
        QCOMPARE(m_host->eventsWritten().value(0).code, 75u);
    }

    void locateStartsAndStopsOnce()
    {
        LocateNAS dialog(kSerial, QStringLiteral("KV-518CT #1"), 0x202);
        dialog.show();
        // A short tick keeps the test quick, since the waits below depend on the blink phase
        // changing.
        dialog.setTickInterval(5);
        QVERIFY(waitUntil(
            [&] { return requestsWith(QStringLiteral("action"), QStringLiteral("locate_nas")) >= 1; }));
        // Two more ticks: the enclosure is asked again only when the state changes.
        const bool phase = LocateNAS::blinkPhase();
        // Waiting for the phase to flip and then to flip back proves that the dialog kept ticking
        // after its first request.
        QVERIFY(waitUntil([&] { return LocateNAS::blinkPhase() != phase; }));
        QVERIFY(waitUntil([&] { return LocateNAS::blinkPhase() == phase; }));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isStopped());
        // One request for the start and one for the stop. A dialog that asked on each tick would
        // have sent more by now.
        QCOMPARE(requestsWith(QStringLiteral("action"), QStringLiteral("locate_nas")), 2);
        // Closing tells the host which enclosure it was, by its display name and not its serial.
        QCOMPARE(m_host->closeActions().last(), qMakePair(true, QStringLiteral("KV-518CT #1")));
    }
};

HALVDESK_TEST_MAIN(TestDialogsEnclosure)
#include "tst_dialogs_enclosure.moc"
