#pragma once

#include "InfoPopupFrame.h"
#include "SmartStateMemory.h"

#include <QPoint>

#include <functional>

class ImageLabel;

namespace Qcommon {
class LabelHyperLink;
}

/**
 * The disk information pop-up: status, kind, bus, model, capacity, RAID group,
 * S.M.A.R.T. verdict and remaining life of one disk slot, under an arrow that
 * points at the clicked slot. Both verdict links open the attribute dialog.
 */
class KavoToolTip2 : public InfoPopupFrame
{
    Q_OBJECT

public:
    /// Opens the S.M.A.R.T. attribute dialog (title, record, slot, temperature alert).
    using SmartDialogRunner
        = std::function<void(const QString &title, _CONTROLLER_INFO *info, int port, bool temperatureAlert)>;

    explicit KavoToolTip2(QWidget *parent);

    /// Replaces the attribute dialog (tests); empty: the dialog itself.
    SmartDialogRunner smartDialog;

    enum Row { RowStatus, RowDiskType, RowBus, RowModel, RowCapacity, RowRaid, RowSmart, RowLife, RowCount };
    /// Whether row @p row is shown; its value text.
    bool rowVisible(Row row) const;
    QString rowText(Row row) const;
    QString statusStyle() const;
    QString smartStyle() const;

public slots:
    void slotShowDiskInfoUI(_CONTROLLER_INFO info, int port, QPoint pos);

private slots:
    void showAdvDisk();

private:
    void showItem();

    struct RowWidgets
    {
        QLabel *caption = nullptr;
        QLabel *text = nullptr; ///< the value of a plain-text row
    };
    RowWidgets m_rows[RowCount];
    ImageLabel *m_statusIcon = nullptr;
    ImageLabel *m_smartIcon = nullptr;
    Qcommon::LabelHyperLink *m_statusLink = nullptr;
    Qcommon::LabelHyperLink *m_smartLink = nullptr;
    int m_port = -1;
    _CONTROLLER_INFO m_info;
    SmartStateMemory m_memory;
};
