/*
 * Holds one enclosure record and derives from it which disks are members, spares or free, with the
 * user's unsent changes laid over the reported roles. takeRecord() stores a record and rebuild()
 * then reads it together with the facade's spare lists, prunes outdated changes and fills the
 * three views. handleAction() moves a disk between views and notes the change in m_pending, so the
 * page can be laid out without another rebuild. changeLists() finally compares pending with
 * reported roles for sending. Maps are keyed by disk serial, while paging is keyed by list name or
 * RAID serial.
 */
#include "SpareSettingModel.h"

#include "CZELKRaidAPI.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <algorithm>
#include <cstring>

const QString SpareSettingModel::kAvailableKey = QStringLiteral("FreeSpareDisk");
const QString SpareSettingModel::kEnclosureKey = QStringLiteral("GlobalSpareDisk");
const QString SpareSettingModel::kDedicatedSuffix = QStringLiteral("RAIDSpareDisk");

namespace {

/// A serial field read at its own width (a wider read would run into the next field).
template<std::size_t N> QString serialOf(const char (&field)[N])
{
    QString text;
    // The width travels as an unsigned char, so this works only for fields of at most 255 bytes.
    RuriRerUtils::getInstance()->getReverseString(
        reinterpret_cast<unsigned char *>(const_cast<char *>(field)), text, static_cast<unsigned char>(N));
    return text;
}

bool isSolidState(std::int32_t mediaKind)
{
    return mediaKind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || mediaKind == RURIRER_VENDOR_PRODUCT_SSD;
}

} // namespace

SpareSettingModel::SpareSettingModel()
    : m_record(std::make_unique<_CONTROLLER_INFO>())
{
    std::memset(m_record.get(), 0, sizeof(_CONTROLLER_INFO));
}

SpareSettingModel::~SpareSettingModel() = default;

QString SpareSettingModel::deviceId() const
{
    return RuriRer::textOf(m_record->deviceId, sizeof m_record->deviceId);
}

// The three views keep their content until rebuild() runs, and the paging is left to
// clearChange().
void SpareSettingModel::dropRecord()
{
    std::memset(m_record.get(), 0, sizeof(_CONTROLLER_INFO));
    m_reported.clear();
    m_pending.clear();
}

bool SpareSettingModel::takeRecord(const _CONTROLLER_INFO &info)
{
    // Compared before the copy, because deviceId() reads the held record that the next statement
    // overwrites.
    const bool other = RuriRer::textOf(info.deviceId, sizeof info.deviceId) != deviceId();
    *m_record = info;
    return other;
}

int SpareSettingModel::raidSlotOf(const QString &raidSerial) const
{
    return RuriRerUtils::getInstance()->getRAIDPortID(m_record.get(), raidSerial);
}

bool SpareSettingModel::makeItem(quint8 port, RURIRER_DISKTYPE type, quint8 raidSlot, SPARE_ITEM_INFO &item)
{
    const bool inGroup = type == RURIRER_DISKTYPE_RAID_MEMBER || type == RURIRER_DISKTYPE_DEDICATED_SPARE;
    // The RAID slot is checked only for roles inside a group; enclosure spares and free disks come
    // with 255.
    if (port >= RuriRer::kDiskSlots || (inGroup && raidSlot >= RuriRer::kRaidSlots))
        return false;

    RuriRerUtils *utils = RuriRerUtils::getInstance();
    DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
    DISK_STATUS_ICON shown = DISK_STATUS_ICON_NO_DISK;
    // The routine ORs attribute levels into its argument: start from 0 so old levels do not stick.
    int flags = 0;
    // The level stored for this port by the previous call goes in, and the new one is kept for the
    // next call, even when no disk is found.
    utils->getDiskDisplayStatusIconType(m_record.get(), port, status, shown,
                                        DISK_STATUS_ICON(m_shownSmart[port]), false, &flags);
    m_shownSmart[port] = shown;
    m_smartFlags[port] = flags;
    if (status == DISK_STATUS_ICON_NO_DISK)
        return false;

    const _SATA_PORT &disk = m_record->sataPorts[port];
    item = SPARE_ITEM_INFO();
    item.diskPort = port;
    item.diskType = type;
    item.diskSN = serialOf(disk.serial);
    item.isSSD = isSolidState(disk.mediaKind);
    if (inGroup)
        item.raidSN = serialOf(m_record->raidPorts[raidSlot].serial);
    // The worse of the two levels decides: a good status with a shown warning gives 2, and an
    // error in either gives 3.
    if (status == DISK_STATUS_ICON_ERROR || shown == DISK_STATUS_ICON_ERROR)
        item.status = 3;
    else if (status == DISK_STATUS_ICON_WARNING || shown == DISK_STATUS_ICON_WARNING)
        item.status = 2;
    else
        item.status = 1;
    utils->getDiskCapacityInfo(*m_record, port, &item.capacity, nullptr, nullptr);
    return true;
}

