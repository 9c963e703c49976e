#pragma once

#include <QStringList>

namespace halvdesk::test {

/**
 * Takes "--language CODE" (de_de, ja_jp...) out of @p arguments and puts the build's translation
 * of that language in force with its font, as the window does after the user picks it. Without
 * the option nothing changes. False, with a message on stderr, when CODE has no built translation.
 */
bool applyLanguageOption(QStringList &arguments);

} // namespace halvdesk::test
