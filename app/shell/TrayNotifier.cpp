/*
 * Puts the system's tray icon behind the TrayNotifier interface and decides which implementation
 * create() returns. Clicks travel the other way, from Qt's signal through onActivated to whoever
 * set it.
 */
#include "TrayNotifier.h"

#include <QSystemTrayIcon>

namespace {

class SystemTrayNotifier : public TrayNotifier
{
public:
    explicit SystemTrayNotifier(QObject *owner)
        : m_icon(owner)
    {
        // onActivated is read at each click, so it may be set after creation; until then clicks
        // are ignored. The connection ends with m_icon, a member, so the captured this stays
        // valid.
        QObject::connect(&m_icon, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (!onActivated)
                                 return;
                             switch (reason) {
                             case QSystemTrayIcon::Context:
                                 onActivated(Activation::Context);
                                 break;
                             case QSystemTrayIcon::DoubleClick:
                                 onActivated(Activation::DoubleClick);
                                 break;
                             case QSystemTrayIcon::Trigger:
                                 onActivated(Activation::Trigger);
                                 break;
                             // A middle click, for example, arrives as Other.
                             default:
                                 onActivated(Activation::Other);
                                 break;
                             }
                         });
    }

    bool isSystemTrayAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    bool supportsMessages() const override { return QSystemTrayIcon::supportsMessages(); }
    void setIcon(const QIcon &icon, const QString &) override { m_icon.setIcon(icon); }
    void setToolTip(const QString &text) override { m_icon.setToolTip(text); }
    void setVisible(bool visible) override { m_icon.setVisible(visible); }
    bool isVisible() const override { return m_icon.isVisible(); }
    void setContextMenu(QMenu *menu) override { m_icon.setContextMenu(menu); }
    void showMessage(const QString &title, const QString &message, int icon, int timeoutMs) override
    {
        // Values outside 0 to 3 are clamped before the cast: -1 becomes 0 and 7 becomes 3.
        m_icon.showMessage(title, message, QSystemTrayIcon::MessageIcon(qBound(0, icon, 3)), timeoutMs);
    }

private:
    // A member that also has a QObject parent: the notifier must be destroyed before its owner,
    // which would otherwise delete the icon as its child.
    QSystemTrayIcon m_icon;
};

TrayNotifier::Factory &factory()
{
    // Built on first use, so it is ready whatever the order of static initialisation.
    static TrayNotifier::Factory instance;
    return instance;
}

} // namespace

std::unique_ptr<TrayNotifier> TrayNotifier::create(QObject *owner)
{
    if (factory())
        return factory()(owner);
    return std::make_unique<SystemTrayNotifier>(owner);
}

void TrayNotifier::setFactory(Factory newFactory)
{
    // Affects later create() calls only; an empty factory brings back the system tray icon.
    factory() = std::move(newFactory);
}
