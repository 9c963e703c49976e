#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFontMetrics;
class QGroupBox;
class QLabel;

/// The tab-separated action text of an overview block's link.
namespace OverviewLink {
/// Joins @p fields with tabs; a tab inside a field becomes a space so the field count holds.
QString join(const QStringList &fields);
/// The fields of a link text, empty ones kept.
QStringList split(const QString &text);
} // namespace OverviewLink

/// Everything one RAID block shows, worked out by the page.
struct RaidBlockInput
{
    QString title; // "%1 RAID Group %2"
    /// The two parts of the title, for a shorter one where the whole does not fit.
    QString enclosureName;
    int groupNumber = 0;
    QString detail;
    QString iconPath;
    QString colour;
    int status = 3;
    int hostView = 1;
    bool adapter = false;
    bool twoDegradedRaid1 = false;
    bool rebuildOffline = false;
    /// The window's explanation of a failed or degraded group; empty: no link.
    QString errorMessage;
    /// The enclosure's display name ("%1 #%2").
    QString deviceName;
    QString deviceId;
    int raidSlot = 0;
    /// The task text of a group in progress.
    QString progressText;
};

/// Everything one free-disk block shows.
struct DiskBlockInput
{
    QString title; // "Individual Disk %1"
    QString detail;
    QString iconPath;
    QString colour;
    /// 0 normal, 1 unrecognised file system, 2 unformatted, 3 adapter inside an enclosure.
    int kind = 0;
    int hostDiskNumber = -1;
    QString deviceId;
    QString productName;
};

/**
 * The blocks of the overview list: status icon, status line (a link where the
 * state needs the user) and detail line, built into one of the page's boxes.
 * The rules of what a block says are static so they are tested without widgets.
 */
class OverviewBlock
{
public:
    /// Called with the block's link text when its status line is clicked.
    using LinkHandler = std::function<void(const QString &linkText)>;

    static QString raidToolTip(const RaidBlockInput &input);
    /// A RAID block's title: "%1 RAID Group %2" of the enclosure's name and the group's number.
    static QString raidTitle(const QString &enclosureName, int groupNumber);
    /// The title as it fits @p width: whole where it can; else the enclosure's name gives way, so that the
    /// group's number stays readable and four groups of one enclosure are told apart; else cut at the end.
    static QString fittedRaidTitle(const RaidBlockInput &input, const QFontMetrics &metrics, int width);
    /// The link action of a RAID block; empty when the status line is no link.
    static QString raidLinkText(const RaidBlockInput &input);
    static bool raidUsesLinkLabel(const RaidBlockInput &input);
    static bool raidUnderlined(const RaidBlockInput &input);

    static QString diskToolTip(int kind);
    static QString diskLinkText(const DiskBlockInput &input);

    /// Replaces the content of @p box by a RAID block.
    static void buildRaid(QGroupBox *box, const RaidBlockInput &input, const LinkHandler &onLink);
    /// Replaces the content of @p box by a disk block.
    static void buildDisk(QGroupBox *box, const DiskBlockInput &input, const LinkHandler &onLink);
    /// Empties @p box; it is left without layout.
    static void clear(QGroupBox *box);
    /// The status line of the block in @p box, null when the box holds none.
    static QLabel *statusLabel(QGroupBox *box);
    static QLabel *detailLabel(QGroupBox *box);
};
