/*
 * Lays out one disk's details in two columns with a separator between them and fills them from the
 * record given to showDisk(). The constructor builds both columns first, because retranslate() and
 * setSsdRowsVisible() write to the labels made there. showDisk() stores a copy of the record,
 * turns its two states into coloured words, resets the SSD rows and puts the trim row back to
 * unknown, so setTrim() has to come after it. Clicks leave as signals: the status and S.M.A.R.T.
 * words send the slot of the stored record, the trim link asks for trim to be enabled.
 */
#include "DiskDetailsPanel.h"

#include "DiskPageRules.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStackedLayout>

#include <algorithm>

namespace {
const char kTooltipStyle[] = "QToolTip {color: white; background-color: #333333; border: 1px solid #626262;}";

// Setting a style sheet replaces the previous one whole, so the tooltip rules are appended each
// time the size or colour of a word changes; otherwise the tooltip would lose its look.
QString wordSheet(int pixelSize, const QString &colour)
{
    return QStringLiteral("QLabel {font-size: %1px;color:%2}").arg(pixelSize).arg(colour)
        + QLatin1String(kTooltipStyle);
}

// Plain text format, so characters such as "<" in a value are shown as they are and not read as
// markup.
QLabel *whiteLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    return label;
}

Qcommon::PushButton *infoButton(QWidget *parent)
{
    auto *button = new Qcommon::PushButton(parent);
    button->setImage(QStringLiteral(":/images/ic_fun_info.png"), QStringLiteral(":/images/ic_fun_info.png"));
    button->handCursorOnHover = true;
    Retranslated::accessibleName(button, [] { return DiskDetailsPanel::tr("More Information"); });
    return button;
}

// These three also give the room for the status word in showDisk(): 200 - 28 - 10 = 162 pixels.
// Changing one changes the size at which a long word begins to shrink.
constexpr int kLeftColumnWidth = 200;
constexpr int kStatusIconSize = 28;
constexpr int kStatusSpacing = 10;

/**
 * The largest pixel size from @p largest down to 12 at which no word of @p text is wider than
 * @p width: the label wraps between words, only a word wider than the label would be cut.
 */
int fittingPixelSize(QFont font, const QString &text, int width, int largest)
{
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int pixelSize = largest;
    // Size 12 is returned without being measured, so a very long word may still be too wide there.
    // A text without words passes the first test and keeps the largest size.
    for (; pixelSize > 12; --pixelSize) {
        font.setPixelSize(pixelSize);
        const QFontMetrics metrics(font);
        if (std::all_of(words.cbegin(), words.cend(),
                        [&](const QString &word) { return metrics.horizontalAdvance(word) <= width; }))
            break;
    }
    return pixelSize;
}

// What one state looks like on the panel; showDisk() fills one for the overall status and one for
// S.M.A.R.T., with icons of different sizes.
struct Verdict
{
    QString icon;
    QString colour;
    QString word;
};

// The starting value for both verdicts, which showDisk() replaces for errors and warnings. The
// word is translated at the call, so it follows the language in use at that time.
Verdict good(const QString &icon)
{
    return { icon, QStringLiteral("#39DC58"), DiskDetailsPanel::tr("Good") };
}
} // namespace

DiskDetailsPanel::DiskDetailsPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("diskDetailsPanel"));
    setStyleSheet(QStringLiteral("border : 0px;"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 20, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(15);
    grid->addWidget(buildLeftColumn(), 0, 0, Qt::AlignTop);
    m_separator = new QWidget(this);
    m_separator->setFixedSize(1, 305);
    m_separator->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 15)"));
    grid->addWidget(m_separator, 0, 1, Qt::AlignTop);
    grid->addWidget(buildRightColumn(), 0, 2, Qt::AlignTop);
    // Column 3 holds nothing and takes the spare width, which keeps the two columns and the
    // separator together at the left.
    grid->setColumnStretch(3, 1);
    retranslate();
    setSsdRowsVisible(false);
}

