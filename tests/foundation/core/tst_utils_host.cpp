/*
 * Checks the RuriRerUtils helpers that deal with the host: running ping, zipping the log, reading
 * file sizes and finding the disk of a volume, plus the password text derived from a hardware
 * address. In most ping tests a recording runner replaces the process starter, so a test chooses
 * the outcome and inspects the command; one test runs the real command where the machine allows
 * it. A fake service object supplies the data folder and the disk list. Runner and services are
 * process-wide while the objects behind them are locals, so they have to be detached before those
 * objects go away.
 */
#include "FakeClock.h"
#include "Logger.h"
#include "RuriRerUtils.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {
RuriRerUtils *utils()
{
    return RuriRerUtils::getInstance();
}

/// The data folder and host disks of a fake main window and host platform.
class FakeHost : public RuriRerUtilsServices
{
public:
    QString applicationDataFolder() const override { return dataFolder; }
    QList<CTHostDisk> getAllZELKCTDisk() const override { return disks; }
    // For example 0123-4567-89AB-CDEF-0000 is cut to 0123456789ABCDEF and becomes
    // EFCDAB8967452301. Letter case is left as it is, so the comparison has to ignore it.
    QString transferNGUIDtoUUID(const QString &nguid) const override
    {
        // The host's rule: without '-', first 16 characters, pairs reversed.
        QString plain = nguid;
        plain.remove(QLatin1Char('-'));
        plain = plain.left(16);
        QString uuid;
        // Starts at the last pair and steps back by two. Empty input starts at -2, skips the loop
        // and gives an empty result.
        for (int i = plain.size() - 2; i >= 0; i -= 2)
            uuid += plain.mid(i, 2);
        return uuid;
    }
    QString dataFolder;
    QList<CTHostDisk> disks;
};

/// Installs a process runner that records the call and answers with a canned result.
struct RecordingRunner
{
    // The installed function keeps a pointer to this object, so the object must stay where it is
    // and not be copied while installed. The answer itself is captured by value.
    explicit RecordingRunner(RuriRerUtils::ProcessResult answer)
    {
        RuriRerUtils::setProcessRunner(
            [this, answer](const QString &program, const QStringList &arguments, int) {
                ++calls;
                // The parameters hide the members of the same name, hence this->. Each call
                // overwrites the last, so after several calls just the final command can be
                // inspected.
                this->program = program;
                this->arguments = arguments;
                return answer;
            });
    }
    // Replaces the function with an empty one, so no later call reaches the destroyed object, even
    // if a check left the test early.
    ~RecordingRunner() { RuriRerUtils::setProcessRunner({}); }
    int calls = 0;
    QString program;
    QStringList arguments;
};

// Returns the entry's content, or an empty array if the archive or the entry cannot be opened. An
// empty entry looks the same as a failure, so callers should compare with non-empty content.
QByteArray unzipEntry(const QString &zipPath, const QString &name)
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    // Declared after zip and therefore destroyed before it, as the entry works through the archive
    // object.
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    return entry.readAll();
}
} // namespace

class TestUtilsHost : public QObject
{
    Q_OBJECT

private slots:
    void pingJudgesTheRun_data();
    void pingJudgesTheRun();
    void pingWaitSeconds_data();
    void pingWaitSeconds();
    void pingRefusesWhatIsNotAHost_data();
    void pingRefusesWhatIsNotAHost();
    void pingLoopback();
    void networkTestTriesThreeTimeouts();
    void zipArchivesTheLogInChunks();
    void zipReplacesAnArchiveOfTheSameSecond();
    void zipFailures();
    void fileSize();
    void diskNumberOfVolume_data();
    void diskNumberOfVolume();
    void defaultPasswordOfAnAddress_data();
    void defaultPasswordOfAnAddress();
};

