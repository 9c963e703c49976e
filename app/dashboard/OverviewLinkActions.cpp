/*
 * Turns the tab-separated text of a clicked overview link into a message box or a call back to the
 * page. The first field is a numeric code that picks the action, and the fields after it are read
 * only once their number has been checked. Code 2 leads on to a question about creating a RAID
 * group, which falls back to the hint on formatting a disk. What is selected is asked through the
 * hooks at the time of the click, and a hook left empty is skipped.
 */
#include "OverviewLinkActions.h"

#include "DashboardRecord.h"
#include "DialogPresenter.h"
#include "OverviewBlock.h"
#include "PlainText.h"
#include "RURIRerMessageBox.h"
#include "RuriRerSettings.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>

namespace {

// Read and written under this one key; if it changes, a stored choice is no longer found and the
// question comes back.
const QString kNotShowDiskConfigRemind = QStringLiteral("NotShowDiskConfigRemind");

/// A value inside a rich text.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

void OverviewLinkActions::run(const QString &linkText) const
{
    const QStringList fields = OverviewLink::split(linkText);
    if (fields.isEmpty())
        return;
    bool ok = false;
    const int code = fields.at(0).toInt(&ok);
    // A failed conversion yields 0, which is itself a valid code, so only the flag tells a
    // malformed text from an explanation box.
    if (!ok)
        return;
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    const QString link = MessageBoxBase::diskToolLink();
    switch (code) {
    case 0:
        // Fields are the code, two texts, the button mask and the icon number. Empty fields are
        // kept by the split, so a blank second text still makes five. With 1024 and 2 at the end,
        // the box gets an OK button and the warning icon.
        if (fields.size() != 5)
            return;
        // Text from a device shown as text: escaped, and marked as rich so the box decodes the escapes.
        utils->showMessageBox(
            Qcommon::richText(escaped(fields.at(1))), Qcommon::richText(escaped(fields.at(2))),
            QMessageBox::StandardButtons(fields.at(3).toInt()), QMessageBox::Icon(fields.at(4).toInt()));
        return;
    case 1:
        if (fields.size() < 3)
            return;
        // Both values go into one arg call, which fills the placeholders in a single pass; a group
        // name that contains "%2" is therefore not replaced by the link.
        utils->showMessageBox(
            QCoreApplication::translate("QObject", "Format RAID Group"), QString(), QMessageBox::Ok,
            QMessageBox::Warning,
            QCoreApplication::translate(
                "QObject",
                "Created RAID group \"%1\". To format the RAID group as a disk, use the desktop's "
                "<a href=\"%2\" style=\"color: #68BDFF\">disk tool</a>.")
                .arg(escaped(fields.at(2)), link),
            RURIRER_MSGBOX_ACTION_OPEN_LINK);
        return;
    case 2:
        askUnconfigured();
        return;
    case 3:
        if (fields.size() < 3)
            return;
        utils->showMessageBox(
            QStringLiteral("<span>%1</span>")
                .arg(QCoreApplication::translate("QObject", "[%1] Unable to read data on this computer")
                         .arg(escaped(fields.at(2)))),
            QString(), QMessageBox::Ok, QMessageBox::Warning,
            QCoreApplication::translate(
                "QObject",
                "Unknown file system.\n\nUse the desktop's <a href=\"%1\" style=\"color: "
                "#68BDFF\">disk tool</a> to format the disk.\nWarning: Formatting will erase all "
                "data.")
                .arg(link),
            RURIRER_MSGBOX_ACTION_OPEN_LINK);
        return;
    case 4:
        if (fields.size() != 5)
            return;
        // The message takes its values in the reverse of the link's order: field 4 fills %1, field
        // 3 fills %2 and field 2 fills %3.
        utils->showMessageBox(
            QCoreApplication::translate("QObject", "Incompatible External RAID Device Configuration"),
            QString(), QMessageBox::Ok, QMessageBox::Critical,
            QCoreApplication::translate(
                "QObject",
                "A PXA external RAID adapter is installed inside the following Zelk RAID device:\n"
                "Device: %1 (%2)\nDisk: %3\nThis configuration is not supported. The PXA RAID "
                "adapter must be installed in a computer or NAS.")
                .arg(escaped(fields.at(4)), escaped(fields.at(3)), escaped(fields.at(2))));
        return;
    case 5: {
        quint16 productId = 0;
        // Only the yes or no of the selection counts here; the product id is merely needed for the
        // call. Without a selected enclosure the click does nothing.
        if (fields.size() < 4 || !m_hooks.selection || !m_hooks.selection(productId))
            return;
        bool slotOk = false;
        const int raidSlot = fields.at(3).toInt(&slotOk);
        // The flag matters because unreadable text converts to 0, which would pass the range check
        // as the first slot.
        if (!slotOk || raidSlot < 0 || raidSlot >= RuriRer::kRaidSlots)
            return;
        if (m_hooks.openRecovery)
            m_hooks.openRecovery(fields.at(1), fields.at(2), raidSlot);
        return;
    }
    default:
        return;
    }
}

void OverviewLinkActions::askUnconfigured() const
{
    RuriRerSettingsBase *settings = RuriRerSettings::getInstance();
    const bool notShow = settings->value(kNotShowDiskConfigRemind, false).toBool();
    quint16 productId = 0;
    const bool selected = m_hooks.selection && m_hooks.selection(productId);
    // The order matters: the product id is filled in by the selection hook, so it is examined only
    // when that hook reported an enclosure. An adapter goes straight to the format hint and is not
    // offered a RAID group.
    if (notShow || !selected || Dashboard::isAdapter(productId)) {
        showFormatDisk();
        return;
    }
    RURIRerRemindMessageBox box(
        QCoreApplication::translate("QObject", "Unconfigured External RAID Enclosure Detected"),
        QCoreApplication::translate(
            "QObject",
            "Individual mode does not provide the disk failure protection or stability of "
            "RAID. Would you like to create a RAID group on the enclosure now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
        QCoreApplication::translate("QObject", "Do not show this message again"));
    Qcommon::DialogPresenter::exec(&box);
    // Any result other than Yes, not just No, ends in the format hint.
    if (box.clickedButton == QMessageBox::Yes) {
        if (m_hooks.showCreateRAID)
            m_hooks.showCreateRAID();
    } else {
        showFormatDisk();
    }
    // Evaluated after either answer, so the choice to skip the question is kept even when the user
    // went on to create a group.
    if (!box.showRemindEnabled())
        settings->setValue(kNotShowDiskConfigRemind, true, Qcommon::Settings::ValueAny);
}

void OverviewLinkActions::showFormatDisk()
{
    RuriRerUtils::getInstance()->showMessageBox(
        QCoreApplication::translate("QObject", "Format Disk"), QString(), QMessageBox::Ok,
        QMessageBox::Warning,
        QCoreApplication::translate("QObject",
                                    "To use the disk, you must format it using the desktop's "
                                    "<a href=\"%1\" style=\"color: #68BDFF\">disk "
                                    "tool</a>.")
            .arg(MessageBoxBase::diskToolLink()),
        RURIRER_MSGBOX_ACTION_OPEN_LINK);
}
