/*
 * Tests the settings store and the application settings built on it. The first group covers the
 * file itself: where it lies, what happens to one that is damaged, too large, not a regular file
 * or not readable, and how keys and groups behave. The second covers the singleton: its defaults,
 * loading of stored values, and what it reports when a write fails. Where a test must prove that a
 * value reached the store, it destroys the singleton, gets a new one and calls loadSettings(),
 * because members of the old one would hide a lost write. Several tests put their own file in
 * place before the first store is made.
 */
#include "Logger.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "zelkCTManager.h"

#include "CapturedMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Qcommon::Settings;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so the rows of one table do
    // not see each other's values.
    void init() { halvdesk::test::resetApplicationSettings(); }
    void cleanupTestCase() { RuriRerSettings::destroyInstance(); }

    void storeLivesAtTheXdgConfigLocation();
    void unreadableFileIsKeptBeforeItIsRewritten();
    void oversizedOrBinaryFileIsKeptAsideWhole_data();
    void oversizedOrBinaryFileIsKeptAsideWhole();
    void settingsPathThatIsNoFileIsSetAside_data();
    void settingsPathThatIsNoFileIsSetAside();
    void unreadableFileIsPassedOverWithALine();
    void storeKeyRules();
    void storeGroupsAndKeys();
    void storesOfOneFileSeeEachOtherAtOnce();
    void storeWithoutNamesRefusesListing();

    void freshApplicationSettings();
    void valuesOfAnEarlierRun_data();
    void valuesOfAnEarlierRun();
    void pollingTimePersistsUnderTheDeviceKey();
    void firmwareUpdateTime_data();
    void firmwareUpdateTime();
    void storedFirmwareUpdateTimeOfZeroStaysInvalid();
    void settingInAFileThatTakesNoWritesIsTold_data();
    void settingInAFileThatTakesNoWritesIsTold();
    void endpointOverrides_data();
    void endpointOverrides();
    void enclosureAdminPassword();
    void removeAndLanguage();
};

// The expected path ends in literal text rather than coming from settingsFilePath(), so a change
// to the names or the folder fails here instead of moving both sides together.
void TestSettings::storeLivesAtTheXdgConfigLocation()
{
    Settings store;
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zelk/Zelk Halvenor.conf");
    QCOMPARE(store.filePath(), expected);
    QVERIFY(store.setValue(QStringLiteral("Settings/Region"), 2));
    store.sync();
    QVERIFY(QFileInfo::exists(expected));
}

// The content has a section header that is never closed and control bytes, so it cannot be read as
// settings. Its bytes must be found unchanged beside the settings file once a store has written
// there.
void TestSettings::unreadableFileIsKeptBeforeItIsRewritten()
{
    const QString path
        = Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
    const QString copy = path + QStringLiteral(".unreadable");
    // A copy left by an earlier run would make the checks on the copy meaningless.
    QFile::remove(copy);
    const QByteArray garbled = "[Settings\nRegion=2\n\x01\x02[[[\n";
    {
        // The inner block closes the file, and so flushes it, before a store reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbled);
    }
    {
        Settings store;
        Settings second; // a second store of the process makes no second copy
        QVERIFY(store.setValue(QStringLiteral("Settings/Language"), QStringLiteral("de")));
        store.sync();
    }
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), garbled);
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral("-2")));
    QFile::remove(copy);

    // A readable file is never copied.
    Settings sound;
    QVERIFY(!QFileInfo::exists(copy));
}

// Two contents that must be refused for different reasons: one is not text, the other is
// well-formed but too long.
void TestSettings::oversizedOrBinaryFileIsKeptAsideWhole_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray random(64 * 1024, '\0');
    quint32 state = 20261213; // a fixed sequence: the same bytes every run
    for (char &byte : random) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform. The top byte is taken because the low bits of such a generator repeat after
        // short periods.
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    QTest::newRow("64 KiB of random bytes") << random;
    QByteArray large("[Settings]\nRegion=2\n");
    // One line is 2 + 1022 + 1 = 1025 bytes. After the 20 bytes of header and region, 8184 lines
    // bring the text to 8388620 bytes, just 12 above 8 MiB, so this row sits right past that size.
    const QByteArray line = "; " + QByteArray(1022, 'x') + '\n';
    while (large.size() <= 8 * 1024 * 1024)
        large += line;
    QTest::newRow("8 MiB of text") << large;
}

