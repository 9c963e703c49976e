/*
 * Lets the user retry a failed RAID group and carries the recovery out. The dialog keeps its own
 * copy of the group's record; disksPresent() decides from that copy whether the button is enabled,
 * and raidChangedSlot() replaces it with newer records of the same enclosure. A click closes the
 * dialog, hands a worker to ApplyHelper::run() and then reads the worker's stored result to choose
 * between a device refresh and a failure message.
 */
#include "RaidRecoveryDialog.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "DialogPresenter.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr uint kEventRecoveryStarted = 97;
constexpr uint kEventRecoveryFinished = 98;
constexpr uint kEventRecoveryFailed = 99;
} // namespace

raidRecoveryWorker::raidRecoveryWorker(const QString &deviceSN, unsigned int slot, const _RAID_PORT &port)
    : m_deviceId(deviceSN)
    , m_slot(slot)
    , m_port(port)
{
}

// Logs the start, then either finished or failed, and emits finishRecover() in both cases. Without
// widget services the events are dropped and the recovery still runs.
void raidRecoveryWorker::startRecover()
{
    MainWindowWidgetServices *services = MainWindowWidgetServices::instance();
    auto writeLog = [&](uint code) {
        if (services)
            services->writeLogFor(m_deviceId, code, quint8(m_slot), m_port.raidType);
    };
    writeLog(kEventRecoveryStarted);
    // A missing facade or a slot of 8 or more counts as a failed recovery, and no call is made.
    // The range test has to come before the cast: as a uchar, slot 256 would become 0 and address
    // another group.
    const bool ok = g_ZELKRaidAPI && m_slot < 8 && g_ZELKRaidAPI->raidRecovery(m_deviceId, uchar(m_slot));
    // Stored before the signal goes out, so a receiver of finishRecover() already reads the final
    // value.
    m_result = ok;
    writeLog(ok ? kEventRecoveryFinished : kEventRecoveryFailed);
    emit finishRecover(ok);
}

raidRecoveryDlg::raidRecoveryDlg(const QString &deviceSN, const QString &groupName, const _RAID_PORT &port,
                                 unsigned char slot, QWidget *parent)
    : RuriRerFrameDialog(Placement::Screen, parent)
    , m_deviceId(deviceSN)
    , m_groupName(groupName)
    , m_slot(slot)
    , m_port(port)
{
    setObjectName(QStringLiteral("RAID Group Recovery"));
    setWindowTitle(tr("RAID Group Recovery"));

    auto *header = new QWidget(this);
    header->setFixedHeight(kHeaderHeight + 1);
    header->setLayout(headerRow(tr("RAID Group Recovery"), false));
    header->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::RichText);
    m_text->setFixedWidth(500);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("font-size: 13px; color: white;"));
    // The group name comes from the device: escaped before it enters the rich text.
    m_text->setText(
        QStringLiteral("<p>")
        + tr("%1 has failed. If a disk was accidentally unplugged, re-insert the disk, ensure that it has "
             "been detected, and then click \"Recover\".")
              .arg(groupName.toHtmlEscaped())
        + QStringLiteral("</p><p><font color=\"#68BDFF\">")
        + tr("If a disk failed and it cannot be detected or repaired, then the RAID group cannot be "
             "recovered.")
        + QStringLiteral("</font></p>"));

    QHBoxLayout *buttons = applyButtonRow();
    applyButton()->setText(tr("Recover"));
    for (Qcommon::PushButton *button : { applyButton(), cancelButton() }) {
        button->handCursorOnHover = true;
        button->setCursor(Qt::PointingHandCursor);
    }
    applyButton()->setEnabled(disksPresent(m_port));
    connect(applyButton(), &QPushButton::clicked, this, &raidRecoveryDlg::applyClicked);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 15, 35, 25);
    body->setSpacing(0);
    body->addWidget(m_text);
    body->addSpacing(20);
    body->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The dialog takes the size its layouts ask for and cannot be resized by hand; with the label
    // fixed at 500 wide, the height follows from the wrapped text.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(header);
    outer->addLayout(body);
}

bool raidRecoveryDlg::disksPresent(const _RAID_PORT &port)
{
    const int listed = std::min<int>(port.diskCount, RuriRer::kRaidDiskEntries);
    // A record that lists no disks leaves nothing to compare, so recovery is offered.
    if (listed == 0)
        return true;
    // Also keeps the loop below inside members[]. Four listed disks against three members give
    // false here.
    if (listed != port.memberCount || listed > RuriRer::kRaidMembers)
        return false;
    int found = 0;
    for (int k = 0; k < listed; ++k) {
        const _RAID_MEMBER &member = port.members[k];
        if (member.present != 1)
            continue;
        // The break counts a member once at most. With ports 0, 1 and 2 listed and the member on
        // port 2 not present, found ends at 2 instead of 3 and the result is false.
        for (int i = 0; i < listed; ++i) {
            if (port.disks[i].port == member.port) {
                ++found;
                break;
            }
        }
    }
    return found == listed;
}

void raidRecoveryDlg::raidChangedSlot(_CONTROLLER_INFO *ctrlInfo)
{
    if (!ctrlInfo || m_slot >= RuriRer::kRaidSlots)
        return;
    // A record of another enclosure would enable "Recover" for a group that is not this one.
    if (RuriRer::textOf(ctrlInfo->deviceId, sizeof ctrlInfo->deviceId) != m_deviceId)
        return;
    m_port = ctrlInfo->raidPorts[m_slot];
    applyButton()->setEnabled(disksPresent(m_port));
}

void raidRecoveryDlg::applyClicked()
{
    auto *worker = new raidRecoveryWorker(m_deviceId, m_slot, m_port);
    // Accepted before the recovery starts, so an accepted dialog means that recovery was
    // requested, not that it succeeded.
    accept();
    ApplyHelper::run(worker, &raidRecoveryWorker::startRecover, &raidRecoveryWorker::finishRecover,
                     CutChange::of(CutChange::Kind::RaidGroups, m_deviceId));
    // Relies on run() returning only after startRecover() has ended, and on the worker still
    // existing at this point.
    if (worker->getRecoverResult()) {
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->refreshDevice();
        return;
    }
    RURIRerRemindMessageBox box(
        QString(),
        tr("Failed to recover RAID group. Please try RAID recovery again, or install new "
           "disks to create a new RAID group."),
        QMessageBox::Ok, QMessageBox::Warning);
    Qcommon::DialogPresenter::exec(&box);
}
