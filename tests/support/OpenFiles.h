#pragma once

#include <QStringList>

namespace halvdesk::test {

/// The files named @p prefix (a path, and what follows it: a log and its journals) that process @p pid holds
/// open although they were deleted, as its /proc/PID/fd tells them. Only those: a process also holds what it
/// inherited, such as the test runner's own log, which another run of the runner may replace.
QStringList deletedFilesOpenIn(qint64 pid, const QString &prefix);

} // namespace halvdesk::test
