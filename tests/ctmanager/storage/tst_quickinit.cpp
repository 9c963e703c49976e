// First-time initialisation and recovery of a new enclosure through its
// quick-set-up interface, against the emulated enclosure's set-up machine.

#include "QuickInitializer.h"
#include "StorageTestSupport.h"
#include "TestMain.h"

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTimeZone>

#include <time.h>

using namespace StorageTest;
using Machine = StorageSim::QuickSetupMachine;
using StorageSim::XmlReply;
using MachineSetUp = std::function<void(Machine &)>;
// Lets a test table carry a function: addColumn() and QFETCH pass values through QVariant, which
// needs the type declared. The macro specialises a Qt template and therefore has to stand outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(MachineSetUp)

namespace {
// The steps shared by initialisation and recovery, in the order they must be sent; the tests
// compare whole request lists against it.
const QStringList SetUpRequests
    = { "set_serverinfo", "set_password", "set_timeinfo", "set_networkinfo", "set_serviceinfo" };

/// Collects every message the library writes while it lives, its debug lines too.
class MessageCapture
{
public:
    // The list is static and outlives a capture, so it is emptied first. The filter rule has to be
    // set as well, since a handler sees only messages whose category is enabled.
    MessageCapture()
    {
        s_messages.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("zelk.ctmanager.debug=true"));
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    // Puts back the handler found at construction; captures must therefore end in the reverse
    // order of their creation.
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QStringList messages() const { return s_messages; }

private:
    // Qt takes a plain function pointer as its handler, so this has to be static and can reach
    // only static data. Two captures alive at once would share one list.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // The message is kept and not passed on to the previous handler, so it does not appear in
        // the test log.
        s_messages.append(message);
    }
    static QStringList s_messages;
    QtMessageHandler m_previous;
};
QStringList MessageCapture::s_messages;

/// Sets the process time zone for one test.
class TimeZoneScope
{
public:
    // The old value is saved before the new one is set. Whether the variable existed is noted
    // separately, because qgetenv() returns an empty array both for an unset and for an empty
    // variable.
    explicit TimeZoneScope(const QByteArray &zone)
        : m_saved(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not reach its cached
        // zone.
        tzset();
    }
    ~TimeZoneScope()
    {
        // Restores an unset variable as unset: setting it to an empty text instead would itself
        // select a time zone.
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    bool m_had;
};
} // namespace

// The set-up runs as a chain: read the enclosure's data, read its state, send the five set-up
// requests, then start the work and poll until it ends. The tests check the chain's order, where
// it stops, and the state number reported. In the initialisation 6 means not started, and also
// serves as the answer when a state could not be read; 7 to 9 follow its progress. 10 and 11 are
// disk errors, and 12 to 16 belong to the recovery.
class TestQuickInit : public QObject
{
    Q_OBJECT

private slots:
    void initialisationRunsTheSetUp();
    void sequenceStopsAtAFailingStep_data();
    void sequenceStopsAtAFailingStep();
    void sequenceRefusedByState_data();
    void sequenceRefusedByState();
    void recovery();
    void stateQueries_data();
    void stateQueries();
    void pollsAreBounded_data();
    void pollsAreBounded();
    void timeZoneSearchText_data();
    void timeZoneSearchText();
    void timeZoneChoice_data();
    void timeZoneChoice();
    void enclosureIdentityAndDisks();
    void unreachableEnclosure();

private:
    // Copies the list while withState() has the simulation in hand, so the comparison can work on
    // the copy afterwards.
    static QStringList quickRequests(Bench &bench)
    {
        QStringList requests;
        bench.sim().withState([&](EnclosureSimulation::EnclosureSim &s) { requests = s.quick.requests; });
        return requests;
    }
    // Runs a change or a read on the set-up machine alone; callers copy out what they need through
    // captured variables.
    static void quick(Bench &bench, const std::function<void(Machine &)> &change)
    {
        bench.sim().withState([&](EnclosureSimulation::EnclosureSim &s) { change(s.quick); });
    }
};

