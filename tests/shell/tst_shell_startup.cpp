// Start-up of the main window: the first scan, phase 2 with and without
// enclosures, display names, and Exit while the first scan still runs.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CapturedMessages.h"
#include "DialogAnswerer.h"
#include "DialogPresenter.h"
#include "FakeClock.h"
#include "LanguageSupport.h"
#include "Logger.h"
#include "MainPage.h"
#include "OneTextTranslator.h"
#include "RuriRerDialog.h"
#include "RuriRerSettings.h"
#include "RuriRerUtilsServices.h"
#include "SettingsDialog.h"
#include "ShellExit.h"
#include "ShellFixture.h"
#include "ShownText.h"
#include "SingleInstance.h"
#include "Splash.h"
#include "StartupSplash.h"
#include "WindowWorkers.h"
#include "device/FakeDeviceManager.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>

#include <QScopeGuard>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <sqlite3.h>
#include <unistd.h>

#include <memory>

using namespace halvdesk::test;

class TestShellStartup : public QObject
{
    Q_OBJECT

    ShellFixture m_shell;
    QList<FakeEnclosurePtr> &m_enclosures = m_shell.enclosures;

    FakeEnclosurePtr addEnclosure(const QString &id, const QString &name)
    {
        auto enclosure = m_shell.addEnclosure(id, RURIRER_CONTROLLERTYPE_BRIDGE, 0x0013);
        enclosure->options.setCustomName(name);
        return enclosure;
    }

    RuriRerDialog *makeWindow() { return m_shell.makeWindow(); }

    /// Runs what @p window has queued until nothing waits for its turn: a check that no further box came
    /// holds then however slowly the machine turns, where a span of real time holds only on an idle one.
    static bool settled(RuriRerDialog *window)
    {
        return QTest::qWaitFor(
            [window] {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                return window->turnsWaiting() == 0;
            },
            20000);
    }

    /// Another program's connection to @p window's event log, holding its write lock; null when it cannot.
    static sqlite3 *holdEventLog(RuriRerDialog *window)
    {
        sqlite3 *other = nullptr;
        if (sqlite3_open_v2(window->eventDBPath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE,
                            nullptr)
                != SQLITE_OK
            || sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(other);
            return nullptr;
        }
        return other;
    }

    /// Answers every box from now on, noting in @p told the text of each titled @p title.
    void noteBoxesTitled(const QString &title, QStringList &told)
    {
        m_shell.answerer->enqueue([this, title, &told](QDialog *box) {
            noteBoxesTitled(title, told);
            if (box->windowTitle() == title) {
                QString said;
                for (const QLabel *label : box->findChildren<QLabel *>())
                    said += shownText(label) + QLatin1Char('\n');
                told << said;
            }
            return 0;
        });
    }

    /// Starts the window with one enclosure, noting the text of every box titled "Settings Not Saved" in
    /// told.
    RuriRerDialog *startNotingSettingsBoxes(QStringList &told)
    {
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        noteBoxesTitled(RuriRerDialog::settingsNotWrittenTitle(), told);
        window->slotInitContinue();
        return window;
    }

    /// Puts a folder where the settings file is (a root-proof stand-in for a read-only file) and returns the
    /// file's path, or nothing if the folder could not be made; the caller removes the folder.
    static QString settingsFileTakingNoWrites()
    {
        const QString path = RuriRerSettings::getInstance()->settingsStore.filePath();
        QFile::remove(path);
        return QDir().mkpath(path) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    }

    void init() { m_shell.setUp(); }
    void cleanup() { m_shell.tearDown(); }

