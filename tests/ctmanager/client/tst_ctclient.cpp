// The client library against the emulated controller enclosure.

#include "ControlWords.h"
#include "CtTestSupport.h"
#include "TestMain.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace EnclosureSimulation;
using halvdesk::test::EnclosureFixture;
using halvdesk::test::waitUntil;

// Lets a fault kind travel through a QVariant, which QTest::addColumn and QFETCH need for the
// "kind" columns of the fault tables. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Fault::Kind)

namespace {

using Operation = std::function<int(zelkCTManager &)>;

/// The operations the tables refer to by name.
const QHash<QString, Operation> &operations()
{
    // Built once, at the first use. Each entry calls one operation with fixed arguments and drops
    // what it reads, so tests that go through this table judge only the returned code and the
    // requests sent. The key is plain text: renaming one means renaming it in every data table
    // that uses it.
    static const QHash<QString, Operation> table = {
        { QStringLiteral("locateEnclosure(on)"), [](zelkCTManager &c) { return c.locateEnclosure(true); } },
        { QStringLiteral("locateEnclosure(off)"), [](zelkCTManager &c) { return c.locateEnclosure(false); } },
        { QStringLiteral("locateEnclosure(buzzer only)"),
          [](zelkCTManager &c) { return c.locateEnclosure(true, false, true, 5); } },
        { QStringLiteral("locateDisk(4)"), [](zelkCTManager &c) { return c.locateDisk(4, true); } },
        { QStringLiteral("getDiskInformation(12)"),
          [](zelkCTManager &c) {
              QDiskDeviceInfo d;
              return c.getDiskInformation(12, d);
          } },
        { QStringLiteral("getDiskSMARTInformation(3)"),
          [](zelkCTManager &c) {
              QDiskSMARTInfo d;
              return c.getDiskSMARTInformation(3, d);
          } },
        { QStringLiteral("getEnclosureInformation"),
          [](zelkCTManager &c) {
              QEnclosureInfo e;
              return c.getEnclosureInformation(e, false);
          } },
        { QStringLiteral("getEnclosureInformation(raid)"),
          [](zelkCTManager &c) {
              QEnclosureInfo e;
              return c.getEnclosureInformation(e, true);
          } },
        { QStringLiteral("getRAIDInformation(1)"),
          [](zelkCTManager &c) {
              QRAIDInfo r;
              return c.getRAIDInformation(1, r);
          } },
        { QStringLiteral("getLUNList"),
          [](zelkCTManager &c) {
              // The list and the error number are throwaway outputs, needed only for the call.
              // Tests that care about what is read call the client directly.
              QList<QLUNListInfo> rows;
              int error = 0;
              return c.getLUNList(rows, error);
          } },
        { QStringLiteral("getLUNInfo(0)"),
          [](zelkCTManager &c) {
              QLUNInfo l;
              return c.getLUNInfo(0, l);
          } },
        { QStringLiteral("nvmetGetSubsysInfoList"),
          [](zelkCTManager &c) {
              QList<zelkCTManager::nvmeSubsysInfo> list;
              return c.nvmetGetSubsysInfoList(list);
          } },
        { QStringLiteral("setEnclosureSmartIntervalTime(45)"),
          [](zelkCTManager &c) { return c.setEnclosureSmartIntervalTime(45); } },
        { QStringLiteral("getEnclosureSmartIntervalTime"),
          [](zelkCTManager &c) {
              int minutes = 0;
              return c.getEnclosureSmartIntervalTime(minutes);
          } },
        { QStringLiteral("getStartUpTime"),
          [](zelkCTManager &c) {
              int d = 0, h = 0, m = 0, s = 0;
              return c.getStartUpTime(&d, &h, &m, &s);
          } },
        { QStringLiteral("setEnclosureHostName"),
          [](zelkCTManager &c) { return c.setEnclosureHostName(QStringLiteral("studio-mac")); } },
        { QStringLiteral("setEnclosureName"),
          [](zelkCTManager &c) { return c.setEnclosureName(QStringLiteral(" Archive ")); } },
        { QStringLiteral("setWarnTemperature(60)"),
          [](zelkCTManager &c) { return c.setWarnTemperature(60); } },
        { QStringLiteral("NVMeRelinkCable(off)"),
          [](zelkCTManager &c) { return c.NVMeRelinkCable(zelkCTManager::RelinkOff); } },
        { QStringLiteral("getEnclosureTime"),
          [](zelkCTManager &c) {
              EnclosureTimeInfo t;
              return c.getEnclosureTime(t);
          } },
        { QStringLiteral("getEnclosureBuzzer"),
          [](zelkCTManager &c) {
              bool on = false;
              return c.getEnclosureBuzzer(on);
          } },
        { QStringLiteral("getEnclosureInfo"),
          [](zelkCTManager &c) {
              EnclosureInfo e;
              return c.getEnclosureInfo(e);
          } },
        { QStringLiteral("checkAlive"), [](zelkCTManager &c) { return c.checkAlive(2000); } },
        { QStringLiteral("getTimeZoneList"),
          [](zelkCTManager &c) {
              QList<QTimeZoneInfo> zones;
              return c.getTimeZoneList(zones);
          } },
        { QStringLiteral("signOut"), [](zelkCTManager &c) { return c.signOut(); } },
        { QStringLiteral("downloadLog"),
          [](zelkCTManager &c) { return c.downloadLog(QStringLiteral("/nonexistent/x")); } },
    };
    return table;
}

int run(zelkCTManager &client, const QString &name)
{
    // value() gives an empty function for an unknown name, which the check below catches. Ending
    // the whole program makes sure that a misspelt name in a data table cannot pass as an ordinary
    // result.
    const auto op = operations().value(name);
    if (!op)
        qFatal("unknown operation %s", qPrintable(name));
    return op(client);
}

} // namespace

// Each test drives a real client over loopback against an emulated enclosure in its own thread,
// mostly through EnclosureFixture. The usual course is to sign in, drop the requests recorded so
// far, change the emulator's state or inject a fault, run an operation, and then check both the
// result code and what the emulator recorded. Nothing is shared between tests, so their order is
// free. Tests of pauses and time-outs put a RecordingCtClock in place of the library's clock.
class TestCtClient : public QObject
{
    Q_OBJECT

private slots:
    void systemInformation();
    void requestPattern_data();
    void requestPattern();
    void signsInOnDemandWithEncodedPassword();
    void shortConstructorSignsInWithTheFactoryPassword();
    void signInNeedsSessionId();
    void sessionExpiryAndSignInAgain();
    void faultMapsToResult_data();
    void faultMapsToResult();
    void resultRules_data();
    void resultRules();
    void signInEnablesIscsi();
    void enclosureDocumentNestingAndRepeats();
    void subsystemListNamespaces();
    void smartAttributesAndLunDetails();
    void relinkWaitsThroughClock();
    void refusedConnectionIsNetworkError();
    void silentEnclosureTimesOutThroughCheckAlive();
    void guardsSendNothing_data();
    void guardsSendNothing();
    void enclosureRecordOfFullEnclosure();
    void emptyDiskListItemsAreSkipped();
    void diskModelNamesItsMakerOnce_data();
    void diskModelNamesItsMakerOnce();
    void groupStatusFromItsLun_data();
    void groupStatusFromItsLun();
    void enclosureRecordNotGivenWhenAQueryFails_data();
    void enclosureRecordNotGivenWhenAQueryFails();
    void enclosureChangedWhileReadIsReadAgain_data();
    void enclosureChangedWhileReadIsReadAgain();
    void lateAnswerEndsTheReadOnTheLibraryClock();
    void firmwareUploadStatusAndRestart();
    void emptyFirmwareStatusIsAskedAgainAfterPause();
    void abortFromAnotherThread();
    void operationsAreSerialisedAcrossThreads();
    void twelveHourClock_data();
    void twelveHourClock();
    void hardwareWritesKeepUnchangedFields_data();
    void hardwareWritesKeepUnchangedFields();
    void unknownHardwareFieldsAreNotSent();
    void clockSetUsesFirstMatchingZone();
    void deviceLogDownload();
    void deviceLogReplacesALinkAtTheName();
    void deviceLogFaultKeepsTheFile_data();
    void deviceLogFaultKeepsTheFile();
    void healthRecord();
    void renameReadBackAfterDroppedConnection_data();
    void renameReadBackAfterDroppedConnection();
};

