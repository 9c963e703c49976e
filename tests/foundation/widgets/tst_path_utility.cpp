// Paths as the user sees them: file and folder names, display form, case mismatch;
// and the desktop targets the user interface may open.
#include "TestMain.h"

#include "DesktopLauncher.h"
#include "Utility.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using Qcommon::DesktopLauncher;
using Qcommon::Utility;

namespace {
// Checks how Utility takes paths apart for display and what DesktopLauncher agrees to open or run.
// The path tests are table driven: each _data slot fills rows that Qt Test feeds one by one to the
// slot of the same name, which fetches the columns by name. The launcher tests go through the
// process-wide DesktopLauncher instance, so two scope guards hold the shared state: one installs a
// recording launcher and takes it out again, the other swaps PATH and puts it back. Each must be
// gone before a later test relies on the normal launcher or search path.
class RevealRecorder : public DesktopLauncher
{
public:
    RevealRecorder() { setInstance(this); }
    ~RevealRecorder() override { setInstance(nullptr); }
    bool revealInFileManager(const QString &path) override
    {
        revealed << path;
        return true;
    }
    // Paths in call order, one entry per call, so a test can check the number of calls as well as
    // the text.
    QStringList revealed;
};

/// Sets PATH for one scope.
class PathOverride
{
public:
    // The old value is read in the initialiser list, before the body overwrites PATH for the whole
    // process.
    explicit PathOverride(const QByteArray &path)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};
} // namespace

