// Controller-enclosure manager: first initialisation and recovery of a new enclosure.

#include "ZELKRuriRerMan.h"

#include "Clock.h"
#include "Logger.h"
#include "RuriRerSettings.h"
#include "zelkCTManager.h"

namespace {
constexpr int kPollMs = 2000;

enum InitResult {
    Finished = 0,
    Failed = 1,
    NoDisk = 2,
    DiskFailure = 5,
    DiskAbnormal = 6,
    FirmwareException = 7
};

/// The result a refused start or an end state stands for, outside the running and finished ones.
int failureOfState(int state)
{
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
} // namespace

int ZELKRuriRerMan::preInitDeviceCheck()
{
    if (!m_client)
        return 1;
    bool available = false;
    if (m_client->isDiskAvailable(available) != zelkCTManager::Success)
        return 3;
    return available ? 0 : 2;
}

bool ZELKRuriRerMan::isDeviceRecoverable()
{
    if (!m_client)
        return false;
    bool possible = false;
    const int result = m_client->isRecoverable(possible);
    if (result != zelkCTManager::Success)
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::isDeviceRecoverable failed(%d)", result);
    return possible;
}

int ZELKRuriRerMan::runInitDevice()
{
    if (!m_client)
        return Failed;
    m_client->setPassword(RuriRerSettings::getInstance()->enclosureAdminPassword());
    InitStatus status;
    int result = m_client->initCT(status);
    if (result != 0 && result != 3) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice initRes failed(%d)", result);
        if (result == 2)
            return NoDisk;
        const int failure = failureOfState(status.state);
        if (failure == DiskFailure)
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished disk fail(%d)",
                        status.state);
        else if (failure == DiskAbnormal)
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished disk abnormal(%d)",
                        status.state);
        else if (failure == FirmwareException)
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished FW exception(%d)",
                        status.state);
        return failure;
    }

    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + kLongPollLimitMs;
    updatePercentage.store(0);
    for (;;) {
        result = m_client->getCTInitStatus(status);
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::runInitDevice getCTInitStatus res: %d, status: %d",
                    result, status.state);
        if (result != zelkCTManager::Success) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice getCTInitStatus failed(%d)", result);
            return Failed;
        }
        // 8 is the enclosure still applying its settings, as 5 and 7.
        if (status.state != 5 && status.state != 7 && status.state != 8)
            break;
        if (clock->monotonicMs() >= deadline) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice no end within %lld ms (%d)",
                        static_cast<long long>(kLongPollLimitMs), status.state);
            return Failed;
        }
        if (updatePercentage.load() <= 89)
            updatePercentage.fetch_add(1);
        clock->sleepMs(kPollMs);
    }

    switch (status.state) {
    case 9:
        QCOMMON_LOG(Info, "[RURIRer] ZELKRuriRerMan::runInitDevice finished OK");
        if (updatePercentage.load() <= 90) {
            while (updatePercentage.load() < 91) {
                clock->sleepMs(1000);
                const int value = updatePercentage.load();
                if (value >= 90)
                    break;
                updatePercentage.store(value + (value == 89 ? 1 : 2));
            }
        }
        return Finished;
    case 10:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished disk fail(%d)", status.state);
        return DiskFailure;
    case 11:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished disk abnormal(%d)",
                    status.state);
        return DiskAbnormal;
    case 15:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished FW exception(%d)", status.state);
        return FirmwareException;
    default:
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runInitDevice finished failed(%d)", status.state);
        return Failed;
    }
}

int ZELKRuriRerMan::runRecoverDevice()
{
    if (!m_client)
        return Failed;
    m_client->setPassword(RuriRerSettings::getInstance()->enclosureAdminPassword());
    auto logFailure = [](int state) {
        switch (failureOfState(state)) {
        case FirmwareException:
            QCOMMON_LOG(Error,
                        "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished recovery FW exception(%d)",
                        state);
            break;
        case DiskAbnormal:
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished disk abnormal(%d)",
                        state);
            break;
        case DiskFailure:
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished disk fail(%d)", state);
            break;
        default:
            break;
        }
    };
    InitStatus status;
    int result = m_client->startRecovery(status);
    if (result != 0 && result != 3) {
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice initRes failed(%d)", result);
        if (result == 2)
            return NoDisk;
        logFailure(status.state);
        return failureOfState(status.state);
    }

    Qcommon::Clock *clock = Qcommon::Clock::instance();
    const qint64 deadline = clock->monotonicMs() + kLongPollLimitMs;
    updatePercentage.store(0);
    for (;;) {
        result = m_client->getRecoveryStatus(status);
        QCOMMON_LOG(Debug, "[RURIRer] ZELKRuriRerMan::runRecoverDevice getRecoveryStatus res: %d, status: %d",
                    result, status.state);
        if (result != zelkCTManager::Success) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice getRecoveryStatus failed(%d)",
                        result);
            return Failed;
        }
        if (status.state != 13)
            break;
        if (clock->monotonicMs() >= deadline) {
            QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice no end within %lld ms",
                        static_cast<long long>(kLongPollLimitMs));
            return Failed;
        }
        if (updatePercentage.load() <= 89)
            updatePercentage.fetch_add(1);
        clock->sleepMs(kPollMs);
    }
    if (status.state == 16) {
        QCOMMON_LOG(Info, "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished OK");
        return Finished;
    }
    const int failure = failureOfState(status.state);
    if (failure == Failed)
        QCOMMON_LOG(Error, "[RURIRer] ZELKRuriRerMan::runRecoverDevice finished failed(%d)", status.state);
    else
        logFailure(status.state);
    return failure;
}
