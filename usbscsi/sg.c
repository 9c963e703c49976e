/* The product's transport: SG_IO on the sg node of the bridge's first SCSI unit. */
#include "devices.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <scsi/sg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

/* A handle beyond the 32nd open one gets -1 from openConnection, since no slot is free. */
#define MAX_OPEN 32
#define SENSE_SIZE 32

/* A slot is free while fd is 0, so the zeroed static table starts empty and clearing a slot with
   memset releases it. */
struct connection
{
    uint32_t handle;
    int fd;
    unsigned char sense[SENSE_SIZE];
    int senseLength; /* kept auto-sense of the last failed command, answered to the next REQUEST SENSE */
};

static struct connection g_open[MAX_OPEN];
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

/* The caller must hold g_lock, and may use the returned pointer only while still holding it. */
static struct connection *find(uint32_t handle)
{
    for (int i = 0; i < MAX_OPEN; ++i) {
        if (g_open[i].fd > 0 && g_open[i].handle == handle)
            return &g_open[i];
    }
    return NULL;
}

int openConnection(uint32_t handle)
{
    char folder[4096];
    pthread_mutex_lock(&g_lock);
    if (find(handle)) {
        pthread_mutex_unlock(&g_lock);
        return 0;
    }
    int rc = -1;
    if (zelkUsbScsiDeviceFolder(handle, folder, sizeof folder) == 0) {
        for (int i = 0; i < MAX_OPEN; ++i) {
            if (g_open[i].fd > 0)
                continue;
            int fd = -1;
            /* Descriptor 0 is refused even when the open succeeds, because a slot holding 0 would
               count as free. */
            if (zusb_open_sg(folder, &fd) == 0 && fd > 0) {
                g_open[i].handle = handle;
                g_open[i].fd = fd;
                g_open[i].senseLength = 0;
                rc = 0;
            } else if (fd == 0) {
                close(fd);
            }
            /* One open attempt is enough: another slot would meet the same node. */
            break;
        }
    }
    pthread_mutex_unlock(&g_lock);
    return rc;
}

int closeConnection(uint32_t handle)
{
    pthread_mutex_lock(&g_lock);
    struct connection *c = find(handle);
    int rc = -1;
    if (c) {
        rc = close(c->fd) == 0 ? 0 : -1;
        /* The slot is released even when close reports an error, so the handle can be opened
           again. */
        memset(c, 0, sizeof *c);
    }
    pthread_mutex_unlock(&g_lock);
    return rc;
}

int scsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int dataLength,
                   int flag, int direction)
{
    (void)flag;
    if (!cdb || cdbLength < 6 || cdbLength > 16 || dataLength < 0 || (dataLength > 0 && !data))
        return 0xFF;
    /* Opens the handle on demand. This must come before the lock below, as openConnection takes
       the same non-recursive mutex. */
    if (openConnection(handle) != 0)
        return 0xFF;
    pthread_mutex_lock(&g_lock);
    /* Looked up again because another thread may have closed the handle between the two locked
       sections. */
    struct connection *c = find(handle);
    if (!c) {
        pthread_mutex_unlock(&g_lock);
        return 0xFF;
    }
    /* The kernel fetched the sense of the last failed command already: answer from it. */
    if (cdb[0] == 0x03 && c->senseLength > 0) {
        const int n = dataLength < c->senseLength ? dataLength : c->senseLength;
        if (n > 0)
            memcpy(data, c->sense, (size_t)n);
        /* Kept sense is served once, even if the caller's buffer was too short for all of it; the
           next REQUEST SENSE goes to the device. */
        c->senseLength = 0;
        pthread_mutex_unlock(&g_lock);
        return 0;
    }
    sg_io_hdr_t io;
    memset(&io, 0, sizeof io);
    io.interface_id = 'S';
    io.cmd_len = (unsigned char)cdbLength;
    io.cmdp = (unsigned char *)cdb;
    /* The data length decides first: with no data the direction is ignored, and any direction
       other than 2 reads from the device. */
    io.dxfer_direction = dataLength == 0 ? SG_DXFER_NONE
        : direction == 2                 ? SG_DXFER_TO_DEV
                                         : SG_DXFER_FROM_DEV;
    io.dxferp = data;
    io.dxfer_len = (unsigned)dataLength;
    io.sbp = c->sense;
    io.mx_sb_len = SENSE_SIZE;
    /* In milliseconds, so one minute. */
    io.timeout = 60000;
    int result;
    if (ioctl(c->fd, SG_IO, &io) != 0) {
        result = 0xFF;
        c->senseLength = 0;
    } else if (io.host_status != 0 || (io.driver_status & ~0x08) != 0) {
        result = 0xFF; /* transport, host or driver error */
        c->senseLength = io.sb_len_wr;
    } else {
        result = io.status;
        /* A status such as 2 (CHECK CONDITION) keeps its sense for the next REQUEST SENSE; a good
           command drops older sense. */
        c->senseLength = io.status ? io.sb_len_wr : 0;
    }
    /* Held across the ioctl, so no thread can close the descriptor in mid-command; commands to
       different bridges also run one at a time. */
    pthread_mutex_unlock(&g_lock);
    return result;
}
