#include "FinderPacket.h"

#include "Logger.h"

#include <QHostAddress>
#include <QtEndian>

#include <cstring>

namespace Qcommon {

namespace {
constexpr int kAdapterRecordBytes = 124;
constexpr int kAdapterAddressOffset = 35;
constexpr unsigned int kTagServerName = 1;
constexpr unsigned int kTagAdapterAddress = 5;
constexpr unsigned int kTagInitialised = 32;
constexpr unsigned int kTagModel = 40;
constexpr unsigned int kTagPort = 53;
constexpr unsigned int kTagListForm = 400;
constexpr unsigned int kTagAdapterCount = 401;
constexpr unsigned int kTagFirstAdapter = 402;
constexpr unsigned int kTagConnectionType = 613;
constexpr unsigned int kTagQuickConnection = 620;
constexpr unsigned int kTagAvailability = 628;
constexpr int kQuickConnectionBit = 0x20;

quint16 word(const QByteArray &packet, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(packet.constData()) + offset);
}

qint32 integerOf(const QByteArray &data)
{
    unsigned char bytes[4] = { 0, 0, 0, 0 };
    std::memcpy(bytes, data.constData(), std::min<size_t>(4, static_cast<size_t>(data.size())));
    return qFromLittleEndian<qint32>(bytes);
}

QString textOf(const QByteArray &data, int maxBytes, bool utf8)
{
    QByteArray bytes = data.left(maxBytes);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}
} // namespace

QByteArray ServerPacketParser::query()
{
    QByteArray packet(kFinderHeaderBytes, '\0');
    packet[6] = 'C';
    packet[7] = 'l';
    qToLittleEndian<quint16>(1, reinterpret_cast<uchar *>(packet.data()) + 10);
    qToLittleEndian<quint16>(kFinderMarker, reinterpret_cast<uchar *>(packet.data()) + 14);
    return packet;
}

quint16 ServerPacketParser::command(const QByteArray &packet)
{
    return packet.size() >= kFinderHeaderBytes ? word(packet, 10) : 0;
}

quint16 ServerPacketParser::parameter(const QByteArray &packet)
{
    return packet.size() >= kFinderHeaderBytes ? word(packet, 12) : 0;
}

bool ServerPacketParser::isValidPacket(const QByteArray &packet)
{
    if (packet.size() < kFinderHeaderBytes)
        return false;
    if ((packet.at(6) == 'C' && packet.at(7) == 'l') || packet.at(1) == 0 || packet.at(2) == 0) {
        QCOMMON_LOG(Debug, "[ServerSearcher] invalid preamble: %s", packet.left(8).constData());
        return false;
    }
    const quint16 cmd = command(packet);
    if (cmd == 1 || cmd == 5)
        return true;
    QCOMMON_LOG(
        Debug, "[ServerSearcher] ------> skipped packet: %s, command: %d",
        data2MACAddress(reinterpret_cast<const unsigned char *>(packet.constData())).toUtf8().constData(),
        cmd);
    return false;
}

bool ServerPacketParser::tagData(const QByteArray &packet, unsigned int tagId, QByteArray *data,
                                 bool extendedOnly)
{
    const int size = packet.size();
    const uchar *bytes = reinterpret_cast<const uchar *>(packet.constData());
    for (int pos = kFinderHeaderBytes; pos + 1 < size; pos += bytes[pos + 1] + 2) {
        const int length = bytes[pos + 1];
        if (!extendedOnly && bytes[pos] != kExtendedTag && bytes[pos] == tagId) {
            if (pos + 2 + length > size)
                return false; // runs past the datagram: absent
            if (data)
                *data = packet.mid(pos + 2, length);
            return true;
        }
        if (bytes[pos] == kExtendedTag && pos + 7 <= size
            && qFromLittleEndian<quint32>(bytes + pos + 2) == tagId) {
            const int count = bytes[pos + 6];
            if (pos + 7 + count > size || count + 5 > length)
                return false;
            if (data)
                *data = packet.mid(pos + 7, count);
            return true;
        }
    }
    return false;
}

int ServerPacketParser::GetTagData(const QByteArray &packet, unsigned int tagId, void *out, int outSize)
{
    QByteArray data;
    if (!out || outSize <= 0 || !tagData(packet, tagId, &data))
        return 0;
    const int count = std::min(outSize, static_cast<int>(data.size()));
    std::memcpy(out, data.constData(), static_cast<size_t>(count));
    return count;
}

QString ServerPacketParser::tagText(const QByteArray &packet, unsigned int tagId, int maxBytes, bool utf8,
                                    bool extendedOnly)
{
    QByteArray data;
    if (!tagData(packet, tagId, &data, extendedOnly))
        return QString();
    return textOf(data, maxBytes, utf8);
}

