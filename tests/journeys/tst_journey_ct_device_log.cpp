// The device-log download of a controller enclosure on the real window: the save dialog's
// proposal, the log as the enclosure sends it, and the boxes of success and failure.
#include "TestMain.h"

#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainWindowWidgetServices.h"
#include "RecordingLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace halvdesk::test;

namespace {

// Returns only once the download has ended: the tests check the boxes and the saved file right
// after it, with no wait. An answer to a dialog must therefore be queued before this call.
void downloadLog()
{
    MainWindowWidgetServices::instance()->checkAndDownloadDeviceLog();
}

} // namespace

class TestJourneyCtDeviceLog : public QObject
{
    Q_OBJECT

    RecordingLauncher m_launcher;

private slots:
    void init() { Qcommon::DesktopLauncher::setInstance(&m_launcher); }
    void cleanup()
    {
        // The launcher is a member of this test object, so the global pointer to it is taken back
        // after each test.
        Qcommon::DesktopLauncher::setInstance(nullptr);
        // The same recorder serves every test: a path left from the successful download would fail
        // the later checks that nothing was revealed.
        m_launcher.revealed.clear();
    }

    void savedWhereTheUserSays()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QVERIFY(QDir().mkpath(downloads));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("office.zip"));
        // The answer lies in another folder and under another name than the proposal, so the
        // checks below tell the two apart: the proposal ends in Q23CT0001.zip, the file is saved
        // as office.zip.
        app.answers().enqueueFile(path);
        downloadLog();

        QCOMPARE(app.answers().fileDialogs().size(), 1);
        const DialogAnswerer::FileDialog asked = app.answers().fileDialogs().first();
        QCOMPARE(asked.kind, Qcommon::DialogPresenter::FileDialogKind::SaveFile);
        QCOMPARE(asked.caption, QStringLiteral("Save File"));
        QCOMPARE(asked.directory, downloads + QStringLiteral("/Q23CT0001.zip"));
        QCOMPARE(asked.filter, QStringLiteral("Zip (*.zip)"));

        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QByteArray log;
        // The expected bytes are copied out of the simulated enclosure, so the comparison covers
        // the whole file rather than its mere existence.
        enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) { log = sim.deviceLog; });
        QCOMPARE(saved.readAll(), log);
        QVERIFY(app.answers().presented().last().endsWith(QStringLiteral(":Download Successful")));
        // Comparing the whole list also rules out a second reveal or one of the proposed path.
        QCOMPARE(m_launcher.revealed, QStringList { path });
    }

    void refusedDownloadSaysSo()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        // The window has to be up with the old password before it changes, so that the refusal
        // meets the log request and not the start.
        JOURNEY_VERIFY(app, app.showsDashboard());
        // The enclosure no longer takes the password the program knows: it refuses the log.
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.config.password = QStringLiteral("changed"); });
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("office.zip"));
        app.answers().enqueueFile(path);
        downloadLog();
        QVERIFY(app.answers().presented().last().endsWith(QStringLiteral(":Download Failed")));
        QVERIFY(m_launcher.revealed.isEmpty());
    }

    // A name that cannot take the log is refused with its reason before anything is downloaded.
    void nameThatCannotTakeTheLogIsToldAtOnce()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("office.zip"));
        QVERIFY(QDir().mkpath(path)); // a folder under the name
        app.answers().enqueueFile(path);
        QString told;
        // The box's labels are read while it is open, since the list of presented boxes is only
        // checked for its ending. The returned Ok closes it.
        app.answers().enqueue([&told](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                told += label->text() + QLatin1Char('\n');
            return int(QMessageBox::Ok);
        });
        downloadLog();
        QVERIFY(app.answers().presented().last().endsWith(QStringLiteral(":Download Failed")));
        QVERIFY2(told.contains(QStringLiteral("The debug log cannot be saved as %1.").arg(path)),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("%1 is a folder.").arg(path)), qPrintable(told));
        // The box alone would not show when the refusal came; the absence of this request at the
        // enclosure does.
        QVERIFY(enclosure.sim()->requestsTo(QStringLiteral("dvk_dump_log")).isEmpty());
        // The folder that held the name is still there, not replaced by a file.
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(m_launcher.revealed.isEmpty());
    }

    void cancelledSaveAsksNothingMore()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        // Boxes may already have been presented during the start, so the count is compared with
        // this one and not with zero.
        const int presented = app.answers().presented().size();
        downloadLog(); // no file queued: the dialog is cancelled
        // Shows that the save dialog was reached, so the unchanged count below comes from the
        // cancel and not from an earlier return.
        QCOMPARE(app.answers().fileDialogs().size(), 1);
        QCOMPARE(app.answers().presented().size(), presented);
        QVERIFY(m_launcher.revealed.isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtDeviceLog)
#include "tst_journey_ct_device_log.moc"
