#include "SingleInstance.h"

#include <QDir>
#include <QSharedMemory>
#include <QStringList>

#include <unistd.h>

namespace SingleInstance {

namespace {
QString withUser(const char *name)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(getuid());
}
} // namespace

QString semaphoreKey()
{
    return withUser("ZELK_QT_HW_RAID_MAN_INSTANCE");
}

QString sharedMemoryKey()
{
    return withUser("ZELK_QT_HW_RAID_MAN_INSTANCE_2");
}

QString serverName()
{
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return QDir(folder).filePath(withUser("UNIQUE_VUROREDIV_SERVER_ID"));
}

bool hasExistInstance(QSharedMemory &memory)
{
    {
        // Attaching and detaching a throw-away handle frees a segment nobody holds any more.
        QSharedMemory leftover(memory.key());
        if (leftover.attach(QSharedMemory::ReadWrite))
            leftover.detach();
    }
    if (memory.attach(QSharedMemory::ReadWrite))
        return true;
    memory.create(1, QSharedMemory::ReadWrite);
    return false;
}

bool startHidden(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QString option = argument.toLower();
        if (option == QLatin1String("/hide") || option == QLatin1String("-h"))
            return true;
    }
    return false;
}

} // namespace SingleInstance
