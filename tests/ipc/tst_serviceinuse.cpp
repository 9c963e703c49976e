// The in-use file of the socket folder: what the service writes while it serves an application, and
// what a waiting application believes of it.
#include "TestMain.h"

#include "QIPCServiceInUse.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The id of a process that has ended.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

bool writeFile(const QString &path, const QByteArray &content, uid_t owner)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
        && ::chown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

} // namespace

class TestServiceInUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("the file counts only as root's: needs root");
    }

    // Only a plain file of root's naming a running process tells the service is in use: a user
    // cannot plant one, and a service that died serving leaves none that counts.
    void onlyTheServicesOwnFileCounts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("serving");
        QTest::newRow("root's file naming a running process") << "running" << true;
        QTest::newRow("no file") << "none" << false;
        QTest::newRow("a user's file") << "user" << false;
        QTest::newRow("root's file naming an ended process") << "ended" << false;
        QTest::newRow("a link to root's file") << "link" << false;
        QTest::newRow("root's file of something else") << "garbage" << false;
        QTest::newRow("a folder") << "folder" << false;
    }

    void onlyTheServicesOwnFileCounts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, serving);
        QTemporaryDir folder;
        const QString marker = QIPCServiceInUse::markerPath(folder.path());
        const QByteArray running = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        if (kind == QLatin1String("running"))
            QVERIFY(writeFile(marker, running, 0));
        else if (kind == QLatin1String("user"))
            QVERIFY(writeFile(marker, running, 65534));
        else if (kind == QLatin1String("ended"))
            QVERIFY(writeFile(marker, QByteArray::number(endedProcess()), 0));
        else if (kind == QLatin1String("link"))
            QVERIFY(writeFile(folder.filePath("elsewhere"), running, 0)
                    && QFile::link(folder.filePath("elsewhere"), marker));
        else if (kind == QLatin1String("garbage"))
            QVERIFY(writeFile(marker, "uid 1000 since 12:00", 0));
        else if (kind == QLatin1String("folder"))
            QCOMPARE(::mkdir(QFile::encodeName(marker).constData(), 0755), 0);
        QCOMPARE(QIPCServiceInUse::serving(folder.path()), serving);
    }

    // The service's file holds its process id and nothing else, replaces whatever a user left at
    // the name without writing through it, and is gone once unmarked.
    void serviceMarksAndUnmarks_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("nothing there") << "";
        QTest::newRow("a user's file") << "file";
        QTest::newRow("a user's link") << "link";
    }

    void serviceMarksAndUnmarks()
    {
        QFETCH(QString, planted);
        QTemporaryDir folder;
        const QString marker = QIPCServiceInUse::markerPath(folder.path());
        const QString target = folder.filePath("the-users-file");
        QVERIFY(writeFile(target, "the user's", 65534));
        if (planted == QLatin1String("file"))
            QVERIFY(writeFile(marker, "1\n", 65534));
        else if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(target, marker));

        QVERIFY(QIPCServiceInUse::mark(folder.path()));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        struct stat info
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(marker).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_uid, uid_t(0));
        QCOMPARE(int(info.st_mode & 07777), 0644);
        QVERIFY(QIPCServiceInUse::serving(folder.path()));
        QFile users(target);
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(users.readAll(), QByteArray("the user's"));

        QIPCServiceInUse::unmark(folder.path());
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!QIPCServiceInUse::serving(folder.path()));
    }
};

HALVDESK_TEST_MAIN(TestServiceInUse)
#include "tst_serviceinuse.moc"
