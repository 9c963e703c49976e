#include "CZELKRaidAPI_p.h"

#include "DeviceFamilies.h"
#include "JBODRuriRerMan.h"
#include "Logger.h"

#include <QWriteLocker>

#include <cstring>

CZELKRaidAPI *g_ZELKRaidAPI = nullptr;

namespace {
// The facade registry lock the calling thread holds for reading, and how often.
thread_local const CZELKRaidAPI *tlsHeldApi = nullptr;
thread_local int tlsHeldDepth = 0;
} // namespace

CZELKRaidAPI::RegistryReadLocker::RegistryReadLocker(const CZELKRaidAPI *api)
    : m_api(api)
{
    if (tlsHeldApi == api && tlsHeldDepth > 0) {
        ++tlsHeldDepth;
        return;
    }
    api->lockCtrlInfo.lockForRead();
    m_locked = true;
    tlsHeldApi = api;
    tlsHeldDepth = 1;
}

CZELKRaidAPI::RegistryReadLocker::~RegistryReadLocker()
{
    if (--tlsHeldDepth == 0)
        tlsHeldApi = nullptr;
    if (m_locked)
        m_api->lockCtrlInfo.unlock();
}

CZELKRaidAPI::RegistryWriteLocker::RegistryWriteLocker(const CZELKRaidAPI *api)
    : m_api(api)
{
    // The write lock would wait for this thread's own read for ever. Reads hold the lock only
    // around looks at the maps, so nothing can ask for the write lock inside one.
    Q_ASSERT(!RegistryReadLocker::heldBy(api));
    api->lockCtrlInfo.lockForWrite();
    tlsHeldApi = api;
    tlsHeldDepth = 1;
}

CZELKRaidAPI::RegistryWriteLocker::~RegistryWriteLocker()
{
    tlsHeldDepth = 0;
    tlsHeldApi = nullptr;
    m_api->lockCtrlInfo.unlock();
}

bool CZELKRaidAPI::RegistryReadLocker::heldBy(const CZELKRaidAPI *api)
{
    return tlsHeldApi == api && tlsHeldDepth > 0;
}

CZELKRaidAPI::CZELKRaidAPI()
    : m_retired(std::make_shared<RetiredEntries>())
{
    if (BridgeFamily *bridge = DeviceFamilies::bridge())
        bridge->initialize();
    JBODRuriRerMan::initialize();
}

CZELKRaidAPI::~CZELKRaidAPI()
{
    freeControllerInfo();
    if (BridgeFamily *bridge = DeviceFamilies::bridge())
        bridge->unInitialize();
    JBODRuriRerMan::unInitialize();
}

void CZELKRaidAPI::setMainWindow(MainWindowServices *mainWindow)
{
    m_mainWindow.store(mainWindow);
}

MainWindowServices *CZELKRaidAPI::mainWindow() const
{
    return m_mainWindow.load();
}

void CZELKRaidAPI::setHostVolumeLookup(HostVolumeLookup *lookup)
{
    m_hostVolumes.store(lookup);
}

CZELKRaidAPI::EntryRef CZELKRaidAPI::entryRef(const QString &id) const
{
    RegistryReadLocker lock(this);
    const EntryRef entry = m_registry.value(id);
    return entry && entry->info && entry->manager ? entry : EntryRef();
}

QList<QPair<QString, CZELKRaidAPI::EntryRef>> CZELKRaidAPI::entryRefs() const
{
    QList<QPair<QString, EntryRef>> entries;
    RegistryReadLocker lock(this);
    for (auto it = m_registry.cbegin(); it != m_registry.cend(); ++it) {
        if (it.value() && it.value()->info && it.value()->manager)
            entries.append(qMakePair(it.key(), it.value()));
    }
    return entries;
}

