// cmake --install into a staging folder puts the program, the libraries, the
// service with its unit and root-owned policy, the translations, the desktop
// entry and the icon in place.
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestShellInstall : public QObject
{
    Q_OBJECT

private slots:
    void installsTheWholeTree()
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty())
            QSKIP("cmake is not on the path");
        QTemporaryDir stage;
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), stage.path());
        install.setProcessEnvironment(environment);
        install.start(cmake,
                      { QStringLiteral("--install"), QString::fromLocal8Bit(qgetenv("HALVDESK_BUILD_DIR")),
                        QStringLiteral("--prefix"), QStringLiteral("/opt/zelk/halvdesk") });
        QVERIFY(install.waitForFinished(120000));
        QCOMPARE(install.exitCode(), 0);

        const QDir root(stage.path());
        for (const char *file :
             { "opt/zelk/halvdesk/bin/halvdesk", "opt/zelk/halvdesk/bin/halvdeskService",
               "opt/zelk/halvdesk/lib/libzelkCTManager.so", "lib/systemd/system/halvdeskService.service",
               "etc/zelk/halvdeskService.conf", "usr/share/applications/halvdesk.desktop",
               "usr/share/icons/hicolor/64x64/apps/halvdesk.png" })
            QVERIFY2(QFileInfo::exists(root.filePath(QLatin1String(file))), file);
        QVERIFY(!QDir(root.filePath(QStringLiteral("opt/zelk/halvdesk/translations")))
                     .entryList({ QStringLiteral("*.qm") })
                     .isEmpty());

        QFile unit(root.filePath(QStringLiteral("lib/systemd/system/halvdeskService.service")));
        QVERIFY(unit.open(QIODevice::ReadOnly));
        const QByteArray unitText = unit.readAll();
        QVERIFY(unitText.contains("ExecStart=/opt/zelk/halvdesk/bin/halvdeskService"));
        // Whatever ends it (a peer's quit, a fault), the service comes back.
        QVERIFY(unitText.contains("\nRestart=always\n"));

        // The users' socket folder: the allowed group creates in it, the sticky bit keeps each
        // user's socket from the others, everybody else stays out.
        QFile tmpfiles(root.filePath(QStringLiteral("usr/lib/tmpfiles.d/halvdesk.conf")));
        QVERIFY(tmpfiles.open(QIODevice::ReadOnly));
        QVERIFY(tmpfiles.readAll().contains("\nd /run/halvdesk 1770 root disk -\n"));

        const QFileInfo policy(root.filePath(QStringLiteral("etc/zelk/halvdeskService.conf")));
        QVERIFY(!(policy.permissions() & (QFile::WriteGroup | QFile::WriteOther)));
    }
};

HALVDESK_TEST_MAIN(TestShellInstall)
#include "tst_shell_install.moc"
