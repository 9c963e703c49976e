// Per-device operations: each takes the enclosure's entry from the registry and
// calls one operation of its manager, with no registry lock held. Records leave the facade only as
// copies; managers get private copies to fill, written back under the data mutex.

#include "CZELKRaidAPI_p.h"
#include "Clock.h"
#include "Logger.h"
#include "SetUpResult.h"

#include <QByteArray>
#include <QThread>

#include <cstring>
#include <memory>

namespace {
// Bits of the record's capabilities word that the scrubbing and buzzer-setting operations test
// through hasCapability() before they ask the manager. 1u << 16 is 0x10000 and 1u << 19 is
// 0x80000.
constexpr std::uint32_t kCapScrubbing = 1u << 16;
constexpr std::uint32_t kCapAudioAlert = 1u << 19;

// Lets the manager re-read one slot record on a private copy, then stores it under the data mutex.
template<typename Slot, typename Read> bool refreshSlot(QMutex &dataMutex, Slot &registrySlot, Read read)
{
    // Left unset here because the whole registry slot is copied over it before the manager sees
    // it. A field the manager doesn't touch therefore goes back with the value it had.
    Slot slot;
    {
        // The inner scope ends the lock before read() runs. Other threads can use the records
        // while the manager is busy.
        QMutexLocker data(&dataMutex);
        slot = registrySlot;
    }
    const bool result = read(&slot);
    QMutexLocker data(&dataMutex);
    // Stored whether or not the read succeeded: after a failure the slot holds whatever the
    // manager left in the copy, and the false result is what tells the caller.
    registrySlot = slot;
    return result;
}

/// An enclosure whose silence the poller's probes follow: a set-up controller enclosure (a bridge enclosure
/// answers through the host; one refusing the password answers, and is told so by the rebuild).
bool isProbed(RuriRerManBase &manager)
{
    // All three tests must hold. isGone() and mayAsk() rely on this to decide whether an
    // enclosure's silence is reported to m_looks at all; for the others nothing is counted.
    return manager.getControllerType() == RURIRER_CONTROLLERTYPE_CONTROLLER
        && manager.getDeviceInitState() == RURIRER_INIT_STATE_READY && !manager.refusesSignIn();
}
} // namespace

// Hands the caller a heap copy of the whole record that it owns. The mutex is held just for the
// memcpy, so a manager can work on the copy for as long as it likes, and what it changes there
// doesn't reach the registry.
std::unique_ptr<_CONTROLLER_INFO> CZELKRaidAPI::recordCopy(const _RURIRER_CONTROLLER_INFO &entry) const
{
    auto copy = std::make_unique<_CONTROLLER_INFO>();
    QMutexLocker data(&m_dataMutex);
    std::memcpy(copy.get(), entry.info, sizeof(_CONTROLLER_INFO));
    return copy;
}

bool CZELKRaidAPI::hasCapability(const _RURIRER_CONTROLLER_INFO &entry, std::uint32_t bit) const
{
    QMutexLocker data(&m_dataMutex);
    // Any non-zero result converts to true: capabilities of 0x90000 tested with 0x80000 leave
    // 0x80000, so true; 0x10000 tested with the same bit leaves 0, so false.
    return entry.info->capabilities & bit;
}

// ---------------------------------------------------------------------------
// Enclosure information and records
// ---------------------------------------------------------------------------

void CZELKRaidAPI::getSATAInfo(QString id, uint diskSlot, _SATA_PORT *out)
{
    // route() gives back its second argument when the id isn't registered and the lambda's result
    // otherwise. Here both are a dummy 0 that nobody reads.
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // With a null out or a slot past the end nothing is written, and the caller isn't told. A
        // caller that must notice this has to preset *out itself.
        if (out && diskSlot < uint(RuriRer::kDiskSlots)) {
            QMutexLocker data(&m_dataMutex);
            *out = entry.info->sataPorts[diskSlot];
        }
        return 0;
    });
}

void CZELKRaidAPI::getRAIDInfo(QString id, uchar raidIndex, _RAID_PORT *out)
{
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Same contract as getSATAInfo(): the struct is copied under the mutex, and *out keeps its
        // old content for an unregistered id or an index out of range.
        if (out && raidIndex < RuriRer::kRaidSlots) {
            QMutexLocker data(&m_dataMutex);
            *out = entry.info->raidPorts[raidIndex];
        }
        return 0;
    });
}

bool CZELKRaidAPI::getSystemInfo(QString id, _RURIRER_SYSTEM_INFO &out)
{
    // Cleared before the lookup, so a caller that ignores a false result reads zeros and not stale
    // data.
    std::memset(&out, 0, sizeof out);
    QMutexLocker data(&m_dataMutex);
    // Looks the id up in its own map and not through route(), so the answer depends on
    // m_systemInfo having an entry. setEnclosureFanMode() keeps the fan mode in that entry
    // current.
    const auto it = m_systemInfo.constFind(id);
    if (it == m_systemInfo.constEnd())
        return false;
    out = it.value();
    return true;
}

