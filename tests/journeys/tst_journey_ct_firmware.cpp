// A controller enclosure's firmware on the real window: an image made for another model is refused
// before anything is sent, whatever its file is called; a version that is no version is unknown; a quit
// during an update waits for its outcome.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "CZELKRaidAPI.h"
#include "CapturedMessages.h"
#include "CheckBox.h"
#include "DialogPresenter.h"
#include "EnclosureSim.h"
#include "FWInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "RuriRerDialog.h"
#include "Settings.h"
#include "ShownTexts.h"
#include "UpdateServerSim.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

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
    if (firmware && !app.reachedWhileWorking([&] { return page->currentSubPage() == firmware; }))
        return nullptr;
    return firmware;
}

/// The real window on an enclosure that answers again at once after its restart (its silence is of real
/// time, which the program's clock outruns), its firmware page open with an image of KV-518CT 5.2.0.2402
/// chosen as a local file.
struct NewerImageChosen
{
    NewerImageChosen()
        : NewerImageChosen(nullptr)
    {
    }
    /// On @p existing, which outlives the window (a next start finds it as this one left it).
    explicit NewerImageChosen(LoopbackController *existing)
        : own(existing ? nullptr : std::make_unique<LoopbackController>())
        , enclosure(existing ? *existing : *own)
        , app(JourneyApp::controllerOptions(enclosure))
    {
        enclosure.sim()->withState([](EnclosureSimulation::EnclosureSim &sim) { sim.restartSilenceMs = 0; });
    }
    /// False when the page or the file is not ready for Update Firmware.
    bool choose()
    {
        if (!app.reachedWhileWorking([this] { return app.showsDashboard(); })
            || !(firmware = openFirmwarePage(app)))
            return false;
        const QString path = folder.filePath(QStringLiteral("KV-518CT_5.2.0.2402.img"));
        QFile image(path);
        if (!image.open(QIODevice::WriteOnly))
            return false;
        image.write(EnclosureSimulation::EnclosureSim::firmwareImage("KV-518CT", "5.2.0", "2402"));
        image.close();
        firmware->localFileButton()->click();
        app.answers().enqueueFile(path);
        firmware->browseButton()->click();
        loggedBefore = app.loggedCodes().size();
        return firmware->pathField()->text() == path
            && app.reachedWhileWorking([this] { return firmware->updateButton()->isEnabled(); });
    }

    std::unique_ptr<LoopbackController> own;
    LoopbackController &enclosure;
    JourneyApp app;
    QTemporaryDir folder;
    FWInfoPage *firmware = nullptr;
    int loggedBefore = 0;
};

