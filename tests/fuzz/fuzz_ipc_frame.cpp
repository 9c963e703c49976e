// The IPC frame reader of both ends: a byte stream arriving in pieces. The first byte
// chooses the piece size, so the fuzzer explores frames split anywhere.
#include "QIPCNode.h"
#include "QIPCReadWrite.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0] % 64;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QByteArray arrived;
    QBuffer device(&arrived);
    device.open(QIODevice::ReadWrite);
    qint64 readPos = 0;
    for (int offset = 0; offset < stream.size(); offset += piece) {
        device.seek(arrived.size());
        device.write(stream.mid(offset, piece));
        device.seek(readPos);
        QIPCNode node;
        for (;;) {
            const QIPCReadWrite::ReadStatus status = QIPCReadWrite::readFrame(device, node);
            if (status != QIPCReadWrite::ReadStatus::Frame)
                break;
        }
        readPos = device.pos();
    }
    return 0;
}
