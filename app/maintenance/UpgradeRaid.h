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
 * (expansion) or changing it (migration). Everything is read once, when built;
 * the capacity planner previews the result as disks are ticked; Apply asks for
 * confirmation and runs UpgradeRaidWorker.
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
    int goodDiskCount() const { return m_goodDisks; }
    QString groupSerial() const { return m_groupSerial; }
    /// The slots of the last capacity plan.
    QList<int> previousPlan() const;

    /// The first checked choice's type; with @p fallback the first choice's when none is checked; else -1.
    int getSelRaidLevel(bool fallback) const;

public slots:
    void diskLabelUpdatedSlot(const QString &text);
    void slotRadioClicked();
    void slotSelClicked(QWidget *source, bool confirmed);
    void UpdateInfoForDiskSelectionChange(int *nSelectedItem, int nCount, uchar nSpareFlag);

private slots:
    void applyClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLayout();
    void fillDisks();
    void makeChoices();
    bool updateSupportRAIDType();
    void UpdateInfoForDiskSelectionChange(int *slots, int count);
    bool isValidGroup() const { return m_raidIndex < RuriRer::kRaidSlots; }
    const _RAID_PORT &group() const
    {
        return m_info->raidPorts[m_raidIndex < RuriRer::kRaidSlots ? m_raidIndex : 0];
    }
    QString deviceId() const;

    const uchar m_raidIndex;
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
    QLabel *m_step1 = nullptr;
    QLabel *m_step2 = nullptr;
    DiskComboBox *m_selector = nullptr;
    QGridLayout *m_choiceGrid = nullptr;
    QLabel *m_afterLabel = nullptr;
};
