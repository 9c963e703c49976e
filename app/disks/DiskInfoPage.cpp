// The disks page: layout, refresh from a snapshot, rows and column widths.
#include "DiskInfoPage.h"

#include "AccessibleCells.h"
#include "CZELKRaidAPI.h"
#include "ColumnFitter.h"
#include "DiskStyles.h"
#include "Logger.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstring>

namespace {
constexpr int kRowHeight = 60;

/// The application font at @p pixelSize (the main window's, once there is one).
QFont pixelFont(const QFont &base, int pixelSize, bool bold = false)
{
    // Before the main window exists the caller's font is used instead. The size is then set on
    // either font, as the fallback may have another one.
    MainWindowWidgetServices *window = MainWindowWidgetServices::instance();
    QFont font = window ? window->getFont(pixelSize) : base;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

DiskInfoPage::DiskInfoPage(QWidget *parent)
    : QWidget(parent)
    , m_info(std::make_unique<_CONTROLLER_INFO>())
{
    // Has to come before updateLayout(), which ends in updateLanguage() and reads the list style
    // from here through currentTable(). The snapshot is cleared and copied bytewise, so the struct
    // has to stay plain data without members that manage memory.
    memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
    setObjectName(QStringLiteral("DiskInfoPage"));
    // Read before the layout is built, because updateLanguage() writes these minutes into both
    // polling lines.
    m_pollingMinutes = RuriRerSettings::getInstance()->getDeviceSMARTPollingTime(QString());
    updateLayout();
}

// The tables and the selector are child widgets, destroyed by the QWidget base after this body, so
// they can still be emptied here.
DiskInfoPage::~DiskInfoPage()
{
    m_scanLabels.clear();
    clearWidgetItems();
}

// Meant to run once, from the constructor: it installs the page's layout and makes the widgets the
// other methods use without null checks. There are two sets of polling label and settings button,
// one in the header and one in the "Show" row; slotDeviceChanged() decides which is seen.
void DiskInfoPage::updateLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 5, 25, 15);
    layout->setSpacing(0);
    layout->addSpacing(5);

    auto *header = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setWordWrap(false);
    m_count->setStyleSheet(QStringLiteral("font-size: 17px;font-weight: bold;color: white"));
    m_polling1 = new QLabel(this);
    m_polling1->setStyleSheet(QStringLiteral("font-size: 15px;color: white"));
    m_settings1 = new Qcommon::PushButton(this);
    Retranslated::accessibleName(m_settings1, [] { return tr("S.M.A.R.T. Polling Time"); });
    header->addWidget(m_count);
    header->addStretch();
    header->addWidget(m_polling1);
    header->addSpacing(8);
    header->addWidget(m_settings1);
    layout->addLayout(header);
    layout->addSpacing(10);

    m_showRow = new QWidget(this);
    auto *showLayout = new QHBoxLayout(m_showRow);
    showLayout->setContentsMargins(0, 0, 0, 0);
    m_showLabel = new QLabel(m_showRow);
    m_showLabel->setStyleSheet(QStringLiteral("font-size: 15px;color: white"));
    // Styled with its list before it gets a parent, like the tables.
    m_selector = new QComboBox;
    Retranslated::accessibleName(m_selector, [] { return tr("Show"); });
    // With a list view of its own the popup follows the ::item rules of the sheet below, such as
    // the 25-pixel minimum height, which the default popup does not.
    m_selector->setView(new QListView);
    m_selector->setFixedSize(200, 28);
    m_selector->setIconSize(QSize(20, 20));
    m_selector->setStyleSheet(QStringLiteral(
        "QComboBox {border: 1px solid #848484; background-color: #313131; color: white; padding-left: 6px;}"
        "QComboBox::drop-down {border: none; width: 24px;}"
        "QComboBox::down-arrow {image: url(:/images/ic_downlist_down.png);}"
        "QComboBox QAbstractItemView {background-color: #313131; color: white; border: 1px solid #848484;"
        " selection-background-color: #525252; outline: none;}"
        "QComboBox QAbstractItemView::item {min-height: 25px; color: white;}"
        "QComboBox QAbstractItemView::item:selected {background-color: #525252;}"));
    m_polling2 = new QLabel(m_showRow);
    m_polling2->setStyleSheet(QStringLiteral("font-size: 15px;color: white"));
    m_settings2 = new Qcommon::PushButton(m_showRow);
    Retranslated::accessibleName(m_settings2, [] { return tr("S.M.A.R.T. Polling Time"); });
    showLayout->addWidget(m_showLabel);
    showLayout->addSpacing(10);
    showLayout->addWidget(m_selector);
    showLayout->addStretch();
    showLayout->addWidget(m_polling2);
    showLayout->addSpacing(8);
    showLayout->addWidget(m_settings2);
    layout->addWidget(m_showRow);
    layout->addSpacing(10);

