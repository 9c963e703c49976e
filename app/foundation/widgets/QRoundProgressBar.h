/*
 * Declares a square widget that draws a value as a ring, a pie or a line arc, with formatted text
 * in its middle. Callers set range, value and appearance through setters that trigger repaints,
 * while subclasses can replace single drawing steps or the text. The value is kept within the
 * range, whose bounds are kept in order.
 */
#pragma once

#include <QColor>
#include <QPair>
#include <QVector>
#include <QWidget>

/**
 * Shows a value within a range as a circular bar with the value's text in its
 * middle. The format may hold "%v" (the value), "%p" (the percentage) and "%m"
 * (the number of steps, maximum - minimum + 1).
 */
class QRoundProgressBar : public QWidget
{
    Q_OBJECT

public:
    enum BarStyle { StyleDonut = 0, StylePie = 1, StyleLine = 2 };
    // Bits that can be combined, one for each placeholder found in the format.
    enum FormatFlag { FormatValue = 1, FormatPercent = 2, FormatMaximum = 4 };

    explicit QRoundProgressBar(QWidget *parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    double nullPosition() const { return m_nullPosition; }
    BarStyle barStyle() const { return m_barStyle; }
    double outlinePenWidth() const { return m_outlinePenWidth; }
    double dataPenWidth() const { return m_dataPenWidth; }
    QString format() const { return m_format; }
    int decimals() const { return m_decimals; }
    int formatFlags() const { return m_formatFlags; }

    // The angle in degrees where the bar starts, counted counter-clockwise from three o'clock; 90
    // is the top.
    void setNullPosition(double position);
    void setBarStyle(BarStyle style);
    void setOutlinePenWidth(double width);
    void setDataPenWidth(double width);
    // Each stop pairs a position along the bar, from 0 at its start to 1 at a full turn, with a
    // colour. They show in the line style only.
    void setDataColors(const QVector<QPair<double, QColor>> &stops);
    void setFormat(const QString &format);
    void resetFormat();
    // A negative count is ignored.
    void setDecimals(int count);

    QSize minimumSizeHint() const override { return QSize(32, 32); }
    // Together with heightForWidth this asks layouts for a square.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    /// The text drawn for @p value.
    virtual QString valueToText(double value) const;
    /// Pixel size of the text font for an inner disc of @p innerSide.
    int textPixelSize(double innerSide) const;

public slots:
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setValue(double value);
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

    virtual void drawBackground(QPainter &painter, const QRectF &baseRect);
    virtual void drawBase(QPainter &painter, const QRectF &baseRect);
    virtual void drawValue(QPainter &painter, const QRectF &baseRect, double value, double arcLength);
    // Returns its results through innerRect and innerSide, which the inner background and the text
    // then use.
    virtual void calculateInnerRect(const QRectF &baseRect, double side, QRectF &innerRect,
                                    double &innerSide);
    virtual void drawInnerBackground(QPainter &painter, const QRectF &innerRect);
    virtual void drawText(QPainter &painter, const QRectF &innerRect, double innerSide, double value);
    // Called after the format or the decimals change; an override must keep m_formatFlags in step
    // with m_format.
    virtual void valueFormatChanged();

private:
    void rebuildDataBrushIfNeeded();

    double m_minimum = 0;
    double m_maximum = 100;
    double m_value = 25;
    double m_nullPosition = 90;
    BarStyle m_barStyle = StyleDonut;
    double m_outlinePenWidth = 1;
    double m_dataPenWidth = 1;
    QVector<QPair<double, QColor>> m_dataColors;
    // Set when the colours or the start angle change, and consumed by the next paint.
    bool m_rebuildBrush = false;
    QString m_format = QStringLiteral("%p%");
    int m_decimals = 1;
    // Has to match the default format above, since the constructor does not compute it.
    int m_formatFlags = FormatPercent;
};
