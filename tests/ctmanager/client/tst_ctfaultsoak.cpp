// A long run of the client library against the emulated enclosure with a random fault
// injected into about every other operation: whatever the library reports as done was
// done, whatever it reads back is what the enclosure holds, and no call outlives its deadline.
#include "CtTestSupport.h"
#include "Seed.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;
using EnclosureSimulation::Fault;

// Fault is used as a test-table column, which QTest stores through Qt's meta-type system. The
// declaration has to stand at global scope and ahead of the first addColumn or QFETCH that names
// the type.
Q_DECLARE_METATYPE(Fault)

namespace {

// With eight operations drawn evenly, a run gives each of them about 125 turns, roughly half of
// them under a fault.
constexpr int Operations = 1000;
/// No injected fault needs more than a fraction of this, loaded machine or not; an operation that waits
/// for a request's time-out (a minute) goes past it.
constexpr qint64 OperationDeadlineMs = 30000;
// The time-out handed to checkAlive. It is a hundredth of the deadline, so a probe that waits it
// out in full still passes the elapsed-time check.
constexpr int AliveProbeMs = 300;

/// A fault for the next request; silence only where the caller's short time-out bounds it.
Fault randomFault(QRandomGenerator &random)
{
    // The draw is 0 to 9, so each of the ten outcomes, the default included, comes up about once
    // in ten faults.
    switch (random.bounded(10)) {
    case 0:
        return { Fault::SessionExpired, 0 };
    case 1:
        return { Fault::Status, random.bounded(2) ? 500 : 404 };
    case 2:
        return { Fault::EmptyBody, 0 };
    case 3:
        return { Fault::MalformedBody, 0 };
    case 4:
        return { Fault::NoAuthPassed, 0 };
    case 5:
        // The upper end is exclusive, so the delay is 5 to 59 ms. A late answer is still a right
        // one, so an operation may succeed under this fault and is then judged by its result like
        // the others.
        return { Fault::Delay, static_cast<int>(random.bounded(5, 60)) };
    case 6:
        return { Fault::Dropped, static_cast<int>(random.bounded(2)) };
    case 7:
        // Leaves the element in place but makes its content unreadable as a number: 30 becomes x.
        return Fault::rewrite(QStringLiteral("<interval_mins>\\d+"), QStringLiteral("<interval_mins>x"));
    case 8:
        return Fault::rewrite(QStringLiteral("<hostname>[^<]*</hostname>"), QString());
    default:
        return Fault::rewrite(QStringLiteral("<result>0"), QStringLiteral("<result>-1"));
    }
}

} // namespace

