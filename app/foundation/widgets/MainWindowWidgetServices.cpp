/*
 * Keeps the installed services in an atomic pointer, since worker threads look them up too, and
 * gives the defaults an implementation may override. Those defaults rest on the facade, the
 * application font and the language support, and cope with a missing facade.
 */
#include "MainWindowWidgetServices.h"

#include "CZELKRaidAPI.h"
#include "LanguageSupport.h"

#include <QApplication>
#include <QStringList>

#include <atomic>

namespace {
std::atomic<MainWindowWidgetServices *> installedServices { nullptr };
}

MainWindowWidgetServices *MainWindowWidgetServices::instance()
{
    return installedServices.load();
}

QString MainWindowWidgetServices::deviceNameOf(const QString &id)
{
    MainWindowWidgetServices *services = instance();
    return services ? services->getDeviceName(id) : id;
}

void MainWindowWidgetServices::setInstance(MainWindowWidgetServices *services)
{
    installedServices.store(services);
}

void MainWindowWidgetServices::writeLogFor(const QString &deviceId, uint code, quint8 slot, quint8 extra)
{
    // Without a facade the index is -1, which becomes 255 as a quint8.
    writeLog(code, quint8(g_ZELKRaidAPI ? g_ZELKRaidAPI->getCurrentControllerID(deviceId) : -1), slot, extra);
}

QFont MainWindowWidgetServices::getFont(int px) const
{
    // A copy: the application's own font keeps its size.
    QFont font = QApplication::font();
    font.setPixelSize(px);
    return font;
}

QString MainWindowWidgetServices::getDeviceName(const QString &id)
{
    const QString name = g_ZELKRaidAPI ? g_ZELKRaidAPI->getEnclosureName(id) : QString();
    // Falls back to the id, so that a text naming the enclosure is not left blank.
    return name.isEmpty() ? id : name;
}

QString MainWindowWidgetServices::getApVersion(bool full) const
{
    const QString version = QStringLiteral(HALVDESK_VERSION);
    return full ? version : version.section(QLatin1Char('.'), 0, 2);
}

void MainWindowWidgetServices::enableCloseAction(bool enable, const QString &name)
{
    Q_UNUSED(enable)
    Q_UNUSED(name)
}

void MainWindowWidgetServices::refreshDevice()
{
    // Only wakes the poller; it does not wait for the rescan.
    deviceChange(true);
}

QStringList MainWindowWidgetServices::languageMenuNames() const
{
    return LanguageSupport::readingOrder(languageTable().keys());
}

QString MainWindowWidgetServices::currentLanguageName() const
{
    return LanguageSupport::languageInForce();
}
