// Bridge enclosures on the real window: the enclosure's eject button.
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "JourneyApp.h"
#include "MainPage.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>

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

        // No tray host shows the notice: it is a message, which the user reads for a while. The
        // rescan after the unmount runs meanwhile and puts no box of its own over it.
        const auto boxes
            = [&] { return app.answers().presented().filter(QStringLiteral("WaitingDialog")).size(); };
        int boxesOverTheMessage = -1;
        app.answers().enqueue([&](QDialog *dialog) {
            const int before = boxes();
            const qint64 readUntil = app.clock().monotonicMs() + 5000;
            QElapsedTimer real;
            real.start();
            while (app.clock().monotonicMs() <= readUntil && real.elapsed() < kLongMs)
                QTest::qWait(20);
            boxesOverTheMessage = boxes() - before;
            return JourneyApp::clickButton(QStringLiteral("OK"))(dialog);
        });
        // The chip answers the eject question with "yes" while the button is held.
        QVERIFY(enclosures.setChipValue(0, "ejectanswer", 0));
        const auto notices
            = [&] { return app.answers().presented().filter(QStringLiteral("Volumes Unmounted")).size(); };
        QTRY_COMPARE_WITH_TIMEOUT(notices(), 1, kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(boxesOverTheMessage >= 0, kLongMs);
        QCOMPARE(boxesOverTheMessage, 0);
        // Held on: no second notice while the window keeps asking.
        const qint64 asked = app.clock().monotonicMs();
        QTRY_VERIFY_WITH_TIMEOUT(app.clock().monotonicMs() > asked + 5000, kLongMs);
        QCOMPARE(notices(), 1);
        QVERIFY(app.showsDashboard(1));
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeEject)
#include "tst_journey_bridge_eject.moc"
