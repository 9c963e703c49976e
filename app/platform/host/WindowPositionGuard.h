#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

/**
 * Keeps Qt's idea of where a window stands in line with the window system's. Under a reparenting
 * window manager Qt can read a new window's place while the manager's frame still stands where it
 * was made (openbox: the top left of the screen) and learn of no later move; the window's drop-down
 * lists and menus then open up there, away from their boxes, and a drag starts from there. When a
 * window is activated, which the manager does once it has placed it, its place is asked of the
 * window system and Qt's is set to it.
 */
class WindowPositionGuard : public QObject
{
public:
    /// Where the window system has the client area of @p window, in Qt's pixels; empty when unknown.
    using PositionSource = std::function<std::optional<QPoint>(const QWidget *window)>;

    explicit WindowPositionGuard(PositionSource source, QObject *parent = nullptr);

    /// The guard of this program: the X server's places on xcb; null on other platforms.
    static std::unique_ptr<WindowPositionGuard> forPlatform();

    /// Sets Qt's place of @p window to the source's; true when they differed.
    bool check(QWidget *window) const;

    /// Where the X server on @p display (null: $DISPLAY) has window @p id on its root window.
    static std::optional<QPoint> xServerPosition(const char *display, quint32 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PositionSource m_source;
};
