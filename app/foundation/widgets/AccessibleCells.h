#pragma once

#include <QObject>

class QAbstractItemView;
class QWidget;

/**
 * Gives the cells of a view that shows widgets in its cells (labels, status icons,
 * buttons) the text those widgets show, as the cell's accessible text: a screen
 * reader reads a table cell's text, not the widgets placed over it. Follows the
 * view: whenever cell widgets come or go the texts are taken again.
 */
class AccessibleCells : public QObject
{
    Q_OBJECT

public:
    /// Follows @p view for as long as it lives.
    static void follow(QAbstractItemView *view);
    /// Sets the accessible text of every cell of @p view that holds a widget.
    static void fill(QAbstractItemView *view);
    /// What @p cell shows: its labels' and buttons' texts, an image button's name.
    static QString shownText(const QWidget *cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AccessibleCells(QAbstractItemView *view);
    void schedule();

    QAbstractItemView *m_view;
    bool m_scheduled = false;
};
