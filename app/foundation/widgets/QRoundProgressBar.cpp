/*
 * Paints a round progress indicator and keeps the values it is drawn from. The setters store a
 * value and schedule a repaint, and most return early when nothing changes. A paint turns the
 * value into a clockwise angle, draws the value's sectors or arc into an image, then the inner
 * disc and the text, and copies that image to the widget. Two things are prepared outside the
 * drawing steps: the flags that say which placeholders the format holds, and the gradient brush,
 * which is marked stale by the setters and rebuilt at the next paint.
 */
#include "QRoundProgressBar.h"

#include <QConicalGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
const QColor kSectorOutline(QStringLiteral("#2c2c2c"));
const QColor kValueFill(QStringLiteral("#2EB5FF"));
const QColor kRestFill(QStringLiteral("#707070"));
} // namespace

QRoundProgressBar::QRoundProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

// Accepts the bounds in either order and pulls the current value inside them, so the minimum never
// exceeds the maximum, as std::clamp in setValue requires.
void QRoundProgressBar::setRange(double minimum, double maximum)
{
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    if (m_value < m_minimum)
        m_value = m_minimum;
    else if (m_value > m_maximum)
        m_value = m_maximum;
    if (!m_dataColors.isEmpty())
        m_rebuildBrush = true;
    update();
}

// Goes through setRange, so a minimum above the maximum swaps the two: with 0 to 100,
// setMinimum(150) gives 100 to 150.
void QRoundProgressBar::setMinimum(double minimum)
{
    setRange(minimum, m_maximum);
}

void QRoundProgressBar::setMaximum(double maximum)
{
    setRange(m_minimum, maximum);
}

// Out-of-range values are clamped, not refused: 120 in a range of 0 to 100 is stored as 100.
void QRoundProgressBar::setValue(double value)
{
    if (m_value == value)
        return;
    m_value = std::clamp(value, m_minimum, m_maximum);
    update();
}

void QRoundProgressBar::setValue(int value)
{
    // The cast selects the double overload; without it this method would call itself forever.
    setValue(double(value));
}

void QRoundProgressBar::setNullPosition(double position)
{
    if (position == m_nullPosition)
        return;
    // The gradient starts at this angle, so custom colours need a new brush when it moves.
    m_nullPosition = position;
    if (!m_dataColors.isEmpty())
        m_rebuildBrush = true;
    update();
}

void QRoundProgressBar::setBarStyle(BarStyle style)
{
    if (style == m_barStyle)
        return;
    m_barStyle = style;
    update();
}

void QRoundProgressBar::setOutlinePenWidth(double width)
{
    if (width == m_outlinePenWidth)
        return;
    m_outlinePenWidth = width;
    update();
}

void QRoundProgressBar::setDataPenWidth(double width)
{
    if (width == m_dataPenWidth)
        return;
    m_dataPenWidth = width;
    update();
}

void QRoundProgressBar::setDataColors(const QVector<QPair<double, QColor>> &stops)
{
    if (stops == m_dataColors)
        return;
    m_dataColors = stops;
    m_rebuildBrush = true;
    update();
}

void QRoundProgressBar::setFormat(const QString &format)
{
    if (format == m_format)
        return;
    m_format = format;
    valueFormatChanged();
}

void QRoundProgressBar::resetFormat()
{
    m_format.clear();
    valueFormatChanged();
}

void QRoundProgressBar::setDecimals(int count)
{
    if (count < 0 || count == m_decimals)
        return;
    m_decimals = count;
    valueFormatChanged();
}

// Caches which placeholders the format holds, so it must run after each change of m_format;
// otherwise valueToText would leave new placeholders unreplaced.
void QRoundProgressBar::valueFormatChanged()
{
    m_formatFlags = 0;
    if (m_format.contains(QLatin1String("%v")))
        m_formatFlags |= FormatValue;
    if (m_format.contains(QLatin1String("%p")))
        m_formatFlags |= FormatPercent;
    if (m_format.contains(QLatin1String("%m")))
        m_formatFlags |= FormatMaximum;
    update();
}

// Fills in the placeholders, each with m_decimals digits. With 25 in a range of 0 to 100 and one
// decimal, "%p%" becomes "25.0%" and "%m" becomes "101.0".
QString QRoundProgressBar::valueToText(double value) const
{
    QString text = m_format;
    auto number = [this](double v) { return QString::number(v, 'f', m_decimals); };
    if (m_formatFlags & FormatValue)
        text.replace(QLatin1String("%v"), number(value));
    if (m_formatFlags & FormatPercent) {
        const double span = m_maximum - m_minimum;
        // An empty range shows 0 rather than dividing by zero.
        text.replace(QLatin1String("%p"), number(span == 0 ? 0 : (value - m_minimum) / span * 100.0));
    }
    if (m_formatFlags & FormatMaximum)
        text.replace(QLatin1String("%m"), number(m_maximum - m_minimum + 1));
    return text;
}

// More decimals make a longer text, hence a smaller font. One decimal gives 0.27 of the inner
// side, so 88 yields 23 pixels; from four decimals on the factor stays at 0.05.
int QRoundProgressBar::textPixelSize(double innerSide) const
{
    return int(std::max(0.35 - 0.08 * m_decimals, 0.05) * innerSide);
}

