/*
 * Shows the event log as a dialog with a filter, a page bar and a table, and lets the user clear
 * or export it. User actions change the page or filter and emit getEventLogSignal; the queued
 * getEventLog() hands a request to the query runner and waits behind a box with its own event
 * loop. The result passes through updateGetLogResult(), which works out the page count, and then
 * through the queued updateList() into the model and the page bar. Because of the nested loops
 * slots can run inside one another, so request ids and counters tell current work from outdated
 * work.
 */
#include "EventLog.h"

#include "EventLogDelegate.h"
#include "EventLogModel.h"
#include "EventQueryRunner.h"
#include "EventStore.h"
#include "EventTextSource.h"
#include "FacadeEventTextSource.h"
#include "Logger.h"

#include "DialogPresenter.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "WaitingDialog.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr int kRowHeight = 55;
// The first three add up to 530, the number showEvent() subtracts to size the last column; change
// both together. The fourth is that column's width when the header has no room to spare.
const int kColumnWidths[] = { 130, 150, 250, 285 };

const char kComboStyle[]
    = "QComboBox { border: 1px solid #848484; border-radius: 4px; background: #313131; color: white;"
      " padding-left: 10px; padding-right: 10px; font-size: 14px; }"
      "QComboBox::drop-down { border: none; }"
      "QComboBox::down-arrow { image: url(:/images/ic_downlist_down.png); right: 3px; }"
      "QToolTip { border: 1px solid #626262; color: white; background: black; font-size: 13px; }";
// On the list itself: the open list is a window of its own, and a rule reaching it only through
// the box ("QComboBox QAbstractItemView") was lost when the box got its sheet inside the styled
// dialog, leaving the list white with the default blue selection. The item rule needs a border
// for Qt to apply its padding.
const char kDropDownListStyle[]
    = "QListView { color: white; border: 1px solid white; border-radius: 4px; background: #313131;"
      " outline: none; selection-background-color: #525252; font-size: 14px; }"
      "QListView::item { min-height: 25px; padding-top: 2px; padding-bottom: 2px; border: 0px; }"
      "QListView::item:selected { background: #525252; color: white; }";
// %1 is the text colour, filled in with arg() by the two fields that use this sheet.
const char kFieldStyle[]
    = "QLineEdit { font-size: 14px; color: %1; background: #222222; border: 1px solid white;"
      " padding-left: 2px; padding-right: 2px; }";
const char kOutlineButtonStyle[]
    = "QPushButton { border: 1px solid white; border-radius: 8px; font-size: 14px; color: white;"
      " padding: 6px 22px; background: transparent; }";
const char kTableStyle[]
    = "QTableView { border: none; background: #262626; }"
      "QTableView::item { border-bottom: 1px solid rgba(255, 255, 255, 15); }"
      "QToolTip { border: 1px solid #626262; color: white; background: black; font-size: 13px; }"
      "QScrollBar:vertical, QScrollBar:horizontal { background: transparent; width: 15px; height: 15px; }"
      "QScrollBar::handle { background: #777777; border-radius: 7px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { border: none; background: none; }"
      "QHeaderView::section { background: #353535; border: none; color: #D3D3D3; font-size: 14px;"
      " padding-top: 5px; padding-bottom: 5px; padding-left: 10px; text-align: left; }"
      "QHeaderView::down-arrow { image: url(:/images/ic_downlist_down.png); subcontrol-position: center "
      "right;"
      " padding-right: 8px; }"
      "QHeaderView::up-arrow { image: url(:/images/ic_downlist_up.png); subcontrol-position: center right;"
      " padding-right: 8px; }";
QFrame *separatorLine(bool vertical, QWidget *parent)
{
    auto *line = new QFrame(parent);
    if (vertical) {
        line->setFixedSize(1, 14);
        line->setStyleSheet(QStringLiteral("background: white;"));
    } else {
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background: #626262;"));
    }
    return line;
}

QLabel *smallLabel(const QString &text, bool wrap, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 12px; color: white;"));
    label->setWordWrap(wrap);
    return label;
}