bool CZELKRaidAPI::getVendorLimitInfo(QString id, _RURIRER_VENDOR_LIMITS &out)
{
    std::memset(&out, 0, sizeof out);
    QMutexLocker data(&m_dataMutex);
    // constFind() doesn't insert, so asking for an unknown id leaves the map as it was. The alert
    // temperature in the entry is kept current by setTemperatureAlertValue().
    const auto it = m_vendorLimits.constFind(id);
    if (it == m_vendorLimits.constEnd())
        return false;
    out = it.value();
    return true;
}

// Expands to a complete return statement and uses the enclosing method's parameter, which must be
// called id. The first argument is the answer for an id not registered; casts such as 0u or
// quint64(0) give it the type of the method's result. It suits calls that need neither the record
// nor the data mutex; the others spell out the lambda.
#define ROUTE(unregistered, call)                                                                            \
    return route(id, unregistered, [&](const _RURIRER_CONTROLLER_INFO &entry) { return entry.manager->call; })

QString CZELKRaidAPI::getModelName(QString id)
{
    ROUTE(QString(), getModelName());
}
QString CZELKRaidAPI::getEnclosureName(QString id)
{
    ROUTE(QString(), getEnclosureName());
}
QString CZELKRaidAPI::getSeriesModelName(QString id)
{
    ROUTE(QString(), getSeriesModelName());
}
QString CZELKRaidAPI::getProductName(QString id)
{
    ROUTE(QString(), getProductName());
}
QString CZELKRaidAPI::getDiskIconPath(QString id, int diskSlot, bool large, DISK_STATUS_ICON icon)
{
    ROUTE(QString(), getDiskIconPath(diskSlot, large, icon));
}
bool CZELKRaidAPI::getRAIDModeInfo(QString id, RAID_MODE &mode)
{
    ROUTE(false, getRAIDMode(mode));
}
int CZELKRaidAPI::getRAIDMode(QString id)
{
    ROUTE(0, getRAIDMode());
}
bool CZELKRaidAPI::checkIsAlive(QString id, int timeoutMs)
{
    // Asks the manager directly, without mayAsk(), so the outcome isn't reported to m_looks.
    // isGone() is the variant that does both.
    ROUTE(false, checkIsAlive(timeoutMs));
}
bool CZELKRaidAPI::isGone(QString id, int timeoutMs)
{
    // Decides in steps. An unregistered id is gone and one that answers is not. A silent enclosure
    // that isn't a ready, signed-in controller is gone at once; a silent controller is gone if its
    // return is awaited or if its address is no longer listed with its own MAC. A controller that
    // is silent but still listed under the same MAC therefore counts as present.
    const EntryRef entry = entryRef(id);
    if (!entry)
        return true;
    RuriRerManBase *manager = entry->manager;
    // False means the enclosure was left alone because of earlier silence, or has just failed the
    // short probe. Either way the longer check below is skipped and the enclosure is treated as
    // silent.
    const bool asked = mayAsk(*entry, id);
    if (asked && manager->checkIsAlive(timeoutMs))
        return false;
    // Reports the failed check so that later looks can be skipped. When mayAsk() refused, there is
    // nothing to add: it has reported its own probe already, or no question was sent.
    if (asked && isProbed(*manager))
        m_looks.probed(id, false);
    // The conditions of isProbed() turned round, read again after the check. Past this point the
    // enclosure is a ready controller that accepts the password, and the address list has the last
    // word.
    if (manager->getControllerType() != RURIRER_CONTROLLERTYPE_CONTROLLER || manager->refusesSignIn()
        || manager->getDeviceInitState() != RURIRER_INIT_STATE_READY)
        return true;
    QString address;
    QString mac;
    {
        // Covers m_returnAwaited and the two text fields together. The scope closes before the
        // registry lock is taken, so this method never holds both locks at once.
        QMutexLocker data(&m_dataMutex);
        // Restarting after a set-up or a firmware update, it is awaited through the registry: a silent one
        // leaves it, and the rebuild that brings it back tells what it is now.
        if (m_returnAwaited.contains(id))
            return true;
        address = RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress);
        mac = RuriRer::textOf(entry->info->macAddress, sizeof entry->info->macAddress);
    }
    RegistryReadLocker lock(this);
    const auto listed = m_addresses.constFind(address);
    // Another MAC at the same address means a different enclosure now has that address, so this
    // one is gone. Case is ignored because the same MAC may be written with upper- or lower-case
    // hex digits.
    return listed == m_addresses.cend() || listed->enclosureMac.compare(mac, Qt::CaseInsensitive) != 0;
}
bool CZELKRaidAPI::mayAsk(const _RURIRER_CONTROLLER_INFO &entry, const QString &id)
{
    // Enclosures outside the probing rule are always asked, and m_looks never hears of them from
    // here.
    if (!isProbed(*entry.manager))
        return true;
    // Ask lets the caller go on with its own timeout, and Skip answers false without any traffic.
    // Probe spends one check limited to kProbeMs, and its outcome decides.
    switch (m_looks.admit(id)) {
    case LookWatch::Admission::Ask:
        return true;
    case LookWatch::Admission::Skip:
        return false;
    case LookWatch::Admission::Probe:
        break;
    }
    const bool answered = entry.manager->checkIsAlive(LookWatch::kProbeMs);
    // Both outcomes are reported, not just failures: this is how m_looks learns that a silent
    // enclosure has come back.
    m_looks.probed(id, answered);
    return answered;
}
bool CZELKRaidAPI::isReachable(QString id, int timeoutMs)
{
    // Evaluated from left to right, so the timed check is spent only on an enclosure that is
    // registered and hasn't left the host. The registration test has to be there because
    // enclosureLeftHost() also says false for an unknown id.
    return isDeviceExisted(id) && !enclosureLeftHost(id) && checkIsAlive(id, timeoutMs);
}
bool CZELKRaidAPI::followUntilAnswered(const QString &id, qint64 boundMs,
                                       const std::function<void(bool)> &awaited)
{
    constexpr qint64 kStepMs = 1000;
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    // Taken from the monotonic clock, so a change of the system time neither shortens nor
    // stretches the wait.
    const qint64 end = clock->monotonicMs() + boundMs;
    bool waiting = false;
    // The first look comes before any test of the bound, so a boundMs of 0 still gets one. With
    // 5000 and looks that fail instantly, they fall at 0, 1000, 2000, 3000, 4000 and 5000 ms, and
    // the sixth failure ends the wait. Slow looks can carry the total past the bound.
    while (!isReachable(id)) {
        // Signalled once, on the first miss; an enclosure that answers straight away causes no
        // call of awaited at all.
        if (!waiting && awaited)
            awaited(true);
        waiting = true;
        if (clock->monotonicMs() >= end) {
            QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::followUntilAnswered %s never answered again",
                        qUtf8Printable(id));
            return false;
        }
        // The program ends: the outcome stays unknown, and the next start says so.
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
        // An interruption request is noticed between sleeps, so stopping can take one step plus
        // the time of one look.
        clock->sleepMs(kStepMs);
    }
    // Sent only if awaited(true) went out before. The two false returns above skip it, so after a
    // failure the caller must end its own waiting state.
    if (waiting && awaited)
        awaited(false);
    return true;
}
bool CZELKRaidAPI::abort(QString id)
{
    ROUTE(false, abort());
}
void CZELKRaidAPI::serveOnlyCallingThread()
{
    // Reaches the enclosures registered at the time of the call. The entries are held through
    // references, so the managers can be called without the registry lock.
    for (const auto &[id, entry] : entryRefs())
        entry->manager->serveOnlyCallingThread();
}
bool CZELKRaidAPI::ejectDevice(QString id, bool force, bool &result)
{
    // For an id not registered, result keeps the value the caller gave it; the return value has to
    // be looked at first.
    ROUTE(false, ejectDevice(force, result));
}

