#pragma once

#include "DeviceRecords.h"
#include "RuriRerFrameDialog.h"

#include <memory>

class QLabel;
class QLineEdit;

/**
 * "Edit SSD Over-Provisioning" of an all-SSD RAID group: shows the group's total
 * capacity and present percentage, previews usable capacity and reserved space
 * while the user types, and lowers the percentage through UpdateSSDOPWorker.
 * It follows the enclosure while open (raidChangedSlot): while the group's
 * members are being synchronised Apply is off and it says why; the group gone,
 * it closes. For a single disk (STORAGE_TYPE_DISK) it only shows the disk's capacity.
 */
class SSDOverPrivision : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    SSDOverPrivision(STORAGE_TYPE type, unsigned char index, _CONTROLLER_INFO *info,
                     QWidget *parent = nullptr);
    ~SSDOverPrivision() override;

    /// What the box says of a percentage the enclosure took for @p group, and whether its volume took the
    /// space set free.
    static QString setText(const QString &group, int percent, bool volumeGrown);

    quint32 currentPercentage() const { return m_percent; }
    QLineEdit *percentField() const { return m_field; }
    QLabel *totalCapacityLabel() const { return m_totalLabel; }
    QLabel *reservedLabel() const { return m_reservedLabel; }
    /// True when the field shows the invalid (red) look.
    bool showsInvalid() const { return m_invalid; }

    /// Why the group may take no change now; empty while it may.
    QString holdText() const;

    /// Usable capacity and reserved space of the group for @p percent (< 0: the group's own percentage).
    void calculateCapacityandReservedSpace(int percent, QString &capacity, QString &reserved);

public slots:
    /// A later record of the enclosures the page shows; others than this dialog's are ignored.
    void raidChangedSlot(CONTROLLER_INFO *ctrlInfo);
    /// The same for a signal that names the record by its own name rather than the alias.
    void raidRecordChangedSlot(_CONTROLLER_INFO *ctrlInfo) { raidChangedSlot(ctrlInfo); }

private slots:
    void reservedSpaceChanged();
    void applyClicked();
    void showHyperlinkAction(const QString &text);

private:
    void updateLayout();
    /// Apply and the hold's line as the group's status and the field allow.
    void followGroupState();
    bool isGroup() const;
    QString deviceId() const;
    void setFieldColour(const char *colour);
    /// The field's number with spaces removed; 0 when it is not a number.
    int fieldValue(QString *text = nullptr) const;

    const STORAGE_TYPE m_type;
    const quint8 m_index;
    std::unique_ptr<_CONTROLLER_INFO> m_info;
    quint32 m_percent = 0;
    quint32 m_total = 0;
    QString m_totalText;
    QLineEdit *m_field = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_reservedLabel = nullptr;
    QLabel *m_holdLabel = nullptr;
    bool m_invalid = false;
    bool m_valueReady = false; ///< the field holds a percentage the group could take
    bool m_applying
        = false; ///< the change runs: its outcome, not the records polled meanwhile, ends the dialog
};
