/*
 * Checks how an update description is read and how a whole update check reports its outcome. The
 * first test feeds hand-built XML straight to the parser and looks at the version verdict, the
 * installer addresses kept and the line logged about them. The second serves a body and an HTTP
 * status from a local simulated server, runs the check through to its callback and compares the
 * context that arrives. Both take 1.3.7.0913 as the installed version, and the callback leaves its
 * result in file-level variables that outlive a single row.
 */
#include "TestMain.h"

#include "CapturedMessages.h"
#include "CheckUpdateRequest.h"
#include "Logger.h"
#include "RuriRerSettings.h"
#include "UpdateNotification.h"
#include "UpdateServerSim.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Builds a description with one application and one platform. `between` lands after companyName
// and before the platforms, so a row can put an unexpected element there; `platform` comes ahead
// of the software element, the order the parser needs to decide whether the entry applies.
QByteArray description(const QByteArray &software, const QByteArray &between = QByteArray(),
                       const QByteArray &platform = "<platformName>Linux</platformName>")
{
    return "<releases><app><applicationName>com.zelk.rurirer</applicationName><companyName>Zelk</companyName>"
        + between + "<platforms><platform>" + platform + "<software>" + software
        + "</software></platform></platforms></app></releases>";
}

// The callback is a plain function without captures, so its result has to live at file level.
// Values stay from row to row, which is why a test must first see the call count rise before it
// trusts them.
_UPDTAE_NOTIFICATION_CTX_ g_result;
int g_calls = 0;

// Copies the context instead of keeping the pointer, so the test can read the result after
// process() has returned.
void keep(_UPDTAE_NOTIFICATION_CTX_ *context)
{
    g_result = *context;
    ++g_calls;
}

} // namespace

