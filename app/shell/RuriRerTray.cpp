#include "RuriRerTray.h"

RuriRerTray::RuriRerTray() = default;

RuriRerTray::~RuriRerTray() = default;

void RuriRerTray::traySetIcon(int state, int raidCount, const QString &devices, int progress, bool stayHidden)
{
    Q_UNUSED(devices)
    m_trayState = state;
    m_trayRaidCount = raidCount;
    m_trayProgress = progress;
    if (!stayHidden && !isVisible())
        showUI();
}

void RuriRerTray::setCloseActionEnable(bool enable, const QString &name)
{
    Q_UNUSED(name)
    m_closeEnabled = enable;
}

void RuriRerTray::showUI()
{
    show();
    raise();
    activateWindow();
}
