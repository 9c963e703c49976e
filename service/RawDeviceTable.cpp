#include "RawDeviceTable.h"

#include "BridgeUsbIdentity.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int SectorSize = 512;
// The only flags the application sends: read-write with a shared lock.
constexpr int SupportedOpenFlags = 18;
// Uncached I/O on a file: a unit every common file system accepts.
constexpr int ImageDirectUnit = 4096;
constexpr size_t BufferAlignment = 4096;

struct AlignedFree
{
    void operator()(void *p) const { std::free(p); }
};
using AlignedBuffer = std::unique_ptr<char, AlignedFree>;

AlignedBuffer allocateZeroed(int size)
{
    void *memory = nullptr;
    if (posix_memalign(&memory, BufferAlignment, size_t(size)) != 0)
        return AlignedBuffer();
    std::memset(memory, 0, size_t(size));
    return AlignedBuffer(static_cast<char *>(memory));
}

/// Where a 512-byte sector lies in the I/O unit that holds it, with a zeroed aligned buffer of that unit.
struct UnitSpan
{
    qint64 start = 0; ///< byte offset of the unit
    int within = 0; ///< offset of the sector inside the unit
    int unit = 0;
    AlignedBuffer buffer;

    UnitSpan(qint32 sector, int unitSize)
        : unit(unitSize)
        , buffer(allocateZeroed(unitSize))
    {
        const qint64 offset = qint64(sector) * SectorSize;
        start = offset - offset % unit;
        within = int(offset - start);
    }
    /// Bytes of the sector covered by @p transferred bytes of the unit.
    int sectorBytes(ssize_t transferred) const
    {
        return int(qBound<qint64>(0, qint64(transferred) - within, SectorSize));
    }
};

} // namespace

bool RawDeviceTable::isEnclosureDisk(dev_t device) const
{
    const QString base
        = m_sysfsRoot + QStringLiteral("/sys/dev/block/%1:%2").arg(major(device)).arg(minor(device));
    if (!QFileInfo::exists(base) || QFileInfo::exists(base + QStringLiteral("/partition")))
        return false;
    // Loop, RAM, virtual and the host's own disks are left to their owners: only what this
    // system manages, by the identity its detection uses.
    return !BridgeUsbIdentity::bridgeUsbDeviceAbove(QFileInfo(base).canonicalFilePath(), m_sysfsRoot)
                .isEmpty();
}

RawDeviceTable::RawDeviceTable(const QStringList &imageDirectories, std::shared_ptr<RawDeviceBackend> backend)
    : m_backend(backend ? std::move(backend) : std::make_shared<RawDeviceBackend>())
{
    for (const QString &dir : imageDirectories) {
        const QString canonical = QFileInfo(dir).canonicalFilePath();
        if (!canonical.isEmpty() && QFileInfo(canonical).isDir())
            m_imageDirectories << canonical;
        else
            qDebug() << "RawDeviceTable: ignoring image directory" << dir;
    }
    m_clock.start();
}

RawDeviceTable::~RawDeviceTable()
{
    closeAll();
}

RawDeviceTable::OpenResult RawDeviceTable::open(const QString &path, int flags)
{
    OpenResult result;
    if (flags != SupportedOpenFlags || path.isEmpty() || !path.startsWith(QLatin1Char('/'))
        || path.contains(QChar(0))) {
        result.error = EINVAL;
        return result;
    }
    char resolvedBuffer[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolvedBuffer)) {
        result.error = errno;
        return result;
    }
    const QByteArray resolved(resolvedBuffer);
    const QString resolvedText = QFile::decodeName(resolved);
    // Image folders first: a test may keep its images on a tmpfs under /dev.
    const bool image = isInsideImageDirectory(resolvedText);
    if (!image && (!m_backend->servesBlockDevices() || !resolvedText.startsWith(QLatin1String("/dev/")))) {
        result.error = EACCES;
        return result;
    }
    const int kept = takeKept(resolved);
    if (kept >= 0) {
        m_backend->opened(kept, resolvedText);
        result.fd = kept;
        return result;
    }
    int unit = SectorSize;
    const int fd = openChecked(resolved, image, &unit, &result.error);
    if (fd < 0)
        return result;
    m_entries.append({ fd, unit, resolvedText, image });
    m_backend->opened(fd, resolvedText);
    result.fd = fd;
    return result;
}

