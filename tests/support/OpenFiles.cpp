#include "OpenFiles.h"

#include <QDir>
#include <QFileInfo>

namespace halvdesk::test {

QStringList deletedFilesOpenIn(qint64 pid, const QString &prefix)
{
    QStringList deleted;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = descriptor.symLinkTarget();
        if (target.startsWith(prefix) && target.endsWith(QLatin1String(" (deleted)")))
            deleted << target;
    }
    return deleted;
}

} // namespace halvdesk::test
