/*
 * Passes the calls of several service interfaces on to one main window, which holds the state;
 * this object keeps nothing but the window's pointer. A call takes one of four routes: directly on
 * the caller's thread, through onGuiThread(), as a call queued by name, or as a signal emitted on
 * the window or its main page. Only direct calls can bring back an answer. Where a value may be
 * wanted off the GUI thread, the window's "Copy" getters are read instead of its live data.
 */
#include "ShellServices.h"

#include "CZELKRaidAPI.h"
#include "DeviceLogDownload.h"
#include "MainPage.h"
#include "RuriRerDialog.h"
#include "WindowWorkers.h"

#include <QMetaObject>
#include <QThread>

namespace {

/// Runs @p call on the window's thread: at once there, queued from elsewhere.
template<typename Call> void onGuiThread(RuriRerDialog *window, Call call)
{
    // On the window's own thread the call has finished when this returns; from elsewhere it has
    // only been queued, so no result can be handed back. The callable must therefore own what it
    // uses, which is why the callers capture by value. The window is also the context object: Qt
    // drops a queued call if the window is destroyed first.
    if (QThread::currentThread() == window->thread())
        call();
    else
        QMetaObject::invokeMethod(window, call, Qt::QueuedConnection);
}

} // namespace

// Only stores the pointer. The window is not called here, and the methods below use it without
// testing it for null.
ShellServices::ShellServices(RuriRerDialog *window)
    : m_window(window)
{
}

// --- MainWindowServices ---------------------------------------------------------

bool ShellServices::isExiting() const
{
    return m_window->isExiting();
}

bool ShellServices::waitCTDiscover() const
{
    return m_window->waitCTDiscover();
}

bool ShellServices::isDeletingBrokenRaid() const
{
    return m_window->isDeletingBrokenRaid();
}

bool ShellServices::refreshing() const
{
    return m_window->refreshing();
}

quint64 ShellServices::reportsRead() const
{
    return m_window->reportsRead();
}

bool ShellServices::isProgressWindowVisible() const
{
    // Any thread: the flag the GUI thread keeps with the progress window.
    return m_window->progressShownCopy();
}

QString ShellServices::configuringEnclosure() const
{
    // Read from the published copy, like the progress flag above, because this may be asked from a
    // worker thread.
    return m_window->configuringEnclosureCopy();
}

bool ShellServices::updateCtrDiskFormatType()
{
    // The main page's copies belong to the GUI thread: the refresh is posted there.
    onGuiThread(m_window, [window = m_window] {
        // The page is looked up when the posted call runs, not when it is posted, so a page made
        // or removed in between is handled. Without a page there is nothing to refresh.
        if (MainPage *page = window->mainPageWidget()) {
            if (page->updateCtrDiskFormatType())
                page->updateDialog();
        }
    });
    // False whatever the page finds: from a worker thread the refresh has not run yet. The redraw
    // after a change is made inside the posted call, not by way of this result.
    return false;
}

bool ShellServices::mountDiskUpdate(const QStringList &mounted)
{
    return m_window->mountDiskUpdate(mounted);
}

void ShellServices::requestControllerDiscovery()
{
    // Invoked by name, so renaming the signal or slot still compiles and fails only at run time.
    // It is queued even on the GUI thread: the caller goes on before the discovery starts.
    QMetaObject::invokeMethod(m_window, "discoverCTDeviceSig", Qt::QueuedConnection);
}

void ShellServices::showAllowServiceDiskAccessMessage()
{
    // Also looked up by name at run time and queued from every thread, so the caller never waits
    // for the message.
    QMetaObject::invokeMethod(m_window, "showAllowServiceDiskAccessMessage", Qt::QueuedConnection);
}

// --- MainWindowWidgetServices ---------------------------------------------------

QWidget *ShellServices::mainWindowWidget() const
{
    return m_window;
}

void ShellServices::showHWSwitch()
{
    // Emits the window's signal of the same name; what then happens, and on which thread, depends
    // on the slots connected to it.
    emit m_window->showHWSwitch();
}

void ShellServices::writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra)
{
    m_window->writeLog(code, deviceIndex, slot, extra);
}

void ShellServices::writeLogFor(const QString &deviceId, uint code, quint8 slot, quint8 extra)
{
    m_window->writeLogFor(deviceId, code, slot, extra);
}

void ShellServices::writeDepartedLog(const QString &deviceId, uint code)
{
    m_window->writeDepartedLog(deviceId, code);
}

void ShellServices::writeDepartureDuringFirmwareUpdate(const QString &deviceId)
{
    m_window->writeDepartureDuringFirmwareUpdate(deviceId);
}

void ShellServices::deviceChange(bool force)
{
    // Callers choose only the first argument; the second is fixed at true.
    m_window->stateMonitor().setEvent(force, true);
}

void ShellServices::configRAIDFinish(bool success)
{
    // The flag is captured by value, since the queued call may run after the caller has returned.
    onGuiThread(m_window, [window = m_window, success] { window->configRAIDFinish(success); });
}

bool ShellServices::getCreatingRaidPort(uchar &slot)
{
    return m_window->getCreatingRaidPort(slot);
}

