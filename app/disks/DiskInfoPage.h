#pragma once

#include "DeviceRecords.h"
#include "DiskDetailsPanel.h"
#include "DiskPageRules.h"
#include "DiskRecords.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QTableWidget;
class TextLabel;

namespace Qcommon {
class PushButton;
}

/**
 * The "Disks" sub page of the dashboard: the disks of the selected enclosure in
 * a table (full or compact by the enclosure's list style) with status, RAID
 * group and spare role, the S.M.A.R.T. polling time with its setting, and on
 * enclosures that offer it a per-disk details panel chosen in "Show:".
 *
 * The page works on its own copy of the snapshot the dashboard hands it and
 * never writes device data back. Exchanges with the enclosure (trim state, trim
 * enabling, polling time, bad-block scan) run on worker threads.
 */
class DiskInfoPage : public QWidget
{
    Q_OBJECT

public:
    /// Action numbers, the first field of an action code.
    enum Action { ActionIncompatible = 0, ActionSmartInfo = 1, ActionScan = 2 };
    /// Which table a snapshot's list style selects.
    enum ListStyle { ListFull = 1, ListCompact = 2 };
    static constexpr int kFullColumns = 6;
    static constexpr int kCompactColumns = 4;

    explicit DiskInfoPage(QWidget *parent = nullptr);
    ~DiskInfoPage() override;

    int getDiskListStyle(QTableWidget *table) const;

    // Read by tests and the gallery.
    QTableWidget *fullTable() const { return m_fullTable; }
    QTableWidget *compactTable() const { return m_compactTable; }
    QComboBox *selector() const { return m_selector; }
    DiskDetailsPanel *detailsPanel() const { return m_panel; }
    QLabel *countLabel() const { return m_count; }
    QLabel *pollingLine(int which) const { return which == 1 ? m_polling1 : m_polling2; }
    Qcommon::PushButton *settingsButton(int which) const { return which == 1 ? m_settings1 : m_settings2; }
    QWidget *showRow() const { return m_showRow; }
    const _CONTROLLER_INFO &snapshot() const { return *m_info; }
    int storedSmartState(int slot) const { return m_smartStates[slot]; }
    int storedSmartBits(int slot) const { return m_smartBits[slot]; }
    /// The status label of a disk under a bad-block scan, by serial.
    TextLabel *scanningLabel(const QString &serial) const { return m_scanLabels.value(serial); }
    /// The last trim answer of an enclosure.
    DiskDetailsPanel::TrimDisplay knownTrim(const QString &deviceId) const
    {
        return m_trimStates.value(deviceId, DiskDetailsPanel::TrimUnknown);
    }

public slots:
    void slotDeviceChanged(_CONTROLLER_INFO &info);
    void slotSectionClicked(int section);
    void slotDeviceUpdate(int index);
    void slotRefreshGUIData();
    void updateLanguage();
    void adjustTableColumnWidthSty1(int column, int oldWidth, int newWidth);
    void adjustTableColumnWidthSty2(int column, int oldWidth, int newWidth);
    void mouseButtonPress();
    void mouseButtonRelease();
    void sizeChange();
    void slotDiskSelChanged(int index);
    void showLifeLeftInfo();
    void showTrimInfo();
    void itemClicked(const QString &code);
    void slotUpdateMediaPatrolProgress(QString deviceId, uint slot, _SATA_PORT *port);
    void linkActivatedEnableTrimSlot(const QString &link);
    void smartSetting();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayout();
    QTableWidget *buildTable(const QStringList &labels, const QList<int> &widths,
                             const QVector<double> &shares);
    /// Grows the shown table's columns to their texts where it has room.
    void fitColumns();
    void retranslateHeaders();
    void clearWidgetItems();
    QString deviceId() const;
    QTableWidget *currentTable() const;
    bool hasPerDiskView() const;
    void setPollingLines(unsigned int minutes);
    void setCountLine(int count);
    DiskColumnInfo columnInfo(int slot, int displayStatus, int smartState);
    void insertDisk(int row, const DiskColumnInfo &disk, QTableWidget *table);
    QWidget *textCell(int column, const QString &text, QTableWidget *table);
    QWidget *statusCell(const DiskColumnInfo &disk, QTableWidget *table);
    QWidget *menuCell(const DiskColumnInfo &disk);
    void elideStatusLabel(TextLabel *label, int width) const;
    /// Pixels of a status cell that its icon and margins take, left of the text.
    int statusMargin(bool compact, const QWidget *cell) const;
    /// Elides a status label to the room its cell leaves for the text.
    void elideStatusInCell(TextLabel *label) const;
    void reelideColumn(QTableWidget *table, int column, int width);
    void showTip(QWidget *button, const QString &text);

    // Actions
    void showIncompatibleMessage(const QStringList &fields);
    void showSmartInfo(int slot);
    void scanDisk(const QString &serial, bool stop);
    void requestTrimState();
    void enableTrimFinished(const QString &deviceId, bool ok);

    std::unique_ptr<_CONTROLLER_INFO> m_info;
    DISK_STATUS_ICON m_smartStates[RuriRer::kDiskSlots] = {};
    int m_smartBits[RuriRer::kDiskSlots] = {};
    DiskPageRules::SavedSort m_savedSort;
    QMap<QString, TextLabel *> m_scanLabels;

    QLabel *m_count = nullptr;
    QLabel *m_polling1 = nullptr;
    QLabel *m_polling2 = nullptr;
    Qcommon::PushButton *m_settings1 = nullptr;
    Qcommon::PushButton *m_settings2 = nullptr;
    QWidget *m_showRow = nullptr;
    QLabel *m_showLabel = nullptr;
    QComboBox *m_selector = nullptr;
    QTableWidget *m_fullTable = nullptr;
    QTableWidget *m_compactTable = nullptr;
    DiskDetailsPanel *m_panel = nullptr;
    unsigned int m_pollingMinutes = 5;
    int m_rowCount = 0;

    // Trim state: the last answer per enclosure, and the disk it was last asked for.
    QHash<QString, DiskDetailsPanel::TrimDisplay> m_trimStates;
    QString m_trimAskedFor;
    bool m_pollingBusy = false;
};
