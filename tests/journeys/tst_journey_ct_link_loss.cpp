// A controller enclosure's link goes while the window waits on the enclosure in a nested event
// loop (a question of the initialisation page, a device-log download): the link change that
// loop lets in reaches the registry, and the window goes on turning, answers and finds the
// enclosure again once its link is back.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "FreezeWatch.h"
#include "InitInfoPage.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RecordingLauncher.h"

#include <QTemporaryDir>
#include <QTimer>

using namespace halvdesk::test;
using EnclosureSimulation::Fault;

namespace {

const QString kEnclosure = QStringLiteral("Q23CT0001");

} // namespace

class TestJourneyCtLinkLoss : public QObject
{
    Q_OBJECT

    RecordingLauncher m_launcher;

private slots:
    void init() { Qcommon::DesktopLauncher::setInstance(&m_launcher); }
    void cleanup() { Qcommon::DesktopLauncher::setInstance(nullptr); }

    // The initialisation page asks the enclosure whether its storage can be restored on every report
    // of it; the link goes while that answer is held back.
    void linkGoesWhileThePageAsksTheEnclosure()
    {
        EnclosureSimulation::SimConfig config;
        config.initialised = false;
        LoopbackController enclosure(config);
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        JOURNEY_VERIFY(app, app.mainPage()->currentSubPage() == app.mainPage()->initPage());

        FreezeWatch watch("the link went during the restore question");
        enclosure.sim()->injectFault(Fault(Fault::Delay, 3000, QStringLiteral("check_can_recovery"), -1));
        // The link goes the moment the question arrives, while the page waits for its answer in a
        // nested event loop, which also runs what the detector then reports.
        bool asked = false;
        QObject context;
        connect(enclosure.sim(), &EnclosureSimulation::EnclosureSim::requestReceived, &context,
                [&](const QString &key) {
                    if (asked || !key.contains(QStringLiteral("check_can_recovery")))
                        return;
                    asked = true;
                    enclosure.setPlugged(false);
                });
        // The poller's report of a changed enclosure state refreshes the page, which asks again.
        MainPage *page = app.mainPage();
        QMetaObject::invokeMethod(
            page, [page] { page->slotUpdateEnclosureStatus(); }, Qt::QueuedConnection);
        JOURNEY_VERIFY(app, asked);
        JOURNEY_VERIFY(app, !app.api()->getCTDevIPPortInfo().contains(LoopbackController::Address));

        enclosure.sim()->clearFaults();
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, app.api()->getCTDevIPPortInfo().contains(LoopbackController::Address));
        JOURNEY_VERIFY(app, app.api()->isDeviceExisted(kEnclosure));
        JOURNEY_VERIFY(app, app.mainPage()->currentSubPage() == app.mainPage()->initPage());
    }

    // A device log that comes slowly; its link goes in the middle of the download.
    void linkGoesDuringADeviceLogDownload()
    {
        LoopbackController enclosure;
        JourneyApp app(JourneyApp::controllerOptions(enclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
        enclosure.sim()->withState([](EnclosureSimulation::EnclosureSim &sim) {
            sim.deviceLog = QByteArray("PK\x03\x04", 4) + QByteArray(64 * 1024, 'L');
        });
        enclosure.sim()->injectFault(Fault(Fault::Slow, 16 * 1024, QStringLiteral("dvk_dump_log.cgi"), -1));

        FreezeWatch watch("the link went during a device-log download");
        QTemporaryDir folder;
        app.answers().enqueueFile(folder.filePath(QStringLiteral("office.zip")));
        // Under way in the nested loop of the download when the link goes.
        QTimer::singleShot(1000, [&enclosure] { enclosure.setPlugged(false); });
        MainWindowWidgetServices::instance()->checkAndDownloadDeviceLog();
        // The download ended (the slow answer came whole or was cut short) and said so.
        const QString told = app.answers().presented().last();
        QVERIFY2(told.endsWith(QStringLiteral(":Download Successful"))
                     || told.endsWith(QStringLiteral(":Download Failed")),
                 qPrintable(told));
        JOURNEY_VERIFY(app, !app.api()->getCTDevIPPortInfo().contains(LoopbackController::Address));

        enclosure.sim()->clearFaults();
        enclosure.setPlugged(true);
        JOURNEY_VERIFY(app, app.api()->isDeviceExisted(kEnclosure));
        JOURNEY_VERIFY(app, app.showsDashboard());
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtLinkLoss)
#include "tst_journey_ct_link_loss.moc"
