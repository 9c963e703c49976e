#include "TestMain.h"

#include "DownloadAPP.h"
#include "DownloadManager.h"
#include "MirrorProbe.h"
#include "UpdateServerSim.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using UpdateSim::Fault;
using UpdateSim::Route;

namespace {

const QByteArray kPackage = QByteArray(300000, 'z') + "end";

QString sha256Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Serves a chunked body without end at /endless/@p name; returns its path.
QString serveEndless(UpdateSim::UpdateServerSim *sim, const QString &name)
{
    const QString path = QStringLiteral("/endless/") + name;
    Route route;
    route.generatedBytes = UpdateSim::kEndless;
    sim->setRoute(path, route);
    return path;
}

// Waits for the dialog to close by itself; returns its result.
int runToEnd(DownloadAPP &dialog)
{
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.open();
    if (!finished.wait(20000))
        return -1;
    return finished.first().first().toInt();
}

class BlockingProbe : public MirrorProbe
{
public:
    QString choose(const QStringList &urls, const std::atomic_bool &cancelled) override
    {
        entered = true;
        while (!cancelled.load())
            QThread::msleep(5);
        return urls.last();
    }
    std::atomic_bool entered { false };
};

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

private:
    UpdateSim::UpdateServerThread server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        server->setFile(QStringLiteral("/fw/KV73_120.img"), kPackage);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://m.one/fw/KV73_1.2.0.img"
                               << "KV73_1.2.0.img";
        QTest::newRow("query is not part of the name") << "https://m.one/fw/KV73.IMG?mirror=2"
                                                       << "KV73.IMG";
        QTest::newRow("trailing slash") << "https://m.one/fw/"
                                        << "";
        QTest::newRow("dot name") << "https://m.one/fw/.img"
                                  << "";
        QTest::newRow("encoded traversal keeps only the last name") << "https://m.one/fw/..%2F..%2Fx.img"
                                                                    << "x.img";
        QTest::newRow("blank") << "https://m.one/fw/a%20b.img"
                               << "";
        QTest::newRow("wrong suffix") << "https://m.one/fw/KV73.zip"
                                      << "";
    }

    void fileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(DownloadManager::safeFileName(QUrl(url), QStringLiteral(".img")), name);
    }

    void takenNamesAreNeverReplaced()
    {
        QTemporaryDir folder;
        QFile existing(folder.filePath(QStringLiteral("KV73_120.img")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
        existing.close();

        DownloadAPP dialog(2);
        dialog.setFolder(folder.path());
        dialog.setUrls({ server->baseUrl() + QStringLiteral("/fw/KV73_120.img") });
        dialog.setExpectedFile(kPackage.size(), sha256Of(kPackage));
        QCOMPARE(runToEnd(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.resultPath(), folder.filePath(QStringLiteral("KV73_120 (1).img")));
        QCOMPARE(dialog.progressBar()->value(), 100);
        QFile saved(dialog.resultPath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), kPackage);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("mine"));
        QCOMPARE(filesIn(folder.path()).size(), 2);
    }

    // An update tried again downloads the same package: the file saved before is used, never a
    // second copy beside it.
    void aSavedFileIsUsedAgain_data()
    {
        QTest::addColumn<bool>("described");
        QTest::addColumn<int>("requests");
        QTest::newRow("size and hash described: not fetched again") << true << 1;
        QTest::newRow("nothing described: fetched, the same bytes kept once") << false << 2;
    }

    void aSavedFileIsUsedAgain()
    {
        QFETCH(bool, described);
        QFETCH(int, requests);
        const QString path = QStringLiteral("/again/%1/KV-518CT_5.2.1.2402.img")
                                 .arg(described ? QStringLiteral("described") : QStringLiteral("plain"));
        server->setFile(path, kPackage);
        QTemporaryDir folder;
        QFile other(folder.filePath(QStringLiteral("KV-518CT_5.2.1.2402.img")));
        const auto prepare = [&](DownloadAPP &dialog) {
            dialog.setFolder(folder.path());
            dialog.setUrls({ server->baseUrl() + path });
            if (described)
                dialog.setExpectedFile(kPackage.size(), sha256Of(kPackage));
        };
        QStringList results;
        for (int attempt = 0; attempt < 2; ++attempt) {
            DownloadAPP dialog(8);
            prepare(dialog);
            QCOMPARE(runToEnd(dialog), int(QDialog::Accepted));
            results << dialog.resultPath();
        }
        QCOMPARE(server->requestCount(path), requests);
        QCOMPARE(results.at(1), results.at(0));
        QCOMPARE(filesIn(folder.path()), QStringList { QStringLiteral("KV-518CT_5.2.1.2402.img") });

        // Other bytes under the name are the user's: kept, and the download goes beside them.
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("mine");
        other.close();
        DownloadAPP dialog(8);
        prepare(dialog);
        QCOMPARE(runToEnd(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.resultPath(), folder.filePath(QStringLiteral("KV-518CT_5.2.1.2402 (1).img")));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("mine"));
    }

    // Every failure leaves the folder as it was and says why; a reason left empty is the network's
    // own words, whatever they are.
    void faultsLeaveTheFolderUnchanged_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("wrongHash");
        QTest::addColumn<qint64>("sizeDelta");
        QTest::addColumn<QString>("reason");
        const QString damaged = QStringLiteral("The downloaded file is damaged.");
        const QString wrongSize = QStringLiteral("The downloaded file has the wrong size.");
        const QString stalled = QStringLiteral("The download stalled.");
        QTest::newRow("not found") << 404 << int(Fault::None) << false << qint64(0)
                                   << "The server answered 404.";
        QTest::newRow("server error")
            << 500 << int(Fault::None) << false << qint64(0) << "The server answered 500.";
        QTest::newRow("moved, not followed")
            << 301 << int(Fault::None) << false << qint64(0) << "The server answered 301.";
        QTest::newRow("truncated") << 200 << int(Fault::Truncate) << false << qint64(0) << QString();
        QTest::newRow("stalled") << 200 << int(Fault::Stall) << false << qint64(0) << stalled;
        // A byte every 100 ms keeps a transfer going for ever unless too little in a while is a stall.
        QTest::newRow("dripping") << 200 << int(Fault::Drip) << false << qint64(0) << stalled;
        QTest::newRow("closed") << 200 << int(Fault::Close) << false << qint64(0) << QString();
        QTest::newRow("altered bytes") << 200 << int(Fault::None) << true << qint64(0) << damaged;
        QTest::newRow("wrong size") << 200 << int(Fault::None) << false << qint64(1) << wrongSize;
        QTest::newRow("shorter than the size") << 200 << int(Fault::None) << false << qint64(-1) << wrongSize;
        QTest::newRow("chunked, size unknown, hash wrong")
            << 200 << int(Fault::Chunked) << true << qint64(0) << damaged;
    }

    void faultsLeaveTheFolderUnchanged()
    {
        QFETCH(int, status);
        QFETCH(int, fault);
        QFETCH(bool, wrongHash);
        QFETCH(qint64, sizeDelta);
        QFETCH(QString, reason);
        const QString path = QStringLiteral("/fault/%1.img")
                                 .arg(QTest::currentDataTag())
                                 .replace(QLatin1Char(' '), QLatin1Char('_'))
                                 .replace(QLatin1Char(','), QLatin1Char('_'));
        Route route;
        route.status = status;
        route.body = kPackage;
        route.fault = static_cast<Fault>(fault);
        route.dripBytesPerSecond = 10;
        server->setRoute(path, route);

        QTemporaryDir folder;
        DownloadAPP dialog(2);
        dialog.setFolder(folder.path());
        // Only the rows about a stall have one soon; elsewhere a loaded machine's slow first bytes
        // must not read as a stall.
        const bool stalls = fault == int(Fault::Stall) || fault == int(Fault::Drip);
        dialog.setStallTimeoutMs(stalls ? 500 : 60000);
        dialog.setUrls({ server->baseUrl() + path });
        dialog.setExpectedFile(kPackage.size() + sizeDelta,
                               wrongHash ? sha256Of("other") : sha256Of(kPackage));
        QCOMPARE(runToEnd(dialog), int(QDialog::Rejected));
        QVERIFY(dialog.resultPath().isEmpty());
        QVERIFY(!dialog.isCancelled());
        QCOMPARE(filesIn(folder.path()), QStringList());
        if (reason.isEmpty())
            QVERIFY(!dialog.errorText().isEmpty());
        else
            QCOMPARE(dialog.errorText(), reason);
    }

    // Addresses the download refuses before it starts say the rule they break.
    void refusedAddressesSayTheRule_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        QTest::newRow("HTTPS") << "https://m.one/halvdesk.deb" << QString();
        QTest::newRow("plain HTTP to this computer") << "http://127.0.0.1:8080/halvdesk.deb" << QString();
        QTest::newRow("plain HTTP by name to this computer") << "http://localhost/halvdesk.deb" << QString();
        QTest::newRow("plain HTTP elsewhere") << "http://m.one/halvdesk.deb"
                                              << "Plain HTTP is only used with this computer.";
        QTest::newRow("another scheme") << "ftp://m.one/halvdesk.deb"
                                        << "Downloads use HTTPS.";
        QTest::newRow("no scheme") << "m.one/halvdesk.deb"
                                   << "Downloads use HTTPS.";
        QTest::newRow("server not configured") << "https://update.zelk.invalid/halvdesk.deb"
                                               << "No update server is configured.";
    }

    void refusedAddressesSayTheRule()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        QCOMPARE(DownloadManager::urlRefusal(QUrl(url, QUrl::TolerantMode)), reason);
    }

    void longerThanAnnouncedStopsAtOnce_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("its length named") << false;
        QTest::newRow("chunked, no length") << true;
    }

    void longerThanAnnouncedStopsAtOnce()
    {
        // A body longer than the description's size is refused as soon as it passes that size,
        // not after all of it was read.
        QFETCH(bool, chunked);
        const QString path
            = chunked ? QStringLiteral("/long/chunked.img") : QStringLiteral("/long/named.img");
        Route route;
        route.generatedBytes = qint64(256) << 20;
        route.fault = chunked ? Fault::Chunked : Fault::None;
        server->setRoute(path, route);

        QTemporaryDir folder;
        DownloadAPP dialog(2);
        dialog.setFolder(folder.path());
        dialog.setUrls({ server->baseUrl() + path });
        dialog.setExpectedFile(kPackage.size(), sha256Of(kPackage));
        QCOMPARE(runToEnd(dialog), int(QDialog::Rejected));
        QVERIFY(dialog.resultPath().isEmpty());
        QCOMPARE(filesIn(folder.path()), QStringList());
        // The size, the read buffer and the sockets' buffers; the whole body is 256 MiB.
        const qint64 sent = server->generatedBytesSent(path);
        QVERIFY2(sent < (qint64(48) << 20), qPrintable(QStringLiteral("%1 bytes went out").arg(sent)));
    }

    // A download of no known size is bounded all the same: by the length the server announced, else by
    // a ceiling no package reaches (a small one here; the program's is DownloadManager::kCeilingBytes).
    // Past it the download is refused at once and says why, its partial file removed and its
    // connection closed, before much more than the bound has come.
    void unsizedDownloadsAreBounded_data()
    {
        QTest::addColumn<qint64>("generated"); // UpdateSim::kEndless: a chunked body without end
        QTest::addColumn<qint64>("announced"); // a Content-Length sent with a chunked body, -1 none
        QTest::addColumn<QString>("reason");
        const QString tooLarge
            = QStringLiteral("The download was stopped and its partial file removed: the file "
                             "is larger than 4 MiB, and no package is that large.");
        QTest::newRow("chunked without end, no size anywhere")
            << UpdateSim::kEndless << qint64(-1) << tooLarge;
        QTest::newRow("chunked without end past the announced length")
            << UpdateSim::kEndless << qint64(64 * 1024)
            << "The download was stopped and its partial file removed: the server sent more than the length "
               "it announced.";
        QTest::newRow("announced larger than the ceiling") << (qint64(64) << 20) << qint64(-1) << tooLarge;
    }

    void unsizedDownloadsAreBounded()
    {
        QFETCH(qint64, generated);
        QFETCH(qint64, announced);
        QFETCH(QString, reason);
        constexpr qint64 kCeiling = qint64(4) << 20;
        const QString path
            = QStringLiteral("/unsized/%1.deb")
                  .arg(QString::fromLatin1(QTest::currentDataTag())
                           .replace(QRegularExpression(QStringLiteral("[^A-Za-z]+")), QStringLiteral("_")));
        Route route;
        route.generatedBytes = generated;
        route.announcedBytes = announced;
        server->setRoute(path, route);

        QTemporaryDir folder;
        DownloadAPP dialog(0);
        dialog.setFolder(folder.path());
        dialog.setCeilingBytes(kCeiling);
        dialog.setUrls({ server->baseUrl() + path });
        QCOMPARE(runToEnd(dialog), int(QDialog::Rejected));
        QVERIFY(dialog.resultPath().isEmpty());
        QVERIFY(!dialog.isCancelled());
        QCOMPARE(dialog.errorText(), reason);
        // The partial file too: the folder is as it was.
        QCOMPARE(filesIn(folder.path()), QStringList());
        // The server never ends these bodies: only the client closes its connection.
        QTRY_COMPARE_WITH_TIMEOUT(server->closedByClient(path), 1, 20000);
        // Asked for as it is stored: nothing compressed is unpacked past what was announced.
        for (const UpdateSim::RecordedRequest &request : server->requests()) {
            if (request.path == path.toUtf8())
                QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
        }
        // The bound, the read buffer and the sockets' buffers.
        const qint64 sent = server->generatedBytesSent(path);
        QVERIFY2(sent < kCeiling + (qint64(32) << 20),
                 qPrintable(QStringLiteral("%1 bytes went out").arg(sent)));
    }

    void givenUpDownloadClosesItsConnection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("longer than announced") << "size";
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("window closed") << "close";
    }

    void givenUpDownloadClosesItsConnection()
    {
        // A body without end: once the download is refused or given up, its connection is closed
        // and nothing more is read, rather than the network stack reading on into nothing.
        QFETCH(QString, how);
        const QString path = serveEndless(server.operator->(), how + QStringLiteral(".img"));
        QTemporaryDir folder;
        {
            DownloadAPP dialog(2);
            dialog.setFolder(folder.path());
            dialog.setUrls({ server->baseUrl() + path });
            if (how == QLatin1String("size")) {
                dialog.setExpectedFile(kPackage.size(), sha256Of(kPackage));
                QCOMPARE(runToEnd(dialog), int(QDialog::Rejected));
            } else {
                QSignalSpy finished(&dialog, &QDialog::finished);
                dialog.open();
                QTRY_VERIFY_WITH_TIMEOUT(server->generatedBytesSent(path) > 0, 20000);
                if (how == QLatin1String("cancel"))
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
                QCOMPARE(finished.size(), 1);
                QVERIFY(dialog.isCancelled());
            }
        }
        QCOMPARE(filesIn(folder.path()), QStringList());
        // The server never ends this body: only the client closes its connection.
        QTRY_COMPARE_WITH_TIMEOUT(server->closedByClient(path), 1, 20000);
    }

    void refusalClosesTheConnectionAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("tls");
        for (bool tls : { false, true }) {
            const char *over = tls ? "over TLS" : "plain";
            QTest::addRow("longer than announced, %s", over) << "size" << tls;
            QTest::addRow("aborted, %s", over) << "abort" << tls;
        }
    }

    void refusalClosesTheConnectionAtOnce()
    {
        // Not only once the download's network access goes away with its thread: the refusal itself
        // closes the connection, while the manager that made it lives on.
        QFETCH(QString, how);
        QFETCH(bool, tls);
        QTemporaryDir folder;
        QSslCertificate certificate;
        QSslKey key;
        QString error;
        if (tls && !UpdateSim::makeTestCertificate(folder.path(), certificate, key, &error))
            QSKIP(qPrintable(error));
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });
        UpdateSim::UpdateServerThread endless(certificate, key);
        QVERIFY(endless.started());
        const QString path = serveEndless(endless.operator->(), QStringLiteral("manager.img"));
        QTemporaryDir downloads;
        DownloadManager manager;
        QSignalSpy completed(&manager, &DownloadManager::downloadCompleted);
        DownloadRequest request;
        request.url = QUrl(endless->baseUrl() + path);
        request.folder = downloads.path();
        request.expectedSuffix = QStringLiteral(".img");
        if (how == QLatin1String("size"))
            request.expectedSize = kPackage.size();
        manager.doDownload(request);
        if (how == QLatin1String("abort")) {
            QTRY_VERIFY_WITH_TIMEOUT(endless->generatedBytesSent(path) > 0, 20000);
            manager.abort();
        }
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        QVERIFY(manager.resultPath().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(endless->closedByClient(path), 1, 20000);
        QCOMPARE(filesIn(downloads.path()), QStringList());
    }

    void mirrorThatAnswersWins()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 deadPort = closed.serverPort();
        closed.close();
        const QString dead = QStringLiteral("http://127.0.0.1:%1/fw/KV73_120.img").arg(deadPort);
        const QString live = server->baseUrl() + QStringLiteral("/fw/KV73_120.img");
        std::atomic_bool cancelled { false };
        QCOMPARE(MirrorProbe::instance()->choose({ dead, live }, cancelled), live);
        QCOMPARE(MirrorProbe::instance()->choose({ live, QStringLiteral("no-scheme/KV73.img") }, cancelled),
                 live);
        // Nobody answers: the last address.
        QCOMPARE(MirrorProbe::instance()->choose({ dead, QStringLiteral("no-scheme/KV73.img") }, cancelled),
                 QStringLiteral("no-scheme/KV73.img"));
    }

    void cancelWhileChoosingAMirror()
    {
        BlockingProbe probe;
        MirrorProbe::setInstance(&probe);
        QTemporaryDir folder;
        {
            DownloadAPP dialog(0);
            dialog.setFolder(folder.path());
            dialog.setUrls({ server->baseUrl() + QStringLiteral("/halvdesk.deb") });
            QSignalSpy finished(&dialog, &QDialog::finished);
            dialog.open();
            QTRY_VERIFY(probe.entered.load());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
            QVERIFY(dialog.isCancelled());
        }
        MirrorProbe::setInstance(nullptr);
        QCOMPARE(filesIn(folder.path()), QStringList());
    }

    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("product");
        QTest::newRow("installer") << 0 << "Zelk Halvenor";
        QTest::newRow("KV-73R") << 3 << "KV-73R";
        QTest::newRow("second KV-73") << 10 << "KV-73";
        QTest::newRow("unknown kind") << 12 << "Zelk Halvenor";
        QTest::newRow("negative kind") << -1 << "Zelk Halvenor";
    }

    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, product);
        QCOMPARE(DownloadAPP::getProductName(kind), product);
    }
};

HALVDESK_TEST_MAIN(TestDownload)
#include "tst_download.moc"
