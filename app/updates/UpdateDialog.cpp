/*
 * Builds a fixed-size dialog that shows a title and a message about an update check, with buttons
 * chosen by the type. The constructor creates all widgets; afterwards the setters change only the
 * two texts. The buttons end the dialog through accept() or reject(), so the caller reads the
 * choice from the dialog's result.
 */
#include "UpdateDialog.h"

#include "DesktopLauncher.h"
#include "HalvdeskResources.h"
#include "PushButton.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

UpdateDialog::UpdateDialog(int type, QWidget *parent)
    : RuriRerFrameDialog(parent ? Placement::NotMoved : Placement::MainWindow, parent)
{
    // Comes before the icon paths below, which are looked up in the resource system.
    Qcommon::initResources();
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    // The dialog does not grow with its text, so both labels wrap and expand inside this area.
    setFixedSize(550, 260);

    // A button used as a picture: flat, and without focus so that the Tab key does not stop on it.
    auto *icon = new Qcommon::PushButton(this);
    icon->setImage(QStringLiteral(":/images/halvdesk.ico"), QSize(48, 48));
    icon->setAccessibleName(QStringLiteral("Zelk Halvenor"));
    icon->setFlat(true);
    icon->setFocusPolicy(Qt::NoFocus);

    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("font-size: 18px;color: white"));
    m_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::RichText);
    m_message->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Links leave the program only through the desktop launcher (http(s) only).
    connect(m_message, &QLabel::linkActivated, this,
            [](const QString &link) { Qcommon::DesktopLauncher::instance()->openUrl(QUrl(link)); });
    suppressContextMenu(m_message);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(m_title);
    texts->addSpacing(5);
    texts->addWidget(m_message);
    texts->addStretch();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->addWidget(icon, 0, 0, Qt::AlignVCenter);
    grid->addLayout(texts, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch();
    // Present for every type and always rejecting; only its caption depends on the type.
    m_dismiss = new Qcommon::PushButton(type == NewVersion ? tr("Cancel") : tr("Close"), this);
    m_dismiss->KAVOStyle3();
    m_dismiss->setCursor(Qt::PointingHandCursor);
    connect(m_dismiss, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_dismiss);
    // For the other types m_download stays null, so users of downloadButton() must check for that.
    if (type == NewVersion) {
        m_download = new Qcommon::PushButton(tr("Download"), this);
        m_download->KAVOStyle3();
        m_download->setCursor(Qt::PointingHandCursor);
        connect(m_download, &QAbstractButton::clicked, this, &QDialog::accept);
        buttons->addSpacing(8);
        buttons->addWidget(m_download);
    }

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addLayout(grid, 1);
    body->addSpacing(20);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(headerRow(tr("%1 Update").arg(QStringLiteral("Zelk Halvenor")), false));
    layout->addSpacing(20);
    layout->addLayout(body, 1);
}

void UpdateDialog::setTitle(const QString &title)
{
    if (m_title->text() != title)
        m_title->setText(title);
}

void UpdateDialog::setMessage(const QString &message)
{
    // text() gives back the markup as it was set, so a repeated message is recognised and the
    // label is left alone.
    if (m_message->text() != message)
        m_message->setText(message);
}
