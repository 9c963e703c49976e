// The initialisation page against the emulated controller enclosure: an
// uninitialised enclosure is initialised through the controller back end and
// found again, under the same serial, after its restart.

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "FakeClock.h"
#include "InitInfoPage.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "TestMain.h"
#include "device/EmulatedEnclosure.h"
#include "device/FakeDeviceManager.h"

#include <QSignalSpy>
#include <QTest>

using namespace EnclosureSimulation;
using namespace halvdesk::test;

class TestInitPageSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<_CONTROLLER_INFO>("CONTROLLER_INFO"); }

    void initialisesTheEmulatedEnclosure()
    {
        FakeClock clock;
        SimConfig config;
        config.initialised = false;
        EmulatedEnclosure enclosure(config);
        enclosure.sim()->withState([](EnclosureSim &sim) { sim.quick.stepsPerState = 2; });
        CZELKRaidAPI *api = enclosure.api.get();
        FakeMainWindow window;
        // Discovery reports the enclosure as it announces itself: set up once it has restarted.
        window.onDiscoveryRequest = [&] {
            bool initialised = false;
            enclosure.sim()->withState([&](EnclosureSim &sim) { initialised = sim.initialised; });
            enclosure.discover(initialised);
        };
        api->setMainWindow(&window);
        QCOMPARE(enclosure.discover(false), 1);
        api->setInitState(true);
        const QString id = api->getDeviceSN(0);
        QVERIFY(!id.isEmpty());
        QCOMPARE(api->getDeviceInitState(id), 1);
        _CONTROLLER_INFO info;
        QVERIFY(api->getControllerInfo(id, info));

        DialogAnswerer answerer;
        answerer.enqueue([](QDialog *dialog) {
            if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
                box->clickedButton = QMessageBox::Yes;
            return int(QDialog::Rejected);
        });
        InitInfoPage page;
        QSignalSpy closed(&page, &InitInfoPage::closeProgressMessage);
        QSignalSpy rescan(&page, &InitInfoPage::deviceChangeRequested);
        QStringList initialised;
        page.worker()->updateInitStatus = [&initialised](const QString &address, bool done) {
            if (done)
                initialised << address;
            return true;
        };
        page.slotDeviceChanged(info);
        QVERIFY(page.initButton()->isEnabled());
        page.initButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 60000);
        QVERIFY(!api->isHandleLocked());
        QVERIFY(!page.worker()->isRunning());
        // The enclosure has applied its set-up, restarted, and is registered again under its
        // serial, initialised; the restart wait recognised it.
        QCOMPARE(api->getControllerNumber(), 1);
        QCOMPARE(api->getDeviceSN(0), id);
        QCOMPARE(api->getDeviceInitState(id), 0);
        QCOMPARE(closed.at(0).at(0).toBool(), true);
        QCOMPARE(closed.at(0).at(1).toInt(), 0);

        api->setMainWindow(nullptr);
    }
};

HALVDESK_TEST_MAIN(TestInitPageSim)
#include "tst_init_page_sim.moc"
