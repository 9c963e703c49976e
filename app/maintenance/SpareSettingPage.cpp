/*
 * Builds the page on which free disks become enclosure or dedicated spares, and sends the choices
 * to the enclosure. slotDeviceChanged takes a controller record into m_model and redraws the
 * lists, RAID blocks and combo box from it. Arrows, Remove buttons and menu entries carry a
 * tab-joined action string through m_mapper to itemClicked, which hands it to the model and
 * redraws the blocks the model names. Chosen changes stay pending in the model while m_claim ties
 * them to one enclosure. Apply asks, checks and runs a worker; Apply and Cancel both end by
 * dropping pending changes and redrawing from the held record.
 */
#include "SpareSettingPage.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "ChangeKinds.h"
#include "DarkTheme.h"
#include "MainWindowPageServices.h"
#include "MainWindowWidgetServices.h"
#include "MaintenanceStyle.h"
#include "MaintenanceWorkers.h"
#include "PlainText.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {
// Fixed height of the two list blocks. The 65 px row and the 10 and 20 px margins of
// createListBlock leave about 37 px of it for the title, so a taller row needs a larger value
// here.
constexpr int kAvailableHeight = 132;
// A group's block: header, the dedicated-spare row (cards or "none"), the members' caption and strip.
constexpr int kRaidHeight = 224;
// Taken off the main window's width in paintEvent: a window 1267 px wide gives a page of 1000 px.
constexpr int kWidthMargin = 267;
/// Below this the list is not fixed to the window's height.
constexpr int kListMinimumHeight = 340;
// Separates the fields of an action string. Fields are joined without escaping, so a tab inside
// one would read as a field boundary.
const QChar kTab = QLatin1Char('\t');

// Packs an action into one string, since a QSignalMapper carries a single QString per sender. The
// first field is a disk type and the second tells what to do: 1 and 2 turn the page back and
// forward, 3 removes a spare, 4 sets one. What follows depends on that second field, so the order
// must match what the model's handleAction reads.
QString action(std::initializer_list<QString> fields)
{
    QStringList list;
    for (const QString &f : fields)
        list << f;
    return list.join(kTab);
}

QString boxStyle(const QString &border)
{
    return QStringLiteral("QGroupBox {background: transparent; border: 1px solid %1; border-radius: 4px;}")
        .arg(border);
}

QString buttonStyle()
{
    return QStringLiteral(
        "QPushButton {border-radius: 18px; color: white; background-color: #2177D4; padding: 0 22px;"
        " min-height: 36px;}"
        "QPushButton:hover {color: black; background-color: white;}"
        "QPushButton:disabled {color: white; background-color: black;}");
}

/// Empties a container (a rebuilt row or block): its children go later, since the button that asked for the
/// rebuild is among them and still inside its click.
void emptyWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Direct children only: deeper widgets are owned by these and go with them.
    const auto children = widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        child->hide();
        // Detached at once, not just on deletion, so a second call before the event loop runs does
        // not find the old children again and they do not lie under the new ones.
        child->setParent(nullptr);
        child->deleteLater();
    }
    // A widget accepts no second layout while it still has one, so the old one must go before the
    // caller installs the next. Deleting it leaves the widgets alone, and a null layout does no
    // harm.
    delete widget->layout();
}
} // namespace

// The page is complete after this: updateLayout ends in a first fill from whatever record the
// model holds, with no call from outside needed.
SpareSettingPage::SpareSettingPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SpareSettingPage"));
    // The dashboard's dark panel colour, so white texts never land on a light default.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#SpareSettingPage {background-color: #262626;}"));
    updateLayout();
}

SpareSettingPage::~SpareSettingPage() = default;

// Null when no host is registered or the host has no window. The sizing code checks for that and
// then leaves the page's size to its layouts.
QWidget *SpareSettingPage::mainWindow() const
{
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    return host ? host->mainWindowWidget() : nullptr;
}

// Falls back to the widget's own font at the same pixel size, so the page can be shown without a
// host.
QFont SpareSettingPage::font(int px) const
{
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        return host->getFont(px);
    QFont f = QWidget::font();
    f.setPixelSize(px);
    return f;
}

// Makes the frame shared by the available and enclosure lists. The "none" row and the cards sit in
// the same grid cell, and layOutList shows one of the two. m_content must exist before the call,
// as it becomes the parent.
SpareSettingPage::ListBlock SpareSettingPage::createListBlock(const QString &border, const QString &emptyText)
{
    ListBlock block;
    block.box = new QGroupBox(m_content);
    block.box->setFixedHeight(kAvailableHeight);
    block.box->setStyleSheet(boxStyle(border));
    auto *grid = new QGridLayout(block.box);
    grid->setContentsMargins(10, 10, 10, 20);
    grid->setSpacing(0);
    block.title = MaintenanceStyle::label(QString(), 13, block.box, true);
    grid->addWidget(block.title, 0, 0);
    // layOutList shows and hides this row through block.empty->parentWidget(), so the label has to
    // stay its direct child.
    auto *emptyRow = new QWidget(block.box);
    emptyRow->setFixedHeight(65);
    auto *emptyLayout = new QHBoxLayout(emptyRow);
    emptyLayout->setContentsMargins(20, 0, 0, 0);
    block.empty = new QLabel(emptyText, emptyRow);
    block.empty->setStyleSheet(QStringLiteral("font-size: 13px;color: #9B9B9B"));
    emptyLayout->addWidget(block.empty);
    emptyLayout->addStretch();
    grid->addWidget(emptyRow, 1, 0);
    block.cards = new QWidget(block.box);
    // As high as the "none" row, so the block does not jump when the first disk arrives or the
    // last one leaves.
    block.cards->setFixedHeight(65);
    block.cards->hide();
    grid->addWidget(block.cards, 1, 0);
    return block;
}

