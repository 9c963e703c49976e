/*
 * Displays an HTML notices page in a resizable window, taken from a file or, if that cannot be
 * read, from the compiled-in resource. The constructor registers the resource, builds the window
 * and then loads the text, recording which source was used. Clicked links come to openLink(),
 * which either scrolls the page or hands the address to the desktop.
 */
#include "LicenseInfo.h"

#include "DesktopLauncher.h"
#include "Logger.h"
#include "PushButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>

// Must stay outside any namespace, since Q_INIT_RESOURCE does not work inside one. The constructor
// calls it before anything can read kResourcePath.
static void initNoticesResource()
{
    // The resource lives in a static library: register it explicitly.
    Q_INIT_RESOURCE(halvdesk_notices);
}

const char *const LicenseInfo::kResourcePath = ":/licenses/HalvDeskThirdPartySoftwareNotices.htm";

namespace {

/// The text up to the first NUL byte, as UTF-8; false when the file cannot be read.
bool readHtml(const QString &path, QString &html)
{
    // On failure html is left untouched, so the caller can try another path with the same string.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    html = QString::fromUtf8(bytes);
    return true;
}

} // namespace

LicenseInfo::LicenseInfo(const QString &title, const QString &iconPath, const QString &htmlPath,
                         QWidget *parent)
    : RuriRerResizableDialog(Placement::NotMoved, nullptr)
    , m_htmlPath(htmlPath)
{
    // The parent is not handed to the base class: it serves only to place the window. It does not
    // own this dialog, so the creator must see to its deletion.
    initNoticesResource();
    setWindowTitle(title);
    if (!iconPath.isEmpty())
        setWindowIcon(QIcon(iconPath));
    setObjectName(QStringLiteral("LicenseInfo"));
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    // Needs the size set just above. A 1000 x 800 parent at (100, 100) has its centre at (599,
    // 499); less this window's (449, 309), that puts the window at (150, 190).
    if (parent)
        move(parent->geometry().center() - rect().center());

    // The notices carry no colours of their own: they read as light text on the dark page.
    m_browser = new QTextBrowser(this);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setLineWrapMode(QTextEdit::NoWrap);
    // Stops the browser from loading a clicked link in place of the notices; anchorClicked is
    // still emitted.
    m_browser->setOpenLinks(false);
    m_browser->setStyleSheet(QStringLiteral("QTextBrowser {background-color: #1A1A1A; color: #E6E6E6;"
                                            " font-size: 13px; padding: 8px;}"));
    // Applies only to HTML loaded afterwards, so it has to precede setHtml().
    m_browser->document()->setDefaultStyleSheet(QStringLiteral("a {color: #68BDFF;}"));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &LicenseInfo::openLink);

    m_closeBelow = dialogButton(tr("Close"), "closeButtonBelow");
    connect(m_closeBelow, &QAbstractButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_closeBelow);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 12);
    body->setSpacing(12);
    body->addWidget(m_browser, 1);
    body->addLayout(buttons);
    frameColumn(4, title, true, 8, body);
    setDragArea(DragArea::HeaderBand);

    QString html;
    m_shownPath = QDir::toNativeSeparators(htmlPath);
    if (!readHtml(m_shownPath, html)) {
        QCOMMON_LOG(Error, "[RURIRer] LicenseInfo cannot read %s; the built-in notices are shown",
                    qUtf8Printable(m_shownPath));
        // The path is switched along with the source so that shownPath() names what is on display.
        // If the resource fails too, the path is cleared and the page stays empty.
        m_shownPath = QString::fromLatin1(kResourcePath);
        if (!readHtml(m_shownPath, html)) {
            m_shownPath.clear();
            return;
        }
    }
    m_browser->setHtml(html);
}

QString LicenseInfo::defaultPath()
{
    QString folder = QCoreApplication::applicationDirPath();
    // The folder may already end in a slash, as a root directory does. For "/opt/app/bin" the
    // result begins with "/opt/app/bin/../Licenses/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("../Licenses") + QStringLiteral("/HalvDeskThirdPartySoftwareNotices.htm");
}

void LicenseInfo::openLink(const QUrl &url)
{
    // Links inside the notices move within them; anything else goes to the browser.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        // A link such as "#mit" gets here. One such as "other.htm#mit" has a path and goes to the
        // launcher instead.
        m_browser->scrollToAnchor(url.fragment());
        return;
    }
    Qcommon::DesktopLauncher::instance()->openUrl(url);
}
