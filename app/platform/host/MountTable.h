#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

namespace HostPlatform {

/// One line of /proc/self/mountinfo.
struct MountEntry
{
    QString devNumber; ///< "major:minor" of the mounted device
    QString mountPoint; ///< escapes decoded
    QString fsType;
    QString source; ///< "/dev/sdb1", or "none"/"tmpfs" for virtual file systems
};

/// The file-system facts of one block device: label, type and where it is mounted.
struct VolumeFacts
{
    QString label;
    QString fsType;
    QString fsUsage; ///< udev's ID_FS_USAGE: "filesystem", "crypto", "raid", "other"
    QString mountPoint; ///< first mount point, empty when not mounted
    QString partitionType; ///< udev's ID_PART_ENTRY_TYPE: a GPT type GUID or an MBR type ("0xef")

    /// True for an EFI system or an Apple boot partition.
    bool isBootPartition() const;

    /// True when the device holds a file system: labelled, mounted or typed as one by udev.
    bool isVolume() const;
    /**
     * The name the volume is shown and unmounted by: its label, else its mount
     * folder, else the device's name; empty when the device holds no volume.
     */
    QString volumeName(const QString &deviceName) const;
};

/**
 * Mounted volumes from /proc/self/mountinfo, labels from /dev/disk/by-label and
 * types from the udev database, all under HostRoot.
 */
class MountTable
{
public:
    /// Path of the mount table under the current root.
    static QString mountInfoPath();
    static QList<MountEntry> read();
    static QList<MountEntry> parse(const QByteArray &mountInfo);
    /// Decodes the octal escapes (\040) of a mountinfo field.
    static QString decodeOctalEscapes(const QString &field);
    /// Decodes the \xHH escapes of udev names and properties.
    static QString decodeHexEscapes(const QString &text);

    /// Facts of the block device @p name with device number @p devNumber, given a mount table.
    static VolumeFacts factsOf(const QString &name, const QString &devNumber,
                               const QList<MountEntry> &mounts);

    /// Bytes in use on the file system mounted at @p mountPoint (total minus available); 0 when unknown.
    static quint64 usedBytes(const QString &mountPoint);
    /// Total and available bytes of the file system holding @p path; false with @p error when unknown.
    static bool capacity(const QString &path, quint64 *total, quint64 *available, QString *error = nullptr);

    /// Answers usedBytes() in place of statvfs, so tests see fixed figures on a busy disk;
    /// an empty probe restores statvfs.
    using UsageProbe = std::function<quint64(const QString &mountPoint)>;
    static void setUsageProbe(UsageProbe probe);
};

} // namespace HostPlatform
