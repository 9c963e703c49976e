#pragma once

#include <QString>

/**
 * Whether the disk-access service is serving an application, told to the
 * applications waiting in the socket folder. The service serves one at a time;
 * while it serves one, a file of root's in the folder holds nothing but its own
 * process id, and while it serves none the same file is empty. A waiting
 * application that finds the id (and the service alive) knows the service is
 * busy with another application; who uses it, and since when, the file does not
 * say. A service or an application without it simply never makes or reads it.
 *
 * The service keeps the name from its start on: in the sticky socket folder no
 * user can remove or replace a file of root's, so nothing can be planted there
 * to keep the service from marking. Whatever stands at the name before (a file,
 * a link, a folder of any depth) is replaced without following anything in it.
 */
namespace QIPCServiceInUse {

/// The file's name in the socket folder; no socket name looks like it.
constexpr const char *MarkerName = "service-in-use";

/// The file in @p folder.
QString markerPath(const QString &folder);
/// The service: its file in @p folder names it as serving; false on failure.
bool mark(const QString &folder);
/// The service: its file in @p folder says it serves no one (at its start too); false on failure.
bool unmark(const QString &folder);
/**
 * The application: whether the service serves an application now, by the file in @p folder. Only a
 * plain file of root's counts, and only while the process it names runs: a user cannot plant one,
 * and a service that died serving leaves none that counts.
 */
bool serving(const QString &folder);

} // namespace QIPCServiceInUse
