#include "DashboardWiring.h"

#include "CZELKRaidAPI.h"
#include "KavoToolTip.h"
#include "KavoToolTip2.h"
#include "KavoToolTip3.h"
#include "MainPage.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerDialog.h"

#include <QTimer>

DashboardWiring::DashboardWiring(RuriRerDialog *window, MainPage *page)
    : QObject(window)
    , m_window(window)
    , m_page(page)
{
    if (g_ZELKRaidAPI) {
        uchar device = 0;
        uchar raid = 255;
        g_ZELKRaidAPI->setCurrentControllerInfo(&device, &raid);
        m_deviceIndex = device;
        m_raidSlot = raid;
    }
    // The window's services answer as the main page's host when they are installed.
    if (!MainPageHost::instance())
        MainPageHost::setInstance(this);

    m_hint = new KavoToolTip(window);
    m_disk = new KavoToolTip2(window);
    m_device = new KavoToolTip3(window);
    connect(m_hint, &KavoToolTip::showHWSwitch, window, &RuriRerDialog::showHWSwitch);
    connect(window, &RuriRerDialog::showTip, m_hint, &KavoToolTip::slotShowUI);
    connect(m_device, &KavoToolTip3::tempAlertSetting, window, &RuriRerDialog::tempAlertSetting);
    // A closed disk pop-up takes the hover look off the slot it was opened from.
    connect(m_disk, &QDialog::finished, window, &RuriRerDialog::unHighlightDiskBtn);
    connect(m_disk, &InfoPopupFrame::hideTooltip, window, &RuriRerDialog::unHighlightDiskBtn);
    if (!page)
        return;
    connect(window, &RuriRerDialog::unHighlightDiskBtn, page, &MainPage::unHighlight);
    connect(page, &MainPage::showDiskInfoTip, m_disk, &KavoToolTip2::slotShowDiskInfoUI);
    connect(page, &MainPage::showDeviceInfoTip, m_device, &KavoToolTip3::slotShowDeviceInfoUI);

    connect(window, &RuriRerDialog::InfoChanged, page, &MainPage::windowInfoChanged);
    connect(window, &RuriRerPage::updateLanguageSignal, page, &MainPage::updateLanguage);
    connect(window, &RuriRerPage::updateLanguageSignal, page, &MainPage::windowLanguageChanged);
    connect(window, &RuriRerDialog::restart, page, &MainPage::restart);
    connect(window, &RuriRerDialog::recover, page, &MainPage::recover);
    connect(page, &MainPage::refreshDevice, window, &RuriRerDialog::refreshDevice);
    connect(page, &MainPage::ejectDevice, window, &RuriRerDialog::ejectDevice);
    connect(page, &MainPage::showSATAPortMultiplierRemind, window, [this] {
        m_reminderShown = true;
        emit m_window->showSATAPortMultiplierRemind();
    });
    connect(page, &MainPage::showInitProcess, window, &RuriRerDialog::showInitProcess);
    connect(page, &MainPage::closeProgressMessage, window, &RuriRerDialog::closeProgressMessage);
    connect(page, &MainPage::deviceChangeRequested, window, [] {
        if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
            services->deviceChange(true);
    });
}

DashboardWiring::~DashboardWiring()
{
    if (MainPageHost::instance() == this)
        MainPageHost::setInstance(nullptr);
}

void DashboardWiring::rememberedSelection(int &deviceIndex, int &raidSlot) const
{
    deviceIndex = m_deviceIndex;
    raidSlot = m_raidSlot;
}

void DashboardWiring::setRememberedSelection(int deviceIndex, int raidSlot)
{
    m_deviceIndex = deviceIndex;
    m_raidSlot = raidSlot;
}

void DashboardWiring::startFirmwareCheck()
{
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        services->restartUpdateChecks();
}

void DashboardWiring::updateDeviceName(const QString &deviceId)
{
    m_window->updateDeviceName(deviceId);
}

void DashboardWiring::updateOpenDisk(const QStringList &volumes)
{
    m_openVolumes = volumes;
}

void DashboardWiring::showEventTimer(int action)
{
    if (action != 0)
        return;
    QTimer::singleShot(2000, this, [this] {
        m_reminderShown = true;
        emit m_window->showSATAPortMultiplierRemind();
    });
}

void DashboardWiring::bringToFront()
{
    m_window->slotSingleApp();
}
