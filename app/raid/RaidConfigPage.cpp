/*
 * Shows one enclosure's RAID groups or individual disks as a table under a header with count,
 * control mode and buttons. slotDeviceChanged is the path that fills it: the record is copied into
 * m_info, RaidRowBuilder turns that into a model, the model's rows become cells, and raidChanged
 * tells the listeners. Header clicks and the first show run the same path again on m_info, while
 * slotUpdateRaidProgress changes just one status label, found by the group's serial. The label,
 * action and menu maps point into the table's rows, so they must be emptied whenever the rows go.
 * ScrubbingRaidWorker works apart from the page and starts or stops scrubbing of one group.
 */
#include "RaidConfigPage.h"

#include "AccessibleCells.h"
#include "CZELKRaidAPI.h"
#include "ColumnFitter.h"
#include "CreateRAID.h"
#include "DialogPresenter.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "RaidCommon.h"
#include "RaidMaintenanceDialogs.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Starting widths in pixels, in column order. The first show replaces them with shares of the
// table's width, except for the action column, which stays at 30.
constexpr int kInitialWidths[RaidColumn::Count] = { 120, 100, 80, 65, 130, 30 };
constexpr int kBackgroundFallbackHeight = 44;
bool g_columnsSized = false; // the proportional widths are set at the first show of the process

QFont pageFont(int px)
{
    return RaidCommon::font(px);
}
} // namespace

// ---------------------------------------------------------------------------
// ScrubbingRaidWorker
// ---------------------------------------------------------------------------

ScrubbingRaidWorker::ScrubbingRaidWorker(const QString &deviceId, unsigned char raidSlot, bool start)
    : m_deviceId(deviceId)
    , m_slot(raidSlot)
    , m_start(start)
{
}

// Emits finished() on every path, also without an API, so whoever waits for it is released. A
// command that was answered counts as it was answered; one whose answer was lost is judged by the
// state the group shows afterwards.
void ScrubbingRaidWorker::process()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    bool lost = false;
    bool ok = api && api->scrubbingRAID(m_deviceId, m_slot, m_start, &lost);
    // Its answer lost on its way (the link went, the enclosure restarted): whether the group scrubs is read
    // from the enclosure once it answers again. Never back, nothing is known of it.
    if (!ok && lost && api) {
        if (!api->followUntilAnswered(m_deviceId, CZELKRaidAPI::kFollowAnswerMs)) {
            emit finished();
            return;
        }
        if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
            services->refreshDeviceNoWaiting();
        auto record = std::make_unique<_CONTROLLER_INFO>();
        // The slot is checked before it indexes raidPorts. The last comparison serves both
        // directions: a start (m_start true) worked if the group is scrubbing now, a stop (false)
        // if it is not.
        ok = m_slot < RuriRer::kRaidSlots && api->getControllerInfo(m_deviceId, *record)
            && record->raidPorts[m_slot].valid == 1
            && (record->raidPorts[m_slot].status == RURIRER_RAIDSTATUS_SCRUBBING) == m_start;
    }
    if (ok) {
        if (MainWindowPageServices *host = MainWindowPageServices::instance())
            host->checkEventChange();
    } else if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance()) {
        // Reached when there is no API, when the command failed with an answer, and when the state
        // read back does not match what was asked for.
        services->writeLogFor(m_deviceId, 96, m_slot, 0);
    }
    emit finished();
}

// ---------------------------------------------------------------------------
// RaidConfigPage
// ---------------------------------------------------------------------------

RaidConfigPage::RaidConfigPage(QWidget *parent)
    : QWidget(parent)
{
    // The first show or a header click can pass m_info on before any enclosure's record has
    // arrived, so it must not hold random bytes. Clearing it this way requires the record to stay
    // a plain structure.
    std::memset(&m_info, 0, sizeof m_info);
    buildLayout();
}

RaidConfigPage::~RaidConfigPage()
{
    // The table is still alive here: child widgets are deleted by the QWidget destructor, which
    // runs after this body.
    removeAllRaid();
}

