/*
 * Passes requests on to the desktop: web links, the disk tool and the folder of a path. Callers
 * reach it through instance(), which returns the launcher set by setInstance() or, without one, a
 * built-in object created on first use.
 */
#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>

namespace Qcommon {

namespace {
DesktopLauncher &desktopLauncher()
{
    static DesktopLauncher launcher;
    return launcher;
}

// Not owned: an installed launcher must outlive its use here, and storing null brings the built-in
// one back.
std::atomic<DesktopLauncher *> installedLauncher{nullptr};
} // namespace

bool DesktopLauncher::openUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // A "mailto:" or "file:" address is refused here, before the desktop sees it.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

QString DesktopLauncher::diskUtilityProgram() const
{
    // Disk tools of the common desktops, GNOME's first; each runs without arguments.
    static const char *const tools[] = {"gnome-disks", "partitionmanager"};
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
    // The tool runs on its own; true means that it was started, not that it has finished.
    return !program.isEmpty() && QProcess::startDetached(program, QStringList());
}

bool DesktopLauncher::revealInFileManager(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    // A directory is opened itself, a file by its parent: "/data/a.txt" opens "/data".
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool DesktopLauncher::runScript(const QString &scriptPath, QString *result)
{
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
