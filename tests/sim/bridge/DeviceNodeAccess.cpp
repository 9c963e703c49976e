#include "DeviceNodeAccess.h"

#include <QDebug>
#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr mode_t kNodeMode = 0660;
constexpr mode_t kFolderMode = 0775;
} // namespace

DeviceNodeAccess::DeviceNodeAccess(const QString &folder)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &info) == 0) {
        m_owner = info.st_uid;
        m_group = info.st_gid;
    }
    if (const struct group *disk = ::getgrnam("disk"))
        m_group = disk->gr_gid;
}

void DeviceNodeAccess::grant(const QString &path) const
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    // Never through a link: the tree's links point into itself, but nothing is followed out of it.
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    // A maker outside "disk" may not hand it over: it stays the maker's own, with the mode.
    if (::chown(name.constData(), m_owner, m_group) != 0)
        qDebug("DeviceNodeAccess: %s keeps its owner and group", name.constData());
    ::chmod(name.constData(), S_ISDIR(info.st_mode) ? kFolderMode : kNodeMode);
}