bool CZELKRaidAPI::isDevEjectable(QString id)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Asked before the mutex is taken, because no manager is called under it. For a controller
        // enclosure the answer counts only if some RAID slot is valid: a true from the manager
        // with no valid slot still ends as false.
        const bool ejectable = entry.manager->isEjectable();
        QMutexLocker data(&m_dataMutex);
        if (!RuriRer::isControllerEnclosureProduct(entry.info->productId))
            return ejectable;
        // A controller enclosure without a RAID group has nothing to eject.
        for (const _RAID_PORT &raid : entry.info->raidPorts) {
            if (raid.valid == 1)
                return ejectable;
        }
        return false;
    });
}

bool CZELKRaidAPI::getSpecificControllerInfo(QString id)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The new record is built aside, so a failed read returns false and leaves the registry's
        // record untouched. The struct is large enough in use to be kept on the heap, like the
        // other whole-record copies here.
        auto fresh = std::make_unique<_CONTROLLER_INFO>();
        std::memset(fresh.get(), 0, sizeof(_CONTROLLER_INFO));
        if (!entry.manager->getControllerInfo(fresh.get()))
            return false;
        entry.manager->updateFirmwareInfo();
        {
            QMutexLocker data(&m_dataMutex);
            // Replaces the whole record in one locked step, so no reader sees half old and half
            // new data. The S.M.A.R.T. part is emptied in the same step and has to be read again
            // afterwards.
            std::memcpy(entry.info, fresh.get(), sizeof(_CONTROLLER_INFO));
            std::memset(&entry.info->smart, 0, sizeof entry.info->smart);
        }
        // An enclosure that doesn't answer within 5000 ms keeps the emptied S.M.A.R.T. part. The
        // method still returns true, since the record itself was read.
        if (entry.manager->checkIsAlive(5000)) {
            // Needed because readSmartTables() fills a table for its caller; its content is
            // dropped here, and the null pointer says that no change flag is wanted.
            _DISK_SMART_INFO_TABLE table;
            readSmartTables(entry.info, entry.manager, &table, nullptr);
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// Disks and disk lists
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::getDiskType(QString id, uchar diskSlot, RURIRER_DISKTYPE &type, uchar *raidIndex)
{
    ROUTE(false, getDiskType(diskSlot, type, raidIndex));
}
uint CZELKRaidAPI::getDiskFreeCapacity(QString id, uchar diskSlot)
{
    // Keeps the low 32 bits, which is what uint holds here: a wider value of 0x100000005 would
    // come back as 5. The two capacity getters below do the same.
    ROUTE(0u, getDiskFreeCapacity(diskSlot) & 0xFFFFFFFFu);
}
uint CZELKRaidAPI::getDiskActualCapacity(QString id, uchar diskSlot)
{
    ROUTE(0u, getDiskActualCapacity(diskSlot) & 0xFFFFFFFFu);
}
uint CZELKRaidAPI::getSpareDiskSize(QString id, uchar raidIndex)
{
    ROUTE(0u, getSpareDiskSize(raidIndex) & 0xFFFFFFFFu);
}
int CZELKRaidAPI::getSupportedRaidType(QString id, uchar *types)
{
    ROUTE(0, getSupportedRaidType(types));
}
int CZELKRaidAPI::getAvailSpareDisks(QString id, _DISK_SPACE *out)
{
    // The caller's list goes straight to the manager, so the facade neither clears it nor checks
    // it for null. The getters built on throughOwnList() do both.
    ROUTE(0, getAvailSpareDisks(out));
}
int CZELKRaidAPI::getGlobalSpareDisks(QString id, _DISK_SPACE *out)
{
    ROUTE(0, getGlobalSpareDisks(out));
}

namespace {
// Hands the manager a zeroed list of the facade's own and copies it whole to @p out.
template<typename Fill> int throughOwnList(_DISK_SPACE *out, Fill fill)
{
    _DISK_SPACE own;
    // Cleared so that entries the manager doesn't fill reach the caller as zeros and not as stack
    // leftovers.
    std::memset(&own, 0, sizeof own);
    const int count = fill(&own);
    // Copied whatever the count is, so even a count of 0 overwrites the caller's list. A null out
    // is fine when just the count is wanted.
    if (out)
        *out = own;
    return count;
}
} // namespace

int CZELKRaidAPI::getAvailFreeDisks(QString id, _DISK_SPACE *out, bool includeAll)
{
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Two private copies are in play: the record the manager reads from and the list it fills.
        // Neither needs the data mutex during the call.
        const auto record = recordCopy(entry);
        return throughOwnList(out, [&](_DISK_SPACE *own) {
            return entry.manager->getAvailableFreeDisks(record.get(), own, includeAll);
        });
    });
}

