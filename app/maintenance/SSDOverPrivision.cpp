/*
 * Lets the user lower the over-provisioning percentage of a RAID group, showing the capacity and
 * reserved space each typed value would give. The constructor copies the controller record and
 * prefers the percentage the enclosure reports over the recorded one. Each edit then runs through
 * reservedSpaceChanged, which sets the figures and m_valueReady. followGroupState combines that
 * flag with the group's status to decide whether Apply is enabled, and raidChangedSlot repeats
 * this with every newer record of the same group. applyClicked runs the change in a worker and
 * reads the enclosure back before it chooses the log code and message. For anything but a valid
 * group slot the dialog only displays.
 */
#include "SSDOverPrivision.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "DesktopLauncher.h"
#include "EnclosureClaim.h"
#include "GroupChangeRule.h"
#include "GroupPlanning.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "MaintenanceStyle.h"
#include "MaintenanceWorkers.h"
#include "PlainText.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerLinks.h"
#include "RuriRerUtils.h"
#include "SizeUnits.h"
#include "SnapshotGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Used for the field's placeholder text only; the bound enforced on input is the group's current
// percentage, m_percent.
constexpr int kMaxPercent = 60;
// The event-log codes of an over-provisioning change's outcome.
constexpr uint kEventSet = 121;
constexpr uint kEventNotSet = 122;
// Logged when the worker reports failure but the enclosure already holds the requested percentage.
constexpr uint kEventSetVolumeNotGrown = 123;
// %1 takes the font size and %2 the text colour, so the sheet must be filled by two arg() calls in
// that order.
const char kFieldStyle[] = "QLineEdit {padding-left: 2px;padding-right: 2px;font-size: %1px;color: %2;"
                           "background-color: #222222;border: 1px solid #848484}";
} // namespace

SSDOverPrivision::SSDOverPrivision(STORAGE_TYPE type, unsigned char index, _CONTROLLER_INFO *info,
                                   QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_type(type)
    , m_index(index)
    , m_info(std::make_unique<_CONTROLLER_INFO>())
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, info ? RuriRer::textOf(info->deviceId, sizeof info->deviceId) : QString());
    // With a null info the record stays zeroed, so the reads below see zeros and not leftover
    // memory.
    std::memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
    setObjectName(QStringLiteral("SSDOP"));
    if (info)
        *m_info = *info;
    // May be null, so each use in this file checks it first.
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (isGroup()) {
        const _RAID_PORT &raid = m_info->raidPorts[m_index];
        // The percentage is read as signed and clamped: a stored -1 becomes 0. Taken as unsigned
        // it would be 4294967295, and practically every typed value would pass the comparison with
        // m_percent.
        m_percent = quint32(std::max<std::int32_t>(std::int32_t(raid.overProvisioning), 0));
        m_total = raid.capacity;
        // The enclosure's answer goes to a separate variable and is copied only on success, so a
        // failed call leaves the recorded percentage in force.
        uint read = m_percent;
        if (api && api->getSSDOverPrivisionPercentage(deviceId(), m_type, m_index, read))
            m_percent = read;
        else
            QCOMMON_LOG(Error, "[RURIRer] SSDOverPrivision getSSDOverPrivisionPercentage failed");
    } else if (m_type == STORAGE_TYPE_DISK && m_index < RuriRer::kDiskSlots && api) {
        m_total = api->getDiskActualCapacity(deviceId(), m_index);
    }
    // Must come last: the layout reads m_percent and m_total while it fills the labels and the
    // field.
    updateLayout();
}

SSDOverPrivision::~SSDOverPrivision() = default;

// Guards every index into raidPorts in this class; code that uses m_index on that table has to
// pass this check first.
bool SSDOverPrivision::isGroup() const
{
    // A slot outside the table gives a dialog that changes nothing.
    return m_type == STORAGE_TYPE_RAID && m_index < RuriRer::kRaidSlots;
}

QString SSDOverPrivision::deviceId() const
{
    return RuriRer::textOf(m_info->deviceId, sizeof m_info->deviceId);
}

