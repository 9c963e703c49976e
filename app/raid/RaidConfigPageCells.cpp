// The cells of the RAID groups table: elided labels, links, status and the action menu.
#include "RaidConfigPage.h"

#include "CZELKRaidAPI.h"
#include "ColumnFitter.h"
#include "DarkTheme.h"
#include "MainWindowPageServices.h"
#include "PlainText.h"
#include "PushButton.h"
#include "RaidMaintenanceDialogs.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMovie>
#include <QRegularExpression>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {
const char *kLabelStyle = "color: white; font-size: 14px;";
const char *kTipStyle
    = "QToolTip { color: white; font-size: 13px; background-color: black; border: 1px solid #626262; }";

/// A tooltip that shows @p text as it is, whatever markup it seems to hold.
QString plainTip(const QString &text)
{
    // An empty text gives an empty tooltip, which Qt does not show. Wrapped in the paragraph below
    // it would no longer be empty.
    if (text.isEmpty())
        return {};
    // The text is escaped before the line breaks are replaced. In the other order the <br> tags
    // would be escaped too and appear as text.
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
}

/// Room a cell's text leaves: the cell's 10 px left margin and 8 px before the next column.
constexpr int kCellTextInset = 18;
// Space between two volume names in one Format cell. It counts towards the row height that
// buildFormatCell works out.
constexpr int kVolumeSpacing = 5;
/// Room above and below a volume list that outgrows its row.
constexpr int kVolumeListPadding = 8;

// Escapes the text because showLabelText switches clickable labels to rich text, where a "<" or
// "&" in a volume name would be read as markup.
QString underlined(const QString &text)
{
    return QStringLiteral("<u>%1</u>").arg(text.toHtmlEscaped());
}

/// Shows @p display as plain text, or underlined (rich text) when the label is clickable.
void showLabelText(TextLabel *label, const QString &display)
{
    // The format follows label->clickable, so makeClickable has to run before this function. A
    // label made clickable afterwards would keep its plain look until the next column resize.
    label->setTextFormat(label->clickable ? Qt::RichText : Qt::PlainText);
    const QString text = label->clickable ? underlined(display) : display;
    // Resizing a column comes through here for each label, and the displayed text often stays the
    // same. Skipping the call then saves a needless repaint.
    if (label->text() != text)
        label->setText(text);
}

TextLabel *makeLabel(QWidget *parent, const QString &fullText,
                     const QString &style = QLatin1String(kLabelStyle))
{
    auto *label = new TextLabel(false, parent);
    label->setStyleSheet(style + QLatin1String(kTipStyle));
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Hands over the uncut text. adjustTableColumnWidth reads it back through fullText() to elide
    // afresh, while setText later replaces just what is displayed.
    label->SetText(fullText);
    label->setToolTip(plainTip(fullText));
    // The font size comes from the style sheet, which Qt applies on polishing. Callers measure
    // with the label's font straight away, so without this they would measure with the default
    // font.
    label->ensurePolished();
    return label;
}

// Call this before showLabelText, which reads the flag to choose the underlined form. It connects
// nothing: the click gets its effect from mapAction.
void makeClickable(TextLabel *label)
{
    label->clickable = true;
    label->setCursor(Qt::PointingHandCursor);
}

// Measures with the widget's own font, so the widget must be polished already, as makeLabel leaves
// it. A column narrower than its reserve gives a negative width, which is treated as 0.
QString elide(const QWidget *widget, const QString &text, int width)
{
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, qMax(width, 0));
}
} // namespace

