/*
 * Lets the user type a warning temperature for one enclosure and sends it there. The constructor
 * fills the field from the threshold the API reports, and from then on changedSlot() checks each
 * edit, shows either the Fahrenheit value or the range warning and enables "Apply" to match.
 * applyClicked() reads the field again, checks that the enclosure is still there and runs a
 * worker; the worker's result decides whether the dialog is accepted or rejected. parse() and
 * inRange() serve both slots, so the two judge a text alike.
 */
#include "TempAlertSetting.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "DialogStyles.h"
#include "EnclosureClaim.h"
#include "OptionFailure.h"
#include "OptionWorkers.h"
#include "PushButton.h"
#include "Retranslated.h"
#include "SnapshotGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QChar kDegree(0x00B0);
}

TempAlertSetting::TempAlertSetting(const QString &deviceId, QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_deviceId(deviceId)
{
    // Closes, saying so, once its enclosure leaves while it is open: nothing chosen here goes to another.
    EnclosureClaim::guard(this, m_deviceId);
    setObjectName(QStringLiteral("Device Temperature Threshold"));
    setFrameFlags(true);
    // 0 when no threshold could be read: the field then shows 0 with the warning visible, since 0
    // is out of range.
    const int current = currentThreshold(deviceId);
    const bool valid = inRange(current);
    const QString white14 = QStringLiteral("font-size: 14px;color: white");

    m_field = new QLineEdit(QStringLiteral("%1").arg(current), this);
    m_field->setFixedSize(50, 30);
    m_field->setPlaceholderText(QStringLiteral("55-69"));
    Retranslated::accessibleName(m_field, [] { return tr("Warning temperature"); });
    m_field->setStyleSheet(DialogStyles::lineEdit(valid));
    m_fahrenheit = DialogStyles::label(QString(), white14, this, false);
    setFahrenheit(current);
    m_warning = DialogStyles::label(tr("Threshold must be between 55%1C and 69%1C.").arg(kDegree),
                                    QStringLiteral("font-size: 12px;color: red"), this);
    // Set by hand, as changedSlot() is not connected yet and will not run for the initial text.
    m_warning->setVisible(!valid);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(
        DialogStyles::label(tr("Temperature threshold (%1C):").arg(kDegree), white14, this, false));
    row->addSpacing(25);
    row->addWidget(m_field);
    row->addSpacing(5);
    row->addWidget(m_fahrenheit);
    row->addStretch();

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addWidget(DialogStyles::label(tr("Specify a temperature threshold for the device. When the "
                                           "temperature exceeds the threshold, the device "
                                           "will beep and the health status will change to \"Warning\"."),
                                        QStringLiteral("font-size: 13px;color: white"), this));
    body->addSpacing(15);
    body->addLayout(row);
    body->addSpacing(15);
    body->addWidget(m_warning);
    body->addSpacing(20);
    body->addLayout(applyButtonRow());

    QVBoxLayout *column = frameColumn(5, tr("Device Temperature Threshold"), false, 20, body);
    column->addStretch();

    // Connected last, so filling the field does not enable "Apply".
    connect(m_field, &QLineEdit::textChanged, this, &TempAlertSetting::changedSlot);
    connect(applyButton(), &QAbstractButton::clicked, this, &TempAlertSetting::applyClicked);
    fitToWidth(600, false);
}

// Asks for the limits, and if that fails calls updateVendorLimit() and asks once more. 0 stands
// for "no answer", while an answer whose alert value is zero becomes kDefault, 65.
int TempAlertSetting::currentThreshold(const QString &deviceId)
{
    if (!g_ZELKRaidAPI)
        return 0;
    _RURIRER_VENDOR_LIMITS limits {};
    if (!g_ZELKRaidAPI->getVendorLimitInfo(deviceId, limits)) {
        g_ZELKRaidAPI->updateVendorLimit();
        if (!g_ZELKRaidAPI->getVendorLimitInfo(deviceId, limits))
            return 0;
    }
    return limits.temperatureAlert ? int(limits.temperatureAlert) : kDefault;
}

// Removes spaces anywhere in the text, so "6 0" gives 60. Both an empty field and a text such as
// "6a" give 0; the optional flag tells the two apart.
int TempAlertSetting::parse(const QString &text, bool *empty)
{
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    if (empty)
        *empty = digits.isEmpty();
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

// The integer division drops the fraction: 55 gives 131, and 69 gives 621 / 5 = 124, plus 32 = 156
// rather than 156.2.
void TempAlertSetting::setFahrenheit(int celsius)
{
    m_fahrenheit->setText(
        QStringLiteral("= <font color = \"#3CAAFF\">%1</font> %2F").arg(toFahrenheit(celsius)).arg(kDegree));
}

void TempAlertSetting::changedSlot()
{
    bool empty = true;
    const int value = parse(m_field->text(), &empty);
    m_fahrenheit->hide();
    // An empty field is not scolded: it hides both the warning and the Fahrenheit text. Typing "6"
    // on the way to "60" does show the warning.
    if (!empty && !inRange(value)) {
        m_warning->show();
        m_field->setStyleSheet(DialogStyles::lineEdit(false));
    } else {
        m_warning->hide();
        m_field->setStyleSheet(DialogStyles::lineEdit(true));
        if (!empty) {
            setFahrenheit(value);
            m_fahrenheit->show();
        }
    }
    // Also covers the empty field, whose value 0 is out of range.
    applyButton()->setEnabled(inRange(value));
    // The warning line comes and goes: keep the height fitting.
    fitToWidth(width(), false);
}

void TempAlertSetting::applyClicked()
{
    bool empty = true;
    m_value = parse(m_field->text(), &empty);
    // Checked again at the click, so a value outside 55 to 69 never reaches the worker; this also
    // keeps the later casts to uint and quint8 lossless.
    if (empty || !inRange(m_value)) {
        reject();
        return;
    }
    if (!SnapshotGuard::enclosureStillThere(tr("Device Temperature Threshold"), m_deviceId)) {
        reject();
        return;
    }
    auto *worker = new TempAlertSettingWorker(m_deviceId, uint(m_value));
    // The worker is read again below when the run fails, so run() has to leave it alive in that
    // case.
    if (ApplyHelper::run(worker)) {
        ApplyHelper::writeLog(m_deviceId, 60, quint8(m_value));
        accept();
        return;
    }
    // Not closed as done: the user is told that the threshold was not set.
    OptionFailure::tell(tr("Device Temperature Threshold"), *worker,
                        tr("%1 refused the new warning temperature threshold."), 61);
    reject();
}
