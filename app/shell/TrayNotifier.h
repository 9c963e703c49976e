#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QObject;

/**
 * The menu-bar icon as the tray needs it. The product uses QSystemTrayIcon (a
 * StatusNotifier or XEmbed host); tests install a recording one.
 */
class TrayNotifier
{
public:
    enum class Activation { Other, Context, DoubleClick, Trigger };

    virtual ~TrayNotifier() = default;

    virtual bool isSystemTrayAvailable() const = 0;
    virtual bool supportsMessages() const = 0;
    /// @p name: the resource path of the icon, kept for tests and logs.
    virtual void setIcon(const QIcon &icon, const QString &name) = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setContextMenu(QMenu *menu) = 0;
    /// @p icon: 0 none, 1 information, 2 warning, 3 critical.
    virtual void showMessage(const QString &title, const QString &message, int icon, int timeoutMs) = 0;
    /// Called for clicks on the icon.
    std::function<void(Activation)> onActivated;

    using Factory = std::function<std::unique_ptr<TrayNotifier>(QObject *owner)>;
    /// The notifier the window makes; tests replace the factory before the window exists.
    static std::unique_ptr<TrayNotifier> create(QObject *owner);
    static void setFactory(Factory factory);
};