void SpareSettingModel::addReported(quint8 port, RURIRER_DISKTYPE type, quint8 raidSlot)
{
    if (port >= RuriRer::kDiskSlots)
        return;
    const QString serial = serialOf(m_record->sataPorts[port].serial);
    // The first role found for a serial stays, so the order of the passes in rebuild() is a
    // ranking: group roles, then enclosure spare, then free. An empty serial cannot serve as a
    // key.
    if (serial.isEmpty() || m_reported.contains(serial))
        return;
    SPARE_ITEM_INFO item;
    if (makeItem(port, type, raidSlot, item))
        m_reported.insert(serial, item);
}

// Pending changes are not cleared with the rest; they are checked against the new roles further
// down.
void SpareSettingModel::rebuild()
{
    m_reported.clear();
    m_available.clear();
    m_enclosure.clear();
    m_raid.clear();

    // Members and dedicated spares of every valid group.
    for (quint8 t = 0; t < RuriRer::kRaidSlots; ++t) {
        const _RAID_PORT &raid = m_record->raidPorts[t];
        if (raid.valid != 1)
            continue;
        // A count above the table's size is bad device data: only the eight entries exist.
        const int members = std::min<int>(raid.memberCount, RuriRer::kRaidMembers);
        for (int m = 0; m < members; ++m) {
            const quint8 port = raid.members[m].port;
            if (port >= RuriRer::kDiskSlots)
                continue;
            // The member table may list dedicated spares too; the disk's own role field tells them
            // from members.
            const bool spare = m_record->sataPorts[port].role == 3;
            addReported(port, spare ? RURIRER_DISKTYPE_DEDICATED_SPARE : RURIRER_DISKTYPE_RAID_MEMBER, t);
        }
        // Dedicated spares the group lists only in its {disk, spare} pairs.
        const int pairs = std::min<int>(raid.diskCount, RuriRer::kRaidDiskEntries);
        for (int i = 0; i < pairs; ++i) {
            const quint8 port = raid.disks[i].port;
            if (raid.disks[i].spare != 0 && port < RuriRer::kDiskSlots && m_record->sataPorts[port].role == 3)
                addReported(port, RURIRER_DISKTYPE_DEDICATED_SPARE, t);
        }
    }

    CZELKRaidAPI *api = g_ZELKRaidAPI;
    const QString id = deviceId();
    // Without the facade only disks of RAID groups are reported, and pending changes of other
    // disks are pruned below.
    if (api) {
        _DISK_SPACE disks {};
        // The port table is read for eight entries at most; a zero or negative count skips the
        // loop.
        int n = std::min(api->getGlobalSpareDisks(id, &disks), 8);
        for (int i = 0; i < n; ++i)
            addReported(disks.ports[i], RURIRER_DISKTYPE_ENCLOSURE_SPARE, 255);
        // Cleared so that no port of the enclosure spares can be taken for a free disk.
        std::memset(&disks, 0, sizeof disks);
        n = std::min(api->getAvailSpareDisks(id, &disks), 8);
        for (int i = 0; i < n; ++i)
            addReported(disks.ports[i], RURIRER_DISKTYPE_FREE, 255);
    }

    // Pruning: pending changes survive while their disk and (for a dedicated spare) their group exist.
    SpareItemMap shown = m_reported;
    // The iterator moves on either through erase(), which returns the next element, or by the
    // increment at the end, never both.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const SPARE_ITEM_INFO &n = it.value();
        bool keep = m_reported.contains(it.key())
            && (n.diskType == RURIRER_DISKTYPE_ENCLOSURE_SPARE || n.diskType == RURIRER_DISKTYPE_FREE
                || n.diskType == RURIRER_DISKTYPE_DEDICATED_SPARE);
        if (keep && n.diskType == RURIRER_DISKTYPE_DEDICATED_SPARE) {
            // A pending dedicated spare whose group has gone is dropped, and the disk shows its
            // reported role again.
            const int slot = raidSlotOf(n.raidSN);
            keep = slot >= 0 && m_record->raidPorts[slot].valid == 1;
        }
        if (!keep) {
            it = m_pending.erase(it);
            continue;
        }
        // Replaces the reported role in this copy only. The views thus show the page as if the
        // changes were applied, while m_reported stays the basis for changeLists().
        shown.insert(it.key(), n);
        ++it;
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        switch (it->diskType) {
        case RURIRER_DISKTYPE_RAID_MEMBER:
        case RURIRER_DISKTYPE_DEDICATED_SPARE:
            // Members and dedicated spares share one view; groupDisks() separates them by type.
            m_raid.insert(it.key(), *it);
            break;
        case RURIRER_DISKTYPE_ENCLOSURE_SPARE:
            m_enclosure.insert(it.key(), *it);
            break;
        default:
            m_available.insert(it.key(), *it);
            break;
        }
    }
}