MainWindowWidgetServices::ListedOutcome ShellServices::endRaidChangeAtTimeOut()
{
    return m_window->endConfigurationAtTimeOut();
}

void ShellServices::tellOutcomeAwaited(const QString &deviceId, const ChangeNotice &box)
{
    m_window->tellOutcomeAwaited(deviceId, box);
}

bool ShellServices::getDeletingRaidPort(uchar &slot)
{
    return m_window->getDeletingRaidPort(slot);
}

QFont ShellServices::getFont(int px) const
{
    // A static function of the window class, so the answer does not depend on this window.
    return RuriRerDialog::getFont(px);
}

QString ShellServices::getDeviceName(const QString &id)
{
    // Off the GUI thread the name comes from the published copy; the window's own lookup is used
    // only on its thread. The const overload further down reads the copy on every thread.
    if (QThread::currentThread() != m_window->thread())
        return m_window->deviceNameCopy(id);
    return m_window->getDeviceName(id);
}

QString ShellServices::getApVersion(bool full) const
{
    return m_window->getApVersion(full);
}

void ShellServices::closeWindow()
{
    m_window->closeByUser();
}

void ShellServices::enableCloseAction(bool enable, const QString &name)
{
    emit m_window->enableCloseAction(enable, name);
}

void ShellServices::refreshDevice()
{
    // A worker thread gets control back before the refresh has run, so it must not read the
    // devices straight after this and expect new values.
    onGuiThread(m_window, [window = m_window] { window->slotRefreshDevice(); });
}

void ShellServices::refreshDeviceNoWaiting()
{
    // Unlike refreshDevice(), this is not posted: it runs on the caller's thread.
    m_window->refreshDeviceNoWaiting();
}

void ShellServices::awaitAnswerTo(const CutChange &change)
{
    m_window->awaitAnswerTo(change);
}

void ShellServices::discoverCTDevice()
{
    // Runs at once on the GUI thread, whereas requestControllerDiscovery() queues even there.
    onGuiThread(m_window, [window = m_window] { window->discoverCTDevice(); });
}

void ShellServices::showWaitingDlg(int type)
{
    emit m_window->showWaitingDlg(type);
}

void ShellServices::checkAndDownloadDeviceLog()
{
    DeviceLogDownload::run(m_window);
}

void ShellServices::resetLatestFWVersion()
{
    m_window->resetLatestFWVersion();
}

void ShellServices::restartUpdateChecks()
{
    m_window->setUpdateCheckTimer(0);
    m_window->setFWUpdateCheckTimer(0);
}

QMap<QString, QString> ShellServices::languageTable() const
{
    return m_window->languageSupport().installedLanCodes;
}

QString ShellServices::currentLanguageName() const
{
    LanguageSupport &language = m_window->languageSupport();
    // value() gives an empty name when the current language is not among the installed ones.
    return language.installedLanNames.value(language.currentLanID);
}

// --- MainWindowPageServices ----------------------------------------------------------

int ShellServices::deviceCount() const
{
    return m_window->deviceCount();
}

int ShellServices::currentDeviceIndex() const
{
    // The window returns the selection through two references; the RAID slot is needed for the
    // call and then discarded.
    int device = 0;
    int raid = 0;
    m_window->rememberedSelection(device, raid);
    return device;
}

bool ShellServices::deviceInfo(int index, _CONTROLLER_INFO &info) const
{
    // Valid indexes run from 0 to deviceCount() - 1: with two devices 0 and 1 are accepted, while
    // -1 and 2 give false and leave info untouched. The check and the read are separate calls, so
    // the device list must not change between them.
    if (index < 0 || index >= m_window->deviceCount())
        return false;
    info = m_window->deviceInfo(index);
    return true;
}

QString ShellServices::getDeviceName(const QString &deviceId) const
{
    return m_window->deviceNameCopy(deviceId);
}

void ShellServices::getRAIDStatusInfo(unsigned char status, int formatState, QString &icon, QString &colour,
                                      QString &text, int percent, const QString &deviceId,
                                      unsigned char raidSlot) const
{
    m_window->getRAIDStatusInfo(status, formatState, icon, colour, text, percent, deviceId, raidSlot);
}

QString ShellServices::GetRAIDErrorMsg(const _CONTROLLER_INFO &info, const _RAID_PORT &raid, int kind) const
{
    // The window's method is given local copies, so the caller's const structures are not handed
    // on to it.
    _CONTROLLER_INFO copy = info;
    _RAID_PORT group = raid;
    return m_window->GetRAIDErrorMsg(copy, group, kind);
}

void ShellServices::runConfigRAIDThread(_CONTROLLER_INFO &info, _RAID_VOLUME *groups, int groupCount,
                                        _RAID_VOLUME *spares, int spareCount, int configureType, int priority)
{
    // Nothing is copied here: the window receives the caller's own arrays, each with its count.
    m_window->runConfigRAIDThread(info, groups, groupCount, spares, spareCount, configureType, priority);
}

