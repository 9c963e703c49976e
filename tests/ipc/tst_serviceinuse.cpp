// The in-use file of the socket folder: what the service writes while it serves an application, and
// what a waiting application believes of it.
#include "TestMain.h"

#include "LocalUser.h"
#include "QIPCServiceInUse.h"

#include <QDir>
#include <QDirIterator>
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

constexpr uid_t kNobody = 65534;

/// What the file at @p path holds once it is a plain file of root's, 0644; "not root's" otherwise.
QByteArray readMarker(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != 0
        || (info.st_mode & 07777) != 0644)
        return "not root's";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

/// Gives @p path and everything below it (links themselves, never what they name) to @p owner.
bool chownTree(const QString &path, uid_t owner)
{
    bool all = ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all = ::lchown(QFile::encodeName(it.next()).constData(), owner, owner) == 0 && all;
    return all;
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

    // The service's file holds its process id and nothing else, and says no more once unmarked. It
    // replaces whatever a user planted at its name (in the sticky socket folder a member of the group
    // may create anything there while the name is free) without following anything in it: what a link
    // names, inside the planted folder or as the planted thing itself, is left as it was.
    void serviceMarksWhateverWasPlanted_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("nothing there") << "";
        QTest::newRow("a user's file") << "file";
        QTest::newRow("a user's link to a file") << "link";
        QTest::newRow("a user's link to a folder") << "folder link";
        QTest::newRow("a user's empty folder") << "folder";
        QTest::newRow("a user's folder holding files, folders and links") << "tree";
        QTest::newRow("a user's folder deeper and fuller than is removed") << "deep";
    }

    void serviceMarksWhateverWasPlanted()
    {
        QFETCH(QString, planted);
        QTemporaryDir folder;
        // As the socket folder: group members may create, the sticky bit keeps each one's own.
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
        QTemporaryDir outside;
        const QString marker = QIPCServiceInUse::markerPath(folder.path());
        const QString usersFile = outside.filePath("the-users-file");
        const QString usersFolder = outside.filePath("the-users-folder");
        QVERIFY(writeFile(usersFile, "the user's", kNobody));
        QVERIFY(QDir().mkpath(usersFolder));
        QVERIFY(writeFile(usersFolder + QStringLiteral("/kept"), "kept", kNobody));
        if (planted == QLatin1String("file")) {
            QVERIFY(writeFile(marker, "1\n", kNobody));
        } else if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(usersFile, marker));
        } else if (planted == QLatin1String("folder link")) {
            QVERIFY(QFile::link(usersFolder, marker));
        } else if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(marker));
        } else if (planted == QLatin1String("tree")) {
            QVERIFY(QDir().mkpath(marker + QStringLiteral("/a/b")));
            QVERIFY(writeFile(marker + QStringLiteral("/a/b/file"), "x", kNobody));
            QVERIFY(QFile::link(usersFile, marker + QStringLiteral("/a/to-file")));
            QVERIFY(QFile::link(usersFolder, marker + QStringLiteral("/a/b/to-folder")));
            QVERIFY(QFile::link(outside.path(), marker + QStringLiteral("/to-outside")));
        } else if (planted == QLatin1String("deep")) {
            QString deep = marker;
            for (int level = 0; level < 40; ++level)
                deep += QStringLiteral("/d");
            QVERIFY(QDir().mkpath(deep));
            QVERIFY(QFile::link(usersFolder, deep + QStringLiteral("/to-folder")));
            for (int i = 0; i < 5000; ++i)
                QVERIFY(writeFile(marker + QStringLiteral("/f%1").arg(i), QByteArray(), kNobody));
        }
        if (!planted.isEmpty())
            QVERIFY(chownTree(marker, kNobody));

        QVERIFY(QIPCServiceInUse::mark(folder.path()));
        QCOMPARE(readMarker(marker), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        QVERIFY(QIPCServiceInUse::serving(folder.path()));
        // Nothing outside what was planted was touched.
        QFile users(usersFile);
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(users.readAll(), QByteArray("the user's"));
        QVERIFY(QFile::exists(usersFolder + QStringLiteral("/kept")));
        // A folder that could not be removed whole is left aside, beside the name.
        const QStringList left
            = QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left.size(), planted == QLatin1String("deep") ? 2 : 1);

        // Free again: the file says no more, and stays the service's.
        QVERIFY(QIPCServiceInUse::unmark(folder.path()));
        QCOMPARE(readMarker(marker), QByteArray());
        QVERIFY(!QIPCServiceInUse::serving(folder.path()));
        // A user can neither remove it nor plant anything in its place.
        const halvdesk::test::LocalUser user = halvdesk::test::LocalUser::nobody();
        if (!user.found)
            return;
        const QByteArray path = QFile::encodeName(marker);
        const QByteArray elsewhere = QFile::encodeName(folder.filePath("taken"));
        QCOMPARE(user.run([&] {
            return ::unlink(path.constData()) == 0 || ::rename(path.constData(), elsewhere.constData()) == 0
                    || ::mkdir(path.constData(), 0755) == 0
                ? 1
                : 0;
        }),
                 0);
        QVERIFY(QIPCServiceInUse::mark(folder.path()));
        QVERIFY(QIPCServiceInUse::serving(folder.path()));
    }
};

HALVDESK_TEST_MAIN(TestServiceInUse)
#include "tst_serviceinuse.moc"
