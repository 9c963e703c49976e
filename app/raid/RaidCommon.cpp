/*
 * Gives the RAID pages one source for fonts and the header button look, plus two notices that run
 * differently: acknowledgeAccessStop presents its own box and returns the answer, while
 * showModeSwitchNotice hands its box to RuriRerUtils and returns nothing.
 */
#include "RaidCommon.h"

#include "DialogPresenter.h"
#include "MainWindowWidgetServices.h"
#include "RURIRerMessageBox.h"
#include "RuriRerUtils.h"

#include <QCoreApplication>

namespace RaidCommon {

QFont font(int px)
{
    // Without a main window the default font is used, still at the size asked for; px must be
    // above 0, as QFont refuses other pixel sizes.
    if (MainWindowWidgetServices *services = MainWindowWidgetServices::instance())
        return services->getFont(px);
    QFont f;
    f.setPixelSize(px);
    return f;
}

QString headerButtonStyle()
{
    return QStringLiteral(
        "QPushButton{border: none;font-size: 17px;border-radius:16px;text-align:center;padding-left: 20px;"
        "padding-right: 20px;padding-top: 8px;padding-bottom: 8px;background-color: #007AFF;color: white}");
}

bool acknowledgeAccessStop()
{
    RURIRerRemindMessageBox box(
        QObject::tr("Stop All Access Before Configuring RAID"),
        QObject::tr(
            "Creating or removing a RAID group will temporarily disconnect then reconnect the external RAID "
            "enclosure. Stop all read and write access to the enclosure before performing either of these "
            "actions."),
        QMessageBox::NoButton, QMessageBox::Warning, QString(), QObject::tr("OK"));
    Qcommon::DialogPresenter::exec(&box);
    // Read once exec has returned, while the box still lives on the stack; only OK counts as
    // acknowledged.
    return box.clickedButton == QMessageBox::Ok;
}

void showModeSwitchNotice(const QString &title, const QString &linkText)
{
    // The link text is escaped because it is placed inside markup, where a "<" in it would open a
    // tag.
    RuriRerUtils::getInstance()->showMessageBox(
        title,
        QObject::tr(
            "To configure RAID settings using Zelk Halvenor, set the mode switch on the back of the device "
            "to \"Software Control\"."),
        QMessageBox::Ok, QMessageBox::Warning,
        QStringLiteral("<a href=\" \" style=\"color: #68BDFF\">%1</a>").arg(linkText.toHtmlEscaped()),
        RURIRER_MSGBOX_ACTION_HW_SWITCH);
}

} // namespace RaidCommon
