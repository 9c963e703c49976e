// Gallery scenes of app/shell: the boxes the main window raises of its own, as it words them.

#include "CTDetector.h"
#include "ChangeKinds.h"
#include "DownloadManager.h"
#include "EventLogWriter.h"
#include "Gallery.h"
#include "RURIRerMessageBox.h"
#include "RuriRerDialog.h"
#include "device/SnapshotBuilder.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPair>

#include <array>

using halvdesk::test::SnapshotBuilder;

namespace {

/// The explanation a group event raises on a window in sight: the group's box, titled with its name.
void groupBox(uint code, const _CONTROLLER_INFO &info, const QString &name)
{
    std::array<_CONTROLLER_INFO, RuriRer::kMaxEnclosures> table {};
    table[0] = info;
    QMap<QString, int> remembered;
    EventLogWriter::Context context;
    context.table = table.data();
    context.previous = table.data();
    context.count = 1;
    context.deviceName = [](const QString &) { return QStringLiteral("KV-73 #2"); };
    context.rememberedRaidNumbers = &remembered;
    const EventLogWriter::Result result = EventLogWriter::build(context, code, 0, 0, 1);
    RURIRerMessageBox box(result.explanationTitle, QString(), QMessageBox::Ok,
                          QMessageBox::Icon(result.explanationIcon), result.explanationText);
    Gallery::expect(QStringLiteral("shell_") + name,
                    result.explanationTitle.contains(QLatin1String("KV-73 #2")),
                    QStringLiteral("the box names its enclosure: ") + result.explanationTitle);
    Gallery::save(&box, QStringLiteral("shell_") + name);
}

void groupBoxes()
{
    auto group = [](RURIRER_RAIDSTATUS status, bool failedDisk) {
        SnapshotBuilder builder = SnapshotBuilder::kv73(QStringLiteral("GALLERY")).disks({ 0, 1, 2 });
        builder.group(0, RURIRER_RAIDTYPE_RAID5, { 0, 1, 2 }, status);
        if (status != RURIRER_RAIDSTATUS_REBUILDING)
            builder.missingMember(0, 1);
        if (failedDisk)
            builder.diskErrors(2, 0x08);
        return builder.build();
    };
    groupBox(18, group(RURIRER_RAIDSTATUS_DEGRADED, false), QStringLiteral("group_degraded"));
    groupBox(13, group(RURIRER_RAIDSTATUS_FAILED, true), QStringLiteral("group_failed"));
    groupBox(20, group(RURIRER_RAIDSTATUS_REBUILDING, false), QStringLiteral("group_rebuilding"));
}

/// A box of the event log's own, titled as the window titles them.
void eventLogBox(const QString &text, QMessageBox::Icon icon, const QString &name)
{
    RURIRerMessageBox box(RuriRerDialog::eventLogKeptTitle(), text, QMessageBox::Ok, icon);
    Gallery::save(&box, name);
}

const QString kDataFolder = QStringLiteral("/home/alice/.local/share/Zelk/Zelk Halvenor/");

void eventLogKept()
{
    eventLogBox(
        RuriRerDialog::eventLogKeptText(kDataFolder + QStringLiteral("EventLog.damaged-20261215-060629.db")),
        QMessageBox::Warning, QStringLiteral("shell_event_log_kept"));
}

void eventLogInUse()
{
    eventLogBox(RuriRerDialog::eventLogInUseText(kDataFolder + QStringLiteral("EventLog.db")),
                QMessageBox::Information, QStringLiteral("shell_event_log_in_use"));
}

/// Something under the journal's name that is not the user's own file: it is not used, and the user is told.
void journalRefused()
{
    eventLogBox(RuriRerDialog::journalRefusedText(kDataFolder + QStringLiteral("EventLog.held")),
                QMessageBox::Warning, QStringLiteral("shell_journal_refused"));
}

/// What the next start says of a change the exit cut: not known, or what the enclosure shows of a rename or a
/// resync priority.
void exitNotices()
{
    const struct
    {
        const char *name;
        CutChange::Kind kind;
        CutChange::Shown shown;
    } told[] = {
        { "shell_raid_outcome_unknown", CutChange::Kind::RaidGroups, CutChange::Shown::Unreadable },
        { "shell_rename_ended_done", CutChange::Kind::Rename, CutChange::Shown::Made },
        { "shell_rename_ended_not_done", CutChange::Kind::Rename, CutChange::Shown::NotMade },
        { "shell_priority_ended_done", CutChange::Kind::ResyncPriority, CutChange::Shown::Made },
        { "shell_priority_ended_not_done", CutChange::Kind::ResyncPriority, CutChange::Shown::NotMade },
    };
    for (const auto &box : told) {
        CutChange change;
        change.kind = box.kind;
        change.name = QStringLiteral("KV-518CT-Office #1");
        change.target
            = box.kind == CutChange::Kind::Rename ? QStringLiteral("Desk-B") : QStringLiteral("RAID-1");
        ChangeOutcome outcome;
        outcome.shown = box.shown;
        outcome.groupSlot = 0;
        const ChangeNotice notice = ChangeKind::of(box.kind).notice(change, outcome);
        RURIRerMessageBox shown(notice.title, notice.text, QMessageBox::Ok, notice.icon);
        Gallery::save(&shown, QLatin1String(box.name));
    }
}

/// A device on a second link answering with the identity of the enclosure on the first: its MAC, or its
/// serial number with a MAC of its own.
void identityClash()
{
    RURIRerMessageBox box(CTDetector::clashTitle(),
                          CTDetector::clashText(QStringLiteral("02-5A-4C-4B-5C-01"),
                                                QStringLiteral("enx00e04c680001"),
                                                QStringLiteral("enx00e04c680002")),
                          QMessageBox::Ok, QMessageBox::Warning);
    Gallery::save(&box, QStringLiteral("shell_identity_clash"));
    RURIRerMessageBox serial(CTDetector::clashTitle(),
                             CTDetector::serialClashText(QStringLiteral("Q23CT0001"),
                                                         QStringLiteral("enx00e04c680001"),
                                                         QStringLiteral("enx00e04c680002")),
                             QMessageBox::Ok, QMessageBox::Warning);
    Gallery::save(&serial, QStringLiteral("shell_identity_clash_serial"));
}

/// The application's package saved: verified against the release description's checksum, its size
/// alone checked, or said unchecked.
void packageDownloaded()
{
    const QString file = QStringLiteral("/home/alice/Downloads/halvdesk_1.3.8.0100_amd64.deb");
    const QList<QPair<DownloadCheck, QString>> checks
        = { { DownloadCheck::Checksum, QStringLiteral("shell_package_verified") },
            { DownloadCheck::Size, QStringLiteral("shell_package_size_only") },
            { DownloadCheck::Nothing, QStringLiteral("shell_package_unchecked") } };
    for (const auto &check : checks) {
        RURIRerMessageBox box(QObject::tr("%1 Update").arg(QStringLiteral("Zelk Halvenor")),
                              RuriRerDialog::downloadedText(file, check.first),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
        Gallery::save(&box, check.second);
    }
}

} // namespace

const Gallery::Registrar kPackageDownloaded("shell_package_downloaded", packageDownloaded);
const Gallery::Registrar kGroupBoxes("shell_group_boxes", groupBoxes);
const Gallery::Registrar kEventLogKept("shell_event_log_kept", eventLogKept);
const Gallery::Registrar kEventLogInUse("shell_event_log_in_use", eventLogInUse);
const Gallery::Registrar kJournalRefused("shell_journal_refused", journalRefused);
const Gallery::Registrar kExitNotices("shell_exit_notices", exitNotices);
const Gallery::Registrar kIdentityClash("shell_identity_clash", identityClash);
