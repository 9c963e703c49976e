/*
 * Shows a picture of the mode switch for the model picked in a drop-down list. Each list row
 * carries a pointer to a record owned by the dialog, and the delegate reads that record to draw
 * the row. A new choice goes through slotDeviceChanged(), which marks the chosen record, remembers
 * its row and swaps the picture; picking the series header returns to the remembered model. The
 * records must outlive the list, which sets the order of destruction.
 */
#include "FWSwitch.h"

#include "DesktopLauncher.h"
#include "DialogPlacement.h"
#include "DialogStyles.h"
#include "Logger.h"
#include "PushButton.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

QSize WordWrapSwitchItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows with a record get the fixed height and keep the computed width; other rows keep the
    // default size.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (record(index))
        size.setHeight(kRowHeight);
    return size;
}

const HW_SWITCH_COMBO_ITEM *WordWrapSwitchItemDelegate::record(const QModelIndex &index)
{
    // The pointer travels through the model as an integer. A row without user data yields 0 and so
    // a null record. The record is borrowed from the dialog's m_items and must not be deleted
    // here.
    return reinterpret_cast<const HW_SWITCH_COMBO_ITEM *>(index.data(Qt::UserRole).toLongLong());
}

void WordWrapSwitchItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const HW_SWITCH_COMBO_ITEM *item = record(index);
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QCOMMON_LOG(Debug, "[RURIRer] WordWrapSwitchItemDelegate::paint(%s)(%x)", item->name.toUtf8().constData(),
                uint(option.state));
    // The view uses the same painter for other rows, so the font and pen changes are undone by
    // restore() at the end.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    const bool model = item->kind == HW_SWITCH_MODEL;
    // Headers get no selection background. A selected model is filled with the highlight colour
    // while active, with the window colour when neither active nor focused, and not at all when
    // focused but inactive.
    if (model && (option.state & QStyle::State_Selected)) {
        if (option.state & QStyle::State_Active)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (!(option.state & QStyle::State_HasFocus))
            painter->fillRect(option.rect, option.palette.window());
    }
    // The accent colour follows the record's shown flag, not the selection, so the model on
    // display stays marked while the user moves over other rows.
    painter->setPen(QColor(item->shown ? QStringLiteral("#68BDFF") : QStringLiteral("#FFFFFF")));
    const int left = model ? 25 : 9;
    // With a 28 px row this rectangle starts 5 px down and is 14 + 4 - 5 = 13 px high. The
    // adjustment below adds 14, so the text is centred in a box 27 px high.
    const QRect text(option.rect.left() + left, option.rect.top() + 5, option.rect.width() - left,
                     option.rect.height() / 2 + 4 - 5);
    painter->drawText(text.adjusted(0, 0, 0, option.rect.height() / 2),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, item->name);
    painter->restore();
}

FWSwitch::FWSwitch(ushort productId, QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
{
    setObjectName(QStringLiteral("FW Switch"));
    const QString white13 = QStringLiteral("font-size: 13px;color: white");

    m_models = new QComboBox(this);
    m_models->setFixedSize(200, 28);
    // Has to come before the delegate and the event filter are installed, because it replaces the
    // view that both are attached to.
    DialogStyles::styleComboBox(m_models, 16);
    m_models->setItemDelegate(new WordWrapSwitchItemDelegate(m_models));
    m_models->view()->installEventFilter(this);

    addDeviceType(HW_SWITCH_SERIES, tr("%1 Series").arg(QStringLiteral("KV")));
    addDeviceType(HW_SWITCH_MODEL, QStringLiteral("KV-71"));
    addDeviceType(HW_SWITCH_MODEL, QStringLiteral("KV-73"));
    addDeviceType(HW_SWITCH_MODEL, QStringLiteral("KV-73R"));

    const QString model = RuriRerUtils::getInstance()->getProductName(productId);
    // An exact match is needed because "KV-73" is also the beginning of "KV-73R". An empty product
    // name skips the search and goes to the fallback.
    int row = model.isEmpty() ? -1 : m_models->findText(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An enclosure without a mode switch (or none selected) is shown the most common
    // switch rather than an empty frame.
    if (row < 0)
        row = m_models->findText(QStringLiteral("KV-73"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) {
        // The change signal is not connected yet, so the remembered row and the shown flag are set
        // by hand. For "KV-73" the row is 2, as the header takes row 0.
        m_models->setCurrentIndex(row);
        m_remembered = row;
        item(row)->shown = true;
    }

    m_picture = new ImageLabel;
    m_picture->setParent(this);
    // The extra 2 px make room for the 1 px border on each side, leaving the full picture size
    // inside.
    m_picture->setFixedSize(kPictureWidth + 2, kPictureHeight + 2);
    m_picture->setStyleSheet(QStringLiteral("border: 1px solid #979797;"));
    m_picture->setAlignment(Qt::AlignCenter);

    const QUrl downloads = RuriRerUtils::makerPage(RuriRerUtils::MakerPage::Downloads);
    m_link = new QLabel(tr("For more information, download the user guide at %1.")
                            .arg(QStringLiteral("<a href=\"%1\" style=\"color: #68BDFF\">%1</a>")
                                     .arg(downloads.toString().toHtmlEscaped())),
                        this);
    m_link->setStyleSheet(white13);
    m_link->setWordWrap(true);
    m_link->setFocusPolicy(Qt::NoFocus);
    m_link->setTextFormat(Qt::RichText);
    // With this turned on, the label would open the link itself and not emit linkActivated, on
    // which the handler below depends.
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString &link) { Qcommon::DesktopLauncher::instance()->openUrl(QUrl(link)); });
    suppressContextMenu(m_link);

    Qcommon::PushButton *close = dialogButton(tr("Close"), "closeButton");
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);

    auto *modelRow = new QHBoxLayout;
    modelRow->setContentsMargins(0, 0, 0, 0);
    modelRow->setSpacing(0);
    modelRow->addWidget(
        DialogStyles::label(tr("Model:"), QStringLiteral("font-size: 14px;color: white"), this, false));
    modelRow->addSpacing(7);
    modelRow->addWidget(m_models);
    modelRow->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addWidget(DialogStyles::label(
        tr("Select an external RAID device model to view all of its Mode switch positions."), white13, this));
    body->addSpacing(21);
    body->addLayout(modelRow);
    body->addSpacing(20);
    body->addWidget(m_picture, 0, Qt::AlignHCenter);
    body->addSpacing(10);
    body->addWidget(m_link);
    body->addSpacing(20);
    body->addLayout(buttons);

    frameColumn(6, tr("Mode Switch Positions"), false, 20, body);

    // Connected only now, since the slot needs m_picture, which did not exist when the first row
    // was selected. The call below therefore loads the first picture.
    connect(m_models, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FWSwitch::slotDeviceChanged);
    updateCurHWSwitchImage();
    fitToWidth(800, true);
}

