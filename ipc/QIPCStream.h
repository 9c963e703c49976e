#pragma once

#include <QByteArray>
#include <QDataStream>

/// Stream format of frames and payloads: the Qt 5.12 format, big-endian.
constexpr int QIPC_STREAM_VERSION = QDataStream::Qt_5_12;
static_assert(QIPC_STREAM_VERSION == 18, "the wire format is stream version 18");

/// A stream that appends payload items to @p buffer.
class QIPCPayloadWriter : public QDataStream
{
public:
    explicit QIPCPayloadWriter(QByteArray *buffer);
    /// Appends raw bytes without a count (sectors, echo text).
    QIPCPayloadWriter &writeRaw(const QByteArray &bytes);
};

/// A stream that reads payload items from (a shared copy of) @p payload.
class QIPCPayloadReader : public QDataStream
{
public:
    explicit QIPCPayloadReader(const QByteArray &payload);
    /// Reads exactly @p size raw bytes; false (and the stream marked past its end) when fewer are left.
    bool readRaw(QByteArray &bytes, int size);
    /// True when every item so far was read whole and nothing is left over.
    bool consumedExactly() const;
};
