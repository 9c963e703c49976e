/*
 * Shows the member disks of one RAID group, guides the user through swapping them for larger ones,
 * and starts the capacity expansion once the new disks leave room for it. The dialog works on its
 * own copy of the controller record: raidChangedSlot overwrites it, recomputes the planned
 * capacity and redraws the table. The redraw stores a status per row in m_recorded, and the
 * removal verdicts, row colours and Expand button are derived from that, so statuses come first.
 * m_replacing, m_guided and m_selectedRow carry the row state from one refresh to the next.
 * Pulling and inserting disks is left to the user; the enclosure is sent LED commands and the
 * expansion.
 */
#include "ReplaceDisksOneByOneDlg.h"

#include "AccessibleCells.h"
#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "DarkTheme.h"
#include "DialogPlacement.h"
#include "DialogPresenter.h"
#include "EnclosureClaim.h"
#include "GroupChangeRule.h"
#include "GroupPlanning.h"
#include "MainWindowWidgetServices.h"
#include "MaintenanceStyle.h"
#include "MaintenanceWorkers.h"
#include "OwnedQuestion.h"
#include "RURIRerMessageBox.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SizeUnits.h"
#include "SnapshotGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {
// Used twice and must agree: updateLayout sets it as the layout's bottom margin, and showEvent
// adds it below the Cancel button to get the dialog's height.
constexpr int kBottomMargin = 26;
constexpr int kCellPadding = 6; ///< the left padding of the table's style sheet item rule
const char kGood[] = "#39DC58";
const char kWarning[] = "#F9962D";
const char kError[] = "#FF4545";

/// A tooltip that repeats a cell's text: forced rich text, with device text escaped.
QString tooltipOf(const QString &text)
{
    // Escaping comes before the line breaks are inserted, otherwise the <br> tags would be escaped
    // too and appear as text. "Disk 1\nA&B" becomes "Disk 1<br>A&amp;B" inside the html element.
    return QStringLiteral("<html>%1</html>")
        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

// Makes a read-only cell whose tooltip carries the full text. The caller hands it to setItem,
// which takes ownership and deletes the item it replaces, so a refresh can create new cells
// without leaking the old ones.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(tooltipOf(text));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setForeground(QColor(QStringLiteral("#FFFFFF")));
    return item;
}

// Turns a displayed capacity back into a number for comparing disks: the first word is the amount,
// the second the unit. An amount of 2 in the TB unit gives 2048, while 500 in another unit stays
// 500. Text without a leading number gives 0 and therefore ranks as the smallest.
double capacityValue(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double value = words.value(0).toDouble();
    return words.value(1) == SizeUnits::name(SizeUnits::Unit::TB) ? value * 1024 : value;
}

/// The width column @p section needs for its header text: the text and the section's padding
/// (the header's own size hint adds room for a sort arrow this table never shows).
int headerTextWidth(const QHeaderView *header, int section)
{
    // The 1000 px rectangle is only a probe: what the style leaves for the label inside it reveals
    // the section's padding. If the label gets 994 px the padding is 6, and a 60 px text needs a
    // 66 px column.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, 1000, header->height());
    option.text = header->model()->headerData(section, Qt::Horizontal).toString();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return header->fontMetrics().horizontalAdvance(option.text) + option.rect.width() - label.width();
}

/// Measures a wrapped cell at the width its text is drawn in: the style sheet's padding comes off the
/// cell when it is drawn, not when the row's height is measured, which left a long text a line short.
class PaddedCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem drawn(option);
        // A 140 px column is measured as 134 px, so the line count matches the drawn text. The
        // lower bound of 0 keeps a column narrower than the padding from giving a negative width.
        drawn.rect.setWidth(std::max(0, option.rect.width() - kCellPadding));
        return QStyledItemDelegate::sizeHint(drawn, index);
    }
};

// Stands in when the group index is not valid. It is static because group() returns a reference,
// which must outlive the call; its fields are zero, so callers can read it without checking first.
const _RAID_PORT &emptyGroup()
{
    static const _RAID_PORT empty {};
    return empty;
}
} // namespace

// ---------------------------------------------------------------------------

QListCtrlButton::QListCtrlButton(const QString &text, QWidget *parent)
    : Qcommon::PushButton(text, parent)
{
    // A click on the button leaves the keyboard focus where it was, for example on the table.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &QListCtrlButton::clickItem);
}

QListCtrlButton::~QListCtrlButton()
{
    disconnect(this, &QAbstractButton::clicked, this, &QListCtrlButton::clickItem);
}

// Adds the row and data stored in the button to the plain click, so one slot can serve the buttons
// of different rows.
void QListCtrlButton::clickItem()
{
    emit clickItemSignal(m_row, m_data);
}

