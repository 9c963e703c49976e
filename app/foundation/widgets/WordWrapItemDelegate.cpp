/*
 * Paints items that carry an entry address with a custom layout and leaves all others to
 * QStyledItemDelegate. entryOf() makes that choice for both sizeHint() and paint(), so the fixed
 * row height and the custom drawing always go together. Entries are only borrowed: they are read
 * afresh from the address on each call and nothing is cached.
 */
#include "WordWrapItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kEntryHeight = 54;
constexpr int kTextLeft = 10;

QString fieldText(const char *field, int size)
{
    // The length is bounded by the field size, so text that fills all 260 bytes needs no
    // terminating zero.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}
} // namespace

const EnclosureSelectorEntry *WordWrapItemDelegate::entryOf(const QModelIndex &index)
{
    // Missing data, a value that does not convert to a 64-bit integer, and zero all mean an
    // ordinary item.
    const QVariant data = index.data(Qt::UserRole);
    if (!data.isValid() || !data.canConvert<qint64>())
        return nullptr;
    bool ok = false;
    const qint64 address = data.toLongLong(&ok);
    if (!ok || address == 0)
        return nullptr;
    // The number is used as a pointer as it stands, so an entry must stay alive for as long as an
    // item holds its address.
    return reinterpret_cast<const EnclosureSelectorEntry *>(quintptr(address));
}

QSize WordWrapItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize standard = QStyledItemDelegate::sizeHint(option, index);
    return entryOf(index) ? QSize(standard.width(), kEntryHeight) : standard;
}

void WordWrapItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const EnclosureSelectorEntry *entry = entryOf(index);
    if (!entry) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The painter is shared with the other items of the view, so the font, pen and brush changes
    // below are undone by restore().
    painter->save();
    QStyleOptionViewItem opt(option);
    QFont font = painter->font();
    font.setPixelSize(15);
    painter->setFont(font);
    painter->setPen(QColor(QStringLiteral("#FFFFFF")));
    const QStringList lines
        = fieldText(entry->displayText, sizeof entry->displayText).split(QLatin1Char('\n'));

    const QRect fill = option.rect.translated(0, 5);
    const bool selected = option.state & QStyle::State_Selected;
    const bool active = option.state & QStyle::State_Active;
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    // A selection in an active window gets the highlight fill. In an inactive window without focus
    // it gets the window colour and keeps the white pen. Everything else is left unfilled and
    // takes the palette's text colour.
    if (selected && active) {
        painter->setPen(Qt::white);
        painter->fillRect(fill, option.palette.brush(group, QPalette::Highlight));
    } else if (selected && !(option.state & QStyle::State_HasFocus)) {
        painter->fillRect(fill, option.palette.brush(group, QPalette::Window));
    } else {
        painter->setPen(QPen(option.palette.brush(group, QPalette::WindowText), 0, Qt::SolidLine));
        painter->setBrush(index.data(Qt::BackgroundRole).value<QBrush>());
    }

    QRect textRect = option.rect;
    // moveLeft() keeps the width, so the right edge shifts as well: a 300 px wide row starting at
    // 0 now ends at 309, and the 10 px taken off below bring the text back to 299.
    textRect.moveLeft(kTextLeft);
    // Only text with exactly one line break gets the picture layout; any other count is drawn as a
    // single block without a picture.
    if (lines.size() == 2) {
        const QPixmap picture(fieldText(entry->healthPicture, sizeof entry->healthPicture));
        painter->drawPixmap(kTextLeft, textRect.top() + 12, picture);
        // The text follows the picture's real width: 32 px gives 10 + 32 + 8 = 50. A picture that
        // fails to load has width 0, and the text then starts at 18.
        const int left = kTextLeft + picture.width() + 8;
        const int right = textRect.right() - 10;
        // In a 54 px row starting at 0 this spans 5 to 55 / 2 + 4 = 31, and the second line begins
        // at that bottom edge.
        const QRect first(QPoint(left, textRect.top() + 5),
                          QPoint(right, textRect.top() + (textRect.height() + 1) / 2 + 4));
        painter->drawText(first, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, lines.at(0));
        font.setPixelSize(12);
        painter->setFont(font);
        // The second line is white in every case, whichever pen the first line was drawn with.
        painter->setPen(QColor(QStringLiteral("#FFFFFF")));
        const QRect second(QPoint(left, first.bottom()), QPoint(right, first.bottom() + textRect.bottom()));
        painter->drawText(second, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.at(1));
    } else {
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere,
                          lines.join(QLatin1Char('\n')));
        // opt is a copy that was not passed through initStyleOption() here, so the item's text
        // comes from the drawText() call above and not from the style.
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }
    painter->restore();
}
