// The window's state reconciliation, event handling and completion of RAID
// creation and removal.
#include "RuriRerDialog.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "InFrontWatch.h"
#include "LiveEnclosureReader.h"
#include "Logger.h"
#include "MainPage.h"
#include "OSXJMDetector.h"
#include "ProgressMessage.h"
#include "QIPCClient.h"
#include "QIPCRAIDHelper.h"
#include "RaidChangeOutcome.h"
#include "RuriRerDialogOutcomeRows.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"
#include "WindowWorkers.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QSignalMapper>
#include <QTimer>

#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <numeric>
#include <utility>

namespace {

QString idOf(const _CONTROLLER_INFO &info)
{
    return EventLogWriter::deviceId(info);
}

/// The key of an enclosure's group in the sets of the groups told of: the enclosure's id comes first.
QString groupKey(const QString &deviceId, const QString &serial)
{
    return deviceId + QLatin1Char('\n') + serial;
}
QString groupKey(const QString &deviceId, const _RAID_PORT &group)
{
    return groupKey(deviceId, EventLogWriter::raidSerial(group));
}

/// S.M.A.R.T. icon and attribute flags of one disk.
void smartState(_CONTROLLER_INFO &info, int port, int &icon, int &flags)
{
    DISK_STATUS_ICON disk = DISK_STATUS_ICON_NO_DISK;
    DISK_STATUS_ICON smart = DISK_STATUS_ICON_NO_DISK;
    flags = 0;
    RuriRerUtils::getInstance()->getDiskStatusIconType(&info, port, disk, smart, false, &flags);
    icon = smart;
}

} // namespace

// --- reconciliation -----------------------------------------------------------

void RuriRerDialog::dropSmartTimers()
{
    for (QTimer *timer : qAsConst(m_smartTimers))
        discardActionTimer(timer);
    m_smartTimers.clear();
}

void RuriRerDialog::idleActionTimer(QTimer *timer)
{
    timer->stop();
    if (m_timerMapper) {
        disconnect(timer, &QTimer::timeout, m_timerMapper, qOverload<>(&QSignalMapper::map));
        m_timerMapper->removeMappings(timer);
    }
}

void RuriRerDialog::discardActionTimer(QTimer *timer)
{
    idleActionTimer(timer);
    timer->deleteLater();
}

QTimer *RuriRerDialog::makeActionTimer(int kind, const QString &deviceId)
{
    auto *timer = new QTimer(this);
    if (m_timerMapper) {
        connect(timer, &QTimer::timeout, m_timerMapper, qOverload<>(&QSignalMapper::map));
        m_timerMapper->setMapping(timer, QString::number(kind) + QLatin1Char('\t') + deviceId);
    }
    return timer;
}

void RuriRerDialog::takeCurrentSelection()
{
    uchar device = 0;
    uchar raid = 255;
    g_ZELKRaidAPI->setCurrentControllerInfo(&device, &raid);
    m_selectedDevice = device;
    m_selectedRaid = raid;
}

void RuriRerDialog::createSmartTimers()
{
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        if (id.isEmpty() || m_smartTimers.contains(id))
            continue;
        QTimer *timer = makeActionTimer(0, id);
        m_smartTimers.insert(id, timer);
        const uint minutes = RuriRerSettings::getInstance()->getDeviceSMARTPollingTime(id);
        timer->start(int(qMax(1u, minutes)) * 60000);
    }
}

QString RuriRerDialog::firmwareNotice(const _CONTROLLER_INFO &info)
{
    _CONTROLLER_INFO &entry = const_cast<_CONTROLLER_INFO &>(info);
    if (qstrnlen(entry.firmwareVersion, sizeof entry.firmwareVersion) != 0)
        return QString();
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    const QString version = utils->getFWVersion(idOf(entry), entry.productId);
    if (version.isEmpty())
        return QString();
    const QString latest = getFWLatestVersion(entry.productId);
    RuriRer::setText(entry.firmwareVersion, sizeof entry.firmwareVersion, version);
    const QString model = utils->getProductName(entry.productId);
    if (latest.isEmpty() || utils->versionCmp(version, latest) != -1 || model.isEmpty())
        return QString();
    return tr("%2: A new firmware version (%1) is available.").arg(latest, model);
}

void RuriRerDialog::showFirmwareNotices(const QStringList &notices)
{
    for (int i = 0; i < notices.size(); ++i) {
        if (i > 0) {
            QEventLoop pause;
            QTimer::singleShot(1000, &pause, &QEventLoop::quit);
            pause.exec();
        }
        trayShowBalloonTip(QStringLiteral("Zelk Halvenor"), notices.at(i), QString(), 1, 5000);
    }
}

uint RuriRerDialog::departureEvent(const _CONTROLLER_INFO &entry)
{
    // An enclosure that still answers but now refuses the program's password has not gone: its
    // event says what happened.
    const QString address = RuriRer::textOf(entry.ipAddress, sizeof entry.ipAddress);
    if (!address.isEmpty() && g_ZELKRaidAPI && g_ZELKRaidAPI->signInRefusedAddresses().contains(address))
        return kEventSignInRefused;
    return kEventDisconnected;
}

bool RuriRerDialog::wentWithTheService(const _CONTROLLER_INFO &entry)
{
    const QIPCClient *client = pIPCHelper ? pIPCHelper->client() : nullptr;
    return entry.controllerType != RURIRER_CONTROLLERTYPE_CONTROLLER && client
        && !client->isServiceConnected();
}

void RuriRerDialog::tellDeparture(int index)
{
    const _CONTROLLER_INFO &entry = m_deviceTable[index];
    if (wentWithTheService(entry))
        m_awayWithTheService.insert(idOf(entry));
    else
        writeLogAsLastListed(departureEvent(entry), index);
}

void RuriRerDialog::writeLogAsLastListed(uint code, int index)
{
    EventLogWriter::Context context = writerContext();
    const QString shown = listedName(idOf(m_deviceTable[index]));
    context.deviceName = [shown](const QString &) { return shown; };
    writeLogIn(context, code, uchar(index), 0, 0);
}

QString RuriRerDialog::listedName(const QString &deviceId)
{
    // The facade already names whatever holds the serial now: a device that took it as this one left.
    const auto listed = m_listedNames.constFind(deviceId);
    return listed != m_listedNames.cend() ? *listed : getDeviceName(deviceId);
}

void RuriRerDialog::noteListedNames()
{
    m_listedNames.clear();
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        m_listedNames.insert(id, getDeviceName(id));
    }
}

void RuriRerDialog::tellGoneWithTheService(const QStringList &listed)
{
    if (m_awayWithTheService.isEmpty() || m_rescanAfterService == 0
        || !m_stateMonitor.isRescanFound(m_rescanAfterService))
        return;
    for (auto away = m_awayWithTheService.begin(); away != m_awayWithTheService.end();) {
        if (listed.contains(*away)) {
            ++away;
            continue;
        }
        // Gone as any enclosure that left: its boxes wait for it, a flashed one restarted.
        tellLeftGone(*away);
        away = m_awayWithTheService.erase(away);
    }
}

QSet<QString> RuriRerDialog::takeReattachedEnclosures(const QHash<QString, quint64> &timesAway)
{
    QHash<QString, QString> now = OSXJMDetector::bridgeAttachments();
    QSet<QString> reattached;
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        const auto read = m_timesAwayRead.constFind(id);
        if (read != m_timesAwayRead.cend() && timesAway.contains(id) && timesAway.value(id) != *read)
            reattached.insert(id);
        const QString before = m_bridgeAttachments.value(id);
        const auto attached = now.constFind(id);
        if (attached == now.cend()) {
            // Off the bus at this moment: its next attachment is compared with the last one seen.
            if (!before.isEmpty())
                now.insert(id, before);
        } else if (!before.isEmpty() && *attached != before) {
            reattached.insert(id);
        }
    }
    m_bridgeAttachments = now;
    m_timesAwayRead = timesAway;
    return reattached;
}

