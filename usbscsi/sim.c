/*
 * The test build's transport: emulated bridge chips. Each bridge's state lives beside
 * its USB device in the (emulated) sysfs tree: "zelk-chip" (key=value lines) and
 * "zelk-flash" (its serial flash). Same soname as the product's library.
 */
#include "devices.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#define MAX_KEYS 32

/* One command's working copy of the state file: keys[i] belongs to values[i], and the first count
   entries are in use. */
struct chip
{
    char folder[4096];
    char keys[MAX_KEYS][32];
    long values[MAX_KEYS];
    int count;
};

/* Serialises this process's threads; lock_state does the same towards other processes. */
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

/* A key absent from the state file reads as the caller's fallback, so the file need only name what
   differs from the defaults. */
static long get(const struct chip *c, const char *key, long fallback)
{
    for (int i = 0; i < c->count; ++i) {
        if (strcmp(c->keys[i], key) == 0)
            return c->values[i];
    }
    return fallback;
}

static void set(struct chip *c, const char *key, long value)
{
    for (int i = 0; i < c->count; ++i) {
        if (strcmp(c->keys[i], key) == 0) {
            c->values[i] = value;
            return;
        }
    }
    /* With the table full a new key is ignored, while existing keys can still change. */
    if (c->count < MAX_KEYS) {
        snprintf(c->keys[c->count], sizeof c->keys[0], "%s", key);
        c->values[c->count++] = value;
    }
}

/* Lines without '=' are skipped, and a repeated key keeps its last value. Base 0 accepts hex as
   well as decimal, but save writes decimal: fwver=0x01020304 comes back as 16909060. Returns -1
   when the state file cannot be opened. */
static int load(const char *folder, struct chip *c)
{
    memset(c, 0, sizeof *c);
    snprintf(c->folder, sizeof c->folder, "%s", folder);
    char path[4224];
    snprintf(path, sizeof path, "%s/zelk-chip", c->folder);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    char line[128];
    while (fgets(line, sizeof line, f)) {
        char *eq = strchr(line, '=');
        if (!eq)
            continue;
        *eq = '\0';
        set(c, line, strtol(eq + 1, NULL, 0));
    }
    fclose(f);
    return 0;
}

/*
 * Held around each request's read and rewrite of the state file, beside it as "zelk-chip.lock".
 * Whoever edits the file meanwhile (a test pressing the eject button, a person trying it) takes
 * it too, or the request's rewrite would drop the edit.
 */
static int lock_state(const char *folder)
{
    char path[4224];
    snprintf(path, sizeof path, "%s/zelk-chip.lock", folder);
    /* Close-on-exec matters here: a program started meanwhile would otherwise inherit the
       descriptor and keep the lock held after this process closes it. */
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0660);
    if (fd >= 0)
        flock(fd, LOCK_EX);
    return fd;
}

/* Closing the descriptor releases the flock. A negative one, from a failed open, is ignored. */
static void unlock_state(int fd)
{
    if (fd >= 0)
        close(fd);
}

static void save(const struct chip *c)
{
    /* Whole or not at all: tests read the state while the chip is busy. */
    char path[4224];
    /* The temporary file sits in the same folder, so the rename stays within one filesystem and
       replaces the old state in a single step. */
    char temporary[4232];
    snprintf(path, sizeof path, "%s/zelk-chip", c->folder);
    snprintf(temporary, sizeof temporary, "%s.tmp", path);
    FILE *f = fopen(temporary, "w");
    if (!f)
        return;
    /* The new file takes the old one's owner, group and mode: who may reach the chip stays the same.
       A user may not hand a file to another (it then stays theirs); the mode it takes anyway. */
    struct stat old;
    if (stat(path, &old) == 0) {
        const int handedOver = fchown(fileno(f), old.st_uid, old.st_gid);
        (void)handedOver;
        fchmod(fileno(f), old.st_mode & 07777);
    }
    for (int i = 0; i < c->count; ++i)
        fprintf(f, "%s=%ld\n", c->keys[i], c->values[i]);
    /* Buffered output may only reach the disk at fclose, so its result decides between replacing
       the old state and keeping it. */
    if (fclose(f) == 0)
        rename(temporary, path);
    else
        remove(temporary);
}

