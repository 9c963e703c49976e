#pragma once

#include <QString>

#include <functional>

class QWidget;
class QPixmap;

/// The page gallery: scenes registered by each area, run by main() in name order.
namespace Gallery {

using Scene = std::function<void()>;

/// Registers @p scene under @p name (a static Registrar per scene).
struct Registrar
{
    Registrar(const char *name, Scene scene);
};

/// Saves @p widget (shown and laid out first) as OUTPUT_DIR/@p name.png.
void save(QWidget *widget, const QString &name);
void savePixmap(const QPixmap &pixmap, const QString &name);
/// Processes pending events for about @p ms (animations, queued work).
void settle(int ms = 50);
/// A scene's own check of what picture @p name shows (parts of a page that must agree): when @p holds is
/// false, @p what is a problem of that picture (the look test fails; the gallery says it on stderr).
void expect(const QString &name, bool holds, const QString &what);

} // namespace Gallery