int CZELKRaidAPI::getRaidSpareDisk(QString id, uchar raidIndex, _DISK_SPACE *out)
{
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        return throughOwnList(
            out, [&](_DISK_SPACE *own) { return entry.manager->getRaidSpareDisks(raidIndex, own); });
    });
}

int CZELKRaidAPI::getAvailFreeDisksForSpare(QString id, uchar raidIndex, _DISK_SPACE *out)
{
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        return throughOwnList(
            out, [&](_DISK_SPACE *own) { return entry.manager->getAvailFreeDisksForSpare(raidIndex, own); });
    });
}

// ---------------------------------------------------------------------------
// RAID groups
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::configureRaid(QString id, int groupCount, _RAID_VOLUME *groups, int spareCount,
                                 _RAID_VOLUME *spares, uchar job, bool *unanswered)
{
    // Cleared before the lookup, so an unregistered id gives false with the flag false.
    // setSpareDisk() and scrubbingRAID() preset it to true, so the flag can't be read the same way
    // for all three.
    if (unanswered)
        *unanswered = false;
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The manager sets the flag and the configuring id by reference; it works on copies that are
        // written back under lockConfig, so the poller never reads them half-written.
        bool configuring = false;
        QString configuringId;
        {
            QReadLocker lock(&lockConfig);
            configuring = m_raidConfiguring;
            configuringId = m_configuringId;
        }
        // Remembered so that only what the manager changed is written back. If another thread sets
        // m_raidConfiguring during the call and the manager left its copy alone, the two copies
        // are equal and the other thread's value stays.
        const bool wasConfiguring = configuring;
        const QString wasId = configuringId;
        const bool result = entry.manager->configRaid(configuring, configuringId, groupCount, groups,
                                                      spareCount, spares, job, unanswered);
        // Taken after configRaid() has returned. Holding it during the call would block the
        // readers of lockConfig for as long as the configuration takes.
        QWriteLocker lock(&lockConfig);
        if (configuring != wasConfiguring)
            m_raidConfiguring = configuring;
        if (configuringId != wasId)
            m_configuringId = configuringId;
        return result;
    });
}

void CZELKRaidAPI::updateCreateRAIDInfo(QString id, int *currentPorts, int currentCount, int *newPorts,
                                        int newCount, _RAID_VOLUME &volume, int currentPercentage,
                                        int newPercentage, RURIRER_DISK_CALLBACK diskCallback,
                                        RURIRER_VOLUME_CALLBACK volumeCallback, void *context)
{
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        entry.manager->updateCreateRAIDInfo(currentPorts, currentCount, newPorts, newCount, volume,
                                            currentPercentage, newPercentage, diskCallback, volumeCallback,
                                            context);
        return 0;
    });
}

