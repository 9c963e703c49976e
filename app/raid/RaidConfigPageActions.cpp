// What the clickable elements of the RAID groups table do.
#include "RaidConfigPage.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "DesktopLauncher.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "GroupChangeRule.h"
#include "Logger.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "PrioritySetting.h"
#include "RURIRerMessageBox.h"
#include "RaidCommon.h"
#include "RaidMaintenanceDialogs.h"
#include "RaidRecoveryDialog.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMetaMethod>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {
/// How often an action delivered inside a request's wait looks again whether the wait has ended.
constexpr int kNestedLoopRetryMs = 10;
// Settings key that formatDiskNote both reads and writes. Changing the string would bring the
// reminder back for users who had switched it off.
const char *kNotShowDiskConfigRemind = "NotShowDiskConfigRemind";

// The defaults give a plain box: no link, no link action and no check box. Callers that put a link
// in the text pass RURIRER_MSGBOX_ACTION_OPEN_LINK with it, and removeGroup passes a check box
// text as the last argument. The result is handed back unchanged, so a caller may ignore it for a
// pure notice.
int showBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::Icon icon, const QString &link = QString(), int action = RURIRER_MSGBOX_ACTION_NONE,
            const QString &checkBox = QString())
{
    return RuriRerUtils::getInstance()->showMessageBox(title, text, buttons, icon, link, action, checkBox,
                                                       nullptr);
}

} // namespace

// The id is a position in m_actions, not a table row. An id outside the current list, such as 5
// when only 4 actions are registered, is dropped without a message.
void RaidConfigPage::itemClicked(int actionId)
{
    if (actionId < 0 || actionId >= m_actions.size())
        return;
    // A copy: the action may refresh the page, which replaces the records.
    const RaidRowAction action = m_actions.at(actionId);
    dispatch(action);
}

// Re-checks a queued click before it is dispatched, since the page may have changed between the
// click and this call. All arguments describe the moment of the click, so they are passed on
// unchanged through every retry.
void RaidConfigPage::runRowAction(const RaidRowAction &action, const QString &shownId, int loopLevel)
{
    // A higher level means this call was delivered inside a nested event loop. For a click made at
    // level 1 and delivered at level 2, 2 > 1 holds and the action is postponed. Back at level 1
    // the test fails and the action goes on.
    if (QThread::currentThread()->loopLevel() > loopLevel) {
        // The page is the timer's context object, so a retry still pending when the page is
        // destroyed is never run. The lambda holds copies because the caller's references may be
        // gone by then.
        QTimer::singleShot(kNestedLoopRetryMs, this,
                           [this, action, shownId, loopLevel] { runRowAction(action, shownId, loopLevel); });
        return;
    }
    // The page may have been refreshed between the click and this call: the action runs
    // only on the enclosure, and the group, it was made for.
    bool same = deviceId() == shownId;
    // Only group rows with a serial get this second test; for other rows a matching enclosure is
    // enough. The range test comes first because index is used on raidPorts right after. A slot
    // that now holds another group, or none, turns same to false.
    if (same && action.type == STORAGE_TYPE_RAID && action.index < RuriRer::kRaidSlots
        && !action.serial.isEmpty()) {
        const _RAID_PORT &raid = m_info.raidPorts[action.index];
        same = raid.valid == 1 && RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed() == action.serial;
    }
    if (!same) {
        SnapshotGuard::tellNothingDone(QString());
        return;
    }
    dispatch(action);
}

// Looks the group up by serial instead of trusting a slot remembered by the row. It returns -1
// when no valid slot matches, and also when the API is absent or the enclosure is gone, so callers
// need no separate test for these. Stored serials are trimmed before comparing, so the argument
// must be trimmed already.
int RaidConfigPage::findGroup(const QString &serial) const
{
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->isDeviceExisted(deviceId()))
        return -1;
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        const _RAID_PORT &raid = m_info.raidPorts[slot];
        if (raid.valid == 1 && RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed() == serial)
            return slot;
    }
    return -1;
}

