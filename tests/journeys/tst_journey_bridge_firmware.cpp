// Bridge enclosures on the real window: a firmware package chosen from disk is flashed, the
// progress bar following the flashing, then the enclosure is switched off and on and the
// restart notice ends with the versions its chips now report.
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "CheckBox.h"
#include "FWInfoPage.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "device/BridgePackage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
const QString kDevice = QStringLiteral("ZKKV73S0001");

} // namespace

class TestJourneyBridgeFirmware : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service runs as root, as halvdeskService does");
    }

    void localPackageFlashedThenPowerCycled()
    {
        QTemporaryDir files;
        const QString package = files.filePath(QStringLiteral("KV-73_1.2.0.img"));
        QVERIFY(BridgePackage::write(package));
        BridgeEnclosures enclosures({ QStringLiteral("KV-73:4") });
        QVERIFY(enclosures.isReady());
        JourneyApp app(BridgeEnclosures::windowOptions());
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        MainPage *page = app.mainPage();
        page->tabButton(MainPage::PageFirmware)->click();
        auto *firmware = qobject_cast<FWInfoPage *>(page->subPage(MainPage::PageFirmware));
        QVERIFY(firmware);
        QTRY_COMPARE_WITH_TIMEOUT(page->currentSubPage(), static_cast<QWidget *>(firmware), kLongMs);
        const QString before = QStringLiteral("JMB393 0.110-913, JMS576 1.02.03.04");
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), before, kLongMs);

        // The package from disk, then Update: the bar follows the flashing and is full only at its end.
        const auto flashPackage = [&] {
            firmware->localFileButton()->click();
            app.answers().enqueueFile(package);
            firmware->browseButton()->click();
            return firmware->pathField()->text() == package
                && QTest::qWaitFor([&] { return firmware->updateButton()->isEnabled(); }, kLongMs)
                && (firmware->updateButton()->click(), true);
        };
        QVERIFY(flashPackage());
        QList<int> bar;
        const auto watchBar = [&] {
            ProgressMessageBK *progress = app.window()->progressWindow();
            if (progress && progress->progressMessage()->isVisible()) {
                const int value = int(progress->progressMessage()->progressBar()->value());
                if (bar.isEmpty() || bar.last() != value)
                    bar << value;
            }
            return firmware->status() == FWSTATUS_RESTART_NEEDED;
        };
        QTRY_VERIFY_WITH_TIMEOUT(watchBar(), kLongMs);
        QStringList seen;
        for (int value : qAsConst(bar))
            seen << QString::number(value);
        QVERIFY2(std::is_sorted(bar.cbegin(), bar.cend()), qPrintable(seen.join(QLatin1Char(' '))));
        // Seen between its ends while the flashing ran (full only once done: it only rises).
        QVERIFY2(std::any_of(bar.cbegin(), bar.cend(), [](int v) { return v > 0 && v < 99; }),
                 qPrintable(seen.join(QLatin1Char(' '))));
        QVERIFY(app.window()->deviceFWUpdated(kDevice));
        QVERIFY(app.answers().presented().filter(QStringLiteral("Firmware Update")).isEmpty()); // no failure

        // Off and on: the enclosure leaves and comes back running the new firmware.
        QVERIFY(enclosures.powerCycle());
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->deviceFWUpdated(kDevice), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        page->tabButton(MainPage::PageFirmware)->click();
        const QString after = QStringLiteral("JMB393 1.06-100, JMS576 1.03.00.00");
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), after, kLongMs);
        QVERIFY(firmware->status() != FWSTATUS_RESTART_NEEDED);

        // The same package again: the restart notice shows until the enclosure has restarted, although
        // its chips report the same versions before and after.
        QVERIFY(flashPackage());
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        QVERIFY(app.window()->deviceFWUpdated(kDevice));
        QVERIFY(enclosures.powerCycle());
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->deviceFWUpdated(kDevice), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        page->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), after, kLongMs);
        QVERIFY(firmware->status() != FWSTATUS_RESTART_NEEDED);
    }
};

HALVDESK_TEST_MAIN(TestJourneyBridgeFirmware)
#include "tst_journey_bridge_firmware.moc"
