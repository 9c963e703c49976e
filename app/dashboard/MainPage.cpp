/*
 * Builds and drives the dashboard: a left column with the enclosure selector, picture, serial
 * number and overview blocks, and a right column with tabs above a stack of sub pages. A refresh
 * goes through deviceUpdate(key), which copies the controller records into m_table, makes a
 * DeviceItem for each record with a product id and stores its address in the selector. The
 * selector's change then runs slotDeviceChanged, which fills the left column, emits deviceChange
 * to the sub pages and picks the page to show. A DeviceItem refers to its record by table index,
 * so the items and the table have to be replaced together. m_tableMutex guards the table against
 * the poller's thread, which copies it in updateCtrDiskFormatType.
 */
#include "MainPage.h"

#include "BuzzerSetting.h"
#include "CZELKRaidAPI.h"
#include "CreateRAIDPage.h"
#include "DarkTheme.h"
#include "DashboardRecord.h"
#include "DeviceNaming.h"
#include "DialogPresenter.h"
#include "DiskInfoPage.h"
#include "EnclosurePicture.h"
#include "EnclosureSelector.h"
#include "FWInfoPage.h"
#include "InitInfoPage.h"
#include "LocateNAS.h"
#include "Logger.h"
#include "MainPageHost.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "OverviewLinkActions.h"
#include "PlainText.h"
#include "PushButton.h"
#include "RaidConfigPage.h"
#include "RaidRecoveryDialog.h"
#include "RaidStatusLook.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "SpareSettingPage.h"
#include "TextLabel.h"
#include "WordWrapItemDelegate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>

#include <cstring>
#include <memory>

namespace {

// Upper bound for device counts, whatever the services or the facade report. deviceUpdate clears
// the table up to this bound and the progress slots check their index against it, so m_table has
// to hold at least this many records.
constexpr int kMaxDevices = 12;
// Less the right margin this leaves 205 - 15 = 190 px, the width showSerial wraps at and the
// selector's minimum.
constexpr int kLeftColumnWidth = 205;
constexpr int kLeftColumnMargin = 15; // at the right, so the selector's list stays inside
// The marker takes the pixel size: kWhiteText.arg(15) gives "font-size: 15px;color:white".
const QString kWhiteText = QStringLiteral("font-size: %1px;color:white");

// Looked up at each call and not cached; the result can be null, so callers test it before use.
MainWindowPageServices *pageServices()
{
    return MainWindowPageServices::instance();
}

// The states whose overview block carries a progress text. fillOverview uses it when building a
// block and raidProgressChanged when updating the tool tip, so both agree on which groups have
// one.
bool isInProgressStatus(int status)
{
    return status == 2 || status == 4 || status == 7 || status == 9 || status == 10;
}

/**
 * The left column: fixed in width, so its wrapping labels need no height-for-width from the
 * page. Passing theirs up would give the whole page one, which Qt takes from the preferred
 * (not the minimum) heights of the other column: the tallest sub page's, even a hidden one,
 * and the window's scroll area would then show a bar with nothing to scroll.
 */
class FixedWidthColumn : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    // QWidget's own version asks the layout, which answers true as soon as it holds one
    // word-wrapping label.
    bool hasHeightForWidth() const override { return false; }
};

/**
 * The overview list: shows whole blocks only, the room under the last whole one left empty,
 * and scrolls a block at a time, so no block is shown cut while the list scrolls.
 */
class OverviewList : public QScrollArea
{
public:
    // pitch is the block height plus the gap below it, so it already contains spacing; spacing is
    // passed as well because no gap follows the last block. pitch must not be 0, as resizeEvent
    // divides by it.
    OverviewList(int pitch, int spacing, QWidget *parent)
        : QScrollArea(parent)
        , m_pitch(pitch)
        , m_spacing(spacing)
    {
        // Steps of one pitch move the content from one block's top edge to the next one's.
        verticalScrollBar()->setSingleStep(pitch);
    }

protected:
    // Also called for the viewport's resizing: the room is the area's own height.
    void resizeEvent(QResizeEvent *event) override
    {
        // Adding one spacing makes up for the gap the last block lacks. With pitch 55 and spacing
        // 5, a height of 215 gives 220 / 55 = 4 rows, while 214 gives 3.
        const int rows = (height() + m_spacing) / m_pitch;
        // A height of 200 holds 3 rows of 3 * 55 - 5 = 160 px and leaves 40 spare. Where not even
        // one block fits, the margin is 0, so a cut block is shown instead of an empty area.
        const int spare = rows > 0 ? height() - (rows * m_pitch - m_spacing) : 0;
        // New margins resize the viewport, which leads back into this handler; setting them on a
        // change alone ends that loop.
        if (viewportMargins().bottom() != spare)
            setViewportMargins(0, 0, 0, spare);
        // The base class fits the content and the bar's range to the viewport, so it runs once the
        // margin is settled.
        QScrollArea::resizeEvent(event);
    }

private:
    int m_pitch;
    int m_spacing;
};

} // namespace

// Order matters here: the key is read first because fillOverview takes the RAID slot from it,
// updateLayout makes the selector and the stack, and the sub pages are created and connected
// before deviceUpdate announces the first enclosure, so they receive it.
MainPage::MainPage(QWidget *parent)
    : QWidget(parent)
{
    // Records are handled as plain memory throughout; a productId of 0 marks an entry that
    // deviceUpdate skips.
    std::memset(m_table, 0, sizeof m_table);
    // The dialogs sit behind replaceable callables. An empty one greys out its entry in
    // updateActionMenu, and the slots test it again before the call.
    actionDialogs.locate = [](const QString &deviceId, const QString &name, quint16 productId) {
        LocateNAS dialog(deviceId, name, productId, nullptr);
        Qcommon::DialogPresenter::exec(&dialog);
    };
    // True only if the dialog was accepted; slotDeviceNaming then passes the name on and
    // refreshes.
    actionDialogs.rename = [](const QString &deviceId) {
        DeviceNaming dialog(deviceId, nullptr);
        return Qcommon::DialogPresenter::exec(&dialog) == QDialog::Accepted;
    };
    actionDialogs.buzzer = [](const QString &deviceId) {
        BuzzerSetting dialog(deviceId, nullptr);
        Qcommon::DialogPresenter::exec(&dialog);
    };
    m_key = keyFromRememberedSelection();
    updateLayout();
    // Connected after the layout exists and before the list is filled, so the first selection made
    // by deviceUpdate already reaches slotDeviceChanged.
    connect(m_selector, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainPage::slotDeviceChanged);
    // With false the six calls create and connect their pages without showing them. A
    // QStackedWidget makes the first widget it gets the current one, so the RAID page is in front
    // at this point.
    setRaidConfigPage(false);
    setCreateRAIDPage(false);
    setDiskInfoPage(false);
    setFWInfoPage(false);
    setSpareInfoPage(false);
    setInitDevicePage(false);
    // The selector is still empty, so there is no item to ask for the create form and the RAID
    // page is taken; deviceUpdate corrects the choice once an enclosure is selected.
    switchPageSlot(PageRaid);
    deviceUpdate(m_key);
    nameControls();
}

// Gives the picture-only controls a name for accessibility tools. The texts are translated at the
// time of the call, so updateLanguage calls it again, after it has renewed the tab labels that the
// tab names are taken from.
void MainPage::nameControls()
{
    m_logButton->setAccessibleName(tr("Event Log"));
    m_moreButton->setAccessibleName(tr("More"));
    m_reloadButton->setAccessibleName(tr("Reload"));
    m_connectionIcon->setAccessibleName(tr("Connection"));
    m_hintIcon->setAccessibleName(tr("Note"));
    m_selector->setAccessibleName(tr("Enclosure"));
    for (Tab &tab : m_tabs) {
        // simplified() turns the line break into a space: "RAID\nConfiguration" becomes "RAID
        // Configuration".
        if (tab.button && tab.label)
            tab.button->setAccessibleName(tab.label->text().simplified());
    }
    for (Qcommon::PushButton *separator : m_separators) {
        if (separator)
            separator->setAccessibleName(tr("Separator"));
    }
}

MainPage::~MainPage()
{
    // The selector's entries point at the records; empty it before they go.
    const QVector<DeviceItem *> items = m_items;
    m_items.clear();
    // Clearing the selector would otherwise signal index -1 and run slotDeviceChanged on a page
    // that is being destroyed.
    m_selector->blockSignals(true);
    m_selector->clear();
    releaseItems(items);
}

// The page owns the items while the selector holds just their addresses as numbers, so the
// selector has to be emptied before this is called.
void MainPage::releaseItems(const QVector<DeviceItem *> &items)
{
    qDeleteAll(items);
}

// Takes the window's font when the widget services exist; otherwise the page's own font, set to
// the same pixel size.
QFont MainPage::windowFont(int px) const
{
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        return services->getFont(px);
    QFont f = font();
    f.setPixelSize(px);
    return f;
}

// Asks the page services, then the widget services; with neither present the device id serves as
// the name.
QString MainPage::deviceName(const QString &deviceId) const
{
    if (MainWindowPageServices *services = pageServices())
        return services->getDeviceName(deviceId);
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        return services->getDeviceName(deviceId);
    return deviceId;
}

// Device 0 and RAID slot 127 stand when there is no host. In the key, deviceUpdate reads the
// device index from byte 1 and fillOverview the RAID slot from byte 2.
QByteArray MainPage::keyFromRememberedSelection() const
{
    int deviceIndex = 0;
    int raidSlot = 127;
    if (MainPageHost *host = MainPageHost::instance())
        host->rememberedSelection(deviceIndex, raidSlot);
    return DeviceItem::selectionKey(deviceIndex, raidSlot);
}

// ---------------------------------------------------------------- layout

void MainPage::updateLayout()
{
    // The minimum height follows the window around the parent: a window of 760 px gives 707.
    // Without a parent it is 0, and qMax keeps a window below 53 px from producing a negative
    // value.
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    setMinimumSize(1013, window ? qMax(0, window->height() - 53) : 0);

    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setAlignment(Qt::AlignLeft);
    pageLayout->setSpacing(0);
    // paintEvent depends on these figures: 20 px margin, the 205 px column and 10 px spacing put
    // the right column at x = 235, and the painted panel ends where the right and bottom margins
    // begin.
    pageLayout->setContentsMargins(20, 0, 5, 25);
    auto *leftBox = new QVBoxLayout;
    leftBox->setAlignment(Qt::AlignTop);
    leftBox->addWidget(createLeftBlock());
    pageLayout->addLayout(leftBox);
    pageLayout->addSpacing(10);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(createHeader());
    // addPage puts the sub pages in here, so updateLayout has to run before the set...Page
    // methods.
    m_stack = new QStackedWidget;
    right->addWidget(m_stack);
    // With stretch 1 the right column takes the extra width; the left one is fixed anyway.
    pageLayout->addLayout(right, 1);
}

void MainPage::showSerial(const QString &serial)
{
    m_serialLabel->setFont(windowFont(13));
    // The font of the style sheet takes effect when the label is polished. Measuring before that
    // would use other metrics than the ones the text is drawn with.
    m_serialLabel->ensurePolished();
    // The caption is translated at each call, so a refresh after a language change is enough to
    // renew it.
    QString text = tr("Serial No.: %1").arg(serial);
    // Where the caption leaves too little room, the number takes a line of its own, whole.
    const QFontMetrics metrics = m_serialLabel->fontMetrics();
    // Lays the text out in the 190 px the column leaves. The height of 1000 is just ample room, so
    // the result shows how tall the wrapped text gets.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, kLeftColumnWidth - kLeftColumnMargin, 1000),
                                               Qt::TextWordWrap, text);
    // In "Serial No.: A1" the number starts at 12; the caption is cut there, trimmed to "Serial
    // No.:" and followed by a line break. An empty serial is found at 0, as is one that a
    // translation puts first, and neither is split.
    const int at = text.indexOf(serial);
    if (at > 0 && wrapped.height() > metrics.height())
        text = text.left(at).trimmed() + QLatin1Char('\n') + text.mid(at);
    m_serialLabel->setText(text);
}

