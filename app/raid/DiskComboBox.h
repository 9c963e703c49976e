#pragma once

#include "DeviceRecords.h"

#include <QComboBox>
#include <QMap>
#include <QSize>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;

namespace Qcommon {
class PushButton;
}

/// The data of one selector row.
struct DISK_ITEM_INFO
{
    QString name;
    QString usedText;
    QString totalText;
    QString iconPath;
    QSize iconSize;
    double usage = 0;
    unsigned char slot = 0;
    QString tooltip;
    bool disabled = false;
    bool ssd = false;
};

/// Kinds of selector rows.
enum DISKITEMTYPE : int {
    DISKITEM_DISK_WITH_BAR = 0,
    DISKITEM_DISK = 1,
    DISKITEM_HEADER_WITH_CAPTION = 2,
    DISKITEM_HEADER = 3,
};

/// Kinds of selectors.
enum DISKCOMBOTYPE : int {
    DISKCOMBO_MEMBERS = 0,
    DISKCOMBO_SPARES = 1, ///< closes its list after a successful Select
};

/**
 * One row of a disk selector: a disk (check box, status icon, label, optional
 * usage bar) or a header with "Select" and "Clear".
 */
class DiskItem : public QWidget
{
    Q_OBJECT

public:
    DiskItem(const DISK_ITEM_INFO &info, int width, DISKITEMTYPE kind, QWidget *parent = nullptr);
    ~DiskItem() override;

    const DISK_ITEM_INFO &info() const { return m_info; }
    DISKITEMTYPE kind() const { return m_kind; }
    bool isDiskRow() const { return m_kind == DISKITEM_DISK_WITH_BAR || m_kind == DISKITEM_DISK; }

    void udpateDiskLabel(const QString &used, const QString &total, double usage);
    void setEnable(bool enable);
    bool isCheckEnabled() const;
    void setClick(bool checked);
    bool isClicked() const;
    void setSelectEnabled(bool enable);
    void setCaption(const QString &text);

    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *label() const { return m_label; }
    QProgressBar *usageBar() const { return m_bar; }
    Qcommon::PushButton *selectButton() const { return m_selectButton; }
    Qcommon::PushButton *clearButton() const { return m_clearButton; }
    QLabel *caption() const { return m_caption; }

    /// The label text of a kind-0 row from a translated "%1 - %2 %3 of %4" pattern.
    static QString usageLabelText(const QString &pattern, const QString &name, const QString &used,
                                  const QString &total, double usage);

signals:
    void itemClicked();
    void itemSelChanged();
    void itemClear();

public slots:
    void stateChangedSlots(int state);
    void itemSelSlots();
    void clearSelSlots();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildDiskRow();
    void buildHeaderRow();

    QProgressBar *m_bar = nullptr;
    Qcommon::PushButton *m_selectButton = nullptr;
    Qcommon::PushButton *m_clearButton = nullptr;
    QLabel *m_caption = nullptr;
    DISK_ITEM_INFO m_info;
    bool m_pressed = false;
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_label = nullptr;
    DISKITEMTYPE m_kind;
};

/**
 * A multi-select disk list in a combo box. A tick that would mix SSDs and HDDs
 * (where the selector refuses that) is refused at once; "Select", or closing the
 * list, commits the ticked disks, which show as a summary in the edit field.
 * Knows nothing of devices: the owner adds rows and answers its signals.
 */
class DiskComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// @p volume (not owned, may be null): the planned group whose capacity the summary shows.
    DiskComboBox(_RAID_VOLUME *volume, DISKCOMBOTYPE kind, bool refuseMixing, bool ssdOnly,
                 QWidget *parent = nullptr);
    ~DiskComboBox() override;

    /// The used share of a disk in whole percent, rounded: equal disks read alike.
    static int usagePercent(quint64 used, quint64 total);
    /// How a disk row shows a disk of state @p status and S.M.A.R.T. state @p smart: normal (offered), in
    /// error, or with a warning.
    static DISK_STATUS_ICON rowLook(DISK_STATUS_ICON status, DISK_STATUS_ICON smart);
    /// The row icon of an SSD (@p ssd) or HDD that shows @p look.
    static QString rowIcon(bool ssd, DISK_STATUS_ICON look);

    void addDisk(const QString &name, const QString &used, const QString &total, const QString &icon,
                 const QSize &iconSize, const uchar &slot, double usage, bool disabled, QString tooltip,
                 bool ssd, DISKITEMTYPE kind);
    void deleteDisk();
    /// Opens the list, at least as wide as its rows (their usage bars) need.
    void showPopup() override;

    int getSelDiskPort(QList<uchar> *out) const;
    int getUnSelDiskPort(QList<uchar> *out) const;
    bool getSelDiskType(bool &ssd) const;
    QMap<uchar, DISK_ITEM_INFO> getAvailFreeDisk() const;
    int getSelIndex(uchar slot) const;
    int getDiskNum() const;

    void setDiskEnable(uint slot, bool enable);
    void setSelBtnEnable(bool enable);
    void setRAIDInfo(_RAID_VOLUME *volume);
    void clearSelection();

    void updatePercentage(uchar slot, ulong free, ulong total);
    void updateCapaticy();
    void updateCapacityLabel(bool show);
    void updateSelDisksString();

    bool hasSummary() const { return m_summaryFlag; }
    void setSummaryFlag(bool on) { m_summaryFlag = on; }
    QString summary() const { return m_summary; }
    /// Shows the summary in the edit field from its start, elided where the field is too narrow.
    void showSummary();
    /// The field's placeholder, fitted to the field's width whenever that changes (fittedPrompt()).
    void setPrompt(const QString &text);
    /// @p text as a placeholder in @p room pixels: whole where it fits, else without the dashes
    /// around it ("----- Select disks -----"), else that elided on the right.
    static QString fittedPrompt(const QString &text, const QFontMetrics &metrics, int room);
    QString capacityText() const { return m_capacityText; }
    QList<int> committedSlots() const;
    QListWidget *listWidget() const { return m_list; }
    /// The row widget at list index @p index, or null.
    DiskItem *itemAt(int index) const;
    DISKCOMBOTYPE selectorKind() const { return m_kind; }

signals:
    void updateSelection(int *ports, int count, uchar spareFlag);
    void checkError();
    void selClicked(QWidget *selector, bool selected);

public slots:
    void slotItemSelChanged();
    void selItemSlots();
    void clearItemSlots();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Whether the ticked disks keep to the selector's rules on SSDs and HDDs.
    bool allowsTicks() const;
    void tickChanged(DiskItem *row);
    /// The list closed: what is ticked becomes the selection, or nothing is selected.
    void settleTicks();
    void fitPopupToRows();
    /// The summary as it fits the edit field.
    QString shownSummary() const;
    void showPrompt();
    QString capacityOfVolume() const;

    bool m_summaryFlag = false;
    bool m_refuseMixing;
    QListWidget *m_list;
    int m_pending[RuriRer::kDiskSlots] {};
    int m_pendingCount = 0;
    int m_committed[RuriRer::kDiskSlots] {};
    int m_committedCount = 0;
    _RAID_VOLUME *m_volume;
    QString m_summary;
    QString m_prompt;
    QString m_capacityText;
    DISKCOMBOTYPE m_kind;
    bool m_ssdOnly;
    bool m_holdTicks = false; ///< the list closes for a box and opens again: nothing to settle
};