void TestUtilsHost::pingJudgesTheRun_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("normalExit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("success");

    const QByteArray ok = "1 packets transmitted, 1 received, 0% packet loss, time 0ms\n";
    QTest::newRow("answered") << true << true << true << 0 << ok << true;
    // "100% packet loss" contains "0% packet loss", so a plain search for the latter would take a
    // lost packet for an answer.
    QTest::newRow("lost, exit 1") << true << true << true << 1
                                  << QByteArray("1 packets transmitted, 0 received, 100% packet loss\n")
                                  << false;
    QTest::newRow("lost in other words, exit 2")
        << true << true << true << 2 << QByteArray("100.0% packet loss\n") << false;
    QTest::newRow("unknown host") << true << true << true << 2 << QByteArray("ping: Unknown host\n") << false;
    QTest::newRow("other failure") << true << true << true << 2 << QByteArray() << false;
    // Exit code and output are those of a success; only the abnormal exit makes this a failure.
    QTest::newRow("crashed") << true << true << false << 0 << ok << false;
    QTest::newRow("never started") << false << false << false << 0 << QByteArray() << false;
    QTest::newRow("timed out") << true << false << false << 0 << QByteArray() << false;
    // Exit code 0 is not enough either: the output is read as well, and a full loss overrules it.
    QTest::newRow("exit 0 but all lost")
        << true << true << true << 0 << QByteArray("1 packets transmitted, 0 received, 100% packet loss\n")
        << false;
}

void TestUtilsHost::pingJudgesTheRun()
{
    RuriRerUtils::ProcessResult answer;
    QFETCH(bool, started);
    QFETCH(bool, finished);
    QFETCH(bool, normalExit);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    answer.started = started;
    answer.finished = finished;
    answer.normalExit = normalExit;
    answer.exitCode = exitCode;
    answer.standardOutput = output;
    RecordingRunner runner(answer);
    // The address is from a range reserved for documentation, and nothing is sent to it because
    // the runner answers.
    QTEST(utils()->ping(QStringLiteral("192.0.2.1"), 0, 1000), "success");
    // One run per ping, also when the process did not start or timed out; ping itself does not
    // retry.
    QCOMPARE(runner.calls, 1);
}

void TestUtilsHost::pingWaitSeconds_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("wait");
    // Milliseconds become whole seconds, rounded down but at least 1: 500 gives 1 instead of 0,
    // and 2,500 gives 2.
    QTest::newRow("500 ms") << 500 << "1";
    QTest::newRow("1000 ms") << 1000 << "1";
    QTest::newRow("2500 ms") << 2500 << "2";
}

void TestUtilsHost::pingWaitSeconds()
{
    QFETCH(int, timeoutMs);
    QFETCH(QString, wait);
    RuriRerUtils::ProcessResult answer;
    RecordingRunner runner(answer);
    utils()->ping(QStringLiteral("host.example"), 0, timeoutMs);
    QCOMPARE(runner.program, QStringLiteral("ping"));
    // Order matters: the wait follows -W directly and the host comes last, as a list of separate
    // arguments and not one command line.
    QCOMPARE(runner.arguments,
             (QStringList { QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), wait,
                            QStringLiteral("host.example") }));
}

void TestUtilsHost::pingRefusesWhatIsNotAHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("IPv4") << "127.0.0.1" << true;
    QTest::newRow("IPv6") << "::1" << true;
    QTest::newRow("host name") << "update.example.com" << true;
    // A leading hyphen would make ping read the host as an option, so such text must be refused
    // before it becomes an argument.
    QTest::newRow("option") << "-f" << false;
    QTest::newRow("option-looking name") << "-c100" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank inside") << "a b" << false;
    QTest::newRow("shell text") << "a;reboot" << false;
    QTest::newRow("label starting with hyphen") << "a.-b" << false;
}

void TestUtilsHost::pingRefusesWhatIsNotAHost()
{
    QFETCH(QString, host);
    QFETCH(bool, accepted);
    RuriRerUtils::ProcessResult answer;
    // The canned run is a success, so a false result can come only from the host check.
    answer.started = answer.finished = answer.normalExit = true;
    answer.exitCode = 0;
    RecordingRunner runner(answer);
    QCOMPARE(RuriRerUtils::isValidHost(host), accepted);
    QCOMPARE(utils()->ping(host, 0, 1000), accepted);
    // A refused host must not start a process at all; a failed result alone would not prove that.
    QCOMPARE(runner.calls, accepted ? 1 : 0);
}

