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