// Turns the manager's list of slot numbers into a packed list of slots. With indexes {2, 0} and a
// count of 2, output 0 gets record slot 2 and output 1 gets record slot 0, and out->indexes keeps
// the numbers 2 and 0 so the caller can find the real slots again.
static int copyRaidSlots(const _CONTROLLER_INFO &record, const char *indexes, int count,
                         _RURIRER_AVAIL_RAID_INFO *out)
{
    if (!out || count <= 0)
        return count;
    // Limits the copying to the size of the arrays, while the returned count stays the manager's
    // own. A caller walking the output must apply the same limit.
    const int copies = std::min(count, RuriRer::kRaidSlots);
    for (int k = 0; k < copies; ++k) {
        // Plain char may be signed. Without the cast a byte of 0xFF would become -1, pass the
        // range test below and index before the array; as 255 it is compared properly.
        const int index = static_cast<unsigned char>(indexes[k]);
        // A skipped entry leaves its output position as the caller had it; later entries don't
        // move up.
        if (index >= RuriRer::kRaidSlots)
            continue;
        out->raidPorts[k] = record.raidPorts[index];
        out->indexes[k] = static_cast<unsigned char>(index);
    }
    return count;
}

int CZELKRaidAPI::listRaids(const QString &id, _RURIRER_AVAIL_RAID_INFO *out,
                            int (RuriRerManBase::*list)(_CONTROLLER_INFO *, char *))
{
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The listing and the slots copied out come from the same snapshot, so the indexes fit the
        // records even if the registry's record changes meanwhile.
        const auto record = recordCopy(entry);
        // Room for one index per slot, which is the most a listing method may write.
        char indexes[RuriRer::kRaidSlots] = {};
        const int count = (entry.manager->*list)(record.get(), indexes);
        return copyRaidSlots(*record, indexes, count, out);
    });
}

int CZELKRaidAPI::getUnformattedRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out)
{
    return listRaids(id, out, &RuriRerManBase::getUnformattedRaidList);
}

int CZELKRaidAPI::getAvailRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out)
{
    return listRaids(id, out, &RuriRerManBase::getAvailableRaids);
}

int CZELKRaidAPI::getAvailSpareRaids(QString id, _RURIRER_AVAIL_RAID_INFO *out)
{
    ROUTE(0, getAvailSpareRaids(out));
}

namespace {
/// A controller enclosure holds the one RAID group this program creates on it.
bool holdsItsGroup(const _CONTROLLER_INFO &info)
{
    // Other products answer false however many valid groups they have, so both limit checks below
    // never stop them.
    if (!RuriRer::isControllerEnclosureProduct(info.productId))
        return false;
    for (const _RAID_PORT &raid : info.raidPorts) {
        if (raid.valid == 1)
            return true;
    }
    return false;
}
} // namespace

bool CZELKRaidAPI::isRAIDCntReachLimit(QString id)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Held for the whole test because holdsItsGroup() walks the registry's own record here.
        // The answer is as old as the last refresh; isRAIDCntReachLimitNow() asks the enclosure.
        QMutexLocker data(&m_dataMutex);
        return holdsItsGroup(*entry.info);
    });
}

bool CZELKRaidAPI::isRAIDCntReachLimitNow(QString id)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        {
            QMutexLocker data(&m_dataMutex);
            // Settled from the record, so an enclosure the limit doesn't concern isn't asked for a
            // full read.
            if (!RuriRer::isControllerEnclosureProduct(entry.info->productId))
                return false;
        }
        auto now = std::make_unique<_CONTROLLER_INFO>();
        std::memset(now.get(), 0, sizeof(_CONTROLLER_INFO));
        // The fresh record is used for this answer and then dropped; the registry isn't updated. A
        // failed read gives false too, so false alone doesn't prove that there is no group.
        return entry.manager->getControllerInfo(now.get()) && holdsItsGroup(*now);
    });
}

bool CZELKRaidAPI::setSpareDisk(QString id, uchar entries, _SPARE_DISK_INFO *spares, uchar raidIndex,
                                RURIRER_DISKTYPE type, bool *unanswered)
{
    // Stays set for an enclosure no longer registered: nobody answered.
    if (unanswered)
        *unanswered = true;
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The enclosure is registered, so the preset no longer applies. From here the flag is true
        // only if the manager sets it.
        if (unanswered)
            *unanswered = false;
        return entry.manager->setSpareDisk(entries, spares, raidIndex, type, unanswered);
    });
}
bool CZELKRaidAPI::migrateRAID(QString id, QString raidSerial, int raidType, QList<uchar> addedPorts)
{
    ROUTE(false, migrateRAID(raidSerial, raidType, addedPorts));
}
int CZELKRaidAPI::getMigrateRAIDType(QString id, uchar currentRaidType, QVector<uchar> *types)
{
    ROUTE(0, getMigrateRAIDType(currentRaidType, types));
}
bool CZELKRaidAPI::expandRAID(QString id, QString raidSerial, QList<uchar> addedPorts)
{
    ROUTE(false, expandRAID(raidSerial, addedPorts));
}

