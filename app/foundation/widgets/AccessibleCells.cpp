/*
 * Makes the widgets placed in the cells of an item view readable to assistive technology by
 * copying their texts into the model. Model signals and events of the view, its viewport and the
 * cells all lead to schedule(), which merges them into one later fill(). fill() asks shownText()
 * for each cell's text and stores it under Qt::AccessibleTextRole.
 */
#include "AccessibleCells.h"

#include "TextLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>

AccessibleCells::AccessibleCells(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    // Cell widgets are children of the viewport, so a new one is announced there and not on the
    // view.
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    // Items set after their cell widget replace the text taken before.
    if (QAbstractItemModel *model = view->model()) {
        connect(model, &QAbstractItemModel::dataChanged, this, &AccessibleCells::schedule);
        connect(model, &QAbstractItemModel::rowsInserted, this, &AccessibleCells::schedule);
        connect(model, &QAbstractItemModel::modelReset, this, &AccessibleCells::schedule);
    }
}

// At most one follower is made per view, and the view owns it as a child. The view needs its model
// before this call, because the constructor connects to the model present then.
void AccessibleCells::follow(QAbstractItemView *view)
{
    if (view && !view->findChild<AccessibleCells *>(QString(), Qt::FindDirectChildrenOnly))
        new AccessibleCells(view);
}

QString AccessibleCells::shownText(const QWidget *cell)
{
    QStringList texts;
    QList<const QWidget *> widgets { cell };
    for (const QWidget *child : cell->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : qAsConst(widgets)) {
        // isHidden() and not !isVisible(): children that are off screen just because a parent is
        // must still count. The cell itself is read even when hidden.
        if (widget != cell && widget->isHidden())
            continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // An elided label keeps its whole text: that is what a screen reader reads.
            const auto *elided = qobject_cast<const TextLabel *>(widget);
            text = elided && !elided->fullText().isEmpty() ? elided->fullText() : label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            // A label that shows a picture has no text, so its accessible name or else its tooltip
            // speaks for it.
            if (text.trimmed().isEmpty())
                text = label->accessibleName().isEmpty() ? label->toolTip() : label->accessibleName();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text().isEmpty() ? button->accessibleName() : button->text();
            // Removes the shortcut marker: "&Open" is read as "Open".
            text.remove(QLatin1Char('&'));
        }
        text = text.simplified();
        // Repeated texts are read once: "Disk  0", "Open" and "Disk 0" give "Disk 0, Open".
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
}

void AccessibleCells::fill(QAbstractItemView *view)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return;
    // Covers just the rows directly below the view's root; children of those rows are not visited.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            QWidget *cell = view->indexWidget(index);
            if (!cell)
                continue;
            // Texts put into a cell later (elided to the column, refreshed) are taken again.
            if (AccessibleCells *follower
                = view->findChild<AccessibleCells *>(QString(), Qt::FindDirectChildrenOnly))
                cell->installEventFilter(follower);
            const QString text = shownText(cell);
            // The comparison ends the cycle: setData() normally raises dataChanged, which
            // schedules another fill, and that one finds equal texts and writes nothing.
            if (index.data(Qt::AccessibleTextRole).toString() != text)
                model->setData(index, text, Qt::AccessibleTextRole);
        }
    }
}

void AccessibleCells::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Runs once control is back in the event loop, so a burst of changes costs one pass. With this
    // as context the call is dropped if the follower is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before fill(), so that changes made during the pass can schedule the next one.
        m_scheduled = false;
        fill(m_view);
    });
}

bool AccessibleCells::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    // Posted when a layout must be redone, for example after a label in the cell got a text of
    // another size.
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::LanguageChange:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
