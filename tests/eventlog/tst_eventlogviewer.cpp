// The event log viewer offscreen: paging, page sizes, filters, debounced search,
// sorting, clearing and export through the dialog seam, and moving and resizing.

#include "DialogAnswerer.h"
#include "ElidedLabel.h"
#include "EventLog.h"
#include "EventLogDelegate.h"
#include "EventLogFixture.h"
#include "EventLogModel.h"
#include "FakeClock.h"
#include "IsolatedEnvironment.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "TestMain.h"
#include "Wait.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

using namespace eventlogtest;
using halvdesk::test::waitUntil;

// Drives the EventLog window against a store in a temporary directory, finding widgets by object
// name and checking what they show. For each slot and data row init() makes a fresh store and
// dialog answerer; the slot usually inserts rows, opens the viewer, acts on its widgets and checks
// the outcome, and cleanup() takes everything down. Queries end some time after the action that
// asks for them, so settle() normally stands between an action and its checks. completedQueries()
// is compared before and after where the number of queries matters. The later slots cover window
// placement, the elided label and dragging the frameless window.
class TestEventLogViewer : public QObject
{
    Q_OBJECT

private:
    // The declaration order matters: members are destroyed from the last to the first, so the
    // viewer goes before the store it reads and the store before the directory holding its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EventStore> m_store;
    FakeTextSource m_texts;
    std::unique_ptr<halvdesk::test::DialogAnswerer> m_answerer;
    std::unique_ptr<EventLog> m_viewer;

    // The store and the raw connections open this same file, which is how a slot adds rows or
    // holds a lock behind the viewer's back.
    QString dbPath() const { return m_dir->filePath(QStringLiteral("EventLog.db")); }

    // Looks through all descendants for a widget with both this type and this object name. A miss
    // ends the whole run through qFatal(), so callers use the result without a null check.
    // Renaming a widget in the viewer breaks the slots that ask for it.
    template<typename T> T *child(const char *name)
    {
        T *widget = m_viewer->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    QString label(const char *name) { return child<QLabel>(name)->text(); }
    bool enabled(const char *name) { return child<QPushButton>(name)->isEnabled(); }
    QTableView *table() { return child<QTableView>("table"); }
    int rowCount() { return m_viewer->model().rowCount(); }

    /// Processes events until every query asked for (re-queries included) has ended and
    /// its page is shown, and no delayed search is pending.
    bool settle()
    {
        auto *timer = child<QTimer>("searchTimer");
        // Both conditions are needed: after typing, no query exists yet and only the timer shows
        // that one will follow. The result is false when the wait gives up, hence the QVERIFY
        // around the calls.
        return waitUntil([&] { return !m_viewer->isBusy() && !timer->isActive(); });
    }

    void openViewer()
    {
        m_viewer = std::make_unique<EventLog>(*m_store, m_texts);
        m_viewer->show();
        // The first query is queued, so the viewer might not count as busy yet and settle() alone
        // could return too early. Waiting for one completed query rules that out.
        QVERIFY(waitUntil([&] { return m_viewer->completedQueries() >= 1; }));
        QVERIFY(settle());
    }

    /// The whole text of a table cell, as its tool tip shows it.
    QString cellText(int row, int column)
    {
        return m_viewer->model().index(row, column).data(Qt::ToolTipRole).toString();
    }

    void selectType(int value)
    {
        auto *box = child<QComboBox>("typeBox");
        // Finds the entry by its stored value, not by position or text, so the order and the
        // language of the list do not matter.
        box->setCurrentIndex(box->findData(value));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<EventStore>();
        // The store is open before a slot inserts rows through its own connection or creates the
        // viewer.
        QVERIFY(m_store->open(dbPath()));
        m_answerer = std::make_unique<halvdesk::test::DialogAnswerer>();
    }

    void cleanup()
    {
        // The viewer goes first because it works on the store; the directory goes last because the
        // store keeps a file open in it.
        m_viewer.reset();
        m_answerer.reset();
        m_store.reset();
        m_dir.reset();
    }

    void emptyLogShowsNoData()
    {
        openViewer();
        QCOMPARE(rowCount(), 0);
        // An empty log still counts as one page, so the page field holds 1 and both page buttons
        // are disabled.
        QCOMPARE(label("pageCountLabel"), QStringLiteral("/ 1"));
        QCOMPARE(child<QLineEdit>("pageField")->text(), QStringLiteral("1"));
        QVERIFY(!enabled("previousPageButton"));
        QVERIFY(!enabled("nextPageButton"));
        QCOMPARE(label("pageInfoLabel"), QStringLiteral("No data to display"));
        QCOMPARE(m_viewer->windowFlags() & Qt::CustomizeWindowHint, Qt::CustomizeWindowHint);
        QCOMPARE(m_viewer->minimumWidth(), 900);
    }

    void openListsAreDark_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("event types") << QStringLiteral("typeBox");
        QTest::newRow("page sizes") << QStringLiteral("pageSizeBox");
    }