template<typename Sender, typename Signal>
void RaidConfigPage::mapAction(Sender *sender, Signal signal, const RaidRowAction &action)
{
    // Keeps a record of the action beside the connection. The click itself does not look it up
    // there, since the lambda holds its own copy.
    m_actions.append(action);
    // Queued: an action may rebuild the rows, which deletes the element whose signal is running.
    // The call carries the action itself: a refresh in between rebuilds the records.
    connect(sender, signal, this, [this, action] {
        // The event loop depth and the device shown are taken at the moment of the click, not when
        // the queued call runs. This lets runRowAction compare them with the state it finds, for
        // instance after a dialog has opened a nested loop or another device has been selected.
        const int level = QThread::currentThread()->loopLevel();
        QMetaObject::invokeMethod(
            this, [this, action, shown = deviceId(), level] { runRowAction(action, shown, level); },
            Qt::QueuedConnection);
    });
}

QMenu *RaidConfigPage::actionMenu(int row) const
{
    // Gives null for a row without a menu, such as one where buildActionCell returned early.
    return m_menus.value(row);
}

// Puts an empty frame into the cell and returns it for the caller to fill. The table owns the
// frame and deletes the widget that was in the cell before, so pointers to the old labels and
// buttons end here. The vertical flag matters later as well: callers cast the layout back to the
// matching box type, and adjustTableColumnWidth tells a volume list from a single label by it.
QWidget *RaidConfigPage::cellFrame(int row, int column, bool vertical)
{
    auto *frame = new QWidget;
    frame->setStyleSheet(QStringLiteral("border: none;"));
    QBoxLayout *layout = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(frame))
                                  : static_cast<QBoxLayout *>(new QHBoxLayout(frame));
    layout->setContentsMargins(10, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(vertical ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setCellWidget(row, column, frame);
    return frame;
}

// Elides each of the first two lines on its own, so a long first line does not eat into the
// second. Further lines are not displayed in the cell, though the label's tooltip still has the
// full text.
QString RaidConfigPage::twoLineText(const QFont &font, const QString &text, int width) const
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() == 1)
        return metrics.elidedText(text, Qt::ElideRight, qMax(width, 0));
    return metrics.elidedText(lines.at(0), Qt::ElideRight, qMax(width, 0)) + QLatin1Char('\n')
        + metrics.elidedText(lines.at(1), Qt::ElideRight, qMax(width, 0));
}

// Builds rich text for a capacity of five words, such as "1.5 TB / 4 TB", with words 0 and 3 (here
// "1.5" and "4") in blue. It drops whole words instead of eliding the result, because a cut
// through the markup would break the tags. If "1.5 TB / 4" fits but the last "TB" does not, four
// words are shown, followed by "...".
QString RaidConfigPage::capacityDisplay(const QFont &font, const QString &text, int width) const
{
    const QFontMetrics metrics(font);
    const QStringList words = text.split(QLatin1Char(' '));
    // Any other word count has no known place for the numbers, so it is elided without colour. It
    // is still escaped, since the capacity label shows rich text.
    if (words.size() != 5)
        return metrics.elidedText(text, Qt::ElideRight, qMax(width, 0)).toHtmlEscaped();
    int shown = 0;
    QString joined;
    for (const QString &word : words) {
        const QString next = shown == 0 ? word : joined + QLatin1Char(' ') + word;
        // Text that comes back from elidedText unchanged fits the width. The plain words are
        // measured, not the markup, because tags take no room on screen.
        if (metrics.elidedText(next, Qt::ElideRight, qMax(width, 0)) != next)
            break;
        joined = next;
        ++shown;
    }
    // Even a column too narrow for the first word shows that word, so the cell never holds just
    // the dots.
    shown = qMax(shown, 1);
    QStringList parts;
    for (int i = 0; i < shown; ++i) {
        const QString word = words.at(i).toHtmlEscaped();
        parts << ((i == 0 || i == 3) ? QStringLiteral("<font color=\"#68BDFF\">%1</font>").arg(word) : word);
    }
    return parts.join(QLatin1Char(' ')) + (shown < 5 ? QStringLiteral("...") : QString());
}

