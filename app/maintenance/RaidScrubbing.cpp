/*
 * Lets the user view and change an enclosure's RAID scrubbing schedule. The constructor copies the
 * controller record, reads the current schedule into m_schedule, builds the widgets and then fills
 * them from it; only after that are the change signals connected. A user's change enables Apply,
 * whose click turns the widgets back into a schedule and sends it through an UpdateTimeWorker.
 * m_schedule keeps what was read, since switching scrubbing off sends those times back. Each
 * outcome of Apply closes the dialog, accepted only when the schedule was taken.
 */
#include "RaidScrubbing.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "EnclosureClaim.h"
#include "MainWindowWidgetServices.h"
#include "MaintenanceStyle.h"
#include "MaintenanceWorkers.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "SnapshotGuard.h"
#include "Switch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {
// These values go into the schedule's frequency field as they are. The combo box lists Daily
// first, so its entries carry the value as item data and the index must not be used for it.
enum Frequency { Weekly = 0, Daily = 1, Monthly = 2 };

QComboBox *makeCombo(int width, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setFixedSize(width, 28);
    combo->setStyleSheet(MaintenanceStyle::comboStyle());
    return combo;
}

// Each entry carries its number as data, so the padded text is for display only: "07" holds 7.
void fillNumbers(QComboBox *combo, int count)
{
    for (int i = 0; i < count; ++i)
        combo->addItem(QString::asprintf("%02d", i), i);
}

// A value that is not in the list selects the first entry, so a schedule with an odd hour still
// opens with a valid choice.
void selectData(QComboBox *combo, int data)
{
    const int index = combo->findData(data);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}
} // namespace

RaidScrubbing::RaidScrubbing(_CONTROLLER_INFO *info, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_info(std::make_unique<_CONTROLLER_INFO>())
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, info ? RuriRer::textOf(info->deviceId, sizeof info->deviceId) : QString());
    std::memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
    setObjectName(QStringLiteral("RaidScrubbing"));
    if (info) {
        *m_info = *info;
        // The read goes into a copy, so a failed call cannot leave m_schedule half filled.
        // deviceId() reads m_info, which is why the record is copied first.
        _RAID_SCRUBBING_TIME read = m_schedule;
        if (g_ZELKRaidAPI && g_ZELKRaidAPI->getRaidScrubbingScheduleTime(deviceId(), read))
            m_schedule = read;
    }
    // The widgets must exist before setInitialValues() touches them.
    updateLayout();
    setInitialValues();
}

RaidScrubbing::~RaidScrubbing() = default;

QString RaidScrubbing::deviceId() const
{
    return RuriRer::textOf(m_info->deviceId, sizeof m_info->deviceId);
}

