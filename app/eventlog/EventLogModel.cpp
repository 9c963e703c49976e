/*
 * Holds one page of events and serves their texts to the view, wording a row on its first request.
 * setRecords() replaces the page and numbers the rows in the order received. That number,
 * queryIndex, identifies a row however the page is sorted: applyOrder() breaks ties and undoes a
 * sort with it, and sort() uses it to carry persistent indexes along. Both setRecords() and sort()
 * go through applyOrder(), so a chosen column outlives the page.
 */
#include "EventLogModel.h"

#include <algorithm>

EventLogModel::EventLogModel(const EventTextSource &texts, QObject *parent)
    : QAbstractTableModel(parent)
    , m_texts(texts)
{
}

int EventLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int EventLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row and column are in range, which m_rows.at() and the texts array rely
    // on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return text(row, index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case LevelRole:
        return int(row.record.EventType);
    default:
        return QVariant();
    }
}

QVariant EventLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LevelColumn:
        return QObject::tr("Event Type");
    case DateColumn:
        return QObject::tr("Date");
    case SourceColumn:
        return QObject::tr("Source");
    case MessageColumn:
        return QObject::tr("Message");
    default:
        return QVariant();
    }
}

void EventLogModel::setRecords(const EventRecordList &records)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(records.size());
    // Needed before applyOrder(), which may already ask for texts. Since it is in place before a
    // row is added, text() needs no null check.
    m_formatter = std::make_unique<EventTextFormatter>(m_texts);
    for (int i = 0; i < records.size(); ++i) {
        Row row;
        row.record = records.at(i);
        row.queryIndex = i;
        m_rows.append(row);
    }
    applyOrder();
    endResetModel();
}

void EventLogModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal above, since views and selection models may make persistent indexes in
    // answer to it.
    const QModelIndexList persistent = persistentIndexList();
    QVector<int> persistentRows; // as query positions, which a sort does not change
    for (const QModelIndex &index : persistent)
        persistentRows << m_rows.at(index.row()).queryIndex;
    m_sortColumn = column >= 0 && column < ColumnCount ? column : -1;
    m_sortOrder = order;
    applyOrder();
    // Inverts the new order: if the rows now hold query positions 2, 0, 1, this becomes 1, 2, 0,
    // and an index on query position 2 moves to row 0.
    QVector<int> rowOfQueryIndex(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        rowOfQueryIndex[m_rows.at(row).queryIndex] = row;
    QModelIndexList moved;
    for (int i = 0; i < persistent.size(); ++i)
        moved << index(rowOfQueryIndex.at(persistentRows.at(i)), persistent.at(i).column());
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

const QString &EventLogModel::text(const Row &row, int column) const
{
    // The fields written here are mutable, so data() and the comparison in applyOrder() can word a
    // row through a const reference.
    if (!row.worded) {
        const EventTexts texts = m_formatter->displayTexts(row.record);
        row.texts[LevelColumn] = texts.level;
        row.texts[DateColumn] = texts.date;
        row.texts[SourceColumn] = texts.source;
        row.texts[MessageColumn] = texts.message;
        row.worded = true;
    }
    return row.texts[column];
}

void EventLogModel::applyOrder()
{
    if (m_sortColumn < 0 && std::is_sorted(m_rows.cbegin(), m_rows.cend(), [](const Row &a, const Row &b) {
            return a.queryIndex < b.queryIndex;
        }))
        return; // the query's order, as the page came
    // Ties keep the query's order, so equal dates stay newest first.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const Row &a, const Row &b) {
        if (m_sortColumn < 0)
            return a.queryIndex < b.queryIndex;
        // Rows compare by their displayed text, dates and levels included, so a sort words the
        // rows it compares.
        const QString &left = text(a, m_sortColumn);
        const QString &right = text(b, m_sortColumn);
        if (left != right)
            return m_sortOrder == Qt::AscendingOrder ? left < right : right < left;
        return a.queryIndex < b.queryIndex;
    });
}
