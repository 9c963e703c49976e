/*
 * Builds a dialog of one disk's S.M.A.R.T. state from a controller record that is read during
 * construction and not kept. The constructor runs buildCards, then buildTable, then buildBanner if
 * an error bit calls for it. The first two must keep that order, because buildTable recolours the
 * temperature label that buildCards creates. Row verdicts come from getSMARTAttriStatus, except
 * that temperature rows follow the flag the opener passed in. When the dialog is shown, showEvent
 * gives the description column the width the others leave.
 */
#include "SMARTInfo.h"

#include "DiskPageRules.h"
#include "DiskStyles.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "RuriRerUtils.h"
#include "TableSortItems.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kFixedWidth = 950;
constexpr int kRowHeight = 41;
constexpr int kVisibleRows = 10;
// Names are cut at this pixel width whatever width the column gets later; the tooltip keeps the
// full name.
constexpr int kDescriptionElideWidth = 257;
// Sum of the other widths set in buildTable: 55 + 80 + 80 + 80 + 90 + 80 = 465. Change both
// together.
constexpr int kOtherColumnsWidth = 465; // every column but "Description"
// This mask and the next are complements over 16 bits, so a set bit shows either on the access
// history card or as the banner, not both.
constexpr quint16 kAccessHistoryErrors = 0x000C;
constexpr quint16 kOtherDiskErrors = 0xFFF3;
const char kGood[] = "#39DC58";
const char kWarning[] = "#F9962D";
const char kError[] = "#FF4545";

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 14px;color: #D3D3D3"));
    return label;
}

// Plain text keeps characters such as "<" in a device's text from being read as markup.
QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 14px;color: white"));
    return label;
}

// A style sheet is replaced as a whole, so the font size has to be given again with each colour.
void setColouredText(QLabel *label, const QString &text, const char *colour, int pixelSize = 14)
{
    label->setText(text);
    label->setStyleSheet(
        QStringLiteral("font-size: %1px;color: %2").arg(pixelSize).arg(QLatin1String(colour)));
}

QWidget *verticalLine(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedSize(1, 30);
    line->setStyleSheet(QStringLiteral("background-color: white"));
    return line;
}

// Joins the six raw bytes, lowest byte first, by starting at the highest index. Bytes 10 27 00 00
// 00 00 (hex) give 0x2710, which is 10000.
quint64 rawValue(const _SMART_ATTRIBUTE &entry)
{
    quint64 value = 0;
    for (int i = 5; i >= 0; --i)
        value = (value << 8) | entry.raw[i];
    return value;
}

// Returns the same item so that the call can be nested inside setItem(), which then gives the
// table ownership.
QTableWidgetItem *styled(QTableWidgetItem *item, const QString &colour = QStringLiteral("white"))
{
    item->setFlags(Qt::NoItemFlags);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setForeground(QColor(colour));
    return item;
}
} // namespace

// Takes the low raw byte of the first temperature attribute in record order, and falls back to the
// port's own reading when that gives 0. A slot out of range gives 0, the value for no reading.
int SMARTInfo::cardTemperature(const _CONTROLLER_INFO &info, int slot)
{
    if (slot < 0 || slot >= RuriRer::kDiskSlots)
        return 0;
    int celsius = 0;
    for (const _SMART_ATTRIBUTE &entry : info.smart.disks[slot].attributes) {
        if (isTemperatureAttribute(entry.id)) {
            celsius = entry.raw[0];
            // The first match ends the search even if it reads 0; a second temperature attribute
            // is not consulted.
            break;
        }
    }
    // The record's field is signed in meaning: enclosures without a reading store -1.
    const auto slotCelsius = static_cast<std::int32_t>(info.sataPorts[slot].temperature);
    if (celsius == 0 && slotCelsius > 0)
        celsius = slotCelsius;
    return celsius;
}

