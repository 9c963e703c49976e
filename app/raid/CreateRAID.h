#pragma once

#include "DeviceRecords.h"
#include "DiskComboBox.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class Switch;

namespace Qcommon {
class PushButton;
}

typedef _RAID_VOLUME RAID_VOLUME;
typedef _RAID_DELETEINFO RAID_DELETEINFO;

/**
 * "Create RAID Group": level, member disks, resync priority, spare disks and
 * SSD over-provisioning, with the capacity the enclosure's planner works out.
 * Never changes a device itself: Create hands the group to the main window.
 * The openers run it only when isReady() after construction.
 */
class CreateRAID : public QDialog
{
    Q_OBJECT

public:
    CreateRAID(const _CONTROLLER_INFO &info, QWidget *parent = nullptr);
    ~CreateRAID() override;

    bool isReady() const { return m_ready; }

    /// Runs the dialog for @p info when it is ready; @p open points at it meanwhile, so that its page can
    /// hand it the enclosure's later records (enclosureChanged).
    static void runFor(const _CONTROLLER_INFO &info, QPointer<CreateRAID> *open);
    /// A later record of the enclosure the page shows. Another enclosure, or this one holding the RAID group
    /// it can have (made elsewhere meanwhile): nothing here can be created, and the dialog goes, with any
    /// question it asks. The same enclosure: the levels and disks it offers follow the record, the disks
    /// chosen staying chosen while all of them are still offered; not while Create runs.
    void enclosureChanged(const _CONTROLLER_INFO &info);

    /// The disk counts a level accepts (Single 1, RAID 0/JBOD 2+, RAID 1 2, RAID 5 3+, RAID 6 4+, RAID 10
    /// even 4+).
    static bool suitsLevel(int level, int count);
    /// The over-provisioning percentage Select sets for ticks that are @p ssdsOnly at @p level: the default
    /// where the enclosure offers over-provisioning and it applies (SSDs only, not RAID 0 or JBOD), else 0.
    static int overProvisioningOnSelect(std::uint32_t capabilities, int level, bool ssdsOnly);
    /// The over-provisioning limit shown for the planner's largest percentage (60 above 59 or negative).
    static int overProvisioningLimit(int plannerMaximum);
    /// The reserved-space entry with its spaces removed as a number; false when it is not one.
    static bool parseReservedSpace(const QString &text, int &value);

    // --- for tests and the gallery ---
    QComboBox *levelList() const { return m_levelList; }
    DiskComboBox *memberSelector() const { return m_members; }
    DiskComboBox *spareSelector() const { return m_spares; }
    QComboBox *priorityList() const { return m_priorityList; }
    Qcommon::PushButton *createButton() const { return m_createButton; }
    Switch *overProvisioningSwitch() const { return m_opSwitch; }
    QLineEdit *reservedSpaceField() const { return m_reservedField; }
    QLabel *reservedSpaceResult() const { return m_reservedResult; }
    QLabel *overProvisioningNote() const { return m_opNote; }
    QLabel *notEnoughDisksNotice() const { return m_notEnoughNotice; }
    QLabel *oneGroupNotice() const { return m_oneGroupNotice; }
    const _RAID_VOLUME &workingVolume() const { return m_volume; }
    int overProvisioningPercentage() const { return m_opPercentage; }
    /// Selects level @p level in the level list; false when it is not offered.
    bool selectLevel(int level);
    /// Ticks the member rows of @p ports and clicks Select (which takes them only while enabled).
    void selectMembers(const QList<int> &ports);
    /// The same for the spare selector.
    void selectSpares(const QList<int> &ports);