// An empty disabled image is passed for a button that is not switched off here, as with the
// refresh button.
Qcommon::PushButton *imageButton(const QString &name, const QString &normal, const QString &hover,
                                 const QString &disabled, QWidget *parent)
{
    auto *button = new Qcommon::PushButton(parent);
    button->setObjectName(name);
    button->setImage(normal, hover, disabled);
    button->handCursorOnHover = true;
    return button;
}

/// A drop-down of the viewer: the box and its open list dark.
void styleDropDown(QComboBox *box)
{
    auto *list = new QListView(box);
    box->setView(list);
    box->setStyleSheet(QString::fromLatin1(kComboStyle));
    list->setStyleSheet(QString::fromLatin1(kDropDownListStyle));
}
} // namespace

EventLog::EventLog(EventStore &store, const EventTextSource &texts, QWidget *anchor, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_texts(texts)
    , m_anchor(anchor)
    , m_dragResizer(this)
{
    // Done before the connections are used: Qt can queue an argument of a custom type only once
    // that type is registered.
    eventlog::registerMetaTypes();
    setWindowTitle(tr("Event Log"));
    // The model and the runner must exist before buildUi() and the connections below, since the
    // table is given the model there and setPageInfo() asks it for its row count.
    m_model = new EventLogModel(m_texts, this);
    m_queries = new EventQueryRunner(m_store, m_texts, this);
    buildUi();

    connect(m_queries, &EventQueryRunner::resultReady, this, &EventLog::updateGetLogResult);
    connect(m_queries, &EventQueryRunner::exportFinished, this, &EventLog::updateExportLogResult);
    // Counted as they are asked for, so isBusy() sees work that is queued but not begun.
    connect(this, &EventLog::updateListSignal, this, [this] { ++m_updatesAsked; });
    connect(this, &EventLog::getEventLogSignal, this, [this] { ++m_queriesAsked; });
    // Queued, so the slot that emits returns first. getEventLog() runs a nested event loop, which
    // would otherwise start in the middle of, say, nextPage() or resetTriggered().
    connect(this, &EventLog::updateListSignal, this, &EventLog::updateList, Qt::QueuedConnection);
    connect(this, &EventLog::getEventLogSignal, this, &EventLog::getEventLog, Qt::QueuedConnection);
    m_keywordField->installEventFilter(this);
    // The dialog filters its own events as well, so that eventFilter() sees an Enter key that a
    // child widget passed up.
    installEventFilter(this);
    // Queued: the first query runs once the dialog's own event loop has started.
    emit getEventLogSignal();
}

EventLog::~EventLog()
{
    m_searchTimer->stop();
    // The worker goes first: it may still be reading the store for a superseded query.
    delete m_queries;
}

// Covers the whole chain without a gap: a query asked for, one running, a repeat that is due
// because the page was out of range, and a list update still in the event queue.
bool EventLog::isBusy() const
{
    return m_queriesAsked > 0 || m_updatesAsked > 0 || m_currentQuery != 0 || m_requery;
}

void EventLog::showLog(EventStore &store, QWidget *mainWindow)
{
    // Declared before the dialog and therefore destroyed after it; the dialog passes it on to the
    // model and the query runner, which may use it until they are gone.
    const FacadeEventTextSource texts;
    // The main window is given as the anchor, not as the parent, which is why showEvent() has to
    // set the transient parent itself.
    EventLog dialog(store, texts, mainWindow);
    Qcommon::DialogPresenter::exec(&dialog);
}

void EventLog::buildUi()
{
    setObjectName(QStringLiteral("Event Log"));
    // A dialog to the window manager, transient for its anchor (showEvent): it keeps the viewer above
    // the main window, whatever is clicked or picked meanwhile.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    setMouseTracking(true);
    setSizeGripEnabled(true);
    setMinimumSize(900, 505);
    setStyleSheet(QStringLiteral("EventLog { border: 1px solid #626262; background: #262626; }"
                                 "QLabel { color: white; }"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    root->addSpacing(5);
    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(tr("System Logs"), this);
    title->setStyleSheet(QStringLiteral("font-size: 13px; color: white;"));
    title->setWordWrap(false);
    titleRow->addSpacing(10);
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addSpacing(10);
    root->addLayout(titleRow);
    root->addSpacing(20);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(35, 0, 25, 25);
    content->setSpacing(0);
    root->addLayout(content);

    // Filter bar.
    m_filterIndicator = new Qcommon::PushButton(this);
    m_filterIndicator->setObjectName(QStringLiteral("filterIndicator"));
    Retranslated::accessibleName(m_filterIndicator, [] { return tr("Filter"); });
    setFilterIndicator(false);
    m_typeBox = new QComboBox(this);
    m_typeBox->setObjectName(QStringLiteral("typeBox"));
    styleDropDown(m_typeBox);
    // At least 188 px, wider where a language's longest type name needs it.
    m_typeBox->setFixedHeight(28);
    m_typeBox->setMinimumWidth(188);
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_typeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The type travels as item data. selectedEventType() and resetTriggered() go by that data, so
    // the entries can be reordered or translated freely.
    m_typeBox->addItem(QObject::tr("All Event Types"), int(EVENTLOG_ALL));
    m_typeBox->addItem(QObject::tr("Information"), int(EVENTLOG_INFORMATION));
    m_typeBox->addItem(QObject::tr("Warning"), int(EVENTLOG_WARNING));
    m_typeBox->addItem(QObject::tr("Error"), int(EVENTLOG_ERROR));
    m_keywordField = new QLineEdit(this);
    Retranslated::accessibleName(m_keywordField, [] { return tr("Keyword"); });
    m_keywordField->setObjectName(QStringLiteral("keywordField"));
    m_keywordField->setFixedSize(250, 28);
    m_keywordField->setPlaceholderText(QObject::tr("Enter keywords"));
    m_keywordField->setStyleSheet(QString::fromLatin1(kFieldStyle).arg(QStringLiteral("white")));
    m_searchButton = new Qcommon::PushButton(QObject::tr("Search"), this);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setStyleSheet(QString::fromLatin1(kOutlineButtonStyle));
    m_searchButton->handCursorOnHover = true;
    // Hidden, yet still in use: click() works on a hidden button, and eventFilter() uses it to
    // start a search on Enter.
    m_searchButton->hide();
    m_resetButton = new Qcommon::PushButton(QObject::tr("Reset"), this);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_resetButton->setStyleSheet(QString::fromLatin1(kOutlineButtonStyle));
    m_resetButton->handCursorOnHover = true;

    auto *filterBar = new QHBoxLayout;
    filterBar->setSpacing(0);
    filterBar->addWidget(m_filterIndicator);
    filterBar->addSpacing(10);
    filterBar->addWidget(m_typeBox);
    filterBar->addSpacing(5);
    filterBar->addWidget(m_keywordField);
    filterBar->addSpacing(10);
    filterBar->addWidget(m_searchButton);
    filterBar->addSpacing(10);
    filterBar->addWidget(m_resetButton);
    filterBar->addStretch();
    content->addLayout(filterBar);
    content->addSpacing(15);

    // Table.
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("table"));
    Retranslated::accessibleName(m_table, [] { return tr("Events"); });
    m_table->setStyleSheet(QString::fromLatin1(kTableStyle));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new EventLogDelegate(m_table));
    // A header click sorts the shown page through the model, then queries again.
    m_table->setSortingEnabled(true);
    // No column is sorted until the user clicks one: rows keep the query's order.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setFixedHeight(32);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 4; ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->setMinimumHeight(265);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->addWidget(m_table);
    content->addSpacing(5);
    content->addWidget(separatorLine(false, this));
    content->addSpacing(5);

    // Page bar.
    m_previousButton = imageButton(
        QStringLiteral("previousPageButton"), QStringLiteral(":/images/ic_page_back.png"),
        QStringLiteral(":/images/ic_page_back_h.png"), QStringLiteral(":/images/ic_page_back_d.png"), this);
    m_nextButton = imageButton(QStringLiteral("nextPageButton"), QStringLiteral(":/images/ic_page_next.png"),
                               QStringLiteral(":/images/ic_page_next_h.png"),
                               QStringLiteral(":/images/ic_page_next_d.png"), this);
    m_refreshButton
        = imageButton(QStringLiteral("refreshButton"), QStringLiteral(":/images/ic_page_refresh.png"),
                      QStringLiteral(":/images/ic_page_refresh_h.png"), QString(), this);
    Retranslated::accessibleName(m_previousButton, [] { return tr("Previous Page"); });
    Retranslated::accessibleName(m_nextButton, [] { return tr("Next Page"); });
    Retranslated::accessibleName(m_refreshButton, [] { return tr("Refresh"); });
    m_pageField = new QLineEdit(QStringLiteral("1"), this);
    m_pageField->setObjectName(QStringLiteral("pageField"));
    Retranslated::accessibleName(m_pageField, [] { return tr("Page"); });
    m_pageField->setFixedSize(45, 18);
    m_pageField->setAlignment(Qt::AlignCenter);
    m_pageField->setStyleSheet(QString::fromLatin1(kFieldStyle).arg(QStringLiteral("#68BDFF")));
    m_pageCountLabel = smallLabel(QStringLiteral("/ 1"), true, this);
    m_pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
    m_pageInfoLabel = smallLabel(tr("No data to display"), false, this);
    m_pageInfoLabel->setObjectName(QStringLiteral("pageInfoLabel"));
    m_pageSizeBox = new QComboBox(this);
    m_pageSizeBox->setObjectName(QStringLiteral("pageSizeBox"));
    styleDropDown(m_pageSizeBox);
    m_pageSizeBox->setFixedSize(80, 20);
    for (int size : { 10, 20, 50, 75, 100, 500, 1000 })
        m_pageSizeBox->addItem(QString::number(size), size);
    // Index 4 is 100 items. The box is connected further down, so this choice does not reach
    // m_pageSize, whose initial value has to agree with it.
    m_pageSizeBox->setCurrentIndex(4);

    auto *pageBar = new QHBoxLayout;
    pageBar->setSpacing(0);
    pageBar->addSpacing(10);
    pageBar->addWidget(m_previousButton);
    pageBar->addSpacing(10);
    pageBar->addWidget(separatorLine(true, this));
    pageBar->addSpacing(10);
    pageBar->addWidget(smallLabel(tr("Page"), true, this));
    pageBar->addSpacing(10);
    pageBar->addWidget(m_pageField);
    pageBar->addSpacing(10);
    pageBar->addWidget(m_pageCountLabel);
    pageBar->addSpacing(10);
    pageBar->addWidget(separatorLine(true, this));
    pageBar->addSpacing(10);
    pageBar->addWidget(m_nextButton);
    pageBar->addSpacing(10);
    pageBar->addWidget(m_refreshButton);
    pageBar->addStretch();
    pageBar->addWidget(m_pageInfoLabel);
    pageBar->addSpacing(10);
    pageBar->addWidget(separatorLine(true, this));
    pageBar->addSpacing(10);
    pageBar->addWidget(smallLabel(tr("Show"), true, this));
    pageBar->addSpacing(10);
    pageBar->addWidget(m_pageSizeBox);
    pageBar->addSpacing(10);
    pageBar->addWidget(smallLabel(tr("Items"), true, this));
    pageBar->addSpacing(10);
    content->addLayout(pageBar);
    content->addSpacing(5);
    content->addWidget(separatorLine(false, this));
    content->addSpacing(20);

    // Button row.
    m_clearButton = new Qcommon::PushButton(tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_exportButton = new Qcommon::PushButton(tr("Export"), this);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_cancelButton = new Qcommon::PushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (Qcommon::PushButton *button : { m_clearButton, m_exportButton, m_cancelButton }) {
        button->KAVOStyle3();
        button->handCursorOnHover = true;
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_clearButton);
    buttonRow->addStretch();
    buttonRow->addWidget(m_exportButton);
    buttonRow->addSpacing(8);
    buttonRow->addWidget(m_cancelButton);
    content->addLayout(buttonRow);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("searchTimer"));
    // The timer repeats by default, so slotSearchChange() has to stop it or the search would run
    // again at this interval.
    m_searchTimer->setInterval(kSearchDelayMs);

    // Connected only after the widgets have their first values: adding the first item to a combo
    // box already changes its index and would start a query.
    connect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventLog::eventTypeChangedSlot);
    connect(m_keywordField, &QLineEdit::textChanged, this, &EventLog::searchTextChanged);
    connect(m_searchTimer, &QTimer::timeout, this, &EventLog::slotSearchChange);
    // searchTriggered() sets the filter indicator and asks for a query; the click on refresh then
    // takes over the page typed into the page field.
    connect(m_searchButton, &QPushButton::clicked, this, [this] {
        searchTriggered();
        m_refreshButton->click();
    });
    connect(m_resetButton, &QPushButton::clicked, this, &EventLog::resetTriggered);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, &EventLog::slotSectionClicked);
    connect(m_pageField, &QLineEdit::returnPressed, this, &EventLog::slotPageLinePressed);
    connect(m_previousButton, &QPushButton::clicked, this, &EventLog::previousPage);
    connect(m_nextButton, &QPushButton::clicked, this, &EventLog::nextPage);
    connect(m_refreshButton, &QPushButton::clicked, this, &EventLog::refresh);
    connect(m_pageSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventLog::currentLogListCountIndexChanged);
    connect(m_clearButton, &QPushButton::clicked, this, &EventLog::clearLogsClicked);
    connect(m_exportButton, &QPushButton::clicked, this, &EventLog::exportClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &EventLog::reject);

    // Needs the labels, the buttons and the model, so it comes last; it gives the page bar a
    // consistent state until the first result arrives.
    setPageInfo();
}

