// The clock and dialog seams that every long wait and every modal box go through.
#include "TestMain.h"

#include "Clock.h"
#include "DialogAnswerer.h"
#include "DialogPresenter.h"
#include "FakeClock.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QWaitCondition>

using namespace halvdesk::test;
using Qcommon::Clock;
using Qcommon::DialogPresenter;

namespace {
/// Leaves the real dialogs in place when a test ends, however it ends.
struct HandlersReset
{
    // A failing QVERIFY or QCOMPARE leaves the test function by a plain return, so the clean-up
    // has to sit in a destructor. The handlers capture locals of the test by reference; one left
    // installed would write to dead variables when a later test opens a dialog.
    ~HandlersReset()
    {
        DialogPresenter::setExecHandler({});
        DialogPresenter::setShowHandler({});
        DialogPresenter::setFileHandler({});
        DialogPresenter::setExitBegun(false);
    }
};
} // namespace

// The clock instance and the presenter's handlers are shared by the whole process, so a test that
// replaces one must put it back: FakeClock and DialogAnswerer do so at the end of their block,
// HandlersReset for handlers set by hand.
class TestSeams : public QObject
{
    Q_OBJECT

private slots:
    void systemClockWaitsSleepsAndWakes()
    {
        Clock *clock = Clock::instance();
        QMutex mutex;
        QWaitCondition condition;
        // A wait nobody ends returns false once its time has passed.
        QElapsedTimer real;
        real.start();
        // The mutex must be held on entry to the wait, which gives it up while sleeping and holds
        // it again on return; hence the unlock after each wait.
        mutex.lock();
        QVERIFY(!clock->wait(condition, mutex, 50));
        mutex.unlock();
        // One millisecond less than the 50 asked for, as the elapsed time is read in whole
        // milliseconds.
        QVERIFY(real.elapsed() >= 49);

        // A wake from another thread ends it at once: the waker needs the mutex, which only the
        // wait gives up, so the wake always meets a waiting thread.
        QThread *waker = QThread::create([&] {
            QMutexLocker lock(&mutex);
            condition.wakeAll();
        });
        // Locked before the thread starts. Otherwise wakeAll() could run before anyone waits, the
        // wake would be lost, and the wait would last its full 60 seconds.
        mutex.lock();
        waker->start();
        real.restart();
        // The result is kept and checked further down: a failing check here would return with the
        // mutex locked and the thread neither joined nor deleted.
        const bool woken = clock->wait(condition, mutex, 60000);
        mutex.unlock();
        waker->wait();
        delete waker;
        QVERIFY(woken);
        // Half the time-out tells a wake from an expired wait and still leaves a slow machine
        // plenty of room.
        QVERIFY(real.elapsed() < 30000);

        const qint64 before = clock->monotonicMs();
        clock->sleepMs(20);
        QVERIFY(clock->monotonicMs() - before >= 20);
    }

    // Creating a FakeClock is enough to replace the instance. Leaving the block must bring back
    // the very same object, which is why addresses are compared.
    void systemClockRestoredAfterFake()
    {
        Clock *system = Clock::instance();
        {
            FakeClock clock;
            QVERIFY(Clock::instance() != system);
        }
        QCOMPARE(Clock::instance(), system);
    }

    void presenterHandsDialogsToTheInstalledHandlers()
    {
        HandlersReset reset;
        QList<QDialog *> answered;
        // 42 is neither Accepted (1) nor Rejected (0), so getting it back shows that the handler's
        // own result was passed through.
        DialogPresenter::setExecHandler([&](QDialog *dialog) {
            answered << dialog;
            return 42;
        });
        QDialog dialog;
        QCOMPARE(DialogPresenter::exec(&dialog), 42);
        QCOMPARE(DialogPresenter::exec(nullptr), int(QDialog::Rejected)); // never reaches a handler
        // Two calls were made but one dialog was recorded: the null one was turned away before the
        // handler.
        QCOMPARE(answered, QList<QDialog *> { &dialog });
        // Once the exit has begun no box opens: nobody would answer it.
        DialogPresenter::setExitBegun(true);
        QCOMPARE(DialogPresenter::exec(&dialog), int(QDialog::Rejected));
        // The handler is still installed and would have added a second entry, so the unchanged
        // size shows that it was not asked.
        QCOMPARE(answered.size(), 1);
        DialogPresenter::setExitBegun(false);

        QWidget *told = nullptr;
        bool visibleWhenTold = false;
        DialogPresenter::setShowHandler([&](QWidget *widget) {
            told = widget;
            // Read inside the handler, because the rule is about order: the widget is already
            // visible when the handler is told of it.
            visibleWhenTold = widget->isVisible();
        });
        QWidget panel;
        DialogPresenter::show(nullptr);
        QVERIFY(!told);
        DialogPresenter::show(&panel);
        QCOMPARE(told, &panel);
        QVERIFY(visibleWhenTold);
    }

