#include "StateMonitorThread.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "Logger.h"
#include "MainWindowServices.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kSecondMs = 1000;
/// Looks, a second apart, at which the USB device of an enclosure under configuration must be missing
/// before it counts as unplugged.
constexpr int kUnpluggedLooks = 2;
constexpr int kAliveTimeoutMs = 3000;
constexpr int STATE_CONTROLLERCHANGED = 51;
constexpr int STATE_VOLUMECHANGED = 59;
constexpr std::uint32_t kFaultMarker = 0x10000000;

bool isProgressCode(int code)
{
    switch (code) {
    case 22: // rebuild
    case 50: // bad-block scan
    case 79: // synchronisation
    case 82: // migration
    case 86: // expansion
    case 92: // scrubbing
        return true;
    default:
        return false;
    }
}

struct MetaTypes
{
    MetaTypes()
    {
        qRegisterMetaType<RuriRerEventInfoList>("RuriRerEventInfoList");
        qRegisterMetaType<_RURIRER_EVENTINFO>("_RURIRER_EVENTINFO");
        qRegisterMetaType<uchar>("uchar");
        qRegisterMetaType<uint>("uint");
    }
};

} // namespace

StateMonitorThread::StateMonitorThread(QObject *parent, CZELKRaidAPI *api)
    : QThread(parent)
    , m_api(api)
{
    static const MetaTypes registered;
    Q_UNUSED(registered)
}

StateMonitorThread::~StateMonitorThread()
{
    stop();
    wait();
}

void StateMonitorThread::setMainWindow(MainWindowServices *mainWindow)
{
    m_mainWindow.store(mainWindow);
}

CZELKRaidAPI *StateMonitorThread::facade() const
{
    return m_api ? m_api : g_ZELKRaidAPI;
}

void StateMonitorThread::setEvent(bool rescan, bool retry)
{
    // Set under the condition's mutex: a wake-up between the loop's test and its wait is never lost.
    QMutexLocker lock(&m_mutex);
    m_eventPending.store(true);
    if (rescan) {
        m_rescanRequested.store(true);
        ++m_rescanRequests;
    }
    m_retry.store(retry);
    m_condition.wakeOne();
}

void StateMonitorThread::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopRequested.store(true);
    m_condition.wakeOne();
}

bool StateMonitorThread::exiting() const
{
    if (m_stopRequested.load())
        return true;
    MainWindowServices *window = m_mainWindow.load();
    return window && window->isExiting();
}

void StateMonitorThread::sleepMs(int ms)
{
    Qcommon::Clock::instance()->sleepMs(ms);
}

bool StateMonitorThread::checkInvalidEnclosure()
{
    CZELKRaidAPI *api = facade();
    const int count = api->getControllerNumber();
    for (int index = 0; index < count; ++index) {
        const QString id = api->getDeviceSN(index);
        if (!id.isEmpty() && api->isGone(id, kAliveTimeoutMs))
            return true;
    }
    return false;
}

void StateMonitorThread::emitControllerChange(bool update, int code)
{
    RuriRerEventInfoList report(1);
    std::memset(report.data(), 0, sizeof(_RURIRER_EVENTINFO));
    report[0].events[0].code = code;
    report[0].eventCount = 1;
    ++m_reportsPosted;
    emit controllerStateChanged(update, report, 1);
}

