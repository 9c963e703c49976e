#pragma once

#include "EventLogRecord.h"
#include "EventTextSource.h"

#include <QAbstractTableModel>

#include <memory>

/**
 * The rows of the viewer's current page: one event per row, in four columns (event
 * type, date, source, message). A row's texts are made when first asked for (the
 * view paints only the rows in sight) and kept until the next page.
 *
 * Sorting orders only the rows of the page, by the text of a column, and stays in
 * force for the pages that follow; column -1 restores the query's order (newest first).
 */
class EventLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { LevelColumn, DateColumn, SourceColumn, MessageColumn, ColumnCount };
    enum Role {
        LevelRole = Qt::UserRole + 1, ///< the record's level (EventType) as int
    };

    explicit EventLogModel(const EventTextSource &texts, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    /// Display and tool-tip roles: the column's whole text; LevelRole: the level.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// Shows @p records, in the order in force.
    void setRecords(const EventRecordList &records);
    void clear() { setRecords(EventRecordList()); }
    /// The record shown in @p row.
    const _EVENTLOG_DATA &record(int row) const { return m_rows.at(row).record; }
    int sortColumn() const { return m_sortColumn; }

private:
    struct Row
    {
        _EVENTLOG_DATA record;
        int queryIndex = 0; ///< position in the query's order
        mutable bool worded = false;
        mutable QString texts[ColumnCount];
    };

    const QString &text(const Row &row, int column) const;
    void applyOrder();

    const EventTextSource &m_texts;
    std::unique_ptr<EventTextFormatter> m_formatter; ///< in the language in force when the page came
    QVector<Row> m_rows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
