#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class StateMonitorThread;

namespace Qcommon {
class PushButton;
}

/**
 * The page the main window shows while no enclosure is attached: a picture, "No
 * Devices Found", advice, and "Reload", which asks for a new search. Its header
 * carries the event-log button and the application menu; every menu entry is a
 * signal the main window connects to its own handler.
 */
class NoDevicePage : public QWidget
{
    Q_OBJECT

public:
    /// Model whose mode-switch help this page offers (KV-73).
    static constexpr ushort kModeSwitchProduct = 0x13;
    /// Turns of up to 50 ms that "Reload" waits for the poller to take the request.
    static constexpr int kReloadTurns = 4;

    explicit NoDevicePage(QWidget *parent = nullptr);

    /// The poller whose flags "Reload" watches (not owned).
    void setPoller(const StateMonitorThread *poller);
    /// The same through two readers (tests script them).
    void setPollerFlags(std::function<bool()> rescanPending, std::function<bool()> passRunning);

    /// Why enclosures connected by USB cannot be reached, when the disk-access service is the cause.
    enum class ServiceProblem {
        None, ///< the service is fine (or was never needed): the advice is about the enclosure
        Stopped, ///< the service was connected and went away
        NoSocket, ///< the socket the service connects to could not be made
        NotAllowed, ///< the service's policy does not let this user use it
        InUse, ///< the service serves another application (one at a time) and comes when it is free
        Arriving, ///< the service is just becoming this window's: the enclosures are being read
    };
    /**
     * The advice names the problem and what to do: @p socketPath for NoSocket, @p groups (the
     * service's allowed groups) for NoSocket and NotAllowed.
     */
    void setServiceProblem(ServiceProblem problem, const QString &socketPath = QString(),
                           const QStringList &groups = QStringList());
    ServiceProblem serviceProblem() const { return m_serviceProblem; }
    /// A controller enclosure was shown and none is now: the advice names its network link too.
    void setControllerEnclosureGone(bool gone);
    /// The addresses of controller enclosures that answer but refuse this program's password: the
    /// advice says so first.
    void setSignInRefused(const QStringList &addresses);
    QString adviceText() const;
    QString enclosureAdvice() const;

    Qcommon::PushButton *reloadButton() const { return m_reloadButton; }
    QMenu *moreMenu() const { return m_moreMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }
    QActionGroup *languageGroup() const { return m_languageGroup; }

public slots:
    void updateLanguage();
    void refreshSlot();
    /// The poller ended its pass (or the first scan ended): "Reload" is available again.
    void updateDeviceFinished();

signals:
    void logRequested();
    void checkForUpdateRequested(bool checked);
    void aboutRequested(bool checked);
    void licenseInfoRequested(bool checked);
    void quickStartRequested(bool checked);
    void userGuideRequested(bool checked);
    /// "Mode Switch Positions": always for kModeSwitchProduct from this page.
    void modeSwitchRequested(ushort productId);
    void settingsRequested(bool checked);
    /// A language entry; its data is the language's display name.
    void languageChanged(QAction *action);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createMenus();
    void createLanguageMenu();
    void checkCurrentLanguage();
    void setReloadEnabled(bool enabled);
    void updateAdvice();
    /// Shows the picture only where the page has room for it beside the whole advice.
    void fitPicture();

    Qcommon::PushButton *m_logButton = nullptr;
    Qcommon::PushButton *m_moreButton = nullptr;
    QMenu *m_moreMenu = nullptr;
    QMenu *m_aboutMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_checkUpdateAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_licenseAction = nullptr;
    QAction *m_quickStartAction = nullptr;
    QAction *m_userGuideAction = nullptr;
    QAction *m_modeSwitchAction = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QWidget *m_pictureRow = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_adviceLabel = nullptr;
    Qcommon::PushButton *m_reloadButton = nullptr;
    std::function<bool()> m_rescanPending;
    std::function<bool()> m_passRunning;
    ServiceProblem m_serviceProblem = ServiceProblem::None;
    bool m_controllerEnclosureGone = false;
    QStringList m_signInRefused;
    QString m_socketPath;
    QStringList m_groups;
};