/// The events the window logged from @p from on, as a text to show.
QString listed(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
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
        JOURNEY_VERIFY(app, app.showsDashboard());
        MainPage *page = app.mainPage();
        page->tabButton(MainPage::PageFirmware)->click();
        auto *firmware = qobject_cast<FWInfoPage *>(page->subPage(MainPage::PageFirmware));
        QVERIFY(firmware);
        JOURNEY_COMPARE(app, page->currentSubPage(), static_cast<QWidget *>(firmware));
        const QString before = firmware->currentVersionLabel()->text();
        QVERIFY(before != QLatin1String("--"));

        firmware->localFileButton()->click();
        app.answers().enqueueFile(path);
        firmware->browseButton()->click();
        QCOMPARE(firmware->pathField()->text(), path);
        JOURNEY_VERIFY(app, firmware->updateButton()->isEnabled());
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

    // An update that goes as it should: the enclosure takes the image, installs it and restarts. The
    // success is told, with the version it runs, as soon as the enclosure is back with it, and the page
    // shows that version.
    void successToldOnceBack()
    {
        CapturedMessages log;
        NewerImageChosen on;
        QVERIFY(on.choose());
        JourneyApp &app = on.app;
        FWInfoPage *firmware = on.firmware;

        // The wait after the restart counts its own seconds: its search holds it until the program has the
        // enclosure back.
        CZELKRaidAPI *api = app.api();
        app.holdRestartSearchesUntil([api] { return api->isDeviceExisted(QStringLiteral("Q23CT0001")); });
        QStringList said;
        app.answers().enqueue(JourneyApp::keepTexts(&said));
        firmware->updateButton()->click();
        JOURNEY_VERIFY(app, !said.isEmpty());
        const QString text = said.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(
                     QStringLiteral("The firmware of KV-518CT-Office #1 was updated. It now runs firmware "
                                    "5.2.0.2402.")),
                 qPrintable(text));
        // Told as soon as it is back, not after a fixed wait (a minute's creep, then a search): the wait
        // after its restart looked for it at once and ended at its first look once it was back.
        const int seconds = JourneyApp::restartWaitSeconds(log.lines(), QStringLiteral("updateFirmware"),
                                                           QStringLiteral("Q23CT0001"));
        QVERIFY2(seconds >= 1 && seconds <= 2,
                 qPrintable(log.containing(QStringLiteral("CZELKRaidAPI::updateFirmware")).join('\n')));
        JOURNEY_COMPARE(app, firmware->currentVersionLabel()->text(), QStringLiteral("5.2.0.2402"));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        JOURNEY_VERIFY(app, app.loggedCodes(on.loggedBefore).contains(5));
        QVERIFY2(!app.loggedCodes(on.loggedBefore).contains(6),
                 qPrintable(listed(app.loggedCodes(on.loggedBefore))));
    }

    // A member of the enclosure's RAID 5 is pulled while it takes the image: no pass compares the group
    // while the update runs, yet once it is over the degradation is logged and boxed, once.
    void degradationDuringTheUpdateIsTold()
    {
        NewerImageChosen on;
        QVERIFY(on.choose());
        JourneyApp &app = on.app;
        using EnclosureSimulation::Fault;
        on.enclosure.sim()->injectFault(Fault(Fault::Delay, 3000, QStringLiteral("upload")));
        bool pulled = false;
        QObject context;
        connect(on.enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &context,
                [&](const QString &key) {
                    if (pulled || !key.contains(QLatin1String("upload")))
                        return;
                    pulled = true;
                    on.enclosure.sim()->withState(
                        [](EnclosureSimulation::EnclosureSim &sim) { sim.pullDisk(1); });
                });
        CZELKRaidAPI *api = app.api();
        app.holdRestartSearchesUntil([api] { return api->isDeviceExisted(QStringLiteral("Q23CT0001")); });
        QStringList said;
        app.answers().enqueue([&](QDialog *dialog) {
            const int answer = JourneyApp::keepTexts(&said)(dialog);
            // What comes after the update's own box.
            app.answers().enqueue(JourneyApp::keepTexts(&said));
            app.answers().enqueue(JourneyApp::keepTexts(&said));
            return answer;
        });
        on.firmware->updateButton()->click();
        JOURNEY_VERIFY(app, pulled && !said.isEmpty());
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        JOURNEY_VERIFY2(app, app.loggedCodes(on.loggedBefore).contains(18),
                        listed(app.loggedCodes(on.loggedBefore)));
        JOURNEY_VERIFY2(app, said.join(QLatin1Char('\n')).contains(QStringLiteral("RAID group degraded.")),
                        said.join(QLatin1Char('\n')));
        QCOMPARE(app.loggedCodes(on.loggedBefore).count(18), 1);
    }

    // The answer to the upload is lost: the link goes while the enclosure takes the image (or the connection
    // closes before it took it). Nothing is told while the enclosure cannot be asked; once it answers, the
    // program follows it (its update state, then its version after its restart) and tells what happened.
    void uploadAnswerLost_data()
    {
        QTest::addColumn<bool>("taken"); ///< the enclosure took the image before the answer was lost
        QTest::addColumn<QString>("meanwhile"); ///< while the link is down: "install", "nothing", "gone"
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("running");
        const QString installed
            = QStringLiteral("Zelk Halvenor lost the connection to KV-518CT-Office #1 while "
                             "its firmware was being updated. Now that it answers again, it "
                             "runs the new firmware 5.2.0.2402.");
        QTest::newRow("installed while away") << true << "install" << installed << 5 << "5.2.0.2402";
        QTest::newRow("still installing once back") << true << "nothing" << installed << 5 << "5.2.0.2402";
        QTest::newRow("not taken") << false << "nothing"
                                   << "KV-518CT-Office #1 answers again, but the new firmware was not "
                                      "installed: the enclosure keeps its "
                                      "current firmware and can be used and restarted as before."
                                   << 6 << "5.1.0.2301";
        QTest::newRow("never back")
            << true << "gone"
            << "Zelk Halvenor lost the connection to KV-518CT-Office #1 while its firmware was being "
               "updated, so "
               "whether the new firmware was installed is not known yet. Make sure that the enclosure is "
               "connected and turned on, then click Reload: the firmware page shows the version it runs."
            << 2 << "";
    }
    void uploadAnswerLost()
    {
        QFETCH(bool, taken);
        QFETCH(QString, meanwhile);
        QFETCH(QString, told);
        QFETCH(int, event);
        QFETCH(QString, running);
        NewerImageChosen on;
        QVERIFY(on.choose());
        LoopbackController &enclosure = on.enclosure;
        JourneyApp &app = on.app;
        FWInfoPage *firmware = on.firmware;

        // The upload's answer is held back, and the link goes as the enclosure takes it; or the connection
        // closes before it took it (also the one the network stack opens to send it again).
        using EnclosureSimulation::Fault;
        enclosure.sim()->injectFault(taken ? Fault(Fault::Delay, 600000, QStringLiteral("upload"))
                                           : Fault(Fault::Dropped, 0, QStringLiteral("upload"), -1));
        bool unplugged = false;
        QObject context;
        connect(enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &context,
                [&](const QString &key) {
                    if (taken && !unplugged && key.contains(QLatin1String("upload"))) {
                        unplugged = true;
                        enclosure.setPlugged(false);
                    }
                });
        // The wait for the enclosure counts its own seconds: its search holds it until the program has the
        // enclosure back. Unheld, the real time a loaded machine takes to find it again, twice where it
        // restarts once back, ran the wait's seconds out, and it was told as never back.
        if (meanwhile != QLatin1String("gone")) {
            CZELKRaidAPI *api = app.api();
            app.holdRestartSearchesUntil([api] { return api->isDeviceExisted(QStringLiteral("Q23CT0001")); });
        }
        QStringList said;
        app.answers().enqueue(JourneyApp::keepTexts(&said));
        firmware->updateButton()->click();
        if (taken) {
            JOURNEY_VERIFY(app, unplugged);
            // Meanwhile the enclosure installs the image alone and restarts running it, or goes on.
            if (meanwhile == QLatin1String("install"))
                enclosure.sim()->withState(
                    [](EnclosureSimulation::EnclosureSim &sim) { QVERIFY(sim.finishInstall()); });
            // Nothing is told while the enclosure cannot be asked.
            JOURNEY_VERIFY(app, !app.api()->isDeviceExisted(QStringLiteral("Q23CT0001")));
            JOURNEY_POLLS(app, 2);
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            QVERIFY(app.window()->isProgressWindowVisible());
            // The progress says why it stands still, while the upload's answer is still awaited.
            const auto progressText
                = [&] { return app.window()->progressWindow()->progressMessage()->titleLabel()->text(); };
            const QString awaited
                = QStringLiteral("KV-518CT-Office #1 cannot be reached. Zelk Halvenor waits "
                                 "for it to answer again and then tells what happened.");
            JOURNEY_VERIFY2(app, progressText().endsWith(awaited), progressText());
            if (meanwhile != QLatin1String("gone")) {
                enclosure.setPlugged(true);
                // Back to the dial alone once the enclosure answers.
                JOURNEY_VERIFY2(app,
                                !app.window()->isProgressWindowVisible()
                                    || progressText() == QStringLiteral("Updating Firmware..."),
                                progressText());
            }
        }
        JOURNEY_VERIFY2_STILL(app, !said.isEmpty(), QString(), 120000);
        const QString text = said.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(told), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("You must update the firmware again")), qPrintable(text));
        JOURNEY_VERIFY(app, !app.window()->isProgressWindowVisible());
        // Started, then what happened.
        JOURNEY_VERIFY(app, app.loggedCodes(on.loggedBefore).contains(event));
        const QList<int> codes = app.loggedCodes(on.loggedBefore);
        QCOMPARE(codes.value(0), 4);
        QVERIFY2(codes.contains(5) == (event == 5) && codes.contains(6) == (event == 6),
                 qPrintable(listed(codes)));
        if (!running.isEmpty())
            JOURNEY_COMPARE(app, firmware->currentVersionLabel()->text(), running);
        QString version;
        enclosure.sim()->withState([&version](EnclosureSimulation::EnclosureSim &sim) {
            version = QStringLiteral("%1.%2").arg(sim.firmwareVersion).arg(sim.firmwareNumber);
        });
        QCOMPARE(version, running.isEmpty() ? QStringLiteral("5.1.0.2301") : running);
    }

    // The user quits while the enclosure takes the new firmware: by SIGTERM (a log-out, a kill) or by closing
    // the window. The update is never cut: the window goes at once, the update's own window stays and says
    // that the program closes once the update is over, the enclosure restarts and is found running the new
    // firmware (the poller still brings it back), and its outcome is logged and shown in that window before
    // the event log closes; then the program ends. The next start has nothing more to say of it.
    void quitDuringTheUpdateWaitsForItsOutcome_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("SIGTERM") << true;
        QTest::newRow("window closed") << false;
    }
    void quitDuringTheUpdateWaitsForItsOutcome()
    {
        QFETCH(bool, bySignal);
        const QString note = RuriRerDialog::exitAfterFlashText();
        const QString done = QStringLiteral(
            "The firmware of KV-518CT-Office #1 was updated. It now runs firmware 5.2.0.2402.");
        LoopbackController enclosure;
        auto on = std::make_unique<NewerImageChosen>(&enclosure);
        QVERIFY(on->choose());
        const int loggedBefore = on->loggedBefore;
        {
            JourneyApp &app = on->app;
            // The enclosure takes the image, and holds its answer a moment: the user quits meanwhile.
            using EnclosureSimulation::Fault;
            enclosure.sim()->injectFault(Fault(Fault::Delay, 3000, QStringLiteral("upload")));
            on->firmware->updateButton()->click();
            JOURNEY_VERIFY(app, !enclosure.sim()->requestsTo(QStringLiteral("upload")).isEmpty());
            ProgressMessage *progress = app.window()->progressWindow()->progressMessage();
            QVERIFY(progress->isOpen());
            // What the update's window says from now on, as the user reads it.
            ShownTexts shown({ progress->titleLabel(), progress->warningLabel() });
            // The dial while the outcome is told: full, the update over.
            double dialWhenTold = -1;
            QTimer dial;
            connect(&dial, &QTimer::timeout, &dial, [&] {
                if (progress->isVisible() && progress->titleLabel()->text().contains(done))
                    dialWhenTold = progress->progressBar()->value();
            });
            dial.start(20);
            const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
            JourneyApp::quit(bySignal, app.window());
            JOURNEY_VERIFY(app, !app.window()->isVisible());
            // The window went, the update did not: it says why the program is still there.
            JOURNEY_VERIFY2(app, shown.texts().contains(note), shown.texts().join(QLatin1Char('|')));
            QVERIFY(!Qcommon::DialogPresenter::exitBegun());
            // Its outcome, shown where it was followed, then the program ends.
            JOURNEY_VERIFY2_STILL(app, Qcommon::DialogPresenter::exitBegun(), QString(), 120000);
            QVERIFY2(shown.texts().filter(done).size() == 1,
                     qPrintable(shown.texts().join(QLatin1Char('|'))));
            QCOMPARE(dialWhenTold, 100.0);
            QVERIFY2(app.answers().presented().filter(QStringLiteral("Firmware")).isEmpty(),
                     qPrintable(app.answers().presented().join(QLatin1Char('|'))));
        }
        on.reset();
        enclosure.sim()->clearFaults();

        // The next start: the enclosure runs the new firmware; the log holds the update's start and its
        // success, once, and nothing more is told of it.
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        BoxRecorder boxes(again);
        JOURNEY_VERIFY(again, again.showsDashboard());
        FWInfoPage *firmware = openFirmwarePage(again);
        QVERIFY(firmware);
        JOURNEY_COMPARE(again, firmware->currentVersionLabel()->text(), QStringLiteral("5.2.0.2402"));
        const QList<int> codes = again.loggedCodes(loggedBefore);
        QVERIFY2(codes.count(4) == 1 && codes.count(5) == 1 && !codes.contains(6)
                     && codes.indexOf(4) < codes.indexOf(5),
                 qPrintable(listed(codes)));
        JOURNEY_POLLS(again, 2);
        QVERIFY2(boxes.saying(QStringLiteral("Firmware Update")).isEmpty()
                     && boxes.saying(QStringLiteral("5.2.0.2402")).isEmpty(),
                 qPrintable(boxes.boxes().join(QLatin1Char('\n'))));
    }

    // The program's loop ends some other way while the enclosure takes the new firmware (no window's exit ran
    // first): its end still waits for the update, the poller bringing the restarted enclosure back, and the
    // update's success is logged before the event log closes.
    void loopEndDuringTheUpdateWaitsForItsOutcome()
    {
        LoopbackController enclosure;
        auto on = std::make_unique<NewerImageChosen>(&enclosure);
        QVERIFY(on->choose());
        JourneyApp &app = on->app;
        using EnclosureSimulation::Fault;
        enclosure.sim()->injectFault(Fault(Fault::Delay, 3000, QStringLiteral("upload")));
        on->firmware->updateButton()->click();
        JOURNEY_VERIFY(app, !enclosure.sim()->requestsTo(QStringLiteral("upload")).isEmpty());
        const int loggedBefore = on->loggedBefore;
        app.shutDown();
        on.reset();
        enclosure.sim()->clearFaults();
        // Read by the next start: the log the program ended with.
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        const QList<int> codes = again.loggedCodes(loggedBefore);
        QVERIFY2(codes.count(4) == 1 && codes.count(5) == 1 && !codes.contains(6), qPrintable(listed(codes)));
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
        JOURNEY_VERIFY(app, app.showsDashboard());
        FWInfoPage *firmware = openFirmwarePage(app);
        QVERIFY(firmware);
        JOURNEY_VERIFY(app, !app.window()->fwCheckRunning());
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
        JOURNEY_VERIFY(app, server->requestCount(kDescriptionPath) > 0);
        JOURNEY_VERIFY(app, !app.window()->fwCheckRunning());
        JOURNEY_COMPARE(app, firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"));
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
        JOURNEY_VERIFY(app, app.showsDashboard());
        FWInfoPage *firmware = openFirmwarePage(app);
        QVERIFY(firmware);
        // The release check of the start has read the server's description.
        JOURNEY_COMPARE(app, firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"));
        JOURNEY_VERIFY(app, !app.window()->fwCheckRunning());
        QCOMPARE(firmware->currentVersionLabel()->text(), QStringLiteral("--"));
        QCOMPARE(firmware->statusLabel()->text(),
                 QStringLiteral("The installed firmware version cannot be read."));
        QVERIFY(firmware->automaticButton()->isEnabled());
        // Nothing in the window shows the field's characters.
        for (const QLabel *label : app.window()->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(QChar(0xFF)), qPrintable(label->text()));
    }

    // While the window stays open the enclosure reports another version: it restarted running another
    // image (turned off and on, or its firmware installed by another client), or its version field reads
    // otherwise, erased or readable again. The firmware page shows what it reports now, as its pop-up
    // does, and so it stays across a tab change.
    void followsTheReportedVersion_data()
    {
        QTest::addColumn<bool>("erasedBefore");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("version"); ///< the version it reports then; empty: erased
        QTest::addColumn<QString>("current"); ///< the page's current version then
        QTest::addColumn<QString>("status");
        const QString installed = QStringLiteral("The latest firmware version is installed.");
        const QString unreadable = QStringLiteral("The installed firmware version cannot be read.");
        QTest::newRow("another version") << false << false << "5.3.0.2500"
                                         << "5.3.0.2500" << installed;
        QTest::newRow("erased") << false << false << ""
                                << "--" << unreadable;
        QTest::newRow("readable again") << true << false << "5.2.0.2402"
                                        << "5.2.0.2402" << installed;
        QTest::newRow("restarted with another version") << false << true << "5.3.0.2500"
                                                        << "5.3.0.2500" << installed;
        QTest::newRow("restarted erased") << false << true << ""
                                          << "--" << unreadable;
    }
    void followsTheReportedVersion()
    {
        QFETCH(bool, erasedBefore);
        QFETCH(bool, restart);
        QFETCH(QString, version);
        QFETCH(QString, current);
        QFETCH(QString, status);
        UpdateSim::UpdateServerThread server;
        QVERIFY(server.started());
        server->setFile(kDescriptionPath, kDescription);
        pointFirmwareCheckAt(server->serverPort());

        LoopbackController enclosure;
        enclosure.sim()->withState([erasedBefore](EnclosureSimulation::EnclosureSim &sim) {
            sim.erasedFirmwareVersion = erasedBefore;
            sim.restartSilenceMs = 0;
        });
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        // Its start-up's release check begins and ends, each time showing the page again: the enclosure
        // changes after that, so that nothing of the start-up shows the page again afterwards.
        int checkEdges = 0;
        QObject context;
        connect(app.window(), &RuriRerDialog::duringGetFWInfo, &context, [&checkEdges] { ++checkEdges; });
        JOURNEY_VERIFY(app, app.showsDashboard());
        FWInfoPage *firmware = openFirmwarePage(app);
        QVERIFY(firmware);
        JOURNEY_VERIFY(app, checkEdges >= 2 && !app.window()->fwCheckRunning());
        QCOMPARE(firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"));
        QCOMPARE(firmware->currentVersionLabel()->text(),
                 erasedBefore ? QStringLiteral("--") : QStringLiteral("5.1.0.2301"));

        enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) {
            sim.erasedFirmwareVersion = version.isEmpty();
            if (!version.isEmpty()) {
                sim.firmwareVersion = version.section(QLatin1Char('.'), 0, 2);
                sim.firmwareNumber = version.section(QLatin1Char('.'), 3).toInt();
            }
            if (restart)
                sim.powerCycle();
        });
        JOURNEY_COMPARE(app, firmware->currentVersionLabel()->text(), current);
        QCOMPARE(firmware->statusLabel()->text(), status);
        QCOMPARE(firmware->latestVersionLabel()->text(), QStringLiteral("5.2.0.2402"));

        app.mainPage()->tabButton(MainPage::PageDisk)->click();
        QVERIFY(openFirmwarePage(app) == firmware);
        QCOMPARE(firmware->currentVersionLabel()->text(), current);
        QCOMPARE(firmware->statusLabel()->text(), status);
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtFirmware)
#include "tst_journey_ct_firmware.moc"