    static void backupCreateRAIDCallback(void *ctx, int slot, uint free, uint total);
    static void backupUpdateCapacityCallback(void *ctx, _RAID_VOLUME *volume);

signals:
    void initContinue();
    void showProgressMessage(PROGRESSMSGTYPE type, RAID_VOLUME *volume, int deleteCount,
                             RAID_DELETEINFO *deleteInfo, uchar configureType, QString deviceSN);

public slots:
    void UpdateInfoForDiskSelectionChange(int *ports, int count, uchar spareFlag);
    void slotCheckError();
    void slotSelClicked(QWidget *selector, bool selected);
    void diskLabelUpdatedSlot(const QString &text);

private slots:
    void continueSlot();
    void raidIndexChangedSlot(int index);
    void showSpareInfo();
    void ssdOPBtnClicked();
    void reservedSpaceChanged();
    void slotAdjustSize();
    void applyClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// One disk the member list offers, as the enclosure's record shows it.
    struct OfferedDisk
    {
        uchar slot = 0;
        QString used;
        QString total;
        double usage = 0;
        QString icon;
        QString tooltip; ///< "Good", "Warning" or "Error"
        bool disabled = true;
        bool ssd = false;
        bool operator==(const OfferedDisk &other) const
        {
            return slot == other.slot && used == other.used && total == other.total && usage == other.usage
                && icon == other.icon && tooltip == other.tooltip && disabled == other.disabled
                && ssd == other.ssd;
        }
    };

    void updateLayout();
    /// The levels the record offers, and the disks the enclosure offers to build a group of.
    QList<int> offeredLevels();
    QList<OfferedDisk> offeredDisks();
    /// Fills the level list, keeping the level chosen where it is still offered, and opens or closes the
    /// choice by what is offered.
    void offerLevels(const QList<int> &levels);
    void fillDisks(const QList<OfferedDisk> &disks);
    /// Takes @p info as the record the offer is built from, and rebuilds the offer when it changed.
    void followDisks(const _CONTROLLER_INFO &info);
    bool selDiskUpdate(bool refresh);
    int currentLevel() const;
    QString deviceId() const;
    void plan(int *newPorts, int newCount, int oldPercentage, int newPercentage);
    void setGray(QWidget *widget, bool gray);
    void setPlaceholder(DiskComboBox *selector, const QString &text);
    void rebuildSpares();
    void enableMemberRowsOfSpares();
    void showOverProvisioning(bool selected);
    /// True when the reserved-space entry is valid for the switch's state (Create's check).
    bool reservedSpaceValid(int &value) const;
    void markReservedSpace(bool valid);

    QComboBox *m_levelList = nullptr;
    _CONTROLLER_INFO m_info;
    DiskComboBox *m_members = nullptr;
    QComboBox *m_priorityList = nullptr;
    Qcommon::PushButton *m_createButton = nullptr;
    Qcommon::PushButton *m_cancelButton = nullptr;
    QPoint m_dragOrigin;
    bool m_dragging = false;
    int m_previousCount = 0;
    int m_previous[RuriRer::kDiskSlots] {};
    int m_opPercentage = 10;
    _RAID_VOLUME m_volume;
    bool m_ready = false;
    bool m_applying = false; ///< Create runs: the offer no longer follows the enclosure
    QList<int> m_levels;
    QList<OfferedDisk> m_offered;
    QLabel *m_notEnoughNotice = nullptr;
    QLabel *m_oneGroupNotice = nullptr;
    QLabel *m_priorityCaption = nullptr;
    QLabel *m_spareCaption = nullptr;
    QLabel *m_opCaption = nullptr;
    QLabel *m_opLink = nullptr;
    QLabel *m_opNote = nullptr;
    QLabel *m_opNoteIcon = nullptr;
    QWidget *m_spareCaptionRow = nullptr;
    DiskComboBox *m_spares = nullptr;
    Switch *m_opSwitch = nullptr;
    QLineEdit *m_reservedField = nullptr;
    QLabel *m_reservedResult = nullptr;
    QWidget *m_reservedRow = nullptr;
    QWidget *m_opPanel = nullptr;
    QLabel *m_disksCaption = nullptr;
    QLabel *m_levelCaption = nullptr;
    int m_lastStatus[RuriRer::kDiskSlots] {};
    int m_lastValue[RuriRer::kDiskSlots] {};
};