// "names" is the complete list of request variables in the order sent, while "values" holds only
// the pairs worth checking. The session id appears in the names but not in the values, because it
// differs in each run and is checked separately.
void TestCtClient::requestPattern_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");

    const QString sys = QStringLiteral("/cgi-bin/sys/sysRequest.cgi");
    const QString disk = QStringLiteral("/cgi-bin/disk/disk_manage.cgi");
    const QString qsmart = QStringLiteral("/cgi-bin/disk/qsmart.cgi");
    const QString portal = QStringLiteral("/cgi-bin/disk/iscsi_portal_setting.cgi");
    const QString post = QStringLiteral("POST");
    const QString get = QStringLiteral("GET");
    // Splits at blanks, so neighbouring string literals need the blank at the end of the first
    // one, and a value that itself contains blanks cannot be written this way.
    auto list = [](const char *text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };

    QTest::newRow("locate on") << "locateEnclosure(on)" << post << sys
                               << list("sid subfunc action hd_led_locate buzzer_locate timeout_locate apply")
                               << list("subfunc=hardware action=locate_nas hd_led_locate=1 buzzer_locate=1 "
                                       "timeout_locate=0 apply=1");
    // Switching off sends no lamp, buzzer or time-out fields at all, where switching on sends all
    // three.
    QTest::newRow("locate off") << "locateEnclosure(off)" << post << sys << list("sid subfunc action apply")
                                << list("action=locate_nas");
    // The operation is called with a last argument of 5, yet the request is expected to carry
    // timeout_locate=0.
    QTest::newRow("locate buzzer only")
        << "locateEnclosure(buzzer only)" << post << sys
        << list("sid subfunc action hd_led_locate buzzer_locate timeout_locate apply")
        << list("hd_led_locate=0 buzzer_locate=1 timeout_locate=0");
    // Disk numbers go out padded with zeros to eight digits: 4 becomes 00000004, and 12 in the
    // next row 00000012.
    QTest::newRow("locate disk") << "locateDisk(4)" << post << disk << list("sid func diskID enable")
                                 << list("func=locate_disk diskID=00000004 enable=1");
    QTest::newRow("drive info") << "getDiskInformation(12)" << post << qsmart << list("sid func dev_id kick")
                                << list("func=driveinfo dev_id=00000012 kick=1");
    QTest::newRow("smart attributes") << "getDiskSMARTInformation(3)" << post << qsmart
                                      << list("sid func dev_id") << list("func=smartinfo dev_id=00000003");
    QTest::newRow("enclosure") << "getEnclosureInformation" << post << disk
                               << list("sid func Enclosure_Info enclosureID")
                               << list("func=extra_get Enclosure_Info=1 enclosureID=0");
    // Compared with the row above, asking for groups adds one variable, Raid_Info, in front of the
    // enclosure's number.
    QTest::newRow("enclosure with raid")
        << "getEnclosureInformation(raid)" << post << disk
        << list("sid func Enclosure_Info Raid_Info enclosureID") << list("Raid_Info=1");
    QTest::newRow("raid details") << "getRAIDInformation(1)" << post << disk
                                  << list("sid func raidID Raid_Info") << list("raidID=1 Raid_Info=1");
    QTest::newRow("lun list") << "getLUNList" << post << portal << list("sid func extra_lun_index")
                              << list("extra_lun_index=1");
    QTest::newRow("lun details") << "getLUNInfo(0)" << post << portal << list("sid func lun_info lunID")
                                 << list("lun_info=1 lunID=0");
    QTest::newRow("nvme-of subsystems")
        << "nvmetGetSubsysInfoList" << get << QStringLiteral("/cgi-bin/disk/qnvmet.cgi") << list("sid func")
        << list("func=get_subsys_status");
    QTest::newRow("smart interval set")
        << "setEnclosureSmartIntervalTime(45)" << post << disk << list("sid func set interval_mins enable")
        << list("func=smart_interval_option interval_mins=45 enable=1");
    QTest::newRow("uptime") << "getStartUpTime" << get
                            << QStringLiteral("/cgi-bin/management/manaRequest.cgi") << list("subfunc sid")
                            << list("subfunc=sysinfo");
    QTest::newRow("host name") << "setEnclosureHostName" << post << disk
                               << list("sid func kvop_enc set enclosureID enclName")
                               << list("func=external_jbod_mgmt enclName=studio-mac");
    // Built as a list by hand because the name keeps its outer blanks on the wire, and the
    // splitting helper would lose them.
    QTest::newRow("name") << "setEnclosureName" << post << sys << list("sid subfunc apply serv_name")
                          << QStringList { QStringLiteral("apply=sys_servname"),
                                           QStringLiteral("serv_name= Archive ") };
    QTest::newRow("warning temperature")
        << "setWarnTemperature(60)" << post << sys << list("subfunc sid apply kvct_systempwarnt")
        << list("kvct_systempwarnt=60");
    // The sense is turned round: switching the cable off sends enable=1. relinkWaitsThroughClock
    // relies on the same rule.
    QTest::newRow("relink off") << "NVMeRelinkCable(off)" << get
                                << QStringLiteral("/cgi-bin/management/kvct_tbt.cgi")
                                << list("sid func id_index kv_func enable")
                                << list("func=relink_cable id_index=2 kv_func=1 enable=1");
}

void TestCtClient::requestPattern()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);

    EnclosureFixture f;
    // Signing in beforehand keeps the sign-in on demand out of the record, so that exactly one
    // request belongs to the operation.
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    f.sim()->clearRequests();
    // The result is left unchecked on purpose of scope: this table is about the request, and the
    // result codes have tables of their own.
    run(f.client, operation);

    const QList<RecordedRequest> requests = f.sim()->requests();
    QCOMPARE(requests.size(), 1);
    const RecordedRequest &request = requests.first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, path);
    // Compares the order too, so a variable added, dropped or moved in the client shows up here.
    QCOMPARE(request.varNames(), names);
    QCOMPARE(request.var(QStringLiteral("sid")), f.sim()->currentSid());
    for (const QString &pair : values) {
        // Cuts at the first equals sign and keeps the rest untouched: "serv_name= Archive " gives
        // the name "serv_name" and the value " Archive " with both blanks.
        const int eq = pair.indexOf(QLatin1Char('='));
        QCOMPARE(request.var(pair.left(eq)), pair.mid(eq + 1));
    }
}

void TestCtClient::signsInOnDemandWithEncodedPassword()
{
    SimConfig config;
    // Letters outside ASCII show which bytes are encoded: the password goes out as Base64 of its
    // UTF-8 form. The fixture gives the same password to the emulator and to the client.
    config.password = QStringLiteral("pässwört");
    EnclosureFixture f(config);
    int minutes = 0;
    // No sign-in is called for here, so the operation has to make its own: one request to
    // authLogin, then the one for the interval, which carries the new session id.
    QCOMPARE(f.client.getEnclosureSmartIntervalTime(minutes), int(zelkCTManager::Success));
    QCOMPARE(minutes, 30);

    const QList<RecordedRequest> requests = f.sim()->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).path, QStringLiteral("/cgi-bin/authLogin.cgi"));
    QCOMPARE(requests.at(0).varNames(), (QStringList { QStringLiteral("user"), QStringLiteral("pwd") }));
    QCOMPARE(requests.at(0).var(QStringLiteral("pwd")),
             QString::fromLatin1(config.password.toUtf8().toBase64()));
    QCOMPARE(requests.at(1).var(QStringLiteral("sid")), f.sim()->currentSid());

    // A refused sign-in still lets the operation go out; the reply decides.
    EnclosureFixture wrong;
    // Replaces the password the fixture has set, while the emulator keeps its own.
    wrong.client.setPassword(QStringLiteral("guess"));
    // The refusal shows up as the result of the operation and not of the sign-in, and the interval
    // request still goes out as the second of two.
    QCOMPARE(wrong.client.getEnclosureSmartIntervalTime(minutes), int(zelkCTManager::NotAuthenticated));
    QCOMPARE(wrong.sim()->requests().size(), 2);
    QVERIFY(wrong.sim()->requests().at(1).var(QStringLiteral("sid")).isEmpty());
}

void TestCtClient::shortConstructorSignsInWithTheFactoryPassword()
{
    // The emulator keeps the enclosures' factory password unless told otherwise.
    EnclosureSimThread server;
    // Built without the fixture because that would call setPassword. Here the client has to fall
    // back on the default name and password by itself.
    zelkCTManager client(QStringLiteral("127.0.0.1"), server.port(), QString(), false, QString());
    QCOMPARE(zelkCTManager::getDefaultUsername(), QStringLiteral("admin"));
    QCOMPARE(zelkCTManager::getDefaultPassword(), QString::fromLatin1(zelkCTManager::DefaultPassword));
    QCOMPARE(client.signInCT(), int(zelkCTManager::Success));
    QVERIFY(!client.sessionId().isEmpty());
    const RecordedRequest signIn = server.sim()->requests().first();
    QCOMPARE(signIn.var(QStringLiteral("user")), QStringLiteral("admin"));
    QCOMPARE(signIn.var(QStringLiteral("pwd")),
             QString::fromLatin1(zelkCTManager::getDefaultPassword().toUtf8().toBase64()));
}

void TestCtClient::signInNeedsSessionId()
{
    EnclosureFixture f;
    // The sign-in is accepted, but the reply carries an empty session id. Taking that for a
    // success would leave the client signed in without anything to send along.
    f.sim()->withState([](EnclosureSim &s) { s.emptyAuthSid = true; });
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::UnexpectedReply));
    QVERIFY(f.client.sessionId().isEmpty());
}

void TestCtClient::sessionExpiryAndSignInAgain()
{
    EnclosureFixture f;
    QCOMPARE(run(f.client, QStringLiteral("getEnclosureSmartIntervalTime")), int(zelkCTManager::Success));
    const QString firstSid = f.client.sessionId();
    QVERIFY(!firstSid.isEmpty());

    // The fields are the kind, a value the kind may use, a text that picks the requests it applies
    // to, and how often it applies. This one hits the next interval request and is then used up.
    f.sim()->injectFault({ Fault::SessionExpired, 0, QStringLiteral("smart_interval_option"), 1 });
    // The operation reports the lost session and does not repeat itself. It does forget the
    // session id, which is what makes the next operation sign in first.
    QCOMPARE(run(f.client, QStringLiteral("getEnclosureSmartIntervalTime")),
             int(zelkCTManager::NotAuthenticated));
    QVERIFY(f.client.sessionId().isEmpty());

    f.sim()->clearRequests();
    QCOMPARE(run(f.client, QStringLiteral("getEnclosureSmartIntervalTime")), int(zelkCTManager::Success));
    const QList<RecordedRequest> requests = f.sim()->requests();
    // Two requests show the recovery: a fresh sign-in, then the operation with the new session.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).path, QStringLiteral("/cgi-bin/authLogin.cgi"));
    QVERIFY(f.client.sessionId() != firstSid);

    // The alive check signs in again at once when the session was lost.
    f.sim()->expireSession();
    // Unlike an ordinary operation, which gives NotAuthenticated once, this must succeed within
    // the single call and leave the client with the session the emulator now holds.
    QCOMPARE(f.client.checkAlive(2000), int(zelkCTManager::Success));
    QCOMPARE(f.client.sessionId(), f.sim()->currentSid());
    QVERIFY(f.client.testLoginNAS());
}

