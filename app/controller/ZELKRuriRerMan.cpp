// Controller-enclosure manager: discovery, registration and lifetime.

#include "ZELKRuriRerMan.h"

#include "HostRoot.h"
#include "LibraryClock.h"
#include "Logger.h"
#include "LookWatch.h"
#include "RuriRerSettings.h"
#include "SerialHolders.h"
#include "SignInPacer.h"
#include "zelkCTManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cstring>
#include <memory>

namespace {
constexpr std::uint32_t kControllerCapabilities = 0x071FE97E;
constexpr int kControllerMainPageStyle = 119;
constexpr int kAliveMs = 3000;

void applyPassword(zelkCTManager *client)
{
    client->setPassword(RuriRerSettings::getInstance()->enclosureAdminPassword());
}
} // namespace

ZELKRuriRerMan::ZELKRuriRerMan(std::shared_ptr<zelkCTManager> client, RURIRER_INIT_STATE state,
                               QString interfaceName)
    : m_session(std::move(client))
    , m_client(m_session.get())
    , m_initState(state)
    , m_interfaceName(std::move(interfaceName))
{
}

ZELKRuriRerMan::~ZELKRuriRerMan()
{
    // The session ends with the last registration using it. Two let go at once may each see the other:
    // the session is then left to expire on the enclosure.
    if (m_client && m_session.use_count() == 1 && !m_unanswered.load()) {
        const int alive = m_client->checkAlive(1000);
        if (alive == zelkCTManager::Success)
            m_client->signOut();
        else
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::checkIsAlive (%d) failed", alive);
    }
}

std::shared_ptr<zelkCTManager> ZELKRuriRerMan::sessionToKeep(RuriRerManBase *registered, const QString &mac)
{
    auto *held = dynamic_cast<ZELKRuriRerMan *>(registered);
    if (!held || !held->m_client || held->m_initState != RURIRER_INIT_STATE_READY || held->m_recordKept
        || held->m_unanswered.load() || held->m_client->isAborted() || held->m_client->isSignInRefused())
        return {};
    auto stored = std::make_unique<CTControllerRecord>();
    std::memset(stored.get(), 0, sizeof *stored);
    if (!held->record(stored.get())
        || RuriRer::textOf(stored->info.macAddress, sizeof stored->info.macAddress) != mac)
        return {};
    return held->m_session;
}

bool ZELKRuriRerMan::checkIsAlive(zelkCTManager *client, int milliseconds)
{
    if (!client)
        return false;
    const int result = client->checkAlive(milliseconds);
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::checkIsAlive (%d) failed", result);
    return false;
}

bool ZELKRuriRerMan::refusesSignIn()
{
    // One not set up has no administrator yet, and refuses every sign-in.
    return m_client && m_initState == RURIRER_INIT_STATE_READY && m_client->isSignInRefused();
}

bool ZELKRuriRerMan::checkIsAlive(int milliseconds)
{
    // A set-up enclosure that refuses the program's password answers, but cannot be managed: it counts
    // as gone, so that the next rebuild finds it refusing and the window says so.
    if (refusesSignIn()) {
        if (!m_refusalLogged.exchange(true))
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::checkIsAlive %s refuses the sign-in",
                        qUtf8Printable(m_id));
        return false;
    }
    const bool alive = checkIsAlive(m_client, milliseconds);
    m_unanswered.store(!alive);
    return alive;
}

std::uint16_t ZELKRuriRerMan::getProductIDbyName(const QString &model)
{
    if (model == QLatin1String("KV-514CT"))
        return 0x200;
    if (model == QLatin1String("KV-516CT"))
        return 0x201;
    if (model == QLatin1String("KV-518CT"))
        return 0x202;
    if (model == QLatin1String("KV-518DT"))
        return 0x203;
    return 0;
}

RURIRER_BUS_TYPE ZELKRuriRerMan::getBusType(int productId, const QString &interfaceName)
{
    if (!RuriRer::isControllerEnclosureProduct(static_cast<std::uint16_t>(productId)) || productId > 0x203
        || interfaceName.isEmpty())
        return RURIRER_BUS_UNKNOWN;
    // The link's device path runs through a thunderbolt bus when the enclosure hangs off one.
    const QString device
        = HostPlatform::HostRoot::path(QStringLiteral("/sys/class/net/%1/device").arg(interfaceName));
    const QString resolved = QFileInfo(device).canonicalFilePath();
    if (!resolved.isEmpty() && resolved.contains(QLatin1String("/thunderbolt")))
        return RURIRER_BUS_THUNDERBOLT;
    return RURIRER_BUS_USB;
}

