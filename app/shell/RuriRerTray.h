#pragma once

#include "RuriRerPage.h"
#include "TrayNotifier.h"

#include <QMutex>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSignalMapper;
class QTimer;

/**
 * The window's tray part: the menu-bar icon with its state, menus and volume
 * entries, and the balloon queue (balloons 5 s apart). The window supplies
 * what the tray needs to know through a few virtual hooks.
 */
class RuriRerTray : public RuriRerPage
{
    Q_OBJECT

public:
    /// Tray states: 0 normal, 1 a RAID group failed, 2 degraded, 3 rebuilding.
    enum TrayState { TrayNormal = 0, TrayFailed = 1, TrayDegraded = 2, TrayRebuilding = 3, TrayUnknown = 4 };
    static constexpr int kBalloonSpacingMs = 5000;
    static constexpr int kBalloonShownMs = 10000;
    /// Above the host tool's own 30 s unmount limit.
    static constexpr int kUnmountTimeoutMs = 40000;
    /// How often the unmount's limit is looked at on the application clock.
    static constexpr int kUnmountWatchMs = 200;

    RuriRerTray();
    ~RuriRerTray() override;

    void traySetIcon(int state, int raidCount, const QString &devices, int progress, bool stayHidden);
    void trayShowBalloonTip(const QString &title, const QString &message, const QString &context, int icon,
                            int timeout);
    bool trayIsVisible() const;
    /// Disables the entry of @p name while it runs a device operation (@p enable false) and enables it again;
    /// the Exit entry is enabled with it and never disabled by it.
    void setCloseActionEnable(bool enable, const QString &name);
    bool isCloseActionEnabled() const;
    void trayUpdateLanguage();
    void updateOpenDisk(QStringList volumes);
    /// Lists the volumes mounted when the program starts, without announcing them as new.
    void listStartVolumes(const QStringList &volumes);
    /// Any thread: whether @p volumes differs from the listed volumes.
    bool mountDiskUpdate(const QStringList &volumes) const;

    TrayNotifier *notifier() const { return m_notifier.get(); }
    QMenu *trayMenu() const { return m_trayMenu; }
    QStringList knownVolumes() const;
    int trayState() const { return m_trayState; }
    int trayRaidCount() const { return m_trayRaidCount; }
    int trayProgress() const { return m_trayProgress; }
    QString trayIconName() const { return m_iconName; }
    QString trayToolTip() const { return m_toolTip; }
    int queuedBalloons() const;

public slots:
    void showBalloonTip(QString title, QString message, int icon);
    /// A balloon, and the same as a message box when no tray host shows balloons (@p icon 1-3).
    void showNotice(QString title, QString message, int icon);
    void slotEnableCloseAction(bool enable, QString name);
    void slotdriveLetterChange(QStringList volumes);
    void triggeredOpen(bool checked = false);
    void triggeredClose(bool checked = false);
    void itemClicked(const QString &bsdName);
    void openDiskClicked(const QString &path);

protected:
    /// Shows, raises and activates the window.
    void showUI();
    /// Runs one of the window's message boxes; while one is open no waiting box covers it.
    void runMessage(const std::function<void()> &show);
    bool messageOpen() const { return m_messagesOpen > 0; }
    void centreOnScreen();
    // What the window tells the tray.
    virtual int trayDeviceCount() const { return 0; }
    virtual QStringList trayDeviceIds() const { return {}; }
    virtual bool trayNeedsAttention(const QString &deviceId) const;
    virtual bool trayProgressShown() const { return false; }
    virtual void trayExit() { }
    virtual void trayUnmountDone(bool success, const QString &bsdName);
    virtual void traySwitchDevice(const QString &deviceId) { Q_UNUSED(deviceId) }
    virtual void trayShowWaiting(int type) { Q_UNUSED(type) }
    virtual void trayCloseWaiting(int type) { Q_UNUSED(type) }

private slots:
    void slotShowQueueBalloonTipInfo();

private:
    struct BalloonRequest
    {
        QString title;
        QString message;
        QString context;
        int icon = 0;
        int timeout = 0;
    };
    void activated(TrayNotifier::Activation reason);
    /// The tool tip of the state last shown, in the language in force.
    QString stateToolTip() const;

    std::unique_ptr<TrayNotifier> m_notifier;
    QMenu *m_trayMenu = nullptr;
    QMenu *m_unmountMenu = nullptr;
    QMenu *m_openVolumeMenu = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_unmountSeparator = nullptr;
    QList<QAction *> m_openVolumeActions;
    QSignalMapper *m_unmountMapper = nullptr;
    QSignalMapper *m_openVolumeMapper = nullptr;
    mutable QMutex m_volumeLock;
    QStringList m_knownVolumes;
    mutable QMutex m_balloonMutex;
    QList<BalloonRequest> m_balloonQueue;
    int m_messagesOpen = 0;
    bool m_stateShown = false;
    int m_trayState = TrayNormal;
    int m_trayRaidCount = 0;
    int m_trayProgress = 0;
    QString m_iconName;
    QString m_toolTip;
};