    void hiddenStartOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("-h") << "-h" << true;
        QTest::newRow("-H") << "-H" << true;
        QTest::newRow("/HIDE") << "/HIDE" << true;
        QTest::newRow("/Hide") << "/Hide" << true;
        QTest::newRow("--hide") << "--hide" << false;
        QTest::newRow("-hide") << "-hide" << false;
        QTest::newRow("hide") << "hide" << false;
    }

    void hiddenStartOptions()
    {
        QFETCH(QString, option);
        QFETCH(bool, hidden);
        QCOMPARE(SingleInstance::startHidden({ option }), hidden);
    }

    // The splash speaks the language the user chose, though the window that installs it comes later.
    void splashSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << 1031 << "de_de";
        QTest::newRow("French") << 1036 << "fr_fr";
        QTest::newRow("Russian") << 1049 << "ru_ru";
        QTest::newRow("Polish") << 1045 << "pl_pl";
    }

    void splashSpeaksTheChosenLanguage()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        const QString file
            = LanguageSupport::defaultTranslationFolder() + QStringLiteral("/RURIRer_%1.qm").arg(code);
        QTranslator expected;
        if (!expected.load(file))
            QSKIP("the translation is not installed in this build");
        const QString slogan = expected.translate("Splash", "Protect your data, expand your storage");
        QVERIFY(!slogan.isEmpty());
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        const QVariant before = settings->value(QStringLiteral("LanguageId"));
        QVERIFY(settings->setValue(QStringLiteral("LanguageId"), id, Qcommon::Settings::ValueText));
        QStringList shown;
        {
            StartupSplash startup(true);
            QVERIFY(startup.splash());
            for (const QLabel *label : startup.splash()->findChildren<QLabel *>())
                shown << label->text();
            startup.releaseLanguage();
            startup.splash()->close();
        }
        if (before.isValid())
            settings->setValue(QStringLiteral("LanguageId"), before, Qcommon::Settings::ValueText);
        else
            settings->remove(QStringLiteral("LanguageId"));
        QVERIFY2(shown.contains(slogan), qPrintable(shown.join(QLatin1Char('|'))));
    }

    void applicationFontFollowsTheScreen_data()
    {
        QTest::addColumn<double>("physical");
        QTest::addColumn<double>("logical");
        QTest::addColumn<int>("size");
        QTest::newRow("equal") << 96.0 << 96.0 << 9;
        QTest::newRow("double") << 144.0 << 72.0 << 18;
        QTest::newRow("no logical resolution") << 96.0 << 0.0 << 9;
        QTest::newRow("no physical resolution") << 0.0 << 96.0 << 9;
        QTest::newRow("absurd") << 20000.0 << 96.0 << 36;
    }

    void applicationFontFollowsTheScreen()
    {
        QFETCH(double, physical);
        QFETCH(double, logical);
        QFETCH(int, size);
        QCOMPARE(RuriRerDialog::applicationFontSize(physical, logical), size);
    }

    void withoutEnclosuresTheNoDevicePageShows()
    {
        RuriRerDialog *window = makeWindow();
        QCOMPARE(window->getApVersion(false), QStringLiteral("1.3.7"));
        QCOMPARE(window->getApVersion(true), QStringLiteral("1.3.7.0913"));
        window->slotInitContinue();
        QVERIFY(window->firstScanDone());
        QVERIFY(!g_ZELKRaidAPI->getInitState());
        QCOMPARE(window->deviceCount(), 0);
        QCOMPARE(window->getCurrentPageType(), int(RuriRerPage::NoDevicePageType));
        QVERIFY(window->mainPageWidget());
        QCOMPARE(window->trayState(), 0);
        QVERIFY(window->isVisible());
        // The window's utilities judge disks by the real S.M.A.R.T. rule.
        QVERIFY(RuriRerUtilsServices::instance()->hasSmartVerdictRule());
    }

    // A second start while the first run's region box is open does not show the window, which is
    // still empty; the window shows once start-up ends.
    void secondStartDuringTheRegionBox()
    {
        RuriRerDialog *window = makeWindow();
        bool shownEarly = true;
        QString box;
        m_shell.answerer->enqueue([&](QDialog *dialog) {
            box = QString::fromLatin1(dialog->metaObject()->className());
            window->slotSingleApp();
            shownEarly = window->isVisible();
            return int(QDialog::Accepted);
        });
        window->slotInitContinue();
        QCOMPARE(box, QStringLiteral("Settings"));
        QVERIFY(!shownEarly);
        QVERIFY(window->firstScanDone());
        QVERIFY(window->isVisible());
    }

    // A damaged event log is kept aside and a new one started. The user is told once, with where the old
    // one was kept, in a box over the window once start-up is over (one shown before lies behind the window
    // as it shows, and holds it), and again for a log found damaged while the program runs.
    void damagedEventLogIsKeptAndTheUserToldOnce()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString path = folder + QStringLiteral("/EventLog.db");
        QVERIFY(QDir().mkpath(folder));
        auto damage = [&path] {
            QFile damaged(path);
            return damaged.open(QIODevice::WriteOnly) && damaged.write(QByteArray(8192, '#')) == 8192;
        };
        QVERIFY(damage());
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QStringList told;
        bool overTheWindow = true;
        std::function<int(QDialog *)> answer = [&](QDialog *box) {
            m_shell.answerer->enqueue(answer);
            if (box->windowTitle() != QLatin1String("Event Log"))
                return 0; // the first run's own dialogs
            QString said;
            for (const QLabel *label : box->findChildren<QLabel *>())
                said += label->text() + QLatin1Char('\n');
            told << said;
            overTheWindow = overTheWindow && box->parentWidget() == window && window->isVisible()
                && window->startupFinished();
            return 0;
        };
        m_shell.answerer->enqueue(answer);
        QVERIFY(window->eventDBOpened());
        QCoreApplication::processEvents();
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));

        window->slotInitContinue();
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
        const auto keptFiles = [&folder] {
            return QDir(folder).entryList({ QStringLiteral("EventLog.damaged-*.db") }, QDir::Files,
                                          QDir::Name);
        };
        QCOMPARE(keptFiles().size(), 1);
        QVERIFY2(told.first().contains(folder + QLatin1Char('/') + keptFiles().first()),
                 qPrintable(told.first()));
        QVERIFY(overTheWindow);

        // Damaged while the program runs (the file and its journal overwritten under the open log): the
        // write that fails on it keeps it aside and starts a new log, which holds the events; told once.
        window->writeLog(1, 0, 0, 0);
        QCOMPARE(window->eventStore().heldEvents(), 0);
        for (const char *part : { "", "-wal" }) {
            QFile file(path + QLatin1String(part));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(8192, '#')) == 8192);
        }
        window->writeLog(1, 0, 0, 0);
        window->writeLog(2, 0, 0, 0);
        QCOMPARE(window->eventStore().heldEvents(), 0);
        QCOMPARE(window->eventStore().count(), 2u);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 10000);
        QCOMPARE(keptFiles().size(), 2);
        QVERIFY2(told.last().contains(folder + QLatin1Char('/') + keptFiles().last())
                     || told.last().contains(folder + QLatin1Char('/') + keptFiles().first()),
                 qPrintable(told.last()));
        QVERIFY(told.last() != told.first());
        window->writeLog(1, 0, 0, 0);
        QTest::qWait(100);
        QCOMPARE(told.size(), 2);
        QVERIFY(overTheWindow);
        for (const QString &kept : keptFiles())
            QFile::remove(folder + QLatin1Char('/') + kept);
    }

    void storageFaultIsToldOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("told");
        QTest::newRow("nothing wrong") << QString() << 0;
        QTest::newRow("event log takes no writes") << "events" << 1;
        QTest::newRow("run time stamp cannot be written") << "stamp" << 1;
        QTest::newRow("log file stops taking lines") << "log" << 1;
    }

    void storageFaultIsToldOnce()
    {
        // Whatever the data folder refuses, the user hears of it once and the window works on.
        QFETCH(QString, fault);
        QFETCH(int, told);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(folder));
        const QString stamp = folder + QStringLiteral("/Cfg.jm");
        const auto removeStamp = qScopeGuard([stamp] {
            QDir(stamp).removeRecursively();
            QFile::remove(stamp);
        });
        if (fault == QLatin1String("stamp"))
            QVERIFY(QDir().mkpath(stamp)); // a folder in its place: no file can be written there
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QVERIFY(window->eventDBOpened());
        if (fault == QLatin1String("events"))
            QCOMPARE(sqlite3_exec(window->eventStore().connection(), "PRAGMA query_only = 1", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
        window->slotInitContinue();
        window->writeLog(1, 0, 0, 0); // "connected", twice
        window->writeLog(1, 0, 0, 0);
        window->recordRunTimeStamp();
        window->recordRunTimeStamp();
        if (fault == QLatin1String("log")) {
            emit Qcommon::Logger::getInstance()->fileWriteFailed();
            emit Qcommon::Logger::getInstance()->fileWriteFailed();
        }
        QCOMPARE(window->deviceCount(), 1);
        if (fault != QLatin1String("events"))
            QVERIFY(window->eventStore().count() >= 2);
        QTRY_COMPARE_WITH_TIMEOUT(window->storageFaultReported(), told > 0, 20000);
        QVERIFY(settled(window));
        const QStringList boxes = m_shell.answerer->presented().filter(QStringLiteral("Data Not Saved"));
        QCOMPARE(boxes.size(), told);
    }

    void settingsFileThatTakesNoWritesIsToldOnce()
    {
        // What a next start reads (a change under way) is kept in the settings file: one that takes no writes
        // is told once, in words, naming the file, however often something is kept.
        const auto closeWindow = qScopeGuard([this] { m_shell.window.reset(); });
        QStringList told;
        RuriRerDialog *window = startNotingSettingsBoxes(told);
        const auto forgetAnswer = qScopeGuard([this] { m_shell.answerer->clearAnswers(); });
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        settings->storeNow(QStringLiteral("KeptForTheNextStart"), QVariantList { 1 });
        QVERIFY(settled(window));
        QVERIFY(told.isEmpty());

        const QString path = settingsFileTakingNoWrites();
        QVERIFY(!path.isEmpty());
        const auto putBack = qScopeGuard([path] { QDir(path).removeRecursively(); });
        settings->storeNow(QStringLiteral("KeptForTheNextStart"), QVariantList { 2 });
        settings->storeNow(QStringLiteral("KeptForTheNextStart"), QVariantList { 3 });
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("next start")), qPrintable(told.first()));
        settings->storeNow(QStringLiteral("KeptForTheNextStart"), QVariantList { 4 });
        QVERIFY(settled(window));
        QCOMPARE(told.size(), 1);
    }

    void regionChoiceIsToldWhenTheFileTakesNoWrites()
    {
        // The region chosen in the settings is what the next start reads: a file that takes no writes is
        // told, as it is of any such setting, not lost without a word.
        const auto closeWindow = qScopeGuard([this] { m_shell.window.reset(); });
        QStringList told;
        RuriRerDialog *window = startNotingSettingsBoxes(told);
        const auto forgetAnswer = qScopeGuard([this] { m_shell.answerer->clearAnswers(); });
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        const QString path = settingsFileTakingNoWrites();
        QVERIFY(!path.isEmpty());
        const auto putBack = qScopeGuard([path] { QDir(path).removeRecursively(); });
        Settings dialog(true, window);
        const int chosen
            = settings->region == RURIRER_REGION_CHINA ? RURIRER_REGION_GLOBAL : RURIRER_REGION_CHINA;
        dialog.regionList()->setCurrentIndex(dialog.regionList()->findData(chosen));
        dialog.applyClicked();
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path)), qPrintable(told.first()));
    }

    void unusableSettingsFileIsToldOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("not text") << QStringLiteral("binary");
        QTest::newRow("too large") << QStringLiteral("large");
        QTest::newRow("not parsed") << QStringLiteral("garbled");
    }

    void unusableSettingsFileIsToldOnce()
    {
        // A settings file the program cannot use is kept aside and the settings start from their defaults:
        // the window says so once it is on screen, naming the file and the copy kept, and only once.
        QFETCH(QString, kind);
        const QString path
            = Qcommon::Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
        const QString kept = path + QStringLiteral(".unreadable");
        const auto clean = [path, kept] {
            QDir(path).removeRecursively();
            QFile::remove(path);
            QDir(kept).removeRecursively();
            QFile::remove(kept);
        };
        clean();
        const auto closeWindow = qScopeGuard([this, clean] {
            m_shell.window.reset();
            clean();
            RuriRerSettings::destroyInstance();
        });
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray content = kind == QLatin1String("binary") ? QByteArray("\x01\x02\x03\xff", 4)
                : kind == QLatin1String("large")
                ? QByteArray("[Settings]\n") + QByteArray(5 * 1024 * 1024, ';')
                : QByteArray("[Settings\nRegion=2\n[[[\n");
            QCOMPARE(file.write(content), qint64(content.size()));
        }
        RuriRerSettings::destroyInstance(); // made anew, as at a start
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QStringList told; // the texts of the boxes titled "Settings"
        noteBoxesTitled(RuriRerDialog::settingsKeptAsideTitle(), told);
        const auto forgetAnswer = qScopeGuard([this] { m_shell.answerer->clearAnswers(); });
        window->slotInitContinue();
        QTRY_COMPARE_WITH_TIMEOUT(told.filter(QDir::toNativeSeparators(kept)).size(), 1, 20000);
        const QString box = told.filter(QDir::toNativeSeparators(kept)).first();
        QVERIFY2(box.contains(QDir::toNativeSeparators(path) + QLatin1Char('\n')), qPrintable(box));
        window->tellSettingsKeptAside();
        QVERIFY(settled(window));
        QCOMPARE(told.filter(QDir::toNativeSeparators(kept)).size(), 1);
    }

    void heldEventsGoInAsSoonAsTheLogTakesWrites()
    {
        // The disk is full (the log takes no writes): the events are held, and go in as soon as there is room
        // again, without waiting for a later event, which a kill or a power cut might never let come.
        FakeClock clock;
        const auto closeWindow = qScopeGuard([this] { m_shell.window.reset(); });
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QVERIFY(window->eventDBOpened());
        window->slotInitContinue();
        const unsigned int before = window->eventStore().count();
        sqlite3 *connection = window->eventStore().connection();
        QCOMPARE(sqlite3_exec(connection, "PRAGMA query_only = 1", nullptr, nullptr, nullptr), SQLITE_OK);
        window->writeLog(1, 0, 0, 0);
        window->writeLog(2, 0, 0, 0);
        QCOMPARE(window->eventStore().heldEvents(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window->storageFaultReported(), 20000);
        // Still no room: the retry comes by itself, again and again, and the events are held on.
        QSignalSpy retries(window->heldEventsTimer(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(retries.size() >= 2, 20000);
        QVERIFY(window->heldEventsTimer()->isActive());
        QCOMPARE(window->eventStore().heldEvents(), 2);
        QCOMPARE(window->eventStore().count(), before);

        // Room again: the next retry writes them, with nothing else asked of the window, and stops.
        QCOMPARE(sqlite3_exec(connection, "PRAGMA query_only = 0", nullptr, nullptr, nullptr), SQLITE_OK);
        QTRY_COMPARE_WITH_TIMEOUT(window->eventStore().heldEvents(), 0, 20000);
        QCOMPARE(window->eventStore().count(), before + 2);
        QTRY_VERIFY_WITH_TIMEOUT(!window->heldEventsTimer()->isActive(), 20000);
    }

    void eventLogHeldByAnotherProgram()
    {
        // Another program holds the log's write lock (a careless script, a repair tool): the window goes on
        // as quick as ever, says once why events wait, and writes them in order once the lock goes.
        FakeClock clock;
        // The window's workers wait on the clock: the window goes before it, whatever ends the test.
        const auto closeWindow = qScopeGuard([this] { m_shell.window.reset(); });
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QVERIFY(window->eventDBOpened());
        QStringList told; // the texts of the boxes titled "Event Log"
        noteBoxesTitled(QStringLiteral("Event Log"), told);
        const auto forgetAnswer = qScopeGuard([this] { m_shell.answerer->clearAnswers(); });
        window->slotInitContinue();
        const unsigned int before = window->eventStore().count();
        const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> other(holdEventLog(window), sqlite3_close);
        QVERIFY(other);

        qint64 windowSlept = 0; // the window's thread's own waits (the workers' go on meanwhile)
        clock.watchThread(QThread::currentThread(), [&windowSlept](qint64 ms) { windowSlept += ms; });
        const auto unwatch = qScopeGuard([&clock] { clock.watchThread(QThread::currentThread(), nullptr); });
        window->writeLog(1, 0, 0, 0);
        window->writeLog(2, 0, 0, 0);
        QCOMPARE(windowSlept, qint64(0));
        QVERIFY(window->heldEventsTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);
        window->writeLog(1, 0, 0, 0);
        QVERIFY(settled(window));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("Another program is using the event log")),
                 qPrintable(told.first()));
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(window->eventDBPath())),
                 qPrintable(told.first()));
        QVERIFY(m_shell.answerer->presented().filter(QStringLiteral("Data Not Saved")).isEmpty());
        QVERIFY(!window->storageFaultReported());
        QCOMPARE(window->eventStore().count(), before);

        QCOMPARE(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QTRY_VERIFY_WITH_TIMEOUT(!window->heldEventsTimer()->isActive(), 20000);
        QCOMPARE(window->eventStore().count(), before + 3);
        QVector<_EVENTLOG_DATA> rows;
        window->eventStore().getLogEvent(1, 3, false, QString(), EVENTLOG_ALL, rows);
        QCOMPARE(rows.size(), 3); // newest first
        QCOMPARE(rows.at(0).MsgID, 1);
        QCOMPARE(rows.at(1).MsgID, 2);
        QCOMPARE(rows.at(2).MsgID, 1);

        // Held again later: told again, once.
        QCOMPARE(sqlite3_exec(other.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        window->writeLog(1, 0, 0, 0);
        window->writeLog(1, 0, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 20000);
        QCOMPARE(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QTRY_VERIFY_WITH_TIMEOUT(!window->heldEventsTimer()->isActive(), 20000);
        QCOMPARE(window->eventStore().count(), before + 5);
        QCOMPARE(told.size(), 2);
        QVERIFY(!window->storageFaultReported());
    }

    void heldLogIsToldWhenTheMinimisedWindowComesBack()
    {
        // The log is held while the window lies minimised in the task bar: nobody would see the box, so it
        // waits, and comes once the window is brought back. The debug log has one line when the spell
        // begins and one when it ends, however often the window tries meanwhile.
        FakeClock clock;
        const auto closeWindow = qScopeGuard([this] { m_shell.window.reset(); });
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QStringList told;
        std::function<int(QDialog *)> answer = [&](QDialog *box) {
            m_shell.answerer->enqueue(answer);
            if (box->windowTitle() == QLatin1String("Event Log"))
                told << box->windowTitle();
            return 0;
        };
        m_shell.answerer->enqueue(answer);
        const auto forgetAnswer = qScopeGuard([this] { m_shell.answerer->clearAnswers(); });
        window->slotInitContinue();
        QVERIFY(window->isVisible());
        window->setWindowState(Qt::WindowMinimized);
        QVERIFY(window->isMinimized());

        CapturedMessages messages;
        const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> other(holdEventLog(window), sqlite3_close);
        QVERIFY(other);
        window->writeLog(1, 0, 0, 0);
        window->writeLog(2, 0, 0, 0);
        QVERIFY(window->heldEventsTimer()->isActive());
        // Several retries find the log still held.
        for (int retry = 0; retry < 5; ++retry)
            QMetaObject::invokeMethod(window->heldEventsTimer(), "timeout", Qt::DirectConnection);
        QVERIFY(settled(window));
        QCOMPARE(told.size(), 0);

        window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 20000);

        QCOMPARE(sqlite3_exec(other.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        QTRY_VERIFY_WITH_TIMEOUT(!window->heldEventsTimer()->isActive(), 20000);
        Qcommon::Logger::getInstance()->flush();
        const QStringList begun
            = messages.lines().filter(QStringLiteral("another program holds the event log"));
        const QStringList ended = messages.lines().filter(QStringLiteral("the event log takes writes again"));
        QCOMPARE(begun.size(), 1);
        QVERIFY2(begun.first().contains(QStringLiteral(": 1 event")), qPrintable(begun.first()));
        QCOMPARE(ended.size(), 1);
        QVERIFY2(ended.first().contains(QStringLiteral(": 2 held event")), qPrintable(ended.first()));
    }

    void lostEventsAreToldInTheLanguageInForce_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Russian") << "ru_RU";
    }

    void lostEventsAreToldInTheLanguageInForce()
    {
        // The count and the time of the lost-events box read as the rest of the window in its language.
        QFETCH(QString, locale);
        OneTextTranslator translator("en_US", locale);
        QCoreApplication::installTranslator(&translator);
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const QDateTime since(QDate(2026, 12, 16), QTime(7, 45, 58), Qt::UTC);
        const QLocale expected(locale.isEmpty() ? QStringLiteral("en_US") : locale);
        const QString text = RuriRerDialog::eventsLostText(1234, since);
        QVERIFY2(text.contains(expected.toString(1234)), qPrintable(text));
        QVERIFY2(text.contains(expected.toString(since.toLocalTime(), QLocale::ShortFormat)),
                 qPrintable(text));
    }

    void noBoxOpensOnceTheExitHasBegun()
    {
        // A storage fault told just before the exit: its queued box would wait for a click
        // while the exit processes events, and the program would never end.
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        window->slotInitContinue();
        window->reportStorageFault(QStringLiteral("EventLog.db"));
        window->stopWorkers();
        QVERIFY(settled(window));
        QVERIFY(window->storageFaultReported());
        QCOMPARE(m_shell.answerer->presented().filter(QStringLiteral("Data Not Saved")).size(), 0);
        QVERIFY(Qcommon::DialogPresenter::exitBegun());

        // A window made anew (as the next test's) shows its boxes again.
        m_shell.window.reset();
        makeWindow();
        QVERIFY(!Qcommon::DialogPresenter::exitBegun());
    }

    void eventsOfARunWithoutRoomAreRecordedOnceThereIsRoom()
    {
        // The event log cannot be made at start (a folder in its place, as a full disk does it).
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString log = folder + QStringLiteral("/EventLog.db");
        for (const QString &file : { log, log + QStringLiteral("-wal"), log + QStringLiteral("-shm") })
            QFile::remove(file);
        QVERIFY(QDir().mkpath(log));
        const auto removeLog = qScopeGuard([log] { QDir(log).removeRecursively(); });
        addEnclosure("A1", "KV-73");
        RuriRerDialog *window = makeWindow();
        QVERIFY(!window->eventDBOpened());
        window->slotInitContinue();
        window->writeLog(1, 0, 0, 0);
        QVERIFY(window->storageFaultReported());

        QVERIFY(QDir(log).removeRecursively());
        window->writeLog(1, 0, 0, 0);
        QVERIFY(window->eventDBOpened());
        QCOMPARE(window->eventStore().count(), 2u);
    }

    void logIsEmptiedOnlyOnceArchived()
    {
        // A zip that fails (a full disk) must not cost the log it was to keep.
        FakeClock clock;
        makeWindow();
        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        QVERIFY(logger->isFileOpen());
        const QByteArray marker = "kept through a failed archive";
        logger->printLog(Qcommon::Logger::Error, "%s", marker.constData());
        logger->flush();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString zip = folder + QStringLiteral("/RuriRer_debug_logs_")
            + clock.currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".zip");
        const auto removeZip = qScopeGuard([zip] { QDir(zip).removeRecursively(); });
        QVERIFY(QDir().mkpath(zip + QStringLiteral("/taken"))); // the archive's name is a folder's
        ArchiveDebugLogThread archiver(folder, 1);
        QVERIFY(!archiver.checkOnce());
        QFile log(folder + QStringLiteral("/RuriRerLog.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains(marker));
    }

    void savingTheLogFollowsTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("saved");
        QTest::newRow("not set: saved") << QVariant() << true;
        QTest::newRow("switched off") << QVariant(false) << false;
        QTest::newRow("switched on") << QVariant(true) << true;
        QTest::newRow("off, as an earlier run wrote it") << QVariant(QStringLiteral("false")) << false;
    }

    void savingTheLogFollowsTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, saved);
        RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
        const QString key = QStringLiteral("SaveLog");
        if (stored.isValid())
            QVERIFY(settings->setValue(key, stored));
        else
            settings->remove(key);
        makeWindow();
        settings->remove(key);

        Qcommon::Logger *logger = Qcommon::Logger::getInstance();
        QCOMPARE(logger->saveToFile(), saved);
        const QByteArray marker = "log-saving check: " + QByteArray(QTest::currentDataTag());
        logger->printLog(Qcommon::Logger::Info, "%s", marker.constData());
        logger->flush();
        QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                   + QStringLiteral("/RuriRerLog.log"));
        const bool inFile = file.open(QIODevice::ReadOnly) && file.readAll().contains(marker);
        QCOMPARE(inFile, saved);
    }

    void languageMenusSwitchTheLanguage()
    {
        RuriRerDialog *window = makeWindow();
        LanguageSupport &language = window->languageSupport();
        const QString german = language.lanNames.value(QStringLiteral("de_de"));
        if (!language.installedLanCodes.contains(german))
            QSKIP("the German translation is not installed in this build");
        QSignalSpy retranslated(window, &RuriRerPage::updateLanguageSignal);
        QAction pick(german, nullptr);
        pick.setData(german);
        window->slotLanguageChanged(&pick);
        QCOMPARE(language.getCurrentLanName(), QStringLiteral("de_de"));
        QCOMPARE(retranslated.size(), 1);
        QAction unknown(QStringLiteral("Klingon"), nullptr);
        unknown.setData(QStringLiteral("Klingon"));
        window->slotLanguageChanged(&unknown);
        QCOMPARE(language.getCurrentLanName(), QStringLiteral("de_de"));
        QAction english(language.lanNames.value(QStringLiteral("en_us")), nullptr);
        english.setData(language.lanNames.value(QStringLiteral("en_us")));
        window->slotLanguageChanged(&english);
    }

    void fourEnclosuresAreQuietedAndNumbered()
    {
        auto a = addEnclosure("A1", "KV-73");
        auto b = addEnclosure("B2", "KV-73");
        auto c = addEnclosure("C3", "KV-71");
        auto d = addEnclosure("D4", "KV-73");
        b->buzzerSounding = true;
        c->clockReadable = true;
        RuriRerDialog *window = makeWindow();
        window->slotInitContinue();
        QVERIFY(g_ZELKRaidAPI->getInitState());
        QCOMPARE(window->deviceCount(), 4);
        QCOMPARE(window->getCurrentPageType(), int(RuriRerPage::MainPageType));

        for (const FakeEnclosurePtr &enclosure : m_enclosures) {
            QCOMPARE(enclosure->callCount(QStringLiteral("setVendorLEDSettings(0)")), 1);
            QCOMPARE(enclosure->callCount(QStringLiteral("getEnclosureInternalTime")), 1);
            QCOMPARE(enclosure->callCount(QStringLiteral("setEnclosureInternalTime")), 1);
        }
        QCOMPARE(a->callCount(QStringLiteral("setVendorSetBuzzer")), 0);
        QCOMPARE(b->callCount(QStringLiteral("setVendorSetBuzzer(0)")), 1);
        // The time zone read from the enclosure is kept; an unreadable one stays -1.
        QCOMPARE(c->maintenance.clocks().value(0).zone, 8);
        QCOMPARE(a->maintenance.clocks().value(0).zone, -1);
        QCOMPARE(a->maintenance.clocks().value(0).year, QDate::currentDate().year());

        QCOMPARE(window->getDeviceName("A1"), QStringLiteral("KV-73 #1"));
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("KV-73 #2"));
        QCOMPARE(window->getDeviceName("C3"), QStringLiteral("KV-71 #1"));
        QCOMPARE(window->getDeviceName("D4"), QStringLiteral("KV-73 #3"));
        QCOMPARE(window->getDeviceName("unknown"), QStringLiteral(" #0"));
    }

    void renamedEnclosureTakesTheSmallestFreeNumber()
    {
        addEnclosure("A1", "KV-73");
        auto b = addEnclosure("B2", "KV-73");
        addEnclosure("C3", "Office");
        RuriRerDialog *window = makeWindow();
        window->slotInitContinue();
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("KV-73 #2"));
        b->options.setCustomName(QStringLiteral("Office"));
        g_ZELKRaidAPI->initializeAllControllerInfo();
        window->updateDeviceName("B2");
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("Office #2"));
    }

    // Renamed by another client to one name, two enclosures are numbered again under it, each its own.
    void enclosuresRenamedElsewhereToOneNameAreNumberedApart()
    {
        auto a = addEnclosure("A1", "KV-518CT");
        auto b = addEnclosure("B2", "KV-516CT");
        RuriRerDialog *window = makeWindow();
        window->slotInitContinue();
        QCOMPARE(window->getDeviceName("A1"), QStringLiteral("KV-518CT #1"));
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("KV-516CT #1"));
        a->options.setCustomName(QStringLiteral("SAME"));
        b->options.setCustomName(QStringLiteral("SAME"));
        g_ZELKRaidAPI->initializeAllControllerInfo();
        QCOMPARE(window->getDeviceName("A1"), QStringLiteral("SAME #1"));
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("SAME #2"));
        // Each keeps its number while its name stays.
        QCOMPARE(window->getDeviceName("A1"), QStringLiteral("SAME #1"));
        QCOMPARE(window->getDeviceName("B2"), QStringLiteral("SAME #2"));
    }

    void exitDuringTheFirstScanEndsPhaseTwo()
    {
        auto a = addEnclosure("A1", "KV-73");
        QSemaphore entered;
        QSemaphore release;
        std::atomic<bool> held { false };
        // Holds the first scan at its first system-information read only.
        a->duringSystemInfo = [&] {
            if (held.exchange(true))
                return;
            entered.release();
            release.acquire();
        };
        RuriRerDialog *window = makeWindow();
        QVERIFY(entered.tryAcquire(1, 10000));
        QTimer::singleShot(0, window, [&] {
            window->doExit();
            release.release();
        });
        window->slotInitContinue();
        QVERIFY(window->isExiting());
        // Phase 2 stopped at the wait: no main page, no poller.
        QVERIFY(!window->mainPageWidget());
        QVERIFY(!window->stateMonitor().isRunning());
        m_shell.window.reset();
        a->duringSystemInfo = nullptr;
    }

    void enclosuresAreSwitchedOffAtExit()
    {
        auto a = addEnclosure("A1", "KV-73");
        auto b = addEnclosure("B2", "KV-73");
        b->buzzerSounding = true;
        g_ZELKRaidAPI->initializeAllControllerInfo();
        a->clearCalls();
        b->clearCalls();
        ShellExit::switchOffEnclosures(g_ZELKRaidAPI);
        QCOMPARE(a->callCount(QStringLiteral("setVendorLEDSettings(0)")), 1);
        QCOMPARE(b->callCount(QStringLiteral("setVendorLEDSettings(0)")), 1);
        QCOMPARE(a->callCount(QStringLiteral("setVendorSetBuzzer")), 0);
        QCOMPARE(b->callCount(QStringLiteral("setVendorSetBuzzer(0)")), 1);
    }
};

HALVDESK_TEST_MAIN(TestShellStartup)
#include "tst_shell_startup.moc"
