#pragma once

#include <QString>

class QSharedMemory;

/**
 * One running halvdesk per user. The names of the semaphore, the shared-memory
 * segment and the show-window server carry the user id, so the instances of
 * different users on one machine never meet.
 */
namespace SingleInstance {

QString semaphoreKey();
QString sharedMemoryKey();
/// Full path of the show-window socket: in $XDG_RUNTIME_DIR when set, else the temporary folder.
QString serverName();

/**
 * True when another instance holds the segment of @p memory's key. A segment a
 * crashed run left behind, that no live process holds, is released first. On
 * false @p memory holds a newly created segment for the caller's whole run.
 */
bool hasExistInstance(QSharedMemory &memory);

/// Whether the options ask for a hidden start ("/hide" or "-h" in any case).
bool startHidden(const QStringList &arguments);

} // namespace SingleInstance