// The views still show the dropped changes until rebuild() is called.
void SpareSettingModel::clearChange()
{
    m_pending.clear();
    m_pageIndex.clear();
}

void SpareSettingModel::recordPending(const SPARE_ITEM_INFO &item)
{
    // One change per disk, the latest. A free disk made an enclosure spare and then freed again
    // keeps a pending free role, for which SpareChangePlan::build() queues nothing.
    m_pending.remove(item.diskSN);
    m_pending.insert(item.diskSN, item);
}

bool SpareSettingModel::pageStep(const QString &key, const QString &direction)
{
    // Only a list whose page was stored by resetPage() can be turned; an unknown key must not
    // create an entry.
    auto it = m_pageIndex.find(key);
    if (it == m_pageIndex.end())
        return false;
    if (direction == QLatin1String("1")) {
        if (*it > 0)
            --*it;
    } else if (direction == QLatin1String("2")) {
        // This bound only keeps the quint8 from wrapping to 0; the real last page is applied in
        // pageInfo(), where the card count is known.
        if (*it < 255)
            ++*it;
    } else {
        return false;
    }
    return true;
}

SpareSettingModel::Relayout SpareSettingModel::handleAction(const QString &text,
                                                            const QSet<QString> &raidBlocks)
{
    Relayout out;
    // The fields are tab-separated and begin with the disk type of the sender. Type 5 followed by
    // "4", "-1" and a disk serial makes that free disk an enclosure spare; type 5 followed by "2"
    // turns the free list one page forward.
    const QStringList f = text.split(QLatin1Char('\t'));
    const int n = f.size();
    const int code = f.value(0).toInt();
    // value() yields an empty string for a missing field, so short texts are harmless here; each
    // case checks the field count before acting.
    const QString f2 = f.value(1);
    const QString f3 = f.value(2);
    const QString f4 = f.value(3);
    const bool arrow = f2 == QLatin1String("1") || f2 == QLatin1String("2");

    switch (code) {
    case RURIRER_DISKTYPE_RAID_MEMBER:
        // Members page under the bare RAID serial, the group's dedicated spares under the serial
        // plus kDedicatedSuffix, so both lists of a block turn independently.
        if (n == 3 && pageStep(f3, f2))
            out.raidBlocks << f3;
        break;
    case RURIRER_DISKTYPE_ENCLOSURE_SPARE:
        if (n == 2 && arrow) {
            out.enclosure = pageStep(kEnclosureKey, f2);
        } else if (n == 3 && f2 == QLatin1String("3") && m_enclosure.contains(f3)) {
            // take() removes the disk from its old view before it enters the new one, which keeps
            // each disk in a single view. The contains() test matters, since take() on an unknown
            // serial would give a default item.
            SPARE_ITEM_INFO item = m_enclosure.take(f3);
            item.diskType = RURIRER_DISKTYPE_FREE;
            item.raidSN.clear();
            recordPending(item);
            m_available.insert(f3, item);
            out.roleChanged = out.available = out.enclosure = true;
        }
        break;
    case RURIRER_DISKTYPE_FREE:
        if (n == 2 && arrow) {
            out.available = pageStep(kAvailableKey, f2);
        } else if (n == 4 && f2 == QLatin1String("4") && m_available.contains(f4)) {
            // "-1" stands for the enclosure as target; any other value must be the serial of a
            // RAID block on the page, or nothing changes.
            if (f3 == QLatin1String("-1")) {
                SPARE_ITEM_INFO item = m_available.take(f4);
                item.diskType = RURIRER_DISKTYPE_ENCLOSURE_SPARE;
                recordPending(item);
                m_enclosure.insert(f4, item);
                out.roleChanged = out.available = out.enclosure = true;
            } else if (raidBlocks.contains(f3)) {
                SPARE_ITEM_INFO item = m_available.take(f4);
                item.diskType = RURIRER_DISKTYPE_DEDICATED_SPARE;
                item.raidSN = f3;
                recordPending(item);
                m_raid.insert(f4, item);
                out.roleChanged = out.available = true;
                out.raidBlocks << f3;
            }
        }
        break;
    case RURIRER_DISKTYPE_DEDICATED_SPARE:
        // Removal and paging both have three fields, so the "3" is tested first. The last field is
        // a disk serial here but a RAID serial when paging.
        if (n == 3 && f2 == QLatin1String("3")) {
            if (m_raid.contains(f3)) {
                SPARE_ITEM_INFO item = m_raid.take(f3);
                // Kept before the serial is cleared, because the block the disk leaves must be
                // laid out again.
                const QString group = item.raidSN;
                item.diskType = RURIRER_DISKTYPE_FREE;
                item.raidSN.clear();
                recordPending(item);
                m_available.insert(f3, item);
                out.roleChanged = out.available = true;
                out.raidBlocks << group;
            }
        } else if (n == 3 && pageStep(f3 + kDedicatedSuffix, f2)) {
            out.raidBlocks << f3;
        }
        break;
    default:
        break;
    }
    return out;
}

