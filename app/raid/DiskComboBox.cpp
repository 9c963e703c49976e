/*
 * Implements a combo box whose drop-down holds disk rows with check boxes and header rows with
 * Select and Clear buttons. A tick travels from the row through tickChanged(), which may refuse
 * it, to slotItemSelChanged(), which rebuilds the pending slots and signals them. Select, or
 * closing the list, turns the pending slots into the committed ones, and the field's summary names
 * only those. The capacity texts come from a volume record shared with the creator of the box, so
 * that record has to be updated before they are rebuilt.
 */
#include "DiskComboBox.h"

#include "AccessibleCells.h"
#include "PushButton.h"
#include "RuriRerUtils.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shared by the row widget and the size hint of its list item. The list's style sheet spells the
// same 50px on its own and has to change together with it.
constexpr int kRowHeight = 50;
// A disk row: margins, check box, icon and spacing before the label and the usage bar, the bar
// itself and a right margin. A list narrower than this opens wider than its field.
constexpr int kBarWidth = 319;
constexpr int kRowMinWidth = 10 + 18 + 10 + 22 + 10 + kBarWidth + 10;

QString unitsText(unsigned long units)
{
    QString text;
    RuriRerUtils::getInstance()->getCapacityInGB(false, units, text);
    return text;
}

/// Fills the markers %1..%N of @p pattern in one pass, by number, so a missing marker shifts
/// nothing and a value that contains a marker is not filled again.
QString fillMarkers(const QString &pattern, const QStringList &values)
{
    // With two values, "%1 of %2 at 5%" fills the first two markers and keeps the last percent
    // sign, since no digit follows it. A marker numbered above the count of values also stays as
    // written. Only one digit is read, so "%12" is marker 1 followed by a 2.
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

const char *kHeaderButtonStyle = "QPushButton { border: 1px solid #848484; border-radius: 8px; color: white;"
                                 " font-size: 14px; background: transparent; padding: 2px 12px; }"
                                 "QPushButton:disabled { color: #848484; }";
} // namespace

// ---------------------------------------------------------------------------
// DiskItem
// ---------------------------------------------------------------------------

DiskItem::DiskItem(const DISK_ITEM_INFO &info, int width, DISKITEMTYPE kind, QWidget *parent)
    : QWidget(parent)
    , m_info(info)
    , m_kind(kind)
{
    // The fixed size matches the size hint that addDisk() gives the list item, so the row fills
    // its place in the list exactly.
    setFixedWidth(width);
    setFixedHeight(kRowHeight);
    setFocusPolicy(Qt::NoFocus);
    if (isDiskRow())
        buildDiskRow();
    else
        buildHeaderRow();
}

DiskItem::~DiskItem() = default;

void DiskItem::buildDiskRow()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    m_checkBox->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator { width: 18px; height: 18px; }"
        "QCheckBox::indicator:checked { image: url(:/images/ic_checked.png); }"
        "QCheckBox::indicator:unchecked { image: url(:/images/ic_unchecked.png); }"
        "QCheckBox::indicator:unchecked:disabled { image: url(:/images/ic_unchecked_disable.png); }"));
    // A disk that starts disabled cannot be ticked by a click on its row or by setClick() either,
    // as both look at the state of this box.
    m_checkBox->setEnabled(!m_info.disabled);
    // Every real change of the box is reported, whether it comes from the user, from a click
    // elsewhere on the row or from setClick(). Code that ticks rows therefore runs the same checks
    // as the user does.
    connect(m_checkBox, &QCheckBox::stateChanged, this, &DiskItem::stateChangedSlots);

    auto *icon = new Qcommon::PushButton(this);
    icon->setImage(m_info.iconPath, m_info.iconPath);
    icon->setDefault(false);
    icon->setAutoDefault(false);
    icon->setToolTip(m_info.tooltip);
    icon->setStyleSheet(
        icon->styleSheet()
        + QStringLiteral(" QToolTip { border: 1px solid #626262; color: white; font-size: 13px;"
                         " background-color: black; }"));

    m_label = new QLabel(this);
    m_label->setWordWrap(false);
    m_label->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));

    row->addSpacing(10);
    row->addWidget(m_checkBox);
    row->addSpacing(10);
    row->addWidget(icon);
    row->addSpacing(10);
    if (m_kind == DISKITEM_DISK_WITH_BAR) {
        auto *column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_bar = new QProgressBar(this);
        m_bar->setFixedSize(kBarWidth, 8);
        m_bar->setRange(0, 100);
        m_bar->setTextVisible(false);
        m_bar->setStyleSheet(
            QStringLiteral("QProgressBar { background-color: #474747; border: none; border-radius: 3px; }"
                           "QProgressBar::chunk { background-color: #4A90E2; border-radius: 3px; }"));
        column->addStretch();
        column->addWidget(m_label);
        column->addSpacing(6);
        auto *barRow = new QHBoxLayout;
        barRow->setContentsMargins(0, 0, 0, 0);
        barRow->addWidget(m_bar);
        barRow->addStretch();
        column->addLayout(barRow);
        column->addStretch();
        row->addLayout(column);
    } else {
        row->addWidget(m_label);
    }
    row->addStretch();
    // Comes last because it writes into the check box, the label and the bar, which have to exist
    // by now.
    udpateDiskLabel(m_info.usedText, m_info.totalText, m_info.usage);
}

