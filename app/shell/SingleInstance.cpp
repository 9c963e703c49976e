#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSharedMemory>
#include <QStringList>

#include <unistd.h>

namespace SingleInstance {

namespace {

QString runtimeFolder()
{
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::tempPath() : folder;
}

/// The name with the user id; the semaphore and segment keys also carry the session's runtime folder.
QString withUser(const char *name)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(getuid());
}

QString withSession(const char *name)
{
    const QByteArray folder = QFile::encodeName(runtimeFolder());
    return withUser(name) + QLatin1Char('_')
        + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12));
}

} // namespace

QString semaphoreKey()
{
    return withSession("ZELK_QT_HW_RAID_MAN_INSTANCE");
}

QString sharedMemoryKey()
{
    return withSession("ZELK_QT_HW_RAID_MAN_INSTANCE_2");
}

QString serverName()
{
    return QDir(runtimeFolder()).filePath(withUser("UNIQUE_VUROREDIV_SERVER_ID"));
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
