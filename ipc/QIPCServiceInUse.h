#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/**
 * Whether the disk-access service is serving an application, told to the
 * applications waiting in the socket folder. The service serves one at a time;
 * while it serves one, a file of root's in the folder holds nothing but its own
 * process id, and while it serves none the same file is empty. A waiting
 * application that finds the id (and the service alive) knows the service is
 * busy with another application; who uses it, and since when, the file does not
 * say. A service or an application without it simply never makes or reads it.
 *
 * The file's name is "service-in-use." and a part chosen at random when the
 * service starts: no user can take it first, so the service never has to deal
 * with anything standing at a name it wants, and in the sticky socket folder no
 * user can remove or replace a file of root's once it is there. Whatever users
 * make in the folder, under any name, the service leaves alone; it removes only
 * the files of root's an earlier service left there.
 */
namespace QIPCServiceInUse {

/// How every such file's name begins; no socket name looks like it.
constexpr const char *MarkerName = "service-in-use";

/// The in-use files in @p folder that count: plain files of root's with one name only that no one else
/// may write, named as the service names them (or MarkerName alone, an earlier version's).
QStringList markers(const QString &folder);
/**
 * The application: whether the service serves an application now, by the files in @p folder. Only a
 * plain file of root's that only root may write counts, and only while the process it names runs: a
 * user cannot plant one, and a service that died serving leaves none that counts.
 */
bool serving(const QString &folder);

/// The service's own in-use file in one socket folder.
class Marker
{
public:
    explicit Marker(const QString &folder);

    /**
     * Says whether the service serves an application now: a new file written whole under a fresh
     * name and renamed over the service's own. The first call removes the files earlier services left
     * and makes the service's own; false on failure (errno tells why), and the next call tries again.
     */
    bool setServing(bool serving);
    /// The service's file; empty until the first call made it.
    QString path() const;

private:
    QString m_folder;
    QByteArray m_name;
};

} // namespace QIPCServiceInUse