QString ServerPacketParser::data2MACAddress(const unsigned char *mac)
{
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts.append(QStringLiteral("%1").arg(mac[i], 2, 16, QLatin1Char('0')).toUpper());
    return parts.join(QLatin1Char('-'));
}

int ServerPacketParser::OnRecvAuthenticateData(const QByteArray &packet)
{
    if (packet.size() < kFinderHeaderBytes)
        return -1;
    return parameter(packet) == 0 ? 1 : -4;
}

bool ServerPacketParser::ParseAcquireServerData(const QString &macText, quint32 sourceAddress,
                                                const QByteArray &packet, ServerProfile *profile)
{
    if (!profile)
        return false;
    profile->macText = macText;
    QByteArray data;
    if (tagData(packet, kTagAvailability, &data) && !data.isEmpty()) {
        const qint32 value = integerOf(data);
        if (value & 0x3) {
            QCOMMON_LOG(Debug, "[ServerPacketParser] ParseAcquireServerData NAS_AVAILABLILITY %d", value);
            return false;
        }
        profile->availability = value;
    }

    // Adapters: the list form names up to 32; the count is cut before anything walks it.
    QList<quint32> adapterAddresses;
    const bool listForm = tagData(packet, kTagListForm, &data) && integerOf(data) == 1;
    if (listForm) {
        int count = tagData(packet, kTagAdapterCount, &data) ? integerOf(data) : 0;
        count = qBound(0, count, kMaxAdapters);
        for (int j = 0; j < count; ++j) {
            QByteArray record;
            if (!tagData(packet, kTagFirstAdapter + static_cast<unsigned int>(j), &record))
                continue;
            record = record.leftJustified(kAdapterRecordBytes, '\0', true);
            const quint32 address = qFromBigEndian<quint32>(
                reinterpret_cast<const uchar *>(record.constData()) + kAdapterAddressOffset);
            if (address != 0 && record.at(0) != '\0')
                adapterAddresses.append(address);
        }
        profile->adapterCount = adapterAddresses.size();
    } else {
        if (tagData(packet, kTagAdapterAddress, &data) && data.size() >= 4)
            adapterAddresses.append(
                qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData())));
        profile->adapterCount = 1;
    }
    profile->connectionType = tagData(packet, kTagConnectionType, &data) ? integerOf(data) : 0;

    // The address to use: the sender, unless the reply names another of its own adapters.
    quint32 address = sourceAddress;
    if (profile->connectionType == 0 && listForm && !adapterAddresses.isEmpty()
        && !adapterAddresses.contains(sourceAddress))
        address = adapterAddresses.first();
    if ((profile->connectionType & kQuickConnectionBit) && tagData(packet, kTagQuickConnection, &data, true)
        && data.size() >= 22) {
        const quint32 quick = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data.constData()) + 18);
        if (quick != 0)
            address = quick;
    }
    profile->address = address;
    profile->addressText = QHostAddress(address).toString();

    profile->serverName = tagText(packet, kTagServerName, 128);
    if (profile->serverName.isEmpty()) {
        QCOMMON_LOG(Debug,
                    "[ServerPacketParser] ParseAcquireServerData TAG_SERVER_NAME len: %d, server name: %s", 0,
                    "");
        return false;
    }
    profile->modelName = tagText(packet, kTagModel, 128);
    if (tagData(packet, kTagInitialised, &data) && !data.isEmpty())
        profile->initialised = static_cast<unsigned char>(data.at(0));
    if (tagData(packet, kTagPort, &data))
        profile->port = integerOf(data);
    return true;
}

bool TagWriter::add(unsigned int tagId, const QByteArray &data, bool extended)
{
    if (extended || tagId > 255 || tagId == kExtendedTag) {
        if (data.size() > 123)
            return false;
        m_bytes.append(char(kExtendedTag));
        m_bytes.append(char(data.size() + 5));
        uchar id[4];
        qToLittleEndian<quint32>(tagId, id);
        m_bytes.append(reinterpret_cast<const char *>(id), 4);
        m_bytes.append(char(data.size()));
    } else {
        if (data.size() > 255)
            return false;
        m_bytes.append(char(tagId));
        m_bytes.append(char(data.size()));
    }
    m_bytes.append(data);
    return true;
}

bool TagWriter::addInteger(unsigned int tagId, qint32 value, bool extended)
{
    uchar bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return add(tagId, QByteArray(reinterpret_cast<const char *>(bytes), 4), extended);
}

bool TagWriter::addString(unsigned int tagId, const QByteArray &text, bool extended)
{
    return add(tagId, text + QByteArray(1, '\0'), extended);
}

} // namespace Qcommon
