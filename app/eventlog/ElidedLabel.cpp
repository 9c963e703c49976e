/*
 * Draws a text over the lines that fit a rectangle and cuts the last one with an ellipsis. The
 * static paintText() does the layout and drawing and reports whether text was left out, so code
 * without a label can use it too. The widget calls it on each paint and keeps the answer, so
 * isElided() describes the last paint, not a text set since.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QFrame(parent)
    , m_content(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString &text)
{
    m_content = text;
    update();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const bool didElide = paintText(painter, rect(), m_content);
    // The signal is sent from inside painting, so it goes out only when the state flips; a slot
    // that causes a repaint then does not set off an endless chain.
    if (didElide != m_elided) {
        m_elided = didElide;
        emit elisionChanged(didElide);
    }
}

bool ElidedLabel::paintText(QPainter &painter, const QRect &rect, const QString &text,
                            Qt::Alignment alignment)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    const int width = rect.width();

    // Lay out first: centring needs the number of lines shown.
    QTextLayout layout(text, painter.font());
    QVector<QTextLine> whole;
    QString elidedLine;
    bool hasElidedLine = false;
    bool didElide = false;
    // Height used by whole lines. With a height of 50 and a spacing of 20, line one is whole (50
    // >= 40), line two is not (50 < 60) and becomes the elided one. A rectangle lower than one
    // line still gets that elided line.
    int y = 0;
    layout.beginLayout();
    forever {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (rect.height() >= y + 2 * lineSpacing) {
            whole << line;
            y += lineSpacing;
            continue;
        }
        // The last line that fits takes the rest of the text, elided.
        elidedLine = metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
        hasElidedLine = true;
        didElide = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    const int shown = whole.size() + (hasElidedLine ? 1 : 0);
    const int top = rect.top()
        + ((alignment & Qt::AlignVCenter) ? qMax(0, (rect.height() - shown * lineSpacing) / 2) : 0);
    for (int i = 0; i < whole.size(); ++i)
        whole.at(i).draw(&painter, QPointF(rect.left(), top + i * lineSpacing));
    if (hasElidedLine)
        painter.drawText(QPoint(rect.left(), top + whole.size() * lineSpacing + metrics.ascent()),
                         elidedLine);
    return didElide;
}