// ---------------------------------------------------------------------------

ReplaceDisksOneByOneDlg::ReplaceDisksOneByOneDlg(int raidIndex, _CONTROLLER_INFO *info, QWidget *parent)
    : RuriRerResizableDialog(Placement::NotMoved, parent)
    , m_raidIndex(raidIndex)
    , m_info(std::make_unique<_CONTROLLER_INFO>())
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, info ? RuriRer::textOf(info->deviceId, sizeof info->deviceId) : QString());
    // Must run before the copy below. With a null info the record stays zeroed, and the code that
    // reads it later finds defined values.
    std::memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
    setObjectName(QStringLiteral("ReplaceDisksOneByOneDlg"));
    if (info)
        *m_info = *info;
    // Collects one-based disk numbers, so port 0 is listed as 1. Spares, repeated ports and ports
    // from kDiskSlots upwards are left out, and the loop stops at the entries the record has room
    // for. The order is the group's own, which RemovalRule needs to pair a RAID 10's mirrors. The
    // list is not rebuilt on later refreshes, so a pulled disk keeps its row.
    if (isValidGroup()) {
        const _RAID_PORT &raid = group();
        const int pairs = std::min<int>(raid.diskCount, RuriRer::kRaidDiskEntries);
        for (int i = 0; i < pairs; ++i) {
            const int port = raid.disks[i].port;
            if (raid.disks[i].spare == 0 && port < RuriRer::kDiskSlots && !m_rows.contains(port + 1)
                && m_rows.size() < RuriRer::kDiskSlots)
                m_rows << port + 1;
        }
    }
    // Comes before updateLayout, whose last step fills the table and decides on the Expand button
    // by comparing m_planned with the group's capacity.
    computeCapacity();
    updateLayout();
}

ReplaceDisksOneByOneDlg::~ReplaceDisksOneByOneDlg() = default;

// The reference points into m_info, so its contents change when raidChangedSlot overwrites the
// record. Code that needs the values as they were must copy them, as expandClickedSlot does.
const _RAID_PORT &ReplaceDisksOneByOneDlg::group() const
{
    return isValidGroup() ? m_info->raidPorts[m_raidIndex] : emptyGroup();
}

QString ReplaceDisksOneByOneDlg::deviceId() const
{
    return RuriRer::textOf(m_info->deviceId, sizeof m_info->deviceId);
}

// Takes a table row, not a port or disk number. A row out of range reads as having no disk.
DISK_STATUS_ICON ReplaceDisksOneByOneDlg::recordedStatus(int row) const
{
    return row >= 0 && row < RuriRer::kDiskSlots ? m_recorded[row] : DISK_STATUS_ICON_NO_DISK;
}

void ReplaceDisksOneByOneDlg::updateLayout()
{
    auto *body = new QVBoxLayout;
    // 26 px below the buttons: the height the dialog takes when shown.
    body->setContentsMargins(30, 20, 30, kBottomMargin);
    body->setSpacing(0);
    QLabel *description = MaintenanceStyle::label(tr("You can increase the maximum storage capacity of a "
                                                     "RAID group by replacing member disks with higher "
                                                     "capacity disks."),
                                                  14, this);
    description->setWordWrap(true);
    body->addWidget(description);
    body->addSpacing(10);

    // Sorted in a copy for the caption alone: m_rows has to keep the group's order, because the
    // verdicts and the table rows are matched by index.
    QList<int> sorted = m_rows;
    std::sort(sorted.begin(), sorted.end());
    QStringList disks;
    for (int d : qAsConst(sorted))
        disks << QString::number(d);
    const _RAID_PORT &raid = group();
    const QString level = RuriRerUtils::getInstance()->getRAIDNamebyType(
        RURIRER_CONTROLLERTYPE(m_info->controllerType), raid.raidType, raid.memberCount);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(5);
    const QString captions[] = { tr("RAID Group:"), tr("RAID Type:"), tr("Capacity:") };
    const QString values[]
        = { MaintenanceStyle::groupName(deviceId(), raid, m_raidIndex),
            tr("%1 (Disk %2)").arg(level, disks.join(QStringLiteral(", "))), groupCapacityText() };
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(MaintenanceStyle::label(captions[r], 14, this), r, 0);
        // Enclosure names come from the device: shown as plain text.
        QLabel *value = MaintenanceStyle::label(values[r], 14, this);
        grid->addWidget(value, r, 1);
        // The capacity is the one value kept for later, since updateCapacity rewrites it on a
        // refresh.
        if (r == 2)
            m_capacityValue = value;
    }
    grid->setColumnStretch(1, 1);
    body->addLayout(grid);
    body->addSpacing(20);

    createTable();
    body->addWidget(m_table, 1);
    body->addSpacing(20);

    m_expand = dialogButton(tr("Expand Capacity"), "expandButton");
    m_cancel = dialogButton(tr("Cancel"), "cancelButton");
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_expand);
    buttons->addWidget(m_cancel);
    body->addLayout(buttons);
    frameColumn(4, tr("Replace Disks One by One"), true, 0, body);

    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_expand, &QAbstractButton::clicked, this, &ReplaceDisksOneByOneDlg::expandClickedSlot);
    // Connected before the first updateTableRow below, which selects the smallest disk. That
    // selection has to reach selectionChangeSlot, or m_selectedRow would stay at -1 while a row is
    // highlighted.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ReplaceDisksOneByOneDlg::selectionChangeSlot);
    updateTableRow();
}

