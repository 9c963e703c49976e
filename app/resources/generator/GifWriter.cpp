/*
 * Encodes images as one endlessly looping GIF89a animation. encode() converts the frames to 32-bit
 * pixels, has buildPalette() find a single palette for all of them, writes the header and colour
 * table, and then adds a control block, an image descriptor and LZW data per frame. Width and
 * height come from the first frame and are used to read every frame, so all frames must have that
 * size and must not be empty.
 */
#include "GifWriter.h"

#include <QHash>

#include <algorithm>

namespace {

// Pixels with a lower alpha become transparent; all others become fully opaque. The palette search
// and the index lookup must use the same limit.
constexpr int kTransparentAlpha = 16;
constexpr int kPaletteSize = 256;
constexpr int kTransparentIndex = 0;
constexpr int kMaxLzwCode = 4095;

// GIF stores words low byte first: 300 is 0x012C and goes out as 2C 01.
void putWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

/// Packs variable-length codes LSB first and emits them as data sub-blocks.
class BitPacker
{
public:
    void write(int code, int bits)
    {
        // New bits go above the pending ones. At most 7 are pending and a code has up to 12, so 32
        // bits suffice. Code 256 in 9 bits emits a zero byte and leaves a single 1 bit waiting.
        m_accumulator |= quint32(code) << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            m_bytes.append(char(m_accumulator & 0xFF));
            m_accumulator >>= 8;
            m_bitCount -= 8;
        }
    }

    void finishInto(QByteArray &out)
    {
        if (m_bitCount > 0)
            m_bytes.append(char(m_accumulator & 0xFF));
        // Each sub-block starts with its length, at most 255, and a zero length ends the data: 600
        // bytes become blocks of 255, 255 and 90.
        for (int pos = 0; pos < m_bytes.size(); pos += 255) {
            const int len = std::min(255, m_bytes.size() - pos);
            out.append(char(len));
            out.append(m_bytes.mid(pos, len));
        }
        out.append(char(0));
    }

private:
    QByteArray m_bytes;
    quint32 m_accumulator = 0;
    int m_bitCount = 0;
};

void lzwEncode(const QByteArray &indices, int minCodeSize, QByteArray &out)
{
    const int clearCode = 1 << minCodeSize;
    int codeSize = minCodeSize + 1;
    // The last code in use. With 8-bit indices, 256 is clear and 257 is end, so the first
    // dictionary entry gets 258.
    int maxCode = clearCode + 1;
    QHash<quint32, int> dictionary;
    BitPacker packer;

    packer.write(clearCode, codeSize);
    int current = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int next = quint8(indices.at(i));
        // Prefix code and next index share one key without overlap: 65 followed by 66 gives 65 *
        // 256 + 66 = 16706.
        const quint32 key = (quint32(current) << 8) | quint32(next);
        const auto found = dictionary.constFind(key);
        if (found != dictionary.constEnd()) {
            current = found.value();
            continue;
        }
        packer.write(current, codeSize);
        dictionary.insert(key, ++maxCode);
        // Entry 512 is the first that does not fit 9 bits, so the next code takes 10. The decoder
        // is one entry behind, has just filled 511 and widens at the same point.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        if (maxCode == kMaxLzwCode) {
            // Written before the width is reset, because the decoder still expects 12 bits here.
            packer.write(clearCode, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            maxCode = clearCode + 1;
        }
        current = next;
    }
    packer.write(current, codeSize);
    packer.write(clearCode, codeSize);
    // The clear code returns the decoder to its starting width, so the end code uses that width.
    packer.write(clearCode + 1, minCodeSize + 1);
    out.append(char(minCodeSize));
    packer.finishInto(out);
}

/// Colours of all opaque pixels, reduced in precision until they fit the palette.
QVector<QRgb> buildPalette(const QVector<QImage> &frames, int &shift)
{
    // Each step drops one more low bit per channel. At shift 6 a channel has four levels, 64
    // colours in total, so a palette is found by then. The caller needs the final shift to mask
    // its pixels alike.
    for (shift = 0; shift < 8; ++shift) {
        QVector<QRgb> colours;
        QHash<QRgb, int> seen;
        const quint32 mask = (0xFFu << shift) & 0xFFu;
        const QRgb channelMask = qRgb(int(mask), int(mask), int(mask)) & 0x00FFFFFF;
        bool fits = true;
        for (const QImage &frame : frames) {
            for (int y = 0; y < frame.height() && fits; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                for (int x = 0; x < frame.width(); ++x) {
                    if (qAlpha(line[x]) < kTransparentAlpha)
                        continue;
                    const QRgb c = line[x] & channelMask;
                    if (!seen.contains(c)) {
                        seen.insert(c, colours.size());
                        colours.append(c);
                        // Only 255 colours fit, since index 0 is reserved for transparency.
                        if (colours.size() > kPaletteSize - 1) {
                            fits = false;
                            break;
                        }
                    }
                }
            }
        }
        if (fits)
            return colours;
    }
    return {};
}

} // namespace

QByteArray GifWriter::encode(const QVector<QImage> &sourceFrames, int delayMs)
{
    if (sourceFrames.isEmpty())
        return {};
    QVector<QImage> frames;
    for (const QImage &f : sourceFrames)
        frames.append(f.convertToFormat(QImage::Format_ARGB32));
    const int width = frames.first().width();
    const int height = frames.first().height();

    int shift = 0;
    const QVector<QRgb> colours = buildPalette(frames, shift);
    const quint32 mask = (0xFFu << shift) & 0xFFu;
    const QRgb channelMask = qRgb(int(mask), int(mask), int(mask)) & 0x00FFFFFF;
    QHash<QRgb, int> indexOf;
    for (int i = 0; i < colours.size(); ++i)
        indexOf.insert(colours.at(i), i + 1); // index 0 is transparent

    QByteArray out("GIF89a");
    putWord(out, width);
    putWord(out, height);
    out.append(char(0xF7)); // global colour table of 256 entries, 8 bits per primary
    out.append(char(kTransparentIndex));
    out.append(char(0));
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb c = (i >= 1 && i <= colours.size()) ? colours.at(i - 1) : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop forever.
    out.append("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0");
    // The explicit length is needed because the block contains zero bytes, at which a plain append
    // would stop.
    out.append("\x03\x01\x00\x00\x00", 5);

    // GIF delays are hundredths of a second, rounded here: 125 ms gives 13, and 3 ms is raised
    // from 0 to 1.
    const int delay = std::max(1, (delayMs + 5) / 10);
    for (const QImage &frame : frames) {
        // Each frame covers the whole canvas. Without restoring the background, the previous frame
        // would show through its transparent pixels.
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09)); // restore to background, transparent colour given
        putWord(out, delay);
        out.append(char(kTransparentIndex));
        out.append(char(0));

        out.append(char(0x2C));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, width);
        putWord(out, height);
        out.append(char(0));

        QByteArray indices;
        indices.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // The lookup finds every other pixel, as the palette was gathered from these
                // frames with the same mask.
                if (qAlpha(line[x]) < kTransparentAlpha)
                    indices.append(char(kTransparentIndex));
                else
                    indices.append(char(indexOf.value(line[x] & channelMask)));
            }
        }
        lzwEncode(indices, 8, out);
    }
    out.append(char(0x3B));
    return out;
}
