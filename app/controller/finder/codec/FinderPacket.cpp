/*
 * Builds the datagrams a finder client sends and turns replies into a ServerProfile. A packet is a
 * fixed header followed by tags, each an id byte, a length byte and data; an extended tag carries
 * a four-byte id and a count of its own inside that data. Replies enter through
 * checkAndParseRecvServerData(), which checks the sender's MAC and hands over to
 * ParseAcquireServerData(); that reads the fields through a TagReader, itself built on tagData().
 * Order matters there, because the version code, build date and adapter count steer later steps.
 */
#include "FinderPacket.h"
#include "ServerSearcher.h"

#include "Logger.h"

#include <QDateTime>
#include <QtEndian>

#include <climits>
#include <cstring>

namespace Qcommon {

namespace {
constexpr int kPlainMaxBytes = 255;
// An extended tag spends five more bytes on its id and count, so 123 data bytes give a length byte
// of 128.
constexpr int kExtendedMaxBytes = 123;
constexpr int kAdapterAddressOffset = 35;
constexpr int kAdapterFlagsOffset = 48;
constexpr int kAdapterTypeOffset = 70;
constexpr int kAdapterTestedByte = 102;
constexpr quint32 kFirstNewAdapterTags = 0x04030336; // 4.3.3.54: adapters at 861 + j, records 893 + i
constexpr quint32 kFirstSecondaryRecords = 0x04040345; // 4.4.3.69: records 926 + j and 934 + j
constexpr quint32 kQuickConnectionBit = 0x20;

// Reads without a size check; callers make sure first that the header is complete.
quint16 word(const QByteArray &packet, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(packet.constData()) + offset);
}

/// Up to four data bytes as a little-endian value (shorter data fills the low bytes).
quint32 valueOf(const QByteArray &data)
{
    // The zeroed buffer supplies missing high bytes: data 34 12 (hex) reads as 0x1234, and empty
    // data as 0.
    unsigned char bytes[4] = { 0, 0, 0, 0 };
    std::memcpy(bytes, data.constData(), std::min<size_t>(4, static_cast<size_t>(data.size())));
    return qFromLittleEndian<quint32>(bytes);
}

// A negative maxBytes means no limit. The text ends at the first NUL within the limit, so padding
// after a terminator is dropped.
QString textOf(const QByteArray &data, int maxBytes, bool utf8)
{
    QByteArray bytes = maxBytes >= 0 ? data.left(maxBytes) : data;
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

/// The leading decimal digits of @p text as a number; 0 when there are none.
qint64 leadingNumber(const QString &text)
{
    qint64 value = 0;
    for (const QChar c : text.trimmed()) {
        // Checked before each multiplication, which keeps the value far below the qint64 limit
        // however many digits follow. The text "20170305 beta" gives 20170305.
        if (!c.isDigit() || value > 100000000000LL)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Takes the address with its first octet in the top byte: 0xC0A80109 becomes 192.168.1.9.
QString dotted(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

/// Reads the tags of one reply into profile fields.
class TagReader
{
public:
    // Keeps only a reference, so the packet must outlive the reader.
    explicit TagReader(const QByteArray &packet)
        : m_packet(packet)
    {
    }

    /// The tag's data, empty when absent; @p ext: only an extended tag of that id.
    QByteArray data(unsigned int id, bool ext, int taken = -1) const
    {
        QByteArray bytes;
        if (!ServerPacketParser::tagData(m_packet, id, &bytes, ext))
            return QByteArray();
        return taken >= 0 ? bytes.left(taken) : bytes;
    }
    /// Sets @p field from a value tag that has data; true when it had.
    template<typename T> bool value(unsigned int id, bool ext, T &field, int taken = 4) const
    {
        // An absent or empty tag leaves the field as it was, so a default set before the call
        // survives. With taken = 1 only the first byte counts, however long the tag is.
        const QByteArray bytes = data(id, ext, taken);
        if (bytes.isEmpty())
            return false;
        field = T(valueOf(bytes));
        return true;
    }
    QString text(unsigned int id, bool ext, int taken, bool utf8) const
    {
        return textOf(data(id, ext), taken, utf8);
    }
    /// The MAC text of a 6-byte tag, empty when absent.
    QString mac(unsigned int id) const
    {
        const QByteArray bytes = data(id, false, 6);
        if (bytes.isEmpty())
            return QString();
        const QByteArray six = bytes.leftJustified(6, '\0');
        return ServerPacketParser::data2MACAddress(reinterpret_cast<const unsigned char *>(six.constData()));
    }
    template<size_t N> bool record(unsigned int id, std::array<unsigned char, N> &out) const
    {
        // Cleared first, so a short record ends in zeros and an absent one is all zeros. data()
        // cuts the tag to N bytes, which keeps the copy inside the array.
        out.fill(0);
        const QByteArray bytes = data(id, true, int(N));
        std::memcpy(out.data(), bytes.constData(), size_t(bytes.size()));
        return !bytes.isEmpty();
    }

private:
    const QByteArray &m_packet;
};

void addMac(QStringList &list, const QString &mac)
{
    if (!mac.isEmpty() && !list.contains(mac))
        list.append(mac);
}

/// Firmware text from tag 2 (and the build date, tag 622 and tag 45), as a reply of @p marker gives it.
void readFirmware(const TagReader &tags, quint16 marker, ServerProfile *profile)
{
    // Without data in tag 2 nothing is set, not even the build date.
    const QByteArray code = tags.data(2, false, 8);
    if (code.isEmpty())
        return;
    // The first byte packs two numbers: 0x43 is major 4, minor 3.
    const int major = uchar(code.at(0)) >> 4;
    const int minor = uchar(code.at(0)) & 0x0F;
    const int third = code.size() >= 2 ? uchar(code.at(1)) : 0;
    const QString prefix = marker == 1 ? QStringLiteral("w") : QString();
    if (code.size() == 8) {
        const QString rest = textOf(code.mid(2), -1, false);
        // A second byte of 0xFE moves the third number into the text that follows. Bytes 43 FE and
        // the text "4" give "4.3.4" and the number 4 * 100 + 3 * 10 + 4 = 434, the form
        // readConnection() compares. No other form sets firmwareNumber.
        if (third == 0xFE) {
            profile->firmwareText = prefix + QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(rest);
            profile->firmwareNumber = qint32(major * 100 + minor * 10 + leadingNumber(rest));
        } else {
            profile->firmwareText
                = prefix + QStringLiteral("%1.%2%3%4").arg(major).arg(minor).arg(third).arg(rest);
        }
    } else if (third == 0xFE) {
        profile->firmwareText = QStringLiteral("%1.%2").arg(major).arg(minor);
    } else {
        profile->firmwareText = QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(third);
    }
    // Stored on its own as well, because readConnection() compares the date later. In the firmware
    // text, tag 622 takes precedence over it.
    if (!tags.data(45, false).isEmpty())
        profile->buildDateText = tags.text(45, false, -1, false);
    const QString suffix = tags.text(622, true, -1, false);
    if (!suffix.isEmpty())
        profile->firmwareText += QLatin1Char('.') + suffix;
    else if (!profile->buildDateText.isEmpty())
        profile->firmwareText += QStringLiteral(" (") + profile->buildDateText + QLatin1Char(')');
}

quint16 markerOf(const QByteArray &packet)
{
    return packet.size() >= kFinderHeaderBytes ? word(packet, 14) : 0;
}

/// The adapter records of a list-form reply; the number of records announced (at most 32).
int readAdapterList(const TagReader &tags, ServerProfile *profile)
{
    qint32 announced = 0;
    tags.value(401, true, announced);
    // The announced figure may be negative or too large: -1 becomes 0, and 200 becomes
    // kMaxAdapters.
    const int count = qBound(0, announced, ServerPacketParser::kMaxAdapters);
    // The version code picks the range of tag ids, so it must be in the profile before this call.
    const unsigned int first = profile->versionCode < kFirstNewAdapterTags ? 402 : 861;
    for (int j = 0; j < count; ++j) {
        ServerProfile::AdapterRecord record;
        tags.record(first + unsigned(j), record);
        // A record whose first byte or first address byte is zero leaves its slot untouched but
        // still counts in the returned number; chooseAddress() passes over zero addresses.
        if (record[kAdapterAddressOffset] == 0 || record[0] == 0)
            continue;
        const QString type
            = textOf(QByteArray(reinterpret_cast<const char *>(record.data()) + kAdapterTypeOffset,
                                ServerProfile::kAdapterBytes - kAdapterTypeOffset),
                     -1, false);
        // A type that is given but does not mention ethernet is marked in bit 30 of the flags. Bit
        // 31 joins it when flag 0x40 and the byte at kAdapterTestedByte are both set. An empty
        // type changes nothing.
        if (!type.isEmpty() && !type.contains(QLatin1String("ethernet"), Qt::CaseInsensitive)) {
            quint32 flags = qFromLittleEndian<quint32>(record.data() + kAdapterFlagsOffset);
            flags |= 1u << 30;
            if ((flags & 0x40) && record[kAdapterTestedByte] != 0)
                flags |= 1u << 31;
            qToLittleEndian<quint32>(flags, record.data() + kAdapterFlagsOffset);
        }
        profile->adapters[size_t(j)] = record;
    }
    if (profile->versionCode >= kFirstNewAdapterTags) {
        tags.value(925, true, profile->tag925Count);
        // Only the loop is bounded here; tag925Count keeps the figure announced. The first missing
        // record ends the reading.
        for (int i = 0; i < qMin(profile->tag925Count, int(profile->tag893Records.size())); ++i) {
            if (!tags.record(893 + unsigned(i), profile->tag893Records[size_t(i)]))
                break;
        }
    }
    if (profile->versionCode >= kFirstSecondaryRecords) {
        tags.value(951, true, profile->tag951Count);
        // Cut in the profile itself, because chooseAddress() later walks the records by this
        // count. A negative count can remain and is handled there.
        profile->tag951Count = qMin(profile->tag951Count, int(profile->tag926Records.size()));
        for (int j = 0; j < profile->tag951Count; ++j) {
            if (!tags.record(926 + unsigned(j), profile->tag926Records[size_t(j)]))
                break;
        }
        tags.value(950, true, profile->tag950Count);
        for (int j = 0; j < qMin(profile->tag950Count, int(profile->tag934Records.size())); ++j) {
            if (!tags.record(934 + unsigned(j), profile->tag934Records[size_t(j)]))
                break;
        }
    }
    return count;
}

/// The address to use: the sender's, unless a list-form reply names other addresses of its own.
quint32 chooseAddress(const ServerProfile &profile, int adapters, quint32 sourceAddress)
{
    QList<quint32> listed;
    for (int j = 0; j < adapters; ++j)
        listed << ServerProfile::adapterAddress(profile.adapters[size_t(j)]);
    QList<quint32> secondary;
    for (int j = 0; j < qMax(0, profile.tag951Count); ++j)
        secondary << ServerProfile::adapterAddress(profile.tag926Records[size_t(j)]);
    if (listed.contains(sourceAddress) || secondary.contains(sourceAddress))
        return sourceAddress;
    for (const QList<quint32> *addresses : { &listed, &secondary }) {
        for (quint32 address : *addresses) {
            if (address != 0)
                return address;
        }
    }
    return sourceAddress;
}

/// The wireless adapter, when the reply has one, as the next adapter record.
void readWireless(const TagReader &tags, int &adapters, ServerProfile *profile)
{
    quint32 present = 0;
    if (!tags.value(77, false, present) || present == 0)
        return;
    // Padding to four bytes keeps the reads below in range when the tag is short or absent; an
    // absent one shows as 0.0.0.0.
    const QByteArray address = tags.data(156, false, 4).leftJustified(4, '\0');
    profile->wlanAddressText = QStringLiteral("%1.%2.%3.%4")
                                   .arg(uchar(address.at(0)))
                                   .arg(uchar(address.at(1)))
                                   .arg(uchar(address.at(2)))
                                   .arg(uchar(address.at(3)));
    ServerProfile::AdapterRecord record {};
    std::memcpy(record.data(), "WLAN", 4);
    std::memcpy(record.data() + kAdapterAddressOffset, address.constData(), 4);
    const QByteArray mac = tags.data(196, false, 6);
    if (!mac.isEmpty()) {
        profile->wlanMacText = tags.mac(196);
        const QByteArray six = mac.leftJustified(6, '\0');
        std::memcpy(record.data() + 17, six.constData(), 4);
    }
    // With all slots taken the record is dropped, though the text fields above stay set.
    // adapterCount grows as well, so the caller must have read it from tag 70 before.
    if (adapters < ServerPacketParser::kMaxAdapters) {
        profile->adapters[size_t(adapters)] = record;
        ++adapters;
        ++profile->adapterCount;
    }
}

/// The quick-connection details; false when the reply is complete without the rest.
bool readConnection(const TagReader &tags, ServerProfile *profile)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 buildDate = leadingNumber(profile->buildDateText);
    const quint32 type = profile->connectionType;
    // 2 and 16 are matched as whole values while 0x20 is tested as a bit, so 0x28 takes the last
    // branch and 0x12 takes none.
    if (type == 2) {
        // The one case that returns false: the caller still accepts the reply but skips the tags
        // it would read after this step.
        if (profile->initialised != 0)
            return false;
        profile->quickAddress = profile->address;
        profile->quickTime = now;
    } else if (type == 16) {
        // Number 422 qualifies only with a build date after 20160621, while 423 and above need no
        // date. An empty date text counts as 0 and fails the comparison.
        if (profile->firmwareNumber >= 423 || (profile->firmwareNumber == 422 && buildDate > 20160621))
            profile->quickFlags |= 1u;
        profile->quickAddress = profile->address;
        profile->quickTime = now;
    } else if (type & kQuickConnectionBit) {
        const int fw = profile->firmwareNumber;
        if (fw >= 434 || ((fw == 432 || fw == 433) && buildDate > 20170305))
            profile->quickFlags |= 2u;
        const QByteArray details = tags.data(626, true, 122);
        // Filled up to 22 bytes, because the flag at byte 17 and the address at bytes 18 to 21 are
        // read without further checks. The name is the text at the front, up to a NUL.
        const QByteArray link = tags.data(620, true, 47).leftJustified(22, '\0');
        tags.value(623, true, profile->t2e.tag623Value);
        profile->t2e.tag627Text = tags.text(627, true, 128, true);
        tags.value(625, true, profile->t2e.tag625Value);
        profile->quickAddress
            = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(link.constData()) + 18);
        profile->quickTime = now;
        profile->t2e.linkFlag = link.at(17) != 0 ? 1 : 0;
        profile->t2e.tag619Text = tags.text(619, true, 128, true);
        profile->t2e.tag620Name = textOf(link, 47, true);
        profile->t2e.tag626Text = textOf(details.mid(17), -1, true);
        if (type & 0x08)
            profile->address = 0;
    }
    return true;
}
} // namespace

// Fills gaps only: a text already present here stays, and an empty one in the other object erases
// nothing. keepStatus() works the opposite way and overwrites its fields unconditionally.
void t2eInfo::keepInfo(const t2eInfo &other)
{
    for (auto field :
         { &t2eInfo::tag619Text, &t2eInfo::tag620Name, &t2eInfo::tag626Text, &t2eInfo::extraText }) {
        if ((this->*field).isEmpty() && !(other.*field).isEmpty())
            this->*field = other.*field;
    }
}

void t2eInfo::keepStatus(const t2eInfo &other)
{
    tag623Value = other.tag623Value;
    tag625Value = other.tag625Value;
    linkFlag = other.linkFlag;
    statusByte = other.statusByte;
    tag627Text = other.tag627Text;
}

bool ServerProfile::isQuickConnection() const
{
    // Matches the branches of readConnection(), so a type added there has to be added here too.
    return connectionType == 2 || connectionType == 16 || (connectionType & kQuickConnectionBit);
}

quint32 ServerProfile::adapterAddress(const AdapterRecord &record)
{
    // Addresses in records are big-endian, unlike most tag values; the result has the first octet
    // on top, as dotted() expects.
    return qFromBigEndian<quint32>(record.data() + kAdapterAddressOffset);
}

quint16 ServerPacketParser::command(const QByteArray &packet)
{
    return packet.size() >= kFinderHeaderBytes ? word(packet, 10) : 0;
}

quint16 ServerPacketParser::parameter(const QByteArray &packet)
{
    // Here 0 is also a real value, so a caller that must tell the two apart checks the size first,
    // as OnRecvAuthenticateData() does.
    return packet.size() >= kFinderHeaderBytes ? word(packet, 12) : 0;
}

bool ServerPacketParser::isValidPacket(const QByteArray &packet)
{
    if (packet.size() < kFinderHeaderBytes)
        return false;
    // 'C', 'l' at bytes 6 and 7 is the preamble query() sends, so queries heard on the network are
    // dropped. A reply starts with the sender's MAC, and a zero in its second or third byte is
    // refused.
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

// Finds the first tag with this id. A null data only asks whether it is there, and data stays
// untouched on false. Unless extendedOnly is set, an extended tag with a matching id is found as
// well as a plain one.
bool ServerPacketParser::tagData(const QByteArray &packet, unsigned int tagId, QByteArray *data,
                                 bool extendedOnly)
{
    const int size = packet.size();
    const uchar *bytes = reinterpret_cast<const uchar *>(packet.constData());
    // Both the id and the length byte must be in range, and each step moves at least two bytes, so
    // the walk ends on any input. An extended tag with 4 data bytes has length 9, and the next tag
    // starts 11 bytes on.
    for (int pos = kFinderHeaderBytes; pos + 1 < size; pos += bytes[pos + 1] + 2) {
        const int length = bytes[pos + 1];
        if (!extendedOnly && bytes[pos] != kExtendedTag && bytes[pos] == tagId) {
            if (pos + 2 + length > size)
                return false; // runs past the datagram: absent
            if (data)
                *data = packet.mid(pos + 2, length);
            return true;
        }
        // Seven bytes must be there before the id and count can be read: marker, length, four id
        // bytes and count.
        if (bytes[pos] == kExtendedTag && pos + 7 <= size
            && qFromLittleEndian<quint32>(bytes + pos + 2) == tagId) {
            const int count = bytes[pos + 6];
            // The inner count must fit both the datagram and the outer length. A matching tag that
            // fails ends the search; later ones with the same id are not tried.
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
    // Longer data is cut to the buffer and no terminator is added.
    const int count = std::min(outSize, static_cast<int>(data.size()));
    std::memcpy(out, data.constData(), static_cast<size_t>(count));
    return count;
}

int ServerPacketParser::GetTagDataString(const QByteArray &packet, unsigned int tagId, char *out, int outSize)
{
    QByteArray data;
    // The result is the data size cut to outSize, not the text length: five bytes "NAS", NUL, "x"
    // with a 16-byte buffer write NAS and a terminator but return 5. A null out still gets this
    // number.
    const int n = outSize > 0 && tagData(packet, tagId, &data) ? qMin(outSize, int(data.size())) : 0;
    if (!out || outSize <= 0)
        return n;
    const int end = data.left(n).indexOf('\0');
    const int copied = end >= 0 ? end : n;
    std::memcpy(out, data.constData(), size_t(copied));
    // A text that fills the buffer gets no terminator, so the caller has to bound its reading by
    // outSize.
    if (copied < outSize)
        out[copied] = '\0';
    return n;
}

// Collects every intact occurrence, where tagData() stops at the first. The list is added to, not
// cleared.
int ServerPacketParser::GetTagDataStringArray(const QByteArray &packet, unsigned int tagId, QStringList *list)
{
    if (!list)
        return 0;
    const int size = packet.size();
    const uchar *bytes = reinterpret_cast<const uchar *>(packet.constData());
    int appended = 0;
    for (int pos = kFinderHeaderBytes; pos + 1 < size; pos += bytes[pos + 1] + 2) {
        const int length = bytes[pos + 1];
        QByteArray data;
        if (bytes[pos] != kExtendedTag && bytes[pos] == tagId && pos + 2 + length <= size) {
            data = packet.mid(pos + 2, length);
        } else if (bytes[pos] == kExtendedTag && pos + 7 <= size
                   && qFromLittleEndian<quint32>(bytes + pos + 2) == tagId && pos + 7 + bytes[pos + 6] <= size
                   && bytes[pos + 6] + 5 <= length) {
            data = packet.mid(pos + 7, bytes[pos + 6]);
        } else {
            // A damaged or different tag is passed over and the walk goes on, since the loop's
            // step needs only the length byte.
            continue;
        }
        list->append(textOf(data, -1, false));
        ++appended;
    }
    return appended;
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
    // Reads six bytes unchecked, so the caller must supply that many. 0x0a becomes 0A;
    // checkAndParseRecvServerData() compares against this upper-case form.
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts.append(QStringLiteral("%1").arg(mac[i], 2, 16, QLatin1Char('0')).toUpper());
    return parts.join(QLatin1Char('-'));
}

int ServerPacketParser::OnRecvAuthenticateData(const QByteArray &packet)
{
    // parameter() returns 0 for a short packet, which would pass for success without this check.
    if (packet.size() < kFinderHeaderBytes)
        return -1;
    return parameter(packet) == 0 ? 1 : -4;
}

bool ServerPacketParser::AddTagToTagList(_TAG_LIST *list, unsigned int tagId, const void *data, int length,
                                         bool extended)
{
    // A plain tag has a one-byte id, and 0xCA there would start an extended tag.
    const bool plainIdFits = tagId <= 255 && tagId != kExtendedTag;
    // Everything is checked before the list changes, so a refused tag leaves the count and slots
    // as they were.
    if (!list || list->count < 0 || list->count >= _TAG_LIST::kSlots || length < 0 || (length > 0 && !data)
        || length > (extended ? kExtendedMaxBytes : kPlainMaxBytes) || (!extended && !plainIdFits))
        return false;
    DATA_TAG &tag = list->tags[list->count];
    std::memset(&tag, 0, sizeof tag);
    if (extended) {
        tag.id = kExtendedTag;
        // The length byte covers the id and count too, the layout tagData() expects: 10 data bytes
        // are stored with length 15 and count 10.
        tag.length = uchar(length + 5);
        qToLittleEndian<quint32>(tagId, tag.data);
        tag.data[4] = uchar(length);
        if (length > 0)
            std::memcpy(tag.data + 5, data, size_t(length));
    } else {
        tag.id = uchar(tagId);
        tag.length = uchar(length);
        if (length > 0)
            std::memcpy(tag.data, data, size_t(length));
    }
    ++list->count;
    return true;
}

bool ServerPacketParser::AddTagIntegerToTagList(_TAG_LIST *list, unsigned int tagId, qint32 value,
                                                bool extended)
{
    uchar bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return AddTagToTagList(list, tagId, bytes, 4, extended);
}

bool ServerPacketParser::AddTagStringToTagList(_TAG_LIST *list, unsigned int tagId, const char *text,
                                               bool extended)
{
    if (!text)
        return false;
    // The terminator travels as part of the data, so an extended tag holds at most 122 bytes of
    // text before it.
    const size_t length = std::strlen(text) + 1;
    if (length > size_t(kPlainMaxBytes))
        return false;
    return AddTagToTagList(list, tagId, text, int(length), extended);
}

// Changes the first tag with this id in place. It also returns true when no tag has the id, and
// then nothing is changed or added; false means a null argument or a text too long for that kind
// of tag.
bool ServerPacketParser::UpdateTagStringToTagList(_TAG_LIST *list, unsigned int tagId, const char *text)
{
    if (!list || !text)
        return false;
    const size_t length = std::strlen(text) + 1;
    for (int i = 0; i < qBound(0, int(list->count), _TAG_LIST::kSlots); ++i) {
        DATA_TAG &tag = list->tags[i];
        const bool extended = tag.id == kExtendedTag;
        // An extended tag is compared by the four-byte id at the front of its data, so its marker
        // byte is not mistaken for a plain id.
        if (extended ? qFromLittleEndian<quint32>(tag.data) != tagId : tag.id != tagId)
            continue;
        if (length > size_t(extended ? kExtendedMaxBytes : kPlainMaxBytes))
            return false;
        // The length bytes are rewritten with the text; tagsToPacket() copies no further than they
        // say, so leftovers of a longer old text are not sent.
        if (extended) {
            std::memcpy(tag.data + 5, text, length);
            tag.data[4] = uchar(length);
            tag.length = uchar(length + 5);
        } else {
            std::memcpy(tag.data, text, length);
            tag.length = uchar(length);
        }
        return true;
    }
    return true;
}

// Fills the profile in an order that later steps rely on. On false the profile may already hold
// part of the reply, so the caller should not use it.
bool ServerPacketParser::ParseAcquireServerData(const QString &macText, quint32 sourceAddress,
                                                const QByteArray &packet, ServerProfile *profile,
                                                ServerType type)
{
    if (!profile)
        return false;
    const TagReader tags(packet);
    std::memcpy(profile->macBytes.data(), packet.constData(), size_t(qMin(6, int(packet.size()))));
    profile->macText = macText;

    const QByteArray availability = tags.data(628, true, 4);
    if (!availability.isEmpty()) {
        const quint32 value = valueOf(availability);
        // Bits 0 and 1 reject the reply, while bits 2 and 3 only set the flag: 4 passes with the
        // flag on, 5 is rejected.
        if (value & 0x3) {
            QCOMMON_LOG(Debug, "[ServerPacketParser] ParseAcquireServerData NAS_AVAILABLILITY %d",
                        int(value));
            return false;
        }
        profile->availabilityFlag = (value & 0xC) != 0;
    }
    profile->availability = valueOf(availability);

    // Without tag 201, a reply with data in tag 255 counts as 0x02000000. That is below
    // kFirstNewAdapterTags, so readAdapterList() uses the range starting at 402.
    if (!tags.value(201, false, profile->versionCode) && type != ServerTypeFirmwareText
        && !tags.data(255, false).isEmpty())
        profile->versionCode = 0x02000000;

    // Adapters: the list form names up to 32; the count is cut before anything walks it.
    quint32 form = 0;
    const bool listForm = tags.value(400, true, form) && form == 1;
    int adapters = 1;
    if (listForm) {
        adapters = readAdapterList(tags, profile);
    } else {
        // The single address goes to the same place in record 0 as in the list form, so
        // adapterAddress() works for both.
        const QByteArray address = tags.data(5, false, 4);
        std::memcpy(profile->adapters[0].data() + kAdapterAddressOffset, address.constData(),
                    size_t(address.size()));
        profile->adapterCount = 1;
    }
    tags.value(613, true, profile->connectionType);
    // Addresses named in the reply matter only for connection type 0 in the list form.
    profile->address = profile->connectionType == 0 && listForm
        ? chooseAddress(*profile, adapters, sourceAddress)
        : sourceAddress;

    profile->serverName = tags.text(1, false, 128, true);
    // The name is mandatory, unlike the model and firmware texts, which get defaults further down.
    if (profile->serverName.isEmpty()) {
        QCOMMON_LOG(Debug,
                    "[ServerPacketParser] ParseAcquireServerData TAG_SERVER_NAME len: %d, server name: %s", 0,
                    "");
        return false;
    }
    profile->modelName = tags.text(40, false, 128, true);
    profile->tag41Text = tags.text(41, false, 128, true);
    profile->tag73Text = tags.text(73, false, 128, true);
    profile->tag552Text = tags.text(552, true, 128, true);
    profile->tag629Text = tags.text(629, true, 128, true);

    if (type == ServerTypeFirmwareText)
        profile->firmwareText = tags.text(1024, true, -1, true);
    else
        readFirmware(tags, markerOf(packet), profile);

    tags.value(634, true, profile->tag634Value);
    tags.value(632, true, profile->tag632Value);
    tags.value(32, false, profile->initialised, 1);
    // Falls back to the value of tag 32, which therefore has to be read first.
    if (!tags.value(551, true, profile->tag551Flag, 1))
        profile->tag551Flag = profile->initialised;

    tags.value(13, false, profile->tag13Value);
    tags.value(70, false, profile->adapterCount);
    addMac(profile->macList, tags.mac(12));
    addMac(profile->macList, tags.mac(27));
    // Further MACs are in tags 190 and up. With four adapters j runs over 2 and 3, reads tags 190
    // and 191, and stops.
    if (profile->adapterCount >= 3) {
        for (int j = 2; j <= 31; ++j) {
            addMac(profile->macList, tags.mac(188 + unsigned(j)));
            if (j + 1 >= profile->adapterCount)
                break;
        }
    }

    // The tags of this block count only when tag 585 is present and below 3. Otherwise 586 and 587
    // become 0xFFFFFFFF, which tells them from a real 0.
    if (tags.value(585, true, profile->tag585Value) && profile->tag585Value < 3) {
        tags.value(586, true, profile->tag586Value);
        tags.value(587, true, profile->tag587Value);
        const QByteArray extra = tags.data(588, true, int(profile->tag588Data.size()));
        std::memcpy(profile->tag588Data.data(), extra.constData(), size_t(extra.size()));
        tags.value(593, true, profile->tag593Value);
        tags.value(594, true, profile->tag594Value);
        tags.value(595, true, profile->tag595Value);
    } else {
        profile->tag586Value = profile->tag587Value = 0xFFFFFFFFu;
    }
    tags.value(591, true, profile->tag591Value);
    tags.value(592, true, profile->tag592Value);

    if (profile->modelName.isEmpty())
        profile->modelName = QStringLiteral("NAS");
    if (profile->firmwareText.isEmpty())
        profile->firmwareText = QStringLiteral("--");

    // Two little-endian bytes: 90 1F (hex) is port 8080.
    tags.value(53, false, profile->port, 2);
    tags.value(72, false, profile->tag72Value);
    tags.value(261, true, profile->tag261Value);
    tags.value(262, true, profile->tag262Value);
    tags.value(263, true, profile->tag263Value);
    tags.value(264, true, profile->tag264Value);
    tags.value(256, true, profile->tag256Flag, 1);
    tags.value(257, true, profile->tag257Flag, 1);
    tags.value(258, true, profile->tag258Flag, 1);
    tags.value(259, true, profile->tag259Flag, 1);
    tags.value(621, true, profile->tag621Flag, 1);
    tags.value(260, true, profile->tag260Flag, 1);
    tags.value(561, true, profile->tag561Value);
    tags.value(562, true, profile->tag562Flag, 1);
    tags.value(563, true, profile->tag563Flag, 1);

    const QString mail = tags.text(555, true, 128, false);
    profile->mailFlag = !mail.isEmpty() && mail != QLatin1String("mail");

    // leadingNumber() can exceed 32 bits, so the value is bounded before the cast. The text "0123"
    // becomes 123 and adds ".123" to the firmware text.
    profile->buildNumber
        = qint32(qBound<qint64>(0, leadingNumber(tags.text(610, true, 128, false)), INT_MAX));
    if (profile->buildNumber > 0)
        profile->firmwareText += QStringLiteral(".%1").arg(profile->buildNumber);

    readWireless(tags, adapters, profile);
    tags.value(597, true, profile->tag597Flag, 1);
    tags.value(596, true, profile->tag596Value);
    // In seconds, whereas quickTime is in milliseconds.
    profile->discoveredAt = quint32(QDateTime::currentSecsSinceEpoch());
    const QString first = tags.text(616, true, 128, false);
    profile->tag616Char = first.isEmpty() ? 0 : first.at(0).unicode();

    if (!readConnection(tags, profile))
        return true;

    const QByteArray serial = tags.data(14, false, 19);
    const QString tag14 = textOf(serial, -1, false);
    if (serial.isEmpty()) {
        profile->tag14Text.clear();
        profile->tag14Digit = 0;
    } else if (tag14.startsWith(QLatin1String("0x"))) {
        // "0x1A27" is split into "0x1A2" and the digit 7; a last character that is no digit gives
        // 0. A text without the prefix leaves both fields alone.
        const QChar last = tag14.at(tag14.size() - 1);
        profile->tag14Text = tag14.left(tag14.size() - 1);
        profile->tag14Digit = last.isDigit() ? last.digitValue() : 0;
    }
    if (!tags.data(633, true).isEmpty())
        profile->tag633Text = tags.text(633, true, -1, false);
    tags.value(766, true, profile->tag766Value);
    tags.value(761, true, profile->tag761Value);
    tags.value(768, true, profile->tag768Value);
    const QByteArray big = tags.data(617, true, 4);
    if (!big.isEmpty()) {
        // Big-endian, unlike the values read through valueOf(): 00 00 01 02 is 258. tag617Present
        // tells a sent 0 from a missing tag.
        profile->tag617Value = qFromBigEndian<quint32>(
            reinterpret_cast<const uchar *>(big.leftJustified(4, '\0').constData()));
        profile->tag617Present = 1;
    }
    return true;
}

// Reads a smaller set of fields: no server name is required, no default texts are filled in, and
// the address is the sender's. It fails only on a null profile.
bool ServerPacketParser::ParseAcquireDetailData(const QString &macText, quint32 sourceAddress,
                                                const QByteArray &packet, ServerProfile *profile)
{
    if (!profile)
        return false;
    const TagReader tags(packet);
    profile->macText = macText;
    profile->address = sourceAddress;
    readFirmware(tags, markerOf(packet), profile);
    profile->modelName = tags.text(40, false, 128, true);
    profile->tag41Text = tags.text(41, false, 128, true);
    profile->tag73Text = tags.text(73, false, 128, true);
    if (packet.size() > kFinderHeaderBytes) {
        tags.value(32, false, profile->initialised, 1);
        tags.value(551, true, profile->tag551Flag, 1);
        tags.value(13, false, profile->tag13Value);
        tags.value(70, false, profile->adapterCount);
    }
    if (packet.size() >= kFinderHeaderBytes)
        profile->detailSequence = word(packet, 8);
    return true;
}

int ServerSearcher::makeServerCommandPacket(char *out, unsigned int outSize, const unsigned char *preamble,
                                            quint16 command, quint16 sequence, quint16 parameter,
                                            const char *payload, unsigned int payloadLength)
{
    // The size is compared with the header first, so the unsigned subtraction after it cannot wrap
    // round. A refusal returns 0 before anything is written.
    if (!out || !preamble || outSize < unsigned(kFinderHeaderBytes)
        || payloadLength > outSize - unsigned(kFinderHeaderBytes) || (payloadLength > 0 && !payload))
        return 0;
    auto *bytes = reinterpret_cast<uchar *>(out);
    std::memcpy(bytes, preamble, 8);
    qToLittleEndian<quint16>(command, bytes + 8 + 2);
    // Command 1 carries the sequence as given; other commands carry the next one, wrapping at
    // 10000, so 9999 goes out as 0.
    qToLittleEndian<quint16>(command == 1 ? sequence : quint16((sequence + 1) % 10000), bytes + 8);
    qToLittleEndian<quint16>(parameter, bytes + 12);
    qToLittleEndian<quint16>(kFinderMarker, bytes + 14);
    if (payloadLength > 0)
        std::memcpy(bytes + kFinderHeaderBytes, payload, payloadLength);
    return int(kFinderHeaderBytes + payloadLength);
}

int ServerSearcher::tagsToPacket(const DATA_TAG *tags, int count, char *out, int outSize)
{
    if (!tags || !out || count <= 0)
        return 0;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const int length = tags[i].length + 2;
        // One tag that does not fit makes the whole result 0, although earlier tags are already in
        // the buffer.
        if (total + length > outSize)
            return 0;
        // Copies id, length and data in one go, which relies on their lying next to each other in
        // that order in DATA_TAG.
        std::memcpy(out + total, &tags[i], size_t(length));
        total += length;
    }
    return total;
}

QByteArray ServerSearcher::query()
{
    static const unsigned char preamble[8] = { 0, 0, 0, 0, 0, 0, 'C', 'l' };
    QByteArray packet(kFinderHeaderBytes, '\0');
    // Cut to the length built, so a refusal would give an empty packet instead of a zeroed header.
    packet.truncate(
        makeServerCommandPacket(packet.data(), unsigned(packet.size()), preamble, 1, 0, 0, nullptr, 0));
    return packet;
}

// Returns 1 for an accepted reply, 0 for an all-zero MAC and -1 for one that is too short or
// refused by the parser.
int ServerSearcher::checkAndParseRecvServerData(quint32 sourceAddress, const QByteArray &datagram,
                                                ServerProfile *profile, ServerType type)
{
    if (!profile || datagram.size() < kFinderHeaderBytes) {
        QCOMMON_LOG(Debug, "ParseDatagram : Packet at least longer than FINDER_CMD_HEADER");
        return -1;
    }
    const QString mac
        = ServerPacketParser::data2MACAddress(reinterpret_cast<const unsigned char *>(datagram.constData()));
    // query() starts with six zero bytes as well, so a query that comes back ends here.
    if (mac == QLatin1String("00-00-00-00-00-00")) {
        QCOMMON_LOG(Debug, "[ServerSearcher] ParseDatagram : Mac address should not be 00-00-00-00-00-00");
        return 0;
    }
    if (!ServerPacketParser::ParseAcquireServerData(mac, sourceAddress, datagram, profile, type))
        return -1;
    // Added after the MACs from the tags, so it comes last unless one of them is the same.
    addMac(profile->macList, mac);
    if (profile->serverName.isEmpty())
        QCOMMON_LOG(Debug, "ParseDatagram : no server name");
    // A quick connection whose address is the quick one goes to the first adapter instead.
    if (profile->isQuickConnection() && profile->address == profile->quickAddress) {
        // readConnection() copies the address into quickAddress when it handles types 2 and 16, so
        // those end up here, with address 0 and the first adapter's address as text.
        profile->address = 0;
        profile->addressText = dotted(ServerProfile::adapterAddress(profile->adapters[0]));
    } else {
        profile->addressText = dotted(profile->address);
    }
    return 1;
}

} // namespace Qcommon
