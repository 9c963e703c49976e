// A controller enclosure's firmware on the real window: an image made for another model is refused
// before anything is sent, whatever its file is called; a version that is no version is unknown.
#include "TestMain.h"

#include "CheckBox.h"
#include "EnclosureSim.h"
#include "FWInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "PushButton.h"
#include "Settings.h"
#include "UpdateServerSim.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace halvdesk::test;

namespace {

const QString kDescriptionPath = QStringLiteral("/HalvDesk.xml");

/// The release description of the update server: KV-518CT's latest firmware is 5.2.0.2402.
const QByteArray kDescription = "<r><p><productName>KV-518CT</productName><firmware><version>5.2.0</version>"
                                "<buildNumber>2402</buildNumber><downloadURL>http://127.0.0.1:1/fw/"
                                "KV-518CT_5.2.0.2402.img</downloadURL></firmware></p></r>";

/// Points the program's firmware release check at @p port, as a user does in the settings file.
void pointFirmwareCheckAt(quint16 port)
{
    Qcommon::Settings settings(QStringLiteral("Zelk"), QStringLiteral("Zelk Halvenor"));
    settings.setValue(QStringLiteral("FWInfoSSL"), false);
    settings.setValue(QStringLiteral("FWInfoHost"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("FWInfoPort"), port);
    settings.setValue(QStringLiteral("FWInfoPath"), kDescriptionPath);
    settings.sync();
}

/// The firmware page once the window shows it.
FWInfoPage *openFirmwarePage(JourneyApp &app)
{
    MainPage *page = app.mainPage();
    page->tabButton(MainPage::PageFirmware)->click();
    auto *firmware = qobject_cast<FWInfoPage *>(page->subPage(MainPage::PageFirmware));
    if (firmware && !QTest::qWaitFor([&] { return page->currentSubPage() == firmware; }, 10000))
        return nullptr;
    return firmware;
}

} // namespace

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

    // The update server starts after the program: the check of the start found no server, the user's
    // refresh reads the server's description. From then on the page tells one answer: the newer release,
    // the server reached and the automatic method offered, never the server unreachable beside the
    // version it just gave.
    void serverStartedAfterTheProgram()
    {
        quint16 port = 0;
        {
            UpdateSim::UpdateServerThread taken;
            QVERIFY(taken.started());
            port = taken->serverPort();
        }
        pointFirmwareCheckAt(port);

        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
        FWInfoPage *firmware = openFirmwarePage(app);
        QVERIFY(firmware);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->fwCheckRunning(), 30000);
        QCOMPARE(firmware->latestVersionLabel()->text(), QStringLiteral("--"));
        QVERIFY(!firmware->automaticButton()->isEnabled());

        UpdateSim::UpdateServerThread server(QSslCertificate(), QSslKey(), port);
        QVERIFY(server.started());
        server->setFile(kDescriptionPath, kDescription);
        // Every state the page shows from now on, as the user sees it.
        QStringList shown;
        QObject context;
        connect(firmware, &FWInfoPage::updateFWStatusIcon, &context, [&] {
            shown << QStringLiteral("%1 | %2 | automatic %3")
                         .arg(firmware->statusLabel()->text(), firmware->latestVersionLabel()->text(),
                              firmware->automaticButton()->isEnabled() ? QStringLiteral("offered")
                                                                       : QStringLiteral("not offered"));
        });
        app.mainPage()->reloadButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(server->requestCount(kDescriptionPath) > 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->fwCheckRunning(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"),
                                  10000);
        // Once the latest version came, with it: the server reached, the release offered.
        const QString agreed = QStringLiteral("New firmware is available. | 5.2.0.2402 | automatic offered");
        const int first = shown.indexOf(QRegularExpression(QStringLiteral(".*\\| 5\\.2\\.0\\.2402 \\|.*")));
        QVERIFY2(first >= 0, qPrintable(shown.join(QLatin1Char('\n'))));
        for (const QString &state : shown.mid(first))
            QVERIFY2(state == agreed, qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY(firmware->automaticButton()->isChecked());

        // So it stays across tab changes.
        app.mainPage()->tabButton(MainPage::PageDisk)->click();
        QVERIFY(openFirmwarePage(app) == firmware);
        QCOMPARE(firmware->statusLabel()->text(), QStringLiteral("New firmware is available."));
        QVERIFY(firmware->automaticButton()->isEnabled());
    }

    // An enclosure whose version field was erased reports "ÿÿÿÿÿÿ" for its version: no version. The page
    // shows it unknown and says that it cannot be read, rather than offering the latest release as newer;
    // the latest release stays offered, as for any enclosure whose version is not known.
    void versionThatIsNoVersion()
    {
        UpdateSim::UpdateServerThread server;
        QVERIFY(server.started());
        server->setFile(kDescriptionPath, kDescription);
        pointFirmwareCheckAt(server->serverPort());

        LoopbackController enclosure;
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.erasedFirmwareVersion = true; });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
        FWInfoPage *firmware = openFirmwarePage(app);
        QVERIFY(firmware);
        // The release check of the start has read the server's description.
        QTRY_COMPARE_WITH_TIMEOUT(firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"),
                                  30000);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->fwCheckRunning(), 30000);
        QCOMPARE(firmware->currentVersionLabel()->text(), QStringLiteral("--"));
        QCOMPARE(firmware->statusLabel()->text(),
                 QStringLiteral("The installed firmware version cannot be read."));
        QVERIFY(firmware->automaticButton()->isEnabled());
        // Nothing in the window shows the field's characters.
        for (const QLabel *label : app.window()->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(QChar(0xFF)), qPrintable(label->text()));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtFirmware)
#include "tst_journey_ct_firmware.moc"