void EventLog::setFilterIndicator(bool on)
{
    const QString image = on ? QStringLiteral(":/images/ic_btn_filter_on.png")
                             : QStringLiteral(":/images/ic_btn_filter_off.png");
    m_filterIndicator->setImage(image, image);
    // The state is also kept as a property, since the image alone cannot be asked whether the
    // filter is on.
    m_filterIndicator->setProperty("filterOn", on);
}

int EventLog::selectedEventType() const
{
    return m_typeBox->currentData().toInt();
}

// Runs one query for the current page and filter and returns when it has ended. Reached through
// getEventLogSignal. While the waiting box or a later query's box is open, this method can be
// entered again, so after the wait it must not assume that its own query is still the current one.
void EventLog::getEventLog()
{
    // Takes back the count added when the signal was emitted; qMax keeps a direct call from
    // pushing it below zero.
    m_queriesAsked = qMax(0, m_queriesAsked - 1);
    // Also protects updateGetLogResult(), which divides by the page size.
    if (m_pageSize < 1)
        return;
    _GETLOG_PARAM request;
    // Rows count from 1 and both ends belong to the page: page 3 at 100 items asks for rows 201 to
    // 300.
    request.firstRow = m_pageSize * (m_currentPage - 1) + 1;
    request.lastRow = m_pageSize * m_currentPage;
    request.eventType = selectedEventType();
    request.keyword = m_keywordField->text();
    m_keyword = request.keyword;

    // A query still running is superseded: its result is dropped when it arrives.
    const quint64 id = m_queries->query(request);
    // From here on updateGetLogResult() accepts this query's result and drops that of an earlier
    // one.
    m_currentQuery = id;

    auto *waiting = new WaitingDialog(WAITING_REFRESHING);
    // Compares with >= because ids grow: the end of a later query also closes the box of one it
    // superseded.
    connect(m_queries, &EventQueryRunner::queryEnded, waiting, [waiting, id](quint64 ended) {
        if (ended >= id)
            waiting->reject();
    });
    // A query that has already ended will not send queryEnded again, so a box opened now would
    // have nothing to close it.
    if (m_queries->lastEnded() < id)
        Qcommon::DialogPresenter::exec(waiting);
    // The box may have closed early (Escape): the page still follows the query's result.
    m_queries->waitFor(id);
    delete waiting;
    // A query started inside the nested loop may have put its own id here; clearing that would
    // make its result look outdated.
    if (m_currentQuery == id)
        m_currentQuery = 0;
    ++m_completedQueries;

    // Set by updateGetLogResult() when the page lay beyond the last one. The flag is cleared
    // first, so the repeated query starts clean and can itself ask for another repeat if the log
    // shrank again.
    if (m_requery) {
        m_requery = false;
        // Must come before the click: refresh() reads the page from the page field, and this
        // writes the corrected number into it.
        setPageInfo();
        emit m_refreshButton->clicked();
    }
}

