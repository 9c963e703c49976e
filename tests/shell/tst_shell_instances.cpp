// Two real halvdesk processes: the second exits with 1; SIGTERM ends the first
// cleanly (Exit, workers joined, exit code 0).
#include "TestMain.h"

#include "Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

class TestShellInstances : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceExitsAndSigtermEndsTheFirst()
    {
        const QString program
            = QString::fromLocal8Bit(qgetenv("HALVDESK_BUILD_DIR")) + QStringLiteral("/bin/halvdesk");
        if (!QFileInfo::exists(program))
            QSKIP("halvdesk is not built");
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString socket = QDir(runtime.path()).filePath(QStringLiteral("UNIQUE_VUROREDIV_SERVER_ID"));

        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(program, { QStringLiteral("-h") });
        QVERIFY(first.waitForStarted());
        QVERIFY2(halvdesk::test::waitUntil([&] { return QFileInfo::exists(socket); }),
                 "the first instance never listened");

        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(program, QStringList());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);

        first.terminate(); // SIGTERM
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
    }
};

HALVDESK_TEST_MAIN(TestShellInstances)
#include "tst_shell_instances.moc"
