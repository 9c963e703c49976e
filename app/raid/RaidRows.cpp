/*
 * Builds the RAID groups table from a copy of one enclosure record and sorts it. build() walks the
 * RAID slots first and the individual disks second; raidRow() and diskRow() fill one cell per
 * column, with formatCell() and capacityText() doing the shared columns. raidRow() also raises
 * m_scrubbing, which build() clears at the start and reads once the groups are done. Sorting is
 * static and keeps its memory in two integers owned by the caller, so it does not depend on a
 * builder.
 */
#include "RaidRows.h"

#include "CZELKRaidAPI.h"
#include "GroupChangeRule.h"
#include "MainWindowPageServices.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "SizeUnits.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// Bits of the record's capabilities word. They decide which header controls and which row actions
// are offered.
constexpr std::uint32_t kBitModeSwitch = 1u << 0;
constexpr std::uint32_t kBitRaidConfig = 1u << 5;
constexpr std::uint32_t kBitPriority = 1u << 6;
constexpr std::uint32_t kBitSpares = 1u << 13;
constexpr std::uint32_t kBitOverProvisioning = 1u << 14;
constexpr std::uint32_t kBitUpgrade = 1u << 15;
constexpr std::uint32_t kBitScrubbing = 1u << 16;
constexpr std::uint32_t kBitReplace = 1u << 25;

bool isSsd(int mediaKind)
{
    return mediaKind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || mediaKind == RURIRER_VENDOR_PRODUCT_SSD;
}

QString joinNumbers(QList<int> numbers)
{
    // Sorted as numbers before they become text, so 10 and 2 give "2, 10". The list is taken by
    // value, which leaves the caller's order alone.
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (int n : qAsConst(numbers))
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

bool compareColumn(const StorageRow &left, const StorageRow &right, int column)
{
    // value() returns a default cell for a column the row lacks, so a short row compares as empty
    // text instead of being read out of range.
    return left.value(column).text < right.value(column).text;
}
} // namespace

// The record is copied, so all rows of one build come from the same snapshot, whatever happens to
// the caller's record.
RaidRowBuilder::RaidRowBuilder(const _CONTROLLER_INFO &info)
    : m_info(info)
    , m_id(RuriRer::textOf(info.deviceId, sizeof info.deviceId))
{
}

bool RaidRowBuilder::isAdapterModel(const QString &model)
{
    return model.contains(QLatin1String("PXA-B7KR")) || model.contains(QLatin1String("PXA-B7MKR"));
}

QString RaidRowBuilder::capacityText(std::uint64_t usedBytes, unsigned long totalUnits)
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    QString total;
    utils->getCapacityInGB(false, totalUnits, total);
    QStringList parts = total.split(QLatin1Char(' '));
    // Repeated spaces would otherwise leave empty parts and shift the unit: "500  GB" splits into
    // "500", "" and "GB", and only after this step is index 1 the unit. An empty total falls back
    // to "0" and the GB name below.
    parts.removeAll(QString());
    QString usedNumber;
    QString usedUnit;
    utils->getShortSizeString(usedNumber, usedUnit, static_cast<long long>(usedBytes), true);
    return QStringLiteral("%1 %2 / %3 %4")
        .arg(usedNumber, usedUnit, parts.value(0, QStringLiteral("0")),
             parts.value(1, SizeUnits::name(SizeUnits::Unit::GB)));
}

