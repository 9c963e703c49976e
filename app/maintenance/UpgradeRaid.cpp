/*
 * Lets the user add disks to an existing RAID group, or move the group to another RAID level, and
 * sends the change through a worker. The dialog works on its own copy of the controller record. A
 * selection in the disk list passes through slotSelClicked, which fits the level buttons to the
 * number of disks, has the planner work out the capacity and decides whether Apply is ready.
 * applyClicked checks everything again around its question before anything is sent. Meanwhile
 * raidChangedSlot replaces the record whenever the enclosure reports a change, and carries over
 * the choices that still fit.
 */
#include "UpgradeRaid.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "CheckBox.h"
#include "DiskComboBox.h"
#include "EnclosureClaim.h"
#include "GroupChangeRule.h"
#include "GroupPlanning.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "MaintenanceStyle.h"
#include "MaintenanceWorkers.h"
#include "OwnedQuestion.h"
#include "PushButton.h"
#include "RaidChangeOutcome.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Ports count from 0 and the user's disk numbers from 1, so ports 0 and 2 come out as "1, 3". An
// empty list gives an empty string.
QString numbers(const QList<uchar> &ports)
{
    QStringList parts;
    for (uchar s : ports)
        parts << QString::number(s + 1);
    return parts.join(QStringLiteral(", "));
}

// Either of the two SSD kinds counts; whatever else the port reports is handled as not solid
// state, an unknown value included.
bool isSolidState(std::int32_t kind)
{
    return kind == RURIRER_VENDOR_PRODUCT_VENDOR_SSD || kind == RURIRER_VENDOR_PRODUCT_SSD;
}

constexpr int kSelectorWidth = 290;
constexpr int kSelectorMinimumWidth = 200;

QString accentCapacity(quint32 units)
{
    return MaintenanceStyle::accentNumber(MaintenanceStyle::capacityText(units));
}
} // namespace

UpgradeRaid::UpgradeRaid(uchar raidIndex, _CONTROLLER_INFO *info, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_raidIndex(raidIndex)
    , m_info(std::make_unique<_CONTROLLER_INFO>())
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, info ? RuriRer::textOf(info->deviceId, sizeof info->deviceId) : QString());
    std::memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
    std::memset(&m_volume, 0, sizeof m_volume);
    setObjectName(QStringLiteral("UPGRADERAID"));
    // The copy keeps the dialog independent of how long the caller's record lives. A null record
    // leaves the zeroed one in place.
    if (info)
        *m_info = *info;
    if (isValidGroup()) {
        const _RAID_PORT &raid = group();
        // Read at the field's own width: a wider read would take in the next field.
        RuriRerUtils::getInstance()->getReverseString(
            reinterpret_cast<unsigned char *>(m_info->raidPorts[m_raidIndex].serial), m_groupSerial,
            sizeof raid.serial);
    }
    // Has to come before updateLayout: the description prints the members, and the selector is
    // told at construction whether the group holds solid state disks.
    readGroup();
    // The plan starts as the present members, so the first planner call has the unchanged group as
    // its previous plan.
    for (uchar port : qAsConst(m_members))
        m_planSlots[m_planCount++] = port;
    updateLayout();
    // The signal hands over a bare pointer to an array of slots, which can be relied on only while
    // the signal is being emitted, so the slot has to run within the emit and not from the event
    // queue.
    connect(m_selector, &DiskComboBox::updateSelection, this,
            QOverload<int *, int, uchar>::of(&UpgradeRaid::UpdateInfoForDiskSelectionChange),
            Qt::DirectConnection);
}

UpgradeRaid::~UpgradeRaid() = default;

QString UpgradeRaid::deviceId() const
{
    return RuriRer::textOf(m_info->deviceId, sizeof m_info->deviceId);
}

QString UpgradeRaid::configurationText() const
{
    return m_configLabel->text();
}

QString UpgradeRaid::afterText() const
{
    return m_afterLabel->text();
}

// Goes by the label's own hidden flag rather than by isVisible(), which would also be false while
// the dialog itself is not on screen.
QString UpgradeRaid::holdText() const
{
    return m_holdLabel->isHidden() ? QString() : m_holdLabel->text();
}

// Apply needs both a group that is not held and a finished choice. A hold also blanks the "After"
// figure, but its end does not bring the figure back here: raidChangedSlot does that by running
// the selection again. Call this after m_choiceReady or the record has changed.
void UpgradeRaid::followGroupState()
{
    const QString hold
        = isValidGroup() ? GroupChangeRule::reason(GroupChangeRule::forMembers(group().status)) : QString();
    MaintenanceStyle::showHold(m_holdLabel, hold);
    applyButton()->setEnabled(hold.isEmpty() && m_choiceReady);
    if (!hold.isEmpty())
        m_afterLabel->setText(QStringLiteral("--"));
}

