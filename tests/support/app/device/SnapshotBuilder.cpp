/*
 * Builds enclosure records for tests without any hardware. The constructor fills the
 * enclosure-wide fields for a model, and the chained setters then write disks and groups into the
 * same record. Order matters: disk() and group() clear their slot first, so status, format,
 * errors, spares and missing members must be set after them. The functions in Snapshots use these
 * chains to make ready states, from healthy groups to failed ones.
 */
#include "SnapshotBuilder.h"

#include "FakeDeviceManager.h"

#include <algorithm>
#include <cstring>

namespace halvdesk::test {

namespace {
constexpr std::uint32_t bits(std::initializer_list<int> list)
{
    // Each list entry is a bit position from 0 to 31, not a value: { 0, 1, 2 } gives 1 + 2 + 4 =
    // 7.
    std::uint32_t value = 0;
    for (int bit : list)
        value |= 1u << bit;
    return value;
}

QString defaultDeviceId(SnapshotBuilder::Model model)
{
    switch (model) {
    case SnapshotBuilder::Model::KV71:
        return QStringLiteral("KV71-0000-5A01");
    case SnapshotBuilder::Model::KV73:
        return QStringLiteral("KV73-0000-5A03");
    case SnapshotBuilder::Model::KV516CT:
        return QStringLiteral("24:5E:BE:00:16:01");
    case SnapshotBuilder::Model::KV518CT:
        return QStringLiteral("24:5E:BE:00:18:01");
    }
    return {};
}

bool isController(SnapshotBuilder::Model model)
{
    // Splits the models into two families, which decides capabilities, bus, masks and network
    // fields in the constructor. A new controller model has to be added here as well as to the
    // switches, or it is built as a bridge.
    return model == SnapshotBuilder::Model::KV516CT || model == SnapshotBuilder::Model::KV518CT;
}
} // namespace

std::uint16_t SnapshotBuilder::productId(Model model)
{
    switch (model) {
    case Model::KV71:
        return 0x12;
    case Model::KV73:
        return 0x13;
    case Model::KV516CT:
        return 0x201;
    case Model::KV518CT:
        return 0x202;
    }
    return 0;
}

std::uint32_t SnapshotBuilder::modelCapabilities(Model model)
{
    // Controllers lack bit 0 and bridges have it, which is what makes RaidPageFixture put bridges
    // into RAID_MODE_SOFTWARE. The bridge list of bits 0 to 6 gives 0x7F.
    if (isController(model))
        return bits({ 1, 2, 3, 4, 5, 6, 8, 11, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 26 });
    return bits({ 0, 1, 2, 3, 4, 5, 6 });
}

std::uint32_t SnapshotBuilder::groupCapacity(RURIRER_RAIDTYPE type, int members, std::uint32_t capacity)
{
    // capacity is that of the smallest member. Four members of 1000 units give 4000 for RAID 0 and
    // JBOD, 3000 for RAID 5, 2000 for RAID 6 and RAID 10, and 1000 for RAID 1. The lower bound of
    // 1 keeps small groups from reaching zero or a negative factor: RAID 6 over two disks counts
    // as one disk. The product is 32 bits wide and has to fit.
    switch (type) {
    case RURIRER_RAIDTYPE_RAID0:
    case RURIRER_RAIDTYPE_JBOD:
        return capacity * std::uint32_t(members);
    case RURIRER_RAIDTYPE_RAID1:
    case RURIRER_RAIDTYPE_SINGLE:
        return capacity;
    case RURIRER_RAIDTYPE_RAID5:
        return capacity * std::uint32_t(std::max(members - 1, 1));
    case RURIRER_RAIDTYPE_RAID6:
        return capacity * std::uint32_t(std::max(members - 2, 1));
    case RURIRER_RAIDTYPE_RAID10:
        return capacity * std::uint32_t(std::max(members / 2, 1));
    default:
        return capacity;
    }
}

SnapshotBuilder::SnapshotBuilder(Model model, const QString &deviceId)
{
    const bool controller = isController(model);
    // Assigns the whole record, so it must come before the field settings below, which it would
    // otherwise overwrite.
    m_info = makeSnapshot(deviceId.isEmpty() ? defaultDeviceId(model) : deviceId,
                          controller ? RURIRER_CONTROLLERTYPE_CONTROLLER : RURIRER_CONTROLLERTYPE_BRIDGE,
                          productId(model));
    m_info.capabilities = modelCapabilities(model);
    m_info.diskListStyle = 1;
    m_info.enclosureKind = 1; // free disks without a host disk are hidden
    // Dashboard: page flags (tabs and pages), disk-page flags and the disk pop-up's row mask as the
    // manager families fill them.
    m_info.healthMask = controller ? 0x77 : 0x7;
    m_info.diskPageFlags = controller ? 3 : 1;
    m_info.displayFlags = controller ? 0xFF : 0x3F;
    m_info.busType = controller ? RURIRER_BUS_THUNDERBOLT : RURIRER_BUS_USB;
    m_info.smartPollingTime = 5;
    // The last branch covers every model not named before it, so KV518CT gets its 8 bays there.
    m_info.bayCount = (model == Model::KV71) ? 2
        : (model == Model::KV73)             ? 4
        : (model == Model::KV516CT)          ? 6
                                             : 8;
    RuriRer::setText(m_info.firmwareVersion, sizeof m_info.firmwareVersion,
                     controller ? QStringLiteral("2.1.0") : QStringLiteral("1.2.0"));
    if (controller) {
        RuriRer::setText(m_info.ipAddress, sizeof m_info.ipAddress, QStringLiteral("10.0.0.2"));
        m_info.port = 443;
        m_info.initialised = 1;
    }
}

_SATA_PORT &SnapshotBuilder::port(int index)
{
    // The range is checked only in builds where Q_ASSERT is active. The reference points into the
    // builder's own record, so writes through it take effect at once.
    Q_ASSERT(index >= 0 && index < RuriRer::kDiskSlots);
    return m_info.sataPorts[index];
}

_RAID_PORT &SnapshotBuilder::raid(int index)
{
    Q_ASSERT(index >= 0 && index < RuriRer::kRaidSlots);
    return m_info.raidPorts[index];
}

SnapshotBuilder &SnapshotBuilder::disk(int index, std::uint32_t capacity, Media media)
{
    _SATA_PORT &d = port(index);
    // Starts from zero, so a second call for the same bay also drops its errors, activity, spare
    // role and group link.
    std::memset(&d, 0, sizeof d);
    const bool ssd = media == Media::Ssd;
    RuriRer::setText(d.model, sizeof d.model,
                     ssd ? QStringLiteral("Samsung SSD 870 EVO 1TB") : QStringLiteral("ST4000VN008-2DR166"));
    // The bay number is padded to four digits, so an SSD in bay 3 gets "S6PU0003". Serials differ
    // between bays but repeat across enclosures; use diskSerial() where a test needs them
    // distinct.
    RuriRer::setText(d.serial, sizeof d.serial,
                     QStringLiteral("%1%2")
                         .arg(ssd ? QLatin1String("S6PU") : QLatin1String("ZGY1"))
                         .arg(index, 4, 10, QLatin1Char('0')));
    RuriRer::setText(d.firmware, sizeof d.firmware,
                     ssd ? QStringLiteral("SVT02B6Q") : QStringLiteral("SC60"));
    d.capacity = capacity;
    d.state = 1;
    d.linkSpeed = 3;
    // -1 means no host disk, since 0 would be a real disk number. In the same way raidIndex is
    // 0xFF below, because 0 is the first group slot.
    d.hostDiskNumber = -1;
    d.mediaKind = int(media);
    // Varies with the bay so that a mixed-up row shows in a test: bay 2 reads 36 degrees and 1220
    // hours.
    d.temperature = 34 + std::uint32_t(index);
    d.interfaceType = RURIRER_INTERFACE_SATA;
    d.powerOnHours = 1200 + 10 * index;
    // Hard disks get -1 for the three SSD figures; in the unsigned fields that becomes the largest
    // value.
    d.nandWrites = ssd ? 2100 : -1;
    d.remainingLife = ssd ? 97 : std::uint32_t(-1);
    d.hostWrites = ssd ? 1800 : std::uint64_t(-1);
    d.raidIndex = 0xFF;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::disks(const QList<int> &ports, std::uint32_t capacity, Media media)
{
    for (int p : ports)
        disk(p, capacity, media);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskModel(int index, const QString &model)
{
    RuriRer::setText(port(index).model, sizeof port(index).model, model);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskSerial(int index, const QString &serial)
{
    RuriRer::setText(port(index).serial, sizeof port(index).serial, serial);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskErrors(int index, std::uint16_t errorBits)
{
    port(index).errorBits = errorBits;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskTemperature(int index, std::uint32_t celsius)
{
    port(index).temperature = celsius;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskFormat(int index, int state, int hostDisk, std::uint64_t usedBytes)
{
    _SATA_PORT &d = port(index);
    d.hostDiskState = state;
    d.hostDiskNumber = hostDisk;
    d.hostDiskUsed = usedBytes;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskRebuilding(int index)
{
    // Sets its own bit and keeps the others, so a disk can be rebuilding and scanning at once,
    // with activity 3.
    port(index).activity |= 2;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::diskScanning(int index, int percent)
{
    port(index).activity |= 1;
    port(index).scanProgress = percent;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::adapterInBay(int index)
{
    // An empty bay first gets an SSD, because a model name alone would leave its state at 0. A
    // disk already there keeps everything but its model.
    if (port(index).state == 0)
        disk(index, kUnitsPerTB * 2, Media::Ssd);
    return diskModel(index, QStringLiteral("PXA-B7KR RAID"));
}

SnapshotBuilder &SnapshotBuilder::group(int slot, RURIRER_RAIDTYPE type, const QList<int> &ports,
                                        RURIRER_RAIDSTATUS status, const QString &name)
{
    _RAID_PORT &r = raid(slot);
    // Clears the slot, so groupStatus(), groupFormat(), spare() and the other group setters have
    // to follow this call.
    std::memset(&r, 0, sizeof r);
    const QString groupName = name.isEmpty() ? QStringLiteral("RAID Group %1").arg(slot + 1) : name;
    RuriRer::setText(r.name, sizeof r.name, groupName);
    // Joins the first four characters of the device id, an R and the slot number counted from 1:
    // slot 0 of KV71-0000-5A01 gets "KV71R00000001". Enclosures whose ids begin alike share
    // serials, which groupSerial() can change.
    const QString serial = QStringLiteral("%1R%2")
                               .arg(RuriRer::textOf(m_info.deviceId, sizeof m_info.deviceId).left(4))
                               .arg(slot + 1, 8, 10, QLatin1Char('0'));
    RuriRer::setText(r.serial, sizeof r.serial, serial);
    r.valid = 1;
    r.status = status;
    r.raidType = type;
    r.resyncPriority = 3;
    // The group has no host disk until groupFormat() gives a number; RaidPageFixture registers a
    // host volume only for numbers from 0 up.
    r.hostDiskNumber = -1;
    r.hostDiskState = 1;
    std::uint32_t smallest = 0;
    int members = 0;
    for (int p : ports) {
        _SATA_PORT &d = port(p);
        // An empty bay gets a default disk, so disks() is needed beforehand only for another size
        // or kind. This has to come before the link fields below, because disk() clears them.
        if (d.state == 0)
            disk(p);
        d.state = 2;
        d.raidIndex = std::uint8_t(slot);
        d.memberPosition = std::uint8_t(members);
        _RAID_MEMBER &m = r.members[members];
        m.present = 1;
        m.memberKind = 0; // the disk's first segment
        m.port = std::uint8_t(p);
        m.capacity = d.capacity;
        r.disks[members].port = std::uint8_t(p);
        const std::uint32_t capacity = d.capacity; // a copy: the record is packed
        // The first member sets the value directly, as a minimum taken against the initial 0 would
        // stay 0. Members of 8, 4 and 8 units give 4.
        smallest = members == 0 ? capacity : std::min(smallest, capacity);
        // Stops once the member table is full; further ports in the list are ignored and their
        // disks stay as they were.
        if (++members >= RuriRer::kRaidMembers)
            break;
    }
    r.memberCount = std::uint8_t(members);
    r.diskCount = std::uint8_t(members);
    // Uses the members actually entered, not the length of the port list.
    r.capacity = groupCapacity(type, members, smallest);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::onSecondSegments(int slot)
{
    _RAID_PORT &r = raid(slot);
    // Changes only the segment mark that group() set to 0; ports and capacities stay. It must
    // follow group(), as an empty slot has no members to mark.
    for (int m = 0; m < r.memberCount && m < RuriRer::kRaidMembers; ++m)
        r.members[m].memberKind = 1;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupStatus(int slot, RURIRER_RAIDSTATUS status, int percent)
{
    raid(slot).status = status;
    raid(slot).progress = percent;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupSerial(int slot, const QString &serial)
{
    RuriRer::setText(raid(slot).serial, sizeof raid(slot).serial, serial);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupName(int slot, const QString &name)
{
    RuriRer::setText(raid(slot).name, sizeof raid(slot).name, name);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupPriority(int slot, unsigned char priority)
{
    raid(slot).resyncPriority = priority;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupFormat(int slot, int state, int hostDisk, std::uint64_t usedBytes)
{
    _RAID_PORT &r = raid(slot);
    r.hostDiskState = state;
    r.hostDiskNumber = hostDisk;
    r.hostDiskUsed = usedBytes;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::groupOverProvisioning(int slot, int percent)
{
    raid(slot).overProvisioning = percent;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::missingMember(int slot, int p)
{
    _RAID_PORT &r = raid(slot);
    // The member entry stays with present set to 0 and memberCount does not change, so the group
    // still shows the place that is missing. Its capacity stays too.
    for (int i = 0; i < std::min<int>(r.memberCount, RuriRer::kRaidMembers); ++i) {
        if (r.members[i].port == p)
            r.members[i].present = 0;
    }
    for (int i = 0; i < std::min<int>(r.diskCount, RuriRer::kRaidDiskEntries); ++i) {
        if (r.disks[i].port == p) {
            // Unlike the member table, the disk list closes the gap: entries 0, 1, 2 without port
            // 1 become 0, 2 and the count drops to 2. Copying forward to a lower position is valid
            // for overlapping ranges.
            std::copy(r.disks + i + 1, r.disks + r.diskCount, r.disks + i);
            --r.diskCount;
            break;
        }
    }
    std::memset(&port(p), 0, sizeof(_SATA_PORT));
    // The cleared bay would otherwise claim host disk 0.
    port(p).hostDiskNumber = -1;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::spare(int p, int slot)
{
    _SATA_PORT &d = port(p);
    if (d.state == 0)
        disk(p);
    d.role = 3;
    // A negative slot makes a spare that belongs to no group: the disk counts as free, with state
    // 1, and no disk list changes.
    if (slot < 0) {
        d.state = 1;
        return *this;
    }
    _RAID_PORT &r = raid(slot);
    d.state = 2;
    d.raidIndex = std::uint8_t(slot);
    // A group's spare joins the disk list but not the member table, so memberCount and capacity
    // stay. Seven members and one spare give a diskCount of 8. Call it after group(), which clears
    // that list; when the list is full, only the disk itself is marked.
    if (r.diskCount < RuriRer::kRaidDiskEntries) {
        r.disks[r.diskCount].port = std::uint8_t(p);
        r.disks[r.diskCount].spare = 1;
        ++r.diskCount;
    }
    return *this;
}

SnapshotBuilder &SnapshotBuilder::capabilities(std::uint32_t value)
{
    // Replaces the model's whole mask; addCapability() and removeCapability() change a single bit
    // of it.
    m_info.capabilities = value;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::addCapability(int bit)
{
    m_info.capabilities |= 1u << bit;
    return *this;
}

SnapshotBuilder &SnapshotBuilder::removeCapability(int bit)
{
    // Clears one bit and keeps the rest: removing bit 0 from 0x7F leaves 0x7E.
    m_info.capabilities &= ~(1u << bit);
    return *this;
}

SnapshotBuilder &SnapshotBuilder::firmware(const QString &version)
{
    RuriRer::setText(m_info.firmwareVersion, sizeof m_info.firmwareVersion, version);
    return *this;
}

// ---------------------------------------------------------------------------
// Named snapshots
// ---------------------------------------------------------------------------

namespace Snapshots {

_CONTROLLER_INFO kv71Normal()
{
    return SnapshotBuilder::kv71()
        .disks({ 0, 1 })
        .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_NORMAL, QStringLiteral("Photos"))
        .groupFormat(0, 1, 4, 1200000000000ull)
        .build();
}

_CONTROLLER_INFO kv73DegradedAndRebuilding()
{
    // Group 0 loses bay 1 only after it has been built, so the member is listed as absent and the
    // bay is empty. Group 1 gets its status a second time just to add the 40 percent, and bay 3 is
    // the disk being rebuilt.
    return SnapshotBuilder::kv73()
        .disks({ 0, 1, 2, 3 })
        .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_DEGRADED, QStringLiteral("Archive"))
        .missingMember(0, 1)
        .groupFormat(0, 1, 4, 800000000000ull)
        .group(1, RURIRER_RAIDTYPE_RAID1, { 2, 3 }, RURIRER_RAIDSTATUS_REBUILDING, QStringLiteral("Projects"))
        .groupStatus(1, RURIRER_RAIDSTATUS_REBUILDING, 40)
        .diskRebuilding(3)
        .groupFormat(1, 1, 5, 300000000000ull)
        .build();
}

_CONTROLLER_INFO kv73Raid5AndFreeDisk()
{
    return SnapshotBuilder::kv73()
        .disks({ 0, 1, 2, 3 })
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, RURIRER_RAIDSTATUS_NORMAL, QStringLiteral("Media"))
        .groupFormat(0, 1, 4, 5000000000000ull)
        .diskFormat(3, 0, 6)
        .build();
}

_CONTROLLER_INFO kv73Empty()
{
    SnapshotBuilder builder = SnapshotBuilder::kv73();
    builder.disks({ 0, 1, 2, 3 });
    // Four free disks with format state 0, given host disks 4 to 7 so that each has its own
    // number.
    for (int p = 0; p < 4; ++p)
        builder.diskFormat(p, 0, 4 + p);
    return builder.build();
}

_CONTROLLER_INFO kv73rFiveDisks()
{
    SnapshotBuilder builder = SnapshotBuilder::kv73(QStringLiteral("KV73R-0000-5A05"));
    builder.disks({ 0, 1, 2, 3, 4 });
    for (int p = 0; p < 5; ++p)
        builder.diskFormat(p, 0, 4 + p);
    _CONTROLLER_INFO info = builder.build();
    // No model yields this product id, so it is set on the finished record; everything else
    // follows KV73.
    info.productId = 0x14;
    return info;
}

_CONTROLLER_INFO kv73HardwareControl()
{
    // An ordinary two-disk RAID 0 record. Capability bit 0 is set as on other bridges, so
    // RaidPageFixture selects RAID_MODE_SOFTWARE; another mode has to be set on the fake enclosure
    // after registration.
    return SnapshotBuilder::kv73()
        .disks({ 0, 1 })
        .group(0, RURIRER_RAIDTYPE_RAID0, { 0, 1 }, RURIRER_RAIDSTATUS_NORMAL, QStringLiteral("Scratch"))
        .groupFormat(0, 1, 4, 100000000000ull)
        .build();
}

_CONTROLLER_INFO kv516ctNormal()
{
    // Bay 5 stays out of the group and becomes a spare tied to no slot. The 10 percent is only
    // stored and does not lower the group's capacity of four disks.
    return SnapshotBuilder::kv516ct()
        .disks({ 0, 1, 2, 3, 4, 5 }, SnapshotBuilder::kSsd1TB, SnapshotBuilder::Media::Ssd)
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3, 4 }, RURIRER_RAIDSTATUS_NORMAL,
               QStringLiteral("Flash"))
        .groupOverProvisioning(0, 10)
        .groupFormat(0, 1, 4, 900000000000ull)
        .spare(5)
        .build();
}

_CONTROLLER_INFO kv518ctRebuilding()
{
    // RAID 6 over seven disks holds five disks' worth. Bay 6 is the one being rebuilt, and bay 7
    // joins group 0 as its spare, which works only after group().
    return SnapshotBuilder::kv518ct()
        .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd8TB)
        .group(0, RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3, 4, 5, 6 }, RURIRER_RAIDSTATUS_REBUILDING,
               QStringLiteral("Studio"))
        .groupStatus(0, RURIRER_RAIDSTATUS_REBUILDING, 35)
        .groupOverProvisioning(0, 20)
        .diskRebuilding(6)
        .spare(7, 0)
        .groupFormat(0, 1, 4, 20000000000000ull)
        .build();
}

_CONTROLLER_INFO kv518ctFailedRecoverable()
{
    // Two members of a RAID 5 group carry error bits, one more than RAID 5 can lose, yet all five
    // are still present. Bays 5 to 7 hold free disks.
    return SnapshotBuilder::kv518ct()
        .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd8TB)
        .group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2, 3, 4 }, RURIRER_RAIDSTATUS_FAILED_OTHER,
               QStringLiteral("Backup"))
        .diskErrors(1, 0x1)
        .diskErrors(2, 0x1)
        .build();
}

_CONTROLLER_INFO kv518ctScrubbing()
{
    return SnapshotBuilder::kv518ct()
        .disks({ 0, 1, 2, 3, 4, 5, 6, 7 }, SnapshotBuilder::kHdd8TB)
        .group(0, RURIRER_RAIDTYPE_RAID6, { 0, 1, 2, 3, 4, 5, 6, 7 }, RURIRER_RAIDSTATUS_SCRUBBING,
               QStringLiteral("Vault"))
        .groupStatus(0, RURIRER_RAIDSTATUS_SCRUBBING, 62)
        .groupFormat(0, 1, 4, 30000000000000ull)
        .build();
}

_CONTROLLER_INFO kv518ctFailed()
{
    // One faulty disk is enough here, as RAID 0 has no redundancy. The group keeps host disk -1
    // because no format is set.
    return SnapshotBuilder::kv518ct()
        .disks({ 0, 1, 2, 3 }, SnapshotBuilder::kHdd8TB)
        .group(0, RURIRER_RAIDTYPE_RAID0, { 0, 1, 2, 3 }, RURIRER_RAIDSTATUS_FAILED, QStringLiteral("Fast"))
        .diskErrors(2, 0x1)
        .build();
}

_CONTROLLER_INFO kv73UnformattedUnreadableAdapter()
{
    // Combines three format states: the group has 0, disk 2 has 2 and the adapter has 1.
    // adapterInBay() fills the empty bay 3 and must come before its diskFormat(), because filling
    // clears the record.
    return SnapshotBuilder::kv73()
        .disks({ 0, 1, 2 })
        .group(0, RURIRER_RAIDTYPE_RAID1, { 0, 1 }, RURIRER_RAIDSTATUS_NORMAL, QStringLiteral("New Group"))
        .groupFormat(0, 0, 4)
        .diskFormat(2, 2, 5)
        .adapterInBay(3)
        .diskFormat(3, 1, 6)
        .build();
}

_CONTROLLER_INFO empty()
{
    _CONTROLLER_INFO info;
    // All fields are zero, including host disk numbers that the builder sets to -1, so check the
    // state and valid fields before reading those.
    std::memset(&info, 0, sizeof info);
    return info;
}

} // namespace Snapshots

} // namespace halvdesk::test
