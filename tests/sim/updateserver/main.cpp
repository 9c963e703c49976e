// halvdesk-update-sim: serves release descriptions, packages and installers from a
// folder on loopback, so halvdesk's update checks can be pointed at it through the
// "FWInfoHost"/"FWInfoPort"/"FWInfoSSL" and "SoftwareInfo..." settings.
#include "UpdateServerSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// The options are turned into routes and a certificate before the server starts listening, so the
// first request already meets the full table. The exit code is 2 when the certificate or key
// cannot be read, 1 when the port cannot be opened, and otherwise whatever the event loop returns.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated update server on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)"),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption rootOption(
        QStringLiteral("root"), QStringLiteral("Folder whose files are served"), QStringLiteral("dir"));
    const QCommandLineOption tlsOption(QStringLiteral("tls"),
                                       QStringLiteral("Serve HTTPS with CERT,KEY (PEM files)"),
                                       QStringLiteral("cert,key"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral(
            "PATH:KIND, KIND one of silence, truncate, stall, chunked, close, drip (1 byte a "
            "second), gzip (compressed although not asked for), gzip-unsaid (compressed without saying so), "
            "endless (chunked without end), "
            "overlong (announces 64 KiB, then sends "
            "chunked without end), 404, 500"),
        QStringLiteral("path:kind"));
    parser.addOptions({ portOption, rootOption, tlsOption, faultOption });
    // Prints the help or a parse error and ends the process itself on --help, an unknown option or
    // a missing value, so the code below runs with well-formed options.
    parser.process(app);

    QTextStream err(stderr);
    // Declared after app, so it is destroyed before the application object that its sockets and
    // events depend on.
    UpdateSim::UpdateServerSim server;
    if (parser.isSet(rootOption))
        server.serveFolder(parser.value(rootOption));
    if (parser.isSet(tlsOption)) {
        // value() gives an empty string for a part that is not there. "cert.pem" without a comma
        // therefore leaves the key file without a name, its open() fails, and the run ends with
        // code 2.
        const QStringList files = parser.value(tlsOption).split(QLatin1Char(','));
        QFile cert(files.value(0));
        QFile key(files.value(1));
        if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
            err << "cannot read the certificate or key\n";
            return 2;
        }
        // Both are read as PEM, the default encoding of these constructors, and the key has to be
        // an RSA one.
        server.setTls(QSslCertificate(cert.readAll()), QSslKey(key.readAll(), QSsl::Rsa));
    }
    // The option may be repeated, and each occurrence sets one route.
    for (const QString &fault : parser.values(faultOption)) {
        // The last colon is the separator, so the path may hold colons itself: "/a:b/x.bin:stall"
        // gives the path "/a:b/x.bin" and the kind "stall".
        const int colon = fault.lastIndexOf(QLatin1Char(':'));
        const QString path = fault.left(colon);
        const QString kind = fault.mid(colon + 1);
        UpdateSim::Route route;
        route.folderFile = path;
        bool numeric = false;
        // A number is tried first: "404" sets the status and leaves the fault at None, while
        // "stall" fails to convert and goes on to the names.
        const int status = kind.toInt(&numeric);
        if (numeric)
            route.status = status;
        else if (kind == QLatin1String("silence"))
            route.fault = UpdateSim::Fault::Silence;
        else if (kind == QLatin1String("truncate"))
            route.fault = UpdateSim::Fault::Truncate;
        else if (kind == QLatin1String("stall"))
            route.fault = UpdateSim::Fault::Stall;
        else if (kind == QLatin1String("chunked"))
            route.fault = UpdateSim::Fault::Chunked;
        else if (kind == QLatin1String("close"))
            route.fault = UpdateSim::Fault::Close;
        else if (kind == QLatin1String("drip"))
            route.fault = UpdateSim::Fault::Drip;
        else if (kind == QLatin1String("gzip"))
            route.fault = UpdateSim::Fault::Gzip;
        else if (kind == QLatin1String("gzip-unsaid"))
            route.fault = UpdateSim::Fault::GzipUnsaid;
        else if (kind == QLatin1String("endless"))
            route.generatedBytes = UpdateSim::kEndless;
        else if (kind == QLatin1String("overlong")) {
            route.generatedBytes = UpdateSim::kEndless;
            // This is what sets the kind apart from "endless": a length of 65536 bytes is
            // announced for a body that has no end.
            route.announcedBytes = 64 * 1024;
        }
        server.setRoute(path, route);
    }
    if (!server.start(static_cast<quint16>(parser.value(portOption).toUInt()))) {
        err << "cannot listen: " << server.errorString() << "\n";
        return 1;
    }
    // An endless body goes on until the client closes its connection: that is told.
    QObject::connect(
        &server, &UpdateSim::UpdateServerSim::clientClosed, &app, [](const QString &path, qint64 sent) {
            // The line is flushed at once, so a script reading the output through a pipe need not
            // wait for a full buffer.
            QTextStream(stdout) << "client closed " << path << " after " << sent << " bytes" << Qt::endl;
        });
    // Printed after start() has succeeded, because with port 0 the real port is not known earlier.
    QTextStream(stdout) << "serving on " << server.baseUrl() << Qt::endl;
    return app.exec();
}