// The slots of the last plan: the group's members at first, later the chosen disks followed by the
// members.
QList<int> UpgradeRaid::previousPlan() const
{
    QList<int> list;
    for (int i = 0; i < m_planCount; ++i)
        list << m_planSlots[i];
    return list;
}

// Derives the member list and the disk kind from the current record, so it has to run again each
// time m_info is replaced. A single solid state member makes the whole group count as one. An
// invalid group leaves no members and no solid state flag.
void UpgradeRaid::readGroup()
{
    m_members.clear();
    m_hasSolidState = false;
    if (!isValidGroup())
        return;
    m_members = GroupPlanning::dataPorts(*m_info, m_raidIndex);
    for (uchar port : qAsConst(m_members))
        m_hasSolidState = m_hasSolidState || isSolidState(m_info->sataPorts[port].mediaKind);
}

QString UpgradeRaid::describeGroup() const
{
    if (!isValidGroup())
        return QString();
    const _RAID_PORT &raid = group();
    if (raid.raidType == RURIRER_RAIDTYPE_SINGLE)
        return tr("Single (Disk %1)").arg(numbers(m_members));
    // The texts below bring their own "RAID ", so the first five characters of the name are cut:
    // "RAID 5" leaves "5".
    const QString name = RuriRerUtils::getInstance()
                             ->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(m_info->controllerType),
                                                 raid.raidType, raid.memberCount)
                             .mid(5);
    // The spares are asked of the API, not read from the record. At most 8 entries are read, slots
    // beyond the bays are dropped, and without an API object the group is described without
    // spares.
    _DISK_SPACE spares {};
    const int n
        = g_ZELKRaidAPI ? std::min(g_ZELKRaidAPI->getRaidSpareDisk(deviceId(), m_raidIndex, &spares), 8) : 0;
    QList<uchar> spareSlots;
    for (int i = 0; i < n; ++i) {
        if (spares.ports[i] < RuriRer::kDiskSlots)
            spareSlots << spares.ports[i];
    }
    return spareSlots.isEmpty() ? tr("RAID %1 (Disk %2)").arg(name, numbers(m_members))
                                : tr("RAID %1 (Disk %2) + Dedicated Spare (Disk %3)")
                                      .arg(name, numbers(m_members), numbers(spareSlots));
}