void RuriRerDialog::slotUpdateControllerState(bool update, RuriRerEventInfoList events, int count)
{
    if (sender() == &m_stateMonitor)
        ++m_reportsTaken;
    // The records this report's rows are built from are read below; one that reads none is read all the same.
    const quint64 taken = m_reportsTaken;
    const auto read = qScopeGuard([this, taken] { noteReportRead(taken); });
    const RuriRerEventInfoList reports = events.mid(0, qBound(0, count, events.size()));
    const bool progressVisible = isProgressWindowVisible();
    if (!g_ZELKRaidAPI)
        return;
    // What the pass asks of the user waits until every event is written and the pages show it.
    const AfterPassQueue::PassScope pass(m_afterPass);
    // A progress report handled in an event loop this handling turns waits for its end (and that of the
    // rebuild's start told as it is shown, below).
    ++m_reportsHandling;
    const auto progressHeld = qScopeGuard([this] {
        if (--m_reportsHandling > 0)
            return;
        const QVector<HeldProgress> held = std::exchange(m_heldProgress, {});
        for (const HeldProgress &progress : held)
            slotUpdateRaidProgress(progress.deviceId, progress.raidSlot, progress.code);
    });
    // Running S.M.A.R.T. timers survive a pass: restarting them all each pass would starve polling.
    // The poller gave an enclosure under configuration its time to come back: one missing now has left.
    const QString configuring = enclosureUnderConfiguration();

    if (!update) {
        noteReportRead(taken); // no record is read: none is listed
        g_ZELKRaidAPI->setInitState(false);
        for (int i = 0; i < m_deviceCount; ++i) {
            if (!progressVisible || !configuring.isEmpty())
                tellDeparture(i);
            else
                deferDeparture(i);
        }
        for (int i = 0; i < m_deviceCount; ++i)
            rememberLeaving(i);
        tellGoneWithTheService({});
        dropSmartTimers();
        m_deviceCount = 0;
        m_previousCount = 0;
        m_deviceTable.fill(_CONTROLLER_INFO {});
        m_previousTable.fill(_CONTROLLER_INFO {});
        m_rememberedRaidNumbers.clear();
        m_deviceNameNumbers.clear();
        m_listedNames.clear();
        m_loggedRaidTasks.clear();
        m_loggedDiskScans.clear();
        m_notAnswering.clear();
        m_timesAwayRead.clear();
        publishTable();
        updateRaidScrubTimer();
        RuriRerSettings::getInstance()->removeRAIDGroupDiskID(QStringLiteral("*"), QStringLiteral("*"));
        if (mainPage)
            emit mainPage->clearInfo();
        setNoDevicePage();
        setTrayIcon(QString(), false);
        emit InfoChanged();
        if (!configuring.isEmpty())
            endConfigurationOfMissing(configuring);
        return;
    }

    bool logged = false;
    bool arrived = false;
    QString newIds;
    QStringList notices;

    const QStringList ids = g_ZELKRaidAPI->getDeviceSNList();
    // Read before the records: an enclosure found away since is read again after it came back.
    QHash<QString, quint64> timesAway;
    for (const QString &id : ids)
        timesAway.insert(id, g_ZELKRaidAPI->timesAway(id));
    // The change under way is read again after a cut: its enclosure was away since it began, or the rescan
    // asked once its answer was lost has found the enclosures.
    const bool changeCut = !configuring.isEmpty() && m_changeUnderWay.answered
        && ((timesAway.contains(configuring)
             && timesAway.value(configuring) != m_changeUnderWay.timesAwayAtStart)
            || (m_changeUnderWay.rescanAfterLostAnswer != 0
                && m_stateMonitor.isRescanFound(m_changeUnderWay.rescanAfterLostAnswer)));
    // Listed before and now, yet switched off and on, or away, meanwhile: it left and came back.
    const QSet<QString> reattached = takeReattachedEnclosures(timesAway);
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        const bool cameBack = reattached.contains(id);
        if (ids.contains(id) && !cameBack)
            continue;
        if (!progressVisible || id == configuring) {
            tellDeparture(i);
            logged = true;
        } else {
            deferDeparture(i);
        }
        rememberLeaving(i);
        if (!cameBack)
            m_deviceNameNumbers.remove(id);
    }
    m_deviceNameNumbers.remove(QString());
    tellGoneWithTheService(ids);

    g_ZELKRaidAPI->setInitState(true);
    m_previousTable = m_deviceTable;
    m_previousCount = m_deviceCount;
    m_deviceTable.fill(_CONTROLLER_INFO {});
    m_deviceCount
        = qBound(0, g_ZELKRaidAPI->getControllerInfoList(m_deviceTable.data(), kMaxDevices), kMaxDevices);
    noteReportRead(taken);
    noteListedNames();
    if (changeCut && getControllerIndex(configuring) >= 0)
        m_changeUnderWay.cut = true;
    // A group's box on screen follows what this report shows of its group, once the report is handled.
    const auto review = qScopeGuard([this] { reviewGroupBoxOnScreen(); });
    // A rebuild or scrub shown running is logged started, after what the pass tells of how it came.
    const auto tasks = qScopeGuard([this] { tellTasksShown(); });
    if (m_previousCount == 0 && m_deviceCount > 0 && m_checkEjectThread)
        m_checkEjectThread->setEvent();

    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        bool known = false;
        for (int p = 0; p < m_previousCount && !known; ++p)
            known = idOf(m_previousTable[p]) == id;
        if (known && !reattached.contains(id))
            continue;
        insertDeviceMap(id);
        newIds += newIds.isEmpty() ? id : QLatin1Char('\t') + id;
        // Back with the service, it never left the host: nothing to log of it. The enclosure of the change
        // the progress follows is told back, as it was told gone.
        if (!m_awayWithTheService.remove(id) && (!progressVisible || id == configuring)) {
            writeLog(1, uchar(i), 0, 0);
            writeLog(3, uchar(i), uchar(m_deviceTable[i].busType), 0);
            tellFaultsFound(i);
            logged = true;
        }
        const auto away = m_leftEnclosures.constFind(id);
        // Another device under the serial (another MAC) is an arrival of its own: what the one before left
        // behind (its boxes waiting, its record to compare with) is not its.
        const bool sameDevice
            = away == m_leftEnclosures.cend() || CZELKRaidAPI::sameDevice(away->record, &m_deviceTable[i]);
        for (auto waiting = m_explanationsAway.begin(); waiting != m_explanationsAway.end();) {
            if (waiting->first.deviceId != id) {
                ++waiting;
                continue;
            }
            if (sameDevice)
                explainInTurn(waiting->first, waiting->second);
            waiting = m_explanationsAway.erase(waiting);
        }
        const _CONTROLLER_INFO *left
            = away == m_leftEnclosures.cend() || !sameDevice ? nullptr : &away->record;
        noteTasksFoundRunning(i, left);
        tellTasksEndedUnseen(i, left);
        if (left)
            tellGroupsWorseThanLeft(i, *left);
        if (away != m_leftEnclosures.cend())
            m_leftEnclosures.erase(away);
        const QString notice = firmwareNotice(m_deviceTable[i]);
        if (!notice.isEmpty())
            notices << notice;
        arrived = true;
    }
    // Its LED and buzzer are switched off once what its arrival tells is written: their requests' waits let
    // the next report in, which finds it known.
    for (const QString &id : newIds.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        g_ZELKRaidAPI->setVendorLED(id, LED_OFF);
        BUZZER_STATUS buzzer = BUZZER_SILENT;
        if (g_ZELKRaidAPI->getBuzzer(id, buzzer) && buzzer == BUZZER_SOUNDING)
            g_ZELKRaidAPI->setBuzzer(id, BUZZER_SILENT);
    }
    publishTable();
    tellAnswering();
    followGroupStates();
    if (logged)
        updateRaidScrubTimer();
    if (!notices.isEmpty())
        m_afterPass.add([this, notices] { showFirmwareNotices(notices); });
    if (arrived)
        fwCheckforUpdate(false);

    // Timers of enclosures that left go; new enclosures get theirs.
    for (const QString &id : m_smartTimers.keys()) {
        if (getControllerIndex(id) < 0)
            discardActionTimer(m_smartTimers.take(id));
    }
    createSmartTimers();

    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    for (int p = 0; p < m_previousCount; ++p) {
        for (const _RAID_PORT &raid : m_previousTable[p].raidPorts) {
            if (raid.valid != 1)
                continue;
            const QString serial = EventLogWriter::raidSerial(raid);
            int number = 0;
            if (settings->getRAIDGroupIndex(idOf(m_previousTable[p]), serial, &number))
                m_rememberedRaidNumbers.insert(serial, number);
        }
    }

    if (m_deviceCount == 0) {
        setNoDevicePage();
    } else {
        updateRaidIndex(false);
        for (int i = 0; i < m_deviceCount; ++i) {
            const _CONTROLLER_INFO &info = m_deviceTable[i];
            const QString id = idOf(info);
            if (info.productId != 0)
                getDeviceName(id);
            followFlashedFirmware(i);
            for (const _RAID_PORT &raid : info.raidPorts) {
                if (raid.valid == 1)
                    m_rememberedRaidNumbers.remove(EventLogWriter::raidSerial(raid));
            }
        }
        auto prune
            = [this](QStringList &keys, const std::function<bool(const _CONTROLLER_INFO &, int)> &running) {
                  for (int k = keys.size() - 1; k >= 0; --k) {
                      const QStringList parts = keys.at(k).split(QLatin1Char(':'));
                      bool keep = false;
                      if (parts.size() == 2) {
                          const int index = getControllerIndex(parts.at(0));
                          bool ok = false;
                          const int number = parts.at(1).toInt(&ok);
                          keep = index >= 0 && ok && number >= 0 && number < 8
                              && running(m_deviceTable[index], number);
                      }
                      if (!keep)
                          keys.removeAt(k);
                  }
              };
        prune(m_loggedRaidTasks, [](const _CONTROLLER_INFO &info, int slot) {
            return RuriRer::isTaskStatus(info.raidPorts[slot].status);
        });
        prune(m_loggedDiskScans, [](const _CONTROLLER_INFO &info, int port) {
            return (info.sataPorts[port].activity & 1) != 0;
        });
        setMainPage();
    }
    if (!configuring.isEmpty() && getControllerIndex(configuring) < 0)
        endConfigurationOfMissing(configuring);
    reportUnseenRaidOutcome();
    concludeCutChanges();
    updateSmartTimer();
    updateRaidScrubTimer();

    const bool rescanReport
        = reports.size() == 1 && reports.at(0).eventCount == 1 && reports.at(0).events[0].code == 51;
    if (rescanReport) {
        // A rescan starts the enclosures' snapshots anew: what changed since the last report is seen here.
        for (int i = 0; i < m_deviceCount; ++i) {
            for (int p = 0; p < m_previousCount; ++p) {
                if (idOf(m_previousTable[p]) == idOf(m_deviceTable[i]))
                    tellGroupsWorseThanLeft(i, m_previousTable[p]);
            }
        }
        takeCurrentSelection();
        if (!isProgressWindowVisible())
            emit InfoChanged();
        diskTransitions();
        updateRaidIndex(false);
        QByteArray key(6, char(127));
        if (m_selectedRaid < 8) {
            key[0] = 2;
            key[2] = char(m_selectedRaid);
        } else {
            key[0] = 1;
        }
        key[1] = char(m_selectedDevice);
        emit CurrentControllerUnplugged(key);
        setTrayIcon(newIds, false);
        m_afterPass.add([this] { maybeShowScsiReminder(); });
        // A rescan reads the enclosure afresh (one back from away among them): its list ends the change.
        endConfigurationAsListed();
        return;
    }

    // An event pass: disks that turned bad in a slot that now holds another disk.
    for (int i = 0; i < m_deviceCount; ++i) {
        for (int p = 0; p < RuriRer::kDiskSlots; ++p) {
            int icon = 0;
            int flags = 0;
            smartState(m_deviceTable[i], p, icon, flags);
            if (icon != 2 && icon != 3)
                continue;
            const _SATA_PORT &now = m_deviceTable[i].sataPorts[p];
            const _SATA_PORT &before = m_previousTable[i].sataPorts[p];
            if (RuriRer::trimmedText(now.serial, sizeof now.serial)
                == RuriRer::trimmedText(before.serial, sizeof before.serial))
                continue;
            writeLog(55, uchar(i), 0, uchar(p));
            if (flags & 1)
                writeLog(57, uchar(i), 0, uchar(p));
            else if (flags & 2)
                writeLog(58, uchar(i), 0, uchar(p));
        }
    }
    if (reports.size() == 1 && reports.at(0).eventCount == 1
        && (reports.at(0).events[0].code == 24 || reports.at(0).events[0].code == 25)) {
        emit RaidMiscSettingChanged();
        setTrayIcon(newIds, false);
        endConfigurationAsListed();
        return;
    }
    handleEvents(reports);
    endConfigurationAsListed();
    m_rememberedRaidNumbers.clear();
    updateRaidIndex(false);
    setTrayIcon(newIds, false);
    if (!isProgressWindowVisible())
        emit InfoChanged();
}

