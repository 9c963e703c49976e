/*
 * Builds, places and paints a pop-up panel whose rows a derived class supplies. That class
 * registers its rows with addRow(), calls layOut() once, and for a showing uses setRowVisible(),
 * followEnclosure() and showRowsAt(). m_rows is the lasting list of rows; the form is emptied and
 * refilled from it at each showing. hideEvent() gives the enclosure claim back however the window
 * gets hidden, while hideUI() also tells the listeners. The arrow takes an 11-pixel strip at one
 * edge, on which shape() and paintEvent() have to agree.
 */
#include "InfoPopupFrame.h"

#include "CZELKRaidAPI.h"
#include "EnclosureClaim.h"
#include "PopupPlacement.h"
#include "PushButton.h"
#include "Retranslated.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

namespace {
// The stretch pushes the button to the right, 4 pixels short of the edge. The row has no parent
// yet: the layout it is added to takes it over.
QBoxLayout *closeRow(QWidget *close)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(close);
    row->addSpacing(4);
    return row;
}

QFormLayout *makeForm(int horizontalSpacing)
{
    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    // Writes both directions, so it has to come before the separate horizontal and vertical
    // values, which it would overwrite.
    form->setSpacing(0);
    form->setHorizontalSpacing(horizontalSpacing);
    form->setVerticalSpacing(5);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft);
    return form;
}
} // namespace

InfoPopupFrame::InfoPopupFrame(Arrow arrow, int formSpacing, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_arrow(arrow)
    , m_form(makeForm(formSpacing))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_close = new Qcommon::PushButton(QString(), this);
    m_close->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                          QStringLiteral(":/images/ic_header_close_h.png"));
    m_close->handCursorOnHover = true;
    Retranslated::accessibleName(m_close, [] { return tr("Close"); });
    connect(m_close, &QPushButton::clicked, this, &InfoPopupFrame::hideUI);
    // What it shows of an enclosure goes with that enclosure.
    m_enclosure = new EnclosureClaim(this);
    // The visibility test keeps hideTooltip() from being emitted for a pop-up that is already
    // closed.
    connect(m_enclosure, &EnclosureClaim::left, this, [this] {
        if (isVisible())
            hideUI();
    });
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet(QStringLiteral("font-size: %1px;font-weight: bold;color: white").arg(13));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QLabel *InfoPopupFrame::makeLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(false);
    label->setStyleSheet(QStringLiteral("font-size: %1px;color: white").arg(13));
    return label;
}

QWidget *InfoPopupFrame::iconRow(QWidget *icon, QWidget *value)
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->setAlignment(Qt::AlignVCenter);
    row->addWidget(icon);
    row->addWidget(value, 1);
    return box;
}

void InfoPopupFrame::addRow(QLabel *caption, QWidget *field, const QList<QWidget *> &values)
{
    m_form->addRow(caption, field);
    m_rows.append({ caption, field, values });
}

// Touches the caption and the values only. The field, and the room the row takes, follow at the
// next showRowsAt().
void InfoPopupFrame::setRowVisible(int row, bool visible)
{
    m_rows[row].caption->setVisible(visible);
    for (QWidget *value : qAsConst(m_rows[row].values))
        value->setVisible(visible);
}

// Reads isHidden() because isVisible() is false for a child as long as the pop-up itself is
// closed, which is when the rows are chosen.
bool InfoPopupFrame::isRowVisible(int row) const
{
    return !m_rows.at(row).caption->isHidden();
}

void InfoPopupFrame::layOut(int topGap, const QMargins &contentMargins, int titleGap)
{
    auto *content = new QVBoxLayout;
    content->setContentsMargins(contentMargins);
    content->setSpacing(0);
    content->addWidget(m_title);
    content->addSpacing(titleGap);
    content->addLayout(m_form);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(topGap);
    layout->addLayout(closeRow(m_close));
    layout->addLayout(content);
}

void InfoPopupFrame::showRowsAt(const QPoint &pos)
{
    // A hidden row left in a form still takes its spacing: the form holds only the rows shown.
    while (m_form->rowCount() > 0) {
        // takeRow() leaves the widgets alive, where removeRow() would delete them while m_rows
        // still points at them. The two layout items it returns belong to the caller.
        const QFormLayout::TakeRowResult taken = m_form->takeRow(0);
        delete taken.labelItem;
        delete taken.fieldItem;
    }
    // Form positions and row numbers can differ: with row 1 of three hidden, row 2 lands in form
    // row 1 but stays m_rows[2].
    for (const Row &row : qAsConst(m_rows)) {
        const bool shown = !row.caption->isHidden();
        row.field->setVisible(shown);
        if (shown)
            m_form->addRow(row.caption, row.field);
    }
    setWindowTitle(m_title->text());
    PopupPlacement::showAt(this, pos);
}

