/*
 * Lets a test watch and steer code that talks to the main window through MainWindowWidgetServices.
 * Requests are kept in public fields to be checked afterwards, while answers come from fields set
 * beforehand. Destruction clears the registered instance whichever object it is, so only one fake
 * should live at a time.
 */
#pragma once

#include "MainWindowWidgetServices.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QWidget>

#include <atomic>

/// One event written through the main window.
struct WrittenEvent
{
    uint code;
    quint8 deviceIndex;
    quint8 slot;
    quint8 extra;
    bool operator==(const WrittenEvent &o) const
    {
        return code == o.code && deviceIndex == o.deviceIndex && slot == o.slot && extra == o.extra;
    }
};

/// Stands in for the main window of the shared dialogs: records what they ask of it. Installs itself.
class FakeWidgetHost : public MainWindowWidgetServices
{
public:
    FakeWidgetHost() { MainWindowWidgetServices::setInstance(this); }
    ~FakeWidgetHost() override { MainWindowWidgetServices::setInstance(nullptr); }

    QWidget *mainWindowWidget() const override { return widget; }
    void showHWSwitch() override { ++hwSwitchShown; }
    void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) override
    {
        events.append({code, deviceIndex, slot, extra});
    }
    void deviceChange(bool force) override
    {
        // Unforced requests leave no trace in the counter.
        if (force)
            ++forcedRescans;
    }
    void configRAIDFinish(bool success) override { raidFinished.append(success); }
    bool getCreatingRaidPort(uchar &slot) override
    {
        // Zero is a usable slot, so a negative number means no creation is running; the caller's
        // slot is then left untouched.
        if (creatingSlot < 0)
            return false;
        slot = uchar(creatingSlot);
        return true;
    }
    bool getDeletingRaidPort(uchar &slot) override
    {
        if (deletingSlot < 0)
            return false;
        slot = uchar(deletingSlot);
        return true;
    }

    QWidget *widget = nullptr;
    int hwSwitchShown = 0;
    QList<WrittenEvent> events;
    // Atomic, so a rescan requested on another thread can be counted while the test reads it.
    std::atomic<int> forcedRescans{0};
    QList<bool> raidFinished;
    int creatingSlot = -1;
    int deletingSlot = -1;
};

Q_DECLARE_METATYPE(WrittenEvent)
