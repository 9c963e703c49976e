// A new controller enclosure initialised, or its storage configuration restored, from
// its initialisation page on the real window: the enclosure restarts, is found again
// and shown set up, also by the next start of the program.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "CreateRAIDPage.h"
#include "EventStore.h"
#include "InitInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "RaidConfigPage.h"

#include <QComboBox>
#include <QTimer>

using namespace halvdesk::test;

class TestJourneyCtInit : public QObject
{
    Q_OBJECT

private slots:
    void setUpFromTheInitialisationPage_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("poolsAfter");
        QTest::newRow("initialise") << false << "Initialize Device"
                                    << "Yes" << 0;
        QTest::newRow("restore") << true << "Restore Storage Configuration"
                                 << "Restore" << 1;
    }
    void setUpFromTheInitialisationPage()
    {
        QFETCH(bool, restore);
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(int, poolsAfter);
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        enclosure.sim()->withState(
            [](EnclosureSimulation::EnclosureSim &sim) { sim.quick.stepsPerState = 2; });
        {
            JourneyApp app(JourneyApp::controllerOptions(enclosure));
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(), 60000);
            MainPage *page = app.mainPage();
            InitInfoPage *init = page->initPage();
            QTRY_VERIFY_WITH_TIMEOUT(
                init && page->currentSubPage() == init && init->initButton()->isEnabled(), 20000);
            QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("KV-518CT #1"));
            Qcommon::PushButton *start = restore ? init->restoreButton() : init->initButton();
            QCOMPARE(start->text(), button);
            QVERIFY(start->isVisible());

            // The log of the process holds the earlier rows' events.
            auto logged = [&app] {
                QVector<_EVENTLOG_DATA> rows;
                app.window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
                QList<int> codes;
                for (const _EVENTLOG_DATA &row : rows)
                    codes.prepend(row.MsgID); // newest first
                return codes;
            };
            const int loggedBefore = logged().size();

            app.answers().enqueue(JourneyApp::clickButton(answer));
            // What the progress window shows while the enclosure sets itself up and restarts.
            int shownPercent = 0;
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [&] {
                ProgressMessageBK *progress = app.window()->progressWindow();
                if (progress && progress->isVisible())
                    shownPercent
                        = qMax(shownPercent, int(progress->progressMessage()->progressBar()->value()));
            });
            watch.start(5);
            start->click();
            // The page hands over to the enclosure's pages as soon as it is back, set up.
            QTRY_VERIFY_WITH_TIMEOUT(page->currentSubPage() != init && page->currentSubPage(), 60000);
            watch.stop();
            QVERIFY2(shownPercent > 0, "the progress window showed no progress");
            QCOMPARE(app.api()->getDeviceInitState(QStringLiteral("Q23CT0001")), 0);
            QCOMPARE(page->deviceSelector()->currentText(), QStringLiteral("KV-518CT-Office #1"));
            if (restore)
                QVERIFY(qobject_cast<RaidConfigPage *>(page->currentSubPage()));
            else
                QVERIFY(qobject_cast<CreateRAIDPage *>(page->currentSubPage()));
            QTRY_VERIFY_WITH_TIMEOUT(!app.window()->progressWindow()->isVisible(), 20000);
            // A few poll passes of the set-up enclosure: the old group on its disks was never shown,
            // so nothing was removed, and no disk was connected.
            QTest::qWait(500);
            const QList<int> codes = logged().mid(loggedBefore);
            QString text;
            for (int code : codes)
                text += QString::number(code) + QLatin1Char(' ');
            QVERIFY2(!codes.contains(36) && !codes.contains(27), qPrintable(text));
        }
        int pools = -1;
        bool initialised = false;
        enclosure.sim()->withState([&](EnclosureSimulation::EnclosureSim &sim) {
            pools = sim.storage.pools.size();
            initialised = sim.initialised;
        });
        QVERIFY(initialised);
        QCOMPARE(pools, poolsAfter);

        // The next start of the program finds the enclosure set up.
        JourneyApp again(JourneyApp::controllerOptions(enclosure));
        QTRY_VERIFY_WITH_TIMEOUT(again.showsDashboard(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(again.mainPage()->currentSubPage(), 20000);
        QVERIFY(again.mainPage()->currentSubPage() != again.mainPage()->initPage());
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtInit)
#include "tst_journey_ct_init.moc"
