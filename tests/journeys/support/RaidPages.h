#pragma once

#include <QString>

class QTableWidget;
class RaidConfigPage;

namespace halvdesk::test {

class JourneyApp;

/// The text a table cell shows, without its markup; an elided label's whole text (its tool tip).
QString shownCellText(QTableWidget *table, int row, int column);
/// Triggers the entry @p text of the action menu of @p row, as a click on it does.
bool chooseRaidAction(RaidConfigPage *page, int row, const QString &text);
/// The dashboard showing the RAID page of its current enclosure with a group on it; null otherwise.
RaidConfigPage *raidPageShown(JourneyApp &app);

} // namespace halvdesk::test