// The whole successful path, from the first query to the finished state, with a watch on what is
// logged on the way.
void TestQuickInit::initialisationRunsTheSetUp()
{
    Bench bench;
    RecordingClock clock;
    const QString password = QStringLiteral("N3w-Admin!");
    bench.client.setPassword(password);

    // Has to exist before initCT() so that the messages around the password step are caught too.
    MessageCapture capture;
    InitStatus status;
    // An impossible state, so the 6 below must have been written by the call.
    status.state = -1;
    QCOMPARE(bench.client.initCT(status), 0);
    // Still "not started": the state comes from the query sent before do_quick, not from the work
    // that do_quick began.
    QCOMPARE(status.state, 6);
    QCOMPARE(quickRequests(bench),
             (QStringList { "get_all", "get_apply_status" } + SetUpRequests + QStringList { "do_quick" }));

    // The administrator password is the client's sign-in password, in Base64, and never written out.
    const QString encoded = QString::fromLatin1(password.toLocal8Bit().toBase64());
    QString sentPassword;
    QString serverName;
    StorageSim::FormVars service;
    quick(bench, [&](Machine &m) {
        sentPassword = m.adminPasswordBase64;
        serverName = m.appliedServerName;
        service = m.lastVarsOf(QStringLiteral("set_serviceinfo"));
    });
    QCOMPARE(sentPassword, encoded);
    QCOMPARE(serverName, QStringLiteral("KV-518CT-1A2B3C"));
    // Each of the four services is sent explicitly as 0, so none of them is left to a default of
    // the enclosure.
    QCOMPARE(varList(service),
             (QStringList { "todo=set_serviceinfo", "Samba_func=0", "WebFileManager_func=0", "FTP_func=0",
                            "Dorn_func=0" }));
    // Looks for the plain and the encoded form, since Base64 hides nothing from a reader of the
    // log.
    for (const QString &message : capture.messages()) {
        QVERIFY2(!message.contains(password) && !message.contains(encoded), qPrintable(message));
    }
    // Also guards the loop above: with an empty capture it would pass without having checked
    // anything.
    QVERIFY(capture.messages().contains(QStringLiteral("[initCT] init success")));

    // applying -> applying_ext -> apply_finish, polled every 2 s.
    QCOMPARE(bench.client.waitCTInitFinished(status, 600000), 0);
    QCOMPARE(status.state, 9);
    QCOMPARE(clock.sleeps, (QList<qint64> { 2000, 2000 }));
}

// Twelve rows: the five shared steps plus the starting request, once for the initialisation and
// once for the recovery.
void TestQuickInit::sequenceStopsAtAFailingStep_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<QString>("failing");
    for (const QString &step : SetUpRequests + QStringList { "do_quick" })
        QTest::newRow(qPrintable(QStringLiteral("init: ") + step)) << false << step;
    for (const QString &step : SetUpRequests + QStringList { "do_recovery" })
        QTest::newRow(qPrintable(QStringLiteral("recovery: ") + step)) << true << step;
}

// A chain that went on after a failed step would start the work with half of the settings in
// place, so the failing request must be the last one sent.
void TestQuickInit::sequenceStopsAtAFailingStep()
{
    QFETCH(bool, recovery);
    QFETCH(QString, failing);

    Bench bench;
    quick(bench, [&](Machine &m) { m.failingRequests.insert(failing); });
    InitStatus status;
    QCOMPARE(recovery ? bench.client.startRecovery(status) : bench.client.initCT(status), 1);
    // The failure is told by the result 1. The state keeps what was read before the steps: 12 for
    // a recovery, 6 for an initialisation.
    QCOMPARE(status.state, recovery ? 12 : 6);
    const QStringList sent = quickRequests(bench);
    QCOMPARE(sent.last(), failing); // nothing after the failing step
    bool untouched = false;
    quick(bench, [&](Machine &m) {
        // Neither process may have left its resting state, also when the starting request itself
        // was the one that failed.
        untouched = m.applyState() == Machine::Apply::NoApply && m.recoveryState() == Machine::Recovery::None;
    });
    QVERIFY(untouched);
}

