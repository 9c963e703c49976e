// The disks page's table rows: text, status and menu cells, eliding on resize, column widths.
#include "DiskInfoPage.h"

#include "ColumnFitter.h"
#include "DarkTheme.h"
#include "PlainText.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QTableWidget>

namespace {
// Builds the cell widgets of a disk row and keeps their texts cut to the column widths.
// insertDisk() picks a text, status or menu cell per column; each label keeps its full text and
// shows an elided one. When a column is resized, reelideColumn() cuts again from the full text, so
// widening brings text back. Clicks and menu choices become action codes, queued to itemClicked().
// The column numbers here must match the order in which the two tables are built.
const char kTooltipStyle[] = "QToolTip {color: white; background-color: #333333; border: 1px solid #626262;}";
constexpr int kCellMargin = 10; // left of a cell's first widget
constexpr int kCellSpacing = 6; // between a status icon and its text
constexpr int kTextMargin = 8;
// Used for the full table; the compact one measures its icon instead, see statusMargin().
constexpr int kStatusMargin = 33;
constexpr int kFullStatusColumn = 4;
constexpr int kCompactStatusColumn = 3;
constexpr int kFullMenuColumn = 5;

// The container has no parent yet: the table takes ownership when insertDisk() sets it as a cell
// widget. The layout is handed back through row, and widgets added to it become children of the
// container.
QWidget *cellContainer(QHBoxLayout *&row)
{
    auto *container = new QWidget;
    container->setStyleSheet(QStringLiteral("QWidget {border: none; background: transparent;}"));
    row = new QHBoxLayout(container);
    row->setContentsMargins(kCellMargin, 0, 0, 0);
    row->setSpacing(kCellSpacing);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return container;
}

// Must agree with the font sizes in the cells' style sheets, since the eliding measures with
// label->font(). A different size here would cut texts too early or too late.
QFont labelFont(const QFont &base, int column)
{
    QFont font = base;
    font.setPixelSize(column == 0 ? 15 : 14);
    font.setBold(column == 0);
    return font;
}

// The code is copied into the call, so it outlives the row. With page as context, Qt drops the
// call if the page is destroyed first.
void queueAction(DiskInfoPage *page, const QString &code)
{
    // Queued: the action may run a modal dialog, during which a snapshot can rebuild the row
    // whose label or menu asked for it.
    QMetaObject::invokeMethod(
        page, [page, code] { page->itemClicked(code); }, Qt::QueuedConnection);
}
} // namespace

void DiskInfoPage::insertDisk(int row, const DiskColumnInfo &disk, QTableWidget *table)
{
    const bool compact = table == m_compactTable;
    // Indexed by column. The compact table takes its status at 3 and so uses the first three; the
    // full table uses all four, and its columns 4 and 5 are handled before the array is read.
    const QString texts[4] = { disk.name, disk.model, disk.capacity, disk.raidText };
    for (int column = 0; column < table->columnCount(); ++column) {
        const bool status = column == (compact ? kCompactStatusColumn : kFullStatusColumn);
        QWidget *cell = nullptr;
        if (status)
            cell = statusCell(disk, table);
        else if (!compact && column == kFullMenuColumn)
            cell = menuCell(disk);
        else
            cell = textCell(column, texts[column], table);
        // A disk without actions has no menu cell, and its place stays empty.
        if (cell)
            table->setCellWidget(row, column, cell);
    }
}

QWidget *DiskInfoPage::textCell(int column, const QString &text, QTableWidget *table)
{
    QHBoxLayout *row = nullptr;
    QWidget *container = cellContainer(row);
    auto *label = new TextLabel(false, container);
    label->setFont(labelFont(table->font(), column));
    label->setStyleSheet((column == 0
                              ? QStringLiteral("QLabel {font-size: 15px;font-weight: bold;color: white}")
                              : QStringLiteral("QLabel {font-size: 14px;color: white}"))
                         + QLatin1String(kTooltipStyle));
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // SetText() gives the label its whole text, which reelideColumn() later reads through
    // fullText(); setText() below sets just the visible, shortened form.
    label->SetText(text);
    label->setToolTip(Qcommon::plainToolTip(text));
    // Capacity is shown as rich text for the markup from colourCapacity(). The other columns stay
    // plain, so a "<" in a device's name is not taken for a tag.
    label->setTextFormat(column == 2 ? Qt::RichText : Qt::PlainText);
    row->addWidget(label);
    ColumnFitter::setTextReserve(label, kCellMargin + kTextMargin);
    const QFontMetrics metrics(label->font());
    const QString elided
        = DiskPageRules::elideCell(column, text, metrics, table->columnWidth(column) - kTextMargin);
    // Coloured after eliding, so that the markup is neither measured nor cut.
    label->setText(column == 2 ? DiskPageRules::colourCapacity(elided) : elided);
    return container;
}

