#pragma once

#include "ApplyHelper.h"
#include "DeviceRecords.h"

#include <QObject>
#include <QString>

#include <atomic>

/// An option's change (bracketed) that tells, when it was not made, a refusal from an enclosure out of reach.
class OptionWorker : public ApplyWorker
{
    Q_OBJECT
public:
    /// Read after the thread has finished: the change was not made and the enclosure could not be reached.
    bool unreachable() const { return m_unreachable.load(); }
    /// Read after the thread has finished: its answer was lost, and the enclosure, once it answered again,
    /// showed the setting it had.
    bool notMadeOnceAnswered() const { return m_notMadeOnceAnswered.load(); }
    /// Asked off the GUI thread after a change failed: whether @p deviceId cannot be reached now.
    static bool unreachableNow(const QString &deviceId);

protected:
    using ApplyWorker::ApplyWorker;
    /// The change's facade call; true on success.
    virtual bool change() = 0;

private:
    bool apply() final;

    std::atomic<bool> m_unreachable { false };
    std::atomic<bool> m_notMadeOnceAnswered { false };
};

/// Renames a controller enclosure.
class UpdateModelNameWorker : public OptionWorker
{
    Q_OBJECT
public:
    UpdateModelNameWorker(const QString &deviceId, const QString &name);

    /// A rename, which the enclosure's name shows.
    CutChange cutChange() const override;

protected:
    bool change() override;
    void logOutcome(bool success) const override;

private:
    const QString m_name;
};

/// Switches the enclosure's audio alerts on or off.
class UpdateBuzzerWorker : public OptionWorker
{
    Q_OBJECT
public:
    UpdateBuzzerWorker(const QString &deviceId, bool on);

    /// The audio alert setting, which the enclosure reports.
    CutChange cutChange() const override;

protected:
    bool change() override;

private:
    const bool m_on;
};

/// Sets the enclosure's fan mode.
class UpdateFanModeWorker : public OptionWorker
{
    Q_OBJECT
public:
    UpdateFanModeWorker(const QString &deviceId, RURIRER_FAN_MODE mode);

    /// The fan mode, which the enclosure reports.
    CutChange cutChange() const override;

protected:
    bool change() override;
    void logOutcome(bool success) const override;

private:
    const RURIRER_FAN_MODE m_mode;
};

/// Sets the enclosure's warning temperature; not bracketed, logs nothing.
class TempAlertSettingWorker : public OptionWorker
{
    Q_OBJECT

public:
    TempAlertSettingWorker(const QString &deviceId, uint value);
    /// The warning temperature threshold, which the enclosure reports (GUI thread).
    CutChange cutChange() const override;

protected:
    bool change() override;
    void logOutcome(bool) const override { }

private:
    const uint m_value;
};
