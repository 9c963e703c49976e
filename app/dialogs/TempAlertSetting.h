#pragma once

#include "RuriRerFrameDialog.h"

class QLabel;
class QLineEdit;

/**
 * Sets a controller enclosure's warning temperature, 55 to 69 degrees Celsius,
 * showing the Fahrenheit equivalent. Writes event 60 and closes Accepted when the
 * enclosure took the value; else writes 61, says why and closes Rejected.
 */
class TempAlertSetting : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kMinimum = 55;
    static constexpr int kMaximum = 69;
    /// Shown when the enclosure reports no threshold.
    static constexpr int kDefault = 65;

    explicit TempAlertSetting(const QString &deviceId, QWidget *parent = nullptr);

    /// The field's value: its text without spaces as a decimal number, 0 when not a number.
    static int parse(const QString &text, bool *empty = nullptr);
    static int toFahrenheit(int celsius) { return celsius * 9 / 5 + 32; }
    static bool inRange(int value) { return value >= kMinimum && value <= kMaximum; }

    QLineEdit *field() const { return m_field; }
    QLabel *fahrenheitLabel() const { return m_fahrenheit; }
    QLabel *rangeWarning() const { return m_warning; }

public slots:
    void changedSlot();
    void applyClicked();

private:
    static int currentThreshold(const QString &deviceId);
    void setFahrenheit(int celsius);

    const QString m_deviceId;
    QLineEdit *m_field = nullptr;
    QLabel *m_fahrenheit = nullptr;
    QLabel *m_warning = nullptr;
    int m_value = 0;
};
