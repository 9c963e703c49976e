// The one child-process runner: how each way a program can end is reported.
#include "TestMain.h"

#include "ChildProcess.h"

#include <QElapsedTimer>

using Qcommon::ChildProcess;
using Qcommon::ChildProcessResult;

class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void reportsHowTheProgramEnded_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("limitMs");
        // A generous limit where the program ends by itself: a loaded machine may take seconds to
        // start a shell, and that is no time-out.
        QTest::newRow("exit 0") << "exit 0" << true << true << 0 << true << 30000;
        QTest::newRow("exit 3") << "exit 3" << true << true << 3 << false << 30000;
        QTest::newRow("killed by a signal") << "kill -9 $$" << true << false << -1 << false << 30000;
        QTest::newRow("past the time limit") << "exec sleep 120" << false << false << -1 << false << 500;
    }
    void reportsHowTheProgramEnded()
    {
        QFETCH(QString, script);
        QFETCH(bool, finished);
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        QFETCH(bool, succeeded);
        QFETCH(int, limitMs);
        QElapsedTimer timer;
        timer.start();
        const ChildProcessResult result
            = ChildProcess::run(QStringLiteral("sh"), { QStringLiteral("-c"), script }, limitMs);
        // One past its limit is stopped there, not waited for (its two minutes).
        QVERIFY2(timer.elapsed() < (finished ? limitMs : limitMs + 60000),
                 qPrintable(QString::number(timer.elapsed())));
        QVERIFY(result.started);
        QCOMPARE(result.finished, finished);
        QCOMPARE(result.normalExit, normalExit);
        if (normalExit)
            QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.succeeded(), succeeded);
    }

    void argumentsReachTheProgramUnchanged()
    {
        // Shell syntax in an argument is plain text: only the program given runs.
        const QString odd = QStringLiteral("a b; echo injected $(id) \"q\" 'x'");
        const ChildProcessResult result = ChildProcess::run(
            QStringLiteral("sh"),
            { QStringLiteral("-c"), QStringLiteral("printf '%s' \"$0\"; printf e >&2"), odd }, 5000);
        QVERIFY(result.succeeded());
        QCOMPARE(QString::fromUtf8(result.standardOutput), odd);
        QCOMPARE(result.standardError, QByteArray("e"));
    }

    void missingProgramNeverStarts()
    {
        QVERIFY(ChildProcess::find(QStringLiteral("no-such-tool-here")).isEmpty());
        const ChildProcessResult result = ChildProcess::run(QStringLiteral("no-such-tool-here"), {}, 500);
        QVERIFY(!result.started);
        QVERIFY(!result.succeeded());
        QVERIFY(!ChildProcess::run(QStringLiteral("/no/such/tool"), {}, 500).started);
    }
};

HALVDESK_TEST_MAIN(TestChildProcess)
#include "tst_child_process.moc"
