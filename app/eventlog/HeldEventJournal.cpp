#include "HeldEventJournal.h"

#include "Clock.h"
#include "Logger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZHHELD1\n");
constexpr int kIdBytes = 16;
constexpr int kHeaderBytes = 8 + kIdBytes;
/// Length and checksum before each record.
constexpr int kFrameBytes = 8;
/// Far above any event's size: a length beyond it is damage, not a record.
constexpr quint32 kMaxRecordBytes = 64 * 1024;
/// How much of the file one read takes.
constexpr qint64 kPieceBytes = 64 * 1024;

quint32 checksum(const QByteArray &payload)
{
    return qFromLittleEndian<quint32>(QCryptographicHash::hash(payload, QCryptographicHash::Md5).constData());
}

QByteArray encode(quint64 number, const _EVENTLOG_DATA &record)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << number << record.DateTime.toUTC() << quint8(record.EventType) << qint32(record.MsgID)
        << quint8(record.SlotID) << quint8(record.RAIDSlotID) << record.RAIDName << record.RAIDType
        << record.DiskName << record.ControllerSN << record.DeviceName << qint32(record.threshold)
        << quint8(record.ControllerID) << qint32(record.FanMode) << qint32(record.ConnectionType)
        << qint32(record.BadBlocks) << qint32(record.RepairedBlocks);
    QByteArray frame(kFrameBytes, '\0');
    qToLittleEndian<quint32>(quint32(payload.size()), frame.data());
    qToLittleEndian<quint32>(checksum(payload), frame.data() + 4);
    return frame + payload;
}

bool decode(const QByteArray &payload, HeldEventJournal::Entry &entry)
{
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_5_12);
    quint8 type = 0, slot = 0, raidSlot = 0, controller = 0;
    qint32 code = 0, threshold = 0, fan = 0, connection = 0, bad = 0, repaired = 0;
    _EVENTLOG_DATA &r = entry.record;
    in >> entry.number >> r.DateTime >> type >> code >> slot >> raidSlot >> r.RAIDName >> r.RAIDType
        >> r.DiskName >> r.ControllerSN >> r.DeviceName >> threshold >> controller >> fan >> connection >> bad
        >> repaired;
    if (in.status() != QDataStream::Ok)
        return false;
    r.DateTime = r.DateTime.toLocalTime();
    r.EventType = type;
    r.MsgID = code;
    r.SlotID = slot;
    r.RAIDSlotID = raidSlot;
    r.threshold = threshold;
    r.ControllerID = controller;
    r.FanMode = fan;
    r.ConnectionType = connection;
    r.BadBlocks = bad;
    r.RepairedBlocks = repaired;
    return true;
}

/// The length of the sound record at @p at in @p bytes, decoded into @p entry; 0 when none starts there.
int soundRecordAt(const QByteArray &bytes, int at, HeldEventJournal::Entry &entry)
{
    if (bytes.size() - at < kFrameBytes)
        return 0;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
    if (length == 0 || length > kMaxRecordBytes || quint64(bytes.size() - at - kFrameBytes) < length)
        return 0;
    const quint32 sum = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    const QByteArray payload = QByteArray::fromRawData(bytes.constData() + at + kFrameBytes, int(length));
    if (checksum(payload) != sum || !decode(payload, entry))
        return 0;
    return kFrameBytes + int(length);
}

/// Writes all of @p bytes at @p offset; false when the disk took less.
bool writeAt(int fd, const QByteArray &bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n
            = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QDateTime modified(int fd)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
}

} // namespace

HeldEventJournal::~HeldEventJournal()
{
    closeFile();
}

QString HeldEventJournal::pathFor(const QString &logPath)
{
    const QFileInfo info(logPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".held"));
}

void HeldEventJournal::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void HeldEventJournal::setPath(const QString &path)
{
    closeFile();
    m_path = path;
    m_id.clear();
    m_refused = false;
    if (!m_path.isEmpty())
        openExisting();
}

