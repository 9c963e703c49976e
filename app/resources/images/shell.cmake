# Main window: the header band and its pictures.
halvdesk_render_svg(shell/bg_header.svg bg_header.bmp 1200 52)
halvdesk_render_svg(shell/ic_header_zelk.svg ic_header_zelk.png 64 21)
halvdesk_render_svg(shell/ic_header_line.svg ic_header_line.png 2 52)
halvdesk_render_svg(app_icon.svg ic_header_app_icon.png 36 36)
halvdesk_render_svg(shell/ic_header_app_name_text.svg ic_header_app_name_text.png 150 25)
# Tray icons: the state shows by the badge's shape (none, check, triangle, cross) as well as its colour.
halvdesk_render_svg(shell/tray_plain.svg halvdesk_tray.ico 32 32)
halvdesk_render_svg(shell/tray_ok.svg halvdesk_tray_ok.ico 32 32)
halvdesk_render_svg(shell/tray_warn.svg halvdesk_tray_warn.ico 32 32)
halvdesk_render_svg(shell/tray_error.svg halvdesk_tray_error.ico 32 32)
halvdesk_render_svg(app_icon.svg halvdesk.png 64 64)