// The meaning of "value" depends on the kind: a status code for Status, the length of the wait for
// Delay, and an unused 0 in the other rows.
void TestCtClient::faultMapsToResult_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Fault::Kind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    const QString enclosure = QStringLiteral("getEnclosureInformation");
    // 302, 407 and 503 have results of their own, while 404 stands for the statuses that fall
    // under the general HttpError.
    QTest::newRow("302") << enclosure << Fault::Status << 302 << int(zelkCTManager::Redirected);
    QTest::newRow("404") << enclosure << Fault::Status << 404 << int(zelkCTManager::HttpError);
    QTest::newRow("407") << enclosure << Fault::Status << 407 << int(zelkCTManager::ProxyAuthRequired);
    QTest::newRow("503") << enclosure << Fault::Status << 503 << int(zelkCTManager::ServiceUnavailable);
    QTest::newRow("empty body") << enclosure << Fault::EmptyBody << 0 << int(zelkCTManager::XmlError);
    QTest::newRow("malformed body") << enclosure << Fault::MalformedBody << 0 << int(zelkCTManager::XmlError);
    // The reply is good XML but does not say whether the session was accepted. It is therefore
    // neither an XML error nor a lost session.
    QTest::newRow("no authPassed") << enclosure << Fault::NoAuthPassed << 0
                                   << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("session expired") << enclosure << Fault::SessionExpired << 0
                                     << int(zelkCTManager::NotAuthenticated);
    // A slow answer inside the time-out is no fault; the row guards against a client that gives up
    // too early.
    QTest::newRow("delayed") << enclosure << Fault::Delay << 100 << int(zelkCTManager::Success);
    QTest::newRow("drive info without authPassed")
        << "getDiskInformation(12)" << Fault::NoAuthPassed << 0 << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("raid details without authPassed")
        << "getRAIDInformation(1)" << Fault::NoAuthPassed << 0 << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("locate with session lost")
        << "locateEnclosure(on)" << Fault::SessionExpired << 0 << int(zelkCTManager::NotAuthenticated);
    QTest::newRow("locate disk with session lost")
        << "locateDisk(4)" << Fault::SessionExpired << 0 << int(zelkCTManager::NotAuthenticated);
    // A well-formed reply that does not vouch for the session may come from an enclosure that did nothing.
    QTest::newRow("locate without authPassed")
        << "locateEnclosure(on)" << Fault::NoAuthPassed << 0 << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("locate disk without authPassed")
        << "locateDisk(4)" << Fault::NoAuthPassed << 0 << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("warning temperature without authPassed")
        << "setWarnTemperature(60)" << Fault::NoAuthPassed << 0 << int(zelkCTManager::UnexpectedReply);
    // This operation and the next use other pages than the rows above, so the status has to be
    // mapped for them as well.
    QTest::newRow("uptime 503") << "getStartUpTime" << Fault::Status << 503
                                << int(zelkCTManager::ServiceUnavailable);
    QTest::newRow("clock 404") << "getEnclosureTime" << Fault::Status << 404 << int(zelkCTManager::HttpError);
}

void TestCtClient::faultMapsToResult()
{
    QFETCH(QString, operation);
    QFETCH(Fault::Kind, kind);
    QFETCH(int, value);
    QFETCH(int, expected);

    EnclosureFixture f;
    // The fault below has an empty text and so fits any request. Injected before the sign-in, it
    // would be spent there instead of on the operation under test.
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    f.sim()->injectFault({ kind, value, QString(), 1 });
    QCOMPARE(run(f.client, operation), expected);
}

// Each row rewrites one reply with a regular expression and names the result the client must draw
// from it. The host name operation serves for the general rules, because its reply ends in a plain
// <result>0</result>.
void TestCtClient::resultRules_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("expected");
    const QString host = QStringLiteral("setEnclosureHostName");
    const QString result = QStringLiteral("<result>0</result>");
    // Only a negative number means refusal: -1 fails here, and 3 in the next row passes.
    QTest::newRow("negative") << host << result << "<result>-1</result>"
                              << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("positive") << host << result << "<result>3</result>" << int(zelkCTManager::Success);
    // With -1 followed by 0 the operation succeeds, so a reader that stopped at the first result
    // would get this wrong.
    QTest::newRow("last decides") << host << result << "<result>-1</result><result>0</result>"
                                  << int(zelkCTManager::Success);
    QTest::newRow("not a number") << host << result << "<result>ok</result>"
                                  << int(zelkCTManager::UnexpectedReply);
    // A missing result is treated like an unreadable one, never as success.
    QTest::newRow("no result") << host << result << "" << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("lun list not a number")
        << "getLUNList" << result << "<result>x</result>" << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("interval 1 then 0")
        << "getEnclosureSmartIntervalTime" << result << "<result>1</result><result>0</result>"
        << int(zelkCTManager::Success);
    // The pattern lets the dot match line ends and so swaps the whole body. "[1, 2]" is valid JSON
    // of the wrong shape and gives UnexpectedReply, while text that is not JSON at all gives
    // XmlError in the next row.
    QTest::newRow("time zones not an object") << "getTimeZoneList"
                                              << "(?s)^.+$"
                                              << "[1, 2]" << int(zelkCTManager::UnexpectedReply);
    QTest::newRow("time zones not json") << "getTimeZoneList"
                                         << "(?s)^.+$"
                                         << "<html/>" << int(zelkCTManager::XmlError);
    // Text where a number stands is a garbled answer, not a lost session.
    QTest::newRow("authPassed not a number")
        << host << "<authPassed>1</authPassed>"
        << "<authPassed>yes</authPassed>" << int(zelkCTManager::XmlError);
    // The first entry is well formed and %1 takes the second. A single bad entry must therefore
    // make the whole list fail, not just drop out of it.
    const QString zone = QStringLiteral(
        R"({"timezoneList": [{"listName": "UTC", "listValue": 1, "tzPath": "Etc/UTC", "offset": 0, "tzName": "UTC"}, %1]})");
    const QString good = QStringLiteral(
        R"({"listName": "Berlin", "listValue": 2, "tzPath": "Europe/Berlin", "offset": 60, "tzName": "CET"})");
    QTest::newRow("time zones well formed") << "getTimeZoneList"
                                            << "(?s)^.+$" << zone.arg(good) << int(zelkCTManager::Success);
    // The quotes belong to the search text: "Berlin" in quotes matches the list name but not the
    // end of "Europe/Berlin". A copy is edited because replace() changes the string it is called
    // on.
    QTest::newRow("time zone name a number")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QString(good).replace(QStringLiteral(R"("Berlin")"), QStringLiteral("7")))
        << int(zelkCTManager::XmlError);
    // 60 occurs once in the entry, as the offset, so replacing it touches nothing else.
    QTest::newRow("time zone offset text")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QString(good).replace(QStringLiteral("60"), QStringLiteral(R"("str")")))
        << int(zelkCTManager::XmlError);
    QTest::newRow("time zone value null")
        << "getTimeZoneList"
        << "(?s)^.+$"
        << zone.arg(QString(good).replace(QStringLiteral(R"("listValue": 2)"),
                                          QStringLiteral(R"("listValue": null)")))
        << int(zelkCTManager::XmlError);
    // An offset has to be a whole number; 60.5 is refused and not rounded.
    QTest::newRow("time zone offset a fraction")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QString(good).replace(QStringLiteral("60"), QStringLiteral("60.5")))
        << int(zelkCTManager::XmlError);
    QTest::newRow("time zone entry not an object")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QStringLiteral("7")) << int(zelkCTManager::XmlError);
    // The comma is removed along with the key, so that the document stays valid JSON and only the
    // missing name can be the cause.
    QTest::newRow("time zone without its name")
        << "getTimeZoneList"
        << "(?s)^.+$"
        << zone.arg(QString(good).replace(QStringLiteral(R"("listName": "Berlin", )"), QString()))
        << int(zelkCTManager::XmlError);
    QTest::newRow("time zone without its offset")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QString(good).replace(QStringLiteral(R"("offset": 60, )"), QString()))
        << int(zelkCTManager::XmlError);
    QTest::newRow("time zone of none of the keys")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(QStringLiteral(R"({"other": 1})")) << int(zelkCTManager::XmlError);
    // The list may hold 10000 zones. These 10000 copies and the UTC entry of the template make
    // 10001, one too many.
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many << good;
    QTest::newRow("one zone past the bound")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(many.join(QLatin1Char(','))) << int(zelkCTManager::XmlError);
    // Dropping one copy leaves 9999, and with the UTC entry exactly 10000, which must still be
    // accepted.
    QTest::newRow("as many zones as the bound")
        << "getTimeZoneList"
        << "(?s)^.+$" << zone.arg(many.mid(1).join(QLatin1Char(','))) << int(zelkCTManager::Success);
    // The outer object is right this time, so the result is XmlError, in contrast to the row where
    // the document itself is no object.
    QTest::newRow("time zone list not a list")
        << "getTimeZoneList"
        << "(?s)^.+$"
        << R"({"timezoneList": "UTC"})" << int(zelkCTManager::XmlError);
}

void TestCtClient::resultRules()
{
    QFETCH(QString, operation);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(int, expected);
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // Comes after the sign-in, so that the reply rewritten is that of the operation in the row.
    f.sim()->injectFault(Fault::rewrite(pattern, replacement));
    QCOMPARE(run(f.client, operation), expected);
}

void TestCtClient::signInEnablesIscsi()
{
    EnclosureFixture f;
    // signIn() does more than the signInCT() used elsewhere: after the session is open it reads
    // the iSCSI service and switches it on where it is off.
    QCOMPARE(f.client.signIn(), int(zelkCTManager::Success));
    bool enabled = false;
    // The emulator runs in another thread, so its state is read through withState and copied out
    // into a local.
    f.sim()->withState([&](EnclosureSim &s) { enabled = s.iscsiEnabled; });
    QVERIFY(enabled);
    const QList<RecordedRequest> set = f.sim()->requestsTo(QStringLiteral("iscsi_portal_setting.cgi set"));
    QCOMPARE(set.size(), 1);
    QCOMPARE(set.first().varNames(),
             QString::fromLatin1("sid func ISNSIP bServiceEnable biSNSEnable servicePort")
                 .split(QLatin1Char(' ')));
    // 3260 is the registered port of iSCSI.
    QCOMPARE(set.first().var(QStringLiteral("servicePort")), QStringLiteral("3260"));

    // Already on: no second switch; unreadable: the iSCSI error.
    f.sim()->clearRequests();
    QCOMPARE(f.client.signIn(), int(zelkCTManager::Success));
    QVERIFY(f.sim()->requestsTo(QStringLiteral("iscsi_portal_setting.cgi set")).isEmpty());
    // Only the query for the service's state fails, not the sign-in before it, and the caller
    // learns which of the two went wrong from the separate code.
    f.sim()->injectFault({ Fault::Status, 503, QStringLiteral("iscsi_portal_setting.cgi extra_get"), 1 });
    QCOMPARE(f.client.signIn(), int(zelkCTManager::ISCSIServiceError));
}

