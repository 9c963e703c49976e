#pragma once

#include "MainWindowWidgetServices.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

/// One event written through the main window.
struct WrittenEvent
{
    uint code;
    quint8 deviceIndex;
    quint8 slot;
    quint8 extra;
    bool operator==(const WrittenEvent &o) const
    {
        return code == o.code && deviceIndex == o.deviceIndex && slot == o.slot && extra == o.extra;
    }
};

/**
 * Stands in for the main window of the dialogs: records what they ask of it and
 * answers with settable values. Installs itself for its lifetime.
 *
 * Every call may come from any thread: recording goes through one mutex, and the
 * copies (eventsWritten(), calls(), closeActions()) are the way to read from a
 * test while workers may still write. The plain members are for single-threaded
 * tests that set them up before and read them after.
 */
class FakeWidgetHost : public MainWindowWidgetServices
{
public:
    FakeWidgetHost() { MainWindowWidgetServices::setInstance(this); }
    ~FakeWidgetHost() override { MainWindowWidgetServices::setInstance(nullptr); }

    QWidget *mainWindowWidget() const override { return widget; }
    void showHWSwitch() override
    {
        ++hwSwitchShown;
        record(QStringLiteral("showHWSwitch"));
    }
    void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) override
    {
        QMutexLocker lock(&m_mutex);
        events.append({ code, deviceIndex, slot, extra });
    }
    /// Recorded at index 255: the enclosure is no longer listed.
    void writeDepartedLog(const QString &, uint code) override { writeLog(code, 255, 0, 0); }
    /// Recorded at deviceIndexOf(id) where that is set (-1, not listed, as 255), else at the facade's index.
    void writeLogFor(const QString &deviceId, uint code, quint8 slot, quint8 extra) override
    {
        if (deviceIndexOf)
            writeLog(code, quint8(deviceIndexOf(deviceId)), slot, extra);
        else
            MainWindowWidgetServices::writeLogFor(deviceId, code, slot, extra);
    }
    void deviceChange(bool force) override
    {
        if (force)
            ++forcedRescans;
        record(QStringLiteral("deviceChange(%1)").arg(force));
    }
    void configRAIDFinish(bool success) override
    {
        QMutexLocker lock(&m_mutex);
        raidFinished.append(success);
    }
    bool getCreatingRaidPort(uchar &slot) override
    {
        if (creatingSlot < 0)
            return false;
        slot = uchar(creatingSlot);
        return true;
    }
    bool getDeletingRaidPort(uchar &slot) override
    {
        if (deletingSlot < 0)
            return false;
        slot = uchar(deletingSlot);
        return true;
    }
    ListedOutcome endRaidChangeAtTimeOut() override
    {
        ++timeOutsTold;
        return listedAtTimeOut;
    }

    QString getDeviceName(const QString &id) override
    {
        QMutexLocker lock(&m_mutex);
        return deviceNames.value(id, id + QStringLiteral(" #1"));
    }
    QString getApVersion(bool full) const override
    {
        return full ? QStringLiteral("1.3.7.0913") : QStringLiteral("1.3.7");
    }
    void enableCloseAction(bool enable, const QString &name) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_closeActions.append(qMakePair(enable, name));
        }
        if (onEnableCloseAction)
            onEnableCloseAction(enable, name);
    }
    void refreshDevice() override
    {
        ++refreshes;
        record(QStringLiteral("refreshDevice"));
    }
    void closeWindow() override { record(QStringLiteral("closeWindow")); }
    void refreshDeviceNoWaiting() override { record(QStringLiteral("refreshDeviceNoWaiting")); }
    void awaitAnswerTo(const CutChange &change) override
    {
        record(QStringLiteral("awaitAnswerTo(%1, %2)").arg(int(change.kind)).arg(change.target));
    }
    void discoverCTDevice() override { record(QStringLiteral("discoverCTDevice")); }
    void showWaitingDlg(int type) override { record(QStringLiteral("showWaitingDlg(%1)").arg(type)); }
    void checkAndDownloadDeviceLog() override
    {
        record(QStringLiteral("checkAndDownloadDeviceLog"));
        if (onDownloadDeviceLog)
            onDownloadDeviceLog();
    }
    void resetLatestFWVersion() override { record(QStringLiteral("resetLatestFWVersion")); }
    void restartUpdateChecks() override { record(QStringLiteral("restartUpdateChecks")); }
    QMap<QString, QString> languageTable() const override
    {
        QMutexLocker lock(&m_mutex);
        return languages;
    }
    QString currentLanguageName() const override
    {
        QMutexLocker lock(&m_mutex);
        return currentLanguage;
    }

    /// Copies, safe while workers still call in.
    QList<WrittenEvent> eventsWritten() const
    {
        QMutexLocker lock(&m_mutex);
        return events;
    }
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    int callCount(const QString &call) const { return calls().count(call); }
    QList<QPair<bool, QString>> closeActions() const
    {
        QMutexLocker lock(&m_mutex);
        return m_closeActions;
    }
    void clearRecords()
    {
        QMutexLocker lock(&m_mutex);
        events.clear();
        m_calls.clear();
        m_closeActions.clear();
    }

    QWidget *widget = nullptr;
    int hwSwitchShown = 0;
    QList<WrittenEvent> events;
    std::atomic<int> forcedRescans { 0 };
    /// What endRaidChangeAtTimeOut() answers, and how often it was asked.
    ListedOutcome listedAtTimeOut = ListedOutcome::Unknown;
    std::atomic<int> timeOutsTold { 0 };
    std::atomic<int> refreshes { 0 };
    QList<bool> raidFinished;
    int creatingSlot = -1;
    int deletingSlot = -1;
    /// Display names by device id (default: id + " #1").
    QMap<QString, QString> deviceNames;
    /// The main window's table index of an enclosure (-1: not listed); unset, the facade's.
    std::function<int(const QString &)> deviceIndexOf;
    QMap<QString, QString> languages;
    QString currentLanguage;
    /// Runs on the calling thread.
    std::function<void(bool, const QString &)> onEnableCloseAction;
    std::function<void()> onDownloadDeviceLog;

private:
    void record(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(call);
    }

    mutable QMutex m_mutex;
    QStringList m_calls;
    QList<QPair<bool, QString>> m_closeActions;
};

Q_DECLARE_METATYPE(WrittenEvent)
