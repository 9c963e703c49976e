/*
 * Stands in for the main window and its maintenance dialogs while tests drive the RAID pages. A
 * test fills a device table, names and an error text, and the pages read them back through the
 * MainWindowPageServices methods. Requests from the pages become strings in a call log, and RAID
 * configuration and progress requests are also kept as structs with copied records. One
 * non-recursive mutex guards tables and logs, so it is released before a test's callback runs. The
 * dialog fake below has no mutex and returns plain dialogs titled with the logged call.
 */
#include "FakePageHost.h"

#include "CZELKRaidAPI.h"

#include "RaidStatusLook.h"
#include "RuriRerUtils.h"

#include <QDialog>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace halvdesk::test {

namespace {
QString idOf(const _CONTROLLER_INFO &info)
{
    return RuriRer::textOf(info.deviceId, sizeof info.deviceId);
}

bool callMatches(const QString &call, const QString &name)
{
    // The bracket keeps a name from matching a longer one: "showTip" matches "showTip(Done,1)" but
    // would not match "showTipList(1)". A full entry such as "closeWaitingDlg(2,1)" matches by
    // equality, so a test can also count one exact set of arguments.
    return call == name || call.startsWith(name + QLatin1Char('('));
}
} // namespace

FakePageHost::FakePageHost()
{
    MainWindowPageServices::setInstance(this);
}

FakePageHost::~FakePageHost()
{
    // Unregisters only if this object is still the registered one, so a host installed later keeps
    // its place when this one is destroyed.
    if (MainWindowPageServices::instance() == this)
        MainWindowPageServices::setInstance(nullptr);
}

void FakePageHost::setDevices(const QList<_CONTROLLER_INFO> &devices, int current)
{
    QMutexLocker lock(&m_mutex);
    m_devices = devices;
    m_current = current;
}

void FakePageHost::setCurrentIndex(int index)
{
    QMutexLocker lock(&m_mutex);
    m_current = index;
}

void FakePageHost::updateDevice(const _CONTROLLER_INFO &info)
{
    QMutexLocker lock(&m_mutex);
    // Entries are matched by the text of the device id, and the first match is overwritten in
    // place. Its index therefore stays the same and m_current still points at the same enclosure;
    // an unknown id goes to the end.
    for (_CONTROLLER_INFO &device : m_devices) {
        if (idOf(device) == idOf(info)) {
            device = info;
            return;
        }
    }
    m_devices.append(info);
}

void FakePageHost::setErrorMessage(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_errorMessage = text;
}

QStringList FakePageHost::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

int FakePageHost::callCount(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_calls.cbegin(), m_calls.cend(),
                             [&](const QString &call) { return callMatches(call, name); }));
}

void FakePageHost::clearCalls()
{
    // Clears the log and both request lists under one lock so that they stay in step. The device
    // table, names, error text and callbacks are kept.
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
    m_configRequests.clear();
    m_progressRequests.clear();
}

QList<FakePageHost::ConfigRequest> FakePageHost::configRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_configRequests;
}

QList<FakePageHost::ProgressRequest> FakePageHost::progressRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_progressRequests;
}

void FakePageHost::record(const QString &call)
{
    // Takes the mutex itself, so a caller must not already hold it: locking a non-recursive QMutex
    // twice on one thread deadlocks.
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

int FakePageHost::deviceCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_devices.size();
}

int FakePageHost::currentDeviceIndex() const
{
    // The index is returned as set, without a check against the table. With two devices and
    // setCurrentIndex(5) this answers 5, and deviceInfo(5) then returns false.
    QMutexLocker lock(&m_mutex);
    return m_current;
}

bool FakePageHost::deviceInfo(int index, _CONTROLLER_INFO &info) const
{
    QMutexLocker lock(&m_mutex);
    // On an index outside the table the caller's record is left untouched, so the result must be
    // checked before info is used.
    if (index < 0 || index >= m_devices.size())
        return false;
    info = m_devices.at(index);
    return true;
}

void FakePageHost::setDeviceName(const QString &deviceId, const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_names.insert(deviceId, name);
}