    // Both buttons lead to the same slot, so it makes no difference to it which of the two is
    // visible.
    for (Qcommon::PushButton *button : { m_settings1, m_settings2 }) {
        button->setImage(QStringLiteral(":/images/ic_btn_setting_s.png"),
                         QStringLiteral(":/images/ic_btn_setting_s_h.png"));
        button->handCursorOnHover = true;
        connect(button, &QPushButton::clicked, this, &DiskInfoPage::smartSetting);
    }
    connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DiskInfoPage::slotDiskSelChanged);

    // The text columns grow to their texts where the table has room, from these shares of its
    // width (the status column takes the rest, left of the full table's 30-pixel menu column).
    m_fullTable = buildTable({ QString(), QString(), QString(), QString(), QString(), QString() },
                             { 100, 170, 160, 100, 100, 30 }, { 0.13, 0.23, 0.16, 0.21 });
    m_compactTable = buildTable({ QString(), QString(), QString(), QString() }, { 100, 220, 160, 150 },
                                { 0.16, 0.24, 0.22 });
    connect(m_fullTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            &DiskInfoPage::adjustTableColumnWidthSty1);
    connect(m_compactTable->horizontalHeader(), &QHeaderView::sectionResized, this,
            &DiskInfoPage::adjustTableColumnWidthSty2);
    m_panel = new DiskDetailsPanel(this);
    connect(m_panel, &DiskDetailsPanel::smartClicked, this, [this](int slot) {
        // Packs action and slot into one string with a tab between them, the form in which
        // itemClicked() takes a click. For slot 2 the part after the tab is "2".
        const QString code = QStringLiteral("%1\t%2").arg(int(ActionSmartInfo)).arg(slot);
        // Queued, so itemClicked() runs from the event loop once the clicked label has finished
        // its own event handling, and not in the middle of it.
        QMetaObject::invokeMethod(
            this, [this, code] { itemClicked(code); }, Qt::QueuedConnection);
    });
    connect(m_panel, &DiskDetailsPanel::enableTrimClicked, this,
            [this] { linkActivatedEnableTrimSlot(QString()); });
    connect(m_panel->lifeInfoButton(), &QPushButton::clicked, this, &DiskInfoPage::showLifeLeftInfo);
    connect(m_panel->trimInfoButton(), &QPushButton::clicked, this, &DiskInfoPage::showTrimInfo);

    auto *content = new QGridLayout;
    content->setContentsMargins(0, 0, 0, 0);
    // The three share one grid cell and take turns: hidden widgets take no room there, so the
    // visible one gets the whole area.
    content->addWidget(m_fullTable, 0, 0);
    content->addWidget(m_compactTable, 0, 0);
    content->addWidget(m_panel, 0, 0, Qt::AlignTop);
    layout->addLayout(content, 1);

    m_fullTable->hide();
    m_compactTable->hide();
    m_panel->hide();
    m_showRow->hide();
    // Comes last, because it writes to the tables, the selector and the panel, which have to exist
    // by then.
    updateLanguage();
}