// Takes the result of the current query only. It runs while getEventLog() waits, before that
// method resets m_currentQuery to 0, the value that stands for no query.
void EventLog::updateGetLogResult(const EventQueryResult &result)
{
    if (result.requestId != m_currentQuery || m_currentQuery == 0)
        return;
    if (result.total < 1) {
        // Zero marks an empty view; setPageInfo() shows it as one page and refresh() turns it into
        // page 1.
        m_pageCount = 0;
    } else {
        m_total = result.total;
        // Rounds up: 250 rows at 100 per page give 2 full pages and 1 for the remaining 50, so 3.
        m_pageCount = m_total / m_pageSize + (m_total % m_pageSize ? 1 : 0);
        // The log may have shrunk or the filter become narrower. On page 5 of what are now 3
        // pages, the page becomes 3 and the query is repeated, since the rows just fetched were
        // for page 5.
        if (m_pageCount < m_currentPage) {
            m_currentPage = m_pageCount;
            m_requery = true;
        }
    }
    m_rows = result.rows;
    // With a repeat due the table keeps its old rows until the repeated query delivers, rather
    // than showing an empty page in between.
    if (!m_requery)
        emit updateListSignal(0);
}

// Puts the stored rows into the model. It runs from the event queue, so it shows what m_rows holds
// by then, not what it held when the signal was emitted.
void EventLog::updateList(int startIndex)
{
    m_updatesAsked = qMax(0, m_updatesAsked - 1);
    // A page holds at most page-size rows; the model orders them by the header's sort column.
    m_model->setRecords(m_rows.mid(startIndex, m_pageSize + 1));
    // Only after the model has its new rows, because the info text depends on the model's row
    // count.
    setPageInfo();
}

