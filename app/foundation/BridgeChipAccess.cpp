#include "BridgeChipAccess.h"

QString BridgeChipAccess::reason() const
{
    if (cause != NotAllowed)
        return QString();
    // The command stands on a line of its own, so that the box never breaks it at its option's hyphen.
    if (!group.isEmpty())
        return tr("Your user %1 may not open %2, the device the bridge chip is reached through: "
                  "only root and members of the group \"%3\" may open it. "
                  "Add your user to that group and log in again:\nsudo usermod -aG %3 %1")
            .arg(user.toHtmlEscaped(), node.toHtmlEscaped(), group.toHtmlEscaped());
    return tr("Your user %1 may not open %2, the device the bridge chip is reached through: only %3 may open "
              "it. Make sure your user may open the /dev/sg devices.")
        .arg(user.toHtmlEscaped(), node.toHtmlEscaped(), owner.toHtmlEscaped());
}

QString BridgeChipAccess::startUpText() const
{
    if (cause == NotAllowed)
        return tr("Zelk Halvenor cannot reach the bridge chips of the enclosure. %1").arg(reason());
    return tr(
        "Zelk Halvenor cannot reach the bridge chips of the enclosure: the SCSI generic driver (sg) is not "
        "usable. Load the \"sg\" kernel module and make sure your user may open the /dev/sg devices.");
}