// Codes are appended in the order the row shows them. An empty list makes raidRow() leave out the
// Actions cell.
QList<int> RaidRowBuilder::actionCodes(int slot) const
{
    QList<int> codes;
    if (!g_ZELKRaidAPI || slot < 0 || slot >= RuriRer::kRaidSlots)
        return codes;
    const std::uint32_t bits = m_info.capabilities;
    // Without the configuration capability, or while the enclosure is in hardware mode, a group
    // offers no action at all, not even removal.
    if (!(bits & kBitRaidConfig) || g_ZELKRaidAPI->getRAIDMode(m_id) == RAID_MODE_HARDWARE)
        return codes;
    const _RAID_PORT &raid = m_info.raidPorts[slot];
    // A group of a state the program does not know takes nothing: it may not even be asked for by its id.
    if (raid.status == RURIRER_RAIDSTATUS_UNKNOWN)
        return codes;
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    codes << RaidActionRemove;
    if ((bits & kBitPriority) && utils->supportRebuildRAID(raid.raidType))
        codes << RaidActionPriority;
    // A group that has somewhere to migrate to gets exactly one of the two upgrade codes: the
    // usable one when its member status puts no hold on changes, the unavailable one otherwise.
    if ((bits & kBitUpgrade) && g_ZELKRaidAPI->getMigrateRAIDType(m_id, raid.raidType, nullptr) > 0)
        codes << (GroupChangeRule::forMembers(raid.status) == GroupChangeRule::Hold::None
                      ? RaidActionUpgrade
                      : RaidActionUpgradeUnavailable);
    if ((bits & kBitSpares) && utils->supportSpareRAIDType(raid.raidType))
        codes << RaidActionSpares;
    if (bits & kBitScrubbing)
        codes << RaidActionScrubbing;
    // The over-provisioning flag needs the member media; worked out with the row.
    bool overProvisioning = false;
    if ((bits & kBitOverProvisioning) && raid.overProvisioning > 0) {
        int ssd = 0;
        int listed = 0;
        for (int k = 0; k < std::min<int>(raid.memberCount, RuriRer::kRaidMembers); ++k) {
            const _RAID_MEMBER &member = raid.members[k];
            // The port comes from the record and indexes sataPorts below, so it is checked against
            // the array size first.
            if (member.present != 1 || member.port >= RuriRer::kDiskSlots)
                continue;
            ++listed;
            ssd += isSsd(m_info.sataPorts[member.port].mediaKind) ? 1 : 0;
        }
        // Every counted member must be an SSD: three SSDs and one other disk give 3 against 4 and
        // no action. The first test keeps out a group with no countable member, where 0 would
        // equal 0.
        overProvisioning = ssd > 0 && ssd == listed;
    }
    if (overProvisioning)
        codes << RaidActionOverProvisioning;
    if ((bits & kBitReplace) && utils->supportSpareRAIDType(raid.raidType))
        codes << RaidActionReplace;
    return codes;
}

void RaidRowBuilder::formatCell(int formatState, int hostDisk, StorageInfo &cell) const
{
    // Set first, so that the early returns below leave "--" in the cell: another format state, no
    // facade, a disk number out of range or no volumes.
    cell.text = QStringLiteral("--");
    if (formatState == 0) {
        cell.text = QCoreApplication::translate("RaidConfigPage", "Unformatted");
        return;
    }
    // The number is narrowed to uchar for the call; without the range test, -1 would ask for the
    // volumes of disk 255.
    if (formatState != 1 || !g_ZELKRaidAPI || hostDisk < 0 || hostDisk > 255)
        return;
    QStringList volumes;
    g_ZELKRaidAPI->getDiskMountVolumeNames(m_id, static_cast<uchar>(hostDisk), volumes);
    if (volumes.isEmpty())
        return;
    QString text;
    for (const QString &entry : qAsConst(volumes)) {
        // "name|path|bsd|type": the last two never hold a "|"; a name or path that does is kept whole
        // by reading the type and device name from the right.
        QStringList parts = entry.split(QLatin1Char('|'));
        // "Data|/mnt/a|b|disk2|hfs" has five parts: "hfs" is taken as the type, "disk2" is
        // dropped, "Data" is the name and the rest is joined again to "/mnt/a|b". An entry of
        // three parts has no type, and one of two parts is only name and path.
        const QString type = parts.size() >= 4 ? parts.takeLast() : QString();
        if (parts.size() >= 3)
            parts.removeLast(); // device name
        const QString name = parts.value(0);
        const QString path = parts.mid(1).join(QLatin1Char('|'));
        // The three lists grow together, with an empty type where none was given, so one index
        // finds the same volume in each of them.
        cell.volumeNames << name;
        cell.volumePaths << path;
        cell.volumeTypes << type;
        text += name + QLatin1Char('\t');
    }
    cell.text = text;
}