void TestSettings::oversizedOrBinaryFileIsKeptAsideWhole()
{
    QFETCH(QByteArray, content);
    const QString path
        = Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
    const QString copy = path + QStringLiteral(".unreadable");
    QFile::remove(copy);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    {
        Settings store;
        // The large text does hold Region=2 in valid form. Getting the default 7 shows that the
        // file was not read in part either.
        QCOMPARE(store.value(QStringLiteral("Settings/Region"), 7).toInt(), 7); // the defaults
        QVERIFY(store.setValue(QStringLiteral("Settings/Language"), QStringLiteral("de")));
        store.sync();
    }
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The whole content is compared, so a copy cut off at some size limit fails.
    QVERIFY(kept.readAll() == content);
    // Nothing of it was written back.
    QVERIFY2(QFileInfo(path).size() < 1024, qPrintable(QString::number(QFileInfo(path).size())));
    QFile::remove(copy);
}

void TestSettings::settingsPathThatIsNoFileIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a FIFO") << "link";
}

// Puts a FIFO, a folder or a link to a FIFO where the settings file belongs. The store must move
// it aside without opening it, write a regular file in its place and log that once.
void TestSettings::settingsPathThatIsNoFileIsSetAside()
{
    // A FIFO's open waits for a writer: the start must not wait for one.
    QFETCH(QString, kind);
    const QString path
        = Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
    const QString copy = path + QStringLiteral(".unreadable");
    const QString fifo = path + QStringLiteral(".fifo");
    // The names may stand for a folder, a FIFO, a link or a file, depending on the row and on how
    // far the test got. The first call deals with folders, the second with the rest, and a name
    // that does not exist does no harm. It runs once before the test and again when the test
    // function ends.
    const auto cleanUp = [&] {
        for (const QString &name : { path, copy, fifo }) {
            QDir(name).removeRecursively();
            QFile::remove(name);
        }
    };
    cleanUp();
    const auto removeAll = qScopeGuard(cleanUp);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(kind == QLatin1String("link") ? fifo : path).constData(), 0600),
                 0);
    // The link stands at the settings path and points to the FIFO beside it, so a check that does
    // not follow links sees a link and an open would reach the FIFO.
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(fifo, path));

    // Should the store open the FIFO after all, a writer that comes and goes ends each wait, and
    // the test fails rather than hangs: a writer's open that does not wait succeeds only while a
    // reader has the FIFO open, and a reader that waits for a writer always meets one.
    std::atomic<bool> done { false };
    std::atomic<int> readersMet { 0 };
    std::thread unblocker([&] {
        while (!done.load()) {
            // Without O_CREAT this thread cannot make a file at the path itself while the store is
            // moving things there. On a FIFO without a reader the open fails at once, and on a
            // folder it fails as well; either way the loop just tries again.
            const int fd = ::open(QFile::encodeName(kind == QLatin1String("link") ? fifo : path).constData(),
                                  O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Only a FIFO's open tells of a reader: the store's new file, once written in its place,
                // opens at any time.
                struct stat opened;
                if (::fstat(fd, &opened) == 0 && S_ISFIFO(opened.st_mode))
                    ++readersMet;
                ::close(fd);
            }
            QThread::msleep(20);
        }
    });
    {
        halvdesk::test::CapturedMessages log;
        Settings store;
        QVERIFY(store.setValue(QStringLiteral("Settings/Language"), QStringLiteral("de")));
        store.sync();
        QCOMPARE(log.containing(QStringLiteral("non-regular settings file kept as")).size(), 1);
    }
    // The thread runs until it sees this flag, so it must be set before join(), which would
    // otherwise not return. The counter is read only after the join, when it can no longer change.
    done = true;
    unblocker.join();
    QCOMPARE(readersMet.load(), 0);
    QVERIFY(QFileInfo(path).isFile());
    // exists() follows a link to its target, so the second test also accepts a link whose target
    // cannot be found.
    QVERIFY(QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()); // kept aside as it was
    // isFile() follows links too: the kept item must still be, or lead to, something other than a
    // regular file.
    QVERIFY(!QFileInfo(copy).isFile());
    // A new store must read the value back from the regular file that now stands at the path.
    Settings again;
    QCOMPARE(again.value(QStringLiteral("Settings/Language")).toString(), QStringLiteral("de"));
}

