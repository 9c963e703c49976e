// scripts/setup on a machine where another apt holds apt's locks: it waits for them, saying so, and
// goes on; it gives up with a clear line once its wait is over, and fails at once on any other error.
// apt-get, dpkg-query and sudo are stand-ins on PATH, so nothing is installed.
#include "IsolatedEnvironment.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace halvdesk::test;

namespace {

void writeProgram(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

} // namespace

class TestSetupScript : public QObject
{
    Q_OBJECT

private slots:
    void waitsForAptsLock_data()
    {
        QTest::addColumn<int>("lockedTries"); // how many calls find the lock held
        QTest::addColumn<QByteArray>("otherError"); // a failure that is not the lock
        QTest::addColumn<QString>("waitSeconds");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("calls"); // apt-get calls made
        QTest::addColumn<QByteArray>("says");

        QTest::newRow("free at once") << 0 << QByteArray() << "300" << 0 << 2 << QByteArray();
        QTest::newRow("held for a while, then free")
            << 3 << QByteArray() << "300" << 0 << 5 << QByteArray("waiting up to 300 s");
        QTest::newRow("held past the wait")
            << 1000 << QByteArray() << "0" << 100 << 1 << QByteArray("still held by another program");
        QTest::newRow("another failure") << 0 << QByteArray("E: Unable to locate package nothing-here")
                                         << "300" << 100 << 1 << QByteArray();
    }

    void waitsForAptsLock()
    {
        QFETCH(int, lockedTries);
        QFETCH(QByteArray, otherError);
        QFETCH(QString, waitSeconds);
        QFETCH(int, exitCode);
        QFETCH(int, calls);
        QFETCH(QByteArray, says);

        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString count = bin.filePath(QStringLiteral("calls"));
        // Nothing counts as installed, so setup asks apt for every package.
        writeProgram(bin.filePath(QStringLiteral("dpkg-query")), "exit 1\n");
        writeProgram(bin.filePath(QStringLiteral("sudo")), "exec \"$@\"\n");
        // Each call is counted; the first lockedTries find the lock held, as apt says it.
        QByteArray aptGet = "n=$(cat '" + count.toUtf8() + "' 2>/dev/null || echo 0)\n"
            + "n=$((n + 1)); echo $n > '" + count.toUtf8() + "'\n";
        if (!otherError.isEmpty())
            aptGet += "echo '" + otherError + "' >&2; exit 100\n";
        aptGet += "if [ $n -le " + QByteArray::number(lockedTries)
            + " ]; then\n"
              "  echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1234 (apt-get)' "
              ">&2\n"
              "  echo 'E: Unable to lock directory /var/lib/apt/lists/' >&2\n"
              "  exit 100\n"
              "fi\n"
              "echo \"apt-get $*\"\n";
        writeProgram(bin.filePath(QStringLiteral("apt-get")), aptGet);

        QProcess setup;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin.path() + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("HALVDESK_APT_LOCK_WAIT"), waitSeconds);
        environment.insert(QStringLiteral("HALVDESK_APT_LOCK_PAUSE"), QStringLiteral("0"));
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral("bash"), { sourceDir() + QStringLiteral("/scripts/setup") });
        QVERIFY(setup.waitForFinished(120000));
        const QByteArray output = setup.readAll();

        QCOMPARE(setup.exitStatus(), QProcess::NormalExit);
        QVERIFY2(setup.exitCode() == exitCode, output.constData());
        QFile counted(count);
        QVERIFY(counted.open(QIODevice::ReadOnly));
        QCOMPARE(counted.readAll().trimmed().toInt(), calls);
        if (!says.isEmpty())
            QVERIFY2(output.contains(says), output.constData());
        // The wait is told once, however many tries it takes.
        QVERIFY2(output.count("waiting up to") <= 1, output.constData());
        if (exitCode == 0)
            QVERIFY2(output.contains("apt-get install -y"), output.constData());
    }
};

HALVDESK_TEST_MAIN(TestSetupScript)
#include "tst_setup_script.moc"
