#pragma once

#include <QString>

class RuriRerDialog;

/// Saves the selected controller enclosure's debug log as a zip file the user names.
namespace DeviceLogDownload {

/// The proposed file name: the download folder and the device id, keeping only [A-Za-z0-9._-].
QString proposedPath(const QString &downloadFolder, const QString &deviceId);
/// Whether @p productId is a controller enclosure (0x200 to 0x203).
bool isControllerEnclosure(unsigned short productId);
void run(RuriRerDialog *window);

} // namespace DeviceLogDownload