// Builds the widgets once, from the constructor. The order matters in places: the disk list is
// filled before the level buttons are made, and the hold and "After" labels must exist before
// followGroupState writes to them.
void UpgradeRaid::updateLayout()
{
    setFixedWidth(600);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    QLabel *intro = MaintenanceStyle::label(
        tr("Add disks to expand RAID group capacity, or migrate to another RAID type."), 14, this);
    intro->setWordWrap(true);
    body->addWidget(intro);
    body->addSpacing(20);
    QLabel *current = MaintenanceStyle::label(tr("Current configuration:"), 14, this);
    current->setStyleSheet(QStringLiteral("font-size: 14px;color: white;font-weight: bold"));
    body->addWidget(current);
    body->addSpacing(5);

    const _RAID_PORT &raid = group();
    auto *configBox = new QVBoxLayout;
    configBox->setContentsMargins(10, 0, 0, 0);
    configBox->setSpacing(5);
    m_configLabel = MaintenanceStyle::label(describeGroup(), 13, this);
    m_configLabel->setWordWrap(true);
    configBox->addWidget(m_configLabel);
    const QString groupCapacity = accentCapacity(isValidGroup() ? raid.capacity : 0);
    m_capacityLabel = MaintenanceStyle::label(tr("Capacity: %1").arg(groupCapacity), 13, this, true);
    m_capacityLabel->setWordWrap(true);
    configBox->addWidget(m_capacityLabel);
    m_holdLabel = MaintenanceStyle::holdLabel(this);
    configBox->addWidget(m_holdLabel);
    body->addLayout(configBox);
    body->addSpacing(20);

    // Steps.
    const bool refuseMixing = (m_info->capabilities >> 24) & 1u;
    // The selector is given the same two facts that offeredDisks judges by, the mixing bit and the
    // group's disk kind, so both have to be derived alike in the two places.
    m_selector = new DiskComboBox(nullptr, DISKCOMBO_MEMBERS, refuseMixing, m_hasSolidState, nullptr);
    Retranslated::accessibleName(m_selector, [] { return tr("Disks to Add"); });
    m_selector->setParent(this);
    // 447 px as drawn originally does not fit the 600 px dialog beside its captions at this font size;
    // a longer caption (de, fr, hu) takes its room from the list, not from the dialog's edge.
    m_selector->setFixedHeight(30);
    m_selector->setMinimumWidth(kSelectorMinimumWidth);
    m_selector->setMaximumWidth(kSelectorWidth);
    m_selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_selector->setPrompt(QObject::tr("----- Select disks -----"));
    // Kept so that raidChangedSlot can compare a later list with it and leave the selector alone
    // when nothing changed.
    m_offered = offeredDisks();
    fillDisks(m_offered);

    m_choiceGrid = new QGridLayout;
    m_choiceGrid->setContentsMargins(0, 0, 0, 0);
    m_choiceGrid->setVerticalSpacing(8);
    // Needs the count of good disks that fillDisks has just taken, since it ends by enabling the
    // levels that count allows.
    makeChoices();

    auto *steps = new QGridLayout;
    // The margin of 10 and the spacing of 40 leave room for the arrow shapes of paintEvent, which
    // reach 10 px to the left of a step label and 30 px to the right of it.
    steps->setContentsMargins(10, 0, 0, 0);
    steps->setHorizontalSpacing(40);
    steps->setVerticalSpacing(20);
    m_step1 = MaintenanceStyle::label(tr("Step 1."), 14, this);
    m_step2 = MaintenanceStyle::label(tr("Step 2."), 14, this);
    auto *field1 = new QHBoxLayout;
    field1->setSpacing(0);
    field1->addWidget(MaintenanceStyle::label(tr("Add disks:"), 14, this));
    field1->addSpacing(20);
    // The list takes the room beside its caption, up to its width: a long prompt needs it.
    field1->addWidget(m_selector);
    auto *field2 = new QHBoxLayout;
    field2->setSpacing(0);
    QLabel *typeCaption = MaintenanceStyle::label(tr("Select RAID type:"), 14, this);
    field2->addWidget(typeCaption, 0, Qt::AlignTop);
    field2->addSpacing(20);
    field2->addLayout(m_choiceGrid);
    field2->addStretch();
    steps->addWidget(m_step1, 0, 0, Qt::AlignVCenter);
    steps->addLayout(field1, 0, 1);
    steps->addWidget(m_step2, 1, 0, Qt::AlignTop);
    steps->addLayout(field2, 1, 1);
    steps->setColumnStretch(1, 1);
    body->addLayout(steps);
    body->addSpacing(20);

    auto *separator = new QWidget(this);
    // The dialog's width less the two side margins of 35 px, which gives 530. It has to follow if
    // either of them changes.
    separator->setFixedSize(600 - 70, 1);
    separator->setStyleSheet(QStringLiteral("background-color: rgba( 255, 255, 255, 30% )"));
    body->addWidget(separator);
    body->addSpacing(20);

    QLabel *capacityTitle = MaintenanceStyle::label(tr("Capacity:"), 13, this);
    capacityTitle->setStyleSheet(QStringLiteral("font-size: 13px;color: white;font-weight: bold"));
    body->addWidget(capacityTitle);
    body->addSpacing(10);
    auto *capacityForm = new QFormLayout;
    capacityForm->setContentsMargins(10, 0, 0, 0);
    capacityForm->setSpacing(5);
    capacityForm->addRow(MaintenanceStyle::label(tr("Before:"), 13, this),
                         MaintenanceStyle::label(groupCapacity, 13, this, true));
    // Dashes stand for "no figure" until a confirmed selection has been planned, and again while
    // the group is held.
    m_afterLabel = MaintenanceStyle::label(QStringLiteral("--"), 13, this, true);
    capacityForm->addRow(MaintenanceStyle::label(tr("After:"), 13, this), m_afterLabel);
    body->addLayout(capacityForm);
    body->addSpacing(40);
    body->addLayout(applyButtonRow());
    frameColumn(4, tr("RAID Expand/Migrate"), false, 20, body);

    // Connected only after the list was filled and the labels exist, so filling it cannot call a
    // slot that writes to a label not yet made.
    connect(m_selector, &DiskComboBox::selClicked, this, &UpgradeRaid::slotSelClicked);
    connect(m_selector, &QComboBox::editTextChanged, this, &UpgradeRaid::diskLabelUpdatedSlot);
    connect(applyButton(), &QAbstractButton::clicked, this, &UpgradeRaid::applyClicked);
    // A group that is already held when the dialog opens shows its reason at once.
    followGroupState();
}