SparePageInfo SpareSettingModel::pageInfo(int count, const QString &key) const
{
    SparePageInfo info;
    // With no cards everything stays 0, so first and last look like a one-card list; only pages
    // tells them apart.
    if (count <= 0)
        return info;
    // Rounded up: 12 cards make 3 pages. A stored page of 7 is then cut to page 2, which runs from
    // card 10 to card 11, both inclusive.
    const int pages = count / kCardsPerPage + (count % kCardsPerPage ? 1 : 0);
    const int page = std::min<int>(m_pageIndex.value(key, 0), pages - 1);
    const int first = page * kCardsPerPage;
    const int last = first + kCardsPerPage - 1 < count ? first + kCardsPerPage - 1 : count - 1;
    info.page = quint8(page);
    info.first = quint8(first);
    info.last = quint8(last);
    info.pages = quint8(pages);
    return info;
}

void SpareSettingModel::resetPage(const QString &key)
{
    // Also creates the key, which is what lets pageStep() turn this list later.
    m_pageIndex.insert(key, 0);
}

QList<SPARE_ITEM_INFO> SpareSettingModel::sortedByPort(const SpareItemMap &items)
{
    QList<SPARE_ITEM_INFO> list = items.values();
    // The map yields items by ascending serial, and the stable sort keeps that order for equal
    // ports.
    std::stable_sort(list.begin(), list.end(), [](const SPARE_ITEM_INFO &a, const SPARE_ITEM_INFO &b) {
        return a.diskPort < b.diskPort;
    });
    return list;
}