void DiskItem::buildHeaderRow()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (m_kind == DISKITEM_HEADER_WITH_CAPTION) {
        m_caption = new QLabel(this);
        m_caption->setStyleSheet(QStringLiteral("color: white; font-size: 14px;"));
        m_caption->setTextFormat(Qt::PlainText);
        row->addSpacing(10);
        row->addWidget(m_caption);
    }
    row->addStretch();
    m_selectButton = new Qcommon::PushButton(tr("Select"), this);
    m_clearButton = new Qcommon::PushButton(tr("Clear"), this);
    for (Qcommon::PushButton *button : { m_selectButton, m_clearButton }) {
        button->setStyleSheet(QLatin1String(kHeaderButtonStyle));
        button->handCursorOnHover = true;
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(26);
    }
    // Nothing is ticked when the row is built. slotItemSelChanged() enables the button through
    // setSelBtnEnable() once at least one disk is ticked.
    m_selectButton->setEnabled(false);
    m_clearButton->setEnabled(!m_info.disabled);
    connect(m_selectButton, &QPushButton::clicked, this, &DiskItem::itemSelSlots);
    connect(m_clearButton, &QPushButton::clicked, this, &DiskItem::clearSelSlots);
    row->addWidget(m_selectButton);
    row->addSpacing(8);
    row->addWidget(m_clearButton);
    row->addSpacing(15);
}

// Builds the text of a row with a usage bar. The used amount is split at its space so that number
// and unit fill separate markers: "120 GB" gives 120 for %2 and GB for %3, and only the number is
// coloured. An empty amount leaves both markers blank. A pattern without %2 has nothing to colour
// and gives plain text without the percentage.
QString DiskItem::usageLabelText(const QString &pattern, const QString &name, const QString &used,
                                 const QString &total, double usage)
{
    const QStringList words = used.split(QLatin1Char(' '));
    const int at = pattern.indexOf(QLatin1String("%2"));
    if (at < 0)
        return fillMarkers(pattern, { name, words.value(0), words.value(1), total });
    QString rich = pattern;
    // The later position is filled first: inserting before the marker would move it and make the
    // index wrong for the second insertion.
    rich.insert(at + 2, QStringLiteral("</font> <font color=\"white\">"));
    rich.insert(at, QStringLiteral("</font> <font color=\"#68BDFF\">"));
    rich.prepend(QStringLiteral("<font color=\"white\">"));
    rich.append(QStringLiteral("</font>"));
    // The percent sign after the usage is followed by a tag, not by a digit, so fillMarkers()
    // leaves it alone.
    rich.append(QStringLiteral("<font color=\"white\"> (</font><font color=\"#68BDFF\">")
                + QString::number(usage) + QStringLiteral("%</font><font color=\"white\">)</font>"));
    // The name is escaped because this text is shown as rich text, where a "<" in a disk name
    // would be read as markup.
    return fillMarkers(rich, { name.toHtmlEscaped(), words.value(0), words.value(1), total });
}

