/*
 * Turns the records of listed disks into what a table and a details panel show: status looks, cell
 * texts split and elided to a width, and the row order. The functions keep nothing between calls;
 * the sort that outlives a call sits in the SavedSort the caller hands to sortDisks. A scan's text
 * runs from scanningText through statusLook, and fitStatus and elideStatus later know it again by
 * its ending alone. Sorting goes from a header section through keyField to a field number, which
 * keyOf resolves to one of the record's strings.
 */
#include "DiskPageRules.h"

#include "RuriRerUtils.h"
#include "SizeUnits.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {
constexpr int kNamePieceLength = 14;

const QString &keyOf(const DiskColumnInfo &disk, int field)
{
    // Field 7 lands in the default branch, and so would 0, keyField's "no key"; callers must
    // filter 0 out or the list is compared by status text.
    switch (field) {
    case 3:
        return disk.sortKey;
    case 4:
        return disk.model;
    case 5:
        return disk.capacity;
    case 6:
        return disk.raidText;
    default:
        return disk.statusText;
    }
}

/// The record field a header section sorts by; 0 when the section has no key.
int keyField(int section, bool compact)
{
    if (compact) {
        // Sections 0 to 2 map to fields 3 to 5 as in the full table, but section 3 jumps to 7, so
        // the compact table never sorts by the RAID text (6).
        if (section >= 0 && section <= 2)
            return 3 + section;
        return section == 3 ? 7 : 0;
    }
    return section >= 0 && section <= 4 ? 3 + section : 0;
}

bool keysDiffer(const QList<DiskColumnInfo> &disks, int field)
{
    // Needs a non-empty list; sortDisks returns early on an empty one before it gets here.
    const QString &first = keyOf(disks.first(), field);
    return std::any_of(disks.begin(), disks.end(),
                       [&](const DiskColumnInfo &disk) { return keyOf(disk, field) != first; });
}

void sortByKey(QList<DiskColumnInfo> &disks, int field, Qt::SortOrder order)
{
    // Descending order swaps the operands instead of negating the result: a negated "less than"
    // would be true for equal keys, which std::sort does not allow.
    std::sort(disks.begin(), disks.end(), [field, order](const DiskColumnInfo &a, const DiskColumnInfo &b) {
        return order == Qt::AscendingOrder ? keyOf(a, field) < keyOf(b, field)
                                           : keyOf(b, field) < keyOf(a, field);
    });
}

QString elideLine(const QString &text, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(text, Qt::ElideRight, width);
}
} // namespace

