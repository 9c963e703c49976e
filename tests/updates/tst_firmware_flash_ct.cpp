// Firmware update of a controller enclosure end to end: the firmware page, its flashing
// thread, the facade and the controller back end against the emulated enclosure on
// loopback: upload, downgrade agreement, restart, and the new version read back.
#include "TestMain.h"

#include "CTManagerTables.h"
#include "CZELKRaidAPI.h"
#include "CheckBox.h"
#include "ControllerBackend.h"
#include "DialogAnswerer.h"
#include "EnclosureSim.h"
#include "FWInfoPage.h"
#include "FWUpdateNotification.h"
#include "FWUpdateRemind.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "UpdateServerSim.h"
#include "device/EmulatedEnclosure.h"
#include "device/FakePageHost.h"
#include "device/RecordingUpdateHost.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <atomic>
#include <memory>
#include <thread>

using namespace EnclosureSimulation;
using namespace halvdesk::test;

namespace {

enum class Warning { None, Confirmed, Declined };

} // namespace

Q_DECLARE_METATYPE(Warning)

class TestFirmwareFlashCt : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<EnclosureSimThread> m_server;
    std::unique_ptr<CZELKRaidAPI> m_api;
    std::unique_ptr<FakePageHost> m_pageHost;
    RecordingUpdateHost m_updateHost;
    FixedProbe m_probe;
    QTemporaryDir m_folder;
    QString m_id;

    EnclosureSim *sim() const { return m_server->sim(); }

    _CONTROLLER_INFO record()
    {
        _CONTROLLER_INFO info {};
        m_api->getControllerInfo(m_id, info);
        return info;
    }
    /// The running version as the facade reads it from the enclosure's record.
    QString installedVersion() { return m_api->getFWVersion(m_id, nullptr); }

    /// Lets a started flashing run to its end (the test fails when it does not end).
    void flashingEnds()
    {
        // The poller's part, on a thread of its own as in the program: a rescan under
        // the busy token whenever nobody else holds it.
        std::atomic<bool> stop { false };
        std::thread poller([&] {
            while (!stop.load()) {
                if (!m_api->isHandleLocked() && m_api->lockHandle(true)) {
                    m_api->initializeAllControllerInfo();
                    m_api->lockHandle(false);
                }
                QThread::msleep(1);
            }
        });
        struct Stop
        {
            std::atomic<bool> &flag;
            std::thread &thread;
            ~Stop()
            {
                flag.store(true);
                thread.join();
            }
        } stopper { stop, poller }; // also when the wait below fails
        const QString success = QStringLiteral("close(1,0)");
        QTRY_VERIFY_WITH_TIMEOUT(m_updateHost.calls.contains(success) || m_updateHost.calls.size() > 1,
                                 60000);
    }

    /// A sound KV-518CT image of @p version and @p build in the test's folder; its path, empty when not
    /// written.
    QString writeImage(const QByteArray &version, const QByteArray &build)
    {
        const QString path
            = m_folder.filePath(QStringLiteral("KV-518CT_%1.%2.img")
                                    .arg(QString::fromLatin1(version), QString::fromLatin1(build)));
        QFile image(path);
        if (!image.open(QIODevice::WriteOnly)
            || image.write(EnclosureSim::firmwareImage("KV-518CT", version, build)) < 0)
            return QString();
        return path;
    }

    bool uploadedAnything()
    {
        bool uploaded = false;
        for (const RecordedRequest &request : sim()->requestsTo(QStringLiteral("firm_update")))
            uploaded = uploaded || !request.uploadData.isEmpty();
        return uploaded;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        // The restart wait counts fake seconds, the test's rescans take real time: each
        // fake second may take 10 ms, and the enclosure answers again at once.
        m_clock->setRealWaitCapMs(10);
        SimConfig config;
        config.disks = 4;
        config.withGroup = false;
        m_server = std::make_unique<EnclosureSimThread>(config);
        sim()->withState([](EnclosureSim &s) { s.restartSilenceMs = 0; });
        CTManagerTables::instance().reset();
        ControllerBackend::install(ControllerBackend::Options());
        m_api = std::make_unique<CZELKRaidAPI>();
        g_ZELKRaidAPI = m_api.get();
        m_api->updateCTDevIPPortInfo(discoveredOnLoopback(m_server->port()));
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        m_api->setInitState(true);
        m_id = m_api->getDeviceSNList().first();
        m_pageHost = std::make_unique<FakePageHost>();
        m_updateHost = RecordingUpdateHost();
        MainWindowUpdateServices::setInstance(&m_updateHost);
        UpdateServerProbe::setInstance(&m_probe);
    }

    void cleanup()
    {
        UpdateServerProbe::setInstance(nullptr);
        MainWindowUpdateServices::setInstance(nullptr);
        g_ZELKRaidAPI = nullptr;
        m_api.reset();
        m_pageHost.reset();
        m_server.reset();
        m_clock.reset();
    }

    void localPackage_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("build");
        QTest::addColumn<Warning>("warning");
        QTest::addColumn<QString>("after");
        QTest::newRow("newer") << QByteArray("5.2.1") << QByteArray("2402") << Warning::None << "5.2.1.2402";
        QTest::newRow("older, downgrade confirmed")
            << QByteArray("5.0.3") << QByteArray("2211") << Warning::Confirmed << "5.0.3.2211";
        QTest::newRow("older, downgrade declined")
            << QByteArray("5.0.3") << QByteArray("2211") << Warning::Declined << "5.1.0.2301";
    }

    void localPackage()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, build);
        QFETCH(Warning, warning);
        QFETCH(QString, after);
        const QString path
            = m_folder.filePath(QStringLiteral("KV-518CT_%1.%2.img")
                                    .arg(QString::fromLatin1(version), QString::fromLatin1(build)));
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly));
        const QByteArray bytes = EnclosureSim::firmwareImage("KV-518CT", version, build);
        image.write(bytes);
        image.close();

        _CONTROLLER_INFO info = record();
        QCOMPARE(installedVersion(), QStringLiteral("5.1.0.2301"));
        DialogAnswerer answers;
        answers.enqueueFile(path);
        bool warned = false;
        if (warning != Warning::None) {
            answers.enqueue([warning, &warned](QDialog *dialog) {
                auto *remind = qobject_cast<FWUpdateRemind *>(dialog);
                if (!remind)
                    return int(QDialog::Rejected);
                warned = true;
                if (warning == Warning::Declined)
                    return int(QDialog::Rejected);
                remind->checkBox()->click();
                return remind->okButton()->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
        }

        FWInfoPage page;
        page.slotDeviceChanged(info);
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("5.1.0.2301"));
        page.browseTriggered();
        QCOMPARE(page.pathField()->text(), path);
        page.updateButton()->click();
        QCOMPARE(warned, warning != Warning::None);
        // The enclosure is asked to accept an older image before the user is warned.
        QCOMPARE(sim()->requestsTo(QStringLiteral("firm_update")).isEmpty(), warning == Warning::None);

        if (warning == Warning::Declined) {
            QCOMPARE(m_updateHost.calls, QStringList());
            QVERIFY(page.firmwareThread().isFinished() || !page.firmwareThread().isRunning());
            QCOMPARE(installedVersion(), after);
            bool uploaded = false;
            for (const RecordedRequest &request : sim()->requestsTo(QStringLiteral("firm_update")))
                uploaded = uploaded || !request.uploadData.isEmpty();
            QVERIFY(!uploaded);
            QCOMPARE(page.currentVersionLabel()->text(), after);
            return;
        }

        // Flashing, then the restart: the facade drops the enclosure and waits until a
        // rescan finds it again.
        // Like the poller, the test rescans only while nobody holds the busy token: the
        // facade lends it between its looks for the enclosure.
        const QString success = QStringLiteral("close(1,0)");
        flashingEnds();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_updateHost.calls.contains(success));
        // The event log names both versions, the new one from the image itself.
        QCOMPARE(m_updateHost.calls.first(), QStringLiteral("versions(5.1.0.2301,%1)").arg(after));
        bool uploaded = false;
        for (const RecordedRequest &request : sim()->requestsTo(QStringLiteral("firm_update"))) {
            if (!request.uploadData.isEmpty()) {
                QCOMPARE(request.uploadData, bytes);
                uploaded = true;
            }
        }
        QVERIFY(uploaded);
        QVERIFY(!sim()->requestsTo(QStringLiteral("power_mgmt")).isEmpty());
        // The new version, read back from the restarted enclosure.
        QCOMPARE(page.currentVersionLabel()->text(), after);
        QCOMPARE(installedVersion(), after);
        QVERIFY(page.pathField()->text().isEmpty());
        QVERIFY(!m_api->isHandleLocked());
        QVERIFY(!m_api->isFirmwareUpdate());
    }

    // The automatic method with the release description as the update server gives it: the
    // version, and the build apart. The enclosure runs 5.1.0.2301.
    void latestReleaseFromTheServer_data()
    {
        QTest::addColumn<QByteArray>(
            "served"); ///< version and build of the image under the release's address
        QTest::addColumn<QString>("refusal"); ///< empty: flashed
        QTest::newRow("the release") << QByteArray("5.2.1 2402") << QString();
        QTest::newRow("an older image under the release's address")
            << QByteArray("5.2.0 2400")
            << "The downloaded firmware is not the latest release that the update server lists. Nothing "
               "was installed.";
    }

    void latestReleaseFromTheServer()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, refusal);
        const QList<QByteArray> parts = served.split(' ');
        const QByteArray bytes = EnclosureSim::firmwareImage("KV-518CT", parts.at(0), parts.at(1));
        UpdateSim::UpdateServerThread server;
        QVERIFY(server.started());
        server->setFile(QStringLiteral("/fw/KV-518CT_5.2.1.2402.img"), bytes);

        const QByteArray description = "<r><p><productName>KV-518CT</productName><firmware>"
                                       "<version>5.2.1</version><buildNumber>2402</buildNumber><downloadURL>"
            + server->baseUrl().toLatin1() + "/fw/KV-518CT_5.2.1.2402.img</downloadURL></firmware></p></r>";
        QXmlStreamReader reader(description);
        FWUpdateNotification::ParseXML(reader, m_updateHost.releases);

        FWInfoPage page;
        _CONTROLLER_INFO info = record();
        page.slotDeviceChanged(info);
        QCOMPARE(page.latestVersionLabel()->text(), QStringLiteral("5.2.1.2402"));
        QCOMPARE(int(page.status()), int(FWSTATUS_NEW_FIRMWARE));
        QVERIFY(page.automaticButton()->isChecked());

        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QDir(downloads).removeRecursively();
        // Tried twice: a refused package is not saved a second time beside the first.
        for (int attempt = 0; attempt < (refusal.isEmpty() ? 1 : 2); ++attempt) {
            DialogAnswerer answers;
            answers.enqueue([](QDialog *download) { return download->exec(); });
            QStringList texts;
            answers.enqueue([&texts](QDialog *dialog) {
                if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
                    texts << box->textLabel->text();
                return int(QDialog::Accepted);
            });
            page.updateButton()->click();
            if (!refusal.isEmpty()) {
                QCOMPARE(texts, QStringList { refusal });
                QVERIFY(!uploadedAnything());
                QVERIFY(m_updateHost.calls.isEmpty());
            }
        }
        QCOMPARE(QDir(downloads).entryList(QDir::Files),
                 QStringList { QStringLiteral("KV-518CT_5.2.1.2402.img") });
        if (!refusal.isEmpty()) {
            QCOMPARE(installedVersion(), QStringLiteral("5.1.0.2301"));
            return;
        }
        flashingEnds();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_updateHost.calls.first(), QStringLiteral("versions(5.1.0.2301,5.2.1.2402)"));
        QVERIFY(m_updateHost.calls.contains(QStringLiteral("close(1,0)")));
        QVERIFY(uploadedAnything());
        QCOMPARE(installedVersion(), QStringLiteral("5.2.1.2402"));
        // The release runs now: the page says so and offers it no more.
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("5.2.1.2402"));
        QCOMPARE(int(page.status()), int(FWSTATUS_UP_TO_DATE));
        QVERIFY(!page.automaticButton()->isEnabled());
    }

    // The trailer says which model an image is for, whatever its file is called: another product's
    // image is refused before anything is sent. A name the program cannot relate to a product
    // (a family name) is the enclosure's to judge.
    void imageForAnotherModel_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("flashed");
        QTest::newRow("a bridge enclosure's") << QByteArray("KV-73") << false << false;
        QTest::newRow("another controller enclosure's") << QByteArray("KV-514CT") << false << false;
        QTest::newRow("its family name") << QByteArray("NS-Y21+") << true << true;
        QTest::newRow("a family name the enclosure refuses") << QByteArray("NS-Y99") << true << false;
    }

    void imageForAnotherModel()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, sent);
        QFETCH(bool, flashed);
        const QString path = m_folder.filePath(QStringLiteral("KV-518CT_9.9.9.9999.img"));
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(EnclosureSim::firmwareImage(model, "9.9.9", "9999"));
        image.close();

        DialogAnswerer answers;
        answers.enqueueFile(path);
        QStringList texts;
        if (!sent) {
            answers.enqueue([&texts](QDialog *dialog) {
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    texts << label->text();
                return int(QDialog::Accepted);
            });
        }
        _CONTROLLER_INFO info = record();
        FWInfoPage page;
        page.slotDeviceChanged(info);
        page.browseTriggered();
        page.updateButton()->click();
        if (!sent) {
            QVERIFY(!uploadedAnything());
            QVERIFY(sim()->requestsTo(QStringLiteral("firm_update")).isEmpty());
            QCOMPARE(m_updateHost.calls, QStringList());
            const QString said = texts.join(QLatin1Char(' '));
            QVERIFY2(said.contains(QString::fromLatin1(model)) && said.contains(QLatin1String("KV-518CT")),
                     qPrintable(said));
            QCOMPARE(installedVersion(), QStringLiteral("5.1.0.2301"));
            return;
        }
        flashingEnds();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uploadedAnything());
        QCOMPARE(m_updateHost.calls.contains(QStringLiteral("close(1,0)")), flashed);
        m_api->initializeAllControllerInfo();
        QCOMPARE(installedVersion(), flashed ? QStringLiteral("9.9.9.9999") : QStringLiteral("5.1.0.2301"));
    }

    // An image whose version field is no text (sixteen 0xFF bytes): its version is unknown, not
    // raw bytes, and the enclosure refuses the upload. Nothing was written, and the outcome says so
    // rather than asking for the update to be repeated.
    void uploadTheEnclosureRefuses()
    {
        const QString path = m_folder.filePath(QStringLiteral("KV-518CT_5.2.1.2402.img"));
        QByteArray bytes = EnclosureSim::firmwareImage("KV-518CT", "5.2.1", "2402");
        bytes.replace(bytes.size() - 74 + 26, 16, QByteArray(16, char(0xFF)));
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(bytes);
        image.close();

        DialogAnswerer answers;
        answers.enqueueFile(path);
        _CONTROLLER_INFO info = record();
        FWInfoPage page;
        page.slotDeviceChanged(info);
        page.browseTriggered();
        page.updateButton()->click();
        flashingEnds();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(uploadedAnything());
        // The event log's versions: the new one unknown, as an unknown installed one is shown.
        QCOMPARE(m_updateHost.calls.first(), QStringLiteral("versions(5.1.0.2301,--)"));
        QCOMPARE(m_updateHost.calls.last(), QStringLiteral("close(0,%1)").arg(FirmwareResult::UploadRefused));
        QVERIFY(sim()->requestsTo(QStringLiteral("power_mgmt")).isEmpty());
        m_api->initializeAllControllerInfo();
        QCOMPARE(installedVersion(), QStringLiteral("5.1.0.2301"));
    }

    void enclosureWhoseLinkGoesDuringTheUploadIsToldUnreachable()
    {
        // The upload's answer is held (a silent link keeps the request open until it gives up, a minute or
        // more); meanwhile the link goes, and discovery no longer finds the enclosure: the progress is to
        // say at once that it cannot be reached, while the held request still keeps it registered.
        const QString path = writeImage("5.2.1", "2402");
        QVERIFY(!path.isEmpty());
        sim()->injectFault(Fault(Fault::Delay, 600000, QStringLiteral("upload")));
        DialogAnswerer answers;
        answers.enqueueFile(path);
        _CONTROLLER_INFO info = record();
        FWInfoPage page;
        page.slotDeviceChanged(info);
        page.browseTriggered();
        page.updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(uploadedAnything(), 30000);
        QVERIFY(!m_api->isAwaitedUnreachable(m_id));

        const auto found = discoveredOnLoopback(m_server->port());
        m_api->updateCTDevIPPortInfo({});
        QVERIFY(m_api->isDeviceExisted(m_id));
        QVERIFY(m_api->isAwaitedUnreachable(m_id));
        // Found on its link again: the dial alone once more.
        m_api->updateCTDevIPPortInfo(found);
        QVERIFY(!m_api->isAwaitedUnreachable(m_id));

        // The enclosure goes for good: the flashing ends, told as never back.
        m_server.reset();
        flashingEnds();
    }

    void olderImageRefusedWithoutAgreement()
    {
        // The emulator's own rule, which the flow above relies on.
        const QString path = writeImage("5.0.3", "2211");
        QVERIFY(!path.isEmpty());
        QList<_UPDATE_FW_FILE_INFO> list { { path, RURIRER_FWUPDATE_CONTROLLER_IMAGE } };
        QVERIFY(m_api->lockHandle(true));
        QCOMPARE(m_api->updateFirmware(m_id, &list), FirmwareResult::UploadRefused);
        m_api->lockHandle(false);
        QVERIFY(sim()->requestsTo(QStringLiteral("power_mgmt")).isEmpty());
        m_api->initializeAllControllerInfo();
        QCOMPARE(installedVersion(), QStringLiteral("5.1.0.2301"));
    }
};

HALVDESK_TEST_MAIN(TestFirmwareFlashCt)
#include "tst_firmware_flash_ct.moc"
