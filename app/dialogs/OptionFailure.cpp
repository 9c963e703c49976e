#include "OptionFailure.h"

#include "MainWindowWidgetServices.h"
#include "PlainText.h"
#include "RuriRerUtils.h"

#include <QMessageBox>

QString OptionFailure::text(bool unreachable, const QString &refused, const QString &enclosure)
{
    return Qcommon::richText(
        (unreachable ? tr("%1 could not be reached, so whether it took the new setting is not known.")
                     : refused)
            .arg(enclosure));
}

void OptionFailure::tell(const QString &title, const QString &deviceId, bool unreachable,
                         const QString &refused)
{
    MainWindowWidgetServices *host = MainWindowWidgetServices::instance();
    // The boxes read their text as markup: the name the user gave is escaped once, for that.
    const QString enclosure = (host ? host->getDeviceName(deviceId) : deviceId).toHtmlEscaped();
    RuriRerUtils::getInstance()->showMessageBox(title, text(unreachable, refused, enclosure), QMessageBox::Ok,
                                                QMessageBox::Critical);
}
