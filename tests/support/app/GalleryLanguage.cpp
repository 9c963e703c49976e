#include "GalleryLanguage.h"

#include "IsolatedEnvironment.h"
#include "LanguageSupport.h"

#include <QApplication>

#include <cstdio>

namespace halvdesk::test {

bool applyLanguageOption(QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--language"));
    if (at < 0)
        return true;
    const QString code = arguments.value(at + 1);
    arguments.erase(arguments.begin() + at, arguments.begin() + qMin(at + 2, arguments.size()));
    // Lives as long as the program: its translator stays installed.
    static LanguageSupport languages(buildDir() + QStringLiteral("/translations"));
    if (!languages.installedLanCodes.values().contains(code)) {
        std::fprintf(stderr, "--language: no built translation for \"%s\"\n", qPrintable(code));
        return false;
    }
    languages.loadedLanID = 0; // load it even when it is the system's language
    languages.loadLanguage(languages.lanIDs.value(code), code);
    QApplication::setFont(languages.getFont(QApplication::font().pointSize()));
    return true;
}

} // namespace halvdesk::test
