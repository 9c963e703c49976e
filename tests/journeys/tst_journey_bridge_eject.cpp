// Bridge enclosures on the real window: the enclosure's eject button.
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "JourneyApp.h"
#include "MainPage.h"

#include <QComboBox>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

} // namespace

class TestJourneyBridgeEject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void ejectButtonPressed()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);

        // The chip answers the eject question with "yes" while the button is held.
        QVERIFY(enclosures.setChipValue(0, "ejectanswer", 0));
        const auto notices
            = [&] { return app.answers().presented().filter(QStringLiteral("Volumes Unmounted")).size(); };
        QTRY_COMPARE_WITH_TIMEOUT(notices(), 1, kLongMs);
        // Held on: no second notice while the window keeps asking.
        const qint64 asked = app.clock().monotonicMs();
        QTRY_VERIFY_WITH_TIMEOUT(app.clock().monotonicMs() > asked + 5000, kLongMs);
        QCOMPARE(notices(), 1);
        QVERIFY(app.showsDashboard(1));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeEject)
#include "tst_journey_bridge_eject.moc"
