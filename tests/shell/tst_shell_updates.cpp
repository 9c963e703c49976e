// The window's update checks against the loopback update server: what a user's
// check shows, what an automatic one shows, the firmware versions remembered, and
// single-shot re-arming while a check runs.
#include "TestMain.h"

#include "BridgeModels.h"
#include "CZELKRaidAPI.h"
#include "DesktopLauncher.h"
#include "DialogAnswerer.h"
#include "DownloadAPP.h"
#include "FWUpdateNotification.h"
#include "FakeClock.h"
#include "HostFixture.h"
#include "MainPage.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RecordingLauncher.h"
#include "RecordingTrayNotifier.h"
#include "RuriRerDialog.h"
#include "RuriRerLinks.h"
#include "RuriRerSettings.h"
#include "UpdateDialog.h"
#include "UpdateServerProbe.h"
#include "UpdateServerSim.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

using namespace halvdesk::test;
using UpdateSim::UpdateServerSim;

namespace {

constexpr unsigned short kKv518ct = 0x202;

const QString kAppPath = QStringLiteral("/SoftwareReleaseS.xml");
const QString kFwPath = QStringLiteral("/HalvDesk.xml");
const QString kNewer = QStringLiteral("A newer version (1.3.8.0001) of Zelk Halvenor is available.");

QByteArray appDescription(const QByteArray &version, const QByteArray &build)
{
    return "<releases><app><applicationName>com.zelk.rurirer</applicationName><platforms><platform>"
           "<platformName>Linux</platformName><software><version>"
        + version + "</version><buildNumber>" + build
        + "</buildNumber><downloadURL>https://m.one/halvdesk.deb</downloadURL></software>"
          "</platform></platforms></app></releases>";
}

/// A newer version offering @p urls, with the installer's @p sha256 and @p size.
QByteArray describedInstaller(const QStringList &urls, const QByteArray &sha256, qint64 size)
{
    QByteArray software = "<version>1.3.8</version><buildNumber>0001</buildNumber>";
    for (const QString &url : urls)
        software += "<downloadURL>" + url.toUtf8() + "</downloadURL>";
    if (!sha256.isEmpty())
        software += "<sha256>" + sha256 + "</sha256>";
    if (size >= 0)
        software += "<size>" + QByteArray::number(size) + "</size>";
    return "<releases><app><applicationName>com.zelk.rurirer</applicationName><platforms><platform>"
           "<platformName>Linux</platformName><software>"
        + software + "</software></platform></platforms></app></releases>";
}

QByteArray firmwareDescription(const QByteArray &version)
{
    return "<r><p><productName>KV-518CT</productName><firmware><version>" + version
        + "</version></firmware></p></r>";
}

/// How the server answers both descriptions in a row.
enum class Answer { Serve, Silence, Refuse, UntrustedCertificate };

/// What a user's check showed: the dialog's message and whether it offered a download.
struct Shown
{
    QString message;
    bool offersDownload = false;
};

} // namespace

Q_DECLARE_METATYPE(Answer)

/// How the emulated server offers the installer in the download rows.
enum class Offer {
    Described,
    ChecksumOnly,
    SizeOnlyGzipUnsaid, ///< a size and no checksum given, a gzip body of that size sent without saying so
    Undescribed,
    Gzip,
    WrongHash,
    WrongSize,
    Drip,
    NoPortListening,
    OtherSystemOnly
};
Q_DECLARE_METATYPE(Offer)

