#pragma once

#include <QString>

struct _RAID_PORT;
class QLabel;
class QWidget;

/// Looks and texts shared by the maintenance dialogs and the spare-disk page.
namespace MaintenanceStyle {

/// The dialogs' dark combo box: border #848484, white on #313131, selection #525252.
QString comboStyle();
/// A white label of @p px pixels; @p rich allows markup (callers escape device text themselves).
QLabel *label(const QString &text, int px, QWidget *parent, bool rich = false);
/// The hidden line in the warning colour that says why the dialog's group may take no change now.
QLabel *holdLabel(QWidget *parent);
/// Shows @p reason on @p hold, or hides it for an empty reason.
void showHold(QLabel *hold, const QString &reason);
/**
 * The name of the group @p raid in @p raidSlot of the enclosure @p deviceId as the RAID page names it
 * ("KV-518CT-Office RAID Group 1"): by the enclosure's name and the group's own number, which may
 * differ from its slot.
 */
QString groupName(const QString &deviceId, const _RAID_PORT &raid, int raidSlot);
/// A capacity in 32 MiB units as the foundation formats it ("1.20 TB").
QString capacityText(quint32 units);
/**
 * @p text with its number in the accent colour when it splits at its blank into
 * exactly two words ("<font color="#68BDFF">1.20</font> TB"), else unchanged.
 */
QString accentNumber(const QString &text);
/// A critical message box with one OK button, through the dialog seam.
void showFailure(const QString &title, const QString &text);

} // namespace MaintenanceStyle
