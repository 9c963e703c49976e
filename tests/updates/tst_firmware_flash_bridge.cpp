// Firmware update of a bridge enclosure end to end: the firmware page, its flashing
// thread, the facade and the bridge back end, with the emulated KV-73 served by the
// emulator's service in a process of its own, as root: from choosing the package to
// the new version read after the enclosure is switched off and on.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DeviceFamilies.h"
#include "DialogAnswerer.h"
#include "FWInfoPage.h"
#include "FakeClock.h"
#include "FirmwareResult.h"
#include "HostRoot.h"
#include "IsolatedEnvironment.h"
#include "JMBridgeFamily.h"
#include "JMControllerState.h"
#include "PushButton.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsServices.h"
#include "TestChildProcess.h"
#include "device/BridgePackage.h"
#include "device/FakePageHost.h"
#include "device/RecordingUpdateHost.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

using namespace halvdesk::test;

namespace {

/// The release list of the KV-73 as a read description gives it: installed and offered packages.
class KnownReleases : public RuriRerUtilsServices
{
public:
    bool isFirmwareListLoaded(const QString &model) const override { return model == QLatin1String("KV-73"); }
    QVector<FIRMWARE> firmwareReleases(const QString &model) const override
    {
        if (model != QLatin1String("KV-73"))
            return {};
        FIRMWARE installed;
        installed.version = QStringLiteral("1.1.0");
        installed.componentVersions = { { FW_FILE_JMB393, QStringLiteral("0.110-913") },
                                        { FW_FILE_JMS576, QStringLiteral("1.02.03.04") } };
        FIRMWARE offered;
        offered.version = QStringLiteral("1.2.0");
        offered.componentVersions = { { FW_FILE_JMB393, QStringLiteral("1.06-100") },
                                      { FW_FILE_JMS576, QStringLiteral("1.03.00.00") } };
        return { offered, installed };
    }
};

QByteArray readFile(const QString &path, int offset, int length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QByteArray();
    return file.read(length);
}

} // namespace

class TestFirmwareFlashBridge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir { QDir::tempPath() + QStringLiteral("/bridge-flash-XXXXXX") };
    halvdesk::test::TestChildProcess m_service;
    std::unique_ptr<HostPlatform::ScopedHostRoot> m_root;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<JMBridgeFamily> m_family;
    std::unique_ptr<CZELKRaidAPI> m_api;
    std::unique_ptr<FakePageHost> m_pageHost;
    RecordingUpdateHost m_updateHost;
    FixedProbe m_probe;
    KnownReleases m_releases;

    QString simFolder() const { return m_dir.filePath(QStringLiteral("sim")); }
    QString emulator() const { return binaryDir() + QStringLiteral("/halvdesk-bridge-sim"); }

    /// The emulator's folder made, its service started as this (root) process's child and connected.
    bool serve()
    {
        if (QProcess::execute(emulator(),
                              { QStringLiteral("make"), simFolder(), QStringLiteral("--enclosure"),
                                QStringLiteral("KV-73:4") })
            != 0)
            return false;
        m_root = std::make_unique<HostPlatform::ScopedHostRoot>(simFolder() + QStringLiteral("/root"));
        const QString socket = m_dir.filePath(QStringLiteral("qipc.key"));
        delete pIPCHelper;
        // The window trusts only a service running as root.
        pIPCHelper = new QIPCRAIDHelper(socket, QIPCRAIDHelper::StartupWaitMs, 0);
        m_service.setProcessChannelMode(QProcess::ForwardedChannels);
        m_service.start(emulator(),
                        { QStringLiteral("serve"), simFolder(), QStringLiteral("--socket"), socket });
        if (!m_service.waitForStarted(10000))
            return false;
        // Real time: the fake clock would end the helper's own waits at once.
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 60000) {
            QIPCClient *client = pIPCHelper->client();
            if (!client)
                return false;
            client->waitServiceConnected(20);
            if (client->isServiceConnected())
                return true;
        }
        return false;
    }

    /// Switches the emulated enclosure off and on, and waits until the emulator says it did.
    bool powerCycle()
    {
        const QString count = simFolder() + QStringLiteral("/power-cycles.txt");
        QFile::remove(count);
        ::kill(pid_t(m_service.processId()), SIGUSR1);
        QElapsedTimer elapsed;
        elapsed.start();
        while (!QFile::exists(count) && elapsed.elapsed() < 60000)
            QTest::qWait(10);
        return QFile::exists(count);
    }

    /// The emulated enclosure, found and registered: its device id, empty when it was not found.
    QString registeredEnclosure()
    {
        if (m_api->initializeAllControllerInfo() != 1)
            return QString();
        m_api->setInitState(true);
        return m_api->getDeviceSNList().value(0);
    }

    QString installedVersion(const QString &id) const
    {
        return RuriRerUtils::getInstance()->getFWVersion(id, 0x0013);
    }

