#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

#include <QList>
#include <QMap>
#include <QVector>

#include <memory>

class DiskComboBox;
class QGridLayout;
class QLabel;

namespace Qcommon {
class RadioBox;
}

/**
 * "RAID Expand/Migrate": adds free disks to a RAID group, keeping its type
 * (expansion) or changing it (migration). The disks it offers follow the
 * enclosure while it is open (raidChangedSlot): a disk that leaves, or is taken
 * as a spare or into a group, leaves the list and the selection, and the figures
 * follow; the group itself changed, it closes. While the group may take no
 * change (degraded, rebuilding, failed, a task running: GroupChangeRule), Apply
 * is off and the dialog says why; it comes back once the group is whole. The
 * capacity planner previews the result as disks are ticked; Apply asks for
 * confirmation and runs UpgradeRaidWorker, and a refused or failed change is
 * told in a box that names the enclosure and the group, and the cause the
 * enclosure's record then shows where it shows one.
 */
class UpgradeRaid : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    UpgradeRaid(uchar raidIndex, _CONTROLLER_INFO *info, QWidget *parent = nullptr);
    ~UpgradeRaid() override;

    /// The planner's per-disk report: shows the disk's usage on the selector given as context.
    static void backupUpgradeRAIDCallback(void *context, int slot, unsigned int free, unsigned int total);

    DiskComboBox *diskSelector() const { return m_selector; }
    QList<Qcommon::RadioBox *> choices() const { return m_choiceOrder; }
    RURIRER_RAIDTYPE choiceType(Qcommon::RadioBox *choice) const
    {
        return RURIRER_RAIDTYPE(m_choices.value(choice));
    }
    QString configurationText() const;
    QString afterText() const;
    /// Why the group may take no change now; empty while it may.
    QString holdText() const;
    int goodDiskCount() const { return m_goodDisks; }
    QString groupSerial() const { return m_groupSerial; }
    /// The slots of the last capacity plan.
    QList<int> previousPlan() const;

    /// The first checked choice's type; with @p fallback the first choice's when none is checked; else -1.
    int getSelRaidLevel(bool fallback) const;

public slots:
    /// A later record of the enclosures the page shows; others than this dialog's are ignored.
    void raidChangedSlot(CONTROLLER_INFO *ctrlInfo);
    /// The same for a signal that names the record by its own name rather than the alias.
    void raidRecordChangedSlot(_CONTROLLER_INFO *ctrlInfo) { raidChangedSlot(ctrlInfo); }
    void diskLabelUpdatedSlot(const QString &text);
    void slotRadioClicked();
    void slotSelClicked(QWidget *source, bool confirmed);
    void UpdateInfoForDiskSelectionChange(int *nSelectedItem, int nCount, uchar nSpareFlag);

private slots:
    void applyClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// One disk the selector offers, as the enclosure's record shows it.
    struct OfferedDisk
    {
        uchar slot = 0;
        quint32 used = 0;
        quint32 total = 0;
        QString icon;
        QString word; ///< "Good", "Warning" or "Error"
        bool good = false; ///< counts as a good disk, whether or not it is large enough
        bool choosable = false;
        bool ssd = false;
        bool operator==(const OfferedDisk &other) const
        {
            return slot == other.slot && used == other.used && total == other.total && icon == other.icon
                && good == other.good && choosable == other.choosable;
        }
    };

    void updateLayout();
    /// Apply and the hold's line as the group's status and the choice allow.
    void followGroupState();
    /// The members and the configuration text of the group in the record.
    void readGroup();
    QString describeGroup() const;
    QList<OfferedDisk> offeredDisks();
    void fillDisks(const QList<OfferedDisk> &disks);
    void makeChoices();
    /// Enables each choice by the group's members and the good disks offered.
    void enableChoices();
    bool updateSupportRAIDType();
    void UpdateInfoForDiskSelectionChange(int *slots, int count);
    bool isValidGroup() const { return m_raidIndex < RuriRer::kRaidSlots; }
    const _RAID_PORT &group() const
    {
        return m_info->raidPorts[m_raidIndex < RuriRer::kRaidSlots ? m_raidIndex : 0];
    }
    QString deviceId() const;

    const uchar m_raidIndex;
    QList<OfferedDisk> m_offered;
    bool m_applying = false; ///< the change runs: the list no longer follows the enclosure
    bool m_choiceReady = false; ///< disks and a level chosen that the group could take
    std::unique_ptr<_CONTROLLER_INFO> m_info;
    QString m_groupSerial;
    QList<uchar> m_members;
    bool m_hasSolidState = false;
    int m_planSlots[RuriRer::kRaidMembers] {};
    int m_planCount = 0;
    int m_goodDisks = 0;
    QMap<Qcommon::RadioBox *, uchar> m_choices;
    QList<Qcommon::RadioBox *> m_choiceOrder;
    _RAID_VOLUME m_volume {};
    int m_statusMemory[RuriRer::kDiskSlots] {};
    int m_statusCounter[RuriRer::kDiskSlots] {};
    QLabel *m_configLabel = nullptr;
    QLabel *m_capacityLabel = nullptr;
    QLabel *m_holdLabel = nullptr;
    QLabel *m_step1 = nullptr;
    QLabel *m_step2 = nullptr;
    DiskComboBox *m_selector = nullptr;
    QGridLayout *m_choiceGrid = nullptr;
    QLabel *m_afterLabel = nullptr;
};
