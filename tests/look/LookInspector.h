#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/**
 * Looks at a shown widget tree as a user and a screen reader would: text that a
 * label, button, check box, combo box, tab, table cell or menu entry shows only in
 * part (without an ellipsis backed by a tooltip), visible siblings that overlap,
 * dialogs without a title, enabled controls without an accessible name, table
 * cells whose widget shows text that assistive technology cannot read, cells of a
 * table that grows its columns to their texts eliding a text the table has room
 * for, menu entries without text.
 * Each problem is one line naming the widget and its text.
 */
namespace LookInspector {

struct Findings
{
    QStringList problems;
    /// How many texts were measured: a tree without any cannot cut one in any language.
    int texts = 0;
};

Findings inspect(QWidget *root);

/// A readable path of @p widget: class and object name up to its window.
QString describe(const QWidget *widget);

} // namespace LookInspector
