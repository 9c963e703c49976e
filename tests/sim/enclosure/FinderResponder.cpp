#include "FinderResponder.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <sys/socket.h>

namespace EnclosureSimulation {

namespace {
// The enclosure's own tag writer: plain tags (id, length, data) and extended ones
// (0xCA, length + 5, u32 id, length, data).
void addTag(QByteArray &out, quint32 id, const QByteArray &data)
{
    if (id > 255 || id == 0xCA) {
        out.append(char(0xCA));
        out.append(char(data.size() + 5));
        uchar bytes[4];
        qToLittleEndian<quint32>(id, bytes);
        out.append(reinterpret_cast<const char *>(bytes), 4);
        out.append(char(data.size()));
    } else {
        out.append(char(id));
        out.append(char(data.size()));
    }
    out.append(data);
}

QByteArray int32Bytes(qint32 value)
{
    uchar bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), 4);
}
} // namespace

FinderResponder::FinderResponder(QObject *parent)
    : QObject(parent)
{
}

FinderResponder::~FinderResponder() = default;

bool FinderResponder::listen(const QString &address, quint16 port, const QString &interfaceName)
{
    delete m_socket;
    m_socket = new QUdpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    if (!m_socket->bind(QHostAddress(address), port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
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
    QByteArray packet(16, '\0');
    packet.replace(0, 6, settings.mac.left(6).leftJustified(6, '\0'));
    qToLittleEndian<quint16>(settings.command, reinterpret_cast<uchar *>(packet.data()) + 10);
    qToLittleEndian<quint16>(0x0425, reinterpret_cast<uchar *>(packet.data()) + 14);
    addTag(packet, 1, settings.serverName.toUtf8() + '\0');
    addTag(packet, 40, settings.model.toUtf8() + '\0');
    addTag(packet, 53, int32Bytes(settings.httpPort));
    addTag(packet, 32, QByteArray(1, settings.initialised ? 1 : 0));
    if (settings.availability >= 0)
        addTag(packet, 628, int32Bytes(settings.availability));
    if (settings.listForm) {
        addTag(packet, 400, int32Bytes(1));
        addTag(packet, 401, int32Bytes(settings.adapterCount));
        QByteArray record(124, '\0');
        record.replace(0, 4, "eth0");
        record.replace(35, 4, settings.adapterAddress.left(4).leftJustified(4, '\0'));
        record.replace(70, 8, "ethernet");
        addTag(packet, 402, record.left(123));
    }
    packet.append(settings.extraTags);
    if (settings.truncateTags) {
        addTag(packet, 73, QByteArray(40, 'x'));
        packet.chop(20);
    }
    return packet;
}

void FinderResponder::onReadyRead()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray data = datagram.data();
        // A query: 16 bytes, "Cl" preamble, command 1.
        if (data.size() < 16 || data.at(6) != 'C' || data.at(7) != 'l'
            || qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(data.constData()) + 10) != 1)
            continue;
        Settings settings;
        {
            QMutexLocker lock(&m_mutex);
            ++m_queries;
            settings = m_settings;
        }
        if (settings.silent)
            continue;
        const QByteArray answer = reply(settings);
        const QHostAddress sender = datagram.senderAddress();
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
