/*
 * Three QLabel variants that add eliding, press signals and picture sizing to the stock label.
 * TextLabel keeps its own string beside QLabel's text, paints it over the base label's output when
 * eliding is on, and ties its hand cursor and signal to the public clickable flag. HoverLabel
 * works without such a flag. ImageLabel remembers the size of its last picture, and its hints and
 * height-for-width answers are all derived from that size.
 */
#include "TextLabel.h"

#include <QMouseEvent>
#include <QPainter>

TextLabel::TextLabel(bool elide, QWidget *parent)
    : QLabel(parent)
    , m_elide(elide)
{
}

TextLabel::TextLabel(const QString &text, bool elide, QWidget *parent)
    : QLabel(text, parent)
    , m_fullText(text)
    , m_elide(elide)
{
}

void TextLabel::SetText(const QString &text)
{
    // QLabel never sees this string, so its size hint keeps following the label's own text and the
    // repaint has to be requested here.
    m_fullText = text;
    update();
}

QString TextLabel::elidedText() const
{
    return fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
}

void TextLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_elide)
        return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_fullText, Qt::ElideRight, width()));
}

void TextLabel::enterEvent(QEvent *event)
{
    if (clickable && isEnabled()) {
        setCursor(Qt::PointingHandCursor);
        m_hovered = true;
    }
    QLabel::enterEvent(event);
}

void TextLabel::leaveEvent(QEvent *event)
{
    // The arrow comes back only if enterEvent() had set the hand, so a label that was disabled on
    // entry keeps its cursor.
    if (clickable && m_hovered) {
        setCursor(Qt::ArrowCursor);
        m_hovered = false;
    }
    QLabel::leaveEvent(event);
}

void TextLabel::mousePressEvent(QMouseEvent *)
{
    // Any button counts, and the signal goes out on press, not on release. QLabel's handler is not
    // called, so the event stays accepted and does not travel on to the parent.
    if (clickable)
        emit clicked();
}

HoverLabel::HoverLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void HoverLabel::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held, moves keep arriving after the mouse has left the label, so the
    // position has to be tested.
    setCursor(rect().contains(event->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QLabel::mouseMoveEvent(event);
}

void HoverLabel::mousePressEvent(QMouseEvent *)
{
    emit labelClick();
}

ImageLabel::ImageLabel()
    : QLabel(nullptr, Qt::WindowFlags())
{
}

void ImageLabel::setPixmap(const QPixmap &pixmap)
{
    m_pixmapSize = pixmap.size();
    QLabel::setPixmap(pixmap);
}

QSize ImageLabel::sizeHint() const
{
    return m_pixmapSize;
}

QSize ImageLabel::minimumSizeHint() const
{
    // A zero minimum lets a layout shrink the label below the size of its picture.
    return QSize(0, 0);
}

int ImageLabel::heightForWidth(int width) const
{
    // Before any picture the ratio is taken as 1; a picture without width has no
    // ratio, and its height is answered as it is.
    if (m_pixmapSize.width() == -1 && m_pixmapSize.height() == -1)
        return width;
    if (m_pixmapSize.width() <= 0)
        return m_pixmapSize.height();
    // Multiplying before the integer division keeps the ratio: a 200x100 picture at width 50 gives
    // 50 * 100 / 200 = 25, while dividing first would give 0.
    return width * m_pixmapSize.height() / m_pixmapSize.width();
}

void ImageLabel::setSizePolicy()
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    QLabel::setSizePolicy(policy);
    setScaledContents(true);
}