void TestUtilsHost::pingLoopback()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ping")).isEmpty())
        QSKIP("no ping command on this machine");
    QProcess probe;
    // Tries the same command directly first. If that fails, the machine is the cause and the test
    // is skipped instead of failing.
    probe.start(QStringLiteral("ping"),
                { QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), QStringLiteral("1"),
                  QStringLiteral("127.0.0.1") });
    if (!probe.waitForFinished(5000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("ping cannot reach the loopback here (no raw socket permission?)");
    QVERIFY(utils()->ping(QStringLiteral("127.0.0.1"), 0, 1000));
}

void TestUtilsHost::networkTestTriesThreeTimeouts()
{
    RuriRerUtils::ProcessResult lost;
    lost.started = lost.finished = lost.normalExit = true;
    lost.exitCode = 1;
    RecordingRunner runner(lost);
    // Each attempt is lost, so the helper goes through all its timeouts before it gives up.
    QVERIFY(!utils()->isNetworkAlive());
    QCOMPARE(runner.calls, 3);
    // Argument 3 is the value after -W. Just the last call is recorded, so this shows that the
    // third attempt waits 3 seconds.
    QCOMPARE(runner.arguments.at(3), QStringLiteral("3"));
    QCOMPARE(runner.arguments.last(), RuriRerUtils::updateServerHost(utils()->getRegion()));
}

void TestUtilsHost::zipArchivesTheLogInChunks()
{
    QTemporaryDir dir;
    FakeHost host;
    host.dataFolder = dir.path();
    RuriRerUtilsServices::setInstance(&host);

    // 2,621,440 bytes are 2.5 x 1,048,576. The letters repeat every 26 bytes, which does not
    // divide a chunk evenly, so a repeated or swapped chunk would change the content.
    QByteArray content(2621440, '\0'); // two full chunks and a half one
    for (int i = 0; i < content.size(); ++i)
        content[i] = char('a' + i % 26);
    QFile log(dir.filePath(QStringLiteral("RuriRerLog.log")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(content);
    log.close();

    QString zipPath;
    QVERIFY(utils()->zipLogFiles(zipPath));
    RuriRerUtilsServices::setInstance(nullptr);
    QVERIFY2(QRegularExpression(QStringLiteral("/RuriRer_debug_logs_\\d{8}_\\d{6}\\.zip$"))
                 .match(zipPath)
                 .hasMatch(),
             qPrintable(zipPath));
    QVERIFY(zipPath.startsWith(dir.path() + QLatin1Char('/')));
    QCOMPARE(unzipEntry(zipPath, QStringLiteral("RuriRerLog.log")), content);
}

void TestUtilsHost::zipReplacesAnArchiveOfTheSameSecond()
{
    QTemporaryDir dir;
    FakeHost host;
    // The folder ends in a slash here and has none in the chunk test; the helper has to accept
    // both forms.
    host.dataFolder = dir.path() + QLatin1Char('/');
    RuriRerUtilsServices::setInstance(&host);
    QFile log(dir.filePath(QStringLiteral("RuriRerLog.log")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("one\n");
    log.close();

    QString first, second;
    {
        // A fixed clock puts both calls in the same second.
        halvdesk::test::FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1)));
        QVERIFY(utils()->zipLogFiles(first));
        // Changes the log between the two calls, so the final content tells whether the second
        // archive replaced the first.
        QVERIFY(log.open(QIODevice::Append));
        log.write("two\n");
        log.close();
        QVERIFY(utils()->zipLogFiles(second));
    }
    RuriRerUtilsServices::setInstance(nullptr);

    QCOMPARE(second, first);
    // Month, day, hour, minute and second are single digits, so the name also checks the padding
    // with zeros.
    QVERIFY(first.endsWith(QStringLiteral("/RuriRer_debug_logs_20260504_030201.zip")));
    QCOMPARE(unzipEntry(second, QStringLiteral("RuriRerLog.log")), QByteArray("one\ntwo\n"));
}

void TestUtilsHost::zipFailures()
{
    QString zipPath = QStringLiteral("stale");
    // Relies on no services being installed at this point, which is why tests that install a fake
    // have to remove it.
    QVERIFY(!utils()->zipLogFiles(zipPath)); // data folder not known yet
    QVERIFY(zipPath.isEmpty());

    FakeHost host;
    host.dataFolder = QStringLiteral("/nonexistent-folder/for/sure");
    RuriRerUtilsServices::setInstance(&host);
    QVERIFY(!utils()->zipLogFiles(zipPath)); // the archive cannot be created
    QVERIFY(!QFile::exists(zipPath));

    // The log exists but cannot be read (a folder in its place): the archive
    // made so far is removed and the failure reported.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("RuriRerLog.log")));
    host.dataFolder = dir.path();
    QVERIFY(!utils()->zipLogFiles(zipPath));
    // After this failure zipPath still names the removed archive, so callers must go by the return
    // value and not by an empty path.
    QVERIFY(zipPath.startsWith(dir.path() + QLatin1Char('/')));
    QVERIFY(!QFile::exists(zipPath));
    RuriRerUtilsServices::setInstance(nullptr);
}

void TestUtilsHost::fileSize()
{
    QTemporaryDir dir;
    long long size = -5;
    // A folder is not accepted as a file, and on failure the caller's variable keeps its old
    // value, here -5.
    QVERIFY(!utils()->getFileSizeEx(dir.path(), size));
    QCOMPARE(size, -5LL);
    QVERIFY(!utils()->getFileSizeEx(dir.filePath(QStringLiteral("missing")), size));
    QFile file(dir.filePath(QStringLiteral("f")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345");
    // Closing writes buffered data out, so the size on disk is the full 5 bytes.
    file.close();
    QVERIFY(utils()->getFileSizeEx(file.fileName(), size));
    QCOMPARE(size, 5LL);
}

void TestUtilsHost::diskNumberOfVolume_data()
{
    QTest::addColumn<QString>("volumeId");
    QTest::addColumn<int>("disk");
    QTest::newRow("USB without hyphens, lower case") << "6E-AB-01" << 7;
    QTest::newRow("NVMe padded with zeros") << "0123-4567-89AB-CDEF-0000" << 4;
    QTest::newRow("NVMe, other letter case") << "0123-4567-89ab-cdef" << 4;
    // The id turns into 0000000000000001, and the host lists that disk as just "1". The listed id
    // must be padded to 16 digits before the two can match.
    QTest::newRow("NVMe without leading zeros") << "0100-0000-0000-0000" << 9;
    QTest::newRow("no match") << "FF-FF" << -1;
}

void TestUtilsHost::diskNumberOfVolume()
{
    QFETCH(QString, volumeId);
    FakeHost host;
    // NVMe identifiers are written without leading zeros: EFCDAB8967452301 has none,
    // 00...-style ones are padded back.
    host.disks = { { QStringLiteral("efcdab8967452301"), 3, 2 }, // attachment 2: skipped
                   { QStringLiteral("EFCDAB8967452301"), 4, 0 },
                   { QStringLiteral("6eab01"), 7, 1 },
                   { QStringLiteral("1"), 9, 0 } };
    RuriRerUtilsServices::setInstance(&host);
    const int disk = utils()->getDiskNumber(volumeId);
    // Cleared before the comparison, which can leave the function while host is about to be
    // destroyed.
    RuriRerUtilsServices::setInstance(nullptr);
    QTEST(disk, "disk");
}

// Colons and hyphens are removed and letters are upper-cased, so different spellings of one
// address give the same text. An empty address gives an empty text.
void TestUtilsHost::defaultPasswordOfAnAddress_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("password");
    QTest::newRow("colons, lower case") << "00:1a:2b:3c:4d:5e"
                                        << "001A2B3C4D5E";
    QTest::newRow("hyphens") << "00-1A-2B-3C-4D-5E"
                             << "001A2B3C4D5E";
    QTest::newRow("no separators") << "001a2b3c4d5e"
                                   << "001A2B3C4D5E";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtilsHost::defaultPasswordOfAnAddress()
{
    QFETCH(QString, mac);
    QTEST(RuriRerUtils::macAddrtoDefaultPassword(mac), "password");
}

HALVDESK_TEST_MAIN(TestUtilsHost)
#include "tst_utils_host.moc"