// Runs once, from the constructor. m_content comes before the two list blocks that are its
// children, and updateLanguage comes after the last widget is made, because it touches nearly all
// of them without null checks.
void SpareSettingPage::updateLayout()
{
    m_description = new QLabel(this);
    m_description->setWordWrap(true);
    m_description->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    m_raidLabel = new QLabel(this);
    m_raidLabel->setWordWrap(false);
    m_raidLabel->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    m_combo = new QComboBox(this);
    m_combo->setFixedSize(200, 30);
    m_combo->setStyleSheet(MaintenanceStyle::comboStyle());
    m_combo->setView(new QListView(m_combo));

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets m_content follow the width of the viewport. With the horizontal bar switched off, a row
    // that cannot shrink to that width is cut off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea {background: transparent;}"));
    // On the bar itself: the window's rules do not reach it where the page is shown on its own.
    m_scroll->verticalScrollBar()->setStyleSheet(DarkTheme::scrollBarStyle());
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(QStringLiteral("SpareContent"));
    m_content->setStyleSheet(QStringLiteral("#SpareContent {background: transparent;}"));
    m_grid = new QGridLayout(m_content);
    m_grid->setSpacing(0);
    // Must follow setSpacing, which sets both directions and would put this back to 0.
    m_grid->setVerticalSpacing(20);
    m_grid->setContentsMargins(15, 0, 25, 0);
    m_grid->setAlignment(Qt::AlignTop);
    m_available = createListBlock(QStringLiteral("#C2C2C2"), tr("No available disks"));
    m_enclosure = createListBlock(QStringLiteral("#626262"), tr("No enclosure spare disks"));
    // clearInfo compares grid widgets with these two pointers to tell the permanent blocks from
    // the RAID blocks it deletes.
    m_availableBlock = m_available.box;
    m_enclosureBlock = m_enclosure.box;
    m_available.title->setText(
        tr("Available Disks: %1").arg(QStringLiteral("<font color=\"#459EFF\">0</font>")));
    m_enclosure.title->setText(tr("Enclosure Spare Disks"));
    m_grid->addWidget(m_availableBlock, 0, 0);
    m_grid->addWidget(m_enclosureBlock, 1, 0);
    m_scroll->setWidget(m_content);

    auto *top = new QVBoxLayout;
    top->setContentsMargins(15, 15, 15, 0);
    top->setSpacing(0);
    top->addWidget(m_description);
    top->addSpacing(10);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_raidLabel);
    row->addSpacing(10);
    row->addWidget(m_combo);
    row->addStretch();
    top->addLayout(row);
    top->addSpacing(20);
    // The list takes the page's whole height down to the buttons.
    top->addWidget(m_scroll, 1);

    // Lives outside the scroll area, so Apply and Cancel stay in view however long the list of
    // groups is.
    m_buttonBlock = new QWidget(this);
    m_buttonBlock->setObjectName(QStringLiteral("SpareButtons"));
    m_buttonBlock->setFixedHeight(70);
    m_buttonBlock->setAttribute(Qt::WA_StyledBackground, true);
    m_buttonBlock->setStyleSheet(
        QStringLiteral("#SpareButtons {background-color: #313131; border-top: 1px solid #4A4A4A;}"));
    auto *buttons = new QHBoxLayout(m_buttonBlock);
    buttons->setContentsMargins(20, 15, 20, 15);
    buttons->setSpacing(0);
    m_apply = new Qcommon::PushButton(m_buttonBlock);
    m_cancel = new Qcommon::PushButton(m_buttonBlock);
    for (Qcommon::PushButton *b : { m_apply, m_cancel }) {
        b->setStyleSheet(buttonStyle());
        b->setCursor(Qt::PointingHandCursor);
        // Nothing is pending yet; itemClicked enables both after a change of role.
        b->setEnabled(false);
    }
    buttons->addWidget(m_apply);
    buttons->addSpacing(10);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(top, 1);
    page->addWidget(m_buttonBlock);

    updateLanguage();

    // Connected after the first fill, like the signals below, so building the page runs none of
    // these slots.
    connect(&m_claim, &EnclosureClaim::left, this, [this] {
        // The page still shows the enclosure that left: shown again without the changes, until the window
        // shows another.
        dropClaimedChanges(EnclosureClaim::When::Now);
        // A copy, because slotDeviceChanged takes a non-const reference and passes it on to the
        // model that owns the original.
        CONTROLLER_INFO held = m_model.record();
        slotDeviceChanged(held);
    });
    connect(m_apply, &QAbstractButton::clicked, this, &SpareSettingPage::slotApply);
    connect(m_cancel, &QAbstractButton::clicked, this, &SpareSettingPage::slotCancel);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SpareSettingPage::raidIndexChangedSlot);
}

// Sets fonts and texts of the fixed widgets, then rebuilds the rest. Cards, block headers and
// combo entries get their translated text only while they are being made, so a new language
// reaches them through the slotDeviceChanged call below.
void SpareSettingPage::updateLanguage()
{
    m_description->setFont(font(14));
    m_raidLabel->setFont(font(14));
    m_apply->setFont(font(14));
    m_cancel->setFont(font(14));
    m_available.empty->setFont(font(13));
    m_enclosure.empty->setFont(font(13));
    m_description->setText(tr("Assign a disk as an enclosure spare for all RAID groups, or as a dedicated "
                              "spare for a specific RAID "
                              "group."));
    m_raidLabel->setText(tr("RAID Group:"));
    m_apply->setText(QObject::tr("Apply"));
    m_cancel->setText(QObject::tr("Cancel"));
    m_available.empty->setText(tr("No available disks"));
    m_enclosure.empty->setText(tr("No enclosure spare disks"));
    m_description->adjustSize();
    CONTROLLER_INFO held = m_model.record();
    slotDeviceChanged(held);
    m_combo->adjustSize();
    m_combo->setFixedWidth(std::max(200, m_combo->width()));
    m_combo->setFont(font(13));
    m_combo->view()->setFont(font(13));
    m_available.title->setFont(font(14));
    m_enclosure.title->setFont(font(14));
}

