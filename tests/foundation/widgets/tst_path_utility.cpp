// Paths as the user sees them: file and folder names, display form, case mismatch.
#include "TestMain.h"

#include "Utility.h"

using Qcommon::Utility;

class TestPathUtility : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("trailing slash") << "dir/file/" << "file";
        QTest::newRow("bare name") << "file" << "file";
        QTest::newRow("backslashes") << "C:\\dir\\name.txt" << "name.txt";
        QTest::newRow("trailing backslash") << "C:\\dir\\" << "dir";
        // Backslashes are searched first, even when a slash follows the last one.
        QTest::newRow("mixed") << "a\\b/c" << "b/c";
        QTest::newRow("only separator") << "/" << "";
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
        QTest::newRow("root file") << "/file" << "";
        QTest::newRow("nested") << "/Volumes/Data/Photos" << "/Volumes/Data";
        QTest::newRow("no separator") << "file" << "";
        QTest::newRow("trailing separator kept") << "dir/sub/" << "dir/sub";
        QTest::newRow("backslash") << "C:\\dir\\file" << "C:\\dir";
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
        QTest::newRow("windows dir") << "C:\\dir\\" << "C:/dir";
        QTest::newRow("unix dir") << "/Users/a/" << "/Users/a";
        QTest::newRow("plain") << "/Users/a" << "/Users/a";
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
        QTest::newRow("two levels") << "/Volumes/Data/Photos" << "/Volumes/DATA/photos" << true << "/Volumes/Data"
                                    << "/Volumes/DATA";
        QTest::newRow("last level") << "/Volumes/Data/a" << "/Volumes/Data/A" << true << "/Volumes/Data/a"
                                    << "/Volumes/Data/A";
        QTest::newRow("equal") << "/Volumes/Data" << "/Volumes/Data" << false << "" << "";
        QTest::newRow("below root") << "/Users/a" << "/users/a" << false << "" << "";
        QTest::newRow("different") << "/Volumes/Data" << "/Volumes/Other" << false << "" << "";
        QTest::newRow("empty first") << "" << "/a" << false << "" << "";
        QTest::newRow("empty second") << "/a" << "" << false << "" << "";
        // The first path is cut to the second's length before comparing.
        QTest::newRow("longer first") << "/Volumes/Data/x" << "/Volumes/DATA" << true << "/Volumes/Data"
                                      << "/Volumes/DATA";
    }
    void caseMismatch()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, found);
        QFETCH(QString, firstPart);
        QFETCH(QString, secondPart);
        QString a = QStringLiteral("stale");
        QString b = QStringLiteral("stale");
        QCOMPARE(Utility::getCaseDisMatchPath(first, second, a, b), found);
        QCOMPARE(a, firstPart);
        QCOMPARE(b, secondPart);
    }

    void checkCaseDisMatchNeverReports()
    {
        QString out = QStringLiteral("untouched");
        QVERIFY(!Utility::checkCaseDisMatch(QStringLiteral("/Volumes/Data/"), &out));
        QCOMPARE(out, QStringLiteral("untouched"));
        QCOMPARE(Utility::getInstance(), Utility::getInstance());
    }
};

HALVDESK_TEST_MAIN(TestPathUtility)
#include "tst_path_utility.moc"