// Creates the widgets first and adds them to the column's layout in one run at the end, which is
// the place to change their order from top to bottom.
QWidget *MainPage::createLeftBlock()
{
    auto *column = new FixedWidthColumn(this);
    column->setStyleSheet(QStringLiteral("background-color: transparent;border: 0px;"));
    column->setFixedWidth(kLeftColumnWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 15, kLeftColumnMargin, 0);
    layout->setAlignment(Qt::AlignTop);

    m_selectorTitle = new QLabel(tr("Select device:"), column);
    m_selectorTitle->setWordWrap(true);
    m_selectorTitle->setStyleSheet(kWhiteText.arg(15));

    m_selector = new EnclosureSelector(column);
    // As wide as the column leaves: wider would cut the list off at the edge.
    m_selector->setMinimumWidth(kLeftColumnWidth - kLeftColumnMargin);
    m_selector->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_selector->setFixedHeight(32);
    m_selector->setItemDelegate(new WordWrapItemDelegate(m_selector));
    // eventFilter compares against this very view; a selector given another view would need the
    // filter installed again.
    m_selector->view()->installEventFilter(this);
    m_selector->setStyleSheet(
        QStringLiteral(
            "QComboBox {border: 1px solid #848484;color: white;background: #313131;border-radius: "
            "4px;font-size: 15px;}"
            "QComboBox::drop-down {border: 0px}"
            "QComboBox::down-arrow {image: url(:/images/ic_downlist_down.png);right: 3px;}"
            "QComboBox QAbstractItemView {color: white;border: 1px solid white;border-radius: "
            "4px;background-color: #313131;}"
            "QListView {selection-background-color: #525252}"
            "QListView::item {color: white;border-width: 1px;border-color: white;background-color: "
            "#313131;}")
        + Dashboard::toolTipRule());

    m_picture = new EnclosurePicture(column);
    // The signal carries two numbers separated by a comma, which diskClicked takes apart.
    connect(m_picture, &EnclosurePicture::slotClicked, this, &MainPage::diskClicked);
    connect(m_picture, &EnclosurePicture::infoClicked, this, &MainPage::showDevicenfo);

    auto *serialRow = new QHBoxLayout;
    serialRow->setContentsMargins(0, 0, 0, 0);
    serialRow->setSpacing(0);
    m_serialLabel = new QLabel(column);
    // QLabel would otherwise guess the format from the content and could read characters of a
    // serial number as markup.
    m_serialLabel->setTextFormat(Qt::PlainText);
    // A long caption puts the serial number on a line of its own rather than cutting it.
    m_serialLabel->setWordWrap(true);
    m_serialLabel->setAlignment(Qt::AlignHCenter);
    m_serialLabel->setStyleSheet(QStringLiteral("font-size: %1px;color:#D3D3D3").arg(12));
    serialRow->addWidget(m_serialLabel);

    auto *connectionRow = new QHBoxLayout;
    connectionRow->setContentsMargins(0, 0, 0, 0);
    connectionRow->setSpacing(0);
    connectionRow->addStretch();
    m_connectionLabel = new QLabel(tr("%1 Connection"), column);
    m_connectionLabel->setStyleSheet(QStringLiteral("font-size: 12px;color:white"));
    connectionRow->addWidget(m_connectionLabel);
    connectionRow->addSpacing(6);
    m_connectionIcon = new Qcommon::PushButton(QString(), column);
    m_connectionIcon->setImage(QStringLiteral(":/images/ic_usb.png"));
    m_connectionIcon->setFixedSize(12, 12);
    // The icon only shows the kind of link. No click is connected to it, so it gets no hand
    // cursor.
    m_connectionIcon->handCursorOnHover = false;
    connectionRow->addWidget(m_connectionIcon);
    connectionRow->addStretch();

    auto *actionRow = new QHBoxLayout;
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->addStretch();
    m_actionButton = new Qcommon::PushButton(tr("Action"), column);
    m_actionButton->handCursorOnHover = true;
    m_actionButton->setStyleSheet(QStringLiteral(
        "QPushButton{border: 1 solid #848484;font-size: 17px;border-radius:8px;text-align:center;"
        "padding-left: 20px;padding-right: 20px;padding-top: 5px;padding-bottom: "
        "5px;background-color: #1A1A1A;color: white}"
        "QPushButton::menu-indicator {image: url(:/images/ic_downlist_down.png);"
        "subcontrol-position: right center; right: 5px;}"));
    m_actionButton->adjustSize();
    // Stays empty until updateActionMenu fills it with what the selected enclosure supports.
    m_actionMenu = new QMenu(m_actionButton);
    m_actionMenu->setStyleSheet(
        QStringLiteral("QMenu {border: 1 solid #979797;background-color: #1A1A1A;font-size: "
                       "14px;color:#FFFFFF;padding-top: 8px;padding-bottom: 8px;}"
                       "QMenu::item:selected { background-color: #1E7CEB; color: white}"));
    m_actionButton->setMenu(m_actionMenu);
    actionRow->addWidget(m_actionButton);
    actionRow->addStretch();

    m_overviewTitle = new QLabel(tr("RAID Overview"), column);
    m_overviewTitle->setWordWrap(true);
    m_overviewTitle->setStyleSheet(kWhiteText.arg(14));

    m_hintRow = new QWidget(column);
    auto *hintGrid = new QGridLayout(m_hintRow);
    hintGrid->setContentsMargins(0, 0, 0, 0);
    hintGrid->setSpacing(0);
    hintGrid->setHorizontalSpacing(10);
    m_hintIcon = new Qcommon::PushButton(QString(), m_hintRow);
    m_hintIcon->setImage(QStringLiteral(":/images/ic_remind_20.png"));
    hintGrid->addWidget(m_hintIcon, 0, 0, Qt::AlignTop);
    m_hintLabel
        = new QLabel(tr("You can click \" + Storage\" to create a RAID group or format the individual disk "
                        "to use as a storage space."),
                     m_hintRow);
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setStyleSheet(kWhiteText.arg(14));
    hintGrid->addWidget(m_hintLabel, 0, 1, Qt::AlignTop);
    m_hintRow->hide();

    // Height and gap are used three times: for the list's pitch of 50 + 5 = 55, for the fixed size
    // of the boxes and for the grid's spacing. If they drift apart, OverviewList miscounts its
    // rows and shows cut blocks.
    constexpr int kBlockHeight = 50;
    constexpr int kBlockSpacing = 5;
    m_overviewArea = new OverviewList(kBlockHeight + kBlockSpacing, kBlockSpacing, this);
    m_overviewArea->setMinimumWidth(201);
    // The bar without arrows or light parts: Qt draws its default ones where no rule says otherwise.
    m_overviewArea->setStyleSheet(QStringLiteral(
        "QScrollArea {background-color:transparent;border-top: 0px; border-bottom: 0px;border-right: "
        "0px;border-left: 0px;}"
        "QScrollArea > QWidget > QWidget { background: transparent; border: 0px; margin: 0px 0px 0px "
        "0px;}"
        "QScrollBar::handle:vertical {background-color: #777777;border-radius:4px;width:8px;}"
        "QScrollBar:vertical {border: none;background-color: transparent;width:8px;}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {height: 0px; border: none;"
        " background: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}"));
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    auto *content = new QWidget;
    auto *boxes = new QGridLayout(content);
    boxes->setSpacing(0);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setVerticalSpacing(kBlockSpacing);
    // The eight boxes are made once and reused: hideOverview empties and hides them, fillOverview
    // fills them from the top. Entries beyond the eighth have no box and are merely counted.
    for (int i = 0; i < 8; ++i) {
        m_boxes[i] = new QGroupBox(content);
        m_boxes[i]->setStyleSheet(QStringLiteral("background-color: #262626;border: 0px;"));
        m_boxes[i]->setFixedSize(201, kBlockHeight);
        m_boxes[i]->hide();
        boxes->addWidget(m_boxes[i], i, 0);
    }
    // The empty row below the boxes absorbs leftover height, so a few blocks stay packed at the
    // top and are not spread over the area.
    boxes->setRowStretch(8, 1);
    m_overviewArea->setWidget(content);
    m_overviewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_overviewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the content follow the viewport's size and its own boxes as they come and go; without
    // it the stretch row would have no room to take.
    m_overviewArea->setWidgetResizable(true);

    layout->addWidget(m_selectorTitle);
    layout->addSpacing(8);
    layout->addWidget(m_selector);
    layout->addSpacing(18);
    layout->addWidget(m_picture);
    layout->addSpacing(15);
    layout->addLayout(serialRow);
    layout->addSpacing(5);
    layout->addLayout(connectionRow);
    layout->addSpacing(8);
    layout->addLayout(actionRow);
    layout->addSpacing(18);
    layout->addWidget(m_hintRow);
    layout->addWidget(m_overviewTitle);
    layout->addSpacing(8);
    layout->addWidget(m_overviewArea);
    return column;
}

// text is a literal marked with QT_TR_NOOP and translated here at run time; updateLanguage looks
// up the same literals again. The label is made and measured before the button because sizeTab
// derives the picture's width from it.
void MainPage::buildTab(Tab &tab, const char *text, const char *normal, const char *hover,
                        const char *disabled)
{
    tab.normal = normal;
    tab.hover = hover;
    tab.disabled = disabled;
    tab.label = new HoverLabel(tr(text), m_header);
    tab.label->setWordWrap(false);
    tab.label->setAlignment(Qt::AlignCenter);
    tab.label->setMouseTracking(true);
    tab.label->setMinimumWidth(150);
    tab.label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    tab.label->setStyleSheet(kWhiteText.arg(15));
    // Gives the label its real width now, before any layout has run, since sizeTab reads it just
    // below.
    tab.label->adjustSize();
    tab.button = new Qcommon::PushButton(QString(), m_header);
    tab.button->handCursorOnHover = true;
    sizeTab(tab, true);
}

// Sets the tab's picture for its state. A disabled tab gets the same picture for normal and hover,
// so it does not react to the mouse. The width follows the label but is at least 85 px, so it has
// to be called again when a label's width changes.
void MainPage::sizeTab(Tab &tab, bool enabled)
{
    const QString normal = QLatin1String(enabled ? tab.normal : tab.disabled);
    const QString hover = QLatin1String(enabled ? tab.hover : tab.disabled);
    // The function is given just a Tab, so the spare tab is recognised by its picture. Its picture
    // is 44 px high like the disabled ones, the other enabled ones are 45.
    const bool spare = tab.normal == m_tabs[2].normal;
    const int height = !enabled ? 44 : spare ? 44 : 45;
    tab.button->setImage(normal, QSize(qMax(85, tab.label->width()), height), hover);
}