// Lists the disks the API reports as available, with all that a row shows and whether it may be
// chosen. It is not a plain query: each call feeds the remembered icon of a slot back into the
// status lookup and stores the new one. Without an API object or a valid group the list is empty.
QList<UpgradeRaid::OfferedDisk> UpgradeRaid::offeredDisks()
{
    QList<OfferedDisk> offered;
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || !isValidGroup())
        return offered;
    const QString id = deviceId();
    // The least capacity a disk needs to be choosable, taken from the size asked for a spare of
    // this group.
    const quint32 minimum = quint32(api->getSpareDiskSize(id, m_raidIndex));
    // The bit matters only to a group without solid state disks: set, such a group takes no SSD;
    // clear, it does. A group with an SSD takes SSDs only, whatever the bit says.
    const bool refuseMixing = (m_info->capabilities >> 24) & 1u;
    _DISK_SPACE disks {};
    const int count = std::min(api->getAvailFreeDisks(id, &disks, true), 8);
    for (int i = 0; i < count; ++i) {
        const uchar s = disks.ports[i];
        if (s >= RuriRer::kDiskSlots)
            continue;
        OfferedDisk disk;
        disk.slot = s;
        const quint32 free = api->getDiskFreeCapacity(id, s);
        disk.total = api->getDiskActualCapacity(id, s);
        // Both figures are unsigned: with 120 free of a total of 100 the plain difference would
        // wrap to a huge number, so it counts as 0 used.
        disk.used = free < disk.total ? disk.total - free : 0;
        DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON shown = DISK_STATUS_ICON_NO_DISK;
        int counter = 0;
        RuriRerUtils::getInstance()->getDiskDisplayStatusIconType(
            m_info.get(), s, status, shown, DISK_STATUS_ICON(m_statusMemory[s]), false, &counter);
        // Stored before the empty slots are skipped, so the memory of a slot also follows a disk
        // that has gone.
        m_statusMemory[s] = shown;
        m_statusCounter[s] = counter;
        if (status == DISK_STATUS_ICON_NO_DISK)
            continue;
        disk.ssd = isSolidState(m_info->sataPorts[s].mediaKind);
        // The selector refuses a disk of another kind than the group's (an SSD group takes SSDs
        // only): such a disk is listed but not offered.
        const bool kindFits = disk.ssd == m_hasSolidState || (!m_hasSolidState && !refuseMixing);
        const DISK_STATUS_ICON look = DiskComboBox::rowLook(status, shown);
        disk.icon = DiskComboBox::rowIcon(disk.ssd, look);
        disk.word = look == DISK_STATUS_ICON_NORMAL ? tr("Good")
            : look == DISK_STATUS_ICON_ERROR        ? tr("Error")
                                                    : tr("Warning");
        disk.good = look == DISK_STATUS_ICON_NORMAL;
        // The disk's whole capacity is compared, not what is free on it. A minimum of 0 counts as
        // unknown and makes no disk choosable, rather than letting every size pass.
        disk.choosable = disk.good && kindFits && minimum != 0 && m_info->sataPorts[s].capacity >= minimum;
        offered << disk;
    }
    return offered;
}

// Replaces the rows of the selector and counts the good disks for enableChoices, which therefore
// has to run after it. A good disk counts even when its kind or size keeps it from being chosen.
void UpgradeRaid::fillDisks(const QList<OfferedDisk> &disks)
{
    m_selector->deleteDisk();
    m_goodDisks = 0;
    bool anyChoosable = false;
    for (const OfferedDisk &disk : disks) {
        // Whole percent, rounded down: 25 used of 200 gives 12. The product is taken in 64 bits
        // because in 32 bits it would overflow from 42,949,673 units on; a total of 0 gives 0
        // instead of a division by zero.
        const quint64 share = disk.total == 0 ? 0 : quint64(disk.used) * 100 / disk.total;
        m_goodDisks += disk.good ? 1 : 0;
        anyChoosable = anyChoosable || disk.choosable;
        m_selector->addDisk(tr("Disk %1").arg(disk.slot + 1), MaintenanceStyle::capacityText(disk.used),
                            MaintenanceStyle::capacityText(disk.total), disk.icon, QSize(22, 22), disk.slot,
                            double(share), !disk.choosable, disk.word, disk.ssd, DISKITEM_DISK_WITH_BAR);
    }
    // An empty list gets no header row, and the header is disabled when none of the disks can be
    // chosen.
    if (!disks.isEmpty())
        m_selector->addDisk(QString(), QString(), QString(), QStringLiteral(":/images/ic_disk_small.png"),
                            QSize(16, 16), 0, 0, !anyChoosable, QString(), false, DISKITEM_HEADER);
    m_selector->setCurrentIndex(-1);
}