// Permission bits do not hold root back, so the test needs root to start and then lowers its
// effective user. The store must give defaults, log one line and leave the file untouched, with no
// copy made.
void TestSettings::unreadableFileIsPassedOverWithALine()
{
    // Root reads every file: the store is made as another user, as a user meets such a file.
    if (::geteuid() != 0 && ::getuid() != 0)
        QSKIP("needs root to act as another user");
    const QString path
        = Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
    const QByteArray content = "[Settings]\nRegion=2\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const auto removeFile = qScopeGuard([path] { QFile::remove(path); });
    // The folders on the way stay passable for the other user, as a user's own are for them.
    QList<QPair<QString, QFileDevice::Permissions>> folders;
    // Walks from the file's folder up to the home folder and adds the execute bits, which allow
    // passing through a folder. Without them the other user would fail at a folder and not at the
    // file, which is the case meant here. For a home of /h and a file in /h/.config/Zelk, that is
    // /h/.config/Zelk, /h/.config and /h. The old permissions are noted before each change.
    for (QDir dir = QFileInfo(path).dir(); dir.absolutePath().startsWith(QDir::homePath()); dir.cdUp()) {
        const QFileDevice::Permissions was = QFileInfo(dir.absolutePath()).permissions();
        folders << qMakePair(dir.absolutePath(), was);
        QVERIFY(
            QFile::setPermissions(dir.absolutePath(), was | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        if (dir.absolutePath() == QDir::homePath())
            break;
    }
    // The guard copies the list, so it has to be made after the loop has filled it.
    const auto restoreFolders = qScopeGuard([folders] {
        for (const auto &folder : folders)
            QFile::setPermissions(folder.first, folder.second);
    });
    halvdesk::test::CapturedMessages log;
    {
        const uid_t nobody = 65534;
        QCOMPARE(::seteuid(nobody), 0);
        // Declared before the store, so it is destroyed after it: the store spends its whole life
        // as the other user, and root is back before the file is checked below.
        const auto back = qScopeGuard([] { QCOMPARE(::seteuid(0), 0); });
        Settings store;
        QCOMPARE(store.value(QStringLiteral("Settings/Region"), 7).toInt(), 7); // the defaults
    }
    QCOMPARE(log.containing(QStringLiteral("cannot read the settings file")).size(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content); // left as it was
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".unreadable")));
}

// A key made of nothing but a separator names no value: reading gives the default, while writing,
// removing and asking for it return false. An empty key is different, as it stands for the key
// "Default" in each of these calls.
void TestSettings::storeKeyRules()
{
    Settings store;
    QVERIFY(store.setValue(QStringLiteral("k"), 7));
    QCOMPARE(store.value(QStringLiteral("missing"), 42).toInt(), 42);
    QCOMPARE(store.value(QStringLiteral("/"), 42).toInt(), 42);
    QCOMPARE(store.value(QStringLiteral("\\"), 42).toInt(), 42);
    QVERIFY(!store.setValue(QStringLiteral("/"), 1));
    QVERIFY(!store.remove(QStringLiteral("\\")));
    QVERIFY(!store.contains(QStringLiteral("/")));

    QVERIFY(store.setValue(QString(), QStringLiteral("d")));
    QCOMPARE(store.value(QStringLiteral("Default")).toString(), QStringLiteral("d"));
    QCOMPARE(store.value(QString()).toString(), QStringLiteral("d"));
    QVERIFY(store.contains(QString()));
    QVERIFY(store.remove(QString()));
    QVERIFY(!store.contains(QStringLiteral("Default")));
}

void TestSettings::storeGroupsAndKeys()
{
    Settings store;
    store.setValue(QStringLiteral("G/a"), 1);
    store.setValue(QStringLiteral("G/Sub/b"), 2);
    store.setValue(QStringLiteral("top"), 3);

    store.beginGroup(QStringLiteral("G"));
    QStringList keys = store.childKeys();
    keys.sort();
    // Inside a group, childKeys() also returns the keys of subgroups, with their path relative to
    // the group, whereas childGroups() names the subgroup. The list is sorted before the
    // comparison because its order is not promised; a capital S sorts before a small a.
    QCOMPARE(keys, (QStringList { QStringLiteral("Sub/b"), QStringLiteral("a") }));
    QCOMPARE(store.childGroups(), QStringList { QStringLiteral("Sub") });
    store.endGroup();

    // Keys are relative to the open group, so endGroup() has to come first or this would mean G
    // inside G. TypeGroup removes the group with its subgroups, here both G/a and G/Sub/b.
    QVERIFY(store.remove(QStringLiteral("G"), Settings::TypeGroup));
    QVERIFY(!store.contains(QStringLiteral("G/Sub/b")));
    QVERIFY(store.contains(QStringLiteral("top")));
}