// Brings the page field, the labels and the arrow buttons in line with the page state and corrects
// a current page that is out of range. It asks for no query; callers do that where one is needed.
void EventLog::setPageInfo()
{
    bool empty = false;
    // The count is raised to 1 just for the display, so the bar reads 1 of 1 with both arrows off.
    // It goes back to 0 at the end, as later code takes 0 to mean that no page is known.
    if (m_pageCount == 0) {
        m_currentPage = 1;
        m_pageCount = 1;
        empty = true;
    } else if (m_currentPage > m_pageCount) {
        m_currentPage = m_pageCount;
    }
    m_pageCountLabel->setText(QStringLiteral("/ %1").arg(m_pageCount));
    m_pageField->setText(QString::number(m_currentPage));
    m_previousButton->setEnabled(!empty && m_currentPage != 1);
    m_nextButton->setEnabled(m_currentPage < m_pageCount);
    // Page 3 at 100 items of 250 reads 201-250: the upper end is the smaller of the total and 300.
    if (m_model->rowCount() > 0) {
        m_pageInfoLabel->setText(tr("Display item: %1-%2, Total: %3")
                                     .arg(m_pageSize * (m_currentPage - 1) + 1)
                                     .arg(qMin(m_total, m_pageSize * m_currentPage))
                                     .arg(m_total));
    } else {
        m_pageInfoLabel->setText(tr("No data to display"));
    }
    // The page count of an empty view is shown as 1 but no page is known.
    if (empty)
        m_pageCount = 0;
}