void CZELKRaidAPI::forgetGroupTask(QString id, QString raidSerial)
{
    // The manager's call has no result, so the returned value is a filler that is ignored.
    route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        entry.manager->forgetGroupTask(raidSerial);
        return true;
    });
}
quint64 CZELKRaidAPI::groupPoolBytes(QString id, QString raidSerial)
{
    ROUTE(quint64(0), groupPoolBytes(raidSerial));
}
void CZELKRaidAPI::noteGroupTask(QString id, QString raidSerial, int startCode, quint64 poolBytesBefore)
{
    route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        entry.manager->noteGroupTask(raidSerial, startCode, poolBytesBefore);
        return true;
    });
}
bool CZELKRaidAPI::takeOverSentGroupTask(QString id, QString raidSerial)
{
    ROUTE(false, takeOverSentGroupTask(raidSerial));
}
bool CZELKRaidAPI::raidRecovery(QString id, uchar raidIndex)
{
    ROUTE(false, raidRecovery(raidIndex));
}
bool CZELKRaidAPI::setAutoRebuildFlag(QString id, uchar flag)
{
    ROUTE(false, setAutoRebuildFlag(flag));
}
bool CZELKRaidAPI::getSSDOverPrivisionPercentage(QString id, STORAGE_TYPE type, uchar index, uint &percent)
{
    ROUTE(false, getSSDOverPrivisionPercentage(type, index, percent));
}
bool CZELKRaidAPI::isReplaceOnebyOne(QString id)
{
    ROUTE(false, getOnebyOneStatus());
}

void CZELKRaidAPI::setReplaceOnebyOneStatus(QString id, bool on)
{
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        entry.manager->setOnebyOneStatus(on);
        return 0;
    });
}

bool CZELKRaidAPI::setRebuildPriority(QString id, uchar raidIndex, uchar priority)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The enclosure is set first and the record follows on success, so the record doesn't show
        // a priority the enclosure refused.
        if (!entry.manager->setRebuildPriority(raidIndex, priority))
            return false;
        // Guards the array access alone. An index out of range that the manager accepted still
        // returns true, just without a change to the record.
        if (raidIndex < RuriRer::kRaidSlots) {
            QMutexLocker data(&m_dataMutex);
            entry.info->raidPorts[raidIndex].resyncPriority = priority;
        }
        return true;
    });
}

bool CZELKRaidAPI::updateSSDOverPrivisionPercentage(QString id, STORAGE_TYPE type, uchar index, uint percent)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        if (!entry.manager->udpateSSDOverPrivisionPercentage(type, index, percent))
            return false;
        if (index < RuriRer::kRaidSlots) {
            QMutexLocker data(&m_dataMutex);
            entry.info->raidPorts[index].overProvisioning = static_cast<std::int32_t>(percent);
        }
        return true;
    });
}

// ---------------------------------------------------------------------------
// Progress and record refresh
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::updateRaidProgress(QString id, uchar raidIndex)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Read before the mutex is taken; the lock then covers the single store. The return value
        // says that the id is registered and not that the percentage was obtained.
        const int percent = entry.manager->getRaidPercentage(raidIndex);
        if (raidIndex < RuriRer::kRaidSlots) {
            QMutexLocker data(&m_dataMutex);
            entry.info->raidPorts[raidIndex].progress = percent;
        }
        return true;
    });
}

int CZELKRaidAPI::getRebuildingPercentage(QString id, uchar raidIndex)
{
    return route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Stores the value like updateRaidProgress() but also hands it out. A result of 0 can mean
        // no progress or an id not registered.
        const int percent = entry.manager->getRaidPercentage(raidIndex);
        if (raidIndex < RuriRer::kRaidSlots) {
            QMutexLocker data(&m_dataMutex);
            entry.info->raidPorts[raidIndex].progress = percent;
        }
        return percent;
    });
}

QString CZELKRaidAPI::getRebuildingString(QString id, uchar raidIndex, int percent)
{
    ROUTE(QString(), getRebuildingString(raidIndex, percent));
}

bool CZELKRaidAPI::updateDiskMediaPatrolProgress(QString id, uint diskSlot)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The disk counterpart of updateRaidProgress(): the value goes into the slot's
        // scanProgress, and true again means no more than a registered id.
        const int percent = entry.manager->getDiskMediaPatrolPercentage(diskSlot);
        if (diskSlot < uint(RuriRer::kDiskSlots)) {
            QMutexLocker data(&m_dataMutex);
            entry.info->sataPorts[diskSlot].scanProgress = percent;
        }
        return true;
    });
}

bool CZELKRaidAPI::runDiskMediaPatrol(QString id, uchar diskSlot)
{
    ROUTE(false, runDiskMediaPatrol(diskSlot));
}

bool CZELKRaidAPI::updateRaidPortInfo(QString id, uchar raidIndex)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // The range test must come first, because the reference to the slot is formed before
        // refreshSlot() runs. An index out of range gives false without asking the manager.
        return raidIndex < RuriRer::kRaidSlots
            && refreshSlot(m_dataMutex, entry.info->raidPorts[raidIndex],
                           [&](_RAID_PORT *slot) { return entry.manager->getRaidPortInfo(raidIndex, slot); });
    });
}

bool CZELKRaidAPI::updateSataPortInfo(QString id, uchar diskSlot)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Same order as for the RAID slots: the test protects the reference, and the slot's
        // content is read and written under the mutex inside refreshSlot().
        return diskSlot < RuriRer::kDiskSlots
            && refreshSlot(m_dataMutex, entry.info->sataPorts[diskSlot],
                           [&](_SATA_PORT *slot) { return entry.manager->getSataPortInfo(diskSlot, slot); });
    });
}