// Two complementary checks. The table holds exchanges that must fail, so success is wrong there by
// definition. The random run cannot know beforehand whether a call should succeed, so it compares
// each claimed success with the state of the simulated enclosure.
class TestCtFaultSoak : public QObject
{
    Q_OBJECT

private slots:
    // The faults the long run found, each pinned down.
    void failedRepliesAreNotSuccess_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Fault>("fault");
        // A count of 0 marks the absence of a fault: the test injects nothing for it, and the
        // request has to fail by itself, here because slot 0 has no disk.
        const Fault none(Fault::Delay, 0, QString(), 0);
        QTest::newRow("locate, empty body") << "locateDisk(3)" << Fault(Fault::EmptyBody, 0);
        QTest::newRow("locate, cut-short body") << "locateDisk(3)" << Fault(Fault::MalformedBody, 0);
        QTest::newRow("locate, no such disk") << "locateDisk(0)" << none;
        QTest::newRow("set name, cut-short body") << "setEnclosureName" << Fault(Fault::MalformedBody, 0);
        QTest::newRow("get name, cut-short body") << "getEnclosureName" << Fault(Fault::MalformedBody, 0);
        QTest::newRow("get name, no name")
            << "getEnclosureName" << Fault::rewrite(QStringLiteral("<hostname>[^<]*</hostname>"), QString());
        QTest::newRow("get interval, not a number")
            << "getEnclosureSmartIntervalTime"
            << Fault::rewrite(QStringLiteral("<interval_mins>\\d+"), QStringLiteral("<interval_mins>x"));
        QTest::newRow("get interval, none")
            << "getEnclosureSmartIntervalTime"
            << Fault::rewrite(QStringLiteral("<interval_mins>\\d+</interval_mins>"), QString());
    }

    void failedRepliesAreNotSuccess()
    {
        QFETCH(QString, operation);
        QFETCH(Fault, fault);
        // Declared ahead of the fixture so that it is destroyed after it and stays in place for
        // the client's whole life.
        RecordingCtClock clock;
        EnclosureFixture f;
        // The sign-in comes before the fault is injected; otherwise the fault could fall on the
        // sign-in and the operation under test would meet a healthy enclosure.
        QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
        if (fault.count)
            f.sim()->injectFault(fault);
        int result = zelkCTManager::Success;
        if (operation.startsWith(QLatin1String("locateDisk"))) {
            // "locateDisk(" is 11 characters long, so position 11 is the slot digit:
            // "locateDisk(3)" gives 3. A row can therefore name a one-digit slot only.
            result = f.client.locateDisk(operation.mid(11, 1).toInt(), true);
        } else if (operation == QLatin1String("setEnclosureName")) {
            result = f.client.setEnclosureName(QStringLiteral("Renamed"));
        } else if (operation == QLatin1String("getEnclosureName")) {
            QString name;
            result = f.client.getEnclosureName(name);
        } else {
            int minutes = -1;
            result = f.client.getEnclosureSmartIntervalTime(minutes);
        }
        // The table does not fix which error comes back, only that it differs from Success.
        QVERIFY2(result != zelkCTManager::Success, "a failed exchange reported as success");
    }

    // A failure is accepted without further question, since a spoilt reply may follow a change the
    // enclosure did make. For the same reason the test keeps no expected state of its own but
    // reads the enclosure after the operation.
    void randomFaultsNeverPassForSuccess()
    {
        RecordingCtClock clock; // the library's retry pauses cost no real time
        EnclosureFixture f;
        QCOMPARE(f.client.signInCT(), int(zelkCTManager::Success));
        // Faults, operations and arguments come from this one generator, and no draw depends on a
        // result, so the same seed replays the same sequence. An added draw shifts all the later
        // ones.
        QRandomGenerator random(halvdesk::test::testSeed());
        // Copies one value out from inside withState, so the comparison afterwards works on the
        // copy. QVariant lets the same helper serve numbers, names and flags.
        const auto state = [&](const std::function<QVariant(EnclosureSim &)> &read) {
            QVariant value;
            f.sim()->withState([&](EnclosureSim &s) { value = read(s); });
            return value;
        };

        QMap<QString, int> outcomes;
        QElapsedTimer total;
        total.start();
        qint64 slowest = 0;
        for (int i = 0; i < Operations; ++i) {
            // An operation can end without using up its fault. Left in place, that fault would
            // strike a later operation and the failure message would name the wrong one.
            f.sim()->clearFaults();
            Fault fault(Fault::Delay, 0, QString(), 0);
            if (random.bounded(2) == 0) {
                fault = randomFault(random);
                f.sim()->injectFault(fault);
            }
            const int op = random.bounded(8);
            QString what;
            QString wrong; // set when a reported success is contradicted by the enclosure
            QElapsedTimer timer;
            timer.start();
            int result = -1;
            switch (op) {
            case 0: {
                // Gives multiples of ten from 10 to 990.
                const int minutes = 10 * static_cast<int>(random.bounded(1, 100));
                what = QStringLiteral("setEnclosureSmartIntervalTime");
                result = f.client.setEnclosureSmartIntervalTime(minutes);
                if (result == zelkCTManager::Success
                    && state([](EnclosureSim &s) { return s.smartIntervalMinutes; }) != minutes)
                    wrong = QStringLiteral("interval not stored");
                break;
            }
            case 1: {
                // Lies outside the 10 to 990 that the test stores, so a success that left the
                // variable untouched does not pass for a reading.
                int minutes = -1;
                what = QStringLiteral("getEnclosureSmartIntervalTime");
                result = f.client.getEnclosureSmartIntervalTime(minutes);
                const int held = state([](EnclosureSim &s) { return s.smartIntervalMinutes; }).toInt();
                if (result == zelkCTManager::Success && minutes != held)
                    wrong = QStringLiteral("read %1, enclosure holds %2").arg(minutes).arg(held);
                break;
            }
            case 2: {
                // The loop index makes the name new on each pass, so a name left by an earlier
                // call cannot satisfy the check.
                const QString name = QStringLiteral("Box-%1").arg(i);
                what = QStringLiteral("setEnclosureName");
                result = f.client.setEnclosureName(name);
                if (result == zelkCTManager::Success
                    && state([](EnclosureSim &s) { return s.hostName; }) != name)
                    wrong = QStringLiteral("name not stored");
                break;
            }
            case 3: {
                QString name;
                what = QStringLiteral("getEnclosureName");
                result = f.client.getEnclosureName(name);
                const QString held = state([](EnclosureSim &s) { return s.hostName; }).toString();
                if (result == zelkCTManager::Success && name != held)
                    wrong = QStringLiteral("read \"%1\", enclosure holds \"%2\"").arg(name, held);
                break;
            }
            case 4: {
                const bool on = random.bounded(2);
                what = QStringLiteral("setEnclosureBuzzer");
                result = f.client.setEnclosureBuzzer(on);
                // On means both settings hold "1". If either differs, the buzzer counts as off, so
                // a switch-on that reached just one of them is caught.
                const bool held
                    = state([](EnclosureSim &s) {
                          return s.hardware.value(QStringLiteral("buzzer_quiet/enable")) == QLatin1String("1")
                              && s.hardware.value(QStringLiteral("buzzer/enable")) == QLatin1String("1");
                      }).toBool();
                if (result == zelkCTManager::Success && held != on)
                    wrong = QStringLiteral("buzzer not stored");
                break;
            }
            case 5: {
                const int slot = static_cast<int>(random.bounded(10)); // slot 0 and 9 hold no disk
                const bool on = random.bounded(2);
                what = QStringLiteral("locateDisk");
                result = f.client.locateDisk(slot, on);
                if (result == zelkCTManager::Success
                    && state([slot](EnclosureSim &s) { return s.locating.value(slot, false); }).toBool()
                        != on)
                    wrong = QStringLiteral("locate LED not switched");
                break;
            }
            case 6: {
                // A silent enclosure is noticed within the caller's time-out.
                what = QStringLiteral("checkAlive");
                // Drops the fault drawn above, so that silence alone, injected in about a quarter
                // of the probes, decides the outcome.
                f.sim()->clearFaults();
                const bool silent = random.bounded(4) == 0;
                if (silent)
                    f.sim()->injectFault({ Fault::Silence, 0, QStringLiteral("authLogin"), 1 });
                result = f.client.checkAlive(AliveProbeMs);
                // Checked in one direction only: a failed probe of an answering enclosure is not
                // held against the library.
                if (silent && result == zelkCTManager::Success)
                    wrong = QStringLiteral("a silent enclosure reported alive");
                break;
            }
            default: {
                what = QStringLiteral("signInCT");
                result = f.client.signInCT();
                if (result == zelkCTManager::Success && f.sim()->currentSid().isEmpty())
                    wrong = QStringLiteral("signed in without a session");
                break;
            }
            }
            const qint64 elapsed = timer.elapsed();
            slowest = qMax(slowest, elapsed);
            // The contradiction is reported ahead of the timing, as it says more. The last arg
            // call fills pattern and text in one pass, so a percent sign inside the pattern is not
            // taken for a placeholder. A kind of -1 means that no fault was drawn.
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("operation %1 %2 with fault %3/%4 %5: %6")
                                    .arg(i)
                                    .arg(what)
                                    .arg(fault.count ? int(fault.kind) : -1)
                                    .arg(fault.value)
                                    .arg(fault.pattern, wrong)));
            QVERIFY2(elapsed < OperationDeadlineMs,
                     qPrintable(QStringLiteral("operation %1 %2 took %3 ms").arg(i).arg(what).arg(elapsed)));
            // The map is sorted by key, so the "failed" and "ok" counts of one operation stand
            // next to each other in the closing report.
            ++outcomes[QStringLiteral("%1 %2").arg(what).arg(result == zelkCTManager::Success ? "ok"
                                                                                              : "failed")];
        }
        qInfo("%d operations in %lld ms, slowest %lld ms", Operations, total.elapsed(), slowest);
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            qInfo("  %s: %d", qPrintable(it.key()), it.value());
    }
};

HALVDESK_TEST_MAIN(TestCtFaultSoak)
#include "tst_ctfaultsoak.moc"
