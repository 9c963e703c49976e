/*
 * Fills one reusable pop-up with the details of a disk slot and leads from its verdict links to
 * the attribute dialog. The constructor builds the rows; slotShowDiskInfoUI() then stores the
 * record and slot in m_info and m_port, updates m_memory, picks the visible rows and writes their
 * values before placing the pop-up. showAdvDisk() works later from that stored state, so a click
 * concerns the slot last passed in. The S.M.A.R.T. result feeds both the status row and its own
 * row.
 */
#include "KavoToolTip2.h"

#include "CZELKRaidAPI.h"
#include "DashboardRecord.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "LabelHyperLink.h"
#include "PushButton.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "SMARTInfo.h"
#include "TextLabel.h"

#include <QLabel>

#include <cstring>

namespace {
// Row-mask bit of each row, in the order of KavoToolTip2::Row.
const quint32 kRowBits[KavoToolTip2::RowCount] = { 0x01, 0x02, 0x80, 0x04, 0x08, 0x10, 0x20, 0x40 };

QString linkStyle(const char *colour)
{
    return QStringLiteral("font-size: 13px;color:%1").arg(QLatin1String(colour));
}
} // namespace

KavoToolTip2::KavoToolTip2(QWidget *parent)
    : InfoPopupFrame(Arrow::Top, 5, parent)
{
    std::memset(&m_info, 0, sizeof m_info);

    // The icons and links are created before the loop because the Status and S.M.A.R.T. rows take
    // them as their value instead of a text label.
    m_statusIcon = new ImageLabel;
    m_statusIcon->setParent(this);
    m_statusLink = new Qcommon::LabelHyperLink(QString(), this);
    m_smartIcon = new ImageLabel;
    m_smartIcon->setParent(this);
    m_smartLink = new Qcommon::LabelHyperLink(QString(), this);
    connect(m_statusLink, &Qcommon::LabelHyperLink::clicked, this, &KavoToolTip2::showAdvDisk);
    connect(m_smartLink, &Qcommon::LabelHyperLink::clicked, this, &KavoToolTip2::showAdvDisk);

    for (int row = 0; row < RowCount; ++row) {
        RowWidgets &widgets = m_rows[row];
        widgets.caption = makeLabel();
        if (row == RowStatus || row == RowSmart) {
            ImageLabel *icon = row == RowStatus ? m_statusIcon : m_smartIcon;
            Qcommon::LabelHyperLink *link = row == RowStatus ? m_statusLink : m_smartLink;
            addRow(widgets.caption, iconRow(icon, link), { icon, link });
        } else {
            widgets.text = makeLabel();
            widgets.text->setTextFormat(Qt::PlainText);
            addRow(widgets.caption, widgets.text, { widgets.text });
        }
    }
    layOut(15, QMargins(15, 0, 15, 15), 5);
    hide();
}

bool KavoToolTip2::rowVisible(Row row) const
{
    return isRowVisible(row);
}

QString KavoToolTip2::rowText(Row row) const
{
    // For the Status and S.M.A.R.T. rows RowWidgets::text stays null, so their links are read
    // instead; the last line would dereference a null pointer.
    if (row == RowStatus)
        return m_statusLink->text();
    if (row == RowSmart)
        return m_smartLink->text();
    return m_rows[row].text->text();
}

QString KavoToolTip2::statusStyle() const
{
    return m_statusLink->styleSheet();
}

QString KavoToolTip2::smartStyle() const
{
    return m_smartLink->styleSheet();
}

void KavoToolTip2::showItem()
{
    // Mask 0x25, for example, shows Status (0x01), Model (0x04) and S.M.A.R.T. (0x20) and hides
    // the rest. The life row gets a further test in slotShowDiskInfoUI().
    const quint32 mask = Dashboard::diskPopupRowsOf(m_info);
    for (int row = 0; row < RowCount; ++row)
        setRowVisible(Row(row), mask & kRowBits[row]);
}

