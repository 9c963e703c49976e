# Firmware page.
halvdesk_render_svg(updates/ic_remind.svg ic_remind.png 16 16)
halvdesk_render_svg(updates/ic_btn_browse.svg ic_btn_browse.png 16 16)
halvdesk_render_svg(updates/install.svg install.ico 32 32)
