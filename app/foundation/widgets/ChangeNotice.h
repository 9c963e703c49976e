#pragma once

#include <QMessageBox>
#include <QString>

/// A box that tells a change's outcome: its title, its text and its icon.
struct ChangeNotice
{
    QString title;
    QString text; ///< rich text; empty where another box says it
    QMessageBox::Icon icon = QMessageBox::Warning;

    /// Shows the box (OK only).
    void show() const;
};