void RaidConfigPage::addStorageItem(STORAGE_TYPE type, int row, int column, QString text, QString deviceId,
                                    QString serial, QString extra, unsigned char index, QString color,
                                    QString icon)
{
    // The builders below use the table and the row without checking them again, so a bad position
    // or a missing table stops here.
    if (!m_table || column < 0 || column > RaidColumn::Actions || row < 0 || row >= m_table->rowCount())
        return;
    // The volume lists of this record stay empty, so a Format cell added through this method gets
    // a single label and not a list of volumes.
    StorageInfo cell;
    cell.type = type;
    cell.serial = serial;
    cell.index = index;
    cell.text = text;
    cell.extra = extra;
    cell.color = color;
    cell.icon = icon;
    Q_UNUSED(deviceId) // the page's own snapshot names the enclosure
    switch (column) {
    case RaidColumn::Name:
    case RaidColumn::Configuration:
        buildTextCell(row, column, text, extra, type, index);
        break;
    case RaidColumn::Capacity:
        buildCapacityCell(row, text);
        break;
    case RaidColumn::Format:
        buildFormatCell(row, cell);
        break;
    case RaidColumn::Status:
        buildStatusCell(row, cell);
        break;
    // Of the columns let through by the check at the top, Actions is the one handled here.
    default:
        buildActionCell(row, cell);
        break;
    }
}

void RaidConfigPage::buildTextCell(int row, int column, const QString &text, const QString &extra,
                                   STORAGE_TYPE type, unsigned char index)
{
    QWidget *frame = cellFrame(row, column, true);
    const QString style = column == RaidColumn::Name
        ? QStringLiteral("color: white; font-size: 15px; font-weight: bold;")
        : QLatin1String(kLabelStyle);
    TextLabel *label = makeLabel(frame, text, style);
    // The label goes in first so that the button, if there is one, sits below it in the vertical
    // layout. Both are direct children of the frame, which is what fitRowToConfiguration adds up.
    frame->layout()->addWidget(label);
    // The over-provisioning dialog belongs to the maintenance subsystem: no button without it.
    if (column == RaidColumn::Configuration && !extra.isEmpty() && RaidMaintenanceDialogs::instance()) {
        auto *button = new Qcommon::PushButton(frame);
        button->setImage(extra);
        Retranslated::accessibleName(button, [] { return QObject::tr("Edit SSD Over-Provisioning"); });
        button->handCursorOnHover = true;
        frame->layout()->addWidget(button);
        RaidRowAction action;
        action.code = RaidActionOverProvisioning;
        action.type = type;
        action.index = index;
        action.row = row;
        mapAction(button, &QPushButton::clicked, action);
    }
    // The reserve is the part of the column that text cannot use. It has to match what is
    // subtracted from the column width when eliding, both here and in adjustTableColumnWidth.
    ColumnFitter::setTextReserve(label, kCellTextInset);
    if (column == RaidColumn::Configuration) {
        // configurationText takes the whole column width and subtracts the inset itself, unlike
        // twoLineText below. The row is fitted afterwards because the label's size hint depends on
        // the wrapped text.
        showLabelText(label, configurationText(label->font(), text, m_table->columnWidth(column)));
        fitRowToConfiguration(row);
    } else {
        showLabelText(label, twoLineText(label->font(), text, m_table->columnWidth(column) - kCellTextInset));
    }
}