private slots:
    void initTestCase()
    {
        if (geteuid() != 0)
            QSKIP("the emulator's service must run as root");
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(emulator()));
        RuriRerUtilsServices::setInstance(&m_releases);
        MainWindowUpdateServices::setInstance(&m_updateHost);
        UpdateServerProbe::setInstance(&m_probe);
        JMBridgeState::resetForTests();
        QVERIFY(serve());
        m_clock = std::make_unique<FakeClock>();
        m_family = std::make_unique<JMBridgeFamily>();
        DeviceFamilies::setBridge(m_family.get());
        m_api = std::make_unique<CZELKRaidAPI>();
        g_ZELKRaidAPI = m_api.get();
        m_pageHost = std::make_unique<FakePageHost>();
    }

    void cleanupTestCase()
    {
        g_ZELKRaidAPI = nullptr;
        m_api.reset();
        DeviceFamilies::setBridge(nullptr);
        m_family.reset();
        delete pIPCHelper;
        pIPCHelper = nullptr;
        if (m_service.state() != QProcess::NotRunning) {
            m_service.terminate();
            if (!m_service.waitForFinished(10000))
                m_service.kill();
        }
        m_pageHost.reset();
        m_clock.reset();
        m_root.reset();
        UpdateServerProbe::setInstance(nullptr);
        MainWindowUpdateServices::setInstance(nullptr);
        RuriRerUtilsServices::setInstance(nullptr);
    }

    // Its bridge image marked for another chip (byte 21): the package does not fit, and nothing of it
    // is written. Switched off and on, the enclosure runs the release it ran, not the new controller
    // firmware behind the old bridge firmware, a pair no release has.
    void packageThatDoesNotFitLeavesTheFirmware()
    {
        const QString id = registeredEnclosure();
        QVERIFY(!id.isEmpty());
        QCOMPARE(installedVersion(id), QStringLiteral("1.1.0"));

        QByteArray bridge = BridgePackage::bridgeImage();
        bridge[21] = '9';
        const QString package = m_dir.filePath(QStringLiteral("KV-73_1.2.0-other.img"));
        QVERIFY(BridgePackage::write(package, bridge));
        DialogAnswerer answers;
        answers.enqueueFile(package);
        _CONTROLLER_INFO info {};
        QVERIFY(m_api->getControllerInfo(id, info));
        FWInfoPage page;
        page.slotDeviceChanged(info);
        page.browseTriggered();
        page.updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_updateHost.calls.size() > 1, 120000);
        QCOMPARE(m_updateHost.calls.last(), QStringLiteral("close(0,%1)").arg(FirmwareResult::DoesNotFit));
        m_updateHost.calls.clear();
        QVERIFY(!m_api->isHandleLocked());

        QVERIFY(powerCycle());
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        QCOMPARE(installedVersion(id), QStringLiteral("1.1.0"));
    }

    void packageFlashedAndNewVersionAfterRestart()
    {
        const QString id = registeredEnclosure();
        QVERIFY(!id.isEmpty());
        QCOMPARE(installedVersion(id), QStringLiteral("1.1.0"));

        const QByteArray bridge = BridgePackage::bridgeImage();
        const QString package = m_dir.filePath(QStringLiteral("KV-73_1.2.0.img"));
        QVERIFY(BridgePackage::write(package));
        DialogAnswerer answers;
        answers.enqueueFile(package);

        _CONTROLLER_INFO info {};
        QVERIFY(m_api->getControllerInfo(id, info));
        FWInfoPage page;
        page.slotDeviceChanged(info);
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("1.1.0"));
        page.browseTriggered();
        QCOMPARE(page.pathField()->text(), package);
        page.updateButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_updateHost.calls.contains(QStringLiteral("close(1,0)")), 120000);
        QVERIFY(m_updateHost.calls.contains(QStringLiteral("versions(1.1.0,1.2.0)")));
        QVERIFY(m_updateHost.calls.contains(QStringLiteral("addUpdatedFWDevice(%1,1.2.0)").arg(id)));
        QCOMPARE(int(page.status()), int(FWSTATUS_RESTART_NEEDED));
        QVERIFY(answers.presented().isEmpty()); // no downgrade, no failure
        // The bridge chip's serial flash holds the new image; the enclosure still runs the old one.
        const QString chip
            = simFolder() + QStringLiteral("/root/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1");
        QCOMPARE(readFile(chip + QStringLiteral("/zelk-flash"), 0, 512), bridge.left(512));
        QCOMPARE(readFile(chip + QStringLiteral("/zelk-flash"), 1024, 49152), bridge.mid(1024, 49152));
        QCOMPARE(installedVersion(id), QStringLiteral("1.1.0"));
        QVERIFY(!m_api->isHandleLocked());

        // Off and on: the rescan reads the versions the new images report.
        QVERIFY(powerCycle());
        QCOMPARE(m_api->initializeAllControllerInfo(), 1);
        QCOMPARE(installedVersion(id), QStringLiteral("1.2.0"));
        QVERIFY(m_api->getControllerInfo(id, info));
        page.slotDeviceChanged(info);
        QCOMPARE(page.currentVersionLabel()->text(), QStringLiteral("1.2.0"));
    }
};

HALVDESK_TEST_MAIN(TestFirmwareFlashBridge)
#include "tst_firmware_flash_bridge.moc"
