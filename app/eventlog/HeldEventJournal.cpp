#include "HeldEventJournal.h"

#include "Clock.h"
#include "Logger.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>

#include <unistd.h>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZHHELD1\n");
constexpr int kIdBytes = 16;
constexpr int kHeaderBytes = 8 + kIdBytes;
/// Length and checksum before each record.
constexpr int kFrameBytes = 8;
/// Far above any event's size: a length beyond it is damage, not a record.
constexpr quint32 kMaxRecordBytes = 64 * 1024;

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

} // namespace

QString HeldEventJournal::pathFor(const QString &logPath)
{
    const QFileInfo info(logPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".held"));
}

void HeldEventJournal::setPath(const QString &path)
{
    m_path = path;
    m_id = read().id;
}

HeldEventJournal::Contents HeldEventJournal::read() const
{
    Contents contents;
    QFile file(m_path);
    // Something else under its name (a folder) holds no events: the journal just cannot be written.
    if (m_path.isEmpty() || !QFileInfo(m_path).isFile())
        return contents;
    if (!file.open(QIODevice::ReadOnly)) {
        contents.lost = 1; // there, but nothing of it can be told
        contents.lostSince = QFileInfo(file).lastModified();
        return contents;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kHeaderBytes || !bytes.startsWith(kMagic)) {
        // An empty file is one whose header never reached the disk: nothing was kept in it.
        if (!bytes.isEmpty()) {
            contents.lost = 1;
            contents.lostSince = QFileInfo(file).lastModified();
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
    int at = kHeaderBytes;
    while (at < bytes.size()) {
        if (bytes.size() - at < kFrameBytes) {
            lose(1); // cut short in its frame
            break;
        }
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at);
        const quint32 sum = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (length == 0 || length > kMaxRecordBytes || quint64(bytes.size() - at - kFrameBytes) < length) {
            lose(1); // cut short, or its length damaged: nothing after it can be found
            break;
        }
        const QByteArray payload = bytes.mid(at + kFrameBytes, int(length));
        at += kFrameBytes + int(length);
        Entry entry;
        if (checksum(payload) != sum || !decode(payload, entry)) {
            lose(1);
            if (expected != 0)
                ++expected;
            continue;
        }
        if (expected != 0 && entry.number > expected)
            lose(int(qMin<quint64>(entry.number - expected, quint64(INT_MAX / 2))));
        if (expected != 0 && entry.number < expected)
            continue; // a number seen before: kept once
        expected = entry.number + 1;
        contents.entries.append(entry);
    }
    if (lostBeforeAnyTime)
        contents.lostSince = contents.entries.isEmpty() ? QFileInfo(file).lastModified()
                                                        : contents.entries.first().record.DateTime;
    return contents;
}

bool HeldEventJournal::writeHeader(const QByteArray &id)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kMagic + id) != kHeaderBytes || !file.commit())
        return false;
    m_id = id;
    return true;
}

bool HeldEventJournal::append(quint64 number, const _EVENTLOG_DATA &record)
{
    if (m_path.isEmpty())
        return false;
    if (m_id.isEmpty() && !writeHeader(QUuid::createUuid().toRfc4122()))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = encode(number, record);
    const qint64 start = file.size();
    // Flushed and synced: the event outlives a crash or a power cut from here on.
    if (file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0)
        return true;
    // Nothing half-written stays behind to hide the records that follow it.
    file.resize(start);
    return false;
}

bool HeldEventJournal::rewrite(const QList<Entry> &entries)
{
    if (m_path.isEmpty() || m_id.isEmpty())
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = kMagic + m_id;
    for (const Entry &entry : entries)
        bytes += encode(entry.number, entry.record);
    return file.write(bytes) == bytes.size() && file.commit();
}

bool HeldEventJournal::reset()
{
    if (m_path.isEmpty())
        return false;
    if (m_id.isEmpty() && !QFileInfo::exists(m_path))
        return true;
    m_id.clear();
    // Removed rather than rewritten: nothing is held, and the next hold starts a journal of its own.
    return QFile::remove(m_path) || !QFileInfo::exists(m_path);
}

QString HeldEventJournal::setAside()
{
    const QString stamp
        = Qcommon::Clock::instance()->currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, aside)) {
        QCOMMON_LOG(Error, "[RURIRer] HeldEventJournal could not move the damaged journal aside(%s)",
                    qUtf8Printable(m_path));
        return QString();
    }
    m_id.clear();
    return aside;
}
