#include "SerialHolders.h"

#include "CTManagerTables.h"
#include "Logger.h"

#include <utility>

bool SerialHolders::Device::is(const QString &otherAddress, const QString &otherMac) const
{
    if (!mac.isEmpty() && !otherMac.isEmpty())
        return mac.compare(otherMac, Qt::CaseInsensitive) == 0;
    // Known from an earlier run by its MAC alone: a device discovery gave no MAC for cannot be told apart.
    return address.isEmpty() || address == otherAddress;
}

void SerialHolders::beginPass(const QMap<QString, CTDEVICEINFO> &discovered)
{
    QMutexLocker lock(&m_mutex);
    m_discovered = discovered;
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        const auto listed = discovered.constFind(it.key());
        if (listed != discovered.cend() && it->first.is(it.key(), listed->enclosureMac))
            ++it;
        else
            it = m_copies.erase(it);
    }
    m_met.clear();
    m_heldOff.clear();
}

bool SerialHolders::isKnownCopy(const QString &address, const QString &mac)
{
    QMutexLocker lock(&m_mutex);
    const auto copy = m_copies.constFind(address);
    if (copy == m_copies.cend() || !copy->first.is(address, mac))
        return false;
    const auto holder = m_holders.constFind(copy->second);
    if (holder != m_holders.cend())
        noteCopy(copy->second, *holder, copy->first);
    return true;
}

bool SerialHolders::take(const QString &serial, const QString &address, const QString &mac)
{
    std::function<void(const QString &, const QString &)> onTaken;
    {
        QMutexLocker lock(&m_mutex);
        const auto holder = m_holders.find(serial);
        if (holder == m_holders.end()) {
            m_holders.insert(serial, { mac, address });
        } else if (holder->is(address, mac)) {
            holder->address = address;
            if (mac.isEmpty() || holder->mac.compare(mac, Qt::CaseInsensitive) == 0)
                return true;
            holder->mac = mac;
        } else {
            const Device copy { mac, address };
            m_copies.insert(address, { copy, serial });
            noteCopy(serial, *holder, copy);
            return false;
        }
        onTaken = m_onTaken;
    }
    if (onTaken && !mac.isEmpty())
        onTaken(serial, mac);
    return true;
}

void SerialHolders::noteCopy(const QString &serial, const Device &holder, const Device &copy)
{
    const QString key = QStringList { serial, copy.mac, copy.address }.join(QLatin1Char(' '));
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
    m_told.intersect(m_met);
    m_lastHeldOff = m_heldOff;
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

void SerialHolders::setOnTaken(std::function<void(const QString &, const QString &)> onTaken)
{
    QMutexLocker lock(&m_mutex);
    m_onTaken = std::move(onTaken);
}

void SerialHolders::reset(const QHash<QString, QString> &known)
{
    QMutexLocker lock(&m_mutex);
    m_holders.clear();
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (!it.value().isEmpty())
            m_holders.insert(it.key(), { it.value(), QString() });
    }
    m_copies.clear();
    m_told.clear();
    m_met.clear();
    m_heldOff.clear();
    m_lastHeldOff.clear();
    m_news.clear();
}

QString SerialHolders::linkOf(const QString &address) const
{
    QString link = m_discovered.value(address).interfaceName;
    if (link.isEmpty())
        link = CTManagerTables::instance().interfaceOfAddress(address);
    return link.isEmpty() ? address : link;
}
