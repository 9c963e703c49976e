/*
 * Both ends of a payload are pinned to one stream version and byte order, and a failed raw read
 * leaves a bad status that consumedExactly() still sees later.
 */
#include "QIPCStream.h"

#include <QIODevice>

QIPCPayloadWriter::QIPCPayloadWriter(QByteArray *buffer)
    : QDataStream(buffer, QIODevice::WriteOnly | QIODevice::Append)
{
    setVersion(QIPC_STREAM_VERSION);
    setByteOrder(QDataStream::BigEndian);
}

QIPCPayloadWriter &QIPCPayloadWriter::writeRaw(const QByteArray &bytes)
{
    writeRawData(bytes.constData(), bytes.size());
    return *this;
}

QIPCPayloadReader::QIPCPayloadReader(const QByteArray &payload)
    : QDataStream(payload)
{
    setVersion(QIPC_STREAM_VERSION);
    setByteOrder(QDataStream::BigEndian);
}

bool QIPCPayloadReader::readRaw(QByteArray &bytes, int size)
{
    bytes.resize(size);
    // With 3 bytes left, a size of 5 fails here and bytes comes back empty, not holding the 3.
    if (size < 0 || status() != Ok || readRawData(bytes.data(), size) != size) {
        bytes.clear();
        setStatus(ReadPastEnd);
        return false;
    }
    return true;
}

bool QIPCPayloadReader::consumedExactly() const
{
    return status() == Ok && device()->atEnd();
}
