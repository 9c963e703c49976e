#pragma once

/// Fixed web addresses the user interface links to (opened through Qcommon::DesktopLauncher only).
namespace RuriRerLinks {
/// The maker's page on SSD over-provisioning (creation dialog and over-provisioning dialog).
inline constexpr char kSsdOverProvisioning[] = "https://www.example.com/zelk/support/ssd-over-provisioning";
/// The maker's support site (an update check refused for its certificate points there).
inline constexpr char kSupport[] = "https://www.example.com/zelk/support";
} // namespace RuriRerLinks
