/*
 * Shows the picture of the selected enclosure with one button over each disk bay. The constructor
 * builds a frame for every row of kModels and stacks them; refresh then shows the frame matching
 * the product id and gives its buttons the image, tooltip and cursor of each disk's state. A click
 * on a bay emits a mapping text of short id and slot, and diskAnchor accepts that same id to find
 * where a pop-up belongs. Frames are built once and afterwards only shown, hidden or restyled.
 */
#include "EnclosurePicture.h"

#include "CZELKRaidAPI.h"
#include "DashboardRecord.h"
#include "PushButton.h"
#include "Retranslated.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>

namespace {

// Row sets the buttons side by side in slot order and Column sets them one below the other.
// FlatRow is a pair with a separate image for each side, slot 1 on the left, hung from the top of
// the picture.
enum class SlotLayout { Row, Column, FlatRow };

// One row of kModels, found by model number. The rows must therefore keep the order of the model
// constants, which diskAnchor and kStackOrder use to pick frames.
struct ModelPicture
{
    quint16 shortId;
    // modelOf tests for 0 before comparing, so a product id of 0 does not match the models without
    // a long id.
    quint16 longId; // 0: none
    const char *base;
    int frameHeight;
    int horizontalSpacing;
    bool infoAbove; // the rack: information button above the picture
    int slotCount;
    QSize slotSize;
    SlotLayout layout;
    int overlayOffset; // fixed space above the slot row
    int rowExtent; // fixed height of a row, fixed width of a column
    // Space before the first button, along the direction of the layout: from the left in a row,
    // from the top in a column.
    int leading;
    int gap;
    // Null for FlatRow, where buildFrame names the two images itself.
    const char *normal; // initial slot images
    const char *hover;
};

// Leading space, gap and overlay offset put each slot button on a bay of the picture.
const ModelPicture kModels[EnclosurePicture::ModelCount] = {
    { 0x13,
      0xE014,
      ":/images/ic_left_kv73_base.png",
      100,
      20,
      false,
      4,
      { 15, 55 },
      SlotLayout::Row,
      25,
      55,
      20,
      0,
      ":/images/ic_left_disk_n.png",
      ":/images/ic_left_disk_n_h.png" },
    { 0x14,
      0xE015,
      ":/images/kv73r_base.png",
      95,
      10,
      true,
      4,
      { 37, 12 },
      SlotLayout::Row,
      45,
      12,
      8,
      0,
      ":/images/kv905rt_kv73r_n.png",
      ":/images/kv905rt_kv73r_n_h.png" },
    { 0x12,
      0xE013,
      ":/images/ic_left_kv71_base.png",
      100,
      20,
      false,
      2,
      { 15, 55 },
      SlotLayout::Row,
      25,
      55,
      35,
      0,
      ":/images/ic_left_disk_n.png",
      ":/images/ic_left_disk_n_h.png" },
    { 0x100,
      0,
      ":/images/ic_left_pxa_v_base.png",
      100,
      20,
      false,
      2,
      { 66, 14 },
      SlotLayout::Column,
      33,
      66,
      5,
      4,
      ":/images/ic_left_pxa_v_disk_n.png",
      ":/images/ic_left_pxa_v_disk_n_h.png" },
    { 0x101,
      0,
      ":/images/ic_left_pxa_h_base.png",
      100,
      20,
      false,
      2,
      { 32, 49 },
      SlotLayout::FlatRow,
      20,
      49,
      0,
      2,
      nullptr,
      nullptr },
    { 0x200,
      0,
      ":/images/device_kv-514ct.png",
      100,
      20,
      false,
      4,
      { 15, 55 },
      SlotLayout::Row,
      30,
      55,
      9,
      1,
      ":/images/ic_left_disk_n.png",
      ":/images/ic_left_disk_n_h.png" },
    { 0x201,
      0,
      ":/images/device_kv-516ct.png",
      100,
      25,
      false,
      6,
      { 11, 37 },
      SlotLayout::Row,
      26,
      43,
      7,
      1,
      ":/images/ic_left_KL-E600S_n.png",
      ":/images/ic_left_KL-E600S_n_h.png" },
    { 0x202,
      0,
      ":/images/device_kv-518ct.png",
      100,
      20,
      false,
      8,
      { 11, 37 },
      SlotLayout::Row,
      26,
      43,
      7,
      1,
      ":/images/ic_left_KL-E600S_n.png",
      ":/images/ic_left_KL-E600S_n_h.png" },
    { 0x203,
      0,
      ":/images/device_kv-518ct.png",
      100,
      20,
      false,
      8,
      { 11, 37 },
      SlotLayout::Row,
      26,
      43,
      7,
      1,
      ":/images/ic_left_KL-E600S_n.png",
      ":/images/ic_left_KL-E600S_n_h.png" },
};

// The frames stand in this order in the stack.
const int kStackOrder[EnclosurePicture::ModelCount] = {
    EnclosurePicture::KV71,    EnclosurePicture::KV73,     EnclosurePicture::KV73R,
    EnclosurePicture::PXAB7KR, EnclosurePicture::PXAB7MKR, EnclosurePicture::KV514CT,
    EnclosurePicture::KV516CT, EnclosurePicture::KV518CT,  EnclosurePicture::KV518DT,
};

} // namespace

