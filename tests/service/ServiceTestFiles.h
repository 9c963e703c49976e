#pragma once

// Disk-image files and socket files shared by the service's tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace servicetest {

constexpr int Sector = 512;

inline QByteArray sectorOf(char fill)
{
    return QByteArray(Sector, fill);
}

/// A disk-image file of @p sectors sectors, sector i filled with the letter 'A' + i % 26.
inline QString makeImage(const QString &dir, const QString &name, int sectors)
{
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < sectors; ++i)
        file.write(sectorOf(char('A' + i % 26)));
    return file.fileName();
}

inline QByteArray sectorInFile(const QString &path, int sector)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(sector) * Sector))
        return QByteArray();
    return file.read(Sector);
}

/// A Unix stream socket bound to @p path; -1 on failure.
inline int bindSocket(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

/// A socket file nobody listens on.
inline bool makeStaleSocket(const QString &path)
{
    const int fd = bindSocket(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace servicetest
