#pragma once

#include <QString>

class QUrl;

namespace Qcommon {

/**
 * Opens the few desktop targets that the user interface links to: web pages,
 * the desktop's disk utility, a file manager showing an item, and script
 * files that the application itself ships. It never runs a program named by
 * text that came from a device or a file.
 *
 * One instance is in force (the desktop by default); tests install their own to
 * observe link actions without opening anything.
 */
class DesktopLauncher
{
public:
    virtual ~DesktopLauncher() = default;

    /// Opens an http or https URL in the default browser; any other scheme is refused.
    virtual bool openUrl(const QUrl &url);
    /// Program of the desktop's disk utility, empty when none is installed.
    virtual QString diskUtilityProgram() const;
    /// Starts the desktop's disk utility; false when none is installed.
    virtual bool openDiskUtility();
    /// Shows the folder that holds @p path in the file manager.
    virtual bool revealInFileManager(const QString &path);
    /// Opens @p path in the file manager when it is an existing local directory; nothing else is opened.
    virtual bool openDirectory(const QString &path);
    /**
     * Runs one of the application's own script files and stores its text result.
     * The desktop has no script host for these files, so the default refuses.
     */
    virtual bool runScript(const QString &scriptPath, QString *result);

    bool hasDiskUtility() const { return !diskUtilityProgram().isEmpty(); }

    /// The launcher in force; never null.
    static DesktopLauncher *instance();
    /// Installs @p launcher (not owned); nullptr restores the desktop launcher.
    static void setInstance(DesktopLauncher *launcher);
};

} // namespace Qcommon