QString RaidConfigPage::deviceId() const
{
    return RuriRer::textOf(m_info.deviceId, sizeof m_info.deviceId);
}

void RaidConfigPage::buildLayout()
{
    m_headerMode = 0;

    m_countLabel = new QLabel(QStringLiteral("0"), this);
    m_countLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:#68BDFF").arg(17));
    m_separator = new QWidget(this);
    m_separator->setFixedSize(1, 16);
    m_separator->setStyleSheet(QStringLiteral("background-color: #FFFFFF"));
    m_titleLabel = new QLabel(QObject::tr("RAID Groups:"), this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:#FFFFFF").arg(17));
    m_modeLabel = new QLabel(QObject::tr("Software Control"), this);
    // Takes over the count label's style, so that one must have been set before.
    m_modeLabel->setStyleSheet(m_countLabel->styleSheet());
    for (QLabel *label : { m_countLabel, m_titleLabel, m_modeLabel })
        label->setWordWrap(false);

    m_modeInfoButton = new Qcommon::PushButton(this);
    m_modeInfoButton->setImage(QStringLiteral(":/images/ic_fun_info.png"),
                               QStringLiteral(":/images/ic_fun_info.png"));
    m_modeInfoButton->handCursorOnHover = true;
    Retranslated::accessibleName(m_modeInfoButton, [] { return QObject::tr("Control Mode Information"); });
    connect(m_modeInfoButton, &QPushButton::clicked, this, &RaidConfigPage::showModeInfo);

    m_createButton = new Qcommon::PushButton(QObject::tr("RAID Group"), this);
    m_createButton->setIcon(QIcon(QStringLiteral(":/images/btn_add.png")));
    m_scrubbingButton = new Qcommon::PushButton(QObject::tr("RAID Scrubbing"), this);
    m_scrubbingButton->setIcon(QIcon(QStringLiteral(":/images/ic_btn_calendar.png")));
    for (Qcommon::PushButton *button : { m_createButton, m_scrubbingButton }) {
        button->setStyleSheet(RaidCommon::headerButtonStyle());
        button->setCursor(Qt::PointingHandCursor);
        button->handCursorOnHover = true;
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_createButton, &QPushButton::clicked, this, &RaidConfigPage::createRAID);
    connect(m_scrubbingButton, &QPushButton::clicked, this, &RaidConfigPage::raidScrubbing);
    // Hidden until slotDeviceChanged finds that the model asks for it and that the maintenance
    // dialogs are available.
    m_scrubbingButton->hide();

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(m_titleLabel);
    header->addSpacing(5);
    header->addWidget(m_countLabel);
    header->addSpacing(10);
    header->addWidget(m_separator);
    header->addSpacing(10);
    header->addWidget(m_modeLabel);
    header->addSpacing(10);
    header->addWidget(m_modeInfoButton);
    header->addStretch();
    header->addWidget(m_scrubbingButton);
    header->addSpacing(10);
    header->addWidget(m_createButton);

    m_table = new QTableWidget(0, RaidColumn::Count, this);
    AccessibleCells::follow(m_table);
    Retranslated::accessibleName(m_table, [] { return QObject::tr("RAID Groups"); });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->setHorizontalHeaderLabels({ QObject::tr("Name"), QObject::tr("Configuration"),
                                         QObject::tr("Used/Total Capacity"), QObject::tr("Format"),
                                         QObject::tr("Status"), QString() });
    QHeaderView *columns = m_table->horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setFixedHeight(32);
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(true);
    // No column chosen yet: the rows come in their index order until the user clicks a header.
    columns->setSortIndicator(RaidColumn::Count, Qt::AscendingOrder);
    // A stretched last section would widen the action column, which is meant to stay at 30 px.
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(20); // the action column is 30 px wide
    // Done before sectionResized is connected below, so these first widths do not call
    // adjustTableColumnWidth.
    for (int column = 0; column < RaidColumn::Count; ++column)
        m_table->setColumnWidth(column, kInitialWidths[column]);
    m_table->setMinimumHeight(310);
    m_table->setStyleSheet(QStringLiteral(
        "QTableWidget{background-color:#262626;border:none;color:white;}"
        "QTableWidget::item{border-bottom:1px solid rgba(255,255,255,6%);}"
        "QHeaderView{background-color:#353535;}"
        "QHeaderView::section{background-color:#353535;border:none;color:#D3D3D3;font-size:14px;"
        "padding-top:5px;padding-bottom:5px;padding-left:10px;}"
        "QHeaderView::down-arrow{image:url(:/images/ic_downlist_down.png);subcontrol-position:center right;"
        "padding-right:8px;}"
        "QHeaderView::up-arrow{image:url(:/images/ic_downlist_up.png);subcontrol-position:center right;"
        "padding-right:8px;}"
        "QScrollBar:vertical{width:15px;background:transparent;}"
        "QScrollBar:horizontal{height:15px;background:transparent;}"
        "QScrollBar::handle{background:#777777;border-radius:7px;}"
        "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;}"
        "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}"));
    connect(columns, &QHeaderView::sectionResized, this, &RaidConfigPage::adjustTableColumnWidth);
    // The text columns grow to their texts where the table has room: the first show's proportions
    // (the status column takes the rest); short of room, the configuration breaks its lines first.
    m_fitter = ColumnFitter::follow(m_table, { 0.20, 0.17, 0.22, 0.14 }, &RaidConfigPage::cellLines);
    connect(columns, &QHeaderView::sectionClicked, this, &RaidConfigPage::slotSectionClicked);

    m_pageLayout = new QVBoxLayout(this);
    m_pageLayout->setContentsMargins(12, 5, 25, 12);
    m_pageLayout->setSpacing(0);
    m_pageLayout->setAlignment(Qt::AlignTop);
    auto *inner = new QVBoxLayout;
    inner->setSpacing(0);
    inner->addSpacing(5);
    inner->addLayout(header);
    inner->addSpacing(10);
    inner->addWidget(m_table);
    m_pageLayout->addLayout(inner);
}

void RaidConfigPage::resetColumnSizing()
{
    // The flag is shared by all pages of the process: the next page shown, whichever it is, sets
    // the proportional widths again.
    g_columnsSized = false;
}

void RaidConfigPage::showEvent(QShowEvent *event)
{
    // Taken before anything is resized, to tell at the end whether a text column really changed
    // its width.
    int before[5];
    for (int column = 0; column < 5; ++column)
        before[column] = m_table->columnWidth(column);
    // The viewport, not the frame, must hold the columns, or a horizontal scroll bar appears.
    const int width = m_table->width() - 2 * m_table->frameWidth();
    QWidget::showEvent(event);
    const QPixmap background(QStringLiteral(":/images/bg_tab_bg.bmp"));
    // The minimum height leaves room for the background image: 569 less its height, or 569 - 44 =
    // 525 when the image cannot be loaded.
    setMinimumSize(728, 569 - (background.isNull() ? kBackgroundFallbackHeight : background.height()));
    if (g_columnsSized)
        return;
    g_columnsSized = true;
    // Each share is cut to whole pixels and the status column takes the remainder, so the sum is
    // exactly the width. For 703 px: 140, 119, 154 and 98, which leaves 703 - 511 - 30 = 162 for
    // the status.
    const int c0 = int(0.20 * width);
    const int c1 = int(0.17 * width);
    const int c2 = int(0.22 * width);
    const int c3 = int(0.14 * width);
    const int c4 = width - c0 - c1 - c2 - c3 - 30;
    m_table->setColumnWidth(0, c0);
    m_table->setColumnWidth(1, c1);
    m_table->setColumnWidth(2, c2);
    m_table->setColumnWidth(3, c3);
    m_table->setColumnWidth(5, 30);
    // In a very narrow table nothing is left for the status column; it then keeps its earlier
    // width instead of being given zero or a negative one.
    if (c4 > 0)
        m_table->setColumnWidth(4, c4);
    // One changed text column is enough to rebuild all rows, and once is enough, hence the break.
    // The action column is not compared, its width being fixed.
    for (int column = 0; column < 5; ++column) {
        if (m_table->columnWidth(column) != before[column]) {
            slotDeviceChanged(m_info);
            break;
        }
    }
    m_fitter->fit();
}

void RaidConfigPage::showModeInfo()
{
    MainWindowPageServices *host = MainWindowPageServices::instance();
    if (!host || !g_ZELKRaidAPI)
        return;
    QPoint anchor = m_modeInfoButton->mapToGlobal(QPoint(0, 0));
    // The tip is anchored to the right of the button, at half its height. A button of 20 by 20 px
    // at (100, 50) gives x = 100 + 2 * 19 + 7 = 145 and y = 50 + 10 = 60.
    anchor = QPoint(anchor.x() + 2 * (m_modeInfoButton->width() - 1) + 7,
                    anchor.y() + m_modeInfoButton->height() / 2);
    // Asked of the API at each click instead of being read from the label. A mode that is neither
    // hardware nor software shows no tip.
    const int mode = g_ZELKRaidAPI->getRAIDMode(deviceId());
    if (mode == RAID_MODE_HARDWARE)
        host->showTip(
            tr("In \"Hardware Control\" mode, the RAID configuration is set by the mode switch on the back "
               "of the device. To configure RAID groups using Zelk Halvenor, set the mode switch to "
               "\"Software Control\"."),
            1, anchor);
    else if (mode == RAID_MODE_SOFTWARE)
        host->showTip(
            tr("In \"Software Control\" mode you can configure RAID settings using Zelk Halvenor or Kavo."),
            0, anchor);
}

void RaidConfigPage::createRAID()
{
    // Passes the address of m_creation, the pointer through which slotDeviceChanged forwards new
    // records while it is set.
    CreateRAID::runFor(m_info, &m_creation);
}

void RaidConfigPage::slotShowCreateRAID()
{
    createRAID();
}

void RaidConfigPage::raidScrubbing()
{
    RaidMaintenanceDialogs *dialogs = RaidMaintenanceDialogs::instance();
    if (dialogs)
        runMaintenanceDialog(dialogs->createScrubbingSchedule(m_info, nullptr));
}

// Takes ownership of the dialog, which is deleted once it has closed; the caller must not keep the
// pointer. Null is accepted and shows nothing.
void RaidConfigPage::runMaintenanceDialog(QDialog *dialog)
{
    std::unique_ptr<QDialog> owned(dialog);
    if (owned)
        Qcommon::DialogPresenter::exec(owned.get());
}

// Progress for another enclosure, a slot out of range or a null record is dropped. Otherwise
// m_info takes the new record first, so it is up to date even when the group has no label or no
// progress text and the method ends early.
void RaidConfigPage::slotUpdateRaidProgress(QString deviceSerial, uchar raidSlot, RAID_PORT *record)
{
    if (!record || raidSlot >= RuriRer::kRaidSlots || deviceSerial != deviceId())
        return;
    m_info.raidPorts[raidSlot] = *record;
    const QString key = RuriRer::textOf(record->serial, sizeof record->serial).trimmed();
    TextLabel *label = m_statusLabels.value(key);
    if (!label)
        return;
    const QString progress = RuriRerUtils::getInstance()->getRaidInProgressString(
        deviceSerial, raidSlot, record->status, record->progress);
    if (progress.isEmpty())
        return;
    // Shortened before it is escaped: the width is then measured on the characters the user sees,
    // and neither an entity nor the underline tag can be cut in two.
    const QString elided = label->fontMetrics().elidedText(progress, Qt::ElideRight,
                                                           m_table->columnWidth(RaidColumn::Status) - 30);
    QString shown;
    switch (record->status) {
    case RURIRER_RAIDSTATUS_EXPANDING:
    case RURIRER_RAIDSTATUS_SCRUBBING:
    case RURIRER_RAIDSTATUS_MIGRATING:
    case RURIRER_RAIDSTATUS_SYNCHRONIZING:
        shown = elided.toHtmlEscaped();
        break;
    case RURIRER_RAIDSTATUS_REBUILDING:
        // Only a rebuild is underlined, and not while isRebuildOffline() holds. That check reads
        // m_info, which already contains the new record.
        shown = RuriRerUtils::getInstance()->isRebuildOffline(m_info)
            ? elided.toHtmlEscaped()
            : QStringLiteral("<u>%1</u>").arg(elided.toHtmlEscaped());
        break;
    default:
        break;
    }
    label->setText(shown);
    label->SetText(progress);
    label->setToolTip(progress.toHtmlEscaped());
    // The pointer leads to the page's own record, which the next update overwrites; a listener
    // that needs the values later has to copy them.
    emit raidChanged(&m_info);
}

void RaidConfigPage::updateLanguage()
{
    m_table->setHorizontalHeaderLabels({ QObject::tr("Name"), QObject::tr("Configuration"),
                                         QObject::tr("Used/Total Capacity"), QObject::tr("Format"),
                                         QObject::tr("Status"), QString() });
    m_table->setFont(pageFont(14));
    m_table->horizontalHeader()->setFont(pageFont(14));
    m_titleLabel->setFont(pageFont(17));
    // Mode 1 names the groups, any other value the individual disks, the same choice as in
    // slotDeviceChanged.
    m_titleLabel->setText(m_headerMode == 1 ? QObject::tr("RAID Groups:") : QObject::tr("Individual Disks:"));
    m_createButton->setFont(pageFont(17));
    m_createButton->setText(QObject::tr("RAID Group"));
    m_scrubbingButton->setFont(pageFont(17));
    m_scrubbingButton->setText(QObject::tr("RAID Scrubbing"));
    // Translated headers differ in length, and the font may have changed too, so the columns are
    // fitted last.
    m_fitter->fit();
}

void RaidConfigPage::slotRefreshGUIData()
{
    // Clears the API's pending change mark, and only once the API is initialised or the host knows
    // a device. Until then the mark stays set for a later call; the table itself is not touched
    // here.
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->isRaidConfigure())
        return;
    MainWindowPageServices *host = MainWindowPageServices::instance();
    if (g_ZELKRaidAPI->getInitState() || (host && host->deviceCount() > 0))
        g_ZELKRaidAPI->setRaidConfigureChange(false);
}