void InfoPopupFrame::followEnclosure(const QString &deviceId)
{
    m_enclosure->claim(deviceId);
}

bool InfoPopupFrame::enclosureStillHere()
{
    // Drawn without the facade (a picture of the page), it stands for nothing that can leave.
    if (!g_ZELKRaidAPI || m_enclosure->isConnected())
        return true;
    hideUI();
    return false;
}

void InfoPopupFrame::hideEvent(QHideEvent *event)
{
    m_enclosure->release();
    QDialog::hideEvent(event);
}

void InfoPopupFrame::hideUI()
{
    // Hiding first runs hideEvent(), so the claim is already released when listeners hear of the
    // closing.
    hide();
    emit hideTooltip();
}

// The triangle is a pixel wider on each side than the painted one, so that the mask does not cut
// its outline: with the arrow on top it spans x 14 to 31 against the painted 15 to 30, on the left
// y 24 to 41 against 25 to 40.
QRegion InfoPopupFrame::shape() const
{
    const int w = width();
    const int h = height();
    if (m_arrow == Arrow::Top)
        return QRegion(0, 11, w, h - 11)
            + QRegion(QPolygon({ QPoint(22, 0), QPoint(14, 11), QPoint(31, 11) }));
    return QRegion(11, 0, w - 11, h) + QRegion(QPolygon({ QPoint(0, 32), QPoint(11, 24), QPoint(11, 41) }));
}

void InfoPopupFrame::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Without a compositing window manager the clear pixels of a translucent window show
    // black: the window's shape leaves out everything beside the panel and its arrow.
    setMask(shape());
}

void InfoPopupFrame::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    const QPixmap background(QStringLiteral(":/images/bg_left_disk_info.bmp"));
    const QPen pen(QColor(QStringLiteral("#4A4A4A")), 1);
    if (m_arrow == Arrow::Top) {
        // The picture is scaled to cover the panel in both directions; what sticks out on the
        // right or at the bottom is clipped by the window.
        painter.drawPixmap(
            0, 11, background.scaled(w, h - 11, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
        painter.setPen(pen);
        painter.drawLine(0, 11, 0, h - 1);
        painter.drawLine(w - 1, 11, w - 1, h);
        painter.drawLine(0, h - 1, w - 1, h - 1);
        // The top edge is drawn in two pieces, open from x 15 to 30, so that no line separates the
        // arrow from the panel.
        painter.drawLine(0, 11, 15, 11);
        painter.drawLine(30, 11, w - 1, 11);
        QPainterPath arrow;
        arrow.moveTo(22.5, 0);
        arrow.lineTo(15, 11);
        arrow.lineTo(30, 11);
        arrow.closeSubpath();
        painter.fillPath(arrow, QColor(QStringLiteral("#202835")));
        painter.drawLine(15, 11, 22, 0);
        painter.drawLine(22, 0, 30, 11);
        return;
    }
    painter.drawPixmap(11, 0,
                       background.scaled(w - 11, h, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    painter.setPen(pen);
    painter.drawLine(11, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(11, h - 1, w - 1, h - 1);
    painter.drawLine(11, 0, 11, 25);
    painter.drawLine(11, 40, 11, h - 1);
    // Switched on after the straight borders, which stay sharp; only the arrow's slopes are
    // smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    // The arrow lies at y 25 to 40, above the gradient's start at y 100, so it is filled with the
    // first colour alone.
    QLinearGradient gradient(100, 100, 100, 200);
    gradient.setColorAt(0, QColor(QStringLiteral("#1A212B")));
    gradient.setColorAt(1, QColor(QStringLiteral("#1D2430")));
    QPainterPath arrow;
    arrow.moveTo(0, 32.5);
    arrow.lineTo(11, 25);
    arrow.lineTo(11, 40);
    arrow.closeSubpath();
    painter.fillPath(arrow, gradient);
    painter.drawLine(11, 25, 0, 32);
    painter.drawLine(0, 32, 11, 40);
}
