// Scrubbing and SSD-trim schedules against the emulated enclosure.

#include "StorageTestSupport.h"
#include "TestMain.h"

using namespace StorageTest;
using StorageSim::XmlReply;

// The data table carries whole ScrubbingScheduleInfo records as a column, and QTest hands column
// values to QFETCH by metatype, so the type has to be declared to Qt first.
Q_DECLARE_METATYPE(ScrubbingScheduleInfo)

class TestSchedules : public QObject
{
    Q_OBJECT

private slots:
    void setScrubbingSchedule_data();
    void setScrubbingSchedule();
    void scrubbingScheduleRoundTrip();
    void getScrubbingScheduleReadsWhatCame();
    void ssdTrim();
    void refusalsKeepTheEnclosureError();
};

namespace {
// Builds a record in one expression so that a table row stays readable. The fields after enabled
// come in the order of the "sent" column: type, month day, week day, hour, minute. A value of -1
// means not set.
ScrubbingScheduleInfo schedule(bool enabled, int type, int monthDay, int weekDay, int hour, int minute)
{
    ScrubbingScheduleInfo info;
    info.enabled = enabled;
    info.scheduleType = type;
    info.monthDay = monthDay;
    info.weekDay = weekDay;
    info.hour = hour;
    info.minute = minute;
    return info;
}
} // namespace

void TestSchedules::setScrubbingSchedule_data()
{
    QTest::addColumn<ScrubbingScheduleInfo>("in");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("sent"); // type, month, week, hour, minute; empty: nothing sent

    // Switching off is sent as type 0, whatever type the record holds. Here type 2 goes out as 0,
    // the unset month day as 1, and the unset week day, hour and minute as 0.
    QTest::newRow("off with nothing set")
        << schedule(false, 2, -1, -1, -1, -1) << 0 << QStringList { "0", "1", "0", "0", "0" };
    // Values that are set go out unchanged even while the schedule is off, so switching off does
    // not replace them with the defaults of the row above.
    QTest::newRow("off keeps what is set")
        << schedule(false, 0, 12, 3, 4, 5) << 0 << QStringList { "0", "12", "3", "4", "5" };
    QTest::newRow("daily") << schedule(true, 1, -1, -1, 23, 30) << 0
                           << QStringList { "1", "1", "0", "23", "30" };
    QTest::newRow("weekly without minute")
        << schedule(true, 2, -1, 6, 1, -1) << 0 << QStringList { "2", "-1", "6", "1", "1" };
    QTest::newRow("monthly") << schedule(true, 3, 15, -1, 2, 0) << 0
                             << QStringList { "3", "15", "0", "2", "0" };
    // With enabled set, types 0 and 4 lie just outside the accepted 1 to 3. The other fields are
    // all 1, so the type alone causes result 4.
    QTest::newRow("enabled without a type") << schedule(true, 0, 1, 1, 1, 1) << 4 << QStringList();
    QTest::newRow("enabled with type 4") << schedule(true, 4, 1, 1, 1, 1) << 4 << QStringList();
}

