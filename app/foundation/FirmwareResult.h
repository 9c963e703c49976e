#pragma once

/// What a failed firmware update's result code tells of the enclosure's flash.
namespace FirmwareResult {

/// A later image of the update failed before it was written, after an earlier one was.
constexpr int PartlyWritten = 22;
/// An image of the package is not for this enclosure (its chip, its match check or its size):
/// found before the first image was written, so none was.
constexpr int DoesNotFit = 23;
/// The controller enclosure answered the upload with a refusal: it took nothing to write.
constexpr int UploadRefused = 24;
/// The bridge chip does not answer (its SCSI generic node out of this user's reach, or gone): found
/// before the first image was written, so none was.
constexpr int ChipUnreachable = 25;

/**
 * Whether the code says that nothing of the update was written: the image was refused by
 * its checks (-4 to -1 and 1 to 9 as the chip library numbers them, a controller image of
 * the wrong layout: 15), or could not be read (18), or the enclosure's flash or the serial
 * it must keep could not be reached before anything was erased (9, 21), or the package did
 * not fit the enclosure (23), or the enclosure refused the upload (24), or the bridge chip did not
 * answer (25).
 */
constexpr bool nothingWritten(int code)
{
    return (code >= -4 && code <= -1) || (code >= 1 && code <= 9) || code == 15 || code == 18 || code == 21
        || code == DoesNotFit || code == UploadRefused || code == ChipUnreachable;
}

} // namespace FirmwareResult