CZELKRaidAPI::Registry CZELKRaidAPI::adopt(const FamilyRegistry &fresh) const
{
    Registry registry;
    const std::shared_ptr<RetiredEntries> retired = m_retired;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        // The last holder only hands the entry over: a manager's destructor may sign out of its
        // enclosure, which a routed call on the GUI thread must not wait for.
        registry.insert(it.key(),
                        EntryRef(new _RURIRER_CONTROLLER_INFO(it.value()),
                                 [retired](const _RURIRER_CONTROLLER_INFO *entry) {
                                     {
                                         QMutexLocker lock(&retired->mutex);
                                         retired->entries.append(*entry);
                                     }
                                     delete entry;
                                 }));
    }
    return registry;
}

void CZELKRaidAPI::freeRetiredEntries()
{
    QList<_RURIRER_CONTROLLER_INFO> entries;
    {
        QMutexLocker lock(&m_retired->mutex);
        entries.swap(m_retired->entries);
    }
    for (const _RURIRER_CONTROLLER_INFO &entry : qAsConst(entries)) {
        delete entry.manager;
        delete entry.info;
    }
}

// ---------------------------------------------------------------------------
// Registry maintenance
// ---------------------------------------------------------------------------

void CZELKRaidAPI::freeControllerInfo()
{
    Registry old;
    {
        RegistryWriteLocker lock(this);
        old.swap(m_registry);
        m_arrivals.clear();
    }
    // No reader can reach the old entries any more: a manager signing out in its destructor
    // keeps nobody waiting and may call back into the facade. An entry a call still holds is
    // freed by the maintenance after that call.
    old.clear();
    freeRetiredEntries();
}

