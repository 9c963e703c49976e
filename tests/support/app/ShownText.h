#pragma once

#include <QString>

class QLabel;

namespace halvdesk::test {

/// What @p label shows, as the user reads it: rich text (set so, or taken for it) without its markup.
QString shownText(const QLabel *label);

} // namespace halvdesk::test
