#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QString>

/**
 * A modal box runs a nested event loop, in which the dashboard may hand a page another
 * enclosure's record or a fresher one. An action confirmed in a box takes the record
 * before the box and checks with these, after it, that it still concerns what the user
 * saw; when not it stops and says so.
 */
namespace SnapshotGuard {

/// Whether @p now is the enclosure @p before was.
bool sameEnclosure(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now);
/// Whether @p now is the same enclosure with the same RAID group at @p slot.
bool sameGroup(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now, int slot);
/// Tells the user, under @p title, that nothing was done because what was shown changed, and, where the
/// group's new state is why (@p reason, as the dialogs word it), that reason.
void tellNothingDone(const QString &title, const QString &reason = QString());

/**
 * Whether enclosure @p deviceId is still connected. When it is not, tells the user under @p title that it
 * left and that nothing was changed: an Apply whose enclosure went sends nothing, neither to it nor to the
 * enclosure shown in its place, and does not close as a change made.
 */
bool enclosureStillThere(const QString &title, const QString &deviceId);
/// What the box says when enclosure @p enclosure (its shown name, as markup) left before a change was sent.
QString enclosureGoneText(const QString &enclosure);
/// Tells the user, under @p title, that RAID group @p groupNumber of enclosure @p deviceId went before the
/// change was sent, so nothing was changed.
void tellGroupGone(const QString &title, const QString &deviceId, int groupNumber);
/**
 * Whether the enclosure of @p before, and its RAID group at @p slot as @p before shows it, are still there,
 * read by the enclosure's own id: the page behind may show another enclosure by now, whose records never
 * reach the dialog. When not, tells under @p title which of them went and that nothing was changed.
 */
bool groupStillThere(const QString &title, const _CONTROLLER_INFO &before, int slot);

/**
 * The disks of @p ports (bays) chosen from @p before that @p now, the enclosure's latest record, no
 * longer holds: the bay is empty or holds another disk. A change naming one of them is not sent.
 */
QList<unsigned char> disksGone(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now,
                               const QList<unsigned char> &ports);
/// What the box says of the disks @p gone (bays): that they went and nothing was done.
QString disksGoneText(const QList<unsigned char> &gone);
/// Tells the user, under @p title, that nothing was done because the disks @p gone (bays) went.
void tellDisksGone(const QString &title, const QList<unsigned char> &gone);

} // namespace SnapshotGuard