class TestShellUpdates : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeBridgeFamily> m_family;
    std::unique_ptr<DialogAnswerer> m_answerer;
    std::unique_ptr<UpdateServerSim> m_server;
    std::unique_ptr<RuriRerDialog> m_window;
    QTemporaryDir m_certificates;

    RuriRerSettingsBase *settings() { return RuriRerSettings::getInstance(); }

    /// Points both checks at @p port, over TLS when @p tls.
    void pointAt(quint16 port, bool tls)
    {
        for (const QString &kind : { QStringLiteral("FWInfo"), QStringLiteral("SoftwareInfo") }) {
            settings()->setValue(kind + QStringLiteral("SSL"), tls);
            settings()->setValue(kind + QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
            settings()->setValue(kind + QStringLiteral("Port"), port);
        }
        settings()->setValue(QStringLiteral("FWInfoPath"), kFwPath);
        settings()->setValue(QStringLiteral("SoftwareInfoPath"), kAppPath);
    }

    /// Starts the window on the family's enclosures, without start-up checks.
    void startWindow()
    {
        settings()->setCheckforUpdate(false);
        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        m_window = std::make_unique<RuriRerDialog>(nullptr, options);
        m_window->slotInitContinue();
    }

    /// The window after its start, with one KV-518CT running 5.1.0 and automatic checks armed by the test
    /// only.
    RuriRerDialog *makeWindow()
    {
        auto enclosure = FakeEnclosurePtr::create(QStringLiteral("CT-1"), RURIRER_CONTROLLERTYPE_CONTROLLER,
                                                  std::uint16_t(kKv518ct));
        enclosure->setSnapshot(SnapshotBuilder::kv518ct(QStringLiteral("CT-1")).build());
        enclosure->setFirmwareVersion(QStringLiteral("5.1.0"));
        m_family->setEnclosures({ enclosure });
        startWindow();
        settings()->setCheckforUpdate(true);
        // Generous: a loaded runner must not turn an answered check into a time-out.
        m_window->setUpdateRequestTimeoutMs(10000);
        RecordingTrayNotifier::last()->balloons.clear();
        return m_window.get();
    }

    /// Records the message of the next update dialog and dismisses it.
    void answerUpdateDialog(Shown *shown)
    {
        m_answerer->enqueue([shown](QDialog *dialog) {
            auto *update = qobject_cast<UpdateDialog *>(dialog);
            if (update) {
                shown->message = update->messageText()->text();
                shown->offersDownload = update->downloadButton() != nullptr;
            }
            return int(QDialog::Rejected);
        });
    }

    QStringList balloonMessages() const
    {
        QStringList messages;
        for (const RecordingTrayNotifier::Balloon &balloon : RecordingTrayNotifier::last()->balloons)
            messages << balloon.message;
        return messages;
    }

    /// Lets the queued calls of a finished check run, so a re-armed check would have started.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
        RecordingTrayNotifier::install();
        settings()->loadSettings();
    }

    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_family = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        m_server = std::make_unique<UpdateServerSim>();
        QVERIFY(m_server->start());
        QFile::remove(FWUpdateNotification::cachedDescriptionPath());
        settings()->remove(QStringLiteral("FWUpdateTime"));
        settings()->fwUpdateTime = QDateTime();
    }

    void cleanup()
    {
        m_window.reset();
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_server.reset();
        m_family.reset();
        m_answerer.reset();
        m_clock.reset();
    }

    void checksAgainstTheServer_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("appBody");
        QTest::addColumn<QByteArray>("fwBody");
        QTest::addColumn<QString>("userMessage");
        QTest::addColumn<QString>("latestFirmware");

        const QString none = QStringLiteral("No update available.");
        // Failures say why: the server (named) or the network; a refused certificate links to support.
        const QString unable = QStringLiteral("unreached");
        const QString refused = QStringLiteral("certificate");
        QTest::newRow("newer") << Answer::Serve << 200 << appDescription("1.3.8", "0001")
                               << firmwareDescription("5.2.0") << kNewer << "5.2.0";
        QTest::newRow("equal") << Answer::Serve << 200 << appDescription("1.3.7", "0913")
                               << firmwareDescription("5.1.0") << none << "5.1.0";
        QTest::newRow("older") << Answer::Serve << 200 << appDescription("1.3.6", "0999")
                               << firmwareDescription("5.0.9") << none << "5.0.9";
        QTest::newRow("garbled") << Answer::Serve << 200 << QByteArray("<html><body>Sign in")
                                 << QByteArray("\x01<<") << unable << "";
        QTest::newRow("404") << Answer::Serve << 404 << appDescription("1.3.8", "0001")
                             << firmwareDescription("5.2.0") << unable << "";
        QTest::newRow("refused") << Answer::Refuse << 200 << QByteArray() << QByteArray() << unable << "";
        QTest::newRow("time-out") << Answer::Silence << 200 << QByteArray() << QByteArray() << unable << "";
        QTest::newRow("certificate refused")
            << Answer::UntrustedCertificate << 200 << appDescription("1.3.8", "0001")
            << firmwareDescription("5.2.0") << refused << "";
    }

    void checksAgainstTheServer()
    {
        QFETCH(Answer, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, appBody);
        QFETCH(QByteArray, fwBody);
        QFETCH(QString, userMessage);
        QFETCH(QString, latestFirmware);

        quint16 port = m_server->serverPort();
        if (answer == Answer::Refuse) {
            m_server->close(); // nothing listens there any more
        } else if (answer == Answer::Silence) {
            UpdateSim::Route silent;
            silent.fault = UpdateSim::Fault::Silence;
            m_server->setRoute(kAppPath, silent);
            m_server->setRoute(kFwPath, silent);
        } else {
            m_server->setFile(kAppPath, appBody, status);
            m_server->setFile(kFwPath, fwBody, status);
        }
        if (answer == Answer::UntrustedCertificate) {
            QSslCertificate certificate;
            QSslKey key;
            QString error;
            if (!UpdateSim::makeTestCertificate(m_certificates.path(), certificate, key, &error))
                QSKIP(qPrintable(error));
            m_server->close();
            m_server->setTls(certificate, key);
            QVERIFY(m_server->start());
            port = m_server->serverPort();
        }
        pointAt(port, answer == Answer::UntrustedCertificate);
        RuriRerDialog *window = makeWindow();
        if (answer == Answer::Silence)
            window->setUpdateRequestTimeoutMs(300);
        const int shownAtStart = m_answerer->presented().size();

        // A user's check: one dialog with the outcome. It reads the firmware description anew too,
        // which announces an enclosure running older firmware once, in a balloon.
        Shown shown;
        answerUpdateDialog(&shown);
        window->triggeredCheckforUpdate();
        QVERIFY(window->appCheckRunning());
        QVERIFY(window->fwCheckRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!window->appCheckRunning() && !window->fwCheckRunning(), 10000);
        settle();
        if (answer == Answer::Serve)
            QCOMPARE(m_server->requestCount(kFwPath), 1);
        QCOMPARE(window->getFWLatestVersion(kKv518ct), latestFirmware);
        const bool newerFirmware = latestFirmware == QLatin1String("5.2.0");
        QCOMPARE(balloonMessages(),
                 newerFirmware ? QStringList { QStringLiteral(
                     "KV-518CT: A new firmware version (5.2.0) is available.") }
                               : QStringList());
        RecordingTrayNotifier::last()->balloons.clear();
        QCOMPARE(m_answerer->presented().size(), shownAtStart + 1);
        if (userMessage == QLatin1String("unreached")) {
            QVERIFY2(shown.message.startsWith(QLatin1String("Unable to check for update.<br>")),
                     qPrintable(shown.message));
            const QString why = UpdateServerProbe::networkAvailable()
                ? QStringLiteral("The update server could not be reached.<br>127.0.0.1")
                : QStringLiteral("No network connection is available.");
            QVERIFY2(shown.message.endsWith(why), qPrintable(shown.message));
        } else if (userMessage == QLatin1String("certificate")) {
            QVERIFY2(shown.message.startsWith(QLatin1String("Unable to check for update. <a href=\"")
                                              + QLatin1String(RuriRerLinks::kSupport)),
                     qPrintable(shown.message));
            QVERIFY(shown.message.contains(QLatin1String("Contact Zelk support")));
        } else {
            QCOMPARE(shown.message, userMessage);
        }
        const bool newerOffered = userMessage.startsWith(QLatin1String("A newer"));
        QCOMPARE(shown.offersDownload, newerOffered);
        // The menu entry shows that a newer version waits.
        QCOMPARE(!window->mainPageWidget()->checkUpdateAction()->icon().isNull(), newerOffered);

        // An automatic check shows no dialog: a balloon for a newer version, else nothing.
        window->setUpdateCheckTimer(0);
        QVERIFY(window->appCheckTimer()->isSingleShot());
        QTRY_VERIFY(window->appCheckRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!window->appCheckRunning(), 10000);
        settle();
        QCOMPARE(m_answerer->presented().size(), shownAtStart + 1);
        QCOMPARE(balloonMessages(), newerOffered ? QStringList { kNewer } : QStringList());
        RecordingTrayNotifier::last()->balloons.clear();

        // The firmware check, forced as the firmware page asks it, then automatic: no
        // dialog either way; the latest version of the model stays remembered, and the
        // enclosure announced by the user's check is not announced again.
        window->fwCheckforUpdate(true);
        QVERIFY(window->fwCheckRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!window->fwCheckRunning(), 10000);
        QCOMPARE(window->getFWLatestVersion(kKv518ct), latestFirmware);
        // Its start and its end are told: a check on the test's clock may end between two looks.
        QSignalSpy checkEdges(window, &RuriRerDialog::duringGetFWInfo);
        window->setFWUpdateCheckTimer(0);
        QVERIFY(window->fwCheckTimer()->isSingleShot());
        QTRY_VERIFY_WITH_TIMEOUT(checkEdges.size() >= 2 && !window->fwCheckRunning(), 10000);
        settle();
        QCOMPARE(window->getFWLatestVersion(kKv518ct), latestFirmware);
        QCOMPARE(m_answerer->presented().size(), shownAtStart + 1);
        QCOMPARE(balloonMessages(), QStringList());
        // The automatic firmware check re-arms itself a week on.
        QCOMPARE(window->fwCheckTimer()->interval(), 604800000);
    }

    // One balloon per outdated enclosure: two of one model on old firmware give two.
    void eachOutdatedEnclosureIsAnnounced()
    {
        m_server->setFile(kFwPath, firmwareDescription("5.2.0"));
        pointAt(m_server->serverPort(), false);
        QList<FakeEnclosurePtr> enclosures;
        for (const QString &id : { QStringLiteral("CT-1"), QStringLiteral("CT-2"), QStringLiteral("CT-3") }) {
            auto enclosure
                = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_CONTROLLER, std::uint16_t(kKv518ct));
            enclosure->setSnapshot(SnapshotBuilder::kv518ct(id).build());
            // The third runs the release already.
            enclosure->setFirmwareVersion(id == QLatin1String("CT-3") ? QStringLiteral("5.2.0")
                                                                      : QStringLiteral("5.1.0"));
            enclosures << enclosure;
        }
        m_family->setEnclosures(enclosures);
        startWindow();
        m_window->setUpdateRequestTimeoutMs(10000);
        QCOMPARE(m_window->deviceCount(), 3);
        RecordingTrayNotifier::last()->balloons.clear();

        m_window->fwCheckforUpdate(true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->fwCheckRunning(), 10000);
        settle();
        const QString notice = QStringLiteral("KV-518CT: A new firmware version (5.2.0) is available.");
        // The tray's queue spaces the balloons.
        QTRY_COMPARE_WITH_TIMEOUT(balloonMessages(), QStringList({ notice, notice }), 10000);
        settle();
        QCOMPARE(balloonMessages(), QStringList({ notice, notice }));
    }

    // The downloaded installer is never run: the user is told where it is and may have it shown
    // in its folder; the program goes on.
    void downloadedInstallerIsShownNotRun_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("revealed");
        QTest::newRow("show it") << int(QMessageBox::Yes) << true;
        QTest::newRow("not now") << int(QMessageBox::No) << false;
    }

    void downloadedInstallerIsShownNotRun()
    {
        QFETCH(int, button);
        QFETCH(bool, revealed);
        m_server->setFile(kAppPath, appDescription("1.3.8", "0001"));
        m_server->setFile(kFwPath, firmwareDescription("5.1.0"));
        pointAt(m_server->serverPort(), false);
        RuriRerDialog *window = makeWindow();
        RecordingLauncher launcher;
        Qcommon::DesktopLauncher::setInstance(&launcher);
        QTemporaryDir downloads;
        const QString installer = downloads.filePath(QStringLiteral("halvdesk.deb"));
        QFile file(installer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("package");
        file.close();

        m_answerer->enqueueResult(1); // "Download"
        m_answerer->enqueue([&installer](QDialog *dialog) {
            // The download, as if it had saved and verified the installer.
            QMetaObject::invokeMethod(dialog, "slotUpdateFinish", Q_ARG(QString, installer));
            return dialog->result();
        });
        QString text;
        m_answerer->enqueue([&text, button](QDialog *dialog) {
            auto *box = qobject_cast<MessageBoxBase *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            text = box->textLabel->text();
            (button == QMessageBox::Yes ? box->yesButton : box->noButton)->click();
            return box->result();
        });
        window->triggeredCheckforUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(!window->appCheckRunning() && !window->fwCheckRunning(), 10000);
        QTRY_VERIFY(!text.isEmpty());
        Qcommon::DesktopLauncher::setInstance(nullptr);
        QVERIFY2(text.contains(installer), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("package installer")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("will now close")), qPrintable(text));
        QCOMPARE(launcher.revealed, revealed ? QStringList { installer } : QStringList());
        QVERIFY(QFile::exists(installer));
        QVERIFY(!window->isExiting());
    }

    // A user's download of the newer version, walked as a user does: the emulator serves its folder,
    // written after it started, and every failure's box says why.
    void downloadsSayWhyTheyFail_data()
    {
        QTest::addColumn<Offer>("offer");
        QTest::addColumn<QString>("told"); ///< what the box says, or the update dialog's added line
        // "Verified" only where the description gave a checksum to compare the file with; a size alone
        // is said to be all that was checked.
        QTest::newRow("described, saved") << Offer::Described << "has been downloaded and verified:";
        QTest::newRow("checksum alone given, saved")
            << Offer::ChecksumOnly << "has been downloaded and verified:";
        QTest::newRow("size alone given, an unsaid gzip body of that size saved")
            << Offer::SizeOnlyGzipUnsaid
            << "has been downloaded:<br>%1<br>Only its size was checked, and it matches the release "
               "description. The description gives no checksum, so the package could not be verified.";
        QTest::newRow("neither size nor checksum given, saved")
            << Offer::Undescribed
            << "has been downloaded:<br>%1<br>It could not be checked: the release description gives neither "
               "its size nor its checksum.";
        // Asked for as it is: a compressed body is another file, whatever the description gives.
        QTest::newRow("compressed though not asked for")
            << Offer::Gzip << "The server sent the file in an encoding that was not asked for (gzip).";
        QTest::newRow("wrong hash") << Offer::WrongHash << "The downloaded file is damaged.";
        QTest::newRow("wrong size") << Offer::WrongSize << "The downloaded file has the wrong size.";
        QTest::newRow("a byte now and then") << Offer::Drip << "The download stalled.";
        QTest::newRow("nothing listens there") << Offer::NoPortListening << "Connection refused";
        QTest::newRow("an installer for another system only")
            << Offer::OtherSystemOnly << "No installer for this system is offered with this version.";
    }

    void downloadsSayWhyTheyFail()
    {
        QFETCH(Offer, offer);
        QFETCH(QString, told);
        QTemporaryDir served;
        m_server->serveFolder(served.path());
        const QByteArray installer = QByteArray(200000, 'i') + "end";
        const QString name = QStringLiteral("halvdesk_1.3.8.0001_amd64.deb");
        QFile file(served.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(installer);
        file.close();
        QString url = m_server->baseUrl() + QLatin1Char('/') + name;
        QByteArray sha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
        qint64 size = installer.size();
        if (offer == Offer::WrongHash)
            sha256 = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
        if (offer == Offer::WrongSize)
            size += 1;
        if (offer == Offer::Undescribed || offer == Offer::Gzip || offer == Offer::SizeOnlyGzipUnsaid)
            sha256.clear();
        if (offer == Offer::Undescribed || offer == Offer::Gzip || offer == Offer::ChecksumOnly)
            size = -1;
        QByteArray body = installer; ///< what the server sends
        if (offer == Offer::SizeOnlyGzipUnsaid) {
            body = UpdateSim::gzip(installer);
            size = body.size();
            UpdateSim::Route compressed;
            compressed.fault = UpdateSim::Fault::GzipUnsaid;
            compressed.folderFile = QLatin1Char('/') + name;
            m_server->setRoute(compressed.folderFile, compressed);
        }
        if (offer == Offer::Gzip) {
            UpdateSim::Route compressed;
            compressed.fault = UpdateSim::Fault::Gzip;
            compressed.folderFile = QLatin1Char('/') + name;
            m_server->setRoute(compressed.folderFile, compressed);
        }
        if (offer == Offer::Drip) {
            UpdateSim::Route drip;
            drip.fault = UpdateSim::Fault::Drip;
            drip.folderFile = QLatin1Char('/') + name;
            drip.dripBytesPerSecond = 10;
            m_server->setRoute(drip.folderFile, drip);
        }
        if (offer == Offer::NoPortListening) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/%2").arg(closed.serverPort()).arg(name);
        }
        if (offer == Offer::OtherSystemOnly)
            url = m_server->baseUrl() + QStringLiteral("/halvdesk-1.3.8.pkg");
        QFile description(served.filePath(kAppPath.mid(1)));
        QVERIFY(description.open(QIODevice::WriteOnly));
        description.write(describedInstaller({ url }, sha256, size));
        description.close();
        pointAt(m_server->serverPort(), false);
        RuriRerDialog *window = makeWindow();
        RecordingLauncher launcher;
        Qcommon::DesktopLauncher::setInstance(&launcher);
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QDir(downloads).removeRecursively();

        Shown shown;
        m_answerer->enqueue([&shown](QDialog *dialog) {
            auto *update = qobject_cast<UpdateDialog *>(dialog);
            if (!update)
                return int(QDialog::Rejected);
            shown.message = update->messageText()->text();
            shown.offersDownload = update->downloadButton() != nullptr;
            return shown.offersDownload ? 1 : int(QDialog::Rejected); // "Download" where offered
        });
        m_answerer->enqueue([](QDialog *dialog) {
            auto *download = qobject_cast<DownloadAPP *>(dialog);
            if (!download)
                return int(QDialog::Rejected);
            download->setStallTimeoutMs(500);
            QSignalSpy finished(download, &QDialog::finished);
            download->open();
            return finished.wait(20000) ? finished.first().first().toInt() : -1;
        });
        QString box;
        m_answerer->enqueue([&box](QDialog *dialog) {
            auto *message = qobject_cast<MessageBoxBase *>(dialog);
            if (message)
                box = message->textLabel->text();
            return int(QDialog::Rejected);
        });
        const int before = m_answerer->presented().size();
        window->triggeredCheckforUpdate();
        QTRY_VERIFY_WITH_TIMEOUT(!window->appCheckRunning() && !window->fwCheckRunning(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_answerer->presented().size() > before, 10000);
        settle();

        if (offer == Offer::OtherSystemOnly) {
            Qcommon::DesktopLauncher::setInstance(nullptr);
            // Said in the dialog, which offers no download that could only fail.
            QCOMPARE(shown.message, kNewer + QStringLiteral("<br>") + told);
            QVERIFY(!shown.offersDownload);
            QCOMPARE(m_answerer->presented().size(), before + 1);
            return;
        }
        QCOMPARE(shown.message, kNewer);
        QTRY_VERIFY_WITH_TIMEOUT(!box.isEmpty(), 20000);
        Qcommon::DesktopLauncher::setInstance(nullptr);
        const QStringList saved = QDir(downloads).entryList(QDir::Files | QDir::Hidden);
        if (offer == Offer::Described || offer == Offer::ChecksumOnly || offer == Offer::SizeOnlyGzipUnsaid
            || offer == Offer::Undescribed) {
            QCOMPARE(saved, QStringList { name });
            QFile kept(QDir(downloads).filePath(name));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), body);
            QVERIFY2(box.contains(told.arg(QDir(downloads).filePath(name))), qPrintable(box));
            QCOMPARE(box.contains(QLatin1String("and verified")),
                     offer == Offer::Described || offer == Offer::ChecksumOnly);
            return;
        }
        QCOMPARE(saved, QStringList());
        QVERIFY2(box.startsWith(QStringLiteral("Failed to download file.<br>")), qPrintable(box));
        QVERIFY2(box.contains(told), qPrintable(box));
    }

    void aFlashedEnclosureKeepsItsFirstVersion()
    {
        RuriRerDialog *window = makeWindow();
        window->addUpdatedFWDevice(QString(), QStringLiteral("5.2.0"));
        QVERIFY(!window->deviceFWUpdated(QString()));
        window->addUpdatedFWDevice(QStringLiteral("CT-1"), QStringLiteral("5.2.0"));
        window->addUpdatedFWDevice(QStringLiteral("CT-1"), QStringLiteral("5.3.0"));
        QVERIFY(window->deviceFWUpdated(QStringLiteral("CT-1")));
        QCOMPARE(window->updatedFWVersion(QStringLiteral("CT-1")), QStringLiteral("5.2.0"));
    }

    void flashedBridgeEnclosureWaitsForItsRestart_data()
    {
        QTest::addColumn<QString>("written"); ///< the package's controller version, empty when unknown
        QTest::addColumn<QString>("afterRestart");
        QTest::addColumn<QString>("seen"); ///< how the window saw the enclosure leave or come back, if it did
        QTest::addColumn<bool>("waiting");
        const QString newer = QStringLiteral("1.06-100");
        const QString old = QStringLiteral("0.110-913");
        const QString logged = QStringLiteral("logged");
        const QString listed = QStringLiteral("listed");
        // Switched off and on between two looks: listed before and after, on a new USB attachment.
        const QString reattached = QStringLiteral("reattached");
        QTest::newRow("chips report the package") << newer << newer << QString() << false;
        QTest::newRow("chips still report the old one") << newer << old << QString() << true;
        QTest::newRow("chips unreadable") << newer << QString() << QString() << true;
        // A cable pulled and put back: the enclosure kept its power and runs the old firmware still.
        QTest::newRow("logged gone and back, old firmware") << newer << old << logged << true;
        QTest::newRow("out of the list and back, old firmware") << newer << old << listed << true;
        QTest::newRow("out of the list and back, the package") << newer << newer << listed << false;
        // The same package flashed again: the chips report the same versions before and after, and only
        // the restart itself tells it.
        QTest::newRow("same versions, logged gone and back") << old << old << logged << false;
        QTest::newRow("same versions, out of the list and back") << old << old << listed << false;
        QTest::newRow("same versions, back on another attachment") << old << old << reattached << false;
        QTest::newRow("back on another attachment, the package") << newer << newer << reattached << false;
        QTest::newRow("back on another attachment, old firmware") << newer << old << reattached << true;
        // Nor do versions the package does not give.
        QTest::newRow("package's versions unknown, chips report others")
            << QString() << newer << QString() << false;
        QTest::newRow("package's versions unknown, logged gone and back")
            << QString() << old << logged << false;
        QTest::newRow("package's versions unknown, chips as before") << QString() << old << QString() << true;
    }
    void flashedBridgeEnclosureWaitsForItsRestart()
    {
        // No release list names the bridge firmware: only the chips' versions and what the window sees of
        // the enclosure tell a restart.
        QFETCH(QString, written);
        QFETCH(QString, afterRestart);
        QFETCH(QString, seen);
        QFETCH(bool, waiting);
        const QString id = QStringLiteral("KV73-1");
        auto enclosure = FakeEnclosurePtr::create(id, RURIRER_CONTROLLERTYPE_BRIDGE, std::uint16_t(0x0013));
        enclosure->setSnapshot(SnapshotBuilder::kv73(id).disks({ 0, 1 }).build());
        enclosure->firmware.setComponentVersions({ { FW_FILE_JMB393, QStringLiteral("0.110-913") } });
        m_family->setEnclosures({ enclosure });
        // Its USB device, numbered by the bus at each attachment.
        std::optional<halvdesk::test::HostFixture> host;
        QString usbFolder;
        if (seen == QLatin1String("reattached")) {
            host.emplace();
            usbFolder
                = host->addUsbDevice({ QStringLiteral("2-1"), HostPlatform::kZelkUsbVendorId, 0x0013,
                                       QStringLiteral("KV-73"), QString::fromLatin1(id.toLatin1().toHex()) });
            host->write(usbFolder + QStringLiteral("/devnum"), "5\n");
        }
        startWindow();

        m_window->addUpdatedFWDevice(id, QStringLiteral("1.06"), { { FW_FILE_JMB393, written } });
        QMap<_FW_FILE_TYPE_, QString> chips;
        if (!afterRestart.isEmpty())
            chips.insert(FW_FILE_JMB393, afterRestart);
        enclosure->firmware.setComponentVersions(chips);
        RuriRerEventInfoList rescan(1);
        rescan[0] = _RURIRER_EVENTINFO {};
        rescan[0].eventCount = 1;
        rescan[0].events[0].code = 51;
        if (seen == QLatin1String("logged")) {
            // As the window logs an enclosure that went and came back between two of its passes.
            m_window->writeLog(RuriRerDialog::kEventDisconnected, 0, 0, 0);
            m_window->writeLog(1, 0, 0, 0);
        } else if (seen == QLatin1String("reattached")) {
            // A pass while it still runs what it ran at the flash, then the switch between two passes.
            enclosure->firmware.setComponentVersions({ { FW_FILE_JMB393, QStringLiteral("0.110-913") } });
            g_ZELKRaidAPI->initializeAllControllerInfo();
            m_window->slotUpdateControllerState(true, rescan, 1);
            QVERIFY(m_window->deviceFWUpdated(id));
            host->write(usbFolder + QStringLiteral("/devnum"), "6\n");
            enclosure->firmware.setComponentVersions(chips);
        } else if (seen == QLatin1String("listed")) {
            m_family->setEnclosures({});
            g_ZELKRaidAPI->initializeAllControllerInfo();
            m_window->slotUpdateControllerState(true, rescan, 1);
            QCOMPARE(m_window->deviceCount(), 0);
            m_family->setEnclosures({ enclosure });
        }
        g_ZELKRaidAPI->initializeAllControllerInfo();
        m_window->slotUpdateControllerState(true, rescan, 1);
        QCOMPARE(m_window->deviceCount(), 1);
        QCOMPARE(m_window->deviceFWUpdated(id), waiting);
    }

    void firingDuringARunningCheckRunsOnceMore()
    {
        UpdateSim::Route slow;
        slow.body = appDescription("1.3.7", "0913");
        slow.fault = UpdateSim::Fault::Delay;
        // Long enough that the five firings below happen while both checks run, also on a
        // loaded runner.
        slow.delayMs = 2000;
        m_server->setRoute(kAppPath, slow);
        slow.body = "<r/>"; // names no product: nothing is cached, so every check asks the server
        m_server->setRoute(kFwPath, slow);
        pointAt(m_server->serverPort(), false);
        RuriRerDialog *window = makeWindow();
        const int shownAtStart = m_answerer->presented().size();
        window->setUpdateRequestTimeoutMs(5000);

        window->setUpdateCheckTimer(0);
        QTRY_VERIFY(window->appCheckRunning());
        window->fwCheckforUpdate(false);
        QVERIFY(window->fwCheckRunning());
        // Timers fire again and again while both checks run.
        for (int i = 0; i < 5; ++i) {
            window->setUpdateCheckTimer(0);
            window->setFWUpdateCheckTimer(0);
            QTRY_VERIFY(!window->appCheckTimer()->isActive() && !window->fwCheckTimer()->isActive());
        }
        QVERIFY(window->appCheckRunning() && window->fwCheckRunning());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(kAppPath), 1, 10000);

        // Each kind runs exactly once more after its running check, then rests.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(kAppPath), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(kFwPath), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->appCheckRunning() && !window->fwCheckRunning(), 10000);
        settle();
        QVERIFY(!window->appCheckRunning() && !window->fwCheckRunning());
        QCOMPARE(m_server->requestCount(kAppPath), 2);
        QCOMPARE(m_server->requestCount(kFwPath), 2);
        QCOMPARE(m_answerer->presented().size(), shownAtStart);
    }
};

HALVDESK_TEST_MAIN(TestShellUpdates)
#include "tst_shell_updates.moc"
