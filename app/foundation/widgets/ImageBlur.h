#pragma once

#include <QtGlobal>

class QImage;

/**
 * Blurs a premultiplied ARGB image in place, approximating a Gaussian of the given
 * radius by three box passes in each direction (the shadow of the animated switch).
 */
void blurImage(QImage &image, qreal radius);