void DiskItem::udpateDiskLabel(const QString &used, const QString &total, double usage)
{
    if (!isDiskRow())
        return;
    // An empty total falls back to the one the row was created with. The new figures go only into
    // the widgets: info() keeps the values passed at creation.
    const QString totalText = total.isEmpty() ? m_info.totalText : total;
    // The check box is what a screen reader reaches: it carries the disk's name.
    m_checkBox->setAccessibleName(QStringLiteral("%1 - %2").arg(m_info.name, totalText));
    if (m_kind == DISKITEM_DISK) {
        m_label->setTextFormat(Qt::PlainText);
        m_label->setText(QStringLiteral("%1 - %2").arg(m_info.name, totalText));
        return;
    }
    const QString text = usageLabelText(tr("%1 - %2 %3 of %4"), m_info.name, used, totalText, usage);
    // usageLabelText() returns either markup or plain text, and its opening tag tells which. The
    // format is set explicitly so that the label does not have to guess.
    m_label->setTextFormat(text.startsWith(QLatin1String("<font")) ? Qt::RichText : Qt::PlainText);
    m_label->setText(text);
    // The bar takes whole percents, so 24.9 fills it to 24 while the label shows 24.9.
    if (m_bar)
        m_bar->setValue(int(usage));
}

// Only changes whether the box reacts: a box that is ticked when it gets disabled keeps its tick
// and still counts in isClicked().
void DiskItem::setEnable(bool enable)
{
    if (m_checkBox)
        m_checkBox->setEnabled(enable);
}

bool DiskItem::isCheckEnabled() const
{
    return m_checkBox && m_checkBox->isEnabled();
}

// Has no effect on a disabled box. Setting the state the box already has is silent, while a real
// change emits itemClicked() before this returns.
void DiskItem::setClick(bool checked)
{
    if (m_checkBox && m_checkBox->isEnabled())
        m_checkBox->setChecked(checked);
}

bool DiskItem::isClicked() const
{
    return m_checkBox && m_checkBox->isChecked();
}

void DiskItem::setSelectEnabled(bool enable)
{
    if (m_selectButton)
        m_selectButton->setEnabled(enable);
}

// Only a header of kind DISKITEM_HEADER_WITH_CAPTION has a caption label; other rows ignore the
// call.
void DiskItem::setCaption(const QString &text)
{
    if (m_caption)
        m_caption->setText(text);
}

void DiskItem::stateChangedSlots(int)
{
    emit itemClicked();
}

void DiskItem::itemSelSlots()
{
    emit itemSelChanged();
}

void DiskItem::clearSelSlots()
{
    emit itemClear();
}

// Together with the release handler this makes the whole row a target for ticking. The press is
// remembered so that a release whose press landed elsewhere does not toggle the disk.
void DiskItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isDiskRow())
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void DiskItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_pressed = false;
        if (m_checkBox && m_checkBox->isEnabled())
            m_checkBox->setChecked(!m_checkBox->isChecked());
    }
    QWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// DiskComboBox
// ---------------------------------------------------------------------------

namespace {

/// The read-only text of the selector would swallow clicks: a press and release on it opens the
/// list as the arrow does, and no text context menu is offered.
class TextClickOpener : public QObject
{
public:
    // The combo box is also the parent, so the filter lives no longer than the box it points to.
    explicit TextClickOpener(DiskComboBox *box)
        : QObject(box)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ContextMenu)
            return true;
        if (event->type() == QEvent::MouseButtonPress) {
            m_box->clearFocus();
            m_pressed = true;
            // Swallowed, so that the line edit does not place a cursor or start a text selection.
            return true;
        }
        // A repaint may fall between press and release without ending the wait. Any other event
        // ends it, and only a release or the pointer leaving the field opens the list.
        if (m_pressed && event->type() != QEvent::Paint) {
            m_pressed = false;
            if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Leave) {
                m_box->showPopup();
                return true;
            }
        }
        return false;
    }

private:
    DiskComboBox *m_box;
    bool m_pressed = false;
};

} // namespace

