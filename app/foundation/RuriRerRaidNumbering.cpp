// Persistent RAID group numbers: Devices/<device key>/RAIDGroupIndex/<N>/{SerialNumber,DiskNumber}.
#include "RuriRerSettings.h"

#include <QSet>

namespace {
const QString kSerialNumber = QStringLiteral("SerialNumber");
const QString kDiskNumber = QStringLiteral("DiskNumber");
const QString kWildcard = QStringLiteral("*");

Qcommon::Settings *openStore()
{
    return new Qcommon::Settings(RuriRerNames::organization(), RuriRerNames::application());
}

int groupNumber(const QString &name)
{
    return name.toInt(); // not a number: 0
}

bool qualifies(const QString &storedSerial, const QString &serial)
{
    return serial == kWildcard || (!storedSerial.isEmpty() && storedSerial == serial);
}
} // namespace

QString RuriRerSettingsBase::raidGroupPath(const QString &deviceId, const QString &group)
{
    QString path = QStringLiteral("Devices/%1/RAIDGroupIndex").arg(deviceKey(deviceId));
    if (!group.isEmpty())
        path += QLatin1Char('/') + group;
    return path;
}

QList<RuriRerSettingsBase::RaidGroup> RuriRerSettingsBase::raidGroups(const QString &deviceId) const
{
    // Listing and reading go through a store of their own, so they never
    // disturb a group opened on settingsStore.
    std::unique_ptr<Qcommon::Settings> store(openStore());
    store->beginGroup(raidGroupPath(deviceId, QString()));
    QList<RaidGroup> groups;
    const QStringList names = store->childGroups();
    for (const QString &name : names)
        groups.append({ name, store->value(name + QLatin1Char('/') + kSerialNumber, QString()).toString() });
    store->endGroup();
    return groups;
}

bool RuriRerSettingsBase::getRAIDGroupIndex(const QString &deviceId, const QString &raidSerial, int *number)
{
    for (const RaidGroup &group : raidGroups(deviceId)) {
        if (!group.serial.isEmpty() && group.serial == raidSerial) {
            if (number)
                *number = groupNumber(group.name);
            return true;
        }
    }
    return false;
}

int RuriRerSettings::shownRAIDGroupNumber(const QString &deviceId, const QString &raidSerial, int slot)
{
    int number = 0;
    if (getRAIDGroupIndex(deviceId, raidSerial, &number) && number >= 1)
        return number;
    return slot >= 0 ? slot + 1 : 0;
}

void RuriRerSettingsBase::getAvailRAIDGroupIndex(const QString &deviceId, int *number)
{
    QSet<QString> names;
    for (const RaidGroup &group : raidGroups(deviceId))
        names.insert(group.name);
    int candidate = 1;
    while (names.contains(QString::number(candidate)))
        ++candidate;
    if (number)
        *number = candidate;
}

bool RuriRerSettingsBase::setRAIDGroupIndex(const QString &deviceId, const QString &raidSerial,
                                            int diskNumber, int *number)
{
    QSet<int> used;
    for (const RaidGroup &group : raidGroups(deviceId)) {
        if (!group.serial.isEmpty() && group.serial == raidSerial) {
            const QString diskKey = raidGroupPath(deviceId, group.name) + QLatin1Char('/') + kDiskNumber;
            std::unique_ptr<Qcommon::Settings> store(openStore());
            if (!store->contains(diskKey))
                settingsStore.setValue(diskKey, diskNumber, Qcommon::Settings::ValueAny);
            if (number)
                *number = groupNumber(group.name);
            return true;
        }
        // Every existing number stays taken, whatever serial its group holds,
        // so a new group never overwrites another one.
        used.insert(groupNumber(group.name));
    }

    int candidate = 1;
    while (used.contains(candidate))
        ++candidate;
    const QString path = raidGroupPath(deviceId, QString::number(candidate)) + QLatin1Char('/');
    const bool written
        = settingsStore.setValue(path + kSerialNumber, raidSerial, Qcommon::Settings::ValueText);
    if (written) {
        settingsStore.setValue(path + kDiskNumber, diskNumber, Qcommon::Settings::ValueAny);
        if (number)
            *number = candidate;
    }
    return written;
}

void RuriRerSettingsBase::updateRAIDGroupIndex(const QString &deviceId, QStringList &raidSerials,
                                               QStringList &diskNumbers, bool keepExisting)
{
    QStringList kept;
    if (!keepExisting) {
        for (const RaidGroup &group : raidGroups(deviceId)) {
            if (raidSerials.contains(group.serial))
                kept.append(group.serial);
            else
                settingsStore.remove(raidGroupPath(deviceId, group.name), Qcommon::Settings::TypeGroup);
        }
    }
    for (int i = 0; i < raidSerials.size(); ++i) {
        if (kept.contains(raidSerials.at(i)))
            continue;
        // The lists are parallel; a missing disk number reads as 0.
        setRAIDGroupIndex(deviceId, raidSerials.at(i), diskNumbers.value(i).toInt(), nullptr);
    }
}

int RuriRerSettingsBase::getRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial)
{
    for (const RaidGroup &group : raidGroups(deviceId)) {
        if (!group.serial.isEmpty() && group.serial == raidSerial) {
            std::unique_ptr<Qcommon::Settings> store(openStore());
            return store->value(raidGroupPath(deviceId, group.name) + QLatin1Char('/') + kDiskNumber, -1)
                .toInt();
        }
    }
    return -1;
}

bool RuriRerSettingsBase::removeRAIDGroupDiskID(const QString &deviceId, const QString &raidSerial)
{
    if (deviceId == kWildcard) {
        std::unique_ptr<Qcommon::Settings> store(openStore());
        store->beginGroup(QStringLiteral("Devices"));
        const QStringList devices = store->childGroups();
        store->endGroup();
        for (const QString &device : devices) {
            const QString base = QStringLiteral("Devices/%1/RAIDGroupIndex").arg(device);
            store->beginGroup(base);
            const QStringList groups = store->childGroups();
            for (const QString &group : groups) {
                const QString stored
                    = store->value(group + QLatin1Char('/') + kSerialNumber, QString()).toString();
                if (qualifies(stored, raidSerial))
                    settingsStore.remove(base + QLatin1Char('/') + group + QLatin1Char('/') + kDiskNumber,
                                         Qcommon::Settings::TypeKey);
            }
            store->endGroup();
        }
        return false;
    }
    for (const RaidGroup &group : raidGroups(deviceId)) {
        if (qualifies(group.serial, raidSerial))
            return settingsStore.remove(raidGroupPath(deviceId, group.name) + QLatin1Char('/') + kDiskNumber,
                                        Qcommon::Settings::TypeKey);
    }
    return false;
}

bool RuriRerSettingsBase::removeRAIDGroupIndex(const QString &deviceId, const QString &raidSerial)
{
    for (const RaidGroup &group : raidGroups(deviceId)) {
        if (!group.serial.isEmpty() && group.serial == raidSerial)
            return settingsStore.remove(raidGroupPath(deviceId, group.name), Qcommon::Settings::TypeGroup);
    }
    return false;
}
