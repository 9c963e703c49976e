// halvdesk-demo: the real main window over fake enclosures, for screenshots and
// the idle benchmark. Scenario: --enclosures N (0 to 4), --volumes N (0 to 3
// mounted volumes of the first enclosure in a fake host tree), --balloon TEXT
// (a balloon through the tray a second after the start), --gallery FOLDER (the
// waiting dialogs and reminders as PNGs), --screenshot FILE (taken after
// --after-ms and the program ends), --tray-menu FILE (the tray's menu; its
// submenus beside it as FILE-1.png, ...), --language CODE (picked as the user does,
// once the window is up), --grab-display FILE (the whole display, to look at the
// real halvdesk).
#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "HostDiskVolumes.h"
#include "HostFixture.h"
#include "RuriRerDialog.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using namespace halvdesk::test;

// Builds the fakes, then the facade, then the window, and leaves the rest to timers that fire once
// app.exec() runs. The timer lambdas capture locals of main by reference, which holds because main
// stays in app.exec() while they run.
int main(int argc, char *argv[])
{
    // Qt reads this attribute when the application object is constructed, so it has to be set
    // before app.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QApplication app(argc, argv);
    // Closing the last visible window, such as a dialog of the gallery, must not end the event
    // loop while pictures are still to be taken.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    const QCommandLineOption enclosures(QStringLiteral("enclosures"),
                                        QStringLiteral("Fake enclosures (0-4)."), QStringLiteral("n"),
                                        QStringLiteral("1"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the window here."),
                                        QStringLiteral("file"));
    const QCommandLineOption trayMenu(QStringLiteral("tray-menu"), QStringLiteral("Save the tray menu here."),
                                      QStringLiteral("file"));
    const QCommandLineOption volumes(QStringLiteral("volumes"), QStringLiteral("Mounted host volumes (0-3)."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption balloon(QStringLiteral("balloon"),
                                     QStringLiteral("Show this balloon through the tray after the start."),
                                     QStringLiteral("text"));
    const QCommandLineOption gallery(QStringLiteral("gallery"),
                                     QStringLiteral("Save the waiting dialogs and reminders here, then end."),
                                     QStringLiteral("folder"));
    const QCommandLineOption after(QStringLiteral("after-ms"), QStringLiteral("Delay before the pictures."),
                                   QStringLiteral("ms"), QStringLiteral("3000"));
    const QCommandLineOption answer(QStringLiteral("answer-dialogs"),
                                    QStringLiteral("Reject every modal dialog."));
    const QCommandLineOption grabDisplay(
        QStringLiteral("grab-display"),
        QStringLiteral("Only save the whole display here (another program's window)."),
        QStringLiteral("file"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Switch to this language (de_de, ja_jp...) after the start."), QStringLiteral("code"));
    parser.addOptions({ enclosures, volumes, balloon, gallery, screenshot, trayMenu, after, answer,
                        grabDisplay, language });
    parser.addHelpOption();
    parser.process(app);
    // Returns before any fake or window exists, so the picture holds only what is already on the
    // display. The exit code is 0 when the file was saved and 1 when not.
    if (parser.isSet(grabDisplay))
        return QGuiApplication::primaryScreen()->grabWindow(0).save(parser.value(grabDisplay)) ? 0 : 1;

    // Stays null in an interactive run, so that dialogs wait for the user. The gallery lambda uses
    // it unchecked, which is why the gallery option has to be in this condition.
    std::unique_ptr<DialogAnswerer> answerer;
    if (parser.isSet(answer) || parser.isSet(screenshot) || parser.isSet(trayMenu) || parser.isSet(gallery))
        answerer = std::make_unique<DialogAnswerer>();

    FakeBridgeFamily bridge;
    QList<FakeEnclosurePtr> fakes;
    // The order matters: --enclosures 2 shows the first two entries, and the custom name below is
    // chosen by index.
    const QList<_CONTROLLER_INFO> presets
        = { Snapshots::kv73Raid5AndFreeDisk(), Snapshots::kv71Normal(),
            Snapshots::kv73DegradedAndRebuilding(), Snapshots::kv73Empty() };
    // Out of range numbers are clamped, so 7 gives 4; text that is no number reads as 0 and gives
    // no enclosure.
    const int count = qBound(0, parser.value(enclosures).toInt(), presets.size());
    for (int i = 0; i < count; ++i) {
        const _CONTROLLER_INFO info = presets.at(i);
        auto enclosure = FakeEnclosurePtr::create(
            EventLogWriter::deviceId(info), RURIRER_CONTROLLERTYPE(info.controllerType), info.productId);
        enclosure->setSnapshot(info);
        enclosure->options.setCustomName(i == 1 ? QStringLiteral("KV-71") : QStringLiteral("KV-73"));
        fakes << enclosure;
    }
    bridge.setEnclosures(fakes);

    // Host volumes: partitions of the first enclosure's RAID group disk (host disk 4) in a fake
    // host tree, found through the application's own host lookup.
    std::unique_ptr<HostFixture> host;
    const int volumeCount = qBound(0, parser.value(volumes).toInt(), 3);
    if (volumeCount > 0) {
        host = std::make_unique<HostFixture>();
        // The list is cut from the front: --volumes 2 mounts Photos and Backup.
        host->addMountedVolumes(
            QStringLiteral("sdd"),
            QStringList { QStringLiteral("Photos"), QStringLiteral("Backup"), QStringLiteral("Projects") }
                .mid(0, volumeCount));
    }
    // Declared after the host tree, so it is destroyed before it. The facade keeps working with
    // its address, and is deleted before main returns and this object goes.
    HostDiskVolumes hostVolumes;

    g_ZELKRaidAPI = new CZELKRaidAPI;
    g_ZELKRaidAPI->setHostVolumeLookup(&hostVolumes);
    ShellOptions options;
    options.hostDetection = false;
    options.controllerDiscovery = false;
    auto *window = new RuriRerDialog(nullptr, options);
    g_ruriRerDlg = window;
    // Runs on the first turn of the event loop, not here, since app.exec() has not started yet.
    QTimer::singleShot(0, window, &RuriRerDialog::slotInitContinue);
    if (parser.isSet(language))
        QTimer::singleShot(0, window, [window, code = parser.value(language)] {
            // The action lives only for this direct call and carries the language in its data, as
            // a picked menu entry would.
            QAction pick;
            pick.setData(window->languageSupport().lanNames.value(code));
            window->slotLanguageChanged(&pick);
        });
    if (parser.isSet(balloon))
        QTimer::singleShot(1000, window, [window, text = parser.value(balloon)] {
            window->showBalloonTip(QStringLiteral("Zelk Halvenor"), text, 1);
        });

    const int delay = parser.value(after).toInt();
    if (parser.isSet(gallery)) {
        // Each box is shown as the window shows it; the answer saves it and closes it.
        const QString folder = parser.value(gallery);
        // folder is copied because its block has ended by the time the timer fires.
        QTimer::singleShot(delay, window, [&, folder] {
            const auto saveNext = [&](const QString &name) {
                // The answer runs later, when a box opens, so it keeps its own copies of folder
                // and name.
                answerer->enqueue([folder, name](QDialog *dialog) {
                    dialog->adjustSize();
                    dialog->show();
                    // Lets the pending layout and paint events run, so that the grab shows the
                    // finished dialog.
                    QCoreApplication::processEvents();
                    dialog->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
                    dialog->hide();
                    return int(QDialog::Rejected);
                });
            };
            for (int type = 1; type <= 4; ++type) {
                // The answer is queued before the slot that opens the box; the other way round,
                // the box would find no answer waiting for it. Type 1 is saved as waiting-1.png.
                saveNext(QStringLiteral("waiting-%1").arg(type));
                window->slotShowWaitingDlg(type);
            }
            saveNext(QStringLiteral("reminder-scsi-generic"));
            window->slotShowKEXTAllowRemind();
            saveNext(QStringLiteral("message-disk-access"));
            window->slotShowAllowServiceDiskAccessMessage();
            window->doExit();
        });
    }
    if (parser.isSet(screenshot) || parser.isSet(trayMenu)) {
        QTimer::singleShot(delay, window, [&] {
            if (parser.isSet(screenshot))
                window->grab().save(parser.value(screenshot));
            if (parser.isSet(trayMenu)) {
                QMenu *menu = window->trayMenu();
                menu->popup(QPoint(100, 100));
                // popup() returns at once, so the grab waits 300 ms for the menu to be drawn. menu
                // is copied because it is a local of the outer lambda, which has returned by then.
                QTimer::singleShot(300, [&, menu] {
                    const QString file = parser.value(trayMenu);
                    menu->grab().save(file);
                    // Each submenu beside the menu, as a user would open it.
                    int index = 0;
                    for (QAction *action : menu->actions()) {
                        // Entries without a submenu are skipped and use up no number.
                        if (!action->menu())
                            continue;
                        action->menu()->popup(menu->geometry().topRight());
                        QCoreApplication::processEvents();
                        const QFileInfo info(file);
                        // For --tray-menu out/tray.png the first submenu goes to out/tray-1.png
                        // and the second to out/tray-2.png.
                        action->menu()->grab().save(info.path() + QLatin1Char('/') + info.completeBaseName()
                                                    + QStringLiteral("-%1.png").arg(++index));
                        action->menu()->hide();
                    }
                    window->doExit();
                });
                // Leaves the exit to the inner timer; going on to doExit() here would end the
                // program before the menu is saved.
                return;
            }
            window->doExit();
        });
    }
    const int code = app.exec();
    // The workers are stopped while the facade still exists, and only then is it deleted. The
    // bridge, the fakes and the host lookup are locals of main and outlast both steps.
    window->stopWorkers();
    delete g_ZELKRaidAPI;
    g_ZELKRaidAPI = nullptr;
    return code;
}