namespace DiskPageRules {

QString fieldText(const char *field, int length)
{
    // The reader takes a writable field; it gets a copy of the record's bytes.
    QByteArray bytes(field, length);
    QString text;
    // The length is narrowed to one byte for the reader, so a field may be at most 255 bytes long.
    RuriRerUtils::getInstance()->getReverseString(reinterpret_cast<unsigned char *>(bytes.data()), text,
                                                  static_cast<unsigned char>(length));
    return text;
}

bool isAdapterInBay(unsigned short productId, const QString &model)
{
    // These two product ids answer false whatever the model says, so the name test below applies
    // to other enclosures only.
    if (productId == 0x100 || productId == 0x101)
        return false;
    return model.contains(QLatin1String("PXA-B7KR")) || model.contains(QLatin1String("PXA-B7MKR"));
}

StatusLook statusLook(int displayStatus, int smartState, bool hdd, bool adapterInBay, int scanPercent)
{
    StatusLook look;
    // Names spelt out whole, so the resource check finds every one.
    auto selector = [hdd](const char *hddIcon, const char *ssdIcon) {
        return QString::fromLatin1(hdd ? hddIcon : ssdIcon);
    };
    // The order of the branches is the priority. A running scan hides an error or warning, and
    // look.error then stays false; an adapter in a bay shows as an error even when both states are
    // good.
    if (displayStatus == DISK_STATUS_ICON_SCANNING) {
        look.text = scanningText(scanPercent);
        look.colour = QStringLiteral("white");
        look.statusIcon = look.selectorIcon = QStringLiteral(":/images/gif_loading_12x12.gif");
        look.animated = true;
    } else if (displayStatus == DISK_STATUS_ICON_ERROR || smartState == DISK_STATUS_ICON_ERROR
               || adapterInBay) {
        look.text = QCoreApplication::translate("DiskInfoPage", "Error");
        look.colour = QStringLiteral("#FF4545");
        look.statusIcon = QStringLiteral(":/images/ic_error_20.png");
        look.selectorIcon = selector(":/images/ic_disk_menu_hdd_e.png", ":/images/ic_disk_menu_ssd_e.png");
        look.error = true;
    } else if (displayStatus == DISK_STATUS_ICON_WARNING || smartState == DISK_STATUS_ICON_WARNING) {
        look.text = QCoreApplication::translate("DiskInfoPage", "Warning");
        look.colour = QStringLiteral("#F9962D");
        look.statusIcon = QStringLiteral(":/images/ic_warn_20.png");
        look.selectorIcon = selector(":/images/ic_disk_menu_hdd_w.png", ":/images/ic_disk_menu_ssd_w.png");
    } else {
        look.text = QCoreApplication::translate("DiskInfoPage", "Good");
        look.colour = QStringLiteral("#39DC58");
        look.statusIcon = QStringLiteral(":/images/ic_ok_20.png");
        look.selectorIcon = selector(":/images/ic_disk_menu_hdd_n.png", ":/images/ic_disk_menu_ssd_n.png");
    }
    return look;
}

int clickKind(int hostDiskState, bool adapterInBay)
{
    // The host-disk state outranks the adapter: with state 0 an adapter in a bay still yields 2,
    // and 3 is reached only for states other than 0 and 2.
    if (hostDiskState == 2)
        return 1;
    if (hostDiskState == 0)
        return 2;
    return adapterInBay ? 3 : 0;
}

bool temperatureWarning(int smartState, int bits)
{
    // The bits are compared as a whole, not masked: 1 or 2 counts, but 3, with both set, does not.
    return (smartState == DISK_STATUS_ICON_WARNING || smartState == DISK_STATUS_ICON_ERROR)
        && (bits == 1 || bits == 2);
}

QString raidText(int diskType, int groupNumber)
{
    // Group numbers below 1 show as "--". A member of group 2 gives "RAID Group 2" above "--"; an
    // enclosure spare ignores the group, and other disk types get a single "--" with no second
    // line.
    const QString group = groupNumber >= 1
        ? QCoreApplication::translate("DiskInfoPage", "RAID Group %1").arg(groupNumber)
        : QStringLiteral("--");
    switch (diskType) {
    case RURIRER_DISKTYPE_RAID_MEMBER:
        return group + QLatin1Char('\n') + QStringLiteral("--");
    case RURIRER_DISKTYPE_DEDICATED_SPARE:
        return group + QLatin1Char('\n') + QCoreApplication::translate("DiskInfoPage", "Dedicated Spare");
    case RURIRER_DISKTYPE_ENCLOSURE_SPARE:
        return QStringLiteral("--\n") + QCoreApplication::translate("DiskInfoPage", "Enclosure Spare");
    default:
        return QStringLiteral("--");
    }
}

QString sortKey(int slot, bool ssd)
{
    // Slots count from 0 but are shown from 1, so slot 0 with an SSD gives "Disk 1 SSD". Unlike
    // shownName this text is not translated, so the key is the same in every language.
    return QStringLiteral("Disk %1 %2")
        .arg(slot + 1)
        .arg(ssd ? QStringLiteral("SSD") : QStringLiteral("HDD"));
}

QString shownName(int slot, bool ssd)
{
    return QCoreApplication::translate("DiskInfoPage", "Disk %1\n%2")
        .arg(slot + 1)
        .arg(ssd ? QStringLiteral("SSD") : QStringLiteral("HDD"));
}

QString scanningText(int percent)
{
    // Only %1 is replaced and the percent sign after it stays: 37 ends the text in "(37%)". A
    // translation must keep an opening bracket before the figure and "%)" at the very end, or
    // statusLines and elideStatus treat it as ordinary text.
    return QCoreApplication::translate("DiskInfoPage", "Scanning for Bad Blocks...(%1%)").arg(percent);
}

QStringList statusLines(const QString &text)
{
    const int figure = text.lastIndexOf(QLatin1Char('('));
    // A figure with no words before it (index 0) or no bracket at all (-1) leaves the text in one
    // piece.
    if (!text.endsWith(QLatin1String("%)")) || figure <= 0)
        return { text };
    return { text.left(figure).trimmed(), text.mid(figure) };
}

QString fitStatus(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QStringList lines = statusLines(text);
    // Both halves must fit by themselves; if either is too wide the text goes back to one elided
    // line.
    if (lines.size() == 2 && metrics.horizontalAdvance(lines[0]) <= width
        && metrics.horizontalAdvance(lines[1]) <= width)
        return lines.join(QLatin1Char('\n'));
    return elideStatus(text, metrics, width);
}

QString elideStatus(const QString &text, const QFontMetrics &metrics, int width)
{
    const int figure = text.lastIndexOf(QLatin1Char('('));
    if (!text.endsWith(QLatin1String("%)")) || figure <= 0 || metrics.horizontalAdvance(text) <= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    // A progress text keeps its whole figure: the words before it give way.
    const QString percent = text.mid(figure);
    // The words get what the figure leaves over: at width 100 with a 40 wide "(37%)" they are
    // elided to 60. The figure is appended uncut even where it alone is wider than the width.
    return metrics.elidedText(text.left(figure), Qt::ElideRight, width - metrics.horizontalAdvance(percent))
        + percent;
}

void sortDisks(QList<DiskColumnInfo> &disks, int section, Qt::SortOrder order, int columnCount, bool compact,
               SavedSort &saved)
{
    if (disks.isEmpty())
        return;
    // A section one past the last column asks for slot order, and leaves the saved sort as it was.
    if (section == columnCount) {
        std::sort(disks.begin(), disks.end(),
                  [](const DiskColumnInfo &a, const DiskColumnInfo &b) { return a.slot < b.slot; });
        return;
    }
    const int field = keyField(section, compact);
    // The sort is remembered only when it really orders something, and only for the full table.
    if (field != 0 && keysDiffer(disks, field)) {
        sortByKey(disks, field, order);
        if (!compact) {
            saved.column = section;
            saved.order = order;
        }
        return;
    }
    // Reached when the section has no key or all disks agree in it. With model descending saved
    // (column 1), choosing column 3 while every disk shows "--" sorts by model descending again.
    // The check on the column also keeps the unset order of -1 from being cast.
    if (!compact && saved.column >= 0) {
        const int savedField = keyField(saved.column, false);
        if (savedField != 0)
            sortByKey(disks, savedField, Qt::SortOrder(saved.order));
    }
}

QStringList cellLines(int column, const QString &text)
{
    if ((column == 0 || column == 3) && text.contains(QLatin1Char('\n'))) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Only the first two lines are kept; value() gives an empty string rather than failing on
        // a missing one.
        return { lines.value(0), lines.value(1) };
    }
    if (column == 1) {
        QStringList words = text.split(QLatin1Char(' '));
        // Repeated spaces leave empty words, which would otherwise be counted or become the last
        // line. "AB  CD 500" becomes "AB CD" and "500"; a single word falls through and is
        // returned whole.
        words.removeAll(QString());
        if (words.size() >= 2) {
            const QString last = words.takeLast();
            return { words.join(QLatin1Char(' ')), last };
        }
    }
    return { text };
}

QString elideCell(int column, const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines = cellLines(column, text);
    // Each line is elided by itself, so a long first line cannot swallow the second.
    for (QString &line : lines)
        line = elideLine(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

QString colourCapacity(const QString &elided)
{
    const QChar ellipsis(0x2026);
    const QStringList parts = elided.split(QLatin1Char(' '));
    // "512 GB" colours 512 and leaves GB plain. A text cut inside its number, such as "51…", has
    // one part and is handled by the ellipsis branch below. The pieces are escaped because the
    // result is rich text.
    if (parts.size() == 2)
        return QStringLiteral("<font color=\"#68BDFF\">%1</font> %2")
            .arg(parts[0].toHtmlEscaped(), parts[1].toHtmlEscaped());
    if (elided.endsWith(ellipsis))
        return QStringLiteral("<font color=\"#68BDFF\">%1</font>%2")
            .arg(elided.chopped(1).toHtmlEscaped(), ellipsis);
    return elided.toHtmlEscaped();
}

QString detailName(const QString &model)
{
    QStringList words = model.split(QLatin1Char(' '));
    // split() returns at least one element even for an empty model, so last() is valid here.
    if (words.last().size() <= kNamePieceLength)
        return model;
    const QString last = words.takeLast();
    QString text;
    for (const QString &word : words)
        text += word + QLatin1Char(' ');
    QStringList pieces;
    // A last word of 20 characters becomes pieces of 14 and 6; the first piece stays on the line
    // of the words before it.
    for (int i = 0; i < last.size(); i += kNamePieceLength)
        pieces << last.mid(i, kNamePieceLength);
    return text + pieces.join(QLatin1Char('\n'));
}

QString powerOnText(unsigned int hours)
{
    // Each count in its language's plural form ("1 day, 1 hour" in English).
    const int days = int(hours / 24);
    // 49 hours give 2 days and a rest of 1 hour.
    const int rest = int(hours % 24);
    return QCoreApplication::translate("DiskInfoPage", "%1, %2", "power-on time: days, hours")
        .arg(QCoreApplication::translate("DiskInfoPage", "%n day(s)", nullptr, days),
             QCoreApplication::translate("DiskInfoPage", "%n hour(s)", nullptr, rest));
}

QString writesText(std::int64_t gigabytes)
{
    // Only -1 stands for no figure; 0 is formatted as a real amount.
    if (gigabytes == -1)
        return QStringLiteral("--");
    return SizeUnits::text(QString::number(static_cast<quint64>(gigabytes)), SizeUnits::Unit::GB);
}

bool lifeKnown(int percent)
{
    // The cast turns a negative value into a huge one (-1 becomes 4294967295), so one comparison
    // rejects both ends of the range.
    return static_cast<unsigned int>(percent) <= 100;
}

} // namespace DiskPageRules

DiskDetailInfo DiskDetailInfo::fromColumn(const DiskColumnInfo &column)
{
    DiskDetailInfo detail;
    detail.slot = static_cast<unsigned char>(column.slot);
    detail.ssd = column.ssd ? 1 : 0;
    detail.displayStatus = column.displayStatus;
    detail.smartState = column.smartState;
    detail.model = column.model;
    detail.capacity = column.capacity;
    detail.serial = column.serial;
    detail.interfaceType = column.interfaceType;
    detail.powerOnHours = static_cast<int>(column.powerOnHours);
    detail.hostWrites = column.hostWrites;
    detail.nandWrites = column.nandWrites;
    // The column's "unknown" default, the largest unsigned value, arrives here as -1, which
    // lifeKnown() rejects.
    detail.remainingLife = static_cast<int>(column.remainingLife);
    detail.trimSupport = column.trimSupport;
    return detail;
}
