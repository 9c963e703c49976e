#include "DarkTheme.h"
#include "Logger.h"
#include "RuriRerSettings.h"
#include "ShellAssembly.h"
#include "ShellExit.h"
#include "SingleAppServer.h"
#include "SingleInstance.h"
#include "StartupSplash.h"
#include "UserRuntimeFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QResource>
#include <QStandardPaths>
#include <QTextCodec>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// "-h" is the hidden start, so only "--help" asks for this.
const char kHelp[] = "Usage: halvdesk [options]\n"
                     "Manages Zelk external RAID enclosures.\n"
                     "\n"
                     "Options:\n"
                     "  -h, /hide        Start hidden in the tray.\n"
                     "  --ct-link IF     Also look for controller enclosures on the network link IF\n"
                     "                   (repeatable).\n"
                     "  -v, --version    Print the version and end.\n"
                     "  --help           Print these options and end.\n";

} // namespace

int main(int argc, char *argv[])
{
    // The version and the options answer even while another instance runs.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("Zelk Halvenor %s\n", HALVDESK_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    // One instance per user, decided in the user's private folder. The answer is one line on the
    // terminal: the window that comes forward may be on another screen.
    QString folderProblem;
    const QString folder = UserRuntimeFolder::find(&folderProblem);
    InstanceClaim instance(folder, folderProblem);
    const InstanceClaim::Outcome outcome = instance.claim();
    if (outcome != InstanceClaim::Outcome::First)
        std::fprintf(stderr, "%s\n", qUtf8Printable(instance.message()));
    if (outcome == InstanceClaim::Outcome::Shown || outcome == InstanceClaim::Outcome::NotReached)
        return 1;

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVDESK_VERSION));
    QApplication app(argc, argv);
    // Tooltips without a style sheet rule of their own would show as light boxes on the dark window.
    QToolTip::setPalette(DarkTheme::palette());
    // Only the resource file beside the executable, never one from the working directory.
    QResource::registerResource(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ruriRer.rcc")));

    // Something is on screen at once: the waits for the service, the discovery and the first scan
    // run behind the splash, which stays until the window follows it.
    const QStringList options = QCoreApplication::arguments().mid(1);
    const bool hidden = SingleInstance::startHidden(options);
    StartupSplash startup(!hidden);

    // "-h" means "start hidden" ("--help" was answered above); unknown arguments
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
    ShellExit::installSignalHandlers();

    ShellAssembly::Options assemblyOptions;
    assemblyOptions.arguments = QCoreApplication::arguments();
    // The service may connect as soon as the channel listens; nothing waits for it here.
    assemblyOptions.serviceInBackground = true;
    ShellAssembly assembly(assemblyOptions);
    RuriRerDialog *window = assembly.window();
    window->move(-1000, -1000);
    window->hide();
    window->setHideOnStart(hidden);
    window->setSplash(startup.splash());
    startup.releaseLanguage();

    // Without the lock another copy may run, whose socket this one must not take over.
    std::unique_ptr<SingleAppServer> server;
    if (outcome == InstanceClaim::Outcome::First) {
        server = std::make_unique<SingleAppServer>(instance.serverName());
        QObject::connect(server.get(), &SingleAppServer::sigShowWindowReq, window,
                         &RuriRerDialog::slotSingleApp);
    } else {
        QCOMMON_LOG(Error, "[RURIRer] main %s", qUtf8Printable(instance.message()));
    }
    assembly.start();

    // The window's single-instance server goes first, then the assembly's exit sequence.
    const int code = app.exec();
    // A change or a request whose enclosure does not answer may still run on its thread: the teardown would
    // wait for it, or free what it works with. The window closed its event log at its exit; the settings,
    // which note a change's unknown outcome for the next start, are written now (never freed: that thread
    // may still read them), and the program ends.
    if (!assembly.shutDown()) {
        QCOMMON_LOG(Error, "[RURIRer] main work still runs: the program ends without waiting for it");
        server.reset();
        RuriRerSettings::getInstance()->sync();
        Qcommon::Logger::getInstance()->flush();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