QList<QPair<int, QString>> SpareSettingModel::raidGroups() const
{
    // Keyed by slot to sort the groups and drop repeats, since every disk of a group leads to the
    // same slot.
    QMap<int, QString> bySlot;
    for (const SPARE_ITEM_INFO &item : m_raid) {
        const int slot = raidSlotOf(item.raidSN);
        if (slot >= 0 && !bySlot.contains(slot))
            bySlot.insert(slot, item.raidSN);
    }
    QList<QPair<int, QString>> groups;
    for (auto it = bySlot.cbegin(); it != bySlot.cend(); ++it)
        groups.append({ it.key(), it.value() });
    return groups;
}

void SpareSettingModel::groupDisks(const QString &raidSerial, QList<SPARE_ITEM_INFO> &members,
                                   QList<SPARE_ITEM_INFO> &dedicated) const
{
    SpareItemMap m;
    SpareItemMap d;
    for (auto it = m_raid.cbegin(); it != m_raid.cend(); ++it) {
        if (it->raidSN != raidSerial)
            continue;
        if (it->diskType == RURIRER_DISKTYPE_DEDICATED_SPARE)
            d.insert(it.key(), *it);
        else if (it->diskType == RURIRER_DISKTYPE_RAID_MEMBER)
            m.insert(it.key(), *it);
    }
    members = sortedByPort(m);
    dedicated = sortedByPort(d);
}

int SpareSettingModel::groupNumber(const QString &raidSerial) const
{
    // No stored number: the group is named by its slot, never "255" or "-1".
    const int slot = raidSlotOf(raidSerial);
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    // Without settings the slot decides: slot 0 shows as 1, and an unknown serial shows as 0.
    return settings ? settings->shownRAIDGroupNumber(deviceId(), raidSerial, slot)
                    : (slot >= 0 ? slot + 1 : 0);
}

QList<SpareOffer> SpareSettingModel::offersFor(const SPARE_ITEM_INFO &freeDisk) const
{
    QList<SpareOffer> offers;
    if (freeDisk.diskPort >= RuriRer::kDiskSlots)
        return offers;
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    QSet<int> offered;
    const quint32 capacity = m_record->sataPorts[freeDisk.diskPort].capacity;
    for (const SPARE_ITEM_INFO &entry : m_raid) {
        const int slot = raidSlotOf(entry.raidSN);
        // A slot is marked only once it is offered, so a group passed over for one disk is tried
        // again with its next one.
        if (slot < 0 || offered.contains(slot))
            continue;
        const _RAID_PORT &raid = m_record->raidPorts[slot];
        if (raid.memberCount == 0 || entry.isSSD != freeDisk.isSSD)
            continue;
        // Without the facade the size is 0, which the test below treats as no offer.
        const quint32 size = api ? quint32(api->getSpareDiskSize(deviceId(), quint8(slot))) : 0;
        const int type = raid.raidType;
        // RAID 0, JBOD and single disks have no redundancy to rebuild a spare from. Otherwise the
        // disk must be at least the required size: with 1000 required, 1000 is offered and 999 is
        // not.
        if (type == RURIRER_RAIDTYPE_RAID0 || type == RURIRER_RAIDTYPE_JBOD || type == RURIRER_RAIDTYPE_SINGLE
            || type == RURIRER_RAIDTYPE_UNKNOWN || size == 0 || capacity < size)
            continue;
        offers.append({ entry.raidSN, groupNumber(entry.raidSN) });
        offered.insert(slot);
    }
    return offers;
}

SpareChangeLists SpareSettingModel::changeLists() const
{
    // Serials are resolved against the record held at this moment, so the slots in the lists are
    // valid for that record only.
    return SpareChangePlan::build(m_pending, m_reported,
                                  [this](const QString &serial) { return raidSlotOf(serial); });
}
