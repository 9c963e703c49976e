// Initialisation and storage restore of controller enclosures, and the wait for their outcome.

#include "CZELKRaidAPI_p.h"

#include "Clock.h"
#include "Logger.h"
#include "MainWindowServices.h"
#include "SetUpResult.h"

namespace {
constexpr qint64 kCycleMs = 1000;
constexpr qint64 kRetryMs = 10;
constexpr int kAliveMs = 3000;
constexpr int kProgressCeiling = 90;
} // namespace

int CZELKRaidAPI::runInitDevice(QString id)
{
    return runSetUp(id, false);
}

int CZELKRaidAPI::runRecoverDevice(QString id)
{
    return runSetUp(id, true);
}

int CZELKRaidAPI::runSetUp(const QString &id, bool recover)
{
    bool controllerEnclosure = false;
    QString address;
    const int result = route(id, int(SetUpResult::Failed), [&](const _RURIRER_CONTROLLER_INFO &entry) {
        int code = recover ? entry.manager->runRecoverDevice() : entry.manager->runInitDevice();
        {
            QMutexLocker data(&m_dataMutex);
            controllerEnclosure = RuriRer::isControllerEnclosureProduct(entry.info->productId);
            address = RuriRer::textOf(entry.info->ipAddress, sizeof entry.info->ipAddress);
        }
        // A failure the enclosure can no longer be asked about (its link went as it answered) is not
        // known to be one: its outcome is read from it once it answers.
        if (controllerEnclosure && code == SetUpResult::Failed && !entry.manager->checkIsAlive(kAliveMs))
            code = SetUpResult::AnswerLost;
        return code;
    });
    if (!controllerEnclosure)
        return result;
    if (result == SetUpResult::Finished || result == SetUpResult::AnswerLost)
        return waitSetUpOutcome(id, address, recover, result == SetUpResult::AnswerLost);
    return result;
}

int CZELKRaidAPI::waitSetUpOutcome(const QString &id, const QString &address, bool recover, bool answerLost)
{
    // The enclosure is looked for from the first second on: it may be back, or refuse the password,
    // long before a fixed wait would end. After a finished set-up its stale entry (not set up) stays
    // until a rebuild replaces it, so the progress goes on meanwhile: it counts as back only once it is
    // registered set up. After a lost answer the stale entry says nothing of what the enclosure does
    // now: it goes, and what a new registration finds is asked.
    const auto exiting = [this] {
        const MainWindowServices *window = mainWindow();
        return window && window->isExiting();
    };
    const char *operation = recover ? "runRecoverDevice" : "runInitDevice";
    if (answerLost)
        QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s the answer of %s was lost; waiting for it to answer",
                    operation, qUtf8Printable(id));

    if (answerLost)
        dropEntry(id);

    bool holding = true;
    bool lost = answerLost;
    int outcome = kRestartNotFound;
    int nextSearch = 0;
    const int cycles = kRestartProgressCycles + kRestartDiscoverCycles;
    for (int cycle = 0; cycle < cycles && !exiting(); ++cycle) {
        // Searched at once and again now and then: the restarted enclosure answers the finder
        // set up, and the rebuild that follows signs in (or is refused).
        if (cycle >= nextSearch) {
            if (MainWindowServices *window = mainWindow())
                window->requestControllerDiscovery();
            nextSearch = cycle + kSetUpSearchCycles;
        }
        // A finished set-up runs the progress on by 2 a second, a lost one creeps by 1 every other second.
        const int progress = firmwareUpdateProgressPercentage(id);
        if (progress < kProgressCeiling && (!lost || cycle % 2 == 0))
            setFirmwareProgressPercentage(id, qMin(kProgressCeiling, progress + (lost ? 1 : 2)));
        if (!lendHandle(kCycleMs, holding))
            continue;

        if (!address.isEmpty() && signInRefusedAddresses().contains(address)) {
            QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::%s %s refuses the sign-in after its restart", operation,
                        qUtf8Printable(id));
            outcome = kRestartSignInRefused;
            break;
        }
        if (!isDeviceExisted(id))
            continue;
        if (getDeviceInitState(id) == RURIRER_INIT_STATE_READY) {
            outcome = lost ? kSetUpSeenOnceBack : 0;
            break;
        }
        if (!lost)
            continue; // not restarted yet
        // Back and not set up: whether its set-up still runs, has finished or never took is asked.
        const int followed = route(id, int(SetUpResult::AnswerLost), [recover](const _RURIRER_CONTROLLER_INFO &entry) {
            return entry.manager->followSetUp(recover);
        });
        QCOMMON_LOG(Info, "[RURIRer] CZELKRaidAPI::%s %s answers again: %d", operation, qUtf8Printable(id),
                    followed);
        if (followed == SetUpResult::AnswerLost)
            continue;
        if (followed == SetUpResult::Finished) {
            // Seen to its end after all: the enclosure restarts now.
            lost = false;
            nextSearch = cycle + 1;
            continue;
        }
        outcome = followed == SetUpResult::NotStarted ? kSetUpNotTaken : followed;
        break;
    }
    takeHandleBack(holding);

    if (outcome == 0 || outcome == kSetUpSeenOnceBack)
        route(id, 0, [](const _RURIRER_CONTROLLER_INFO &entry) {
            entry.manager->finishProgress();
            return 0;
        });
    return outcome;
}

bool CZELKRaidAPI::lendHandle(qint64 ms, bool &holding)
{
    if (holding) {
        lockHandle(false);
        holding = false;
    }
    Qcommon::Clock::instance()->sleepMs(ms);
    // A holder that took it meanwhile (a poll pass) keeps it: the flag records no owner.
    if (!isHandleLocked() && lockHandle(true))
        holding = true;
    return holding;
}

void CZELKRaidAPI::takeHandleBack(bool &holding)
{
    // Handed back to the caller as it lent it, so its release does not clear another holder's.
    while (!holding) {
        if (!isHandleLocked() && lockHandle(true))
            holding = true;
        else
            Qcommon::Clock::instance()->sleepMs(kRetryMs);
    }
}

void CZELKRaidAPI::dropEntry(const QString &id)
{
    Registry stale;
    {
        RegistryWriteLocker lock(this);
        const auto it = m_registry.find(id);
        if (it != m_registry.end()) {
            stale.insert(it.key(), it.value());
            m_registry.erase(it);
        }
    }
    freeRegistry(stale);
}