QString FakePageHost::getDeviceName(const QString &deviceId) const
{
    // The name comes from the first source that has one: the test's own name, the facade, the
    // product name of the table entry, then the id itself. The lock is held during the facade and
    // product lookups, so nothing reached from there may call back into this host.
    QMutexLocker lock(&m_mutex);
    if (m_names.contains(deviceId))
        return QStringLiteral("%1 #1").arg(m_names.value(deviceId));
    // As the window: the facade's name of the enclosure where it has one.
    const QString registered = g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(deviceId) : QString();
    if (!registered.isEmpty())
        return QStringLiteral("%1 #1").arg(registered);
    for (const _CONTROLLER_INFO &device : m_devices) {
        if (idOf(device) == deviceId) {
            const QString model = RuriRerUtils::getInstance()->getProductName(device.productId);
            return QStringLiteral("%1 #1").arg(model.isEmpty() ? deviceId : model);
        }
    }
    return QStringLiteral("%1 #1").arg(deviceId);
}

void FakePageHost::getRAIDStatusInfo(unsigned char status, int formatState, QString &icon, QString &colour,
                                     QString &text, int percent, const QString &deviceId,
                                     unsigned char raidSlot) const
{
    // The window's own rule, translated like the window.
    RaidStatusLook look = RaidStatusLook::of(status, formatState, percent, deviceId, raidSlot);
    // Fills in a text only where the rule gave none for a rebuilding group; percent 40 gives
    // "Rebuilding...(40%)".
    if (status == RURIRER_RAIDSTATUS_REBUILDING && look.text.isEmpty())
        look.text = QStringLiteral("Rebuilding...(%1%)").arg(percent);
    icon = look.icon;
    colour = look.colour;
    text = look.text;
}

QString FakePageHost::GetRAIDErrorMsg(const _CONTROLLER_INFO &, const _RAID_PORT &raid, int kind) const
{
    // Kinds other than 0 and 1 get a null string even when the test has set an error message.
    if (kind != 0 && kind != 1)
        return {};
    QMutexLocker lock(&m_mutex);
    // Tests for null, not for empty: an empty but non-null text set by a test is answered as it
    // is, while a null QString brings back the default, such as "error 1 of Media".
    if (!m_errorMessage.isNull())
        return m_errorMessage;
    return QStringLiteral("error %1 of %2").arg(kind).arg(RuriRer::textOf(raid.name, sizeof raid.name));
}

void FakePageHost::runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                                       _RAID_VOLUME *spares, int spareCount, int configureType, int priority)
{
    ConfigRequest request;
    request.deviceId = idOf(info);
    // The volumes are copied because the pointers belong to the caller and the request outlives
    // this call. A null array gives an empty list, although the log line still shows the count
    // that was passed.
    for (int i = 0; groups && i < groupCount; ++i)
        request.groups.append(groups[i]);
    for (int i = 0; spares && i < spareCount; ++i)
        request.spares.append(spares[i]);
    request.configureType = configureType;
    request.priority = priority;
    record(QStringLiteral("runConfigRAIDThread(%1,%2,%3,%4,%5)")
               .arg(request.deviceId)
               .arg(groupCount)
               .arg(spareCount)
               .arg(configureType)
               .arg(priority));
    {
        // The block ends the lock before the callback runs, so the callback may call calls() or
        // configRequests() and already finds this request there.
        QMutexLocker lock(&m_mutex);
        m_configRequests.append(request);
    }
    if (onConfigRequest)
        onConfigRequest(request);
}

