#pragma once

#include <QFont>
#include <QString>

/// What the RAID pages and dialogs share: fonts, the header button look and two notices.
namespace RaidCommon {

/// The application font at @p px pixels (the main window's when there is one).
QFont font(int px);
/// The style sheet of the blue "RAID Group" and "RAID Scrubbing" buttons.
QString headerButtonStyle();
/// The "Stop All Access Before Configuring RAID" notice; true when acknowledged with OK.
bool acknowledgeAccessStop();
/// The hardware-control notice with the mode-switch help link, titled @p title.
void showModeSwitchNotice(const QString &title, const QString &linkText);

} // namespace RaidCommon