// The volume may be null, in which case no capacity is shown. Otherwise it is kept as a pointer,
// read for the capacity texts and written by setRAIDInfo(), so it has to outlive the box.
DiskComboBox::DiskComboBox(_RAID_VOLUME *volume, DISKCOMBOTYPE kind, bool refuseMixing, bool ssdOnly,
                           QWidget *parent)
    : QComboBox(parent)
    , m_refuseMixing(refuseMixing)
    , m_list(new QListWidget(this))
    , m_volume(volume)
    , m_kind(kind)
    , m_ssdOnly(ssdOnly)
{
    // The line edit exists only once the box is editable, so this precedes every use of lineEdit()
    // below.
    setEditable(true);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(new TextClickOpener(this));
    lineEdit()->installEventFilter(this);
    AccessibleCells::follow(m_list);
    // The model has to be set before the view: setView() gives a view the box's current model, and
    // a QListWidget works only with its own.
    setModel(m_list->model());
    setView(m_list);
    setStyleSheet(QStringLiteral(
        "QComboBox { border: 1px solid #848484; border-radius: 4px; background-color: #313131;"
        " padding-left: 10px; padding-right: 10px; font-size: 14px; color: white; }"
        "QComboBox QLineEdit { background: transparent; color: white; border: none; }"
        "QComboBox::drop-down { border: none; width: 24px; }"
        "QComboBox::down-arrow { image: url(:/images/ic_downlist_down.png); }"
        "QListWidget { background-color: #313131; color: white; outline: none; border: 1px solid #848484; }"
        "QListWidget::item { height: 50px; border-bottom: 1px solid #464646; }"
        "QListWidget::item:selected, QListWidget::item:hover { background-color: #313131; }"));
}

DiskComboBox::~DiskComboBox() = default;

// Adds one row at the end of the list, a disk or a header depending on the kind. Headers use the
// same record, though of the given values they show none and read only the disabled flag, for
// their Clear button.
void DiskComboBox::addDisk(const QString &name, const QString &used, const QString &total,
                           const QString &icon, const QSize &iconSize, const uchar &slot, double usage,
                           bool disabled, QString tooltip, bool ssd, DISKITEMTYPE kind)
{
    DISK_ITEM_INFO info;
    info.name = name;
    info.usedText = used;
    info.totalText = total;
    info.iconPath = icon;
    info.iconSize = iconSize;
    info.usage = usage;
    info.slot = slot;
    info.tooltip = tooltip;
    info.disabled = disabled;
    info.ssd = ssd;

    // Two pixels are left for the border of the field. A field 600 px wide gets rows of 598 px,
    // while one of 300 px gets the minimum of 399 px and relies on fitPopupToRows() to widen the
    // list.
    const int rowWidth = qMax(width() - 2, kRowMinWidth);
    auto *row = new DiskItem(info, rowWidth, kind);
    auto *item = new QListWidgetItem(m_list);
    item->setSizeHint(QSize(rowWidth, kRowHeight));
    // Enabled but not selectable: the choice of disks is made by the check boxes, not by the
    // list's own selection.
    item->setFlags(Qt::ItemIsEnabled);
    // The list owns the row widget from here on and deletes it together with its item.
    m_list->setItemWidget(item, row);
    if (row->isDiskRow()) {
        connect(row, &DiskItem::itemClicked, this, [this, row] { tickChanged(row); });
    } else {
        connect(row, &DiskItem::itemClear, this, &DiskComboBox::clearItemSlots);
        connect(row, &DiskItem::itemSelChanged, this, &DiskComboBox::selItemSlots);
    }
    // The combo box must not show a row's text in its edit field.
    setCurrentIndex(-1);
    showSummary();
}

// Removes the headers along with the disks. The pending and committed slots and the summary stay,
// so after a refill the field still names the committed disks although the new rows start
// unticked.
void DiskComboBox::deleteDisk()
{
    m_list->clear();
    showSummary();
}

// Returns null for an index out of range and for an item that has no row widget yet, as happens
// inside addDisk() between creating the item and attaching its row. The loops over the list test
// for this.
DiskItem *DiskComboBox::itemAt(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? qobject_cast<DiskItem *>(m_list->itemWidget(item)) : nullptr;
}

