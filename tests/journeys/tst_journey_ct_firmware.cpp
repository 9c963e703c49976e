// A controller enclosure's firmware from a local file on the real window: an image made for
// another model is refused before anything is sent, whatever its file is called.
#include "TestMain.h"

#include "CheckBox.h"
#include "EnclosureSim.h"
#include "FWInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PushButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace halvdesk::test;

class TestJourneyCtFirmware : public QObject
{
    Q_OBJECT

private slots:
    void imageOfAnotherModelRefused()
    {
        QTemporaryDir files;
        // The name fits the enclosure; the trailer says the image is for a bridge enclosure.
        const QString path = files.filePath(QStringLiteral("KV-518CT_9.9.9.9999.img"));
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(EnclosureSimulation::EnclosureSim::firmwareImage("KV-73", "9.9.9", "9999"));
        image.close();

        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
        MainPage *page = app.mainPage();
        page->tabButton(MainPage::PageFirmware)->click();
        auto *firmware = qobject_cast<FWInfoPage *>(page->subPage(MainPage::PageFirmware));
        QVERIFY(firmware);
        QTRY_COMPARE_WITH_TIMEOUT(page->currentSubPage(), static_cast<QWidget *>(firmware), 10000);
        const QString before = firmware->currentVersionLabel()->text();
        QVERIFY(before != QLatin1String("--"));

        firmware->localFileButton()->click();
        app.answers().enqueueFile(path);
        firmware->browseButton()->click();
        QCOMPARE(firmware->pathField()->text(), path);
        QTRY_VERIFY_WITH_TIMEOUT(firmware->updateButton()->isEnabled(), 10000);
        QStringList texts;
        app.answers().enqueue(JourneyApp::clickButton(QStringLiteral("OK"), &texts));
        firmware->updateButton()->click();
        const QString said = texts.join(QLatin1Char(' '));
        QVERIFY2(said.contains(QLatin1String("KV-73")) && said.contains(QLatin1String("KV-518CT")),
                 qPrintable(said));
        // Nothing reached the enclosure, and the page still shows what it runs.
        QVERIFY(enclosure.sim()->requestsTo(QStringLiteral("firm_update")).isEmpty());
        QCOMPARE(firmware->currentVersionLabel()->text(), before);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtFirmware)
#include "tst_journey_ct_firmware.moc"