EnclosurePicture::EnclosurePicture(QWidget *parent)
    : QWidget(parent)
{
    // All frames must exist before the stacking loop, which picks them in another order than they
    // are built.
    for (int model = 0; model < ModelCount; ++model)
        buildFrame(model);
    auto *stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // Each frame has its own grid row. Hidden widgets take no room in a layout and the spacing is
    // 0, so the one frame shown sits as if it were alone.
    for (int row = 0; row < ModelCount; ++row)
        stack->addWidget(m_frames[kStackOrder[row]].frame, row, 0);
    hideAll();
    // Until the first selection the four-bay tower stands in for the picture.
    m_frames[KV73].frame->show();
}

// Both ids of a model lead to the same number: 0x13 and 0xE014 each give the first row. An unknown
// product gives -1, which refresh treats as nothing to show.
int EnclosurePicture::modelOf(quint16 productId)
{
    for (int model = 0; model < ModelCount; ++model) {
        if (kModels[model].shortId == productId
            || (kModels[model].longId && kModels[model].longId == productId))
            return model;
    }
    return -1;
}

int EnclosurePicture::mappingNumberOf(int model)
{
    // Gives the short id even for an enclosure that reports its long one, matching the number in
    // the mapping text of its slot buttons.
    return model >= 0 && model < ModelCount ? kModels[model].shortId : -1;
}

int EnclosurePicture::slotCountOf(int model)
{
    return model >= 0 && model < ModelCount ? kModels[model].slotCount : 0;
}

// Setting a style sheet replaces the former one whole, so the tooltip rule has to be part of every
// sheet made here.
QString EnclosurePicture::slotSheet(const QString &normal, const QString &hover)
{
    return QStringLiteral("QPushButton { border-image:url(%1)}").arg(normal)
        + QStringLiteral("QPushButton::hover { border-image:url(%1)}").arg(hover) + Dashboard::toolTipRule();
}

