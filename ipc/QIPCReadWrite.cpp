#include "QIPCReadWrite.h"

#include "QIPCNode.h"
#include "QIPCStream.h"

#include <QLocalSocket>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>

QByteArray QIPCReadWrite::encode(const QIPCNode &node)
{
    const QByteArray data = node.getData();
    QByteArray frame;
    frame.reserve(HeaderSize + data.size());
    QIPCPayloadWriter stream(&frame);
    stream << qint32(node.getSeqNum()) << qint32(node.getCmdId()) << qint16(quint16(data.size() & 0xFFFF))
           << data;
    return frame;
}

bool QIPCReadWrite::write(QLocalSocket &socket, const QIPCNode &node)
{
    const QByteArray frame = encode(node);
    qint64 sent = 0;
    // Straight to the descriptor when nothing waits before it: queuing in the socket arms its
    // write notifier and disarms it once flushed, two event-loop wake-ups for every reply.
    const int fd = int(socket.socketDescriptor());
    if (fd >= 0 && socket.bytesToWrite() == 0 && socket.state() == QLocalSocket::ConnectedState) {
        ssize_t n;
        do {
            n = ::send(fd, frame.constData(), size_t(frame.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        // A full socket buffer or a failure: the socket queues the rest and reports any error itself.
        sent = qMax<qint64>(0, n);
    }
    if (sent == frame.size())
        return true;
    // True only when the whole rest was queued; a partial frame leaves the stream unusable.
    const qint64 rest = frame.size() - sent;
    const qint64 queued = socket.write(frame.constData() + sent, rest);
    socket.flush();
    return queued == rest;
}

bool QIPCReadWrite::read(QLocalSocket &socket, QIPCNode &node)
{
    return readFrame(socket, node) == ReadStatus::Frame;
}

QIPCReadWrite::ReadStatus QIPCReadWrite::readFrame(QIODevice &device, QIPCNode &node)
{
    if (device.bytesAvailable() < HeaderSize)
        return ReadStatus::Incomplete;
    const QByteArray header = device.peek(HeaderSize);
    if (header.size() < HeaderSize)
        return ReadStatus::Incomplete;

    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const quint32 seqNum = qFromBigEndian<quint32>(bytes);
    const quint32 cmdId = qFromBigEndian<quint32>(bytes + 4);
    const quint16 shortLength = qFromBigEndian<quint16>(bytes + 8);
    const quint32 count = qFromBigEndian<quint32>(bytes + 10);

    const bool isNull = count == 0xFFFFFFFFu;
    const quint32 payloadSize = isNull ? 0 : count;
    // The 32-bit count decides; the 16-bit field must agree with it, or the stream is out of step.
    if (payloadSize > quint32(MaxPayloadSize) || (payloadSize & 0xFFFF) != shortLength)
        return ReadStatus::Corrupt;
    if (device.bytesAvailable() < qint64(HeaderSize + payloadSize))
        return ReadStatus::Incomplete;

    device.skip(HeaderSize);
    QByteArray payload;
    if (!isNull) {
        payload = device.read(payloadSize);
        if (payload.size() != int(payloadSize))
            return ReadStatus::Corrupt;
    }
    node.setSeqNum(seqNum);
    node.setCmdId(cmdId);
    node.setData(payload);
    return ReadStatus::Frame;
}