int CZELKRaidAPI::initializeAllControllerInfo()
{
    FamilyRegistry fresh;

    QCOMMON_LOG(Debug,
                "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo JMRuriRerMan::initAllControlle[IN]");
    bool diskAccessFailed = false;
    int bridges = 0;
    if (BridgeFamily *bridge = DeviceFamilies::bridge())
        bridges = bridge->initAllController(fresh, m_duringConfig.load(), diskAccessFailed);
    m_diskAccessFailed.store(diskAccessFailed);
    QCOMMON_LOG(Debug,
                "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo JMRuriRerMan::initAllControlle[OUT] "
                "JMCtrlNum = (%d)",
                bridges);

    // Re-probe the controller enclosures that discovery lost: one that still answers stays registered.
    // The probes run without the registry lock; what they find is added unless discovery has told
    // about the address meanwhile.
    const QMap<QString, CTDEVICEINFO> reprobed = reprobeLostControllerEnclosures();
    QMap<QString, CTDEVICEINFO> addresses;
    // Those dropped by discovery and listed again already were away; one still unlisted is missed by this
    // rebuild, and one dropped from now on is the next rebuild's.
    QSet<QString> dropped;
    {
        RegistryWriteLocker lock(this);
        for (auto it = reprobed.cbegin(); it != reprobed.cend(); ++it) {
            if (!m_addresses.contains(it.key()))
                m_addresses.insert(it.key(), it.value());
        }
        addresses = m_addresses;
        QMutexLocker data(&m_dataMutex);
        for (auto it = m_droppedByDiscovery.cbegin(); it != m_droppedByDiscovery.cend(); ++it) {
            if (addresses.contains(it.value()))
                dropped.insert(it.key());
        }
        m_droppedByDiscovery.clear();
    }
    // An enclosure that went unanswered is asked as the poller's pass would ask it: a registration waits
    // for it no longer than a pass does. One that answers goes on with its registration's session.
    QList<QPair<QString, EntryRef>> registered = entryRefs();
    for (const auto &[id, entry] : registered) {
        const LookWatch::Admission admission = m_looks.admit(id);
        QMutexLocker data(&m_dataMutex);
        const auto at
            = addresses.find(RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress));
        if (at == addresses.end())
            continue;
        if (admission == LookWatch::Admission::Ask)
            at->registered = entry->manager;
        else
            at->aliveCheck = admission == LookWatch::Admission::Probe ? CTDEVICEINFO::AliveCheck::Probe
                                                                      : CTDEVICEINFO::AliveCheck::Skip;
    }

    QCOMMON_LOG(Debug,
                "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo ZELKRuriRerMan::initAllControlle[IN]");
    int controllers = 0;
    QStringList refused;
    if (ControllerFamily *controller = DeviceFamilies::controller()) {
        controllers = controller->initAllController(fresh, addresses);
        refused = controller->signInRefused();
    }
    // The entries replaced are retired once the swap below lets go of them.
    registered.clear();
    {
        // The verdict of each address asked now replaces its last one; an address not asked (its
        // discovery is running again) keeps its last answer.
        QMutexLocker data(&m_dataMutex);
        for (const QString &address : qAsConst(m_signInRefused)) {
            if (!addresses.contains(address) && !refused.contains(address))
                refused.append(address);
        }
        m_signInRefused = refused;
    }
    QCOMMON_LOG(Debug, "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo[OUT] ZELKCtrlNum = (%d)",
                controllers);

    // Only this thread can reach the new records and managers until the swap.
    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
        _CONTROLLER_INFO *info = it->info;
        RuriRerManBase *manager = it->manager;
        if (!info || !manager)
            continue;
        const QByteArray id = it.key().toUtf8();
        QCOMMON_LOG(Debug,
                    "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo GetControllerFirmwareInfo[%s][IN]",
                    id.constData());
        manager->updateFirmwareInfo();
        QCOMMON_LOG(Debug,
                    "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo GetControllerFirmwareInfo[%s][OUT]",
                    id.constData());
        QCOMMON_LOG(Debug, "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo GetAllDiskSmartInfo[%s][IN]",
                    id.constData());
        // One kept as last read did not answer its registration a moment ago: it is asked nothing more now.
        if (!manager->recordKept())
            getAllDiskSmartInfo(info, manager, &info->smart, nullptr);
        QCOMMON_LOG(Debug, "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo GetAllDiskSmartInfo[%s][OUT]",
                    id.constData());
        {
            QWriteLocker lock(&lockConfig);
            if (m_raidConfiguring && it.key() == m_configuringId) {
                m_raidConfiguring = false;
                m_configuringId.clear();
            }
        }
        manager->updateDiskFormatType(info);
    }

    {
        QMutexLocker data(&m_dataMutex);
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
            if (it->manager && it->manager->recordKept())
                m_recordsUnread.insert(it.key());
            else
                m_recordsUnread.remove(it.key());
        }
    }
    // Its registration was this pass's question to each enclosure that went unanswered.
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        if (it->manager)
            m_looks.probed(it.key(), !it->manager->recordKept());
    }
    Registry registry = adopt(fresh);
    const int count = registry.size();
    {
        RegistryWriteLocker lock(this);
        m_registry.swap(registry);
        // One back on its link already arrives anew.
        for (const QString &id : qAsConst(dropped))
            m_arrivals.remove(id);
        noteArrivals();
    }
    // A controller enclosure registered before and missed now was away, even when the next rebuild finds it
    // again before the window reads the registry; so was one whose address discovery dropped meanwhile, and
    // one whose serial another device (another MAC) answers with now: the window sees the one leave and the
    // other arrive.
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        if (!*it || !(*it)->info || (*it)->info->controllerType != RURIRER_CONTROLLERTYPE_CONTROLLER)
            continue;
        const auto now = fresh.constFind(it.key());
        if (now == fresh.cend() || !sameDevice(*(*it)->info, now->info) || dropped.contains(it.key())) {
            QMutexLocker data(&m_dataMutex);
            ++m_timesAway[it.key()];
        }
    }
    registry.clear(); // the old entries, retired once no call holds them
    freeRetiredEntries();
    m_looks.retain(getDeviceSNList());
    updateSystemInfo();
    return count;
}