// Wraps instead of eliding, so that the disk list stays readable in a narrow column. A line that
// fits is kept as it is. Otherwise "RAID 5 (Disk 1, 2, 3, 4)" first gives "RAID 5", and the rest
// is filled word by word: with room for "(Disk 1, 2," the next line is "3, 4)".
QString RaidConfigPage::configurationText(const QFont &font, const QString &text, int columnWidth) const
{
    const int width = columnWidth - kCellTextInset;
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString &line) { return metrics.horizontalAdvance(line) <= width; };
    QStringList shown;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (fits(line)) {
            shown << line;
            continue;
        }
        // "RAID 5 (Disk 1, 2, 3, 4)": the level on its own line, then the list ("（" in Chinese).
        QString rest = line;
        const int list = line.indexOf(QRegularExpression(QStringLiteral("[(\uFF08]")));
        // A bracket at position 0 has no level before it, and splitting there would add an empty
        // line. Without any bracket the whole line is wrapped by words.
        if (list > 0) {
            shown << metrics.elidedText(line.left(list).trimmed(), Qt::ElideRight, qMax(width, 0));
            rest = line.mid(list);
        }
        QString current;
        for (const QString &word : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word is added to an empty line whatever its width. Testing it there would push an
            // empty line ahead of a word wider than the column.
            if (!current.isEmpty() && !fits(longer)) {
                shown << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // Lines of several words were checked to fit, so eliding here changes the text only when a
        // single word is left that is too wide.
        shown << metrics.elidedText(current, Qt::ElideRight, qMax(width, 0));
    }
    return shown.join(QLatin1Char('\n'));
}

// Grows the row to hold the wrapped label and the button, but does not shrink it when the column
// gets wider. With a label of 60 px and a button of 24 px the row needs 16 + 60 + 24 = 100 px.
void RaidConfigPage::fitRowToConfiguration(int row)
{
    QWidget *frame = m_table->cellWidget(row, RaidColumn::Configuration);
    if (!frame)
        return;
    // Summed from the widgets: a layout skips them until the frame is first shown.
    int needed = 2 * kVolumeListPadding;
    for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        needed += child->sizeHint().height();
    if (m_table->rowHeight(row) < needed)
        m_table->setRowHeight(row, needed);
}

void RaidConfigPage::buildCapacityCell(int row, const QString &text)
{
    QWidget *frame = cellFrame(row, RaidColumn::Capacity, true);
    TextLabel *label = makeLabel(frame, text);
    // Set directly, since this label does not go through showLabelText. That function would turn a
    // label that is not clickable back to plain text and show the colour tags.
    label->setTextFormat(Qt::RichText);
    ColumnFitter::setTextReserve(label, kCellTextInset);
    frame->layout()->addWidget(label);
    label->setText(
        capacityDisplay(label->font(), text, m_table->columnWidth(RaidColumn::Capacity) - kCellTextInset));
}