void SSDOverPrivision::updateLayout()
{
    setFixedWidth(600);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 35, 25);
    body->setSpacing(0);
    // The argument carries the quotes and the style attribute as well as the address, which is why
    // the translated text has a bare href=%1.
    const QString link = QStringLiteral("\"%1\" style=\"color:#68BDFF;\"")
                             .arg(QLatin1String(RuriRerLinks::kSsdOverProvisioning));
    QLabel *infoLabel = MaintenanceStyle::label(
        tr("Reserve space on the SSDs to improve write performance and disk life span. For more information, "
           "click <a href=%1>here</a>.")
            .arg(link),
        14, this, true);
    infoLabel->setWordWrap(true);
    infoLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // QLabel emits linkActivated only while it does not open links itself, and showHyperlinkAction
    // depends on that signal.
    infoLabel->setOpenExternalLinks(false);
    connect(infoLabel, &QLabel::linkActivated, this, &SSDOverPrivision::showHyperlinkAction);
    body->addWidget(infoLabel);
    body->addSpacing(20);

    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setVerticalSpacing(8);
    grid->addWidget(MaintenanceStyle::label(tr("Total capacity:"), 14, this), 0, 0);
    // Kept as a member because the label is set back to this text whenever no planned capacity
    // applies: on a hold, an empty or rejected value, or the current percentage.
    m_totalText = MaintenanceStyle::accentNumber(MaintenanceStyle::capacityText(m_total));
    m_totalLabel = MaintenanceStyle::label(m_totalText, 14, this, true);
    grid->addWidget(m_totalLabel, 0, 1);
    grid->addWidget(MaintenanceStyle::label(tr("Reserved space:"), 14, this), 1, 0);
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(0);
    m_field = new QLineEdit(this);
    m_field->setFixedSize(50, 28);
    m_field->setPlaceholderText(QStringLiteral("1-%1").arg(kMaxPercent));
    Retranslated::accessibleName(m_field, [] { return tr("Reserved space"); });
    m_field->setStyleSheet(QString::fromLatin1(kFieldStyle).arg(14).arg(QStringLiteral("white")));
    fieldRow->addWidget(m_field);
    fieldRow->addSpacing(6);
    m_reservedLabel = MaintenanceStyle::label(QString(), 14, this, true);
    fieldRow->addWidget(m_reservedLabel);
    fieldRow->addStretch();
    grid->addLayout(fieldRow, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 130);
    body->addLayout(grid);
    body->addSpacing(15);
    // Has to exist before followGroupState runs at the end of this method, since that call writes
    // to it.
    m_holdLabel = MaintenanceStyle::holdLabel(this);
    body->addWidget(m_holdLabel);
    body->addSpacing(15);

    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(0);
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/ic_remind.png")));
    noteRow->addWidget(icon, 0, Qt::AlignTop);
    noteRow->addSpacing(10);
    auto *note = new QLabel(tr("You cannot increase the over-provisioning amount later."), this);
    note->setStyleSheet(QStringLiteral("font-size: 13px;color: #459EFF;"));
    note->setWordWrap(true);
    note->setMinimumWidth(520);
    noteRow->addWidget(note, 1, Qt::AlignTop);
    body->addLayout(noteRow);
    body->addSpacing(30);
    body->addLayout(applyButtonRow());
    frameColumn(4, tr("Edit SSD Over-Provisioning"), false, 20, body);

    if (isGroup()) {
        // Filled before textChanged is connected, so opening the dialog does not count as an edit.
        m_field->setText(QString::number(m_percent));
        QString capacity;
        QString reserved;
        // No typed percentage exists yet, so -1 is handed on to the planning call. Only the
        // reserved figure is used; the total label already shows the recorded capacity.
        calculateCapacityandReservedSpace(-1, capacity, reserved);
        m_reservedLabel->setText(QStringLiteral("% = ") + MaintenanceStyle::accentNumber(reserved));
        connect(m_field, &QLineEdit::textChanged, this, &SSDOverPrivision::reservedSpaceChanged);
        connect(applyButton(), &QAbstractButton::clicked, this, &SSDOverPrivision::applyClicked);
    } else {
        // Over-provisioning belongs to RAID groups: a single disk (or a bad slot) shows its capacity only.
        m_field->setText(QStringLiteral("--"));
        // This branch connects neither the field nor the Apply button, and raidChangedSlot returns
        // early for it.
        m_field->setEnabled(false);
        m_reservedLabel->setText(QStringLiteral("% = --"));
    }
    followGroupState();
}

QString SSDOverPrivision::holdText() const
{
    // isHidden reports the label's own state. isVisible would also be false while the dialog
    // itself is not on screen, and a hold would then look absent.
    return m_holdLabel->isHidden() ? QString() : m_holdLabel->text();
}

// Apply needs two independent conditions: no hold from the group's status, and a usable typed
// value. The second is remembered in m_valueReady, so a status change can switch the button
// without parsing the field again.
void SSDOverPrivision::followGroupState()
{
    const QString hold = isGroup()
        ? GroupChangeRule::reason(GroupChangeRule::forOverProvisioning(m_info->raidPorts[m_index].status))
        : QString();
    MaintenanceStyle::showHold(m_holdLabel, hold);
    // A held group's capacity is the one it has: the disks present now plan no group it could take.
    if (!hold.isEmpty())
        m_totalLabel->setText(m_totalText);
    applyButton()->setEnabled(hold.isEmpty() && m_valueReady);
}