void RaidConfigPage::removeAllRaid()
{
    // The maps hold plain pointers to widgets in the rows. Left filled, they would let
    // slotUpdateRaidProgress write to a label that was deleted with its row.
    m_statusLabels.clear();
    m_actions.clear();
    // The menus are children of their row's action button and go with it.
    m_menus.clear();
    while (m_table->rowCount() > 0)
        m_table->removeRow(0);
    m_table->clearContents();
}

void RaidConfigPage::mouseButtonPress()
{
    // Until mouseButtonRelease, the configuration column takes up whatever width the other columns
    // gain or lose.
    m_table->horizontalHeader()->setSectionResizeMode(RaidColumn::Configuration, QHeaderView::Stretch);
}

void RaidConfigPage::mouseButtonRelease()
{
    // Must come before the fit: a section in Stretch mode ignores widths set by code.
    m_table->horizontalHeader()->setSectionResizeMode(RaidColumn::Configuration, QHeaderView::Interactive);
    m_fitter->fit();
}

void RaidConfigPage::slotSectionClicked(int)
{
    // The clicked section is not needed: slotDeviceChanged reads column and order from the
    // header's sort indicator.
    slotDeviceChanged(m_info);
}

void RaidConfigPage::slotDeviceUpdate(int deviceIndex)
{
    // Only empties the table and places the layout, at the top for a valid index and centred for a
    // negative one. The rows come with slotDeviceChanged.
    removeAllRaid();
    m_pageLayout->setAlignment(deviceIndex >= 0 ? Qt::AlignTop : Qt::AlignVCenter);
}