void EventLog::eventTypeChangedSlot(int)
{
    searchTriggered();
}

void EventLog::currentEventTypeIndexChanged(int)
{
    emit getEventLogSignal();
}

void EventLog::deleteListItem()
{
    m_model->clear();
}

// Typing restarts the delay, so a search starts only after a pause of kSearchDelayMs and not with
// each key.
void EventLog::searchTextChanged()
{
    m_searchTimer->stop();
    m_searchTimer->start();
}

void EventLog::slotSearchChange()
{
    m_searchTimer->stop();
    searchTriggered();
}

// Searches with the filter as it stands. Without a type or a keyword there is nothing to filter
// by, so it goes through resetTriggered(), which turns the indicator off and asks for the full
// log. The current page is kept; if the filtered log has fewer pages, updateGetLogResult() moves
// to the last one.
void EventLog::searchTriggered()
{
    m_keyword = m_keywordField->text();
    if (selectedEventType() != EVENTLOG_ALL || !m_keyword.isEmpty()) {
        setFilterIndicator(true);
        emit getEventLogSignal();
    } else {
        resetTriggered();
    }
}

// Returns to the unfiltered log with a single query. With a keyword in the field, clear() starts
// the search timer, whose timeout comes back here through searchTriggered(), now with an empty
// field, and asks for the query. With an empty field clear() signals nothing, so the query is
// asked for directly.
void EventLog::resetTriggered()
{
    setFilterIndicator(false);
    // Has to be read before clear(), which would make it true in both cases.
    const bool fieldWasEmpty = m_keywordField->text().isEmpty();
    m_keywordField->clear();
    {
        // Selecting "all" here must not search again through the type box's signal.
        const QSignalBlocker blocker(m_typeBox);
        m_typeBox->setCurrentIndex(m_typeBox->findData(int(EVENTLOG_ALL)));
    }
    // A cleared field searches through its own delay.
    if (fieldWasEmpty)
        emit getEventLogSignal();
}

