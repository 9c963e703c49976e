// halvdesk-page-gallery [--language CODE] OUTPUT_DIR [SCENE...]: renders every registered scene (or
// the named ones), in the given language.
#include "Gallery.h"

#include "GalleryLanguage.h"
#include "IsolatedEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {
// Built on the first call, so a Registrar constructed during static initialization in another
// source file finds the map ready whatever the order. QMap keeps its keys sorted, which fixes the
// order of the usage list and of the rendering.
QMap<QString, Gallery::Scene> &scenes()
{
    static QMap<QString, Gallery::Scene> all;
    return all;
}

QString &outputDir()
{
    static QString dir;
    return dir;
}
} // namespace

namespace Gallery {

// QMap::insert replaces, so of two scenes registered under one name the later one stays.
Registrar::Registrar(const char *name, Scene scene)
{
    scenes().insert(QString::fromLatin1(name), std::move(scene));
}

// The body runs before the time is checked, so even settle(0) handles pending events once.
// processEvents returns early when nothing is queued; the loop then goes on until ms have passed.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

void savePixmap(const QPixmap &pixmap, const QString &name)
{
    const QString path = outputDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!pixmap.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A shown widget gets its layout and paint events from the event loop, so settle() runs before the
// grab.
void save(QWidget *widget, const QString &name)
{
    widget->show();
    settle();
    savePixmap(widget->grab(), name);
}

// Reports a broken expectation on stderr and goes on: the exit status stays as it is.
void expect(const QString &name, bool holds, const QString &what)
{
    if (!holds)
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(what));
}

} // namespace Gallery

int main(int argc, char **argv)
{
    // A private home for settings; the real display when there is one (xvfb-run), else offscreen.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Constructed before QApplication, and therefore destroyed after it.
    halvdesk::test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    // Comes before the positional arguments are counted, since args[1] is taken as the output
    // folder below.
    if (!halvdesk::test::applyLanguageOption(args))
        return 2;
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: halvdesk-page-gallery [--language CODE] OUTPUT_DIR [SCENE...]\nscenes: %s\n",
                     qPrintable(scenes().keys().join(QLatin1Char(' '))));
        return 2;
    }
    // Made absolute once, so a later change of working directory does not move the output.
    outputDir() = QDir(args[1]).absolutePath();
    QDir().mkpath(outputDir());
    const QStringList wanted = args.mid(2);
    // Scenes run in key order, not in the order given on the command line.
    for (auto it = scenes().cbegin(); it != scenes().cend(); ++it) {
        if (wanted.isEmpty() || wanted.contains(it.key()))
            it.value()();
    }
    return 0;
}
