#include "ReplacingSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// "<name>.XXXXXX" with six random letters and digits, as QSaveFile names its file.
QString newFileName(const QString &name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name + QLatin1Char('.') + suffix;
}

} // namespace

ReplacingSaveFile::ReplacingSaveFile(const QString &name)
    : m_name(name)
{
}

ReplacingSaveFile::~ReplacingSaveFile()
{
    discard();
}

bool ReplacingSaveFile::fail(const QString &text)
{
    m_failed = true;
    setErrorString(text);
    return false;
}

bool ReplacingSaveFile::open(OpenMode mode)
{
    if (isOpen() || m_file)
        return fail(QStringLiteral("already open"));
    m_failed = false;
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append | NewOnly | ExistingOnly)))
        return fail(QStringLiteral("unsupported open mode 0x%1").arg(int(mode), 0, 16));

    // The name itself is looked at, never what a link there points to: a link is replaced.
    struct stat existing
    {
    };
    const bool exists = ::lstat(QFile::encodeName(m_name).constData(), &existing) == 0;
    const bool plainFile = exists && S_ISREG(existing.st_mode);
    if (exists && S_ISDIR(existing.st_mode))
        return fail(tr("%1 is a folder.").arg(m_name));
    if (plainFile && !QFileInfo(m_name).isWritable())
        return fail(tr("%1 cannot be written.").arg(m_name));
    // In a sticky folder (the shared temporary folder) only the owner of a name, or of the
    // folder, may replace it: refused now rather than after the whole content was written.
    struct stat folder
    {
    };
    const QByteArray folderName = QFile::encodeName(QFileInfo(m_name).path());
    if (exists && ::geteuid() != 0 && existing.st_uid != ::geteuid()
        && ::stat(folderName.constData(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0
        && folder.st_uid != ::geteuid())
        return fail(tr("%1 belongs to another user and cannot be replaced.").arg(m_name));

    // Made new, never opened through a link (O_EXCL). The permissions of a plain file of the user's
    // own are given to it below; a file another user left at the name (in a folder anyone may write)
    // gives none of its own: the new file gets the usual ones, as for any other new file.
    const bool keepMode = plainFile && existing.st_uid == ::geteuid();
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        m_newName = newFileName(m_name);
        fd = ::open(QFile::encodeName(m_newName).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, keepMode ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        m_newName.clear();
        return fail(systemError(error));
    }
    if (keepMode && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(fd);
        discard();
        return fail(systemError(error));
    }
    m_file = std::make_unique<QFile>();
    if (!m_file->open(fd, WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        const QString text = m_file->errorString();
        discard();
        return fail(text);
    }
    // Unbuffered: every write goes to the file at once, and its errors with it.
    return QIODevice::open(mode | Unbuffered);
}

void ReplacingSaveFile::cancelWriting()
{
    if (!isOpen())
        return;
    if (!m_failed)
        fail(tr("The save was cancelled."));
}

bool ReplacingSaveFile::commit()
{
    if (!isOpen() || !m_file)
        return false;
    bool ok = !m_failed;
    if (ok && !m_file->flush())
        ok = fail(m_file->errorString());
    if (ok && ::fsync(m_file->handle()) != 0)
        ok = fail(systemError(errno));
    m_file->close();
    QIODevice::close();
    // rename() puts the new file at the name whatever is there, a link included, and never writes
    // through it.
    if (ok && ::rename(QFile::encodeName(m_newName).constData(), QFile::encodeName(m_name).constData()) != 0)
        ok = fail(systemError(errno));
    if (ok) {
        m_newName.clear();
        m_file.reset();
        return true;
    }
    discard();
    return false;
}

void ReplacingSaveFile::close()
{
    cancelWriting();
    discard();
}

void ReplacingSaveFile::discard()
{
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
    if (!m_newName.isEmpty()) {
        ::unlink(QFile::encodeName(m_newName).constData());
        m_newName.clear();
    }
    if (isOpen())
        QIODevice::close();
}

qint64 ReplacingSaveFile::size() const
{
    return m_file ? m_file->size() : 0;
}

bool ReplacingSaveFile::seek(qint64 offset)
{
    if (!m_file || !QIODevice::seek(offset))
        return false;
    if (!m_file->seek(offset))
        return fail(m_file->errorString());
    return true;
}

qint64 ReplacingSaveFile::readData(char *, qint64)
{
    return -1;
}

qint64 ReplacingSaveFile::writeData(const char *data, qint64 size)
{
    if (m_failed || !m_file)
        return -1;
    const qint64 written = m_file->write(data, size);
    if (written != size)
        fail(m_file->errorString());
    return written;
}
