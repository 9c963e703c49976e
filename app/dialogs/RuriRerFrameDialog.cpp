/*
 * Supplies the window frame that other dialogs build on: a header row, preset buttons, a painted
 * band, dragging and placement on show. A subclass assembles its layout through the helpers, and
 * the title label that headerRow() records is read again in showEvent() to name the window. The
 * mouse handlers share a drag flag and the last global cursor position, from the press that starts
 * a drag to the release that ends it.
 */
#include "RuriRerFrameDialog.h"

#include "DialogPlacement.h"
#include "HalvdeskResources.h"
#include "PushButton.h"
#include "Retranslated.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

RuriRerFrameDialog::RuriRerFrameDialog(Placement placement, QWidget *parent)
    : QDialog(parent)
    , m_placement(placement)
{
    Qcommon::initResources();
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    setFrameFlags(false);
    setAttribute(Qt::WA_MouseTracking, true);
    setStyleSheet(QStringLiteral("QDialog {border: 1px solid #626262; background-color:#262626;}"));
}

void RuriRerFrameDialog::setFrameFlags(bool titled)
{
    // Without Qt::Dialog an X11 window manager is told no transient parent, and a click on the main
    // window raises it over the dialog it is blocked by, which then looks closed.
    Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
    if (titled)
        flags |= Qt::WindowTitleHint;
    // Qt hides a visible window when its flags change, so set them before the dialog is shown or
    // show it again afterwards.
    setWindowFlags(flags);
}

// The limits are inclusive and leave out the border pixel at the left and top. In a 400 x 300
// dialog with HeaderBand, (200, 28) starts a drag, while (200, 29) and (0, 10) do not; with
// Anywhere, y may go up to 299.
bool RuriRerFrameDialog::startsDrag(const QPoint &pos, const QSize &size, DragArea area)
{
    const int bottom = area == DragArea::HeaderBand ? kHeaderHeight : size.height() - 1;
    return pos.x() >= 1 && pos.x() <= size.width() - 1 && pos.y() >= 1 && pos.y() <= bottom;
}

// Subtracts the dialog's centre from the screen's. On a 1920 x 1080 screen at the origin, a 400 x
// 300 dialog gives (959, 539) - (199, 149) = (760, 390). The whole screen counts, including space
// taken by task bars. Without a screen the result is (0, 0).
QPoint RuriRerFrameDialog::screenCentredPosition(const QSize &size)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPoint();
    const QRect area = screen->geometry();
    return area.topLeft() + QRect(QPoint(), area.size()).center() - QRect(QPoint(), size).center();
}

// Records the title label, and the close button when there is one; otherwise closeButton() stays
// null. The returned row has no parent, so the caller must add it to a layout.
QHBoxLayout *RuriRerFrameDialog::headerRow(const QString &title, bool withClose)
{
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: %1px;color: white").arg(13));
    m_titleLabel->setWordWrap(false);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(10);
    if (withClose) {
        m_closeButton = new Qcommon::PushButton(this);
        m_closeButton->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                                    QStringLiteral(":/images/ic_header_close_h.png"));
        Retranslated::accessibleName(m_closeButton, [] { return tr("Close"); });
        connect(m_closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
        row->addWidget(m_closeButton);
    }
    row->addStretch();
    row->addWidget(m_titleLabel);
    row->addStretch();
    // As wide as the close button, so the title stays centred.
    if (withClose)
        row->addSpacing(20);
    row->addSpacing(10);
    return row;
}

// The column becomes the dialog's layout, and a widget can have only one, so call this once per
// dialog. The body has the only stretch factor and takes the extra height.
QVBoxLayout *RuriRerFrameDialog::frameColumn(int top, const QString &title, bool withClose, int gap,
                                             QLayout *body)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(top);
    column->addLayout(headerRow(title, withClose));
    column->addSpacing(gap);
    column->addLayout(body, 1);
    return column;
}

