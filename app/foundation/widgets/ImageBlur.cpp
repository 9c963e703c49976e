/*
 * Blurs by running a sliding box average along rows, then columns, three times over. blurImage()
 * fixes the format and the box size; boxPass() treats one row or column, told apart only by the
 * stride. The scratch buffer is shared by all passes to save allocations.
 */
#include "ImageBlur.h"

#include <QImage>
#include <QVector>
#include <QtMath>

#include <algorithm>

namespace {

/// One box pass over @p count pixels spaced @p stride apart, all four channels.
void boxPass(QRgb *pixels, int count, int stride, int radius, QVector<QRgb> &scratch)
{
    // The line is copied first: its pixels are overwritten while the window still needs their old
    // values.
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = pixels[i * stride];
    const int window = 2 * radius + 1;
    int sum[4] = { 0, 0, 0, 0 };
    auto add = [&](int index, int sign) {
        // Pixels beyond the ends count as transparent, so the blur fades out at the image's
        // borders.
        const QRgb p = (index < 0 || index >= count) ? 0 : scratch.at(index);
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    for (int i = -radius; i <= radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        pixels[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        // Moving the window drops one pixel and takes in one, so the cost per pixel does not grow
        // with the radius. With radius 1, after pixel 5 (4 to 6), 4 leaves and 7 enters.
        add(i - radius, -1);
        add(i + radius + 1, 1);
    }
}

} // namespace

void blurImage(QImage &image, qreal radius)
{
    if (image.isNull() || radius <= 0)
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes of this radius give about the spread of a Gaussian blur
    // of the requested radius.
    const int box = std::max(1, qRound(radius * 0.4));
    // A radius of 10 gives a box of 4, so each window is 9 pixels wide.
    const int width = image.width();
    const int height = image.height();
    const int stride = image.bytesPerLine() / int(sizeof(QRgb));
    QRgb *bits = reinterpret_cast<QRgb *>(image.bits());
    QVector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxPass(bits + y * stride, width, 1, box, scratch);
        for (int x = 0; x < width; ++x)
            boxPass(bits + x, height, stride, box, scratch);
    }
}
