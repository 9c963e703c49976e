// The Create button of the RAID creation dialog: the last checks, the records, and the start.
#include "CreateRAID.h"

#include "CZELKRaidAPI.h"
#include "DialogPresenter.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "OwnedQuestion.h"
#include "RURIRerMessageBox.h"
#include "RaidChangeOutcome.h"
#include "RaidCommon.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"
#include "Switch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScopedValueRollback>

#include <cstring>
#include <memory>

namespace {
/// The smallest storage pool a controller enclosure accepts, in 32 MiB units (154.62 GB).
constexpr std::uint32_t kMinimumPoolUnits = 4608;

// Create picks its disk check by this: on these products leftover disks can raise the spare
// question, and the pool-size check runs only when that question does not apply.
bool isFourBayBridge(std::uint16_t productId)
{
    return productId == 0x13 || productId == 0x14 || productId == 0xE014 || productId == 0xE015;
}
} // namespace

// True does not mean that an amount was entered: with the switch off or disabled it returns true
// and leaves value at 0. With the switch on, the text must parse and lie between 1 and the
// planner's overProvisioningMax, so for a maximum of 60 both "0" and "61" fail while "60" passes.
bool CreateRAID::reservedSpaceValid(int &value) const
{
    value = 0;
    if (!m_opSwitch->isEnabled() || !m_opSwitch->isChecked())
        return true;
    return parseReservedSpace(m_reservedField->text(), value) && value >= 1
        && value <= int(m_volume.overProvisioningMax);
}