// Makes one of the two disk tables; they differ in their columns, start widths and shares. The
// labels set only the number of columns, their texts being filled in by retranslateHeaders().
QTableWidget *DiskInfoPage::buildTable(const QStringList &labels, const QList<int> &widths,
                                       const QVector<double> &shares)
{
    // Styled before it gets a parent: a table put under a styled ancestor first keeps the
    // native look of its header and scroll bars.
    auto *table = new QTableWidget;
    AccessibleCells::follow(table);
    // Sorting is on before the columns exist, so a fresh header's indicator stands past the last column.
    table->setSortingEnabled(true);
    table->setColumnCount(labels.size());
    table->setHorizontalHeaderLabels(labels);
    // The "..." column is 30 px; the header's default minimum is wider, and the rows with it.
    table->horizontalHeader()->setMinimumSectionSize(20);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths[column]);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setFixedHeight(32);
    table->horizontalHeader()->setHighlightSections(false);
    table->setMinimumHeight(340);
    table->setStyleSheet(
        QStringLiteral("QTableWidget {background-color: #262626; border: none;}"
                       "QTableWidget::item {border-bottom: 1px solid rgba(255, 255, 255, 15);}")
        + DiskStyles::tableHeader(10) + DiskStyles::scrollBars());
    // A click on a header reloads the page, so that sortDisks() puts the records in order for the
    // new sort column and direction.
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &DiskInfoPage::slotSectionClicked);
    // Short of room, a scan's progress breaks before its figure before another column elides.
    const int status = shares.size();
    // The shares cover the columns before the status column, so their count is its index: four
    // shares make it column 4 in the full table, three make it column 3 in the compact one.
    ColumnFitter::follow(table, shares, [status](int column, const QString &text, bool tight) {
        if (column == status)
            return tight ? DiskPageRules::statusLines(text) : QStringList { text };
        return DiskPageRules::cellLines(column, text);
    });
    return table;
}

void DiskInfoPage::retranslateHeaders()
{
    // The order has to match the cells that insertDisk() writes and the widths given in
    // updateLayout(). The last, empty title belongs to the narrow menu column.
    m_fullTable->setHorizontalHeaderLabels({ tr("Disk"), tr("Manufacturer / Model"), tr("Capacity"),
                                             tr("RAID Group / Spare"), tr("Status"), QString() });
    m_compactTable->setHorizontalHeaderLabels(
        { tr("Disk"), tr("Manufacturer / Model"), tr("Capacity"), tr("Status") });
    Retranslated::accessibleName(m_fullTable, [] { return tr("Disks"); });
    Retranslated::accessibleName(m_compactTable, [] { return tr("Disks"); });
}

// Sets fonts first and texts after them, then fits the columns, since both change the widths
// needed. It does not rebuild the rows: cell texts and the "Disk n" entries of the selector stay
// as they are until the next slotDeviceChanged().
void DiskInfoPage::updateLanguage()
{
    const QFont base = font();
    for (QTableWidget *table : { m_fullTable, m_compactTable }) {
        table->setFont(pixelFont(base, 14));
        table->horizontalHeader()->setFont(pixelFont(base, 14));
    }
    m_count->setFont(pixelFont(base, 17, true));
    for (QLabel *label : { m_showLabel, m_polling1, m_polling2 })
        label->setFont(pixelFont(base, 15));
    retranslateHeaders();
    m_panel->retranslate();
    m_showLabel->setText(tr("Show:"));
    // A filled selector has "All disks" as entry 0, as slotDeviceChanged() adds it before the
    // disks; after clearWidgetItems() there is no entry to rename.
    if (m_selector->count() > 0)
        m_selector->setItemText(0, tr("All disks"));
    setPollingLines(m_pollingMinutes);
    setCountLine(currentTable()->rowCount());
    fitColumns();
}