void DiskComboBox::showPopup()
{
    // The base class creates, places and shows the popup first, as both the filter and the width
    // fit below work on its window. Installing the filter again at every opening does not make it
    // run twice, since Qt moves an already installed filter instead of adding it.
    QComboBox::showPopup();
    // However the list closes (a click outside it, Escape, another window), the ticks are settled.
    view()->window()->installEventFilter(this);
    fitPopupToRows();
    showSummary();
}

// Watches two objects: the popup window, whose hiding settles the ticks, and the line edit, whose
// size decides how much of the summary and the prompt fits. Events are only observed here and go
// on to the base class.
bool DiskComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The hold flag is set while tickChanged() closes the list for its message, which must not
    // count as the user finishing the selection.
    if (event->type() == QEvent::Hide && watched == view()->window() && !m_holdTicks)
        settleTicks();
    else if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched == lineEdit()) {
        if (!m_summary.isEmpty() && lineEdit()->text() != shownSummary())
            showSummary();
        if (!m_prompt.isEmpty())
            showPrompt();
    }
    return QComboBox::eventFilter(watched, event);
}

QString DiskComboBox::shownSummary() const
{
    // Hidden, the field has no width of its own yet: its showing fits the summary. It keeps 2 px
    // either side of its text.
    const int room = lineEdit()->contentsRect().width() - 4;
    if (!lineEdit()->isVisible() || room <= 0)
        return m_summary;
    return lineEdit()->fontMetrics().elidedText(m_summary, Qt::ElideRight, room);
}

void DiskComboBox::showSummary()
{
    // A line edit shows the end of a text too long for it, cut at the left: the summary reads from
    // its start instead, elided on the right, whole in the field's tooltip.
    setEditText(shownSummary());
    lineEdit()->setCursorPosition(0);
    if (!m_summary.isEmpty())
        lineEdit()->setToolTip(m_summary);
}

void DiskComboBox::setPrompt(const QString &text)
{
    // The whole text is kept, so each resize fits the prompt from the original and a wider field
    // gets back what a narrow one had cut.
    m_prompt = text;
    showPrompt();
}

void DiskComboBox::showPrompt()
{
    if (!lineEdit())
        return;
    // The same 2 px either side as the summary; hidden, the field's width is not its own yet.
    const int room = lineEdit()->contentsRect().width() - 4;
    lineEdit()->setPlaceholderText(lineEdit()->isVisible() && room > 0
                                       ? fittedPrompt(m_prompt, lineEdit()->fontMetrics(), room)
                                       : m_prompt);
}

// A prompt such as "-- Select disks --" is returned unchanged if it fits. Otherwise it becomes
// "Select disks", and is elided only if that is still too wide. Dashes inside the words stay. A
// text made only of dashes and spaces that does not fit ends up empty.
QString DiskComboBox::fittedPrompt(const QString &text, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    // The dashes only frame the words: a long translation keeps its words rather than its frame.
    int first = 0;
    int last = text.size();
    while (first < last && (text.at(first) == QLatin1Char('-') || text.at(first).isSpace()))
        ++first;
    while (last > first && (text.at(last - 1) == QLatin1Char('-') || text.at(last - 1).isSpace()))
        --last;
    return metrics.elidedText(text.mid(first, last - first), Qt::ElideRight, room);
}

void DiskComboBox::settleTicks()
{
    // Both arrays follow the order of the list, so equal ticks compare equal whatever order they
    // were made in. Closing the list without a change, or right after Select, therefore signals
    // nothing. Arrays of different length never match.
    if (std::equal(m_pending, m_pending + m_pendingCount, m_committed, m_committed + m_committedCount))
        return;
    bool selectable = false;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && !row->isDiskRow() && row->selectButton())
            selectable = selectable || row->selectButton()->isEnabled();
    }
    // The disks ticked are the selection, as Select would take them; ticks that Select would not
    // take (none, or too few for the level) stay to be completed, and nothing is selected meanwhile.
    if (selectable && m_pendingCount > 0) {
        selItemSlots();
        return;
    }
    // Example: slots 0 and 1 are committed, the user unticks 1 and Select is disabled for a single
    // disk. The commitment is dropped and the field emptied, while slot 0 stays ticked and pending
    // for the next opening.
    m_committedCount = 0;
    m_summaryFlag = false;
    m_summary.clear();
    setEditText(QString());
    emit selClicked(this, false);
}

