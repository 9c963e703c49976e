#include "RestartSearchHold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace halvdesk::test {

namespace {
/// A search that finds nothing (the finder's listening period ends in the clock's seconds) is asked
/// for again after this much real time.
constexpr int kSearchAgainMs = 3000;
/// The answer comes within seconds even on a loaded machine; this only ends a hold that waits in vain.
constexpr int kGiveUpMs = 120000;
} // namespace

RestartSearchHold::RestartSearchHold(MainWindowServices *window, std::function<bool()> answered)
    : m_window(window)
    , m_answered(std::move(answered))
{
}

bool RestartSearchHold::isExiting() const
{
    return m_window->isExiting();
}

bool RestartSearchHold::waitCTDiscover() const
{
    return m_window->waitCTDiscover();
}

bool RestartSearchHold::isDeletingBrokenRaid() const
{
    return m_window->isDeletingBrokenRaid();
}

bool RestartSearchHold::refreshing() const
{
    return m_window->refreshing();
}

bool RestartSearchHold::isProgressWindowVisible() const
{
    return m_window->isProgressWindowVisible();
}

QString RestartSearchHold::configuringEnclosure() const
{
    return m_window->configuringEnclosure();
}

bool RestartSearchHold::updateCtrDiskFormatType()
{
    return m_window->updateCtrDiskFormatType();
}

bool RestartSearchHold::mountDiskUpdate(const QStringList &mounted)
{
    return m_window->mountDiskUpdate(mounted);
}

void RestartSearchHold::requestControllerDiscovery()
{
    m_window->requestControllerDiscovery();
    // Only a worker's wait is held; the GUI thread runs the search.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    const QDeadlineTimer giveUp(kGiveUpMs);
    QDeadlineTimer again(kSearchAgainMs);
    while (!m_released.load() && !m_answered() && !m_window->isExiting() && !giveUp.hasExpired()) {
        if (again.hasExpired()) {
            m_window->requestControllerDiscovery();
            again.setRemainingTime(kSearchAgainMs);
        }
        QThread::msleep(10);
    }
}

void RestartSearchHold::showAllowServiceDiskAccessMessage()
{
    m_window->showAllowServiceDiskAccessMessage();
}

} // namespace halvdesk::test
