/*
 * libzelkUsbScsi: vendor SCSI commands to the maker's USB bridge chips.
 *
 * A device is a 32-bit handle from getDeviceList: one attached bridge USB device
 * (the maker's vendor id with a bridge product id). Commands run on the sg node of
 * its first SCSI unit, opened read-write (the kernel filters commands only on
 * read-only opens; sg nodes belong to root:disk, so the user needs group "disk").
 * Every function returns 0 on success.
 */
#ifndef ZELK_USB_SCSI_H
#define ZELK_USB_SCSI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the bridge for commands; opening an open handle does nothing. */
int openConnection(uint32_t handle);
int closeConnection(uint32_t handle);
/* Fills 256 handle slots (an empty slot is 0) and the count of handles. */
int getDeviceList(uint32_t *handles, int *count);
/*
 * Runs one CDB with its data phase; direction 1 from the device, 2 to the device.
 * The low 8 bits of the result are the command status (0 good); a transport, host
 * or driver error also gives non-zero low bits. A REQUEST SENSE right after a failed
 * command is answered from the sense the kernel already fetched.
 */
int scsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int dataLength,
                   int flag, int direction);

/* Ours: the root of the sysfs and /dev lookups ("" or NULL: the real system). */
void zelkUsbScsiSetRoot(const char *root);
/* Ours: the sysfs folder of a handle's USB device (rooted) into folder; 0 on success. */
int zelkUsbScsiDeviceFolder(uint32_t handle, char *folder, size_t size);
/*
 * Ours: whether this process may open the handle's sg node for commands: 0, or why not as an errno
 * value: ENODEV no such bridge, ENOENT no sg node (the SCSI generic driver not loaded, or not serving
 * the bridge), EACCES or EPERM the node is not this user's to open.
 */
int zelkUsbScsiNodeAccess(uint32_t handle);

#ifdef __cplusplus
}
#endif

#endif