void SSDOverPrivision::raidChangedSlot(CONTROLLER_INFO *ctrlInfo)
{
    // Records are ignored once applyClicked has started its change, so m_info stays the group that
    // change was asked for. They are also ignored after the dialog was accepted.
    if (!ctrlInfo || !isGroup() || !SnapshotGuard::sameEnclosure(*m_info, *ctrlInfo) || m_applying
        || result() != 0)
        return;
    if (!SnapshotGuard::sameGroup(*m_info, *ctrlInfo, m_index)) {
        // The group was removed or replaced meanwhile: its percentage is no longer the one shown.
        reject();
        SnapshotGuard::tellNothingDone(tr("Edit SSD Over-Provisioning"));
        return;
    }
    *m_info = *ctrlInfo;
    // Read before followGroupState, which rewrites the label holdText looks at. Only the step from
    // held to free recalculates the figures.
    const bool wasHeld = !holdText().isEmpty();
    followGroupState();
    if (wasHeld && holdText().isEmpty())
        reservedSpaceChanged(); // whole again: the figures of the value typed come back
}

// Plans with the disks in the current m_info. Both texts are cleared first, so they come back
// empty when there is no valid group.
void SSDOverPrivision::calculateCapacityandReservedSpace(int percent, QString &capacity, QString &reserved)
{
    capacity.clear();
    reserved.clear();
    if (!isGroup())
        return;
    const _RAID_VOLUME volume = GroupPlanning::planPresentDisks(*m_info, m_index, percent);
    capacity = MaintenanceStyle::capacityText(volume.capacity);
    reserved = MaintenanceStyle::capacityText(volume.reserved);
}

// Spaces are dropped anywhere in the text, so "1 0" reads as 10. Empty, non-numeric or overflowing
// text gives 0, a value that can never be applied. Callers that must tell empty from 0 use the
// text output.
int SSDOverPrivision::fieldValue(QString *text) const
{
    QString t = m_field->text();
    t.remove(QLatin1Char(' '));
    if (text)
        *text = t;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? v : 0;
}

void SSDOverPrivision::setFieldColour(const char *colour)
{
    m_field->setStyleSheet(QString::fromLatin1(kFieldStyle).arg(14).arg(QLatin1String(colour)));
    // The colour doubles as the validity state: passing "red" marks the input invalid, any other
    // colour clears the mark.
    m_invalid = qstrcmp(colour, "red") == 0;
}

void SSDOverPrivision::reservedSpaceChanged()
{
    QString t;
    const int v = fieldValue(&t);
    // The unsigned cast also rejects negatives: -5 becomes 4294967291, above any real percentage.
    // With m_percent at 10, typing 12 turns the field red, while 10, 4 and an empty field stay
    // white.
    const bool valid = t.isEmpty() || quint32(v) <= m_percent;
    if (valid) {
        setFieldColour("white");
        const QString zero = SizeUnits::text(QStringLiteral("0"), SizeUnits::Unit::GB);
        QString capacity = zero;
        QString reserved = zero;
        if (!t.isEmpty())
            calculateCapacityandReservedSpace(v, capacity, reserved);
        // An unchanged percentage shows the recorded capacity, not one planned from the disks
        // present.
        if (t.isEmpty() || quint32(v) == m_percent) {
            m_totalLabel->setText(m_totalText);
        } else {
            // Two words mean a number with its unit, shown as it is; anything else is given the GB
            // unit.
            const QStringList words = capacity.split(QLatin1Char(' '));
            m_totalLabel->setText(MaintenanceStyle::accentNumber(
                words.size() == 2 ? capacity : SizeUnits::text(capacity, SizeUnits::Unit::GB)));
        }
        const QStringList words = reserved.split(QLatin1Char(' '));
        m_reservedLabel->setText(words.size() == 2
                                     ? QStringLiteral("% = ") + MaintenanceStyle::accentNumber(reserved)
                                     : QStringLiteral("% = %1").arg(reserved));
    } else {
        setFieldColour("red");
        m_reservedLabel->setText(
            QStringLiteral("% = ")
            + MaintenanceStyle::accentNumber(SizeUnits::text(QStringLiteral("0"), SizeUnits::Unit::GB)));
        m_totalLabel->setText(m_totalText);
    }
    // Stricter than the colour check: the value must be a real reduction. At 10 percent, 1 to 9
    // enable Apply, while 0 and 10 are displayed but cannot be applied. At 0 or 1 percent no value
    // qualifies.
    m_valueReady = v >= 1 && quint32(v) < m_percent;
    followGroupState();
}

