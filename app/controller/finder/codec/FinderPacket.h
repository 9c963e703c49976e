#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace Qcommon {

constexpr quint16 kFinderPort = 8097;
constexpr int kFinderHeaderBytes = 16;
constexpr quint16 kFinderMarker = 0x0425;
constexpr unsigned char kExtendedTag = 0xCA;

/// The kinds of responder a finder client reports; 3 is a controller enclosure.
enum ServerType {
    ServerTypeSearcher = -1, ///< a plain client's own type
    ServerTypeUnknown = 0, ///< reported by a plain client
    ServerTypeFirmwareText = 2, ///< takes its firmware text from tag 1024
    ServerTypeController = 3
};

/// One tag of a tag list, laid out as on the wire (an extended tag keeps its id and count in data).
struct DATA_TAG
{
    unsigned char id;
    unsigned char length;
    unsigned char data[256];
};

/// A tag list under construction: the used slots come first.
struct _TAG_LIST
{
    static constexpr int kSlots = 180;
    DATA_TAG tags[kSlots];
    qint32 count;
};

/// The quick-connection details of a responder.
struct t2eInfo
{
    quint32 tag623Value = 0;
    quint32 tag625Value = 0;
    quint8 linkFlag = 1;
    quint8 statusByte = 0;
    QString tag627Text;
    QString tag619Text;
    QString tag620Name;
    QString tag626Text;
    QString extraText;

    void from(const t2eInfo &other) { *this = other; }
    /// Takes the texts this record lacks from @p other.
    void keepInfo(const t2eInfo &other);
    /// Takes the link state of @p other.
    void keepStatus(const t2eInfo &other);
};

/// One responder as one finder reply describes it.
struct ServerProfile
{
    static constexpr int kAdapterBytes = 124;
    static constexpr int kRecordBytes = 123;
    using AdapterRecord = std::array<unsigned char, kAdapterBytes>;
    using Record = std::array<unsigned char, kRecordBytes>;

    qint32 serverType = ServerTypeUnknown;
    std::array<unsigned char, 6> macBytes {};
    QString macText; ///< "02-00-00-AB-CD-EF", the profile's key
    QString serverName;
    QString firmwareText;
    QString buildDateText; ///< yyyymmdd
    QString modelName;
    QString tag41Text, tag73Text, tag552Text;
    QString wlanAddressText, wlanMacText;
    QString tag14Text;
    QString tag633Text, tag629Text;
    QString hostMacText; ///< the host interface the reply came in on
    QStringList macList; ///< the responder's adapters' MAC texts
    std::array<AdapterRecord, 32> adapters {};
    std::array<Record, 32> tag893Records {};
    quint16 port = 0; ///< management (HTTP) port
    quint32 address = 0; ///< the IPv4 address to use, host order
    quint32 quickAddress = 0;
    qint32 firmwareNumber = 0; ///< e.g. 433
    qint32 buildNumber = 0;
    quint32 versionCode = 0; ///< a.b.c.d packed most significant first
    quint32 tag72Value = 0, tag261Value = 0, tag262Value = 0, tag263Value = 0, tag264Value = 0;
    qint32 tag925Count = 0;
    qint32 tag951Count = 0;
    std::array<AdapterRecord, 8> tag926Records {};
    qint32 tag950Count = 0;
    std::array<Record, 16> tag934Records {};
    quint8 initialised = 1; ///< a reply without the flag is an initialised responder
    quint8 tag551Flag = 1;
    quint8 tag563Flag = 1;
    quint8 tag562Flag = 0, tag256Flag = 0, tag257Flag = 0, tag258Flag = 0, tag259Flag = 0, tag621Flag = 0,
           tag260Flag = 0;
    quint8 mailFlag = 0, tag597Flag = 0, availabilityFlag = 0;
    qint32 detailSequence = 0;
    quint32 tag13Value = 0;
    qint32 adapterCount = 0;
    quint32 tag585Value = 0, tag586Value = 0, tag587Value = 0;
    std::array<unsigned char, 96> tag588Data {};
    quint32 tag768Value = 0, tag593Value = 0, tag594Value = 0, tag595Value = 0, tag634Value = 0,
            tag632Value = 0, tag766Value = 0, tag761Value = 0, tag561Value = 0, tag596Value = 0,
            tag591Value = 0, tag592Value = 0;
    qint32 tag14Digit = 0;
    quint32 discoveredAt = 0; ///< seconds since the epoch
    qint32 tag616Char = 0;
    t2eInfo t2e;
    quint32 quickFlags = 0;
    quint32 connectionType = 0;
    qint64 quickTime = 0; ///< milliseconds since the epoch
    quint8 tag617Present = 0;
    quint32 tag617Value = 0;
    QString addressText; ///< dotted IPv4 address to use
    quint32 sourceAddress = 0; ///< the host the reply came from, host order
    quint32 availability = 0;

