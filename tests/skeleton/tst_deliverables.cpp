// The three deliverables build, load and start.
#include "TestMain.h"

#include "CtClock.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace halvdesk::test;

namespace {
/// The application's one-instance lock lives in the temporary folder: a private one keeps any
/// other instance of this user on the machine (a parallel test, a running desktop) from
/// answering in its place.
void isolateInstanceLock(QProcess &process, const QTemporaryDir &temp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    process.setProcessEnvironment(environment);
}
} // namespace

class TestDeliverables : public QObject
{
    Q_OBJECT

private slots:
    void versionOption_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("halvdesk") << QStringLiteral("halvdesk");
        QTest::newRow("halvdeskService") << QStringLiteral("halvdeskService");
    }

    void versionOption()
    {
        QFETCH(QString, program);
        QTemporaryDir temp;
        QProcess process;
        isolateInstanceLock(process, temp);
        process.start(binaryDir() + QLatin1Char('/') + program, { QStringLiteral("--version") });
        QVERIFY2(process.waitForFinished(15000), qPrintable(process.errorString()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("1.3.7.0913"));
    }

    // "--help" prints the options and ends; "-h" stays the hidden start (applicationStartsAndStaysUp).
    void helpOption()
    {
        QTemporaryDir temp;
        QProcess process;
        isolateInstanceLock(process, temp);
        process.start(binaryDir() + QStringLiteral("/halvdesk"), { QStringLiteral("--help") });
        QVERIFY2(process.waitForFinished(15000), "halvdesk --help did not end");
        QCOMPARE(process.exitCode(), 0);
        const QByteArray printed = process.readAllStandardOutput();
        QVERIFY2(printed.contains("--ct-link") && printed.contains("/hide") && printed.contains("--version"),
                 printed.constData());
    }

    void applicationStartsAndStaysUp()
    {
        QTemporaryDir temp;
        QProcess process;
        isolateInstanceLock(process, temp);
        process.start(binaryDir() + QStringLiteral("/halvdesk"), { QStringLiteral("/hide") });
        QVERIFY(process.waitForStarted(5000));
        // Still running after start-up: nothing crashed on the way into the event loop.
        QVERIFY(!process.waitForFinished(1500));
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void versionAnswersWhileAnInstanceRuns()
    {
        QTemporaryDir temp;
        QProcess running;
        isolateInstanceLock(running, temp);
        running.start(binaryDir() + QStringLiteral("/halvdesk"), { QStringLiteral("/hide") });
        QVERIFY(running.waitForStarted(5000));
        QVERIFY(!running.waitForFinished(1500)); // up and holding the one-instance lock
        QProcess version;
        isolateInstanceLock(version, temp);
        version.start(binaryDir() + QStringLiteral("/halvdesk"), { QStringLiteral("--version") });
        QVERIFY(version.waitForFinished(15000));
        QCOMPARE(version.exitCode(), 0);
        QVERIFY(version.readAllStandardOutput().contains("1.3.7.0913"));
        running.terminate();
        if (!running.waitForFinished(5000)) {
            running.kill();
            running.waitForFinished(5000);
        }
    }

    void libraryIsShared()
    {
        QVERIFY(QFileInfo(buildDir() + QStringLiteral("/lib/libzelkCTManager.so")).exists());
        // The library is loaded and its clock seam answers.
        QVERIFY(ZelkCT::CtClock::instance() != nullptr);
        QVERIFY(ZelkCT::CtClock::instance()->monotonicMs() >= 0);
    }

    void applicationLinksTheLibrary()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"),
                      { QStringLiteral("-d"), binaryDir() + QStringLiteral("/halvdesk") });
        if (!readelf.waitForStarted(5000))
            QSKIP("readelf is not installed");
        QVERIFY(readelf.waitForFinished(15000));
        QVERIFY(readelf.readAllStandardOutput().contains("[libzelkCTManager.so"));
    }
};

HALVDESK_TEST_MAIN(TestDeliverables)
#include "tst_deliverables.moc"