/* Mode "r+b" neither creates nor truncates: without an existing flash file, reads and writes fail. */
static FILE *flash(const struct chip *c)
{
    char path[4224];
    snprintf(path, sizeof path, "%s/zelk-flash", c->folder);
    return fopen(path, "r+b");
}

static long flash_size(const struct chip *c)
{
    return get(c, "flashsize", 0x40000);
}

static int flash_read(const struct chip *c, long address, uint8_t *data, int length)
{
    FILE *f = flash(c);
    if (!f)
        return -1;
    /* Bytes that the file does not supply read as 0xFF, like erased flash. */
    memset(data, 0xFF, (size_t)length);
    /* The range must end within the flash: with the default size 0x40000, 16 bytes at 0x3FFF0 pass
       and at 0x3FFF1 are refused. */
    int ok = address >= 0 && address + length <= flash_size(c) && fseek(f, address, SEEK_SET) == 0;
    /* A short read still counts as success, so a flash file smaller than flashsize behaves as if
       its tail were erased. */
    if (ok)
        ok = fread(data, 1, (size_t)length, f) == (size_t)length || 1;
    fclose(f);
    return ok ? 0 : -1;
}

static int flash_write(const struct chip *c, long address, const uint8_t *data, int length)
{
    FILE *f = flash(c);
    if (!f)
        return -1;
    const int ok = address >= 0 && address + length <= flash_size(c) && fseek(f, address, SEEK_SET) == 0
        && fwrite(data, 1, (size_t)length, f) == (size_t)length;
    fclose(f);
    return ok ? 0 : -1;
}

/* Erases the one unit that contains the address by filling it with 0xFF. With unit 4096, address
   0x1234 rounds down to 0x1000. */
static void flash_erase(const struct chip *c, long address, long unit)
{
    if (unit <= 0)
        return;
    const long start = address - address % unit;
    uint8_t *ones = malloc((size_t)unit);
    if (!ones)
        return;
    memset(ones, 0xFF, (size_t)unit);
    flash_write(c, start, ones, (int)unit);
    free(ones);
}

/* The sense lives among the state keys, so it is saved with them and a later REQUEST SENSE, even
   from another process, can report it. */
static void set_sense(struct chip *c, int key, int asc, int ascq)
{
    set(c, "sensekey", key);
    set(c, "asc", asc);
    set(c, "ascq", ascq);
}

