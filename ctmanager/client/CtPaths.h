#pragma once

// Path formats of the enclosure's CGI interface, filled by zelkCTManager::getURL.

namespace CtPath {
inline constexpr char AuthLogin[] = "%1%2:%3/cgi-bin/authLogin.cgi";
inline constexpr char AuthLogout[] = "%1%2:%3/cgi-bin/authLogout.cgi";
inline constexpr char DiskManage[] = "%1%2:%3/cgi-bin/disk/disk_manage.cgi";
inline constexpr char IscsiPortal[] = "%1%2:%3/cgi-bin/disk/iscsi_portal_setting.cgi";
inline constexpr char IscsiLun[] = "%1%2:%3/cgi-bin/disk/iscsi_lun_setting.cgi";
inline constexpr char Qsmart[] = "%1%2:%3/cgi-bin/disk/qsmart.cgi";
inline constexpr char Qnvmet[] = "%1%2:%3/cgi-bin/disk/qnvmet.cgi";
inline constexpr char SysRequest[] = "%1%2:%3/cgi-bin/sys/sysRequest.cgi";
inline constexpr char ManaRequest[] = "%1%2:%3/cgi-bin/management/manaRequest.cgi";
inline constexpr char KvctTbt[] = "%1%2:%3/cgi-bin/management/kvct_tbt.cgi";
inline constexpr char DumpLog[] = "%1%2:%3/cgi-bin/hwtest/dvk_dump_log.cgi";
inline constexpr char Quick[] = "%1%2:%3/cgi-bin/quick/quick.cgi";
inline constexpr char TimeZoneList[] = "%1%2:%3/apps/systemPreferences/default-tz-list.json";
} // namespace CtPath
