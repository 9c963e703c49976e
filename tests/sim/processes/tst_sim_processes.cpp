// An emulator a test runs beside itself ends with the test, however the test ends: when Qt's watchdog
// aborts an overrunning test function, nothing is left running (a root service among them).
#include "TestMain.h"

#include "IsolatedEnvironment.h"
#include "TestChildProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using halvdesk::test::TestChildProcess;

class TestSimProcesses : public QObject
{
    Q_OBJECT

private slots:
    void emulatorsEndWithTheirStarter_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments"); // "%1": a folder of the test's
        QTest::addColumn<bool>("starterEnds");
        const QStringList update { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--root"),
                                   QStringLiteral("%1") };
        const QStringList bridge { QStringLiteral("serve"), QStringLiteral("%1/sim"),
                                   QStringLiteral("--socket"), QStringLiteral("%1/qipc.key") };
        const QStringList enclosure { QStringLiteral("--port"), QStringLiteral("0"),
                                      QStringLiteral("--control"), QStringLiteral("%1/control") };
        QTest::newRow("update emulator, its starter gone") << "halvdesk-update-sim" << update << true;
        QTest::newRow("bridge emulator serving, its starter gone") << "halvdesk-bridge-sim" << bridge << true;
        QTest::newRow("enclosure emulator, its starter gone")
            << "halvdesk-enclosure-sim" << enclosure << true;
        // The signal comes with the end of what started it, never before.
        QTest::newRow("bridge emulator serving, its starter running on")
            << "halvdesk-bridge-sim" << bridge << false;
    }

    void emulatorsEndWithTheirStarter()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, starterEnds);
        QTemporaryDir folder;
        const QString emulator = halvdesk::test::binaryDir() + QLatin1Char('/') + program;
        if (program == QLatin1String("halvdesk-bridge-sim")) {
            QProcess make;
            make.start(emulator,
                       { QStringLiteral("make"), folder.filePath(QStringLiteral("sim")),
                         QStringLiteral("--enclosure"), QStringLiteral("KV-73:2") });
            QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        }
        for (QString &argument : arguments)
            argument = argument.arg(folder.path());

        // Started by a thread standing for the test: a test's end is the end of all its threads.
        std::unique_ptr<TestChildProcess> process;
        QThread *thisThread = QThread::currentThread();
        const auto start = [&] {
            process = std::make_unique<TestChildProcess>();
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->setStandardOutputFile(QProcess::nullDevice());
            process->start(emulator, arguments);
            process->waitForStarted(30000);
            // Handed to the test's own thread, where it is watched; the process stays the starter's child.
            process->moveToThread(thisThread);
        };
        std::unique_ptr<QThread> starter(QThread::create(start));
        if (starterEnds) {
            starter->start();
            QVERIFY(starter->wait(60000));
        } else {
            start();
        }
        QVERIFY(process);
        QCOMPARE(process->error(), QProcess::UnknownError);
        if (starterEnds) {
            QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::NotRunning, 30000);
            QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        } else {
            // Emulators that run on run until now: a second is long to start, not to die.
            QTest::qWait(1000);
            QCOMPARE(process->state(), QProcess::Running);
        }
    }
};

HALVDESK_TEST_MAIN(TestSimProcesses)
#include "tst_sim_processes.moc"
