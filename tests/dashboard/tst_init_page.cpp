// The initialisation page and its worker.

#include "DashboardFixture.h"
#include "DialogAnswerer.h"
#include "FakeClock.h"
#include "InitInfoPage.h"
#include "OneTextTranslator.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "TestMain.h"
#include "device/SnapshotBuilder.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using namespace halvdesk::test;

namespace {
// Drives InitInfoPage and its worker against a fake enclosure whose fields decide what the device
// side answers. Before a test, init() builds the fixture, a snapshot and a registered enclosure
// with one serial; the test then adjusts the fake, hands the snapshot to slotDeviceChanged() and
// clicks the page's buttons. Message boxes are answered from a DialogAnswerer's queue, which has
// to be filled in the order in which the boxes appear. Results that the worker delivers are
// awaited through signal spies.
DialogAnswerer::Answer answerWith(int button, QStringList *titles = nullptr)
{
    // The list is captured as a pointer, so it must live until the last box has been answered.
    return [button, titles](QDialog *dialog) {
        auto *box = qobject_cast<MessageBoxBase *>(dialog);
        if (box) {
            // A box without a title label still adds an empty entry, so the length of the list is
            // the number of boxes answered.
            if (titles)
                *titles << (box->titleLabel ? box->titleLabel->text() : QString());
            box->clickedButton = button;
        }
        // The dialog is rejected whichever button was chosen; the choice travels in clickedButton.
        return int(QDialog::Rejected);
    };
}
} // namespace

class TestInitPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DashboardFixture> m_fixture;
    // Shared with the fixture, so a test can change the fake's fields after it was registered and
    // the page still meets the new values.
    FakeEnclosurePtr m_enclosure;
    _CONTROLLER_INFO m_info;

