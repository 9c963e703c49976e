// Controller-enclosure manager: first initialisation and recovery of a new enclosure.

#include "ZELKRuriRerMan.h"

#include "Clock.h"
#include "Logger.h"
#include "RuriRerSettings.h"
#include "SetUpResult.h"
#include "zelkCTManager.h"

namespace {
// Each poll also moves the progress by one, so from 0 the ceiling of 90 is reached after about 180
// seconds.
constexpr int kPollMs = 2000;

using namespace SetUpResult;

// Set-up states the enclosure reports (InitStatus::state).
constexpr int kDoInit = 5;
// Read by followSetUp() as no initialisation under way; kRecoveryNone is its counterpart for a
// recovery.
constexpr int kNoApply = 6;
constexpr int kApplying = 7;
constexpr int kApplyingExt = 8;
constexpr int kApplyFinish = 9;
constexpr int kRecoveryNone = 12;
constexpr int kRecoveryStart = 13;
constexpr int kRecoveryReboot = 16;

/// The result a refused start or an end state stands for, outside the running and finished ones.
int failureOfState(int state)
{
    // Both operations share these codes. A state not listed, such as 14, becomes the general
    // Failed.
    switch (state) {
    case 10:
        return DiskFailure;
    case 11:
        return DiskAbnormal;
    case 15:
        return FirmwareException;
    default:
        return Failed;
    }
}

// A state left out here ends the poll in pollSetUp(), and unless it is the finished state it is
// reported as a failure.
bool runningState(bool recover, int state)
{
    // 8 is the enclosure still applying its settings, as 5 and 7.
    return recover ? state == kRecoveryStart
                   : (state == kDoInit || state == kApplying || state == kApplyingExt);
}

int finishedState(bool recover)
{
    return recover ? kRecoveryReboot : kApplyFinish;
}

const char *operationName(bool recover)
{
    return recover ? "runRecoverDevice" : "runInitDevice";
}

/// The error line of a failure code, as each operation words it.
void logFailure(bool recover, int state)
{
    const char *operation = operationName(recover);
    // Chosen by the result code, but the raw state is logged: the states that share Failed stay
    // distinguishable in the log.
    switch (failureOfState(state)) {
    case DiskFailure:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s finished disk fail(%d)", operation, state);
        break;
    case DiskAbnormal:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s finished disk abnormal(%d)", operation, state);
        break;
    case FirmwareException:
        if (recover)
            QCOMMON_LOG(Error,
                        "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished recovery FW exception(%d)",
                        state);
        else
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished FW exception(%d)", state);
        break;
    default:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s finished failed(%d)", operation, state);
        break;
    }
}
} // namespace

// Returns 0 when a disk is available, 1 without a client, 2 when the enclosure reports no disk and
// 3 when the query failed.
int ZELKRuriRerMan::preInitDeviceCheck()
{
    if (!m_client)
        return 1;
    bool available = false;
    if (m_client->isDiskAvailable(available) != zelkCTManager::Success)
        return 3;
    return available ? 0 : 2;
}

// An unanswered query counts as not recoverable here; a caller that wants to ask again needs
// recoverability().
bool ZELKRuriRerMan::isDeviceRecoverable()
{
    return recoverability() == Recoverable;
}

int ZELKRuriRerMan::recoverability()
{
    if (!m_client)
        return NotRecoverable;
    bool possible = false;
    const int result = m_client->isRecoverable(possible);
    if (result == zelkCTManager::Success)
        return possible ? Recoverable : NotRecoverable;
    QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::isDeviceRecoverable failed(%d)", result);
    // Not an answer: the restore may well be possible, and is asked about again.
    return Unknown;
}

int ZELKRuriRerMan::runInitDevice()
{
    return startSetUp(false);
}

int ZELKRuriRerMan::runRecoverDevice()
{
    return startSetUp(true);
}

// Starts an initialisation or a recovery and, once it is accepted, blocks in pollSetUp() until it
// ends. Both share this path and differ only in the request sent and the states looked for.
int ZELKRuriRerMan::startSetUp(bool recover)
{
    if (!m_client)
        return Failed;
    // Set before the start request, so that the client already has the password when it sends it.
    m_client->setPassword(RuriRerSettings::getInstance()->enclosureAdminPassword());
    InitStatus status;
    const int result = recover ? m_client->startRecovery(status) : m_client->initCT(status);
    // Results 0 and 3 both go on to the poll. A 2 means no disk, and for the rest the state
    // returned with the refusal picks the failure.
    if (result != 0 && result != 3) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s initRes failed(%d)", operationName(recover), result);
        if (result == 2)
            return NoDisk;
        // The general line is already logged above, so a second one follows only when the state
        // names a more exact cause.
        const int failure = failureOfState(status.state);
        if (failure != Failed)
            logFailure(recover, status.state);
        return failure;
    }
    // Reset only after an accepted start: a refused one leaves the progress as it was.
    updatePercentage.store(0);
    return pollSetUp(recover);
}

int ZELKRuriRerMan::readSetUpStatus(bool recover, InitStatus &status)
{
    return recover ? m_client->getRecoveryStatus(status) : m_client->getCTInitStatus(status);
}

// Joins a set-up that may already be running. This first reading only sorts out a lost answer and
// a set-up never started; pollSetUp() then reads the state again, so one that has meanwhile
// finished still gives Finished.
int ZELKRuriRerMan::followSetUp(bool recover)
{
    if (!m_client)
        return AnswerLost;
    InitStatus status;
    const int result = readSetUpStatus(recover, status);
    QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::followSetUp(%d) res: %d, status: %d", int(recover), result,
                status.state);
    if (result != zelkCTManager::Success)
        return AnswerLost;
    if (status.state == (recover ? kRecoveryNone : kNoApply))
        return NotStarted;
    // Followed on as the manager that started it would have.
    return pollSetUp(recover);
}

// Polls until the state is no longer a running one. The client must exist. AnswerLost means the
// outcome is open, while Failed and the other failure codes are final.
int ZELKRuriRerMan::pollSetUp(bool recover)
{
    const char *operation = operationName(recover);
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + kLongPollLimitMs;
    InitStatus status;
    for (;;) {
        const int result = readSetUpStatus(recover, status);
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::%s %s res: %d, status: %d", operation,
                    recover ? "getRecoveryStatus" : "getCTInitStatus", result, status.state);
        if (result != zelkCTManager::Success) {
            // No answer is not a failure: the set-up may go on, and finish, while the enclosure is away.
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s %s failed(%d)", operation,
                        recover ? "getRecoveryStatus" : "getCTInitStatus", result);
            return AnswerLost;
        }
        // Tested before the deadline, so an end state seen late still counts as the end and not as
        // a timeout.
        if (!runningState(recover, status.state))
            break;
        if (clock->monotonicMs() >= deadline) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::%s no end within %lld ms (%d)", operation,
                        static_cast<long long>(kLongPollLimitMs), status.state);
            return Failed;
        }
        // The last step goes from 89 to 90, where the progress stays until the restart is waited
        // for.
        if (updatePercentage.load() <= 89)
            updatePercentage.fetch_add(1);
        clock->sleepMs(kPollMs);
    }
    // The enclosure restarts now; the progress runs on while the restart is waited for.
    if (status.state == finishedState(recover)) {
        QCOMMON_LOG(Info, "[RURIRer] ZELKRuriRerMan::%s finished OK", operation);
        return Finished;
    }
    logFailure(recover, status.state);
    return failureOfState(status.state);
}