// Judges the ticks as they stand, including the one just made, since the box has already changed
// when tickChanged() asks. The first ticked disk in list order sets the type the others are
// compared with. With nothing ticked the answer is true.
bool DiskComboBox::allowsTicks() const
{
    bool first = true;
    bool firstSsd = false;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (!row || !row->isDiskRow() || !row->isClicked())
            continue;
        if (first) {
            first = false;
            firstSsd = row->info().ssd;
            if (m_ssdOnly && !firstSsd)
                return false;
        } else if (m_refuseMixing && row->info().ssd != firstSsd) {
            return false;
        }
    }
    return true;
}

void DiskComboBox::tickChanged(DiskItem *row)
{
    // Unticking is accepted without a check, which also lets the setClick(false) below come back
    // through here and refresh the pending slots.
    if (!row->isClicked() || allowsTicks()) {
        slotItemSelChanged();
        return;
    }
    // Refused at the tick: the disks ticked before stay. Unticking reports the change.
    row->setClick(false);
    // The box would open underneath the still open list; the list opens again after it.
    const bool open = view()->isVisible();
    // Has to be set before the list is hidden, or the Hide event would settle the ticks in the
    // middle of the refusal. It is released before the list reopens, so that the next closing
    // counts again.
    m_holdTicks = true;
    if (open)
        hidePopup();
    RuriRerUtils::getInstance()->showMessageBox(
        tr("SSDs and HDDs can not be used in the same RAID group"),
        tr("A RAID group can only contain disks of the same type (all HDDs or all SSDs). Please reselect "
           "the "
           "disks."),
        QMessageBox::Ok, QMessageBox::Warning, QString(), 0, QString(), window());
    m_holdTicks = false;
    if (open)
        showPopup();
}

void DiskComboBox::fitPopupToRows()
{
    QWidget *popup = view()->window();
    // A view that sits in no popup of its own reports the main window here, which must not be
    // resized.
    if (!popup || popup == window())
        return;
    int rows = 0;
    for (int i = 0; i < m_list->count(); ++i)
        rows = qMax(rows, m_list->item(i)->sizeHint().width());
    // The frame is what the popup needs around the rows, such as borders and a scroll bar. With a
    // popup of 300 px, a viewport of 298 px and rows of 399 px, the frame is 2 and the popup grows
    // to 401 px. A popup that is wide enough is never narrowed.
    const int frame = popup->width() - m_list->viewport()->width();
    const int wanted = rows + frame;
    if (popup->width() >= wanted)
        return;
    QRect area = popup->geometry();
    area.setWidth(wanted);
    // Wider than the field: it keeps within the field's window, opening leftwards where it must.
    const QRect windowArea(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    if (area.right() > windowArea.right())
        area.moveRight(windowArea.right());
    // The left edge is corrected last and so takes precedence: a popup wider than the window
    // starts at the window's left edge and sticks out on the right.
    if (area.left() < windowArea.left())
        area.moveLeft(windowArea.left());
    popup->setGeometry(area);
}

// Returns the number of ticked disks and, if a list is given, replaces its content with their
// slots. These are the current ticks, which may differ from the committed slots until Select is
// pressed or the list closes.
int DiskComboBox::getSelDiskPort(QList<uchar> *out) const
{
    if (out)
        out->clear();
    int count = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow() && row->isClicked()) {
            if (out)
                out->append(row->info().slot);
            ++count;
        }
    }
    return count;
}

// Counterpart of getSelDiskPort(). Disabled disks are included as long as they are not ticked.
int DiskComboBox::getUnSelDiskPort(QList<uchar> *out) const
{
    if (out)
        out->clear();
    int count = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow() && !row->isClicked()) {
            if (out)
                out->append(row->info().slot);
            ++count;
        }
    }
    return count;
}

// Returns true only if at least one disk is ticked and all ticked disks have the same type. In the
// other cases the argument keeps the value the caller gave it, so the result has to be checked
// first.
bool DiskComboBox::getSelDiskType(bool &ssd) const
{
    bool found = false;
    bool first = false;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (!row || !row->isDiskRow() || !row->isClicked())
            continue;
        if (!found) {
            found = true;
            first = row->info().ssd;
        } else if (row->info().ssd != first) {
            return false;
        }
    }
    if (found)
        ssd = first;
    return found;
}

