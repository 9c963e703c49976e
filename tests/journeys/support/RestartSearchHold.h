#pragma once

#include "MainWindowServices.h"

#include <atomic>
#include <functional>

namespace halvdesk::test {

/**
 * The window's services as the facade's restart wait (after a set-up or a firmware update) sees them,
 * with its searches held: a search the wait asks for holds the waiting thread until the program has
 * the enclosure's answer (@p answered: registered again, or refusing the password), and asks the
 * window to search again now and then meanwhile, as the wait itself would. The fake clock turns every
 * bit of real time a wait lasts into the waiting thread's seconds, so a search that takes long on a
 * slow machine would show as a long wait; held, the wait counts only its own steps. Everything else
 * goes to the window's services as it is.
 */
class RestartSearchHold : public MainWindowServices
{
public:
    RestartSearchHold(MainWindowServices *window, std::function<bool()> answered);

    MainWindowServices *window() const { return m_window; }
    /// Ends every hold, now and from now on (before the window goes).
    void release() { m_released.store(true); }

    bool isExiting() const override;
    bool waitCTDiscover() const override;
    bool isDeletingBrokenRaid() const override;
    bool refreshing() const override;
    bool isProgressWindowVisible() const override;
    QString configuringEnclosure() const override;
    bool updateCtrDiskFormatType() override;
    bool mountDiskUpdate(const QStringList &mounted) override;
    void requestControllerDiscovery() override;
    void showAllowServiceDiskAccessMessage() override;

private:
    MainWindowServices *m_window;
    std::function<bool()> m_answered;
    std::atomic<bool> m_released { false };
};

} // namespace halvdesk::test