FWSwitch::~FWSwitch()
{
    // The list's rows point at the records: let the list go first, without its view's
    // hide events reaching this half-destroyed dialog.
    m_models->view()->removeEventFilter(this);
    // Left to the base class, the box would be deleted as a child widget after m_items, with its
    // rows pointing at freed records.
    delete m_models;
    m_models = nullptr;
}

// Appends to the list and to m_items together, so a row number is also the index of its record;
// item() relies on this. Records are held by pointer so that their addresses stay the same when
// the vector grows.
void FWSwitch::addDeviceType(HW_SWITCH_COMBO_TYPE kind, const QString &name)
{
    auto record = std::make_unique<HW_SWITCH_COMBO_ITEM>();
    record->kind = kind;
    record->name = name.left(260);
    m_models->addItem(name, QVariant::fromValue(qlonglong(reinterpret_cast<quintptr>(record.get()))));
    m_items.push_back(std::move(record));
}

HW_SWITCH_COMBO_ITEM *FWSwitch::item(int row) const
{
    // Gives null for any row out of range, including the -1 that a combo box reports when nothing
    // is selected.
    return row >= 0 && row < int(m_items.size()) ? m_items[std::size_t(row)].get() : nullptr;
}

QString FWSwitch::pictureFor(const QString &model)
{
    if (model == QLatin1String("KV-71"))
        return QStringLiteral(":/images/hw_switch_kv71.bmp");
    if (model == QLatin1String("KV-73"))
        return QStringLiteral(":/images/hw_switch_kv73.bmp");
    if (model == QLatin1String("KV-73R"))
        return QStringLiteral(":/images/hw_switch_kv73r.bmp");
    return QString();
}

void FWSwitch::updateCurHWSwitchImage()
{
    const QString picture = pictureFor(m_models->currentText());
    if (picture.isEmpty())
        return; // the header row leaves the frame as it was
    m_shownPicture = picture;
    m_picture->setPixmap(QPixmap(picture));
    m_picture->update();
}

void FWSwitch::slotDeviceChanged(int index)
{
    HW_SWITCH_COMBO_ITEM *chosen = item(index);
    if (!chosen)
        return;
    if (chosen->kind == HW_SWITCH_SERIES && m_remembered >= 0) {
        // This calls the slot again with the remembered row, and that inner call does the marking
        // and the picture. For example, picking header row 0 while row 2 is remembered ends on row
        // 2.
        m_models->setCurrentIndex(m_remembered);
        return;
    }
    // Clears the flag everywhere first, so exactly one row is drawn in the accent colour.
    for (const auto &record : m_items)
        record->shown = false;
    chosen->shown = true;
    m_remembered = index;
    updateCurHWSwitchImage();
}

bool FWSwitch::eventFilter(QObject *watched, QEvent *event)
{
    // The box is editable just while its list is open. Turning that off deletes the line edit, so
    // its style and read-only state are set again on each showing; read-only keeps the user from
    // typing a model name.
    if (m_models && watched == m_models->view()) {
        if (event->type() == QEvent::Show) {
            m_models->setEditable(true);
            if (QLineEdit *edit = m_models->lineEdit()) {
                edit->setStyleSheet(QStringLiteral("QLineEdit {background: #313131}"));
                edit->setReadOnly(true);
            }
        } else if (event->type() == QEvent::Hide) {
            m_models->setEditable(false);
        }
        // The event is only observed: returning false lets the view handle its own showing and
        // hiding.
        return false;
    }
    return RuriRerFrameDialog::eventFilter(watched, event);
}
