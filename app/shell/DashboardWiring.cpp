/*
 * Creates the window's three pop-ups and then mostly joins signals, so that page, pop-ups and
 * window work together without holding one another. Requests such as refresh or eject go from the
 * page to the window, and changes of state and language go back. The init page's worker gets a
 * callback instead of a signal.
 */
#include "DashboardWiring.h"

#include "InitInfoPage.h"
#include "KavoToolTip.h"
#include "KavoToolTip2.h"
#include "KavoToolTip3.h"
#include "MainPage.h"
#include "MainWindowWidgetServices.h"
#include "RuriRerDialog.h"

DashboardWiring::DashboardWiring(RuriRerDialog *window, MainPage *page)
    : QObject(window)
{
    m_hint = new KavoToolTip(window);
    m_disk = new KavoToolTip2(window);
    m_device = new KavoToolTip3(window);
    connect(window, &RuriRerDialog::showTip, m_hint, &KavoToolTip::slotShowUI);
    connect(m_hint, &KavoToolTip::showHWSwitch, window, &RuriRerDialog::showHWSwitch);
    connect(m_device, &KavoToolTip3::tempAlertSetting, window, &RuriRerDialog::tempAlertSetting);
    // A closed disk pop-up takes the hover look off the slot it was opened from.
    connect(m_disk, &QDialog::finished, window, &RuriRerDialog::unHighlightDiskBtn);
    connect(m_disk, &InfoPopupFrame::hideTooltip, window, &RuriRerDialog::unHighlightDiskBtn);
    // Without a page the pop-ups still exist and stay joined to the window; only the page's links
    // are left out.
    if (!page)
        return;
    // The window's signal serves as a relay: a closing disk pop-up raises it, and the page then
    // clears its highlight.
    connect(window, &RuriRerDialog::unHighlightDiskBtn, page, &MainPage::unHighlight);
    connect(page, &MainPage::showDiskInfoTip, m_disk, &KavoToolTip2::slotShowDiskInfoUI);
    connect(page, &MainPage::showDeviceInfoTip, m_device, &KavoToolTip3::slotShowDeviceInfoUI);

    connect(window, &RuriRerDialog::InfoChanged, page, &MainPage::windowInfoChanged);
    connect(window, &RuriRerPage::updateLanguageSignal, page, &MainPage::updateLanguage);
    // Slots on one signal run in the order they were connected, so updateLanguage comes before
    // windowLanguageChanged.
    connect(window, &RuriRerPage::updateLanguageSignal, page, &MainPage::windowLanguageChanged);
    connect(window, &RuriRerDialog::restart, page, &MainPage::restart);
    connect(window, &RuriRerDialog::recover, page, &MainPage::recover);
    connect(page, &MainPage::refreshDevice, window, &RuriRerDialog::refreshDevice);
    connect(page, &MainPage::ejectDevice, window, &RuriRerDialog::ejectDevice);
    connect(page, &MainPage::showSATAPortMultiplierRemind, window,
            &RuriRerDialog::showSATAPortMultiplierRemind);
    connect(page, &MainPage::showInitProcess, window, &RuriRerDialog::showInitProcess);
    connect(page, &MainPage::closeProgressMessage, window, &RuriRerDialog::closeProgressMessage);
    connect(page, &MainPage::deviceChangeRequested, window, [] {
        // Looked up at each signal, because there may be no services object at that moment.
        if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
            services->deviceChange(true);
    });
    if (InitInfoPage *init = page->initPage()) {
        // Called on the worker's thread; the window waits there for the poll it forces.
        init->worker()->updateInitStatus = [window](const QString &address, bool initialised) {
            // A callback, since the worker needs the returned result.
            return window->updateCTDeviceInitStatus(address, initialised);
        };
    }
}
