// A save to a path the user chose: as QSaveFile for a plain path, but a link at the name is
// replaced itself and what it points to is never written.
#include "TestMain.h"

#include "ReplacingSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

/// Rights bits of @p path itself, -1 when there is nothing.
int modeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

template<typename SaveFile> bool save(const QString &path, const QByteArray &content)
{
    SaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

class TestReplacingSaveFile : public QObject
{
    Q_OBJECT

private slots:
    // A plain path ends as with QSaveFile: content and permissions.
    void plainPathAsBefore_data()
    {
        QTest::addColumn<int>("earlierMode"); // -1: no file before
        QTest::newRow("new file") << -1;
        QTest::newRow("file of the user's") << 0644;
        QTest::newRow("file kept private") << 0600;
        QTest::newRow("file shared with the group") << 0660;
    }

    void plainPathAsBefore()
    {
        QFETCH(int, earlierMode);
        QTemporaryDir dir;
        const QString ours = dir.filePath("ours.csv");
        const QString qts = dir.filePath("qt.csv");
        if (earlierMode >= 0) {
            for (const QString &path : { ours, qts }) {
                writeFile(path, "earlier content that is longer than the new one");
                QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)), 0);
            }
        }
        QVERIFY(save<ReplacingSaveFile>(ours, "new"));
        QVERIFY(save<QSaveFile>(qts, "new"));
        QCOMPARE(contentOf(ours), QByteArray("new"));
        QCOMPARE(modeOf(ours), modeOf(qts));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({ QStringLiteral("ours.csv"), QStringLiteral("qt.csv") }));
    }

    // The chosen name is a link (another user's, say, in a shared folder): the link is replaced by
    // the new file and what it pointed to stays as it was.
    void linkAtTheNameIsReplaced_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("file of the user's") << "notes.txt";
        QTest::newRow("nothing") << "missing.txt";
        QTest::newRow("folder") << "folder";
    }

    void linkAtTheNameIsReplaced()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString notes = dir.filePath("notes.txt");
        writeFile(notes, "the user's notes");
        QVERIFY(QFile::setPermissions(notes, QFile::ReadOwner | QFile::WriteOwner));
        const QString chosen = dir.filePath("devlog.zip");
        QVERIFY(QFile::link(dir.filePath(target), chosen));

        QVERIFY(save<ReplacingSaveFile>(chosen, "the enclosure's log"));
        const QFileInfo saved(chosen);
        QVERIFY(!saved.isSymLink());
        QVERIFY(saved.isFile());
        QCOMPARE(contentOf(chosen), QByteArray("the enclosure's log"));
        QCOMPARE(contentOf(notes), QByteArray("the user's notes"));
        QCOMPARE(modeOf(notes), 0600);
        QVERIFY(!QFileInfo::exists(dir.filePath("missing.txt")));
        QCOMPARE(
            QDir(dir.filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    // Two users and the shared temporary folder (sticky): the user's save to a name where another
    // user put a link to the user's notes is refused before anything is written; a link of the
    // user's own there is replaced.
    void linkInASharedFolder_data()
    {
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<bool>("saved");
        QTest::newRow("another user's link") << 65533u << false;
        QTest::newRow("the user's own link") << 65534u << true;
    }

    void linkInASharedFolder()
    {
        QFETCH(uint, linkOwner);
        QFETCH(bool, saved);
        if (::geteuid() != 0)
            QSKIP("needs root to act as two users");
        const uid_t user = 65534;
        QTemporaryDir shared;
        QTemporaryDir home;
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        QCOMPARE(::chown(QFile::encodeName(home.path()).constData(), user, user), 0);
        const QString notes = home.filePath("notes.txt");
        writeFile(notes, "the user's notes");
        QCOMPARE(::chown(QFile::encodeName(notes).constData(), user, user), 0);
        QCOMPARE(::chmod(QFile::encodeName(notes).constData(), 0600), 0);
        const QString chosen = shared.filePath("devlog.zip");
        QVERIFY(QFile::link(notes, chosen));
        QCOMPARE(::lchown(QFile::encodeName(chosen).constData(), linkOwner, linkOwner), 0);

        bool opened = false;
        bool committed = false;
        QString error;
        {
            QCOMPARE(::setegid(user), 0);
            QCOMPARE(::seteuid(user), 0);
            const auto back = qScopeGuard([] {
                QCOMPARE(::seteuid(0), 0);
                QCOMPARE(::setegid(0), 0);
            });
            ReplacingSaveFile file(chosen);
            opened = file.open(QIODevice::WriteOnly);
            committed = opened && file.write("the enclosure's log") == 19 && file.commit();
            error = file.errorString();
        }
        QCOMPARE(committed, saved);
        QCOMPARE(contentOf(notes), QByteArray("the user's notes"));
        if (saved) {
            QVERIFY(!QFileInfo(chosen).isSymLink());
            QCOMPARE(contentOf(chosen), QByteArray("the enclosure's log"));
            QCOMPARE(QFileInfo(chosen).ownerId(), user);
        } else {
            QVERIFY(!opened);
            QVERIFY2(error.contains(QStringLiteral("belongs to another user")), qPrintable(error));
            QVERIFY(QFileInfo(chosen).isSymLink());
        }
        QCOMPARE(QDir(shared.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList(QStringLiteral("devlog.zip")));
    }

    // A folder anyone may write, without the sticky bit: a plain file at the name is replaced
    // whoever left it, but only a file of the user's own gives the new file its permissions; one
    // another user planted there gives none of them (set-id bits least of all).
    void plantedFileGivesNoPermissions_data()
    {
        QTest::addColumn<uint>("fileOwner");
        QTest::addColumn<int>("earlierMode");
        QTest::addColumn<bool>("kept"); // else the new file has the permissions of any new file
        QTest::newRow("another user's file open to all") << 65533u << 0666 << false;
        QTest::newRow("another user's set-id file") << 65533u << 06777 << false;
        QTest::newRow("the user's own file kept private") << 65534u << 0600 << true;
        QTest::newRow("the user's own file shared") << 65534u << 0664 << true;
    }

    void plantedFileGivesNoPermissions()
    {
        QFETCH(uint, fileOwner);
        QFETCH(int, earlierMode);
        QFETCH(bool, kept);
        if (::geteuid() != 0)
            QSKIP("needs root to act as two users");
        const uid_t user = 65534;
        QTemporaryDir shared;
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
        const QString chosen = shared.filePath("events.csv");
        writeFile(chosen, "planted");
        QCOMPARE(::chown(QFile::encodeName(chosen).constData(), fileOwner, fileOwner), 0);
        QCOMPARE(::chmod(QFile::encodeName(chosen).constData(), mode_t(earlierMode)), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);

        bool saved = false;
        {
            QCOMPARE(::setegid(user), 0);
            QCOMPARE(::seteuid(user), 0);
            const auto back = qScopeGuard([] {
                QCOMPARE(::seteuid(0), 0);
                QCOMPARE(::setegid(0), 0);
            });
            saved = save<ReplacingSaveFile>(chosen, "the user's events");
        }
        QVERIFY(saved);
        QCOMPARE(contentOf(chosen), QByteArray("the user's events"));
        QCOMPARE(QFileInfo(chosen).ownerId(), user);
        QCOMPARE(QString::number(modeOf(chosen), 8),
                 QString::number(kept ? earlierMode : int(0666 & ~mask), 8));
    }

    // Nothing reaches the name unless the save is committed whole; nothing is left beside it.
    void unfinishedSaveLeavesTheName_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("closed") << "close";
        QTest::newRow("dropped") << "drop";
    }

    void unfinishedSaveLeavesTheName()
    {
        QFETCH(QString, end);
        QTemporaryDir dir;
        const QString chosen = dir.filePath("events.csv");
        writeFile(chosen, "earlier");
        {
            ReplacingSaveFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("half"), qint64(4));
            if (end == QLatin1String("cancel")) {
                file.cancelWriting();
                QVERIFY(!file.commit());
                QVERIFY(!file.errorString().isEmpty());
            } else if (end == QLatin1String("close")) {
                file.close();
                QVERIFY(!file.commit());
            }
        }
        QCOMPARE(contentOf(chosen), QByteArray("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList(QStringLiteral("events.csv")));
    }

    void unusableNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::newRow("folder") << "folder" << int(QIODevice::WriteOnly);
        QTest::newRow("missing folder") << "missing/events.csv" << int(QIODevice::WriteOnly);
        QTest::newRow("read mode") << "events.csv" << int(QIODevice::ReadWrite);
        QTest::newRow("append mode") << "events.csv" << int(QIODevice::WriteOnly | QIODevice::Append);
    }

    void unusableNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        ReplacingSaveFile file(dir.filePath(name));
        QVERIFY(!file.open(QIODevice::OpenMode(mode)));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!file.commit());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList(QStringLiteral("folder")));
    }

    // A download that goes on from an offset writes there, as into QSaveFile.
    void writingFromAnOffset()
    {
        QTemporaryDir dir;
        const QString chosen = dir.filePath("part.bin");
        ReplacingSaveFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.seek(4));
        QCOMPARE(file.write("tail"), qint64(4));
        QCOMPARE(file.size(), qint64(8));
        QVERIFY(file.commit());
        QCOMPARE(contentOf(chosen), QByteArray("\0\0\0\0tail", 8));
    }
};

HALVDESK_TEST_MAIN(TestReplacingSaveFile)
#include "tst_replacingsavefile.moc"