void EventLog::slotSectionClicked(int)
{
    emit getEventLogSignal();
}

void EventLog::slotPageLinePressed()
{
    refresh();
}

// Loads the page written in the page field, or page 1 if the field is empty. The search button,
// Enter in the page field and the repeat in getEventLog() end up here as well.
void EventLog::refresh()
{
    const QString text = m_pageField->text();
    // toInt() gives 0 for text that is not a number, which the lower limit below turns into page
    // 1.
    int page = text.isEmpty() ? 1 : text.toInt();
    // The upper limit comes before the lower one on purpose: an empty view has a page count of 0,
    // so page 4 becomes 0 here and then 1. The other way round it would stay 0 and ask for rows
    // before the first.
    if (page > m_pageCount)
        page = m_pageCount;
    if (page < 1)
        page = 1;
    m_currentPage = page;
    m_keyword = m_keywordField->text();
    emit getEventLogSignal();
}

// Changes only the number; the page field follows in setPageInfo() once the result is shown.
void EventLog::previousPage()
{
    if (m_currentPage > 1) {
        --m_currentPage;
        emit getEventLogSignal();
    }
}

void EventLog::nextPage()
{
    if (m_currentPage < m_pageCount) {
        ++m_currentPage;
        emit getEventLogSignal();
    }
}

void EventLog::currentLogListCountIndexChanged(int index)
{
    // A combo box reports -1 when it has no selection, and there is no item data to read for that.
    if (index < 0)
        return;
    m_pageSize = m_pageSizeBox->itemData(index).toInt();
    // The old page number means other rows under a new page size, so the view starts over. The
    // field is set too, since refresh() takes the page from there.
    m_currentPage = 1;
    m_pageField->setText(QStringLiteral("1"));
    emit getEventLogSignal();
}

