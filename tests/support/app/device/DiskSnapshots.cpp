/*
 * Produces ready-made controller snapshots whose disks carry S.M.A.R.T. tables. The snapshot
 * functions describe the hardware through SnapshotBuilder, then write a table into each occupied
 * port of the built record. Tables are assembled from single entries, and setSmartTable() replaces
 * a port's table as a whole, so the last call for a port wins. Special cases are therefore applied
 * after the general loop.
 */
#include "DiskSnapshots.h"

#include "SnapshotBuilder.h"

#include <cstring>

namespace halvdesk::test {

_SMART_ATTRIBUTE smartEntry(int id, int current, int threshold, quint64 raw, int worst)
{
    _SMART_ATTRIBUTE e;
    // Clears the whole entry first, so bytes not assigned below are zero and not leftover stack
    // contents.
    std::memset(&e, 0, sizeof e);
    e.id = static_cast<unsigned char>(id);
    e.current = static_cast<unsigned char>(current);
    e.worst = static_cast<unsigned char>(worst);
    e.threshold = static_cast<unsigned char>(threshold);
    // Raw 1210 is 0x04BA, so raw[0] becomes 0xBA, raw[1] becomes 0x04 and the rest 0. Bits above
    // the 48th are dropped.
    for (int i = 0; i < 6; ++i)
        e.raw[i] = static_cast<unsigned char>(raw >> (8 * i));
    return e;
}

void setSmartTable(_CONTROLLER_INFO &info, int port, const QList<_SMART_ATTRIBUTE> &entries)
{
    _SMART_INFO &table = info.smart.disks[port];
    std::memset(&table, 0, sizeof table);
    // Entries beyond kSmartAttributes are left out without notice; a shorter list leaves the
    // remaining slots zero.
    for (int i = 0; i < entries.size() && i < RuriRer::kSmartAttributes; ++i)
        table.attributes[i] = entries[i];
}

QList<_SMART_ATTRIBUTE> healthySmartTable(int media, int celsius)
{
    // Everything that is not an HDD gets the SSD table, including media kinds that are neither.
    const bool ssd = media != RURIRER_VENDOR_PRODUCT_HDD;
    QList<_SMART_ATTRIBUTE> table;
    if (ssd) {
        table << smartEntry(5, 100, 10, 0) << smartEntry(9, 99, 0, 1210) << smartEntry(12, 99, 0, 57)
              << smartEntry(177, 97, 0, 41) << smartEntry(179, 100, 10, 0) << smartEntry(181, 100, 10, 0)
              << smartEntry(182, 100, 10, 0) << smartEntry(183, 100, 10, 0) << smartEntry(187, 100, 0, 0)
              << smartEntry(199, 100, 0, 0) << smartEntry(235, 99, 0, 23)
              << smartEntry(241, 99, 0, 3863512320ull);
    } else {
        table << smartEntry(1, 117, 6, 154350192) << smartEntry(3, 92, 0, 0) << smartEntry(4, 100, 20, 34)
              << smartEntry(5, 100, 10, 0) << smartEntry(7, 84, 45, 236874005) << smartEntry(9, 99, 0, 1210)
              << smartEntry(10, 100, 97, 0) << smartEntry(12, 100, 20, 34) << smartEntry(192, 100, 0, 11)
              << smartEntry(193, 100, 0, 250) << smartEntry(197, 100, 0, 0) << smartEntry(198, 100, 0, 0)
              << smartEntry(199, 200, 0, 0);
    }
    // The temperature goes in before the last two entries. In the 13-entry HDD table that is index
    // 11, right after attribute 197, so 197 stays at index 10, where kv518ctMixed() replaces it.
    // In the SSD table it lands at index 10, before 235.
    if (celsius > 0)
        table.insert(
            table.size() - 2,
            smartEntry(194, celsius, 0, quint64(celsius) | (quint64(18) << 16) | (quint64(45) << 32)));
    // The raw value packs three 16-bit words: the temperature, then 18, then 45. At 36 degrees the
    // six raw bytes are 36, 0, 18, 0, 45, 0.
    return table;
}

QList<_SMART_ATTRIBUTE> fullSmartTable(int media, int celsius)
{
    QList<_SMART_ATTRIBUTE> table;
    const int ids[] = { 1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  170, 171, 172, 173, 174,
                        177, 181, 182, 183, 184, 187, 188, 190, 192, 195, 196, 197, 198, 199, 241 };
    // Counts the position in the list, not the id, and varies the values with it. Id 3 is at
    // position 2: current 98, threshold 10 because 3 divides the id, raw 2 * 2 * 37 = 148.
    int n = 0;
    for (const int id : ids) {
        // Attribute 190 holds the distance to 100 as its current value and the temperature itself
        // as raw: 71 degrees gives 29 and 71.
        if (id == 190)
            table << smartEntry(190, 100 - celsius, 0, quint64(celsius));
        else
            table << smartEntry(id, 100 - (n % 7), id % 3 == 0 ? 10 : 0, quint64(n * n * 37 % 1000));
        ++n;
    }
    Q_UNUSED(media)
    return table;
}

namespace DiskSnapshots {

_CONTROLLER_INFO kv73FourHdds()
{
    _CONTROLLER_INFO info = SnapshotBuilder::kv73()
                                .disks({ 0, 1, 2, 3 }, SnapshotBuilder::kHdd4TB)
                                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 })
                                .groupFormat(0, 1, 4)
                                .diskFormat(3, 1, 5)
                                .build();
    // Gives the four disks different temperatures, 34 to 37 degrees, so a mix-up of ports shows.
    for (int port = 0; port < 4; ++port)
        setSmartTable(info, port, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 34 + port));
    return info;
}