// m_header is made first because buildTab uses it as the parent, and the tabs come before the
// click table because connect needs their buttons and labels.
QWidget *MainPage::createHeader()
{
    m_header = new QWidget(this);
    m_headerGrid = new QGridLayout(m_header);
    m_headerGrid->setContentsMargins(0, 0, 0, 0);
    m_headerGrid->setSpacing(0);
    m_headerGrid->setAlignment(Qt::AlignVCenter);
    // The positions are fixed: 0 RAID, 1 disks, 2 spare disks, 3 firmware. tabOf,
    // updateActionStyle, updateLanguage and paintEvent all index by them.
    buildTab(m_tabs[0], QT_TR_NOOP("RAID\nConfiguration"), ":/images/ic_tab_raid.png",
             ":/images/ic_tab_raid_h.png", ":/images/ic_tab_raid_disabled.png");
    buildTab(m_tabs[1], QT_TR_NOOP("Disk\nInformation"), ":/images/ic_tab_disk.png",
             ":/images/ic_tab_disk_h.png", ":/images/ic_tab_disk_disabled.png");
    buildTab(m_tabs[2], QT_TR_NOOP("Spare Disk\nSettings"), ":/images/ic_tab_sparedisk.png",
             ":/images/ic_tab_sparedisk_h.png", ":/images/ic_tab_sparedisk_disabled.png");
    buildTab(m_tabs[3], QT_TR_NOOP("Firmware\nInformation"), ":/images/ic_tab_firm.png",
             ":/images/ic_tab_firm_h.png", ":/images/ic_tab_firm_disabled.png");
    // Button and label of a tab lead to the same slot, so a click on the text works like one on
    // the picture.
    const std::pair<Tab *, void (MainPage::*)()> clicks[] = { { &m_tabs[0], &MainPage::raidConfigClick },
                                                              { &m_tabs[1], &MainPage::diskInfoClick },
                                                              { &m_tabs[2], &MainPage::spareInfoClick },
                                                              { &m_tabs[3], &MainPage::fwInfoClick } };
    for (const auto &click : clicks) {
        connect(click.first->button, &QPushButton::clicked, this, click.second);
        connect(click.first->label, &HoverLabel::labelClick, this, click.second);
    }
    // Tab i goes to grid column 2 * i and the separator at its right to 2 * i + 1: tabs in 0, 2, 4
    // and 6, separators in 1, 3 and 5. That leaves column 7 for the spacer and 8 for the buttons.
    for (int i = 0; i < 4; ++i) {
        auto *box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->setAlignment(i == 3 ? Qt::AlignVCenter : Qt::AlignCenter);
        box->addWidget(m_tabs[i].button, 0, Qt::AlignCenter);
        box->addWidget(m_tabs[i].label, 0, Qt::AlignCenter);
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(0, 0, 0, 0);
        wrap->addLayout(box);
        m_headerGrid->addLayout(wrap, 0, i * 2);
        if (i < 3) {
            m_separators[i] = new Qcommon::PushButton(QString(), m_header);
            m_separators[i]->setImage(QStringLiteral(":/images/ic_tab_line.png"));
            m_headerGrid->addWidget(m_separators[i], 0, i * 2 + 1);
        }
    }
    // The expanding item takes the free width and pushes the log, menu and reload buttons to the
    // right edge.
    m_headerGrid->addItem(new QSpacerItem(10, 30, QSizePolicy::Expanding, QSizePolicy::Preferred), 0, 7);

    m_logButton = new Qcommon::PushButton(QString(), m_header);
    m_logButton->setImage(QStringLiteral(":/images/ic_header_log.png"),
                          QStringLiteral(":/images/ic_header_log_h.png"),
                          QStringLiteral(":/images/ic_header_log_d.png"));
    m_logButton->handCursorOnHover = true;
    connect(m_logButton, &QPushButton::clicked, this, &MainPage::showLog);
    m_moreButton = new Qcommon::PushButton(QString(), m_header);
    m_moreButton->setImage(QStringLiteral(":/images/ic_header_more.png"),
                           QStringLiteral(":/images/ic_header_more_h.png"));
    m_moreButton->handCursorOnHover = true;
    connect(m_moreButton, &QPushButton::clicked, this, &MainPage::showMore);
    createMoreMenu(m_moreButton);
    m_reloadButton = new Qcommon::PushButton(QString(), m_header);
    m_reloadButton->setImage(QStringLiteral(":/images/btn_reload.png"),
                             QStringLiteral(":/images/btn_reload_h.png"));
    m_reloadButton->handCursorOnHover = true;
    connect(m_reloadButton, &QPushButton::clicked, this, &MainPage::slotRefreshDevice);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_logButton);
    row->addSpacing(4);
    row->addWidget(m_moreButton);
    row->addSpacing(2);
    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->setAlignment(Qt::AlignLeft);
    buttons->addLayout(row);
    buttons->addSpacing(15);
    buttons->addWidget(m_reloadButton);
    buttons->addSpacing(15);
    m_headerGrid->addLayout(buttons, 0, 8);
    return m_header;
}

// The menus and actions are kept in members because updateLanguage changes their texts in place
// and does not rebuild the menu.
void MainPage::createMoreMenu(Qcommon::PushButton *moreButton)
{
    m_moreMenu = new QMenu(this);
    m_moreMenu->setStyleSheet(DarkTheme::menuStyle(13));
    m_aboutMenu = m_moreMenu->addMenu(QIcon(QStringLiteral(":/images/ic_menu_about.png")), tr("About"));
    m_helpMenu = m_moreMenu->addMenu(QIcon(QStringLiteral(":/images/ic_menu_help.png")), tr("Help"));
    m_languageMenu = m_moreMenu->addMenu(QIcon(QStringLiteral(":/images/ic_menu_earth.png")), tr("Language"));
    m_settingsAction
        = m_moreMenu->addAction(QIcon(QStringLiteral(":/images/ic_menu_setting.png")), tr("Settings"));
    connect(m_settingsAction, &QAction::triggered, this, &MainPage::settings);

    m_checkUpdateAction = m_aboutMenu->addAction(tr("Check for Updates"));
    connect(m_checkUpdateAction, &QAction::triggered, this, &MainPage::checkForUpdate);
    m_aboutAction = m_aboutMenu->addAction(tr("About %1").arg(QStringLiteral("Zelk Halvenor")));
    connect(m_aboutAction, &QAction::triggered, this, &MainPage::about);
    // A doubled ampersand is shown as one; a single one would mark the next character as the
    // shortcut key.
    m_licenseAction = m_aboutMenu->addAction(tr("Open Source && Third Party Software"));
    connect(m_licenseAction, &QAction::triggered, this, &MainPage::licenseInfo);
    m_quickStartAction = m_helpMenu->addAction(tr("Quick Start"));
    connect(m_quickStartAction, &QAction::triggered, this, &MainPage::quickStart);
    m_userGuideAction = m_helpMenu->addAction(tr("User Guide"));
    connect(m_userGuideAction, &QAction::triggered, this, &MainPage::userManual);
    m_modeSwitchAction = m_helpMenu->addAction(tr("Mode Switch Positions"));
    connect(m_modeSwitchAction, &QAction::triggered, this, &MainPage::fwSwitchSetting);
    createLanguageMenu();
    moreButton->setMenu(m_moreMenu);
}

// Lists the languages the services name and checks the current one. Without services, or with an
// empty list, a single checked "English" entry is shown.
void MainPage::createLanguageMenu()
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(14);
    m_languageMenu->setFont(arial);
    // Its own rules: those of the menu above would size the entries at 13 px, the font's size aside.
    m_languageMenu->setStyleSheet(DarkTheme::menuStyle(14));
    // The exclusive group keeps one entry checked at a time, and its single signal serves all the
    // entries.
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainPage::languageChanged);
    MainWindowWidgetServices *services = MainWindowWidgetServices::instance();
    const QStringList names = services ? services->languageMenuNames() : QStringList();
    const QString current = services ? services->currentLanguageName() : QString();
    const QStringList shown = names.isEmpty() ? QStringList { QStringLiteral("English") } : names;
    for (const QString &name : shown) {
        QAction *action = m_languageMenu->addAction(name);
        // The name is stored as data as well, and updateLanguage compares that with the current
        // language when it sets the check marks.
        action->setData(name);
        action->setCheckable(true);
        // The fallback entry is checked outright, as there is no current language name to match it
        // against.
        action->setChecked(names.isEmpty() || name == current);
        m_languageGroup->addAction(action);
    }
}

// ---------------------------------------------------------------- sub pages

bool MainPage::addPage(QWidget *page)
{
    // The stack takes ownership of the page. When adding fails, the set...Page methods return
    // before setting their member, so the next call tries to create the page again.
    return m_stack->addWidget(page) != -1;
}

void MainPage::setRaidConfigPage(bool show)
{
    if (!m_raidPage) {
        auto *page = new RaidConfigPage(this);
        if (!addPage(page))
            return;
        connect(this, &MainPage::windowLanguageChanged, page, &RaidConfigPage::updateLanguage);
        connect(this, &MainPage::windowInfoChanged, page, &RaidConfigPage::slotRefreshGUIData);
        // deviceUpdate(int) is the signal, while deviceUpdate(const QByteArray &) is the method
        // that rebuilds the list; qOverload picks the signal.
        connect(this, qOverload<int>(&MainPage::deviceUpdate), page, &RaidConfigPage::slotDeviceUpdate);
        connect(this, &MainPage::deviceChange, page, &RaidConfigPage::slotDeviceChanged);
        connect(this, &MainPage::updateRaidProgress, page, &RaidConfigPage::slotUpdateRaidProgress);
        // The services are looked up when the signal arrives, not when it is connected; a message
        // that comes while there are none is dropped.
        connect(page, &RaidConfigPage::showProgressMessage, this,
                [](PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount, _RAID_DELETEINFO *deleteInfo,
                   unsigned char configureType, const QString &deviceId) {
                    if (MainWindowPageServices *services = pageServices())
                        services->slotShowProgressMessage(type, volume, deleteCount, deleteInfo,
                                                          configureType, deviceId);
                });
        connect(this, &MainPage::showCreateRAID, page, &RaidConfigPage::slotShowCreateRAID);
        connect(page, &RaidConfigPage::showSparePage, this, &MainPage::slotShowSparePage);
        m_raidPage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_raidPage);
}

// The form that takes the RAID page's place when the enclosure has no storage. It is a widget of
// its own in the stack, yet getCurrentPageType reports both as PageRaid.
void MainPage::setCreateRAIDPage(bool show)
{
    if (!m_noRaidPage) {
        auto *page = new CreateRAIDPage(this);
        if (!addPage(page))
            return;
        connect(this, &MainPage::windowLanguageChanged, page, &CreateRAIDPage::updateLanguage);
        connect(this, &MainPage::deviceChange, page, &CreateRAIDPage::slotDeviceChanged);
        m_noRaidPage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_noRaidPage);
}

void MainPage::setDiskInfoPage(bool show)
{
    if (!m_diskPage) {
        auto *page = new DiskInfoPage(this);
        if (!addPage(page))
            return;
        connect(this, &MainPage::windowLanguageChanged, page, &DiskInfoPage::updateLanguage);
        connect(this, &MainPage::windowInfoChanged, page, &DiskInfoPage::slotRefreshGUIData);
        connect(this, qOverload<int>(&MainPage::deviceUpdate), page, &DiskInfoPage::slotDeviceUpdate);
        // page is also the context object, so the connection ends when the page is destroyed and
        // the captured pointer is not used after that.
        connect(this, &MainPage::updateDiskMediaPatrolProgress, page,
                [page](const QString &deviceId, unsigned int slot, _SATA_PORT *disk) {
                    page->slotUpdateMediaPatrolProgress(deviceId, slot, disk);
                });
        connect(this, &MainPage::deviceChange, page, &DiskInfoPage::slotDeviceChanged);
        m_diskPage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_diskPage);
}

// Traffic runs both ways here: the page is told when firmware information is being fetched or
// cleared, and in turn it sets the tab's icon, enables the reload button and asks for another
// check.
void MainPage::setFWInfoPage(bool show)
{
    if (!m_fwPage) {
        auto *page = new FWInfoPage(this);
        if (!addPage(page))
            return;
        connect(this, &MainPage::windowLanguageChanged, page, &FWInfoPage::updateLanguage);
        connect(this, qOverload<int>(&MainPage::deviceUpdate), page, &FWInfoPage::slotDeviceUpdate);
        connect(this, &MainPage::deviceChange, page, &FWInfoPage::slotDeviceChanged);
        connect(this, &MainPage::duringGetFWInfo, page, &FWInfoPage::slotDuringGetFWInfo);
        connect(this, &MainPage::clearInfo, page, &FWInfoPage::slotClearInfo);
        connect(page, &FWInfoPage::updateFWStatusIcon, this, &MainPage::slotUpdateFWStatusIcon);
        connect(page, &FWInfoPage::setRefreshBtnEnabled, this, &MainPage::slotRefreshBtnEnabled);
        // On the firmware page the reload button is its check.
        connect(page, &FWInfoPage::checkAgainRequested, this, &MainPage::slotRefreshDevice);
        connect(page, &FWInfoPage::showProgressMessage, this,
                [](PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount, _RAID_DELETEINFO *deleteInfo,
                   unsigned char configureType, const QString &deviceId) {
                    if (MainWindowPageServices *services = pageServices())
                        services->slotShowProgressMessage(type, volume, deleteCount, deleteInfo,
                                                          configureType, deviceId);
                });
        m_fwPage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_fwPage);
}

