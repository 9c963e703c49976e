/*
 * Decides which device may use a serial number when more than one answers with it: the first to
 * take it holds it, and others are held off as copies. Between beginPass and endPass, isKnownCopy
 * recognises a copy by address and MAC alone, while take needs the serial. endPass publishes the
 * results that heldOff and takenAnew return, so readers see the last finished pass. The private
 * helpers expect the caller to hold the mutex.
 */
#include "SerialHolders.h"

#include "CTManagerTables.h"
#include "Logger.h"

#include <utility>

bool SerialHolders::Device::is(const QString &otherAddress, const QString &otherMac) const
{
    // With both MACs known the address does not count: the same MAC at a new address is the same
    // device, another MAC at the old address is not.
    if (!mac.isEmpty() && !otherMac.isEmpty())
        return mac.compare(otherMac, Qt::CaseInsensitive) == 0;
    return address == otherAddress;
}

bool SerialHolders::listed(const Device &device) const
{
    const auto found = m_discovered.constFind(device.address);
    return found != m_discovered.cend() && device.is(device.address, found->enclosureMac);
}

void SerialHolders::beginPass(const QMap<QString, CTDEVICEINFO> &discovered)
{
    QMutexLocker lock(&m_mutex);
    m_discovered = discovered;
    m_letGo.clear();
    // A serial is held only while its holder is here: one gone (its link, or another device at its
    // address) refuses nothing, in this run or the next.
    for (auto it = m_holders.begin(); it != m_holders.end();) {
        if (listed(*it)) {
            ++it;
        } else {
            m_letGo.insert(it.key(), *it);
            it = m_holders.erase(it);
        }
    }
    // Runs after the holders are pruned: a copy whose holder has just gone is forgotten too, so
    // that it can take the serial in this pass.
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (listed(it->first) && m_holders.contains(it->second))
            ++it;
        else
            it = m_copies.erase(it);
    }
    m_met.clear();
    m_heldOff.clear();
    m_takenAnew.clear();
}

bool SerialHolders::isKnownCopy(const QString &address, const QString &mac)
{
    QMutexLocker lock(&m_mutex);
    const auto copy = m_copies.constFind(address);
    if (copy == m_copies.cend() || !copy->first.is(address, mac))
        return false;
    const auto holder = m_holders.constFind(copy->second);
    // Noted again in each pass, or the copy would be missing from heldOff and endPass would forget
    // that its clash was told.
    if (holder != m_holders.cend())
        noteCopy(copy->second, *holder, copy->first);
    return true;
}

bool SerialHolders::take(const QString &serial, const QString &address, const QString &mac)
{
    QMutexLocker lock(&m_mutex);
    const auto holder = m_holders.find(serial);
    if (holder == m_holders.end()) {
        // A holder that only moved to another address was let go by beginPass, but its MAC still
        // matches here, so it does not count as a new owner.
        const auto before = m_letGo.constFind(serial);
        if (before != m_letGo.cend() && !before->is(address, mac))
            m_takenAnew.insert(serial);
        m_holders.insert(serial, { mac, address });
        return true;
    }
    if (holder->is(address, mac)) {
        holder->address = address;
        // An empty MAC must not wipe the known one, which later comparisons need.
        if (!mac.isEmpty())
            holder->mac = mac;
        return true;
    }
    const Device copy { mac, address };
    m_copies.insert(address, { copy, serial });
    noteCopy(serial, *holder, copy);
    return false;
}

void SerialHolders::noteCopy(const QString &serial, const Device &holder, const Device &copy)
{
    const QString key = QStringList { serial, copy.mac, copy.address }.join(QLatin1Char(' '));
    // Both are recorded before the early return, as a clash already told still counts for this
    // pass.
    m_met.insert(key);
    m_heldOff.append(copy.address);
    if (m_told.contains(key))
        return;
    m_told.insert(key);
    const IdentityClash clash { serial, linkOf(holder.address), linkOf(copy.address) };
    QCOMMON_LOG(
        Error,
        "[RURIRer] SerialHolders a device at %s on %s answers with the serial %s of the enclosure at %s "
        "on %s (MAC %s): not taken",
        qUtf8Printable(copy.address), qUtf8Printable(clash.otherLink), qUtf8Printable(serial),
        qUtf8Printable(holder.address), qUtf8Printable(clash.ownerLink), qUtf8Printable(holder.mac));
    m_news.append(clash);
}

void SerialHolders::endPass()
{
    QMutexLocker lock(&m_mutex);
    // A clash met in passes 1 and 2 is news once; if pass 3 misses it, the key is dropped and pass
    // 4 reports it again.
    m_told.intersect(m_met);
    m_lastHeldOff = m_heldOff;
    m_lastTakenAnew = m_takenAnew;
    m_letGo.clear();
}

QList<IdentityClash> SerialHolders::takeNews()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_news, {});
}

QStringList SerialHolders::heldOff() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastHeldOff;
}

QSet<QString> SerialHolders::takenAnew() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastTakenAnew;
}

void SerialHolders::reset()
{
    QMutexLocker lock(&m_mutex);
    m_holders.clear();
    m_letGo.clear();
    m_copies.clear();
    m_told.clear();
    m_met.clear();
    m_heldOff.clear();
    m_lastHeldOff.clear();
    m_takenAnew.clear();
    m_lastTakenAnew.clear();
    m_news.clear();
}

QString SerialHolders::linkOf(const QString &address) const
{
    QString link = m_discovered.value(address).interfaceName;
    // Takes the tables' mutex while this class's own is held, so code that holds the tables' lock
    // must not call into this class.
    if (link.isEmpty())
        link = CTManagerTables::instance().interfaceOfAddress(address);
    return link.isEmpty() ? address : link;
}
