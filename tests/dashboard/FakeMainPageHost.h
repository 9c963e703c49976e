/*
 * Stands in for the main page behind the MainPageHost interface. A test sets the public fields to
 * steer the answers, and reads the request list and the stored values to see what was asked for.
 * The object makes itself the current instance when constructed and resets it to null when
 * destroyed, so a second one alive at the same time would disturb the first.
 */
#pragma once

#include "MainPageHost.h"

#include <QStringList>

namespace halvdesk::test {

/// Main-page host for tests: remembers the selection, records requests. Installs itself.
class FakeMainPageHost : public MainPageHost
{
public:
    FakeMainPageHost() { MainPageHost::setInstance(this); }
    ~FakeMainPageHost() override { MainPageHost::setInstance(nullptr); }

    int deviceIndex = 0;
    int raidSlot = 127;
    bool checkRunning = false;
    bool reminderShown = false;
    // Holds the calls in the order they came, with any argument in parentheses, such as
    // showEventTimer(2).
    QStringList requests;
    QStringList openVolumes;

    void rememberedSelection(int &index, int &slot) const override
    {
        index = deviceIndex;
        slot = raidSlot;
    }
    void setRememberedSelection(int index, int slot) override
    {
        deviceIndex = index;
        raidSlot = slot;
    }
    bool firmwareCheckRunning() const override { return checkRunning; }
    void startFirmwareCheck() override { requests << QStringLiteral("startFirmwareCheck"); }
    void updateDeviceName(const QString &id) override
    {
        requests << QStringLiteral("updateDeviceName(%1)").arg(id);
    }
    // Replaces the list, so a test sees the latest call and not a history.
    void updateOpenDisk(const QStringList &volumes) override { openVolumes = volumes; }
    bool multiplierReminderShown() const override { return reminderShown; }
    void showEventTimer(int action) override { requests << QStringLiteral("showEventTimer(%1)").arg(action); }
    void bringToFront() override { requests << QStringLiteral("bringToFront"); }
};

} // namespace halvdesk::test
