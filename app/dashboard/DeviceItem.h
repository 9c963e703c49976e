#pragma once

#include "DeviceRecords.h"
#include "WordWrapItemDelegate.h"

#include <QByteArray>
#include <QString>

/**
 * One entry of the enclosure selector: what the selector draws (first base,
 * read by WordWrapItemDelegate) and what the page needs of the enclosure.
 */
struct DeviceItem : EnclosureSelectorEntry
{
    DeviceItem();

    /// Selection key: [1, device index, 127, 127, 127, 127].
    QByteArray key;
    QString serial;
    QString name;
    quint16 productId = 0;
    quint16 bays = 0;
    quint32 pageFlags = 0;
    int initState = 0;
    int busType = 0;

    int deviceIndex() const { return key.size() > 1 ? static_cast<unsigned char>(key.at(1)) : -1; }
    /// Fills the two drawn texts, each cut at a character boundary to its field.
    void setDisplay(const QString &text, const QString &healthPicture);

    /// The selection key of an enclosure or, when @p raidSlot is below 8, of a RAID group.
    static QByteArray selectionKey(int deviceIndex, int raidSlot = 127);
};
