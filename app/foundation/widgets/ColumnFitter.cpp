#include "ColumnFitter.h"

#include "TextLabel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <numeric>

namespace {
/// Room a header's text leaves: the section's 10 px padding and a gap; the sorted one's arrow more.
constexpr int kHeaderTextInset = 18;
constexpr int kSortArrowRoom = 20;
/// The size the application's table headers draw their titles at (their style sheets' font-size),
/// whatever the header widget's own font.
constexpr int kHeaderPixelSize = 14;
/// A cell label's property: the pixels of its column that are not its text's.
const char kTextReserve[] = "textReserve";
/// A header item's data: the title its page gave it, and the shortened one the fitter shows instead.
constexpr int kFullTitleRole = Qt::UserRole + 41;
constexpr int kShownTitleRole = Qt::UserRole + 42;

/// The title the page gave @p title: what it shows, unless that is the fitter's shortened form.
QString fullTitle(const QTableWidgetItem *title)
{
    const QString shown = title->text();
    return shown == title->data(kShownTitleRole).toString() ? title->data(kFullTitleRole).toString() : shown;
}
} // namespace

ColumnFitter *ColumnFitter::follow(QTableWidget *table, const QVector<double> &shares, Lines lines)
{
    return new ColumnFitter(table, shares, std::move(lines));
}

ColumnFitter *ColumnFitter::of(const QTableWidget *table)
{
    return table ? table->findChild<ColumnFitter *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ColumnFitter::ColumnFitter(QTableWidget *table, const QVector<double> &shares, Lines lines)
    : QObject(table)
    , m_table(table)
    , m_shares(shares)
    , m_lines(std::move(lines))
{
    QHeaderView *header = table->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this](int column) {
        if (m_fitting)
            return;
        if (m_headerPressed)
            m_userSized = true;
        // Sized by the user, a column still shows its title whole or marked as cut.
        if (m_userSized && column <= m_shares.size())
            fitTitle(column);
    });
    m_headerViewport = header->viewport();
    m_headerViewport->installEventFilter(this);
    // The viewport, not the table: a vertical scroll bar coming or going changes the room too.
    m_viewport = table->viewport();
    m_viewport->installEventFilter(this);
    table->installEventFilter(this);
    // A look test holds such a table to eliding only where it has no room.
    table->setProperty("columnsFitContent", true);
}

void ColumnFitter::setTextReserve(TextLabel *label, int pixels)
{
    label->setProperty(kTextReserve, pixels);
}