void MainPage::setSpareInfoPage(bool show)
{
    if (!m_sparePage) {
        auto *page = new SpareSettingPage(this);
        if (!addPage(page))
            return;
        // Lets the page ask which sub page is in front at the moment of need, without holding a
        // copy that could go stale.
        page->setCurrentPageTypeQuery([this] { return int(getCurrentPageType()); });
        connect(this, &MainPage::windowLanguageChanged, page, &SpareSettingPage::updateLanguage);
        connect(this, &MainPage::windowInfoChanged, page, &SpareSettingPage::slotRefreshGUIData);
        connect(this, qOverload<int>(&MainPage::deviceUpdate), page, &SpareSettingPage::slotDeviceUpdate);
        connect(this, &MainPage::deviceChange, page, &SpareSettingPage::slotDeviceChanged);
        m_sparePage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_sparePage);
}

void MainPage::setInitDevicePage(bool show)
{
    if (!m_initPage) {
        auto *page = new InitInfoPage(this);
        if (!addPage(page))
            return;
        connect(this, &MainPage::windowLanguageChanged, page, &InitInfoPage::updateLanguage);
        connect(page, &InitInfoPage::showInitDeviceProgress, this, &MainPage::showInitProcess);
        connect(page, &InitInfoPage::showRecoveDeviceProgress, this, &MainPage::showRecoverProcess);
        connect(page, &InitInfoPage::closeProgressMessage, this, &MainPage::closeProgressMessage);
        connect(page, &InitInfoPage::refreshDevice, this, &MainPage::refreshDevice);
        connect(page, &InitInfoPage::deviceChangeRequested, this, &MainPage::deviceChangeRequested);
        connect(this, qOverload<int>(&MainPage::deviceUpdate), page, &InitInfoPage::slotDeviceUpdate);
        // The reload button is already connected to slotRefreshDevice from createHeader. Qt calls
        // slots in the order of connection, so a click runs that slot first and this one second.
        connect(m_reloadButton, &QPushButton::clicked, page, &InitInfoPage::slotRefreshDevice);
        connect(this, &MainPage::deviceChange, page, &InitInfoPage::slotDeviceChanged);
        connect(this, &MainPage::restart, page, &InitInfoPage::slotRestart);
        connect(this, &MainPage::recover, page, &InitInfoPage::slotRecover);
        m_initPage = page;
    }
    if (show)
        m_stack->setCurrentWidget(m_initPage);
}

QWidget *MainPage::currentSubPage() const
{
    return m_stack ? m_stack->currentWidget() : nullptr;
}

// noRaidForm matters for PageRaid alone, where it picks the create form. The result is null for a
// page that has not been created and for types without a widget.
QWidget *MainPage::subPage(SubPageType page, bool noRaidForm) const
{
    switch (page) {
    case PageRaid:
        return noRaidForm ? static_cast<QWidget *>(m_noRaidPage) : m_raidPage;
    case PageDisk:
        return m_diskPage;
    case PageFirmware:
        return m_fwPage;
    case PageSpare:
        return m_sparePage;
    case PageInit:
        return m_initPage;
    default:
        return nullptr;
    }
}

// Derived from the stack's current widget, so there is no separate state to keep in step. Both
// RAID widgets give PageRaid; code that must tell them apart compares currentSubPage() with the
// members.
MainPage::SubPageType MainPage::getCurrentPageType() const
{
    if (!m_stack)
        return PageNone;
    const QWidget *current = m_stack->currentWidget();
    if (!current)
        return PageNone;
    if (current == m_raidPage || current == m_noRaidPage)
        return PageRaid;
    if (current == m_diskPage)
        return PageDisk;
    if (current == m_sparePage)
        return PageSpare;
    if (current == m_fwPage)
        return PageFirmware;
    if (current == m_initPage)
        return PageInit;
    return PageNone;
}

// The selector stores the item's address as a number. The pointer is good until the next
// deviceUpdate deletes the items, so it must not be held across a refresh or a dialog.
const DeviceItem *MainPage::selectedItem() const
{
    const int index = m_selector->currentIndex();
    if (index < 0)
        return nullptr;
    return reinterpret_cast<const DeviceItem *>(m_selector->itemData(index, Qt::UserRole).toULongLong());
}

// Counts the storage the host can use: valid RAID groups plus free disks that have a host disk
// number. One group and free disks on ports 2 and 5, the latter with number -1, give 2. At 0
// switchPageSlot may choose the create form.
int MainPage::getStorageNum() const
{
    const DeviceItem *item = selectedItem();
    if (!item)
        return 0;
    const int d = item->deviceIndex();
    if (d < 0 || d >= m_count)
        return 0;
    int count = 0;
    for (const _RAID_PORT &raid : m_table[d].raidPorts)
        count += raid.valid == 1;
    _DISK_SPACE free;
    std::memset(&free, 0, sizeof free);
    // The facade's count is clamped, so a negative answer means no disks and a large one cannot
    // run the loop past kDiskSlots.
    const int disks = qBound(0, g_ZELKRaidAPI->getAvailSpareDisks(item->serial, &free), RuriRer::kDiskSlots);
    for (int i = 0; i < disks; ++i) {
        const int port = free.ports[i];
        // The port comes from the facade's answer, so it is checked before it indexes sataPorts.
        if (port < RuriRer::kDiskSlots && m_table[d].sataPorts[port].hostDiskNumber != -1)
            ++count;
    }
    return count;
}

// Brings the page for a type to the front. A request for the page already shown ends early, except
// on the RAID tab: there two widgets share the type, and the switch goes on when the storage count
// has come to call for the other one.
void MainPage::switchPageSlot(int pageType)
{
    // Counted for the RAID tab alone, since the count involves a query to the facade.
    const int storage = pageType == PageRaid ? getStorageNum() : 0;
    const SubPageType current = getCurrentPageType();
    if (current == pageType) {
        const QWidget *shown = currentSubPage();
        const bool toNoRaid = shown == m_raidPage && storage == 0;
        const bool toRaid = shown == m_noRaidPage && storage >= 1;
        if (!toNoRaid && !toRaid)
            return;
    }
    // The target is another page at this point, because a request for the spare page while it is
    // shown has already returned. The page gets its call while it is still in front.
    if (m_sparePage && current == PageSpare)
        m_sparePage->saveSettingCheck();
    const DeviceItem *item = selectedItem();
    // With no storage the create form is shown solely for enclosures that carry this flag; the
    // others stay on the RAID page.
    const bool createFlag = item && (item->pageFlags & Dashboard::PageNoRaidWithoutStorage);
    switch (pageType) {
    case PageRaid:
        if (createFlag && storage == 0)
            setCreateRAIDPage(true);
        else
            setRaidConfigPage(true);
        break;
    case PageDisk:
        setDiskInfoPage(true);
        break;
    case PageFirmware:
        setFWInfoPage(true);
        break;
    case PageSpare:
        setSpareInfoPage(true);
        break;
    case PageInit:
        setInitDevicePage(true);
        break;
    default:
        break;
    }
    // paintEvent draws the highlight behind the tab of the current page, so a switch needs a
    // repaint.
    update();
    // Whether reloading is allowed depends on the page in front, so it is worked out after the
    // switch.
    updateReloadState();
}

// Without a host no check can be running, and the reload button stays usable.
bool MainPage::firmwareCheckRunning() const
{
    MainPageHost *host = MainPageHost::instance();
    return host && host->firmwareCheckRunning();
}

// On the firmware page the button starts a check, so it is blocked while one runs. On the other
// pages it refreshes the devices and stays enabled even during a check.
void MainPage::updateReloadState()
{
    if (m_reloadButton)
        m_reloadButton->setEnabled(!(getCurrentPageType() == PageFirmware && firmwareCheckRunning()));
}

// Picks the opening page by priority: initialisation when initState is not 0, then RAID, then
// spare disks, and the disk page when neither flag is set.
void MainPage::switchFirstPage()
{
    const DeviceItem *item = selectedItem();
    if (!item)
        return;
    if (item->initState != 0)
        switchPageSlot(PageInit);
    else if (item->pageFlags & Dashboard::PageRaid)
        switchPageSlot(PageRaid);
    else if (item->pageFlags & Dashboard::PageSpare)
        switchPageSlot(PageSpare);
    else
        switchPageSlot(PageDisk);
}

// PageInit and PageNone have no tab and give null, which tabButton and tabLabel pass on.
MainPage::Tab *MainPage::tabOf(SubPageType page)
{
    switch (page) {
    case PageRaid:
        return &m_tabs[0];
    case PageDisk:
        return &m_tabs[1];
    case PageSpare:
        return &m_tabs[2];
    case PageFirmware:
        return &m_tabs[3];
    default:
        return nullptr;
    }
}

const MainPage::Tab *MainPage::tabOf(SubPageType page) const
{
    // Dropping const is harmless because the other overload just returns an address and changes
    // nothing; the result is const again for the caller.
    return const_cast<MainPage *>(this)->tabOf(page);
}

Qcommon::PushButton *MainPage::tabButton(SubPageType page) const
{
    const Tab *tab = tabOf(page);
    return tab ? tab->button : nullptr;
}

HoverLabel *MainPage::tabLabel(SubPageType page) const
{
    const Tab *tab = tabOf(page);
    return tab ? tab->label : nullptr;
}

// Sets colour, state and picture of the tabs together. The label's style sheet fixes its colour,
// so the grey of a disabled tab has to be written there too. Which tabs are visible is decided by
// updateActionStyle.
void MainPage::enableTabButton(bool enable)
{
    for (Tab &tab : m_tabs) {
        tab.label->setStyleSheet(QStringLiteral("font-size: 15px;color:%1")
                                     .arg(enable ? QStringLiteral("white") : QStringLiteral("gray")));
        tab.label->setEnabled(enable);
        tab.button->setEnabled(enable);
        sizeTab(tab, enable);
    }
}

// Hides the tabs, separators and titles, then shows what the flags allow. It has to run after
// fillOverview, since the overview title depends on the boxes that one has shown. An initState of
// 1 or 2 leaves the tabs visible but disabled.
void MainPage::updateActionStyle(int pageFlags, int initState)
{
    for (Tab &tab : m_tabs) {
        tab.button->hide();
        tab.label->hide();
    }
    for (Qcommon::PushButton *separator : m_separators)
        separator->hide();
    m_overviewTitle->hide();
    m_hintRow->hide();
    const bool usable = initState != 1 && initState != 2;
    auto showTab = [usable](Tab &tab) {
        tab.button->show();
        tab.label->show();
        tab.button->setEnabled(usable);
        tab.label->setEnabled(usable);
    };
    if (pageFlags & Dashboard::PageRaid) {
        bool anyBox = false;
        // isHidden() tells whether a box itself was hidden. isVisible() would be false for them
        // all while the window is not yet on screen.
        for (QGroupBox *box : m_boxes)
            anyBox = anyBox || !box->isHidden();
        if (usable && anyBox)
            m_overviewTitle->show();
        showTab(m_tabs[0]);
        // Separator i belongs to the tab at its left and appears with it. Without a spare tab the
        // firmware tab therefore follows separator 1, which paintEvent takes into account.
        m_separators[0]->show();
    }
    if (pageFlags & Dashboard::PageDisk) {
        showTab(m_tabs[1]);
        m_separators[1]->show();
    }
    if (pageFlags & Dashboard::PageSpare) {
        showTab(m_tabs[2]);
        m_separators[2]->show();
    }
    if (pageFlags & Dashboard::PageFirmware)
        showTab(m_tabs[3]);
}

// The state of the enclosure comes first: without a selection or with an initState other than 0
// the disabled picture is set, whatever newFirmware says. The heights of 44 and 45 px match those
// in sizeTab.
void MainPage::slotUpdateFWStatusIcon(bool newFirmware)
{
    Tab &tab = m_tabs[3];
    const DeviceItem *item = selectedItem();
    const QSize size(qMax(85, tab.label->width()), 45);
    if (!item || item->initState != 0)
        tab.button->setImage(QLatin1String(tab.disabled), QSize(size.width(), 44),
                             QLatin1String(tab.disabled));
    else if (newFirmware)
        tab.button->setImage(QStringLiteral(":/images/firm_red.png"), size,
                             QStringLiteral(":/images/firm_h_red.png"));
    else
        tab.button->setImage(QLatin1String(tab.normal), size, QLatin1String(tab.hover));
    tab.button->update();
}