QWidget *DiskDetailsPanel::buildLeftColumn()
{
    auto *column = new QWidget(this);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(20);

    // Made without a parent; adding it to the grid hands it to the column widget, which then owns
    // it.
    m_picture = new ImageLabel;
    m_picture->setFixedSize(68, 68);
    grid->addWidget(m_picture, 0, 0, Qt::AlignCenter);

    m_name = new QLabel(column);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFixedSize(160, 70);
    m_name->setStyleSheet(QStringLiteral("font-size: 17px;font-weight: bold;color: white"));
    grid->addWidget(m_name, 1, 0, Qt::AlignCenter);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(kStatusSpacing);
    m_statusIcon = new ImageLabel;
    m_statusIcon->setFixedSize(kStatusIconSize, kStatusIconSize);
    m_statusWord = new TextLabel(false, column);
    m_statusWord->setWordWrap(true);
    m_statusWord->setAlignment(Qt::AlignCenter);
    m_statusWord->clickable = true;
    statusRow->addStretch();
    statusRow->addWidget(m_statusIcon, 0, Qt::AlignRight | Qt::AlignVCenter);
    statusRow->addWidget(m_statusWord, 0, Qt::AlignVCenter);
    statusRow->addStretch();
    grid->addLayout(statusRow, 2, 0, Qt::AlignCenter);
    column->setFixedWidth(kLeftColumnWidth);
    // The slot is read from m_disk at the moment of the click, so this single connection serves
    // whichever disk was shown last.
    connect(m_statusWord, &TextLabel::clicked, this, [this] { emit smartClicked(m_disk.slot); });
    return column;
}

