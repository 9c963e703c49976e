// The single-instance channel: each second start is one request to show the window.
#include "TestMain.h"

#include "SingleAppServer.h"

#include <QFileInfo>

#include <QDir>

#include "Wait.h"
#include <QElapsedTimer>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace halvdesk::test;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void everyConnectionIsOneRequest()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("single");
        SingleAppServer server(name);
        QVERIFY(server.isListening());
        QSignalSpy requests(&server, &SingleAppServer::sigShowWindowReq);

        // More requests than the server's pending-connection queue holds.
        constexpr int Starts = 45;
        for (int i = 0; i < Starts; ++i) {
            SingleAppClient client(name);
            client.sendShowWindowReq();
            QVERIFY(waitUntil([&] { return requests.count() == i + 1; }));
        }
        QCOMPARE(requests.count(), Starts);
    }

    void staleSocketFileDoesNotBlockListening()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("single");
        // A file left by a crashed instance: bound, never listened on, never removed.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof(address.sun_path));
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        QVERIFY(QFile::exists(name));

        SingleAppServer server(name);
        QVERIFY(server.isListening());
        QSignalSpy requests(&server, &SingleAppServer::sigShowWindowReq);
        SingleAppClient client(name);
        client.sendShowWindowReq();
        QVERIFY(waitUntil([&] { return requests.count() == 1; }));
    }

    void requestWithoutRunningInstanceIsHarmless()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("nobody-listens");
        SingleAppClient client(name);
        QElapsedTimer elapsed;
        elapsed.start();
        client.sendShowWindowReq();
        // A second start with no first instance neither waits nor leaves a socket behind.
        QVERIFY(elapsed.elapsed() < 5000);
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
    }
};

HALVDESK_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
