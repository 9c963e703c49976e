// The locate dialog end to end on an emulated bridge enclosure: the two LED phases
// alternate in the controller's vendor settings with the buzzer on, and Escape
// puts the LEDs back and silences the buzzer.

#include "BridgeSimHarness.h"
#include "CZELKRaidAPI.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "JMBridgeFamily.h"
#include "JMControllerState.h"
#include "LocateNAS.h"
#include "TestMain.h"
#include "Wait.h"

#include <memory>

using halvdesk::test::waitUntil;

namespace {
/// The vendor-settings byte of the buzzer switch.
constexpr int kBuzzerByte = 42;

QByteArray withoutBuzzer(QByteArray settings)
{
    if (settings.size() > kBuzzerByte)
        settings[kBuzzerByte] = 0;
    return settings;
}
} // namespace

class TestLocateBridge : public QObject
{
    Q_OBJECT

private slots:
    void blinksAndStops()
    {
        halvdesk::test::FakeClock clock;
        BridgeSimHarness harness;
        JMBridgeState::resetForTests();
        BridgeSim::EnclosureSetup setup;
        setup.model = QStringLiteral("KV-73");
        harness.sim().addEnclosure(setup);
        QVERIFY(harness.start());
        JMBridgeFamily::install();
        auto api = std::make_unique<CZELKRaidAPI>();
        g_ZELKRaidAPI = api.get();
        QCOMPARE(api->initializeAllControllerInfo(), 1);
        const QString id = harness.sim().deviceId(0);
        QVERIFY(api->isDeviceExisted(id));
        FakeWidgetHost host;
        host.deviceNames.insert(id, QStringLiteral("KV-73 #1"));
        const QByteArray before = harness.sim().vendorSettings(0);

        {
            LocateNAS dialog(id, QStringLiteral("KV-73 #1"), 0x13);
            dialog.show();
            dialog.setTickInterval(20);
            // A snapshot per blink phase: the same phase shows the same LEDs, the other phase others.
            QMap<bool, QByteArray> seen;
            for (int flips = 0; flips < 4; ++flips) {
                const bool phase = LocateNAS::blinkPhase();
                QVERIFY(waitUntil([&] { return LocateNAS::blinkPhase() != phase; }));
                const QByteArray now = harness.sim().vendorSettings(0);
                QCOMPARE(int(now.at(kBuzzerByte)), 1);
                if (seen.contains(!phase))
                    QCOMPARE(withoutBuzzer(now), seen.value(!phase));
                seen.insert(!phase, withoutBuzzer(now));
            }
            QCOMPARE(seen.size(), 2);
            QVERIFY(seen.value(true) != seen.value(false));
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isStopped());
        }
        const QByteArray after = harness.sim().vendorSettings(0);
        QCOMPARE(int(after.at(kBuzzerByte)), 0);
        QCOMPARE(withoutBuzzer(after), withoutBuzzer(before));
        QCOMPARE(host.closeActions().last(), qMakePair(true, QStringLiteral("KV-73 #1")));
        g_ZELKRaidAPI = nullptr;
    }
};

HALVDESK_TEST_MAIN(TestLocateBridge)
#include "tst_locate_bridge.moc"