// A still icon comes with a clickable, underlined status; an animated one marks a scan, whose
// plain label is registered for progress updates. The icon has to be in the layout before the text
// room is worked out.
QWidget *DiskInfoPage::statusCell(const DiskColumnInfo &disk, QTableWidget *table)
{
    QHBoxLayout *row = nullptr;
    QWidget *container = cellContainer(row);
    auto *label = new TextLabel(false, container);
    label->setFont(labelFont(table->font(), 1));
    label->setStyleSheet(QStringLiteral("QLabel {font-size: 14px;color:%1}").arg(disk.statusColour)
                         + QLatin1String(kTooltipStyle));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->SetText(disk.statusText);
    label->setToolTip(disk.statusText);

    int iconWidth = 0;
    if (!disk.statusIcon.contains(QLatin1String(".gif"))) {
        auto *icon = new ImageLabel;
        icon->setPixmap(QPixmap(disk.statusIcon));
        row->addWidget(icon);
        iconWidth = icon->getWidth();
        // Set before elideStatusLabel() runs, which decides by it whether to produce the
        // underlined markup.
        label->clickable = true;
        label->setTextFormat(Qt::RichText);
        // The incompatibility code carries the disk number counted from 1, for display, and the
        // S.M.A.R.T. code the slot counted from 0, for indexing. Slot 2 gives
        // "0<tab>3<tab>id<tab>product" or "1<tab>2".
        const QString code = disk.clickKind == 3
            ? QStringLiteral("%1\t%2\t%3\t%4")
                  .arg(int(ActionIncompatible))
                  .arg(disk.slot + 1)
                  .arg(deviceId(), RuriRerUtils::getInstance()->getProductName(m_info->productId))
            : QStringLiteral("%1\t%2").arg(int(ActionSmartInfo)).arg(disk.slot);
        connect(label, &TextLabel::clicked, this, [this, code] { queueAction(this, code); });
    } else {
        auto *animation = new QLabel(container);
        auto *movie = new QMovie(disk.statusIcon, QByteArray(), animation);
        animation->setMovie(movie);
        animation->setAlignment(Qt::AlignCenter);
        // Started before sizeHint() is read, because a QLabel takes the size of a movie from its
        // current frame.
        movie->start();
        row->addWidget(animation, 0, Qt::AlignVCenter);
        iconWidth = animation->sizeHint().width();
        label->setTextFormat(Qt::PlainText);
        // slotUpdateMediaPatrolProgress() finds the label here by serial. The map does not own it,
        // so the entry must not outlive the row's widgets.
        m_scanLabels.insert(disk.serial, label);
    }
    row->addWidget(label);
    const bool compact = table == m_compactTable;
    // Looks for the icon among the container's children, so it must follow addWidget(). With a
    // 16-pixel icon in the compact table the margin is 15 + 16 = 31, and the reserve below is
    // max(31, 10 + 16 + 6) + 8 = 40.
    const int margin = statusMargin(compact, container);
    // The text starts after the icon; it is elided to what the margin leaves.
    ColumnFitter::setTextReserve(label, qMax(margin, kCellMargin + iconWidth + kCellSpacing) + kTextMargin);
    elideStatusLabel(label, table->columnWidth(compact ? kCompactStatusColumn : kFullStatusColumn) - margin);
    return container;
}

