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
 * Which address holds each controller enclosure's serial number, from one registry pass to the next. The
 * registry keys enclosures by serial: a device with an enclosure's serial but its own MAC is listed by
 * discovery beside it and would replace it. An enclosure found at an address keeps its serial there while
 * discovery lists that address; another device answering with the same serial is not taken, and the clash
 * is logged and handed to the window once, until one of the two is no longer listed. Thread-safe.
 */
class SerialHolders
{
public:
    /// A pass over @p discovered (address → what discovery found there) begins: an address no longer
    /// listed lets go of its serial.
    void beginPass(const QMap<QString, CTDEVICEINFO> &discovered);
    /// Whether the device at @p address may be registered under @p serial: no other listed address holds
    /// it. When one does, the clash is noted (logged and handed on the first time) and false returned.
    bool take(const QString &serial, const QString &address);
    /// The pass is over: a clash not met in it is forgotten, so that it is told again should it come back.
    void endPass();
    /// The clashes met for the first time since the last call; each is handed on once.
    QList<IdentityClash> takeNews();
    /// The addresses not taken in the last pass, their serial held by another.
    QStringList heldOff() const;

private:
    /// The link @p address was found on, as the box names it (the address itself when unknown).
    QString linkOf(const QString &address) const;

    mutable QMutex m_mutex;
    QHash<QString, QString> m_holders; ///< serial → address
    QMap<QString, CTDEVICEINFO> m_discovered;
    QSet<QString> m_told; ///< "serial holder other" of the clashes told and still met
    QSet<QString> m_met; ///< the same, met in the pass under way
    QStringList m_heldOff; ///< addresses not taken in the pass under way
    QStringList m_lastHeldOff; ///< the same, of the last pass
    QList<IdentityClash> m_news;
};