// Without volume names the cell holds one label with the given text, which offers formatting when
// the host disk state is 0. With names it becomes a vertical list, where a volume that has a path
// can be opened by a click.
void RaidConfigPage::buildFormatCell(int row, const StorageInfo &cell)
{
    const int width = m_table->columnWidth(RaidColumn::Format);
    if (cell.volumeNames.isEmpty()) {
        QWidget *frame = cellFrame(row, RaidColumn::Format, false);
        // Stays -1 when the index is outside the port array for its type, so such a cell is drawn
        // as ordinary text and offers no formatting.
        int state = -1;
        if (cell.index < RuriRer::kRaidSlots && cell.type == STORAGE_TYPE_RAID)
            state = m_info.raidPorts[cell.index].hostDiskState;
        else if (cell.index < RuriRer::kDiskSlots && cell.type == STORAGE_TYPE_DISK)
            state = m_info.sataPorts[cell.index].hostDiskState;
        const bool unformatted = state == 0;
        TextLabel *label = makeLabel(frame, cell.text,
                                     unformatted ? QStringLiteral("color: #F9962D; font-size: 14px;")
                                                 : QLatin1String(kLabelStyle));
        frame->layout()->addWidget(label);
        if (unformatted) {
            makeClickable(label);
            RaidRowAction action;
            action.code = cell.type == STORAGE_TYPE_RAID ? RaidActionFormatGroup : RaidActionFormatDisk;
            action.serial = cell.serial;
            action.row = row;
            action.index = cell.index;
            action.type = cell.type;
            action.name = cell.extra;
            mapAction(label, &TextLabel::clicked, action);
        }
        ColumnFitter::setTextReserve(label, kCellTextInset);
        showLabelText(label, elide(label, cell.text, width - kCellTextInset));
        return;
    }
    QWidget *frame = cellFrame(row, RaidColumn::Format, true);
    bool first = true;
    int listHeight = 0;
    // Names, types and paths are parallel lists, so i also counts the entries skipped below.
    // value(i) gives an empty string where a type or path list is shorter than the names.
    for (int i = 0; i < cell.volumeNames.size(); ++i) {
        const QString name = cell.volumeNames.at(i).trimmed();
        if (name.isEmpty() || name == QLatin1String("(EFI)"))
            continue;
        TextLabel *label = makeLabel(frame, name);
        const QString type = cell.volumeTypes.value(i);
        // Replaces the tooltip set by makeLabel, which repeats the name, with the volume's type.
        label->setToolTip(plainTip(type));
        const QString path = cell.volumePaths.value(i);
        if (!path.isEmpty()) {
            makeClickable(label);
            RaidRowAction action;
            action.code = RaidActionOpenVolume;
            action.row = row;
            action.index = cell.index;
            action.type = cell.type;
            action.path = path;
            mapAction(label, &TextLabel::clicked, action);
        }
        // The gap goes before each label but the first one shown. Testing i instead would leave a
        // gap at the top when the first entry is skipped.
        if (!first) {
            static_cast<QVBoxLayout *>(frame->layout())->addSpacing(kVolumeSpacing);
            listHeight += kVolumeSpacing;
        }
        first = false;
        frame->layout()->addWidget(label);
        // The list uses 32 px where the single label uses kCellTextInset. adjustTableColumnWidth
        // makes the same choice by the frame's layout type, so the two places have to change
        // together.
        ColumnFitter::setTextReserve(label, 32);
        showLabelText(label, elide(label, name, width - 32));
        listHeight += label->sizeHint().height();
    }
    // The row's own height holds two volumes; a longer list grows the row so that no name is cut.
    // Summed from the labels: a layout skips them until the frame is first shown.
    const int needed = listHeight + 2 * kVolumeListPadding;
    if (m_table->rowHeight(row) < needed)
        m_table->setRowHeight(row, needed);
}