void MainPage::slotShowSparePage(const QString &raidSN)
{
    if (raidSN.isEmpty() || !m_sparePage)
        return;
    // The page is given the group before it comes to the front, so it opens with the right one.
    m_sparePage->updateRAIDSN(raidSN);
    switchPageSlot(PageSpare);
}

void MainPage::sizeChange()
{
    if (m_diskPage)
        m_diskPage->sizeChange();
}

// Sizes the pages that exist by the room left beside the column and below the tabs: a page of 1013
// x 700 gives sub pages of 748 x 553.
void MainPage::updatePagesSize()
{
    const QSize size(width() - 265, height() - 147);
    for (QWidget *page : { static_cast<QWidget *>(m_raidPage), static_cast<QWidget *>(m_noRaidPage),
                           static_cast<QWidget *>(m_diskPage), static_cast<QWidget *>(m_fwPage),
                           static_cast<QWidget *>(m_sparePage), static_cast<QWidget *>(m_initPage) }) {
        if (page)
            page->resize(size);
    }
}

void MainPage::mouseButtonPress()
{
    if (m_raidPage)
        m_raidPage->mouseButtonPress();
    if (m_diskPage)
        m_diskPage->mouseButtonPress();
    // The spare list re-fits to the window; it has nothing to undo when the resize ends.
    if (m_sparePage)
        m_sparePage->mouseButtonPress();
}

void MainPage::mouseButtonRelease()
{
    if (m_raidPage)
        m_raidPage->mouseButtonRelease();
    if (m_diskPage)
        m_diskPage->mouseButtonRelease();
}

// Delivers the reminder that fillOverview put off because the page was not visible. The flag is
// cleared even without a host, so the next show does not bring it up again.
void MainPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_multiplierReminderPending) {
        if (MainPageHost *host = MainPageHost::instance())
            host->showEventTimer(0);
        m_multiplierReminderPending = false;
    }
}

// ---------------------------------------------------------------- the selection

int MainPage::recordIndexOf(const QString &serial) const
{
    // Searches the page's own copy, made at the last deviceUpdate. currentIndexOf searches the
    // services' table, where a device may have moved since.
    for (int i = 0; i < m_count; ++i) {
        if (Dashboard::deviceIdOf(m_table[i]) == serial)
            return i;
    }
    return -1;
}

int MainPage::currentIndexOf(const QString &serial) const
{
    const MainWindowPageServices *services = pageServices();
    // Without services the page's copy is the one table there is.
    if (!services)
        return recordIndexOf(serial);
    const int count = qBound(0, services->deviceCount(), kMaxDevices);
    auto record = std::make_unique<_CONTROLLER_INFO>();
    for (int i = 0; i < count; ++i) {
        // A record that cannot be read is passed over and the search goes on with the next device.
        if (services->deviceInfo(i, *record) && Dashboard::deviceIdOf(*record) == serial)
            return i;
    }
    return -1;
}

// Points into m_table, so the contents change with the next refresh. Null means no selection or an
// index outside the current count.
_CONTROLLER_INFO *MainPage::selectedRecord()
{
    const DeviceItem *item = selectedItem();
    if (!item || item->deviceIndex() < 0 || item->deviceIndex() >= m_count)
        return nullptr;
    return &m_table[item->deviceIndex()];
}

void MainPage::updateDialog()
{
    slotRefreshGUIData();
}

void MainPage::slotRefreshGUIData()
{
    // Keeps the selection across a refresh by serial number: the device's present index goes to
    // the facade and the host, then the key is built from what the host remembers and deviceUpdate
    // selects by it. With nothing selected, the host's earlier choice stands.
    const DeviceItem *item = selectedItem();
    MainPageHost *host = MainPageHost::instance();
    if (item && !item->serial.isEmpty() && host) {
        // Its place in the table as it is now: one that came or went in front of it moved it, and its
        // place in the old copy would select a neighbour. A vanished one falls back to the first entry.
        uchar deviceIndex = uchar(qMax(0, currentIndexOf(item->serial)));
        uchar raidSlot = 255;
        // Both values are passed by address, and the host is given them as they are after the
        // call.
        g_ZELKRaidAPI->setCurrentControllerInfo(&deviceIndex, &raidSlot);
        host->setRememberedSelection(deviceIndex, raidSlot);
    }
    m_key = keyFromRememberedSelection();
    deviceUpdate(m_key);
}

// Emptying the boxes removes the old content before fillOverview builds into them again; their
// hidden state is also what updateActionStyle goes by.
void MainPage::hideOverview()
{
    for (QGroupBox *box : m_boxes) {
        OverviewBlock::clear(box);
        box->hide();
    }
}

// Rewrites the record's volume names, mounted flags and counts from its host disks, and appends
// the mounted names to openVolumes, which the caller collects over several records. The caller
// holds m_tableMutex. A record without host disks is left as it was read.
void MainPage::fillHostVolumes(_CONTROLLER_INFO &record, QStringList &openVolumes)
{
    if (record.raidHostDiskCount < 1)
        return;
    record.volumeCount = 0;
    record.mountedCount = 0;
    std::memset(record.volumeMounted, 0, sizeof record.volumeMounted);
    const QString serial = Dashboard::deviceIdOf(record);
    // The count comes from the record and is limited before it is used to index raidHostDisks.
    const int disks = qMin<int>(int(record.raidHostDiskCount), RuriRer::kVolumeEntries);
    for (int d = 0; d < disks; ++d) {
        QStringList volumes;
        g_ZELKRaidAPI->getDiskMountVolumeNames(serial, record.raidHostDisks[d], volumes);
        for (const QString &volume : volumes) {
            // Only the first 26 volumes have a place in the record.
            if (record.volumeCount >= RuriRer::kVolumeEntries)
                return;
            // Fields are separated by "|": number 2 is the name, and a non-empty number 1 marks
            // the volume as mounted. "a|b|c" gives the mounted volume "c", "a||c" the same name
            // unmounted. value() returns an empty string for a field that is not there.
            const QStringList fields = volume.split(QLatin1Char('|'));
            const QString name = fields.value(2);
            const int slot = record.volumeCount;
            RuriRer::setText(record.volumeNames[slot], RuriRer::kVolumeNameBytes, name);
            if (!fields.value(1).isEmpty()) {
                record.volumeMounted[slot] = 1;
                ++record.mountedCount;
                // Read back from the record, so the list holds the text exactly as it was stored
                // there.
                openVolumes << RuriRer::textOf(record.volumeNames[slot], RuriRer::kVolumeNameBytes);
            }
            ++record.volumeCount;
        }
    }
}

// Rebuilds the page from fresh records: empties the selector, copies the table, makes the items,
// selects the entry named by the key and updates the menu. Pointers to items or their fields taken
// before the call are dead afterwards.
void MainPage::deviceUpdate(const QByteArray &key)
{
    const QVector<DeviceItem *> oldItems = m_items;
    m_items.clear();
    // Clearing a filled selector signals index -1, and slotDeviceChanged then blanks the left
    // column. The old items are deleted after this, when no entry refers to them any more.
    m_selector->clear();
    releaseItems(oldItems);
    m_serialLabel->clear();
    hideOverview();

    MainWindowPageServices *services = pageServices();
    // Without an initialised facade the page stays empty: the table is zeroed, no serial is
    // selected and the sub pages get deviceUpdate(-1).
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState()) {
        {
            QMutexLocker lock(&m_tableMutex);
            m_count = 0;
            std::memset(m_table, 0, sizeof m_table);
        }
        m_selectedSerial.clear();
        emit deviceUpdate(-1);
        updateActionMenu();
        return;
    }

    {
        QMutexLocker lock(&m_tableMutex);
        if (services) {
            m_count = qBound(0, services->deviceCount(), kMaxDevices);
            // Runs to the full bound and not just to m_count, so records from a longer earlier
            // list are wiped. A record that cannot be read is zeroed as well and skipped further
            // down for its productId of 0.
            for (int i = 0; i < kMaxDevices; ++i) {
                if (i >= m_count || !services->deviceInfo(i, m_table[i]))
                    std::memset(&m_table[i], 0, sizeof m_table[i]);
            }
        } else {
            // Without the window's table the facade's registry order is the same device order.
            std::memset(m_table, 0, sizeof m_table);
            m_count = qBound(0, g_ZELKRaidAPI->getControllerInfoList(m_table, kMaxDevices), kMaxDevices);
        }
        for (int i = 0; i < m_count; ++i)
            g_ZELKRaidAPI->markStatesUnread(m_table[i]);
    }
    // The first addItem on an empty selector selects entry 0 and signals it. The flag makes
    // slotDeviceChanged ignore that until the list is complete.
    m_refreshing = true;
    // Stays 0 when the wanted device is not in the table, which selects the first entry.
    int position = 0;
    bool found = false;
    QStringList openVolumes;
    // Read as unsigned, so an index above 127 would not turn negative; a key that is too short
    // asks for device 0.
    const int wanted = key.size() > 1 ? static_cast<unsigned char>(key.at(1)) : 0;
    for (int i = 0; i < m_count; ++i) {
        _CONTROLLER_INFO &record = m_table[i];
        if (record.productId == 0)
            continue;
        auto *item = new DeviceItem;
        // The key carries the table index, which can differ from the selector position because
        // empty records are skipped: with records 0 and 2 filled and 1 empty, record 2 is entry 1.
        item->key = DeviceItem::selectionKey(i);
        item->serial = Dashboard::deviceIdOf(record);
        item->productId = record.productId;
        item->initState = g_ZELKRaidAPI->getDeviceInitState(item->serial);
        item->name = deviceName(item->serial);
        item->bays = record.bayCount;
        item->pageFlags = Dashboard::pageFlagsOf(record);
        item->busType = record.busType;
        QString healthIcon, healthText;
        // A device that does not answer gets the unknown icon and a text saying so, and its record
        // is not asked for its health.
        if (g_ZELKRaidAPI->isAnswering(item->serial)) {
            RuriRerUtils::getInstance()->getDeviceHealth(record, healthIcon, healthText);
        } else {
            healthIcon = QStringLiteral(":/images/ic_unknown_20.png");
            healthText = tr("Not answering");
        }
        item->setDisplay(item->name + QLatin1Char('\n') + healthText, healthIcon);
        m_items << item;
        m_selector->addItem(QIcon(healthIcon), item->name,
                            QVariant::fromValue<qulonglong>(reinterpret_cast<qulonglong>(item)));
        m_selector->setToolTip(Qcommon::plainToolTip(item->name));
        {
            // fillHostVolumes changes a record that the poller may be copying at the same moment.
            QMutexLocker lock(&m_tableMutex);
            fillHostVolumes(record, openVolumes);
        }
        if (i == wanted && !found) {
            position = m_selector->count() - 1;
            found = true;
        }
    }
    m_refreshing = false;
    if (m_selector->count() > 0) {
        // setCurrentIndex sends no signal when the index stays the same, and adding the entries
        // has already selected 0. For that position the slot is called directly, or the page would
        // stay blank.
        if (m_selector->currentIndex() == position)
            slotDeviceChanged(position);
        else
            m_selector->setCurrentIndex(position);
    }
    if (const DeviceItem *item = selectedItem()) {
        m_selectedSerial = item->serial;
        showSerial(item->serial);
        updateActionStyle(int(item->pageFlags), item->initState);
    }
    // The list covers the volumes of the listed enclosures together, not just those of the
    // selected one.
    if (MainPageHost *host = MainPageHost::instance())
        host->updateOpenDisk(openVolumes);
    updateActionMenu();
}

// Blanks the left column before a new selection is looked at, so the early returns in
// slotDeviceChanged leave nothing of the previous enclosure on screen.
void MainPage::clearPreviousEnclosure()
{
    hideOverview();
    m_picture->hideAll();
    m_overviewTitle->hide();
    m_actionButton->hide();
    m_serialLabel->hide();
    m_connectionLabel->hide();
    m_connectionIcon->hide();
    m_actionMenu->clear();
    // QMenu::clear() deletes the actions the menu owns, so the pointers are reset; updateLanguage
    // tests them before use.
    m_locateAction = nullptr;
    m_ejectAction = nullptr;
    m_overviewCount = 0;
}

