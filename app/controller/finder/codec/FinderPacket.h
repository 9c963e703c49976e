#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace Qcommon {

constexpr quint16 kFinderPort = 8097;
constexpr int kFinderHeaderBytes = 16;
constexpr quint16 kFinderMarker = 0x0425;
constexpr unsigned char kExtendedTag = 0xCA;

/// The kinds of responder; 3 is a controller enclosure.
enum ServerType { ServerTypeUnknown = 0, ServerTypeController = 3 };

/// One accepted finder reply, as the detector uses it.
struct ServerProfile
{
    QString macText; ///< the responder's MAC, "02-00-00-AB-CD-EF"
    QString serverName;
    QString modelName;
    QString addressText; ///< dotted IPv4 address to use
    quint32 address = 0; ///< the same, host byte order
    int port = 0; ///< HTTP port (tag 53)
    int initialised = 0; ///< tag 32
    int availability = 0;
    int connectionType = 0;
    int adapterCount = 0;
    ServerType serverType = ServerTypeUnknown;
};

/**
 * The finder datagram: a 16-byte header (responder MAC or the query's "Cl"
 * preamble, sequence, command, parameter, marker; little-endian) followed by
 * tags. Every reader stays inside the datagram; a tag running past its end is absent.
 */
class ServerPacketParser
{
public:
    /// The query: no MAC, "Cl", command 1, marker 0x0425, no tags.
    static QByteArray query();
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
    /// The tag's data as text up to its first NUL, cut to @p maxBytes.
    static QString tagText(const QByteArray &packet, unsigned int tagId, int maxBytes, bool utf8 = true,
                           bool extendedOnly = false);
    static QString data2MACAddress(const unsigned char *mac);
    /// -1 below 16 bytes; 1 when the parameter is 0, else -4.
    static int OnRecvAuthenticateData(const QByteArray &packet);
    /**
     * Fills @p profile from a valid reply sent from @p sourceAddress (host order).
     * False when the reply declares itself unavailable or carries no server name.
     */
    static bool ParseAcquireServerData(const QString &macText, quint32 sourceAddress,
                                       const QByteArray &packet, ServerProfile *profile);
    /// Adapters a list-form reply may announce; larger counts are cut to this.
    static constexpr int kMaxAdapters = 32;
};

/// Builds a finder datagram's tag area (tests and the emulated enclosure use it).
class TagWriter
{
public:
    /// False (and nothing written) for more than 255 plain or 123 extended data bytes.
    bool add(unsigned int tagId, const QByteArray &data, bool extended = false);
    bool addInteger(unsigned int tagId, qint32 value, bool extended = false);
    bool addString(unsigned int tagId, const QByteArray &text, bool extended = false);
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace Qcommon

Q_DECLARE_METATYPE(Qcommon::ServerProfile)
