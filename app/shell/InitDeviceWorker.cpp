/*
 * Runs the start-up scan in one pass through the global facade. Both early exits emit finished()
 * too, because the window quits the scan thread and ends its start-up wait on that signal.
 */
#include "InitDeviceWorker.h"

#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "Logger.h"

void InitDeviceWorker::process()
{
    CZELKRaidAPI *api = g_ZELKRaidAPI;
    if (!api) {
        emit finished();
        return;
    }
    // Zero or a negative count leaves the init state false, and buildDeviceTable() in the window
    // then lists no enclosure.
    if (api->initializeAllControllerInfo() <= 0) {
        api->setInitState(false);
        emit finished();
        return;
    }
    api->setInitState(true);
    Qcommon::Logger *logger = Qcommon::Logger::getInstance();
    for (const QString &id : api->getDeviceSNList()) {
        api->setVendorLED(id, LED_OFF);
        BUZZER_STATUS buzzer = BUZZER_SILENT;
        if (api->getBuzzer(id, buzzer) && buzzer == BUZZER_SOUNDING)
            api->setBuzzer(id, BUZZER_SILENT);

        _ENCLOSURE_INTERNAL_TIME time {};
        // A failed read leaves the time zone at -1: the enclosure keeps its own.
        time.zone = -1;
        // Read for the zone: date and time are overwritten below, while the zone goes back as
        // read.
        api->getEnclosureTime(id, time);
        // Taken afresh for each enclosure, so the time spent on earlier ones does not set this
        // clock late.
        const QDateTime now = Qcommon::Clock::instance()->currentDateTime();
        time.year = now.date().year();
        time.month = now.date().month();
        time.day = now.date().day();
        time.hour = now.time().hour();
        time.minute = now.time().minute();
        time.second = now.time().second();
        const bool ok = api->setEnclosureTime(id, time);
        if (logger->isEnabled(Qcommon::Logger::Debug)) {
            logger->printLog(
                Qcommon::Logger::Debug,
                "[RURIRer] ZELKRuriRerMan::updateControllerInfo update device (%s) datetime %s, set "
                "time %d/%d/%d %d:%d:%d",
                qUtf8Printable(id), ok ? "success" : "failure", int(time.year), int(time.month),
                int(time.day), int(time.hour), int(time.minute), int(time.second));
        }
    }
    api->updateVendorLimit();
    api->updateSystemInfo();
    emit finished();
}