// ---------------------------------------------------------------------------
// S.M.A.R.T.
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::getAllDiskSmartInfo(QString id, _DISK_SMART_INFO_TABLE *table, bool *changed)
{
    // Both outputs are reset before the lookup, so an unregistered id leaves no change reported
    // and an all-zero table.
    if (changed)
        *changed = false;
    if (table)
        std::memset(table, 0, sizeof *table);
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Without a table nothing is read and the answer is false, even if the caller passed a
        // change flag.
        return table && readSmartTables(entry.info, entry.manager, table, changed);
    });
}

bool CZELKRaidAPI::getDeviceSMARTPollingTime(QString id, uint &minutes)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Whatever the manager returns is taken as the answer, so true tells just that the id is
        // registered. Otherwise minutes keeps its old value.
        minutes = entry.manager->getDeviceSMARTPollingTime();
        return true;
    });
}

bool CZELKRaidAPI::setDeviceSMARTPollingTime(QString id, uint minutes)
{
    ROUTE(false, setDeviceSMARTPollingTime(minutes));
}

// ---------------------------------------------------------------------------
// Enclosure settings
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::getBuzzer(QString id, BUZZER_STATUS &status)
{
    ROUTE(false, getVendorSetBuzzer(status));
}
bool CZELKRaidAPI::setBuzzer(QString id, BUZZER_STATUS status)
{
    ROUTE(false, setVendorSetBuzzer(status));
}
bool CZELKRaidAPI::setVendorLED(QString id, LED_STATUS status)
{
    ROUTE(false, setVendorLEDSettings(status));
}
bool CZELKRaidAPI::setLocateDiskLED(QString id, int diskSlot, bool on)
{
    ROUTE(false, setLocateDiskLEDSetting(diskSlot, on));
}

bool CZELKRaidAPI::getBuzzerSetting(QString id, bool &enabled)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Without the capability bit the manager isn't asked, enabled keeps the caller's value and
        // the result is false. hasCapability() has released the mutex again before the manager is
        // called.
        return hasCapability(entry, kCapAudioAlert) && entry.manager->getBuzzerSetting(enabled);
    });
}

bool CZELKRaidAPI::setBuzzerSetting(QString id, bool enabled)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        return hasCapability(entry, kCapAudioAlert) && entry.manager->setBuzzerSetting(enabled);
    });
}

bool CZELKRaidAPI::getEnclosureFanMode(QString id, RURIRER_FAN_MODE &mode)
{
    ROUTE(false, getEnclosureFanMode(mode));
}

bool CZELKRaidAPI::setEnclosureFanMode(QString id, RURIRER_FAN_MODE mode)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        if (!entry.manager->setEnclosureFanMode(mode))
            return false;
        QMutexLocker data(&m_dataMutex);
        // find() and not operator[], which would insert a blank entry for an id that has none and
        // make getSystemInfo() succeed with made-up zeros.
        const auto it = m_systemInfo.find(id);
        if (it != m_systemInfo.end())
            it->fanMode = mode;
        return true;
    });
}

bool CZELKRaidAPI::getSWFanMode(QString id, RURIRER_FAN_MODE &mode)
{
    ROUTE(false, getSWFanMode(mode));
}
bool CZELKRaidAPI::setSWFanMode(QString id, RURIRER_FAN_MODE mode)
{
    ROUTE(false, setSWFanMode(mode));
}
bool CZELKRaidAPI::getTemperatureAlertValue(QString id, uchar &celsius)
{
    ROUTE(false, getTemperatureAlertValue(celsius));
}

bool CZELKRaidAPI::setTemperatureAlertValue(QString id, uchar celsius)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // A refusal by the enclosure leaves the stored limits alone, so getVendorLimitInfo() goes
        // on reporting the old temperature.
        if (!entry.manager->setTemperatureAlertValue(celsius))
            return false;
        QMutexLocker data(&m_dataMutex);
        const auto it = m_vendorLimits.find(id);
        if (it != m_vendorLimits.end())
            it->temperatureAlert = celsius;
        return true;
    });
}

bool CZELKRaidAPI::setEnclosureName(QString id, QString name)
{
    ROUTE(false, setEnclosureName(name));
}
bool CZELKRaidAPI::getEnclosureTime(QString id, _ENCLOSURE_INTERNAL_TIME &time)
{
    ROUTE(false, getEnclosureInternalTime(time));
}
bool CZELKRaidAPI::setEnclosureTime(QString id, _ENCLOSURE_INTERNAL_TIME time)
{
    ROUTE(false, setEnclosureInternalTime(time));
}
bool CZELKRaidAPI::getEnclosureSSDTrim(QString id, SSDTRIM_STATUS &status)
{
    ROUTE(false, getEnclosureSSDTrim(status));
}
int CZELKRaidAPI::setEnclosureSSDTrim(QString id, SSDTRIM_STATUS status)
{
    ROUTE(int(SSDTRIM_NOT_SUPPORTED), setEnclosureSSDTrim(status));
}

