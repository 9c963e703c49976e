// The column fitting of tables whose cells are widgets: the width arithmetic, and a table that
// grows a column to its text where others have room, until the user sizes the columns.
#include "TestMain.h"

#include "ColumnFitter.h"
#include "TextLabel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <numeric>

namespace {

constexpr int kReserve = 18;

/// A table of two text columns, a status column taking the rest and a 30 px actions column.
struct Table
{
    explicit Table(const QStringList &texts, ColumnFitter::Lines lines = {})
    {
        table.setColumnCount(4);
        table.setHorizontalHeaderLabels(
            { QStringLiteral("Name"), QStringLiteral("Model"), QStringLiteral("Status"), QString() });
        table.horizontalHeader()->setMinimumSectionSize(20);
        table.setColumnWidth(3, 30);
        table.setRowCount(1);
        for (int column = 0; column < 3; ++column) {
            auto *cell = new QWidget;
            auto *row = new QHBoxLayout(cell);
            row->setContentsMargins(10, 0, 0, 0);
            auto *label = new TextLabel(false, cell);
            label->SetText(texts.value(column));
            label->setText(texts.value(column));
            ColumnFitter::setTextReserve(label, kReserve);
            row->addWidget(label);
            table.setCellWidget(0, column, cell);
        }
        fitter = ColumnFitter::follow(&table, { 0.25, 0.25 }, std::move(lines));
    }

    int need(int column) const
    {
        const auto *label = table.cellWidget(0, column)->findChild<TextLabel *>();
        int text = 0;
        for (const QString &line : label->fullText().split(QLatin1Char('\n')))
            text = qMax(text, label->fontMetrics().horizontalAdvance(line));
        return text + kReserve + 1;
    }

    int total() const
    {
        int sum = 0;
        for (int column = 0; column < table.columnCount(); ++column)
            sum += table.columnWidth(column);
        return sum;
    }

    QTableWidget table;
    ColumnFitter *fitter = nullptr;
};

} // namespace

class TestColumnFitter : public QObject
{
    Q_OBJECT

private slots:
    void fitWidths_data()
    {
        QTest::addColumn<QVector<int>>("needs");
        QTest::addColumn<QVector<int>>("base");
        QTest::addColumn<int>("room");
        QTest::addColumn<QVector<int>>("widths");
        QTest::newRow("all fit their base") << QVector<int> { 50, 60, 70 } << QVector<int> { 100, 100, 100 }
                                            << 300 << QVector<int> { 100, 100, 100 };
        QTest::newRow("one grows, taken from the roomy ones")
            << QVector<int> { 50, 160, 70 } << QVector<int> { 100, 100, 100 } << 300
            << QVector<int> { 62, 160, 78 };
        QTest::newRow("all needed exactly") << QVector<int> { 100, 150, 50 } << QVector<int> { 100, 100, 100 }
                                            << 300 << QVector<int> { 100, 150, 50 };
        QTest::newRow("not all fit: the modest keep their need")
            << QVector<int> { 50, 400, 400 } << QVector<int> { 100, 100, 100 } << 300
            << QVector<int> { 50, 125, 125 };
        QTest::newRow("not all fit: shared by the base")
            << QVector<int> { 500, 500 } << QVector<int> { 100, 300 } << 400 << QVector<int> { 100, 300 };
    }
    void fitWidths()
    {
        QFETCH(QVector<int>, needs);
        QFETCH(QVector<int>, base);
        QFETCH(int, room);
        QFETCH(QVector<int>, widths);
        const QVector<int> fitted = ColumnFitter::fitWidths(needs, base, room);
        QCOMPARE(fitted, widths);
        QCOMPARE(std::accumulate(fitted.cbegin(), fitted.cend(), 0), room);
    }