void RaidConfigPage::slotDeviceChanged(CONTROLLER_INFO &info)
{
    // Told first, before the early return below, so a creation in progress hears of each record,
    // even when the page itself ends up empty.
    if (m_creation)
        m_creation->enclosureChanged(info);
    m_countLabel->setFont(pageFont(17));
    m_countLabel->setText(QStringLiteral("0"));
    // The record may be our own snapshot (a header click); copy it before the rows go.
    const _CONTROLLER_INFO record = info;
    removeAllRaid();
    // Without an initialised API the page stays empty with a count of 0, and the old enclosure's
    // record is wiped so that nothing goes on using it.
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState()) {
        std::memset(&m_info, 0, sizeof m_info);
        return;
    }
    m_scrubbingButton->hide();
    m_info = record;
    // Has to precede the builder, which makes the rows from m_info as this call leaves it.
    g_ZELKRaidAPI->markStatesUnread(m_info);
    RaidRowBuilder builder(m_info);
    RaidPageModel model = builder.build();
    m_createButton->setVisible(model.showCreateButton);
    m_modeLabel->setVisible(model.showModeWidgets);
    m_modeInfoButton->setVisible(model.showModeWidgets);
    m_separator->setVisible(model.showModeWidgets);
    if (model.showModeWidgets)
        m_modeLabel->setText(model.hardwareMode ? QObject::tr("Hardware Control")
                                                : QObject::tr("Software Control"));
    m_modeLabel->setFont(pageFont(17));
    m_headerMode = model.headerMode;

    QHeaderView *columns = m_table->horizontalHeader();
    // Sorted in the model before any table row exists, so cells are created in their final order
    // and no widget has to move. The indicator's section is RaidColumn::Count until a header is
    // clicked, which stands for index order.
    RaidRowBuilder::sortRows(model.rows, columns->sortIndicatorSection(), columns->sortIndicatorOrder(),
                             m_sortColumn, m_sortOrder);
    const QString id = deviceId();
    for (const StorageRow &row : qAsConst(model.rows)) {
        const int tableRow = m_table->rowCount();
        m_table->insertRow(tableRow);
        m_table->setRowHeight(tableRow, RaidRowBuilder::rowHeight(row));
        for (int column = 0; column < row.size(); ++column) {
            const StorageInfo &cell = row.at(column);
            // The format cell has its own builder; the others go through addStorageItem, which
            // gets the cell's type along with its content.
            if (column == RaidColumn::Format)
                buildFormatCell(tableRow, cell);
            else
                addStorageItem(cell.type, tableRow, column, cell.text, id, cell.serial, cell.extra,
                               cell.index, cell.color, cell.icon);
        }
    }

    m_titleLabel->setText(m_headerMode == 1 ? QObject::tr("RAID Groups:") : QObject::tr("Individual Disks:"));
    if (m_table->rowCount() == 0) {
        m_pageLayout->setAlignment(Qt::AlignVCenter);
        // Set after the title was chosen, so the title still follows the model's mode, while the
        // count keeps the 0 set at the start.
        m_headerMode = 2;
    } else {
        m_pageLayout->setAlignment(Qt::AlignTop);
        m_countLabel->setFont(pageFont(17));
        // The count is of what the title names: the groups, or the individual disks when there is none.
        const int groups
            = int(std::count_if(model.rows.cbegin(), model.rows.cend(), [](const StorageRow &row) {
                  // value(0) yields a default cell for a row without cells, where at(0) would be
                  // out of range. Two group rows and three others count as 2 in mode 1; in another
                  // mode three rows count as 3.
                  return row.value(0).type == STORAGE_TYPE_RAID;
              }));
        m_countLabel->setText(QString::number(m_headerMode == 1 ? groups : m_table->rowCount()));
    }
    if (model.showScrubbingButton && RaidMaintenanceDialogs::instance())
        m_scrubbingButton->show();
    // Comes after all cells exist, since the columns are fitted to their texts.
    m_fitter->fit();
    m_pageLayout->update();
    emit raidChanged(&m_info);
}
