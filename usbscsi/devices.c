/* Bridge USB devices of the sysfs tree and their handles, shared by both builds. */
#include "devices.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Put in front of every sysfs and device path. Empty means the real file system, since "%s/sys"
   then gives "/sys". */
static char g_root[4096] = "";

/* Null counts as empty. Trailing slashes are removed because the paths built from the root add
   their own: "/tmp/x//" becomes "/tmp/x", and "/" becomes empty. */
void zelkUsbScsiSetRoot(const char *root)
{
    if (!root)
        root = "";
    snprintf(g_root, sizeof g_root, "%s", root);
    size_t n = strlen(g_root);
    while (n > 0 && g_root[n - 1] == '/')
        g_root[--n] = '\0';
}

const char *zusb_root(void)
{
    return g_root;
}

/* Reads at most size - 1 bytes, so size must be at least 1. The newline that ends a sysfs value is
   cut off along with trailing blanks; an empty file gives an empty string and still returns 0. */
int zusb_read_text(const char *path, char *out, size_t size)
{
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    size_t n = fread(out, 1, size - 1, f);
    fclose(f);
    out[n] = '\0';
    while (n > 0 && (out[n - 1] == '\n' || out[n - 1] == ' '))
        out[--n] = '\0';
    return 0;
}

/* Returns -1 both for a file that cannot be read and for text without a number. With base 16,
   "0013" gives 19. */
static long read_number(const char *folder, const char *name, int base)
{
    char path[4352], text[64];
    snprintf(path, sizeof path, "%s/%s", folder, name);
    if (zusb_read_text(path, text, sizeof text) != 0)
        return -1;
    char *end = NULL;
    long value = strtol(text, &end, base);
    return (end == text) ? -1 : value;
}

/* The maker's vendor id and the bridge enclosures' product ids (the product table's bridge rows). */
int zusb_is_bridge(long vendor, long product)
{
    /* The -1 that read_number gives for a missing id matches nothing here, so such a device is
       passed over. */
    static const long products[] = { 0x0012, 0xE013, 0x0013, 0xE014, 0x0014, 0xE015 };
    if (vendor != 0x3A7E)
        return 0;
    for (size_t i = 0; i < sizeof products / sizeof products[0]; ++i) {
        if (products[i] == product)
            return 1;
    }
    return 0;
}

/* Walks the bridge USB devices; calls visit(folder, handle, context) for each until it returns non-zero. */
int zusb_each_bridge(int (*visit)(const char *folder, uint32_t handle, void *context), void *context)
{
    char base[4224];
    snprintf(base, sizeof base, "%s/sys/bus/usb/devices", g_root);
    DIR *dir = opendir(base);
    if (!dir)
        return -1;
    struct dirent *entry;
    int stopped = 0;
    while (!stopped && (entry = readdir(dir)) != NULL) {
        /* A name with a colon, such as 1-2:1.0, is an interface of a device and not the device
           itself. */
        if (entry->d_name[0] == '.' || strchr(entry->d_name, ':'))
            continue;
        char link[4480], folder[4096];
        snprintf(link, sizeof link, "%s/%s", base, entry->d_name);
        /* The entries are symbolic links. The resolved path is what zusb_sg_node later compares
           with the resolved sg devices. */
        if (!realpath(link, folder))
            continue;
        if (!zusb_is_bridge(read_number(folder, "idVendor", 16), read_number(folder, "idProduct", 16)))
            continue;
        /* The bus goes into the upper 16 bits and the device into the lower: bus 3 with device 7
           gives 0x00030007. */
        const long bus = read_number(folder, "busnum", 10);
        long device = read_number(folder, "devnum", 10);
        if (bus < 0)
            continue;
        if (device < 0)
            device = 1;
        /* The device number changes with every plug, and with it the handle. */
        const uint32_t handle = ((uint32_t)(bus & 0xFFFF) << 16) | (uint32_t)(device & 0xFFFF);
        /* A stop asked for by visit also ends in a return of 0, so callers must note in their
           context whether they found anything. */
        stopped = visit(folder, handle, context);
    }
    closedir(dir);
    return 0;
}