bool ColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the widgets as they were followed: the table may be half destroyed by now.
    if (watched == m_headerViewport) {
        if (event->type() == QEvent::MouseButtonPress)
            m_headerPressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_headerPressed = false;
    } else if ((watched == m_table && event->type() == QEvent::Show)
               || (watched == m_viewport && event->type() == QEvent::Resize)) {
        // A resize can come while the table is still hidden: its showing fits the columns then.
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void ColumnFitter::fit()
{
    if (m_userSized || !m_table->isVisible())
        return;
    const int fitted = m_shares.size() + 1;
    if (m_table->columnCount() < fitted)
        return;
    const int viewport = m_table->viewport()->width();
    int room = viewport;
    for (int column = fitted; column < m_table->columnCount(); ++column)
        room -= m_table->columnWidth(column);
    // The shares of the whole width, the last fitted column taking the rest, grown where a text needs it.
    QVector<int> needs;
    QVector<int> base;
    int given = 0;
    for (int column = 0; column < m_shares.size(); ++column) {
        base << int(m_shares[column] * viewport);
        given += base.last();
        needs << columnNeed(column);
    }
    base << room - given;
    needs << columnNeed(m_shares.size());
    // Short of room, the texts that can break their lines do so before another column elides.
    if (std::accumulate(needs.cbegin(), needs.cend(), 0) > room) {
        for (int column = 0; column < fitted; ++column)
            needs[column] = columnNeed(column, true);
    }
    const QVector<int> widths = fitWidths(needs, base, room);
    m_fitting = true;
    for (int column = 0; column < fitted; ++column) {
        if (widths[column] > 0 && m_table->columnWidth(column) != widths[column])
            m_table->setColumnWidth(column, widths[column]);
        fitTitle(column);
    }
    m_fitting = false;
}

QFont ColumnFitter::titleFont() const
{
    QFont font = m_table->horizontalHeader()->font();
    font.setPixelSize(kHeaderPixelSize);
    return font;
}

int ColumnFitter::titleInset(int column) const
{
    const QHeaderView *header = m_table->horizontalHeader();
    const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    return kHeaderTextInset + (sorted ? kSortArrowRoom : 0);
}

void ColumnFitter::fitTitle(int column)
{
    // The header draws its titles at the size its style sheet gives, but cuts them by the widget's
    // font, so a title wider than its column lost its end without a mark. Where no room is left for
    // it, the title is cut here, like the cells' texts, and is whole in its tooltip.
    QTableWidgetItem *title = m_table->horizontalHeaderItem(column);
    if (!title)
        return;
    const QString full = fullTitle(title);
    const QString shown
        = QFontMetrics(titleFont())
              .elidedText(full, Qt::ElideRight, m_table->columnWidth(column) - titleInset(column));
    if (shown == full) {
        if (!title->data(kFullTitleRole).isNull()) {
            title->setData(kFullTitleRole, QVariant());
            title->setData(kShownTitleRole, QVariant());
            title->setToolTip(QString());
        }
        if (title->text() != full)
            title->setText(full);
        return;
    }
    title->setData(kFullTitleRole, full);
    title->setData(kShownTitleRole, shown);
    title->setText(shown);
    title->setToolTip(full);
}

int ColumnFitter::columnNeed(int column, bool tight) const
{
    const QTableWidgetItem *title = m_table->horizontalHeaderItem(column);
    // A pixel for the rounding of the widths the eliding measures with, here as in the cells.
    int need
        = title ? QFontMetrics(titleFont()).horizontalAdvance(fullTitle(title)) + titleInset(column) + 1 : 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QWidget *cell = m_table->cellWidget(row, column);
        if (!cell)
            continue;
        for (const TextLabel *label :
             cell->findChildren<TextLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QFontMetrics metrics = label->fontMetrics();
            const QStringList lines = m_lines ? m_lines(column, label->fullText(), tight)
                                              : label->fullText().split(QLatin1Char('\n'));
            int text = 0;
            for (const QString &line : lines)
                text = qMax(text, metrics.horizontalAdvance(line));
            // A pixel for the rounding of the widths the eliding measures with.
            need = qMax(need, text + label->property(kTextReserve).toInt() + 1);
        }
    }
    return need;
}

QVector<int> ColumnFitter::fitWidths(const QVector<int> &needs, const QVector<int> &base, int room)
{
    const int count = needs.size();
    QVector<int> widths(count);
    if (std::accumulate(needs.cbegin(), needs.cend(), 0) <= room) {
        // Everything fits: the base widths, grown where short by what columns with room to spare give.
        int over = -room;
        int slack = 0;
        for (int i = 0; i < count; ++i) {
            widths[i] = qMax(base[i], needs[i]);
            over += widths[i];
            slack += qMax(0, base[i] - needs[i]);
        }
        if (over <= 0)
            return widths;
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            const int cut = int(qint64(over) * qMax(0, base[i] - needs[i]) / slack);
            widths[i] -= cut;
            taken += cut;
        }
        for (int i = 0; i < count && taken < over; ++i) {
            if (widths[i] > needs[i]) {
                --widths[i];
                ++taken;
            }
        }
        return widths;
    }
    // Not everything fits: columns needing less than their share get what they need, the others
    // share the rest in proportion to their base widths and elide their longest texts.
    QVector<bool> fitted(count, false);
    int rest = room;
    qint64 shares = 0;
    for (bool changed = true; changed;) {
        changed = false;
        rest = room;
        shares = 0;
        for (int i = 0; i < count; ++i) {
            if (fitted[i])
                rest -= needs[i];
            else
                shares += base[i];
        }
        for (int i = 0; i < count && shares > 0; ++i) {
            if (!fitted[i] && needs[i] <= qint64(rest) * base[i] / shares) {
                fitted[i] = true;
                changed = true;
            }
        }
    }
    int given = 0;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        widths[i] = fitted[i] ? needs[i] : int(shares > 0 ? qint64(rest) * base[i] / shares : 0);
        given += widths[i];
        last = fitted[i] ? last : i;
    }
    if (last >= 0)
        widths[last] += room - given;
    return widths;
}