// The recovery shares the five steps with the initialisation but reads another state, leaves the
// password alone and ends with another request.
void TestQuickInit::recovery()
{
    Bench bench;
    RecordingClock clock;
    bool recoverable = false;
    QCOMPARE(bench.client.isRecoverable(recoverable), 0);
    QVERIFY(recoverable);

    InitStatus status;
    QCOMPARE(bench.client.startRecovery(status), 0);
    QCOMPARE(status.state, 12);
    // The first entry stems from isRecoverable() above; startRecovery() itself begins with
    // get_all.
    QCOMPARE(quickRequests(bench),
             (QStringList { "check_can_recovery", "get_all", "get_recovery_status" } + SetUpRequests
              + QStringList { "do_recovery" }));
    StorageSim::FormVars passwordVars;
    quick(bench, [&](Machine &m) { passwordVars = m.lastVarsOf(QStringLiteral("set_password")); });
    // Where the initialisation sends an encoded password, the recovery only says that nothing
    // changes.
    QCOMPARE(varList(passwordVars), (QStringList { "todo=set_password", "NO_CHANGE=YES" }));

    QCOMPARE(bench.client.waitRecoveryFinished(status, 600000), 0);
    QCOMPARE(status.state, 16);
    // Two queries with one pause between them: the first still finds the recovery running, the
    // second finds state 16.
    QCOMPARE(clock.sleeps, QList<qint64> { 2000 });

    // A recovery that fails on the enclosure ends the wait with its state.
    Bench failing;
    quick(failing, [](Machine &m) { m.failRecovery = true; });
    QCOMPARE(failing.client.startRecovery(status), 0);
    // A failed recovery is final, so the wait returns at once with 20 instead of using up its ten
    // minutes, and the state 14 tells the reason.
    QCOMPARE(failing.client.waitRecoveryFinished(status, 600000), 20);
    QCOMPARE(status.state, 14);
}

// Result 1 is the general failure, 2 means no free disk and 3 means that the process is already
// running. The state column shows which state the caller gets to see along with it.
void TestQuickInit::sequenceRefusedByState_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<MachineSetUp>("setUp");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("state");

    using SetUp = MachineSetUp;
    // Marks each disk of the machine as taken, which leaves its reported state untouched.
    const SetUp noFreeDisk = [](Machine &m) {
        for (auto &disk : m.disks)
            disk.status = 1;
    };
    QTest::newRow("init: already finished")
        << false << SetUp([](Machine &m) { m.setApplyState(Machine::Apply::ApplyFinish); }) << 1 << 9;
    QTest::newRow("init: applying") << false
                                    << SetUp([](Machine &m) { m.setApplyState(Machine::Apply::Applying); })
                                    << 3 << 7;
    // The state allows a start, so it remains 6, or 12 for the recovery below; only the result
    // tells that a disk is missing.
    QTest::newRow("init: no free disk") << false << noFreeDisk << 2 << 6;
    QTest::newRow("init: disk error")
        << false << SetUp([](Machine &m) { m.diskErrorCode = QStringLiteral("-110"); }) << 1 << 10;
    QTest::newRow("init: state not reported")
        << false << SetUp([](Machine &m) { m.omitStateElements = true; }) << 1 << 6;
    QTest::newRow("init: disk state not reported")
        << false << SetUp([](Machine &m) { m.omitDiskErrorCode = true; }) << 1 << 6;
    QTest::newRow("init: unknown disk state")
        << false << SetUp([](Machine &m) { m.diskErrorCode = QStringLiteral("-999"); }) << 1 << 6;

    QTest::newRow("recovery: running")
        << true << SetUp([](Machine &m) { m.setRecoveryState(Machine::Recovery::Start); }) << 3 << 13;
    QTest::newRow("recovery: failed")
        << true << SetUp([](Machine &m) { m.setRecoveryState(Machine::Recovery::Fail); }) << 1 << 14;
    QTest::newRow("recovery: no free disk") << true << noFreeDisk << 2 << 12;
    // An unread recovery state is reported as 6, not as 12, so it cannot be mistaken for a
    // recovery that is ready to start.
    QTest::newRow("recovery: state not reported")
        << true << SetUp([](Machine &m) { m.omitStateElements = true; }) << 1 << 6;
    QTest::newRow("recovery: disk state not reported")
        << true << SetUp([](Machine &m) { m.omitDiskErrorCode = true; }) << 1 << 6;
}