void RaidConfigPage::buildStatusCell(int row, const StorageInfo &cell)
{
    QWidget *frame = cellFrame(row, RaidColumn::Status, false);
    const int width = m_table->columnWidth(RaidColumn::Status);
    auto *iconLabel = new ImageLabel;
    iconLabel->setParent(frame);
    iconLabel->setAlignment(Qt::AlignCenter);
    const bool animated = cell.icon.contains(QLatin1String(".gif"));
    if (animated) {
        // QLabel does not take ownership of a movie, so the icon label is made its parent. The
        // animation then goes away with the cell.
        auto *movie = new QMovie(cell.icon, QByteArray(), iconLabel);
        iconLabel->setMovie(movie);
        movie->start();
    } else {
        iconLabel->setPixmap(QPixmap(cell.icon));
    }
    frame->layout()->addWidget(iconLabel);
    static_cast<QHBoxLayout *>(frame->layout())->addSpacing(6);
    TextLabel *label
        = makeLabel(frame, cell.text,
                    QStringLiteral("color: %1; font-size: 14px;")
                        .arg(QColor(cell.color).isValid() ? cell.color : QStringLiteral("#FFFFFF")));
    frame->layout()->addWidget(label);
    const QString id = deviceId();

    // The fields shared by the outcomes are filled first, and the branches below add a code and
    // its details. mapAction copies the action, so it comes last, when nothing more will change.
    RaidRowAction action;
    action.row = row;
    action.index = cell.index;
    action.type = cell.type;
    action.serial = cell.serial;
    int textWidth = width - 35;
    if (cell.type == STORAGE_TYPE_RAID && cell.index < RuriRer::kRaidSlots) {
        const _RAID_PORT &raid = m_info.raidPorts[cell.index];
        // The trimmed serial is the key under which the label is kept in m_statusLabels, so any
        // lookup has to trim in the same way.
        const QString serial = RuriRer::textOf(raid.serial, sizeof raid.serial).trimmed();
        const bool offline = RuriRerUtils::getInstance()->isRebuildOffline(m_info);
        MainWindowPageServices *host = MainWindowPageServices::instance();
        // An animated icon means the label is registered by serial and gets no click action. The
        // status switch is reached with still icons only.
        if (animated) {
            m_statusLabels.insert(serial, label);
        } else {
            switch (raid.status) {
            case RURIRER_RAIDSTATUS_FAILED:
            case RURIRER_RAIDSTATUS_DEGRADED: {
                makeClickable(label);
                const QString explanation
                    = host ? host->GetRAIDErrorMsg(m_info, raid, raid.status) : QString();
                if (!explanation.isEmpty()) {
                    action.code = RaidActionMessage;
                    // Plain text naming the disks' models as they report them: escaped, shown decoded.
                    action.text = Qcommon::richText(explanation.toHtmlEscaped());
                    action.buttons = QMessageBox::Ok;
                    action.icon = raid.status == RURIRER_RAIDSTATUS_FAILED ? QMessageBox::Critical
                                                                           : QMessageBox::Warning;
                }
                break;
            }
            case RURIRER_RAIDSTATUS_FAILED_OTHER:
                makeClickable(label);
                action.code = RaidActionRecover;
                action.deviceId = id;
                action.name = cell.extra;
                break;
            case RURIRER_RAIDSTATUS_REBUILDING:
                m_statusLabels.insert(serial, label);
                // While the rebuild runs offline the sleep and power notice does not apply, so the
                // label stays plain text. It is registered in m_statusLabels either way.
                if (!offline) {
                    makeClickable(label);
                    const QString name = (host ? host->getDeviceName(id) : id);
                    action.code = RaidActionMessage;
                    action.title = tr("RAID Rebuilding");
                    action.text = RuriRer::isDriveAdapterProduct(m_info.productId)
                        ? tr("If the host device stops supplying power to the %1, RAID rebuilding will pause "
                             "until "
                             "power is restored.")
                              .arg(name)
                        : tr("The %1 will enter sleep mode and pause RAID rebuilding when a USB cable is "
                             "disconnected "
                             "from the enclosure, or the host computer enters hibernation, standby, or sleep "
                             "mode.")
                                .arg(name)
                            + QLatin1Char('\n')
                            + tr("The %1 will resume RAID rebuilding when it exits sleep mode.").arg(name);
                    action.buttons = QMessageBox::Ok;
                    action.icon = QMessageBox::Warning;
                }
                break;
            case RURIRER_RAIDSTATUS_NORMAL:
                // A group can be normal in itself while its host disk state is 2. The click then
                // leads to the same action as for a single disk in that state.
                if (raid.hostDiskState == 2) {
                    makeClickable(label);
                    action.code = RaidActionUnreadable;
                    action.name = cell.extra;
                }
                break;
            default:
                break;
            }
        }
    } else if (cell.type == STORAGE_TYPE_DISK && cell.index < RuriRer::kDiskSlots) {
        const _SATA_PORT &disk = m_info.sataPorts[cell.index];
        const bool adapter = !RuriRer::isDriveAdapterProduct(m_info.productId)
            && RaidRowBuilder::isAdapterModel(RuriRer::textOf(disk.model, sizeof disk.model));
        if (adapter) {
            makeClickable(label);
            action.code = RaidActionAdapter;
            // Ports are indexed from 0 and disks are numbered from 1, so index 0 becomes disk 1.
            action.diskNumber = cell.index + 1;
            action.deviceId = id;
            action.modelName = RuriRerUtils::getInstance()->getProductName(m_info.productId);
        } else if (disk.hostDiskState == 2) {
            makeClickable(label);
            action.code = RaidActionUnreadable;
            action.name = cell.extra;
        }
        textWidth = width - iconLabel->sizeHint().width() - 15;
    }
    // A negative code means that no branch chose an action, so nothing is connected.
    if (action.code >= 0)
        mapAction(label, &TextLabel::clicked, action);
    // Turns the text width back into the reserve: 35 px for a group, and the icon's width plus 15
    // px for a disk, so a 20 px icon also gives 35.
    ColumnFitter::setTextReserve(label, width - textWidth);
    showLabelText(label, elide(label, cell.text, textWidth));
}

