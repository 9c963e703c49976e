#include "RaidStatusLook.h"

#include "DeviceRecords.h"
#include "RuriRerUtils.h"

#include <QObject>

RaidStatusLook RaidStatusLook::of(unsigned char status, int hostView, int progress, const QString &deviceId,
                                  unsigned char raidSlot)
{
    const QString warning = QStringLiteral(":/images/ic_warn_20.png");
    const QString orange = QStringLiteral("#F9962D");
    switch (status) {
    case 0:
    case 11:
        return { QStringLiteral(":/images/ic_error_20.png"), QStringLiteral("#FF4545"),
                 QObject::tr("Failed") };
    case 1:
        return { warning, orange, QObject::tr("Degraded") };
    case 2:
        return { warning, orange,
                 RuriRerUtils::getInstance()->getRaidInProgressString(deviceId, raidSlot, 2, progress) };
    case RURIRER_RAIDSTATUS_UNKNOWN:
        // Neither well nor failed: the enclosure reports a state this program does not know.
        return { QStringLiteral(":/images/ic_unknown_20.png"), QStringLiteral("#B4B4B4"),
                 QObject::tr("Unknown") };
    case 4:
    case 7:
    case 9:
    case 10:
        return { QStringLiteral(":/images/gif_loading_12x12.gif"), QStringLiteral("#FFFFFF"),
                 RuriRerUtils::getInstance()->getRaidInProgressString(deviceId, raidSlot, status, progress) };
    default:
        break;
    }
    if (hostView == 2)
        return { warning, orange, QObject::tr("Unrecognized") };
    return { QStringLiteral(":/images/ic_ok_20.png"), QStringLiteral("#39DC58"), QObject::tr("Normal") };
}
