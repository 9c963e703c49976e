#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace halvdesk::test {

/**
 * Builds enclosure snapshots as the two manager families fill them, for page
 * tests, the gallery and fake enclosures. Start from a model, add disks, groups
 * and spares, then build(). Capacities are in 32 MiB units.
 *
 *     auto info = SnapshotBuilder::kv73().disks({0, 1}, kHdd4TB).group(0, RURIRER_RAIDTYPE_RAID1, {0,
 * 1}).build();
 */
class SnapshotBuilder
{
public:
    enum class Model { KV71, KV73, KV516CT, KV518CT };
    enum class Media { Ssd = RURIRER_VENDOR_PRODUCT_SSD, Hdd = RURIRER_VENDOR_PRODUCT_HDD };

    static constexpr std::uint32_t kUnitsPerTB = 29802; // 10^12 bytes in 32 MiB units
    static constexpr std::uint32_t kHdd4TB = 4 * kUnitsPerTB;
    static constexpr std::uint32_t kHdd8TB = 8 * kUnitsPerTB;
    static constexpr std::uint32_t kSsd1TB = kUnitsPerTB;

    explicit SnapshotBuilder(Model model, const QString &deviceId = QString());
    static SnapshotBuilder kv71(const QString &deviceId = QString())
    {
        return SnapshotBuilder(Model::KV71, deviceId);
    }
    static SnapshotBuilder kv73(const QString &deviceId = QString())
    {
        return SnapshotBuilder(Model::KV73, deviceId);
    }
    static SnapshotBuilder kv516ct(const QString &deviceId = QString())
    {
        return SnapshotBuilder(Model::KV516CT, deviceId);
    }
    static SnapshotBuilder kv518ct(const QString &deviceId = QString())
    {
        return SnapshotBuilder(Model::KV518CT, deviceId);
    }

    /// A present free disk in @p port (state 1) with a model and serial made from the port.
    SnapshotBuilder &disk(int port, std::uint32_t capacity = kHdd4TB, Media media = Media::Hdd);
    SnapshotBuilder &disks(const QList<int> &ports, std::uint32_t capacity = kHdd4TB,
                           Media media = Media::Hdd);
    SnapshotBuilder &diskModel(int port, const QString &model);
    SnapshotBuilder &diskSerial(int port, const QString &serial);
    /// The disk's error bits (bits 2 and 3: access-history errors).
    SnapshotBuilder &diskErrors(int port, std::uint16_t bits);
    SnapshotBuilder &diskTemperature(int port, std::uint32_t celsius);
    /// Host format state (0 none the host can use, 1 volumes, 2 unreadable) and host disk number.
    SnapshotBuilder &diskFormat(int port, int state, int hostDisk = -1, std::uint64_t usedBytes = 0);
    /// Marks the disk as rebuilding (activity bit 1).
    SnapshotBuilder &diskRebuilding(int port);
    /// Starts a bad-block scan on the disk at @p percent.
    SnapshotBuilder &diskScanning(int port, int percent);
    /// A drive adapter put into a bay: the disk's model names one.
    SnapshotBuilder &adapterInBay(int port);

    /**
     * A valid group in RAID slot @p slot of @p ports (each must hold a disk; they
     * become members, state 2). The usable capacity follows the level.
     */
    SnapshotBuilder &group(int slot, RURIRER_RAIDTYPE type, const QList<int> &ports,
                           RURIRER_RAIDSTATUS status = RURIRER_RAIDSTATUS_NORMAL,
                           const QString &name = QString());
    /// The group's members sit on the second segments of their disks (a bridge disk can hold two groups).
    SnapshotBuilder &onSecondSegments(int slot);
    SnapshotBuilder &groupStatus(int slot, RURIRER_RAIDSTATUS status, int percent = 0);
    SnapshotBuilder &groupSerial(int slot, const QString &serial);
    SnapshotBuilder &groupName(int slot, const QString &name);
    SnapshotBuilder &groupPriority(int slot, unsigned char priority);
    SnapshotBuilder &groupFormat(int slot, int state, int hostDisk = -1, std::uint64_t usedBytes = 0);
    SnapshotBuilder &groupOverProvisioning(int slot, int percent);
    /// Takes member @p port out of the group (the slot keeps its entry, marked absent), as in a degraded
    /// group.
    SnapshotBuilder &missingMember(int slot, int port);
    /// A dedicated spare of group @p slot (role 3, listed by the group); @p slot < 0: an enclosure spare.
    SnapshotBuilder &spare(int port, int slot = -1);

    SnapshotBuilder &capabilities(std::uint32_t bits);
    SnapshotBuilder &addCapability(int bit);
    SnapshotBuilder &removeCapability(int bit);
    SnapshotBuilder &firmware(const QString &version);

    const _CONTROLLER_INFO &info() const { return m_info; }
    _CONTROLLER_INFO build() const { return m_info; }

    /// Capability bits a model carries as its manager family sets them.
    static std::uint32_t modelCapabilities(Model model);
    static std::uint16_t productId(Model model);
    /// The usable capacity of a group of @p members disks of @p capacity each.
    static std::uint32_t groupCapacity(RURIRER_RAIDTYPE type, int members, std::uint32_t capacity);

private:
    _SATA_PORT &port(int index);
    _RAID_PORT &raid(int index);

    _CONTROLLER_INFO m_info;
};

/**
 * Named snapshots shared by the page tests and the gallery. Each is a small,
 * realistic enclosure state with a fixed device id of its own.
 */
namespace Snapshots {
/// KV-71: two HDDs in a normal RAID 1, formatted.
_CONTROLLER_INFO kv71Normal();
/// KV-73: a degraded RAID 1 (port 1 missing) and a rebuilding RAID 1 (40 %).
_CONTROLLER_INFO kv73DegradedAndRebuilding();
/// KV-73: a normal RAID 5 of three disks and a free disk in port 3.
_CONTROLLER_INFO kv73Raid5AndFreeDisk();
/// KV-73 with four free disks (nothing configured).
_CONTROLLER_INFO kv73Empty();
/// KV-73R (a KV-73 record with the rack model's product id) with five unformatted free disks:
/// more overview blocks than the main page's column shows at the window's standard size.
_CONTROLLER_INFO kv73rFiveDisks();
/// KV-73 under hardware control (the caller sets the facade's RAID mode); one RAID 0.
_CONTROLLER_INFO kv73HardwareControl();
/// KV-516CT: six SSDs, one normal RAID 5 with 10 % over-provisioning and an enclosure spare.
_CONTROLLER_INFO kv516ctNormal();
/// KV-518CT: eight disks, one RAID 6 of seven rebuilding (35 %) with a dedicated spare and 20 % OP.
_CONTROLLER_INFO kv518ctRebuilding();
/// KV-518CT: a failed RAID 5 offered for recovery (status 11), three free disks.
_CONTROLLER_INFO kv518ctFailedRecoverable();
/// KV-518CT: a RAID 6 of eight scrubbing (62 %).
_CONTROLLER_INFO kv518ctScrubbing();
/// KV-518CT: a failed RAID 0 (status 0).
_CONTROLLER_INFO kv518ctFailed();
/// KV-73: an unformatted RAID 1 and an unreadable free disk; a drive adapter in bay 4.
_CONTROLLER_INFO kv73UnformattedUnreadableAdapter();
/// No enclosure data at all (a zeroed record).
_CONTROLLER_INFO empty();
} // namespace Snapshots

} // namespace halvdesk::test