// One reader exists before the write and one is made after it. Neither needs a sync(), so stores
// of the same file within the process must share their values.
void TestSettings::storesOfOneFileSeeEachOtherAtOnce()
{
    Settings writer;
    Settings reader(RuriRerNames::organization(), RuriRerNames::application());
    QVERIFY(writer.setValue(QStringLiteral("Shared"), QStringLiteral("now")));
    QCOMPARE(reader.value(QStringLiteral("Shared")).toString(), QStringLiteral("now"));
    Settings later(RuriRerNames::organization(), RuriRerNames::application());
    QVERIFY(later.contains(QStringLiteral("Shared")));
}

// An empty organization leaves the store unregistered. contains() then answers false even for a
// value that value() has just returned, so it cannot be used to test for a key on such a store.
void TestSettings::storeWithoutNamesRefusesListing()
{
    Settings unnamed(QString(), QStringLiteral("Zelk Halvenor"));
    QVERIFY(!unnamed.isRegistered());
    QVERIFY(unnamed.setValue(QStringLiteral("x"), 1)); // still reads and writes, with a complaint
    QCOMPARE(unnamed.value(QStringLiteral("x")).toInt(), 1);
    QVERIFY(!unnamed.contains(QStringLiteral("x")));
    QVERIFY(unnamed.childKeys().isEmpty());
    QVERIFY(unnamed.childGroups().isEmpty());
    QVERIFY(unnamed.remove(QStringLiteral("x")));
}

void TestSettings::freshApplicationSettings()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    settings->loadSettings();
    QCOMPARE(settings->region, 0);
    // -1 means that no choice has been stored yet; a stored choice loads as 0 or 1.
    QCOMPARE(settings->checkforUpdate, -1);
    QVERIFY(!settings->notShowQuickStart);
    QVERIFY(!settings->fwUpdateTime.isValid());
    QCOMPARE(settings->getDeviceSMARTPollingTime(QString()), 5u);
    QCOMPARE(settings->getDeviceSMARTPollingTime(QStringLiteral("unknown")), 5u);

    QVERIFY(settings->setRegion(2));
    QVERIFY(settings->setCheckforUpdate(false));
    settings->setValue(QStringLiteral("NotShowQuickStart"), true);
    // The setters may have changed the members as well. Only a new instance that loads again
    // proves that the values were stored.
    RuriRerSettings::destroyInstance();
    settings = RuriRerSettings::getInstance();
    settings->loadSettings();
    QCOMPARE(settings->region, 2);
    QCOMPARE(settings->checkforUpdate, 0);
    QVERIFY(settings->notShowQuickStart);
}

void TestSettings::valuesOfAnEarlierRun_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("checkforUpdate");
    QTest::addColumn<bool>("notShowQuickStart");

    // The settings file keeps text only: a bool written by an earlier run comes back as "true".
    QTest::newRow("update check switched on")
        << QByteArray("[Settings]\nEnableCheckforUpdate=true\n") << 0 << 1 << false;
    QTest::newRow("update check switched off")
        << QByteArray("[Settings]\nEnableCheckforUpdate=false\n") << 0 << 0 << false;
    QTest::newRow("quick start declined") << QByteArray("NotShowQuickStart=true\n") << 0 << -1 << true;
    QTest::newRow("quick start as a number") << QByteArray("NotShowQuickStart=1\n") << 0 << -1 << true;
    QTest::newRow("region") << QByteArray("[Settings]\nRegion=2\n") << 2 << -1 << false;
    // A key that is present but not understood loads as 0 for the update check, not as the -1 of a
    // missing key.
    QTest::newRow("not a number") << QByteArray("[Settings]\nRegion=x\nEnableCheckforUpdate=x\n") << 0 << 0
                                  << false;
}

void TestSettings::valuesOfAnEarlierRun()
{
    QFETCH(QByteArray, file);
    QFile conf(Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application()));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write(file);
    // Closing flushes the text to disk, and it has to happen before the instance is made and reads
    // the file.
    conf.close();

    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    settings->loadSettings();
    QTEST(settings->region, "region");
    QTEST(settings->checkforUpdate, "checkforUpdate");
    QTEST(settings->notShowQuickStart, "notShowQuickStart");
}

