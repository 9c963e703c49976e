#include "InitDeviceThread.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "Logger.h"
#include "MainWindowServices.h"
#include "ProgressMessage.h"

InitDeviceThread::~InitDeviceThread()
{
    requestStop();
    wait();
}

void InitDeviceThread::setParameters(const QString &serial, const QString &address, bool recover)
{
    if (isRunning())
        return;
    m_serial = serial;
    m_address = address;
    m_recover = recover;
}

bool InitDeviceThread::stopping() const
{
    if (m_stop.load())
        return true;
    MainWindowServices *window = g_ZELKRaidAPI ? g_ZELKRaidAPI->mainWindow() : nullptr;
    return window && window->isExiting();
}

void InitDeviceThread::run()
{
    if (m_serial.isEmpty()) {
        emit UpdateFinish(false, 1);
        return;
    }
    Qcommon::Clock *clock = Qcommon::Clock::instance();
    // The poller takes the same flag; wait for it, but not past the window's exit.
    while (g_ZELKRaidAPI->isHandleLocked() || !g_ZELKRaidAPI->lockHandle(true)) {
        if (stopping())
            return;
        clock->sleepMs(10);
    }
    QCOMMON_LOG(Debug, "[RURIRer] InitDeviceThread::run start runInitDevice");
    int result
        = m_recover ? g_ZELKRaidAPI->runRecoverDevice(m_serial) : g_ZELKRaidAPI->runInitDevice(m_serial);
    QCOMMON_LOG(Debug, "[RURIRer] InitDeviceThread::run runInitDevice Finished(%d)", result);
    g_ZELKRaidAPI->lockHandle(false);
    if (stopping())
        return;
    // The enclosure restarted and was not found again, refuses the password, or came back from a
    // lost answer set up, or not.
    switch (result) {
    case CZELKRaidAPI::kRestartNotFound:
        result = ProgressMessage::EnclosureLeft;
        break;
    case CZELKRaidAPI::kRestartSignInRefused:
        result = ProgressMessage::SignInRefused;
        break;
    case CZELKRaidAPI::kSetUpNotTaken:
        result = ProgressMessage::SetUpNotTaken;
        break;
    case CZELKRaidAPI::kSetUpSeenOnceBack:
        result = ProgressMessage::SetUpSeenOnceBack;
        break;
    default:
        break;
    }
    bool success = result == 0 || result == ProgressMessage::SetUpSeenOnceBack;

    if (success && !m_address.isEmpty()) {
        QCOMMON_LOG(Debug, "[RURIRer] InitDeviceThread::run discoverCTDevice");
        if (updateInitStatus && updateInitStatus(m_address, true))
            QCOMMON_LOG(Debug, "[RURIRer] InitDeviceThread::run getCTDeviceInitStatus init completed");
        // Fill the progress up at 2 % a second while the enclosure settles. An enclosure that left
        // the registry meanwhile (gone, or refusing the sign-in after its restart) has no progress
        // to fill: its progress reads 0 and cannot be set.
        while (!stopping()) {
            if (!g_ZELKRaidAPI->isDeviceExisted(m_serial)) {
                QCOMMON_LOG(Error, "[RURIRer] InitDeviceThread::run the enclosure %s left after its restart",
                            qUtf8Printable(m_serial));
                result = ProgressMessage::EnclosureLeft;
                success = false;
                break;
            }
            int percent = g_ZELKRaidAPI->firmwareUpdateProgressPercentage(m_serial);
            if (percent > 100)
                break;
            clock->sleepMs(1000);
            percent = g_ZELKRaidAPI->firmwareUpdateProgressPercentage(m_serial);
            if (percent >= 100)
                break;
            g_ZELKRaidAPI->setFirmwareProgressPercentage(m_serial, percent == 99 ? 100 : percent + 2);
        }
        if (stopping())
            return;
    }
    emit UpdateFinish(success, result);
}