// ---------------------------------------------------------------------------
// RAID scrubbing
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::scrubbingRAID(QString id, uchar raidIndex, bool start, bool *unanswered)
{
    // Three kinds of failure can be told apart by the flag: an unregistered id leaves it true, a
    // missing scrubbing capability returns false with the flag false, and otherwise the manager
    // decides.
    if (unanswered)
        *unanswered = true;
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        if (unanswered)
            *unanswered = false;
        return hasCapability(entry, kCapScrubbing)
            && entry.manager->scrubbingRAID(raidIndex, start, unanswered);
    });
}

bool CZELKRaidAPI::runRaidScrubbing(QString id, QString text)
{
    ROUTE(false, runRaidScrubbing(text));
}
bool CZELKRaidAPI::getRaidScrubbingScheduleTime(QString id, _RAID_SCRUBBING_TIME &schedule)
{
    ROUTE(false, getRaidScrubbingScheduleTime(schedule));
}
bool CZELKRaidAPI::setRaidScrubbingScheduleTime(QString id, _RAID_SCRUBBING_TIME schedule)
{
    ROUTE(false, setRaidScrubbingScheduleTime(schedule));
}

// ---------------------------------------------------------------------------
// Firmware
// ---------------------------------------------------------------------------

QString CZELKRaidAPI::getFWVersion(QString id, QVector<FIRMWARE> *releases)
{
    ROUTE(QString(), getFWVersion(releases));
}

QMap<_FW_FILE_TYPE_, QString> CZELKRaidAPI::getFWComponentVersions(QString id)
{
    // The extra parentheses are needed: the preprocessor would take the comma between the template
    // arguments for the end of the macro's first argument.
    ROUTE((QMap<_FW_FILE_TYPE_, QString>()), getFWComponentVersions());
}

QString CZELKRaidAPI::updateFWVersion(QString id)
{
    return route(id, QString(), [&](const _RURIRER_CONTROLLER_INFO &entry) {
        const QString version = entry.manager->getFWVersion();
        // An empty answer is returned to the caller but not stored, so the record keeps the last
        // version that was known.
        if (!version.isEmpty()) {
            QMutexLocker data(&m_dataMutex);
            RuriRer::setText(entry.info->firmwareVersion, sizeof entry.info->firmwareVersion, version);
        }
        return version;
    });
}

int CZELKRaidAPI::compareFWVersion(QString id, QString version, _FW_FILE_TYPE_ type)
{
    // An id not registered gives -2, so a caller that tests merely for a negative result can't
    // tell it from a comparison.
    ROUTE(-2, compareFWVersion(version, type));
}
bool CZELKRaidAPI::checkFWFileNameFormat(QString id, QString fileName)
{
    ROUTE(false, checkFWFileNameFormat(fileName));
}

bool CZELKRaidAPI::getFWFileInfo(QString id, QString package, QString &packagePath,
                                 QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
{
    return route(id, false, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        // Fetched in a scope of its own, as the manager needs the product id but must not be
        // called with the mutex held.
        std::uint16_t productId = 0;
        {
            QMutexLocker data(&m_dataMutex);
            productId = entry.info->productId;
        }
        return entry.manager->getFWFileInfo(productId, package, packagePath, images);
    });
}

bool CZELKRaidAPI::agreeFirmwareDowngrade(QString id)
{
    ROUTE(false, agreeFirmwareDowngrade());
}

void CZELKRaidAPI::setFirmwareProgressPercentage(QString id, int percent)
{
    route(id, 0, [&](const _RURIRER_CONTROLLER_INFO &entry) {
        entry.manager->setFirmwarePercentage(percent);
        return 0;
    });
}

int CZELKRaidAPI::firmwareUpdateProgressPercentage(QString id)
{
    ROUTE(0, getFirmwareUpdatePercentage());
}

bool CZELKRaidAPI::enclosureLeftHost(QString id)
{
    // Also false for an id not registered, so false alone doesn't prove that the enclosure is
    // there; isReachable() tests the registration first.
    ROUTE(false, leftHost());
}

// ---------------------------------------------------------------------------
// Initialisation and maintenance
// ---------------------------------------------------------------------------

int CZELKRaidAPI::getDeviceInitState(QString id)
{
    ROUTE(0, getDeviceInitState());
}
int CZELKRaidAPI::preInitDeviceCheck(QString id)
{
    // The fallback is 1 and not the 0 used by getDeviceInitState(), so the two results for an
    // unregistered id differ.
    ROUTE(1, preInitDeviceCheck());
}
bool CZELKRaidAPI::isDeviceRecoverable(QString id)
{
    ROUTE(false, isDeviceRecoverable());
}
int CZELKRaidAPI::deviceRecoverability(QString id)
{
    // An id not registered is reported as Unknown, which claims neither that the device can be
    // recovered nor that it can't.
    ROUTE(int(SetUpResult::Unknown), recoverability());
}
bool CZELKRaidAPI::reboot(QString id)
{
    ROUTE(false, reboot());
}
bool CZELKRaidAPI::downloadLog(QString id, const QString &file)
{
    ROUTE(false, downloadLog(file));
}

#undef ROUTE