// The Row values are both the indexes of the caption and value arrays and the grid rows, so a new
// row has to be added to the enum before RowCount and gets its place from there. Rows from
// RowHostWrites on are treated as SSD rows by setSsdRowsVisible().
QWidget *DiskDetailsPanel::buildRightColumn()
{
    auto *column = new QWidget(this);
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(10, 0, 0, 0);
    grid->setHorizontalSpacing(25);
    grid->setVerticalSpacing(17);

    for (int row = 0; row < RowCount; ++row) {
        m_captions[row] = whiteLabel(column);
        // The S.M.A.R.T. value is the clickable word made further down, so its array entry stays
        // null until then.
        if (row != RowSmart)
            m_values[row] = whiteLabel(column);
    }
    m_lifeInfo = infoButton(column);
    m_trimInfo = infoButton(column);
    for (int row = 0; row < RowCount; ++row) {
        // These two captions share their grid cell with an information button, hence the nested
        // row.
        if (row == RowLife || row == RowTrim) {
            auto *captionRow = new QHBoxLayout;
            captionRow->setSpacing(5);
            captionRow->addWidget(m_captions[row]);
            captionRow->addWidget(row == RowLife ? m_lifeInfo : m_trimInfo);
            captionRow->addStretch();
            grid->addLayout(captionRow, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            grid->addWidget(m_captions[row], row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // Row 0: icon, 10 pixels, the clickable S.M.A.R.T. word.
    auto *smartCell = new QHBoxLayout;
    smartCell->setSpacing(10);
    m_smartIcon = new ImageLabel;
    m_smartIcon->setFixedHeight(20);
    m_smartWord = new TextLabel(false, column);
    m_smartWord->clickable = true;
    m_smartWord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    smartCell->addWidget(m_smartIcon);
    smartCell->addWidget(m_smartWord);
    smartCell->addStretch();
    grid->addLayout(smartCell, RowSmart, 1, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_smartWord, &TextLabel::clicked, this, [this] { emit smartClicked(m_disk.slot); });
    // Fills the gap left by the first loop, so value(RowSmart) returns the clickable word like the
    // label of any other row.
    m_values[RowSmart] = m_smartWord;

    for (int row = RowCapacity; row < RowCount; ++row) {
        // The life value is left out here, since it goes into the stacked cell below and not
        // straight into the grid.
        if (row != RowLife)
            grid->addWidget(m_values[row], row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Row 6: the text, or laid over it the bar with its percentage.
    m_lifeCell = new QWidget(column);
    auto *stack = new QStackedLayout(m_lifeCell);
    // StackAll keeps both layers shown instead of just the current one. Which of them is seen
    // depends on setSsdRowsVisible() and showDisk(), which hide and show the text, the bar and the
    // percentage one by one.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto *barRow = new QWidget(m_lifeCell);
    auto *barLayout = new QHBoxLayout(barRow);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(10);
    m_lifeBar = new QProgressBar(barRow);
    m_lifeBar->setFixedSize(150, 12);
    m_lifeBar->setRange(0, 100);
    // The percentage has its own label beside the bar.
    m_lifeBar->setTextVisible(false);
    m_lifeBar->setStyleSheet(
        QStringLiteral("QProgressBar {background-color: #D8D8D8; border-radius: 6px; height: 8px;}"
                       "QProgressBar::chunk {background-color: #3CAAFF; border-radius: 6px;}"));
    m_lifePercent = whiteLabel(barRow);
    m_lifePercent->setText(QStringLiteral("0 %"));
    barLayout->addWidget(m_lifeBar, 0, Qt::AlignVCenter);
    barLayout->addWidget(m_lifePercent, 0, Qt::AlignVCenter);
    barLayout->addStretch();
    stack->addWidget(m_values[RowLife]);
    stack->addWidget(barRow);
    grid->addWidget(m_lifeCell, RowLife, 1, Qt::AlignLeft | Qt::AlignVCenter);

    QLabel *trimValue = m_values[RowTrim];
    // Rich text, because setTrim() may put a link here; for that reason setTrim() escapes the
    // translated words it inserts.
    trimValue->setTextFormat(Qt::RichText);
    // The link leads nowhere: a click has to arrive as linkActivated, which is passed on as
    // enableTrimClicked, and must not open a browser.
    trimValue->setOpenExternalLinks(false);
    trimValue->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(trimValue, &QLabel::linkActivated, this, [this](const QString &) { emit enableTrimClicked(); });
    return column;
}

// Gives null for a row outside 0 to RowCount - 1, so callers with a computed row have to check the
// result.
QLabel *DiskDetailsPanel::value(int row) const
{
    return row >= 0 && row < RowCount ? m_values[row] : nullptr;
}

QLabel *DiskDetailsPanel::caption(int row) const
{
    return row >= 0 && row < RowCount ? m_captions[row] : nullptr;
}

// Sets the captions only. The verdict words and the trim text keep their old language until
// showDisk() and setTrim() run again.
void DiskDetailsPanel::retranslate()
{
    m_captions[RowSmart]->setText(tr("S.M.A.R.T. information:"));
    m_captions[RowCapacity]->setText(tr("Capacity:"));
    m_captions[RowBus]->setText(tr("Bus type:"));
    m_captions[RowPowerOn]->setText(tr("Power-on hours:"));
    m_captions[RowHostWrites]->setText(tr("Total host writes:"));
    m_captions[RowNandWrites]->setText(tr("Total NAND writes:"));
    m_captions[RowLife]->setText(tr("Estimated remaining life:"));
    m_captions[RowTrim]->setText(tr("SSD Trim:"));
}

// Switches the rows from RowHostWrites to RowTrim together. The bar and its percentage end up
// hidden in both cases, so the life row starts as text and showDisk() swaps in the bar afterwards.
void DiskDetailsPanel::setSsdRowsVisible(bool visible)
{
    for (int row = RowHostWrites; row < RowCount; ++row) {
        m_captions[row]->setVisible(visible);
        m_values[row]->setVisible(visible);
    }
    m_lifeCell->setVisible(visible);
    m_lifeBar->setVisible(false);
    m_lifePercent->setVisible(false);
    m_lifeInfo->setVisible(visible);
    m_trimInfo->setVisible(visible);
}

// Can be called again for another disk: the verdicts, the font sizes and the row visibility are
// worked out afresh from the record. For a hard disk the SSD rows are hidden and their write and
// life texts left as they were.
void DiskDetailsPanel::showDisk(const DiskDetailInfo &disk)
{
    m_disk = disk;
    const int status = disk.displayStatus;
    const int smart = disk.smartState;
    Verdict overall = good(QStringLiteral(":/images/ic_ok_28.png"));
    Verdict verdict = good(QStringLiteral(":/images/ic_ok_20.png"));
    // The worse of the two states decides the overall word: a good status with a S.M.A.R.T.
    // warning reads "Warning" overall. The S.M.A.R.T. word follows its own state, so a failed disk
    // with a good S.M.A.R.T. state shows "Error" above and "Good" in the row.
    if (status == DISK_STATUS_ICON_ERROR || smart == DISK_STATUS_ICON_ERROR) {
        overall = { QStringLiteral(":/images/ic_error_28.png"), QStringLiteral("#FF4545"), tr("Error") };
        if (smart == DISK_STATUS_ICON_ERROR)
            verdict = { QStringLiteral(":/images/ic_error_20.png"), QStringLiteral("#FF4545"), tr("Error") };
    } else if (status == DISK_STATUS_ICON_WARNING || smart == DISK_STATUS_ICON_WARNING) {
        overall = { QStringLiteral(":/images/ic_warn_28.png"), QStringLiteral("#F9962D"), tr("Warning") };
        if (smart == DISK_STATUS_ICON_WARNING)
            verdict = { QStringLiteral(":/images/ic_warn_20.png"), QStringLiteral("#F9962D"), tr("Warning") };
    }
    m_statusIcon->setPixmap(QPixmap(overall.icon));
    // A long word for the verdict ("Предупреждение") shrinks rather than being cut.
    const int statusSize = fittingPixelSize(m_statusWord->font(), overall.word,
                                            kLeftColumnWidth - kStatusIconSize - kStatusSpacing, 18);
    m_statusWord->setStyleSheet(wordSheet(statusSize, overall.colour));
    // SetText() and setText() are two different calls, told apart by their first letter: the
    // former gets the bare word, the latter the underlined markup. The word is escaped for the
    // markup but not for the tooltip.
    m_statusWord->SetText(overall.word);
    m_statusWord->setText(QStringLiteral("<u>%1</u>").arg(overall.word.toHtmlEscaped()));
    m_statusWord->setToolTip(overall.word);
    m_smartIcon->setPixmap(QPixmap(verdict.icon));
    m_smartWord->setStyleSheet(wordSheet(14, verdict.colour));
    m_smartWord->SetText(verdict.word);
    m_smartWord->setText(QStringLiteral("<u>%1</u>").arg(verdict.word.toHtmlEscaped()));
    m_smartWord->setToolTip(verdict.word);

    m_picture->setPixmap(QPixmap(disk.ssd ? QStringLiteral(":/images/ic_disk_ssd.png")
                                          : QStringLiteral(":/images/ic_disk_hdd.png")));
    // Long model words are cut into lines of 14 characters; the bold face shrinks until they fit.
    const QString name = DiskPageRules::detailName(disk.model);
    QFont nameFont = m_name->font();
    // The label is drawn bold, so it has to be measured bold; the regular face is usually narrower
    // and would let a word through that is then cut.
    nameFont.setBold(true);
    const int pixelSize = fittingPixelSize(nameFont, name, m_name->width(), 17);
    m_name->setStyleSheet(QStringLiteral("font-size: %1px;font-weight: bold;color: white").arg(pixelSize));
    m_name->setText(name);

    RuriRerUtils *utils = RuriRerUtils::getInstance();
    m_values[RowCapacity]->setText(disk.capacity);
    m_values[RowBus]->setText(utils->getDiskBusTypeName(RURIRER_INTERFACE_TYPE(disk.interfaceType)));
    m_values[RowPowerOn]->setText(DiskPageRules::powerOnText(static_cast<unsigned int>(disk.powerOnHours)));

    // Has to come before the life row is filled, as it hides the bar again and shows the text.
    setSsdRowsVisible(disk.ssd != 0);
    if (disk.ssd) {
        m_values[RowHostWrites]->setText(DiskPageRules::writesText(disk.hostWrites));
        m_values[RowNandWrites]->setText(DiskPageRules::writesText(disk.nandWrites));
        m_values[RowLife]->setText(QStringLiteral("--"));
        // A known life, say 87, hides the "--" and shows the bar at 87 with "87%" beside it;
        // otherwise the "--" set above stays.
        if (DiskPageRules::lifeKnown(disk.remainingLife)) {
            m_values[RowLife]->setVisible(false);
            m_lifeBar->setVisible(true);
            m_lifePercent->setVisible(true);
            m_lifeBar->setValue(disk.remainingLife);
            m_lifePercent->setText(QStringLiteral("%1%").arg(disk.remainingLife));
        }
    }
    // Clears the state of the disk shown before, so a trim answer set ahead of this call would be
    // lost.
    setTrim(TrimUnknown);
}

// Stores the state for trim() and writes the row. Only the disabled state is a link, so trim can
// be asked for just when it is known to be off.
void DiskDetailsPanel::setTrim(TrimDisplay trim)
{
    m_trim = trim;
    QLabel *label = m_values[RowTrim];
    switch (trim) {
    case TrimEnabled:
        label->setText(tr("Enabled").toHtmlEscaped());
        break;
    case TrimDisabled:
        // The address is a mere filler: the handler connected in buildRightColumn() ignores it.
        label->setText(QStringLiteral("<a href=\" \" style=\"color: #00C8FF\">%1</a>")
                           .arg(tr("Disabled").toHtmlEscaped()));
        break;
    case TrimUnknown:
        label->setText(QStringLiteral("--"));
        break;
    }
}

// Replaces the 305 pixels set in the constructor; the width stays 1.
void DiskDetailsPanel::setSeparatorHeight(int height)
{
    m_separator->setFixedHeight(height);
}
