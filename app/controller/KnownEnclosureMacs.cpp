#include "KnownEnclosureMacs.h"

#include "RuriRerSettings.h"

#include <QByteArray>
#include <QStringList>

namespace {

const QString kDevices = QStringLiteral("Devices");
const QString kMac = QStringLiteral("EnclosureMAC");

} // namespace

QHash<QString, QString> KnownEnclosureMacs::load()
{
    QHash<QString, QString> macs;
    Qcommon::Settings store(RuriRerNames::organization(), RuriRerNames::application());
    store.beginGroup(kDevices);
    const QStringList devices = store.childGroups();
    for (const QString &device : devices) {
        const QString mac = store.value(device + QLatin1Char('/') + kMac).toString();
        // The group's name is the serial's UTF-8, hex-coded (RuriRerSettings::deviceKey).
        const QString serial = QString::fromUtf8(QByteArray::fromHex(device.toLatin1()));
        if (!mac.isEmpty() && !serial.isEmpty())
            macs.insert(serial, mac);
    }
    store.endGroup();
    return macs;
}

void KnownEnclosureMacs::remember(const QString &serial, const QString &mac)
{
    if (serial.isEmpty() || mac.isEmpty())
        return;
    Qcommon::Settings store(RuriRerNames::organization(), RuriRerNames::application());
    store.setValue(QStringLiteral("%1/%2/%3").arg(kDevices, RuriRerSettings::deviceKey(serial), kMac), mac,
                   Qcommon::Settings::ValueText);
}