SMARTInfo::SMARTInfo(const QString &title, _CONTROLLER_INFO *info, int slot, bool temperatureWarning,
                     QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_temperatureWarning(temperatureWarning)
{
    setObjectName(QStringLiteral("SMART Info"));
    setFixedWidth(kFixedWidth);
    // Stands in for a null record. It is a local, so the reference below must not be kept beyond
    // the constructor.
    _CONTROLLER_INFO empty {};
    const _CONTROLLER_INFO &snapshot = info ? *info : empty;
    // Keeps the array indexing in buildCards and buildTable within bounds.
    if (slot < 0 || slot >= RuriRer::kDiskSlots)
        slot = 0;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 20);
    layout->setSpacing(0);
    layout->addLayout(headerRow(title, false));
    titleLabel()->setFixedHeight(kHeaderHeight); // centred in the painted band

    auto *body = new QVBoxLayout;
    body->setContentsMargins(25, 20, 25, 0);
    body->setSpacing(15);
    body->addWidget(buildCards(snapshot, slot));

    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: white"));
    body->addWidget(line);

    auto *caption = new QLabel(tr("S.M.A.R.T. Information"), this);
    caption->setStyleSheet(QStringLiteral("font-size: 14px;color: white;font-weight: bold"));
    body->addWidget(caption);

    buildTable(snapshot, slot);
    body->addWidget(m_table);

    // Access history errors alone raise no banner: 0x0004 & 0xFFF3 is 0, while 0x0014 & 0xFFF3
    // leaves 0x0010. Without a banner m_banner stays null.
    if (snapshot.sataPorts[slot].errorBits & kOtherDiskErrors)
        body->addWidget(buildBanner());

    m_close = new Qcommon::PushButton(tr("Close"), this);
    m_close->KAVOStyle3();
    m_close->handCursorOnHover = true;
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    body->addLayout(buttons);

    // Only now does the body belong to a widget's layout, which makes the dialog the parent and
    // owner of the table.
    layout->addLayout(body);
}