void ReplaceDisksOneByOneDlg::createTable()
{
    m_table = new QTableWidget(0, ColumnCount, this);
    Retranslated::accessibleName(m_table, [] { return tr("Member Disks"); });
    AccessibleCells::follow(m_table);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSortingEnabled(false);
    // Long texts (the disabled rows' description, long translations) wrap: a row grows past its
    // 55 px only when its text needs more lines.
    m_table->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setDefaultSectionSize(55);
    m_table->verticalHeader()->setMinimumSectionSize(55);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setHorizontalHeaderLabels({ tr("Disk"), tr("Manufacturer / Model"), tr("Bus Type"),
                                         tr("Capacity"), tr("Status"), tr("Description"), tr("Action") });
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    m_table->setStyleSheet(QStringLiteral(
        "QTableWidget {background-color: #262626; color: white; font-size: 14px; border: 1px solid #4A4A4A;"
        " selection-background-color: #2F4E6E; gridline-color: #262626;}"
        // The padding applies only to an item rule with a border (or background) of its own.
        "QTableWidget::item {padding-left: 6px; border: 0px;}"
        "QTableCornerButton::section {background-color: #333333; border: none;}"));
    // A view does not take ownership of its delegate, so the table is passed as the parent to have
    // it deleted along with the table.
    m_table->setItemDelegate(new PaddedCellDelegate(m_table));
    // Many disks with long models scroll: the slim dark bar, set on the bar itself as the table's
    // rules above do not reach it.
    m_table->verticalScrollBar()->setStyleSheet(DarkTheme::scrollBarStyle());
    m_table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView {background-color: #333333;}"
        "QHeaderView::section {background-color: #333333; color: white; font-size: 14px; border: none;"
        " padding-left: 6px; min-height: 32px;}"));
    // The table has no rows yet, so this pass goes by the fixed widths and the headers. showEvent
    // repeats it when the cells exist.
    setColumnWidths();
}

void ReplaceDisksOneByOneDlg::setColumnWidths()
{
    // Status is wider than 80 px so "Rebuilding...(40%)" is not cut off; disk, bus and capacity give way.
    const int widths[] = { 65, 180, 80, 95, 140, 0, 95 };
    // A column is at least as wide as its header (headers do not wrap), the disk column also as its
    // cells ("Disk 1" is one word with its number in many languages: "Laufwerk 1").
    const auto *view = static_cast<const QAbstractItemView *>(m_table);
    for (int c = 0; c < ColumnCount; ++c) {
        // The description column stretches over the space the others leave, so its 0 in the list
        // is a placeholder that is not applied.
        if (c == ColDescription)
            continue;
        // Called through the base class pointer because QTableView makes sizeHintForColumn
        // protected, while QAbstractItemView has it public.
        const int content = c == ColDisk ? view->sizeHintForColumn(c) : 0;
        m_table->setColumnWidth(
            c, std::max({ widths[c], content, headerTextWidth(m_table->horizontalHeader(), c) }));
    }
    const int headerWidth = m_table->horizontalHeader()->width();
    m_table->horizontalHeader()->setMinimumSectionSize(40);
    if (m_table->horizontalHeader()->sectionResizeMode(ColDescription) != QHeaderView::Stretch)
        m_table->setColumnWidth(ColDescription, headerWidth >= 616 ? headerWidth - 615 : 223);
}

// Finds the button by the object name updateTableRow gave it. The result is null while the row has
// no action widget, so callers test it.
QListCtrlButton *ReplaceDisksOneByOneDlg::locateButton(int row) const
{
    QWidget *w = m_table->cellWidget(row, ColAction);
    return w ? w->findChild<QListCtrlButton *>(QStringLiteral("locate")) : nullptr;
}