void SpareSettingPage::setButtonsEnabled(bool enabled)
{
    m_apply->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
}

// Takes down what a record produced: the cards in both lists, the mapper and the RAID blocks. The
// two list frames survive and are refilled.
void SpareSettingPage::clearInfo(QWidget *)
{
    emptyWidget(m_available.cards);
    emptyWidget(m_enclosure.cards);
    // Deleted later, as the rebuild may have been started by a signal this mapper is still
    // sending. The caller must put a new mapper in place before it builds rows, or their buttons
    // would be wired to the dying one.
    if (m_mapper)
        m_mapper->deleteLater();
    // Emptied before the blocks go, so updateRaidLayout finds no old block to refill and makes new
    // ones.
    m_raidBlocks.clear();
    // Runs backwards because removeWidget takes an item out and shifts the indexes after it; going
    // forwards would skip the neighbour of a removed block.
    for (int i = m_grid->count() - 1; i >= 0; --i) {
        QWidget *w = m_grid->itemAt(i)->widget();
        if (w && w != m_availableBlock && w != m_enclosureBlock) {
            m_grid->removeWidget(w);
            w->hide();
            w->deleteLater();
        }
    }
}

// Redraws the whole page from a record, and serves as the refresh after Cancel, Apply and a change
// of language as well. Pending changes of another enclosure are dropped before the record is
// replaced, while the model still holds them. Without a working API the record is dropped and no
// widget is rebuilt.
void SpareSettingPage::slotDeviceChanged(CONTROLLER_INFO &info)
{
    // Kept aside so that a refresh of the same enclosure can select the same group again further
    // down.
    QString remembered = m_selectedRaid;
    m_selectedRaid.clear();
    setButtonsEnabled(false);
    const bool noEnclosure = !g_ZELKRaidAPI || !g_ZELKRaidAPI->getInitState();
    // Changes chosen on one enclosure never carry to the enclosure shown in its place, nor go unsaid.
    if (m_claim.isHeld()
        && (noEnclosure || RuriRer::textOf(info.deviceId, sizeof info.deviceId) != m_claim.deviceId()))
        dropClaimedChanges(EnclosureClaim::When::AfterThisEvent);
    if (noEnclosure) {
        m_model.dropRecord();
        return;
    }
    // When the model answers true, the earlier choice of group no longer counts and the combo box
    // starts at "All RAID Groups".
    if (m_model.takeRecord(info))
        remembered.clear();

    // clear, addItem and setCurrentIndex would otherwise emit currentIndexChanged and run
    // raidIndexChangedSlot halfway through, when the blocks it shows and hides are being replaced.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    // The empty data string stands for no filter, which is how applyFilter reads m_selectedRaid.
    m_combo->addItem(tr("All RAID Groups"), QString());
    clearInfo(nullptr);
    m_model.rebuild();
    // Made after clearInfo has retired the old one and before the first row is built, since
    // mapAction wires nothing without it.
    m_mapper = new QSignalMapper(this);
    // Resolved by name at run time: renaming itemClicked or changing its parameter still compiles,
    // but the buttons would then do nothing.
    connect(m_mapper, SIGNAL(mapped(QString)), this, SLOT(itemClicked(QString)));

    updateFreeSpareLayout();
    updateGlobalSpareLayout();
    const auto groups = m_model.raidGroups();
    // Index 0 is "All RAID Groups", so a remembered group that is gone from the new record falls
    // back to showing them all.
    int selected = 0;
    for (const auto &group : groups) {
        if (group.second.isEmpty())
            continue;
        // Named as its block and the other pages name it, not by its slot.
        m_combo->addItem(tr("RAID Group %1").arg(m_model.groupNumber(group.second)), group.second);
        if (group.second == remembered)
            selected = m_combo->count() - 1;
    }
    m_combo->setCurrentIndex(selected);
    // Read back by hand, because the blocked signal cannot bring the choice to
    // raidIndexChangedSlot.
    m_selectedRaid = m_combo->currentData().toString();
    for (const auto &group : groups)
        updateRaidLayout(group.second);
    // A refresh shows the rebuilt page as the selection says (the enclosure spares too).
    applyFilter();
    if (!m_model.pending().isEmpty())
        setButtonsEnabled(true);
    else if (m_claim.isConnected())
        m_claim.release(); // what was chosen went with its disks, on the enclosure still shown
}

