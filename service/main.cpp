/*
 * Starts the daemon: it parses the command line, restricts the harness options to root, fills a
 * QIPCServiceOptions and hands it to a QIPCService. The service lives on the stack of main() until
 * the event loop ends, for instance through the quit that qipcsyscmd queues. Bad or forbidden
 * options end the process with code 2 before a service exists.
 */
#include "QIPCService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // A headless daemon needs no GLib main loop; Qt's own event dispatcher answers sooner.
    qputenv("QT_NO_GLIB", "1");
    // The event dispatcher is chosen while this object is constructed, so the variable above has
    // to be set before it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvdeskService"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVDESK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Privileged raw-sector helper of Zelk Halvenor"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Test harness options: they widen what the service touches, so only root may give them.
    const QCommandLineOption socketOption(
        QStringLiteral("socket"),
        QStringLiteral("Connect to <path> instead of the users' sockets in /run/halvdesk; a path ending "
                       "in / is a folder of users' sockets (root only)."),
        QStringLiteral("path"));
    const QCommandLineOption imageDirOption(
        QStringLiteral("image-dir"), QStringLiteral("Also allow disk-image files in <dir> (root only)."),
        QStringLiteral("dir"));
    const QCommandLineOption intervalOption(QStringLiteral("reconnect-interval"),
                                            QStringLiteral("Retry a lost connection after <ms> (root only)."),
                                            QStringLiteral("ms"));
    parser.addOption(socketOption);
    parser.addOption(imageDirOption);
    parser.addOption(intervalOption);
    // Ends the process itself for --help, --version and unknown options, so the code below sees
    // only a valid command line.
    parser.process(app);

    const bool testOptions
        = parser.isSet(socketOption) || parser.isSet(imageDirOption) || parser.isSet(intervalOption);
    if (testOptions && getuid() != 0) {
        std::fprintf(stderr,
                     "halvdeskService: --socket, --image-dir and --reconnect-interval are for root only\n");
        return 2;
    }
    QIPCServiceOptions options;
    if (parser.isSet(intervalOption)) {
        bool ok = false;
        options.reconnectIntervalMs = parser.value(intervalOption).toInt(&ok);
        // Text that is no number leaves ok false; 0 and -5 parse but are refused by the range
        // test.
        if (!ok || options.reconnectIntervalMs <= 0) {
            std::fprintf(stderr, "halvdeskService: invalid --reconnect-interval\n");
            return 2;
        }
    }
    // The option may be given several times; without it the list is empty.
    options.imageDirectories = parser.values(imageDirOption);

    const QString serverName = parser.isSet(socketOption)
        ? parser.value(socketOption)
        : QString::fromLatin1(QIPCService::DefaultServerName);
    qDebug().noquote() << "serverName: " << serverName;
    qDebug().noquote() << "allowed groups: " << options.policy.allowedGroups().join(QLatin1Char(','));

    QIPCService service(serverName, nullptr, options);
    qDebug() << "pIPCService: " << &service;
    return app.exec();
}
