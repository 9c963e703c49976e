#pragma once

#include <QStringList>

namespace halvdesk::test {

/// The files that process @p pid holds open although they were deleted (as its /proc/PID/fd tells them).
QStringList deletedFilesOpenIn(qint64 pid);

} // namespace halvdesk::test
