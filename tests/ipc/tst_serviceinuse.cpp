// The in-use file of the socket folder: what the service writes while it serves an application, and
// what a waiting application believes of it.
#include "TestMain.h"

#include "LocalUser.h"
#include "QIPCServiceInUse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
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
/// Another user than the member of the group who plants.
constexpr uid_t kOther = 65533;

/// The paths of every entry in @p folder, sorted.
QStringList listing(const QString &folder)
{
    QStringList paths;
    const QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        paths << folder + QLatin1Char('/') + name;
    paths.sort();
    return paths;
}

/// @p paths and @p added, sorted as listing() sorts.
QStringList adding(QStringList paths, const QString &added)
{
    paths << added;
    paths.sort();
    return paths;
}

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

    // Only a plain file of root's with one name, named as the service names it and naming a running
    // process, tells the service is in use: a user cannot plant one, and a service that died serving
    // leaves none that counts.
    void onlyTheServicesOwnFileCounts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("serving");
        const QString named = QStringLiteral("service-in-use.00c0ffee00c0ffee");
        QTest::newRow("root's file naming a running process") << "running" << named << true;
        QTest::newRow("an earlier version's file") << "running"
                                                   << "service-in-use" << true;
        QTest::newRow("no file") << "none" << named << false;
        QTest::newRow("a user's file") << "user" << named << false;
        QTest::newRow("root's file naming an ended process") << "ended" << named << false;
        QTest::newRow("a link to root's file") << "link" << named << false;
        QTest::newRow("a second name of root's file") << "hard link" << named << false;
        QTest::newRow("root's file of something else") << "garbage" << named << false;
        QTest::newRow("root's file being written") << "running" << named + ".new" << false;
        QTest::newRow("a folder") << "folder" << named << false;
    }

    void onlyTheServicesOwnFileCounts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, serving);
        QTemporaryDir folder;
        const QString marker = folder.filePath(name);
        const QByteArray running = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        if (kind == QLatin1String("running"))
            QVERIFY(writeFile(marker, running, 0));
        else if (kind == QLatin1String("user"))
            QVERIFY(writeFile(marker, running, kNobody));
        else if (kind == QLatin1String("ended"))
            QVERIFY(writeFile(marker, QByteArray::number(endedProcess()), 0));
        else if (kind == QLatin1String("link"))
            QVERIFY(writeFile(folder.filePath("elsewhere"), running, 0)
                    && QFile::link(folder.filePath("elsewhere"), marker));
        else if (kind == QLatin1String("hard link"))
            QVERIFY(writeFile(folder.filePath("elsewhere"), running, 0)
                    && ::link(QFile::encodeName(folder.filePath("elsewhere")).constData(),
                              QFile::encodeName(marker).constData())
                        == 0);
        else if (kind == QLatin1String("garbage"))
            QVERIFY(writeFile(marker, "uid 1000 since 12:00", 0));
        else if (kind == QLatin1String("folder"))
            QCOMPARE(::mkdir(QFile::encodeName(marker).constData(), 0755), 0);
        QCOMPARE(QIPCServiceInUse::serving(folder.path()), serving);
    }

    // A file of root's counts only while no one but root may write it, as the service writes its own:
    // one that others may write says whatever a user writes into it. The member of the group links one
    // of root's that anyone may write into the folder, removes its other name and writes a running
    // process's id into it.
    void onlyAFileOnlyRootMayWriteCounts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("linkedIn"); ///< linked in from elsewhere, its other name removed
        QTest::addColumn<bool>("serving");
        QTest::newRow("0644, as the service writes it") << 0644 << false << true;
        QTest::newRow("0444") << 0444 << false << true;
        QTest::newRow("0664, its group may write") << 0664 << false << false;
        QTest::newRow("0646, anyone may write") << 0646 << false << false;
        QTest::newRow("0666") << 0666 << false << false;
        QTest::newRow("0666, linked in") << 0666 << true << false;
        QTest::newRow("0664, linked in") << 0664 << true << false;
    }

    void onlyAFileOnlyRootMayWriteCounts()
    {
        QFETCH(int, mode);
        QFETCH(bool, linkedIn);
        QFETCH(bool, serving);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString marker = folder.filePath(QStringLiteral("service-in-use.00c0ffee00c0ffee"));
        const QString made = linkedIn ? elsewhere.filePath(QStringLiteral("writable")) : marker;
        QVERIFY(writeFile(made, QByteArray(), 0));
        QCOMPARE(::chmod(QFile::encodeName(made).constData(), mode_t(mode)), 0);
        if (linkedIn) {
            QCOMPARE(::link(QFile::encodeName(made).constData(), QFile::encodeName(marker).constData()), 0);
            QVERIFY(QFile::remove(made));
        }
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') > 0);
        file.close();
        QCOMPARE(QIPCServiceInUse::serving(folder.path()), serving);
        QCOMPARE(QIPCServiceInUse::markers(folder.path()).size(), serving ? 1 : 0);

        // A service starting removes what an earlier service left, and nothing others may write.
        QIPCServiceInUse::Marker service(folder.path());
        QVERIFY(service.setServing(false));
        QCOMPARE(QFile::exists(marker), !serving);
    }

    // The service's file holds its process id and nothing else, and says no more once the service
    // serves no one. Whatever a member of the group made in the sticky socket folder, at the name an
    // earlier version kept or at one that looks like the service's, stays as it was: a folder of the
    // member's holding a folder and a file of another user's (which the member could not remove), links
    // and files. The service neither removes nor enters any of it, and marks all the same.
    void serviceLeavesWhatUsersMade_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("name");
        const QString earlier = QStringLiteral("service-in-use");
        const QString lookalike = QStringLiteral("service-in-use.0123456789abcdef");
        QTest::newRow("nothing there") << "" << earlier;
        for (const QString &name : { earlier, lookalike }) {
            const QByteArray at = name == earlier ? " at the earlier name" : " at a name like the service's";
            QTest::newRow(QByteArray("a user's file" + at).constData()) << "file" << name;
            QTest::newRow(QByteArray("a user's link to a file" + at).constData()) << "link" << name;
            QTest::newRow(QByteArray("a user's link to a folder" + at).constData()) << "folder link" << name;
            QTest::newRow(QByteArray("a user's folder holding another user's" + at).constData())
                << "tree" << name;
        }
    }

    void serviceLeavesWhatUsersMade()
    {
        QFETCH(QString, planted);
        QFETCH(QString, name);
        QTemporaryDir folder;
        // As the socket folder: group members may create, the sticky bit keeps each one's own.
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
        QTemporaryDir outside;
        const QString at = folder.filePath(name);
        const QString usersFile = outside.filePath("the-users-file");
        const QString usersFolder = outside.filePath("the-users-folder");
        QVERIFY(writeFile(usersFile, "the user's", kNobody));
        QVERIFY(QDir().mkpath(usersFolder));
        QVERIFY(writeFile(usersFolder + QStringLiteral("/kept"), "kept", kNobody));
        const QString othersFile = at + QStringLiteral("/others/file");
        if (planted == QLatin1String("file")) {
            QVERIFY(writeFile(at, "1\n", kNobody));
        } else if (planted == QLatin1String("link")) {
            QVERIFY(QFile::link(usersFile, at));
        } else if (planted == QLatin1String("folder link")) {
            QVERIFY(QFile::link(usersFolder, at));
        } else if (planted == QLatin1String("tree")) {
            // The member's folder (0777), in it another user's (0755) with that user's file, moved there
            // whole by the member, and a link of the member's to a file outside.
            QVERIFY(QDir().mkpath(at + QStringLiteral("/others")));
            QVERIFY(writeFile(othersFile, "another user's", kOther));
            QCOMPARE(::chown(QFile::encodeName(at + QStringLiteral("/others")).constData(), kOther, kOther),
                     0);
            QCOMPARE(::chmod(QFile::encodeName(at + QStringLiteral("/others")).constData(), 0755), 0);
            QVERIFY(QFile::link(usersFile, at + QStringLiteral("/to-file")));
            QCOMPARE(
                ::lchown(QFile::encodeName(at + QStringLiteral("/to-file")).constData(), kNobody, kNobody),
                0);
            QCOMPARE(::chown(QFile::encodeName(at).constData(), kNobody, kNobody), 0);
            QCOMPARE(::chmod(QFile::encodeName(at).constData(), 0777), 0);
        }
        if (planted == QLatin1String("link") || planted == QLatin1String("folder link"))
            QCOMPARE(::lchown(QFile::encodeName(at).constData(), kNobody, kNobody), 0);
        const QStringList before = listing(folder.path());

        QIPCServiceInUse::Marker service(folder.path());
        QVERIFY(service.setServing(true));
        const QString marker = service.path();
        QCOMPARE(readMarker(marker), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        QVERIFY(QIPCServiceInUse::serving(folder.path()));
        QCOMPARE(QIPCServiceInUse::markers(folder.path()), QStringList { marker });
        // What was there is there still, as it was, and nothing outside was touched; the service's file
        // is all that was added.
        if (planted == QLatin1String("tree")) {
            QFile others(othersFile);
            QVERIFY(others.open(QIODevice::ReadOnly));
            QCOMPARE(others.readAll(), QByteArray("another user's"));
        }
        QCOMPARE(listing(folder.path()), adding(before, marker));
        QFile users(usersFile);
        QVERIFY(users.open(QIODevice::ReadOnly));
        QCOMPARE(users.readAll(), QByteArray("the user's"));
        QVERIFY(QFile::exists(usersFolder + QStringLiteral("/kept")));

        // Free again: the file says no more, and stays the service's.
        QVERIFY(service.setServing(false));
        QCOMPARE(service.path(), marker);
        QCOMPARE(readMarker(marker), QByteArray());
        QVERIFY(!QIPCServiceInUse::serving(folder.path()));
        // A member of the group can neither remove it nor put anything in its place.
        const halvdesk::test::LocalUser user = halvdesk::test::LocalUser::nobody();
        if (user.found) {
            const QByteArray path = QFile::encodeName(marker);
            const QByteArray elsewhere = QFile::encodeName(folder.filePath("taken"));
            const QByteArray mine = QFile::encodeName(folder.filePath("mine"));
            QCOMPARE(user.run([&] {
                const int fd = ::open(mine.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                return ::unlink(path.constData()) == 0
                        || ::rename(path.constData(), elsewhere.constData()) == 0
                        || (fd >= 0 && ::rename(mine.constData(), path.constData()) == 0)
                    ? 1
                    : 0;
            }),
                     0);
            QVERIFY(QFile::remove(folder.filePath("mine")));
        }
        QVERIFY(service.setServing(true));
        QVERIFY(QIPCServiceInUse::serving(folder.path()));

        // A service started after this one ended removes the file it left, and nothing else.
        QIPCServiceInUse::Marker next(folder.path());
        QVERIFY(next.setServing(false));
        QVERIFY(next.path() != marker);
        QCOMPARE(listing(folder.path()), adding(before, next.path()));
        QVERIFY(!QIPCServiceInUse::serving(folder.path()));
        if (planted == QLatin1String("tree"))
            QVERIFY(QFile::exists(othersFile));
    }
};

HALVDESK_TEST_MAIN(TestServiceInUse)
#include "tst_serviceinuse.moc"
