/*
 * Shows the details of an enclosure in a pop-up whose rows are built once and refilled at each
 * show. slotShowDeviceInfoUI() hides the rows, reads the system information and turns back on the
 * rows that the product and its capability bits call for; fault bits choose icons and colours. It
 * keeps the record in m_info and the fan mode in m_fanMode, which the two link handlers use later.
 * The temperature link ends in a signal, the fan mode link in a dialog whose accepted choice goes
 * back into m_fanMode.
 */
#include "KavoToolTip3.h"

#include "CZELKRaidAPI.h"
#include "DashboardRecord.h"
#include "DialogPresenter.h"
#include "FanSetting.h"
#include "FirmwareUpdatePlan.h"
#include "PushButton.h"
#include "RuriRerUtils.h"
#include "TextLabel.h"

#include <QLabel>

#include <cstring>

namespace {
const QString kWhite = QStringLiteral("font-size: 13px;color:white");
const QString kOrange = QStringLiteral("font-size: 13px;color:#F9962D");
const QString kBlue = QStringLiteral("font-size: 13px;color:#68BDFF");
constexpr quint32 kFaultFan1 = 0x1;
constexpr quint32 kFaultTemperatureError = 0x2;
constexpr quint32 kFaultTemperatureWarning = 0x4;
constexpr quint32 kFaultFan2 = 0x8;
constexpr quint32 kFaultFan3 = 0x10;
constexpr quint32 kFaultCpuFan = 0x8000;
// Covers the five warning bits named above (together 0x801D) plus 0x200 and 0x800, which affect
// only the health row. The temperature error 0x2 is left out because it is tested first and reads
// Error.
constexpr quint32 kFaultWarningMask = 0x8A1D;
} // namespace

KavoToolTip3::KavoToolTip3(QWidget *parent)
    : InfoPopupFrame(Arrow::Left, 10, parent)
{
    std::memset(&m_info, 0, sizeof m_info);

    for (int row = 0; row < RowCount; ++row) {
        RowWidgets &widgets = m_rows[row];
        widgets.caption = makeLabel();
        // The range test relies on the Row enum keeping the fan rows together from Fan to CpuFan;
        // a value placed between them would get an icon as well.
        const bool withIcon = row == Health || row == Temperature || (row >= Fan && row <= CpuFan);
        // These two rows must hold a TextLabel: the connects below, temperatureIsLink() and
        // slotShowDeviceInfoUI() reach them through static_cast, which checks nothing at run time.
        if (row == Temperature || row == FanMode) {
            auto *value = new TextLabel(false, this);
            value->setStyleSheet(row == FanMode ? kBlue : kWhite);
            widgets.value = value;
        } else {
            widgets.value = makeLabel();
            widgets.value->setTextFormat(Qt::PlainText);
        }
        if (withIcon) {
            widgets.icon = new ImageLabel;
            widgets.icon->setParent(this);
            addRow(widgets.caption, iconRow(widgets.icon, widgets.value), { widgets.value, widgets.icon });
        } else {
            addRow(widgets.caption, widgets.value, { widgets.value });
        }
    }
    m_rows[Bus].value->setText(QStringLiteral("USB"));
    connect(static_cast<TextLabel *>(m_rows[Temperature].value), &TextLabel::clicked, this,
            &KavoToolTip3::showTempAlertSetting);
    connect(static_cast<TextLabel *>(m_rows[FanMode].value), &TextLabel::clicked, this,
            &KavoToolTip3::showFANSpeedSetting);

    layOut(10, QMargins(30, 0, 15, 15), 15);
    for (int row = 0; row < RowCount; ++row)
        setRowVisible(row, false);
    hide();
}

QString KavoToolTip3::temperatureText(unsigned char celsius)
{
    // Whole-number arithmetic drops the fraction: 40 gives 360 / 5 + 32 = 104, and 37 gives 333 /
    // 5 = 66, so 98 rather than 98.6. The byte is widened to int first, so even 255 * 9 fits.
    const int fahrenheit = celsius * 9 / 5 + 32;
    return QStringLiteral("%1%2C/ %3%2F").arg(celsius).arg(QChar(0x00B0)).arg(fahrenheit);
}

bool KavoToolTip3::rowVisible(Row row) const
{
    return isRowVisible(row);
}

QString KavoToolTip3::rowText(Row row) const
{
    return m_rows[row].value->text();
}

QString KavoToolTip3::rowStyle(Row row) const
{
    return m_rows[row].value->styleSheet();
}