void DiskInfoPage::fitColumns()
{
    for (const QTableWidget *table : { m_fullTable, m_compactTable })
        ColumnFitter::of(table)->fit();
}

// Keeps the minutes so that updateLanguage() can write the lines again in another language. Both
// labels get the text, whichever is visible.
void DiskInfoPage::setPollingLines(unsigned int minutes)
{
    m_pollingMinutes = minutes;
    // The plural count of tr() is an int; it fills %n and chooses the word form, so 1 and 10
    // minutes can read differently.
    const int count = int(minutes);
    const QString text = tr("S.M.A.R.T. polling time: %n minute(s)", nullptr, count);
    for (QLabel *label : { m_polling1, m_polling2 }) {
        label->setFont(pixelFont(font(), 15));
        label->setText(text);
    }
}

void DiskInfoPage::setCountLine(int count)
{
    m_count->setText(tr("Disks installed: <font color=\"#3CAAFF\">%1</font>").arg(count));
}

// The length is bounded by the size of the array, so an id that fills it without a closing zero is
// not read past its end. A cleared snapshot gives an empty string.
QString DiskInfoPage::deviceId() const
{
    return QString::fromLatin1(m_info->deviceId, int(qstrnlen(m_info->deviceId, sizeof(m_info->deviceId))));
}

// A style other than ListCompact gives the full table, so the result is never null once the layout
// is built.
QTableWidget *DiskInfoPage::currentTable() const
{
    return m_info->diskListStyle == ListCompact ? m_compactTable : m_fullTable;
}

// Tests the second lowest bit: flags of 0x3 give true, 0x1 gives false. With it set the page shows
// the "Show" row and lists the disks in the selector.
bool DiskInfoPage::hasPerDiskView() const
{
    return (m_info->diskPageFlags & 0x2) != 0;
}

int DiskInfoPage::getDiskListStyle(QTableWidget *table) const
{
    return table == m_compactTable ? ListCompact : ListFull;
}

void DiskInfoPage::slotRefreshGUIData() { }

// Only empties the lists, whatever the argument; they are filled again by slotDeviceChanged().
void DiskInfoPage::slotDeviceUpdate(int)
{
    clearWidgetItems();
}

void DiskInfoPage::clearWidgetItems()
{
    // Cell widgets and their click connections go with the rows; the selector's records are values.
    m_scanLabels.clear();
    m_fullTable->setRowCount(0);
    m_compactTable->setRowCount(0);
    // Clearing a filled selector sends currentIndexChanged with -1, so slotDiskSelChanged() has to
    // cope with an index that names no entry.
    m_selector->clear();
}

void DiskInfoPage::slotSectionClicked(int)
{
    // Passes the page's own snapshot, so the disks are sorted anew without asking for fresh data.
    // This is why slotDeviceChanged() has to accept m_info itself as its argument.
    slotDeviceChanged(*m_info);
}

