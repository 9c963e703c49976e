#pragma once

#include "DialogAnswerer.h"

#include <QList>
#include <QString>
#include <QStringList>

class CreateRAID;
class QTableWidget;
class QAction;
class RaidConfigPage;
class SpareSettingPage;
class UpgradeRaid;

namespace halvdesk::test {

class JourneyApp;
class LoopbackController;

/// The text a table cell shows, without its markup; an elided label's whole text (its tool tip).
QString shownCellText(QTableWidget *table, int row, int column);
/// Triggers the entry @p text of the action menu of @p row, as a click on it does.
bool chooseRaidAction(RaidConfigPage *page, int row, const QString &text);
/// Triggers the entry @p text ("Rename") of the dashboard's action menu, as a click on it does.
bool chooseEnclosureAction(JourneyApp &app, const QString &text);
/// Ticks the disks of @p ports in the expansion dialog's "Add disks" list, once it offers them (bounded), and
/// confirms them with Select.
bool chooseAddedDisks(UpgradeRaid *upgrade, const QList<int> &ports);
/// The dashboard showing the RAID page of its current enclosure with a group on it; null otherwise.
RaidConfigPage *raidPageShown(JourneyApp &app);
/// The entry @p text ("Enclosure Spare", "Dedicated: RAID Group 1") of the "set as" menu of disk @p disk
/// (from 1) among the spare page's available disks; null while the page shows no such disk or entry.
QAction *spareChoice(SpareSettingPage *page, int disk, const QString &text);
/// Waits (bounded) until the create dialog offers level @p level and the disks of @p ports to choose: opened
/// as the enclosure's disks were read (a disk just put in, a group just removed, a loaded machine), it offers
/// them once they are read, and the user waits for them.
bool awaitOffer(CreateRAID *create, int level, const QList<int> &ports);
/// Once they are offered, chooses level @p level and @p ports in the create dialog as a user does; true when
/// Create is offered then.
bool chooseGroup(CreateRAID *create, int level, const QList<int> &ports);
/// Chooses @p ports in the create dialog as a user does (ticks them, then Select) and returns every capacity
/// the dialog shows on the way, each as "where: figure": the list's footer while ticked and after Select, and
/// the member field's summary.
QStringList chooseMembersNotingCapacities(CreateRAID *create, const QList<int> &ports);
/// Answers the creation dialog: @p level over @p ports, every confirmation with Yes.
DialogAnswerer::Answer createGroup(JourneyApp &app, int level, const QList<int> &ports);
/// What the enclosure's first pool and its volume hold, in bytes.
struct PoolBytes
{
    quint64 pool = 0;
    quint64 volume = 0;

    static PoolBytes of(LoopbackController &enclosure);
    /// Whether the pool grew since @p before and the volume took what it grew by, in whole GiB as volumes
    /// are sized.
    bool grewFrom(const PoolBytes &before) const;
};

/// The capacity figure ("981.40 GB") at the end of a RAID page's Capacity cell; empty when there is none.
QString capacityFigure(const QString &cell);

} // namespace halvdesk::test