QListCtrlButton *ReplaceDisksOneByOneDlg::replaceButton(int row) const
{
    QWidget *w = m_table->cellWidget(row, ColAction);
    return w ? w->findChild<QListCtrlButton *>(QStringLiteral("replace")) : nullptr;
}

// Redraws the rows from m_info and then picks one of three modes. A rebuilding member locks the
// whole table; a verdict other than Replaceable hands it to guideRows; otherwise the user may
// choose, and an earlier choice is kept. Runs once while the dialog is built and again on each
// record raidChangedSlot accepts, so it must not lose a replacement in progress.
void ReplaceDisksOneByOneDlg::updateTableRow()
{
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    m_table->setRowCount(m_rows.size());
    int smallestRow = -1;
    double smallest = 0;
    bool rebuilding = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        const int d = m_rows.at(i);
        const int port = d - 1;
        const _SATA_PORT &disk = m_info->sataPorts[port];

        const QString media = utils->getDiskVendorProductName(RURIRER_VENDOR_PRODUCT(disk.mediaKind));
        m_table->setItem(i, ColDisk, cell(tr("Disk %1").arg(d) + QLatin1Char('\n') + media));

        const QString modelText = RuriRer::textOf(disk.model, sizeof disk.model).trimmed();
        QStringList words = modelText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The last word is taken as the model and removed, and what remains is the maker: "AB CD
        // 12" gives "AB CD" and "12". A single word is shown as the model under "--", and an empty
        // text gives "--" with an empty second line.
        const QString model = words.isEmpty() ? QString() : words.takeLast();
        const QString maker = words.isEmpty() ? QStringLiteral("--") : words.join(QLatin1Char(' '));
        m_table->setItem(i, ColModel, cell(maker + QLatin1Char('\n') + model));
        m_table->setItem(i, ColBus,
                         cell(utils->getDiskBusTypeName(RURIRER_INTERFACE_TYPE(disk.interfaceType))));

        QString capacity;
        utils->getDiskCapacityInfo(*m_info, port, &capacity, nullptr, nullptr);
        m_table->setItem(i, ColCapacity, cell(capacity));
        const double value = capacityValue(capacity);
        // The strict comparison keeps the first of equal disks: with 4096, 2048 and 2048 the
        // second row is proposed.
        if (smallestRow < 0 || value < smallest) {
            smallestRow = i;
            smallest = value;
        }

        DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smart = DISK_STATUS_ICON_NO_DISK;
        int flags = 0;
        // The previous SMART result goes in with the call and is replaced by the new one
        // afterwards, so it carries over between refreshes. m_previousSmart is indexed by port,
        // whereas m_recorded is indexed by row.
        utils->getDiskDisplayStatusIconType(m_info.get(), port, status, smart,
                                            DISK_STATUS_ICON(m_previousSmart[port]), true, &flags);
        m_previousSmart[port] = smart;
        // These models count as an error when the enclosure is not itself a drive adapter product,
        // even if their status and SMART result are good. The removed, rebuilding and scanning
        // states below still take precedence.
        const bool adapter = !RuriRer::isDriveAdapterProduct(m_info->productId)
            && (modelText.contains(QLatin1String("PXA-B7KR"))
                || modelText.contains(QLatin1String("PXA-B7MKR")));
        QString text;
        const char *colour = "#FFFFFF";
        DISK_STATUS_ICON recorded = DISK_STATUS_ICON_NORMAL;
        // The order of the tests is the priority. A disk that is rebuilding and also has a SMART
        // error is shown as rebuilding, and is recorded that way. States not named here fall
        // through to Good with the initial NORMAL record.
        if (status == DISK_STATUS_ICON_NO_DISK) {
            text = tr("Removed");
            recorded = DISK_STATUS_ICON_NO_DISK;
        } else if (status == DISK_STATUS_ICON_SECOND_ACTIVITY) {
            // The rebuild percentage belongs to the group, while the scan percentage below comes
            // from the disk itself.
            text = tr("Rebuilding...(%1%)").arg(group().progress);
            recorded = DISK_STATUS_ICON_SECOND_ACTIVITY;
            rebuilding = true;
        } else if (status == DISK_STATUS_ICON_SCANNING) {
            text = tr("Scanning for Bad Blocks...(%1%)").arg(disk.scanProgress);
            recorded = DISK_STATUS_ICON_SCANNING;
        } else if (status == DISK_STATUS_ICON_ERROR || smart == DISK_STATUS_ICON_ERROR || adapter) {
            text = tr("Error");
            colour = kError;
            recorded = DISK_STATUS_ICON_ERROR;
        } else if (status == DISK_STATUS_ICON_WARNING || smart == DISK_STATUS_ICON_WARNING) {
            text = tr("Warning");
            colour = kWarning;
            recorded = DISK_STATUS_ICON_WARNING;
        } else {
            text = tr("Good");
            colour = kGood;
        }
        // Stored before any verdict is asked for: rowVerdicts and updateExpandEnabled read these
        // records rather than the table's text.
        m_recorded[i] = recorded;
        QTableWidgetItem *statusItem = cell(text);
        statusItem->setForeground(QColor(QLatin1String(colour)));
        m_table->setItem(i, ColStatus, statusItem);
        // The text is provisional, but the item must exist, because setDescription changes an
        // existing cell and does not create one.
        m_table->setItem(i, ColDescription, cell(tr("You can replace this disk.")));

        // The rows never change while the dialog is open: their buttons are made once.
        if (!m_table->cellWidget(i, ColAction)) {
            // Created without a parent; setCellWidget below gives it to the table, and the layout
            // brings both buttons in with it.
            auto *actions = new QWidget;
            auto *row = new QHBoxLayout(actions);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            auto *locate = new QListCtrlButton(QString(), nullptr);
            locate->setObjectName(QStringLiteral("locate"));
            locate->setToolTip(tr("Locate Disk"));
            locate->setImage2(QStringLiteral(":/images/ic_locate_n.png"),
                              QStringLiteral(":/images/ic_locate_h.png"),
                              QStringLiteral(":/images/ic_locate_disabled.png"),
                              QStringLiteral(":/images/ic_locate_pressed.png"));
            auto *replace = new QListCtrlButton(QString(), nullptr);
            replace->setObjectName(QStringLiteral("replace"));
            for (QListCtrlButton *b : { locate, replace }) {
                // The two values serve different slots: the replace slot uses the row, the locate
                // slot the disk number. Disk 3 in the first row sends 0 and "3".
                b->setRow(i);
                b->setData(QString::number(d));
            }
            row->addWidget(locate);
            row->addSpacing(20);
            row->addWidget(replace);
            row->addSpacing(30);
            row->addStretch();
            connect(locate, &QListCtrlButton::clickItemSignal, this,
                    &ReplaceDisksOneByOneDlg::onLocateButtonClickSlot);
            connect(replace, &QListCtrlButton::clickItemSignal, this,
                    &ReplaceDisksOneByOneDlg::changeClickedSlot);
            m_table->setCellWidget(i, ColAction, actions);
        }
        // Starts the row from Normal, which also re-enables its buttons. The branches after the
        // loop then apply the replacing, disabled or guided look, so they have to come later.
        updateRowUI(i, Normal, recorded);
    }

    // Tested before the verdicts, because a rebuilding disk is recorded as present and the rule
    // would not see it as missing. Resetting m_selectedRow to -1 makes the first refresh after the
    // rebuild end the replacement and propose the smallest disk afresh.
    if (rebuilding) {
        for (int r = 0; r < m_rows.size(); ++r)
            updateRowUI(r, Disabled, m_recorded[r]);
        m_replacing = true;
        m_table->setSelectionMode(QAbstractItemView::NoSelection);
        m_table->clearSelection();
        m_selectedRow = -1;
    } else if (const QVector<RemovalRule::Verdict> verdicts = rowVerdicts();
               std::any_of(verdicts.cbegin(), verdicts.cend(),
                           [](RemovalRule::Verdict v) { return v != RemovalRule::Verdict::Replaceable; })) {
        guideRows(verdicts);
    } else {
        if (m_guided) {
            // The group is whole again: the guide's mark goes and the smallest disk is proposed anew.
            m_guided = false;
            m_table->clearSelection();
            m_selectedRow = -1;
        }
        // Without a selection there is nothing to replace, so the flag is dropped and the smallest
        // disk proposed. selectRow reaches selectionChangeSlot at once, so m_selectedRow is
        // already up to date for updateRowStatus below. If a row is selected, the flag stays and
        // the row gets its Replacing look back.
        if (m_selectedRow == -1) {
            m_replacing = false;
            if (smallestRow >= 0) {
                m_table->setSelectionMode(QAbstractItemView::SingleSelection);
                m_table->selectRow(smallestRow);
            }
        }
        updateRowStatus(m_selectedRow);
    }
    updateExpandEnabled();
}