// Carries out an action at once, on the record the page holds now. A queued click should come
// through runRowAction, which first checks that the enclosure and group are still the same. Codes
// without a case are ignored.
void RaidConfigPage::dispatch(const RaidRowAction &action)
{
    const QString id = deviceId();
    MainWindowPageServices *host = MainWindowPageServices::instance();
    RaidMaintenanceDialogs *maintenance = RaidMaintenanceDialogs::instance();
    switch (action.code) {
    case RaidActionRemove:
    case RaidActionPriority: {
        const int slot = findGroup(action.serial);
        // A negative slot also covers a null g_ZELKRaidAPI, which is why the calls below use the
        // pointer without testing it.
        if (slot < 0)
            return;
        uchar deviceIndex = uchar(host ? host->currentDeviceIndex() : 0);
        uchar raidIndex = uchar(slot);
        // The API is told the enclosure index and the slot before either step starts. Index 0 is
        // used when no page services exist.
        g_ZELKRaidAPI->setCurrentControllerInfo(&deviceIndex, &raidIndex);
        if (action.code == RaidActionRemove)
            removeGroup(slot, action.row);
        else
            editPriority(slot);
        return;
    }
    // The row's record carries the complete message. Buttons and icon are converted back to their
    // Qt types here.
    case RaidActionMessage:
        showBox(action.title, action.text, QMessageBox::StandardButtons(action.buttons),
                QMessageBox::Icon(action.icon));
        return;
    case RaidActionFormatGroup:
        // The group name is user text inside markup, so it is escaped; otherwise a name such as
        // "a<b" would be read as a tag.
        showBox(tr("Format RAID Group"), QString(), QMessageBox::Ok, QMessageBox::Warning,
                tr("Created RAID group \"%1\". To format the RAID group as a disk, use the desktop's <a href "
                   "=\"%2\" style=\"color: #68BDFF\">disk tool</a>.")
                    .arg(action.name.trimmed().toHtmlEscaped(), MessageBoxBase::diskToolLink()),
                RURIRER_MSGBOX_ACTION_OPEN_LINK);
        return;
    case RaidActionFormatDisk:
        formatDiskNote();
        return;
    case RaidActionUnreadable:
        showBox(tr("[%1] Unable to read data").arg(action.name.toHtmlEscaped()), QString(), QMessageBox::Ok,
                QMessageBox::Warning,
                tr("Unknown file system.\n\nUse the desktop's <a href=\"%1\" style=\"color: #68BDFF\">disk "
                   "tool</a> "
                   "to format the disk.\nWarning: Formatting will erase all data.")
                    .arg(MessageBoxBase::diskToolLink()),
                RURIRER_MSGBOX_ACTION_OPEN_LINK);
        return;
    case RaidActionAdapter:
        showBox(tr("Incompatible External RAID Device Configuration"), QString(), QMessageBox::Ok,
                QMessageBox::Critical,
                Qcommon::richText(
                    tr("A PXA external RAID adapter is installed inside the following Zelk RAID "
                       "device:\nDevice: %1 "
                       "(%2)\nDisk: %3\nThis configuration is not supported. The PXA RAID adapter must be "
                       "installed "
                       "in a computer or NAS.")
                        .arg(action.modelName.toHtmlEscaped(), action.deviceId.toHtmlEscaped(),
                             QString::number(action.diskNumber))));
        return;
    case RaidActionUpgrade: {
        // The slot is looked up from the serial in the current record, and the result is
        // range-checked before it is narrowed to uchar. Without a maintenance dialog provider the
        // click does nothing.
        const int slot = RuriRerUtils::getInstance()->getRAIDPortID(&m_info, action.serial);
        if (slot >= 0 && slot < RuriRer::kRaidSlots && maintenance)
            runMaintenanceDialog(maintenance->createUpgradeRaid(uchar(slot), m_info, this, nullptr));
        return;
    }
    case RaidActionScrubbing:
        scrubbing(action);
        return;
    case RaidActionOverProvisioning: {
        if (!maintenance || (action.type != STORAGE_TYPE_RAID && action.type != STORAGE_TYPE_DISK)
            || action.index >= 8)
            return;
        // Only a group's status can hold the change back; a disk row gets None and goes straight
        // to the dialog. With a hold, the reason is shown and the dialog is not created.
        const GroupChangeRule::Hold hold = action.type == STORAGE_TYPE_RAID
            ? GroupChangeRule::forOverProvisioning(m_info.raidPorts[action.index].status)
            : GroupChangeRule::Hold::None;
        if (hold != GroupChangeRule::Hold::None) {
            RURIRerRemindMessageBox box(tr("Edit SSD Over-Provisioning"), GroupChangeRule::reason(hold),
                                        QMessageBox::NoButton, QMessageBox::Warning, QString(), tr("OK"));
            Qcommon::DialogPresenter::exec(&box);
            return;
        }
        runMaintenanceDialog(
            maintenance->createSSDOverProvisioning(action.type, action.index, m_info, this, nullptr));
        return;
    }
    case RaidActionOpenVolume:
        openVolume(action);
        return;
    case RaidActionSpares:
        emit showSparePage(action.serial);
        return;
    case RaidActionReplace: {
        const int slot = RuriRerUtils::getInstance()->getRAIDPortID(&m_info, action.serial);
        if (slot >= 0 && slot < RuriRer::kRaidSlots && maintenance)
            runMaintenanceDialog(maintenance->createReplaceDisksOneByOne(slot, m_info, this, nullptr));
        return;
    }
    case RaidActionRecover: {
        if (action.index >= RuriRer::kRaidSlots)
            return;
        raidRecoveryDlg dialog(action.deviceId, action.name, m_info.raidPorts[action.index], action.index,
                               nullptr);
        // Passes later changes of the group on to the dialog while it is open. The dialog lives on
        // the stack, so the connection ends with it when this case returns.
        connect(this, &RaidConfigPage::raidChanged, &dialog, &raidRecoveryDlg::raidChangedSlot);
        Qcommon::DialogPresenter::exec(&dialog);
        return;
    }
    default:
        return;
    }
}

