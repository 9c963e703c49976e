#ifndef ZELK_USB_SCSI_DEVICES_H
#define ZELK_USB_SCSI_DEVICES_H

#include "zelkUsbScsi.h"

#define ZUSB_INTERNAL __attribute__((visibility("hidden")))

ZUSB_INTERNAL const char *zusb_root(void);
ZUSB_INTERNAL int zusb_read_text(const char *path, char *out, size_t size);
ZUSB_INTERNAL int zusb_is_bridge(long vendor, long product);
ZUSB_INTERNAL int zusb_each_bridge(int (*visit)(const char *folder, uint32_t handle, void *context),
                                   void *context);
/* The sg node of the first SCSI unit (lowest name) under a bridge's USB device folder, in /dev. */
ZUSB_INTERNAL int zusb_sg_node(const char *usbFolder, char *node, size_t size);
/* Opens that node for commands (read-write, as the kernel filters commands on read-only opens) into fd:
   0, or why not as an errno value (ENOENT: no node). */
ZUSB_INTERNAL int zusb_open_sg(const char *usbFolder, int *fd);

#endif