QString RuriRerDialog::enclosureUnderConfiguration() const
{
    if ((m_configureType != 1 && m_configureType != 2) || !isProgressWindowVisible())
        return QString();
    QMutexLocker locker(&m_stateLock);
    return m_progressDeviceId;
}

void RuriRerDialog::endConfigurationOfMissing(const QString &deviceId)
{
    // The poller's report of a rescan that failed with the service can come before the window hears
    // that the service went: the enclosure has not left, its service has.
    if (!endConfigurationIfServiceLost())
        endConfigurationOfDeparted(deviceId);
}

void RuriRerDialog::endConfigurationOfDeparted(const QString &deviceId)
{
    // Its new state can no longer be seen: without this the window would stay covered until the
    // progress times out or the enclosure comes back.
    QCOMMON_LOG(Error, "[RURIRer] RuriRerDialog the enclosure %s left during a RAID configuration",
                deviceId.toUtf8().constData());
    // What took effect is read, and logged, once it is back: the change began and has an end in the log.
    if (EventLogWriter::deviceId(m_progressRecord) == deviceId
        && (m_configureType == 1 || m_configureType == 2)) {
        m_unseenOutcome
            = UnseenRaidOutcome(changeOfProgress(m_configuringName), UnseenRaidOutcome::Cause::EnclosureLeft);
        m_unseenKept = m_changeUnderWay.kept;
    }
    slotUpdateProgressWindowState();
    configRAIDFinish(false);
    // The failure box waits for the user once this pass is over.
    m_afterPass.add([this] { emit closeProgressMessage(false, ProgressMessage::EnclosureLeft); });
}

bool RuriRerDialog::endConfigurationOfLostService()
{
    const QString configuring = enclosureUnderConfiguration();
    if (configuring.isEmpty() || EventLogWriter::deviceId(m_progressRecord) != configuring
        || m_progressRecord.controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER)
        return false;
    // The requests in flight failed with the connection, and the enclosure's snapshots start anew when
    // it is found again: no event will show the change. What took effect is read once it is back.
    QCOMMON_LOG(Error,
                "[RURIRer] RuriRerDialog the disk-access service went during a RAID configuration of %s",
                configuring.toUtf8().constData());
    m_unseenOutcome
        = UnseenRaidOutcome(changeOfProgress(m_configuringName), UnseenRaidOutcome::Cause::ServiceWent);
    m_unseenKept = m_changeUnderWay.kept;
    slotUpdateProgressWindowState();
    configRAIDFinish(false);
    m_afterPass.add([this] { emit closeProgressMessage(false, ProgressMessage::ServiceLost); });
    return true;
}

CutChange RuriRerDialog::changeOfProgress(const QString &name) const
{
    if (m_configureType == 1)
        return CutChange::creation(name, m_progressRecord, m_creatingRaidVolume);
    // Named now, as the window names them: the settings forget a group's number once it is seen gone.
    QMap<QString, int> numbers;
    const QString id = EventLogWriter::deviceId(m_progressRecord);
    for (int g = 0; g < qMin<int>(m_deletingRaidInfo.count, RuriRer::kRaidSlots); ++g) {
        const int slot = m_deletingRaidInfo.raidIndexes[g];
        if (slot >= RuriRer::kRaidSlots)
            continue;
        const QString serial = EventLogWriter::raidSerial(m_progressRecord.raidPorts[slot]);
        numbers.insert(serial, RuriRerSettings::getInstance()->shownRAIDGroupNumber(id, serial, slot));
    }
    return CutChange::removal(name, m_progressRecord, m_deletingRaidInfo, numbers);
}

ChangeOutcome RuriRerDialog::outcomeListed(const CutChange &change, int index) const
{
    LiveEnclosureReader enclosure(change.deviceId, &m_deviceTable[index]);
    return ChangeKind::of(change.kind).judge(change, enclosure);
}

void RuriRerDialog::writeOutcomeLog(const CutChange &change, uint code, int index, int slot)
{
    // The groups before the change, as the enclosure's record held them when its progress was shown.
    std::vector<_CONTROLLER_INFO> previous(m_previousTable.begin(), m_previousTable.end());
    _RAID_VOLUME creating {};
    _RAID_DELETEINFO deleting {};
    if (!change.recordBefore(previous[std::size_t(index)]))
        return;
    change.creationRequest(creating);
    change.removalRequest(deleting);
    // A group removed is named by the number the window named it by when the change was sent.
    for (auto number = change.groupNumbers.cbegin(); number != change.groupNumbers.cend(); ++number) {
        if (!m_rememberedRaidNumbers.contains(number.key()))
            m_rememberedRaidNumbers.insert(number.key(), number.value());
    }
    EventLogWriter::Context context = writerContext();
    context.previous = previous.data();
    context.creating = &creating;
    context.deleting = &deleting;
    storeEvent(EventLogWriter::build(context, code, uchar(index), uchar(slot), 0));
}