// Empties the store after a confirmation, then the view. The view goes through the same
// updateList() as a query result, so the table and the page bar change together.
void EventLog::clearLogsClicked()
{
    const int answer = RuriRerUtils::getInstance()->showMessageBox(
        QObject::tr("Clear System Logs"), QObject::tr("Are you sure you want to clear all log messages?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    if (answer != QMessageBox::Yes)
        return;
    // A log that stays (another program holds the file) keeps its rows in view and says so;
    // without an open log only the view is emptied.
    if (m_store.isAvailable() && !m_store.clear()) {
        RuriRerUtils::getInstance()->showMessageBox(QObject::tr("Clear System Logs"),
                                                    tr("The system logs could not be cleared."),
                                                    QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_rows.clear();
    m_currentPage = 1;
    // Zero makes setPageInfo() show the empty state.
    m_pageCount = 0;
    m_total = 0;
    emit updateListSignal(0);
}

void EventLog::exportClicked()
{
    // One export at a time; the button is off while it runs.
    if (m_total < 1 || m_exportRunning)
        return;
    // The documents folder only when it exists (a fresh account may have none): else the home folder.
    QString startFolder = QDir::homePath();
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation)) {
        if (QFileInfo(folder).isDir()) {
            startFolder = folder;
            break;
        }
    }
    const QString chosen = Qcommon::DialogPresenter::getSaveFileName(this, tr("Save As"), startFolder,
                                                                     tr("CSV files (*.csv)"));
    // An empty name means that the user cancelled the file dialog.
    if (chosen.isEmpty())
        return;

    _GETLOG_PARAM request;
    // Asks for all matching rows instead of a page, so no row range is set. The filter is taken
    // from the widgets as they are now, which may be newer than the rows in view.
    request.getAll = true;
    request.eventType = selectedEventType();
    request.keyword = m_keywordField->text();
    m_keyword = request.keyword;

    // Set before the export starts, so a second call made while the loop below handles events
    // returns at the top.
    m_exportRunning = true;
    m_exportButton->setEnabled(false);
    m_currentExport = m_queries->exportLog(request, chosen);
    // The dialog stays usable meanwhile.
    QEventLoop loop;
    // updateExportLogResult() emits this signal last and so ends the loop.
    connect(this, &EventLog::exportFinished, &loop, &QEventLoop::quit);
    // If the result has already been handled, the signal is gone and the loop would wait for it in
    // vain.
    if (m_exportRunning)
        loop.exec();
}

// Ends the export whose id is current, whether it succeeded or not. The button and the flags are
// released before the error box opens; exportFinished comes after it, so exportClicked() does not
// return until the user has answered.
void EventLog::updateExportLogResult(const EventExportResult &result)
{
    if (result.requestId != m_currentExport)
        return;
    m_currentExport = 0;
    m_exportRunning = false;
    m_exportButton->setEnabled(true);
    if (!result.ok) {
        QCOMMON_LOG(Error, "[RURIRer] EventLog::exportClicked failed (%s)",
                    qUtf8Printable(result.errorString));
        RuriRerUtils::getInstance()->showMessageBox(
            tr("Export"),
            tr("The event log could not be saved to %1.\n%2").arg(result.filePath, result.errorString),
            QMessageBox::Ok, QMessageBox::Warning);
    }
    emit exportFinished(result);
}

// Handles Enter for the keyword field and for the dialog. In the field it searches at once, and
// the timer is stopped so that the same text is not searched again after the delay.
bool EventLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_keywordField || watched == this)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_keywordField) {
                m_searchTimer->stop();
                m_searchButton->click();
            }
            // Swallowing the key keeps QDialog from clicking its default button, for example after
            // Enter in the page field, which QLineEdit passes on to its parent.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window has no system frame to rely on, so the three mouse handlers pass their events to the
// drag helper: press begins, move continues and release ends an action.
void EventLog::mousePressEvent(QMouseEvent *event)
{
    m_dragResizer.press(event->button(), event->pos(), event->globalPos());
}

void EventLog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragResizer.move(event->pos(), event->globalPos(), event->buttons());
}

void EventLog::mouseReleaseEvent(QMouseEvent *)
{
    m_dragResizer.release();
}

void EventLog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // The strip behind the title. Both corners belong to the rectangle, so it covers rows 1 to 28
    // and leaves the one-pixel border of the style sheet visible.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, 28)));
}

// Fits the columns and the height to the finished layout and centres the dialog on its anchor.
// This is done on showing because the header width and the button positions are not settled in
// buildUi().
void EventLog::showEvent(QShowEvent *event)
{
    // Before the window is mapped, when the window system reads it.
    if (m_anchor && m_anchor->window()->windowHandle() && windowHandle() && !parentWidget())
        windowHandle()->setTransientParent(m_anchor->window()->windowHandle());
    QDialog::showEvent(event);
    const int headerWidth = m_table->horizontalHeader()->width();
    // The last column gets what the first three leave: a header of 840 gives it 310. At 530 or
    // less it falls back to 285 and the table is wider than the view.
    m_table->setColumnWidth(3, headerWidth > 530 ? headerWidth - 530 : 285);
    for (int column = 0; column < 3; ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    // bottom() is the last row inside the button, hence the + 1; the 26 is the space kept below
    // it. This replaces the minimum height from buildUi(), so longer wrapped texts cannot push the
    // buttons out of the window.
    const int minimumHeight = m_cancelButton->geometry().bottom() + 1 + 26;
    setMinimumHeight(minimumHeight);
    resize(width(), minimumHeight);
    if (m_anchor) {
        const QRect anchor = m_anchor->frameGeometry();
        // Follows resize(), because the centre is worked out from the new height.
        move(anchor.center() - QPoint(width() / 2, height() / 2));
    }
}
