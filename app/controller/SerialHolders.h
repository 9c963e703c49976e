#pragma once

#include "DeviceFamilies.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * Which device holds each controller enclosure's serial number while the window runs. The registry keys
 * enclosures by serial, but an enclosure is the device the window found: its serial together with its MAC.
 * The first device registered under a serial holds it, also while it is away, so that a device answering
 * with that serial and a MAC of its own is never taken for it: not beside it, and not in its place once it
 * left, nor in a later run that the window is given the serials and MACs of (reset()). Such a copy is told
 * once (logged and handed to the window) while discovery lists it, and asked nothing more than what told it
 * apart until discovery lists it anew. Thread-safe.
 */
class SerialHolders
{
public:
    /// A pass over @p discovered (address → what discovery found there) begins: a copy discovery no longer
    /// lists at its address with its MAC is forgotten, and asked again should it come back.
    void beginPass(const QMap<QString, CTDEVICEINFO> &discovered);
    /// Whether the device at @p address with the MAC @p mac is a copy met before and still listed: it is not
    /// asked anything. It stays held off (and its clash told) in this pass.
    bool isKnownCopy(const QString &address, const QString &mac);
    /// Whether the device at @p address with the MAC @p mac may be registered under @p serial: no other
    /// device holds it. When one does, the device is a copy: noted (logged and handed on the first time)
    /// and false returned.
    bool take(const QString &serial, const QString &address, const QString &mac);
    /// The pass is over: a clash not met in it is forgotten, so that it is told again should it come back.
    void endPass();
    /// The clashes met for the first time since the last call; each is handed on once.
    QList<IdentityClash> takeNews();
    /// The addresses not taken in the last pass, their serial held by another device.
    QStringList heldOff() const;
    /// A new run of the window: no device holds a serial yet, but those of @p known (serial → MAC, as an
    /// earlier run took them) are held for the device with that MAC, wherever it turns up.
    void reset(const QHash<QString, QString> &known = {});
    /// Called with a serial and the MAC of the device that took it, each time a device takes a serial it did
    /// not hold with that MAC before; outside the lock, on the thread that registers.
    void setOnTaken(std::function<void(const QString &serial, const QString &mac)> onTaken);

private:
    struct Device
    {
        QString mac; ///< empty where discovery gave none
        QString address; ///< where it answered last; empty for one known from an earlier run, not met yet
        /// Whether the device at @p otherAddress with @p otherMac is this one: the same MAC, or, where either
        /// is not known, the same address (any, for one not met yet in this run).
        bool is(const QString &otherAddress, const QString &otherMac) const;
    };
    /// Notes @p copy, of the serial @p serial that @p holder holds; the clash is told once.
    void noteCopy(const QString &serial, const Device &holder, const Device &copy);
    /// The link @p address was found on, as the box names it (the address itself when unknown).
    QString linkOf(const QString &address) const;

    mutable QMutex m_mutex;
    QHash<QString, Device> m_holders; ///< serial → the device that holds it
    QHash<QString, QPair<Device, QString>> m_copies; ///< address → a copy still listed, and its serial
    QMap<QString, CTDEVICEINFO> m_discovered;
    QSet<QString> m_told; ///< "serial MAC address" of the copies told and still met
    QSet<QString> m_met; ///< the same, met in the pass under way
    QStringList m_heldOff; ///< addresses not taken in the pass under way
    QStringList m_lastHeldOff; ///< the same, of the last pass
    QList<IdentityClash> m_news;
    std::function<void(const QString &, const QString &)> m_onTaken;
};