class TestApplicationCheck : public QObject
{
    Q_OBJECT

private slots:
    // The organization and application names are set before the settings are loaded, since
    // QSettings-style storage is located by them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(RuriRerNames::organization());
        QCoreApplication::setApplicationName(RuriRerNames::application());
        RuriRerSettings::getInstance()->loadSettings();
    }

    void versions_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("entryRead");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("urlLineLevel"); ///< level of the line on the kept addresses, if any
        // Three addresses for the filter: an upper-case suffix, a suffix followed by a query, and
        // a .pkg. The first two are expected to be kept in this order and the third dropped.
        const QByteArray deb = "<downloadURL>https://m.one/halvdesk_1.3.8.DEB</downloadURL>"
                               "<downloadURL>https://m.one/halvdesk.deb?mirror=2</downloadURL>"
                               "<downloadURL>https://m.one/halvdesk.pkg</downloadURL>";
        // Build 0100 is lower than the installed 0913, yet 1.3.8 against 1.3.7 already decides, so
        // the result is newer.
        QTest::newRow("newer version, builds not compared")
            << description("<version>1.3.8</version><buildNumber>0100</buildNumber>" + deb) << true << true
            << QStringList { QStringLiteral("https://m.one/halvdesk_1.3.8.DEB"),
                             QStringLiteral("https://m.one/halvdesk.deb?mirror=2") }
            << "Info";
        QTest::newRow("same version, newer build")
            << description("<version>1.3.7</version><buildNumber>0914</buildNumber>") << true << true
            << QStringList() << "";
        QTest::newRow("same version and build")
            << description("<version>1.3.7</version><buildNumber>0913</buildNumber>") << true << false
            << QStringList() << "";
        QTest::newRow("older build") << description("<version>1.3.7</version><buildNumber>0912</buildNumber>")
                                     << true << false << QStringList() << "";
        // Without a build number an equal version does not count as newer, though the entry still
        // counts as read.
        QTest::newRow("no remote build")
            << description("<version>1.3.7</version>") << true << false << QStringList() << "";
        // 1.4 has two parts against the three of 1.3.7. The entry is read, but neither the two
        // installer addresses in `deb` nor a log line may come out of it.
        QTest::newRow("not comparable stores nothing")
            << description("<version>1.4</version>" + deb) << true << false << QStringList() << "";
        // 9.0.0 would be newer if it were read, so a false verdict shows that the entry was passed
        // over.
        QTest::newRow("other platform")
            << description("<version>9.0.0</version>", QByteArray(), "<platformName>Mac</platformName>")
            << false << false << QStringList() << "";
        // The software element comes before the platform name here, so the platform is still
        // unknown when the version is reached and nothing is taken from it.
        QTest::newRow("platform name not first") << QByteArray(
            "<r><applicationName>com.zelk.rurirer</applicationName><platform><software><version>9.0.0"
            "</version></software><platformName>Linux</platformName></platform></r>")
                                                 << false << false << QStringList() << "";
        QTest::newRow("a leaf before the platforms ends the reading")
            << description("<version>9.0.0</version>", "<note>read me</note>") << false << false
            << QStringList() << "";
        QTest::newRow("other application") << QByteArray(
            "<r><applicationName>com.other</applicationName><platform><platformName>Linux</platformName>"
            "<software><version>9.0.0</version></software></platform></r>")
                                           << false << false << QStringList() << "";
        QTest::newRow("addresses without an installer")
            << description("<version>1.3.8</version><downloadURL>https://m.one/halvdesk.pkg</downloadURL>")
            << true << true << QStringList() << "Error";
    }

    void versions()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, entryRead);
        QFETCH(bool, newer);
        QFETCH(QStringList, urls);
        UpdateNotification check;
        check.currentFullVersion = QStringLiteral("1.3.7.0913");
        QXmlStreamReader reader(document);
        QCOMPARE(check.parseDescription(reader), entryRead);
        QCOMPARE(check.hasNewVersion, newer);
        QFETCH(QString, urlLineLevel);
        QStringList kept;
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        const Qcommon::Logger::LogLevels levels = logger->logLevel();
        // The address line may be logged at Info, so each level is switched on while it is
        // captured. The old level is put back before the comparisons, because a failing QCOMPARE
        // returns from the function at once.
        logger->setLogLevel(Qcommon::Logger::All);
        QStringList lines;
        {
            halvdesk::test::CapturedMessages messages;
            check._GetDownloadURL(kept);
            lines = messages.containing(QStringLiteral("_GetDownloadURL"));
        }
        logger->setLogLevel(levels);
        QCOMPARE(kept, urls);
        // Only a description whose addresses hold no installer is an error.
        QCOMPARE(lines.size(), urlLineLevel.isEmpty() ? 0 : 1);
        if (!urlLineLevel.isEmpty())
            QVERIFY2(lines.first().contains(QStringLiteral("[%1]").arg(urlLineLevel)),
                     qPrintable(lines.first()));
        // The installed version is expected in its two parts, 1.3.7 and 0913, once an entry has
        // been read; rows without one leave these fields unchecked.
        if (entryRead) {
            QCOMPARE(check.currentVersion, QStringLiteral("1.3.7"));
            QCOMPARE(check.currentBuild, QStringLiteral("0913"));
        }
    }

    void againstTheServer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("sslFailure");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged"); // in the failure's log line
        // The 404 and 526 rows serve this same valid body, so their failure can come only from the
        // status.
        const QByteArray found = description("<version>1.3.8</version><buildNumber>0001</buildNumber>"
                                             "<downloadURL>https://m.one/halvdesk.deb</downloadURL>"
                                             "<sha256>00FF</sha256><size>10</size>");
        QTest::newRow("found") << 200 << true << false << found << QString();
        // 203 is Qt's QNetworkReply::ContentNotFoundError, not the HTTP status.
        QTest::newRow("not found") << 404 << false << false << found << "failed(203)";
        QTest::newRow("origin certificate error") << 526 << false << true << found << QString();
        // A portal's page or a garbled body is no description: nothing was read.
        QTest::newRow("portal page") << 200 << false << false
                                     << QByteArray("<html><body>Sign in</body></html>") << QString();
        QTest::newRow("garbled") << 200 << false << false << QByteArray("\x01<<releases") << QString();
        // One byte more than the default limit, the smallest body that must be refused.
        QTest::newRow("answer past its bound")
            << 200 << false << false << QByteArray(CheckUpdateRequestInput::DefaultReplyLimit + 1, ' ')
            << QStringLiteral("failed(%1): the answer passed its bound of %2 bytes")
                   .arg(CheckUpdateWorker::ReplyTooLarge)
                   .arg(CheckUpdateRequestInput::DefaultReplyLimit);
    }

    void againstTheServer()
    {
        QFETCH(int, status);
        QFETCH(bool, downloaded);
        QFETCH(bool, sslFailure);
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        UpdateSim::UpdateServerSim server;
        QVERIFY(server.start());
        server.setFile(QStringLiteral("/SoftwareReleaseS.xml"), body, status);
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        // The check is pointed at the local server over plain HTTP. Each row starts its own
        // server, so the port has to be written again every time.
        settings->setValue(QStringLiteral("SoftwareInfoSSL"), false);
        settings->setValue(QStringLiteral("SoftwareInfoHost"), QStringLiteral("127.0.0.1"));
        settings->setValue(QStringLiteral("SoftwareInfoPort"), server.serverPort());

        UpdateNotification check;
        check.currentFullVersion = QStringLiteral("1.3.7.0913");
        // A missing callback is refused, and the same object can still be initialized properly
        // afterwards.
        QVERIFY(!check.Initialize(1, nullptr));
        QVERIFY(check.Initialize(7, keep));
        const int before = g_calls;
        QStringList failures;
        {
            halvdesk::test::CapturedMessages messages;
            // The callback must have run by the time process() returns: the count is compared
            // below without waiting.
            check.process();
            failures = messages.containing(QStringLiteral("_DownloadSoftwareReleaseInfo download("))
                           .filter(QStringLiteral(") failed("));
        }
        // Rows with an empty `logged` do not check the failure lines at all.
        if (!logged.isEmpty()) {
            QCOMPARE(failures.size(), 1);
            QVERIFY2(failures.first().contains(logged), qPrintable(failures.first()));
        }
        QCOMPARE(g_calls, before + 1);
        QCOMPARE(g_result.caller, qint64(7));
        QCOMPARE(bool(g_result.downloaded), downloaded);
        QCOMPARE(bool(g_result.sslFailure), sslFailure);
        // The one body that downloads successfully offers 1.3.8 over 1.3.7, so both flags share an
        // expected value.
        QCOMPARE(bool(g_result.hasNewVersion), downloaded);
        if (downloaded) {
            QCOMPARE(g_result.remoteVersion, QStringLiteral("1.3.8"));
            QCOMPARE(g_result.downloadUrls, QStringList { QStringLiteral("https://m.one/halvdesk.deb") });
            // Served as 00FF and expected as 00ff: the digest is reported in lower case.
            QCOMPARE(g_result.sha256, QStringLiteral("00ff"));
            QCOMPARE(g_result.size, qint64(10));
        }
        QCOMPARE(server.requests().size(), 1); // one attempt, no retry
    }
};

HALVDESK_TEST_MAIN(TestApplicationCheck)
#include "tst_application_check.moc"
