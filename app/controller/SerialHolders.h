#pragma once

#include "DeviceFamilies.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * Which device holds each controller enclosure's serial number while discovery lists it. The registry keys
 * enclosures by serial, but an enclosure is the device the window found: its serial together with its MAC.
 * The device registered under a serial holds it while discovery lists it (at its address, with its MAC), so
 * that a device answering with that serial and a MAC of its own is not taken for it beside it. Such a copy
 * is told once (logged and handed to the window) while both are listed, and asked nothing more than what
 * told it apart. Once the holder is no longer listed, the serial is free: the next device registered under
 * it holds it, an arrival of its own (takenAnew()). Thread-safe.
 */
class SerialHolders
{
public:
    /// A pass over @p discovered (address → what discovery found there) begins: a holder discovery no longer
    /// lists lets its serial go, and a copy no longer listed, or of a serial let go, is asked again.
    void beginPass(const QMap<QString, CTDEVICEINFO> &discovered);
    /// Whether the device at @p address with the MAC @p mac is a copy met before and still listed beside its
    /// holder: it is not asked anything. It stays held off (and its clash told) in this pass.
    bool isKnownCopy(const QString &address, const QString &mac);
    /// Whether the device at @p address with the MAC @p mac may be registered under @p serial: no other
    /// listed device holds it. When one does, the device is a copy: noted (logged and handed on the first
    /// time) and false returned.
    bool take(const QString &serial, const QString &address, const QString &mac);
    /// The pass is over: a clash not met in it is forgotten, so that it is told again should it come back.
    void endPass();
    /// The clashes met for the first time since the last call; each is handed on once.
    QList<IdentityClash> takeNews();
    /// The addresses not taken in the last pass, their serial held by another device.
    QStringList heldOff() const;
    /// The serials the last pass gave to another device than held them before it: nothing read of the one
    /// before belongs to the one that holds it now.
    QSet<QString> takenAnew() const;
    /// A new run of the window: no device holds a serial yet.
    void reset();

private:
    struct Device
    {
        QString mac; ///< empty where discovery gave none
        QString address; ///< where it answered last
        /// Whether the device at @p otherAddress with @p otherMac is this one: the same MAC, or, where either
        /// is not known, the same address.
        bool is(const QString &otherAddress, const QString &otherMac) const;
    };
    /// Notes @p copy, of the serial @p serial that @p holder holds; the clash is told once.
    void noteCopy(const QString &serial, const Device &holder, const Device &copy);
    /// The link @p address was found on, as the box names it (the address itself when unknown).
    QString linkOf(const QString &address) const;
    /// Whether discovery lists @p device where it answered last.
    bool listed(const Device &device) const;

    mutable QMutex m_mutex;
    QHash<QString, Device> m_holders; ///< serial → the device that holds it
    QHash<QString, Device> m_letGo; ///< serial → the holder that let it go in the pass under way
    QHash<QString, QPair<Device, QString>> m_copies; ///< address → a copy still listed, and its serial
    QMap<QString, CTDEVICEINFO> m_discovered;
    QSet<QString> m_told; ///< "serial MAC address" of the copies told and still met
    QSet<QString> m_met; ///< the same, met in the pass under way
    QStringList m_heldOff; ///< addresses not taken in the pass under way
    QStringList m_lastHeldOff; ///< the same, of the last pass
    QSet<QString> m_takenAnew; ///< serials taken by another device in the pass under way
    QSet<QString> m_lastTakenAnew; ///< the same, of the last pass
    QList<IdentityClash> m_news;
};