namespace {
/// The next reply of the enclosure is @p document, whatever was asked.
void nextReplyIs(EnclosureFixture &f, const char *document)
{
    // The pattern swaps the complete body, so the document passed in has to bring its own
    // authPassed. Sign in before calling this, or the sign-in will receive the document instead.
    f.sim()->injectFault(Fault::rewrite(
        QStringLiteral("(?s)^.+$"),
        QStringLiteral("<?xml version=\"1.0\"?><QDocRoot>%1</QDocRoot>").arg(QString::fromLatin1(document))));
}
} // namespace

void TestCtClient::enclosureDocumentNestingAndRepeats()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // The document mixes repeated, nested and misplaced elements to pin down how the reader picks
    // its values. The checks below go through them one at a time.
    nextReplyIs(f,
                "<authPassed>1</authPassed><wrapper><hostname>nested</hostname></wrapper>"
                "<Enclosure_Info><enclosureID>0</enclosureID><hostname>inner</hostname>"
                "<FanStatus2>0</FanStatus2><FanStatus2>1</FanStatus2><FanRPM2>900</FanRPM2>"
                "<Disk_Info><row><hd_no>0:1</hd_no><hd_blockscan><percent>45%</percent>"
                "<btnenable>Enabled</btnenable><extra><percent>9</percent></extra></hd_blockscan></row>"
                "<other><row><hd_no>7</hd_no></row></other><row><hd_no>2</hd_no></row></Disk_Info>"
                "</Enclosure_Info><Raid_Info><row><raidID>3</raidID><pd_list>1,2</pd_list></row>"
                "<row><raidID>4</raidID></row></Raid_Info>");
    QEnclosureInfo info;
    QCOMPARE(f.client.getEnclosureInformation(info, false), int(zelkCTManager::Success));
    // Two host names are present. The earlier one wins, although it sits inside an unrelated
    // wrapper and the other inside Enclosure_Info.
    QCOMPARE(info.hostname, QStringLiteral("nested"));
    // Only fan 2 is mentioned, yet the count is 2, and fan 1 stays at -1 for unknown. Of the two
    // states given for fan 2, 0 and then 1, the later one is kept.
    QCOMPARE(info.fanCount, 2);
    QCOMPARE(info.fanStatus[1], 1);
    QCOMPARE(info.fanRPM[1], 900);
    QCOMPARE(info.fanStatus[0], -1);
    // Rows count only directly below Disk_Info: the one inside <other> with hd_no 7 is left out,
    // while the row after it is still read.
    QCOMPARE(info.disks.size(), 2);
    QCOMPARE(info.disks.at(0).hdNo, QStringLiteral("0:1"));
    // The percent sign is dropped from "45%", and the 9 one level deeper inside <extra> does not
    // replace it.
    QCOMPARE(info.disks.at(0).percent, 45);
    // The word "Enabled" does not count as yes for this field.
    QVERIFY(!info.disks.at(0).btnenable);
    QCOMPARE(info.disks.at(1).hdNo, QStringLiteral("2"));
    // The groups are read because the reply holds them, even though the call passed false and did
    // not ask for them.
    QCOMPARE(info.raids.size(), 2);
    QCOMPARE(info.raids.at(0).pdList, QStringLiteral("1,2"));
    QCOMPARE(info.raids.at(1).raidID, 4);

    // Without an enclosure id nothing is delivered: the caller's record stays.
    nextReplyIs(f, "<authPassed>1</authPassed><hostname>other</hostname>");
    // Checks that the record is replaced only after the reply has proved usable; the name from the
    // earlier read is still there.
    QCOMPARE(f.client.getEnclosureInformation(info, false), int(zelkCTManager::UnexpectedReply));
    QCOMPARE(info.hostname, QStringLiteral("nested"));
}

void TestCtClient::subsystemListNamespaces()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // One NSInfo holds several namespaces in a row with no element around each, so the reader has
    // to tell where one ends. The unknown element <x> inside the first must not disturb it.
    nextReplyIs(
        f,
        "<authPassed>1</authPassed><NVMET><subsysname>a</subsysname><NSInfo><nsid>1</nsid>"
        "<enable>2</enable><device_path>/p1</device_path><x>y</x><device_nguid>g1</device_nguid>"
        "<nsid>2</nsid><enable>no</enable><device_path>/p2</device_path><device_nguid>g2</device_nguid>"
        "<nsid>9</nsid></NSInfo><NSInfo><nsid>5</nsid></NSInfo></NVMET>"
        "<NVMET><subsysname>b</subsysname></NVMET><result>0</result>");
    QList<zelkCTManager::nvmeSubsysInfo> list;
    QCOMPARE(f.client.nvmetGetSubsysInfoList(list), int(zelkCTManager::Success));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).subsysName, QStringLiteral("a"));
    // Of four namespace numbers only 1 and 2 make entries. 9 and 5 come without the fields that
    // should follow and are not listed.
    QCOMPARE(list.at(0).nsList.size(), 2);
    QCOMPARE(list.at(0).nsList.at(0).nsid, 1);
    // Any number like the 2 here counts as enabled, while the text "no" of the second namespace
    // does not.
    QVERIFY(list.at(0).nsList.at(0).enable);
    QCOMPARE(list.at(0).nsList.at(0).devicePath, QStringLiteral("/p1"));
    QCOMPARE(list.at(0).nsList.at(1).deviceNguid, QStringLiteral("g2"));
    QVERIFY(!list.at(0).nsList.at(1).enable);
    QCOMPARE(list.at(1).subsysName, QStringLiteral("b"));
    // A subsystem without namespaces is still listed, with an empty list, and inherits nothing
    // from the one before it.
    QVERIFY(list.at(1).nsList.isEmpty());
}

void TestCtClient::smartAttributesAndLunDetails()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    nextReplyIs(
        f,
        "<authPassed>1</authPassed><SmartAttrs><Attrs><AttrName>no id</AttrName></Attrs>"
        "<Attrs><AttrID>9</AttrID><RawValue>77</RawValue><Exists>Yes</Exists><Status>ok</Status></Attrs>"
        "<Attrs><AttrID>5</AttrID></Attrs></SmartAttrs>");
    // Starts with one entry so that appending can be told from replacing. The first Attrs element
    // has no id and is skipped, which leaves 1 + 2 = 3.
    QList<SMARTAttrInfo> attributes { SMARTAttrInfo() };
    QCOMPARE(f.client.getDiskSMARTInfo(2, attributes), int(zelkCTManager::Success));
    QCOMPARE(attributes.size(), 3); // appended after what the list held
    QCOMPARE(attributes.at(1).id, 9);
    QCOMPARE(attributes.at(1).rawValue, qint64(77));
    QVERIFY(attributes.at(1).exists);
    // The status text "ok" becomes the number 1.
    QCOMPARE(attributes.at(1).health, 1);
    // This attribute brings only its id. Its other fields must hold their defaults and not values
    // left over from attribute 9.
    QCOMPARE(attributes.at(2).id, 5);
    QCOMPARE(attributes.at(2).rawValue, qint64(0));
    QVERIFY(attributes.at(2).name.isEmpty());
    QVERIFY(!attributes.at(2).exists);

    nextReplyIs(
        f,
        "<authPassed>1</authPassed><LUNInfo><row><LUNIndex>4</LUNIndex><LUNStatus>2</LUNStatus>"
        "<LUNInitList><LUNInitListCnt>1</LUNInitListCnt><LUNInitInfo><initiatorIQN>iqn</initiatorIQN>"
        "<LUNPath>/wrong</LUNPath></LUNInitInfo></LUNInitList><LUNPath>/dev/l4</LUNPath>"
        "<file_base_used_percent>--</file_base_used_percent><ssd_cache>Yes</ssd_cache></row></LUNInfo>");
    // The name is set beforehand because the reply has no element for it, which shows whether
    // fields without an answer are left alone.
    QLUNInfo lun;
    lun.LUNName = QStringLiteral("kept");
    QCOMPARE(f.client.getLUNInfo(4, lun), int(zelkCTManager::UnexpectedReply)); // no "result"
    // Here the row is filled in although the call reports UnexpectedReply, unlike
    // getEnclosureInformation, which leaves the record alone. Callers have to look at the result
    // before they use the fields.
    QCOMPARE(lun.LUNIndex, 4);
    // The reply says 2 for this field, and the record is expected to show 0.
    QCOMPARE(lun.LUNStatus, 0);
    // The path of the row itself counts. "/wrong" stands inside the initiator list, which has
    // elements of the same name.
    QCOMPARE(lun.LUNPath, QStringLiteral("/dev/l4"));
    // Two dashes stand for a value that is not available, and the record shows that as -1.
    QCOMPARE(lun.fileBaseUsedPercent, -1);
    QVERIFY(!lun.ssdCache);
    QCOMPARE(lun.LUNName, QStringLiteral("kept"));
}

void TestCtClient::relinkWaitsThroughClock()
{
    // Declared before the fixture and therefore destroyed after it, so the client never runs on
    // with the clock already gone.
    halvdesk::test::RecordingCtClock clock;
    EnclosureFixture f;
    // With 1 the call succeeds and with 2 it is refused, and in both cases nothing may reach the
    // enclosure.
    QCOMPARE(f.client.NVMeRelink(1, false, 10), int(zelkCTManager::Success));
    QCOMPARE(f.client.NVMeRelink(2, true, 10), int(zelkCTManager::UnexpectedReply));
    QVERIFY(f.sim()->requests().isEmpty());

    // No enclosure controller on this host: it is gone at once and never comes back.
    QCOMPARE(f.client.NVMeRelink(4, false, 10), int(zelkCTManager::Success));
    const QList<RecordedRequest> relinks = f.sim()->requestsTo(QStringLiteral("relink_cable"));
    // The cable is switched off and then on again, which on the wire is enable=1 followed by
    // enable=0.
    QCOMPARE(relinks.size(), 2);
    QCOMPARE(relinks.at(0).var(QStringLiteral("enable")), QStringLiteral("1"));
    QCOMPARE(relinks.at(1).var(QStringLiteral("enable")), QStringLiteral("0"));
    // The wait is made of pauses of 500 ms. 21 of them come to 10.5 seconds on the recorded clock,
    // one pause more than the 10 seconds allowed, and none of it passes in real time.
    QCOMPARE(clock.sleeps(), QVector<qint64>(21, 500));
}