// Ties a button or menu entry to its action string. The mapper holds one string per sender, so a
// second call for the same object replaces the first. A sender that is neither kind gets a string
// but no connection.
void SpareSettingPage::mapAction(QObject *sender, const QString &text)
{
    if (!m_mapper)
        return;
    m_mapper->setMapping(sender, text);
    if (auto *button = qobject_cast<QAbstractButton *>(sender))
        connect(button, &QAbstractButton::clicked, m_mapper, QOverload<>::of(&QSignalMapper::map));
    else if (auto *entry = qobject_cast<QAction *>(sender))
        connect(entry, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
}

// Builds one page of cards, with arrows when there are more items than fit. The key picks which
// list's page is read, so lists turn independently. The row comes back without a parent and the
// caller must give it one. The two flag pointers may be null.
QWidget *SpareSettingPage::buildRow(const QList<SPARE_ITEM_INFO> &items, const QString &key,
                                    RURIRER_DISKTYPE blockType, const QString &arrowPrefix,
                                    bool marginsAround, bool *leftEnabled, bool *rightEnabled)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    // With margins the row keeps 20 px free on both sides. Without them only the left gap is kept,
    // so the row may run to the right edge of its strip.
    if (marginsAround)
        layout->setContentsMargins(20, 0, 20, 0);
    else {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addSpacing(20);
    }
    const SparePageInfo page = m_model.pageInfo(items.size(), key);
    // Decided by the whole list, not by the page shown, so both arrows stay on the first and last
    // page too.
    const bool arrows = items.size() > SpareSettingModel::kCardsPerPage;
    auto arrow = [&](const QString &side, const QString &direction, bool enabled) {
        auto *button = new Qcommon::PushButton(row);
        if (side == QLatin1String("left"))
            button->setImage(QStringLiteral(":/images/ic_content_left.png"),
                             QStringLiteral(":/images/ic_content_left_h.png"),
                             QStringLiteral(":/images/ic_content_left_d.png"));
        else
            button->setImage(QStringLiteral(":/images/ic_content_right.png"),
                             QStringLiteral(":/images/ic_content_right_h.png"),
                             QStringLiteral(":/images/ic_content_right_d.png"));
        button->setCursor(Qt::PointingHandCursor);
        button->setObjectName(QStringLiteral("arrow_%1").arg(side));
        // The button shows just an image, so this is the one place where a screen reader gets a
        // name for it.
        Retranslated::accessibleName(button, [previous = side == QLatin1String("left")] {
            return previous ? tr("Previous Page") : tr("Next Page");
        });
        // A disabled arrow keeps its place, so the cards do not move sideways at either end of the
        // list.
        button->setEnabled(enabled);
        // Arrows of the two lists send type and direction. Those of a RAID block add the group's
        // serial, as several groups share the same type and the model could not tell them apart.
        mapAction(button,
                  arrowPrefix.isEmpty() ? action({ QString::number(blockType), direction })
                                        : action({ QString::number(blockType), direction, arrowPrefix }));
        return button;
    };
    // Gaps that give way before the row outgrows the page: long disk names and buttons (German, Russian)
    // made a row of five cards wider than the window, and cut off its right edge and arrow.
    const auto gap = [layout](int width) {
        layout->addSpacerItem(new QSpacerItem(width, 0, QSizePolicy::Maximum, QSizePolicy::Minimum));
    };
    // Pages count from 0. With three pages, page 1 has both arrows enabled; on page 2 the test 2 +
    // 1 < 3 fails and the right one is disabled.
    const bool left = page.page > 0;
    const bool right = page.page + 1 < page.pages;
    if (arrows) {
        layout->addWidget(arrow(QStringLiteral("left"), QStringLiteral("1"), left));
        gap(20);
    }
    // page.last is inclusive. The second test ends the loop early if the range reaches past the
    // list, as it would for an empty one.
    for (int i = page.first; i <= page.last && i < items.size(); ++i) {
        if (i > page.first)
            gap(30);
        layout->addWidget(createSpareDiskWidget(items.at(i), blockType));
    }
    if (arrows) {
        gap(20);
        layout->addWidget(arrow(QStringLiteral("right"), QStringLiteral("2"), right));
    }
    layout->addStretch();
    // Both flags are false when the list fits on one page, so a caller cannot tell that case from
    // them alone; createRaidBlock also looks at the number of members.
    if (leftEnabled)
        *leftEnabled = arrows && left;
    if (rightEnabled)
        *rightEnabled = arrows && right;
    return row;
}

// Refills a list block in place: both alternatives are hidden first, then either the "none" row or
// the cards are shown.
void SpareSettingPage::layOutList(ListBlock &block, const SpareItemMap &view, const QString &key,
                                  RURIRER_DISKTYPE blockType)
{
    // Must come before the new QHBoxLayout below, as it removes the old layout along with the old
    // cards.
    emptyWidget(block.cards);
    block.cards->hide();
    block.empty->parentWidget()->hide();
    if (view.isEmpty()) {
        block.empty->parentWidget()->show();
        return;
    }
    auto *layout = new QHBoxLayout(block.cards);
    layout->setContentsMargins(0, 0, 0, 0);
    // Ordered by port, so a disk's position follows its slot and not the order in which it was put
    // on the list.
    QWidget *row = buildRow(SpareSettingModel::sortedByPort(view), key, blockType, QString(),
                            blockType == RURIRER_DISKTYPE_FREE);
    row->setParent(block.cards);
    layout->addWidget(row);
    block.cards->show();
    m_model.resetPage(key);
}

void SpareSettingPage::updateFreeSpareLayout()
{
    layOutList(m_available, m_model.availableView(), SpareSettingModel::kAvailableKey, RURIRER_DISKTYPE_FREE);
    // Counts the whole view, not the cards on the current page.
    m_available.title->setText(
        tr("Available Disks: %1")
            .arg(QStringLiteral("<font color=\"#459EFF\">%1</font>").arg(m_model.availableView().size())));
}

void SpareSettingPage::updateGlobalSpareLayout()
{
    m_enclosure.title->setText(tr("Enclosure Spare Disks"));
    m_enclosure.empty->setText(tr("No enclosure spare disks"));
    layOutList(m_enclosure, m_model.enclosureView(), SpareSettingModel::kEnclosureKey,
               RURIRER_DISKTYPE_ENCLOSURE_SPARE);
}