// Reads raidPorts without a range check, so the slot must be below kRaidSlots, as it is in the
// loop of build().
StorageRow RaidRowBuilder::raidRow(int slot)
{
    const _RAID_PORT &raid = m_info.raidPorts[slot];
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    MainWindowPageServices *host = MainWindowPageServices::instance();
    // The serial field is 21 bytes wide; reading further would take in the capacity and status bytes.
    const QString serial = RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed();

    // Slot 0 starts out as group 1. The number is passed by address so that the settings can
    // replace it; the result goes into both names and into the sort index.
    int number = slot + 1;
    RuriRerSettings::getInstance()->setRAIDGroupIndex(m_id, serial, raid.hostDiskNumber, &number);
    // Named as the boxes and the overview name it: on the enclosure's display name ("KV-73 #1").
    const QString enclosure = host ? host->getDeviceName(m_id)
                                   : (g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(m_id) : QString());
    const QString twoLine = QCoreApplication::translate("RaidConfigPage", "%1\nRAID Group %2")
                                .arg(enclosure, QString::number(number));
    const QString oneLine = QCoreApplication::translate("RaidConfigPage", "%1 RAID Group %2")
                                .arg(enclosure, QString::number(number));
    const QString level = utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(m_info.controllerType),
                                                   raid.raidType, raid.memberCount);
    // Only ever raised here, so a single RAID 5 or RAID 6 group is enough to show the page's
    // scrubbing button.
    if ((m_info.capabilities & kBitScrubbing)
        && (raid.raidType == RURIRER_RAIDTYPE_RAID5 || raid.raidType == RURIRER_RAIDTYPE_RAID6))
        m_scrubbing = true;

    QList<int> data;
    QList<int> spares;
    int ssd = 0;
    for (int k = 0; k < std::min<int>(raid.memberCount, RuriRer::kRaidMembers); ++k) {
        const _RAID_MEMBER &member = raid.members[k];
        if (member.present != 1 || member.port >= RuriRer::kDiskSlots)
            continue;
        // The disk's role decides between the spare and the data list. Ports count from 0 and the
        // displayed disks from 1, hence the + 1.
        const _SATA_PORT &disk = m_info.sataPorts[member.port];
        (disk.role == 3 ? spares : data) << member.port + 1;
        ssd += isSsd(disk.mediaKind) ? 1 : 0;
    }
    // Same rule as in actionCodes(). The two lists hold just the members counted in the loop
    // above, so their sizes add up to the number of disks compared with ssd.
    const bool overProvisioning = (m_info.capabilities & kBitOverProvisioning) && raid.overProvisioning > 0
        && ssd > 0 && ssd == data.size() + spares.size();

    QString configuration = data.isEmpty()
        ? QCoreApplication::translate("RaidConfigPage", "%1").arg(level)
        : QCoreApplication::translate("RaidConfigPage", "%1 (Disk %2)").arg(level, joinNumbers(data));
    // The facade is asked only when the record itself marks no spare. This has to stay after the
    // over-provisioning test: spares added here were not checked for their media and would upset
    // the comparison of the counts. A negative answer is raised to 0, and 8 is the upper limit.
    if (spares.isEmpty() && g_ZELKRaidAPI) {
        _DISK_SPACE disks {};
        const int count = qBound(0, g_ZELKRaidAPI->getRaidSpareDisk(m_id, uchar(slot), &disks), 8);
        for (int i = 0; i < count; ++i)
            spares << disks.ports[i] + 1;
    }
    if (!spares.isEmpty())
        configuration += QLatin1Char('\n')
            + QCoreApplication::translate("RaidConfigPage", "Spare: Disk %1").arg(joinNumbers(spares));

    QString icon;
    QString colour;
    QString status;
    if (host)
        host->getRAIDStatusInfo(raid.status, raid.hostDiskState, icon, colour, status, raid.progress, m_id,
                                uchar(slot));

    StorageInfo cell;
    cell.type = STORAGE_TYPE_RAID;
    cell.serial = serial;
    cell.index = uchar(slot);
    cell.sortIndex = number;
    StorageRow row;
    // The five cells before Actions start as copies of one cell, so each carries the type, serial,
    // slot and sort index. They must exist before the indexed writes below.
    for (int column = 0; column < RaidColumn::Actions; ++column)
        row << cell;
    row[RaidColumn::Name].text = twoLine;
    row[RaidColumn::Configuration].text = configuration;
    if (overProvisioning)
        row[RaidColumn::Configuration].extra = QStringLiteral(":/images/ic_ssdop.png");
    row[RaidColumn::Capacity].text = capacityText(raid.hostDiskUsed, raid.capacity);
    formatCell(raid.hostDiskState, raid.hostDiskNumber, row[RaidColumn::Format]);
    row[RaidColumn::Format].extra = oneLine;
    row[RaidColumn::Status].text = status;
    row[RaidColumn::Status].extra = oneLine;
    row[RaidColumn::Status].color = colour;
    row[RaidColumn::Status].icon = icon;
    QStringList codes;
    // Each code is followed by a TAB, the last one too: codes 0, 1 and 12 become "0\t1\t12\t".
    for (int code : actionCodes(slot))
        codes << QString::number(code) + QLatin1Char('\t');
    // A group without actions has five cells instead of six, so code that reads the Actions column
    // has to allow for its absence.
    if (!codes.isEmpty()) {
        StorageInfo actions = cell;
        actions.text = codes.join(QString());
        row << actions;
    }
    return row;
}