void StateMonitorThread::run()
{
    CZELKRaidAPI *api = facade();
    if (!api)
        return;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    m_interval.store(kInitialIntervalMs);

    while (true) {
        // Wait for the interval, a wake-up, or only a second while a RAID configuration runs.
        bool waited = false;
        m_passRunning.store(false);
        const bool configuringBefore = api->isRaidConfigure();
        if (configuringBefore) {
            sleepMs(kSecondMs);
        } else if (!m_rescanRequested.load()) {
            if (checkInvalidEnclosure()) {
                m_rescanRequested.store(true);
            } else {
                QMutexLocker lock(&m_mutex);
                if (!m_eventPending.load() && !m_stopRequested.load())
                    clock->wait(m_condition, m_mutex, m_interval.load());
                waited = true;
            }
        }
        // An exit requested during the wait ends the loop before anything touches a device.
        if (exiting())
            return;
        // The flags are read and cleared in one step under the mutex: a setEvent() that comes
        // after the wait is handled by this pass instead of being cleared unseen.
        bool event = false;
        bool rescanDue = false;
        bool retry = false;
        quint64 requestsTaken = 0;
        {
            QMutexLocker lock(&m_mutex);
            event = m_eventPending.exchange(false) && waited;
            rescanDue = m_rescanRequested.exchange(false) || !m_rescanDone.load();
            retry = m_retry.exchange(false);
            requestsTaken = m_rescanRequests.load();
        }
        // The handle flag keeps long device operations from overlapping a pass. An exit does not
        // wait for a worker that keeps the flag.
        bool waitedForHandle = false;
        while (true) {
            // A worker waiting to take back the flag it lent goes first: its outcome waits on it.
            if (!api->isHandleWanted() && !api->isHandleLocked() && api->lockHandle(true))
                break;
            if (exiting())
                return;
            sleepMs(kSecondMs);
            waitedForHandle = true;
        }
        m_holdingHandle = true;
        m_passRunning.store(true);
        ++m_passesBegun;
        // A device change told while a worker held the flag (an enclosure unplugged during its
        // configuration) is handled by this pass: without its rescan, the pass would first ask every
        // enclosure for changes and wait for the one that has gone to answer.
        if (waitedForHandle && !rescanDue) {
            QMutexLocker lock(&m_mutex);
            if (m_rescanRequested.exchange(false)) {
                rescanDue = true;
                retry = m_retry.exchange(false);
                requestsTaken = m_rescanRequests.load();
            }
        }

        m_answering = rescanDue ? requestsTaken : 0;
        const PassEnd end = runPass(event, rescanDue, retry, configuringBefore);
        if (m_holdingHandle) {
            api->lockHandle(false);
            m_holdingHandle = false;
        }
        if (end == PassEnd::Stop)
            return;
        // Every pass that was due a rescan made one before it could end otherwise.
        if (rescanDue)
            m_rescansAnswered.store(requestsTaken);
        if (end == PassEnd::Restart)
            continue;
        ++m_passesEnded;
        // A pass that answered a refresh request tells the window that the refresh is done, also
        // when newer requests (a stream of device events) already wait for the next pass.
        if (exiting())
            return;
        MainWindowServices *window = m_mainWindow.load();
        if ((rescanDue || !m_rescanRequested.load()) && window && window->refreshing())
            emit updateDeviceFinished();
    }
}

void StateMonitorThread::rescan(bool retry)
{
    CZELKRaidAPI *api = facade();
    MainWindowServices *window = m_mainWindow.load();

    sleepMs(kSecondMs);
    if (window && window->waitCTDiscover()) {
        for (int tries = 0; tries < 3; ++tries) {
            if (exiting() || !window->waitCTDiscover() || !api->getCTDevIPPortInfo().isEmpty())
                break;
            sleepMs(kSecondMs);
        }
    }
    if (exiting())
        return;

    api->setNotificationFlag(true);
    QCOMMON_LOG(Debug, "[RURIRer] StateMonitorThread::run initializeAllControllerInfo");
    int count = api->initializeAllControllerInfo();
    QCOMMON_LOG(Debug, "[RURIRer] StateMonitorThread::run InitializeAllControllerInfo Controller Count(%d)",
                count);

    // A configuration or a progress window expects the enclosure back: retry a rescan that found nothing,
    // or that misses the enclosure under configuration (it may re-enumerate while the change takes
    // effect). What is still missing after the retries has left.
    // The enclosure whose change the window waits to see, beside others: a controller enclosure's back end
    // does not name it.
    const QString awaited = window ? window->configuringEnclosure() : QString();
    // Beside others, a controller enclosure a rebuild missed is not waited for: only discovery's listing
    // brings it back, and the link's return asks a rescan of its own. Rebuilding meanwhile would only hold
    // back its departure and the others' news.
    auto missing = [api, &count, &awaited] {
        if (count == 0)
            return true;
        QString configuring = api->isRaidConfigure() ? api->configuringDeviceId() : QString();
        if (configuring.isEmpty())
            configuring = awaited;
        return !configuring.isEmpty() && !api->isDeviceExisted(configuring)
            && api->timesAway(configuring) == 0;
    };
    // A configuration expects its enclosure back whichever request asked for the rescan.
    if ((retry || api->isRaidConfigure()) && missing()
        && (api->isRaidConfigure() || (window && window->isProgressWindowVisible()))) {
        const int tries = (window && window->isDeletingBrokenRaid()) ? 12 : api->isRaidConfigure() ? 30 : 3;
        // An enclosure whose cable was pulled does not come back by waiting for it: the retries end
        // once its USB device has been missing at two looks a second apart, which a short bus reset
        // is not.
        int unpluggedLooks = 0;
        for (int attempt = 0; attempt < tries && missing(); ++attempt) {
            unpluggedLooks
                = api->isRaidConfigure() && api->isConfiguringDeviceUnplugged() ? unpluggedLooks + 1 : 0;
            if (unpluggedLooks >= kUnpluggedLooks) {
                QCOMMON_LOG(
                    Debug,
                    "[RURIRer] StateMonitorThread::rescan the enclosure under configuration was unplugged");
                break;
            }
            sleepMs(kSecondMs);
            api->setNotificationFlag(true);
            count = api->initializeAllControllerInfo();
        }
    }
    if (api->getIsDiskAccessFailed() && window)
        window->showAllowServiceDiskAccessMessage();
    if (!api->isRaidConfigure() && api->getControllerNumber() == 0)
        api->updateSystemInfo();

    QCOMMON_LOG(Debug,
                "[RURIRer] StateMonitorThread::run controllerStateChanged(1)(%d)(STATE_CONTROLLERCHANGED)",
                count);
    if (m_answering > m_rescansFound.load())
        m_rescansFound.store(m_answering);
    emitControllerChange(count != 0, STATE_CONTROLLERCHANGED);
    sleepMs(kSecondMs);
    m_rescanDone.store(true);
}

