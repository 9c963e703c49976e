#include "LicenseInfo.h"

#include "DesktopLauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    : QDialog(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                  | Qt::WindowCloseButtonHint)
    , m_htmlPath(htmlPath)
{
    initNoticesResource();
    setWindowTitle(title);
    setWindowIcon(QIcon(iconPath));
    setObjectName(QStringLiteral("LicenseInfo"));
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #626262; background-color:white;}"));
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    if (parent)
        move(parent->geometry().center() - rect().center());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QString html;
    m_shownPath = QDir::toNativeSeparators(htmlPath);
    if (!readHtml(m_shownPath, html)) {
        qDebug() << "open fail!";
        m_shownPath = QString::fromLatin1(kResourcePath);
        if (!readHtml(m_shownPath, html)) {
            m_shownPath.clear();
            return;
        }
    }
    m_browser = new QTextBrowser(this);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setLineWrapMode(QTextEdit::NoWrap);
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &LicenseInfo::openLink);
    m_browser->setHtml(html);
    column->addWidget(m_browser);
}

QString LicenseInfo::defaultPath()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("../Licenses") + QStringLiteral("/HalvDeskThirdPartySoftwareNotices.htm");
}

void LicenseInfo::openLink(const QUrl &url)
{
    // Links inside the notices move within them; anything else goes to the browser.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        m_browser->scrollToAnchor(url.fragment());
        return;
    }
    Qcommon::DesktopLauncher::instance()->openUrl(url);
}
