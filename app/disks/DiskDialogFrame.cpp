/*
 * Draws and moves a frameless dialog that a derived class fills with its own layout. Painting,
 * title and dragging share kHeaderHeight, so the band that is seen is the band that can be
 * grabbed. A left press there starts a drag, moves shift the window and a release ends it.
 */
#include "DiskDialogFrame.h"

#include "DialogPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

DiskDialogFrame::DiskDialogFrame(const QString &objectName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // The object names hold spaces, so the selector matches the name as an attribute.
    setStyleSheet(QStringLiteral("QDialog[objectName=\"%1\"] {border: 1px solid #626262; background-color: #262626;}")
                      .arg(objectName));
}

// The row has no parent layout yet; the caller has to add it to its own.
QHBoxLayout *DiskDialogFrame::buildHeader(const QString &title)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(title, this);
    m_title->setStyleSheet(QStringLiteral("font-size: 13px;color: white"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFixedHeight(kHeaderHeight);
    row->addStretch();
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addStretch();
    return row;
}

void DiskDialogFrame::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Starts one pixel in and is two narrower than the dialog, so the border of the style sheet
    // stays visible.
    painter.fillRect(QRect(1, 1, width() - 2, kHeaderHeight), QColor(0x33, 0x33, 0x33));
}

void DiskDialogFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DialogPlacement::centreOnMainWindow(this);
}

void DiskDialogFrame::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    if (event->button() == Qt::LeftButton && p.x() > 0 && p.x() < width() && p.y() >= 1
        && p.y() <= kHeaderHeight) {
        m_dragging = true;
        m_lastPosition = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void DiskDialogFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        // Moves by the step since the last event: a pointer going from (500, 300) to (510, 305)
        // shifts the dialog by (10, 5). Global positions are needed because local ones shift along
        // with the window.
        move(pos() + event->globalPos() - m_lastPosition);
        m_lastPosition = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}

void DiskDialogFrame::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