void StateMonitorThread::awaitWindowRead()
{
    constexpr int kLookMs = 20;
    MainWindowServices *window = m_mainWindow.load();
    if (!window)
        return;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 end = clock->monotonicMs() + kWindowReadMs;
    m_awaitingWindow.store(true);
    while (window->reportsRead() < m_reportsPosted.load() && !exiting() && clock->monotonicMs() < end)
        sleepMs(kLookMs);
    m_awaitingWindow.store(false);
}

StateMonitorThread::PassEnd StateMonitorThread::runPass(bool event, bool rescanDue, bool retry,
                                                        bool configuringBefore)
{
    CZELKRaidAPI *api = facade();
    MainWindowServices *window = m_mainWindow.load();
    awaitWindowRead();
    api->beginPollerPass();

    // 5-6.
    if (api->isRaidConfigure() && !configuringBefore)
        sleepMs(kSecondMs);
    if (exiting())
        return PassEnd::Stop;

    // 7-8.
    bool refresh = true;
    if (event || rescanDue) {
        if (rescanDue || api->isControllerChanged() || api->isRaidConfigure()) {
            rescan(retry);
            if (exiting())
                return PassEnd::Stop;
            refresh = false;
        } else {
            const bool formatChanged = window && window->updateCtrDiskFormatType();
            QStringList mounted;
            api->getControllerMountVolumeNames(mounted);
            const bool volumesChanged = window && window->mountDiskUpdate(mounted);
            if (volumesChanged)
                emit driveLetterChange(mounted);
            if (volumesChanged || formatChanged) {
                QCOMMON_LOG(
                    Debug,
                    "[RURIRer] StateMonitorThread::run controllerStateChanged(2)(STATE_CONTROLLERCHANGED)");
                emitControllerChange(true, STATE_VOLUMECHANGED);
                sleepMs(kSecondMs);
            }
        }
    }

    // An enclosure that stopped answering makes the next pass rescan at once.
    if (exiting())
        return PassEnd::Stop;
    if (!m_rescanRequested.load() && checkInvalidEnclosure()) {
        m_rescanRequested.store(true);
        return PassEnd::Restart;
    }

    // Fault changes per device index.
    uint faults[RuriRer::kMaxEnclosures] = {};
    const int enclosures = std::min(api->getControllerNumber(), RuriRer::kMaxEnclosures);
    for (int index = 0; index < enclosures; ++index) {
        uint bits = 0;
        if (api->isSystemInfoFaultChange(index, &bits))
            faults[index] = bits + kFaultMarker;
    }

    // Checked again after the fault reads, which talk to every enclosure.
    if (!m_rescanRequested.load() && checkInvalidEnclosure()) {
        m_rescanRequested.store(true);
        return PassEnd::Restart;
    }

    // Collect the events of every enclosure whose disks or RAID groups changed.
    RuriRerEventInfoList entries;
    bool allProgress = true;
    auto snapshot = std::make_unique<_CONTROLLER_INFO>();
    for (int index = 0; index < std::min(api->getControllerNumber(), RuriRer::kMaxEnclosures); ++index) {
        const QString id = api->getDeviceSN(index);
        _NOTIFICATION_GROUP group;
        std::memset(&group, 0, sizeof group);
        if (!api->isDiskOrRaidStatusChanged(id, &group) || group.group == 0)
            continue;
        if (group.group == 3) {
            allProgress = false;
            continue;
        }
        _EVENT_TYPE events[RuriRer::kMaxEventsPerEnclosure];
        std::memset(events, 0, sizeof events);
        int count = 0;
        bool stateChanged = false;
        std::memset(snapshot.get(), 0, sizeof(_CONTROLLER_INFO));
        api->getControllerEvent(id, snapshot.get(), &group, events, &count, refresh, &stateChanged);
        // A state no event names is reported all the same, as an entry without events: the window shows
        // what the enclosure reports within the pass that read it.
        if (count <= 0 && !stateChanged)
            continue;
        if (stateChanged)
            allProgress = false;
        _RURIRER_EVENTINFO entry;
        std::memcpy(&entry.info, snapshot.get(), sizeof entry.info);
        std::memcpy(entry.events, events, sizeof events);
        entry.eventCount = std::clamp(count, 0, RuriRer::kMaxEventsPerEnclosure);
        entries.append(entry);
    }

    // Progress-only passes update the progress; anything else is a state report.
    bool stateReported = false;
    if (!entries.isEmpty()) {
        bool progressOnly = allProgress;
        for (const _RURIRER_EVENTINFO &entry : qAsConst(entries)) {
            for (int k = 0; k < entry.eventCount && progressOnly; ++k)
                progressOnly = isProgressCode(entry.events[k].code);
        }
        if (progressOnly) {
            for (const _RURIRER_EVENTINFO &entry : qAsConst(entries)) {
                for (int k = 0; k < entry.eventCount; ++k) {
                    const _EVENT_TYPE &e = entry.events[k];
                    const QString deviceId = RuriRer::textOf(e.deviceId, sizeof e.deviceId);
                    if (e.code == 50) {
                        api->updateDiskMediaPatrolProgress(deviceId, e.port);
                        emit DiskMediaPatrolProgressChanged(deviceId, e.port);
                    } else {
                        api->updateRaidProgress(deviceId, e.raidIndex);
                        emit RaidProgressChanged(deviceId, e.raidIndex, e.code);
                    }
                }
            }
        } else {
            QCOMMON_LOG(Debug, "[RURIRer] StateMonitorThread::run controllerStateChanged(4)(%d)",
                        entries.first().events[0].code);
            ++m_reportsPosted;
            emit controllerStateChanged(true, entries, entries.size());
            sleepMs(kSecondMs);
            stateReported = true;
        }
    }

    // Fault bits that came back to normal refresh the system information; new faults are reported.
    for (int index = 0; index < std::min(api->getControllerNumber(), RuriRer::kMaxEnclosures); ++index) {
        if (faults[index] == kFaultMarker && !stateReported)
            emit SystemInfoChanged();
        else if (faults[index] > kFaultMarker)
            emit SystemInfoFault(static_cast<uchar>(index), faults[index]);
    }

    // Without enclosures, look again at the end of the pass and slow down when none came.
    if (api->getControllerNumber() == 0) {
        api->setNotificationFlag(true);
        if (api->initializeAllControllerInfo() > 0) {
            emitControllerChange(true, STATE_CONTROLLERCHANGED);
            sleepMs(kSecondMs);
            m_rescanDone.store(true);
            m_interval.store(kInitialIntervalMs);
        } else {
            // An enclosure that answers but refuses the sign-in may only be known in a set-up state it
            // has left (it restarted uninitialised, or was reset): look for it anew once, as Reload
            // does, so that its next registration goes by what it reports now.
            const QStringList refused = api->signInRefusedAddresses();
            if (window && !refused.isEmpty() && refused != m_refusalsLookedFor)
                window->requestControllerDiscovery();
            m_refusalsLookedFor = refused;
            m_interval.store(kIdleIntervalMs);
        }
    } else if (!api->unregisteredControllerAddresses().isEmpty()) {
        // Beside others, an enclosure discovery still lists that did not answer its registration (busy
        // for a moment, or its cable out too briefly for its link to be seen going) is asked again at the
        // idle pace, as one alone is above: no link change would ever bring it back.
        const qint64 now = Qcommon::Clock::instance()->monotonicMs();
        if (now - m_unregisteredLookedFor >= kIdleIntervalMs) {
            m_unregisteredLookedFor = now;
            const int before = api->getControllerNumber();
            api->setNotificationFlag(true);
            if (api->initializeAllControllerInfo() != before) {
                emitControllerChange(true, STATE_CONTROLLERCHANGED);
                sleepMs(kSecondMs);
                m_rescanDone.store(true);
            }
        }
    }
    return PassEnd::Continue;
}