QVector<RemovalRule::Verdict> ReplaceDisksOneByOneDlg::rowVerdicts() const
{
    QVector<bool> present;
    // A member counts as missing just when it was recorded as having no disk; one with an error or
    // warning is still present. The result has one verdict per row, in row order.
    for (int r = 0; r < m_rows.size(); ++r)
        present << (m_recorded[r] != DISK_STATUS_ICON_NO_DISK);
    return RemovalRule::verdicts(group().raidType, group().status, present);
}

// Applies the verdicts and takes the choice away from the user. In a three-disk RAID 5 with the
// second disk gone, one loss tolerated minus one missing leaves 0: row 1 asks for a new disk and
// the others say to keep them. In a four-disk RAID 6 with one gone, 2 - 1 leaves 1, so the others
// say to replace the removed disk first.
void ReplaceDisksOneByOneDlg::guideRows(const QVector<RemovalRule::Verdict> &verdicts)
{
    using RemovalRule::Verdict;
    m_guided = true;
    // The missing member's row stands selected as the disk being replaced; no other may be chosen.
    const int missing = verdicts.indexOf(Verdict::InsertNewDisk);
    m_replacing = missing >= 0;
    // Selectable first, because selectRow has no effect under NoSelection. Switching to
    // NoSelection afterwards keeps the highlighted row but stops the user from changing it.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    if (missing >= 0)
        m_table->selectRow(missing);
    else
        m_table->clearSelection();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < verdicts.size(); ++r) {
        const Verdict verdict = verdicts.at(r);
        // Must precede the lines below: it writes a general description and enables the button of
        // the Replacing row, and both are then overridden.
        updateRowUI(r, verdict == Verdict::InsertNewDisk ? Replacing : Disabled, m_recorded[r]);
        if (verdict == Verdict::NoRedundancyLeft)
            setDescription(r, tr("Keep this disk: the RAID group has no redundancy left."));
        else if (verdict == Verdict::OneAtATime)
            setDescription(r, tr("Replace the removed disk first."));
        else if (verdict == Verdict::NoRedundancy)
            setDescription(r, tr("The RAID group has no redundancy: its disks cannot be replaced."));
        // A pulled disk leaves nothing to cancel: the mark stays until the group is whole again.
        if (QListCtrlButton *replace = replaceButton(r)) {
            replace->setEnabled(false);
            replace->setToolTip(QString());
        }
    }
}