    // The kind travels as an int, which needs no meta-type registration of the enum. The folder
    // row has an empty filter since getExistingDirectory() takes none, and the handler is then
    // given an empty one.
    void presenterFileDialogs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("filter");
        QTest::newRow("open") << int(DialogPresenter::FileDialogKind::OpenFile) << "Logs (*.log)";
        QTest::newRow("save") << int(DialogPresenter::FileDialogKind::SaveFile) << "Logs (*.log)";
        QTest::newRow("folder") << int(DialogPresenter::FileDialogKind::ExistingDirectory) << "";
    }

    void presenterFileDialogs()
    {
        QFETCH(int, kind);
        QFETCH(QString, filter);
        HandlersReset reset;
        QStringList asked;
        DialogPresenter::setFileHandler([&](DialogPresenter::FileDialogKind k, const QString &caption,
                                            const QString &directory, const QString &f) {
            // Four entries are added per call, so the single comparison at the end checks the
            // forwarded arguments and also that the handler ran exactly once; a second call would
            // make eight.
            asked << QString::number(int(k)) << caption << directory << f;
            return QStringLiteral("/picked");
        });
        const QString caption = QStringLiteral("Export");
        const QString directory = QDir::tempPath();
        QString picked;
        switch (DialogPresenter::FileDialogKind(kind)) {
        case DialogPresenter::FileDialogKind::OpenFile:
            picked = DialogPresenter::getOpenFileName(nullptr, caption, directory, filter);
            break;
        case DialogPresenter::FileDialogKind::SaveFile:
            picked = DialogPresenter::getSaveFileName(nullptr, caption, directory, filter);
            break;
        case DialogPresenter::FileDialogKind::ExistingDirectory:
            picked = DialogPresenter::getExistingDirectory(nullptr, caption, directory);
            break;
        }
        QCOMPARE(picked, QStringLiteral("/picked"));
        QCOMPARE(asked, (QStringList { QString::number(kind), caption, directory, filter }));
    }

    // A folder that is gone opens the home folder; a proposed file name in an existing folder stays.
    void fileDialogsStartAtHomeWhenTheFolderIsGone_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("start");
        const QString temp = QDir::tempPath();
        // A null string means that no folder was asked for.
        QTest::newRow("nothing") << QString() << QDir::homePath();
        QTest::newRow("gone folder") << QStringLiteral("/nonexistent-folder/sub") << QDir::homePath();
        QTest::newRow("file in a gone folder")
            << QStringLiteral("/nonexistent-folder/log.csv") << QDir::homePath();
        QTest::newRow("folder") << temp << temp;
        // The file itself need not exist. Its parent folder does, so the whole path with the
        // proposed name must come through unchanged.
        QTest::newRow("new file in a folder")
            << temp + QStringLiteral("/log.csv") << temp + QStringLiteral("/log.csv");
    }
    void fileDialogsStartAtHomeWhenTheFolderIsGone()
    {
        QFETCH(QString, asked);
        QFETCH(QString, start);
        HandlersReset reset;
        QString seen;
        // The handler sees the folder after the presenter has settled on it, so the choice can be
        // checked without opening a box. The empty string it returns reads as a cancelled dialog.
        DialogPresenter::setFileHandler(
            [&](DialogPresenter::FileDialogKind, const QString &, const QString &directory, const QString &) {
                seen = directory;
                return QString();
            });
        DialogPresenter::getSaveFileName(nullptr, QStringLiteral("Save As"), asked, QString());
        QCOMPARE(seen, start);
    }

    // Without an answerer the file dialog is Qt's own, in the program's dark colours.
    void realFileDialogIsQtsOwnAndDark()
    {
        HandlersReset reset;
        QFileDialog *seen = nullptr;
        // The starting values are the failing ones, so the checks at the end cannot pass unless
        // the timer really met the dialog.
        bool native = true;
        int window = 255;
        int base = 255;
        QTimer poll;
        // getOpenFileName() blocks in an event loop of its own, and this timer fires inside that
        // loop. Ticks that come before the dialog is up find no modal file dialog and leave the
        // work to the next one.
        connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Later used just as a sign that a dialog was found; it is not dereferenced after the
            // call returns.
            seen = dialog;
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            window = dialog->palette().color(QPalette::Window).lightness();
            base = dialog->palette().color(QPalette::Base).lightness();
            poll.stop();
            // Ends the dialog's loop, without which the call below would never return, and makes
            // its result the empty string.
            dialog->reject();
        });
        poll.start(10);
        QCOMPARE(
            DialogPresenter::getOpenFileName(nullptr, QStringLiteral("Open"), QDir::tempPath(), QString()),
            QString());
        QVERIFY(seen);
        QVERIFY(!native);
        // Lightness runs from 0 for black to 255 for white, so below 64 is the darkest quarter.
        QVERIFY(window < 64);
        QVERIFY(base < 64);
    }

    // The detail list of a firmware folder shows every size and date whole, in the program's dark style.
    void realFileDialogShowsSizesAndDatesWhole()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The sizes are 19132 bytes and 100 MiB, which give size texts of different length.
        // resize() sets the length without any content being written here.
        for (const auto &file : { qMakePair(QStringLiteral("KV-73_1.2.0.img"), 18 * 1024 + 700),
                                  qMakePair(QStringLiteral("KV-518CT_2.1.4.bin"), 104857600) }) {
            QFile out(folder.filePath(file.first));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(file.second));
        }
        QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(), QString());
        // The dialog is prepared directly instead of through getOpenFileName(), so it can be shown
        // without blocking and its columns measured.
        DialogPresenter::prepareFileDialog(dialog, DialogPresenter::FileDialogKind::OpenFile);
        // The name belongs to the detail list inside Qt's own dialog; a null result means that
        // Qt's widgets are not in use or have changed.
        auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(list);
        // A desktop's font is wider than the test platform's, for which Qt's fixed widths would do.
        list->setStyleSheet(QStringLiteral("QTreeView {font-size: 22px}"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The file model reads the folder in the background, so the two rows turn up some time
        // after the dialog is shown.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        QCoreApplication::processEvents();
        for (const int column : { 1, 3 }) { // size, date modified
            for (int row = 0; row < 2; ++row) {
                const QModelIndex cell = list->model()->index(row, column, list->rootIndex());
                const QString text = cell.data().toString();
                QVERIFY(!text.isEmpty());
                // Measured with the list's own font, which includes the larger size set above.
                const int needed = list->fontMetrics().horizontalAdvance(text);
                // Strictly wider than the bare text, as a cell also has margins. The check is
                // retried because column widths may be adjusted after the rows arrive.
                QTRY_VERIFY2(list->header()->sectionSize(column) > needed,
                             qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                            .arg(text)
                                            .arg(needed)
                                            .arg(list->header()->sectionSize(column))));
            }
        }
        // Room for sizes and dates must not be taken from the name column to the point where it is
        // no wider than the size column.
        QVERIFY(list->header()->sectionSize(0) > list->header()->sectionSize(1));
    }

    // The results 5 and 7 differ from each other and from Accepted and Rejected, so each one can
    // be traced to its source: the queued answer, then the dialog itself.
    void realDialogRunsOnceTheAnswererIsGone()
    {
        {
            DialogAnswerer answerer;
            answerer.enqueueResult(5);
            QDialog answered;
            QCOMPARE(DialogPresenter::exec(&answered), 5);
        }
        // No handler left: the dialog runs its own loop and its own result comes back.
        QDialog dialog;
        // Queued with a zero delay so that done() runs inside the loop that exec() is about to
        // start, and not before it.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(7); });
        QCOMPARE(DialogPresenter::exec(&dialog), 7);
    }
};

HALVDESK_TEST_MAIN(TestSeams)
#include "tst_seams.moc"