void RaidConfigPage::buildActionCell(int row, const StorageInfo &cell)
{
    // Returns before a frame is made, so the cell gets neither a button nor an entry in m_menus.
    // The index check also protects the raidPorts access below.
    if (cell.text.isEmpty() || cell.index >= RuriRer::kRaidSlots)
        return;
    const QStringList codes = cell.text.split(QLatin1Char('\t'));
    // The cell's text is a tab-separated list of decimal action codes. Whole entries are compared,
    // so a list of 2 and 7 matches 2 and 7 but not 27.
    auto has = [&](int code) { return codes.contains(QString::number(code)); };
    const _RAID_PORT &raid = m_info.raidPorts[cell.index];
    const bool maintenance = RaidMaintenanceDialogs::instance() != nullptr;

    QWidget *frame = cellFrame(row, RaidColumn::Actions, false);
    // Centred, without the text cells' indent: the 30 px column showed 20 px of the 24 px button.
    frame->layout()->setContentsMargins(0, 0, 0, 0);
    frame->layout()->setAlignment(Qt::AlignCenter);
    auto *button = new Qcommon::PushButton(frame);
    button->setImage(QStringLiteral(":/images/item_btn_more.png"));
    Retranslated::accessibleName(button, [] { return QObject::tr("Actions"); });
    button->handCursorOnHover = true;
    // The menu belongs to the button and the button to the frame, so replacing the cell deletes
    // them all. m_menus keeps a plain pointer and does not extend the menu's life.
    auto *menu = new QMenu(button);
    menu->setStyleSheet(DarkTheme::menuStyle(13));
    RaidRowAction base;
    base.serial = cell.serial;
    base.row = row;
    base.index = cell.index;
    base.type = cell.type;
    // A disabled entry or one with code -1 is shown but not connected. The lambda captures by
    // reference, which holds because it is called only within this method, while the connected
    // action is a copy.
    auto addItem = [&](const QString &text, int code, bool enabled) {
        QAction *item = menu->addAction(text);
        item->setEnabled(enabled);
        if (enabled && code >= 0) {
            RaidRowAction action = base;
            action.code = code;
            // False while scrubbing runs, when the scrubbing entry reads as the stop command, and
            // true otherwise.
            action.start = raid.status != RURIRER_RAIDSTATUS_SCRUBBING;
            mapAction(item, &QAction::triggered, action);
        }
    };
    if (has(RaidActionPriority))
        addItem(tr("Edit Resync Priority"), RaidActionPriority, true);
    if (has(RaidActionRemove))
        addItem(tr("Remove RAID Group"), RaidActionRemove, true);
    // The maintenance dialogs come from their own subsystem; without it their entries stay out.
    if (maintenance && has(RaidActionUpgradeUnavailable))
        addItem(tr("RAID Expand/Migrate"), -1, false);
    else if (maintenance && has(RaidActionUpgrade))
        addItem(tr("RAID Expand/Migrate"), RaidActionUpgrade, true);
    if (maintenance && has(RaidActionSpares))
        addItem(tr("Assign Spare Disks"), RaidActionSpares, true);
    if (maintenance && has(RaidActionReplace))
        addItem(tr("Replace Disks One by One"), RaidActionReplace, raid.status == RURIRER_RAIDSTATUS_NORMAL);
    // The entry stays enabled while scrubbing runs, so that it can be stopped. In other states it
    // can be started from normal only, and is greyed out in a degraded or rebuilding group.
    if (has(RaidActionScrubbing)
        && (raid.raidType == RURIRER_RAIDTYPE_RAID5 || raid.raidType == RURIRER_RAIDTYPE_RAID6)) {
        const bool scrubbing = raid.status == RURIRER_RAIDSTATUS_SCRUBBING;
        addItem(scrubbing ? tr("Stop RAID Scrubbing") : tr("RAID Scrubbing"), RaidActionScrubbing,
                scrubbing || raid.status == RURIRER_RAIDSTATUS_NORMAL);
    }
    if (maintenance && has(RaidActionOverProvisioning))
        addItem(tr("Edit SSD Over-Provisioning"), RaidActionOverProvisioning, true);
    button->setMenu(menu);
    // A push button with a menu draws a small arrow, which would sit on top of the icon. The rule
    // is appended so that the button's existing style is kept.
    button->setStyleSheet(button->styleSheet() + QStringLiteral(" QPushButton::menu-indicator{image:none;}"));
    frame->layout()->addWidget(button);
    m_menus.insert(row, menu);
}