std::uint32_t ZELKRuriRerMan::getDeviceControllerFlags(std::uint16_t productId, int)
{
    return RuriRer::isControllerEnclosureProduct(productId) ? kControllerCapabilities : 0;
}

int ZELKRuriRerMan::getMainPageStype(std::uint16_t productId)
{
    return RuriRer::isControllerEnclosureProduct(productId) ? kControllerMainPageStyle : 0;
}

bool ZELKRuriRerMan::setEnclosureHostName(const QString &hostName)
{
    if (!m_client)
        return false;
    if (!checkIsAlive(kAliveMs))
        return false;
    const int result = m_client->setEnclosureHostName(hostName);
    if (result == zelkCTManager::Success)
        return true;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::setEnclosureHostName setEnclosureHostName failed(%d)",
                result);
    return false;
}

int ZELKRuriRerMan::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &registry,
                                      QMap<QString, CTDEVICEINFO> discovered, QStringList *refused,
                                      SignInPacer *pacer, SerialHolders *holders)
{
    if (holders)
        holders->beginPass(discovered);
    const QByteArray cause = SignInPacer::causeOf(RuriRerSettings::getInstance()->enclosureAdminPassword());
    // The records stay readable while the enclosures are asked again: the registry in use
    // answers from them until the facade swaps in the new one. Each registration
    // replaces its record; those of enclosures gone are dropped at the end.
    CTManagerTables &tables = CTManagerTables::instance();
    LibraryClock::install();

    for (auto it = discovered.cbegin(); it != discovered.cend(); ++it) {
        const QString &address = it.key();
        CTDEVICEINFO device = it.value();
        if (address.isEmpty() || device.port <= 0)
            continue;
        // A re-probed enclosure comes back without its link: the link it was last registered on holds it.
        if (device.interfaceName.isEmpty()) {
            device.interfaceName = tables.interfaceOfAddress(address);
            if (device.hostInterfaceMac.isEmpty())
                device.hostInterfaceMac = tables.hostMacOf(device.interfaceName);
        }
        // A copy of another enclosure's serial, told apart already, is asked nothing while discovery lists
        // it.
        if (holders && holders->isKnownCopy(address, device.enclosureMac))
            continue;
        // Refused a moment ago with the same password: not asked again before its pause is over.
        if (device.initialised && pacer && !pacer->due(address, cause)) {
            if (refused)
                refused->append(address);
            continue;
        }
        // The enclosure registered here before goes on with its session: it is signed in, and sent the host
        // name, once per arrival.
        std::shared_ptr<zelkCTManager> client
            = device.initialised ? sessionToKeep(device.registered, device.enclosureMac) : nullptr;
        const bool signedIn = bool(client);
        if (!client)
            client = std::make_shared<zelkCTManager>(address, device.port, device.hostInterfaceMac, false,
                                                     QString());
        applyPassword(client.get());
        const bool taken
            = registerOne(registry, client, signedIn, device.initialised, device.aliveCheck, address,
                          device.port, device.enclosureMac, device.interfaceName, holders);
        if (!taken && refused)
            refused->append(address);
        if (pacer) {
            if (taken)
                pacer->signedIn(address);
            else if (pacer->refused(address, cause))
                QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo signIn failed(%d)",
                            int(zelkCTManager::NotAuthenticated));
        }
        if (!device.hostInterfaceMac.isEmpty() && !device.interfaceName.isEmpty()) {
            CTInterfaceIPInfo info;
            if (tables.interfaceInfo(device.interfaceName, &info))
                tables.setInterface(device.interfaceName, info, device.hostInterfaceMac);
        }
    }

    if (holders)
        holders->endPass();
    QSet<QString> registered;
    for (auto it = registry.cbegin(); it != registry.cend(); ++it)
        registered.insert(it.key());
    tables.retainControllers(registered);
    // A serial another device took in this pass starts from that device's first reading: the last one of
    // the device before is no state to compare it with.
    QSet<QString> compared = registered;
    if (holders)
        compared.subtract(holders->takenAnew());
    for (const QString &id : tables.prunePrevious(compared))
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::initAllController previous snapshot of %s dropped",
                    qUtf8Printable(id));
    for (const QString &id : tables.seedPrevious())
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::initAllController previous snapshot of %s kept",
                    qUtf8Printable(id));
    return registry.size();
}

