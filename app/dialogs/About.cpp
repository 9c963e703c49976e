/*
 * Builds a fixed-size box with the product title, version and maker link, all laid out once in the
 * constructor. The title is a label that counts mouse presses and, after enough of them, asks the
 * main window for the device log. The main window is looked up on use and may be absent, so both
 * the log request and the version text cope with null.
 */
#include "About.h"

#include "DesktopLauncher.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RuriRerUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // With kPressesBeforeTrigger at 6, presses one to six raise the count from 0 to 6; the seventh
    // finds 6 > 5, starts over at 0 and triggers. The count restarts even when there is no main
    // window to ask.
    if (m_clickCnt > kPressesBeforeTrigger - 1) {
        m_clickCnt = 0;
        if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
            host->checkAndDownloadDeviceLog();
    } else {
        ++m_clickCnt;
    }
}

About::About(QWidget *parent)
    : RuriRerFrameDialog(Placement::NotMoved, parent)
{
    setObjectName(QStringLiteral("About"));
    setFixedSize(360, 414);
    // Has to follow setFixedSize(), since rect() must already be 360 by 414. Its center (179, 206)
    // is taken off the parent's: a parent at (100, 100) sized 1000 by 800 has its center at (599,
    // 499), which puts the box at (420, 293).
    if (parent)
        move(parent->geometry().center() - rect().center());

    auto *icon = new Qcommon::PushButton(this);
    icon->setIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    icon->setIconSize(QSize(80, 80));
    icon->setAccessibleName(QStringLiteral("Zelk Halvenor"));
    icon->setFixedSize(80, 80);
    icon->setFlat(true);
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setStyleSheet(QStringLiteral("QPushButton {border: none; background: transparent;}"));

    m_title = new ClickableLabel(QStringLiteral("Zelk Halvenor"), this);
    m_title->setStyleSheet(QStringLiteral("font-size: 16px;font-weight: bold;color: white"));
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    // Without a main window the version compiled into the program is shown.
    const QString version = host ? host->getApVersion(true) : QStringLiteral(HALVDESK_VERSION);
    m_version = new QLabel(tr("Version %1").arg(version), this);
    m_version->setStyleSheet(QStringLiteral("font-size: 12px;color: #646464"));

    auto *logo = new Qcommon::PushButton(this);
    logo->setImage(QStringLiteral(":/images/about_zelk.png"));
    logo->setAccessibleName(QStringLiteral("Zelk"));
    logo->setFlat(true);

    const QUrl home = RuriRerUtils::makerPage(RuriRerUtils::MakerPage::Home);
    // The link carries the whole address but shows only its host; both are escaped because the
    // label parses them as HTML.
    m_link
        = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color: #68BDFF; text-decoration: none\">%2</a>")
                         .arg(home.toString().toHtmlEscaped(), home.host().toHtmlEscaped()),
                     this);
    m_link->setStyleSheet(QStringLiteral("font-size: 13px"));
    m_link->setTextFormat(Qt::RichText);
    // QLabel emits linkActivated only while it does not open links itself, so the handler below
    // depends on this being false.
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString &link) { Qcommon::DesktopLauncher::instance()->openUrl(QUrl(link)); });
    suppressContextMenu(m_link);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto *iconColumn = new QVBoxLayout;
    iconColumn->addSpacing(30);
    iconColumn->addWidget(icon, 0, Qt::AlignHCenter);
    iconColumn->addSpacing(30);
    grid->addLayout(iconColumn, 0, 0, Qt::AlignHCenter);
    auto *titleColumn = new QVBoxLayout;
    titleColumn->addWidget(m_title, 0, Qt::AlignHCenter);
    titleColumn->addSpacing(10);
    grid->addLayout(titleColumn, 1, 0, Qt::AlignHCenter);
    grid->addWidget(m_version, 2, 0, Qt::AlignHCenter);
    // Row 3 holds nothing and takes the spare height, which keeps the maker row at the bottom.
    grid->setRowStretch(3, 1);
    auto *makerRow = new QHBoxLayout;
    makerRow->setContentsMargins(0, 0, 0, 0);
    makerRow->setSpacing(0);
    makerRow->addSpacing(20);
    makerRow->addWidget(logo);
    makerRow->addSpacing(20);
    makerRow->addWidget(m_link);
    makerRow->addStretch();
    auto *makerColumn = new QVBoxLayout;
    makerColumn->addLayout(makerRow);
    makerColumn->addSpacing(5);
    grid->addLayout(makerColumn, 4, 0);

    QVBoxLayout *column = frameColumn(5, tr("About"), true, 30, grid);
    closeButton()->handCursorOnHover = true;
    column->addSpacing(25);
}
