#include "InfoPopupFrame.h"

#include "PushButton.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

InfoPopupFrame::InfoPopupFrame(Arrow arrow, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_arrow(arrow)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_close = new Qcommon::PushButton(QString(), this);
    m_close->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                          QStringLiteral(":/images/ic_header_close_h.png"));
    m_close->handCursorOnHover = true;
    connect(m_close, &QPushButton::clicked, this, &InfoPopupFrame::hideUI);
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

QBoxLayout *InfoPopupFrame::closeRow() const
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(m_close);
    row->addSpacing(4);
    return row;
}

QFormLayout *InfoPopupFrame::makeForm(int horizontalSpacing)
{
    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->setHorizontalSpacing(horizontalSpacing);
    form->setVerticalSpacing(5);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft);
    return form;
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

void InfoPopupFrame::refillForm(QFormLayout *form, const QList<QWidget *> &captions,
                                const QList<QWidget *> &fields)
{
    while (form->rowCount() > 0) {
        const QFormLayout::TakeRowResult taken = form->takeRow(0);
        delete taken.labelItem;
        delete taken.fieldItem;
    }
    for (int i = 0; i < captions.size() && i < fields.size(); ++i) {
        const bool shown = !captions.at(i)->isHidden();
        fields.at(i)->setVisible(shown);
        if (shown)
            form->addRow(captions.at(i), fields.at(i));
    }
}

void InfoPopupFrame::hideUI()
{
    hide();
    emit hideTooltip();
}

void InfoPopupFrame::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    const QPixmap background(QStringLiteral(":/images/bg_left_disk_info.bmp"));
    const QPen pen(QColor(QStringLiteral("#4A4A4A")), 1);
    if (m_arrow == Arrow::Top) {
        painter.drawPixmap(
            0, 11, background.scaled(w, h - 11, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
        painter.setPen(pen);
        painter.drawLine(0, 11, 0, h - 1);
        painter.drawLine(w - 1, 11, w - 1, h);
        painter.drawLine(0, h - 1, w - 1, h - 1);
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
    painter.setRenderHint(QPainter::Antialiasing);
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