void FakePageHost::slotShowProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                                           _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                           const QString &deviceId)
{
    ProgressRequest request;
    request.type = type;
    request.deleteCount = deleteCount;
    request.configureType = configureType;
    request.deviceId = deviceId;
    // The sign of deleteCount selects the record: zero or more copies the delete information, a
    // negative count copies the volume. If the matching pointer is null, both has-flags stay false
    // and the records stay zeroed.
    if (deleteCount >= 0 && deleteInfo) {
        request.hasDeleteInfo = true;
        request.deleteInfo = *deleteInfo;
        // The count comes from the argument, not from the record, and is written to the copy only;
        // the caller's record does not change.
        request.deleteInfo.count = static_cast<unsigned char>(deleteCount);
    } else if (deleteCount < 0 && volume) {
        request.hasVolume = true;
        request.volume = *volume;
    }
    record(QStringLiteral("slotShowProgressMessage(%1,%2,%3,%4)")
               .arg(type)
               .arg(deleteCount)
               .arg(configureType)
               .arg(deviceId));
    {
        QMutexLocker lock(&m_mutex);
        m_progressRequests.append(request);
    }
    // Runs last and without the lock, so a handler sees the request already logged and stored.
    if (onProgressRequest)
        onProgressRequest(request);
}

void FakePageHost::showCreateRAID()
{
    record(QStringLiteral("showCreateRAID"));
}

void FakePageHost::checkEventChange()
{
    record(QStringLiteral("checkEventChange"));
}

void FakePageHost::refreshDevice()
{
    record(QStringLiteral("refreshDevice"));
}

void FakePageHost::showTip(const QString &text, int flag, const QPoint &)
{
    // The position is dropped; tests can check the text and the flag only.
    record(QStringLiteral("showTip(%1,%2)").arg(text).arg(flag));
}

void FakePageHost::showWaitingDlg(int kind)
{
    record(QStringLiteral("showWaitingDlg(%1)").arg(kind));
}

void FakePageHost::closeWaitingDlg(int kind, bool refresh)
{
    record(QStringLiteral("closeWaitingDlg(%1,%2)").arg(kind).arg(refresh));
}

void FakePageHost::updateSmartPollingTimer(const QString &deviceId, unsigned int minutes)
{
    record(QStringLiteral("updateSmartPollingTimer(%1,%2)").arg(deviceId).arg(minutes));
}

// ---------------------------------------------------------------------------
// FakeRaidMaintenanceDialogs
// ---------------------------------------------------------------------------

FakeRaidMaintenanceDialogs::FakeRaidMaintenanceDialogs()
{
    RaidMaintenanceDialogs::setInstance(this);
}

FakeRaidMaintenanceDialogs::~FakeRaidMaintenanceDialogs()
{
    // Same guard as the page host's destructor: a replacement installed in the meantime stays
    // registered.
    if (RaidMaintenanceDialogs::instance() == this)
        RaidMaintenanceDialogs::setInstance(nullptr);
}

QDialog *FakeRaidMaintenanceDialogs::make(const QString &call, QWidget *parent)
{
    m_calls.append(call);
    // The dialog belongs to the parent if there is one; with a null parent the caller has to
    // delete it. It is returned without being shown, and its title lets an answerer tell which
    // call made it.
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(call);
    return dialog;
}

QDialog *FakeRaidMaintenanceDialogs::createScrubbingSchedule(const _CONTROLLER_INFO &info, QWidget *parent)
{
    return make(QStringLiteral("scrubbingSchedule(%1)").arg(idOf(info)), parent);
}

QDialog *FakeRaidMaintenanceDialogs::createReplaceDisksOneByOne(int raidIndex, const _CONTROLLER_INFO &,
                                                                QObject *updates, QWidget *parent)
{
    // A plain pointer, not owned and usable only while the caller's object lives. The other create
    // methods leave it alone, so it keeps the object of the last replacement dialog.
    m_updates = updates;
    return make(QStringLiteral("replaceDisksOneByOne(%1)").arg(raidIndex), parent);
}

QDialog *FakeRaidMaintenanceDialogs::createSSDOverProvisioning(STORAGE_TYPE kind, unsigned char index,
                                                               const _CONTROLLER_INFO &, QObject *,
                                                               QWidget *parent)
{
    return make(QStringLiteral("ssdOverProvisioning(%1,%2)").arg(kind).arg(index), parent);
}

QDialog *FakeRaidMaintenanceDialogs::createUpgradeRaid(unsigned char raidIndex, const _CONTROLLER_INFO &,
                                                       QObject *, QWidget *parent)
{
    return make(QStringLiteral("upgradeRaid(%1)").arg(raidIndex), parent);
}

} // namespace halvdesk::test