bool RawDeviceTable::isServedDisk(const QString &devicePath) const
{
    char resolved[PATH_MAX];
    struct stat info
    {
    };
    if (!m_backend->servesBlockDevices() || !devicePath.startsWith(QLatin1String("/dev/"))
        || !::realpath(QFile::encodeName(devicePath).constData(), resolved)
        || !QFile::decodeName(resolved).startsWith(QLatin1String("/dev/")) || ::lstat(resolved, &info) != 0
        || !S_ISBLK(info.st_mode))
        return false;
    return isEnclosureDisk(info.st_rdev);
}

int RawDeviceTable::takeKept(const QByteArray &resolved)
{
    const QString path = QFile::decodeName(resolved);
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).path != path)
            continue;
        Entry entry = m_kept.takeAt(i);
        // The path must still name the object the descriptor holds, of the type it was opened as:
        // a replugged disk or a replaced image gets a fresh open with every check.
        struct stat named
        {
        };
        struct stat held
        {
        };
        const bool same = lstat(resolved.constData(), &named) == 0 && fstat(entry.fd, &held) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino
            && (entry.image ? S_ISREG(named.st_mode)
                            : (S_ISBLK(named.st_mode) && named.st_rdev == held.st_rdev));
        if (!same) {
            ::close(entry.fd);
            return -1;
        }
        entry.keptSinceMs = 0;
        m_entries.append(entry);
        return entry.fd;
    }
    return -1;
}

qint64 RawDeviceTable::closeKept(qint64 idleMs)
{
    const qint64 now = m_clock.elapsed();
    qint64 next = -1;
    for (int i = m_kept.size() - 1; i >= 0; --i) {
        const qint64 waited = now - m_kept.at(i).keptSinceMs;
        if (waited >= idleMs) {
            ::close(m_kept.takeAt(i).fd);
            continue;
        }
        next = next < 0 ? idleMs - waited : qMin(next, idleMs - waited);
    }
    return next;
}

int RawDeviceTable::openChecked(const QByteArray &resolved, bool image, int *unit, int *error) const
{
    // Look before opening: opening some character devices has side effects.
    struct stat before
    {
    };
    if (lstat(resolved.constData(), &before) != 0) {
        *error = errno;
        return -1;
    }
    if (image ? !S_ISREG(before.st_mode) : !S_ISBLK(before.st_mode)) {
        *error = image ? EINVAL : ENOTBLK;
        return -1;
    }
    if (!image && !isEnclosureDisk(before.st_rdev)) {
        *error = EACCES;
        return -1;
    }

    const int baseFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
    bool direct = true;
    int fd = ::open(resolved.constData(), baseFlags | O_DIRECT);
    if (fd < 0 && image && errno == EINVAL) {
        // tmpfs and some other file systems have no uncached I/O; images only.
        direct = false;
        fd = ::open(resolved.constData(), baseFlags);
    }
    if (fd < 0) {
        *error = errno;
        return -1;
    }

    auto fail = [fd, error](int code) {
        ::close(fd);
        *error = code;
        return -1;
    };
    struct stat after
    {
    };
    if (fstat(fd, &after) != 0)
        return fail(errno);
    // The object opened must be the one checked above.
    const bool sameObject = after.st_dev == before.st_dev && after.st_ino == before.st_ino
        && (image ? S_ISREG(after.st_mode) : (S_ISBLK(after.st_mode) && after.st_rdev == before.st_rdev));
    if (!sameObject)
        return fail(EAGAIN);
    if (flock(fd, LOCK_SH | LOCK_NB) != 0)
        return fail(errno);

    if (!direct) {
        *unit = SectorSize;
    } else if (image) {
        *unit = ImageDirectUnit;
    } else {
        int logicalBlockSize = 0;
        if (ioctl(fd, BLKSSZGET, &logicalBlockSize) != 0 || logicalBlockSize < SectorSize
            || logicalBlockSize % SectorSize != 0 || logicalBlockSize > 65536)
            return fail(EIO);
        *unit = logicalBlockSize;
    }
    return fd;
}

bool RawDeviceTable::isInsideImageDirectory(const QString &resolved) const
{
    for (const QString &dir : m_imageDirectories) {
        if (resolved.startsWith(dir + QLatin1Char('/')))
            return true;
    }
    return false;
}

