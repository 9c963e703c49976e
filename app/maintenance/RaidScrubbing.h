#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

#include <memory>

class QComboBox;
class Switch;

/**
 * "Configure RAID Scrubbing Schedule": switches the enclosure's scheduled
 * scrubbing on or off and sets when it runs (daily, weekly on a weekday or
 * monthly on a day, at an hour and minute). Reads the schedule once when built,
 * writes it on Apply through UpdateTimeWorker.
 */
class RaidScrubbing : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    RaidScrubbing(_CONTROLLER_INFO *info, QWidget *parent = nullptr);
    ~RaidScrubbing() override;

    /// The schedule Apply would send now.
    _RAID_SCRUBBING_TIME scheduleToSend() const;
    /// The schedule as read when the dialog opened.
    const _RAID_SCRUBBING_TIME &readSchedule() const { return m_schedule; }

    Switch *scheduleSwitch() const { return m_switch; }
    QComboBox *frequencyCombo() const { return m_frequency; }
    QComboBox *dayCombo() const { return m_day; }
    QComboBox *hourCombo() const { return m_hour; }
    QComboBox *minuteCombo() const { return m_minute; }

private slots:
    void applyClicked();
    void frequencyChangedSlot(int index);
    void switchSchedule();
    void slotChange(int index);

private:
    void updateLayout();
    void setInitialValues();
    void resetDayCombobox(bool initial);
    void setCombosEnabled(bool enabled);
    QString deviceId() const;

    _RAID_SCRUBBING_TIME m_schedule { 0, 0, -1, -1, -1, -1 };
    std::unique_ptr<_CONTROLLER_INFO> m_info;
    Switch *m_switch = nullptr;
    QComboBox *m_frequency = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_hour = nullptr;
    QComboBox *m_minute = nullptr;
};