void TestQuickInit::sequenceRefusedByState()
{
    QFETCH(bool, recovery);
    QFETCH(MachineSetUp, setUp);
    QFETCH(int, result);
    QFETCH(int, state);

    Bench bench;
    quick(bench, setUp);
    InitStatus status;
    QCOMPARE(recovery ? bench.client.startRecovery(status) : bench.client.initCT(status), result);
    QCOMPARE(status.state, state);
    // No set-up request follows a state that does not allow it, or that was not read.
    const QString stateQuery
        = recovery ? QStringLiteral("get_recovery_status") : QStringLiteral("get_apply_status");
    // Two reads and nothing more. The missing disk must thus be known from these two replies,
    // without a request of its own.
    QCOMPARE(quickRequests(bench), (QStringList { "get_all", stateQuery }));
}

// Rows list the reply's elements in order, so they also pin which one wins when several are
// present. The result is 20 whenever a needed element is missing or its text is unknown.
void TestQuickInit::stateQueries_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<QStringList>("elements"); // name=text, in reply order
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("state");

    QTest::newRow("model_migrate") << false
                                   << QStringList { "Nas_Status=model_migrate", "DiskErrorCode=none" } << 0
                                   << 0;
    QTest::newRow("do_init") << false << QStringList { "Nas_Status=do_init", "DiskErrorCode=none" } << 0 << 5;
    QTest::newRow("applying_ext") << false << QStringList { "Nas_Status=applying_ext", "DiskErrorCode=none" }
                                  << 0 << 8;
    // The first Nas_Status alone would give 7; the second one replaces it and gives 9.
    QTest::newRow("later element decides")
        << false << QStringList { "Nas_Status=applying", "DiskErrorCode=none", "Nas_Status=apply_finish" }
        << 0 << 9;
    // A disk error outranks the progress: "applying" would be 7, but the answer is 10.
    QTest::newRow("disk error -110") << false << QStringList { "Nas_Status=applying", "DiskErrorCode=-110" }
                                     << 0 << 10;
    // With a known disk error the apply state is not needed at all, whereas "none" without an
    // apply state is a failure, as a row below shows.
    QTest::newRow("disk error -112") << false << QStringList { "DiskErrorCode=-112" } << 0 << 11;
    QTest::newRow("disk error FW00012") << false << QStringList { "DiskErrorCode=FW00012" } << 0 << 11;
    QTest::newRow("unknown apply state")
        << false << QStringList { "Nas_Status=busy", "DiskErrorCode=none" } << 20 << 6;
    QTest::newRow("unknown disk error")
        << false << QStringList { "Nas_Status=no_apply", "DiskErrorCode=-5" } << 20 << 6;
    QTest::newRow("apply state missing") << false << QStringList { "DiskErrorCode=none" } << 20 << 6;
    QTest::newRow("empty reply") << false << QStringList {} << 20 << 6;

    QTest::newRow("recovery none") << true
                                   << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=none",
                                                    "RecoveryStatus=none" }
                                   << 0 << 12;
    QTest::newRow("recovery start") << true
                                    << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=none",
                                                     "RecoveryStatus=start" }
                                    << 0 << 13;
    QTest::newRow("recovery fail") << true
                                   << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=none",
                                                    "RecoveryStatus=fail" }
                                   << 0 << 14;
    QTest::newRow("recovery reboot") << true
                                     << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=none",
                                                      "RecoveryStatus=reboot" }
                                     << 0 << 16;
    // A recovery error decides over the status next to it: "none" alone would give 12.
    QTest::newRow("recovery error FW00007")
        << true << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=FW00007", "RecoveryStatus=none" }
        << 0 << 14;
    QTest::newRow("recovery error FW00011")
        << true << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=FW00011", "RecoveryStatus=none" }
        << 0 << 15;
    // Disk errors come first in the recovery too: FW00011 would give 15, but -110 makes it 10.
    QTest::newRow("disk error before recovery")
        << true << QStringList { "DiskErrorCode=-110", "RecoveryErrorCode=FW00011", "RecoveryStatus=none" }
        << 0 << 10;
    // RecoveryErrorCode may be absent; the two rows at the end show that the status and the disk
    // state may not.
    QTest::newRow("no recovery error element")
        << true << QStringList { "DiskErrorCode=none", "RecoveryStatus=start" } << 0 << 13;
    QTest::newRow("unknown recovery error")
        << true << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=FW00001", "RecoveryStatus=none" }
        << 20 << 6;
    QTest::newRow("recovery state missing")
        << true << QStringList { "DiskErrorCode=none", "RecoveryErrorCode=none" } << 20 << 6;
    QTest::newRow("recovery disk state missing")
        << true << QStringList { "RecoveryErrorCode=none", "RecoveryStatus=none" } << 20 << 6;
}