// Rebuilds the page from a snapshot: it hides and empties everything, stores the snapshot,
// collects a record for each occupied slot, sorts the records and fills the table and selector
// from them. The chosen disk is carried over by its serial, because its index may change with the
// sorting or when disks come and go.
void DiskInfoPage::slotDeviceChanged(_CONTROLLER_INFO &info)
{
    QString chosenSerial;
    // Has to be read before the selector is cleared below. Entry 0 is "All disks" and carries no
    // disk record, so it is left out.
    if (m_selector->currentIndex() > 0)
        chosenSerial = m_selector->currentData().value<DiskDetailInfo>().serial;

    m_scanLabels.clear();
    // Undoes the switching off at the end of an earlier refresh that found no disks.
    m_settings1->setEnabled(true);
    m_fullTable->hide();
    m_compactTable->hide();
    m_panel->hide();
    m_polling1->hide();
    m_settings1->hide();
    m_showRow->hide();
    setCountLine(0);
    clearWidgetItems();

    // Leaves the page hidden with a count of 0. The snapshot is zeroed too, so a later call that
    // reads m_info does not meet the disks of the previous one.
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState()) {
        memset(m_info.get(), 0, sizeof(_CONTROLLER_INFO));
        return;
    }
    // A header click passes m_info itself, and memcpy() must not be given overlapping memory.
    if (&info != m_info.get())
        memcpy(m_info.get(), &info, sizeof(_CONTROLLER_INFO));
    // The first entry of an empty selector becomes current at once, so slotDiskSelChanged() can
    // already run here, before the table has its new rows.
    m_selector->addItem(tr("All disks"), QVariant(0));

    QTableWidget *table = currentTable();
    table->show();
    if (!hasPerDiskView()) {
        m_polling1->show();
        m_settings1->show();
    } else {
        m_showRow->show();
    }
    setPollingLines(static_cast<unsigned int>(m_info->smartPollingTime));

    QList<DiskColumnInfo> disks;
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    for (int slot = 0; slot < RuriRer::kDiskSlots; ++slot) {
        DISK_STATUS_ICON status = DISK_STATUS_ICON_NO_DISK;
        DISK_STATUS_ICON smart = DISK_STATUS_ICON_NO_DISK;
        int bits = 0;
        // Hands in the verdict and bits kept for this slot from the last refresh; the new ones
        // replace them just below. That happens before the test for an empty slot, so slots
        // without a disk are updated as well.
        utils->getDiskDisplayStatusIconType(m_info.get(), slot, status, smart, m_smartStates[slot], false,
                                            &bits, m_smartBits[slot]);
        m_smartStates[slot] = smart;
        m_smartBits[slot] = bits;
        if (status == DISK_STATUS_ICON_NO_DISK)
            continue;
        disks.append(columnInfo(slot, status, smart));
    }

    const bool compact = table == m_compactTable;
    const QHeaderView *header = table->horizontalHeader();
    // Sorted before the rows are made, so a row number is also the index into the list, and the
    // selector lists the disks in the same order as the table.
    DiskPageRules::sortDisks(disks, header->sortIndicatorSection(), header->sortIndicatorOrder(),
                             table->columnCount(), compact, m_savedSort);

    // Stays 0, "All disks", when nothing was chosen or the chosen disk is gone.
    int chosenIndex = 0;
    table->setRowCount(disks.size());
    for (int row = 0; row < disks.size(); ++row) {
        const DiskColumnInfo &disk = disks[row];
        table->setRowHeight(row, kRowHeight);
        insertDisk(row, disk, table);
        if (hasPerDiskView()) {
            m_selector->addItem(QIcon(disk.selectorIcon), tr("Disk %1").arg(disk.slot + 1),
                                QVariant::fromValue(DiskDetailInfo::fromColumn(disk)));
            // An empty serial is no match, so disks that report none are not mistaken for one
            // another. The entry was just appended, so its index is the count less one: 1 for the
            // first disk, after "All disks".
            if (!chosenSerial.isEmpty() && chosenSerial == disk.serial)
                chosenIndex = m_selector->count() - 1;
        }
    }
    m_rowCount = table->rowCount();
    // Needs the finished cells, since the widths follow their texts.
    fitColumns();
    setCountLine(m_rowCount);
    if (m_rowCount == 0)
        m_settings1->setEnabled(false);
    // Sends a change only if the index differs from the current 0, so a disk chosen before is
    // shown again while "All disks" needs no second signal.
    m_selector->setCurrentIndex(chosenIndex);
}

