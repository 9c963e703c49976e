// The progress backdrop, dialog and timer thread, driven by the fake clock.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "FakeClock.h"
#include "FakeWidgetHost.h"
#include "FirmwareResult.h"
#include "ProgressDeviceAccess.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "RURIRerMessageBox.h"
#include "RuriRerUtilsServices.h"
#include "SetUpOutcome.h"
#include "ShownText.h"
#include "TextLabel.h"
#include "Wait.h"
#include "device/FakeDeviceManager.h"

#include <QLabel>
#include <QMutex>
#include <QSignalSpy>

#include <thread>

using namespace halvdesk::test;

namespace {

/// One enclosure as the progress dialog sees it. Thread-safe: the timer thread reads it.
class FakeDevices : public ProgressDeviceAccess
{
public:
    bool isDeviceExisted(const QString &id) override { return id == deviceId; }
    int deviceIndex(const QString &id) override { return id == deviceId ? index : -1; }
    int validRaidCount(const QString &id) override { return id == deviceId ? raidCount.load() : 0; }
    int controllerType(const QString &id) override { return id == deviceId ? type : 0; }
    QString firmwareVersion(const QString &id) override { return id == deviceId ? version : QString(); }
    bool awaitedUnreachable(const QString &id) override { return id == deviceId && unreachable.load(); }
    bool leftHost(const QString &id) override { return id == deviceId && left.load(); }
    bool isAnswering(const QString &id) override { return id != deviceId || answering.load(); }
    int progressPercentage(const QString &) override
    {
        QMutexLocker lock(&mutex);
        ++reads;
        if (script.isEmpty())
            return percent;
        percent = script.takeFirst();
        return percent;
    }
    void setProgressPercentage(const QString &, int value) override
    {
        QMutexLocker lock(&mutex);
        writes << value;
        if (followWrites)
            percent = value;
    }
    int readCount()
    {
        QMutexLocker lock(&mutex);
        return reads;
    }
    QList<int> writtenValues()
    {
        QMutexLocker lock(&mutex);
        return writes;
    }
    void setScript(const QList<int> &values, int then)
    {
        QMutexLocker lock(&mutex);
        script = values;
        script << then;
        percent = then;
    }

    QString deviceId = QStringLiteral("ENC-0001");
    int index = 2;
    int type = 1;
    QString version = QStringLiteral("5.2.0.2402");
    std::atomic<int> raidCount { 2 };
    std::atomic<bool> answering { true };
    std::atomic<bool> unreachable { false };
    std::atomic<bool> left { false };
    bool followWrites = false;

private:
    QMutex mutex;
    QList<int> script;
    int percent = 0;
    int reads = 0;
    QList<int> writes;
};

/// The timer thread's ticks as emitted, recorded on that thread; safe to read while it runs.
class TickRecorder
{
public:
    explicit TickRecorder(ProgressMessageTimerThread *thread)
    {
        m_connection = QObject::connect(
            thread, &ProgressMessageTimerThread::TimeOut, thread,
            [this](int percent) {
                QMutexLocker lock(&m_mutex);
                m_values << percent;
            },
            Qt::DirectConnection);
    }
    ~TickRecorder() { QObject::disconnect(m_connection); }
    QList<int> values()
    {
        QMutexLocker lock(&m_mutex);
        return m_values;
    }
    int count() { return values().size(); }

private:
    QMutex m_mutex;
    QList<int> m_values;
    QMetaObject::Connection m_connection;
};

/// Counts ticks as the GUI thread receives them. Made after the dialog has connected its own
/// slot, so every tick counted has already been through the dialog.
struct DeliveredTicks
{
    explicit DeliveredTicks(ProgressMessageTimerThread *thread)
    {
        QObject::connect(thread, &ProgressMessageTimerThread::TimeOut, &receiver, [this] { ++count; });
    }
    /// Waits until @p more further ticks have been handled.
    bool waitFor(int more)
    {
        const int target = count + more;
        return waitUntil([&] { return count >= target; });
    }
    QObject receiver;
    int count = 0;
};

/// A backdrop with its fakes, shown for one operation.
struct Fixture
{
    explicit Fixture(int realWaitCapMs = 0)
    {
        clock.setRealWaitCapMs(realWaitCapMs);
        mainWindow.deviceIndexOf = [this](const QString &id) { return devices.deviceIndex(id); };
    }
    ~Fixture()
    {
        dialog()->timerThread()->stop();
        dialog()->timerThread()->wait();
    }

    void show(int type, const QString &deviceId = QStringLiteral("ENC-0001"))
    {
        backdrop.progressType = type;
        backdrop.deviceSN = deviceId;
        backdrop.resize(900, 600);
        backdrop.show();
    }
    ProgressMessage *dialog() { return backdrop.progressMessage(); }
    int bar() { return int(dialog()->progressBar()->value()); }
    bool threadDone() { return dialog()->timerThread()->isFinished(); }

