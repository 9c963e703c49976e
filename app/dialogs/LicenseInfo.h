#pragma once

#include "RuriRerResizableDialog.h"

class QTextBrowser;

/**
 * Shows the application's third-party notices (an HTML file that ships beside the
 * executables) read-only in the application's dark resizable dialog frame, with a
 * "Close" button. When the file cannot be read, the copy compiled into the resources
 * is shown instead of an empty window.
 */
class LicenseInfo : public RuriRerResizableDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 620;
    /// The compiled-in copy.
    static const char *const kResourcePath;

    LicenseInfo(const QString &title, const QString &iconPath, const QString &htmlPath,
                QWidget *parent = nullptr);

    /// The notices file beside the executables' folder.
    static QString defaultPath();
    QTextBrowser *browser() const { return m_browser; }
    Qcommon::PushButton *closeButtonBelow() const { return m_closeBelow; }
    /// The file whose text is shown.
    QString shownPath() const { return m_shownPath; }

private:
    void openLink(const QUrl &url);

    QString m_htmlPath;
    QString m_shownPath;
    QTextBrowser *m_browser = nullptr;
    Qcommon::PushButton *m_closeBelow = nullptr;
};
