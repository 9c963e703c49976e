// The real halvdesk's standard error through a start against an emulated bridge enclosure and its service,
// then its exit: its warnings and errors, and no trace or routine line unless the logging rules ask for
// them (then those, and only those, show).
#include "TestMain.h"

#include "TestChildProcess.h"
#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

using namespace halvdesk::test;

namespace {

/// Each message's type and category open its line.
const QString kMessagePattern = QStringLiteral("%{type}|%{category}|%{message}");

QString binDir()
{
    return QString::fromLocal8Bit(qgetenv("HALVDESK_BUILD_DIR")) + QStringLiteral("/bin");
}

/// A fresh home with the region chosen and a private service socket named in its working folder.
class Home
{
public:
    Home()
    {
        QDir().mkpath(path(QStringLiteral(".config/Zelk")));
        QDir().mkpath(path(QStringLiteral("run")));
        QFile::setPermissions(path(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(QStringLiteral(".config/Zelk/Zelk Halvenor.conf"), "[Settings]\nRegion=1\n");
        write(QStringLiteral("qipc.conf"), "QIPCKey=" + socket().toUtf8() + "\n");
        // Read only when no one but its user may write it.
        QFile::setPermissions(path(QStringLiteral("qipc.conf")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QString path(const QString &name = QString()) const { return QDir(m_dir.path()).filePath(name); }
    QString socket() const { return path(QStringLiteral("qipc.key")); }
    QByteArray log() const
    {
        QFile file(path(QStringLiteral(".local/share/Zelk/Zelk Halvenor/RuriRerLog.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), kMessagePattern);
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return env;
    }

private:
    void write(const QString &name, const QByteArray &content)
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QTemporaryDir m_dir;
};

} // namespace

class TestShellQuietOutput : public QObject
{
    Q_OBJECT

private slots:
    void standardErrorHoldsWhatItShould_data()
    {
        QTest::addColumn<QString>("rules"); ///< QT_LOGGING_RULES; empty: none
        QTest::addColumn<QString>("category"); ///< the only category whose debug or information lines show
        QTest::addColumn<QString>("shown"); ///< a line of it that shows
        QTest::newRow("by default") << QString() << QString() << QString();
        QTest::newRow("the connections' trace asked for")
            << "halvdesk.ipc.socket.debug=true"
            << "halvdesk.ipc.socket"
            << "debug|halvdesk.ipc.socket|QLocalSocketWrapper::QLocalSocketWrapper";
        QTest::newRow("the log's information asked for") << "halvdesk.log.info=true"
                                                         << "halvdesk.log"
                                                         << "enclosure(s) shown";
    }
    void standardErrorHoldsWhatItShould()
    {
        QFETCH(QString, rules);
        QFETCH(QString, category);
        QFETCH(QString, shown);
        if (geteuid() != 0)
            QSKIP("the service runs as root");
        for (const QString &program : { QStringLiteral("halvdesk"), QStringLiteral("halvdesk-bridge-sim") }) {
            if (!QFileInfo::exists(QDir(binDir()).filePath(program)))
                QSKIP("halvdesk or the bridge emulator is not built");
        }
        Home home;
        const QString folder = home.path(QStringLiteral("sim"));
        QCOMPARE(QProcess::execute(QDir(binDir()).filePath(QStringLiteral("halvdesk-bridge-sim")),
                                   { QStringLiteral("make"), folder, QStringLiteral("--enclosure"),
                                     QStringLiteral("KV-73:4") }),
                 0);
        halvdesk::test::TestChildProcess service;
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service.start(QDir(binDir()).filePath(QStringLiteral("halvdesk-bridge-sim")),
                      { QStringLiteral("serve"), folder, QStringLiteral("--socket"), home.socket() });
        QVERIFY(service.waitForStarted());

        QProcess halvdesk;
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("HALVDESK_HOST_ROOT"), QDir(folder).filePath(QStringLiteral("root")));
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), QDir(binDir()).filePath(QStringLiteral("../lib/sim")));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        halvdesk.setProcessEnvironment(env);
        halvdesk.setWorkingDirectory(home.path());
        halvdesk.start(QDir(binDir()).filePath(QStringLiteral("halvdesk")), QStringList());
        QVERIFY(halvdesk.waitForStarted());
        // Through its start: the service connected, the enclosure shown, the release check of the start
        // failed (no update server answers here), which its log tells as an error.
        const bool walked = waitUntil(
            [&] {
                const QByteArray log = home.log();
                return log.contains("enclosure(s) shown") && log.contains("_DownloadSoftwareReleaseInfo");
            },
            120000);
        halvdesk.terminate();
        QVERIFY(halvdesk.waitForFinished(60000));
        service.terminate();
        service.waitForFinished(10000);
        const QStringList lines = QString::fromUtf8(halvdesk.readAllStandardError()).split(QLatin1Char('\n'));
        QVERIFY2(walked, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(halvdesk.exitCode(), 0);

        // Traces and routine lines: none but those of the category asked for.
        const QRegularExpression routine(QStringLiteral("^(debug|info)\\|([^|]*)\\|"));
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = routine.match(line);
            QVERIFY2(!match.hasMatch() || match.captured(2) == category, qPrintable(line));
        }
        if (!shown.isEmpty())
            QVERIFY2(!lines.filter(shown).isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        // Its errors still show.
        QVERIFY2(!lines
                      .filter(QRegularExpression(
                          QStringLiteral("^critical\\|halvdesk\\.log\\|.*_DownloadSoftwareReleaseInfo")))
                      .isEmpty(),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

HALVDESK_TEST_MAIN(TestShellQuietOutput)
#include "tst_shell_quiet_output.moc"
