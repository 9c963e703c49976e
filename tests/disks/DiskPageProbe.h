#pragma once

// Reads what the disks page shows.

#include "DiskInfoPage.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTableWidget>

namespace halvdesk::test {

/// The full text of the label in a cell; empty when the cell has none.
inline QString cellText(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    auto *label = cell ? cell->findChild<TextLabel *>() : nullptr;
    return label ? label->fullText() : QString();
}

inline TextLabel *cellLabel(QTableWidget *table, int row, int column)
{
    QWidget *cell = table->cellWidget(row, column);
    return cell ? cell->findChild<TextLabel *>() : nullptr;
}

inline QStringList columnTexts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << cellText(table, row, column);
    return texts;
}

/// The row showing disk @p slot (by its "Disk N" name), or -1.
inline int rowOfSlot(QTableWidget *table, int slot)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        // The first line of the disk's cell, in the language in force.
        const QString first = QCoreApplication::translate("DiskInfoPage", "Disk %1\n%2")
                                  .arg(slot + 1)
                                  .section(QLatin1Char('\n'), 0, 0);
        if (cellText(table, row, 0).startsWith(first + QLatin1Char('\n')))
            return row;
    }
    return -1;
}

/// Chooses disk @p slot in the "Show:" selector; false when it is not listed.
inline bool chooseDisk(DiskInfoPage &page, int slot)
{
    const int index
        = page.selector()->findText(QCoreApplication::translate("DiskInfoPage", "Disk %1").arg(slot + 1));
    if (index < 0)
        return false;
    page.selector()->setCurrentIndex(index);
    return true;
}

} // namespace halvdesk::test
