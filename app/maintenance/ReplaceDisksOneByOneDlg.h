#pragma once

#include "DeviceRecords.h"
#include "PushButton.h"
#include "RemovalRule.h"
#include "RuriRerResizableDialog.h"

#include <QItemSelection>
#include <QList>
#include <QVariant>

#include <memory>

class QLabel;
class QTableWidget;

/// An image button in a table cell that knows its row and a data value.
class QListCtrlButton : public Qcommon::PushButton
{
    Q_OBJECT

public:
    QListCtrlButton(const QString &text, QWidget *parent = nullptr);
    ~QListCtrlButton() override;

    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }

signals:
    void clickItemSignal(int row, QVariant data);

private slots:
    void clickItem();

private:
    int m_row = -1;
    QVariant m_data;
};

/**
 * "Replace Disks One by One": guides the user through swapping a RAID group's
 * data disks for larger ones, one at a time, following every poll of the
 * enclosure, and offers "Expand Capacity" once the group can grow.
 */
class ReplaceDisksOneByOneDlg : public RuriRerResizableDialog
{
    Q_OBJECT

public:
    /// The look of one row.
    enum RowStauts { Normal = 0, Replacing = 1, Disabled = 2 };
    enum Column { ColDisk, ColModel, ColBus, ColCapacity, ColStatus, ColDescription, ColAction, ColumnCount };

    ReplaceDisksOneByOneDlg(int raidIndex, _CONTROLLER_INFO *info, QWidget *parent = nullptr);
    ~ReplaceDisksOneByOneDlg() override;

    QTableWidget *table() const { return m_table; }
    Qcommon::PushButton *expandButton() const { return m_expand; }
    QLabel *capacityLabel() const { return m_capacityValue; }
    QList<int> rowDisks() const { return m_rows; }
    int selectedRow() const { return m_selectedRow; }
    bool isReplacing() const { return m_replacing; }
    DISK_STATUS_ICON recordedStatus(int row) const;
    quint32 plannedCapacity() const { return m_planned; }
    /// The locate and replace buttons of a row.
    QListCtrlButton *locateButton(int row) const;
    QListCtrlButton *replaceButton(int row) const;

public slots:
    void raidChangedSlot(CONTROLLER_INFO *ctrlInfo);
    /// The same for a signal that names the record by its own name rather than the alias.
    void raidRecordChangedSlot(_CONTROLLER_INFO *ctrlInfo) { raidChangedSlot(ctrlInfo); }

private slots:
    void onLocateButtonClickSlot(int row, QVariant data);
    void changeClickedSlot(int row, QVariant data);
    void selectionChangeSlot(const QItemSelection &selected, const QItemSelection &deselected);
    void expandClickedSlot();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateLayout();
    void createTable();
    void updateTableRow();
    void updateRowStatus(int row);
    void updateRowUI(int row, RowStauts status, DISK_STATUS_ICON diskStatus);
    /// What the removal rule tells of each row, from the rows' recorded statuses and the group's status.
    QVector<RemovalRule::Verdict> rowVerdicts() const;
    /// Leads the rows while the group cannot spare any of them: the missing member's row asks for its new
    /// disk, every other row says why it waits; nothing may be marked.
    void guideRows(const QVector<RemovalRule::Verdict> &verdicts);
    void setDescription(int row, const QString &text);
    void updateCapacity();
    void computeCapacity();
    QString groupCapacityText() const;
    void updateExpandEnabled();
    void setColumnWidths();
    bool isValidGroup() const { return m_raidIndex >= 0 && m_raidIndex < RuriRer::kRaidSlots; }
    const _RAID_PORT &group() const;
    QString deviceId() const;

    const int m_raidIndex;
    std::unique_ptr<_CONTROLLER_INFO> m_info;
    QList<int> m_rows; ///< disk numbers (port + 1)
    int m_selectedRow = -1;
    bool m_replacing = false;
    bool m_guided = false; ///< the rows follow the removal rule, not the user's mark
    DISK_STATUS_ICON m_recorded[RuriRer::kDiskSlots] {};
    int m_previousSmart[RuriRer::kDiskSlots] {};
    quint32 m_planned = 0;
    QTableWidget *m_table = nullptr;
    QLabel *m_capacityValue = nullptr;
    Qcommon::PushButton *m_expand = nullptr;
    Qcommon::PushButton *m_cancel = nullptr;
};
