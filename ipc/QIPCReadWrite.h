#pragma once

#include <QByteArray>

class QIODevice;
class QLocalSocket;
class QIPCNode;

/**
 * Frame codec. A frame is, in stream version 18 big-endian: int32 sequence
 * number, int32 command code, int16 low 16 bits of the payload size, then the
 * payload as a byte block (uint32 count, 0xFFFFFFFF for a null payload).
 *
 * A frame is taken from the device only when all of it has arrived, so a
 * frame split across reads waits for its rest and nothing is consumed early.
 */
class QIPCReadWrite
{
public:
    /// Fixed part of a frame: identifiers, 16-bit length and 32-bit count.
    static constexpr int HeaderSize = 14;
    /// Sanity limit on a payload (requests carry at most 65,535 bytes, an echo reply slightly more);
    /// a larger count means the stream is out of step.
    static constexpr int MaxPayloadSize = 1 << 20;

    enum class ReadStatus {
        Frame, ///< one whole frame was taken into the node
        Incomplete, ///< not all of the next frame has arrived; nothing consumed
        Corrupt, ///< the bytes cannot start a frame; the stream is unusable
    };

    /// The frame bytes of @p node.
    static QByteArray encode(const QIPCNode &node);
    /// Writes @p node as one frame: to the socket's descriptor when nothing is queued before it,
    /// else (and for what the descriptor did not take) queued and flushed. False when the socket
    /// did not take the whole frame.
    static bool write(QLocalSocket &socket, const QIPCNode &node);
    /// Takes the next whole frame from @p socket into @p node; false when none is there.
    static bool read(QLocalSocket &socket, QIPCNode &node);
    /// As read(), telling an incomplete frame from a corrupt stream.
    static ReadStatus readFrame(QIODevice &device, QIPCNode &node);
};
