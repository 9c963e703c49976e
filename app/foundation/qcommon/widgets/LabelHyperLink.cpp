/*
 * Gives two label classes the behaviour of a link, with the hover cursor handled by a shared pair
 * of helpers. enterLink() sets the hand and the label's flag, leaveLink() undoes both, and a press
 * is reported at once without waiting for the release.
 */
#include "LabelHyperLink.h"

namespace Qcommon {

namespace {
void enterLink(QLabel *label, bool &cursorSet)
{
    if (!label->isEnabled())
        return;
    label->setCursor(Qt::PointingHandCursor);
    cursorSet = true;
}

void leaveLink(QLabel *label, bool &cursorSet)
{
    // Tests the flag and not isEnabled(), so a label disabled while hovered still gets its arrow
    // back.
    if (!cursorSet)
        return;
    label->setCursor(Qt::ArrowCursor);
    cursorSet = false;
}
} // namespace

LabelHyperLink::LabelHyperLink(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void LabelHyperLink::enterEvent(QEvent *event)
{
    enterLink(this, m_cursorSet);
    QLabel::enterEvent(event);
}

void LabelHyperLink::leaveEvent(QEvent *event)
{
    leaveLink(this, m_cursorSet);
    QLabel::leaveEvent(event);
}

void LabelHyperLink::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

ListLabelHyperLink::ListLabelHyperLink(const QString &text, int first, int second, QWidget *parent)
    : QLabel(text, parent)
    , m_first(first)
    , m_second(second)
{
}

void ListLabelHyperLink::enterEvent(QEvent *event)
{
    enterLink(this, m_cursorSet);
    QLabel::enterEvent(event);
}

void ListLabelHyperLink::leaveEvent(QEvent *event)
{
    leaveLink(this, m_cursorSet);
    QLabel::leaveEvent(event);
}

void ListLabelHyperLink::mousePressEvent(QMouseEvent *)
{
    emit clicked(m_first, m_second);
}

} // namespace Qcommon