    FakeClock clock;
    FakeWidgetHost mainWindow;
    DialogAnswerer answerer;
    FakeDevices devices;
    ProgressMessageBK backdrop { nullptr, &devices };
};

/// The texts of the box that ends operation @p type of "KV-73 #2" with failure @p code, the enclosure
/// unplugged meanwhile: no longer registered nor named when the outcome comes.
QString failureTextOfDeparted(int type, int code)
{
    Fixture f(1);
    f.mainWindow.deviceNames.insert(QStringLiteral("ENC-0001"), QStringLiteral("KV-73 #2"));
    f.show(type);
    f.devices.deviceId = QStringLiteral("ENC-0002");
    f.mainWindow.deviceNames.clear();
    QString text;
    f.answerer.enqueue([&](QDialog *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            text += label->text() + QLatin1Char(' ');
        return int(QDialog::Accepted);
    });
    f.dialog()->slotCloseProgressMessage(false, code);
    return text;
}

} // namespace

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void appearancePerOperation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<uint>("startEvent");
        QTest::newRow("firmware") << 0 << QSize(400, 310) << "Updating Firmware..." << true << 4u;
        QTest::newRow("remove") << 1 << QSize(300, 226) << "Removing RAID..." << false << 35u;
        QTest::newRow("create") << 2 << QSize(400, 310) << "Creating RAID..." << true << 32u;
        QTest::newRow("initialise") << 3 << QSize(400, 310) << "Initializing..." << true << 66u;
        QTest::newRow("restore") << 4 << QSize(400, 310) << "Restoring..." << true << 69u;
    }
    void appearancePerOperation()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(bool, warning);
        QFETCH(uint, startEvent);
        Fixture f(1);
        f.mainWindow.creatingSlot = 3;
        f.mainWindow.deletingSlot = 5;
        f.show(type);
        ProgressMessage *dialog = f.dialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isOpen());
        QCOMPARE(dialog->width(), size.width());
        QCOMPARE(dialog->minimumHeight(), size.height());
        QCOMPARE(dialog->titleLabel()->text(), title);
        QCOMPARE(!dialog->warningLabel()->isHidden(), warning);
        QCOMPARE(!dialog->warningIcon()->isHidden(), warning);
        if (warning)
            QVERIFY(dialog->warningLabel()->text().contains(QLatin1String("Do not power off the device")));
        QCOMPARE(dialog->progressBar()->size(), QSize(100, 100));
        QCOMPARE(dialog->progressBar()->format(), QStringLiteral("%p%"));
        QCOMPARE(dialog->warningIcon()->minimumSize(), QSize(14, 15));
        const quint8 slot = type == 2 ? 3 : type == 1 ? 5 : 0;
        QCOMPARE(f.mainWindow.events.value(0), (WrittenEvent { startEvent, 2, slot, 0 }));
        QCOMPARE(f.answerer.shown().size(), 1);
        // Centred on the backdrop.
        QCOMPARE(dialog->pos(),
                 f.backdrop.pos() + QPoint((900 - dialog->width()) / 2, (600 - dialog->height()) / 2));
    }

    void unknownDeviceWritesNoStartEvent()
    {
        Fixture f(1);
        f.show(0, QStringLiteral("GONE"));
        QVERIFY(f.dialog()->isOpen());
        QVERIFY(f.mainWindow.events.isEmpty());
    }

    void escapeClosesNeither()
    {
        Fixture f(1);
        f.show(1);
        QTest::keyClick(f.dialog(), Qt::Key_Escape);
        QTest::keyClick(&f.backdrop, Qt::Key_Escape);
        QVERIFY(f.dialog()->isVisible());
        QVERIFY(f.backdrop.isVisible());
    }

    // Inside a window the backdrop is drawn by the window itself: a child covering its parent
    // with half-transparent black, so the content stays visible, dimmed, with or without a
    // compositing window manager; the dialog is centred on it and follows a resize.
    void backdropInAWindowDimsItsContent()
    {
        FakeClock clock;
        FakeWidgetHost host;
        DialogAnswerer answerer;
        FakeDevices devices;
        QWidget window;
        window.setStyleSheet(QStringLiteral("background-color: white"));
        window.setAttribute(Qt::WA_StyledBackground);
        window.resize(800, 500);
        window.show();
        ProgressMessageBK backdrop(&window, &devices);
        QVERIFY(!backdrop.isWindow());
        QVERIFY(!backdrop.isVisible());
        backdrop.progressType = 1;
        backdrop.deviceSN = QStringLiteral("ENC-0001");
        backdrop.show();
        QCOMPARE(backdrop.geometry(), window.rect());
        const QColor dimmed = window.grab().toImage().pixelColor(400, 250);
        QVERIFY2(qAbs(dimmed.red() - 127) <= 2 && dimmed.red() == dimmed.blue(), qPrintable(dimmed.name()));
        ProgressMessage *dialog = backdrop.progressMessage();
        QCOMPARE(dialog->pos(),
                 window.mapToGlobal(QPoint((800 - dialog->width()) / 2, (500 - dialog->height()) / 2)));
        window.resize(1000, 700);
        QCOMPARE(backdrop.geometry(), window.rect());
        dialog->timerThread()->stop();
        dialog->timerThread()->wait();
    }

    void bridgeFirmwareFollowsItsFlashingThenTheOutcome_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("flashed") << true;
        QTest::newRow("failed") << false;
    }
    void bridgeFirmwareFollowsItsFlashingThenTheOutcome()
    {
        // The bridge back end publishes the share of the images written and read back (0 to 99).
        QFETCH(bool, success);
        Fixture f(1);
        QSignalSpy showWnd(&f.backdrop, &ProgressMessageBK::showWnd);
        f.devices.setScript({ 0, 0, 7, 7, 31, 31, 64, 99 }, 99);
        TickRecorder ticks(f.dialog()->timerThread());
        f.show(0);
        QVERIFY(waitUntil([&] { return f.bar() == 99; }));
        QCOMPARE(ticks.values(), (QList<int> { 7, 31, 64, 99 }));
        // The last byte written is not the end: the bar waits at 99 for the outcome.
        QVERIFY(waitUntil([&] { return f.devices.readCount() >= 20; }));
        QCOMPARE(f.bar(), 99);
        QVERIFY(f.dialog()->isVisible());

        // The poll thread's last tick may still be queued when the outcome is handled: the flash
        // publishes 99 and ends at once, and the poll (every 50 ms) reads the 99 a moment later.
        std::thread([&] { emit f.dialog()->timerThread()->TimeOut(99); }).join();
        f.dialog()->slotCloseProgressMessage(success, success ? 0 : 12);
        if (!success) {
            QVERIFY(!f.dialog()->isVisible());
            QCOMPARE(f.answerer.presented(),
                     QStringList { QStringLiteral("RURIRerMessageBox:Firmware Update") });
            QCOMPARE(f.mainWindow.events.last(), (WrittenEvent { 6, 2, 0, 0 }));
            return;
        }
        // The full bar shows a moment before the box closes: the update is seen to end.
        QCOMPARE(f.bar(), 100);
        QVERIFY(f.dialog()->isVisible());
        int lowestShown = 100;
        QVERIFY(waitUntil([&] {
            if (f.dialog()->isVisible())
                lowestShown = std::min(lowestShown, f.bar());
            return !f.dialog()->isVisible();
        }));
        QCOMPARE(lowestShown, 100);
        QVERIFY(!f.dialog()->isOpen());
        QCOMPARE(f.bar(), 0);
        QVERIFY(waitUntil([&] { return !showWnd.isEmpty(); }));
        QCOMPARE(showWnd.first().first().toBool(), true);
        QVERIFY(!f.backdrop.isVisible());
        QCOMPARE(f.mainWindow.events, (QList<WrittenEvent> { { 4, 2, 0, 0 }, { 5, 2, 0, 0 } }));
        QVERIFY(waitUntil([&] { return f.threadDone(); }));
        QVERIFY(f.answerer.presented().isEmpty());
    }

    void raidOperationRunsOnTo100AfterSuccess_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ticksPerPercent");
        QTest::addColumn<int>("outcomes");
        QTest::newRow("remove") << 1 << 2 << 1;
        QTest::newRow("create") << 2 << 3 << 1;
        QTest::newRow("create, outcome told twice") << 2 << 3 << 2;
    }
    void raidOperationRunsOnTo100AfterSuccess()
    {
        QFETCH(int, type);
        QFETCH(int, ticksPerPercent);
        QFETCH(int, outcomes);
        Fixture f(1);
        f.mainWindow.creatingSlot = 1;
        f.mainWindow.deletingSlot = 1;
        // Ticks as the GUI thread receives them, in step with the bar's own slot.
        // The bar gains 1 % per `ticksPerPercent` ticks of 100 ms: compared at every tick while
        // the bar climbs (the bar's own slot runs first), so a starved test thread that looks
        // only once the bar has stopped at 90 still sees the climb.
        int delivered = 0;
        int worstDrift = 0;
        QString worstAt;
        QObject receiver;
        connect(f.dialog()->timerThread(), &ProgressMessageTimerThread::TimeOut, &receiver, [&] {
            ++delivered;
            const int bar = f.bar();
            if (bar < 1 || bar >= 90)
                return;
            const int drift = qAbs(delivered - (bar - 1) * ticksPerPercent);
            if (drift > worstDrift) {
                worstDrift = drift;
                worstAt = QStringLiteral("%1 ticks, bar %2").arg(delivered).arg(bar);
            }
        });
        f.show(type);
        QVERIFY(waitUntil([&] { return f.bar() >= 10; }));
        QVERIFY2(worstDrift <= ticksPerPercent, qPrintable(worstAt));
        QVERIFY(waitUntil([&] { return f.bar() == 90; }));
        DeliveredTicks later(f.dialog()->timerThread());
        QVERIFY(later.waitFor(5));
        QCOMPARE(f.bar(), 90); // never beyond 90 before the outcome

        // Ticks counted from before the outcome: connected ahead of the dialog's closing slot,
        // this counter receives every tick that slot receives, first, however long the GUI thread
        // is held between the two connections on a loaded machine.
        int closingTicks = 0;
        int closingTicksAtClose = -1;
        connect(f.dialog()->timerThread(), &ProgressMessageTimerThread::TimeOut, &receiver,
                [&] { ++closingTicks; });
        connect(f.dialog(), &ProgressMessage::closeProgressWindowBK, &receiver,
                [&] { closingTicksAtClose = closingTicks; });
        for (int i = 0; i < outcomes; ++i)
            f.dialog()->slotCloseProgressMessage(true, 0);
        QVERIFY(f.dialog()->isVisible());
        QVERIFY(waitUntil([&] { return !f.dialog()->isVisible(); }));
        // From 90 to 100 at one percent per tick, then the closing tick.
        QVERIFY2(closingTicksAtClose >= 11, qPrintable(QString::number(closingTicksAtClose)));
        QCOMPARE(f.mainWindow.raidFinished, QList<bool> { true });
        QVERIFY(waitUntil([&] { return !f.backdrop.isVisible(); }));
        QCOMPARE(f.mainWindow.events.size(), 1); // the finishing event is the main window's
        QVERIFY(f.answerer.presented().isEmpty());
    }

    void raidTimeoutReportsTheFailureOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("controllerType");
        QTest::addColumn<bool>("groupsGone");
        QTest::addColumn<bool>("answering"); // the enclosure's looks are answered
        QTest::addColumn<int>("rescans");
        QTest::addColumn<qint64>("timeoutMs");
        QTest::addColumn<uint>("failEvent"); // 0: none
        QTest::addColumn<QString>("box"); // empty: none
        QTest::newRow("bridge removal")
            << 1 << 1 << false << true << 20 << qint64(300100) << 37u << "Remove RAID Group";
        // The group count changed but the removal was never seen to end: no failure is written, and
        // the user is told to check the groups rather than left with nothing.
        QTest::newRow("removal not seen to end, groups changed")
            << 1 << 1 << true << true << 20 << qint64(300100) << 0u << "Remove RAID Group";
        // Nor when the enclosure no longer answers the looks: what it lists is not known.
        QTest::newRow("removal not seen to end, enclosure not answering")
            << 1 << 3 << false << false << 20 << qint64(300100) << 0u << "Remove RAID Group";
        QTest::newRow("bridge creation")
            << 2 << 1 << false << true << 20 << qint64(300100) << 34u << "Create RAID Group";
        QTest::newRow("controller creation")
            << 2 << 3 << false << true << 8 << qint64(200100) << 34u << "Create RAID Group";
        QTest::newRow("controller removal")
            << 1 << 3 << false << true << 20 << qint64(300100) << 37u << "Remove RAID Group";
    }
    void raidTimeoutReportsTheFailureOnce()
    {
        QFETCH(int, type);
        QFETCH(int, controllerType);
        QFETCH(bool, groupsGone);
        QFETCH(bool, answering);
        QFETCH(int, rescans);
        QFETCH(qint64, timeoutMs);
        QFETCH(uint, failEvent);
        QFETCH(QString, box);
        Fixture f;
        f.devices.type = controllerType;
        f.mainWindow.deletingSlot = 4;
        f.mainWindow.creatingSlot = 4;
        QString presentedTitle;
        int finishedBeforeBox = -1;
        f.answerer.enqueue([&](QDialog *dialog) {
            presentedTitle = static_cast<RURIRerMessageBox *>(dialog)->titleLabel->text();
            finishedBeforeBox = f.mainWindow.raidFinished.size();
            return int(QDialog::Rejected);
        });
        QSignalSpy closed(f.dialog(), &ProgressMessage::ProgressWindowClosed);
        // Taken on the timer thread when it gives up; it ticks on until stopped.
        std::atomic<int> rescansAtTimeout { -1 };
        std::atomic<qint64> timeAtTimeout { -1 };
        connect(
            f.dialog()->timerThread(), &ProgressMessageTimerThread::ConfigFail, f.dialog()->timerThread(),
            [&] {
                if (rescansAtTimeout.load() < 0) {
                    rescansAtTimeout = f.mainWindow.forcedRescans.load();
                    timeAtTimeout = f.clock.sleptMs();
                }
            },
            Qt::DirectConnection);
        f.show(type);
        if (groupsGone)
            f.devices.raidCount = 1;
        f.devices.answering = answering;
        QVERIFY(waitUntil([&] { return !closed.isEmpty(); }));
        QCOMPARE(rescansAtTimeout.load(), rescans);
        QVERIFY(qAbs(timeAtTimeout.load() - timeoutMs) <= 100);
        QVERIFY(!f.dialog()->isVisible());
        QCOMPARE(f.mainWindow.raidFinished, QList<bool> { true });
        QList<WrittenEvent> expected { { type == 1 ? 35u : 32u, 2, 4, 0 } };
        if (failEvent)
            expected.append({ failEvent, 2, 4, 0 });
        QCOMPARE(f.mainWindow.events, expected);
        QCOMPARE(presentedTitle, box);
        QCOMPARE(f.answerer.presented().size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(finishedBeforeBox, box.isEmpty() ? -1 : 1); // the poller is released before the box waits
        QVERIFY(waitUntil([&] { return f.threadDone(); }));

        // The outcome that arrives afterwards shows nothing more.
        f.dialog()->slotCloseProgressMessage(false, 1);
        QCOMPARE(f.answerer.presented().size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(f.mainWindow.events, expected);
    }

    // A RAID change whose progress gives up waiting is told as the main window judges what the enclosure
    // lists: done (told by the window, which closes the progress as done), or not (a failure, whatever else
    // changed in the enclosure's groups meanwhile).
    void raidTimeoutTellsWhatTheEnclosureLists_data()
    {
        using Listed = MainWindowWidgetServices::ListedOutcome;
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("listed");
        QTest::addColumn<uint>("failEvent"); // 0: none
        QTest::addColumn<QString>("box"); // empty: none
        QTest::newRow("removal listed done") << 1 << int(Listed::TookEffect) << 0u << "";
        QTest::newRow("creation listed done") << 2 << int(Listed::TookEffect) << 0u << "";
        QTest::newRow("removal listed not done") << 1 << int(Listed::NotTaken) << 37u << "Remove RAID Group";
        QTest::newRow("creation listed not done") << 2 << int(Listed::NotTaken) << 34u << "Create RAID Group";
    }
    void raidTimeoutTellsWhatTheEnclosureLists()
    {
        QFETCH(int, type);
        QFETCH(int, listed);
        QFETCH(uint, failEvent);
        QFETCH(QString, box);
        Fixture f;
        f.devices.type = 3;
        f.mainWindow.deletingSlot = 4;
        f.mainWindow.creatingSlot = 4;
        f.mainWindow.listedAtTimeOut = MainWindowWidgetServices::ListedOutcome(listed);
        QString presentedTitle;
        f.answerer.enqueue([&](QDialog *dialog) {
            presentedTitle = static_cast<RURIRerMessageBox *>(dialog)->titleLabel->text();
            return int(QDialog::Rejected);
        });
        QSignalSpy closed(f.dialog(), &ProgressMessage::ProgressWindowClosed);
        f.show(type);
        // Another group came or went meanwhile: the removal's own group tells its outcome.
        f.devices.raidCount = 1;
        // Given up: asked, or closed as failed.
        QVERIFY(waitUntil([&] { return f.mainWindow.timeOutsTold.load() > 0 || !closed.isEmpty(); }));
        QList<WrittenEvent> expected { { type == 1 ? 35u : 32u, 2, 4, 0 } };
        if (failEvent) {
            QVERIFY(waitUntil([&] { return !closed.isEmpty(); }));
            expected.append({ failEvent, 2, 4, 0 });
            QVERIFY(!f.dialog()->isVisible());
        } else {
            // Open until the window's outcome closes it as done.
            QVERIFY(closed.isEmpty());
            QVERIFY(f.dialog()->isVisible());
            f.dialog()->slotCloseProgressMessage(true, 0);
            QVERIFY(waitUntil([&] { return !f.dialog()->isVisible(); }));
        }
        QCOMPARE(f.mainWindow.events, expected);
        QCOMPARE(presentedTitle, box);
        QCOMPARE(f.answerer.presented().size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(f.mainWindow.timeOutsTold.load(), 1);
    }

    void failureReports_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("box");
        QTest::addColumn<uint>("event");
        QTest::addColumn<bool>("listed"); ///< the enclosure is still listed when the failure comes
        const struct
        {
            const char *name;
            int type;
            int code;
            const char *box;
            uint event;
        } rows[] = {
            { "firmware, code 0", 0, 0, "RURIRerMessageBox:Firmware Update", 6 },
            { "firmware, code -3", 0, -3, "RURIRerMessageBox:Firmware Update", 6 },
            { "remove", 1, 7, "RURIRerMessageBox:Remove RAID Group", 37 },
            { "create", 2, 7, "RURIRerMessageBox:Create RAID Group", 34 },
            { "initialise 5", 3, 5, "RURIRerMessageBox:Failed to Initialize Device", 68 },
            { "initialise 1", 3, 1, "RURIRerMessageBox:Failed to Initialize Device", 68 },
            { "initialise 2", 3, 2, "", 68 },
            { "initialise other", 3, 9, "", 68 },
            { "restore 6", 4, 6, "RURIRerCustomButtonMessageBox:Failed to Restore Storage Configuration",
              71 },
            { "restore other", 4, 3, "", 71 },
        };
        for (const auto &row : rows) {
            for (const bool listed : { true, false }) {
                QString box = QString::fromLatin1(row.box);
                // An enclosure gone cannot be restarted: its box offers nothing.
                if (!listed)
                    box.replace(QLatin1String("CustomButtonMessageBox"), QLatin1String("MessageBox"));
                QTest::addRow("%s%s", row.name, listed ? "" : ", enclosure gone")
                    << row.type << row.code << box << row.event << listed;
            }
        }
    }
    void failureReports()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, box);
        QFETCH(uint, event);
        QFETCH(bool, listed);
        Fixture f(1);
        f.mainWindow.creatingSlot = 6;
        f.mainWindow.deletingSlot = 6;
        f.show(type);
        // Gone from the table as the failure comes: it is logged all the same, as no longer listed.
        if (!listed)
            f.devices.deviceId = QStringLiteral("ENC-0002");
        f.dialog()->slotCloseProgressMessage(false, code);
        QVERIFY(!f.dialog()->isVisible());
        QVERIFY(!f.dialog()->isOpen());
        QCOMPARE(f.bar(), 0);
        QVERIFY(f.dialog()->timerThread()->isStopRequested());
        QCOMPARE(f.answerer.presented(), box.isEmpty() ? QStringList() : QStringList { box });
        const quint8 slot = (type == 1 || type == 2) ? 6 : 0;
        QCOMPARE(f.mainWindow.events.value(1), (WrittenEvent { event, quint8(listed ? 2 : 255), slot, 0 }));
        QVERIFY(waitUntil([&] { return !f.backdrop.isVisible(); }));

        // A second outcome for the same operation does nothing.
        f.dialog()->slotCloseProgressMessage(false, code);
        QCOMPARE(f.answerer.presented().size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(f.mainWindow.events.size(), 2);
    }

    void restoreFailureOffersARestart_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("restart now") << true;
        QTest::newRow("cancel") << false;
    }
    void restoreFailureOffersARestart()
    {
        QFETCH(bool, restart);
        Fixture f(1);
        QSignalSpy restarts(f.dialog(), &ProgressMessage::restartKvDevice);
        f.answerer.enqueue([&](QDialog *dialog) {
            auto *box = qobject_cast<RURIRerCustomButtonMessageBox *>(dialog);
            if (!box || !box->customOkButton || !box->customCancelButton)
                return int(QDialog::Rejected);
            (restart ? box->customOkButton : box->customCancelButton)->click();
            return box->result();
        });
        f.show(4);
        f.dialog()->slotCloseProgressMessage(false, 5);
        QCOMPARE(restarts.count(), restart ? 1 : 0);
    }

    void firmwareFailureReasons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("-4") << -4 << "Fail to read the firmware file";
        QTest::newRow("-1") << -1 << "Incorrect chip id";
        QTest::newRow("1") << 1 << "ERROR_HEADER_ID";
        QTest::newRow("7") << 7 << "ERROR_CHECKSUM";
        QTest::newRow("14") << 14 << "ERROR_VERIFY";
        QTest::newRow("0") << 0 << "Unknown(0)";
        QTest::newRow("15") << 15 << "Unknown(15)";
        QTest::newRow("-5") << -5 << "Unknown(-5)";
    }
    void firmwareFailureReasons()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QCOMPARE(ProgressMessage::firmwareFailureReason(code), reason);
    }

    // A flash that failed before anything was written leaves the enclosure's firmware whole: the
    // user is not told to flash again before restarting it. Every box names the enclosure it is
    // about, as it was named when its update started: with several enclosures the box may come
    // after this one left, over another one's page.
    void firmwareFailureSaysWhetherAnythingWasWritten_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("says");
        QTest::newRow("vendor id refused") << -2 << false << "refused before anything was written to";
        QTest::newRow("chip version refused") << 3 << false << "refused before anything was written to";
        QTest::newRow("image file unreadable") << 18 << false << "refused before anything was written to";
        QTest::newRow("serial to keep unreadable") << 21 << false << "refused before anything was written to";
        QTest::newRow("package does not fit the enclosure")
            << 23 << false << "The firmware package does not fit KV-73 #2";
        QTest::newRow("upload refused by the enclosure")
            << 24 << false << "KV-73 #2 refused the firmware image";
        QTest::newRow("bridge chip out of reach")
            << 25 << false << "cannot reach the bridge chip of KV-73 #2";
        QTest::newRow("program failed") << 12 << true << "Failed to update the firmware of KV-73 #2";
        QTest::newRow("verify failed") << 14 << true << "Failed to update the firmware of KV-73 #2";
        QTest::newRow("second image refused after the first was written")
            << 22 << true << "Failed to update the firmware of KV-73 #2";
        QTest::newRow("controller enclosure") << 19 << true << "Failed to update the firmware of KV-73 #2";
        QTest::newRow("controller enclosure back, not installed")
            << int(FirmwareResult::NotInstalled) << false << "the new firmware was not installed";
    }
    void firmwareFailureSaysWhetherAnythingWasWritten()
    {
        QFETCH(int, code);
        QFETCH(bool, written);
        QFETCH(QString, says);
        const QString text = failureTextOfDeparted(0, code);
        QCOMPARE(text.contains(QLatin1String("You must update the firmware again")), written);
        QCOMPARE(text.contains(QLatin1String("keeps its current firmware")), !written);
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("KV-73 #2")), qPrintable(text));
    }

    // A bridge chip whose device this user may not open: the box says so, and who may open it, as the host
    // tells it; where the host tells nothing, the chip is out of reach.
    void firmwareChipNotThisUsersToReach_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("says");
        QTest::newRow("the group's")
            << "disk"
            << "cannot reach the bridge chip of KV-73 #2, so nothing was written: the enclosure keeps its "
               "current firmware and can be used and restarted as before. Your user alice may not open "
               "/dev/sg1, the device the bridge chip is reached through: only root and members of the group "
               "\"disk\" may open it. Add your user to that group and log in again:<br>sudo usermod -aG disk "
               "alice";
        QTest::newRow("its owner's alone")
            << ""
            << "Your user alice may not open /dev/sg1, the device the bridge chip is reached through: only "
               "root may open it.";
    }
    void firmwareChipNotThisUsersToReach()
    {
        QFETCH(QString, group);
        QFETCH(QString, says);
        struct Host : RuriRerUtilsServices
        {
            BridgeChipAccess access;
            BridgeChipAccess bridgeChipAccess() const override { return access; }
        } host;
        host.access = { BridgeChipAccess::NotAllowed, QStringLiteral("/dev/sg1"), QStringLiteral("root"),
                        group, QStringLiteral("alice") };
        RuriRerUtilsServices::setInstance(&host);
        const QString told = failureTextOfDeparted(0, FirmwareResult::ChipNotAllowed);
        RuriRerUtilsServices::setInstance(nullptr);
        QVERIFY2(told.contains(says), qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("keeps its current firmware")), qPrintable(told));
        QVERIFY2(!told.contains(QLatin1String("refused")), qPrintable(told));
        // The host tells nothing: the chip is out of reach.
        const QString unknown = failureTextOfDeparted(0, FirmwareResult::ChipNotAllowed);
        QCOMPARE(unknown, failureTextOfDeparted(0, FirmwareResult::ChipUnreachable));
    }

    // An update whose answer was lost, or whose enclosure was not seen back after its restart: what is
    // known is told, with what to check, and never "update again" for an enclosure that may run the new
    // firmware. A success says the version the enclosure runs.
    void firmwareOutcomesOnceTheEnclosureAnswers_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("updated") << true << 0
                                 << "The firmware of KV-73 #2 was updated. It now runs firmware 5.2.0.2402.";
        QTest::newRow("updated, the answer lost") << true << int(FirmwareResult::InstalledOnceBack)
                                                  << "lost the connection to KV-73 #2 while its firmware was "
                                                     "being updated. Now that it answers again, "
                                                     "it runs the new firmware 5.2.0.2402.";
        QTest::newRow("not seen again")
            << false << int(FirmwareResult::NotSeenAgain)
            << "whether the new firmware was installed is not known yet. Make sure that the enclosure is "
               "connected and turned on, then click Reload";
        QTest::newRow("refuses the password")
            << false << int(FirmwareResult::SignInRefused)
            << "KV-73 #2 answers again after its firmware update, but it refused the password";
    }
    void firmwareOutcomesOnceTheEnclosureAnswers()
    {
        QFETCH(bool, success);
        QFETCH(int, code);
        QFETCH(QString, says);
        const QString text = success ? ProgressMessage::firmwareSuccessText(code, QStringLiteral("KV-73 #2"),
                                                                            QStringLiteral("5.2.0.2402"))
                                     : failureTextOfDeparted(0, code);
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("You must update the firmware again")), qPrintable(text));
    }

    // Every box that ends a RAID creation or removal names its enclosure as the window named it when the
    // change began: with several enclosures the box may come over another one's page, this one gone.
    void raidChangeBoxesNameTheEnclosure_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("removal refused") << 1 << 7 << "Failed to remove the RAID group from KV-73 #2.";
        QTest::newRow("creation refused") << 2 << 7 << "Failed to create the RAID group on KV-73 #2.";
        QTest::newRow("removal, enclosure left")
            << 1 << int(ProgressMessage::EnclosureLeft)
            << "KV-73 #2 was disconnected while the RAID group was being removed.";
        QTest::newRow("creation, enclosure left")
            << 2 << int(ProgressMessage::EnclosureLeft)
            << "KV-73 #2 was disconnected while the RAID group was being created.";
        QTest::newRow("removal, not taken once back")
            << 1 << int(ProgressMessage::NotTakenOnceBack)
            << "KV-73 #2 answers again, and it still shows the RAID group. Please try again.";
        QTest::newRow("creation, not taken once back")
            << 2 << int(ProgressMessage::NotTakenOnceBack)
            << "KV-73 #2 answers again, and it shows no new RAID group. Please try again.";
    }
    void raidChangeBoxesNameTheEnclosure()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, says);
        const QString text = failureTextOfDeparted(type, code);
        QVERIFY2(text.contains(says), qPrintable(text));
    }

    // An enclosure that refuses the password after a set-up or a firmware update: all that is known is that
    // the password was changed elsewhere. The box says to set it back, or to reset the password as the
    // enclosure's guide says, and never advises a factory reset, which may erase its storage configuration.
    void passwordAdviceErasesNothing_data()
    {
        QTest::addColumn<QString>("text");
        const QString name = QStringLiteral("KV-518CT #1");
        QTest::newRow("restore")
            << SetUpOutcome::of(true, false, ProgressMessage::SignInRefused, name, true).text;
        QTest::newRow("initialisation")
            << SetUpOutcome::of(false, false, ProgressMessage::SignInRefused, name, true).text;
        QTest::newRow("firmware update") << failureTextOfDeparted(0, FirmwareResult::SignInRefused);
    }
    void passwordAdviceErasesNothing()
    {
        QFETCH(QString, text);
        QVERIFY2(text.contains(QLatin1String("refused the password of Zelk Halvenor")), qPrintable(text));
        QVERIFY2(
            text.contains(QLatin1String("Its administrator password was changed elsewhere. Set it back with "
                                        "the tool that changed it, or see the enclosure")),
            qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("user guide for how to reset its password")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("then click Reload.")), qPrintable(text));
        for (const char *erasing : { "factory", "initialize it again" })
            QVERIFY2(!text.contains(QLatin1String(erasing)), qPrintable(text));
    }

    // An enclosure's name is its own text, whatever it holds: the boxes that end its set-up or its firmware
    // update show it as it is, its markup too, and whole.
    void outcomeBoxesShowTheNameAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("code");
        const QList<QPair<const char *, QString>> names = {
            { "ASCII", QStringLiteral("KV-518CT-Office #1") },
            { "UTF-8", QStringLiteral("Caf\u00e9 Z\u00fcrich \u00d8rs #1") },
            { "CJK", QStringLiteral("\u6771\u4eac\u30b5\u30fc\u30d0\u5ba4 \u30e9\u30c3\u30af3 #1") },
            { "markup", QStringLiteral("<b>Lab</b> & \"Rack\" <i>2</i> #1") },
        };
        for (const auto &name : names) {
            const QByteArray kind(name.first);
            QTest::newRow(kind + ", not initialised") << name.second << 3 << false << 5;
            QTest::newRow(kind + ", not restored") << name.second << 4 << false << 6;
            QTest::newRow(kind + ", initialised once back")
                << name.second << 3 << true << int(ProgressMessage::SetUpSeenOnceBack);
            QTest::newRow(kind + ", firmware failed") << name.second << 0 << false << 1;
            QTest::newRow(kind + ", firmware not seen again")
                << name.second << 0 << false << int(FirmwareResult::NotSeenAgain);
            QTest::newRow(kind + ", firmware updated") << name.second << 0 << true << 0;
        }
    }
    void outcomeBoxesShowTheNameAsItIs()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, success);
        QFETCH(int, code);
        Fixture f(1);
        f.devices.type = RURIRER_CONTROLLERTYPE_CONTROLLER;
        f.mainWindow.deviceNames.insert(f.devices.deviceId, name);
        QStringList texts;
        f.answerer.enqueue([&texts](QDialog *dialog) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << shownText(label);
            return int(QDialog::Accepted);
        });
        f.show(type);
        f.dialog()->slotCloseProgressMessage(success, code);
        QVERIFY(waitUntil([&] { return !texts.isEmpty(); }));
        const QString shown = texts.join(QLatin1Char('\n'));
        QVERIFY2(shown.contains(name), qPrintable(shown));
    }

    // What the dial says meanwhile names the enclosure as it is named, markup and all, and keeps its
    // paragraphs.
    void waitingTitleShowsTheNameAsItIs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<QString>("told");
        QTest::newRow("a restore waits for its enclosure")
            << 4 << false << "Restoring...\n\n%1 cannot be reached.";
        QTest::newRow("a firmware update waits for its enclosure")
            << 0 << false << "Updating Firmware...\n\n%1 cannot be reached.";
        QTest::newRow("a flash loses its enclosure") << 0 << true << "%1 was disconnected while its firmware";
    }
    void waitingTitleShowsTheNameAsItIs()
    {
        QFETCH(int, type);
        QFETCH(bool, bridge);
        QFETCH(QString, told);
        const QString name = QStringLiteral("Q\"uo <b>2</b> & co");
        Fixture f(1);
        f.devices.type = bridge ? RURIRER_CONTROLLERTYPE_BRIDGE : RURIRER_CONTROLLERTYPE_CONTROLLER;
        f.devices.unreachable = true;
        f.devices.left = bridge;
        f.mainWindow.deviceNames.insert(f.devices.deviceId, name);
        f.show(type);
        QVERIFY(waitUntil([&] { return f.dialog()->titleLabel()->text().contains(name); }));
        const QString shown = shownText(f.dialog()->titleLabel());
        QVERIFY2(shown.startsWith(told.arg(name)), qPrintable(shown));
        // Whole: the window grew to hold every line.
        QLabel *title = f.dialog()->titleLabel();
        QVERIFY(waitUntil([&] { return title->height() >= title->heightForWidth(title->width()); }));
        f.dialog()->slotCloseProgressMessage(false, 0);
    }

    // ---- controller enclosures follow their own percentage ----
    void percentageThatNeverAppearsEndsTheThreadSilently()
    {
        Fixture f;
        f.devices.type = 3;
        f.devices.setScript({}, -1);
        TickRecorder ticks(f.dialog()->timerThread());
        f.show(3);
        QVERIFY(waitUntil([&] { return f.threadDone(); }));
        QCOMPARE(f.devices.readCount(), 51);
        QCOMPARE(f.clock.sleptMs(), qint64(50 * 1000));
        QCOMPARE(ticks.count(), 0);
        QVERIFY(f.dialog()->isVisible()); // waits for the main window's outcome
        f.dialog()->slotCloseProgressMessage(true, 0);
        QVERIFY(!f.dialog()->isVisible());
        QCOMPARE(f.mainWindow.events.last(), (WrittenEvent { 67, 2, 0, 0 }));
    }

    void percentageOf100AtTheStartIsPolledBeforeBelieved()
    {
        Fixture f;
        f.devices.type = 3;
        QList<int> script;
        for (int i = 0; i < 10; ++i)
            script << 100;
        script << 40;
        f.devices.setScript(script, 40);
        TickRecorder ticks(f.dialog()->timerThread());
        f.show(0);
        QVERIFY(waitUntil([&] { return ticks.count() >= 1; }));
        QCOMPARE(ticks.values().first(), 40);
        QVERIFY(waitUntil([&] { return f.bar() == 40; }));
        f.devices.setScript({}, 100);
        QVERIFY(waitUntil([&] { return !f.dialog()->isVisible(); }));
        QVERIFY(waitUntil([&] { return f.threadDone(); }));
        QCOMPARE(ticks.values().last(), 100);
    }

    void percentageStuckAt100IsBelievedAfter30Seconds()
    {
        Fixture f;
        f.devices.type = 3;
        f.devices.setScript({}, 100);
        f.show(4);
        QVERIFY(waitUntil([&] { return f.threadDone(); }));
        QCOMPARE(f.clock.sleptMs(), qint64(30 * 1000));
        // 100 closes the dialog by itself.
        QVERIFY(waitUntil([&] { return !f.dialog()->isVisible(); }));
    }

    void lowPercentageIsNudgedEvery25Polls_data()
    {
        QTest::addColumn<int>("controllerType");
        QTest::newRow("controller enclosure") << 3;
        // A bridge enclosure's percentage is the work its flashing did: a flash that does not get on
        // (its retries, a cable pulled) leaves the bar where the work left it.
        QTest::newRow("bridge enclosure") << 1;
    }
    void lowPercentageIsNudgedEvery25Polls()
    {
        QFETCH(int, controllerType);
        Fixture f;
        f.devices.type = controllerType;
        f.devices.setScript({}, 3);
        f.show(0);
        QVERIFY(waitUntil([&] { return f.devices.readCount() >= 60; }));
        f.devices.setScript({}, -1);
        QVERIFY(waitUntil([&] { return f.threadDone(); }));
        const int polls = f.devices.readCount() - 2; // the first read and the final -1
        QList<int> expected;
        for (int i = 0; i < polls && controllerType == 3; i += 25)
            expected << 4;
        QCOMPARE(f.devices.writtenValues(), expected);
        QVERIFY(f.dialog()->isVisible()); // -1 ends the thread, the outcome ends the dialog
    }

    void facadeAnswersTheDeviceQuestions()
    {
        FakeBridgeFamily bridge;
        CZELKRaidAPI api;
        g_ZELKRaidAPI = &api;
        auto enclosure
            = FakeEnclosurePtr::create(QStringLiteral("CT-1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x0200);
        enclosure->editSnapshot([](_CONTROLLER_INFO &info) {
            info.raidPorts[0].valid = 1;
            info.raidPorts[3].valid = 1;
            info.raidPorts[5].valid = 2; // not a group
        });
        bridge.setEnclosures({ enclosure });
        QCOMPARE(api.initializeAllControllerInfo(), 1);

        FacadeProgressDeviceAccess access;
        QVERIFY(access.isDeviceExisted(QStringLiteral("CT-1")));
        QCOMPARE(access.deviceIndex(QStringLiteral("CT-1")), 0);
        QCOMPARE(access.validRaidCount(QStringLiteral("CT-1")), 2);
        QCOMPARE(access.controllerType(QStringLiteral("CT-1")), 3);
        QVERIFY(!access.isDeviceExisted(QStringLiteral("nope")));
        QCOMPARE(access.deviceIndex(QStringLiteral("nope")), -1);
        QCOMPARE(access.controllerType(QStringLiteral("nope")), 0);

        // The product backdrop follows the enclosure's percentage through the facade.
        FakeClock clock;
        clock.setRealWaitCapMs(0);
        FakeWidgetHost host;
        DialogAnswerer answerer;
        access.setProgressPercentage(QStringLiteral("CT-1"), 30);
        {
            ProgressMessageBK backdrop;
            backdrop.progressType = 3;
            backdrop.deviceSN = QStringLiteral("CT-1");
            backdrop.show();
            ProgressMessage *dialog = backdrop.progressMessage();
            QVERIFY(waitUntil([&] { return dialog->progressBar()->value() == 30; }));
            access.setProgressPercentage(QStringLiteral("CT-1"), 100);
            QVERIFY(waitUntil([&] { return !dialog->isVisible(); }));
            QVERIFY(waitUntil([&] { return dialog->timerThread()->isFinished(); }));
        }
        access.setProgressPercentage(QStringLiteral("CT-1"), 0);
        g_ZELKRaidAPI = nullptr;
        QVERIFY(!access.isDeviceExisted(QStringLiteral("CT-1")));
        QCOMPARE(access.progressPercentage(QStringLiteral("CT-1")), 0);
    }

    void newOperationReplacesARunningOne()
    {
        Fixture f(1);
        f.devices.setScript({}, 5);
        f.show(0); // a firmware update: follows its percentage until stopped
        QVERIFY(waitUntil([&] { return f.bar() >= 5; }));
        f.backdrop.hide();
        f.show(1); // shown again without an outcome
        QVERIFY(f.dialog()->timerThread()->isRunning());
        QCOMPARE(f.dialog()->progressType(), 1);
        QVERIFY(waitUntil([&] { return f.mainWindow.eventsWritten().size() == 2; }));
        // One tick connection only: the removal gains 1 % per two ticks. Bars are read as each
        // tick is handled, after the dialog's own slot has seen it.
        QList<int> bars;
        QObject receiver;
        connect(f.dialog()->timerThread(), &ProgressMessageTimerThread::TimeOut, &receiver,
                [&] { bars << f.bar(); });
        QVERIFY(waitUntil([&] { return bars.size() >= 21; }));
        const int gained = bars.last() - bars.first();
        const int ticks = bars.size() - 1;
        QVERIFY2(gained >= ticks / 2 - 1 && gained <= ticks / 2 + 1,
                 qPrintable(QStringLiteral("%1 %, %2 ticks").arg(gained).arg(ticks)));
    }

    void risingPercentageMovesTheBar()
    {
        Fixture f;
        f.devices.type = 3;
        f.devices.setScript({ 0, 0, 10, 10, 35, 20, 70 }, 70);
        TickRecorder ticks(f.dialog()->timerThread());
        f.show(3);
        QVERIFY(waitUntil([&] { return f.bar() == 70; }));
        QCOMPARE(ticks.values(), (QList<int> { 10, 35, 70 }));
        f.dialog()->slotCloseProgressMessage(true, 0);
        QVERIFY(!f.dialog()->isVisible());
    }
};

HALVDESK_TEST_MAIN(TestProgressDialog)
#include "tst_progress_dialog.moc"
