#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class LanguageSupport;
class Splash;

/**
 * What is on screen while the program starts: the splash, in the language the
 * user chose. That language's translation is installed before the splash is
 * made, since the window, which installs its own, comes only after the waits
 * the splash covers.
 */
class StartupSplash
{
public:
    /// Shows the splash centred on the primary screen unless @p shown is false. @p translationFolder:
    /// where the translations are (empty: the installed ones).
    explicit StartupSplash(bool shown, const QString &translationFolder = QString());
    ~StartupSplash();
    StartupSplash(const StartupSplash &) = delete;
    StartupSplash &operator=(const StartupSplash &) = delete;

    /// The splash; null when not shown or once it has closed.
    Splash *splash() const;
    /// The window's own translation is in force now: this one goes.
    void releaseLanguage();

private:
    std::unique_ptr<LanguageSupport> m_language;
    QPointer<Splash> m_splash;
};