// Makes a group's block or refills the one it has. Refilling keeps its place in the grid and its
// entry in m_raidBlocks, so itemClicked can redraw one group without moving the others.
void SpareSettingPage::updateRaidLayout(const QString &raidSerial)
{
    if (raidSerial.isEmpty() || m_model.raidView().isEmpty())
        return;
    QGroupBox *existing = m_raidBlocks.value(raidSerial);
    QList<SPARE_ITEM_INFO> members;
    QList<SPARE_ITEM_INFO> dedicated;
    m_model.groupDisks(raidSerial, members, dedicated);
    // A group without member disks gets no block.
    if (members.isEmpty())
        return;
    QGroupBox *block
        = createRaidBlock(existing, m_model.groupNumber(raidSerial), raidSerial, members, dedicated);
    if (block && !existing) {
        // Appended below what is there: rows 0 and 1 are the two lists, so the first group ever
        // added lands in row 2. QGridLayout does not lower its row count when widgets leave, so
        // later rebuilds use higher rows, and the empty ones take no height.
        m_grid->addWidget(block, m_grid->rowCount(), 0);
        m_raidBlocks.insert(raidSerial, block);
    }
}

// Fills a block from top to bottom with the header, the dedicated spares, the caption and the
// strip of members. Given an existing block it replaces only the contents. The serial identifies
// the group for paging and actions, while groupNumber is only shown.
QGroupBox *SpareSettingPage::createRaidBlock(QGroupBox *existing, int groupNumber, const QString &raidSerial,
                                             const QList<SPARE_ITEM_INFO> &members,
                                             const QList<SPARE_ITEM_INFO> &dedicated)
{
    if (members.isEmpty())
        return nullptr;
    QGroupBox *block = existing;
    if (block)
        emptyWidget(block);
    else
        block = new QGroupBox(m_content);
    block->setStyleSheet(boxStyle(QStringLiteral("#626262")));
    // The margins, the 65 px spare row and the 59 px strip with its 10 px of padding take 154 of
    // these 224 px. The remaining 70 px hold the two-line header and the caption.
    block->setFixedHeight(kRaidHeight);

    // The group's own record, found by its serial (never by its stored number).
    const int slot = m_model.raidSlotOf(raidSerial);
    // Zeroed, so a serial without a slot gives type and capacity from zeros instead of reading
    // outside raidPorts.
    _RAID_PORT raid {};
    if (slot >= 0)
        raid = m_model.record().raidPorts[slot];
    const QString level = RuriRerUtils::getInstance()->getRAIDNamebyType(
        RURIRER_CONTROLLERTYPE(m_model.record().controllerType), raid.raidType, raid.memberCount);
    // Shown as rich text, which is why the level is escaped before it goes in.
    const QString header = QStringLiteral("<font color=\"#68BDFF\">") + tr("RAID Group %1").arg(groupNumber)
        + QStringLiteral("</font> ") + tr("Dedicated Spare Disks")
        + QStringLiteral("<br><font color=\"#C9C9C9\">(") + tr("RAID Type:")
        + QStringLiteral(" %1, ").arg(level.toHtmlEscaped()) + tr("Capacity:")
        + QStringLiteral(" %1)</font>").arg(MaintenanceStyle::capacityText(raid.capacity));

    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(0);
    QLabel *title = MaintenanceStyle::label(header, 13, block, true);
    title->setObjectName(QStringLiteral("raidHeader"));
    grid->addWidget(title, 0, 0);

    bool left = false;
    bool right = false;
    // Built before the strip, whose corners depend on the arrow states returned here.
    QWidget *memberRow
        = buildRow(members, raidSerial, RURIRER_DISKTYPE_RAID_MEMBER, raidSerial, false, &left, &right);
    m_model.resetPage(raidSerial);
    auto *strip = new QGroupBox(block);
    strip->setObjectName(QStringLiteral("memberStrip"));
    strip->setFixedHeight(59);
    // Corners are 4 px round beside an enabled arrow and square beside a disabled one. On the
    // first of several pages left is false and right is true, giving 0 and 4. When the members fit
    // on one page there are no arrows and both sides are round.
    const QString radius = QStringLiteral("border-top-left-radius: %1px; border-bottom-left-radius: %1px;"
                                          " border-top-right-radius: %2px; border-bottom-right-radius: %2px;")
                               .arg(left || members.size() <= SpareSettingModel::kCardsPerPage ? 4 : 0)
                               .arg(right || members.size() <= SpareSettingModel::kCardsPerPage ? 4 : 0);
    strip->setStyleSheet(
        QStringLiteral("#memberStrip {background-color: #363636; border: none; %1}").arg(radius));
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    memberRow->setParent(strip);
    stripLayout->addWidget(memberRow);

    // The header names the dedicated spares: the row under it says so when there are none, and the
    // members get a caption of their own. Members alone under that header read as dedicated spares.
    QWidget *spareRow = nullptr;
    if (!dedicated.isEmpty()) {
        // A key of its own, so turning the page of the spares leaves the page of the members where
        // it is.
        const QString key = raidSerial + SpareSettingModel::kDedicatedSuffix;
        spareRow = buildRow(dedicated, key, RURIRER_DISKTYPE_DEDICATED_SPARE, raidSerial, false);
        m_model.resetPage(key);
    } else {
        spareRow = new QWidget;
        auto *row = new QHBoxLayout(spareRow);
        row->setContentsMargins(20, 0, 0, 0);
        auto *none = new QLabel(tr("No dedicated spare disks"), spareRow);
        none->setObjectName(QStringLiteral("noDedicatedSpares"));
        none->setStyleSheet(QStringLiteral("font-size: 13px;color: #9B9B9B"));
        none->setFont(font(13));
        row->addWidget(none);
        row->addStretch();
    }
    spareRow->setObjectName(QStringLiteral("dedicatedRow"));
    spareRow->setParent(block);
    spareRow->setFixedHeight(65);
    grid->addWidget(spareRow, 2, 0);
    QLabel *caption = MaintenanceStyle::label(tr("Member Disks"), 13, block);
    caption->setObjectName(QStringLiteral("membersCaption"));
    caption->setStyleSheet(QStringLiteral("font-size: 13px;color: #9B9B9B"));
    caption->setContentsMargins(10, 0, 0, 0);
    grid->addWidget(caption, 3, 0);
    auto *stripBox = new QVBoxLayout;
    stripBox->setContentsMargins(10, 6, 10, 4);
    stripBox->addWidget(strip);
    grid->addLayout(stripBox, 4, 0);
    return block;
}

