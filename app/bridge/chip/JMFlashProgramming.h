#pragma once

// Programming of the bridge chips' serial flash: the code area through the bridge buffer
// (after a flash loader when the chip runs without firmware) and the NVRAM block, each
// followed by a read-back compare. 1 on success, 0 on failure.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/**
 * Told during programming how much of the work is done: the bytes of the image written, then
 * the bytes read back, out of @p total. A retry starts again from 0. Either member may be null.
 */
typedef struct JMFlashProgressSink
{
    void (*reached)(void *context, unsigned int done, unsigned int total);
    void *context;
} JMFlashProgressSink;

/// @p progress may be null.
int JMS576SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress);
int JMS580SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress);
int JMS576BNewBondingSerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                            const JMFlashProgressSink *progress);
int JMS583SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress);
int JMS567SerialFlashProgramming(uint32_t handle, const unsigned char *image, unsigned int length,
                                 const JMFlashProgressSink *progress);
/**
 * Whether the programming function of the same name would take the image for the connected chip:
 * a family it writes, an image long enough for that family's code area and NVRAM block, and the
 * image match where the family has one. Writes nothing; 1 when it fits, else 0.
 */
int JMS576SerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length);
int JMS580SerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length);
int JMS576BNewBondingSerialFlashImageFits(uint32_t handle, const unsigned char *image, unsigned int length);
/// Reads the code area (@p length bytes) and then the 512-byte NVRAM block behind it into @p buffer.
int JMS576SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length);
int JMS580SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length);
int JMS576BNewBondingSerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length);
int JMS583SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length);
/// NVRAM reads from address 0 of @p length bytes.
int JMS567SerialFlashRead(uint32_t handle, unsigned char *buffer, unsigned int length);
/// Whether the image is meant for the connected chip.
int fn_checkLoadBinFileMatch(uint32_t handle, const unsigned char *image, unsigned int length);

#ifdef __cplusplus
}
#endif