void TestSettings::pollingTimePersistsUnderTheDeviceKey()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    QVERIFY(settings->setDeviceSMARTPollingTime(QStringLiteral("Z"), 10));
    // The device key is the name's bytes in hexadecimal: "Z" is 0x5a, which gives "5a", and "Y"
    // gives "59" further down.
    QCOMPARE(Settings().value(QStringLiteral("Devices/5a/SmartPollingTime")).toUInt(), 10u);
    // A device holding only RAID group numbers loads as the default.
    int number = 0;
    QVERIFY(settings->setRAIDGroupIndex(QStringLiteral("Y"), QStringLiteral("S1"), 3, &number));

    RuriRerSettings::destroyInstance();
    settings = RuriRerSettings::getInstance();
    // The getter answers from loaded values, not from the store, so until loadSettings() runs it
    // gives the default 5 although 10 is stored.
    QCOMPARE(settings->getDeviceSMARTPollingTime(QStringLiteral("Z")), 5u); // not loaded yet
    settings->loadSettings();
    QCOMPARE(settings->getDeviceSMARTPollingTime(QStringLiteral("Z")), 10u);
    // The map is indexed by the device key, not by the device name.
    QCOMPARE(settings->smartPollingTimes.value(QStringLiteral("59")), 5u);
}

void TestSettings::firmwareUpdateTime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("invalid") << QDateTime() << false;
    // This is a valid QDateTime, yet it is refused because its seconds are 0, the value that also
    // stands for "no time" when loading.
    QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << false;
    QTest::newRow("real time") << QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC) << true;
}

void TestSettings::firmwareUpdateTime()
{
    QFETCH(QDateTime, time);
    QFETCH(bool, accepted);
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // The result, the member and the store must agree: a refused time leaves no trace in either
    // place.
    QCOMPARE(settings->setFWUpdateTime(time), accepted);
    QCOMPARE(settings->fwUpdateTime.isValid(), accepted);
    QCOMPARE(Settings().contains(QStringLiteral("FWUpdateTime")), accepted);
    if (accepted) {
        RuriRerSettings::destroyInstance();
        settings = RuriRerSettings::getInstance();
        settings->loadSettings();
        // Compares seconds since the epoch, so a loaded time expressed in another time zone still
        // counts as the same moment.
        QCOMPARE(settings->fwUpdateTime.toSecsSinceEpoch(), time.toSecsSinceEpoch());
    }
}

void TestSettings::settingInAFileThatTakesNoWritesIsTold_data()
{
    QTest::addColumn<QString>("setting");
    for (const char *setting : { "region", "update check", "S.M.A.R.T. polling time", "firmware update time",
                                 "language", "reminder not shown again" })
        QTest::newRow(setting) << QString::fromLatin1(setting);
}

void TestSettings::settingInAFileThatTakesNoWritesIsTold()
{
    // Every setting is something a next start reads: it is written at once, so that a file that takes no
    // writes is told while the user can still hear of it, not found out at the end of the run.
    QFETCH(QString, setting);
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // The step makes sure that the second call brings a new value, so a setter that skips
    // unchanged values still has to write. Steps 0 and 1 give region 1 then 2, polling time 10
    // then 11, and language "fr" then "de". The row not named in a test here, the reminder, falls
    // through to the last line.
    const auto change = [settings, setting](int step) {
        if (setting == QLatin1String("region"))
            return settings->setRegion(1 + step % 2);
        if (setting == QLatin1String("update check"))
            return settings->setCheckforUpdate(step % 2 == 0);
        if (setting == QLatin1String("S.M.A.R.T. polling time"))
            return settings->setDeviceSMARTPollingTime(QStringLiteral("Z"), 10u + uint(step));
        if (setting == QLatin1String("firmware update time"))
            return settings->setFWUpdateTime(QDateTime::fromSecsSinceEpoch(1767225600 + step, Qt::UTC));
        if (setting == QLatin1String("language"))
            return settings->setValue(QStringLiteral("LanguageId"),
                                      step % 2 ? QStringLiteral("de") : QStringLiteral("fr"));
        return settings->setValue(QStringLiteral("NotShowQuickStart"), step % 2 == 0);
    };
    QSignalSpy notWritten(settings, &RuriRerSettings::fileNotWritten);
    // The first change must succeed without a signal. It also puts the settings file in place,
    // which the removal below relies on.
    QVERIFY(change(0));
    QCOMPARE(notWritten.count(), 0);

    // Something that is no file stands in its place (a root-proof stand-in for a read-only file).
    const QString path = settings->settingsStore.filePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    // Takes the folder away even when a check fails, so that the next row can have a settings file
    // at this path again.
    const auto putBack = qScopeGuard([path] { QDir(path).removeRecursively(); });
    QVERIFY(!change(1)); // the store did not take it
    QCOMPARE(notWritten.count(), 1);
    // The signal carries the path of the file, so whoever listens can name it to the user.
    QCOMPARE(notWritten.first().first().toString(), path);
}

