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
/// The bridge chip cannot be reached because this user may not open its SCSI generic node (the node is
/// the group's, "disk" as a rule, and the user is not in it): found before the first image was written,
/// so none was.
constexpr int ChipNotAllowed = 32;
/// The controller enclosure's answer to the upload, or to a later step of its update, was lost (its link
/// went, or it restarted): whether it installs the image is not known yet. The facade asks the enclosure
/// once it answers again; the progress dialog never sees this code.
constexpr int AnswerLost = 26;
/// The controller enclosure answers and runs no update (none under way, none waiting for its restart):
/// whether it took the image tells the version it runs. The facade's, from a manager following an update.
constexpr int NotUpdating = 27;

// Outcomes of a controller enclosure's update whose answer was lost, or whose restart was not seen to end,
// read from the enclosure once it answered again (or not).
/// Success: it runs the new firmware.
constexpr int InstalledOnceBack = 28;
/// It runs the firmware it ran before and no update: the image was not installed, nothing was written.
constexpr int NotInstalled = 29;
/// It was not found again: whether it runs the new firmware is not known.
constexpr int NotSeenAgain = 30;
/// It answers again but refuses this program's password: which firmware it runs is not known.
constexpr int SignInRefused = 31;

/// The enclosure left the host (unplugged, switched off) while its images were being written: the update
/// stopped there. What it runs once back is read from it then.
constexpr int EnclosureLeft = 33;

/// Whether @p code ends an update with the new firmware running.
constexpr bool installed(int code)
{
    return code == 0 || code == InstalledOnceBack;
}

/**
 * Whether the code says that nothing of the update was written: the image was refused by
 * its checks (-4 to -1 and 1 to 9 as the chip library numbers them, a controller image of
 * the wrong layout: 15), or could not be read (18), or the enclosure's flash or the serial
 * it must keep could not be reached before anything was erased (9, 21), or the package did
 * not fit the enclosure (23), or the enclosure refused the upload (24), or the bridge chip did not
 * answer (25) or was not this user's to reach (32), or the controller enclosure answered again after a
 * lost answer running its old firmware and no update (29).
 */
constexpr bool nothingWritten(int code)
{
    return (code >= -4 && code <= -1) || (code >= 1 && code <= 9) || code == 15 || code == 18 || code == 21
        || code == DoesNotFit || code == UploadRefused || code == ChipUnreachable || code == ChipNotAllowed
        || code == NotInstalled;
}

/// Whether the outcome of @p code is not known: the enclosure may run the old or the new firmware.
constexpr bool unknownOutcome(int code)
{
    return code == NotSeenAgain || code == SignInRefused;
}

} // namespace FirmwareResult
