#pragma once

#include "DeviceRecords.h"
#include "InfoPopupFrame.h"

#include <QPoint>

#include <functional>

class ImageLabel;
class TextLabel;

/**
 * The enclosure information pop-up: health, model, serial, firmware, bus,
 * temperature, fans and fan mode of the selected enclosure (for a drive adapter
 * manufacturer, model, serial, firmware and bus), beside an arrow pointing at
 * the information button. Temperature and fan mode link to their dialogs.
 */
class KavoToolTip3 : public InfoPopupFrame
{
    Q_OBJECT

public:
    /// Runs the fan-mode dialog; true with the chosen mode when the user applied one.
    using FanModeRunner = std::function<bool(const QString &deviceId, int current, int &chosen)>;

    explicit KavoToolTip3(QWidget *parent);

    /// Replaces the fan-mode dialog (tests); empty: the dialog itself.
    FanModeRunner fanSetting;

    enum Row {
        Health,
        Manufacturer,
        Model,
        Serial,
        Firmware,
        Bus,
        Temperature,
        Fan,
        Fan1,
        Fan2,
        Fan3,
        CpuFan,
        FanMode,
        RowCount
    };
    bool rowVisible(Row row) const;
    QString rowText(Row row) const;
    QString rowStyle(Row row) const;
    int fanMode() const { return m_fanMode; }
    bool temperatureIsLink() const;

    /// "37°C/ 98°F".
    static QString temperatureText(unsigned char celsius);

signals:
    /// The temperature link was clicked; the window opens the temperature-alert dialog.
    void tempAlertSetting(const QString &deviceId);

public slots:
    void slotShowDeviceInfoUI(_CONTROLLER_INFO info, QPoint pos, QString name);

private slots:
    void showTempAlertSetting();
    void showFANSpeedSetting();

private:
    void setIcon(Row row, const char *path);
    void fillFan(Row row, bool warning, int speed);

    struct RowWidgets
    {
        QLabel *caption = nullptr;
        ImageLabel *icon = nullptr;
        QLabel *value = nullptr;
    };
    RowWidgets m_rows[RowCount];
    _CONTROLLER_INFO m_info;
    int m_fanMode = 0;
};
