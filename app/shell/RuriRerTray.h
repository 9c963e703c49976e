#pragma once

#include "RuriRerPage.h"

#include <QString>

/**
 * The window's tray part: the menu-bar icon with its menus and balloon queue,
 * and the scheduling of update checks.
 */
class RuriRerTray : public RuriRerPage
{
    Q_OBJECT

public:
    /// Tray states: 0 normal, 1 a RAID group failed, 2 degraded, 3 rebuilding.
    enum TrayState { TrayNormal = 0, TrayFailed = 1, TrayDegraded = 2, TrayRebuilding = 3 };

    RuriRerTray();
    ~RuriRerTray() override;

    /// Shows @p state on the icon; shows the window unless @p stayHidden.
    virtual void traySetIcon(int state, int raidCount, const QString &devices, int progress, bool stayHidden);
    /// Enables the Exit entry again (@p enable) or disables it while @p name runs a device operation.
    void setCloseActionEnable(bool enable, const QString &name);
    bool isCloseActionEnabled() const { return m_closeEnabled; }

    int trayState() const { return m_trayState; }
    int trayRaidCount() const { return m_trayRaidCount; }
    int trayProgress() const { return m_trayProgress; }

protected:
    /// Shows, raises and activates the window.
    void showUI();

private:
    int m_trayState = TrayNormal;
    int m_trayRaidCount = 0;
    int m_trayProgress = 0;
    bool m_closeEnabled = true;
};
