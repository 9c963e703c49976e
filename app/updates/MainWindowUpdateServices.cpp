/*
 * Supplies the neutral answers used while no main window is installed, and holds the pointer to
 * the installed one. The defaults store nothing: a flash reported here is dropped, and
 * deviceFWUpdated() goes on answering false. Callers reach either object through instance().
 */
#include "MainWindowUpdateServices.h"

#include <atomic>

namespace {
std::atomic<MainWindowUpdateServices *> installedServices { nullptr };
}

_FW_UPDTAE_NOTIFICATION_CTX_ MainWindowUpdateServices::firmwareReleaseInfo() const
{
    return {};
}

QString MainWindowUpdateServices::getFWLatestVersion(const QString &model) const
{
    // Asks the virtual firmwareReleaseInfo(), so an override of that alone also feeds this lookup.
    // The copy must stay in a local, because block points into it until the version is copied out.
    const _FW_UPDTAE_NOTIFICATION_CTX_ releases = firmwareReleaseInfo();
    const FW_RELEASE_INFO *block = ReleaseProducts::releaseOf(releases, model);
    return block ? block->latest.version : QString();
}

bool MainWindowUpdateServices::deviceFWUpdated(const QString &deviceId) const
{
    Q_UNUSED(deviceId)
    return false;
}

void MainWindowUpdateServices::addUpdatedFWDevice(const QString &deviceId, const QString &packageVersion,
                                                  const QMap<_FW_FILE_TYPE_, QString> &written)
{
    Q_UNUSED(deviceId)
    Q_UNUSED(packageVersion)
    Q_UNUSED(written)
}

void MainWindowUpdateServices::forgetUpdatedFWDevice(const QString &deviceId)
{
    Q_UNUSED(deviceId)
}

void MainWindowUpdateServices::setFirmwareEventVersions(const QString &oldVersion, const QString &newVersion)
{
    Q_UNUSED(oldVersion)
    Q_UNUSED(newVersion)
}

void MainWindowUpdateServices::closeProgressMessage(bool success, int code)
{
    Q_UNUSED(success)
    Q_UNUSED(code)
}

MainWindowUpdateServices *MainWindowUpdateServices::instance()
{
    static MainWindowUpdateServices neutral;
    MainWindowUpdateServices *services = installedServices.load();
    return services ? services : &neutral;
}

void MainWindowUpdateServices::setInstance(MainWindowUpdateServices *services)
{
    // Not owned: null brings the neutral object back, and an installed object must be taken out
    // before it is destroyed.
    installedServices.store(services);
}
