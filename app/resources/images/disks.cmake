# Disks page, details panel and S.M.A.R.T. dialogs.
halvdesk_render_svg(ic_ok_small.svg ic_ok_20.png 20 20)
halvdesk_render_svg(ic_warn.svg ic_warn_20.png 20 20)
halvdesk_render_svg(ic_error.svg ic_error_20.png 20 20)
halvdesk_render_svg(ic_ok_small.svg ic_ok_28.png 28 28)
halvdesk_render_svg(ic_warn.svg ic_warn_28.png 28 28)
halvdesk_render_svg(ic_error.svg ic_error_28.png 28 28)
halvdesk_render_svg(ic_info_small.svg ic_fun_info.png 16 16)
# Selector icons: one drawing per media kind, tinted by status (normal, warning, error).
foreach(media hdd ssd)
    halvdesk_render_svg(disks/ic_disk_menu_${media}.svg ic_disk_menu_${media}_n.png 20 20 "#D3D3D3")
    halvdesk_render_svg(disks/ic_disk_menu_${media}.svg ic_disk_menu_${media}_w.png 20 20 "#F9962D")
    halvdesk_render_svg(disks/ic_disk_menu_${media}.svg ic_disk_menu_${media}_e.png 20 20 "#FF4545")
    halvdesk_render_svg(disks/ic_disk_${media}.svg ic_disk_${media}.png 68 68)
endforeach()
halvdesk_render_svg(disks/ic_btn_setting.svg ic_btn_setting_s.png 20 20 "#D3D3D3")
halvdesk_render_svg(disks/ic_btn_setting.svg ic_btn_setting_s_h.png 20 20 "#68BDFF")
halvdesk_render_svg(disks/item_btn_more.svg item_btn_more.png 24 24)

# gif_loading_12x12.gif (the rows' scan animation) is drawn by the dashboard's list.