void HeldEventJournal::openExisting()
{
    closeFile();
    m_id.clear();
    const bool wasRefused = std::exchange(m_refused, false);
    const QByteArray name = QFile::encodeName(m_path);
    // Never through a link, and never blocking on a pipe someone put there.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | flags);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | flags); // its events are still read
    if (fd < 0) {
        m_refused = errno != ENOENT;
    } else {
        m_refused = !isOwnJournal(fd, &m_id);
        if (m_refused)
            ::close(fd);
        else
            m_fd = fd;
    }
    if (m_refused && !wasRefused)
        QCOMMON_LOG(Error,
                    "[RURIRer] HeldEventJournal the file under the journal's name is not one it made: "
                    "left alone and not used(%s)",
                    qUtf8Printable(m_path));
}

bool HeldEventJournal::isOwnJournal(int fd, QByteArray *id)
{
    struct stat st
    {
    };
    // A second link would make a file of someone else's the journal (a hard link planted under its name).
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1)
        return false;
    // An empty file is one whose header never reached the disk: it holds nothing to lose.
    if (st.st_size == 0)
        return true;
    // The header and the first record after it: a journal whose header was damaged is still told by the
    // record, whose length and checksum no file of anyone else's matches.
    QByteArray start(int(qMin<qint64>(st.st_size, kHeaderBytes + kFrameBytes + kMaxRecordBytes)),
                     Qt::Uninitialized);
    ssize_t n = -1;
    do
        n = ::pread(fd, start.data(), size_t(start.size()), 0);
    while (n < 0 && errno == EINTR);
    if (n < kHeaderBytes)
        return false;
    start.truncate(int(n));
    if (start.startsWith(kMagic)) {
        *id = start.mid(kMagic.size(), kIdBytes);
        return true;
    }
    Entry first;
    return soundRecordAt(start, kHeaderBytes, first) > 0;
}

int HeldEventJournal::createWith(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return -1;
    if (!writeAt(fd, bytes, 0) || ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(path).constData());
        return -1;
    }
    return fd;
}

bool HeldEventJournal::nameIsOurs() const
{
    struct stat ours
    {
    };
    struct stat named
    {
    };
    return m_fd >= 0 && ::fstat(m_fd, &ours) == 0
        && ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 && ours.st_dev == named.st_dev
        && ours.st_ino == named.st_ino;
}

HeldEventJournal::Contents HeldEventJournal::read() const
{
    Contents contents;
    if (m_fd < 0)
        return contents;
    // In pieces, and no further than the journal ever grows: a file blown up by another program costs
    // no more memory than a full journal.
    QByteArray bytes;
    struct stat st
    {
    };
    const qint64 size = ::fstat(m_fd, &st) == 0 ? qMin<qint64>(st.st_size, kMaxBytes) : 0;
    bytes.reserve(int(size));
    QByteArray piece(int(kPieceBytes), Qt::Uninitialized);
    while (bytes.size() < size) {
        const ssize_t n = ::pread(m_fd, piece.data(), size_t(qMin<qint64>(kPieceBytes, size - bytes.size())),
                                  off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            contents.lost = 1; // there, but nothing of it can be told
            contents.lostSince = modified(m_fd);
            return contents;
        }
        if (n == 0)
            break;
        bytes.append(piece.constData(), int(n));
    }
    if (bytes.size() < kHeaderBytes || !bytes.startsWith(kMagic)) {
        // An empty file is one whose header never reached the disk: nothing was kept in it.
        if (!bytes.isEmpty()) {
            contents.lost = 1;
            contents.lostSince = modified(m_fd);
        }
        return contents;
    }
    contents.id = bytes.mid(kMagic.size(), kIdBytes);
    quint64 expected = 0; // the number the next record should have; 0 before the first
    bool lostBeforeAnyTime = false;
    const auto lose = [&](int count) {
        if (count <= 0)
            return;
        if (contents.lost == 0) {
            if (!contents.entries.isEmpty())
                contents.lostSince = contents.entries.last().record.DateTime;
            else
                lostBeforeAnyTime = true;
        }
        contents.lost += count;
    };
    // A damaged stretch costs only the records it took: the reading goes on at the next sound record,
    // and the numbers missing before it tell how many were lost.
    bool damaged = false;
    int at = kHeaderBytes;
    while (at < bytes.size()) {
        Entry entry;
        const int length = soundRecordAt(bytes, at, entry);
        if (length == 0) {
            damaged = true;
            ++at;
            continue;
        }
        at += length;
        // Without a number before it, the stretch held at least one record.
        if (std::exchange(damaged, false) && expected == 0)
            lose(1);
        if (expected != 0 && entry.number > expected)
            lose(int(qMin<quint64>(entry.number - expected, quint64(INT_MAX / 2))));
        if (expected != 0 && entry.number < expected)
            continue; // a number seen before: kept once
        expected = entry.number + 1;
        contents.entries.append(entry);
    }
    if (damaged)
        lose(1); // cut short at its end
    if (lostBeforeAnyTime)
        contents.lostSince
            = contents.entries.isEmpty() ? modified(m_fd) : contents.entries.first().record.DateTime;
    return contents;
}

