/*
 * Draws a table cell in two steps: the style paints the panel with no text or icon, then paint()
 * lays the content over it from the model's display text and level. The level column gets an icon
 * and a coloured name, the message goes to ElidedLabel, and the other columns pass through
 * shownText(). The margins are applied both to the drawing rectangle and inside shownText(), so
 * the two must change together.
 */
#include "EventLogDelegate.h"

#include "ElidedLabel.h"
#include "EventLogModel.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>

namespace {
/// The first line, or the first two lines each elided to @p width, of @p text.
QString elideLines(const QString &text, const QFontMetrics &metrics, int width)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList shown;
    for (int i = 0; i < qMin(2, lines.size()); ++i)
        shown << metrics.elidedText(lines.at(i), Qt::ElideRight, width);
    return shown.join(QLatin1Char('\n'));
}
} // namespace

QColor EventLogDelegate::levelColour(int level)
{
    switch (level) {
    case 1:
        return QColor(0xF9, 0x96, 0x2D);
    case 2:
        return QColor(0xFF, 0x45, 0x45);
    default:
        return QColor(Qt::white);
    }
}

QString EventLogDelegate::levelIcon(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral(":/images/ic_info_14.png");
    case 1:
        return QStringLiteral(":/images/ic_warn_14.png");
    case 2:
        return QStringLiteral(":/images/ic_error_14.png");
    default:
        return QString();
    }
}

QString EventLogDelegate::shownText(int column, const QString &text, const QFontMetrics &metrics, int width)
{
    // The level cell gives up its icon and a 2-pixel gap as well: a width of 120 leaves 110 after
    // the margin and 94 for the name.
    const int room = width - kLeftMargin;
    if (column == EventLogModel::LevelColumn)
        return metrics.elidedText(text, Qt::ElideRight, room - kIconSize - 2);
    return elideLines(text, metrics, room);
}

void EventLogDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The style draws the cell's panel (the style sheet's bottom border); the content is ours.
    QStyleOptionViewItem panel = option;
    // This fills in the index's text, so the clearing must come after it; otherwise the style
    // would draw the text under ours.
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    panel.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);

    painter->save();
    QFont font = option.font;
    font.setPixelSize(kFontPixelSize);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int level = index.data(EventLogModel::LevelRole).toInt();
    QRect content = option.rect.adjusted(kLeftMargin, 0, 0, 0);
    // Keeps a message laid out taller than its row from spilling into the neighbouring cells.
    painter->setClipRect(option.rect);

    switch (index.column()) {
    case EventLogModel::LevelColumn: {
        const QString icon = levelIcon(level);
        if (!icon.isEmpty()) {
            QPixmap pixmap;
            // The cache may drop a pixmap at any time, so it is asked at each paint and the icon
            // is loaded again on a miss.
            if (!QPixmapCache::find(icon, &pixmap)) {
                pixmap.load(icon);
                QPixmapCache::insert(icon, pixmap);
            }
            const QRect iconRect(content.left(), content.top() + (content.height() - kIconSize) / 2,
                                 kIconSize, kIconSize);
            painter->drawPixmap(iconRect, pixmap);
        }
        content.setLeft(content.left() + kIconSize + 2);
        painter->setPen(levelColour(level));
        // Passes the whole cell width, since shownText() subtracts the margin and the icon itself;
        // content.width() would lose them twice.
        painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                          shownText(index.column(), text, metrics, option.rect.width()));
        break;
    }
    case EventLogModel::MessageColumn: {
        painter->setPen(Qt::white);
        // Centred in the row: in one 60 pixels high it starts 4 below the top, in one 41 high 5
        // above it, where the clip cuts it.
        const QRect message(content.left(), content.top() + (content.height() - kMessageHeight) / 2,
                            content.width() - kRightMargin, kMessageHeight);
        ElidedLabel::paintText(*painter, message, text, Qt::AlignVCenter);
        break;
    }
    default:
        painter->setPen(Qt::white);
        painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                          shownText(index.column(), text, metrics, option.rect.width()));
        break;
    }
    painter->restore();
}