    bool isQuickConnection() const;
    /// The IPv4 address (host order) of adapter record @p record.
    static quint32 adapterAddress(const AdapterRecord &record);
};

/**
 * The finder datagram: a 16-byte header (responder MAC or the query's "Cl"
 * preamble, sequence, command, parameter, marker; little-endian) followed by
 * tags. Every reader stays inside the datagram; a tag running past its end is absent.
 */
class ServerPacketParser
{
public:
    /// Header fields of a datagram of at least 16 bytes.
    static quint16 command(const QByteArray &packet);
    static quint16 parameter(const QByteArray &packet);
    /// A reply at all: not a query ("Cl"), MAC bytes 1 and 2 not zero, command 1 or 5.
    static bool isValidPacket(const QByteArray &packet);
    /// The data of the first tag with @p tagId (plain or extended; extended only when asked).
    static bool tagData(const QByteArray &packet, unsigned int tagId, QByteArray *data,
                        bool extendedOnly = false);
    /// At most @p outSize bytes of the tag's data into @p out; the number copied.
    static int GetTagData(const QByteArray &packet, unsigned int tagId, void *out, int outSize);
    /**
     * n = min(@p outSize, tag length) bytes of the tag as text into @p out, up to its first NUL,
     * NUL-terminated at n when n < @p outSize; returns n (0 and an empty text when absent).
     */
    static int GetTagDataString(const QByteArray &packet, unsigned int tagId, char *out, int outSize);
    /// Appends the text of every tag with @p tagId, in order; the number appended.
    static int GetTagDataStringArray(const QByteArray &packet, unsigned int tagId, QStringList *list);
    /// The tag's data as text up to its first NUL, cut to @p maxBytes.
    static QString tagText(const QByteArray &packet, unsigned int tagId, int maxBytes, bool utf8 = true,
                           bool extendedOnly = false);
    static QString data2MACAddress(const unsigned char *mac);
    /// -1 below 16 bytes; 1 when the parameter is 0, else -4.
    static int OnRecvAuthenticateData(const QByteArray &packet);

    // Tag lists: every builder refuses (false, list unchanged) rather than truncate.
    static bool AddTagToTagList(_TAG_LIST *list, unsigned int tagId, const void *data, int length,
                                bool extended);
    static bool AddTagIntegerToTagList(_TAG_LIST *list, unsigned int tagId, qint32 value, bool extended);
    static bool AddTagStringToTagList(_TAG_LIST *list, unsigned int tagId, const char *text, bool extended);
    /// Replaces the text of the first slot with @p tagId; true when none has it.
    static bool UpdateTagStringToTagList(_TAG_LIST *list, unsigned int tagId, const char *text);

    /**
     * Fills @p profile from a valid reply sent from @p sourceAddress (host order).
     * False when the reply declares itself unavailable or carries no server name.
     */
    static bool ParseAcquireServerData(const QString &macText, quint32 sourceAddress,
                                       const QByteArray &packet, ServerProfile *profile,
                                       ServerType type = ServerTypeSearcher);
    /// The short form: address, firmware, model and state of a detail reply; always true.
    static bool ParseAcquireDetailData(const QString &macText, quint32 sourceAddress,
                                       const QByteArray &packet, ServerProfile *profile);
    /// Adapters a list-form reply may announce; larger counts are cut to this.
    static constexpr int kMaxAdapters = 32;
};

} // namespace Qcommon

Q_DECLARE_METATYPE(Qcommon::ServerProfile)