void ReplaceDisksOneByOneDlg::setDescription(int row, const QString &text)
{
    if (QTableWidgetItem *item = m_table->item(row, ColDescription)) {
        item->setText(text);
        item->setToolTip(tooltipOf(text));
    }
}

void ReplaceDisksOneByOneDlg::updateRowStatus(int row)
{
    // Set before the row check, so the mode follows m_replacing even when no row is selected.
    m_table->setSelectionMode(m_replacing ? QAbstractItemView::NoSelection
                                          : QAbstractItemView::SingleSelection);
    if (row < 0 || m_table->rowCount() == 0)
        return;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        // While a replacement runs, the given row is Replacing and the rest are Disabled;
        // otherwise they are all Normal.
        RowStauts state = Normal;
        if (r == row)
            state = m_replacing ? Replacing : Normal;
        else
            state = m_replacing ? Disabled : Normal;
        updateRowUI(r, state, m_recorded[r]);
    }
}

void ReplaceDisksOneByOneDlg::updateRowUI(int row, RowStauts status, DISK_STATUS_ICON diskStatus)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    const bool disabled = status == Disabled;
    const QColor text(QLatin1String(disabled ? "#9D9D9D" : "#FFFFFF"));
    for (int c : { int(ColDisk), int(ColModel), int(ColBus), int(ColCapacity), int(ColDescription) }) {
        if (QTableWidgetItem *item = m_table->item(row, c))
            item->setForeground(text);
    }
    // Removed, rebuilding and scanning disks have no colour of their own and stay white. A
    // disabled row uses a darker shade of the same status colour, so an error remains
    // recognisable.
    const char *statusColour = disabled ? "#9D9D9D" : "#FFFFFF";
    if (diskStatus == DISK_STATUS_ICON_ERROR)
        statusColour = disabled ? "#7C3232" : kError;
    else if (diskStatus == DISK_STATUS_ICON_WARNING)
        statusColour = disabled ? "#7A5228" : kWarning;
    else if (diskStatus == DISK_STATUS_ICON_NORMAL)
        statusColour = disabled ? "#2D6E39" : kGood;
    if (QTableWidgetItem *item = m_table->item(row, ColStatus))
        item->setForeground(QColor(QLatin1String(statusColour)));

    QString description = tr("You can replace this disk.");
    // The instruction follows the disk: it asks for removal while the disk is in its bay, and for
    // a new one once a refresh records the bay as empty.
    if (status == Replacing)
        description = diskStatus == DISK_STATUS_ICON_NO_DISK ? tr("Please insert a new disk.")
                                                             : tr("Please remove this disk.");
    else if (disabled)
        description = tr("No operations can be executed on the disk or the disk is busy.");
    setDescription(row, description);

    if (QListCtrlButton *locate = locateButton(row))
        locate->setEnabled(!disabled);
    if (QListCtrlButton *replace = replaceButton(row)) {
        // One button both starts and cancels a replacement, so its images and tooltip switch with
        // the row's state.
        if (status == Replacing)
            replace->setImage2(QStringLiteral(":/images/ic_abort_change.png"),
                               QStringLiteral(":/images/ic_abort_change_h.png"),
                               QStringLiteral(":/images/ic_abort_change_disabled.png"),
                               QStringLiteral(":/images/ic_abort_change_pressed.png"));
        else
            replace->setImage2(QStringLiteral(":/images/ic_change.png"),
                               QStringLiteral(":/images/ic_change_h.png"),
                               QStringLiteral(":/images/ic_change_disabled.png"),
                               QStringLiteral(":/images/ic_change_pressed.png"));
        replace->setEnabled(!disabled);
        replace->setToolTip(disabled                  ? QString()
                                : status == Replacing ? tr("Cancel Replace Disk")
                                                      : tr("Replace Disk"));
    }
}