_CONTROLLER_INFO kv518ctMixed()
{
    using Media = SnapshotBuilder::Media;
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct()
                                .disks({ 0, 1, 2, 3, 7 }, SnapshotBuilder::kHdd8TB, Media::Hdd)
                                .disks({ 4, 5, 6 }, SnapshotBuilder::kSsd1TB, Media::Ssd)
                                .diskModel(7, QStringLiteral("WDC WD80EFZZ-68BTXN0"))
                                .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3 })
                                .groupFormat(0, 1, 4)
                                .spare(4)
                                .spare(5, 0)
                                .diskErrors(1, 0x0001)
                                .diskScanning(6, 45)
                                .diskTemperature(5, std::uint32_t(-1))
                                .build();
    for (int port = 0; port < 8; ++port) {
        const int media = info.sataPorts[port].mediaKind;
        // Port 5 passes 0 and so gets no attribute 194, matching its missing temperature reading
        // in the builder call above.
        setSmartTable(info, port, healthySmartTable(media, port == 5 ? 0 : 33 + port));
        info.sataPorts[port].lifeSupported = media == RURIRER_VENDOR_PRODUCT_HDD ? 0 : 1;
    }
    // From here on single ports are overridden. This has to follow the loop, which would otherwise
    // write the healthy tables over them.
    QList<_SMART_ATTRIBUTE> pending = healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 38);
    // Index 10 is attribute 197 in the HDD table; a change to the order of that table must be
    // carried over here.
    pending[10] = smartEntry(197, 100, 0, 1);
    setSmartTable(info, 2, pending);
    setSmartTable(info, 3, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 58));
    // The port's own temperature field is set along with attribute 194, so both sources report 58
    // degrees.
    info.sataPorts[3].temperature = 58;
    QList<_SMART_ATTRIBUTE> reallocated = healthySmartTable(RURIRER_VENDOR_PRODUCT_SSD, 41);
    // Index 0 is attribute 5 in the SSD table. Current 10 equals threshold 10, so the entry sits
    // exactly on its limit.
    reallocated[0] = smartEntry(5, 10, 10, 812);
    setSmartTable(info, 4, reallocated);
    setSmartTable(info, 7, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 61));
    info.sataPorts[7].temperature = 61;
    info.sataPorts[4].remainingLife = 100;
    // The field is unsigned, so -1 is stored as its largest value; port 5 carries such a value in
    // all three of its life and write fields.
    info.sataPorts[5].remainingLife = std::uint32_t(-1);
    info.sataPorts[5].nandWrites = -1;
    info.sataPorts[5].hostWrites = std::uint64_t(-1);
    // One above the 100 of port 4, which puts this value just outside a percentage range.
    info.sataPorts[6].remainingLife = 101;
    return info;
}

_CONTROLLER_INFO kv71TwoHdds()
{
    _CONTROLLER_INFO info = SnapshotBuilder::kv71()
                                .disks({ 0, 1 }, SnapshotBuilder::kHdd4TB)
                                .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 })
                                .groupFormat(0, 1, 4)
                                .build();
    for (int port = 0; port < 2; ++port)
        setSmartTable(info, port, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 36));
    return info;
}

_CONTROLLER_INFO kv73AdapterInBay()
{
    _CONTROLLER_INFO info = SnapshotBuilder::kv73()
                                .disks({ 0, 1 }, SnapshotBuilder::kHdd4TB)
                                .adapterInBay(2)
                                .diskFormat(2, 1, 6)
                                .build();
    // The table follows the media kind the builder gave each port, so bay 2 need not be treated
    // separately.
    for (int port = 0; port < 3; ++port)
        setSmartTable(info, port, healthySmartTable(info.sataPorts[port].mediaKind, 35));
    return info;
}

_CONTROLLER_INFO kv518ctEmpty()
{
    return SnapshotBuilder::kv518ct().build();
}

_CONTROLLER_INFO kv518ctFailingSsd()
{
    using Media = SnapshotBuilder::Media;
    _CONTROLLER_INFO info = SnapshotBuilder::kv518ct()
                                .disk(0, SnapshotBuilder::kHdd8TB, Media::Hdd)
                                .disk(2, SnapshotBuilder::kSsd1TB, Media::Ssd)
                                .diskErrors(2, 0x0001)
                                .diskTemperature(2, 71)
                                .build();
    setSmartTable(info, 0, healthySmartTable(RURIRER_VENDOR_PRODUCT_HDD, 37));
    setSmartTable(info, 2, fullSmartTable(RURIRER_VENDOR_PRODUCT_SSD, 71));
    info.sataPorts[2].lifeSupported = 1;
    return info;
}

} // namespace DiskSnapshots

} // namespace halvdesk::test
