/*
 * Fills the selector's fixed-size texts and builds the keys that identify its entries.
 */
#include "DeviceItem.h"

#include <cstring>

DeviceItem::DeviceItem()
{
    std::memset(displayText, 0, sizeof displayText);
    std::memset(healthPicture, 0, sizeof healthPicture);
}

void DeviceItem::setDisplay(const QString &text, const QString &picture)
{
    RuriRer::setText(displayText, sizeof displayText, text);
    RuriRer::setText(healthPicture, sizeof healthPicture, picture);
}

QByteArray DeviceItem::selectionKey(int deviceIndex, int raidSlot)
{
    QByteArray key(6, char(127));
    // Device 3 with group 2 gives 2, 3, 2, 127, 127, 127; without a group, 1, 3, 127, 127, 127,
    // 127.
    key[0] = char(raidSlot >= 0 && raidSlot < 8 ? 2 : 1);
    key[1] = char(deviceIndex);
    key[2] = char(raidSlot >= 0 && raidSlot < 8 ? raidSlot : 127);
    return key;
}