QMap<QString, CTDEVICEINFO> CZELKRaidAPI::reprobeLostControllerEnclosures()
{
    QMap<QString, CTDEVICEINFO> known;
    {
        RegistryReadLocker lock(this);
        known = m_addresses;
    }
    QMap<QString, CTDEVICEINFO> found;
    for (const auto &[id, entry] : entryRefs()) {
        Q_UNUSED(id)
        RuriRerManBase *manager = entry->manager;
        if (manager->getControllerType() != RURIRER_CONTROLLERTYPE_CONTROLLER)
            continue;
        QString address;
        CTDEVICEINFO device;
        {
            QMutexLocker data(&m_dataMutex);
            address = RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress);
            device.port = entry->info->port;
            device.enclosureMac = RuriRer::textOf(entry->info->macAddress, sizeof entry->info->macAddress);
        }
        if (address.isEmpty() || device.port == 0 || known.contains(address))
            continue;
        if (manager->checkIsAlive(5000)) {
            device.initialised = manager->getDeviceInitState() == RURIRER_INIT_STATE_READY;
            found.insert(address, device);
        } else {
            QCOMMON_LOG(
                Error,
                "[RURIRer] CZELKRaidAPI::initializeAllControllerInfo JMRuriRerMan::initAllControlle[IN] "
                "!checkIsAlive(%s)",
                address.toUtf8().constData());
        }
    }
    return found;
}

void CZELKRaidAPI::refillCache(bool systemInfo)
{
    // The managers are asked without any lock (a controller enclosure answers over HTTP); the
    // cache is replaced whole once every answer is in. One that went unanswered is asked as a pass asks
    // it: a rebuild's refill after its registration asked it already waits for it no more.
    QMap<QString, _RURIRER_SYSTEM_INFO> systemRecords;
    QMap<QString, _RURIRER_VENDOR_LIMITS> limitRecords;
    for (const auto &[id, entry] : entryRefs()) {
        if (!mayAsk(*entry, id))
            continue;
        if (systemInfo) {
            _RURIRER_SYSTEM_INFO record;
            std::memset(&record, 0, sizeof record);
            if (entry->manager->getSystemInfo(&record))
                systemRecords.insert(id, record);
        } else {
            _RURIRER_VENDOR_LIMITS record;
            std::memset(&record, 0, sizeof record);
            if (entry->manager->getVendorLimitInfo(&record))
                limitRecords.insert(id, record);
        }
    }
    QMutexLocker data(&m_dataMutex);
    if (systemInfo)
        m_systemInfo = systemRecords;
    else
        m_vendorLimits = limitRecords;
}

void CZELKRaidAPI::updateSystemInfo()
{
    refillCache(true);
}

void CZELKRaidAPI::updateVendorLimit()
{
    refillCache(false);
}

void CZELKRaidAPI::updateCTDevIPPortInfo(QMap<QString, CTDEVICEINFO> addresses)
{
    QStringList gone;
    {
        RegistryReadLocker lock(this);
        for (auto it = m_addresses.cbegin(); it != m_addresses.cend(); ++it) {
            if (!addresses.contains(it.key()))
                gone.append(it.key());
        }
    }
    // The requests to an enclosure whose address went are cut short, and it was away, whether or not a
    // rebuild runs before its link is back.
    for (const auto &[id, entry] : entryRefs()) {
        QString address;
        {
            QMutexLocker data(&m_dataMutex);
            address = RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress);
            if (gone.contains(address) && entry->info->controllerType == RURIRER_CONTROLLERTYPE_CONTROLLER)
                m_droppedByDiscovery.insert(id, address);
        }
        if (gone.contains(address))
            entry->manager->abort();
    }

    RegistryWriteLocker lock(this);
    m_addresses = addresses;
    // Discovery tells which enclosures are there: a refusal of one no longer found is forgotten.
    QMutexLocker data(&m_dataMutex);
    for (int i = m_signInRefused.size() - 1; i >= 0; --i) {
        if (!addresses.contains(m_signInRefused.at(i)))
            m_signInRefused.removeAt(i);
    }
}

void CZELKRaidAPI::clearCTDevIPPortInfo()
{
    {
        RegistryWriteLocker lock(this);
        m_addresses.clear();
    }
    // A new search (Reload, or a restarted enclosure looked for): a refused password is tried again.
    if (ControllerFamily *controller = DeviceFamilies::controller())
        controller->askRefusedAgain();
}

