/*
 * Lets a test run tray code and read back what it asked for: the last icon name, tool tip and
 * visibility, and the balloons in the order they came. Two public flags set what the notifier
 * reports about the tray. install() has to run before the code under test creates its notifier;
 * last() then reaches that instance.
 */
#pragma once

#include "TrayNotifier.h"

#include <QStringList>

/// A tray without a host: records icons, tool tips and balloons.
class RecordingTrayNotifier : public TrayNotifier
{
public:
    struct Balloon
    {
        QString title;
        QString message;
        int icon;
    };

    bool available = true;
    bool messages = true;
    QString iconName;
    QString toolTip;
    bool visible = false;
    QList<Balloon> balloons;

    bool isSystemTrayAvailable() const override { return available; }
    bool supportsMessages() const override { return messages; }
    void setIcon(const QIcon &, const QString &name) override { iconName = name; }
    void setToolTip(const QString &text) override { toolTip = text; }
    void setVisible(bool on) override { visible = on; }
    bool isVisible() const override { return visible; }
    void setContextMenu(QMenu *) override { }
    void showMessage(const QString &title, const QString &message, int icon, int) override
    {
        balloons.append({ title, message, icon });
    }

    /// Installs a factory that makes recording notifiers and remembers the last one.
    static RecordingTrayNotifier *&last()
    {
        static RecordingTrayNotifier *notifier = nullptr;
        return notifier;
    }
    static void install()
    {
        TrayNotifier::setFactory([](QObject *) {
            auto notifier = std::make_unique<RecordingTrayNotifier>();
            // A borrowed pointer: whoever called the factory owns the notifier, so this is good
            // only while that owner keeps it, and the next creation replaces it.
            last() = notifier.get();
            return std::unique_ptr<TrayNotifier>(std::move(notifier));
        });
    }
};