void TestQuickInit::stateQueries()
{
    QFETCH(bool, recovery);
    QFETCH(QStringList, elements);
    QFETCH(int, result);
    QFETCH(int, state);

    XmlReply reply;
    for (const QString &element : elements) {
        // Splits at the first "=": "Nas_Status=applying" has it at position 10, so the name is the
        // 10 characters before it and the text starts at 11.
        const int split = element.indexOf(QLatin1Char('='));
        reply.element(element.left(split), element.mid(split + 1));
    }
    const QString todo
        = recovery ? QStringLiteral("get_recovery_status") : QStringLiteral("get_apply_status");
    Bench bench;
    quick(bench, [&](Machine &m) { m.replyNext(todo, reply.finish()); });
    InitStatus status;
    // Failing rows expect 6 as well, so a state the call did not write has to be told apart from
    // it.
    status.state = -1;
    QCOMPARE(recovery ? bench.client.getRecoveryStatus(status) : bench.client.getCTInitStatus(status),
             result);
    QCOMPARE(status.state, state);
}

void TestQuickInit::pollsAreBounded_data()
{
    QTest::addColumn<bool>("recovery");
    QTest::newRow("set-up") << false;
    QTest::newRow("recovery") << true;
}

// Checks that both waits end by themselves when the enclosure makes no progress, and that an abort
// ends them early.
void TestQuickInit::pollsAreBounded()
{
    QFETCH(bool, recovery);
    Bench bench;
    InitStatus status;
    // Keeps the machine in its first working state for longer than the waits here can poll.
    quick(bench, [](Machine &m) { m.stepsPerState = 1000000; });
    QCOMPARE(recovery ? bench.client.startRecovery(status) : bench.client.initCT(status), 0);
    {
        RecordingClock clock;
        // A safety net at twice the allowed time, so that a wait without a working deadline fails
        // this test instead of hanging it.
        clock.limit(bench.client, 20000);
        const int result = recovery ? bench.client.waitRecoveryFinished(status, 10000)
                                    : bench.client.waitCTInitFinished(status, 10000);
        QVERIFY2(!clock.overran(), "the wait ran past its deadline");
        QCOMPARE(result, 20);
        QCOMPARE(status.state, recovery ? 13 : 7);
        // With 2 s between queries and a limit of 10 s the queries fall at 0, 2, 4, 6, 8 and 10 s:
        // six queries, five pauses.
        QCOMPARE(clock.sleeps.size(), 5); // the last query at the deadline itself
    }
    {
        RecordingClock clock;
        clock.onSleep = [&] { bench.client.abort(); };
        QCOMPARE(bench.client.waitCTInitFinished(status, 600000), 22);
        QCOMPARE(clock.sleeps.size(), 1);
        // The abort is permanent, so the second wait returns 22 as well, whichever process was
        // started.
        QCOMPARE(bench.client.waitRecoveryFinished(status, 600000), 22);
    }
}

