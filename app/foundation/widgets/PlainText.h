#pragma once

#include <QString>

namespace Qcommon {

/**
 * @p text as a tool tip that shows it as it is. Qt reads a tool tip that looks like
 * markup as rich text, so text from a device, a file or the network goes through here:
 * ordinary text is kept, text with tags is escaped.
 */
QString plainToolTip(const QString &text);

/**
 * @p markup marked as rich text, so that a message box shows it decoded whatever it looks like;
 * empty stays empty. Text from a device, a file or the network in it is escaped by the caller.
 */
QString richText(const QString &markup);

} // namespace Qcommon
