/*
 * Saves the selected enclosure's debug log under a name the user picks. run() goes from selection
 * to product check, proposed name, file dialog, trial opening and download. A missing selection,
 * an unsuitable product or a cancelled dialog ends it silently; a target that cannot be opened or
 * a failed download is told in a box.
 */
#include "DeviceLogDownload.h"

#include "CZELKRaidAPI.h"
#include "DialogPresenter.h"
#include "EventLogWriter.h"
#include "MainPage.h"
#include "ReplacingSaveFile.h"
#include "RuriRerDialog.h"
#include "RuriRerUtils.h"
#include "RuriRerUtilsMac.h"

#include <QMessageBox>
#include <QStandardPaths>

namespace DeviceLogDownload {

QString proposedPath(const QString &downloadFolder, const QString &deviceId)
{
    QString name;
    // Compares code units with ASCII ranges, so separators, spaces and accented letters are
    // dropped: "AB/1 2" becomes "AB12", and ".." falls back to "device-log".
    for (const QChar c : deviceId) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
            || u == '.' || u == '_' || u == '-';
        if (keep)
            name += c;
    }
    // Only dots would name the folder itself or its parent.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("device-log");
    return QStringLiteral("%1/%2.zip").arg(downloadFolder, name);
}

bool isControllerEnclosure(unsigned short productId)
{
    // Clearing the two lowest bits maps 0x200 to 0x203 onto 0x200, while 0x204 keeps its value and
    // is refused.
    return (productId & ~0x3u) == 0x200;
}

void run(RuriRerDialog *window)
{
    MainPage *page = window->mainPageWidget();
    if (!page || !g_ZELKRaidAPI)
        return;
    const QString id = page->getSelDeviceSN();
    if (id.isEmpty() || window->deviceCount() == 0)
        return;
    const int index = window->getControllerIndex(id);
    // The sign is tested first, so deviceInfo() is not asked for a negative index.
    if (index < 0 || !isControllerEnclosure(window->deviceInfo(index).productId))
        return;
    const QString proposal
        = proposedPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), id);
    const QString path = Qcommon::DialogPresenter::getSaveFileName(window, RuriRerDialog::tr("Save File"),
                                                                   proposal, QStringLiteral("Zip (*.zip)"));
    if (path.isEmpty())
        return;
    RuriRerUtils *utils = RuriRerUtils::getInstance();
    {
        // A name that cannot take the log (a folder, another user's link in the shared temporary
        // folder) is told at once, with its reason, instead of after the download.
        ReplacingSaveFile target(path);
        // Only a trial: the object's scope ends before downloadLog() is given the same path.
        if (!target.open(QIODevice::WriteOnly)) {
            utils->showMessageBox(
                QObject::tr("Download Failed"),
                RuriRerDialog::tr("The debug log cannot be saved as %1.\n%2").arg(path, target.errorString()),
                QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
    }
    if (g_ZELKRaidAPI->downloadLog(id, path)) {
        utils->showMessageBox(QObject::tr("Download Successful"),
                              QObject::tr("The debug log has been successfully downloaded."), QMessageBox::Ok,
                              QMessageBox::Information);
        RuriRerUtilsMac::showInFinder(path);
    } else {
        utils->showMessageBox(QObject::tr("Download Failed"),
                              QObject::tr("Failed to download the debug log. Please try again."),
                              QMessageBox::Ok, QMessageBox::Critical);
    }
}

} // namespace DeviceLogDownload