void SSDOverPrivision::applyClicked()
{
    // Range and hold are tested again here against the current field and record, so starting a
    // change does not rest on the button's state alone.
    const int v = fieldValue();
    if (!isGroup() || v < 1 || quint32(v) >= m_percent
        || GroupChangeRule::forOverProvisioning(m_info->raidPorts[m_index].status)
            != GroupChangeRule::Hold::None) {
        setFieldColour("red");
        m_field->setFocus();
        return;
    }
    // The page behind may show another enclosure by now: its records no longer reach this dialog.
    if (!SnapshotGuard::groupStillThere(tr("Edit SSD Over-Provisioning"), *m_info, m_index)) {
        reject();
        return;
    }
    // Never cleared, because every path from here closes the dialog through accept or reject.
    m_applying = true;
    // Named now: the outcome may come after the group changed.
    const QString id = deviceId();
    const QString name = MaintenanceStyle::groupName(id, m_info->raidPorts[m_index], m_index);
    auto *worker = new UpdateSSDOPWorker(m_type, id, m_index, quint32(v));
    const bool ok = ApplyHelper::run(worker);
    const QString title = tr("Edit SSD Over-Provisioning");
    // The worker is queried after run returns, so it must still exist at this point.
    if (worker->isUnanswered()) {
        // Told, and logged, once the enclosure answers again.
        reject();
        ChangeKind::awaitedNotice(title, MainWindowWidgetServices::deviceNameOf(id)).show();
        return;
    }
    ApplyHelper::refreshDevice();
    // Told from what the enclosure took, whatever else comes meanwhile: an answer that failed may
    // follow a percentage taken, and a group's failure a change that went through.
    uint held = 0;
    // Example: 7 was asked for and the run failed. If the enclosure now reads 7, the change counts
    // as taken; if it still reads 10, it does not. A successful run skips the query.
    const bool taken = ok
        || (g_ZELKRaidAPI && g_ZELKRaidAPI->getSSDOverPrivisionPercentage(id, m_type, m_index, held)
            && held == uint(v));
    const auto now = std::make_unique<_CONTROLLER_INFO>();
    // The reason comes from a fresh record, as the status may have changed during the run. It
    // stays empty if the record cannot be read or the slot now holds another group.
    const QString cause = g_ZELKRaidAPI && g_ZELKRaidAPI->getControllerInfo(id, *now)
            && SnapshotGuard::sameGroup(*m_info, *now, m_index)
        ? GroupChangeRule::reason(GroupChangeRule::forOverProvisioning(now->raidPorts[m_index].status))
        : QString();
    // All texts go into one arg() call, which substitutes in a single pass, so a group name
    // containing "%2" is not mistaken for a placeholder.
    const QByteArray outcome
        = QStringLiteral("%1: %2% %3 %4")
              .arg(name, QString::number(v),
                   QLatin1String(ok ? "set" : (taken ? "set, its LUN not grown" : "not set")), cause)
              .toUtf8();
    if (ok)
        QCOMMON_LOG(Info, "[RURIRer] SSDOverPrivision::applyClicked %s", outcome.constData());
    else
        QCOMMON_LOG(Error, "[RURIRer] SSDOverPrivision::applyClicked %s", outcome.constData());
    // Success logs 121, a percentage taken despite the failure 123, and no change 122.
    ApplyHelper::writeLog(id, ok ? kEventSet : (taken ? kEventSetVolumeNotGrown : kEventNotSet), m_index,
                          quint8(v));
    // The boxes read their text as markup: the name the user gave is escaped once, for that.
    const QString shownName = name.toHtmlEscaped();
    if (ok) {
        accept();
        RuriRerUtils::getInstance()->showMessageBox(title, Qcommon::richText(setText(shownName, v, true)),
                                                    QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    reject();
    if (taken)
        RuriRerUtils::getInstance()->showMessageBox(
            title,
            Qcommon::richText(setText(shownName, v, false)
                              + (cause.isEmpty() ? QString() : QLatin1Char(' ') + cause.toHtmlEscaped())),
            QMessageBox::Ok, QMessageBox::Warning);
    else
        MaintenanceStyle::showFailure(
            title,
            cause.isEmpty() ? tr("Failed to change SSD over-provisioning. Please try again.")
                            : Qcommon::richText(tr("Failed to change SSD over-provisioning of %1. %2")
                                                    .arg(shownName, cause.toHtmlEscaped())));
}

// The group name must arrive already escaped, because callers pass the result on as rich text.
QString SSDOverPrivision::setText(const QString &group, int percent, bool volumeGrown)
{
    return volumeGrown
        ? tr("The SSD over-provisioning of %1 is now %2%.").arg(group, QString::number(percent))
        : tr("The SSD over-provisioning of %1 is now %2%, but the space it set free could not be added to "
             "its volume.")
              .arg(group, QString::number(percent));
}

void SSDOverPrivision::showHyperlinkAction(const QString &)
{
    // Only the fixed address, whatever the label's text says.
    Qcommon::DesktopLauncher::instance()->openUrl(
        QUrl(QString::fromLatin1(RuriRerLinks::kSsdOverProvisioning)));
}
