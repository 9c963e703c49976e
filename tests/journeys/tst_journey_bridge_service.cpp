// Bridge enclosures on the real window: the disk-access service stops and comes back.
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "JourneyApp.h"
#include "NoDevicePage.h"

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

} // namespace

class TestJourneyBridgeService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void serviceStopsAndComesBack()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);

        // Without the service the enclosure cannot be reached, and the window says why.
        QVERIFY(enclosures.stopService());
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        QVERIFY(app.noDeviceAdvice().contains(QStringLiteral("service has stopped")));
        QVERIFY(enclosures.startService());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        QVERIFY(!app.noDeviceAdvice().contains(QStringLiteral("service has stopped")));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeService)
#include "tst_journey_bridge_service.moc"