// Offers the levels that the API names as targets for the present level and that the enclosure
// also supports. A level without a name, or one that already has a button, is passed over. Without
// an API object no button is made, and updateSupportRAIDType then never lets Apply become ready.
void UpgradeRaid::makeChoices()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api || !isValidGroup())
        return;
    const _RAID_PORT &raid = group();
    QVector<uchar> targets;
    api->getMigrateRAIDType(deviceId(), raid.raidType, &targets);
    QList<RURIRER_RAIDTYPE> supported;
    RuriRerUtils::getInstance()->getEnclosureSupportedRAIDType(m_info.get(), &supported);
    for (uchar t : qAsConst(targets)) {
        const QString name = RuriRerUtils::getInstance()->getRAIDNamebyType(
            RURIRER_CONTROLLERTYPE(m_info->controllerType), t, 0);
        if (!supported.contains(RURIRER_RAIDTYPE(t)) || name.isEmpty() || m_choices.values().contains(t))
            continue;
        auto *choice = new Qcommon::RadioBox(this);
        choice->setText(name);
        choice->setTextColor(QStringLiteral("white"), QStringLiteral("white"), QStringLiteral("#ACACAC"));
        choice->setStyleSheet(
            QStringLiteral("QRadioButton::indicator:unchecked {image: url(:/images/btn_radio_off.png);}"
                           "QRadioButton::indicator:checked {image: url(:/images/btn_radio_on.png);}"
                           "QRadioButton::indicator:disabled {image: url(:/images/btn_radio_disable.png);}"));
        choice->setChecked(false);
        choice->setFocusPolicy(Qt::NoFocus);
        // At least as tall as its text needs, so a larger font is not cut at the bottom.
        choice->ensurePolished();
        choice->setMinimumHeight(qMax(18, choice->minimumSizeHint().height()));
        choice->setMinimumWidth(160);
        // The map is keyed by the button's address, so its order means nothing; m_choiceOrder
        // keeps the order of the API's targets, which decides the first candidate and the fallback
        // level.
        m_choices.insert(choice, t);
        m_choiceOrder << choice;
        // One button per row: the grid holds nothing else, so its item count is the next free row,
        // and the third button goes to row 2.
        m_choiceGrid->addWidget(choice, m_choiceGrid->count(), 0, Qt::AlignTop);
        connect(choice, &QAbstractButton::clicked, this, &UpgradeRaid::slotRadioClicked);
    }
    enableChoices();
}

// Enables the levels that could be reached if all good disks were added, before the user has
// chosen any. With 2 members and 1 good disk RAID 5 is enabled (3 > 2) but RAID 6 is not (3 > 3).
// updateSupportRAIDType later narrows this to the disks really chosen.
void UpgradeRaid::enableChoices()
{
    const int members = m_members.size();
    const int good = m_goodDisks;
    const int current = group().raidType;
    for (Qcommon::RadioBox *choice : qAsConst(m_choiceOrder)) {
        const int t = m_choices.value(choice);
        const bool enabled = good > 0
            && (t == current || (t == RURIRER_RAIDTYPE_RAID1 && members + good > 1)
                || (t == RURIRER_RAIDTYPE_RAID5 && members + good > 2)
                || (t == RURIRER_RAIDTYPE_RAID6 && members + good > 3)
                || (t == RURIRER_RAIDTYPE_RAID10 && members + good > 3));
        choice->setEnabled(enabled);
        // The colours apply from the next state change on; apply them now.
        choice->updateStyleSheet();
    }
}

// Fits the level buttons to the members plus the disks now chosen, and returns whether a fitting
// level is checked afterwards. With nothing chosen all buttons are enabled and unchecked and the
// answer is false, which keeps Apply off.
bool UpgradeRaid::updateSupportRAIDType()
{
    if (m_choiceOrder.isEmpty())
        return false;
    const int selected = m_selector->getSelDiskPort(nullptr);
    if (selected < 1) {
        for (Qcommon::RadioBox *choice : qAsConst(m_choiceOrder)) {
            choice->setEnabled(true);
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted for the moment of clearing it.
            choice->setAutoExclusive(false);
            choice->setChecked(false);
            choice->setAutoExclusive(true);
        }
        return false;
    }
    const int n = m_members.size() + selected;
    const int current = group().raidType;
    Qcommon::RadioBox *firstCandidate = nullptr;
    Qcommon::RadioBox *checkedCandidate = nullptr;
    for (Qcommon::RadioBox *choice : qAsConst(m_choiceOrder)) {
        const int t = m_choices.value(choice);
        // A candidate may hold the check mark. An enabled but unchecked level can be clicked, but
        // does not fit this number of disks. With n = 3, RAID 1 is of that sort, RAID 5 is a
        // candidate and RAID 6 and RAID 10 are disabled; with n = 5, RAID 10 is enabled but
        // unchecked, as it needs an even number.
        enum { Candidate, EnabledUnchecked, Disabled } state = Disabled;
        if (t == current)
            state = Candidate;
        else if (t == RURIRER_RAIDTYPE_RAID1)
            state = n == 2 ? Candidate : n > 2 ? EnabledUnchecked : Disabled;
        else if (t == RURIRER_RAIDTYPE_RAID5 && n > 2)
            state = Candidate;
        else if (t == RURIRER_RAIDTYPE_RAID6 && n > 3)
            state = Candidate;
        else if (t == RURIRER_RAIDTYPE_RAID10 && n >= 4)
            state = n % 2 == 0 ? Candidate : EnabledUnchecked;
        if (state == Candidate) {
            choice->setEnabled(true);
            if (!firstCandidate)
                firstCandidate = choice;
            if (choice->isChecked())
                checkedCandidate = choice;
        } else {
            choice->setEnabled(state == EnabledUnchecked);
            choice->setAutoExclusive(false);
            choice->setChecked(false);
            choice->setDown(false);
            choice->setAutoExclusive(true);
        }
    }
    // The user's pick stands as long as it still fits. Otherwise the first candidate is checked,
    // also after a click on a level that was just unchecked above.
    if (checkedCandidate)
        return true;
    if (firstCandidate) {
        firstCandidate->setChecked(true);
        return true;
    }
    return false;
}

