/*
 * Hands web addresses, files and folders to the desktop, checking each target before anything is
 * opened. Requests go through Qt's desktop services, a D-Bus call or a detached process, so a true
 * result means that the request was handed over, not that a window appeared. instance() returns
 * the launcher stored by setInstance(), or a built-in one while none is stored.
 */
#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef HALVDESK_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

#include <atomic>

namespace Qcommon {

namespace {
DesktopLauncher &desktopLauncher()
{
    static DesktopLauncher launcher;
    return launcher;
}

// Held as a plain pointer without ownership, so an installed launcher must be reset before it is
// destroyed.
std::atomic<DesktopLauncher *> installedLauncher { nullptr };
} // namespace

bool DesktopLauncher::openUrl(const QUrl &url)
{
    // The scheme is compared in lower case, and the check comes first because the desktop would
    // pass other schemes, such as file, to their own handlers.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

QString DesktopLauncher::diskUtilityProgram() const
{
    // Disk tools of the common desktops, GNOME's first; each runs without arguments.
    static const char *const tools[] = { "gnome-disks", "partitionmanager" };
    for (const char *tool : tools) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!program.isEmpty())
            return program;
    }
    return QString();
}

bool DesktopLauncher::openDiskUtility()
{
    const QString program = diskUtilityProgram();
    // The tool is started detached, so it keeps running after the application exits.
    return !program.isEmpty() && QProcess::startDetached(program, QStringList());
}

bool DesktopLauncher::revealInFileManager(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    // Links are resolved, so the target's folder is shown. The canonical path is empty if the item
    // has vanished since the check, and the absolute path then stands in.
    const QString canonical
        = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();

#ifdef HALVDESK_HAVE_QTDBUS
    // The file manager interface selects the item itself; not every desktop offers it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service)) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QStringLiteral("/org/freedesktop/FileManager1"), service, QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs and a startup id, which is left empty here.
        call << QStringList { QUrl::fromLocalFile(canonical).toString() } << QString();
        // send() only queues the message and waits for no reply; xdg-open is tried when queuing
        // fails.
        if (bus.send(call))
            return true;
    }
#endif
    // Otherwise the desktop's opener shows the folder; the path is one argument, never shell text.
    const QString folder = QFileInfo(canonical).isDir() ? canonical : QFileInfo(canonical).absolutePath();
    return QProcess::startDetached(QStringLiteral("xdg-open"), { folder });
}

bool DesktopLauncher::openDirectory(const QString &path)
{
    const QFileInfo info(path);
    // A relative path is refused because its meaning would depend on the current working
    // directory.
    if (path.isEmpty() || !info.isAbsolute() || !info.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.canonicalFilePath()));
}

bool DesktopLauncher::runScript(const QString &scriptPath, QString *result)
{
    // The default leaves *result untouched, so callers must check the return value before reading
    // it.
    Q_UNUSED(scriptPath)
    Q_UNUSED(result)
    return false;
}

DesktopLauncher *DesktopLauncher::instance()
{
    DesktopLauncher *launcher = installedLauncher.load();
    return launcher ? launcher : &desktopLauncher();
}

void DesktopLauncher::setInstance(DesktopLauncher *launcher)
{
    installedLauncher.store(launcher);
}

} // namespace Qcommon
