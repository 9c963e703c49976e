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
 * The disks of @p ports (bays) chosen from @p before that @p now, the enclosure's latest record, no
 * longer holds: the bay is empty or holds another disk. A change naming one of them is not sent.
 */
QList<unsigned char> disksGone(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now,
                               const QList<unsigned char> &ports);
/// Tells the user, under @p title, that nothing was done because the disks @p gone (bays) went.
void tellDisksGone(const QString &title, const QList<unsigned char> &gone);

} // namespace SnapshotGuard
