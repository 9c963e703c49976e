/*
 * Decides which chips of an enclosure a firmware package has to cover and turns the package into
 * what the flasher needs. Nearly everything starts from components(), which maps a product id to
 * its ordered chip list; the version texts, the release check, the flash list and the record of
 * written versions all walk that list. A new product therefore needs an entry there and in
 * downloadKind(), or it is treated as one with nothing to flash. The functions keep no state of
 * their own and read installed versions through the facade.
 */
#include "FirmwareUpdatePlan.h"

#include "CZELKRaidAPI.h"
#include "FWUpdateNotification.h"
#include "RuriRerUtils.h"

namespace FirmwareUpdatePlan {
namespace {

// Each entry joins the file type looked up in a package, the update type passed to the flasher and
// the short name used in log and version texts.
const Component kJmb393 { FW_FILE_JMB393, RURIRER_FWUPDATE_JMB393, "393" };
const Component kJms576 { FW_FILE_JMS576, RURIRER_FWUPDATE_JMS576, "576" };
const Component kJms576b { FW_FILE_JMS576B, RURIRER_FWUPDATE_JMS576B, "576B" };
const Component kJms562 { FW_FILE_JMS562, RURIRER_FWUPDATE_JMS562, "562" };
const Component kJms580 { FW_FILE_JMS580, RURIRER_FWUPDATE_JMS580, "580" };
const Component kJms580b { FW_FILE_JMS580B, RURIRER_FWUPDATE_JMS580B, "580B" };
const Component kControllerImage { FW_FILE_CONTROLLER_IMAGE, RURIRER_FWUPDATE_CONTROLLER_IMAGE, "KAVO" };

bool isControllerEnclosure(unsigned short productId)
{
    // The mask drops the two lowest bits, so 0x200 to 0x203 match and 0x204 does not.
    return (productId & 0xFFFC) == 0x200;
}

} // namespace

QString releaseModel(unsigned short productId)
{
    // Release blocks are named by the product's model name.
    return RuriRerUtils::getInstance()->getProductName(productId);
}

QString foreignModel(unsigned short productId, const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package)
{
    const RuriRerUtils *utils = RuriRerUtils::getInstance();
    const QString model = package.value(FW_FILE_PACKAGE).model;
    // An empty result does not prove a match: a package whose model is no known product name gives
    // it too.
    if (!utils->isProductName(model) || model == utils->getProductName(productId))
        return QString();
    return model;
}

QString installedVersionText(const QString &deviceId, unsigned short productId)
{
    const QString release = RuriRerUtils::getInstance()->getFWVersion(deviceId, productId);
    if (!release.isEmpty() || !g_ZELKRaidAPI)
        return release;
    // No release names the enclosure's firmware (none read, or a package of its own): the chips' versions,
    // one that could not be read said as unknown.
    QStringList parts;
    bool anyKnown = false;
    const QMap<_FW_FILE_TYPE_, QString> versions = g_ZELKRaidAPI->getFWComponentVersions(deviceId);
    for (const Component &component : components(productId)) {
        // A chip the facade does not list is left out, while one listed with an empty version is
        // shown as "--".
        if (!versions.contains(component.kind))
            continue;
        const QString version = versions.value(component.kind);
        anyKnown = anyKnown || !version.isEmpty();
        const QString chip
            = QLatin1String(component.kind == FW_FILE_JMB393 ? "JMB" : "JMS") + QLatin1String(component.name);
        // For product 0x0013 with an unread bridge chip this gives, for example, "JMB393 1.2.3,
        // JMS576 --".
        parts << chip + QLatin1Char(' ') + (version.isEmpty() ? QStringLiteral("--") : version);
    }
    // When no chip's version is known the text is empty, not a row of dashes, so callers can test
    // for it.
    return anyKnown ? parts.join(QStringLiteral(", ")) : QString();
}

bool chipVersionUnread(const QString &deviceId, unsigned short productId)
{
    if (!g_ZELKRaidAPI)
        return false;
    const QMap<_FW_FILE_TYPE_, QString> versions = g_ZELKRaidAPI->getFWComponentVersions(deviceId);
    for (const Component &component : components(productId)) {
        // Only a chip that is listed without a version counts; one missing from the map does not.
        if (versions.contains(component.kind) && versions.value(component.kind).isEmpty())
            return true;
    }
    return false;
}

int downloadKind(unsigned short productId)
{
    switch (productId) {
    case 0x0012:
        return 1;
    case 0x0013:
        return 2;
    case 0x0014:
    case 0xE015:
        return 3;
    case 0x0100:
        return 4;
    case 0x0101:
        return 5;
    case 0xE014:
        return 10;
    case 0xE013:
        return 11;
    default:
        // The four controller ids take 6 to 9, for example 0x202 gives 6 + 2 = 8, which is why the
        // cases above go on at 10. 0 means that the product has no kind.
        return isControllerEnclosure(productId) ? 6 + (productId - 0x200) : 0;
    }
}

QList<Component> components(unsigned short productId)
{
    // The order matters: flashList() keeps it for the flasher.
    switch (productId) {
    case 0x0013:
    case 0x0014:
        return { kJmb393, kJms576 };
    case 0xE014:
    case 0xE015:
        return { kJmb393, kJms576b };
    case 0x0012:
        return { kJms562, kJms580 };
    case 0xE013:
        return { kJms562, kJms580b };
    case 0x0100:
    case 0x0101:
        return { kJms562 };
    default:
        if (isControllerEnclosure(productId))
            return { kControllerImage };
        return {};
    }
}

QList<Component> releaseCheckOrder(unsigned short productId)
{
    // The swap is made on a copy, so it changes only the order of checks and log texts. Product
    // 0x0013 is checked as 576, 393 but flashed as 393, 576.
    QList<Component> order = components(productId);
    // The bridge-enclosure release check looks at the bridge chip before the RAID controller.
    if (order.size() == 2 && order.first().kind == FW_FILE_JMB393)
        std::swap(order[0], order[1]);
    return order;
}

bool matchesRelease(unsigned short productId, const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package,
                    const _FW_UPDTAE_NOTIFICATION_CTX_ &releases, QString *log)
{
    const QList<Component> order = releaseCheckOrder(productId);
    if (order.isEmpty())
        return true; // nothing is listed for other products, so there is nothing to check
    const FW_RELEASE_INFO *block = ReleaseProducts::releaseOf(releases, releaseModel(productId));
    QMap<_FW_FILE_TYPE_, QString> expected;
    if (block)
        expected = block->latest.componentVersions;

    // Every component must be present with its image before any version is compared.
    for (const Component &component : order) {
        // value() returns an empty record for a missing component, so absence is caught by the
        // same test as an empty field. An image without a path is logged as
        // "fw576Version.fwFilePath is empty".
        const DOWNLOADFIRMWARE found = package.value(component.kind);
        if (found.version.isEmpty() || found.path.isEmpty()) {
            if (log)
                *log = QStringLiteral("fw%1Version.%2 is empty")
                           .arg(QLatin1String(component.name),
                                found.version.isEmpty() ? QStringLiteral("Version")
                                                        : QStringLiteral("fwFilePath"));
            return false;
        }
    }
    QStringList pairs;
    bool equal = true;
    for (const Component &component : order) {
        // The map passed in holds versions, so this yields the release's version for the chip,
        // despite the method's name.
        const QString wanted = RuriRerUtils::getInstance()->getFWFilePath(expected, component.kind);
        const QString offered = package.value(component.kind).version;
        pairs << QStringLiteral("(%1/%2)").arg(wanted, offered);
        // The kind selects the comparison rule, as the RAID controller has its own. The loop goes
        // on after a difference so that the log shows all pairs as (release/package).
        if (FWUpdateNotification::_CompareVersionStrings(wanted, offered, component.kind) != 0)
            equal = false;
    }
    if (!equal && log)
        *log
            = QStringLiteral("%1 FW version not equal%2").arg(releaseModel(productId), pairs.join(QString()));
    return equal;
}

QList<_UPDATE_FW_FILE_INFO> flashList(unsigned short productId,
                                      const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package)
{
    QList<_UPDATE_FW_FILE_INFO> list;
    for (const Component &component : components(productId)) {
        _UPDATE_FW_FILE_INFO entry;
        // A component missing from the package still gets an entry, with an empty path, so
        // completeness has to be checked beforehand.
        entry.filePath = package.value(component.kind).path;
        entry.updateType = component.update;
        list.append(entry);
    }
    return list;
}

QMap<_FW_FILE_TYPE_, QString> writtenVersions(unsigned short productId,
                                              const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package)
{
    // Covers the same components as flashList(), so the versions can later be compared with those
    // the enclosure reports.
    QMap<_FW_FILE_TYPE_, QString> versions;
    for (const Component &component : components(productId))
        versions.insert(component.kind, package.value(component.kind).version);
    return versions;
}

} // namespace FirmwareUpdatePlan
