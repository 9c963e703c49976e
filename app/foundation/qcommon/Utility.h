#pragma once

#include <QString>

namespace Qcommon {

/**
 * Helpers for file-system paths as the user sees them. Both "/" and "\" count
 * as separators. Stateless: every operation but getInstance() is static.
 */
class Utility
{
public:
    static Utility *getInstance();

    /// @p path without one trailing separator.
    static QString dropTrailingSeparator(QString path);
    /// Index of the last backslash, or of the last "/" when there is no backslash; -1 for none.
    static int lastSeparator(const QString &path);

    /// The last component; one trailing separator is ignored.
    static QString getFileNameFromPath(QString path);
    /// Everything before the last separator; empty when there is none.
    static QString getFolderNameFromPath(const QString &path);
    /// One trailing separator dropped and backslashes turned into "/".
    static QString getPathDisplayName(QString path);
    /**
     * Finds the shortest leading parts at which two paths start to differ only in
     * letter case; false when they are equal, differ otherwise, or differ right
     * below the root.
     */
    static bool getCaseDisMatchPath(QString first, QString second, QString &firstPart, QString &secondPart);
    /// Kept for its callers' interface; never reports a mismatch.
    static bool checkCaseDisMatch(QString path, QString *mismatch);
    /// Shows the item in the desktop's file manager.
    static void openSelectedItem(const QString &path);

private:
    Utility() = default;
};

} // namespace Qcommon
