#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <sys/types.h>

/**
 * Sector I/O of the raw-device table's entries. This base is the product's:
 * plain descriptor I/O. An emulator derives from it to answer as a device would;
 * the table keeps every check on what may be opened either way.
 */
class RawDeviceBackend
{
public:
    virtual ~RawDeviceBackend() = default;
    /// False: only files inside the image folders may be opened, never a block device.
    virtual bool servesBlockDevices() const { return true; }
    /// A descriptor the table opened on @p path (resolved), and one it is about to close.
    virtual void opened(int fd, const QString &path)
    {
        Q_UNUSED(fd)
        Q_UNUSED(path)
    }
    virtual void closing(int fd) { Q_UNUSED(fd) }
    /// Reads sector @p sector with I/O units of @p unit bytes; the byte count of the sector read, or -1.
    virtual int read(int fd, int unit, qint32 sector, QByteArray &sectorData);
    virtual int write(int fd, int unit, qint32 sector, const QByteArray &sectorData);
    /// Asks the kernel to look at the whole disk @p fd again: SCSI rescan, then the partition table.
    virtual bool reprobe(int fd, const QString &path);
};

/**
 * The raw devices this service opened, in the order of opening, and the only
 * descriptors it will read, write or close for a peer.
 *
 * Only whole-disk block devices under /dev are opened, and only those of the
 * bridge enclosures this system manages (the disk lies under a USB device with a
 * bridge's identity, BridgeUsbIdentity), for reading and writing
 * with uncached I/O (so a sector read right after a write comes from the
 * device) and a shared advisory lock. Sectors are 512 bytes; I/O goes through
 * aligned buffers in units of the device's logical block size. Regular files
 * inside the image directories given at start-up (tests only) are allowed too;
 * they fall back to cached I/O where the file system refuses uncached I/O.
 */
class RawDeviceTable
{
public:
    /// @p backend: the entries' I/O (null: descriptor I/O).
    explicit RawDeviceTable(const QStringList &imageDirectories = {},
                            std::shared_ptr<RawDeviceBackend> backend = nullptr);
    ~RawDeviceTable();

    RawDeviceTable(const RawDeviceTable &) = delete;
    RawDeviceTable &operator=(const RawDeviceTable &) = delete;

    struct OpenResult
    {
        int fd = -1; ///< the descriptor, or -1
        int error = 0; ///< errno of the failure
    };
    /// Opens @p path with the open flags of the request (only 18 is accepted).
    OpenResult open(const QString &path, int flags);
    /// Whether open() would take the block device @p devicePath: a whole disk of an enclosure.
    bool isServedDisk(const QString &devicePath) const;
    /// Reads the 512-byte sector @p sector into @p sectorData (always 512 bytes, zero past a short read).
    int read(int fd, qint32 sector, QByteArray &sectorData);
    /// Writes the 512 bytes of @p sectorData at sector @p sector.
    int write(int fd, qint32 sector, const QByteArray &sectorData);
    /// Re-probes the disk of a descriptor of this table (block devices; images through the backend).
    bool reprobe(int fd);
    /// Closes a descriptor of this table; false for any other number or a failed close.
    bool close(int fd);
    /// Closes every descriptor, kept ones too; false when any close failed.
    bool closeAll();

    /**
     * Keeps descriptors the peer closes open for a moment (see closeKept()), so that the next
     * open of the same path takes the kept one after checking that the path still names the
     * object it holds. A controller snapshot opens and closes its disk several times in a row;
     * each fresh open costs a path walk, two opens, a stat and a lock.
     */
    void setKeepClosed(bool keep) { m_keepClosed = keep; }
    /// Really closes the kept descriptors that have waited @p idleMs or longer; the time until
    /// the next of the others is due, or -1 when none is left.
    qint64 closeKept(qint64 idleMs);
    int keptCount() const { return m_kept.size(); }

    /// Where sysfs is read for the whole-disk and enclosure checks ("" for the real tree; tests only).
    void setSysfsRoot(const QString &root) { m_sysfsRoot = root; }

    QList<int> descriptors() const;
    bool contains(int fd) const { return indexOf(fd) >= 0; }
    QStringList imageDirectories() const { return m_imageDirectories; }

private:
    struct Entry
    {
        int fd;
        int unit; ///< bytes per I/O: the logical block size (uncached) or 512
        QString path; ///< resolved
        bool image = false;
        qint64 keptSinceMs = 0; ///< kept descriptors: when the peer closed it
    };
    int indexOf(int fd) const;
    int openChecked(const QByteArray &resolved, bool image, int *unit, int *error) const;
    bool isInsideImageDirectory(const QString &resolved) const;
    /// A whole disk (not a partition) of a bridge enclosure.
    bool isEnclosureDisk(dev_t device) const;
    /// A kept descriptor of @p resolved that still holds the object the path names, moved back
    /// into the table; -1 when there is none (a stale one is closed).
    int takeKept(const QByteArray &resolved);

    QStringList m_imageDirectories;
    QString m_sysfsRoot;
    QList<Entry> m_entries;
    QList<Entry> m_kept; ///< closed by the peer, not yet by the system; never used for I/O
    bool m_keepClosed = false;
    QElapsedTimer m_clock;
    std::shared_ptr<RawDeviceBackend> m_backend;
};