private slots:
    // Registered under the name the signal and slot signatures use, which differs from the
    // struct's own name. Qt looks argument types up by that text for queued calls and signal
    // spies.
    void initTestCase() { qRegisterMetaType<_CONTROLLER_INFO>("CONTROLLER_INFO"); }
    void init()
    {
        m_fixture = std::make_unique<DashboardFixture>();
        // The snapshot and the fake below must carry the same serial, since the page receives the
        // snapshot but the calls are answered by the enclosure.
        m_info = SnapshotBuilder::kv518ct(QStringLiteral("CT1")).disks({ 0, 1 }).build();
        m_enclosure
            = FakeEnclosurePtr::create(QStringLiteral("CT1"), RURIRER_CONTROLLERTYPE_CONTROLLER, 0x202);
        m_enclosure->setSnapshot(m_info);
        // State 1 is an enclosure waiting to be initialised, and a pre-check of 0 lets it go
        // ahead. Tests override one or the other.
        m_enclosure->initState = 1;
        m_enclosure->preInitCheck = 0;
        m_fixture->registerEnclosures(QList<FakeEnclosurePtr>() << m_enclosure);
    }
    // Runs after a failed test too, so the next init() starts without leftovers. The test's own
    // reference goes before the fixture.
    void cleanup()
    {
        m_enclosure.reset();
        m_fixture.reset();
    }

    // The check value is also the state code the page must end in. Only 0 leads to the question; 1
    // and 2 turn the button into "Retry", while 3 leaves its text alone. An empty title means that
    // the title is not compared.
    void preCheckResults_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("ready") << 0 << true << QString() << QStringLiteral("Initialize Device");
        QTest::newRow("failed") << 1 << false << QStringLiteral("Failed to initializing. Please try again.")
                                << QStringLiteral("Retry");
        QTest::newRow("no disks") << 2 << false
                                  << QStringLiteral(
                                         "No disks detected. Install one or more disks to initialize the "
                                         "device.")
                                  << QStringLiteral("Retry");
        QTest::newRow("no answer") << 3 << false << QString() << QStringLiteral("Initialize Device");
    }
    void preCheckResults()
    {
        QFETCH(int, check);
        QFETCH(bool, asked);
        QFETCH(QString, title);
        QFETCH(QString, button);
        DialogAnswerer answerer;
        QStringList titles;
        // Queued for each row, although only the "ready" row uses it. Answering No keeps the
        // worker from starting there.
        answerer.enqueue(answerWith(QMessageBox::No, &titles));
        InitInfoPage page;
        page.slotDeviceChanged(m_info);
        QVERIFY(page.initButton()->isEnabled());
        // Changed after the page was set up with 0 and its button enabled, so the result seen
        // below has to come from a check made by the click.
        m_enclosure->preInitCheck = check;
        page.initButton()->click();
        QCOMPARE(titles.size(), asked ? 1 : 0);
        QCOMPARE(page.stateCode(), check);
        if (!title.isEmpty())
            QCOMPARE(page.titleLabel()->text(), title);
        QCOMPARE(page.initButton()->text(), button);
        if (!asked)
            QVERIFY(page.noteLabel()->isHidden());
        // Holds for every row: either the check stopped the run or the question was declined.
        QVERIFY(!page.worker()->isRunning());
    }

    void recoverableShowsTheRestoreButton()
    {
        m_enclosure->recoverable = true;
        InitInfoPage page;
        page.slotDeviceChanged(m_info);
        // The page has not been shown yet, so isVisible() would be false for all its children.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(!page.restoreButton()->isHidden());
        QVERIFY(page.titleLabel()->text().contains(QStringLiteral("Restore Storage Configuration")));
        page.show();
        // Showing again names the restore button as it reads, never a button that does not exist.
        QVERIFY(!page.titleLabel()->text().contains(QStringLiteral("Restore Default Settings")));
        QVERIFY(page.titleLabel()->text().contains(QStringLiteral("Restore Storage Configuration")));
    }

    void recoverablePageFitsTheRoomBelowTheTabs()
    {
        // The main page leaves about 835 x 455 pixels below its tab bar. A page taller than that at
        // its least (the German recoverable text is six lines) was drawn from under the tab bar.
        OneTextTranslator german(
            "Some of the disks were previously installed in a KV-CT:\n- Click Initialize Device to reset the "
            "KV-CT to its default settings and delete all data on the disks.\n- Click Restore Storage "
            "Configuration to restore storage settings (but not device settings) without deleting data on "
            "the "
            "disks.",
            QStringLiteral(
                "Einige der Laufwerke waren zuvor in einem KV-CT eingebaut:\n- Klicken Sie auf „Gerät "
                "initialisieren“, um das KV-CT auf die Standardeinstellungen zurückzusetzen und alle "
                "Daten auf den Laufwerken zu löschen.\n- Klicken Sie auf „Speicherkonfiguration "
                "wiederherstellen“, um die Speichereinstellungen (nicht die Geräteeinstellungen) "
                "wiederherzustellen, ohne Daten auf den Laufwerken zu löschen."));
        // Has to be installed before the page is built, so that the page picks up the German text.
        // The translator outlives the page and removes itself from the application when destroyed.
        QCoreApplication::installTranslator(&german);
        m_enclosure->recoverable = true;
        QWidget room;
        room.setFixedSize(835, 455);
        // Owned by the room, which deletes it at the end of the test.
        auto *page = new InitInfoPage(&room);
        page->slotDeviceChanged(m_info);
        // Confirms that the translation took effect; otherwise the shorter English text would be
        // measured.
        QVERIFY(page->titleLabel()->text().startsWith(QStringLiteral("Einige")));
        const QSize least = page->layout()->minimumSize();
        // A wrapped label needs more height the narrower it gets, which the plain minimum size may
        // not show. The larger value counts: a minimum of 300 with 430 needed at a width of 835
        // gives 430.
        const int leastHeight = page->layout()->hasHeightForWidth()
            ? qMax(least.height(), page->layout()->minimumHeightForWidth(835))
            : least.height();
        QVERIFY2(leastHeight <= 455, qPrintable(QString::number(leastHeight)));
        // Laid out in that room, the picture starts below the band under the tabs (10 px).
        room.show();
        QVERIFY(QTest::qWaitForWindowExposed(&room));
        // The room has no layout, so the page does not follow its size without this.
        page->resize(room.size());
        QCoreApplication::processEvents();
        QVERIFY2(page->picture()->y() >= 10, qPrintable(QString::number(page->picture()->y())));
    }

    // Only result 2 stays visible as the page's state; 0, 1, 5 and 6 all end in state 0.
    void runResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("state");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("6") << 6 << 0;
    }
    void runResults()
    {
        QFETCH(int, result);
        QFETCH(int, state);
        FakeClock clock;
        DialogAnswerer answerer;
        answerer.enqueue(answerWith(QMessageBox::Yes));
        // The restarted enclosure is found again by the discovery the facade asks for.
        FakeMainWindow window;
        // Marking the enclosure ready comes first, because the list is rebuilt right after and
        // should find it set up.
        window.onDiscoveryRequest = [this] {
            m_enclosure->initState = RURIRER_INIT_STATE_READY; // restarted set up
            m_fixture->api->initializeAllControllerInfo();
        };
        m_fixture->api->setMainWindow(&window);
        m_enclosure->initResult = result;
        // The enclosure's progress is already full: the top-up ends at once.
        m_fixture->api->setFirmwareProgressPercentage(QStringLiteral("CT1"), 100);
        InitInfoPage page;
        QSignalSpy progress(&page, &InitInfoPage::showInitDeviceProgress);
        QSignalSpy closed(&page, &InitInfoPage::closeProgressMessage);
        QSignalSpy rescan(&page, &InitInfoPage::deviceChangeRequested);
        page.slotDeviceChanged(m_info);
        page.initButton()->click();
        // Compared without waiting: the progress request goes out during the click, while the
        // close signal may come later from the worker and is awaited.
        QCOMPARE(progress.size(), 1);
        QTRY_COMPARE(closed.size(), 1);
        // The close signal carries success and the raw result. Result 2 gives (false, 2), no
        // rescan and state 2; result 0 gives (true, 0) and one rescan.
        QCOMPARE(closed.at(0).at(0).toBool(), result == 0);
        QCOMPARE(closed.at(0).at(1).toInt(), result);
        QCOMPARE(rescan.size(), result == 0 ? 1 : 0);
        QCOMPARE(page.stateCode(), state);
        // Exactly one call: a failing result is reported and not tried again.
        QCOMPARE(m_enclosure->callCount(QStringLiteral("runInitDevice")), 1);
        // The lock must be released after a failed run as well as a good one.
        QVERIFY(!m_fixture->api->isHandleLocked());
        // The window lives on this stack, so the facade's pointer to it is taken back first.
        m_fixture->api->setMainWindow(nullptr);
    }

    void emptySerialFinishesOnce()
    {
        InitDeviceThread worker;
        QSignalSpy finished(&worker, &InitDeviceThread::UpdateFinish);
        worker.setParameters(QString(), QString(), false);
        worker.start();
        QVERIFY(worker.wait(5000));
        QTRY_COMPARE(finished.size(), 1);
        // The second argument is the result code, so an empty serial ends as a failure, and the
        // next check shows that the device was not asked.
        QCOMPARE(finished.at(0).at(1).toInt(), 1);
        QCOMPARE(m_enclosure->callCount(QStringLiteral("runInitDevice")), 0);
    }

    // An enclosure already initialising is followed without a question.
    void initialisingStartsAtOnce()
    {
        FakeClock clock;
        DialogAnswerer answerer;
        m_enclosure->initState = 2;
        m_fixture->api->setFirmwareProgressPercentage(QStringLiteral("CT1"), 100);
        InitInfoPage page;
        QSignalSpy progress(&page, &InitInfoPage::showInitDeviceProgress);
        QSignalSpy closed(&page, &InitInfoPage::closeProgressMessage);
        page.slotDeviceChanged(m_info);
        // The progress request comes from slotDeviceChanged() itself; no button is clicked in this
        // test.
        QCOMPARE(progress.size(), 1);
        QCOMPARE(answerer.presented().size(), 0);
        QTRY_COMPARE(closed.size(), 1);
    }

    void cancelledBoxesChangeNothing()
    {
        DialogAnswerer answerer;
        // The queue follows the clicks below: No answers the initialise box, Cancel the restore
        // box.
        answerer.enqueue(answerWith(QMessageBox::No));
        answerer.enqueue(answerWith(QMessageBox::Cancel));
        m_enclosure->recoverable = true;
        InitInfoPage page;
        QSignalSpy progress(&page, &InitInfoPage::showInitDeviceProgress);
        QSignalSpy restore(&page, &InitInfoPage::showRecoveDeviceProgress);
        page.slotDeviceChanged(m_info);
        page.initButton()->click();
        page.restoreButton()->click();
        QCOMPARE(progress.size() + restore.size(), 0);
        // Both questions did appear, so the missing signals are due to the answers.
        QCOMPARE(answerer.presented().size(), 2);
        QVERIFY(!page.worker()->isRunning());
    }

    void restartNowMarksFailed()
    {
        m_enclosure->rebootAccepted = true;
        InitInfoPage page;
        page.slotDeviceChanged(m_info);
        page.slotRestart();
        QCOMPARE(page.stateCode(), 1);
        // The same snapshot arrives again, and the failure must survive it. Only the
        // slotRefreshDevice() call below brings the state back to 0.
        page.slotDeviceChanged(m_info);
        QCOMPARE(page.titleLabel()->text(), QStringLiteral("Failed to initializing. Please try again."));
        QCOMPARE(page.initButton()->text(), QStringLiteral("Retry"));
        // The button has to stay usable, as it is now the way to try again.
        QVERIFY(page.initButton()->isEnabled());
        page.slotRefreshDevice();
        QCOMPARE(page.stateCode(), 0);
    }
};

HALVDESK_TEST_MAIN(TestInitPage)
#include "tst_init_page.moc"
