/*
 * Turns a left press in the top band into moveUI() signals, by which the window's slotMoveUI()
 * moves the window.
 */
#include "QMovePushButton.h"

#include <QMouseEvent>

QMovePushButton::QMovePushButton(QWidget *parent)
    : Qcommon::PushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void QMovePushButton::mousePressEvent(QMouseEvent *event)
{
    const QPoint local = event->localPos().toPoint();
    // With the band ending at 28, a press at y 28 starts a drag; one at y 29 is accepted here.
    const bool inBand
        = local.x() >= 1 && local.x() <= width() - 1 && local.y() >= 1 && local.y() <= kDragBandBottom;
    if (event->button() == Qt::LeftButton && inBand) {
        m_pressed = true;
        m_pressPos = event->screenPos().toPoint();
        event->ignore();
        return;
    }
    event->accept();
}

void QMovePushButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        emit moveUI(event);
        // Set after the signal, so a slot still reads the previous position from pressPos().
        m_pressPos = event->screenPos().toPoint();
    }
    event->ignore();
}

void QMovePushButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->ignore();
}
