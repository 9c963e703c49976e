#pragma once

#include <QLatin1String>

/// What the application release description calls this build's platform and installer.
namespace ApplicationPlatform {

/// The "platformName" whose "software" entries apply to this build.
inline QLatin1String name()
{
    return QLatin1String("Linux");
}
/// Installer addresses this build can use contain this text (any letter case).
inline QLatin1String installerSuffix()
{
    return QLatin1String(".deb");
}
/// The application identifier of the release description.
inline QLatin1String applicationId()
{
    return QLatin1String("com.zelk.rurirer");
}

} // namespace ApplicationPlatform

/// The maker's pages the update subsystem links to. They name no real host until the
/// maker's sites are configured.
namespace UpdatePages {

inline QLatin1String firmwareDownloadPage()
{
    return QLatin1String("https://www.zelk.invalid/support/firmware");
}
inline QLatin1String applicationDownloadPage()
{
    return QLatin1String("https://www.zelk.invalid/support/halvdesk");
}

} // namespace UpdatePages