int RawDeviceTable::indexOf(int fd) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).fd == fd)
            return i;
    }
    return -1;
}

int RawDeviceTable::read(int fd, qint32 sector, QByteArray &sectorData)
{
    sectorData = QByteArray(SectorSize, '\0');
    const int index = indexOf(fd);
    if (index < 0 || sector < 0) {
        errno = index < 0 ? EBADF : EINVAL;
        return -1;
    }
    return m_backend->read(fd, m_entries.at(index).unit, sector, sectorData);
}

int RawDeviceTable::write(int fd, qint32 sector, const QByteArray &sectorData)
{
    const int index = indexOf(fd);
    if (index < 0 || sector < 0 || sectorData.size() != SectorSize) {
        errno = index < 0 ? EBADF : EINVAL;
        return -1;
    }
    return m_backend->write(fd, m_entries.at(index).unit, sector, sectorData);
}

int RawDeviceBackend::read(int fd, int unit, qint32 sector, QByteArray &sectorData)
{
    sectorData = QByteArray(SectorSize, '\0');
    UnitSpan span(sector, unit);
    if (!span.buffer) {
        errno = ENOMEM;
        return -1;
    }
    const ssize_t got = ::pread(fd, span.buffer.get(), size_t(span.unit), span.start);
    if (got < 0)
        return -1;
    const int count = span.sectorBytes(got);
    std::memcpy(sectorData.data(), span.buffer.get() + span.within, size_t(count));
    return count;
}

int RawDeviceBackend::write(int fd, int unit, qint32 sector, const QByteArray &sectorData)
{
    UnitSpan span(sector, unit);
    if (!span.buffer) {
        errno = ENOMEM;
        return -1;
    }
    ssize_t length = span.unit;
    if (span.unit != SectorSize) {
        // Larger logical blocks: read, patch the sector, write the block back.
        length = ::pread(fd, span.buffer.get(), size_t(span.unit), span.start);
        if (length < 0)
            return -1;
        if (length < span.within + SectorSize) {
            errno = ENOSPC;
            return -1;
        }
    }
    std::memcpy(span.buffer.get() + span.within, sectorData.constData(), SectorSize);
    const ssize_t written = ::pwrite(fd, span.buffer.get(), size_t(length), span.start);
    if (written < 0)
        return -1;
    return span.sectorBytes(written);
}

bool RawDeviceTable::reprobe(int fd)
{
    const int index = indexOf(fd);
    if (index < 0) {
        errno = EBADF;
        return false;
    }
    return m_backend->reprobe(fd, m_entries.at(index).path);
}

bool RawDeviceBackend::reprobe(int fd, const QString &path)
{
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISBLK(info.st_mode))
        return false;
    // The SCSI layer first, so that a changed capacity is seen, then the partitions.
    const QString rescan = QStringLiteral("/sys/dev/block/%1:%2/device/rescan")
                               .arg(major(info.st_rdev))
                               .arg(minor(info.st_rdev));
    QFile file(rescan);
    if (file.open(QIODevice::WriteOnly))
        file.write("1");
    else
        qDebug().noquote() << "RawDeviceTable: no SCSI rescan for" << path;
    return ioctl(fd, BLKRRPART) == 0;
}

bool RawDeviceTable::close(int fd)
{
    const int index = indexOf(fd);
    if (index < 0) {
        errno = EBADF;
        return false;
    }
    // On Linux the descriptor is released even when close() reports an error,
    // so it leaves the table either way: a later close-all must not hit a reused number.
    Entry entry = m_entries.takeAt(index);
    m_backend->closing(fd);
    if (!m_keepClosed)
        return ::close(fd) == 0;
    // One kept descriptor per path: an older one goes now.
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).path == entry.path) {
            ::close(m_kept.takeAt(i).fd);
            break;
        }
    }
    entry.keptSinceMs = m_clock.elapsed();
    m_kept.append(entry);
    return true;
}

bool RawDeviceTable::closeAll()
{
    closeKept(0);
    bool allClosed = true;
    while (!m_entries.isEmpty()) {
        const int fd = m_entries.takeFirst().fd;
        m_backend->closing(fd);
        if (::close(fd) != 0)
            allClosed = false;
    }
    return allClosed;
}

QList<int> RawDeviceTable::descriptors() const
{
    QList<int> fds;
    for (const Entry &entry : m_entries)
        fds << entry.fd;
    return fds;
}
