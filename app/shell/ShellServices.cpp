#include "ShellServices.h"

#include "RuriRerDialog.h"

#include <QMetaObject>

ShellServices::ShellServices(RuriRerDialog *window)
    : m_window(window)
{
}

bool ShellServices::isExiting() const
{
    return m_window->isExiting();
}

bool ShellServices::waitCTDiscover() const
{
    return false;
}

bool ShellServices::isDeletingBrokenRaid() const
{
    return m_window->isDeletingBrokenRaid();
}

bool ShellServices::refreshing() const
{
    return false;
}

bool ShellServices::isProgressWindowVisible() const
{
    QMutexLocker locker(&m_window->m_stateLock);
    return m_window->m_progressVisible;
}

bool ShellServices::updateCtrDiskFormatType()
{
    return false;
}

bool ShellServices::mountDiskUpdate(const QStringList &mounted)
{
    Q_UNUSED(mounted)
    return false;
}

void ShellServices::requestControllerDiscovery()
{
    QMetaObject::invokeMethod(m_window, "discoverCTDeviceSig", Qt::QueuedConnection);
}

void ShellServices::showAllowServiceDiskAccessMessage()
{
    QMetaObject::invokeMethod(m_window, "showAllowServiceDiskAccessMessage", Qt::QueuedConnection);
}

QWidget *ShellServices::mainWindowWidget() const
{
    return m_window;
}

void ShellServices::showHWSwitch()
{
    emit m_window->showHWSwitch();
}

void ShellServices::writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra)
{
    Q_UNUSED(code)
    Q_UNUSED(deviceIndex)
    Q_UNUSED(slot)
    Q_UNUSED(extra)
}

void ShellServices::deviceChange(bool force)
{
    m_window->stateMonitor().setEvent(true, force);
}

void ShellServices::configRAIDFinish(bool success)
{
    Q_UNUSED(success)
}

bool ShellServices::getCreatingRaidPort(uchar &slot)
{
    return m_window->getCreatingRaidPort(slot);
}

bool ShellServices::getDeletingRaidPort(uchar &slot)
{
    return m_window->getDeletingRaidPort(slot);
}

QString ShellServices::applicationDataFolder() const
{
    return m_window->dataFolder();
}
