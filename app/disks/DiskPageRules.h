#pragma once

#include "DeviceRecords.h"
#include "DiskRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class QFontMetrics;

/// The disks page's decisions, apart from its widgets.
namespace DiskPageRules {

/// The text of a fixed-width field of a device record, as RuriRerUtils::getReverseString reads it.
QString fieldText(const char *field, int length);

/// How one disk's status is shown.
struct StatusLook
{
    QString text;
    QString colour;
    QString statusIcon;
    QString selectorIcon;
    bool animated = false;
    bool error = false;
};

/// A drive adapter reported as a disk of an enclosure that is not itself an adapter.
bool isAdapterInBay(unsigned short productId, const QString &model);
/// The status look by display status, S.M.A.R.T. state and media (@p hdd: media kind 3).
StatusLook statusLook(int displayStatus, int smartState, bool hdd, bool adapterInBay, int scanPercent);
/// What a status click does: 1 or 2 by the host-disk state, 3 for an adapter in a bay, else 0.
int clickKind(int hostDiskState, bool adapterInBay);
/// Whether a S.M.A.R.T. state and its flag bits mean the disk is flagged for its temperature alone.
bool temperatureWarning(int smartState, int bits);
/// The two lines of the "RAID Group / Spare" cell.
QString raidText(int diskType, int groupNumber);
/// "Disk %1 %2" (sort key) and "Disk %1\n%2" (shown name).
QString sortKey(int slot, bool ssd);
QString shownName(int slot, bool ssd);
QString scanningText(int percent);
/// A status text elided to @p width; a progress text ("...(37%)") keeps its percentage.
QString elideStatus(const QString &text, const QFontMetrics &metrics, int width);
/// The lines of a progress text short of room: its words, then its figure; any other text whole.
QStringList statusLines(const QString &text);
/// A status text in @p width: on one line, a progress text broken before its figure where only
/// that fits, or elided.
QString fitStatus(const QString &text, const QFontMetrics &metrics, int width);

/// Which sort the full table keeps when a header gives none; column -1 means none.
struct SavedSort
{
    int column = -1;
    int order = -1;
};

/**
 * Orders @p disks (given in slot order) by the header's sort @p section and @p order.
 * @p columnCount is the table's; the compact table sorts its column 3 by status and
 * saves nothing. Sorting by a column in which all disks agree keeps the saved sort.
 */
void sortDisks(QList<DiskColumnInfo> &disks, int section, Qt::SortOrder order, int columnCount, bool compact,
               SavedSort &saved);

/// The lines of a text cell shown whole: a name or group and its second line, a model's maker and
/// its last word.
QStringList cellLines(int column, const QString &text);
/// The shown text of a text cell: elided to @p width per line by the column's rule.
QString elideCell(int column, const QString &text, const QFontMetrics &metrics, int width);
/// The elided capacity as rich text: the number in the accent colour.
QString colourCapacity(const QString &elided);

/// The details panel's name: a last word over 14 characters is cut into lines of 14.
QString detailName(const QString &model);
/// "%1 days, %2 hours".
QString powerOnText(unsigned int hours);
/// "%1 GB", or "--" for -1.
QString writesText(std::int64_t gigabytes);
/// Whether a remaining life is known (0 to 100).
bool lifeKnown(int percent);

} // namespace DiskPageRules
