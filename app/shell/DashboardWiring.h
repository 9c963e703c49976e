#pragma once

#include <QObject>

class KavoToolTip;
class KavoToolTip2;
class KavoToolTip3;
class MainPage;
class RuriRerDialog;

/**
 * Connects the dashboard to the main window: creates the hint, disk and
 * enclosure pop-ups as children of the window and joins the main page's
 * signals with the window's. A child of the window.
 */
class DashboardWiring : public QObject
{
    Q_OBJECT

public:
    DashboardWiring(RuriRerDialog *window, MainPage *page);

    KavoToolTip *hint() const { return m_hint; }
    KavoToolTip2 *diskPopup() const { return m_disk; }
    KavoToolTip3 *devicePopup() const { return m_device; }

private:
    KavoToolTip *m_hint = nullptr;
    KavoToolTip2 *m_disk = nullptr;
    KavoToolTip3 *m_device = nullptr;
};