void RuriRerDialog::tellAnswering()
{
    QSet<QString> listed;
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        listed.insert(id);
        const bool answering = g_ZELKRaidAPI->isAnswering(id);
        if (!answering && !m_notAnswering.contains(id)) {
            m_notAnswering.insert(id);
            writeLog(kEventNotAnswering, uchar(i), 0, 0);
        } else if (answering && m_notAnswering.remove(id)) {
            writeLog(kEventAnsweringAgain, uchar(i), 0, 0);
        }
    }
    m_notAnswering.intersect(listed);
}

void RuriRerDialog::endConfigurationAsListed()
{
    const QString configuring = enclosureUnderConfiguration();
    const bool removal = m_configureType == 2 && m_deletingRaidInfo.count != 0;
    const bool creation = m_configureType == 1 && m_creatingRaidVolume.diskCount != 0;
    if ((!removal && !creation) || configuring.isEmpty()
        || EventLogWriter::deviceId(m_progressRecord) != configuring
        || !g_ZELKRaidAPI->isDeviceConfigCompleted(configuring))
        return;
    const int index = getControllerIndex(configuring);
    // Listed with the record from before it went silent: not read again yet.
    if (index < 0 || !g_ZELKRaidAPI->isRecordRead(configuring))
        return;
    const CutChange change = changeOfProgress(m_configuringName);
    const ChangeOutcome outcome = outcomeListed(change, index);
    // A group listed over the disks asked for may still be in the making until the worker returns; groups
    // removed are gone for good. A change not seen done ends only once its enclosure was read after a cut.
    const bool done = outcome.isMade() && (removal || m_changeUnderWay.answered);
    if (!done && !(m_changeUnderWay.answered && m_changeUnderWay.cut))
        return;
    QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog the RAID %s of %s %s, as the enclosure lists it",
                creation ? "creation" : "removal", configuring.toUtf8().constData(),
                outcome.isMade() ? "took effect" : "did not take effect");
    concludeConfiguration(change, outcome, index);
}

MainWindowWidgetServices::ListedOutcome RuriRerDialog::endConfigurationAtTimeOut()
{
    using Listed = MainWindowWidgetServices::ListedOutcome;
    const QString configuring = enclosureUnderConfiguration();
    const bool removal = m_configureType == 2 && m_deletingRaidInfo.count != 0;
    const bool creation = m_configureType == 1 && m_creatingRaidVolume.diskCount != 0;
    const int index = configuring.isEmpty() ? -1 : getControllerIndex(configuring);
    if ((!removal && !creation) || index < 0 || EventLogWriter::deviceId(m_progressRecord) != configuring)
        return Listed::Unknown;
    // What it lists is only as it was last read while it does not answer: the change is followed, as one
    // whose enclosure left, until it answers again (reportUnseenRaidOutcome()).
    if (!g_ZELKRaidAPI->isAnswering(configuring) || !g_ZELKRaidAPI->isRecordRead(configuring)) {
        QCOMMON_LOG(Error,
                    "[RURIRer] RuriRerDialog the RAID %s of %s was not seen to end; it does not answer",
                    creation ? "creation" : "removal", configuring.toUtf8().constData());
        m_unseenOutcome
            = UnseenRaidOutcome(changeOfProgress(m_configuringName), UnseenRaidOutcome::Cause::AnswerAwaited);
        m_unseenKept = m_changeUnderWay.kept;
        slotUpdateProgressWindowState();
        configRAIDFinish(false);
        return Listed::Awaited;
    }
    const CutChange change = changeOfProgress(m_configuringName);
    const ChangeOutcome outcome = outcomeListed(change, index);
    if (!outcome.isMade())
        return Listed::NotTaken;
    QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog the RAID %s of %s took effect, as the enclosure lists it",
                creation ? "creation" : "removal", configuring.toUtf8().constData());
    concludeConfiguration(change, outcome, index);
    return Listed::TookEffect;
}

void RuriRerDialog::concludeConfiguration(const CutChange &change, const ChangeOutcome &outcome, int index)
{
    const bool creation = change.kind == CutChange::Kind::RaidCreation;
    if (creation && outcome.done.isEmpty())
        writeOutcomeLog(change, 34, index, 0);
    else if (creation)
        tellGroupsMade(index, outcome.done);
    const auto before = std::make_unique<_CONTROLLER_INFO>();
    change.recordBefore(*before);
    for (int slot : creation ? QList<int>() : outcome.done) {
        if (removalNotToldYet(change.deviceId, before->raidPorts[slot]))
            writeOutcomeLog(change, 36, index, slot);
    }
    for (int slot : creation ? QList<int>() : outcome.notDone)
        writeOutcomeLog(change, 37, index, slot);
    emit EventLogChanged();
    if (outcome.isMade()) {
        // The bar runs on to its end, as when the change is seen to end.
        m_afterPass.add([this] { emit closeProgressMessage(true, 0); });
        m_creatingRaidVolume = _RAID_VOLUME {};
        m_deletingRaidInfo = _RAID_DELETEINFO {};
        std::memset(m_freedMarks, 0, sizeof m_freedMarks);
        m_configureType = 0;
        m_changeUnderWay = ChangeUnderWay {};
        publishTable();
        return;
    }
    // Its rows are written: the progress's box says what the enclosure shows.
    slotUpdateProgressWindowState();
    configRAIDFinish(false);
    m_changeUnderWay = ChangeUnderWay {};
    m_afterPass.add([this] { emit closeProgressMessage(false, ProgressMessage::NotTakenOnceBack); });
}

void RuriRerDialog::tellGroupsMade(int index, const QList<int> &made)
{
    _CONTROLLER_INFO &info = m_deviceTable[index];
    const QString id = idOf(info);
    const int version
        = RuriRerUtils::getInstance()->getFWVersion(id, info.productId).remove(QLatin1Char('.')).toInt();
    // A creation has one outcome, told once from what the enclosure holds: the group made (a failure of
    // another group in the same pass changes nothing of that), and then its state where a member went.
    for (int slot : made) {
        if (isProgressWindowVisible() && (m_resyncPriority != 3 || (version >= 1 && version <= 103))) {
            if (g_ZELKRaidAPI->setRebuildPriority(id, uchar(slot), uchar(m_resyncPriority)))
                info.raidPorts[slot].resyncPriority = uchar(m_resyncPriority);
        }
        writeLog(33, uchar(index), uchar(slot), 0);
        tellStateOfMadeGroup(index, slot);
    }
    // The format reminder follows the closed progress window, never a nested wait in the pass.
    m_pendingFormatReminders.clear();
    for (int slot : made)
        m_pendingFormatReminders << qMakePair(id, EventLogWriter::raidSerial(info.raidPorts[slot]));
    if (!isProgressWindowVisible())
        m_afterPass.add([this] { showFormatReminders(); });
}

void RuriRerDialog::reportUnseenRaidOutcome()
{
    using Cause = UnseenRaidOutcome::Cause;
    if (!m_unseenOutcome.isPending())
        return;
    const Cause cause = m_unseenOutcome.cause();
    const QString id = m_unseenOutcome.deviceId();
    // One that answered nothing is read afresh once it answers again: its record may still be the last one
    // read before it went silent.
    if (cause == Cause::AnswerAwaited && m_unseenOutcome.rescanOnceBack() == 0
        && g_ZELKRaidAPI->isAnswering(id)) {
        m_unseenOutcome.setRescanOnceBack(m_stateMonitor.rescanRequests() + 1);
        wakePoller(true);
        return;
    }
    if ((cause == Cause::ServiceWent || cause == Cause::AnswerAwaited)
        && (m_unseenOutcome.rescanOnceBack() == 0
            || !m_stateMonitor.isRescanFound(m_unseenOutcome.rescanOnceBack())))
        return;
    const int index = getControllerIndex(id);
    if (index < 0 || !g_ZELKRaidAPI->isRecordRead(id)
        || (cause == Cause::AnswerAwaited && !g_ZELKRaidAPI->isAnswering(id)))
        return;
    const CutChange change = m_unseenOutcome.changeNamed(getDeviceName(id));
    const ChangeKind &kind = ChangeKind::of(change.kind);
    const ChangeOutcome outcome = outcomeListed(change, index);
    QCOMMON_LOG(Info, "[RURIRer] RuriRerDialog the RAID %s of %s %s while %s",
                change.kind == CutChange::Kind::RaidCreation ? "creation" : "removal",
                id.toUtf8().constData(), outcome.isMade() ? "took effect" : "did not take effect",
                cause == Cause::ServiceWent         ? "the service was away"
                    : cause == Cause::EnclosureLeft ? "the enclosure was away"
                                                    : "the enclosure did not answer");
    OutcomeRows rows(*this, index);
    kind.writeRows(change, outcome, cause, rows);
    const ChangeNotice notice = kind.notice(change, outcome, cause);
    m_unseenOutcome = UnseenRaidOutcome();
    m_unseenKept.reset();
    emit EventLogChanged();
    // The box waits for the user once this pass is over. The reminder of a group created meanwhile follows
    // it.
    m_afterPass.add([this, notice] {
        if (!notice.text.isEmpty())
            showNotice(notice.title, notice.text, notice.icon, QString(), 0);
        if (!m_pendingFormatReminders.isEmpty() && !isProgressWindowVisible())
            showFormatReminders();
    });
    giveWayToOutcome();
}