// The preview asks with the fallback, so it has a level to plan with even when none is checked.
// Apply asks without it and takes -1 as "nothing chosen", so a level the user does not see checked
// is never sent.
int UpgradeRaid::getSelRaidLevel(bool fallback) const
{
    for (Qcommon::RadioBox *choice : m_choiceOrder) {
        if (choice->isChecked())
            return m_choices.value(choice);
    }
    if (fallback && !m_choiceOrder.isEmpty())
        return m_choices.value(m_choiceOrder.first());
    return -1;
}

void UpgradeRaid::slotSelClicked(QWidget *, bool confirmed)
{
    std::memset(&m_volume, 0, sizeof m_volume);
    // updateSupportRAIDType stands first so that the level buttons follow the selection even when
    // it is not confirmed; the other way round the short circuit would skip it.
    const bool ok = updateSupportRAIDType() && confirmed;
    if (ok) {
        QList<uchar> ports;
        m_selector->getSelDiskPort(&ports);
        int list[RuriRer::kDiskSlots] = {};
        int n = 0;
        for (uchar s : qAsConst(ports)) {
            if (n < RuriRer::kDiskSlots)
                list[n++] = s;
        }
        UpdateInfoForDiskSelectionChange(list, n);
    } else {
        m_afterLabel->setText(QStringLiteral("--"));
    }
    // Set before followGroupState, which reads it. That call comes last because a hold has to
    // overwrite the figure just computed.
    m_choiceReady = ok;
    followGroupState();
}

// A new level changes the figures as a new set of disks does, so a click counts as confirming the
// present selection.
void UpgradeRaid::slotRadioClicked()
{
    slotSelClicked(nullptr, true);
}

void UpgradeRaid::UpdateInfoForDiskSelectionChange(int *nSelectedItem, int nCount, uchar)
{
    UpdateInfoForDiskSelectionChange(nSelectedItem, nCount);
}

// Plans the group with the given disks added and shows the resulting capacity. A null list plans
// the members alone. As a side effect the planner's callback moves the usage bars in the selector,
// and the plan is kept as the starting point of the next call.
void UpgradeRaid::UpdateInfoForDiskSelectionChange(int *ports, int count)
{
    if (!isValidGroup())
        return;
    const _RAID_PORT &raid = group();
    const int level = getSelRaidLevel(true);
    m_volume.raidType = uchar(level >= 0 ? level : raid.raidType);
    // Read as signed, so a stored value such as 0xFFFFFFFF means -1 and becomes 0 instead of a
    // huge reserve.
    m_volume.overProvisioning = quint32(std::max<std::int32_t>(std::int32_t(raid.overProvisioning), 0));
    // The planner's list holds at most the eight bays, each once.
    int list[RuriRer::kDiskSlots] = {};
    int n = 0;
    auto add = [&](int slot) {
        if (slot < 0 || slot >= RuriRer::kDiskSlots || n >= RuriRer::kDiskSlots)
            return;
        for (int i = 0; i < n; ++i) {
            if (list[i] == slot)
                return;
        }
        list[n++] = slot;
    };
    // The added disks go in front of the members: disk 3 added to members 0 and 1 gives 3, 0, 1.
    for (int i = 0; ports && i < count; ++i)
        add(ports[i]);
    for (uchar member : qAsConst(m_members))
        add(member);
    // The group's volume takes what its pool grows by, and the space the pool had besides it stays
    // free: "After" is the group's capacity now and that growth, as the page shows it once it ran.
    quint32 grows = 0;
    if (CZELKRaidAPI *api = g_ZELKRaidAPI) {
        api->updateCreateRAIDInfo(deviceId(), m_planSlots, m_planCount, list, n, m_volume,
                                  raid.overProvisioning, raid.overProvisioning,
                                  &UpgradeRaid::backupUpgradeRAIDCallback, nullptr, m_selector);
        // A second plan, of the group as it is now, gives the figure to compare with. It gets the
        // same disks as old and new plan, and no callback, so the bars keep showing the plan with
        // the added disks.
        _RAID_VOLUME now {};
        now.raidType = raid.raidType;
        int members[RuriRer::kDiskSlots] = {};
        int count = 0;
        for (uchar member : qAsConst(m_members)) {
            if (count < RuriRer::kDiskSlots)
                members[count++] = member;
        }
        api->updateCreateRAIDInfo(deviceId(), members, count, members, count, now, raid.overProvisioning,
                                  raid.overProvisioning, nullptr, nullptr, nullptr);
        // With 3000 units planned against 2000 now the growth is 1000, and a group of 1900 shows
        // 2900. A plan that is not larger adds 0, since the unsigned difference would wrap.
        grows = m_volume.capacity > now.capacity ? m_volume.capacity - now.capacity : 0;
    }
    m_afterLabel->setText(accentCapacity(raid.capacity + grows));
    // Overwritten only now, because the planner call above still needed the previous plan.
    std::copy(list, list + n, m_planSlots);
    m_planCount = n;
}

