#pragma once

#include <QHash>
#include <QString>

/**
 * The MAC address each controller enclosure's serial number was last taken with, kept in the program's
 * settings ("Devices/<device key>/EnclosureMAC"), so that a later run knows the enclosure as the device it
 * was: a device that answers with a known serial and another MAC is not taken for the enclosure, also while
 * the enclosure itself is away when the program starts. Any thread.
 */
namespace KnownEnclosureMacs {

/// Serial number → MAC address, as far as the settings hold them.
QHash<QString, QString> load();
/// Keeps @p mac as the MAC of the enclosure @p serial (ignored where either is empty).
void remember(const QString &serial, const QString &mac);

} // namespace KnownEnclosureMacs
