#include "SnapshotGuard.h"

#include "CZELKRaidAPI.h"
#include "LanguageSupport.h"
#include "MainWindowPageServices.h"
#include "PlainText.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>
#include <memory>

namespace SnapshotGuard {

bool sameEnclosure(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now)
{
    return std::memcmp(before.deviceId, now.deviceId, sizeof before.deviceId) == 0
        && before.productId == now.productId;
}

bool sameGroup(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now, int slot)
{
    if (!sameEnclosure(before, now) || slot < 0 || slot >= RuriRer::kRaidSlots)
        return false;
    const _RAID_PORT &was = before.raidPorts[slot];
    const _RAID_PORT &is = now.raidPorts[slot];
    return was.valid == is.valid && was.raidType == is.raidType
        && std::memcmp(was.serial, is.serial, sizeof was.serial) == 0;
}

void tellNothingDone(const QString &title, const QString &reason)
{
    // "Try again" is no advice while the group's state forbids the change: its reason says what to do.
    const QString text = reason.isEmpty()
        ? QCoreApplication::translate("SnapshotGuard",
                                      "The enclosure or RAID group shown changed while this was open. "
                                      "Nothing was done; please try again.")
        : QCoreApplication::translate("SnapshotGuard",
                                      "The RAID group changed while this was open, so nothing was done. %1")
              .arg(reason);
    RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::Ok, QMessageBox::Warning);
}

namespace {
/// The enclosure's name as the pages show it (one that has just left keeps it), escaped for a box's markup.
QString shownName(const QString &deviceId)
{
    MainWindowPageServices *host = MainWindowPageServices::instance();
    const QString name = host ? host->getDeviceName(deviceId) : QString();
    return (name.isEmpty() ? deviceId : name).toHtmlEscaped();
}
} // namespace

QString enclosureGoneText(const QString &enclosure)
{
    return Qcommon::richText(
        QCoreApplication::translate("SnapshotGuard", "%1 is no longer connected, so nothing was changed.")
            .arg(enclosure));
}

bool enclosureStillThere(const QString &title, const QString &deviceId)
{
    if (g_ZELKRaidAPI && g_ZELKRaidAPI->isDeviceExisted(deviceId))
        return true;
    RuriRerUtils::getInstance()->showMessageBox(title, enclosureGoneText(shownName(deviceId)),
                                                QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

void tellGroupGone(const QString &title, const QString &deviceId, int groupNumber)
{
    const QString text = QCoreApplication::translate(
                             "SnapshotGuard", "RAID Group %1 is no longer on %2, so nothing was changed.")
                             .arg(QString::number(groupNumber), shownName(deviceId));
    RuriRerUtils::getInstance()->showMessageBox(title, Qcommon::richText(text), QMessageBox::Ok,
                                                QMessageBox::Warning);
}

bool groupStillThere(const QString &title, const _CONTROLLER_INFO &before, int slot)
{
    const QString id = RuriRer::textOf(before.deviceId, sizeof before.deviceId);
    if (!enclosureStillThere(title, id))
        return false;
    const auto now = std::make_unique<_CONTROLLER_INFO>();
    if (!g_ZELKRaidAPI->getControllerInfo(id, *now)) {
        // Left between the two reads.
        RuriRerUtils::getInstance()->showMessageBox(title, enclosureGoneText(shownName(id)), QMessageBox::Ok,
                                                    QMessageBox::Warning);
        return false;
    }
    if (sameGroup(before, *now, slot))
        return true;
    const QString serial = slot >= 0 && slot < RuriRer::kRaidSlots
        ? RuriRer::textOf(before.raidPorts[slot].serial, sizeof before.raidPorts[slot].serial).trimmed()
        : QString();
    tellGroupGone(title, id, RuriRerSettings::getInstance()->shownRAIDGroupNumber(id, serial, slot));
    return false;
}

QList<unsigned char> disksGone(const _CONTROLLER_INFO &before, const _CONTROLLER_INFO &now,
                               const QList<unsigned char> &ports)
{
    QList<unsigned char> gone;
    const bool sameBox = sameEnclosure(before, now);
    for (unsigned char port : ports) {
        if (port >= RuriRer::kDiskSlots)
            continue;
        const _SATA_PORT &was = before.sataPorts[port];
        const _SATA_PORT &is = now.sataPorts[port];
        if (!sameBox || is.state == 0 || std::memcmp(was.serial, is.serial, sizeof was.serial) != 0)
            gone << port;
    }
    return gone;
}

QString disksGoneText(const QList<unsigned char> &gone)
{
    QStringList names;
    for (unsigned char port : gone)
        names << QString::number(port + 1);
    return gone.size() == 1
        ? QCoreApplication::translate("SnapshotGuard",
                                      "Disk %1, which you chose, is no longer in the enclosure, so nothing "
                                      "was done. Choose the disks again.")
              .arg(names.constFirst())
        : QCoreApplication::translate("SnapshotGuard",
                                      "Disks %1, which you chose, are no longer in the enclosure, so nothing "
                                      "was done. Choose the disks again.")
              .arg(LanguageSupport::listText(names));
}

void tellDisksGone(const QString &title, const QList<unsigned char> &gone)
{
    RuriRerUtils::getInstance()->showMessageBox(title, disksGoneText(gone), QMessageBox::Ok,
                                                QMessageBox::Warning);
}

} // namespace SnapshotGuard
