// The first scan behind a slow enclosure: the window does not wait for it past
// its bound; it shows with "Searching..." (and no page that already says no device is found)
// and the enclosure follows when it answers.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "EnclosureSim.h"
#include "RuriRerDialog.h"
#include "RuriRerSettings.h"
#include "WaitingDialog.h"
#include "device/EmulatedEnclosure.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>

using namespace EnclosureSimulation;
using namespace halvdesk::test;

class TestShellFirstScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    }

    void slowEnclosureDoesNotHoldTheWindowBack()
    {
        SimConfig config;
        config.disks = 4;
        RuriRerSettings::getInstance()->setRegion(1); // no first-run region dialog
        EmulatedEnclosure enclosure(config);
        enclosure.api->updateCTDevIPPortInfo(discoveredOnLoopback(enclosure.server.port()));
        // The sign-in is answered only once the window shows "Searching...", as by an enclosure on a bad
        // link, however long the machine takes to show the window: the scan cannot end before it.
        std::atomic<bool> searchingShown { false };
        QObject context;
        connect(
            enclosure.sim(), &EnclosureSim::requestReceived, &context,
            [&enclosure, &searchingShown](const QString &) {
                const QList<RecordedRequest> requests = enclosure.sim()->requests();
                if (requests.isEmpty() || requests.last().var(QStringLiteral("user")).isEmpty())
                    return;
                // Only tells a window that never shows the box from one that does.
                const QDeadlineTimer giveUp(120000);
                while (!searchingShown.load() && !giveUp.hasExpired())
                    QThread::msleep(10);
            },
            Qt::DirectConnection);

        DialogAnswerer answerer;
        bool searchingOverShownWindow = false;
        bool scanRunningMeanwhile = false;
        bool noDevicePageUnderTheBox = true;
        RuriRerDialog *window = nullptr;
        // The box stays until the scan's end closes it, as for the user.
        answerer.enqueue([&](QDialog *dialog) {
            if (!qobject_cast<WaitingDialog *>(dialog))
                return int(QDialog::Rejected);
            searchingOverShownWindow = window->isVisible();
            scanRunningMeanwhile = !window->firstScanDone();
            // Nothing under the box says "No Devices Found" before the search has ended.
            QWidget *noDevice = window->getPageByType(RuriRerPage::NoDevicePageType);
            noDevicePageUnderTheBox = noDevice && noDevice->isVisible();
            searchingShown = true;
            return dialog->exec();
        });

        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        options.firstShowBoundMs = 100;
        RuriRerDialog shell(nullptr, options);
        window = &shell;
        QElapsedTimer clock;
        clock.start();
        shell.slotInitContinue();
        const qint64 phaseTwoMs = clock.elapsed();

        QVERIFY2(searchingOverShownWindow, qPrintable(answerer.presented().join(QLatin1Char(','))));
        QVERIFY(scanRunningMeanwhile);
        QVERIFY(!noDevicePageUnderTheBox);
        QVERIFY(!shell.waitingDialogType());
        QCOMPARE(shell.deviceCount(), 1);
        QCOMPARE(shell.getCurrentPageType(), int(RuriRerPage::MainPageType));
        QVERIFY(shell.isVisible());
        qInfo("phase 2 with the slow sign-in: %lld ms", static_cast<long long>(phaseTwoMs));
        shell.stopWorkers();
    }
};

HALVDESK_TEST_MAIN(TestShellFirstScan)
#include "tst_shell_firstscan.moc"