void RuriRerDialog::tellOutcomeAwaited(const QString &deviceId, const ChangeNotice &box)
{
    showNotice(
        box.title, box.text, box.icon, QString(), 0,
        [this, deviceId] { return m_unseenOutcome.isPending() && m_unseenOutcome.deviceId() == deviceId; },
        true);
}

void RuriRerDialog::deferDeparture(int index)
{
    const _CONTROLLER_INFO &entry = m_deviceTable[index];
    if (wentWithTheService(entry)) {
        m_awayWithTheService.insert(idOf(entry));
        return;
    }
    const bool watched = !m_departuresUntold.isEmpty();
    m_departuresUntold.insert(idOf(entry));
    if (!watched && m_progressWindow)
        InFrontWatch::whenGone(m_progressWindow, &m_departuresWatch, [this] { tellDeparturesUntold(); });
}

void RuriRerDialog::tellDeparturesUntold()
{
    const QSet<QString> untold = std::exchange(m_departuresUntold, {});
    for (const QString &id : untold) {
        // Told once the service is back, where it went with the service.
        if (!m_awayWithTheService.contains(id))
            tellLeftGone(id);
    }
}

void RuriRerDialog::tellLeftGone(const QString &deviceId)
{
    // Back meanwhile: its record is no longer kept as left.
    const auto left = m_leftEnclosures.constFind(deviceId);
    if (left == m_leftEnclosures.cend())
        return;
    const uint code = departureEvent(left->record);
    enclosureSeenAway(deviceId);
    if (!departureWrittenAlready(code, deviceId))
        writeLogAsListed(left->record, left->shownName, left->index, code, 0, 0);
}

void RuriRerDialog::rememberLeaving(int index)
{
    const QString id = idOf(m_deviceTable[index]);
    m_leftEnclosures.insert(id, { m_deviceTable[index], listedName(id), index });
}

void RuriRerDialog::tellGroupsWorseThanLeft(int index, const _CONTROLLER_INFO &left)
{
    // The enclosure's snapshots start anew when it is found again or read by a rescan (the service or the
    // enclosure back, a firmware update's restart): no event compares its groups with those it left with.
    using Kind = ExplanationTurn::Kind;
    const _CONTROLLER_INFO &now = m_deviceTable[index];
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        const _RAID_PORT &group = now.raidPorts[slot];
        if (group.valid != 1 || RuriRer::isSingleDiskKind(group.raidType))
            continue;
        const Kind kind = ExplanationTurn::kindOf(group.status);
        if (kind != Kind::Failed && kind != Kind::Degraded)
            continue;
        const QString serial = EventLogWriter::raidSerial(group);
        for (int old = 0; old < RuriRer::kRaidSlots; ++old) {
            const _RAID_PORT &before = left.raidPorts[old];
            if (before.valid != 1 || EventLogWriter::raidSerial(before) != serial)
                continue;
            const Kind was = ExplanationTurn::kindOf(before.status);
            const bool rebuilding = was == Kind::Rebuilding;
            if (kind == Kind::Failed && was != Kind::Failed)
                writeLog(rebuilding ? 14 : 13, uchar(index), uchar(slot), 0);
            // Its return and the rescan that reads it again both compare it with what it left with: a
            // degradation is told once, as a failure is (writeLog).
            // A rebuild that broke off (19) is news however the group was told before; one that ran to its
            // end finished (9), though the group misses another disk.
            else if (kind == Kind::Degraded && rebuilding)
                writeLog(RuriRer::rebuildRanToEnd(left, old, now) ? 9 : 19, uchar(index), uchar(slot), 0);
            else if (kind == Kind::Degraded && was != Kind::Failed && was != Kind::Degraded
                     && !degradationTold(index, slot))
                writeLog(18, uchar(index), uchar(slot), 0);
            break;
        }
    }
}

void RuriRerDialog::tellTasksEndedUnseen(int index, const _CONTROLLER_INFO *left)
{
    // Each is told once: only a task the log has started and not ended. A record kept from before is no
    // reading of what the enclosure runs now.
    const _CONTROLLER_INFO &now = m_deviceTable[index];
    const QString id = idOf(now);
    if (!g_ZELKRaidAPI->isRecordRead(id))
        return;
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        const _RAID_PORT &group = now.raidPorts[slot];
        if (group.valid != 1 || group.status == RURIRER_RAIDSTATUS_SCRUBBING)
            continue;
        const QString serial = EventLogWriter::raidSerial(group);
        const bool scrubbingWhenLeft = !left
            || std::any_of(std::begin(left->raidPorts), std::end(left->raidPorts),
                           [&](const _RAID_PORT &was) {
                               return was.valid == 1 && was.status == RURIRER_RAIDSTATUS_SCRUBBING
                                   && EventLogWriter::raidSerial(was) == serial;
                           });
        if (!scrubbingWhenLeft || m_eventStore.newestGroupEvent(id, serial, { 93, 94, 95, 96 }) != 93)
            continue;
        writeLog(94, uchar(index), uchar(slot), 0);
        m_endsToldUnseen.insert(groupKey(id, serial));
    }
    // A scan is known by its bay: only where the disk it ran on is known to be the one there now.
    if (!left)
        return;
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        const _SATA_PORT &disk = now.sataPorts[port];
        const QString serial = RuriRer::trimmedText(disk.serial, sizeof disk.serial);
        if ((disk.activity & 1) != 0 || (left->sataPorts[port].activity & 1) == 0 || serial.isEmpty()
            || RuriRer::trimmedText(left->sataPorts[port].serial, sizeof disk.serial) != serial
            || m_eventStore.newestDiskEvent(id, port, { 46, 47, 48, 49 }) != 46)
            continue;
        writeScanEnd(index, port, disk.scanResult);
        m_endsToldUnseen.insert(taskKey(id, port));
    }
}

void RuriRerDialog::writeScanEnd(int index, int port, quint64 badBlocks)
{
    // The whole bad-block count: the writer's byte is too small for it.
    m_badBlockOverride = int(qMin<quint64>(badBlocks, quint64(INT_MAX)));
    writeLog(48, uchar(index), uchar(qMin<quint64>(badBlocks, 255)), uchar(port));
    m_badBlockOverride = -1;
}

QString RuriRerDialog::taskKey(const QString &deviceId, int slot)
{
    return QStringLiteral("%1:%2").arg(deviceId, QString::number(slot));
}

void RuriRerDialog::noteTasksFoundRunning(int index, const _CONTROLLER_INFO *left)
{
    const _CONTROLLER_INFO &info = m_deviceTable[index];
    const QString id = idOf(info);
    auto note = [id](QStringList &keys, int slot) {
        const QString key = taskKey(id, slot);
        if (!keys.contains(key))
            keys << key;
    };
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        const _RAID_PORT &group = info.raidPorts[slot];
        if (group.valid != 1 || !RuriRer::isTaskStatus(group.status))
            continue;
        const QString serial = EventLogWriter::raidSerial(group);
        // A rebuild whose start the log does not hold (begun while no window ran, or shown before its start
        // was logged) is logged started as it is shown (tellTasksShown); the log is the memory across
        // runs.
        if (!left && group.status == RURIRER_RAIDSTATUS_REBUILDING && !rebuildStartInLog(id, serial))
            continue;
        const bool runningWhenLeft = left
            && std::any_of(std::begin(left->raidPorts), std::end(left->raidPorts),
                           [&](const _RAID_PORT &was) {
                               return was.valid == 1 && was.status == group.status
                                   && EventLogWriter::raidSerial(was) == serial;
                           });
        if (!left || runningWhenLeft) {
            note(m_loggedRaidTasks, slot);
            if (group.status == RURIRER_RAIDSTATUS_REBUILDING)
                m_rebuildsStarted.insert(groupKey(id, serial));
        }
    }
    for (int port = 0; port < RuriRer::kDiskSlots; ++port) {
        const _SATA_PORT &disk = info.sataPorts[port];
        if ((disk.activity & 1) == 0)
            continue;
        const bool scannedWhenLeft = left && (left->sataPorts[port].activity & 1)
            && RuriRer::trimmedText(left->sataPorts[port].serial, sizeof disk.serial)
                == RuriRer::trimmedText(disk.serial, sizeof disk.serial);
        if (!left || scannedWhenLeft)
            note(m_loggedDiskScans, port);
    }
}

