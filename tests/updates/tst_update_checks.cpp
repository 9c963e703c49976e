/*
 * Drives the firmware update check end to end against a simulated HTTP or HTTPS server on the
 * loopback address, and also runs the request worker beneath it on its own. The settings, the
 * cached description file and the two result globals are shared by the tests, so init clears the
 * cache, the time stamp and the last result before each test or data row. A check test starts a
 * server, points the settings at it, runs the check and then reads the copied result. Tests about
 * days hold a fake clock, so that midnight or three days can pass without waiting.
 */
#include "TestMain.h"

#include "CapturedMessages.h"
#include "CheckUpdateRequest.h"
#include "FWUpdateNotification.h"
#include "FakeClock.h"
#include "RuriRerSettings.h"
#include "UpdateServerSim.h"

#include <QFile>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QtTest>

using UpdateSim::Fault;
using UpdateSim::Route;
using UpdateSim::UpdateServerSim;
using UpdateSim::UpdateServerThread;

namespace {

// One product with two download links, one to an image and one to a document. Tests recognise it
// by productFlags[1] being 1 or by the release found for KV-73.
const QByteArray kDescription = "<r><p><productName>KV-73</productName><firmware><version>1.2.0</version>"
                                "<JMB393_version>1.05-102</JMB393_version>"
                                "<downloadURL>https://mirror.one/KV73.img</downloadURL>"
                                "<downloadURL>https://mirror.one/notes.pdf</downloadURL></firmware></p></r>";

// Null after init until a check delivers, so a test may read it only after a runCheck that called
// back.
std::unique_ptr<_FW_UPDTAE_NOTIFICATION_CTX_> g_lastResult;
// Counts on through the whole program and is not cleared by init, which is why runCheck works with
// a difference.
int g_results = 0;

// Copies the context instead of keeping the pointer, so the result can still be read after
// runCheck has destroyed its check object.
void keepResult(_FW_UPDTAE_NOTIFICATION_CTX_ *context)
{
    g_lastResult = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>(*context);
    ++g_results;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data fills
// the rows for the slot it is named after. Because a class with Q_OBJECT stands in a .cpp file,
// the .moc include at the end is needed to bring in its meta-object code.
class TestUpdateChecks : public QObject
{
    Q_OBJECT

private:
    RuriRerSettingsBase *settings() { return RuriRerSettings::getInstance(); }

    // The server must be started first, because its port is read here. The port is stored as a
    // plain number and stays in the settings after the server is gone, which the "nothing listens"
    // row relies on.
    void pointAt(const UpdateServerSim &server, const QString &path = QStringLiteral("/HalvDesk.xml"))
    {
        settings()->setValue(QStringLiteral("FWInfoSSL"), server.tls());
        settings()->setValue(QStringLiteral("FWInfoHost"), QStringLiteral("127.0.0.1"));
        settings()->setValue(QStringLiteral("FWInfoPath"), path);
        settings()->setValue(QStringLiteral("FWInfoPort"), server.serverPort());
    }

    // Builds a new check for each call, so only the settings and the cached file carry over from
    // one call to the next. It returns the number of callbacks made during process(): 1 means the
    // result came exactly once and before process() returned.
    int runCheck(bool force, int timeoutMs = 30000)
    {
        FWUpdateNotification check;
        check.requestTimeoutMs = timeoutMs;
        // 42 is an arbitrary caller value that firstRunFallsBackToBuiltInCopy expects back in the
        // result.
        check.Initialize(42, keepResult, force);
        const int before = g_results;
        check.process();
        return g_results - before;
    }

private slots:
    // Qt builds its default settings and data locations from these two names, so they are set
    // before the settings are loaded.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(RuriRerNames::organization());
        QCoreApplication::setApplicationName(RuriRerNames::application());
        settings()->loadSettings();
    }

    // Clears the stored time as well as the member already loaded. A time of today left behind
    // with its cached file would let an unforced check answer without asking the server, and the
    // request counts would be wrong.
    void init()
    {
        QFile::remove(FWUpdateNotification::cachedDescriptionPath());
        settings()->remove(QStringLiteral("FWUpdateTime"));
        settings()->fwUpdateTime = QDateTime();
        g_lastResult.reset();
    }

    // The test adds b before a, yet the query is expected as a=x%20y&b=2: variables do not come
    // out in the order they were added, and a blank becomes %20, not a plus sign. The empty
    // content type in the GET row matches a header that was not sent.
    void requestForms_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("expectedPath");
        QTest::addColumn<QByteArray>("expectedContentType");
        QTest::newRow("GET puts variables in the query")
            << "GET" << QByteArray("/q?a=x%20y&b=2") << QByteArray();
        QTest::newRow("POST puts them in a form body")
            << "POST" << QByteArray("/q") << QByteArray("application/x-www-form-urlencoded;charset=UTF-8");
        // The verb is matched with its case. Only "GET" moves the variables into the query; "get"
        // is handled like POST, so its path stays /q.
        QTest::newRow("lower-case get is a custom verb")
            << "get" << QByteArray("/q") << QByteArray("application/x-www-form-urlencoded;charset=UTF-8");
    }