void TestCtClient::refusedConnectionIsNetworkError()
{
    quint16 closedPort = 0;
    {
        // The server lives only inside this block. Its port was in use a moment ago and is now
        // closed, so a connection to it is refused at once instead of timing out.
        EnclosureSimThread gone;
        closedPort = gone.port();
    }
    zelkCTManager client(QStringLiteral("127.0.0.1"), closedPort, QString(), false, QString());
    // The alive check, the yes-or-no sign-in test and an ordinary operation must all come to the
    // same verdict.
    QCOMPARE(client.checkAlive(2000), int(zelkCTManager::NetworkError));
    QVERIFY(!client.testLoginNAS());
    int minutes = 0;
    QCOMPARE(client.getEnclosureSmartIntervalTime(minutes), int(zelkCTManager::NetworkError));
}

void TestCtClient::silentEnclosureTimesOutThroughCheckAlive()
{
    EnclosureFixture f;
    // The request is taken but never answered, which only a time-out can end. The fault applies
    // once, so the second check below gets its answer.
    f.sim()->injectFault({ Fault::Silence, 0, QStringLiteral("authLogin"), 1 });
    // Real time is measured on purpose here. The bound is far above the 300 ms asked for, to allow
    // for a slow machine, but still below a minute.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(f.client.checkAlive(300), int(zelkCTManager::NetworkError));
    // The caller's time-out bounds the wait, not the request's own minute.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(f.client.checkAlive(2000), int(zelkCTManager::Success));
}

void TestCtClient::guardsSendNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("configGuard");
    // These operations are also tried on a client without a port, where they must refuse before
    // anything else. The log download belongs here although its target could not be written: the
    // guard has to come before the file is looked at.
    for (const char *op : { "getEnclosureInformation", "locateDisk(4)", "checkAlive", "signOut",
                            "getEnclosureInfo", "getEnclosureBuzzer", "setEnclosureName", "downloadLog" })
        QTest::newRow(op) << QString::fromLatin1(op) << true;
    // Operations without the configuration guard still refuse after abort().
    for (const char *op : { "getStartUpTime", "nvmetGetSubsysInfoList", "setWarnTemperature(60)" })
        QTest::newRow(op) << QString::fromLatin1(op) << false;
}

void TestCtClient::guardsSendNothing()
{
    QFETCH(QString, operation);
    QFETCH(bool, configGuard);

    EnclosureFixture f;
    if (configGuard) {
        // Port 0 is what makes the client count as not configured.
        zelkCTManager unconfigured(QStringLiteral("127.0.0.1"), 0, QString(), false, QString());
        QCOMPARE(run(unconfigured, operation), int(zelkCTManager::NotConfigured));
    }
    // An abort is not limited to the operation under way: it stays in force, and operations
    // started later end with Aborted too.
    f.client.abort();
    QCOMPARE(run(f.client, operation), int(zelkCTManager::Aborted));
    // The client was not signed in, so this also shows that the guard comes before the sign-in on
    // demand.
    QVERIFY(f.sim()->requests().isEmpty());
}

void TestCtClient::enclosureRecordOfFullEnclosure()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    f.sim()->clearRequests();

    EnclosureInfo info;
    QCOMPARE(f.client.getEnclosureInfo(info), int(zelkCTManager::Success));
    // With eight disks the sum is 4 + 24 + 2 + 1 = 31. A change in the queries of one read has to
    // be followed here.
    QCOMPARE(f.sim()->requests().size(), 31); // 4 + 3 per disk + 2 for the group + the page again

    QCOMPARE(info.hostName, QStringLiteral("KV-518CT-Office"));
    QCOMPARE(info.modelName, QStringLiteral("KV-518CT"));
    QCOMPARE(info.serialNumber, QStringLiteral("Q23CT0001"));
    QCOMPARE(info.firmwareVersion, QStringLiteral("5.1.0.2301"));
    QCOMPARE(info.maxDiskNumber, 0);
    QCOMPARE(info.reservedCount, 1);
    QCOMPARE(info.systemTemperature, 41);
    // In this record 0 stands for a fan in order, whereas healthRecord expects 1 for the same two
    // fans.
    QCOMPARE(info.fanStatus, (QList<int> { 0, 0 }));
    QCOMPARE(info.fanRpm, (QList<int> { 1300, 1400 }));

    QCOMPARE(info.raids.size(), 1);
    const RAIDInfo &raid = info.raids.first();
    QCOMPARE(raid.level, 5);
    // Disks are numbered from 1, and all eight bays belong to the one group.
    QCOMPARE(raid.dataDisks, (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    QVERIFY(!raid.nguid.isEmpty());
    QVERIFY(!raid.lunSerial.isEmpty());
    // 500 shifted by 30 bits is 500 GiB, or 536870912000 bytes.
    QCOMPARE(raid.lunBytes, quint64(500) << 30);
    // 14 and 15 are the states that groupStatusFromItsLun expects for a group without a volume and
    // for one whose volume has no namespace.
    QVERIFY(raid.status != 14 && raid.status != 15 && raid.status != -1);
    QCOMPARE(raid.rebuildPriority, 1);

    QCOMPARE(info.disks.size(), 8);
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const DiskInfo &disk : qAsConst(info.disks)) {
        QCOMPARE(disk.raidId, raid.id);
        QVERIFY(disk.flags & DiskInfo::DataDisk);
        // The slot is padded with zeros to five digits, so slot 3 has the serial ZSN00003.
        QCOMPARE(disk.serialNumber, QStringLiteral("ZSN%1").arg(disk.slot, 5, 10, QLatin1Char('0')));
        QCOMPARE(disk.linkSpeed, 6);
        QCOMPARE(disk.interfaceType, 1);
        QCOMPARE(disk.health, 1);
        QCOMPARE(disk.temperatureHealth, 2);
        // The emulated enclosure alternates its drives: odd slots hold the SSDs checked below and
        // even slots the other kind.
        QCOMPARE(disk.mediaType, disk.slot % 2 ? 2 : 1);
        if (disk.slot % 2) {
            QCOMPARE(disk.model, QStringLiteral("SAMSUNG MZ-7L3960"));
            // Slot 3 therefore gives 6 and slot 7 gives 14, so a value read from the wrong disk
            // would not match.
            QCOMPARE(disk.ssdWearValueB, qint64(2 * disk.slot)); // attribute 241 in 2^30-byte units
            QVERIFY(disk.ssdLifeSupported);
            QCOMPARE(disk.ssdLifePercent, 97);
        }
    }
}

// A disk's model is its maker's name and its model number, as the enclosure lists them; a model number that
// begins with its maker's name already does not get it twice.
void TestCtClient::diskModelNamesItsMakerOnce_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("modelNumber");
    QTest::addColumn<QString>("model");
    QTest::newRow("maker and number") << "ZELK"
                                      << "ZH-8000"
                                      << "ZELK ZH-8000";
    QTest::newRow("a number that names its maker") << "ZELK"
                                                   << "ZELK HDD H8"
                                                   << "ZELK HDD H8";
    // The comparison ignores case, but the result keeps the spelling of the model number and not
    // that of the maker.
    QTest::newRow("named otherwise cased") << "WDC"
                                           << "wdc WD40EFRX"
                                           << "wdc WD40EFRX";
    // "ZELKON" starts with the letters of the maker but is a longer word, so a bare prefix test is
    // not enough and the maker is put in front.
    QTest::newRow("a number that only begins as its maker") << "ZELK"
                                                            << "ZELKON 9"
                                                            << "ZELK ZELKON 9";
    // Without a maker there must be no leading blank either.
    QTest::newRow("no maker") << ""
                              << "ZH-8000"
                              << "ZH-8000";
}

void TestCtClient::diskModelNamesItsMakerOnce()
{
    QFETCH(QString, vendor);
    QFETCH(QString, modelNumber);
    QFETCH(QString, model);
    EnclosureFixture f;
    f.sim()->withState([&](EnclosureSim &s) {
        // The emulator counts its disks from 0, so entry 1 is the disk in slot 2 that is looked up
        // below.
        s.disks[1].vendor = vendor;
        s.disks[1].model = modelNumber;
    });
    EnclosureInfo info;
    // The result code is not looked at; a failed read delivers no disks and is caught by the check
    // that slot 2 was found.
    f.client.getEnclosureInfo(info);
    const auto disk = std::find_if(info.disks.cbegin(), info.disks.cend(),
                                   [](const DiskInfo &listed) { return listed.slot == 2; });
    QVERIFY(disk != info.disks.cend());
    QCOMPARE(disk->model, model);
}

void TestCtClient::emptyDiskListItemsAreSkipped()
{
    EnclosureFixture f;
    // The list has empty items at the start, in the middle and at the end. "0:1" carries the
    // enclosure's number before the colon and means disk 1, so disks 1 and 2 remain and no disk 0
    // is made up.
    f.sim()->withState([](EnclosureSim &s) { s.rawPdList = QStringLiteral(",0:1,,2,"); });
    EnclosureInfo info;
    f.client.getEnclosureInfo(info);
    QCOMPARE(info.raids.size(), 1);
    QCOMPARE(info.raids.first().dataDisks, (QList<int> { 1, 2 }));
    int marked = 0;
    for (const DiskInfo &disk : qAsConst(info.disks))
        marked += (disk.flags & DiskInfo::DataDisk) ? 1 : 0;
    // The mark on each disk has to agree with the group's list: two disks, not the whole
    // enclosure.
    QCOMPARE(marked, 2);
}

void TestCtClient::groupStatusFromItsLun_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("nguid");
    // The status comes from how far the group can be followed: 0 when its volume is presented, 15
    // when the volume exists but no namespace shows it, and 14 when there is no volume.
    QTest::newRow("presented") << "" << 0 << true;
    QTest::newRow("no namespace") << "drop namespaces" << 15 << false;
    QTest::newRow("no lun") << "drop luns" << 14 << false;
}

void TestCtClient::groupStatusFromItsLun()
{
    QFETCH(QString, change);
    QFETCH(int, status);
    QFETCH(bool, nguid);
    EnclosureFixture f;
    f.sim()->withState([&](EnclosureSim &s) {
        if (change == QLatin1String("drop namespaces")) {
            // Each subsystem stays but loses its namespaces, so the volume is still there and only
            // its presentation is missing.
            for (auto &subsystem : s.storage.subsystems)
                subsystem.namespaces.clear();
        } else if (change == QLatin1String("drop luns")) {
            // The namespaces are left in place here. The missing volume has to decide, with status
            // 14 and no nguid.
            s.storage.luns.clear();
        }
    });
    EnclosureInfo info;
    f.client.getEnclosureInfo(info);
    QCOMPARE(info.raids.size(), 1);
    QCOMPARE(info.raids.first().status, status);
    QCOMPARE(!info.raids.first().nguid.isEmpty(), nguid);
    // The size belongs to the volume and not to its presentation, so it is still known when only
    // the namespaces are gone.
    QCOMPARE(info.raids.first().lunBytes > 0, change != QLatin1String("drop luns"));
}