bool RuriRerDialog::rebuildStartInLog(const QString &deviceId, const QString &serial)
{
    // Its start is the newest of its rebuild's rows: none of its ends came after it. A log that cannot be
    // read now tells nothing: the rebuild shown is logged started.
    return m_eventStore.newestGroupEvent(deviceId, serial, { 11, 9, 14, 16, 19 }) == 11;
}

void RuriRerDialog::tellTasksShown()
{
    // The poller runs ahead of the window on a busy machine: the table read for a report may show what a
    // later pass looked at already, whose report, still on its way, tells how the task came (a disk taken
    // in to rebuild). That report's handling tells the task, after it.
    if (m_stateMonitor.reportsPosted() > m_reportsTaken)
        return;
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
            const _RAID_PORT &group = m_deviceTable[i].raidPorts[slot];
            const QString key = taskKey(id, slot);
            if (group.valid != 1 || m_loggedRaidTasks.contains(key))
                continue;
            // A scrub's start waits for no progress report: its enclosure may go before one comes.
            if (group.status == RURIRER_RAIDSTATUS_REBUILDING)
                writeLog(11, uchar(i), uchar(slot), 0);
            else if (group.status == RURIRER_RAIDSTATUS_SCRUBBING)
                writeLog(93, uchar(i), uchar(slot), 0);
            else
                continue;
            m_loggedRaidTasks << key;
        }
    }
}

void RuriRerDialog::tellStateOfMadeGroup(int index, int slot)
{
    switch (ExplanationTurn::kindOf(m_deviceTable[index].raidPorts[slot].status)) {
    case ExplanationTurn::Kind::Failed:
        writeLog(13, uchar(index), uchar(slot), 0);
        break;
    case ExplanationTurn::Kind::Degraded:
        writeLog(18, uchar(index), uchar(slot), 0);
        break;
    default:
        break;
    }
}

bool RuriRerDialog::stillListed(const _RAID_PORT &group, int index) const
{
    if (group.valid != 1)
        return false;
    const QString serial = EventLogWriter::raidSerial(group);
    for (const _RAID_PORT &now : m_deviceTable[index].raidPorts) {
        if (now.valid == 1 && EventLogWriter::raidSerial(now) == serial)
            return true;
    }
    return false;
}

bool RuriRerDialog::removalNotToldYet(const QString &deviceId, const _RAID_PORT &group)
{
    if (group.valid != 1)
        return true;
    const QString key = groupKey(deviceId, group);
    if (m_toldRemovedGroups.contains(key))
        return false;
    m_toldRemovedGroups.insert(key);
    return true;
}

bool RuriRerDialog::failureNotToldYet(uint code, uchar index, uchar slot)
{
    if (!RuriRer::isGroupFailedEvent(int(code)) || int(index) >= m_deviceCount || slot >= RuriRer::kRaidSlots)
        return true;
    const _CONTROLLER_INFO &info = m_deviceTable[index];
    const QString key = groupKey(idOf(info), info.raidPorts[slot]);
    if (m_toldFailedGroups.contains(key))
        return false;
    m_toldFailedGroups.insert(key);
    return true;
}

void RuriRerDialog::noteDegradationTold(uint code, uchar index, uchar slot)
{
    if (int(index) >= m_deviceCount || slot >= RuriRer::kRaidSlots)
        return;
    const _RAID_PORT &group = m_deviceTable[index].raidPorts[slot];
    const QString key = groupKey(idOf(m_deviceTable[index]), group);
    if (code == 20 || code == 21)
        m_toldRebuildingGroups.insert(key);
    if (code != 18 && code != 19)
        return;
    m_toldDegradedGroups.insert(key);
    // It lost one disk at least, though a pass may read it degraded before the disk that went.
    m_disksToldGone.insert(key, qMax(1, m_membersSeen.gone(m_deviceTable[index], group).size()));
}

void RuriRerDialog::noteTaskStartOrEnd(uint code, uchar index, uchar slot, uchar port)
{
    if (int(index) >= m_deviceCount || slot >= RuriRer::kRaidSlots)
        return;
    if (code == 46) {
        m_endsToldUnseen.remove(taskKey(idOf(m_deviceTable[index]), port));
        return;
    }
    const QString key = groupKey(idOf(m_deviceTable[index]), m_deviceTable[index].raidPorts[slot]);
    if (code == 93) {
        m_endsToldUnseen.remove(key);
    } else if (code == 11) {
        m_rebuildsStarted.insert(key);
    } else if (RuriRer::isRebuildEndEvent(int(code))) {
        // A rebuild that began and ended between two of the window's reads was never shown running: its end
        // comes with its start all the same.
        if (!m_rebuildsStarted.contains(key))
            writeLog(11, index, slot, 0);
        m_rebuildsStarted.remove(key);
        // The rebuild told is over, though the group may rebuild again at once (the enclosure chains one
        // rebuild onto another): the next is told on its own, its disk taken in and its start.
        m_toldRebuildingGroups.remove(key);
        m_loggedRaidTasks.removeAll(taskKey(idOf(m_deviceTable[index]), slot));
    }
}

bool RuriRerDialog::degradationTold(int index, int slot) const
{
    return groupAmong(m_toldDegradedGroups, index, slot);
}

bool RuriRerDialog::groupAmong(const QSet<QString> &groups, int index, int slot) const
{
    return index >= 0 && index < m_deviceCount && slot >= 0 && slot < RuriRer::kRaidSlots
        && groups.contains(groupKey(idOf(m_deviceTable[index]), m_deviceTable[index].raidPorts[slot]));
}

uint RuriRerDialog::departedMemberCode(int code, int index, uchar slot, uchar port,
                                       const _CONTROLLER_INFO &before) const
{
    // A group told degraded already is not degraded anew (a RAID 6 losing its second member, a degradation
    // read before the disk that went), nor one told failed failed anew.
    const bool rebuildTold = (code == 20 || code == 21) && groupAmong(m_toldRebuildingGroups, index, slot);
    const bool groupTold = code == 0 || (code == 18 && degradationTold(index, slot))
        || ((code == 13 || code == 15) && groupAmong(m_toldFailedGroups, index, slot)) || rebuildTold;
    if (!groupTold)
        return uint(code);
    // The disk taken in to rebuild is no disk gone.
    if (code == 20)
        return 0;
    // A disk the report saw in its bay that is no longer there.
    return RuriRer::diskLeftBay(before.sataPorts[port], m_deviceTable[index].sataPorts[port]) ? 28 : 0;
}

void RuriRerDialog::followGroupStates()
{
    QSet<QString> present;
    QSet<QString> unknown;
    QSet<QString> failed;
    QSet<QString> degraded;
    QSet<QString> rebuilding;
    QSet<QString> listed;
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        present.insert(id);
        for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
            const _RAID_PORT &group = m_deviceTable[i].raidPorts[slot];
            if (group.valid == 1)
                listed.insert(groupKey(id, group));
            if (group.valid == 1 && RuriRer::isFailedStatus(group.status))
                failed.insert(groupKey(id, group));
            // Rebuilt, it is still the degradation told: a late report of it is nothing new.
            if (group.valid == 1
                && (group.status == RURIRER_RAIDSTATUS_DEGRADED
                    || group.status == RURIRER_RAIDSTATUS_REBUILDING))
                degraded.insert(groupKey(id, group));
            if (group.valid == 1 && group.status == RURIRER_RAIDSTATUS_REBUILDING)
                rebuilding.insert(groupKey(id, group));
            if (group.valid != 1 || group.status != RURIRER_RAIDSTATUS_UNKNOWN)
                continue;
            const QString key = groupKey(id, group) + QLatin1Char('\n') + RuriRer::unknownStatusValue(group);
            unknown.insert(key);
            if (!m_toldUnknownGroups.contains(key))
                writeLog(120, uchar(i), uchar(slot), 0);
        }
    }
    // A group told of that no longer is so is forgotten, and told again should it be so again; one of an
    // enclosure away is kept.
    auto forgetEnded = [&present](QSet<QString> &told, const QSet<QString> &now) {
        for (auto it = told.begin(); it != told.end();) {
            if (present.contains(it->section(QLatin1Char('\n'), 0, 0)) && !now.contains(*it))
                it = told.erase(it);
            else
                ++it;
        }
    };
    forgetEnded(m_toldUnknownGroups, unknown);
    m_toldUnknownGroups.unite(unknown);
    forgetEnded(m_toldFailedGroups, failed);
    forgetEnded(m_toldDegradedGroups, degraded);
    forgetEnded(m_toldRebuildingGroups, rebuilding);
    // One listed again (made anew: a bridge's group takes its enclosure's serial) is told removed again.
    for (auto it = m_toldRemovedGroups.begin(); it != m_toldRemovedGroups.end();) {
        if (listed.contains(*it))
            it = m_toldRemovedGroups.erase(it);
        else
            ++it;
    }
    m_membersSeen.follow(m_deviceTable.data(), m_deviceCount);
    for (auto told = m_disksToldGone.begin(); told != m_disksToldGone.end();) {
        if (m_toldDegradedGroups.contains(told.key()))
            ++told;
        else
            told = m_disksToldGone.erase(told);
    }
    // A group told degraded that lost a further disk since says so again.
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        for (const _RAID_PORT &group : m_deviceTable[i].raidPorts) {
            const QString key = groupKey(id, group);
            if (group.valid != 1 || group.status != RURIRER_RAIDSTATUS_DEGRADED
                || !m_disksToldGone.contains(key))
                continue;
            const int gone = m_membersSeen.gone(m_deviceTable[i], group).size();
            if (gone <= m_disksToldGone.value(key))
                continue;
            m_disksToldGone.insert(key, gone);
            tellDegradedAgain(id, EventLogWriter::raidSerial(group));
        }
    }
}