// Shows the enclosure at a selector position. The overview is filled before the tabs are styled
// and the page is chosen, since both steps use what fillOverview leaves behind: the visible boxes
// and m_overviewCount.
void MainPage::slotDeviceChanged(int index)
{
    if (m_refreshing)
        return;
    clearPreviousEnclosure();
    if (index < 0)
        return;
    const DeviceItem *item
        = reinterpret_cast<const DeviceItem *>(m_selector->itemData(index, Qt::UserRole).toULongLong());
    if (!item)
        return;
    const int d = item->deviceIndex();
    if (d < 0 || d >= m_count)
        return;
    _CONTROLLER_INFO &record = m_table[d];

    // An enclosure that still needs initialising gets just the initialisation page: the tabs are
    // disabled and the left column stays blank. The page is switched before deviceChange goes out.
    if ((item->pageFlags & Dashboard::PageMayNeedInit) && item->initState != 0) {
        enableTabButton(false);
        m_selectedSerial = item->serial;
        updateActionStyle(int(item->pageFlags), item->initState);
        switchPageSlot(PageInit);
        m_shownPageFlags = int(item->pageFlags);
        emit deviceChange(record);
        return;
    }

    enableTabButton(true);
    if (record.capabilities & Dashboard::CapActionMenu)
        m_actionButton->show();
    m_picture->refresh(record);
    if (record.capabilities & Dashboard::CapOverview)
        fillOverview(d, *item);

    showSerial(item->serial);
    m_serialLabel->show();
    // Set after fillOverview on purpose: that method compares it with the new serial to see
    // whether the enclosure has just been chosen.
    m_selectedSerial = item->serial;
    showConnection(item->busType);
    // One whose looks fail says so where its link is named: what the page shows of it is not current.
    const bool answering = g_ZELKRaidAPI->isAnswering(item->serial);
    m_connectionLabel->setStyleSheet(
        QStringLiteral("font-size: 12px;color:%1")
            .arg(answering ? QStringLiteral("white") : QStringLiteral("#FF4545")));
    // Replaces the text showConnection has just set, so this has to come after it.
    if (!answering) {
        m_connectionLabel->setText(tr("Not answering"));
        m_connectionLabel->show();
        m_connectionIcon->hide();
    }
    emit deviceChange(record);
    updateActionMenu(int(record.capabilities), record.mountedCount >= 1);
    // Runs after enableTabButton(true) above and has the last word: an initState of 1 or 2
    // disables the tabs again.
    updateActionStyle(int(item->pageFlags), item->initState);

    // The page is changed when the enclosure offers other tabs than the last one or the
    // initialisation page is still open. Otherwise the user stays on the tab they were on, even
    // when switching enclosures.
    if (int(item->pageFlags) != m_shownPageFlags || getCurrentPageType() == PageInit) {
        switchPageSlot((item->pageFlags & Dashboard::PageRaid) ? PageRaid : PageDisk);
        m_shownPageFlags = int(item->pageFlags);
    } else {
        const QWidget *shown = currentSubPage();
        // Same tabs, but the RAID page now has nothing to list, or the create form is up although
        // there is storage; switchPageSlot then decides which of the two belongs in front.
        if ((shown == m_raidPage && m_overviewCount == 0) || (shown == m_noRaidPage && m_overviewCount > 0))
            switchPageSlot(PageRaid);
    }
}

// Lists the valid RAID groups or, if there are none, the free disks, but not a mixture. box is the
// next free widget and stops at 8, while m_overviewCount goes on counting. That counter must be 0
// on entry, which clearPreviousEnclosure sees to.
void MainPage::fillOverview(int d, const DeviceItem &item)
{
    _CONTROLLER_INFO &record = m_table[d];
    MainWindowPageServices *services = pageServices();
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    uchar deviceIndex = uchar(d);
    // The RAID slot of the remembered selection comes from byte 2 of the key; 127 is the same
    // default keyFromRememberedSelection uses.
    uchar raidSlot = m_key.size() > 2 ? uchar(m_key.at(2)) : 127;
    g_ZELKRaidAPI->setCurrentControllerInfo(&deviceIndex, &raidSlot);
    if (MainPageHost *host = MainPageHost::instance())
        host->setRememberedSelection(deviceIndex, raidSlot);

    const bool adapter = Dashboard::isAdapter(record.productId);
    // The groups are counted in a pass of their own because twoDegraded has to be known before the
    // first block is built.
    int degraded = 0;
    int valid = 0;
    for (const _RAID_PORT &raid : record.raidPorts) {
        if (raid.valid == 1) {
            ++valid;
            degraded += raid.status == RURIRER_RAIDSTATUS_DEGRADED;
        }
    }
    const bool twoDegraded = adapter && degraded == 2;
    const auto onLink = [this](const QString &link) { itemClicked(link); };
    // Groups are named as every box names them: on the enclosure's display name ("KV-73 #1").
    const QString enclosureName = item.name;

    int box = 0;
    for (int s = 0; s < RuriRer::kRaidSlots; ++s) {
        _RAID_PORT &raid = record.raidPorts[s];
        if (raid.valid != 1)
            continue;
        RaidBlockInput input;
        QString serial;
        utils->getReverseString(reinterpret_cast<unsigned char *>(raid.serial), serial, sizeof raid.serial);
        // The slot number plus one is the starting value, so slot 0 is group 1. It is passed by
        // address, and whatever it holds after the call is the number shown.
        int number = s + 1;
        RuriRerSettings::getInstance()->setRAIDGroupIndex(item.serial, serial, raid.hostDiskNumber, &number);
        input.title = OverviewBlock::raidTitle(enclosureName, number);
        input.enclosureName = enclosureName;
        input.groupNumber = number;
        QString used, unit, capacity;
        utils->getShortSizeString(used, unit, qint64(raid.hostDiskUsed), true);
        utils->getCapacityInGB(false, raid.capacity, capacity);
        // With the name "RAID 5", 1.2 used, the unit TB and a capacity of "8 TB" this reads "RAID
        // 5 (1.2 TB/8 TB)".
        input.detail = QStringLiteral("%1 (%2 %3/%4)")
                           .arg(utils->getRAIDNamebyType(RURIRER_CONTROLLERTYPE(record.controllerType),
                                                         raid.raidType, raid.memberCount),
                                used, unit, capacity);
        QString text;
        // Icon and colour come from the window's services when there are any. Otherwise an unknown
        // state is looked up in RaidStatusLook, and the remaining ones are settled here: 0 and 11
        // as errors, 3 with hostDiskState 1 as good, the rest as warnings.
        if (services) {
            services->getRAIDStatusInfo(raid.status, raid.hostDiskState, input.iconPath, input.colour, text,
                                        raid.progress, item.serial, uchar(s));
        } else if (raid.status == RURIRER_RAIDSTATUS_UNKNOWN) {
            const RaidStatusLook look
                = RaidStatusLook::of(raid.status, raid.hostDiskState, raid.progress, item.serial, uchar(s));
            input.iconPath = look.icon;
            input.colour = look.colour;
        } else {
            input.iconPath = raid.status == 0 || raid.status == 11
                ? QStringLiteral(":/images/ic_error_20.png")
                : raid.status == 3 && raid.hostDiskState == 1 ? QStringLiteral(":/images/ic_ok_20.png")
                                                              : QStringLiteral(":/images/ic_warn_20.png");
            input.colour = raid.status == 0 || raid.status == 11 ? QStringLiteral("#FF4545")
                                                                 : QStringLiteral("#F9962D");
        }
        // Applied after the lookup whichever branch made it, so these states are white in both
        // cases. State 2 also counts as in progress but keeps the colour chosen above.
        const int status = raid.status;
        if (status == 4 || status == 7 || status == 9 || status == 10
            || (status == 3 && raid.hostDiskState == 1))
            input.colour = QStringLiteral("#ffffff");
        input.status = status;
        input.hostView = raid.hostDiskState;
        input.adapter = adapter;
        input.twoDegradedRaid1 = twoDegraded;
        input.rebuildOffline = utils->isRebuildOffline(record);
        if ((status == 0 || status == 1) && services)
            input.errorMessage = services->GetRAIDErrorMsg(record, raid, status == 0 ? 0 : 1);
        input.deviceName = item.name;
        input.deviceId = item.serial;
        input.raidSlot = s;
        if (isInProgressStatus(status))
            input.progressText
                = utils->getRaidInProgressString(item.serial, uchar(s), uchar(status), raid.progress);
        // A ninth group finds no box but is still counted below, because the choice between the
        // RAID page and the create form goes by the count.
        if (box < 8)
            OverviewBlock::buildRaid(m_boxes[box++], input, onLink);
        ++m_overviewCount;
    }
    // One valid group is enough to leave the free disks out of the overview, although
    // getStorageNum counts them along with the groups.
    if (valid > 0) {
        m_overviewTitle->setText(tr("RAID Overview"));
        return;
    }

    m_overviewTitle->setText(tr("Disk Overview"));
    _DISK_SPACE free;
    std::memset(&free, 0, sizeof free);
    // Clamped as in getStorageNum, so the loop stays within kDiskSlots.
    const int disks = qBound(0, g_ZELKRaidAPI->getAvailSpareDisks(item.serial, &free), RuriRer::kDiskSlots);
    bool remind = false;
    for (int i = 0; i < disks; ++i) {
        const int p = free.ports[i];
        if (p >= RuriRer::kDiskSlots)
            continue;
        _SATA_PORT &disk = record.sataPorts[p];
        if (disk.state != 1 && disk.state != 2 && disk.state != 4) {
            QCOMMON_LOG(Debug, "[RURIRer] MainPage::slotDeviceChanged ignore disk (%d)(%d)", p,
                        int(disk.state));
            continue;
        }
        DiskBlockInput input;
        QString capacity, used, unit;
        utils->getCapacityInGB(false, g_ZELKRaidAPI->getDiskActualCapacity(item.serial, uchar(p)), capacity);
        utils->getShortSizeString(used, unit, qint64(disk.hostDiskUsed), true);
        // arg() fills the lowest-numbered markers first, so starting at %2 leaves no gap: 0.5
        // used, the unit TB and a capacity of "2 TB" give "- (0.5 TB/2 TB)".
        input.detail = QStringLiteral("- (%2 %3/%4)").arg(used, unit, capacity);
        // Ports count from 0, the names shown from 1: port 0 is "Individual Disk 1".
        input.title = tr("Individual Disk %1").arg(p + 1);
        QString model;
        utils->getReverseString(reinterpret_cast<unsigned char *>(disk.model), model, sizeof disk.model);
        // The host's state decides first: 0 gives kind 2 and 2 gives kind 1, both shown as
        // warnings. The two model names are checked for other states alone and not on adapters; a
        // disk that matches nothing gets the ok look.
        if (disk.hostDiskState == 0) {
            input.kind = 2;
        } else if (disk.hostDiskState == 2) {
            input.kind = 1;
        } else if (!adapter
                   && (model.contains(QLatin1String("PXA-B7KR"))
                       || model.contains(QLatin1String("PXA-B7MKR")))) {
            input.kind = 3;
        }
        switch (input.kind) {
        case 1:
        case 2:
            input.iconPath = QStringLiteral(":/images/ic_warn_20.png");
            input.colour = QStringLiteral("#F9962D");
            break;
        case 3:
            input.iconPath = QStringLiteral(":/images/ic_error_20.png");
            input.colour = QStringLiteral("#FF4545");
            break;
        default:
            input.iconPath = QStringLiteral(":/images/ic_ok_20.png");
            input.colour = QStringLiteral("#39DC58");
            break;
        }
        input.hostDiskNumber = disk.hostDiskNumber;
        input.deviceId = item.serial;
        input.productName = utils->getProductName(item.productId);
        // m_selectedSerial still holds the previous enclosure here, so the reminder is due when an
        // adapter is newly chosen and not at a refresh of the same one. It has to stand before the
        // skip below, which may drop the very disks it is about.
        if (adapter && disk.hostDiskNumber == -1 && m_selectedSerial != item.serial)
            remind = true;
        if (disk.hostDiskNumber == -1 && Dashboard::hidesDisksWithoutHostDisk(record))
            continue;
        if (box < 8)
            OverviewBlock::buildDisk(m_boxes[box++], input, onLink);
        ++m_overviewCount;
    }
    if (box > 0)
        m_overviewTitle->show();
    MainPageHost *host = MainPageHost::instance();
    // Asked once per call however many disks lack a host disk, and not again when the host says it
    // was shown. While the page is invisible it is put off to showEvent.
    if (remind && !(host && host->multiplierReminderShown())) {
        if (!isVisible())
            m_multiplierReminderPending = true;
        else
            emit showSATAPortMultiplierRemind();
    }
}