/* Reads n bytes as a big-endian number: 01 00 00 gives 65536. */
static long be(const uint8_t *p, int n)
{
    long v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

/*
 * As the product's transport: the chip is reached only through the sg node of the bridge's first SCSI
 * unit, which this process must be able to open for reading and writing.
 */
static int reachable(const char *folder)
{
    int fd = -1;
    if (zusb_open_sg(folder, &fd) != 0)
        return 0;
    close(fd);
    return 1;
}

/* Keeps nothing open: success means only that the handle has a device folder and its node could be
   opened just now. */
int openConnection(uint32_t handle)
{
    char folder[4096];
    return zelkUsbScsiDeviceFolder(handle, folder, sizeof folder) == 0 && reachable(folder) ? 0 : -1;
}

/* There is no connection to release, so the result only tells whether the handle still has a
   device folder. */
int closeConnection(uint32_t handle)
{
    char folder[4096];
    return zelkUsbScsiDeviceFolder(handle, folder, sizeof folder);
}

static long code_size(const struct chip *c)
{
    const long chip = get(c, "chip", 580);
    return (chip == 576 || chip == 579) ? 50176 : 66560;
}

/* Chips with the smaller code area use the same size for the loader; for the others it is 65536,
   not the 66560 of their code area. */
static long loader_size(const struct chip *c)
{
    return code_size(c) == 50176 ? 50176 : 65536;
}

/* Chip 576 at rev 2 is judged by bank being 0xFF; its other revisions and the other chips by
   fwready being 0. */
static int loader_needed(const struct chip *c)
{
    const long chip = get(c, "chip", 580);
    if (chip == 576)
        return get(c, "rev", 1) == 2 ? get(c, "bank", 0) == 0xFF : get(c, "fwready", 1) == 0;
    return get(c, "fwready", 1) == 0;
}

/* Runs one command against the loaded state and returns the SCSI status, 0 or 2 (CHECK CONDITION).
   It changes only the copy in c and the flash file; the caller must save c for counters and sense
   to last. */
static int execute(struct chip *c, const uint8_t *cdb, uint8_t *data, int length)
{
    const long chipNumber = get(c, "chip", 580);
    const int op = cdb[0];
    set(c, "commands", get(c, "commands", 0) + 1);
    /* Lets the state file make one opcode fail. The default -1 matches none, as an opcode is 0 to
       255. */
    if (get(c, "failop", -1) == op) {
        set_sense(c, 5, 0x24, 0);
        return 2;
    }
    if (op == 0x03) { /* REQUEST SENSE */
        if (length > 0)
            memset(data, 0, (size_t)length);
        /* Fixed-format sense: the additional sense code and its qualifier sit in bytes 12 and 13,
           so a shorter buffer gets zeros only. */
        if (length >= 14) {
            data[0] = 0x70;
            data[2] = (uint8_t)get(c, "sensekey", 0);
            data[7] = 10;
            data[12] = (uint8_t)get(c, "asc", 0);
            data[13] = (uint8_t)get(c, "ascq", 0);
        }
        /* Reporting the sense clears it, so a second REQUEST SENSE answers zeros. */
        set_sense(c, 0, 0, 0);
        return 0;
    }
    /* Every command that gets this far drops the previous sense; a failure below sets its own. */
    set_sense(c, 0, 0, 0);
    if (op == 0x12) { /* INQUIRY */
        memset(data, ' ', (size_t)length);
        /* The chip tag, such as "j580", ends at byte 39, hence the minimum of 40. */
        if (length >= 40) {
            memcpy(data + 8, "ZELK    ", 8);
            snprintf((char *)data + 16, 17, "USB BRIDGE      ");
            char tag[8];
            snprintf(tag, sizeof tag, "j%03ld", chipNumber);
            memcpy(data + 36, tag, 4);
        }
        return 0;
    }
    if (op == 0xE0 && cdb[1] == 0xF4 && cdb[2] == 0xE7) { /* chip information */
        uint8_t info[16] = { 0xF4, 0xE7 };
        info[4] = 0x05;
        info[5] = (uint8_t)(chipNumber == 567       ? 0x69
                                : chipNumber == 576 ? 0x76
                                : chipNumber == 579 ? 0x79
                                : chipNumber == 583 ? 0x83
                                                    : 0x80);
        info[6] = (uint8_t)get(c, "fwready", 1);
        info[7] = (uint8_t)get(c, "bank", 0);
        snprintf((char *)info + 8, 4, "%03ld", chipNumber % 1000);
        /* Overwrites the terminator that snprintf left at byte 11: chip 580 with rev 1 gives
           "5801" in bytes 8 to 11. */
        info[11] = (uint8_t)('0' + get(c, "rev", 1));
        const long version = get(c, "fwver", 0x01020304);
        /* The version goes out high byte first, so 0x01020304 becomes 01 02 03 04. */
        for (int i = 0; i < 4; ++i)
            info[12 + i] = (uint8_t)(version >> (24 - 8 * i));
        memset(data, 0, (size_t)length);
        memcpy(data, info, (size_t)(length < 16 ? length : 16));
        return 0;
    }
    if (op == 0xDF && cdb[11] == 0xFD) { /* register read */
        /* The register number is in CDB bytes 6 and 7. Only 0x702B has a settable value; others
           read as 0. */
        const long reg = be(cdb + 6, 2);
        memset(data, 0, (size_t)length);
        if (length > 0)
            data[0] = (uint8_t)(reg == 0x702B ? get(c, "reg702b", 0) : 0);
        return 0;
    }
    if (op == 0xDF && cdb[11] == 0xFA) { /* NVRAM read */
        /* The length is in CDB bytes 2 to 4 and the address in bytes 8 to 10. The length is
           checked against the caller's buffer before anything is read into it. */
        const long n = be(cdb + 2, 3);
        if (n > length || flash_read(c, be(cdb + 8, 3), data, (int)n) != 0) {
            set_sense(c, 5, 0x21, 0);
            return 2;
        }
        return 0;
    }
    if (op == 0xDF && cdb[11] == 0xFB) { /* NVRAM write with its erase */
        const long n = be(cdb + 2, 3);
        const long address = be(cdb + 8, 3);
        /* The low three bits choose the erase: 1 or 4 a small unit, 2 or 5 a large one, 3, 6 or 7
           the whole flash, and 0 none. It must precede the write, or it would wipe the new bytes. */
        const int erase = cdb[1] & 7;
        if (erase == 1 || erase == 4)
            flash_erase(c, address, get(c, "smallunit", 4096));
        else if (erase == 2 || erase == 5)
            flash_erase(c, address, get(c, "largeunit", 65536));
        else if (erase >= 3)
            flash_erase(c, 0, flash_size(c));
        if (n > length || flash_write(c, address, data, (int)n) != 0) {
            set_sense(c, 5, 0x21, 0);
            return 2;
        }
        set(c, "nvramwrites", get(c, "nvramwrites", 0) + 1);
        return 0;
    }
    if (op == 0xFF && cdb[1] == 0x04 && cdb[2] == 0x23) { /* serial-flash type */
        memset(data, 0, (size_t)length);
        /* Sent high byte first: the default answers EF 40 13. */
        const long type = get(c, "flashtype", 0xEF4013);
        if (length >= 3) {
            data[0] = (uint8_t)(type >> 16);
            data[1] = (uint8_t)(type >> 8);
            data[2] = (uint8_t)type;
        }
        return 0;
    }
    if (op == 0xFF && cdb[1] == 0x04 && cdb[2] == 0x26) { /* chip reset */
        set(c, "resets", get(c, "resets", 0) + 1);
        set(c, "loaded", 0);
        return 0;
    }
    if (op == 0xFF && cdb[1] == 0x08 && cdb[2] == 0x04) { /* may the enclosure be removed? */
        memset(data, 0, (size_t)length);
        /* 0 means its eject button was pressed; an idle enclosure answers 1. */
        if (length > 0)
            data[0] = (uint8_t)get(c, "ejectanswer", 1);
        set(c, "ejectquestions", get(c, "ejectquestions", 0) + 1);
        return 0;
    }
    if (op == 0xFF && cdb[1] == 0x08 && cdb[2] == 0x03) { /* firmware information */
        memset(data, 0, (size_t)length);
        const long version = get(c, "fwver", 0x01020304);
        if (length >= 8)
            for (int i = 0; i < 4; ++i)
                data[4 + i] = (uint8_t)(version >> (24 - 8 * i));
        return 0;
    }
    /* Only counted: flash_write closes its file each time, so there is nothing held back to flush. */
    if (op == 0x35) { /* SYNCHRONIZE CACHE */
        set(c, "flushes", get(c, "flushes", 0) + 1);
        return 0;
    }
    if (op == 0x3B) { /* WRITE BUFFER: the loader, or the code area in pieces */
        set(c, "writebufferattempts", get(c, "writebufferattempts", 0) + 1);
        /* A countdown: with 2 in the state file, two attempts fail and the third goes through.
           These failures leave the sense at zero. */
        if (get(c, "writebufferfails", 0) > 0) {
            set(c, "writebufferfails", get(c, "writebufferfails", 0) - 1);
            return 2;
        }
        const long n = be(cdb + 6, 3);
        if (cdb[1] == 0x06) {
            /* Only a transfer of exactly the loader's size starts the loader; other sizes also
               answer good but change nothing. */
            if (n == loader_size(c)) {
                set(c, "loaderrunning", 1);
                set(c, "loads", get(c, "loads", 0) + 1);
            }
            return 0;
        }
        if (cdb[1] == 0x0E) {
            /* The flash offset is in CDB bytes 3 to 5. Nothing is erased here; the bytes simply
               replace those in the file. */
            if (n > length || flash_write(c, be(cdb + 3, 3), data, (int)n) != 0) {
                set_sense(c, 5, 0x21, 0);
                return 2;
            }
            return 0;
        }
        return 0;
    }
    if (op == 0x3C) { /* READ BUFFER */
        set(c, "readbufferattempts", get(c, "readbufferattempts", 0) + 1);
        /* Also a countdown, but each refusal carries sense 2/04/01, a unit that is becoming ready. */
        if (get(c, "notready", 0) > 0) {
            set(c, "notready", get(c, "notready", 0) - 1);
            set_sense(c, 2, 0x04, 0x01);
            return 2;
        }
        memset(data, 0, (size_t)length);
        if (cdb[1] == 0x03 && length >= 4) {
            /* While a needed loader has not been started, the answer describes the loader. Chip
               580 with fwready 0 answers FF 01 00 00 (65536), and once the loader runs 0A 01 04 00
               (66560), unless capacity is set. */
            const int waiting = loader_needed(c) && !get(c, "loaderrunning", 0);
            const long capacity = waiting ? loader_size(c) : get(c, "capacity", code_size(c));
            data[0] = (uint8_t)(waiting ? 0xFF : 0x0A);
            data[1] = (uint8_t)(capacity >> 16);
            data[2] = (uint8_t)(capacity >> 8);
            data[3] = (uint8_t)capacity;
            return 0;
        }
        if (cdb[1] == 0x01) {
            const long n = be(cdb + 6, 3);
            if (n > length || flash_read(c, be(cdb + 3, 3), data, (int)n) != 0) {
                set_sense(c, 5, 0x21, 0);
                return 2;
            }
            /* Spoils one byte of the answer for the piece that starts at offset 4096; the flash
               file itself stays intact. */
            if (get(c, "corruptreadback", 0) && be(cdb + 3, 3) == 4096)
                data[7] ^= 0x5A;
            return 0;
        }
        return 0;
    }
    /* Vendor opcodes whose sub-command bytes matched nothing above end here too. */
    set_sense(c, 5, 0x20, 0); /* invalid command operation code */
    return 2;
}

int scsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int dataLength,
                   int flag, int direction)
{
    (void)flag;
    (void)direction;
    if (!cdb || cdbLength < 6 || cdbLength > 16 || dataLength < 0 || (dataLength > 0 && !data))
        return 0xFF;
    /* Found once per command; the sg node is opened anew each time, as a pulled cable closes it. */
    char folder[4096];
    if (zelkUsbScsiDeviceFolder(handle, folder, sizeof folder) != 0 || !reachable(folder))
        return 0xFF;
    pthread_mutex_lock(&g_lock);
    const int lock = lock_state(folder);
    struct chip c;
    /* Stays 0xFF, a transport error to the caller, when the state file cannot be read. */
    int result = 0xFF;
    if (load(folder, &c) == 0) {
        result = execute(&c, cdb, data, dataLength);
        /* Saved after a failed command too, since its sense and counters must reach the next one,
           and before the unlock, so that the next holder reads the new state. */
        save(&c);
    }
    unlock_state(lock);
    pthread_mutex_unlock(&g_lock);
    return result;
}
