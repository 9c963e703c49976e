#pragma once

#include "ApplyHelper.h"
#include "DeviceRecords.h"

#include <QObject>
#include <QString>

#include <atomic>

/// Renames a controller enclosure (bracketed).
class UpdateModelNameWorker : public ApplyWorker
{
    Q_OBJECT
public:
    UpdateModelNameWorker(const QString &deviceId, const QString &name);

    /// Read after the thread has finished: the name was not set and the enclosure could not be reached.
    bool unreachable() const { return m_unreachable.load(); }

protected:
    bool apply() override;
    void logOutcome(bool success) const override;

private:
    const QString m_name;
    std::atomic<bool> m_unreachable { false };
};

/// Switches the enclosure's audio alerts on or off (bracketed).
class UpdateBuzzerWorker : public ApplyWorker
{
    Q_OBJECT
public:
    UpdateBuzzerWorker(const QString &deviceId, bool on);

protected:
    bool apply() override;

private:
    const bool m_on;
};

/// Sets the enclosure's fan mode (bracketed).
class UpdateFanModeWorker : public ApplyWorker
{
    Q_OBJECT
public:
    UpdateFanModeWorker(const QString &deviceId, RURIRER_FAN_MODE mode);

protected:
    bool apply() override;
    void logOutcome(bool success) const override;

private:
    const RURIRER_FAN_MODE m_mode;
};

/// Sets the enclosure's warning temperature; not bracketed, logs nothing, reports its result in its signal.
class TempAlertSettingWorker : public QObject
{
    Q_OBJECT
public:
    TempAlertSettingWorker(const QString &deviceId, uint value);

    /// Read only after the thread has finished.
    bool getSettingResult() const { return m_result.load(); }

public slots:
    void startSetting();

signals:
    void finishSetting(bool isSuccess);

private:
    const QString m_deviceId;
    const uint m_value;
    std::atomic<bool> m_result { false };
};