bool HeldEventJournal::append(quint64 number, const _EVENTLOG_DATA &record)
{
    if (m_path.isEmpty())
        return false;
    // Looked at again at each hold: once what stood under the name is gone, the journal is kept again.
    if (m_fd < 0) {
        openExisting();
        if (m_refused)
            return false;
    }
    if (m_fd < 0) {
        const QByteArray id = QUuid::createUuid().toRfc4122();
        m_fd = createWith(m_path, kMagic + id);
        if (m_fd < 0) {
            // Something came under the name meanwhile: it is judged as one found there.
            if (QFileInfo(m_path).exists() || QFileInfo(m_path).isSymLink())
                openExisting();
            return false;
        }
        m_id = id;
    }
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0)
        return false;
    qint64 start = st.st_size;
    // A file emptied by someone else gets its header back, with its id: the log knows it by that.
    if (m_id.isEmpty() || start < kHeaderBytes) {
        if (m_id.isEmpty())
            m_id = QUuid::createUuid().toRfc4122();
        if (::ftruncate(m_fd, 0) != 0 || !writeAt(m_fd, kMagic + m_id, 0))
            return false;
        start = kHeaderBytes;
    }
    const QByteArray bytes = encode(number, record);
    if (start + bytes.size() > kMaxBytes)
        return false;
    // Synced: the event outlives a crash or a power cut from here on.
    if (writeAt(m_fd, bytes, start) && ::fsync(m_fd) == 0)
        return true;
    // Nothing half-written stays behind to hide the records that follow it.
    const int ignored = ::ftruncate(m_fd, start);
    (void)ignored;
    return false;
}

bool HeldEventJournal::rewrite(const QList<Entry> &entries)
{
    if (m_path.isEmpty() || m_id.isEmpty() || m_fd < 0)
        return false;
    QByteArray bytes = kMagic + m_id;
    for (const Entry &entry : entries)
        bytes += encode(entry.number, entry.record);
    // A new file of its own, renamed over the name: whole or not at all.
    const QString fresh = m_path + QStringLiteral(".new");
    ::unlink(QFile::encodeName(fresh).constData());
    const int fd = createWith(fresh, bytes);
    if (fd < 0)
        return false;
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(m_path).constData()) != 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(fresh).constData());
        return false;
    }
    closeFile();
    m_fd = fd;
    return true;
}

bool HeldEventJournal::reset()
{
    if (m_path.isEmpty())
        return false;
    bool removed = true;
    // Removed rather than rewritten: nothing is held, and the next hold starts a journal of its own. What
    // another program put under the name is not this journal's to remove.
    if (nameIsOurs())
        removed = ::unlink(QFile::encodeName(m_path).constData()) == 0;
    closeFile();
    m_id.clear();
    return removed;
}

QString HeldEventJournal::setAside()
{
    const QString stamp
        = Qcommon::Clock::instance()->currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!nameIsOurs()
        || ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0) {
        QCOMMON_LOG(Error, "[RURIRer] HeldEventJournal could not move the damaged journal aside(%s)",
                    qUtf8Printable(m_path));
        return QString();
    }
    closeFile();
    m_id.clear();
    return aside;
}