void RaidScrubbing::updateLayout()
{
    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    QLabel *intro = MaintenanceStyle::label(tr("RAID Scrubbing scans the sectors of a RAID 5 or RAID 6 group "
                                               "and automatically attempts to repair "
                                               "failed sectors."),
                                            14, this);
    intro->setWordWrap(true);
    body->addWidget(intro);
    body->addSpacing(20);
    QLabel *schedule = MaintenanceStyle::label(
        tr("You can run RAID scrubbing on all RAID 5 and RAID 6 groups on a schedule."), 14, this);
    schedule->setWordWrap(true);
    body->addWidget(schedule);
    body->addSpacing(20);

    auto *switchRow = new QHBoxLayout;
    switchRow->setSpacing(0);
    switchRow->addWidget(MaintenanceStyle::label(tr("RAID Scrubbing Schedule"), 14, this));
    switchRow->addSpacing(10);
    m_switch = new Switch(QString(), this);
    m_switch->setFixedWidth(60);
    // The switch is built without text of its own, so assistive tools need this name to tell what
    // it controls.
    Retranslated::accessibleName(m_switch, [] { return tr("RAID Scrubbing Schedule"); });
    switchRow->addWidget(m_switch);
    switchRow->addStretch();
    body->addLayout(switchRow);
    body->addSpacing(10);

    m_frequency = makeCombo(150, this);
    m_frequency->addItem(tr("Daily"), Daily);
    m_frequency->addItem(tr("Weekly"), Weekly);
    m_frequency->addItem(tr("Monthly"), Monthly);
    m_day = makeCombo(150, this);
    m_hour = makeCombo(80, this);
    fillNumbers(m_hour, 24);
    m_minute = makeCombo(80, this);
    fillNumbers(m_minute, 60);

    auto *timeRow = new QHBoxLayout;
    timeRow->setSpacing(0);
    timeRow->addSpacing(10);
    timeRow->addWidget(m_frequency);
    timeRow->addSpacing(10);
    timeRow->addWidget(m_day);
    timeRow->addSpacing(10);
    timeRow->addWidget(m_hour);
    timeRow->addSpacing(5);
    timeRow->addWidget(MaintenanceStyle::label(QStringLiteral(":"), 14, this));
    timeRow->addSpacing(5);
    timeRow->addWidget(m_minute);
    timeRow->addStretch();
    body->addLayout(timeRow);
    body->addSpacing(30);
    body->addLayout(applyButtonRow());
    // An empty strip of fixed width keeps the column at least 575 pixels wide, however short the
    // translated texts are.
    auto *strip = new QWidget(this);
    strip->setFixedSize(575, 1);
    body->addWidget(strip);
    frameColumn(4, tr("Configure RAID Scrubbing Schedule"), false, 20, body);
    fitToWidth(600, false);

    connect(applyButton(), &QAbstractButton::clicked, this, &RaidScrubbing::applyClicked);
}

void RaidScrubbing::setCombosEnabled(bool enabled)
{
    for (QComboBox *combo : { m_frequency, m_day, m_hour, m_minute })
        combo->setEnabled(enabled);
}

// Frequency comes first, because resetDayCombobox() builds the day list from it and the day can
// only be selected in the finished list.
void RaidScrubbing::setInitialValues()
{
    const bool on = m_schedule.enabled != 0;
    m_switch->setChecked(on);
    // A schedule that is off opens on Weekly, whatever frequency was read.
    selectData(m_frequency, on ? m_schedule.frequency : int(Weekly));
    resetDayCombobox(true);
    const int frequency = m_frequency->currentData().toInt();
    // The list starts at index 0 and days of the month at 1, so day 15 selects index 14. A day out
    // of range keeps the first entry.
    if (frequency == Monthly && m_schedule.monthDay >= 1 && m_schedule.monthDay <= 31)
        m_day->setCurrentIndex(m_schedule.monthDay - 1);
    else if (frequency == Weekly && m_schedule.weekDay == 0)
        m_day->setCurrentIndex(6);
    else if (frequency == Weekly && m_schedule.weekDay >= 1 && m_schedule.weekDay <= 6)
        m_day->setCurrentIndex(m_schedule.weekDay - 1);
    // An hour or minute of -1 means none is set and shows as 00.
    selectData(m_hour, m_schedule.hour != -1 ? m_schedule.hour : 0);
    selectData(m_minute, m_schedule.minute != -1 ? m_schedule.minute : 0);
    setCombosEnabled(on);
    // Connected after the initial selection, so opening the dialog leaves Apply disabled.
    connect(m_switch, &QAbstractButton::clicked, this, &RaidScrubbing::switchSchedule);
    connect(m_frequency, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RaidScrubbing::frequencyChangedSlot);
    for (QComboBox *combo : { m_day, m_hour, m_minute })
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RaidScrubbing::slotChange);
}