void RuriRerDialog::tellDegradedAgain(const QString &deviceId, const QString &serial)
{
    if (m_groupBoxOnScreen.box && m_groupBoxOnScreen.deviceId == deviceId
        && m_groupBoxOnScreen.group == serial)
        return;
    const bool shown = isVisible() && !isMinimized();
    alertWindows();
    if (!shown) {
        if (!m_pendingDegradedRaids.contains(serial))
            m_pendingDegradedRaids << serial;
        return;
    }
    const ExplanationTurn::Waiting waiting
        = m_explanationTurn.raise(ExplanationTurn::Kind::Degraded, deviceId, serial);
    explainInTurn(waiting, [this, waiting] { showExplanation(waiting, QString(), 0, QString()); });
}

void RuriRerDialog::diskTransitions()
{
    for (int i = 0; i < m_deviceCount; ++i) {
        const QString id = idOf(m_deviceTable[i]);
        int before = -1;
        for (int p = 0; p < m_previousCount && before < 0; ++p) {
            if (idOf(m_previousTable[p]) == id)
                before = p;
        }
        if (before < 0)
            continue;
        for (int port = 0; port < RuriRer::kDiskSlots; ++port)
            logSmartTransition(m_previousTable[before], i, port, false);
    }
}

bool RuriRerDialog::logSmartTransition(_CONTROLLER_INFO before, int index, int port, bool polled)
{
    int oldIcon = 0, oldFlags = 0, newIcon = 0, newFlags = 0;
    smartState(before, port, oldIcon, oldFlags);
    smartState(m_deviceTable[index], port, newIcon, newFlags);
    if (oldIcon == newIcon)
        return false;
    for (uint code : EventLogWriter::smartTransitionCodes(oldIcon, oldFlags, newIcon, newFlags, polled))
        writeLog(code, uchar(index), 0, uchar(port));
    return true;
}

// --- events of an event pass ------------------------------------------------------

void RuriRerDialog::noteReportRead(quint64 taken)
{
    if (taken > m_reportsRead.load())
        m_reportsRead.store(taken);
}