QWidget *DiskInfoPage::menuCell(const DiskColumnInfo &disk)
{
    if (disk.actions.isEmpty())
        return nullptr;
    QHBoxLayout *row = nullptr;
    QWidget *container = cellContainer(row);
    row->setContentsMargins(3, 0, 0, 0); // the button fits the 30-pixel menu column
    auto *button = new Qcommon::PushButton(container);
    button->setImage(QStringLiteral(":/images/item_btn_more.png"));
    Retranslated::accessibleName(button, [] { return tr("Actions"); });
    // Appended, because replacing the sheet would lose the style the button already has.
    button->setStyleSheet(button->styleSheet()
                          + QStringLiteral(" QPushButton::menu-indicator {image: none; width: 0px;}"));
    button->handCursorOnHover = true;
    // setMenu() does not take ownership; with the button as parent, the menu goes when the row
    // does.
    auto *menu = new QMenu(button);
    menu->setStyleSheet(DarkTheme::menuStyle(13));
    // Split into fields so that "2" matches a whole entry and not a digit of a longer number.
    if (disk.actions.split(QLatin1Char('\t')).contains(QStringLiteral("2"))) {
        // Read when the row is built; the wording and the code's last field both follow from it. A
        // running scan gives "2<tab>serial<tab>1", which itemClicked() passes on as a stop.
        const bool scanning = (m_info->sataPorts[disk.slot].activity & 0x1) != 0;
        QAction *action = menu->addAction(scanning ? tr("Stop Scanning") : tr("Scan for Bad Blocks"));
        const QString code
            = QStringLiteral("%1\t%2\t%3")
                  .arg(QString::number(int(ActionScan)), disk.serial, QString::number(scanning ? 1 : 0));
        connect(action, &QAction::triggered, this, [this, code] { queueAction(this, code); });
    }
    button->setMenu(menu);
    row->addWidget(button);
    return container;
}

// Width is the room for the text alone, with icon and margins already taken off. The text is
// elided while still plain, then escaped, and line breaks are turned into tags last; in another
// order the tags would be cut or escaped themselves.
void DiskInfoPage::elideStatusLabel(TextLabel *label, int width) const
{
    const QFontMetrics metrics(label->font());
    const QString elided = DiskPageRules::fitStatus(label->fullText(), metrics, width);
    const QString shown = label->clickable
        ? QStringLiteral("<u>%1</u>")
              .arg(elided.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")))
        : elided;
    if (label->text() != shown)
        label->setText(shown);
}

int DiskInfoPage::statusMargin(bool compact, const QWidget *cell) const
{
    if (!compact)
        return kStatusMargin;
    auto *icon = cell ? cell->findChild<ImageLabel *>() : nullptr;
    return 15 + (icon ? icon->getWidth() : 0);
}

void DiskInfoPage::elideStatusInCell(TextLabel *label) const
{
    // The label may sit in either table, and each has its own status column and margin. Its parent
    // is the cell container, where statusMargin() looks for the icon.
    const bool compact = m_compactTable->isAncestorOf(label);
    const int width = compact ? m_compactTable->columnWidth(kCompactStatusColumn)
                              : m_fullTable->columnWidth(kFullStatusColumn);
    elideStatusLabel(label, width - statusMargin(compact, label->parentWidget()));
}

void DiskInfoPage::reelideColumn(QTableWidget *table, int column, int width)
{
    const bool compact = table == m_compactTable;
    const int status = compact ? kCompactStatusColumn : kFullStatusColumn;
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget *cell = table->cellWidget(row, column);
        // Menu cells and empty cells have no TextLabel and are passed over.
        auto *label = cell ? cell->findChild<TextLabel *>() : nullptr;
        if (!label)
            continue;
        // Status cells need their icon's room taken off and may need underlining, so they go
        // through elideStatusLabel() and not elideCell().
        if (column == status) {
            elideStatusLabel(label, width - statusMargin(compact, cell));
            continue;
        }
        const QFontMetrics metrics(label->font());
        const QString elided
            = DiskPageRules::elideCell(column, label->fullText(), metrics, width - kTextMargin);
        const QString shown = column == 2 ? DiskPageRules::colourCapacity(elided) : elided;
        if (label->text() != shown)
            label->setText(shown);
    }
}

// The menu column holds a button and no text to cut. The compact table has no such column, so its
// counterpart needs no check.
void DiskInfoPage::adjustTableColumnWidthSty1(int column, int, int newWidth)
{
    if (column != kFullMenuColumn)
        reelideColumn(m_fullTable, column, newWidth);
}

void DiskInfoPage::adjustTableColumnWidthSty2(int column, int, int newWidth)
{
    reelideColumn(m_compactTable, column, newWidth);
}

// While the mouse button is held, column 1 stretches and takes up the room that the other columns
// gain or lose. Both tables are switched, so the hidden one is in the same mode when shown.
void DiskInfoPage::mouseButtonPress()
{
    for (QTableWidget *table : { m_fullTable, m_compactTable })
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void DiskInfoPage::mouseButtonRelease()
{
    // Back to Interactive before fitColumns(), since Qt sets the width of a stretched section
    // itself and an explicit width would not hold.
    for (QTableWidget *table : { m_fullTable, m_compactTable })
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    fitColumns();
}