    void openListsAreDark()
    {
        QFETCH(QString, box);
        openViewer();
        auto *combo = child<QComboBox>(qPrintable(box));
        combo->showPopup();
        // The popup is a window of its own and has to be visible before it can be grabbed.
        QVERIFY(waitUntil([&] { return combo->view()->isVisible(); }));
        QAbstractItemView *list = combo->view();
        // The pointer over the second entry selects it.
        list->setCurrentIndex(combo->model()->index(1, 0));
        const QImage picture = list->window()->grab().toImage();
        // Inside the list's border, beside the entries' texts.
        const QPoint offset = list->viewport()->mapTo(list->window(), QPoint(0, 0));
        const QRect plain = list->visualRect(combo->model()->index(0, 0));
        const QRect selected = list->visualRect(combo->model()->index(1, 0));
        const auto colour = [&](const QRect &entry) {
            // Takes the pixel 4 in from the entry's right end at mid-height: for an entry 100 wide
            // that is x = 96, away from the text at the left.
            return QColor(picture.pixel(offset + QPoint(entry.width() - 4, entry.center().y()))).name();
        };
        QCOMPARE(colour(plain), QStringLiteral("#313131"));
        QCOMPARE(colour(selected), QStringLiteral("#525252"));
        QVERIFY2(plain.height() >= 25, qPrintable(QString::number(plain.height())));
        combo->hidePopup();
    }

