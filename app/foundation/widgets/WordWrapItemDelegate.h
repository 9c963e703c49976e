#pragma once

#include <QStyledItemDelegate>

/**
 * One entry of the dashboard's enclosure selector, made and kept by the
 * dashboard while the entry exists. The item's Qt::UserRole data holds the
 * entry's address as a 64-bit integer.
 */
struct EnclosureSelectorEntry
{
    /// UTF-8: the enclosure's name and a second line joined by a line break.
    char displayText[260];
    /// UTF-8 path of the enclosure's health picture.
    char healthPicture[260];
};

/// Draws each enclosure of the selector as its health picture, a name line and a second line.
class WordWrapItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The entry an item refers to, or null for an ordinary item.
    static const EnclosureSelectorEntry *entryOf(const QModelIndex &index);
};