bool KavoToolTip3::temperatureIsLink() const
{
    // slotShowDeviceInfoUI() sets this flag from the temperature alert capability, so the label
    // itself records whether a click may lead on.
    return static_cast<TextLabel *>(m_rows[Temperature].value)->clickable;
}

void KavoToolTip3::setIcon(Row row, const char *path)
{
    if (m_rows[row].icon)
        m_rows[row].icon->setPixmap(QPixmap(QLatin1String(path)));
}

void KavoToolTip3::fillFan(Row row, bool warning, int speed)
{
    // The verdict comes from the fault bit alone; speed is only printed, so 0 rpm with the bit
    // clear still gets the OK icon.
    setIcon(row, warning ? ":/images/ic_warn_14.png" : ":/images/ic_ok_14.png");
    m_rows[row].value->setStyleSheet(warning ? kOrange : kWhite);
    m_rows[row].value->setText(tr("%1 rpm").arg(speed));
    setRowVisible(row, true);
}

void KavoToolTip3::slotShowDeviceInfoUI(_CONTROLLER_INFO info, QPoint pos, QString name)
{
    const QString deviceId = Dashboard::deviceIdOf(info);
    const int index = g_ZELKRaidAPI->getCurrentControllerID(deviceId);
    m_info = info;
    m_fanMode = 0;
    followEnclosure(deviceId);
    // The labels may still be orange from the last enclosure; the Good and normal-temperature
    // branches below set no colour and count on this reset.
    for (Row row : { Health, Temperature, Fan, Fan1, Fan2, Fan3, CpuFan })
        m_rows[row].value->setStyleSheet(kWhite);
    m_rows[FanMode].value->setStyleSheet(kBlue);

    _RURIRER_SYSTEM_INFO system;
    std::memset(&system, 0, sizeof system);
    // Clears again after a failed call, which may have written part of the structure, so that the
    // rows below start from zeros.
    if (!g_ZELKRaidAPI->getSystemInfo(deviceId, system))
        std::memset(&system, 0, sizeof system);

    m_rows[Health].caption->setText(tr("Enclosure health:"));
    m_rows[Manufacturer].caption->setText(tr("Manufacturer:"));
    m_rows[Model].caption->setText(tr("Enclosure model:"));
    m_rows[Serial].caption->setText(tr("Serial number:"));
    m_rows[Firmware].caption->setText(tr("Firmware version:"));
    m_rows[Bus].caption->setText(tr("Bus type:"));
    m_rows[Temperature].caption->setText(tr("System temperature:"));
    m_rows[Fan].caption->setText(tr("System fan speed:"));
    m_rows[Fan1].caption->setText(tr("System fan %1 speed:").arg(QStringLiteral("1")));
    m_rows[Fan2].caption->setText(tr("System fan %1 speed:").arg(QStringLiteral("2")));
    m_rows[Fan3].caption->setText(tr("System fan %1 speed:").arg(QStringLiteral("3")));
    m_rows[CpuFan].caption->setText(tr("CPU fan speed:"));
    m_rows[FanMode].caption->setText(tr("Fan mode:"));
    for (int row = 0; row < RowCount; ++row)
        setRowVisible(row, false);
    // A negative index ends the call with the rows hidden and the pop-up not placed.
    if (index < 0)
        return;

    RuriRerUtils *utils = RuriRerUtils::getInstance();
    titleLabel()->setText(tr("%1 Information").arg(name));
    QString busName, busTip, busIcon;
    utils->getBusTypeInfo(RURIRER_BUS_TYPE(info.busType), busName, busTip, busIcon);
    m_rows[Bus].value->setText(busName);
    const QString model = g_ZELKRaidAPI->getModelName(deviceId);
    m_rows[Model].value->setText(model.isEmpty() ? QStringLiteral("--") : model);
    m_rows[Serial].value->setText(deviceId);
    // What the firmware page shows: a bridge enclosure's chips when no release names its firmware.
    const QString firmware = FirmwareUpdatePlan::installedVersionText(deviceId, info.productId);
    m_rows[Firmware].value->setText(firmware.isEmpty() ? QStringLiteral("--") : firmware);
    for (Row row : { Model, Serial, Firmware, Bus })
        setRowVisible(row, true);

    // An adapter gets the Manufacturer row besides the four rows above, and its health,
    // temperature and fan rows stay hidden. For other products the Manufacturer row stays hidden.
    if (Dashboard::isAdapter(info.productId)) {
        m_rows[Manufacturer].value->setText(QStringLiteral("Zelk"));
        setRowVisible(Manufacturer, true);
        showRowsAt(pos);
        return;
    }

    const quint32 faults = system.faultBits;
    const quint32 caps = info.capabilities;
    // Health
    if (faults & kFaultTemperatureError) {
        setIcon(Health, ":/images/ic_error_14.png");
        m_rows[Health].value->setText(tr("Error"));
        m_rows[Health].value->setStyleSheet(kOrange);
    } else if (faults & kFaultWarningMask) {
        setIcon(Health, ":/images/ic_warn_14.png");
        m_rows[Health].value->setText(tr("Warning"));
        m_rows[Health].value->setStyleSheet(kOrange);
    } else {
        setIcon(Health, ":/images/ic_ok_14.png");
        m_rows[Health].value->setText(tr("Good"));
    }
    setRowVisible(Health, true);

    // Temperature
    auto *temperature = static_cast<TextLabel *>(m_rows[Temperature].value);
    if (faults & kFaultTemperatureError) {
        setIcon(Temperature, ":/images/ic_error_14.png");
        temperature->setStyleSheet(kOrange);
    } else if (faults & kFaultTemperatureWarning) {
        setIcon(Temperature, ":/images/ic_warn_14.png");
        temperature->setStyleSheet(kOrange);
    } else {
        setIcon(Temperature, ":/images/ic_ok_14.png");
    }
    const QString degrees = temperatureText(system.temperature);
    // With the alert capability the value becomes an underlined link, which needs rich text. Its
    // blue replaces the orange of a warning, leaving the icon to show it, but not that of an
    // error.
    if (caps & Dashboard::CapTemperatureAlert) {
        temperature->clickable = true;
        temperature->setTextFormat(Qt::RichText);
        temperature->setText(QStringLiteral("<u>%1</u>").arg(degrees));
        if (!(faults & kFaultTemperatureError))
            temperature->setStyleSheet(QStringLiteral("font-size: %1px;color: #68BDFF").arg(13));
    } else {
        // Undoes what an enclosure with the capability may have left on the reused label.
        temperature->clickable = false;
        temperature->setTextFormat(Qt::PlainText);
        temperature->setText(degrees);
    }
    setRowVisible(Temperature, true);

    // Fans
    const bool twoFans = info.productId == 0x14 || (caps & Dashboard::CapTwoFans);
    fillFan(twoFans ? Fan1 : Fan, faults & kFaultFan1, system.fanSpeeds[0]);
    if (twoFans)
        fillFan(Fan2, faults & kFaultFan2, system.fanSpeeds[1]);
    // Product 0x14 ends at two fans, whatever its capability bits say about a third fan, a CPU fan
    // or a fan mode.
    if (info.productId != 0x14) {
        if (caps & Dashboard::CapThirdFan)
            fillFan(Fan3, faults & kFaultFan3, system.fanSpeeds[2]);
        if (caps & Dashboard::CapCpuFan)
            fillFan(CpuFan, faults & kFaultCpuFan, system.cpuFanSpeed);
        if (caps & Dashboard::CapFanMode) {
            m_fanMode = system.fanMode;
            auto *mode = static_cast<TextLabel *>(m_rows[FanMode].value);
            const QString text = utils->getFANModeString(RURIRER_FAN_MODE(m_fanMode));
            mode->clickable = true;
            mode->setTextFormat(Qt::RichText);
            mode->setText(QStringLiteral("<u>%1</u>").arg(text));
            setRowVisible(FanMode, true);
        }
    }
    showRowsAt(pos);
}

void KavoToolTip3::showTempAlertSetting()
{
    if (temperatureIsLink() && enclosureStillHere())
        emit tempAlertSetting(Dashboard::deviceIdOf(m_info));
}

void KavoToolTip3::showFANSpeedSetting()
{
    if (!enclosureStillHere())
        return;
    const QString deviceId = Dashboard::deviceIdOf(m_info);
    if (fanSetting) {
        int chosen = 0;
        // The mode is taken over only when the runner returns true; otherwise the old one remains
        // the start value for the next click.
        if (fanSetting(deviceId, m_fanMode, chosen))
            m_fanMode = chosen;
        return;
    }
    FanSetting dialog(deviceId, RURIRER_FAN_MODE(m_fanMode), nullptr);
    if (Qcommon::DialogPresenter::exec(&dialog) == QDialog::Accepted)
        m_fanMode = dialog.getFanMode();
}