// Offsets are in seconds east of Greenwich, and the text is what is searched for in the
// enclosure's list, so its form has to match exactly.
void TestQuickInit::timeZoneSearchText_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("+8 h") << 8 * 3600 << "(GMT+08:00)";
    // 19800 = 5 * 3600 + 30 * 60.
    QTest::newRow("+5 h 30 min") << 19800 << "(GMT+05:30)";
    // Sign and digits have to be worked out separately: 12600 s are 3 h 30 min, while rounding
    // -3.5 h downwards would give -04.
    QTest::newRow("-3 h 30 min") << -12600 << "(GMT-03:30)";
    QTest::newRow("+12 h 45 min") << 45900 << "(GMT+12:45)";
    // A zero offset has no digits at all; "+00:00" would not be the text expected here.
    QTest::newRow("0") << 0 << "(GMT)";
}

void TestQuickInit::timeZoneSearchText()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    QCOMPARE(QuickInitializer::timeZoneSearchText(offset), text);
}

// The index counts from zero through the list named below, so -12:00 is 0 and +08:00 is 5.
void TestQuickInit::timeZoneChoice_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("index");
    // The enclosure lists -12:00, GMT, +01:00, -03:30, +05:30 and +08:00.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 4;
    QTest::newRow("Taipei") << QByteArray("Asia/Taipei") << 5;
    // The standard offset is -03:30, entry 3. In summer the clock there shows -02:30, which is not
    // in the list, so using the current offset would make the result depend on the date.
    QTest::newRow("St Johns, standard offset in any season") << QByteArray("America/St_Johns") << 3;
    // Summer time would move London to +01:00 and thus to entry 2.
    QTest::newRow("London, standard offset in any season") << QByteArray("Europe/London") << 1;
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << 2;
    QTest::newRow("UTC") << QByteArray("UTC") << 1;
    // Standard time there is +12:45. A zone without an entry falls back to index 0.
    QTest::newRow("not listed") << QByteArray("Pacific/Chatham") << 0;
}

void TestQuickInit::timeZoneChoice()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, index);

    // Has to stand before initCT(), which reads the host's zone when it sends the time settings.
    TimeZoneScope scope(zone);
    // Without this check a host that ignores TZ would compare its own zone with the row's index
    // and fail for no fault of the client.
    if (QTimeZone::systemTimeZoneId() != zone)
        QSKIP("The host's time-zone database does not follow TZ");
    Bench bench;
    InitStatus status;
    QCOMPARE(bench.client.initCT(status), 0);
    int sent = -1;
    StorageSim::FormVars timeVars;
    quick(bench, [&](Machine &m) {
        sent = m.timeZoneIndex;
        timeVars = m.lastVarsOf(QStringLiteral("set_timeinfo"));
    });
    QCOMPARE(sent, index);
    // The host's local date and time, without leading zeros.
    const QStringList names = varList(timeVars);
    QCOMPARE(names.mid(0, 3),
             (QStringList { "todo=set_timeinfo", "time_mode=1", QStringLiteral("TIMEZONE=%1").arg(index) }));
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(StorageSim::formValue(timeVars, QStringLiteral("YEAR")), QString::number(now.date().year()));
    // March is sent as "3", not "03".
    QVERIFY(!StorageSim::formValue(timeVars, QStringLiteral("MONTH")).startsWith(QLatin1Char('0')));
}

