#pragma once

#include <QString>

/**
 * Whether the disk-access service is serving an application, told to the
 * applications waiting in the socket folder. The service serves one at a time;
 * while it serves one it keeps a file of root's in the folder holding nothing but
 * its own process id, and removes it when that connection ends. A waiting
 * application that finds the file (and the service alive) knows the service is
 * busy with another application; who uses it, and since when, the file does not
 * say. A service or an application without it simply never makes or reads it.
 */
namespace QIPCServiceInUse {

/// The file's name in the socket folder; no socket name looks like it.
constexpr const char *MarkerName = "service-in-use";

/// The file in @p folder.
QString markerPath(const QString &folder);
/// The service: makes the file in @p folder afresh (whatever was at the name goes); false on failure.
bool mark(const QString &folder);
/// The service: removes its file from @p folder.
void unmark(const QString &folder);
/**
 * The application: whether the service serves an application now, by the file in @p folder. Only a
 * plain file of root's counts, and only while the process it names runs: a user cannot plant one,
 * and a service that died serving leaves none that counts.
 */
bool serving(const QString &folder);

} // namespace QIPCServiceInUse