bool CZELKRaidAPI::setCTDeviceInitialised(const QString &ip, bool initialised)
{
    RegistryWriteLocker lock(this);
    auto it = m_addresses.find(ip);
    if (it == m_addresses.end() || bool(it->initialised) == initialised)
        return false;
    it->initialised = initialised;
    return true;
}

QMap<QString, CTDEVICEINFO> CZELKRaidAPI::getCTDevIPPortInfo() const
{
    RegistryReadLocker lock(this);
    return m_addresses;
}

bool CZELKRaidAPI::getAllDiskSmartInfo(_CONTROLLER_INFO *info, RuriRerManBase *manager,
                                       _DISK_SMART_INFO_TABLE *table, bool *changed)
{
    if (changed)
        *changed = false;
    if (table)
        std::memset(table, 0, sizeof *table);
    if (!info || !manager || !table || !manager->checkIsAlive(5000))
        return false;
    return readSmartTables(info, manager, table, changed);
}

bool CZELKRaidAPI::readSmartTables(_CONTROLLER_INFO *record, RuriRerManBase *manager,
                                   _DISK_SMART_INFO_TABLE *table, bool *changed)
{
    _DISK_SMART_INFO_TABLE read;
    std::memset(&read, 0, sizeof read);
    bool anyRead = false;
    for (int slot = 0; slot < RuriRer::kDiskSlots; ++slot) {
        unsigned char state = 0;
        unsigned int temperature = 0;
        {
            QMutexLocker data(&m_dataMutex);
            state = record->sataPorts[slot].state;
            temperature = record->sataPorts[slot].temperature;
        }
        if (!RuriRer::isDiskPresent(state))
            continue;
        _SMART_INFO &smart = read.disks[slot];
        if (manager->getDiskSmartInfo(static_cast<unsigned char>(slot), &smart))
            anyRead = true;
        else
            std::memset(&smart, 0, sizeof smart);

        // Query the temperature only when the table ends without a temperature attribute.
        bool query = false;
        for (const _SMART_ATTRIBUTE &attribute : smart.attributes) {
            if (attribute.id == 190 || attribute.id == 194)
                break;
            if (attribute.id == 0) {
                query = true;
                break;
            }
        }
        if (query) {
            manager->getDiskTemperature(static_cast<unsigned char>(slot), &temperature);
            QMutexLocker data(&m_dataMutex);
            record->sataPorts[slot].temperature = temperature;
        }
    }
    if (!anyRead)
        return false;

    std::memcpy(table, &read, sizeof read);
    QMutexLocker data(&m_dataMutex);
    if (std::memcmp(&read, &record->smart, sizeof read) != 0) {
        if (changed)
            *changed = true;
        std::memcpy(&record->smart, &read, sizeof read);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Questions about device ids
// ---------------------------------------------------------------------------

int CZELKRaidAPI::getControllerNumber() const
{
    RegistryReadLocker lock(this);
    return m_registry.size();
}

QString CZELKRaidAPI::getDeviceSN(int deviceIndex) const
{
    RegistryReadLocker lock(this);
    const QStringList ids = m_registry.keys();
    return deviceIndex >= 0 && deviceIndex < ids.size() ? ids.at(deviceIndex) : QString();
}

bool CZELKRaidAPI::isRecordRead(const QString &id) const
{
    QMutexLocker data(&m_dataMutex);
    return !m_recordsUnread.contains(id);
}

bool CZELKRaidAPI::sameDevice(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO *now)
{
    if (!now)
        return false;
    const QString was = RuriRer::textOf(before.macAddress, sizeof before.macAddress);
    const QString is = RuriRer::textOf(now->macAddress, sizeof now->macAddress);
    return was.isEmpty() || is.isEmpty() || was.compare(is, Qt::CaseInsensitive) == 0;
}

quint64 CZELKRaidAPI::timesAway(const QString &id) const
{
    QMutexLocker data(&m_dataMutex);
    return m_timesAway.value(id);
}

QStringList CZELKRaidAPI::getDeviceSNList() const
{
    RegistryReadLocker lock(this);
    return m_registry.keys();
}

bool CZELKRaidAPI::isDeviceExisted(QString id) const
{
    RegistryReadLocker lock(this);
    return m_registry.contains(id);
}

QString CZELKRaidAPI::deviceKey(const QString &id) const
{
    quint64 arrival = 0;
    EntryRef entry;
    {
        RegistryReadLocker lock(this);
        entry = m_registry.value(id);
        arrival = m_arrivals.value(id);
    }
    if (!entry || !entry->info || !entry->manager)
        return QString();
    QString mac;
    {
        QMutexLocker data(&m_dataMutex);
        mac = RuriRer::textOf(entry->info->macAddress, sizeof entry->info->macAddress).toUpper();
    }
    return mac + QLatin1Char('#') + QString::number(arrival);
}

void CZELKRaidAPI::noteArrivals()
{
    for (auto it = m_arrivals.begin(); it != m_arrivals.end();) {
        if (m_registry.contains(it.key()))
            ++it;
        else
            it = m_arrivals.erase(it);
    }
    for (auto it = m_registry.cbegin(); it != m_registry.cend(); ++it) {
        if (!m_arrivals.contains(it.key()))
            m_arrivals.insert(it.key(), ++m_arrivalCount);
    }
}

int CZELKRaidAPI::getCurrentControllerID(QString id) const
{
    RegistryReadLocker lock(this);
    return m_registry.contains(id) ? m_registry.keys().indexOf(id) : -1;
}

int CZELKRaidAPI::getControllerInfoList(_CONTROLLER_INFO *infos, int capacity) const
{
    if (!infos)
        return 0;
    const QList<QPair<QString, EntryRef>> entries = entryRefs();
    QMutexLocker data(&m_dataMutex);
    int copied = 0;
    for (const auto &[id, entry] : entries) {
        Q_UNUSED(id)
        if (copied >= capacity)
            break;
        std::memcpy(&infos[copied++], entry->info, sizeof(_CONTROLLER_INFO));
    }
    return copied;
}

bool CZELKRaidAPI::getControllerInfo(QString id, _CONTROLLER_INFO &info) const
{
    std::memset(&info, 0, sizeof info);
    const EntryRef entry = entryRef(id);
    if (!entry)
        return false;
    QMutexLocker data(&m_dataMutex);
    std::memcpy(&info, entry->info, sizeof info);
    return true;
}

bool CZELKRaidAPI::getControllerType(QString id, RURIRER_CONTROLLERTYPE &type) const
{
    const EntryRef entry = entryRef(id);
    if (!entry)
        return false;
    type = entry->manager->getControllerType();
    return true;
}

QStringList CZELKRaidAPI::signInRefusedAddresses() const
{
    QMutexLocker data(&m_dataMutex);
    return m_signInRefused;
}

QList<IdentityClash> CZELKRaidAPI::takeIdentityClashes()
{
    ControllerFamily *controller = DeviceFamilies::controller();
    return controller ? controller->takeIdentityClashes() : QList<IdentityClash>();
}

QStringList CZELKRaidAPI::unregisteredControllerAddresses() const
{
    QStringList listed;
    {
        RegistryReadLocker lock(this);
        listed = m_addresses.keys();
    }
    QSet<QString> registered;
    for (const auto &[id, entry] : entryRefs()) {
        Q_UNUSED(id)
        QMutexLocker data(&m_dataMutex);
        registered.insert(RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress));
    }
    ControllerFamily *controller = DeviceFamilies::controller();
    const QStringList heldOff = controller ? controller->identityHeldOff() : QStringList();
    const QStringList refused = signInRefusedAddresses();
    QStringList missing;
    for (const QString &address : qAsConst(listed)) {
        if (!address.isEmpty() && !registered.contains(address) && !refused.contains(address)
            && !heldOff.contains(address))
            missing.append(address);
    }
    return missing;
}

bool CZELKRaidAPI::getIsDiskAccessFailed() const
{
    return m_diskAccessFailed.load();
}

namespace {
bool isSerialProductType(RURIRER_PRODUCTTYPE type)
{
    switch (type) {
    case RURIRER_PRODUCTTYPE_1:
    case RURIRER_PRODUCTTYPE_2:
    case RURIRER_PRODUCTTYPE_3:
    case RURIRER_PRODUCTTYPE_7:
    case RURIRER_PRODUCTTYPE_8:
    case RURIRER_PRODUCTTYPE_9:
        return true;
    default:
        return false;
    }
}
} // namespace

bool CZELKRaidAPI::setDeviceSerialNumwithUSB(RURIRER_PRODUCTTYPE type, QString current, QString serial)
{
    BridgeFamily *bridge = DeviceFamilies::bridge();
    if (isSerialProductType(type) && bridge)
        return bridge->setSerialNumber(current.toUtf8().constData(), serial.toUtf8().constData());
    QCOMMON_LOG(Debug, "[RURIRer] CZELKRaidAPI::setDeviceSerialNumwithUSB Not Support(%d)", int(type));
    return false;
}

QString CZELKRaidAPI::getDeviceSerialNumwithUSB(RURIRER_PRODUCTTYPE type, QString current)
{
    BridgeFamily *bridge = DeviceFamilies::bridge();
    if (isSerialProductType(type) && bridge) {
        char serial[64] = {};
        if (bridge->getSerialNumber(current.toUtf8().constData(), serial))
            return QString::fromUtf8(serial, int(qstrnlen(serial, sizeof serial)));
    }
    QCOMMON_LOG(Debug, "[RURIRer] CZELKRaidAPI::getDeviceSerialNumwithUSB Not Support(%d)", int(type));
    return QString();
}

// ---------------------------------------------------------------------------
// Locks and flags
// ---------------------------------------------------------------------------

bool CZELKRaidAPI::isHandleLocked() const
{
    QReadLocker lock(&JMLock);
    return m_handleLocked;
}

bool CZELKRaidAPI::lockHandle(bool take)
{
    QWriteLocker lock(&JMLock);
    if (!take) {
        m_handleLocked = false;
        return true;
    }
    if (m_handleLocked)
        return false;
    m_handleLocked = true;
    return true;
}

void CZELKRaidAPI::setRaidConfigureChange(bool on)
{
    QWriteLocker lock(&lockConfig);
    m_raidConfiguring = on;
}

bool CZELKRaidAPI::isRaidConfigure() const
{
    QReadLocker lock(&lockConfig);
    return m_raidConfiguring;
}

QString CZELKRaidAPI::configuringDeviceId() const
{
    QReadLocker lock(&lockConfig);
    return m_configuringId;
}

bool CZELKRaidAPI::isConfiguringDeviceUnplugged() const
{
    const QString id = configuringDeviceId();
    const BridgeFamily *bridge = DeviceFamilies::bridge();
    return !id.isEmpty() && bridge && bridge->isConfiguredEnclosureUnplugged(id);
}

void CZELKRaidAPI::setConfigRAIDFinish()
{
    m_duringConfig.store(false);
    QWriteLocker lock(&lockConfig);
    m_configuringId.clear();
}

bool CZELKRaidAPI::isDuringConfigRAID() const
{
    return m_duringConfig.load();
}

bool CZELKRaidAPI::isDeviceConfigCompleted(QString id) const
{
    const QString configuring = configuringDeviceId();
    return !(m_duringConfig.load() && !configuring.isEmpty() && id != configuring);
}

void CZELKRaidAPI::setFirmwareUpdateState(bool on)
{
    QWriteLocker lock(&lockFirmware);
    m_firmwareUpdate = on;
}

bool CZELKRaidAPI::isFirmwareUpdate() const
{
    QReadLocker lock(&lockFirmware);
    return m_firmwareUpdate;
}

void CZELKRaidAPI::setInitState(bool found)
{
    m_initState.store(found);
}

bool CZELKRaidAPI::getInitState() const
{
    return m_initState.load();
}
