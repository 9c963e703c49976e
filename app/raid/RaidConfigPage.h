#pragma once

#include "DeviceRecords.h"
#include "RaidRows.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

class ColumnFitter;
class CreateRAID;
class QLabel;
class QMenu;
class QTableWidget;
class QVBoxLayout;
class TextLabel;

namespace Qcommon {
class PushButton;
}

typedef _CONTROLLER_INFO CONTROLLER_INFO;
typedef _RAID_PORT RAID_PORT;
typedef _RAID_VOLUME RAID_VOLUME;
typedef _RAID_DELETEINFO RAID_DELETEINFO;

/**
 * Starts or stops scrubbing of one RAID group on its own thread; a refusal
 * writes event 96.
 */
class ScrubbingRaidWorker : public QObject
{
    Q_OBJECT

public:
    ScrubbingRaidWorker(const QString &deviceId, unsigned char raidSlot, bool start);

public slots:
    void process();

signals:
    void finished();

private:
    QString m_deviceId;
    unsigned char m_slot;
    bool m_start;
};

/**
 * The RAID groups page of the selected enclosure: one row per RAID group and
 * per free disk with status, progress and per-row actions, plus the header
 * buttons for creating a group and for the scrubbing schedule. Keeps its own
 * copy of the enclosure record; every change goes through the facade or the
 * main window's page services.
 */
class RaidConfigPage : public QWidget
{
    Q_OBJECT

public:
    explicit RaidConfigPage(QWidget *parent = nullptr);
    ~RaidConfigPage() override;

    void mouseButtonPress();
    void mouseButtonRelease();
    void removeAllRaid();
    void addStorageItem(STORAGE_TYPE type, int row, int column, QString text, QString deviceId,
                        QString serial, QString extra, unsigned char index, QString color, QString icon);

    // --- for tests and the gallery ---
    QTableWidget *table() const { return m_table; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *modeLabel() const { return m_modeLabel; }
    Qcommon::PushButton *createButton() const { return m_createButton; }
    Qcommon::PushButton *scrubbingButton() const { return m_scrubbingButton; }
    const _CONTROLLER_INFO &snapshot() const { return m_info; }
    int headerMode() const { return m_headerMode; }
    /// The actions of the current rows; a clicked element names its position here.
    const QVector<RaidRowAction> &actions() const { return m_actions; }
    /// The action menu of table row @p row, or null.
    QMenu *actionMenu(int row) const;
    TextLabel *statusLabel(const QString &serial) const { return m_statusLabels.value(serial); }
    /// Lets the next shown page size its columns again (each process sizes them once).
    static void resetColumnSizing();
    /// Carries out one row action (what a click on its element does).
    void dispatch(const RaidRowAction &action);

signals:
    void showProgressMessage(PROGRESSMSGTYPE type, RAID_VOLUME *createVolume, int nDeleteRaid,
                             RAID_DELETEINFO *deleteRaidInfo, uchar nConfigureType, QString deviceSN);
    void showSparePage(QString raidSerial);
    void raidChanged(CONTROLLER_INFO *ctrlInfo);

public slots:
    void slotDeviceChanged(CONTROLLER_INFO &info);
    void slotDeviceUpdate(int deviceIndex);
    void slotUpdateRaidProgress(QString deviceSerial, uchar raidSlot, RAID_PORT *record);
    void slotShowCreateRAID();
    void updateLanguage();
    void slotRefreshGUIData();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void itemClicked(int actionId);
    /// Runs a row action queued by a click on enclosure @p shownId in the event loop at depth
    /// @p loopLevel, or says nothing was done when the page shows another enclosure or group since.
    /// Delivered inside a deeper loop (a request to an enclosure waiting for its answer on this
    /// thread), it waits for that loop to end: the action's work runs on other threads and needs
    /// the enclosure's client, which the waiting request keeps until it returns.
    void runRowAction(const RaidRowAction &action, const QString &shownId, int loopLevel);
    void createRAID();
    void raidScrubbing();
    void showModeInfo();
    void slotSectionClicked(int section);
    void adjustTableColumnWidth(int logicalIndex, int oldSize, int newSize);

private:
    void buildLayout();
    QString deviceId() const;
    /// Registers @p action for the current rows and maps @p sender's signal to it.
    template<typename Sender, typename Signal>
    void mapAction(Sender *sender, Signal signal, const RaidRowAction &action);
    QWidget *cellFrame(int row, int column, bool vertical);
    void buildTextCell(int row, int column, const QString &text, const QString &extra, STORAGE_TYPE type,
                       unsigned char index);
    void buildCapacityCell(int row, const QString &text);
    void buildFormatCell(int row, const StorageInfo &cell);
    void buildStatusCell(int row, const StorageInfo &cell);
    void buildActionCell(int row, const StorageInfo &cell);
    /// The two-line display of a name or configuration text at @p width.
    QString twoLineText(const QFont &font, const QString &text, int width) const;
    /// The configuration text in a column @p columnWidth wide: a line too long breaks before its
    /// disk list, which wraps between its numbers, so that a group of many disks reads whole.
    QString configurationText(const QFont &font, const QString &text, int columnWidth) const;
    /// Grows @p row to hold the configuration cell's lines (never shrinks it).
    void fitRowToConfiguration(int row);
    /// The lines of a cell's text shown whole, or (@p tight) broken as the configuration breaks its lines.
    static QStringList cellLines(int column, const QString &text, bool tight);
    /// The capacity words that fit in @p width, figures in the accent colour.
    QString capacityDisplay(const QFont &font, const QString &text, int width) const;

    // dispatcher steps
    int findGroup(const QString &serial) const;
    void removeGroup(int slot, int tableRow);
    void editPriority(int slot);
    void openVolume(const RaidRowAction &action);
    void formatDiskNote();
    void scrubbing(const RaidRowAction &action);
    void runMaintenanceDialog(QDialog *dialog);

    QLabel *m_countLabel = nullptr;
    QWidget *m_separator = nullptr;
    QLabel *m_modeLabel = nullptr;
    Qcommon::PushButton *m_modeInfoButton = nullptr;
    Qcommon::PushButton *m_createButton = nullptr;
    Qcommon::PushButton *m_scrubbingButton = nullptr;
    QTableWidget *m_table = nullptr;
    _CONTROLLER_INFO m_info;
    QPointer<CreateRAID> m_creation; ///< the creation dialog while it is open
    QMap<QString, TextLabel *> m_statusLabels;
    QLabel *m_titleLabel = nullptr;
    int m_sortColumn = -1;
    int m_sortOrder = -1;
    int m_headerMode = 0;
    QVBoxLayout *m_pageLayout = nullptr;
    QVector<RaidRowAction> m_actions;
    QMap<int, QMenu *> m_menus;
    ColumnFitter *m_fitter = nullptr; ///< grows the text columns to their texts where there is room
};