void ShellServices::slotShowProgressMessage(PROGRESSMSGTYPE type, _RAID_VOLUME *volume, int deleteCount,
                                            _RAID_DELETEINFO *deleteInfo, unsigned char configureType,
                                            const QString &deviceId)
{
    // The window's slot takes the message type as an int. The call is direct and the pointers are
    // passed on as they are.
    m_window->slotShowProgressMessage(int(type), volume, deleteCount, deleteInfo, configureType, deviceId);
}

void ShellServices::showCreateRAID()
{
    // This signal belongs to the main page, not to the window; without a page the request is
    // dropped.
    if (MainPage *page = m_window->mainPageWidget())
        emit page->showCreateRAID();
}

void ShellServices::checkEventChange()
{
    m_window->checkEventChange();
}

void ShellServices::showTip(const QString &text, int flag, const QPoint &globalPos)
{
    emit m_window->showTip(text, flag, globalPos);
}

void ShellServices::closeWaitingDlg(int kind, bool refresh)
{
    emit m_window->closeWaitingDlg(kind, refresh);
}

void ShellServices::updateSmartPollingTimer(const QString &deviceId, unsigned int minutes)
{
    m_window->updateSmartPollingTimer(deviceId, minutes);
}

// --- MainPageHost ---------------------------------------------------------------

void ShellServices::rememberedSelection(int &deviceIndex, int &raidSlot) const
{
    m_window->rememberedSelection(deviceIndex, raidSlot);
}

void ShellServices::setRememberedSelection(int deviceIndex, int raidSlot)
{
    m_window->setRememberedSelection(deviceIndex, raidSlot);
}

bool ShellServices::firmwareCheckRunning() const
{
    // isFirmwareCheckRunning() below gives the same answer to another interface; keep the two
    // alike.
    return m_window->fwCheckRunning();
}

void ShellServices::startFirmwareCheck()
{
    // Both flags are fixed at true for a check started from here.
    m_window->fwCheckUpdate(true, true);
}

void ShellServices::updateDeviceName(const QString &deviceId)
{
    m_window->updateDeviceName(deviceId);
}

void ShellServices::updateOpenDisk(const QStringList &volumes)
{
    m_window->updateOpenDisk(volumes);
}

bool ShellServices::multiplierReminderShown() const
{
    return m_window->multiplierReminderShown();
}

void ShellServices::showEventTimer(int action)
{
    m_window->showEventTimer(action);
}

void ShellServices::bringToFront()
{
    m_window->slotSingleApp();
}

// --- MainWindowUpdateServices ------------------------------------------------------------

_FW_UPDTAE_NOTIFICATION_CTX_ ShellServices::firmwareReleaseInfo() const
{
    return m_window->firmwareReleaseInfo();
}

QString ShellServices::getFWLatestVersion(const QString &model) const
{
    // releaseOf() yields null for a model without an entry, which becomes an empty version string.
    const FW_RELEASE_INFO *release = ReleaseProducts::releaseOf(m_window->firmwareReleaseInfo(), model);
    return release ? release->latest.version : QString();
}

bool ShellServices::isFirmwareCheckRunning() const
{
    return m_window->fwCheckRunning();
}

bool ShellServices::deviceFWUpdated(const QString &deviceId) const
{
    return m_window->deviceFWUpdated(deviceId);
}

void ShellServices::addUpdatedFWDevice(const QString &deviceId, const QString &packageVersion,
                                       const QMap<_FW_FILE_TYPE_, QString> &written)
{
    m_window->addUpdatedFWDevice(deviceId, packageVersion, written);
}

void ShellServices::forgetUpdatedFWDevice(const QString &deviceId)
{
    m_window->forgetUpdatedFWDevice(deviceId);
}

void ShellServices::setFirmwareEventVersions(const QString &oldVersion, const QString &newVersion)
{
    m_window->setFirmwareVersions(oldVersion, newVersion);
}

void ShellServices::closeProgressMessage(bool success, int code)
{
    emit m_window->closeProgressMessage(success, code);
}

// --- RuriRerUtilsServices ----------------------------------------------------------------

QString ShellServices::applicationDataFolder() const
{
    return m_window->dataFolder();
}

bool ShellServices::isFirmwareListLoaded(const QString &model) const
{
    // The pointer is only compared with null and not kept, so the copy need not outlive this
    // statement.
    return ReleaseProducts::releaseOf(m_window->firmwareReleaseInfoCopy(), model) != nullptr;
}

QVector<FIRMWARE> ShellServices::firmwareReleases(const QString &model) const
{
    // Held in a named local because the release found through it is read until the list is built.
    const _FW_UPDTAE_NOTIFICATION_CTX_ info = m_window->firmwareReleaseInfoCopy();
    const FW_RELEASE_INFO *release = ReleaseProducts::releaseOf(info, model);
    if (!release)
        return {};
    // The latest release comes first, then the older ones in their stored order: latest 1.3 with
    // older 1.2 and 1.1 gives 1.3, 1.2, 1.1. A known model thus has at least one entry, and an
    // empty list means that the model has none.
    QVector<FIRMWARE> list;
    list << release->latest;
    list << release->olderReleases;
    return list;
}