// The context is the selector that was passed as the planner's last argument; the cast is valid
// only as long as the two agree. A null context or a slot outside the bays is ignored.
void UpgradeRaid::backupUpgradeRAIDCallback(void *context, int slot, unsigned int free, unsigned int total)
{
    if (auto *selector = static_cast<DiskComboBox *>(context);
        selector && slot >= 0 && slot < RuriRer::kDiskSlots)
        selector->updatePercentage(uchar(slot), free, total);
}

void UpgradeRaid::diskLabelUpdatedSlot(const QString &)
{
    if (m_selector->hasSummary() && m_selector->getSelDiskPort(nullptr) > 0)
        m_selector->hidePopup();
}

// Sends the change after two rounds of checks, one before the question and one after it, because
// records keep arriving while the question is open. Once the worker has been started, each way out
// closes the dialog.
void UpgradeRaid::applyClicked()
{
    QList<uchar> ports;
    m_selector->getSelDiskPort(&ports);
    const int level = getSelRaidLevel(false);
    if (level == -1 || ports.isEmpty() || m_groupSerial.isEmpty()
        || GroupChangeRule::forMembers(group().status) != GroupChangeRule::Hold::None) {
        followGroupState();
        return;
    }
    const int current = group().raidType;
    const bool expansion = level == current;
    const QString title = expansion ? tr("RAID Expansion") : tr("RAID Migration");
    // Gone while the dialog was open, with the page behind showing another enclosure: not asked about.
    if (!SnapshotGuard::groupStillThere(title, *m_info, m_raidIndex)) {
        reject();
        return;
    }
    // raidChangedSlot may replace m_info while the question is open, so the state the user decided
    // on is kept apart for the comparisons that follow.
    const auto chosenFrom = std::make_unique<_CONTROLLER_INFO>(*m_info);
    // Goes with the dialog should the group change meanwhile.
    const int answer = OwnedQuestion::ask(
        this, title,
        tr("All data on the selected disks will be deleted. This process might take a long time. Are you "
           "sure you "
           "want to continue?"),
        QMessageBox::Question);
    if (answer != QMessageBox::Yes)
        return;
    // Left while the question was open: the question closed with the dialog or was answered first.
    if (!SnapshotGuard::groupStillThere(title, *chosenFrom, m_raidIndex)) {
        reject();
        return;
    }
    // A disk pulled while the question was open is named to no enclosure, and the box names it.
    const auto latest = std::make_unique<_CONTROLLER_INFO>();
    if (result() == 0 && g_ZELKRaidAPI && g_ZELKRaidAPI->getControllerInfo(deviceId(), *latest)) {
        if (const QList<uchar> gone = SnapshotGuard::disksGone(*chosenFrom, *latest, ports);
            !gone.isEmpty()) {
            SnapshotGuard::tellDisksGone(title, gone);
            return;
        }
    }
    // The list follows the enclosure while the question is open: what was asked about must still stand.
    QList<uchar> still;
    m_selector->getSelDiskPort(&still);
    if (still != ports || getSelRaidLevel(false) != level || result() != 0
        || GroupChangeRule::forMembers(group().status) != GroupChangeRule::Hold::None) {
        if (result() == 0)
            SnapshotGuard::tellNothingDone(
                title, GroupChangeRule::reason(GroupChangeRule::forMembers(group().status)));
        return;
    }
    // Makes raidChangedSlot ignore records from here on, so m_info stays the state the change was
    // chosen from. It is not reset, as each path below ends in accept().
    m_applying = true;
    // The worker is asked after a failed run whether it went unanswered, so it has to outlive
    // ApplyHelper::run.
    auto *worker
        = new UpgradeRaidWorker(deviceId(), m_groupSerial, m_raidIndex, ports, level,
                                expansion ? UpgradeRaidWorker::Expansion : UpgradeRaidWorker::Migration);
    // Named now: the box may come after the enclosure left.
    const QString id = deviceId();
    const QString enclosure = MainWindowWidgetServices::deviceNameOf(id);
    const QString name = MaintenanceStyle::groupName(id, group(), m_raidIndex);
    if (ApplyHelper::run(worker)) {
        ApplyHelper::refreshDevice();
        accept();
        return;
    }
    const RaidChangeOutcome::Change change
        = expansion ? RaidChangeOutcome::Change::Expansion : RaidChangeOutcome::Change::Migration;
    // No answer is not a refusal: the change may still have been taken, so the user gets a notice
    // of waiting instead of a failure.
    if (worker->isUnanswered()) {
        accept();
        ChangeKind::awaitedNotice(RaidChangeOutcome::titleOf(change), enclosure).show();
        return;
    }
    if (expansion)
        QCOMMON_LOG(Error, "[RURIRer] UpgradeRaid::applyClicked expandRAID failed(level %d->%d)", current,
                    level);
    else
        QCOMMON_LOG(Error, "[RURIRer] UpgradeRaid::applyClicked migrateRAID failed(level %d->%d)", current,
                    level);
    accept();
    const QString target = RuriRerUtils::getInstance()->getRAIDNamebyType(
        RURIRER_CONTROLLERTYPE(m_info->controllerType), uchar(level), 0);
    // A refusal is told by what the enclosure shows of the group once read again (a member lost
    // meanwhile), rather than by the disks the user chose, which may be fine.
    ApplyHelper::refreshDevice();
    const auto now = std::make_unique<_CONTROLLER_INFO>();
    // A reason is looked up only if the record can be read and still shows the same group at this
    // index; otherwise another group's state would be given as the cause, and the general failure
    // text is used.
    const bool known = g_ZELKRaidAPI && g_ZELKRaidAPI->getControllerInfo(id, *now)
        && SnapshotGuard::sameGroup(*m_info, *now, m_raidIndex);
    const QString cause = known
        ? GroupChangeRule::reason(GroupChangeRule::forMembers(now->raidPorts[m_raidIndex].status))
        : QString();
    (cause.isEmpty() ? RaidChangeOutcome::failed(change, enclosure, name, target)
                     : RaidChangeOutcome::failedBecause(change, enclosure, name, target, cause))
        .show();
}

