#include "SerialHolders.h"

#include "CTManagerTables.h"
#include "Logger.h"

#include <utility>

void SerialHolders::beginPass(const QMap<QString, CTDEVICEINFO> &discovered)
{
    QMutexLocker lock(&m_mutex);
    m_discovered = discovered;
    for (auto it = m_holders.begin(); it != m_holders.end();) {
        if (discovered.contains(it.value()))
            ++it;
        else
            it = m_holders.erase(it);
    }
    m_met.clear();
    m_heldOff.clear();
}

bool SerialHolders::take(const QString &serial, const QString &address)
{
    QMutexLocker lock(&m_mutex);
    const auto holder = m_holders.constFind(serial);
    if (holder == m_holders.constEnd() || holder.value() == address) {
        m_holders.insert(serial, address);
        return true;
    }
    const QString key = QStringList { serial, holder.value(), address }.join(QLatin1Char(' '));
    m_met.insert(key);
    m_heldOff.append(address);
    if (m_told.contains(key))
        return false;
    m_told.insert(key);
    const IdentityClash clash { serial, linkOf(holder.value()), linkOf(address) };
    QCOMMON_LOG(
        Error,
        "[RURIRer] SerialHolders a device at %s on %s answers with the serial %s of the enclosure at %s "
        "on %s: not taken",
        qUtf8Printable(address), qUtf8Printable(clash.otherLink), qUtf8Printable(serial),
        qUtf8Printable(holder.value()), qUtf8Printable(clash.ownerLink));
    m_news.append(clash);
    return false;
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

QString SerialHolders::linkOf(const QString &address) const
{
    QString link = m_discovered.value(address).interfaceName;
    if (link.isEmpty())
        link = CTManagerTables::instance().interfaceOfAddress(address);
    return link.isEmpty() ? address : link;
}
