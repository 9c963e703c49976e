/*
 * Runs one locate session for one enclosure as a dialog. The constructor builds the widgets,
 * starts a repeating timer and disables the host's close action; each tick then sends an LED
 * command and a buzzer command and flips the shared phase. The two buttons, reject() and a tick
 * that finds the enclosure gone all end in clickStopSlot(). That slot stops the timer before it
 * switches LEDs and buzzer off, because a later tick would turn them on again.
 */
#include "LocateNAS.h"

#include "CZELKRaidAPI.h"
#include "MainWindowWidgetServices.h"
#include "PushButton.h"
#include "Retranslated.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One phase for the whole run: a new dialog continues where the last one stopped.
bool g_blinkPhase = false;
} // namespace

LocateNAS::LocateNAS(const QString &deviceId, const QString &displayName, ushort productId, QWidget *parent)
    : RuriRerFrameDialog(Placement::NotMoved, parent)
    , m_deviceId(deviceId)
    , m_productId(productId)
{
    setObjectName(QStringLiteral("LocateNAS"));
    setDragArea(DragArea::Anywhere);
    setHeaderPainted(false);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addSpacing(10);
    auto *close = new Qcommon::PushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    Retranslated::accessibleName(close, [] { return tr("Close"); });
    close->setImageKeep(QStringLiteral(":/images/ic_header_close.png"), QSize(20, 20),
                        QStringLiteral(":/images/ic_header_close_h.png"));
    connect(close, &QAbstractButton::clicked, this, &LocateNAS::clickCloseSlot);
    header->addWidget(close);
    header->addStretch();
    header->addSpacing(10);

    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/ic_warn_32.png")));
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addSpacing(5);
    left->addWidget(icon);
    left->addStretch();

    const QString white14 = QStringLiteral("font-size: 14px;color: white;");
    auto *title = new QLabel(tr("Locating Enclosure"), this);
    setWindowTitle(title->text());
    title->setStyleSheet(QStringLiteral("font-size: 14px;font-weight: bold;color: white;"));
    title->setMinimumWidth(400);
    title->setWordWrap(true);
    // Both values go in through one arg() call, so a name that holds "%2" is shown as it is
    // instead of taking in the serial number.
    auto *line = new QLabel(tr("Locating %1 (Serial No. %2)...")
                                .arg(displayName.isEmpty() ? QStringLiteral("--") : displayName, deviceId),
                            this);
    line->setObjectName(QStringLiteral("locatingLine"));
    line->setTextFormat(Qt::PlainText); // the names come from the enclosure
    line->setStyleSheet(white14);
    line->setWordWrap(true);
    auto *hint = new QLabel(
        tr("The drive LEDs will blink and the enclosure will beep until you press \"Stop\"."), this);
    hint->setStyleSheet(white14);
    hint->setWordWrap(true);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addSpacing(5);
    right->addWidget(title);
    right->addSpacing(10);
    right->addWidget(line);
    right->addSpacing(5);
    right->addWidget(hint);

    auto *bodyRow = new QHBoxLayout;
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);
    bodyRow->addLayout(left);
    bodyRow->addSpacing(16);
    bodyRow->addLayout(right, 1);

    // clickStopSlot() looks for this button under the object name "stopButton", so the two strings
    // must change together.
    Qcommon::PushButton *stop = dialogButton(tr("Stop"), "stopButton");
    connect(stop, &QAbstractButton::clicked, this, &LocateNAS::clickStopSlot);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(stop);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addLayout(bodyRow);
    body->addSpacing(20);
    body->addLayout(buttons);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(5);
    column->addLayout(header);
    column->addLayout(body);
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Nothing is sent during construction: with kTickMs at 1000 the first command pair goes out
    // about a second later.
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &LocateNAS::locateDevice);
    m_timer->start();
    if (MainWindowWidgetServices *host = MainWindowWidgetServices::instance())
        host->enableCloseAction(false, displayName);
}

LocateNAS::~LocateNAS() = default;

void LocateNAS::setTickInterval(int ms)
{
    // start(ms) sets the interval and restarts the count. It also wakes a timer that
    // clickStopSlot() has stopped, so call it only while locating.
    m_timer->start(ms);
}

bool LocateNAS::blinkPhase()
{
    return g_blinkPhase;
}

// From a false phase, three ticks send LED_LOCATE_1, LED_LOCATE_2, LED_LOCATE_1 and leave the
// phase true, so the next dialog begins with LED_LOCATE_2.
void LocateNAS::locateDevice()
{
    if (!g_ZELKRaidAPI || !g_ZELKRaidAPI->isDeviceExisted(m_deviceId)) {
        // The same test guards the off commands in clickStopSlot(), so a missing enclosure is sent
        // nothing while the dialog still closes and the close action comes back.
        clickStopSlot();
        return;
    }
    // The answers are not examined: a failed tick is simply repeated a second later.
    g_ZELKRaidAPI->setVendorLED(m_deviceId, g_blinkPhase ? LED_LOCATE_2 : LED_LOCATE_1);
    g_ZELKRaidAPI->setBuzzer(m_deviceId, BUZZER_SOUNDING);
    g_blinkPhase = !g_blinkPhase;
}

void LocateNAS::clickStopSlot()
{
    if (m_stopped) {
        // The base class must be named here: a plain reject() would run the override, which calls
        // this slot again, without end.
        RuriRerFrameDialog::reject();
        return;
    }
    // Set before the calls below, so a second stop that arrives during them skips the commands and
    // goes straight to the base reject().
    m_stopped = true;
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    const QString name = host ? host->getDeviceName(m_deviceId) : QString();
    m_timer->stop();
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->isDeviceExisted(m_deviceId)) {
        g_ZELKRaidAPI->setVendorLED(m_deviceId, LED_OFF);
        g_ZELKRaidAPI->setBuzzer(m_deviceId, BUZZER_SILENT);
    }
    if (host)
        host->enableCloseAction(true, name);
    if (auto *stop = findChild<Qcommon::PushButton *>(QStringLiteral("stopButton")))
        stop->setEnabled(false);
    RuriRerFrameDialog::reject();
}

void LocateNAS::clickCloseSlot()
{
    clickStopSlot();
}

// QDialog calls this virtual on Escape and when a visible dialog is closed. The base version runs
// at the end of clickStopSlot().
void LocateNAS::reject()
{
    clickStopSlot();
}
