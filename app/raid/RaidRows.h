#pragma once

#include "DeviceRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

/// One cell of a RAID groups table row; a row holds one per column.
struct StorageInfo
{
    STORAGE_TYPE type = STORAGE_TYPE_RAID;
    QString serial;
    unsigned char index = 255;
    QString text;
    QString extra;
    QString color;
    QString icon;
    int sortIndex = 0;
    /// Format cell of a formatted group or disk: its host volumes, position by position. Kept
    /// apart so that a "|" or TAB in a volume name never shifts the fields.
    QStringList volumeNames;
    QStringList volumePaths;
    QStringList volumeTypes;
};
using StorageRow = QList<StorageInfo>;

/// Columns of the RAID groups table.
namespace RaidColumn {
constexpr int Name = 0;
constexpr int Configuration = 1;
constexpr int Capacity = 2;
constexpr int Format = 3;
constexpr int Status = 4;
constexpr int Actions = 5;
constexpr int Count = 6;
} // namespace RaidColumn

/// Row action codes.
enum RaidActionCode : int {
    RaidActionRemove = 0,
    RaidActionPriority = 1,
    RaidActionMessage = 2,
    RaidActionFormatGroup = 3,
    RaidActionFormatDisk = 4,
    RaidActionUnreadable = 5,
    RaidActionAdapter = 6,
    RaidActionUpgrade = 7,
    RaidActionScrubbing = 8,
    RaidActionUpgradeUnavailable = 9,
    RaidActionOverProvisioning = 10,
    RaidActionOpenVolume = 11,
    RaidActionSpares = 12,
    RaidActionReplace = 13,
    RaidActionRecover = 14,
};

/**
 * What one clickable element of a row does. The page keeps one per element for
 * the current rows and maps the element to its position, so no device text is
 * ever parsed back out of a joined string.
 */
struct RaidRowAction
{
    int code = -1;
    QString serial; ///< RAID serial (RAID rows)
    int row = -1; ///< table row
    unsigned char index = 255; ///< RAID slot or disk port
    STORAGE_TYPE type = STORAGE_TYPE_RAID;
    QString title; ///< code 2
    QString text; ///< code 2
    int buttons = 0; ///< code 2
    int icon = 0; ///< code 2
    QString name; ///< codes 3, 4, 5, 14: the row's one-line name
    QString path; ///< code 11: a mount path
    QString deviceId; ///< codes 6, 14
    int diskNumber = 0; ///< code 6
    QString modelName; ///< code 6
    bool start = false; ///< code 8
};

/// The header state and rows one refresh makes of an enclosure record.
struct RaidPageModel
{
    QList<StorageRow> rows;
    bool showCreateButton = false;
    bool showModeWidgets = false;
    bool hardwareMode = false;
    bool showScrubbingButton = false;
    int headerMode = 2; ///< 1 with at least one RAID group, else 2
};

/**
 * Turns one enclosure record into the rows of the RAID groups table: names,
 * configuration, capacity, format, status and the actions each group offers.
 * Reads the facade (`g_ZELKRaidAPI`), the settings and the main window's status
 * texts; widget-free, so tests run it directly. GUI thread.
 */
class RaidRowBuilder
{
public:
    explicit RaidRowBuilder(const _CONTROLLER_INFO &info);

    RaidPageModel build();

    /// The action codes of a group, in the order the refresh lists them.
    QList<int> actionCodes(int slot) const;

    static bool storageInfoIndexComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol0ComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol0ComparisonDesc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol1ComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol1ComparisonDesc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol2ComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol2ComparisonDesc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol3ComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol3ComparisonDesc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol4ComparisonAsc(const StorageRow &left, const StorageRow &right);
    static bool storageInfoCol4ComparisonDesc(const StorageRow &left, const StorageRow &right);

    /**
     * Sorts @p rows by the header's indicator (@p section, @p order): section 6 is the
     * index order; a column whose text is the same in every row falls back to the
     * remembered sort, which a column that tells rows apart replaces.
     */
    static void sortRows(QList<StorageRow> &rows, int section, Qt::SortOrder order, int &rememberedColumn,
                         int &rememberedOrder);

    /// The row height: 75 with an over-provisioning icon and a two-line configuration, else 60.
    static int rowHeight(const StorageRow &row);

    /// "%1 %2 / %3 %4" from used bytes and a total in 32 MiB units.
    static QString capacityText(std::uint64_t usedBytes, unsigned long totalUnits);
    /// True when the model text names a drive adapter.
    static bool isAdapterModel(const QString &model);

private:
    StorageRow raidRow(int slot);
    StorageRow diskRow(int port);
    /// Fills the format text, mount-path text and volume-type text for a host disk.
    void formatCell(int formatState, int hostDisk, StorageInfo &cell) const;

    _CONTROLLER_INFO m_info;
    QString m_id;
    bool m_scrubbing = false;
};