void TestCtClient::enclosureRecordNotGivenWhenAQueryFails_data()
{
    // Each row is a piece of text that picks one kind of query out of those a full read makes. A
    // new query added to the read needs a row here.
    QTest::addColumn<QString>("query");
    QTest::newRow("drive information") << "driveinfo";
    QTest::newRow("summary") << "summary";
    QTest::newRow("S.M.A.R.T.") << "smartinfo";
    QTest::newRow("volumes") << "iscsi_portal_setting.cgi extra_get";
    QTest::newRow("presentation") << "get_subsys_status";
}

// A disk, group or value whose own query failed is not known: the read fails and gives nothing, so that no
// disk reads as one that left its bay (no serial), no group as one without a volume.
void TestCtClient::enclosureRecordNotGivenWhenAQueryFails()
{
    QFETCH(QString, query);
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // Unanswered however often it is sent: Qt sends a request whose connection closed unanswered up to three
    // times more, as many as the timing of the close gives it reasons to.
    f.sim()->injectFault(Fault(Fault::Dropped, 0, query, -1));
    EnclosureInfo info;
    // Filled in beforehand to show that a failed read leaves the caller's record as it was.
    info.hostName = QStringLiteral("kept");
    // The exact code is left open, because only the failure matters here and not how a dropped
    // connection is named for each query.
    QVERIFY(f.client.getEnclosureInfo(info) != zelkCTManager::Success);
    QCOMPARE(info.hostName, QStringLiteral("kept"));
    QVERIFY(info.disks.isEmpty());
    QVERIFY(info.raids.isEmpty());
    // Answered again, it is read whole.
    f.sim()->clearFaults();
    // The fault had no limit on its count and would have lasted, so it is cleared first. The
    // client needs no other step to recover.
    QCOMPARE(f.client.getEnclosureInfo(info), int(zelkCTManager::Success));
    QCOMPARE(info.disks.size(), 8);
}

void TestCtClient::enclosureChangedWhileReadIsReadAgain_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("word");
    QTest::addColumn<int>("disks");
    // Disk 3 leaves during the queries for the single disks, when the list that names all eight
    // has already been read. The record must show the seven that remain.
    QTest::newRow("a member pulled after the disk list")
        << "driveinfo" << 1 << QStringList { "pull", "3" } << 7;
    // The page, the bay count, then the group's status.
    QTest::newRow("a member pulled before the group's status")
        << "disk_manage.cgi extra_get" << 2 << QStringList { "pull", "3" } << 7;
}

// Where the enclosure changes between the queries of one read, the read is made again: the disks and the
// group's status it gives are of one moment.
void TestCtClient::enclosureChangedWhileReadIsReadAgain()
{
    QFETCH(QString, between);
    QFETCH(int, after);
    QFETCH(QStringList, word);
    QFETCH(int, disks);
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // A first, undisturbed read gives the group's normal status to compare with. It comes before
    // the fault is injected, so its own requests do not use up the count.
    EnclosureInfo before;
    QCOMPARE(f.client.getEnclosureInfo(before), int(zelkCTManager::Success));
    QCOMPARE(before.raids.size(), 1);
    const int normal = before.raids.first().status;
    // The change comes with the request after the first @p after of these: after the page was read.
    f.sim()->injectFault(Fault(Fault::Delay, 0, between, after));
    // The emulator is told to carry out the words, for instance "pull 3", between requests of the
    // given kind. An empty answer means that it understood them.
    QCOMPARE(applyControlWords(*f.sim(), QStringList { "between", between } + word), QString());
    EnclosureInfo info;
    QCOMPARE(f.client.getEnclosureInfo(info), int(zelkCTManager::Success));
    QCOMPARE(info.disks.size(), disks);
    QCOMPARE(info.raids.size(), 1);
    // Seven disks with the status of eight would be a mix of two moments. The status has to have
    // changed along with the count.
    QVERIFY(info.raids.first().status != normal);
    // Shows that the read really came as far as the point of the change. Without this the test
    // could pass with the disk pulled at some other time.
    QCOMPARE(f.sim()->faultsLeft(), 0);
}

// A late answer ends the read after the read time-out on the library clock, not an operation's minute.
void TestCtClient::lateAnswerEndsTheReadOnTheLibraryClock()
{
    // Declared ahead of the fixture so that the client works on this clock from the start and is
    // gone before it is.
    halvdesk::test::RecordingCtClock clock;
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // The answer would take two minutes, longer than any wait in this test, so only the library's
    // own limit can end the read.
    f.sim()->injectFault(Fault(Fault::Delay, 120000, QStringLiteral("summary"), 1));
    // Moves the recorded clock on by the full read time-out in one step, once the request is under
    // way. The timer belongs to this thread and fires because the client keeps an event loop
    // running while it waits.
    QTimer::singleShot(100, [&clock] { clock.advance(zelkCTManager::kReadTimeoutMs); });
    QElapsedTimer real;
    real.start();
    EnclosureInfo info;
    QVERIFY(f.client.getEnclosureInfo(info) != zelkCTManager::Success);
    // Ended by the clock (a short floor of real time), well before the time-out in real time.
    QVERIFY2(real.elapsed() < zelkCTManager::kReadTimeoutMs / 2, qPrintable(QString::number(real.elapsed())));
    // The fault was good for one request, so the next read succeeds. The recorded clock standing
    // far ahead does no harm to it.
    QCOMPARE(f.client.getEnclosureInfo(info), int(zelkCTManager::Success));
}

void TestCtClient::firmwareUploadStatusAndRestart()
{
    EnclosureFixture f;
    QTemporaryDir dir;
    // The quote and the line end would break the header of a multipart upload. The name must
    // arrive as fwv2.img, without them.
    const QString path = dir.filePath(QStringLiteral("fw\"v2\r\n.img"));
    QFile image(path);
    QVERIFY(image.open(QIODevice::WriteOnly));
    // Large enough to need more than one write to the socket, so the comparison below also covers
    // an image sent in pieces.
    const QByteArray content(100000, 'z');
    image.write(content);
    image.close();

    // An empty path is refused as an argument, while a path to a missing file fails as HttpError
    // further down. Neither sends an upload.
    QCOMPARE(f.client.uploadFirmware(QString()), int(zelkCTManager::InvalidArgument));
    // An image that cannot be read fails the exchange before anything is sent.
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    f.sim()->clearRequests();
    QCOMPARE(f.client.uploadFirmware(dir.filePath(QStringLiteral("missing.img"))),
             int(zelkCTManager::HttpError));
    QVERIFY(f.sim()->requests().isEmpty());
    // An older image is refused until the downgrade is agreed.
    f.sim()->withState([](EnclosureSim &s) { s.firmwareIsDowngrade = true; });
    // The refusal is a plain UnexpectedReply. The caller then agrees through a separate call,
    // whose own value must be 0.
    QCOMPARE(f.client.uploadFirmware(path), int(zelkCTManager::UnexpectedReply));
    int retValue = -1;
    QCOMPARE(f.client.agreeFirmwareDowngrade(retValue), int(zelkCTManager::Success));
    QCOMPARE(retValue, 0);
    f.sim()->withState([](EnclosureSim &s) { s.firmwareIsDowngrade = false; });
    f.sim()->clearRequests();
    QCOMPARE(f.client.uploadFirmware(path), int(zelkCTManager::Success));
    // The last upload was recorded after a clear, so the first match is the accepted one and not
    // the image refused before.
    const RecordedRequest upload = f.sim()->requestsTo(QStringLiteral("firm_update")).first();
    QCOMPARE(upload.uploadName, QStringLiteral("fwv2.img"));
    QCOMPARE(upload.uploadData, content);
    QCOMPARE(upload.var(QStringLiteral("update_check")), QStringLiteral("1"));

    QList<int> stages;
    // Each query moves the emulated update on by a stage. Four are enough to reach the end, and
    // the limit of six keeps a stuck update from looping for ever.
    for (int i = 0; i < 6; ++i) {
        zelkCTManager::UpdateStatus status = zelkCTManager::UpdateNone;
        int error = -1;
        QCOMPARE(f.client.getFirmwareUpdateStatus(&status, &error), int(zelkCTManager::Success));
        stages.append(status);
        if (status == zelkCTManager::UpdateDone)
            break;
    }
    QCOMPARE(stages, (QList<int> { 1, 2, 3, 4 }));

    int d = 0, h = 0, m = 0, s = 0;
    QCOMPARE(f.client.getStartUpTime(&d, &h, &m, &s), int(zelkCTManager::Success));
    const qint64 before = qint64(d) * 86400 + h * 3600 + m * 60 + s;
    // The emulated enclosure starts with an uptime of 2 days and 3 hours, 183600 seconds. Adding
    // the seconds just read allows for the time that has passed since it started.
    QCOMPARE(before, qint64(2 * 86400 + 3 * 3600) + s);
    QCOMPARE(f.client.reboot(), int(zelkCTManager::Success));
    // While restarting the enclosure drops every connection.
    QCOMPARE(f.client.getStartUpTime(&d, &h, &m, &s), int(zelkCTManager::NetworkError));
    // Asks until the enclosure answers again, since the length of the restart is not fixed.
    QVERIFY(waitUntil([&] { return f.client.getStartUpTime(&d, &h, &m, &s) == zelkCTManager::Success; }));
    // An uptime below the earlier one proves a restart; that the enclosure answers again would not
    // be enough.
    QVERIFY(qint64(d) * 86400 + h * 3600 + m * 60 + s < before);
}