// Icon and text go together: for an unknown bus, named "--", or one without an icon both are
// hidden. slotDeviceChanged may then replace the text for a device that does not answer.
void MainPage::showConnection(int busType)
{
    QString name, text, icon;
    RuriRerUtils::getInstance()->getBusTypeInfo(RURIRER_BUS_TYPE(busType), name, text, icon);
    if (name == QLatin1String("--") || icon.isEmpty()) {
        m_connectionLabel->hide();
        m_connectionIcon->hide();
        return;
    }
    m_connectionLabel->setFont(windowFont(12));
    m_connectionLabel->setText(text);
    m_connectionIcon->setImage(icon);
    m_connectionIcon->setFixedSize(12, 12);
    m_connectionLabel->show();
    m_connectionIcon->show();
}

// Selects an enclosure by serial number and raises the window. For the one already selected
// nothing happens, and an unknown serial leaves the page as it is.
void MainPage::slotSwitchDevice(const QString &serial)
{
    for (int i = 0; i < m_selector->count(); ++i) {
        const auto *item
            = reinterpret_cast<const DeviceItem *>(m_selector->itemData(i, Qt::UserRole).toULongLong());
        if (!item || item->serial.isEmpty() || item->serial != serial)
            continue;
        if (i == m_selector->currentIndex())
            return;
        // Runs slotDeviceChanged before it returns. That slot does not rebuild the list, so item
        // can still be used below.
        m_selector->setCurrentIndex(i);
        // The page is set explicitly because slotDeviceChanged keeps the current tab when both
        // enclosures offer the same ones.
        if (item->initState != 0)
            switchPageSlot(PageInit);
        else
            switchPageSlot((item->pageFlags & Dashboard::PageRaid) ? PageRaid : PageDisk);
        if (MainPageHost *host = MainPageHost::instance())
            host->bringToFront();
        return;
    }
}

QString MainPage::getSelDeviceSN() const
{
    const DeviceItem *item = selectedItem();
    return item ? item->serial : QString();
}

// Looks through the listed items, so a record without a product id does not count as existing.
bool MainPage::deviceExisted(const QString &serial) const
{
    for (const DeviceItem *item : m_items) {
        if (item->serial == serial)
            return true;
    }
    return false;
}

unsigned short MainPage::getCurDeviceType() const
{
    const DeviceItem *item = selectedItem();
    return item ? item->productId : 0;
}

bool MainPage::updateCtrDiskFormatType()
{
    // The poller calls this from its own thread: it works on copies taken under
    // the lock and hands the fresh host-volume fields to the GUI thread.
    QVector<_CONTROLLER_INFO> copies;
    {
        QMutexLocker lock(&m_tableMutex);
        copies.reserve(m_count);
        for (int i = 0; i < m_count; ++i)
            copies << m_table[i];
    }
    bool changed = false;
    // The call stands before "|| changed" so that each copy is updated. The other way round, the
    // short circuit would skip the remaining copies after the first change.
    for (_CONTROLLER_INFO &copy : copies)
        changed = g_ZELKRaidAPI->updateCtrDiskFormatType(&copy) || changed;
    // On the GUI thread the result is written at once. From another thread it is queued with its
    // own copies, so the return value can reach the caller before the table has changed.
    if (QThread::currentThread() == thread())
        applyHostVolumes(copies);
    else
        QMetaObject::invokeMethod(
            this, [this, copies] { applyHostVolumes(copies); }, Qt::QueuedConnection);
    return changed;
}

// Copies the host-side fields alone: volumes, host disks, disk states and usage. The rest of the
// record may have been updated by the progress slots since the copy was taken and must not be set
// back.
void MainPage::applyHostVolumes(const QVector<_CONTROLLER_INFO> &fresh)
{
    // recordIndexOf takes no lock itself, so it can be called while this one is held.
    QMutexLocker lock(&m_tableMutex);
    for (const _CONTROLLER_INFO &copy : fresh) {
        // Matched by device id and not by position, because the table may have been rebuilt while
        // the call was queued. A device that has gone is skipped.
        const int i = recordIndexOf(Dashboard::deviceIdOf(copy));
        if (i < 0)
            continue;
        _CONTROLLER_INFO &record = m_table[i];
        std::memcpy(record.volumeNames, copy.volumeNames, sizeof record.volumeNames);
        record.volumeCount = copy.volumeCount;
        std::memcpy(record.raidHostDisks, copy.raidHostDisks, sizeof record.raidHostDisks);
        record.raidHostDiskCount = copy.raidHostDiskCount;
        std::memcpy(record.volumeMounted, copy.volumeMounted, sizeof record.volumeMounted);
        record.mountedCount = copy.mountedCount;
        for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
            record.sataPorts[p].hostDiskState = copy.sataPorts[p].hostDiskState;
            record.sataPorts[p].hostDiskUsed = copy.sataPorts[p].hostDiskUsed;
        }
        for (int r = 0; r < RuriRer::kRaidSlots; ++r) {
            record.raidPorts[r].hostDiskState = copy.raidPorts[r].hostDiskState;
            record.raidPorts[r].hostDiskUsed = copy.raidPorts[r].hostDiskUsed;
        }
    }
}

