/*
 * Removes the stored EnclosureMAC value from each device group under "Devices" and leaves the
 * other values of those groups as they are.
 */
#include "KnownEnclosureMacs.h"

#include "RuriRerSettings.h"

#include <QStringList>

void KnownEnclosureMacs::forget()
{
    Qcommon::Settings store(RuriRerNames::organization(), RuriRerNames::application());
    store.beginGroup(QStringLiteral("Devices"));
    const QStringList devices = store.childGroups();
    for (const QString &device : devices) {
        const QString key = device + QStringLiteral("/EnclosureMAC");
        if (store.contains(key))
            store.remove(key);
    }
    store.endGroup();
}