// Works out each text in the resized column again from the label's full text, not from what is
// displayed, so widening a column brings back what was cut. The Actions column holds no text and
// is left out.
void RaidConfigPage::adjustTableColumnWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex < 0 || logicalIndex > RaidColumn::Status)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QWidget *frame = m_table->cellWidget(row, logicalIndex);
        if (!frame || !frame->layout())
            continue;
        const QList<TextLabel *> labels
            = frame->findChildren<TextLabel *>(QString(), Qt::FindDirectChildrenOnly);
        // Capacity text carries colour markup, so it is rebuilt by capacityDisplay and set
        // directly, without passing through showLabelText.
        if (logicalIndex == RaidColumn::Capacity) {
            TextLabel *label = labels.value(0);
            if (label && !label->fullText().isEmpty()) {
                const QString text
                    = capacityDisplay(label->font(), label->fullText(), newSize - kCellTextInset);
                if (label->text() != text)
                    label->setText(text);
            }
            continue;
        }
        for (TextLabel *label : labels) {
            if (label->fullText().isEmpty())
                continue;
            QString display;
            if (logicalIndex == RaidColumn::Status)
                display = elide(label, label->fullText(), newSize - 35);
            else if (logicalIndex == RaidColumn::Format)
                display
                    = elide(label, label->fullText(),
                            newSize - (qobject_cast<QVBoxLayout *>(frame->layout()) ? 32 : kCellTextInset));
            else if (logicalIndex == RaidColumn::Configuration)
                display = configurationText(label->font(), label->fullText(), newSize);
            else
                display = twoLineText(label->font(), label->fullText(), newSize - kCellTextInset);
            showLabelText(label, display);
        }
        // A narrower column wraps the disk list onto more lines, which may need a taller row. The
        // volume list is elided on one line per name, so its height does not change with the
        // width.
        if (logicalIndex == RaidColumn::Configuration)
            fitRowToConfiguration(row);
    }
}

// Splits a cell's text into the pieces that have to fit on one line. With tight set, "RAID 5 (Disk
// 1, 2)" in the Configuration column gives "RAID 5", "(Disk", "1," and "2)". In other cases the
// lines are returned whole.
QStringList RaidConfigPage::cellLines(int column, const QString &text, bool tight)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!tight || column != RaidColumn::Configuration)
        return lines;
    // What configurationText keeps on one line: the level, and each word of the disk list.
    QStringList words;
    for (const QString &line : lines) {
        // Without a bracket the index is -1, which is raised to 0: the level is then an empty
        // string and the whole line is split into words.
        const int list = line.indexOf(QRegularExpression(QStringLiteral("[(\uFF08]")));
        words << line.left(qMax(list, 0)).trimmed();
        words += line.mid(qMax(list, 0)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return words;
}