// The port counts from 0 and must be below kDiskSlots, which build() checks. Port 2 is shown as
// Disk 3 and sorts as 3, while the cell's index stays 2. The row ends at Status, with no Actions
// cell.
StorageRow RaidRowBuilder::diskRow(int port)
{
    const _SATA_PORT &disk = m_info.sataPorts[port];
    const QString oneLine = QCoreApplication::translate("RaidConfigPage", "Individual Disk %1").arg(port + 1);
    StorageInfo cell;
    cell.type = STORAGE_TYPE_DISK;
    cell.index = uchar(port);
    cell.sortIndex = port + 1;
    StorageRow row;
    for (int column = 0; column < RaidColumn::Actions; ++column)
        row << cell;
    row[RaidColumn::Name].text
        = QCoreApplication::translate("RaidConfigPage", "Individual\nDisk %1").arg(port + 1);
    row[RaidColumn::Configuration].text = RuriRer::isControllerEnclosureProduct(m_info.productId)
        ? QCoreApplication::translate("RaidConfigPage", "Single (Disk %1)").arg(port + 1)
        : QCoreApplication::translate("RaidConfigPage", "-");
    const unsigned long total = g_ZELKRaidAPI ? g_ZELKRaidAPI->getDiskActualCapacity(m_id, uchar(port)) : 0;
    row[RaidColumn::Capacity].text = capacityText(disk.hostDiskUsed, total);
    formatCell(disk.hostDiskState, disk.hostDiskNumber, row[RaidColumn::Format]);
    row[RaidColumn::Format].extra = oneLine;
    StorageInfo &status = row[RaidColumn::Status];
    status.extra = oneLine;
    const QString model = RuriRer::textOf(disk.model, sizeof disk.model);
    // A failed disk, or one the enclosure reports errors of, is no normal disk: the disks page says
    // Error for it too.
    const bool failed = disk.state == 4 || disk.errorBits != 0;
    // Error is tested before the host disk state, so a disk that has error bits and is also
    // unrecognized shows Error. An adapter model counts as an error only in an enclosure that is
    // not a drive adapter product itself.
    if (failed || (!RuriRer::isDriveAdapterProduct(m_info.productId) && isAdapterModel(model))) {
        status.icon = QStringLiteral(":/images/ic_error_20.png");
        status.color = QStringLiteral("#FF4545");
        status.text = QObject::tr("Error");
    } else if (disk.hostDiskState == 2) {
        status.icon = QStringLiteral(":/images/ic_warn_20.png");
        status.color = QStringLiteral("#F9962D");
        status.text = QObject::tr("Unrecognized");
    } else {
        status.icon = QStringLiteral(":/images/ic_ok_20.png");
        status.color = QStringLiteral("#39DC58");
        status.text = QObject::tr("Normal");
    }
    return row;
}

RaidPageModel RaidRowBuilder::build()
{
    RaidPageModel model;
    // raidRow() never lowers the flag, so a second build() on the same builder would otherwise
    // keep the earlier answer.
    m_scrubbing = false;
    const std::uint32_t bits = m_info.capabilities;
    model.showCreateButton = bits & kBitRaidConfig;
    model.showModeWidgets = bits & kBitModeSwitch;
    // Hardware mode is looked up only where the mode can be switched. It hides the create button
    // even if the configuration capability is there.
    if (model.showModeWidgets && g_ZELKRaidAPI && g_ZELKRaidAPI->getRAIDMode(m_id) == RAID_MODE_HARDWARE) {
        model.hardwareMode = true;
        model.showCreateButton = false;
    }
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        if (m_info.raidPorts[slot].valid != 1)
            continue;
        model.headerMode = 1;
        model.rows << raidRow(slot);
    }
    if (g_ZELKRaidAPI) {
        _DISK_SPACE disks {};
        const int count = qBound(0, g_ZELKRaidAPI->getAvailSpareDisks(m_id, &disks), 8);
        for (int i = 0; i < count; ++i) {
            const int port = disks.ports[i];
            if (port >= RuriRer::kDiskSlots)
                continue;
            // A disk with host number -1 is skipped only when the low bit of enclosureKind is set.
            // In other enclosures it is listed, and formatCell() turns the -1 away before using it
            // as a disk number.
            if (m_info.sataPorts[port].hostDiskNumber == -1 && (m_info.enclosureKind & 1))
                continue;
            model.rows << diskRow(port);
        }
    }
    // Read after the slot loop, because raidRow() sets the flag.
    model.showScrubbingButton = m_scrubbing;
    return model;
}

