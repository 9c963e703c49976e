#pragma once

#include "EventLogRecord.h"
#include "GetLogWorker.h"
#include "WindowDragResizer.h"

#include <QDialog>
#include <QPointer>

class EventLogModel;
class EventQueryRunner;
class EventStore;
class EventTextSource;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
namespace Qcommon {
class PushButton;
}

/**
 * The modal "System Logs" dialog: the event log one page at a time, newest
 * first, with a level filter, a keyword search, page sizes and paging, sorting
 * of the shown page, clearing and CSV export.
 *
 * The table shows an EventLogModel of the current page through an EventLogDelegate.
 * Every query runs on the viewer's one query worker (EventQueryRunner) while a
 * waiting box is shown; its result comes back as a value through a queued signal,
 * and only the result of the latest query is taken. An export runs on the same
 * worker with the rows it reads itself, so a query started meanwhile changes
 * nothing of what it writes. The window has no system frame: it is moved and
 * resized by dragging its free parts and edges.
 */
class EventLog : public QDialog
{
    Q_OBJECT

public:
    /**
     * @p store and @p texts must outlive the dialog. @p anchor is the window the
     * dialog centres on when shown (the main window), or null.
     */
    EventLog(EventStore &store, const EventTextSource &texts, QWidget *anchor = nullptr,
             QWidget *parent = nullptr);
    ~EventLog() override;

    /// Runs the viewer modally over @p store with the facade's event texts, centred on @p mainWindow.
    static void showLog(EventStore &store, QWidget *mainWindow);

    int pageSize() const { return m_pageSize; }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    int total() const { return m_total; }
    const EventRecordList &rows() const { return m_rows; }
    /// Number of queries that have ended.
    int completedQueries() const { return m_completedQueries; }
    /// Whether a query or a table update is asked for, running or pending a re-query.
    bool isBusy() const;
    /// The rows shown.
    const EventLogModel &model() const { return *m_model; }
    bool isExportRunning() const { return m_exportRunning; }
    /// Empties the table; the log and the page state stay as they are.
    void deleteListItem();
    /// Moving is done by the drag handling; this does nothing.
    void handleMove(QPoint) { }

    /// Delay between the last keystroke in the keyword field and its search.
    static constexpr int kSearchDelayMs = 800;

signals:
    void updateListSignal(int startIndex);
    void getEventLogSignal();
    /// An export ended (written, or failed and reported to the user).
    void exportFinished(const EventExportResult &result);

public slots:
    void exportClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void getEventLog();
    void updateList(int startIndex);
    void updateGetLogResult(const EventQueryResult &result);
    void updateExportLogResult(const EventExportResult &result);
    void eventTypeChangedSlot(int index);
    /// Queries the page again; the type box's own signal goes to eventTypeChangedSlot().
    void currentEventTypeIndexChanged(int index);
    void searchTextChanged();
    void slotSearchChange();
    void searchTriggered();
    void resetTriggered();
    void slotSectionClicked(int column);
    void slotPageLinePressed();
    void previousPage();
    void nextPage();
    void refresh();
    void currentLogListCountIndexChanged(int index);
    void clearLogsClicked();

private:
    void buildUi();
    void setPageInfo();
    void setFilterIndicator(bool on);
    int selectedEventType() const;

    EventStore &m_store;
    const EventTextSource &m_texts;
    QPointer<QWidget> m_anchor;

    Qcommon::PushButton *m_exportButton = nullptr;
    Qcommon::PushButton *m_cancelButton = nullptr;
    Qcommon::PushButton *m_clearButton = nullptr;
    QComboBox *m_typeBox = nullptr;
    Qcommon::PushButton *m_filterIndicator = nullptr;
    QLineEdit *m_keywordField = nullptr;
    Qcommon::PushButton *m_searchButton = nullptr;
    Qcommon::PushButton *m_resetButton = nullptr;
    QTableView *m_table = nullptr;
    EventLogModel *m_model = nullptr;
    EventQueryRunner *m_queries = nullptr;
    Qcommon::PushButton *m_previousButton = nullptr;
    Qcommon::PushButton *m_nextButton = nullptr;
    Qcommon::PushButton *m_refreshButton = nullptr;
    QLabel *m_pageCountLabel = nullptr;
    QLabel *m_pageInfoLabel = nullptr;
    QLineEdit *m_pageField = nullptr;
    QComboBox *m_pageSizeBox = nullptr;
    QTimer *m_searchTimer = nullptr;

    QString m_keyword;
    int m_pageSize = 100;
    int m_currentPage = 1;
    int m_pageCount = 0;
    int m_total = 0;
    EventRecordList m_rows;
    bool m_requery = false;
    quint64 m_currentQuery = 0; ///< id of the query whose result is awaited; 0 for none
    quint64 m_currentExport = 0; ///< id of the export in progress; 0 for none
    bool m_exportRunning = false;
    int m_completedQueries = 0;
    int m_queriesAsked = 0; ///< getEventLogSignal() emitted, getEventLog() not yet run
    int m_updatesAsked = 0; ///< updateListSignal() emitted, updateList() not yet run

    WindowDragResizer m_dragResizer;
};