void RuriRerDialog::handleEvents(const RuriRerEventInfoList &reports)
{
    struct Group
    {
        int slot;
        int device;
    };
    QList<Group> created;
    QList<Group> removed;
    auto add = [](QList<Group> &list, int slot, int device) {
        for (const Group &group : qAsConst(list)) {
            if (group.slot == slot)
                return;
        }
        list.append({ slot, device });
    };
    bool found[8] = {};
    static const QSet<int> smartCodes = { 7, 8, 12, 13, 15, 17, 18, 20, 21, 23, 27, 28, 29, 30 };

    auto markFreed = [this](const _CONTROLLER_INFO &state, int port, uchar rs) {
        if (m_configureType != 2 || m_deletingRaidInfo.count == 0)
            return;
        const _SATA_PORT &disk = state.sataPorts[port];
        const QString model = RuriRer::trimmedText(disk.model, sizeof disk.model);
        const QString serial = RuriRer::trimmedText(disk.serial, sizeof disk.serial);
        for (int g = 0; g < qMin<int>(m_deletingRaidInfo.count, RuriRer::kRaidSlots); ++g) {
            const _RAID_DELETE_DISKS &listed = m_deletingRaidInfo.disks[g];
            for (int k = 0; k < qMin<int>(m_deletingRaidInfo.listedCounts[g], RuriRer::kRaidMembers); ++k) {
                if (RuriRer::trimmedText(listed.models[k], sizeof listed.models[k]) != model
                    || RuriRer::trimmedText(listed.serials[k], sizeof listed.serials[k]) != serial)
                    continue;
                if (((rs & 1) && listed.memberBytes[k] == 0) || ((rs & 2) && listed.memberBytes[k] == 1))
                    m_freedMarks[g][k] = true;
                break;
            }
        }
    };

    for (const _RURIRER_EVENTINFO &report : reports) {
        const int events = qBound(0, int(report.eventCount), RuriRer::kMaxEventsPerEnclosure);
        std::array<int, RuriRer::kMaxEventsPerEnclosure> order {};
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.begin() + events, [&report](int a, int b) {
            return EventLogWriter::readingRank(report, a) < EventLogWriter::readingRank(report, b);
        });
        for (int e = 0; e < events; ++e) {
            const _EVENT_TYPE &event = report.events[order[std::size_t(e)]];
            const QString id
                = QString::fromUtf8(event.deviceId, int(qstrnlen(event.deviceId, sizeof event.deviceId)));
            const int d = getControllerIndex(id);
            if (d < 0)
                continue;
            const uchar rs = event.raidIndex;
            const uchar dp = event.port < RuriRer::kDiskSlots ? event.port : 0;
            const int code = event.code;
            _CONTROLLER_INFO state = report.info;
            if (smartCodes.contains(code)) {
                _DISK_SMART_INFO_TABLE table {};
                bool changed = false;
                if (g_ZELKRaidAPI->getAllDiskSmartInfo(id, &table, &changed))
                    slotUpdateSmartInfo(id, changed);
                else
                    QCOMMON_LOG(Error, "SmartInfoThread::run getAllDiskSmartInfo failed");
            }
            switch (code) {
            case 22:
            case 24:
            case 25:
            case 26:
            case 38:
                break;
            case 9:
            case 14:
            case 16:
            case 19:
                updatePreControllerInfo(&state);
                writeLog(uint(code), uchar(d), rs, dp);
                break;
            case 10:
            case 11:
            case 80:
            case 83:
            case 87:
            case 93:
                updatePreControllerInfo(&state);
                break;
            case 78:
                if (g_ZELKRaidAPI->isReplaceOnebyOne(id)) {
                    updatePreControllerInfo(&state);
                    writeLog(91, uchar(d), rs, 0);
                    g_ZELKRaidAPI->setReplaceOnebyOneStatus(id, false);
                    // "Refreshing..." is modal: it waits for the pass to end.
                    m_afterPass.add([this] { emit refreshDevice(); });
                }
                g_ZELKRaidAPI->updateRaidPortInfo(id, rs);
                break;
            case 94:
            case 95:
            case 85:
                updatePreControllerInfo(&state);
                if (code == 85 || rs >= RuriRer::kRaidSlots
                    || !m_endsToldUnseen.remove(groupKey(id, m_deviceTable[d].raidPorts[rs])))
                    writeLog(uint(code), uchar(d), rs, 0);
                g_ZELKRaidAPI->updateRaidPortInfo(id, rs);
                break;
            case 81:
                updatePreControllerInfo(&state);
                writeLog(81, uchar(d), rs, rs < 8 ? m_deviceTable[d].raidPorts[rs].raidType : 0);
                g_ZELKRaidAPI->updateRaidPortInfo(id, rs);
                break;
            case 20:
                if (const uint told = departedMemberCode(code, d, rs, dp, state))
                    writeLog(told, uchar(d), rs, dp);
                break;
            case 31:
            case 33: {
                if (rs == 0)
                    break;
                const _SATA_PORT &disk = m_deviceTable[d].sataPorts[dp];
                // Only the group this window's creation made is told and recorded as created; one that
                // appears otherwise (another client made it, the enclosure came back with it) is shown.
                const QString creating = enclosureUnderConfiguration();
                auto check = [&](int slot, bool capacityMustMatch) {
                    if (slot < 0 || slot >= RuriRer::kRaidSlots)
                        return;
                    const _RAID_PORT &raid = m_deviceTable[d].raidPorts[slot];
                    const bool capacityOk
                        = !capacityMustMatch || raid.capacity == m_creatingRaidVolume.capacity;
                    const int disks = m_creatingRaidVolume.diskCount;
                    if (m_configureType == 1 && capacityOk && disks != 0 && disks <= 8) {
                        for (int k = 0; k < disks; ++k) {
                            if (m_creatingRaidVolume.ports[k] != dp)
                                continue;
                            for (int m = 0; m < qMin<int>(raid.memberCount, RuriRer::kRaidMembers); ++m) {
                                const _RAID_MEMBER &member = raid.members[m];
                                if (member.present == 1 && member.port == dp)
                                    found[k] = true;
                            }
                        }
                    }
                    if (m_configureType == 1 && !creating.isEmpty() && idOf(m_deviceTable[d]) == creating
                        && RuriRer::isMadeFrom(m_deviceTable[d], slot, m_creatingRaidVolume))
                        add(created, slot, d);
                };
                if (rs & 1)
                    check(disk.raidIndex, false);
                if (rs & 2) {
                    int second = -1;
                    for (int s = 0; s < RuriRer::kRaidSlots; ++s) {
                        const _RAID_PORT &raid = m_deviceTable[d].raidPorts[s];
                        if (raid.valid == 1
                            && RuriRer::trimmedText(raid.name, sizeof raid.name)
                                == RuriRer::trimmedText(disk.secondOwnerName, sizeof disk.secondOwnerName)
                            && RuriRer::trimmedText(raid.serial, sizeof raid.serial)
                                == RuriRer::trimmedText(disk.secondOwnerSerial,
                                                        sizeof disk.secondOwnerSerial))
                            second = s;
                    }
                    check(second, true);
                }
                break;
            }
            case 36: {
                if (rs == 0)
                    break;
                m_previousTable[d] = state;
                markFreed(state, dp, rs);
                const _SATA_PORT &disk = state.sataPorts[dp];
                auto slotOf = [&](const char *name, int nameSize, const char *serial, int serialSize) {
                    for (int s = 0; s < RuriRer::kRaidSlots; ++s) {
                        const _RAID_PORT &raid = state.raidPorts[s];
                        if (raid.valid == 1
                            && RuriRer::trimmedText(raid.name, sizeof raid.name)
                                == RuriRer::trimmedText(name, nameSize)
                            && RuriRer::trimmedText(raid.serial, sizeof raid.serial)
                                == RuriRer::trimmedText(serial, serialSize))
                            return s;
                    }
                    return 255;
                };
                if (rs & 1)
                    add(removed,
                        disk.role == 3 ? slotOf(disk.ownerName, sizeof disk.ownerName, disk.ownerSerial,
                                                sizeof disk.ownerSerial)
                                       : disk.raidIndex,
                        d);
                if (rs & 2)
                    add(removed,
                        slotOf(disk.secondOwnerName, sizeof disk.secondOwnerName, disk.secondOwnerSerial,
                               sizeof disk.secondOwnerSerial),
                        d);
                break;
            }
            case 39:
                if (m_configureType == 2)
                    markFreed(m_deviceTable[d], dp, rs);
                break;
            case 48:
                if (!m_endsToldUnseen.remove(taskKey(id, dp)))
                    writeScanEnd(d, dp, state.sataPorts[dp].scanResult);
                break;
            case 0:
            case 13:
            case 15:
            case 18:
            case 21:
                m_previousTable[d] = state;
                if (const uint told = departedMemberCode(code, d, rs, dp, state))
                    writeLog(told, uchar(d), rs, dp);
                break;
            default:
                m_previousTable[d] = state;
                // A scan's start is also seen by its first progress report: logged once.
                if (code != 46 || firstReportOfScan(idOf(m_deviceTable[d]), dp))
                    writeLog(uint(code), uchar(d), rs, dp);
                break;
            }
        }
    }

    // Only groups of the enclosure under configuration are among those created.
    if (!created.isEmpty() && created.first().device < m_deviceCount) {
        QList<int> made;
        for (const Group &group : qAsConst(created)) {
            if (group.slot < RuriRer::kRaidSlots)
                made << group.slot;
        }
        tellGroupsMade(created.first().device, made);
        if (m_configureType == 1) {
            const int disks = qMin<int>(m_creatingRaidVolume.diskCount, 8);
            int marks = 0;
            for (int k = 0; k < disks; ++k)
                marks += found[k] ? 1 : 0;
            if (marks != 0 && isProgressWindowVisible()) {
                for (const Group &group : qAsConst(created)) {
                    if (group.device < m_deviceCount
                        && g_ZELKRaidAPI->isDeviceConfigCompleted(idOf(m_deviceTable[group.device]))) {
                        // Made, whether whole or not: its state was told with it.
                        m_afterPass.add([this] { emit closeProgressMessage(true, 0); });
                        m_configureType = 0;
                        m_creatingRaidVolume = _RAID_VOLUME {};
                        m_changeUnderWay = ChangeUnderWay {};
                        publishTable();
                        break;
                    }
                }
            }
        }
    }

    if (!removed.isEmpty()) {
        // Removed is said of a group gone from the enclosure's list, never of one a member left (a failed
        // group whose disk came back free, a disk taken out of a group still there).
        for (const Group &group : qAsConst(removed)) {
            if (group.device >= m_deviceCount || group.slot >= RuriRer::kRaidSlots)
                writeLog(36, uchar(group.device), uchar(group.slot), 0);
            else if (const _RAID_PORT &was = m_previousTable[group.device].raidPorts[group.slot];
                     !stillListed(was, group.device)
                     && removalNotToldYet(idOf(m_deviceTable[group.device]), was))
                writeLog(36, uchar(group.device), uchar(group.slot), 0);
        }
        if (m_configureType == 2 && m_deletingRaidInfo.count != 0) {
            int marks = 0;
            bool allFreed = true;
            for (int g = 0; g < qMin<int>(m_deletingRaidInfo.count, RuriRer::kRaidSlots); ++g) {
                for (int k = 0; k < qMin<int>(m_deletingRaidInfo.listedCounts[g], RuriRer::kRaidMembers);
                     ++k) {
                    if (m_freedMarks[g][k])
                        ++marks;
                    else
                        allFreed = false;
                }
            }
            if (marks > 0) {
                m_stateMonitor.setEvent(!m_stateMonitor.isRescanDone(), false);
                waitUntil([this] { return m_stateMonitor.isRescanDone(); }, 50);
                for (const Group &group : qAsConst(removed)) {
                    if (group.device < m_deviceCount
                        && g_ZELKRaidAPI->isDeviceConfigCompleted(idOf(m_deviceTable[group.device]))) {
                        m_afterPass.add([this, allFreed] { emit closeProgressMessage(allFreed, 0); });
                        m_deletingRaidInfo = _RAID_DELETEINFO {};
                        std::memset(m_freedMarks, 0, sizeof m_freedMarks);
                        m_configureType = 0;
                        m_changeUnderWay = ChangeUnderWay {};
                        publishTable();
                        break;
                    }
                }
            }
        }
    }
}

void RuriRerDialog::showFormatReminders()
{
    const QList<QPair<QString, QString>> reminders = std::exchange(m_pendingFormatReminders, {});
    for (auto reminder = reminders.crbegin(); reminder != reminders.crend(); ++reminder) {
        m_afterPass.addFirst(
            [this, id = reminder->first, serial = reminder->second] { remindToFormat(id, serial); },
            AfterPassQueue::Lane::Other);
    }
}

void RuriRerDialog::remindToFormat(const QString &deviceId, const QString &serial)
{
    int slot = 0;
    const int index = getControllerIndex(deviceId);
    for (int s = 0; index >= 0 && s < RuriRer::kRaidSlots; ++s) {
        if (EventLogWriter::raidSerial(m_deviceTable[index].raidPorts[s]) == serial)
            slot = s;
    }
    int number = slot + 1;
    RuriRerSettings::getInstance()->getRAIDGroupIndex(deviceId, serial, &number);
    // Named as the pages and the other boxes name it: on the enclosure's display name.
    const QString enclosure = getDeviceName(deviceId);
    const RaidChangeOutcome box
        = RaidChangeOutcome::created(enclosure, EventLogWriter::groupTitle(enclosure, number));
    showNotice(box.title, QString(), box.icon, box.text, 2,
               [this, deviceId, serial] { return stillToBeFormatted(deviceId, serial); });
}

bool RuriRerDialog::stillToBeFormatted(const QString &deviceId, const QString &serial) const
{
    const int index = getControllerIndex(deviceId);
    if (index < 0 || index >= m_deviceCount)
        return false;
    for (const _RAID_PORT &raid : m_deviceTable[index].raidPorts) {
        if (raid.valid == 1 && EventLogWriter::raidSerial(raid) == serial)
            return ExplanationTurn::kindOf(raid.status) != ExplanationTurn::Kind::Failed
                && raid.hostDiskState != 1;
    }
    return false;
}
