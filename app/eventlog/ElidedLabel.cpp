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
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    int y = 0;
    bool didElide = false;

    QTextLayout layout(m_content, painter.font());
    layout.beginLayout();
    forever {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        if (height() >= y + 2 * lineSpacing) {
            line.draw(&painter, QPoint(0, y));
            y += lineSpacing;
            continue;
        }
        // The last line that fits takes the rest of the text, elided.
        const QString rest = m_content.mid(line.textStart());
        const QString elided = metrics.elidedText(rest, Qt::ElideRight, width());
        painter.drawText(QPoint(0, y + metrics.ascent()), elided);
        didElide = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    if (didElide != m_elided) {
        m_elided = didElide;
        emit elisionChanged(didElide);
    }
}