// Collects the unticked disks of the ticked type from the rows that have a usage bar. With nothing
// ticked the type stays at not SSD, so only HDDs are returned. The map is sorted by slot and holds
// copies of the row records.
QMap<uchar, DISK_ITEM_INFO> DiskComboBox::getAvailFreeDisk() const
{
    bool tickedSsd = false;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow() && row->isClicked())
            tickedSsd = row->info().ssd;
    }
    QMap<uchar, DISK_ITEM_INFO> free;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->kind() == DISKITEM_DISK_WITH_BAR && !row->isClicked() && row->info().ssd == tickedSsd)
            free.insert(row->info().slot, row->info());
    }
    return free;
}

// The result is a position in the list, where headers count too: with one header on top, the first
// disk is at 1. It is -1 if no disk has the slot, which itemAt() answers with null.
int DiskComboBox::getSelIndex(uchar slot) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow() && row->info().slot == slot)
            return i;
    }
    return -1;
}

int DiskComboBox::getDiskNum() const
{
    int count = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow())
            ++count;
    }
    return count;
}

QList<int> DiskComboBox::committedSlots() const
{
    QList<int> committed;
    for (int i = 0; i < m_committedCount; ++i)
        committed.append(m_committed[i]);
    return committed;
}

// Only rows with a usage bar are affected, and a tick already made stays.
void DiskComboBox::setDiskEnable(uint slot, bool enable)
{
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->kind() == DISKITEM_DISK_WITH_BAR && row->info().slot == slot)
            row->setEnable(enable);
    }
}

void DiskComboBox::setSelBtnEnable(bool enable)
{
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && !row->isDiskRow())
            row->setSelectEnabled(enable);
    }
}

// Copies just the level and the capacity into the record given at construction, so its owner sees
// the change as well. Nothing on screen changes until updateCapaticy() or the next selection
// rebuilds the texts.
void DiskComboBox::setRAIDInfo(_RAID_VOLUME *volume)
{
    if (!m_volume || !volume)
        return;
    m_volume->raidType = volume->raidType;
    m_volume->capacity = volume->capacity;
}

void DiskComboBox::clearSelection()
{
    clearItemSlots();
}

QString DiskComboBox::capacityOfVolume() const
{
    return unitsText(m_volume ? m_volume->capacity : 0);
}

void DiskComboBox::slotItemSelChanged()
{
    m_pendingCount = 0;
    // The limit keeps the slots within the fixed arrays, whatever number of rows is ticked.
    for (int i = 0; i < m_list->count() && m_pendingCount < RuriRer::kDiskSlots; ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->isDiskRow() && row->isClicked())
            m_pending[m_pendingCount++] = row->info().slot;
    }
    m_capacityText.clear();
    // Enabled before the signals go out, so that a directly connected receiver can disable Select
    // again if the number of disks does not suit the level.
    setSelBtnEnable(m_pendingCount > 0);
    emit updateSelection(m_pending, m_pendingCount, 0);
    // Read after updateSelection(), so that a receiver that calls setRAIDInfo() in reply has its
    // new capacity used here.
    if (m_volume && m_pendingCount > 0)
        m_capacityText = tr("Capacity: %1").arg(capacityOfVolume());
    emit checkError();
}

void DiskComboBox::selItemSlots()
{
    // Sent before the commit: a directly connected receiver finds the new disks through
    // getSelDiskPort(), while committedSlots() still returns the previous ones.
    emit selClicked(this, true);
    m_committedCount = m_pendingCount;
    std::copy(m_pending, m_pending + m_pendingCount, m_committed);
    updateSelDisksString();
    m_summaryFlag = !m_summary.isEmpty();
    showSummary();
    // The pending and committed slots are equal by now, so the settling that this closing triggers
    // finds no difference and does not select again.
    if (m_kind == DISKCOMBO_SPARES)
        hidePopup();
}

