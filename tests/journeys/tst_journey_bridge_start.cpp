// Bridge enclosures on the real window: the first start, and a cable pulled and put back.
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

class TestJourneyBridgeStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void firstStartThenCablePulledAndPutBack()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4"), QStringLiteral("KV-71:2") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(2), kLongMs);

        // The host's watchers see the KV-71 go: the window keeps the KV-73 only.
        QVERIFY(enclosures.unplug(1));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        QCOMPARE(app.mainPage()->deviceSelector()->currentText(), QStringLiteral("KV-73 #1"));
        QVERIFY(enclosures.unplug(0));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        QVERIFY(enclosures.replug(0));
        QVERIFY(enclosures.replug(1));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(2), kLongMs);
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeStart)
#include "tst_journey_bridge_start.moc"
