// What the no-device page says about the disk-access service, on the real window: a controller
// enclosure goes away while the service channel is in one state or another.
#include "TestMain.h"

#include "JourneyApp.h"
#include "LoopbackController.h"
#include "NoDevicePage.h"
#include "QIPCRAIDHelper.h"
#include "QIPCServiceInUse.h"

#include <QTemporaryDir>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

constexpr int kLongMs = 60000;

/// The application's service channel on a socket of the test's, as main makes it; no service comes.
class ServiceChannel
{
public:
    explicit ServiceChannel(const QString &socketPath)
    {
        delete pIPCHelper;
        pIPCHelper = new QIPCRAIDHelper(socketPath, 0, geteuid());
    }
    ~ServiceChannel()
    {
        delete pIPCHelper;
        pIPCHelper = nullptr;
    }
    ServiceChannel(const ServiceChannel &) = delete;
    ServiceChannel &operator=(const ServiceChannel &) = delete;
};

} // namespace

class TestJourneyServiceAdvice : public QObject
{
    Q_OBJECT

private slots:
    void adviceWhenTheEnclosureGoes_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("userAllowed");
        QTest::addColumn<bool>("inUse"); // the service serves another application
        QTest::addColumn<QStringList>("expected"); // "%1": the socket's path
        QTest::addColumn<QString>("absent");

        // A service that never came (a controller user without it) is not one that stopped.
        QTest::newRow("service never connected")
            << true << true << false << QStringList { "Ensure that the external storage device" }
            << "service has stopped";
        QTest::newRow("socket cannot be made")
            << false << true << false << QStringList { "(%1)", "group \"staff\"", "restart" }
            << "service has stopped";
        QTest::newRow("user not allowed")
            << true << false << false << QStringList { "may not use", "group \"staff\"", "log out" }
            << "service has stopped";
        // The service serves one application at a time: this one waits its turn.
        QTest::newRow("service in use by another user")
            << true << true << true
            << QStringList { "in use by another user's Zelk Halvenor", "as soon as the service is free" }
            << "Ensure that the external storage device";
    }

    void adviceWhenTheEnclosureGoes()
    {
        QFETCH(bool, folderExists);
        QFETCH(bool, userAllowed);
        QFETCH(bool, inUse);
        QFETCH(QStringList, expected);
        QFETCH(QString, absent);
        if (inUse && ::geteuid() != 0)
            QSKIP("the in-use file counts only as root's: needs root");

        QTemporaryDir dir;
        // As the service marks the socket folder while it serves another application.
        QIPCServiceInUse::Marker service(dir.path());
        if (inUse)
            QVERIFY(service.setServing(true));
        const QString socketPath
            = dir.filePath(folderExists ? QStringLiteral("qipc.key") : QStringLiteral("missing/qipc.key"));
        ServiceChannel channel(socketPath);
        LoopbackController enclosure;
        ShellAssembly::Options options = JourneyApp::controllerOptions(enclosure);
        options.shell.serviceAccess = [userAllowed](QStringList *groups) {
            *groups = QStringList { QStringLiteral("staff") };
            return userAllowed;
        };
        JourneyApp app(options);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), kLongMs);

        enclosure.setPlugged(false);
        QTRY_COMPARE_WITH_TIMEOUT(app.window()->getCurrentPageType(), int(RuriRerPage::NoDevicePageType),
                                  kLongMs);
        for (const QString &text : expected)
            QTRY_VERIFY2(app.noDeviceAdvice().contains(text.arg(socketPath)),
                         qPrintable(app.noDeviceAdvice()));
        QVERIFY2(!app.noDeviceAdvice().contains(absent), qPrintable(app.noDeviceAdvice()));
        if (inUse) {
            // Free again (the other window closed): the page no longer blames the service, which comes
            // to this window within its reconnect pause; until its enclosures are read it says so.
            QVERIFY(service.setServing(false));
            QTRY_VERIFY2_WITH_TIMEOUT(
                app.noDeviceAdvice().startsWith("Reading the enclosures connected by USB..."),
                qPrintable(app.noDeviceAdvice()), kLongMs);
            QVERIFY2(!app.noDeviceAdvice().contains("Ensure that the external storage device"),
                     qPrintable(app.noDeviceAdvice()));
        }
    }
};

HALVDESK_TEST_MAIN(TestJourneyServiceAdvice)
#include "tst_journey_service_advice.moc"
