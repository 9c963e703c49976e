// The bridge chips' replies as the chip library reads them: chip information and type,
// firmware version, serial number, sense data, buffer descriptors and the flash read-back.
// The chip library and flash programming are linked with a scripted SCSI layer in place of
// libzelkUsbScsi: the first input byte picks the function, the rest are the commands'
// answers in order, each a status byte, a 16-bit little-endian length and that many bytes
// of data (used when the data flow from the device; what is missing reads as zeros).
#include "Clock.h"
#include "JMChipLibrary.h"
#include "JMFlashProgramming.h"
#include "zelkUsbScsi.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Answer
{
    int status = 2; ///< check condition: the device stopped answering
    QByteArray data;
};

QByteArray script;
int scriptPosition = 0;

Answer nextAnswer()
{
    Answer answer;
    if (scriptPosition + 3 > script.size())
        return answer;
    const auto byte = [](int at) { return int(uchar(script.at(at))); };
    answer.status = byte(scriptPosition);
    const int length = byte(scriptPosition + 1) | byte(scriptPosition + 2) << 8;
    answer.data = script.mid(scriptPosition + 3, length);
    scriptPosition += 3 + length;
    return answer;
}

/// Time passes only when the library pauses.
class InstantClock : public Qcommon::Clock
{
public:
    qint64 monotonicMs() const override { return m_now; }
    void sleepMs(qint64 ms) override { m_now += ms; }

private:
    qint64 m_now = 0;
};

constexpr uint32_t Handle = 0x02000001;

using Call = std::function<void()>;

const std::vector<Call> &calls()
{
    static const std::vector<Call> table = {
        [] { GetChipType(Handle); },
        [] {
            int coarse = 0;
            GetJMChipType(Handle, &coarse);
        },
        [] {
            uint8_t version[4] = {};
            int loader = 0;
            JMS5xxGetFWVer(Handle, version, 4, &loader);
        },
        [] {
            char serial[32] = {};
            GetSN(Handle, serial);
        },
        [] {
            char serial[] = "0a1b2c3d4e5f";
            SetSN(Handle, serial);
        },
        [] {
            uint8_t data[64] = {};
            uint8_t sense[18] = {};
            uint8_t status = 0;
            const uint8_t cdb[12] = { 0x12 };
            JMScsiCdbExecute(Handle, cdb, 12, 1, data, sizeof data, sense, sizeof sense, &status);
        },
        [] {
            uint8_t data[4] = {};
            JM_ReadBuffer(Handle, 0x03, 0, 0, data, 4);
        },
        [] {
            uint32_t handles[256] = {};
            int count = 0;
            JMS5xxGetDeviceList(handles, &count);
        },
        [] {
            static std::vector<unsigned char> image(66560 + 512);
            fn_checkLoadBinFileMatch(Handle, image.data(), unsigned(image.size()));
        },
        [] {
            static std::vector<unsigned char> buffer(66560 + 512);
            JMS576SerialFlashRead(Handle, buffer.data(), 50176);
        },
        [] {
            static std::vector<unsigned char> buffer(66560 + 512);
            JMS580SerialFlashRead(Handle, buffer.data(), 66560);
        },
        [] {
            static std::vector<unsigned char> buffer(66560);
            JMS567SerialFlashRead(Handle, buffer.data(), 4096);
        },
        [] {
            static std::vector<unsigned char> image(50176 + 512, 0x5A);
            JMS576SerialFlashProgramming(Handle, image.data(), unsigned(image.size()), nullptr);
        },
        [] {
            static std::vector<unsigned char> image(66560 + 512, 0xA5);
            JMS583SerialFlashProgramming(Handle, image.data(), unsigned(image.size()), nullptr);
        },
    };
    return table;
}

} // namespace

// The scripted SCSI layer: the functions of libzelkUsbScsi the chip library calls.
extern "C" {

int openConnection(uint32_t)
{
    return 0;
}

int closeConnection(uint32_t)
{
    return 0;
}

int zelkUsbScsiNodeAccess(uint32_t)
{
    return 0;
}

int getDeviceList(uint32_t *handles, int *count)
{
    const Answer answer = nextAnswer();
    const QByteArray &list = answer.data;
    int n = 0;
    for (int i = 0; i + 4 <= list.size() && n < 256; i += 4, ++n)
        std::memcpy(&handles[n], list.constData() + i, 4);
    *count = n;
    return answer.status;
}

int scsiCdbExecute(uint32_t, const uint8_t *, int, uint8_t *data, int dataLength, int, int direction)
{
    const Answer answer = nextAnswer();
    if (direction == 1 && data && dataLength > 0) {
        std::memset(data, 0, size_t(dataLength));
        std::memcpy(data, answer.data.constData(), size_t(qMin(dataLength, answer.data.size())));
    }
    return answer.status;
}

} // extern "C"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static InstantClock clock;
    Qcommon::Clock::setInstance(&clock);
    const std::vector<Call> &table = calls();
    script = QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1));
    scriptPosition = 0;
    table.at(data[0] % table.size())();
    return 0;
}
