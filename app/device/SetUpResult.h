#pragma once

/**
 * Results of a controller enclosure's set-up (its first initialisation, or the restore of the
 * storage configuration found on its disks) as the managers report them, and the answers to
 * whether such a configuration can be restored.
 */
namespace SetUpResult {

enum Code : int {
    Finished = 0,
    Failed = 1, ///< the enclosure answered that it failed, or refused to start
    NoDisk = 2,
    NotSupported = 4, ///< the family has no set-up
    DiskFailure = 5,
    DiskAbnormal = 6,
    FirmwareException = 7,
    /// The enclosure's answer was lost (its link went, or it restarted): whether the set-up took
    /// effect is not known yet. The enclosure is asked again once it answers.
    AnswerLost = 8,
    /// The enclosure answers, runs no set-up and has not finished one: the set-up did not take effect.
    NotStarted = 9,
};

/// Whether the disks hold a storage configuration the enclosure can restore.
enum Recoverability : int {
    Unknown = -1, ///< the question could not be asked (no answer); ask again
    NotRecoverable = 0,
    Recoverable = 1,
};

} // namespace SetUpResult
