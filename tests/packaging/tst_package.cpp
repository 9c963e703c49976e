// The Debian package: built with CPack from this build tree, then read with dpkg-deb and lintian.
#include "IsolatedEnvironment.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

using namespace halvdesk::test;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray output;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.output = process.readAll();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = process.readAll();
    return result;
}

/// One entry of `dpkg-deb --contents`: mode text, owner/group, path (without the leading ".").
struct Entry
{
    QString mode;
    QString owner;
    QString path;
};

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *tool : { "dpkg-deb", "dpkg-shlibdeps", "dpkg", "lintian" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(
                    qPrintable(QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(tool)));
        }
        QVERIFY(m_dir.isValid());
        const Run cpack
            = run(QStringLiteral(HALVDESK_CPACK),
                  { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                    buildDir() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), m_dir.path() });
        QVERIFY2(cpack.exitCode == 0, cpack.output.constData());
        m_arch = QString::fromLatin1(
            run(QStringLiteral("dpkg"), { QStringLiteral("--print-architecture") }).output.trimmed());
        m_deb = m_dir.filePath(
            QStringLiteral("halvdesk_%1_%2.deb").arg(QStringLiteral(HALVDESK_VERSION), m_arch));
        QVERIFY2(QFile::exists(m_deb), qPrintable(QDir(m_dir.path()).entryList().join(QLatin1Char(' '))));

        const Run contents = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--contents"), m_deb });
        QCOMPARE(contents.exitCode, 0);
        for (const QByteArray &line : contents.output.split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split(
                QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            if (fields.size() >= 6)
                m_entries << Entry { fields.at(0), fields.at(1), fields.at(5).mid(1) };
        }
        QVERIFY(!m_entries.isEmpty());
        const Run extract = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--extract"), m_deb, tree() });
        QVERIFY2(extract.exitCode == 0, extract.output.constData());
    }

    void control()
    {
        auto field = [&](const QString &name) {
            return QString::fromUtf8(
                run(QStringLiteral("dpkg-deb"), { QStringLiteral("--field"), m_deb, name }).output.trimmed());
        };
        QCOMPARE(field(QStringLiteral("Package")), QStringLiteral("halvdesk"));
        QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(HALVDESK_VERSION));
        QCOMPARE(field(QStringLiteral("Architecture")), m_arch);
        QVERIFY(!field(QStringLiteral("Maintainer")).isEmpty());
        // The libraries the binaries link (from shlibdeps), the fonts of the languages and Qt's
        // own translations.
        const QStringList depends = field(QStringLiteral("Depends")).split(QStringLiteral(", "));
        for (const QString &needed :
             { QStringLiteral("libc6"), QStringLiteral("libqt5core5a"), QStringLiteral("libqt5widgets5"),
               QStringLiteral("libqt5network5"), QStringLiteral("fonts-noto-cjk"),
               QStringLiteral("fonts-thai-tlwg"), QStringLiteral("qttranslations5-l10n") }) {
            const bool listed = std::any_of(depends.cbegin(), depends.cend(), [&](const QString &item) {
                return item == needed || item.startsWith(needed + QLatin1Char(' '));
            });
            QVERIFY2(
                listed,
                qPrintable(needed + QStringLiteral(" missing from ") + depends.join(QStringLiteral(", "))));
        }
        const QString control = m_dir.filePath(QStringLiteral("control"));
        QVERIFY(run(QStringLiteral("dpkg-deb"), { QStringLiteral("--control"), m_deb, control }).exitCode
                == 0);
        QFile listed(control + QStringLiteral("/conffiles"));
        QVERIFY(listed.open(QIODevice::ReadOnly));
        QCOMPARE(listed.readAll().trimmed(), QByteArray("/etc/zelk/halvdeskService.conf"));
        for (const char *script : { "postinst", "prerm", "postrm" }) {
            const QFileInfo info(control + QLatin1Char('/') + QLatin1String(script));
            QVERIFY2(info.isExecutable(), script);
        }
    }

    void contents()
    {
        const QString prefix = QStringLiteral(HALVDESK_PREFIX);
        // What cmake --install installs, and what every Debian package carries; nothing else.
        const QList<QRegularExpression> expected {
            QRegularExpression(QStringLiteral("^%1/bin/halvdesk$").arg(prefix)),
            QRegularExpression(QStringLiteral("^%1/bin/halvdeskService$").arg(prefix)),
            QRegularExpression(QStringLiteral("^%1/lib/libzelkCTManager\\.so(\\.[0-9]+)*$").arg(prefix)),
            QRegularExpression(QStringLiteral("^%1/lib/libzelkUsbScsi\\.so(\\.[0-9]+)*$").arg(prefix)),
            QRegularExpression(QStringLiteral("^%1/translations/[A-Za-z_]+\\.qm$").arg(prefix)),
            QRegularExpression(QStringLiteral("^/lib/systemd/system/halvdeskService\\.service$")),
            QRegularExpression(QStringLiteral("^/usr/lib/tmpfiles\\.d/halvdesk\\.conf$")),
            QRegularExpression(QStringLiteral("^/etc/zelk/halvdeskService\\.conf$")),
            QRegularExpression(QStringLiteral("^/usr/share/applications/halvdesk\\.desktop$")),
            QRegularExpression(QStringLiteral("^/usr/share/icons/hicolor/64x64/apps/halvdesk\\.png$")),
            QRegularExpression(QStringLiteral("^/usr/share/doc/halvdesk/(copyright|changelog\\.gz)$")),
            QRegularExpression(QStringLiteral("^/usr/share/lintian/overrides/halvdesk$")),
        };
        QSet<int> seen;
        for (const Entry &entry : m_entries) {
            if (entry.path.endsWith(QLatin1Char('/')))
                continue;
            int match = -1;
            for (int i = 0; i < expected.size() && match < 0; ++i) {
                if (expected.at(i).match(entry.path).hasMatch())
                    match = i;
            }
            QVERIFY2(match >= 0, qPrintable(QStringLiteral("unexpected file ") + entry.path));
            seen.insert(match);
        }
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(seen.contains(i), qPrintable(QStringLiteral("missing ") + expected.at(i).pattern()));
        // The test build of the chips' library emulates them: never in the package.
        QVERIFY(!QFile::exists(tree() + prefix + QStringLiteral("/lib/sim")));
    }

    void ownershipAndModes()
    {
        for (const Entry &entry : m_entries) {
            QCOMPARE(entry.owner, QStringLiteral("root/root"));
            if (!entry.mode.startsWith(QLatin1Char('l')))
                QVERIFY2(entry.mode.at(8) != QLatin1Char('w'),
                         qPrintable(entry.mode + QLatin1Char(' ') + entry.path));
            if (entry.path.endsWith(QLatin1String("/bin/halvdeskService")))
                QCOMPARE(entry.mode, QStringLiteral("-rwxr-xr-x"));
            if (entry.path == QLatin1String("/etc/zelk/halvdeskService.conf"))
                QCOMPARE(entry.mode, QStringLiteral("-rw-r--r--"));
        }
    }

    void systemIntegrationNamesTheInstalledPrograms()
    {
        // Made at install time: they must name the package's prefix, never the build's staging tree.
        const QString bin = QStringLiteral(HALVDESK_PREFIX) + QStringLiteral("/bin/");
        QFile unit(tree() + QStringLiteral("/lib/systemd/system/halvdeskService.service"));
        QVERIFY(unit.open(QIODevice::ReadOnly));
        const QByteArray unitText = unit.readAll();
        QVERIFY(unitText.contains(("\nExecStart=" + bin + QStringLiteral("halvdeskService\n")).toUtf8()));
        // Whatever ends it (a peer's quit, a fault), the service comes back.
        QVERIFY(unitText.contains("\nRestart=always\n"));
        QFile desktop(tree() + QStringLiteral("/usr/share/applications/halvdesk.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        QVERIFY(desktop.readAll().contains(("\nExec=" + bin + QStringLiteral("halvdesk\n")).toUtf8()));
    }

    void lintianFindsNoError()
    {
        const Run lintian = run(QStringLiteral("lintian"),
                                { QStringLiteral("--fail-on"), QStringLiteral("error"),
                                  QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_deb });
        // Warnings and notes are shown, not failed on.
        if (!lintian.output.trimmed().isEmpty())
            qInfo().noquote() << "lintian:\n" << lintian.output.trimmed();
        QVERIFY2(lintian.exitCode == 0, lintian.output.constData());
    }

private:
    QString tree() const { return m_dir.filePath(QStringLiteral("tree")); }

    QTemporaryDir m_dir;
    QString m_arch;
    QString m_deb;
    QList<Entry> m_entries;
};

HALVDESK_TEST_MAIN(TestPackage)
#include "tst_package.moc"