// True when the selected enclosure is an adapter and one of its ports has a disk present without a
// host disk number. It looks at every port of the record, where fillOverview goes through the free
// disks.
bool MainPage::showSataPortMultiRemind() const
{
    const QString serial = getSelDeviceSN();
    if (serial.isEmpty() || m_count == 0)
        return false;
    for (int i = 0; i < m_count; ++i) {
        const _CONTROLLER_INFO &record = m_table[i];
        if (Dashboard::deviceIdOf(record) != serial || !Dashboard::isAdapter(record.productId))
            continue;
        for (const _SATA_PORT &disk : record.sataPorts) {
            if (RuriRer::isDiskPresent(disk.state) && disk.hostDiskNumber == -1)
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- menus

void MainPage::updateActionMenu()
{
    // Finds the record by the remembered serial and not through the selector; when it is no longer
    // in the table, the menu is left alone.
    const int i = recordIndexOf(m_selectedSerial);
    if (i < 0 || m_selectedSerial.isEmpty())
        return;
    updateActionMenu(int(m_table[i].capabilities), m_table[i].volumeCount > 0 && m_table[i].mountedCount > 0);
}

// Rebuilds the menu from scratch. It is closed first because clear() deletes its actions, and the
// two kept pointers are reset with it. The entries for locating, renaming and alerts need
// CapActionMenu, the one for unmounting needs just a mounted volume.
void MainPage::updateActionMenu(int capabilities, bool mounted)
{
    m_actionMenu->hide();
    m_actionMenu->clear();
    m_locateAction = nullptr;
    m_ejectAction = nullptr;
    const quint32 caps = quint32(capabilities);
    if (caps & Dashboard::CapActionMenu) {
        if (caps & Dashboard::CapLocate) {
            m_locateAction = m_actionMenu->addAction(tr("Locate"), this, &MainPage::slotLocateDevice);
            m_locateAction->setEnabled(bool(actionDialogs.locate));
        }
        if (caps & Dashboard::CapRename)
            m_actionMenu->addAction(tr("Rename"), this, &MainPage::slotDeviceNaming)
                ->setEnabled(bool(actionDialogs.rename));
        if (caps & Dashboard::CapAudioAlert)
            m_actionMenu->addAction(tr("Edit Alert"), this, &MainPage::slotDeviceBuzz)
                ->setEnabled(bool(actionDialogs.buzzer));
    }
    if (mounted)
        m_ejectAction = m_actionMenu->addAction(tr("Unmount Volumes"), this, &MainPage::slotEjectDevice);
    m_actionButton->setMenu(m_actionMenu);
}

void MainPage::slotLocateDevice()
{
    const DeviceItem *item = selectedItem();
    if (item && actionDialogs.locate)
        actionDialogs.locate(item->serial, item->name, item->productId);
}

void MainPage::slotDeviceNaming()
{
    const DeviceItem *item = selectedItem();
    if (!item || !actionDialogs.rename)
        return;
    // A copy, because the item may be deleted by a refresh while the dialog runs its own event
    // loop, and slotRefreshGUIData below deletes it in any case.
    const QString serial = item->serial;
    if (actionDialogs.rename(serial)) {
        // The host is told before the refresh, which reads the names of the enclosures again.
        if (MainPageHost *host = MainPageHost::instance())
            host->updateDeviceName(serial);
        slotRefreshGUIData();
    }
}

void MainPage::slotDeviceBuzz()
{
    const DeviceItem *item = selectedItem();
    if (item && actionDialogs.buzzer)
        actionDialogs.buzzer(item->serial);
}

void MainPage::slotEjectDevice()
{
    const DeviceItem *item = selectedItem();
    if (item)
        emit ejectDevice(item->serial);
}

// The button has two jobs. On the firmware page it starts a check through the host and blocks
// itself meanwhile; on the others it starts a discovery, if there are services, and asks for a
// device refresh.
void MainPage::slotRefreshDevice()
{
    if (getCurrentPageType() == PageFirmware) {
        m_reloadButton->setEnabled(false);
        if (MainPageHost *host = MainPageHost::instance())
            host->startFirmwareCheck();
        return;
    }
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        services->discoverCTDevice();
    emit refreshDevice();
}

// False does not disable the button outright: updateReloadState decides, so it is blocked just
// while the firmware page is in front and a check is running.
void MainPage::slotRefreshBtnEnabled(bool enable)
{
    if (!m_reloadButton)
        return;
    if (enable)
        m_reloadButton->setEnabled(true);
    else
        updateReloadState();
}

void MainPage::slotDuringGetFWInfo()
{
    slotRefreshBtnEnabled(false);
    emit duringGetFWInfo();
}

// Announces the record, the arrow's position and the name for the information pop-up. Nothing is
// sent for a product EnclosurePicture has no model for, or when the picture gives no anchor.
void MainPage::showDevicenfo()
{
    const DeviceItem *item = selectedItem();
    if (!item || EnclosurePicture::modelOf(item->productId) < 0)
        return;
    QPoint anchor;
    if (!m_picture->deviceAnchor(this, anchor))
        return;
    const int i = recordIndexOf(m_selectedSerial);
    if (i >= 0)
        emit showDeviceInfoTip(m_table[i], anchor, m_selector->currentText());
}

void MainPage::setUpdateAvailable(bool available)
{
    m_checkUpdateAction->setIcon(available ? QIcon(QStringLiteral(":/images/install.ico")) : QIcon());
}

// Renews the texts of the lasting widgets in place; what is built per enclosure comes back
// translated through the refresh near the end. The tab labels have to be done before that refresh
// and before nameControls, which both read them.
void MainPage::updateLanguage()
{
    // Releases an earlier minimum so that the button can shrink to a shorter translation when
    // adjustSize runs.
    m_actionButton->setMinimumWidth(0);
    m_actionMenu->setMinimumWidth(0);
    const QFont f13 = windowFont(13);
    for (QAction *action : m_moreMenu->actions())
        action->setFont(f13);
    m_aboutMenu->setTitle(tr("About"));
    m_checkUpdateAction->setText(tr("Check for Updates"));
    m_aboutAction->setText(tr("About Zelk Halvenor"));
    m_licenseAction->setText(tr("Open Source && Third Party Software"));
    for (QAction *action : m_aboutMenu->actions())
        action->setFont(f13);
    m_helpMenu->setTitle(tr("Help"));
    m_quickStartAction->setText(tr("Quick Start"));
    m_modeSwitchAction->setText(tr("Mode Switch Positions"));
    m_userGuideAction->setText(tr("User Guide"));
    for (QAction *action : m_helpMenu->actions())
        action->setFont(f13);
    m_languageMenu->setTitle(tr("Language"));
    m_settingsAction->setText(tr("Settings"));

    m_selectorTitle->setFont(windowFont(15));
    m_selectorTitle->setText(tr("Select device:"));
    m_actionButton->setFont(windowFont(17));
    m_actionButton->setText(tr("Action"));
    m_actionButton->adjustSize();
    // This action exists only if the selected enclosure offers it. The entries without a pointer,
    // such as Rename, get their new text when the refresh below rebuilds the menu.
    if (m_locateAction) {
        m_locateAction->setFont(windowFont(14));
        m_locateAction->setText(tr("Locate"));
    }
    if (m_ejectAction) {
        m_ejectAction->setFont(windowFont(14));
        m_ejectAction->setText(tr("Unmount Volumes"));
    }
    m_overviewTitle->setFont(windowFont(14));
    m_hintLabel->setFont(windowFont(14));
    m_hintLabel->setText(
        tr("You can click \" + Storage\" to create a RAID group or format the individual disk to "
           "use as a storage space."));
    // Same texts and order as in createHeader; a difference would put the wrong caption under a
    // tab or miss its translation.
    const char *texts[4] = { QT_TR_NOOP("RAID\nConfiguration"), QT_TR_NOOP("Disk\nInformation"),
                             QT_TR_NOOP("Spare Disk\nSettings"), QT_TR_NOOP("Firmware\nInformation") };
    for (int i = 0; i < 4; ++i) {
        m_tabs[i].label->setFont(windowFont(15));
        m_tabs[i].label->setText(tr(texts[i]));
        m_tabs[i].label->adjustSize();
    }
    // Comes after the labels have their new widths, because the refresh leads to enableTabButton,
    // which sizes the tab pictures by them.
    slotRefreshGUIData();

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(14);
    m_languageMenu->setFont(arial);
    nameControls();
    MainWindowWidgetServices *services = MainWindowWidgetServices::instance();
    // With an empty language table the check marks stay as they are.
    if (services && !services->languageTable().isEmpty()) {
        const QString current = services->currentLanguageName();
        for (QAction *action : m_languageGroup->actions())
            action->setChecked(action->data().toString() == current);
    }
}

// ---------------------------------------------------------------- picture, blocks, progress

void MainPage::diskClicked(const QString &mapping)
{
    // "0,3" means slot 3, with 0 handed to the picture to find the anchor. A text without exactly
    // two parts is ignored.
    const QStringList parts = mapping.split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    const int slot = parts.at(1).toInt();
    const DeviceItem *item = selectedItem();
    if (slot < 0 || !item || slot >= item->bays || item->serial.isEmpty() || m_count == 0)
        return;
    const int i = recordIndexOf(item->serial);
    // The slot is tested against kDiskSlots before it indexes the ports; the order of the
    // conditions matters. An empty bay shows no pop-up.
    if (i < 0 || slot >= RuriRer::kDiskSlots || !RuriRer::isDiskPresent(m_table[i].sataPorts[slot].state))
        return;
    QPoint anchor;
    if (!m_picture->diskAnchor(parts.at(0).toInt(), slot, anchor))
        return;
    emit showDiskInfoTip(m_table[i], slot, anchor);
}

void MainPage::unHighlight()
{
    m_picture->unHighlight();
}

// Hands a clicked link to OverviewLinkActions, which reaches the page through the three hooks.
// They look up the selection when they are called, so they see the item that is current then.
void MainPage::itemClicked(const QString &linkText)
{
    OverviewLinkActions::Hooks hooks;
    hooks.selection = [this](quint16 &productId) {
        const DeviceItem *item = selectedItem();
        if (item)
            productId = item->productId;
        return item != nullptr;
    };
    hooks.showCreateRAID = [] {
        if (MainWindowPageServices *services = pageServices())
            services->showCreateRAID();
    };
    hooks.openRecovery = [this](const QString &deviceId, const QString &name, int raidSlot) {
        const DeviceItem *item = selectedItem();
        const int d = item ? item->deviceIndex() : -1;
        if (d < 0 || d >= m_count)
            return;
        // A copy, so that refreshes and progress updates written to m_table while the dialog is
        // open do not alter what it was given.
        const _RAID_PORT raid = m_table[d].raidPorts[raidSlot];
        raidRecoveryDlg dialog(deviceId, name, raid, uchar(raidSlot), nullptr);
        // Passes later changes of the group on to the open dialog; the connection ends with the
        // dialog when the hook returns.
        if (m_raidPage)
            connect(m_raidPage, &RaidConfigPage::raidChanged, &dialog, &raidRecoveryDlg::raidChangedSlot);
        Qcommon::DialogPresenter::exec(&dialog);
    };
    OverviewLinkActions(hooks).run(linkText);
}

// Null outside the eight boxes, which happens for a ninth valid group in raidProgressChanged.
QGroupBox *MainPage::overviewBox(int index) const
{
    return index >= 0 && index < 8 ? m_boxes[index] : nullptr;
}

// Stores the group in the table whichever enclosure it belongs to, but updates the page solely for
// the selected one. The indexes are checked against the array bounds before the write.
void MainPage::raidProgressChanged(unsigned char deviceIndex, unsigned char raidSlot, _RAID_PORT *raid)
{
    if (!raid || deviceIndex >= kMaxDevices || raidSlot >= RuriRer::kRaidSlots)
        return;
    {
        QMutexLocker lock(&m_tableMutex);
        m_table[deviceIndex].raidPorts[raidSlot] = *raid;
    }
    const DeviceItem *item = selectedItem();
    if (!item || item->serial.isEmpty())
        return;
    _CONTROLLER_INFO &record = m_table[deviceIndex];
    const QString deviceId = Dashboard::deviceIdOf(record);
    if (item->serial != deviceId)
        return;
    _RAID_PORT &stored = record.raidPorts[raidSlot];
    // The sub page gets the entry in the table and not the caller's pointer, whose lifetime is the
    // caller's affair.
    emit updateRaidProgress(deviceId, raidSlot, &stored);
    if (stored.valid != 1 || !isInProgressStatus(stored.status))
        return;
    // fillOverview fills the boxes in slot order without gaps, so a group's box is the number of
    // valid groups before it: with slots 0 and 2 valid, slot 2 is in box 1.
    int position = 0;
    for (int s = 0; s < raidSlot; ++s)
        position += record.raidPorts[s].valid == 1;
    if (QLabel *status = OverviewBlock::statusLabel(overviewBox(position)))
        status->setToolTip(RuriRerUtils::getInstance()->getRaidInProgressString(
            deviceId, raidSlot, stored.status, raid->progress));
}

// The counterpart of raidProgressChanged for a disk: the port is stored for any enclosure and
// passed on just for the selected one, as a pointer into the table.
void MainPage::diskMediaPatrolChanged(unsigned char deviceIndex, unsigned int diskPort, _SATA_PORT *disk)
{
    if (!disk || deviceIndex >= kMaxDevices || diskPort >= unsigned(RuriRer::kDiskSlots))
        return;
    {
        QMutexLocker lock(&m_tableMutex);
        m_table[deviceIndex].sataPorts[diskPort] = *disk;
    }
    const QString serial = getSelDeviceSN();
    const QString deviceId = Dashboard::deviceIdOf(m_table[deviceIndex]);
    if (!serial.isEmpty() && serial == deviceId)
        emit updateDiskMediaPatrolProgress(deviceId, diskPort, &m_table[deviceIndex].sataPorts[diskPort]);
}

// Announces the stored record again without reading anything new; the overload with arguments does
// a full refresh instead.
void MainPage::slotUpdateEnclosureStatus()
{
    if (_CONTROLLER_INFO *record = selectedRecord())
        emit deviceChange(*record);
}

void MainPage::slotUpdateEnclosureStatus(uchar, uint)
{
    slotRefreshGUIData();
}

// ---------------------------------------------------------------- painting and the selector's list

bool MainPage::eventFilter(QObject *watched, QEvent *event)
{
    // While its list is open the selector is made editable with a read-only field, and set back
    // when the list closes. setEditable(false) removes the line edit, so its style and read-only
    // state have to be set at each opening. Returning false lets the view handle the event as
    // usual.
    if (watched == m_selector->view()) {
        if (event->type() == QEvent::Show) {
            m_selector->setEditable(true);
            if (QLineEdit *edit = m_selector->lineEdit()) {
                edit->setStyleSheet(QStringLiteral("QLineEdit {background: #313131}"));
                edit->setReadOnly(true);
            }
        } else if (event->type() == QEvent::Hide) {
            m_selector->setEditable(false);
        }
    }
    return false;
}

// Paints from back to front: background, tab band, highlight of the current tab, panel behind the
// sub page, corner picture. The positions come from the laid-out widgets, so the painting follows
// the tabs when their widths change.
void MainPage::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    QWidget *window = this->window();
    // When the page is itself the window, adding 52 cancels the 52 taken off below and the
    // background is scaled to the page's own height.
    const int windowHeight = window && window != this ? window->height() : h + 52;
    painter.drawPixmap(
        0, 0,
        QPixmap(QStringLiteral(":/images/bg_950.bmp"))
            .scaled(w, windowHeight - 52, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
    // The band, the tabs' highlight and the panel start where the right column does, so that the
    // tabs and the sub pages line up with what is painted behind them.
    const int left = m_header ? m_header->geometry().left() : 250;
    const QPixmap tabBar(QStringLiteral(":/images/bg_tab_bg.bmp"));
    // The band ends 20 px before the right edge: with the header at x = 235 and a width of 1013 it
    // is 758 px wide.
    painter.drawPixmap(left, 0, tabBar.scaled(w - 20 - left, tabBar.height(), Qt::IgnoreAspectRatio));
    if (m_stack) {
        const QPixmap selected(QStringLiteral(":/images/bg_tab_selected.bmp"));
        const QWidget *current = m_stack->currentWidget();
        // Stays -1 for the initialisation page, which has no tab, and nothing is highlighted.
        int x = -1;
        int tabWidth = 0;
        // A separator's x counts from the header, so the header's own x is added to get page
        // coordinates.
        auto rightOf = [this](int separator) {
            return m_separators[separator]->x() + m_separators[separator]->width() + m_header->x();
        };
        if (current && (current == m_raidPage || current == m_noRaidPage)) {
            x = left;
            tabWidth = m_tabs[0].label->width();
        } else if (current && current == m_diskPage) {
            x = rightOf(0);
            tabWidth = m_tabs[1].label->width();
        } else if (current && current == m_sparePage) {
            x = rightOf(1);
            tabWidth = m_tabs[2].label->width();
        } else if (current && current == m_fwPage) {
            // Without a spare tab separator 2 is hidden and the firmware tab follows separator 1.
            x = !m_separators[2]->isHidden() ? rightOf(2) : rightOf(1);
            tabWidth = m_tabs[3].label->width();
        }
        // Only as tall as the tabs: below them the sub page's title row sits on the plain band.
        const int tabsHeight = qMin(selected.height(), m_header ? m_header->geometry().bottom() + 1 : 0);
        if (x >= 0)
            painter.drawPixmap(x, 0, selected.scaled(tabWidth, selected.height(), Qt::IgnoreAspectRatio), 0,
                               0, tabWidth, tabsHeight);
    }
    // Both corners are part of the rectangle. With left at 235 the right one is at w - 6, so 5 px
    // stay free there and 25 below, the same as the layout's margins.
    painter.fillRect(QRect(QPoint(left, 122), QPoint(w - 1 - left + 230, h - 26)),
                     QColor(QStringLiteral("#262626")));
    // Drawn last, so that it lies on top of the band in the upper right corner.
    const QPixmap corner(QStringLiteral(":/images/bg_header_right.bmp"));
    painter.drawPixmap(w - corner.width(), 0, corner);
    // Ended before the base class gets the event, so that no second painter meets an active one on
    // this widget.
    painter.end();
    QWidget::paintEvent(event);
}