// Gathers the single queries made without a session, then the difference in how initCT() and
// getCTInitStatus() report a broken request.
void TestQuickInit::enclosureIdentityAndDisks()
{
    Bench bench;
    QuickInitInfo info;
    QCOMPARE(bench.client.getCTInitInfo(info), 0);
    QCOMPARE(info.serverName, QStringLiteral("KV-518CT-1A2B3C"));
    // The enclosure's own serial: it keeps it across its set-up.
    QCOMPARE(info.serialNumber, QStringLiteral("Q23CT0001"));
    QCOMPARE(info.displayModelName, QStringLiteral("KV-518CT"));

    bool available = false;
    QCOMPARE(bench.client.isDiskAvailable(available), 0);
    QVERIFY(available);
    // Statuses 2 and 3 do not count as free, just like the 1 used where a set-up is refused for
    // lack of a disk.
    quick(bench, [](Machine &m) {
        m.disks.first().status = 2;
        m.disks.last().status = 3;
    });
    QCOMPARE(bench.client.isDiskAvailable(available), 0);
    QVERIFY(!available);

    quick(bench, [](Machine &m) { m.canRecover = false; });
    // Starts with the opposite of the expected answer, so a call that wrote nothing would be
    // noticed.
    bool recoverable = true;
    QCOMPARE(bench.client.isRecoverable(recoverable), 0);
    QVERIFY(!recoverable);

    // The initialisation needs no session: nothing else was asked of the enclosure.
    QVERIFY(bench.sim().requestsTo(QStringLiteral("authLogin")).isEmpty());

    // A failed first request leaves the caller's state alone; a failed state query reports 6.
    EnclosureSimulation::Fault fault;
    fault.kind = EnclosureSimulation::Fault::Status;
    fault.value = 503;
    fault.match = QStringLiteral("quick.cgi");
    bench.sim().injectFault(fault);
    InitStatus status;
    status.state = -1;
    // initCT() folds the cause into its general 1; the status query below passes the cause on, 15
    // for a redirect.
    QCOMPARE(bench.client.initCT(status), 1);
    QCOMPARE(status.state, -1);
    fault.value = 302;
    bench.sim().injectFault(fault);
    QCOMPARE(bench.client.getCTInitStatus(status), 15);
    QCOMPARE(status.state, 6);
}

// Two ways of having no enclosure: an address where nothing answers, and no address at all.
void TestQuickInit::unreachableEnclosure()
{
    // A port nobody listens on.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // Read while the probe is still listening; closing it frees the port, so a connection to it is
    // refused.
    const quint16 port = probe.serverPort();
    probe.close();

    zelkCTManager client(QStringLiteral("127.0.0.1"), port, QString(), false, QString());
    InitStatus status;
    status.state = -1;
    QCOMPARE(client.getCTInitStatus(status), 8);
    QCOMPARE(status.state, 6);
    // The same failed connection that the query reports as 8 appears here only as the general
    // failure.
    QCOMPARE(client.initCT(status), 1);

    zelkCTManager unconfigured(QString(), port, QString(), false, QString());
    // With no host configured the query returns 2, a meaning separate from initCT()'s own 2 for a
    // missing free disk.
    QCOMPARE(unconfigured.getRecoveryStatus(status), 2);
    QuickInitInfo info;
    QCOMPARE(unconfigured.getCTInitInfo(info), 2);
    QVERIFY(info.serverName.isEmpty());
}

HALVDESK_TEST_MAIN(TestQuickInit)
#include "tst_quickinit.moc"
