// What the no-device page says about the disk-access service, on the real window: a controller
// enclosure goes away while the service channel is in one state or another.
#include "TestMain.h"

#include "JourneyApp.h"
#include "LoopbackController.h"
#include "NoDevicePage.h"
#include "QIPCRAIDHelper.h"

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
        QTest::addColumn<QStringList>("expected"); // "%1": the socket's path
        QTest::addColumn<QString>("absent");

        // A service that never came (a controller user without it) is not one that stopped.
        QTest::newRow("service never connected")
            << true << true << QStringList { "Ensure that the external storage device" }
            << "service has stopped";
        QTest::newRow("socket cannot be made")
            << false << true << QStringList { "(%1)", "group \"staff\"", "restart" } << "service has stopped";
        QTest::newRow("user not allowed")
            << true << false << QStringList { "may not use", "group \"staff\"", "log out" }
            << "service has stopped";
    }

    void adviceWhenTheEnclosureGoes()
    {
        QFETCH(bool, folderExists);
        QFETCH(bool, userAllowed);
        QFETCH(QStringList, expected);
        QFETCH(QString, absent);

        QTemporaryDir dir;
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
    }
};

HALVDESK_TEST_MAIN(TestJourneyServiceAdvice)
#include "tst_journey_service_advice.moc"