    void requestForms()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, expectedPath);
        QFETCH(QByteArray, expectedContentType);
        UpdateServerSim server;
        QVERIFY(server.start());
        server.setFile(QStringLiteral("/q"), "ok");
        CheckUpdateRequestInput input(server.baseUrl() + QStringLiteral("/q"), method, false, nullptr);
        input.add_var(QStringLiteral("b"), QStringLiteral("2"));
        input.add_var(QStringLiteral("a"), QStringLiteral("x y"));
        input.set_timeout_msec(0); // keeps "no time-out"
        QCOMPARE(input.timeoutMs, -1);
        CheckUpdateWorker worker;
        // execute returns 0 on success and otherwise an error number, either one of Qt's network
        // errors or a code of the worker's own such as ReplyTooLarge.
        QCOMPARE(worker.execute(&input), 0);
        QCOMPARE(worker.response, QByteArray("ok"));
        const UpdateSim::RecordedRequest recorded = server.requests().last();
        // The verb must reach the server unchanged, so the "get" row expects lower case here too.
        QCOMPARE(recorded.method, method.toLatin1());
        QCOMPARE(recorded.path, expectedPath);
        QCOMPARE(recorded.headers.value("content-type"), expectedContentType);
        QCOMPARE(recorded.headers.value("user-agent"), QByteArray("Zelk Halvenor"));
        QCOMPARE(recorded.headers.value("cache-control"), QByteArray("no-cache"));
    }

    // One worker runs all three requests in turn, so this also shows that status and body of an
    // earlier request do not leak into the next.
    void errorsAndTimeOut()
    {
        UpdateServerSim server;
        QVERIFY(server.start());
        CheckUpdateWorker worker;
        CheckUpdateRequestInput missing(server.baseUrl() + QStringLiteral("/missing"), QStringLiteral("GET"),
                                        false, nullptr);
        // The return value is Qt's error number, 203 for content not found, while the HTTP status
        // 404 is kept apart in httpStatus.
        QCOMPARE(worker.execute(&missing), int(QNetworkReply::ContentNotFoundError));
        QCOMPARE(worker.httpStatus, 404);

        Route silent;
        silent.body = "late";
        // Only the first request to this route stays unanswered; the next one gets the body.
        silent.silentFirst = 1;
        server.setRoute(QStringLiteral("/slow"), silent);
        CheckUpdateRequestInput slow(server.baseUrl() + QStringLiteral("/slow"), QStringLiteral("GET"), false,
                                     nullptr);
        slow.set_timeout_msec(300);
        QCOMPARE(worker.execute(&slow), int(QNetworkReply::TimeoutError));
        // The server sent nothing, so this 408 is set by the worker itself to mark the time-out.
        QCOMPARE(worker.httpStatus, 408);
        QVERIFY(worker.response.isEmpty());
        // The same input again starts a fresh request.
        QCOMPARE(worker.execute(&slow), 0);
        QCOMPARE(worker.response, QByteArray("late"));
    }

    // Scheme and host both count. The ftp row names the loopback address and is still refused, and
    // the port in the first loopback row makes no difference.
    void plainHttpOnlyToThisComputer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https anywhere") << "https://update.zelk.invalid/x" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]/x" << true;
        QTest::newRow("http elsewhere") << "http://update.zelk.invalid/x" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    }

    void plainHttpOnlyToThisComputer()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(CheckUpdateWorker::isAllowedUrl(QUrl(url)), allowed);
        // Refused addresses are also passed to execute, which must report an error for them.
        // Allowed ones are only judged, since no server is started here.
        if (!allowed) {
            CheckUpdateRequestInput input(url, QStringLiteral("GET"), false, nullptr);
            CheckUpdateWorker worker;
            QVERIFY(worker.execute(&input) != 0);
        }
    }

    void certificateIsVerified()
    {
        QTemporaryDir folder;
        QSslCertificate certificate;
        QSslKey key;
        QString error;
        if (!UpdateSim::makeTestCertificate(folder.path(), certificate, key, &error))
            QSKIP(qPrintable(error));
        UpdateServerSim server;
        // The certificate is set before the start, and pointAt then copies tls() into the
        // settings.
        server.setTls(certificate, key);
        QVERIFY(server.start());
        server.setFile(QStringLiteral("/HalvDesk.xml"), kDescription);
        pointAt(server);

        // Not trusted: the check fails with the handshake error and says so.
        QCOMPARE(runCheck(true), 1);
        QCOMPARE(int(g_lastResult->sslFailure), 0); // the built-in copy still answers
        // The check hides the failed handshake behind its fallback, so a worker is run directly to
        // see the error number. Both workers use this same input; only the trusted certificates
        // differ between them.
        CheckUpdateRequestInput input(server.baseUrl() + QStringLiteral("/HalvDesk.xml"),
                                      QStringLiteral("GET"), true, nullptr);
        CheckUpdateWorker untrusting;
        QCOMPARE(untrusting.execute(&input), int(QNetworkReply::SslHandshakeFailedError));

        // Trusted through the test's own CA list: the description arrives.
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        // A request without a configuration of its own uses the process-wide default, so the
        // certificate has to be added there before the next request. The original is put back
        // afterwards, because later tests share the same process.
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        CheckUpdateWorker trusted;
        QCOMPARE(trusted.execute(&input), 0);
        QCOMPARE(trusted.response, kDescription);
        QCOMPARE(runCheck(true), 1);
        QCOMPARE(int(g_lastResult->productFlags[1]), 1);
        QSslConfiguration::setDefaultConfiguration(original);
    }

    // Without a cached file even an unforced check asks the server. On the 404 the built-in copy
    // is written to the cache path, but the update time stays invalid, so the fallback does not
    // count as a download.
    void firstRunFallsBackToBuiltInCopy()
    {
        halvdesk::test::FakeClock clock;
        UpdateServerSim server;
        QVERIFY(server.start());
        pointAt(server, QStringLiteral("/missing.xml"));
        QCOMPARE(runCheck(false), 1);
        // An error answer is not asked for again, unlike the time-out in timeOutIsRetriedOnce.
        QCOMPARE(server.requestCount(QStringLiteral("/missing.xml")), 1);
        QVERIFY(QFile::exists(FWUpdateNotification::cachedDescriptionPath()));
        QCOMPARE(g_lastResult->caller, qint64(42));
        QVERIFY(!settings()->fwUpdateTime.isValid());
        // A check never returns sooner than a second after it started.
        QVERIFY(clock.sleptMs() >= 900);
    }

    // The request count goes 1, 1, 2, 3: the first check downloads, the second reads the cache,
    // the forced one asks in spite of today's time, and the one after midnight asks again.
    void onceADayUnlessForced()
    {
        halvdesk::test::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 50)));
        UpdateServerSim server;
        QVERIFY(server.start());
        server.setFile(QStringLiteral("/HalvDesk.xml"), kDescription);
        pointAt(server);

        QCOMPARE(runCheck(false), 1);
        QCOMPARE(int(g_lastResult->productFlags[1]), 1);
        // Of the two links in the description only the image is kept; the document is dropped.
        QCOMPARE(g_lastResult->releases[0].latest.urls,
                 QStringList { QStringLiteral("https://mirror.one/KV73.img") });
        QVERIFY(settings()->fwUpdateTime.isValid());

        runCheck(false); // same day: the cache answers
        QCOMPARE(server.requestCount(QStringLiteral("/HalvDesk.xml")), 1);
        QCOMPARE(int(g_lastResult->productFlags[1]), 1);

        runCheck(true); // forced
        QCOMPARE(server.requestCount(QStringLiteral("/HalvDesk.xml")), 2);

        // Only fifteen minutes after the start at 23:50, so it is the change of date that makes a
        // new download due, not 24 hours gone by.
        clock.setCurrentDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 5))); // past midnight
        runCheck(false);
        QCOMPARE(server.requestCount(QStringLiteral("/HalvDesk.xml")), 3);
    }

    // The result says what the check found of the server, so that the page tells the same answer as the
    // versions it got: the server answered (also with an error), could not be reached, or was not asked.
    void resultSaysWhetherTheServerAnswered_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<int>("answer");
        QTest::newRow("the description")
            << "/HalvDesk.xml" << int(_FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered);
        // The description is served under another path, so the path being checked gives a 404, and
        // that still counts as an answer.
        QTest::newRow("not found") << "/other.xml" << int(_FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered);
        // The empty path tells the test to destroy the server before the check runs.
        QTest::newRow("nothing listens") << "" << int(_FW_UPDTAE_NOTIFICATION_CTX_::ServerUnreachable);
    }

    void resultSaysWhetherTheServerAnswered()
    {
        QFETCH(QString, served);
        QFETCH(int, answer);
        halvdesk::test::FakeClock clock;
        auto server = std::make_unique<UpdateServerSim>();
        QVERIFY(server->start());
        server->setFile(served.isEmpty() ? QStringLiteral("/HalvDesk.xml") : served, kDescription);
        pointAt(*server);
        // This must come after pointAt, which needs the live server for its port.
        if (served.isEmpty())
            server.reset(); // its port is still named, and nothing listens there
        QCOMPARE(runCheck(true), 1);
        QCOMPARE(int(g_lastResult->serverAnswer), answer);
        // Today's copy is read without asking.
        if (answer == _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswered
            && served == QLatin1String("/HalvDesk.xml")) {
            // Only the row that really downloaded goes on to this step, since the other two leave
            // no copy of today's answer to read.
            QCOMPARE(runCheck(false), 1);
            QCOMPARE(int(g_lastResult->serverAnswer), int(_FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked));
        }
    }

    void answerPastItsBoundIsLoggedSo()
    {
        halvdesk::test::FakeClock clock;
        UpdateServerSim server;
        QVERIFY(server.start());
        // One byte more than the limit, the smallest answer that has to be refused.
        server.setFile(QStringLiteral("/HalvDesk.xml"),
                       QByteArray(CheckUpdateRequestInput::DefaultReplyLimit + 1, ' '));
        pointAt(server);
        QStringList failures;
        {
            // The messages are captured only inside this block. The matching lines are copied to
            // failures, which outlives it, so the comparisons below run after the capture has
            // ended.
            halvdesk::test::CapturedMessages messages;
            QCOMPARE(runCheck(true), 1);
            failures = messages.containing(QStringLiteral("_DownloadSoftwareReleaseInfo download("))
                           .filter(QStringLiteral(") failed("));
        }
        QCOMPARE(failures.size(), 1);
        QVERIFY2(
            failures.first().contains(QStringLiteral("failed(%1): the answer passed its bound of %2 bytes")
                                          .arg(CheckUpdateWorker::ReplyTooLarge)
                                          .arg(CheckUpdateRequestInput::DefaultReplyLimit)),
            qPrintable(failures.first()));
    }

    // Four ways of sending for each of the two methods give eight rows.
    void answerIsReadOnlyToItsBound_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("endless");
        // A request with a body starts later than one without: both must hold the bound.
        for (const char *method : { "GET", "POST" }) {
            const QString name = QString::fromLatin1(method);
            QTest::addRow("%s, its length named", method) << name << false << false << false;
            QTest::addRow("%s, chunked, no length", method) << name << true << false << false;
            QTest::addRow("%s, chunked, over TLS", method) << name << true << true << false;
            QTest::addRow("%s, chunked without end", method) << name << true << false << true;
        }
    }

    void answerIsReadOnlyToItsBound()
    {
        // However the server sends it, an answer past the bound fails once the bound is read:
        // the server gets little more than that through the connection. It runs on a thread of
        // its own, so it sends as fast as the connection takes it and not at the pace of the
        // check's event loop.
        QFETCH(QString, method);
        QFETCH(bool, chunked);
        QFETCH(bool, tls);
        QFETCH(bool, endless);
        QTemporaryDir folder;
        QSslCertificate certificate;
        QSslKey key;
        QString error;
        // A certificate is made only for the TLS rows; in the others certificate and key stay
        // null.
        if (tls && !UpdateSim::makeTestCertificate(folder.path(), certificate, key, &error))
            QSKIP(qPrintable(error));
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard restores the
        // process-wide configuration on that way out as well.
        auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });

        UpdateServerThread server(certificate, key);
        QVERIFY(server.started());
        Route route;
        // 256 << 20 is 268435456 bytes, far above the ceiling tested below, so a client that read
        // the whole body could not pass.
        route.generatedBytes = endless ? UpdateSim::kEndless : qint64(256) << 20;
        route.fault = chunked ? Fault::Chunked : Fault::None;
        server->setRoute(QStringLiteral("/big.xml"), route);
        CheckUpdateRequestInput input(server->baseUrl() + QStringLiteral("/big.xml"), method, tls, nullptr);
        // The variable goes into the query for GET and into the body for POST, which is what makes
        // the POST rows send a body.
        input.add_var(QStringLiteral("product"), QStringLiteral("KV-73"));
        input.set_timeout_msec(30000);
        CheckUpdateWorker worker;
        // The exact code matters for the endless rows: a worker that kept on reading would end
        // with the time-out error instead.
        QCOMPARE(worker.execute(&input), int(CheckUpdateWorker::ReplyTooLarge));
        QVERIFY(worker.response.isEmpty());
        const qint64 sent = server->generatedBytesSent(QStringLiteral("/big.xml"));
        // Bytes already written but not yet read by the client count as sent, so the ceiling of 48
        // << 20, or 50331648 bytes, leaves room for data still in transit.
        QVERIFY2(sent < (qint64(48) << 20), qPrintable(QStringLiteral("%1 bytes went out").arg(sent)));
        // Refused, the answer's connection is closed: the server never ends the body itself.
        QTRY_COMPARE_WITH_TIMEOUT(server->closedByClient(QStringLiteral("/big.xml")), 1, 20000);
    }

    void onlyAnAnsweredCheckCountsAsChecked_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no server listening") << "closed";
        QTest::newRow("not found") << "404";
        QTest::newRow("portal page") << "portal";
    }

    // The product is found before and after the failure, so only the checked flag can tell a
    // server's answer from an old copy.
    void onlyAnAnsweredCheckCountsAsChecked()
    {
        // A check that read no description falls back to the copy kept from an earlier day, whose
        // products are listed all the same: they must not pass for the server's word.
        QFETCH(QString, failure);
        halvdesk::test::FakeClock clock;
        UpdateServerSim sim;
        QVERIFY(sim.start());
        pointAt(sim);
        sim.setFile(QStringLiteral("/HalvDesk.xml"), kDescription);
        // This forced check fills the cache and sets the update time that the later steps depend
        // on.
        QCOMPARE(runCheck(true, 2000), 1);
        QVERIFY(g_lastResult->checked);
        // Asked again the same day, the check reads the copy it kept of the server's answer.
        QCOMPARE(runCheck(false, 2000), 1);
        QVERIFY(g_lastResult->checked);

        // Three days on, the kept copy is no longer today's, so the unforced check below has to
        // turn to the server.
        clock.advance(3 * 24 * 3600 * 1000LL);
        if (failure == QLatin1String("404"))
            sim.setFile(QStringLiteral("/HalvDesk.xml"), "missing", 404);
        else if (failure == QLatin1String("portal"))
            sim.setFile(QStringLiteral("/HalvDesk.xml"), "<html><body>Sign in</body></html>");
        else
            sim.close();
        QCOMPARE(runCheck(false, 2000), 1);
        QVERIFY(ReleaseProducts::releaseOf(*g_lastResult, QStringLiteral("KV-73")));
        QVERIFY(!g_lastResult->checked);
    }

    // In errorsAndTimeOut the worker alone gives up after one silent request, so the second
    // request counted here comes from the check and not from the worker.
    void timeOutIsRetriedOnce()
    {
        halvdesk::test::FakeClock clock;
        UpdateServerSim server;
        QVERIFY(server.start());
        Route route;
        route.body = kDescription;
        route.silentFirst = 1;
        server.setRoute(QStringLiteral("/HalvDesk.xml"), route);
        pointAt(server);
        runCheck(true, 300);
        QCOMPARE(server.requestCount(QStringLiteral("/HalvDesk.xml")), 2);
        QCOMPARE(int(g_lastResult->productFlags[1]), 1);
    }

    void portalPageKeepsTheCache_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("chunked");
        // Status 200 alone does not make a body a description: this row and the next one succeed
        // as HTTP requests and must still be rejected.
        QTest::newRow("portal page") << QByteArray("<html><body>Sign in</body></html>") << 200 << false;
        QTest::newRow("empty body") << QByteArray() << 200 << false;
        QTest::newRow("server error") << QByteArray("oops") << 500 << false;
        // A description naming a product but past the bound is never read whole nor cached.
        const QByteArray huge
            = kDescription + QByteArray(int(CheckUpdateRequestInput::DefaultReplyLimit), ' ');
        QTest::newRow("description past the bound") << huge << 200 << false;
        QTest::newRow("unannounced description past the bound") << huge << 200 << true;
    }

    void portalPageKeepsTheCache()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, chunked);
        halvdesk::test::FakeClock clock;
        UpdateServerSim server;
        QVERIFY(server.start());
        server.setFile(QStringLiteral("/HalvDesk.xml"), kDescription);
        pointAt(server);
        // Fills the cache with the good description, whose time and bytes are compared at the end.
        runCheck(true);
        const QDateTime downloaded = settings()->fwUpdateTime;
        QVERIFY(downloaded.isValid());

        // Moves the clock so that a time wrongly written by the second check would differ from the
        // first one.
        clock.advance(3 * 24 * 3600 * 1000LL);
        Route changed;
        changed.body = body;
        changed.status = status;
        changed.fault = chunked ? Fault::Chunked : Fault::None;
        server.setRoute(QStringLiteral("/HalvDesk.xml"), changed);
        runCheck(true);
        QCOMPARE(settings()->fwUpdateTime, downloaded);
        QCOMPARE(int(g_lastResult->productFlags[1]), 1); // read from the kept cache
        QFile cached(FWUpdateNotification::cachedDescriptionPath());
        QVERIFY(cached.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a partly overwritten or emptied file is noticed too.
        QCOMPARE(cached.readAll(), kDescription);
    }
};

HALVDESK_TEST_MAIN(TestUpdateChecks)
#include "tst_update_checks.moc"
