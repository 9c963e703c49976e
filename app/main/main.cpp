#include "Clock.h"
#include "DialogPresenter.h"
#include "ShellAssembly.h"
#include "ShellExit.h"
#include "SingleAppServer.h"
#include "SingleInstance.h"
#include "Splash.h"

#include <QScreen>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QResource>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSystemSemaphore>
#include <QTextCodec>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // The version answers even while another instance runs.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("Zelk Halvenor %s\n", HALVDESK_VERSION);
            return 0;
        }
    }
    // One instance per user: the names carry the uid.
    QSystemSemaphore semaphore(SingleInstance::semaphoreKey(), 1, QSystemSemaphore::Open);
    semaphore.acquire();
    QSharedMemory memory(SingleInstance::sharedMemoryKey());
    if (SingleInstance::hasExistInstance(memory)) {
        {
            SingleAppClient client(SingleInstance::serverName());
            client.sendShowWindowReq();
        }
        semaphore.release();
        return 1;
    }
    semaphore.release();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVDESK_VERSION));
    QApplication app(argc, argv);
    // Only the resource file beside the executable, never one from the working directory.
    QResource::registerResource(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ruriRer.rcc")));

    // "-h" means "start hidden", so there is no help option; unknown arguments
    // such as "/hide" are left to the shell.
    QCommandLineParser parser;
    parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + QStringLiteral("/Zelk"));
    QApplication::setQuitOnLastWindowClosed(false);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QStringList options = QCoreApplication::arguments().mid(1);
    ShellExit::installSignalHandlers();

    ShellAssembly::Options assemblyOptions;
    assemblyOptions.arguments = QCoreApplication::arguments();
    ShellAssembly assembly(assemblyOptions);
    RuriRerDialog *window = assembly.window();
    window->move(-1000, -1000);
    window->hide();
    if (SingleInstance::startHidden(options)) {
        window->setHideOnStart(true);
    } else {
        Qcommon::Clock::instance()->sleepMs(2000);
        Splash splash;
        splash.adjustSize();
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect box = splash.frameGeometry();
            box.moveCenter(screen->geometry().center());
            splash.move(box.topLeft());
        }
        Qcommon::DialogPresenter::exec(&splash);
    }

    auto server = std::make_unique<SingleAppServer>(SingleInstance::serverName());
    QObject::connect(server.get(), &SingleAppServer::sigShowWindowReq, window, &RuriRerDialog::slotSingleApp);
    assembly.start();

    // The window's single-instance server goes first, then the assembly's exit sequence.
    return app.exec();
}
