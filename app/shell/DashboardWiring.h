#pragma once

#include "MainPageHost.h"

#include <QObject>

class KavoToolTip;
class KavoToolTip2;
class KavoToolTip3;
class MainPage;
class RuriRerDialog;

/**
 * Connects the dashboard to the main window: creates the hint, disk and
 * enclosure pop-ups as children of the window, joins the main page's signals
 * with the window's, and answers the main page's host questions. A child of
 * the window; installs itself as the main page's host for its lifetime.
 */
class DashboardWiring : public QObject, public MainPageHost
{
    Q_OBJECT

public:
    DashboardWiring(RuriRerDialog *window, MainPage *page);
    ~DashboardWiring() override;

    KavoToolTip *hint() const { return m_hint; }
    KavoToolTip2 *diskPopup() const { return m_disk; }
    KavoToolTip3 *devicePopup() const { return m_device; }

    // MainPageHost
    void rememberedSelection(int &deviceIndex, int &raidSlot) const override;
    void setRememberedSelection(int deviceIndex, int raidSlot) override;
    bool firmwareCheckRunning() const override { return false; }
    void startFirmwareCheck() override;
    void updateDeviceName(const QString &deviceId) override;
    void updateOpenDisk(const QStringList &volumes) override;
    bool multiplierReminderShown() const override { return m_reminderShown; }
    void showEventTimer(int action) override;
    void bringToFront() override;

private:
    RuriRerDialog *m_window;
    MainPage *m_page;
    KavoToolTip *m_hint = nullptr;
    KavoToolTip2 *m_disk = nullptr;
    KavoToolTip3 *m_device = nullptr;
    int m_deviceIndex = 0;
    int m_raidSlot = 127;
    bool m_reminderShown = false;
    QStringList m_openVolumes;
};