void TestCtClient::emptyFirmwareStatusIsAskedAgainAfterPause()
{
    halvdesk::test::RecordingCtClock clock;
    EnclosureFixture f;
    f.sim()->withState([](EnclosureSim &s) {
        s.update = EnclosureSim::Update::Running;
        // The first two replies are empty, so the third request gets the status: three requests
        // with a pause of 200 ms after each empty one.
        s.emptyStatusReplies = 2;
    });
    zelkCTManager::UpdateStatus status = zelkCTManager::UpdateNone;
    int error = -1;
    QCOMPARE(f.client.getFirmwareUpdateStatus(&status, &error), int(zelkCTManager::Success));
    QCOMPARE(int(status), int(zelkCTManager::UpdateStage1));
    QCOMPARE(f.sim()->requestsTo(QStringLiteral("firm_update")).size(), 3);
    QCOMPARE(clock.sleeps(), (QVector<qint64> { 200, 200 }));

    // An enclosure that never answers gives up after 51 requests with an XML error.
    f.sim()->withState([](EnclosureSim &s) { s.emptyStatusReplies = 1000; });
    f.sim()->clearRequests();
    QCOMPARE(f.client.getFirmwareUpdateStatus(&status, &error), int(zelkCTManager::XmlError));
    // The first request and 50 repeats. The pauses between them go to the recorded clock, so the
    // test does not wait for them.
    QCOMPARE(f.sim()->requests().size(), 51);
}

void TestCtClient::abortFromAnotherThread()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    f.sim()->injectFault({ Fault::Silence, 0, QStringLiteral("smart_interval_option"), 1 });

    // Written by the worker thread and read here, hence atomic. -1 is none of the results compared
    // below.
    std::atomic<int> result { -1 };
    QScopedPointer<QThread> worker(
        QThread::create([&] { result = run(f.client, "getEnclosureSmartIntervalTime"); }));
    QElapsedTimer timer;
    timer.start();
    worker->start();
    // Waits until the request has reached the emulator, so the abort meets an exchange in
    // progress. An earlier abort would only test the refusal at the start, which guardsSendNothing
    // covers.
    QVERIFY(
        waitUntil([&] { return !f.sim()->requestsTo(QStringLiteral("smart_interval_option")).isEmpty(); }));
    f.client.abort();
    // Ended by the abort, not by the request's time-out of a minute.
    QVERIFY(worker->wait(30000));
    QCOMPARE(result.load(), int(zelkCTManager::Aborted));
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));

    f.sim()->clearRequests();
    // The client stays aborted after the interrupted operation has ended, and sends nothing more.
    QCOMPARE(run(f.client, QStringLiteral("getEnclosureSmartIntervalTime")), int(zelkCTManager::Aborted));
    QVERIFY(f.sim()->requests().isEmpty());
}

