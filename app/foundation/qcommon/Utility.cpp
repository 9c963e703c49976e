/*
 * Cuts path strings into parts by text alone, without asking the file system, taking both slash
 * and backslash as separators. The name and folder helpers share lastSeparator(), and
 * getCaseDisMatchPath() climbs two paths with getFolderNameFromPath(). Showing an item in the file
 * manager is left to DesktopLauncher.
 */
#include "Utility.h"

#include "DesktopLauncher.h"

namespace Qcommon {

QString Utility::dropTrailingSeparator(QString path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

int Utility::lastSeparator(const QString &path)
{
    // Backslashes are looked for first: a path holding both kinds is cut at its last backslash.
    const int backslash = path.lastIndexOf(QLatin1Char('\\'));
    return backslash >= 0 ? backslash : path.lastIndexOf(QLatin1Char('/'));
}

Utility *Utility::getInstance()
{
    static Utility instance;
    return &instance;
}

QString Utility::getFileNameFromPath(QString path)
{
    path = dropTrailingSeparator(path);
    const int separator = lastSeparator(path);
    return separator < 0 ? path : path.mid(separator + 1);
}

// A trailing separator is not dropped first: /a/b/ gives /a/b here, while getFileNameFromPath()
// gives b for it.
QString Utility::getFolderNameFromPath(const QString &path)
{
    const int separator = lastSeparator(path);
    return separator < 0 ? QString() : path.left(separator);
}

QString Utility::getPathDisplayName(QString path)
{
    return dropTrailingSeparator(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool Utility::getCaseDisMatchPath(QString first, QString second, QString &firstPart, QString &secondPart)
{
    firstPart.clear();
    secondPart.clear();
    if (first.isEmpty() || second.isEmpty())
        return false;
    // The first path may reach deeper than the second; only its leading part is compared.
    if (second.size() < first.size())
        first.truncate(second.size());
    if (first.compare(second, Qt::CaseInsensitive) != 0 || first == second)
        return false;

    QString lastFirst;
    QString lastSecond;
    // Climbs one folder at a time until both sides match exactly; the pair before that ends at the
    // topmost differing component. For /a/Bc/d/e and /a/bc/d, the first is cut to /a/Bc/d, and
    // after two steps /a equals /a, giving /a/Bc and /a/bc.
    while (!first.isEmpty()) {
        if (second.isEmpty() || first.compare(second, Qt::CaseInsensitive) != 0)
            return false;
        if (first == second) {
            firstPart = lastFirst;
            secondPart = lastSecond;
            return true;
        }
        lastFirst = first;
        lastSecond = second;
        first = getFolderNameFromPath(first);
        second = getFolderNameFromPath(second);
    }
    return false;
}

bool Utility::checkCaseDisMatch(QString path, QString *mismatch)
{
    Q_UNUSED(path)
    Q_UNUSED(mismatch)
    return false;
}

void Utility::openSelectedItem(const QString &path)
{
    DesktopLauncher::instance()->revealInFileManager(path);
}

} // namespace Qcommon