class TestPathUtility : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        // A trailing separator is dropped before the last part is taken, so a folder path still
        // yields a name.
        QTest::newRow("trailing slash") << "dir/file/"
                                        << "file";
        QTest::newRow("bare name") << "file"
                                   << "file";
        QTest::newRow("backslashes") << "C:\\dir\\name.txt"
                                     << "name.txt";
        QTest::newRow("trailing backslash") << "C:\\dir\\"
                                            << "dir";
        // Backslashes are searched first, even when a slash follows the last one.
        QTest::newRow("mixed") << "a\\b/c"
                               << "b/c";
        // Nothing is left once the only separator is gone, so the name is empty rather than "/".
        QTest::newRow("only separator") << "/"
                                        << "";
    }
    void fileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Utility::getFileNameFromPath(path), expected);
    }

    void folderName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        // A file directly below the root gives an empty folder, not "/".
        QTest::newRow("root file") << "/file"
                                   << "";
        QTest::newRow("nested") << "/Volumes/Data/Photos"
                                << "/Volumes/Data";
        QTest::newRow("no separator") << "file"
                                      << "";
        // Unlike the file name, the folder is cut at the last separator even when that one ends
        // the path: "dir/sub/" gives "dir/sub", not "dir".
        QTest::newRow("trailing separator kept") << "dir/sub/"
                                                 << "dir/sub";
        // The separators that remain keep their style; only the display name turns them into
        // slashes.
        QTest::newRow("backslash") << "C:\\dir\\file"
                                   << "C:\\dir";
    }
    void folderName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Utility::getFolderNameFromPath(path), expected);
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("windows dir") << "C:\\dir\\"
                                     << "C:/dir";
        QTest::newRow("unix dir") << "/Users/a/"
                                  << "/Users/a";
        QTest::newRow("plain") << "/Users/a"
                               << "/Users/a";
    }
    void displayName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(Utility::getPathDisplayName(path), expected);
    }

    void caseMismatch_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("firstPart");
        QTest::addColumn<QString>("secondPart");
        // Both levels differ in case, yet the parts returned stop at the first one: "Data" against
        // "DATA", without "Photos".
        QTest::newRow("two levels") << "/Volumes/Data/Photos"
                                    << "/Volumes/DATA/photos" << true << "/Volumes/Data"
                                    << "/Volumes/DATA";
        QTest::newRow("last level") << "/Volumes/Data/a"
                                    << "/Volumes/Data/A" << true << "/Volumes/Data/a"
                                    << "/Volumes/Data/A";
        QTest::newRow("equal") << "/Volumes/Data"
                               << "/Volumes/Data" << false << ""
                               << "";
        // A case difference in the first level below the root is not reported.
        QTest::newRow("below root") << "/Users/a"
                                    << "/users/a" << false << ""
                                    << "";
        // Names that differ by more than case are no mismatch.
        QTest::newRow("different") << "/Volumes/Data"
                                   << "/Volumes/Other" << false << ""
                                   << "";
        QTest::newRow("empty first") << ""
                                     << "/a" << false << ""
                                     << "";
        QTest::newRow("empty second") << "/a"
                                      << "" << false << ""
                                      << "";
        // The first path is cut to the second's length before comparing.
        QTest::newRow("longer first") << "/Volumes/Data/x"
                                      << "/Volumes/DATA" << true << "/Volumes/Data"
                                      << "/Volumes/DATA";
    }
    void caseMismatch()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, found);
        QFETCH(QString, firstPart);
        QFETCH(QString, secondPart);
        // Both outputs start with a marker, so the rows without a mismatch prove that the call
        // empties them instead of leaving old text.
        QString a = QStringLiteral("stale");
        QString b = QStringLiteral("stale");
        QCOMPARE(Utility::getCaseDisMatchPath(first, second, a, b), found);
        QCOMPARE(a, firstPart);
        QCOMPARE(b, secondPart);
    }

    void checkCaseDisMatchNeverReports()
    {
        QString out = QStringLiteral("untouched");
        // The trailing slash and the valid output pointer change nothing: the result is false and
        // the string is not written.
        QVERIFY(!Utility::checkCaseDisMatch(QStringLiteral("/Volumes/Data/"), &out));
        QCOMPARE(out, QStringLiteral("untouched"));
        QCOMPARE(Utility::getInstance(), Utility::getInstance());
    }

    void openSelectedItemRevealsThroughTheLauncher()
    {
        RevealRecorder recorder;
        // The quotes in the name show that the path reaches the launcher whole, neither escaped
        // nor split.
        Utility::openSelectedItem(QStringLiteral("/tmp/some \"odd\" name"));
        QCOMPARE(recorder.revealed, QStringList { QStringLiteral("/tmp/some \"odd\" name") });
    }

    void launcherOpensOnlyWebPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("custom scheme") << "x-app://run?cmd=rm";
        QTest::newRow("no scheme") << "/usr/bin/xterm";
        QTest::newRow("empty") << "";
    }
    // Every row expects a refusal, so a passing run opens nothing on the desktop.
    void launcherOpensOnlyWebPages()
    {
        QFETCH(QString, url);
        QVERIFY(!DesktopLauncher::instance()->openUrl(QUrl(url)));
    }

    void diskUtilityOnlyWhenInstalled()
    {
        QTemporaryDir bin;
        {
            // PATH holds just an empty folder here, so no disk utility can be found, even on a
            // machine that has one. The inner block ends before the search for "true" below, which
            // needs the real PATH.
            PathOverride path(bin.path().toLocal8Bit());
            QVERIFY(!DesktopLauncher::instance()->hasDiskUtility());
            QVERIFY(!DesktopLauncher::instance()->openDiskUtility());
        }
        // A stand-in tool that does nothing; the launcher passes it no arguments.
        const QString truth = QStandardPaths::findExecutable(QStringLiteral("true"));
        if (truth.isEmpty())
            QSKIP("no 'true' program to stand in for the disk utility");
        // The link carries the name the launcher looks for, while starting it merely runs "true".
        QVERIFY(QFile::link(truth, bin.filePath(QStringLiteral("gnome-disks"))));
        // Declared after the temporary folder and so destroyed first: PATH is restored before the
        // folder is removed. The launcher must look the tool up again, since the same lookup
        // failed above.
        PathOverride path(bin.path().toLocal8Bit());
        QCOMPARE(DesktopLauncher::instance()->diskUtilityProgram(),
                 bin.filePath(QStringLiteral("gnome-disks")));
        QVERIFY(DesktopLauncher::instance()->openDiskUtility());
    }

    void scriptsAreNotRunByTheDesktop()
    {
        QString result = QStringLiteral("untouched");
        // A refused script returns false and leaves the caller's result string as it was.
        QVERIFY(!DesktopLauncher::instance()->runScript(QStringLiteral("/opt/x.scpt"), &result));
        QCOMPARE(result, QStringLiteral("untouched"));
    }
};

HALVDESK_TEST_MAIN(TestPathUtility)
#include "tst_path_utility.moc"