// Toggles the replacement of a row; nothing is sent to the enclosure. A first click marks the row
// and disables the others, whose buttons then cannot be clicked, so a second click can come just
// from the marked row and returns the table to Normal.
void ReplaceDisksOneByOneDlg::changeClickedSlot(int row, QVariant)
{
    if (m_guided)
        return; // the rule chose the row; its buttons are disabled
    // A running replacement has the table at NoSelection, where selectRow would do nothing.
    // updateRowStatus sets the final mode once the flag has been flipped.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->selectRow(row);
    m_replacing = !m_replacing;
    updateRowStatus(row);
}

void ReplaceDisksOneByOneDlg::selectionChangeSlot(const QItemSelection &, const QItemSelection &)
{
    // Reads the whole selection instead of the change passed in. Rows are selected as a unit, so
    // the first index is enough to tell the row.
    const QModelIndexList rows = m_table->selectionModel()->selectedIndexes();
    m_selectedRow = rows.isEmpty() ? -1 : rows.first().row();
}

void ReplaceDisksOneByOneDlg::onLocateButtonClickSlot(int, QVariant data)
{
    // The one-based disk number that updateTableRow stored in the button, not the row.
    const int diskNumber = data.toString().toInt();
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    const bool on = api && api->setLocateDiskLED(deviceId(), diskNumber, true);
    if (on) {
        RURIRerMessageBox box(tr("Locate Disk"), tr("The disk's LED is blinking."), QMessageBox::Ok,
                              QMessageBox::Warning);
        box.setButtonText(QMessageBox::Ok, tr("Stop Blinking"));
        // Blocks until the user closes the box, so the LED blinks for as long as the box is open.
        Qcommon::DialogPresenter::exec(&box);
    } else {
        // A blinking box for a disk that does not blink would mislead the user.
        MaintenanceStyle::showFailure(tr("Locate Disk"), tr("Failed to locate the disk. Please try again."));
    }
    // Sent after a failed start as well as after the box is closed.
    if (api)
        api->setLocateDiskLED(deviceId(), diskNumber, false);
}

void ReplaceDisksOneByOneDlg::raidChangedSlot(CONTROLLER_INFO *ctrlInfo)
{
    // The page forwards every enclosure's record; only this enclosure's concern the dialog.
    if (ctrlInfo && !SnapshotGuard::sameEnclosure(*m_info, *ctrlInfo))
        return;
    // With a null pointer the dialog refreshes from the record it already holds.
    if (ctrlInfo)
        *m_info = *ctrlInfo;
    // Before the table, because updateTableRow ends by comparing m_planned, which is recomputed
    // here, with the group's capacity.
    updateCapacity();
    updateTableRow();
}

void ReplaceDisksOneByOneDlg::computeCapacity()
{
    // What the present disks could hold together, as opposed to the capacity the group has now. It
    // decides whether Expand is offered and is not displayed. Without a valid group it is 0.
    m_planned = isValidGroup() ? GroupPlanning::planPresentDisks(*m_info, m_raidIndex, -1).capacity : 0;
}

QString ReplaceDisksOneByOneDlg::groupCapacityText() const
{
    // The group's own capacity, as the pages give it: the planner over the present disks would
    // tell a group missing a member as smaller than it is.
    return MaintenanceStyle::capacityText(isValidGroup() ? group().capacity : 0);
}