// Takes over a new record of the enclosure while the dialog is open. The texts and the hold follow
// each record, but the disk list is rebuilt only when the offered disks differ, so an ordinary
// update does not disturb the choice.
void UpgradeRaid::raidChangedSlot(CONTROLLER_INFO *ctrlInfo)
{
    // The page forwards the records of the enclosure it shows; only this enclosure's concern the dialog.
    if (!ctrlInfo || !SnapshotGuard::sameEnclosure(*m_info, *ctrlInfo) || !isValidGroup() || m_applying
        || result() != 0)
        return;
    if (!SnapshotGuard::sameGroup(*m_info, *ctrlInfo, m_raidIndex)) {
        // The group was removed, replaced or migrated meanwhile: nothing here fits it any more.
        reject();
        SnapshotGuard::tellNothingDone(tr("RAID Expand/Migrate"));
        return;
    }
    *m_info = *ctrlInfo;
    // Comes before the description and the disk list, which both use the members and the disk kind
    // read here.
    readGroup();
    m_configLabel->setText(describeGroup());
    // Has to be read before followGroupState rewrites the label.
    const bool wasHeld = !holdText().isEmpty();
    followGroupState();
    if (wasHeld && holdText().isEmpty())
        slotRadioClicked(); // whole again: the figures of the choice come back

    const QList<OfferedDisk> offered = offeredDisks();
    if (offered == m_offered)
        return;
    m_offered = offered;
    // The disks chosen that are still offered stay chosen; the figures follow what is left.
    const QList<int> chosen = m_selector->committedSlots();
    m_selector->hidePopup();
    {
        // Keeps the selector's signals from reaching the slots while its rows are half replaced.
        // The block ends before the choice is restored, so what is emitted then gets through.
        const QSignalBlocker blocker(m_selector);
        fillDisks(offered);
    }
    enableChoices();
    // With disks in slots 2 and 5 chosen and the one in slot 5 gone, only slot 2 is kept. A disk
    // that is still listed but no longer choosable is dropped as well.
    QList<uchar> kept;
    for (const OfferedDisk &disk : offered) {
        if (disk.choosable && chosen.contains(int(disk.slot)))
            kept << disk.slot;
    }
    // Rows may have moved in the new list, so each slot is looked up again instead of reusing an
    // old row number.
    for (uchar slot : qAsConst(kept)) {
        if (DiskItem *row = m_selector->itemAt(m_selector->getSelIndex(slot)))
            row->setClick(true);
    }
    m_selector->slotItemSelChanged();
    if (kept.isEmpty())
        m_selector->clearItemSlots();
    else
        m_selector->selItemSlots();
}

// Draws the arrow shapes behind the step labels; child widgets are painted after their parent, so
// the text stays on top.
void UpgradeRaid::paintEvent(QPaintEvent *event)
{
    RuriRerFrameDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#464646")));
    for (QLabel *step : { m_step1, m_step2 }) {
        if (!step)
            continue;
        const QPoint p = step->mapTo(this, QPoint(0, 0));
        const int w = step->width();
        const int h = step->height();
        // For a label at x = 45 that is 40 wide and 20 high, the body runs from 35 to 95 and the
        // tip lies at 115, 10 below the top edge.
        const QPoint tag[] = { { p.x() - 10, p.y() },
                               { p.x() + w + 10, p.y() },
                               { p.x() + w + 30, p.y() + h / 2 },
                               { p.x() + w + 10, p.y() + h },
                               { p.x() - 10, p.y() + h } };
        painter.drawPolygon(tag, 5);
    }
}