void KavoToolTip2::slotShowDiskInfoUI(_CONTROLLER_INFO info, int port, QPoint pos)
{
    m_port = port;
    m_info = info;
    // Anything outside the slot range stops here, before port is used as an index into sataPorts;
    // labels and row visibility stay as they were.
    if (port < 0 || port >= RuriRer::kDiskSlots)
        return;
    followEnclosure(Dashboard::deviceIdOf(info));
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
    const DISK_STATUS_ICON smart = m_memory.update(m_info, port, status).shown;

    showItem();
    m_rows[RowStatus].caption->setText(tr("Status:"));
    m_rows[RowModel].caption->setText(tr("Manufacturer / Model:"));
    m_rows[RowDiskType].caption->setText(tr("Disk type:"));
    m_rows[RowCapacity].caption->setText(tr("Capacity:"));
    m_rows[RowRaid].caption->setText(tr("RAID group:"));
    m_rows[RowSmart].caption->setText(tr("S.M.A.R.T. information:"));
    m_rows[RowBus].caption->setText(tr("Bus type:"));
    m_rows[RowLife].caption->setText(tr("Estimated remaining life:"));
    titleLabel()->setText(tr("Disk %1 Information").arg(port + 1));

    // The worse of the two verdicts wins: a slot whose status is fine but whose S.M.A.R.T. result
    // is a warning reads Warning here, and an error in either reads Error.
    if (status == DISK_STATUS_ICON_ERROR || smart == DISK_STATUS_ICON_ERROR) {
        m_statusIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_error_14.png")));
        m_statusLink->setText(tr("<u>Error</u>"));
        m_statusLink->setStyleSheet(linkStyle("#FF4545"));
    } else if (status == DISK_STATUS_ICON_WARNING || smart == DISK_STATUS_ICON_WARNING) {
        m_statusIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_warn_14.png")));
        m_statusLink->setText(tr("<u>Warning</u>"));
        m_statusLink->setStyleSheet(linkStyle("#F9962D"));
    } else {
        m_statusIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_ok_14.png")));
        m_statusLink->setText(tr("<u>Good</u>"));
        m_statusLink->setStyleSheet(linkStyle("#1db139"));
    }

    _SATA_PORT &disk = m_info.sataPorts[port];
    QString model;
    utils->getReverseString(reinterpret_cast<unsigned char *>(disk.model), model, sizeof disk.model);
    m_rows[RowModel].text->setText(model);
    const bool ssd = disk.mediaKind == 1 || disk.mediaKind == 2;
    m_rows[RowDiskType].text->setText(ssd ? QStringLiteral("SSD") : QStringLiteral("HDD"));
    m_rows[RowBus].text->setText(utils->getDiskBusTypeName(RURIRER_INTERFACE_TYPE(disk.interfaceType)));
    QString capacity;
    utils->getDiskCapacityInfo(m_info, port, &capacity, nullptr, nullptr);
    m_rows[RowCapacity].text->setText(capacity);

    const QString deviceId = Dashboard::deviceIdOf(m_info);
    RURIRER_DISKTYPE kind = RURIRER_DISKTYPE(5);
    uchar raidSlot = 0;
    int number = -1;
    // A group number needs a successful lookup, kind 3 or 6, and a slot inside raidPorts. Slot 0
    // starts as number 1; the settings may then replace it with the number they return for this
    // enclosure, serial and host disk. Without a match, number stays -1 and the row shows "--".
    if (g_ZELKRaidAPI->getDiskType(deviceId, uchar(port), kind, &raidSlot) && (kind == 3 || kind == 6)
        && raidSlot < RuriRer::kRaidSlots) {
        number = raidSlot + 1;
        _RAID_PORT &raid = m_info.raidPorts[raidSlot];
        QString serial;
        utils->getReverseString(reinterpret_cast<unsigned char *>(raid.serial), serial, sizeof raid.serial);
        int stored = number;
        if (RuriRerSettings::getInstance()->setRAIDGroupIndex(deviceId, serial, raid.hostDiskNumber, &stored))
            number = stored;
    }
    m_rows[RowRaid].text->setText(number < 1 ? QStringLiteral("--") : QString::number(number));

    // This row has two outcomes only: a S.M.A.R.T. error also reads Warning here, while the status
    // row says Error.
    if (smart == DISK_STATUS_ICON_WARNING || smart == DISK_STATUS_ICON_ERROR) {
        m_smartIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_warn_14.png")));
        m_smartLink->setText(tr("<u>Warning</u>"));
        m_smartLink->setStyleSheet(linkStyle("#F9962D"));
    } else {
        m_smartIcon->setPixmap(QPixmap(QStringLiteral(":/images/ic_ok_14.png")));
        m_smartLink->setText(tr("<u>Good</u>"));
        m_smartLink->setStyleSheet(linkStyle("#1db139"));
    }

    // Runs after showItem() and overrides it for this row: an HDD hides the life even when mask
    // bit 0x40 is set.
    const bool lifeRow = ssd && (Dashboard::diskPopupRowsOf(m_info) & 0x40);
    setRowVisible(RowLife, lifeRow);
    if (lifeRow) {
        // The unsigned cast lets one comparison cover both ends: 100 gives "100%", 101 gives "--",
        // and a negative value would wrap to a large number and give "--" too.
        const quint32 life = quint32(disk.remainingLife);
        m_rows[RowLife].text->setText(life <= 100 ? QStringLiteral("%1%").arg(life) : QStringLiteral("--"));
    }
    showRowsAt(pos);
}

void KavoToolTip2::showAdvDisk()
{
    if (m_port < 0 || !enclosureStillHere())
        return;
    const SmartStateMemory::Entry last = m_memory.get(Dashboard::deviceIdOf(m_info), m_port);
    // The alert flag needs a warning or error verdict and bits equal to exactly 1 or 2; a value of
    // 3, both together, does not set it.
    const bool temperatureAlert
        = (last.shown == DISK_STATUS_ICON_WARNING || last.shown == DISK_STATUS_ICON_ERROR)
        && (last.bits == 1 || last.bits == 2);
    const QString title = tr("Disk %1").arg(m_port + 1);
    if (smartDialog) {
        smartDialog(title, &m_info, m_port, temperatureAlert);
        return;
    }
    SMARTInfo dialog(title, &m_info, m_port, temperatureAlert, nullptr);
    EnclosureClaim::follow(&dialog, Dashboard::deviceIdOf(m_info));
    Qcommon::DialogPresenter::exec(&dialog);
}