/* The sg node of the first SCSI unit (lowest name) under the USB device folder. */
int zusb_sg_node(const char *usbFolder, char *node, size_t size)
{
    char base[4224];
    snprintf(base, sizeof base, "%s/sys/class/scsi_generic", zusb_root());
    DIR *dir = opendir(base);
    if (!dir)
        return -1;
    struct dirent *entry;
    char best[64] = "";
    const size_t prefix = strlen(usbFolder);
    while ((entry = readdir(dir)) != NULL) {
        if (strncmp(entry->d_name, "sg", 2) != 0)
            continue;
        char link[4352], target[PATH_MAX];
        snprintf(link, sizeof link, "%s/%s/device", base, entry->d_name);
        if (!realpath(link, target))
            continue;
        /* The slash after the prefix is required, or the folder of 1-2 would also match a unit
           under 1-21. */
        if (strncmp(target, usbFolder, prefix) != 0 || target[prefix] != '/')
            continue;
        /* A shorter name wins before the text is compared, so sg2 comes before sg10. */
        const int better = best[0] == '\0' || strlen(entry->d_name) < strlen(best)
            || (strlen(entry->d_name) == strlen(best) && strcmp(entry->d_name, best) < 0);
        if (better)
            snprintf(best, sizeof best, "%s", entry->d_name);
    }
    closedir(dir);
    if (best[0] == '\0')
        return -1;
    snprintf(node, size, "%s/dev/%s", zusb_root(), best);
    return 0;
}

/* Returns 0 or an errno value, not -1. The descriptor is written only on success, and the caller
   has to close it. */
int zusb_open_sg(const char *usbFolder, int *fd)
{
    char node[4352];
    if (zusb_sg_node(usbFolder, node, sizeof node) != 0)
        return ENOENT;
    const int opened = open(node, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return errno ? errno : EIO;
    *fd = opened;
    return 0;
}

struct find_context
{
    uint32_t handle;
    char *folder;
    size_t size;
    int found;
};

/* Copies the folder while the walk's buffer is still valid, then returns 1 to end the walk. */
static int find_visit(const char *folder, uint32_t handle, void *context)
{
    struct find_context *c = context;
    if (handle != c->handle)
        return 0;
    snprintf(c->folder, c->size, "%s", folder);
    c->found = 1;
    return 1;
}

int zelkUsbScsiDeviceFolder(uint32_t handle, char *folder, size_t size)
{
    struct find_context c = { handle, folder, size, 0 };
    /* Zero is never a device, as USB buses are numbered from 1; getDeviceList leaves it in unused
       places. */
    if (handle == 0 || !folder || size == 0)
        return -1;
    zusb_each_bridge(find_visit, &c);
    return c.found ? 0 : -1;
}

struct list_context
{
    uint32_t *handles;
    int count;
};

/* Returns 0 so that the walk goes on to the end; devices after the 256th are not listed. */
static int list_visit(const char *folder, uint32_t handle, void *context)
{
    (void)folder;
    struct list_context *c = context;
    if (c->count < 256)
        c->handles[c->count++] = handle;
    return 0;
}

/* The array must hold 256 handles, because all of them are cleared first. No device found is a
   success with count 0; -1 means a null argument or a device folder that could not be opened. */
int getDeviceList(uint32_t *handles, int *count)
{
    if (!handles || !count)
        return -1;
    memset(handles, 0, 256 * sizeof *handles);
    struct list_context c = { handles, 0 };
    if (zusb_each_bridge(list_visit, &c) != 0) {
        *count = 0;
        return -1;
    }
    *count = c.count;
    return 0;
}

/* Opens the node only to learn the outcome and closes it at once. ENODEV means no such handle,
   ENOENT can mean a device without an sg node, and EACCES means missing permission. */
int zelkUsbScsiNodeAccess(uint32_t handle)
{
    char folder[4096];
    if (zelkUsbScsiDeviceFolder(handle, folder, sizeof folder) != 0)
        return ENODEV;
    int fd = -1;
    const int refused = zusb_open_sg(folder, &fd);
    if (refused == 0)
        close(fd);
    return refused;
}
