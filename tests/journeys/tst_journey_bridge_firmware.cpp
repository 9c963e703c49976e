// Bridge enclosures on the real window: a firmware package chosen from disk is flashed, the
// progress bar following the flashing, then the enclosure is switched off and on and the
// restart notice ends with the versions its chips now report (its cable pulled and put back ends
// nothing: the enclosure runs its old firmware still, nor does the program's end: the next start asks for the
// restart too).
// The emulator's service runs in a process of its own, as root, as halvdeskService does.
#include "TestMain.h"

#include "BridgeEnclosures.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "Clock.h"
#include "DialogPresenter.h"
#include "FWInfoPage.h"
#include "JourneyApp.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "ShownTexts.h"
#include "device/BridgePackage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <memory>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;
const QString kDevice = QStringLiteral("ZKKV73S0001");
const QString kVersionsBefore = QStringLiteral("JMB393 0.110-913, JMS576 1.02.03.04");
/// What the chips report once they run the package.
const QString kVersionsAfter = QStringLiteral("JMB393 1.06-100, JMS576 1.03.00.00");

/// The dashboard's firmware page once it shows the versions the chips report before any flash; null when
/// it does not.
FWInfoPage *firmwarePageBeforeFlash(JourneyApp &app)
{
    if (!QTest::qWaitFor([&] { return app.showsDashboard(1); }, kLongMs))
        return nullptr;
    MainPage *page = app.mainPage();
    page->tabButton(MainPage::PageFirmware)->click();
    auto *firmware = qobject_cast<FWInfoPage *>(page->subPage(MainPage::PageFirmware));
    const bool shown = firmware
        && QTest::qWaitFor(
                           [&] {
                               return page->currentSubPage() == firmware
                                   && firmware->currentVersionLabel()->text() == kVersionsBefore;
                           },
                           kLongMs);
    return shown ? firmware : nullptr;
}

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

    // Each test: a package on disk, a KV-73 with four disks, and the window.
    void init()
    {
        m_files = std::make_unique<QTemporaryDir>();
        m_package = m_files->filePath(QStringLiteral("KV-73_1.2.0.img"));
        QVERIFY(BridgePackage::write(m_package));
        m_enclosures = std::make_unique<BridgeEnclosures>(QStringList { QStringLiteral("KV-73:4") });
        QVERIFY(m_enclosures->isReady());
        m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
        m_firmware = firmwarePageBeforeFlash(*m_app);
        QVERIFY(m_firmware);
    }

    void cleanup()
    {
        m_app.reset();
        m_enclosures.reset();
        m_files.reset();
    }

    void localPackageFlashedThenPowerCycled()
    {
        JourneyApp &app = *m_app;
        BridgeEnclosures &enclosures = *m_enclosures;
        FWInfoPage *firmware = m_firmware;
        MainPage *page = app.mainPage();

        // The package from disk, then Update: the bar follows the flashing and is full only at its end.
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
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsAfter, kLongMs);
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
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsAfter, kLongMs);
        QVERIFY(firmware->status() != FWSTATUS_RESTART_NEEDED);
    }

    // The cable pulled and put back after the flash: the enclosure keeps its power and runs the firmware it
    // ran before, and its page keeps saying that a restart finishes the update, until it is switched off
    // and on and its chips report the package's versions.
    void cableOutAndInAfterFlashKeepsTheRestartNotice()
    {
        JourneyApp &app = *m_app;
        FWInfoPage *firmware = m_firmware;
        MainPage *page = app.mainPage();
        QVERIFY(flashPackage());
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        // Pulled once the full dial has gone, as a user reads the page first.
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isProgressWindowVisible(), kLongMs);
        const int loggedBefore = app.loggedCodes().size();

        QVERIFY(m_enclosures->unplug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.loggedCodes(loggedBefore).contains(2), kLongMs);
        QVERIFY(m_enclosures->replug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.loggedCodes(loggedBefore).contains(1), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        page->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsBefore, kLongMs);
        QVERIFY(app.window()->deviceFWUpdated(kDevice));
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        QCOMPARE(firmware->statusLabel()->text(),
                 QStringLiteral("Unmount Volumes and Restart Enclosure to Finish the Update"));

        QVERIFY(m_enclosures->powerCycle());
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->deviceFWUpdated(kDevice), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        page->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsAfter, kLongMs);
        QVERIFY(firmware->status() != FWSTATUS_RESTART_NEEDED);
    }

    // The cable is pulled while the flashing runs: the progress says so at once, the departure is logged
    // before the failure it caused, the box frightens no more than what is known, and once the enclosure
    // is back its firmware page says that the update did not finish and offers it again.
    void unplugDuringFlashIsToldAndOfferedAgain()
    {
        JourneyApp &app = *m_app;
        BridgeEnclosures &enclosures = *m_enclosures;
        FWInfoPage *firmware = m_firmware;
        MainPage *page = app.mainPage();
        const int loggedBefore = app.loggedCodes().size();

        QStringList box;
        ProgressMessage *progress = flashUntilAFifthIsWritten(&box);
        QVERIFY(progress);
        QVERIFY(enclosures.unplug(0));

        // Told while the flashing still gives up: the dial stands and the title names the departure.
        QTRY_VERIFY_WITH_TIMEOUT(progress->titleLabel()->text().contains(QStringLiteral("disconnected")),
                                 kLongMs);
        const int stood = int(progress->progressBar()->value());
        QTRY_VERIFY_WITH_TIMEOUT(!box.isEmpty(), kLongMs);
        QCOMPARE(int(progress->progressBar()->value()) <= stood || !progress->isVisible(), true);
        const QString told = box.join(QLatin1Char('\n'));
        QVERIFY2(told.contains(QStringLiteral("disconnected")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("Do not restart")), qPrintable(told));
        // The departure, then the failure it caused, each once.
        const QList<int> codes = app.loggedCodes(loggedBefore);
        QVERIFY2(codes.indexOf(2) >= 0 && codes.indexOf(2) < codes.indexOf(6),
                 qPrintable(QString::number(codes.size())));
        QCOMPARE(codes.count(2), 1);
        QCOMPARE(codes.count(6), 1);

        // Back: its firmware page says the last update did not finish and offers it again.
        QVERIFY(enclosures.replug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        page->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsBefore, kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_UPDATE_UNFINISHED), kLongMs);
        QVERIFY2(firmware->statusLabel()->text().contains(QStringLiteral("did not finish")),
                 qPrintable(firmware->statusLabel()->text()));
        QCOMPARE(app.loggedCodes(loggedBefore).count(2), 1);
        QCOMPARE(firmware->pathField()->text(), m_package);
        QVERIFY(firmware->updateButton()->isEnabled());
        // Taken up once the program reaches the enclosure again (shown a moment before, a click says that
        // nothing was done).
        QTRY_VERIFY_WITH_TIMEOUT(app.api()->isDeviceExisted(kDevice), kLongMs);
        firmware->updateButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
    }

    // A flash finished and waits for the restart; a second one is cut by the cable part way. What the first
    // wrote may be overwritten: once back, the page says the last update did not finish and offers it again,
    // never that a restart finishes it.
    void flashCutAfterAFinishedOneIsOfferedAgain()
    {
        JourneyApp &app = *m_app;
        FWInfoPage *firmware = m_firmware;
        QVERIFY(flashPackage());
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isProgressWindowVisible(), kLongMs);

        QStringList box;
        QVERIFY(flashUntilAFifthIsWritten(&box));
        QVERIFY(m_enclosures->unplug(0));
        QTRY_VERIFY_WITH_TIMEOUT(!box.isEmpty(), kLongMs);
        QVERIFY2(box.join(QLatin1Char('\n')).contains(QStringLiteral("did not finish")),
                 qPrintable(box.join(QLatin1Char('\n'))));
        QVERIFY(!app.window()->deviceFWUpdated(kDevice));

        QVERIFY(m_enclosures->replug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        app.mainPage()->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(firmware->currentVersionLabel()->text(), kVersionsBefore, kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_UPDATE_UNFINISHED), kLongMs);
        QVERIFY2(firmware->statusLabel()->text().contains(QStringLiteral("did not finish")),
                 qPrintable(firmware->statusLabel()->text()));
        QCOMPARE(firmware->pathField()->text(), m_package);
        QTRY_VERIFY_WITH_TIMEOUT(firmware->updateButton()->isEnabled(), kLongMs);
    }

    // The cable goes the moment a flash finished, before the page saying so can be read: the finish is told
    // in a box, once, and the page says what holds once the enclosure is back.
    void finishFollowedAtOnceByAnUnplugIsBoxedOnce()
    {
        JourneyApp &app = *m_app;
        BridgeEnclosures &enclosures = *m_enclosures;
        FWInfoPage *firmware = m_firmware;
        const int loggedBefore = app.loggedCodes().size();
        QStringList texts;
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        app.answers().enqueue(JourneyApp::keepTexts(&texts));
        // Pulled as the flashing thread reports its end, before the window has handled it.
        std::atomic<bool> pulled { false };
        QObject::connect(
            &firmware->firmwareThread(), &FirmwareThread::UpdateFinish, &firmware->firmwareThread(),
            [&](int code) {
                if (code == 0 && !pulled.exchange(true))
                    enclosures.unplug(0);
            },
            Qt::DirectConnection);
        QVERIFY(flashPackage());
        QTRY_VERIFY_WITH_TIMEOUT(
            app.loggedCodes(loggedBefore).contains(5) && app.loggedCodes(loggedBefore).contains(2), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), kLongMs);
        const auto finishes
            = [&texts] { return texts.filter(QStringLiteral("finished just before")).size(); };
        QTRY_COMPARE_WITH_TIMEOUT(finishes(), 1, kLongMs);

        QVERIFY(enclosures.replug(0));
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(1), kLongMs);
        app.mainPage()->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(int(firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        QCOMPARE(finishes(), 1);
        QCOMPARE(texts.filter(QStringLiteral("did not finish")).size(), 0);
    }

    // The user quits while the package is flashed: by SIGTERM or by closing the window. The flashing is never
    // cut: the window goes, the update's own window stays and says that the program closes once it is over,
    // then shows its outcome (the restart that finishes it), logged before the event log closes, and the
    // program ends. The next start's firmware page asks for the restart, until the enclosure has restarted.
    void quitDuringTheFlashWaitsForItsOutcome_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::newRow("SIGTERM") << true;
        QTest::newRow("window closed") << false;
    }
    void quitDuringTheFlashWaitsForItsOutcome()
    {
        QFETCH(bool, bySignal);
        const int loggedBefore = m_app->loggedCodes().size();
        {
            JourneyApp &app = *m_app;
            QStringList box;
            ProgressMessage *progress = flashUntilAFifthIsWritten(&box);
            QVERIFY(progress);
            // What the update's window says from now on, as the user reads it.
            ShownTexts shown({ progress->titleLabel(), progress->warningLabel() });
            const auto loopAgain = qScopeGuard([] { JourneyApp::turnLoopAfterExit(); });
            JourneyApp::quit(bySignal, app.window());
            QTRY_VERIFY_WITH_TIMEOUT(!app.window()->isVisible(), kLongMs);
            QTRY_VERIFY2_WITH_TIMEOUT(shown.texts().contains(RuriRerDialog::exitAfterFlashText()),
                                      qPrintable(shown.texts().join(QLatin1Char('|'))), kLongMs);
            QVERIFY(!Qcommon::DialogPresenter::exitBegun());
            QTRY_VERIFY_WITH_TIMEOUT(Qcommon::DialogPresenter::exitBegun(), 2 * kLongMs);
            QVERIFY2(
                shown.texts()
                        .filter(QStringLiteral("Unmount Volumes and Restart Enclosure to Finish the Update"))
                        .size()
                    == 1,
                qPrintable(shown.texts().join(QLatin1Char('|'))));
            QVERIFY2(box.isEmpty(), qPrintable(box.join(QLatin1Char('|'))));
        }

        // The next start: the firmware was written and waits for the enclosure's restart.
        m_app.reset();
        m_app = std::make_unique<JourneyApp>(BridgeEnclosures::windowOptions());
        m_firmware = firmwarePageBeforeFlash(*m_app);
        QVERIFY(m_firmware);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_firmware->status()), int(FWSTATUS_RESTART_NEEDED), kLongMs);
        QCOMPARE(m_firmware->statusLabel()->text(),
                 QStringLiteral("Unmount Volumes and Restart Enclosure to Finish the Update"));
        const QList<int> codes = m_app->loggedCodes(loggedBefore);
        QStringList listed;
        for (int code : codes)
            listed << QString::number(code);
        QVERIFY2(codes.count(4) == 1 && codes.count(5) == 1 && !codes.contains(6)
                     && codes.indexOf(4) < codes.indexOf(5),
                 qPrintable(listed.join(QLatin1Char(' '))));
        // Off and on: it runs the new firmware, and the page no longer asks.
        QVERIFY(m_enclosures->powerCycle());
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->window()->deviceFWUpdated(kDevice), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->showsDashboard(1), kLongMs);
        m_app->mainPage()->tabButton(MainPage::PageFirmware)->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_firmware->currentVersionLabel()->text(), kVersionsAfter, kLongMs);
        QVERIFY(m_firmware->status() != FWSTATUS_RESTART_NEEDED);
    }

    // A disk pulled from its bay while the flashing runs is no departure of the enclosure, whichever disk
    // the window talks to the enclosure through: nothing says the enclosure left, and nothing is logged so.
    void diskPulledDuringFlashIsNoDeparture_data()
    {
        QTest::addColumn<int>("port"); // the disk's bay, from 0
        for (int port = 0; port < 4; ++port)
            QTest::addRow("disk %d", port + 1) << port;
    }
    void diskPulledDuringFlashIsNoDeparture()
    {
        QFETCH(int, port);
        JourneyApp &app = *m_app;
        FWInfoPage *firmware = m_firmware;
        const int loggedBefore = app.loggedCodes().size();

        QStringList box;
        ProgressMessage *progress = flashUntilAFifthIsWritten(&box);
        QVERIFY(progress);
        QVERIFY(m_enclosures->pullDisk(0, port));

        QStringList titles;
        QTRY_VERIFY_WITH_TIMEOUT(
            (titles << progress->titleLabel()->text(),
             !box.isEmpty() || (!progress->isVisible() && firmware->status() == FWSTATUS_RESTART_NEEDED)),
            kLongMs);
        titles.removeDuplicates();
        QVERIFY2(titles.filter(QStringLiteral("disconnected")).isEmpty(),
                 qPrintable(titles.join(QLatin1Char('|'))));
        const QString told = box.join(QLatin1Char('\n'));
        QVERIFY2(!told.contains(QStringLiteral("disconnected")), qPrintable(told));
        QCOMPARE(app.loggedCodes(loggedBefore).count(2), 0);
        QVERIFY(firmware->status() != FWSTATUS_UPDATE_UNFINISHED);
    }

