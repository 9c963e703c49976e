#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

class QTableWidget;
class TextLabel;

/**
 * Lets the text columns of a table whose cells are widgets grow to what their texts need where
 * other columns can spare the room: a long translation is cut only where the table has none.
 *
 * Each fitted column starts from its share of the viewport's width, the last fitted one from what
 * the shares leave; the columns right of it (an actions column) keep their widths. The columns are
 * fitted again when the table shows or its viewport resizes, and whenever the owner calls fit()
 * (rows rebuilt, another language), until the user drags a column's edge: the widths are then theirs.
 *
 * A column needs room for its header's title (drawn at 14 px, as the application's table headers
 * draw them) and, in each of its cells, for the widest line of every text label's full text with the
 * label's reserve (setTextReserve()). A title that does not fit its column is cut with an ellipsis,
 * whole in its tooltip; the page sets its titles as usual, the fitter keeps the whole one aside.
 */
class ColumnFitter : public QObject
{
    Q_OBJECT

public:
    /// The lines a cell's text takes when shown whole, or (@p tight) when the table is short of room.
    using Lines = std::function<QStringList(int column, const QString &text, bool tight)>;

    /**
     * Fits columns 0 to shares.size() of @p table, the first ones starting from their @p shares of
     * its width; the fitter lives as long as the table. Without @p lines a text breaks only at its
     * line breaks. Marks the table with the property "columnsFitContent".
     */
    static ColumnFitter *follow(QTableWidget *table, const QVector<double> &shares, Lines lines = {});
    /// The fitter following @p table, or null.
    static ColumnFitter *of(const QTableWidget *table);

    /// Marks the pixels of a cell label's column that are not its text's (margins, icons, the gap).
    static void setTextReserve(TextLabel *label, int pixels);

    /**
     * Column widths for @p room pixels: each column its @p base width, grown to what its content
     * @p needs where other columns can spare the room; when not all fits, the columns needing less
     * than their share get their need and the others share the rest by their base widths.
     */
    static QVector<int> fitWidths(const QVector<int> &needs, const QVector<int> &base, int room);

    /// Fits the columns to the texts the table shows now (nothing while hidden or sized by the user).
    void fit();
    /// The width @p column needs to show its title and its cells' texts whole (@p tight: broken as
    /// they break when the table is short of room).
    int columnNeed(int column, bool tight = false) const;
    /// Whether the user has sized the columns by hand.
    bool userSized() const { return m_userSized; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ColumnFitter(QTableWidget *table, const QVector<double> &shares, Lines lines);
    QFont titleFont() const;
    /// The pixels of a header section that are not its title's.
    int titleInset(int column) const;
    /// Shows @p column's title whole, or cut with an ellipsis and whole in its tooltip where the
    /// column is narrower than it.
    void fitTitle(int column);

    QTableWidget *m_table;
    QObject *m_headerViewport = nullptr; ///< the header's viewport, for its mouse presses
    QObject *m_viewport = nullptr; ///< the table's viewport, for its resizes
    QVector<double> m_shares;
    Lines m_lines;
    bool m_fitting = false; ///< the fitter itself is setting column widths
    bool m_headerPressed = false; ///< a mouse button is down on the table header
    bool m_userSized = false; ///< the user has dragged a column's edge
};