Qcommon::PushButton *RuriRerFrameDialog::dialogButton(const QString &text, const char *objectName)
{
    auto *button = new Qcommon::PushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->KAVOStyle3();
    return button;
}

// Apply is left without a connection: the subclass must connect its click and enable it once there
// is something to apply.
QHBoxLayout *RuriRerFrameDialog::applyButtonRow()
{
    m_applyButton = dialogButton(tr("Apply"), "applyButton");
    m_applyButton->setEnabled(false);
    m_cancelButton = dialogButton(tr("Cancel"), "cancelButton");
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch();
    row->addWidget(m_applyButton);
    row->addWidget(m_cancelButton);
    return row;
}

void RuriRerFrameDialog::fitToWidth(int width, bool fixedWidth)
{
    if (fixedWidth)
        setFixedWidth(width);
    else
        setMinimumWidth(width);
    // Without a layout there is nothing to measure, so only the width has been set.
    QLayout *column = layout();
    if (!column)
        return;
    // Brings pending layout changes up to date before the height is measured.
    column->activate();
    // Word-wrapped texts make the height depend on the width.
    const int height
        = column->hasHeightForWidth() ? column->totalHeightForWidth(width) : column->totalSizeHint().height();
    setMinimumHeight(height);
    resize(width, height);
}

// Null and repeated calls are ignored, so each widget is listed once. The list is only compared
// against in eventFilter(), which does the swallowing.
void RuriRerFrameDialog::suppressContextMenu(QWidget *label)
{
    if (!label || m_noContextMenu.contains(label))
        return;
    m_noContextMenu.append(label);
    label->installEventFilter(this);
}

void RuriRerFrameDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_headerPainted)
        return;
    QPainter painter(this);
    // Without a pen the fill covers exactly the rectangle; an outline would reach one pixel
    // further right and down.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#333333")));
    // Inside the 1 px border: (1, 1) to (width - 2, 28), both inclusive.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, kHeaderHeight)));
}

void RuriRerFrameDialog::showEvent(QShowEvent *event)
{
    // The header's title names the window for assistive technology and the window list.
    if (m_titleLabel && (windowTitle().isEmpty() || m_titleFollowsHeader)) {
        const QString title = m_titleLabel->text().simplified();
        if (!title.isEmpty()) {
            setWindowTitle(title);
            // After the first copy the window title is no longer empty, so this flag is what lets
            // a changed header text reach it on the next show. A title set by the subclass is left
            // alone.
            m_titleFollowsHeader = true;
        }
    }
    QDialog::showEvent(event);
    DialogPlacement::keepAboveMainWindow(this);
    switch (m_placement) {
    case Placement::Screen:
        move(screenCentredPosition(size()));
        break;
    case Placement::MainWindow:
        DialogPlacement::centreOnMainWindow(this);
        break;
    // The position is left to the subclass or the window manager.
    case Placement::NotMoved:
        break;
    }
}

void RuriRerFrameDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && startsDrag(event->localPos().toPoint(), size(), m_dragArea)) {
        m_dragging = true;
        // Global coordinates are used because the dialog moves under the cursor, which would shift
        // local ones.
        m_lastGlobal = event->screenPos().toPoint();
    }
    QDialog::mousePressEvent(event);
}

void RuriRerFrameDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        const QPoint global = event->screenPos().toPoint();
        // Moves by the travel since the last event: a cursor going from (500, 210) to (510, 205)
        // takes a dialog at (300, 200) to (310, 195).
        move(pos() + global - m_lastGlobal);
        m_lastGlobal = global;
    }
    QDialog::mouseMoveEvent(event);
}

void RuriRerFrameDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

// A watched object that is not a widget casts to null, which is never in the list, so its events
// pass on.
bool RuriRerFrameDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu && m_noContextMenu.contains(qobject_cast<QWidget *>(watched)))
        return true;
    return QDialog::eventFilter(watched, event);
}
