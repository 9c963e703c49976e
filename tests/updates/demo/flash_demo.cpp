// halvdesk-flash-demo: the real main window over an emulated KV-518CT (in-process, on
// loopback), flashing a local firmware image from the firmware page, to look at the
// page before, during and after the update. Saves PNGs into --out (default ".").
#include "CTManagerTables.h"
#include "CZELKRaidAPI.h"
#include "ControllerBackend.h"
#include "DialogAnswerer.h"
#include "EnclosureSim.h"
#include "FWInfoPage.h"
#include "MainPage.h"
#include "ProgressMessage.h"
#include "PushButton.h"
#include "RuriRerDialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace halvdesk::test;

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("dir"), QStringLiteral("."));
    parser.addOption(out);
    parser.addHelpOption();
    parser.process(app);
    const QDir pictures(parser.value(out));

    // Real time throughout: the update and the wait for the restarted enclosure take some seconds.
    EnclosureSimulation::SimConfig config;
    config.disks = 4;
    EnclosureSimulation::EnclosureSimThread server(config);
    server.sim()->withState([](EnclosureSimulation::EnclosureSim &sim) { sim.restartSilenceMs = 1500; });

    QTemporaryDir files;
    const QString image = files.filePath(QStringLiteral("KV-518CT_5.2.1.2402.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(EnclosureSimulation::EnclosureSim::firmwareImage("KV-518CT", "5.2.1", "2402"));
    file.close();
    DialogAnswerer answers;
    answers.enqueueFile(image);

    CTManagerTables::instance().reset();
    ControllerBackend::install(ControllerBackend::Options());
    g_ZELKRaidAPI = new CZELKRaidAPI;
    CTDEVICEINFO device;
    device.port = server.port();
    device.initialised = true;
    device.interfaceName = QStringLiteral("ct0");
    device.enclosureMac = QStringLiteral("02-5A-4C-4B-00-01");
    device.hostInterfaceMac = QStringLiteral("02:5a:4c:4b:00:02");

    ShellOptions options;
    options.hostDetection = false;
    options.controllerDiscovery = false;
    auto *window = new RuriRerDialog(nullptr, options);
    g_ruriRerDlg = window;
    // In place of the detector's report: the window starts from an empty address list.
    g_ZELKRaidAPI->updateCTDevIPPortInfo({ { QStringLiteral("127.0.0.1"), device } });
    QTimer::singleShot(0, window, &RuriRerDialog::slotInitContinue);

    FWInfoPage *page = nullptr;
    QTimer poll;
    int step = 0;
    int ticks = 0;
    auto save = [&](QWidget *widget, const char *name) {
        if (widget)
            widget->grab().save(pictures.filePath(QString::fromLatin1(name)));
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++ticks;
        // The detector's part: the window forgets the addresses when it asks for a new
        // discovery (as the restart wait does); the emulated link reports them again.
        if (ticks % 10 == 0 && g_ZELKRaidAPI->getCTDevIPPortInfo().isEmpty())
            g_ZELKRaidAPI->updateCTDevIPPortInfo({ { QStringLiteral("127.0.0.1"), device } });
        MainPage *main = window->mainPageWidget();
        if (step == 0 && main && window->deviceCount() == 0 && ticks % 20 == 10) {
            window->slotRefreshDevice();
        } else if (step == 0 && main && window->deviceCount() == 1 && ticks > 10) {
            main->switchPageSlot(MainPage::PageFirmware);
            page = window->findChild<FWInfoPage *>();
            step = 1;
        } else if (step == 1 && page) {
            save(window, "flash-before.png");
            page->browseTriggered();
            page->updateButton()->click();
            step = 2;
            ticks = 0;
        } else if ((step == 2 && ticks == 10)
                   || (step == 3 && g_ZELKRaidAPI->getControllerNumber() == 0 && window->progressWindow()
                       && window->progressWindow()->isVisible())) {
            // The progress window is a top-level window of its own: the display shows both. The second
            // picture while the restarted enclosure is looked for.
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                pictures.filePath(step == 2 ? QStringLiteral("flash-during-upload.png")
                                            : QStringLiteral("flash-during-restart.png")));
            ++step;
        } else if (step >= 2 && page->currentVersionLabel()->text() == QLatin1String("5.2.1.2402")
                   && !(window->progressWindow() && window->progressWindow()->isVisible())) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                pictures.filePath(QStringLiteral("flash-after.png")));
            window->doExit();
        } else if (ticks > 2400) {
            save(window, "flash-timeout.png");
            window->doExit();
        }
    });
    poll.start(100);
    const int code = app.exec();
    qInfo().noquote() << "dialogs presented:" << answers.presented().join(QStringLiteral(", "));
    window->stopWorkers();
    delete g_ZELKRaidAPI;
    g_ZELKRaidAPI = nullptr;
    return code;
}