void QRoundProgressBar::rebuildDataBrushIfNeeded()
{
    if (!m_rebuildBrush)
        return;
    // Cleared because setPalette below schedules another repaint, which would otherwise rebuild
    // the brush again, and so on without end.
    m_rebuildBrush = false;
    QConicalGradient gradient(0.5, 0.5, m_nullPosition);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    // Conical gradients run counter-clockwise while the bar fills clockwise, so positions are
    // mirrored: a stop at 0.25 goes to 0.75, which is three o'clock when the start is at the top.
    for (const auto &stop : qAsConst(m_dataColors))
        gradient.setColorAt(1.0 - stop.first, stop.second);
    QPalette p = palette();
    p.setBrush(QPalette::Highlight, QBrush(gradient));
    setPalette(p);
}

void QRoundProgressBar::paintEvent(QPaintEvent *)
{
    // The bar is the largest square that fits, placed at the widget's top left.
    const double side = std::min(width(), height());
    const QRectF baseRect(1, 1, side - 2, side - 2);

    const int pixels = static_cast<int>(side);
    QImage buffer(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::transparent);
    QPainter p(&buffer);
    p.setRenderHint(QPainter::Antialiasing);
    // Must precede drawValue, which reads the highlight brush from the palette in the line style.
    rebuildDataBrushIfNeeded();
    drawBackground(p, buffer.rect());
    const double span = m_maximum - m_minimum;
    // Degrees covered by the value: 25 in a range of 0 to 100 gives 90. An empty range gives 0.
    const double arcLength = span == 0 ? 0 : 360.0 * (m_value - m_minimum) / span;
    drawValue(p, baseRect, m_value, arcLength);
    QRectF innerRect;
    double innerSide = 0;
    calculateInnerRect(baseRect, side, innerRect, innerSide);
    drawInnerBackground(p, innerRect);
    drawText(p, innerRect, innerSide, m_value);
    p.end();

    QPainter painter(this);
    painter.fillRect(baseRect, palette().window());
    painter.drawImage(0, 0, buffer);
}

void QRoundProgressBar::drawBackground(QPainter &painter, const QRectF &baseRect)
{
    painter.fillRect(baseRect, palette().window());
}

void QRoundProgressBar::drawBase(QPainter &painter, const QRectF &baseRect)
{
    switch (m_barStyle) {
    case StyleLine: {
        painter.setPen(QPen(palette().base().color(), m_outlinePenWidth));
        painter.setBrush(Qt::NoBrush);
        const double inset = m_outlinePenWidth / 2;
        painter.drawEllipse(baseRect.adjusted(inset, inset, -inset, -inset));
        break;
    }
    case StylePie:
        painter.setPen(QPen(palette().base().color(), m_outlinePenWidth));
        painter.setBrush(palette().base());
        painter.drawEllipse(baseRect);
        break;
    case StyleDonut:
        painter.setPen(QPen(palette().shadow().color(), m_outlinePenWidth));
        painter.setBrush(palette().base());
        painter.drawEllipse(baseRect);
        break;
    }
}

// At the minimum nothing is drawn, not even the remaining sector. The line style strokes an arc
// with the palette's highlight brush; the other styles fill two sectors with fixed colours.
void QRoundProgressBar::drawValue(QPainter &painter, const QRectF &baseRect, double value, double arcLength)
{
    if (value == m_minimum)
        return;
    if (m_barStyle == StyleLine) {
        painter.setPen(QPen(palette().highlight(), m_dataPenWidth));
        painter.setBrush(Qt::NoBrush);
        const double inset = m_outlinePenWidth / 2;
        // drawArc takes sixteenths of a degree, and a negative span runs clockwise: a quarter from
        // the top is 1440 and -1440.
        painter.drawArc(baseRect.adjusted(inset, inset, -inset, -inset), int(m_nullPosition * 16),
                        int(-arcLength * 16));
        return;
    }
    auto sector = [&](double start, double sweep, const QColor &fill) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.moveTo(baseRect.center());
        path.arcTo(baseRect, start, sweep);
        path.lineTo(baseRect.center());
        painter.setBrush(fill);
        painter.setPen(QPen(kSectorOutline, m_dataPenWidth));
        painter.drawPath(path);
    };
    sector(m_nullPosition, -arcLength, kValueFill);
    // Sweeps the other way from the same start, so both sectors meet at the value's end: -90 and
    // 270 degrees for a quarter.
    sector(m_nullPosition, 360.0 - arcLength, kRestFill);
}

// Centres the inner square within the side: for a donut or pie of 100 it measures 88 at offset 6.
void QRoundProgressBar::calculateInnerRect(const QRectF &, double side, QRectF &innerRect, double &innerSide)
{
    innerSide = m_barStyle == StyleLine ? side - m_outlinePenWidth : side * 0.88;
    const double offset = (side - innerSide) / 2;
    innerRect = QRectF(offset, offset, innerSide, innerSide);
}

// Covers the middle of the sectors so that only a ring remains, which is why it runs after
// drawValue. The outline uses whichever pen is still set on the painter.
void QRoundProgressBar::drawInnerBackground(QPainter &painter, const QRectF &innerRect)
{
    if (m_barStyle != StyleDonut)
        return;
    painter.setBrush(palette().alternateBase());
    painter.drawEllipse(innerRect);
}

void QRoundProgressBar::drawText(QPainter &painter, const QRectF &innerRect, double innerSide, double value)
{
    if (m_format.isEmpty())
        return;
    QFont f(font());
    // QFont needs a pixel size above zero, which a tiny widget would otherwise miss.
    f.setPixelSize(std::max(1, textPixelSize(innerSide)));
    painter.setFont(f);
    painter.setPen(palette().text().color());
    painter.drawText(innerRect, Qt::AlignCenter, valueToText(value));
}
