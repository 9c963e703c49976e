#include "ControllerBackend.h"
#include "JMBridgeFamily.h"
#include "MaintenanceDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVDESK_VERSION));
    QApplication app(argc, argv);
    JMBridgeFamily::install();

    // "-h" means "start hidden", so there is no help option; unknown arguments
    // such as "/hide" are left to the shell.
    QCommandLineParser parser;
    parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }

    ControllerBackend::install(QCoreApplication::arguments());
    MaintenanceDialogs::install();

    QLabel window(QObject::tr("Zelk Halvenor"));
    window.setMinimumSize(480, 320);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