void ReplaceDisksOneByOneDlg::updateCapacity()
{
    computeCapacity();
    if (m_capacityValue)
        m_capacityValue->setText(groupCapacityText());
}

void ReplaceDisksOneByOneDlg::updateExpandEnabled()
{
    bool allGood = true;
    for (int r = 0; r < m_rows.size(); ++r)
        allGood = allGood && m_recorded[r] == DISK_STATUS_ICON_NORMAL;
    const _RAID_PORT &raid = group();
    const int type = raid.raidType;
    const bool growable = type == RURIRER_RAIDTYPE_RAID1 || type == RURIRER_RAIDTYPE_RAID5
        || type == RURIRER_RAIDTYPE_RAID6 || type == RURIRER_RAIDTYPE_RAID10;
    // The group's LUN is sized in whole GiB (32 units): a preview less than that above the
    // group is the rounding of a LUN that already fills its pool, no room to expand.
    constexpr quint32 kLunStep = 32;
    // With a group capacity of 3200, a planned 3231 leaves the button disabled and 3232 enables
    // it. A good state of the disks is not enough: the group itself must report normal, and its
    // level must be one of those listed above.
    m_expand->setEnabled(isValidGroup() && allGood && m_planned >= raid.capacity + kLunStep
                         && raid.status == RURIRER_RAIDSTATUS_NORMAL && growable);
}

void ReplaceDisksOneByOneDlg::expandClickedSlot()
{
    // A copy, because raidChangedSlot can overwrite m_info while the question is open. The checks
    // after the answer compare this copy with the current record, so a yes given for one group is
    // not applied to a changed one.
    const _CONTROLLER_INFO shown = *m_info; // what the question is about
    // The page behind may show another enclosure by now: this one's records no longer reach the dialog.
    if (!SnapshotGuard::groupStillThere(tr("Expand Capacity"), shown, m_raidIndex)) {
        reject();
        return;
    }
    // Closes with the dialog should its enclosure leave meanwhile.
    const int answer = OwnedQuestion::ask(
        this, tr("Expand Capacity"),
        tr("Expand the capacity of the RAID group might take a long time. Continue?"), QMessageBox::Warning);
    if (answer != QMessageBox::Yes)
        return;
    // Repeated because the enclosure or the group may have gone while the question waited for its
    // answer.
    if (!SnapshotGuard::groupStillThere(tr("Expand Capacity"), shown, m_raidIndex)) {
        reject();
        return;
    }
    if (!SnapshotGuard::sameGroup(shown, *m_info, m_raidIndex)) {
        SnapshotGuard::tellNothingDone(tr("Expand Capacity"));
        return;
    }
    // A member lost (or a task begun) while the question was open: the enclosure would refuse the change.
    if (const GroupChangeRule::Hold hold = GroupChangeRule::forMembers(group().status);
        hold != GroupChangeRule::Hold::None) {
        SnapshotGuard::tellNothingDone(tr("Expand Capacity"), GroupChangeRule::reason(hold));
        return;
    }
    // Read from the current record, after the checks above have matched it with the group the user
    // was asked about.
    const QString serial = RuriRer::textOf(group().serial, sizeof group().serial).trimmed();
    // The helper waits for the worker's thread even when the waiting box is ended early, and releases both.
    auto *worker = new raidExpandWorker(deviceId(), serial, m_raidIndex, group().capacity);
    // Fetched before the command runs, since the notice below may be needed when the enclosure no
    // longer answers.
    const QString enclosure = MainWindowWidgetServices::deviceNameOf(deviceId());
    ApplyHelper::run(worker);
    // Closes the dialog whatever the outcome, so its result does not tell the caller whether the
    // expansion started.
    reject();
    // Its answer lost and the enclosure still silent: the window tells it once the enclosure answers.
    if (worker->isUnanswered())
        ChangeKind::awaitedNotice(tr("Expand Capacity"), enclosure).show();
    ApplyHelper::refreshDevice();
}

// Fits the dialog to its contents, which can be measured properly only now. The steps depend on
// each other: column widths affect how texts wrap, the activated layout gives Cancel its final
// position, the height is taken from that position, and centring needs the final size.
void ReplaceDisksOneByOneDlg::showEvent(QShowEvent *event)
{
    RuriRerResizableDialog::showEvent(event);
    setColumnWidths();
    layout()->activate();
    const int bottom = m_cancel->mapTo(this, QPoint(0, m_cancel->height())).y();
    // With the lower edge of Cancel at 500 px, the dialog becomes 526 px high and cannot be made
    // smaller than that.
    setMinimumHeight(bottom + kBottomMargin);
    resize(width(), bottom + kBottomMargin);
    DialogPlacement::centreOnMainWindow(this);
}
