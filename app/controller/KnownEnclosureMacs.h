#pragma once

/**
 * The MAC address an earlier version kept for each controller enclosure's serial number in the program's
 * settings ("Devices/<device key>/EnclosureMAC"). Nothing reads it any more: a device is told apart from
 * another only by what is listed now, and a stored MAC would refuse the enclosure itself once its board
 * was swapped. Any thread.
 */
namespace KnownEnclosureMacs {

/// Removes every kept MAC from the settings (nothing is written where none is kept).
void forget();

} // namespace KnownEnclosureMacs