// Makes one card: icon, name and capacity, and below them what may be done with the disk in this
// block. Members get no button. The card has no parent until the caller's layout takes it in.
QWidget *SpareSettingPage::createSpareDiskWidget(const SPARE_ITEM_INFO &item, RURIRER_DISKTYPE blockType)
{
    auto *card = new QWidget;
    // Uses the port as it is, counted from 0, while the label below adds 1: port 0 is card_0 but
    // reads "Disk 1".
    card->setObjectName(QStringLiteral("card_%1").arg(item.diskPort));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QString image = item.isSSD ? QStringLiteral(":/images/ic_disk_ssd_28_normal.png")
                               : QStringLiteral(":/images/ic_disk_hdd_28_normal.png");
    QString tip = tr("Good");
    // Only 2 and 3 change the icon and the tip; any other status keeps the "Good" set above.
    if (item.status == 2) {
        image = item.isSSD ? QStringLiteral(":/images/ic_disk_ssd_28_warning.png")
                           : QStringLiteral(":/images/ic_disk_hdd_28_warning.png");
        tip = tr("Warning");
    } else if (item.status == 3) {
        image = item.isSSD ? QStringLiteral(":/images/ic_disk_ssd_28_error.png")
                           : QStringLiteral(":/images/ic_disk_hdd_28_error.png");
        tip = tr("Error");
    }
    auto *iconRow = new QHBoxLayout;
    iconRow->setSpacing(0);
    auto *icon = new Qcommon::PushButton(card);
    // The same picture for normal and hover, since the icon is a button only for its image and tip
    // and is tied to no action.
    icon->setImage(image, image, QString());
    icon->setFlat(true);
    icon->setDefault(false);
    icon->setToolTip(tip);
    icon->setStyleSheet(
        icon->styleSheet()
        + QStringLiteral(" QToolTip {border: 1px solid #626262;color: white; background-color: black;"
                         "font-size:13px}"));
    iconRow->addWidget(icon);
    iconRow->addSpacing(6);
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addStretch();
    text->addWidget(MaintenanceStyle::label(tr("Disk %1").arg(item.diskPort + 1), 14, card));
    text->addSpacing(2);
    text->addWidget(MaintenanceStyle::label(item.capacity, 10, card));
    text->addStretch();
    iconRow->addLayout(text);
    column->addLayout(iconRow);

    Qcommon::PushButton *button = nullptr;
    if (blockType == RURIRER_DISKTYPE_ENCLOSURE_SPARE || blockType == RURIRER_DISKTYPE_DEDICATED_SPARE) {
        button = new Qcommon::PushButton(tr("Remove"), card);
        button->setObjectName(QStringLiteral("remove"));
        button->setCursor(Qt::PointingHandCursor);
        // The size of "Set as": two sizes side by side looked like a mistake, and 17 px cut the text.
        button->setStyleSheet(QStringLiteral("QPushButton {color: #68BDFF; font-size: 14px; border: none;"
                                             " background: transparent; text-align: left;}"));
        // The serial, not the port, names the disk to the model.
        mapAction(button, action({ QString::number(blockType), QStringLiteral("3"), item.diskSN }));
    } else if (blockType == RURIRER_DISKTYPE_FREE) {
        button = new Qcommon::PushButton(tr("Set as"), card);
        button->setObjectName(QStringLiteral("setAs"));
        button->setStyleSheet(
            QStringLiteral("QPushButton {color: #68BDFF; font-size: 14px; border: none; background: "
                           "transparent; text-align: left;"
                           " padding-right: 14px;}"
                           "QPushButton:disabled {color: #6E6E6E;}"
                           "QPushButton::menu-indicator {image: url(:/images/ic_downlist_down.png); "
                           "subcontrol-position: right center;}"));
        // The button stays visible but disabled, without menu or action, so the user sees that the
        // disk is there and cannot be chosen.
        if (item.status == 2 || item.status == 3) {
            // A disk in warning or error can only stay free.
            button->setEnabled(false);
        } else {
            button->setCursor(Qt::PointingHandCursor);
            // Child of the button, so the menu and its mapped entries go when the row is rebuilt.
            auto *menu = new QMenu(button);
            menu->setStyleSheet(
                QStringLiteral("QMenu {background-color: #313131; color: white; border: 1px solid #4A4A4A;}"
                               "QMenu::item {padding: 6px 18px;}"
                               "QMenu::item:selected {background-color: #1E7CEB;}"));
            QAction *enclosure = menu->addAction(tr("Enclosure Spare"));
            // Where a dedicated entry carries the group's serial, this one carries -1. Both forms
            // have four fields with the disk's serial last.
            mapAction(
                enclosure,
                action({ QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("-1"), item.diskSN }));
            // The model decides which groups may take this disk; with no offers the menu holds
            // just the enclosure entry.
            for (const SpareOffer &offer : m_model.offersFor(item)) {
                QAction *entry = menu->addAction(tr("Dedicated: RAID Group %1").arg(offer.groupNumber));
                mapAction(
                    entry,
                    action({ QStringLiteral("5"), QStringLiteral("4"), offer.raidSerial, item.diskSN }));
            }
            // With a menu set, a click on the button opens it, so the entries are mapped and the
            // button itself is not.
            button->setMenu(menu);
        }
    }
    if (button) {
        column->addSpacing(5);
        column->addWidget(button);
    }
    return card;
}