void TestSchedules::setScrubbingSchedule()
{
    QFETCH(ScrubbingScheduleInfo, in);
    QFETCH(int, result);
    QFETCH(QStringList, sent);

    // Each row gets its own bench, so the requests counted below come from this one call.
    Bench bench;
    QCOMPARE(bench.client.setScrubbingSchedule(in), result);
    const auto requests = bench.requests(QStringLiteral("scrubbing_global_schedule_set"));
    if (sent.isEmpty()) {
        // Looks at all operations, not just the schedule request, so a rejected record that caused
        // some other request would fail here too.
        QVERIFY(bench.operations().isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    // The session id is left out of the comparison. The rest is compared as an ordered list, so
    // both the variables and their order are fixed.
    QCOMPARE(varsWithoutSid(requests.first().vars),
             (QStringList { "func=scrubbing_global_schedule", "action=set", "schedule_type=" + sent.at(0),
                            "month=" + sent.at(1), "week=" + sent.at(2), "hour=" + sent.at(3),
                            "minute=" + sent.at(4) }));
}

void TestSchedules::scrubbingScheduleRoundTrip()
{
    Bench bench;
    // The values differ from each other and from the defaults seen in the table above, so a
    // swapped or dropped field shows up when the emulated enclosure hands them back.
    QCOMPARE(bench.client.setScrubbingSchedule(schedule(true, 2, 1, 5, 3, 15)), 0);
    ScrubbingScheduleInfo read;
    QCOMPARE(bench.client.getScrubbingSchedule(read), 0);
    QVERIFY(read.enabled);
    QCOMPARE(read.scheduleType, 2);
    QCOMPARE(read.weekDay, 5);
    QCOMPARE(read.hour, 3);
    QCOMPARE(read.minute, 15);
    QCOMPARE(varsWithoutSid(bench.requests(QStringLiteral("scrubbing_global_schedule_get")).first().vars),
             (QStringList { "func=scrubbing_global_schedule", "action=get" }));

    // The same record is read into again. It still holds enabled and type 2 from the first read,
    // so the checks below pass only if both fields are overwritten.
    QCOMPARE(bench.client.setScrubbingSchedule(schedule(false, 0, -1, -1, -1, -1)), 0);
    QCOMPARE(bench.client.getScrubbingSchedule(read), 0);
    QVERIFY(!read.enabled);
    QCOMPARE(read.scheduleType, 0);
}

void TestSchedules::getScrubbingScheduleReadsWhatCame()
{
    Bench bench;
    // An unknown type reads as none; a missing month as not set.
    bench.storage([](Model &m) {
        m.replyNext(QStringLiteral("scrubbing_global_schedule_get"),
                    XmlReply()
                        .element(QStringLiteral("enable"), 1)
                        .element(QStringLiteral("schedule_type"), 5)
                        .element(QStringLiteral("hour"), 4)
                        .element(QStringLiteral("result"), 0)
                        .finish());
    });
    // Starts with values the reply does not contain. The month day must go from 9 to -1, which
    // shows that a missing element is written as not set and not skipped.
    ScrubbingScheduleInfo read = schedule(false, 1, 9, 9, 9, 9);
    QCOMPARE(bench.client.getScrubbingSchedule(read), 0);
    QVERIFY(read.enabled);
    QCOMPARE(read.scheduleType, 0);
    QCOMPARE(read.monthDay, -1);
    QCOMPARE(read.hour, 4);

    // A failed read leaves the caller's record.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("scrubbing_global_schedule_get"), -2); });
    // The enclosure's -2 comes back as the client's result 20. The hour is still the 4 of the read
    // before.
    QCOMPARE(bench.client.getScrubbingSchedule(read), 20);
    QCOMPARE(read.hour, 4);
}

void TestSchedules::ssdTrim()
{
    Bench bench;
    // Starts as the opposite of the expected answer, so a call that succeeds without writing its
    // result is caught.
    bool enabled = true;
    QCOMPARE(bench.client.getEnclosureSSDTrim(enabled), 0);
    QVERIFY(!enabled);

    QCOMPARE(bench.client.setEnclosureSSDTrim(true), 0);
    const auto set = bench.requests(QStringLiteral("set_reclaim_schedule"));
    QCOMPARE(set.size(), 1);
    // The schedule read is sent back with the new flag.
    QCOMPARE(varsWithoutSid(set.first().vars),
             (QStringList { "func=volume_mgmt", "set_reclaim_schedule=1", "schedule_type=2", "month=1",
                            "week=0", "hour=2", "minute=0" }));
    QCOMPARE(bench.client.getEnclosureSSDTrim(enabled), 0);
    QVERIFY(enabled);

    // Already on: one read, no set.
    bench.clearRequests();
    QCOMPARE(bench.client.setEnclosureSSDTrim(true), 0);
    QCOMPARE(bench.operations(), QStringList { "get_reclaim_schedule" });

    // The requests were last cleared before a call that sent no set, so the first set request
    // found below belongs to this call.
    QCOMPARE(bench.client.setEnclosureSSDTrim(false), 0);
    QCOMPARE(StorageSim::formValue(bench.requests(QStringLiteral("set_reclaim_schedule")).first().vars,
                                   QStringLiteral("set_reclaim_schedule")),
             QStringLiteral("0"));
    // Looks at the enclosure's own state and not at a reply, to show that the change arrived
    // there.
    QVERIFY(!bench.read<bool>([](const Model &m) { return m.trimSchedule.enable; }));

    // A failed read changes nothing.
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("get_reclaim_schedule"), -1); });
    bench.clearRequests();
    QCOMPARE(bench.client.setEnclosureSSDTrim(true), 20);
    QCOMPARE(bench.operations(), QStringList { "get_reclaim_schedule" });
}

void TestSchedules::refusalsKeepTheEnclosureError()
{
    Bench bench;
    QScrubbingScheduleInfo schedule;
    schedule.scheduleType = 1;
    schedule.hour = 1;
    int error = 0;
    bench.storage([](Model &m) { m.refuseNext(QStringLiteral("scrubbing_global_schedule_set"), -3); });
    // This call reports twice: the return value 20 says that the enclosure refused, and error
    // keeps the enclosure's own number, here -3.
    QCOMPARE(bench.client.setScrubbingGlobalSchedule(schedule, error), 20);
    QCOMPARE(error, -3);

    // A lost session clears the client's session; the next request signs in again.
    bench.sim().expireSession();
    QSSDTrimInfo trim;
    // A lost session has its own result, 1, apart from the 20 of a refusal. The call is not
    // repeated by itself; the caller's next one succeeds.
    QCOMPARE(bench.client.getEnclosureSSDTrimInfo(trim, error), 1);
    QVERIFY(bench.client.sessionId().isEmpty());
    QCOMPARE(bench.client.getEnclosureSSDTrimInfo(trim, error), 0);

    // Comes last because the abort outlasts a single call: each of the three calls after it
    // returns 22, although the session was working just before.
    bench.client.abort();
    bool enabled = false;
    ScrubbingScheduleInfo info;
    QCOMPARE(bench.client.getScrubbingSchedule(info), 22);
    QCOMPARE(bench.client.setEnclosureSSDTrim(true), 22);
    QCOMPARE(bench.client.getEnclosureSSDTrim(enabled), 22);
}

HALVDESK_TEST_MAIN(TestSchedules)
#include "tst_schedules.moc"
