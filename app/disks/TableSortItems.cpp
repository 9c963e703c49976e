/*
 * Table cells whose operator<, used by QTableWidget for sorting, compares numbers or a separate
 * key.
 */
#include "TableSortItems.h"

TableNumberItem::TableNumberItem(const QString &text)
    : QTableWidgetItem(text)
{
}

TableNumberItem::~TableNumberItem() = default;

bool TableNumberItem::operator<(const QTableWidgetItem &other) const
{
    QString mine = text();
    QString theirs = other.text();
    // Only this item's text is tested, so both cells must share one format: "$12" and "$9" compare
    // as 12 and 9.
    if (mine.startsWith(QLatin1Char('$'))) {
        mine.remove(0, 1);
        theirs.remove(0, 1);
    }
    if (mine.endsWith(QLatin1Char('%'))) {
        mine.chop(1);
        theirs.chop(1);
    }
    // Text that is not a number counts as 0.
    return mine.toDouble() < theirs.toDouble();
}

TableStringItem::TableStringItem(const QString &text, const QString &key)
    : QTableWidgetItem(text)
    , m_key(key)
{
}

TableStringItem::~TableStringItem() = default;

bool TableStringItem::operator<(const QTableWidgetItem &other) const
{
    // An item of another type has no key and is compared by its text.
    const auto *item = dynamic_cast<const TableStringItem *>(&other);
    return m_key < (item ? item->m_key : other.text());
}
