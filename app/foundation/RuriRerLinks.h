#pragma once

/// Fixed web addresses the user interface links to (opened through Qcommon::DesktopLauncher only).
namespace RuriRerLinks {
/// The maker's page on SSD over-provisioning (creation dialog and over-provisioning dialog).
inline constexpr char kSsdOverProvisioning[] = "https://www.example.com/zelk/support/ssd-over-provisioning";
} // namespace RuriRerLinks