bool ZELKRuriRerMan::registerOne(QMap<QString, _RURIRER_CONTROLLER_INFO> &registry,
                                 std::shared_ptr<zelkCTManager> session, bool signedIn, bool initialised,
                                 CTDEVICEINFO::AliveCheck aliveCheck, const QString &address, int port,
                                 const QString &mac, const QString &interfaceName, SerialHolders *holders)
{
    zelkCTManager *client = session.get();
    if (!client) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo failed(not alive)");
        return true;
    }
    // One that went unanswered at its last look is asked with the poller's short probe, and not again in the
    // pass that asked it: a rebuild waits for it no longer than a pass does.
    int alive = zelkCTManager::NetworkError;
    if (aliveCheck != CTDEVICEINFO::AliveCheck::Skip)
        alive = client->checkAlive(aliveCheck == CTDEVICEINFO::AliveCheck::Probe ? LookWatch::kProbeMs
                                                                                 : kAliveMs);
    if (alive != zelkCTManager::Success) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::checkIsAlive (%d) failed", alive);
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo failed(not alive)");
        // One not set up yet is asked again at the next rebuild.
        if (!initialised)
            return true;
    }

    CTManagerTables &tables = CTManagerTables::instance();
    CTInterfaceIPInfo network;
    std::memset(&network, 0, sizeof network);
    RuriRer::setText(network.ipAddress, sizeof network.ipAddress, address);
    RuriRer::setFullText(network.macAddress, sizeof network.macAddress, mac);
    network.port = port;
    network.initialised = initialised ? 1 : 0;
    tables.setInterface(interfaceName, network);

    auto record = std::make_unique<CTControllerRecord>();
    std::memset(record.get(), 0, sizeof *record);
    RURIRER_INIT_STATE state = RURIRER_INIT_STATE_READY;
    _CONTROLLER_INFO &info = record->info;
    // The name as the enclosure sent it, not the record's field of a few bytes.
    QString name;
    // Kept from the last reading at this address: the look failed now.
    bool kept = false;
    bool held = false;
    // A set-up enclosure that discovery lists but that does not answer, or whose look fails, stays listed
    // with the record last read at its address: it is not answering, not gone. Only the same enclosure as
    // last read there is kept: another device now at the address is not taken for it.
    const auto keepLastRead = [&] {
        if (!tables.controllerAt(address, record.get())
            || RuriRer::textOf(info.macAddress, sizeof info.macAddress) != mac)
            return false;
        name = tables.controllerName(RuriRer::textOf(info.deviceId, sizeof info.deviceId));
        kept = true;
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo %s kept as last read",
                    qUtf8Printable(address));
        return true;
    };

    if (initialised) {
        applyPassword(client);
        // A session gone on the enclosure meanwhile is signed in anew by the alive check.
        const int signIn = alive != zelkCTManager::Success ? alive
            : signedIn                                     ? int(zelkCTManager::Success)
                                                           : client->signInCT();
        // An answer that refuses the password, unlike a lost connection, says why it is not shown; the
        // caller logs it once.
        if (signIn == zelkCTManager::NotAuthenticated)
            return false;
        if (signIn != zelkCTManager::Success) {
            if (alive == zelkCTManager::Success)
                QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo signIn failed(%d)",
                            signIn);
            if (!keepLastRead())
                return true;
        } else {
            // What tells it apart comes first, its serial: a copy of an enclosure the window holds is asked
            // nothing more, least of all the sign-in's settings write.
            QEnclosureInfo identity;
            const int asked = client->getEnclosureInformation(identity, false);
            const QString serial = identity.serialNum.left(64);
            if (asked != zelkCTManager::Success || serial.isEmpty()) {
                QCOMMON_LOG(
                    Error,
                    "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo getEnclosureInformation failed(%d)",
                    asked);
                if (!keepLastRead())
                    return true;
            } else {
                if (holders && !holders->take(serial, address, mac))
                    return true;
                held = true;
                const int iscsi = client->ensureISCSIService();
                if (iscsi != zelkCTManager::Success) {
                    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo signIn failed(%d)",
                                iscsi);
                    // Its answer lost as it was asked (it restarts, or its link goes, right after it told
                    // who it is): not answering, not gone. One that refuses the service is not taken.
                    if (!zelkCTManager::isAnswerLost(iscsi) || !keepLastRead())
                        return true;
                } else if (!updateControllerInfo(record.get(), client, interfaceName, &name)
                           && !keepLastRead()) {
                    // One that answers and takes the sign-in is there, even when its look fails: it stays
                    // listed with the record last read (the next look that succeeds tells what changed
                    // meanwhile). One never read is asked again at the next rebuild.
                    return true;
                }
            }
        }
    } else {
        InitStatus status;
        if (client->getCTInitStatus(status) != zelkCTManager::Success)
            return true;
        state = (status.state == 7 || status.state == 8) ? RURIRER_INIT_STATE_INITIALISING
                                                         : RURIRER_INIT_STATE_NOT_INITIALISED;
        QuickInitInfo identity;
        const int result = client->getCTInitInfo(identity);
        if (result != zelkCTManager::Success || identity.serialNumber.isEmpty()
            || identity.displayModelName.isEmpty()) {
            QCOMMON_LOG(Error,
                        "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo getCTInitInfo failed(%d)(%s)(%s)",
                        result, identity.serialNumber.toUtf8().constData(),
                        identity.displayModelName.toUtf8().constData());
            return true;
        }
        const std::uint16_t productId = getProductIDbyName(identity.displayModelName);
        const RURIRER_BUS_TYPE bus = getBusType(productId, interfaceName);
        if (bus == RURIRER_BUS_UNKNOWN)
            return true;
        RuriRer::setText(info.deviceId, sizeof info.deviceId, identity.serialNumber);
        name = keepEnclosureName(info, identity.displayModelName);
        info.productId = productId;
        info.busType = bus;
        info.capabilities = getDeviceControllerFlags(productId, bus);
        info.diskListStyle = 1;
        info.enclosureKind = 0;
        info.healthMask = static_cast<std::uint32_t>(getMainPageStype(productId));
    }

    const QString id = RuriRer::textOf(info.deviceId, sizeof info.deviceId);
    // An unknown model leaves the id empty: two such enclosures would share one key.
    if (id.isEmpty()) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo no device id (%s)",
                    address.toUtf8().constData());
        return true;
    }
    // Another device holds this serial: this one does not take its place.
    if (holders && !held && !holders->take(id, address, mac))
        return true;

    auto manager = std::make_unique<ZELKRuriRerMan>(std::move(session), state, interfaceName);
    // An enclosure kept as last read is asked nothing more now: it has not answered.
    if (!kept && !signedIn)
        manager->setEnclosureHostName(QSysInfo::machineHostName());
    manager->m_id = id;
    manager->m_recordKept = kept;
    manager->m_unanswered.store(alive != zelkCTManager::Success);
    manager->m_productId = info.productId;
    manager->m_busType = static_cast<RURIRER_BUS_TYPE>(info.busType);
    if (!name.isEmpty())
        manager->setName(name);

    if (registry.size() > kRegistryRoom && !registry.contains(id)) {
        QCOMMON_LOG(Error,
                    "[RURIRer] ZELKRuriRerMan::updateCTControllerInfo registry full (%d), %s not registered",
                    registry.size(), id.toUtf8().constData());
        return true;
    }
    auto *block = new _CONTROLLER_INFO;
    std::memcpy(block, &info, sizeof *block);
    std::memcpy(block->ipAddress, &network, sizeof network);
    const auto previous = registry.constFind(id);
    if (previous != registry.cend()) {
        delete previous->manager;
        delete previous->info;
    }
    registry.insert(id, _RURIRER_CONTROLLER_INFO { block, manager.release() });
    tables.setController(id, *record);
    return true;
}

