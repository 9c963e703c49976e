#pragma once

#include "DiskRecords.h"

#include <QWidget>

class ImageLabel;
class QGridLayout;
class QLabel;
class QProgressBar;
class TextLabel;

namespace Qcommon {
class PushButton;
}

/**
 * The details of one disk on the disks page: picture, name, overall status and
 * S.M.A.R.T. verdict, capacity, bus and power-on time, and for SSDs the host
 * and NAND writes, remaining life and the enclosure's trim state. It shows what
 * it is given; the page asks the enclosure for the trim state.
 */
class DiskDetailsPanel : public QWidget
{
    Q_OBJECT

public:
    enum TrimDisplay { TrimUnknown, TrimEnabled, TrimDisabled };

    explicit DiskDetailsPanel(QWidget *parent = nullptr);

    /// Shows @p disk; the trim row reads "--" until setTrim() is called.
    void showDisk(const DiskDetailInfo &disk);
    void setTrim(TrimDisplay trim);
    TrimDisplay trim() const { return m_trim; }
    const DiskDetailInfo &disk() const { return m_disk; }
    void setSeparatorHeight(int height);
    void retranslate();

    Qcommon::PushButton *lifeInfoButton() const { return m_lifeInfo; }
    Qcommon::PushButton *trimInfoButton() const { return m_trimInfo; }
    TextLabel *statusWord() const { return m_statusWord; }
    TextLabel *smartWord() const { return m_smartWord; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *value(int row) const;
    QLabel *caption(int row) const;
    QProgressBar *lifeBar() const { return m_lifeBar; }
    QLabel *lifePercent() const { return m_lifePercent; }
    QWidget *separator() const { return m_separator; }

    /// Rows of the right column.
    enum Row {
        RowSmart,
        RowCapacity,
        RowBus,
        RowPowerOn,
        RowHostWrites,
        RowNandWrites,
        RowLife,
        RowTrim,
        RowCount
    };

signals:
    /// A click on the status or S.M.A.R.T. word of the disk in @p slot.
    void smartClicked(int slot);
    /// The "Disabled" trim link.
    void enableTrimClicked();

private:
    QWidget *buildLeftColumn();
    QWidget *buildRightColumn();
    void setSsdRowsVisible(bool visible);

    DiskDetailInfo m_disk;
    TrimDisplay m_trim = TrimUnknown;
    ImageLabel *m_picture = nullptr;
    QLabel *m_name = nullptr;
    ImageLabel *m_statusIcon = nullptr;
    TextLabel *m_statusWord = nullptr;
    ImageLabel *m_smartIcon = nullptr;
    TextLabel *m_smartWord = nullptr;
    QWidget *m_separator = nullptr;
    QLabel *m_captions[RowCount] = {};
    QLabel *m_values[RowCount] = {};
    QWidget *m_lifeCell = nullptr;
    QProgressBar *m_lifeBar = nullptr;
    QLabel *m_lifePercent = nullptr;
    Qcommon::PushButton *m_lifeInfo = nullptr;
    Qcommon::PushButton *m_trimInfo = nullptr;
};
