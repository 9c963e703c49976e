#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

/**
 * Paints the viewer's cells from EventLogModel: the event type as the level's icon and
 * name in the level's colour, date and source as up to two lines each elided at the
 * right, and the message over as many lines as the row holds, the last one elided.
 * Texts are elided to the column's current width at every paint, so resizing a column
 * needs nothing else.
 */
class EventLogDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// Space before a cell's content, as the header's sections have before their titles.
    static constexpr int kLeftMargin = 10;
    /// Space kept free after the message, so it never touches the scroll bar. The other
    /// columns need none: the next column's text starts after its own left margin.
    static constexpr int kRightMargin = 5;
    static constexpr int kIconSize = 14;
    static constexpr int kFontPixelSize = 13;
    /// Height the message is laid out in: two whole lines and an elided third at 13 px.
    static constexpr int kMessageHeight = 51;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    /// The text colour of @p level: white, #F9962D for warnings, #FF4545 for errors.
    static QColor levelColour(int level);
    /// The resource of @p level's 14 x 14 icon; empty for a level without one.
    static QString levelIcon(int level);
    /**
     * What the event type, date or source cell of @p width shows of @p text: one line
     * elided at the right, or the first two lines each elided (further lines only in
     * the tool tip). The event type leaves room for its icon.
     */
    static QString shownText(int column, const QString &text, const QFontMetrics &metrics, int width);
};