// Works through the checks in order and hands over the group only at the end. Where the enclosure
// or its state rules the group out, the dialog closes through reject(); where the user can still
// correct or reconsider something, a plain return leaves it open with the choices intact. Each
// question lets time pass, so the enclosure's state is queried again after the last one.
void CreateRAID::applyClicked()
{
    // Its questions are asked about the disks as chosen: the rows stay as they are until it ends.
    const QScopedValueRollback<bool> applying(m_applying, true);
    const int level = currentLevel();
    const QString id = deviceId();
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    if (!SnapshotGuard::enclosureStillThere(tr("Create RAID Group"), id)) {
        reject();
        return;
    }
    RAID_MODE mode = RAID_MODE_NOT_READ;
    // Only a mode that was read and is hardware stops the creation; when the query fails, the
    // remaining checks still run.
    if (g_ZELKRaidAPI->getRAIDModeInfo(id, mode) && mode == RAID_MODE_HARDWARE) {
        RaidCommon::showModeSwitchNotice(tr("Create RAID Group"), tr("Learn more: Mode Switch Positions"));
        reject();
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->refreshDevice();
        return;
    }
    int reserved = 0;
    // Checked before any question is asked, so a wrong entry costs no confirmation; the dialog
    // stays open with the cursor in the marked field.
    if (!reservedSpaceValid(reserved)) {
        markReservedSpace(false);
        m_reservedField->setFocus();
        return;
    }
    // The levels for which unselected disks lead to the spare question below; RAID 0, JBOD, Single
    // and RAID 6 skip it.
    const bool leftover = level == RURIRER_RAIDTYPE_RAID1 || level == RURIRER_RAIDTYPE_RAID5
        || level == RURIRER_RAIDTYPE_RAID10;
    // The selection count is compared with the selector's disk count: RAID 1 with 2 of 4 disks
    // ticked asks, RAID 5 with all 4 ticked does not.
    if (isFourBayBridge(m_info.productId) && leftover
        && m_members->getSelDiskPort(nullptr) < m_members->getDiskNum()) {
        if (OwnedQuestion::ask(
                this, tr("Not All Disks in the External RAID Enclosure are utilized"),
                tr("One or more disks have not been selected to create an external RAID group. "
                   "Those disks will be set as enclosure spares until further configuration and "
                   "cannot be used independently. Would you like to continue?"),
                QMessageBox::Warning)
            != QMessageBox::Yes)
            return;
    } else if (RuriRer::isControllerEnclosureProduct(m_info.productId)
               && m_volume.capacityLeft <= kMinimumPoolUnits) {
        QString capacity;
        // Capacities are in 32 MiB units, so the minimum of 4608 is 147456 MiB, or 144 GiB. Both
        // figures go through the same conversion, which keeps them comparable in the message.
        utils->getCapacityInGB(false, m_volume.capacityLeft, capacity);
        QString minimum;
        utils->getCapacityInGB(false, kMinimumPoolUnits, minimum);
        RURIRerRemindMessageBox box(tr("Create RAID Group"),
                                    tr("After subtracting system reserved space, the selected disks can only "
                                       "provide %1 of storage space.")
                                            .arg(capacity)
                                        + QLatin1Char('\n')
                                        + tr("The estimated capacity is smaller than the minimum allowable "
                                             "storage pool capacity (%1). "
                                             "Please select another disk combination.")
                                              .arg(minimum),
                                    QMessageBox::NoButton, QMessageBox::Warning, QString(), tr("OK"));
        Qcommon::DialogPresenter::exec(&box);
        return;
    }
    // The extra acknowledgement is needed only when the record already lists a RAID group;
    // declining it returns to the open dialog.
    if (utils->getRAIDCount(m_info) > 0 && !RaidCommon::acknowledgeAccessStop())
        return;
    // Goes with the dialog should the enclosure take its group elsewhere meanwhile.
    if (OwnedQuestion::ask(
            this, tr("Create RAID Group"),
            tr("All of the data on the selected disks will be deleted. Are you sure you want to "
               "continue?"),
            QMessageBox::Warning)
        != QMessageBox::Yes)
        return;
    // The group may have come in the moment before the answer, before its record reached this dialog.
    if (g_ZELKRaidAPI->isRAIDCntReachLimit(id)) {
        // Closed first, so that the message does not appear over a dialog that can no longer
        // create anything.
        reject();
        RaidChangeOutcome::groupAlreadyThere(MainWindowWidgetServices::deviceNameOf(id)).show();
        return;
    }

    const int priority = m_priorityList ? m_priorityList->currentData().toInt() : 0;
    _RAID_VOLUME group;
    _RAID_VOLUME spare;
    std::memset(&group, 0, sizeof group);
    std::memset(&spare, 0, sizeof spare);
    // A negative level is raised to 0 before the cast, since -1 would become 255 as a uchar. It
    // has to be set before m_volume is copied into group below.
    m_volume.raidType = uchar(qMax(level, 0));
    // Left while the question was open: told, never closed as a group made.
    if (!SnapshotGuard::enclosureStillThere(tr("Create RAID Group"), id)) {
        reject();
        return;
    }
    // From here on the slot, over-provisioning and spare count are changed in the copy, leaving
    // the planner's volume as it was.
    group = m_volume;
    uchar slot = 0;
    // When no free slot is reported, the copy keeps the raidIndex it took from m_volume.
    if (g_ZELKRaidAPI->getAvailRaidPort(id, slot))
        group.raidIndex = slot;
    // These two levels carry no over-provisioning, so the amount is cleared whatever the switch
    // shows.
    if (level == RURIRER_RAIDTYPE_RAID0 || level == RURIRER_RAIDTYPE_JBOD)
        group.overProvisioning = 0;
    else if (m_opSwitch->isEnabled() && m_opSwitch->isChecked() && reservedSpaceValid(reserved))
        group.overProvisioning = std::uint32_t(reserved);
    if (m_spares && m_spares->isEnabled() && utils->supportSpareRAIDType(level)) {
        QList<uchar> spares;
        m_spares->getSelDiskPort(&spares);
        // diskCount, zeroed above, serves as both count and write index; ports beyond kDiskSlots
        // are dropped rather than written past the limit.
        for (uchar port : qAsConst(spares)) {
            if (spare.diskCount < RuriRer::kDiskSlots)
                spare.ports[spare.diskCount++] = port;
        }
    }
    group.spareCount = spare.diskCount;
    // A disk pulled while a question was open is named to no enclosure.
    QList<uchar> chosen;
    // Members and spares go into one list, because a missing spare must stop the creation just as
    // a missing member does.
    for (int i = 0; i < group.diskCount && i < RuriRer::kDiskSlots; ++i)
        chosen << group.ports[i];
    for (int i = 0; i < spare.diskCount; ++i)
        chosen << spare.ports[i];
    const auto latest = std::make_unique<_CONTROLLER_INFO>();
    if (!g_ZELKRaidAPI->getControllerInfo(id, *latest)) {
        accept();
        return;
    }
    // Only the chosen ports are passed for comparison between the dialog's record and the one just
    // read.
    if (const QList<uchar> gone = SnapshotGuard::disksGone(m_info, *latest, chosen); !gone.isEmpty()) {
        reject();
        SnapshotGuard::tellDisksGone(tr("Create RAID Group"), gone);
        return;
    }

    MainWindowPageServices *host = MainWindowPageServices::instance();
    // The dashboard connects the signal to the main window; a dialog opened alone reaches it directly.
    if (isSignalConnected(QMetaMethod::fromSignal(&CreateRAID::showProgressMessage)))
        emit showProgressMessage(PROGRESSMSG_CREATE_RAID, &group, -1, nullptr, 1, id);
    else if (host)
        host->slotShowProgressMessage(PROGRESSMSG_CREATE_RAID, &group, -1, nullptr, 1, id);
    // Started after the progress message has been requested. Without spares it gets a null pointer
    // and a count of 0, matching the spareCount set in group.
    if (host)
        host->runConfigRAIDThread(m_info, &group, 1, spare.diskCount > 0 ? &spare : nullptr,
                                  spare.diskCount > 0 ? 1 : 0, 1, priority);
    accept();
}
