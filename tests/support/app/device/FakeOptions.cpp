/*
 * Answers the naming, buzzer and LED calls through maintenanceCall(), keeping an accepted name or
 * buzzer state in the enclosure's options.
 */
#include "FakeDeviceManager.h"

namespace halvdesk::test {

bool FakeDeviceManager::setEnclosureName(QString name)
{
    // Naming is a controller-enclosure operation; bridge managers refuse it.
    if (m_enclosure->type() != RURIRER_CONTROLLERTYPE_CONTROLLER) {
        // Still logged, but the gate and queued results are left untouched.
        m_enclosure->record(QStringLiteral("setEnclosureName(%1)").arg(name));
        return false;
    }
    const bool ok = maintenanceCall(QStringLiteral("setEnclosureName"),
                                    QStringLiteral("setEnclosureName(%1)").arg(name));
    // The stored name loses outer spaces while the log keeps them.
    if (ok)
        m_enclosure->options.setCustomName(name.trimmed());
    return ok;
}

bool FakeDeviceManager::setBuzzerSetting(bool on)
{
    const bool ok
        = maintenanceCall(QStringLiteral("setBuzzerSetting"), QStringLiteral("setBuzzerSetting(%1)").arg(on));
    if (ok)
        m_enclosure->options.buzzerOn.store(on);
    return ok;
}

// The status is only logged, not stored.
bool FakeDeviceManager::setVendorLEDSettings(LED_STATUS status)
{
    return maintenanceCall(QStringLiteral("setVendorLEDSettings"),
                           QStringLiteral("setVendorLEDSettings(%1)").arg(status));
}

} // namespace halvdesk::test