QWidget *SMARTInfo::buildCards(const _CONTROLLER_INFO &info, int slot)
{
    const _SATA_PORT &port = info.sataPorts[slot];
    auto *row = new QWidget(this);
    auto *cards = new QHBoxLayout(row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(15);

    // Puts a separator line before each card but the first. The value label must already exist,
    // since the caller keeps it in a member.
    auto addCard = [&](const QString &caption, QLabel *value, bool first) {
        if (!first)
            cards->addWidget(verticalLine(row), 0, Qt::AlignVCenter);
        auto *card = new QVBoxLayout;
        card->setSpacing(6);
        card->addWidget(captionLabel(caption, row));
        card->addWidget(value);
        cards->addLayout(card);
    };

    m_temperature = valueLabel(row);
    const int celsius = cardTemperature(info, slot);
    if (celsius > 0) {
        const QChar degree(0x00B0);
        // Fahrenheit is rounded down by integer division: 41 gives 369 / 5 = 73, plus 32 is 105.
        // The colour is green at first; buildTable changes it when the opener flagged the
        // temperature.
        setColouredText(m_temperature,
                        QStringLiteral("%1%2C/ %3%2F").arg(celsius).arg(degree).arg(celsius * 9 / 5 + 32),
                        kGood);
    } else {
        setColouredText(m_temperature, QStringLiteral("--"), "white");
    }
    addCard(tr("Temperature"), m_temperature, true);

    m_accessHistory = valueLabel(row);
    if (port.errorBits & kAccessHistoryErrors)
        setColouredText(m_accessHistory, tr("Error"), kError);
    else
        setColouredText(m_accessHistory, tr("Good"), kGood);
    addCard(tr("Disk Access History (I/O)"), m_accessHistory, false);

    m_speed = valueLabel(row);
    // valueLabel() sets plain text, which would show the font tag literally.
    m_speed->setTextFormat(Qt::RichText);
    m_speed->setText(QStringLiteral("<font color=\"#68BDFF\">%1</font> Gbps")
                         .arg(RuriRerUtils::getInstance()->sataPortSpeedToString(port.linkSpeed)));
    addCard(tr("Current Speed"), m_speed, false);

    m_firmware = valueLabel(row);
    m_firmware->setText(DiskPageRules::fieldText(port.firmware, sizeof(port.firmware)));
    addCard(tr("Firmware Version"), m_firmware, false);

    cards->addStretch();
    return row;
}

// Fills one row per used attribute entry and leaves the rows in record order until the user clicks
// a header. Needs m_temperature to exist.
void SMARTInfo::buildTable(const _CONTROLLER_INFO &info, int slot)
{
    const auto kind = RURIRER_VENDOR_PRODUCT(info.sataPorts[slot].mediaKind);
    // Parented by the layout only after it is styled (see DiskInfoPage::buildTable).
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName(QStringLiteral("smartAttributes"));
    Retranslated::accessibleName(m_table, [] { return tr("S.M.A.R.T. Attributes"); });
    m_table->setHorizontalHeaderLabels({ tr("ID"), tr("Description"), tr("Current"), tr("Worst"),
                                         tr("Threshold"), tr("Raw Value"), tr("Status") });
    // The description's 190 is only a starting width, which showEvent enlarges when there is room.
    const int widths[ColumnCount] = { 55, 190, 80, 80, 80, 90, 80 };
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setFixedHeight(32);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    // Header, ten rows and 2 pixels make 32 + 410 + 2 = 444; further rows are reached by
    // scrolling.
    m_table->setFixedHeight(32 + kRowHeight * kVisibleRows + 2);
    m_table->setStyleSheet(
        QStringLiteral(
            "QTableWidget {background-color: #262626; border: none; font-size: 13px; color: white;}"
            "QTableWidget::item {border-bottom: 1px solid rgba(255, 255, 255, 15); padding-left: 5px;}")
        + DiskStyles::tableHeader(5, 13) + DiskStyles::scrollBars());

    // Elision is measured with the 13 pixel size that the style sheet gives the cells, so the two
    // sizes must stay equal.
    QFont itemFont = m_table->font();
    itemFont.setPixelSize(13);
    const QFontMetrics metrics(itemFont);
    RuriRerUtils *utils = RuriRerUtils::getInstance();

    // Rows stay in table order while they are filled; a header click sorts them afterwards.
    m_table->setSortingEnabled(false);
    for (const _SMART_ATTRIBUTE &entry : info.smart.disks[slot].attributes) {
        // An id of 0 marks an unused entry.
        if (entry.id == 0)
            continue;
        // The row number stays valid for all the setItem() calls below only because sorting is
        // off; a sorted table could move the row between two of them.
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QString name = utils->getSMARTAttrName(entry.id, kind);
        // The full name is the sort key, so two names cut to the same text still sort correctly.
        auto *description
            = new TableStringItem(metrics.elidedText(name, Qt::ElideRight, kDescriptionElideWidth), name);
        description->setToolTip(name);
        // Number items compare by value; as text, "100" would come before "9".
        m_table->setItem(row, ColumnId, styled(new TableNumberItem(QString::number(entry.id))));
        m_table->setItem(row, ColumnDescription, styled(description));
        m_table->setItem(row, ColumnCurrent, styled(new TableNumberItem(QString::number(entry.current))));
        m_table->setItem(row, ColumnWorst, styled(new TableNumberItem(QString::number(entry.worst))));
        m_table->setItem(row, ColumnThreshold, styled(new TableNumberItem(QString::number(entry.threshold))));
        // Six bytes stay below 2^48, which a double holds exactly, so sorting by number loses
        // nothing.
        m_table->setItem(row, ColumnRaw, styled(new TableNumberItem(QString::number(rawValue(entry)))));

        bool warning = false;
        // Temperature rows repeat the opener's judgement instead of judging the reading again, and
        // the card takes the same warning colour with its text unchanged.
        if (isTemperatureAttribute(entry.id)) {
            warning = m_temperatureWarning;
            if (warning)
                setColouredText(m_temperature, m_temperature->text(), kWarning, 13);
        } else {
            // Temperature 0 leaves the temperature out of the verdict. Warning and error verdicts
            // both show as "Warning": a non-zero raw value of attribute 197 does, and so does a
            // current value of 30 against a threshold of 36.
            warning = getSMARTAttriStatus(&entry, kind, 0, nullptr) != kSmartGood;
        }
        const QString status = warning ? tr("Warning") : tr("Good");
        m_table->setItem(
            row, ColumnStatus,
            styled(new TableStringItem(status, status), QLatin1String(warning ? kWarning : kGood)));
    }
    // Turning sorting on sorts at once by the marked column, so the mark is cleared first.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    // A longer translation of the status widens its column rather than being cut.
    const int statusWidth = m_table->columnWidth(ColumnStatus);
    m_table->resizeColumnToContents(ColumnStatus);
    // Fitting to the contents can also shrink the column, so the earlier width serves as the
    // minimum.
    m_table->setColumnWidth(ColumnStatus, qMax(statusWidth, m_table->columnWidth(ColumnStatus)));
}

// Called at most once, from the constructor; the returned widget is also kept in m_banner for
// errorBanner().
QWidget *SMARTInfo::buildBanner()
{
    m_banner = new QWidget(this);
    m_banner->setObjectName(QStringLiteral("errorBanner"));
    auto *row = new QHBoxLayout(m_banner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto *icon = new QLabel(m_banner);
    icon->setFixedSize(18, 18);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/ic_error_20.png"))
                        .scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *text = new QLabel(tr("Disk errors detected. You should replace the disk with a new disk of the "
                               "same model and capacity."),
                            m_banner);
    text->setWordWrap(true);
    text->setMinimumWidth(700);
    text->setStyleSheet(QStringLiteral("font-size: 14px;color: %1").arg(QLatin1String(kError)));
    // Top alignment keeps the icon beside the first line when the text wraps.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return m_banner;
}

// The header has its laid-out width only by the time the dialog is shown. A header of 898 pixels
// gives the description 898 - 465 = 433; one of 465 or less leaves the column as it was.
void SMARTInfo::showEvent(QShowEvent *event)
{
    const int headerWidth = m_table->horizontalHeader()->width();
    if (headerWidth > kOtherColumnsWidth)
        m_table->setColumnWidth(ColumnDescription, headerWidth - kOtherColumnsWidth);
    RuriRerFrameDialog::showEvent(event);
}
