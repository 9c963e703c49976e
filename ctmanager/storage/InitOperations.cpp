// First-time initialisation and recovery of a new enclosure, and their polls.

#include "zelkCTManager.h"

#include "CtLog.h"
#include "QuickInitializer.h"
#include "StorageSupport.h"

#include <limits>

namespace {
constexpr qint64 InitPollIntervalMs = 2000;

// Running keeps pollPhase() asking; the other two end the wait, Finished as Success and Failed as
// UnexpectedReply.
enum class Phase { Running, Finished, Failed };

// A state not listed here counts as Failed and ends the wait at once, so a new intermediate state
// has to be added to the Running cases.
Phase setUpPhase(int state)
{
    switch (state) {
    case QuickInitializer::ApplyFinish:
        return Phase::Finished;
    case QuickInitializer::MigrateApplying:
    case QuickInitializer::DoInit:
    // NoApply is not an end: a wait that begins before the set-up is under way keeps polling.
    case QuickInitializer::NoApply:
    case QuickInitializer::Applying:
    case QuickInitializer::ApplyingExt:
        return Phase::Running;
    default:
        return Phase::Failed;
    }
}

Phase recoveryPhase(int state)
{
    switch (state) {
    case QuickInitializer::RecoveryReboot:
        return Phase::Finished;
    // As with NoApply in setUpPhase(), a recovery that has not begun yet is waited for, within the
    // time limit.
    case QuickInitializer::RecoveryNone:
    case QuickInitializer::RecoveryStart:
        return Phase::Running;
    default:
        return Phase::Failed;
    }
}

/// The caller's result of a set-up or recovery sequence, with its debug line.
int sequenceOutcome(int result)
{
    // The values returned are a scale of their own, not ResultCode: 0 done, 1 failed, 2 no free
    // disk, 3 busy. A 1 from here does not mean NotAuthenticated, and isAnswerLost() cannot be
    // applied to it.
    switch (result) {
    case zelkCTManager::Success:
        qCDebug(lcCtClient) << "[initCT] init success";
        return 0;
    case QuickInitializer::Busy:
        qCDebug(lcCtClient) << "[info] quick init applying";
        return 3;
    case QuickInitializer::NoFreeDisk:
        qCDebug(lcCtClient) << "[info] no disk availble";
        return 2;
    default:
        qCDebug(lcCtClient) << "[info] init fail";
        return 1;
    }
}
} // namespace

// Reads the enclosure's present configuration, changes only the password fields and hands the same
// record back to be applied. When that first read fails, status is left untouched.
int zelkCTManager::initCT(InitStatus &status)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    if (initializer.getQuickAll(&config) != Success) {
        qCDebug(lcCtClient) << "[info] init fail";
        return 1;
    }
    // The new administrator password is the one this client signs in with.
    {
        // The mutex covers only the copy of the password, so the requests before and after it do
        // not hold up the client's other operations.
        OperationLock lock(operationMutex());
        config.password = m_password;
    }
    config.keepPassword = 0;
    const int result = initializer.checkAndInit(&config);
    status.state = config.applyState;
    return sequenceOutcome(result);
}

int zelkCTManager::startRecovery(InitStatus &status)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    if (initializer.getQuickAll(&config) != Success) {
        qCDebug(lcCtClient) << "[info] init fail";
        return 1;
    }
    // The reverse of initCT(): no password goes along, and keepPassword is 1 instead of 0.
    config.password.clear();
    config.keepPassword = 1;
    const int result = initializer.startRecovery(&config);
    status.state = config.applyState;
    return sequenceOutcome(result);
}

// Returns the initializer's own result, without the 0 to 3 mapping of initCT(). The state is
// written even when the query fails, so it counts only together with Success.
int zelkCTManager::getCTInitStatus(InitStatus &status)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    const int result = initializer.getApplyStatus(&config);
    status.state = config.applyState;
    return result;
}

int zelkCTManager::getRecoveryStatus(InitStatus &status)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    const int result = initializer.getRecoveryStatus(&config);
    status.state = config.applyState;
    return result;
}

int zelkCTManager::isDiskAvailable(bool &available)
{
    available = false;
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    const int result = initializer.getQuickAll(&config);
    // Worked out even after a failed read, from whatever the record then holds; check the return
    // value before using it.
    available = QuickInitializer::isConfigDiskAvailable(&config);
    return result;
}

int zelkCTManager::getCTInitInfo(QuickInitInfo &info)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    QuickInitConfig config;
    const int result = initializer.getQuickAll(&config);
    info.serverName = config.serverName;
    info.serialNumber = config.serialNumber;
    info.displayModelName = config.displayModelName;
    return result;
}

int zelkCTManager::isRecoverable(bool &recoverable)
{
    QuickInitializer initializer(m_host, m_port, m_https, QString());
    return initializer.isRecoverable(recoverable);
}

/// Polls @p query every 2 s until @p phase says the enclosure ended, the time
/// is up or the client is aborted. Failed queries are retried: the enclosure
/// may be restarting.
static int pollPhase(const zelkCTManager &client, InitStatus &status, int timeoutMs,
                     const std::function<int(InitStatus &)> &query, Phase (*phase)(int))
{
    Phase reached = Phase::Running;
    // The number of attempts is set to the largest int, which leaves timeoutMs as the effective
    // limit.
    const ZelkCT::Storage::PollEnd end = ZelkCT::Storage::pollBounded(
        client,
        [&] {
            if (query(status) != zelkCTManager::Success)
                return false;
            // For a set-up, Applying gives Running and the lambda returns false, so polling goes
            // on; ApplyFinish gives Finished, the lambda returns true and the result is Success.
            reached = phase(status.state);
            return reached != Phase::Running;
        },
        std::numeric_limits<int>::max(), InitPollIntervalMs, timeoutMs);
    if (end == ZelkCT::Storage::PollEnd::Aborted)
        return zelkCTManager::Aborted;
    // When time runs out, reached is still Running, even if no query ever succeeded, and the
    // caller gets the same UnexpectedReply as for a failed set-up.
    return reached == Phase::Finished ? zelkCTManager::Success : zelkCTManager::UnexpectedReply;
}

int zelkCTManager::waitCTInitFinished(InitStatus &status, int timeoutMs)
{
    // A client already aborted returns here before a query is sent, with status unchanged.
    if (isAborted())
        return Aborted;
    return pollPhase(
        *this, status, timeoutMs, [this](InitStatus &s) { return getCTInitStatus(s); }, &setUpPhase);
}

int zelkCTManager::waitRecoveryFinished(InitStatus &status, int timeoutMs)
{
    if (isAborted())
        return Aborted;
    // Success means the enclosure reported the reboot state, not that it has come back up
    // afterwards.
    return pollPhase(
        *this, status, timeoutMs, [this](InitStatus &s) { return getRecoveryStatus(s); }, &recoveryPhase);
}