// Turns one slot of the stored snapshot into the record that feeds the table row, the selector
// entry and the details. It uses the API without a null check, so it may run only after the check
// in slotDeviceChanged().
DiskColumnInfo DiskInfoPage::columnInfo(int slot, int displayStatus, int smartState)
{
    const _SATA_PORT &port = m_info->sataPorts[slot];
    const QString id = deviceId();
    const QString model = DiskPageRules::fieldText(port.model, sizeof(port.model));
    // Whatever is not marked as a hard disk is treated as an SSD from here on.
    const bool hdd = port.mediaKind == RURIRER_VENDOR_PRODUCT_HDD;
    const bool adapter = DiskPageRules::isAdapterInBay(m_info->productId, model);

    RURIRER_DISKTYPE type = RURIRER_DISKTYPE_FREE;
    unsigned char raidIndex = 0;
    // The type is set again on failure, so a disk whose type cannot be read counts as free even if
    // the call had written to the variable.
    if (!g_ZELKRaidAPI->getDiskType(id, static_cast<uchar>(slot), type, &raidIndex))
        type = RURIRER_DISKTYPE_FREE;
    int group = 0;
    // Only these two types belong to a group, and the index is checked before it is used on the
    // array. Index 0 starts as group 1; the settings get a pointer to the number and may change
    // it. Other disks keep 0.
    if ((type == RURIRER_DISKTYPE_RAID_MEMBER || type == RURIRER_DISKTYPE_DEDICATED_SPARE)
        && raidIndex < RuriRer::kRaidSlots) {
        const _RAID_PORT &raid = m_info->raidPorts[raidIndex];
        group = raidIndex + 1;
        RuriRerSettings::getInstance()->setRAIDGroupIndex(
            id, DiskPageRules::fieldText(raid.serial, sizeof(raid.serial)), raid.hostDiskNumber, &group);
    }

    const DiskPageRules::StatusLook look
        = DiskPageRules::statusLook(displayStatus, smartState, hdd, adapter, port.scanProgress);
    // At most one line per disk and refresh: a disk error comes first, and a S.M.A.R.T. error is
    // logged only without one. While the status look is animated nothing is logged.
    if (look.error && !look.animated) {
        if (displayStatus == DISK_STATUS_ICON_ERROR)
            QCOMMON_LOG(Error, "[RURIRer] DiskInfoPage::slotDeviceChanged DISK(port=%d) error(%d)", slot,
                        int(port.errorBits));
        else if (smartState == DISK_STATUS_ICON_ERROR)
            QCOMMON_LOG(Error, "[RURIRer] DiskInfoPage::slotDeviceChanged DISK(port=%d) SMART error", slot);
    }

    DiskColumnInfo disk;
    disk.slot = slot;
    disk.clickKind = DiskPageRules::clickKind(port.hostDiskState, adapter);
    disk.sortKey = DiskPageRules::sortKey(slot, !hdd);
    disk.model = model;
    RuriRerUtils::getInstance()->getDiskCapacityInfo(*m_info, slot, &disk.capacity, nullptr, nullptr);
    disk.raidText = DiskPageRules::raidText(type, group);
    disk.statusText = look.text;
    // Bit 17 of the capabilities (0x20000) decides whether the scan action is offered; without it
    // the list stays empty. The action ends in a tab, the separator also used in click codes.
    if (m_info->capabilities & (1u << 17))
        disk.actions = QStringLiteral("%1\t").arg(int(ActionScan));
    disk.statusIcon = look.statusIcon;
    disk.selectorIcon = look.selectorIcon;
    disk.statusColour = look.colour;
    disk.serial = DiskPageRules::fieldText(port.serial, sizeof(port.serial));
    disk.name = DiskPageRules::shownName(slot, !hdd);
    disk.interfaceType = port.interfaceType;
    disk.displayStatus = displayStatus;
    disk.smartState = smartState;
    disk.powerOnHours = static_cast<unsigned int>(port.powerOnHours);
    // A hard disk keeps the record's defaults for these fields, and the details panel reads the
    // writes and the life only when ssd is set.
    if (!hdd) {
        disk.hostWrites = static_cast<std::int64_t>(port.hostWrites);
        disk.nandWrites = port.nandWrites;
        disk.remainingLife = static_cast<unsigned int>(port.remainingLife);
        disk.trimSupport = port.lifeSupported;
        disk.ssd = true;
    }
    return disk;
}
