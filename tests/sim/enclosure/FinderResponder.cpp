/*
 * Answers finder queries on UDP with one datagram assembled from a Settings value. onReadyRead()
 * drops datagrams that are not queries, counts the rest, copies the settings and hands the copy to
 * the static reply(), which writes a header, the tags and any deliberately odd trailing bytes. The
 * answer then goes out at once or after a delay. Settings and the query count sit behind one
 * mutex, while the socket is used without it and so belongs to the object's thread.
 */
#include "FinderResponder.h"

#include "ServerSearcher.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <sys/socket.h>

#include <cstring>
#include <memory>

namespace EnclosureSimulation {

namespace {
using Qcommon::ServerPacketParser;

// Hands over no length, so the text ends at its first zero byte; binary values go through
// addBytes().
bool addText(Qcommon::_TAG_LIST &tags, unsigned int id, const QString &text, bool extended = false)
{
    return ServerPacketParser::AddTagStringToTagList(&tags, id, text.toUtf8().constData(), extended);
}

// Passes the size along, so zero bytes inside a value, like those ending the default firmware
// code, are kept.
bool addBytes(Qcommon::_TAG_LIST &tags, unsigned int id, const QByteArray &bytes, bool extended = false)
{
    return ServerPacketParser::AddTagToTagList(&tags, id, bytes.constData(), int(bytes.size()), extended);
}
} // namespace

FinderResponder::FinderResponder(QObject *parent)
    : QObject(parent)
{
}

FinderResponder::~FinderResponder() = default;

// May be called again: the previous socket is deleted first. After a false return readyRead is not
// connected, so no query is answered until a later call succeeds.
bool FinderResponder::listen(const QString &address, quint16 port, const QString &interfaceName)
{
    delete m_socket;
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    if (!m_socket->bind(QHostAddress(address), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    // Comes after bind(), because the option is set on the native descriptor, which does not exist
    // before then.
    if (!interfaceName.isEmpty()) {
        const QByteArray device = interfaceName.toLocal8Bit();
        if (::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                         socklen_t(device.size()))
            != 0)
            return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &FinderResponder::onReadyRead);
    return true;
}

void FinderResponder::setSettings(const Settings &settings)
{
    QMutexLocker lock(&m_mutex);
    m_settings = settings;
}

FinderResponder::Settings FinderResponder::settings() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings;
}

int FinderResponder::queries() const
{
    QMutexLocker lock(&m_mutex);
    return m_queries;
}

QByteArray FinderResponder::reply(const Settings &settings)
{
    auto tags = std::make_unique<Qcommon::_TAG_LIST>();
    tags->count = 0;
    addText(*tags, 1, settings.serverName);
    addText(*tags, 40, settings.model);
    ServerPacketParser::AddTagIntegerToTagList(tags.get(), 53, settings.httpPort, false);
    addBytes(*tags, 32, QByteArray(1, settings.initialised ? 1 : 0));
    if (!settings.firmwareCode.isEmpty())
        addBytes(*tags, 2, settings.firmwareCode);
    if (!settings.buildDate.isEmpty())
        addText(*tags, 45, QString::fromLatin1(settings.buildDate));
    if (settings.versionCode != 0)
        ServerPacketParser::AddTagIntegerToTagList(tags.get(), 201, qint32(settings.versionCode), false);
    if (!settings.adapterMac.isEmpty())
        addBytes(*tags, 12, settings.adapterMac);
    ServerPacketParser::AddTagIntegerToTagList(tags.get(), 70, settings.declaredAdapters, false);
    if (settings.availability >= 0)
        ServerPacketParser::AddTagIntegerToTagList(tags.get(), 628, settings.availability, true);
    if (settings.listForm) {
        ServerPacketParser::AddTagIntegerToTagList(tags.get(), 400, 1, true);
        ServerPacketParser::AddTagIntegerToTagList(tags.get(), 401, settings.adapterCount, true);
        // Each replace() puts in as many bytes as it takes out, so the record stays 123 bytes
        // long; padding a short address to four keeps "ethernet" at offset 70.
        QByteArray record(123, '\0');
        record.replace(0, 4, "eth0");
        record.replace(35, 4, settings.adapterAddress.left(4).leftJustified(4, '\0'));
        record.replace(70, 8, "ethernet");
        // Firmware from 4.3.3.54 on numbers its adapter records from 861.
        addBytes(*tags, settings.versionCode < 0x04030336 ? 402 : 861, record, true);
    }
    // Room for the 16-byte header and 180 tags of 258 bytes, 46456 in all, cut down below to what
    // was written.
    QByteArray packet(16 + 180 * 258, '\0');
    unsigned char preamble[8] = {};
    std::memcpy(preamble, settings.mac.left(6).leftJustified(6, '\0').constData(), 6);
    const int header = Qcommon::ServerSearcher::makeServerCommandPacket(
        packet.data(), unsigned(packet.size()), preamble, settings.command, 0, 0, nullptr, 0);
    const int body = Qcommon::ServerSearcher::tagsToPacket(tags->tags, tags->count, packet.data() + header,
                                                           packet.size() - header);
    packet.truncate(header + body);
    packet.append(settings.extraTags);
    if (settings.truncateTags) {
        // The last tag claims more bytes than are sent.
        packet.append(char(73));
        // Announces 40 bytes of value where only 20 follow.
        packet.append(char(40));
        packet.append(QByteArray(20, 'x'));
    }
    return packet;
}

void FinderResponder::onReadyRead()
{
    // Drains the queue, as QUdpSocket does not signal readyRead again while a datagram is left
    // unread.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray data = datagram.data();
        // A query: 16 bytes, "Cl" preamble, command 1.
        if (data.size() < 16 || data.at(6) != 'C' || data.at(7) != 'l'
            || qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(data.constData()) + 10) != 1)
            continue;
        Settings settings;
        {
            // Queries are counted before the silent check, so a silent finder still shows that it
            // was asked.
            QMutexLocker lock(&m_mutex);
            ++m_queries;
            settings = m_settings;
        }
        if (settings.silent)
            continue;
        const QByteArray answer = reply(settings);
        const QHostAddress sender = datagram.senderAddress();
        // Captures copies because it may run after this loop has ended; a delayed answer keeps the
        // settings of its query's arrival. With duplicates at 2 it sends three datagrams.
        auto send = [this, answer, sender, settings]() {
            for (int i = 0; m_socket && i <= settings.duplicates; ++i)
                m_socket->writeDatagram(answer, sender, settings.replyPort);
        };
        if (settings.delayMs > 0)
            QTimer::singleShot(settings.delayMs, this, send);
        else
            send();
    }
}

} // namespace EnclosureSimulation
