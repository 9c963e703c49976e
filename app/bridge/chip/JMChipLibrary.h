#pragma once

// Command library of the bridge chips: one SCSI command block per function, run through
// libzelkUsbScsi. Every function returns 1 on success and 0 on failure unless noted.
// Plain C linkage: the names are the interface.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Chip types of GetChipType.
enum JMChipType {
    JM_CHIP_JMS576 = 0,
    JM_CHIP_JMS576_REV2 = 1,
    JM_CHIP_JMS579 = 2,
    JM_CHIP_JMS580 = 3,
    JM_CHIP_JMS583 = 4,
    JM_CHIP_JMS580B = 5,
    JM_CHIP_JMS576B = 6,
    JM_CHIP_OTHER = 7,
};

int JM_ScsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, uint8_t *data, int dataLength,
                      int flag, int direction);
/// Pass-through: runs the CDB, stores its status, then always fetches the sense; 1 when the status is good.
int JMScsiCdbExecute(uint32_t handle, const uint8_t *cdb, int cdbLength, int direction, uint8_t *data,
                     int dataLength, uint8_t *sense, int senseLength, uint8_t *status);
int JM_RequestSense(uint32_t handle, uint8_t *buffer, int length);
int JM_Inquiry(uint32_t handle, uint8_t *buffer, int length);
int GetChipInfo(uint32_t handle, uint8_t *buffer, int length);
int JM_GetChipInfo(uint32_t handle, uint8_t *buffer, int length);
int GetRegister(uint32_t handle, uint8_t *buffer, uint16_t reg, int length);
int JM_GetASICVer_583(uint32_t handle, uint16_t reg, uint8_t *buffer, int length);
int SerialFlashType(uint32_t handle, uint8_t *buffer, int length);
int JM_ChipReset539(uint32_t handle);
int JM_GetNVRAM_356(uint32_t handle, uint32_t address, uint8_t *buffer, int length);
int JM_SetNVRAM_356(uint32_t handle, uint32_t address, const uint8_t *buffer, int length, uint8_t control);
int JM_ReadBuffer(uint32_t handle, uint8_t mode, uint8_t bufferId, uint32_t offset, uint8_t *buffer,
                  int length);
int JM_WriteBuffer(uint32_t handle, uint8_t bufferId, uint8_t mode, const uint8_t *buffer, uint32_t offset,
                   int length);
/// The chip type (JMChipType) from the chip information.
int GetChipType(uint32_t handle);
/// Coarse type: 0 JMS576, 1 JMS580, 2 JMS580B, 3 JMS576B, 4 other; always returns 1.
int GetJMChipType(uint32_t handle, int *out);
int Is576BNewBonding(uint32_t handle);
int JMOpenConnection(uint32_t handle);
int JMCloseConnection(uint32_t handle);
/// Whether this process may open the bridge's device for commands: 0, or why not as an errno value
/// (ENODEV no such bridge, ENOENT no device node, EACCES or EPERM not this user's to open).
int JMChipNodeAccess(uint32_t handle);
/// Copies the non-zero handles (the caller's array holds 256) and their count.
int JMS5xxGetDeviceList(uint32_t *handles, int *count);
/// Firmware version bytes (at most 4) and whether a flash loader is needed; 0 when the chip cannot be read.
int JMS5xxGetFWVer(uint32_t handle, uint8_t *out, int length, int *loaderNeeded);
/// The NVRAM serial number (30 bytes into serial).
int GetSN(uint32_t handle, char *serial);
/// Writes the serial (hex digits, at most 30; lower-case a-f become upper case in place).
int SetSN(uint32_t handle, char *serial);
/// The NVRAM block base of a chip type, or 0 for a chip without one.
uint32_t JMNvramBase(int chipType);

void *MEMALLOC_ALIGN(size_t size, size_t alignment);
void *MEMADDR_ALIGN(void *pointer, size_t alignment);
void MEMALLOC_FREE(void *pointer);
size_t STRLEN(const char *text);
char *STRCPY(char *to, const char *from);

#ifdef __cplusplus
}
#endif
