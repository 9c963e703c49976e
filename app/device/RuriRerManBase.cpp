#include "RuriRerMan.h"

#include "FirmwarePackageReader.h"
#include "RuriRerSettings.h"

#include <QCoreApplication>

std::atomic<int> RuriRerManBase::updatePercentage { 0 };
std::atomic<bool> RuriRerManBase::notification { false };

namespace {
// Lists the valid RAID slots of @p info that @p accept picks, writing their indexes.
template<typename Accept> int listRaidSlots(const _CONTROLLER_INFO *info, char *indexes, Accept accept)
{
    if (!info)
        return 0;
    int count = 0;
    for (int slot = 0; slot < RuriRer::kRaidSlots; ++slot) {
        if (!accept(info->raidPorts[slot]))
            continue;
        if (indexes)
            indexes[count] = static_cast<char>(slot);
        ++count;
    }
    return count;
}
} // namespace

int RuriRerManBase::getAvailableRaids(_CONTROLLER_INFO *info, char *indexes)
{
    return listRaidSlots(info, indexes, [](const _RAID_PORT &raid) { return raid.valid == 1; });
}

int RuriRerManBase::getUnformattedRaidList(_CONTROLLER_INFO *info, char *indexes)
{
    return listRaidSlots(info, indexes,
                         [](const _RAID_PORT &raid) { return raid.valid != 0 && raid.hostDiskState == 0; });
}

void RuriRerManBase::setFirmwarePercentage(int percent)
{
    if (static_cast<unsigned int>(percent) < 101u)
        updatePercentage.store(percent);
}

QString RuriRerManBase::getRebuildingString(unsigned char raidIndex, int percent)
{
    Q_UNUSED(raidIndex)
    return QCoreApplication::translate("QObject", "Rebuilding...(%1%)").arg(percent);
}

bool RuriRerManBase::getFWFileInfo(unsigned short productId, QString package, QString &packagePath,
                                   QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &images)
{
    return FirmwarePackageReader::read(productId, package, packagePath, images);
}

bool RuriRerManBase::setNotifyFlag(bool on)
{
    notification.store(on);
    return true;
}

unsigned int RuriRerManBase::getDeviceSMARTPollingTime(QString deviceId)
{
    return RuriRerSettings::getInstance()->getDeviceSMARTPollingTime(deviceId);
}

bool RuriRerManBase::setDeviceSMARTPollingTime(QString deviceId, unsigned int minutes)
{
    // The settings hold the time for the run whether or not their file took it (the window tells of a file
    // that takes no writes): it is in force, and shown and polled at as such.
    RuriRerSettings::getInstance()->setDeviceSMARTPollingTime(deviceId, minutes);
    return true;
}
