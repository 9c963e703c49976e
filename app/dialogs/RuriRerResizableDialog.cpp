/*
 * Passes mouse presses, moves and releases to a shared resizer object. Each handler then calls
 * QDialog directly and skips the frame class's handler, so that class's header drag never starts
 * alongside the resizer.
 */
#include "RuriRerResizableDialog.h"

#include <QMouseEvent>

RuriRerResizableDialog::RuriRerResizableDialog(Placement placement, QWidget *parent)
    : RuriRerFrameDialog(placement, parent)
    , m_resizer(this)
{
    // Replaces the frameless flags that the base constructor has just set.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_MouseTracking, true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setSizeGripEnabled(true);
}

void RuriRerResizableDialog::mousePressEvent(QMouseEvent *event)
{
    m_resizer.press(event->button(), event->localPos().toPoint(), event->screenPos().toPoint());
    QDialog::mousePressEvent(event);
}

void RuriRerResizableDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_resizer.move(event->localPos().toPoint(), event->screenPos().toPoint(), event->buttons());
    QDialog::mouseMoveEvent(event);
}

void RuriRerResizableDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_resizer.release();
    QDialog::mouseReleaseEvent(event);
}
