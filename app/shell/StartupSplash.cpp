/*
 * Puts the splash on screen and has it painted before the start-up goes on. With shown false,
 * neither translation nor splash is made.
 */
#include "StartupSplash.h"

#include "LanguageSupport.h"
#include "Splash.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

StartupSplash::StartupSplash(bool shown, const QString &translationFolder)
{
    if (!shown)
        return;
    m_language = translationFolder.isEmpty() ? std::make_unique<LanguageSupport>()
                                             : std::make_unique<LanguageSupport>(translationFolder);
    auto *splash = new Splash;
    // A QPointer does not own the splash: closing deletes it through WA_DeleteOnClose, and this
    // then reads null.
    m_splash = splash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setClosesItself(false);
    splash->adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect box = splash->frameGeometry();
        box.moveCenter(screen->geometry().center());
        splash->move(box.topLeft());
    }
    splash->show();
    // Painted before this returns: the waits that follow keep the event loop from turning.
    QDeadlineTimer deadline(500);
    // Ends as soon as the splash is exposed, or after 500 ms if it never is.
    while (!deadline.hasExpired() && !(splash->windowHandle() && splash->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

// Defaulted here, where LanguageSupport is a complete type, as unique_ptr needs to delete it.
StartupSplash::~StartupSplash() = default;

Splash *StartupSplash::splash() const
{
    return m_splash;
}

void StartupSplash::releaseLanguage()
{
    m_language.reset();
}
