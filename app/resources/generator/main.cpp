// Build-time generator of the application's images: renders the SVG sources to
// PNG or ICO at the sizes the widgets use, and draws the animated loading GIF.
#include "GifWriter.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "hd_resgen: %s\n", qPrintable(message));
    return 1;
}

/// Renders @p source at @p width x @p height; a valid @p tint repaints every
/// drawn pixel in that colour, keeping its coverage (hover and disabled forms).
int renderSvg(const QString &source, const QString &target, int width, int height, const QColor &tint)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(source));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, width, height));
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();
    QImageWriter writer(target);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return fail(QStringLiteral("cannot write %1: %2").arg(target, writer.errorString()));
    return 0;
}

/// A ring of twelve spokes whose brightness runs round once per cycle,
/// drawn over @p background so the GIF needs no partial transparency.
int renderSpinner(const QString &target, int side, const QColor &background, const QColor &spoke)
{
    constexpr int kSpokes = 12;
    QVector<QImage> frames;
    for (int frame = 0; frame < kSpokes; ++frame) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(side / 2.0, side / 2.0);
        const qreal outer = side / 2.0 - 1.0;
        const qreal inner = outer * 0.45;
        const qreal width = qMax<qreal>(1.6, side / 10.0);
        for (int i = 0; i < kSpokes; ++i) {
            // Spoke `frame` is the brightest; the ones behind it fade out.
            const int age = (frame - i + kSpokes) % kSpokes;
            QColor colour = spoke;
            colour.setAlphaF(1.0 - 0.8 * age / (kSpokes - 1));
            QColor blended;
            blended.setRgbF(background.redF() + (colour.redF() - background.redF()) * colour.alphaF(),
                            background.greenF() + (colour.greenF() - background.greenF()) * colour.alphaF(),
                            background.blueF() + (colour.blueF() - background.blueF()) * colour.alphaF());
            painter.save();
            painter.rotate(i * 360.0 / kSpokes);
            painter.setPen(QPen(blended, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + width / 2));
            painter.restore();
        }
        painter.end();
        frames.append(image);
    }
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(GifWriter::encode(frames, 80)) < 0)
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

/// An animated GIF from one SVG drawn @p count times over @p background: in frame i the
/// source's "@ANGLE@" becomes 360 * i / count and "@PULSE@" a value running 0 -> 1 -> 0.
int renderSvgAnimation(const QString &source, const QString &target, int width, int height, int count,
                       const QColor &background)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    const QByteArray text = file.readAll();
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QByteArray frameText = text;
        frameText.replace("@ANGLE@", QByteArray::number(360.0 * i / count, 'f', 2));
        frameText.replace("@PULSE@", QByteArray::number(0.5 - 0.5 * qCos(2 * M_PI * i / count), 'f', 3));
        QSvgRenderer renderer(frameText);
        if (!renderer.isValid())
            return fail(QStringLiteral("cannot read %1").arg(source));
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
        painter.end();
        frames.append(image);
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(GifWriter::encode(frames, 80)) < 0)
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

} // namespace

namespace {
/// The offscreen platform asks for a runtime folder the build does not need; keep the build log quiet.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietHandler);
    // Raster painting needs no window system; text in a picture needs the font database of a
    // GUI application, which the offscreen platform provides without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if ((args.size() == 5 || args.size() == 6) && args.at(0) == QLatin1String("svg")) {
        const QColor tint = args.size() == 6 ? QColor(args.at(5)) : QColor();
        if (args.size() == 6 && !tint.isValid())
            return fail(QStringLiteral("bad colour %1").arg(args.at(5)));
        return renderSvg(args.at(1), args.at(2), args.at(3).toInt(), args.at(4).toInt(), tint);
    }
    if (args.size() == 5 && args.at(0) == QLatin1String("spinner"))
        return renderSpinner(args.at(1), args.at(2).toInt(), QColor(args.at(3)), QColor(args.at(4)));
    if (args.size() == 7 && args.at(0) == QLatin1String("svganim"))
        return renderSvgAnimation(args.at(1), args.at(2), args.at(3).toInt(), args.at(4).toInt(),
                                  args.at(5).toInt(), QColor(args.at(6)));
    return fail(QStringLiteral("usage: hd_resgen svg SOURCE TARGET WIDTH HEIGHT [TINT] | "
                               "svganim SOURCE TARGET WIDTH HEIGHT FRAMES BACKGROUND | "
                               "spinner TARGET SIDE BACKGROUND COLOUR"));
}
