#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvdeskService"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HALVDESK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Privileged raw-sector helper of Zelk Halvenor"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    std::fprintf(stderr, "halvdeskService: the service connection is not available in this build\n");
    return 1;
}
