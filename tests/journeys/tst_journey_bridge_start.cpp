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

/// The enclosure faults (101 and on: fan, temperature, power...) among @p codes, in their order.
QList<int> faults(const QList<int> &codes)
{
    QList<int> found;
    for (int code : codes) {
        if (code >= 101 && code <= 118)
            found << code;
    }
    return found;
}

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

    // The emulated enclosure reports a fan fault: the window logs it at its start, and as the enclosure
    // arrives while it runs (its cable put back), once for that arrival.
    void faultPresentOnArrivalIsLogged()
    {
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        // The log begins empty for this window: what it logs at start is this enclosure's alone.
        {
            JourneyApp first(BridgeEnclosures::windowOptions());
            QTRY_VERIFY_WITH_TIMEOUT(first.showsDashboard(1), kLongMs);
            QVERIFY(first.window()->eventStore().clear());
        }
        enclosures.programEnded();
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        const QList<int> atStart = faults(app.loggedCodes());
        QVERIFY2(!atStart.isEmpty(), "the emulated KV-73 reports a fan fault");

        QVERIFY(enclosures.unplug(0));
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        const int before = app.loggedCodes().size();
        QVERIFY(enclosures.replug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        // A disk pulled next is told in a pass after those that saw the enclosure arrive.
        QVERIFY(enclosures.pullDisk(0, 3));
        QTRY_VERIFY_WITH_TIMEOUT(app.loggedCodes(before).contains(28), kLongMs);
        QCOMPARE(faults(app.loggedCodes(before)), atStart);
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeStart)
#include "tst_journey_bridge_start.moc"