// Removes one group in stages: refuse early if it cannot be done now, ask the user, check that
// nothing changed while asking, then describe the group and its disks for the configuration
// thread. Every stage may return, and nothing is sent to the enclosure before the last one. The
// caller guarantees a valid slot and a non-null API.
void RaidConfigPage::removeGroup(int slot, int tableRow)
{
    const QString id = deviceId();
    const _CONTROLLER_INFO shown = m_info; // what the boxes below ask about
    QString name;
    // The name shown in the question comes from the row's own label, so it matches what the user
    // clicked. The label's line breaks become spaces. An unknown row or a missing label leaves the
    // name empty, and the removal still goes on.
    if (tableRow >= 0 && tableRow < m_table->rowCount()) {
        QWidget *frame = m_table->cellWidget(tableRow, RaidColumn::Name);
        QLayoutItem *first = frame && frame->layout() ? frame->layout()->itemAt(0) : nullptr;
        if (auto *label = first ? qobject_cast<TextLabel *>(first->widget()) : nullptr)
            name = label->fullText().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // A second configuration must not start while one is running. This is only logged; the user
    // sees no box.
    if (g_ZELKRaidAPI->isRaidConfigure()) {
        QCOMMON_LOG(
            Error,
            "[RURIRer] RaidConfigPage::itemClicked The previous RAID Configuration has not finished yet");
        return;
    }
    // The extra acknowledgement is needed only when the enclosure holds two or more groups. With a
    // single group the first test fails and the question is skipped; declining it ends the
    // removal.
    if (RuriRerUtils::getInstance()->getRAIDCount(m_info) >= 2 && !RaidCommon::acknowledgeAccessStop())
        return;
    RAID_MODE mode = RAID_MODE_NOT_READ;
    // The mode is read only while the enclosure exists, and only a successful read of hardware
    // mode stops the removal. The page is then refreshed, as the mode may have been switched since
    // it was drawn.
    if (g_ZELKRaidAPI->isDeviceExisted(id) && g_ZELKRaidAPI->getRAIDModeInfo(id, mode)
        && mode == RAID_MODE_HARDWARE) {
        RaidCommon::showModeSwitchNotice(tr("Remove RAID Group"), tr("Learn more: Mode Switch Positions"));
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->refreshDevice();
        return;
    }
    const QString question = tr("Are you sure you want to remove RAID group \"%1\"?\nAll data in the RAID "
                                "group will be deleted.")
                                 .arg(name.toHtmlEscaped())
        + QStringLiteral("\n\n")
        + tr("Note: If the disk is not automatically removed from your computer system after the RAID group "
             "is "
             "removed, please disconnect the external RAID enclosure and then reconnect it.");
    // Closed by its enclosure's departure, the question says so at once (the page may show another
    // enclosure by now): told by name.
    const bool confirmed = EnclosureClaim::confirmFor(id, tr("Remove RAID Group"), [&] {
        return showBox(
            tr("Remove RAID Group"), Qcommon::richText(question), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Warning, QString(), RURIRER_MSGBOX_ACTION_NONE,
            tr("I have read the above and understand that all data on the disks will be deleted."));
    });
    if (!confirmed)
        return;
    // The boxes above run their own event loops, so m_info may have been replaced meanwhile. The
    // copy taken at the start is compared with the present record, so that an answer given for one
    // group is not applied to another now in the same slot.
    if (deviceId() != id || !SnapshotGuard::sameGroup(shown, m_info, slot)) {
        SnapshotGuard::tellNothingDone(tr("Remove RAID Group"));
        return;
    }
    // The API takes a list of slots; this list holds just the one, matching the count of 1 in the
    // call.
    int groups[1] = { slot };
    bool needsPassword = false;
    unsigned char protection[8] = {};
    if (!g_ZELKRaidAPI->isSupportDeleteAllRaid(&m_info, groups, 1, &needsPassword, protection)) {
        showBox(tr("Remove RAID Group"),
                Qcommon::richText(tr("Failed to remove RAID group \"%1\".").arg(name.toHtmlEscaped())),
                QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // A group that needs a password is not removed here: the case is logged and the method ends
    // before any request is built.
    if (needsPassword) {
        QCOMMON_LOG(Error, "[RURIRer] RaidConfigPage::itemClicked Need password to delete RAID");
        return;
    }

    const _RAID_PORT &raid = m_info.raidPorts[slot];
    _RAID_VOLUME volume;
    _RAID_DELETEINFO removal;
    // Both records are cleared because only the listed disks are filled in below; the remaining
    // entries must read as zero, not as stack contents.
    std::memset(&volume, 0, sizeof volume);
    std::memset(&removal, 0, sizeof removal);
    _RAID_DELETE_DISKS &disks = removal.disks[0];
    int listed = 0;
    // The reported member count is capped at the array size, so a larger value cannot read past
    // members.
    for (int k = 0; k < std::min<int>(raid.memberCount, RuriRer::kRaidMembers); ++k) {
        const _RAID_MEMBER &member = raid.members[k];
        // The port is range-checked before it indexes sataPorts, so the order of these tests
        // matters. Members that are absent, or whose disk is not in state 2, are left out of the
        // request.
        if (member.present != 1 || member.port >= RuriRer::kDiskSlots
            || m_info.sataPorts[member.port].state != 2)
            continue;
        const _SATA_PORT &disk = m_info.sataPorts[member.port];
        // Entries are packed by listed, not by k. With members 0, 1 and 2 of which 1 is absent,
        // member 2 goes to entry 1 and listed ends at 2. The volume and removal arrays use the
        // same position for the same disk.
        volume.ports[listed] = member.port;
        volume.diskCapacities[listed] = member.capacity;
        // Which of the disk's two segments the member is: the bridge removes the group it names.
        volume.diskOffsetFlags[listed] = member.memberKind;
        volume.diskOffsets[listed] = member.memberValue;
        std::memcpy(disks.models[listed], disk.model, sizeof disks.models[listed]);
        std::memcpy(disks.serials[listed], disk.serial, sizeof disks.serials[listed]);
        disks.ports[listed] = member.port;
        disks.memberBytes[listed] = member.memberKind;
        ++listed;
    }
    volume.raidType = raid.raidType;
    volume.capacity = raid.capacity;
    // The count of disks actually listed, so it matches the filled entries of ports. It can be
    // lower than the group's own member count.
    volume.diskCount = uchar(listed);
    volume.raidIndex = uchar(slot);
    std::memcpy(removal.names[0], raid.name, sizeof removal.names[0]);
    std::memcpy(removal.serials[0], raid.serial, sizeof removal.serials[0]);
    removal.raidIndexes[0] = uchar(slot);
    // The group's full count is kept beside the listed one. A group of 4 with one disk missing
    // gives 4 here and 3 in listedCounts.
    removal.memberCounts[0] = raid.memberCount;
    removal.listedCounts[0] = uchar(listed);
    removal.raidTypes[0] = raid.raidType;

    // The progress message is raised before the configuration thread is started. Both records are
    // locals of this method, so a receiver that needs them after it returns must copy them.
    MainWindowPageServices *host = MainWindowPageServices::instance();
    // The dashboard connects the signal to the main window; a page hosted alone reaches it directly.
    if (isSignalConnected(QMetaMethod::fromSignal(&RaidConfigPage::showProgressMessage)))
        emit showProgressMessage(PROGRESSMSG_REMOVE_RAID, nullptr, 1, &removal, 2, id);
    else if (host)
        host->slotShowProgressMessage(PROGRESSMSG_REMOVE_RAID, nullptr, 1, &removal, 2, id);
    if (host)
        host->runConfigRAIDThread(m_info, &volume, 1, nullptr, 0, 2, 0);
}

void RaidConfigPage::editPriority(int slot)
{
    const QString id = deviceId();
    const _RAID_PORT &raid = m_info.raidPorts[slot];
    PrioritySetting dialog(id, RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed(),
                           raid.resyncPriority, nullptr);
    // There are three ways to end here without acceptance: a failure text gives a critical box, an
    // awaited text gives a warning, and a plain cancel has neither and stays silent.
    if (Qcommon::DialogPresenter::exec(&dialog) != QDialog::Accepted) {
        // Nothing is logged for a change not made; the box says why it was not.
        if (!dialog.failure().isEmpty())
            showBox(dialog.windowTitle(), dialog.failure(), QMessageBox::Ok, QMessageBox::Critical);
        else if (!dialog.awaited().isEmpty())
            showBox(dialog.windowTitle(), dialog.awaited(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // The enclosure took it: logged with the priority it now holds, or the one chosen when it can no longer
    // be read (it left as the change went through).
    int priority = dialog.priorityList()->currentData().toInt();
    _CONTROLLER_INFO fresh;
    // The fresh record is shown first and the priority is then taken from the page's own copy. If
    // either call fails, the value chosen in the dialog stays.
    if (g_ZELKRaidAPI->getCurrentControllerID(id) != -1 && g_ZELKRaidAPI->getControllerInfo(id, fresh)) {
        slotDeviceChanged(fresh);
        priority = m_info.raidPorts[slot].resyncPriority;
    }
    // Written as event 53 for this enclosure, with slot and priority narrowed to one byte each.
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        services->writeLogFor(id, 53, quint8(slot), quint8(priority));
}

// Shows how to format a single disk, and where a group could be created instead, offers that
// first. The offer can be switched off for good by its check box.
void RaidConfigPage::formatDiskNote()
{
    const QString id = deviceId();
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    const bool notShow = settings->value(QLatin1String(kNotShowDiskConfigRemind), false).toBool();
    // The mode is asked for only when capability bit 0 is set; without it hardware is false and
    // the enclosure is not queried.
    const bool hardware
        = (m_info.capabilities & 1u) && g_ZELKRaidAPI && g_ZELKRaidAPI->getRAIDMode(id) == RAID_MODE_HARDWARE;
    auto showNote = [] {
        showBox(tr("Format Disk"), QString(), QMessageBox::Ok, QMessageBox::Warning,
                tr("To use the disk, you must format it using the desktop's <a href=\"%1\" style=\"color: "
                   "#68BDFF\">disk tool</a>.")
                    .arg(MessageBoxBase::diskToolLink()),
                RURIRER_MSGBOX_ACTION_OPEN_LINK);
    };
    // The plain note is enough when the reminder is off, when capability bit 5 is clear, or in
    // hardware mode. For example, capabilities 0x01 leads to the note, while 0x20 leads to the
    // offer unless the reminder is off.
    if (notShow || !(m_info.capabilities & (1u << 5)) || hardware) {
        showNote();
        return;
    }
    RURIRerRemindMessageBox box(
        tr("Unconfigured External RAID Enclosure Detected"),
        tr("Individual mode does not provide the disk failure protection or stability of "
           "RAID. Would you like to create a RAID group on the enclosure now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, tr("Do not show this message again"));
    Qcommon::DialogPresenter::exec(&box);
    // Anything but Yes, including closing the box, still leads to the format note, so the click is
    // always answered.
    if (box.clickedButton == QMessageBox::Yes) {
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->showCreateRAID();
    } else {
        showNote();
    }
    // The choice is saved whatever button was pressed, and only when the reminder was switched
    // off. Nothing is written otherwise.
    if (!box.showRemindEnabled())
        settings->setValue(QLatin1String(kNotShowDiskConfigRemind), true, Qcommon::Settings::ValueAny);
}

void RaidConfigPage::openVolume(const RaidRowAction &action)
{
    if (!g_ZELKRaidAPI || action.index >= 8)
        return;
    // The same index means a group slot on a group row and a disk port on any other row, so the
    // row type picks the array.
    const int hostDisk = action.type == STORAGE_TYPE_RAID ? m_info.raidPorts[action.index].hostDiskNumber
                                                          : m_info.sataPorts[action.index].hostDiskNumber;
    // The number is passed on as uchar below. Without this test -1 would become 255 and 256 would
    // become 0, naming a different disk.
    if (hostDisk < 0 || hostDisk > 255)
        return;
    // Only a directory that the host lists now as a mount point of this row's disk is opened.
    QStringList volumes;
    g_ZELKRaidAPI->getDiskMountVolumeNames(deviceId(), uchar(hostDisk), volumes);
    // Both sides are cleaned before comparing, so "/media/x/" and "/media/x" count as the same
    // directory.
    const QString wanted = QDir::cleanPath(action.path);
    for (const QString &entry : qAsConst(volumes)) {
        QStringList parts = entry.split(QLatin1Char('|'));
        // An entry is split at '|'. The first field is dropped, and so are the last two when there
        // are at least four. "a|/media/x|b|c" gives "/media/x", and a short "a|/media/x" gives the
        // same.
        if (parts.size() >= 4) {
            parts.removeLast();
            parts.removeLast();
        }
        // Joining again restores a path that itself contains '|': "a|/media/x|y|b|c" yields
        // "/media/x|y".
        const QString path = parts.mid(1).join(QLatin1Char('|'));
        // An empty path is never a match, even if the action's own path is empty. When no entry
        // matches, nothing is opened and no message appears.
        if (!path.isEmpty() && QDir::cleanPath(path) == wanted) {
            Qcommon::DesktopLauncher::instance()->openDirectory(wanted);
            return;
        }
    }
}

// Starting asks for confirmation first, because it is long and slows the storage; stopping goes
// ahead without a question. Both then pass the same check on enclosure and group before the worker
// is created.
void RaidConfigPage::scrubbing(const RaidRowAction &action)
{
    if (action.index >= RuriRer::kRaidSlots)
        return;
    const QString id = deviceId();
    // Copied before the question, since the page's record may be replaced while the box is open.
    const _CONTROLLER_INFO shown = m_info;
    if (action.start
        && !EnclosureClaim::confirmFor(
            id, tr("Start RAID Scrubbing"),
            tr("RAID scrubbing will take a long time. Storage performance might be degraded while RAID "
               "scrubbing is running. This check may reveal disk problems that exist due to long-term "
               "use. You "
               "should have a data backup plan in place before continuing. Are you sure you want to "
               "continue?"),
            QMessageBox::Warning))
        return;
    // Guards the worker against a slot number that now belongs to another group or to another
    // enclosure shown since the click.
    if (deviceId() != id || !SnapshotGuard::sameGroup(shown, m_info, action.index)) {
        SnapshotGuard::tellNothingDone(tr("Start RAID Scrubbing"));
        return;
    }
    // The worker receives the id, slot and direction by value and keeps no link to the page, so it
    // does not depend on which enclosure the page shows later.
    auto *worker = new ScrubbingRaidWorker(id, action.index, action.start);
    ApplyHelper::run(worker, &ScrubbingRaidWorker::process, &ScrubbingRaidWorker::finished,
                     CutChange::of(CutChange::Kind::RaidGroups, id));
    // The refresh is requested as soon as run returns; no result of the scrubbing request is
    // examined here.
    if (MainWindowPageServices *host = MainWindowPageServices::instance())
        host->refreshDevice();
}
