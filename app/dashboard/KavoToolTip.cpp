/*
 * Builds a fixed-width black pop-up once and then reuses it for whatever hint text it is handed.
 * slotShowUI() fills the text, decides whether the link line shows and records that choice in
 * m_modeSwitch before the pop-up is placed. A click on the link arrives in showHyperlinkAction(),
 * which reads the same flag and passes the request on as a signal. The close button only hides the
 * widget, so its labels stay ready for the next hint.
 */
#include "KavoToolTip.h"

#include "PopupPlacement.h"
#include "PushButton.h"
#include "Retranslated.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

KavoToolTip::KavoToolTip(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Replaces the flags given to the base constructor; as a popup, the window is closed by Qt
    // when the user clicks outside it.
    setWindowFlags(Qt::Popup);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #4A4A4A;background-color: black;}"));
    setFixedWidth(260);

    auto *close = new Qcommon::PushButton(QString(), this);
    close->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                        QStringLiteral(":/images/ic_header_close_h.png"));
    close->handCursorOnHover = true;
    Retranslated::accessibleName(close, [] { return tr("Close"); });
    connect(close, &QPushButton::clicked, this, &KavoToolTip::hideUI);
    auto *closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(0, 0, 0, 0);
    closeRow->setSpacing(0);
    closeRow->addStretch();
    closeRow->addWidget(close);
    closeRow->addSpacing(4);

    m_text = new QLabel(this);
    m_text->setStyleSheet(QStringLiteral("font-size: %1px;color: white").arg(12));
    m_text->setFixedWidth(230);
    m_text->setWordWrap(true);
    m_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    m_link = new QLabel(this);
    m_link->setWordWrap(true);
    m_link->setStyleSheet(
        QStringLiteral("QLabel {font-size: 12px;color: white}"
                       "                                       QMenu {font-size: 12px;color: black}"));
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                    | Qt::LinksAccessibleByKeyboard);
    // Has to follow setTextInteractionFlags(), which gives the label a focus policy of its own
    // when links are reachable by keyboard.
    m_link->setFocusPolicy(Qt::NoFocus);
    m_link->installEventFilter(this);
    connect(m_link, &QLabel::linkActivated, this, &KavoToolTip::showHyperlinkAction);

    auto *textBox = new QVBoxLayout;
    textBox->setContentsMargins(12, 0, 12, 0);
    textBox->setSpacing(0);
    textBox->addWidget(m_text);
    textBox->addSpacing(8);
    textBox->addWidget(m_link);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(4);
    layout->addLayout(closeRow);
    layout->addLayout(textBox);
    layout->addSpacing(16);
    hide();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void KavoToolTip::slotShowUI(const QString &text, int flag, const QPoint &pos)
{
    setWindowTitle(tr("Information"));
    m_text->setText(text);
    if (flag == 1) {
        // The href is just a blank that makes the text a link; the click handler ignores it and
        // goes by m_modeSwitch.
        m_link->setText(tr("<a href=\" \" style=\"color: #68BDFF\">Learn more: Mode Switch Positions</a>"));
        m_link->show();
        m_modeSwitch = 1;
    } else {
        m_link->hide();
        m_modeSwitch = 0;
    }
    PopupPlacement::showAt(this, pos);
}

void KavoToolTip::showHyperlinkAction(const QString &)
{
    if (m_modeSwitch == 1)
        emit showHWSwitch();
}

bool KavoToolTip::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows the link label's context menu, which its selectable text would otherwise bring up;
    // other events pass.
    return watched == m_link && event->type() == QEvent::ContextMenu;
}

void KavoToolTip::hideUI()
{
    hide();
}