// The button is made without a parent; adding it to the row's layout hands it to the row, which
// then owns it.
Qcommon::PushButton *EnclosurePicture::makeSlotButton(int model, int slot, const QString &normal,
                                                      const QString &hover)
{
    auto *button = new Qcommon::PushButton(QString());
    button->handCursorOnHover = true;
    button->setFixedSize(kModels[model].slotSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(slotSheet(normal, hover));
    // Slots count from 0 and the texts from 1, so slot 0 reads as Disk 1.
    Retranslated::accessibleName(button, [slot] { return tr("Disk %1: Empty").arg(slot + 1); });
    // Built once with decimal numbers and captured by value: slot 2 of the 0x13 model sends
    // "19,2". Restyling a button in refresh does not change it.
    const QString mapping = QStringLiteral("%1,%2").arg(kModels[model].shortId).arg(slot);
    connect(button, &QPushButton::clicked, this, [this, mapping] { emit slotClicked(mapping); });
    return button;
}

// Builds one frame from the inside out: the row of slot buttons, an overlay layout that positions
// the row, then a container whose grid puts picture and overlay into the same cell.
void EnclosurePicture::buildFrame(int model)
{
    const ModelPicture &picture = kModels[model];
    Frame &frame = m_frames[model];

    // The slot row: a flat container whose buttons sit over the bays.
    auto *row = new Qcommon::PushButton(QString());
    row->setFocusPolicy(Qt::NoFocus);
    Retranslated::accessibleName(row, [] { return tr("Disk Slots"); });
    QBoxLayout *rowLayout = nullptr;
    if (picture.layout == SlotLayout::Column) {
        rowLayout = new QVBoxLayout(row);
        row->setFixedWidth(picture.rowExtent);
        row->setMinimumHeight(100);
    } else {
        rowLayout = new QHBoxLayout(row);
        row->setFixedHeight(picture.rowExtent);
    }
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // Default margins and spacing would shift the buttons off the bays; only the pixel values of
    // the table may count.
    rowLayout->setSpacing(0);
    if (picture.leading > 0)
        rowLayout->addSpacing(picture.leading);
    // Sized before it is filled, because the flat pair is assigned by slot number and not in the
    // order of creation.
    frame.buttons.resize(picture.slotCount);
    if (picture.layout == SlotLayout::FlatRow) {
        // Left button first; it is slot 1, the right one slot 0.
        Qcommon::PushButton *left
            = makeSlotButton(model, 1, QStringLiteral(":/images/ic_left_pxa_h_left_n.png"),
                             QStringLiteral(":/images/ic_left_pxa_h_left_n_h.png"));
        Qcommon::PushButton *right
            = makeSlotButton(model, 0, QStringLiteral(":/images/ic_left_pxa_h_right_n.png"),
                             QStringLiteral(":/images/ic_left_pxa_h_right_n_h.png"));
        rowLayout->addWidget(left);
        rowLayout->addSpacing(picture.gap);
        rowLayout->addWidget(right);
        // The list is indexed by slot, not by position on screen, so refresh and slotButton need
        // not know that this pair is reversed.
        frame.buttons[0] = right;
        frame.buttons[1] = left;
    } else {
        // The button positions are plain sums. The 0x13 model, with leading 20, width 15 and no
        // gap, starts its buttons at 20, 35, 50 and 65; the 0x202 model, with leading 7, width 11
        // and gap 1, at 7, 19, 31 and so on.
        for (int slot = 0; slot < picture.slotCount; ++slot) {
            if (slot > 0 && picture.gap > 0)
                rowLayout->addSpacing(picture.gap);
            frame.buttons[slot]
                = makeSlotButton(model, slot, QLatin1String(picture.normal), QLatin1String(picture.hover));
            rowLayout->addWidget(frame.buttons[slot]);
        }
    }
    // Takes up the remaining length, so that the buttons stay at their computed places instead of
    // spreading out.
    rowLayout->addStretch();

    // The overlay places the row over the picture.
    auto *overlay = new QVBoxLayout;
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    // The flat adapter's row hangs from the top; the others are centred with the offset above.
    if (picture.layout != SlotLayout::FlatRow)
        overlay->addStretch();
    // Where a stretch stands on both sides, offset and row are centred as one block, so the row
    // moves down by about half the offset.
    overlay->addSpacing(picture.overlayOffset);
    if (picture.layout == SlotLayout::Row) {
        overlay->addWidget(row);
    } else {
        // The 12 pixels are the whole left offset in these two layouts: the column's leading space
        // runs downwards and the flat row's is 0. The stretch behind keeps the row at the left.
        auto *indent = new QHBoxLayout;
        indent->setContentsMargins(0, 0, 0, 0);
        indent->setSpacing(0);
        indent->addSpacing(12);
        indent->addWidget(row);
        indent->addStretch();
        overlay->addLayout(indent);
    }
    overlay->addStretch();

    auto *container = new Qcommon::PushButton(QString(), this);
    container->setStyleSheet(QStringLiteral("QPushButton { background-color: transparent;border: 0px }"));
    container->setFixedHeight(picture.frameHeight);
    container->setFocusPolicy(Qt::NoFocus);
    Retranslated::accessibleName(container, [] { return tr("Enclosure"); });
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setHorizontalSpacing(picture.horizontalSpacing);

    auto *info = new Qcommon::PushButton(QString());
    info->setImage(QStringLiteral(":/images/ic_device_info_on.png"),
                   QStringLiteral(":/images/ic_device_info_on.png"));
    info->handCursorOnHover = true;
    Retranslated::accessibleName(info, [] { return tr("Enclosure Information"); });
    // The information buttons of all frames lead to the same signal, which does not say which
    // model was clicked.
    connect(info, &QPushButton::clicked, this, &EnclosurePicture::infoClicked);

    frame.base = new Qcommon::PushButton(QString());
    frame.base->setImage(QLatin1String(picture.base));
    Retranslated::accessibleName(frame.base, [] { return tr("Enclosure"); });

    // In both arrangements the overlay shares the picture's cell and is added after it. The row
    // thus becomes a later child of the container and is drawn above the picture; added first, it
    // would lie beneath and get no clicks.
    if (picture.infoAbove) {
        grid->addWidget(info, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(frame.base, 1, 1, Qt::AlignVCenter);
        grid->addLayout(overlay, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // Equal stretch in the empty outer columns keeps the rack picture in the middle.
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(2, 1);
    } else {
        grid->addWidget(info, 0, 0, Qt::AlignTop);
        grid->addWidget(frame.base, 0, 1, Qt::AlignVCenter);
        grid->addLayout(overlay, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    frame.frame = container;
}

void EnclosurePicture::hideAll()
{
    for (const Frame &frame : m_frames)
        frame.frame->hide();
}

int EnclosurePicture::visibleModel() const
{
    for (int model = 0; model < ModelCount; ++model) {
        // isHidden reflects the frame's own show and hide calls, so the answer holds even while
        // the page around it is not on screen. isVisible would be false then.
        if (!m_frames[model].frame->isHidden())
            return model;
    }
    return -1;
}

bool EnclosurePicture::refresh(_CONTROLLER_INFO &info)
{
    // Done before the look-up, so an unknown product leaves no picture of the former enclosure
    // behind.
    hideAll();
    const int model = modelOf(info.productId);
    if (model < 0)
        return false;
    Frame &frame = m_frames[model];
    frame.frame->show();
    const QString deviceId = Dashboard::deviceIdOf(info);
    // The record may report more bays than the picture has buttons; with 6 bays and 4 buttons only
    // slots 0 to 3 are handled.
    const int count = qMin<int>(info.bayCount, frame.buttons.size());
    for (int slot = 0; slot < count; ++slot) {
        Qcommon::PushButton *button = frame.buttons[slot];
        // Tooltip and cursor are reset first, because an empty bay leaves the loop pass early
        // without a tooltip and with the hand cursor off. A disk inserted later gets the cursor
        // back here.
        button->setToolTip(QString());
        button->handCursorOnHover = true;
        DISK_STATUS_ICON disk = DISK_STATUS_ICON_NO_DISK;
        const DISK_STATUS_ICON smart = m_memory.update(info, slot, disk).shown;
        // The worse of disk and SMART state wins: a normal disk with a SMART warning shows as
        // warning, a disk warning with a SMART error as error. An empty bay stays empty whatever
        // SMART says.
        DISK_STATUS_ICON state = DISK_STATUS_ICON_NORMAL;
        if (disk == DISK_STATUS_ICON_NO_DISK)
            state = DISK_STATUS_ICON_NO_DISK;
        else if (disk == DISK_STATUS_ICON_ERROR || smart == DISK_STATUS_ICON_ERROR)
            state = DISK_STATUS_ICON_ERROR;
        else if (disk == DISK_STATUS_ICON_WARNING || smart == DISK_STATUS_ICON_WARNING)
            state = DISK_STATUS_ICON_WARNING;
        const QString normal = g_ZELKRaidAPI->getDiskIconPath(deviceId, slot, false, state);
        const QString hover = g_ZELKRaidAPI->getDiskIconPath(deviceId, slot, true, state);
        button->setStyleSheet(slotSheet(normal, hover));
        if (state == DISK_STATUS_ICON_NO_DISK) {
            button->handCursorOnHover = false;
            Retranslated::accessibleName(button, [slot] { return tr("Disk %1: Empty").arg(slot + 1); });
            continue;
        }
        if (state == DISK_STATUS_ICON_ERROR)
            button->setToolTip(tr("Disk %1: Error").arg(slot + 1));
        else if (state == DISK_STATUS_ICON_WARNING)
            button->setToolTip(tr("Disk %1: Warning").arg(slot + 1));
        else
            button->setToolTip(tr("Disk %1: Good").arg(slot + 1));
        // Reads the tooltip when it is called, so the tooltip must be set beforehand.
        Retranslated::accessibleName(button, [button] { return button->toolTip(); });
    }
    return true;
}

// Places a pop-up below a slot button, in screen coordinates. For mapping 19, a button at (400,
// 300) with height 55 gives (400 - 15, 300 + 55 + 10), that is (385, 365).
bool EnclosurePicture::diskAnchor(int mapping, int slot, QPoint &anchor) const
{
    int model = -1;
    int dx = 0;
    int dy = 10;
    // Accepts short and long ids, where 19 is 0x13 and 256 is 0x100. A model added to kModels
    // needs a case here as well, or its slots get no anchor.
    switch (mapping) {
    case 19:
    case 0xE014:
        model = KV73;
        dx = -15;
        break;
    case 18:
    case 0xE013:
        model = KV71;
        dx = -15;
        break;
    case 512:
        model = KV514CT;
        dx = -15;
        break;
    case 513:
        model = KV516CT;
        dx = -15;
        break;
    case 514:
        model = KV518CT;
        dx = -15;
        break;
    case 515:
        model = KV518DT;
        dx = -15;
        break;
    case 20:
    case 0xE015:
        model = KV73R;
        dx = -5;
        break;
    case 256:
        model = PXAB7KR;
        dx = -15;
        dy = 0;
        break;
    case 257:
        model = PXAB7MKR;
        dx = -8;
        break;
    default:
        return false;
    }
    const Qcommon::PushButton *button = slotButton(model, slot);
    // A slot the model does not have ends here, with the anchor left as the caller passed it.
    if (!button)
        return false;
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    anchor = QPoint(topLeft.x() + dx, topLeft.y() + button->height() + dy);
    return true;
}

bool EnclosurePicture::deviceAnchor(const QWidget *page, QPoint &anchor) const
{
    const int model = visibleModel();
    if (model < 0 || !page)
        return false;
    const Frame &frame = m_frames[model];
    const QPoint picture = page->mapToGlobal(frame.base->pos());
    // A base picture at x 100 with width 200 gives 100 + 200 - 1 + 31 = 330.
    anchor.setX(picture.x() + frame.base->width() - 1 + 31);
    // Every model in the table has at least two slots, so slot 0 exists; the anchor lies 35 pixels
    // above its top edge.
    anchor.setY(frame.buttons.value(0)->mapToGlobal(QPoint(0, 0)).y() - 35);
    return true;
}

Qcommon::PushButton *EnclosurePicture::slotButton(int model, int slot) const
{
    // Checked against the buttons actually built, so before a frame is filled the answer is null.
    if (model < 0 || model >= ModelCount || slot < 0 || slot >= m_frames[model].buttons.size())
        return nullptr;
    return m_frames[model].buttons[slot];
}

Qcommon::PushButton *EnclosurePicture::basePicture(int model) const
{
    return model >= 0 && model < ModelCount ? m_frames[model].base : nullptr;
}

QWidget *EnclosurePicture::frame(int model) const
{
    return model >= 0 && model < ModelCount ? m_frames[model].frame : nullptr;
}

// Moves the hover state to where the cursor really is: the button still marked is sent a leave
// event and redrawn, then the widget under the cursor is sent an enter event.
void EnclosurePicture::unHighlight()
{
    for (const Frame &frame : m_frames) {
        for (Qcommon::PushButton *button : frame.buttons) {
            if (!button->testAttribute(Qt::WA_UnderMouse))
                continue;
            QEvent leave(QEvent::Leave);
            // sendEvent delivers before it returns, which is why the event can live on the stack.
            QApplication::sendEvent(button, &leave);
            button->setAttribute(Qt::WA_UnderMouse, false);
            button->repaint();
            // Ends the search in this frame only; the other frames are still looked through.
            break;
        }
    }
    // Null when the cursor is over no widget of the application. Otherwise it can be any widget,
    // not only a slot button.
    if (QWidget *under = QApplication::widgetAt(QCursor::pos())) {
        under->setAttribute(Qt::WA_UnderMouse, true);
        under->repaint();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(under, &enter);
    }
}