void TestCtClient::operationsAreSerialisedAcrossThreads()
{
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    // Each of the three answers is held back, so that requests sent side by side would overlap at
    // the emulator and be seen.
    f.sim()->injectFault({ Fault::Delay, 150, QStringLiteral("smart_interval_option"), 3 });
    std::atomic<int> failures { 0 };
    QList<QThread *> threads;
    for (int i = 0; i < 3; ++i) {
        // All three threads share one client. The counter is atomic because they may fail at the
        // same time.
        threads.append(QThread::create([&] {
            if (run(f.client, QStringLiteral("getEnclosureSmartIntervalTime")) != zelkCTManager::Success)
                ++failures;
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // A thread object may be deleted only after its thread has finished.
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    QCOMPARE(failures.load(), 0);
    int maxInFlight = 0;
    f.sim()->withState([&](EnclosureSim &s) { maxInFlight = s.maxInFlight; });
    // The emulator notes the largest number of requests it was answering at once. 1 means that the
    // client let each operation finish before it sent the next.
    QCOMPARE(maxInFlight, 1);
}

void TestCtClient::twelveHourClock_data()
{
    QTest::addColumn<int>("hour");
    // The marker is 1 after noon, 0 before noon and -1 when the enclosure gives none.
    QTest::addColumn<int>("dn");
    QTest::addColumn<int>("expected");
    // After noon 12 is added, 3 + 12 = 15, except at 12 itself. Before noon the hour stays, except
    // that 12 becomes 0. Without a marker the hour is taken as it is.
    QTest::newRow("3 pm") << 3 << 1 << 15;
    QTest::newRow("noon") << 12 << 1 << 12;
    QTest::newRow("midnight") << 12 << 0 << 0;
    QTest::newRow("11 am") << 11 << 0 << 11;
    QTest::newRow("no marker") << 3 << -1 << 3;
}

void TestCtClient::twelveHourClock()
{
    QFETCH(int, hour);
    QFETCH(int, dn);
    QFETCH(int, expected);
    EnclosureFixture f;
    f.sim()->withState([=](EnclosureSim &s) {
        s.clockHour = hour;
        s.clockDn = dn;
    });
    EnclosureTimeInfo time;
    QCOMPARE(f.client.getEnclosureTime(time), int(zelkCTManager::Success));
    QCOMPARE(time.hour, expected);
    // Reading the clock does not tell the zone, and -1 says so. clockSetUsesFirstMatchingZone
    // passes the same value to leave the zone alone.
    QCOMPARE(time.timeZone, -1);
}

void TestCtClient::hardwareWritesKeepUnchangedFields_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("changedKeys");
    QTest::newRow("buzzer off") << "buzzer off"
                                << QStringList { QStringLiteral("buzzer_quiet/enable"),
                                                 QStringLiteral("buzzer/enable") };
    QTest::newRow("fan fixed 30%") << "fan 1"
                                   << QStringList { QStringLiteral("Smart_Fan/Fan_Mode"),
                                                    QStringLiteral("Smart_Fan/Fan_Speed") };
    // The emulated enclosure already runs its fan in this mode, so the write must change nothing.
    QTest::newRow("fan smart") << "fan 0" << QStringList {};
}

void TestCtClient::hardwareWritesKeepUnchangedFields()
{
    QFETCH(QString, change);
    QFETCH(QStringList, changedKeys);
    EnclosureFixture f;
    QHash<QString, QString> before;
    // The settings are compared as the emulator stores them before and after, which also catches a
    // field that the client sent back with a wrong value.
    f.sim()->withState([&](EnclosureSim &s) { before = s.hardware; });

    // The rows share one test: the buzzer row has its own call, and the others take the mode from
    // the fifth character on, so "fan 1" becomes 1.
    if (change == QLatin1String("buzzer off"))
        QCOMPARE(f.client.setEnclosureBuzzer(false), int(zelkCTManager::Success));
    else
        QCOMPARE(f.client.setEnclosureFanSpeedMode(change.mid(4).toInt()), int(zelkCTManager::Success));

    QHash<QString, QString> after;
    f.sim()->withState([&](EnclosureSim &s) { after = s.hardware; });
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // One request writes the hardware settings together, so a field left unsaid or mixed up
        // would show here. The temperature limits and the keys with "Sys" in them are left out of
        // the comparison.
        if (!changedKeys.contains(it.key()) && !it.key().contains(QLatin1String("TempWarnT"))
            && !it.key().contains(QLatin1String("TempErrT")) && !it.key().contains(QLatin1String("Sys")))
            QCOMPARE(after.value(it.key()), it.value());
    }
    for (const QString &key : changedKeys)
        QVERIFY2(after.value(key) != before.value(key), qPrintable(key));
    bool on = true;
    QCOMPARE(f.client.getEnclosureBuzzer(on), int(zelkCTManager::Success));
    // Read through the client once more: the buzzer is on after the fan rows, which must not have
    // touched it.
    QCOMPARE(on, change != QLatin1String("buzzer off"));
}

void TestCtClient::unknownHardwareFieldsAreNotSent()
{
    EnclosureFixture f;
    f.sim()->withState([](EnclosureSim &s) {
        // An enclosure that does not report its fan settings. The client must leave them out of
        // the write and not send a made-up value.
        s.hardware.remove(QStringLiteral("Smart_Fan/Fan_Mode"));
        s.hardware.remove(QStringLiteral("Smart_Fan/Fan_Speed"));
    });
    QCOMPARE(f.client.setEnclosureBuzzer(true), int(zelkCTManager::Success));
    const RecordedRequest write = f.sim()->requestsTo(QStringLiteral("hardware")).last();
    QVERIFY(!write.varNames().contains(QStringLiteral("Fan_type")));
    QVERIFY(!write.varNames().contains(QStringLiteral("Fan_speed")));
    // The sense is the reverse of the name: with the buzzer on, buzzer_quiet is sent as 1, the
    // same as buzzer_en.
    QCOMPARE(write.var(QStringLiteral("buzzer_quiet")), QStringLiteral("1"));
    QCOMPARE(write.var(QStringLiteral("buzzer_en")), QStringLiteral("1"));
    // This and the values after it were not part of the change. They are what the client has just
    // read, sent back so that the enclosure keeps them.
    QCOMPARE(write.var(QStringLiteral("falert_size")), QStringLiteral("15"));
    QCOMPARE(write.var(QStringLiteral("falert_en")), QStringLiteral("1"));
    QCOMPARE(write.var(QStringLiteral("led_brightness")), QStringLiteral("70"));
    // A refused fan mode costs the read but writes nothing.
    f.sim()->clearRequests();
    // 4 is not a mode the client accepts. The one request counted below is the read that comes
    // before the check.
    QCOMPARE(f.client.setEnclosureFanSpeedMode(4), int(zelkCTManager::InvalidArgument));
    QCOMPARE(f.sim()->requests().size(), 1);
}

void TestCtClient::clockSetUsesFirstMatchingZone()
{
    EnclosureFixture f;
    EnclosureTimeInfo time;
    time.year = 2026;
    time.month = 12;
    time.day = 12;
    time.hour = 17;
    time.minute = 30;
    time.second = 5;
    // The zone is given as an offset in minutes. Several zones can share an offset, and the first
    // in the enclosure's list is taken, here number 11.
    time.timeZone = 60;
    QCOMPARE(f.client.setEnclosureTime(time), int(zelkCTManager::Success));
    const RecordedRequest set = f.sim()->requestsTo(QStringLiteral("sys_setting")).last();
    QCOMPARE(set.var(QStringLiteral("timezone")), QStringLiteral("11"));
    QCOMPARE(set.var(QStringLiteral("hour")), QStringLiteral("17"));
    // The first request is the sign-in, so the second fetches the zone list, which is needed
    // before the offset can be turned into a zone number.
    QCOMPARE(f.sim()->requests().at(1).path, QStringLiteral("/apps/systemPreferences/default-tz-list.json"));

    f.sim()->clearRequests();
    // Without a zone there is nothing to look up, so the list is not fetched and the clock is set
    // with a single request that leaves the zone out.
    time.timeZone = -1;
    QCOMPARE(f.client.setEnclosureTime(time), int(zelkCTManager::Success));
    QCOMPARE(f.sim()->requests().size(), 1);
    QVERIFY(!f.sim()->requests().first().varNames().contains(QStringLiteral("timezone")));
}

void TestCtClient::deviceLogDownload()
{
    EnclosureFixture f;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("device-log.zip"));
    QCOMPARE(f.client.downloadLog(target), int(zelkCTManager::Success));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected;
    f.sim()->withState([&](EnclosureSim &s) { expected = s.deviceLog; });
    QCOMPARE(file.readAll(), expected);
    file.close();
    const RecordedRequest request = f.sim()->requests().last();
    // The log page does not use the session: the request has no variables, not even a session id,
    // and proves itself with the name and password in a Basic header.
    QVERIFY(request.vars.isEmpty());
    QVERIFY(request.headers.value("authorization").startsWith("Basic "));

    // A refused download leaves the earlier file as it was.
    f.client.setPassword(QStringLiteral("wrong"));
    // The new password takes effect at once, because it is sent with each download and not only at
    // a sign-in.
    QCOMPARE(f.client.downloadLog(target), int(zelkCTManager::UnexpectedReply));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();

    // A target that cannot be written is a failure, not a status-200 success.
    f.sim()->clearRequests();
    // The folder does not exist. The client has to notice that before it asks the enclosure for
    // the log, which the empty request list below confirms.
    QCOMPARE(f.client.downloadLog(dir.filePath(QStringLiteral("missing/device-log.zip"))),
             int(zelkCTManager::UnexpectedReply));
    QVERIFY(f.sim()->requests().isEmpty());
}

// Another user's link at the name the user chose, aimed at the user's notes: the download replaces
// the link and the notes stay as they were.
void TestCtClient::deviceLogReplacesALinkAtTheName()
{
    EnclosureFixture f;
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's notes");
    file.close();
    const QString target = dir.filePath(QStringLiteral("devlog.zip"));
    // Opening the target for writing in the usual way would follow this link and overwrite the
    // notes. The download has to put a new file at the name instead.
    QVERIFY(QFile::link(notes, target));

    QCOMPARE(f.client.downloadLog(target), int(zelkCTManager::Success));
    QByteArray expected;
    f.sim()->withState([&](EnclosureSim &s) { expected = s.deviceLog; });
    // The name now holds a plain file of its own. The content is compared as well, so an empty
    // replacement would not pass.
    QVERIFY(!QFileInfo(target).isSymLink());
    QVERIFY(QFileInfo(target).isFile());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the user's notes"));
}

void TestCtClient::deviceLogFaultKeepsTheFile_data()
{
    QTest::addColumn<Fault::Kind>("kind");
    QTest::addColumn<int>("value");
    // Whether more than one request is expected for the same download.
    QTest::addColumn<bool>("resent");
    // The value says how much of the body still arrives: nothing in this row and 4 bytes in the
    // next. Both are answers that have begun, so they are not asked for again.
    QTest::newRow("cut short after the head") << Fault::CutShort << 0 << false;
    QTest::newRow("cut short inside the body") << Fault::CutShort << 4 << false;
    QTest::newRow("server error") << Fault::Status << 500 << false;
    // The network layer sends a GET again when the connection closes before any answer.
    QTest::newRow("dropped") << Fault::Dropped << 0 << true;
}

void TestCtClient::deviceLogFaultKeepsTheFile()
{
    QFETCH(Fault::Kind, kind);
    QFETCH(int, value);
    QFETCH(bool, resent);
    EnclosureFixture f;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("device-log.zip"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier log");
    file.close();

    // The fault stays for as long as the test runs, so a request sent again meets it too and
    // cannot rescue the download.
    f.sim()->injectFault({ kind, value, QStringLiteral("dvk_dump_log"), -1 });
    QCOMPARE(f.client.downloadLog(target), int(zelkCTManager::UnexpectedReply));
    const int requests = f.sim()->requestsTo(QStringLiteral("dvk_dump_log")).size();
    // The number of repeats depends on the timing of the close, so the dropped case asks only for
    // more than one.
    QVERIFY2(resent ? requests > 1 : requests == 1, qPrintable(QString::number(requests)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier log"));
    // No partial or temporary file may stay behind next to the earlier log.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("device-log.zip") });
}

void TestCtClient::healthRecord()
{
    EnclosureFixture f;
    EnclosureHealthInfo health;
    QCOMPARE(f.client.getEnclosureHealthInfo(health), int(zelkCTManager::Success));
    QCOMPARE(health.systemTemperature, 41);
    QCOMPARE(health.systemTempWarn, 58);
    QCOMPARE(health.diskTempWarn, 55);
    QCOMPARE(health.diskTempError, 65);
    // 1 stands for a fan in order in this record, unlike the 0 that getEnclosureInfo gives for it.
    QCOMPARE(health.fanStatus, (QList<int> { 1, 1 }));
    QCOMPARE(health.powerStatus, 1);
    QCOMPARE(health.powerFanStatus, 1);
    QCOMPARE(health.powerFanRpm, 0);

    // Unreadable hardware settings: reported, yet the record is filled from the rest.
    EnclosureHealthInfo partial;
    // Hits only the query for the hardware settings, one of several that the record is put
    // together from.
    f.sim()->injectFault({ Fault::Status, 503, QStringLiteral("sysRequest.cgi hardware"), 1 });
    // Differs from getEnclosureInfo, which gives nothing when a query fails. Here the caller gets
    // the error and also the values that could be read, so the code alone does not mean an empty
    // record.
    QCOMPARE(f.client.getEnclosureHealthInfo(partial), int(zelkCTManager::ServiceUnavailable));
    QCOMPARE(partial.systemTempWarn, 58);
    QCOMPARE(partial.diskTempWarn, 55);
    QCOMPARE(partial.fanRpm, (QList<int> { 1300, 1400 }));

    QCOMPARE(f.client.setWarnTemperature(61), int(zelkCTManager::Success));
    // Starts at a value the client would not give, so that the 0 below must have been written by
    // the call.
    int mode = -5;
    QCOMPARE(f.client.getEnclosureFanSpeedMode(mode), int(zelkCTManager::Success));
    QCOMPARE(mode, 0);
}

void TestCtClient::systemInformation()
{
    EnclosureFixture f;
    QSystemInfo info;
    info.tempc1 = 33; // no element of its own: kept as the caller gave it
    QCOMPARE(f.client.getSystemInformation(info), int(zelkCTManager::Success));
    QCOMPARE(info.cpu_usage, QStringLiteral("3.5 %"));
    // QCOMPARE compares floats with a tolerance, so the text in the reply need not convert to the
    // very same bits.
    QCOMPARE(info.total_memory, 3849.2f);
    QCOMPARE(info.nic_cnt, 1);
    QCOMPARE(info.eth_mac1, QStringLiteral("00:08:9B:AA:BB:CC"));
    int disks = 0;
    f.sim()->withState([&](EnclosureSim &sim) { disks = sim.disks.size(); });
    // Keeps the comparison below from passing with 0 on both sides.
    QVERIFY(disks > 0);
    QCOMPARE(info.disk_num, disks);
    QCOMPARE(info.HDTempWarnT, 55);
    QCOMPARE(info.HDTempErrT, 65);
    QCOMPARE(info.sys_tempc, 41);
    QCOMPARE(info.SysTempWarnT, 58);
    QCOMPARE(info.SysTempErrT, 70);
    QCOMPARE(info.sysfan1, 1300);
    // The serial number is the one the enclosure record shows too. It is checked again below on a
    // record that must stay empty.
    QCOMPARE(info.serial_number, QStringLiteral("Q23CT0001"));
    QCOMPARE(info.tempc1, 33);
    const RecordedRequest request = f.sim()->requests().last();
    QCOMPARE(request.path, QStringLiteral("/cgi-bin/management/manaRequest.cgi"));
    QCOMPARE(request.var(QStringLiteral("subfunc")), QStringLiteral("sysinfo"));

    // A lost session reads as one, with nothing filled.
    QSystemInfo lost;
    // Tied to the page and used once, so it meets this query although the client holds a valid
    // session.
    f.sim()->injectFault({ Fault::SessionExpired, 0, QStringLiteral("manaRequest.cgi"), 1 });
    QCOMPARE(f.client.getSystemInformation(lost), int(zelkCTManager::NotAuthenticated));
    QCOMPARE(lost.serial_number, QString());
}

void TestCtClient::renameReadBackAfterDroppedConnection_data()
{
    // Goes into the value of the dropped-connection fault: with 1 the enclosure takes the new name
    // before the connection breaks, with 0 it does not.
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // To the client the two rows look alike at first, a connection lost without a reply. Only
    // reading the name back tells whether the rename has to count as done.
    QTest::newRow("applied, then dropped") << 1 << " Archive " << int(zelkCTManager::Success);
    QTest::newRow("dropped unapplied") << 0 << "Archive" << int(zelkCTManager::NetworkError);
}

void TestCtClient::renameReadBackAfterDroppedConnection()
{
    QFETCH(int, applied);
    QFETCH(QString, name);
    QFETCH(int, expected);
    EnclosureFixture f;
    QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
    Fault drop(Fault::Dropped, applied, QStringLiteral("sys_setting"), -1);
    // The read-back asks for sys_setting as well, but by GET. Limiting the fault to POST lets it
    // through while each attempt to set the name is dropped.
    drop.method = QStringLiteral("POST");
    f.sim()->injectFault(drop);
    f.sim()->clearRequests();
    // Success means that the name read back equals the one sent. Otherwise the original network
    // error is passed on.
    QCOMPARE(f.client.setEnclosureName(name), expected);
    // The read-back compares the name exactly as sent, blanks included.
    const RecordedRequest readBack = f.sim()->requests().last();
    QCOMPARE(readBack.method, QStringLiteral("GET"));
    QCOMPARE(readBack.var(QStringLiteral("subfunc")), QStringLiteral("sys_setting"));
    QString stored;
    f.sim()->withState([&](EnclosureSim &s) { stored = s.hostName; });
    // Confirms the verdict against the emulator itself: the name is stored exactly in the row
    // where the fault let the change through.
    QCOMPARE(stored == name, applied == 1);
}

HALVDESK_TEST_MAIN(TestCtClient)
#include "tst_ctclient.moc"