void DiskComboBox::clearItemSlots()
{
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        // Each box that really changes sends its own updateSelection() with the disks still
        // ticked, before the final empty one below.
        if (row && row->isDiskRow())
            row->setClick(false);
    }
    // With both counts at zero, closing the list afterwards finds nothing to settle.
    m_pendingCount = 0;
    m_committedCount = 0;
    emit updateSelection(m_pending, 0, 0);
    m_summaryFlag = false;
    m_summary.clear();
    m_capacityText.clear();
    setEditText(QString());
    emit selClicked(this, false);
}

// The worse of the two states wins: a normal status with a SMART error gives the error look, and a
// warning on either side without an error gives the warning look.
DISK_STATUS_ICON DiskComboBox::rowLook(DISK_STATUS_ICON status, DISK_STATUS_ICON smart)
{
    if (status == DISK_STATUS_ICON_NORMAL && smart == DISK_STATUS_ICON_NORMAL)
        return DISK_STATUS_ICON_NORMAL;
    if (status == DISK_STATUS_ICON_ERROR || smart == DISK_STATUS_ICON_ERROR)
        return DISK_STATUS_ICON_ERROR;
    return DISK_STATUS_ICON_WARNING;
}

QString DiskComboBox::rowIcon(bool ssd, DISK_STATUS_ICON look)
{
    // Named whole: the resources are checked against the names the code uses.
    switch (look) {
    case DISK_STATUS_ICON_NORMAL:
        return ssd ? QStringLiteral(":/images/ic_disk_ssd_normal.png")
                   : QStringLiteral(":/images/ic_disk_hdd_normal.png");
    case DISK_STATUS_ICON_ERROR:
        return ssd ? QStringLiteral(":/images/ic_disk_ssd_error.png")
                   : QStringLiteral(":/images/ic_disk_hdd_error.png");
    default:
        return ssd ? QStringLiteral(":/images/ic_disk_ssd_warning.png")
                   : QStringLiteral(":/images/ic_disk_hdd_warning.png");
    }
}

// Rounds to the nearest whole percent: 995 of 1000 gives 100, and 1 of 1000 gives 0. An unknown
// total of zero gives 0 instead of a division by zero, and a used amount above the total is held
// at 100.
int DiskComboBox::usagePercent(quint64 used, quint64 total)
{
    return total == 0 ? 0 : qBound(0, qRound(double(used) * 100.0 / double(total)), 100);
}

void DiskComboBox::updatePercentage(uchar slot, ulong free, ulong total)
{
    // The values are unsigned, so a free amount above the total would wrap to a huge number; it
    // counts as nothing used. A total of 1000 with 250 free gives 750 used and 75 percent.
    const ulong used = total >= free ? total - free : 0;
    const int usage = usagePercent(used, total);
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->kind() == DISKITEM_DISK_WITH_BAR && row->info().slot == slot)
            row->udpateDiskLabel(unitsText(used), unitsText(total), usage);
    }
}

// Rebuilds the summary of the committed disks and the header caption from the volume's present
// capacity, so setRAIDInfo() has to be called before it. The ticks and the slots are not touched.
void DiskComboBox::updateCapaticy()
{
    if (!m_volume)
        return;
    updateSelDisksString();
    showSummary();
    m_capacityText = tr("Capacity: %1").arg(capacityOfVolume());
    updateCapacityLabel(true);
}

// Hiding only blanks the captions: the text is kept in m_capacityText and returns with the next
// call that shows it.
void DiskComboBox::updateCapacityLabel(bool show)
{
    for (int i = 0; i < m_list->count(); ++i) {
        DiskItem *row = itemAt(i);
        if (row && row->kind() == DISKITEM_HEADER_WITH_CAPTION)
            row->setCaption(show ? m_capacityText : QString());
    }
}

// Slots count from zero and the names from one, so committed slots 0 and 2 read "Disk 1, Disk 3",
// followed by the capacity if there is a volume. Without committed disks the summary stays empty
// and no capacity is added, which selItemSlots() relies on for its flag.
void DiskComboBox::updateSelDisksString()
{
    QStringList names;
    for (int i = 0; i < m_committedCount; ++i)
        names.append(tr("Disk %1").arg(m_committed[i] + 1));
    m_summary = names.join(QStringLiteral(", "));
    if (m_volume && !m_summary.isEmpty())
        m_summary += tr(" (Capacity: %1)").arg(capacityOfVolume());
}