    // A long text grows its column where the others have room; the columns fill the viewport and
    // the actions column keeps its width. Shown later, a hidden table is fitted at its showing.
    void growsWhereOthersHaveRoom()
    {
        Table t({ QStringLiteral("Disk 1"), QStringLiteral("Scanning for Bad Blocks and more...(45%)"),
                  QStringLiteral("Good") });
        t.table.resize(600, 300);
        QCOMPARE(t.table.columnWidth(1), 100); // hidden: untouched
        t.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.table));
        QVERIFY(t.fitter->columnNeed(1) > int(0.25 * t.table.viewport()->width()));
        QCOMPARE(t.table.columnWidth(1), t.fitter->columnNeed(1));
        QVERIFY(t.table.columnWidth(0) >= t.fitter->columnNeed(0));
        QVERIFY(t.table.columnWidth(2) >= t.fitter->columnNeed(2));
        QCOMPARE(t.table.columnWidth(3), 30);
        QCOMPARE(t.total(), t.table.viewport()->width());
        QVERIFY(t.table.property("columnsFitContent").toBool());

        // A wider table is fitted again: the room goes to the columns, each keeping what it needs.
        const int narrow = t.table.columnWidth(0);
        t.table.resize(1400, 300);
        QTRY_VERIFY(t.table.columnWidth(0) > narrow);
        for (int column = 0; column < 3; ++column)
            QVERIFY(t.table.columnWidth(column) >= t.fitter->columnNeed(column));
        QCOMPARE(t.total(), t.table.viewport()->width());
    }

    // The need is the header's title or the widest line of a cell, with the label's reserve.
    void needCountsTitleAndWidestLine()
    {
        Table t({ QStringLiteral("Disk 1"), QStringLiteral("Short\nA much longer second line"),
                  QStringLiteral("Good") });
        QCOMPARE(t.fitter->columnNeed(1), t.need(1));
        t.table.horizontalHeaderItem(0)->setText(QStringLiteral("A header title far longer than its cells"));
        QVERIFY(t.fitter->columnNeed(0) > t.need(0));
    }

    // Short of room, texts that can break their lines are measured broken before another column elides.
    void shortOfRoomTakesTheTightLines()
    {
        const QString words = QStringLiteral("one two three four five six seven eight nine ten");
        Table t({ QStringLiteral("Disk 1"), words, QStringLiteral("A long status text that needs its room") },
                [](int column, const QString &text, bool tight) {
                    return tight && column == 1 ? text.split(QLatin1Char(' ')) : QStringList { text };
                });
        t.table.resize(360, 300);
        t.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.table));
        QVERIFY(t.fitter->columnNeed(1, true) < t.fitter->columnNeed(1));
        QCOMPARE(t.table.columnWidth(1), t.fitter->columnNeed(1, true));
        QCOMPARE(t.total(), t.table.viewport()->width());
    }

    // Where no room is left for a title it is cut with an ellipsis, whole in its tooltip; it is whole
    // again once there is room, and a title the page sets meanwhile is the one measured and shown.
    void titleShortOfRoomIsCutAndWholeInItsTooltip()
    {
        Table t({ QStringLiteral("Disk 1"), QStringLiteral("A model name that is long"),
                  QStringLiteral("A long status text that needs its room") });
        const QString title = QStringLiteral("RAID Group / Dedicated or Enclosure Spare Disk");
        QTableWidgetItem *header = t.table.horizontalHeaderItem(1);
        header->setText(title);
        const int need = t.fitter->columnNeed(1);
        t.table.resize(360, 300);
        t.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.table));
        QVERIFY(t.table.columnWidth(1) < need);
        QVERIFY2(header->text().endsWith(QChar(0x2026)), qPrintable(header->text()));
        QCOMPARE(header->toolTip(), title);
        QCOMPARE(t.fitter->columnNeed(1), need); // still measured by the whole title

        // Another language while cut: the new title is the one kept.
        const QString other = QStringLiteral("RAID-Gruppe / Dediziertes oder Gehäuse-Ersatzlaufwerk");
        header->setText(other);
        t.fitter->fit();
        QVERIFY2(header->text().endsWith(QChar(0x2026)), qPrintable(header->text()));
        QCOMPARE(header->toolTip(), other);

        // Room enough: whole again, with no tooltip.
        t.table.resize(1600, 300);
        QTRY_COMPARE(header->text(), other);
        QVERIFY(header->toolTip().isEmpty());
    }

    // Once the user drags a column's edge the widths are theirs: no later fit undoes them.
    void userSizedColumnsStay()
    {
        Table t({ QStringLiteral("Disk 1"), QStringLiteral("Model"), QStringLiteral("Good") });
        t.table.resize(600, 300);
        t.table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.table));
        QWidget *header = t.table.horizontalHeader()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(header, &press);
        t.table.setColumnWidth(0, 250);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(header, &release);
        QVERIFY(t.fitter->userSized());
        t.fitter->fit();
        t.table.resize(700, 300);
        QCoreApplication::processEvents();
        QCOMPARE(t.table.columnWidth(0), 250);
    }
};

HALVDESK_TEST_MAIN(TestColumnFitter)
#include "tst_column_fitter.moc"