private:
    /// The package flashed, its outcome's box to be kept in @p box: the dial once it shows a fifth of the
    /// flashing done; null when it never does.
    ProgressMessage *flashUntilAFifthIsWritten(QStringList *box)
    {
        m_app->answers().enqueue(JourneyApp::keepTexts(box));
        if (!flashPackage())
            return nullptr;
        ProgressMessage *progress = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                ProgressMessageBK *window = m_app->window()->progressWindow();
                progress = window ? window->progressMessage() : nullptr;
                return progress && progress->isVisible() && progress->progressBar()->value() >= 20;
            },
            kLongMs);
        return shown ? progress : nullptr;
    }

    /// The package from disk, then Update.
    bool flashPackage()
    {
        m_firmware->localFileButton()->click();
        m_app->answers().enqueueFile(m_package);
        m_firmware->browseButton()->click();
        return m_firmware->pathField()->text() == m_package
            && QTest::qWaitFor([&] { return m_firmware->updateButton()->isEnabled(); }, kLongMs)
            && (m_firmware->updateButton()->click(), true);
    }

    std::unique_ptr<QTemporaryDir> m_files;
    QString m_package;
    std::unique_ptr<BridgeEnclosures> m_enclosures;
    std::unique_ptr<JourneyApp> m_app;
    FWInfoPage *m_firmware = nullptr;
};

HALVDESK_TEST_MAIN(TestJourneyBridgeFirmware)
#include "tst_journey_bridge_firmware.moc"