// The zero is written straight to the store because setFWUpdateTime() would refuse it. Loading
// must treat it as no time at all rather than as the epoch.
void TestSettings::storedFirmwareUpdateTimeOfZeroStaysInvalid()
{
    Settings().setValue(QStringLiteral("FWUpdateTime"), 0);
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    settings->loadSettings();
    QVERIFY(!settings->fwUpdateTime.isValid());
}

// The expected values h and p are the same defaults that the test passes in. A row that expects
// them back therefore says that the stored entries left host and path alone. A stored path counts
// only together with a stored host, while the SSL choice counts by itself.
void TestSettings::endpointOverrides_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ssl");

    const QString h = QStringLiteral("update.example"), p = QStringLiteral("/HalvDesk.xml");
    QTest::newRow("nothing stored") << QVariantMap() << h << p << true;
    QTest::newRow("path without host is ignored")
        << QVariantMap { { QStringLiteral("FWInfoPath"), QStringLiteral("/x.xml") } } << h << p << true;
    QTest::newRow("ssl alone") << QVariantMap { { QStringLiteral("FWInfoSSL"), false } } << h << p << false;
    QTest::newRow("host and path")
        << QVariantMap { { QStringLiteral("FWInfoHost"), QStringLiteral("mirror") },
                         { QStringLiteral("FWInfoPath"), QStringLiteral("/x.xml") } }
        << QStringLiteral("mirror") << QStringLiteral("/x.xml") << true;
}

void TestSettings::endpointOverrides()
{
    QFETCH(QVariantMap, stored);
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        settings->setValue(it.key(), it.value());
        // replace() changes the string in place, so it works on a copy of the key. FWInfoHost, for
        // example, is stored a second time as SoftwareInfoHost, and one table thus serves both
        // getters.
        QString softwareKey = it.key();
        settings->setValue(softwareKey.replace(QStringLiteral("FWInfo"), QStringLiteral("SoftwareInfo")),
                           it.value());
    }
    for (const bool software : { false, true }) {
        // The getters take these by reference, both as input and output: whatever has no valid
        // override must keep the value set here. They are set anew for each getter so that the
        // first cannot influence the second.
        QString host = QStringLiteral("update.example"), path = QStringLiteral("/HalvDesk.xml");
        bool ssl = true;
        if (software)
            settings->getSoftwareInfoHost(host, path, ssl);
        else
            settings->getFWInfoHost(host, path, ssl);
        QTEST(host, "host");
        QTEST(path, "path");
        QTEST(ssl, "ssl");
    }
}

void TestSettings::enclosureAdminPassword()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    QCOMPARE(settings->enclosureAdminPassword(), RuriRerSettingsBase::defaultEnclosureAdminPassword());
    // One factory password: the one the controller-enclosure library signs in with.
    QCOMPARE(RuriRerSettingsBase::defaultEnclosureAdminPassword(), zelkCTManager::getDefaultPassword());
    // No loadSettings() follows, so the password must be looked up when it is asked for.
    settings->setValue(QStringLiteral("CTAdminPassword"), QStringLiteral("site secret"));
    QCOMPARE(settings->enclosureAdminPassword(), QStringLiteral("site secret"));
    // An emptied setting falls back to the factory password instead of signing in with none.
    settings->setValue(QStringLiteral("CTAdminPassword"), QString());
    QCOMPARE(settings->enclosureAdminPassword(), RuriRerSettingsBase::defaultEnclosureAdminPassword());
    // The emptied entry still exists as a key, so removing it succeeds.
    QVERIFY(settings->remove(QStringLiteral("CTAdminPassword")));
}

void TestSettings::removeAndLanguage()
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    QCOMPARE(settings->getLanguage(), QString());
    // The number is stored as text, and getLanguage() hands it back as the string "1031".
    settings->setValue(QStringLiteral("LanguageId"), 1031, Settings::ValueText);
    QCOMPARE(settings->getLanguage(), QStringLiteral("1031"));
    // An empty key is turned down here, and the language entry survives it, as the next removal
    // still finds something to remove.
    QVERIFY(!settings->remove(QString()));
    QVERIFY(settings->remove(QStringLiteral("LanguageId")));
    QCOMPARE(settings->getLanguage(), QString());
}

HALVDESK_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