// Receives the actions of the page. The model works out the effect and reports which parts to
// redraw, so turning a page or moving a disk does not rebuild everything. The clicked button is
// often in a redrawn row, which is why emptyWidget defers deletion.
void SpareSettingPage::itemClicked(const QString &text)
{
    // Tells the model which groups have a block on the page at present.
    QSet<QString> blocks;
    for (auto it = m_raidBlocks.cbegin(); it != m_raidBlocks.cend(); ++it)
        blocks.insert(it.key());
    const SpareSettingModel::Relayout relayout = m_model.handleAction(text, blocks);
    if (relayout.available)
        updateFreeSpareLayout();
    if (relayout.enclosure)
        updateGlobalSpareLayout();
    for (const QString &serial : relayout.raidBlocks)
        updateRaidLayout(serial);
    // Without a change of role the claim and the buttons stay as they are.
    if (relayout.roleChanged) {
        // The claim is taken with the first pending change and kept for later ones. If undoing
        // leaves nothing pending it is given up, so switching enclosures then raises no message.
        if (m_model.pending().isEmpty())
            m_claim.release();
        else if (!m_claim.isHeld())
            m_claim.claim(m_model.deviceId());
        setButtonsEnabled(true);
    }
}

// Shows and hides existing blocks without rebuilding them, so pages and pending changes are
// untouched by a change of group.
void SpareSettingPage::applyFilter()
{
    // Enclosure spares serve every group: they stay in view whichever group is chosen.
    m_enclosureBlock->show();
    for (auto it = m_raidBlocks.cbegin(); it != m_raidBlocks.cend(); ++it)
        it.value()->setVisible(m_selectedRaid.isEmpty() || it.key() == m_selectedRaid);
    m_availableBlock->show();
}

void SpareSettingPage::raidIndexChangedSlot(int)
{
    const QString data = m_combo->currentData().toString();
    // Nothing to do when the same group is picked again.
    if (data == m_selectedRaid)
        return;
    m_selectedRaid = data;
    applyFilter();
}

// Selects a group from outside by its serial; one the combo box does not list is ignored.
void SpareSettingPage::updateRAIDSN(QString raidSerial)
{
    const int index = m_combo->findData(raidSerial);
    if (index < 0 || m_combo->currentData().toString() == raidSerial)
        return;
    // Emits currentIndexChanged, and raidIndexChangedSlot then does the filtering.
    m_combo->setCurrentIndex(index);
}

// Forgets the pending changes and the claim but redraws nothing. The cards show the old choices
// until slotDeviceChanged runs, so callers have to follow up with it.
void SpareSettingPage::clearChange()
{
    setButtonsEnabled(false);
    m_model.clearChange();
    m_claim.release();
}

// Discards the changes and tells the user why. Without a claim it does nothing, so a second call
// for the same departure shows no second message.
void SpareSettingPage::dropClaimedChanges(EnclosureClaim::When when)
{
    if (!m_claim.isHeld())
        return;
    // Told even when the page's refreshes have pruned the changes since: their disks went with the enclosure.
    const bool left = !m_claim.isConnected();
    // Put together before clearChange, which releases the claim the name comes from.
    const QString text = left
        ? m_claim.leftText()
        : Qcommon::richText(
            tr("The new spare disk settings for %1 were not applied: another enclosure was selected.")
                .arg(m_claim.shownName().toHtmlEscaped()));
    // Dropped before the box: what the window does while it is open finds nothing left to drop.
    clearChange();
    EnclosureClaim::tell(tr("Apply Spare Disks Settings"), text,
                         left ? QMessageBox::Warning : QMessageBox::Information, when);
}

void SpareSettingPage::slotApply()
{
    saveSettingCheck();
}

// Redraws from the record already held, without asking the enclosure for a new one.
void SpareSettingPage::slotCancel()
{
    clearChange();
    CONTROLLER_INFO held = m_model.record();
    slotDeviceChanged(held);
}

