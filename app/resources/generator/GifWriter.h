#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

/**
 * Writes a looping animated GIF (GIF89a) from a sequence of frames of equal size.
 * Qt reads GIF but cannot write it, so the build's resource generator carries this
 * small encoder. Pixels whose alpha is below a threshold become the transparent
 * index; every other pixel is taken as opaque.
 */
class GifWriter
{
public:
    /// @p delayMs is the display time of each frame; GIF counts in 10 ms steps.
    static QByteArray encode(const QVector<QImage> &frames, int delayMs);
};