void ZELKRuriRerMan::setName(const QString &name)
{
    QMutexLocker lock(&m_nameMutex);
    m_enclosureName = name;
    ++m_namesGiven;
    CTManagerTables::instance().setControllerName(m_id, name);
}

quint64 ZELKRuriRerMan::namesGiven() const
{
    QMutexLocker lock(&m_nameMutex);
    return m_namesGiven;
}

bool ZELKRuriRerMan::takeReportedName(const QString &reported, quint64 givenBefore)
{
    QMutexLocker lock(&m_nameMutex);
    if (reported.isEmpty() || reported == m_enclosureName || m_namesGiven != givenBefore)
        return false;
    m_enclosureName = reported;
    CTManagerTables::instance().setControllerName(m_id, reported);
    return true;
}

QString ZELKRuriRerMan::name() const
{
    QMutexLocker lock(&m_nameMutex);
    return m_enclosureName;
}

bool ZELKRuriRerMan::record(CTControllerRecord *out) const
{
    return CTManagerTables::instance().controller(m_id, out);
}

int ZELKRuriRerMan::raidIdOf(int slot) const
{
    if (slot < 0 || slot >= RuriRer::kRaidSlots)
        return slot + 1;
    auto stored = std::make_unique<CTControllerRecord>();
    std::memset(stored.get(), 0, sizeof *stored);
    if (!record(stored.get()))
        return slot + 1;
    const _RAID_PORT &group = stored->info.raidPorts[slot];
    return group.valid && group.slotWord != 0 ? int(group.slotWord) : slot + 1;
}

bool ZELKRuriRerMan::recordWithCapability(std::uint32_t bit, CTControllerRecord *out) const
{
    std::unique_ptr<CTControllerRecord> local;
    if (!out) {
        local = std::make_unique<CTControllerRecord>();
        out = local.get();
    }
    return record(out) && (out->info.capabilities & (1u << bit)) != 0;
}