// Asks for confirmation and sends the changes if the answer is yes. A message box runs an event
// loop, so the page may be given another record or lose the enclosure meanwhile; what is needed
// afterwards is therefore copied first and the claim tested again.
void SpareSettingPage::saveSettingCheck()
{
    // Without a page callback the spare page counts as the current one.
    const int current = m_pageType ? m_pageType() : kSubPageType;
    if (m_apply->isEnabled() && current == kSubPageType && m_claim.isHeld()) {
        // Asked, checked and sent for the enclosure the changes were chosen on, whatever the page shows once
        // the question is answered.
        const QString id = m_claim.deviceId();
        const QString title = tr("Apply Spare Disks Settings");
        const auto chosenFrom = std::make_unique<_CONTROLLER_INFO>(m_model.record());
        // Taken before the question, since a refresh while it is open can change what is pending
        // in the model.
        const SpareChangeLists lists = m_model.changeLists();
        // Both halves matter: the claim may have moved to another enclosure, or still be on this
        // one after it has gone.
        const auto stillClaimed = [this, id] { return m_claim.deviceId() == id && m_claim.isConnected(); };
        const QString question
            = Qcommon::richText(tr("Are you sure you want to apply the new RAID spare disk settings to %1?")
                                    .arg(m_claim.shownName().toHtmlEscaped()));
        const auto ask = [&] {
            return RuriRerUtils::getInstance()->showMessageBox(
                title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
        };
        // One that leaves while it is open closes it, answered as by No, and nothing is sent.
        const int answer = stillClaimed() ? EnclosureClaim::askAbout(id, ask) : int(QMessageBox::No);
        // Its departure is told once, by the drop, whether the question or the claim saw it first.
        if (m_claim.deviceId() == id && !m_claim.isConnected())
            dropClaimedChanges(EnclosureClaim::When::Now);
        else if (stillClaimed() && answer == QMessageBox::Yes) {
            // Sent from here on: what becomes of it is the worker's outcome, not a choice dropped.
            m_claim.release();
            spareApply(*chosenFrom, id, lists);
        }
    }
    // Reached on every path, so answering No also discards the choices, and the page goes back to
    // the roles in the record it holds.
    clearChange();
    CONTROLLER_INFO held = m_model.record();
    slotDeviceChanged(held);
}

// Sends the lists to the enclosure with this id. It works from its arguments and not from the
// model or the claim, as the caller has released the claim by now.
void SpareSettingPage::spareApply(const _CONTROLLER_INFO &chosenFrom, const QString &id,
                                  const SpareChangeLists &lists)
{
    if (!lists.isEmpty()) {
        // A disk pulled while the question was open is named to no enclosure, and the box names it.
        QList<uchar> named;
        for (const _SPARE_DISK_INFO &entry : lists.enclosure)
            named << entry.port;
        for (const QList<_SPARE_DISK_INFO> &dedicated : lists.dedicated) {
            for (const _SPARE_DISK_INFO &entry : dedicated)
                named << entry.port;
        }
        const auto latest = std::make_unique<_CONTROLLER_INFO>();
        // If no fresh record can be had there is nothing to compare with, and the worker's verdict
        // tells how the change went.
        if (g_ZELKRaidAPI && g_ZELKRaidAPI->getControllerInfo(id, *latest)) {
            if (const QList<uchar> gone = SnapshotGuard::disksGone(chosenFrom, *latest, named);
                !gone.isEmpty()) {
                SnapshotGuard::tellDisksGone(tr("Apply Spare Disks Settings"), gone);
                clearChange();
                return;
            }
        }
        auto *worker = new UpdateSpareWorker(id, lists.dedicated, lists.enclosure);
        ApplyHelper::run(worker);
        // Records and verdict are read after run has returned, so the worker must still exist at
        // this point. The records are logged whatever the verdict.
        for (const SpareRecord &record : worker->records())
            ApplyHelper::writeLog(id, record.code, record.raidSlot, record.diskSlot);
        tellOutcome(id, worker->verdict());
    }
    clearChange();
}

// Words a verdict for the message box. The enclosure's name goes into rich text as it is, so the
// caller must have escaped it. Taken needs no words and gives an empty string.
QString SpareSettingPage::outcomeText(UpdateSpareWorker::Verdict verdict, const QString &enclosure)
{
    switch (verdict) {
    case UpdateSpareWorker::Verdict::TakenOnceBack:
        return Qcommon::richText(
            tr("The answer of %1 to the new spare disk settings was lost on its way. The "
               "enclosure answers again: it took the new settings.")
                .arg(enclosure));
    case UpdateSpareWorker::Verdict::NotTaken:
        return Qcommon::richText(tr("%1 did not take the new spare disk settings. The spare disks page shows "
                                    "the settings the enclosure keeps.")
                                     .arg(enclosure));
    case UpdateSpareWorker::Verdict::Unreachable:
        // Told once the enclosure answers again.
        return Qcommon::richText(ChangeKind::awaitedText(enclosure));
    case UpdateSpareWorker::Verdict::Taken:
        break;
    }
    return QString();
}

// Silent on plain success, as the redrawn page shows the result.
void SpareSettingPage::tellOutcome(const QString &deviceId, UpdateSpareWorker::Verdict verdict)
{
    if (verdict == UpdateSpareWorker::Verdict::Taken)
        return;
    MainWindowPageServices *host = MainWindowPageServices::instance();
    // Escaped once here for outcomeText. Without a host the raw device id stands in for the name.
    const QString enclosure = (host ? host->getDeviceName(deviceId) : deviceId).toHtmlEscaped();
    // Told as every maintenance failure is; a change taken after all as the news it is.
    RuriRerUtils::getInstance()->showMessageBox(
        tr("Apply Spare Disks Settings"), outcomeText(verdict, enclosure), QMessageBox::Ok,
        verdict == UpdateSpareWorker::Verdict::TakenOnceBack     ? QMessageBox::Information
            : verdict == UpdateSpareWorker::Verdict::Unreachable ? QMessageBox::Warning
                                                                 : QMessageBox::Critical);
}

// Fits the list to the height of the main window. Without a window the list keeps the height it
// has.
void SpareSettingPage::mouseButtonPress()
{
    QWidget *window = mainWindow();
    if (!window)
        return;
    // Whatever the description, buttons, combo box and a fixed 250 px leave over. With 40, 70 and
    // 30 px for the first three, a 900 px window gives 510 and the list is fixed to that; a 700 px
    // window gives 310, which is under the minimum.
    const int h
        = window->height() - m_description->height() - m_buttonBlock->height() - m_combo->height() - 250;
    if (h > kListMinimumHeight) {
        m_scroll->setFixedHeight(h);
        return;
    }
    // Too low for a list of its own height: it runs down to the buttons, whatever a taller window set.
    m_scroll->setMinimumHeight(0);
    // setFixedHeight sets both limits, so both have to be lifted for the list to follow the layout
    // again.
    m_scroll->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Makes the page's width follow the main window before painting. The resize brings another paint
// event, and the comparison with the current width ends it there; without that test the page would
// keep resizing and repainting.
void SpareSettingPage::paintEvent(QPaintEvent *event)
{
    if (QWidget *window = mainWindow()) {
        const int width = window->width() - kWidthMargin;
        if (width > 0 && width != this->width())
            resize(width, height());
    }
    QWidget::paintEvent(event);
}