// ---------------------------------------------------------------------------
// Order of the rows
// ---------------------------------------------------------------------------

bool RaidRowBuilder::storageInfoIndexComparisonAsc(const StorageRow &left, const StorageRow &right)
{
    const StorageInfo a = left.value(0);
    const StorageInfo b = right.value(0);
    // Groups come before individual disks whatever their numbers: group 2 precedes disk 1. The
    // sort index decides only within one type.
    if (a.type != b.type)
        return b.type != STORAGE_TYPE_RAID;
    return a.sortIndex < b.sortIndex;
}

// The descending form swaps the arguments instead of negating the result. Negation would make two
// equal texts each sort before the other, which std::sort does not allow.
#define HALVDESK_COLUMN_COMPARATORS(n)                                                                       \
    bool RaidRowBuilder::storageInfoCol##n##ComparisonAsc(const StorageRow &left, const StorageRow &right)   \
    {                                                                                                        \
        return compareColumn(left, right, n);                                                                \
    }                                                                                                        \
    bool RaidRowBuilder::storageInfoCol##n##ComparisonDesc(const StorageRow &left, const StorageRow &right)  \
    {                                                                                                        \
        return compareColumn(right, left, n);                                                                \
    }
HALVDESK_COLUMN_COMPARATORS(0)
HALVDESK_COLUMN_COMPARATORS(1)
HALVDESK_COLUMN_COMPARATORS(2)
HALVDESK_COLUMN_COMPARATORS(3)
HALVDESK_COLUMN_COMPARATORS(4)
#undef HALVDESK_COLUMN_COMPARATORS

void RaidRowBuilder::sortRows(QList<StorageRow> &rows, int section, Qt::SortOrder order,
                              int &rememberedColumn, int &rememberedOrder)
{
    if (rows.isEmpty())
        return;
    // Index order leaves the remembered column and order as they are, so a later fallback still
    // finds them.
    if (section == RaidColumn::Count) {
        std::sort(rows.begin(), rows.end(), storageInfoIndexComparisonAsc);
        return;
    }
    int column = rememberedColumn;
    int sortOrder = rememberedOrder;
    const QString first = rows.first().value(section).text;
    // If every Format text is "--" and the remembered sort is Name ascending, the rows are sorted
    // by Name ascending and the memory stays. A single row never differs, so it changes nothing
    // either. The start at cbegin() + 1 relies on the empty check above.
    const bool differs = std::any_of(rows.cbegin() + 1, rows.cend(),
                                     [&](const StorageRow &row) { return row.value(section).text != first; });
    if (differs) {
        column = section;
        sortOrder = order;
        rememberedColumn = section;
        rememberedOrder = order;
    }
    // The column indexes two tables of five comparators. A remembered -1, or the Actions column,
    // leaves the rows in their present order.
    if (column < 0 || column > RaidColumn::Status)
        return;
    using Comparator = bool (*)(const StorageRow &, const StorageRow &);
    static const Comparator ascending[]
        = { storageInfoCol0ComparisonAsc, storageInfoCol1ComparisonAsc, storageInfoCol2ComparisonAsc,
            storageInfoCol3ComparisonAsc, storageInfoCol4ComparisonAsc };
    static const Comparator descending[]
        = { storageInfoCol0ComparisonDesc, storageInfoCol1ComparisonDesc, storageInfoCol2ComparisonDesc,
            storageInfoCol3ComparisonDesc, storageInfoCol4ComparisonDesc };
    std::sort(rows.begin(), rows.end(),
              sortOrder == Qt::AscendingOrder ? ascending[column] : descending[column]);
}

int RaidRowBuilder::rowHeight(const StorageRow &row)
{
    const StorageInfo configuration = row.value(RaidColumn::Configuration);
    return !configuration.extra.isEmpty() && configuration.text.contains(QLatin1Char('\n')) ? 75 : 60;
}