// Rebuilds the day list for the chosen frequency and selects its first entry, so a day chosen
// before is lost. With Daily the box is left empty and hidden. At the initial call the box is not
// shown explicitly, since it appears together with the dialog.
void RaidScrubbing::resetDayCombobox(bool initial)
{
    const int frequency = m_frequency->currentData().toInt();
    // Clearing and refilling changes the current index several times; blocked, the box does not
    // call slotChange() for each step.
    const QSignalBlocker block(m_day);
    m_day->clear();
    if (frequency == Daily) {
        m_day->hide();
        return;
    }
    m_day->setEnabled(m_switch->isChecked());
    if (frequency == Monthly) {
        for (int d = 1; d <= 31; ++d)
            m_day->addItem(QString::asprintf("%02d", d), d - 1);
    } else {
        const QStringList days { tr("Monday"), tr("Tuesday"),  tr("Wednesday"), tr("Thursday"),
                                 tr("Friday"), tr("Saturday"), tr("Sunday") };
        for (int i = 0; i < days.size(); ++i)
            m_day->addItem(days.at(i), i);
    }
    m_day->setCurrentIndex(0);
    if (!initial)
        m_day->show();
}

// Setting the switch from code emits no clicked(), so this runs for a click and not for the
// initial state.
void RaidScrubbing::switchSchedule()
{
    setCombosEnabled(m_switch->isChecked());
    applyButton()->setEnabled(true);
}

void RaidScrubbing::frequencyChangedSlot(int)
{
    resetDayCombobox(false);
    applyButton()->setEnabled(true);
}

// The new value is not compared with the one read, so Apply stays enabled even when the user goes
// back to the old choice.
void RaidScrubbing::slotChange(int)
{
    applyButton()->setEnabled(true);
}

// Reverses the mapping of setInitialValues(). Day fields that the frequency does not use stay -1,
// so a daily schedule has both at -1.
_RAID_SCRUBBING_TIME RaidScrubbing::scheduleToSend() const
{
    if (!m_switch->isChecked()) {
        // Switching off keeps the times as read, not as shown.
        _RAID_SCRUBBING_TIME off = m_schedule;
        off.enabled = 0;
        return off;
    }
    _RAID_SCRUBBING_TIME s {};
    s.enabled = 1;
    s.frequency = m_frequency->currentData().toInt();
    // The position counts here, not the item data: index 14 becomes day 15 of the month, index 2
    // becomes Wednesday as 3, and index 6 becomes Sunday as 0.
    const int day = m_day->currentIndex();
    s.monthDay = -1;
    s.weekDay = -1;
    if (s.frequency == Monthly)
        s.monthDay = day + 1;
    else if (s.frequency == Weekly)
        s.weekDay = day == 6 ? 0 : day + 1;
    s.hour = m_hour->currentData().toInt();
    s.minute = m_minute->currentData().toInt();
    return s;
}

void RaidScrubbing::applyClicked()
{
    // The enclosure may have left since the dialog opened, so this is checked before a worker is
    // created.
    if (!SnapshotGuard::enclosureStillThere(tr("Configure RAID Scrubbing Schedule"), deviceId())) {
        reject();
        return;
    }
    // The mode has to be this one: the worker's apply() returns false for any other without
    // sending anything.
    auto *worker
        = new UpdateTimeWorker(deviceId(), UpdateTimeWorker::kModeScrubbingSchedule, scheduleToSend());
    if (ApplyHelper::run(worker)) {
        accept();
        return;
    }
    // A lost answer is not a refusal, as the enclosure may hold the new schedule already. It is
    // therefore told apart before the failure box, which would ask the user to try again.
    if (worker->isUnanswered()) {
        // Told once the enclosure answers again.
        ChangeKind::awaitedNotice(tr("Configure RAID Scrubbing Schedule"),
                                  MainWindowWidgetServices::deviceNameOf(deviceId()))
            .show();
        reject();
        return;
    }
    // A refused schedule is said, not only logged; the dialog then closes as not applied.
    MaintenanceStyle::showFailure(tr("Configure RAID Scrubbing Schedule"),
                                  tr("Failed to set the RAID scrubbing schedule. Please try again."));
    reject();
}