    void pagesThroughTheLog()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(250));
        openViewer();
        // 250 rows at 100 to a page make two full pages and a third with 50.
        QCOMPARE(m_viewer->pageCount(), 3);
        QCOMPARE(rowCount(), 100);
        QCOMPARE(m_viewer->rows().first().MsgID, 250); // newest first
        QCOMPARE(label("pageInfoLabel"), QStringLiteral("Display item: 1-100, Total: 250"));
        QVERIFY(!enabled("previousPageButton"));

        child<QPushButton>("nextPageButton")->click();
        // Settled after each click, so that the next click starts from the page and button states
        // of a finished query.
        QVERIFY(settle());
        child<QPushButton>("nextPageButton")->click();
        QVERIFY(settle());
        QCOMPARE(m_viewer->currentPage(), 3);
        QCOMPARE(rowCount(), 50);
        QCOMPARE(label("pageInfoLabel"), QStringLiteral("Display item: 201-250, Total: 250"));
        QCOMPARE(label("pageCountLabel"), QStringLiteral("/ 3"));
        QVERIFY(!enabled("nextPageButton"));
        QVERIFY(enabled("previousPageButton"));

        child<QPushButton>("previousPageButton")->click();
        QVERIFY(settle());
        QCOMPARE(m_viewer->currentPage(), 2);
        // Page 2 starts after the 100 newest events: 250 - 100 = 150.
        QCOMPARE(m_viewer->rows().first().MsgID, 150);
    }

    void pageAskedAgainOrEmptiedByHand()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(5));
        openViewer();
        QCOMPARE(rowCount(), 5);

        // A new event is seen when the page is asked for again, whatever index comes with it.
        QVERIFY(RawConnection(dbPath()).insertRows(1));
        const int before = m_viewer->completedQueries();
        // Calls the slot by name through the meta-object. It runs directly, being on the same
        // thread, and must ask for the page again even though the type box has not changed.
        QVERIFY(QMetaObject::invokeMethod(m_viewer.get(), "currentEventTypeIndexChanged", Q_ARG(int, 2)));
        QVERIFY(settle());
        // Exactly one query more, so the call neither does nothing nor asks twice.
        QCOMPARE(m_viewer->completedQueries(), before + 1);
        QCOMPARE(m_viewer->total(), 6);
        QCOMPARE(rowCount(), 6);

        const QPoint position = m_viewer->pos();
        // No mouse button went down first, so a request to move by 40 pixels must leave the window
        // where it is.
        m_viewer->handleMove(position + QPoint(40, 40));
        QCOMPARE(m_viewer->pos(), position);

        // Empties only the table; the total still comes from the last query.
        m_viewer->deleteListItem();
        QCOMPARE(rowCount(), 0);
        QCOMPARE(m_viewer->total(), 6); // the log keeps its events
    }

    void filterClampsToLastPage()
    {
        RawConnection raw(dbPath());
        QVERIFY(raw.insertRows(210, { 0 }));
        // The warnings start a day after the default start time. 210 + 40 = 250 events give the
        // three pages walked through below.
        QVERIFY(raw.insertRows(40, { 1 }, RawConnection::defaultStart().addDays(1)));
        openViewer();
        child<QPushButton>("nextPageButton")->click();
        QVERIFY(settle());
        child<QPushButton>("nextPageButton")->click();
        QVERIFY(settle());
        QCOMPARE(m_viewer->currentPage(), 3);

        // Chosen while page 3 is shown. The 40 warnings fit on one page of 100, so page 3 no
        // longer exists and the viewer has to fall back to page 1.
        selectType(EVENTLOG_WARNING);
        QVERIFY(settle());
        QCOMPARE(m_viewer->currentPage(), 1);
        QCOMPARE(m_viewer->total(), 40);
        QCOMPARE(rowCount(), 40);
        QCOMPARE(label("pageInfoLabel"), QStringLiteral("Display item: 1-40, Total: 40"));
        QVERIFY(child<QPushButton>("filterIndicator")->property("filterOn").toBool());
        for (const auto &row : m_viewer->rows())
            QCOMPARE(int(row.EventType), 1);
    }

    void pageSizeChangeGoesToFirstPage()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(250));
        openViewer();
        // Leaves page 1 first; otherwise the return to it after the size change could not be seen.
        child<QPushButton>("nextPageButton")->click();
        QVERIFY(settle());
        auto *sizes = child<QComboBox>("pageSizeBox");
        QCOMPARE(sizes->count(), 7);
        QCOMPARE(sizes->currentText(), QStringLiteral("100"));
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("50")));
        QVERIFY(settle());
        QCOMPARE(m_viewer->pageSize(), 50);
        QCOMPARE(m_viewer->currentPage(), 1);
        // 250 rows at 50 to a page.
        QCOMPARE(label("pageCountLabel"), QStringLiteral("/ 5"));
        QCOMPARE(rowCount(), 50);
    }

    void typedPageNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");

        QTest::newRow("within range") << "3" << 3;
        // At 50 to a page the log has five pages, so 12 is cut down to 5. Zero and texts that are
        // no number end on page 1.
        QTest::newRow("beyond the last page") << "12" << 5;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("empty") << "" << 1;
    }

    void typedPageNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, page);
        QVERIFY(RawConnection(dbPath()).insertRows(250));
        openViewer();
        auto *sizes = child<QComboBox>("pageSizeBox");
        // The smaller page size gives five pages, enough for a typed 3 to be neither the first
        // page nor the last.
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("50")));
        QVERIFY(settle());

        auto *field = child<QLineEdit>("pageField");
        field->setText(typed);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(settle());
        QCOMPARE(m_viewer->currentPage(), page);
        // The field is rewritten with the page actually shown, so "12" becomes "5" and "abc"
        // becomes "1".
        QCOMPARE(field->text(), QString::number(page));
        // Newest first, each page starts 50 events lower: page 3 at 250 - 100 = 150, page 5 at 250
        // - 200 = 50.
        QCOMPARE(m_viewer->rows().first().MsgID, 250 - 50 * (page - 1));
    }

    void typingSearchesOnceAfterTheDelay()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(30));
        openViewer();
        auto *timer = child<QTimer>("searchTimer");
        QCOMPARE(timer->interval(), EventLog::kSearchDelayMs);
        const int before = m_viewer->completedQueries();

        // Seven keystrokes, which together may lead to only one query.
        QTest::keyClicks(child<QLineEdit>("keywordField"), QStringLiteral("event 2"));
        QCoreApplication::processEvents();
        QVERIFY(timer->isActive());
        QCOMPARE(m_viewer->completedQueries(), before); // nothing yet

        // Changing the interval of a running timer restarts it with the new value, so the pending
        // search comes after 5 ms and the slot need not sit out the real delay.
        timer->setInterval(5); // let the delay pass
        QVERIFY(waitUntil([&] { return m_viewer->completedQueries() > before; }));
        QVERIFY(settle());
        // More than one here would mean that single keystrokes had started searches of their own.
        QCOMPARE(m_viewer->completedQueries(), before + 1);
        QVERIFY(!timer->isActive());
        // "Event 2" and "Event 20" to "Event 29", newest first.
        QCOMPARE(m_viewer->total(), 11);
        QCOMPARE(m_viewer->rows().first().MsgID, 29);
        QCOMPARE(m_viewer->rows().last().MsgID, 2);
        QVERIFY(child<QPushButton>("filterIndicator")->property("filterOn").toBool());
    }

    void keywordSearchPagesThroughItsMatches()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(250));
        openViewer();
        auto *field = child<QLineEdit>("keywordField");
        field->setText(QStringLiteral("event 1"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(settle());
        // "Event 1", "Event 10" to "Event 19" and "Event 100" to "Event 199", newest first.
        QCOMPARE(m_viewer->total(), 111);
        // 1 + 10 + 100 = 111 matches: the first page takes 199 down to 100, leaving 19 down to 10
        // and then 1 for the second.
        QCOMPARE(m_viewer->pageCount(), 2);
        QCOMPARE(m_viewer->rows().first().MsgID, 199);

        child<QPushButton>("nextPageButton")->click();
        QVERIFY(settle());
        QCOMPARE(rowCount(), 11);
        QCOMPARE(m_viewer->rows().first().MsgID, 19);
        QCOMPARE(m_viewer->rows().last().MsgID, 1);
        QCOMPARE(label("pageInfoLabel"), QStringLiteral("Display item: 101-111, Total: 111"));

        // A new event while the viewer is open is found on the next page asked for.
        _EVENTLOG_DATA record = makeEvent(1000);
        QVERIFY(m_store->writeEvent(record) > 0);
        child<QPushButton>("previousPageButton")->click();
        QVERIFY(settle());
        QCOMPARE(m_viewer->total(), 112);
        QCOMPARE(m_viewer->rows().first().MsgID, 1000);
    }

    void returnSearchesAtOnce()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(30));
        openViewer();
        auto *field = child<QLineEdit>("keywordField");
        QTest::keyClicks(field, QStringLiteral("event 3"));
        // Read after the typing and before Return, so that the query counted below is the one
        // Return asks for.
        const int before = m_viewer->completedQueries();
        QTest::keyClick(field, Qt::Key_Return);
        // Return has to stop the delay that typing started, or the same search would run a second
        // time.
        QVERIFY(!child<QTimer>("searchTimer")->isActive());
        QVERIFY(waitUntil([&] { return m_viewer->completedQueries() > before; }));
        QVERIFY(settle());
        QCOMPARE(m_viewer->total(), 2); // "Event 3" and "Event 30"
    }

    void resetClearsTheFilters()
    {
        // The two types alternate over the 30 rows, giving 15 of each.
        QVERIFY(RawConnection(dbPath()).insertRows(30, { 0, 1 }));
        openViewer();
        selectType(EVENTLOG_WARNING);
        QVERIFY(settle());
        QCOMPARE(m_viewer->total(), 15);

        // Without a keyword the reset queries at once.
        int before = m_viewer->completedQueries();
        child<QPushButton>("resetButton")->click();
        QVERIFY(waitUntil([&] { return m_viewer->completedQueries() > before; }));
        QVERIFY(settle());
        QCOMPARE(child<QComboBox>("typeBox")->currentData().toInt(), int(EVENTLOG_ALL));
        QCOMPARE(m_viewer->total(), 30);
        QVERIFY(!child<QPushButton>("filterIndicator")->property("filterOn").toBool());

        // With a keyword the query follows the delay of the cleared field.
        auto *field = child<QLineEdit>("keywordField");
        auto *timer = child<QTimer>("searchTimer");
        field->setText(QStringLiteral("event 1"));
        // Setting the text has started the delay, and shortening it lets settle() get to the
        // search quickly. Matches are "Event 1" and "Event 10" to "Event 19", 11 in all.
        timer->setInterval(5);
        QVERIFY(settle());
        QCOMPARE(m_viewer->total(), 11);
        // Back to the full delay, so that the check for "no query yet" after the reset cannot be
        // overtaken by a 5 ms timer.
        timer->setInterval(EventLog::kSearchDelayMs);
        before = m_viewer->completedQueries();
        child<QPushButton>("resetButton")->click();
        QVERIFY(field->text().isEmpty());
        QVERIFY(timer->isActive());
        QCoreApplication::processEvents();
        // Clearing the field has only started the delay. A query sent at once would be followed by
        // a second one when the timer fires.
        QCOMPARE(m_viewer->completedQueries(), before);
        timer->setInterval(5);
        QVERIFY(settle());
        // The reset of both filters costs a single query.
        QCOMPARE(m_viewer->completedQueries(), before + 1);
        QCOMPARE(m_viewer->total(), 30);
    }

    void headerClickSortsTheShownPage()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(20));
        openViewer();
        QHeaderView *header = table()->horizontalHeader();
        // Column 1 is the date. The point lies 10 pixels into the section, clear of its boundary,
        // where a press could start resizing the column.
        const QPoint dateHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
        // Sent to the header's viewport because a header is a scroll area and takes its mouse
        // input there.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, dateHeader);
        QVERIFY(settle());
        QCOMPARE(header->sortIndicatorSection(), 1);
        const QString oldest = cellText(0, 1);
        const QString newest = cellText(19, 1);
        // The dates are written from year down to second with leading zeros, so comparing them as
        // text also compares them in time. The first click sorts oldest first, the second turns
        // the order round.
        QVERIFY2(oldest < newest, qPrintable(oldest + " / " + newest));

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, dateHeader);
        QVERIFY(settle());
        QCOMPARE(cellText(0, 1), newest);
        QCOMPARE(cellText(19, 1), oldest);
    }

    void cellsShowTheEventTexts()
    {
        _EVENTLOG_DATA record = makeEvent(7, 2);
        record.DiskName = QStringLiteral("WDC Blue");
        record.SlotID = 1;
        record.RAIDName = QStringLiteral("Disk failed");
        QVERIFY(m_store->writeEvent(record) > 0);
        openViewer();
        QCOMPARE(rowCount(), 1);
        QCOMPARE(cellText(0, 0), QStringLiteral("Error"));
        // The disk number shown is one more than the slot: SlotID 1 reads "Disk 2", with the
        // disk's name in brackets on a second line.
        QCOMPARE(cellText(0, 2), QStringLiteral("Disk 2\n(WDC Blue)"));
        QFont font = table()->font();
        font.setPixelSize(EventLogDelegate::kFontPixelSize);
        // Measured with the delegate's pixel size and the real column width, so this covers what
        // the cell has room for, not just the text in the model.
        const QString shown = EventLogDelegate::shownText(EventLogModel::SourceColumn, cellText(0, 2),
                                                          QFontMetrics(font), table()->columnWidth(2));
        QCOMPARE(shown.count(QLatin1Char('\n')), 1); // both lines shown
        QCOMPARE(cellText(0, 3), QStringLiteral("Disk failed"));
        QCOMPARE(m_viewer->model().index(0, 0).data(EventLogModel::LevelRole).toInt(), 2);
        QCOMPARE(table()->rowHeight(0), 55);
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("answered No") << false << false << false;
        QTest::newRow("answered Yes") << true << false << true;
        // Holding the log matters only after Yes, because No never gets as far as the store.
        QTest::newRow("answered Yes, log held by another program") << true << true << false;
    }

    void clearAsksFirst()
    {
        QFETCH(bool, yes);
        QFETCH(bool, locked);
        QFETCH(bool, cleared);
        QVERIFY(RawConnection(dbPath()).insertRows(20));
        openViewer();
        halvdesk::test::FakeClock clock; // the busy retries pass at once
        RawConnection other(dbPath());
        // In SQLite this takes the write lock straight away, so the viewer's attempt to clear
        // finds the database busy until the other connection lets go.
        if (locked)
            QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const int shownBefore = m_answerer->presented().size();
        // Runs when the dialog is presented and clicks its real button, so the box's own handling
        // decides the result. A dialog of another class is rejected.
        m_answerer->enqueue([yes](QDialog *dialog) {
            auto *box = qobject_cast<MessageBoxBase *>(dialog);
            if (!box)
                return int(QDialog::Rejected);
            (yes ? box->yesButton : box->noButton)->click();
            return dialog->result();
        });
        const int before = m_viewer->completedQueries();
        child<QPushButton>("clearButton")->click();
        QVERIFY(settle());
        // Closing the connection ends its transaction, so the store is no longer held when its
        // events are counted.
        other.close();
        // The question, and for a log that stayed a warning after it.
        QCOMPARE(m_answerer->presented().size(), shownBefore + (yes && !cleared ? 2 : 1));
        QVERIFY(m_answerer->presented().last().startsWith(QLatin1String("RURIRerMessageBox")));
        // The table and the labels are brought up to date without asking the store again; where
        // nothing was cleared they keep the 20 rows.
        QCOMPARE(m_viewer->completedQueries(), before); // no query either way
        QCOMPARE(m_store->count(), cleared ? 0u : 20u);
        QCOMPARE(rowCount(), cleared ? 0 : 20);
        QCOMPARE(m_viewer->total(), cleared ? 0 : 20);
        QCOMPARE(label("pageInfoLabel"),
                 cleared ? QStringLiteral("No data to display")
                         : QStringLiteral("Display item: 1-20, Total: 20"));
    }

    void exportWritesTheFilteredLog()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(30, { 0, 1 }));
        openViewer();
        selectType(EVENTLOG_WARNING);
        QVERIFY(settle());
        // Chosen without a suffix; the export adds ".csv", as the file opened below shows.
        const QString chosen = m_dir->filePath(QStringLiteral("warnings"));
        m_answerer->enqueueFile(chosen);
        QSignalSpy done(m_viewer.get(), &EventLog::exportFinished);
        child<QPushButton>("exportButton")->click();
        // wait() only notices signals that arrive after it is called, so a signal that has already
        // come must be tested for first.
        QVERIFY(done.count() == 1 || done.wait(5000));
        const auto result = done.first().first().value<EventExportResult>();
        QVERIFY(result.ok);
        QCOMPARE(result.rowsWritten, 15); // every warning, not only the shown page
        QFile file(chosen + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // 15 lines, each closed by a line break, split into 16 pieces. There is no heading line:
        // the first one is already a warning.
        QCOMPARE(lines.size(), 16);
        QVERIFY(lines.first().startsWith("Warning,"));
        // Types alternate starting with 0 for event 1, so the even numbers are warnings and the
        // newest of them is 30.
        QVERIFY(lines.first().endsWith(",Box,Event 30"));
        QVERIFY(enabled("exportButton"));
    }

    void exportProposesAFolderThatExists()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(3));
        openViewer();
        QStringList proposed;
        // Notes the proposed folder and returns a null string, as a cancelled file dialog does, so
        // nothing is written.
        Qcommon::DialogPresenter::setFileHandler([&](Qcommon::DialogPresenter::FileDialogKind,
                                                     const QString &, const QString &directory,
                                                     const QString &) {
            proposed << directory;
            return QString();
        });
        const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
        // Deletes the Documents folder below the home directory with all its contents, so this
        // slot must only run with a home directory set up for the test.
        QDir(documents).removeRecursively();
        child<QPushButton>("exportButton")->click();
        // Created between the two clicks: the first one must propose the home directory, the
        // second the folder that now exists. The choice is thus made anew for each export.
        QVERIFY(QDir::home().mkpath(QStringLiteral("Documents")));
        child<QPushButton>("exportButton")->click();
        QCOMPARE(proposed, (QStringList { QDir::homePath(), documents }));
    }

    // The file dialog speaks the window's language, the kind of file it offers too.
    void exportOffersItsFileKindInTheLanguage()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(3));
        QTranslator german;
        QVERIFY(german.load(halvdesk::test::buildDir() + QStringLiteral("/translations/RURIRer_de_de.qm")));
        // Installed before the viewer is created, so that texts fetched during its construction
        // are translated as well.
        QCoreApplication::installTranslator(&german);
        openViewer();
        QString offered;
        Qcommon::DialogPresenter::setFileHandler([&](Qcommon::DialogPresenter::FileDialogKind,
                                                     const QString &, const QString &,
                                                     const QString &filter) {
            offered = filter;
            return QString();
        });
        child<QPushButton>("exportButton")->click();
        // Taken out before the comparison, because a failed QCOMPARE leaves the slot at once.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(offered, QStringLiteral("CSV-Dateien (*.csv)"));
    }

    void failedExportIsShownToTheUser()
    {
        QVERIFY(RawConnection(dbPath()).insertRows(3));
        openViewer();
        // The folder "missing" is never created, so the file cannot be opened for writing.
        m_answerer->enqueueFile(m_dir->filePath(QStringLiteral("missing/log.csv")));
        QSignalSpy done(m_viewer.get(), &EventLog::exportFinished);
        const int shownBefore = m_answerer->presented().size();
        child<QPushButton>("exportButton")->click();
        QVERIFY(done.count() == 1 || done.wait(5000));
        QVERIFY(!done.first().first().value<EventExportResult>().ok);
        // The failure brings up exactly one message box on top of what was presented before.
        QCOMPARE(m_answerer->presented().size(), shownBefore + 1);
        QVERIFY(m_answerer->presented().last().startsWith(QLatin1String("RURIRerMessageBox")));
    }

    void exportNeedsRowsAndAFileName()
    {
        openViewer(); // empty log: total 0
        // A file name stands ready, so it is the empty log alone that keeps the export from
        // happening.
        m_answerer->enqueueFile(m_dir->filePath(QStringLiteral("never.csv")));
        QSignalSpy done(m_viewer.get(), &EventLog::exportFinished);
        child<QPushButton>("exportButton")->click();
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("never.csv"))));
    }

    void mainWindowOpensTheViewerModally()
    {
        // showLog() creates a viewer of its own, so m_viewer stays null here and the presented
        // dialogs are the only trace of it.
        EventLog::showLog(*m_store, nullptr);
        QCOMPARE(m_answerer->presented().size(), 1);
        QVERIFY(m_answerer->presented().first().startsWith(QLatin1String("EventLog:")));
        QCoreApplication::processEvents(); // its queued first query died with it
    }

    void showCentresOnTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 1400, 900);
        mainWindow.show();
        m_viewer = std::make_unique<EventLog>(*m_store, m_texts, &mainWindow);
        // Sized before it is shown, since the centring has to work with the final size.
        m_viewer->resize(1000, 600);
        m_viewer->show();
        QVERIFY(settle());
        // Within the few pixels of frame the platform adds.
        const QPoint offCentre = m_viewer->frameGeometry().center() - mainWindow.frameGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        // The message column takes what the first three columns leave of the header.
        QHeaderView *header = table()->horizontalHeader();
        QCOMPARE(table()->columnWidth(0), 130);
        QCOMPARE(table()->columnWidth(1), 150);
        QCOMPARE(table()->columnWidth(2), 250);
        // The fixed columns take 130 + 150 + 250 = 530 pixels; the message column gets the rest,
        // with one pixel of tolerance.
        QVERIFY(table()->columnWidth(3) >= header->width() - 530 - 1);
        // Showing the viewer leaves its minimum height at its current height, which matters to any
        // code that wants to shrink it afterwards.
        QCOMPARE(m_viewer->minimumHeight(), m_viewer->height());
    }

    // Opened over the main window, or after a pick from its filter list, the viewer stays in front:
    // the window manager is told it is a dialog transient for the main window.
    void staysInFrontOfTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 1400, 900);
        mainWindow.show();
        m_viewer = std::make_unique<EventLog>(*m_store, m_texts, &mainWindow);
        m_viewer->show();
        QVERIFY(settle());
        QVERIFY(m_viewer->isWindow());
        QCOMPARE(m_viewer->windowType(), Qt::Dialog);
        // The relation is held by the native window handles, which exist only once both windows
        // have been shown.
        QCOMPARE(m_viewer->windowHandle()->transientParent(), mainWindow.windowHandle());
    }

    void messageCellElidesItsLastLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "Disk removed." << false;
        QTest::newRow("long")
            << QString(QStringLiteral("The RAID group is degraded and rebuilding. ")).repeated(8) << true;
    }

    void messageCellElidesItsLastLine()
    {
        QFETCH(QString, text);
        QFETCH(bool, elided);
        ElidedLabel label(text);
        // The size is fixed so that whether a text fits depends on its length and not on a layout.
        label.setFixedSize(300, 51);
        QSignalSpy changes(&label, &ElidedLabel::elisionChanged);
        // The label finds out while painting whether its text fits, so isElided() has to be read
        // after a paint.
        label.grab(); // paints once
        QCOMPARE(label.isElided(), elided);
        // The signal reports a change only: a short text starts and stays unelided and gives none.
        QCOMPARE(changes.count(), elided ? 1 : 0);
        label.setText(QStringLiteral("Short again."));
        // The new text needs a paint of its own before the elided state can go back to false.
        label.grab();
        QVERIFY(!label.isElided());
    }

    // Moving and resizing the frameless window.

    void resizeRegions_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("cursor");

        // A 900 x 505 window, margin 5.
        QTest::newRow("top edge") << QPoint(100, 2) << int(WindowDragResizer::Top) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left corner")
            << QPoint(2, 2) << int(WindowDragResizer::TopLeft) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right corner")
            << QPoint(897, 3) << int(WindowDragResizer::TopRight) << int(Qt::SizeBDiagCursor);
        // The right band lies within 5 pixels of x = 900, so 896 is in it; y = 200 is far from
        // both corners.
        QTest::newRow("right edge") << QPoint(896, 200) << int(WindowDragResizer::Right)
                                    << int(Qt::SizeHorCursor);
        QTest::newRow("bottom-right")
            << QPoint(899, 504) << int(WindowDragResizer::BottomRight) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom edge") << QPoint(450, 501) << int(WindowDragResizer::Bottom)
                                     << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-left") << QPoint(0, 504) << int(WindowDragResizer::BottomLeft)
                                     << int(Qt::SizeBDiagCursor);
        QTest::newRow("left edge") << QPoint(3, 250) << int(WindowDragResizer::Left)
                                   << int(Qt::SizeHorCursor);
        // At x = 6 the point is just past the 5 pixel margin, so it no longer counts as the left
        // edge.
        QTest::newRow("inside") << QPoint(6, 250) << int(WindowDragResizer::Inside) << int(Qt::ArrowCursor);
    }

    void resizeRegions()
    {
        QFETCH(QPoint, point);
        QFETCH(int, region);
        QFETCH(int, cursor);
        // The region is worked out from point, size and margin alone, without a window; the second
        // half checks that a real window gets the matching cursor.
        const auto found = WindowDragResizer::regionAt(point, QSize(900, 505), 5);
        QCOMPARE(int(found), region);

        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(900, 505);
        window.show();
        WindowDragResizer resizer(&window);
        // With no button down the move is a hover: it picks the cursor but starts no drag.
        resizer.move(point, window.mapToGlobal(point), Qt::NoButton);
        QCOMPARE(int(window.cursor().shape()), cursor);
    }

    void dragsMoveAndResize_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("moved");

        // A 1000 x 600 window at (200, 100) with minimum size 900 x 505.
        QTest::newRow("title band moves")
            << QPoint(300, 14) << QPoint(40, 25) << QSize(1000, 600) << QPoint(40, 25);
        QTest::newRow("right edge widens")
            << QPoint(997, 300) << QPoint(50, 0) << QSize(1050, 600) << QPoint(0, 0);
        QTest::newRow("bottom-right grows")
            << QPoint(998, 598) << QPoint(30, 20) << QSize(1030, 620) << QPoint(0, 0);
        // The window's left side goes to the cursor itself, so the 2 pixels between edge and press
        // count: 2 - 30 = -28. The width grows by the full 30 dragged.
        QTest::newRow("left edge follows the cursor")
            << QPoint(2, 300) << QPoint(-30, 0) << QSize(1030, 600) << QPoint(-28, 0);
        // 1000 - 150 = 850 would fall below the minimum width, so the width ends at 900. The top
        // edge case is alike: 600 - 200 = 400 is held at 505.
        QTest::newRow("left edge stops at the minimum")
            << QPoint(2, 300) << QPoint(150, 0) << QSize(900, 600) << QPoint(0, 0);
        QTest::newRow("top edge at the minimum")
            << QPoint(500, 1) << QPoint(0, 200) << QSize(1000, 505) << QPoint(0, 0);
    }

    void dragsMoveAndResize()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, delta);
        QFETCH(QSize, size);
        QFETCH(QPoint, moved);
        openViewer();
        EventLog &window = *m_viewer;
        // Showing the viewer raised its minimum height to its height then. Without a new minimum,
        // the cases that shrink the window could not get down to 505.
        window.setMinimumSize(900, 505);
        window.resize(1000, 600);
        window.move(200, 100);
        // Read back instead of taken as (200, 100), so the checks hold wherever the platform
        // really puts the window.
        const QPoint start = window.pos();

        const QPoint globalPress = start + press;
        QMouseEvent down(QEvent::MouseButtonPress, press, globalPress, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // sendEvent() delivers straight to the window and returns when the event is handled, so no
        // waiting is needed between the steps of the drag.
        QApplication::sendEvent(&window, &down);
        // Two steps, as a real drag reports them.
        for (const QPoint &step : { delta / 2, delta }) {
            const QPoint global = globalPress + step;
            // The local position is worked out anew for each step because the step before may have
            // moved the window. A move event names no button of its own; the held one is in the
            // button state.
            QMouseEvent drag(QEvent::MouseMove, window.mapFromGlobal(global), global, Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drag);
        }
        QCOMPARE(window.size(), size);
        QCOMPARE(window.pos() - start, moved);

        QMouseEvent up(QEvent::MouseButtonRelease, press + delta, globalPress + delta, Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
        // The release ends the drag and gives back the normal cursor, whichever edge was held.
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // After the release a move without the button changes nothing.
        const QPoint after = window.pos();
        const QPoint global = globalPress + delta + QPoint(30, 30);
        // Neither a button nor a button state is set here. A drag that outlived its release would
        // show up as a shift or a new size.
        QMouseEvent hover(QEvent::MouseMove, window.mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &hover);
        QCOMPARE(window.pos(), after);
        QCOMPARE(window.size(), size);
    }
};

HALVDESK_TEST_MAIN(TestEventLogViewer)
#include "tst_eventlogviewer.moc"
